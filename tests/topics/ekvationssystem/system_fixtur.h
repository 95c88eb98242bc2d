#pragma once
// What the tests of topic 15 share: generating with chosen draws or a seed,
// and an exact reader of linear equations in two letters built on the one
// expression reader of the algebra topics.

#include "topics/ekvationssystem/ekvationssystem.h"

#include "../algebrautanexponenter/algebra_fixtur.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zok::test {

class Ekvationssystem : public Momentfixtur {
protected:
    static constexpr int kMoment = 15;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The draw of the letter pair that gives x and y (also with the usual letters).
inline double XyDrag() { return Drag(60, 49, 60); }

// a·L1 + b·L2 + c = 0: the left side minus the right side of an equation.
struct Linjär {
    Bråktal a, b, c;
    Bråktal Värde(Bråktal x, Bråktal y) const { return a * x + b * y + c; }
};

// The equation of a text (one "=", terms in L1 and L2, whole numbers or a
// decimal comma, "·", brackets; the marks #, Ó, Ò, ƒ, ð, "[", "]" and a label
// ".....(A)" are dropped) as a linear equation; nullopt when a side cannot
// be read or the equation is not linear.
std::optional<Linjär> LäsLinjär(const QString& text, QChar L1, QChar L2);

// The solution of two linear equations; nullopt when the determinant is 0.
std::optional<std::pair<Bråktal, Bråktal>> Lös(const Linjär& e1, const Linjär& e2);

// The two equations of the brace ("#ƒ…# " and "#ð…# ") of a text.
std::pair<QString, QString> Klammerparet(const QString& text);

// A number with a decimal comma read exactly ("22,50", "-12,5", "3").
Bråktal Decimal(const QString& t);

}  // namespace zok::test
