// The ready-made selections (fundamentals, quick questions) with their code
// tables, and the demonstration picker that generates its picks the same
// way.
#include "tests/support/mus.h"
#include "tests/start/urvalsfixtur.h"

#include "core/layoutinstallningar.h"
#include "start/antal.h"
#include "start/fardigaurval.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>

namespace zok::test {
namespace {

// Splits a row into groups of four digits, two for the topic and two for the exercise: "39082801"
// gives (39, 8) and (28, 1). A tail shorter than four digits is dropped, which is why the table
// test checks the length of the row first.
std::vector<std::pair<int, int>> Koder(const QString& rad) {
    std::vector<std::pair<int, int>> k;
    for (int i = 0; i + 4 <= rad.size(); i += 4) k.emplace_back(rad.mid(i, 2).toInt(), rad.mid(i + 2, 2).toInt());
    return k;
}

// Every row decodes to (topic, exercise) pairs that the catalogue offers:
// the fundamentals of a topic are its own types (topic 51's are topic 50's),
// every pool of quick questions holds 16 to 50 codes of its topic.
TEST(FärdigaUrval, KodtabellernaGerGiltigaUppgifter) {
    // The upper bound of the exercise numbers comes from the topic table, so it must be filled
    // before the codes are checked.
    TömMomenttabell();
    FyllMomenttabell();
    int grunder = 0, pooler = 0;
    // The range goes past both ends of the keys in use, so a row under an unexpected key is
    // checked and counted as well.
    for (int nyckel = -5; nyckel <= 400; ++nyckel) {
        const QString rad = Filerna(TillHeltal(nyckel));
        if (rad.isEmpty()) continue;
        SCOPED_TRACE(nyckel);
        ASSERT_EQ(rad.size() % 4, 0);
        const auto koder = Koder(rad);
        // Keys below 200 are fundamentals and the others are 200 plus the topic of a pool: key 211
        // must hold codes of topic 11. Key 51 is the exception, with codes of topic 50.
        const int moment = nyckel < 200 ? (nyckel == 51 ? 50 : nyckel) : nyckel - 200;
        for (const auto& [t, nr] : koder) {
            EXPECT_EQ(t, moment);
            EXPECT_GE(nr, 1);
            EXPECT_LE(nr, Moment().AntalIMomentet(t));
        }
        if (nyckel < 200) {
            ++grunder;
        } else {
            ++pooler;
            EXPECT_GE(koder.size(), 16u);
            EXPECT_LE(koder.size(), 50u);
        }
    }
    // The loop skips empty rows, so a row that was lost would go unnoticed without these two
    // totals.
    EXPECT_EQ(grunder, 57);
    EXPECT_EQ(pooler, 40);
    // Keys without a row give an empty string. The two kinds are independent of each other: topic
    // 8 has fundamentals or not regardless of key 208 being empty, while topic 35 has neither
    // kind.
    for (int nyckel : {18, 208, 0, 300, 35, 235, 265, 266}) EXPECT_EQ(Filerna(TillHeltal(nyckel)), QString()) << nyckel;
    EXPECT_TRUE(Filerna(47).startsWith(QStringLiteral("470147024703")));
    // Code number n starts at character (n - 1) * 4, so these are the 14th and the 16th code. The
    // same exercise stands in both places on purpose of the row: repeats and their order are part
    // of the table, and slots 14 and 16 are checked against them further down.
    EXPECT_EQ(Filerna(3).mid(13 * 4, 4), QStringLiteral("0329"));
    EXPECT_EQ(Filerna(3).mid(15 * 4, 4), QStringLiteral("0329"));
    EXPECT_EQ(Filerna(41).mid(8 * 4, 8), QStringLiteral("41124112"));
    EXPECT_EQ(AntalKoder(Filerna(211)), 27);
    // A group that is not complete still counts as one code here, whereas Koder would give no pair
    // for the same text.
    EXPECT_EQ(AntalKoder(QStringLiteral("470")), 1);
    TömMomenttabell();
}

// Fixture for the ready-made selections: it registers the topics whose exercises are to be
// generated and opens the topic window the way a teacher would leave it before pressing the
// continue button.
class Färdigt : public Urvalstest {
protected:
    void SetUp() override {
        Urvalstest::SetUp();
        // Topic 50 is needed for the fundamentals of 51, which are made of its exercises. Topic 11
        // is left out, and the test that draws from its pool registers it itself.
        Registrera({1, 3, 14, 15, 28, 39, 50, 65});
    }
    // The member pointer names the option button to set, so the same steps serve both fundamentals
    // and quick questions. The option is set before the row is selected, so that whatever the
    // change of row sets off finds it in force.
    static frmMoment& Ämnesfönster(int moment, Alternativ frmMoment::*sätt) {
        frmMoment& m = Fönster<frmMoment>();
        m.Load();
        m.FyllMomentlistan(0);
        m.Show();
        (m.*sätt).SetValue(true);
        // List rows count from 0 and topics from 1: topic 3 is row 2. This relies on the list
        // being filled with the topics in number order.
        m.lstMoment.SetListIndex(moment - 1);
        return m;
    }
};

TEST_F(Färdigt, GrundernaGenererasIOrdningOchLayoutenVisarEnITaget) {
    // The flag, the supplementing mode and the count of 30 are set to values the run has to
    // replace; otherwise the checks below could pass without anything having been written.
    Flaggor().VanligaBeteckningar = false;
    Urvalet().Kompletterar = true;
    Valda().AntalValda = 30;
    frmMoment& m = Ämnesfönster(3, &frmMoment::OptUrval);
    m.cmdFortsätta2.Klicka();

    const auto koder = Koder(Filerna(3));
    // Has to hold before the loop, which uses the slot numbers 1 to 20 as indexes into the decoded
    // codes.
    ASSERT_EQ(Valda().AntalValda, 20);
    EXPECT_EQ(Urvalet().ValdaKoder, Filerna(3));
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(Valda().ValtMoment(i), 3);
        // Slots count from 1 and the decoded codes from 0, hence the subtraction.
        EXPECT_EQ(Valda().ValtNummer(i), koder[static_cast<std::size_t>(i - 1)].second);
        EXPECT_EQ(Plats(i).Uppgiftsnummer, Valda().ValtNummer(i));
        // The blank after the number matters: without it the text of exercise 29 would also pass
        // as that of exercise 2.
        EXPECT_TRUE(Plats(i).Uppgiftstext.startsWith(Txt(QStringLiteral("Fråga 3:"), Valda().ValtNummer(i), QStringLiteral(" "))));
    }
    // Exercise 29 twice, each its own variant.
    EXPECT_EQ(Plats(14).Uppgiftsnummer, 29);
    EXPECT_EQ(Plats(16).Uppgiftsnummer, 29);
    EXPECT_NE(Plats(14).Uppgiftstext, Plats(16).Uppgiftstext);
    EXPECT_TRUE(Flaggor().VanligaBeteckningar);
    EXPECT_FALSE(Urvalet().Kompletterar);
    // The proposed heading "Grunder från momentet ..." goes with the
    // one-at-a-time mode, which shows no headings.
    EXPECT_EQ(Layout().Huvudrubrik, QString());
    EXPECT_EQ(dialoger->AntalPip(), 1);

    frmLayout& l = Fönster<frmLayout>();
    ASSERT_TRUE(l.Visas());
    // The topic window is gone once the fundamentals have been handed to the layout window; after
    // quick questions it stays loaded.
    EXPECT_FALSE(m.Laddat());
    EXPECT_TRUE(l.OptEnITaget.Value());
    EXPECT_EQ(l.cmbFontval.Text(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(LayoutFörslag().TillagdaTypsnitt, 6);
}

TEST_F(Färdigt, GrundernaAvMoment51ÄrSannolikhetOchEttTomtUrvalVägras) {
    // Calls the selection directly with key 51, without a topic window. The slots must carry topic
    // 50, since that is where the exercises were generated.
    Fönster<frmLärarhjälp>().Hjälpfiler(51);
    ASSERT_EQ(Valda().AntalValda, 12);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(Plats(i).Uppgiftsmoment, 50);
    // The double blanks, at the end here and before the topic's name in the heading for topic 1,
    // belong to the expected text.
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Grunder från momentet Sannolikhet  "));
    Fönster<frmLärarhjälp>().Hjälpfiler(1);
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Grunder från momentet  Algebra Utan exponenter"));

    // A topic without a ready-made selection: refused, the selection kept.
    const int anrop = Provmoment::fullaAnrop;
    frmMoment& m = Ämnesfönster(65, &frmMoment::optSnabbFrågor);
    // Selecting topic 65 disables the quick-questions option although it was set just before, as
    // there is no row under 265.
    EXPECT_FALSE(m.optSnabbFrågor.Enabled());
    // Values from an imagined earlier selection. The refusal has to come before anything is
    // written, so both must still be there after the click, and the call counter must not have
    // moved.
    Valda().AntalValda = 11;
    Urvalet().ValdaKoder = QStringLiteral("0101");
    // The expected message is queued before the click, because the click itself brings it up and
    // needs its answer.
    dialoger->VäntaMeddelande(kIngetFärdigtUrval, Svar::OK, kTyvärr);
    m.cmdFortsätta2.Klicka();
    EXPECT_EQ(Valda().AntalValda, 11);
    EXPECT_EQ(Urvalet().ValdaKoder, QStringLiteral("0101"));
    EXPECT_EQ(Provmoment::fullaAnrop, anrop);
    EXPECT_TRUE(m.Visas());
    EXPECT_FALSE(Fönster<frmLayout>().Visas());
}

TEST_F(Färdigt, SnabbfrågornaDras16OchFårBladetsInställningar) {
    const struct {
        int moment;
        const char *kolumnerF, *kolumnerS, *storlekF, *storlekS;
    } fall[] = {{1, "2", "3", "12", "11"}, {15, "3", "3", "12", "12"}};
    for (const auto& f : fall) {
        SCOPED_TRACE(f.moment);
        // Windows and proposals outlive a round of the loop; without this reset the second topic
        // could pass on values left by the first.
        LaddaUrAllaFönster();
        TömBortkastade();
        ÅterställLayoutförslag();
        // The window is opened for the sake of its option: with quick questions chosen, the direct
        // call below takes 16 codes instead of the whole pool.
        frmMoment& m = Ämnesfönster(f.moment, &frmMoment::optSnabbFrågor);
        ASSERT_TRUE(Fönster<frmLärarhjälp>().Hjälpfiler(TillHeltal(200 + f.moment)));
        const Layoutförslag& förslag = LayoutFörslag();
        EXPECT_EQ(förslag.txtAntalKolumnerFrågor, QString::fromUtf8(f.kolumnerF));
        EXPECT_EQ(förslag.txtAntalKolumnerSvar, QString::fromUtf8(f.kolumnerS));
        EXPECT_EQ(förslag.txtTypStorlekFrågor, QString::fromUtf8(f.storlekF));
        EXPECT_EQ(förslag.txtTypstorlekSvar, QString::fromUtf8(f.storlekS));
        // The direct call writes its columns and sizes as proposals and leaves the layout itself
        // alone: for topic 1 three answer columns are proposed while the layout still says 2.
        EXPECT_EQ(Layout().AntalKolumnerFrågor, 2);
        EXPECT_EQ(Layout().AntalKolumnerSvar, 2);
        EXPECT_EQ(Layout().TypstorlekFrågor, 12);
        EXPECT_EQ(Layout().TypstorlekSvar, 12);
        EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Snabbfrågor på momentet ") + Moment().Momentnamn(f.moment));
        EXPECT_EQ(förslag.txtUnderRubrik,
                  QStringLiteral("Namn: ") + QString(58, u'.') + QStringLiteral("   Klass: ") + QString(10, u'.') +
                      QStringLiteral("  Poäng: ") + QString(5, u'.'));
        ASSERT_EQ(Valda().AntalValda, 16);
        // The 16 codes of the pool, in another order.
        std::vector<std::pair<int, int>> dragna, pool = Koder(Filerna(TillHeltal(200 + f.moment)));
        for (int i = 1; i <= 16; ++i) dragna.emplace_back(Valda().ValtMoment(i), Valda().ValtNummer(i));
        // Topic 1's pool consists of exactly 16 codes, so the draw must be the whole pool
        // rearranged. The order is compared first, since sorting both lists wipes out the
        // difference.
        if (f.moment == 1) {
            EXPECT_NE(dragna, pool);
            std::sort(dragna.begin(), dragna.end());
            std::sort(pool.begin(), pool.end());
            EXPECT_EQ(dragna, pool);
        }
        (void)m;
    }

    // The topic window's way: the heading, the subheading and the sheet of
    // topic 1; the topic window stays behind the layout window.
    LaddaUrAllaFönster();
    TömBortkastade();
    frmMoment& m = Ämnesfönster(1, &frmMoment::optSnabbFrågor);
    // The button leads to another heading, other dotted lines and another sheet than the direct
    // call above: the answers get 4 columns in size 10, where the direct call proposed 3 columns
    // in size 11.
    m.cmdFortsätta2.Klicka();
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("16 snabba uppgifter på momentet ") + Moment().Momentnamn(1));
    EXPECT_EQ(Layout().Underrubrik, QStringLiteral("Namn: ") + QString(57, u'.') + QStringLiteral("   Klass: ") +
                                        QString(12, u'.') + QStringLiteral("   Poäng: ") + QString(9, u'.'));
    frmLayout& l = Fönster<frmLayout>();
    ASSERT_TRUE(l.Visas());
    EXPECT_TRUE(m.Laddat());
    EXPECT_EQ(l.txtAntalKolumnerSvar.Text(), QStringLiteral("4"));
    EXPECT_EQ(l.txtTypstorlekSvar.Text(), QStringLiteral("10"));
    EXPECT_EQ(l.txtTypStorlekFrågor.Text(), QStringLiteral("14"));
    EXPECT_EQ(l.txtAntalKolumnerFrågor.Text(), QStringLiteral("2"));
    EXPECT_EQ(l.TxtHuvudrubrik.Text(), Layout().Huvudrubrik);
}

// The 16 quick questions are a sheet in columns also after the fundamentals
// of another topic have left the layout in its one-at-a-time mode.
TEST_F(Färdigt, SnabbfrågornasBladÄrKolumnerÄvenEfterEnITaget) {
    frmMoment& m = Ämnesfönster(3, &frmMoment::OptUrval);
    m.cmdFortsätta2.Klicka();
    frmLayout& l = Fönster<frmLayout>();
    ASSERT_TRUE(l.Visas());
    // A precondition rather than the point of the test: unless the mode really was one at a time,
    // the second half would prove nothing.
    ASSERT_TRUE(l.OptEnITaget.Value());
    // Unloading closes the window but the reference stays usable, and the same window object is
    // examined again below.
    l.Unload();
    TömBortkastade();

    frmMoment& m2 = Ämnesfönster(1, &frmMoment::optSnabbFrågor);
    m2.cmdFortsätta2.Klicka();
    ASSERT_TRUE(l.Visas());
    // The mode is held both by the window's option buttons and by the layout, and the two must
    // agree.
    EXPECT_TRUE(l.OptKolumner.Value());
    EXPECT_FALSE(l.OptEnITaget.Value());
    EXPECT_TRUE(Layout().KolumnLäge);
    EXPECT_FALSE(Layout().EnITaget);
    // The sheet's own sizes, not the mode's defaults.
    EXPECT_EQ(l.txtAntalKolumnerFrågor.Text(), QStringLiteral("2"));
    EXPECT_EQ(l.txtTypStorlekFrågor.Text(), QStringLiteral("14"));
    EXPECT_EQ(l.txtAntalKolumnerSvar.Text(), QStringLiteral("4"));
    EXPECT_EQ(l.txtTypstorlekSvar.Text(), QStringLiteral("10"));
    EXPECT_FALSE(l.cmdFarger.Enabled());
}

TEST_F(Färdigt, EnPoolMedFlerÄn16KoderGer16) {
    // The window shows topic 14 while the pool drawn is that of topic 11: the key passed in
    // decides the pool, and the window contributes its option.
    frmMoment& m = Ämnesfönster(14, &frmMoment::optSnabbFrågor);
    (void)m;
    Registrera({11});
    ASSERT_TRUE(Fönster<frmLärarhjälp>().Hjälpfiler(211));
    EXPECT_EQ(Valda().AntalValda, 16);
    // The stored codes remain the whole pool of 27 even though 16 exercises were drawn, so this
    // string can't be used to count the selection.
    EXPECT_EQ(AntalKoder(Urvalet().ValdaKoder), 27);
    // Without the quick-questions option the whole pool is taken.
    m.OptUrval.SetValue(true);
    // Same key, other option: all 27 codes become exercises.
    ASSERT_TRUE(Fönster<frmLärarhjälp>().Hjälpfiler(211));
    EXPECT_EQ(Valda().AntalValda, 27);
}

// Fixture for the demonstration picker, reached through the start menu so that the menu's own
// opening steps are run too.
class Demoväljare : public Färdigt {
protected:
    static frmLärarhjälp& Öppna() {
        frmVälkommen& meny = Fönster<frmVälkommen>();
        meny.Show();
        meny.optDemouppgifter.Klicka();
        return Fönster<frmLärarhjälp>();
    }
    // Chooses a row by its number counted from 1, unlike KlickaRad and List, which are given
    // indexes from 0: row 3 here is index 2 there.
    static void Klicka(frmLärarhjälp& f, int rad) {
        // Clearing the selection first makes the next line a change of row even when that row was
        // already selected.
        f.lstPoster.SetListIndex(-1);
        f.lstPoster.SetListIndex(rad - 1);
    }
};

TEST_F(Demoväljare, StartmenynsAlternativÖppnarVäljarenMedSinaRader) {
    // A leftover count that opening the picker must clear.
    Valda().AntalValda = 7;
    frmLärarhjälp& f = Öppna();
    ASSERT_TRUE(f.Visas());
    EXPECT_TRUE(Fönster<frmVälkommen>().Visas());
    EXPECT_EQ(Valda().AntalValda, 0);
    ASSERT_EQ(f.lstPoster.ListCount(), 85);
    // Blank rows come in two forms, one of 25 blanks and one empty, so code that looks for them
    // has to handle both.
    EXPECT_EQ(f.lstPoster.List(0), QString(25, u' '));
    EXPECT_EQ(f.lstPoster.List(53), QString());
    EXPECT_EQ(f.lstPoster.List(2), QStringLiteral(" Avläs analog klocka   3908"));
    int uppgifter = 0;
    for (int i = 0; i < 85; ++i) {
        const QString rad = f.lstPoster.List(i);
        // A row that ends in a digit is an exercise; headings and blank rows are passed over. That
        // leaves 65 of the 85 rows.
        if (rad.isEmpty() || !rad.back().isDigit()) continue;
        ++uppgifter;
        // The last four characters are the code: "3908" is topic 39, exercise 8.
        const int t = rad.right(4).left(2).toInt(), nr = rad.right(2).toInt();
        EXPECT_GE(nr, 1);
        EXPECT_LE(nr, Moment().AntalIMomentet(t)) << rad.toStdString();
    }
    EXPECT_EQ(uppgifter, 65);
    // Before any pick the count has a trailing blank, which the counts after a pick lack.
    EXPECT_EQ(f.txtAntal.Text(), QStringLiteral("0 "));
    EXPECT_EQ(f.lblRubrik3.Caption(), QStringLiteral("uppgifter "));
    EXPECT_EQ(f.Caption(), QStringLiteral("Välj uppgifter för demo / diskussioner ZOKX version 2023-08-22"));
}

// The arrow keys only move through the list; Enter, Space, a click and a
// double click choose the row, a double click once.
TEST_F(Demoväljare, PilarnaFlyttarOchEnterMellanslagOchKlickVäljer) {
    frmLärarhjälp& f = Öppna();
    // The keys are sent to the real list widget, so its own key handling is part of what is
    // tested.
    QListWidget* lista = static_cast<QListWidget*>(f.lstPoster.Widget());
    KlickaRad(f.lstPoster, 2);   // " Avläs analog klocka   3908"
    EXPECT_EQ(f.ValdaDemokoder, QStringLiteral("3908"));
    for (int i = 0; i < 6; ++i) QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_PageDown);
    // Home goes to the first heading (the blank row above it takes no
    // focus); down past the clock rows, the blank row after them passed
    // over, the next heading and its first row.
    QTest::keyClick(lista, Qt::Key_Home);
    // Traced by index: Home stands on heading 1, and four presses go to 2, 3, 5 and 6, with the
    // blank row 4 skipped.
    for (int i = 0; i < 4; ++i) QTest::keyClick(lista, Qt::Key_Down);
    // Lets queued events finish, so that a pick made late by the arrow keys would be seen by the
    // checks below.
    LåtHändelsernaKöra();
    EXPECT_EQ(f.lstPoster.Text(), QStringLiteral(" Addera två tvåsiffriga tal (ger minnessiffra)   5230"));
    EXPECT_EQ(f.ValdaDemokoder, QStringLiteral("3908"));
    EXPECT_EQ(f.txtAntal.Text(), QStringLiteral("1"));
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(f.ValdaDemokoder, QStringLiteral("39085230"));
    QTest::keyClick(lista, Qt::Key_Down);
    // Space and the keypad's Enter act on the same row, and both count: 5236 is added twice,
    // bringing the total to four.
    QTest::keyClick(lista, Qt::Key_Space);
    QTest::keyClick(lista, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.ValdaDemokoder, QStringLiteral("390852305236""5236"));
    EXPECT_EQ(f.txtAntal.Text(), QStringLiteral("4"));
    EXPECT_EQ(Valda().AntalValda, 4);
    // Enter on a heading row chooses nothing.
    QTest::keyClick(lista, Qt::Key_Home);
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(f.AntalDemoval, 4);
    // No row the keys reach is blank: a reader never hears an empty row.
    QStringList nådda;
    // Ninety presses exceed the 85 rows, so the walk is sure to reach the end and stay there,
    // which the check of the last row's text relies on.
    for (int i = 0; i < 90; ++i) {
        nådda << f.lstPoster.Text();
        QTest::keyClick(lista, Qt::Key_Down);
    }
    EXPECT_FALSE(nådda.contains(QString())) << nådda.join(QLatin1Char('|')).toStdString();
    // The search for an empty string misses rows made of blanks, such as the first one; trimming
    // catches those.
    for (const QString& rad : nådda) EXPECT_FALSE(rad.trimmed().isEmpty());
    EXPECT_EQ(f.lstPoster.Text(), QStringLiteral(" Hur räknar man ut motstående katet i denna figur (tan)   6210"));
    // A double click on " Rektangel   2801", as the window system brings
    // it: a click, then a press, the double click and a release.
    lista->scrollToItem(lista->item(35));
    // The rectangle is in the coordinates of the viewport, so the row must have been scrolled into
    // view before its centre is taken.
    const QPoint mitt = lista->visualItemRect(lista->item(35)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, mitt);
    QTest::mousePress(lista->viewport(), Qt::LeftButton, Qt::NoModifier, mitt);
    // Qt's test call for a double click is sent among separate press and release events to copy
    // the real sequence. The whole sequence may add 2801 once, giving five picks.
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, mitt);
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, Qt::NoModifier, mitt);
    LåtHändelsernaKöra();
    EXPECT_EQ(f.ValdaDemokoder, QStringLiteral("3908523052365236""2801"));
    EXPECT_EQ(f.txtAntal.Text(), QStringLiteral("5"));
}

TEST_F(Demoväljare, ValenRäknasOchGenererasIValordning) {
    frmLärarhjälp& f = Öppna();
    Klicka(f, 3);
    // The label follows the count: singular at one pick, plural again at three.
    EXPECT_EQ(f.lblRubrik3.Caption(), QStringLiteral("uppgift"));
    Klicka(f, 2);   // a heading row
    Klicka(f, 5);   // a blank row
    Klicka(f, 36);
    Klicka(f, 3);
    // Codes are joined in the order of picking, not of the list, and a repeated pick is kept. The
    // heading and the blank row added nothing.
    EXPECT_EQ(f.ValdaDemokoder, QStringLiteral("390828013908"));
    EXPECT_EQ(f.txtAntal.Text(), QStringLiteral("3"));
    EXPECT_EQ(f.lblRubrik3.Caption(), QStringLiteral("uppgifter"));
    EXPECT_EQ(Valda().AntalValda, 3);
    // The row already selected, clicked again with the mouse, counts again.
    KlickaRad(f.lstPoster, f.lstPoster.ListIndex());
    EXPECT_EQ(f.ValdaDemokoder, QStringLiteral("3908280139083908"));
    EXPECT_EQ(f.AntalDemoval, 4);

    // Cancel: nothing generated, the picks stay.
    dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, Svar::Avbryt);
    // The question about notation comes before generation, so cancelling it leaves the window, the
    // picks and the call counter as they were.
    f.cmdValtKlart.Klicka();
    EXPECT_TRUE(f.Visas());
    EXPECT_EQ(Provmoment::fullaAnrop, 0);
    EXPECT_EQ(f.txtAntal.Text(), QStringLiteral("4"));
    EXPECT_EQ(Valda().AntalValda, 4);
    // The picks are entered in the selection as they are made, before any exercise exists: the
    // second one, 2801, already gives topic 28.
    EXPECT_EQ(Valda().ValtMoment(2), 28);

    dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, Svar::Nej);
    // Set to true so that the answer no has something to change.
    Flaggor().VanligaBeteckningar = true;
    f.cmdValtKlart.Klicka();
    EXPECT_FALSE(Flaggor().VanligaBeteckningar);
    ASSERT_EQ(Valda().AntalValda, 4);
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("Fråga 39:8 ")));
    EXPECT_TRUE(Plats(2).Uppgiftstext.startsWith(QStringLiteral("Fråga 28:1 ")));
    // Slots 1 and 3 both hold 39:8, yet each must be generated as a variant of its own.
    EXPECT_NE(Plats(1).Uppgiftstext, Plats(3).Uppgiftstext);
    EXPECT_EQ(LayoutFörslag().läge, Layoutförslag::Läge::EnITaget);
    frmLayout& l = Fönster<frmLayout>();
    ASSERT_TRUE(l.Visas());
    EXPECT_FALSE(f.Laddat());
    EXPECT_TRUE(l.OptEnITaget.Value());
    EXPECT_EQ(l.txtAntalKolumnerFrågor.Text(), QStringLiteral("1"));
    EXPECT_EQ(l.txtAntalKolumnerSvar.Text(), QStringLiteral("1"));
    EXPECT_EQ(l.txtTypStorlekFrågor.Text(), QStringLiteral("15"));
    EXPECT_EQ(l.txtTypstorlekSvar.Text(), QStringLiteral("15"));

    // Opened again: the picks of before are gone.
    l.Unload();
    frmLärarhjälp& g = Öppna();
    EXPECT_EQ(g.ValdaDemokoder, QString());
    EXPECT_EQ(g.txtAntal.Text(), QStringLiteral("0 "));
    EXPECT_EQ(Valda().AntalValda, 0);
}

TEST_F(Demoväljare, HögstHundraValOchInteUtanVal) {
    frmLärarhjälp& f = Öppna();
    dialoger->VäntaMeddelande(QStringLiteral("Du har inte valt någon uppgift"), Svar::OK, QStringLiteral("Stopp!"));
    f.cmdValtKlart.Klicka();
    EXPECT_FALSE(Fönster<frmLayout>().Laddat());
    // Goes round rows 36 to 45 ten times. All ten must be exercise rows, or the count would end
    // short of 100.
    for (int i = 0; i < 100; ++i) Klicka(f, 36 + i % 10);
    EXPECT_EQ(f.AntalDemoval, 100);
    dialoger->VäntaMeddelande(kHögst100, Svar::OK);
    Klicka(f, 3);
    EXPECT_EQ(f.AntalDemoval, 100);
    // A hundred codes of four digits: the refused pick must not have been added to the string
    // either.
    EXPECT_EQ(f.ValdaDemokoder.size(), 400);
    EXPECT_EQ(Valda().AntalValda, 100);

    // Going back discards all hundred picks and returns to the start menu, with the option for
    // exercises set instead of the one for demonstrations.
    f.cmdBacka.Klicka();
    EXPECT_EQ(Valda().AntalValda, 0);
    EXPECT_FALSE(f.Laddat());
    EXPECT_TRUE(Fönster<frmVälkommen>().Visas());
    EXPECT_TRUE(Fönster<frmVälkommen>().OptUppgifter.Value());
}

}  // namespace
}  // namespace zok::test
