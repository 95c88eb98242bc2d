// Graphical solutions: a line against the x-axis (24, 25), a constant (26),
// a second line (27) and a parabola (28-30). The answer figures hatch the
// solution set with vertical strokes from one graph to the other, on the
// answer's side of the intersection or between the two intersections.

#include "topics/olikheter/olikheter.h"
#include "topics/olikheter/olikheter_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "core/yta.h"

#include <cmath>

namespace zok {

using olikheter::kNivåer;

namespace {

// Draws and figure data stay whole tenths, which makes tests of sign and equality exact; the
// division comes only when a value is computed, written or plotted.
Enkel Tiondel(long v) { return static_cast<Enkel>(v) / 10.f; }

// Slope and intercept in tenths: |k10| 7..19 except 10, |m10| 11..33 and
// not |k10|, each with a random sign.
struct Linjedrag {
    long k10 = 0, m10 = 0;
};

Linjedrag DraLinje() {
    Linjedrag l;
    // The size is drawn first and the sign afterwards. Leaving out 10 means that the slope is
    // never 1 or -1.
    l.k10 = SH(7, 19, 0, 10);
    if (SH(1, 2) == 1) l.k10 = -l.k10;
    // k10 may already be negative, so both k10 and -k10 are left out to exclude its size. The line
    // then never crosses the x-axis at 1 or -1. The farthest crossing is 33/7, about 4,7 from the
    // origin, so types 24 and 25 need no redraw as 26 and 27 do.
    l.m10 = SH(11, 33, l.k10, -l.k10);
    if (SH(1, 2) == 1) l.m10 = -l.m10;
    return l;
}

// "1,5x - 2,4": the slope always with one decimal, the intercept without
// trailing zeros.
QString Uttryck(long k10, long m10) {
    // The sign of the intercept is written as a separate operator, so the number after it has to
    // be the absolute value; otherwise -24 would show two minus signs. The slope keeps its own
    // sign.
    return Txt(TalTillSträng(Tiondel(k10), 1, false), "x", m10 < 0 ? " - " : " + ",
               TalTillSträng(std::fabs(Tiondel(m10)), 1, false));
}

// Whether the solution lies right of the intersection: for > with a
// rising line and for < with a falling one.
bool Höger(int h, long k10) { return (h == 1) == (k10 > 0); }

// The phrase begins with a space and ends the sentence that P starts in types 24 and 25.
const char* T(bool höger) {
    return höger ? " höger om skärningen med x-axeln. " : " vänster om skärningen med x-axeln. ";
}

// Where the tenths of the figure data sit: k, m, h and a fourth number.
struct Linjedata {
    // fjärde is the constant in type 26 and the intercept of the second line in type 27, where
    // femte is that line's slope. The figures of types 24 and 25 use neither.
    Enkel k, m, fjärde, femte;
    int h;
    // The places must match the order in which the exercise methods join the values with £: k10,
    // m10, h and then the extra numbers.
    explicit Linjedata(const QString& Parameter) {
        const Figurdata d(Parameter);
        k = static_cast<Enkel>(d.Tal(1)) / 10.f;
        m = static_cast<Enkel>(d.Tal(2)) / 10.f;
        // h is a code, 1 for > and 0 for <, and not a number of tenths, so it is not divided.
        h = d.TalSomByte(3);
        fjärde = static_cast<Enkel>(d.Tal(4)) / 10.f;
        femte = static_cast<Enkel>(d.Tal(5)) / 10.f;
    }
};

// The corner and DrawWidth 1 given back after a figure.
struct Hörn {
    // ut must stay declared before x and y, since members are initialised in declaration order and
    // both read the position through it.
    Yta& ut = Ut();
    const float x = ut.CurrentX(), y = ut.CurrentY();
    // The figure methods create this object before they draw, so the destructor runs after the
    // last stroke and on every way out. The width becomes 1 whatever it was before.
    ~Hörn() {
        ut.SetDrawWidth(1);
        ut.SetCurrentX(x);
        ut.SetCurrentY(y);
    }
};

// The hatching on one side of x0, from the line to the height c(x).
template <class Höjd>
void SkrafferaSida(float Bredd, Enkel k, Enkel m, Enkel x0, bool höger, Höjd c) {
    // The function handed over gives the two ends of the stroke at x, or nothing where no stroke
    // belongs. It refers to the parameters of this call, so it must not be kept after the call has
    // returned.
    olikheter::Skraffera(Bredd, [&](Enkel x) -> std::optional<std::pair<Enkel, Enkel>> {
        // x0 itself gets no stroke on either side, in keeping with the strict inequalities.
        if (höger ? !(x > x0) : !(x < x0)) return std::nullopt;
        return std::pair(k * x + m, c(x));
    });
}

// An empty data string leaves that field of the slot untouched. Types 25-27 pass {} for the
// question, since only their answers have a figure.
void SkrivGrafisk(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, const QString& frågedata,
                  const QString& svarsdata) {
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
    Uppgiftsplats& p = Plats(Nr);
    if (!frågedata.isEmpty()) p.FigurParameter = frågedata;
    if (!svarsdata.isEmpty()) p.FigurParameterSvar = svarsdata;
}

}  // namespace

constexpr Uppgiftshuvud kNr24{
    .version = 171207,
    .rubrik = "Ritad y=kx+m - Lös ekv. och olikh.  ",
    .sökmärken = Sök(kNivåer, 6, "c"),
    .beskrivning = "Givet ett uttryck kx + m och linjen y = kx+ m ritad. Lös grafiskt ekvationen #kx + m = 0# och lös "
                   "grafiskt olikheten #kx + m < 0# eller #kx + m > 0#.",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const Linjedrag l = DraLinje();
    const QString E = Uttryck(l.k10, l.m10);
    // The tenths cancel in the quotient, so no conversion is needed: k10 = 15 and m10 = -24 give
    // 24/15, the crossing 1,6.
    const QString X = TalTillSträng(-static_cast<Enkel>(l.m10) / static_cast<Enkel>(l.k10), 1, true);
    const int h = SH(0, 1);
    // With -1,5x + 2,4 < 0 both h == 1 and k10 > 0 are false, hence equal, and the solution lies
    // to the right: x > 1,6.
    const bool höger = Höger(h, l.k10);
    const QString fråga = Txt("Här ser du linjen #y = ", E, "# ", NyRad(),
                              "ÓA/Ò Uppskatta från bilden lösningen till ekvationen # ", E, " = 0 # ", NyRad(),
                              "ÓB/Ò Uppskatta från bilden lösningen till olikheten # ", E, h == 1 ? " > 0" : " < 0",
                              "# ", NyRad());
    const QString P = h == 1 ? Txt(E, " > 0", " (d.v.s  ligger över x-axeln) till ")
                             : Txt(E, " < 0 (d.v.s  ligger under x-axeln) till ");
    // B leaves its # and Ó open, so each use has to add X and the closing Ò# after it.
    const QString B = höger ? QStringLiteral("#ÓB/ Avläst svar x > ") : QStringLiteral("#ÓB/ Avläst svar x < ");
    const QString A = Txt("ÓSvar: A/Ò Avläsning ger #Óx Ã ", X, "Ò# ", NyRad());
    const QString lösning =
        Txt("Där linjen skär x-axeln är #", E, " = 0 #", NyRad(), A, P, T(höger), NyRad(), B, X, "Ò# ", NyRad());
    const QString svar = Txt(A, B, X, "Ò# ", NyRad());
    // Question and answer get the same string, such as 15£-24£1. Nr24F draws only the line from
    // it, and Nr24s also uses h to hatch the solution.
    const QString data = Txt(l.k10, "£", l.m10, "£", h);
    SkrivGrafisk(Nr, fråga, lösning, svar, data, data);
}

constexpr Uppgiftshuvud kNr25{
    .version = 171207,
    .rubrik = "Lös olikheten kx + m < 0 grafiskt  ",
    .sökmärken = Sök(kNivåer, 6, "c"),
    .beskrivning = "Lös grafiskt olikhet av typen #kx + m < 0# eller #kx + m > 0#.",
    .harFigur = false,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const Linjedrag l = DraLinje();
    const QString E = Uttryck(l.k10, l.m10);
    const QString X = TalTillSträng(-static_cast<Enkel>(l.m10) / static_cast<Enkel>(l.k10), 1, true);
    const int h = SH(0, 1);
    const bool höger = Höger(h, l.k10);
    const QString fråga = Txt("Lös gafiskt olikheten # ", E, " ", h == 1 ? " > 0 " : " < 0 ", "# ", NyRad());
    const QString P = h == 1 ? Txt(E, " > 0 ", " (d.v.s  ligger över x-axeln) till ")
                             : Txt(E, " < 0 (d.v.s  ligger under x-axeln) till ");
    const QString B = höger ? QStringLiteral("#Avläst ÓSvar x > ") : QStringLiteral("#Avläst ÓSvar x < ");
    // A opens the short answer and B the last line of the solution. Both name the same side, and
    // both need X and the closing Ò# after them.
    const QString A = h == 0 ? B : (höger ? QStringLiteral("#Avläst Ósvar x > ") : QStringLiteral("#Avläst Ósvar x < "));
    const QString lösning =
        Txt("Att lösa grafiskt innebär att rita i ett koordinatsystem och uppskatta svaret därifrån", NyRad(), P,
            T(höger), NyRad(), B, X, "Ò# ", NyRad());
    SkrivGrafisk(Nr, fråga, lösning, Txt(A, X, "Ò# ", NyRad()), {}, Txt(l.k10, "£", l.m10, "£", h));
}

constexpr Uppgiftshuvud kNr26{
    .version = 171208,
    .rubrik = "Lös olikheten kx + m < 3 grafiskt  ",
    .sökmärken = Sök(kNivåer, 6, "c"),
    .beskrivning = "Lös grafiskt olikhet av typen #kx + m < m2# eller #kx + m > m2#. m2 är ett positivt eller "
                   "negativt decimalkommatal. ",
    .harFigur = false,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    Linjedrag l;
    int h;
    long c10;
    Enkel x0;
    do {
        l = DraLinje();
        h = SH(0, 1);
        // Leaving out 20 and 30 means that the constant always has a decimal other than zero.
        c10 = SH(11, 35, 20, 30);
        if (SH(1, 2) == 1) c10 = -c10;
        // The crossing solves kx + m = c. With k = 1,5, m = -2,4 and c = 2,1 it is 4,5/1,5 = 3. A
        // draw such as k = 0,7, m = -3,3 and c = 3,5 gives about 9,7, and everything is drawn
        // again.
        x0 = (Tiondel(c10) - Tiondel(l.m10)) / Tiondel(l.k10);
    } while (!(std::fabs(x0) < 5.f));
    const QString E = Uttryck(l.k10, l.m10);
    const QString C = TalTillSträng(Tiondel(c10), 1, false);
    const QString S = h == 1 ? QStringLiteral(" > ") : QStringLiteral(" < ");
    const QString X = TalTillSträng(x0, 1, true);
    // The constant has slope 0, so the sign of k10 alone decides the side, just as against the
    // x-axis.
    const bool höger = Höger(h, l.k10);
    const QString R = h == 1 ? Txt(" är sann ", "till ", höger ? "höger" : "vänster", " om skärningspunkten. ")
                             : Txt(" är sann till", " ", höger ? "höger" : "vänster", " om skärningspunkten. ");
    const QString B = höger ? QStringLiteral("#Avläst ÓSvar x > ") : QStringLiteral("#Avläst ÓSvar x < ");
    const QString fråga = Txt("Lös grafiskt olikheten # ", E, " ", S, " ", C, "# ", NyRad());
    const QString lösning = Txt("Linjerna #y = ", C, "# och # ", E, " = ", C, "#ritas. ", NyRad(), "Olikheten ", E, S,
                                " ", C, R, NyRad(), B, X, "Ò# ", NyRad());
    SkrivGrafisk(Nr, fråga, lösning, Txt(B, X, "Ò# ", NyRad()), {}, Txt(l.k10, "£", l.m10, "£", h, "£", c10));
}

constexpr Uppgiftshuvud kNr27{
    .version = 171209,
    .rubrik = "Lös olikheten kx + m < k2x + m2 grafiskt  ",
    .sökmärken = Sök(kNivåer, 6, "c"),
    .beskrivning = "Lös grafiskt olikhet av typen #kx + m < k2x + m2# eller #kx + m > k2x + m2#. Alla konstanter är "
                   "positiva eller negativa decimalkommatal. ",
    .harFigur = false,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    long k10, k2, m10, m2;
    int h;
    Enkel x0;
    do {
        k10 = SH(2, 19, 0, 10);
        if (SH(1, 2) == 1) k10 = -k10;
        // The two slopes must differ in size, which also keeps the divisor in x0 from being 0.
        k2 = SH(2, 19, k10, -k10, 10);
        if (SH(1, 2) == 1) k2 = -k2;
        m10 = SH(11, 33, k10, -k10);
        if (SH(1, 2) == 1) m10 = -m10;
        m2 = SH(11, 33, k2, -k2);
        if (SH(1, 2) == 1) m2 = -m2;
        h = SH(0, 1);
        // The crossing solves k10 x + m10 = k2 x + m2. Slopes 1,2 and -0,8 with intercepts -1,5
        // and 2,5 give 4,0/2,0 = 2. The loop accepts only crossings between 1 and 5 from the
        // y-axis and slopes of opposite sign.
        x0 = (Tiondel(m2) - Tiondel(m10)) / (Tiondel(k10) - Tiondel(k2));
    } while (!(std::fabs(x0) < 5.f && std::fabs(x0) > 1.f && k10 * k2 < 0));
    const QString E1 = Uttryck(k10, m10), E2 = Uttryck(k2, m2);
    const QString S = h == 1 ? QStringLiteral(" > ") : QStringLiteral(" < ");
    const QString X = TalTillSträng(x0, 1, true);
    // Testing k10 alone is enough only because the loop demands slopes of opposite sign: a rising
    // first line is then also the steeper one in k10 - k2. With slopes 0,5 and 1,5 the side would
    // come out wrong.
    const bool höger = Höger(h, k10);
    const QString R = h == 1 ? Txt("# är sann ", "till ", höger ? "höger" : "vänster", " om skärningspunkten. ")
                             : Txt("# är sann till", " ", höger ? "höger" : "vänster", " om skärningspunkten. ");
    const QString B = höger ? QStringLiteral("#Avläst ÓSvar x > ") : QStringLiteral("#Avläst ÓSvar x < ");
    const QString fråga = Txt("Lös grafiskt olikheten # ", E1, " ", S, " ", E2, "# ", NyRad());
    const QString lösning = Txt("Linjerna #y = ", E1, "# och #y = ", E2, "# ritas. ", NyRad(), "Olikheten #", E1, " ",
                                S, " ", E2, R, NyRad(), B, X, "Ò# ", NyRad());
    // The intercept m2 goes before the slope k2, the reverse of the first line, because Nr27s
    // reads them as the fourth and fifth numbers.
    SkrivGrafisk(Nr, fråga, lösning, Txt(B, X, "Ò# ", NyRad()), {},
                 Txt(k10, "£", m10, "£", h, "£", m2, "£", k2));
}

// --- Figures of 24-27 ----------------------------------------------------------

void frmOlikheter::Nr24F(Byte, const QString& Parameter, float Bredd) {
    // h is read but not used, so the question figure does not give away which side is the
    // solution.
    const Linjedata d(Parameter);
    olikheter::Koordinatsystemet(Bredd);
    olikheter::Linjen(Bredd, d.k, d.m);
}

void frmOlikheter::Nr24s(Byte, const QString& Parameter, float Bredd) {
    Hörn hörn;
    const Linjedata d(Parameter);
    olikheter::Koordinatsystemet(Bredd);
    olikheter::Linjen(Bredd, d.k, d.m);
    // The side is worked out again from h and k by the same rule as in Höger, so a change there
    // has to be made here too. The height 0 makes the strokes end on the x-axis.
    SkrafferaSida(Bredd, d.k, d.m, -d.m / d.k, (d.h == 1) == (d.k > 0), [](Enkel) { return 0.f; });
}

// Type 25 writes the same three numbers as type 24, so the figure can be shared.
void frmOlikheter::Nr25s(Byte Nr, const QString& Parameter, float Bredd) { Nr24s(Nr, Parameter, Bredd); }

void frmOlikheter::Nr26S(Byte, const QString& Parameter, float Bredd) {
    Hörn hörn;
    const Linjedata d(Parameter);
    const Enkel c = d.fjärde;
    olikheter::Koordinatsystemet(Bredd);
    olikheter::Linjen(Bredd, d.k, d.m);
    SkrafferaSida(Bredd, d.k, d.m, (c - d.m) / d.k, (d.h == 1) == (d.k > 0), [c](Enkel) { return c; });
    // The width is raised only after the hatching, so that just the constant is drawn with it,
    // from x = -6 to 6 at height c. hörn sets it back to 1.
    hörn.ut.SetDrawWidth(2);
    UtKoordinatsystem().LinjeP1P2(Bredd, 12, -6, 6, -6, 6, -6, c, 6, c);
}

void frmOlikheter::Nr27s(Byte, const QString& Parameter, float Bredd) {
    Hörn hörn;
    const Linjedata d(Parameter);
    const Enkel m2 = d.fjärde, k2 = d.femte;
    olikheter::Koordinatsystemet(Bredd);
    olikheter::Linjen(Bredd, d.k, d.m);
    olikheter::Linjen(Bredd, k2, m2);
    // The strokes run between the two lines, starting at the crossing that Nr27 computed. The
    // divisor d.k - k2 is not 0, since the slopes have opposite signs.
    SkrafferaSida(Bredd, d.k, d.m, (m2 - d.m) / (d.k - k2), (d.h == 1) == (d.k > 0),
                  [=](Enkel x) { return k2 * x + m2; });
}

}  // namespace zok
