#pragma once
// Measures shared by the area exercises: one-decimal measures kept as whole
// tenths and their areas as whole hundredths, so every rounding is exact
// (7,5 · 8,2 = 61,50 is rounded up to 62, never down from a binary
// 61,4999...); two measures in units a factor 10 apart; the pupil who
// measured.

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <QString>

#include <optional>

namespace zok::area {

// A one-decimal measure 3,2-9,9 in tenths that never ends in ,0; with
// undvik, never that measure or one of its two neighbours.
inline int Tiondelar(std::optional<int> undvik = std::nullopt) {
    int t = 0;
    do t = undvik ? SH(32, 99, *undvik - 1, *undvik, *undvik + 1) : SH(32, 99);
    while (t % 10 == 0);
    return t;
}

// The length unit of k = 1-3 (cm, dm, m), with a leading blank or without.
inline QString Längdenhet(int k, bool medBlank) {
    static const char* const u[] = {"cm", "dm", "m"};
    const QString e = QString::fromUtf8(u[k - 1]);
    return medBlank ? Txt(" ", e) : e;
}

// Whole tenths or hundredths written with their decimals.
inline QString Tiondel(long long t, int decimaler, bool nollor) {
    return TalTillSträng(static_cast<double>(t) / 10.0, decimaler, nollor);
}
inline QString Hundradel(long long h, int decimaler, bool nollor) {
    return TalTillSträng(static_cast<double>(h) / 100.0, decimaler, nollor);
}
// Hundredths (or tenths with delare 10) rounded to a whole number of the
// next larger unit, a half upwards; for values from 0.
inline long long Avrundade(long long h, long long delare = 100) { return (h + delare / 2) / delare; }

// Two measures in two units: x = X / 10 (1,1-3,1, never whole) in the larger
// unit U and y = Y (11-31, never 20 or 30) in the smaller unit w = U / 10;
// with förstaStor the first measure named is x, else y. Drawn in this
// order: X, Y, the unit pair, the order.
struct TvåEnheter {
    int X = 0, Y = 0;
    QString U, w;
    bool förstaStor = true;

    // The area x · y in hundredths of U², which is the area in w². It has at
    // most one decimal in U² exactly when it is a multiple of 10.
    long long P() const { return static_cast<long long>(X) * Y; }
    QString x() const { return Tiondel(X, 1, false); }
    QString y() const { return Heltalstext(Y); }
    QString Första() const { return förstaStor ? Txt(x(), U) : Txt(y(), w); }
    QString Andra() const { return förstaStor ? Txt(y(), w) : Txt(x(), U); }
    // "17 cm = 1,7 dm"
    QString Omvandling() const { return Txt(y(), w, " = ", Tiondel(Y, 1, false), U); }
    // "2,5 · 1,7 = 4,25", the measures in the order named.
    QString Produkt() const {
        const QString yU = Tiondel(Y, 1, false);
        return Txt(förstaStor ? x() : yU, " · ", förstaStor ? yU : x(), " = ", Hundradel(P(), 2, true));
    }
};

inline TvåEnheter SlumpaTvåEnheter() {
    static const char* const stor[] = {" cm", " dm", " m"};
    static const char* const liten[] = {" mm", " cm", " dm"};
    TvåEnheter t;
    t.X = SH(11, 31, 20, 30);
    t.Y = SH(11, 31, 20, 30, t.X);
    const int k = SH(1, 3) - 1;
    t.U = QString::fromUtf8(stor[k]);
    t.w = QString::fromUtf8(liten[k]);
    t.förstaStor = SH(1, 2) == 1;
    return t;
}

// A pupil who measured: "hon" with a woman's name or "han" with a man's.
struct Mätare {
    QString namn, pronomen;
};
inline Mätare SlumpaMätare() {
    const bool kvinna = SH(1, 2) == 1;
    const QString pronomen = kvinna ? QStringLiteral("hon") : QStringLiteral("han");
    return {Namn(SH(1, 21), kvinna), pronomen};
}

}  // namespace zok::area
