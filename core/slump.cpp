#include "core/slump.h"

#include <chrono>

namespace zok {

double Standardslump::Nästa() {
    // The top 24 bits of the 64-bit draw, as k / 2^24.
    const std::uint64_t k = m_motor() >> 40;
    return static_cast<double>(k) / 16777216.0;
}

void Standardslump::FröFrånKlockan() {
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
