// The screen metrics and the working-drive window.
#include "tests/start/fixtur.h"

#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"

#include <QDir>

namespace zok::test {
namespace {

// Checks the screen metrics that are set as windows load, and the window where the working drive
// is chosen before the start menu. The metrics test loads the windows again for three screen sizes
// and compares the shared metrics with worked-out values. The other tests run on the fixture's
// screen of 15360 by 11520 with two drives, hem and usb, and follow a choice in the drive list
// into the shared Enhetsval. Dialog answers are queued before the click that asks for them, and
// avslut shows whether the program was told to end.
class VäljEnhet : public Fönstertest {};

TEST_F(VäljEnhet, MåttenFörTvåSkärmar) {
    const struct {
        double bredd, höjd;
        Långt FB, FH;
        double FontFaktor, FontLiten, FontMellan, FontStor;
        Långt nettoBredd, nettoHöjd;
        // The net sizes are 93 % of the screen, rounded: 0.93 * 15360 = 14284.8 gives 14285.
        // Skärmskala grows with the width and Typskala with the height: the second screen is 1.875
        // times as wide and 1.40625 times as high as the first, so 0.93243 becomes 1.74830 and
        // 1.31123.
        double skärmskala, typskala;
    } fall[] = {
        {15360, 11520, 15360, 11520, 1, 8.2286, 10.0174, 17.7231, 14285, 10714, 0.93243, 0.93243},
        {28800, 16200, 28800, 16200, 1.40625, 11.5714, 14.0870, 24.9231, 26784, 15066, 1.74830, 1.31123},
        // Wider than a 16-bit value holds. On screens wider than 4 : 3 type
        // sizes follow the height, as the controls' heights do.
        {57600, 21600, 57600, 21600, 1.875, 15.4286, 18.7826, 33.2308, 53568, 20088, 3.49661, 1.74830},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.bredd);
        skärm.bredd = f.bredd;
        skärm.höjd = f.höjd;
        // The metrics are worked out during load, so windows left from the previous size must go
        // before the new size can take effect.
        LaddaUrAllaFönster();
        Fönster<frmVäljEnhet>().Load();
        const Skärmmetrik& m = Metrik();
        EXPECT_EQ(m.FönsterBredd, f.FB);
        EXPECT_EQ(m.FönsterHöjd, f.FH);
        EXPECT_FLOAT_EQ(m.Skalfaktor, 1.0f);
        EXPECT_NEAR(m.FontFaktor, f.FontFaktor, 1e-6);
        EXPECT_NEAR(m.FontLiten, f.FontLiten, 1e-4);
        EXPECT_NEAR(m.FontMellan, f.FontMellan, 1e-4);
        EXPECT_EQ(m.FontStandard, m.FontMellan);
        EXPECT_NEAR(m.FontStor, f.FontStor, 1e-4);
        // The net sizes and the two scales are checked after the start menu has loaded too. m
        // refers to the shared metrics, so it sees what this load writes.
        Fönster<frmVälkommen>().Load();
        EXPECT_EQ(m.SkärmBreddNetto, f.nettoBredd);
        EXPECT_EQ(m.SkärmHöjdNetto, f.nettoHöjd);
        EXPECT_NEAR(m.Skärmskala, f.skärmskala, 1e-5);
        EXPECT_NEAR(m.Typskala, f.typskala, 1e-5);
    }
}

TEST_F(VäljEnhet, FönstretTäckerSkärmenOchHarSinaTexter) {
    frmVäljEnhet& e = Fönster<frmVäljEnhet>();
    // Neither Load nor Show is called here: the first property read must already find the window
    // laid out.
    EXPECT_EQ(e.Caption(), QStringLiteral("Välj enhet  ZOKX version 2023-08-22"));
    EXPECT_EQ(e.Left(), 0);
    EXPECT_EQ(e.Width(), 15360);
    EXPECT_EQ(e.Height(), 11520);
    EXPECT_DOUBLE_EQ(e.Drive1.Left(), 0.4 * 15360);
    EXPECT_DOUBLE_EQ(e.Drive1.Top(), 0.35 * 11520);
    EXPECT_DOUBLE_EQ(e.Drive1.FontSize(), 13);  // 11520 / 900 rounded
    EXPECT_DOUBLE_EQ(e.lblVäljEnhet.FontSize(), 15);
    EXPECT_DOUBLE_EQ(e.lblObservera4.FontSize(), 10);
    EXPECT_EQ(e.lblObservera4.ForeColor(), QBColor(2));
    EXPECT_EQ(e.lblVäljEnhet.Caption(), QStringLiteral("         Välj enhet:"));
    EXPECT_EQ(e.cmdAvsluta.Caption(), QStringLiteral("Avsluta "));
    EXPECT_TRUE(e.txtEjGy11.Text().startsWith(
        QStringLiteral("ZOK fungerar för de senaste läroplanerna både för gymnasiet och för grundskolan.\r\n")));
    // The instructions say what is true here: no drive letters.
    for (const QString& text : {e.lblInstruktion.Caption(), e.lblObservera4.Caption()}) {
        EXPECT_FALSE(text.contains(QStringLiteral("c: "))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("h: "))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Z:"))) << text.toStdString();
    }
    EXPECT_TRUE(e.lblInstruktion.Caption().startsWith(QStringLiteral("                       Välkommen till ZOK \r\n")));
    EXPECT_TRUE(e.lblInstruktion.Caption().endsWith(
        QStringLiteral("\r\n\r\n\r\n              Klicka på nedåtpilen - välj enhet - klicka sedan på Fortsätt. ")));
    EXPECT_TRUE(e.lblObservera4.Caption().contains(QStringLiteral("ZOKX/DinaVal")));
}

TEST_F(VäljEnhet, ArbetsenhetenFrånListanSistVald) {
    // Set before the load, which reads it. Usb is the second drive, so a list that merely started
    // at its first row would fail below.
    enheter.aktuell = usb.path();
    frmVäljEnhet& e = Fönster<frmVäljEnhet>();
    e.Load();
    // The load takes the drive of the current directory; the list shows it.
    EXPECT_EQ(Enhetsval().ValdEnhet, usb.path());
    EXPECT_TRUE(Enhetsval().ValdEnhetFast.isEmpty());
    ASSERT_EQ(e.Drive1.ListCount(), 2);
    EXPECT_EQ(e.Drive1.ListIndex(), 1);
    EXPECT_EQ(e.Drive1.List(0), QStringLiteral("Hem  (") + hem.path() + QStringLiteral(")"));

    // Shown, the list has the focus, which stores its drive in both values.
    e.Show();
    EXPECT_EQ(Enhetsval().ValdEnhetFast, usb.path());

    // The list already stands on 1, so the choice moves away, back and away again; the last one
    // must win in both values.
    e.Drive1.SetListIndex(0);
    e.Drive1.SetListIndex(1);
    e.Drive1.SetListIndex(0);
    EXPECT_EQ(Enhetsval().ValdEnhet, hem.path());
    EXPECT_EQ(Enhetsval().ValdEnhetFast, hem.path());
    EXPECT_EQ(DinaValMapp(Enhetsval().ValdEnhet), QDir(hem.path()).filePath(QStringLiteral("ZOKX/DinaVal")));
}

TEST_F(VäljEnhet, AvslutaFrågarOchNejLämnarAlltSomDetVar) {
    frmVäljEnhet& e = Fönster<frmVäljEnhet>();
    e.Show();
    // Moves off hem, the drive a fresh window starts with, so that a refused exit which also reset
    // the choice would show.
    e.Drive1.SetListIndex(1);
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Nej);
    e.cmdAvsluta.Klicka();
    EXPECT_EQ(avslut, 0);
    EXPECT_TRUE(e.Visas());
    EXPECT_EQ(Enhetsval().ValdEnhet, usb.path());
    EXPECT_EQ(Metrik().FönsterBredd, 15360);
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Ja);
    e.cmdAvsluta.Klicka();
    EXPECT_EQ(avslut, 1);
}

TEST_F(VäljEnhet, FortsättÖppnarStartmenynOchEnhetsfönstretLämnarSkärmen) {
    frmVäljEnhet& e = Fönster<frmVäljEnhet>();
    e.Show();
    e.cmdFortsätta.Klicka();
    EXPECT_TRUE(Fönster<frmVälkommen>().Visas());
    EXPECT_TRUE(e.Laddat());
    EXPECT_FALSE(e.Visas());
    // One whole screen width to the right: the window stays loaded but lies outside the screen.
    EXPECT_EQ(e.Left(), 15360);
    EXPECT_EQ(e.FontName(), QStringLiteral("Comic sans ms"));
    EXPECT_EQ(Enhetsval().ValdEnhet, hem.path());
}

}  // namespace
}  // namespace zok::test
