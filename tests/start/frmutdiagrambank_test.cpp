// The diagram figures' bench: opened from the start menu's hidden button,
// every test button clicked with the mouse, the trace of the charts, the
// table on a run without a surface, and the way back.
#include "tests/start/fixtur.h"

#include "core/slump.h"
#include "figures/utdiagram.h"
#include "platform/qtyta.h"
#include "start/frmutdiagrambank.h"
#include "start/frmvalkommen.h"
#include "tests/support/mus.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace zok::test {
namespace {

class Diagrambänk : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        Kör().FigurTextDelare = 350;
        StandardSlump().Frö(11);
    }
    void TearDown() override {
        UtDiagram().SättRadmeddelande(nullptr);
        StängUtDiagram();
        Fönstertest::TearDown();
    }
    static frmUtDiagramBänk& bänk() { return Fönster<frmUtDiagramBänk>(); }
    static int Bläck(Bildruta& ruta) {
        const QImage& bild = ruta.Bildyta().BildRef();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 128;
        return n;
    }
};

TEST_F(Diagrambänk, DoldaKnappenÖppnarBänkenOchTillbaka) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    EXPECT_FALSE(meny.cmdTillUtDiagram.Visible());
    EXPECT_EQ(meny.cmdTillUtDiagram.Caption(), QStringLiteral("Testa UtDiagram"));
    meny.cmdTillUtDiagram.SetVisible(true);   // a developer's build shows it
    Klicka(meny.cmdTillUtDiagram);
    ASSERT_TRUE(bänk().Visas());
    EXPECT_FALSE(meny.Visas());
    EXPECT_EQ(bänk().Caption(), QStringLiteral("UtDiagram"));
    EXPECT_DOUBLE_EQ(bänk().Left(), 0);
    EXPECT_DOUBLE_EQ(bänk().Width(), 15360);
    EXPECT_DOUBLE_EQ(bänk().Height(), 11520);
    EXPECT_DOUBLE_EQ(bänk().pctBild.Left(), 360);
    EXPECT_DOUBLE_EQ(bänk().pctBild.Top(), 840);
    EXPECT_DOUBLE_EQ(bänk().pctBild.Width(), 8775);
    EXPECT_DOUBLE_EQ(bänk().pctBild.Height(), 8175);
    EXPECT_EQ(&Ut(), &bänk().pctBild.Bild());
    EXPECT_EQ(bänk().cmdBacka.Caption(), QString::fromUtf8("Tillbaka till välkommen"));

    // A chart leaves its state in the diagram window; the way back unloads it.
    Klicka(bänk().Command1);
    EXPECT_EQ(UtDiagram().Läge().Rubrik, QStringLiteral("Linjediagram"));
    Klicka(bänk().cmdBacka);
    EXPECT_TRUE(meny.Visas());
    EXPECT_FALSE(bänk().Laddat());
    EXPECT_TRUE(UtDiagram().Läge().Rubrik.isEmpty());
}

TEST_F(Diagrambänk, VarjeKnappMedMusen) {
    bänk().Show();
    struct Fall {
        Knapp* knapp;
        bool ritar;
    };
    frmUtDiagramBänk& b = bänk();
    const Fall fall[] = {
        {&b.cmdBMI, true},           {&b.cmdTalradda, false},      {&b.Command2, true},
        {&b.cmdTabell, true},        {&b.cmdGraderaAxlar, false},  {&b.cmdAvprickTabell, true},
        {&b.cmdAvprickning, true},   {&b.cmdGausskurva, true},     {&b.cmdCirkeldiagram, true},
        {&b.Command1, true},         {&b.cmdStolpdiagram, true},   {&b.cmdStapeldiagram, true},
        {&b.cmdHistogram, true},     {&b.cmdDiagramaxlar, true},   {&b.cmdTrädDiagram, true},
        {&b.cmdLinjediagram, false}, {&b.cmdLinjeMedText, true},   {&b.cmdTestaTalLinjen, true},
        {&b.cmdTestaKlockaD, true},  {&b.cmdTestaKlockaA, true},   {&b.cmdStambladsdiagram, true},
        {&b.cmdLådagram, true},
    };
    for (const Fall& f : fall) {
        const std::string namn = f.knapp->Caption().toStdString();
        EXPECT_FALSE(f.knapp->Caption().isEmpty());
        Klicka(b.cmdSudda);
        EXPECT_EQ(Bläck(b.pctBild), 0) << namn;
        Klicka(*f.knapp);
        if (f.ritar) {
            EXPECT_GT(Bläck(b.pctBild), 200) << namn;
        } else
            EXPECT_EQ(Bläck(b.pctBild), 0) << namn;
        EXPECT_EQ(&Ut(), &b.pctBild.Bild()) << namn;
    }
}

TEST_F(Diagrambänk, TabellUtanYtaRitarIBildrutanOchSpåretVisas) {
    bänk().Show();
    SättUt(nullptr);   // no surface set in the run yet
    Klicka(bänk().cmdTabell);
    EXPECT_EQ(&Ut(), &bänk().pctBild.Bild());
    EXPECT_GT(Bläck(bänk().pctBild), 200);
    EXPECT_EQ(Bläck(bänk().pctFönstertext), 0);

    // A chart with axes writes its trace, shown at the right; "Sudda" leaves it.
    Klicka(bänk().Command1);
    EXPECT_EQ(UtDiagram().Spår().Rader.size(), 26);
    const int spår = Bläck(bänk().pctFönstertext);
    EXPECT_GT(spår, 100);
    Klicka(bänk().cmdSudda);
    EXPECT_EQ(Bläck(bänk().pctFönstertext), spår);
    // "Tabell" after a figure draws over it without clearing.
    Klicka(bänk().cmdCirkeldiagram);
    const int cirkel = Bläck(bänk().pctBild);
    Klicka(bänk().cmdTabell);
    EXPECT_GT(Bläck(bänk().pctBild), cirkel);

    // A picture of the bench with the line chart and its trace, for a person to look at.
    Klicka(bänk().Command1);
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    EXPECT_TRUE(bänk().Widget()->grab().toImage().save(
        QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("utdiagram_bank.png"))));
}

}  // namespace
}  // namespace zok::test
