#include "core/sokmarken.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

using namespace zok;

namespace {

TEST(SökmärkenNivåkoder, UpprepadNivåOchSkiftläge) {
    // A repeated level gives its groups again; "n", "a" and "A" are read by
    // the quick selection but are no codes of the builders.
    EXPECT_EQ(SkapaSökmärken(QStringLiteral("33nAa"), 4, QStringLiteral("Pk")),
              QStringLiteral("3P43k43P43k4"));
    EXPECT_EQ(SkapaSökmärken(QStringLiteral("n3"), 4, QStringLiteral("P")), QString());
    EXPECT_EQ(SkapaSökmärken2(QStringLiteral("SSnaA"), QStringLiteral("M"), 5),
              QStringLiteral("SM5SM5"));
}

}  // namespace
