#pragma once
// The plane-geometry figures: drawing methods that the figure methods of the
// topic generators call on the one instance UTGeometri(). Every method draws
// on the current surface Ut() from its current position, within a figure
// square of side BreddIn twips. Numeric arguments are taken as double and
// converted on entry (whole twips and counts with halves to the even
// neighbour; a value outside its type throws Överflöde).

#include "core/omvandla.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace zok {

class Etikettplatser;

// How figures set one marked-up word with its top left corner at (x, y) on
// Ut(), in the surface's font: the word typesetter SkrivOrd, unless a test
// puts a recorder in its place (an empty function restores the typesetter).
using Ordskrivare = std::function<void(Heltal x, Heltal y, const QString& ord)>;
void SättOrdskrivare(Ordskrivare skrivare);

class frmUTGeometri {
public:
    // A grid of LängdIn columns and HöjdIn rows of equal squares, as large as
    // fits into the middle 90 % of the figure square and centred along its
    // shorter direction, with optional texts across the middle of the top,
    // right, bottom and left edges (Arial, on an opaque background). Leaves
    // the line width max(4, round(2 * BreddIn / 2250)), Arial at BreddIn / 300
    // points, and the position where it was (as whole twips).
    void Rutnät(double BreddIn, double LängdIn, double HöjdIn, const QString& TextUppeIn = {},
                const QString& TextHögerIn = {}, const QString& TextNereIn = {},
                const QString& TextVänsterIn = {});

    // Fills the square in column RutaNrXIn and row RutaNrYIn (from 1 at the top
    // left) of the grid that Rutnät draws for the same width and counts from
    // the same position: a black box in the current line width filled with the
    // fill style FyllningIn. Afterwards no fill and the position as it was.
    void FyllRutaIRutnät(double BreddIn, double LängdIn, double HöjdIn, double RutaNrXIn,
                         double RutaNrYIn, double FyllningIn);

    // A framed grid of AntalVågrättIn columns and AntalLodrättIn rows in the
    // middle 80 % of the figure square, a text on each side at a position
    // counted in cells (top and bottom from the left edge, right and left from
    // the top edge), and up to two framed rectangles of cells (columns x1..x2,
    // rows y1..y2) filled with a pattern; a frame without a pattern is filled
    // solid. The position is given back.
    void RutnätKvadrat(double BreddIn, double AntalVågrättIn, double AntalLodrättIn,
                       const QString& TextUppeIn = {}, double LägeUppeIn = 0,
                       const QString& TextHögerIn = {}, double LägeHögerIn = 0,
                       const QString& TextNereIn = {}, double LägeNereIn = 0,
                       const QString& TextVänsterIn = {}, double LägeVänsterIn = 0,
                       bool R1RamIn = false, double R1x1In = 0, double R1y1In = 0,
                       double R1x2In = 0, double R1y2In = 0, double Skugga1IN = 0,
                       bool R2RamIn = false, double R2x1In = 0, double R2y1In = 0,
                       double R2x2In = 0, double R2y2In = 0, double Skugga2IN = 0);

    // The area model of a product of two fractions: a square cut into
    // LängdIndelningIn columns and HöjdIndelningIn rows, the top left
    // LängdMarkIn x HöjdmarkIn cells hatched, and on request the fractions 1/n
    // above the columns, beside the rows and in every cell (set by the
    // installed word typesetter). The position is left where the drawing ended.
    void BråkMultKvadrat(double BreddIn, double LängdIndelningIn, double HöjdIndelningIn,
                         double LängdMarkIn, double HöjdmarkIn, bool SkrivLängdIn, bool SkrivHöjdIn,
                         bool SkrivAreaIn);

    // The memory triangle of percent: a triangle with rounded corners (apex at
    // 0.5, 0.2 and base at 0.8 of the width BreddIn from the position), a bar
    // inside it with "Delen" above and "0,pp ·  Hela" below, in comic sans ms.
    // The first character of SöktIn ("d", "p" or "h", either case) crosses out
    // the part, the percentage or the whole; any other character, and an empty
    // text, crosses out nothing. Leaves the line width 2 * BreddIn / 9000 (at
    // least 1) and the type size 1.4 * 24 * BreddIn / 9000 (5.6 when
    // 24 * BreddIn / 9000 is below 4); gives the position back.
    void DelHelaProcentTriangel(double BreddIn, const QString& SöktIn);

    // --- Lines ---------------------------------------------------------------
    // A solid line from (x1In, y1In) to (x2In, y2In), fractions of the width W
    // (BreddIn; 0 counts as 4500) from the current position, in the surface's
    // width, style and colour; TextIn printed with its top left corner at the
    // second end. Tjock has no effect. Gives the position back.
    void Linje(double BreddIn, double x1In, double y1In, double x2In, double y2In, double Tjock = 0,
               const QString& TextIn = {});
    // A dashed line between two absolute points: 29 equal steps, 15 dashes on
    // the even steps, the first from the start point. Leaves line width 1 and
    // black (TjocklekIn has no effect) and gives the position back.
    void StreckaLinje(double xStartIn, double yStartIn, double xSlutIn, double ySlutIn,
                      double TjocklekIn = 1);
    // The height from (xFrånIn, yFrånIn) to the line through (x1In, y1In) and
    // (x2In, y2In), dashed from its foot, the base extended dashed when the
    // foot lies beyond it; optionally the right-angle mark, the foot's name
    // beyond the foot and a text on the middle of the height. With a placer
    // lent (Etiketter) the height and the extension go to it, the foot's
    // name takes the nearest free place by the foot and the text stands
    // beside the height's middle, a blank clear of it. Leaves width 1,
    // solid lines, black and the position at (0, 0).
    void Höjd(double BreddIn, double xFrånIn, double yFrånIn, double x2In, double y2In, double x1In,
              double y1In, bool RätMarkeringIn, const QString& BeteckningIn, const QString& TextIn,
              double TjockIn = 0, double LinjeBreddIn = 0);

    // --- Markers (absolute points; BreddIn only scales them) ------------------
    // The arc of the angle at (XMin, YMin) between the rays towards the two
    // points (the reflex side with Största), radius 500 s (times
    // RadieÄndringIn when not 0), and TextIn on the bisector 850 s out.
    // Leaves Arial at W / FigurTextDelare, Linjebredd(W, 2), not bold,
    // transparent text, the position at (0, 0). With Hörn the two points are
    // the ends of a closed figure's sides at its corner (a triangle's), and
    // with a placer the text keeps before the side joining them; in a corner
    // too narrow for it near the arc it goes out between the legs, in
    // smaller type down to seven tenths where it must.
    void MarkeraVinkel(double BreddIn, double x1In, double y1In, double XMin, double YMin,
                       double x2In, double y2In, bool Största = false, const QString& TextIn = {},
                       double RadieÄndringIn = 0, bool Hörn = false);
    // The hook of a right angle at the vertex, side 280 s (450 s with
    // StorHakeIn), and VinkelTextIn on the bisector 800 s (1000 s) out; no hook
    // when a leg has length zero. Leaves Arial at W / FigurTextDelare,
    // Linjebredd(W, 2), the position at (0, 0).
    void MarkeraRätVinkel(double BreddIn, double XSpetsIn, double YSpetsIn, double x1In, double y1In,
                          double x2In, double y2In, bool StorHakeIn = false,
                          const QString& VinkelTextIn = {});
    // TextIn centred 0.027 W from the point in the direction VinkelIn
    // (degrees), Arial at Textstorlek(W, 6), opaque. Gives the position back.
    // A placer held by the figure may move it, its middle then staying
    // within SpelrumIn degrees of that direction as seen from the point.
    void Punktbeteckning(double BreddIn, double xin, double yIn, double VinkelIn, const QString& TextIn,
                         double SpelrumIn = 60);

    // --- Unit circle (centre in the middle of the square, radius 0.435 W) ----
    // The circle on a grid of tenths with the axes, the half-unit lines, their
    // marks and a heading right-aligned at 0.98 W. Xflytt, Yflytt and Storlek
    // have no effect. Leaves width 1, Arial at Textstorlek(W, 5), opaque text.
    void EnhetsCirkeln(double BreddIn, const QString& RubrikIn = {}, double Xflytt = 0,
                       double Yflytt = 0, double Storlek = 0);
    // The radius at VinkelGraderIn with its name, a spiral angle arc from
    // RadieStartXIn radii with an arrowhead, the angle's name and the rim
    // label: "1" radians, "2" degrees, "3" a multiple of pi, "4" the end
    // point's coordinates, any other text itself (kept inside the square).
    // VinkelBågeIn has no effect.
    void RadieIEnhetscirkeln(double BreddIn, double VinkelGraderIn, const QString& RadieNamnIn,
                             bool VinkelBågeIn, double RadieStartXIn, const QString& VinkelNamnIN,
                             const QString& RandBeteckningIn);
    // The dashed drop from the radius's end point to the horizontal axis, and
    // the dashed segment from the vertical axis to the end point, each with a
    // text on its middle.
    void VågSträckaiEnhetscirkeln(double BreddIn, double VinkelIn, const QString& TextMittPåIn);
    void LodSträckaiEnhetscirkeln(double BreddIn, double VinkelIn, const QString& TextMittPåIn);

    // --- Triangles -------------------------------------------------------------
    // A triangle from its base, left and right side, inscribed in a circle of
    // diameter 0.9 W, turned RoteraIn degrees and centred by its bounding box,
    // with corner labels, heights, angle arcs, right-angle marks, side texts,
    // a centre text, compass arcs (BågarIn: pairs of the corner digits 1 to 3)
    // and a caption. Lengths that form no triangle draw a flat one.
    void Triangel(double BreddIn, double LängdBasIn, double LängdVäSidaIn, double LängdHöSidaIn,
                  double RoteraIn, const QString& HörnBet1In = {}, const QString& HörnBet2In = {},
                  const QString& HörnBet3In = {}, const QString& VinkelBet1In = {},
                  const QString& VinkelBet2In = {}, const QString& VinkelBet3In = {},
                  const QString& SidText1In = {}, const QString& SidText2In = {},
                  const QString& SidText3In = {}, bool Höjd1In = false, bool Höjd2In = false,
                  bool Höjd3In = false, bool MarkerarätIn1 = false, bool MarkerarätIn2 = false,
                  bool MarkerarätIn3 = false, const QString& HöjdFotBet1In = {},
                  const QString& HöjdFotBet2In = {}, const QString& HöjdFotBet3In = {},
                  const QString& HöjdText1In = {}, const QString& HöjdText2In = {},
                  const QString& HöjdText3In = {}, const QString& TextIMittenIn = {},
                  const QString& BågarIn = {}, const QString& RubrikIn = {});
    // A triangle cut by a transversal from the left side (TransProcNerVäIn of
    // the way down from the top) to the right side, with dashed dimension
    // lines beside the slanting sides, labels, angle marks (a text beginning
    // with "R" or "r" gives a right-angle mark) and a caption.
    void TriangelMedTransversal(
        double BreddIn, double LängdBasIn, double LängdVäSidaIn, double LängdHöSidaIn,
        double RoteraIn, const QString& HörnBetNeVäIn, const QString& HörnBetNeHöIn,
        const QString& HörnBetUppeIn, double TransProcNerVäIn, double TransProcNerHöIn,
        const QString& TransBetVäIn, const QString& TransBetMittIn, const QString& TransHöBetIn,
        const QString& SidVäBetIn, const QString& SidHöBetIn, const QString& SidNereBetIn,
        const QString& SidVäPåBetIn, const QString& SidHöPåBetIn, const QString& SidDelNereVäBetIn,
        const QString& SidDelUppeVäBetIn, const QString& SidDelNereHöBetIn,
        const QString& SidDelUppeHöBetIn, const QString& RubrikIn, const QString& VinkelCIn,
        const QString& VinkelDÖIn, const QString& VinkelEÖIn, const QString& VinkelDNIn,
        const QString& VinkelENIn, const QString& VinkelAIn, const QString& VinkelBIn);
    // The simpler variant: no growth, the triangle centred by its bounding
    // box, dotted dimension lines, labels of the sides and their parts.
    // BildTextIn has no effect.
    void TriangelMedTransversal2(
        double BreddIn, double LängdBasIn, double LängdVäSidaIn, double LängdHöSidaIn,
        double RoteraIn, const QString& HörnBet1In, const QString& HörnBet2In,
        const QString& HörnBet3In, double Trans31In, double Trans32In, const QString& TransBet1In,
        const QString& TransBet2In, const QString& Bet12In, const QString& Bet13In,
        const QString& Bet23In, const QString& Bet14In, const QString& Bet25In,
        const QString& Bet34In, const QString& Bet35In, const QString& Bet45In,
        const QString& BildTextIn = {});

    // --- Sectors and arcs ------------------------------------------------------
    // A sector of the standard circle, VinkelIn degrees from StartVinkelIn,
    // placed by its size, with its marks and texts. Gives the position back.
    void CirkelSektor(double BreddIn, double VinkelIn, double StartVinkelIn,
                      bool MarkeraVinkelIn = false, const QString& VinkelTextIn = {},
                      const QString& RadietextIn = {}, std::optional<QString> RubrikIn = {},
                      const QString& RandTextIn = {}, const QString& FälttextIn = {},
                      bool MarkeraRätIn = false, const QString& RadieBet1In = {},
                      const QString& RadieBet2In = {}, const QString& RadieText2In = {});
    // The compass arc round (xFrånIn, yFrånIn) through (xTillIn, yTillIn),
    // GapGraderIn degrees wide and centred on that point, in black.
    void BågBit(double BreddIn, double xFrånIn, double yFrånIn, double xTillIn, double yTillIn,
                double GapGraderIn);

    // --- Vectors (units of W / 20 from the middle of the square, y up) --------
    // An arrow from (xin, yIn) in direction VinkelIn, LängdIn units long
    // (negative: the opposite direction; 0: no head), dashed with StreckadIn,
    // TextIn just beyond the tip and NollTextIn at the foot.
    void Vektor(double BreddIn, double xin, double yIn, double VinkelIn, double LängdIn,
                bool StreckadIn, const QString& TextIn, const QString& NollTextIn = {});
    // Older variants with a narrow head.
    void RitaVektor3(double BreddIn, double xin, double yIn, double VinkelIn, double LängdIn,
                     bool StreckadIn, const QString& TextIn);
    void RitaVektor2(double BreddIn, double xin, double yIn, double VinkelIn, double LängdIn,
                     bool StreckadIn, const QString& TextIn);

    // --- Placed by percent of the width ------------------------------------------
    // TextIn at (xin, yIn) percent, at StorIn points in the font TypIn.
    void SkrivText(double BreddIn, double xin, double yIn, const QString& TextIn, double StorIn,
                   const QString& TypIn);
    // A circle of RadieIn percent about (xin, yIn) percent.
    void CirkelTom(double BreddIn, double xin, double yIn, double RadieIn);

    // A spreadsheet fragment: caption row, column letters, rows 1 to 8, up to
    // ten columns (widths as fractions of the column area), up to twenty cell
    // texts coded column digit, row digit, text, and a selection "c1r1c2r2".
    // AntalRaderIn has no effect; codes with a column outside 1 to 9 are skipped.
    void Kalkylblad(double BreddIn, double AntalRaderIn, const QString& RubrikIn,
                    const std::array<double, 10>& KolBred, const std::array<QString, 20>& Tx,
                    const QString& MarkeraIn = {});

    // --- Mechanics pictures and logo ---------------------------------------------
    // Only a circle of 4 % of W about the middle; the other arguments have no effect.
    void LutandePlan(double BreddIn, double yIn, const QString& TextIn, bool StreckaUtförIn,
                     bool StreckaUppåtIn, bool PilUtförIn, bool PilUppåtIn);
    // A cart about the point (xin, yIn) percent of W from the surface origin,
    // in units of SkalaIn percent, turned VinkelIn degrees clockwise.
    void RitaVagn(double BreddIn, double xin, double yIn, double SkalaIn, double VinkelIn,
                  double ViktIn, bool TextIn);
    void RitaÖga(double BreddIn, double xin, double yIn, double SkalaIn, double VinkelIn,
                 double ViktIn, bool TextIn);
    // The weight of 100, 50 or 20 (anything else draws nothing), its value in it with TextIn.
    void RitaVikt(double BreddIn, double xin, double yIn, double SkalaIn, double VinkelIn,
                  double ViktIn, bool TextIn);
    // The logo, 11 x 8 units of HöjdIn / 8 from the absolute point (xin, yIn).
    void RitaLogo(double xin, double yIn, double HöjdIn);

    // --- Ellipses (absolute points) -------------------------------------------
    // The ellipse with one axis from (x1In, y1In) to (x2In, y2In) and the other
    // half-axis OvalitetIn times half of it, each half sampled at 1001 points
    // along the axis. StreckaIn (first character): "1" dashes the half whose
    // apex is nearer the control point (xStyrIn, yStyrIn), "2" both, "b" or
    // "h" half 2; SkippaIn "1" leaves out the half nearer the control point.
    // LinjeBreddIn has no effect. Leaves Arial at W / FigurTextDelare,
    // Linjebredd(W, 2) and the position at (x2In, y2In).
    void Ellips(double BreddIn, double x1In, double y1In, double x2In, double y2In, double OvalitetIn,
                const QString& StreckaIn = QStringLiteral("0"), const QString& SkippaIn = QStringLiteral("0"),
                double xStyrIn = 0, double yStyrIn = 0, double LinjeBreddIn = 1);
    // The tangents from (FrånxIn, FrånyIn) to the same ellipse: Närmast1In the
    // one nearer in direction to (x1In, y1In), Närmast2In the other. The
    // ellipse itself is not drawn; BreddIn, the dash flags and LinjeBreddIn
    // have no effect. Leaves line width 1.
    void Tangent(double BreddIn, double FrånxIn, double FrånyIn, double x1In, double y1In, double x2In,
                 double y2In, double OvalitetIn, bool Närmast1In, bool Närmast2In, bool Strecka1In = false,
                 bool Strecka2In = false, double LinjeBreddIn = 1);

    // --- Angles (in the square at the position, turned RoteraIn degrees) -------
    // One angle of VinkelIn degrees: two rays of 0.45 W, an arc with the
    // angle's text, a field text inside the angle, labels of the upper ray's
    // end, the vertex and the lower ray's end, a right-angle mark.
    void Vinkel(double BreddIn, double VinkelIn, double RoteraIn, bool BågeIn = false,
                const QString& VinkelTextIn = {}, const QString& FälttextIn = {},
                const QString& ÖvreBetIn = {}, const QString& SpetsBetIn = {},
                const QString& UndreBetIn = {}, bool RätVinkelHakeIn = false);
    // Two lines crossing at the centre at VinkelIn degrees, arcs with texts in
    // the four angles (12, 23, 34, 41), labels of the four ends and of the
    // crossing. FälttextIn has no effect.
    void VertikalVinkel(double BreddIn, double VinkelIn, double RoteraIn, bool Båge12In = false,
                        bool Båge23In = false, bool Båge34In = false, bool Båge41In = false,
                        const QString& BågBet12In = {}, const QString& BågBet23In = {},
                        const QString& BågBet34In = {}, const QString& BågBet41In = {},
                        const QString& PunktBet1In = {}, const QString& PunktBet2In = {},
                        const QString& PunktBet3In = {}, const QString& PunktBet4In = {},
                        const QString& MittPunktBetIn = {}, const QString& FälttextIn = {});
    // A triangle ABC with the exterior angle YVinkelIn at C (the centre) and
    // the interior angle IVinkelIn at B, the sides extended beyond C
    // (VilkenYttervinkelIn 1: BC, 2: AC, 3: both), arcs and texts of the
    // exterior and interior angles, labels of corners and sides, a text in
    // the vertical angle and one inside the triangle.
    void YtterVinkel(double BreddIn, double YVinkelIn, double IVinkelIn, double VilkenYttervinkelIn,
                     double RoteraIn, bool BågeYV1In = false, bool BågeYV2In = false, bool BågeYVMIn = false,
                     bool BågeTV1In = false, bool BågeTV2In = false, bool BågeTVMIn = false,
                     const QString& BetYV1In = {}, const QString& BetYV2In = {}, const QString& BetYVMIn = {},
                     const QString& BetTV1In = {}, const QString& BetTV2In = {}, const QString& BetTVMIn = {},
                     const QString& HörnBet1In = {}, const QString& HörnBet2In = {},
                     const QString& HörnBetMIn = {}, const QString& HörnBet3In = {},
                     const QString& HörnBet4In = {}, const QString& SidBet12In = {},
                     const QString& SidBet1MIn = {}, const QString& SidBet2MIn = {},
                     const QString& FältTextUteIn = {}, const QString& TextITriangelnIn = {});
    // A quadrilateral whose corners lie AvkIn x 0.45 W from the centre in the
    // directions VmkIn (radians), turned RoteraIn degrees; arcs with texts or
    // right-angle marks in the corners asked for. V1In .. V4In have no effect.
    void Fyrhörning(double BreddIn, double RoteraIn, double Av1In, double Vm1In, double Av2In, double Vm2In,
                    double Av3In, double Vm3In, double Av4In, double Vm4In, double V1In = 0, double V2In = 0,
                    double V3In = 0, double V4In = 0, bool MarkeraV1In = false, bool MarkeraV2In = false,
                    bool MarkeraV3In = false, bool MarkeraV4In = false, const QString& VinkelText1In = {},
                    const QString& VinkelText2In = {}, const QString& VinkelText3In = {},
                    const QString& VinkelText4In = {}, bool MarkeraRätV1In = false,
                    bool MarkeraRätV2In = false, bool MarkeraRätV3In = false, bool MarkeraRätV4In = false);

    // --- The quadrilateral family (corner 1 upper right, counter-clockwise) ----
    // A parallelogram of sides BasIn and SidaIn with VinkelIn degrees at
    // corners 2 and 4, its longer diagonal 0.9 W, turned about the centre;
    // corner labels, side texts, heights, diagonals (solid or dashed) with
    // texts, angle arcs with labels, a middle text and compass arcs
    // (BågarIn: pairs of corner digits 1 to 4, centre then point).
    void Parallellogram(double BreddIn, double BasIn, double SidaIn, double VinkelIn, double RoteraIn,
                        const QString& HörnBet1In = {}, const QString& HörnBet2In = {},
                        const QString& HörnBet3In = {}, const QString& HörnBet4In = {},
                        const QString& SidText1In = {}, const QString& SidText2In = {},
                        const QString& SidText3In = {}, const QString& SidText4In = {},
                        bool HöjdFrån1In = false, bool Höjdfrån2In = false, bool Höjdfrån3In = false,
                        bool Höjdfrån4In = false, const QString& HöjdBet1In = {},
                        const QString& HöjdBet2In = {}, const QString& HöjdBet3In = {},
                        const QString& HöjdBet4In = {}, const QString& HöjdText1In = {},
                        const QString& HöjdText2In = {}, const QString& HöjdText3In = {},
                        const QString& HöjdText4In = {}, const QString& VinkelBet1In = {},
                        const QString& VinkelBet2In = {}, const QString& VinkelBet3In = {},
                        const QString& VinkelBet4In = {}, bool RitaDiagonal1In = false,
                        bool Diagonal1StreckadIn = false, bool RitaDiagonal2In = false,
                        bool Diagonal2StreckadIn = false, const QString& DiagonalText1In = {},
                        const QString& DiagonalText2In = {}, const QString& TextIMittenIn = {},
                        const QString& BågarIn = {});
    // A trapezoid with the base BasenIn at the bottom, the parallel top side
    // MotstSidaIn, the height HöjdenIn and VinkelIn degrees at the lower left
    // corner, scaled about the crossing of its diagonals and centred; the
    // parallelogram's dressing without the angle labels.
    void ParallellTrapets(double BreddIn, double BasenIn, double MotstSidaIn, double HöjdenIn,
                          double VinkelIn, double RoteraIn, const QString& HörnBet1In = {},
                          const QString& HörnBet2In = {}, const QString& HörnBet3In = {},
                          const QString& HörnBet4In = {}, const QString& SidText1In = {},
                          const QString& SidText2In = {}, const QString& SidText3In = {},
                          const QString& SidText4In = {}, bool HöjdFrån1In = false,
                          bool Höjdfrån2In = false, bool Höjdfrån3In = false, bool Höjdfrån4In = false,
                          const QString& HöjdBet1In = {}, const QString& HöjdBet2In = {},
                          const QString& HöjdBet3In = {}, const QString& HöjdBet4In = {},
                          const QString& HöjdText1In = {}, const QString& HöjdText2In = {},
                          const QString& HöjdText3In = {}, const QString& HöjdText4In = {},
                          bool RitaDiagonal1In = false, bool Diagonal1StreckadIn = false,
                          bool RitaDiagonal2In = false, bool Diagonal2StreckadIn = false,
                          const QString& DiagonalText1In = {}, const QString& DiagonalText2In = {},
                          const QString& TextIMittenIn = {}, const QString& BågarIn = {});
    // A rectangle of the proportions HöjdIn : BasIn with its corners on the
    // circle of 0.45 W, turned; corner labels, side texts, diagonals with
    // texts and a middle text.
    void Rektangel(double BreddIn, double BasIn, double HöjdIn, double RoteraIn,
                   const QString& HörnBet1In = {}, const QString& HörnBet2In = {},
                   const QString& HörnBet3In = {}, const QString& HörnBet4In = {},
                   const QString& SidText1In = {}, const QString& SidText2In = {},
                   const QString& SidText3In = {}, const QString& SidText4In = {},
                   bool RitaDiagonal1In = false, bool Diagonal1StreckadIn = false,
                   bool RitaDiagonal2In = false, bool Diagonal2StreckadIn = false,
                   const QString& DiagonalText1In = {}, const QString& DiagonalText2In = {},
                   const QString& TextIMittenIn = {});

    // --- The standard circle (centre in the middle of the square, radius
    // 0.435 W) and its parts; rim points by their angle in degrees. Each gives
    // the position back. A text that is given, even empty, is printed.
    void Cirkel(double BreddIn, std::optional<QString> RubrikIn = {}, std::optional<QString> RandTextIn = {},
                bool MedelpunktIn = true, std::optional<QString> MedelPunktsTextIn = {});
    void Korda(double BreddIn, double Vinkel1In, double Vinkel2In, std::optional<QString> TextIn = {});
    void Diameter(double BreddIn, double VinkelIn, const QString& TextIn);
    void Radie(double BreddIn, double VinkelIn, const QString& TextIn);
    // The inscribed angle at the rim point VinkelMIn between the chords to
    // Vinkel1In and Vinkel3In.
    void Randvinkel(double BreddIn, double Vinkel1In, double VinkelMIn, double Vinkel3In,
                    const QString& TextVinkelIn = {}, std::optional<QString> TextFältIn = {},
                    bool BågeIn = true, std::optional<QString> Text1In = {},
                    std::optional<QString> Text2In = {}, std::optional<QString> Text3In = {},
                    bool MarkeraRätIn = false);
    // The central angle between the radii to Vinkel1In and Vinkel2In (the
    // reflex side with StörstaIn).
    void Medelpunktsvinkel(double BreddIn, double Vinkel1In, double Vinkel2In,
                           const QString& TextVinkelIn = {}, std::optional<QString> TextFältIn = {},
                           bool VinkelBågeIn = true, bool StörstaIn = false,
                           std::optional<QString> Text1In = {}, std::optional<QString> TextMIn = {},
                           std::optional<QString> Text2In = {}, const QString& RadietextIn = {},
                           bool MarkeraRätVinkelIn = false);
    // The older height: dotted from its foot on the line through (x1In, y1In)
    // and (x2In, y2In) to (xFrånIn, yFrånIn), the base extended dotted, a
    // right-angle mark, the foot's name and a text on the height. Leaves
    // width 1, solid lines and the position at (0, 0).
    void Höjd2(double BreddIn, double xFrånIn, double yFrånIn, double x2In, double y2In, double x1In,
               double y1In, bool RätMarkeringIn, const QString& BeteckningIn, const QString& TextIn);

    // The window's sample width (the mechanics pictures store theirs here).
    Heltal FigurBredd = 9000;

    // While a figure method holds a placer here (MedEtikettplatser), the
    // angle marks and point labels add their arcs and strokes to it and
    // write their texts where it frees them of the figure's lines and
    // labels.
    Etikettplatser* Etiketter = nullptr;

private:
    // The arc of MarkeraVinkel on the side that inre chooses: given the two
    // ray directions a1 <= a2 (radians, 0 up to 2 pi), true for the arc from
    // a1 to a2 and false for the one through direction 0.
    void MarkeraVinkelSida(double BreddIn, double x1In, double y1In, double XMin, double YMin, double x2In,
                           double y2In, const std::function<bool(double a1, double a2)>& inre,
                           const QString& TextIn, double RadieÄndringIn, bool Hörn = false);
    // The arc on the side of the angle that holds the direction Mot (degrees)
    // from the vertex: callers that know which side they mark name it, so a
    // straight angle gets the side they mean.
    void MarkeraVinkelMot(double BreddIn, double x1In, double y1In, double XMin, double YMin, double x2In,
                          double y2In, double Mot, const QString& TextIn, double RadieÄndringIn = 0);
};

// The one instance, created on first use.
frmUTGeometri& UTGeometri();

// The standard circle of the circle figures in the square of side BreddIn
// at the current position: its centre and radius, and its rim point at an
// angle in degrees, in whole twips as the figures draw them.
struct Standardcirkelmått {
    Heltal Zx, Zy, R;
    std::array<Heltal, 2> Rand(double vinkel) const;
};
Standardcirkelmått Standardcirkeln(double BreddIn);

// Lends a figure's placer to the window's markers for as long as it lives.
class MedEtikettplatser {
public:
    MedEtikettplatser(frmUTGeometri& g, Etikettplatser& platser) : m_g(g), m_förra(g.Etiketter) {
        g.Etiketter = &platser;
    }
    ~MedEtikettplatser() { m_g.Etiketter = m_förra; }
    MedEtikettplatser(const MedEtikettplatser&) = delete;
    MedEtikettplatser& operator=(const MedEtikettplatser&) = delete;

private:
    frmUTGeometri& m_g;
    Etikettplatser* m_förra;
};

}  // namespace zok
