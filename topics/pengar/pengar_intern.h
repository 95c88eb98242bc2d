#pragma once
// What the money types share: exact amounts and the levels of their tags.

#include <QString>

namespace zok::pengar {

inline constexpr const char* kNivåer = "S3ystTYE";

// a / b rounded to a whole number, halves up (a >= 0, b > 0).
long long DelaAvrundat(long long a, long long b);

// K · ((100 + p) / 100)^n in whole öre, halves up, computed exactly from the
// whole numbers (K whole kronor, p whole per cent).
long long RäntaPåRäntaÖre(long long K, int p, int n);

}  // namespace zok::pengar
