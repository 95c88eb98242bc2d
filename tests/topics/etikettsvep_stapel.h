#pragma once
// The label sweep's check of lengths stacked as one block (included by
// etikettsvep_granskning.cpp inside its namespace, after etikettsvep_streck.h).
//
// Two lengths of two lines, one printed over the other, their texts sharing
// columns even in part and their rows less than a quarter of a row apart,
// read as a block of two rows (straight or staggered): a pupil cannot tell
// which number belongs to which line, though each may stand nearer its own
// line than the other's.

// The lowest row of the figure's texts (0 for none): the shortest stroke
// the line checks measure against.
inline double MinstaRad(const std::vector<Ruta>& e) {
    double rad = 1e300;
    for (const Ruta& r : e) rad = std::min(rad, r.radhöjd);
    return e.empty() ? 0 : rad;
}

namespace stapel {

inline std::vector<Fel> Staplade(const std::vector<Ruta>& e, const std::vector<streck::Linje>& linjer) {
    const std::vector<streck::Längd> längder = streck::Längderna(e, linjer);
    std::vector<Fel> fel;
    for (std::size_t i = 0; i < längder.size(); ++i)
        for (std::size_t j = i + 1; j < längder.size(); ++j) {
            const Ruta& a = *längder[i].r;
            const Ruta& b = *längder[j].r;
            if (längder[i].linje == längder[j].linje) continue;
            if (!(std::min(a.x1, b.x1) > std::max(a.x0, b.x0))) continue;
            // The rows: each text's row of its own height about its middle.
            const double am = (a.y0 + a.y1) / 2, bm = (b.y0 + b.y1) / 2;
            const double glipa = std::abs(am - bm) - (a.radhöjd + b.radhöjd) / 2;
            const double rad = std::min(a.radhöjd, b.radhöjd);
            if (glipa < 0.25 * rad) {
                std::ostringstream t;
                t << streck::Citat(a.text) << " och " << streck::Citat(b.text) << " står som ett block, "
                  << glipa / 20 << " pt mellan raderna";
                fel.push_back({t.str(), 0.25 * rad - glipa, Felslag::Staplade});
            }
        }
    return fel;
}

}  // namespace stapel
