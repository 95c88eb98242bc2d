#include "core/slump.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace zok {

double Standardslump::Nästa() {
    // The top 24 bits of the 64-bit draw, as k / 2^24.
    const std::uint64_t k = m_motor() >> 40;
    return static_cast<double>(k) / 16777216.0;
}

namespace {

// ZOK_TEST_KLOCKFRO=<n> (a whole number, 0 to 2^64 - 1) stands in for the
// clock's value, so that a whole test run can be repeated with the draws a
// given moment would have made. Anything else there is ignored.
std::optional<std::uint64_t> FastKlockfrö() {
    const char* s = std::getenv("ZOK_TEST_KLOCKFRO");
    if (!s || !*s) return std::nullopt;
    const char* slut = s + std::strlen(s);
    std::uint64_t n = 0;
    const auto [kvar, fel] = std::from_chars(s, slut, n);
    if (fel != std::errc() || kvar != slut) return std::nullopt;
    return n;
}

}  // namespace

void Standardslump::FröFrånKlockan() {
    if (const auto fast = FastKlockfrö()) {
        m_motor.seed(*fast);
        return;
    }
    const auto nu = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_motor.seed(static_cast<std::uint64_t>(nu));
}

double SkriptadSlump::Nästa() {
    if (m_värden.empty()) throw SlumpSlut();
    const double u = m_värden.front();
    m_värden.pop_front();
    ++m_dragna;
    return u;
}

namespace {
Slumpkälla* g_källa = nullptr;
}

Standardslump& StandardSlump() {
    static Standardslump s;
    return s;
}

Slumpkälla& Slump() { return g_källa ? *g_källa : StandardSlump(); }

void SättSlump(Slumpkälla* källa) { g_källa = källa; }

void Randomize() { StandardSlump().FröFrånKlockan(); }

}  // namespace zok
