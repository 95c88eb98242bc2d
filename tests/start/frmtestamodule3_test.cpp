// The procedure test bench: opened from the start menu's hidden button,
// entries chosen in the list with the mouse, arguments typed key by key and
// "Verkställ" clicked; the bench's own procedures called directly.
#include "tests/start/fixtur.h"

#include "core/geometri.h"
#include "core/markup.h"
#include "core/slump.h"
#include "core/utyta.h"
#include "devtools/bench/frmtestamodule3.h"
#include "platform/fonstermatt.h"
#include "platform/inspelningsyta.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tests/support/mus.h"

#include <QDir>
#include <QWidget>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace zok::test {
namespace {

// Fixture for the bench tests. SetUp leaves the bench shown, and the tests then choose an entry
// with Välj, type its arguments with Fyll and run it with Verkställ, in that order, because
// choosing an entry writes prompts into the boxes. The window is fetched through b() at each use,
// so a test can unload it and show it again.
class Bänk : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        RegistreraStartfönstren();
        BeräknaNettomått();   // as the start menu does
        b().Show();
    }
    static frmTestaModule3& b() { return Fönster<frmTestaModule3>(); }
    // Chooses row nr; the list then gets the focus anew, which writes the
    // prompts of the chosen entry.
    static void Välj(int rad) {
        // Entries are numbered from 1 and list rows from 0, so entry 40 is row 39.
        KlickaRad(b().lstListan, rad - 1);
        // Takes the focus away from the list. Without this step the second click would find the
        // list already focused, and the prompts of the new entry would not be written.
        Klicka(b().Text11);
        KlickaRad(b().lstListan, rad - 1);
    }
    // Types the values in the given order. Boxes that are not named are not typed in, so a later
    // call can change one argument and leave the others from the run before.
    static void Fyll(const std::vector<std::pair<int, const char*>>& värden) {
        for (const auto& [n, v] : värden) {
            // An empty value: the box empties on entering, and Delete keeps
            // it empty when it is left.
            Skriv(b().T(n), QString::fromUtf8(v));
        }
    }
    static void Verkställ() { Klicka(b().cmdVerkställ); }
};

TEST_F(Bänk, DoldaKnappenTillbakaOchAvsluta) {
    // SetUp has already shown the bench. It is unloaded first so that Visas() below can become
    // true through the button alone.
    b().Unload();
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    EXPECT_FALSE(meny.cmdTillTestaModule3.Visible());
    // The button starts hidden, and the click is made with the mouse, so it has to be visible
    // first.
    meny.cmdTillTestaModule3.SetVisible(true);
    Klicka(meny.cmdTillTestaModule3);
    ASSERT_TRUE(b().Visas());
    EXPECT_EQ(b().Caption(), QStringLiteral("Testa Module3"));
    // Compares addresses: opening the bench must make its picture box the current output surface,
    // not merely one with the same settings.
    EXPECT_EQ(&Ut(), &b().pctBildruta.Bild());
    ASSERT_EQ(b().lstListan.ListCount(), 70);
    EXPECT_EQ(b().lstListan.List(0), QStringLiteral("1  AlgebraTermTillPDF"));
    EXPECT_EQ(b().lstListan.List(39), QStringLiteral("40  "));
    EXPECT_EQ(b().lstListan.List(66), QStringLiteral("67  KanSkrivasDecimalt"));
    EXPECT_TRUE(b().lstListan.List(67).isEmpty());
    Klicka(b().cmdTillVälkommen);
    EXPECT_TRUE(meny.Visas());
    // Going back must unload the bench, not just hide it. It is therefore shown anew before the
    // quit button is tried.
    EXPECT_FALSE(b().Laddat());
    b().Show();
    Klicka(b().cmdSluta);   // no question
    EXPECT_EQ(avslut, 1);
}

TEST_F(Bänk, PrompterAnropOchVisning) {
    // One run of an entry. Box 11 is Text11, which serves as input for some entries and also
    // receives results and error messages, so a typed value there may be replaced by the answer.
    struct Fall {
        int post;
        std::vector<std::pair<int, const char*>> prompter;   // box, prompt
        std::vector<std::pair<int, const char*>> värden;     // box, typed value
        const char* text11;                                  // nullptr: not checked
        const char* utskrift;                                // first printed line, nullptr: none checked
    };
    // Some rows show a wrap or a rounding. Entry 60 takes 8 as one past a full week and gives
    // måndag, and entry 61 takes 13 as one past a full year and gives januari. Entry 45 rounds
    // 0.012345 to three significant digits, 0,0123. Entry 31 gives 90 degrees for a point straight
    // above the first, since y grows downwards.
    const std::vector<Fall> fall = {
        {1, {{1, "Först?"}, {2, "Koeff"}, {3, "Bokstav1"}, {4, "Exp1"}, {5, ""}, {9, "Exp3"}},
         {{1, "True"}, {2, "-3"}, {3, "x"}, {4, "2"}, {6, ""}, {7, ""}, {8, ""}, {9, ""}}, "-3x^2» ^» ^»", nullptr},
        {4, {{1, "Tal1"}, {2, "Tal2"}, {3, "Antal dec"}}, {{1, "3,75"}, {2, "1"}, {3, "1"}}, "3", nullptr},
        {4, {}, {{1, "7"}, {2, "2"}, {3, "0"}}, "4", nullptr},
        {9, {{1, "Nämnaren"}, {2, "Singularis?"}}, {{1, "3"}, {2, "0"}}, "tredjedelar", nullptr},
        {18, {{11, "Skriv strängen med kommana här. "}}, {{11, "1,5,2"}}, nullptr, "1.5.2"},
        {19, {{1, "Talet"}}, {{1, "2,5"}}, nullptr, "0,397940008672038"},
        {20, {{11, "Skriv talet här (Decimalkomma INTE punkt). "}}, {{11, "-2,5"}}, nullptr, "(-2,5)"},
        {31, {{5, "Radianer?"}}, {{1, "0"}, {2, "0"}, {3, "0"}, {4, "-10"}, {5, "False"}}, "90", nullptr},
        {36, {{1, "Tal 1"}, {2, "Tal 2"}}, {{1, "12"}, {2, "18"}}, "6", nullptr},
        {37, {{4, "Decnollor?"}}, {{1, "1.5"}, {2, "2"}, {3, "1"}, {4, "0"}}, "(1,5;2)", nullptr},
        {38, {{1, "Talet"}, {2, ""}, {3, "Antal dec"}}, {{1, "2.5"}, {3, "2"}, {4, "True"}}, "2,50", nullptr},
        {39, {{2, "True ger ´´en´´ "}}, {{1, "1"}, {2, "True"}}, "1 = en", nullptr},
        {41, {{1, "Nummer?"}, {11, "Skriv strängen här"}}, {{1, "2"}, {11, "abc"}}, nullptr,
         "Tecken nummer 2 i abc är b. "},
        {45, {{2, "Antal gällande"}}, {{1, "0.012345"}, {2, "3"}}, "0,012345 till 3 gällande siffror: 0,0123",
         nullptr},
        {46, {{1, "Skriv talet här "}}, {{1, "1000"}}, "ASC-kod:    #10^3»#", nullptr},
        {56, {{11, "Skriv osorterade strängen (decpunkt eller deckomma) här. \""}}, {{11, "3£1,5£2"}}, nullptr,
         "1,5£2£3"},
        {58, {{3, "Undvik"}, {5, "Undvik"}}, {{1, "5"}, {2, "5"}, {3, ""}, {4, ""}, {5, ""}}, nullptr, "5"},
        {59, {{2, "Kvinna ? "}}, {{1, "1"}, {2, "True"}}, nullptr, nullptr},
        {60, {{11, "Nummer (även neg eller stort)"}}, {{11, "8"}}, "måndag", nullptr},
        {61, {}, {{11, "13"}}, "januari", nullptr},
        {62, {{1, "Nummer (äv neg o hög)"}, {2, "Månad?"}}, {{1, "1"}, {2, "True"}}, "Grundtemperatur: 5", nullptr},
        {63, {}, {{1, "2"}, {2, "2"}}, "Lika = True", nullptr},
        {64, {{4, "Skriv1vid0"}}, {{1, "x"}, {2, "2"}, {3, "False"}, {4, "False"}}, "x^2»", nullptr},
        {65, {{8, "Konkava?"}, {9, "Grader?"}}, {{1, "10"}, {2, "50"}, {8, "True"}, {9, "True"}}, "30", nullptr},
        {67, {{1, "Täljare "}, {3, "AntalDec"}}, {{1, "1"}, {2, "8"}, {3, "3"}}, "True", nullptr},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.post);
        Välj(c.post);
        // Must come before Fyll, which types over the prompts.
        for (const auto& [n, p] : c.prompter) EXPECT_EQ(b().T(n).Text(), QString::fromUtf8(p)) << n;
        Fyll(c.värden);
        Verkställ();
        if (c.text11) { EXPECT_EQ(b().Text11.Text(), QString::fromUtf8(c.text11)); }
        if (c.utskrift) {
            // front() on an empty list is undefined, so an empty list ends the test here. The
            // first line has to belong to the present case: entry 18 expects 1.5.2 there and entry
            // 19, run next, a different text.
            ASSERT_FALSE(b().Utskrifter().isEmpty());
            EXPECT_EQ(b().Utskrifter().front(), QString::fromUtf8(c.utskrift));
        }
        // Holds for each case, and is the whole check for entry 59, which names neither a result
        // text nor a printed line.
        EXPECT_FALSE(b().Text11.Text().startsWith(QStringLiteral("Fel"))) << b().Text11.Text().toStdString();
    }
    // save() does not create directories. The picture shows the bench as the last case left it.
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    b().Widget()->grab().save(QStringLiteral(ZOK_ARTEFAKTER "/frmtestamodule3.png"));
}

TEST_F(Bänk, DelaVariablerOchNamnSomTal) {
    // Entry 39 with T2 empty uses the first flag as the last click left it.
    Välj(39);
    // This has to be the first run of entry 39 in the test: the flag is still false and gives ett.
    // After the run with True, the same empty box gives en.
    Fyll({{1, "1"}, {2, ""}});
    Verkställ();
    EXPECT_EQ(b().Text11.Text(), QStringLiteral("1 = ett"));
    Välj(39);
    Fyll({{1, "1"}, {2, "True"}});
    Verkställ();
    Fyll({{2, ""}});
    Verkställ();
    EXPECT_EQ(b().Text11.Text(), QStringLiteral("1 = en"));
    // Entry 42 with T2-T7 empty passes the letters and exponents again.
    Välj(42);
    Fyll({{1, "3"}, {2, "x"}, {3, "2"}, {4, "y"}, {5, "1"}, {6, "z"}, {7, "3"}, {8, "1"}});
    Verkställ();
    // Kept for comparison, since the next run writes to Text11 again. The exponent 1 of y is not
    // written out.
    const QString första = b().Text11.Text();
    EXPECT_EQ(första, QString::fromUtf8("3x^2»yz^3»"));
    // Boxes 1 and 8 are left alone. The same text can then come back only if the letters and
    // exponents of the previous run are still held.
    Fyll({{2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}});
    Verkställ();
    EXPECT_EQ(b().Text11.Text(), första);
    // Entries 60 and 61 replace the number by the name, read again as 0.
    Välj(60);
    Fyll({{11, "8"}});
    Verkställ();
    // The second run reads the first one's answer: 8 becomes måndag, which reads as 0 and gives
    // söndag. In the same way 1 becomes januari, then 0, then december.
    Verkställ();
    EXPECT_EQ(b().Text11.Text(), QString::fromUtf8("söndag"));
    Välj(61);
    Fyll({{11, "1"}});
    Verkställ();
    Verkställ();
    EXPECT_EQ(b().Text11.Text(), QStringLiteral("december"));
    // Entry 3's prompts show the surface's font and size.
    Välj(3);
    EXPECT_EQ(b().Text3.Text(), QStringLiteral("12  = Size nu"));
    EXPECT_EQ(b().Text11.Text(), QStringLiteral("Font nu: comic sans ms"));
}

TEST_F(Bänk, TommaOchOkoppladeRader) {
    // Unwired entry 2 and label-less row 40: no prompts, boxes kept.
    for (int rad : {2, 40}) {
        Välj(rad);
        for (int n = 1; n <= 11; ++n) EXPECT_TRUE(b().T(n).Text().isEmpty()) << rad << " " << n;
        Skriv(b().Text1, QStringLiteral("abc"));
        Verkställ();
        // Running such a row must neither clear the box nor write a result or an error.
        EXPECT_EQ(b().Text1.Text(), QStringLiteral("abc"));
        EXPECT_TRUE(b().Text11.Text().isEmpty());
    }
    // The blank rows 68 to 70 are never chosen (they take no focus): a
    // click on one leaves the list without a choice, and running asks for
    // one.
    for (int rad : {68, 69, 70}) {
        // Clears the choice left by the rows tried above. Otherwise the click on a blank row could
        // leave an old entry chosen, and Verkställ would run that one.
        b().lstListan.SetListIndex(-1);
        KlickaRad(b().lstListan, rad - 1);
        EXPECT_EQ(b().lstListan.ListIndex(), -1) << rad;
        Verkställ();
        EXPECT_EQ(b().Text11.Text(), QString::fromUtf8("Du måste välja vad du skall testa. ")) << rad;
    }
}

TEST_F(Bänk, OmöjligaIndataRapporterasUtanAttHänga) {
    struct Fall {
        int post;
        std::vector<std::pair<int, const char*>> värden;
    };
    // Each case has an argument its entry cannot use: for entry 58 a range from 1 to 1 where 1 is
    // also to be avoided, for entry 67 a denominator of 0, for entry 19 the logarithm of 0, for
    // entry 36 the number 40000, which does not fit in 16 signed bits, and for entry 31 a word
    // that is neither True nor False.
    const std::vector<Fall> fall = {
        {58, {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}}},
        {58, {{1, "-32766"}, {2, "-32766"}, {3, ""}, {4, ""}, {5, ""}}},
        {3, {{1, "0"}, {2, "32767"}, {3, "12"}, {11, "Arial"}}},
        {3, {{1, "-5"}, {2, "10"}, {3, "12"}, {11, "Arial"}}},
        {3, {{1, "65"}, {2, "70"}, {3, "0"}, {11, "Arial"}}},
        {4, {{1, "1"}, {2, "0"}, {3, "1"}}},
        {67, {{1, "1"}, {2, "0"}, {3, "1"}}},
        {19, {{1, "0"}}},
        {36, {{1, "40000"}, {2, "2"}}},
        {39, {{1, "1e12"}, {2, "True"}}},
        {4, {{1, "1e300"}, {2, "1"}, {3, "1"}}},
        {31, {{1, "0"}, {2, "0"}, {3, "1"}, {4, "1"}, {5, "kanske"}}},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.post);
        Välj(c.post);
        Fyll(c.värden);
        const auto start = std::chrono::steady_clock::now();
        Verkställ();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        // The error must end up as text in the window. An exception that escaped from the click
        // would not meet this check.
        EXPECT_TRUE(b().Text11.Text().startsWith(QStringLiteral("Fel: "))) << b().Text11.Text().toStdString();
    }
}

TEST_F(Bänk, EgnaProcedurer) {
    struct R {
        float x2, y2, grader;
    };
    // Angles run counterclockwise as seen on the screen, where y grows downwards: a point above
    // the start is at 90 degrees, and one below and to the right at 315.
    for (const R& r : {R{10, 0, 0}, R{0, -10, 90}, R{-10, 0, 180}, R{0, 10, 270}, R{10, 10, 315}})
        EXPECT_NEAR(frmTestaModule3::Riktning2(0, 0, r.x2, r.y2), r.grader, 1e-3) << r.x2 << "," << r.y2;
    // A horizontal difference that rounds to 0 counts as vertical.
    EXPECT_NEAR(frmTestaModule3::Riktning2(0.4F, 0, 0, 10), 270, 1e-3);

    EXPECT_EQ(frmTestaModule3::TillGällande2(0.012345, 3),
              QStringLiteral("1000") + NyRad() + QStringLiteral("0,0123") + NyRad() + QStringLiteral("4"));
    // Zero and negative numbers are refused, so a caller with a negative number has to take off
    // the sign first.
    EXPECT_THROW(frmTestaModule3::TillGällande2(0, 3), ZokFel);
    EXPECT_THROW(frmTestaModule3::TillGällande2(-2, 3), ZokFel);

    EXPECT_EQ(b().MGN2(4, 6), 12);
    // Read before the next call, which may print more. The numbers are printed in the order given,
    // followed by how many there were.
    EXPECT_EQ(b().Fönsterutskrifter(), (QStringList{"4", "6", "AntalTal = 2"}));
    // A zero is passed over; counted as a number it would leave no positive common multiple.
    EXPECT_EQ(b().MGN2(0, 5), 5);
    // Neighbouring numbers share no factor, so the least common multiple is their product,
    // 899970000. That fits in 32 bits but not in 16, and must raise an error rather than wrap.
    EXPECT_THROW(b().MGN2(30000, 29999), Överflöde);

    using B = frmTestaModule3;
    // Coefficients are given from the constant term upwards and written from the highest power
    // down: 3, -2, 0, 1 becomes x·x·x - 2·x + 3. Zero terms are left out, and a coefficient of 1
    // is written only when it stands alone as the constant.
    EXPECT_EQ(B::PolynomUtvecklat2(QStringLiteral("x"), 3, -2, 0, 1), QString::fromUtf8("x·x·x - 2·x + 3"));
    EXPECT_EQ(B::PolynomUtvecklat2(QStringLiteral("x"), -1), QStringLiteral("-1"));
    EXPECT_EQ(B::PolynomUtvecklat2(QStringLiteral("y"), 0, 1), QStringLiteral("y"));
    EXPECT_EQ(B::Polynom2(QStringLiteral("x"), 5, -1, 3), QString::fromUtf8("3x^2» - x + 5"));
    // With x = 2 the terms are 2·4 = 8, -3·2 = -6 and 1. Their sum is 3, the value PolynomVärde2
    // must give for the same arguments below.
    EXPECT_EQ(B::PolynomBeräknatTermerKvar2(2, 1, -3, 2), QStringLiteral("8 - 6 + 1"));
    EXPECT_EQ(B::PolynomBeräknatParenteserKvar2(true, 2, 4, 0, 1), QStringLiteral("(+4) + 4"));
    // A negative x is put in parentheses wherever it is inserted, and a coefficient of -1 leaves
    // just its minus sign.
    EXPECT_EQ(B::PolynomErsatt2(true, -2, 5, -1, 3), QString::fromUtf8("[3·(-2)·(-2)] - (-2) + 5"));
    EXPECT_EQ(B::PolynomErsatt2(true, 4, 0, 2), QString::fromUtf8("[2·4]"));
    EXPECT_FLOAT_EQ(B::PolynomVärde2(2, 1, -3, 2), 3);
    // A polynomial with nothing but zero coefficients gives an empty text, not "0".
    for (const QString& t : {B::PolynomUtvecklat2(QStringLiteral("x"), 0), B::Polynom2(QStringLiteral("x"), 0)})
        EXPECT_TRUE(t.isEmpty());

    b().cmdTestaPolynom_Click();
    // Looks at the last line, since the MGN2 calls above have also printed on the window.
    EXPECT_EQ(b().Fönsterutskrifter().back(), QStringLiteral("-0,03506279 0 0,7363186 0,7012559"));
    // Repeated values among the first three arguments are refused: two alike are enough, and so
    // are three.
    EXPECT_THROW(frmTestaModule3::TredjegradsKoefficienter(1, 1, 2, 1), ZokFel);
    EXPECT_THROW(frmTestaModule3::TredjegradsKoefficienter(0.7F, 0.7F, 0.7F, 1), ZokFel);
}

TEST_F(Bänk, RitprovenPåFönstretsEgenYta) {
    b().TestaAvståndTillLinje();
    b().TestaCirkelbåge();
    // Both lines come from the distance test, an empty one and then the distance. The arc test
    // prints no text.
    ASSERT_EQ(b().Fönsterutskrifter().size(), 2);
    EXPECT_EQ(b().Fönsterutskrifter().front(), QString());
    const double avstånd = 2e6 / std::sqrt(6000.0 * 6000 + 10000.0 * 10000);
    EXPECT_NEAR(std::fabs(QString(b().Fönsterutskrifter().back()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()),
                avstånd, 1e-3);
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    b().Widget()->grab().save(QStringLiteral(ZOK_ARTEFAKTER "/frmtestamodule3_ritprov.png"));
}

// The drawing tests and the printing shuffle draw on the window itself: a
// recording surface handed in shows what and where.
class BänkRitprov : public Bänk {
protected:
    void SetUp() override {
        Bänk::SetUp();
        // Set after Bänk::SetUp, which shows the window. The window gets a pointer to a member of
        // this fixture, and the fixture keeps ownership.
        b().SättFönsteryta(&yta);
    }
    void TearDown() override {
        // The surface dies with the fixture, so the window must let go of it first or be left with
        // a dangling pointer.
        b().SättFönsteryta(nullptr);
        Bänk::TearDown();
    }
    // Gives the first drawing of a kind, or nullptr if there is none. The pointer leads into the
    // surface's log and must not be used after TömLogg.
    const Ritning* Första(Ritslag slag) const {
        for (const Ritning& r : yta.Logg())
            if (r.slag == slag) return &r;
        return nullptr;
    }
    InspelningsYta yta;
};

TEST_F(BänkRitprov, AvståndTillLinjenOchCirkelbågen) {
    b().TestaAvståndTillLinje();
    const Ritning* punkt = Första(Ritslag::Punkt);
    const Ritning* linje = Första(Ritslag::Linje);
    const Ritning* text = Första(Ritslag::Text);
    ASSERT_TRUE(punkt && linje && text);
    EXPECT_EQ(std::make_pair(punkt->x1, punkt->y1), std::make_pair(3000.0, 4000.0));
    EXPECT_EQ((std::array{linje->x1, linje->y1, linje->x2, linje->y2}), (std::array{1000.0, 1000.0, 7000.0, 11000.0}));
    EXPECT_EQ(linje->läge.linjebredd, 3);
    // The width set for the line stays on the surface afterwards.
    EXPECT_EQ(yta.DrawWidth(), 3);
    // Printed at the left edge of the top line, after an empty line that
    // ended at the end of the drawn line.
    EXPECT_EQ(std::make_pair(text->x1, text->y1), std::make_pair(0.0, 0.0));
    // |(2000, 3000) x (6000, 10000)| / |(6000, 10000)|.
    const double avstånd = 2e6 / std::sqrt(6000.0 * 6000 + 10000.0 * 10000);
    EXPECT_NEAR(std::fabs(QString(text->text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble()), avstånd, 1e-3)
        << text->text.toStdString();

    // Ends the use of punkt, linje and text, and keeps the search below from finding drawings of
    // the distance test.
    yta.TömLogg();
    SkriptadSlump slump{0.5, 0.0, 0.999};
    // Declared after slump, so it is destroyed first and the script outlives its use as the random
    // source.
    MedSlump med(slump);
    b().TestaCirkelbåge();
    // The arc takes all three scripted draws. A changed number or order of draws would alter the
    // colour checked below.
    EXPECT_EQ(slump.Kvar(), 0U);
    const Ritning* båge = Första(Ritslag::Cirkel);
    ASSERT_TRUE(båge);
    EXPECT_EQ(std::make_pair(båge->x1, båge->y1), std::make_pair(3000.0, 3000.0));
    EXPECT_DOUBLE_EQ(båge->radie, 2000);
    EXPECT_EQ(båge->start, std::optional<double>(0));
    // The arc runs from 0 to three quarters of a turn, 3π/2. If no end was recorded, value_or
    // gives 0 and the check fails without throwing.
    EXPECT_NEAR(båge->slut.value_or(0), 4.712389, 1e-6);
    EXPECT_DOUBLE_EQ(båge->aspekt, 0.2);
    // Red, green, blue in the order drawn, each 255 x the draw rounded.
    EXPECT_EQ(båge->färg, RGB(128, 0, 255));
}

TEST_F(BänkRitprov, OmkastadEkvationSkriverDenGivnaFörst) {
    const QString tom;
    // The arguments come in threes: coefficient, letter, exponent. The relation takes a triple of
    // its own, with coefficient 0 and "=" in the letter's place.
    const auto given = [&] {
        return b().SlumpaOmEkvation2(1, QStringLiteral("x"), QString::fromUtf8("²"), 2, QStringLiteral("y"),
                                     QString::fromUtf8("³"), 1, QStringLiteral("x"), tom, 0, QStringLiteral("="), tom,
                                     5, QStringLiteral("y"), QString::fromUtf8("²"), -8, QStringLiteral("x"),
                                     QString::fromUtf8("³"));
    };
    for (std::uint64_t frö : {1U, 2U, 3U}) {
        yta.TömLogg();
        StandardSlump().Frö(frö);
        const QString omkastad = given();
        // Compares the whole log, so the equation must be printed once and in the order given,
        // before any shuffling shows.
        ASSERT_EQ(yta.Texter(), QStringList{QString::fromUtf8("x² + 2y³ + x = 5y² - 8x³")});
        // The shuffle is the core's own: the same draws give the same text.
        StandardSlump().Frö(frö);
        // Holds only as long as the bench makes no random draws of its own before calling the
        // shuffle.
        EXPECT_EQ(omkastad, SlumpaOmEkvation(1, QStringLiteral("x"), QString::fromUtf8("²"), 2, QStringLiteral("y"),
                                             QString::fromUtf8("³"), 1, QStringLiteral("x"), tom, 0,
                                             QStringLiteral("="), tom, 5, QStringLiteral("y"), QString::fromUtf8("²"),
                                             -8, QStringLiteral("x"), QString::fromUtf8("³")));
        // Depends on the seeds: a shuffle may by chance return the given order, so a change in the
        // random generator can call for other seeds.
        EXPECT_NE(omkastad, yta.Texter().front());
    }
    // Without a relation the equation is printed and then refused.
    yta.TömLogg();
    EXPECT_THROW(b().SlumpaOmEkvation2(1, QStringLiteral("y"), tom, 3, QStringLiteral("x"), tom, -5, tom, tom),
                 OgiltigtArgument);
    // The text is in the log although the call threw, which shows that printing comes before the
    // check for a relation. A term without a letter is written as a plain number.
    EXPECT_EQ(yta.Texter(), QStringList{QStringLiteral("y + 3x - 5")});
}

}  // namespace
}  // namespace zok::test
