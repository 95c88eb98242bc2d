/*
 * Follows KörUppgift from the topic number through a registered generator to the slot it fills,
 * covering header-only runs, listings, figure letters, layout options and personal names, and ends
 * with the topic table. Slots, layout and the generator registry are shared state, so the fixture
 * resets them around each of its tests. FalskGenerator's log tells which method was reached.
 * Random values come from a fixed seed or from a script whose values are computed to land on
 * chosen names.
 */
#include "falsk_generator.h"

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/namn.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace zok;
using test::FalskGenerator;

namespace {

class Fördelare : public ::testing::Test {
protected:
    void SetUp() override {
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        AvregistreraAllaMoment();
        // With no reader installed, KörUppgift copies LayoutKnappar() just as the test left it.
        SättLayoutKnappLäsare({});
        RegistreraMoment(FalskGenerator::Moment, [] { return std::make_unique<FalskGenerator>(); });
        // The fixed seed makes unscripted draws, such as the one in FalskGenerator::Fyll, the same
        // in each run.
        StandardSlump().Frö(7);
    }
    void TearDown() override {
        AvregistreraAllaMoment();
        ÅterställUppgiftsplatser();
        ÅterställLayout();
    }
    // Hands out the same instance that KörUppgift runs, so its log holds the calls made through
    // the dispatcher.
    FalskGenerator& Gen() { return Generator<FalskGenerator>(); }

    // Fills the slot with values that the fake exercises do not write, so a field that still holds
    // its value afterwards was left alone. Version, heading, search tags and the calculator flag
    // are not set here: they are the four that a header-only run writes.
    static void SättSkräp(Uppgiftsplats& p) {
        p.Uppgiftsbeskrivning = QStringLiteral("gammal beskrivning");
        p.Uppgiftstext = QStringLiteral("gammal fråga");
        p.Lösningstext = QStringLiteral("gammal lösning");
        p.Svarstext = QStringLiteral("gammalt svar");
        p.FigurParameter = QStringLiteral("gf");
        p.FigurParameterSvar = QStringLiteral("gs");
        p.HarFigur = true;
        p.HarSvarsfigur = true;
        p.Skrivrader = 9;
        p.SkärmFaktor = 33;
        p.Uppgiftsmoment = 5;
        p.Uppgiftsnummer = 6;
    }
};

// A generator whose exercise 5 runs exercise 3 of the fake topic.
struct Annan : Momentgenerator {
    static constexpr int Moment = 12;
    Annan() {
        // Calls the method on the other topic's generator, so the heading and the log entry come
        // from there. The slot number is passed on by reference.
        m_rutter.Lägg({5, [](Byte& nr, bool kort) { Generator<FalskGenerator>().Nr3(nr, kort); }});
    }
};

// A generator whose exercises name people: 1 names two and the second one
// again, 2 names one and fails, 3 runs two exercise headers in one method.
struct Namngivare : Momentgenerator {
    static constexpr int Moment = 13;
    static constexpr Uppgiftshuvud kHuvud{.version = 1, .rubrik = "Namn"};
    Namngivare() {
        m_rutter.Lägg({1, [](Byte& nr, bool kort) {
                           if (!Huvud(nr, kort, kHuvud)) return;
                           // The order matters to the scripted draws: the initialisers run from
                           // left to right, so 5 gets its name before 13.
                           const QString a = Namn(5, false), b = Namn(13, false);
                           const QString c = Namn(13, false);
                           Plats(nr).Uppgiftstext = QStringList{a, b, c}.join(QLatin1Char(' '));
                       }});
        m_rutter.Lägg({2, [](Byte& nr, bool kort) {
                           if (!Huvud(nr, kort, kHuvud)) return;
                           // Gives out a name before failing, so the test can see whether it is
                           // still remembered after the exception.
                           Namn(13, false);
                           throw ZokFel(QStringLiteral("fel"));
                       }});
        m_rutter.Lägg({3, [](Byte& nr, bool kort) {
                           if (!Huvud(nr, kort, kHuvud)) return;
                           const QString a = Namn(13, false);
                           // The second header makes the names given out so far forgotten. The
                           // first name survives only because a holds its text.
                           if (!Huvud(nr, kort, kHuvud)) return;
                           Plats(nr).Uppgiftstext = a + QStringLiteral(" ") + Namn(13, false);
                       }});
    }
};

// Gives the random value that makes a draw among 21 names, coded from 101, land on the given code.
// The half aims at the middle of the name's share, away from the borders where rounding could pick
// a neighbour: 105 gives 4.5 / 21, about 0.214, and 116 gives 15.5 / 21, about 0.738.
double MansDrag(int kod) { return (kod - 101 + 0.5) / 21; }

}  // namespace

TEST_F(Fördelare, HuvudEnbartRörBaraDeFyraHuvudfälten) {
    Uppgiftsplats& p = Plats(4);
    SättSkräp(p);
    // A copy, since p refers to the very slot that KörUppgift writes to.
    const Uppgiftsplats före = p;
    KörUppgift(47, 1, 4, true);
    EXPECT_EQ(p.UppgiftVersion, 190730);
    EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8("Skriv b·a enklare "));
    // Each level code is paired with each type letter in turn: "s" with "d" and "b" gives sd3sb3.
    // Eight levels and two types make 16 groups of three characters.
    EXPECT_EQ(p.Sökmärken, QStringLiteral("sd3sb32d62b63d33b3yd4yb4td2tb2Yd3Yb3Sd2Sb2Td1Tb1"));
    EXPECT_TRUE(p.MiniräknareTillåten);
    EXPECT_EQ(p.Uppgiftsbeskrivning, före.Uppgiftsbeskrivning);
    EXPECT_EQ(p.Uppgiftstext, före.Uppgiftstext);
    EXPECT_EQ(p.Lösningstext, före.Lösningstext);
    EXPECT_EQ(p.Svarstext, före.Svarstext);
    EXPECT_EQ(p.FigurParameter, före.FigurParameter);
    EXPECT_EQ(p.FigurParameterSvar, före.FigurParameterSvar);
    // Stays true although exercise 1 has no figure, because a header-only run does not touch the
    // figure flags; a listing does clear them.
    EXPECT_TRUE(p.HarFigur);
    EXPECT_TRUE(p.HarSvarsfigur);
    EXPECT_EQ(p.Skrivrader, 9);
    EXPECT_EQ(p.SkärmFaktor, 33);
    EXPECT_EQ(p.Uppgiftsmoment, 5);  // set by the caller, never by the generation
}

TEST_F(Fördelare, InnehållsförteckningensRader) {
    // The script is empty, so the first draw would throw SlumpSlut instead of passing unnoticed.
    SkriptadSlump tom;  // a listing draws no random value
    MedSlump med(tom);
    Flaggor().KortBeskrivning = true;

    Plats(7) = {};
    SättSkräp(Plats(7));
    KörUppgift(47, 1, 7, false);  // plain form
    EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("7. Skriv b·a enklare "));
    // "7. " is 3 characters and the heading 18 with its closing blank. The raised dot counts as
    // one, although it takes two bytes in UTF-8.
    EXPECT_EQ(Plats(7).Uppgiftstext.size(), 21);
    EXPECT_FALSE(Plats(7).HarFigur);
    EXPECT_EQ(Plats(7).Lösningstext, QStringLiteral("gammal lösning"));

    KörUppgift(47, 2, 7, false);  // bracketed form, a type with figures
    EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("#7. Skriv b·a enklare # "));
    // The two "#" and the blank after them add 3 to the 21 of the plain form.
    EXPECT_EQ(Plats(7).Uppgiftstext.size(), 24);
    EXPECT_FALSE(Plats(7).HarFigur);
    EXPECT_FALSE(Plats(7).HarSvarsfigur);
    // Only the flags are cleared. The old parameter string stays in the slot, so whether there is
    // a figure has to be read from HarFigur.
    EXPECT_EQ(Plats(7).FigurParameter, QStringLiteral("gf"));

    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(47, 1, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext,
              QString::fromUtf8("7. Skriv b·a enklare   \nFörenkla produkten  \n"));
    KörUppgift(47, 2, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("#7. Skriv b·a enklare #  \nMed figur  \n"));
    EXPECT_EQ(tom.Dragna(), 0u);
}

TEST_F(Fördelare, NyRadÄrBlankOchRadmatning) {
    ASSERT_EQ(NyRad().size(), 2);
    // Compared as code points, so that another kind of blank or a carriage return would show.
    EXPECT_EQ(NyRad()[0].unicode(), 32);
    EXPECT_EQ(NyRad()[1].unicode(), 10);
}

TEST_F(Fördelare, FigurbokstäverDirigeras) {
    // väntat is the one log entry expected, and nullptr means that no method may run. The figure
    // letter counts in either case. An exercise without figures runs its ordinary method whatever
    // the letter, while one with figures does nothing for a letter it has no figure for, as
    // exercise 3 with "s".
    struct Fall { int nr; const char* bild; const char* väntat; };
    const Fall fall[] = {
        {2, "", "Nr2"},          {2, "f", "Nr2F pf 3000"}, {2, "F", "Nr2F pf 3000"},
        {2, "s", "Nr2s ps 3000"}, {2, "S", "Nr2s ps 3000"}, {2, "x", nullptr},
        {2, "fs", nullptr},      {3, "s", nullptr},         {3, "f", "Nr3F"},
        {1, "f", "Nr1"},         {1, "s", "Nr1"},           {9, "", nullptr},
    };
    for (const Fall& f : fall) {
        // The generator lives on between the cases, so its log has to be emptied for each.
        Gen().anrop.clear();
        KörUppgift(47, static_cast<Byte>(f.nr), 1, false, QString::fromUtf8(f.bild),
                   QStringLiteral("pf"), QStringLiteral("ps"), 3000.0f);
        if (f.väntat) {
            EXPECT_EQ(Gen().anrop, QStringList{QString::fromUtf8(f.väntat)}) << f.nr << f.bild;
        } else
            EXPECT_TRUE(Gen().anrop.isEmpty()) << f.nr << f.bild;
    }
}

TEST_F(Fördelare, OkändaMomentLämnarPlatsenOrörd) {
    SättSkräp(Plats(3));
    // None of these topics is registered here. The call must return without an exception and
    // without clearing the slot.
    for (int m : {0, 35, 43, 44, 48, 67, 98, 100, 120, 255}) {
        KörUppgift(static_cast<Byte>(m), 1, 3, false);
        EXPECT_EQ(Plats(3).Uppgiftstext, QStringLiteral("gammal fråga")) << m;
    }
}

TEST_F(Fördelare, LayoutvaletKopierasOchProvbladNollställsAldrig) {
    // The whole struct is replaced, so options not named here go back to their defaults instead of
    // keeping an earlier choice.
    LayoutKnappar() = {.OptKolumner = false, .OptRutig = true};
    KörUppgift(35, 1, 1, false);  // no generator, the copy happens all the same
    EXPECT_TRUE(Layout().Rutig);
    EXPECT_TRUE(Layout().Provblad);
    EXPECT_FALSE(Layout().KolumnLäge);

    LayoutKnappar() = {.OptKolumner = true};
    KörUppgift(47, 1, 1, false, QStringLiteral("f"));  // figure calls copy too
    EXPECT_TRUE(Layout().KolumnLäge);
    EXPECT_FALSE(Layout().Rutig);
    EXPECT_FALSE(Layout().Randig);
    EXPECT_FALSE(Layout().Omönstrat);
    // Provblad holds true through all three calls, while KolumnLäge and Rutig follow the latest
    // choices.
    EXPECT_TRUE(Layout().Provblad);

    // One at a time: all four options off; EnITaget is not the dispatcher's.
    Layout().EnITaget = true;
    LayoutKnappar() = {.OptKolumner = false};
    KörUppgift(47, 1, 1, true);
    EXPECT_FALSE(Layout().KolumnLäge);
    EXPECT_TRUE(Layout().EnITaget);
    EXPECT_TRUE(Layout().Provblad);
}

TEST_F(Fördelare, LayoutfönstretsLäsareKörsFöreKopian) {
    int lästa = 0;
    SättLayoutKnappLäsare([&] {
        ++lästa;
        // Set only inside the reader, so Randig can be true afterwards only if the reader ran
        // before the options were copied.
        LayoutKnappar().OptRandig = true;
    });
    KörUppgift(47, 1, 1, true);
    EXPECT_EQ(lästa, 1);
    EXPECT_TRUE(Layout().Randig);
    // The lambda refers to the local lästa and must not stay installed once that variable is gone.
    SättLayoutKnappLäsare({});
}

TEST_F(Fördelare, KorsdirigeringTillAnnatMomentsMetod) {
    RegistreraMoment(Annan::Moment, [] { return std::make_unique<Annan>(); });
    KörUppgift(12, 5, 2, false);
    EXPECT_EQ(Plats(2).Uppgiftsrubrik, QStringLiteral("Tredje"));
    // The log belongs to topic 47's generator, which shows that the method ran on the shared
    // instance.
    EXPECT_EQ(Gen().anrop, QStringList{QStringLiteral("Nr3")});
}

TEST_F(Fördelare, NamnenHållsIsärInomEnUppgift) {
    RegistreraMoment(Namngivare::Moment, [] { return std::make_unique<Namngivare>(); });
    {
        // Eje is named first, so 13's draw passes it by; asked again, 13 keeps its name.
        SkriptadSlump s{MansDrag(105), MansDrag(116)};
        MedSlump med(s);
        KörUppgift(13, 1, 2, false);
        EXPECT_EQ(Plats(2).Uppgiftstext, QStringLiteral("Eje Per Per"));
        // Both values are used up and no third was asked for: the repeated request for 13 was
        // answered without a draw.
        EXPECT_EQ(s.Kvar(), 0u);
    }
    {
        // After the exercise, and after one that failed, names are as outside.
        SkriptadSlump s{MansDrag(116), MansDrag(116), MansDrag(116)};
        MedSlump med(s);
        EXPECT_THROW(KörUppgift(13, 2, 2, false), ZokFel);
        // Outside an exercise each request draws anew. One scripted value went to the exercise
        // that failed and these two calls take the others; a name remembered from it would have
        // kept the first call from giving Per again.
        EXPECT_EQ(Namn(13, false), QStringLiteral("Per"));
        EXPECT_EQ(Namn(13, false), QStringLiteral("Per"));
        EXPECT_EQ(s.Kvar(), 0u);
    }
    {
        // A second header in the same run starts a new exercise.
        SkriptadSlump s{MansDrag(116), MansDrag(116)};
        MedSlump med(s);
        KörUppgift(13, 3, 2, false);
        EXPECT_EQ(Plats(2).Uppgiftstext, QStringLiteral("Per Per"));
        // Two draws for the same code show that the second header dropped the first name. Had it
        // been remembered, one value would be left over.
        EXPECT_EQ(s.Kvar(), 0u);
    }
}

TEST_F(Fördelare, GeneratornSkapasEnGångOchLever) {
    int skapade = 0;
    // The generator is found by the number registered here, 20, and not by the class's own Moment
    // constant of 47.
    RegistreraMoment(20, [&] {
        ++skapade;
        return std::make_unique<FalskGenerator>();
    });
    KörUppgift(20, 1, 1, true);
    KörUppgift(20, 2, 1, true);
    // Two runs share one instance, so what a generator keeps in its members lasts from one
    // exercise to the next.
    EXPECT_EQ(skapade, 1);
    EXPECT_EQ(Momentgeneratorn(21), nullptr);
}

TEST_F(Fördelare, Platsgränser) {
    // Both ends belong to the range, which makes 121 slots.
    EXPECT_NO_THROW(Plats(0));
    EXPECT_NO_THROW(Plats(120));
    EXPECT_THROW(Plats(121), IndexFel);
    EXPECT_THROW(Plats(-1), IndexFel);
    // Slot 0 can be generated without disturbing the others.
    SättSkräp(Plats(1));
    KörUppgift(47, 1, 0, false);
    EXPECT_FALSE(Plats(0).Uppgiftstext.isEmpty());
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("gammal fråga"));
}

TEST(Momenttabell, NamnOchAntal) {
    TömMomenttabell();
    FyllMomenttabell();
    // A copy by value, taken before the second filling, so the loop at the end can show that
    // filling twice neither doubles the counts nor changes the names.
    const Momenttabell första = Moment();
    FyllMomenttabell();
    int summa = 0;
    for (int m = 1; m <= 66; ++m) summa += Moment().AntalIMomentet[m];
    EXPECT_EQ(summa, 1782);
    EXPECT_EQ(Moment().Momentnamn[0], QString());
    EXPECT_EQ(Moment().AntalIMomentet[0], 0);
    for (int m = 67; m <= 120; ++m) {
        // Topic 99 is the one number above 66 that has a name, which is checked further down.
        if (m == 99) continue;
        EXPECT_TRUE(Moment().Momentnamn[m].isEmpty()) << m;
        EXPECT_EQ(Moment().AntalIMomentet[m], 0) << m;
    }
    EXPECT_EQ(Moment().Momentnamn[47], QStringLiteral("Procent  - Procentenheter"));
    // Blanks at the ends and doubled blanks inside are part of the names and are compared as they
    // stand.
    EXPECT_EQ(Moment().Momentnamn[1], QStringLiteral(" Algebra Utan exponenter"));
    EXPECT_EQ(Moment().Momentnamn[8], QStringLiteral(" Diagram - Gauss - Tolka - Rita "));
    EXPECT_EQ(Moment().Momentnamn[18], QString::fromUtf8("Enheter Övriga"));
    EXPECT_EQ(Moment().Momentnamn[50], QStringLiteral("Sannolikhet  "));
    EXPECT_EQ(Moment().Momentnamn[99], QStringLiteral("OH-bild"));
    EXPECT_EQ(Moment().AntalIMomentet[23], 95);
    // These topics lie within 1 to 66 but have no exercises, so a count of 0 does not mean that a
    // number is out of range.
    for (int m : {35, 43, 44}) EXPECT_EQ(Moment().AntalIMomentet[m], 0);
    for (int m = 0; m <= 120; ++m) {
        EXPECT_EQ(Moment().Momentnamn[m], första.Momentnamn[m]);
        EXPECT_EQ(Moment().AntalIMomentet[m], första.AntalIMomentet[m]);
    }
}
