#include "topics/pengar/pengar_intern.h"

#include "core/fel.h"

#include <cstdint>
#include <vector>

namespace zok::pengar {

long long DelaAvrundat(long long a, long long b) { return (2 * a + b) / (2 * b); }

long long RäntaPåRäntaÖre(long long K, int p, int n) {
    // K · (100 + p)^n as a natural number in base 10^9 limbs (lowest first);
    // the value is that number over 100^n = 10^(2n).
    constexpr std::uint64_t bas = 1000000000ULL;
    std::vector<std::uint64_t> tal{static_cast<std::uint64_t>(K)};
    auto multiplicera = [&](std::uint64_t f) {
        std::uint64_t minne = 0;
        for (auto& led : tal) {
            const std::uint64_t v = led * f + minne;
            led = v % bas;
            minne = v / bas;
        }
        while (minne) {
            tal.push_back(minne % bas);
            minne /= bas;
        }
    };
    for (int i = 0; i < n; ++i) multiplicera(static_cast<std::uint64_t>(100 + p));
    QString siffror;
    for (auto it = tal.rbegin(); it != tal.rend(); ++it) {
        QString led = QString::number(*it);
        if (it != tal.rbegin()) led = led.rightJustified(9, u'0');
        siffror += led;
    }
    // Öre: drop 2n - 2 digits, rounding half up on the first one dropped.
    const int bort = 2 * n - 2;
    if (siffror.size() <= bort) siffror = QString(bort + 1 - siffror.size(), u'0') + siffror;
    bool ok = false;
    long long öre = siffror.left(siffror.size() - bort).toLongLong(&ok);
    if (!ok) throw Överflöde();
    if (bort > 0 && siffror.at(siffror.size() - bort).digitValue() >= 5) ++öre;
    return öre;
}

}  // namespace zok::pengar
