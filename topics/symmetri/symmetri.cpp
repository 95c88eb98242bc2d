/*
 * Builds four exercises on line symmetry and draws their figures on a squared sheet: completing a
 * polygon, the symmetry lines of a square, those of five named shapes, and completing a parabola.
 * For the polygon and the parabola, the exercise method packs its random choices into a
 * "£"-separated figure parameter, and the figure methods unpack it by field position, so writer
 * and reader must agree on the order. The drawing helpers share the output surface's cursor and
 * font state, so the sheet's corner is saved first and the cursor put back there afterwards.
 */
#include "topics/symmetri/symmetri.h"

#include "core/figurdata.h"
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

using namespace symmetri;

namespace {

constexpr const char* kNivåer = "s123ytYSTE";

// In these four records the two flags before ListEnkel are false just for kNr3, the type that has
// no figure methods in the route table.
constexpr Uppgiftshuvud kNr1{150715, "Komplettera symmetrisk polygon ", Sök(kNivåer, 3, "TB"), false,
                             "Ena halvan av en polygon i ett rutnät ritad samt dess symmetrilinje. Komplettera "
                             "figuren. ",
                             true, true, ListEnkel};
constexpr Uppgiftshuvud kNr2{150714, "Rita symmetrilinjerna till en kvadrat ", Sök(kNivåer, 4, "C"), false,
                             "Rita en kvadrat. Rita in alla symmetrilinjerna. ", true, true, ListEnkel};
constexpr Uppgiftshuvud kNr3{150714, "Antal / läge på symmetrilinjer till 5 figurer? ", Sök(kNivåer, 5, "C"), false,
                             "Ange antal symmetrilinjer och deras lägen genom liksidig triangel, likbent triangel, "
                             "romb, rektangel och cirkel. ",
                             false, false, ListEnkel};
constexpr Uppgiftshuvud kNr4{150716, "Rita andra halvan av andragradare  ", Sök(kNivåer, 4, "C"), false,
                             "Ena halvan av en andragradsgraf och symmetrilinjen ritade i rutnät. Uppgift rita "
                             "andra halvan. ",
                             true, true, ListEnkel};

// The squared sheet and its lines, (column, row) from the top left corner.
void Blad(double w) { UtKoordinatsystem().RutBlad(w, kRutor, kRutor); }
void Linje(double w, double x1, double y1, double x2, double y2, double tjock) {
    UtKoordinatsystem().LinjeRB(w, kRutor, kRutor, x1, y1, x2, y2, tjock);
}

// Moves the cursor and changes the font without restoring either, so callers put the cursor back
// themselves. The size follows the sheet width, which keeps the letters in proportion at any
// scale.
void Skriv(double x, double y, double w, const char* text) {
    Yta& ut = Ut();
    ut.SetCurrentX(x);
    ut.SetCurrentY(y);
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(w / 270);
    ut.Print(QString::fromUtf8(text));
}

// "A" above and "B" below the symmetry line, the middle column; B's
// opaque box ends at the square's lower edge at the latest.
void AB(double w, double x0, double y0) {
    Yta& ut = Ut();
    // Opaque letters blank out the symmetry line behind them; transparency is switched on again
    // below for whatever is printed next.
    ut.SetFontTransparent(false);
    Skriv(x0 + 0.478 * w, y0, w, "A");
    // Measured after "A" is printed, so the height belongs to the font Skriv has just set. A
    // height of 0.1 w puts "B" at 0.9 w, while 0.05 w leaves it at 0.92 w.
    const double höjd = ut.TextHeight(QStringLiteral("B"));
    Skriv(x0 + 0.478 * w, y0 + std::min(0.92 * w, w - höjd), w, "B");
    ut.SetFontTransparent(true);
    // The sheet's line and curve calls are given no origin, so the cursor goes back to the corner
    // before more is drawn.
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// Type 1's polygon half: rows Y and columns X of the right-hand corners;
// spegla draws the left half.
struct Polygon {
    int Y[5] = {};
    int X[5] = {};
};

// Fields 1 to 5 are the rows and 6 to 10 the columns, in the order Nr1 writes them; corner 0 is
// thus fields 1 and 6.
Polygon LäsPolygon(const QString& Parameter) {
    const Figurdata f(Parameter);
    Polygon p;
    for (int i = 0; i < 5; ++i) {
        p.Y[i] = CInt(f.Tal(i + 1));
        p.X[i] = CInt(f.Tal(i + 6));
    }
    return p;
}

// Joins the middle line to corner 0, the corners to each other from the top down, and corner 4
// back to the middle. Rows 2 and 10 are fixed here and must match Y1 and Y5 in Nr1, or the outline
// would not meet its corners.
void RitaHalva(double w, const Polygon& p, bool spegla) {
    // Mirroring keeps the row and turns column kMitt + 4 into kMitt - 4.
    auto x = [&](int i) { return spegla ? 2 * kMitt - p.X[i] : p.X[i]; };
    Linje(w, kMitt, 2, x(0), 2, 8);
    for (int i = 0; i < 4; ++i) Linje(w, x(i), p.Y[i], x(i + 1), p.Y[i + 1], 8);
    Linje(w, kMitt, 10, x(4), 10, 8);
}

void RitaPolygonFråga(double w, const Polygon& p, double x0, double y0) {
    Blad(w);
    Linje(w, kMitt, 1, kMitt, 11, 10);
    AB(w, x0, y0);
    RitaHalva(w, p, false);
}

// Type 4's curve: y = a x² + k from x = från to x = till, held inside the
// sheet (the steeper parabolas would pass the edge beyond x = ±5,93).
void RitaParabel(double w, double a, double k, double från, double till) {
    // At x = 6 the steep curve -0.3125 x² + 5 would reach -6.25, below the sheet's -6, but at 5.93
    // it is about -5.99. The flatter -0.25 x² + 4 is only at -5 there and may run to the edge.
    const double g = std::fabs(a) > 0.25 ? 5.93 : 6.0;
    UtKoordinatsystem().FunktionsKurva(QStringLiteral("A"), w, a, 0, k, 0, 0, 0, 12, -6, 6, -6, 6,
                                       std::max(från, -g), std::min(till, g));
}

}  // namespace

frmSymmetri::frmSymmetri() {
    using G = frmSymmetri;
    // Types with figures list the question figure first and the answer figure second; type 3 has
    // text alone.
    m_figurBaraMedFigurmetod = true;
    m_rutter = Ruttabell({
        {4, Metod(this, &G::Nr4), Figur(this, &G::Nr4F), Figur(this, &G::Nr4s)},
        {3, Metod(this, &G::Nr3)},
        {2, Metod(this, &G::Nr2), Figur(this, &G::Nr2f), Figur(this, &G::Nr2s)},
        {1, Metod(this, &G::Nr1), Figur(this, &G::Nr1F), Figur(this, &G::Nr1s)},
    });
}

void frmSymmetri::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int Y1 = 2;
    // The extra arguments to SH are values to avoid. The ranges meet at 5 and 7, so this keeps the
    // rows strictly increasing: Y2 = 5 leaves 6 or 7 for Y3, and Y3 = 7 leaves 8 or 9 for Y4.
    const int Y2 = SH(3, 5);
    const int Y3 = SH(5, 7, Y2);
    const int Y4 = SH(7, 9, Y2, Y3);
    const int Y5 = 10;
    // Offsets to the right of the symmetry line. The end corners may have offset 0 and so lie on
    // the line itself, while the three between stay at least 2 squares out. With d2 = 2, the
    // offset 4 is left out for d3 and d4.
    const int d1 = SH(0, 3);
    const int d2 = SH(2, 5);
    const int d3 = SH(2, 5, 6 - d2);
    const int d4 = SH(2, 5, 6 - d2);
    const int d5 = SH(0, 3);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(Y1, "£", Y2, "£", Y3, "£", Y4, "£", Y5, "£", kMitt + d1, "£", kMitt + d2, "£",
                           kMitt + d3, "£", kMitt + d4, "£", kMitt + d5);
    // The answer figure needs the same corners, since it repeats the question's half and adds the
    // mirrored one.
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr,
                 Txt("AB är symmetrilinje till en figur, som du bara ser en del av. Rita den del av figuren som "
                     "fattas. ",
                     NyRad()),
                 Txt("[Figurer som är symmetriska har (minst) en symmetrilinje. En sådan delar figuren i två "
                     "halvor. ",
                     "Varje punkt på ena halvan har en motsvarande punkt vinkelrätt mot och lika långt ifrån "
                     "symmetrilinjen på andra halvan. ",
                     NyRad(), "X och Y i figuren ovan är två motsvarande punkter.] ", NyRad()),
                 QString(), 0, 78);
}

void frmSymmetri::Nr1F(Byte, const QString& Parameter, float Bredd) {
    Yta& ut = Ut();
    const double x0 = CLng(ut.CurrentX()), y0 = CLng(ut.CurrentY());
    RitaPolygonFråga(Bredd, LäsPolygon(Parameter), x0, y0);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmSymmetri::Nr1s(Byte, const QString& Parameter, float Bredd) {
    Yta& ut = Ut();
    const double x0 = CLng(ut.CurrentX()), y0 = CLng(ut.CurrentY());
    const Polygon p = LäsPolygon(Parameter);
    RitaPolygonFråga(Bredd, p, x0, y0);
    RitaHalva(Bredd, p, true);
    // X beside the mirrored outermost corner and Y beside the corner itself.
    int m = 0;
    // The strict comparison keeps the uppermost corner when several are equally far out: offsets
    // 1, 4, 4, 2, 0 give m = 1.
    for (int i = 1; i < 5; ++i)
        if (p.X[i] > p.X[m]) m = i;
    const double u = CLng(Bredd / kRutor);
    const int Xm = p.X[m], Ym = p.Y[m];
    ut.SetFontTransparent(false);
    // The letters stand outside the figure, half a square up to centre them on the corner's row.
    // For a corner at kMitt + 4, X starts at column kMitt - 5 and Y at kMitt + 4.25.
    Skriv(x0 + (2 * kMitt - Xm - 1) * u, y0 + Ym * u - u / 2, Bredd, "X");
    Skriv(x0 + (Xm + 0.25) * u, y0 + Ym * u - u / 2, Bredd, "Y");
    ut.SetFontTransparent(true);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmSymmetri::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    SkrivUppgift(Nr,
                 QStringLiteral("Rita en kvadrat i rutnätet och rita sedan kvadratens symmetrilinje eller "
                                "symmetrilinjer om den har flera. "),
                 Txt("Kvadraten har 4 olika symmetrilinjer. ", NyRad()), QString(), 0, 78);
}

void frmSymmetri::Nr2f(Byte, const QString&, float Bredd) { Blad(Bredd); }

// Takes no parameter, as the drawing is fixed: a square with corners (3, 3) and (9, 9), then its
// two diagonals and two midlines. These run past the sides so that they read as lines through the
// square, and they are slightly thinner than its outline.
void frmSymmetri::Nr2s(Byte, const QString&, float Bredd) {
    Blad(Bredd);
    Linje(Bredd, 3, 3, 9, 3, 10);
    Linje(Bredd, 3, 9, 9, 9, 10);
    Linje(Bredd, 3, 3, 3, 9, 10);
    Linje(Bredd, 9, 3, 9, 9, 10);
    Linje(Bredd, 1.5, 1.5, 10.5, 10.5, 9);
    Linje(Bredd, 1.5, 10.5, 10.5, 1.5, 9);
    Linje(Bredd, 1, 6, 11, 6, 9);
    Linje(Bredd, 6, 1, 6, 11, 9);
}

// Asks for the same five shapes each time in a random order, with the letters A to E following the
// new order.
void frmSymmetri::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    static const char* const namn[5] = {"Liksidig triangel ", "Likbent triangel ", "Romb ", "Rektangel ",
                                        "Cirkel "};
    // Must stay in the same order as namn, because one index picks both the shape and its answer.
    static const char* const svar[5] = {
        "I en liksidig triangel är de ÓtreÒ höjderna symmetrilinjer. ",
        "I en likbent triangel är höjden mellan de lika sidorna ÓendaÒ symmetrilinjen. ",
        "I en romb är de ÓtvåÒ diagonalerna symmetrilinjer. ",
        "I en rektangeln är de ÓtvåÒ linjerna genom mittpunkten på motstående sidor symmetrilinjer. ",
        "I en cirkeln är alla de ÓoändligtÒ många diametrarna symmetrilinjer. "};
    static const char* const etikett[5] = {"ÓA/Ò ", "ÓB/Ò ", "ÓC/Ò ", "ÓD/Ò ", "ÓE/Ò "};
    const QString ordning = SlumpaSiffror(5, false);
    QString fråga = Txt("Ange antal symmetrilinjer och deras lägen i följande geometrifigurer. ", NyRad());
    QString S;
    for (int i = 1; i <= 5; ++i) {
        // Each character is a digit from 1 to 5, made into an index. The order "31524" puts index
        // 2, the rhombus, under A.
        const int f = TeckenPå(ordning, i).toInt() - 1;
        fråga += Txt(etikett[i - 1], namn[f], NyRad());
        S += Txt(etikett[i - 1], svar[f], NyRad());
    }
    SkrivUppgift(Nr, fråga, Txt(S, NyRad()), S, 5, 87);
}

void frmSymmetri::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // Entry n of a belongs with entry n of k. The signs are opposite, so each curve opens towards
    // the x-axis, and all four pairs cross it at x = ±4, for example 5 / 0.3125 = 16 = 4².
    static const char* const a[4] = {"-.3125", "-.25", " .3125", " .25"};
    static const char* const k[4] = {" 5", " 4", "-5", "-4"};
    const int n = SH(1, 4);
    const int m = SH(1, 2);
    Uppgiftsplats& p = Plats(Nr);
    // The third field tells which half the question shows; the answer draws the whole curve and
    // gets just the two numbers.
    p.FigurParameter = Txt(a[n - 1], "£", k[n - 1], "£", m == 1 ? "v" : "h");
    p.FigurParameterSvar = Txt(a[n - 1], "£", k[n - 1]);
    SkrivUppgift(Nr,
                 Txt("En andragradsfunktion innehåller ÓalltidÒ  x²-term(er), oftast dessutom x-term(er) och "
                     "ett/flera kända tal. ",
                     NyRad(), "Grafen till en andragradsfunktion är alltid symmetrisk. Dess form kallas ÓparabelÒ. ",
                     "Här ser du en halv parabel. AB är parabelns symmetrilinje.", "Skissa andra halvan av parabeln. ",
                     NyRad()),
                 Txt("Så här bör ditt svar se ut. ", NyRad()), QString(), 0, 78);
}

// The sheet with AB and the curve from x = från to x = till.
static void RitaParabelblad(const QString& Parameter, float Bredd, double från, double till, bool medKurva) {
    Yta& ut = Ut();
    const double x0 = CLng(ut.CurrentX()), y0 = CLng(ut.CurrentY());
    const Figurdata f(Parameter);
    Blad(Bredd);
    Linje(Bredd, kMitt, 0, kMitt, kRutor, 10);
    AB(Bredd, x0, y0);
    // The curve comes after the letters, whose opaque boxes could otherwise cover part of it.
    if (medKurva) RitaParabel(Bredd, f.Tal(1), f.Tal(2), från, till);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmSymmetri::Nr4F(Byte, const QString& Parameter, float Bredd) {
    // The half on the side of the letter; another letter draws no curve.
    const QString sida = Figurdata(Parameter).Text(3).left(1);
    const bool höger = sida == QLatin1String("h");
    // "h" gives x from 0 to 6 and "v" from -6 to 0, which RitaParabel shortens to 5.93 for the
    // steeper curves.
    RitaParabelblad(Parameter, Bredd, höger ? 0 : -6, höger ? 6 : 0, höger || sida == QLatin1String("v"));
}

void frmSymmetri::Nr4s(Byte, const QString& Parameter, float Bredd) { RitaParabelblad(Parameter, Bredd, -6, 6, true); }

}  // namespace zok
