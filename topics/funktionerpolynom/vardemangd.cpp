// The range on a given domain: a parabola on a half-open domain by the
// derivative (78), and a polynomial known by its extreme points and end
// values, sketched and read without calculation (79); both answer figures
// in a window of their own.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <algorithm>
#include <cmath>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds two exercises on the range of a function and draws their answer figures. Nr78 fixes the
// vertex and both ends of the interval as whole points and solves for the parabola through them;
// Nr79 fixes two extreme points, solves for the cubic and evaluates it at the interval's ends.
// Both take the range from these known values. They store coefficients, points and flags as fields
// separated by £, which Nr78s and Nr79s read by number, so writer and reader must be changed
// together.
constexpr Uppgiftshuvud kNr78 =
    Huvudet(70, "Ber. värdem. för parabel Given defm ", 7, "R", true,
            "Givet en 2-gradsfunktion och dess definitionsmängd (öppet intervall åt ´´ena hållet´´). Uppgift att ange "
            "värdemängden och skissa grafen. ",
            false, true);
constexpr Uppgiftshuvud kNr79 =
    Huvudet(70, "Skissa Avläs värdem. Inga beräkningar  ", 4, "C", false,
            "Givet koord. för två extrempkter, samt koord. vid defmängdens ändpkter. Skissa möjlig graf. Ange "
            "värdemängden. (Inse vad man måste beräkna för att klara en dylik uppgift.) ",
            false, true);

QString T1(double v) { return TalTillSträng(v, 1, false); }

}  // namespace

void frmFunktionerPolynom::Nr78(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr78)) return;
    const QString F = Funktionsbokstav(true);
    const QString N = Prim(F);
    const Heltal x0 = SH(-3, 3, 0);
    const Heltal y0 = SH(-3, 3, 0);
    const bool riktning = SH(0, 1) != 0;
    const bool minimum = SH(0, 1) != 0;
    // The vertex is 2 steps from x0 and x1 is 5 steps away on the same side, so the vertex always
    // lies inside the interval, 3 steps from x1.
    const int xv = riktning ? x0 - 2 : x0 + 2, x1 = riktning ? x0 - 5 : x0 + 5;
    const int xMin = riktning ? x0 - 8 : x0 - 4, xMax = riktning ? x0 + 4 : x0 + 8;
    // These heights belong to a parabola with a = ±1: 2 steps from the vertex change y by 4 and 3
    // steps by 9, so y0 is 4 and y1 is 9 away from yv.
    const int yv = minimum ? y0 - 4 : y0 + 4, y1 = minimum ? y0 + 5 : y0 - 5;
    const int täljare = x1 * yv + y0 * xv - y0 * x1 - xv * y1 - x0 * yv + x0 * y1;
    const int nämnare = x0 * x0 * (xv - x1) + xv * xv * x1 - x1 * x1 * xv + x1 * x1 * x0 - xv * xv * x0;
    // The coefficients solve the system for the three points; nämnare is not 0 because the
    // x-values differ. For (1, 2), (3, -2) and (6, 7) both integers are -30, so a = 1, b = -6 and
    // c = 7.
    const float a = static_cast<float>(täljare) / static_cast<float>(nämnare);
    const float b = (a * static_cast<float>(x1 * x1 - xv * xv) + static_cast<float>(yv - y1)) / static_cast<float>(xv - x1);
    const float c = static_cast<float>(y0) - a * static_cast<float>(x0 * x0) - b * static_cast<float>(x0);
    const QString x = QStringLiteral("x");
    const bool nedreÖppen = SH(0, 1) != 0;
    const int lägre = std::min<int>(x0, x1), högre = std::max<int>(x0, x1);
    const QString fråga =
        Txt("Funktionen ", NyRad(), "#", N, "(x) = ", Ekv({Del(a, x, QStringLiteral("²")), Del(b, x), Del(c)}), "# ",
            NyRad(), "är definierad i intervallet #", lägre, nedreÖppen ? " < " : " æ ", "x", nedreÖppen ? " æ " : " < ",
            högre, ".# ", NyRad(), "Beräkna funktionens värdemängd och skissa funktionens graf. ", NyRad());
    // x1 is the open end exactly when the open-end flag equals the
    // direction flag; its value y1 then bounds the range strictly.
    const bool x1Öppen = nedreÖppen == riktning;
    // y1 lies farther from yv than y0 does, on the same side, so the range runs between yv and y1
    // whichever end is open. The vertex is inside the interval, so its value is always included.
    const QString R = minimum ? Txt("#", yv, " æ ", "y", x1Öppen ? " < " : " æ ", y1, "# ")
                              : Txt("#", y1, x1Öppen ? " < " : " æ ", "y", " æ ", yv, "# ");
    const QString svar = Txt("ÓSvar:Ò VärdemängdÓ ", R, "Ò", NyRad());
    const QString D = Ekv({Del(2 * a, x), Del(b)});
    const QString lösning =
        Txt("Derivatan blir ", NyRad(), "#", N, "'(x) = ", D, "# ", NyRad(), N,
            "'(x) = 0 ger x-värdet för funktionens max/min -punkt. ", NyRad(), "#0 = ", D, "# ger", "#x = ", xv, "# ",
            NyRad(), "En extrempunkt och den ligger i intervallet. ", "Nödvändiga funktionsvärden:  ", NyRad(), F, "(",
            xv, ") = ", yv, " extrempunkten  ", NyRad(), F, "(", x0, ") = ", y0, " gräns defmängden ", NyRad(), F, "(",
            x1, ") = ", y1, " gräns defmängden ", NyRad(), svar);
    // Fields 1-3 are the coefficients, 4-5 the ends, 6-9 the window, 10 the flag for an open lower
    // end and 11-12 the end values. Adding 0.0f turns a negative zero into plain zero before it is
    // written.
    Plats(Nr).FigurParameterSvar =
        Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c + 0.0f), "£", x0, "£", x1, "£", xMin, "£", xMax, "£", y0 - 6, "£",
            y0 + 6, "£", nedreÖppen ? 1 : 0, "£", y0, "£", y1, "£", riktning ? 1 : 0);
    SkrivUppgift(Nr, fråga, lösning, svar, 10, 18);
}

void frmFunktionerPolynom::Nr78s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 20);
    const double b = std::round(Bredd);
    const int x0 = f.Heltal16(4), x1 = f.Heltal16(5);
    const double xMin = f.Tal(6), xMax = f.Tal(7), yMin = f.Tal(8), yMax = f.Tal(9);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(b, 12, xMin, xMax, yMin, yMax);
    k.FunktionsKurva(QStringLiteral("A"), b, f.Tal(1), f.Tal(2), f.Tal(3), 0, 0, 0, 12, xMin, xMax, yMin, yMax,
                     std::min(x0, x1), std::max(x0, x1));
    const QString ring = QStringLiteral("o"), plump = QStringLiteral("O");
    const bool nedreÖppen = f.Tal(10) != 0;
    const bool x0Lägre = x0 < x1;
    // Exactly one end is open. x0 gets the ring when it is the lower end and that end is open, or
    // the upper end while the lower one is closed; x1 gets the opposite mark.
    k.PunktK(b, x0, f.Tal(11), (x0Lägre == nedreÖppen) ? ring : plump, 0, 0, 12, xMin, xMax, yMin, yMax);
    k.PunktK(b, x1, f.Tal(12), (x0Lägre == nedreÖppen) ? plump : ring, 0, 0, 12, xMin, xMax, yMin, yMax);
}

void frmFunktionerPolynom::Nr79(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr79)) return;
    const QString F = Funktionsbokstav(true);
    const Heltal x1 = SH(-6, -1);
    Heltal y1 = SH(-5, -2);
    const int x2 = x1 + 5;
    int y2 = y1 + 5;
    // Up to here x1 is a minimum and x2 a maximum 5 units higher; negating both values swaps the
    // types.
    if (SH(1, 2) == 2) {
        y1 = static_cast<Heltal>(-y1);
        y2 = -y2;
    }
    int xa = 0, xb = 0;
    const auto otillåten = [&](int v) { return v == 0 || v == x1 || v == x2; };
    // Redraws until the ends are more than 3 apart and neither is 0 or the x-value of an extreme
    // point. Each end may fall on either side of its own extreme point, but xa stays below x2 and
    // xb above x1.
    do {
        xa = SH(x1 - 3, x1 + 2);
        xb = SH(x2 - 2, x2 + 3);
    } while (xb - xa <= 3 || otillåten(xa) || otillåten(xb));
    // The cubic follows in closed form from its two extreme points; D is always -125 because x2 =
    // x1 + 5. For (-2, -3) and (3, 2) the result is a = -0.08, b = 0.12, c = 1.44 and d = -1.24.
    const auto D = static_cast<float>((x1 - x2) * (x1 - x2) * (x1 - x2));
    const float a = static_cast<float>(2 * (y2 - y1)) / D;
    const float b = static_cast<float>(3 * (y1 - y2) * (x1 + x2)) / D;
    const float c = static_cast<float>(6 * x1 * x2 * (y2 - y1)) / D;
    const float d =
        static_cast<float>(3 * x1 * x2 * x2 * y1 + x1 * x1 * x1 * y2 - 3 * x1 * x1 * x2 * y2 - x2 * x2 * x2 * y1) / D;
    const auto f = [&](int t) {
        const auto s = static_cast<float>(t);
        return ((a * s + b) * s + c) * s + d;
    };
    const float ya = f(xa), yb = f(xb);
    Plats(Nr).FigurParameterSvar = Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c), "£", Taltext(d), "£", x1, "£", x2,
                                       "£", y1, "£", y2, "£", xa, "£", xb, "£", Taltext(ya), "£", Taltext(yb), "£", F);
    const QString fråga =
        Txt("För en viss polynomfunktion ", F, "(x) gäller att den har två extrempunkter en i ", Talpar(x1, y1, 0, false),
            " och en i ", Talpar(x2, y2, 0, false), ". ", "Vidare gäller att #", F, "(", xa, ") = ", T1(ya),
            "# och att #", F, "(", xb, ") = ", T1(yb), ".# ", "Ange funktionens värdemängd i intervallet ", "#", xa,
            " æ x æ ", xb, "#", ". ", NyRad());
    // One comparison per extreme point is enough, since xa < x2 and xb > x1 hold for each draw. A
    // point outside the interval must not widen the range. With the extreme points (-2, -3) and
    // (3, 2), xa = -4 and xb = 1, the end values are 0.04 and 0.24 and only y1 = -3 is added, so
    // the range is -3 to 0.24.
    const bool förstaInne = xa < x1, andraInne = xb > x2;
    float minst = std::min(ya, yb), störst = std::max(ya, yb);
    if (förstaInne) {
        minst = std::min(minst, static_cast<float>(y1));
        störst = std::max(störst, static_cast<float>(y1));
    }
    if (andraInne) {
        minst = std::min(minst, static_cast<float>(y2));
        störst = std::max(störst, static_cast<float>(y2));
    }
    const QString svar = Txt("ÓSvar: Värdemängd ", "#", T1(minst), " æ ", F, "(x) æ ", T1(störst), "Ò# ", " ", NyRad());
    const char* terrass = !förstaInne && !andraInne ? " Extrempunkterna utanför kan vara terrasspunkter i stället."
                          : förstaInne != andraInne ? " Extrempunkten utanför kan i stället vara en terrasspunkt."
                                                    : "";
    const QString lösning = Txt("(Exempel på tänkbar graf. Mellan och utanför extrempunkterna är alltid funktionen "
                                "överallt växande eller överallt avtagande. ",
                                "Annars skulle grafen ha fler extrempunkter.) ", NyRad(), svar,
                                "(De givna koordinaterna räcker för bestämning av värdemängden.", terrass, ") ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

void frmFunktionerPolynom::Nr79s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 20);
    const double b = std::round(Bredd);
    const int x1 = f.Heltal16(5), x2 = f.Heltal16(6), y1 = f.Heltal16(7), y2 = f.Heltal16(8);
    // The margins hold the whole interval: xa is at most 3 steps left of x1 and xb at most 3 steps
    // right of x2, and there the curve passes the opposite extreme value by 2.56.
    const double xMin = x1 - 5, xMax = x2 + 4, yMin = std::min(y1, y2) - 5, yMax = std::max(y1, y2) + 4;
    const double xa = f.Tal(9), xb = f.Tal(10);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(b, 12, xMin, xMax, yMin, yMax, Txt(f.Text(13).left(1), "(x)"));
    k.FunktionsKurva(QStringLiteral("T"), b, f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4), 0, 0, 12, xMin, xMax, yMin, yMax);
    k.FunktionsKurva(QStringLiteral("l"), b, xa, 0, 0, 0, 0, 0, 12, xMin, xMax, yMin, yMax);
    k.FunktionsKurva(QStringLiteral("l"), b, xb, 0, 0, 0, 0, 0, 12, xMin, xMax, yMin, yMax);
    const QString kryss;
    k.PunktK(b, x1, y1, kryss, 0, 0, 12, xMin, xMax, yMin, yMax);
    k.PunktK(b, x2, y2, kryss, 0, 0, 12, xMin, xMax, yMin, yMax);
    k.PunktK(b, xa, f.Tal(11), kryss, 0, 0, 12, xMin, xMax, yMin, yMax);
    k.PunktK(b, xb, f.Tal(12), kryss, 0, 0, 12, xMin, xMax, yMin, yMax);
}

}  // namespace zok
