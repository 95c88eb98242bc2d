// The topic window and the ways of choosing from a topic.
#include "tests/start/fixtur.h"

#include "core/generator.h"
#include "core/txt.h"
#include "output/frmlayout.h"
#include "start/fardigaurval.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"

namespace zok::test {
namespace {

// Writes the header fields and, in full, a question and an answer that name
// the type; counts its calls.
class Provgenerator : public Momentgenerator {
public:
    // Shared by all instances, since the registry is given a factory and the tests never hold a
    // generator themselves. SetUp must set it back to 0, or counts would run on from test to test.
    static inline int anrop = 0;
    void KörFrånFormuläret(int nr, int plats, bool kort, const QString&, const QString&, const QString&,
                           float) override {
        ++anrop;
        Uppgiftsplats& p = Plats(plats);
        p.UppgiftVersion = 1;
        p.Uppgiftsrubrik = Txt(QStringLiteral("Typ "), nr);
        p.Sökmärken = QStringLiteral("3C1");
        p.MiniräknareTillåten = true;
        // A short run ends here with only the header fields written, so any question and answer
        // already in the slot stay as they were.
        if (kort) return;
        p.Uppgiftstext = Txt(QStringLiteral("Fråga "), nr);
        p.Svarstext = Txt(QStringLiteral("Svar "), nr);
    }
};

// Only topics 2 and 14 have a generator in these tests. The other topics can be clicked and
// refused, but a test that expects exercise texts has to use one of these two.
class Momentfönster : public Fönstertest {
protected:
    // The generators are registered after the base SetUp, because its reset unregisters every
    // topic.
    void SetUp() override {
        Fönstertest::SetUp();
        Provgenerator::anrop = 0;
        for (int t : {2, 14}) RegistreraMoment(t, [] { return std::make_unique<Provgenerator>(); });
    }
    // The topic window as the start menu opens it.
    static frmMoment& Öppna() {
        // A run begins at the working-drive window, which computes the type sizes.
        Fönster<frmVäljEnhet>().Load();
        // There is one object per window type, so the reference returned stays valid after the
        // window is unloaded, and a second Öppna() gives the same window.
        frmMoment& m = Fönster<frmMoment>();
        m.Load();
        m.txt2.SetText(QString());
        m.optAutomatiskt.SetValue(false);
        m.OptVäljSjälv.SetValue(true);
        m.FyllMomentlistan(0);
        m.Show();
        return m;
    }
    // Topics count from 1 and rows from 0, so topic 14 is row 13. Setting the index runs the Click
    // handler only when the row changes; choosing the same topic twice in a row does nothing the
    // second time.
    static void Klicka(frmMoment& m, int moment) { m.lstMoment.SetListIndex(moment - 1); }
};

// All steps run in the same window, so each one also shows that nothing is left over from the
// topic before. The count is padded to three characters: "  9" for topic 14, " 42" for topic 2.
// Topics 43 and 35 have no exercises, yet they are accepted as the current topic; it is Fortsätt
// that refuses an empty one.
TEST_F(Momentfönster, KlickPåMomentSättaSättenOchValraden) {
    frmMoment& m = Öppna();
    const struct {
        // A pointer to member lets the table name an option button before it is applied to a
        // window with m.*s.sätt.
        Alternativ frmMoment::*sätt;
        int moment;
        bool snabb, urval;
        const char* antal;
        const char* valrad;
    } steg[] = {
        {&frmMoment::OptVäljSjälv, 65, false, false, " 14", "Välja uppgifter själv inom momentet övriga ämnens matematik "},
        {&frmMoment::OptVäljSjälv, 8, false, true, " 27", "Välja uppgifter själv inom momentet  diagram - gauss - tolka - rita "},
        {&frmMoment::OptVäljSjälv, 2, true, true, " 42", "Välja uppgifter själv inom momentet  algebra positiva exponenter"},
        {&frmMoment::OptUrval, 1, true, true, " 31", " Algebra Utan exponenter"},
        {&frmMoment::optAutomatiskt, 14, true, true, "  9", "Få en uppgift av varje inom momentet ekvationer med rottecken "},
        {&frmMoment::optAutomatiskt, 43, false, true, "  0", "Få en uppgift av varje inom momentet (miniräknare tal) "},
        {&frmMoment::optAutomatiskt, 35, false, true, "  0", "Få en uppgift av varje inom momentet (huvud-) räkna utan miniräknare lmhgy "},
    };
    for (const auto& s : steg) {
        SCOPED_TRACE(s.moment);
        (m.*s.sätt).Klicka();
        Klicka(m, s.moment);
        EXPECT_EQ(Sidor().AktuelltMoment, s.moment);
        EXPECT_EQ(m.optSnabbFrågor.Enabled(), s.snabb);
        EXPECT_EQ(m.OptUrval.Enabled(), s.urval);
        EXPECT_EQ(m.txtAntalUppgifter.Text(), QString::fromUtf8(s.antal));
        EXPECT_EQ(m.txt2.Text(), QString::fromUtf8(s.valrad));
        EXPECT_FALSE(m.IngetMomentValt);
    }
}

TEST_F(Momentfönster, SnabbfrågorSattAvKodKörSinHändelseOchFörblirValdNärDenStängsAv) {
    frmMoment& m = Öppna();
    Klicka(m, 1);
    // Values the handler must change: with 0 and false here, the checks below would pass even if
    // it did nothing.
    Valda().AntalValda = 4;
    Sidor().FickIntePlats = true;
    m.optSnabbFrågor.SetValue(true);
    EXPECT_EQ(Valda().AntalValda, 0);
    EXPECT_EQ(m.txtTotaltAntal.Text(), QStringLiteral("0"));
    EXPECT_TRUE(Sidor().EnSidaKrav);
    EXPECT_FALSE(Sidor().FickIntePlats);
    EXPECT_EQ(m.txt2.Text(), kFrasSnabbFrågor + QStringLiteral(" algebra utan exponenter"));
    // The handler was run by code, but the options still exclude each other: Öppna() had selected
    // this one.
    EXPECT_FALSE(m.OptVäljSjälv.Value());
    // Topic 8 has no quick questions: the option is disabled but stays selected.
    Klicka(m, 8);
    EXPECT_FALSE(m.optSnabbFrågor.Enabled());
    EXPECT_TRUE(m.optSnabbFrågor.Value());
    // The window's load handler clears the one-page demand.
    m.Unload();
    m.Load();
    EXPECT_FALSE(Sidor().EnSidaKrav);
}

// The cases also fix the order of the checks. With neither topic nor way chosen, the missing topic
// is reported. Topic 44 has neither exercises nor quick questions, and the empty topic is reported
// before the lack of 16 questions. The missing way is the only refusal without a beep.
TEST_F(Momentfönster, FortsättVägrarMedFönstretsTexter) {
    const QString kVäljMoment = QStringLiteral("Du måste välja något moment! ");
    const QString kTomt = QStringLiteral("Momentet har tyvärr ännu inga uppgifter. ");
    const QString kEj16 = QStringLiteral("Ännu finns inte 16 lämpliga uppgifter på momentet ! ");
    const QString kAngeSätt = QStringLiteral("Ange till vänster hur du vill få uppgifterna");
    const struct {
        Alternativ frmMoment::*sätt;  // nullptr: every way cleared
        int moment;                   // 0: no topic clicked
        QString text, titel;
        int pip;
    } fall[] = {
        {&frmMoment::OptVäljSjälv, 0, kVäljMoment, kKanInteFortsätta, 1},
        {nullptr, 0, kVäljMoment, kKanInteFortsätta, 1},
        {&frmMoment::OptVäljSjälv, 43, kTomt, kKanInteFortsätta, 1},
        {&frmMoment::optAutomatiskt, 44, kTomt, kKanInteFortsätta, 1},
        {&frmMoment::optSnabbFrågor, 44, kTomt, kKanInteFortsätta, 1},
        {&frmMoment::optSnabbFrågor, 8, kEj16, QStringLiteral("Tyvärr !"), 1},
        {nullptr, 1, kAngeSätt, kKanInteFortsätta, 0},
        // Disabled by topic 65 but selected: not refused here; topic 65 has no
        // ready-made quick questions, which the predefined selection says.
        {&frmMoment::optSnabbFrågor, 65, kIngetFärdigtUrval, kTyvärr, 1},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.text.toStdString() + " " + std::to_string(f.moment));
        // Each case needs a window loaded afresh, as the options and the topic chosen in the
        // previous case would otherwise remain. The deferred deletions are run at once so that no
        // old widgets live on into the next case.
        LaddaUrAllaFönster();
        TömBortkastade();
        frmMoment& m = Öppna();
        // Both are set so that the checks after the click can see them cleared. Fortsätt puts them
        // back even when it then refuses to go on.
        m.Demotext1.SetVisible(true);
        Layout().FrånDiamant = true;
        if (f.moment) Klicka(m, f.moment);
        // The topic is clicked first and the way set afterwards by code, which works on a disabled
        // option too. That is how quick questions come to be selected for topics 8, 44 and 65.
        if (f.sätt)
            (m.*f.sätt).SetValue(true);
        else
            for (auto s : {&frmMoment::OptVäljSjälv, &frmMoment::optAutomatiskt, &frmMoment::OptUrval,
                           &frmMoment::optSnabbFrågor})
                (m.*s).SetValue(false);
        // The scripted dialogs live through the whole test and their beeps add up over the cases,
        // so only the difference belongs to this click.
        const int pipFöre = dialoger->AntalPip();
        dialoger->VäntaMeddelande(f.text, Svar::OK, f.titel);
        m.cmdFortsätta2.Klicka();
        EXPECT_EQ(dialoger->AntalPip() - pipFöre, f.pip);
        EXPECT_TRUE(m.Visas());
        EXPECT_FALSE(m.Demotext1.Visible());
        EXPECT_FALSE(Layout().FrånDiamant);
        EXPECT_EQ(Valda().AntalValda, 0);
    }
}

// Fortsätt takes one exercise of each type without showing a list: topic 14 has 9 types, so slot k
// gets type k for k from 1 to 9, with the question written in full.
TEST_F(Momentfönster, EnAvVarjeGerHelaUrvaletOchFrågarFörstOmDetFinnsVal) {
    frmMoment& m = Öppna();
    m.optAutomatiskt.Klicka();
    Klicka(m, 14);
    Urvalet().Kompletterar = true;
    m.cmdFortsätta2.Klicka();
    // On to the layout window; the topic window goes.
    EXPECT_TRUE(Fönster<frmLayout>().Visas());
    EXPECT_FALSE(m.Laddat());
    ASSERT_EQ(Valda().AntalValda, 9);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(Valda().ValtMoment(k), 14);
        EXPECT_EQ(Valda().ValtNummer(k), k);
        EXPECT_EQ(Plats(k).Uppgiftsmoment, 14);
        EXPECT_EQ(Plats(k).Uppgiftsnummer, k);
        EXPECT_EQ(Plats(k).Uppgiftstext, Txt(QStringLiteral("Fråga "), k));
    }
    const QString rubrik = Layout().Huvudrubrik;
    EXPECT_TRUE(rubrik.startsWith(QStringLiteral("Alla uppgifter på ekvationer med rottecken  "))) << rubrik.toStdString();
    // The fixed part of the heading, its two closing spaces included, is 44 characters long; what
    // follows is the first 11 characters of the short date.
    EXPECT_EQ(rubrik.mid(44), KortDatum().left(11));
    EXPECT_EQ(Layout().Typsnitt, QStringLiteral("Times New Roman"));
    EXPECT_FALSE(Urvalet().Kompletterar);
    // The topic window was unloaded by Fortsätt, so reading this box loads it again, hidden. The 9
    // therefore comes from the load handler, which takes the total from the shared selection.
    EXPECT_EQ(m.txtTotaltAntal.Text(), QStringLiteral("9"));
    EXPECT_TRUE(m.cmdTöm.Enabled());

    EXPECT_EQ(Fönster<frmLayout>().TxtHuvudrubrik.Text(), rubrik);

    // With exercises chosen it asks first; No keeps everything.
    Öppna();
    m.optAutomatiskt.Klicka();
    Klicka(m, 2);
    const QString kFråga =
        QStringLiteral("Inte tillåtet val när du redan har uppgifter i minnet.  Vill du tömma minnet?");
    dialoger->VäntaMeddelande(kFråga, Svar::Nej);
    // The count is taken after the first run, so an unchanged value proves that No stops before
    // any generator is called.
    const int anrop = Provgenerator::anrop;
    m.cmdFortsätta2.Klicka();
    EXPECT_EQ(Provgenerator::anrop, anrop);
    EXPECT_EQ(Valda().AntalValda, 9);
    dialoger->VäntaMeddelande(kFråga, Svar::Ja);
    m.cmdFortsätta2.Klicka();
    // Yes empties the old selection before the new one is made: 42 exercises, not 9 + 42.
    EXPECT_EQ(Valda().AntalValda, 42);
    EXPECT_EQ(Valda().ValtMoment(42), 2);
}

// Choosing for oneself needs only the headers for the list, so the generator runs once for each of
// topic 2's 42 types. Slot 1 holds an exercise already chosen, and the run must leave it as it
// was, although type 1 is among the 42.
TEST_F(Momentfönster, VäljSjälvGörRubrikpassetUtanAttRöraDeValdaUppgifterna) {
    Plats(1).Uppgiftstext = QStringLiteral("vald uppgift");
    Plats(1).Svarstext = QStringLiteral("valt svar");
    Plats(1).Uppgiftsnummer = 7;
    Valda().AntalValda = 1;
    Urvalet().Kompletterar = true;
    frmMoment& m = Öppna();
    Klicka(m, 2);
    m.cmdFortsätta2.Klicka();
    EXPECT_EQ(Provgenerator::anrop, 42);
    EXPECT_TRUE(Fönster<frmUppgifter>().Visas());
    // The chosen exercise keeps its header too.
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString());
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("vald uppgift"));
    EXPECT_EQ(Plats(1).Svarstext, QStringLiteral("valt svar"));
    EXPECT_EQ(Plats(1).Uppgiftsnummer, 7);
    EXPECT_EQ(Valda().AntalValda, 1);
    // Kept here, whereas one of each clears it.
    EXPECT_TRUE(Urvalet().Kompletterar);

    EXPECT_EQ(Plats(2).Uppgiftsrubrik, QStringLiteral("Typ 2"));
    // The list rows are built from the headers in the slots. Slot 1 kept its empty header, so it
    // is filled in by hand to give the first row its text.
    Plats(1).Uppgiftsrubrik = QStringLiteral("Typ 1");
    const QStringList rader = Uppgiftslistrader(2);
    ASSERT_EQ(rader.size(), 44);  // 42 types and two headings
    const qsizetype i = rader.indexOf(QStringLiteral("13. Typ 13"));
    // indexOf gives -1 for a missing row; stopping here keeps rader[i - 1] within the list.
    ASSERT_GT(i, 0);
    EXPECT_EQ(rader[i - 1], QStringLiteral("  POTENSLAG vid MULT.  "));
    EXPECT_EQ(rader[0], QStringLiteral("1. Typ 1"));
}

TEST_F(Momentfönster, TillbakaOchTaBortFrågarNärDetFinnsVal) {
    // The start menu as the topic path leaves it: loaded, hidden, reset done.
    Fönster<frmVälkommen>().Load();
    frmMoment& m = Öppna();
    Valda().AntalValda = 3;
    // The selection was changed behind the window's back. Only a new load brings the total and the
    // state of the empty button up to date.
    m.Unload();
    m.Load();
    EXPECT_EQ(m.txtTotaltAntal.Text(), QStringLiteral("3"));
    EXPECT_TRUE(m.cmdTöm.Enabled());
    m.Show();

    dialoger->VäntaMeddelande(kFrågaTaBortVal, Svar::Nej);
    m.cmdTöm.Klicka();
    EXPECT_EQ(Valda().AntalValda, 3);

    dialoger->VäntaMeddelande(QStringLiteral("Är det säkert att du vill backa? "), Svar::Avbryt,
                              QStringLiteral("Alla dina gjorda val raderas !"));
    m.cmdBacka2.Klicka();
    EXPECT_TRUE(m.Visas());
    // Counted from the start of the test, so the beep belongs to the question about going back;
    // the question about removing the selection made none.
    EXPECT_EQ(dialoger->AntalPip(), 1);

    // Slot 2 and the flag are filled to show that Yes clears the exercise slots and the
    // supplementing state, not just the number chosen.
    Plats(2).Lösningstext = QStringLiteral("lösning");
    Urvalet().Kompletterar = true;
    dialoger->VäntaMeddelande(kFrågaTaBortVal, Svar::Ja);
    m.cmdTöm.Klicka();
    EXPECT_EQ(Valda().AntalValda, 0);
    EXPECT_EQ(Plats(2).Lösningstext, QString());
    EXPECT_FALSE(Urvalet().Kompletterar);
    EXPECT_EQ(m.txtTotaltAntal.Text(), QStringLiteral("0"));
    EXPECT_FALSE(m.cmdTöm.Enabled());

    // Back without a selection: no question; the loaded menu is shown without a new reset.
    Layout().Huvudrubrik = QStringLiteral("behålls");
    Fönster<frmVälkommen>().optKoefficienter.SetValue(true);
    m.cmdBacka2.Klicka();
    EXPECT_FALSE(m.Laddat());
    EXPECT_TRUE(Fönster<frmVälkommen>().Visas());
    EXPECT_TRUE(Fönster<frmVälkommen>().OptUppgifter.Value());
    EXPECT_FALSE(Fönster<frmVälkommen>().optKoefficienter.Value());
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("behålls"));
}

TEST_F(Momentfönster, HjälpEfterSättet) {
    frmMoment& m = Öppna();
    const struct {
        Alternativ frmMoment::*sätt;
        const char* avsnitt;
    } fall[] = {
        {&frmMoment::OptVäljSjälv, "2£3£8£24£42£"},
        {&frmMoment::optAutomatiskt, "17£"},
        {&frmMoment::OptUrval, "16£18£21£22£24£"},
        {&frmMoment::optSnabbFrågor, "23£"},
    };
    for (const auto& f : fall) {
        (m.*f.sätt).SetValue(true);
        m.cmdHjälp.Klicka();
        EXPECT_EQ(HjälpAvsnitt(), QString::fromUtf8(f.avsnitt));
    }
    // Clearing the option by code selects no other, so no way is chosen and the section list stays
    // at "23£" from the last case.
    m.optSnabbFrågor.SetValue(false);
    m.cmdHjälp.Klicka();
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("23£"));
    m.cmdAllHjälp.Klicka();
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));
    // 6220.8 twips, where the help window's own loading puts it at 100.
    EXPECT_DOUBLE_EQ(Fönster<frmHjälp>().Left(), 0.405 * 15360);
}

// Places and measures are fractions of the screen, and so are some type sizes: 11520 / 1150 gives
// the buttons about 10.02 points. The sizes written as plain numbers hold for a FontFaktor of 1,
// which the fixture's screen gives; with another screen size in the fixture they would have to
// change.
TEST_F(Momentfönster, GeometrinFöljerBråkdelarna) {
    frmMoment& m = Öppna();
    const double FB = 15360, FH = 11520;
    EXPECT_EQ(m.Caption(), QStringLiteral("Välj moment  ZOKX version 2023-08-22"));
    const struct {
        // A reference, so that the table reads the window's own controls and not copies.
        Kontroll& k;
        double vänster, topp, bredd, höjd, storlek;
    } fall[] = {
        {m.lblHuvudrubrik, 0.1 * FB, 0.06 * FH, 0.65 * FB, 0.07 * FH, FH / 650},
        {m.cmdBacka2, 0.8 * FB, 0.25 * FH, 0.15 * FB, 0.08 * FH, FH / 1150},
        {m.Demotext4, 0.03 * FB, 0.23 * FH, 0.12 * FB, 0.18 * FH, FH / 1300},
        {m.fraRam2a, 0.18 * FB, 0.11 * FH, 0.37 * FB, 0.3 * FH, 13.5},
        {m.lstMoment, 0.03 * FB, 0.05 * FH, 0.3 * FB, 0.22 * FH, 10.5},
        {m.txtAntalUppgifter, 0.05 * FB, 0.06 * FH, 0.05 * FB, 0.06 * FH, 16.5},
        {m.optSnabbFrågor, 0.05 * FB, 0.15 * FH, 0.58 * FB, 0.04 * FH, 12},
        {m.txt2, 0.02 * FB, 0.04 * FH, 0.65 * FB, 0.05 * FH, 12.75},
        {m.txtTotaltAntal, 0.45 * FB, 0.81 * FH, 0.04 * FB, 0.05 * FH, 20.25},
        {m.cmdTöm, 0.6 * FB, 0.8 * FH, 0.15 * FB, 0.08 * FH, FH / 1150},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.k.Namn().toStdString());
        EXPECT_DOUBLE_EQ(f.k.Left(), f.vänster);
        EXPECT_DOUBLE_EQ(f.k.Top(), f.topp);
        EXPECT_DOUBLE_EQ(f.k.Width(), f.bredd);
        EXPECT_DOUBLE_EQ(f.k.Height(), f.höjd);
        EXPECT_NEAR(f.k.FontSize(), f.storlek, 1e-4);
        EXPECT_EQ(f.k.FontName(), QStringLiteral("Arial"));
    }
}

// These functions depend on the topic number alone, so the test needs no window and no fixture.
// Size and columns come back as text.
TEST(Snabbfrågeblad, TypstorlekOchKolumnerEfterMoment) {
    EXPECT_EQ(SnabbfrågorTypstorlek(37), QStringLiteral("8"));
    EXPECT_EQ(SnabbfrågorKolumner(37), QStringLiteral("3"));
    EXPECT_EQ(SnabbfrågorTypstorlek(23), QStringLiteral("10"));
    EXPECT_EQ(SnabbfrågorKolumner(23), QStringLiteral("4"));
    EXPECT_EQ(SnabbfrågorTypstorlek(1), QStringLiteral("14"));
    EXPECT_EQ(SnabbfrågorKolumner(1), QStringLiteral("2"));
    EXPECT_FALSE(HarSnabbfrågor(44));
    // HarSnabbfrågor is not what enables the option in the window: topics 35 and 65 give true
    // here, but a click on either leaves optSnabbFrågor disabled.
    EXPECT_TRUE(HarSnabbfrågor(35));
    EXPECT_TRUE(HarSnabbfrågor(65));
}

}  // namespace
}  // namespace zok::test
