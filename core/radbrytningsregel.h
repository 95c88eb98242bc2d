#pragma once
// Where a text holds together when it is broken into rows, the same on the
// screen (the message boxes) and on paper (the page writer's rows): a
// number is never parted from its groups of three ("1 000", "12 345,5"),
// nor from the sign or unit after it ("41 %", "5 ‰", "30 °", "12 cm",
// "3 m²", "100 kr"), nor cut between its digits; a closing quote ("´´")
// or a stop never begins a row alone but stays with the word before it,
// and an opening quote stays with the word after it. Everywhere else a row may
// break where the breaker breaks it (at a blank, and on the screen also
// after a hyphen and the like).
//
// The text may be plain or marked up: the markup codes that print nothing
// (bold on and off, the unit mark "#") are read past, and the per mille
// code stands for the per mille sign.

#include <QString>

#include <span>

namespace zok {

// Whether a row may not break between text[i - 1] and text[i]. At a blank
// (i next to a run of blanks; a blank of any kind the number reader takes,
// core/blanktecken.h) the answer is the run's: it holds a number
// to its groups of three and to its sign or unit, and holds a word of
// closing marks alone (´´, ".", ",", ")", ...) to the word before it.
// Between two non-blanks it holds a number's digits together (with its
// decimal comma or point), a closing quote, a stop or a closing bracket to
// what stands before it, and a quotation mark to what follows it.
// False at the ends of the text and across a row break (a line feed).
bool HållsIhop(const QString& text, qsizetype i);

// The units a number holds to after it, as written ("cm", "kr", "min",
// "st", ...): a word that is one of them and ends there (what follows is no
// letter).
std::span<const char16_t* const> EnheterEfterTal();

}  // namespace zok
