// The second derivative: how f ''(x) is read and what it means (82), the
// second derivative of a cubic (83), its value at a whole x (84), and the
// sign of the derivative against increasing and decreasing (85).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <vector>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds four exercises on the second derivative, two in words and two with drawn polynomials.
// Nr83 and Nr84 draw coefficients, write the function with Del and Ekv, and form the derivatives
// directly from the coefficients instead of from the text. Each method returns before drawing
// anything if Huvud gives false, and ends by handing question, solution and short answer to
// SkrivUppgift. Where there is nothing to work out, the same string serves as both solution and
// answer.
constexpr Uppgiftshuvud kNr82 = Huvudet(72, "Skrivsättet f ''(x) ", 2, "BT", false,
                                        "Fråga på hur man uttalar uttrycket f ''(x) samt vad uttrycket innebär. ");
constexpr Uppgiftshuvud kNr83 = Huvudet(71, "Ange f ''(x) till f(x)=x³-2x²+5x-8", 3, "C", false,
                                        "Givet en tredjegradsfunktion. Uppgift att ange funktionens andraderivata. ");
// The degrees and term counts promised here are set by the table kTermer in Nr84, so a change to
// its rows must agree with this text.
constexpr Uppgiftshuvud kNr84 =
    Huvudet(71, "Beräkna f ''(-2) för f(x)=x³-2x²+5x ", 3, "C", false,
            "Funktionen är av 2:a eller 3:e grad och har 2-3 termer. Värdet på andraderivatan skall beräknas för ett "
            "bestämt x-värde. ");
constexpr Uppgiftshuvud kNr85 =
    Huvudet(71, "Sambandet väx/avt - derivatans tecken ", 4, "BD", false,
            "Varierad fråga på sambandet mellan tecknet på derivatan i ett intervall (pos eller neg) och vad som då kan "
            "sägas om funktionen i intervallet.");

const QString x = QStringLiteral("x");

}  // namespace

void frmFunktionerPolynom::Nr82(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr82)) return;
    // N is the letter after Prim, and the texts add the derivative marks themselves: one
    // apostrophe for the first derivative and two for the second.
    const QString N = Prim(Funktionsbokstav(true));
    const QString svar = Txt("Uttrycket uttalas #´´", N, "-biss x´´# och innebär derivatan av funktionens derivata dvs "
                             "derivatan av #", N, "'(x).# ", NyRad());
    SkrivUppgift(Nr, Txt("Givet en funktion #", N, "(x).# Hur uttalas och vad innebär uttrycket #", N, "''(x)?# ", NyRad()),
                 svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr83(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr83)) return;
    const QString N = Prim(Funktionsbokstav(true));
    const Heltal k3 = SH(-5, 5, 0);
    // Each later coefficient leaves out the earlier ones, so all four become different and
    // nonzero. No term can then vanish from the function or its derivatives.
    const Heltal k2 = SH(-5, 5, 0, k3);
    const Heltal k1 = SH(-5, 5, 0, k3, k2);
    Heltal k0 = 0;
    // k1 is kept out by redrawing instead of by one more excluded value. The range has ten nonzero
    // numbers and few are barred, so the loop ends.
    do k0 = SH(-5, 5, 0, k3, k2);
    while (k0 == k1);
    const QString kv = QStringLiteral("²");
    const QString f = Ekv({Del(k3, x, QStringLiteral("³")), Del(k2, x, kv), Del(k1, x), Del(k0)});
    // The power rule applied to the coefficients: 1, -2, 5 and -8 give 3x² - 4x + 5 here and 6x -
    // 4 in the next line. k0 disappears.
    const QString f1 = Ekv({Del(3 * k3, x, kv), Del(2 * k2, x), Del(k1)});
    const QString f2 = Ekv({Del(6 * k3, x), Del(2 * k2)});
    const QString svar = Txt("ÓSvar: #", N, "''(x) = ", f2, "#Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Givet funktionen ", NyRad(), "#", N, "(x) = ", f, "# ", NyRad(), "Ange ", N, "''(x) ", NyRad()),
                 Txt("#", N, "'(x) = ", f1, "# ", NyRad(), "#", N, "''(x) = ", f2, "# ", NyRad(), svar), svar, 0, 11);
}

void frmFunktionerPolynom::Nr84(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr84)) return;
    const QString N = Prim(Funktionsbokstav(true));
    Heltal A = SlumpaHeltal(-4, 4, 0);
    Heltal B = SlumpaHeltal(-4, 4, 0);
    Heltal C = SlumpaHeltal(-4, 4, 0, B);
    Heltal D = 0;
    // D differs from A, B and C, while A may be equal to B or C.
    do D = SlumpaHeltal(-4, 4, 0, B, C);
    while (D == A);
    const Heltal form = SlumpaHeltal(1, 9, 0);
    // Leaving out 0, 1 and -1 means that the inserted x always changes the size of the x term.
    const Heltal p = SlumpaHeltal(-5, 5, 0, 1, -1);
    // The terms of each form: x³, x², x, constant.
    static constexpr bool kTermer[9][4] = {{true, true, false, false}, {true, false, true, false},
                                           {true, false, false, true},  {false, true, true, false},
                                           {false, true, false, true},  {true, true, true, false},
                                           {true, true, false, true},   {true, false, true, true},
                                           {false, true, true, true}};
    // form runs from 1 to 9 while the rows count from 0. Every row contains x³ or x², so the
    // second derivative is never zero.
    const bool* t = kTermer[form - 1];
    std::vector<Led> termer;
    if (t[0]) termer.push_back(Del(A, x, QStringLiteral("^3»")));
    if (t[1]) termer.push_back(Del(B, x, QStringLiteral("^2»")));
    if (t[2]) termer.push_back(Del(C, x));
    if (t[3]) termer.push_back(Del(D));
    // The rows give two or three terms, and the two calls cover just those sizes. A row with one
    // term would read past the end of the vector, and one with four would lose its last term.
    const QString P = termer.size() == 2 ? Ekv({termer[0], termer[1]}) : Ekv({termer[0], termer[1], termer[2]});
    // Terms outside the chosen form are set to zero so that the derivatives below do not pick up
    // their drawn coefficients. D needs no such step, as it has no part in a derivative.
    if (!t[0]) A = 0;
    if (!t[1]) B = 0;
    if (!t[2]) C = 0;
    // The coefficients of the first derivative, from x² down to the constant. The second
    // derivative is then 2·A1·x + B1.
    const int A1 = 3 * A, B1 = 2 * B, C1 = C;
    const auto fl = [](int v) { return static_cast<float>(v); };
    // The highest power left decides where the expression starts. B1 and C1 may still be zero here
    // and are passed to Ekv as they are.
    const QString f1 = A1 != 0   ? Ekv({Del(A1, x, QStringLiteral("^2»")), Del(B1, x), Del(C1)})
                       : B1 != 0 ? Ekv({Del(B1, x), Del(C1)})
                                 : Ekv({Del(C1)});
    const QString f2 = A1 != 0 ? Ekv({Del(2 * A1, x), Del(B1)}) : Ekv({Del(B1)});
    QString lösning = Txt("[Beräkna ", N, "''(", p, ") innebär att sätta in ", p,
                          " i stället för x i funktionens andraderivata.] ", NyRad(), "Förstaderivatan ", NyRad(), "#", N,
                          "'(x) = ", f1, "#", NyRad(), NyRad(), "Andraderivatan ", NyRad(), "#", N, "''(x) = ", f2, "#",
                          NyRad());
    // Without an x³ term the second derivative is the constant B1, so there is no x to replace and
    // the insertion rows are skipped.
    if (A1 != 0) {
        // The coefficients go in rising order, the constant first. A = 1, B = -2 and p = -2 give
        // 6·(-2) - 4.
        lösning += Txt("Insättning av ", p, " ", NyRad(), "#", N, "''(", p, ") = ", PolynomErsatt(false, fl(p), fl(B1), fl(2 * A1)),
                       "#");
        // The row with the products worked out is needed just when there are two terms to add, as
        // in -12 - 4. With B1 = 0 it would show the answer's number one row early.
        if (B1 != 0)
            lösning += Txt(NyRad(), "#", N, "''(", p, ") = ", PolynomBeräknatTermerKvar(fl(p), fl(B1), fl(2 * A1)), "#");
        lösning += NyRad();
    }
    lösning += NyRad();
    // Also right for the quadratic forms, where 2·A1 is 0 and the value is B1 whatever p is. The
    // numbers are small whole numbers, at most 128 in size, so float holds them exactly.
    const QString svar =
        Txt("ÓSvar:Ò #Ó", N, "''(", p, ") = ", Taltext(PolynomVärde(fl(p), fl(B1), fl(2 * A1))), "Ò#", NyRad());
    SkrivUppgift(Nr,
                 Txt("Följande funktion är given ", NyRad(), " #", N, "(x) = ", P, "# ", NyRad(), "Beräkna #", N, "''(",
                     p, ")# "),
                 Txt(lösning, svar, NyRad()), svar, 4, 18);
}

void frmFunktionerPolynom::Nr85(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr85)) return;
    const char* fråga = nullptr;
    const char* svar = nullptr;
    // Two cases go from the function to the sign of its derivative and two go the other way. The
    // default branch takes the fourth value, so both pointers are set whichever case is drawn.
    switch (SH(1, 4)) {
        case 1:
            fråga = "Vilket tecken har en funktions derivata om funktionen är växande för alla x-värden? ";
            svar = "Växande funktion betyder positiv lutning dvs Óderivatan är positivÒ för alla x-värden. ";
            break;
        case 2:
            fråga = "Vilket tecken har en funktions derivata om funktionen är avtagande för alla x-värden? ";
            svar = "Avtagande funktion betyder negativ lutning dvs Óderivatan är negativÒ för alla x-värden. ";
            break;
        case 3:
            fråga = "En funktions derivata är positiv för alla x-värden. Vad ´´berättar´´ det om funktionen? ";
            svar = "Positiv derivata innebär att funktionen har positiv lutning. ÓFunktionen är växandeÒ för alla "
                   "x-värden. ";
            break;
        default:
            fråga = "En funktions derivata är negativ för alla x-värden. Vad ´´berättar´´ det om funktionen? ";
            svar = "Negativ derivata innebär att funktionen har negativ lutning. ÓFunktionen är avtagandeÒ för alla "
                   "x-värden. ";
            break;
    }
    // svar brings its own pair of emphasis marks around the key words, so the pair around the
    // label must be closed before it.
    const QString S = Txt("ÓSvar: Ò", svar, NyRad());
    SkrivUppgift(Nr, Txt(fråga, NyRad()), S, S, 0, 11);
}

}  // namespace zok
