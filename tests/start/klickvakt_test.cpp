// A click that opens a window ends in the window it opened: the click guard
// keeps from the new window what belongs to the opening click, and nothing
// else.
#include "tests/start/fixtur.h"

#include "platform/kontroller.h"
#include "tests/support/mus.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QElapsedTimer>
#include <QTest>

namespace zok::test {
namespace {

// The opened window: a button where the opener's button was, and one
// elsewhere.
class frmÖppnad : public Formulär {
public:
    frmÖppnad() : Formulär(QStringLiteral("frmÖppnad")) {
        cmdHär.VidKlick([this] { ++klick; });
        cmdAnnan.VidKlick([this] { ++klick; });
    }
    Knapp cmdHär{*this, QStringLiteral("cmdHär")};
    Knapp cmdAnnan{*this, QStringLiteral("cmdAnnan")};
    int klick = 0;

protected:
    void Form_Load() override {
        Move(0, 0, 6000, 4000);
        cmdHär.Move(3000, 2000, 1500, 600);
        cmdAnnan.Move(300, 300, 1500, 600);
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

// A click in the middle of the button whose events carry no time stamp, as
// some senders give them.
void KlickaUtanTid(Knapp& k) {
    QWidget* w = k.Widget();
    const QPointF mitt = QRectF(w->rect()).center();
    for (const QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(typ, mitt, w->mapToGlobal(mitt), Qt::LeftButton,
                      typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        e.setTimestamp(0);
        QCoreApplication::sendEvent(w, &e);
    }
    LåtHändelsernaKöra();
}

// The opened window clicked some milliseconds after the click that opened
// it (by the events' time stamps). A click on the same point within the
// double-click time is the second click of a double click of the opening
// one and does nothing; any other click acts, however soon it comes: on
// another control of the window, after the double-click time, in a window
// opened by a key, or with no time stamps to tell.
TEST_F(Fönstertest, KlicketSomÖppnadeFönstretVerkarInteIDetAndraKlickGör) {
    const int dubbelklick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ASSERT_GT(dubbelklick, 150);
    enum Öppning { MedKlick, MedTangent, UtanTid };
    struct Fall {
        const char* namn;
        Öppning öppning;
        bool sammaPunkt;
        int efter;   // ms after the opening click's release
        int klick;
    };
    const Fall fall[] = {
        {"dubbelklickets andra klick", MedKlick, true, 0, 0},
        {"samma punkt 100 ms efter", MedKlick, true, 100, 0},
        {"samma punkt efter dubbelklickstiden", MedKlick, true, dubbelklick + 10, 1},
        {"en annan knapp genast", MedKlick, false, 0, 1},
        {"en annan knapp 100 ms efter", MedKlick, false, 100, 1},
        {"öppnat med tangenten", MedTangent, true, 0, 1},
        {"utan tidsstämplar", UtanTid, true, 0, 1},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        frmÖppnare& öppnare = Fönster<frmÖppnare>();
        frmÖppnad& öppnad = Fönster<frmÖppnad>();
        öppnad.Unload();
        öppnad.klick = 0;
        öppnare.Show();
        switch (f.öppning) {
        case MedKlick: Klicka(öppnare.cmdÖppna); break;
        case MedTangent:
            QTest::keyClick(öppnare.cmdÖppna.Widget(), Qt::Key_Space);
            LåtHändelsernaKöra();
            break;
        case UtanTid: KlickaUtanTid(öppnare.cmdÖppna); break;
        }
        ASSERT_TRUE(öppnad.Visas());
        Knapp& mål = f.sammaPunkt ? öppnad.cmdHär : öppnad.cmdAnnan;
        if (f.öppning == UtanTid) {
            KlickaUtanTid(mål);
        } else {
            // QTest moves its clock a double-click time on after a release,
            // and a millisecond before the next press.
            QTest::lastMouseTimestamp += f.efter - QTest::mouseDoubleClickInterval - 1;
            Klicka(mål);
        }
        EXPECT_EQ(öppnad.klick, f.klick);
        // The guard is over: the teacher's next click acts.
        if (f.öppning == UtanTid)
            KlickaUtanTid(mål);
        else
            Klicka(mål);
        EXPECT_EQ(öppnad.klick, f.klick + 1);
    }
    Fönster<frmÖppnad>().Unload();
}

// A mouse event at the button's middle with a time stamp of the X server's:
// milliseconds in 32 bits.
void SkickaVid(Knapp& k, QEvent::Type typ, quint32 stämpel) {
    QWidget* w = k.Widget();
    const QPointF mitt = QRectF(w->rect()).center();
    const Qt::MouseButton knapp = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, mitt, w->mapToGlobal(mitt), knapp,
                  typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    e.setTimestamp(stämpel);
    QCoreApplication::sendEvent(w, &e);
}

// A click with a time stamp of the X server's.
void KlickaVid(Knapp& k, quint32 stämpel) {
    SkickaVid(k, QEvent::MouseButtonPress, stämpel);
    SkickaVid(k, QEvent::MouseButtonRelease, stämpel);
    LåtHändelsernaKöra();
}

// A mouse movement with a time stamp of the X server's.
void FlyttaVid(Knapp& k, quint32 stämpel) {
    SkickaVid(k, QEvent::MouseMove, stämpel);
    LåtHändelsernaKöra();
}

// The opening window shown, the window it opens closed and its clicks
// counted from none.
void VisaÖppnaren() {
    frmÖppnad& öppnad = Fönster<frmÖppnad>();
    öppnad.Unload();
    öppnad.klick = 0;
    Fönster<frmÖppnare>().Show();
    LåtHändelsernaKöra();
}

// The X server's clock runs in 32 bits and starts again from 0 every 49.7
// days. A window opened by a click just before that takes the teacher's
// clicks after it as any other, while the second click of a double click
// that spans the wrap still belongs to the opening one; so does a window
// opened just after it.
TEST_F(Fönstertest, KlockansVarvVidÖppningenTarInteKlicken) {
    SättServernsTidsstämplar(true);
    const int dubbelklick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ASSERT_GT(dubbelklick, 200);
    // The server's clock, running with this one, wraps 150 ms from now.
    QElapsedTimer klocka;
    klocka.start();
    const auto Servern = [&] { return static_cast<quint32>(0xFFFFFFFFu - 150u + static_cast<quint32>(klocka.elapsed())); };
    const auto Vänta = [&](qint64 ms) {
        while (klocka.elapsed() < ms) QTest::qWait(5);
    };
    frmÖppnare& öppnare = Fönster<frmÖppnare>();
    frmÖppnad& öppnad = Fönster<frmÖppnad>();
    VisaÖppnaren();
    Vänta(50);
    // Pressed 100 ms before the wrap; the second click of the double click
    // 150 ms later, after it.
    KlickaVid(öppnare.cmdÖppna, Servern());
    ASSERT_TRUE(öppnad.Visas());
    Vänta(200);
    ASSERT_LT(Servern(), 0x1000u) << "the clock has not wrapped";
    KlickaVid(öppnad.cmdHär, Servern());
    EXPECT_EQ(öppnad.klick, 0) << "the double click's second click acted in the window it opened";
    // The teacher's own click, after the double-click time.
    Vänta(200 + dubbelklick + 100);
    KlickaVid(öppnad.cmdHär, Servern());
    EXPECT_EQ(öppnad.klick, 1) << "a window opened just before the wrap took no click";
    KlickaVid(öppnad.cmdAnnan, Servern());
    EXPECT_EQ(öppnad.klick, 2);

    // Opened again, after the wrap: a click on another button 300 ms on acts.
    VisaÖppnaren();
    Vänta(klocka.elapsed() + dubbelklick + 100);
    KlickaVid(öppnare.cmdÖppna, Servern());
    ASSERT_TRUE(öppnad.Visas());
    Vänta(klocka.elapsed() + 300);
    KlickaVid(öppnad.cmdAnnan, Servern());
    EXPECT_EQ(öppnad.klick, 1);
    Fönster<frmÖppnad>().Unload();
    SättServernsTidsstämplar(std::nullopt);
}

// Time stamps do not always come in order: an event from another device, or
// one the server queued, may carry a stamp older than the event before it,
// also from before the clock's wrap when the one before is from after it.
// Such a stamp is a little earlier, not 49.7 days later: the second click
// of the opening double click that follows it still belongs to the
// opening, and the teacher's own click after the double-click time acts,
// whether the stamp out of order comes between them or is the click's own.
TEST_F(Fönstertest, EnTidsstämpelUrOrdningTarInteKlicken) {
    SättServernsTidsstämplar(true);
    const int dubbelklick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ASSERT_GT(dubbelklick, 200);
    struct Fall {
        const char* namn;
        bool egetTryck;   // the stamp out of order is the teacher's press's own
        quint32 vid;      // the server's clock at the stamp before the one out of order
        quint32 bakåt;    // ms the stamp out of order lies before that one
    };
    const Fall fall[] = {
        {"ett äldre drag efter öppningen", false, 0x40000000u, 40},
        {"ett drag från före varvet", false, 5, 40},
        {"ett drag tio sekunder för gammalt", false, 0x40000000u, 10000},
        {"ett tryck äldre än draget före", true, 0x40000000u, 40},
        {"ett tryck från före varvet", true, 5, 40},
    };
    // The server's clock runs with this one. Between the cases it is moved
    // on to where a case starts, never back (through stamps a third of the
    // way round at a time where the start lies behind it).
    QElapsedTimer klocka;
    klocka.start();
    quint32 noll = 0;
    const auto Servern = [&] { return static_cast<quint32>(noll + static_cast<quint32>(klocka.elapsed())); };
    const auto Vänta = [&](qint64 ms) {
        const qint64 till = klocka.elapsed() + ms;
        while (klocka.elapsed() < till) QTest::qWait(5);
    };
    const auto Ställ = [&](quint32 nu) { noll = static_cast<quint32>(nu - static_cast<quint32>(klocka.elapsed())); };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        frmÖppnare& öppnare = Fönster<frmÖppnare>();
        frmÖppnad& öppnad = Fönster<frmÖppnad>();
        VisaÖppnaren();
        // The clock reads f.vid at the stamp before the one out of order.
        const quint32 start = f.egetTryck ? f.vid - static_cast<quint32>(dubbelklick) - 200u : f.vid;
        while (static_cast<quint32>(start - Servern()) >= 0x80000000u) {
            const quint32 vidare = Servern() + 0x60000000u;
            Ställ(vidare);
            FlyttaVid(öppnare.cmdÖppna, vidare);
        }
        Ställ(start);
        const quint32 öppning = Servern();
        KlickaVid(öppnare.cmdÖppna, öppning);
        ASSERT_TRUE(öppnad.Visas());
        if (!f.egetTryck) {
            FlyttaVid(öppnad.cmdHär, öppning - f.bakåt);
            // The second click of the double click, 120 ms after the first.
            Vänta(120);
            KlickaVid(öppnad.cmdHär, öppning + 120u);
            EXPECT_EQ(öppnad.klick, 0) << "the double click's second click acted in the window it opened";
            Vänta(dubbelklick + 100);
            KlickaVid(öppnad.cmdHär, Servern());
        } else {
            // The teacher's click after the double-click time, its press
            // stamped before the movement that led to it.
            Vänta(dubbelklick + 100);
            Ställ(f.vid);
            FlyttaVid(öppnad.cmdHär, f.vid);
            KlickaVid(öppnad.cmdHär, f.vid - f.bakåt);
        }
        EXPECT_EQ(öppnad.klick, 1) << "the teacher's click after the double-click time was kept back";
        Vänta(50);
        KlickaVid(öppnad.cmdAnnan, Servern());
        EXPECT_EQ(öppnad.klick, 2) << "a later click was kept back";
    }
    Fönster<frmÖppnad>().Unload();
    SättServernsTidsstämplar(std::nullopt);
}

}  // namespace
}  // namespace zok::test
