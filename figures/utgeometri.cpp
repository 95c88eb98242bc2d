/*
 * Draws grids, a fraction area model and the percent triangle on the shared surface Ut(). Each
 * drawing method takes the surface's position as the figure's top left corner, rounds its
 * arguments once and derives the coordinates from the width, so a figure scales as a whole. Font,
 * line width and fill are state of that surface: they are set before they are measured or drawn
 * with, and what a method leaves behind meets the next caller. Marked-up fractions go through a
 * replaceable word writer, while plain labels are printed directly. Rutnät and FyllRutaIRutnät
 * share no data, only the same layout arithmetic, so the two must change together.
 */
#include "figures/utgeometri.h"
#include "figures/utvolymkroppar.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/formelkod.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "typeset/skrivord.h"

#include <algorithm>
#include <cmath>

namespace zok {

namespace {

// The qualified name reaches the typesetter itself. The helper of the same name further down goes
// through Skrivaren(), so calling that one from here would recurse without end.
Ordskrivare StandardSkrivare() {
    return [](Heltal x, Heltal y, const QString& ord) { zok::SkrivOrd(x, y, ord); };
}

// Returns a reference to the one stored writer, so that SättOrdskrivare can assign through it.
// Being a local static, it is built at the first call and is ready however early that comes.
Ordskrivare& Skrivaren() {
    static Ordskrivare s = StandardSkrivare();
    return s;
}

// The writer is fetched anew for each word, so a replacement takes effect from the next word on.
void SkrivOrd(Heltal x, Heltal y, const QString& ord) { Skrivaren()(x, y, ord); }

// Floating-point division by zero would yield an infinity or a NaN and carry on; here a zero count
// stops the figure with an exception instead.
double Kvot(double täljare, double nämnare) {
    if (nämnare == 0) throw DivisionMedNoll();
    return täljare / nämnare;
}

}  // namespace

void SättOrdskrivare(Ordskrivare skrivare) { Skrivaren() = skrivare ? std::move(skrivare) : StandardSkrivare(); }

frmUTGeometri& UTGeometri() {
    static frmUTGeometri g;
    return g;
}

// Starts from a square of 0.9 B and pulls in the two sides across the shorter direction until the
// cells are square. With B = 9000 at the origin, 4 columns and 6 rows: the step is 8100 / 6 =
// 1350, the inset (6 - 4) / 6 * 4050 = 1350, so x runs from 1800 to 7200, which is 4 * 1350.
void frmUTGeometri::Rutnät(double BreddIn, double LängdIn, double HöjdIn, const QString& TextUppeIn,
                           const QString& TextHögerIn, const QString& TextNereIn,
                           const QString& TextVänsterIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = CInt(BreddIn);
    const Byte L = CByte(LängdIn);
    const Byte H = CByte(HöjdIn);

    Heltal xL = CInt(x0 + 0.05 * B);
    Heltal xR = CInt(x0 + 0.95 * B);
    Heltal yT = CInt(y0 + 0.05 * B);
    Heltal yB = CInt(y0 + 0.95 * B);
    // The step assumes that the rows fill the height. Zero rows throw here, before anything is
    // drawn, even when there are columns.
    Enkel s = CSng(Kvot(0.9 * B, H));
    if (H > L) {
        const double in = static_cast<double>(H - L) / H * 0.45 * B;
        xL = CInt(xL + in);
        xR = CInt(xR - in);
    } else if (L > H) {
        const double in = static_cast<double>(L - H) / L * 0.45 * B;
        yT = CInt(yT + in);
        yB = CInt(yB - in);
        // With more columns than rows the width decides the step. Kept at 0.9 B / H, 6 columns by
        // 4 rows would give 2025 instead of 1350 and run far past the right side.
        s = CSng(0.9 * B / L);
    }

    ut.SetDrawWidth(Textstorlek(B, 2));
    // H rows need H + 1 lines, hence the inclusive bound. Each position is a multiple of the
    // unrounded step, so rounding does not add up from line to line.
    for (int i = 0; i <= H; ++i) {
        const float y = static_cast<float>(yT) + static_cast<float>(i) * s;
        ut.Line(xL, y, xR, y);
    }
    for (int j = 0; j <= L; ++j) {
        const float x = static_cast<float>(xL) + static_cast<float>(j) * s;
        ut.Line(x, yT, x, yB);
    }

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(B / 300.0);
    // Centres a text on the given point. It measures with the current font, so the font must be
    // set first, and it must run after the grid is drawn, since the opaque background is what
    // blanks the line behind the text.
    const auto kanttext = [&ut](const QString& text, double mx, double my) {
        if (text.isEmpty()) return;
        ut.SetCurrentX(mx - ut.TextWidth(text) / 2);
        ut.SetCurrentY(my - ut.TextHeight(text) / 2);
        ut.SetFontTransparent(false);
        ut.Print(text);
        ut.SetFontTransparent(true);
    };
    // The middles in double: two places low on a tall page add up past a
    // 16-bit whole number.
    const double mittX = (static_cast<double>(xL) + xR) / 2.0, mittY = (static_cast<double>(yT) + yB) / 2.0;
    kanttext(TextUppeIn, mittX, yT);
    kanttext(TextHögerIn, xR, mittY);
    kanttext(TextNereIn, mittX, yB);
    kanttext(TextVänsterIn, xL, mittY);

    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUTGeometri::FyllRutaIRutnät(double BreddIn, double LängdIn, double HöjdIn, double RutaNrXIn,
                                    double RutaNrYIn, double FyllningIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal W = CInt(BreddIn);
    const Byte L = CByte(LängdIn);
    const Byte H = CByte(HöjdIn);
    const Heltal c = CInt(RutaNrXIn);
    const Heltal r = CInt(RutaNrYIn);

    Heltal X1 = CInt(x0 + 0.05 * W);
    Heltal Y1 = CInt(y0 + 0.05 * W);
    // The larger count gives the same step as either branch of Rutnät. Only a grid with both
    // counts zero throws.
    const float s = CSng(Kvot(0.9 * W, std::max(L, H)));
    // The same inset as in Rutnät, but only for the left and top edges, as the cell's far sides
    // follow from the step. For 4 columns and 6 rows at W = 9000, column 2, row 3 starts at x =
    // 1800 + 1350 = 3150 and y = 450 + 2 * 1350 = 3150. Column and row are not held to the grid,
    // so the caller must keep them within the counts.
    if (H > L)
        X1 = CInt(X1 + static_cast<double>(H - L) / H * 0.45 * W);
    else if (L > H)
        Y1 = CInt(Y1 + static_cast<double>(L - H) / L * 0.45 * W);

    ut.SetFillStyle(CByte(FyllningIn));
    const float x = static_cast<float>(X1);
    const float y = static_cast<float>(Y1);
    ut.Line(x + static_cast<float>(c - 1) * s, y + static_cast<float>(r - 1) * s,
            x + static_cast<float>(c) * s, y + static_cast<float>(r) * s, QBColor(0), Linjeform::Ruta);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
    ut.SetFillStyle(Fyllning::Ingen);
}

void frmUTGeometri::RutnätKvadrat(double BreddIn, double AntalVågrättIn, double AntalLodrättIn,
                                  const QString& TextUppeIn, double LägeUppeIn,
                                  const QString& TextHögerIn, double LägeHögerIn,
                                  const QString& TextNereIn, double LägeNereIn,
                                  const QString& TextVänsterIn, double LägeVänsterIn, bool R1RamIn,
                                  double R1x1In, double R1y1In, double R1x2In, double R1y2In,
                                  double Skugga1IN, bool R2RamIn, double R2x1In, double R2y1In,
                                  double R2x2In, double R2y2In, double Skugga2IN) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal W = CInt(BreddIn);
    const Byte n = CByte(AntalVågrättIn);
    const Byte m = CByte(AntalLodrättIn);

    const Heltal X1 = CInt(x0 + 0.1 * W);
    const Heltal X2 = CInt(x0 + 0.9 * W);
    const Heltal Y1 = CInt(y0 + 0.1 * W);
    const Heltal Y2 = CInt(y0 + 0.9 * W);
    // Cell sides are whole twips, and the last cell takes up the rounding. With W = 9000 and 7
    // columns, 7200 / 7 becomes 1029, the last inner line stands at 900 + 6 * 1029 = 7074 and the
    // last column is 1026 wide. A zero count throws before anything is drawn.
    const Heltal cw = CInt(Kvot(0.8 * W, n));
    const Heltal ch = CInt(Kvot(0.8 * W, m));

    ut.SetDrawWidth(Linjebredd(W, 1));
    ut.Line(X1, Y1, X1, Y2);
    ut.Line(X2, Y1, X2, Y2);
    ut.Line(X1, Y2, X2, Y2);
    ut.Line(X1, Y1, X2, Y1);
    for (int j = 1; j <= n - 1; ++j) {
        const Heltal x = Plus16(X1, Gånger16(j, cw));
        ut.Line(x, Y1, x, Y2);
    }
    for (int i = 1; i <= m - 1; ++i) {
        const Heltal y = Plus16(Y1, Gånger16(i, ch));
        ut.Line(X1, y, X2, y);
    }

    const double storlek = 30.0 * W / 9000;
    ut.SetFontSize(storlek);
    // The texts beside the grid have its margin of a tenth of the side: one
    // that is wider is set smaller until it fits, so that it stays inside
    // the figure's square.
    const auto IMarginalen = [&](const QString& text) {
        // With the gap of 0.005 W to the grid, a text this wide still ends inside the margin of
        // 0.1 W.
        const double rum = 0.09 * W;
        // Each side text starts from the full size; otherwise the left one would inherit a
        // reduction made for the right one.
        ut.SetFontSize(storlek);
        for (int steg = 0; steg < 8 && ut.TextWidth(text) > rum && ut.FontSize() > 1.0f; ++steg) {
            const float förra = ut.FontSize();
            // Scales by room over width, with three per cent to spare because width need not
            // follow size exactly. A text 1000 wide in a room of 810 goes from size 30 to about
            // 23.6.
            ut.SättMindreTyp(static_cast<double>(förra) * 0.97 * rum / ut.TextWidth(text));
            // When the size did not go down, further rounds would gain nothing.
            if (!(ut.FontSize() < förra)) break;
        }
    };
    if (!TextUppeIn.isEmpty()) {
        // Positions are in cells from the left edge, so 0.5 is the middle of the first column.
        // With four columns at W = 9000, 2.5 gives 900 + 2.5 * 1800 = 5400, the middle of the
        // third.
        ut.SetCurrentX(X1 + cw * LägeUppeIn - ut.TextWidth(TextUppeIn) / 2);
        ut.SetCurrentY(Y1 - 1.1 * ut.TextHeight(TextUppeIn));
        ut.Print(TextUppeIn);
    }
    if (!TextHögerIn.isEmpty()) {
        IMarginalen(TextHögerIn);
        ut.SetCurrentX(X2 + 0.005 * W);
        ut.SetCurrentY(Y1 + ch * LägeHögerIn - ut.TextHeight(TextHögerIn) / 2);
        ut.Print(TextHögerIn);
    }
    if (!TextNereIn.isEmpty()) {
        // The right-hand text may have left a smaller size behind.
        ut.SetFontSize(storlek);
        ut.SetCurrentX(X1 + cw * LägeNereIn - ut.TextWidth(TextNereIn) / 2);
        ut.SetCurrentY(Y2 + 0.005 * ut.TextHeight(TextNereIn));
        ut.Print(TextNereIn);
    }
    if (!TextVänsterIn.isEmpty()) {
        IMarginalen(TextVänsterIn);
        ut.SetCurrentX(X1 - 0.005 * W - ut.TextWidth(TextVänsterIn));
        ut.SetCurrentY(Y1 + ch * LägeVänsterIn - ut.TextHeight(TextVänsterIn) / 2);
        ut.Print(TextVänsterIn);
    }
    ut.SetFontSize(storlek);

    const auto rektangel = [&](bool ram, double x1In, double y1In, double x2In, double y2In,
                               double skuggaIn) {
        const Byte skugga = CByte(skuggaIn);
        // The defaults end here, so an unused rectangle draws nothing. The frame flag counts only
        // when the pattern is 0: a nonzero pattern draws the outline as well.
        if (skugga == 0 && !ram) return;
        // Cells count from 1 and both ends are included, so the near edge takes off one and the
        // far edge does not. Columns 2 to 3 with cells of 1800 from 900 run from 2700 to 6300.
        const Heltal rx1 = Plus16(X1, Gånger16(CByte(x1In) - 1, cw));
        const Heltal ry1 = Plus16(Y1, Gånger16(CByte(y1In) - 1, ch));
        const Heltal rx2 = Plus16(X1, Gånger16(CByte(x2In), cw));
        const Heltal ry2 = Plus16(Y1, Gånger16(CByte(y2In), ch));
        ut.SetDrawWidth(Linjebredd(W, 2));
        ut.Line(rx1, ry1, rx2, ry1);
        ut.Line(rx1, ry1, rx1, ry2);
        ut.Line(rx1, ry2, rx2, ry2);
        ut.Line(rx2, ry1, rx2, ry2);
        ut.SetFillStyle(skugga);
        ut.Line(rx1, ry1, rx2, ry2, std::nullopt, Linjeform::Ruta);
        // Puts width and fill back, so that the next rectangle and later figures do not inherit
        // them.
        ut.SetDrawWidth(1);
        ut.SetFillStyle(Fyllning::Ingen);
    };
    rektangel(R1RamIn, R1x1In, R1y1In, R1x2In, R1y2In, Skugga1IN);
    // Drawn last, so the second rectangle lies over the first where they overlap.
    rektangel(R2RamIn, R2x1In, R2y1In, R2x2In, R2y2In, Skugga2IN);

    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUTGeometri::BråkMultKvadrat(double BreddIn, double LängdIndelningIn, double HöjdIndelningIn,
                                    double LängdMarkIn, double HöjdmarkIn, bool SkrivLängdIn,
                                    bool SkrivHöjdIn, bool SkrivAreaIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal W = CInt(BreddIn);
    const Byte nx = CByte(LängdIndelningIn);
    const Byte ny = CByte(HöjdIndelningIn);
    const Byte mx = CByte(LängdMarkIn);
    const Byte my = CByte(HöjdmarkIn);

    const Heltal X1 = CInt(x0 + 0.1 * W);
    const Heltal Y1 = CInt(y0 + 0.1 * W);
    const Heltal X2 = CInt(x0 + 0.95 * W);
    const Heltal Y2 = CInt(y0 + 0.95 * W);
    ut.Line(X1, Y1, X2, Y2, std::nullopt, Linjeform::Ruta);

    UTVolymKroppar().Linjera(X1, Y1, X1, Y2, X2, Y1, X2, Y2, ny);
    UTVolymKroppar().Linjera(X1, Y1, X2, Y1, X1, Y2, X2, Y2, nx);

    const Heltal S = CInt(0.85 * W);
    // Whole-twip cell sides, used for both the hatching and the fractions. At W = 9000 the side is
    // 7650, and 4 columns give 1912.5, rounded to the even 1912; three marked columns are then
    // 5736 wide.
    const Heltal cx = CInt(Kvot(S, nx));
    const Heltal cy = CInt(Kvot(S, ny));

    ut.SetFillStyle(Fyllning::UppåtDiagonal);
    ut.Line(X1, Y1, Plus16(X1, Gånger16(mx, cx)), Plus16(Y1, Gånger16(my, cy)), std::nullopt,
            Linjeform::Ruta);
    ut.SetFillStyle(Fyllning::Ingen);

    ut.SetFontName(QStringLiteral("Arial"));
    const double grund = 24.0 * W / 9000;
    // Below W = 1500 the base size falls under 4 and a fixed 4 is used; at W = 9000 the size is
    // 1.2 * 24 = 28.8.
    ut.SetFontSize(grund >= 4 ? 1.2 * grund : 4.0);

    // Measured at the full size and kept: the row fractions' distance from the left side uses this
    // w even when their type is reduced.
    const double h = ut.TextHeight(QStringLiteral("H"));
    const double w = ut.TextWidth(QStringLiteral("H"));
    const auto bråk = [](long nämnare) {
        return Txt(" ", fk::BråkStart, "1", fk::BråkStreck, nämnare, fk::BråkSlut, " ");
    };
    // The column fractions stand in the margin above the square, a tenth of
    // the width: a stacked fraction at the cells' size is taller than that,
    // so they are set at seven tenths of it, numerator inside the figure's
    // square and denominator clear of the top side.
    if (SkrivLängdIn) {
        const double storlek = ut.FontSize();
        ut.SetFontSize(0.7 * storlek);
        const double hl = ut.TextHeight(QStringLiteral("H"));
        const double wl = ut.TextWidth(QStringLiteral("H"));
        // Each fraction is centred on its column. Set 1.42 text heights above the top side and
        // reaching 1.35 below its point, it ends 0.07 of a height clear of that side.
        for (int i = 0; i <= nx - 1; ++i)
            SkrivOrd(CInt((i + 0.5) * cx + X1 - 0.5 * wl), CInt(Y1 - 1.42 * hl), bråk(nx));
        ut.SetFontSize(storlek);
    }
    // The row and cell fractions stand one per row. A stacked fraction
    // reaches from 0.35 of a text height above its point to 1.35 below;
    // where that is more than nine tenths of a row, as in seven rows, they
    // are set smaller so that the fractions of neighbouring rows stay apart.
    if (SkrivHöjdIn || SkrivAreaIn) {
        const double storlek = ut.FontSize();
        // The divisor is the reach of 1.7 text heights with a little added, and the minimum keeps
        // the type from growing. Seven rows at W = 9000 are 1093 high; a text height of 700 would
        // give k = 983.7 / 1225, about 0.8.
        const double k = std::min(1.0, 0.9 * cy / (1.75 * h));
        ut.SättMindreTyp(k * storlek);
        // Measured again, because centring must follow the size now set.
        const double hr = ut.TextHeight(QStringLiteral("H"));
        const double wr = ut.TextWidth(QStringLiteral("H"));
        if (SkrivHöjdIn)
            for (int j = 0; j <= ny - 1; ++j)
                SkrivOrd(CInt(X1 - 1.3 * w), CInt((j + 0.5) * cy + Y1 - 0.5 * hr), bråk(ny));
        if (SkrivAreaIn) {
            // One fraction to a cell, each read in its own cell between the
            // grid's lines however narrow the cells.
            ut.SättKolumner(true);
            for (int i = 0; i <= nx - 1; ++i)
                for (int j = 0; j <= ny - 1; ++j)
                    SkrivOrd(CInt((i + 0.5) * cx + X1 - 0.5 * wr), CInt((j + 0.5) * cy + Y1 - 0.5 * hr),
                             bråk(Gånger16(nx, ny)));
            ut.SättKolumner(false);
        }
        ut.SetFontSize(storlek);
    }
}

void frmUTGeometri::DelHelaProcentTriangel(double BreddIn, const QString& SöktIn) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const double s = W / 9000.0;
    // An empty text becomes a blank, which matches none of the letters tested at the end; front()
    // needs a text that is not empty.
    const QChar sökt = SöktIn.isEmpty() ? QChar(u' ') : SöktIn.front().toLower();

    // Corners, and the arcs cut for 60-degree corners.
    const Heltal Ax = CInt(x0 + 0.5 * W), Ay = CInt(y0 + 0.2 * W);
    const Heltal Lx = CInt(x0 + 0.15 * W), Ly = CInt(y0 + 0.8 * W);
    const Heltal Rx = CInt(x0 + 0.85 * W), Ry = CInt(y0 + 0.8 * W);
    const double radie = 0.05 * W;
    // The offsets from a corner to where an arc of radius 0.05 W touches the sides: that point
    // lies radius * sqrt(3) along a side, which is c on the base and splits into a across and b
    // down on a slanting side. At W = 9000 they are 390, 675 and 779; d is the radius, the height
    // of the lower centres above the base.
    const Heltal a = CInt(0.1 * W * std::sqrt(3.0) / 4);
    const Heltal b = CInt(0.075 * W);
    const Heltal c = CInt(0.1 * W * std::sqrt(3.0) / 2);
    const Heltal d = CInt(0.05 * W);

    ut.SetDrawWidth(2 * s >= 1 ? 2 * s : 1);
    ut.SetFontName(QStringLiteral("comic sans ms"));
    ut.SetFontSize(24 * s >= 4 ? 1.4 * 24 * s : 5.6);

    // The sides stop at the touching points, leaving the corners open for the arcs.
    ut.Line(Ax - a, Ay + b, Lx + a, Ly - b);
    ut.Line(Lx + c, Ly, Rx - c, Ry);
    ut.Line(Ax + a, Ay + b, Rx - a, Ry - b);

    const double pi = kPi15;
    // The centre lies two radii below the apex, where a circle touches both sides of a 60-degree
    // corner. Angles run counter-clockwise from the right, so 30 to 150 degrees is the upper arc.
    ut.Circle(Ax, Ay + 0.1 * W, radie, std::nullopt, pi / 6, 5 * pi / 6);
    ut.Circle(Lx + c, Ly - d, radie, std::nullopt, 5 * pi / 6, 3 * pi / 2);
    // The lower right arc passes direction 0, so it is drawn in two pieces: from 270 degrees to
    // just short of a full turn, then from 0 to 30 degrees.
    ut.Circle(Rx - c, Ry - d, radie, std::nullopt, 3 * pi / 2, 6.28004371452599);
    ut.Circle(Rx - c, Ry - d, radie, std::nullopt, 0.0, pi / 6);

    // At this height the sides stand at about 0.267 and 0.733 of the width, so the bar ends a
    // little short of both.
    ut.Line(x0 + 0.3 * W, y0 + 0.6 * W, x0 + 0.7 * W, y0 + 0.6 * W);

    const auto centrerad = [&](const QString& text, double topp) {
        ut.SetCurrentX(x0 + 0.5 * W - ut.TextWidth(text) / 2);
        ut.SetCurrentY(y0 + topp * W);
        ut.Print(text);
    };
    centrerad(QStringLiteral("Delen"), 0.48);
    centrerad(QString::fromUtf8("0,pp ·  Hela"), 0.63);

    // Two crossing lines over the sought field, as fractions of the width.
    const auto kryss = [&](double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4) {
        ut.Line(x0 + x1 * W, y0 + y1 * W, x0 + x2 * W, y0 + y2 * W);
        ut.Line(x0 + x3 * W, y0 + y3 * W, x0 + x4 * W, y0 + y4 * W);
    };
    // The cross for the part lies above the bar; the other two lie below it, left and right of the
    // middle.
    if (sökt == u'd')
        kryss(0.38, 0.5, 0.62, 0.57, 0.38, 0.58, 0.62, 0.5);
    else if (sökt == u'p')
        kryss(0.28, 0.66, 0.47, 0.74, 0.28, 0.74, 0.47, 0.66);
    else if (sökt == u'h')
        kryss(0.53, 0.65, 0.72, 0.73, 0.53, 0.73, 0.72, 0.65);

    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
