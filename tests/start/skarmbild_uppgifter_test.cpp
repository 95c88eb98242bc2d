// Pictures of the exercise window with a percent exercise and its figure in
// the preview (this one needs the real topic generators linked into the
// test program), and of the other selection windows, kept under artefakter/
// in the build folder for a person to look at.
#include "tests/start/urvalsfixtur.h"

#include "platform/qtyta.h"

#include <QDir>
#include <QImage>
#include <QSet>

#include "start/frminnehall.h"
#include "start/frmvaljhuvudrakning.h"

#include "topics/moment.h"

namespace zok::test {
namespace {

class SkärmbildUppgifter : public Urvalstest {
protected:
    static QImage Spara(Formulär& f, const QString& namn) {
        const QImage bild = f.Widget()->grab().toImage();
        QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
        EXPECT_TRUE(bild.save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(namn)));
        return bild;
    }
};

TEST_F(SkärmbildUppgifter, DeAndraUrvalsfönstren) {
    frmSnabbslumpning& s = Fönster<frmSnabbslumpning>();
    s.Show();
    s.chkNivå(3).SetValue(1);
    s.Moment(47).SetValue(1);
    EXPECT_EQ(Spara(s, QStringLiteral("snabbslumpning.png")).size(), QSize(1024, 768));
    s.Unload();
    frmInnehåll& i = Fönster<frmInnehåll>();
    i.Show();
    Spara(i, QStringLiteral("innehall.png"));
    i.Unload();
    SkrivDemorader();
    frmLärarhjälp& l = Fönster<frmLärarhjälp>();
    l.Show();
    Spara(l, QStringLiteral("demovaljare.png"));
    l.Unload();
    frmVäljHuvudräkning& h = Fönster<frmVäljHuvudräkning>();
    h.Show();
    Spara(h, QStringLiteral("huvudrakning.png"));
}

TEST_F(SkärmbildUppgifter, UppgiftsfönstretMedEnProcentuppgift) {
    RegistreraMomentgeneratorer();
    Sidor().AktuelltMoment = 47;
    FyllUppgiftslistan(47);
    frmUppgifter& f = Fönster<frmUppgifter>();
    f.Show();
    int rad = -1;
    for (int i = 0; i < f.lstUppgifter.ListCount() && rad < 0; ++i)
        if (f.lstUppgifter.List(i).startsWith(QStringLiteral("6. "))) rad = i;
    ASSERT_GE(rad, 0);
    f.lstUppgifter.SetListIndex(rad);
    ASSERT_TRUE(Plats(0).HarFigur);
    ASSERT_FALSE(Plats(0).Uppgiftstext.isEmpty());

    EXPECT_EQ(Spara(f, QStringLiteral("uppgiftsfonster_procent.png")).size(), QSize(1024, 768));

    // The question picture holds the grid (dark lines on white) and text.
    const QImage fråga = f.pctFrågan.Bildyta().Bild();
    int mörka = 0;
    for (int y = 0; y < fråga.height(); ++y)
        for (int x = 0; x < fråga.width(); ++x) mörka += qGray(fråga.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(mörka, 500);
    EXPECT_FALSE(f.txtMiniraknare.Text().isEmpty());
    AvregistreraAllaMoment();
}

}  // namespace
}  // namespace zok::test
