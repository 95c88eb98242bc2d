// Pictures of the start menu and the topic window, kept under
// artefakter/ in the build folder for a person to look at.
#include "tests/start/fixtur.h"

#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>

namespace zok::test {
namespace {

// Opens the start windows one after another, grabs each as an image and saves it, while a few
// checks catch a picture of the wrong size or an empty one. Spara returns the image it saved, so
// the test can measure the same picture a person will see. The windows are reached by clicks from
// the start menu, so the order of the steps matters.
class Skärmbild : public Fönstertest {
protected:
    static QImage Spara(Formulär& f, const QString& namn) {
        QWidget* w = f.Widget();
        const QImage bild = w->grab().toImage();
        QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
        EXPECT_TRUE(bild.save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(namn)));
        return bild;
    }
    // Counts distinct colours on every fourth pixel of every fourth row, which is enough to tell a
    // painted window from a blank one.
    static int Färger(const QImage& bild) {
        QSet<QRgb> färger;
        for (int y = 0; y < bild.height(); y += 4)
            for (int x = 0; x < bild.width(); x += 4) färger.insert(bild.pixel(x, y));
        return static_cast<int>(färger.size());
    }
};

TEST_F(Skärmbild, StartmenynOchMomentfönstret) {
    Fönster<frmVäljEnhet>().Show();
    Spara(Fönster<frmVäljEnhet>(), QStringLiteral("valj_enhet.png"));

    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    const QImage startmeny = Spara(meny, QStringLiteral("startmeny.png"));
    EXPECT_EQ(startmeny.size(), QSize(1024, 768));
    EXPECT_GT(Färger(startmeny), 10);
    meny.cmdVisaNyttNu.Klicka();
    meny.Demotext2.SetVisible(true);
    Spara(meny, QStringLiteral("startmeny_rutor.png"));
    meny.cmdHjälp.Klicka();
    Spara(Fönster<frmHjälp>(), QStringLiteral("hjalp.png"));

    // The answer must be queued before the click that brings up the question.
    dialoger->VäntaMeddelande(QStringLiteral("Skall variablerna och beteckningar bara vara ´´de vanligaste´´?"),
                              Svar::Ja);
    meny.cmdFortsätta1.Klicka();
    frmMoment& moment = Fönster<frmMoment>();
    ASSERT_TRUE(moment.Visas());
    // Row 46 counts from 0, so this is topic 47.
    moment.lstMoment.SetListIndex(46);
    const QImage bild = Spara(moment, QStringLiteral("momentfonster.png"));
    EXPECT_EQ(bild.size(), QSize(1024, 768));
    EXPECT_GT(Färger(bild), 10);
}

}  // namespace
}  // namespace zok::test
