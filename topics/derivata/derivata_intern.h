#pragma once
// What the exercise types of topic 7 share: the function letter and the
// small pieces of the slope formula rows.

#include "core/omvandla.h"

#include <QString>

#include <array>

namespace zok::derivata {

// The function letter: "f" with the usual letters only, else the character
// of the code (102..104: f, g, h). The drawing variant draws the code.
QString Funktionsbokstav(Heltal kod);
QString Funktionsbokstav();
// The drawn letter, or "f" with the usual letters only.
QString FunktionsbokstavAv(const QString& dragen);

// The letter as it stands before a prime: "f " (with its blank) but "g"
// and "h" without one.
QString MedPrim(const QString& L);

// The power rule in words, as the worked solutions of the rule types end.
inline constexpr const char* kPotensregeln =
    "(´´Exponenten gånger talet framför variabeln gånger variabeln upphöjd i exponenten minskad med ett.´´) ";

// The number, in brackets when negative ("(-4)", "3").
QString Parentes(long v);

// " - v" for v >= 0, " + |v|" for v < 0 (with the given sign pieces): the
// subtraction of v written without brackets.
QString Utan(long v, const char* plus = " + ", const char* minus = " - ");

// The sum of whole numbers as the equation writer writes it, zeros left out
// ("8 - 6 + 1").
QString Summa(const std::array<long, 4>& v);

// Four terms c·x^e of a polynomial of at most third degree, the exponents
// 0..3 in a drawn order.
struct Kubik {
    std::array<long, 4> c{}, e{};

    long Term(int i, long x) const;
    std::array<long, 4> Termer(long x) const { return {Term(0, x), Term(1, x), Term(2, x), Term(3, x)}; }
    long Värde(long x) const { return Term(0, x) + Term(1, x) + Term(2, x) + Term(3, x); }

    // The terms in their order, zero terms left out, with the sign pieces
    // " -"/" " first and " - "/" + " later; with a value v the letter is
    // replaced by v (in brackets when negative) and a coefficient other than
    // ±1 gets "·".
    QString Text(const long* v = nullptr) const;
    QString Insatt(long v) const { return Text(&v); }
};

// The width in twips of a text in the window's default font, from a fixed
// table of advance widths, so the same on every machine (the value table of
// type 55 lines its columns up by it).
double Fönstertextbredd(const QString& text);

}  // namespace zok::derivata
