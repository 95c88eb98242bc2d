// The run values hold their start values from program start, not only after
// the start menu's run reset.
#include "core/korvarden.h"

#include <gtest/gtest.h>

using namespace zok;

namespace {

void VäntaStartvärden(const Körvärden& k) {
    EXPECT_EQ(k.FigurTextDelare, 350);
    EXPECT_EQ(k.KonFaktor, 1);
    EXPECT_EQ(k.KurvaXMin, -6);
    EXPECT_EQ(k.KurvaXMax, 6);
    EXPECT_EQ(k.KurvaYMin, -6);
    EXPECT_EQ(k.KurvaYMax, 6);
}

}  // namespace

TEST(Körvärden, StartvärdenRedanVidProgramstart) {
    ÅterställKörvärden();
    VäntaStartvärden(Kör());
    EXPECT_TRUE(Kör().BackaVäg.isEmpty());
}

TEST(Körvärden, StartmenynsÅterställningBehållerGrafverktygetsVäg) {
    Kör().FigurTextDelare = 1;
    Kör().KonFaktor = 9;
    Kör().KurvaXMin = Kör().KurvaXMax = Kör().KurvaYMin = Kör().KurvaYMax = 0;
    Kör().BackaVäg = QStringLiteral("frmVäljKurva");
    StartvärdenKörvärden();
    VäntaStartvärden(Kör());
    EXPECT_EQ(Kör().BackaVäg, QStringLiteral("frmVäljKurva"));
    ÅterställKörvärden();
}
