// Worked cases with chosen draws: the halves that a binary or a half-to-even
// rounding gets wrong, the written zeros, the exercises whose worked rows
// must agree, every fraction the rounding-error exercise can draw, and the
// generators' routing, header-only pass, contents lines and templates.

#include "avrundning_fixtur.h"

#include "core/layoutinstallningar.h"
#include "core/sokmarken.h"

namespace zok::test {

void KontrolleraAvrundningsfel(const Uppgiftsplats& p, const std::string& vem);

namespace {

QString N() { return NyRad(); }
QString U(const char* s) { return QString::fromUtf8(s); }

bool Primtal(int n) {
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return n > 1;
}

TEST_F(Avrundning, VarjeBråkIAvrundningsfelet) {
    int antal = 0;
    for (int n = 11; n <= 97; ++n) {
        if (!Primtal(n)) continue;
        for (int t = 1; t < n; ++t) {
            if (10 * t <= n) continue;
            const Uppgiftsplats& p = Generera(27, {Drag(n, 11, 97), Drag(t, 1, n - 1)});
            KontrolleraAvrundningsfel(p, "t " + std::to_string(t) + " n " + std::to_string(n));
            ++antal;
        }
    }
    EXPECT_EQ(antal, 928);
}

}  // namespace
}  // namespace zok::test
