// Domain and range: a monotone piece of a parabola on a bounded domain read
// for its greatest and least value (72) or its domain and range (74), with
// a ring and a dot at its ends (75), a piece with its vertex inside (76),
// the concepts (73), and the range of a line on a half-open domain (77).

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
#include <cstdlib>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Each exercise method first hands its header to Huvud and stops if that returns false. Otherwise
// it draws random numbers, builds the texts and passes them to SkrivUppgift. The numbers for a
// picture are stored as one string with £ between the fields, which the matching f method splits
// and reads by position, so a change in field order must be made in both places. A single trailing
// true here goes with an exercise that fills FigurParameter.
constexpr Uppgiftshuvud kNr72 =
    Huvudet(70, "Begränsad defm. Avläs största o minsta   ", 2, "C", false,
            "En graf med begränsad definitionsmängd visas. Uppgift att uppskatta motsv. funktions största o minsta värde "
            "(här intervallgränserna). I facit begreppen defmängd och värdemängd. ",
            true);
constexpr Uppgiftshuvud kNr73 = Huvudet(70, "Vad är Definitionsmängd? Värdemängd?", 4, "B", false,
                                        "Frågor på begreppen definitionsmängd och värdemängd. ");
constexpr Uppgiftshuvud kNr74 =
    Huvudet(70, "Avläs defmängd och värdemängd  ", 2, "B", false,
            "En graf med begränsad definitionsmängd visas. Uppgift att uppskatta motsv. funktions definitionsmängd och "
            "värdemängd. I facit hur dessa skrivs som intervall. Väx/Avtag i hela interv. ",
            true);
constexpr Uppgiftshuvud kNr75 =
    Huvudet(70, "Avläs defm o värdem.  Ange som intervall ", 3, "bC", false,
            "En graf med begränsad defmängd visas. Uppskatta motsv. funktions definitionsmängd och värdemängd. Väx/Avtag "
            "i hela interv. Här ´´ring´´ och ´´plump´´ i ´´ändarna´´ för tillhör / tillhör ej. ",
            true);
constexpr Uppgiftshuvud kNr76 =
    Huvudet(70, "Avläs defm o värdem.  Max/Min inuti ", 4, "C", false,
            "En graf med begränsad defmängd visas. Uppskatta motsv. funktions definitionsmängd och värdemängd. Max/Min i "
            "intervallet. Här ´´ring´´ och ´´plump´´ i ´´ändarna´´ för tillhör / tillhör ej. ",
            true);
// The closing pair false, true goes with a picture that belongs to the answer: Nr77 fills
// FigurParameterSvar and leaves FigurParameter alone, since drawing the graph is part of the task.
constexpr Uppgiftshuvud kNr77 =
    Huvudet(70, "Beräkna värdem. för linje med given defm ", 6, "R", true,
            "Givet en linjär funktion och dess definitionsmängd (öppen i ena ´´änden´´ och sluten i den andra). Beräkna "
            "värdemängden. ",
            false, true);

// The bounded-parabola draw: a parabola through (L, yL), (R, yR) and a
// third point outside the domain that continues the trend, so that the
// piece from L to R is monotone and stays within -5..5.
struct Begränsad {
    // The two ends of the domain and the whole-number heights of the curve there, which the
    // answers quote directly.
    int L = 0, R = 0, yL = 0, yR = 0;
    // Coefficients of Ax² + Bx + C, used for drawing; the answers are built from the whole numbers
    // above and so carry no rounding.
    float A = 0, B = 0, C = 0;
    // A coefficient that is 0 is written "0", never "-0".
    QString Data() const {
        // Adding 0.0f turns a negative zero into a positive one and leaves other values unchanged.
        // Nr72f reads these as fields 1 to 5, and Nr75 appends its own fields after them, so
        // inserting one here shifts the indexes in both readers.
        return Txt(Taltext(A + 0.0f), "£", Taltext(B + 0.0f), "£", Taltext(C + 0.0f), "£", L, "£", R);
    }
};

// Fixes the two end points first, then picks a third point and solves for the parabola through all
// three. For example (-3, 4), (2, 1) and (5, 0) give N = -4 and D = -120, so A = 1/30, B = -17/30
// and C = 2. The vertex is then at x = 8.5, well outside the domain.
Begränsad DraBegränsad() {
    Begränsad b;
    b.R = SH(2, 5);
    b.yR = SH(-5, 5);
    // Leaving out -R keeps the domain from being symmetric about 0, so mixing up the two ends
    // gives a visibly different answer.
    b.L = SH(-5, -2, -b.R);
    // Redraws until the end heights differ by 2, 3 or 4. The difference is therefore never 0,
    // which MonotonVärdemängd relies on when it picks the lower end.
    do b.yL = SH(-5, 5);
    while (std::abs(b.yL - b.yR) <= 1 || std::abs(b.yL - b.yR) >= 5);
    // Decides whether the third point goes to the right or to the left of the domain; both cases
    // continue the same rise or fall by one unit.
    const bool först = SH(1, 2) == 1;
    int X3 = 0, Y3 = 0;
    // A falling piece goes on falling: one lower to the right of R, or one higher to the left of
    // L.
    if (b.yL > b.yR) {
        if (först) { X3 = b.R + SH(3, 6); Y3 = b.yR - 1; }
        else { X3 = b.L - SH(3, 5); Y3 = b.yL + 1; }
    } else {
        // A rising piece mirrors this: one lower to the left of L, or one higher to the right of
        // R.
        if (först) { X3 = b.L - SH(3, 6); Y3 = b.yL - 1; }
        else { X3 = b.R + SH(3, 5); Y3 = b.yR + 1; }
    }
    const int L = b.L, R = b.R;
    // N / D is the leading coefficient from the three point equations, kept in integers until the
    // division.
    const int N = R * b.yL + L * Y3 - R * Y3 - L * b.yR - X3 * b.yL + X3 * b.yR;
    // Equals (L - R)(L - X3)(R - X3) multiplied out. It can't be 0, because L < 0 < R and X3 lies
    // at least 3 outside the domain.
    const int D = L * L * R + L * X3 * X3 - R * X3 * X3 - R * R * L + R * R * X3 - L * L * X3;
    b.A = static_cast<float>(N) / static_cast<float>(D);
    // Subtracting the equations for the two ends removes C and leaves B. A must be known first,
    // and C in turn needs both.
    b.B = (b.A * static_cast<float>(R * R - L * L) + static_cast<float>(b.yL - b.yR)) / static_cast<float>(L - R);
    b.C = static_cast<float>(Y3) - b.A * static_cast<float>(X3 * X3) - b.B * static_cast<float>(X3);
    return b;
}

// Opens the markup that slut has to close, which is why the callers pass endings with Ò and #. The
// lower bound must be given as vänster, since nothing is sorted here.
QString Olikhet(const QString& vänster, const char* tecken, const QString& höger, const char* slut) {
    return Txt("#Ó", vänster, tecken, höger, slut);
}

// The domain row of 75 and 76: the open end (t = 1 left, 2 right) strict.
QString Domänrad(int L, int R, int t) {
    // The sign æ stands for less than or equal, as in the closed intervals of Nr74. With L = -3
    // and R = 2, t = 1 gives -3 < x æ 2 and t = 2 gives -3 æ x < 2.
    return Txt("Definitionsmängden är ", "#Ó", L, t == 1 ? " < x æ " : " æ x < ", R, ".Ò# ", NyRad());
}

// The range of a monotone piece with the open end t: the strict sign at the
// value of the open end.
QString MonotonVärdemängd(int yL, int yR, int t) {
    // The lower value must come first in the inequality, so a falling piece swaps its ends and the
    // strict sign moves along. With yL = 4, yR = 1 and t = 1 the open left end is the highest
    // point, which gives 1 æ y < 4. Equal heights would land in the falling branch and give an
    // empty range, so callers must keep them apart.
    const QString l = Heltalstext(yL), r = Heltalstext(yR);
    if (yL < yR) return t == 1 ? Olikhet(l, " < y æ ", r, ".Ò# ") : Olikhet(l, " æ y < ", r, ".Ò# ");
    return t == 1 ? Olikhet(r, " æ y < ", l, ".Ò# ") : Olikhet(r, " < y æ ", l, ".Ò# ");
}

// The piece of parabola (and, with ändar, the ring at the open end and the
// dot at the closed one).
void RitaBegränsad(double A, double B, double C, int L, int R, double bredd) {
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(bredd);
    // The last two arguments hold the curve to the domain from L to R, inside a window from -6 to
    // 6 on both axes.
    k.FunktionsKurva(QStringLiteral("A"), bredd, A, B, C, 0, 0, 0, 12, -6, 6, -6, 6, L, R);
}

// The points must come in the order left, right, because t = 1 puts the ring on the first and any
// other value puts it on the second.
void RitaÄndar(double x1, double y1, double x2, double y2, int t, double bredd) {
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    const QString ring = QStringLiteral("o"), plump = QStringLiteral("O");
    k.PunktK(bredd, x1, y1, t == 1 ? ring : plump, 0, 0, 12, -6, 6, -6, 6, true, false);
    k.PunktK(bredd, x2, y2, t == 1 ? plump : ring, 0, 0, 12, -6, 6, -6, 6, true, false);
}

}  // namespace

void frmFunktionerPolynom::Nr72(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr72)) return;
    const Begränsad b = DraBegränsad();
    // The piece is monotone, so its extremes sit at the ends and comparing yL with yR is enough.
    // Both versions of the answer share this text; the longer one adds the explanation of the two
    // concepts.
    const QString S = Txt("Funktionens Óstörsta värde är ", TalTillSträng(std::max(b.yL, b.yR), 0, false),
                          "Ò och funktionens Óminsta värde är ", TalTillSträng(std::min(b.yL, b.yR), 0, false), "Ò. ",
                          NyRad());
    Plats(Nr).FigurParameter = b.Data();
    SkrivUppgift(Nr,
                 QStringLiteral("Här ser du hela grafen till en funktion, som har begränsningar. Avläs funktionens "
                                "största och minsta värde. "),
                 Txt("ÓSvar:Ò ", S,
                     "(De olika x-värden, som får användas i funktionen kallas dess ÓdefinitionsmängdÒ. De olika "
                     "y-värden, som fås av definitionsmängden kallas funktionens ÓvärdemängdÒ.) ",
                     NyRad()),
                 Txt("ÓSvar:Ò ", S), 0, 19);
}

// The fields are A, B, C, L and R, counted from 1. Nr74f uses this method too, so the string from
// Begränsad::Data has to suit both exercises.
void frmFunktionerPolynom::Nr72f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 20);
    RitaBegränsad(static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(2)), static_cast<float>(f.Tal(3)),
                  f.Heltal16(4), f.Heltal16(5), std::round(Bredd));
}

void frmFunktionerPolynom::Nr73(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr73)) return;
    const char* ledning = nullptr;
    const char* delA = nullptr;
    const char* delB = nullptr;
    const char* svarA = nullptr;
    const char* svarB = nullptr;
    // Cases 1 and 2 give the term and ask for its meaning, cases 3 and 4 give the meaning and ask
    // for the term. Within each pair only the order of A/ and B/ is swapped, so a question part
    // and its answer must be moved together.
    switch (SH(1, 4)) {
        case 1:
            ledning = "Vad menas med en funktions ";
            delA = "A/ definitionsmängd?";
            delB = "B/ värdemängd? ";
            svarA = "A/Ò De Óx-värden, som får sättas in i funktionenÒ kallas funktionens definitionsmängd. ";
            svarB = "ÓB/ Funktionsvärdena, som kan fåsÒ av x-värdenaÒ i definitionsmängden, kallas  funktionens "
                    "värdemängd. ";
            break;
        case 2:
            ledning = "Vad menas med en funktions ";
            delA = "A/ värdemängd? ";
            delB = "B/ definitionsmängd?";
            svarA = "A/ Funktionsvärdena, som kan fås av x-värdenaÒ i definitionsmängden, kallas funktionens "
                    "värdemängd. ";
            svarB = "ÓB/Ò De Óx-värden, som får sättas in i funktionenÒ kallas funktionens definitionsmängd. ";
            break;
        case 3:
            ledning = "Vad kallas i matematiken ";
            delA = "A/ de x-värden, som får användas i en viss funktion? ";
            delB = "B/ funktionsvärdena, som kan bildas när man använder funktionen? ";
            svarA = "A/Ò x-värdena som får användas kallas funktionens ÓdefinitionsmängdÒ. ";
            svarB = "ÓB/Ò funktionsvärdena, som kan bildas kallas funktionens ÓvärdemängdÒ. ";
            break;
        default:
            ledning = "Vad kallas i matematiken ";
            delA = "A/ funktionsvärdena, som kan bildas när man använder en funktion? ";
            delB = "B/ de x-värden, som får användas i funktionen? ";
            svarA = "A/Ò funktionsvärdena, som kan bildas kallas funktionens ÓvärdemängdÒ. ";
            svarB = "ÓB/Ò x-värdena som får användas kallas funktionens ÓdefinitionsmängdÒ. ";
            break;
    }
    const QString V = Txt(svarA, NyRad(), svarB, NyRad());
    SkrivUppgift(Nr, Txt(ledning, NyRad(), delA, NyRad(), delB, NyRad()), Txt("ÓSvar: ", NyRad(), V, NyRad()), V, 1,
                 11);
}

void frmFunktionerPolynom::Nr74(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr74)) return;
    const Begränsad b = DraBegränsad();
    // The range has to be written from low to high, whichever way the piece runs. The domain needs
    // no such step, since L is negative and R positive.
    const int min = std::min(b.yL, b.yR), max = std::max(b.yL, b.yR);
    const QString T = Txt("Funktionens definitionsmängd är alla Óx-värden från och med ", b.L, " till och med ", b.R,
                          "Ò. ", NyRad(), "Funktionens värdemängd är alla Óy-värden från och med ", min,
                          " till och med ", max, "Ò. ", NyRad());
    Plats(Nr).FigurParameter = b.Data();
    SkrivUppgift(Nr,
                 QStringLiteral("Här ser du hela grafen till en funktion, med begränsningar. Avläs funktionens "
                                "definitionsmängd och dess värdemängd. "),
                 Txt("ÓSvar:Ò ", T, "(Detta kan skrivas #", b.L, " æ x æ ", b.R, "#  och ", "#", min, " æ y æ ", max,
                     ".)# ", NyRad()),
                 T, 0, 19);
}

// Both exercises store the plain Begränsad::Data string, so one drawing method serves them. Both
// ends belong to the domain, and no ring or dot is drawn.
void frmFunktionerPolynom::Nr74f(Byte Nr, const QString& Parameter, float Bredd) { Nr72f(Nr, Parameter, Bredd); }

void frmFunktionerPolynom::Nr75(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr75)) return;
    const Begränsad b = DraBegränsad();
    // 1 opens the left end and 2 the right. The same t goes into the domain row, the range and the
    // picture, which keeps the three in agreement.
    const Heltal t = SH(1, 2);
    const QString DV = Txt(Domänrad(b.L, b.R, t), "Värdemängden är ", MonotonVärdemängd(b.yL, b.yR, t), NyRad());
    // After A, B, C, L and R come the end points as fields 6 to 9 (L, yL, R, yR) and t as field
    // 10. L and R are repeated so that the end points can be read as two complete pairs.
    Plats(Nr).FigurParameter = Txt(b.Data(), "£", b.L, "£", b.yL, "£", b.R, "£", b.yR, "£", t);
    SkrivUppgift(Nr,
                 QStringLiteral("Här ser du hela grafen till en funktion, med begränsningar. Avläs och ange intervallen "
                                "för funktionens definitionsmängd och dess värdemängd. "),
                 Txt("ÓSvar:Ò ", DV,
                     "(En ´´ring´´ runt grafens ändpunkt markerar att den inte tillhör definitionsmängden. En "
                     "´´plump´´ att den tillhör.) ",
                     NyRad()),
                 DV, 0, 11);
}

void frmFunktionerPolynom::Nr75f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 20);
    const double b = std::round(Bredd);
    RitaBegränsad(static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(2)), static_cast<float>(f.Tal(3)),
                  f.Heltal16(4), f.Heltal16(5), b);
    // Drawn after RitaBegränsad, which sets up the coordinate system that these points are placed
    // in.
    RitaÄndar(static_cast<float>(f.Tal(6)), static_cast<float>(f.Tal(7)), static_cast<float>(f.Tal(8)),
              static_cast<float>(f.Tal(9)), CByte(f.Tal(10)), b);
}

// Builds the parabola from its vertex (m, d) and its left end (L, yL), so the height at the right
// end follows and may be a fraction. With L = -4, R = 2, m = 0, yL = 1 and d = 3, A is -2/16 =
// -0.125 and yR is 2.5.
void frmFunktionerPolynom::Nr76(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr76)) return;
    int L = 0, R = 0, m = 0, yL = 0, d = 0;
    float A = 0, B = 0, C = 0, yR = 0;
    // yR over the common denominator (L - m)², exactly: the rejection of
    // yR = yL and of |yR| >= 6 is decided on whole numbers, so a vertex in
    // the middle of the domain never slips through as a residue.
    long long yRn = 0, nämnare = 1;
    for (;;) {
        L = SH(-5, -2);
        // Without |L| the shortest domain is 5 wide, from -2 to 3 or from -3 to 2.
        R = SH(2, 5, std::abs(L));
        // One step at most from the rounded midpoint. As the domain is at least 5 wide, the vertex
        // stays strictly inside it, so L - m is never 0 and the division below is defined.
        m = CInt((L + R) / 2.0) + SH(-1, 1);
        yL = SH(-2, 2, 0);
        // The vertex ends up 2 or 3 above or below the left end, so A is never 0 and the curve has
        // a real turning point.
        const int o = SH(-3, 3, 0, 1, -1);
        d = yL + o;
        nämnare = static_cast<long long>(L - m) * (L - m);
        A = static_cast<float>(yL - d) / static_cast<float>(nämnare);
        // The added 0.0f removes a negative zero, which appears when m is 0 and A is positive. C
        // gets the same treatment where the parameter string is built.
        B = -2 * static_cast<float>(m) * A + 0.0f;
        C = static_cast<float>(d) + A * static_cast<float>(m * m);
        yR = A * static_cast<float>(R * R) + B * static_cast<float>(R) + C;
        // This is yR times nämnare. In the example above it is 3·16 - 2·4 = 40, and 40/16 = 2.5.
        // That is below the limit 6·16 = 96 and differs from yL·16 = 16, so the draw is kept.
        yRn = d * nämnare + static_cast<long long>(yL - d) * (R - m) * (R - m);
        const bool utanför = std::llabs(yRn) >= 6 * nämnare;
        if (std::abs(yL) < 6 && std::abs(d) < 6 && !utanför && yRn != yL * nämnare) break;
    }
    const Heltal t = SH(1, 2);
    // Both comparisons are made on values scaled by the positive nämnare, so they tell exactly
    // whether the vertex and the left end lie above the right end.
    const bool dÖver = d * nämnare > yRn, lÖver = yL * nämnare > yRn;
    const QString Y1 = TalTillSträng(yR, 1, true), Y0 = TalTillSträng(yR, 1, false);
    const QString l = Heltalstext(yL), dd = Heltalstext(d);
    QString V;
    // The vertex is inside the domain, so its value d is attained and gets æ in all eight cases.
    // The other bound is the end farther from d, and it is strict only if that very end is open.
    // In the example the left end is farther: t = 1 gives 1 < y æ 3, but t = 2 gives 1 æ y æ 3,
    // because the value 2.5 of the open right end lies inside the range.
    if (t == 1) {
        if (dÖver && lÖver) V = Olikhet(Y1, " æ y æ ", dd, "Ò#   ");
        else if (dÖver) V = Olikhet(l, " < y æ ", dd, "Ò#  ");
        else if (lÖver) V = Olikhet(dd, " æ y < ", l, "Ò#  ");
        else V = Olikhet(dd, " æ y æ ", Y0, "Ò# ");
    } else {
        if (dÖver && lÖver) V = Olikhet(Y0, " < y æ ", dd, "Ò# ");
        else if (dÖver) V = Olikhet(l, " æ y æ ", dd, "Ò#  ");
        else if (lÖver) V = Olikhet(dd, " æ y æ ", l, "Ò#  ");
        else V = Olikhet(dd, " æ y < ", Y0, "Ò#  ");
    }
    const QString svar = Txt("ÓSvar:Ò ", Domänrad(L, R, t), "Värdemängden är ", V, NyRad());
    // The same ten fields as in Nr75, but yR is written as a decimal number here.
    Plats(Nr).FigurParameter = Txt(Taltext(A), "£", Taltext(B), "£", Taltext(C + 0.0f), "£", L, "£", R, "£", L, "£", yL, "£", R,
                                   "£", Taltext(yR), "£", t);
    SkrivUppgift(Nr,
                 QStringLiteral("Här ser du hela grafen till en funktion, med begränsningar. Avläs och ange intervallen "
                                "för funktionens definitionsmängd och dess värdemängd. "),
                 svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr76f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 20);
    const double b = std::round(Bredd);
    RitaBegränsad(static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(2)), static_cast<float>(f.Tal(3)),
                  f.Heltal16(4), f.Heltal16(5), b);
    // Only the right height is read as a decimal number; the other three coordinates were drawn as
    // whole numbers.
    RitaÄndar(f.Heltal16(6), f.Heltal16(7), f.Heltal16(8), static_cast<float>(f.Tal(9)), CByte(f.Tal(10)), b);
}

void frmFunktionerPolynom::Nr77(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr77)) return;
    const QString F = Funktionsbokstav(true);
    int L = 0, R = 0;
    for (;;) {
        L = SH(-5, -2);
        R = SH(2, 5, -L);
        // The width is the denominator of the slope, so the accepted widths give slopes that end
        // after a few decimals, such as 3/8 = 0.375.
        const int w = std::abs(L - R);
        if (w == 4 || w == 5 || w == 8 || w == 10) break;
    }
    const Heltal yL = SH(-5, 5);
    Heltal yR = 0;
    // A difference of at least 2 rules out a constant function, for which MonotonVärdemängd has no
    // case.
    do yR = SH(-5, 5);
    while (std::abs(yR - yL) <= 1);
    const float k = static_cast<float>(yR - yL) / static_cast<float>(R - L);
    // The line is solved from its left end. With (-3, 1) and (5, 4) the slope is 0.375 and m = 1 +
    // 3·0.375 = 2.125.
    const float m = static_cast<float>(yL) - static_cast<float>(L) * k;
    const Heltal t = SH(1, 2);
    const QString E = Ekv({Del(k, QStringLiteral("x")), Del(m)});
    const QString fråga = Txt("Funktionen ", NyRad(), "#", F, "(x) = ", E, "# ", NyRad(), "är definierad bara i intervallet ",
                              "#", L, t == 1 ? " < x æ " : " æ x < ", R, ".# ", NyRad(),
                              "Beräkna funktionens värdemängd och rita dess graf. ", NyRad());
    const QString P = Txt("Eftersom funktionen är linjär, är den antingen växande eller avtagande i hela intervallet. ",
                          "Värdemängden bestäms alltså av ändpunkterna på definitionsmängden. ", NyRad(), "#", F, "(", L,
                          ") = ", yL, "# ", NyRad(), "#", F, "(", R, ") = ", yR, "# ", NyRad());
    // A line is monotone, so the rule for a monotone piece gives the range straight from the drawn
    // heights, with no use of the rounded k and m.
    const QString S = Txt("ÓSvarÒ:  Värdemängden är ", NyRad(), MonotonVärdemängd(yL, yR, t), NyRad());
    // Fields 1 to 7 are k, m, L, R, yL, yR and t. This order differs from the ten-field strings of
    // Nr75 and Nr76, so their drawing methods can't read it.
    Plats(Nr).FigurParameterSvar =
        Txt(Taltext(k), "£", Taltext(m), "£", L, "£", R, "£", Taltext(static_cast<float>(yL)), "£",
            Taltext(static_cast<float>(yR)), "£", t);
    SkrivUppgift(Nr, fråga, P + S, S, 10, 18);
}

void frmFunktionerPolynom::Nr77f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 20);
    const double b = std::round(Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(b);
    const int L = f.Heltal16(3), R = f.Heltal16(4);
    // The line passes its slope and constant as the first two coefficients and fills the remaining
    // four with 0.
    k.FunktionsKurva(QStringLiteral("L"), b, static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(2)), 0, 0, 0, 0, 12,
                     -6, 6, -6, 6, L, R);
    RitaÄndar(L, f.Heltal16(5), R, f.Heltal16(6), CByte(f.Tal(7)), b);
}

}  // namespace zok
