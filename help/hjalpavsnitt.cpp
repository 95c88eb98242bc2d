#include "help/hjalpavsnitt.h"

namespace zok {

namespace {

Hjälpavsnittskälla& Källa() {
    static Hjälpavsnittskälla källa;
    return källa;
}

// The sections written so far. None is in this version yet; the help window
// lists only the sections that exist.
std::optional<Hjälpavsnittstext> ProgrammetsAvsnitt(int) { return std::nullopt; }

}  // namespace

QString& HjälpAvsnitt() {
    static QString avsnitt;
    return avsnitt;
}

std::optional<Hjälpavsnittstext> Hjälpavsnittet(int q) {
    if (q < 1 || q > 44) return std::nullopt;
    return Källa() ? Källa()(q) : ProgrammetsAvsnitt(q);
}

void SättHjälpavsnittskälla(Hjälpavsnittskälla källa) { Källa() = std::move(källa); }

}  // namespace zok
