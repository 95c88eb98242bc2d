// The statistics topic: the routing of the window, the means and medians
// recomputed from the numbers of the question and the worked cases.

#include "../momentfixtur.h"

#include "topics/statistik/statistik.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace zok::test::statistik {
namespace {

// Generates statistics questions and checks their texts against answers worked out independently.
// One group of tests runs 300 seeds per type, reads the numbers back from the question with a
// regular expression and recomputes the mean or median in whole-number arithmetic. The other group
// fixes the draws, so that the exact wording and numbers of a known case can be compared.
// Tiondelar writes the expected decimals for the first group, in the same form as the answer text.
constexpr int kMoment = 51;

// The whole numbers of the list after the question's row break.
std::vector<long long> ListanIFrågan(const QString& fråga) {
    // Drops the first line, so that numbers in the opening sentence are not read as part of the
    // list.
    const QString lista = fråga.section(QChar('\n'), 1);
    std::vector<long long> t;
    const QRegularExpression tal(QStringLiteral("-?\\d+"));
    // Stops at the first full stop followed by a space: "6, 4, 4 och 6. " gives 6, 4, 4, 6, and
    // digits in later sentences are ignored.
    for (auto it = tal.globalMatch(lista.section(QStringLiteral(". "), 0, 0)); it.hasNext();)
        t.push_back(it.next().captured(0).toLongLong());
    return t;
}

// p/q written with one decimal (halves up) or as the shortest form.
QString Tiondelar(long long p, long long q, bool nollor) {
    // The sign is taken off first, so halves round away from zero for negative quotients too. q
    // must not be zero.
    const bool neg = (p < 0) != (q < 0);
    p = std::llabs(p), q = std::llabs(q);
    // Rounds to whole tenths without floating point: 481/20 gives (9620 + 20) / 40 = 241, written
    // 24,1.
    const long long t = (20 * p + q) / (2 * q);
    QString s = QString::number(t / 10);
    // With nollor a whole value keeps its decimal, as in 24,0; without it the same value is
    // written 24.
    if (nollor || t % 10) s += "," + QString::number(t % 10);
    // The sign is dropped when the value rounds to zero, so "-0" cannot appear.
    return (neg && t ? "-" : "") + s;
}

// Gives the tests two ways to generate: Med with a fixed list of draws, for worked cases, and Frö
// with a seed, for checks over many random questions.
class Statistik : public Momentfixtur {
protected:
    Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
};

TEST_F(Statistik, Dirigering) {
    Frö(1, 5);
    const QString fråga = Plats(1).Uppgiftstext;
    // A figure request for a type without figures leaves the slot as it is.
    for (const char* bild : {"f", "F", "s", "S"}) {
        KörUppgift(kMoment, 1, 1, false, QString::fromUtf8(bild));
        EXPECT_EQ(Plats(1).Uppgiftstext, fråga) << bild;
    }
    KörUppgift(kMoment, 33, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, fråga);
    // A header-only pass writes the catalogue's header.
    KörUppgift(kMoment, 20, 2, true);
    EXPECT_EQ(Plats(2).Uppgiftsrubrik, QString::fromUtf8("Medianen av jämnt antal EJ sorterade tal "));
    EXPECT_EQ(Plats(2).UppgiftVersion, 141120);
    EXPECT_TRUE(Plats(2).Uppgiftstext.isEmpty());
}

TEST_F(Statistik, MedelvärdenRäknasOmUrFrågan) {
    for (int typ : {1, 2, 3}) {
        for (int frö = 1; frö <= 300; ++frö) {
            const auto& p = Frö(typ, frö);
            const auto t = ListanIFrågan(p.Uppgiftstext);
            const long long S = std::accumulate(t.begin(), t.end(), 0LL), n = static_cast<long long>(t.size());
            // Stops the test if the list was not read properly; an empty list would otherwise
            // divide by zero below.
            ASSERT_GE(n, 4);
            if (typ == 2) {
                // The mean is exact in tenths only if 10·S is divisible by n. For 335/14, 3350 %
                // 14 = 4, so the rounding sign is expected instead of the equals sign.
                EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Medelvärdet #Ó", (10 * S) % n ? " Ã " : " = ",
                                           Tiondelar(S, n, true), " poängÒ#   ", NyRad()));
                // A zero adds nothing to the sum but still counts in n, and the list must hold at
                // least one.
                EXPECT_TRUE(std::count(t.begin(), t.end(), 0) >= 1);
            } else {
                // Types 1 and 3 must have a whole mean, which makes the integer division S / n
                // below exact.
                ASSERT_EQ(S % n, 0) << typ << " " << p.Uppgiftstext.toStdString();
                EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Medelvärdet är Ó", S / n, "Ò", NyRad()));
                EXPECT_TRUE(p.Lösningstext.contains(Txt("# ß", S, "÷", n, "¶ = ", S / n, "# ")));
            }
        }
    }
}

TEST_F(Statistik, Typ4MedelFrånPoängOchAntal) {
    // The word "hade" is optional, so groups written with or without it are both counted.
    const QRegularExpression re(QString::fromUtf8("(\\d+) deltagare (?:hade )?(\\d+) poäng"));
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p = Frö(4, frö);
        long long B = 0, v = 0;
        for (auto it = re.globalMatch(p.Uppgiftstext); it.hasNext();) {
            const auto m = it.next();
            // A group weighs in by its size: v sums the participants, B the participants times
            // their points.
            v += m.captured(1).toLongLong();
            B += m.captured(1).toLongLong() * m.captured(2).toLongLong();
        }
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Medelvärdet #Ó", (10 * B) % v ? " Ã " : " = ", Tiondelar(B, v, true),
                                   " poängÒ#   ", NyRad()));
        EXPECT_TRUE(p.Lösningstext.contains(Txt("Medelvärdet = # ß", B, "÷", v, "¶ # ")));
    }
}

TEST_F(Statistik, MedianerRäknasOmUrFrågan) {
    for (int typ : {9, 10, 11, 12, 13, 20}) {
        for (int frö = 1; frö <= 300; ++frö) {
            const auto& p = Frö(typ, frö);
            auto t = ListanIFrågan(p.Uppgiftstext);
            // Keeps the order shown in the question, since t is sorted next.
            const auto visad = t;
            std::sort(t.begin(), t.end());
            const std::size_t n = t.size();
            ASSERT_GE(n, 5u);
            // An odd count has one middle number; an even count takes the mean of two, so 5 and 6
            // give 11/2 = 5,5.
            const QString median = n % 2 ? QString::number(t[n / 2]) : Tiondelar(t[n / 2 - 1] + t[n / 2], 2, false);
            EXPECT_TRUE(p.Svarstext.contains(Txt("Medianen är ", typ == 9 ? "#Ó" : "Ó", median, "Ò."))) << typ;
            // The number in the middle of the unsorted list must differ from the median, so
            // skipping the sort gives a wrong answer.
            if (typ == 11) { EXPECT_NE(visad[n / 2], t[n / 2]); }
            if (typ == 9 || typ == 10) { EXPECT_EQ(visad, t); }
            if (typ == 9 || typ == 10 || typ == 11 || typ == 20) {
                // In a sorted list equal numbers stand side by side, so finding no equal
                // neighbours proves that they all differ.
                EXPECT_EQ(std::adjacent_find(t.begin(), t.end()), t.end()) << "alla olika";
            }
        }
    }
}

TEST_F(Statistik, Typ1RäknadeFallet) {
    // A draw is written as the value followed by the lower and upper ends of its range. The sum 20
    // over four numbers gives the mean 5.
    const auto& p = Med(1, {Drag(4, 4, 8), Drag(3, 2, 9), Drag(4, 2, 9), Drag(4, 2, 9), Drag(6, 2, 9),
                            Drag(1, 1, 4)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna medelvärdet av talen ", NyRad(), "6, 4, 4 och 6. "));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("6 + 4 + 4 + 6 = 20", NyRad())));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Medelvärdet är Ó5Ò", NyRad()));
}

TEST_F(Statistik, Typ4RäknadeFallOchHalvanUppåt) {
    // 335/14 is 23,93, written 23,9.
    auto& p = Med(4, {Drag(23, 20, 30), Drag(3, 3, 5), Drag(4, 2, 6), Drag(7, 4, 10), Drag(3, 2, 6)});
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8(" Ã 23,9 poäng"))) << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("ß335÷14¶")));
    // 481/20 = 24,05 is rounded from the exact quotient, not a single below it.
    auto& q = Med(4, {Drag(23, 20, 30), Drag(3, 3, 5), Drag(5, 2, 6), Drag(9, 4, 10), Drag(6, 2, 6)});
    EXPECT_TRUE(q.Svarstext.contains(QString::fromUtf8(" Ã 24,1 poäng"))) << q.Svarstext.toStdString();
}

TEST_F(Statistik, Typ12RäknadeFallet) {
    std::vector<double> drag = DragFörOrdning(QStringLiteral("3124"));
    drag.push_back(Drag(4, 1, 15));
    // The range shrinks by one per draw, as when numbers are picked one at a time from those left.
    for (int k = 6; k >= 1; --k) drag.push_back(Drag(1, 1, k));   // the shown order
    const auto& p = Med(12, drag);
    EXPECT_TRUE(p.Lösningstext.contains(Txt("5, 5, 5, 6, 7, 7", NyRad(), "Talen  5 och 6 står nu i mitten. ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("Medianen är (5 + 6)/2. ")));
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("Ó5,5Ò")));
}

TEST_F(Statistik, Typ13RäknadeFallet) {
    // Sorted, the numbers are -9, -7, -3, 2, 4, 6. The middle pair straddles zero, so the median
    // is (-3 + 2)/2 = -0,5, and the solution must bracket the negative term before dropping the
    // bracket.
    std::vector<double> drag{Drag(6, 6, 9), Drag(3, 3, 4), Drag(-10, -15, -6), Drag(6, 6, 12)};
    for (int x : {-9, -7, -3}) drag.push_back(Drag(x, -10, -1));
    for (int x : {2, 4, 6}) drag.push_back(Drag(x, 0, 6));
    for (int k = 6; k >= 1; --k) drag.push_back(Drag(1, 1, k));
    const auto& p = Med(13, drag);
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8(
        "Medianen = # ß(-3)+2÷2¶ ## = ß-3+2÷2¶ ## = ß-1÷2¶ # ")))
        << p.Lösningstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("Ó-0,5Ò")));
}

TEST_F(Statistik, Typ3RäknadeFallet) {
    // 7, 7, -8, -8, -10: sum -12, mean -2,4; the first entry is raised by 7
    // to make the mean -1, then the list is shown in the order drawn.
    std::vector<double> drag{Drag(2, 2, 3), Drag(3, 2, 3), Drag(7, 2, 7), Drag(7, 2, 7)};
    for (int x : {-8, -8, -10}) drag.push_back(Drag(x, -12, -8));
    drag.push_back(Drag(1, 1, 5));
    // Taking number k of k picks the last one left each time, so 14, 7, -8, -8, -10 is shown
    // reversed. The sum is now -12 + 7 = -5, which gives the mean -1.
    for (int k = 5; k >= 1; --k) drag.push_back(Drag(k, 1, k));
    const auto& p = Med(3, drag);
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna medelvärdet av talen ", NyRad(), "-10, -8, -8, 7 och 14. "));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("# ß-5÷5¶ = -1# "))) << p.Lösningstext.toStdString();
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Medelvärdet är Ó-1Ò", NyRad()));
}

TEST_F(Statistik, Typ19RäknadeFallet) {
    // Seven times adding up to 2002,0 seconds: the mean 286,0 is exact.
    std::vector<double> drag{Drag(1, 1, 10), Drag(1, 1, 10)};
    for (int n = 1; n <= 7; ++n) drag.push_back(Drag(n, 1, 21));
    // Times are drawn in tenths of a second: 3000 is shown as 5.00,0 and the mean 2860 as 4.46,0.
    // The range is 3000 - 2790 = 210 tenths, or 21,0 seconds.
    for (int t : {3000, 2860, 2860, 2860, 2860, 2790, 2790}) drag.push_back(Drag(t, 2550, 3250));
    const auto& p = Med(19, drag);
    EXPECT_TRUE(p.Lösningstext.contains(Txt("ß2002,0÷7¶ = 286,0 "))) << p.Lösningstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(Txt("Medelresultatet är Ó4.46,0Ò"))) << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(Txt("Variationsbredden är Ó21,0 sekunder Ò")));
    EXPECT_TRUE(p.Uppgiftstext.contains(Txt("#Alf 5.00,0# ")));
}

}  // namespace
}  // namespace zok::test::statistik
