#include "core/etikettplats.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zok {

bool Överlappar(const Etikettruta& a, const Etikettruta& b) {
    return a.x < b.Höger() && b.x < a.Höger() && a.y < b.Nere() && b.y < a.Nere();
}

bool Korsar(const Etikettruta& r, double x1, double y1, double x2, double y2) {
    // Liang-Barsky against the open box: the part of the segment inside it.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.x, r.Höger() - x1, y1 - r.y, r.Nere() - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;   // parallel, outside or on the edge
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return t1 > t0;
}

Etikettplatser::Etikettplatser(double x0, double y0, double W) : m_x0(x0), m_y0(y0), m_W(W), m_index(x0, y0, W) {}

void Etikettplatser::LäggSträcka(const Sträcka& s) {
    m_linjer.push_back(s);
    m_index.Lägg(s.x1, s.y1, s.x2, s.y2, s.luft);
}

int Etikettplatser::Linje(double x1, double y1, double x2, double y2) {
    LäggSträcka({x1, y1, x2, y2, m_nästa, m_luft});
    return m_nästa++;
}

void Etikettplatser::Båge(double cx, double cy, double r, double a, double b) {
    if (r <= 0) return;
    while (b < a) b += 2 * std::numbers::pi;
    const int n = std::max(2, static_cast<int>(std::ceil((b - a) / (std::numbers::pi / 36))));
    double px = cx + r * std::cos(a), py = cy - r * std::sin(a);
    const int nr = m_nästa++;
    for (int i = 1; i <= n; ++i) {
        const double t = a + (b - a) * i / n;
        const double qx = cx + r * std::cos(t), qy = cy - r * std::sin(t);
        LäggSträcka({px, py, qx, qy, nr, m_luft});
        px = qx;
        py = qy;
    }
}

bool Etikettplatser::Fri(const Etikettruta& ruta, const std::vector<int>& egna) const {
    constexpr double tol = 1e-6;
    if (ruta.x < m_x0 - tol || ruta.y < m_y0 - tol || ruta.Höger() > m_x0 + m_W + tol ||
        ruta.Nere() > m_y0 + m_W + tol)
        return false;
    const Etikettruta med{ruta.x - m_mellanrum, ruta.y - m_mellanrum, ruta.b + 2 * m_mellanrum,
                          ruta.h + 2 * m_mellanrum};
    for (const Etikettruta& r : m_rutor)
        if (Överlappar(med, r)) return false;
    // The lines near the box, each within its room.
    return !m_index.Någon(ruta.x, ruta.y, ruta.Höger(), ruta.Nere(), [&](std::size_t i) {
        const Sträcka& s = m_linjer[i];
        if (std::find(egna.begin(), egna.end(), s.nummer) != egna.end()) return false;
        const Etikettruta vid{ruta.x - s.luft, ruta.y - s.luft, ruta.b + 2 * s.luft, ruta.h + 2 * s.luft};
        return Korsar(vid, s.x1, s.y1, s.x2, s.y2);
    });
}

Etikettruta Etikettplatser::IRutan(Etikettruta r) const {
    r.x = std::max(m_x0, std::min(r.x, m_x0 + m_W - r.b));
    r.y = std::max(m_y0, std::min(r.y, m_y0 + m_W - r.h));
    return r;
}

std::optional<Etikettruta> Etikettplatser::Sök(const Etikettruta& önskad, double längst, const std::vector<int>& egna,
                                               const Villkor& godtas) const {
    const auto duger = [&](const Etikettruta& r) { return Fri(r, egna) && (!godtas || godtas(r)); };
    if (duger(önskad)) return önskad;
    // Rings of growing distance round the wished place; the first free
    // place on the nearest ring wins. Near the wished place the rings and
    // the places on them lie a step apart: a tenth of the label's smaller
    // side, at least a twip and at most a two-hundredth of the square.
    // Farther out both spacings grow with the distance (a sixteenth of it),
    // so a place found far away is within a few per cent of the nearest
    // one, and a label that finds no room does not walk every twip of the
    // square.
    const double steg = std::clamp(std::min(önskad.b, önskad.h) / 10, 1.0, std::max(1.0, m_W / 200));
    // No place of a ring farther than this from the wished box lies in the
    // square.
    const double ytterst = std::hypot(std::max(std::abs(önskad.x - m_x0), std::abs(m_x0 + m_W - önskad.x)),
                                      std::max(std::abs(önskad.y - m_y0), std::abs(m_y0 + m_W - önskad.y)));
    const double gräns = std::min(längst, ytterst);
    for (double d = steg; d <= gräns; d += std::max(steg, d / 16)) {
        const double mellan = std::max(steg, d / 16);
        const int n = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * d / mellan)));
        for (int i = 0; i < n; ++i) {
            const double v = 2 * std::numbers::pi * i / n;
            Etikettruta kandidat = önskad;
            kandidat.x += d * std::cos(v);
            kandidat.y -= d * std::sin(v);
            // Outside the square: no need to look at the lines.
            if (kandidat.x < m_x0 - 1e-6 || kandidat.y < m_y0 - 1e-6 || kandidat.Höger() > m_x0 + m_W + 1e-6 ||
                kandidat.Nere() > m_y0 + m_W + 1e-6)
                continue;
            if (duger(kandidat)) return kandidat;
        }
    }
    return std::nullopt;
}

Etikettruta Etikettplatser::Placera(const Etikettruta& önskad, const std::vector<int>& egna,
                                    const Villkor& godtas) const {
    return Sök(önskad, 1.5 * m_W, egna, godtas).value_or(IRutan(önskad));
}

Etikettruta Etikettplatser::PlaceraOchTa(const Etikettruta& önskad, const std::vector<int>& egna,
                                         const Villkor& godtas) {
    const Etikettruta r = Placera(önskad, egna, godtas);
    Ta(r);
    return r;
}

}  // namespace zok
