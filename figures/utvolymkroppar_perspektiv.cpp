// The cuboid and the cylinder in perspective.
#include "figures/utvolymkroppar.h"
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"
#include "figures/utvolymkroppar_intern.h"

#include "core/figurskala.h"
#include "core/formelkod.h"
#include "core/geometri.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace zok {

using namespace geometri_intern;

namespace {

// The corner digit at a 1-based place of a corner code, or 0 when that
// character is not a digit 1 to 8.
int Hörnsiffra(const QString& kod, int plats) {
    if (plats > kod.size()) return 0;
    const int v = kod[plats - 1].unicode() - u'0';
    return v >= 1 && v <= 8 ? v : 0;
}

}  // namespace

void frmUTVolymKroppar::Rätblock(
    double BreddIn, double BasIn, double HöjdIn, double DjupIn, double SeddUppifrånIn, double SeddFrånSidanIn,
    double FrånAvståndIn, bool StreckaOsynligtIn, double RoteraIn, const QString& HörnBet1In,
    const QString& HörnBet2In, const QString& HörnBet3In, const QString& HörnBet4In, const QString& HörnBet5In,
    const QString& HörnBet6In, const QString& HörnBet7In, const QString& HörnBet8In, const QString& SidBet12In,
    const QString& SidBet23In, const QString& SidBet34In, const QString& SidBet14In, const QString& SidBet15In,
    const QString& SidBet26In, const QString& SidBet37In, const QString& SidBet48In, const QString& SidBet56In,
    const QString& SidBet67In, const QString& SidBet78In, const QString& SidBet58In, const QString& Diagonal1In,
    const QString& Diagonal2In, const QString& Diagonal3In, const QString& Diagonal4In, const QString& Diagonal5In,
    const QString& Diagonal6In, const QString& VinkelBet1In, const QString& VinkelBet2In,
    const QString& VinkelBet3In, const QString& VinkelBet4In, const QString& VinkelBet5In,
    const QString& VinkelBet6In, const QString& RubrikIn) {
    Yta& ut = Ut();
    const float X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    const Heltal W = CInt(BreddIn);
    const double XC = X0 + W / 2.0, YC = Y0 + W / 2.0, R = 0.45 * W;
    const double Dv = CSng(FrånAvståndIn), Bas = CSng(BasIn), H = CSng(HöjdIn), Dj = CSng(DjupIn);
    const double vUpp = GraderTillRad(SeddUppifrånIn), vSida = GraderTillRad(SeddFrånSidanIn);
    const double rot = GraderTillRad(RoteraIn);

    // The eye must be beyond the back face's depth for the front face to be
    // the nearer one; otherwise nothing is drawn.
    if (!(Dv > Dj)) return;
    const double f = Dv / (Dv - Dj);
    const double a = Dv * std::tan(vUpp), s = Dv * std::tan(vSida);
    const double vmin = std::min(a, a * f), vmax = std::max(a + H, (a + H) * f);
    const double pmin = std::min(s, s * f), pmax = std::max(s + Bas, (s + Bas) * f);
    const double Sv = vmax - vmin, Sp = pmax - pmin;
    if (!std::isfinite(Sv) || !std::isfinite(Sp) || Sv == 0 || Sp == 0) return;

    const double θ = std::atan(std::fabs(Sv) / std::fabs(Sp));
    const double vä = XC - std::fabs(R * std::cos(θ)), hö = XC + std::fabs(R * std::cos(θ));
    const double to = YC - std::fabs(R * std::sin(θ)), bo = YC + std::fabs(R * std::sin(θ));
    const auto X = [&](double p) { return CInt(vä + (pmax - p) * (hö - vä) / Sp); };
    const auto Y = [&](double v) { return CInt(to + (v - vmin) * (bo - to) / Sv); };
    std::array<Heltal, 9> x{}, y{};
    const double pFh = s * f, pFv = (s + Bas) * f, pBh = s, pBv = s + Bas;
    const double vFt = a * f, vFb = (a + H) * f, vBt = a, vBb = a + H;
    x[1] = X(pFh), y[1] = Y(vFt);
    x[2] = X(pFv), y[2] = Y(vFt);
    x[3] = X(pFv), y[3] = Y(vFb);
    x[4] = X(pFh), y[4] = Y(vFb);
    x[5] = X(pBh), y[5] = Y(vBt);
    x[6] = X(pBv), y[6] = Y(vBt);
    x[7] = X(pBv), y[7] = Y(vBb);
    x[8] = X(pBh), y[8] = Y(vBb);

    std::array<double, 9> avst{}, rikt{};
    for (int k = 1; k <= 8; ++k) {
        avst[k] = Avstånd(XC, YC, x[k], y[k]);
        rikt[k] = Riktning(XC, YC, x[k], y[k], true);
    }

    std::array<Byte, 88> kant{};
    for (int n : {12, 23, 34, 41, 15, 26, 37, 48, 56, 67, 78, 58}) kant[n] = 1;
    const Byte dold = StreckaOsynligtIn ? 2 : 0;
    const auto Dölj = [&](std::initializer_list<int> k) {
        for (int n : k) kant[n] = dold;
    };
    if (y[5] >= y[1] && x[5] <= x[1]) Dölj({15, 56, 58});
    if (y[6] >= y[1] && x[6] >= x[2]) Dölj({26, 56, 67});
    if (y[3] >= y[7] && x[7] >= x[3]) Dölj({37, 67, 78});
    if (y[4] >= y[8] && x[4] >= x[8]) Dölj({48, 58, 78});

    if (CSng(RoteraIn) != 0) {
        for (int k = 1; k <= 8; ++k) {
            rikt[k] += rot;
            x[k] = CInt(XC + avst[k] * std::cos(rikt[k]));
            y[k] = CInt(YC - avst[k] * std::sin(rikt[k]));
        }
    }

    // The corners' names stand beyond the corners, away from the centre;
    // where the box reaching 0.45 W from the centre would put one past the
    // square's side, the box is drawn smaller about the centre, just enough
    // to keep them inside (the lines' texts, written on their lines, are
    // free to go to the inner side).
    {
        double t = 1;
        const auto Rymms = [&](double dx, double dy, double ox, double oy, double b, double h) {
            if (std::fabs(dx) > 0.5) t = std::min(t, (W / 2.0 - std::fabs(ox) - b / 2) / std::fabs(dx));
            if (std::fabs(dy) > 0.5) t = std::min(t, (W / 2.0 - std::fabs(oy) - h / 2) / std::fabs(dy));
        };
        ut.SetFontName(QStringLiteral("Arial"));
        ut.SetFontSize(Textstorlek(W, 6));
        const QString* namn[] = {&HörnBet1In, &HörnBet2In, &HörnBet3In, &HörnBet4In,
                                 &HörnBet5In, &HörnBet6In, &HörnBet7In, &HörnBet8In};
        for (int k = 1; k <= 8; ++k) {
            if (namn[k - 1]->isEmpty()) continue;
            const double ou = 0.027 * W;
            Rymms(x[k] - XC, y[k] - YC, ou * std::cos(rikt[k]), ou * std::sin(rikt[k]), ut.TextWidth(*namn[k - 1]),
                  ut.TextHeight(*namn[k - 1]));
        }
        t = std::max(t, 0.6);
        if (t < 1)
            for (int k = 1; k <= 8; ++k) {
                avst[k] *= t;
                x[k] = CInt(XC + avst[k] * std::cos(rikt[k]));
                y[k] = CInt(YC - avst[k] * std::sin(rikt[k]));
            }
    }

    frmUTGeometri& g = UTGeometri();
    const Byte tjock = Linjebredd(W, 2);
    ut.SetDrawStyle(Linjestil::Heldragen);
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(W));
    ut.SetDrawWidth(tjock);
    for (int n = 1; n <= 87; ++n) {
        if (kant[n] == 0) continue;
        const int i = n / 10, j = n % 10;
        if (kant[n] == 2) {
            g.StreckaLinje(x[i], y[i], x[j], y[j], tjock);
        } else {
            ut.SetDrawWidth(tjock);
            ut.Line(x[i], y[i], x[j], y[j]);
        }
        ut.SetDrawStyle(Linjestil::Heldragen);
    }

    // Every text of the cuboid goes through one placer that holds the
    // edges, the diagonals, the angle marks and the heading: a text keeps
    // the place the drawing wishes for it when that is free, and otherwise
    // takes the nearest free place beside what it names (a corner's name at
    // its corner, clear of its edges; an edge's or a diagonal's text on its
    // line or beside its middle), so that on a narrow face, a short edge or
    // at corners that lie close together no text stands on a line or a
    // text it does not name.
    const QString* hörn[] = {&HörnBet1In, &HörnBet2In, &HörnBet3In, &HörnBet4In,
                             &HörnBet5In, &HörnBet6In, &HörnBet7In, &HörnBet8In};
    const struct {
        const QString* text;
        int i, j;
    } sidor[] = {{&SidBet12In, 1, 2}, {&SidBet23In, 2, 3}, {&SidBet34In, 3, 4}, {&SidBet14In, 1, 4},
                 {&SidBet15In, 1, 5}, {&SidBet26In, 2, 6}, {&SidBet37In, 3, 7}, {&SidBet48In, 4, 8},
                 {&SidBet56In, 5, 6}, {&SidBet67In, 6, 7}, {&SidBet78In, 7, 8}, {&SidBet58In, 5, 8}};
    const std::array<const QString*, 6> diagonaler = {&Diagonal1In, &Diagonal2In, &Diagonal3In,
                                                      &Diagonal4In, &Diagonal5In, &Diagonal6In};
    const std::array<const QString*, 6> vinklar = {&VinkelBet1In, &VinkelBet2In, &VinkelBet3In,
                                                   &VinkelBet4In, &VinkelBet5In, &VinkelBet6In};

    Etikettplatser platser(X0, Y0, W);
    // The room is that of the edges at line factor 1: a printout with wider
    // lines keeps the texts where the preview and the page showed them.
    const double luft = 0.5 * tjock / std::max(1, static_cast<int>(Layout().Linjefaktor)) * ut.TwipsPerPunkt() + 2;
    platser.SättLuft(luft);
    ut.SetFontSize(FigurText(W));
    // Two blanks: a text a blank from another reads as one with it.
    platser.SättMellanrum(2 * ut.TextWidth(QStringLiteral(" ")));
    std::array<std::vector<int>, 9> vidHörnet;   // the placer's solid edges at each corner
    std::array<int, 88> kantNr{};
    kantNr.fill(-1);
    for (int n = 1; n <= 87; ++n)
        if (kant[n] != 0) {
            kantNr[n] = platser.Linje(x[n / 10], y[n / 10], x[n % 10], y[n % 10]);
            if (kant[n] == 1) {
                vidHörnet[n / 10].push_back(kantNr[n]);
                vidHörnet[n % 10].push_back(kantNr[n]);
            }
        }
    std::array<int, 6> diagonalNr{};
    diagonalNr.fill(-1);
    for (std::size_t d = 0; d < diagonaler.size(); ++d) {
        const int i = Hörnsiffra(*diagonaler[d], 2), j = Hörnsiffra(*diagonaler[d], 3);
        if (!diagonaler[d]->isEmpty() && i != 0 && j != 0) diagonalNr[d] = platser.Linje(x[i], y[i], x[j], y[j]);
    }
    // The angle marks' hooks and arcs, as frmUTGeometri draws them, so that
    // the texts written before them keep off them.
    for (const QString* kod : vinklar) {
        if (kod->isEmpty()) continue;
        const QChar slag = kod->at(0);
        const int p = Hörnsiffra(*kod, 2), v = Hörnsiffra(*kod, 3), q = Hörnsiffra(*kod, 4);
        if (p == 0 || v == 0 || q == 0) continue;
        if (slag == u'R' || slag == u'r') {
            const double h = 280.0 * W / 9000;
            const double d1 = std::hypot(x[p] - x[v], y[p] - y[v]), d2 = std::hypot(x[q] - x[v], y[q] - y[v]);
            if (d1 == 0 || d2 == 0) continue;
            const double ax = x[v] + h * (x[p] - x[v]) / d1, ay = y[v] + h * (y[p] - y[v]) / d1;
            const double cx = x[v] + h * (x[q] - x[v]) / d2, cy = y[v] + h * (y[q] - y[v]) / d2;
            platser.Linje(ax, ay, ax + cx - x[v], ay + cy - y[v]);
            platser.Linje(ax + cx - x[v], ay + cy - y[v], cx, cy);
        } else if (slag == u'V' || slag == u'v') {
            double a1 = GraderTillRad(Riktning(x[v], y[v], x[p], y[p]));
            double a2 = GraderTillRad(Riktning(x[v], y[v], x[q], y[q]));
            if (a1 > a2) std::swap(a1, a2);
            const double r = 500.0 * W / 9000;
            if (a2 - a1 <= std::numbers::pi) platser.Båge(x[v], y[v], r, a1, a2);
            else platser.Båge(x[v], y[v], r, a2, a1 + 2 * std::numbers::pi);
        }
    }
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
    ut.SetFontSize(std::max(6.0, 20.0 * W / 9000));
    if (!RubrikIn.isEmpty())
        platser.Ta({X0 + W - 1.1 * ut.TextWidth(RubrikIn), static_cast<double>(Y0), ut.TextWidth(RubrikIn),
                    ut.TextHeight(RubrikIn)});

    // How far a box lies from the segment between two points: 0 when the
    // segment runs through it.
    const auto FrånSträckan = [](const Etikettruta& r, double x1, double y1, double x2, double y2) {
        if (Korsar(r, x1, y1, x2, y2)) return 0.0;
        const auto avstånd = [](double px, double py, double ax, double ay, double bx, double by) {
            const double dx = bx - ax, dy = by - ay, l = dx * dx + dy * dy;
            const double t = l > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l, 0.0, 1.0) : 0.0;
            return std::hypot(px - ax - t * dx, py - ay - t * dy);
        };
        double d = std::numeric_limits<double>::max();
        for (const auto& [px, py] : {std::pair{r.x, r.y}, std::pair{r.Höger(), r.y}, std::pair{r.x, r.Nere()},
                                     std::pair{r.Höger(), r.Nere()}})
            d = std::min(d, avstånd(px, py, x1, y1, x2, y2));
        // A box corner is not always the nearest point: the segment's ends.
        for (const auto& [px, py] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            const double ux = std::max({r.x - px, 0.0, px - r.Höger()}), uy = std::max({r.y - py, 0.0, py - r.Nere()});
            d = std::min(d, std::hypot(ux, uy));
        }
        return d;
    };

    // The corner names, at their corners in Punktbeteckning's type.
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(Textstorlek(W, 6));
    bool hörnnamn = false;
    for (int k = 1; k <= 8; ++k) {
        const QString& text = *hörn[k - 1];
        if (text.isEmpty()) continue;
        hörnnamn = true;
        const double b = ut.TextWidth(text), h = ut.TextHeight(text);
        const double ut027 = 0.027 * W;
        const Etikettruta önskad{x[k] + ut027 * std::cos(rikt[k]) - b / 2, y[k] - ut027 * std::sin(rikt[k]) - h / 2, b,
                                 h};
        // Beside its corner: its box within the wished distance and a little
        // of the corner, away from every line, its own edges too.
        const auto vid = [&](const Etikettruta& r) {
            const double ux = std::max({r.x - x[k], 0.0, x[k] - r.Höger()});
            const double uy = std::max({r.y - y[k], 0.0, y[k] - r.Nere()});
            return std::hypot(ux, uy) <= std::max(0.6 * h, ut027 - 0.25 * h);
        };
        const Etikettruta r = platser.Sök(önskad, ut027 + 3 * h, {}, vid).value_or(önskad);
        platser.Ta(r);
        ut.SetCurrentX(r.x);
        ut.SetCurrentY(r.y);
        SkrivOpak(ut, text);
    }
    if (!hörnnamn) ut.SetFontSize(FigurText(W));

    // A text on the line between two corners, at its middle on an opaque
    // ground, or, where that is not free, beside the line's middle half:
    // crossing no other line, and its own only through its middle.
    const auto MittText = [&](const QString& text, int i, int j, int egen) {
        const double mx = (x[i] + x[j]) / 2.0, my = (y[i] + y[j]) / 2.0;
        const double b = ut.TextWidth(text), h = ut.TextHeight(text);
        const Etikettruta önskad{mx - b / 2, my - h / 2, b, h};
        const double l = std::hypot(x[j] - x[i], y[j] - y[i]);
        const double ex = l > 0 ? (x[j] - x[i]) / l : 1, ey = l > 0 ? (y[j] - y[i]) / l : 0;
        const double x1 = mx - 0.25 * l * ex, y1 = my - 0.25 * l * ey, x2 = mx + 0.25 * l * ex, y2 = my + 0.25 * l * ey;
        // Crossing its line, or touching it within the room kept from lines.
        const auto PåLinjen = [&](const Etikettruta& r) {
            return Korsar({r.x - luft, r.y - luft, r.b + 2 * luft, r.h + 2 * luft}, x[i], y[i], x[j], y[j]);
        };
        const auto beside = [&](const Etikettruta& r) {
            if (PåLinjen(r)) {
                // Through its middle: the line passes within a tenth of a row
                // of the box's middle.
                const double nx = -ey, ny = ex;
                return std::fabs((r.MittX() - mx) * nx + (r.MittY() - my) * ny) < 0.1 * h &&
                       std::hypot(r.MittX() - mx, r.MittY() - my) <= 0.25 * l + 0.5 * h;
            }
            return FrånSträckan(r, x1, y1, x2, y2) <= 0.5 * h;
        };
        // A short line's text, where nothing beside its middle is free,
        // goes a little farther out, nearer its middle than any other line.
        const auto nära = [&](const Etikettruta& r) {
            if (PåLinjen(r)) return beside(r);
            return FrånSträckan(r, x1, y1, x2, y2) <= 1.5 * h;
        };
        // A line shorter than a row and a half is no line the text is
        // written on: the text keeps off it.
        std::vector<int> egna;
        if (egen >= 0 && l >= 1.5 * h) egna.push_back(egen);
        // Failing both, anywhere along the line but by its ends, on it or
        // beside it.
        const double u1x = x[i] + 0.1 * (x[j] - x[i]), u1y = y[i] + 0.1 * (y[j] - y[i]);
        const double u2x = x[i] + 0.9 * (x[j] - x[i]), u2y = y[i] + 0.9 * (y[j] - y[i]);
        const auto längs = [&](const Etikettruta& r) {
            if (PåLinjen(r)) {
                const double nx = -ey, ny = ex;
                return std::fabs((r.MittX() - mx) * nx + (r.MittY() - my) * ny) < 0.1 * h &&
                       FrånSträckan({r.MittX(), r.MittY(), 0, 0}, u1x, u1y, u2x, u2y) < 0.25 * h;
            }
            return FrånSträckan(r, u1x, u1y, u2x, u2y) <= 1.5 * h;
        };
        // Written on its line's middle, a text may cover the edges that
        // meet the line at its ends (the edges at a short edge's corners),
        // as the lines it stands among; elsewhere it keeps off them.
        std::vector<int> vidÄndarna = egna;
        if (!egna.empty())
            for (int n = 1; n <= 87; ++n)
                if (kantNr[n] >= 0 && (n / 10 == i || n % 10 == i || n / 10 == j || n % 10 == j))
                    vidÄndarna.push_back(kantNr[n]);
        std::optional<Etikettruta> funnen;
        if (platser.Fri(önskad, vidÄndarna)) funnen = önskad;
        if (!funnen) funnen = platser.Sök(önskad, 0.25 * l + b + 2 * h, egna, beside);
        if (!funnen) funnen = platser.Sök(önskad, 0.25 * l + b + 3 * h, egna, nära);
        if (!funnen) funnen = platser.Sök(önskad, 0.5 * l + b + 3 * h, egna, längs);
        const Etikettruta r = funnen.value_or(önskad);
        platser.Ta(r);
        ut.SetCurrentX(r.x);
        ut.SetCurrentY(r.y);
        SkrivOpak(ut, text);
    };
    ut.SetFontTransparent(false);
    ut.SetFontName(QStringLiteral("Arial"));
    for (const auto& sd : sidor) {
        if (sd.text->isEmpty()) continue;
        const int n = sd.i == 1 && sd.j == 4 ? 41 : 10 * sd.i + sd.j;   // the table holds edge 1-4 as 41
        MittText(*sd.text, sd.i, sd.j, kantNr[n]);
    }
    ut.SetFontTransparent(true);

    ut.SetFontName(QStringLiteral("Arial"));
    for (std::size_t d = 0; d < diagonaler.size(); ++d) {
        const QString* kod = diagonaler[d];
        if (kod->isEmpty()) continue;
        const int i = Hörnsiffra(*kod, 2), j = Hörnsiffra(*kod, 3);
        if (i == 0 || j == 0) continue;   // a corner outside 1 to 8 names no point
        g.StreckaLinje(x[i], y[i], x[j], y[j], Linjebredd(W, 1));
        if (kod->size() >= 5) MittText(kod->mid(3), i, j, diagonalNr[d]);
    }

    ut.SetFontName(QStringLiteral("Arial"));
    // The angle marks write their texts where the placer frees them of the
    // edges, the diagonals and the labels written before: at a short edge
    // the bisector's place 800 s out lies among the labels of the corners
    // at both its ends.
    const MedEtikettplatser lånade(g, platser);
    for (const QString* kod : vinklar) {
        if (kod->isEmpty()) continue;
        const QChar slag = kod->at(0);
        const int p = Hörnsiffra(*kod, 2), v = Hörnsiffra(*kod, 3), q = Hörnsiffra(*kod, 4);
        if (p == 0 || v == 0 || q == 0) continue;
        const QString text = kod->size() >= 5 ? kod->mid(4) : QString();
        if (slag == u'R' || slag == u'r') {
            if (text.isEmpty()) {
                g.MarkeraRätVinkel(W, x[v], y[v], x[p], y[p], x[q], y[q], false, text);
                continue;
            }
            // The hook from MarkeraRätVinkel, its text placed here: the hook's
            // own place, 800 s out on the bisector, or the free place nearest
            // it, which may cross the solid edges at the corner only near
            // the corner (the legs of an angle drawn narrow in perspective,
            // as a corner letter's text crosses its sides), and no dashes.
            g.MarkeraRätVinkel(W, x[v], y[v], x[p], y[p], x[q], y[q], false, QString());
            ut.SetFontSize(FigurText(W));
            const double m =
                RiktningMellan(Riktning(x[v], y[v], x[p], y[p], true), Riktning(x[v], y[v], x[q], y[q], true));
            const double t = 800.0 * W / 9000, b = ut.TextWidth(text), h = ut.TextHeight(text);
            const Etikettruta önskad{x[v] + t * std::cos(m) - b / 2, y[v] - t * std::sin(m) - h / 2, b, h};
            const auto nära = [&](const Etikettruta& r) {
                if (std::hypot(r.MittX() - x[v], r.MittY() - y[v]) < 1.2 * h) return true;
                for (int n = 1; n <= 87; ++n) {
                    if (kant[n] != 1 || (n / 10 != v && n % 10 != v)) continue;
                    if (Korsar(r, x[n / 10], y[n / 10], x[n % 10], y[n % 10])) return false;
                }
                return true;
            };
            const Etikettruta r = platser.Sök(önskad, 1.5 * W, vidHörnet[v], nära).value_or(önskad);
            platser.Ta(r);
            ut.SetCurrentX(r.x);
            ut.SetCurrentY(r.y);
            SkrivOpak(ut, text);
        }
        else if (slag == u'V' || slag == u'v') {
            g.MarkeraVinkel(W, x[p], y[p], x[v], y[v], x[q], y[q], false, QString(), 0);
            if (text.isEmpty()) continue;
            // The arc from MarkeraVinkel, its text placed here: 850 s out on
            // the bisector of the smaller angle or the free place nearest it
            // inside the angle and beyond the arc; an angle between two
            // lines drawn narrow in perspective may hold no room for a long
            // text, which then takes the free place nearest the arc's.
            ut.SetFontName(QStringLiteral("Arial"));
            ut.SetFontSize(FigurText(W));
            double a1 = GraderTillRad(Riktning(x[v], y[v], x[p], y[p]));
            double a2 = GraderTillRad(Riktning(x[v], y[v], x[q], y[q]));
            if (a1 > a2) std::swap(a1, a2);
            const bool innanför = a2 - a1 <= std::numbers::pi;
            const double mitt = (a1 + a2) / 2 + (innanför ? 0 : std::numbers::pi);
            const double t = 850.0 * W / 9000, rb = 500.0 * W / 9000, b = ut.TextWidth(text), h = ut.TextHeight(text);
            const Etikettruta önskad{x[v] + t * std::cos(mitt) - b / 2, y[v] - t * std::sin(mitt) - h / 2, b, h};
            const auto iVinkeln = [&](const Etikettruta& r) {
                const double dx = r.MittX() - x[v], dy = y[v] - r.MittY();
                if (std::hypot(dx, dy) < rb) return false;
                double w = std::atan2(dy, dx);
                if (w < 0) w += 2 * std::numbers::pi;
                return (a1 <= w && w <= a2) == innanför;
            };
            std::optional<Etikettruta> r = platser.Sök(önskad, 1.5 * W, {}, iVinkeln);
            if (!r) r = platser.Sök(önskad, 0.5 * W);
            platser.Ta(r.value_or(önskad));
            ut.SetCurrentX(r.value_or(önskad).x);
            ut.SetCurrentY(r.value_or(önskad).y);
            SkrivOpak(ut, text);
        }
    }

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
    ut.SetFontSize(std::max(6.0, 20.0 * W / 9000));
    if (!RubrikIn.isEmpty()) {
        ut.SetCurrentX(X0 + W - 1.1 * ut.TextWidth(RubrikIn));
        ut.SetCurrentY(Y0);
        ut.Print(RubrikIn);
    }
    ut.SetDrawWidth(Linjebredd(W, 1));
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

void frmUTVolymKroppar::Cylinder(double BreddIn, double DiameterIn, double HöjdIn, double LutningIn,
                                 double SeddUppifrånIn, double AvståndTillBorterstaDelIn, double RoteraIn,
                                 const QString& SidText14In, const QString& SidText23In, bool DiagonalUppeIn,
                                 bool DiagonalNereIn, const QString& DiagonalTextUppeIn,
                                 const QString& DiagonalTextNereIn, bool RitaHöjdIn, const QString& HöjdTextIn,
                                 bool RadieUppeIn, bool RadieNereIn, const QString& RadieTextUppeIn,
                                 const QString& RadieTextNereIn, const QString& TextIHörnetIn,
                                 double LinjeBreddIn) {
    Yta& ut = Ut();
    const Byte inBredd = CByte(LinjeBreddIn);
    ut.SetDrawWidth(inBredd == 0 ? 1 : inBredd);
    const Heltal W = CInt(BreddIn);
    const double D = CSng(DiameterIn), H = CSng(HöjdIn), A = CSng(AvståndTillBorterstaDelIn);
    const double L = GraderTillRad(LutningIn), U = GraderTillRad(SeddUppifrånIn), rot = GraderTillRad(RoteraIn);
    const float X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    const double XC = X0 + W / 2.0, YC = Y0 + W / 2.0;
    double R = 0.45 * W;

    const double e = A * std::tan(U);
    const double oTopp = Kvot(e, std::sqrt(e * e + A * A));
    const double oBotten = Kvot(e + H, std::sqrt((e + H) * (e + H) + A * A));
    const double nämnare = H * std::tan(std::fabs(L)) + D;
    const double φ = nämnare == 0 ? kHalvPi15 : std::atan(H / nämnare);
    const double hs = 2 * R * std::sin(φ);
    double Ds = Kvot(D * hs, H);
    const double m = std::max({R, hs / 2 + Ds * oTopp / 2, hs / 2 + Ds * oBotten / 2});
    if (m > R) {
        const double k = R / m;
        R *= k;
        Ds *= k;
    }
    std::array<double, 5> Px{}, Py{};
    if (L >= 0) {
        Px[1] = XC + R * std::cos(φ), Py[1] = YC - R * std::sin(φ);
        Px[2] = Px[1] - Ds, Py[2] = Py[1];
        Px[3] = XC - R * std::cos(φ), Py[3] = YC + R * std::sin(φ);
        Px[4] = Px[3] + Ds, Py[4] = Py[3];
    } else {
        Px[2] = XC - R * std::cos(φ), Py[2] = YC - R * std::sin(φ);
        Px[1] = Px[2] + Ds, Py[1] = Py[2];
        Px[4] = XC + R * std::cos(φ), Py[4] = YC + R * std::sin(φ);
        Px[3] = Px[4] - Ds, Py[3] = Py[4];
    }
    for (int k = 1; k <= 4; ++k) {
        const double rikt = Riktning(XC, YC, Px[k], Py[k], true) + rot;
        const double avst = Avstånd(XC, YC, Px[k], Py[k]);
        Px[k] = XC + avst * std::cos(rikt);
        Py[k] = YC - avst * std::sin(rikt);
        if (!std::isfinite(Px[k]) || !std::isfinite(Py[k]))
            throw OgiltigtArgument(QStringLiteral("Figuren kan inte ritas med dessa mått"));
    }

    frmUTGeometri& g = UTGeometri();
    const Byte tjock = Linjebredd(W, 2);
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(W));
    ut.SetDrawWidth(tjock);
    const auto Ände = [&](int i, int j, double o, bool streckad) {
        if (streckad)
            g.Ellips(W, Px[i], Py[i], Px[j], Py[j], o, QStringLiteral("1"), QStringLiteral("0"), XC, YC, tjock);
        else
            g.Ellips(W, Px[i], Py[i], Px[j], Py[j], o, QStringLiteral("0"), QStringLiteral("0"), 0, 0, tjock);
    };
    const bool underBotten = static_cast<float>(H / A) < static_cast<float>(std::fabs(std::tan(U)));
    Ände(1, 2, oTopp, U < 0);
    Ände(3, 4, oBotten, !(U < 0 && underBotten));

    const double k = Px[1] == Px[4] ? 999.0 : (Py[4] - Py[1]) / (Px[1] - Px[4]);
    const auto Tal = [](const QString& t) {
        const QStringList d = t.split(fk::Fältskiljare);
        std::array<Heltal, 4> v{};
        for (int i = 0; i < 4 && i < d.size(); ++i) v[i] = CInt(d[i].toDouble());
        return v;
    };
    const auto T1 = Tal(Tangeringspunkter(W, Px[1], Py[1], Px[2], Py[2], oTopp, k));
    const auto T2 = Tal(Tangeringspunkter(W, Px[3], Py[3], Px[4], Py[4], oBotten, k));
    ut.SetDrawWidth(tjock);
    ut.Line(T1[0], T1[1], T2[0], T2[1]);
    ut.Line(T1[2], T1[3], T2[2], T2[3]);

    // The height starts at the top end's centre, or for a slant of 10
    // degrees or more at the top corner above the bottom end.
    const auto Höjdstart = [&] {
        if (std::fabs(static_cast<float>(L)) >= GraderTillRad(10))
            return L >= 0 ? std::pair{Px[2], Py[2]} : std::pair{Px[1], Py[1]};
        return std::pair{(Px[2] + Px[1]) / 2, (Py[2] + Py[1]) / 2};
    };
    const auto Mitt = [&](const QString& text, double mx, double my) {
        if (text.isEmpty()) return;
        Centrera(ut, text, mx, my);
        SkrivOpak(ut, text);
    };
    // A side's text on the middle of the side as drawn, the common tangent
    // nearer the middle of P1-P4 (or P2-P3); on a slanting, turned
    // cylinder the tangent points lie off the axes' ends.
    const double s1x = (T1[0] + T2[0]) / 2.0, s1y = (T1[1] + T2[1]) / 2.0;
    const double s2x = (T1[2] + T2[2]) / 2.0, s2y = (T1[3] + T2[3]) / 2.0;
    const bool förstaÄr14 = std::hypot(s1x - (Px[1] + Px[4]) / 2, s1y - (Py[1] + Py[4]) / 2) <=
                            std::hypot(s2x - (Px[1] + Px[4]) / 2, s2y - (Py[1] + Py[4]) / 2);
    const double m14x = förstaÄr14 ? s1x : s2x, m14y = förstaÄr14 ? s1y : s2y;
    const double m23x = förstaÄr14 ? s2x : s1x, m23y = förstaÄr14 ? s2y : s1y;

    // With texts on the diameters or the height, which would stand on dashed
    // lines, every text goes where a placer holding the rims, the sides,
    // the diameters and the height with its right-angle mark finds it free:
    // a side's text on its side, as near its middle as is free; a diameter's
    // or the height's text at the free place nearest the middle of its line,
    // in smaller type, down to seven tenths, when the full size finds no
    // place within four tenths of the square, and farther only when nothing
    // nearer is free.
    const bool egenHöjdtext = RitaHöjdIn && !HöjdTextIn.isEmpty();
    const bool placera = !DiagonalTextUppeIn.isEmpty() || !DiagonalTextNereIn.isEmpty() || egenHöjdtext;
    using namespace volymkroppar_intern;
    Etikettplatser platser(X0, Y0, W);
    const double luft = 0.5 * tjock * ut.TwipsPerPunkt() + 0.1 * ut.TextHeight(QStringLiteral("X"));
    const Ellipsaxel topp(Px[1], Py[1], Px[2], Py[2], oTopp), botten(Px[3], Py[3], Px[4], Py[4], oBotten);
    int sida14 = -1, sida23 = -1;
    double hx = 0, hy = 0;
    if (placera) {
        platser.SättLuft(luft);
        platser.SättMellanrum(ut.TextWidth(QStringLiteral(" ")));
        LäggRand(platser, topp);
        LäggRand(platser, botten);
        const int s1 = platser.Linje(T1[0], T1[1], T2[0], T2[1]);
        const int s2 = platser.Linje(T1[2], T1[3], T2[2], T2[3]);
        sida14 = förstaÄr14 ? s1 : s2;
        sida23 = förstaÄr14 ? s2 : s1;
        if (DiagonalUppeIn) platser.Linje(Px[1], Py[1], Px[2], Py[2]);
        if (DiagonalNereIn) platser.Linje(Px[3], Py[3], Px[4], Py[4]);
        if (RitaHöjdIn) {
            const auto [sx, sy] = Höjdstart();
            const double dx = Px[4] - Px[3], dy = Py[4] - Py[3], l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? ((sx - Px[3]) * dx + (sy - Py[3]) * dy) / l2 : 0;
            const double fx = Px[3] + t * dx, fy = Py[3] + t * dy;
            platser.Linje(sx, sy, fx, fy);
            // A foot beyond the bottom diameter: its line is dashed on to it.
            if (t < 0 || t > 1) {
                platser.Linje(fx, fy, Px[3], Py[3]);
                platser.Linje(fx, fy, Px[4], Py[4]);
            }
            // The right-angle mark at the foot.
            const double hake = 0.04 * W;
            platser.Ta({fx - hake, fy - hake, 2 * hake, 2 * hake});
            hx = (sx + fx) / 2;
            hy = (sy + fy) / 2;
        }
    }
    // A side's text: the middle of the side, or the free place on the side
    // nearest it (from a sixth to five sixths of the way), or else the free
    // place nearest the middle off the side.
    const auto påSidan = [&](const QString& text, double mx, double my, int nummer, double ax, double ay, double bx,
                             double by) {
        if (text.isEmpty()) return;
        if (!placera) {
            Mitt(text, mx, my);
            return;
        }
        const double b = ut.TextWidth(text), h = ut.TextHeight(text);
        std::optional<Etikettruta> plats;
        for (int i = 0; i <= 20 && !plats; ++i) {
            const double t = 0.5 + (i % 2 == 0 ? 1 : -1) * ((i + 1) / 2) / 30.0;
            const Etikettruta r = Centrerad(ax + t * (bx - ax), ay + t * (by - ay), b, h);
            if (platser.Fri(r, {nummer})) plats = r;
        }
        // A height drawn from a top corner runs along the side: the text
        // then goes beside the side, off it.
        const Etikettruta mitten = Centrerad(mx, my, b, h);
        if (!plats) plats = platser.Sök(mitten, 0.4 * W).value_or(mitten);
        platser.Ta(*plats);
        Mitt(text, plats->MittX(), plats->MittY());
    };
    if (förstaÄr14) {
        påSidan(SidText14In, m14x, m14y, sida14, T1[0], T1[1], T2[0], T2[1]);
        påSidan(SidText23In, m23x, m23y, sida23, T1[2], T1[3], T2[2], T2[3]);
    } else {
        påSidan(SidText14In, m14x, m14y, sida14, T1[2], T1[3], T2[2], T2[3]);
        påSidan(SidText23In, m23x, m23y, sida23, T1[0], T1[1], T2[0], T2[1]);
    }

    if (DiagonalUppeIn) {
        ut.SetDrawWidth(tjock);
        ut.Line(Px[1], Py[1], Px[2], Py[2]);
        g.StreckaLinje(Px[1], Py[1], Px[2], Py[2], tjock);
    }
    if (DiagonalNereIn) {
        ut.SetDrawStyle(Linjestil::Prickad);
        ut.SetDrawWidth(1);
        ut.Line(Px[3], Py[3], Px[4], Py[4]);
        g.StreckaLinje(Px[3], Py[3], Px[4], Py[4], tjock);
        ut.SetDrawStyle(Linjestil::Heldragen);
    }
    if (placera) {
        const double storlek = ut.FontSize();
        const auto skriv = [&](const QString& text, double mx, double my) {
            if (text.isEmpty()) return;
            for (const double s : {1.0, 0.9, 0.8, 0.7}) {
                ut.SetFontSize(storlek);
                ut.SättMindreTyp(storlek * s);
                const Etikettruta önskad = Centrerad(mx, my, ut.TextWidth(text), ut.TextHeight(text));
                std::optional<Etikettruta> r = platser.Sök(önskad, 0.4 * W);
                if (!r && s > 0.75) continue;
                if (!r) r = platser.Sök(önskad, 1.5 * W);
                const Etikettruta plats = r.value_or(önskad);
                platser.Ta(plats);
                Mitt(text, plats.MittX(), plats.MittY());
                break;
            }
            ut.SetFontSize(storlek);
        };
        skriv(DiagonalTextUppeIn, topp.mx, topp.my);
        skriv(DiagonalTextNereIn, botten.mx, botten.my);
        if (egenHöjdtext) skriv(HöjdTextIn, hx, hy);
    }

    const Heltal kryss = CInt(0.01 * W);
    const auto Radie = [&](double mx, double my, int till) {
        g.StreckaLinje(mx, my, Px[till], Py[till], tjock);
        ut.SetDrawStyle(Linjestil::Heldragen);
        ut.SetDrawWidth(1);
        ut.Line(mx - kryss, my - kryss, mx + kryss, my + kryss);
        ut.Line(mx + kryss, my - kryss, mx - kryss, my + kryss);
    };
    if (RadieUppeIn) Radie((Px[2] + Px[1]) / 2, (Py[2] + Py[1]) / 2, 1);
    if (RadieNereIn) Radie((Px[4] + Px[3]) / 2, (Py[4] + Py[3]) / 2, 4);
    Mitt(RadieTextUppeIn, 0.25 * Px[2] + 0.75 * Px[1], 0.75 * Py[1] + 0.25 * Py[2]);
    Mitt(RadieTextNereIn, 0.75 * Px[4] + 0.25 * Px[3], 0.75 * Py[4] + 0.25 * Py[3]);

    ut.SetDrawWidth(tjock);
    if (RitaHöjdIn) {
        const auto [sx, sy] = Höjdstart();
        g.Höjd(W, sx, sy, Px[3], Py[3], Px[4], Py[4], true, QStringLiteral(" "), QString(), 0, 0);
    }
    if (!TextIHörnetIn.isEmpty()) {
        ut.SetCurrentX(X0 + W - 1.1 * ut.TextWidth(TextIHörnetIn));
        ut.SetCurrentY(Y0);
        ut.Print(TextIHörnetIn);
    }
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

}  // namespace zok
