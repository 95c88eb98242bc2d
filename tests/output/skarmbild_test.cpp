// Pictures of the layout window and the page window with a preview page,
// and the printout of the same selection, kept under artefakter/ in the
// build folder for a person to look at.
#include "tests/output/utfixtur.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>

namespace zok::test {
namespace {

class Skärmbild : public Utdatatest {
protected:
    static QString Artefakt(const QString& namn) {
        QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
        return QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(namn);
    }
    static QImage Spara(Formulär& f, const QString& namn) {
        const QImage bild = f.Widget()->grab().toImage();
        EXPECT_TRUE(bild.save(Artefakt(namn)));
        return bild;
    }
    static int Färger(const QImage& bild) {
        QSet<QRgb> färger;
        for (int y = 0; y < bild.height(); y += 4)
            for (int x = 0; x < bild.width(); x += 4) färger.insert(bild.pixel(x, y));
        return static_cast<int>(färger.size());
    }
};

TEST_F(Skärmbild, LayoutfönstretOchSidfönstretMedEnSida) {
    VäljProcent({2, 9, 4, 13, 16, 29, 33, 36, 8, 26, 3, 23});
    frmLayout& l = ÖppnaLayout(QStringLiteral("Procent - diagnos"));
    l.cmbFontval.SetText(QStringLiteral("Times New Roman"));
    for (const char* namn : {"Times New Roman", "Arial", "Comic Sans MS"}) l.cmbFontval.AddItem(QString::fromUtf8(namn));
    l.txtUnderRubrik.SetText(kNamnKlass);
    const QImage layout = Spara(l, QStringLiteral("layoutfonster.png"));
    EXPECT_EQ(layout.size(), QSize(1024, 768));
    EXPECT_GT(Färger(layout), 10);

    l.cmdFortsätta4.Klicka();
    frmSidor& s = Fönster<frmSidor>();
    ASSERT_TRUE(s.Visas());
    const QImage sida = Spara(s, QStringLiteral("sidfonster.png"));
    EXPECT_EQ(sida.size(), QSize(1024, 768));
    // The preview page fills the left of the window: dark text and lines
    // on white, in the upper half.
    int mörka = 0;
    for (int y = 150; y < 380; ++y)
        for (int x = 80; x < 640; ++x)
            if (qGray(sida.pixel(x, y)) < 100) ++mörka;
    EXPECT_GT(mörka, 1000);

    s.cmdFrågorna.Klicka();
    Spara(s, QStringLiteral("sidfonster_facit.png"));

    // The printout of the same selection, with complete solutions.
    s.Frågorna();
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Ja);
    s.cmdSkrivUt.Klicka();
    Fönster<frmFacitalternativ>().cmdFortsätt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 1);
    QFile::remove(Artefakt(QStringLiteral("utskrift.pdf")));
    EXPECT_TRUE(QFile::copy(skrivare->Filer()[0], Artefakt(QStringLiteral("utskrift.pdf"))));
}

}  // namespace
}  // namespace zok::test
