// The window layer: loading, unloading, handlers run by code and by the
// teacher, option buttons, control arrays, picture boxes as surfaces.
#include "tests/start/fixtur.h"

#include "core/fel.h"
#include "platform/kontroller.h"
#include "platform/qtyta.h"
#include "platform/zokprogram.h"
#include "tests/support/mus.h"

#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <QWidget>

namespace zok::test {
namespace {

class frmProv : public Formulär {
public:
    frmProv() : Formulär(QStringLiteral("frmProv")) {
        optA1.VidKlick([this] { logg << QStringLiteral("optA1"); });
        optA2.VidKlick([this] { logg << QStringLiteral("optA2"); });
        optB1.VidKlick([this] { logg << QStringLiteral("optB1"); });
        chk.VidKlick([this] { logg << QStringLiteral("chk=") + QString::number(chk.Value()); });
        txt.VidÄndring([this] { logg << QStringLiteral("txt=") + txt.Text(); });
        lst.VidKlick([this] { logg << QStringLiteral("lst=") + lst.Text(); });
        cmd.VidKlick([this] {
            logg << QStringLiteral("cmd");
            if (felIKnappen) throw Överflöde();
        });
        chkFält.VidKlick([this](int i) { logg << QStringLiteral("chkFält") + QString::number(i); });
        fokus1.VidFokus([this] { logg << QStringLiteral("in1"); });
        fokus1.VidFokusUt([this] { logg << QStringLiteral("ut1"); });
        fokus2.VidFokus([this] { logg << QStringLiteral("in2"); });
    }

    Ram fraA{*this, QStringLiteral("fraA")};
    Alternativ optA1{*this, QStringLiteral("optA1"), &fraA};
    Alternativ optA2{*this, QStringLiteral("optA2"), &fraA};
    Alternativ optB1{*this, QStringLiteral("optB1")};
    Kryssruta chk{*this, QStringLiteral("chk")};
    Textruta txt{*this, QStringLiteral("txt")};
    Listruta lst{*this, QStringLiteral("lst")};
    Knapp cmd{*this, QStringLiteral("cmd")};
    Kontrollfält<Kryssruta> chkFält{*this, QStringLiteral("chkFält"), 1, 3};
    Bildruta pct{*this, QStringLiteral("pct")};
    Textruta fokus1{*this, QStringLiteral("fokus1")};
    Textruta fokus2{*this, QStringLiteral("fokus2")};

    int laddningar = 0;
    double bildbredd = 1500;
    bool felIKnappen = false;
    QStringList logg;

protected:
    void Form_Load() override {
        ++laddningar;
        fraA.Move(100, 100, 3000, 2000);
        optA1.Move(120, 300, 2000, 300);
        txt.SetText(QStringLiteral("laddad"));
        pct.Move(0, 0, bildbredd, 1500);
        lst.AddItem(QStringLiteral("ett"));
        lst.AddItem(QStringLiteral("två"));
    }
};

class Fönsterlager : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        f().logg.clear();
        f().laddningar = 0;
        f().bildbredd = 1500;
        f().felIKnappen = false;
    }
    static frmProv& f() { return Fönster<frmProv>(); }
};

TEST_F(Fönsterlager, EnKontrollIEttOladdatFönsterLaddarDetDoltOchLaddningenKörsVarjeGång) {
    frmProv& p = f();
    ASSERT_FALSE(p.Laddat());
    // Reading a control loads the window, hidden, through its load handler.
    EXPECT_EQ(p.txt.Text(), QStringLiteral("laddad"));
    EXPECT_TRUE(p.Laddat());
    EXPECT_FALSE(p.Visas());
    EXPECT_EQ(p.laddningar, 1);
    p.txt.SetText(QStringLiteral("ändrad"));
    p.Show();
    EXPECT_TRUE(p.Visas());
    EXPECT_EQ(p.laddningar, 1);

    // Unloading loses the controls' state, not the window's own variables.
    p.Unload();
    EXPECT_FALSE(p.Laddat());
    p.logg << QStringLiteral("kvar");
    EXPECT_EQ(p.lst.ListCount(), 2);
    EXPECT_EQ(p.txt.Text(), QStringLiteral("laddad"));
    EXPECT_EQ(p.laddningar, 2);
    EXPECT_TRUE(p.logg.contains(QStringLiteral("kvar")));
    EXPECT_FALSE(p.Visas());
}

TEST_F(Fönsterlager, VärdenSattaAvKodKörSammaHändelseSomLärarensKlick) {
    frmProv& p = f();
    p.Load();
    p.logg.clear();

    p.chk.SetValue(1);
    p.chk.SetValue(1);  // no change, no Click
    p.chk.Klicka();     // the teacher clears it
    p.txt.SetText(QStringLiteral("x"));
    p.txt.SetText(QStringLiteral("x"));
    p.txt.Skriv(QStringLiteral("y"));
    p.lst.SetListIndex(1);
    p.lst.SetListIndex(1);
    EXPECT_EQ(p.logg, QStringList({QStringLiteral("chk=1"), QStringLiteral("chk=0"), QStringLiteral("txt=x"),
                                   QStringLiteral("txt=y"), QStringLiteral("lst=två")}));

    // A disabled control ignores the teacher; code still sets it.
    p.logg.clear();
    p.chk.SetEnabled(false);
    p.chk.Klicka();
    EXPECT_EQ(p.chk.Value(), 0);
    p.chk.SetValue(1);
    EXPECT_EQ(p.logg, QStringList({QStringLiteral("chk=1")}));
    // Grayed is a third value only code gives; beyond it nothing.
    p.chk.SetValue(2);
    EXPECT_EQ(p.chk.Value(), 2);
    EXPECT_EQ(p.logg.back(), QStringLiteral("chk=2"));
    EXPECT_THROW(p.chk.SetValue(3), OgiltigtArgument);
    EXPECT_THROW(p.chk.SetValue(-1), OgiltigtArgument);
}

TEST_F(Fönsterlager, AlternativenIEnBehållareUteslutervarandraOchKodKanRensaDem) {
    frmProv& p = f();
    p.Load();
    p.logg.clear();
    p.optA1.SetValue(true);
    p.optB1.SetValue(true);  // another container: A1 stays
    EXPECT_TRUE(p.optA1.Value());
    p.optA2.Klicka();
    EXPECT_FALSE(p.optA1.Value());
    EXPECT_TRUE(p.optA2.Value());
    p.optA2.Klicka();  // a click on the selected one keeps it selected
    EXPECT_TRUE(p.optA2.Value());
    p.optA2.SetValue(true);  // already selected: nothing runs
    p.optA2.SetValue(false);  // cleared by code: nothing runs, none selected
    EXPECT_FALSE(p.optA1.Value());
    EXPECT_FALSE(p.optA2.Value());
    EXPECT_TRUE(p.optB1.Value());
    EXPECT_EQ(p.logg, QStringList({QStringLiteral("optA1"), QStringLiteral("optB1"), QStringLiteral("optA2"),
                                   QStringLiteral("optA2")}));
}

TEST_F(Fönsterlager, KontrollfältGerIndexetTillHändelsenOchVägrarIndexUtanför) {
    frmProv& p = f();
    p.Load();
    p.logg.clear();
    p.chkFält(3).SetValue(1);
    p.chkFält(1).Klicka();
    EXPECT_EQ(p.logg, QStringList({QStringLiteral("chkFält3"), QStringLiteral("chkFält1")}));
    EXPECT_EQ(p.chkFält.LBound(), 1);
    EXPECT_EQ(p.chkFält.UBound(), 3);
    EXPECT_THROW(p.chkFält(0), IndexFel);
    EXPECT_THROW(p.chkFält(4), IndexFel);
    EXPECT_THROW(p.lst.SetListIndex(2), IndexFel);
}

TEST_F(Fönsterlager, EttFelILärarensHändelseBlirEttMeddelandeMenIKodensGårTillbakaTillKoden) {
    frmProv& p = f();
    p.felIKnappen = true;
    dialoger->VäntaMeddelande(Felmeddelande(QStringLiteral("Spill (talet ryms inte)")), Svar::OK,
                              QStringLiteral("ZOK"));
    p.cmd.Klicka();
    EXPECT_TRUE(p.Laddat());

    // From code the error reaches the handler that set the value.
    p.chk.VidKlick([] { throw IndexFel(); });
    EXPECT_THROW(p.chk.SetValue(1), IndexFel);
    p.chk.VidKlick([&p] { p.logg << QStringLiteral("chk=") + QString::number(p.chk.Value()); });
}

TEST_F(Fönsterlager, FokusFlyttarMellanKontrollerMedGotFocusOchLostFocus) {
    frmProv& p = f();
    p.Load();
    p.logg.clear();
    p.fokus1.SetFocus();
    p.fokus1.SetFocus();
    p.fokus2.SetFocus();
    EXPECT_EQ(p.logg, QStringList({QStringLiteral("in1"), QStringLiteral("ut1"), QStringLiteral("in2")}));
}

TEST_F(Fönsterlager, LägetSparasExaktOchSkärmenFårHelaPunkter) {
    frmProv& p = f();
    p.Move(1000.4, 22.5, 9000, 6000.6);
    EXPECT_DOUBLE_EQ(p.Left(), 1000.4);
    EXPECT_DOUBLE_EQ(p.Height(), 6000.6);
    EXPECT_EQ(p.fraA.Left(), 100);
    EXPECT_EQ(p.optA1.Widget()->geometry(), QRect(8, 20, 133, 20));
    EXPECT_EQ(p.optA1.Widget()->parentWidget(), p.fraA.Widget());
}

TEST_F(Fönsterlager, UtPekarAldrigPåEnBortkastadYtaNärFönstretStängs) {
    frmProv& p = f();
    Yta* bild = &p.pct.Bild();
    EXPECT_DOUBLE_EQ(bild->ScaleWidth(), 1500);
    SättUt(bild);
    Ut().Line(0, 0, 1000, 1000);

    // Unloaded: the surface is the control's and stays for the run.
    p.Unload();
    TömBortkastade();
    ASSERT_TRUE(HarUt());
    EXPECT_EQ(&Ut(), bild);
    Ut().Line(0, 0, 500, 500);

    // A new load clears the picture.
    EXPECT_EQ(p.pct.Bildyta().BildRef().pixelColor(10, 10), QColor(Qt::white));

    // A new size: the same surface, as wide as the box, Ut still on it, and
    // what the pointer kept from before draws shows in the picture.
    p.Unload();
    p.bildbredd = 3000;
    EXPECT_EQ(&p.pct.Bild(), bild);
    EXPECT_DOUBLE_EQ(bild->ScaleWidth(), 3000);
    EXPECT_EQ(p.pct.Bildyta().BildRef().width(), 200);
    EXPECT_EQ(&Ut(), bild);
    bild->SetForeColor(RGB(255, 0, 0));
    bild->SetDrawWidth(3);
    bild->Line(2400, 0, 2400, 1500);   // dot 160, beyond the old image's 100 dots
    EXPECT_EQ(p.pct.Bildyta().BildRef().pixelColor(160, 50), QColor(Qt::red));

    // The same size with a scale keeps what was drawn. A new size while
    // the window is loaded starts from a new surface's state and an empty
    // picture, but a picture that shows a page smaller keeps its scale.
    p.pct.Bildyta().SättSkala(0.5);
    EXPECT_DOUBLE_EQ(p.pct.Bild().ScaleWidth(), 6000);
    EXPECT_EQ(p.pct.Bildyta().BildRef().pixelColor(160, 50), QColor(Qt::red));
    bild->SetCurrentX(700);
    p.pct.SetWidth(4500);
    BildYta& större = p.pct.Bildyta();
    EXPECT_EQ(&större, bild);
    EXPECT_DOUBLE_EQ(större.Skala(), 0.5);
    EXPECT_DOUBLE_EQ(större.ScaleWidth(), 9000);
    EXPECT_DOUBLE_EQ(större.Enhetsbredd(), 4500);
    EXPECT_EQ(större.CurrentX(), 0.0F);
    EXPECT_EQ(större.ForeColor(), RGB(0, 0, 0));
    EXPECT_EQ(större.DrawWidth(), 1);
    EXPECT_EQ(större.BildRef().pixelColor(160, 50), QColor(Qt::white));
}

// A label declared after a box and a button, lying over both: it lies above
// them, as declared, and shows, but the clicks at their middles go through
// it to the box and the button.
class frmÖverlägg : public Formulär {
public:
    frmÖverlägg() : Formulär(QStringLiteral("frmÖverlägg")) {}
    Textruta txt{*this, QStringLiteral("txt")};
    Knapp cmd{*this, QStringLiteral("cmd")};
    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Etikett lblUnder{*this, QStringLiteral("lblUnder")};

protected:
    void Form_Load() override {
        Move(0, 0, 6000, 4000);
        txt.Move(300, 300, 1500, 300);
        cmd.Move(300, 900, 1500, 450);
        lblRubrik.Move(0, 0, 3000, 2000);
        lblRubrik.SetCaption(QStringLiteral("Rubrik"));
        lblRubrik.SetBackColor(RGB(200, 200, 255));
        lblUnder.Move(1500, 0, 1500, 2000);
    }
};

TEST_F(Fönsterlager, EnEtikettÖverEnKontrollTarInteDessKlick) {
    frmÖverlägg& f = Fönster<frmÖverlägg>();
    f.Show();
    QWidget* fönster = f.Widget();
    const QObjectList barn = fönster->children();
    for (Kontroll* k : std::initializer_list<Kontroll*>{&f.txt, &f.cmd}) {
        QWidget* w = k->Widget();
        const QWidget* träff = fönster->childAt(w->geometry().center());
        EXPECT_TRUE(träff == w || w->isAncestorOf(träff)) << k->Namn().toStdString();
        EXPECT_GT(barn.indexOf(f.lblRubrik.Widget()), barn.indexOf(w)) << k->Namn().toStdString();
        // A real click there reaches the control.
        if (k == &f.txt) {
            QTest::mouseClick(fönster->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->geometry().center());
            EXPECT_EQ(fönster->focusWidget(), w);
        }
    }
    f.Unload();
}

TEST_F(Fönsterlager, FönstretHamnarHeltPåSkärmenMedSinStorlek) {
    frmProv& p = f();
    const QRect yta = p.Widget()->screen()->availableGeometry();
    p.Move(-3000, -3000, 6000, 4500);
    p.Show();
    EXPECT_DOUBLE_EQ(p.Left(), -3000);
    EXPECT_EQ(p.Widget()->frameGeometry().topLeft(), yta.topLeft());
    EXPECT_EQ(p.Widget()->size(), QSize(400, 300));
    p.Move(PunkterTillTwips(yta.right()), PunkterTillTwips(yta.bottom()), 6000, 4500);
    EXPECT_TRUE(yta.contains(p.Widget()->frameGeometry()));
    EXPECT_EQ(p.Widget()->frameGeometry().bottomRight(), yta.bottomRight());
    p.Unload();
}

// Whatever draws on a picture's surface, also through a pointer kept from
// earlier, the picture on the screen is painted again.
TEST_F(Fönsterlager, EnBildSomRitasGenomUtMålasOmPåSkärmen) {
    frmProv& p = f();
    p.Show();
    SättUt(&p.pct.Bild());
    LåtHändelsernaKöra();
    struct Målningar : QObject {
        int antal = 0;
        bool eventFilter(QObject*, QEvent* h) override {
            if (h->type() == QEvent::Paint) ++antal;
            return false;
        }
    } målningar;
    p.pct.Widget()->installEventFilter(&målningar);
    for (int varv = 1; varv <= 2; ++varv) {
        målningar.antal = 0;
        Ut().Line(0, 0, 1000, 1000 * varv);
        LåtHändelsernaKöra();
        EXPECT_GE(målningar.antal, 1) << varv;
    }
    p.pct.Widget()->removeEventFilter(&målningar);
    p.Unload();
}

}  // namespace
}  // namespace zok::test
