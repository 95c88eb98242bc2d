/*
 * Draws the numbers for a set of arithmetic sheets and writes each item into its numbered slot. A
 * sheet starts with Rensa(), fills its groups of six slots and ends in Avsluta(), which puts the
 * item count and headings into the shared Valda() and Layout(). Since the slot number travels with
 * each item, groups may be written in any order, and several sheets work from the last group to
 * the first. Numbers come from drawn pairs, shuffled digits or single SH() draws; where an item
 * must or must not pass a ten, a loop redraws until it fits, so ranges and loop conditions have to
 * be changed together.
 */
#include "drills/diagnosis/diagnosblad.h"

#include "core/layoutinstallningar.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "drills/drillblad.h"

#include <array>
#include <cmath>
#include <tuple>

namespace zok::diagnos {

namespace {

QString Blanka(int n) { return QString(n, u' '); }
QString Prickar(int n) { return QString(n, u'.'); }

// Six pairs read back from a pair list: element i - 1 and i + 5.
struct Par {
    std::array<double, 7> a{}, b{};   // index 1..6
};

// The drawn list has to hold twelve numbers, all first terms before all second terms: pair 1 is
// elements 0 and 6, pair 6 is elements 5 and 11. addT2 is only handed on to SlumpaTalpar.
Par SexPar(double t1Min, double t1Max, double t2Min, double t2Max, double addT2 = 0) {
    const auto tal = LäsTalparslista(SlumpaTalpar(t1Min, t1Max, t2Min, t2Max, 6, addT2));
    Par p;
    for (int i = 1; i <= 6; ++i) {
        p.a[i] = tal.at(i - 1);
        p.b[i] = tal.at(i + 5);
    }
    return p;
}

// The first six digits of SlumpaSiffror(n), as numbers (index 1..6).
std::array<double, 7> Siffror(int n, QChar utom = QChar()) {
    const QString s = SlumpaSiffror(n);
    std::array<double, 7> d{};
    int i = 1;
    for (const QChar c : s) {
        if (i > 6) break;
        // The skip comes before i moves on, so a left-out digit leaves no gap. The default null
        // QChar equals no digit, and then nothing is skipped. Should fewer than six digits remain,
        // the last places stay 0.
        if (c == utom) continue;
        d[i++] = c.digitValue();
    }
    return d;
}

// antal must agree with the highest slot the sheet has filled, 36 for three columns and 48 for
// four.
Bladinställningar Avsluta(int antal, const QString& rubrik, const QString& underrubrik, int kolumner) {
    Valda().AntalValda = TillByte(antal);
    Layout().Huvudrubrik = rubrik;
    Layout().Underrubrik = underrubrik;
    return {TillByte(kolumner), 14, 14};
}

}  // namespace

QString Titelrad(const QString& namn) {
    return QStringLiteral("Diagnos ") + namn + Blanka(3) + QStringLiteral("Namn: ") + Prickar(36) +
           QStringLiteral(" Klass: ") + Prickar(7) + QStringLiteral("  Poäng: ") + Prickar(8);
}

QString Kolumnrad3() {
    return Blanka(4) + QStringLiteral("1a och 1b") + Blanka(25) + QStringLiteral("2a och 2b") + Blanka(25) +
           QStringLiteral("3a och 3b ");
}

QString Kolumnrad4() {
    return Blanka(2) + QStringLiteral("1a och 1b") + Blanka(12) + QStringLiteral("2a och 2b") + Blanka(13) +
           QStringLiteral("3a och 3b") + Blanka(13) + QStringLiteral("4a och 4 b");
}

Bladinställningar AG1() {
    Rensa();
    // 1a, 1b (pairs used as drawn)
    Par p = SexPar(4, 9, 1, 2);
    for (int i = 1; i <= 6; ++i) SkrivEkvation(i, p.a[i], p.b[i], Plus, 3);
    p = SexPar(4, 9, 1, 2);
    for (int i = 1; i <= 4; ++i) SkrivEkvation(6 + i, p.a[i], p.b[i], Minus, 3);
    // The last two items take away the difference instead, so the answer is the small number: 8
    // and 1 drawn gives 8 - 7.
    for (int i = 5; i <= 6; ++i) SkrivEkvation(6 + i, p.a[i], p.a[i] - p.b[i], Minus, 3);
    p = SexPar(3, 5, 3, 5);
    for (int i = 1; i <= 6; ++i) SkrivEkvation(12 + i, p.a[i], p.b[i], Plus, 3);
    p = SexPar(6, 9, 3, 5);
    for (int i = 1; i <= 6; ++i) SkrivEkvation(18 + i, p.a[i], p.b[i], Minus, 3);
    p = SexPar(1, 5, 7, 9);
    // Here the second number of the pair is the total. 4 and 9 drawn gives 4 + 5, with the second
    // term asked for; totals from 7 and first terms up to 5 keep that term at 2 or more.
    for (int i = 1; i <= 6; ++i) SkrivEkvation(24 + i, p.a[i], p.b[i] - p.a[i], Plus, 2);
    p = SexPar(7, 9, 2, 7, -2);
    for (int i = 1; i <= 6; ++i) SkrivEkvation(30 + i, p.a[i], p.b[i], Plus, 3, Form1);
    return Avsluta(36, Titelrad(QStringLiteral("AG1")), Kolumnrad3(), 3);
}

Bladinställningar AG2() {
    Rensa();
    // 1a
    Par p = SexPar(2, 8, 10, 10);
    for (int i = 1; i <= 2; ++i) SkrivEkvation(i, 10, p.a[i], Plus, 3);
    for (int i = 3; i <= 4; ++i) SkrivEkvation(i, p.a[i], 10, Plus, 3);
    SkrivEkvation(5, 10, p.a[5], Plus, 2);
    SkrivEkvation(6, p.a[6], 10, Plus, 2);
    // 1b
    p = SexPar(4, 9, 10, 10);
    for (int i = 1; i <= 6; ++i) {
        const double c = p.a[i] + 10;
        // With 17 as c, the first two items take away the ten (17 - 10), the others the units (17
        // - 7).
        if (i <= 2) SkrivEkvation(6 + i, c, 10, Minus, 3);
        else if (i <= 4) SkrivEkvation(6 + i, c, p.a[i], Minus, 3);
        else SkrivEkvation(6 + i, c, p.a[i], Minus, 2);
    }
    // 2a: one 1 and one 2 in slots 17 and 18
    p = SexPar(14, 17, 1, 2);
    p.b[6] = p.b[5] == 1 ? 2 : 1;
    for (int i = 1; i <= 2; ++i) SkrivEkvation(12 + i, p.a[i], p.b[i], Plus, 3);
    SkrivEkvation(17, p.b[5], p.a[5], Plus, 3);
    SkrivEkvation(18, p.b[6], p.a[6], Plus, 3);
    const double p1 = SH(11, 12), p2 = SH(11, 12, p1);
    double p3 = 0, p4 = 0;
    // Sums must stay below 20. With 11 or 12 plus 5 to 8, the only pair turned down is 12 + 8.
    do {
        p3 = SH(5, 8);
        p4 = SH(5, 8, p3);
    } while (!(p1 + p3 < 20 && p2 + p4 < 20));
    SkrivEkvation(15, p1, p3, Plus, 3);
    SkrivEkvation(16, p2, p4, Plus, 3);
    // 2b: the r and s draws kept apart
    const double q1 = SH(1, 2), q2 = SH(1, 2, q1), q3 = SH(17, 19), q4 = SH(17, 19, q3);
    const double r1 = SH(11, 12), r2 = SH(11, 12, r1);
    const double r3 = SH(16, 19), r4 = SH(16, 19, r3), r5 = SH(16, 19, r3, r4), r6 = SH(16, 19, r3, r4, r5);
    const double s1 = SH(1, 2), s2 = SH(1, 2, s1);
    SkrivEkvation(19, q3, q1, Minus, 3);
    SkrivEkvation(20, q4, q2, Minus, 3);
    SkrivEkvation(21, r3, r1, Minus, 3);
    SkrivEkvation(22, r4, r2, Minus, 3);
    // The subtrahend is built from the wanted answer: 18 with s1 = 1 becomes 18 - 17.
    SkrivEkvation(23, r5, r5 - s1, Minus, 3);
    SkrivEkvation(24, r6, r6 - s2, Minus, 3);
    // 3a
    p = SexPar(13, 14, 3, 5);
    for (int i = 1; i <= 6; ++i) {
        // Slots 27, 28 and 30 get the small term first, as in 4 + 13.
        const bool omvänd = i == 3 || i == 4 || i == 6;
        SkrivEkvation(24 + i, omvänd ? p.b[i] : p.a[i], omvänd ? p.a[i] : p.b[i], Plus, 3);
    }
    // 3b
    p = SexPar(16, 19, 3, 4);
    for (int i = 1; i <= 3; ++i) SkrivEkvation(30 + i, p.a[i], p.b[i], Minus, 3);
    // Pairs 1 and 2 are used a second time, now with the difference taken away: 17 - 3 above comes
    // back as 17 - 14.
    for (int i = 1; i <= 2; ++i) SkrivEkvation(33 + i, p.a[i], p.a[i] - p.b[i], Minus, 3);
    // Pair 3 lends only its first number; the answer is fixed at 5, a value outside the 3 to 4
    // drawn for this group.
    SkrivEkvation(36, p.a[3], p.a[3] - 5, Minus, 3);
    // 4a
    p = SexPar(17, 19, 4, 6);
    // The two loops interleave: this one fills the odd slots 37, 39 and 41 with the large part
    // first, the next one 38, 40 and 42 with the small part first. 18 and 5 drawn gives 13 + 5
    // here and 5 + 13 there.
    for (int i = 1; i <= 3; ++i) SkrivEkvation(35 + 2 * i, p.a[i] - p.b[i], p.b[i], Plus, 2);
    for (int i = 4; i <= 6; ++i) SkrivEkvation(30 + 2 * i, p.b[i], p.a[i] - p.b[i], Plus, 2);
    // 4b: the sum first
    p = SexPar(15, 19, 2, 5);
    for (int i = 1; i <= 3; ++i) SkrivEkvation(41 + 2 * i, p.a[i], p.b[i], Plus, 3, Form1);
    for (int i = 4; i <= 6; ++i) SkrivEkvation(36 + 2 * i, p.a[i], p.a[i] - p.b[i], Plus, 3, Form1);
    return Avsluta(48, Titelrad(QStringLiteral("AG2")), Kolumnrad4(), 4);
}

Bladinställningar AG3() {
    Rensa();
    // 4b, 4a
    Par p = SexPar(11, 14, 5, 7);
    for (int i = 1; i <= 6; ++i) SkrivEkvation(42 + i, p.a[i], p.b[i], Minus, 3);
    p = SexPar(5, 7, 5, 7);
    for (int i = 1; i <= 6; ++i) SkrivEkvation(36 + i, p.a[i], p.b[i], Plus, 3);
    // 3b, 3a
    auto d = Siffror(6);
    for (int i = 1; i <= 6; ++i) {
        const double x = 10 + d[i];
        double y = 0;
        // Redraws until the subtraction passes the ten. For x = 16 only 7, 8 and 9 will do, since
        // 16 - 6 is still 10.
        do y = SH(3, 9); while (x - y >= 10);
        SkrivEkvation(30 + i, x, y, Minus, 3);
    }
    d = Siffror(6);
    for (int i = 1; i <= 3; ++i) SkrivEkvation(23 + 2 * i, 8, d[i] + 2, Plus, 3);
    for (int i = 4; i <= 6; ++i) SkrivEkvation(18 + 2 * i, d[i] + 2, 8, Plus, 3);
    // 2b, 2a
    d = Siffror(8);
    for (int i = 1; i <= 6; ++i) {
        const double x = 10 + d[i];
        double y = 0;
        // For x = 18 only y = 9 passes. Siffror(8) keeps x at 18 or below; an x of 19 would have
        // no y that ends the loop.
        do y = SH(6, 9); while (x - y >= 10);
        SkrivEkvation(18 + i, x, y, Minus, 3);
    }
    d = Siffror(8);
    for (int i = 1; i <= 6; ++i) {
        const double y = 9 - d[i];
        if (i % 2 == 1) SkrivEkvation(12 + i, 9, y, Plus, 3);
        else SkrivEkvation(12 + i, y, 9, Plus, 3);
    }
    // 1b, 1a
    d = Siffror(8);
    // Taking 10 - d away makes the drawn digit the answer, so the six answers differ: d = 3 gives
    // 10 - 7.
    for (int i = 1; i <= 6; ++i) SkrivEkvation(6 + i, 10, 10 - d[i], Minus, i <= 3 ? 3 : 2);
    // Seven digits less the 1 leave exactly six, 2 to 7, so the ten-pairs run from 2 + 8 to 7 + 3.
    d = Siffror(7, u'1');
    for (int i = 1; i <= 6; ++i) SkrivEkvation(i, d[i], 10 - d[i], Plus, i <= 2 ? 3 : (i <= 4 ? 2 : 1));
    return Avsluta(48, Titelrad(QStringLiteral("AG3")), Kolumnrad4(), 4);
}

namespace {

// AG4 1a and 1b: first terms 20..70 once each, second terms making 80 or 90.
std::array<std::pair<double, double>, 7> Tiotal() {
    const auto d = Siffror(6);
    std::array<std::pair<double, double>, 7> t{};
    for (int i = 1; i <= 6; ++i) {
        double k = 0;
        // A k exists for each digit: a first term of 20 takes 60 or 70, while 70 can only take 20,
        // because 10 is outside the draw.
        do k = SH(2, 7); while (!(8 <= d[i] + 1 + k && d[i] + 1 + k <= 9));
        t[i] = {10 * (d[i] + 1), 10 * k};
    }
    return t;
}

}  // namespace

Bladinställningar AG4() {
    Rensa();
    // Which place of the equation is asked for, by item number 1 to 6; index 0 is unused. Three
    // groups below share it.
    const int form[7] = {0, 3, 3, 2, 2, 1, 1};
    // 4b
    Par p = SexPar(2, 8, 2, 8);
    for (int i = 1; i <= 6; ++i) {
        double b = 0;
        // A b above the units digit forces a borrow, as in 53 - 7. Units stop at 8 so that 9 is
        // left to draw.
        do b = SH(2, 9); while (!(b > p.b[i]));
        if (i != 3 && i != 4) SkrivEkvation(42 + i, 10 * p.a[i] + p.b[i], b, Minus, 3);
    }
    for (int k = 45; k <= 46; ++k) {
        // Slots 45 and 46, passed over above, get a number ending in 1 less a number just under
        // the same ten: 61 - 59.
        const double e = 10 * SH(3, 8) + 1;
        SkrivEkvation(k, e, e - 2, Minus, 3);
    }
    // 4a
    p = SexPar(4, 8, 2, 9);
    for (int i = 1; i <= 6; ++i) {
        double b = 0;
        // The units must make more than 10, so a sum never lands on a whole ten. Units 2 can only
        // take 9.
        do b = SH(2, 9); while (!(p.b[i] + b > 10));
        const double a = 10 * p.a[i] + p.b[i];
        if (i == 3 || i == 4) SkrivEkvation(36 + i, b, a, Plus, 3);
        else SkrivEkvation(36 + i, a, b, Plus, 3);
    }
    // 3b
    p = SexPar(2, 9, 2, 9);
    for (int i = 1; i <= 6; ++i) {
        // b stays below the units digit, so nothing is borrowed. Units start at 2 because 1 would
        // leave the empty range 1 to 0. With 75 and b = 3, slots 33 and 34 ask 75 - 72, the others
        // 75 - 3.
        const double b = SH(1, p.b[i] - 1), a = 10 * p.a[i] + p.b[i];
        SkrivEkvation(30 + i, a, (i == 3 || i == 4) ? a - b : b, Minus, 3);
    }
    // 3a
    p = SexPar(2, 9, 1, 7);
    for (int i = 1; i <= 6; ++i) {
        // Units and b make at most 9, so there is no carry; 46 takes a b from 1 to 3.
        const double b = SH(1, 9 - p.b[i]);
        SkrivEkvation(24 + i, 10 * p.a[i] + p.b[i], b, Plus, form[i]);
    }
    // 2b, 2a
    p = SexPar(2, 9, 1, 9);
    for (int i = 1; i <= 6; ++i) SkrivEkvation(18 + i, 10 * p.a[i] + p.b[i], p.b[i], Minus, form[i]);
    p = SexPar(2, 8, 3, 9);
    for (int i = 1; i <= 6; ++i) SkrivEkvation(12 + i, 10 * p.a[i], p.b[i], Plus, form[i]);
    // 1b, 1a
    auto t = Tiotal();
    for (int i = 1; i <= 6; ++i)
        SkrivEkvation(6 + i, t[i].first + t[i].second, t[i].second, Minus, i <= 3 ? 3 : 2);
    t = Tiotal();
    for (int i = 1; i <= 6; ++i) SkrivEkvation(i, t[i].first, t[i].second, Plus, form[i]);
    return Avsluta(48, Titelrad(QStringLiteral("AG4")), Kolumnrad4(), 4);
}

Bladinställningar AG6() {
    Rensa();
    // 3b: the six products of two factors 7..9, the unequal ones in a drawn order
    std::array<std::pair<double, double>, 7> par{};
    par[1] = {7, 7};
    par[2] = {8, 8};
    par[3] = {9, 9};
    const std::pair<double, double> olika[3] = {{7, 8}, {7, 9}, {8, 9}};
    for (int j = 0; j < 3; ++j) {
        const auto [x, y] = olika[j];
        // The coin decides which factor stands first; it matters only for the unequal products.
        par[4 + j] = SH(1, 2) == 1 ? std::pair{x, y} : std::pair{y, x};
    }
    auto d = Siffror(6);
    for (int i = 1; i <= 6; ++i) {
        const auto& pp = par[static_cast<std::size_t>(d[i])];
        SkrivEkvation(30 + i, pp.first, pp.second, Gånger, 3);
    }
    // 3a, 2b, 2a, 1b, 1a: table factor t, the other factor 4..9 once each
    const struct {
        int första;
        double t;
    } grupper[] = {{25, 5}, {19, 6}, {13, 3}, {7, 4}, {1, 2}};
    for (const auto& g : grupper) {
        d = Siffror(6);
        for (int i = 1; i <= 6; ++i) {
            const double y = d[i] + 3;
            // group 1b keeps its table factor first in its last item too
            const bool tFörst = i <= 3 || (g.första == 7 && i == 6);
            SkrivEkvation(g.första + i - 1, tFörst ? g.t : y, tFörst ? y : g.t, Gånger, 3);
        }
    }
    return Avsluta(36, Titelrad(QStringLiteral("AG6")), Kolumnrad3(), 3);
}

namespace {

QString Tal(double v) { return TalTillSträng(v, 0, false); }

// AG7's sum form "#x · y + c =  _______ #", one unbreakable unit; the
// answer keeps the sheet's sign text (" = " or " =  ").
void SkrivSumma(int nr, double x, double y, double c, const QString& likhet) {
    // Question and answer share the same left side. For 8, 3 and 4 the answer text is "#8 · 3 +
    // 4", the equals text, then "28#".
    const QString vänster = u'#' + Tal(x) + QStringLiteral(" · ") + Tal(y) + QStringLiteral(" + ") + Tal(c);
    SkrivDrilluppgift(nr, vänster + QStringLiteral(" =  _______ #"), vänster + likhet + Tal(x * y + c) + u'#');
}

// AG8's remainder form "#D / d = ___ Rest __# ".
void SkrivRest(int nr, double D, double d) {
    // Whole quotient and what is left over: 59 and 8 give 7 Rest 3. d must not be 0.
    const double q = std::floor(D / d), r = D - q * d;
    const QString vänster = u'#' + Tal(D) + QStringLiteral(" / ") + Tal(d);
    SkrivDrilluppgift(nr, vänster + QStringLiteral(" = ___ Rest __# "),
                      vänster + QStringLiteral(" = ") + Tal(q) + QStringLiteral(" Rest ") + Tal(r) + QStringLiteral("# "));
}

// Positions count from 1. Text that is not a number reads as 0.
double Siffra(const QString& text, int n) { return TeckenPå(text, n).toDouble(); }

}  // namespace

Bladinställningar AG7() {
    Rensa();
    const auto mynt = [] { return SH(1, 2) == 1; };
    // 3b, 3a: a missing factor
    for (const auto& [första, t1Min, t1Max] : {std::tuple{31, 6, 9}, std::tuple{25, 2, 5}}) {
        const Par p = SexPar(t1Min, t1Max, 6, 9);
        for (int h = 1; h <= 6; ++h) {
            const bool rak = mynt();
            SkrivEkvation(första + h - 1, rak ? p.a[h] : p.b[h], rak ? p.b[h] : p.a[h], Gånger, 2);
        }
    }
    // 2b: a whole ten times a digit
    Par p = SexPar(6, 9, 6, 9);
    for (int h = 1; h <= 6; ++h) {
        const bool rak = mynt();
        SkrivEkvation(18 + h, rak ? p.a[h] : 10 * p.b[h], rak ? 10 * p.b[h] : p.a[h], Gånger, 3);
    }
    // 2a
    auto tal = LäsTalparslista(SlumpaTalpar(3, 5, 3, 4, 4, 0));
    // Four pairs this time, so the second terms begin at element 4; in the two-pair draw below
    // they begin at element 2.
    for (int h = 1; h <= 4; ++h) {
        const double a = tal.at(h - 1), b10 = 10 * tal.at(h + 3);
        SkrivEkvation(12 + h, h <= 2 ? a : b10, h <= 2 ? b10 : a, Gånger, 3);
    }
    tal = LäsTalparslista(SlumpaTalpar(3, 4, 7, 9, 2, 0));
    SkrivEkvation(17, tal.at(0), 10 * tal.at(2), Gånger, 3);
    SkrivEkvation(18, 10 * tal.at(3), tal.at(1), Gånger, 3);
    // 1b: no factor 5, a two-digit product whose units digit and c carry
    for (int h = 1; h <= 6; ++h) {
        QString lista;
        bool duger = false;
        while (!duger) {
            lista = SlumpaTalpar(3, 9, 3, 9, 6, 0);
            duger = !lista.contains(u'5');
            for (int i = 1; i <= 6 && duger; ++i) {
                // Reads the list by character position, which holds only while each number is one
                // digit followed by one separator: first terms at 1, 3 to 11, second terms at 13
                // to 23.
                const QString produkt = Tal(Siffra(lista, 2 * i - 1) * Siffra(lista, 2 * i + 11));
                // A units digit of 2 or more guarantees that the loop for c can end: 2 + 9 is 11,
                // but 1 + 9 is only 10.
                duger = Siffra(produkt, 2) >= 2;
            }
        }
        const double a = Siffra(lista, 2 * h - 1), b = Siffra(lista, 2 * h + 11);
        double c = 0;
        do c = SH(2, 9); while (!(std::fmod(a * b, 10) + c > 10));
        SkrivSumma(6 + h, b, a, c, QStringLiteral(" = "));
    }
    // 1a: 8 and 9 times a digit plus a number, no carry
    const struct {
        const char16_t* siffror;
        int antal;
        double faktor;
        int platser[3];
    } steg[] = {{u"23479", 5, 8, {1, 3, 5}}, {u"3467", 4, 9, {2, 4, 6}}};
    // The digit lists are chosen to fit the loop for c. 8 · 6 and 9 · 2 both end in 8, and even
    // the smallest c, 2, would then reach 10 and the loop would never end.
    for (const auto& s : steg) {
        const QString siffror = QString::fromUtf16(s.siffror);
        const int i = SH(1, s.antal), j = SH(1, s.antal, i), k = SH(1, s.antal, i, j);
        const int pos[3] = {i, j, k};
        for (int m = 0; m < 3; ++m) {
            const double d = Siffra(siffror, pos[m]);
            double c = 0;
            do c = SH(2, 8); while (!(std::fmod(s.faktor * d, 10) + c < 10));
            const int slot = s.platser[m];
            const QString likhet = slot == 1 ? QStringLiteral(" = ") : QStringLiteral(" =  ");
            if (m == 1) SkrivSumma(slot, s.faktor, d, c, likhet);
            else SkrivSumma(slot, d, s.faktor, c, likhet);
        }
    }
    return Avsluta(36, Titelrad(QStringLiteral("AG7")), Kolumnrad3(), 3);
}

namespace {

// A fact code xy as a division: D = x·y, the divisor x or y by a coin.
struct Division {
    double D = 0, d = 0;
};
Division Faktakod(int kod) {
    const double x = Siffra(QString::number(kod), 1), y = Siffra(QString::number(kod), 2);
    return SH(1, 2) == 1 ? Division{x * y, y} : Division{x * y, x};
}

// Six codes placed at the positions of SlumpaSiffror(6); index 1..6.
std::array<Division, 7> Placera(const int (&koder)[6]) {
    const QString P = SlumpaSiffror(6);
    std::array<Division, 7> plats{};
    // Digit k of P tells where code k goes. The digits must be 1 to 6 once each, or a place would
    // be left as 0 / 0.
    for (int k = 1; k <= 6; ++k) plats[static_cast<std::size_t>(Siffra(P, k))] = Faktakod(koder[k - 1]);
    return plats;
}

}  // namespace

Bladinställningar AG8() {
    Rensa();
    // 3b: remainders 1..3 at positions 1-4, at least 6 at 5-6
    auto plats = Placera({77, 78, 79, 87, 88, 89});
    for (int p = 1; p <= 6; ++p) {
        double r = 0;
        // The remainder stays below the divisor, so the quotient is still the other factor: 56 + 3
        // gives 59 / 8. At places 5 and 6 a divisor of 7 leaves only 6; a divisor of 6 would have
        // no remainder that ends the loop.
        do r = SH(1, plats[p].d - 1); while (p <= 4 ? r >= 4 : r <= 5);
        plats[p].D += r;
    }
    for (int p = 1; p <= 6; ++p) SkrivRest(30 + p, plats[p].D, plats[p].d);
    // 3a
    plats = Placera({36, 38, 46, 49, 39, 59});
    for (int p = 1; p <= 6; ++p) plats[p].D += SH(1, plats[p].d - 1);
    for (int p = 1; p <= 6; ++p) SkrivRest(24 + p, plats[p].D, plats[p].d);
    // 2b
    plats = Placera({77, 88, 99, 78, 79, 89});
    for (int p = 1; p <= 6; ++p) SkrivEkvation(18 + p, plats[p].D, plats[p].d, Delat, 3);
    // 2a: the five times table
    QString P = SlumpaSiffror(6);
    for (int k = 1; k <= 6; ++k) {
        const double D = 5 * (Siffra(P, k) + 3);
        // D runs from 20 to 45, and the coin divides by 5 or by the other factor: 35 / 5 or 35 /
        // 7.
        SkrivEkvation(12 + k, D, SH(1, 2) == 1 ? D / 5 : 5, Delat, 3);
    }
    // 1b
    const struct {
        double D, d1, d2;
    } fakta[] = {{32, 4, 8}, {24, 6, 4}, {28, 4, 7}, {42, 6, 7}, {48, 6, 8}, {54, 6, 9}};
    std::array<Division, 7> b1{};
    for (int i = 0; i < 6; ++i) b1[i + 1] = {fakta[i].D, SH(1, 2) == 1 ? fakta[i].d1 : fakta[i].d2};
    P = SlumpaSiffror(6);
    for (int k = 1; k <= 6; ++k) {
        const Division& v = b1[static_cast<std::size_t>(Siffra(P, k))];
        SkrivEkvation(6 + k, v.D, v.d, Delat, 3);
    }
    // 1a: the tables of 2 and 3
    const double q = SH(6, 9);
    SkrivEkvation(1, 2 * q, 2, Delat, 3);
    P = SlumpaSiffror(5);
    for (int k = 1; k <= 5; ++k) {
        const double v = Siffra(P, k) + 4;
        const int slot = k + 1;
        // v runs from 5 to 9. Slots 2 and 4 divide by 3, the rest by v: 21 / 3 against 21 / 7.
        SkrivEkvation(slot, 3 * v, (slot == 2 || slot == 4) ? 3 : v, Delat, 3);
    }
    return Avsluta(36, Titelrad(QStringLiteral("AG8")), Kolumnrad3(), 3);
}

}  // namespace zok::diagnos
