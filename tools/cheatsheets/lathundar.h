#pragma once
// The cheat sheets' ten conversion rows as data, and one pure conversion
// per row and input box: numbers in, numbers out, in double precision. The
// window reads the typed value, calls the row's conversion and writes the
// values it gives back with TillGällande at the row's digits.

#include <QString>

#include <array>
#include <optional>

namespace zok {

inline constexpr int kLathundRader = 10;

struct Lathundsrad {
    QString alternativ;                  // the option's caption
    std::array<QString, 6> etiketter;    // box labels 1..5; empty: the box is hidden
    int rutor;                           // boxes used: 1..rutor
    std::array<int, 5> ordning;          // the boxes tried as the input, in order
    int siffror;                         // significant digits of the results (0: row 1)
};
// Row r (1..10).
const Lathundsrad& LathundRad(int r);

// The values a conversion writes, by box 1..5 (nothing: the box keeps its
// text), or ok false when the input lies outside the row's domain.
struct Lathundsvar {
    bool ok = false;
    std::array<std::optional<double>, 6> ruta;
};

// Rows 2-7, 9 and 10: the value v typed in box k.
Lathundsvar Omvandla(int rad, int k, double v);
// Row 8: the empty box tom (3, 2 or 1) and the values of the other two.
Lathundsvar Parallellkoppling(int tom, double r1, double r2, double r);

// Row 1: the base-two box (eight digits at least; eight zeros for 0 and
// below, eleven ones from 2048 on) and the character of a code (nothing
// outside 35..255 and for the codes without a character).
QString BinärRuta(int kod);
std::optional<QString> TeckenFörKod(int kod);
// The code of a character: its Windows-1252 code, 63 ("?") for one outside the set.
int KodFörTecken(QChar c);

// The message, naming the row's range, for input outside it.
QString UtanförOmrådet(int rad);
inline const QString kIngenRadVald = QStringLiteral("Du har inte valt någon rad ! ");

}  // namespace zok
