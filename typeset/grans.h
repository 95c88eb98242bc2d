#pragma once
// The tables of limits that generators and the formula editor fill before a
// text is drawn: the limits of the sum signs (taken in the order the signs
// are drawn), the variable and target under each "lim" of a word that takes
// its label from a table, and the formula-editor flag that shifts some
// limits. One set for the whole run; the page writer loads each slot's own
// sum limits before its texts (none for a slot that set none); the last
// generator that filled a table decides what every later "lim" shows.

#include "core/falt.h"
#include "core/omvandla.h"

#include <QString>

namespace zok {

struct Gränstabeller {
    // Limits of the 1st, 2nd and 3rd sum sign of a text (elements 1..3);
    // element 0 holds the pair of the sign being drawn.
    Fält<QString, 0, 3> SummagränsÖver;
    Fält<QString, 0, 3> SummagränsUnder;
    Byte AntalSummor = 0;    // sum signs in the text, 1..3
    Byte SummaRäknare = 0;   // sum signs drawn since the last reset

    // Variable and target under the k-th table "lim" of a word (element k,
    // 1..3); the target "Ø" means infinity.
    Fält<QString, 0, 3> LimVariabel;
    Fält<QString, 0, 3> LimGräns;

    bool FormelredigerarLäge = false;

    // Element 0 holds the limits of the evaluation bracket being drawn.
    Fält<QString, 0, 3> KlammergränsÖver;
    Fält<QString, 0, 3> KlammergränsUnder;

    // Written by some generators and the formula editor; no limit is drawn
    // from them (integral and bracket limits are read from the text).
    Fält<QString, 0, 3> IntegralÖvre, IntegralUndre;
    Fält<QString, 0, 3> SummaÖvre, SummaUndre;
    Fält<QString, 0, 3> KlammerÖvre, KlammerUndre;
    Fält<QString, 0, 3> IntegralgränsÖver, IntegralgränsUnder;
    Byte IntegralRäknare = 0, KlammerRäknare = 0, AntalIntegraler = 0, AntalKlammrar = 0;

    // Counts one more sum sign drawn and puts its limits in element 0: the
    // c-th sign takes elements c (1..3); after the AntalSummor-th sign the
    // count starts again. A sign past the third gets no limits (element 0
    // keeps what the drawing left there, empty after every use). The count
    // stops at 255 instead of wrapping round to the first entry.
    void NästaSumma();
};

Gränstabeller& Gränser();

struct EgnaSummagränser;
// Sets the sum limits of the tables for a text of n sum signs (1..3) and
// keeps them with slot Nr as well; over and under hold the limits of the
// 1st..n-th sign.
void SättSummagränser(Byte Nr, Byte n, const QString* över, const QString* under);
// Loads a slot's own sum limits into the tables before its texts are drawn
// and starts the count of drawn signs again; a slot whose exercise set none
// empties them, so its sum signs draw no limits whatever was generated or
// drawn before it.
void LäsInSummagränser(const EgnaSummagränser& s);
// Empties every table and clears the counters and the flag.
void ÅterställGränser();

}  // namespace zok
