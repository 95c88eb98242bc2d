#pragma once
// What the exercise types of topic 23 share: the header, the function
// letter, the splitter of figure data strings and the width of a text row
// as the question sheet prints it.

#include "core/figurdata.h"
#include "core/generator.h"
#include "core/omvandla.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zok::funktionerpolynom {

inline constexpr const char* kNivåer = "E3ystYSTN";
// The empty letter or exponent of a term of the equation writer.
inline const QString kTomt;

constexpr Uppgiftshuvud Huvudet(Långt version, const char* rubrik, int svårighet, const char* typer,
                                bool miniräknare, const char* beskrivning, bool harFigur = false,
                                bool harSvarsfigur = false) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .harFigur = harFigur,
            .harSvarsfigur = harSvarsfigur};
}

// One entry of an equation row: coefficient, letter and exponent text (a
// relation is the letter "=" with coefficient 0).
struct Led {
    float k = 0;
    QString b;
    QString e;
};
inline Led Del(double k, const QString& b = {}, const QString& e = {}) { return {static_cast<float>(k), b, e}; }
inline Led Likhet() { return {0.f, QStringLiteral("="), {}}; }
// The core's Ekvation of up to ten entries, in the order given.
QString Ekv(std::initializer_list<Led> led);
// The letter of a derivative: "f " (a blank before the prime) or "g", "h".
inline QString Prim(const QString& L) { return L == QStringLiteral("f") ? QStringLiteral("f ") : L; }

// Two zeros of a quadratic held in tenths (r1 = 45 is 4,5), so that p, q
// and the rows of the pq-formula are exact decimals.
struct Nollor {
    long long r1 = 0, r2 = 0;
    // Sign case 1 negates r1, 2 r2, 3 both, 4 neither.
    void Tecken(int fall) {
        if (fall == 1 || fall == 3) r1 = -r1;
        if (fall == 2 || fall == 3) r2 = -r2;
    }
    long long p10() const { return -(r1 + r2); }   // p = -r1 - r2 in tenths
    long long q100() const { return r1 * r2; }     // q = r1 r2 in hundredths
};
// r1 = SH(12, 99) and r2 = SH(12, 99) other than ±r1, in tenths.
Nollor DraTiondelsnollor();
// A small letter other than f, g and h (SlumpaBokstav("a", "z") drawn again).
QString Variabelbokstav();

// --- Four dealt terms (slope and tangent types) -------------------------------
// A term c·x^e of a polynomial whose four terms have the exponents 0-3 in
// a dealt order and distinct coefficients -3..3 (at most one 0).
struct Polynomterm {
    int c = 0;
    int e = 0;
};
using Fyrterm = std::array<Polynomterm, 4>;
// The exponents by SlumpaSiffror(4), then the four coefficients.
Fyrterm DraFyrterm();
// The letter: the character with code SlumpaHeltal(102, 104), "f" with the
// usual letters.
QString Teckenbokstav();
// Term by term: a constant vanishes, c·x^e becomes e·c·x^(e-1).
Fyrterm Derivera(const Fyrterm& t);
// The terms written after a text ending in "=": a blank or " -" before the
// first, " + " or " - " between them, a coefficient ±1 left out before x.
QString Polynomregeln(const Fyrterm& t);
// The same terms with a (bracketed when negative) in place of x.
QString Insättningsregeln(const Fyrterm& t, int a);
// The value of each term at a.
std::array<int, 4> Termvärden(const Fyrterm& t, int a);
// The nonzero values as a sum of signed numbers ("24 + 3 - 8"), and how
// many there are.
QString Värdesumma(const std::array<int, 4>& v);
int AntalNollskilda(const std::array<int, 4>& v);

// The function letter: "f" to "h" at random ("f" only when tillåtF), and
// "f" when only the usual letters are wanted (the draw still takes place).
QString Funktionsbokstav(bool tillåtF);

// A figure data string split into at most `antal` fields at "£", walking
// over at most 255 characters; commas read as decimal points. A field that
// received no character, or one past the last, reads as 0. Fields beyond
// `antal` are dropped.
class Fältdelning {
public:
    Fältdelning(const QString& data, int antal);
    double Tal(int n) const;
    Heltal Heltal16(int n) const { return CInt(Tal(n)); }
    // Field n as written (commas turned into points); "" when it is empty.
    QString Text(int n) const;

private:
    Figurdata m_data;
    int m_antal;
};

// The width of a text row of the question sheet in its font: on the
// measuring surface when there is one (else on the current output surface),
// otherwise from the advance widths of Times New Roman, the sheet's default
// font. Only relative widths matter to the callers.
double Radbredd(const QString& rad);
// The width in twips of a text in a font, measured as Radbredd measures
// (the fallback from Times New Roman advances for Times New Roman, from
// Arial advances for any other font).
double Textbredd(const QString& text, const QString& typsnitt, double storlek, bool fet);

// --- Letters on curves ------------------------------------------------------
// A curve y = a x³ + b x² + c x + d of the default window (-6..6).
struct Kurvkoeff {
    double a = 0, b = 0, c = 0, d = 0;
    double operator()(double x) const { return ((a * x + b) * x + c) * x + d; }
};
// Where a curve's letter goes: the first x of `xs` whose point lies within
// -5..5 in height, is not on the vertical line x = lodrätX, lies a letter
// height from every letter already placed and from every other curve (at
// the same x). Without such an x the first x with the height and the
// vertical-line conditions alone, and without that slutX. Letters on one
// point, or a letter on a crossing, would leave the pupil unable to tell
// the curves apart.
struct Etikettpunkt {
    double x = 0, y = 0;
};
Etikettpunkt Etikettplats(const std::vector<Kurvkoeff>& kurvor, std::size_t egen, const std::vector<double>& xs,
                          double slutX, std::optional<double> lodrätX, const std::vector<Etikettpunkt>& placerade);
// The whole x values from `från` to `till` (either direction).
std::vector<double> HelaX(int från, int till);

// --- The y axis's caption -----------------------------------------------------
// Draws the coordinate system of the default window (-6..6, 12 steps) and
// writes the y axis's caption of several curve names ("f(x), f '(x),
// f ''(x)") inside the square, at its top, where no curve, no scale number
// and no wished place of a curve's name lies: on one row beside the axis's
// arrow head (right, then left), then in the top corners, then one name a
// row, then the same in smaller type down to seven tenths of the size the
// coordinate system gives its axis label. Such a caption is wider than the
// room above the grid, where the coordinate system writes "y". Without a
// free place it is written one name a row left of the arrow head in the
// smallest type, and the figure's labels rule takes it from there.
void KoordinatsystemMedAxeltext(double Bredd, const QString& axeltext, const std::vector<Kurvkoeff>& kurvor,
                                const std::vector<Etikettpunkt>& namn = {});

}  // namespace zok::funktionerpolynom
