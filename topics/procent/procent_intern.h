#pragma once
// What the exercise families of the percent topic share.

#include "core/formelkod.h"
#include "core/fel.h"
#include "core/omvandla.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <QString>

#include <array>

namespace zok::procent {

// The fill style of marked squares: diagonal cross-hatching (7) in a figure
// 1500 twips wide or wider, solid (0) in a narrower one.
inline Byte FyllningFör(float Bredd) { return Bredd >= 1500 ? 7 : 0; }

// The levels of every search tag of the topic.
inline constexpr const char* kNivåer = "s23ytYST";

// Separates the fields of figure data.
inline constexpr QChar kSkiljare = fk::Fältskiljare;

// Row r (from 1) of a fixed table; another row throws IndexFel.
template <class T, std::size_t N>
const T& Rad(const std::array<T, N>& tabell, double r) {
    const Byte i = CByte(r);
    if (i < 1 || i > N) throw IndexFel();
    return tabell[i - 1u];
}

// The row that digit i (from 1) of a random order of digits names.
inline Byte RadNr(const QString& ordning, int i) { return CByte(LäsTal(TeckenPå(ordning, i))); }

// The whole number nearest to täljare / nämnare, a half rounded away from
// zero as a teacher rounds (25 / 2 -> 13, -25 / 2 -> -13). Exact for every
// quotient of whole numbers; a zero denominator throws DivisionMedNoll.
inline long long AvrundadKvot(long long täljare, long long nämnare) {
    if (nämnare == 0) throw DivisionMedNoll();
    if (nämnare < 0) {
        täljare = -täljare;
        nämnare = -nämnare;
    }
    const long long a = täljare < 0 ? -täljare : täljare;
    const long long q = (2 * a + nämnare) / (2 * nämnare);
    return täljare < 0 ? -q : q;
}

// " = " when a result is exact, " Ã " (approximately equal) when it was rounded.
inline QString LikaTecken(bool exakt) { return Txt(" ", exakt ? QChar(u'=') : fk::UngefärLika, " "); }

// The grid of figure data "columns£rows£m£type£order" with its first m
// squares filled, row by row from the top left (order 1) or column by column
// (any other order). Grid types 1 to 4 are 10 x 5, 5 x 5, 5 x 4 and 5 x 2;
// another type keeps the columns and rows of the data.
void RitaFylltRutnät(const QString& Parameter, float Bredd);

}  // namespace zok::procent
