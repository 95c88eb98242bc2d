/*
 * Routes the area exercises to their methods and draws the grid figure they can share. The
 * constructor fills two tables that tie a number to an exercise method and, where there is one, a
 * question figure and an answer figure. Rutnät then works in stages: it fits the grid into the
 * figure width, rules it, writes the texts round the border, turns the line codes into end points
 * and draws those lines on top. All its coordinates hang on the left edge, the top edge and the
 * square side settled in the first stage.
 */
#include "topics/area/area.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "core/korvarden.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "core/yta.h"

#include <array>

namespace zok {

// The position within a row decides a figure's role: the third entry is the question figure and
// the fourth the answer figure. A type with an answer figure alone therefore needs an empty third
// entry, as row 12 has, or its figure would be taken for the question's.
frmArea::frmArea() {
    // A figure request for a type without figure methods does nothing.
    m_figurBaraMedFigurmetod = true;
    using A = frmArea;
    // One row per exercise number, in number order: exercise method, question
    // figure ("f"/"F"), answer figure ("s"/"S"). The numbers not listed
    // are routed when their types are built.
    m_rutter = Ruttabell({
        {1, Metod(this, &A::Nr1), Figur(this, &A::Nr1F)},
        {2, Metod(this, &A::Nr2), Figur(this, &A::Nr2f)},
        {3, Metod(this, &A::Nr3), Figur(this, &A::Nr3f)},
        {4, Metod(this, &A::Nr4), Figur(this, &A::Nr4F)},
        {5, Metod(this, &A::Nr5), Figur(this, &A::Nr5F)},
        {6, Metod(this, &A::Nr6), Figur(this, &A::Nr6F)},
        {7, Metod(this, &A::Nr7), Figur(this, &A::Nr7F)},
        {8, Metod(this, &A::Nr8), Figur(this, &A::Nr8F)},
        {9, Metod(this, &A::Nr9), Figur(this, &A::Nr9F)},
        {10, Metod(this, &A::Nr10), Figur(this, &A::Nr10F), Figur(this, &A::Nr10s)},
        {11, Metod(this, &A::Nr11), Figur(this, &A::Nr11F), Figur(this, &A::Nr11s)},
        {12, Metod(this, &A::Nr12), {}, Figur(this, &A::Nr12S)},
        {13, Metod(this, &A::Nr13), Figur(this, &A::Nr13F)},
        {14, Metod(this, &A::Nr14), {}, Figur(this, &A::Nr14s)},
        {15, Metod(this, &A::Nr15), Figur(this, &A::Nr15F)},
        {16, Metod(this, &A::Nr16)},
        {17, Metod(this, &A::Nr17)},
        {18, Metod(this, &A::Nr18)},
        {19, Metod(this, &A::Nr19)},
        {20, Metod(this, &A::Nr20)},
        {21, Metod(this, &A::Nr21)},
        {22, Metod(this, &A::Nr22)},
        {23, Metod(this, &A::Nr23)},
        {24, Metod(this, &A::Nr24), Figur(this, &A::Nr24F)},
        {25, Metod(this, &A::Nr25)},
        {26, Metod(this, &A::Nr26)},
        {27, Metod(this, &A::Nr27)},
        {28, Metod(this, &A::Nr28)},
        {29, Metod(this, &A::Nr29)},
        {30, Metod(this, &A::Nr30)},
        {31, Metod(this, &A::Nr31), Figur(this, &A::Nr31F)},
        {32, Metod(this, &A::Nr32), Figur(this, &A::Nr32F)},
        {33, Metod(this, &A::Nr33), Figur(this, &A::Nr33F), Figur(this, &A::Nr33s)},
        {34, Metod(this, &A::Nr34), Figur(this, &A::Nr34F), Figur(this, &A::Nr34s)},
        {35, Metod(this, &A::Nr35), Figur(this, &A::Nr35F), Figur(this, &A::Nr35s)},
        {36, Metod(this, &A::Nr36), Figur(this, &A::Nr36F), Figur(this, &A::Nr36S)},
        {37, Metod(this, &A::Nr37), Figur(this, &A::Nr37f), Figur(this, &A::Nr37s)},
        {38, Metod(this, &A::Nr38), {}, Figur(this, &A::Nr38s)},
        {39, Metod(this, &A::Nr39), Figur(this, &A::Nr39F)},
        {40, Metod(this, &A::Nr40)},
        {41, Metod(this, &A::Nr41)},
        {42, Metod(this, &A::Nr42)},
        {43, Metod(this, &A::Nr43)},
        {44, Metod(this, &A::Nr44), Figur(this, &A::Nr44F)},
        {45, Metod(this, &A::Nr45), Figur(this, &A::Nr45F)},
        {46, Metod(this, &A::Nr46), Figur(this, &A::Nr46f)},
        {60, Metod(this, &A::Nr60)},
        {61, Metod(this, &A::Nr61), Figur(this, &A::Nr61F)},
        {62, Metod(this, &A::Nr62), Figur(this, &A::Nr62F)},
        {63, Metod(this, &A::Nr63), Figur(this, &A::Nr63F)},
        {64, Metod(this, &A::Nr64), Figur(this, &A::Nr64F), Figur(this, &A::Nr64s)},
        {65, Metod(this, &A::Nr65), Figur(this, &A::Nr65F), Figur(this, &A::Nr65s)},
        {66, Metod(this, &A::Nr66), Figur(this, &A::Nr66F)},
        {67, Metod(this, &A::Nr67), Figur(this, &A::Nr67F), Figur(this, &A::Nr67s)},
        {68, Metod(this, &A::Nr68), Figur(this, &A::Nr68f), Figur(this, &A::Nr68s)},
        {69, Metod(this, &A::Nr69), Figur(this, &A::Nr69F), Figur(this, &A::Nr69s)},
        {70, Metod(this, &A::Nr70), Figur(this, &A::Nr70f), Figur(this, &A::Nr70s)},
        {71, Metod(this, &A::Nr71), {}, Figur(this, &A::Nr71s)},
        {72, Metod(this, &A::Nr72), Figur(this, &A::Nr72f)},
        {73, Metod(this, &A::Nr73)},
        {74, Metod(this, &A::Nr74)},
        {75, Metod(this, &A::Nr75)},
        {76, Metod(this, &A::Nr76)},
        {77, Metod(this, &A::Nr77), Figur(this, &A::Nr77f)},
        // 78 and 79 have no figures: a figure request does nothing.
        {78, Metod(this, &A::Nr78)},
        {79, Metod(this, &A::Nr79)},
        {80, Metod(this, &A::Nr80), Figur(this, &A::Nr80f), Figur(this, &A::Nr80s)},
    });
    // Types 47-59 have no row in the table above. The call stands after the assignment because the
    // assignment replaces whatever m_rutter held before.
    LäggTriangelrutter();
    // Number 66 stands in both tables with the same exercise method, but with the question figure
    // in m_rutter and the answer figure here. The two rows are not interchangeable.
    m_utanNummer = Ruttabell({
        {66, Metod(this, &A::Nr66), {}, Figur(this, &A::Nr66s)},
        {178, Metod(this, &A::Nr178), Figur(this, &A::Nr178F), Figur(this, &A::Nr178s)},
        {179, Metod(this, &A::Nr179), Figur(this, &A::Nr179F), Figur(this, &A::Nr179s)},
    });
}

namespace {

// A place on the drawing surface, with y growing downwards.
struct Punkt {
    double x = 0, y = 0;
};

}  // namespace

void frmArea::Rutnät(double BreddIn, double LängdIn, double HöjdIn, const QString& TxUVIn, const QString& TxUHIn,
                     const QString& TxNVIn, const QString& TxNHIn, const QString& TxUIn, const QString& TxHIn,
                     const QString& TxVIn, const QString& TxNIn, double LägeUIn, double LägeVIn, double LägeHIn,
                     double LägeNIn, const QString& Linje1In, const QString& Linje2In, const QString& Linje3In,
                     const QString& Linje4In, const QString& Linje5In, double XtraXIn, double XtraYIn,
                     const QString& XtraTxtIn) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    // The starting position is read before anything is drawn, since drawing moves it; the last
    // lines of the method put it back.
    const Heltal X0 = CInt(ut.CurrentX());
    const Heltal Y0 = CInt(ut.CurrentY());
    // LängdIn counts the columns and HöjdIn the rows.
    const Byte kolumner = CByte(LängdIn);
    const Byte rader = CByte(HöjdIn);
    // A grid without rows has no square side: nothing to draw.
    if (rader == 0) return;
    const Heltal XX = CInt(XtraXIn);
    const Heltal XY = CInt(XtraYIn);
    // The extra text is always three characters: a longer one is cut and a shorter one is filled
    // with blanks. Without an extra text, only blanks are printed at the upper left corner.
    const QString xtra = XtraTxtIn.left(3).leftJustified(3, QLatin1Char(' '));

    // A margin of 8 % of the width on each side leaves room for the texts. With W = 1000 and the
    // origin at 0, the edges are 80 and 920.
    Heltal vänster = CInt(X0 + 0.08 * W), höger = CInt(X0 + 0.92 * W);
    Heltal topp = CInt(Y0 + 0.08 * W), botten = CInt(Y0 + 0.92 * W);
    // The larger of the two counts must fill the 84 %. This value holds when there are at least as
    // many rows as columns; the wide case below replaces it.
    Enkel s = CSng(0.84 * W / rader);
    if (rader > kolumner) {
        // Half the unused width is taken from each side, which centres a tall grid. For 4 rows, 2
        // columns and W = 1000, d = 2/4 · 420 = 210, so the edges go from 80 and 920 to 290 and
        // 710: a width of 420, two squares of 210. The cast matters, as whole-number division
        // would give 0.
        const double d = static_cast<double>(rader - kolumner) / rader * 0.42 * W;
        vänster = CInt(vänster + d);
        höger = CInt(höger - d);
    } else if (kolumner > rader) {
        const double d = static_cast<double>(kolumner - rader) / kolumner * 0.42 * W;
        topp = CInt(topp + d);
        botten = CInt(botten - d);
        // For 5 columns, 3 rows and W = 1000, s = 168, and the height 752 - 248 = 504 is three
        // squares. The divisor is above 0 here, since kolumner exceeds rader.
        s = CSng(0.84 * W / kolumner);
    }

    ut.SetDrawWidth(Textstorlek(W, 1));
    // One line more than there are rows, so the border is closed. Each position is computed afresh
    // from the edge, so rounding does not add up over the grid.
    for (int i = 0; i <= rader; ++i) ut.Line(vänster, topp + i * s, höger, topp + i * s);
    for (int j = 0; j <= kolumner; ++j) ut.Line(vänster + j * s, topp, vänster + j * s, botten);

    ut.SetFontName(QStringLiteral("Arial"));
    // A floating-point division by zero raises no exception by itself, so the zero divisor is
    // caught before the font size is computed.
    if (Kör().FigurTextDelare == 0) throw DivisionMedNoll();
    ut.SetFontSize(static_cast<double>(W) / Kör().FigurTextDelare);
    // The letter H is the measure for all text offsets, so the font and its size must be set
    // first.
    const double TW = ut.TextWidth(QStringLiteral("H")), TH = ut.TextHeight(QStringLiteral("H"));
    const auto skriv = [&ut](double x, double y, const QString& t) {
        ut.SetCurrentX(x);
        ut.SetCurrentY(y);
        ut.Print(t);
    };
    // The offset to the left is the same whatever the text's length and leaves room for about one
    // letter.
    skriv(vänster - 1.1 * TW, topp - 0.5 * TH, TxUVIn);
    skriv(höger + 0.1 * TW, topp - 0.5 * TH, TxUHIn);
    skriv(vänster - 1.1 * TW, botten - 0.4 * TH, TxNVIn);
    skriv(höger + 0.1 * TW, botten - 0.4 * TH, TxNHIn);
    // The Läge values count squares from the left or top edge and may be fractions: with vänster =
    // 290 and s = 210, 1.5 gives x = 605.
    skriv(vänster + LägeUIn * s - 0.5 * TW, topp - TH, TxUIn);
    skriv(vänster - 1.1 * TW, topp + LägeVIn * s - 0.35 * TH, TxVIn);
    skriv(höger + 0.1 * TW, topp + LägeHIn * s - 0.35 * TH, TxHIn);
    skriv(vänster + LägeNIn * s - 0.5 * TW, botten, TxNIn);

    // The four tests are independent. An extra point in a corner gets its text at both sides that
    // meet there, and one inside the grid gets none.
    if (XX == 0) skriv(vänster - 1.1 * TW, topp + XY * s - 0.35 * TH, xtra);
    if (XX == kolumner) skriv(höger + 0.1 * TW, topp + XY * s - 0.35 * TH, xtra);
    if (XY == 0) skriv(vänster + XX * s - 0.5 * TW, topp - TH, xtra);
    if (XY == rader) skriv(vänster + XX * s - 0.5 * TW, botten, xtra);

    // The named points of the border and the extra point.
    const auto punkt = [&](QChar kod, Punkt& p) {
        // The digits go clockwise from the upper left corner. U, V, H and N use the same Läge
        // values as the side texts, so a line ends beside its label. An unknown code leaves p
        // untouched.
        switch (kod.unicode()) {
            case u'1': p = {double(vänster), double(topp)}; return true;
            case u'2': p = {double(höger), double(topp)}; return true;
            case u'3': p = {double(höger), double(botten)}; return true;
            case u'4': p = {double(vänster), double(botten)}; return true;
            case u'U': p = {double(CInt(vänster + LägeUIn * s)), double(topp)}; return true;
            case u'V': p = {double(vänster), double(CInt(topp + LägeVIn * s))}; return true;
            case u'H': p = {double(höger), double(CInt(topp + LägeHIn * s))}; return true;
            case u'N': p = {double(CInt(vänster + LägeNIn * s)), double(botten)}; return true;
            // Unlike the other points, this one may lie inside the grid.
            case u'X': p = {double(CInt(vänster + XX * s)), double(CInt(topp + XY * s))}; return true;
            default: return false;
        }
    };
    struct Linjeslag {
        Punkt från, till;
        QChar stil;
    };
    // An empty slot has a null character as its style, which matches neither N nor J. Codes
    // skipped below therefore draw nothing.
    std::array<Linjeslag, 5> linjer{};
    const std::array<const QString*, 5> koder{&Linje1In, &Linje2In, &Linje3In, &Linje4In, &Linje5In};
    for (std::size_t k = 0; k < koder.size(); ++k) {
        const QString& kod = *koder[k];
        // A code needs a start point, an end point and a style.
        if (kod.size() < 3) continue;
        Linjeslag l;
        // The end point and the style are counted from the end of the code, so characters in
        // between are ignored: "13N" and "1 3N" both give a solid diagonal from upper left to
        // lower right.
        if (!punkt(kod.front(), l.från) || !punkt(kod.at(kod.size() - 2), l.till)) continue;
        l.stil = kod.back();
        linjer[k] = l;
    }
    const Byte tjock = Textstorlek(W, 2);
    ut.SetDrawWidth(tjock);
    for (const Linjeslag& l : linjer) {
        if (l.stil == u'N')
            ut.Line(l.från.x, l.från.y, l.till.x, l.till.y);
        else if (l.stil == u'J')
            UTGeometri().StreckaLinje(l.från.x, l.från.y, l.till.x, l.till.y, tjock);
    }
    ut.SetDrawWidth(Textstorlek(W, 1));
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

}  // namespace zok
