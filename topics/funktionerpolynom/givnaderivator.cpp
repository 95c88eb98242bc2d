// Sign tables from given derivative values: one extreme point (65), a
// maximum and a minimum (66), a maximum or minimum and a terrace point (67).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"
#include "topics/funktionerpolynom/teckentabell.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace funktionerpolynom;

namespace {

// Deals the signs of a derivative on either side of its zeros and turns them into a question, a
// sign table and a verdict on each stationary point. Nr65 handles one stationary point by itself,
// while Nr66 and Nr67 pass their choice of variant to TvåExtrem, which handles two. The x values
// and the sizes of the derivatives are drawn first and the signs are set afterwards, so that
// question, table and verdict rest on the same numbers.
constexpr Uppgiftshuvud kNr65 =
    Huvudet(70, "f ' givna. Lotsad till teckentab. (Max/Min)", 6, "C", false,
            "Givet funktionen har extrem för bara ett x-värde. Givet värden på derivatan i punkter på ömse sidor om. Gör "
            "teckentabell och ange typ av extrempunkt. ");
constexpr Uppgiftshuvud kNr66 =
    Huvudet(70, "f ' givna. Gör teckentabell (Max+Min)", 7, "C", false,
            "Givet extrem för två givna x-värden. Givet värden på derivatan i punkter på ömse sidor om och mellan. Gör "
            "teckentabell och ange extremtyper. Här ett max och ett min. ");
constexpr Uppgiftshuvud kNr67 =
    Huvudet(70, "f ' givna. Gör tkntab (Ma/Mi+Terrass)", 7, "C", false,
            "Givet extrem för två givna x-värden samt värden på derivatan i punkter på ömse sidor om och mellan. Gör "
            "teckentabell och ange extremtyper. Här ett max/min och en terrass. ");

// Used by Nr65 and by the terrace variant of TvåExtrem; the variant with a maximum and a minimum
// writes its own instruction.
constexpr const char* kRitaTabell =
    "Rita en tabell över x-värdena, derivatorna vid dessa x-värden och pilar, som visar funktionens tillväxt vid dessa "
    "tre x-värden. ";

// The kind follows from the signs on either side of the point: plus to minus is Max, minus to plus
// is Min, and an unchanged sign is Terrass.
enum class Punkt { Max, Min, Terrass };

// The arrow of a column whose derivative is positive (rising) or negative.
QString Pil(int derivata) { return QString(QChar(derivata > 0 ? kUpp : kNer)); }

// 66 and 67: stationary points x1 < x2 with the signs at xl, xm, xr.
void TvåExtrem(Byte Nr, bool terrass) {
    const QString L = Funktionsbokstav(true);
    const QString D = Prim(L);
    const Heltal x2 = SH(3, 6);
    // The upper limit keeps x1 at least 2 below x2, so that a whole number fits between them.
    // Leaving out -x2 keeps the two points from lying symmetrically about 0.
    const Heltal x1 = SH(-6, x2 - 2, -x2, x2);
    const Heltal d1 = SH(1, 3);
    // d2 differs from d1, so the outer test points lie at unequal distances from their stationary
    // points.
    const Heltal d2 = SH(1, 3, d1);
    const int xl = x1 - d1, xr = x2 + d2;
    // The midpoint may end in a half, but either neighbouring integer still lies strictly between
    // x1 and x2. For x1 = -2 and x2 = 5 it is 1.5, and both 1 and 2 would do.
    const Heltal xm = CInt((x1 + x2) / 2.0);
    // k1 belongs to the left point, k2 to the right and k3 to the middle, so the order along the x
    // axis is k1, k3, k2. They are drawn positive and different in size; the branches below negate
    // some of them.
    int k1 = SH(1, 9);
    int k2 = SH(1, 9, k1);
    int k3 = SH(1, 9, k1, k2);
    const Heltal t = terrass ? SH(1, 4) : SH(1, 2);
    Punkt p1 = Punkt::Max, p2 = Punkt::Min;
    if (!terrass) {
        // The signs become -, +, -, that is a minimum followed by a maximum. The other branch
        // gives +, -, + and the opposite order.
        if (t == 1) { k1 = -k1; k2 = -k2; p1 = Punkt::Min; p2 = Punkt::Max; }
        else { k3 = -k3; p1 = Punkt::Max; p2 = Punkt::Min; }
    } else {
        // In each case the middle sign equals exactly one of the outer signs, and the terrace lies
        // on that side. Case 1 has -, -, +: no change at x1, so a terrace there, and a minimum at
        // x2. Signs and kinds must be changed together.
        switch (t) {
            case 1: k1 = -k1; k3 = -k3; p1 = Punkt::Terrass; p2 = Punkt::Min; break;
            case 2: k2 = -k2; p1 = Punkt::Terrass; p2 = Punkt::Max; break;
            case 3: k3 = -k3; k2 = -k2; p1 = Punkt::Max; p2 = Punkt::Terrass; break;
            default: k1 = -k1; p1 = Punkt::Min; p2 = Punkt::Terrass; break;
        }
    }
    const QString instruktion =
        terrass ? QString::fromUtf8(kRitaTabell)
                : Txt("Gör en ´´teckentabell´´ över x, ", D, "´(x) och pilar med tillväxtriktningen vid de olika "
                      "x-värdena. ");
    const QString fråga =
        Txt("En funktion ", L, "(x) har två extremvärden. Dessa när #x = ", x1, ".# och när #x = ", x2, ".# ",
            "För funktionen gäller #", D, "'(", xl, ") = ", k1, ",# #", D, "'(", xm, ") = ", k3, "# och #", D, "'(", xr,
            ") = ", k2, ".# ", instruktion, NyRad(), "Vilken typ av extremvärden har funktionen? ", NyRad());
    Tabellceller c{};
    const int xs[5] = {xl, x1, xm, x2, xr};
    // The zeros stand in the columns of x1 and x2. As k1, k2 and k3 are never 0, a zero in this
    // array always means a stationary point.
    const int ks[5] = {k1, 0, k3, 0, k2};
    // Cells are filled from row 1 and column 1, hence i + 1. The zero must be caught before Pil is
    // called, since Pil would answer 0 with the falling arrow.
    for (int i = 0; i < 5; ++i) {
        c[1][static_cast<std::size_t>(i + 1)] = Heltalstext(xs[i]);
        c[2][static_cast<std::size_t>(i + 1)] = Heltalstext(ks[i]);
        c[3][static_cast<std::size_t>(i + 1)] = ks[i] == 0 ? QString(QChar(kPlant)) : Pil(ks[i]);
    }
    const QString T = UppskattadTeckentabell(c, 3, 5, true);
    // The text leaves both Ó and # open after the equals sign; andra begins by closing them, so
    // the two parts must be joined in this order with x1 between them.
    const auto första = [](Punkt p) {
        return p == Punkt::Max ? "Ómaxvärde när #x = " : p == Punkt::Min ? "Óminvärde när #x = " : "Óterrassvärde när #x = ";
    };
    const auto andra = [](Punkt p) {
        return p == Punkt::Max   ? "Ò# och ett Ómaxvärde när #x = "
               : p == Punkt::Min ? "Ò# och ett Óminvärde när #x = "
                                 : "Ò# och ett Óterrassvärde när #x = ";
    };
    const QString S = Txt("Funktionen har ett ", första(p1), x1, andra(p2), x2, "Ò.# ");
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), T, S, NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 87);
}

}  // namespace

// The test points lie at different distances from a: a = 5, d1 = 2 and d2 = 3 give 3 and 8. The
// sizes k1 and k2 may be equal, since only their signs decide the answer.
void frmFunktionerPolynom::Nr65(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr65)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Prim(L);
    const Heltal a = SH(2, 7);
    const Heltal d1 = SH(1, 4);
    const Heltal d2 = SH(1, 4, d1);
    const int xl = a - d1, xr = a + d2;
    int k1 = SH(1, 9);
    int k2 = SH(1, 9);
    const bool max = SH(1, 2) == 1;
    // A maximum needs a rising curve on the left and a falling one on the right, so k2 is negated;
    // for a minimum it is k1.
    if (max) k2 = -k2;
    else k1 = -k1;
    const QString fråga = Txt("En funktion ", L, "(x) har endast ett extremvärde. Detta när #x = ", a, ".# ",
                              "För funktionen gäller #", D, "'(", xl, ") = ", k1, "# och #", D, "'(", xr, ") = ", k2,
                              ".# ", kRitaTabell, NyRad(), "Vilken typ av extremvärde har funktionen? ", NyRad());
    Tabellceller c{};
    c[1][1] = Heltalstext(xl);
    c[1][2] = Heltalstext(a);
    c[1][3] = Heltalstext(xr);
    c[2][1] = Heltalstext(k1);
    c[2][2] = QStringLiteral("0");
    c[2][3] = Heltalstext(k2);
    c[3][1] = Pil(k1);
    c[3][2] = QString(QChar(kPlant));
    c[3][3] = Pil(k2);
    const QString T = UppskattadTeckentabell(c, 4, 6, false);
    const QString S = Txt("Funktionen har ett ", max ? "ÓmaxvärdeÒ. " : "ÓminvärdeÒ. ");
    const QString lösning =
        Txt("ÓSvar:Ò ", NyRad(), T, S, NyRad(),
            "(Att beräkna extremvärdena samt derivatans värden i punkter ´´runt om´´ kallas att undersöka funktionen "
            "genom att ÓteckenstuderaÒ dess derivata.) ",
            NyRad());
    // The solution carries the closing remark on the method, while the short answer holds just the
    // table and the verdict.
    SkrivUppgift(Nr, fråga, lösning, Txt(T, S, NyRad()), 0, 87);
}

void frmFunktionerPolynom::Nr66(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr66)) return;
    TvåExtrem(Nr, false);
}

// Differs from Nr66 only in the flag, which selects the four terrace cases and the shared table
// instruction.
void frmFunktionerPolynom::Nr67(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr67)) return;
    TvåExtrem(Nr, true);
}

}  // namespace zok
