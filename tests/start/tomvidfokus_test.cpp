// A box that empties itself when it gets the focus, driven by clicks and
// keys: passed through, it is as it was; typed in or kept empty with Delete,
// it is the teacher's.
#include "tests/start/fixtur.h"

#include "platform/kontroller.h"
#include "tests/support/mus.h"

#include <QStringList>
#include <QTest>

namespace zok::test {
namespace {

class frmTömning : public Formulär {
public:
    frmTömning() : Formulär(QStringLiteral("frmTömning")) {
        txtTal.VidFokus([this] { txtTal.SetText(QString()); });
        txtTal.VidÄndring([this] { logg << QStringLiteral("ändring=") + txtTal.Text(); });
        txtTal.VidFokusUt([this] { logg << QStringLiteral("ut=") + txtTal.Text(); });
    }
    Knapp cmd{*this, QStringLiteral("cmd")};
    Textruta txtTal{*this, QStringLiteral("txtTal")};
    Textruta txtAnnan{*this, QStringLiteral("txtAnnan")};
    QStringList logg;

protected:
    void Form_Load() override {
        Move(0, 0, 6000, 4000);
        cmd.Move(300, 300, 1500, 450);
        txtTal.Move(300, 1000, 1500, 300);
        txtAnnan.Move(300, 1600, 1500, 300);
        txtTal.SetText(QStringLiteral("12"));
        logg.clear();
    }
};

class TömdVidFokus : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        f().Show();
        f().Widget()->activateWindow();
        QApplication::setActiveWindow(f().Widget());
    }
    static frmTömning& f() { return Fönster<frmTömning>(); }
};

TEST_F(TömdVidFokus, PasseradRutaÄrSomFörutMenSkrivenEllerTömdRutaÄrLärarens) {
    frmTömning& w = f();
    // Tab into the box empties it for typing; Tab on gives the text back,
    // and nothing runs: no change, no LostFocus taking the empty text.
    w.cmd.SetFocus();
    Tabb(w.cmd);
    ASSERT_EQ(w.Widget()->focusWidget(), w.txtTal.Widget());
    EXPECT_EQ(w.txtTal.Text(), QString());
    Tabb(w.txtTal);
    EXPECT_EQ(w.Widget()->focusWidget(), w.txtAnnan.Widget());
    EXPECT_EQ(w.txtTal.Text(), QStringLiteral("12"));
    EXPECT_EQ(w.logg, QStringList());
    // Shift+Tab back and a click on the button: the same.
    QTest::keyClick(w.txtAnnan.Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.txtTal.Text(), QString());
    Klicka(w.cmd);
    EXPECT_EQ(w.txtTal.Text(), QStringLiteral("12"));
    EXPECT_EQ(w.logg, QStringList());

    // Typed in: the new text is the box's, with its change and LostFocus.
    Skriv(w.txtTal, QStringLiteral("7"));
    Klicka(w.cmd);
    EXPECT_EQ(w.txtTal.Text(), QStringLiteral("7"));
    EXPECT_EQ(w.logg, (QStringList{QStringLiteral("ändring=7"), QStringLiteral("ut=7")}));

    // Kept empty with Delete: empty, once changed, and LostFocus sees it so.
    w.logg.clear();
    Skriv(w.txtTal, QString());
    Klicka(w.txtAnnan);
    EXPECT_EQ(w.txtTal.Text(), QString());
    EXPECT_EQ(w.logg, (QStringList{QStringLiteral("ändring="), QStringLiteral("ut=")}));

    // Set by code while it stands emptied: the code's text stays.
    w.txtTal.SetText(QStringLiteral("5"));
    Klicka(w.txtTal);
    w.logg.clear();
    w.txtTal.SetText(QStringLiteral("9"));
    Klicka(w.cmd);
    EXPECT_EQ(w.txtTal.Text(), QStringLiteral("9"));
    EXPECT_EQ(w.logg, (QStringList{QStringLiteral("ändring=9"), QStringLiteral("ut=9")}));
}

}  // namespace
}  // namespace zok::test
