// The symmetry line and the zeros: reading both off a graph and drawing the
// line through the vertex (4), the midpoint of two zeros (5), the equation
// of the symmetry line (6) and the distance between the zeros (7).

#include "topics/andragradskurvan/andragradskurvan.h"
#include "topics/andragradskurvan/andragradskurvan_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace zok {

using namespace andragradskurvan;

constexpr Uppgiftshuvud kNr4 =
    Huvudet(150721, "Symmetrilinjens läge i parabel ", "S123sytYTE", 5, "C", true,
            "Dra en symmetrilinje och upptäck att den ligger mitt emellan nollställena. ", true, true, false);

// The zeros are drawn first and the coefficients follow from them as a·(x - x1)·(x - x2), so the
// zeros and their midpoint m are whole numbers known from the start and nothing has to be solved.
// Question and answer figures get the same data string; Nr4F leaves out the symmetry line that
// Nr4s draws.
void frmAndragradsKurvan::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    long x1, k, x2;
    // The distance between the zeros is 2·k, which makes x1 + x2 even and the midpoint whole: x1 =
    // -4 and k = 3 give x2 = 2 and m = -1. The pair is drawn again when x2 passes the window's
    // edge at 6, or when the sum is 0, since the symmetry line would then fall on the y axis.
    do {
        x1 = SH(-6, 0);
        k = SH(2, 5);
        x2 = x1 + 2 * k;
    } while (x2 > 6 || x1 + x2 == 0);
    const long m = (x1 + x2) / 2;
    const long g = SH(1, 2);
    // a steps by a tenth in single precision until the vertex lies inside
    // the window; the residue of the steps stays in a (.5999999).
    float a = g == 1 ? 1.f : -1.f, b, c, v;
    // s and p are the sum and the product of the zeros. Expanding a·(x - x1)·(x - x2) gives b =
    // -s·a and c = a·p, so b and c must be computed anew each time a changes.
    const float s = float(x1 + x2), p = float(x1 * x2), M = float(m);
    // The vertex height works out as v = -a·k·k. With k = 3 and g = 1, a goes from 0.9 down to
    // about 0.6, where v is about -5.4 and the loop ends. The step comes before the test, so the
    // start value 1 or -1 is never used itself and a is at most about 0.9 in size.
    do {
        a = g == 1 ? a - 0.1f : a + 0.1f;
        b = -s * a;
        c = a * p;
        v = a * M * M + b * M + c;
    } while (g == 1 ? !(v > -6) : !(v < 6));
    // The figure's grid fills its square to the lower edge: a blank row
    // (a unit of one blank) keeps the text under it from touching it.
    const QString mellanrum = Txt("# # ", NyRad());
    const QString fråga =
        Txt(mellanrum, "Läs av läget för punkterna där grafen skär x-axeln (nollställena). ", NyRad(),
            "Dra en lodrät linje från grafens vändpunkt till x-axeln. ", NyRad(),
            "Läs av läget för punkten där din lodräta linje skär x-axeln. ", NyRad(),
            "Hur ligger den senaste punkten jämfört med nollställena? ", NyRad(), NyRad());
    const QString A = Txt("Nollställena är Ó", Talpar(x1, 0), "Ò och Ó", Talpar(x2, 0), "Ò. ", NyRad(),
                          "Lodräta linjen skär i Ó", Talpar(m, 0), "Ò. ", NyRad(),
                          "Den senare punkten ligger Ómitt emellan nollställenaÒ. ", NyRad());
    const QString lösning = Txt(mellanrum, A, "(Alla parabler är symmetriska. Den dragna linjen kallas ÓsymmetrilinjeÒ. ",
                                NyRad(),
                                "Varje punkt på symmetrilinjen har lika långt till grafen vinkelrätt åt båda sidorna.) ",
                                NyRad());
    SkrivUppgift(Nr, fråga, lösning, A, 0, 78);
    // The figure methods fetch these fields by position, counted from 1: a, b, c, x1, x2, m. A
    // changed order here needs the same change in Nr4F and Nr4s.
    const QString data = Txt(Punkttext(a), "£", Punkttext(b), "£", Punkttext(c), "£", Punkttext(x1), "£",
                             Punkttext(x2), "£", Punkttext(m));
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
}

namespace {

// Where the label of the symmetry line x = m stands, in the window -6..6:
// centred on the line at y = 3 (y = -3 under a parabola opening downwards).
// A line so near the y axis that the centred text would cover the axis gets
// the text beside it on the side away from the axis, at the height nearest
// the wished one where the text's box is clear of the curve and the x axis;
// when there is none the text stays centred.
std::pair<double, double> Symmetrilinjetext(float Bredd, const QString& text, double a, double b, double c,
                                            double m) {
    const double önskat = a > 0 ? 3 : -3;
    // The width and height below hold only for the font name and size in force, so both are set
    // before the text is measured.
    Yta& ut = Ut();
    SparatLäge läge;
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(24.0 * Bredd / 9000);
    // The window is 12 units wide (-6..6) and Bredd covers it, so dividing a measured length by
    // enhet turns it into axis units, the scale in which m, a, b and c are given.
    const double enhet = Bredd / 12.0;
    const double w = ut.TextWidth(text) / enhet, h = ut.TextHeight(text) / enhet;
    // Half the text plus a gap of 0.2 must fit between the line and the y axis. A text 3 units
    // wide can be centred when m is at least 1.7 from the axis, so m = 2 is centred but m = 1 goes
    // on to the search.
    if (std::abs(m) >= w / 2 + 0.2) return {m, önskat};
    const double sida = m > 0 ? 1 : -1, mellan = 0.15;
    // xa is the edge of the text next to the symmetry line and xb the far edge. For a negative m,
    // xb is less than xa; the sampling in fri steps from one to the other and works in either
    // direction.
    const double xa = m + sida * mellan, xb = m + sida * (mellan + w);
    const auto kurva = [&](double x) { return (a * x + b) * x + c; };
    // Tells whether the text box centred at height y is free. Its edges must be at least 0.5 from
    // the x axis, and the curve may not enter the box widened by 0.15 upwards and downwards.
    const auto fri = [&](double y) {
        if (std::abs(y) < h / 2 + 0.5) return false;
        const double lo = y - h / 2 - mellan, hi = y + h / 2 + mellan;
        constexpr int n = 60;
        // Each of the 60 pieces is tested by the span between its end values, not by single
        // points, so a steep curve passing through the box between two samples is still caught.
        // The box lies wholly on one side of the vertex at x = m, so the curve only rises or only
        // falls along it and the end values bound each piece.
        for (int i = 0; i < n; ++i) {
            const double y1 = kurva(xa + (xb - xa) * i / n), y2 = kurva(xa + (xb - xa) * (i + 1) / n);
            if (std::max(y1, y2) >= lo && std::min(y1, y2) <= hi) return false;
        }
        return true;
    };
    // The largest distance from the x axis that keeps the whole text inside the window with 0.1 to
    // spare.
    const double gräns = 6 - h / 2 - 0.1;
    // The search moves outwards from the wished height in steps of 0.05, trying the higher place
    // before the lower, so the first hit is the nearest. From 3 or -3 a reach of 12 covers the
    // whole window.
    for (double d = 0; d <= 12; d += 0.05)
        for (const double y : {önskat + d, önskat - d})
            if (std::abs(y) <= gräns && fri(y)) return {(xa + xb) / 2, y};
    return {m, önskat};
}

}  // namespace

// Only the axes and the curve are drawn; the symmetry line is what the pupil is asked to add.
void frmAndragradsKurvan::Nr4F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd); });
    penna([&] { k.FunktionsKurva(QStringLiteral("a"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3)); });
}

void frmAndragradsKurvan::Nr4s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    // The midpoint is computed again from the two zeros in fields 4 and 5. Nr4 has ruled out a sum
    // of 0, so m is on one side of the y axis and the label has a side to go to.
    const double a = f.Tal(1), m = (f.Tal(4) + f.Tal(5)) / 2;
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd); });
    penna([&] { k.LodrätLinje(Bredd, m, 12); });
    penna([&] { k.FunktionsKurva(QStringLiteral("a"), Bredd, a, f.Tal(2), f.Tal(3)); });
    const QString text = m > 0 && a > 0 ? QStringLiteral("symmetrilinje") : QStringLiteral("symmetrilinje ");
    // The string that is measured must be the same one that PunktK draws, or the box tested
    // against the curve would not have the text's width.
    const auto plats = Symmetrilinjetext(Bredd, text, a, f.Tal(2), f.Tal(3), m);
    penna([&] { k.PunktK(Bredd, plats.first, plats.second, text, 0, 0, 12, -6, 6, -6, 6, true, false); });
}


namespace {

struct Nollställen {
    long x1, x2;
    QString M;   // the midpoint, a half written with its comma
};

// x1 lies in -39..-17 and x2 in 17..39, so x1 is the left zero and the distance between them is
// positive. Leaving out -x1 keeps the midpoint from being 0. An odd sum gives a half: -24 and 31
// have the sum 7 and M is 3,5.
Nollställen DraNollställen() {
    Nollställen n;
    n.x1 = SH(-39, -17, -30, -20);
    n.x2 = SH(17, 39, 20, 30, -n.x1);
    n.M = TalTillSträng(double(n.x1 + n.x2) / 2, 1, false);
    return n;
}

// The negative zero is written first, so the plus sign is followed by a positive number and no
// parentheses are needed: -24 + 31 over 2.
QString Medelvärde(const Nollställen& n) { return Txt("#ß", n.x1, " + ", n.x2, "÷ 2 ¶ = ", n.M, "# "); }

}  // namespace

constexpr Uppgiftshuvud kNr5 = Huvudet(
    150721, "Mitt emellan (-24,0) och (71,0) ?  ", "S123sytYTE", 4, "C", false,
    "HUR räknar man ut var symmetrilinjen skär x-axeln om man vet nollställenas koordinater? ", false, false, false);

void frmAndragradsKurvan::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const Nollställen n = DraNollställen();
    const QString fråga = Txt("En parabel har nollställena (", n.x1, ",0) och (", n.x2, ",0). ", NyRad(),
                              "ÓA/ HurÒ räknar man enkelt ut var parabelns symmetrilinje skär x-axeln? ", NyRad(),
                              "ÓB/Ò Ge sökta punktens koordinater ", NyRad(), NyRad());
    const QString E = Txt("(Eftersom båda punkterna ligger på x-axeln söks talet mitt emellan ", n.x1, " och ",
                          n.x2, ".) ", NyRad());
    // The remainder of a negative odd number is -1 in C++, so the absolute value is taken before
    // comparing with 1. An odd sum gives a midpoint with a decimal comma, and the point is then
    // written with a semicolon, (3,5;0) instead of (3,0).
    const bool udda = std::labs(n.x1 + n.x2) % 2 == 1;
    const QString A =
        Txt("ÓSvar:Ò ", NyRad(),
            "ÓA/Ò När det är två tal får man det i mitten genom att räkna ut ÓmedelvärdetÒ (addera talen och dela "
            "med antalet tal). ",
            NyRad(), Medelvärde(n), NyRad(), "ÓB/Ò Punktens koordinater är Ó(", n.M,
            udda ? ";0)Ò  " : ",0)Ò  ", NyRad());
    SkrivUppgift(Nr, fråga, E + A, A, 0, 78);
}

constexpr Uppgiftshuvud kNr6 =
    Huvudet(150721, "Givet båda nollst. Symmetrilinjens ekv ?  ", "S123sytYTE", 3, "C", false,
            "Givet koordinaterna för en parabels båda nollställen. HUR får man fram ekvationen för parabelns "
            "symmetrilinje? ",
            false, false, false);

void frmAndragradsKurvan::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const Nollställen n = DraNollställen();
    const QString fråga = Txt("En parabel har nollställena ", Talpar(n.x1, 0), " och ", Talpar(n.x2, 0), ". ",
                              NyRad(), "Ge ekvationen för parabelns symmetrilinje. ", NyRad(), NyRad());
    // E holds the working and A the answer. The solution joins the two while the short answer is A
    // alone, so a change in A shows in both.
    const QString E = Txt("x-koordinaten för punkten mitt emellan nollställena:  ", NyRad(), Medelvärde(n), NyRad(),
                          "(Symmetrilinjen går lodrätt genom denna punkt. Alla punkter på symmetrilinjen har samma "
                          "x-koordinat.) ",
                          NyRad());
    const QString A = Txt("ÓSvar:Ò Symmetrilinjens ekvation är #Óx = ", n.M, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, E + A, A, 0, 78);
}

constexpr Uppgiftshuvud kNr7 = Huvudet(
    150721, "Avstånd mellan (-24,0) och (71,0) ? Enhet?  ", "S123sytYTE", 3, "C", true,
    "HUR räknar man ut avståndet mellan två punkter på x-axeln om man vet koordinaterna? Vilken enhet skall man "
    "ange?",
    false, false, false);

void frmAndragradsKurvan::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const Nollställen n = DraNollställen();
    const QString fråga = Txt("Två punkter har koordinaterna (", n.x1, ",0) och (", n.x2, ",0). ", NyRad(),
                              "ÓA/ HurÒ räknar man ut avståndet mellan punkterna? ", NyRad(),
                              "ÓB/Ò Vilken enhet använder man för avstånd i koordinatsystem? ", NyRad(), NyRad());
    // The right zero minus the left one, between 34 and 78. As x1 is negative, the text rewrites
    // the subtraction as an addition of its absolute value: 31 - (-24) = 31 + 24 = 55.
    const long d = n.x2 - n.x1;
    const QString E = Txt("(Båda punkterna ligger på x-axeln.) ", NyRad());
    const QString A =
        Txt("ÓSvar:Ò ", NyRad(),
            "ÓA/Ò Avståndet är Ódifferensen mellan x-koordinaternaÒ [det större talet (högra) minus det mindre "
            "(vänstra) på x-axeln]. ",
            NyRad(), "#", n.x2, " - (", n.x1, ") = ", n.x2, " + ", std::labs(n.x1), " = ", d, "# ", NyRad(),
            "ÓB/Ò Avstånd i koordinatsystem anges i ÓleÒ utläses ÓlängdenheterÒ.  Här är avståndet mellan "
            "punkterna #",
            d, " le)# ", NyRad());
    SkrivUppgift(Nr, fråga, E + A, A, 0, 78);
}

}  // namespace zok
