#pragma once
// The coefficient service's twelve computations as plain functions: the line,
// parabola or cubic with the properties the teacher typed, and the monic
// polynomial equation of degree 2..5 with given roots. Numbers come in as the
// doubles read from the boxes and are computed in double; every coefficient is
// rounded to 7 significant digits and one that is tiny against the largest is
// an exact 0, so the texts carry no rounding residue of the arithmetic.

#include <QString>

#include <vector>

namespace zok {

// Why a computation gave no result.
enum class Koefficientfel {
    Inget,
    LikaX,      // two equal x values: no line or parabola through them
    Utanför,    // a coefficient beyond the single range the graph tool takes
};

struct Koefficientsvar {
    Koefficientfel fel = Koefficientfel::Inget;
    // Leading coefficient first: a line k, m; a parabola a, b, c; a cubic
    // a, b, c, d; an equation of degree n its n + 1 coefficients (1 first).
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
Koefficientsvar LinjeGenomTvåPunkter(double x1, double y1, double x2, double y2);
Koefficientsvar LinjeMedLutning(double x1, double y1, double k);
Koefficientsvar ParabelMedExtrempunkt(double x1, double y1, double x2, double y2);
Koefficientsvar ParabelMedNollställen(double x1, double x2, double y);
Koefficientsvar ParabelGenomTrePunkter(double x1, double y1, double x2, double y2, double x3,
                                       double y3);
Koefficientsvar ParabelMedLutning(double x1, double y1, double x2, double k);
Koefficientsvar TredjegradMedExtrempunkter(double x1, double y1, double x2, double y2);
Koefficientsvar TredjegradMedNollställen(double x1, double x2, double x3, double ym);

// Equation tasks 1..4: the roots (2..5 of them) give 1, -e1, e2, -e3, ...
Koefficientsvar EkvationMedRötter(const std::vector<double>& rötter);

// Function task t (1..8) on the six input values x1, y1, x2, y2, x3, y3 in
// the boxes' order, and equation task t (1..4) on the first t + 1 of them.
Koefficientsvar Funktionsuppgift(int t, const double (&v)[6]);
Koefficientsvar Ekvationsuppgift(int t, const double (&v)[6]);

// A number of a result: rounded to 7 significant digits and written as a
// box writes a number (Rutetext): its digits in their places, a decimal
// comma, never an exponent (1e7 "10000000", 1e-5 "0,00001").
QString Koefficienttext(double v);
// A point: "(" x ";" y ")", its two numbers never read as one, as they
// would with a comma ("(1,2)" reads as 1,2); öppning replaces the "(".
QString Punktpar(double x, double y, const QString& öppning = QStringLiteral("("));

// The one-line function text "y = 2x2 -3x +1" of the coefficients of x^4,
// x^3, x^2, x and the constant (zeros left out) that the result writer
// measures.
QString Funktionstext(const double (&k)[5]);
// The same coefficients from a function result (line, parabola or cubic).
void FemKoefficienter(const Koefficientsvar& svar, double (&k)[5]);

// The equation as marked-up text (" x^2» - 5x + 6 = 0 ") and its roots line
// ("Har rötterna 2 och 3").
QString Ekvationstext(const std::vector<double>& koefficienter);
QString Rottext(const std::vector<double>& rötter);

}  // namespace zok
