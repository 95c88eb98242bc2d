#pragma once
// Checks that a marked-up text is well formed: every fraction, exponent,
// index and root opens and closes inside one word or "#" unit, in order,
// and every word keeps within the typesetter's limits (254 characters,
// 7 fractions, 7 roots, 4 size steps, 3 table limits, one integral or
// evaluation bracket and then no sum sign).

#include <QString>

#include <optional>

namespace zok {

// nullopt when the text is well formed, otherwise a description of the
// first fault with the word it lies in.
std::optional<QString> FormelkodFel(const QString& text);

}  // namespace zok
