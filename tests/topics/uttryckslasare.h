#pragma once
// A reader of the algebraic expressions the algebra topics write, shared by
// their tests: the expression as the page shows it, evaluated exactly for
// chosen values of its letters.
//
// Read: whole numbers, single letters (each a variable), + and -, the
// multiplication dot "·" and multiplication without a sign (2ab, 3(x+1)),
// round brackets, powers in markup ("x^3»", "a^m+n»" with an expression as
// the exponent) and the raised digits ² and ³, and fractions in markup
// ("ßx÷1¶"). Bold, unit marks, quotation marks, blanks and row breaks are
// passed by. An exponent must come out a whole number from 0 up.

#include "talallmant/talallmant_fixtur.h"

#include <QChar>
#include <QString>

#include <map>
#include <optional>

namespace zok::test {

using Bokstavsvärden = std::map<QChar, long long>;

// The exact value; nullopt for a text that is not such an expression, a
// letter without a value, a division by zero or a negative or broken
// exponent.
std::optional<Bråktal> VärderaUttryck(const QString& text, const Bokstavsvärden& värden);

// The text with the marks of bold, units and quotation and the row breaks
// removed and the blanks at its ends trimmed.
QString UtanMarkering(const QString& text);

}  // namespace zok::test
