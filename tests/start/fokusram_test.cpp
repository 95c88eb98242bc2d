// An option button or check box given the focus by Tab frames its caption:
// the dots that change when the focus comes lie round the caption, on all
// four sides of it.
#include "tests/start/fixtur.h"

#include "platform/kontroller.h"
#include "tests/support/mus.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace zok::test {
namespace {

class frmFokusram : public Formulär {
public:
    frmFokusram() : Formulär(QStringLiteral("frmFokusram")) {}
    Knapp cmd{*this, QStringLiteral("cmd")};
    Alternativ opt{*this, QStringLiteral("opt")};
    Kryssruta chk{*this, QStringLiteral("chk")};

protected:
    void Form_Load() override {
        Move(0, 0, 9000, 4000);
        cmd.Move(300, 300, 1500, 450);
        opt.Move(300, 1200, 6000, 450);
        opt.SetCaption(QStringLiteral("Uppgifterna efter varandra"));
        chk.Move(300, 2100, 6000, 450);
        chk.SetCaption(QStringLiteral("Med facit"));
    }
};

class Fokusram : public Fönstertest {};

TEST_F(Fokusram, FokusenRamarInValknappensText) {
    frmFokusram& f = Fönster<frmFokusram>();
    f.Show();
    f.Widget()->activateWindow();
    QApplication::setActiveWindow(f.Widget());
    // The focus comes by Tab, from the control before.
    for (auto [k, före] : {std::pair<Kontroll*, Kontroll*>{&f.opt, &f.cmd}, {&f.chk, &f.opt}}) {
        SCOPED_TRACE(k->Namn().toStdString());
        QWidget* w = k->Widget();
        före->SetFocus();
        QApplication::processEvents();
        const QImage utan = w->grab().toImage();
        Tabb(*före);
        ASSERT_TRUE(w->hasFocus());
        const QImage med = w->grab().toImage();
        ASSERT_EQ(utan.size(), med.size());
        const QLabel* text = w->findChild<QLabel*>();
        ASSERT_NE(text, nullptr);
        const QRect bläck =
            QFontMetrics(text->font())
                .boundingRect(text->contentsRect(), static_cast<int>(text->alignment()) | Qt::TextWordWrap, text->text())
                .translated(text->pos());
        // Changed dots above, below, left and right of the caption's ink.
        bool över = false, under = false, vänster = false, höger = false;
        for (int y = 0; y < med.height(); ++y)
            for (int x = 0; x < med.width(); ++x) {
                if (med.pixel(x, y) == utan.pixel(x, y)) continue;
                const bool iRad = y >= bläck.top() && y <= bläck.bottom();
                const bool iKolumn = x >= bläck.left() && x <= bläck.right();
                över |= iKolumn && y < bläck.top() && y >= bläck.top() - 4;
                under |= iKolumn && y > bläck.bottom() && y <= bläck.bottom() + 4;
                vänster |= iRad && x < bläck.left() && x >= bläck.left() - 5;
                höger |= iRad && x > bläck.right() && x <= bläck.right() + 5;
            }
        EXPECT_TRUE(över && under && vänster && höger)
            << "över " << över << " under " << under << " vänster " << vänster << " höger " << höger;
    }
    f.Unload();
}

}  // namespace
}  // namespace zok::test
