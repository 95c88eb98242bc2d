// The percent generator as a whole: its routing, the slot-writing pattern,
// the contents lines, the word tables and the conformance checks over types 1-40.

#include "procent_fixtur.h"

#include "../konformitet.h"

#include <cstdlib>

namespace zok::test {
namespace {

// Starts from an empty slot and then gives the fields recognisable values that differ from the
// defaults, so that a generator which clears or overwrites one of them is noticed.
void SättSkräp(Uppgiftsplats& p) {
    p = {};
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
}

// Compares field by field. A field added to the slot goes unnoticed by the tests of untouched
// slots until it is added here.
bool LikaPlatser(const Uppgiftsplats& a, const Uppgiftsplats& b) {
    return a.UppgiftVersion == b.UppgiftVersion && a.Uppgiftsrubrik == b.Uppgiftsrubrik &&
           a.Sökmärken == b.Sökmärken && a.Uppgiftsbeskrivning == b.Uppgiftsbeskrivning &&
           a.Uppgiftstext == b.Uppgiftstext && a.Lösningstext == b.Lösningstext &&
           a.Svarstext == b.Svarstext && a.FigurParameter == b.FigurParameter &&
           a.FigurParameterSvar == b.FigurParameterSvar && a.HarFigur == b.HarFigur &&
           a.HarSvarsfigur == b.HarSvarsfigur && a.Skrivrader == b.Skrivrader &&
           a.SkärmFaktor == b.SkärmFaktor;
}

TEST_F(Procent, OkändaNummerOchBilderLämnarPlatsenOrörd) {
    // With an empty script a draw throws, so a routing mistake that starts generating cannot pass
    // quietly.
    SkriptadSlump tom;
    MedSlump med(tom);
    SättSkräp(Plats(1));
    // Must be a copy: a reference would follow the slot and the comparison would hold whatever
    // happened.
    const Uppgiftsplats före = Plats(1);
    // Numbers below and above the exercise types, with 255 as the largest value a Byte holds.
    for (int nr : {0, 77, 255})
        for (const char* bild : {"", "f", "s", "x"}) {
            KörUppgift(47, static_cast<Byte>(nr), 1, false, QString::fromUtf8(bild), QStringLiteral("1£1"),
                       QStringLiteral("1£1"), 2700);
            EXPECT_TRUE(LikaPlatser(Plats(1), före)) << nr << " " << bild;
        }
    // 15 has no answer figure; 4 knows no figure "x"; 5 has no figures and generates whatever the letter.
    KörUppgift(47, 15, 1, false, QStringLiteral("s"), QStringLiteral("2£2"), QStringLiteral("2£2"), 2700);
    KörUppgift(47, 4, 1, false, QStringLiteral("x"), QStringLiteral("3£5£3£5"), QStringLiteral("3£5£3£5"), 2700);
    EXPECT_TRUE(LikaPlatser(Plats(1), före));
    EXPECT_TRUE(yta.Logg().empty());
    EXPECT_EQ(tom.Dragna(), 0u);

    // A valid number does write the slot, which shows that the untouched slot above comes from the
    // numbers and letters and not from a generator that never runs.
    Generera(5, {Drag(42, 10, 99), Drag(3, 1, 10)});
    EXPECT_EQ(Plats(1).Uppgiftstext, Txt("Hur mycket är #100 % av 42 liter?# ", NyRad()));
}

TEST_F(Procent, FigurbokstavenVäljerFigurmetodOchParameter) {
    // 15 with "F" draws the question figure from ParameterF and touches no slot.
    SättSkräp(Plats(1));
    const Uppgiftsplats före = Plats(1);
    yta.SetCurrentX(0);
    yta.SetCurrentY(0);
    // A fixed seed keeps the run repeatable should the drawing take random numbers.
    StandardSlump().Frö(3);
    // The two parameters differ on purpose: 9£9 would give another grid than the 2 x 3 one counted
    // below. The capital letter must work like the small one.
    KörUppgift(47, 15, 1, false, QStringLiteral("F"), QString::fromUtf8("2£3"), QString::fromUtf8("9£9"), 9000);
    EXPECT_TRUE(LikaPlatser(Plats(1), före));
    EXPECT_EQ(Rutnätslinjer(), 4 + 3);  // 3 rows and 2 columns: 4 + 3 lines
    EXPECT_EQ(FylldaRutor(9000, 2, 3).size(), 3u);

    // 4: "f" and "S" draw the same rectangle from their own parameter.
    Rita(4, "f", QString::fromUtf8("3£4£5£5"));
    // Columns 3 to 4 on the single row 5.
    EXPECT_EQ(FylldaRutor(9000, 10, 10), (std::vector<std::pair<int, int>>{{3, 5}, {4, 5}}));
    // Rita empties the recording itself, but the call below goes past it. Without this the two
    // squares from the figure above would be counted again.
    yta.TömLogg();
    KörUppgift(47, 4, 1, false, QStringLiteral("S"), QString::fromUtf8("3£4£5£5"), QString::fromUtf8("6£6£2£3"),
               9000);
    EXPECT_EQ(FylldaRutor(9000, 10, 10), (std::vector<std::pair<int, int>>{{6, 2}, {6, 3}}));
}

TEST_F(Procent, EndastHuvudSkriverDeFyraHuvudfälten) {
    SkriptadSlump tom;
    MedSlump med(tom);
    SättSkräp(Plats(1));
    const Uppgiftsplats före = Plats(1);
    // The last argument asks for the header only. The empty script proves that the 45 kr in the
    // title is fixed text and not a draw.
    KörUppgift(47, 9, 1, true);
    const Uppgiftsplats& p = Plats(1);
    EXPECT_EQ(p.UppgiftVersion, 70);
    EXPECT_EQ(p.Uppgiftsrubrik, QStringLiteral("Beräkna Hela om 1% motsv. 45 kr "));
    // Search marks are packed three characters each, as in sC3 and sD3, so another length would
    // shift the marks that follow.
    EXPECT_EQ(p.Sökmärken.size() % 3, 0);
    EXPECT_TRUE(p.Sökmärken.startsWith(QStringLiteral("sC3sD3")));
    EXPECT_FALSE(p.MiniräknareTillåten);
    EXPECT_EQ(p.Uppgiftsbeskrivning, före.Uppgiftsbeskrivning);
    EXPECT_EQ(p.Uppgiftstext, före.Uppgiftstext);
    // Still the junk value, as is the screen factor below: header mode leaves the figure flags and
    // the layout fields alone.
    EXPECT_TRUE(p.HarFigur);
    EXPECT_EQ(p.SkärmFaktor, 33);
    // Types 2 and 3 draw nothing for the header either.
    KörUppgift(47, 2, 1, true);
    KörUppgift(47, 3, 1, true);
    EXPECT_EQ(tom.Dragna(), 0u);
}

TEST_F(Procent, Innehållsrader) {
    Flaggor().KortBeskrivning = true;
    SkriptadSlump tom;
    {
        MedSlump med(tom);
        SättSkräp(Plats(7));
        // Type 1 goes into slot 7, and the line starts with the slot's number, not the type's.
        KörUppgift(47, 1, 7, false);
        EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("#7. %-tecknets utseende/betydelse # "));
        KörUppgift(47, 5, 7, false);
        EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("7. 100% av ... kr är ?"));
        KörUppgift(47, 4, 7, false);  // a figure type clears its figure flags
        EXPECT_FALSE(Plats(7).HarFigur);
        EXPECT_FALSE(Plats(7).HarSvarsfigur);
        // A contents line replaces the question text but leaves the solution and the figure data
        // as they were.
        EXPECT_EQ(Plats(7).Lösningstext, QStringLiteral("gammal lösning"));
        EXPECT_EQ(Plats(7).FigurParameter, QStringLiteral("gf"));
    }
    EXPECT_EQ(tom.Dragna(), 0u);

    // The short flag is still set here, so both are on at once.
    Flaggor().DetaljeradBeskrivning = true;  // wins over the short line
    {
        MedSlump med(tom);
        KörUppgift(47, 13, 7, false);
    }
    EXPECT_EQ(Plats(7).Uppgiftstext,
              Txt("#7. Skriv 13/100 i procentform # ", NyRad(),
                  "Givet ett bråk med täljaren mellan 2 och 98. Nämnaren är 100. Skall skrivas med "
                  "procenttecken.  ",
                  NyRad()));

    // Types 2 and 3 draw their percentage before the description, so also here.
    for (int typ : {2, 3}) {
        // The script holds a single value: a second draw would throw, and the count below fails if
        // none is taken.
        SkriptadSlump ett{Drag(23, 5, 40)};
        MedSlump med(ett);
        KörUppgift(47, static_cast<Byte>(typ), 7, false);
        EXPECT_EQ(ett.Dragna(), 1u) << typ;
        EXPECT_TRUE(Plats(7).Uppgiftstext.startsWith(QStringLiteral("#7. "))) << typ;
    }
    // The flags outlive the calls above, so they are put back. Left on, they would make later
    // generation write contents lines instead of exercises.
    Flaggor() = {};
}

TEST_F(Procent, Ordtabeller) {
    // The tables count from 1, with ten things and places and seven colours, matching the ranges
    // the draws use. A thing and its place share an index, as 10 does for tabletter and i en
    // tablettask. Numbers outside the table give an empty string.
    EXPECT_EQ(frmProcent::Sakord(10), QStringLiteral("tabletter"));
    EXPECT_EQ(frmProcent::Sakord(1), QStringLiteral("bilar"));
    EXPECT_EQ(frmProcent::Platsfras(10), QStringLiteral("i en tablettask"));
    EXPECT_EQ(frmProcent::Platsfras(2), QString::fromUtf8("i en skål"));
    EXPECT_EQ(frmProcent::Färgord(7), QStringLiteral("brun"));
    EXPECT_EQ(frmProcent::Färgord(3), QString::fromUtf8("röd"));
    EXPECT_EQ(frmProcent::Sakord(11), QString());
    EXPECT_EQ(frmProcent::Platsfras(0), QString());
    EXPECT_EQ(frmProcent::Färgord(8), QString());
    EXPECT_EQ(frmProcent::Sakord(255), QString());
}

// The conformance checks of every topic, over the types written so far
// (ZOK_KONFORMITET_FRON seeds, 20 by default).
TEST(ProcentKonformitet, Typerna1Till40) {
    // atoi gives 0 for text that is not a number, so such values, like zero and negative ones,
    // keep the default of 20.
    int frön = 20;
    if (const char* s = std::getenv("ZOK_KONFORMITET_FRON"))
        if (std::atoi(s) > 0) frön = std::atoi(s);
    // This test has no fixture, so it resets the slots and the layout itself and empties the
    // registry before filling it, to be independent of tests run earlier. The registry is emptied
    // again at the end.
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    for (int nr = 1; nr <= 40; ++nr) KontrolleraUppgiftstyp(47, nr, frön);
    AvregistreraAllaMoment();
}

}  // namespace
}  // namespace zok::test
