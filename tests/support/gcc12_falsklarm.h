#pragma once
// GCC 12 at -O3 (a Release build) reports overlapping or oversized copies
// (-Wrestrict, -Wstringop-overflow) inside std::string's and std::vector's
// inlined members: copies of sizes near 2^63 that cannot happen, GCC's own
// false positives (its bugs 105329 and 106199). A test file where they show
// includes this header after its other includes, which silences the two for
// that file and GCC 12 alone; other compilers and versions warn as before.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
