/*
 * Lays and maintains a grid over stored segments, so that a question reads only nearby ones. Lägg
 * just stores; each question first goes through Förbered, which builds the grid, rebuilds it or
 * files what is new. Bygg packs the cells into one array, while segments added later go to a list
 * per cell until the next rebuild. Both take the cells from Arkivera and put what it refuses in
 * m_alltid. Questions are const but update this shared state.
 */
#include "core/strackindex.h"

#include "core/fel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zok {

namespace {

// Below this many segments reading them all costs less than the grid.
constexpr std::size_t kMedRutnät = 48;
constexpr std::size_t kStörstaSida = 256;

bool Ändlig(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

Sträckindex::Sträckindex(double x0, double y0, double W) : m_x0(x0), m_y0(y0), m_W(W) {}

void Sträckindex::Lägg(double x1, double y1, double x2, double y2, double luft) {
    // The cells hold segment numbers as 32-bit values, which limits the count.
    if (m_poster.size() >= std::numeric_limits<std::uint32_t>::max()) throw Överflöde();
    m_poster.push_back({x1, y1, x2, y2, luft});
}

void Sträckindex::Förbered() const {
    const std::size_t n = m_poster.size();
    // New stamps are 0, a value m_varv never has while a question runs, so new segments count as
    // unread.
    if (m_stämpel.size() < n) m_stämpel.resize(n, 0);
    if (!m_rutnät) {
        // Tried once: a square of no size stays without.
        if (n >= kMedRutnät && m_byggdVid == 0) Bygg();
        return;
    }
    // Rebuilding only when the count has doubled keeps the total cost of rebuilding low: a grid
    // laid at 100 segments is laid again at 200. At the largest side a rebuild could not make the
    // cells finer.
    if (n >= 2 * m_byggdVid && m_sida < kStörstaSida) {
        Bygg();
        return;
    }
    for (; m_arkiverade < n; ++m_arkiverade) {
        if (m_sena.empty()) m_sena.resize(m_sida * m_sida);
        const auto nr = static_cast<std::uint32_t>(m_arkiverade);
        if (!Arkivera(nr, [&](std::size_t cell) { m_sena.at(cell).push_back(nr); })) m_alltid.push_back(nr);
    }
}

void Sträckindex::Bygg() const {
    const std::size_t n = m_poster.size();
    // Aims at about two segments a cell: 200 segments give sqrt(100) = 10 cells a side, while 48
    // would give 5 and are raised to 8.
    const auto sida = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(n) / 2)));
    m_sida = std::clamp<std::size_t>(sida, 8, kStörstaSida);
    m_cell = m_W / static_cast<double>(m_sida);
    // Set before the test below, so that Förbered also sees a failed attempt as made.
    m_byggdVid = n;
    if (!(m_cell > 0) || !std::isfinite(m_cell) || !std::isfinite(m_x0) || !std::isfinite(m_y0)) {
        // No square to divide: every box reads every segment.
        m_rutnät = false;
        return;
    }
    m_rutnät = true;
    m_alltid.clear();
    m_sena.clear();
    // Each segment's cells, then the segments cell by cell.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> par;   // cell, segment
    par.reserve(n + n / 2);
    for (m_arkiverade = 0; m_arkiverade < n; ++m_arkiverade) {
        const auto nr = static_cast<std::uint32_t>(m_arkiverade);
        if (!Arkivera(nr, [&](std::size_t cell) { par.push_back({static_cast<std::uint32_t>(cell), nr}); }))
            m_alltid.push_back(nr);
    }
    // A counting sort: each count is stored one place up, so the running sum turns counts into
    // starts. Cells with 2, 0 and 3 segments give 0, 2, 2, 5.
    m_början.assign(m_sida * m_sida + 1, 0);
    for (const auto& [cell, nr] : par) ++m_början.at(cell + 1);
    for (std::size_t c = 0; c + 1 < m_början.size(); ++c) m_början[c + 1] += m_början[c];
    m_fack.resize(par.size());
    // The copy moves forward as the cells fill; m_början must keep the boundaries.
    std::vector<std::size_t> nästa(m_början.begin(), m_början.end() - 1);
    for (const auto& [cell, nr] : par) m_fack.at(nästa.at(cell)++) = nr;
}

template <class Fil>
bool Sträckindex::Arkivera(std::uint32_t nr, Fil&& fil) const {
    const Post& p = m_poster.at(nr);
    if (!Ändlig(p.x1, p.y1, p.x2, p.y2) || !std::isfinite(p.luft)) return false;
    // The room filed about the segment: its own, and a little more for
    // the rounding of the callers' tests and of the cells' edges.
    const double ändarna = std::max(std::max(std::abs(p.x1), std::abs(p.y1)), std::max(std::abs(p.x2), std::abs(p.y2)));
    const double störst = std::max(ändarna, std::max(std::max(std::abs(m_x0), std::abs(m_y0)), m_W));
    // Rounding errors grow with the coordinates, and so does the margin: a largest value of 999
    // adds 0.001. A negative luft counts as 0.
    const double m = std::max(0.0, p.luft) + 1e-6 * (1 + störst);
    const std::size_t kol0 = Kolumn(std::min(p.x1, p.x2) - m), kol1 = Kolumn(std::max(p.x1, p.x2) + m);
    const std::size_t rad0 = Rad(std::min(p.y1, p.y2) - m), rad1 = Rad(std::max(p.y1, p.y2) + m);
    const auto rad = [&](std::size_t r, std::size_t k0, std::size_t k1) {
        for (std::size_t k = k0; k <= k1; ++k) fil(r * m_sida + k);
    };
    // A short segment under every cell its box takes.
    if ((kol1 - kol0 + 1) * (rad1 - rad0 + 1) <= 4) {
        for (std::size_t r = rad0; r <= rad1; ++r) rad(r, kol0, kol1);
        return true;
    }
    // A long one under the cells of each row it passes through.
    std::vector<std::pair<std::size_t, std::size_t>> spann;
    std::size_t antal = 0;
    for (std::size_t r = rad0; r <= rad1; ++r) {
        double xa = std::min(p.x1, p.x2), xb = std::max(p.x1, p.x2);
        if (p.y1 != p.y2) {
            constexpr double oändlig = std::numeric_limits<double>::infinity();
            // The edge rows reach to infinity because Rad puts everything outside the square in
            // them.
            const double lo = r == 0 ? -oändlig : m_y0 + static_cast<double>(r) * m_cell - m;
            const double hi = r + 1 == m_sida ? oändlig : m_y0 + static_cast<double>(r + 1) * m_cell + m;
            const double dy = p.y2 - p.y1, dx = p.x2 - p.x1;
            // The part of the segment inside the row, as fractions from 0 at the first end to 1 at
            // the second.
            double ta = (lo - p.y1) / dy, tb = (hi - p.y1) / dy;
            if (ta > tb) std::swap(ta, tb);
            ta = std::max(ta, 0.0);
            tb = std::min(tb, 1.0);
            if (ta > tb) {
                // An empty span keeps spann[r - rad0] matched to its row.
                spann.push_back({1, 0});
                continue;
            }
            xa = p.x1 + ta * dx;
            xb = p.x1 + tb * dx;
            if (xa > xb) std::swap(xa, xb);
        }
        spann.push_back({Kolumn(xa - m), Kolumn(xb + m)});
        antal += spann.back().second - spann.back().first + 1;
    }
    // One whose room covers much of the grid is read for every box.
    if (antal > 8 * m_sida) return false;
    // Filing starts only when false can no longer be returned. A segment both in cells and in
    // m_alltid would be named twice, as Någon reads m_alltid without stamps.
    for (std::size_t r = rad0; r <= rad1; ++r)
        if (const auto [k0, k1] = spann[r - rad0]; k0 <= k1) rad(r, k0, k1);
    return true;
}

// Starts a new question by changing the number that marks a segment as read. When the counter
// wraps to 0, old stamps could match again, so all are cleared.
void Sträckindex::NyttVarv() const {
    if (++m_varv == 0) {
        std::fill(m_stämpel.begin(), m_stämpel.end(), 0);
        m_varv = 1;
    }
}

void Sträckindex::Nära(double xa, double ya, double xb, double yb, std::vector<std::size_t>& ut) const {
    ut.clear();
    Någon(xa, ya, xb, yb, [&](std::size_t i) {
        ut.push_back(i);
        return false;
    });
    // Någon names segments cell by cell, not by number.
    std::sort(ut.begin(), ut.end());
}

}  // namespace zok
