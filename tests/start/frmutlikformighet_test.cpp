// The similar-triangles bench: opened from the start menu's hidden button,
// its test button and its way back; loading it leaves the random numbers
// alone.
#include "tests/start/fixtur.h"

#include "core/slump.h"
#include "figures/utlikformighet.h"
#include "platform/qtyta.h"
#include "start/frmutlikformighet.h"
#include "start/frmvalkommen.h"
#include "tests/support/mus.h"

#include <QImage>

namespace zok::test {
namespace {

class Likformighetsbänk : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        Kör().FigurTextDelare = 350;   // as the start menu leaves it
    }
    static frmUTLikformighetBänk& bänk() { return Fönster<frmUTLikformighetBänk>(); }
    int Bläck() {
        const QImage bild = bänk().pctBildruta.Bildyta().Bild();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 128;
        return n;
    }
};

TEST_F(Likformighetsbänk, DoldaKnappenÖppnarBänkenOchTillbakaStängerDen) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    EXPECT_FALSE(meny.cmdTillLikformighet.Visible());
    EXPECT_EQ(meny.cmdTillLikformighet.Caption(), QStringLiteral("Testa Likformighet"));
    meny.cmdTillLikformighet.SetVisible(true);   // a developer's build shows it
    Klicka(meny.cmdTillLikformighet);
    EXPECT_TRUE(bänk().Visas());
    EXPECT_FALSE(meny.Visas());
    EXPECT_EQ(bänk().Caption(), QStringLiteral("Likformighet procedurerna"));
    EXPECT_DOUBLE_EQ(bänk().Width(), 15360);
    EXPECT_DOUBLE_EQ(bänk().Height(), 11520);
    EXPECT_EQ(UTLikformighet().Testbredd, 9000);

    Klicka(bänk().cmdBacka);
    EXPECT_TRUE(Fönster<frmVälkommen>().Visas());
    EXPECT_FALSE(bänk().Laddat());
}

TEST_F(Likformighetsbänk, LaddningenRörInteSlumptalen) {
    StandardSlump().Frö(34);
    const double väntat = Rnd();
    StandardSlump().Frö(34);
    bänk().Show();
    EXPECT_DOUBLE_EQ(Rnd(), väntat);
}

TEST_F(Likformighetsbänk, TestknappenRitarEttParIBildrutan) {
    bänk().Show();
    EXPECT_EQ(Bläck(), 0);
    Klicka(bänk().cmdTestaLikformigaTrianglar);
    EXPECT_EQ(&Ut(), &bänk().pctBildruta.Bild());
    const int första = Bläck();
    EXPECT_GT(första, 500);
    // Pressed again it clears and draws a new pair.
    Klicka(bänk().cmdTestaLikformigaTrianglar);
    EXPECT_GT(Bläck(), 500);
}

}  // namespace
}  // namespace zok::test
