// Windows as large as the screen, on a real X server with openbox: the whole
// frame the window manager puts round each window, title bar and borders
// included, lies on the screen as the server has it, at 1280 x 1024 (a 5 : 4
// screen, narrower than the 4 : 3 drawing tools) and at 1920 x 1080.
// Pictures of the windows are kept under artefakter/xskarm/.
#include "tests/xskarm/xfixtur.h"

#include <gtest/gtest.h>

namespace zok::xtest {
namespace {

class XRam : public XSkärm {
protected:
    // Each test starts its session at the screen size it is about.
    void SetUp() override {}

    // The whole frame of the window on the screen, and a picture of it.
    void HelaRamenPåSkärmen(const QString& fönster, const QString& bild) {
        const auto ram = RamPåServern(fönster);
        ASSERT_TRUE(ram) << "servern har inget ramat fönster " << fönster.toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), m_skärm).contains(*ram))
            << fönster.toStdString() << ": ramen " << ram->x() << "," << ram->y() << " " << ram->width() << "x"
            << ram->height() << " ligger utanför skärmen " << m_skärm.width() << "x" << m_skärm.height();
        // As large as the screen lets it: no mere shrinking to a corner.
        EXPECT_GT(ram->width() * 10, m_skärm.width() * 9) << fönster.toStdString() << " är för smalt";
        SparaSkärmen(bild);
    }
};

// The cuboid tool is 4 : 3 by the screen's height, wider than a 5 : 4 screen;
// the chooser and the graph tool are as large as the screen; the triangle
// and unit-circle tools are 4 : 3 too.
TEST_F(XRam, RitverktygenHelaPåEnSkärmPå1280x1024) {
    Starta(QSize(1280, 1024));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optRitaDiagramGeometri")));
    const QString väljare = QStringLiteral("frmRitaGeometriochDiagram");
    HelaRamenPåSkärmen(väljare, QStringLiteral("ram_1280x1024_valjare"));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(1)"), true));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
    const QString rätblock = QStringLiteral("frmRitaRätblock");
    HelaRamenPåSkärmen(rätblock, QStringLiteral("ram_1280x1024_ratblock"));
    // Its last buttons are on the screen and take a click there.
    const Läge l = s->Läs();
    for (const QString& knapp : {QStringLiteral("cmdAvsluta"), QStringLiteral("cmdAllHjälp")}) {
        const Kontrollplats* k = l.Kontroll(rätblock, knapp);
        ASSERT_TRUE(k) << knapp.toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), m_skärm).contains(k->rekt)) << knapp.toStdString() << " utanför skärmen";
    }
    // Back to the chooser (the tool asks first), then the triangle tool and
    // the unit-circle tool, 4 : 3 as well.
    ASSERT_TRUE(KlickaPå(rätblock, QStringLiteral("cmdBacka")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(2)"), true));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
    const QString triangel = QStringLiteral("frmRitaTriangel");
    HelaRamenPåSkärmen(triangel, QStringLiteral("ram_1280x1024_triangel"));
    ASSERT_TRUE(KlickaPå(triangel, QStringLiteral("cmdBacka")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(11)"), true));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
    HelaRamenPåSkärmen(QStringLiteral("frmEnhetscirkeln"), QStringLiteral("ram_1280x1024_enhetscirkeln"));
}

TEST_F(XRam, GraffönstretHeltPå1280x1024) {
    Starta(QSize(1280, 1024));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptKurvor")));
    HelaRamenPåSkärmen(QStringLiteral("frmVäljKurva"), QStringLiteral("ram_1280x1024_grafer"));
}

// Topic 28, one type accepted: the layout window and the page window, both
// as large as the screen.
TEST_F(XRam, LayoutOchSidfönstretHelaPå1280x1024) {
    Starta(QSize(1280, 1024));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptUppgifter")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
    const QString moment = QStringLiteral("frmMoment");
    HelaRamenPåSkärmen(moment, QStringLiteral("ram_1280x1024_moment"));
    // The first topic, choosing oneself.
    const auto ämnen =
        s->VäntaPå([&](const Läge& l) { return Sedd(l, moment) && !l.Rader(moment, QStringLiteral("lstMoment")).empty(); });
    ASSERT_TRUE(ämnen);
    s->Klicka(Mitt(ämnen->Rader(moment, QStringLiteral("lstMoment")).front().rekt));
    const Läge l = s->Läs();
    if (const Kontrollplats* v = l.Kontroll(moment, QStringLiteral("OptVäljSjälv")); v && v->värde != QLatin1String("1")) {
        ASSERT_TRUE(KlickaPå(moment, QStringLiteral("OptVäljSjälv"), true));
    }
    ASSERT_TRUE(KlickaPå(moment, QStringLiteral("cmdFortsätta2")));
    const QString u = QStringLiteral("frmUppgifter");
    HelaRamenPåSkärmen(u, QStringLiteral("ram_1280x1024_uppgifter"));
    const auto rader = s->VäntaPå([&](const Läge& l) { return Sedd(l, u) && !l.Rader(u, QStringLiteral("lstUppgifter")).empty(); });
    ASSERT_TRUE(rader);
    s->Klicka(Mitt(rader->Rader(u, QStringLiteral("lstUppgifter")).front().rekt));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdAcceptera")));
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
        const Kontrollplats* k = l.Kontroll(u, QStringLiteral("txtTotaltAntal"));
        return k && k->text.trimmed() == QLatin1String("1");
    }));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdFortsätta3")));
    HelaRamenPåSkärmen(QStringLiteral("frmLayout"), QStringLiteral("ram_1280x1024_layout"));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmLayout"), QStringLiteral("cmdFortsätta4")));
    HelaRamenPåSkärmen(QStringLiteral("frmSidor"), QStringLiteral("ram_1280x1024_sidor"));
}

// On a wide screen too the start menu, as large as the screen, keeps its
// bottom edge on it.
TEST_F(XRam, StartmenynHelPå1920x1080) {
    Starta(QSize(1920, 1080));
    if (HasFatalFailure()) return;
    // The first window is laid out before the frame is known.
    HelaRamenPåSkärmen(QStringLiteral("frmVäljEnhet"), QStringLiteral("ram_1920x1080_valjenhet"));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmVäljEnhet"), QStringLiteral("cmdFortsätta")));
    HelaRamenPåSkärmen(QStringLiteral("frmVälkommen"), QStringLiteral("ram_1920x1080_valkommen"));
}

}  // namespace
}  // namespace zok::xtest
