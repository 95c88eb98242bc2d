// Sketching cubics without a constant term: A x³ + B x² with a double zero
// and an extreme point in the origin (94), A x³ + C x with zeros and
// extreme points symmetric about the origin (95); the extreme points by the
// first and second derivatives, the curve on the answer sheet.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Makes two curve sketching exercises by choosing the zeros and an extreme value first and working
// back to the coefficients. These are rounded before anything else is derived, so the equation,
// the derivatives, the extreme points and the figure describe the same printed function. Each
// exercise stores its coefficients as a £-separated text in FigurParameterSvar, and the matching
// method ending in s reads the fields back in the same order to draw the curve. A change of that
// order has to be made on both sides.
constexpr Uppgiftshuvud kNr94 =
    Huvudet(60, "Skissa kurvan g(x) = 0,25x³ - x² ", 7, "C", false,
            "Givet f(x) = x³ och x²  Beräkna funktionens nollställen och bestäm dess extrempunkter med hjälp av första "
            "och andraderivatorna. Skissa kurvan",
            false, true);
constexpr Uppgiftshuvud kNr95 =
    Huvudet(60, "Skissa kurvan g(x) = 0,25x³ - 2x ", 7, "C", false,
            "Givet f(x) = x³ och x  Beräkna funktionens nollställen och bestäm dess extrempunkter med hjälp av första "
            "och andraderivatorna. Skissa kurvan",
            false, true);

// v rounded to the given decimals, a half to the even neighbour.
float Rundad(float v, int decimaler) {
    // A decimaler other than 1 gives two decimals. With one decimal, 0.25 is scaled to 2.5, rounds
    // to 2 and returns 0.2.
    const float skala = decimaler == 1 ? 10.f : 100.f;
    return static_cast<float>(CInt(v * skala)) / skala;
}

const QString x = QStringLiteral("x"), kub = QStringLiteral("^3»"), kvadrat = QStringLiteral("^2»");

QString Fråga(const QString& fn, const QString& E) {
    return Txt("Beräkna nollställen(a) och extrempunkten(erna) för funktionen ", NyRad(), "#", fn, "(x) = ", E, "#",
               NyRad(), "Skissa kurvan. ");
}

QString T1(float v) { return TalTillSträng(v, 1, true); }

}  // namespace

void frmFunktionerPolynom::Nr94(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr94)) return;
    // The function is A·x²(x - q), and p is the value wanted at the extreme point away from the
    // origin. Neither may be 0: q is divided by, and p = 0 would make A vanish.
    const Heltal p = SlumpaHeltal(-5, 5, 0);
    const Heltal q = SlumpaHeltal(-5, 5, 1, -1, 0);
    const QString fn = Funktionsbokstav(true);
    const QString L = Prim(fn);
    // That extreme point lies at 2q/3, where A·x²(x - q) equals -4Aq³/27; setting this to p gives
    // A. With p = 2 and q = 3, A is 54 / -108 = -0.5. The smallest size, from p = 1 and q = 5, is
    // 0.054 and rounds to 0.1, so A does not become 0 before the division for xe.
    const float A = Rundad(27.f * static_cast<float>(p) / (-4.f * static_cast<float>(q * q * q)), 1);
    // Taken from the rounded A, which keeps q a zero of the printed function: A = -0.5 and q = 3
    // give B = 1.5.
    const float B = Rundad(-A * static_cast<float>(q), 1);
    const float xe = Rundad(-2 * B / (3 * A), 2);
    // The second derivative at xe is about 2Aq, opposite in sign to the 2B found at the origin. A
    // = -0.5, B = 1.5 and xe = 2 give -3, a maximum.
    const float k = 6 * A * xe + 2 * B;
    // Computed from rounded values, so it can differ from p: p = 1 and q = 5 give about 1.85.
    const float ye = A * xe * xe * xe + B * xe * xe;
    Plats(Nr).FigurParameterSvar = Txt(Punkttext(A), "£", Punkttext(B));
    const QString E = Ekv({Del(A, x, kub), Del(B, x, kvadrat)});
    const QString D1 = Ekv({Del(3 * A, x, kvadrat), Del(2 * B, x)});
    const QString D2 = Ekv({Del(6 * A, x), Del(2 * B)});
    const QString nollor = Txt("ÓNollställenÒ #Ó", Talpar(0, 0), " och ", Talpar(q, 0), "Ò#", NyRad());
    // The extreme point in the origin has the value 0, so the other one is the maximum when it
    // lies above the x-axis and the minimum when below.
    const QString svar = ye >= 0 ? Txt("#ÓMax Ã", Talpar(xe, ye, 1, true), "Ò##Ó Min (0,0) ", "Ò#", NyRad())
                                 : Txt("#ÓMin Ã", Talpar(xe, ye, 1, true), "Ò##Ó Max (0,0) ", "Ò#", NyRad());
    const QString lösning =
        Txt("Lös ekv #0 = ", E, "# ", NyRad(), nollor, "Derivata #", L, "'(x) = ", D1, "# ", NyRad(), "Extrempunkter ",
            NyRad(), "Lös ekv #0 = ", D1, "# ", NyRad(), "Noll då #x = 0 och x Ã ", Taltext(xe), "#", NyRad(),
            "Andraderivata #", L, "''(x) = ", D2, "# ", NyRad(), "#", L, "''(", 0, ") = ", Taltext(2 * B), " ",
            2 * B > 0 ? " (>0 dvs min)" : " (<0 dvs max)", "#", NyRad(), "#", L, "''(", Taltext(xe), ") Ã ", T1(k), "# ",
            k > 0 ? " #(>0 dvs min)#" : " #(<0 dvs max)#", NyRad(), fn, "(x) ger ", "#", fn, "(", Taltext(xe), ") Ã ",
            T1(ye), "#", NyRad(), svar);
    SkrivUppgift(Nr, Fråga(fn, E), lösning, nollor + svar, 10, 17);
}

void frmFunktionerPolynom::Nr95(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr95)) return;
    const Heltal p = SlumpaHeltal(-5, 5, 0);
    const Heltal s = SlumpaHeltal(-5, -2, 0);
    const QString fn = Funktionsbokstav(true);
    const QString L = Prim(fn);
    const float s2 = static_cast<float>(s * s);
    const float m = -std::sqrt(s2 / 3);
    // The function is A(x³ - s²x) with its left extreme point at m, so this A gives it the value p
    // there before rounding. With s = -3 and p = 2, m is about -1.73, the divisor about 10.39 and
    // A becomes 0.19.
    const float A = Rundad(static_cast<float>(p) / (m * m * m - s2 * m), 2);
    // This is -A·s² from the rounded A, so s and -s remain zeros; A = 0.19 and s = -3 give -1.71.
    const float C = static_cast<float>(s) * A * static_cast<float>(-s);
    const float xe = Rundad(std::sqrt(s2 / 3), 2);
    const float xr = static_cast<float>(Avrundat(xe, 1));
    // The second derivative at the left point -xe. It is an odd function here, so the solution
    // uses -k for the right point.
    const float k = Rundad(-6 * A * xe, 1);
    const float ye = A * xe * xe * xe + C * xe;
    // The 0 holds the place of the x² coefficient, so that C arrives as the third field, the x
    // coefficient of the curve.
    Plats(Nr).FigurParameterSvar = Txt(Punkttext(A), "£", Punkttext(0.f), "£", Punkttext(C));
    const QString E = Ekv({Del(A, x, kub), Del(C, x)});
    const QString D1 = Ekv({Del(3 * A, x, kvadrat), Del(C)});
    const QString D2 = Ekv({Del(6 * A, x)});
    const QString nollor =
        Txt("ÓNollställen ", Talpar(s, 0), ", ", Talpar(0, 0), ", ", Talpar(-s, 0), "Ò", NyRad());
    const QString svar =
        ye >= 0 ? Txt("#ÓMax Ã", Talpar(xr, ye, 1, true), "Ò##Ó Min Ã", Talpar(-xr, -ye, 1, true), "Ò#", NyRad())
                : Txt("#ÓMin Ã", Talpar(xr, ye, 1, true), "Ò##Ó Max Ã", Talpar(-xr, -ye, 1, true), "Ò#", NyRad());
    const QString lösning = Txt(
        "Lös ekv #0 = ", E, "# ", NyRad(), nollor, "Derivata #", L, "'(x) = ", D1, "# ", NyRad(), "Extrempunkter ",
        NyRad(), "Lös ekv #0 = ", D1, "# ", NyRad(), "Noll då #x Ã ", Taltext(-xe), "# och #x Ã ", Taltext(xe), "#",
        NyRad(), "Andraderivata #", L, "''(x) = ", D2, "# ", NyRad(), "#", L, "''(", Taltext(-xe), ") Ã ", T1(k),
        k > 0 ? " ##(>0 dvs min)" : " ##(<0 dvs max)", "#", NyRad(), "#", L, "''(", Taltext(xe), ") Ã ", T1(-k), " ",
        -k > 0 ? "## (>0 dvs min)" : "## (<0 dvs max)", "#", NyRad(), fn, "(x) ger #", fn, "(", Taltext(xr), ") Ã ",
        T1(ye), "# och #", fn, "(", Taltext(-xr), ") Ã ", T1(-ye), "#", NyRad(), svar);
    SkrivUppgift(Nr, Fråga(fn, E), lösning, nollor + svar, 10, 17);
}

void frmFunktionerPolynom::Nr94s(Byte, const QString& Parameter, float Bredd) {
    // Must be declared before the drawing starts, since it gives the surface state back when the
    // method ends.
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 2);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    k.FunktionsKurva(QStringLiteral("T"), Bredd, f.Tal(1), f.Tal(2));
}

void frmFunktionerPolynom::Nr95s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 3);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    k.FunktionsKurva(QStringLiteral("T"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3));
}

}  // namespace zok
