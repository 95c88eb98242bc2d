// The page window: the preview after the layout window's continue, the page
// buttons, the answer sheet, the stopped preview after a printout, the
// display colours, and the commands that change the selection or leave.
#include "tests/output/utfixtur.h"

#include "output/frmdiverse.h"
#include "output/frmredigera.h"
#include "output/frmsparahamtatabortval.h"
#include "output/utram.h"
#include "tests/support/mus.h"

#include <QImage>

namespace zok::test {
namespace {

// Fixture for the page window, built on Utdatatest. The tests reach the window by its own route,
// through the layout window and its continue button, and then read the outcome from the shared
// state behind Layout(), Utdata(), Sidor() and Ut().
class Sidfönster : public Utdatatest {
protected:
    // Asks for the window at each call instead of keeping a reference, so a test can go on writing
    // s() after the window has been unloaded and opened again.
    static frmSidor& s() { return Fönster<frmSidor>(); }
    // Many pages: the made-up exercises in one column at 40 points.
    static frmSidor& MångaSidor(int antal = 30) {
        // The exercises are put in their places before the layout window opens. With 30 of them in
        // one 40-point column the sheet must spill over several pages, which the page button tests
        // depend on.
        FalskaPlatser(antal);
        frmLayout& l = ÖppnaLayout();
        l.txtAntalKolumnerFrågor.SetText(QStringLiteral("1"));
        l.txtTypStorlekFrågor.SetText(QStringLiteral("40"));
        l.cmdFortsätta4.Klicka();
        return s();
    }
    // The labels "Uppgift nr n" seen in the preview are not readable from
    // an image; the page chain is.
    static int FörstaPå(int sida) { return Sidor().FörstaUppgiftPåSida[sida]; }
    // Looks at every second pixel in both directions, so the result is about a quarter of the dark
    // pixels. Dark means grey below 100: black text counts, but display colour 1, RGB(82, 92,
    // 219), has grey (82*11 + 92*16 + 219*5) / 32 = 108 and does not. Use it with the default
    // colours.
    static int MörkaPunkter(const QImage& b) {
        int n = 0;
        for (int y = 0; y < b.height(); y += 2)
            for (int x = 0; x < b.width(); x += 2)
                if (qGray(b.pixel(x, y)) < 100) ++n;
        return n;
    }
};

TEST_F(Sidfönster, FortsättVisarSidanEttIFörhandsvisningen) {
    VäljProcent({2, 9, 4});
    // Starts from 0, so the 1 expected in LayoutValVidStart further down must have been set on the
    // way to the page window.
    Layout().LayoutVal = 0;
    frmSidor& f = TillSidorna();
    ASSERT_TRUE(f.Visas());
    EXPECT_FALSE(Fönster<frmLayout>().Visas());
    EXPECT_TRUE(Fönster<frmLayout>().Laddat());   // read again, hidden
    EXPECT_EQ(f.Caption(), QStringLiteral("Skriv ut  ZOKX version 2023-08-22"));
    // Compares addresses: the current output surface has to be the preview picture itself, not one
    // that merely looks the same.
    EXPECT_EQ(&Ut(), &f.pctSida.Bild());
    EXPECT_FALSE(Utdata().UtPåSkrivare);
    EXPECT_EQ(Utdata().Blankett, QStringLiteral("f"));
    EXPECT_DOUBLE_EQ(f.pctSida.Width(), 10300);   // a screen narrower than the design
    EXPECT_DOUBLE_EQ(f.pctSida.Height(), 16400);
    EXPECT_DOUBLE_EQ(f.pctSida.Top(), 0);
    EXPECT_EQ(Layout().AktuellSida, 1);
    EXPECT_EQ(f.LayoutValVidStart, 1);
    EXPECT_EQ(Layout().AntalKolumnerFrågor, 3);
    EXPECT_EQ(Layout().AntalKolumnerSvar, 4);
    EXPECT_EQ(Layout().TypstorlekFrågor, 10);
    EXPECT_EQ(Layout().TypstorlekSvar, 8);
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Procent"));
    EXPECT_TRUE(f.cmdSkrivUt.Enabled());
    EXPECT_EQ(f.cmdSkrivUt.Caption(), kSkrivUtText);
    EXPECT_FALSE(f.cmdNästaSida.Enabled());   // all on one page
    EXPECT_FALSE(f.cmdFöregåendeSida.Enabled());
    EXPECT_TRUE(f.cmdTöm.Enabled());
    EXPECT_TRUE(f.cmdTaBort.Enabled());
    EXPECT_TRUE(f.txtAntalVarianter.Enabled());
    EXPECT_EQ(f.txtAntalVarianter.Text(), QStringLiteral("1"));
    EXPECT_EQ(f.cmdNästaSida.Caption(), QStringLiteral("Visa nästa sida"));
    // Shows only that something has been drawn. As a quarter of the pixels are sampled, 500 hits
    // stand for roughly 2000 dark pixels.
    EXPECT_GT(MörkaPunkter(f.pctSida.Bildyta().Bild()), 500);
    // The buttons stand in one column, row by row.
    const double FH = Metrik().FönsterHöjd, FB = Metrik().FönsterBredd;
    // The row step is made a whole number before it is multiplied by the row. With FH 10000 it
    // would be 8900 / 14 = 635.7, taken to a whole number; multiplying first and rounding
    // afterwards would put the lower rows elsewhere.
    const double steg = static_cast<double>(CLng(0.89 * FH / 14));
    EXPECT_DOUBLE_EQ(f.cmdSkrivUt.Top(), 0.03 * FH + 13 * steg);
    EXPECT_DOUBLE_EQ(f.cmdSkrivUt.Left(), 0.83 * FB);
    EXPECT_DOUBLE_EQ(f.txtAntalVarianter.Left(), 0.8 * FB);
    EXPECT_DOUBLE_EQ(f.cmdTöm.Top(), 0.03 * FH + 12 * steg);

    // A screen as wide as the design: the wider picture.
    f.Unload();
    // Changed while the window is unloaded, so that the width below comes from a fresh load and
    // not from the one that gave 10300.
    Metrik().Skärmskala = 1;
    TillSidorna();
    EXPECT_DOUBLE_EQ(s().pctSida.Width(), 11400);
}

TEST_F(Sidfönster, SidknapparnaFöljerSidkedjanOchSistaSidanHarIngenNästa) {
    frmSidor& f = MångaSidor();
    ASSERT_TRUE(f.cmdNästaSida.Enabled());
    EXPECT_FALSE(f.cmdFöregåendeSida.Enabled());
    int sidor = 1;
    // The count is kept apart from AktuellSida so that the two can be compared. The limit of 50
    // ends the loop if the button never goes off; 30 exercises cannot fill that many pages with at
    // least one on each.
    while (f.cmdNästaSida.Enabled() && sidor < 50) {
        f.cmdNästaSida.Klicka();
        ++sidor;
        EXPECT_EQ(Layout().AktuellSida, sidor);
        EXPECT_TRUE(f.cmdFöregåendeSida.Enabled());
        // Strictly greater: a page that began on the same exercise as the one before would mean
        // that the chain stands still.
        EXPECT_GT(FörstaPå(sidor), FörstaPå(sidor - 1));
    }
    // More than two pages means that a middle page, with both buttons on, has been passed. Fewer
    // than 30 means that some page holds more than one exercise.
    EXPECT_GT(sidor, 2);
    EXPECT_LT(sidor, 30);
    EXPECT_TRUE(Sidor().AllaUppgifterSkrivna);
    // Back to page 1: the previous button goes off there.
    const int sista = sidor;
    while (Layout().AktuellSida > 1) f.cmdFöregåendeSida.Klicka();
    EXPECT_FALSE(f.cmdFöregåendeSida.Enabled());
    EXPECT_TRUE(f.cmdNästaSida.Enabled());
    // Forward a second time over pages already visited: sista - 1 clicks must end on the same last
    // page as the first walk.
    for (int p = 2; p <= sista; ++p) f.cmdNästaSida.Klicka();
    EXPECT_EQ(Layout().AktuellSida, sista);
    EXPECT_FALSE(f.cmdNästaSida.Enabled());
}

TEST_F(Sidfönster, FacitknappenVisarSvarssidanFrånBörjan) {
    frmSidor& f = MångaSidor();
    f.cmdNästaSida.Klicka();
    f.cmdNästaSida.Klicka();
    Layout().Provblad = true;   // as a test sheet's answers leave it
    // Pressed on page 3, so the page 1 expected below shows that the answer sheet starts over and
    // does not keep the place.
    f.cmdFrågorna.Klicka();
    EXPECT_EQ(Utdata().Blankett, QStringLiteral("s"));
    EXPECT_EQ(Layout().AktuellSida, 1);
    EXPECT_FALSE(f.VisarFrågor);
    EXPECT_EQ(f.cmdFrågorna.Caption(), QStringLiteral("Visa uppgifterna"));
    EXPECT_TRUE(Layout().KolumnLäge);   // back from LayoutVal 1
    EXPECT_FALSE(Layout().Provblad);
    f.cmdFrågorna.Klicka();
    EXPECT_EQ(Utdata().Blankett, QStringLiteral("f"));
    EXPECT_TRUE(f.VisarFrågor);
    EXPECT_EQ(f.cmdFrågorna.Caption(), QStringLiteral("Visa facit"));
}

TEST_F(Sidfönster, EnITagetVisarSammaUppgiftsFacitOchTömmerRubrikerna) {
    FalskaPlatser(4);
    frmLayout& l = ÖppnaLayout();
    l.OptEnITaget.Klicka();
    l.cmdFortsätta4.Klicka();
    frmSidor& f = s();
    EXPECT_EQ(f.cmdNästaSida.Caption(), QStringLiteral("Visa nästa uppgift"));
    EXPECT_EQ(f.cmdFöregåendeSida.Caption(), QStringLiteral("Visa föreg. uppgift"));
    f.cmdNästaSida.Klicka();
    f.cmdNästaSida.Klicka();
    EXPECT_TRUE(Layout().Huvudrubrik.isEmpty());
    EXPECT_TRUE(Layout().Underrubrik.isEmpty());
    f.cmdFrågorna.Klicka();
    // One at a time the page number is also the exercise number, so the answer button stays on 3
    // here, unlike in column mode, where it goes to page 1.
    EXPECT_EQ(Layout().AktuellSida, 3);
    EXPECT_EQ(f.cmdFrågorna.Caption(), QStringLiteral("Visa uppgiften"));
    f.cmdNästaSida.Klicka();
    EXPECT_EQ(Layout().AktuellSida, 4);
    EXPECT_FALSE(f.cmdNästaSida.Enabled());   // the last exercise
}

TEST_F(Sidfönster, EfterEnUtskriftStårFörhandsvisningenStillaTillsDenVäcks) {
    frmSidor& f = MångaSidor();
    // The reply is queued before the click, because the question is asked while the click is being
    // handled. The same order holds for every VäntaMeddelande in these tests.
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
    f.cmdSkrivUt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 1);
    EXPECT_FALSE(f.cmdSkrivUt.Enabled());
    EXPECT_NE(&Ut(), &f.pctSida.Bild());   // still the printer
    // The answer button wakes it on the answer sheet's first page.
    f.cmdFrågorna.Klicka();
    EXPECT_TRUE(f.cmdSkrivUt.Enabled());
    EXPECT_EQ(&Ut(), &f.pctSida.Bild());
    EXPECT_FALSE(f.VisarFrågor);
    EXPECT_EQ(Layout().AktuellSida, 1);
    f.Frågorna();
    f.cmdNästaSida.Klicka();
    EXPECT_EQ(Layout().AktuellSida, 2);
}

TEST_F(Sidfönster, VisningsfärgernaGällerÄvenEttNyttSidfönster) {
    EXPECT_EQ(Visningsfärg(0), RGB(0, 0, 0));
    EXPECT_EQ(Visningsfärg(1), RGB(82, 92, 219));
    EXPECT_EQ(Visningsfärg(7), RGB(200, 200, 200));
    EXPECT_EQ(Visningsfärg(14), RGB(254, 253, 166));
    EXPECT_EQ(Visningsfärg(15), RGB(255, 255, 255));
    // One past the colours checked above: the index gives black, as 0 does.
    EXPECT_EQ(Visningsfärg(16), RGB(0, 0, 0));

    Layout().TextFärg = 1;
    Layout().BakgrundsFärg = 14;
    FalskaPlatser(2);
    frmLayout& l = ÖppnaLayout();
    l.OptEnITaget.Klicka();
    l.cmdFortsätta4.Klicka();
    const Yta& y = s().pctSida.Bild();
    EXPECT_EQ(y.ForeColor(), RGB(82, 92, 219));
    EXPECT_EQ(y.BackColor(), RGB(254, 253, 166));
    const QImage bild = s().pctSida.Bildyta().Bild();
    // A point near the lower right corner, away from the text. It shows that the background has
    // been painted into the image, where the two checks above only read the surface's properties.
    EXPECT_EQ(bild.pixelColor(bild.width() - 3, bild.height() - 3), QColor(254, 253, 166));
    // Closed and created again: the same colours.
    s().Unload();
    s().Load();
    // Called by hand since this window was not opened by the continue button. Nothing in the test
    // sets the colours again, so they must outlive the unloaded window.
    s().VisningsYta(false);
    EXPECT_EQ(s().pctSida.Bild().ForeColor(), RGB(82, 92, 219));
    EXPECT_EQ(s().pctSida.Bild().BackColor(), RGB(254, 253, 166));
}

TEST_F(Sidfönster, BakåtSkriverTillbakaInställningarnaOchVäljerLägetIgen) {
    FalskaPlatser(2);
    frmLayout& l = ÖppnaLayout(QStringLiteral("Bråk"));
    l.OptRandig.Klicka();
    l.txtUnderRubrik.SetText(QStringLiteral("Namn"));
    l.txtTypStorlekFrågor.SetText(QStringLiteral("11"));
    l.cmdFortsätta4.Klicka();
    ASSERT_EQ(s().LayoutValVidStart, 4);
    // These three are changed behind the layout window, whose controls still hold the old values.
    // The checks below therefore show that the back button writes the settings into the controls.
    Layout().Typsnitt = QStringLiteral("Arial");
    Layout().FacitEndastSvar = true;
    Layout().Tilläggsrader = 0;
    s().cmdBacka5.Klicka();
    EXPECT_FALSE(s().Laddat());
    ASSERT_TRUE(l.Visas());
    // Numbers written back are padded with blanks in front, \" 11\" and \"  3\", so a comparison
    // with the bare number typed above would fail.
    EXPECT_EQ(l.txtTypStorlekFrågor.Text(), QStringLiteral(" 11"));
    EXPECT_EQ(l.txtTypstorlekSvar.Text(), QStringLiteral(" 9"));
    EXPECT_EQ(l.txtAntalKolumnerFrågor.Text(), QStringLiteral("  3"));
    EXPECT_EQ(l.TxtHuvudrubrik.Text(), QStringLiteral("Bråk"));
    EXPECT_EQ(l.txtUnderRubrik.Text(), QStringLiteral("Namn"));
    EXPECT_EQ(l.cmbFontval.Text(), QStringLiteral("Arial"));
    EXPECT_EQ(l.txtTilläggsrader.Text(), QStringLiteral("0"));
    EXPECT_TRUE(l.OptRandig.Value());
    // The mode chosen again brings its own answer setting with it, which replaces the
    // FacitEndastSvar set by the test.
    EXPECT_TRUE(Layout().FacitLösningAlla);
    EXPECT_FALSE(Layout().FacitEndastSvar);
    // Back and forth again: the font list keeps one row of each.
    l.cmdFortsätta4.Klicka();
    s().cmdBacka5.Klicka();
    EXPECT_EQ(l.cmbFontval.ListCount(), 3);

    // A contents listing locks the answer-sheet fields on the way back.
    Flaggor().DetaljeradBeskrivning = true;
    l.cmdFortsätta4.Klicka();
    s().cmdBacka5.Klicka();
    EXPECT_FALSE(l.txtAntalKolumnerSvar.Enabled());
    EXPECT_FALSE(l.txtTypstorlekSvar.Enabled());
}

TEST_F(Sidfönster, NySlumpningGerSammaTyperMedNyaTalOchGårTillLayouten) {
    VäljProcent({2, 9, 13});
    const QString förra = Plats(1).Uppgiftstext + Plats(2).Uppgiftstext + Plats(3).Uppgiftstext;
    TillSidorna();
    dialoger->VäntaMeddelande(kNySlumpning, Svar::OK, kNySlumpningRubrik);
    s().cmdUpprepaSlumpningen.Klicka();
    EXPECT_FALSE(s().Laddat());
    EXPECT_TRUE(Fönster<frmLayout>().Visas());
    EXPECT_EQ(Valda().AntalValda, 3);
    EXPECT_EQ(Plats(2).Uppgiftsnummer, 9);
    // The three texts are compared as one string, since a single exercise could draw the same
    // numbers again by chance.
    EXPECT_NE(Plats(1).Uppgiftstext + Plats(2).Uppgiftstext + Plats(3).Uppgiftstext, förra);
    EXPECT_TRUE(Plats(2).Uppgiftstext.contains(QStringLiteral("Hur stort är hela beloppet?")));
}

TEST_F(Sidfönster, TömTarBortAllaValOchFörhandsvisningen) {
    FalskaPlatser(3);
    Urvalet().Kompletterar = true;
    TillSidorna();
    // No comes first and must leave all three selections; only the Yes further down may clear
    // them.
    dialoger->VäntaMeddelande(kFrågaTaBortVal, Svar::Nej);
    s().cmdTöm.Klicka();
    EXPECT_EQ(Valda().AntalValda, 3);
    dialoger->VäntaMeddelande(kFrågaTaBortVal, Svar::Ja);
    s().cmdTöm.Klicka();
    EXPECT_TRUE(s().Visas());
    EXPECT_EQ(Valda().AntalValda, 0);
    EXPECT_TRUE(Plats(1).Uppgiftstext.isEmpty());
    EXPECT_FALSE(Urvalet().Kompletterar);
    // Exactly none, so the headings have to be gone from the picture as well as the exercises.
    EXPECT_EQ(MörkaPunkter(s().pctSida.Bildyta().Bild()), 0);
    EXPECT_FALSE(s().cmdTöm.Enabled());
    EXPECT_FALSE(s().cmdTaBort.Enabled());
    EXPECT_EQ(Fönster<frmMoment>().txtTotaltAntal.Text(), QStringLiteral("0"));
    EXPECT_TRUE(Layout().Huvudrubrik.isEmpty());
}

TEST_F(Sidfönster, KompletteraÖppnarMomentfönstretFörAttLäggaTill) {
    FalskaPlatser(2);
    TillSidorna();
    s().cmdKomplettera.Klicka();
    EXPECT_FALSE(s().Laddat());
    frmMoment& m = Fönster<frmMoment>();
    ASSERT_TRUE(m.Visas());
    EXPECT_TRUE(m.OptVäljSjälv.Value());
    EXPECT_TRUE(m.txt2.Text().isEmpty());
    EXPECT_TRUE(Urvalet().Kompletterar);
    ASSERT_EQ(m.lstMoment.ListCount(), 66);
    EXPECT_TRUE(m.lstMoment.List(0).startsWith(QStringLiteral("1  ")));
    // Rows count from 0 and topics from 1, so row 46 is topic 47.
    EXPECT_EQ(m.lstMoment.List(46), QStringLiteral("47  ") + Moment().Momentnamn(47));
    EXPECT_EQ(Valda().AntalValda, 2);
}

TEST_F(Sidfönster, SparaValenSkriverKodernaOchÖppnarSidofönstren) {
    FalskaPlatser(2);
    // Only the first topic is set here. The second place keeps the one FalskaPlatser gave it,
    // which the code expected below shows to be 47.
    Valda().ValtMoment(1) = 3;
    Valda().ValtNummer(1) = 7;
    Valda().ValtNummer(2) = 12;
    TillSidorna();
    // Editing, moving and removing open their windows beside the page window.
    s().cmdRedigera.Klicka();
    EXPECT_TRUE(Fönster<frmRedigeraNummer>().Visas());
    s().cmdBytPlatsUppgift.Klicka();
    EXPECT_TRUE(Fönster<frmDiverse>().txtNummerNu.Visible());
    EXPECT_EQ(&Ut(), &s().pctSida.Bild());
    s().cmdTaBort.Klicka();
    EXPECT_TRUE(Fönster<frmDiverse>().txt1.Visible());
    EXPECT_TRUE(s().Visas());

    s().cmdSparaValen.Klicka();
    // Each exercise takes four digits, two for the topic and two for the number, with leading
    // zeros: 3 and 7 give 0307, 47 and 12 give 4712.
    EXPECT_EQ(Urvalet().ValdaKoder, QStringLiteral("03074712"));
    EXPECT_FALSE(s().Laddat());
    EXPECT_TRUE(Fönster<frmSparaHämtaTaBortVal>().Visas());
    EXPECT_TRUE(Fönster<frmSparaHämtaTaBortVal>().optSpara.Value());
    Fönster<frmSparaHämtaTaBortVal>().Unload();

    // The picture on paper goes back to the graph tool, found by name.
    TillSidorna();
    // Set after the page window has opened; it sends the back button to the graph window instead
    // of the layout window.
    Layout().OHBild = true;
    s().cmdBacka5.Klicka();
    EXPECT_FALSE(s().Laddat());
    Formulär* graf = FönsterMedNamn(QStringLiteral("frmVäljKurva"));
    ASSERT_NE(graf, nullptr);
    EXPECT_TRUE(graf->Visas());
    auto* visa = KontrollIFönster<Knapp>(graf, QStringLiteral("cmdVisaMedKoeff"));
    ASSERT_NE(visa, nullptr);
    EXPECT_TRUE(visa->Enabled());
}

TEST_F(Sidfönster, HjälpOchAvslut) {
    FalskaPlatser(1);
    TillSidorna();
    s().cmdHjälp.Klicka();
    // Section numbers, each followed by £, the last one too.
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("5£6£7£9£10£11£"));
    EXPECT_DOUBLE_EQ(Fönster<frmHjälp>().Top(), s().Top() + 0.465 * Metrik().FönsterHöjd);
    s().cmdAllHjälp.Klicka();
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));
    EXPECT_TRUE(s().Visas());
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Ja);
    s().cmdAvsluta5.Klicka();
    EXPECT_EQ(avslut, 1);
}

// "Visa nästa sida" by mouse walks the whole sheet in every layout mode, page
// by page as the page writer lays it out, and goes on after a printout too.
TEST_F(Sidfönster, NästaSidaMedMusenFöljerSidskrivarenIVarjeLäge) {
    // Pointers to members let the table name the option buttons before any window exists; each
    // turn applies them to the layout window it has just opened.
    struct Läge {
        Alternativ frmLayout::*alternativ;
        const char* namn;
    };
    const Läge lägen[] = {{&frmLayout::OptKolumner, "kolumner"},
                          {&frmLayout::OptEnITaget, "en i taget"},
                          {&frmLayout::OptRutig, "rutigt"},
                          {&frmLayout::OptRandig, "linjerat"},
                          {&frmLayout::OptOmönstrat, "omönstrat"}};
    for (const Läge& läge : lägen) {
        SCOPED_TRACE(läge.namn);
        // Every mode starts from a full reset, followed by the registrations, and the windows are
        // fetched anew afterwards so that nothing carries over from the mode before.
        ÅterställAllt();
        RegistreraMomentgeneratorer();
        RegistreraStartfönstren();
        std::vector<int> typer;
        // Spreads the types over 1 to 40: 1, 8, 15, 22, 29, 36, 3 and so on. As 7 and 40 have no
        // common factor, all 40 types come once before the first repeat at i = 40.
        for (int i = 0; i < 75; ++i) typer.push_back(1 + (i * 7) % 40);
        VäljProcent(typer);
        frmLayout& l = ÖppnaLayout();
        KlickaVal(l.*läge.alternativ);
        Klicka(l.cmdFortsätta4);
        frmSidor& f = s();
        ASSERT_TRUE(f.Visas());
        int sidor = 1;
        while (f.cmdNästaSida.Enabled() && sidor < 100) {
            const int förra = FörstaPå(sidor);
            Klicka(f.cmdNästaSida);
            ++sidor;
            ASSERT_EQ(Layout().AktuellSida, sidor);
            EXPECT_GT(FörstaPå(sidor), förra);
        }
        EXPECT_TRUE(Sidor().AllaUppgifterSkrivna);
        // One at a time gives a page for each of the 75 exercises, which is why the loop's limit
        // has to lie above 75.
        if (Layout().EnITaget) { EXPECT_EQ(sidor, 75); }
        else EXPECT_GE(sidor, 3);

        // After a printout the page buttons bring the preview back and go on.
        if (!Layout().EnITaget) {
            while (Layout().AktuellSida > 1) Klicka(f.cmdFöregåendeSida);
            dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
            Klicka(f.cmdSkrivUt);
            EXPECT_NE(&Ut(), &f.pctSida.Bild());
            // The printout was started from page 1, so this one click must both bring the preview
            // back and move on to page 2.
            Klicka(f.cmdNästaSida);
            EXPECT_EQ(&Ut(), &f.pctSida.Bild());
            EXPECT_EQ(Layout().AktuellSida, 2);
            EXPECT_TRUE(f.cmdSkrivUt.Enabled());
            Klicka(f.cmdFöregåendeSida);
            EXPECT_EQ(Layout().AktuellSida, 1);
        }
    }
}

}  // namespace
}  // namespace zok::test
