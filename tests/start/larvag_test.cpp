// The teacher's whole path, by mouse and keys only: the working drive, the
// start menu, a topic and three exercise types clicked in their lists with
// the preview, accepting, the layout window, the page window and its next
// page, printing to a PDF file; then saving the selection, loading it again
// from the start menu, going back from the layout window and forward again.
// No handler is called and no list index is set from code.
#include "tests/start/fixtur.h"
#include "tests/start/startvag.h"
#include "tests/support/mus.h"

#include "core/slump.h"
#include "core/txt.h"
#include "output/frmfacitalternativ.h"
#include "output/frmlayout.h"
#include "output/frmsidor.h"
#include "output/frmsparahamtatabortval.h"
#include "output/urvalskoppling.h"
#include "output/utskrift.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"
#include "start/registrering.h"
#include "topics/moment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

namespace zok::test {
namespace {

class Lärarvägen : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        ASSERT_TRUE(utskrifter.isValid());
        skrivare = std::make_unique<PdfSkrivarval>(utskrifter.path());
        m_förraSkrivare = SättUtskrivare(skrivare.get());
        Urvalskopplingen() = Urvalskoppling{};
        RegistreraMomentgeneratorer();
        RegistreraStartfönstren();
    }
    void TearDown() override {
        Fönstertest::TearDown();
        SättUtskrivare(m_förraSkrivare);
        Urvalskopplingen() = Urvalskoppling{};
    }

    // The window the teacher sees now, as a picture kept for a person.
    static void Bild(Formulär& f, const QString& namn) {
        QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
        f.Widget()->grab().toImage().save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(namn));
    }
    // The fonts a PDF file uses (pdffonts).
    static QString PdfTypsnitt(const QString& fil) {
        QProcess p;
        p.start(QStringLiteral("pdffonts"), {fil});
        if (!p.waitForFinished(30000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The number of pages of a PDF file.
    static int PdfSidor(const QString& fil) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {fil});
        if (!p.waitForFinished(30000)) return -1;
        for (const QString& rad : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (rad.startsWith(QLatin1String("Pages:"))) return rad.mid(6).trimmed().toInt();
        return -1;
    }

    // In the exercise window: a type by a click on its row, then the number
    // wished typed and "Acceptera" clicked.
    void VäljTyp(frmUppgifter& u, int typ, int antal) {
        ASSERT_TRUE(KlickaRad(u.lstUppgifter, Txt(typ, ". ")));
        EXPECT_EQ(Plats(0).Uppgiftsnummer, typ);
        EXPECT_FALSE(Plats(0).Uppgiftstext.isEmpty());
        Skriv(u.txtAntal, Txt(antal));
        Klicka(u.cmdAcceptera);
    }

    QTemporaryDir utskrifter;
    std::unique_ptr<PdfSkrivarval> skrivare;

private:
    Skrivarval* m_förraSkrivare = nullptr;
};

TEST_F(Lärarvägen, FrånEnhetTillPapperOchTillbakaMedEttSparatVal) {
    // The working drive and the start menu.
    TillMomentfönstret(*dialoger);
    if (HasFatalFailure()) return;
    frmVälkommen& meny = Fönster<frmVälkommen>();

    // The topic by a click on its row.
    frmMoment& moment = Fönster<frmMoment>();
    ASSERT_TRUE(moment.Visas());
    ASSERT_TRUE(KlickaRad(moment.lstMoment, QStringLiteral("47  Procent")));
    EXPECT_EQ(moment.lstMoment.ListIndex(), 46);
    Bild(moment, QStringLiteral("vag_moment.png"));
    Klicka(moment.cmdFortsätta2);

    // Three types, 25 of each, previewed and accepted.
    frmUppgifter& uppgifter = Fönster<frmUppgifter>();
    ASSERT_TRUE(uppgifter.Visas());
    // A variant that repeats one before it is dropped with a notice.
    dialoger->TillåtMeddelande(QStringLiteral("ZOKX har tagit bort "));
    VäljTyp(uppgifter, 2, 25);
    VäljTyp(uppgifter, 33, 25);
    VäljTyp(uppgifter, 40, 25);
    const int valda = Valda().AntalValda;
    ASSERT_GE(valda, 65);
    EXPECT_EQ(uppgifter.txtTotaltAntal.Text().trimmed(), Txt(valda));
    Bild(uppgifter, QStringLiteral("vag_uppgifter.png"));
    Klicka(uppgifter.cmdFortsätta3);

    // The layout window, then the pages.
    frmLayout& layout = Fönster<frmLayout>();
    ASSERT_TRUE(layout.Visas());
    EXPECT_EQ(layout.cmbFontval.Text(), QStringLiteral("Times New Roman"));
    Skriv(layout.txtTypStorlekFrågor, QStringLiteral("12"));
    Klicka(layout.TxtHuvudrubrik);
    EXPECT_EQ(Layout().TypstorlekFrågor, 12);
    Klicka(layout.cmdFortsätta4);
    frmSidor& sidor = Fönster<frmSidor>();
    ASSERT_TRUE(sidor.Visas());
    EXPECT_EQ(Layout().AktuellSida, 1);
    ASSERT_TRUE(sidor.cmdNästaSida.Enabled());
    const QImage sida1 = sidor.pctSida.Bildyta().Bild().copy();
    Bild(sidor, QStringLiteral("vag_sida1.png"));
    Klicka(sidor.cmdNästaSida);
    EXPECT_EQ(Layout().AktuellSida, 2);
    EXPECT_GT(Sidor().FörstaUppgiftPåSida[2], 1);
    EXPECT_NE(sidor.pctSida.Bildyta().Bild(), sida1);
    Bild(sidor, QStringLiteral("vag_sida2.png"));
    int sidorTotalt = 2;
    while (sidor.cmdNästaSida.Enabled() && sidorTotalt < 20) {
        Klicka(sidor.cmdNästaSida);
        ++sidorTotalt;
    }
    EXPECT_EQ(Layout().AktuellSida, sidorTotalt);
    EXPECT_GE(sidorTotalt, 3);

    // Printing with complete answer sheets.
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Ja);
    Klicka(sidor.cmdSkrivUt);
    frmFacitalternativ& facit = Fönster<frmFacitalternativ>();
    ASSERT_TRUE(facit.Visas());
    KlickaVal(facit.optLösningAlla);
    Klicka(facit.cmdFortsätt);
    ASSERT_EQ(skrivare->Filer().size(), 1);
    const QString pdf = skrivare->Filer().front();
    EXPECT_GE(PdfSidor(pdf), 2 * sidorTotalt - 1);
    // The sheet is in the font the layout window shows.
    const QString typsnitt = PdfTypsnitt(pdf);
    EXPECT_TRUE(typsnitt.contains(QStringLiteral("LiberationSerif"))) << typsnitt.toStdString();
    EXPECT_FALSE(typsnitt.contains(QStringLiteral("LiberationSans"))) << typsnitt.toStdString();

    // Saving the selection under a typed name.
    ASSERT_TRUE(sidor.cmdSparaValen.Visible());
    Klicka(sidor.cmdSparaValen);
    frmSparaHämtaTaBortVal& spara = Fönster<frmSparaHämtaTaBortVal>();
    ASSERT_TRUE(spara.Visas());
    EXPECT_TRUE(spara.optSpara.Value());
    Skriv(spara.txtFilS, QStringLiteral("Procent 8B"));
    Klicka(spara.cmdSJa);
    EXPECT_TRUE(QFile::exists(QDir(hem.path()).filePath(QStringLiteral("ZOKX/DinaVal/Procent 8B"))));

    // The saved-choices window leads back to the start menu.
    Klicka(spara.cmdBacka);
    ASSERT_TRUE(meny.Visas());

    // Loading the saved selection: a click on its name in the list.
    KlickaVal(meny.OptHämtaTidigareVal);
    dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, Svar::Ja);
    Klicka(meny.cmdFortsätta1);
    frmSparaHämtaTaBortVal& hämta = Fönster<frmSparaHämtaTaBortVal>();
    ASSERT_TRUE(hämta.Visas());
    EXPECT_TRUE(hämta.optHämta.Value());
    ASSERT_TRUE(KlickaRad(hämta.filLista, QStringLiteral("Procent 8B")));
    EXPECT_EQ(hämta.txtFilH.Text(), QStringLiteral("Procent 8B"));
    dialoger->VäntaMeddelande(kFortsättaTillLayout, Svar::OK, kNyOmgångRubrik);
    Klicka(hämta.cmdHJa);
    ASSERT_EQ(Valda().AntalValda, valda);
    ASSERT_TRUE(layout.Visas());
    // The font box shows the run's font and offers the others.
    EXPECT_EQ(layout.cmbFontval.Text(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(layout.cmbFontval.ListCount(), 3);
    Bild(layout, QStringLiteral("vag_layout_efter_hamtning.png"));

    // Back leads to the topics of the loaded selection, and forward again.
    Klicka(layout.cmdBacka4);
    ASSERT_TRUE(moment.Visas());
    EXPECT_EQ(moment.lstMoment.ListCount(), 66);
    EXPECT_TRUE(moment.lstMoment.Text().startsWith(QStringLiteral("47  Procent")));
    Bild(moment, QStringLiteral("vag_moment_efter_hamtning.png"));
    Klicka(moment.cmdFortsätta2);
    ASSERT_TRUE(uppgifter.Visas());
    EXPECT_EQ(Valda().AntalValda, valda);
    Klicka(uppgifter.cmdFortsätta3);
    ASSERT_TRUE(layout.Visas());
    Klicka(layout.cmdFortsätta4);
    ASSERT_TRUE(sidor.Visas());
    EXPECT_EQ(Valda().AntalValda, valda);
    EXPECT_TRUE(sidor.cmdNästaSida.Enabled());
}

}  // namespace
}  // namespace zok::test
