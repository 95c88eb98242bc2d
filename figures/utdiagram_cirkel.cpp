// The round and branching figures of the diagram window: pie charts, the
// normal curve, the probability tree and the two clocks.

#include "figures/utdiagram.h"
#include "core/etikettplats.h"

#include "core/falt.h"
#include "core/fel.h"
#include "core/formelkod.h"
#include "core/figurskala.h"
#include "core/korvarden.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utdiagram_intern.h"
#include "core/yta.h"
#include "typeset/ordlangd.h"
#include "typeset/radbrytning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace zok {

using namespace diagramdetalj;

namespace {

constexpr double kVarv = 6.28318530717958;
constexpr double kPi = 3.14159265358979;

// An angle in radians brought within one turn, (0, 2 pi]: the surface takes
// angles of one turn, and a pie slice's radius is drawn for a negative
// angle, which 0 cannot be.
double InomVarv(double v) {
    if (!std::isfinite(v)) throw Överflöde();
    v = std::fmod(v, kVarv);
    if (v <= 0) v += kVarv;
    return v;
}

// Prints a text centred on (x, y), moved down by förskjutning of its own
// heights (whole twips).
void SkrivCentrerad(Yta& ut, double x, double y, const QString& text, double förskjutning = 0) {
    const double h = ut.TextHeight(text);
    SkrivVid(ut, x - ut.TextWidth(text) / 2, y + CInt(förskjutning * h) - h / 2, text);
}

// The fields of a "£"-separated text, from 1; a field beyond the last is empty.
class Fältlista {
public:
    explicit Fältlista(const QString& text) {
        if (!text.isEmpty()) m_fält = text.split(kSkiljetecken);
    }
    QString operator[](long nr) const { return nr >= 1 && nr <= m_fält.size() ? m_fält[nr - 1] : QString(); }
    long Antal() const { return static_cast<long>(m_fält.size()); }

private:
    QStringList m_fält;
};

// The distance from (cx, cy) to the nearest point of the box.
double AvståndTillMitten(const Etikettruta& r, double cx, double cy) {
    return std::hypot(cx - std::clamp(cx, r.x, r.Höger()), cy - std::clamp(cy, r.y, r.Nere()));
}

// Whether the box, grown by luft, lies inside the sector of the circle about
// (cx, cy) of radius r from direction a to direction b (radians,
// counter-clockwise, y up on the page): inside the arc, crossing neither
// radius, its middle within the sector's angle.
bool ISektorn(const Etikettruta& ruta, double cx, double cy, double r, double a, double b, double luft) {
    const Etikettruta vid{ruta.x - luft, ruta.y - luft, ruta.b + 2 * luft, ruta.h + 2 * luft};
    for (const double x : {vid.x, vid.Höger()})
        for (const double y : {vid.y, vid.Nere()})
            if (std::hypot(x - cx, y - cy) > r) return false;
    for (const double v : {a, b})
        if (Korsar(vid, cx, cy, cx + r * std::cos(v), cy - r * std::sin(v))) return false;
    double v = std::atan2(cy - ruta.MittY(), ruta.MittX() - cx);
    while (v < a) v += kVarv;
    while (v >= a + kVarv) v -= kVarv;
    return v <= b;
}

// Whether the segments p1-p2 and q1-q2 cross.
bool Skär(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x, double q2y) {
    const auto sida = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    const double d1 = sida(q1x, q1y, q2x, q2y, p1x, p1y), d2 = sida(q1x, q1y, q2x, q2y, p2x, p2y);
    const double d3 = sida(p1x, p1y, p2x, p2y, q1x, q1y), d4 = sida(p1x, p1y, p2x, p2y, q2x, q2y);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// A switch field of a pie sector: on when it starts with a number other than 0.
bool Påslagen(const QString& fält) { return LäsTal(fält) != 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Pie charts
// ---------------------------------------------------------------------------

void frmUtDiagram::CirkelDiagram(double BreddIn, const QString& RubrikIn, double StartVinkelIn,
                                 const std::vector<Sektordata>& SektorerIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);
    const double s = B / 9000.0;
    const float b0 = static_cast<float>(CInt(StartVinkelIn) + 1);

    struct Sektor {
        float värde = 0;
        QString namn, vinkeltext;
        bool visaVärde = false, visaProcent = false, båge = false, visaGrader = false;
        Byte mönster = 0;
    };
    std::vector<Sektor> sektorer;
    for (std::size_t i = 0; i < std::min<std::size_t>(SektorerIn.size(), 12); ++i) {
        const float v = CSng(SektorerIn[i].Värde);
        if (!(v > 0)) continue;
        const Fältlista f(SektorerIn[i].Resten);
        Sektor sek;
        sek.värde = v;
        sek.namn = f[1];
        sek.visaVärde = Påslagen(f[2]);
        sek.visaProcent = Påslagen(f[3]);
        sek.båge = Påslagen(f[4]);
        sek.vinkeltext = f[5];
        sek.visaGrader = Påslagen(f[6]);
        // A pattern the surface does not have (a tool passes any text) fills nothing.
        const double m = LäsTal(f[7]);
        sek.mönster = m >= -0.5 && m < 7.5 ? CByte(m) : Byte{1};
        sektorer.push_back(sek);
    }
    const int n = static_cast<int>(sektorer.size());

    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    float summa = 0;
    for (const Sektor& sek : sektorer) summa += sek.värde;
    std::vector<float> gräns{b0};   // boundaries in degrees
    for (const Sektor& sek : sektorer) gräns.push_back(gräns.back() + sek.värde / summa * 360.0f);
    const auto rad = [&gräns](int i) { return static_cast<double>(gräns[static_cast<std::size_t>(i)]) * kVarv / 360; };

    const Heltal cx = CInt(B / 2.0 + x0);
    const Heltal cy = CInt(B / 2.0 + y0);
    const Heltal R = CInt(0.45 * B);
    ut.SetFontSize(Kvot(B, Kör().FigurTextDelare));
    ut.SetDrawWidth(Linjebredd(B, 2));

    for (int i = 1; i <= n; ++i) {
        ut.SetFillStyle(sektorer[static_cast<std::size_t>(i - 1)].mönster);
        ut.Circle(cx, cy, R, std::nullopt, -InomVarv(rad(i - 1)), -InomVarv(rad(i)));
    }
    const auto punkt = [&](int i, double andel) {
        const double m = (rad(i - 1) + rad(i)) / 2;
        return std::pair<double, double>(CInt(cx + andel * R * std::cos(m)), CInt(cy - andel * R * std::sin(m)));
    };

    ut.SetFontName(QStringLiteral("Times new Roman"));
    // Each sector's rows (name, value, percentage) as one block centred on
    // its main point. A block that does not fit there inside its sector
    // (clear of both radii and the arc) moves along the sector's middle
    // line to the nearest place where it fits; failing that it goes outside
    // the circle, to the free place nearest the middle of its sector's arc,
    // with a leader line from the arc when it stands away from it; failing
    // both, the same in smaller type down to seven tenths.
    struct Block {
        std::vector<std::pair<QString, double>> rader;   // text and offset in heights
        double px = 0, py = 0;                            // the point the rows are centred on
        Etikettruta ruta;
        float storlek = 0;
        bool flyttad = false, ledare = false;
        double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    };
    const float storlek = ut.FontSize();
    const double radhöjd = ut.TextHeight(QStringLiteral("Ag"));
    // The room kept round a block: a part of its row, so that the places do
    // not hang on the surface's or the printer's line width.
    const double luft = 0.2 * radhöjd;
    // The caption's box: written last at the top right, in its own type.
    const auto rubrikruta = [&]() -> std::optional<Etikettruta> {
        if (RubrikIn.trimmed().isEmpty()) return std::nullopt;
        const QString namn = ut.FontName();
        ut.SetFontName(QStringLiteral("Arial"));
        ut.SetFontSize(std::max(20 * s, 6.0));
        const Etikettruta r{x0 + B - 1.1 * ut.TextWidth(RubrikIn), static_cast<double>(y0), ut.TextWidth(RubrikIn),
                            ut.TextHeight(RubrikIn)};
        ut.SetFontName(namn);
        ut.SetFontSize(storlek);
        return r;
    };
    // The box of a block's rows centred on (px, py) in the current type.
    const auto mät = [&](const Block& bl, double px, double py) {
        double vänster = 1e300, höger = -1e300, topp = 1e300, botten = -1e300;
        for (const auto& [text, förskjutning] : bl.rader) {
            const double w = ut.TextWidth(text), h = ut.TextHeight(text);
            const double y = py + CInt(förskjutning * h) - h / 2;
            vänster = std::min(vänster, px - w / 2);
            höger = std::max(höger, px + w / 2);
            topp = std::min(topp, y);
            botten = std::max(botten, y + h);
        }
        return Etikettruta{vänster, topp, höger - vänster, botten - topp};
    };
    // Each sector's angle labels (its degrees, its text at the angle), and
    // whether a label fits at its angle point (see vidPunkten) or farther
    // along the middle line, inside its sector clear of both radii, the arc
    // and the sector's arc mark, in its type or smaller down to seven
    // tenths; where it does it is written there (the first such place not
    // taken), see below.
    const double penna = 0.5 * ut.DrawWidth() * ut.TwipsPerPunkt();
    std::vector<std::vector<QString>> vinkeltexter(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const Sektor& sek = sektorer[static_cast<std::size_t>(i - 1)];
        auto& texter = vinkeltexter[static_cast<std::size_t>(i - 1)];
        if (sek.visaGrader) {
            const float grader = gräns[static_cast<std::size_t>(i)] - gräns[static_cast<std::size_t>(i - 1)];
            texter.push_back(TalTillSträng(static_cast<double>(grader), 1, false) + QStringLiteral("°"));
        }
        if (!sek.vinkeltext.isEmpty()) texter.push_back(sek.vinkeltext);
    }
    const auto vinkelruta = [&](const QString& text, double x, double y) {
        const double w = ut.TextWidth(text), h = ut.TextHeight(text);
        return Etikettruta{x - w / 2, y - h / 2, w, h};
    };
    const auto iVinkeln = [&](int i, const QString& text, const Etikettruta& r) {
        if (text.trimmed().isEmpty()) return true;
        if (sektorer[static_cast<std::size_t>(i - 1)].båge && AvståndTillMitten(r, cx, cy) < 0.12 * R + luft + penna)
            return false;
        return ISektorn(r, cx, cy, R, rad(i - 1), rad(i), luft);
    };
    // At its angle point a label may stand on its own sector's radii, near
    // the corner it names, but inside the circle with room to the arc, its
    // cell crossing no other radius and no arc mark.
    const auto vidPunkten = [&](int i, const QString& text, const Etikettruta& r) {
        if (text.trimmed().isEmpty()) return true;
        const Etikettruta vid{r.x - luft, r.y - luft, r.b + 2 * luft, r.h + 2 * luft};
        for (const double x : {vid.x, vid.Höger()})
            for (const double y : {vid.y, vid.Nere()})
                if (std::hypot(x - cx, y - cy) > R) return false;
        for (int j = 0; j <= n; ++j)
            if (j != i - 1 && j != i && Korsar(r, cx, cy, cx + R * std::cos(rad(j)), cy - R * std::sin(rad(j))))
                return false;
        const double båge = 0.12 * R, bredare = penna;
        for (int k = 1; k <= n; ++k) {
            if (!sektorer[static_cast<std::size_t>(k - 1)].båge) continue;
            for (int t = 0; t <= 64; ++t) {
                const double v = rad(k - 1) + (rad(k) - rad(k - 1)) * t / 64;
                const double bx = cx + båge * std::cos(v), by = cy - båge * std::sin(v);
                if (bx > r.x - bredare && bx < r.Höger() + bredare && by > r.y - bredare && by < r.Nere() + bredare)
                    return false;
            }
        }
        return true;
    };
    // The first place along the middle line of sector i, from its angle
    // point outwards and inwards by turns, that pröva takes for the angle
    // label, in its type and then smaller down to seven tenths (the size
    // it was found in is the surface's while pröva runs).
    const auto längsVinkeln = [&](int i, const QString& text, const auto& pröva) -> std::optional<std::pair<double, double>> {
        const double m = (rad(i - 1) + rad(i)) / 2;
        for (const float andel : {1.0f, 0.9f, 0.8f, 0.7f}) {
            ut.SetFontSize(storlek);
            ut.SättMindreTyp(storlek * andel);
            for (int j = 0; j <= 36; ++j) {
                const double a = 0.2 + (j % 2 == 1 ? 1 : -1) * 0.025 * ((j + 1) / 2);
                if (a < 0.1 || a > 0.95) continue;
                const double qx = CInt(cx + a * R * std::cos(m)), qy = CInt(cy - a * R * std::sin(m));
                if (pröva(vinkelruta(text, qx, qy))) {
                    ut.SetFontSize(storlek);
                    return std::pair{qx, qy};
                }
            }
        }
        ut.SetFontSize(storlek);
        return std::nullopt;
    };
    std::vector<Block> block(static_cast<std::size_t>(n));
    bool allaPåPlats = true;
    for (int i = 1; i <= n; ++i) {
        const Sektor& sek = sektorer[static_cast<std::size_t>(i - 1)];
        Block& bl = block[static_cast<std::size_t>(i - 1)];
        std::tie(bl.px, bl.py) = punkt(i, 0.7);
        bl.storlek = storlek;
        const bool namn = !sek.namn.isEmpty();
        if (namn) bl.rader.push_back({sek.namn, sek.visaVärde && sek.visaProcent ? -0.8 : sek.visaVärde || sek.visaProcent ? -0.4 : 0});
        if (sek.visaVärde)
            bl.rader.push_back({Taltext(sek.värde), namn ? (sek.visaProcent ? 0 : 0.4) : (sek.visaProcent ? -0.4 : 0)});
        if (sek.visaProcent)
            bl.rader.push_back({TalTillSträng(static_cast<double>(sek.värde / summa * 100.0f), 1, true) + QStringLiteral("%"),
                                namn ? (sek.visaVärde ? 0.8 : 0.4) : (sek.visaVärde ? 0.4 : 0)});
        // An angle label with no room in its sector anywhere along the
        // middle line (a narrow sector, a long text), beside the sector's
        // own texts at their main point, is written as the last row of
        // those texts, which go where they find room.
        auto& texter = vinkeltexter[static_cast<std::size_t>(i - 1)];
        const std::optional<Etikettruta> egna =
            bl.rader.empty() ? std::nullopt : std::optional<Etikettruta>(mät(bl, bl.px, bl.py));
        const auto rum = [&](const QString& text, const Etikettruta& r) {
            const double d = 0.3 * radhöjd;
            return iVinkeln(i, text, r) && (!egna || !Överlappar({r.x - d, r.y - d, r.b + 2 * d, r.h + 2 * d}, *egna));
        };
        const auto [vx, vy] = punkt(i, 0.2);
        for (auto t = texter.begin(); t != texter.end();) {
            if (vidPunkten(i, *t, vinkelruta(*t, vx, vy)) ||
                längsVinkeln(i, *t, [&](const Etikettruta& r) { return rum(*t, r); })) {
                ++t;
                continue;
            }
            for (auto& rr : bl.rader) rr.second -= 0.4;
            bl.rader.push_back({*t, bl.rader.empty() ? 0.0 : bl.rader.back().second + 0.8});
            t = texter.erase(t);
        }
        if (bl.rader.empty()) continue;
        bl.ruta = mät(bl, bl.px, bl.py);
        bl.flyttad = !ISektorn(bl.ruta, cx, cy, R, rad(i - 1), rad(i), luft);
        allaPåPlats = allaPåPlats && !bl.flyttad;
    }
    if (!allaPåPlats) {
        Etikettplatser platser(x0, y0, B);
        platser.SättLuft(luft);
        platser.SättMellanrum(0.3 * radhöjd);
        platser.Båge(cx, cy, R, 0, kVarv);
        std::vector<Etikettruta> tagna;
        for (const Block& bl : block)
            if (!bl.rader.empty() && !bl.flyttad) tagna.push_back(bl.ruta);
        if (const std::optional<Etikettruta> r = rubrikruta()) tagna.push_back(*r);
        for (const Etikettruta& r : tagna) platser.Ta(r);
        std::vector<std::array<double, 4>> ledare;
        struct Ledning {
            double x1, y1, x2, y2, längd;
        };
        // The narrowest sectors first: they have the least room of their own.
        std::vector<int> ordning;
        for (int i = 1; i <= n; ++i)
            if (block[static_cast<std::size_t>(i - 1)].flyttad) ordning.push_back(i);
        std::stable_sort(ordning.begin(), ordning.end(),
                         [&](int p, int q) { return rad(p) - rad(p - 1) < rad(q) - rad(q - 1); });
        for (const int i : ordning) {
            Block& bl = block[static_cast<std::size_t>(i - 1)];
            const double m = (rad(i - 1) + rad(i)) / 2;
            const double ux = std::cos(m), uy = -std::sin(m);
            const auto fri = [&](const Etikettruta& r) {
                return std::none_of(tagna.begin(), tagna.end(), [&](const Etikettruta& t) {
                    return Överlappar({r.x - 0.3 * radhöjd, r.y - 0.3 * radhöjd, r.b + 0.6 * radhöjd,
                                       r.h + 0.6 * radhöjd}, t);
                });
            };
            // The shortest leader to the box from a point of the sector's
            // arc (away from its radii) that leaves the circle outwards and
            // crosses no other label or leader; one of no length when the
            // box stands at the arc.
            double utåt = 0.3;   // the least share of a leader that points away from the circle
            const auto ledning = [&](const Etikettruta& r) -> std::optional<Ledning> {
                std::optional<Ledning> bäst;
                for (int j = 0; j <= 8; ++j) {
                    const double v = rad(i - 1) + (0.15 + 0.7 * j / 8) * (rad(i) - rad(i - 1));
                    const double vx = std::cos(v), vy = -std::sin(v);
                    const double ax = cx + R * vx, ay = cy + R * vy;
                    const double ex = std::clamp(ax, r.x, r.Höger()), ey = std::clamp(ay, r.y, r.Nere());
                    const double dx = ex - ax, dy = ey - ay, l = std::hypot(dx, dy);
                    if (bäst && l >= bäst->längd) continue;
                    if (l >= 0.5 * radhöjd) {
                        if (dx * vx + dy * vy < utåt * l) continue;
                        const auto korsar = [&](const Etikettruta& t) { return Korsar(t, ax, ay, ex, ey); };
                        if (std::any_of(tagna.begin(), tagna.end(), korsar)) continue;
                        const auto skär = [&](const std::array<double, 4>& o) {
                            return Skär(ax, ay, ex, ey, o[0], o[1], o[2], o[3]);
                        };
                        if (std::any_of(ledare.begin(), ledare.end(), skär)) continue;
                    }
                    bäst = Ledning{ax, ay, ex, ey, l};
                }
                return bäst;
            };
            std::optional<Etikettruta> plats;
            std::optional<Ledning> led;
            // Then, where no place is left even in the smallest type, a leader
            // that runs out nearly along the arc.
            for (const auto& [andel, mest] : {std::pair{1.0f, 0.3}, std::pair{0.9f, 0.3}, std::pair{0.8f, 0.3},
                                              std::pair{0.7f, 0.3}, std::pair{0.7f, 0.1}}) {
                ut.SetFontSize(storlek);
                ut.SättMindreTyp(storlek * andel);
                utåt = mest;
                // Along the middle line, nearest the main point first.
                for (int j = 1; j <= 26 && !plats; ++j) {
                    const double a = 0.7 + (j % 2 == 1 ? 1 : -1) * 0.025 * ((j + 1) / 2);
                    if (a < 0.25 || a > 1) continue;
                    const Etikettruta r = mät(bl, cx + a * R * ux, cy + a * R * uy);
                    if (ISektorn(r, cx, cy, R, rad(i - 1), rad(i), luft) && fri(r)) plats = r;
                }
                if (!plats) {
                    // Just outside the arc's middle, then the nearest free place a leader reaches.
                    const Etikettruta här = mät(bl, bl.px, bl.py);
                    const double räcker = här.b / 2 * std::abs(ux) + här.h / 2 * std::abs(uy);
                    Etikettruta önskad = här;
                    önskad.x = cx + (R + luft + räcker) * ux - här.b / 2;
                    önskad.y = cy + (R + luft + räcker) * uy - här.h / 2;
                    plats = platser.Sök(önskad, 2 * B, {}, [&](const Etikettruta& r) {
                        return AvståndTillMitten(r, cx, cy) >= R + luft && ledning(r).has_value();
                    });
                    if (plats) led = ledning(*plats);
                }
                if (plats) {
                    const Etikettruta här = mät(bl, bl.px, bl.py);
                    bl.px += plats->x - här.x;
                    bl.py += plats->y - här.y;
                    bl.storlek = ut.FontSize();
                    break;
                }
            }
            ut.SetFontSize(storlek);
            if (!plats) continue;   // left on its sector, for the placer to report
            bl.ruta = *plats;
            platser.Ta(bl.ruta);
            tagna.push_back(bl.ruta);
            if (led && led->längd >= 0.5 * radhöjd) {
                // The leader stops short of the label by the room kept round it.
                const double k = (led->längd - luft) / led->längd;
                bl.ledare = true;
                bl.lx1 = led->x1, bl.ly1 = led->y1;
                bl.lx2 = led->x1 + k * (led->x2 - led->x1), bl.ly2 = led->y1 + k * (led->y2 - led->y1);
                ledare.push_back({led->x1, led->y1, led->x2, led->y2});
                platser.Linje(bl.lx1, bl.ly1, bl.lx2, bl.ly2);
            }
        }
    }
    for (const Block& bl : block) {
        if (bl.ledare) ut.Line(bl.lx1, bl.ly1, bl.lx2, bl.ly2);
        ut.SetFontSize(storlek);
        ut.SättMindreTyp(bl.storlek);
        for (const auto& [text, förskjutning] : bl.rader) {
            ut.SetFontTransparent(false);
            SkrivCentrerad(ut, bl.px, bl.py, text, förskjutning);
        }
    }
    ut.SetFontSize(storlek);
    for (int i = 1; i <= n; ++i)
        if (sektorer[static_cast<std::size_t>(i - 1)].båge)
            ut.Circle(cx, cy, 0.12 * R, std::nullopt, InomVarv(rad(i - 1)), InomVarv(rad(i)));
    // The angle labels left: each at its angle point when that is free of
    // the labels written, else at the nearest free place along its middle
    // line (see längsVinkeln), the labels of the narrowest sectors first;
    // a label that finds none is printed at its angle point for the
    // labels' rule to place.
    std::vector<Etikettruta> skrivna;
    for (const Block& bl : block)
        if (!bl.rader.empty()) skrivna.push_back(bl.ruta);
    if (const std::optional<Etikettruta> r = rubrikruta()) skrivna.push_back(*r);
    const double mellan = 0.3 * radhöjd;
    const auto ledigt = [&](const Etikettruta& r) {
        const Etikettruta vid{r.x - mellan, r.y - mellan, r.b + 2 * mellan, r.h + 2 * mellan};
        if (std::any_of(skrivna.begin(), skrivna.end(), [&](const Etikettruta& t) { return Överlappar(vid, t); }))
            return false;
        return std::none_of(block.begin(), block.end(), [&](const Block& bl) {
            return bl.ledare && Korsar(vid, bl.lx1, bl.ly1, bl.lx2, bl.ly2);
        });
    };
    struct Vinkeletikett {
        int sektor;
        QString text;
        double x, y;
        float storlek;
    };
    std::vector<Vinkeletikett> vinkeletiketter, flytta;
    for (int i = 1; i <= n; ++i) {
        const auto [px, py] = punkt(i, 0.2);
        for (const QString& text : vinkeltexter[static_cast<std::size_t>(i - 1)]) {
            const Etikettruta r = vinkelruta(text, px, py);
            if ((iVinkeln(i, text, r) || vidPunkten(i, text, r)) && ledigt(r)) {
                skrivna.push_back(r);
                vinkeletiketter.push_back({i, text, px, py, storlek});
            } else {
                flytta.push_back({i, text, px, py, storlek});
            }
        }
    }
    std::stable_sort(flytta.begin(), flytta.end(), [&](const Vinkeletikett& p, const Vinkeletikett& q) {
        return rad(p.sektor) - rad(p.sektor - 1) < rad(q.sektor) - rad(q.sektor - 1);
    });
    for (Vinkeletikett& v : flytta) {
        const auto plats = längsVinkeln(v.sektor, v.text, [&](const Etikettruta& r) {
            if (!iVinkeln(v.sektor, v.text, r) || !ledigt(r)) return false;
            v.storlek = static_cast<float>(ut.FontSize());
            return true;
        });
        if (plats) {
            std::tie(v.x, v.y) = *plats;
            ut.SetFontSize(storlek);
            ut.SättMindreTyp(v.storlek);
            skrivna.push_back(vinkelruta(v.text, v.x, v.y));
            ut.SetFontSize(storlek);
        } else {
            v.storlek = storlek;
        }
        vinkeletiketter.push_back(v);
    }
    for (const Vinkeletikett& v : vinkeletiketter) {
        ut.SetFontSize(storlek);
        ut.SättMindreTyp(v.storlek);
        SkrivCentrerad(ut, v.x, v.y, v.text);
    }
    ut.SetFontSize(storlek);

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(std::max(20 * s, 6.0));
    ut.SetFontBold(false);
    SkrivVid(ut, x0 + B - 1.1 * ut.TextWidth(RubrikIn), y0, RubrikIn);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUtDiagram::CirkelDiagramKasta(double BreddIn, const QString& RubrikIn,
                                      const std::vector<Cirkeltext>& SektorerIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);
    const double s = B / 9000.0;
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());

    // Sector 1 always counts, the others while their text is not empty.
    std::vector<Cirkeltext> sektorer;
    for (std::size_t i = 0; i < std::min<std::size_t>(SektorerIn.size(), 10); ++i)
        if (i == 0 || !SektorerIn[i].Text.isEmpty()) sektorer.push_back(SektorerIn[i]);
    if (sektorer.empty()) sektorer.push_back({});
    const int n = static_cast<int>(sektorer.size());

    double summa = 0;
    for (const Cirkeltext& c : sektorer) summa += CSng(c.Värde);
    std::vector<double> gräns{SlumpaHeltal(0, 360, 361) * 2 * kPi / 360};
    for (const Cirkeltext& c : sektorer) gräns.push_back(gräns.back() + Kvot(CSng(c.Värde), summa) * kVarv);

    const Heltal cx = CInt(B / 2.0 + x0);
    const Heltal cy = CInt(B / 2.0 + y0 + 0.05 * B);
    const Heltal R = CInt(0.45 * B);
    ut.SetDrawWidth(2 * s >= 1 ? 2 * s : 1);
    ut.Circle(cx, cy, R);
    ut.SetFontName(QStringLiteral("Times new Roman"));
    ut.SetFontSize(std::max(30 * s, 6.0));
    const auto mitt = [&gräns](int k) { return (gräns[static_cast<std::size_t>(k - 1)] + gräns[static_cast<std::size_t>(k)]) / 2; };
    for (int k = 1; k <= n; ++k) {
        const double b = gräns[static_cast<std::size_t>(k)];
        ut.Line(cx, cy, cx + R * std::cos(b), cy - R * std::sin(b));
        const double m = mitt(k);
        SkrivCentrerad(ut, cx + 0.6 * R * std::cos(m), cy - 0.6 * R * std::sin(m), sektorer[static_cast<std::size_t>(k - 1)].Text);
    }
    ut.SetFontName(QStringLiteral("times new roman"));
    // Every mark's arc within one turn (the surface sweeps through 0 itself).
    for (int k = 1; k <= n; ++k)
        if (!sektorer[static_cast<std::size_t>(k - 1)].Märke.value_or(QString()).isEmpty())
            ut.Circle(cx, cy, 0.15 * R, std::nullopt, InomVarv(gräns[static_cast<std::size_t>(k - 1)]),
                      InomVarv(gräns[static_cast<std::size_t>(k)]));
    ut.SetFontSize(std::max(20 * s, 6.0));
    for (int k = 1; k <= n; ++k) {
        const QString märke = sektorer[static_cast<std::size_t>(k - 1)].Märke.value_or(QString());
        if (märke.isEmpty() || märke == QStringLiteral(" ")) continue;
        const double m = mitt(k);
        SkrivCentrerad(ut, cx + 0.25 * R * std::cos(m), cy - 0.25 * R * std::sin(m), märke);
    }
    ut.SetFontBold(true);
    ut.SetFontSize(std::max(25 * s, 6.0));
    SkrivVid(ut, x0 + B - ut.TextWidth(RubrikIn), y0, RubrikIn);
    ut.SetFontBold(false);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// ---------------------------------------------------------------------------
// Normal curve
// ---------------------------------------------------------------------------

Enkel frmUtDiagram::GaussV(double xin) const {
    static const Heltal tabell[33] = {398, 394, 387, 375, 360, 343, 323, 301, 278, 254, 230,
                                      206, 183, 160, 140, 120, 102, 86,  72,  60,  49,  40,
                                      32,  25,  20,  16,  12,  9,   7,   5,   4,   3,   2};
    const Heltal k = CInt(xin);
    return k >= 0 && k <= 32 ? static_cast<Enkel>(tabell[k]) : 0.0f;
}

void frmUtDiagram::GaussKurva(double BreddIn, const QString& LodLinjerIn, const QString& GrekiskIn,
                              double AntalKurvorIn, const QString& ProcentIn, const QString& EgnaAxelVardenIn,
                              const QString& RubrikIn, double XkorrIn, double YkorrIn, double SidKorrIn) {
    Yta& ut = Ut();
    m_läge.Rubrik = RubrikIn;
    const Heltal B = Diagrambredd(BreddIn);
    const double s = B / 9000.0;
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Byte kurvor = CByte(AntalKurvorIn);
    const double ya = y0 + B / 2.0, xm = x0 + B / 2.0;
    // A tenth of a standard deviation; with no curve every place is the mean.
    const Heltal d = kurvor == 0 ? Heltal{0} : CInt(kurvor == 1 ? B / 75.0 : B / 90.0);
    const auto på = [](const QString& brytare, int k) { return TeckenPå(brytare, k) == QStringLiteral("1"); };

    ut.SetDrawWidth(1);
    for (int c = 1; c <= kurvor; ++c) {
        const bool andra = c == 2;
        const double kx = andra ? XkorrIn : 1, ky = andra ? YkorrIn : 1;
        const double h = andra ? CInt(SidKorrIn * B) : 0;
        if (c > 2) continue;
        for (int sida : {1, -1}) {
            const auto p = [&](int k) {
                return std::pair<double, double>(CInt(xm + sida * d * k * kx + h),
                                                 CInt(ya - GaussV(k) * s * 6 * ky));
            };
            for (int k = 0; k <= 31; ++k) {
                if (andra && k % 2 != 0) continue;
                const auto [xa, ya1] = p(k);
                const auto [xb, yb] = p(k + 1);
                ut.Line(xa, ya1, xb, yb);
            }
        }
    }
    ut.Line(x0, CInt(ya), x0 + B, CInt(ya));

    // Vertical lines: switch k at kσ (mean, -σ, +σ, ...) in that order.
    struct Lod {
        int brytare, sigma;
    };
    static const Lod lodräta[] = {{4, 0}, {5, -1}, {3, 1}, {6, -2}, {2, 2}, {7, -3}, {1, 3}};
    for (const Lod& l : lodräta)
        if (på(LodLinjerIn, l.brytare)) {
            const double x = CInt(xm + 10.0 * l.sigma * d);
            ut.Line(x, ya - GaussV(10 * std::abs(l.sigma)) * 6 * s, x, y0 + 0.51 * B);
        }

    // Texts under the axis, held inside the square.
    const auto iRutan = [&](double x, double bredd) {
        return std::clamp(x, static_cast<double>(x0), std::max(static_cast<double>(x0), x0 + B - bredd));
    };
    const QString val = TeckenPå(GrekiskIn, 1);
    if (!val.isEmpty() && val != QStringLiteral("0")) {
        QString medel;
        if (val == QStringLiteral("1")) medel = QString::fromUtf8("µ ");
        // The letter with a bar over it (the combining macron): v̄.
        else if (val == QStringLiteral("2")) medel = TeckenPå(GrekiskIn, 2) + QChar(0x0304);
        ut.SetFontSize(22 * s);
        struct Etikett {
            int sigma;
            const char* mitt;
            const char* referens;
        };
        static const Etikett etiketter[] = {{3, " + 3", "x-2o"}, {2, " + 2", "x-2o"}, {1, " + ", "x-o"},
                                            {0, "", "x"},        {-1, " - ", "x+o"},  {-2, " - 2", "x+2o"},
                                            {-3, " - 3", "x+3o"}};
        for (int i = 0; i < 7; ++i) {
            if (!på(GrekiskIn, i + 3)) continue;
            const Etikett& e = etiketter[i];
            const QString text = i == 3 ? medel : medel + QString::fromUtf8(e.mitt) + QString::fromUtf8("á");
            const double bredd = ut.TextWidth(QString::fromUtf8(e.referens));
            // Held in by the wider of the set word and its characters, with room
            // for the large bar parenthesis and the Greek letters' own widths.
            const double ord = 1.2 * std::max<double>(Ordlängd(text), ut.TextWidth(text));
            SkrivMärktOrd(ut, CInt(iRutan(xm + 10.0 * e.sigma * d - bredd / 2, ord)), CInt(y0 + 0.51 * B), text);
        }
    }

    // Area percentages, each in its lane between the first curve's lines:
    // its ink (the text without its blanks) centred in the lane and held
    // inside the square, in a smaller type when it would not leave a tenth
    // of the lane free, marked as set smaller and never below the least a
    // pupil reads. It stands where it is wished when that leaves it clear
    // of the curve, the lines and the axis; otherwise at the nearest height
    // under the curve that does, and where the area under the curve is too
    // low for it, just above the curve. A percentage that in that type
    // still fills its lane under the curve, or a tail's that comes closer
    // than a blank to its neighbour, stands on two rows, its number over
    // its per cent sign, in its lane or just above the curve in it.
    const auto kurvhöjd = [&](double x) {
        if (d <= 0) return 0.0;
        const double k = std::abs(x - xm) / d;
        if (k >= 32) return 0.0;
        const int k0 = static_cast<int>(std::floor(k));
        const double t = k - k0;
        return ((1 - t) * GaussV(k0) + t * GaussV(k0 + 1)) * 6 * s;
    };
    // The curve's lowest and highest point over [xa, xb]: at the ends or at
    // one of its corners between them.
    const auto kurvspann = [&](double xa, double xb) {
        double lägst = std::min(kurvhöjd(xa), kurvhöjd(xb)), högst = std::max(kurvhöjd(xa), kurvhöjd(xb));
        if (d > 0)
            for (int k = -32; k <= 32; ++k) {
                const double x = xm + k * d;
                if (x <= xa || x >= xb) continue;
                lägst = std::min(lägst, kurvhöjd(x));
                högst = std::max(högst, kurvhöjd(x));
            }
        return std::pair<double, double>(lägst, högst);
    };
    ut.SetFontSize(19 * s);
    struct Procent {
        int brytare;
        double sigma;
        const char* text;
        const char* referens;
    };
    static const Procent procent[] = {{1, 3.5, "0,1 %", "0,1 %"},      {2, 2.5, "2,1 %", "2,1 %"},
                                      {3, 1.5, " 13,6 %", "13,6 %"},  {4, 0.5, " 34,1 %", "34,1 %"},
                                      {5, -0.5, " 34,1 %", "34,1 %"}, {6, -1.5, " 13,6 %", "13,6 %"},
                                      {7, -2.5, "2,1 %", "2,1 %"},    {8, -3.5, "0,1 %", "0,1 %"}};
    // The percentages written so far, the left and right of their ink:
    // one held inside the square at a tail that would come closer than a
    // blank to its neighbour (they would read as one, "0,1 %2,1 %") is set
    // smaller, down to half size, to keep that blank. The blank is the
    // full size's, the larger type of the two, as two labels on a row are
    // read.
    std::vector<std::pair<double, double>> skrivna;
    const double blank = ut.TextWidth(QStringLiteral(" "));
    const double storlek = 19 * s;
    const double fil = 10.0 * d;
    // The room from the nearest ink written to the far edge of a text b
    // wide centred on xc, held in the square.
    const auto rummet = [&](double xc, double b) {
        const double vx = iRutan(xc - b / 2, b);
        double rum = 1e300;
        for (const auto& [v, h] : skrivna) {
            if (h <= vx) rum = std::min(rum, vx + b - h);
            else if (v >= vx + b) rum = std::min(rum, v - vx);
        }
        return rum;
    };
    // The size reached for ink of the given width at xc: smaller to leave a
    // tenth of the lane free, then smaller again to keep a blank from the
    // neighbour, never below half size nor below the least a pupil reads.
    const auto sätt = [&](const QString& mått, double xc) {
        ut.SetFontSize(storlek);
        const double full = ut.TextWidth(mått);
        if (full > 0.9 * fil && fil > 0) ut.SättMindreTyp(std::max(storlek * 0.9 * fil / full, 0.5 * storlek));
        for (int varv = 0; varv < 3; ++varv) {
            const double b = ut.TextWidth(mått);
            const double rum = rummet(xc, b);
            if (rum >= b + blank) break;
            const double f = std::max(0.5 * storlek / ut.FontSize(), b > 0 ? std::max(0.0, rum - blank) / b : 1.0);
            ut.SättMindreTyp(ut.FontSize() * f);
        }
    };
    // The top of a cell b wide and h high whose left is x: at its wished
    // height when that is clear, else the nearest clear height under the
    // curve, else just above the curve; and whether it stands under it.
    // The room kept from the curve above the cell is luft; below it the
    // cell's own descent keeps the ink off the axis.
    const auto höjden = [&](double x, double b, double h, double luft, double önskad) {
        const auto [lägst, högst] = kurvspann(x - luft, x + b + luft);
        const double överst = ya - lägst + luft, nederst = ya - h;
        if (överst <= nederst) return std::pair<double, bool>(std::clamp(önskad, överst, nederst), true);
        return std::pair<double, bool>(std::max<double>(y0, ya - högst - luft - h), false);
    };
    // From the mean outwards, so that a tail's percentage, the last of its
    // side, is the one that gives way to its neighbour on either side.
    static const int ordning[] = {3, 4, 2, 5, 1, 6, 0, 7};
    for (const int i : ordning) {
        const Procent& p = procent[i];
        if (!på(ProcentIn, p.brytare)) continue;
        const QString text = QString::fromUtf8(p.text);
        const QString bläck = text.trimmed();
        const double xc = xm + 10 * p.sigma * d;
        const double önskad = y0 + (std::abs(p.sigma) == 2.5 ? 0.428 : 0.45) * B;
        sätt(bläck, xc);
        const double bredd = ut.TextWidth(bläck), höjd = ut.TextHeight(bläck);
        const double x = iRutan(xc - bredd / 2, bredd);
        const auto [y, under] = höjden(x, bredd, höjd, 0.15 * höjd, önskad);
        const bool iFilen = bredd <= 0.9 * fil || fil <= 0;
        const bool blankFri = rummet(xc, bredd) >= bredd + blank;
        if ((iFilen || !under) && blankFri) {
            const double före = ut.TextWidth(text.left(text.indexOf(bläck)));
            skrivna.emplace_back(x, x + bredd);
            SkrivMärktOrd(ut, CInt(x - före), CInt(y), text);
            ut.SetFontSize(storlek);
            continue;
        }
        // On two rows: the number, then its per cent sign centred under it.
        const qsizetype tecken = bläck.lastIndexOf(QLatin1Char(' '));
        const QString tal = bläck.left(tecken), procenttecken = bläck.mid(tecken + 1);
        sätt(tal, xc);
        const double b1 = ut.TextWidth(tal), b2 = ut.TextWidth(procenttecken);
        const double rad = ut.TextHeight(tal), b12 = std::max(b1, b2);
        const double x1 = iRutan(xc - b12 / 2, b12);
        const double y1 = höjden(x1, b12, 2 * rad, 0.15 * rad, önskad - rad / 2).first;
        skrivna.emplace_back(x1, x1 + b12);
        SkrivMärktOrd(ut, CInt(x1 + (b12 - b1) / 2), CInt(y1), tal);
        SkrivMärktOrd(ut, CInt(x1 + (b12 - b2) / 2), CInt(y1 + rad), procenttecken);
        ut.SetFontSize(storlek);
    }

    if (TeckenPå(EgnaAxelVardenIn, 1) == QStringLiteral("1")) {
        ut.SetFontSize(20 * s);
        const QStringList fält = EgnaAxelVardenIn.split(kSkiljetecken).mid(0, 10);
        for (int f = 2; f <= 8; ++f) {
            const QString text = fält.value(f - 1);
            if (text.isEmpty()) continue;
            const double bredd = ut.TextWidth(text);
            SkrivMärktOrd(ut, CInt(iRutan(xm + 10.0 * (f - 5) * d - bredd / 2, bredd)), CInt(y0 + 0.51 * B), text);
        }
    }

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(std::max(20 * s, 6.0));
    ut.SetFontBold(false);
    SkrivVid(ut, x0 + B - 1.1 * ut.TextWidth(m_läge.Rubrik), y0, m_läge.Rubrik);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// ---------------------------------------------------------------------------
// Probability tree
// ---------------------------------------------------------------------------

void frmUtDiagram::Träddiagram(double BreddIn, double AntalNivåerIn, const QString& SträngenIn,
                               const QString& NertillIn, double AntalTillNivå1In, double AntalTillNivå2In,
                               double AntalTillNivå3In, double AntalTillNivå4In) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    const double S = B / 9000.0;
    const Byte L = CByte(AntalNivåerIn);
    Fält<Byte, 1, 4> N;
    N[1] = CByte(AntalTillNivå1In);
    N[2] = CByte(AntalTillNivå2In);
    N[3] = CByte(AntalTillNivå3In);
    N[4] = CByte(AntalTillNivå4In);
    // Branches per level as the counts give them; a drawn level holds at
    // most 200, and a level with children below it at most 64 nodes.
    Fält<long, 0, 4> grenar;
    grenar[0] = 1;
    for (int l = 1; l <= 4; ++l) {
        grenar[l] = grenar[l - 1] * N[l];
        if (l <= L && (grenar[l] > 200 || (l < L && grenar[l] > 64))) throw IndexFel();
    }
    const Fältlista fält(SträngenIn);
    const Fältlista nertill(NertillIn);
    Fält<long, 1, 4> bas;
    bas[1] = 0;
    for (int l = 2; l <= 4; ++l) bas[l] = bas[l - 1] + 2 * grenar[l - 1];

    ut.SetFontName(QStringLiteral("Arial"));
    const double F0 = std::max<double>(CInt(30 * S), 4);
    ut.SetFontSize(F0);
    ut.SetDrawWidth(std::max<double>(CInt(S), 1));

    const double steg = L == 2 ? CInt(0.72 * B / 2) : L == 3 ? CInt(0.74 * B / 3) : L == 4 ? CInt(0.76 * B / 4) : 0;
    const Heltal y1 = CInt(y0 + 0.05 * B);
    Fält<Heltal, 0, 4> Y;
    for (int u = 0; u <= 4; ++u) Y[u] = CInt(0.03 * B + y1 + u * steg);
    const Heltal xr = CInt(0.45 * B + CInt(x0 + 0.05 * B));

    // The x of every node, level by level (level 0 the root).
    std::vector<std::vector<Heltal>> x(5);
    x[0] = {xr};
    double produkt = 1;
    for (int l = 1; l <= 4; ++l) {
        const Heltal c = CInt(0.9 * B / produkt);
        const Heltal h = CInt(Kvot(c / 2.0, N[l]));
        for (Heltal förälder : x[static_cast<std::size_t>(l - 1)])
            for (int j = 1; j <= N[l]; ++j)
                x[static_cast<std::size_t>(l)].push_back(CInt(förälder - c / 2.0 + h + (2.0 * j - 2) * h));
        produkt *= N[l];
        if (l >= L) break;
    }
    // The parent's x of branch k (1-based) of level l.
    const auto förälder = [&](int l, std::size_t k) { return x[static_cast<std::size_t>(l - 1)][(k - 1) / N[l]]; };
    const auto minska = [&ut] { ut.SetDrawWidth(std::max(1.0, 0.8 * ut.DrawWidth())); };
    for (int l = 1; l <= 4; ++l) {
        if (l <= L)
            for (std::size_t k = 1; k <= x[static_cast<std::size_t>(l)].size(); ++k)
                ut.Line(förälder(l, k), Y[l - 1], x[static_cast<std::size_t>(l)][k - 1], Y[l]);
        if (l < 4) minska();
    }

    // The word a text shows: the first word of its first row.
    const auto förstaOrdet = [](const QString& text) {
        if (text.isEmpty()) return QString();
        DelaText(text, 9000);
        return Radbrytning().Rader(1, 1);
    };
    // Every branch drawn, level by level, as the strokes the texts keep off.
    struct Gren {
        double x1, y1, x2, y2;
        int l;
        std::size_t k;   // 1-based within its level
    };
    std::vector<Gren> allaGrenar;
    for (int l = 1; l <= L; ++l)
        for (std::size_t k = 1; k <= x[static_cast<std::size_t>(l)].size(); ++k)
            allaGrenar.push_back({static_cast<double>(förälder(l, k)), static_cast<double>(Y[l - 1]),
                                  static_cast<double>(x[static_cast<std::size_t>(l)][k - 1]),
                                  static_cast<double>(Y[l]), l, k});
    const double halvPenna = 0.5 * std::max(1, ut.DrawWidth()) * ut.TwipsPerPunkt();

    // A text of the tree: its word, its middle, and its box at the level's
    // size (a fraction's numerator and denominator reach most of a row
    // above and below its middle).
    enum class Slag { Gren, Ände, Nertill };
    struct Trädtext {
        QString ord;
        double mx, my, bredd, halv;
        Slag slag;
        std::size_t k;
        double radhöjd;
        double xp, xe;   // the branch's ends
    };
    std::vector<Etikettruta> tagna;   // the boxes of the levels written
    // The smallest type a crowded level is set in: the least a pupil reads.
    constexpr double kMinsta = kMinstaMindreTyp;
    const double rutaX1 = x0 + B, rutaY1 = y0 + B;

    // Each level is set at its size, or smaller where its texts would cover
    // one another, a branch they do not name, the texts of the level above
    // or leave the square, marked as set smaller: the largest scale, down
    // to kMinsta points (a level whose own size is under it keeps its
    // size), at which every text of the level stands clear, its middle
    // where the size leaves it (a label on its branch three fifths of the
    // way down, on the last of four levels nearer its end beside the
    // branch, an end text on its node, a bottom text just under its end
    // text); where none does, at kMinsta points where it was wished, for
    // the labels' rule to place.
    const auto sättNivå = [&](int l, double storlek) {
        ut.SetFontSize(storlek);
        const double blank = ut.TextWidth(QStringLiteral(" "));
        const auto& nivå = x[static_cast<std::size_t>(l)];
        std::vector<Trädtext> texter;
        for (std::size_t k = 1; k <= nivå.size(); ++k) {
            const double xp = förälder(l, k), xe = nivå[k - 1];
            const auto mät = [&](const QString& text, double mx, double my, Slag slag) {
                const QString ord = förstaOrdet(text);
                if (ord.isEmpty()) return;
                const double h = ut.TextHeight(ord);
                const double halv = ord.contains(fk::BråkStart) ? 0.85 * h + 12 : h / 2;
                texter.push_back({ord, mx, my, static_cast<double>(Ordlängd(ord)), halv, slag, k, h, xp, xe});
            };
            const double lx = l == 4 ? CInt(0.75 * xe + xp / 4) : CInt(0.6 * xe + 0.4 * xp);
            mät(fält[bas[l] + 2 * static_cast<long>(k) - 1], lx, CInt(0.6 * Y[l] + 0.4 * Y[l - 1]), Slag::Gren);
            mät(fält[bas[l] + 2 * static_cast<long>(k)], xe, Y[l], Slag::Ände);
            if (l == L && L >= 2 && !NertillIn.isEmpty()) mät(nertill[static_cast<long>(k)], xe, Y[L], Slag::Nertill);
        }
        // How far down its branch a label stands: 0 at its usual place, else
        // that share of the way from the parent.
        double längs = 0;
        double ändhalv = 0;
        for (const Trädtext& t : texter)
            if (t.slag == Slag::Ände) ändhalv = std::max(ändhalv, t.halv);
        // The box of a text at scale s (a bottom text under the end texts).
        const auto ruta = [&](const Trädtext& t, double s) {
            double mx = t.mx, my = t.my;
            if (t.slag == Slag::Nertill) my = Y[L] + s * (ändhalv + t.halv + 0.4 * t.radhöjd);
            if (t.slag == Slag::Gren && längs > 0) {
                mx = t.xp + längs * (t.xe - t.xp);
                my = Y[l - 1] + längs * (Y[l] - Y[l - 1]);
            }
            return Etikettruta{mx - s * t.bredd / 2, my - s * t.halv, s * t.bredd, 2 * s * t.halv};
        };
        // Whether a branch is one the text names: a label its own branch
        // when that runs within three tenths of a row of its middle, an end
        // text the branch to its node and those from it, a bottom text none.
        const auto egen = [&](const Trädtext& t, const Gren& g, const Etikettruta& r, double s) {
            switch (t.slag) {
                case Slag::Gren: {
                    if (g.l != l || g.k != t.k) return false;
                    const double dx = g.x2 - g.x1, dy = g.y2 - g.y1, l2 = dx * dx + dy * dy;
                    const double u =
                        l2 == 0 ? 0 : std::clamp(((r.MittX() - g.x1) * dx + (r.MittY() - g.y1) * dy) / l2, 0.0, 1.0);
                    return std::hypot(r.MittX() - g.x1 - u * dx, r.MittY() - g.y1 - u * dy) < 0.3 * s * t.radhöjd;
                }
                case Slag::Ände:
                    return (g.l == l && g.k == t.k) || (l < L && g.l == l + 1 && (g.k - 1) / N[l + 1] + 1 == t.k);
                case Slag::Nertill: return false;
            }
            return false;
        };
        const auto fritt = [&](double s) {
            std::vector<Etikettruta> rutor;
            for (const Trädtext& t : texter) {
                const Etikettruta r = ruta(t, s);
                if (r.x < x0 || r.y < y0 || r.Höger() > rutaX1 || r.Nere() > rutaY1) return false;
                const double luft = halvPenna + 3 + 0.1 * s * t.radhöjd;
                const Etikettruta vid{r.x - luft, r.y - luft, r.b + 2 * luft, r.h + 2 * luft};
                for (const Gren& g : allaGrenar)
                    if (!egen(t, g, r, s) && Korsar(vid, g.x1, g.y1, g.x2, g.y2)) return false;
                // A blank's width between texts side by side, so that two do
                // not read as one ("MN", "11"), and a little room above and
                // below.
                const double bredvid = std::max(0.2 * s * t.radhöjd, 1.1 * s * blank), över = 0.1 * s * t.radhöjd;
                const Etikettruta med{r.x - bredvid, r.y - över, r.b + 2 * bredvid, r.h + 2 * över};
                for (const Etikettruta& o : tagna)
                    if (Överlappar(med, o)) return false;
                for (const Etikettruta& o : rutor)
                    if (Överlappar(med, o)) return false;
                rutor.push_back(r);
            }
            return true;
        };
        // The largest scale that leaves the level clear, the labels at their
        // usual places or, where they crowd, farther down their branches,
        // where the branches stand farther apart.
        const auto störst = [&] {
            if (fritt(1)) return 1.0;
            double lägst = std::min(1.0, kMinsta / storlek), högst = 1;
            if (!fritt(lägst)) return 0.0;
            for (int i = 0; i < 16; ++i) {
                const double mitt = (lägst + högst) / 2;
                (fritt(mitt) ? lägst : högst) = mitt;
            }
            return lägst;
        };
        double skala = störst(), bästLängs = 0;
        for (const double andel : {0.7, 0.8}) {
            if (skala >= 1) break;
            längs = andel;
            const double s = störst();
            if (s > skala) {
                skala = s;
                bästLängs = andel;
            }
        }
        längs = bästLängs;
        if (skala <= 0) skala = std::min(1.0, kMinsta / storlek);
        ut.SetFontSize(storlek);
        ut.SättMindreTyp(storlek * skala);
        for (const Trädtext& t : texter) {
            const Etikettruta r = ruta(t, skala);
            tagna.push_back(r);
            ut.SetFontTransparent(false);
            SkrivMärktOrd(ut, r.MittX() - Ordlängd(t.ord) / 2.0, r.MittY() - ut.TextHeight(t.ord) / 2, t.ord);
        }
        ut.SetFontSize(storlek);
    };
    double storlek = F0;
    for (int l = 1; l <= 4; ++l) {
        if (l == 2 ? L >= 2 : l >= 3) storlek *= 0.8;
        if (l <= L) sättNivå(l, storlek);
    }
    ut.SetFontSize(storlek);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// ---------------------------------------------------------------------------
// Clocks
// ---------------------------------------------------------------------------

void frmUtDiagram::KlockaD(double BreddIn, double TimIn, double MinIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    const double S = B / 9000.0;
    const float tim = CSng(TimIn);
    const Heltal min = CInt(MinIn);
    const auto X = [&](double a) { return static_cast<double>(CInt(x0 + a * B)); };
    const auto Yp = [&](double b) { return static_cast<double>(CInt(y0 + b * B)); };
    const Heltal r = CInt(0.1 * B);

    ut.SetDrawWidth(8 * S >= 4 ? 8 * S : 4);
    ut.Line(X(0.2), Yp(0.4) - 0.1 * B, X(0.8), Yp(0.4) - 0.1 * B);
    ut.Line(X(0.2), Yp(0.6) + 0.1 * B, X(0.8), Yp(0.6) + 0.1 * B);
    ut.Line(X(0.2) - 0.1 * B, Yp(0.4), X(0.2) - 0.1 * B, Yp(0.6));
    ut.Line(X(0.8) + 0.1 * B, Yp(0.4), X(0.8) + 0.1 * B, Yp(0.6));
    ut.Circle(X(0.2), Yp(0.4), r, std::nullopt, kPi / 2, kPi);
    ut.Circle(X(0.2), Yp(0.6), r, std::nullopt, kPi, 4.712388980384685);
    ut.Circle(X(0.8), Yp(0.6), r, std::nullopt, 4.712388980384685, 6.28004371452599);
    ut.Circle(X(0.8), Yp(0.4), r, std::nullopt, 0.0, 1.570796326794895);

    if (tim >= 0 && min >= 0) {
        ut.SetFontName(QStringLiteral("Arial"));
        ut.SetFontSize(100 * S);
        const QString text = (tim < 10 ? QStringLiteral("0") : QString()) + Taltext(tim) + QStringLiteral(":") +
                             (min < 10 ? QStringLiteral("0") : QString()) + Taltext(min);
        SkrivVid(ut, x0 + 0.5 * B - ut.TextWidth(text) / 2, y0 + 0.37 * B, text);
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUtDiagram::KlockaA(double BreddIn, double TimIn, double MinIn, bool TomTavlaIn, double LinjeFrån,
                           double LinjeTill, double LinjeFrån2, double LinjeTill2) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    const double S = B / 9000.0;
    const Heltal tim = CInt(TimIn);
    const Heltal min = CInt(MinIn);
    const Heltal cx = CInt(B / 2.0 + x0);
    const Heltal cy = CInt(B / 2.0 + y0 + 0.05 * B);
    const Heltal R = CInt(0.45 * B);
    const Byte ändar[4] = {CByte(LinjeFrån), CByte(LinjeTill), CByte(LinjeFrån2), CByte(LinjeTill2)};

    // Angles in degrees clockwise from 3 o'clock on the surface.
    const auto riktning = [](double grader) { return static_cast<double>(static_cast<float>(grader * kVarv / 360)); };
    const auto punkt = [&](double grader, double avstånd) {
        const double v = riktning(grader);
        return std::pair<double, double>(cx + avstånd * std::cos(v), cy + avstånd * std::sin(v));
    };
    const auto streck = [&](double grader, double från, double till) {
        const auto [xa, ya] = punkt(grader, från);
        const auto [xb, yb] = punkt(grader, till);
        ut.Line(xa, ya, xb, yb);
    };

    const double bredd = 2 * S >= 2 ? 4 * S : 2;
    ut.SetDrawWidth(bredd);
    ut.Circle(cx, cy, R);
    ut.PSet(cx, cy);
    for (int i = 0; i <= 11; ++i) streck(30.0 * i - 90, 0.92 * R, R);
    for (int j = 1; j <= 60; ++j) {
        ut.SetDrawWidth(1);
        streck(6.0 * j - 90, 0.92 * R, R);
    }
    for (int k = 1; k <= 12; ++k) {
        ut.SetFontSize(25 * S >= 4 ? 25 * S : 4);
        const double wo = CInt((k <= 9 ? 0.7 : 1.0) * ut.TextWidth(QStringLiteral("H")));
        const double ho = CInt(0.5 * ut.TextHeight(QStringLiteral("H")));
        const auto [px, py] = punkt(30.0 * k - 90, 0.8 * R);
        ut.SetCurrentX(px - wo);
        ut.SetCurrentY(py - ho);
        PrintTal(ut, k, false);
    }
    if (!TomTavlaIn) {
        if (min >= 0) {
            ut.SetDrawWidth(10 * S >= 2 ? 10 * S : 2);
            const auto [px, py] = punkt(6.0 * min - 90, 0.93 * R);
            ut.Line(cx, cy, px, py);
        }
        if (tim >= 0) {
            ut.SetDrawWidth(10 * S >= 4 ? 15 * S : 4);
            const auto [px, py] = punkt((tim - 3) * 30.0 + min * 30.0 / 60, 0.6 * R);
            ut.Line(cx, cy, px, py);
        }
    }
    const auto ände = [&](Byte timme) {
        if (timme == 0) return std::pair<double, double>(cx, cy);
        const auto [px, py] = punkt(30.0 * timme - 90, R);
        return std::pair<double, double>(CInt(px), CInt(py));
    };
    for (int l = 0; l < 2; ++l) {
        const auto [xa, ya] = ände(ändar[2 * l]);
        const auto [xb, yb] = ände(ändar[2 * l + 1]);
        ut.Line(xa, ya, xb, yb);
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
