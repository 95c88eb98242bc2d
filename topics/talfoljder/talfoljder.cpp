// The number-sequences window: its dispatcher and the catalogue of its types.

#include "topics/talfoljder/talfoljder.h"

#include "core/fel.h"

namespace zok {

// Builds the table that leads from a type number to the method that writes it. A new type needs a
// row here, a record at the same index in kHuvuden, a wider limit in TalföljderHuvud, and a method
// that asks for its own header number.
frmTalföljder::frmTalföljder() {
    // No type has a figure: a figure request must not generate the slot anew.
    m_figurBaraMedFigurmetod = true;
    using K = frmTalföljder;
    // Each row pairs a number with a member function, all with the same signature. The numbers are
    // written out, so the order of the rows does not decide which method a number gets, but a
    // wrong pair would still compile.
    const std::pair<int, void (K::*)(Byte&, bool)> typer[] = {
        {1, &K::Nr1},   {2, &K::Nr2},   {3, &K::Nr3},   {4, &K::Nr4},   {5, &K::Nr5},   {6, &K::Nr6},
        {7, &K::Nr7},   {8, &K::Nr8},   {9, &K::Nr9},   {10, &K::Nr10}, {11, &K::Nr11}, {12, &K::Nr12},
        {13, &K::Nr13}, {14, &K::Nr14}, {15, &K::Nr15}, {16, &K::Nr16}, {17, &K::Nr17}, {18, &K::Nr18},
        {19, &K::Nr19}, {20, &K::Nr20}, {21, &K::Nr21}};
    // Each route is made from the number, the method and this, since a member function pointer
    // needs an object to be called on.
    for (const auto& [nr, m] : typer) m_rutter.Lägg(Rutt{nr, Metod(this, m)});
}

namespace {

// Level string for types 1 to 17; types 18 to 20 take kE instead. Type 21 has no search tags at
// all.
constexpr const char* kS = "s23yEtSYTN";
constexpr const char* kE = "E23yStsYTN";

// Builds one record, folding the levels, the difficulty and the type letters into a single search
// tag with Sök. Several parameters are plain character pointers, so swapped arguments would
// compile without complaint.
constexpr Uppgiftshuvud H(Långt version, const char* rubrik, const char* nivåer, int svårighet, const char* typer,
                          bool miniräknare, const char* beskrivning) {
    // The members are named, so the reader sees what each value is for. They have to stay in the
    // order in which the struct declares them, and a member left out keeps its default.
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning};
}

// Types 3 and 4 share this description because they differ only in the sign of the difference,
// which their titles state.
constexpr const char* kTalNummer =
    "Givet starttalet och tal nummer två i en aritmetisk talföljd. Uppgift att beräkna storleken på ett tal med ett "
    "visst nummer. ";

// The empty first record makes the index equal to the type number, so a record inserted or removed
// in the middle shifts the header of each later type. The size is fixed at 22: with too few
// records the compiler fills the end with empty ones instead of reporting an error. The record for
// 21 has only a version and a title.
const Uppgiftshuvud kHuvuden[22] = {
    {},
    H(72, "Finn nästa tal i en aritmetisk talföljd ", kS, 3, "CD", false,
      "Givet början på en aritmetisk talföljd. Uppgift att komma på nästa tal i talföljden. I facit definitionen på "
      "aritmetisk talföljd. "),
    H(72, "Aritmetisk talföljd definition ", kS, 6, "BT", false,
      "Fråga antingen på vad som menas med en aritmetisk talföljd eller vad en talföljd kallas där man adderar samma "
      "tal till föregående. "),
    H(72, "Beräkna tal nummer xx (pos diff) ", kS, 7, "C", true, kTalNummer),
    H(72, "Beräkna tal nummer xx (neg diff) ", kS, 8, "C", true, kTalNummer),
    H(72, "Ge formel för beräkn. av tal nr xx", kS, 9, "M", false,
      "Givet att första talet i en aritmetisk talföljd heter a¿1« och andra #a¿1«+d.# Uppgift att skriva formeln, "
      "som beräknar tal a¿n«. "),
    H(72, "Addera heltalen 1,2,3,...,82 (jämnt antal) ", kS, 7, "R", true,
      "Beräkna summan av heltalen 1...a där a är ett slumpat jämnt tal "),
    H(72, "Addera heltalen 1,2,3,...,91 (udda antal) ", kS, 7, "R", true,
      "Beräkna summan av heltalen 1...a där a är ett slumpat udda tal "),
    H(72, "Addera helt. 23,24,25,...,86,84 (jämnt antal)  ", kS, 7, "R", true,
      "Beräkna summan av heltalen a...b där a till och med b ger ett jämnt antal tal "),
    H(72, "Add helt 19,20,21,...,112,113 (udda antal)  ", kS, 8, "R", true,
      "Beräkna summan av heltalen a...b där a till och med b ger ett udda antal tal "),
    H(72, "Härled summaformeln (jämnt antal)  ", kS, 9, "M", false,
      "Härled summaformeln för heltalen från a till och med b (jämnt antal tal). a och b slumpade variabelnamn. "),
    H(72, "Härled summaformeln (udda antal) ", kS, 9, "M", false,
      "Härled summaformeln för heltalen från a till och med b (udda antal tal). a och b slumpade variabelnamn. "),
    H(72, "Finn nästa tal i en geometrisk talföljd ", kS, 4, "C", false,
      "Givet början på en geometrisk talföljd. Uppgift att komma på nästa tal i talföljden. I facit definitionen på "
      "geometrisk talföljd. "),
    H(72, "Geometrisk talföljd definition ", kS, 6, "BT", false,
      "Fråga antingen på vad som menas med en geometisk talföljd eller vad en talföljd kallas där nästa tal fås "
      "genom multiplikation med en och samma faktor. "),
    H(72, "Beräkna nästa tal  Kvoten mindre än 1", kS, 6, "C", true,
      "Givet tre tal i en geometrisk talföljd. Kvoten är mindre än ett. Beräkna nästa tal i följden. "),
    H(72, "Beräkna nästa tal  Kvoten negativt tal ", kS, 7, "C", true,
      "Givet tre tal i en geometrisk talföljd. Kvoten är ett negativ tal. Beräkna nästa tal i följden. "),
    H(72, "Beräkna föregående tal  Två givna  ", kS, 8, "C", true,
      "Givet två tal inne i en geometrisk talföljd. Beräkna föregående tal i talföljden. "),
    H(72, "Tal1 = 1    Tal2 = 5,25   Teckna Tal8 ", kS, 8, "M", false,
      "Givet första och andra talet i en geometrisk talföljd. Uppgift att teckna ett tal med slumpat "
      "ordningsnummer längre fram i följden. "),
    H(72, "Första tal a   Kvot k   Teckna tal nr 23 ", kE, 4, "M", false,
      "Givet att första tal i en geometrisk serie är a och att kvoten är k. Uppgift att ange utseende på ett tal i "
      "serien med ett slumpat nummer. "),
    H(72, "Härled summaformeln ", kE, 7, "M", false,
      "Stegvisa uppgifter fram till summaformeln för 4-5 första talen i talföljden a  ak ak^2» ...  I facit ges "
      "formeln för s¿n«. \""),
    H(60, "Upprepade insättningar - Ett års mellanrum  ", kE, 7, "PC", false,
      "Beräkna sammanlagda beloppet om det görs upprepade insättningar av samma belopp med ett års mellanrum. "),
    {.version = 72, .rubrik = "Kollar funktionen Likamedtecken "},
};

}  // namespace

// Each Nr method gets its header here and hands it to Huvud. The reference points into the static
// table, so it can be kept without copying.
const Uppgiftshuvud& TalföljderHuvud(int typ) {
    // Index 0 exists in the table but is only a filler, so it is refused just like numbers above
    // 21. The upper limit is written as a number and has to follow the table when it grows.
    if (typ < 1 || typ > 21) throw IndexFel();
    return kHuvuden[typ];
}

}  // namespace zok
