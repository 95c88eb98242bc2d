// Polygon exercises with figures that only a direct call reaches: counting
// the small squares of a square with three corners removed, and writing a
// formula for the area or perimeter of a rectangle with one corner square
// cut away. The figure data carries every random choice, so the question
// sheet, the answer sheet and every redrawing show the same polygon. A
// figure method gives the surface back as it found it: position, line
// width, colour and font.

#include "topics/enheterblandade/enheterblandade.h"
#include "topics/enheterblandade/formelpolygon.h"
#include "topics/enheterblandade/rutpolygon.h"

#include "core/figurdata.h"
#include "core/figurskala.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <initializer_list>
#include <utility>

namespace zok {

namespace {

// A corner in whole surface units. Both members start at 0, so a value-initialised array of
// corners begins with every point at the origin.
struct P {
    long x = 0, y = 0;
};

// Mirroring 2 left-right, 3 top-bottom, 4 both about (xc, yc).
void Spegla(P& p, int spegling, long xc, long yc) {
    // Reflection keeps the distance to the axis: with xc = 500, x = 150 becomes 850. Code 4 passes
    // both tests and is mirrored in x and in y; code 1, or another number, leaves the point where
    // it is.
    if (spegling == 2 || spegling == 4) p.x = 2 * xc - p.x;
    if (spegling == 3 || spegling == 4) p.y = 2 * yc - p.y;
}

void Linje(const P& a, const P& b) { Ut().Line(a.x, a.y, b.x, b.y); }

// The same two widths that RitaRutpolygon uses for its outline, so change both together if the two
// kinds of figure are to look alike.
int Konturbredd() { return LinjerPåPapper() ? 10 : 2; }

// --- Grid count ---------------------------------------------------------

using Nivå = Rutnivå;

// The figure from "n£unit£mirroring"; the surface is given back as found.
void RitaRutpolygonFrån(Nivå nivå, const QString& Parameter, float BreddIn, bool svar) {
    // Field 1 is n and field 3 the orientation. Field 2, the unit, belongs to the exercise text
    // and is not needed for drawing.
    const Figurdata d(Parameter);
    // Declared ahead of the drawing, because RitaRutpolygon itself ends with line width 1 and a
    // changed current position.
    SparatLäge sparat;
    RitaRutpolygon(nivå, d.TalSomByte(1), d.TalSomByte(3), BreddIn, svar);
}


}  // namespace

// --- Formula for a rectangle with a corner cut away -----------------------

void RitaFormelpolygon(const QString& Parameter, float BreddIn, bool svar) {
    const Figurdata d(Parameter);
    // Cut to one character, so longer data still gives a one-letter label. An empty field becomes
    // a space, which keeps the labels and the sums built from them non-empty.
    const QString A = d.Text(1).left(1).isEmpty() ? QStringLiteral(" ") : d.Text(1).left(1);
    const QString B = d.Text(2).left(1).isEmpty() ? QStringLiteral(" ") : d.Text(2).left(1);
    const int läge = d.TalSomByte(3);
    const int spegling = d.TalSomByte(4);
    // Another orientation has no corners: nothing is drawn.
    if (läge != 1 && läge != 2) return;
    SparatLäge sparat;
    Yta& ut = Ut();
    // Read before the first line is drawn, since drawing and printing may move the current
    // position. Etikett needs the corner of the full square later to test whether a label fits.
    const double rutaX = ut.CurrentX(), rutaY = ut.CurrentY();
    const long w = CLng(BreddIn);
    // The figure square takes 90 percent of the width, with 5 percent margin on each side: w =
    // 1000 gives W = 900, starting 50 in from the current position.
    const long W = CLng(0.9 * static_cast<double>(w));
    const long X0 = CLng(ut.CurrentX() + 0.05 * static_cast<double>(w));
    const long Y0 = CLng(ut.CurrentY() + 0.05 * static_cast<double>(w));
    // A seventh of the square is the grid step of the figure. A short side is 2u and the side
    // lettered A is 5u, the same 2.5 ratio that Formelpolygon uses for its numbers.
    const long u = CLng(static_cast<double>(W) / 7);
    const long Xc = CLng(static_cast<double>(X0) + static_cast<double>(W) / 2);
    const long Yc = CLng(static_cast<double>(Y0) + static_cast<double>(W) / 2);
    // Element 0 is a filler, so that the corners are numbered 1 to 6 as in the Etikett calls.
    std::array<P, 7> c{};
    // Both forms number their corners so that the sides match: 1-2, 2-3 and 3-4 are 2u, 4-5 is 5u,
    // 5-6 is 4u and 6-1 is 7u, apart from rounding. One set of Etikett calls therefore serves
    // both. Before mirroring, form 1 stands upright with the cut at the top right, and form 2 lies
    // down with the cut at the bottom right.
    if (läge == 1)
        c = {P{}, {X0 + u, Y0}, {X0 + 3 * u, Y0}, {X0 + 3 * u, Y0 + 2 * u}, {X0 + 5 * u, Y0 + 2 * u},
             {X0 + 5 * u, Y0 + W}, {X0 + u, Y0 + W}};
    else
        c = {P{}, {X0 + W, Y0 + u}, {X0 + W, Y0 + 3 * u}, {X0 + 5 * u, Y0 + 3 * u}, {X0 + 5 * u, Y0 + 5 * u},
             {X0, Y0 + 5 * u}, {X0, Y0 + u}};
    // Mirroring about the centre of the square keeps the figure inside it: in form 1 the sides at
    // 1u and 5u move to 6u and 2u.
    for (P& q : c) Spegla(q, spegling, Xc, Yc);

    ut.SetDrawWidth(Konturbredd());
    // The index i % 6 + 1 is the next corner and wraps 6 to 1, which closes the outline.
    for (int i = 1; i <= 6; ++i) Linje(c.at(static_cast<std::size_t>(i)), c.at(static_cast<std::size_t>(i % 6 + 1)));
    ut.SetDrawWidth(1);
    ut.SetFontName(QStringLiteral("Times New Roman"));
    // The font follows the figure's width, so labels keep their proportion to the sides: w = 2700
    // gives size 10.
    ut.SetFontSize(static_cast<double>(w) / 270);
    // Transparent labels: a label hides no line, its own side's included.
    ut.SetFontTransparent(true);
    // Even-odd test: the sides crossed by a horizontal ray to the right of the point are counted
    // by flipping inne, and an odd number means inside. It works for either direction round the
    // corners, which matters because mirroring on one axis reverses it.
    const auto inomKonturen = [&](double x, double y) {
        bool inne = false;
        for (int i = 1; i <= 6; ++i) {
            const P& p = c.at(static_cast<std::size_t>(i));
            const P& q = c.at(static_cast<std::size_t>(i % 6 + 1));
            const double py = static_cast<double>(p.y), qy = static_cast<double>(q.y);
            // A side counts when its ends lie on different sides of y. A horizontal side fails
            // this, so the division below cannot be by zero, and a corner exactly at height y is
            // not counted twice on a line passing through it.
            if ((py > y) != (qy > y) &&
                x < static_cast<double>(p.x) + (y - py) / (qy - py) * static_cast<double>(q.x - p.x))
                inne = !inne;
        }
        return inne;
    };
    // A side's label stands beside the middle of its side, a fifth of its
    // height clear of the line: outside the outline where the square has
    // room for it, else inside.
    const double rutaB = static_cast<double>(w);
    const auto Etikett = [&](int a, int b, const QString& text) {
        const P& p = c.at(static_cast<std::size_t>(a));
        const P& q = c.at(static_cast<std::size_t>(b));
        const double mx = static_cast<double>(p.x + q.x) / 2, my = static_cast<double>(p.y + q.y) / 2;
        // A side of no length (a square too small for its grid) has its
        // label above its point.
        const double längd = std::hypot(static_cast<double>(q.x - p.x), static_cast<double>(q.y - p.y));
        // Unit normal, the side's direction turned a quarter. In unmirrored form 1, side 4-5 runs
        // downwards and gets (-1, 0), which points into the polygon and is reversed by the test
        // below.
        double nx = längd > 0 ? -static_cast<double>(q.y - p.y) / längd : 0;
        double ny = längd > 0 ? static_cast<double>(q.x - p.x) / längd : -1;
        // Probes 10 units from the middle of the side, as the sign of the normal depends on the
        // mirroring. After this (nx, ny) points out of the outline.
        if (inomKonturen(mx + 10 * nx, my + 10 * ny)) {
            nx = -nx;
            ny = -ny;
        }
        const double tw = ut.TextWidth(text), th = ut.TextHeight(text);
        // Half the text box measured along the normal, plus the gap. With tw = 40 and th = 100, a
        // vertical side gives 20 + 20 = 40 and a horizontal one 50 + 20 = 70.
        const double avstånd = std::abs(nx) * tw / 2 + std::abs(ny) * th / 2 + 0.2 * th;
        // Top-left corner of the text box for a label outside (1) or inside (-1) the outline.
        const auto hörn = [&](double sida) {
            return std::pair{mx + sida * avstånd * nx - tw / 2, my + sida * avstånd * ny - th / 2};
        };
        auto [x, y] = hörn(1);
        // The test uses the full square of side w, margin included. The inside position is taken
        // without a further test.
        if (x < rutaX || y < rutaY || x + tw > rutaX + rutaB || y + th > rutaY + rutaB) std::tie(x, y) = hörn(-1);
        ut.SetCurrentX(x);
        ut.SetCurrentY(y);
        ut.Print(text, true);
    };
    Etikett(4, 5, A);
    Etikett(2, 3, B);
    // The question shows just the two given letters. The answer adds the sides that follow from
    // them: 4u is 2B and 7u is A + B.
    if (svar) {
        Etikett(3, 4, B);
        Etikett(1, 2, B);
        Etikett(5, 6, Txt("2", B));
        Etikett(6, 1, Txt(A, "+", B));
    }
}

// Picks the exercise header from area and leaves the rest to the overload below, which takes a
// header from its caller.
void Formelpolygon(Byte Nr, bool Kort, bool area, const Bokstavspar& kBokstäver) {
    static constexpr Uppgiftshuvud kOmkrets{
        .version = 160701,
        .rubrik = "Ge formel för ritad polygons omkrets  ",
        .sökmärken = Sök("312sytYST", 4, "C"),
        .beskrivning = "En rektangel med ett borttaget hörn visas. Skriv en förenklad formel för polygonens "
                       "omkrets utifrån två givna beteckningar på sidor.",
        .harFigur = true,
        .harSvarsfigur = true};
    Formelpolygon(Nr, Kort, area, kBokstäver, area ? kFormelpolygonensArea : kOmkrets);
}

void Formelpolygon(Byte Nr, bool Kort, bool area, const Bokstavspar& kBokstäver, const Uppgiftshuvud& huvud) {
    static constexpr std::array<const char*, 3> kEnhet{" cm", " dm", " m"};
    // On false the method ends before any random number is drawn here and before the slot's texts
    // are touched.
    if (!Huvud(Nr, Kort, huvud)) return;
    const int b = SH(2, 7);
    // Keeps the drawn proportion: b = 4 gives a = 10. An odd b gives a half, such as 7.5, which
    // must become a whole number for the calculations below.
    const int a = CInt(b * 2.5);
    const char* enhet = kEnhet.at(static_cast<std::size_t>(SH(1, 3) - 1));
    const auto& bokstäver = kBokstäver.at(static_cast<std::size_t>(SH(1, 5) - 1));
    const QString A = QString::fromUtf8(bokstäver[0]), B = QString::fromUtf8(bokstäver[1]);
    const int läge = SH(1, 2);
    const int spegling = SH(1, 4);
    const char* ord = area ? "area" : "omkrets";

    const QString fråga =
        Txt("Polygonen är en rektangel med en bortklippt kvadrat. Alla tre korta sidorna i polygonen har samma "
            "längd. Skriv en formel för polygonens ",
            ord, " med de givna beteckningarna. ", NyRad(), "Óa/Ò Förenkla formeln så långt som möjligt. ", NyRad(),
            "Ób/Ò Beräkna figurens ", ord, " med din formel om #", A, " är ", a, enhet, "# och #", B, " är ", b,
            enhet, ".# ", NyRad());
    QString svarA, svarB, lösning;
    if (area) {
        // The polygon split into a rectangle a by 2b and a square b by b: a = 10 and b = 4 give 80
        // + 16 = 96.
        const int yta = 2 * a * b + b * b;
        svarA = Txt("#ÓSvar a/ A = 2", A, B, " + ", B, "²Ò# ", NyRad());
        svarB = Txt("#ÓSvar b/Ò Arean är Ó", yta, enhet, "²Ò# ", NyRad());
        lösning = Txt("Arean består av en rektangel och en liten kvadrat. ", NyRad(), "2", B, " · ", A, " + ", B,
                      " · ", B, NyRad(), svarA, "#2·", a, "·", b, " + ", b, "² = ", "# ", 2 * a * b, " + ", b * b,
                      " = ", yta, "# ", NyRad(), svarB);
    } else {
        // The six sides are a, b, b, b, 2b and a + b, together 2a + 6b: a = 10 and b = 4 give 20 +
        // 24 = 44.
        const int omkrets = 2 * a + 6 * b;
        svarA = Txt("#ÓSvar a/ O = 2", A, " + 6", B, "Ò# ", NyRad());
        svarB = Txt("ÓSvar b/Ò #Omkretsen är Ó", omkrets, enhet, "#Ò ", NyRad());
        lösning = Txt("O = #", A, "+", B, " + ", B, " + ", B, " + ", B, " + ", A, " +2", B, "# ", NyRad(), svarA,
                      "#2 · ", a, " +  6 · ", b, " = ##", 2 * a, " + ", 6 * b, " = ", omkrets, "# ", NyRad(), svarB);
    }
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = fråga;
    p.Lösningstext = lösning;
    p.Svarstext = svarA + svarB;
    // RitaFormelpolygon reads these fields by position, 1 to 4, so the order must not change. The
    // numbers and the unit stay out, since the figure shows letters.
    p.FigurParameter = Txt(A, "£", B, "£", läge, "£", spegling);
    p.FigurParameterSvar = p.FigurParameter;
    p.Skrivrader = 0;
    p.SkärmFaktor = 11;
}

// The last argument makes the easy level store an orientation too, which RitaRutpolygonFrån reads
// as field 3.
void frmEnheterBlandade::Nr94(Byte& Nr, bool Kort) { SkrivRutpolygon(Nr, Kort, Nivå::Lätt, 1600507, true); }
void frmEnheterBlandade::Nr95(Byte& Nr, bool Kort) { SkrivRutpolygon(Nr, Kort, Nivå::Medel, 1600507, true); }
void frmEnheterBlandade::Nr96(Byte& Nr, bool Kort) { SkrivRutpolygon(Nr, Kort, Nivå::MedelPlus, 1600507, true); }

namespace {
// The first letter of a pair names the long side and the second the short one. Formelpolygon draws
// an index from 1 to 5, so the number of pairs must stay five.
constexpr Bokstavspar kEnheternasBokstäver{{{"a", "b"}, {"b", "c"}, {"e", "f"}, {"m", "n"}, {"r", "s"}}};
}  // namespace

void frmEnheterBlandade::Nr97(Byte& Nr, bool Kort) { Formelpolygon(Nr, Kort, false, kEnheternasBokstäver); }
void frmEnheterBlandade::Nr98(Byte& Nr, bool Kort) { Formelpolygon(Nr, Kort, true, kEnheternasBokstäver); }

// The easy level has no answer counterpart to this method, in line with its header and with
// SkrivRutpolygon, which sets no answer figure for it.
void frmEnheterBlandade::Nr94F(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygonFrån(Nivå::Lätt, Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr95F(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygonFrån(Nivå::Medel, Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr95s(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygonFrån(Nivå::Medel, Parameter, BreddIn, true);
}
void frmEnheterBlandade::Nr96F(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygonFrån(Nivå::MedelPlus, Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr96s(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygonFrån(Nivå::MedelPlus, Parameter, BreddIn, true);
}
// Perimeter and area exercises share one figure, so these methods and those of Nr98 differ in
// nothing but the answer flag.
void frmEnheterBlandade::Nr97F(Byte, const QString& Parameter, float BreddIn) {
    RitaFormelpolygon(Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr97s(Byte, const QString& Parameter, float BreddIn) {
    RitaFormelpolygon(Parameter, BreddIn, true);
}
void frmEnheterBlandade::Nr98F(Byte, const QString& Parameter, float BreddIn) {
    RitaFormelpolygon(Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr98s(Byte, const QString& Parameter, float BreddIn) {
    RitaFormelpolygon(Parameter, BreddIn, true);
}

}  // namespace zok
