// The sphere, the cuboid on a square grid and its division lines, the block
// of unit cubes, the cone and the bench's two prisms.
#include "figures/utvolymkroppar.h"
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"
#include "figures/utvolymkroppar_intern.h"

#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/taltext.h"
#include "core/utyta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <numbers>
#include <utility>

namespace zok {

using namespace geometri_intern;

namespace {

// Puts the position back where a figure found it.
void Tillbaka(Yta& ut, float x0, float y0) {
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void Arial(Yta& ut, double storlek) {
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(storlek);
}

// A text centred on (x, y) on its own background; an empty text prints nothing.
void CentreradOpak(Yta& ut, const QString& text, double x, double y) {
    if (text.isEmpty()) return;
    Centrera(ut, text, x, y);
    SkrivOpak(ut, text);
}

void KräverÄndligt(std::initializer_list<double> värden) {
    for (double v : värden)
        if (!std::isfinite(v)) throw OgiltigtArgument(QStringLiteral("Figuren kan inte ritas med dessa mått"));
}

// The middles of the cone's diameter text and height text. The diameter's
// text goes to the free place nearest the point a third of the way from P2
// to P1, the height's to the one nearest the middle of the height: clear of
// the base's rim, the diameter, the sides, the radius, the height with its
// right-angle mark and the text placed before. On the dashed lines
// themselves they would stand on the dashes and, on a narrow base, on the
// rim. The diameter's text in the current type; farther than four tenths of the square only
// when nothing nearer is free, and the wished point when nothing in the
// square is.
struct Konenstexter {
    double dx, dy, hx, hy;
};
Konenstexter KonensTexter(Yta& ut, double x0, double y0, Heltal B, const std::array<float, 4>& Px,
                          const std::array<float, 4>& Py, double q, bool radie, bool höjd, const QString& höjdtext,
                          const QString& text) {
    using namespace volymkroppar_intern;
    const double x = (Px[1] + 2.0 * Px[2]) / 3, y = (Py[1] + 2.0 * Py[2]) / 3;
    Etikettplatser platser(x0, y0, B);
    const double luft = 0.5 * Linjebredd(B, 2) * ut.TwipsPerPunkt() + 0.1 * ut.TextHeight(QStringLiteral("X"));
    platser.SättLuft(luft);
    platser.SättMellanrum(ut.TextWidth(QStringLiteral(" ")));
    const Ellipsaxel e(Px[1], Py[1], Px[2], Py[2], q);
    LäggRand(platser, e);
    platser.Linje(Px[1], Py[1], Px[2], Py[2]);
    // The sides run from the apex to the rim points the tangents touch, as
    // they are drawn.
    {
        const Tangenter t = Tangenterna(e, Px[3], Py[3]);
        platser.Linje(Px[3], Py[3], t.plus.x, t.plus.y);
        platser.Linje(Px[3], Py[3], t.minus.x, t.minus.y);
    }
    const double mx = (Px[1] + Px[2]) / 2.0, my = (Py[1] + Py[2]) / 2.0;
    if (radie) platser.Linje(mx, my, Px[1], Py[1]);
    const auto plats = [&](const QString& t, double x, double y) {
        const Etikettruta önskad = Centrerad(x, y, ut.TextWidth(t), ut.TextHeight(t));
        const Etikettruta r = platser.Sök(önskad, 0.4 * B).value_or(platser.Sök(önskad, 1.5 * B).value_or(önskad));
        platser.Ta(r);
        return std::pair{r.MittX(), r.MittY()};
    };
    if (!höjd) {
        const auto [dx, dy] = plats(text, x, y);
        return {dx, dy, 0, 0};
    }
    const double dx = Px[2] - Px[1], dy = Py[2] - Py[1], l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? ((Px[3] - Px[1]) * dx + (Py[3] - Py[1]) * dy) / l2 : 0;
    const double fx = Px[1] + t * dx, fy = Py[1] + t * dy;
    platser.Linje(Px[3], Py[3], fx, fy);
    // A foot beyond the diameter: its line is dashed on to it.
    if (t < 0 || t > 1) {
        platser.Linje(fx, fy, Px[1], Py[1]);
        platser.Linje(fx, fy, Px[2], Py[2]);
    }
    const double hake = 0.04 * B;
    platser.Ta({fx - hake, fy - hake, 2 * hake, 2 * hake});
    const auto [tx, ty] = plats(text, x, y);
    if (höjdtext.isEmpty()) return {tx, ty, 0, 0};
    // The height's text in the type the height's right-angle mark leaves.
    const float storlek = ut.FontSize();
    ut.SetFontSize(FigurText(B));
    const auto [hx, hy] = plats(höjdtext, (Px[3] + fx) / 2, (Py[3] + fy) / 2);
    ut.SetFontSize(storlek);
    return {tx, ty, hx, hy};
}

}  // namespace

frmUTVolymKroppar& UTVolymKroppar() {
    static frmUTVolymKroppar k;
    return k;
}

void frmUTVolymKroppar::Klot(double BreddIn, const QString& RubrikIn, bool MedelpunktIn, bool RitaRadieIn,
                             const QString& RadietextIn, bool RitaDiameterIn, const QString& DiameterTextIn,
                             double LinjeBreddIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Heltal B = CInt(BreddIn);
    (void)CByte(LinjeBreddIn);
    const Heltal r = CInt(0.87 * B / 2);
    const Heltal xc = CInt(x0 + B / 2.0), yc = CInt(y0 + B / 2.0);
    const Byte w = Linjebredd(B, 2);
    Arial(ut, FigurText(B));
    ut.SetDrawWidth(w);
    ut.Circle(xc, yc, r);
    // With the control point at the surface's corner the upper (far) half is dashed.
    UTGeometri().Ellips(B, xc - r, yc, xc + r, yc, 0.25, QStringLiteral("1"), QStringLiteral("0"), 0, 0, w);
    if (MedelpunktIn) {
        const Heltal d = CInt(0.015 * B);
        ut.Line(xc - d, yc - d, xc + d, yc + d);
        ut.Line(xc + d, yc - d, xc - d, yc + d);
    }
    if (RitaRadieIn) {
        UTGeometri().StreckaLinje(xc - r, yc, xc, yc, w);
        ut.SetDrawStyle(Linjestil::Heldragen);
        if (!RadietextIn.isEmpty()) {
            ut.SetCurrentX(xc - (r + ut.TextWidth(RadietextIn)) / 2);
            ut.SetCurrentY(yc - ut.TextHeight(RadietextIn) / 2);
            SkrivOpak(ut, RadietextIn);
        }
    }
    if (RitaDiameterIn) {
        UTGeometri().StreckaLinje(xc - r, yc, xc + r, yc, w);
        ut.SetDrawStyle(Linjestil::Heldragen);
        CentreradOpak(ut, DiameterTextIn, xc, yc);
    }
    if (!RubrikIn.isEmpty()) {
        ut.SetFontBold(false);
        ut.SetCurrentX(x0 + 0.98 * B - ut.TextWidth(RubrikIn));
        ut.SetCurrentY(y0 + 0.02 * B);
        ut.Print(RubrikIn);
        ut.SetFontBold(false);
    }
    Tillbaka(ut, x0, y0);
}

void frmUTVolymKroppar::Linjera(Heltal x1från, Heltal y1från, Heltal x2från, Heltal y2från, Heltal x1till,
                                Heltal y1till, Heltal x2till, Heltal y2till, Byte AntalDelar) {
    if (AntalDelar == 0) throw DivisionMedNoll();
    Yta& ut = Ut();
    for (int i = 0; i <= AntalDelar; ++i) {
        const double t = static_cast<double>(i) / AntalDelar;
        ut.Line(x1från + t * (x2från - x1från), y1från + t * (y2från - y1från), x1till + t * (x2till - x1till),
                y1till + t * (y2till - y1till));
    }
}

void frmUTVolymKroppar::RitaRätblock(double BreddIn, double LängdIn, double HöjdIn, double DjupIn,
                                     bool StreckaOsynligtIn, double SeddFrånIn, const QString& HBet1In,
                                     const QString& HBet2In, const QString& HBet3In, const QString& HBet4In,
                                     const QString& HBet5In, const QString& HBet6In, const QString& HBet7In,
                                     const QString& HBet8In, const QString&, const QString&, const QString&,
                                     const QString&, const QString&, const QString&, const QString&,
                                     const QString&, const QString&, const QString&, const QString&,
                                     const QString&) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Heltal B = CInt(BreddIn);
    const Byte L = CByte(LängdIn), H = CByte(HöjdIn), D = CByte(DjupIn);
    const Heltal vy = CInt(SeddFrånIn);
    // Another view would leave every corner at the surface's origin.
    if (vy < 1 || vy > 4) return;
    Arial(ut, FigurText(B));
    ut.SetDrawWidth(Linjebredd(B, 1));

    const Heltal xMin = CInt(x0 + 0.05 * B), yMin = CInt(y0 + 0.05 * B);
    const Heltal xMax = CInt(x0 + 0.95 * B), yMax = CInt(y0 + 0.95 * B);
    const int nV = static_cast<int>(Int(0.3 * D)) + H + 1;
    const int nH = static_cast<int>(Int(0.3 * D)) + L + 1;
    const int n = std::max(nV, nH) + 2;
    const float s = static_cast<float>(xMax - xMin) / static_cast<float>(n);
    for (int c = 0; c <= n; ++c) {
        ut.Line(xMin, yMin + c * s, xMax, yMin + c * s);
        ut.Line(xMin + c * s, yMin, xMin + c * s, yMax);
    }

    const int e = std::abs(L - H);
    const int offX = L < H ? e / 2 : 0, offY = L < H ? 0 : e / 2;
    std::array<float, 9> x{}, y{};
    const float bredd = L * s, höjd = H * s;
    float x2 = 0, y2 = 0;   // corner 2, from which the others follow
    switch (vy) {
    case 1:  // corner 3 first
        x2 = xMin + (offX + 1) * s;
        y2 = yMax - (offY + 1) * s - höjd;
        break;
    case 2:  // corner 4
        x2 = xMax - (offX + 1) * s - bredd;
        y2 = yMax - (offY + 1) * s - höjd;
        break;
    case 3:  // corner 1
        x2 = xMax - (offX + 1) * s - bredd;
        y2 = yMin + (offY + 1) * s;
        break;
    default:  // corner 2
        x2 = xMin + (offX + 1) * s;
        y2 = yMin + (offY + 1) * s;
        break;
    }
    x[1] = x2 + bredd, y[1] = y2;
    x[2] = x2, y[2] = y2;
    x[3] = x2, y[3] = y2 + höjd;
    x[4] = x2 + bredd, y[4] = y2 + höjd;

    const Byte tjock = Linjebredd(B, 2);
    ut.SetDrawWidth(tjock);
    ut.Line(x[1], y[1], x[3], y[3], std::nullopt, Linjeform::Ruta);
    const float dd = 0.3f * D * s;
    const float ddx = (vy == 1 || vy == 4) ? dd : -dd, ddy = (vy == 1 || vy == 2) ? -dd : dd;
    for (int k = 1; k <= 4; ++k) {
        x[k + 4] = x[k] + ddx;
        y[k + 4] = y[k] + ddy;
    }
    static constexpr int kSynliga[4][5][2] = {{{1, 5}, {2, 6}, {4, 8}, {5, 8}, {5, 6}},
                                              {{1, 5}, {2, 6}, {3, 7}, {5, 6}, {6, 7}},
                                              {{2, 6}, {3, 7}, {4, 8}, {6, 7}, {7, 8}},
                                              {{1, 5}, {3, 7}, {4, 8}, {5, 8}, {7, 8}}};
    static constexpr int kDolda[4][3][2] = {{{7, 8}, {6, 7}, {3, 7}},
                                            {{4, 8}, {8, 7}, {5, 8}},
                                            {{5, 8}, {6, 5}, {1, 5}},
                                            {{6, 5}, {6, 7}, {6, 2}}};
    for (const auto& k : kSynliga[vy - 1]) ut.Line(x[k[0]], y[k[0]], x[k[1]], y[k[1]]);
    if (StreckaOsynligtIn) {
        ut.SetDrawWidth(tjock);
        for (const auto& k : kDolda[vy - 1])
            UTGeometri().StreckaLinje(x[k[0]], y[k[0]], x[k[1]], y[k[1]], tjock);
        ut.SetDrawStyle(Linjestil::Heldragen);
    }
    const QString* bet[] = {&HBet1In, &HBet2In, &HBet3In, &HBet4In, &HBet5In, &HBet6In, &HBet7In, &HBet8In};
    ut.SetFontTransparent(false);
    for (int k = 1; k <= 8; ++k) {
        if (bet[k - 1]->isEmpty()) continue;
        const bool höger = k == 1 || k == 4 || k == 5 || k == 8;
        UTGeometri().Punktbeteckning(B, x[k], y[k], höger ? 0 : 180, *bet[k - 1]);
    }
    ut.SetFontTransparent(true);
    ut.SetDrawWidth(1);
    Tillbaka(ut, x0, y0);
}

void frmUTVolymKroppar::RutKloss(double BreddIn, double LängdIn, double HöjdIn, double DjupIn, double SeddFrånIn,
                                 const QString& LängdTextIn, const QString& HöjdTextIn,
                                 const QString& DjuptextIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Heltal B = CInt(BreddIn);
    const Byte L = CByte(LängdIn), H = CByte(HöjdIn), D = CByte(DjupIn);
    const Byte vy = CByte(SeddFrånIn);
    if (vy < 1 || vy > 4) return;
    if (L == 0 || H == 0 || D == 0) throw DivisionMedNoll();

    const float dU = 0.23f * static_cast<float>(D);
    const Heltal nX = CInt(L + dU), nY = CInt(H + dU);
    const Heltal S = CInt(0.9 * B);
    const float dd = static_cast<float>(S) * dU / static_cast<float>(std::max(nX, nY));
    Heltal xL, xR, yT, yB;
    if (nY >= nX) {
        const double f = static_cast<double>(nY - nX) / nY;
        xL = CInt(x0 + 0.05 * B + S * f / 2);
        xR = CInt(x0 + 0.95 * B - S * f / 2);
        yT = CInt(y0 + 0.05 * B);
        yB = CInt(y0 + 0.95 * B);
    } else {
        const double f = static_cast<double>(nX - nY) / nX;
        xL = CInt(x0 + 0.05 * B);
        xR = CInt(x0 + 0.95 * B);
        yT = CInt(y0 + 0.05 * B + S * f / 2);
        yB = CInt(y0 + 0.95 * B - S * f / 2);
    }
    // Front face F and back face K: left, right, top, bottom.
    struct Sida {
        Heltal v, h, t, b;
    };
    Sida F{}, K{};
    const bool höger = vy == 1 || vy == 4, uppe = vy == 1 || vy == 2;
    F.v = höger ? xL : CInt(xL + dd);
    F.h = höger ? CInt(xR - dd) : xR;
    F.t = uppe ? CInt(yT + dd) : yT;
    F.b = uppe ? yB : CInt(yB - dd);
    const double wF = F.h - F.v, hF = F.b - F.t;
    K.v = höger ? CInt(xL + dd + 0.4 * wF) : xL;
    K.h = höger ? xR : CInt(xR - dd - 0.4 * wF);
    K.t = uppe ? yT : CInt(yT + dd + 0.4 * hF);
    K.b = uppe ? CInt(yB - dd - 0.4 * hF) : yB;

    Arial(ut, FigurText(B));
    ut.SetDrawWidth(Linjebredd(B, 1));
    // The front face.
    Linjera(F.v, F.t, F.h, F.t, F.v, F.b, F.h, F.b, L);
    Linjera(F.v, F.t, F.v, F.b, F.h, F.t, F.h, F.b, H);
    // The horizontal face seen, through the front's and the back's edge on that side.
    const Heltal fy = uppe ? F.t : F.b, ky = uppe ? K.t : K.b;
    Linjera(F.v, fy, K.v, ky, F.h, fy, K.h, ky, D);
    Linjera(F.v, fy, F.h, fy, K.v, ky, K.h, ky, L);
    // The side face seen.
    const Heltal fx = höger ? F.h : F.v, kx = höger ? K.h : K.v;
    Linjera(fx, F.t, kx, K.t, fx, F.b, kx, K.b, D);
    Linjera(fx, F.t, fx, F.b, kx, K.t, kx, K.b, H);

    // The middles in double: two corners far down a tall surface (the
    // projector's page) sum beyond a 16-bit whole number.
    const auto Mitt = [](Heltal a, Heltal b) { return (static_cast<double>(a) + b) / 2; };
    CentreradOpak(ut, LängdTextIn, Mitt(F.v, F.h), fy);
    // The height text beside the front edge it names, on the front face:
    // centred on the edge its half over the side face would be crossed by
    // that face's slanting lines, and the lines from the edge's divisions
    // about its middle, nearly upright on a narrow face, would leave it no
    // free place near. The front face's lines, level and upright, lie
    // under it. A front face narrower than the text keeps it on the edge.
    if (!HöjdTextIn.isEmpty()) {
        const double b = ut.TextWidth(HöjdTextIn);
        const double glipa = 0.5 * ut.DrawWidth() * ut.TwipsPerPunkt() + 0.25 * ut.TextWidth(QStringLiteral(" "));
        const double in = b + 2 * glipa <= F.h - F.v ? b / 2 + glipa : 0;
        CentreradOpak(ut, HöjdTextIn, höger ? fx - in : fx + in, Mitt(F.t, F.b));
    }
    // The depth text beside the horizontal face's other depth edge, outside
    // the block: the depth edge where the three faces meet has the narrow
    // faces' ruling on both sides, which would run through the text.
    if (!DjuptextIn.isEmpty()) {
        const Heltal ex1 = höger ? F.v : F.h, ex2 = höger ? K.v : K.h;
        const double ux = static_cast<double>(ex2) - ex1, uy = static_cast<double>(ky) - fy, l = std::hypot(ux, uy);
        const double mx = Mitt(ex1, ex2), my = Mitt(fy, ky);
        // Outwards: away from the middle of the horizontal face.
        const double cx = (static_cast<double>(F.v) + F.h + K.v + K.h) / 4, cy = Mitt(fy, ky);
        double nx = l > 0 ? -uy / l : 0, ny = l > 0 ? ux / l : -1;
        if (nx * (mx - cx) + ny * (my - cy) < 0 || (l > 0 && nx * (mx - cx) + ny * (my - cy) == 0 && ny > 0)) {
            nx = -nx;
            ny = -ny;
        }
        // The edge is a side of the block's convex outline: a box wholly
        // beyond its line is clear of every line of the block. Straight out
        // from the edge's middle, or level or upright from it when that
        // keeps the box inside the square.
        const double b = ut.TextWidth(DjuptextIn), h = ut.TextHeight(DjuptextIn);
        const double avstånd = (b * std::fabs(nx) + h * std::fabs(ny)) / 2 + 0.1 * h;
        const auto inne = [&](double x, double y) {
            return x - b / 2 >= x0 && y - h / 2 >= y0 && x + b / 2 <= x0 + B && y + h / 2 <= y0 + B;
        };
        double px = mx + nx * avstånd, py = my + ny * avstånd;
        if (!inne(px, py) && std::fabs(nx) > 0.1 && inne(mx + std::copysign(avstånd / std::fabs(nx), nx), my)) {
            px = mx + std::copysign(avstånd / std::fabs(nx), nx);
            py = my;
        } else if (!inne(px, py) && std::fabs(ny) > 0.1 && inne(mx, my + std::copysign(avstånd / std::fabs(ny), ny))) {
            px = mx;
            py = my + std::copysign(avstånd / std::fabs(ny), ny);
        }
        CentreradOpak(ut, DjuptextIn, px, py);
    }
    Tillbaka(ut, x0, y0);
}

void frmUTVolymKroppar::Kon(double BreddIn, double DiameterIn, double HöjdIn, double SnedIn, double SeddUppifrånIn,
                            double FrånAvståndIn, double RoteraIn, bool RitaDiameterIn,
                            const QString& DiameterTextIn, bool RitaHöjdIn, const QString& HöjdTextIn,
                            bool RitaRadieIn, const QString& RadietextIn, const QString& TextIHörnetIn,
                            double LinjeBreddIn, const QString& GeneratrisTextVIn,
                            const QString& GeneratrisTextHIn, bool KryssIMpktenIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Heltal B = CInt(BreddIn);
    (void)CByte(LinjeBreddIn);
    const double D = CSng(DiameterIn), H = CSng(HöjdIn), s = CSng(SnedIn) / 100.0, d = CSng(FrånAvståndIn);
    const double u = GraderTillRad(SeddUppifrånIn), r = GraderTillRad(RoteraIn);
    const double xc = x0 + 0.5 * B, yc = y0 + 0.5 * B, R = 0.4 * B;

    const double a = d * std::tan(u);
    const double α1 = std::atan(Kvot(H + a, D / 2 + d)), α2 = std::atan(Kvot(H + a, d - D / 2));
    const double δ = α2 - α1;
    const double γ = std::atan(Kvot(H + a, d)) - u;
    // Without height (or any view that puts the eye in the base's plane) the
    // apex's angle is 0 up to rounding.
    if (std::fabs(γ) < 1e-9) throw DivisionMedNoll();
    const double λ = std::sqrt((H + a) * (H + a) + d * d);
    const double φ = 2 * std::atan(Kvot(D, 2 * λ));
    const double q = std::fabs(Kvot(δ, φ));
    const double e = φ * s / 2, f = φ / 2 - e;
    const double ψ1 = std::atan(Kvot(f, γ)), ψ2 = std::atan(Kvot(φ - f, γ));
    const double Φ = 2 * (ψ1 + ψ2), χ = kHalvPi15 - ψ2;
    std::array<double, 4> A{0, kTreHalvaPi15 - Φ / 2, kTreHalvaPi15 + Φ / 2, 0};
    A[3] = A[2] + 2 * χ;
    std::array<float, 4> Px{}, Py{};
    for (int k = 1; k <= 3; ++k) {
        if (r != 0) A[k] += r;
        const double g = RadTillGrader(A[k]);
        Px[k] = PolärX(g, R, xc, yc);
        Py[k] = PolärY(g, R, xc, yc);
    }
    KräverÄndligt({q, Px[1], Py[1], Px[2], Py[2], Px[3], Py[3]});

    const Byte w = Linjebredd(B, 2);
    Arial(ut, FigurText(B));
    ut.SetDrawWidth(w);
    frmUTGeometri& g = UTGeometri();
    const bool helt = u < 0 && std::fabs(H) < std::fabs(d * std::tan(u));
    g.Ellips(B, Px[1], Py[1], Px[2], Py[2], q, helt ? QStringLiteral("0") : QStringLiteral("1"), QStringLiteral("0"),
             helt ? 0.0 : Px[3], helt ? 0.0 : Py[3], w);
    g.Tangent(B, Px[3], Py[3], Px[1], Py[1], Px[2], Py[2], q, true, true, false, false, w);
    const auto Mitt = [](float p, float q2) { return (static_cast<double>(p) + q2) / 2; };
    if (!GeneratrisTextHIn.isEmpty()) {
        ut.SetFontSize(Textstorlek(B, 5));
        CentreradOpak(ut, GeneratrisTextHIn, Mitt(Px[2], Px[3]), Mitt(Py[2], Py[3]));
    }
    if (!GeneratrisTextVIn.isEmpty()) {
        ut.SetFontSize(Textstorlek(B, 5));
        CentreradOpak(ut, GeneratrisTextVIn, Mitt(Px[1], Px[3]), Mitt(Py[1], Py[3]));
    }
    const double Mx = Mitt(Px[1], Px[2]), My = Mitt(Py[1], Py[2]);
    if (RitaRadieIn) {
        g.StreckaLinje(Mx, My, Px[1], Py[1], w);
        ut.SetDrawStyle(Linjestil::Heldragen);
    }
    if (KryssIMpktenIn) {
        const Heltal k = CInt(0.01 * B);
        ut.SetDrawWidth(w);
        ut.Line(Mx - k, My - k, Mx + k, My + k);
        ut.Line(Mx + k, My - k, Mx - k, My + k);
    }
    CentreradOpak(ut, RadietextIn, Mitt(Px[1], static_cast<float>(Mx)), Mitt(Py[1], static_cast<float>(My)));
    if (RitaDiameterIn) {
        g.StreckaLinje(Px[1], Py[1], Px[2], Py[2], w);
        ut.SetDrawStyle(Linjestil::Heldragen);
    }
    // With a diameter text the height's text is placed with it.
    std::optional<std::pair<double, double>> höjdtext;
    if (!DiameterTextIn.isEmpty()) {
        ut.SetFontSize(Textstorlek(B, 5));
        const Konenstexter t =
            KonensTexter(ut, x0, y0, B, Px, Py, q, RitaRadieIn, RitaHöjdIn, HöjdTextIn, DiameterTextIn);
        CentreradOpak(ut, DiameterTextIn, t.dx, t.dy);
        if (RitaHöjdIn && !HöjdTextIn.isEmpty()) höjdtext = std::pair{t.hx, t.hy};
    }
    if (RitaHöjdIn) {
        g.Höjd(B, Px[3], Py[3], Px[2], Py[2], Px[1], Py[1], true, QString(), höjdtext ? QString() : HöjdTextIn, 0, w);
        if (höjdtext) CentreradOpak(ut, HöjdTextIn, höjdtext->first, höjdtext->second);
    }
    if (!TextIHörnetIn.isEmpty()) {
        ut.SetFontSize(Textstorlek(B, 5));
        ut.SetCurrentX(x0 + B - 1.1 * ut.TextWidth(TextIHörnetIn));
        ut.SetCurrentY(y0);
        ut.Print(TextIHörnetIn);
    }
    Tillbaka(ut, x0, y0);
}

// --- The bench's prisms ---------------------------------------------------------

namespace {

// The corners' horizontal and vertical values fitted into the rectangle of
// half-diagonal 0.45 B about the centre in their own proportions; the
// largest horizontal value lands on the left edge.
struct Passning {
    double vänster, höger, topp, botten;
};

Passning Passa(double XC, double YC, double R45, double hmax, double hmin, double vmax, double vmin) {
    const double ang = std::atan(Kvot(std::fabs(vmax - vmin), std::fabs(hmax - hmin)));
    return {XC - std::fabs(R45 * std::cos(ang)), XC + std::fabs(R45 * std::cos(ang)),
            YC - std::fabs(R45 * std::sin(ang)), YC + std::fabs(R45 * std::sin(ang))};
}

Heltal PassaX(const Passning& p, double hmax, double hmin, double h) {
    return CInt(p.vänster + Kvot((hmax - h) * (p.höger - p.vänster), hmax - hmin));
}
Heltal PassaY(const Passning& p, double vmax, double vmin, double v) {
    return CInt(p.botten - Kvot((vmax - v) * (p.botten - p.topp), vmax - vmin));
}

void PrismaTyp(Yta& ut, Heltal B) {
    ut.SetDrawWidth(1);
    const double t = 24.0 * B / 9000;
    Arial(ut, t < 4 ? 4.0 : t);
}

struct Spårvärde {
    const char* etikett;
    double värde;
};

// The prisms' working values, one "label = value" line each, on the window's
// own text surface (nothing without one): the horizontal values and their
// extremes, the vertical values the prism names, their extremes, the fitted
// box and the corners.
void SkrivSpår(Yta* yta, const std::array<double, 7>& h, double hmax, double hmin,
               std::initializer_list<Spårvärde> v, double vmax, double vmin, const Passning& pa,
               const std::array<Heltal, 7>& x, const std::array<Heltal, 7>* y) {
    if (!yta) return;
    const auto rad = [yta](const QString& etikett, double värde) {
        yta->Print(etikett + Taltext(static_cast<float>(värde)));
    };
    for (int k = 1; k <= 6; ++k) rad(QStringLiteral("x%1 = ").arg(k), h[k]);
    rad(QStringLiteral("xmax = "), hmax);
    rad(QStringLiteral("xmin = "), hmin);
    rad(QStringLiteral("xdiff = "), hmax - hmin);
    for (const Spårvärde& s : v) rad(QString::fromUtf8(s.etikett), s.värde);
    rad(QStringLiteral("ymax = "), vmax);
    rad(QStringLiteral("ymin = "), vmin);
    rad(QStringLiteral("ydiff = "), vmax - vmin);
    rad(QStringLiteral("ymaxk = "), pa.botten);
    rad(QStringLiteral("ymink = "), pa.topp);
    rad(QStringLiteral("xmaxk = "), pa.höger);
    rad(QStringLiteral("xmink = "), pa.vänster);
    for (int k = 1; k <= 6; ++k) rad(QStringLiteral("x(%1) = ").arg(k), x[k]);
    if (y)
        for (int k = 1; k <= 6; ++k) rad(QStringLiteral("y(%1) = ").arg(k), (*y)[k]);
}

}  // namespace

void frmUTVolymKroppar::PrismaStående(double BreddIn, double BasIn, double HöjdIn, double DjupIn, double BasDelIn,
                                      double SnedIn, double SeddUppifrånIn, double /*SeddFrånSidanIn*/,
                                      double FrånAvståndIn, bool /*StreckaOsynligaIn*/, double RoteraIn) {
    Yta& ut = Ut();
    const Heltal B = CInt(BreddIn);
    (void)CSng(DjupIn);
    const double XC = ut.CurrentX() + 0.5 * B, YC = ut.CurrentY() + 0.5 * B, R45 = 0.45 * B;
    const double b = CSng(BasIn), H = CSng(HöjdIn), p = CSng(BasDelIn) * b / 100, d = CSng(FrånAvståndIn);
    const double σ = GraderTillRad(SnedIn), υ = GraderTillRad(SeddUppifrånIn);
    PrismaTyp(ut, B);

    const double g = Kvot(d, d - b);
    const double t1 = H * std::tan(σ), t2 = (d - b) * std::tan(υ), t3 = t1 + t2, u = d * std::tan(υ);
    const std::array<double, 7> h{0, u, (t2 + b) * g, (t3 + b) * g, t3 * g, p + t2, p + t3};
    const double hmax = std::max({h[5], h[2], h[3], h[6]}), hmin = std::min({h[6], h[5], h[1], h[4]});
    const std::array<double, 7> V{0, u * g, u * g, (H + u) * g, (H + u) * g, u, H + u};
    const double vmin = std::min(V[5], V[1]), vmax = std::max(V[3], V[6]);
    const Passning pa = Passa(XC, YC, R45, hmax, hmin, vmax, vmin);
    std::array<Heltal, 7> x{}, y{};
    for (int k = 1; k <= 6; ++k) {
        x[k] = PassaX(pa, hmax, hmin, h[k]);
        y[k] = PassaY(pa, vmax, vmin, V[k]);
    }
    SkrivSpår(m_fönsteryta, h, hmax, hmin, {{"y12 = ", V[1]}, {"y5 = ", V[5]}, {"y6 = ", V[6]}, {"y34 = ", V[3]}},
              vmax, vmin, pa, x, &y);

    // Edges by their two corner digits: 1 solid, 2 dotted.
    std::array<int, 57> kant{};
    for (int k : {12, 23, 34, 14, 15, 25, 56, 36, 46}) kant[k] = 1;
    const auto prickad = [&](std::initializer_list<int> k) {
        for (int n : k) kant[n] = 2;
    };
    const bool höger = x[5] > x[1], vänster = x[5] < x[2];
    if (y[5] < y[1]) {
        if (höger) prickad({36});
        else if (vänster) prickad({46});
        else prickad({56, 36, 46});
    }
    if (y[6] < y[4] && y[1] < y[5]) {
        if (höger) prickad({36, 25});
        else if (vänster) prickad({46, 15});
        else prickad({56, 36, 46, 15, 25});
    }
    if (y[3] < y[6]) {
        if (höger) prickad({25});
        else if (vänster) prickad({15});
        else prickad({25, 15, 56});
    }
    const double vrid = GraderTillRad(RoteraIn);
    if (CSng(RoteraIn) != 0) {
        for (int k = 1; k <= 6; ++k) {
            const double avst = Avstånd(XC, YC, x[k], y[k]);
            const double rikt = Riktning(XC, YC, x[k], y[k], true) + vrid;
            x[k] = CInt(XC + avst * std::cos(rikt));
            y[k] = CInt(YC - avst * std::sin(rikt));
        }
    }
    for (int n = 12; n <= 56; ++n) {
        if (kant[n] == 0) continue;
        if (kant[n] == 2) ut.SetDrawStyle(Linjestil::Prickad);
        ut.Line(x[n / 10], y[n / 10], x[n % 10], y[n % 10]);
        ut.SetDrawStyle(Linjestil::Heldragen);
    }
    if (m_fönsteryta) m_fönsteryta->PrintNyRad();
}

void frmUTVolymKroppar::PrismaLiggande(double BreddIn, double BasIn, double HöjdIn, double DjupIn, double BasDelIn,
                                       double SeddUppifrånIn, double SeddFrånSidanIn, double FrånAvståndIn) {
    Yta& ut = Ut();
    const Heltal B = CInt(BreddIn);
    const double XC = ut.CurrentX() + 0.5 * B, YC = ut.CurrentY() + 0.5 * B, R45 = 0.45 * B;
    const double b = CSng(BasIn), H = CSng(HöjdIn), δ = CSng(DjupIn), p = CSng(BasDelIn) * b / 100;
    const double d = CSng(FrånAvståndIn);
    PrismaTyp(ut, B);

    const double g = Kvot(d, d - δ);
    const double a = d * std::tan(GraderTillRad(SeddUppifrånIn)), c = d * std::tan(GraderTillRad(SeddFrånSidanIn));
    const std::array<double, 7> h{0, (p + a) * g, (a + b) * g, a * g, p + a, a + b, a};
    const std::array<double, 7> V{0, c * g, (H + c) * g, (H + c) * g, c, H + c, H + c};
    // The extremes over all six corners: an apex beyond the base's ends
    // (a negative base share) would otherwise fall outside the square.
    const double hmax = *std::max_element(h.begin() + 1, h.end()), hmin = *std::min_element(h.begin() + 1, h.end());
    const double vmax = *std::max_element(V.begin() + 1, V.end()), vmin = *std::min_element(V.begin() + 1, V.end());
    const Passning pa = Passa(XC, YC, R45, hmax, hmin, vmax, vmin);
    std::array<Heltal, 7> x{}, y{};
    for (int k = 1; k <= 6; ++k) {
        x[k] = PassaX(pa, hmax, hmin, h[k]);
        y[k] = PassaY(pa, vmax, vmin, V[k]);
    }
    SkrivSpår(m_fönsteryta, h, hmax, hmin, {{"y4 = ", V[4]}, {"y56 = ", V[5]}, {"y1 = ", V[1]}, {"y23 = ", V[2]}},
              vmax, vmin, pa, x, nullptr);

    ut.Line(x[1], y[1], x[2], y[2]);
    ut.LineTill(x[3], y[3]);
    ut.LineTill(x[1], y[1]);
    ut.Line(x[4], y[4], x[6], y[6]);
    ut.Line(x[1], y[1], x[4], y[4]);
    ut.Line(x[3], y[3], x[6], y[6]);
    if (m_fönsteryta) m_fönsteryta->PrintNyRad();
}

}  // namespace zok
