// The solid figures' bench: opened from the start menu's hidden button, every
// test button clicked with the mouse, the prisms' trace, the cone's width for
// the buttons after it, and the ways on and back.
#include "tests/start/fixtur.h"

#include "core/korvarden.h"
#include "core/slump.h"
#include "figures/utvolymkroppar.h"
#include "output/frmsidor.h"
#include "platform/qtyta.h"
#include "start/frmutvolymkroppar.h"
#include "start/frmvalkommen.h"
#include "tests/support/mus.h"

#include <QDir>
#include <QImage>
#include <QWidget>

namespace zok::test {
namespace {

class Volymbänk : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        // The start menu works out the screen metrics the bench reads.
        Fönster<frmVälkommen>().Load();
        Kör().FigurTextDelare = 350;
        StandardSlump().Frö(24);
    }
    void TearDown() override {
        UTVolymKroppar().SättFönsteryta(nullptr);
        Fönstertest::TearDown();
    }
    static frmUTVolymKropparBänk& bänk() { return Fönster<frmUTVolymKropparBänk>(); }
    static int Bläck(Bildruta& ruta) {
        const QImage& bild = ruta.Bildyta().BildRef();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 128;
        return n;
    }
};

TEST_F(Volymbänk, DoldaKnappenÖppnarBänkenOchTillbaka) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    EXPECT_FALSE(meny.cmdTestaVolymkroppar.Visible());
    EXPECT_EQ(meny.cmdTestaVolymkroppar.Caption(), QStringLiteral("Testa Volymkroppar"));
    meny.cmdTestaVolymkroppar.SetVisible(true);   // a developer's build shows it
    Klicka(meny.cmdTestaVolymkroppar);
    ASSERT_TRUE(bänk().Visas());
    EXPECT_FALSE(meny.Visas());
    EXPECT_EQ(bänk().Caption(), QStringLiteral("Procedurer, som ritar kroppar"));
    EXPECT_DOUBLE_EQ(bänk().Left(), 0);
    EXPECT_DOUBLE_EQ(bänk().Width(), 15360);
    EXPECT_EQ(&Ut(), &bänk().pctBildruta.Bild());
    EXPECT_FLOAT_EQ(Ut().CurrentX(), 500);
    EXPECT_EQ(bänk().Testbredd, CInt(static_cast<double>(Metrik().Skärmskala) * 9000));
    Klicka(bänk().cmdTillbaka);
    EXPECT_TRUE(meny.Visas());
    EXPECT_FALSE(bänk().Laddat());
    EXPECT_EQ(UTVolymKroppar().Fönsteryta(), nullptr);
}

TEST_F(Volymbänk, VarjeKnappRitarMedMusen) {
    bänk().Show();
    frmUTVolymKropparBänk& b = bänk();
    for (Knapp* k : {&b.cmdTestaKlot, &b.cmdTestaRitaRätblock, &b.cmdTestaLinjera, &b.cmdTestaRutKloss,
                     &b.cmdTestaPrismaStående, &b.cmdTestaPrismaLiggande, &b.cmdTestaCylinder, &b.cmdTestaRätblock,
                     &b.cmdTestaKon}) {
        const std::string namn = k->Caption().toStdString();
        for (int gång = 0; gång < 5; ++gång) {
            b.pctBildruta.Cls();
            ASSERT_EQ(Bläck(b.pctBildruta), 0) << namn;
            Klicka(*k);
            EXPECT_GT(Bläck(b.pctBildruta), 200) << namn;
            EXPECT_EQ(&Ut(), &b.pctBildruta.Bild()) << namn;
        }
    }
    // After the cone the buttons that use the test width draw 4000 wide.
    EXPECT_EQ(b.Testbredd, 4000);

    // The prisms write their working values at the right, each on a cleared box.
    b.pctFönstertext.Cls();
    Klicka(b.cmdTestaPrismaStående);
    const int stående = Bläck(b.pctFönstertext);
    EXPECT_GT(stående, 500);
    Klicka(b.cmdTestaPrismaLiggande);
    EXPECT_GT(Bläck(b.pctFönstertext), 500);
    EXPECT_LT(Bläck(b.pctFönstertext), stående);   // fewer lines

    // A picture of the bench with the cylinder, for a person to look at.
    Klicka(b.cmdTestaCylinder);
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    EXPECT_TRUE(b.Widget()->grab().toImage().save(
        QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("volymkroppar_bank.png"))));
}

TEST_F(Volymbänk, TillSidorLämnarBänkenÖppen) {
    bänk().Show();
    Klicka(bänk().cmdTillSidor);
    EXPECT_TRUE(Fönster<frmSidor>().Visas());
    EXPECT_TRUE(bänk().Laddat());
}

}  // namespace
}  // namespace zok::test
