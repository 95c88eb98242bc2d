// Cubics without a constant term, solved by factoring out the unknown or its
// square (5-9), and the cubic whose quadratic factor goes through the pq
// formula (10).

#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/dispatcher.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::kLF;

namespace {

constexpr const char* kNivå = "E3sytYSTN";

// The Ekvation calls here take coefficients as floats, while the roots and products are computed
// as integers. The values are small enough to convert exactly.
float F(int v) { return static_cast<float>(v); }

}  // namespace

constexpr Uppgiftshuvud kNr5 =
    Huvudet("Lös ekvationen x³ - 4x = 0 (TRE rötter) ", 4, "C", false,
            "Ekvation med x^3»- och x-term. Då x bryts ut fås andragradare av typen #x^2» - 9 = 0.# "
            "Heltalslösningar. ",
            kNivå);

// The constant in the bracket is a square, s = g², so x² - s = 0 has the whole roots g and -g next
// to the root 0. For g = 3 the equation is x³ - 9x = 0 with the solutions 0, 3 and -3.
void frmEkvationerHögreGrad::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString x = Bokstav();
    const int g = SlumpaHeltal(2, 9, 0);
    const int s = g * g;
    const QString W =
        Txt("(Båda termerna innehåller ", x, ", som då kan brytas ut) ", NyRad(), "#", x, "·(", x, "^2» - ", s,
            ") = 0#", NyRad(), "VL blir noll om  #", x, " = 0# #(en lösning)# eller om ", "#(", x, "^2» - ", s,
            ")# är noll. ", NyRad(), "#", x, "^2» - ", s, " = 0# ger ", NyRad(), "#", x, "^2» = ", s, "#", NyRad(),
            "#", x, " = ±", g, "#", NyRad());
    // The third root is printed from -g as a number, which brings its own minus sign.
    const QString A = Txt("ÓSvar:Ò #Ó", x, "¿1« = 0# ", NyRad(), "#", x, "¿2« = ", g, "#", NyRad(), "#", x,
                          "¿3« = ", -g, "Ò#", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "# ", Ekvation(1, x, "^3»", F(-s), x, "", 0.0f, "=", ""), "# "),
                 W + A, A, 3, 16);
}

constexpr Uppgiftshuvud kNr6 = Huvudet(
    "Lös ekvationen 40x = 8x³ ", 5, "C", false,
    "Tredjegradare med x^3»-term och x-term. Koefficient framför x^3»-termen. Noll och kvadratrotsrötter. ", kNivå);

void frmEkvationerHögreGrad::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString x = Bokstav();
    // f is never a perfect square: its root lies more than 0.1 above the
    // nearest whole number.
    int f;
    do {
        // The test rejects some non-squares as well. 5 passes, since its root 2,236 is 0,236 above
        // 2, but 8 fails because 2,828 lies below 3, and 26 fails because 5,099 is less than 0,1
        // above 5.
        f = SlumpaHeltal(2, 99, 0);
    } while (!(std::sqrt(static_cast<double>(f)) - std::nearbyint(std::sqrt(static_cast<double>(f))) > 0.1));
    const int g = SlumpaHeltal(2, 9, 0);
    const int h = SlumpaHeltal(1, 4, 0);
    // Taking p as f·g makes the later division by g give exactly f. With f = 5 and g = 8 the
    // equation is 40x = 8x³, and the rows end in 8x² = 40 and x² = 5.
    const int p = f * g;
    QString Q, S;
    // Q is the equation as asked and S the same equation with both terms on the left. Forms 2 and
    // 3 give an S with x³ first, forms 1 and 4 one with the x-term first. The second switch of
    // rows below relies on exactly this pairing.
    switch (h) {
        case 1: Q = Txt(p, x, " = ", g, x, "^3»"); S = Txt(p, x, " - ", g, x, "^3» = 0 "); break;
        case 2: Q = Txt(g, x, "^3» = ", p, x); S = Txt(g, x, "^3» - ", p, x, " = 0"); break;
        case 3: Q = Txt("0 = ", p, x, " - ", g, x, "^3»"); S = Txt(g, x, "^3» - ", p, x, " = 0"); break;
        default: Q = Txt("0 = ", g, x, "^3» - ", p, x); S = Txt(p, x, " - ", g, x, "^3» = 0 "); break;
    }
    QString W = Txt(h <= 2 ? "(Sätt båda termerna på samma sida) " : "(Termerna till VL) ", NyRad(), "#", S, "#",
                    NyRad(), "(Bryt ut ", x, ")", NyRad());
    // The bracket has to repeat the term order of S. When p comes first, moving it leaves -gx² =
    // -p, so that branch adds a row with the negative signs before the common rows.
    if (h == 2 || h == 3)
        W += Txt(" #", x, "·(", g, x, "^2» - ", p, ") = 0# ", NyRad(), "En lösning är noll. ", NyRad(), "#", g, x,
                 "^2» - ", p, " = 0# ", NyRad());
    else
        W += Txt(" #", x, "·(", p, " - ", g, x, "^2») = 0# ", NyRad(), "En lösning är noll. ", NyRad(), " #", p, " - ",
                 g, x, "^2» = 0 # ", NyRad(), " #", -g, x, "^2» = ", -p, " # ", NyRad());
    // Both branches meet here with a positive coefficient, so division by g and the two square
    // roots are the same for all four forms.
    W += Txt("#", g, x, "^2» = ", p, "# ", NyRad(), "#", x, "^2» = ", f, "# ", NyRad());
    const QString A = Txt("ÓSvar:Ò #Ó", x, "¿1« = 0# ", NyRad(), " #", x, "¿2« = ® ", f, "¤# ", NyRad(), " #", x,
                          "¿3« = -® ", f, "¤Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", Q, "#"), W + A, A, 6, 15);
}

constexpr Uppgiftshuvud kNr7 = Huvudet("Lös ekvationen x³ + 4x = 0 (En rot) ", 5, "C", false,
                                       "Ekvation med x^3»-term och x-term. Här bara ger en reell rot. ", kNivå);

void frmEkvationerHögreGrad::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString x = Bokstav();
    const int g = SlumpaHeltal(1, 9, 0);
    // With a plus sign in front of the square the bracket has no real zero: g = 2 gives x³ + 4x =
    // 0, and the bracket leads to x² = -4. The only real solution is x = 0.
    const int s = g * g;
    const QString T = Ekvation(1, x, "^2»", F(s), "", "");
    const QString W = Txt("(Bryt ut ", x, ") ", NyRad(), "#", x, "·(", T, ") = 0#", NyRad(), "En lösning är noll. ",
                          NyRad(), "(Övriga fås av) ", NyRad(), "#(", T, ") = 0#", NyRad(), "#",
                          Ekvation(1, x, "^2»", 0.0f, "=", "", F(-s), "", ""), "#", NyRad(),
                          "som saknar lösningar. ", NyRad());
    const QString A = Txt("ÓSvar:Ò  #Ó", x, "¿1« = ", 0, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", Ekvation(1, x, "^3»", F(s), x, "", 0.0f, "=", ""), "#"),
                 W + A, A, 4, 11);
}

constexpr Uppgiftshuvud kNr8 =
    Huvudet("Lös ekvationen x³ + 12x² = 0 ", 5, "C", false,
            "En x^3»-term utan koefficient och en x^2»-term i vänster led från början. Noll som dubbelrot och en "
            "heltalsrot. ",
            kNivå);

void frmEkvationerHögreGrad::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const QString x = Bokstav();
    const int r = SlumpaHeltal(-9, 9, 0);
    // The bracket is x - r, so the coefficient of x² in the equation is -r as well. For r = -5 the
    // equation reads x³ + 5x² = 0, the bracket is x + 5 and the third root is -5.
    const QString Fa = Ekvation(1, x, " ", F(-r), "", "");
    const QString W = Txt("(Bryt ut ", x, "^2» ) ", NyRad(), "#", x, "^2»(", Fa, ") = 0#", NyRad(), " dvs ", NyRad(),
                          "#", x, "·", x, "·(", Fa, ") = 0#", NyRad(), "VL blir noll om ", x, " = 0 ", NyRad(),
                          "(Kallas ´´dubbelrot´´ när två lösningar är lika)", NyRad(), "Tredje roten ", NyRad(), "#(",
                          Fa, ") = 0#", NyRad(), "#dvs ", x, " = ", r, "# ", NyRad());
    const QString A =
        Txt("ÓSvar:Ò #Ó", x, "¿1,2« = 0  Ò(dubbelrot)#", NyRad(), " #Ó", x, "¿3« = ", r, "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Lös ekvationen ", NyRad(), "#", Ekvation(1, x, "^3»", F(-r), x, "^2»", 0.0f, "=", ""), "#"),
                 W + A, A, 4, 16);
}

constexpr Uppgiftshuvud kNr9 =
    Huvudet("Lös ekvationen 12x² = 4x³ ", 5, "C", false,
            "En x^3»-term och en x^2»-term. Koefficient på båda. Ibland krävs flyttning av termerna till samma sida. "
            "Noll som dubbelrot och en heltalsrot.  \n",
            kNivå);

void frmEkvationerHögreGrad::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const QString x = Bokstav();
    int a = SlumpaHeltal(-9, 9, 0);
    const int b = SlumpaHeltal(2, 9, 0);
    const int v = SlumpaHeltal(1, 6, 0);
    // Forms 3 and 4 have one term on each side. A positive a gives both terms positive
    // coefficients there.
    if (v == 3 || v == 4) a = std::abs(a);
    // In forms 2 and 6 the sign of B keeps the x² coefficient a·B positive.
    const int B = (v == 2 || v == 6) && a < 0 ? -b : b;
    const QString tom;
    // F1 and F2 are the bracket left after x² is taken out, B·x - a·B and its opposite a·B - B·x,
    // so both are zero at x = a. F2p has the same terms as F2 and differs only in the text after
    // the constant.
    const QString F1 = Ekvation(F(B), x, " ", F(-B * a), tom, tom);
    const QString F2 = Ekvation(F(a * B), tom, " ", F(-B), x, tom);
    const QString F2p = Ekvation(F(a * B), tom, tom, F(-B), x, tom);
    // Form 1 keeps x³ first, form 2 the x² term first; the others are
    // these with the terms moved or the zero on the left.
    const bool x3först = v == 1 || v == 3 || v == 5;
    const QString Kuttr = x3först ? F1 : F2;
    // Forms 5 and 6 keep the zero on the left, as in the question, and the text further down names
    // HL instead of VL for them.
    const QString P = Txt(v >= 5 ? "0 = " : "", x, "·", x, "·(", x3först ? F1 : F2p, ")", v >= 5 ? "" : " = 0");
    const QString K = Txt("(", Kuttr, ") = 0");
    // Moves the constant of the bracket to the right side. The x³-first forms give B·x = a·B
    // directly, the others give -B·x = -a·B.
    const QString L1 = x3först ? Ekvation(F(B), x, " ", 0.0f, "=", tom, F(a * B), tom, tom)
                               : Ekvation(F(-B), x, " ", 0.0f, "=", tom, F(-B * a), tom, tom);
    // The extra row changes the signs, and is needed only where L1 has a negative x-coefficient.
    // With a = 3 and B = 4, L1 is -4x = -12 and L2 is 4x = 12. With a = -3 and B = -4, L1 is
    // already 4x = -12.
    const bool medL2 = !x3först && B > 0;
    const QString L2 = Ekvation(F(B), x, " ", 0.0f, "=", tom, F(a * B), tom, tom);
    QString Q, M;
    // M is filled only in forms 3 and 4, the two where a term has to change sides first; the test
    // on v below must match these cases. For a = 3 and b = 4, form 4 asks 12x² = 4x³ and M is 12x²
    // - 4x³ = 0.
    switch (v) {
        case 1: Q = Ekvation(F(B), x, "^3»", F(-B * a), x, "^2»", 0.0f, "=", tom); break;
        case 2: Q = Ekvation(F(a * B), x, "^2»", F(-B), x, "^3»", 0.0f, "=", tom); break;
        case 3:
            Q = Ekvation(F(B), x, "^3»", 0.0f, "=", tom, F(a * B), x, "^2»");
            M = Ekvation(F(B), x, "^3»", F(-B * a), x, "^2»", 0.0f, "=", tom);
            break;
        case 4:
            Q = Ekvation(F(a * B), x, "^2»", 0.0f, "=", tom, F(B), x, "^3»");
            M = Ekvation(F(a * B), x, "^2»", F(-B), x, "^3»", 0.0f, "=", tom);
            break;
        case 5: Q = Ekvation(0.0f, "=", tom, F(B), x, "^3»", F(-B * a), x, "^2»"); break;
        default: Q = Ekvation(0.0f, "=", tom, F(a * B), x, "^2»", F(-B), x, "^3»"); break;
    }
    QString W;
    if (v == 3 || v == 4) W += Txt("Sätt båda termerna på samma sida ", NyRad(), "#", M, "#", NyRad());
    W += Txt("(Bryt ut ", x, "^2» ) ", NyRad(), "#", P, "#", NyRad(), "Multiplikationen i ", v <= 4 ? "VL" : "HL",
             " ger svaret noll, ", " om ", x, " = 0 eller om ", NyRad(), "#", K, "# ", NyRad(), "#", L1, "# ",
             NyRad());
    if (medL2) W += Txt("#", L2, "# ", NyRad());
    // The whole root is numbered first and the double root gets the numbers 2 and 3. The solution
    // rows stop at B·x = a·B, so the last division appears only as the value a.
    const QString A = Txt("ÓSvar:Ò #Ó", x, "¿1« = ", a, "Ò# ", NyRad(), "#Ó", x, "¿2,3« = 0  Ò(dubbelrot)#", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", Q, "#", NyRad()), W + A, A, 5, 19);
}

constexpr Uppgiftshuvud kNr10 = Huvudet("Lös ekvationen x³+3x²-15x=0", 7, "C", true,
                                        "Tredjegradsekvation med x^3»-term, x^2»-term och x-term. En lösning noll, i "
                                        "övrigt två heltalsrötter. De två senare fås med pq-formeln efter utbrytning "
                                        "av x. ",
                                        kNivå);

void frmEkvationerHögreGrad::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString L = Bokstav();
    const int r1 = SlumpaHeltal(-9, 9, 0);
    // The values -r1 and r1 are passed after the range because r2 = -r1 would make p zero and drop
    // the x²-term, while r2 = r1 would make the two roots equal.
    const int r2 = SlumpaHeltal(-9, 9, 0, -r1, r1);
    // The coefficients follow from the roots, since (L - r1)(L - r2) = L² - (r1 + r2)L + r1·r2.
    // The roots 2 and -5 give p = 3 and q = -10, thus L³ + 3L² - 10L = 0.
    const float p = F(-r1 - r2), q = F(r1 * r2);
    const QString tom;
    const QString K = Ekvation(1, L, "^3»", p, L, "^2»", q, L, tom, 0.0f, "=", tom);
    const QString Q = Ekvation(1, L, "^2»", p, L, tom, q, tom, tom);
    // The rows of the pq formula are borrowed from the generator of topic 10 as text. They get the
    // same L, p and q as the bracket above, so the steps lead to the r1 and r2 printed in the
    // answer.
    const frmEkvationerAndraGraden& pq = Generator<frmEkvationerAndraGraden>();
    const QString W = Txt("(Bryt ut ", L, ")", NyRad(), "#", L, "·(", Q, ") = 0#", NyRad(), "En lösning är noll. ",
                          NyRad(), "Övriga fås när ", NyRad(), "#(", Q, ") = 0#", NyRad(), "pq-formeln då #p = ",
                          Taltext(p), "# och #q = ", Taltext(q), " ger# ", NyRad(), pq.pqFormeln1(L, p, q), kLF,
                          pq.pqFormeln3(L, p, q), kLF, pq.pqFormeln5(L, p, q), " ", NyRad());
    const QString A = Txt("ÓSvar:Ò #Ó", L, "¿1« = 0# ", NyRad(), "#", L, "¿2« = ", r1, "#", NyRad(), "#", L,
                          "¿3« = ", r2, "Ò#", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", K, "#"), W + A, A, 7, 15);
}

}  // namespace zok
