#include "core/namn.h"
#include "core/slump.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <QSet>

#include <vector>

using namespace zok;

namespace {

// The value of Rnd() that makes a draw over låg..hög give `värde`.
double Ger(int värde, int låg, int hög) { return (värde - låg + 0.5) / (hög - låg + 1); }

TEST(Namn, FastaNummer) {
    const struct {
        int nr;
        bool kvinna;
        bool undvik;
        const char* namn;
    } fall[] = {
        {1, false, false, "Alf"}, {1, true, false, "Ada"},   {21, true, false, "Vera"},
        {13, true, false, "Moa"}, {8, false, false, "Hans"}, {8, true, true, "Hilda"},
        {21, false, true, "Vito"}, {0, false, false, ""},    {0, true, false, ""},
    };
    SkriptadSlump ingen;   // none of these draws
    MedSlump med(ingen);
    for (const auto& f : fall)
        EXPECT_EQ(Namn(f.nr, f.kvinna, f.undvik), QString::fromUtf8(f.namn)) << f.nr;
    // Both lists run through the alphabet A..V without Q.
    const QString initialer = QStringLiteral("ABCDEFGHIJKLMNOPRSTUV");
    for (int n = 1; n <= 21; ++n) {
        EXPECT_EQ(Namn(n, true).front(), initialer[n - 1]) << n;
        if (n != 13) {
            EXPECT_EQ(Namn(n, false).front(), initialer[n - 1]) << n;
        }
    }
}

TEST(Namn, MaxOchHansDrasOm) {
    // 13 is redrawn over the men's codes 101..121 until neither Max nor Hans.
    SkriptadSlump s{Ger(113, 101, 121), Ger(108, 101, 121), Ger(116, 101, 121)};
    MedSlump med(s);
    EXPECT_EQ(Namn(13, false), QStringLiteral("Per"));
    EXPECT_EQ(s.Kvar(), 0u);

    SkriptadSlump s2{Ger(108, 101, 121), Ger(102, 101, 121)};
    MedSlump med2(s2);
    EXPECT_EQ(Namn(8, false, true), QStringLiteral("Bo"));
    EXPECT_EQ(s2.Kvar(), 0u);
}

TEST(Namn, ÖverTjugoettSlumpasUrListan) {
    SkriptadSlump s{Ger(5, 1, 21), Ger(13, 1, 21), Ger(120, 101, 121), Ger(8, 1, 21)};
    MedSlump med(s);
    EXPECT_EQ(Namn(22, true), QStringLiteral("Eva"));
    EXPECT_EQ(Namn(255, false), QStringLiteral("Uno"));   // 13 drawn: Max is replaced
    EXPECT_EQ(Namn(30, false), QStringLiteral("Hans"));   // Hans allowed without the flag
    EXPECT_EQ(s.Kvar(), 0u);
}

TEST(Namn, AldrigMaxIMångaDragningar) {
    StandardSlump().Frö(11);
    bool hansSedd = false;
    for (int i = 0; i < 2000; ++i) {
        const QString a = Namn(22, false);
        EXPECT_NE(a, QStringLiteral("Max"));
        hansSedd = hansSedd || a == QStringLiteral("Hans");
        const QString b = Namn(13, false);
        ASSERT_NE(b, QStringLiteral("Max"));
        ASSERT_NE(b, QStringLiteral("Hans"));
        ASSERT_NE(Namn(22, false, true), QStringLiteral("Hans"));
    }
    EXPECT_TRUE(hansSedd);
}

// Inside one exercise the replacement for men's 13 is a person of its own:
// never the name of someone named before it, and the same name each time
// it is asked for with the same flags.
TEST(Namn, EnUppgiftsPersonerHållsIsär) {
    struct Fråga {
        int nr;
        bool kvinna;
        bool undvik;
        int person;   // equal person, equal name; different person, different name
    };
    const struct {
        const char* fall;
        std::vector<Fråga> frågor;
    } fall[] = {
        {"5 sedan 13", {{5, false, false, 1}, {13, false, false, 2}}},
        {"13 två gånger", {{13, false, false, 1}, {13, false, false, 1}}},
        {"13 med och utan undvik", {{13, false, false, 1}, {13, false, true, 2}, {13, false, false, 1}, {13, false, true, 2}}},
        {"slumpat namn sedan 13", {{22, false, false, 1}, {13, false, false, 2}}},
        {"Hans ersatt sedan 13", {{8, false, true, 1}, {13, false, false, 2}, {13, false, false, 2}}},
        {"tre namn sedan 13", {{5, false, false, 1}, {2, false, false, 2}, {21, false, false, 3}, {13, false, true, 4}}},
    };
    QSet<QString> förstaTretton;
    for (const auto& f : fall) {
        for (int frö = 0; frö < 10000; ++frö) {
            StandardSlump().Frö(static_cast<std::uint64_t>(frö));
            NamnIUppgift uppgift;
            std::vector<QString> namn;
            for (const Fråga& q : f.frågor) namn.push_back(Namn(q.nr, q.kvinna, q.undvik));
            for (std::size_t i = 0; i < namn.size(); ++i) {
                ASSERT_NE(namn[i], QStringLiteral("Max")) << f.fall << " frö " << frö;
                for (std::size_t j = 0; j < i; ++j) {
                    ASSERT_EQ(namn[i] == namn[j], f.frågor[i].person == f.frågor[j].person)
                        << f.fall << " frö " << frö << ": " << namn[j].toStdString() << " och "
                        << namn[i].toStdString();
                }
            }
            if (f.frågor.front().nr == 13) förstaTretton.insert(namn.front());
        }
    }
    // From one exercise to the next 13 still gives every name but Max and Hans.
    EXPECT_EQ(förstaTretton.size(), 19);
    EXPECT_FALSE(förstaTretton.contains(QStringLiteral("Hans")));
}

TEST(Namn, MinnetGällerBaraInomUppgiften) {
    // Inside: Eje is handed out, so the replacement draw for 13 passes it by,
    // and the second 13 draws nothing.
    {
        SkriptadSlump s{Ger(105, 101, 121), Ger(116, 101, 121)};
        MedSlump med(s);
        NamnIUppgift uppgift;
        EXPECT_EQ(Namn(5, false), QStringLiteral("Eje"));
        EXPECT_EQ(Namn(13, false), QStringLiteral("Per"));
        EXPECT_EQ(Namn(13, false), QStringLiteral("Per"));
        EXPECT_EQ(s.Kvar(), 0u);
        // A new exercise's header forgets both.
        NyUppgiftNamn();
        SkriptadSlump s2{Ger(116, 101, 121)};
        MedSlump med2(s2);
        EXPECT_EQ(Namn(13, false), QStringLiteral("Per"));
        EXPECT_EQ(s2.Kvar(), 0u);
    }
    // Outside an exercise every 13 draws afresh and may meet a named one.
    SkriptadSlump s{Ger(105, 101, 121), Ger(105, 101, 121)};
    MedSlump med(s);
    NyUppgiftNamn();   // does nothing here
    EXPECT_EQ(Namn(5, false), QStringLiteral("Eje"));
    EXPECT_EQ(Namn(13, false), QStringLiteral("Eje"));
    EXPECT_EQ(Namn(13, false), QStringLiteral("Eje"));
    EXPECT_EQ(s.Kvar(), 0u);
}

TEST(Namn, AllaMansnamnUtdeladeGerÄndåEttNamn) {
    StandardSlump().Frö(5);
    NamnIUppgift uppgift;
    {
        NamnIUppgift inre;   // joins the open exercise
        for (int n = 1; n <= 21; ++n)
            if (n != 8 && n != 13) Namn(n, false);
    }
    const QString x = Namn(13, false);
    EXPECT_NE(x, QStringLiteral("Max"));
    EXPECT_NE(x, QStringLiteral("Hans"));
    EXPECT_FALSE(x.isEmpty());
    EXPECT_EQ(Namn(13, false), x);
}

TEST(Namn, Ortnamn) {
    SkriptadSlump s{Ger(1, 1, 10), Ger(1, 1, 10), Ger(6, 1, 10), Ger(5, 1, 10),
                    Ger(7, 1, 10), Ger(9, 1, 10), Ger(10, 1, 10), Ger(10, 1, 10)};
    MedSlump med(s);
    EXPECT_EQ(SlumpaOrtnamn(), QString::fromUtf8("Blåsjön"));
    EXPECT_EQ(SlumpaOrtnamn(), QString::fromUtf8("Ängsudden"));
    EXPECT_EQ(SlumpaOrtnamn(), QStringLiteral("Topptorp"));
    EXPECT_EQ(SlumpaOrtnamn(), QString::fromUtf8("Slätkärr"));
}

TEST(Namn, OrtnamnenÄrHundraUtanBlank) {
    StandardSlump().Frö(3);
    QSet<QString> sedda;
    for (int i = 0; i < 5000; ++i) {
        const QString o = SlumpaOrtnamn();
        ASSERT_FALSE(o.contains(QLatin1Char(' '))) << o.toStdString();
        sedda.insert(o);
    }
    EXPECT_EQ(sedda.size(), 100);
}

TEST(Namn, GrundTempGårRunt) {
    const struct {
        int nr;
        bool månad;
        int grader;
    } fall[] = {
        {1, true, 5},  {7, true, 20},  {0, true, 5},   {13, true, 5},  {12, true, 5},
        {6, true, 18}, {19, true, 20}, {14, false, 20}, {0, false, 5}, {25, false, 5},
        {24, false, 5}, {2, false, 4}, {12, false, 19}, {18, false, 13}, {255, false, 20},
    };
    for (const auto& f : fall) EXPECT_EQ(GrundTemp(f.nr, f.månad), f.grader) << f.nr << " " << f.månad;
    // A series of seven hours from 22 runs past midnight.
    const int serie[] = {5, 5, 5, 5, 4, 4, 5};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(GrundTemp(22 + i, false), serie[i]) << i;
}

// What the colour window reads from a component: the digits after leading
// blanks, 0 when there are none.
int Val(const QString& s) {
    int i = 0, v = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    while (i < s.size() && s[i].isDigit()) v = v * 10 + s[i++].digitValue();
    return v;
}

TEST(Namn, FärgerLäsesPåFastaPositioner) {
    EXPECT_EQ(Val(FärgRGB(4).mid(4, 3)), 73);
    EXPECT_EQ(Val(FärgRGB(0).mid(8, 3)), 0);   // ", 0" reads as 0
    EXPECT_EQ(FärgRGB(4), QStringLiteral("204,073,073"));
    EXPECT_EQ(FärgRGB(0), QStringLiteral("000, 000, 000"));
    EXPECT_EQ(FärgRGB(15), QStringLiteral("255,255,255"));
    EXPECT_EQ(FärgRGB(16), QString());
    EXPECT_EQ(FärgRGB(255), QString());
    for (int n = 0; n <= 15; ++n) {
        const QString f = FärgRGB(n);
        for (int p : {0, 4, 8}) {
            EXPECT_LE(Val(f.mid(p, 3)), 255) << n << " " << f.toStdString();
        }
    }
}

}  // namespace
