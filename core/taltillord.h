#pragma once
// Numbers in Swedish words, ordinals, fraction parts, spoken clock times,
// month and weekday names. All words are lower case; VersalFörst gives a
// capital first letter. Blanks in the results are part of them: a cardinal
// ending in "tusen" keeps its trailing blank, the clock phrases for quarter
// and half past begin with a blank.

#include "core/omvandla.h"

#include <QString>

namespace zok {

// Cardinal of a whole number 0..999 999 999. With en the final "ett" becomes
// "en" (tjugoen, ett tusen en); "ett tusen " and "elva" stay as they are.
QString TalTillText(double tal, bool en = false);
// Words of the last three digits of n; empty for 0.
QString UnderTusenTillText(Långt n);
// Word of 0..19; empty for any other value.
QString UnderTjugoTillText(int n);
// Word of the tens digit 2..9 (tjugo .. nittio); empty for any other value.
QString TiotalTillText(int tiotal);
// Ordinal 1..99 (första, tjugoförsta); empty for 0 and 100..255.
QString Ordningstal(double tal);
// Name of the fraction part of a denominator (tredjedelar, with ental
// tredjedel). A denominator without a name gives the empty text.
QString DelarText(double nämnare, bool ental = false);
// Spoken time of hour 0..23 and minute 0..59 on the 12-hour clock, one
// blank and the part of the day (" på kvällen"), so two blanks stand before
// "på". With andraLäsning the times 21..29 and 31..39 past also get the
// other reading in brackets.
QString KlockslagTillText(double timme, double minut, bool andraLäsning = true);
// The spoken time of hour 0..11 and minute 0..59 without the part of the day.
QString KlockslagText(double timme, double minut, bool andraLäsning = true);
// Month 1..12 (januari ..); other numbers are taken modulo 12 (0 is december).
QString Månad(double nummer);
// Weekday 1..7 (måndag ..); other numbers are taken modulo 7 (0 is söndag).
QString VeckoDag(double nummer);
// The text with its first letter a capital (a..z, å, ä, ö); the text must
// not be empty.
QString VersalFörst(const QString& text);

}  // namespace zok
