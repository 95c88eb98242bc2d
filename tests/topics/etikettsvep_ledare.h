#pragma once
// Captions and their leaders as a pupil reads them in a coordinate system
// or a chart (a figure with axes), read back from what the figure drew on
// the recording surface. A caption (a text with a word of three letters or
// more) fails when
//   - an axis runs through it (an opaque caption hides the axis, a
//     transparent one is struck through), or a grid line runs through a
//     transparent caption's ink;
// and a leader (a solid straight stroke half a row long or more, a level
// or upright one no longer than a tenth of the square, none of the
// grid's, the axes' or a hatching's, with a free end within a blank of a caption's
// rows, that does not run into them and whose far end is no corner of
// the figure's lines) fails when
//   - an axis, a grid line or any other stroke of the figure (a graph, a
//     side) crosses it, save the hatching of the region its far end stands
//     in (lines closer together than the grid's step, or shorter than the
//     grid's lines, that it crosses on its way into that region);
//   - its far end stands on a stroke or at a dot, less than a twip off
//     its ink: a pupil reads a line ending at a line, or in a dot, as a
//     drawn point.
// Two strokes cross where their inks run more than a twip into each other.

#include "strackgenomruta.h"
#include "textblack.h"

#include "platform/inspelningsyta.h"
#include "platform/teckensnitt.h"

#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/gcc12_falsklarm.h"  // GCC 12 -O3: -Wrestrict in std::string's operator+

namespace zok::test::ledare {

struct Ledarfel {
    std::string text;
    double mått;   // how far past its bound, in twips
};

// A straight stroke as drawn: its middle line and half its width.
struct Drag {
    double x1, y1, x2, y2, halv;
    bool heldragen = true;
    bool båge = false;   // a piece of a circle or an arc
    bool rutnät = false, skraffering = false, axel = false;
    double läge = 0;   // where a grid's or hatching's line stands across its direction
};

struct Prick {
    double x, y, radie;
};

struct Textruta {
    QRectF ruta;   // the opaque cell, or the ink of a transparent text
    QString text;
    bool genomskinlig;
    double blank;
    double rad;    // the row's height
    QString typsnitt;
    float storlek;
};

inline double PunktTillDrag(double px, double py, const Drag& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

// The distance between the middle lines of two segments.
inline double DragTillDrag(const Drag& a, const Drag& b) {
    const auto ccw = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    const double d1 = ccw(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d2 = ccw(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    const double d3 = ccw(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d4 = ccw(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    return std::min({PunktTillDrag(a.x1, a.y1, b), PunktTillDrag(a.x2, a.y2, b), PunktTillDrag(b.x1, b.y1, a),
                     PunktTillDrag(b.x2, b.y2, a)});
}

inline bool ÄrRubrik(const QString& t) {
    int följd = 0;
    for (const QChar c : t) {
        följd = c.isLetter() ? följd + 1 : 0;
        if (följd >= 3) return true;
    }
    return false;
}

// The strokes of the log: lines, the sides of outlined boxes and circles as
// chords of five degrees; small circles and points as dots too.
inline std::pair<std::vector<Drag>, std::vector<Prick>> Dragen(const std::vector<Ritning>& logg, double twipsPerPunkt,
                                                              double W) {
    std::vector<Drag> d;
    std::vector<Prick> p;
    for (const Ritning& r : logg) {
        const double h = 0.5 * r.läge.linjebredd * twipsPerPunkt;
        const bool hel = r.läge.linjestil == Linjestil::Heldragen || r.läge.linjestil == Linjestil::HeldragenInnanför;
        if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje) {
            d.push_back({r.x1, r.y1, r.x2, r.y2, h, hel});
        } else if (r.slag == Ritslag::Linje && r.form == Linjeform::Ruta) {
            d.push_back({r.x1, r.y1, r.x2, r.y1, h, hel});
            d.push_back({r.x2, r.y1, r.x2, r.y2, h, hel});
            d.push_back({r.x2, r.y2, r.x1, r.y2, h, hel});
            d.push_back({r.x1, r.y2, r.x1, r.y1, h, hel});
        } else if (r.slag == Ritslag::Cirkel) {
            constexpr double kVarv = 6.283185307179586;
            double a = r.start ? std::abs(*r.start) : 0, b = r.slut ? std::abs(*r.slut) : kVarv;
            if (b <= a) b += kVarv;
            const double rx = r.aspekt > 1 ? r.radie / r.aspekt : r.radie;
            const double ry = r.aspekt > 1 ? r.radie : r.radie * r.aspekt;
            const int n = std::max(2, static_cast<int>(std::ceil((b - a) / (kVarv / 72))));
            for (int i = 0; i < n; ++i) {
                const double t0 = a + (b - a) * i / n, t1 = a + (b - a) * (i + 1) / n;
                d.push_back({r.x1 + rx * std::cos(t0), r.y1 - ry * std::sin(t0), r.x1 + rx * std::cos(t1),
                             r.y1 - ry * std::sin(t1), h, hel, true});
            }
            if (!r.start && !r.slut && r.radie <= 0.03 * W) p.push_back({r.x1, r.y1, r.radie + h});
        } else if (r.slag == Ritslag::Punkt) {
            p.push_back({r.x1, r.y1, h});
        }
    }
    return {std::move(d), std::move(p)};
}

// The lines of a grid or a hatching (five or more level or upright lines
// of one direction and width, each a tenth of the square long or more),
// the hatching's among them (a line a step of the grid apart from its
// neighbours is the grid's; one closer to a neighbour than three quarters
// of that step, or shorter than the longest of its direction, the
// hatching's), and the axes
// (level or upright strokes, not the grid's, two fifths of the square long
// or more, with two or more ticks across them or on them, or an arrowhead
// at an end, that meet or cross such a stroke across them).
inline void Läs(std::vector<Drag>& d, double W) {
    const auto upprätt = [](const Drag& s) { return std::abs(s.x2 - s.x1) <= 0.5; };
    const auto liggande = [](const Drag& s) { return std::abs(s.y2 - s.y1) <= 0.5; };
    const auto längd = [](const Drag& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); };
    std::map<std::pair<bool, long>, std::vector<Drag*>> familjer;
    for (Drag& s : d)
        if ((upprätt(s) || liggande(s)) && längd(s) >= 0.1 * W) {
            s.läge = upprätt(s) ? s.x1 : s.y1;
            familjer[{upprätt(s), std::lround(s.halv * 10)}].push_back(&s);
        }
    // The places of the lines of one direction, whatever their width (a
    // grid and its hatching may be drawn in two), and the longest of them.
    std::map<bool, std::vector<double>> lägen;
    std::map<bool, double> längst;
    for (const auto& familj : familjer) {
        if (familj.second.size() < 5) continue;
        const bool upp = familj.first.first;
        for (Drag* s : familj.second) {
            s->rutnät = true;
            lägen[upp].push_back(s->läge);
            längst[upp] = std::max(längst[upp], längd(*s));
        }
    }
    // The grid's step: the widest gap that three gaps or more share.
    std::map<bool, double> steg;
    for (auto& riktning : lägen) {
        std::vector<double>& l = riktning.second;
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end(), [](double a, double b) { return b - a <= 1; }), l.end());
        std::vector<double> glapp;
        for (std::size_t i = 1; i < l.size(); ++i) glapp.push_back(l[i] - l[i - 1]);
        double g = 0;
        for (const double h : glapp)
            if (h > g && std::count_if(glapp.begin(), glapp.end(), [h](double k) { return std::abs(k - h) <= 2; }) >= 3)
                g = h;
        steg[riktning.first] = g;
    }
    for (Drag& s : d) {
        if (!s.rutnät) continue;
        const std::vector<double>& l = lägen[upprätt(s)];
        const double g = steg[upprätt(s)], p = s.läge;
        const bool nära = std::any_of(l.begin(), l.end(), [g, p](double q) { return std::abs(q - p) > 1 && std::abs(q - p) < 0.75 * g; });
        s.skraffering = nära || längd(s) < 0.95 * längst[upprätt(s)];
    }
    // The axes' candidates: with two short strokes or more across them or
    // ending on them (ticks: a hundredth to six hundredths of the square
    // long, each on its own, not a piece of a curve drawn in pieces), or an
    // arrowhead at an end.
    const auto ensam = [&](const Drag& t, const Drag& s) {
        return std::none_of(d.begin(), d.end(), [&](const Drag& o) {
            return &o != &t && &o != &s && !o.rutnät &&
                   (PunktTillDrag(t.x1, t.y1, o) < t.halv + o.halv || PunktTillDrag(t.x2, t.y2, o) < t.halv + o.halv);
        });
    };
    std::vector<Drag*> kandidater;
    for (Drag& s : d) {
        if (s.rutnät || längd(s) < 0.4 * W || !(upprätt(s) || liggande(s))) continue;
        int tvärs = 0;
        for (const Drag& t : d) {
            const double l = längd(t);
            if (t.rutnät || l < 0.01 * W || l > 0.06 * W) continue;
            if ((upprätt(s) ? liggande(t) : upprätt(t)) && DragTillDrag(s, t) <= s.halv + t.halv && ensam(t, s))
                ++tvärs;
        }
        int vingar = 0;
        for (const Drag& t : d) {
            const double l = längd(t);
            if (t.rutnät || l < 1 || l > 0.1 * W || upprätt(t) || liggande(t)) continue;
            for (int e = 0; e < 2; ++e) {
                const double ex = e ? s.x2 : s.x1, ey = e ? s.y2 : s.y1;
                if (std::min(std::hypot(t.x1 - ex, t.y1 - ey), std::hypot(t.x2 - ex, t.y2 - ey)) <= s.halv + t.halv)
                    ++vingar;
            }
        }
        if (tvärs >= 2 || vingar >= 2) kandidater.push_back(&s);
    }
    // An axis meets or crosses an axis across it (a coordinate system, a
    // chart's corner).
    for (Drag* s : kandidater)
        for (const Drag* t : kandidater)
            if (upprätt(*s) != upprätt(*t) && DragTillDrag(*s, *t) <= s->halv + t->halv + 1) s->axel = true;
}

// The run of a hatching's lines, each closer to the next than three
// quarters of the grid's step, that the line s stands in: from and to
// across their direction.
inline std::pair<double, double> Skrafferingen(const std::vector<Drag>& d, const Drag& s) {
    const bool upp = std::abs(s.x2 - s.x1) <= 0.5;
    std::vector<double> lägen;
    for (const Drag& t : d)
        if (t.skraffering && (std::abs(t.x2 - t.x1) <= 0.5) == upp)
            lägen.push_back(t.läge);
    std::sort(lägen.begin(), lägen.end());
    double steg = 0;
    for (std::size_t i = 1; i < lägen.size(); ++i)
        if (lägen[i] - lägen[i - 1] > 1) steg = steg == 0 ? lägen[i] - lägen[i - 1] : std::min(steg, lägen[i] - lägen[i - 1]);
    double från = s.läge, till = s.läge;
    for (bool ändrad = true; ändrad;) {
        ändrad = false;
        for (const double l : lägen)
            if ((l < från && från - l <= 1.5 * steg + 1) || (l > till && l - till <= 1.5 * steg + 1)) {
                från = std::min(från, l);
                till = std::max(till, l);
                ändrad = true;
            }
    }
    return {från, till};
}

inline std::vector<Textruta> Texterna(const std::vector<Ritning>& logg) {
    std::vector<Textruta> r;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Text || d.text.trimmed().isEmpty()) continue;
        const double pt = static_cast<double>(d.läge.storlek);
        const Typsnittsmått m = MätText(d.läge.typsnitt, pt, d.läge.fet, d.text);
        const double blank = MätText(d.läge.typsnitt, pt, d.läge.fet, QStringLiteral(" ")).bredd;
        const QRectF ruta = d.läge.genomskinligText ? TextensBläck(d) : QRectF(d.x1, d.y1, m.bredd, m.höjd());
        r.push_back({ruta, d.text.trimmed(), d.läge.genomskinligText, blank, m.höjd(), d.läge.typsnitt.toLower(),
                     d.läge.storlek});
    }
    return r;
}

// Whether the stroke runs into the box: the box grown by half the stroke
// and shrunk by a twip.
inline bool GenomRutan(const QRectF& r, const Drag& s) {
    const double x0 = r.left() - s.halv + 1, y0 = r.top() - s.halv + 1;
    const double x1 = r.right() + s.halv - 1, y1 = r.bottom() + s.halv - 1;
    return x1 > x0 && y1 > y0 && SträckanGenomRutan(x0, y0, x1, y1, s.x1, s.y1, s.x2, s.y2);
}

// How far the stroke runs into the box past its edge (the box grown by
// half the stroke): the depth across the stroke's direction.
inline double Djup(const QRectF& r, const Drag& s) {
    const double x0 = r.left() - s.halv, y0 = r.top() - s.halv, x1 = r.right() + s.halv, y1 = r.bottom() + s.halv;
    if (std::abs(s.x2 - s.x1) <= 0.5) return std::min(s.x1 - x0, x1 - s.x1);
    if (std::abs(s.y2 - s.y1) <= 0.5) return std::min(s.y1 - y0, y1 - s.y1);
    return 1;
}

// The faults of the captions and leaders of one figure drawn in the square
// of side W, read from its log.
inline std::vector<Ledarfel> Fel(const std::vector<Ritning>& logg, double twipsPerPunkt, double W) {
    auto dragen = Dragen(logg, twipsPerPunkt, W);
    std::vector<Drag>& d = dragen.first;
    const std::vector<Prick>& prickar = dragen.second;
    Läs(d, W);
    // Where no axes are drawn there is no coordinate system nor chart for a
    // caption or a leader to be read in.
    if (std::none_of(d.begin(), d.end(), [](const Drag& s) { return s.axel; })) return {};
    const std::vector<Textruta> texter = Texterna(logg);
    std::vector<Ledarfel> fel;
    const auto citat = [](const QString& t) { return "\"" + t.toStdString() + "\""; };
    // A caption's rows: the captions and the rows with a letter in the
    // same type stacked on them (within a quarter of a row above or under,
    // side by side with them).
    std::vector<bool> rubrik(texter.size(), false);
    for (std::size_t i = 0; i < texter.size(); ++i) rubrik[i] = ÄrRubrik(texter[i].text);
    for (bool ändrad = true; ändrad;) {
        ändrad = false;
        for (std::size_t i = 0; i < texter.size(); ++i) {
            const QString& t = texter[i].text;
            if (rubrik[i] || std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); })) continue;
            const QRectF& a = texter[i].ruta;
            for (std::size_t j = 0; j < texter.size() && !rubrik[i]; ++j) {
                if (!rubrik[j] || texter[j].typsnitt != texter[i].typsnitt ||
                    std::abs(texter[j].storlek - texter[i].storlek) > 0.01f)
                    continue;
                const QRectF& b = texter[j].ruta;
                const double lodrätt = std::max(a.top() - b.bottom(), b.top() - a.bottom());
                const bool sida = std::min(a.right(), b.right()) > std::max(a.left(), b.left());
                if (sida && lodrätt <= 0.25 * texter[j].rad) rubrik[i] = ändrad = true;
            }
        }
    }
    for (std::size_t i = 0; i < texter.size(); ++i) {
        const Textruta& t = texter[i];
        if (!ÄrRubrik(t.text)) continue;
        for (const Drag& s : d) {
            if (!(s.axel || (s.rutnät && !s.skraffering && t.genomskinlig)) || !GenomRutan(t.ruta, s)) continue;
            std::ostringstream u;
            u << citat(t.text) << (s.axel ? " står över en axel " : " korsas av en rutlinje ") << s.x1 << "," << s.y1
              << " - " << s.x2 << "," << s.y2;
            fel.push_back({u.str(), Djup(t.ruta, s)});
            break;
        }
    }
    // The leaders: half a row long or more, with a free end within a blank
    // of a caption's row; the far end not where another straight stroke
    // ends (a corner of the figure's lines, an arrowhead's wing).
    const auto hörn = [&](const Drag& s, double x, double y) {
        return std::any_of(d.begin(), d.end(), [&](const Drag& t) {
            return &t != &s && !t.rutnät && !t.båge &&
                   std::min(std::hypot(t.x1 - x, t.y1 - y), std::hypot(t.x2 - x, t.y2 - y)) < s.halv + t.halv + 1;
        });
    };
    // A stroke of a hatching too short to be read as one: five or more of
    // one direction, width and length.
    const auto skraffer = [&](const Drag& s) {
        const double v = std::atan2(s.y2 - s.y1, s.x2 - s.x1), l = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        return std::count_if(d.begin(), d.end(), [&](const Drag& t) {
                   return std::abs(t.halv - s.halv) < 0.05 && std::abs(std::hypot(t.x2 - t.x1, t.y2 - t.y1) - l) <= 1 &&
                          std::abs(std::remainder(std::atan2(t.y2 - t.y1, t.x2 - t.x1) - v, 3.141592653589793)) < 0.01;
               }) >= 5;
    };
    const auto fri = [&](const Drag& s, double x, double y) {
        return std::none_of(d.begin(), d.end(), [&](const Drag& t) {
            return &t != &s && !t.rutnät && PunktTillDrag(x, y, t) < s.halv + t.halv;
        });
    };
    const auto tillRutan = [](const QRectF& r, double x, double y) {
        return std::hypot(std::max({r.left() - x, 0.0, x - r.right()}), std::max({r.top() - y, 0.0, y - r.bottom()}));
    };
    for (const Drag& s : d) {
        const double längd = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        const bool rak = std::abs(s.x2 - s.x1) <= 0.5 || std::abs(s.y2 - s.y1) <= 0.5;
        if (!s.heldragen || s.rutnät || s.axel || längd < 2 || (rak && längd > 0.1 * W) || skraffer(s)) continue;
        std::optional<std::size_t> vid;
        bool andra = false;   // the near end is (x2, y2)
        for (std::size_t i = 0; i < texter.size() && !vid; ++i) {
            if (!rubrik[i] || GenomRutan(texter[i].ruta, s)) continue;
            for (const bool e : {false, true}) {
                const double x = e ? s.x2 : s.x1, y = e ? s.y2 : s.y1;
                if (tillRutan(texter[i].ruta, x, y) <= texter[i].blank && fri(s, x, y) &&
                    std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= 0.5 * texter[i].rad && !hörn(s, e ? s.x1 : s.x2, e ? s.y1 : s.y2)) {
                    vid = i;
                    andra = e;
                    break;
                }
            }
        }
        if (!vid) continue;
        const double ux = andra ? s.x1 : s.x2, uy = andra ? s.y1 : s.y2;   // its far end
        std::ostringstream namn;
        namn << "ledaren " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2 << " till " << citat(texter[*vid].text);
        // The axes first, then the other strokes, then the grid's: the
        // fault named is the worst one.
        std::vector<const Drag*> ordning;
        for (const int klass : {0, 1, 2})
            for (const Drag& t : d)
                if ((t.axel ? 0 : t.rutnät ? 2 : 1) == klass) ordning.push_back(&t);
        for (const Drag* tp : ordning) {
            const Drag& t = *tp;
            if (&t == &s) continue;
            const double halvor = s.halv + t.halv;
            const char* slag = t.axel ? "axeln " : t.rutnät ? "rutlinjen " : "linjen ";
            // Its far end a twip or more off every stroke.
            if (const double vid = PunktTillDrag(ux, uy, t); vid < halvor + 1) {
                std::ostringstream u;
                u << namn.str() << " slutar på " << slag << t.x1 << "," << t.y1 << " - " << t.x2 << "," << t.y2;
                fel.push_back({u.str(), halvor + 1 - vid});
                break;
            }
            const double in = halvor - 1 - DragTillDrag(s, t);
            if (in <= 0) continue;
            if (t.skraffering && !t.axel) {
                // The far end in the run of the hatching that this line belongs to.
                const bool upp = std::abs(t.x2 - t.x1) <= 0.5;
                const auto [från, till] = Skrafferingen(d, t);
                const double tvärs = upp ? ux : uy, längs = upp ? uy : ux;
                const double a = upp ? std::min(t.y1, t.y2) : std::min(t.x1, t.x2);
                const double b = upp ? std::max(t.y1, t.y2) : std::max(t.x1, t.x2);
                if (tvärs > från && tvärs < till && längs >= a && längs <= b) continue;
            }
            std::ostringstream u;
            u << namn.str() << " korsas av " << slag << t.x1 << "," << t.y1 << " - " << t.x2 << "," << t.y2;
            fel.push_back({u.str(), in});
            break;
        }
        for (const Prick& p : prickar) {
            const double vid = std::hypot(p.x - ux, p.y - uy) - p.radie - s.halv;
            if (vid >= 1) continue;
            std::ostringstream u;
            u << namn.str() << " slutar i en prick i " << p.x << "," << p.y;
            fel.push_back({u.str(), 1 - vid});
            break;
        }
    }
    return fel;
}

}  // namespace zok::test::ledare
