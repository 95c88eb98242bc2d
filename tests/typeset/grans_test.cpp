/*
 * Checks how successive sum signs pick up their limits from the shared tables behind Gränser().
 * Each simulated drawing advances the counter through NästaSumma() and reads element 0; the
 * fixture resets the tables around each test, so counters and limits don't carry over.
 */
#include "typeset/grans.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

using namespace zok;

namespace {
class Summagränser : public ::testing::Test {
protected:
    void SetUp() override { ÅterställGränser(); }
    void TearDown() override { ÅterställGränser(); }
    // What the drawing of one sum sign reads: the limits in element 0, which
    // it empties after use.
    QString Rita() {
        Gränstabeller& g = Gränser();
        g.NästaSumma();
        const QString par = g.SummagränsUnder[0] + QLatin1Char('/') + g.SummagränsÖver[0];
        g.SummagränsÖver[0].clear();
        g.SummagränsUnder[0].clear();
        return par;
    }
};
}  // namespace

TEST_F(Summagränser, TecknenTarTabellensRaderIOrdningOchBörjarOm) {
    Gränstabeller& g = Gränser();
    // With two sums declared, the second sign returns the counter to 0, so the second pass reads
    // entry 1 again.
    g.AntalSummor = 2;
    g.SummagränsUnder[1] = QStringLiteral("k=1");
    g.SummagränsÖver[1] = QStringLiteral("n");
    g.SummagränsUnder[2] = QStringLiteral("i=0");
    g.SummagränsÖver[2] = QStringLiteral("5");
    for (int gång = 0; gång < 2; ++gång) {   // drawing the text again starts at entry 1
        EXPECT_EQ(Rita(), QStringLiteral("k=1/n"));
        EXPECT_EQ(Rita(), QStringLiteral("i=0/5"));
        EXPECT_EQ(g.SummaRäknare, 0);
    }
}

TEST_F(Summagränser, FlerTeckenÄnTabellenFårIngaGränserOchRäknarenSlårInteRunt) {
    Gränstabeller& g = Gränser();
    // With a count of 0 the counter doesn't restart after the third sign, so the fourth gets "/"
    // rather than entry 1's "/n".
    g.AntalSummor = 0;
    for (int k = 1; k <= 3; ++k) g.SummagränsÖver[k] = QStringLiteral("n");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Rita(), QStringLiteral("/n"));
    EXPECT_EQ(Rita(), QStringLiteral("/"));
    // The first call reaches 255 and the second must stay there; wrapping to 0 would lead later
    // signs back to entry 1.
    g.SummaRäknare = 254;
    Rita();
    EXPECT_EQ(Rita(), QStringLiteral("/"));
    EXPECT_EQ(g.SummaRäknare, 255);
}
