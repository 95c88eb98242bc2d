// A triangle drawn on a 10 x 10 grid, its area found by subtracting three
// right-angled corner triangles: from the whole square, one vertex in a
// corner (64), or from a rectangle cut off by an auxiliary segment (65).
// Areas are counted in halves of a square, so a half stays exact.

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <optional>

namespace zok {

namespace {

// Sets and draws triangles whose vertices lie on the sides of the square ABCD: U on AB and V on
// AD, at u and v from A, H on BC at h from B, and N on DC at n from D. The exercise methods draw a
// case and its distances, let Hörnavdrag do the subtraction and store distances and case through
// SkrivRuttriangel. The drawing methods read these back, pick the figure of the case and pass it
// to RitaRutfigur. The case number ties the tables for solution and figure together, so their rows
// must keep the same order.
constexpr const char* kNivåer = "s23ytYST";

// A number of halves written as a whole number or with ",5".
QString Halvor(int halvor) { return halvor % 2 == 0 ? Txt(halvor / 2) : Txt(halvor / 2, ",5"); }

// A right-angled triangle to subtract: ben1 and ben2 are the sides meeting in the right angle, in
// whole cm, and namn holds its corner letters.
struct Hörntriangel {
    const char* namn;
    int ben1, ben2;
};

// Rows 2 to 6 of the solution: the corner triangles, the subtraction from
// the whole (in halves) and the answer; the short answer alone.
struct Rutlösning {
    QString rader, svar;
};
// The three triangles must not overlap and must leave just the sought one, which nothing here
// checks. With 200 halves and the legs 10·4, 10·3 and 6·7, the rows give 20, 15 and 21, and the
// subtraction reads 100 - 20 - 15 - 21 = 44.
Rutlösning Hörnavdrag(int helaHalvor, const std::array<Hörntriangel, 3>& hörn) {
    QString rader;
    QString avdrag = Txt("#", Halvor(helaHalvor));
    int kvar = helaHalvor;
    for (const Hörntriangel& t : hörn) {
        // Leg times leg is twice the area, hence the area in halves. Halving here would lose the
        // ,5 of legs such as 7 and 5, whose 35 halves are written 17,5.
        const int halvor = t.ben1 * t.ben2;
        rader += Txt("Area #Ð ", t.namn, " = ß", t.ben1, "·", t.ben2, "÷2¶ = ", Halvor(halvor), "# ", NyRad());
        avdrag += Txt(" - ", Halvor(halvor));
        kvar -= halvor;
    }
    const QString svar = Txt("#ÓSvar:Ò #Arean är ", Halvor(kvar), " cm²# ", NyRad());
    return {Txt(rader, avdrag, " = ", Halvor(kvar), "#", NyRad(), svar), svar};
}

// The text is built at the first call and lives as long as the program, so returning a reference
// to it is valid.
const QString& Rutfråga() {
    static const QString s = QStringLiteral(
        "Kvadraten ovan har längden #10 cm# och bredden #10 cm.# Hur stor är arean på triangeln inuti kvadraten? "
        " Du måste visa hur du tänker. Inga mätningar godkänns. ");
    return s;
}

// Fields 1 to 4 are u, v, h, n and field 5 is the case, an order that RitaRutfigur, Figur64 and
// Figur65 rely on. Exercise and answer sheet get the same parameter; what differs between them is
// decided when drawing.
void SkrivRuttriangel(Byte Nr, int u, int v, int h, int n, int fall, const QString& lösning, const QString& svar) {
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(u, "£", v, "£", h, "£", n, "£", fall);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, Rutfråga(), lösning, svar, 0, 17);
}

// The lines and side labels of one drawing: three line codes, the labels of
// U, H, V and N, and the dashed fifth line to the extra point (x, y).
struct Rutfigur {
    const char *linje1, *linje2, *linje3, *U, *H, *V, *N;
    const char* linje5 = "";
    int xtraX = 0, xtraY = 0;
};

void RitaRutfigur(frmArea& a, const QString& Parameter, float BreddIn, const Rutfigur& f, bool medF) {
    const Figurdata d(Parameter);
    const auto t = [](const char* s) { return QString::fromUtf8(s); };
    // The labels go in the order U, H, V, N but the distances in the order u, v, h, n, as stored.
    // The two middle ones change places between the groups, so they cannot be matched by position.
    a.Rutnät(CInt(BreddIn), 10, 10, t("A"), t("B"), t("D"), t("C"), t(f.U), t(f.H), t(f.V), t(f.N), d.Tal(1),
             d.Tal(2), d.Tal(3), d.Tal(4), t(f.linje1), t(f.linje2), t(f.linje3), {}, t(f.linje5), f.xtraX, f.xtraY,
             medF ? t("F") : QString());
}

}  // namespace

constexpr Uppgiftshuvud kNr64{
    .version = 130221,
    .rubrik = "Beräkna triangels Area från rutad fig.(1) ",
    .sökmärken = Sök(kNivåer, 5, "R"),
    .beskrivning = "En ritad kvadrat med rutnät 10 cm x 10 cm. Triangel ritad med hörn i ett av kvadratens hörn och "
                   "övriga slumpvis på motstående sidor. Uppgift att beräkna arean på triangeln. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr64(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr64)) return;
    // The case chooses which corner of the square is a vertex: A, B, C or D for 1 to 4. All four
    // distances are drawn, each different from the others, though the triangle uses just two of
    // them.
    const int fall = SH(1, 4);
    int u = 0, v = 0, h = 0, n = 0;
    switch (fall) {
        case 1:
            u = SH(2, 8);
            h = SH(2, 8, u);
            // In case 1 the triangle has 100 - h · n halves, so an even product makes the area a
            // whole number: h = 4 and n = 3 give 88 halves, 44 cm². An even n is left to draw
            // whatever u and h are, so the loop can end.
            do n = SH(2, 8, u, h);
            while (n * h % 2 != 0);
            v = SH(2, 8, u, n, h);
            break;
        case 2:
        case 3:
            u = fall == 2 ? SH(2, 9) : SH(2, 8);
            h = SH(2, 8, u);
            // The same demand for a whole area: the result has the parity of n · v in case 2 and
            // of u · v in case 3. Both n and v are redrawn, as v must also avoid the new n.
            do {
                n = SH(2, 8, u, h);
                v = SH(2, 8, u, n, h);
            } while ((fall == 2 ? n : u) * v % 2 != 0);
            break;
        default:
            u = SH(2, 8);
            // Case 4 leaves 100 - 10u + u · h halves, whose parity is that of u · h.
            do h = SH(2, 8, u);
            while (u * h % 2 != 0);
            n = SH(2, 8, u, h);
            v = SH(2, 8, u, n, h);
            break;
    }
    // One row per case, in case order. A leg is a drawn distance, what remains of a side of 10
    // after it, or a whole side.
    const std::array<std::array<Hörntriangel, 3>, 4> hörn{{
        {{{"ABH", 10, h}, {"ADN", 10, n}, {"CHN", 10 - h, 10 - n}}},
        {{{"ABV", 10, v}, {"DNV", 10 - v, n}, {"BCN", 10 - n, 10}}},
        {{{"AUV", u, v}, {"BCU", 10 - u, 10}, {"CDV", 10 - v, 10}}},
        {{{"ADU", u, 10}, {"BHU", 10 - u, h}, {"CDH", 10 - h, 10}}},
    }};
    const Rutlösning r = Hörnavdrag(200, hörn[static_cast<std::size_t>(fall - 1)]);
    const QString lösning = Txt("Hela kvadratens area är 100 cm² (10·10). Sökta triangelarean fås genom att man "
                                "subtraherar arean från trianglarna i hörnen. ",
                                NyRad(), r.rader);
    SkrivRuttriangel(Nr, u, v, h, n, fall, lösning, r.svar);
}

namespace {
// Returns a row of a static table, so the pointer stays valid after the call. A case outside 1 to
// 4 gives null, and Nr64F then draws nothing.
const Rutfigur* Figur64(const QString& Parameter) {
    static const Rutfigur figurer[] = {{"1HN", "HNN", "1NN", "", "H", "", "N"},
                                       {"2VN", "2NN", "VNN", "", "", "V", "N"},
                                       {"3VN", "3UN", "VUN", "U", "", "V", ""},
                                       {"4HN", "4UN", "HUN", "U", "H", "", ""}};
    const int fall = Figurdata(Parameter).TalSomByte(5);
    return fall >= 1 && fall <= 4 ? &figurer[fall - 1] : nullptr;
}
}  // namespace

void frmArea::Nr64F(Byte, const QString& Parameter, float BreddIn) {
    if (const Rutfigur* f = Figur64(Parameter)) RitaRutfigur(*this, Parameter, BreddIn, *f, false);
}
void frmArea::Nr64s(Byte Nr, const QString& Parameter, float BreddIn) { Nr64F(Nr, Parameter, BreddIn); }

constexpr Uppgiftshuvud kNr65{
    .version = 130221,
    .rubrik = "Beräkna triangels Area från rutad fig.(2) ",
    .sökmärken = Sök(kNivåer, 6, "R"),
    .beskrivning = "En ritad kvadrat med rutnät 10 cm x 10 cm. Triangel ritad med hörn i ett av kvadratens hörn och "
                   "övriga slumpvis på motstående sidor. Uppgift att beräkna arean på triangeln. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr65(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr65)) return;
    int u = 0, v = 0, h = 0, n = 0;
    const int fall = SH(1, 8);
    // The cases go in pairs sharing the same three vertices, and the pair's two cases differ in
    // which of two opposite vertices lies further out. These are kept at least 2 apart, so the
    // triangle along the auxiliary segment never vanishes. A distance the case does not use stays
    // 0.
    switch (fall) {
        case 1: u = SH(1, 4); h = SH(2, 8, u); n = SH(u + 2, 8); break;
        case 2: u = SH(6, 8); h = SH(2, 8, u); n = SH(1, u - 2); break;
        case 3: v = SH(1, 5); h = SH(v + 2, 9); n = SH(2, 8); break;
        case 4: h = SH(1, 5); v = SH(h + 2, 9); n = SH(2, 8); break;
        case 5: u = SH(4, 9); v = SH(2, 8); n = SH(1, u - 2); break;
        case 6: n = SH(4, 9); v = SH(2, 8); u = SH(1, n - 2); break;
        case 7: v = SH(5, 9); h = SH(1, v - 2); u = SH(2, 8); break;
        default: h = SH(5, 9); v = SH(1, h - 2); u = SH(2, 8); break;
    }
    // faktor is the side of the cut-off rectangle that varies; its other side is always 10.
    struct Rektangel {
        const char *sträcka, *namn;
        int faktor;
        std::array<Hörntriangel, 3> hörn;
    };
    // All eight rows are computed from the drawn distances, so rows of other cases can hold
    // negative legs, such as u - n in row 2 when case 1 is drawn. Only the row of fall is
    // meaningful.
    const Rektangel rektanglar[] = {
        {"UF", "BCFU", 10 - u, {{{"BHU", 10 - u, h}, {"NFU", 10, n - u}, {"CHN", 10 - h, 10 - n}}}},
        {"FN", "BCNF", 10 - n, {{{"BHU", 10 - u, h}, {"FUN", 10, u - n}, {"CHN", 10 - h, 10 - n}}}},
        {"VF", "FCDV", 10 - v, {{{"FHV", 10, h - v}, {"VND", 10 - v, n}, {"CHN", 10 - h, 10 - n}}}},
        {"HF", "HCDF", 10 - h, {{{"FHV", 10, v - h}, {"VND", 10 - v, n}, {"CHN", 10 - h, 10 - n}}}},
        {"UF", "AUFD", u, {{{"AUV", u, v}, {"VND", 10 - v, n}, {"UFN", 10, u - n}}}},
        {"FN", "AFND", n, {{{"AUV", u, v}, {"VND", 10 - v, n}, {"UFN", 10, n - u}}}},
        {"VF", "ABFV", v, {{{"AUV", u, v}, {"UBH", 10 - u, h}, {"VHF", 10, v - h}}}},
        {"FH", "ABHF", h, {{{"AUV", u, v}, {"UBH", 10 - u, h}, {"VHF", 10, h - v}}}},
    };
    const Rektangel& r = rektanglar[fall - 1];
    // The rectangle's area 10 · faktor, doubled into halves. In case 1 with u = 3, h = 5 and n = 6
    // it is 140, less 35, 30 and 20, leaving 55 halves or 27,5 cm²; unlike in 64, a half is let
    // through.
    const Rutlösning l = Hörnavdrag(2 * 10 * r.faktor, r.hörn);
    const QString lösning =
        Txt("Sträckan ", r.sträcka, " dras. ", "Rektangeln ", r.namn, " har arean ", 10 * r.faktor, " cm² (", r.faktor,
            "·", 10, ") ", "Sökta triangelarean fås genom att man subtraherar arean från trianglarna i hörnen i ",
            r.namn, ".  ", NyRad(), l.rader, NyRad());
    SkrivRuttriangel(Nr, u, v, h, n, fall, lösning, l.svar);
}

namespace {
// 65's figure of case fall, with the auxiliary segment to F on the answer
// sheet; null outside 1-8.
std::optional<Rutfigur> Figur65(const Figurdata& d, bool svar) {
    const int fall = d.TalSomByte(5);
    if (fall < 1 || fall > 8) return std::nullopt;
    static const Rutfigur figurer[] = {{"UHN", "HNN", "NUN", "U", "H", "", "N"},
                                       {"VHN", "VNN", "HNN", "", "H", "V", "N"},
                                       {"VUN", "VNN", "UNN", "U", "", "V", "N"},
                                       {"VUN", "VHN", "UHN", "U", "H", "V", ""}};
    // Cases 1 and 2 share row 0, 3 and 4 row 1, and so on. f is a copy, so the changes for the
    // answer sheet do not reach the static table.
    Rutfigur f = figurer[(fall - 1) / 2];
    if (!svar) return f;
    if (fall <= 2) f.linje3 = "UNN";
    const int u = d.TalSomByte(1), v = d.TalSomByte(2), h = d.TalSomByte(3), n = d.TalSomByte(4);
    switch (fall) {
        // F lies straight across the square from the vertex the segment starts in. With x counted
        // from AD and y from AB, U at (u, 0) gives F at (u, 10), and V at (0, v) gives (10, v).
        // The pairing of cases here differs from that of the table: 1 goes with 5, not with 2.
        case 1: case 5: f.linje5 = "XUJ"; f.xtraX = u; f.xtraY = 10; break;
        case 2: case 6: f.linje5 = "XNJ"; f.xtraX = n; f.xtraY = 0; break;
        case 3: case 7: f.linje5 = "XVJ"; f.xtraX = 10; f.xtraY = v; break;
        default: f.linje5 = "XHJ"; f.xtraX = 0; f.xtraY = h; break;
    }
    return f;
}
}  // namespace

void frmArea::Nr65F(Byte, const QString& Parameter, float BreddIn) {
    // The exercise figure shows neither the segment nor the letter F; both come with the answer
    // sheet in Nr65s.
    if (const auto f = Figur65(Figurdata(Parameter), false)) RitaRutfigur(*this, Parameter, BreddIn, *f, false);
}
void frmArea::Nr65s(Byte, const QString& Parameter, float BreddIn) {
    if (const auto f = Figur65(Figurdata(Parameter), true)) RitaRutfigur(*this, Parameter, BreddIn, *f, true);
}

}  // namespace zok
