#include "core/etikettplats.h"

#include "core/figurtexter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zok {

namespace {

std::optional<Etikettruta> Noterad(const Etikettruta& önskad, std::optional<Etikettruta> r) {
    if (r && FörTextplatser() && (r->x != önskad.x || r->y != önskad.y))
        Placerönskningar().push_back({r->x, r->y, önskad.x, önskad.y});
    return r;
}

}  // namespace

std::vector<Placerönskan>& Placerönskningar() {
    static std::vector<Placerönskan> lista;
    return lista;
}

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
    m_centra.push_back({cx, cy});
    for (int i = 1; i <= n; ++i) {
        const double t = a + (b - a) * i / n;
        const double qx = cx + r * std::cos(t), qy = cy - r * std::sin(t);
        LäggSträcka({px, py, qx, qy, nr, m_luft, true});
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
    return Noterad(önskad, SökDär(önskad, längst, egna, {}, godtas));
}

std::optional<Etikettruta> Etikettplatser::SökDär(const Etikettruta& önskad, double längst,
                                                  const std::vector<int>& egna, const Villkor& först,
                                                  const Villkor& sedan) const {
    // A place först refuses is not looked at against the lines.
    const auto duger = [&](const Etikettruta& r) {
        return (!först || först(r)) && Fri(r, egna) && (!sedan || sedan(r));
    };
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

const std::vector<Hörnpunkt>& Etikettplatser::Hörn() const {
    // Found again only when lines or arcs were given since.
    if (m_hörnFör != std::pair{m_linjer.size(), m_centra.size()}) {
        std::vector<Linjestycke> l;
        for (const Sträcka& s : m_linjer)
            if (!s.båge) l.push_back({s.x1, s.y1, s.x2, s.y2});
        m_hörn = Hörnpunkter(l, m_W / 16, 3);
        for (const Hörnpunkt& c : m_centra)
            if (std::none_of(m_hörn.begin(), m_hörn.end(),
                             [&](const Hörnpunkt& p) { return std::hypot(p.x - c.x, p.y - c.y) < 3; }))
                m_hörn.push_back(c);
        m_hörnFör = {m_linjer.size(), m_centra.size()};
    }
    return m_hörn;
}

std::optional<Etikettruta> Etikettplatser::SökVidHörnet(const Etikettruta& önskad, double hx, double hy, double längst,
                                                        const std::vector<int>& egna, const Villkor& godtas,
                                                        const Villkor& sedan) const {
    const Hörnpunkt eget{hx, hy};
    const std::vector<Hörnpunkt> hörn = HörnenInom(Hörn(), eget, önskad.MittX(), önskad.MittY(), längst);
    return Noterad(önskad, SökDär(
                               önskad, längst, egna,
                               [&](const Etikettruta& r) { return NärmastHörnet(r, eget, hörn, 3) && (!godtas || godtas(r)); },
                               sedan));
}

namespace {

double PunktTillLinje(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, ll = dx * dx + dy * dy;
    const double t = ll == 0 ? 0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / ll, 0.0, 1.0);
    return std::hypot(px - x1 - t * dx, py - y1 - t * dy);
}

// The least distance between two segments (0 where they cross).
double MellanSträckor(const Linjestycke& a, const Linjestycke& b) {
    const auto sida = [](double x1, double y1, double x2, double y2, double px, double py) {
        return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
    };
    const double d1 = sida(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d2 = sida(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const double d3 = sida(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d4 = sida(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    return std::min({PunktTillLinje(a.x1, a.y1, b.x1, b.y1, b.x2, b.y2),
                     PunktTillLinje(a.x2, a.y2, b.x1, b.y1, b.x2, b.y2),
                     PunktTillLinje(b.x1, b.y1, a.x1, a.y1, a.x2, a.y2),
                     PunktTillLinje(b.x2, b.y2, a.x1, a.y1, a.x2, a.y2)});
}

}  // namespace

std::optional<Etikettplatser::MedLedare> Etikettplatser::SökMedLedare(const Etikettruta& önskad, double hx, double hy,
                                                                      const std::vector<Hörnpunkt>& från, double längst,
                                                                      double glipa, const Villkor& godtas) const {
    if (från.empty()) return std::nullopt;
    // Only the lines and boxes that a leader from the mark to a place
    // within reach may meet are looked at for each place.
    double x0 = önskad.x, x1 = önskad.Höger(), y0 = önskad.y, y1 = önskad.Nere();
    for (const Hörnpunkt& p : från) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    x0 -= längst + 1;
    y0 -= längst + 1;
    x1 += längst + 1;
    y1 += längst + 1;
    const Etikettruta område{x0, y0, x1 - x0, y1 - y0};
    // The mark's arc: about the corner, through the leader's starts.
    const double hl = std::hypot(från.front().x - hx, från.front().y - hy);
    const auto egenBåge = [&](const Sträcka& s) {
        return s.båge && std::fabs(std::hypot(s.x1 - hx, s.y1 - hy) - hl) < 2 &&
               std::fabs(std::hypot(s.x2 - hx, s.y2 - hy) - hl) < 2;
    };
    std::vector<Sträcka> linjer;
    std::vector<std::size_t> nära;
    m_index.Nära(x0, y0, x1, y1, nära);
    for (const std::size_t i : nära) {
        const Sträcka& s = m_linjer.at(i);
        // The legs of the corner's angle.
        if (PunktTillLinje(hx, hy, s.x1, s.y1, s.x2, s.y2) < 3 || egenBåge(s)) continue;
        linjer.push_back(s);
    }
    std::vector<Etikettruta> rutor;
    for (const Etikettruta& r : m_rutor)
        if (Överlappar(r, område)) rutor.push_back(r);
    // The first start whose leader to a blank short of the box's point
    // nearest it is clear.
    const auto ledare = [&](const Etikettruta& r) -> std::optional<MedLedare> {
        for (const Hörnpunkt& a : från) {
            const double px = std::clamp(a.x, r.x, r.Höger()), py = std::clamp(a.y, r.y, r.Nere());
            const double l = std::hypot(px - a.x, py - a.y);
            if (l <= glipa + m_luft + 1) continue;
            const double ex = px - glipa * (px - a.x) / l, ey = py - glipa * (py - a.y) / l;
            const Linjestycke led{a.x, a.y, ex, ey};
            const bool fri =
                std::none_of(linjer.begin(), linjer.end(),
                             [&](const Sträcka& s) {
                                 return MellanSträckor(led, {s.x1, s.y1, s.x2, s.y2}) < s.luft;
                             }) &&
                std::none_of(rutor.begin(), rutor.end(), [&](const Etikettruta& b) {
                    return Korsar({b.x - m_mellanrum / 2, b.y - m_mellanrum / 2, b.b + m_mellanrum, b.h + m_mellanrum},
                                  a.x, a.y, ex, ey);
                });
            if (fri) return MedLedare{r, a.x, a.y, ex, ey};
        }
        return std::nullopt;
    };
    const std::optional<Etikettruta> r =
        SökVidHörnet(önskad, hx, hy, längst, {}, godtas, [&](const Etikettruta& e) { return ledare(e).has_value(); });
    if (!r) return std::nullopt;
    return ledare(*r);
}

std::vector<Hörnpunkt> Hörnpunkter(const std::vector<Linjestycke>& linjer, double minst, double nära) {
    struct L {
        Linjestycke s;
        double v;            // its direction, modulo a half turn
        double xmin, xmax;   // its reach along x, grown by nära
    };
    std::vector<L> l;
    for (const Linjestycke& s : linjer) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        if (std::hypot(dx, dy) < minst || (dx == 0 && dy == 0)) continue;
        l.push_back({s, std::atan2(dy, dx), std::min(s.x1, s.x2) - nära, std::max(s.x1, s.x2) + nära});
    }
    std::sort(l.begin(), l.end(), [](const L& a, const L& b) { return a.xmin < b.xmin; });
    // The strokes' start along x, for the search of those an end may reach.
    std::vector<double> start(l.size());
    for (std::size_t i = 0; i < l.size(); ++i) start[i] = l[i].xmin;
    // Two directions differ when they are more than about three degrees
    // apart (a stroke drawn on in the same direction makes no corner).
    const auto olika = [](double a, double b) { return std::fabs(std::remainder(a - b, std::numbers::pi)) > 0.05; };
    const auto möter = [&](double px, double py, const Linjestycke& s) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, ll = dx * dx + dy * dy;
        const double t = ll == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / ll, 0.0, 1.0);
        return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy) < nära;
    };
    std::vector<Hörnpunkt> hörn;
    for (std::size_t i = 0; i < l.size(); ++i)
        for (const Hörnpunkt p : {Hörnpunkt{l[i].s.x1, l[i].s.y1}, Hörnpunkt{l[i].s.x2, l[i].s.y2}}) {
            if (std::any_of(hörn.begin(), hörn.end(),
                            [&](const Hörnpunkt& q) { return std::hypot(p.x - q.x, p.y - q.y) < nära; }))
                continue;
            const std::size_t slut =
                static_cast<std::size_t>(std::upper_bound(start.begin(), start.end(), p.x) - start.begin());
            for (std::size_t j = 0; j < slut; ++j) {
                if (j == i || l[j].xmax < p.x || !olika(l[i].v, l[j].v)) continue;
                if (möter(p.x, p.y, l[j].s)) {
                    hörn.push_back(p);
                    break;
                }
            }
        }
    return hörn;
}

bool NärmastHörnet(const Etikettruta& r, Hörnpunkt eget, const std::vector<Hörnpunkt>& hörn, double nära) {
    // Squared distances: the test runs for every place a search tries.
    const auto kvadrat = [](double dx, double dy) { return dx * dx + dy * dy; };
    const double mx = r.MittX(), my = r.MittY();
    const double d = std::sqrt(kvadrat(mx - eget.x, my - eget.y)) + 0.4 * r.h;
    return std::none_of(hörn.begin(), hörn.end(), [&](const Hörnpunkt& h) {
        return kvadrat(h.x - eget.x, h.y - eget.y) >= nära * nära && kvadrat(mx - h.x, my - h.y) <= d * d;
    });
}

std::vector<Hörnpunkt> HörnenInom(const std::vector<Hörnpunkt>& hörn, Hörnpunkt eget, double x, double y,
                                  double räckvidd) {
    // A point within räckvidd of (x, y) lies within d + räckvidd of eget,
    // d its distance from (x, y); a corner farther than d + 2 räckvidd from
    // (x, y) is farther from every such point than eget is.
    const double d = std::hypot(x - eget.x, y - eget.y);
    std::vector<Hörnpunkt> ut;
    for (const Hörnpunkt& h : hörn)
        if (std::hypot(h.x - x, h.y - y) <= d + 2 * räckvidd) ut.push_back(h);
    return ut;
}

Etikettruta Etikettplatser::Placera(const Etikettruta& önskad, const std::vector<int>& egna,
                                    const Villkor& godtas) const {
    if (std::optional<Etikettruta> r = Sök(önskad, 1.5 * m_W, egna, godtas)) return *r;
    return *Noterad(önskad, IRutan(önskad));
}

Etikettruta Etikettplatser::PlaceraOchTa(const Etikettruta& önskad, const std::vector<int>& egna,
                                         const Villkor& godtas) {
    const Etikettruta r = Placera(önskad, egna, godtas);
    Ta(r);
    return r;
}

}  // namespace zok
