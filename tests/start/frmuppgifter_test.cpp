// The exercise window: its catalogue list, the preview of an exercise type,
// accepting exercises with their variants, the count, clearing, going back
// and going on to the layout window, and the ability window.
#include "tests/support/mus.h"
#include "tests/start/urvalsfixtur.h"

#include "core/layoutinstallningar.h"
#include "platform/inspelningsyta.h"
#include "start/antal.h"
#include "start/forhandsvisning.h"
#include "start/frmformagorna.h"
#include "start/frminnehall.h"
#include "core/korvarden.h"
#include "start/ram.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QSet>

#include <algorithm>

namespace zok::test {
namespace {

// The tests share one route: Öppna fills and shows the exercise window, Visa selects a row so that
// a preview is made, Önska sets the wanted count, and the accept button moves the result into the
// selection. Slot 0, Plats(0), holds the previewed exercise and the slots from 1 the chosen ones,
// while Valda() keeps their count, topic and type number. Provmoment stands in for the exercise
// makers: it is steered through its static sets and records the calls made to it.
class Uppgiftsfönster : public Urvalstest {
protected:
    void SetUp() override {
        Urvalstest::SetUp();
        // Öppna is called below with these four topics; a test for a further topic needs it added
        // here.
        Registrera({2, 14, 21, 47});
    }
    // The exercise window as the topic window's choose-yourself way opens it.
    static frmUppgifter& Öppna(Byte moment) {
        // Topic first, then its list, and Show last, so the window already has its rows when it
        // appears.
        Sidor().AktuelltMoment = moment;
        FyllUppgiftslistan(moment);
        frmUppgifter& f = Fönster<frmUppgifter>();
        f.Show();
        return f;
    }
    // Looks a row up by its exact text, since heading rows make the row index differ from the type
    // number minus one. A miss is a non-fatal failure and returns 0, so the test goes on with the
    // first row and may report further failures caused by that.
    static int Rad(frmUppgifter& f, const QString& text) {
        for (int i = 0; i < f.lstUppgifter.ListCount(); ++i)
            if (f.lstUppgifter.List(i) == text) return i;
        ADD_FAILURE() << "ingen rad " << text.toStdString();
        return 0;
    }
    // A click of exercise row nr, through the list's own Click handler.
    static void Visa(frmUppgifter& f, int nr) {
        // Deselecting first makes the next assignment a real change even when the wanted row is
        // already the current one.
        f.lstUppgifter.SetListIndex(-1);
        // For nr 12 the text looked up is "12. Typ 12".
        f.lstUppgifter.SetListIndex(Rad(f, Txt(nr, QStringLiteral(". Typ "), nr)));
    }
    // Call this after Visa: selecting a row puts the count back to 1.
    static void Önska(frmUppgifter& f, const QString& antal) { f.txtAntal.Skriv(antal); }
    // Fills the selection with n exercises of topic 21.
    static void Välj(int n) {
        for (int i = 1; i <= n; ++i) {
            Valda().ValtMoment(i) = 21;
            Valda().ValtNummer(i) = 1;
        }
        Valda().AntalValda = TillByte(n);
    }
};

TEST_F(Uppgiftsfönster, LaddningenVisarAntaletOchTömmerRutorna) {
    for (const int valda : {0, 37}) {
        SCOPED_TRACE(valda);
        // The window must be unloaded between the rounds, or Load would not start afresh with the
        // new count.
        LaddaUrAllaFönster();
        TömBortkastade();
        Valda().AntalValda = TillByte(valda);
        // A typeface other than the expected one, so that the check for Arial below proves that
        // loading sets it.
        Layout().Typsnitt = QStringLiteral("Comic Sans MS");
        frmUppgifter& f = Fönster<frmUppgifter>();
        f.Load();
        EXPECT_EQ(f.txtTotaltAntal.Text(), Txt(valda));
        // The clear button follows the count: disabled at 0, enabled at 37.
        EXPECT_EQ(f.cmdTöm.Enabled(), valda > 0);
        EXPECT_EQ(Layout().Typsnitt, QStringLiteral("Arial"));
        EXPECT_TRUE(f.IngenVisadUppgift);
        EXPECT_EQ(f.Caption(), QStringLiteral("Välj uppgifter  ZOKX version 2023-08-22"));
        for (int j = 0; j <= 10; ++j) {
            EXPECT_TRUE(f.txtTyp(j).Visible());
            EXPECT_EQ(f.txtTyp(j).Text(), QString());
        }
        EXPECT_FALSE(f.Demotext3.Visible());
        EXPECT_FALSE(f.Demotext4.Visible());
        EXPECT_EQ(f.lstUppgifter.Widget()->parentWidget(), f.fraUppgift.Widget());
    }
    // The difficulty rows in four groups, the ability buttons touching.
    frmUppgifter& f = Fönster<frmUppgifter>();
    const double H = Metrik().FönsterHöjd;
    // Row i starts at i * 0.03 H + 0.33 H plus the gaps between the groups passed so far, rounded
    // to a whole number. With H = 1000, row 1 is at 360, row 4 at 120 + 330 + 20 = 470 and row 10
    // at 300 + 330 + 60 = 690.
    EXPECT_DOUBLE_EQ(f.txtsg(1).Top(), 0.03 * H + H * 0.33);
    EXPECT_DOUBLE_EQ(f.txtsg(4).Top(), 4 * 0.03 * H + H * 0.33 + CLng(H * 0.02));
    EXPECT_DOUBLE_EQ(f.txtsg(10).Top(), 10 * 0.03 * H + H * 0.33 + CLng(H * 0.06));
    EXPECT_EQ(f.lblSG(4).Caption(), QStringLiteral(" 1a"));
    // The distance between the two tops equals the height of the upper button, so there is no gap
    // and no overlap.
    EXPECT_DOUBLE_EQ(f.CmdproCedur.Top() - f.CmdBegrepp.Top(), f.CmdBegrepp.Height());
}

TEST_F(Uppgiftsfönster, ListanFrånMomentfönstretBehållerDeValdaUppgifterna) {
    // Two chosen exercises, whose headers the catalogue must not replace.
    Välj(2);
    // Heading, tags, text, calculator flag and version get values the catalogue would not produce,
    // so an overwritten field shows up in the checks after the list is filled.
    Plats(1).Uppgiftsrubrik = QStringLiteral("vald rubrik");
    Plats(1).Sökmärken = QStringLiteral("1D1");
    Plats(1).Uppgiftstext = QStringLiteral("vald uppgift");
    Plats(2).MiniräknareTillåten = true;
    Plats(2).UppgiftVersion = 77;
    Urvalet().Kompletterar = true;
    // A remembered scroll position, chosen just too large for the list that is about to be filled.
    Urvalet().UppgiftslistaTopIndex = 42;

    frmMoment& m = Fönster<frmMoment>();
    m.Load();
    m.OptVäljSjälv.SetValue(true);
    m.FyllMomentlistan(0);
    m.Show();
    // Rows count from 0, so row 1 is topic 2, as the label confirms further down.
    m.lstMoment.SetListIndex(1);
    m.cmdFortsätta2.Klicka();

    frmUppgifter& f = Fönster<frmUppgifter>();
    ASSERT_TRUE(f.Visas());
    EXPECT_FALSE(m.Laddat());
    // 44 rows for 42 types: the remaining rows are not exercises, such as the heading found right
    // above type 13.
    ASSERT_EQ(f.lstUppgifter.ListCount(), 44);
    EXPECT_EQ(f.lstUppgifter.List(0), QStringLiteral("1. Typ 1"));
    EXPECT_EQ(f.lstUppgifter.List(Rad(f, QStringLiteral("13. Typ 13")) - 1), QStringLiteral("  POTENSLAG vid MULT.  "));
    EXPECT_EQ(f.lblMoment.Caption(), QStringLiteral("Nr 2  Algebra Positiva exponenter"));
    EXPECT_EQ(f.lblAntalUppgifter.Caption(), QStringLiteral("Totalt 42 uppgifter "));
    EXPECT_EQ(Urvalet().UppgiftslistaTopIndex, 0);   // 42 types: 42 is past the list
    // One short call per type: filling the list asks for the headers without making full
    // exercises.
    EXPECT_EQ(Provmoment::kortaAnrop, 42);

    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("vald rubrik"));
    EXPECT_EQ(Plats(1).Sökmärken, QStringLiteral("1D1"));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("vald uppgift"));
    EXPECT_TRUE(Plats(2).MiniräknareTillåten);
    EXPECT_EQ(Plats(2).UppgiftVersion, 77);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QStringLiteral("Typ 3"));   // a free slot holds the catalogue
    EXPECT_EQ(Valda().AntalValda, 2);
    EXPECT_TRUE(Urvalet().Kompletterar);
}

TEST_F(Uppgiftsfönster, KlickPåEnRadVisarEnNyUppgiftAvTypen) {
    Provmoment::märken[12] = QStringLiteral("2B43C6A7a8n9");
    Provmoment::miniräknare.insert(12);
    frmUppgifter& f = Öppna(2);
    // A leftover count, to show that selecting a row resets it to 1.
    f.txtAntal.SetText(QStringLiteral("9"));

    Visa(f, 12);
    EXPECT_EQ(Plats(0).Uppgiftsmoment, 2);
    EXPECT_EQ(Plats(0).Uppgiftsnummer, 12);
    EXPECT_TRUE(Plats(0).Uppgiftstext.startsWith(QStringLiteral("Fråga 2:12 ")));
    EXPECT_FALSE(f.IngenVisadUppgift);
    EXPECT_EQ(f.txtAntal.Text(), QStringLiteral("  1"));
    EXPECT_EQ(f.ÖnskatAntal, 1);
    EXPECT_EQ(f.txtMiniraknare.Text(), QStringLiteral("     Ja "));
    EXPECT_TRUE(f.Demotext3.Visible());
    EXPECT_TRUE(f.Demotext4.Visible());
    // 2B4 and 3C6: years 4-6 and 7-9; A, a and n fill no difficulty box.
    const char* svårighet[] = {"", "", "4", "6", "", "", "", "", "", "", "", ""};
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(f.txtsg(i).Text(), QString::fromUtf8(svårighet[i])) << i;
    // The type letters of the same two groups: B belongs to box 0 and C to box 1, and the other
    // boxes stay empty.
    for (int j = 0; j <= 10; ++j)
        EXPECT_EQ(f.txtTyp(j).Text(), j == 0 ? QStringLiteral("B") : j == 1 ? QStringLiteral("C") : QString()) << j;

    // The same row again, clicked with the mouse: a new variant.
    const QString förra = Plats(0).Uppgiftstext;
    // The row is already current, so its index does not change; the click itself must lead to a
    // new exercise.
    KlickaRad(f.lstUppgifter, f.lstUppgifter.ListIndex());
    // One full call from Visa and one from the mouse click.
    EXPECT_EQ(Provmoment::fullaAnrop, 2);
    EXPECT_NE(Plats(0).Uppgiftstext, förra);

    // A single-digit row, then a heading row: everything emptied, nothing made.
    Visa(f, 7);
    EXPECT_EQ(Plats(0).Uppgiftsnummer, 7);
    EXPECT_EQ(f.txtMiniraknare.Text(), QStringLiteral("    Nej "));
    // Set to 5 so that the reset to 1 is also proved for a heading row, which makes no exercise.
    f.txtAntal.SetText(QStringLiteral("5"));
    f.lstUppgifter.SetListIndex(Rad(f, QStringLiteral("  POTENSLAG vid MULT.  ")));
    // Still three: the third call came from type 7, and the heading row added none.
    EXPECT_EQ(Provmoment::fullaAnrop, 3);
    EXPECT_EQ(f.txtMiniraknare.Text(), QString());
    EXPECT_EQ(f.txtsg(3).Text(), QString());
    EXPECT_EQ(f.txtTyp(1).Text(), QString());
    EXPECT_EQ(f.txtAntal.Text(), QStringLiteral("  1"));
    EXPECT_FALSE(f.IngenVisadUppgift);   // the exercise shown before can still be accepted
    EXPECT_EQ(Plats(0).Uppgiftsnummer, 7);
}

TEST_F(Uppgiftsfönster, FigurernaRitasÖverTextenIRutorna) {
    Provmoment::figurtyper.insert(4);
    frmUppgifter& f = Öppna(14);
    Visa(f, 4);
    const Skärmmetrik& m = Metrik();
    // Question figure first, answer figure second; the indexes below rely on that order.
    ASSERT_EQ(Provmoment::figurer.size(), 2u);
    const double frågebredd = f.pctFrågan.Width();
    const auto& fråga = Provmoment::figurer[0];
    EXPECT_EQ(fråga.bild, QStringLiteral("f"));
    EXPECT_EQ(fråga.parameterF, Plats(0).FigurParameter);
    EXPECT_EQ(fråga.parameterS, QString());
    // The figure takes 0.7 of the width and starts at 0.15, which leaves 0.15 on the right and
    // centres it. In a box 1000 wide it runs from 150 to 850.
    EXPECT_FLOAT_EQ(fråga.bredd, static_cast<float>(0.7 * frågebredd));
    EXPECT_FLOAT_EQ(fråga.x, static_cast<float>(0.15 * frågebredd));
    EXPECT_FLOAT_EQ(fråga.y, 30.0f * m.Skärmskala);
    const auto& svar = Provmoment::figurer[1];
    EXPECT_EQ(svar.bild, QStringLiteral("s"));
    EXPECT_EQ(svar.parameterF, QString());
    EXPECT_EQ(svar.parameterS, Plats(0).FigurParameterSvar);
    EXPECT_FLOAT_EQ(svar.x, static_cast<float>(0.15 * frågebredd));
    // The answer picture is drawn last and remains the current output surface.
    EXPECT_EQ(&Ut(), &f.pctSvaret.Bild());
}

// The drawing of the three pictures on recording surfaces: which text goes
// into which picture, where it starts, and that 25 rows are the most.
TEST_F(Uppgiftsfönster, RutornaFårSinaTexterOchHögst25Rader) {
    // Starts with no output surface, so the drawing has to choose its own for each picture.
    SättUt(nullptr);
    Uppgiftsplats& p = Plats(0);
    p.Uppgiftsmoment = 14;
    p.Uppgiftsnummer = 4;
    p.Uppgiftsbeskrivning = QStringLiteral("Beskrivningen");
    QString lång;
    // Thirty rows, five more than the picture takes, so the last one drawn must be rad25.
    for (int r = 1; r <= 30; ++r) lång += Txt(QStringLiteral("rad"), r, NyRad());
    p.Uppgiftstext = lång;
    p.Lösningstext = QStringLiteral("Hela lösningen");
    p.Svarstext = QStringLiteral("Svaret");
    p.HarFigur = false;
    // With a figure for the answer but none for the question, exactly one figure call is expected
    // per round.
    p.HarSvarsfigur = true;
    for (const bool baraSvar : {false, true}) {
        SCOPED_TRACE(baraSvar);
        InspelningsYta beskrivning(5000, 1000), fråga(3000, 6000), svar(3000, 6000);
        // The record is static and outlives a round; without clearing it the second round would
        // count two figures.
        Provmoment::figurer.clear();
        // Both measures are 1, so the positions expected below are the plain numbers 100 and 30.
        RitaFörhandsvisning(beskrivning, fråga, svar, baraSvar, Förhandsmått{1, 1});
        EXPECT_EQ(beskrivning.Texter(), QStringList{QStringLiteral("Beskrivningen")});
        ASSERT_EQ(fråga.Texter().size(), 25);
        EXPECT_EQ(fråga.Texter().back(), QStringLiteral("rad25"));
        // The log can hold other kinds of drawing too, so the first text entry is searched for.
        // The size check above guarantees that there is one to dereference.
        const Ritning& först = *std::find_if(fråga.Logg().begin(), fråga.Logg().end(),
                                             [](const Ritning& r) { return r.slag == Ritslag::Text; });
        EXPECT_DOUBLE_EQ(först.x1, 100);
        EXPECT_DOUBLE_EQ(först.y1, 30);
        EXPECT_EQ(först.läge.typsnitt, QStringLiteral("Times new roman"));
        EXPECT_FLOAT_EQ(först.läge.storlek, 9.75f);
        // The answer picture: its figure first, the text under the square figure.
        EXPECT_EQ(svar.Texter(), baraSvar ? QStringList{QStringLiteral("Svaret")}
                                          : QStringList({QStringLiteral("Hela"), QStringLiteral(" lösningen")}));
        ASSERT_EQ(Provmoment::figurer.size(), 1u);
        EXPECT_EQ(Provmoment::figurer[0].bild, QStringLiteral("s"));
        const Ritning& svarstext = *std::find_if(svar.Logg().begin(), svar.Logg().end(),
                                                 [](const Ritning& r) { return r.slag == Ritslag::Text; });
        // The start is reckoned from the width, not the height: 0.71 * 3000 = 2130 in a picture
        // 6000 high.
        EXPECT_DOUBLE_EQ(svarstext.y1, 0.71 * 3000);
        EXPECT_EQ(&Ut(), &svar);
    }
    // The surfaces were locals of the loop, so the current output must not keep pointing at one of
    // them after the test.
    SättUt(nullptr);
}

// The tag string of the preview: the last group of a level wins; type
// letters in either case show as capitals.
TEST_F(Uppgiftsfönster, SökmärkenaSomSvårighetOchTyper) {
    // Read in threes: level, type letter, difficulty. The string splits into 1d2, 3c5, Ep9, Tr1
    // and E23. Level E fills box 10, first with 9 and then with 3, and level T fills box 9.
    const Märkesvisning v = VisaSökmärken(QStringLiteral("1d23c5Ep9Tr1E23"));
    EXPECT_EQ(v.svårighet[1], QStringLiteral("2"));
    EXPECT_EQ(v.svårighet[3], QStringLiteral("5"));
    EXPECT_EQ(v.svårighet[9], QStringLiteral("1"));
    EXPECT_EQ(v.svårighet[10], QStringLiteral("3"));   // E23 after Ep9
    // A has no box, so B is 0, C is 1 and D is 2; lower-case d and c land in the same boxes as
    // capitals would.
    EXPECT_EQ(v.typ[2], QStringLiteral("D"));
    EXPECT_EQ(v.typ[1], QStringLiteral("C"));
    EXPECT_EQ(v.typ[7], QStringLiteral("P"));
    EXPECT_EQ(v.typ[8], QStringLiteral("R"));
    EXPECT_EQ(VisaSökmärken(QString()).typ[0], QString());
}

// Accepting: the previewed exercise and the variants of one step, the
// duplicates dropped among them, the limits and the count.
TEST_F(Uppgiftsfönster, AccepteraMedVarianterOchDubletter) {
    const QString kTvå = QStringLiteral("ZOKX har tagit bort 2 dubletter ");
    // The table covers plain acceptance, duplicates and both limits. 98 + 2 reaches exactly 100
    // and is allowed, while 98 + 3 is refused. "0", a blank and "-4" count as one exercise, which
    // is why 100 + "0" is refused too. 101 is too many even from an empty selection and gets its
    // own message.
    const struct {
        int valda;          // chosen before
        const char* önskat;
        // The previewed exercise is the first of the wanted number, so "5" draws four variants.
        // With 0.1, 0.2, 0.1, 0.3, 0.2 the third and fifth repeat earlier answers; three remain
        // and 10 becomes 13. Dropped duplicates are not replaced by new draws.
        std::vector<double> slump;   // the preview's value, then one per variant
        int efter;
        // Empty means that neither a message nor a beep is expected.
        QString meddelande;
    } fall[] = {
        {10, "5", {0.1, 0.2, 0.3, 0.4, 0.5}, 15, {}},
        // Two of the four variants repeat an answer of the step (0.1 the preview's).
        {10, "5", {0.1, 0.2, 0.1, 0.3, 0.2}, 13, kTvå},
        {10, "3", {0.1, 0.5, 0.5}, 12, QStringLiteral("ZOKX har tagit bort en dublett ")},
        // Only the answers of the step count: 0.1 was accepted before it.
        {0, "2", {0.7, 0.7}, 1, QStringLiteral("ZOKX har tagit bort en dublett ")},
        {98, "2", {0.1, 0.2}, 100, {}},
        {5, "0", {0.1}, 6, {}},
        {5, " ", {0.1}, 6, {}},
        {5, "-4", {0.1}, 6, {}},
        {98, "3", {0.1}, 98, kHögst100},
        {100, "0", {0.1}, 100, kHögst100},
        {0, "101", {0.1}, 0, kMaximeratTill100},
        {0, "300", {0.1}, 0, kMaximeratTill100},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(std::to_string(c.valda) + " + " + c.önskat);
        LaddaUrAllaFönster();
        TömBortkastade();
        Välj(c.valda);
        // The heading topic is shared state and would otherwise carry over from the case before.
        Urvalet().RubrikMoment = 0;
        frmUppgifter& f = Öppna(21);
        SkriptadSlump slump;
        for (double u : c.slump) slump.Lägg(u);
        // Installed before Visa, because the preview takes the first scripted value.
        MedSlump med(slump);
        Visa(f, 3);
        Önska(f, QString::fromUtf8(c.önskat));
        // Queued before the press, since the message comes up while the click is being handled.
        if (!c.meddelande.isEmpty()) dialoger->VäntaMeddelande(c.meddelande, Svar::OK);
        // The beep counter runs on through the cases, so only the difference counts.
        const int pip = dialoger->AntalPip();
        f.cmdAcceptera.Klicka();
        EXPECT_EQ(dialoger->AntalPip() - pip, c.meddelande.isEmpty() ? 0 : 1);
        // Every scripted value must be used. The refused cases script just the preview's value, so
        // this also shows that the limits are checked before any variant is made.
        EXPECT_EQ(slump.Kvar(), 0u);
        ASSERT_EQ(Valda().AntalValda, c.efter);
        const bool vägrat = c.meddelande == kHögst100 || c.meddelande == kMaximeratTill100;
        // A refusal keeps the preview, so the user can lower the count and press again; a
        // successful press uses it up.
        EXPECT_EQ(f.IngenVisadUppgift, !vägrat);
        if (vägrat) continue;
        EXPECT_EQ(Urvalet().RubrikMoment, 21);
        QSet<QString> svar;
        // New exercises go in after those already chosen, from slot valda + 1.
        for (int i = c.valda + 1; i <= c.efter; ++i) {
            EXPECT_EQ(Valda().ValtMoment(i), 21);
            EXPECT_EQ(Valda().ValtNummer(i), 3);
            EXPECT_EQ(Plats(i).Uppgiftsmoment, 21);
            EXPECT_EQ(Plats(i).Uppgiftsnummer, 3);
            svar.insert(Plats(i).Svarstext);
        }
        // The set drops equal answers, so a size equal to the number added proves that they all
        // differ.
        EXPECT_EQ(svar.size(), c.efter - c.valda);
        // The count is padded in front: 6 becomes "  6" and 15 becomes " 15".
        const QString antal = Txt(c.efter < 10 ? QStringLiteral("  ") : QStringLiteral(" "), c.efter);
        EXPECT_EQ(f.txtTotaltAntal.Text(), antal);
        EXPECT_EQ(f.lblTotaltAntal2.Caption(), c.efter == 1 ? QStringLiteral("uppgift ") : QStringLiteral("uppgifter "));
        EXPECT_TRUE(f.cmdTöm.Enabled());
    }
}

TEST_F(Uppgiftsfönster, DenVisadeUppgiftenFlyttasÖverMedSinaFält) {
    Provmoment::figurtyper.insert(4);
    frmUppgifter& f = Öppna(14);
    Visa(f, 4);
    // Different values in source and target, set after the list was filled and the preview made,
    // so the checks can tell a copied field from an untouched one.
    Plats(0).UppgiftVersion = 5;
    Plats(1).UppgiftVersion = 9;
    Plats(1).Sökmärken = QStringLiteral("x");
    f.cmdAcceptera.Klicka();
    const Uppgiftsplats& a = Plats(0);
    const Uppgiftsplats& b = Plats(1);
    EXPECT_EQ(b.Uppgiftsrubrik, a.Uppgiftsrubrik);
    EXPECT_EQ(b.Uppgiftsbeskrivning, a.Uppgiftsbeskrivning);
    EXPECT_EQ(b.Uppgiftstext, a.Uppgiftstext);
    EXPECT_EQ(b.Lösningstext, a.Lösningstext);
    EXPECT_EQ(b.Svarstext, a.Svarstext);
    EXPECT_EQ(b.FigurParameter, a.FigurParameter);
    EXPECT_EQ(b.FigurParameterSvar, a.FigurParameterSvar);
    EXPECT_TRUE(b.HarFigur);
    EXPECT_TRUE(b.HarSvarsfigur);
    EXPECT_EQ(b.Skrivrader, 2);
    EXPECT_EQ(b.SkärmFaktor, 7);
    EXPECT_EQ(b.UppgiftVersion, 9);   // not copied
    EXPECT_EQ(b.Sökmärken, QStringLiteral("x"));

    // A second press needs a new click of a row.
    dialoger->VäntaMeddelande(kKlickaFörst, Svar::OK);
    f.cmdAcceptera.Klicka();
    EXPECT_EQ(Valda().AntalValda, 1);
    EXPECT_EQ(dialoger->AntalPip(), 1);
}

// A type whose short answer is empty (its answer is a figure) keeps its
// variants when they differ; only a variant equal in every text and in its
// figure data is a duplicate.
TEST_F(Uppgiftsfönster, TomtSvarJämförsMedFrågaOchFigur) {
    Provmoment::tomtSvar.insert(7);
    Provmoment::figurtyper.insert(7);
    frmUppgifter& f = Öppna(47);
    // 0.1 is the preview and the rest are variants. The last 0.2 repeats the second exercise in
    // full and is dropped, leaving three, with the one from 0.3 in slot 3.
    SkriptadSlump slump{0.1, 0.2, 0.3, 0.2};
    MedSlump med(slump);
    Visa(f, 7);
    Önska(f, QStringLiteral("4"));
    dialoger->VäntaMeddelande(QStringLiteral("ZOKX har tagit bort en dublett "), Svar::OK);
    f.cmdAcceptera.Klicka();
    EXPECT_EQ(Valda().AntalValda, 3);
    EXPECT_EQ(Plats(3).FigurParameter, QStringLiteral("f300"));

    Uppgiftsplats x, y;
    x.Uppgiftstext = y.Uppgiftstext = QStringLiteral("Markera 5 %");
    x.FigurParameterSvar = QStringLiteral("1£5£2");
    y.FigurParameterSvar = QStringLiteral("3£5£1");
    // Both short answers are empty and the questions are equal, so the differing figure data alone
    // keeps these two apart.
    EXPECT_FALSE(ÄrDublett(x, y));
    y.FigurParameterSvar = x.FigurParameterSvar;
    EXPECT_TRUE(ÄrDublett(x, y));
    x.Svarstext = QStringLiteral("5 %");
    y.Svarstext = QStringLiteral("5 %");
    // Filled-in answers change nothing as long as question and figure data are equal as well.
    EXPECT_TRUE(ÄrDublett(x, y));
    y.Uppgiftstext = QStringLiteral("annan");
    EXPECT_FALSE(ÄrDublett(x, y));   // the same answer to another question
}

TEST_F(Uppgiftsfönster, TvåMomentGerBlandadRubrikOchFortsättÖppnarLayoutfönstret) {
    frmUppgifter& f = Öppna(21);
    // A starting value, to show that the button appends its own letter instead of replacing the
    // path.
    Kör().BackaVäg = QStringLiteral("k");
    Layout().FrånDiamant = true;
    dialoger->VäntaMeddelande(QStringLiteral("Du har inte valt någon uppgift"), Svar::OK, QStringLiteral("Stopp!"));
    f.cmdFortsätta3.Klicka();
    // The path and the diamond flag are updated even though the press is stopped for lack of
    // exercises.
    EXPECT_EQ(Kör().BackaVäg, QStringLiteral("ku"));
    EXPECT_FALSE(Layout().FrånDiamant);
    EXPECT_TRUE(f.Visas());

    // Three values for the step of three exercises in topic 21 and the fourth for the preview in
    // topic 14 further down, which runs under the same script.
    SkriptadSlump slump{0.1, 0.2, 0.3, 0.4};
    MedSlump med(slump);
    Visa(f, 2);
    Önska(f, QStringLiteral("3"));
    f.cmdAcceptera.Klicka();
    // Only the first ten characters, the date part, are used in the heading.
    const QString datum = KortDatum().left(10);
    // An old heading that going on must replace.
    Layout().Huvudrubrik = QStringLiteral("förra");
    f.cmdFortsätta3.Klicka();
    // The stored name as it is, trailing blank included, in lower case.
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Uppgifter på funktioner linjära  ") + datum);
    frmLayout& l = Fönster<frmLayout>();
    ASSERT_TRUE(l.Visas());
    EXPECT_FALSE(f.Laddat());
    EXPECT_EQ(l.TxtHuvudrubrik.Text(), Layout().Huvudrubrik);
    EXPECT_EQ(l.txtAntalKolumnerFrågor.Text(), QStringLiteral("3"));
    EXPECT_EQ(l.txtAntalKolumnerSvar.Text(), QStringLiteral("4"));
    EXPECT_EQ(l.txtTypStorlekFrågor.Text(), QStringLiteral("10"));
    EXPECT_EQ(l.txtTypstorlekSvar.Text(), QStringLiteral("8"));
    EXPECT_TRUE(l.OptKolumner.Value());
    EXPECT_EQ(l.cmbFontval.Text(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(LayoutFörslag().TillagdaTypsnitt, 3);

    // Back for another topic: then the heading is a mixed one.
    l.Unload();
    frmUppgifter& g = Öppna(14);
    Visa(g, 1);
    g.cmdAcceptera.Klicka();
    // 200 is none of the registered topics; it marks a selection from more than one topic and
    // leads to the mixed heading below.
    EXPECT_EQ(Urvalet().RubrikMoment, 200);
    EXPECT_EQ(Valda().AntalValda, 4);
    // The selection keeps the order of acceptance: three from topic 21, then the one from topic
    // 14.
    EXPECT_EQ(Valda().ValtMoment(3), 21);
    EXPECT_EQ(Valda().ValtMoment(4), 14);
    g.cmdFortsätta3.Klicka();
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Blandade uppgifter ") + datum);
}

TEST_F(Uppgiftsfönster, TillbakaOchTaBortAllaVal) {
    Välj(3);
    frmUppgifter& f = Öppna(2);
    // Scrolled away from the top so that the position saved on going back can be told from the
    // default.
    f.lstUppgifter.SetTopIndex(5);
    f.cmdBacka3.Klicka();
    frmMoment& m = Fönster<frmMoment>();
    ASSERT_TRUE(m.Visas());
    EXPECT_FALSE(f.Laddat());
    EXPECT_EQ(m.lstMoment.ListCount(), 66);
    EXPECT_TRUE(m.OptVäljSjälv.Value());
    EXPECT_TRUE(Urvalet().Kompletterar);
    EXPECT_EQ(Urvalet().UppgiftslistaTopIndex, 5);
    EXPECT_EQ(Valda().AntalValda, 3);

    // Unloaded here so that finding it loaded after the clearing shows that the clearing itself
    // brought it back.
    m.Unload();
    frmUppgifter& g = Öppna(2);
    // Answering no must leave the three choices as they are; the same press with yes then empties
    // the selection.
    dialoger->VäntaMeddelande(kFrågaTaBortVal, Svar::Nej);
    g.cmdTöm.Klicka();
    EXPECT_EQ(Valda().AntalValda, 3);
    dialoger->VäntaMeddelande(kFrågaTaBortVal, Svar::Ja);
    g.cmdTöm.Klicka();
    EXPECT_EQ(Valda().AntalValda, 0);
    // With nothing left to add to, the flag that was true after going back is false again.
    EXPECT_FALSE(Urvalet().Kompletterar);
    EXPECT_EQ(g.txtTotaltAntal.Text(), QStringLiteral("0"));
    EXPECT_FALSE(g.cmdTöm.Enabled());
    EXPECT_TRUE(m.Laddat());   // loaded hidden for its count box
    EXPECT_FALSE(m.Visas());
    EXPECT_EQ(m.txtTotaltAntal.Text(), QStringLiteral("0"));
}

TEST_F(Uppgiftsfönster, FörmågeknapparnaÖppnarFörklaringen) {
    frmUppgifter& f = Öppna(2);
    f.cmdKommunikation.Klicka();
    frmFormagorna& ff = Fönster<frmFormagorna>();
    ASSERT_TRUE(ff.Visas());
    const double W = Metrik().FönsterBredd, H = Metrik().FönsterHöjd;
    EXPECT_EQ(ff.Caption(), QStringLiteral("kommunikationsförmåga"));
    EXPECT_DOUBLE_EQ(ff.Height(), 0.7 * H);
    EXPECT_DOUBLE_EQ(ff.Left(), 0.045 * W);
    EXPECT_TRUE(ff.Text1.Text().startsWith(QStringLiteral("\r\n   Kommunikationsförmåga är inte bara att kunna kommunisera")));
    // No blank line here, in contrast to the relevance text below, where one separates two
    // paragraphs.
    EXPECT_FALSE(ff.Text1.Text().contains(QStringLiteral("\r\n\r\n")));
    EXPECT_DOUBLE_EQ(ff.Text1.FontSize(), 13.5);
    EXPECT_EQ(ff.Text1.BackColor(), RGB(240, 255, 240));

    // The explanation is still open and is reused: the same window takes the new caption, text and
    // height.
    f.cmdRelevans.Klicka();
    EXPECT_EQ(ff.Caption(), QStringLiteral("Relevansförmåga"));
    EXPECT_DOUBLE_EQ(ff.Height(), 0.6 * H);
    // The first paragraph is spelled out and the second taken from the ability's own table, so
    // this mainly checks how they are joined: a line break and indent in front, a blank line
    // between.
    EXPECT_EQ(ff.Text1.Text(), QStringLiteral("\r\n   Relevansförmåga innebär att kunna sätta in matematiken i ett större "
                                              "sammanhang. \r\n\r\n") +
                                   Förmågan(6).stycken[1]);
    // Leaving the exercise window leaves the explanation open.
    f.cmdBacka3.Klicka();
    EXPECT_TRUE(ff.Visas());
}


}  // namespace
}  // namespace zok::test
