#pragma once
// The algebra topics' expression reader as topic 2's tests use it: the
// expression as the page shows it (bold, unit and quotation marks and row
// breaks included), evaluated exactly for chosen letter values by the one
// reader of tests/topics/algebrautanexponenter/lasare.cpp (whole numbers,
// letters, + - ·, multiplication without a sign, brackets, powers "^…»" with
// an expression as exponent, ² and ³, fractions "ß…÷…¶").

#include "algebrautanexponenter/algebra_fixtur.h"

#include <QString>

#include <optional>

namespace zok::test {

// The exact value; nullopt for a text that is not such an expression, a
// letter without a value or a division by zero.
std::optional<Bråktal> VärderaUttryck(const QString& text, const Bokstavsvärden& värden);

// The text with the marks of bold, units and quotation and the row breaks
// removed and the blanks at its ends trimmed.
QString UtanMarkering(const QString& text);

}  // namespace zok::test
