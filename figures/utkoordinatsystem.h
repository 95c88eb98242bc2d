#pragma once
// The coordinate figures: coordinate systems with their own scale, function
// curves, points, tangents, vertical lines, number lines, squared paper and
// lines between points of a coordinate window. The figure methods of the
// topic generators and the graph tool call them on the one instance
// UtKoordinatsystem(). Every method draws on the current surface Ut() from
// its current position (the top left corner of the figure square of side
// BreddIn twips), keeps nothing between calls and gives the position back.
//
// Numeric arguments are taken as double and converted on entry: whole twips,
// counts and sizes with halves to the even neighbour, a value outside its
// type throws Överflöde.
//
// The coordinate window. Every method that places values on a coordinate
// system (Koordinatsystem, Koordinatsystem3, FunktionsKurva, PunktK, Tangent,
// LinjeP1P2) computes the same KoordinatFönster from the figure's position,
// its width, the wished number of steps and the four bounds, so anything
// drawn with the same arguments lands on the grid. A reversed range is
// swapped; an empty range (equal bounds, a step count of 0) draws nothing.

#include "core/omvandla.h"

#include <QString>

#include <optional>

namespace zok {

class Yta;

// The scale step for a range lo..hi in n steps: (hi - lo) / n brought to
// 1, 2, 5 or 10 times a power of ten (mantissa below 1.5, 2.5, 7.5, else
// 10). 0 when the range is empty, n is 0 or the range is not finite.
Enkel SkalSteg(double lo, double hi, double n);

// A value window widened outwards to whole scale steps and mapped onto the
// figure square: the value point (x, y) lies at (X0 + kx * x, Y0 + ky * y).
struct KoordinatFönster {
    bool Tomt = true;          // nothing to draw: an empty range or no steps
    Heltal xL = 0, yT = 0;     // the figure square, whole twips
    Heltal xR = 0, yB = 0;
    Heltal b = 0;              // its side
    int StegX = 0, StegY = 0;  // grid steps along x and y
    Enkel sx = 0, sy = 0;      // value per grid step
    Enkel xv = 0, xh = 0;      // widened left and right x
    Enkel yn = 0, yö = 0;      // widened lower and upper y
    Enkel kx = 0, X0 = 0;      // twips per x unit, twip x of x = 0
    Enkel ky = 0, Y0 = 0;      // twips per y unit (negative), twip y of y = 0

    double X(double x) const { return static_cast<double>(X0) + static_cast<double>(kx) * x; }
    double Y(double y) const { return static_cast<double>(Y0) + static_cast<double>(ky) * y; }
};

// The window of a figure of width BreddIn whose top left corner is yta's
// current position. When the bounds are exactly -6, 6, -6, 6 and 12 steps
// are wished the window is -6..6 with 12 steps each way (what the rule
// gives). Widening is closed-form (a multiple of the step is found by
// rounding the quotient, with a tolerance of 1e-4 step), so it ends on the
// grid for any range. More than 255 steps on an axis throws Överflöde.
KoordinatFönster BeräknaKoordinatFönster(const Yta& yta, double BreddIn, double AntalSteg,
                                         double MinX, double MaxX, double MinY, double MaxY);

// The squared window of the older square-grid methods: N squares of u twips
// per side, the centre (Cx, Cy) of the figure square the point (0, 0).
struct RutFönster {
    int N = 12;
    Enkel b = 0, u = 0;
    Enkel Cx = 0, Cy = 0;
    Enkel xL = 0, yT = 0, xR = 0, yB = 0;
};
// Throws DivisionMedNoll for N = 0.
RutFönster BeräknaRutFönster(const Yta& yta, double BreddIn, double AntalRutor);

class frmUtKoordinatsystem {
public:
    // --- Coordinate systems --------------------------------------------------
    // Grid, axes with arrow heads and letters, and scale numbers at every
    // fourth grid line from 0 (0 itself left out). Leaves DrawWidth 1 and
    // FontTransparent true when a text was printed; the font as last set.
    void Koordinatsystem(double BreddIn, double AntalStegÖnskatIn = 12, double MinXIn = -6,
                         double MaxXIn = 6, double MinYIn = -6, double MaxYIn = 6,
                         const QString& BytYTillIn = QStringLiteral("y"));

    // The self-scaling coordinate system: the same window as Koordinatsystem,
    // axis widths 4 * BreddIn / 9000 (at least 2, doubled on the printer),
    // numbers with two significant digits.
    void Koordinatsystem3(double BreddIn, double AntalStegÖnskatIn = 12, double MinXIn = -6,
                          double MaxXIn = 6, double MinYIn = -6, double MaxYIn = 6);

    // The older squared coordinate system: N x N squares, axes through the
    // centre, bold letters and the marks 3 and -3 on both axes. Leaves the
    // font Typsnitt of the layout.
    void Koordinatsystem2(double BreddIn, double AntalRutorIn = 12);
    // Only the N x N squares.
    void Rutnät(double BreddIn, double AntalRutorIn = 12);

    // --- Curves ------------------------------------------------------------
    // The graph of a function of the family SortIn (first character): "A",
    // "a" parabola, "T" cubic, "F" quartic, "L" line A x + B (A = 0: one
    // horizontal line), "l" the vertical line x = A, "S"/"s" sine, "C"
    // cosine, "c" cotangent, "t" tangent, "E" A B^(C x) + D, "e" A e^(B x) +
    // C, "O"/"o" the oval D x -/+ A sqrt(B - C x^2). 201 samples over the
    // window; a segment with an end outside the square is left out. With a
    // domain DefXVIn..DefXHIn the curve is drawn there, clipped to the
    // square. Samples that cannot be evaluated (outside the oval, a pole hit,
    // a negative base, an unknown letter) break the curve, and the curve is
    // not joined across a pole of "t" and "c". Leaves DrawWidth 1.
    void FunktionsKurva(const QString& SortIn, double BreddIn, double AKIn, double BKIn,
                        double CKIn = 0, double DKIn = 0, double EKIn = 0, double FKIn = 0,
                        double AntalStegÖnskatIn = 12, double MinXIn = -6, double MaxXIn = 6,
                        double MinYIn = -6, double MaxYIn = 6,
                        std::optional<double> DefXVIn = std::nullopt,
                        std::optional<double> DefXHIn = std::nullopt);
    // Draws nothing: writes the window that FunktionsKurva would use on the
    // window's own text surface (Fönsteryta).
    void FunktionsKurva3(const QString& SortIn, double BreddIn, double AKIn, double BKIn,
                         double CKIn = 0, double DKIn = 0, double EKIn = 0, double FKIn = 0,
                         double AntalStegÖnskatIn = 12, double MinXIn = -6, double MaxXIn = 6,
                         double MinYIn = -6, double MaxYIn = 6);
    // The same families on the squared window (N squares, -N/2..N/2); "L"
    // and "l" are both A x + B; y is held within the window.
    void FunktionsKurva4(const QString& SortIn, double BreddIn, double ak, double bk, double ck = 0,
                         double dk = 0, double EK = 0, double FK = 0, double AntalRutorIn = 12);

    // --- Points, tangents, lines ---------------------------------------------
    // Marks the point (xin, yIn) if it lies in the window (edges included):
    // "" or "x" a cross, "k" a cross and its coordinates, "o" an open and
    // "O" a filled circle, any other text written beside the point or
    // centred on it. Marks are cut at the edges of the square.
    void PunktK(double BreddIn, double xin, double yIn, const QString& TextIn, double AntalDecIn = 0,
                double DecNollorIn = 0, double AntalStegÖnskatIn = 12, double MinXIn = -6,
                double MaxXIn = 6, double MinYIn = -6, double MaxYIn = 6,
                bool TextMittIPunktenIn = false, bool TransparentIn = false);
    // The tangent at x = TangeringsX to a curve of FunktionsKurva, drawn as
    // an "L" line on the same window. "L" gives the line itself; a family
    // without a derivative rule, or a point where the curve or its slope is
    // not finite, gives nothing.
    void Tangent(double TangeringsX, const QString& SortIn, double BreddIn, double A, double B,
                 double C = 0, double d = 0, double e = 0, double f = 0, double AntalRutorIn = 12,
                 double MinXIn = -6, double MaxXIn = 6, double MinYIn = -6, double MaxYIn = 6);
    // The vertical line x = xin across the squared window (N = 0 means 12);
    // nothing when it lies outside the square.
    void LodrätLinje(double BreddIn, double xin, double AntalRutorIn = 12);
    // The segment between two points of the coordinate window that
    // Koordinatsystem draws for the same width, steps and bounds; ends in
    // whole twips, cut at the edges of the square. Line width and colour as
    // set by the caller.
    void LinjeP1P2(double BreddIn, double AntalStegIn, double MinXIn, double MaxXIn, double MinYIn,
                   double MaxYIn, double x1In, double y1In, double x2In, double y2In);
    // A point's label near the current position (no mark), bold, opaque.
    void PunktK2(double x1, double y1, double BreddIn, const std::optional<QString>& TextIn = std::nullopt,
                 double AntalRutorIn = 12, double XVIn = 0, double XHIn = 0, double YNIn = 0,
                 double YUIn = 0);
    // One dot at (SkalaIn * round(x1In), SkalaIn * y1In) on the surface.
    void Punkt(double x1In, double y1In, double TjocklekIn, double SkalaIn, double AntalRutor = 0,
               double XMin = 0, double YMin = 0);

    // --- Number line ---------------------------------------------------------
    // A number line from LägstaIn to HögstaIn in steps IndelningIn, numbers
    // at SkalTal1In + k * SkalDiffIn, and up to five arrows pointing down at
    // values (labels in the exercise markup). Arrows outside the figure
    // square are left out. A step of 0, or a range of no division, throws
    // DivisionMedNoll; more than 255 divisions throws Överflöde. Leaves
    // "times new roman" at 20 * BreddIn / 9000 points and DrawWidth 1.
    void Tallinje(double BreddIn, double LägstaIn, double HögstaIn, double IndelningIn,
                  double SkalTal1In, double SkalDiffIn, std::optional<double> PilLäge1In = std::nullopt,
                  const QString& PilBet1In = {}, std::optional<double> PilLäge2In = std::nullopt,
                  const QString& PilBet2In = {}, std::optional<double> PilLäge3In = std::nullopt,
                  const QString& PilBet3In = {}, std::optional<double> PilLäge4In = std::nullopt,
                  const QString& PilBet4In = {}, std::optional<double> PilLäge5In = std::nullopt,
                  const QString& PilBet5In = {});

    // --- Squared paper -------------------------------------------------------
    // A sheet of AntalRutorVågIn columns and AntalRutorLodIn rows in a square
    // of side BreddIn. Leaves DrawWidth 1 and FontTransparent true.
    void RutBlad(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn);
    // Writes TeckenIn into square (column, row) counted from 1: one character
    // centred at round(h / 22) points, a longer text shrunk a point at a time
    // below 0.8 of the square's width (not below 4 points, never below 1).
    void SkrivRB(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn, const QString& TeckenIn,
                 double VågrättIn, double LodrättIn);
    // Writes TeckenIn at round(h / 40) points (at least 1) at place 1..8 of a
    // square, clockwise from the top left; another place: the sheet's corner.
    void IndexRB(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn, double VågrättIn,
                 double LodrättIn, double PlaceringIRutanIn, const QString& TeckenIn);
    // A line between two grid points (in squares from the top left corner).
    void LinjeRB(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn, double LinjeStartXIn,
                 double LinjeStartYIn, double LinjeSlutXIn, double LinjeSlutYIn, double TjockIn);
    // A frame a tenth of a square inside square (column, row).
    void RamaInRutaRB(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn, double VågrättIn,
                      double LodrättIn);

    // --- Scale data ----------------------------------------------------------
    // Works out a step and rounded ends for LägreIn..HögreIn in about
    // AntalStegIn steps and prints every stage on Fönsteryta(); returns the
    // empty text. An empty range or 0 steps prints nothing.
    QString SkalData(double LägreIn, double HögreIn, double AntalStegIn);

    // The window's own text surface (the bench window), where FunktionsKurva3
    // and SkalData write. Without one their lines go nowhere.
    void SättFönsteryta(Yta* yta) { m_fönsteryta = yta; }
    Yta* Fönsteryta() const { return m_fönsteryta; }

private:
    Yta* m_fönsteryta = nullptr;
};

// The one instance, created on first use.
frmUtKoordinatsystem& UtKoordinatsystem();

}  // namespace zok
