/*
 * Draws the random whole numbers, letters, digit strings, orderings and data lists that exercises
 * are built from. Whole numbers are drawn by Dra, which SH, SlumpaHeltal and SHLångt call with
 * their own limits and avoided values; SlumpaBokstav calls Rnd itself. Lists travel as text:
 * SlumpaStatistikUnderlag makes one, and RörOmStatistikUnderlag and SorteraStatistikUnderlag parse
 * such a list and write it anew. DelaUppTal returns nothing and leaves its parts in the shared
 * Hjälp().TalDelar. The number and order of draws decide what a seeded or scripted source
 * produces, so changing them changes the results.
 */
#include "core/slumptal.h"

#include "core/falt.h"
#include "core/fel.h"
#include "core/formelkod.h"
#include "core/slump.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"

#include <cmath>
#include <vector>

namespace zok {

namespace {

// Redraws beyond this many mean that no acceptable value can come; a
// legitimate call never comes near it.
constexpr long kMaxOmdragningar = 100000;

// Being noreturn, it lets Dra end without a return value. The name is read as UTF-8 because some
// callers' names hold letters such as "å".
[[noreturn]] void Oändlig(const char* var) {
    throw OändligSlinga(QStringLiteral("Oändlig slinga avbruten i ") + QString::fromUtf8(var));
}

// The count of the range is worked out in 64 bits; a 16-bit caller has
// already refused a range of more than 32767 values.
template <class T>
T Dra(T låg, T hög, T a1, T a2, T a3, const char* namn) {
    long long n = static_cast<long long>(hög) - låg + 1;
    // A reversed range counts as one value, so låg is what gets drawn.
    if (n < 1) n = 1;
    // Every value of the range avoided: the draw could never end.
    if (n <= 3) {
        bool allaUndvikna = true;
        for (long long v = låg; v < låg + n; ++v)
            if (v != a1 && v != a2 && v != a3) allaUndvikna = false;
        if (allaUndvikna) Oändlig(namn);
    }
    const double nd = static_cast<double>(n);
    for (long försök = 0; försök < kMaxOmdragningar; ++försök) {
        const double u = Rnd();
        // Since u is below 1, the floor is 0..n-1 and r stays within the range. For 1..6 and u =
        // 0.5, floor(3.0) = 3 gives 4.
        const T r = static_cast<T>(låg + static_cast<long long>(std::floor(u * nd)));
        if (r != a1 && r != a2 && r != a3) return r;
    }
    // Reached when the source keeps giving avoided values, as a constant one can.
    Oändlig(namn);
}

// The 16-bit count is made for its refusal alone and its result is dropped: in -20000..20000 the
// difference 40000 does not fit. Dra then counts again in 64 bits.
Heltal Dra16(Heltal låg, Heltal hög, Heltal a1, Heltal a2, Heltal a3, const char* namn) {
    // The original's count: hög - låg + 1 in 16 bits.
    (void)Plus16(Minus16(hög, låg), 1);
    return Dra<Heltal>(låg, hög, a1, a2, a3, namn);
}

QString Lista(const std::vector<float>& värden) {
    QString s;
    for (std::size_t i = 0; i < värden.size(); ++i) {
        if (i > 0) s += fk::Fältskiljare;
        s += Taltext(värden[i]);
    }
    return s;
}

// The numbers of a data list: "," read as ".", fields split at "£", each
// read as a number (an empty field as 0), held in single precision.
std::vector<float> LäsLista(const QString& lista) {
    const QString t = KommaTillpunkt(lista);
    // Places are numbered from 1 and there are 50, so a list may hold at most 50 fields.
    Fält<float, 1, 50> x;
    long antal = 1;
    QString fält;
    auto spara = [&] {
        x[antal] = CSng(LäsTal(fält));
        fält.clear();
    };
    for (QChar c : t) {
        if (c == fk::Fältskiljare) {
            spara();
            ++antal;
        } else {
            fält += c;
        }
    }
    // The last field has no separator after it and is stored here. An empty list therefore gives
    // one value, 0, and not an empty vector.
    spara();
    return std::vector<float>(x.begin(), x.begin() + antal);
}

}  // namespace

Heltal SH(double låg, double hög, std::optional<double> undvik1, std::optional<double> undvik2,
          std::optional<double> undvik3) {
    const Heltal L = CInt(låg);
    const Heltal U = CInt(hög);
    // Without a first value to avoid, -32766 is the avoided one. A missing second or third value
    // repeats the first and so excludes nothing more.
    const Heltal a1 = undvik1 ? CInt(*undvik1) : Heltal(-32766);
    const Heltal a2 = undvik2 ? CInt(*undvik2) : a1;
    const Heltal a3 = undvik3 ? CInt(*undvik3) : a1;
    return Dra16(L, U, a1, a2, a3, "SH");
}

Heltal SlumpaHeltal(double låg, double hög, double undvik1, std::optional<double> undvik2,
                    std::optional<double> undvik3) {
    const Heltal L = CInt(låg);
    const Heltal U = CInt(hög);
    // Here the first avoided value is required. Callers with nothing to avoid pass a number
    // outside their range, as RörOmStatistikUnderlag does with 0 for 1..i.
    const Heltal a1 = CInt(undvik1);
    const Heltal a2 = undvik2 ? CInt(*undvik2) : a1;
    const Heltal a3 = undvik3 ? CInt(*undvik3) : a1;
    return Dra16(L, U, a1, a2, a3, "SlumpaHeltal");
}

Långt SHLångt(Långt låg, Långt hög, std::optional<Långt> undvik) {
    const Långt a = undvik ? *undvik : Långt(-32766);
    // Goes straight to Dra, without the 16-bit limit on the width of the range.
    return Dra<Långt>(låg, hög, a, a, a, "SHLångt");
}

QString SlumpaBokstav(const QString& lägsta, const QString& högsta, bool tillåtF) {
    if (lägsta.isEmpty() || högsta.isEmpty())
        throw OgiltigtArgument(QStringLiteral("SlumpaBokstav utan bokstav"));
    // A character outside the single-byte set counts as "?".
    auto kod = [](QChar c) {
        const int k = Asc(c);
        return k < 0 ? 63 : k;
    };
    int a = kod(lägsta[0]);
    int b = kod(högsta[0]);
    // The limits are held to "A" (65) and "z" (122), and a reversed range shrinks to its lower
    // letter.
    if (b > 122) b = 122;
    if (a < 65) a = 65;
    if (b < a) b = a;
    if (a >= 91 && b <= 96) Oändlig("SlumpaBokstav");   // no letter in the range
    const double n = b - a + 1;
    static const QString uteslutna = QStringLiteral("ijlouvIOUV");
    long omdragningar = 0;
    for (int t = 1;; ++t) {
        int c;
        do {
            if (++omdragningar > kMaxOmdragningar) Oändlig("SlumpaBokstav");
            c = a + static_cast<int>(std::floor(Rnd() * n));
        } while (c >= 91 && c <= 96);
        // After 20 rejected letters the answer is "x", even outside the asked range: "i" to "j"
        // holds only excluded letters and ends here. The codes 91..96 between "Z" and "a" are
        // redrawn in the inner loop and do not count as tries.
        if (t > 20) return QStringLiteral("x");
        const QChar bokstav = Chr(c);
        if (!uteslutna.contains(bokstav) && (tillåtF || bokstav != u'f')) return QString(bokstav);
    }
}

QString SlumpaSiffror(double antal, bool nollStart) {
    const Heltal n = CInt(antal);
    if (n < 0) throw OgiltigtArgument(QStringLiteral("Negativt antal siffror"));
    QString s = (nollStart ? QStringLiteral("012345678") : QStringLiteral("123456789")).left(n);
    // Each turn moves the character at place d to the end, and d is drawn among the k characters
    // not yet moved. From "123", d = 1 gives "231", then d = 2 gives "213". No digit is lost or
    // repeated for n up to 9.
    for (Heltal k = n; k >= 2; --k) {
        const Heltal d = SlumpaHeltal(1, k, 10);
        s = s.left(d - 1) + s.right(n - d) + s.mid(d - 1, 1);
    }
    return s;
}

QString SlumpaOrdning(double antal) {
    const Heltal n = CInt(antal);
    Fält<Heltal, 1, 100> T;
    for (long i = 1; i <= 100; ++i) T[i] = static_cast<Heltal>(i);
    QString s;
    for (Heltal k = n; k >= 1; --k) {
        const Heltal f = SH(1, k);
        if (k != n) s += fk::Fältskiljare;
        s += Heltalstext(T[f]);
        // Closes the gap so that places 1..k-1 hold the numbers still left. With n = 3 and f = 2,
        // the number 2 is written and 1, 3 remain.
        for (long j = f; j < k; ++j) T[j] = T[j + 1];
    }
    return s;
}

void DelaUppTal(double tal, double delar) {
    const Heltal t = CInt(tal);
    const Byte antal = CByte(delar);
    auto& D = Hjälp().TalDelar;
    for (long i = 1; i <= 10; ++i) D[i] = 0;
    D[1] = t;
    // Each turn splits the latest part p in two, d and p - d, so the sum stays tal. With tal = 10
    // and two parts, m is 7, and d = 4 leaves 4 and 6.
    for (long i = 2; i <= antal; ++i) {
        const Heltal p = D[i - 1];
        const Heltal m = TillHeltal(std::abs(static_cast<long>(CInt(0.7 * p))));
        // At least 5 as upper limit leaves several nonzero choices when p is small or 0, so the
        // loop below can find a d other than p.
        const Heltal hög = m < 5 ? Heltal(5) : m;
        Heltal d;
        do {
            // Avoiding 0 here and p below keeps both new parts from being 0.
            d = SlumpaHeltal(-m, hög, 0);
        } while (d == p);
        D[i] = Minus16(p, d);
        D[i - 1] = d;
    }
}

QString SlumpaStatistikUnderlag(double decimaler, bool olika, double min1, double antal1,
                                double max1, double antal2, double max2, double antal3,
                                double max3, double antal4, double max4, double antal5,
                                double max5, double antal6, double max6, double antal7,
                                double max7, double antal8, double max8, double antal9,
                                double max9, double antal10, double max10) {
    const Heltal D = CInt(decimaler);
    Fält<float, 1, 10> lägsta, högsta;
    Fält<Byte, 1, 10> antal;
    lägsta[1] = CSng(min1);
    antal[1] = CByte(antal1);
    högsta[1] = CSng(max1);
    const double par[9][2] = {{antal2, max2}, {antal3, max3}, {antal4, max4},
                              {antal5, max5}, {antal6, max6}, {antal7, max7},
                              {antal8, max8}, {antal9, max9}, {antal10, max10}};
    for (long k = 2; k <= 10; ++k) {
        antal[k] = CByte(par[k - 2][0]);
        högsta[k] = CSng(par[k - 2][1]);
    }
    // Moves the limits to whole numbers in units of the last decimal; a negative D scales the
    // other way, and only one of the loops runs. The scaled limits must fit in a Heltal, since
    // SlumpaHeltal converts them.
    auto skala = [D](float v) {
        for (int i = 0; i < D; ++i) v = v * 10.0f;
        for (int i = 0; i < -D; ++i) v = v / 10.0f;
        return v;
    };
    lägsta[1] = skala(lägsta[1]);
    for (long k = 1; k <= 10; ++k) högsta[k] = skala(högsta[k]);
    // Must follow the scaling, so that the added 1 is one unit of the last decimal. With D = 1 and
    // upper limits 2.5 and 3.5, the second group is 26..35, that is 2.6 to 3.5.
    for (long k = 2; k <= 10; ++k) lägsta[k] = högsta[k - 1] + 1.0f;

    Fält<Heltal, 1, 50> dragna;
    long antalDragna = 0;
    for (long k = 1; k <= 10; ++k) {
        // A group with count 0 draws nothing. The counts together may be at most 50, the places in
        // dragna.
        for (int j = 0; j < antal[k]; ++j) {
            Heltal v = 0;
            // With olika set, a value is compared with those of all groups so far, so each group
            // needs at least as many distinct values as its count; otherwise the redraws run out
            // and Oändlig throws.
            for (long försök = 0;; ++försök) {
                if (försök >= kMaxOmdragningar) Oändlig("SlumpaStatistikUnderlag");
                v = SlumpaHeltal(static_cast<double>(lägsta[k]), static_cast<double>(högsta[k]),
                                 -10000);
                bool finns = false;
                if (olika)
                    for (long i = 1; i <= antalDragna; ++i)
                        if (dragna[i] == v) finns = true;
                if (!finns) break;
            }
            dragna[++antalDragna] = v;
        }
    }
    std::vector<float> värden;
    värden.reserve(static_cast<std::size_t>(antalDragna));
    for (long i = 1; i <= antalDragna; ++i) {
        float v = static_cast<float>(dragna[i]);
        for (int s = 0; s < D; ++s) v = v / 10.0f;
        for (int s = 0; s < -D; ++s) v = v * 10.0f;
        värden.push_back(v);
    }
    return Lista(värden);
}

QString RörOmStatistikUnderlag(const QString& lista) {
    std::vector<float> x = LäsLista(lista);
    const long antal = static_cast<long>(x.size());
    std::vector<float> y(x.size());
    for (long i = antal; i >= 1; --i) {
        const Heltal r = SlumpaHeltal(1, static_cast<double>(i), 0);
        y[static_cast<std::size_t>(antal - i)] = x[static_cast<std::size_t>(r - 1)];
        // The last remaining value fills the hole, so the first i - 1 places hold what is left to
        // draw.
        x[static_cast<std::size_t>(r - 1)] = x[static_cast<std::size_t>(i - 1)];
    }
    return Lista(y);
}

QString SorteraStatistikUnderlag(const QString& lista) {
    std::vector<float> x = LäsLista(lista);
    const std::size_t antal = x.size();
    std::vector<float> y(antal);
    // Picks the smallest remaining value each turn and fills its place with the last one: 3, 1, 2
    // gives 1 and leaves 3, 2. No random draw is used.
    for (std::size_t l = antal; l >= 1; --l) {
        std::size_t minst = 0;
        for (std::size_t i = 1; i < l; ++i)
            if (x[i] < x[minst]) minst = i;
        y[antal - l] = x[minst];
        x[minst] = x[l - 1];
    }
    return Lista(y);
}

}  // namespace zok
