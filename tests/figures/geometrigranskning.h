#pragma once
// Shared by the geometry figure tests: the ink of a recorded drawing and the
// check that it stays finite and inside a box, a fixture on the recording
// surface, the angle and triangle helpers that read geometry back, and the
// sweep that draws every figure kind over edge cases and random arguments.

#include "figures/utgeometri.h"

#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zok::granskning {

struct Figursort;

constexpr double kPi = 3.14159265358979;

struct Pkt {
    double x, y;
};

// Every inked point of a drawing: line ends and box corners, points along
// arcs and circles, and (with texter) the corners of printed texts: the
// recording surface measures a character as size x 10 twips wide and a line
// as size x 23 high; a tenth of the height above and below is leading and
// holds no ink. The filled background of an opaque text is not counted.
inline std::vector<Pkt> Bläck(const std::vector<Ritning>& logg, bool texter) {
    std::vector<Pkt> p;
    for (const Ritning& d : logg) {
        switch (d.slag) {
        case Ritslag::Linje:
            if (d.form == Linjeform::FylldRuta || texter) break;
            p.push_back({d.x1, d.y1});
            p.push_back({d.x2, d.y2});
            break;
        case Ritslag::Cirkel: {
            if (texter) break;
            const double a = d.start ? std::fabs(*d.start) : 0.0;
            const double b = d.slut ? std::fabs(*d.slut) : 2 * kPi;
            for (int i = 0; i <= 32; ++i) {
                const double t = a + (b - a) * i / 32;
                p.push_back({d.x1 + d.radie * std::cos(t), d.y1 - d.radie * std::sin(t)});
            }
            break;
        }
        case Ritslag::Text: {
            if (!texter || d.text.trimmed().isEmpty()) break;
            const double h = d.läge.storlek * 23.0;
            p.push_back({d.x1, d.y1 + 0.1 * h});
            p.push_back({d.x1 + d.text.size() * d.läge.storlek * 10.0, d.y1 + 0.9 * h});
            break;
        }
        case Ritslag::Punkt:
            if (!texter) p.push_back({d.x1, d.y1});
            break;
        default:
            break;
        }
    }
    return p;
}

// A text of the violations (empty when every point is finite and inside):
// lines, arcs and points within the box, texts within it widened by textband.
inline std::string Utanför(const std::vector<Ritning>& logg, double xa, double ya, double xb, double yb,
                    double textband = 0) {
    std::ostringstream fel;
    for (bool texter : {false, true}) {
        const double m = 0.5 + (texter ? textband : 0);
        for (const Pkt& q : Bläck(logg, texter)) {
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) fel << "not finite; ";
            else if (q.x < xa - m || q.x > xb + m || q.y < ya - m || q.y > yb + m)
                fel << (texter ? "text " : "") << "(" << q.x << ", " << q.y << ") ";
        }
    }
    return fel.str();
}

class Figurfixtur : public ::testing::Test {
protected:
    InspelningsYta yta;
    MedUt ut{yta};

    void SetUp() override {
        ÅterställKörvärden();
        Kör().FigurTextDelare = 350;
        ÅterställLayout();
    }
    void TearDown() override { ÅterställKörvärden(); }

    void Börja(double x0, double y0) {
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
    }
    std::vector<Ritning> Av(Ritslag slag) const {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == slag && (slag != Ritslag::Linje || d.form == Linjeform::Linje)) r.push_back(d);
        return r;
    }
    // The plain lines but the leaders: a leader is a thin line (one dot)
    // drawn right after the angle text it leads to.
    std::vector<Ritning> LinjerUtanLedare() const {
        std::vector<Ritning> r;
        bool efterText = false;
        for (const Ritning& d : yta.Logg()) {
            if (d.slag == Ritslag::Linje && d.form != Linjeform::Linje) continue;   // a text's ground
            if (d.slag == Ritslag::Linje && !(efterText && d.läge.linjebredd == 1)) r.push_back(d);
            efterText = d.slag == Ritslag::Text;
        }
        return r;
    }
    // The arcs drawn just before the text t (an angle mark's arcs precede its text).
    std::vector<Ritning> BågarFöre(const QString& t) const {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg()) {
            if (d.slag == Ritslag::Cirkel) r.push_back(d);
            if (d.slag == Ritslag::Text && !d.text.isEmpty()) {
                if (d.text == t) return r;
                r.clear();
            }
        }
        return {};
    }
    std::vector<Ritning> TexterMed(const QString& t) const {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && d.text == t) r.push_back(d);
        return r;
    }
    // The centre of a printed text under the recording metrics.
    static Pkt Mitt(const Ritning& t) {
        return {t.x1 + t.text.size() * t.läge.storlek * 5.0, t.y1 + t.läge.storlek * 11.5};
    }
    // Where the leader to the text t starts, when one leads to it: a thin
    // line drawn right after t from a point on an arc drawn before t to
    // within a row of t's middle.
    std::optional<Pkt> LedarensStart(const QString& t) const {
        const std::vector<Ritning> bågar = BågarFöre(t);
        const std::vector<Ritning>& logg = yta.Logg();
        for (std::size_t i = 0; i < logg.size(); ++i) {
            if (logg[i].slag != Ritslag::Text || logg[i].text != t) continue;
            std::size_t j = i + 1;
            while (j < logg.size() && logg[j].slag == Ritslag::Linje && logg[j].form != Linjeform::Linje) ++j;
            if (j >= logg.size() || logg[j].slag != Ritslag::Linje || logg[j].läge.linjebredd != 1) return std::nullopt;
            const Ritning& l = logg[j];
            const Pkt m = Mitt(logg[i]);
            const bool påBågen = std::any_of(bågar.begin(), bågar.end(), [&](const Ritning& b) {
                return std::fabs(std::hypot(l.x1 - b.x1, l.y1 - b.y1) - b.radie) < 2;
            });
            if (!påBågen || std::hypot(l.x2 - m.x, l.y2 - m.y) > 1.5 * logg[i].läge.storlek * 23) return std::nullopt;
            return Pkt{l.x1, l.y1};
        }
        return std::nullopt;
    }
    // Draws every kind 60 times from random places on a page, a third of
    // them at the full width: no exception, finite points, ink inside the
    // box the kind gives back.
    void Svepa(const std::vector<Figursort>& sorter, unsigned frö);
};


// --- Geometry read back from the recorded lines -----------------------------

inline double Längd(const Ritning& d) { return std::hypot(d.x2 - d.x1, d.y2 - d.y1); }

// The distance from (px, py) to the recorded line d.
inline double AvståndTillLinje(const Ritning& d, double px, double py) {
    const double dx = d.x2 - d.x1, dy = d.y2 - d.y1, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - d.x1) * dx + (py - d.y1) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(d.x1 + t * dx - px, d.y1 + t * dy - py);
}

// Three sides of a triangle with every angle at least 15 degrees.
inline std::array<double, 3> SlumpTriangel(std::mt19937& g) {
    std::uniform_real_distribution<double> v(15, 150);
    for (;;) {
        const double A = v(g), B = std::uniform_real_distribution<double>(15, 165 - A)(g);
        const double C = 180 - A - B;
        if (C < 15) continue;
        const double k = std::uniform_real_distribution<double>(1, 50)(g);
        const auto s = [&](double x) { return k * std::sin(x * kPi / 180); };
        return {s(C), s(B), s(A)};  // base opposite the apex, left opposite corner 2, right opposite corner 1
    }
}

// True when q lies strictly inside the angle at v between the rays to a and b.
inline bool InomVinkeln(Pkt v, Pkt a, Pkt b, Pkt q) {
    const auto kors = [](Pkt o, Pkt p, Pkt r) { return (p.x - o.x) * (r.y - o.y) - (p.y - o.y) * (r.x - o.x); };
    return kors(v, a, q) * kors(v, a, b) > 0 && kors(v, b, q) * kors(v, b, a) > 0;
}
inline bool InomTriangeln(Pkt a, Pkt b, Pkt c, Pkt q) { return InomVinkeln(a, b, c, q) && InomVinkeln(b, a, c, q); }

// The middle of the arc (one or two pieces) recorded around a vertex.
inline Pkt BågMitt(const std::vector<Ritning>& cirklar, Pkt v) {
    double svep = 0, början = -1, r = 0;
    EXPECT_FALSE(cirklar.empty());
    for (const Ritning& c : cirklar) {
        EXPECT_LT(std::hypot(c.x1 - v.x, c.y1 - v.y), 0.5);
        svep += *c.slut - *c.start;
        if (början < 0 || *c.start > 0) början = *c.start;
        r = c.radie;
    }
    const double m = början + svep / 2;
    return {v.x + r * std::cos(m), v.y - r * std::sin(m)};
}

// --- Sweep ------------------------------------------------------------------

inline QString Slumptext(std::mt19937& g) {
    static const char* const texter[] = {"", "", "A", "v", "3 cm", "x", "12,5", "R", "r", "Hej"};
    return QString::fromUtf8(texter[std::uniform_int_distribution<int>(0, 9)(g)]);
}

struct Figursort {
    const char* namn;
    // Draws with width W from the current position (x0, y0); gives back the
    // box that must hold the ink, or nothing when only finiteness is checked.
    std::function<std::optional<std::array<double, 4>>(double x0, double y0, double W, std::mt19937&,
                                                       int fall)>
        rita;
};

inline std::array<double, 4> Kvadrat(double x0, double y0, double W) { return {x0, y0, x0 + W, y0 + W}; }

// The triangles put their labels beyond the corners, their compass arcs
// round the far corner and the feet of the heights of an obtuse triangle
// beyond its base, all where the figure's geometry places them: with every
// decoration at random these may reach a band outside the square. The
// triangles' own lines are held strictly inside by the tests above.
inline std::array<double, 4> Dekor(double x0, double y0, double W) {
    return {x0 - 0.1 * W, y0 - 0.1 * W, x0 + 1.1 * W, y0 + 1.1 * W};
}

// The box of the given points widened by a margin.
inline std::array<double, 4> Runt(std::initializer_list<Pkt> p, double marginal) {
    std::array<double, 4> b{1e18, 1e18, -1e18, -1e18};
    for (const Pkt& q : p) {
        b[0] = std::min(b[0], q.x);
        b[1] = std::min(b[1], q.y);
        b[2] = std::max(b[2], q.x);
        b[3] = std::max(b[3], q.y);
    }
    return {b[0] - marginal, b[1] - marginal, b[2] + marginal, b[3] + marginal};
}

inline void Figurfixtur::Svepa(const std::vector<Figursort>& sorter, unsigned frö) {
    for (const Figursort& sort : sorter) {
        std::mt19937 g(frö);
        for (int fall = 0; fall < 60; ++fall) {
            const double x0 = std::uniform_int_distribution<int>(0, 3000)(g);
            // Anywhere on an A4 page.
            const double y0 = std::uniform_int_distribution<int>(0, 16838 - 9000)(g);
            const double W = fall % 3 == 0 ? 9000 : std::uniform_int_distribution<int>(1500, 9000)(g);
            Börja(x0, y0);
            std::optional<std::array<double, 4>> ruta;
            try {
                ruta = sort.rita(x0, y0, W, g, fall);
            } catch (const std::exception& e) {
                ADD_FAILURE() << sort.namn << " case " << fall << ": " << e.what();
                continue;
            }
            if (ruta) {
                // Labels placed by their caller's text may stand a little outside.
                EXPECT_EQ(Utanför(yta.Logg(), (*ruta)[0], (*ruta)[1], (*ruta)[2], (*ruta)[3], 0.1 * W), "")
                    << sort.namn << " case " << fall << " W " << W;
            } else {
                EXPECT_EQ(Utanför(yta.Logg(), -1e6, -1e6, 1e6, 1e6), "") << sort.namn << " case " << fall;
            }
        }
    }
}

}  // namespace zok::granskning
