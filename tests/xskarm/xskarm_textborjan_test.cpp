// The coefficient service's boxes on a real X server: the values of the
// first task of "Koefficienter till en funktion" typed with the server's
// keys, the box left by Tab or by a click in the next box, and the box's
// text read back from the server's screen: it shows the value from its
// first character, whole, the minus sign of "-0,00001" in view
// (tests/support/textborjan.h, beside the value painted alone in the box's
// typeface and size as the program reports them).
#include "tests/xskarm/xfixtur.h"

#include "tests/support/textborjan.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace zok::xtest {
namespace {

using zok::test::EnsamText;
using zok::test::Textbörjansfel;

// Painting a text alone needs the fonts of an application of its own, off
// the screen.
void SäkraTypsnitten() {
    if (QCoreApplication::instance()) return;
    static int argc = 3;
    static char namn[] = "xskarm_tests", flagga[] = "-platform", plattform[] = "offscreen";
    static char* argv[] = {namn, flagga, plattform, nullptr};
    static QGuiApplication app(argc, argv);
}

class XSkärmTextbörjan : public XSkärm, public ::testing::WithParamInterface<QSize> {
protected:
    QSize Skärm() const override { return GetParam(); }
};

TEST_P(XSkärmTextbörjan, KoefficientrutornaVisarVärdetFrånFörstaTecknet) {
    SäkraTypsnitten();
    const QString k = QStringLiteral("frmKoefficientservice");
    const QString skärm = QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height());
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optKoefficienter")));
    ASSERT_TRUE(VäntaFönster(k));
    ASSERT_TRUE(KlickaPå(k, QStringLiteral("optFunktion"), true));
    ASSERT_TRUE(KlickaPå(k, QStringLiteral("optEF(1)"), true));
    const struct {
        const char* ruta;
        const char* värde;
        const char* sedan;   // the box the click goes to, or "" for Tab
    } fall[] = {{"txt(4)", "-0,00001", ""},          {"txt(1)", "-12345678,25", ""},
                {"txt(2)", "-0,000012345678", "txt(3)"}, {"txt(3)", "12345678,25", "txt(4)"},
                {"txt(4)", "-0,00001", "txt(1)"},    {"txt(1)", "-0,5", ""}};
    int bredare = 0, nr = 0;
    for (const auto& c : fall) {
        ++nr;
        const QString ruta = QString::fromUtf8(c.ruta), värde = QString::fromUtf8(c.värde);
        const QString sedan = QString::fromUtf8(c.sedan);
        SCOPED_TRACE((skärm + QLatin1Char(' ') + ruta + QStringLiteral(" \"") + värde + QStringLiteral("\" ") +
                      (sedan.isEmpty() ? QStringLiteral("Tab") : QStringLiteral("klick i ") + sedan))
                         .toStdString());
        ASSERT_TRUE(KlickaPå(k, ruta));
        ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
            const Kontrollplats* p = l.Kontroll(k, ruta);
            return p && p->fokus;
        }));
        s->Skriv(värde);
        ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return Text(l, k, ruta) == värde; }));
        if (sedan.isEmpty())
            s->Tangent(QStringLiteral("Tab"));
        else
            ASSERT_TRUE(KlickaPå(k, sedan));
        // The focus gone on, the value kept.
        const auto lämnad = s->VäntaPå([&](const Läge& l) {
            const Kontrollplats* p = l.Kontroll(k, ruta);
            return p && !p->fokus && p->text == värde && !l.Fokus(k).isEmpty();
        });
        ASSERT_TRUE(lämnad);
        const Rutetext* t = nullptr;
        for (const Rutetext& r : lämnad->rutetexter)
            if (r.fönster == k && r.namn == ruta) t = &r;
        ASSERT_NE(t, nullptr);
        QFont typsnitt(t->familj);
        typsnitt.setPointSizeF(t->storlek * 72.0 / 96.0);
        typsnitt.setBold(t->fet);
        const QImage ensam = EnsamText(värde, typsnitt, 96);
        // The box as the server shows it once it is painted after the
        // focus left: two readings in a row alike.
        QImage förra, yta;
        ASSERT_TRUE(s->VäntaPå(
            [&](const Läge&) {
                yta = s->Skärmbild().copy(t->yta);
                const bool stilla = !förra.isNull() && yta == förra;
                förra = yta;
                return stilla;
            },
            20));
        const QString namn = QStringLiteral("textborjan_%1_%2_%3_%4")
                                 .arg(skärm)
                                 .arg(nr)
                                 .arg(QString(ruta).remove(QLatin1Char('(')).remove(QLatin1Char(')')),
                                      sedan.isEmpty() ? QStringLiteral("tab") : QStringLiteral("klick"));
        SparaSkärmen(namn);
        yta.save(QStringLiteral(ZOK_ARTEFAKTER "/xskarm/") + namn + QStringLiteral("_ruta.png"));
        const std::optional<QString> fel = Textbörjansfel(yta, ensam);
        EXPECT_FALSE(fel) << fel.value_or(QString()).toStdString();
        // The value is wider than the box's room (the box scrolls it).
        if (t->fri.width() > t->yta.width()) ++bredare;
    }
    // The three longer values scroll at every size, "-0,00001" too below
    // 1920 x 1080.
    EXPECT_GE(bredare, GetParam().width() < 1920 ? 4 : 3);
}

INSTANTIATE_TEST_SUITE_P(Skärmar, XSkärmTextbörjan, ::testing::Values(QSize(1280, 1024), QSize(1024, 768), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace zok::xtest
