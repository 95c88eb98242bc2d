#pragma once
// What the types of topic 63 share: the header of types 1-11, the letter
// standing for an integer, the two letters of a pair and the two people
// of a story.

#include "core/generator.h"

#include <QString>

namespace zok::variabler {

// Types 1-11: stamp 72, no calculator, a plain contents line without "#".
constexpr Uppgiftshuvud Huvud111(const char* rubrik, int svårighet, const char* typer, const char* beskrivning) {
    return {.version = 72,
            .rubrik = rubrik,
            .sökmärken = Sök("s3ytYSTEN", svårighet, typer),
            .miniräknare = false,
            .beskrivning = beskrivning,
            .listform = ListEnkel};
}

// Types 12-19: no calculator, a framed contents line.
constexpr Uppgiftshuvud Huvud1219(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                  const char* typer, const char* beskrivning) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = false,
            .beskrivning = beskrivning};
}

// The letter of types 1-11: a-c, x-z or p-q; "x" with the usual letters.
QString Variabel();

// Two consecutive letters (a/b .. c/d, or up to e/f with vidare, or
// r/s .. t/u); x and y with the usual letters.
struct Bokstavspar {
    QString V1, V2;
};
Bokstavspar DraBokstavspar(bool vidare = false);

// Two people of types 12 and 16-19: numbers 1-20, each with a drawn sex.
// Two different numbers can still give one name (the replacement of a
// refused name can land on the other's): the pair is drawn again until
// the names differ, and with initialer until their initials differ and
// neither is "O".
struct Namnpar {
    QString N1, N2;
};
Namnpar DraNamnpar(bool initialer);

// The name of person number i of sex g that differs from the names
// already in the story: while Namn gives one of them, the number is drawn
// again among 1-21 avoiding the numbers used.
QString EgetNamn(int& i, int g, const QString& annat1, const QString& annat2, int undvik1, int undvik2);

// "han " or "hon " by sex (1 a woman).
inline QString Pronomen(int g) { return g == 1 ? QStringLiteral("hon ") : QStringLiteral("han "); }

// The display number of candidate j in an order P of digits.
int Visningsnummer(const QString& P, int j);

}  // namespace zok::variabler
