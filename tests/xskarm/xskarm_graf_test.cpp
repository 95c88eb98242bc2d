// The graph tool's picture on the screen: "Visa graf(erna)" shows the whole
// coordinate system at every screen size.
#include "tests/xskarm/xfixtur.h"

#include <gtest/gtest.h>

namespace zok::xtest {
namespace {

class XSkärmGraf : public XSkärm, public ::testing::WithParamInterface<QSize> {
protected:
    QSize Skärm() const override { return GetParam(); }
};

TEST_P(XSkärmGraf, VisaGrafernaVisarHelaKoordinatsystemet) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptKurvor")));
    const QString g = QStringLiteral("frmVäljKurva");
    ASSERT_TRUE(VäntaFönster(g));
    ASSERT_TRUE(KlickaRad(g, QStringLiteral("lstKurvor"), QRegularExpression(QStringLiteral("^\\s*1\\D"))));
    for (const auto& [ruta, värde] : {std::pair{"txtKoeff(1)", "-1"}, {"txtKoeff(2)", "-4"}, {"txtKoeff(3)", "0"}}) {
        ASSERT_TRUE(KlickaPå(g, QString::fromUtf8(ruta)));
        s->Skriv(QString::fromUtf8(värde));
    }
    SparaSkärmen(QStringLiteral("graf_fore"));
    ASSERT_TRUE(KlickaPå(g, QStringLiteral("cmdFortsätta11")));
    const QString sidor = QStringLiteral("frmSidor");
    ASSERT_TRUE(VäntaFönster(sidor));
    // The picture in its place (the window laid out), then on the screen.
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
        const Bildplats* b = l.Bild(sidor, QStringLiteral("pctSida"));
        return b && b->rekt.height() > 300;
    }));
    ASSERT_FALSE(SkärmenVisar(sidor, QStringLiteral("pctSida")).isEmpty());
    const std::string skärm = std::to_string(GetParam().width()) + "x" + std::to_string(GetParam().height());
    SparaSkärmen(QStringLiteral("graf_%1x%2").arg(GetParam().width()).arg(GetParam().height()));

    // The part of the picture the window shows, as the server has it: the
    // coordinate system's ink keeps clear of its edges (white rows above
    // and below it), so its top with the maximum (-2, 4) is in view. The
    // outer columns, where the window's border may stand, are left out.
    const Läge nu = s->Läs();
    const Bildplats* b = nu.Bild(sidor, QStringLiteral("pctSida"));
    ASSERT_TRUE(b && b->rekt.height() > 300);
    const QImage bild = s->Skärmbild().copy(b->rekt);
    int första = -1, sista = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 6; x < bild.width() - 6; ++x)
            if (qGray(bild.pixel(x, y)) < 128) {
                if (första < 0) första = y;
                sista = y;
                break;
            }
    ASSERT_GE(första, 0) << skärm << ": ingen graf på skärmen";
    EXPECT_GT(första, 3) << skärm << ": koordinatsystemets överkant är avskuren";
    EXPECT_LT(sista, bild.height() - 4) << skärm << ": koordinatsystemets nederkant är avskuren";
    EXPECT_GT(sista - första, bild.height() / 3) << skärm;
}

INSTANTIATE_TEST_SUITE_P(Skärmar, XSkärmGraf, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace zok::xtest
