/*
 * Checks the divisor, multiple and prime functions against small tables of cases and at the edges
 * of the signed 16-bit range, where Överflöde is expected instead of a wrapped result.
 */
#include "core/delbarhet.h"
#include "core/fel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zok;

TEST(Delbarhet, StörstaGemensammaDelare) {
    struct Fall { double a, b; int sgf; };
    // One zero gives 1, not the other number. Fractions are rounded first: 2.5 becomes 2, and 2
    // and 4 share 2.
    for (const Fall f : {Fall{0, 5, 1}, {12, -18, 6}, {7, 7, 7}, {1, 9, 1}, {0, 0, 1},
                         {-8, -12, 4}, {2.5, 4, 2}, {32767, 32767, 32767}})
        EXPECT_EQ(SGF(f.a, f.b), f.sgf) << f.a << " " << f.b;
    struct Fall3 { double a, b, c; int sgf; };
    // Unlike SGF, zeros are left out here: 0, 4, 6 gives 2 and 0, 0, 6 gives 6.
    for (const Fall3 f : {Fall3{0, 0, 5, 5}, {0, 0, 6, 6}, {0, 4, 6, 2}, {0, 0, 0, 1},
                          {12, 18, -30, 6}, {7, 0, 0, 7}, {3, 5, 7, 1}})
        EXPECT_EQ(SGF3(f.a, f.b, f.c), f.sgf) << f.a << " " << f.b << " " << f.c;
    EXPECT_THROW(SGF(-32768, 2), Överflöde);   // |-32768| does not fit 16 bits
    EXPECT_THROW(SGF(40000, 2), Överflöde);
}

TEST(Delbarhet, MinstaGemensammaMultipel) {
    EXPECT_EQ(MGN(4, 6), 12);
    EXPECT_EQ(MGN(4, 6, 10), 60);
    EXPECT_EQ(MGN(5, 5), 5);
    EXPECT_EQ(MGN(-4, 6), 12);
    EXPECT_EQ(MGN(4, 0), 4);   // a zero is passed over
    EXPECT_EQ(MGN(4, 0, 6), 12);
    // A leading zero is not passed over.
    EXPECT_EQ(MGN(0, 4), 0);
    EXPECT_EQ(MGN(2, 3, 4, 5, 6, 7, 8, 9, 10, 1), 2520);
    EXPECT_EQ(MGN(181, 181), 181);
    EXPECT_THROW(MGN(200, 199), Överflöde);   // 39800 does not fit 16 bits
}

TEST(Delbarhet, PrimtalRäknar0Och1SomPrimtal) {
    for (int n : {0, 1, 2, 3, -7, 5, 29, 32749, -32749}) EXPECT_TRUE(Primtal(n)) << n;
    // 32761 is 181 squared, so the search for divisors has to include the root itself.
    for (int n : {4, 9, 25, -4, 32767, 32761}) EXPECT_FALSE(Primtal(n)) << n;
    // Against a sieve over the whole 16-bit range (0 and 1 count as prime).
    std::vector<bool> sammansatt(32768, false);
    // Marking can start at i * i, since smaller multiples have a smaller factor and are already
    // marked.
    for (long i = 2; i * i < 32768; ++i)
        if (!sammansatt[i])
            for (long j = i * i; j < 32768; j += i) sammansatt[j] = true;
    for (int n = 0; n < 32768; ++n) ASSERT_EQ(Primtal(n), !sammansatt[n]) << n;
    EXPECT_TRUE(Primtal(2.5));   // 2.5 rounds to 2
    EXPECT_THROW(Primtal(-32768), Överflöde);
}
