// The quick random selection: which search tags match, the window's
// defaults, the search with its refusals and its calculator filter, the
// draw in straight or random order, and "Fortsätt" with the memory that
// brings the choices back.
#include "tests/start/urvalsfixtur.h"
#include "tests/support/mus.h"

#include "core/layoutinstallningar.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"
#include "help/hjalpavsnitt.h"

#include <QRegularExpression>

#include <set>

namespace zok::test {
namespace {

// Drives the quick selection window through its three steps and checks what each leaves behind. A
// search turns the ticked boxes into a numbered list of matches, a draw fills Valda and the slots
// of Plats from that list, and going on writes Layout and Snabbminne and opens the layout window.
// The steps build on each other: a draw needs a search with hits, and going on needs a selection.
// Provmoment stands in for the real topics and counts the short and full calls, so a test can tell
// whether exercises were really made.
TEST(Snabbval, SökmärkenMatcharNivåTypOchSvårighetIEnOchSammaGrupp) {
    // A ticked box is held as -1 and an unticked one as 0; the index is the number of the box in
    // the window.
    Fält<Heltal, 0, 14> nivåer;
    nivåer[4] = -1;    // 1a ("y")
    nivåer[10] = -1;   // 3b ("E", "A", "a")
    Fält<Heltal, 0, 11> typer;
    typer[2] = -1;     // C
    const struct {
        const char* märken;
        int från, till;
        bool matchar;
    } fall[] = {
        {"yC5", 1, 9, true},     {"yc5", 1, 9, true},      {"YC5", 1, 9, false},    {"yB5", 1, 9, false},
        {"yC5", 6, 9, false},    {"yC5", 5, 5, true},      {"AC3", 1, 9, true},     {"aC3", 1, 9, true},
        {"EC3", 1, 9, true},     {"nC3", 1, 9, false},     {"0C3", 1, 9, false},    {"yB5aC2", 1, 3, true},
        {"yB5aC7", 1, 3, false}, {"yCx", 1, 9, false},     {"yC", 1, 9, false},     {"", 1, 9, false},
        {"3B4yC4", 4, 4, true},
    };
    // A tag is a row of groups of three characters: level, type and difficulty. One group must
    // meet all three demands by itself. With the limits 1 to 3, "yB5aC2" matches through "aC2",
    // but "yB5aC7" does not: the first group has the wrong type and the second the difficulty 7.
    // Case counts for the level ("YC5" fails) but not for the type ("yc5" matches). A group that
    // is cut short or lacks a digit matches nothing.
    for (const auto& f : fall) {
        SCOPED_TRACE(f.märken);
        EXPECT_EQ(MatcharSökmärken(QString::fromUtf8(f.märken), nivåer, typer, f.från, f.till), f.matchar);
    }
    // Upper and lower case of the same letter lead to different level boxes, so the code must not
    // be folded before the lookup. For the types, 0 is the answer to a letter without a box.
    EXPECT_EQ(NivårutaFörKod(QLatin1Char('s')), 5);
    EXPECT_EQ(NivårutaFörKod(QLatin1Char('S')), 8);
    EXPECT_EQ(NivårutaFörKod(QLatin1Char('n')), 11);
    EXPECT_EQ(TyprutaFörTyp(QLatin1Char('v')), 11);
    EXPECT_EQ(TyprutaFörTyp(QLatin1Char('X')), 0);
}

// Gives the search a small catalogue with known hits: 42 types in topic 2 and 9 in topic 14, where
// the tables are keyed by topic times 100 plus the type's number.
class Snabbslumpning : public Urvalstest {
protected:
    void SetUp() override {
        Urvalstest::SetUp();
        Registrera({2, 14});
        for (int nr = 1; nr <= 42; ++nr) Provmoment::märken[200 + nr] = QStringLiteral("3B4");
        for (int nr = 1; nr <= 9; ++nr) Provmoment::märken[1400 + nr] = QStringLiteral("3D4");
        // These replace the plain tags, whose types B and D never fit the choices of Förbered.
        // Level 3, type C and difficulty 4 to 5 give 2:5, 2:12 (by its second group), 14:1 and
        // 14:3 (lower-case type). Type 2:7 falls on its difficulty 9 and 2:10 on its level. As
        // 14:1 needs the calculator, the default "no calculator" leaves three matches. The tests
        // below count on these numbers.
        Provmoment::märken[205] = QStringLiteral("3C4");
        Provmoment::märken[207] = QStringLiteral("3C9");
        Provmoment::märken[210] = QStringLiteral("yC4");
        Provmoment::märken[212] = QStringLiteral("3B43C5");
        Provmoment::märken[1401] = QStringLiteral("3C4");
        Provmoment::märken[1403] = QStringLiteral("3c5");
        Provmoment::miniräknare.insert(1401);
    }
    static frmSnabbslumpning& Öppna() {
        frmSnabbslumpning& s = Fönster<frmSnabbslumpning>();
        s.Show();
        return s;
    }
    // Åk 7-9, type C, difficulty 4 to 5, topics 2 and 14.
    static frmSnabbslumpning& Förbered() {
        frmSnabbslumpning& s = Öppna();
        s.chkNivå(3).Klicka();
        s.chkTyp(2).Klicka();
        // The lower limit is left at 4 and the calculator choice at "no", both set by the load.
        s.txtSvårTill.Skriv(QStringLiteral("5"));
        s.Moment(2).Klicka();
        s.Moment(14).Klicka();
        return s;
    }
    // The match list counts from 1 and is read no further than AntalMatchande. The pairs are topic
    // and type number, in the order the search found them.
    static std::vector<std::pair<int, int>> Matchningar(const frmSnabbslumpning& s) {
        std::vector<std::pair<int, int>> m;
        for (int i = 1; i <= s.AntalMatchande; ++i) m.emplace_back(s.MatchandeMoment(i), s.MatchandeNummer(i));
        return m;
    }
};

TEST_F(Snabbslumpning, StartmenynFrågarOmBeteckningarnaFörst) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    meny.optSnabbval.Klicka();
    // Set to true beforehand so that the answer No, which must make it false, can be seen to have
    // had an effect.
    Flaggor().VanligaBeteckningar = true;
    dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, Svar::Avbryt);
    meny.cmdFortsätta1.Klicka();
    EXPECT_TRUE(meny.Visas());
    EXPECT_FALSE(meny.Demotext2.Visible());
    // Fetching a window with Fönster does not load it, so this shows that Cancel stopped before
    // the selection window was loaded.
    EXPECT_FALSE(Fönster<frmSnabbslumpning>().Laddat());
    dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, Svar::Nej);
    meny.cmdFortsätta1.Klicka();
    EXPECT_FALSE(Flaggor().VanligaBeteckningar);
    EXPECT_TRUE(Fönster<frmSnabbslumpning>().Visas());
    EXPECT_TRUE(meny.Laddat());   // closed and created again, hidden
    EXPECT_FALSE(meny.Visas());
    Fönster<frmSnabbslumpning>().cmdBacka.Klicka();
    EXPECT_TRUE(meny.Visas());
    EXPECT_FALSE(Fönster<frmSnabbslumpning>().Laddat());
}

TEST_F(Snabbslumpning, LaddningenSätterStandardvalen) {
    frmSnabbslumpning& s = Öppna();
    EXPECT_TRUE(s.OptMiniNej.Value());
    EXPECT_EQ(s.txtSvårFrån.Text(), QStringLiteral("4"));
    EXPECT_EQ(s.txtSvårTill.Text(), QStringLiteral("4"));
    EXPECT_EQ(s.lblAntalMatchande.Caption(), QStringLiteral("Antal matchande = 0"));
    EXPECT_TRUE(s.cmdSlumpaUppgifterna.Enabled());
    // Three of the fifteen level boxes are hidden, yet they exist and can be read like the others.
    int synliga = 0;
    for (int i = 0; i <= 14; ++i) synliga += s.chkNivå(i).Visible() ? 1 : 0;
    EXPECT_EQ(synliga, 12);
    EXPECT_EQ(s.chkNivå(10).Caption(), QStringLiteral(" 3b "));
    EXPECT_FALSE(s.Moment(44).Enabled());
    EXPECT_TRUE(s.Moment(35).Enabled());
    EXPECT_EQ(s.Moment(1).Caption(), QStringLiteral("1  Algebra Utan exponenter"));
    EXPECT_LT(s.Moment(17).Width(), s.Moment(16).Width());
    // Boxes 1 and 18 stand level, as do 35 and 52: the topics run down columns of 17.
    EXPECT_EQ(s.Moment(18).Top(), s.Moment(1).Top());
    EXPECT_EQ(s.Moment(52).Top(), s.Moment(35).Top());
    EXPECT_EQ(s.Moment(2).Widget()->parentWidget(), s.fraMomenten.Widget());
    const QString not1 = s.Text1.Text();
    EXPECT_TRUE(not1.startsWith(QStringLiteral(" \r\nGymnasiet: \r\n")));

    // The calculator choice of the last search is the next load's; the note is written afresh.
    s.MiniräknareVal = 1;
    // The window object stays the same through the unload and the load, so its field
    // MiniräknareVal lives on and decides which option is chosen, here "yes" in place of the
    // default.
    s.Unload();
    s.Load();
    EXPECT_TRUE(s.OptMiniJa.Value());
    EXPECT_FALSE(s.OptMiniNej.Value());
    EXPECT_EQ(s.Text1.Text(), not1);
}

TEST_F(Snabbslumpning, AllaRutorOchSvårighetsrutan) {
    frmSnabbslumpning& s = Öppna();
    // Box 0 is the "all" box of its group. It sets the others, but each can still be cleared alone
    // afterwards, as type 5 is below.
    s.chkTyp(0).Klicka();
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(s.chkTyp(k).Value(), 1);
        EXPECT_EQ(s.TypFlagga(k), -1);
    }
    s.chkTyp(5).Klicka();
    EXPECT_EQ(s.TypFlagga(5), 0);
    EXPECT_EQ(s.TypFlagga(6), -1);
    s.chkNivå(0).Klicka();
    // This runs over hidden level boxes too: "all" marks them like the visible ones.
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(s.chkNivå(k).Value(), 1);
    s.chkSvårAlla.Klicka();
    // The two texts are joined for the comparison: "19" means from 1 to 9, and "44" below means
    // back to the default 4 to 4.
    EXPECT_EQ(s.txtSvårFrån.Text() + s.txtSvårTill.Text(), QStringLiteral("19"));
    s.chkSvårAlla.Klicka();
    EXPECT_EQ(s.txtSvårFrån.Text() + s.txtSvårTill.Text(), QStringLiteral("44"));
    s.chkMarkeraAllaMoment.Klicka();
    for (int i = 1; i <= 66; ++i) EXPECT_EQ(s.Moment(i).Value(), 1) << i;
    s.chkMarkeraAllaMoment.SetFocus();
    s.chkTömAlla.SetFocus();   // the "mark all" box clears itself as it loses the focus
    EXPECT_EQ(s.chkMarkeraAllaMoment.Value(), 0);
    s.chkTömAlla.Klicka();
    for (int i = 1; i <= 66; ++i) EXPECT_EQ(s.Moment(i).Value(), 0) << i;
    EXPECT_EQ(s.chkTömAlla.Value(), 1);
    // Focus empties the difficulty box so that a new number can be typed. A box left like that is
    // why going on must fall back on the limits of the last search.
    s.txtSvårFrån.SetFocus();
    EXPECT_EQ(s.txtSvårFrån.Text(), QString());
}

TEST_F(Snabbslumpning, SökningenVägrarUtanFullständigaVal) {
    const QString kNivåer = QStringLiteral("Du måste välja en eller flera nivåer (punkt 1). ");
    const QString kSvår = QStringLiteral("´´Svårighet Från´´ och ´´Svårighet Till´´ skall vara tal 1-9. ´´Från´´ måste "
                                         "vara mindre än eller lika med ´´Till´´. ");
    // Each row breaks one demand and meets the others, so the message shows which check refused. A
    // 0 means that nothing is ticked in that group. The limit 9.2 is refused although it would
    // round to 9, so the range is tested on the number as typed.
    const struct {
        int nivå, moment, typ;
        const char *från, *till;
        bool miniräknare;
        QString text, titel;
    } fall[] = {
        {0, 2, 2, "4", "4", true, kNivåer, kKanInteSöka},
        {3, 2, 2, "5", "3", true, kSvår, kKanInteSöka},
        {3, 2, 2, "", "3", true, kSvår, kKanInteSöka},
        {3, 2, 2, "0.4", "3", true, kSvår, kKanInteSöka},
        {3, 2, 2, "1", "9.2", true, kSvår, kKanInteSöka},
        {3, 0, 2, "4", "4", true, QStringLiteral("Du måste välja ett eller flera moment (punkt 4). "), kKanInteSöka},
        {3, 2, 0, "4", "4", true, QStringLiteral("Du måste välja en eller flera typer (punkt 5). "), kKanInteSöka},
        {3, 2, 2, "4", "4", false, QStringLiteral("Du har inte gjort något miniräknarval (punkt 2). "),
         QStringLiteral("Vill inte söka uppgifter! ")},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.text.toStdString());
        // Every case needs a freshly loaded window: ticks left from the case before would make the
        // choices complete, and a second click on a ticked box would clear it.
        LaddaUrAllaFönster();
        TömBortkastade();
        frmSnabbslumpning& s = Öppna();
        // A number no search here would give, so that a refused search which still reset or
        // counted the matches would be noticed.
        s.AntalMatchande = 7;
        if (f.nivå) s.chkNivå(f.nivå).Klicka();
        if (f.moment) s.Moment(f.moment).Klicka();
        if (f.typ) s.chkTyp(f.typ).Klicka();
        s.txtSvårFrån.SetText(QString::fromUtf8(f.från));
        s.txtSvårTill.SetText(QString::fromUtf8(f.till));
        // The load has already chosen "no", so the option must be cleared to reach the state with
        // no calculator choice.
        if (!f.miniräknare) s.OptMiniNej.SetValue(false);
        dialoger->VäntaMeddelande(f.text, Svar::OK, f.titel);
        s.cmdSökMatchande.Klicka();
        EXPECT_EQ(s.AntalMatchande, 7);
        EXPECT_EQ(Provmoment::kortaAnrop, 0);
    }
}

TEST_F(Snabbslumpning, SökningenHittarTypernaIKatalogordningMedMiniräknarfilter) {
    // The search uses slot 1 as its scratch slot, which may already hold the first exercise of a
    // selection. The values put here must still be there after each search.
    Plats(1).Uppgiftsrubrik = QStringLiteral("vald");
    Plats(1).Sökmärken = QStringLiteral("1D1");
    // The first field points to one of the window's option members, so the same loop can click a
    // different option in each case. The second is the code MiniräknareVal gets: 5 for both, 0 for
    // no and 1 for yes.
    const struct {
        Alternativ frmSnabbslumpning::*val;
        Byte miniräknarval;
        std::vector<std::pair<int, int>> matchningar;
    } fall[] = {
        {&frmSnabbslumpning::OptMiniBada, 5, {{2, 5}, {2, 12}, {14, 1}, {14, 3}}},
        {&frmSnabbslumpning::OptMiniNej, 0, {{2, 5}, {2, 12}, {14, 3}}},
        {&frmSnabbslumpning::OptMiniJa, 1, {{14, 1}}},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.miniräknarval);
        LaddaUrAllaFönster();
        TömBortkastade();
        frmSnabbslumpning& s = Förbered();
        (s.*f.val).Klicka();
        s.cmdSökMatchande.Klicka();
        EXPECT_EQ(Matchningar(s), f.matchningar);
        EXPECT_EQ(s.MiniräknareVal, f.miniräknarval);
        EXPECT_EQ(s.SvårFrån, 4);
        EXPECT_EQ(s.SvårTill, 5);
        EXPECT_EQ(s.lblAntalMatchande.Caption(), Txt(QStringLiteral("Antal matchande =  "), f.matchningar.size()));
        // The scratch slot keeps the header of the selection's first exercise.
        EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("vald"));
        EXPECT_EQ(Plats(1).Sökmärken, QStringLiteral("1D1"));
    }
    // The search reads headers and tags through the short calls; making whole exercises is left to
    // the draw.
    EXPECT_EQ(Provmoment::fullaAnrop, 0);

    // Nothing fits: said so, and the label tells it.
    frmSnabbslumpning& s = Fönster<frmSnabbslumpning>();
    // The window from the last case is used again. No tag in the catalogue has difficulty 8, so
    // narrowing the limits to it empties the list whatever the other choices are.
    s.txtSvårFrån.SetText(QStringLiteral("8"));
    s.txtSvårTill.SetText(QStringLiteral("8"));
    dialoger->VäntaMeddelande(IngenMatchningText(), Svar::OK);
    s.cmdSökMatchande.Klicka();
    EXPECT_EQ(s.AntalMatchande, 0);
    EXPECT_EQ(s.lblAntalMatchande.Caption(), QStringLiteral("Inga uppgifter matchar "));
    EXPECT_EQ(IngenMatchningText(), QStringLiteral("Sorry! Det fanns inga uppgifter, som matchade alla dina "
                                                   "kriterier. \r \nDu måste ändra något/några val  ! "));
}

TEST_F(Snabbslumpning, DragningenIRakOchSlumpadOrdning) {
    const QString kOrdning = QStringLiteral("Skall även ordningen mellan de slumpade uppgifterna slumpas? ");
    // With 7 wished and 3 matches, the draw goes round the list again from its start: 1, 2, 3, 1,
    // 2, 3, 1. After Yes the list is shuffled first; 0.9 puts match 3 in front and the two zeros
    // leave 1 and 2 after it, and the round then repeats that same order.
    const struct {
        Svar svar;
        std::vector<double> blandning;   // the values of the shuffle
        std::vector<int> ordning;        // match indexes of slots 1..7
    } fall[] = {
        {Svar::Nej, {}, {1, 2, 3, 1, 2, 3, 1}},
        {Svar::Ja, {0.9, 0.0, 0.0}, {3, 1, 2, 3, 1, 2, 3}},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(static_cast<int>(f.svar));
        LaddaUrAllaFönster();
        TömBortkastade();
        frmSnabbslumpning& s = Förbered();
        s.cmdSökMatchande.Klicka();
        ASSERT_EQ(s.AntalMatchande, 3);
        const auto matchningar = Matchningar(s);
        s.txtÖnskatAntal.Skriv(QStringLiteral("7"));
        SkriptadSlump slump;
        for (double u : f.blandning) slump.Lägg(u);
        // One value for each of the seven exercises, after those of the shuffle. The script holds
        // 7 values for No and 10 for Yes, and the check that none is left fails if the draw takes
        // fewer.
        for (int i = 0; i < 7; ++i) slump.Lägg(0.5);
        MedSlump med(slump);
        dialoger->VäntaMeddelande(kOrdning, f.svar);
        s.cmdSlumpaUppgifterna.Klicka();
        EXPECT_EQ(slump.Kvar(), 0u);
        ASSERT_EQ(Valda().AntalValda, 7);
        EXPECT_EQ(s.AntalAttSlumpa, 7);
        for (int i = 1; i <= 7; ++i) {
            // Both the slots and the match indexes count from 1, while the two containers count
            // from 0, hence the two subtractions.
            const auto& [moment, nummer] = matchningar[static_cast<std::size_t>(f.ordning[i - 1] - 1)];
            EXPECT_EQ(Valda().ValtMoment(i), moment) << i;
            EXPECT_EQ(Valda().ValtNummer(i), nummer) << i;
            EXPECT_EQ(Plats(i).Uppgiftsmoment, moment);
            EXPECT_EQ(Plats(i).Uppgiftsnummer, nummer);
            EXPECT_TRUE(Plats(i).Uppgiftstext.startsWith(Txt(QStringLiteral("Fråga "), moment, QStringLiteral(":"), nummer)));
        }
        // A finished draw locks its button, unlike a cancelled or refused one.
        EXPECT_FALSE(s.cmdSlumpaUppgifterna.Enabled());
    }

    // Two matches: the order stays the search's, even after Yes.
    LaddaUrAllaFönster();
    TömBortkastade();
    frmSnabbslumpning& s = Förbered();
    // A second click clears topic 14 again, leaving 2:5 and 2:12. The scripted values went out of
    // scope with the loop, so the order below must hold for whatever random numbers come.
    s.Moment(14).Klicka();
    s.cmdSökMatchande.Klicka();
    ASSERT_EQ(s.AntalMatchande, 2);
    s.txtÖnskatAntal.Skriv(QStringLiteral("3"));
    dialoger->VäntaMeddelande(kOrdning, Svar::Ja);
    s.cmdSlumpaUppgifterna.Klicka();
    EXPECT_EQ(Valda().ValtNummer(1), 5);
    EXPECT_EQ(Valda().ValtNummer(2), 12);
    EXPECT_EQ(Valda().ValtNummer(3), 5);
}

// The help's advice for a diagnosis (section 16) answers the order question
// so that fewer exercises than hits come from every topic searched, not only
// from the first ones.
TEST_F(Snabbslumpning, DiagnosrådetTarUppgifterUrAllaMomenten) {
    // The advice is read out of the help text itself and then followed, so a change to either the
    // text or the draw that makes them disagree fails here.
    const QRegularExpressionMatch råd =
        QRegularExpression(QStringLiteral("Ó(Ja|Nej)Ò på frågan om ordningen")).match(Hjälpavsnittet(16)->text);
    ASSERT_TRUE(råd.hasMatch());
    frmSnabbslumpning& s = Förbered();
    s.cmdSökMatchande.Klicka();
    ASSERT_EQ(s.AntalMatchande, 3);
    // The proof rests on this order: the first two matches are from topic 2 and the third from
    // topic 14.
    ASSERT_EQ(s.MatchandeMoment(1), 2);
    ASSERT_EQ(s.MatchandeMoment(3), 14);
    s.txtÖnskatAntal.Skriv(QStringLiteral("2"));
    SkriptadSlump slump;
    // Three values for the shuffle and two for the exercises. With Yes the order becomes 3, 1, 2,
    // so the two slots get topics 14 and 2. With No they would take matches 1 and 2, both from
    // topic 2, and the set below would lack 14. What is left of the script is not checked, as No
    // would not use the shuffle's values.
    for (double u : {0.9, 0.0, 0.0, 0.5, 0.5}) slump.Lägg(u);
    MedSlump med(slump);
    dialoger->VäntaMeddelande(QStringLiteral("Skall även ordningen mellan de slumpade uppgifterna slumpas? "),
                              råd.captured(1) == QLatin1String("Ja") ? Svar::Ja : Svar::Nej);
    s.cmdSlumpaUppgifterna.Klicka();
    ASSERT_EQ(Valda().AntalValda, 2);
    EXPECT_EQ((std::set<int>{Valda().ValtMoment(1), Valda().ValtMoment(2)}), (std::set<int>{2, 14}));
}

TEST_F(Snabbslumpning, AvbrytIOrdningsfråganSlumparIngenting) {
    // By mouse and keys: Cancel draws nothing and leaves the draw button;
    // "Fortsätt" still has nothing to go on with.
    frmSnabbslumpning& s = Öppna();
    KlickaVal(s.chkNivå(3));
    KlickaVal(s.chkTyp(2));
    Skriv(s.txtSvårTill, QStringLiteral("5"));
    KlickaVal(s.Moment(2));
    KlickaVal(s.Moment(14));
    Klicka(s.cmdSökMatchande);
    ASSERT_EQ(s.AntalMatchande, 3);
    Skriv(s.txtÖnskatAntal, QStringLiteral("4"));
    const QString kOrdning = QStringLiteral("Skall även ordningen mellan de slumpade uppgifterna slumpas? ");
    // Cancelling twice shows that the first Cancel left the window ready to ask again.
    for (int gång = 1; gång <= 2; ++gång) {
        SCOPED_TRACE(gång);
        dialoger->VäntaMeddelande(kOrdning, Svar::Avbryt);
        Klicka(s.cmdSlumpaUppgifterna);
        EXPECT_EQ(Valda().AntalValda, 0);
        EXPECT_EQ(Provmoment::fullaAnrop, 0);
        EXPECT_TRUE(Plats(1).Uppgiftstext.isEmpty());
        EXPECT_TRUE(s.cmdSlumpaUppgifterna.Enabled());
        EXPECT_EQ(s.AntalAttSlumpa, 0);
    }
    dialoger->VäntaMeddelande(QStringLiteral("Jag har ingen lust att fortsätta. "), Svar::OK,
                              QStringLiteral("Du har inte valt några uppgifter ännu! "));
    Klicka(s.cmdFortsätta);
    EXPECT_TRUE(s.Visas());
    // The same click answered No draws the four.
    dialoger->VäntaMeddelande(kOrdning, Svar::Nej);
    Klicka(s.cmdSlumpaUppgifterna);
    EXPECT_EQ(Valda().AntalValda, 4);
    // One full call for each exercise drawn, the fourth being match 1 again; the cancelled
    // attempts added none.
    EXPECT_EQ(Provmoment::fullaAnrop, 4);
    EXPECT_FALSE(s.cmdSlumpaUppgifterna.Enabled());
}

TEST_F(Snabbslumpning, DragningenVägrarUtanMatchningOchFelAntal) {
    frmSnabbslumpning& s = Förbered();
    // A selection made earlier, which each refusal below must leave as it was.
    Valda().AntalValda = 4;
    dialoger->VäntaMeddelande(QStringLiteral("Det fanns inga uppgifter, som matchade dina kriterier "), Svar::OK,
                              QStringLiteral("Du måste ändra dina val  ! "));
    // Nothing has been searched yet, so the match list is empty. After the search on the next line
    // there are matches, and the refusals that follow come from the number alone.
    s.cmdSlumpaUppgifterna.Klicka();
    s.cmdSökMatchande.Klicka();
    // The last two columns are the box and AntalAttSlumpa after the refusal, and they may differ.
    // For 101 the box is corrected to 100 while the field keeps 101. The number 99999999 is held
    // at 32767, the largest signed 16-bit value, instead of overflowing. Text that is no number
    // stays in the box for the user to see.
    const struct {
        const char* skrivet;
        const char* meddelande;
        const char* rutan;
        Heltal antal;
    } fall[] = {
        {"", "Hur många uppgifter vill du ha? ", "0", 0},
        {"-3", "Hur många uppgifter vill du ha? ", "0", 0},
        {"x", "Rutan ´´Önskat antal´´ ska ha ett helt tal, inte ´´x´´. ", "x", 0},
        {"101", "Du kan inte välja fler än 100 uppgifter. ", "100", 101},
        {"99999999", "Du kan inte välja fler än 100 uppgifter. ", "100", 32767},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.skrivet);
        s.txtÖnskatAntal.SetText(QString::fromUtf8(f.skrivet));
        dialoger->VäntaMeddelande(QString::fromUtf8(f.meddelande), Svar::OK, QStringLiteral("Kan inte fortsätta! "));
        s.cmdSlumpaUppgifterna.Klicka();
        EXPECT_EQ(s.txtÖnskatAntal.Text(), QString::fromUtf8(f.rutan));
        EXPECT_EQ(s.AntalAttSlumpa, f.antal);
        EXPECT_EQ(Valda().AntalValda, 4);
    }
    EXPECT_EQ(Provmoment::fullaAnrop, 0);
    // A refused draw of more than 100 still lets "Fortsätt" go on.
    s.cmdFortsätta.Klicka();
    // Going on asks whether there is a selection, not whether the last draw succeeded; the four
    // from before are enough.
    EXPECT_TRUE(Fönster<frmLayout>().Visas());
    EXPECT_EQ(Valda().AntalValda, 4);
}

TEST_F(Snabbslumpning, FortsättSkriverRubrikenOchMinnetSomTillbakaLäserIn) {
    frmSnabbslumpning& s = Förbered();
    dialoger->VäntaMeddelande(QStringLiteral("Jag har ingen lust att fortsätta. "), Svar::OK,
                              QStringLiteral("Du har inte valt några uppgifter ännu! "));
    s.cmdFortsätta.Klicka();
    EXPECT_TRUE(s.Visas());

    s.cmdSökMatchande.Klicka();
    s.txtÖnskatAntal.Skriv(QStringLiteral("2"));
    dialoger->VäntaMeddelande(QStringLiteral("Skall även ordningen mellan de slumpade uppgifterna slumpas? "), Svar::Nej);
    s.cmdSlumpaUppgifterna.Klicka();
    // Ticked after the search, to show that the memory takes the boxes as they stand when going
    // on, not as they were searched.
    s.chkNivå(7).Klicka();
    s.txtSvårFrån.SetText(QString());   // emptied by its focus after the search
    // An old subheading, which going on must clear.
    Layout().Underrubrik = QStringLiteral("förra");
    s.cmdFortsätta.Klicka();

    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Snabbslumpade uppgifter från flera moment. "));
    EXPECT_EQ(Layout().Underrubrik, QString());
    EXPECT_EQ(Layout().AntalKolumnerFrågor, 2);
    EXPECT_EQ(Layout().AntalKolumnerSvar, 3);
    EXPECT_EQ(Layout().TypstorlekFrågor, 10);
    EXPECT_EQ(Layout().TypstorlekSvar, 8);
    EXPECT_EQ(Layout().Typsnitt, QStringLiteral("Times New roman"));
    EXPECT_TRUE(Layout().FrånSnabbslumpning);
    frmLayout& l = Fönster<frmLayout>();
    ASSERT_TRUE(l.Visas());
    EXPECT_FALSE(s.Laddat());
    // The numbers are written with leading spaces, one before the type sizes and two before the
    // column counts, so the texts must be compared with them.
    EXPECT_EQ(l.txtTypStorlekFrågor.Text(), QStringLiteral(" 10"));
    EXPECT_EQ(l.txtTypstorlekSvar.Text(), QStringLiteral(" 8"));
    EXPECT_EQ(l.txtAntalKolumnerFrågor.Text(), QStringLiteral("  2"));
    EXPECT_EQ(l.txtAntalKolumnerSvar.Text(), QStringLiteral("  3"));
    EXPECT_EQ(l.TxtHuvudrubrik.Text(), Layout().Huvudrubrik);
    EXPECT_TRUE(l.optPedagogiskt.Value());
    EXPECT_FALSE(l.optSlumpat.Value());

    const Snabbvalsminne& minne = Snabbminne();
    EXPECT_EQ(minne.SnabbNivåer(3), 1);
    EXPECT_EQ(minne.SnabbNivåer(7), 1);
    EXPECT_EQ(minne.SnabbNivåer(4), 0);
    EXPECT_EQ(minne.SnabbSvårFrån, 4);   // the empty box: the last search's
    EXPECT_EQ(minne.SnabbSvårTill, 5);
    EXPECT_EQ(minne.SnabbMoment(2), 1);
    EXPECT_EQ(minne.SnabbMoment(14), 1);
    EXPECT_EQ(minne.SnabbTyper(2), 1);

    // The layout window's back button: the defaults, then the saved choices.
    l.Unload();
    s.VisaMedSparadeVal();
    EXPECT_TRUE(s.Visas());
    // Boxes 3 and 7 give 1 each and the "all" box 0, so the restored levels have not set it.
    EXPECT_EQ(s.chkNivå(3).Value() + s.chkNivå(7).Value() + s.chkNivå(0).Value(), 2);
    EXPECT_EQ(s.txtSvårFrån.Text(), QStringLiteral("4"));
    EXPECT_EQ(s.txtSvårTill.Text(), QStringLiteral("5"));
    EXPECT_EQ(s.Moment(14).Value(), 1);
    EXPECT_EQ(s.Moment(1).Value(), 0);
    EXPECT_EQ(s.TypFlagga(2), -1);
    EXPECT_EQ(s.TypFlagga(3), 0);
    // The memory holds the choices but neither the matches nor the number wished, so a new draw
    // needs a new search.
    EXPECT_EQ(s.AntalMatchande, 0);
    EXPECT_EQ(s.txtÖnskatAntal.Text(), QString());

    // One topic: its name in the heading.
    s.Moment(14).Klicka();
    // No new search or draw is needed here, since the two exercises drawn earlier are still
    // selected. With topic 14 cleared, topic 2 is the one left to name.
    s.cmdFortsätta.Klicka();
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Snabbslumpade uppgifter från ") + Moment().Momentnamn(2) +
                                        QStringLiteral(". "));
}

}  // namespace
}  // namespace zok::test
