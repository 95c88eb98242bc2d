/*
 * Checks the section headings in two ways: a sample of exact texts, and a sweep over topics and
 * exercise numbers 0 to 255 that compares each heading found with the topic table. An empty string
 * stands for no heading.
 */
#include "core/avsnittsrubriker.h"
#include "core/momenttabell.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <set>

using namespace zok;

namespace {

TEST(Avsnittsrubriker, RubrikerMedSinaBlanker) {
    const struct {
        int moment, nummer;
        const char* text;
    } fall[] = {
        {3, 12, "  BRYT UT  "},
        {3, 13, ""},
        {8, 1, "    STAPELDIAGRAM "},
        {54, 1, " AVLÄSNINGAR PÅ TALLINJE MOM. 40 "},
        {9, 4, "       BYT LED_BYT TECKEN EN X-TERM"},
        {16, 8, "       LITER  -  dl  -  cl  -  ml  "},
        {47, 22, "   PROCENT TLL BRÅKFORM  "},
        {66, 27, "        KRAFT - ACCELERATION "},
        {2, 13, "  POTENSLAG vid MULT.  "},
        {31, 11, "   RÄTBLOCK"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(Avsnittsrubrik(f.moment, f.nummer), QString::fromUtf8(f.text))
            << f.moment << "/" << f.nummer;
    for (int nr = 0; nr <= 255; ++nr) {
        EXPECT_EQ(Avsnittsrubrik(1, nr), QString());
        EXPECT_EQ(Avsnittsrubrik(35, nr), QString());
        EXPECT_EQ(Avsnittsrubrik(99, nr), QString());
    }
}

TEST(Avsnittsrubriker, VarjeRubrikStårÖverEnUppgiftIMomentet) {
    // The sweep reads AntalIMomentet, so the table has to be filled first.
    FyllMomenttabell();
    int antal = 0;
    std::set<int> moment;
    for (int m = 0; m <= 255; ++m) {
        for (int nr = 0; nr <= 255; ++nr) {
            const QString r = Avsnittsrubrik(m, nr);
            if (r.isEmpty()) continue;
            ++antal;
            moment.insert(m);
            // ASSERT leaves the test at once, so a topic above 120 is not used as an index below.
            ASSERT_LE(m, 120);
            EXPECT_GE(nr, 1) << m;
            EXPECT_LE(nr, Moment().AntalIMomentet[m]) << m << "/" << nr;
            EXPECT_FALSE(r.trimmed().isEmpty()) << m << "/" << nr;
        }
    }
    // The totals catch a lost or added heading that the checks in the loop would let through.
    EXPECT_EQ(antal, 209);
    EXPECT_EQ(moment.size(), 42u);
    // These 24 topics and the 42 with headings together make up topics 1 to 66.
    for (int utan : {1, 5, 11, 13, 14, 17, 20, 24, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 48,
                     49, 50, 59, 60, 64})
        EXPECT_EQ(moment.count(utan), 0u) << utan;
}

}  // namespace
