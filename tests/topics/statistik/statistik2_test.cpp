// The statistics topic's grades, frequencies, quartiles, percentiles,
// standard deviations and normal-curve counts: every answer recomputed from
// the numbers of the question in exact arithmetic, the worked cases, the
// answer figures on the recording surface and the developer's test methods.

#include "../momentfixtur.h"

#include "topics/statistik/statistik.h"

#include "core/dispatcher.h"
#include "core/figurdata.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

namespace zok::test::statistik2 {
namespace {

constexpr int kMoment = 51;

// p/q to d decimals, halves away from zero, with a decimal comma.
QString Dec(long long p, long long q, int d, bool nollor) {
    // Moves the sign to p so that the rounding can work on absolute values: -5/2 without decimals
    // gives 3 and then "-3". The divisor may be negative but not zero.
    if (q < 0) p = -p, q = -q;
    long long skala = 1;
    for (int i = 0; i < d; ++i) skala *= 10;
    const bool neg = p < 0;
    const long long a = (2 * std::llabs(p) * skala + q) / (2 * q);
    QString s = QString::number(a / skala);
    QString dec = QString::number(a % skala).rightJustified(d, QChar('0'));
    // With no decimals the remainder still reads "0" and would otherwise give "12,0" when nollor
    // is true.
    if (d == 0) dec.clear();
    if (!nollor)
        while (dec.endsWith(QChar('0'))) dec.chop(1);
    if (!dec.isEmpty()) s += "," + dec;
    // The minus sign is written just when the rounded value isn't zero, so -1/3 without decimals
    // becomes "0" and not "-0".
    return (neg && a ? "-" : "") + s;
}
long long Rund(long long p, long long q) { return (2 * p + q) / (2 * q); }   // p, q > 0, halves up
bool Exakt(long long p, long long q, int d) {
    // The value fits in d decimals when p · 10^d is divisible by q: 3/8 is exact with three
    // decimals (3000 / 8) but not with two (300 / 8 leaves 4). The tests use this to choose
    // between " = " and " Ã ".
    for (int i = 0; i < d; ++i) p *= 10;
    return p % q == 0;
}
// A double to d decimals, halves away from zero, through its decimal text.
QString DecD(double x, int d, bool nollor) {
    // The rounding happens here, once, and Dec then gets a fraction that already fits in d
    // decimals, so it can't round again. 1,58114 with three decimals is passed on as 1581/1000.
    long long skala = 1;
    for (int i = 0; i < d; ++i) skala *= 10;
    return Dec(std::llround(x * static_cast<double>(skala)), skala, d, nollor);
}
// A shown decimal read back.
double LäsD(QString text) { return text.replace(u',', u'.').toDouble(); }
// Collects the whole numbers in a text, with a minus sign directly before the digits counted in. A
// decimal such as 5,5 would come out as the two numbers 5 and 5, so lists with decimals go through
// Tiondelar instead.
std::vector<long long> Tal(const QString& text) {
    std::vector<long long> t;
    const QRegularExpression re(QStringLiteral("-?\\d+"));
    for (auto it = re.globalMatch(text); it.hasNext();) t.push_back(it.next().captured(0).toLongLong());
    return t;
}
// Numbers with a decimal comma, in tenths ("5,5" -> 55).
std::vector<long long> Tiondelar(const QString& text) {
    // Expects exactly one decimal per number. A whole number without a comma is skipped, and the
    // callers' check of the list's length catches that.
    std::vector<long long> t;
    const QRegularExpression re(QStringLiteral("(\\d+),(\\d)"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        t.push_back(m.captured(1).toLongLong() * 10 + m.captured(2).toLongLong());
    }
    return t;
}

// Two ways to get a problem: Frö takes a seed and is used for the broad sweeps, Med takes a list
// of draws and fixes a single worked case. In the lists, Drag names the wanted value followed by
// the lowest and highest of its range, in the order the problem draws them.
class Statistik2 : public Momentfixtur {
protected:
    Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
};

TEST_F(Statistik2, DirigeringOchTestmetoder) {
    for (int nr = 1; nr <= 32; ++nr) EXPECT_NE(Momentgeneratorn(kMoment)->Rutter().Hitta(nr), nullptr) << nr;
    // The test methods have no route, which is why they are called directly on a frmStatistik
    // further down.
    for (int nr : {87, 94, 95, 96, 97, 98, 99}) EXPECT_EQ(Momentgeneratorn(kMoment)->Rutter().Hitta(nr), nullptr);
    const auto& p = Frö(17, 3);
    EXPECT_TRUE(p.HarSvarsfigur);
    EXPECT_FALSE(p.HarFigur);
    const QString fråga = p.Uppgiftstext;
    // A question-figure request for 17 or 21 does nothing.
    for (int typ : {17, 21}) {
        // The stored problem from the seed above must survive the request, so its question text is
        // compared after each call. Types 17 and 21 have their figure in the answer.
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QStringLiteral("f"), QString(), QString(), 4500);
        EXPECT_EQ(Plats(1).Uppgiftstext, fråga);
    }
    // The test methods: the skeleton keeps the question and empties the rest.
    frmStatistik g;
    Byte nr = 1;
    // Filled beforehand, because an answer that was empty from the start would not show whether
    // Nr98 cleared it.
    Plats(1).Svarstext = QStringLiteral("svar");
    g.Nr98(nr, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, fråga);
    EXPECT_TRUE(Plats(1).Lösningstext.isEmpty());
    EXPECT_TRUE(Plats(1).Svarstext.isEmpty());
    EXPECT_EQ(Plats(1).UppgiftVersion, 150702);
    // Nr87 treats the fields differently: it writes question and solution, switches the figure on
    // and clears the figure string, but leaves the answer alone. Both seeded values are needed to
    // tell the cleared field from the untouched one.
    Plats(1).Svarstext = QStringLiteral("kvar");
    Plats(1).FigurParameter = QStringLiteral("1£2");
    g.Nr87(nr, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, Txt(" Testar Gausskurvan ", NyRad()));
    EXPECT_EQ(Plats(1).Lösningstext, Plats(1).Uppgiftstext);
    EXPECT_EQ(Plats(1).Svarstext, QStringLiteral("kvar"));
    EXPECT_TRUE(Plats(1).HarFigur);
    EXPECT_TRUE(Plats(1).FigurParameter.isEmpty());
    g.Nr99(nr, false);
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QString::fromUtf8("Ø         97 a       98 b")));
    EXPECT_TRUE(Plats(1).Uppgiftstext.endsWith(QStringLiteral("122 z       ")));
    // Calls the two methods through member pointers. They differ in how many line breaks their
    // question has, 13 for Nr94 and 16 for Nr97.
    for (auto m : {&frmStatistik::Nr94, &frmStatistik::Nr97}) {
        (g.*m)(nr, false);
        EXPECT_EQ(Plats(1).Uppgiftstext.count(NyRad()), m == &frmStatistik::Nr94 ? 13 : 16);
    }
    // The drawing method has to hand the place's figure string back through par, which starts
    // empty, so "7£8" can't have come from anywhere else.
    Plats(1).FigurParameter = QStringLiteral("7£8");
    QString par;
    g.Nr95F(nr, par, 4500);
    EXPECT_EQ(par, QStringLiteral("7£8"));
}

TEST_F(Statistik2, Typ17BetygRäknasOm) {
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p = Frö(17, frö);
        const QStringList rader = p.Uppgiftstext.split(NyRad());
        QString betyg;
        // The grades stand on rows 1 to 6, each opened by '#'. Picking out the capitals A to F
        // skips spaces and markers without relying on how the row is laid out.
        for (int r = 1; r <= 6; ++r) {
            ASSERT_TRUE(rader[r].startsWith('#')) << rader[r].toStdString();
            for (QChar c : rader[r])
                if (c >= 'A' && c <= 'F') betyg += c;
        }
        const long long N = betyg.size();
        // An odd number of pupils gives one grade in the middle, so no median has to be formed
        // between two letters.
        ASSERT_TRUE(N % 2 == 1 && N >= 23 && N <= 31) << N;
        std::array<long long, 6> c{};
        for (QChar b : betyg) ++c[static_cast<std::size_t>(b.unicode() - 'A')];
        EXPECT_GE(c[0], 1);
        EXPECT_GE(c[5], 1);
        const auto typ = std::max_element(c.begin(), c.end()) - c.begin();
        // The highest count may occur once. Otherwise max_element would return the first of
        // several modes and the answer would name just one of them.
        EXPECT_EQ(std::count(c.begin(), c.end(), c[static_cast<std::size_t>(typ)]), 1);
        std::string sorterad = betyg.toStdString();
        std::sort(sorterad.begin(), sorterad.end());
        const char median = sorterad[static_cast<std::size_t>(N / 2)];
        // Mode and median must differ, so a pupil who mixes up the two can't get both right by
        // accident.
        EXPECT_NE(median, 'A' + typ);
        EXPECT_EQ(p.Svarstext, Txt("ÓTypbetygetÒ  är Ó", QChar(char16_t('A' + typ)), "Ò (vanligaste betyget)  ",
                                   NyRad(), "ÓMedianbetygetÒ  är Ó", QChar(char16_t(median)), "Ò "));
        EXPECT_EQ(p.FigurParameterSvar, Txt(c[0], "£", c[1], "£", c[2], "£", c[3], "£", c[4], "£", c[5]));
        // The row for grade A, with trailing zeros kept in both forms. With 2 of 27 it reads 0,074
        // and 7,4 after " Ã ", since 2000 isn't divisible by 27.
        EXPECT_TRUE(p.Lösningstext.contains(Txt(c[0], " av ", N, " = ß", c[0], "÷", N, "¶ ",
                                                Exakt(c[0], N, 3) ? " = " : " Ã ", Dec(c[0], N, 3, true), "# = ",
                                                Dec(100 * c[0], N, 1, true), "  %)# ")));
        // Index N / 2 counted from 0 is number N / 2 + 1 counted from 1: with 27 grades the median
        // is the 14th, and the explanation must name that number.
        EXPECT_TRUE(p.Lösningstext.contains(Txt("nummer ", N / 2 + 1, " av ", N, " när")));
    }
}

// One fixed case: the draws that produce it, a row expected in the solution (bråk) and a phrase
// expected in the answer (c).
struct Fall22 {
    std::vector<double> drag;
    const char* bråk;
    const char* c;
};

TEST_F(Statistik2, Typ22RelativFrekvens) {
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p = Frö(22, frö);
        const auto f = Fånga(p.Uppgiftstext, "går det (\\d+) elever\\.(\\d+) av dem är (\\w+)");
        const long long n = H(f[1]), c = H(f[2]);
        // One decimal in the percentage is the same precision as three in the fraction, so one
        // test settles the sign in the solution and the word in the answer. 15 of 30 is exact, 13
        // of 30 is not.
        const bool ex = Exakt(100 * c, n, 1);
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#ß", c, "÷", n, "¶", ex ? " = " : " Ã ", Dec(c, n, 3, false), " = ",
                                                Dec(100 * c, n, 1, false), " %#")));
        // The answer keeps its decimal, "50,0 %", while the solution drops it and writes "50 %".
        // The fraction itself belongs in the solution and must not show up in the answer.
        EXPECT_TRUE(p.Svarstext.contains(Txt(ex ? "Óexakt " : "Óungefär ", "#", Dec(100 * c, n, 1, true), " %.#Ò ")));
        EXPECT_FALSE(p.Svarstext.contains(QString::fromUtf8("ß")));
    }
    const std::vector<Fall22> fall = {
        {{Drag(30, 26, 33), Drag(1, 1, 7), Drag(50, 40, 70), Drag(1, 1, 3), Drag(1, 1, 2)},
         "#ß15÷30¶ = 0,5 = 50 %#", "Óexakt #50,0 %.#Ò "},
        {{Drag(30, 26, 33), Drag(1, 1, 7), Drag(43, 40, 70), Drag(1, 1, 3), Drag(1, 1, 2)},
         "#ß13÷30¶ Ã 0,433 = 43,3 %#", "Óungefär #43,3 %.#Ò "},
        {{Drag(30, 26, 33), Drag(7, 1, 7), Drag(35, 35, 65), Drag(3, 1, 3), Drag(2, 1, 2), Drag(8, 8, 14),
          Drag(1, 1, 2)},
         "#ß3÷8¶ = 0,375 = 37,5 %#", "Óexakt #37,5 %.#Ò "},
    };
    for (const Fall22& f : fall) {
        // In the second case 43 % of 30 is 12,9 and becomes 13 pupils, so the share asked for is
        // 43,3 % and not the 43 that was drawn. The texts have to be worked out from the rounded
        // count.
        const auto& p = Med(22, f.drag);
        EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8(f.bråk))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8(f.c))) << p.Svarstext.toStdString();
    }
    // Halves to the even count: 45 % of 30 is 14 girls.
    const auto& q = Med(22, {Drag(30, 26, 33), Drag(1, 1, 7), Drag(45, 40, 70), Drag(1, 1, 3), Drag(1, 1, 2)});
    EXPECT_TRUE(q.Uppgiftstext.contains(QString::fromUtf8("elever.14 av dem är flickor")));
}

// The votes of type 21 read back from the question: röster[kandidat][klass].
struct Val {
    std::array<QString, 3> namn;
    std::array<std::array<long long, 4>, 3> röster{};
};
Val LäsVal(const QString& fråga) {
    Val v;
    const QStringList rader = fråga.split(NyRad());
    // Row 0 is the introduction, so candidate i is found on row i + 1, with the name as its first
    // word.
    for (std::size_t i = 0; i < 3; ++i) {
        const QString rad = rader[static_cast<int>(i) + 1];
        v.namn[i] = rad.section(' ', 0, 0);
        const auto t = Tal(rad);
        // The votes are the last four numbers of the row, so other numbers before them do no harm.
        // With fewer than four the index wraps around and at() throws instead of reading outside
        // the list.
        for (std::size_t k = 0; k < 4; ++k) v.röster[i][k] = t.at(t.size() - 4 + k);
    }
    return v;
}

TEST_F(Statistik2, Typ21RöstningRäknasOm) {
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p = Frö(21, frö);
        const Val v = LäsVal(p.Uppgiftstext);
        std::array<long long, 3> F{};
        for (std::size_t i = 0; i < 3; ++i) {
            for (long long x : v.röster[i]) {
                EXPECT_GE(x, 1);
                F[i] += x;
            }
        }
        const long long T = F[0] + F[1] + F[2];
        // Three different totals make both the winner and the last one unique; with a tie
        // max_element and min_element would quietly take the first.
        ASSERT_TRUE(F[0] != F[1] && F[1] != F[2] && F[0] != F[2]);
        const auto w = static_cast<std::size_t>(std::max_element(F.begin(), F.end()) - F.begin());
        const auto s = static_cast<std::size_t>(std::min_element(F.begin(), F.end()) - F.begin());
        // The lead is measured against the last candidate, not against all votes: 50 votes to 20
        // is 250 %, which is 150 % more. The rounding to whole per cent comes before the
        // subtraction of 100.
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar: B/Ò Vinnaren fick #Ócirka ", Rund(100 * F[w], F[s]) - 100,
                                   " %Ò# fler röster jämfört med trean. ", NyRad()));
        // Shares in tenths of a per cent. 50 and 20 of 108 votes give 463 and 185, and the
        // difference is taken between these rounded numbers, 278 or 27,8, so that the subtraction
        // agrees with the figures printed beside it.
        const long long Pw = Rund(1000 * F[w], T), Pl = Rund(1000 * F[s], T);
        EXPECT_TRUE(p.Lösningstext.startsWith(Txt("Vinnaren blev ", v.namn[w], " med #", Dec(Pw, 10, 1, false), " %#")));
        EXPECT_TRUE(p.Lösningstext.contains(Txt("Trea blev ", v.namn[s], " med #", Dec(Pl, 10, 1, false), " %.# ")));
        EXPECT_TRUE(p.Lösningstext.contains(Txt("# ß", F[w], "÷", F[s], "¶", Exakt(F[w], F[s], 1) ? " =" : " Ã", "#",
                                                Dec(F[w], F[s], 3, true), " = ", Dec(100 * F[w], F[s], 1, true), " %# ")));
        EXPECT_TRUE(p.Lösningstext.contains(Txt("(Differensen #", Dec(Pw, 10, 1, true), " - ", Dec(Pl, 10, 1, true),
                                                " = ", Dec(Pw - Pl, 10, 1, false), "# ")));
        // The answer figure's string: names, votes by class, totals, class
        // sums, relative frequencies, winner and last.
        const Figurdata d(p.FigurParameterSvar);
        // Fields counted from 1: names 1 to 3, votes 4 to 15 class by class with three candidates
        // in each, totals 16 to 18, class sums 19 to 22, shares 23 to 25, winner 26 and last 27.
        // The drawing reads by position, so a field moved here shifts the table.
        ASSERT_EQ(d.Antal(), 27);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(d.Text(static_cast<int>(i) + 1), v.namn[i]);
            for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(d.Tal(static_cast<int>(4 + 3 * k + i)), v.röster[i][k]);
            EXPECT_EQ(d.Tal(16 + static_cast<int>(i)), F[i]);
            // Read as text, because the form matters: a whole percentage stands without a decimal
            // in the string and the drawing adds ",0". The split list counts from 0, so index 22
            // is field 23.
            EXPECT_EQ(p.FigurParameterSvar.split(QString::fromUtf8("£"))[22 + static_cast<int>(i)],
                      Dec(Rund(1000 * F[i], T), 10, 1, false));
        }
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(d.Tal(19 + static_cast<int>(k)), v.röster[0][k] + v.röster[1][k] + v.röster[2][k]);
        EXPECT_EQ(d.Text(26), v.namn[w]);
        EXPECT_EQ(d.Text(27), v.namn[s]);
    }
}

TEST_F(Statistik2, Typ21RäknadeFallet) {
    // Candidate 3 is the man; classes of 27 with 13/13/12/12, 9/9/10/10 and
    // 5 votes each: totals 50, 38 and 20.
    std::vector<double> drag{Drag(3, 1, 3), Drag(1, 1, 21), Drag(2, 1, 21), Drag(3, 1, 21)};
    // Votes per class for the first two candidates. The third gets what is left of the 27 pupils,
    // 27 - 13 - 9 = 5 and 27 - 12 - 10 = 5, so nothing is drawn for that one.
    const int ett[] = {13, 13, 12, 12}, två[] = {9, 9, 10, 10};
    for (int k = 0; k < 4; ++k) {
        drag.push_back(Drag(0, 0, 5));
        drag.push_back(Drag(ett[k], 3, 15));
        drag.push_back(Drag(två[k], 3, 15));
    }
    const auto& p = Med(21, drag);
    // 50 / 20 is 2,5 exactly and so takes the equals sign, though it is printed with three
    // decimals. The lead becomes 250 - 100 = 150 %.
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("# ß50÷20¶ =#2,500 = 250,0 %# "))) << p.Lösningstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("#Ócirka 150 %Ò#")));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("(Differensen #46,3 - 18,5 = 27,8# ")));
}

TEST_F(Statistik2, Typ23Till25RäknasOm) {
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p23 = Frö(23, frö);
        const auto bredd = H(Fånga(p23.Uppgiftstext, "Variationsbredden under månaden var (\\d+) ")[1]);
        const auto median = H(Fånga(p23.Uppgiftstext, "under månaden var (\\d+) per dag")[1]);
        // The question comes in two forms. Given the lowest count the range is added to reach the
        // highest, and given the highest it is subtracted to reach the lowest; the regular
        // expression for the given number is the same in both.
        if (p23.Uppgiftstext.contains(QStringLiteral("Lägsta antalet"))) {
            const auto låg = H(Fånga(p23.Uppgiftstext, "var en dag (\\d+) stycken")[1]);
            EXPECT_TRUE(p23.Svarstext.contains(Txt("var Ó", låg + bredd, "Ò på en")));
        } else {
            const auto hög = H(Fånga(p23.Uppgiftstext, "var en dag (\\d+) stycken")[1]);
            EXPECT_TRUE(p23.Svarstext.contains(Txt("var Ó", hög - bredd, "Ò på en")));
        }
        EXPECT_TRUE(p23.Svarstext.contains(Txt("Cirka 50 procentÒ av dagarna var det ")));
        EXPECT_TRUE(p23.Svarstext.contains(Txt(" ", median, " ")));
        EXPECT_FALSE(p23.Uppgiftstext.contains(QStringLiteral("husvagnar som hade fel på styr")));
        EXPECT_FALSE(p23.Uppgiftstext.contains(QStringLiteral("husvagnar som hade fel på avgas")));

        const auto& p24 = Frö(24, frö);
        const auto lista = Tal(p24.Uppgiftstext.section(NyRad(), 1, 1));
        const std::size_t N = lista.size();
        // The length decides the number word in the answer: (N - 8) / 2 picks "fyra" for 8, "fem"
        // for 10 and "sex" for 12. Another length would index outside ord, so the test stops here
        // first.
        ASSERT_TRUE(N == 8 || N == 10 || N == 12);
        EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end()));
        const auto vb = H(Fånga(p24.Uppgiftstext, "Variationsbredden är (\\d+)")[1]);
        const auto iqr = H(Fånga(p24.Uppgiftstext, "Kartilavståndet är (\\d+)")[1]);
        const auto q3 = H(Fånga(p24.Uppgiftstext, "lika med (\\d+)\\?")[1]);
        const char* ord[] = {"fyra", "fem", "sex"};
        EXPECT_EQ(p24.Svarstext, Txt("ÓSvar: A/Ò Största talet är ", lista[0] + vb, ". ", NyRad(), "ÓB/Ò  Minst ",
                                     ord[(N - 8) / 2], " tal på slutet är lika med eller större än ", q3, ". ", NyRad()));
        // The lower quartile is number N / 2 in the list, the fourth of 8, and adding the quartile
        // distance must land on the number the question asks about.
        EXPECT_EQ(lista[N / 2 - 1] + iqr, q3);
        EXPECT_TRUE(p24.Lösningstext.contains(Txt("Övre kvartilen är talet ", lista[N / 2 - 1], " + ", iqr, " =  ", q3)));

        const auto& p25 = Frö(25, frö);
        const auto från = Fånga(p25.Uppgiftstext, "priser från #(\\d+) kr# till #(\\d+) kr");
        const auto kv = Fånga(p25.Uppgiftstext, "En fjärdedel var #(\\d+) kr# eller lägre och en fjärdedel #(\\d+) kr");
        const auto med = H(Fånga(p25.Uppgiftstext, "priserna var #(\\d+) kr")[1]);
        // The five prices have to rise strictly: lowest, lower quartile, median, upper quartile,
        // highest. Equal values would make the statements about a fourth and a half of the prices
        // ambiguous.
        EXPECT_TRUE(H(från[1]) < H(kv[1]) && H(kv[1]) < med && med < H(kv[2]) && H(kv[2]) < H(från[2]));
        EXPECT_EQ(p25.Svarstext, Txt("ÓSvar:Ò ", NyRad(), "ÓA/Ò Medianvärdet #är Ó", med, " krÒ# ", NyRad(),
                                     "ÓB/Ò Variationsbredden #är Ó", H(från[2]) - H(från[1]), " krÒ# ", NyRad(),
                                     "ÓC/Ò Nedre kvartilen #är Ó", kv[1], " krÒ# ", NyRad(), "ÓD/Ò Övre kvartilen #är Ó",
                                     kv[2], " krÒ# ", NyRad(), "ÓE/Ò Kvartilavståndet #är Ó", H(kv[2]) - H(kv[1]),
                                     " krÒ# ", NyRad()));
        // The question speaks of a fourth of the salons, so their number must be divisible by 4.
        EXPECT_EQ(H(Fånga(p25.Uppgiftstext, "kontaktade (\\d+) salonger")[1]) % 4, 0);
    }
}

TEST_F(Statistik2, Typ26Till28Percentiler) {
    const std::map<QString, long long> ordtal = {{"nittioförsta", 91}, {"nittioandra", 92}, {"nittiotredje", 93},
                                                 {"nittiofjärde", 94}, {"nittiofemte", 95}, {"nittiosjätte", 96}};
    const std::map<QString, long long> ord = {{"tretton", 13},  {"fjorton", 14},  {"femton", 15},   {"sexton", 16},
                                              {"sjutton", 17},  {"arton", 18},    {"nitton", 19},   {"tjugo", 20},
                                              {"tjugoett", 21}, {"tjugotvå", 22}, {"tjugotre", 23}};
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p26 = Frö(26, frö);
        EXPECT_EQ(p26.Lösningstext, p26.Svarstext);
        EXPECT_FALSE(p26.Uppgiftstext.contains(QString::fromUtf8("tjugonde")));
        EXPECT_FALSE(p26.Uppgiftstext.contains(QString::fromUtf8("trettionde")));

        const auto& p27 = Frö(27, frö);
        const auto f = Fånga(p27.Uppgiftstext, "ligger på (\\S+) percentilen.*endast (\\S+) personer");
        // Both numbers are written as words. A word missing from the maps makes at() throw, so a
        // new wording fails loudly instead of being counted as 0. r is the percentage of staff
        // above the percentile.
        const long long pct = ordtal.at(f[1]), k = ord.at(f[2]), r = 100 - pct;
        // k people are r per cent, so the whole is 100k / r, rounded straight to tens as 10 · (10k
        // / r). For k = 13 and r = 7 that is 130 / 7 = 18,6, then 19 and 190.
        EXPECT_EQ(p27.Svarstext, Txt("ÓSvar:Ò Det jobbar #Óungefär ", 10 * Rund(10 * k, r),
                                     "Ò# personer på företaget. ", NyRad()));
        EXPECT_TRUE(p27.Lösningstext.contains(Txt("#x ", Exakt(100 * k, r, 1) ? " = " : " Ã ",
                                                  Dec(100 * k, r, 1, false), "# ")));
        // The remark about rounding must appear exactly when it says something: 185,7 rounds to
        // 186, which isn't a multiple of ten, while 400 already is and goes without.
        EXPECT_EQ(p27.Lösningstext.contains(QStringLiteral("(Avrundat till 2-siffrig")), Rund(100 * k, r) % 10 != 0);

        const auto& p28 = Frö(28, frö);
        const auto a = H(Fånga(p28.Uppgiftstext, "med att ha fyllt (\\d+) år")[1]);
        // P starts at 1 to count the person in question and then adds everyone younger than a.
        // Pupils of the same age are left out.
        long long alla = 0, P = 1;
        for (int ålder = 14; ålder <= 22; ++ålder) {
            const long long c = H(Fånga(p28.Uppgiftstext, Txt(ålder, " år: (\\d+) elever").toUtf8().constData())[1]);
            EXPECT_GE(c, 1);
            alla += c;
            if (ålder < a) P += c;
        }
        EXPECT_EQ(alla, 800);
        // There are 800 pupils, so P / 8 is the number per hundred. It has to be whole, for
        // instance 320 giving 40, since the solution prints it without rounding.
        ASSERT_EQ(P % 8, 0);
        EXPECT_TRUE(p28.Lösningstext.contains(Txt(" = ", P, "# ", NyRad())));
        EXPECT_TRUE(p28.Lösningstext.contains(Txt(NyRad(), P, " av 800 motsvarar ", P / 8, " av 100. ")));
    }
}

TEST_F(Statistik2, Typ27RäknadeFall) {
    // Person, company, p, k.
    const auto Fall = [&](int p, int k) {
        // Returns the solution text as a copy, so it can still be read after another problem has
        // been generated.
        return Med(27, {Drag(1, 1, 21), Drag(1, 0, 1), Drag(1, 1, 8), Drag(p, 91, 96), Drag(k, 13, 23)}).Lösningstext;
    };
    QString l = Fall(93, 13);
    EXPECT_TRUE(l.contains(Txt("#x  Ã 185,7# "))) << l.toStdString();
    EXPECT_TRUE(l.contains(QString::fromUtf8("#Óungefär 190Ò#")));
    EXPECT_TRUE(l.contains(QStringLiteral("(Avrundat till 2-siffrig")));
    EXPECT_TRUE(l.contains(Txt("#0,07x = 13# ")));
    l = Fall(95, 20);
    EXPECT_TRUE(l.contains(Txt("#x  = 400# ")));
    EXPECT_TRUE(l.contains(QString::fromUtf8("#Óungefär 400Ò#")));
    EXPECT_FALSE(l.contains(QStringLiteral("(Avrundat till 2-siffrig")));
    // 1300 / 4 = 325 lies midway between two tens, and halves go up to 330. This pins down the
    // direction of the rounding.
    l = Fall(96, 13);
    EXPECT_TRUE(l.contains(QString::fromUtf8("#Óungefär 330Ò#")));
    EXPECT_TRUE(l.contains(QStringLiteral("(Avrundat till 2-siffrig")));
}

// The rows of types 30 and 31 from the listed values, given in units of
// 1/skala (1 for 30, 10 for 31).
void KontrolleraStandardavvikelse(const Uppgiftsplats& p, const std::vector<long long>& x, long long skala,
                                  bool nollor) {
    // The expected values come in two kinds. Rows that build on earlier rows are recomputed from
    // the rounded numbers printed there, as a pupil would do, while the verdict and the final
    // answer come from the exact sums. Mixing the two would give last digits that don't match the
    // text.
    const long long n = static_cast<long long>(x.size());
    long long S = 0, S2 = 0;
    for (long long v : x) S += v, S2 += v * v;
    const int md = skala == 1 ? 3 : 2;
    // NQ / nQ is the exact sum of squared deviations, with no division until it is needed. For 10
    // to 14, S = 60 and S2 = 730 give NQ = 3650 - 3600 = 50 and nQ = 5, so the sum is 10 and the
    // variance 10 / 4 = 2,5.
    const long long NQ = n * S2 - S * S, nQ = skala * skala * n, nv = nQ * (n - 1);
    const QString& l = p.Lösningstext;
    EXPECT_TRUE(l.contains(Txt("¶ ", Exakt(S, skala * n, md) ? " = " : " Ã ", Dec(S, skala * n, md, nollor), "#")))
        << l.toStdString();
    QString d, q, summa;
    // The squares as shown, in units of 1/enhet, added: the sum row and the
    // rows after it go on from them.
    const int qd = skala == 1 ? 3 : 4;
    const long long enhet = skala == 1 ? 1000 : 10000;
    long long T = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        summa += Txt(i ? "+" : "", Dec(x[i], skala, skala == 1 ? 0 : 1, nollor));
        // The mean minus the value, multiplied by n to stay whole. The order decides the signs in
        // the printed row: for 10 to 14 it starts at (60 - 50) / 5 = 2 and ends at -2.
        const long long D = S - n * x[i];
        d += Txt(i ? "  " : "", Dec(D, skala * n, 2, nollor));
        const QString kvadrat = Dec(D * D, skala * skala * n * n, qd, nollor);
        q += Txt(i ? (skala == 1 ? " + " : "+") : "", kvadrat);
        QString siffror = kvadrat;
        // Turns the printed square back into units of 1/enhet. Zeros may have been dropped from
        // it, so the missing places are filled in: "0,36" with three decimals is read as 36 and
        // multiplied up to 360.
        const qsizetype komma = siffror.indexOf(u',');
        const int visade = komma < 0 ? 0 : static_cast<int>(siffror.size() - komma - 1);
        siffror.remove(u',');
        long long t = siffror.toLongLong();
        for (int k = visade; k < qd; ++k) t *= 10;
        T += t;
    }
    EXPECT_TRUE(l.startsWith(Txt("Summan av mätvärdena: #", summa, skala == 1 ? " = " : "= ",
                                 Dec(S, skala, skala == 1 ? 0 : 1, nollor), "# ", NyRad())));
    EXPECT_TRUE(l.contains(Txt(NyRad(), d, " ", NyRad()))) << l.toStdString();
    (void)nv;
    // Both come from T, the sum of the squares as printed. They may differ in the last digit from
    // the exact values, but the row adds up for someone who checks it by hand.
    const QString Q = Dec(T, enhet, qd, nollor), v = Dec(T, enhet * (n - 1), 4, nollor);
    EXPECT_TRUE(l.contains(Txt(NyRad(), q, " = ", Q, " ", NyRad()))) << l.toStdString();
    EXPECT_TRUE(l.contains(Txt("#ß", Q, "÷", n - 1, "¶ ", Exakt(T, enhet * (n - 1), 4) ? " = " : " Ã ", v, "#")));
    const double s = std::sqrt(static_cast<double>(NQ) / static_cast<double>(nQ * (n - 1)));
    // The root is taken of the variance as printed with four decimals and is used in the solution.
    // s above comes from the exact sums and is used in the answer for type 30.
    const double sVisad = std::sqrt(LäsD(v));
    EXPECT_TRUE(l.contains(Txt("#® ", v, "¤"))) << l.toStdString();
    EXPECT_TRUE(l.contains(Txt(DecD(sVisad, 3, nollor), "# ", NyRad())));
    if (skala == 1) {
        // Two decimals count as exact when s · 100 is a whole number within 1e-9; the margin
        // absorbs the error of the floating-point root. Otherwise the answer has to say "ungefär".
        const bool exakt = std::abs(s * 100 - std::round(s * 100)) < 1e-9;
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Standardavvikelsen är Ó", exakt ? " " : "ungefär  ", DecD(s, 2, false),
                                   "Ò ", NyRad()));
    } else {
        // s <= 5 % of m  <=>  400 v <= m².
        const bool klarade = 400 * NQ * n <= S * S * (n - 1);
        // Decided in whole numbers so that a deviation of exactly 5 % passes. For 55, 60, 61, 61,
        // 63 tenths NQ is 180 and S is 300, and both sides become 360000; with rounded decimals
        // that case could fall either way.
        EXPECT_TRUE(p.Svarstext.endsWith(klarade ? " ÓklaradeÒ kravet. " : " Óklarade inteÒ kravet. "));
        // The share of the shown deviation (thousandths) in the shown mean
        // (hundredths), exactly: 0,303 / 6,00 = 0,0505 gives 0,051.
        const long long sT = QString(DecD(sVisad, 3, true)).remove(u',').toLongLong();
        // Removing the comma gives whole hundredths just because the zeros are kept: "6,00"
        // becomes 600, while "6" would have become 6. The same goes for the thousandths in sT.
        const long long mH = QString(Dec(S, skala * n, md, true)).remove(u',').toLongLong();
        const QString pr = Dec(10 * sT, mH, 1, true);
        EXPECT_TRUE(l.contains(Txt("¶ Ã ", Dec(sT, 10 * mH, 3, true), " = ", pr, " % # ")) ||
                    (!klarade && pr == "5,0"))
            << l.toStdString();
        // A failed requirement beside " = 5,0 % " would contradict itself. The check above
        // therefore lets that one case through, and here the one-decimal form is ruled out for it.
        EXPECT_FALSE(!klarade && l.contains(QString::fromUtf8(" = 5,0 % # ")));
    }
}

TEST_F(Statistik2, Typ30Och31RäknasOm) {
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p30 = Frö(30, frö);
        // Row 1 holds the listed values. They are read from the question, so the whole solution is
        // tested against what the pupil sees.
        const auto x = Tal(p30.Uppgiftstext.section(NyRad(), 1, 1));
        ASSERT_TRUE(x.size() >= 5 && x.size() <= 7);
        KontrolleraStandardavvikelse(p30, x, 1, false);
        const auto& p31 = Frö(31, frö);
        const auto X = Tiondelar(p31.Uppgiftstext.section(NyRad(), 1, 1));
        ASSERT_TRUE(X.size() >= 5 && X.size() <= 7) << p31.Uppgiftstext.toStdString();
        KontrolleraStandardavvikelse(p31, X, 10, true);
    }
}

TEST_F(Statistik2, Typ30Och31RäknadeFall) {
    // Five values, drawn within four steps of the 12: 10, 11, 12, 13 and 14. The mean is whole and
    // the squares add up to 10, so each row below can be followed in the head.
    std::vector<double> drag{Drag(5, 5, 7), Drag(12, 8, 15)};
    for (int x = 10; x <= 14; ++x) drag.push_back(Drag(x, 8, 16));
    const auto& p = Med(30, drag);
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#10+11+12+13+14 = 60# ")));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#ß60÷5¶  = 12#")));
    EXPECT_TRUE(p.Lösningstext.contains(Txt(NyRad(), "2  1  0  -1  -2 ", NyRad())));
    EXPECT_TRUE(p.Lösningstext.contains(Txt(NyRad(), "4 + 1 + 0 + 1 + 4 = 10 ", NyRad())));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#ß10÷4¶  = 2,5#")));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#® 2,5¤ Ã 1,581# ")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Standardavvikelsen är Óungefär  1,58Ò ", NyRad()));
    // 5,5 6,0 6,1 6,1 6,3: s is exactly 5 % of the mean, which meets the
    // requirement.
    std::vector<double> d31{Drag(1, 1, 21), Drag(1, 0, 1), Drag(5, 5, 7), Drag(59, 51, 79)};
    // The values are given in tenths and lie within five of the 59 drawn before them. Their sum is
    // 300, so the mean is 6,00, and the deviation 0,3 is exactly 5 % of it.
    for (int x : {55, 60, 61, 61, 63}) d31.push_back(Drag(x, 54, 64));
    const auto& q = Med(31, d31);
    EXPECT_TRUE(q.Svarstext.endsWith(QString::fromUtf8(" ÓklaradeÒ kravet. "))) << q.Svarstext.toStdString();
    EXPECT_TRUE(q.Lösningstext.contains(QString::fromUtf8(" = 5,0 % # ")));
    // 4,9 5,2 5,5 5,5 5,5: s is 5,04 % of the mean, just missed; one decimal
    // would show 5,0 beside "klarade inte", so the row shows two.
    std::vector<double> d2{Drag(1, 1, 21), Drag(1, 0, 1), Drag(5, 5, 7), Drag(51, 51, 79)};
    // The sum is 266 and NQ is 144, so 400 · 144 · 5 = 288000 exceeds 266² · 4 = 283024 and the
    // requirement fails. The share is 0,268 / 5,32 = 0,0504.
    for (int x : {49, 52, 55, 55, 55}) d2.push_back(Drag(x, 46, 56));
    const auto& r = Med(31, d2);
    EXPECT_TRUE(r.Svarstext.endsWith(QString::fromUtf8(" Óklarade inteÒ kravet. ")));
    EXPECT_TRUE(r.Lösningstext.contains(QString::fromUtf8(" = 5,04 % # "))) << r.Lösningstext.toStdString();
}

TEST_F(Statistik2, Typ32RäknasOmUrFrågan) {
    // Thousandths of the baskets lighter than the mean plus k deviations. The pairs for k and -k
    // add up to 1000. There is no entry for 0, so a limit equal to the mean stops the test.
    const std::map<long long, long long> lättare = {{-2, 22}, {-1, 158}, {1, 842}, {2, 978}};
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p = Frö(32, frö);
        const auto f = Fånga(p.Uppgiftstext, "kontrollvägde (\\d+) korgar.*?var #(\\d),(\\d{3}) kg#.*?var #(\\d+) "
                                             "gram.*?vägde (mer|mindre) än #(\\d),(\\d{3}) kg");
        // Weights are turned into grams, 1,020 kg into 1020, so that the distance from the mean
        // can be divided by the deviation without decimals. It must be a whole number of
        // deviations for the table to apply.
        const long long N = H(f[1]), M = 1000 * H(f[2]) + H(f[3]), s = H(f[4]), A = 1000 * H(f[6]) + H(f[7]);
        ASSERT_EQ((A - M) % s, 0);
        const long long k = (A - M) / s;
        ASSERT_TRUE(lättare.count(k)) << k;
        EXPECT_NE(M, 1000);
        // The table gives the lighter part, so a question about heavier baskets takes what remains
        // up to 1000: for k = 1 that is 158 instead of 842.
        const long long P = f[5] == "mer" ? 1000 - lättare.at(k) : lättare.at(k);
        const long long hela = Rund(N * P, 1000);
        // Counts under ten are kept whole, larger ones go to the nearest ten. The rounding starts
        // from the product and not from hela: 250 · 0,978 = 244,5 must give 240, whereas rounding
        // to 245 first would lead to 250.
        const long long antal = hela < 10 ? hela : 10 * Rund(N * P, 10000);
        EXPECT_TRUE(p.Svarstext.startsWith(Txt("ÓSvar: Ungefär ", antal, "Ò korgar"))) << p.Svarstext.toStdString();
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#", Dec(P, 1000, 3, false), " · ", N, " = ", Dec(N * P, 1000, 3, false),
                                                "# ")));
        EXPECT_TRUE(p.Lösningstext.contains(Txt("cirka #", Dec(P, 10, 1, false), " %# av korgarna ")));
    }
    // N 250: every product is a half.
    const std::pair<int, long long> fall[] = {{1, 6}, {2, 40}, {4, 210}, {5, 240}};
    // The drawn k from 1 to 5 stands for -2 to 2 deviations, and 3, the mean itself, is left out.
    // For k = 1 the product is 5,5, which is under ten and rounds up to 6; for k = 2 it is 39,5
    // and goes to 40.
    for (const auto& [k, svar] : fall) {
        const auto& p = Med(32, {Drag(1, 1, 10), Drag(1, 1, 10), Drag(25, 22, 45), Drag(102, 98, 107), Drag(2, 2, 5),
                                 Drag(2, 1, 2), Drag(k, 1, 5)});
        EXPECT_TRUE(p.Svarstext.startsWith(Txt("ÓSvar: Ungefär ", svar, "Ò korgar vägde mindre"))) << k;
    }
    // 84,2 % of 220 is 185,24: to the nearest ten 190.
    const auto& q = Med(32, {Drag(1, 1, 10), Drag(1, 1, 10), Drag(22, 22, 45), Drag(102, 98, 107), Drag(2, 2, 5),
                             Drag(2, 1, 2), Drag(4, 1, 5)});
    EXPECT_TRUE(q.Lösningstext.contains(Txt("#0,842 · 220 = 185,24# ")));
    EXPECT_TRUE(q.Svarstext.startsWith(Txt("ÓSvar: Ungefär 190Ò")));
}

// Adds a recording surface so that answer figures can be examined. Rita draws by way of the
// ordinary dispatch, and InomRutan checks the log and returns the texts; it stands alone so that a
// directly called drawing method can be checked too.
class Statistik2Figurer : public Statistik2 {
protected:
    // Must be declared before ut, which is built on it; members are created in this order and
    // destroyed in the reverse.
    InspelningsYta yta;
    MedUt ut{yta};
    std::vector<QString> Rita(int typ, const QString& data, float W = 4500) {
        // InomRutan reads the whole log and expects the cursor at 0, 0, so both are reset before
        // the drawing starts.
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QStringLiteral("s"), data, data, W);
        return InomRutan(W);
    }
    std::vector<QString> InomRutan(float W) {
        std::vector<QString> texter;
        EXPECT_FALSE(yta.Logg().empty());
        for (const Ritning& r : yta.Logg()) {
            if (r.slag == Ritslag::Linje) {
                for (double v : {r.x1, r.x2, r.y1, r.y2}) EXPECT_TRUE(v >= -1 && v <= W + 1) << v;
            } else if (r.slag == Ritslag::Text) {
                EXPECT_TRUE(r.x1 >= -1 && r.x1 <= W && r.y1 >= -1 && r.y1 <= W) << r.text.toStdString();
                // Blank texts are still checked for position but left out of the result, so the
                // callers can compare the cell contents alone, in the order they were drawn.
                if (!r.text.trimmed().isEmpty()) texter.push_back(r.text);
            }
        }
        // The drawing has to put the cursor back where it started, or the next thing drawn on the
        // same surface would be displaced.
        EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
        EXPECT_FLOAT_EQ(yta.CurrentY(), 0);
        return texter;
    }
};

TEST_F(Statistik2Figurer, Typ21TabellensCellerÄrSträngensFält) {
    for (int frö : {1, 2, 3}) {
        const QString data = Frö(21, frö).FigurParameterSvar;
        const QStringList f = data.split(QString::fromUtf8("£"));
        std::vector<QString> väntat = {"Namn", "9A", "9B", "9C", "9D", "Frek.", "Rel. frek.", "Summa"};
        for (int kol = 1; kol <= 6; ++kol)
            for (int rad = 2; rad <= 4; ++rad)
                väntat.push_back(f[kol == 1 ? rad - 2 : kol == 6 ? 13 + rad : 3 * kol - 5 + rad]);
        for (int k = 18; k <= 21; ++k) väntat.push_back(f[k]);
        // The grand total isn't in the string, so the drawing has to add it up from the three
        // candidates' totals.
        väntat.push_back(QString::number(f[15].toInt() + f[16].toInt() + f[17].toInt()));
        for (int i = 22; i <= 24; ++i) {
            QString p = f[i];
            // The string leaves out a zero decimal, but the cells show one decimal throughout, so
            // "25" is expected as "25,0 %".
            if (!p.contains(',')) p += ",0";
            väntat.push_back(p + " %");
        }
        // Compares the whole list, so an extra text, a missing cell or a changed drawing order
        // fails the test, not just a wrong number. The winner and the last one, at index 25 and
        // 26, aren't expected in the table.
        EXPECT_EQ(Rita(21, data), väntat);
    }
}

TEST_F(Statistik2Figurer, Typ17TabellOchTestkurvanInomRutan) {
    // The counts add up to 27, which must appear as the sum. The shares rounded to one decimal add
    // up to 99,9, so the table has to say that 100 % is rounded.
    const auto t = Rita(17, QStringLiteral("2£8£7£6£2£2"), 4200);
    EXPECT_NE(std::find(t.begin(), t.end(), QStringLiteral("27")), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), QStringLiteral("Avrundat 100 %")), t.end());
    frmStatistik g;
    Plats(1).FigurParameter = QStringLiteral("x");
    QString par;
    yta.TömLogg();
    yta.SetCurrentX(0);
    yta.SetCurrentY(0);
    // Called directly, since number 98 has no route, and therefore followed by InomRutan instead
    // of going through Rita. The "x" stored in the place must come back in par.
    g.Nr98F(1, par, 4500);
    InomRutan(4500);
    EXPECT_EQ(par, QStringLiteral("x"));
}

}  // namespace
}  // namespace zok::test::statistik2
