#include "core/streckmoten.h"

#include "core/fel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace zok {

namespace {

// The strokes' joined groups, the smaller group joined under the larger.
class Förening {
public:
    explicit Förening(std::size_t n) : m_rot(n), m_storlek(n, 1) {
        std::iota(m_rot.begin(), m_rot.end(), std::size_t{0});
    }
    std::size_t Hitta(std::size_t k) {
        while (m_rot.at(k) != k) k = m_rot[k] = m_rot[m_rot[k]];
        return k;
    }
    void Förena(std::size_t a, std::size_t b) {
        a = Hitta(a);
        b = Hitta(b);
        if (a == b) return;
        if (m_storlek[a] > m_storlek[b]) std::swap(a, b);
        m_rot[a] = b;
        m_storlek[b] += m_storlek[a];
    }

private:
    std::vector<std::size_t> m_rot, m_storlek;
};

// Pairs sorted by their keys, which take the given bits, those of one key
// in the order given: by their digits, the lowest first, for many.
void Sortera(std::vector<std::pair<std::uint64_t, std::size_t>>& v, int bitar) {
    if (v.size() < 1024) {
        std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return;
    }
    constexpr int kSiffra = 11;
    constexpr std::size_t kFack = std::size_t{1} << kSiffra;
    std::vector<std::pair<std::uint64_t, std::size_t>> till(v.size());
    std::vector<std::size_t> början(kFack);
    for (int skift = 0; skift < bitar; skift += kSiffra) {
        std::fill(början.begin(), början.end(), 0);
        for (const auto& e : v) ++början[(e.first >> skift) & (kFack - 1)];
        std::size_t summa = 0;
        for (std::size_t& b : början) summa += std::exchange(b, summa);
        for (const auto& e : v) till[början[(e.first >> skift) & (kFack - 1)]++] = e;
        v.swap(till);
    }
}

// How many cells of side c an end reaches across.
std::int64_t Räckvidd(double avstånd, double c) { return static_cast<std::int64_t>(std::ceil(avstånd / c + 1e-6)); }

int Bitar(std::uint64_t v) {
    int n = 0;
    while (v >> n) ++n;
    return n;
}

// The ends of one class in the cells of a grid of side c, the cells in the
// order of their columns and, in a column, their rows. A cell's key holds
// its column and its row counted from a corner kant cells beyond the ends'.
class Rutnät {
public:
    struct Fack {
        std::uint64_t nyckel;
        std::size_t från, till;   // in Ordning()
        bool enhetlig = false;    // all its ends meet and are joined
    };

    Rutnät(const std::vector<Streckände>& ä, const std::vector<std::size_t>& ändar, double c, std::int64_t kant)
        : m_c(c) {
        std::vector<std::int64_t> kx(ändar.size()), ky(ändar.size());
        for (std::size_t j = 0; j < ändar.size(); ++j) {
            kx[j] = K(ä[ändar[j]].x);
            ky[j] = K(ä[ändar[j]].y);
        }
        m_x0 = *std::min_element(kx.begin(), kx.end());
        m_x1 = *std::max_element(kx.begin(), kx.end());
        m_y0 = *std::min_element(ky.begin(), ky.end());
        m_y1 = *std::max_element(ky.begin(), ky.end());
        m_hörnX = m_x0 - kant;
        m_hörnY = m_y0 - kant;
        m_skift = Bitar(static_cast<std::uint64_t>(m_y1 + kant - m_hörnY));
        const int bitar = m_skift + Bitar(static_cast<std::uint64_t>(m_x1 + kant - m_hörnX));
        std::vector<std::pair<std::uint64_t, std::size_t>> nycklar(ändar.size());
        for (std::size_t j = 0; j < ändar.size(); ++j) nycklar[j] = {Nyckel(kx[j], ky[j]), ändar[j]};
        Sortera(nycklar, bitar);
        m_ordning.reserve(nycklar.size());
        for (const auto& [nyckel, i] : nycklar) {
            if (m_fack.empty() || m_fack.back().nyckel != nyckel)
                m_fack.push_back({nyckel, m_ordning.size(), m_ordning.size()});
            m_ordning.push_back(i);
            m_fack.back().till = m_ordning.size();
        }
    }

    // A cell's key, for a column and a row within kant of the ends' (their
    // places are held far inside, so the key takes at most 62 bits).
    std::uint64_t Nyckel(std::int64_t kx, std::int64_t ky) const {
        return static_cast<std::uint64_t>(kx - m_hörnX) << m_skift | static_cast<std::uint64_t>(ky - m_hörnY);
    }
    // The key of the cell dx columns to the right of the key's.
    std::uint64_t Höger(std::uint64_t nyckel, std::int64_t dx) const {
        return nyckel + (static_cast<std::uint64_t>(dx) << m_skift);
    }
    // The columns and rows that hold ends.
    std::int64_t X0() const { return m_x0; }
    std::int64_t X1() const { return m_x1; }
    std::int64_t Y0() const { return m_y0; }
    std::int64_t Y1() const { return m_y1; }
    double Sida() const { return m_c; }
    // The column or row of a place: v / c rounded down.
    std::int64_t K(double v) const {
        const double q = v / m_c;
        const auto t = static_cast<std::int64_t>(q);
        return static_cast<double>(t) > q ? t - 1 : t;
    }
    std::vector<Fack>& Facken() { return m_fack; }
    const std::vector<std::size_t>& Ordning() const { return m_ordning; }
    // The first cell at or after the key.
    std::size_t Från(std::uint64_t nyckel) const {
        return static_cast<std::size_t>(
            std::lower_bound(m_fack.begin(), m_fack.end(), nyckel,
                             [](const Fack& f, std::uint64_t n) { return f.nyckel < n; }) -
            m_fack.begin());
    }

private:
    double m_c;
    std::int64_t m_x0 = 0, m_x1 = 0, m_y0 = 0, m_y1 = 0, m_hörnX = 0, m_hörnY = 0;
    int m_skift = 0;
    std::vector<Fack> m_fack;
    std::vector<std::size_t> m_ordning;
};

}  // namespace

Streckmöten FinnStreckmöten(const std::vector<Streckände>& ä, std::size_t antalStreck) {
    Streckmöten ut{std::vector<char>(ä.size(), 0), {}};
    std::vector<char>& möter = ut.möter;
    Förening förening(antalStreck);
    const auto möts = [&](std::size_t i, std::size_t j) {
        return std::hypot(ä[i].x - ä[j].x, ä[i].y - ä[j].y) < ä[i].halv + ä[j].halv;
    };
    const auto möt = [&](std::size_t i, std::size_t j) {
        möter[i] = möter[j] = 1;
        förening.Förena(ä[i].streck, ä[j].streck);
    };
    const auto samma = [&](std::size_t i, std::size_t j) {
        return förening.Hitta(ä[i].streck) == förening.Hitta(ä[j].streck);
    };

    // Ends whose widths lie within a factor four of each other make a class
    // (mostly all of them do); ends of no width make one of their own,
    // without a grid (they meet no end of no width). Ends of no usual place
    // or width (far off the paper, a width of no number or all but none)
    // are compared with every end. An end just where one of the three
    // before it lies, of its width (a joint of a curve drawn stroke after
    // stroke), meets it, and meets what that one meets: it is joined to it
    // and left out of the grid.
    std::vector<std::size_t> udda, noll, vanliga;
    double minst = std::numeric_limits<double>::infinity(), störst = 0;
    for (std::size_t i = 0; i < ä.size(); ++i) {
        const Streckände& e = ä[i];
        if (!(std::abs(e.x) <= 1e7 && std::abs(e.y) <= 1e7 && (e.halv == 0 || (e.halv >= 0.01 && e.halv <= 1e7)))) {
            udda.push_back(i);
        } else if (e.halv == 0) {
            noll.push_back(i);
        } else if (const auto tvilling = [&] {
                       for (std::size_t j = i >= 3 ? i - 3 : 0; j < i; ++j)
                           if (ä[j].x == e.x && ä[j].y == e.y && ä[j].halv == e.halv) return j;
                       return i;
                   }();
                   tvilling != i) {
            möt(tvilling, i);
        } else {
            vanliga.push_back(i);
            minst = std::min(minst, e.halv);
            störst = std::max(störst, e.halv);
        }
    }
    for (const std::size_t i : udda)
        for (std::size_t j = 0; j < ä.size(); ++j)
            if (j != i && möts(i, j)) möt(i, j);
    std::vector<std::vector<std::size_t>> klasser;
    if (störst <= 4 * minst) {
        klasser.push_back(std::move(vanliga));
    } else {
        for (const std::size_t i : vanliga) {
            const double band = std::max(0.0, std::floor(std::log(ä[i].halv / minst) / std::log(4.0)));
            const auto b = static_cast<std::size_t>(band);
            if (klasser.size() <= b) klasser.resize(b + 1);
            klasser[b].push_back(i);
        }
    }
    klasser.push_back(std::move(noll));
    std::erase_if(klasser, [](const std::vector<std::size_t>& v) { return v.empty(); });

    struct Klass {
        const std::vector<std::size_t>* ändar;
        double min, max;   // half widths
        std::optional<Rutnät> rutnät;
    };
    std::vector<Klass> k;
    for (const std::vector<std::size_t>& ändar : klasser) {
        double lo = ä[ändar.front()].halv, hi = lo;
        for (const std::size_t i : ändar) lo = std::min(lo, ä[i].halv), hi = std::max(hi, ä[i].halv);
        k.push_back({&ändar, lo, hi, std::nullopt});
        // A cell so small that any two ends in it meet (by a hundredth,
        // more than the rounding of their cells); the cells near enough
        // lie within a few (the widths within a factor four: 6).
        if (lo > 0) k.back().rutnät.emplace(ä, ändar, 1.4 * lo, Räckvidd(2 * hi, 1.4 * lo));
    }
    const auto räckvidd = [](double avstånd, const Rutnät& r) { return Räckvidd(avstånd, r.Sida()); };
    const auto enhetlig = [&](Rutnät& r, Rutnät::Fack& f) {
        if (f.enhetlig) return true;
        const std::size_t först = r.Ordning()[f.från];
        for (std::size_t j = f.från; j < f.till; ++j)
            if (!möter[r.Ordning()[j]] || !samma(först, r.Ordning()[j])) return false;
        return f.enhetlig = true;
    };

    // Each class with itself: the ends of a cell meet each other; then each
    // cell with the cells near enough, each pair once.
    for (Klass& a : k) {
        if (!a.rutnät) continue;
        Rutnät& r = *a.rutnät;
        const std::vector<std::size_t>& o = r.Ordning();
        for (const Rutnät::Fack& f : r.Facken())
            for (std::size_t j = f.från + 1; j < f.till; ++j) möt(o[f.från], o[j]);
        const std::int64_t L = räckvidd(2 * a.max, r);
        std::vector<Rutnät::Fack>& F = r.Facken();
        // For each column to the right, the first cell not yet passed: the
        // cells near a cell lie in L + 1 columns, each a run of cells.
        std::vector<std::size_t> pekare(static_cast<std::size_t>(L) + 1, 0);
        for (std::size_t x = 0; x < F.size(); ++x)
            for (std::int64_t dx = 0; dx <= L; ++dx) {
                // The keys of column dx to the right, its rows from L above
                // (from the next row in the cell's own column) to L below:
                // a key's column and row shift as the numbers themselves.
                const std::uint64_t kolumn = r.Höger(F[x].nyckel, dx);
                const std::uint64_t lo = dx == 0 ? kolumn + 1 : kolumn - static_cast<std::uint64_t>(L);
                const std::uint64_t hi = kolumn + static_cast<std::uint64_t>(L);
                std::size_t& början = pekare[static_cast<std::size_t>(dx)];
                while (början < F.size() && F[början].nyckel < lo) ++början;
                for (std::size_t y = början; y < F.size() && F[y].nyckel <= hi; ++y) {
                    Rutnät::Fack& X = F[x];
                    Rutnät::Fack* Y = &F[y];
                    if (enhetlig(r, X) && enhetlig(r, *Y)) {
                        // Two joined groups: one pair that meets joins them.
                        if (samma(o[X.från], o[Y->från])) continue;
                        bool funnen = false;
                        for (std::size_t p = X.från; p < X.till && !funnen; ++p)
                            for (std::size_t q = Y->från; q < Y->till && !funnen; ++q)
                                if (möts(o[p], o[q])) {
                                    möt(o[p], o[q]);
                                    funnen = true;
                                }
                        continue;
                    }
                    for (std::size_t p = X.från; p < X.till; ++p)
                        for (std::size_t q = Y->från; q < Y->till; ++q) {
                            const std::size_t i = o[p], j = o[q];
                            if (möter[i] && möter[j] && samma(i, j)) continue;
                            if (möts(i, j)) möt(i, j);
                        }
                }
            }
    }

    // Two classes: each end of one looks in the cells of the other's grid
    // near enough, whichever way round reads fewer cells.
    for (std::size_t ia = 0; ia < k.size(); ++ia)
        for (std::size_t ib = ia + 1; ib < k.size(); ++ib) {
            const double avstånd = k[ia].max + k[ib].max;
            Klass* fråga = nullptr;
            Klass* rutor = nullptr;
            double kostnad = std::numeric_limits<double>::infinity();
            for (const auto& [f, g] : {std::pair{&k[ia], &k[ib]}, std::pair{&k[ib], &k[ia]}}) {
                if (!g->rutnät) continue;
                const double L = static_cast<double>(räckvidd(avstånd, *g->rutnät));
                const double c = static_cast<double>(f->ändar->size()) * (2 * L + 1);
                if (c < kostnad) kostnad = c, fråga = f, rutor = g;
            }
            if (!rutor) continue;   // both of no width
            Rutnät& r = *rutor->rutnät;
            const std::vector<std::size_t>& o = r.Ordning();
            const std::int64_t L = räckvidd(avstånd, r);
            std::vector<Rutnät::Fack>& F = r.Facken();
            for (const std::size_t i : *fråga->ändar) {
                const std::int64_t kx = r.K(ä[i].x), ky = r.K(ä[i].y);
                // The columns and rows near it that hold ends.
                const std::int64_t y0 = std::max(ky - L, r.Y0()), y1 = std::min(ky + L, r.Y1());
                if (y0 > y1) continue;
                for (std::int64_t x = std::max(kx - L, r.X0()); x <= std::min(kx + L, r.X1()); ++x)
                    for (std::size_t y = r.Från(r.Nyckel(x, y0)); y < F.size() && F[y].nyckel <= r.Nyckel(x, y1);
                         ++y) {
                        Rutnät::Fack* Y = &F[y];
                        const bool helt = enhetlig(r, *Y);
                        if (helt && möter[i] && samma(i, o[Y->från])) continue;
                        for (std::size_t q = Y->från; q < Y->till; ++q) {
                            const std::size_t j = o[q];
                            if (möter[i] && möter[j] && samma(i, j)) continue;
                            if (möts(i, j)) {
                                möt(i, j);
                                if (helt) break;
                            }
                        }
                    }
            }
        }

    ut.grupp.resize(antalStreck);
    for (std::size_t s = 0; s < antalStreck; ++s) ut.grupp[s] = förening.Hitta(s);
    return ut;
}

}  // namespace zok
