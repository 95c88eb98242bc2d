// The geometry figure window as a test panel: loading it makes its picture
// box the output surface, and each test button draws its sample figure there.

#include "start/frmutgeometri.h"

#include "core/korvarden.h"
#include "core/slump.h"
#include "figures/utgeometri.h"
#include "platform/fonsterram.h"
#include "platform/qtyta.h"

#include "fixtur.h"
#include "start/frmvalkommen.h"
#include "tests/support/mus.h"

#include <QDir>
#include <QPixmap>

namespace zok::test {
namespace {

// Checks the geometry panel by pressing its buttons and counting dark pixels in the picture box,
// so most checks ask for ink rather than an exact picture. The fixture sets the text divisor and
// the random seed before each test. Each test then fetches the window through Fönster and shows
// it, which also points Ut() at the box. UTGeometri() is shared state: a button can leave its own
// FigurBredd there, so the order of presses matters where that value is checked.
int Bläck(frmUTGeometriFönster& f) {
    const QImage& bild = f.pctTestruta.Bildyta().BildRef();
    int n = 0;
    // A pixel is ink when its gray value is 127 or lower. Colour counts by brightness: pure red
    // gives 255 * 11 / 32 = 87 and is ink, while yellow gives 215 and is not.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 128;
    return n;
}

class UtGeometriPanel : public Fönstertest {
protected:
    void SetUp() override {
        // The base set-up runs first, so nothing it does can overwrite the two values set below.
        Fönstertest::SetUp();
        Kör().FigurTextDelare = 350;
        StandardSlump().Frö(5);
    }
};

TEST_F(UtGeometriPanel, LaddningGörBildrutanTillUtYtan) {
    frmUTGeometriFönster& f = Fönster<frmUTGeometriFönster>();
    // A value the load must replace. Finding 9000 after Show proves that the load sets the width,
    // not that it was left over.
    UTGeometri().FigurBredd = 1234;
    f.Show();
    // The addresses are compared: the output surface has to be this box's own object, not another
    // one that looks the same.
    EXPECT_EQ(&Ut(), &f.pctTestruta.Bild());
    EXPECT_EQ(UTGeometri().FigurBredd, 9000);
    EXPECT_EQ(f.Caption(), QStringLiteral("UtGeometri"));
    EXPECT_DOUBLE_EQ(f.Width(), 15360);
    EXPECT_DOUBLE_EQ(f.Height(), 11520);
    EXPECT_DOUBLE_EQ(f.Left(), 0);
    EXPECT_DOUBLE_EQ(f.pctTestruta.Width(), 10125);
    EXPECT_EQ(f.cmdTestaTriangel.Caption(), QStringLiteral("Testa triangel"));
}

TEST_F(UtGeometriPanel, VarjeKnappRitarSinFigur) {
    frmUTGeometriFönster& f = Fönster<frmUTGeometriFönster>();
    f.Show();
    Knapp* knappar[] = {&f.cmdLutandePlan,        &f.cmdRitaVektor,          &f.cmdTestaVagn,
                        &f.cmdTestaVikt,          &f.cmdSkrivtext,           &f.cmdTestaCirkelTom,
                        &f.cmdTestaKalkylblad,    &f.cmdTestaRutnätKvadrat,  &f.cmdStreckaLinje,
                        &f.cmdTestaTransversal,   &f.cmdTestaDelHelaProcent, &f.cmdTestaSektor,
                        &f.cmdTestaRiktningMellan, &f.cmdBågBit,             &f.cmdRitaLogo,
                        &f.cmdTestaBråkMultKvadrat, &f.cmdTestaTriangel};
    for (Knapp* k : knappar) {
        // Without this the ink of the first figure would satisfy the check for every later button.
        f.pctTestruta.Cls();
        k->Klicka();
        // The limit is low so that small figures pass too. The caption tells which button failed,
        // since the loop goes on after a failure.
        EXPECT_GT(Bläck(f), 20) << k->Caption().toStdString();
        EXPECT_EQ(&Ut(), &f.pctTestruta.Bild()) << k->Caption().toStdString();
    }
}

TEST_F(UtGeometriPanel, RadienLäggsIEnhetscirkelnOchProvbreddenFöljerKnapparna) {
    frmUTGeometriFönster& f = Fönster<frmUTGeometriFönster>();
    f.Show();
    f.cmdTestaEnhetsCirkeln.Klicka();
    const int cirkel = Bläck(f);
    EXPECT_GT(cirkel, 1000);
    f.cmdTestaRadieIEnhetsCirkel.Klicka();
    const int enRadie = Bläck(f);
    EXPECT_GT(enRadie, cirkel);  // nothing is cleared
    f.cmdTestaRadieIEnhetsCirkel.Klicka();
    // The second radius may fall on pixels that are already dark, so an unchanged count is
    // accepted here, unlike after the first.
    EXPECT_GE(Bläck(f), enRadie);

    f.cmdLutandePlan.Klicka();
    EXPECT_EQ(UTGeometri().FigurBredd, 8000);
    f.cmdTestaSektor.Klicka();
    // The sector's width is checked as a range with both ends included, 2000 to 8000, not as one
    // fixed value.
    EXPECT_GE(UTGeometri().FigurBredd, 2000);
    EXPECT_LE(UTGeometri().FigurBredd, 8000);
    f.cmdTestaBråkMultKvadrat.Klicka();
    // The width is back at 9000 whatever the sector left behind.
    EXPECT_EQ(UTGeometri().FigurBredd, 9000);

    // The panel as it looks, for a reviewer.
    f.cmdTestaTriangel.Klicka();
    // Saving does not create folders, so the folder has to exist first. A failure here shows up as
    // a failed save.
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    EXPECT_TRUE(f.Widget()->grab().save(QStringLiteral(ZOK_ARTEFAKTER "/utgeometri_panel.png")));
}

TEST_F(UtGeometriPanel, AndraKolumnensKnapparRitarMedMusen) {
    frmUTGeometriFönster& f = Fönster<frmUTGeometriFönster>();
    f.Show();
    // Each clears the box itself, or draws over an empty box.
    Knapp* knappar[] = {&f.cmdTestaTangeringspunkterEllips, &f.cmdTestaCirkel, &f.cmdTestaRutnät,
                        &f.cmdTestaDiameter, &f.cmdTestaKorda, &f.cmdTestaRadie, &f.cmdTestaRandvinkel,
                        &f.cmdTestaMedelpunktsvinkel, &f.cmdTestaEllips, &f.cmdTestaHöjd,
                        &f.cmdTestaParallellTrapets, &f.cmdTestaParallellogram, &f.cmdTestaRektangel,
                        &f.cmdTestaPunktbeteckning, &f.cmdTestaMarkeraRät, &f.cmdTestaMarkeraVinkel,
                        &f.cmdTestaTangent, &f.cmdTestaVinkel, &f.cmdTestaVertikalvinkel, &f.cmdTestaYttervinkel,
                        &f.cmdTestaFyrhörning};
    for (Knapp* k : knappar) {
        // Clearing first ties the ink to the button pressed, also for those that draw without
        // clearing.
        f.pctTestruta.Cls();
        test::Klicka(*k);
        EXPECT_GT(Bläck(f), 20) << k->Caption().toStdString();
        EXPECT_EQ(&Ut(), &f.pctTestruta.Bild()) << k->Caption().toStdString();
    }
    EXPECT_EQ(f.cmdTestaMedelpunktsvinkel.Caption(), QStringLiteral("Testa Medelpunktsv."));
    EXPECT_EQ(f.cmdTestaVertikalvinkel.Caption(), QStringLiteral("Testa Vertikalvinklar"));
    // "Testa Cirkel" clears what was drawn before.
    test::Klicka(f.cmdTestaCirkel);
    // The count for the circle alone, used as the reference for the next two presses.
    const int cirkel = Bläck(f);
    test::Klicka(f.cmdTestaRutnät);
    // The grid is drawn on top of the circle, so the count has to grow.
    EXPECT_GT(Bläck(f), cirkel);
    test::Klicka(f.cmdTestaCirkel);
    // An equal count shows that the grid is gone. Had the circle been drawn over it, the count
    // would have stayed above the reference.
    EXPECT_EQ(Bläck(f), cirkel);
}

TEST_F(UtGeometriPanel, TillbakaLederTillStartmenyn) {
    frmUTGeometriFönster& f = Fönster<frmUTGeometriFönster>();
    f.Show();
    EXPECT_EQ(f.cmdTillbaka.Caption(), QString::fromUtf8("Tillbaka till Välkommen"));
    test::Klicka(f.cmdTillbaka);
    EXPECT_TRUE(Fönster<frmVälkommen>().Visas());
    // The window is unloaded, not just hidden behind the menu.
    EXPECT_FALSE(f.Laddat());
}

TEST_F(UtGeometriPanel, AvslutaFrågarFörst) {
    frmUTGeometriFönster& f = Fönster<frmUTGeometriFönster>();
    f.Show();
    f.cmdTestaTriangel.Klicka();
    const int bläck = Bläck(f);
    // The answer has to be lined up before the press, because the question is asked during the
    // click.
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Nej);
    f.cmdAvsluta.Klicka();
    EXPECT_EQ(avslut, 0);
    EXPECT_TRUE(f.Visas());
    // After a no the figure is still there: the same amount of ink as before the question.
    EXPECT_EQ(Bläck(f), bläck);
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Ja);
    f.cmdAvsluta.Klicka();
    // The count is exactly one, so the earlier no added nothing and the yes ended the program
    // once.
    EXPECT_EQ(avslut, 1);
}

}  // namespace
}  // namespace zok::test
