#pragma once
// The longest numbers the coefficient service's boxes take, 15 digits with
// a sign and a decimal comma (17 characters), far from each other, in every
// box of every task: the eight functions, then the four equations. "" is a
// box the window fills itself (task 6's y2, a copy of y1).

#include <vector>

namespace zok::test {

struct LängstaUppgiften {
    bool funktion;
    int n;
    std::vector<const char*> in;   // the boxes x1, y1, x2, y2, x3, y3 in order
};

inline const std::vector<LängstaUppgiften>& LängstaTalen() {
    static const char* const x[] = {"-1234567,89012345", "1234567,89012346", "-234567,890123456"};
    static const char* const y[] = {"-9876543,21098765", "9876543,21098764", "-876543,210987654"};
    static const std::vector<LängstaUppgiften> uppgifter = {
        {true, 1, {x[0], y[0], x[1], y[1]}},
        {true, 2, {x[0], y[0], "-8,76543210987654"}},
        {true, 3, {x[0], y[0], x[1], y[1]}},
        {true, 4, {x[0], x[1], y[0]}},
        {true, 5, {x[0], y[0], x[1], y[1], x[2], y[2]}},
        {true, 6, {x[0], y[0], x[1], "", "-8,76543210987654"}},
        {true, 7, {x[0], y[0], x[1], y[1]}},
        {true, 8, {x[0], x[1], x[2], y[0]}},
        {false, 1, {x[0], y[0]}},
        {false, 2, {x[0], y[0], x[1]}},
        {false, 3, {x[0], y[0], x[1], y[1]}},
        {false, 4, {x[0], y[0], x[1], y[1], x[2]}},
    };
    return uppgifter;
}

}  // namespace zok::test
