// The screen and drive sources of a program without a QGuiApplication.
#include "platform/skarm.h"

#include <QDir>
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

}  // namespace
}  // namespace zok
