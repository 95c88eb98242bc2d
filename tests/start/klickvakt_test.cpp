// A click that opens a window ends in the window it opened.
#include "tests/start/fixtur.h"

#include "platform/kontroller.h"
#include "tests/support/mus.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace zok::test {
namespace {

// The opened window: a button where the opener's button was.
class frmÖppnad : public Formulär {
public:
    frmÖppnad() : Formulär(QStringLiteral("frmÖppnad")) {
        cmdHär.VidKlick([this] { ++klick; });
    }
    Knapp cmdHär{*this, QStringLiteral("cmdHär")};
    int klick = 0;

protected:
    void Form_Load() override {
        Move(0, 0, 6000, 4000);
        cmdHär.Move(3000, 2000, 1500, 600);
    }
};

// The opener: its button opens the other window in place of its own.
class frmÖppnare : public Formulär {
public:
    frmÖppnare() : Formulär(QStringLiteral("frmÖppnare")) {
        cmdÖppna.VidKlick([this] {
            Fönster<frmÖppnad>().Show();
            Unload();
        });
    }
    Knapp cmdÖppna{*this, QStringLiteral("cmdÖppna")};

protected:
    void Form_Load() override {
        Move(0, 0, 6000, 4000);
        cmdÖppna.Move(3000, 2000, 1500, 600);
    }
};

// The opened window's button clicked some milliseconds after the click
// that opened it (by the events' time stamps): within the double-click time
// the click belongs to the opening one and does nothing; later it is the
// teacher's own and acts.
TEST_F(Fönstertest, EttKlickDirektEfterDetSomÖppnadeFönstretVerkarInteIDet) {
    const int dubbelklick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ASSERT_GT(dubbelklick, 150);
    struct Fall {
        int efter;   // ms after the opening click's release
        int klick;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{100, 0}, Fall{dubbelklick + 10, 1}}) {
        SCOPED_TRACE(f.efter);
        frmÖppnare& öppnare = Fönster<frmÖppnare>();
        frmÖppnad& öppnad = Fönster<frmÖppnad>();
        öppnad.Unload();
        öppnad.klick = 0;
        öppnare.Show();
        Klicka(öppnare.cmdÖppna);
        ASSERT_TRUE(öppnad.Visas());
        // QTest moves its clock a double-click time on after a release, and
        // a millisecond before the next press.
        QTest::lastMouseTimestamp += f.efter - QTest::mouseDoubleClickInterval - 1;
        Klicka(öppnad.cmdHär);
        EXPECT_EQ(öppnad.klick, f.klick);
        // The guard is over: the teacher's next click acts.
        Klicka(öppnad.cmdHär);
        EXPECT_EQ(öppnad.klick, f.klick + 1);
    }
    Fönster<frmÖppnad>().Unload();
}

}  // namespace
}  // namespace zok::test
