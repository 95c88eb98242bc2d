#include "core/fel.h"
#include "core/formelkod.h"
#include "core/slump.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

using namespace zok;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }

// The value u that draws position k (0-based) of a range of n values.
double Mitt(int k, int n) { return (k + 0.5) / n; }

QStringList Fälten(const QString& lista) { return lista.split(QString(fk::Fältskiljare)); }
}  // namespace

TEST(Slumptal, SHGränserOchUndvikna) {
    {
        SkriptadSlump s{0.7, 0.9, 0.0, 0.5, 0.5, 0.9};
        MedSlump med(s);
        EXPECT_EQ(SH(5, 5), 5);
        EXPECT_EQ(SH(5, 2), 5);   // reversed bounds give the lower bound
        // Two arguments: -32766 is avoided, the next draw is taken.
        EXPECT_EQ(SH(-32766, -32764), -32765);
        EXPECT_EQ(SH(1, 3, 2), 3);   // 0.5 hits the avoided 2, 0.9 gives 3
        EXPECT_EQ(s.Dragna(), 6u);
    }
    {
        // Fractional bounds round halves to even: 0.5..2.5 is 0..2, 1.5..3.5 is 2..4.
        SkriptadSlump s{0.0, 0.999, 0.0, 0.999};
        MedSlump med(s);
        EXPECT_EQ(SH(0.5, 2.5), 0);
        EXPECT_EQ(SH(0.5, 2.5), 2);
        EXPECT_EQ(SH(1.5, 3.5), 2);
        EXPECT_EQ(SH(1.5, 3.5), 4);
    }
    {
        // u just below 1: u times n in double precision never reaches the upper bound.
        const double nästan1 = 1.0 - 1.0 / 16777216;
        SkriptadSlump s{nästan1, nästan1, 0.99999999999, 0.0};
        MedSlump med(s);
        EXPECT_EQ(SH(30000, 32766), 32766);
        EXPECT_EQ(SH(0, 32766), 32766);     // 32767 values is the largest range
        EXPECT_EQ(SH(-32768, -2), -2);
        EXPECT_EQ(SH(-32768, -2), -32768);
    }
    EXPECT_THROW(SH(0, 32767), Överflöde);
    EXPECT_THROW(SH(-20000, 20000), Överflöde);
    EXPECT_THROW(SH(40000, 1), Överflöde);
    EXPECT_THROW(SH(1, 2, 32767.5), Överflöde);
}

TEST(Slumptal, SlumpaHeltalUndvikerBaraDeGivnaVärdena) {
    // A fourth argument without a fifth: the first and second are avoided, nothing else.
    SkriptadSlump s{Mitt(0, 4), Mitt(1, 4), Mitt(3, 4)};
    MedSlump med(s);
    EXPECT_EQ(SlumpaHeltal(1, 4, 1, 2), 4);
    EXPECT_EQ(s.Dragna(), 3u);
    // A left-out second value is the first: 2 and 3 are avoided here.
    for (double u : {Mitt(1, 4), Mitt(2, 4), Mitt(0, 4)}) s.Lägg(u);
    EXPECT_EQ(SlumpaHeltal(1, 4, 2, std::nullopt, 3), 1);
    EXPECT_EQ(s.Dragna(), 6u);
}

TEST(Slumptal, DragningSomAldrigKanLyckasÄrEttFel) {
    SkriptadSlump s;
    MedSlump med(s);
    EXPECT_THROW(SH(1, 1, 1), OändligSlinga);
    EXPECT_THROW(SH(1, 3, 1, 2, 3), OändligSlinga);
    EXPECT_THROW(SH(-32766, -32766), OändligSlinga);
    EXPECT_THROW(SlumpaHeltal(7, 2, 7), OändligSlinga);   // reversed: only 7, which is avoided
    EXPECT_EQ(s.Dragna(), 0u);
}

TEST(Slumptal, SHMedStandardkällanTäckerIntervallet) {
    StandardSlump().Frö(12345);
    std::set<int> sett;
    for (int i = 0; i < 20000; ++i) {
        const int v = SH(-3, 4, 0, 2);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 4);
        ASSERT_NE(v, 0);
        ASSERT_NE(v, 2);
        sett.insert(v);
    }
    EXPECT_EQ(sett, (std::set<int>{-3, -2, -1, 1, 3, 4}));
}

// ZOK_TEST_KLOCKFRO stands in for the clock: a whole number seeds the source
// as that seed does; anything else leaves the clock's seed. The variable as
// the run had it is put back (a whole suite may run under it).
TEST(Slumptal, FastKlockfröErsätterKlockan) {
    const QByteArray förra = qgetenv("ZOK_TEST_KLOCKFRO");
    const bool fanns = qEnvironmentVariableIsSet("ZOK_TEST_KLOCKFRO");
    const auto tre = [](Standardslump& k) { return std::vector<double>{k.Nästa(), k.Nästa(), k.Nästa()}; };
    const struct {
        const char* värde;
        std::optional<std::uint64_t> frö;
    } fall[] = {
        {"12", 12},
        {"0", 0},
        {"18446744073709551615", 18446744073709551615ull},
        {"12x", std::nullopt},
        {"-3", std::nullopt},
        {" 12", std::nullopt},
        {"18446744073709551616", std::nullopt},   // one past the largest
        {"", std::nullopt},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.värde);
        qputenv("ZOK_TEST_KLOCKFRO", c.värde);
        Standardslump k(99);
        k.FröFrånKlockan();
        Standardslump jämför(c.frö.value_or(12));
        if (c.frö)
            EXPECT_EQ(tre(k), tre(jämför));
        else
            EXPECT_NE(tre(k), tre(jämför));   // the clock: 72 bits would have to agree
    }
    if (fanns)
        qputenv("ZOK_TEST_KLOCKFRO", förra);
    else
        qunsetenv("ZOK_TEST_KLOCKFRO");
}

TEST(Slumptal, SlumpaBokstavUtesluterFörväxlingsbaraBokstäver) {
    StandardSlump().Frö(7);
    std::set<QString> små, stora;
    for (int i = 0; i < 4000; ++i) {
        små.insert(SlumpaBokstav(U("a"), U("z")));
        stora.insert(SlumpaBokstav(U("A"), U("Z")));
    }
    std::set<QString> väntade;
    for (const char* b : {"a", "b", "c", "d", "e", "g", "h", "k", "m", "n", "p", "q", "r", "s",
                          "t", "w", "x", "y", "z"})
        väntade.insert(U(b));
    EXPECT_EQ(små, väntade);
    EXPECT_TRUE(stora.count(U("J")) && stora.count(U("L")));
    for (const char* b : {"I", "O", "U", "V"}) EXPECT_FALSE(stora.count(U(b))) << b;
    EXPECT_EQ(stora.size(), 22u);

    // "1".."~" count as "A".."z".
    SkriptadSlump s{0.0, 1.0 - 1e-9, 0.5};
    MedSlump med(s);
    EXPECT_EQ(SlumpaBokstav(U("1"), U("~")), U("A"));
    EXPECT_EQ(SlumpaBokstav(U("1"), U("~")), U("z"));
    EXPECT_EQ(SlumpaBokstav(U("f"), U("f"), true), U("f"));
}

TEST(Slumptal, SlumpaBokstavGerXEfterTjugoUteslutna) {
    const int n = 'z' - 'A' + 1;
    const double I = Mitt('I' - 'A', n), hak = Mitt('[' - 'A', n), b = Mitt('b' - 'A', n);
    {
        // 19 excluded letters, each after a redraw of a code between "Z" and "a"
        // (redraws are not tries), then a letter: the letter.
        SkriptadSlump s;
        for (int i = 0; i < 19; ++i) {
            s.Lägg(hak);
            s.Lägg(I);
        }
        s.Lägg(b);
        MedSlump med(s);
        EXPECT_EQ(SlumpaBokstav(U("A"), U("z")), U("b"));
        EXPECT_EQ(s.Dragna(), 39u);
    }
    {
        // 20 excluded letters: a 21st draw is made and "x" returned.
        SkriptadSlump s;
        for (int i = 0; i < 20; ++i) s.Lägg(I);
        s.Lägg(b);
        MedSlump med(s);
        EXPECT_EQ(SlumpaBokstav(U("A"), U("z")), U("x"));
        EXPECT_EQ(s.Dragna(), 21u);
    }
    StandardSlump().Frö(3);
    EXPECT_EQ(SlumpaBokstav(U("i"), U("j")), U("x"));
    EXPECT_EQ(SlumpaBokstav(U("f"), U("f")), U("x"));
    EXPECT_THROW(SlumpaBokstav(U("["), U("`")), OändligSlinga);
    EXPECT_THROW(SlumpaBokstav(U(""), U("z")), OgiltigtArgument);
}

TEST(Slumptal, SiffrorOchOrdningar) {
    {
        // k = 3: d = 1 moves "1" last; k = 2: d = 2 moves "3" last.
        SkriptadSlump s{0.0, 0.9, 0.0, 0.0, 0.9, 0.5};
        MedSlump med(s);
        EXPECT_EQ(SlumpaSiffror(3), U("213"));
        EXPECT_EQ(SlumpaOrdning(4), U("1£2£4£3"));
        EXPECT_EQ(s.Kvar(), 0u);
    }
    StandardSlump().Frö(99);
    for (int i = 0; i < 50; ++i) {
        QString a = SlumpaSiffror(4), b = SlumpaSiffror(4, true);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, U("1234"));
        EXPECT_EQ(b, U("0123"));
        QStringList o = Fälten(SlumpaOrdning(12));
        std::sort(o.begin(), o.end(), [](const QString& x, const QString& y) { return x.toInt() < y.toInt(); });
        EXPECT_EQ(o.join(U(",")), U("1,2,3,4,5,6,7,8,9,10,11,12"));
    }
    EXPECT_EQ(SlumpaSiffror(1), U("1"));
    EXPECT_EQ(SlumpaSiffror(0), U(""));
    EXPECT_EQ(SlumpaOrdning(1), U("1"));
    EXPECT_EQ(SlumpaOrdning(0), U(""));
    EXPECT_EQ(Fälten(SlumpaOrdning(100)).size(), 100);
    EXPECT_THROW(SlumpaOrdning(101), IndexFel);
}

TEST(Slumptal, DelaUppTalSkriverTalDelar) {
    auto& D = Hjälp().TalDelar;
    {
        // 12 in 3 parts: first term from -8..8 (m = round(8.4)); then 20 splits
        // over -14..14, where 0 is drawn again.
        SkriptadSlump s{0.0, 0.5, 0.99};
        MedSlump med(s);
        DelaUppTal(12, 3);
        EXPECT_EQ(D[1], -8);
        EXPECT_EQ(D[2], 14);
        EXPECT_EQ(D[3], 6);
        for (long i = 4; i <= 10; ++i) EXPECT_EQ(D[i], 0);
    }
    {
        // p = 5: 0.7 * 5 = 3.5 rounds to 4, so u = 0 gives -4. p = 3: a term
        // equal to 3 is drawn again.
        SkriptadSlump s{0.0, Mitt(5, 8), 0.0};
        MedSlump med(s);
        DelaUppTal(5, 2);
        EXPECT_EQ(D[1], -4);
        EXPECT_EQ(D[2], 9);
        DelaUppTal(3, 2);
        EXPECT_EQ(D[1], -2);
        EXPECT_EQ(D[2], 5);
    }
    StandardSlump().Frö(5);
    for (int k = 0; k < 300; ++k) {
        const int delar = 1 + k % 10;
        DelaUppTal(12, delar);
        int summa = 0;
        for (long i = 1; i <= delar; ++i) {
            summa += D[i];
            if (delar > 1) {
                EXPECT_NE(D[i], 0);
            }
        }
        EXPECT_EQ(summa, 12);
        if (delar > 1) {
            EXPECT_LE(std::abs(D[1]), 8);
        }
        for (long i = delar + 1; i <= 10; ++i) EXPECT_EQ(D[i], 0);
    }
    EXPECT_THROW(DelaUppTal(12, 11), IndexFel);
}

TEST(Slumptal, StatistikunderlagSorteraOchRörOm) {
    EXPECT_EQ(SorteraStatistikUnderlag(U("3£1,5£2")), U("1,5£2£3"));
    EXPECT_EQ(SorteraStatistikUnderlag(U("3£")), U("0£3"));
    EXPECT_EQ(SorteraStatistikUnderlag(U("")), U("0"));
    EXPECT_EQ(SorteraStatistikUnderlag(U("2£-1.25£2£0,1")), U("-1,25£0,1£2£2"));
    {
        SkriptadSlump s{0.9, 0.0, 0.0};
        MedSlump med(s);
        EXPECT_EQ(RörOmStatistikUnderlag(U("1£2£3")), U("3£1£2"));
    }
    StandardSlump().Frö(11);
    const QString lista = U("4£2,5£-1£7£7£0,1£12");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SorteraStatistikUnderlag(RörOmStatistikUnderlag(lista)),
                  SorteraStatistikUnderlag(lista));
    QStringList femtioett;
    for (int i = 0; i < 51; ++i) femtioett << U("1");
    EXPECT_THROW(SorteraStatistikUnderlag(femtioett.join(fk::Fältskiljare)), IndexFel);
}

TEST(Slumptal, SlumpaStatistikUnderlagDrarGrupper) {
    {
        // Decimals 1: group 1..2 is drawn as 10..20 tenths; with distinct
        // values a repeat is drawn again.
        SkriptadSlump s{0.0, 0.99, 0.0, 0.0, 0.5};
        MedSlump med(s);
        EXPECT_EQ(SlumpaStatistikUnderlag(1, false, 1, 2, 2), U("1£2"));
        EXPECT_EQ(SlumpaStatistikUnderlag(1, true, 1, 2, 2), U("1£1,5"));
    }
    StandardSlump().Frö(21);
    for (int k = 0; k < 100; ++k) {
        const QStringList a = Fälten(SlumpaStatistikUnderlag(0, false, 2, 5, 9));
        ASSERT_EQ(a.size(), 5);
        for (const QString& v : a) {
            EXPECT_GE(v.toInt(), 2);
            EXPECT_LE(v.toInt(), 9);
            EXPECT_EQ(Heltalstext(v.toInt()), v);
        }
        for (const QString& v : Fälten(SlumpaStatistikUnderlag(-1, false, 10, 4, 50))) {
            EXPECT_EQ(v.toInt() % 10, 0) << v.toStdString();
            EXPECT_GE(v.toInt(), 10);
            EXPECT_LE(v.toInt(), 50);
        }
        const QStringList c = Fälten(SlumpaStatistikUnderlag(1, false, 1, 3, 5, 2, 9));
        ASSERT_EQ(c.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const double v = LäsTal(KommaTillpunkt(c[i]));
            EXPECT_GE(v, i < 3 ? 1.0 : 5.1) << c[i].toStdString();
            EXPECT_LE(v, i < 3 ? 5.0 : 9.0) << c[i].toStdString();
            EXPECT_EQ(Taltext(static_cast<float>(v)), c[i]);
        }
        QStringList d = Fälten(SlumpaStatistikUnderlag(0, true, 1, 6, 6));
        d.sort();
        EXPECT_EQ(d.join(U(",")), U("1,2,3,4,5,6"));
    }
    // More distinct values than the range holds: the redraw is cut off.
    EXPECT_THROW(SlumpaStatistikUnderlag(0, true, 1, 3, 2), OändligSlinga);
    EXPECT_THROW(SlumpaStatistikUnderlag(0, false, 1, 30, 2, 30, 5), IndexFel);  // over 50 values
}
