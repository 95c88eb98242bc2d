// The screen and drive sources of a program without a QGuiApplication.
#include "platform/skarm.h"

#include <QDir>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>

namespace zok {
namespace {

TEST(SkärmUtanGui, FastSkärmOchHemkatalogen) {
    const Skärmmått m = Skärm().Mått();
    EXPECT_DOUBLE_EQ(m.breddTwips, 1920 * 15);
    EXPECT_DOUBLE_EQ(m.höjdTwips, 1080 * 15);
    const std::vector<Enhet> enheter = Enheter().Enheter();
    ASSERT_EQ(enheter.size(), 1u);
    EXPECT_EQ(enheter[0].sökväg, QDir::homePath());
    EXPECT_EQ(Enheter().AktuellEnhet(), QDir::homePath());
}

TEST(SkärmUtanGui, InstalleradKällaGällerTillsDenTasBort) {
    struct Liten : Skärmkälla {
        Skärmmått Mått() const override { return {100, 200}; }
    } liten;
    EXPECT_EQ(SättSkärm(&liten), nullptr);
    EXPECT_DOUBLE_EQ(Skärm().Mått().höjdTwips, 200);
    EXPECT_EQ(SättSkärm(nullptr), &liten);
    EXPECT_DOUBLE_EQ(Skärm().Mått().höjdTwips, 1080 * 15);
}

// The room of a window as large as the screen, written out by hand: the
// frame and the panels taken off, the screen's proportions kept, whole dots.
TEST(SkärmUtanGui, FönsterrummetÄrArbetsytanMinusRamenISkärmensProportioner) {
    struct Prov : Skärmkälla {
        QSize punkter;
        QRect yta;   // dots; empty: the whole screen
        Skärmmått Mått() const override {
            return {punkter.width() * 15.0, punkter.height() * 15.0,
                    QRectF(yta.x() * 15.0, yta.y() * 15.0, yta.width() * 15.0, yta.height() * 15.0)};
        }
    } prov;
    SättSkärm(&prov);
    struct Fall {
        QSize skärm;
        QRect yta;
        QMargins ram;
        QSize rum;   // dots
    };
    const Fall fall[] = {
        // No frame known yet: the whole screen.
        {{1280, 1024}, {}, {}, {1280, 1024}},
        // Openbox's frame: 25 dots of the height go, and so 31.25 of the width.
        {{1280, 1024}, {}, {1, 20, 1, 5}, {1248, 999}},
        {{1920, 1080}, {}, {1, 20, 1, 5}, {1875, 1055}},
        // A panel of 24 dots along the top.
        {{1280, 1024}, {0, 24, 1280, 1000}, {1, 20, 1, 5}, {1218, 975}},
        // A dock of 100 dots on the left: the width limits.
        {{1920, 1080}, {100, 0, 1820, 1080}, {4, 30, 4, 4}, {1812, 1019}},
    };
    for (const Fall& f : fall) {
        prov.punkter = f.skärm;
        prov.yta = f.yta;
        SättFönsterram(f.ram);
        const QSizeF rum = Fönsterrum();
        EXPECT_DOUBLE_EQ(rum.width(), f.rum.width() * 15.0) << f.skärm.width() << " " << f.ram.top();
        EXPECT_DOUBLE_EQ(rum.height(), f.rum.height() * 15.0) << f.skärm.width() << " " << f.ram.top();
    }
    SättFönsterram({});
    SättSkärm(nullptr);
}

}  // namespace
}  // namespace zok
