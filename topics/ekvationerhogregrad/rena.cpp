// Pure cubic equations: x³ = c with a whole root, x³ = a with an irrational
// root, k·x³ = b, and k·x³ = b with the terms to be moved first.

#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;

namespace {

constexpr const char* kNivå = "E3sytYSTN";
// Shared by exercises 2-4, whose answers all come from Rotsvar, so its "två decimalers" must agree
// with the rounding there.
constexpr const char* kNoggrannhet = "Ange både exakt svar och avrundat till två decimalers noggrannhet. ";

// The right side a of x³ = a in whole tenths, 111 to 989, drawn until its
// cube root, scaled by 100 000 in single precision, lies just above a whole
// number: about half of the values can appear.
int DraTiondelar() {
    // Leaves only through the return, so values are redrawn until one passes the test.
    for (;;) {
        const int t = SlumpaHeltal(111, 989, 0);
        const float a = static_cast<float>(t) / 10.0f;
        const auto m = static_cast<float>(std::pow(static_cast<double>(a), 1.0 / 3.0));
        const float s = m * 100000.0f;
        // The test also removes the whole roots, which these exercises must not have: t = 270
        // gives a = 27, the root 3 and s = 300000 with no remainder, so it is redrawn, and t = 640
        // with root 4 fares the same.
        if (s - std::nearbyint(s) > 0.0001f) return t;
    }
}

// The right side is kept as whole tenths and becomes a decimal number only when it is shown or its
// root is taken, so the product with k can be formed exactly in integers. 127 stands for 12,7.
float Tal(int tiondelar) { return static_cast<float>(tiondelar) / 10.0f; }

// The answer of exercises 2-4: the exact cube root and two decimals.
QString Rotsvar(const QString& L, int tiondelar) {
    // Exercises 3 and 4 pass the same undivided tenths here, not b, because dividing by k has
    // already brought them back to x³ = a. For 127 the approximation is 2,33.
    const float a = Tal(tiondelar);
    return Txt("ÓSvar:Ò #Ó", L, " = ", " ®3", Taltext(a), "¤# ", NyRad(), "#", L, " Ã ",
               TalTillSträng(std::pow(static_cast<double>(a), 1.0 / 3.0), 2, true), "Ò#", NyRad());
}

// b = a·k with one decimal, from whole tenths.
QString Produkt(int tiondelar, int k) { return TalTillSträng(tiondelar * k / 10.0, 1, false); }

}  // namespace

constexpr Uppgiftshuvud kNr1 =
    Huvudet("Lös ekvationen x³=8", 3, "BD", false,
            "Tredjegradare med x³-term utan koefficient i VL och tal i HL. Positiv heltalslösning. ", "E3ytYSTN");

void frmEkvationerHögreGrad::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const QString L = Bokstav();
    const int r = SlumpaHeltal(2, 5, 0);
    // Cubing a drawn root gives a whole solution without any search: c is 8, 27, 64 or 125.
    const int c = r * r * r;
    const QString svar = Txt("ÓSvar:Ò Ó", L, " = ", r, "Ò", NyRad());
    // The check multiplies r by itself twice, so r = 2 shows 2·2·2 = 8. The row with the cube root
    // and the power 1/3 gives the notation that exercises with irrational roots depend on.
    SkrivUppgift(Nr, Txt("Ge en lösning till ekvationen ", NyRad(), "#", L, "^3» = ", c, "# "),
                 Txt(svar, "[Vi söker ett tal, som gånger sig själv två gånger ger svaret ", c, ". ", NyRad(), "#", r,
                     "·", r, "·", r, " = ", c, "# ", NyRad(), "Lösningen kan skrivas #®3", c, "¤# (tredjeroten ur ",
                     c, ") #eller ", c, "^1/3».#", NyRad(), "På miniräknaren tryck ´´", c,
                     " _ upphöjt i _ PARENTES _ ett _ dividerat med _ tre _ SLUT PARENTES _ är lika med´´.] "),
                 svar, 0, 17);
}

constexpr Uppgiftshuvud kNr2 =
    Huvudet("Lös ekvationen x³=12,7", 4, "C", true,
            "Tredjegradare med x³-term och tal. Irrationell lösning. Krav både exakt lösning och närmevärde. ", kNivå);

void frmEkvationerHögreGrad::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const QString L = Bokstav();
    const int a = DraTiondelar();
    // The equation already has x³ alone on the left, so there are no steps to show and the answer
    // serves as the whole solution too.
    const QString svar = Rotsvar(L, a);
    SkrivUppgift(Nr, Txt("Ge en lösning till ekvationen ", NyRad(), "#", L, "^3» = ", Taltext(Tal(a)), "# ", NyRad(),
                         kNoggrannhet),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3 =
    Huvudet("Lös ekvationen 12x³=12,7", 5, "C", true,
            "Tredjegradare med x³-term och tal. Irrationell lösning. x^3»-termen har en koefficient. Krav både exakt "
            "lösning och närmevärde. ",
            kNivå);

void frmEkvationerHögreGrad::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const QString L = Bokstav();
    const int a = DraTiondelar();
    // The right side shown is a·k, so dividing by k returns exactly a. With a = 12,7 and k = 12
    // the exercise reads 12x³ = 152,4 and the first step gives x³ = 12,7.
    const int k = SlumpaHeltal(3, 17, 0);
    const QString svar = Rotsvar(L, a);
    SkrivUppgift(Nr,
                 Txt("Ge en lösning till ekvationen ", NyRad(), "#", k, L, "^3» = ", Produkt(a, k), "# ", NyRad(),
                     kNoggrannhet),
                 Txt("[Dividera först båda termerna med koefficienten framför ", L, "^3» (dvs ", k, ")]", NyRad(), "#",
                     L, "^3» = ", Taltext(Tal(a)), "# ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr4 =
    Huvudet("Lös ekvationen 0 = 12x³ - 12,7", 5, "C", true,
            "Tredjegradare med x³-term och tal. Irrationell lösning. x^3»-termen har en koefficient. Krav både exakt "
            "lösning och närmevärde. Termerna måste ´´flyttas om´´. ",
            kNivå);

void frmEkvationerHögreGrad::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const QString L = Bokstav();
    const int a = DraTiondelar();
    const int k = SlumpaHeltal(3, 17, 0);
    const int w = SlumpaHeltal(1, 4, 0);
    // The negated product is needed for the row where both terms have changed sides with a minus
    // sign. Negating the tenths before the product leaves the digits the same as in b.
    const QString b = Produkt(a, k), minusb = Produkt(-a, k);
    const QString R = Txt(" #", k, L, "^3» = ", b, "# ");
    const QString Rneg = Txt(" #", -k, L, "^3» = ", minusb, "# ");
    QString E;
    // The four forms are the same equation kL³ = b. They differ in which side holds the zero and
    // which term has the minus sign, and that sign decides the steps below.
    switch (w) {
        case 1: E = Txt(" #0 = ", b, " - ", k, L, "^3» # "); break;
        case 2: E = Txt(" #", k, L, "^3»  - ", b, " = 0 #"); break;
        case 3: E = Txt(" # 0 = ", k, L, "^3»  - ", b, "#"); break;
        default: E = Txt(" # ", b, " - ", k, L, "^3» = 0 # "); break;
    }
    // In forms 1 and 2 the x³-term arrives on the left as positive, so R follows at once. In forms
    // 3 and 4 it arrives as negative: 0 = 12x³ - 152,4 becomes -12x³ = -152,4, which is Rneg.
    QString steg = Txt("(Flytta om termerna) ", NyRad(), w <= 2 ? R : Rneg, NyRad());
    // Multiplying by -1 turns Rneg into R, so every form reaches the division below with a
    // positive coefficient.
    if (w >= 3) steg += Txt("[Byt tecken på båda termerna (mult med -1)] ", NyRad(), R, NyRad());
    steg += Txt("[Dividera båda termerna med koefficienten framför ", L, "^3» #(dvs ", k, ")]#", NyRad(), "#", L,
                "^3» = ", Taltext(Tal(a)), "# ", NyRad());
    const QString svar = Rotsvar(L, a);
    SkrivUppgift(Nr, Txt("Ge en lösning till ekvationen ", NyRad(), E, NyRad(), kNoggrannhet), steg + svar, svar, 0,
                 17);
}

}  // namespace zok
