/*
 * Builds Swedish words from numbers by looking up tables and joining the pieces. A cardinal is
 * split into millions, thousands and the rest, and each group goes through UnderTusenTillText,
 * which takes its parts from UnderTjugoTillText and TiotalTillText. The clock phrases reuse the
 * cardinals for hours and minutes, and KlockslagTillText adds the part of the day. The tables are
 * constant and no call leaves state behind, so the procedures can be called in any order.
 */
#include "core/taltillord.h"

#include "core/fel.h"
#include "core/win1252.h"

#include <array>
#include <cmath>

namespace zok {

namespace {

constexpr std::array<const char*, 20> kUnderTjugo = {
    "noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio",
    "tio", "elva", "tolv", "tretton", "fjorton", "femton", "sexton", "sjutton", "arton", "nitton"};

// Starts at twenty, so the index is the tens digit minus 2: digit 4 reads entry 2, fyrtio.
constexpr std::array<const char*, 8> kTiotal = {
    "tjugo", "trettio", "fyrtio", "femtio", "sextio", "sjuttio", "åttio", "nittio"};

// The empty entry 0 keeps the index equal to the number; Ordningstal returns before it could be
// read.
constexpr std::array<const char*, 20> kOrdningUnderTjugo = {
    "", "första", "andra", "tredje", "fjärde", "femte", "sjätte", "sjunde", "åttonde",
    "nionde", "tionde", "elfte", "tolfte", "trettonde", "fjortonde", "femtonde",
    "sextonde", "sjuttonde", "artonde", "nittonde"};

constexpr std::array<const char*, 8> kOrdningTiotal = {
    "tjugonde", "trettionde", "fyrtionde", "femtionde", "sextionde", "sjuttionde",
    "åttionde", "nittionde"};

// One denominator with its word. The table is searched instead of indexed because the denominators
// jump from 37 to 100 and then go by powers of ten.
struct Delnamn {
    Långt nämnare;
    // UTF-8 and singular; DelarText appends the plural ending.
    const char* ord;
};

// Singular names of the fraction parts, as the exercises write them.
constexpr Delnamn kDelar[] = {
    {1, "hel"}, {2, "halv"}, {3, "tredjedel"}, {4, "fjärdedel"}, {5, "femtedel"},
    {6, "sjättedel"}, {7, "sjundedel"}, {8, "åttondel"}, {9, "niondel"}, {10, "tiondel"},
    {11, "elftedel"}, {12, "tolftedel"}, {13, "trettondel"}, {14, "fjortondel"},
    {15, "femtondel"}, {16, "sextondel"}, {17, "sjuttondel"}, {18, "artondel"},
    {19, "nittondel"}, {20, "tjugondel"}, {21, "tjugoendel"}, {22, "tjugoandradel"},
    {23, "tjugotredjedel"}, {24, "tjugofjärdedel"}, {25, "tjugofemtedel"},
    {26, "tjugosjättedel"}, {27, "tjugosjundedel"}, {28, "tjugoåttondel"},
    {29, "tjugoniondel"}, {30, "trettiondel"}, {31, "trettioendel"}, {32, "trettioandradel"},
    {33, "trettiotredjedel"}, {34, "trettiofjärdedel"}, {35, "trettiofemtedel"},
    {36, "trettiosjätteedel"}, {37, "trettiosjundedel"}, {100, "hundradel"},
    {1000, "tusendel"}, {10000, "tiotusendel"}, {100000, "hundratusendel"},
    {1000000, "milliondel"}, {10000000, "tiomilliondel"}};

constexpr std::array<const char*, 12> kMånader = {
    "januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti",
    "september", "oktober", "november", "december"};

constexpr std::array<const char*, 7> kVeckodagar = {
    "måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag", "söndag"};

// The word tables are narrow strings, so they must be decoded as UTF-8 for å, ä and ö to come out
// right.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// " på natten" and so on, by the hour of the 24-hour clock.
QString Dagsdel(Heltal timme) {
    if (timme >= 0 && timme <= 5) return QStringLiteral(" på natten");
    if (timme >= 6 && timme <= 7) return QStringLiteral(" på morgonen");
    if (timme >= 8 && timme <= 10) return QStringLiteral(" på förmiddagen");
    if (timme >= 11 && timme <= 14) return QStringLiteral(" på dagen");
    if (timme >= 15 && timme <= 17) return QStringLiteral(" på eftermiddagen");
    if (timme >= 18 && timme <= 23) return QStringLiteral(" på kvällen");
    // An hour outside 0..23 has no part of the day.
    return QString();
}

// "en minut", "fem minuter".
QString Minuter(int antal) {
    // The flag gives "en minut" for 1 and "tjugoen minuter" for 21.
    QString s = TalTillText(antal, true) + QStringLiteral(" minut");
    if (antal > 1) s += QStringLiteral("er");
    return s;
}

// Expects an hour 0..11. Up to minute 20 the phrase names the current hour, from 21 on the next
// one, so hour 11 leads to tolv. Hour 0 is spoken as tolv, but its next hour is ett. A minute
// outside 0..59 gives the empty text.
QString Klockslag(Heltal timme, Heltal minut, bool andraLäsning) {
    const QString dennaTimme = TalTillText(timme == 0 ? 12 : timme);
    const QString nästaTimme = TalTillText(timme + 1);
    const int m = minut;
    if (m == 0) return dennaTimme;
    // Must be tested before the range 1..20, which would otherwise say "femton minuter över".
    if (m == 15) return QStringLiteral(" kvart över ") + dennaTimme;
    if (m >= 1 && m <= 20) return Minuter(m) + QStringLiteral(" över ") + dennaTimme;
    if (m >= 21 && m <= 29) {
        // Counts down to the half hour: 1 and 25 give "fem minuter i halv två", with "(tjugofem
        // minuter över ett)" as the other reading.
        QString s = Minuter(30 - m) + QStringLiteral(" i halv ") + nästaTimme;
        if (andraLäsning)
            s += QStringLiteral(" (") + Minuter(m) + QStringLiteral(" över ") + dennaTimme +
                 QStringLiteral(")");
        return s;
    }
    if (m == 30) return QStringLiteral(" halv ") + nästaTimme;
    if (m >= 31 && m <= 39) {
        QString s = Minuter(m - 30) + QStringLiteral(" över halv ") + nästaTimme;
        // Here 60 - m is 21..29, so the plural "minuter" can be written out: 1 and 35 add
        // "(tjugofem minuter i två)".
        if (andraLäsning)
            s += QStringLiteral(" (") + TalTillText(60 - m, true) + QStringLiteral(" minuter i ") +
                 nästaTimme + QStringLiteral(")");
        return s;
    }
    // Must come before the range 40..59, which also contains 45.
    if (m == 45) return QStringLiteral(" kvart i ") + nästaTimme;
    if (m >= 40 && m <= 59) return Minuter(60 - m) + QStringLiteral(" i ") + nästaTimme;
    return QString();
}

}  // namespace

QString UnderTjugoTillText(int n) {
    if (n < 0 || n > 19) return QString();
    return U(kUnderTjugo[static_cast<std::size_t>(n)]);
}

QString TiotalTillText(int tiotal) {
    if (tiotal < 2 || tiotal > 9) return QString();
    return U(kTiotal[static_cast<std::size_t>(tiotal - 2)]);
}

// 345 gives "trehundra" from 345 / 100, then "fyrtio" and "fem" from the remainder 45. A remainder
// of 0 adds nothing, so 300 is just "trehundra". A negative n has no positive remainder and gives
// the empty text.
QString UnderTusenTillText(Långt n) {
    QString s;
    const Långt tre = n % 1000;   // only the last three digits are read
    if (tre >= 100) s += UnderTjugoTillText(tre / 100) + QStringLiteral("hundra");
    const Långt r = tre % 100;
    if (r >= 1 && r <= 19) {
        s += UnderTjugoTillText(r);
    } else if (r >= 20) {
        s += TiotalTillText(r / 10);
        if (r % 10 != 0) s += UnderTjugoTillText(r % 10);
    }
    return s;
}

QString TalTillText(double tal, bool en) {
    // 2 345 678 splits into 2 millions, 345 thousands and 678. The whole split is done in double,
    // and each group is converted only when it is small.
    const double miljoner = std::floor(tal / 1000000.0);
    const double tusental = std::floor((tal - miljoner * 1000000.0) / 1000.0);
    const Långt m = CLng(miljoner);
    const Långt t = CLng(tusental);
    const Långt u = CLng(tal - miljoner * 1000000.0 - tusental * 1000.0);

    QString s;
    if (m > 1)
        s = UnderTusenTillText(m) + QStringLiteral(" millioner ");
    else if (m == 1)
        s = QStringLiteral("en million ");
    if (t > 0) s += UnderTusenTillText(t) + QStringLiteral(" tusen ");
    if (u > 0) s += UnderTusenTillText(u);
    // Zero leaves all three groups empty, so its word has to be set here.
    if (tal == 0) s = QStringLiteral("noll");
    if (en && s.endsWith(QStringLiteral("ett"))) {
        s.chop(3);
        s += QStringLiteral("en");
    }
    return s;
}

QString Ordningstal(double tal) {
    const Byte n = CByte(tal);
    if (n == 0 || n > 99) return QString();
    if (n < 20) return U(kOrdningUnderTjugo[n]);
    const int tio = n / 10, ental = n % 10;
    // Even tens have ordinals of their own: 40 reads entry 2, fyrtionde. Numbers below 20 have
    // already returned, so tio - 2 is never negative.
    if (ental == 0) return U(kOrdningTiotal[static_cast<std::size_t>(tio - 2)]);
    // Only the last part takes the ordinal form: 42 is "fyrtio" followed by "andra".
    return TiotalTillText(tio) + U(kOrdningUnderTjugo[static_cast<std::size_t>(ental)]);
}

QString DelarText(double nämnare, bool ental) {
    const Långt n = CLng(nämnare);
    for (const Delnamn& d : kDelar) {
        if (d.nämnare != n) continue;
        QString s = U(d.ord);
        // The plural ending depends on the denominator: hel becomes hela, halv becomes halvor, and
        // the other names take "ar".
        if (!ental) s += n == 1 ? QStringLiteral("a") : n == 2 ? QStringLiteral("or") : QStringLiteral("ar");
        return s;
    }
    return QString();
}

QString KlockslagText(double timme, double minut, bool andraLäsning) {
    return Klockslag(CInt(timme), CInt(minut), andraLäsning);
}

QString KlockslagTillText(double timme, double minut, bool andraLäsning) {
    Heltal h = CInt(timme);
    // Read from the 24-hour value before the reduction below, since 18 and 6 are the same hour
    // afterwards.
    const QString del = Dagsdel(h);
    // Hour 12 becomes 0, which Klockslag speaks as tolv, and 18 becomes 6.
    if (h >= 12) h = Minus16(h, 12);
    return Klockslag(h, CInt(minut), andraLäsning) + QStringLiteral(" ") + del;
}

QString Månad(double nummer) {
    // The loops below move the number by whole years into 1..12, so the index n - 1 stays inside
    // the table: 14 becomes 2, februari, and -1 becomes 11, november.
    int n = CInt(nummer);
    while (n <= 0) n += 12;
    while (n > 12) n -= 12;
    return U(kMånader[static_cast<std::size_t>(n - 1)]);
}

QString VeckoDag(double nummer) {
    // Brought into 1..7 by whole weeks in the same way: 8 becomes 1, måndag, and -1 becomes 6,
    // lördag.
    int n = CInt(nummer);
    while (n <= 0) n += 7;
    while (n > 7) n -= 7;
    return U(kVeckodagar[static_cast<std::size_t>(n - 1)]);
}

QString VersalFörst(const QString& text) {
    // Checked first because front() requires a text that is not empty.
    if (text.isEmpty()) throw OgiltigtArgument(QStringLiteral("Tom text kan inte få versal"));
    const int kod = Asc(text.front());
    int ny = kod;
    if (kod >= 97 && kod <= 122)
        ny = kod - 32;
    else if (kod == 229)
        ny = 197;
    else if (kod == 228)
        ny = 196;
    else if (kod == 246)
        ny = 214;
    // Digits, capitals and other letters keep their code, and a character outside Windows-1252 has
    // code -1; in these cases the text is returned untouched.
    if (ny == kod) return text;
    return QString(Chr(ny)) + text.mid(1);
}

}  // namespace zok
