#pragma once
// The coefficient service's twelve computations as plain functions: the line,
// parabola or cubic with the properties the teacher typed, and the monic
// polynomial equation of degree 2..5 with given roots. Every computation is
// exact: the typed decimals are fractions (GMP's rationals), task 8's
// extreme points lie in the field of the rationals and one square root, and
// each coefficient is rounded once, from its exact value, to 7 significant
// digits. A coefficient is 0 only where it is exactly 0, so the texts carry
// no rounding residue and lose no term.

#include <QString>

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace zok {

using Exakt = mpq_class;

// The exact value of a box's text as the boxes read it (LäsRutetal's form:
// "2,5" is 5/2, "-0.00001", "1 000"); nothing for a text that is no number.
std::optional<Exakt> ExaktTal(const QString& text);

// An input of a computation: a whole number, a decimal as typed ("2,5",
// "-0.00001") or an exact value. A double is no input: its binary digits
// are not the decimal the teacher typed.
class Tal {
public:
    Tal(int v) : m_v(v) {}
    Tal(const Exakt& v) : m_v(v) {}
    // Throws OgiltigtArgument for a text that is no number.
    Tal(const char* text);
    Tal(double) = delete;
    const Exakt& v() const { return m_v; }

private:
    Exakt m_v;
};

// Why a computation gave no result.
enum class Koefficientfel {
    Inget,
    LikaX,      // two equal x values: no line or parabola through them
    // A coefficient beyond the range of a normal single, which the graph
    // tool takes:
    Utanför,    // above its largest
    FörLiten,   // not 0, below its smallest
};

struct Koefficientsvar {
    Koefficientfel fel = Koefficientfel::Inget;
    // Leading coefficient first: a line k, m; a parabola a, b, c; a cubic
    // a, b, c, d; an equation of degree n its n + 1 coefficients (1 first).
    // Each is the double of its exact value rounded to 7 significant digits,
    // so Koefficienttext writes those digits again.
    std::vector<double> koefficienter;
    QString beskrivning;   // the line under the function (empty for equations)
    int kurvtyp = 0;       // the graph tool's curve type: 7 line, 1 parabola, 10 cubic
    bool ok() const { return fel == Koefficientfel::Inget; }
};

// The message of a refusal ("" for none).
QString Felmeddelande(Koefficientfel fel);
inline const QString kLikaXMeddelande = QStringLiteral("x1 och x2 får inte ha samma värde");
inline const QString kDivisionMedNoll = QStringLiteral("Division med noll ");

// Function tasks 1..8.
Koefficientsvar LinjeGenomTvåPunkter(const Tal& x1, const Tal& y1, const Tal& x2, const Tal& y2);
Koefficientsvar LinjeMedLutning(const Tal& x1, const Tal& y1, const Tal& k);
Koefficientsvar ParabelMedExtrempunkt(const Tal& x1, const Tal& y1, const Tal& x2, const Tal& y2);
Koefficientsvar ParabelMedNollställen(const Tal& x1, const Tal& x2, const Tal& y);
Koefficientsvar ParabelGenomTrePunkter(const Tal& x1, const Tal& y1, const Tal& x2, const Tal& y2, const Tal& x3,
                                       const Tal& y3);
Koefficientsvar ParabelMedLutning(const Tal& x1, const Tal& y1, const Tal& x2, const Tal& k);
Koefficientsvar TredjegradMedExtrempunkter(const Tal& x1, const Tal& y1, const Tal& x2, const Tal& y2);
Koefficientsvar TredjegradMedNollställen(const Tal& x1, const Tal& x2, const Tal& x3, const Tal& ym);

// Equation tasks 1..4: the roots (2..5 of them) give 1, -e1, e2, -e3, ...
Koefficientsvar EkvationMedRötter(const std::vector<Tal>& rötter);

// Function task t (1..8) on the six input values x1, y1, x2, y2, x3, y3 in
// the boxes' order, and equation task t (1..4) on the first t + 1 of them.
Koefficientsvar Funktionsuppgift(int t, const Exakt (&v)[6]);
Koefficientsvar Ekvationsuppgift(int t, const Exakt (&v)[6]);

// A number of a result: rounded to 7 significant digits (halves away from
// zero) and written as a box writes a number (Rutetext): its digits in
// their places, a decimal comma, never an exponent (1e7 "10000000", 1e-5
// "0,00001"). The exact form rounds the exact value; the double form
// rounds the double's own decimal digits.
QString Koefficienttext(const Exakt& v);
QString Koefficienttext(double v);
// A point: "(" x ";" y ")", its two numbers never read as one, as they
// would with a comma ("(1,2)" reads as 1,2); öppning replaces the "(".
QString Punktpar(const Tal& x, const Tal& y, const QString& öppning = QStringLiteral("("));

// The one-line function text "y = 2x2 -3x +1" of the coefficients of x^4,
// x^3, x^2, x and the constant (zeros left out; "y = 0" for the zero
// function) that the result writer measures.
QString Funktionstext(const double (&k)[5]);
// The same coefficients from a function result (line, parabola or cubic).
void FemKoefficienter(const Koefficientsvar& svar, double (&k)[5]);

// A function result as the graph tool takes it: the curve it is, its
// leading coefficients not 0. A parabola or a cubic whose leading
// coefficients are 0 is the curve of the lower degree, and a constant is a
// straight line A = 0, B = the constant (curve type 7, 1 or 10, the
// coefficients A.. leading first, the rest 0); the zero function has no
// curve (curve type 0).
struct Överlämning {
    int kurvtyp = 0;
    double koefficienter[5] = {0, 0, 0, 0, 0};
};
Överlämning Graföverlämning(const std::vector<double>& koefficienter);
inline const QString kNollfunktionen =
    QStringLiteral("Grafen till y = 0 är x-axeln och ingen kurva att rita. "
                   "Ett koordinatsystem utan grafer ritar grafverktyget med ´´Tomt koordinatsystem´´.");

// The most digits a box's number may have: a double holds 15 exactly, and
// the window shows every number of that many digits, in the boxes, the
// description and the results, whole inside the window.
inline constexpr int kFlestSiffror = 15;
// The refusal of a box whose number has more digits.
QString FörMångaSiffror(const QString& ruta);

// The equation as marked-up text (" x^2» - 5x + 6 = 0 ") and its roots line
// ("Har rötterna 2 och 3").
QString Ekvationstext(const std::vector<double>& koefficienter);
QString Rottext(const std::vector<Tal>& rötter);

}  // namespace zok
