// The statistics topic's word problems, diagrams and running times: the
// answers recomputed from the question or the figure string, the worked
// cases, and the figures' ink on the recording surface.

#include "../figurmomentfixtur.h"

#include "topics/statistik/statistik.h"

#include "core/dispatcher.h"
#include "core/figurdata.h"
#include "core/layoutinstallningar.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace zok::test::statistik {
namespace {

constexpr int kMoment = 51;

// p/q with d decimals, halves up, p and q positive.
QString Avrundad(long long p, long long q, int d, bool nollor) {
    // Integer arithmetic throughout, so no binary fraction can tip a half the wrong way: 5/2 with
    // one decimal gives (2·5·10 + 2) / 4 = 25 and then "2,5". The remainder text is "0" even when
    // d is 0, so a whole number comes out clean if nollor is false, which strips that zero and
    // leaves dec empty. With nollor true and d = 0 the result would end in ",0".
    long long skala = 1;
    for (int i = 0; i < d; ++i) skala *= 10;
    const long long t = (2 * p * skala + q) / (2 * q);
    QString s = QString::number(t / skala);
    QString dec = QString::number(t % skala).rightJustified(d, QChar('0'));
    if (!nollor)
        while (dec.endsWith(QChar('0'))) dec.chop(1);
    return dec.isEmpty() ? s : s + "," + dec;
}

// Generates a problem from a fixed seed and hands its figure string back to the drawing code, so a
// failing case can be repeated from the seed. The drawings land in yta's log, which the tests read
// as a list of lines and texts.
class StatistikFigurer : public Figurmomentfixtur {
protected:
    Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
    // Draws and checks that every line and text lies inside the W x W square.
    void RitaInomRutan(int typ, const char* bild, const QString& data, float W = 4500) {
        // The log is emptied first so that the loop below judges this drawing alone, and the
        // cursor goes back to the corner so that positions don't depend on what was drawn before.
        // The same data is passed as both figure strings, which lets one helper serve question
        // figures ("f") and answer figures ("s").
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data, W);
        // An empty log would pass the loop without testing anything, hence this check. The
        // assertion leaves just this helper, and the calling test carries on with its next figure.
        ASSERT_FALSE(yta.Logg().empty()) << typ << bild;
        for (const Ritning& r : yta.Logg()) {
            if (r.slag == Ritslag::Linje) {
                // A line is judged by both ends with one unit of slack for rounding at the frame.
                // A text is judged by its x1, y1 point, not by how far the text runs from there.
                for (double v : {r.x1, r.x2, r.y1, r.y2}) EXPECT_TRUE(v >= -1 && v <= W + 1) << typ << bild << " " << v;
            } else if (r.slag == Ritslag::Text) {
                EXPECT_TRUE(r.x1 >= -1 && r.x1 <= W && r.y1 >= -1 && r.y1 <= W)
                    << typ << bild << " «" << r.text.toStdString() << "» " << r.x1 << "," << r.y1;
            }
        }
    }
};

TEST_F(StatistikFigurer, OrdproblemRäknasOm) {
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p5 = Frö(5, frö);
        // The number of people and their mean are read from the question text itself, so the
        // expected sum, count times mean, owes nothing to the generator's own variables. The unit
        // is captured too and has to come back in the answer.
        const auto t5 = Fånga(p5.Uppgiftstext, "för (\\d+) .*?(\\d+) (poäng|kg|gram|cm)\\.");
        EXPECT_TRUE(p5.Svarstext.contains(Txt("#Ó", H(t5[1]) * H(t5[2]), " ", t5[3]))) << p5.Svarstext.toStdString();
        const auto& p6 = Frö(6, frö);
        const auto V = Fånga(p6.Uppgiftstext, "(\\w+) en medelinkomst på #(\\d+) kr/mån.*?lönen? (?:blev|den månaden var) #(\\d+) kr");
        const QStringList månader = {"januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti",
                                     "september", "oktober", "november", "december"};
        // The month's place in the list is the number of months behind the mean, so mars gives N =
        // 3. A name that isn't in the list gives indexOf -1 and N = 0.
        const long long N = månader.indexOf(V[1]) + 1, mv = H(V[2]), X = H(V[3]);
        if (!p6.Uppgiftstext.contains(QString::fromUtf8("Då hade "))) {   // added: the mean of N months given
            // With N = 3, a mean of 20000 and 24000 for the added month, the new mean is (60000 +
            // 24000) / 4 = 21000. The remainder must be zero because the answer is given in whole
            // kronor, without an approximation sign.
            ASSERT_EQ((N * mv + X) % (N + 1), 0);
            EXPECT_TRUE(p6.Svarstext.contains(Txt("#Ó", (N * mv + X) / (N + 1), " kr/mån")));
        } else {   // taken away
            // The last month is taken out of the same total: (60000 - 24000) / 2 = 18000 in the
            // example above. The divisor is N - 1, so the question has to name februari or later.
            ASSERT_EQ((N * mv - X) % (N - 1), 0);
            EXPECT_TRUE(p6.Svarstext.contains(Txt("#Ó", (N * mv - X) / (N - 1), " kr/mån")));
        }
        for (int typ : {7, 8}) {
            const auto& p = Frö(typ, frö);
            const auto d = Fånga(p.Uppgiftstext, "för (\\d+) personer .*? var #(\\d+) (cm|kg)\\.# (\\w+), som \\S+ #(\\d+) ");
            const long long n = H(d[1]), u = H(d[2]), x = H(d[5]);
            // The person who leaves and the one who comes in must have different names, or the
            // question can't be understood. The second name is cut out of running text, so
            // punctuation stuck to it is removed before the comparison.
            EXPECT_NE(d[4], p.Uppgiftstext.section(QString::fromUtf8("byttes mot "), 1).section(QChar(' '), 0, 0)
                                 .remove(QChar(',')).remove(QChar('?')).remove(QChar('.')));
            if (typ == 7) {
                const long long M2 = H(Fånga(p.Uppgiftstext, "blev #(\\d+) ")[1]);
                // The newcomer makes up the whole change of the total: five people going from mean
                // 170 to 172 need 10 more than the 165 that left, so 175. Type 8 below asks the
                // reverse and gets (850 - 165 + 175) / 5 = 172 from the same numbers.
                EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", x + n * (M2 - u), " ", d[3]))) << p.Svarstext.toStdString();
            } else {
                const long long y = H(Fånga(p.Uppgiftstext, " som \\S+ (\\d+) (?:cm|kg)\\. Hur")[1]);
                ASSERT_EQ((n * u - x + y) % n, 0);
                EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", (n * u - x + y) / n, " ", d[3])));
            }
        }
    }
}

TEST_F(StatistikFigurer, StolpdiagrammetsMedelMedianOchTyp) {
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p = Frö(14, frö);
        const Figurdata d(p.FigurParameter);
        ASSERT_EQ(d.Antal(), 7);
        std::vector<int> värden;
        // Field v + 2 of the figure string is how many times the value v occurs, for v from 0 to
        // 5. Unfolding the counts from the lowest value up leaves värden sorted, which the median
        // lookup by index relies on.
        for (int v = 0; v <= 5; ++v)
            for (int k = 0; k < d.TalSomHeltal(v + 2); ++k) värden.push_back(v);
        const long long n = static_cast<long long>(värden.size());
        const long long S = std::accumulate(värden.begin(), värden.end(), 0LL);
        const QString median = n % 2 ? QString::number(värden[n / 2])
                                     : Avrundad(värden[n / 2 - 1] + värden[n / 2], 2, 1, false);
        // Picks the value with the highest count; the loop after it then demands that all other
        // counts are strictly lower. Without that a tie would leave the mode open while the answer
        // names a single value.
        int typ = 0;
        for (int v = 1; v <= 5; ++v)
            if (d.TalSomHeltal(v + 2) > d.TalSomHeltal(typ + 2)) typ = v;
        for (int v = 0; v <= 5; ++v)
            if (v != typ) { ASSERT_LT(d.TalSomHeltal(v + 2), d.TalSomHeltal(typ + 2)) << "unikt typvärde"; }
        // The sign depends on whether two decimals hold the mean exactly: a sum of 50 over 20
        // values is 2,5 and takes " = ", while 50 over 21 takes " Ã ".
        EXPECT_TRUE(p.Svarstext.contains(Txt((100 * S) % n ? " Ã " : " = ", Avrundad(S, n, 2, false), " ")));
        EXPECT_TRUE(p.Svarstext.contains(Txt("Medianvärde = ", median, " ")));
        EXPECT_TRUE(p.Svarstext.contains(Txt("Typvärde = ", typ, "Ò")));
        EXPECT_TRUE(p.Lösningstext.contains(Txt(" = ", n, " ", NyRad())));
    }
}

TEST_F(StatistikFigurer, StambladensMedianOchKvartiler) {
    // The exercise's own table: the middle value in neither half.
    const std::vector<std::tuple<int, int, int, int, int, int, int>> tabell = {
        {11, 6, 6, 3, 3, 9, 9}, {12, 6, 7, 3, 4, 9, 10}, {13, 7, 7, 3, 4, 10, 11}, {14, 7, 8, 4, 4, 11, 11},
        {29, 15, 15, 7, 8, 22, 23}};
    for (const auto& [n, m1, m2, a1, a2, b1, b2] : tabell) {
        // Entry 0 is the median, 1 the lower quartile and 2 the upper, as positions counted from
        // 1; undre and övre are equal when one value sits in the middle. For n = 13 the median is
        // number 7, and the halves 1 to 6 and 8 to 13 have their middles at 3 and 4, and 10 and
        // 11.
        const auto l = zok::statistik::MedianOchKvartiler(n);
        EXPECT_EQ(std::vector<int>({l[0].undre, l[0].övre, l[1].undre, l[1].övre, l[2].undre, l[2].övre}),
                  std::vector<int>({m1, m2, a1, a2, b1, b2}))
            << n;
    }
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p = Frö(15, frö);
        const Figurdata f(p.FigurParameter), s(p.FigurParameterSvar);
        const int n = f.TalSomHeltal(1);
        std::vector<int> w, v;
        // Field 1 holds n and the values follow in fields 2 to n + 1 of both strings. The answer
        // string must be the question's values in sorted order, so sorting w should reproduce v
        // exactly.
        for (int i = 2; i <= n + 1; ++i) w.push_back(f.TalSomHeltal(i)), v.push_back(s.TalSomHeltal(i));
        std::sort(w.begin(), w.end());
        ASSERT_EQ(w, v);
        // Needs a sorted list that isn't empty. An even count gives the mean of the two middle
        // values with at most one decimal, so 31 and 34 give "32,5" while 31 and 33 give "32".
        const auto värde = [&](std::vector<int> halva) {
            const std::size_t k = halva.size();
            return k % 2 ? QString::number(halva[k / 2]) : Avrundad(halva[k / 2 - 1] + halva[k / 2], 2, 1, false);
        };
        // n / 2 rounds down, so with an odd n the middle value falls outside both halves: 11
        // values give the first five and the last five. With an even n the halves together cover
        // the whole list.
        const std::vector<int> undre(v.begin(), v.begin() + n / 2), övre(v.end() - n / 2, v.end());
        const QStringList rader = p.Svarstext.split(NyRad());
        ASSERT_GE(rader.size(), 3);
        EXPECT_TRUE(rader[0].endsWith(Txt("Ó", värde(v), "Ò# "))) << rader[0].toStdString();
        EXPECT_TRUE(rader[1].endsWith(Txt("Ó", värde(undre), "Ò# "))) << rader[1].toStdString();
        EXPECT_TRUE(rader[2].endsWith(Txt("Ó", värde(övre), "Ò# "))) << rader[2].toStdString();
    }
}

TEST_F(StatistikFigurer, KlassmedelFrånFigursträngen) {
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p = Frö(16, frö);
        const Figurdata d(p.FigurParameter);
        long long T = 0, N = 0;
        for (int i = 1; i <= 6; ++i) {
            ASSERT_GE(d.TalSomHeltal(i), 1);
            // Field 7 is where the first class starts; the classes are five wide and each is
            // represented by its start plus 2. With the string 1£2£3£4£5£6£80£21 the midpoints run
            // 82, 87 up to 107, T is 2072 and N is 21, which gives 98,7 and is shown as 99.
            T += d.TalSomHeltal(i) * (d.TalSomHeltal(7) + 5 * (i - 1) + 2);
            N += d.TalSomHeltal(i);
        }
        EXPECT_EQ(N, d.TalSomHeltal(8));
        EXPECT_TRUE(p.Svarstext.contains(Txt("#ß", T, "÷", N, "¶ Ã ", Avrundad(T, N, 0, false), "# "))) << p.Svarstext.toStdString();
        const auto& q = Frö(18, frö);
        const Figurdata e(q.FigurParameter);
        // Start and width are counted in quarters so that the midpoints stay whole numbers. Start
        // 1,5 and width 0,5 become 6 and 2, and the first midpoint is 6 + 1 = 7 quarters, or 1,75.
        // Halving w4 comes out even for widths that are multiples of 0,5.
        const long long B4 = std::llround(4 * e.Tal(8)), w4 = std::llround(4 * e.Tal(9));
        long long T4 = 0, M = 0;
        for (int i = 1; i <= 6; ++i) {
            T4 += e.TalSomHeltal(i) * (B4 + (2 * i - 1) * w4 / 2);
            M += e.TalSomHeltal(i);
        }
        // Two significant digits of T4 / (4M).
        const QString medel = T4 >= 40 * M ? Avrundad(T4, 4 * M, 0, false) : Avrundad(T4, 4 * M, 1, true);
        // The mean is at least 10 exactly when T4 >= 40 M, and then no decimals are shown. Below
        // that one decimal is kept even if it is zero, since "8,0" and "8" differ in significant
        // digits.
        EXPECT_TRUE(q.Svarstext.contains(Txt("¶ m Ã ", medel, " m#"))) << q.Svarstext.toStdString();
    }
}

TEST_F(StatistikFigurer, LöpartidernaRäknasOm) {
    const QRegularExpression rad(QString::fromUtf8("#(\\w+) (\\d+)\\.(\\d\\d),(\\d)# "));
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p = Frö(19, frö);
        std::vector<std::pair<long long, QString>> tider;
        for (auto it = rad.globalMatch(p.Uppgiftstext); it.hasNext();) {
            const auto m = it.next();
            // Times are held in tenths of a second: 3.05,2 becomes 3 · 600 + 5 · 10 + 2 = 1852.
            // Whole numbers make equal times compare equal, which the search for shared median
            // times depends on.
            tider.push_back({H(m.captured(2)) * 600 + H(m.captured(3)) * 10 + H(m.captured(4)), m.captured(1)});
        }
        ASSERT_EQ(tider.size(), 7u);
        std::set<QString> namn;
        for (const auto& t : tider) namn.insert(t.second);
        EXPECT_EQ(namn.size(), 7u) << "olika namn";
        auto sorterade = tider;
        std::stable_sort(sorterade.begin(), sorterade.end(), [](auto& a, auto& b) { return a.first < b.first; });
        long long summa = 0;
        for (const auto& t : tider) summa += t.first;
        // The mean of seven times rounded half up to a tenth, as (2 · summa + 7) / (2 · 7).
        // Written back, 1852 gives 3 minutes, 52 tenths left and so "3.05,2"; the seconds are
        // padded to two digits.
        const long long medel = (2 * summa + 7) / 14;
        const QString tid = Txt(medel / 600, ".", QString::number(medel % 600 / 10).rightJustified(2, QChar('0')),
                                ",", medel % 10);
        // Every runner with the median time is named, and no one else.
        std::set<QString> medianen, nämnda;
        // Index 3 is the middle of seven sorted times. Runners who share that time all belong in
        // the answer, so names are compared as sets and their order in the sentence doesn't
        // matter.
        for (const auto& t : tider)
            if (t.first == sorterade[3].first) medianen.insert(t.second);
        const QStringList a = Fånga(p.Svarstext, "ÓA/ ([^Ò]+)Ò har mediantiden");
        // One captured group plus the whole match makes two entries, so this stops the test before
        // a[1] is read when the sentence wasn't found.
        ASSERT_EQ(a.size(), 2) << p.Svarstext.toStdString();
        for (const QString& n : a[1].split(QRegularExpression(QStringLiteral(", | och ")))) nämnda.insert(n);
        EXPECT_EQ(nämnda, medianen) << "frö " << frö << ": " << a[1].toStdString();
        EXPECT_TRUE(p.Svarstext.contains(Txt("Variationsbredden är Ó", Avrundad(sorterade[6].first - sorterade[0].first, 10, 1, true))));
        EXPECT_TRUE(p.Svarstext.contains(Txt("Medelresultatet är ", summa % 7 ? "ungefär " : "", "Ó", tid, "Ò ")))
            << p.Svarstext.toStdString();
    }
}

TEST_F(StatistikFigurer, FigurernaInomRutan) {
    for (int frö = 1; frö <= 5; ++frö) {
        const QString f14 = Frö(14, frö).FigurParameter;
        // The line factor is set to something other than 1 on purpose. The drawing of type 14 must
        // leave it at 1, or the figures drawn after it would get thicker lines.
        Layout().Linjefaktor = 3;
        RitaInomRutan(14, "f", f14);
        EXPECT_EQ(Layout().Linjefaktor, 1);
        const auto& p15 = Frö(15, frö);
        // Both strings are copied before the first drawing, so the second one uses what was
        // generated whatever the first run does to the stored problem.
        const QString f15 = p15.FigurParameter, s15 = p15.FigurParameterSvar;
        RitaInomRutan(15, "f", f15);
        RitaInomRutan(15, "s", s15);
        RitaInomRutan(16, "f", Frö(16, frö).FigurParameter);
        RitaInomRutan(18, "f", Frö(18, frö).FigurParameter);
    }
    // The answer figure of 16 draws nothing; 14 and 18 have none.
    for (const auto& [typ, bild] : std::vector<std::pair<int, const char*>>{{16, "s"}, {14, "s"}, {18, "S"}, {19, "f"}}) {
        // Emptied before each call, since ink left from the figures above would look like a
        // drawing here. The string is a well-formed one for type 16, so the silence can't be put
        // down to missing data.
        yta.TömLogg();
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), "1£2£3£4£5£6£80£21",
                   "1£2£3£4£5£6£80£21", 4500);
        EXPECT_TRUE(yta.Logg().empty()) << typ << bild;
    }
}

}  // namespace
}  // namespace zok::test::statistik
