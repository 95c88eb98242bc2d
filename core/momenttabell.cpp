/*
 * Holds one shared catalogue of exercise topics and fills it from a constant list in the code. The
 * catalogue's two tables run in parallel: a topic number picks the name in one and the number of
 * exercise types in the other. FyllMomenttabell has to run before lookups through Moment(), since
 * until then the slots hold only what a new Momenttabell holds. TömMomenttabell brings that first
 * state back.
 */
#include "core/momenttabell.h"

namespace zok {

namespace {

Momenttabell g_tabell;

// One row of the source list. The slot is chosen by moment and not by the row's position, so rows
// may change places but numbers must not repeat: a later row would silently overwrite an earlier
// one.
struct Post {
    int moment;
    const char* namn;
    int antal;
};

// Names exactly as the topic list shows them: leading, trailing and double
// blanks belong to the names.
constexpr Post kMoment[] = {
    {1, " Algebra Utan exponenter", 31},
    {2, " Algebra Positiva exponenter", 42},
    {3, " Algebra med Parenteser ", 52},
    {4, " Algebra Rationell ", 46},
    {5, " Algebra Negativa exponenter", 15},
    {6, " Avrundning ", 27},
    {7, " Derivata", 87},
    {8, " Diagram - Gauss - Tolka - Rita ", 27},
    {9, " Ekvationer Första graden ", 35},
    {10, "Ekvationer Andra graden", 41},
    {11, "Ekvationer Polynom högre", 16},
    {12, "Ekvationer med Nämnare", 33},
    {13, "Ekvationer Exponential ", 13},
    {14, "Ekvationer med Rottecken ", 9},
    {15, "Ekvationssystem", 17},
    {16, "Enheter med Prefix", 57},
    {17, "Enheter Blandade ", 15},
    {18, "Enheter Övriga", 6},
    {19, "Formler ", 20},
    {20, "Funktioner / Samband - Allmänt ", 5},
    {21, "Funktioner Linjära ", 56},
    {22, "Funktioner Andra grad ", 20},
    {23, "Funktioner Polynom ", 95},
    {24, "Funktioner Exponential ", 5},
    {25, "Följder av tal ", 20},
    {26, "Förändringsfaktor", 32},
    {27, "Geometri Symmetri Mönster ", 4},
    {28, "Geometri Höjd, Area ", 80},
    {29, "Geometri Vinklar Omkrets ", 40},
    {30, "Geometri Cirkeln", 27},
    {31, "Geometri Rymd Volym ", 26},
    {32, "Geometri Kroppars area ", 6},
    {33, "Geometri Pythagoras ", 7},
    {34, "Geometri Likformighet Skala ", 17},
    {35, "(Huvud-) Räkna utan miniräknare LMHGy ", 0},
    {36, "Index", 2},
    {37, "Integraler ", 23},
    {38, "Kalkylblad ", 32},
    {39, "Klockan, Tid", 44},
    {40, "Tallinjer - Koord.system (Vektorer) ", 27},
    {41, "Logaritmer Tio", 24},
    {42, "Logaritmer Naturliga, Talet e ", 8},
    {43, "(Miniräknare Tal) ", 0},
    {44, "(Miniräknaren Graf) ", 0},
    {45, "Olikheter", 28},
    {46, "Pengar, Lån, Budget", 17},
    {47, "Procent  - Procentenheter", 75},
    {48, "Promille", 10},
    {49, "ppm", 8},
    {50, "Sannolikhet  ", 22},
    {51, "Statistik", 32},
    {52, "Tal Naturliga - Räknesätten ", 54},
    {53, "Tal Negativa ", 32},
    {54, "Tal med Bråkstreck", 61},
    {55, "Tal med Decimalkomma ", 40},
    {56, "Tal med Heltalsexponenter", 28},
    {57, "Tal i Tiopotensform", 33},
    {58, "Tal med Rottecken", 8},
    {59, "Tal Rationella exponenter", 6},
    {60, "Tal Komplexa ", 8},
    {61, "Tal Delbara Prim Blandade Binära... ", 41},
    {62, "Trigonometri ", 23},
    {63, "Variabler i matematiken ", 19},
    {64, "Överslagsberäkning ", 5},
    {65, "Övriga ämnens matematik ", 14},
    {66, "FYSIK ", 29},
    {99, "OH-bild", 1},
};

}  // namespace

// Hands out the shared object itself, so writing through the reference changes the catalogue for
// every caller.
Momenttabell& Moment() { return g_tabell; }

void FyllMomenttabell() {
    g_tabell.Momentnamn[0] = QString();
    // Numbers the list skips, such as 67 to 98, keep whatever they held before.
    for (const Post& p : kMoment) {
        g_tabell.Momentnamn[p.moment] = QString::fromUtf8(p.namn);
        // TillByte throws Överflöde for a count outside 0 to 255 instead of storing a wrapped
        // value; the largest count in the list is 95.
        g_tabell.AntalIMomentet[p.moment] = TillByte(p.antal);
    }
}

void TömMomenttabell() { g_tabell = Momenttabell{}; }

}  // namespace zok
