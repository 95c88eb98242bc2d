#pragma once
// Words with a "]", typeset at 12 points, and what the printed page shows of
// each: the characters at the text's size, at an exponent's size and at the
// limits' size, each read left to right with the blanks left out, a
// bracket's upper limit before its lower one. Written by looking at the
// review sheet artefakter/klammerord.png (topics_granskning_tests), where
// each word stands printed large beside its markup.

#include <vector>

namespace zok::test {

struct Klammerord {
    const char* ord;       // the markup, UTF-8 ("£" and "@" end the limits)
    const char* hel;       // at the text's size
    const char* upphöjt;   // at an exponent's size
    const char* gränser;   // at the limits' size
};

inline constexpr float kKlammerStorlek = 12;

inline const std::vector<Klammerord>& Klammerorden() {
    static const std::vector<Klammerord> t = {
        // Plain closing brackets: everything at the text's size.
        {"bokstavsordning.]", "bokstavsordning.]", "", ""},
        {"[(-2)·(-4)]·(-3)", "[(-2)·(-4)]·(-3)", "", ""},
        {"h(x)=0].", "h(x)=0].", "", ""},
        {"[a]+[b]", "[a]+[b]", "", ""},
        // Evaluation brackets: the limits small beside the bracket.
        {"[x]0£3@", "[x]", "", "30"},
        {"[x^2»]1£3@", "[x]", "2", "31"},
        {"a]b£c@d", "a]d", "", "cb"},
        // A plain bracket before an evaluation bracket in one word.
        {"[(a)]·b]1£2@", "[(a)]·b]", "", "21"},
        {"[a]·b ]x£1@", "[a]·b]", "", "1x"},
        {"[a]·b]x£1@", "[a]·b]", "", "1x"},
        // As the integral types write them (topic 37).
        {"[2x^2»  + 6x ]3£8@  = ", "[2x+6x]=", "2", "83"},
        {"[-0,32x³ + 2,4x²]0£5@  = ", "[-0,32x³+2,4x²]=", "", "50"},
        {"[0,25 x^4»  + 2,5 x^2»  - 2x]-3£2@", "[0,25x+2,5x-2x]", "42", "2-3"},
        {"[0,03x^3» - 0,72x^2» + 3,51x]3£13@  = ", "[0,03x-0,72x+3,51x]=", "32", "133"},
    };
    return t;
}

}  // namespace zok::test
