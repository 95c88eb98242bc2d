// Angles, crossing lines, exterior angles of a triangle and quadrilaterals
// from four corners, each in the square at the current position and turned
// about its centre.
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include "core/etikettplats.h"
#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/utyta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zok {

using namespace geometri_intern;

namespace {

// A point at direction a (radians, counter-clockwise, y up on the page) and
// distance r from (cx, cy).
PunktF Polärt(double cx, double cy, double a, double r) {
    return {static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy - r * std::sin(a))};
}

double Grader(double radianer) { return radianer * 180 / kPi15; }

}  // namespace

void frmUTGeometri::Vinkel(double BreddIn, double VinkelIn, double RoteraIn, bool BågeIn,
                           const QString& VinkelTextIn, const QString& FälttextIn, const QString& ÖvreBetIn,
                           const QString& SpetsBetIn, const QString& UndreBetIn, bool RätVinkelHakeIn) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    const double L = 0.45 * W;
    const float X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    const double cx = X0 + 0.5 * W, cy = Y0 + 0.5 * W;
    const float V = static_cast<float>(CSng(VinkelIn) * 2 * kPi15 / 360);
    const double T = CSng(RoteraIn) * 2 * kPi15 / 360;

    ut.SetDrawWidth(1);
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(W));

    // Directions and distances of the upper ray's end, the vertex and the
    // lower ray's end.
    double aP = V, aQ = kPi15, aR = 2 * kPi15 - V, rQ = L;
    if (V > 1.5707964f) {
        aP = kHalvPi15;
        aR = kTreHalvaPi15;
        const double t = std::tan(static_cast<double>(V) / 2);
        rQ = CSng(VinkelIn) == 360.0f || t == 0 ? 0.0 : L / std::fabs(t);
    }
    aP += T;
    aQ += T;
    aR += T;
    const PunktF P = Polärt(cx, cy, aP, L), Q = Polärt(cx, cy, aQ, rQ), R = Polärt(cx, cy, aR, L);

    ut.SetDrawWidth(Textstorlek(W, 2));
    ut.Line(P.x, P.y, Q.x, Q.y);
    ut.LineTill(R.x, R.y);
    // The angle's text, the field text and the points' names keep clear of
    // the rays, the arc, the hook and each other.
    Etikettplatser platser(X0, Y0, W);
    platser.SättLuft(Etikettluft(ut));
    const MedEtikettplatser lånade(*this, platser);
    platser.Linje(P.x, P.y, Q.x, Q.y);
    platser.Linje(Q.x, Q.y, R.x, R.y);

    // The marked side opens towards the centre, or away from it for an
    // angle over 180 degrees; its bisector is named, so a straight angle
    // is marked on that side too.
    const bool reflex = V > 3.1415927f;
    const double mitten = T + (reflex ? kPi15 : 0.0);
    if (BågeIn) MarkeraVinkelMot(W, P.x, P.y, Q.x, Q.y, R.x, R.y, Grader(mitten), VinkelTextIn, 0);
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);

    // The field text on the marked side's bisector: at the centre, which lies
    // inside the angle, except for nearly straight and reflex angles, where
    // it stands 0.7 L from the centre on the marked side (and at least 0.3 L
    // beyond the vertex of a reflex angle).
    if (!FälttextIn.isEmpty()) {
        double fx = cx, fy = cy;
        if (reflex) {
            double d = std::max(0.7 * L - rQ, 0.3 * L);
            // The vertex's label stands on the same line beyond the vertex:
            // the field text goes past it.
            if (!SpetsBetIn.isEmpty()) {
                const double c = std::fabs(std::cos(mitten)), s = std::fabs(std::sin(mitten));
                const double wS = ut.TextWidth(SpetsBetIn), hS = ut.TextHeight(SpetsBetIn);
                const double wF = ut.TextWidth(FälttextIn), hF = ut.TextHeight(FälttextIn);
                const double etikett = 0.7 * (wS * c * c + hS * s * s) + 0.5 * (wS * c + hS * s);
                d = std::max(d, etikett + 0.5 * (wF * c + hF * s) + 0.1 * hS);
            }
            fx = Q.x + d * std::cos(mitten);
            fy = Q.y - d * std::sin(mitten);
        } else if (V >= 2.44f) {
            fx = cx + 0.7 * L * std::cos(mitten);
            fy = cy - 0.7 * L * std::sin(mitten);
        }
        // Past a vertex near the square's edge the text would leave the
        // square: it takes the nearest place inside it that lies on the
        // marked side, outside the rays' narrow angle, and clear of the rays
        // (held inside the square as it stands when there is none).
        const double wF = ut.TextWidth(FälttextIn), hF = ut.TextHeight(FälttextIn);
        const Etikettruta önskad{fx - wF / 2, fy - hF / 2, wF, hF};
        if (önskad.x < X0 || önskad.y < Y0 || önskad.Höger() > X0 + W || önskad.Nere() > Y0 + W) {
            std::optional<Etikettruta> plats;
            if (reflex) {
                Etikettplatser platser(X0, Y0, W);
                platser.SättLuft(0.5 * ut.DrawWidth() * ut.TwipsPerPunkt() + 0.1 * hF);
                platser.Linje(Q.x, Q.y, P.x, P.y);
                platser.Linje(Q.x, Q.y, R.x, R.y);
                const auto kryss = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
                const double px = P.x - Q.x, py = P.y - Q.y, rx = R.x - Q.x, ry = R.y - Q.y;
                const double varv = kryss(px, py, rx, ry);
                const auto utanför = [&](const Etikettruta& r) {
                    const double qx = r.MittX() - Q.x, qy = r.MittY() - Q.y;
                    return kryss(px, py, qx, qy) * varv < 0 || kryss(qx, qy, rx, ry) * varv < 0;
                };
                plats = platser.Sök(önskad, 2 * W, {}, utanför);
            }
            fx = plats ? plats->MittX() : std::max(X0 + wF / 2, std::min(fx, X0 + W - wF / 2));
            fy = plats ? plats->MittY() : std::max(Y0 + hF / 2, std::min(fy, Y0 + W - hF / 2));
        }
        Centrera(ut, FälttextIn, fx, fy);
        platser.Ta({ut.CurrentX(), ut.CurrentY(), wF, hF});
        ut.Print(FälttextIn);
    }
    // The arc has written the angle's text already.
    if (RätVinkelHakeIn) MarkeraRätVinkel(W, Q.x, Q.y, P.x, P.y, R.x, R.y, true, BågeIn ? QString() : VinkelTextIn);
    // The rays' ends and the vertex lie near the square's edges: their
    // labels are held inside it.
    EtikettIRutan(ut, ÖvreBetIn, cx, cy, aP, L, 0.8, X0, Y0, W, &platser);
    EtikettIRutan(ut, SpetsBetIn, cx, cy, aQ, rQ, 0.7, X0, Y0, W, &platser);
    EtikettIRutan(ut, UndreBetIn, cx, cy, aR, L, 0.8, X0, Y0, W, &platser);
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

void frmUTGeometri::VertikalVinkel(double BreddIn, double VinkelIn, double RoteraIn, bool Båge12In,
                                   bool Båge23In, bool Båge34In, bool Båge41In, const QString& BågBet12In,
                                   const QString& BågBet23In, const QString& BågBet34In,
                                   const QString& BågBet41In, const QString& PunktBet1In,
                                   const QString& PunktBet2In, const QString& PunktBet3In,
                                   const QString& PunktBet4In, const QString& MittPunktBetIn,
                                   const QString& /*FälttextIn*/) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    const double L = 0.45 * W;
    const float X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    const double cx = X0 + 0.5 * W, cy = Y0 + 0.5 * W;
    const double V = CSng(VinkelIn) * 2 * kPi15 / 360;
    const double T = CSng(RoteraIn) * 2 * kPi15 / 360;

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(W));
    const std::array<double, 4> a = {V / 2 + T, kPi15 - V / 2 + T, kPi15 + V / 2 + T, 2 * kPi15 - V / 2 + T};
    std::array<PunktF, 4> p;
    for (std::size_t i = 0; i < 4; ++i) p[i] = Polärt(cx, cy, a[i], L);
    ut.SetDrawWidth(Textstorlek(W, 2));
    ut.Line(p[0].x, p[0].y, p[2].x, p[2].y);
    ut.Line(p[1].x, p[1].y, p[3].x, p[3].y);
    // The arcs' texts, the lines' names and the vertex's name keep clear of
    // the lines, the arcs and each other.
    Etikettplatser platser(X0, Y0, W);
    platser.SättLuft(Etikettluft(ut));
    const MedEtikettplatser lånade(*this, platser);
    const std::vector<int> linjerna = {platser.Linje(p[0].x, p[0].y, p[2].x, p[2].y),
                                       platser.Linje(p[1].x, p[1].y, p[3].x, p[3].y)};

    // Each arc on the side of its own angle, named by the angle's bisector
    // (the upper angle 12 at 90 degrees before the turn, and so on), so the
    // straight angles of a zero crossing are marked where asked.
    const struct {
        bool rita;
        const QString& text;
        std::size_t från, till;
        double mitt;
    } bågar[] = {{Båge12In, BågBet12In, 0, 1, 90}, {Båge23In, BågBet23In, 1, 2, 180},
                 {Båge34In, BågBet34In, 2, 3, 270}, {Båge41In, BågBet41In, 3, 0, 0}};
    for (const auto& b : bågar)
        if (b.rita)
            MarkeraVinkelMot(W, p[b.från].x, p[b.från].y, cx, cy, p[b.till].x, p[b.till].y, b.mitt + Grader(T),
                             b.text, 0);
    const QString* bet[] = {&PunktBet1In, &PunktBet2In, &PunktBet3In, &PunktBet4In};
    // The lines' ends lie near the square's edges: their names are held inside it.
    for (std::size_t i = 0; i < 4; ++i) EtikettIRutan(ut, *bet[i], cx, cy, a[i], L, 0.8, X0, Y0, W, &platser);
    if (!MittPunktBetIn.isEmpty()) {
        // The nearest free place round the crossing, in whichever angle,
        // with a blank and a half on either side free of the arcs' texts
        // and the arcs (the room the label rule keeps between two names on
        // a row), so that the rule leaves it by the crossing.
        const double luft = 1.5 * ut.TextWidth(QStringLiteral(" "));
        const auto radfri = [&](const Etikettruta& r) {
            return platser.Fri({r.x - luft, r.y, r.b + 2 * luft, r.h}, linjerna);
        };
        Platsa(ut, &platser, MittPunktBetIn, cx, cy, {}, radfri);
        SkrivOpak(ut, MittPunktBetIn);
    }
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

void frmUTGeometri::YtterVinkel(double BreddIn, double YVinkelIn, double IVinkelIn, double VilkenYttervinkelIn,
                                double RoteraIn, bool BågeYV1In, bool BågeYV2In, bool BågeYVMIn, bool BågeTV1In,
                                bool BågeTV2In, bool BågeTVMIn, const QString& BetYV1In, const QString& BetYV2In,
                                const QString& BetYVMIn, const QString& BetTV1In, const QString& BetTV2In,
                                const QString& BetTVMIn, const QString& HörnBet1In, const QString& HörnBet2In,
                                const QString& HörnBetMIn, const QString& HörnBet3In, const QString& HörnBet4In,
                                const QString& SidBet12In, const QString& SidBet1MIn, const QString& SidBet2MIn,
                                const QString& FältTextUteIn, const QString& TextITriangelnIn) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    const double L = 0.45 * W;
    const float X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    const PunktF C{static_cast<float>(X0 + 0.5 * W), static_cast<float>(Y0 + 0.5 * W)};
    const Byte vilken = CByte(VilkenYttervinkelIn);
    const float Y = GraderTillRad(YVinkelIn), I = GraderTillRad(IVinkelIn), T = GraderTillRad(RoteraIn);
    const float J = Y - I;

    ut.SetDrawWidth(1);
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(W));

    // The sides at C by the law of sines, the longer one L. Angles that make
    // no triangle keep both sides within L (0 where the sine is 0).
    const auto kvot = [](double t, double n) {
        const double q = n == 0 ? 0.0 : t / n;
        return std::isfinite(q) ? std::clamp(q, -1.0, 1.0) : 0.0;
    };
    double CA = L, CB = L;
    if (Y / 2 > I)
        CA = L * kvot(std::sin(I), std::sin(J));
    else
        CB = L * kvot(std::sin(J), std::sin(I));
    const double dA = Y + T, dB = kPi15 + T, dE = T, dF = Y + kPi15 + T;
    const PunktF A = Polärt(C.x, C.y, dA, CA), B = Polärt(C.x, C.y, dB, CB), E = Polärt(C.x, C.y, dE, L),
                 F = Polärt(C.x, C.y, dF, L);

    ut.SetDrawWidth(Textstorlek(W, 2));
    // Every text keeps clear of the lines (a side's name but of its own
    // side), the arcs and the other texts.
    Etikettplatser platser(X0, Y0, W);
    platser.SättLuft(Etikettluft(ut));
    const MedEtikettplatser lånade(*this, platser);
    const auto linje = [&](const PunktF& p, const PunktF& q) {
        ut.Line(p.x, p.y, q.x, q.y);
        return platser.Linje(p.x, p.y, q.x, q.y);
    };
    const int sCA = linje(C, A), sCB = linje(C, B), sAB = linje(A, B);
    if (vilken == 1 || vilken == 3) linje(C, E);
    if (vilken == 2 || vilken == 3) linje(C, F);

    // The triangle's angles at A and B are corners (no other angle shares
    // their vertex); those at C share it.
    const auto båge = [&](bool rita, const PunktF& p, const PunktF& v, const PunktF& q, const QString& text,
                          bool hörn = false) {
        if (rita) MarkeraVinkel(W, p.x, p.y, v.x, v.y, q.x, q.y, false, text, 0, hörn);
    };
    // Every arc is known to the placer before the first arc's text is
    // placed: the arc MarkeraVinkel draws, on the smaller side, 500 s from
    // the vertex.
    const auto anmäl = [&](bool rita, const PunktF& p, const PunktF& v, const PunktF& q) {
        if (!rita) return;
        // In the arcs' width.
        platser.SättLuft(0.5 * Linjebredd(W, 2) * ut.TwipsPerPunkt() + 2);
        double a1 = Riktning(v.x, v.y, p.x, p.y) / 360.0 * 2 * kPi15;
        double a2 = Riktning(v.x, v.y, q.x, q.y) / 360.0 * 2 * kPi15;
        if (a1 > a2) std::swap(a1, a2);
        const double r = CInt(W / 9000.0 * 500);
        if (static_cast<float>(a2 - a1) > 3.1415927f)
            platser.Båge(v.x, v.y, r, a2, a1 + kTvåPi15);
        else
            platser.Båge(v.x, v.y, r, a1, a2);
    };
    anmäl(BågeYV1In, A, C, E);
    anmäl(BågeYV2In, B, C, F);
    anmäl(BågeYVMIn, E, C, F);
    anmäl(BågeTV1In, C, A, B);
    anmäl(BågeTV2In, C, B, A);
    anmäl(BågeTVMIn, B, C, A);
    båge(BågeYV1In, A, C, E, BetYV1In);
    båge(BågeYV2In, B, C, F, BetYV2In);
    båge(BågeYVMIn, E, C, F, BetYVMIn);
    båge(BågeTV1In, C, A, B, BetTV1In, true);
    båge(BågeTV2In, C, B, A, BetTV2In, true);
    båge(BågeTVMIn, B, C, A, BetTVMIn);

    // The vertex's name stays inside the vertical angle ECF.
    const auto hörn = [&](const QString& text, const PunktF& p, double riktning, double spelrum = 60) {
        if (!text.isEmpty()) Punktbeteckning(W, p.x, p.y, riktning, text, spelrum);
    };
    hörn(HörnBet1In, A, Grader(dA));
    hörn(HörnBet2In, B, Grader(dB));
    hörn(HörnBetMIn, C, MittVinkel(Grader(dF), Grader(dE), false), 0.45 * (180 - Grader(Y)));
    hörn(HörnBet3In, E, Grader(dE));
    hörn(HörnBet4In, F, Grader(dF));

    const auto sida = [&](const QString& text, const PunktF& p, const PunktF& q, int egen) {
        if (text.isEmpty()) return;
        Platsa(ut, &platser, text, (p.x + q.x) / 2.0, (p.y + q.y) / 2.0, {egen});
        SkrivOpak(ut, text);
    };
    sida(SidBet12In, A, B, sAB);
    sida(SidBet1MIn, A, C, sCA);
    sida(SidBet2MIn, B, C, sCB);
    const auto fält = [&](const QString& text, double x, double y) {
        if (text.isEmpty()) return;
        Platsa(ut, &platser, text, x, y);
        ut.Print(text);
    };
    fält(FältTextUteIn, (E.x + F.x) / 2.0, (E.y + F.y) / 2.0);
    fält(TextITriangelnIn, (A.x + B.x + C.x) / 3.0, (A.y + B.y + C.y) / 3.0);
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

void frmUTGeometri::Fyrhörning(double BreddIn, double RoteraIn, double Av1In, double Vm1In, double Av2In,
                               double Vm2In, double Av3In, double Vm3In, double Av4In, double Vm4In,
                               double /*V1In*/, double /*V2In*/, double /*V3In*/, double /*V4In*/,
                               bool MarkeraV1In, bool MarkeraV2In, bool MarkeraV3In, bool MarkeraV4In,
                               const QString& VinkelText1In, const QString& VinkelText2In,
                               const QString& VinkelText3In, const QString& VinkelText4In, bool MarkeraRätV1In,
                               bool MarkeraRätV2In, bool MarkeraRätV3In, bool MarkeraRätV4In) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    const double L = 0.45 * W;
    const float X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    const double cx = X0 + 0.5 * W, cy = Y0 + 0.5 * W;
    const double T = GraderTillRad(RoteraIn);

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(W));
    ut.SetDrawWidth(Textstorlek(W, 2));
    const double av[] = {CSng(Av1In), CSng(Av2In), CSng(Av3In), CSng(Av4In)};
    const double vm[] = {CSng(Vm1In), CSng(Vm2In), CSng(Vm3In), CSng(Vm4In)};
    std::array<PunktF, 4> p;
    for (std::size_t k = 0; k < 4; ++k) p[k] = Polärt(cx, cy, vm[k] + T, av[k] * L);
    ut.Line(p[0].x, p[0].y, p[1].x, p[1].y);
    ut.LineTill(p[2].x, p[2].y);
    ut.LineTill(p[3].x, p[3].y);
    ut.LineTill(p[0].x, p[0].y);

    // Twice the signed area (y up): positive when the corners run
    // counter-clockwise.
    double yta2 = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const PunktF &a = p[k], &b = p[(k + 1) % 4];
        yta2 += static_cast<double>(a.x) * -b.y - static_cast<double>(b.x) * -a.y;
    }
    const bool markera[] = {MarkeraV1In, MarkeraV2In, MarkeraV3In, MarkeraV4In};
    const QString* text[] = {&VinkelText1In, &VinkelText2In, &VinkelText3In, &VinkelText4In};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!markera[k]) continue;
        const PunktF &f = p[(k + 3) % 4], &v = p[k], &n = p[(k + 1) % 4];
        // The arc marks the angle inside the quadrilateral, also at a
        // concave corner, where that angle is the reflex one.
        const double ux = f.x - v.x, uy = v.y - f.y, wx = n.x - v.x, wy = v.y - n.y;
        const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
        if (yta2 == 0 || lu == 0 || lw == 0) {
            MarkeraVinkel(W, f.x, f.y, v.x, v.y, n.x, n.y, false, *text[k], 0);
            continue;
        }
        double bx = ux / lu + wx / lw, by = uy / lu + wy / lw;
        const double kors = (-ux) * wy - (-uy) * wx;   // turn at the corner, y up
        if (std::hypot(bx, by) < 1e-9) {
            // A straight corner: the inside lies left of the next side when
            // the corners run counter-clockwise.
            bx = yta2 > 0 ? -wy : wy;
            by = yta2 > 0 ? wx : -wx;
        } else if ((kors > 0) != (yta2 > 0)) {
            bx = -bx;
            by = -by;
        }
        MarkeraVinkelMot(W, f.x, f.y, v.x, v.y, n.x, n.y, Grader(std::atan2(by, bx)), *text[k], 0);
    }
    const bool rät[] = {MarkeraRätV1In, MarkeraRätV2In, MarkeraRätV3In, MarkeraRätV4In};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!rät[k]) continue;
        const PunktF &f = p[(k + 3) % 4], &v = p[k], &n = p[(k + 1) % 4];
        MarkeraRätVinkel(W, v.x, v.y, f.x, f.y, n.x, n.y);
    }
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

}  // namespace zok
