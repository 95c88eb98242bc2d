// The quadrilateral family: parallelogram, trapezoid and rectangle. They
// share the set-up, the corner placing by distance and direction from the
// centre of the square, and the dressing steps (outline, side and diagonal
// texts, heights, diagonals, compass arcs); each member runs the steps in
// its own order.
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include "core/etikettplats.h"
#include "core/figurskala.h"
#include "core/figurtexter.h"
#include "core/geometri.h"
#include "core/utyta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zok {

using namespace geometri_intern;

namespace {

// Corners 1 to 4 are held at the indexes 0 to 3.
struct Fyrsida {
    Yta& ut;
    Heltal W;
    float X0, Y0;
    double cx, cy, R;
    std::array<PunktF, 4> h{};
    std::array<double, 4> r{}, a{};   // distance and direction (radians, y up) from the centre

    const PunktF& operator[](int hörn) const { return h[static_cast<std::size_t>(hörn - 1)]; }

    // Distance and direction of every corner seen from the centre.
    void Mät() {
        for (std::size_t k = 0; k < 4; ++k) {
            r[k] = std::hypot(h[k].x - cx, h[k].y - cy);
            a[k] = std::atan2(cy - h[k].y, h[k].x - cx);
        }
    }
    // Turns every corner about the centre (only for a turn other than 0).
    void Vrid(float rotera) {
        if (rotera == 0) return;
        const double t = rotera / 360.0 * 2 * kPi15;
        for (std::size_t k = 0; k < 4; ++k) {
            a[k] += t;
            h[k] = {static_cast<float>(cx + r[k] * std::cos(a[k])), static_cast<float>(cy - r[k] * std::sin(a[k]))};
        }
    }
};

// The set-up of all three: the square at the position, R = 0.45 W, Arial at
// W / FigurTextDelare.
Fyrsida Uppställning(double BreddIn) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    const float X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    Fyrsida f{ut, W, X0, Y0, X0 + W / 2.0, Y0 + W / 2.0, 0.45 * W};
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(W));
    return f;
}

void Kontur(const Fyrsida& f) {
    f.ut.SetDrawWidth(Textstorlek(f.W, 2));
    f.ut.Line(f[1].x, f[1].y, f[2].x, f[2].y);
    f.ut.LineTill(f[3].x, f[3].y);
    f.ut.LineTill(f[4].x, f[4].y);
    f.ut.LineTill(f[1].x, f[1].y);
}

void Centrerad(Yta& ut, const QString& text, double x, double y, bool opak) {
    if (text.isEmpty()) return;
    Centrera(ut, text, x, y);
    if (opak)
        SkrivOpak(ut, text);
    else
        ut.Print(text);
}

void Mitt(const Fyrsida& f, const QString& text, int p, int q) {
    Centrerad(f.ut, text, (f[p].x + f[q].x) / 2.0, (f[p].y + f[q].y) / 2.0, true);
}

void Sidtexter(const Fyrsida& f, const QString& s1, const QString& s2, const QString& s3, const QString& s4) {
    Mitt(f, s1, 1, 4);
    Mitt(f, s2, 2, 1);
    Mitt(f, s3, 2, 3);
    Mitt(f, s4, 4, 3);
}

void Diagonaler(frmUTGeometri& g, const Fyrsida& f, bool rita1, bool streckad1, bool rita2, bool streckad2,
                double tjocklek) {
    const auto diagonal = [&](bool rita, bool streckad, int p, int q) {
        if (!rita) return;
        if (streckad) {
            g.StreckaLinje(f[p].x, f[p].y, f[q].x, f[q].y, tjocklek);
        } else {
            f.ut.SetDrawStyle(Linjestil::Heldragen);
            f.ut.Line(f[p].x, f[p].y, f[q].x, f[q].y);
        }
    };
    diagonal(rita1, streckad1, 1, 3);
    diagonal(rita2, streckad2, 2, 4);
}

// The text in the middle at (mx, my). Where drawn diagonals cross there, a
// word (not the crossing's point name) goes to the nearest place inside the
// outline clear of the diagonals and the sides, between two diagonals, or,
// where none is wide enough, to the nearest free place outside it.
// The diagonals' and the sides' texts, written before, stay clear of it.
void Mittexten(const Fyrsida& f, const QString& text, bool rita1, bool rita2, double mx, double my,
               const QString& diag1, const QString& diag2, const std::array<const QString*, 4>& sidor) {
    if (text.isEmpty()) return;
    if ((!rita1 && !rita2) || Figurtexter::ÄrPunktnamn(text.trimmed())) {
        Centrerad(f.ut, text, mx, my, false);
        return;
    }
    const double b = f.ut.TextWidth(text), h = f.ut.TextHeight(text);
    Etikettplatser platser(f.X0, f.Y0, f.W);
    platser.SättLuft(0.5 * f.ut.DrawWidth() * f.ut.TwipsPerPunkt() + 0.1 * h);
    for (int k = 1; k <= 4; ++k) platser.Linje(f[k].x, f[k].y, f[k % 4 + 1].x, f[k % 4 + 1].y);
    if (rita1) platser.Linje(f[1].x, f[1].y, f[3].x, f[3].y);
    if (rita2) platser.Linje(f[2].x, f[2].y, f[4].x, f[4].y);
    // Each with a row's room about it: a text on a dashed diagonal moves
    // off the dashes.
    const auto ta = [&](const QString& t, double x, double y, double rum) {
        if (t.trimmed().isEmpty()) return;
        const double tb = f.ut.TextWidth(t), th = f.ut.TextHeight(t);
        platser.Ta({x - tb / 2 - rum * th, y - th / 2 - rum * th, tb + 2 * rum * th, th + 2 * rum * th});
    };
    ta(diag1, (2.0 * f[1].x + f[3].x) / 3, (2.0 * f[1].y + f[3].y) / 3, 1);
    ta(diag2, (2.0 * f[2].x + f[4].x) / 3, (2.0 * f[2].y + f[4].y) / 3, 1);
    static const int ändar[4][2] = {{1, 4}, {2, 1}, {2, 3}, {4, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        const PunktF &p = f[ändar[i][0]], &q = f[ändar[i][1]];
        ta(*sidor[i], (p.x + q.x) / 2.0, (p.y + q.y) / 2.0, 0);
    }
    // Inside the outline: on the same side of every side as the centre.
    const auto inne = [&](const Etikettruta& r) {
        for (int k = 1; k <= 4; ++k) {
            const PunktF &p = f[k], &q = f[k % 4 + 1];
            const auto sida = [&](double x, double y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
            if (sida(r.MittX(), r.MittY()) * sida(mx, my) <= 0) return false;
        }
        return true;
    };
    const Etikettruta önskad{mx - b / 2, my - h / 2, b, h};
    std::optional<Etikettruta> r = platser.Sök(önskad, f.R, {}, inne);
    // A text wider than the room between the diagonals stands outside the
    // outline, at the nearest free place.
    if (!r) r = platser.Sök(önskad, f.W, {});
    Centrerad(f.ut, text, r ? r->MittX() : mx, r ? r->MittY() : my, false);
}

// One third of the way from corner 1 towards corner 3, and from 2 towards 4.
void Diagonaltexter(const Fyrsida& f, const QString& t1, const QString& t2) {
    Centrerad(f.ut, t1, (2.0 * f[1].x + f[3].x) / 3, (2.0 * f[1].y + f[3].y) / 3, true);
    Centrerad(f.ut, t2, (2.0 * f[2].x + f[4].x) / 3, (2.0 * f[2].y + f[4].y) / 3, true);
}

// The heights from the corners asked for, each onto the side through the
// corners of its row of bas (second point, then first point).
void Höjder(frmUTGeometri& g, const Fyrsida& f, const std::array<bool, 4>& från,
            const std::array<const QString*, 4>& bet, const std::array<const QString*, 4>& text,
            const int (&bas)[4][2], double linjebredd) {
    for (int k = 1; k <= 4; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        if (!från[i]) continue;
        const PunktF &a = f[k], &p2 = f[bas[i][0]], &p1 = f[bas[i][1]];
        g.Höjd(f.W, a.x, a.y, p2.x, p2.y, p1.x, p1.y, true, *bet[i], *text[i], 0, linjebredd);
    }
}

void Passarbågar(frmUTGeometri& g, const Fyrsida& f, const QString& bågar) {
    Hörnpar(bågar, 4, [&](int från, int till) {
        g.BågBit(f.W, CInt(f[från].x), CInt(f[från].y), CInt(f[till].x), CInt(f[till].y), 20);
    });
}

void Återställ(const Fyrsida& f) {
    f.ut.SetCurrentX(f.X0);
    f.ut.SetCurrentY(f.Y0);
}

}  // namespace

void frmUTGeometri::Parallellogram(
    double BreddIn, double BasIn, double SidaIn, double VinkelIn, double RoteraIn, const QString& HörnBet1In,
    const QString& HörnBet2In, const QString& HörnBet3In, const QString& HörnBet4In, const QString& SidText1In,
    const QString& SidText2In, const QString& SidText3In, const QString& SidText4In, bool HöjdFrån1In,
    bool Höjdfrån2In, bool Höjdfrån3In, bool Höjdfrån4In, const QString& HöjdBet1In, const QString& HöjdBet2In,
    const QString& HöjdBet3In, const QString& HöjdBet4In, const QString& HöjdText1In, const QString& HöjdText2In,
    const QString& HöjdText3In, const QString& HöjdText4In, const QString& VinkelBet1In,
    const QString& VinkelBet2In, const QString& VinkelBet3In, const QString& VinkelBet4In, bool RitaDiagonal1In,
    bool Diagonal1StreckadIn, bool RitaDiagonal2In, bool Diagonal2StreckadIn, const QString& DiagonalText1In,
    const QString& DiagonalText2In, const QString& TextIMittenIn, const QString& BågarIn) {
    Fyrsida f = Uppställning(BreddIn);
    const float B = CSng(BasIn), S = CSng(SidaIn);
    const float v = static_cast<float>(CSng(VinkelIn) / 360.0 * 2 * kPi15);
    const double L = 0.9 * f.W;

    // The longer diagonal is L, centred on M, rising at phi.
    const double d = std::sqrt(static_cast<double>(B) * B + static_cast<double>(S) * S +
                               2.0 * B * S * std::fabs(std::cos(static_cast<double>(v))));
    const double skala = d == 0 ? 0.0 : L / d;   // sides of 0 draw a point or a segment
    const double b = B * skala, s = S * skala, h = s * std::sin(static_cast<double>(v));
    const double q = std::clamp(h / L, -1.0, 1.0);
    const double fi = std::atan2(q, std::sqrt(1 - q * q));
    const double ux = f.R * std::cos(fi), uy = f.R * std::sin(fi);
    const auto P = [](double x, double y) { return PunktF{static_cast<float>(x), static_cast<float>(y)}; };
    if (v >= 1.5707964f) {
        f.h[0] = P(f.cx + ux, f.cy - uy);
        f.h[2] = P(f.cx - ux, f.cy + uy);
        f.h[1] = P(f.h[0].x - b, f.h[0].y);
        f.h[3] = P(f.h[2].x + b, f.h[2].y);
    } else {
        f.h[1] = P(f.cx - ux, f.cy - uy);
        f.h[3] = P(f.cx + ux, f.cy + uy);
        f.h[0] = P(f.h[1].x + b, f.h[1].y);
        f.h[2] = P(f.h[3].x - b, f.h[3].y);
    }
    f.Mät();
    f.Vrid(CSng(RoteraIn));

    Kontur(f);
    const QString* hörn[] = {&HörnBet1In, &HörnBet2In, &HörnBet3In, &HörnBet4In};
    for (std::size_t k = 0; k < 4; ++k) EtikettIRutan(f.ut, *hörn[k], f.cx, f.cy, f.a[k], f.r[k], 0.7, f.X0, f.Y0, f.W);
    static const int bas[4][2] = {{4, 3}, {3, 4}, {1, 4}, {3, 2}};
    Höjder(*this, f, {HöjdFrån1In, Höjdfrån2In, Höjdfrån3In, Höjdfrån4In},
           {&HöjdBet1In, &HöjdBet2In, &HöjdBet3In, &HöjdBet4In},
           {&HöjdText1In, &HöjdText2In, &HöjdText3In, &HöjdText4In}, bas, Textstorlek(f.W, 1));
    Diagonaler(*this, f, RitaDiagonal1In, Diagonal1StreckadIn, RitaDiagonal2In, Diagonal2StreckadIn,
               Textstorlek(f.W, 2));
    Diagonaltexter(f, DiagonalText1In, DiagonalText2In);
    const QString* vinkel[] = {&VinkelBet1In, &VinkelBet2In, &VinkelBet3In, &VinkelBet4In};
    static const int grannar[4][2] = {{2, 4}, {1, 3}, {2, 4}, {3, 1}};
    for (int k = 1; k <= 4; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        if (vinkel[i]->isEmpty()) continue;
        const PunktF &p = f[grannar[i][0]], &n = f[grannar[i][1]];
        MarkeraVinkel(f.W, p.x, p.y, f[k].x, f[k].y, n.x, n.y, false, *vinkel[i], 0);
    }
    Mittexten(f, TextIMittenIn, RitaDiagonal1In, RitaDiagonal2In, (f[2].x + f[4].x) / 2.0, (f[2].y + f[4].y) / 2.0,
              DiagonalText1In, DiagonalText2In, {&SidText1In, &SidText2In, &SidText3In, &SidText4In});
    Passarbågar(*this, f, BågarIn);
    Sidtexter(f, SidText1In, SidText2In, SidText3In, SidText4In);
    Återställ(f);
}

void frmUTGeometri::ParallellTrapets(
    double BreddIn, double BasenIn, double MotstSidaIn, double HöjdenIn, double VinkelIn, double RoteraIn,
    const QString& HörnBet1In, const QString& HörnBet2In, const QString& HörnBet3In, const QString& HörnBet4In,
    const QString& SidText1In, const QString& SidText2In, const QString& SidText3In, const QString& SidText4In,
    bool HöjdFrån1In, bool Höjdfrån2In, bool Höjdfrån3In, bool Höjdfrån4In, const QString& HöjdBet1In,
    const QString& HöjdBet2In, const QString& HöjdBet3In, const QString& HöjdBet4In, const QString& HöjdText1In,
    const QString& HöjdText2In, const QString& HöjdText3In, const QString& HöjdText4In, bool RitaDiagonal1In,
    bool Diagonal1StreckadIn, bool RitaDiagonal2In, bool Diagonal2StreckadIn, const QString& DiagonalText1In,
    const QString& DiagonalText2In, const QString& TextIMittenIn, const QString& BågarIn) {
    Fyrsida f = Uppställning(BreddIn);
    const double b = CSng(BasenIn), m = CSng(MotstSidaIn);
    double h = CSng(HöjdenIn);
    const double v = CSng(VinkelIn) / 360.0 * 2 * kPi15;

    // In the shape's own frame (y up): corner 3 at the origin, the base along
    // x. An angle whose tangent is 0 (0 or 180 degrees) leaves no room for a
    // height: the trapezoid lies flat on its base line.
    double förskjutning = 0;
    const double tangent = std::tan(v);
    if (tangent != 0 && std::isfinite(h / tangent))
        förskjutning = h / tangent;
    else
        h = 0;
    const double ram[4][2] = {{förskjutning + m, h}, {förskjutning, h}, {0, 0}, {b, 0}};
    // The diagonals cross where they divide the height in the ratio of the
    // parallel sides.
    const double andel = b + m == 0 ? 0.0 : b / (b + m);
    const double Px = (förskjutning + m) * andel, Py = h * andel;
    double störst = 0;
    for (const auto& p : ram) störst = std::max(störst, std::hypot(p[0] - Px, p[1] - Py));
    const double s = störst == 0 ? 0.0 : f.R / störst;
    for (std::size_t k = 0; k < 4; ++k)
        f.h[k] = {static_cast<float>(f.cx + (ram[k][0] - Px) * s), static_cast<float>(f.cy - (ram[k][1] - Py) * s)};
    f.Mät();
    f.Vrid(CSng(RoteraIn));
    // The box round the figure is centred in the square.
    float xmin = f.h[0].x, xmax = xmin, ymin = f.h[0].y, ymax = ymin;
    for (const PunktF& p : f.h) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double dx = f.cx - (xmin + xmax) / 2.0, dy = f.cy - (ymin + ymax) / 2.0;
    for (PunktF& p : f.h) p = {static_cast<float>(p.x + dx), static_cast<float>(p.y + dy)};

    Kontur(f);
    const QString* hörn[] = {&HörnBet1In, &HörnBet2In, &HörnBet3In, &HörnBet4In};
    for (int k = 1; k <= 4; ++k) {
        const QString& t = *hörn[k - 1];
        if (!t.isEmpty()) Punktbeteckning(f.W, f[k].x, f[k].y, Riktning(f.cx, f.cy, f[k].x, f[k].y), t);
    }
    static const int bas[4][2] = {{4, 3}, {3, 4}, {1, 2}, {1, 2}};
    const Byte bredd = Textstorlek(f.W, 1.5);
    Höjder(*this, f, {HöjdFrån1In, Höjdfrån2In, Höjdfrån3In, Höjdfrån4In},
           {&HöjdBet1In, &HöjdBet2In, &HöjdBet3In, &HöjdBet4In},
           {&HöjdText1In, &HöjdText2In, &HöjdText3In, &HöjdText4In}, bas, bredd);
    f.ut.SetDrawStyle(Linjestil::Heldragen);
    f.ut.SetDrawWidth(bredd);
    Diagonaler(*this, f, RitaDiagonal1In, Diagonal1StreckadIn, RitaDiagonal2In, Diagonal2StreckadIn, bredd);
    Diagonaltexter(f, DiagonalText1In, DiagonalText2In);
    Mittexten(f, TextIMittenIn, RitaDiagonal1In, RitaDiagonal2In, (f[1].x + f[2].x + f[3].x + f[4].x) / 4.0,
              (f[1].y + f[2].y + f[3].y + f[4].y) / 4.0, DiagonalText1In, DiagonalText2In,
              {&SidText1In, &SidText2In, &SidText3In, &SidText4In});
    Sidtexter(f, SidText1In, SidText2In, SidText3In, SidText4In);
    Passarbågar(*this, f, BågarIn);
    Återställ(f);
}

void frmUTGeometri::Rektangel(double BreddIn, double BasIn, double HöjdIn, double RoteraIn,
                              const QString& HörnBet1In, const QString& HörnBet2In, const QString& HörnBet3In,
                              const QString& HörnBet4In, const QString& SidText1In, const QString& SidText2In,
                              const QString& SidText3In, const QString& SidText4In, bool RitaDiagonal1In,
                              bool Diagonal1StreckadIn, bool RitaDiagonal2In, bool Diagonal2StreckadIn,
                              const QString& DiagonalText1In, const QString& DiagonalText2In,
                              const QString& TextIMittenIn) {
    Fyrsida f = Uppställning(BreddIn);
    const float bas = CSng(BasIn), höjd = CSng(HöjdIn);
    const float rotera = CSng(RoteraIn);
    // A base of 0 stands the rectangle on end; 0 by 0 lies flat.
    double a1 = 0;
    if (bas != 0)
        a1 = std::atan(static_cast<double>(höjd) / bas);
    else if (höjd != 0)
        a1 = std::copysign(kHalvPi15, static_cast<double>(höjd));
    f.a = {a1, kPi15 - a1, a1 + kPi15, -a1};
    if (rotera != 0)
        for (double& a : f.a) a += rotera / 360.0 * 2 * kPi15;
    for (std::size_t k = 0; k < 4; ++k) {
        f.r[k] = f.R;
        f.h[k] = {static_cast<float>(f.cx + f.R * std::cos(f.a[k])), static_cast<float>(f.cy - f.R * std::sin(f.a[k]))};
    }

    Kontur(f);
    const QString* hörn[] = {&HörnBet1In, &HörnBet2In, &HörnBet3In, &HörnBet4In};
    for (std::size_t k = 0; k < 4; ++k)
        Centrerad(f.ut, *hörn[k], f.cx + 1.05 * f.R * std::cos(f.a[k]), f.cy - 1.05 * f.R * std::sin(f.a[k]), false);
    Sidtexter(f, SidText1In, SidText2In, SidText3In, SidText4In);
    Diagonaler(*this, f, RitaDiagonal1In, Diagonal1StreckadIn, RitaDiagonal2In, Diagonal2StreckadIn,
               Textstorlek(f.W, 2));
    Diagonaltexter(f, DiagonalText1In, DiagonalText2In);
    const float sparad = f.ut.FontSize();
    f.ut.SetFontSize(FigurText(f.W));
    Mittexten(f, TextIMittenIn, RitaDiagonal1In, RitaDiagonal2In, (f[1].x + f[2].x + f[3].x + f[4].x) / 4.0,
              (f[1].y + f[2].y + f[3].y + f[4].y) / 4.0, DiagonalText1In, DiagonalText2In,
              {&SidText1In, &SidText2In, &SidText3In, &SidText4In});
    f.ut.SetFontSize(sparad);
    Återställ(f);
}

}  // namespace zok
