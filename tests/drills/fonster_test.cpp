// The two drill windows driven by mouse and keys: the ways in (the
// mental-arithmetic menu, topic 35's quick questions), every refusal in its
// order, the sheet in the slots with nothing of an earlier exercise left,
// the layout window's boxes and headings, the way back, and the page window
// that neither saves nor generates a drill sheet again. The pages of both
// sheets are kept as pictures under artefakter/.
#include "tests/drills/ekvationslasare.h"
#include "tests/start/fixtur.h"
#include "tests/support/mus.h"

#include "core/slump.h"
#include "core/txt.h"
#include "drills/diagnosis/frmdiamant.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "start/frmmoment.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "output/frmlayout.h"
#include "output/frmsidor.h"
#include "output/urvalskoppling.h"
#include "start/frmvaljenhet.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/registrering.h"
#include "platform/fonsterram.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

class Drillfönster : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        Urvalskopplingen() = Urvalskoppling{};
        RegistreraStartfönstren();
        StandardSlump().Frö(4);
        Fönster<frmVäljEnhet>().Load();
    }
    void TearDown() override {
        Fönstertest::TearDown();
        Urvalskopplingen() = Urvalskoppling{};
    }

    // An earlier exercise in slot k: a figure, a short answer, extra rows,
    // a topic and exercise number, in the slot and in the selection.
    static void GammalUppgift(int k) {
        Uppgiftsplats& p = Plats(k);
        p.Uppgiftstext = QStringLiteral("Gammal fråga");
        p.Lösningstext = QStringLiteral("Gammal lösning");
        p.Svarstext = QStringLiteral("Gammalt svar");
        p.HarFigur = p.HarSvarsfigur = true;
        p.FigurParameter = QStringLiteral("3£4");
        p.Skrivrader = 4;
        p.SkärmFaktor = 7;
        p.Uppgiftsmoment = 47;
        p.Uppgiftsnummer = 12;
        p.UppgiftVersion = 5;
        Valda().ValtMoment(k) = 47;
        Valda().ValtNummer(k) = 12;
    }

    // Slots 1..n hold drill items whose answers check, and nothing else.
    static void KontrolleraPlatserna(int n, bool snabba) {
        ASSERT_EQ(Valda().AntalValda, n);
        for (int k = 1; k <= n; ++k) {
            const Uppgiftsplats& p = Plats(k);
            // The quick sheet's form 12 (a blank numerator) is the one answer without bold.
            const bool form12 = snabba && p.Uppgiftstext.startsWith(QStringLiteral("#       ß"));
            const drill::Kontroll c = drill::KontrolleraPar(p.Uppgiftstext, p.Lösningstext, !form12);
            EXPECT_TRUE(c.ok) << k << ": " << c.fel.toStdString() << " " << p.Uppgiftstext.toStdString();
            EXPECT_EQ(p.Svarstext, p.Lösningstext);
            EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
            EXPECT_TRUE(p.FigurParameter.isEmpty());
            EXPECT_EQ(p.Skrivrader, 0);
            EXPECT_EQ(p.Uppgiftsmoment, 0);
            EXPECT_EQ(p.Uppgiftsnummer, 0);
            EXPECT_EQ(Valda().ValtMoment(k), 0);
        }
    }

    static QStringList Storlekar() {
        frmLayout& l = Fönster<frmLayout>();
        return {l.txtAntalKolumnerFrågor.Text(), l.txtAntalKolumnerSvar.Text(), l.txtTypStorlekFrågor.Text(),
                l.txtTypstorlekSvar.Text()};
    }

    static void Bild(const QImage& bild, const QString& namn) {
        QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
        bild.save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(namn));
    }

    // Forward to the page window: a drill sheet can be neither saved nor
    // generated again, nor printed in variants. The question and answer
    // pages are kept as pictures.
    void TillSidorna(const QString& namn) {
        frmLayout& layout = Fönster<frmLayout>();
        // Long products in narrow columns: the page writer's own notice may come.
        dialoger->TillåtMeddelande(QStringLiteral("Minska, om det behövs"));
        Klicka(layout.cmdFortsätta4);
        frmSidor& sidor = Fönster<frmSidor>();
        ASSERT_TRUE(sidor.Visas());
        EXPECT_FALSE(sidor.cmdSparaValen.Visible());
        EXPECT_FALSE(sidor.cmdUpprepaSlumpningen.Visible());
        EXPECT_FALSE(sidor.txtAntalVarianter.Enabled());
        EXPECT_EQ(sidor.txtAntalVarianter.Text(), QStringLiteral("1"));
        Bild(sidor.pctSida.Bildyta().Bild(), namn + QStringLiteral("_fragor.png"));
        Klicka(sidor.cmdFrågorna);
        Bild(sidor.pctSida.Bildyta().Bild(), namn + QStringLiteral("_facit.png"));
        Klicka(sidor.cmdBacka5);
        ASSERT_TRUE(layout.Visas());
    }
};

TEST_F(Drillfönster, SnabbaFrånMenynRefuseringarBladetOchTillbaka) {
    GammalUppgift(1);
    frmVäljHuvudräkning& meny = Fönster<frmVäljHuvudräkning>();
    meny.Show();
    KlickaVal(meny.Op2);
    Klicka(meny.cmdFortsätt);
    frmMultiplikationstabellen& s = Fönster<frmMultiplikationstabellen>();
    ASSERT_TRUE(s.Visas());
    EXPECT_FALSE(meny.Laddat());
    EXPECT_EQ(s.Caption(), QStringLiteral("Skapa ´´16 snabba´´ på huvudräkning   ZOKX version 2023-08-22"));
    EXPECT_EQ(s.txtAntal.Text(), QStringLiteral("16"));
    LåtHändelsernaKöra();
    Bild(s.Widget()->grab().toImage(), QStringLiteral("drill_snabba_fonster.png"));
    // Help beside the window, which stays.
    Klicka(s.cmdHjälp);
    EXPECT_TRUE(Fönster<frmHjälp>().Visas());
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("16£42£"));
    EXPECT_NEAR(Fönster<frmHjälp>().Left(), s.Left() + 0.405 * Metrik().FönsterBredd, 1);
    Klicka(s.cmdAllHjälp);
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));
    EXPECT_TRUE(s.Visas());
    Fönster<frmHjälp>().Unload();

    // The operations are checked first, then the level, then the count.
    dialoger->VäntaMeddelande(kIngetRäknesätt, Svar::OK, kFörBråttomRubrik);
    Klicka(s.cmdFortsätt);
    KlickaVal(s.chkA(1));
    dialoger->VäntaMeddelande(kIngenSvårighetsgrad, Svar::OK, kStressadRubrik);
    Klicka(s.cmdFortsätt);
    KlickaVal(s.opt1(3));
    for (const char* antal : {"0", "101", "-3"}) {
        Skriv(s.txtAntal, QString::fromUtf8(antal));
        dialoger->VäntaMeddelande(kSnabbaAntalUtanför, Svar::OK, kKanInteFortsätta);
        Klicka(s.cmdFortsätt);
    }
    Skriv(s.txtAntal, QStringLiteral("abc"));
    dialoger->VäntaMeddelande(QStringLiteral("Rutan ´´Antal uppgifter´´ ska ha ett helt tal, inte ´´abc´´. "), Svar::OK,
                              kKanInteFortsätta);
    Klicka(s.cmdFortsätt);
    EXPECT_EQ(dialoger->AntalPip(), 0);
    EXPECT_EQ(Valda().AntalValda, 0);
    EXPECT_FALSE(Fönster<frmLayout>().Laddat());

    // A count is whole: "16,6" is refused by what was typed.
    Skriv(s.txtAntal, QStringLiteral("16,6"));
    dialoger->VäntaMeddelande(QStringLiteral("Rutan ´´Antal uppgifter´´ ska ha ett helt tal, inte ´´16,6´´. "),
                              Svar::OK, kKanInteFortsätta);
    Klicka(s.cmdFortsätt);
    EXPECT_EQ(Valda().AntalValda, 0);
    // 17 items; additions only: two columns, size 19.
    Skriv(s.txtAntal, QStringLiteral("17"));
    Klicka(s.cmdFortsätt);
    frmLayout& layout = Fönster<frmLayout>();
    ASSERT_TRUE(layout.Visas());
    KontrolleraPlatserna(17, true);
    EXPECT_EQ(Storlekar(), (QStringList{"2", "2", "19", "19"}));
    EXPECT_TRUE(Layout().FrånMultiplikationstabellen);
    EXPECT_TRUE(s.Laddat());
    TillSidorna(QStringLiteral("drill_snabba"));

    // Back: the drill as the teacher left it; the flag is spent.
    Klicka(layout.cmdBacka4);
    ASSERT_TRUE(s.Visas());
    EXPECT_FALSE(Layout().FrånMultiplikationstabellen);
    EXPECT_EQ(s.chkA(1).Value(), 1);
    EXPECT_TRUE(s.opt1(3).Value());
    EXPECT_EQ(s.txtAntal.Text(), QStringLiteral("17"));

    // 16 items. Division only: the last item is a division, so size 17.
    Skriv(s.txtAntal, QStringLiteral("16"));
    KlickaVal(s.chkA(1));
    KlickaVal(s.chkA(4));
    Klicka(s.cmdFortsätt);
    KontrolleraPlatserna(16, true);
    EXPECT_EQ(Storlekar(), (QStringList{"2", "2", "17", "17"}));
    Klicka(Fönster<frmLayout>().cmdBacka4);

    // More than there are: nothing changes, not the slots, the count, the
    // layout window or the flag.
    const QString förra = Plats(1).Uppgiftstext;
    KlickaVal(s.chkA(4));
    KlickaVal(s.chkA(3));
    KlickaVal(s.opt1(1));
    Skriv(s.txtAntal, QStringLiteral("100"));
    dialoger->VäntaMeddelande(FörFåOlikaSnabbaText(100), Svar::OK, kBeklagarRubrik);
    Klicka(s.cmdFortsätt);
    EXPECT_EQ(Plats(1).Uppgiftstext, förra);
    EXPECT_EQ(Valda().AntalValda, 16);
    EXPECT_FALSE(Fönster<frmLayout>().Visas());
    EXPECT_FALSE(Layout().FrånMultiplikationstabellen);
    EXPECT_LE(s.Senaste.uppgifter.size(), 70u);

    // "Alla" ticks the four; Division cleared by hand leaves "Alla" ticked
    // and the sheet without divisions.
    KlickaVal(s.chkAlla);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.chkA(i).Value(), 1);
    KlickaVal(s.chkA(4));
    EXPECT_EQ(s.chkAlla.Value(), 1);
    Skriv(s.txtAntal, QStringLiteral("40"));
    Klicka(s.cmdFortsätt);
    KontrolleraPlatserna(40, true);
    for (const Snabbuppgift& u : s.Senaste.uppgifter) EXPECT_LE(u.Uppgiftsform, 9);
    Klicka(Fönster<frmLayout>().cmdBacka4);
    KlickaVal(s.chkAlla);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.chkA(i).Value(), 0);

    // Back to the menu.
    Klicka(s.cmdBacka);
    EXPECT_FALSE(s.Laddat());
    ASSERT_TRUE(Fönster<frmVäljHuvudräkning>().Visas());
    EXPECT_FALSE(Fönster<frmVäljHuvudräkning>().Op2.Value());
}

TEST_F(Drillfönster, SnabbaFrånMoment35) {
    Layout().FrånAdditionSubtraktion = true;
    frmMoment& m = Fönster<frmMoment>();
    m.Load();
    m.FyllMomentlistan(0);
    m.Show();
    KlickaVal(m.optSnabbFrågor);
    ASSERT_TRUE(KlickaRad(m.lstMoment, QStringLiteral("35  ")));
    frmMultiplikationstabellen& s = Fönster<frmMultiplikationstabellen>();
    ASSERT_TRUE(s.Visas());
    EXPECT_TRUE(Sidor().EnSidaKrav);
    EXPECT_TRUE(m.Visas());
    EXPECT_TRUE(m.optSnabbFrågor.Value());

    // The topic window's "Fortsätt" writes the headings into the layout
    // window, which stays hidden until the drill hands its sheet over.
    Klicka(m.cmdFortsätta2);
    EXPECT_FALSE(Layout().FrånAdditionSubtraktion);
    ASSERT_TRUE(s.Visas());
    frmLayout& layout = Fönster<frmLayout>();
    EXPECT_FALSE(layout.Visas());
    const QString rubrik = QStringLiteral("16 snabba uppgifter på momentet ") + Moment().Momentnamn(35);
    EXPECT_EQ(layout.TxtHuvudrubrik.Text(), rubrik);
    KlickaVal(s.chkA(2));
    KlickaVal(s.opt1(5));
    Klicka(s.cmdFortsätt);
    ASSERT_TRUE(layout.Visas());
    KontrolleraPlatserna(16, true);
    EXPECT_EQ(layout.TxtHuvudrubrik.Text(), rubrik);
    EXPECT_EQ(Storlekar(), (QStringList{"2", "2", "19", "19"}));
}

TEST_F(Drillfönster, TabellövningFrånMenynRefuseringarOchBladet) {
    for (int k = 1; k <= 20; ++k) GammalUppgift(k);
    // The layout window in another mode: choosing the columns must not
    // overwrite the drill's sizes.
    frmLayout& layout = Fönster<frmLayout>();
    layout.Load();
    layout.OptEnITaget.SetValue(true);

    frmVäljHuvudräkning& meny = Fönster<frmVäljHuvudräkning>();
    meny.Show();
    KlickaVal(meny.Op1);
    Klicka(meny.cmdFortsätt);
    frmAdditionSubtraktion& t = Fönster<frmAdditionSubtraktion>();
    ASSERT_TRUE(t.Visas());
    EXPECT_FALSE(meny.Laddat());
    EXPECT_FALSE(t.lblProdukten.Visible());
    EXPECT_TRUE(t.Label1.Visible());
    Klicka(t.cmdHjälp);
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("42£"));
    Fönster<frmHjälp>().Unload();

    int väntadePip = 0;
    auto Vägran = [&](int nr) {
        dialoger->VäntaMeddelande(TabellVägran(nr).text, Svar::OK, TabellVägran(nr).titel);
        Klicka(t.cmdFortsätta);
        EXPECT_EQ(dialoger->AntalPip(), ++väntadePip) << nr;
    };
    Vägran(1);
    Klicka(t.cmdAddSub);
    EXPECT_TRUE(t.lblProdukten.Visible());
    EXPECT_EQ(t.lblProdukten.Caption(), QStringLiteral("S och D är summan / differensen från talen du väljer  "));
    Vägran(2);
    KlickaVal(t.chkAlla);
    for (int i = 1; i <= 6; ++i) KlickaVal(t.chkAS(i));
    Vägran(3);
    KlickaVal(t.chkAS(1));
    KlickaVal(t.chkAS(2));
    Vägran(4);
    Skriv(t.txtTal1Från, QStringLiteral("5"));
    Skriv(t.txtTal1Till, QStringLiteral("2"));
    Skriv(t.txtTal2Från, QStringLiteral("9"));
    Skriv(t.txtTal2Till, QStringLiteral("3"));
    Vägran(5);
    Skriv(t.txtTal1Från, QStringLiteral("1"));
    Skriv(t.txtTal1Till, QStringLiteral("3"));
    Vägran(6);
    Skriv(t.txtTal2Från, QStringLiteral("1"));
    Vägran(7);
    Skriv(t.txtAntalUppgifter, QStringLiteral("101"));
    Vägran(9);
    Skriv(t.txtAntalUppgifter, QStringLiteral("0"));
    Vägran(9);
    Skriv(t.txtTal2Till, QStringLiteral("40000"));
    Vägran(8);
    Skriv(t.txtTal2Till, QStringLiteral("3"));
    EXPECT_EQ(Valda().AntalValda, 0);

    // 18 different items, 20 asked for: the duplicate question. Cancel
    // leaves everything; OK makes the sheet.
    Skriv(t.txtAntalUppgifter, QStringLiteral("20"));
    dialoger->VäntaMeddelande(kDublettFråga, Svar::Avbryt, kDublettRubrik);
    Klicka(t.cmdFortsätta);
    EXPECT_TRUE(t.Visas());
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("Gammal fråga"));
    dialoger->VäntaMeddelande(kDublettFråga, Svar::OK, kDublettRubrik);
    Klicka(t.cmdFortsätta);
    EXPECT_EQ(dialoger->AntalPip(), väntadePip);   // the question comes without a beep
    ASSERT_TRUE(layout.Visas());
    EXPECT_FALSE(t.Laddat());
    KontrolleraPlatserna(20, false);
    EXPECT_TRUE(layout.OptKolumner.Value());
    EXPECT_EQ(Storlekar(), (QStringList{"3", "3", "15", "15"}));
    EXPECT_EQ(layout.TxtHuvudrubrik.Text(), QStringLiteral("Huvudräkning addition och subtraktion med hela tal"));
    EXPECT_EQ(layout.txtUnderRubrik.Text(), TabellNamnrad());
    EXPECT_TRUE(Layout().FrånAdditionSubtraktion);
    TillSidorna(QStringLiteral("drill_tabell"));

    // Back: the drill anew, empty; the flag is spent.
    Klicka(layout.cmdBacka4);
    ASSERT_TRUE(t.Visas());
    EXPECT_FALSE(Layout().FrånAdditionSubtraktion);
    EXPECT_FALSE(t.RäknesättValt);
    EXPECT_EQ(t.chkAS(1).Value(), 0);
    EXPECT_TRUE(t.txtTal1Från.Text().isEmpty());

    // Multiplication and division, a range of zeros where every form needs
    // another number: refused.
    Klicka(t.cmdMultDiv);
    KlickaVal(t.chkAS(3));
    Skriv(t.txtTal1Från, QStringLiteral("1"));
    Skriv(t.txtTal1Till, QStringLiteral("200"));
    Skriv(t.txtTal2Från, QStringLiteral("0"));
    Skriv(t.txtTal2Till, QStringLiteral("0"));
    Skriv(t.txtAntalUppgifter, QStringLiteral("10"));
    Vägran(10);
    // Negative ranges, the other family, every form.
    KlickaVal(t.chkAlla);
    Skriv(t.txtTal1Från, QStringLiteral("-9"));
    Skriv(t.txtTal1Till, QStringLiteral("9"));
    Skriv(t.txtTal2Från, QStringLiteral("-12"));
    Skriv(t.txtTal2Till, QStringLiteral("-2"));
    Skriv(t.txtAntalUppgifter, QStringLiteral("60"));
    Klicka(t.cmdFortsätta);
    ASSERT_TRUE(layout.Visas());
    KontrolleraPlatserna(60, false);
    EXPECT_EQ(layout.TxtHuvudrubrik.Text(), QStringLiteral("Huvudräkning multiplikation och division med hela tal"));
    TillSidorna(QStringLiteral("drill_tabell_mult"));

    // The menu again from the drill's back button.
    Klicka(layout.cmdBacka4);
    Klicka(t.cmdBacka);
    EXPECT_FALSE(t.Laddat());
    EXPECT_TRUE(Fönster<frmVäljHuvudräkning>().Visas());
}

// The pictures of the six item forms of each family, as the teacher sees them.
TEST_F(Drillfönster, TabellövningensBilderAvUppgiftsformerna) {
    frmAdditionSubtraktion& t = Fönster<frmAdditionSubtraktion>();
    t.Show();
    Sidor().EnSidaKrav = false;
    for (Knapp* k : {&t.cmdAddSub, &t.cmdMultDiv}) {
        Klicka(*k);
        for (int i = 1; i <= 6; ++i) {
            const QImage bild = t.pctAS(i).Bildyta().Bild();
            bool bläck = false;
            for (int y = 0; y < bild.height() && !bläck; ++y)
                for (int x = 0; x < bild.width() && !bläck; ++x) bläck = bild.pixelColor(x, y).lightness() < 128;
            EXPECT_TRUE(bläck) << i;
        }
        LåtHändelsernaKöra();
        Bild(t.Widget()->grab().toImage(),
             k == &t.cmdAddSub ? QStringLiteral("drill_tabell_fonster_add.png") : QStringLiteral("drill_tabell_fonster_mult.png"));
    }
    // While a quick-questions sheet is wanted, the instructions step aside.
    t.Unload();
    Sidor().EnSidaKrav = true;
    t.Show();
    EXPECT_FALSE(t.Label1.Visible() || t.lblValjTyper.Visible() || t.lblFleraBlandas.Visible() ||
                 t.lblMarkeraIntervall.Visible() || t.lblAntalUppgifter.Visible());
    EXPECT_TRUE(t.Label2.Visible());
}

}  // namespace
}  // namespace zok::test

namespace zok::test {
namespace {

// The diagnosis window: in by the mental-arithmetic menu's button, a sheet
// by mouse, the hand-over's boxes, headings and fonts (added once only),
// the page window that neither saves nor regenerates, the way back through
// the layout window and on to the topic window.
TEST_F(Drillfönster, DiagnosbladFrånMenynTillLayoutOchTillbaka) {
    for (int k = 1; k <= 40; ++k) GammalUppgift(k);
    frmVäljHuvudräkning& meny = Fönster<frmVäljHuvudräkning>();
    meny.Show();
    Klicka(meny.cmdDiagnos);
    frmDiamant& d = Fönster<frmDiamant>();
    ASSERT_TRUE(d.Visas());
    EXPECT_FALSE(meny.Laddat());
    EXPECT_EQ(d.Caption(), QStringLiteral("Träningar på Diamantdiagnoser  ZOKX version 2023-08-22"));
    EXPECT_FALSE(d.cmdFortsätt.Enabled());
    LåtHändelsernaKöra();
    Bild(d.Widget()->grab().toImage(), QStringLiteral("drill_diagnos_fonster.png"));
    // "Hjälp här" does nothing; "All hjälp" lists every section beside the
    // window, which stays.
    Klicka(d.cmdHjälp);
    EXPECT_FALSE(Fönster<frmHjälp>().Laddat());
    Klicka(d.cmdAllHjälp);
    EXPECT_TRUE(Fönster<frmHjälp>().Visas());
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));
    EXPECT_EQ(Fönster<frmHjälp>().lstLista.ListCount(), 44);
    EXPECT_NEAR(Fönster<frmHjälp>().Left(), d.Left() + 0.405 * Metrik().FönsterBredd, 1);
    EXPECT_TRUE(d.Visas());
    Fönster<frmHjälp>().Unload();

    Klicka(d.cmdAG8);
    EXPECT_TRUE(d.cmdFortsätt.Enabled());
    ASSERT_EQ(Valda().AntalValda, 36);
    for (int k = 1; k <= 36; ++k) {
        EXPECT_EQ(Plats(k).Svarstext, Plats(k).Lösningstext);
        EXPECT_FALSE(Plats(k).HarFigur);
        EXPECT_EQ(Plats(k).Skrivrader, 0);
        EXPECT_EQ(Plats(k).Uppgiftsmoment, 0);
    }
    EXPECT_TRUE(Plats(37).Uppgiftstext.isEmpty());
    Klicka(d.cmdFortsätt);
    frmLayout& layout = Fönster<frmLayout>();
    ASSERT_TRUE(layout.Visas());
    EXPECT_TRUE(d.Laddat());
    EXPECT_TRUE(Layout().FrånDiamant);
    EXPECT_EQ(Storlekar(), (QStringList{"3", "3", "14", "14"}));
    EXPECT_EQ(layout.TxtHuvudrubrik.Text(),
              QStringLiteral("Diagnos AG8   Namn: .................................... Klass: .......  Poäng: ........"));
    EXPECT_EQ(layout.cmbFontval.Text(), QStringLiteral("Times New Roman"));
    auto Antal = [&layout](const QString& typsnitt) {
        int n = 0;
        for (int i = 0; i < layout.cmbFontval.ListCount(); ++i) n += layout.cmbFontval.List(i) == typsnitt;
        return n;
    };
    TillSidorna(QStringLiteral("drill_diagnos_ag8"));

    // Back: the sheet's window as it was; the flag is spent.
    Klicka(layout.cmdBacka4);
    ASSERT_TRUE(d.Visas());
    EXPECT_FALSE(Layout().FrånDiamant);
    EXPECT_TRUE(d.cmdFortsätt.Enabled());
    // Another sheet, handed over twice: each font stands once in the list.
    Klicka(d.cmdAG1);
    Klicka(d.cmdFortsätt);
    Klicka(d.cmdFortsätt);
    for (const char* f : {"Times New Roman", "Arial", "Comic Sans MS"}) EXPECT_EQ(Antal(QString::fromUtf8(f)), 1) << f;
    EXPECT_EQ(layout.txtUnderRubrik.Text(),
              QStringLiteral("    1a och 1b                         2a och 2b                         3a och 3b "));
    Klicka(layout.cmdBacka4);
    ASSERT_TRUE(d.Visas());
    // The word problems on their pages.
    for (Knapp* ark : {&d.cmdAG5, &d.cmdAG9}) {
        Klicka(*ark);
        Klicka(d.cmdFortsätt);
        EXPECT_EQ(Valda().AntalValda, 9);
        TillSidorna(QStringLiteral("drill_diagnos_") + ark->Caption().toLower());
        Klicka(layout.cmdBacka4);
        ASSERT_TRUE(d.Visas());
    }

    // AS1, which no button runs: the layout window loaded, not shown.
    EXPECT_FALSE(layout.Laddat());
    d.DiagnosAS1();
    EXPECT_TRUE(layout.Laddat());
    EXPECT_FALSE(layout.Visas());
    EXPECT_FALSE(Layout().FrånDiamant);
    EXPECT_EQ(d.Inställningar.Kolumner, 1);
    EXPECT_EQ(Valda().AntalValda, 5);

    // Back to the topic window, the choose-yourself way selected.
    Klicka(d.cmdBacka);
    frmMoment& moment = Fönster<frmMoment>();
    EXPECT_TRUE(moment.Visas());
    EXPECT_TRUE(moment.OptVäljSjälv.Value());
    EXPECT_FALSE(d.Laddat());
}

}  // namespace
}  // namespace zok::test
