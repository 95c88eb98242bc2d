#pragma once
// Random whole numbers, letters and orders, and the statistics data lists.
// Every draw comes from Rnd(). Arguments are taken as double so that
// callers may pass expressions: they are converted on entry to 16-bit
// integers or bytes (halves to the even neighbour; outside the range
// Överflöde) or to single precision. A draw that could never end (every
// value avoided) throws OändligSlinga.

#include "core/omvandla.h"

#include <QString>

#include <optional>

namespace zok {

// A whole number from låg to hög (both included) that is none of the
// avoided values. A left-out first avoided value is -32766; a left-out
// second or third is the first. A reversed range gives låg. At most 32767
// values in the range (more throws Överflöde).
Heltal SH(double låg, double hög, std::optional<double> undvik1 = std::nullopt,
          std::optional<double> undvik2 = std::nullopt, std::optional<double> undvik3 = std::nullopt);

// As SH, with the first avoided value required.
Heltal SlumpaHeltal(double låg, double hög, double undvik1,
                    std::optional<double> undvik2 = std::nullopt,
                    std::optional<double> undvik3 = std::nullopt);

// As SH over 32-bit bounds: a range of up to 2^32 values, one avoided
// value (left out: -32766). The draw is the same, floor(Rnd() x count) + låg.
Långt SHLångt(Långt låg, Långt hög, std::optional<Långt> undvik = std::nullopt);

// A random letter from the first character of lägsta to the first
// character of högsta (clamped to "A".."z"), never i j l o u v I O U V,
// nor f unless tillåtF. "x" after 20 excluded letters in a row.
QString SlumpaBokstav(const QString& lägsta, const QString& högsta, bool tillåtF = false);

// The digits 1..n (or 0..n-1 with nollStart) in random order, n 0..9.
QString SlumpaSiffror(double antal, bool nollStart = false);

// The numbers 1..n in random order joined by "£" ("3£1£4£2"), n at most 100.
QString SlumpaOrdning(double antal);

// Splits a number into random non-zero terms in Hjälp().TalDelar(1..delar)
// (the rest of 1..10 becomes 0); at most 10 parts.
void DelaUppTal(double tal, double delar);

// A drawn data set: group 1 has antal1 values from min1 to max1, each
// further group its count of values from just above the previous group's
// upper bound to its own, in steps of 10^-decimaler. With olika every value
// differs from all before it. The values in drawing order joined by "£",
// each in plain number text (single precision). At most 50 values.
QString SlumpaStatistikUnderlag(double decimaler, bool olika, double min1, double antal1,
                                double max1, double antal2 = 0, double max2 = 0,
                                double antal3 = 0, double max3 = 0, double antal4 = 0,
                                double max4 = 0, double antal5 = 0, double max5 = 0,
                                double antal6 = 0, double max6 = 0, double antal7 = 0,
                                double max7 = 0, double antal8 = 0, double max8 = 0,
                                double antal9 = 0, double max9 = 0, double antal10 = 0,
                                double max10 = 0);

// The numbers of a data list ("£"-separated) in random order.
QString RörOmStatistikUnderlag(const QString& lista);

// The numbers of a data list in ascending order ("3£" -> "0£3").
QString SorteraStatistikUnderlag(const QString& lista);

}  // namespace zok
