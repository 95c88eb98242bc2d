// The start menu: the run reset, the paths of "Fortsätt", help and news.
#include "tests/start/fixtur.h"

#include "core/figurskala.h"
#include "start/frmvaljenhet.h"
#include "start/frmlararhjalp.h"
#include "output/frmsparahamtatabortval.h"
#include "output/frmvisningpaskarmen.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"

namespace zok::test {
namespace {

// Checks the start menu: what its load resets and keeps in the shared state, how its controls are
// placed, where its options lead, and its help, news and exit buttons. Most tests show the menu,
// choose an option, queue the dialog answer and click a button, then look at which windows are
// loaded or visible and at the shared flags. The order matters, since loading the menu runs the
// reset: values that should survive into a click are set after Show, while values the reset must
// clear are set before Load.
class Startmeny : public Fönstertest {
protected:
    // Fetches the menu at each call, so the tests that unload it or see it created again do not
    // lean on an earlier reference.
    static frmVälkommen& meny() { return Fönster<frmVälkommen>(); }
};

TEST_F(Startmeny, ÅterställningenGerVarjeVärdeITabellenSittStartvärde) {
    // Everything the reset names gets another value first, and so does what it keeps.
    Valda().AntalValda = 7;
    for (int i = 1; i <= 100; ++i) {
        Valda().ValtMoment(i) = 3;
        Valda().ValtNummer(i) = 4;
    }
    // One past the range the reset clears, which is 1 to 100. It must still be 9 afterwards, so a
    // loop running one step too far is caught.
    Valda().ValtMoment(101) = 9;
    // A reference to the shared layout, not a copy: the same l is read again after the load to see
    // what the reset did.
    Layoutinställningar& l = Layout();
    l.KolumnLäge = false;
    l.EnITaget = l.Provblad = l.Rutig = l.Randig = l.Omönstrat = l.OHBild = true;
    l.Huvudrubrik = l.Underrubrik = QStringLiteral("x");
    l.SkrivFacit = false;
    l.MaxAntalSidor = 5;
    l.Typsnitt = QStringLiteral("Arial");
    l.AntalKolumnerFrågor = l.AntalKolumnerSvar = 1;
    l.TypstorlekFrågor = l.TypstorlekSvar = 20;
    l.Tilläggsrader = 4;
    l.TextFärg = 7;
    l.BakgrundsFärg = 1;
    l.Linjefaktor = 3;
    l.FrånSnabbslumpning = l.FrånInnehåll = l.FrånMultiplikationstabellen = l.FrånSparadeVal = true;
    l.FrånFormelredigeraren = l.FrånDiamant = true;
    // These three look alike but part ways below: the first two are kept by the reset and the
    // third is cleared.
    l.FrånVäljKurva = l.FrånRitverktyg = l.FrånAdditionSubtraktion = true;
    l.FacitLösningAlla = true;
    Urvalet().Kompletterar = true;
    Sidor().AktuelltMoment = 21;
    Urvalet().UppgiftslistaTopIndex = 12;
    Urvalet().ValdaKoder = QStringLiteral("2101");
    Urvalet().RubrikMoment = 200;
    Sidor().Indrag = 1;
    Kör().FigurTextDelare = 1;
    Kör().KonFaktor = 9;
    Kör().KurvaXMin = Kör().KurvaXMax = Kör().KurvaYMin = Kör().KurvaYMax = 1;
    Sidor().BildStorlekMm = Sidor().BildMmHöger = Sidor().BildMmNedåt = 1;
    Utdata().UtPåSkrivare = true;
    Gränser().FormelredigerarLäge = true;
    Flaggor().KortBeskrivning = Flaggor().DetaljeradBeskrivning = true;
    // Set to true because the reset must leave it alone; with false, a reset that cleared it would
    // go unnoticed.
    Flaggor().VanligaBeteckningar = true;
    Plats(1).Svarstext = QStringLiteral("svar");
    Plats(1).Uppgiftstext = QStringLiteral("fråga");
    Metrik().LjusgulFärg = {};

    // The load itself runs the reset. Everything above has to be in place before this line, and
    // nothing below sets a value again.
    meny().Load();

    EXPECT_EQ(Valda().AntalValda, 0);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(Valda().ValtMoment(i), 0) << i;
        EXPECT_EQ(Valda().ValtNummer(i), 0) << i;
    }
    EXPECT_FALSE(Urvalet().Kompletterar);
    EXPECT_TRUE(l.KolumnLäge);
    // One expression for six flags: a failure says that some flag stayed set, not which one.
    EXPECT_FALSE(l.EnITaget || l.Provblad || l.Rutig || l.Randig || l.Omönstrat || l.OHBild);
    EXPECT_EQ(l.Huvudrubrik, QString());
    EXPECT_EQ(l.Underrubrik, QString());
    EXPECT_TRUE(l.SkrivFacit);
    EXPECT_EQ(l.MaxAntalSidor, 100);
    EXPECT_EQ(l.Typsnitt, QStringLiteral("Times New Roman"));
    EXPECT_EQ(l.AntalKolumnerFrågor, 3);
    EXPECT_EQ(l.AntalKolumnerSvar, 3);
    EXPECT_EQ(l.TypstorlekFrågor, 12);
    EXPECT_EQ(l.TypstorlekSvar, 10);
    EXPECT_EQ(l.Tilläggsrader, 0);
    EXPECT_EQ(l.TextFärg, 0);
    EXPECT_EQ(l.BakgrundsFärg, 15);
    EXPECT_EQ(l.Linjefaktor, 1);
    EXPECT_FALSE(l.FrånSnabbslumpning || l.FrånInnehåll || l.FrånMultiplikationstabellen || l.FrånSparadeVal ||
                 l.FrånFormelredigeraren || l.FrånDiamant);
    // The table drill's flag goes too, or a later selection's layout back
    // button would open the drill.
    EXPECT_FALSE(l.FrånAdditionSubtraktion);
    EXPECT_EQ(Sidor().Indrag, 150);
    EXPECT_FALSE(Utdata().UtPåSkrivare);
    EXPECT_FALSE(Gränser().FormelredigerarLäge);
    EXPECT_FALSE(Flaggor().KortBeskrivning || Flaggor().DetaljeradBeskrivning);
    // The start values for drawing figures: each was given another number above, so a value the
    // reset skipped would stand out here.
    EXPECT_EQ(Kör().FigurTextDelare, 350);
    EXPECT_EQ(Kör().KonFaktor, 1);
    EXPECT_EQ(Kör().KurvaXMin, -6);
    EXPECT_EQ(Kör().KurvaXMax, 6);
    EXPECT_EQ(Kör().KurvaYMin, -6);
    EXPECT_EQ(Kör().KurvaYMax, 6);
    EXPECT_EQ(Sidor().BildStorlekMm, 150);
    EXPECT_EQ(Sidor().BildMmHöger, 25);
    EXPECT_EQ(Sidor().BildMmNedåt, 25);
    EXPECT_EQ(Metrik().LjusgulFärg, RGB(254, 254, 200));

    // What the reset keeps.
    EXPECT_TRUE(Flaggor().VanligaBeteckningar);
    EXPECT_TRUE(l.FrånVäljKurva && l.FrånRitverktyg);
    EXPECT_TRUE(l.FacitLösningAlla);
    EXPECT_EQ(Sidor().AktuelltMoment, 21);
    EXPECT_EQ(Urvalet().UppgiftslistaTopIndex, 12);
    EXPECT_EQ(Urvalet().ValdaKoder, QStringLiteral("2101"));
    EXPECT_EQ(Urvalet().RubrikMoment, 200);
    EXPECT_EQ(Valda().ValtMoment(101), 9);
    EXPECT_EQ(Plats(1).Svarstext, QStringLiteral("svar"));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("fråga"));

    // The menu as the load leaves it.
    EXPECT_TRUE(meny().OptUppgifter.Value());
    EXPECT_FALSE(meny().txtNyttNu.Visible());
    EXPECT_FALSE(meny().Demotext2.Visible());
    EXPECT_FALSE(Fönster<frmVäljEnhet>().Visas());
    EXPECT_EQ(Fönster<frmVäljEnhet>().Left(), 15360);
}

TEST_F(Startmeny, GeometrinFöljerBråkdelarnaAvFönstermåtten) {
    // The screen has to be changed before the menu is first used, because the positions are worked
    // out from it when the window loads.
    skärm.bredd = 28800;
    skärm.höjd = 16200;
    frmVälkommen& m = meny();
    // Type sizes follow the height, which grew least from the 4 : 3 design.
    const double FB = 28800, FH = 16200, FF = 16200 / 11520.0;
    EXPECT_EQ(m.Caption(), QStringLiteral("Välkommen ZOKX version 2023-08-22"));
    EXPECT_EQ(m.Left(), 0);
    EXPECT_EQ(m.Top(), 0);
    EXPECT_EQ(m.Width(), FB);
    EXPECT_EQ(m.Height(), FH);
    // Positions are fractions of the window, except for the options, which are measured from the
    // frame that holds them: with the frame at 0.1 FB, an option at 0.02 FB stands 0.12 FB into
    // the window. The news box (0.53 to 0.79 FB) and Demotext2 (0.55 to 0.78 FB) overlap on
    // purpose and are not meant to be visible together.
    const struct {
        Kontroll& k;
        double vänster, topp, bredd, höjd;
    } fall[] = {
        {m.lblHuvudrubrik, 0.1 * FB, 0.15 * FH, 0.65 * FB, 0.08 * FH},
        {m.fraVälj1, 0.1 * FB, 0.25 * FH, 0.42 * FB, 0.55 * FH},
        {m.cmdHjälp, 0.8 * FB, 0.05 * FH, 0.09 * FB, 0.08 * FH},
        {m.cmdAllHjälp, 0.9 * FB, 0.05 * FH, 0.047 * FB, 0.08 * FH},
        {m.cmdAvsluta1, 0.8 * FB, 0.15 * FH, 0.15 * FB, 0.08 * FH},
        {m.cmdOmZOK, 0.8 * FB, 0.25 * FH, 0.15 * FB, 0.08 * FH},
        {m.cmdVisaNyttNu, 0.8 * FB, 0.46 * FH, 0.15 * FB, 0.08 * FH},
        {m.cmdFortsätta1, 0.8 * FB, 0.8 * FH, 0.15 * FB, 0.08 * FH},
        {m.txtNyttNu, 0.53 * FB, 0.03 * FH, 0.26 * FB, 0.88 * FH},
        {m.Demotext2, 0.55 * 28800, 0.15 * 16200, 0.23 * 28800, 0.2 * 16200},
        {m.OptUppgifter, 0.02 * FB, 0.05 * FH, 0.39 * FB, 0.035 * FH},
        // 0.035 FB high on this wide screen would reach under the next row,
        // 0.05 FH down: they end a dot (15 twips) above it.
        {m.OptHämtaTidigareVal, 0.02 * FB, 0.10 * FH, 0.39 * FB, 0.05 * FH - 15},
        {m.OptInnehåll, 0.02 * FB, 0.40 * FH, 0.39 * FB, 0.05 * FH - 15},
        {m.optDemouppgifter, 0.02 * FB, 0.45 * FH, 0.39 * FB, 0.035 * FH},
        {m.OptLathundar, 0.02 * FB, 0.50 * FH, 0.39 * FB, 0.035 * FH},
    };
    // For the two shortened rows the numbers are 0.035 * 28800 = 1008 twips wanted against a row
    // distance of 0.05 * 16200 = 810, which leaves a height of 795.
    for (const auto& f : fall) {
        SCOPED_TRACE(f.k.Namn().toStdString());
        EXPECT_DOUBLE_EQ(f.k.Left(), f.vänster);
        EXPECT_DOUBLE_EQ(f.k.Top(), f.topp);
        EXPECT_DOUBLE_EQ(f.k.Width(), f.bredd);
        EXPECT_DOUBLE_EQ(f.k.Height(), f.höjd);
    }
    // About 14.087, the same as FontMellan in the metrics test for this screen size. The help
    // buttons are multiples of it: 1.3 times gives about 18.3.
    const double standard = 16200 / 1150.0;
    EXPECT_NEAR(m.lblHuvudrubrik.FontSize(), 16200 / 650.0, 1e-4);
    EXPECT_EQ(m.lblHuvudrubrik.ForeColor(), RGB(0, 0, 255));
    EXPECT_NEAR(m.cmdFortsätta1.FontSize(), standard, 1e-4);
    EXPECT_NEAR(m.cmdHjälp.FontSize(), standard * 1.3, 1e-4);
    EXPECT_TRUE(m.cmdHjälp.FontBold());
    EXPECT_EQ(m.cmdHjälp.FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_NEAR(m.cmdAllHjälp.FontSize(), standard * 1.1, 1e-4);
    // The frame and its options start from a fixed 13.5 and scale with the height factor: 13.5 *
    // 1.40625 is about 18.98.
    EXPECT_NEAR(m.fraVälj1.FontSize(), 13.5 * FF, 1e-4);
    EXPECT_FALSE(m.fraVälj1.FontBold());
    EXPECT_NEAR(m.OptLathundar.FontSize(), 13.5 * FF, 1e-4);
    EXPECT_NEAR(m.Demotext2.FontSize(), 16200 / 1400.0, 1e-4);
    // The option rows are laid out inside the frame.
    EXPECT_EQ(m.OptLathundar.Widget()->parentWidget(), m.fraVälj1.Widget());
}

// The saved choices: after the question about the usual letters the saved
// selections window opens and the menu closes; Cancel stays in the menu.
TEST_F(Startmeny, HämtaTidigareValÖppnarDeSparadeValen) {
    // Yes and No both lead on and differ in the flag they leave; Cancel must stop before anything
    // opens.
    for (const Svar svar : {Svar::Ja, Svar::Nej, Svar::Avbryt}) {
        SCOPED_TRACE(int(svar));
        // Each answer starts from unloaded windows, so a saved-selections window or a closed menu
        // from the previous answer cannot decide the result.
        LaddaUrAllaFönster();
        TömBortkastade();
        meny().Show();
        meny().OptHämtaTidigareVal.Klicka();
        // Queued before the click, because the question is asked while the click is being handled.
        dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, svar);
        meny().cmdFortsätta1.Klicka();
        frmSparaHämtaTaBortVal& sparade = Fönster<frmSparaHämtaTaBortVal>();
        if (svar == Svar::Avbryt) {
            EXPECT_TRUE(meny().Visas());
            EXPECT_FALSE(sparade.Visas());
            continue;
        }
        EXPECT_EQ(Flaggor().VanligaBeteckningar, svar == Svar::Ja);
        EXPECT_TRUE(sparade.Visas());
        EXPECT_FALSE(meny().Visas());
        // Closed here so that the window does not stay open into the next answer.
        sparade.Unload();
    }
}

TEST_F(Startmeny, JusteraFönstrenVisarFönsterstorlekenOchStängerMenyn) {
    LaddaUrAllaFönster();
    meny().Show();
    // Called directly rather than through a button: the test is about which window opens and which
    // one closes.
    meny().JusteraFönstren();
    EXPECT_TRUE(Fönster<frmVisningPåSkärmen>().Visas());
    EXPECT_FALSE(meny().Visas());
    Fönster<frmVisningPåSkärmen>().Unload();
}

// The news box and the explanation of the usual letters take the same place
// on the right: the question's explanation closes an open news box (its
// button offers to show it again), and showing the news hides the
// explanation. Clicked as the teacher clicks, the question cancelled.
TEST_F(Startmeny, NyhetsrutanOchFörklaringenDelarPlatsen) {
    LaddaUrAllaFönster();
    meny().Show();
    meny().cmdVisaNyttNu.Klicka();
    // Must hold before going on: with the box closed from the start, the later check that the
    // question closed it would prove nothing.
    ASSERT_TRUE(meny().txtNyttNu.Visible());
    meny().OptUppgifter.Klicka();
    // Cancel keeps the menu open, so both boxes can still be inspected after the click.
    dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, Svar::Avbryt);
    meny().cmdFortsätta1.Klicka();
    ASSERT_TRUE(meny().Visas());
    EXPECT_TRUE(meny().Demotext2.Visible());
    EXPECT_FALSE(meny().txtNyttNu.Visible());
    EXPECT_EQ(meny().cmdVisaNyttNu.Caption(), QStringLiteral("Visa textrutan   Nytt i denna version:"));
    meny().cmdVisaNyttNu.Klicka();
    EXPECT_TRUE(meny().txtNyttNu.Visible());
    EXPECT_FALSE(meny().Demotext2.Visible());
}

// Which window each option's "Fortsätt" leads to, with each answer to the
// question about the usual letters where the path asks it.
TEST_F(Startmeny, VägarnaFrånFortsätt) {
    // A row names an option by pointer to member, not by reference, because the menu is unloaded
    // and fetched again for each answer.
    const struct {
        Alternativ frmVälkommen::*alternativ;
        std::optional<SaknadDel> saknas;  // nothing: the topic window
    } vägar[] = {
        {&frmVälkommen::OptUppgifter, std::nullopt},
    };
    for (const auto& väg : vägar) {
        for (const Svar svar : {Svar::Ja, Svar::Nej, Svar::Avbryt}) {
            SCOPED_TRACE((meny().*väg.alternativ).Namn().toStdString() + " svar " + std::to_string(int(svar)));
            LaddaUrAllaFönster();
            TömBortkastade();
            // Starts as true so that No has something to change, and so that Cancel can be seen to
            // leave it as it was.
            Flaggor().VanligaBeteckningar = true;
            Valda().AntalValda = 0;
            // A position left from an earlier visit. The way to the topic window must bring it
            // back to 0, or the exercise list would open scrolled down.
            Urvalet().UppgiftslistaTopIndex = 9;
            meny().Show();
            (meny().*väg.alternativ).Klicka();
            // Set after Show, whose load has already put the count at 0. If the menu is created
            // again the 5 turns to 0, and if it stays it remains 5.
            Valda().AntalValda = 5;  // to see whether the menu's reset runs again
            frmMoment& moment = Fönster<frmMoment>();

            if (väg.saknas) {
                // A part not in this version: said plainly, the teacher stays.
                dialoger->VäntaMeddelande(SaknadDelText(*väg.saknas), Svar::OK, kSaknadDelRubrik);
                meny().cmdFortsätta1.Klicka();
                EXPECT_TRUE(meny().Visas());
                EXPECT_EQ(Valda().AntalValda, 5);
                EXPECT_TRUE(Flaggor().VanligaBeteckningar);
                continue;
            }
            dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, svar);
            meny().cmdFortsätta1.Klicka();
            // The topic window is loaded and its choices put back whatever the answer is, so these
            // checks stand before the split between Cancel and the rest.
            EXPECT_TRUE(moment.Laddat());
            EXPECT_EQ(Urvalet().UppgiftslistaTopIndex, 0);
            EXPECT_TRUE(moment.OptVäljSjälv.Value());
            EXPECT_FALSE(moment.optAutomatiskt.Value());
            EXPECT_EQ(moment.txt2.Text(), QString());
            // After Cancel the topic window exists but is hidden with an empty list, the
            // explanation is showing, and the 5 proves that the menu was not created again.
            if (svar == Svar::Avbryt) {
                EXPECT_TRUE(Flaggor().VanligaBeteckningar);
                EXPECT_TRUE(meny().Visas());
                EXPECT_TRUE(meny().Demotext2.Visible());
                EXPECT_FALSE(moment.Visas());
                EXPECT_EQ(moment.lstMoment.ListCount(), 0);
                EXPECT_EQ(Valda().AntalValda, 5);
                continue;
            }
            EXPECT_EQ(Flaggor().VanligaBeteckningar, svar == Svar::Ja);
            EXPECT_TRUE(moment.Visas());
            // Stops the test if the count is wrong, since the next line reads the first row of the
            // list.
            ASSERT_EQ(moment.lstMoment.ListCount(), 66);
            EXPECT_EQ(moment.lstMoment.List(0), QStringLiteral("1   Algebra Utan exponenter"));
            EXPECT_FALSE(moment.lstMoment.FontBold());
            // The menu was closed and created again, hidden, with its reset.
            EXPECT_TRUE(meny().Laddat());
            EXPECT_FALSE(meny().Visas());
            EXPECT_FALSE(meny().Demotext2.Visible());
            EXPECT_EQ(Valda().AntalValda, 0);
        }
    }
}

TEST_F(Startmeny, UtanValtAlternativVägrarFortsättOchDemoalternativetVerkarPåSinEgenKlick) {
    meny().Show();
    // A loaded menu has this option chosen, so it must be switched off to reach the state with no
    // choice.
    meny().OptUppgifter.SetValue(false);
    dialoger->VäntaMeddelande(QStringLiteral("Du måste välja något alternativ i rutan ' Välj först '"), Svar::OK,
                              QStringLiteral("Kan inte fortsätta"));
    meny().cmdFortsätta1.Klicka();
    EXPECT_EQ(dialoger->AntalPip(), 1);

    meny().optDemouppgifter.Klicka();   // the picker opens on the click itself
    EXPECT_TRUE(Fönster<frmLärarhjälp>().Visas());
    // Closed before "Fortsätt" is clicked, so that Laddat() at the end tells whether that click
    // opened the picker again.
    Fönster<frmLärarhjälp>().Unload();
    meny().cmdFortsätta1.Klicka();  // nothing: no message, no window
    EXPECT_TRUE(meny().Visas());
    EXPECT_FALSE(Fönster<frmLärarhjälp>().Laddat());
}

TEST_F(Startmeny, HjälpenVisarAvsnittenFörDetValdaAlternativet) {
    // Each list holds the sections about what the option leads to: the
    // quick draw's own section 15, the graph tool's 26 (graphs with known
    // coefficients), the unit circle's 41 among the drawing tools.
    const struct {
        Alternativ frmVälkommen::*alternativ;
        // Section numbers, each ended by £. The order counts, since the whole string is compared:
        // the graph option lists 29 before 28 and 26.
        const char* avsnitt;
        // The sections that belong to the option itself, checked apart from the string so that a
        // changed list cannot lose them unnoticed.
        std::vector<int> egna;
    } fall[] = {
        {&frmVälkommen::OptUppgifter, "1£2£15£19£20£42£", {2}},
        {&frmVälkommen::OptHämtaTidigareVal, "6£8£", {6}},
        {&frmVälkommen::optKoefficienter, "26£27£28£30£", {27, 30}},
        {&frmVälkommen::OptKurvor, "29£28£26£", {26, 28, 29}},
        {&frmVälkommen::optSnabbval, "15£17£13£", {15}},
        {&frmVälkommen::OptInnehåll, "8£", {8}},
        {&frmVälkommen::optRitaDiagramGeometri, "31£32£33£34£35£36£37£38£39£40£41£",
         {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}},
        {&frmVälkommen::OptUttryck, "43£", {43}},
        {&frmVälkommen::OptLathundar, "1£", {1}},
    };
    meny().Show();
    for (const auto& f : fall) {
        (meny().*f.alternativ).SetValue(true);
        meny().cmdHjälp.Klicka();
        // £ lies outside ASCII, so the bytes of the literal are decoded as UTF-8 before comparing.
        EXPECT_EQ(HjälpAvsnitt(), QString::fromUtf8(f.avsnitt));
        // Splitting makes the search compare whole numbers. In "1£2£15£19£20£42£" a plain text
        // search for 2 would also be satisfied by 20 or 42. The closing £ leaves an empty last
        // element, which matches no number.
        const QStringList listan = HjälpAvsnitt().split(QStringLiteral("£"));
        for (int eget : f.egna) EXPECT_TRUE(listan.contains(QString::number(eget))) << f.avsnitt << " " << eget;
    }
    meny().cmdAllHjälp.Klicka();
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));

    frmHjälp& h = Fönster<frmHjälp>();
    EXPECT_TRUE(h.Visas());
    // The help ends at 0.405 + 0.395 = 0.8 of the width, just where the menu's column of buttons
    // begins, so those buttons can still be reached while it is open.
    EXPECT_DOUBLE_EQ(h.Left(), 0.405 * 15360);
    EXPECT_DOUBLE_EQ(h.Top(), 0);
    EXPECT_DOUBLE_EQ(h.Width(), 0.395 * 15360);
    EXPECT_DOUBLE_EQ(h.Height(), 0.5 * 11520);
    EXPECT_TRUE(meny().Visas());
}

TEST_F(Startmeny, NyhetsknappenVisarOchDöljerRutan) {
    frmVälkommen& m = meny();
    // This caption is seen until the first click. After that the button switches between the hide
    // and show texts and does not return to it.
    EXPECT_EQ(m.cmdVisaNyttNu.Caption(), QStringLiteral(" Nytt  i ZOK senaste tiden "));
    m.cmdVisaNyttNu.Klicka();
    EXPECT_TRUE(m.txtNyttNu.Visible());
    EXPECT_EQ(m.cmdVisaNyttNu.Caption(), QStringLiteral("Dölj textrutan   Nytt i denna version: "));
    m.cmdVisaNyttNu.Klicka();
    EXPECT_FALSE(m.txtNyttNu.Visible());
    EXPECT_EQ(m.cmdVisaNyttNu.Caption(), QStringLiteral("Visa textrutan   Nytt i denna version:"));
    EXPECT_TRUE(m.txtNyttNu.Text().contains(QStringLiteral("Nytt m.m. i ZOKX:s senare versioner: \r\n(Det nyligaste överst) ")));
}

// "Vad är zok? " is tested with the presentation window.
TEST_F(Startmeny, AvslutaFrågarFörst) {
    meny().Show();
    // The answer is No, so both the count of exits and the visible menu must be unchanged after
    // the click.
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Nej);
    meny().cmdAvsluta1.Klicka();
    EXPECT_EQ(avslut, 0);
    EXPECT_TRUE(meny().Visas());
}

}  // namespace
}  // namespace zok::test
