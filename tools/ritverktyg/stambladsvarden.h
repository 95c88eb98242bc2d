#pragma once
// The arithmetic of the stem-and-leaf tool, without its window: the values
// of the 50 value boxes read exactly from their typed decimals, the checks
// that make the count, the figure and the explanations see the same values,
// the sorting, and the worked median and quartiles with the boxes they name
// and the numbers the box plot gets. A mean of two values is written exactly
// with one decimal more than the values have.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace zok {

inline constexpr int kStambladsRutor = 50;
// More decimals than this are refused (a leaf must stay exact in the figure).
inline constexpr int kStambladsDecimaler = 3;
// Values beyond this size either way are refused (the figure leaves out
// values above it).
inline constexpr int kStambladsGräns = 10000;

// A typed decimal number exactly: heltal / 10^decimaler.
struct Decimaltal {
    long long heltal = 0;
    int decimaler = 0;
    // The number as a whole count of 10^-d (d at least decimaler).
    long long Skalat(int d) const;
    double Värde() const;
};

// The number a box holds: blanks around it, a sign, digits with a decimal
// comma or point. Anything else (also an empty text) is no number. Exact
// up to 18 digits after the leading zeros; a whole part of more than 15
// digits reads as 10^15 of its sign, and decimals beyond the 18 digits are
// cut to one last digit that is 1 when what was cut is not all zeros, so a
// value is read on the right side of every limit and with as many decimals
// as are too many.
std::optional<Decimaltal> LäsDecimaltal(const QString& text);

// skalat / 10^d with a decimal comma; trailing zeros kept only with
// behållNollor ("-0,005", "7,0", "2,75").
QString Decimaltext(long long skalat, int d, bool behållNollor);

// The tool's values: boxes 1..n, all numbers.
struct Stambladstal {
    std::vector<Decimaltal> tal;
    int decimaler = 0;   // the largest count of decimals among them
    int Antal() const { return static_cast<int>(tal.size()); }
};

// Why the boxes cannot be used as they stand.
struct Stambladsvägran {
    QString text;
    QString rubrik;
};

inline const QString kStambladRubrik = QStringLiteral("Stopp!");
inline const QString kIngaTalAttSortera = QStringLiteral("Det finns inga tal att sortera. ");
QString TalEfterTomRutaText(int tom, int ruta);
QString InteEttTalText(int ruta, const QString& text);
QString FörStortTalText(int ruta);
QString FörMångaDecimalerText(int ruta);

// Reads the value boxes (texts of boxes 1..50 in order): the values up to
// the first empty box, or the first reason why not, naming the box. No
// values at all is a refusal too (ingaTal says which text), and so are
// values that need more rows than the figure draws.
std::variant<Stambladstal, Stambladsvägran> LäsStambladsrutor(const QStringList& rutor, const QString& ingaTal);

// The values in ascending order (equal values keep their order), each
// written with the common count of decimals, zeros kept.
QStringList SorteradeTexter(const Stambladstal& t);

// One worked step: its four lines, the box or boxes it names (equal when
// one) and the number it finds as the box plot gets it.
struct Stambladssteg {
    std::array<QString, 4> rader;
    int ruta1 = 0, ruta2 = 0;
    QString värde;
};

// The steps on sorted values; rutor holds the texts of boxes 1..n (at least
// one). The boxes come from the stem-and-leaf figure's positions, so the
// bold leaves and the coloured boxes agree; for an odd count the median
// counts in both halves.
Stambladssteg MedianSteg(const QStringList& rutor);
Stambladssteg NedreKvartilSteg(const QStringList& rutor);
Stambladssteg ÖvreKvartilSteg(const QStringList& rutor);

}  // namespace zok
