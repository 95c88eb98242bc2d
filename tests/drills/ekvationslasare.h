#pragma once
// Reads a drill item back as the page shows it: the markup stripped, the
// equation "X op Y = Z" (op +, -, · or a fraction bar), each of X, Y, Z a
// whole number (perhaps "(-5)" or " 5") or the pupil's blank (a row of
// points, or blanks only inside a fraction). The answer check solves the
// question itself and compares the answer with it.

#include <QString>

#include <array>
#include <optional>

namespace zok::test::drill {

struct Ekvation {
    QChar op;                                      // '+', '-', u'·' or u'÷'
    std::array<std::optional<long long>, 3> tal;   // X, Y, Z; nothing: the blank
    QString fet;                                   // the bold part, markup stripped
    bool fel = true;                               // not readable
    QString varför;
};

Ekvation LäsEkvation(const QString& text);

// The item form read back: 1 + ... 12 ÷ in the quick sheet's numbering
// (operation by op, then the blank's place: Z, Y, X for + and ·; for - and
// ÷ the place as the quick sheet orders them).
struct Kontroll {
    bool ok = false;
    QString fel;
    Ekvation fråga, svar;
    int blank = -1;     // 0 X, 1 Y, 2 Z
    long long lösning = 0;
};

// Solves the question, checks the answer: the same operation, the question's
// numbers with the blank filled by the solution, the equation true, and,
// when fetLösning, the bold part the solution.
Kontroll KontrolleraPar(const QString& fråga, const QString& svar, bool fetLösning);

}  // namespace zok::test::drill
