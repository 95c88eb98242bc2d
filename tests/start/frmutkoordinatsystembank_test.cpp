// The coordinate figures' bench: opened from the start menu's hidden button,
// its load, its test buttons and its way back.
#include "tests/start/fixtur.h"

#include "figures/utkoordinatsystem.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "start/frmutkoordinatsystembank.h"
#include "start/frmvalkommen.h"

#include <QDir>
#include <QImage>
#include <QWidget>

namespace zok::test {
namespace {

// Tests the bench partly on its real picture box and partly on recording surfaces, which log each
// text with its position and font state so that exact output can be compared. SättUt swaps the
// main surface and SättFönsteryta the one for the working values. Both swaps come after Show,
// since opening the bench makes its own picture the output. Picture, cursor position and chosen
// surface carry over from press to press, so the order within a test matters.
class Koordinatbänk : public Fönstertest {
protected:
    static frmUtKoordinatsystemBänk& bänk() { return Fönster<frmUtKoordinatsystemBänk>(); }
    void TearDown() override {
        // The recording surfaces are locals of the tests and are already destroyed when this runs,
        // so the pointer is cleared before the base tear-down.
        UtKoordinatsystem().SättFönsteryta(nullptr);
        Fönstertest::TearDown();
    }
    // Gray 127 or lower counts as ink, and an image without pixels gives 0.
    static int Bläck(const QImage& bild) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 128) ++n;
        return n;
    }
    // Returned by value, so a test can keep one picture and compare it with a later one.
    QImage Bilden() { return bänk().pctBildruta.Bildyta().Bild(); }
};

TEST_F(Koordinatbänk, DoldaKnappenIStartmenynÖppnarBänken) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    EXPECT_FALSE(meny.cmdTestaUtKoordinatsystem.Visible());
    EXPECT_EQ(meny.cmdTestaUtKoordinatsystem.Caption(), QStringLiteral("Testa UtKoordinatsystem"));
    meny.cmdTestaUtKoordinatsystem.SetVisible(true);  // a developer's build shows it
    meny.cmdTestaUtKoordinatsystem.Klicka();
    EXPECT_TRUE(bänk().Visas());
    EXPECT_FALSE(meny.Visas());
    // The bench fills the screen and its picture is the output surface.
    EXPECT_EQ(bänk().Caption(), QStringLiteral("UtKoordinatsystem"));
    EXPECT_DOUBLE_EQ(bänk().Left(), 0);
    EXPECT_DOUBLE_EQ(bänk().Top(), 0);
    EXPECT_DOUBLE_EQ(bänk().Width(), 15360);
    EXPECT_DOUBLE_EQ(bänk().Height(), 11520);
    EXPECT_EQ(&Ut(), &bänk().pctBildruta.Bild());
    EXPECT_EQ(Ut().FontName(), QStringLiteral("arial"));
    EXPECT_FLOAT_EQ(Ut().FontSize(), 20);

    bänk().cmdBacka.Klicka();
    EXPECT_TRUE(meny.Visas());
    EXPECT_FALSE(bänk().Laddat());
}

TEST_F(Koordinatbänk, SkalindelningenSkrivsTvåGånger) {
    bänk().Show();
    InspelningsYta ut, fönster;
    SättUt(&ut);
    UtKoordinatsystem().SättFönsteryta(&fönster);
    bänk().cmdTestaSkalindelning.Klicka();
    // Numbers are written with a decimal comma, a trailing blank and a leading blank in the place
    // of a minus sign: " 20,1 " but "-2 ". With step 1 from -2 the first mark at or above 20,1 is
    // 21, which is 23 steps.
    const QStringList påUt{"Övre = ", " 20,1 ", "Undre = ", "-2 ", "AntalSteg = ", " 15 ", " 1 ",
                           "Slask = ", " 2 ", "Antal steg till slut = ", " 23 "};
    EXPECT_EQ(ut.Texter(), påUt);
    // Two empty lines between the step and "Slask = ".
    const auto& logg = ut.Logg();
    // Entry 6 is the step and entry 7 is "Slask = ". One ordinary line feed and two empty lines
    // make three text heights.
    EXPECT_DOUBLE_EQ(logg[7].y1 - logg[6].y1, 3 * ut.TextHeight());
    QStringList rader, feta;
    // The log can also hold drawing that is not text, so only text entries are gathered. Bold is
    // read from the state stored with each entry, not from the surface afterwards.
    for (const Ritning& d : fönster.Logg())
        if (d.slag == Ritslag::Text) {
            rader << d.text;
            if (d.läge.fet) feta << d.text;
        }
    // Two texts for the start value, then one label for each whole number from -2 to 21: 23 steps
    // need 24 labels. The test stops here on a wrong count, since the lines below index into the
    // list.
    ASSERT_EQ(rader.size(), 2 + 24);
    EXPECT_EQ(rader.mid(0, 2), (QStringList{"Startvärde = ", "-2 "}));
    EXPECT_EQ(rader[2], QStringLiteral("-2"));
    EXPECT_EQ(rader.back(), QStringLiteral("21"));
    // Labels divisible by five are bold, zero included.
    EXPECT_EQ(feta, (QStringList{"0", "5", "10", "15", "20"}));
    // Bold must not stay on after the last label and leak into later text.
    EXPECT_FALSE(fönster.FontBold());
    bänk().cmdTestaSkalindelning.Klicka();  // nothing is cleared
    // The eleven texts are logged a second time, giving 22.
    EXPECT_EQ(ut.Texter().size(), 2 * påUt.size());
}

TEST_F(Koordinatbänk, TestknapparnaRitarIBildrutan) {
    bänk().Show();
    InspelningsYta ut;
    SättUt(&ut);
    bänk().cmdTallinje.Klicka();  // does nothing
    EXPECT_TRUE(ut.Logg().empty());
    // The button has neither drawn on the recording surface nor switched to another one.
    EXPECT_EQ(&Ut(), &ut);

    // The ink already in the box before the first figure, so the next check measures only what is
    // added.
    const int tom = Bläck(Bilden());
    bänk().cmdTestaRutblad.Klicka();
    // This button makes the bench's picture the output again, although the test had set a
    // recording surface. From here on the ink is counted in the real box.
    EXPECT_EQ(&Ut(), &bänk().pctBildruta.Bild());
    const int rutblad = Bläck(Bilden());
    EXPECT_GT(rutblad, tom + 500);
    // "Kolla linje mellan P1 och P2" clears first: twice gives the same picture.
    bänk().cmdKollaP1P2.Klicka();
    const QImage p1p2 = Bilden();
    bänk().cmdKollaP1P2.Klicka();
    EXPECT_EQ(Bilden(), p1p2);
    EXPECT_FLOAT_EQ(Ut().CurrentX(), 0);
    bänk().Command1.Klicka();
    // The position left behind differs between the buttons: 0 before this press, 200 after it and
    // 500 after the flexible system below.
    EXPECT_FLOAT_EQ(Ut().CurrentX(), 200);
    bänk().cmdTestaPunktK2.Klicka();
    bänk().cmdKoordinatsystemFlexibelt.Klicka();
    EXPECT_FLOAT_EQ(Ut().CurrentX(), 500);
    EXPECT_GT(Bläck(Bilden()), 500);

    // Takes the place of the bench's text box for one press, so that texts and font can be read.
    InspelningsYta fönster;
    UtKoordinatsystem().SättFönsteryta(&fönster);
    bänk().cmdNySkala.Klicka();
    EXPECT_TRUE(fönster.Texter().contains(QStringLiteral("Antal steg = ")));
    EXPECT_EQ(fönster.FontName(), QStringLiteral("Times new roman"));

    UtKoordinatsystem().SättFönsteryta(&bänk().pctFönstertext.Bild());  // back to the bench text box
    bänk().cmdNySkala.Klicka();
    // A picture of the bench for a person to look at.
    QWidget* w = bänk().Widget();
    const QImage bild = w->grab().toImage();
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    EXPECT_TRUE(bild.save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("koordinatbank.png"))));

    // Pressed last, as it ends the program. No answer is lined up for a question first.
    bänk().Command2.Klicka();
    EXPECT_EQ(avslut, 1);
}

}  // namespace
}  // namespace zok::test
