// A one-row box whose text is wider than the box shows it from its first
// character while the focus is elsewhere, whichever way the text came: typed
// and left by Tab or by a click, set by code, put back when a box emptied
// for typing is left untouched, rewritten by the box's LostFocus, pasted,
// dropped, kept through a narrower box and a new load; a locked box and an
// editable drop-down list the same. Read from what the box painted; with the
// cursor left at the end the same box is seen cut. With the focus, and under
// a window over its own, the box keeps the teacher's cursor and selection.
#include "tests/start/fixtur.h"

#include "platform/kontroller.h"
#include "tests/support/mus.h"
#include "tests/support/textborjan.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace zok::test {
namespace {

const QString kLång = QStringLiteral("-0,000012345678");

class frmRutor : public Formulär {
public:
    frmRutor() : Formulär(QStringLiteral("frmRutor")) {
        txtTömd.VidFokus([this] { txtTömd.SetText(QString()); });
        // A LostFocus that writes the number back in a longer form.
        txtSkrivsOm.VidFokusUt([this] { txtSkrivsOm.SetText(txtSkrivsOm.Text() + QStringLiteral("000000")); });
    }
    Knapp cmd{*this, QStringLiteral("cmd")};
    Textruta txtTal{*this, QStringLiteral("txtTal")};
    Textruta txtTömd{*this, QStringLiteral("txtTömd")};
    Textruta txtSkrivsOm{*this, QStringLiteral("txtSkrivsOm")};
    Textruta txtLåst{*this, QStringLiteral("txtLåst")};
    Kombinationsruta cmbText{*this, QStringLiteral("cmbText"), nullptr, true};
    Textruta txtAnnan{*this, QStringLiteral("txtAnnan")};
    QString laddad;   // what the load puts in txtTal

protected:
    void Form_Load() override {
        Move(0, 0, 9000, 6000);
        cmd.Move(300, 300, 1500, 450);
        int topp = 1000;
        for (Kontroll* k : std::initializer_list<Kontroll*>{&txtTal, &txtTömd, &txtSkrivsOm, &txtLåst, &cmbText, &txtAnnan}) {
            k->Move(300, topp, 1000, 330);
            k->SetFont(QStringLiteral("Arial"), 12);
            topp += 500;
        }
        txtLåst.SetLocked(true);
        cmbText.AddItem(QStringLiteral("Arial"));
        if (!laddad.isEmpty()) txtTal.SetText(laddad);
    }
};

class Textbörjan : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        Visa();
    }
    static frmRutor& f() { return Fönster<frmRutor>(); }
    static void Visa() {
        f().Show();
        f().Widget()->activateWindow();
        QApplication::setActiveWindow(f().Widget());
        LåtHändelsernaKöra();
    }
    // A text typed key by key into the drop-down list's text.
    static void SkrivILista(Kombinationsruta& c, const QString& text) {
        QWidget* w = c.Widget();
        QTest::mouseClick(Textrad(w), Qt::LeftButton, Qt::NoModifier, Textrad(w)->rect().center());
        LåtHändelsernaKöra();
        QTest::keyClick(Textrad(w), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Textrad(w), text);
        LåtHändelsernaKöra();
    }
};

TEST_F(Textbörjan, EnLångTextVisasFrånFörstaTecknetUtanFokus) {
    const struct {
        const char* hur;
        std::function<Kontroll&(frmRutor&)> gör;   // the box, its text come and the focus elsewhere
    } fall[] = {
        {"skriven, Tab", [](frmRutor& w) -> Kontroll& { Skriv(w.txtTal, kLång); Tabb(w.txtTal); return w.txtTal; }},
        {"skriven, klick på knappen",
         [](frmRutor& w) -> Kontroll& { Skriv(w.txtTal, kLång); Klicka(w.cmd); return w.txtTal; }},
        {"skriven, klick i en annan ruta",
         [](frmRutor& w) -> Kontroll& { Skriv(w.txtTal, kLång); Klicka(w.txtAnnan); return w.txtTal; }},
        {"inklistrad, Tab",
         [](frmRutor& w) -> Kontroll& { KlistraIn(w.txtTal, kLång); Tabb(w.txtTal); return w.txtTal; }},
        {"satt av koden utan fokus",
         [](frmRutor& w) -> Kontroll& { Klicka(w.txtAnnan); w.txtTal.SetText(kLång); return w.txtTal; }},
        {"satt av koden medan fokus är i rutan, sedan Tab",
         [](frmRutor& w) -> Kontroll& { Klicka(w.txtTal); w.txtTal.SetText(kLång); Tabb(w.txtTal); return w.txtTal; }},
        {"tömd för skrivning och lämnad orörd",
         [](frmRutor& w) -> Kontroll& {
             w.txtTömd.SetText(kLång);
             Klicka(w.txtTömd);
             EXPECT_EQ(w.txtTömd.Text(), QString());
             Klicka(w.cmd);
             EXPECT_EQ(w.txtTömd.Text(), kLång);
             return w.txtTömd;
         }},
        {"omskriven när den lämnas",
         [](frmRutor& w) -> Kontroll& { Skriv(w.txtSkrivsOm, QStringLiteral("-0,0000123")); Tabb(w.txtSkrivsOm); return w.txtSkrivsOm; }},
        {"smalare ruta",
         [](frmRutor& w) -> Kontroll& {
             Skriv(w.txtTal, QStringLiteral("-0,00001"));
             Tabb(w.txtTal);
             w.txtTal.SetWidth(500);
             return w.txtTal;
         }},
        {"låst, markerad med musen och lämnad",
         [](frmRutor& w) -> Kontroll& {
             w.txtLåst.SetText(kLång);
             QWidget* e = w.txtLåst.Widget();
             QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
             QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
             LåtHändelsernaKöra();
             Klicka(w.txtAnnan);
             return w.txtLåst;
         }},
        {"redigerbar lista, skriven, Tab",
         [](frmRutor& w) -> Kontroll& { SkrivILista(w.cmbText, kLång); Tabb(w.cmbText); return w.cmbText; }},
        {"redigerbar lista, satt av koden",
         [](frmRutor& w) -> Kontroll& { Klicka(w.txtAnnan); w.cmbText.SetText(kLång); return w.cmbText; }},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.hur);
        Kontroll& k = c.gör(f());
        LåtHändelsernaKöra();
        ASSERT_NE(f().Widget()->focusWidget(), k.Widget());
        const std::optional<QString> fel = VisadTextbörjan(k);
        EXPECT_FALSE(fel) << fel.value_or(QString()).toStdString();
        {
            // The cursor left at the end, as before: the box shows the
            // text's end, cut at its left edge.
            const MarkörVidSlutet planterad(k);
            EXPECT_TRUE(VisadTextbörjan(k));
        }
        f().Unload();
        Visa();
    }

    // A new load whose text comes from the load itself.
    f().Unload();
    f().laddad = kLång;
    Visa();
    EXPECT_FALSE(VisadTextbörjan(f().txtTal));
}

// With the focus the box shows where the teacher has the cursor, as before:
// at the end of a text typed, and there again when the window gives the
// focus back by code (after a refusal); at a click's place.
TEST_F(Textbörjan, MedFokusVisasDärMarkörenStår) {
    frmRutor& w = f();
    Skriv(w.txtTal, kLång);
    auto* e = static_cast<QLineEdit*>(w.txtTal.Widget());
    EXPECT_EQ(e->cursorPosition(), kLång.size());
    EXPECT_TRUE(VisadTextbörjan(w.txtTal));   // the end in view, its start out of it
    Tabb(w.txtTal);
    EXPECT_FALSE(VisadTextbörjan(w.txtTal));
    w.txtTal.SetFocus();
    LåtHändelsernaKöra();
    EXPECT_EQ(e->cursorPosition(), kLång.size());
    // Moved with the keys, then away and back by code: where it was moved.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Right);
    Tabb(w.txtTal);
    w.txtTal.SetFocus();
    LåtHändelsernaKöra();
    EXPECT_EQ(e->cursorPosition(), 1);
    // A text set by code meanwhile: the cursor at its end, as setText puts it.
    Klicka(w.txtAnnan);
    w.txtTal.SetText(kLång + QStringLiteral("9"));
    w.txtTal.SetFocus();
    LåtHändelsernaKöra();
    EXPECT_EQ(e->cursorPosition(), kLång.size() + 1);
    // A click in the box puts the cursor at the click.
    Klicka(w.txtAnnan);
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(3, e->height() / 2));
    LåtHändelsernaKöra();
    EXPECT_EQ(e->cursorPosition(), 0);
}

// A text dragged onto a box without the focus: while it is over the box the
// cursor shows where it would go in, it goes in there, and then the box
// shows its text from the start.
TEST_F(Textbörjan, EnDragenTextGårInDärDenSläpps) {
    frmRutor& w = f();
    Skriv(w.txtTal, QStringLiteral("12"));
    Klicka(w.txtAnnan);
    auto* e = static_cast<QLineEdit*>(w.txtTal.Widget());
    // Past the end of "12", which fits the box.
    const QPoint slut(e->width() - 6, e->height() / 2);
    QMimeData data;
    data.setText(kLång);
    QDragEnterEvent in(slut, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &in);
    QDragMoveEvent över(slut, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &över);
    e->grab();
    EXPECT_EQ(e->cursorPosition(), 2);
    QDropEvent släppt(QPointF(slut), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &släppt);
    LåtHändelsernaKöra();
    EXPECT_EQ(w.txtTal.Text(), QStringLiteral("12") + kLång);
    ASSERT_NE(f().Widget()->focusWidget(), e);
    const std::optional<QString> fel = VisadTextbörjan(w.txtTal);
    EXPECT_FALSE(fel) << fel.value_or(QString()).toStdString();
}

// A window over the box's window (a message) leaves the box its cursor and
// selection, shown, and gives them back with the focus; the focus moved by
// code while the window is inactive shows the box from its start.
TEST_F(Textbörjan, EttFönsterÖverRutanLämnarMarkeringen) {
    frmRutor& w = f();
    Skriv(w.txtTal, kLång);
    auto* e = static_cast<QLineEdit*>(w.txtTal.Widget());
    for (int i = 0; i < 3; ++i) QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(e->selectedText(), kLång.right(3));
    QWidget över;
    över.resize(200, 100);
    över.show();
    över.activateWindow();
    QApplication::setActiveWindow(&över);
    LåtHändelsernaKöra();
    ASSERT_FALSE(e->hasFocus());
    ASSERT_EQ(f().Widget()->focusWidget(), e);
    EXPECT_EQ(e->selectedText(), kLång.right(3));
    EXPECT_EQ(e->cursorPosition(), kLång.size() - 3);
    EXPECT_TRUE(VisadTextbörjan(w.txtTal));   // its end in view, as the teacher left it
    över.hide();
    Visa();
    ASSERT_TRUE(e->hasFocus());
    EXPECT_EQ(e->selectedText(), kLång.right(3));
    EXPECT_EQ(e->cursorPosition(), kLång.size() - 3);

    // Inactive again, the window's code puts the focus in another box:
    // the box gets no focus event, and shows its start.
    över.show();
    över.activateWindow();
    QApplication::setActiveWindow(&över);
    LåtHändelsernaKöra();
    w.txtAnnan.SetFocus();
    LåtHändelsernaKöra();
    ASSERT_EQ(f().Widget()->focusWidget(), w.txtAnnan.Widget());
    const std::optional<QString> fel = VisadTextbörjan(w.txtTal);
    EXPECT_FALSE(fel) << fel.value_or(QString()).toStdString();
    över.hide();
    Visa();
}

// A text that fits shows as it did with the cursor at its end: the same dots.
TEST_F(Textbörjan, EnTextSomFårPlatsSerUtSomFörut) {
    frmRutor& w = f();
    for (Kontroll* k : std::initializer_list<Kontroll*>{&w.txtTal, &w.txtLåst, &w.cmbText}) {
        SCOPED_TRACE(k->Namn().toStdString());
        if (k == &w.txtTal)
            Skriv(w.txtTal, QStringLiteral("-2,5"));
        else if (k == &w.txtLåst)
            w.txtLåst.SetText(QStringLiteral("-2,5"));
        else
            SkrivILista(w.cmbText, QStringLiteral("-2,5"));
        Klicka(w.txtAnnan);
        const QImage nu = k->Widget()->grab().toImage();
        const MarkörVidSlutet planterad(*k);
        EXPECT_EQ(k->Widget()->grab().toImage(), nu);
    }
}

}  // namespace
}  // namespace zok::test
