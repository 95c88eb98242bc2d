// A rectangle of given area whose base is a given length longer than its
// height: x·(x + d) = A by the pq formula, the labelled rectangle on the
// answer sheet.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/figurdata.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "figures/utgeometri.h"

#include <cmath>

namespace zok {

using ekvationerandragraden::Huvudet;
using ekvationerandragraden::MedVersion;

namespace {

// Builds a word problem about a rectangle with known area and side difference, and draws the
// labelled figure for its answer. Nr39 draws the two sides first and derives area and difference
// from them, so the quadratic equation is certain to have a usable root. It stores base, height
// and unit in the exercise slot as one parameter string, which Nr39s reads back by position, so
// the two methods must keep the same field order.
constexpr Uppgiftshuvud SvarsfigurHuvud(Uppgiftshuvud h) {
    h.harSvarsfigur = true;
    return h;
}

}  // namespace

constexpr Uppgiftshuvud kNr39 = SvarsfigurHuvud(
    MedVersion(Huvudet("Rekt area och sid-diff givna  Ber. sidorna  ", 6, "P", true,
                       "Givet en rektangels area samt differensen mellan sidornas längder. Sidorna skall beräknas. "
                       "Andragradsekvation med pq-formeln i facit. "),
               80));

void frmEkvationerAndraGraden::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    const int enhet = SH(1, 3);
    const QString u = enhet == 1 ? QStringLiteral("m") : enhet == 2 ? QStringLiteral("dm") : QStringLiteral("cm");
    int s1, s2;
    // The sides are drawn as whole tenths, 2.1 to 8.5. A difference divisible by 10 is redrawn, so
    // the given difference is never a whole number.
    do {
        s1 = SH(21, 85);
        s2 = SH(21, 85, s1);
    } while ((s1 % 10 == 0 && s2 % 10 == 0) || (s1 - s2) % 10 == 0);
    const float b = static_cast<float>(std::max(s1, s2)) / 10.0f, h = static_cast<float>(std::min(s1, s2)) / 10.0f;
    // Subtracting two floats can leave a small error in the tenths, so the difference is rounded
    // before it enters the equation and the formula rows.
    const auto d = static_cast<float>(Avrundat(std::fabs(b - h), 2));
    const float A = h * b;
    const auto A2 = static_cast<float>(Avrundat(A, 2));
    // The root of m² + A equals (b + h)/2, so x1 comes back as the height and x2 as minus the
    // base. Sides 4.5 and 3.2 give d = 1.3, A = 14.4, m = -0.65 and r = 3.85, hence x1 = 3.2 and
    // x2 = -4.5.
    const float m = d * -0.5f;
    const float r = std::sqrt(m * m + A);
    const float x1 = r + m, x2 = m - r;
    const QString H = TalTillSträng(h, 1, true), B = TalTillSträng(b, 1, true), D = TalTillSträng(d, 1, true);
    const QString svar = Txt("ÓSvar:Ò Höjd #Ó", H, " ", u, "Ò# och bas #Ó", B, " ", u, "Ò# ", "#(", H, " ", u, " + ",
                             D, " ", u, ")# ", NyRad());
    Plats(Nr).FigurParameterSvar = Txt(Taltext(b), "£", Taltext(h), "£", u);
    // The constant term is -A, so that is what the pq rows receive as q. The number under the root
    // is then d²/4 + A, which is positive as pqFormeln5 requires.
    SkrivUppgift(
        Nr,
        Txt("En rektangel har arean #", TalTillSträng(A, 2, false), " ", u, "².# Basen är #", D, " ", u, "# ",
            " längre ", "än höjden. ", "Beräkna rektangels sidor. "),
        Txt("Antagande enligt figuren ", NyRad(), "#Höjden · basen = arean# ger ", NyRad(), "#x·(x + ",
            TalTillSträng(d, 2, false), ") = ", TalTillSträng(A, 2, false), "# ", NyRad(), "#",
            Ekvation(1.0f, QStringLiteral("x"), QStringLiteral("²"), d, QStringLiteral("x"), QString(), -A2,
                     QString(), QString(), 0.0f, QStringLiteral("="), QString(), 0.0f, QString(), QString()),
            "# ", NyRad(), "pq-formeln ger ", NyRad(), pqFormeln1(QStringLiteral("x"), d, -A), NyRad(),
            pqFormeln5(QStringLiteral("x"), d, -A), " ", NyRad(), "#x¿1« = ", TalTillSträng(x1, 4, false),
            "   (x", "¿2« = ", TalTillSträng(x2, 4, false), " sträcka)# ", NyRad(), svar, NyRad()),
        svar, 12, 16);
}

// The difference is not in the parameter string but is recomputed from the sides, and the labels
// show x and x + d instead of the lengths so that the figure matches the assumption in the
// solution.
void frmEkvationerAndraGraden::Nr39s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    const auto b = static_cast<float>(f.Tal(1)), h = static_cast<float>(f.Tal(2));
    const QString u = f.Text(3);
    const float d = std::fabs(b - h);
    UTGeometri().Rektangel(Bredd, b, h, 0, {}, {}, {}, {}, {}, {}, Txt("  x ", u),
                           Txt("  (x + ", TalTillSträng(d, 1, true), ") ", u), false, false, false, false, {}, {},
                           Txt("A = ", TalTillSträng(h * b, 2, false), " ", u, "² "));
}

}  // namespace zok
