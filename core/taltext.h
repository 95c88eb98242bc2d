#pragma once
// Number texts. Every number a pupil sees is written here: with a decimal
// comma, rounded to a number of decimals or significant figures on the
// number's decimal text (half up, away from zero), never through the
// locale. Also the general number conversions (plain text, point text),
// the reader of a leading number, the equality tests with their tolerances
// and the small text pickers the generators walk texts with.
//
// Counts (decimals, significant figures, positions) are taken as double so
// that callers may pass expressions; they are converted to whole numbers
// with halves to the even neighbour, and a value outside the count's range
// throws Överflöde (OgiltigtArgument where noted). An infinite or NaN number
// has no text: every procedure that makes or compares number texts throws
// Överflöde for it.

#include "core/omvandla.h"
#include "core/txt.h"

#include <QString>

#include <concepts>

namespace zok {

class Yta;

// --- General conversions --------------------------------------------------
// Plain number text: "-" for negative values, decimal comma, no blank in
// front, no thousands separator, trailing zeros of the fraction dropped;
// 7 significant digits for a single, 15 for a double (2 -> "2", 2.5 -> "2,5",
// 0.1f -> "0,1", double(0.1f) -> "0,100000001490116").
QString Taltext(float v);
QString Taltext(double v);
// The same general text of a double at the given significant digits (1..15).
QString Taltext(double v, int gällande);
template <std::integral I>
    requires(!std::same_as<I, bool>)
QString Taltext(I v) { return Heltalstext(v); }

// Point text: the same digits with a decimal point, the zero before the
// point of a value below 1 left out, a blank in front of values >= 0
// (0.5 -> " .5", -0.5 -> "-.5", 2 -> " 2").
QString Punkttext(float v);
QString Punkttext(double v);
template <std::integral I>
    requires(!std::same_as<I, bool>)
QString Punkttext(I v) { return v < 0 ? Heltalstext(v) : QStringLiteral(" ") + Heltalstext(v); }

// Plain number text with its comma turned into a point (2.5 -> "2.5", 0.5 -> "0.5").
QString TaltextMedPunkt(float v);
QString TaltextMedPunkt(double v);
template <std::integral I>
    requires(!std::same_as<I, bool>)
QString TaltextMedPunkt(I v) { return Heltalstext(v); }

// The number at the start of a text, read up to the first character that
// cannot continue it: blanks, tabs and line feeds are skipped anywhere, then
// an optional sign, digits, one decimal point, an exponent (E or D). A text
// without a number reads as 0. Only the point is a decimal separator
// ("2,5" reads as 2). A value beyond the double range throws Överflöde; one
// too small for it reads as 0, with an exponent or without.
double LäsTal(const QString& text);

// Prints a number on a surface the way a number is printed there: a blank
// in front (in place of a plus sign; "-" for negative values), the plain
// number text, and a blank after it.
void PrintTal(Yta& yta, double v, bool stayOnLine);
void PrintTal(Yta& yta, float v, bool stayOnLine);
void PrintTal(Yta& yta, long long v, bool stayOnLine);
template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, long long>)
void PrintTal(Yta& yta, I v, bool stayOnLine) { PrintTal(yta, static_cast<long long>(v), stayOnLine); }

// --- Decimal texts ----------------------------------------------------------
// The number rounded to the given decimals (negative: tens, hundreds, ...),
// half up on its decimal text, with a decimal comma and "-" for a negative
// number; trailing zeros after the comma kept only with behållNollor
// (2.675, 2 -> "2,68"; 99.96, 1 -> "100" or "100,0"; 1250, -2 -> "1300").
// A negative number that rounds to zero is written without its sign
// (-0.001, 2 -> "0" or "0,00").
QString TalTillSträng(double tal, double decimaler, bool behållNollor = false);

// The number rounded to the given significant figures, zeros that belong to
// them written (2.5, 3 -> "2,50"; 996, 2 -> "1000"). A count outside 1..15
// throws OgiltigtArgument; the kept digits must fit 32 bits (Överflöde
// beyond: up to 8 figures always do).
QString TillGällande(double tal, double gällande);

// The number rounded to the given decimals, as a value (0.285, 2 -> 0.29).
double Avrundat(double tal, double decimaler);

// The value of TillGällande read back as a number.
double AvrundaGällande(double tal, double gällande);

// The number to the fewest significant figures, minst at least, whose text
// godtar accepts, at most eight (the most whose digits always fit); the
// eight-figure text when none is accepted. The count of figures goes to
// *antal when asked for. A row that computes with a rounded number is then
// shown with as many figures as it needs to give what the number itself
// gives: 42 · sin 25° is 17,74997, 17,7 to tenths, but 42 · 0,42262 is
// 17,75004, so the sine is shown as 0,422618.
template <class Villkor>
QString TillGällandeSåAtt(double tal, int minst, Villkor godtar, int* antal = nullptr) {
    int n = minst < 1 ? 1 : minst;
    QString t = TillGällande(tal, n);
    while (n < 8 && !godtar(static_cast<const QString&>(t))) t = TillGällande(tal, ++n);
    if (antal) *antal = n;
    return t;
}

// The digit string of a number (läge false: 0.0503 -> "503", 1200 -> "1200")
// or its count of decimals (läge true: 0.0503 -> "4", 1.5e20 -> "-19").
QString TalSiffror(double tal, bool läge);

// Places the decimal comma in a digit string (1250, 2 -> "12,5"; 5, 3 ->
// "0,005"; 12, -2 -> "1200"); trailing zeros after the comma kept only with
// behållNollor.
QString SättDecimalkomma(const QString& siffror, double decimaler, bool behållNollor = false);

// Drops the last digit of a digit string and rounds it into the rest
// (995 -> "100", 124 -> "12", 7 -> "1").
QString AvrundaSiffror(const QString& siffror);

// --- Equality tests -----------------------------------------------------------
// True when a and b agree to a relative 1e-10 (b = 0: exactly when a = 0).
bool ExaktLika(double a, double b);
// " = " when b / a lies strictly between 0.9999999 and 1.000001, else " Ã "
// (approximately equal). a = 0 throws DivisionMedNoll.
QString LikaEllerUngefär(double a, double b);
// True when the number is written exactly (to 1e-6) with that many decimals.
bool KanSkrivasDecimalt(double tal, double decimaler);
// True when the number is a whole number (no tolerance).
bool ÄrHeltal(double tal);

// --- Pairs and powers of ten ---------------------------------------------------
// Coordinate pair "(2,-3)" or "(2,5;-3)": x and y held as singles, each
// rounded by Avrundat and written by TalTillSträng; ";" between them when
// zeros are kept, a coordinate is not a whole number or is written with a
// decimal comma.
QString Talpar(double x, double y, double decimaler = 0, bool behållNollor = false);
// Coordinate pair with two significant figures per coordinate, always ";"
// ("(1,2;5,7)"). The two counts do not change the text.
QString TalparGällande(double x, double y, double gällandeX = 2, double gällandeY = 2);

// Power-of-ten form wrapped in "#" … "#" (10001, 4 -> "#1,0001·10^4»#";
// 1000 -> "#10^3»#"). The value is held and scaled in single precision. A
// mantissa that rounds to 10 is written as 1 of the next power (99999, 0 ->
// "#1·10^5»#").
// behållNollor implies skrivEtta (the mantissa 1 is written).
QString TillGrundPotensForm(double tal, double decimaler = 0, bool behållNollor = false,
                            bool skrivEtta = false, bool skrivExponentEtt = false,
                            bool skrivExponentNoll = false);

// --- Text procedures -------------------------------------------------------------
// Every "," replaced by "." (and the other way round).
QString KommaTillpunkt(const QString& text);
QString PunktTillKomma(const QString& text);
// Trailing zeros after the decimal separator removed ("2,500" -> "2,5",
// "3,000" -> "3", "100" and "2,50 m" unchanged).
QString TaBortSlutnollor(const QString& text);
// The character at a 1-based position; empty below 1 or beyond the end.
QString TeckenPå(const QString& text, double plats);
// The character at a 1-based position (note the argument order); "0" for an
// empty text, empty for position 0 or beyond the end; a negative position
// throws OgiltigtArgument.
QString TeckenNummer(double plats, const QString& text);
// The digit at a place counted from the left (1 = first digit) of a whole
// number within the 32-bit range; 0 beyond the end.
Byte SiffraPåPlats(double tal, double plats);
// The value of a text of binary digits (the last 11 characters count).
Heltal BinärTillTal(const QString& text);
// The binary digits of 0..2047 without leading zeros (5 -> "101", 0 -> "");
// any other value throws OgiltigtArgument.
QString TalTillBinär(double tal);
// Minutes as "h.mm,t": hours, a point, two-digit minutes, a comma and
// tenths of a minute (255.3 -> "4.15,3"; 249.96 -> "4.10,0"). Held in
// single precision; 0 <= minuter < 15360.
QString MinuterTillTid(double minuter);

}  // namespace zok
