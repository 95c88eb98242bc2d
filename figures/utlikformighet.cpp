#include "figures/utlikformighet.h"

#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/slumptal.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include <array>
#include <cmath>

namespace zok {

using namespace geometri_intern;

namespace {

using Triangel = std::array<PunktF, 3>;   // top, left and right corner

// A base angle from its cosine by the arctangent form, negative for an
// obtuse angle. A cosine of exactly 0 counts as 0.01 (a right angle is drawn
// as about 89.4 degrees); lengths that form no triangle are held at a
// cosine of 1 or -1, a flat triangle.
double Basvinkel(double täljare, double nämnare) {
    double c = KlämdCosinus(täljare, nämnare, 1.0);
    if (c == 0) c = 0.01;
    return std::atan(std::sqrt(1 - c * c) / c);
}

Triangel PåCirkel(double cx, double cy, double r, const std::array<double, 3>& t) {
    Triangel h;
    for (std::size_t i = 0; i < 3; ++i)
        h[i] = {static_cast<float>(cx + r * std::cos(t[i])), static_cast<float>(cy - r * std::sin(t[i]))};
    return h;
}

void Rita(Yta& ut, const Triangel& h) {
    ut.Line(h[0].x, h[0].y, h[1].x, h[1].y);
    ut.LineTill(h[2].x, h[2].y);
    ut.LineTill(h[0].x, h[0].y);
}

}  // namespace

frmUTLikformighet& UTLikformighet() {
    static frmUTLikformighet f;
    return f;
}

void frmUTLikformighet::LikformigaTrianglar(
    double BreddIn, double BasIn, double Sida1In, double Sida2In, double LikSkalaIn, double RoteraIn,
    const QString& TextIHörnetIn, const QString& TextBasHögerIn, const QString& TextSida1HögerIn,
    const QString& TextSida2HögerIn, const QString& TextBasVänsterIn, const QString& TextSida1VänsterIn,
    const QString& TextSida2VänsterIn, const QString& VinkelbetStor1In, const QString& VinkelBetStor2In,
    const QString& vinkelbetstor3in, const QString& VinkelbetLiten1In, const QString& VinkelBetLiten2In,
    const QString& vinkelbetLiten3in, const QString& FältTextStorIn, const QString& FältTextLitenIn,
    double VridHögraEfteråtIn, bool SpegelVändIn, const QString& HörnBet1In, const QString& HörnBet2In,
    const QString& HörnBet3In, const QString& HörnBet4In, const QString& HörnBet5In, const QString& HörnBet6In) {
    Yta& ut = Ut();
    frmUTGeometri& g = UTGeometri();
    const Heltal B = CInt(BreddIn);
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const double k = CSng(LikSkalaIn);
    const double bas = CSng(BasIn), s1 = CSng(Sida1In), s2 = CSng(Sida2In);

    // The right triangle is inscribed in its circle; the left one is the same
    // triangle on a circle k times smaller, so the pair is also defined for
    // equal triangles.
    const double a = Kvot(B, k + 1);
    const double Cx = x0 + a + k * a / 2, Cy = y0 + B / 2.0, r = 0.47 * k * a;
    const double cx = x0 + a / 2, cy = y0 + 0.2 * B + Kvot(0.3 * B, k), rv = 0.47 * a;
    const double vänster = Basvinkel(s2 * s2 + bas * bas - s1 * s1, 2 * s2 * bas);
    const double höger = Basvinkel(s1 * s1 + bas * bas - s2 * s2, 2 * s1 * bas);
    double tT = 2 * vänster;
    double tL = tT + 2 * höger;
    double tR = 6.2831855f;
    if (tT < 0) tT += 2 * kPi15;
    if (tL < 0) tL += 2 * kPi15;
    const double psi = 3 * kPi15 / 2 - (tR + tL) / 2;
    const float rotera = CSng(RoteraIn);
    if (rotera != 0) {
        const double t = rotera * 2 * kPi15 / 360;
        tT += t;
        tL += t;
        tR += t;
    }
    // A corner's name box straight out from the triangle's middle, in the
    // names' type.
    const auto namnruta = [&](const Triangel& t, std::size_t i, const QString& text) {
        const double tx = (t[0].x + t[1].x + t[2].x) / 3.0, ty = (t[0].y + t[1].y + t[2].y) / 3.0;
        const double v = Riktning(CInt(tx), CInt(ty), t[i].x, t[i].y) / 360 * 2 * kPi15;
        const double x = t[i].x + 0.027 * B * std::cos(v), y = t[i].y - 0.027 * B * std::sin(v);
        const double w = ut.TextWidth(text), h = ut.TextHeight(text);
        return Etikettruta{x - w / 2, y - h / 2, w, h};
    };
    // Each triangle on its circle, the circle drawn in about its middle as
    // far as needed (down to seven tenths) for its corners' names, straight
    // out from the triangle's middle, to stand inside the square and, for the
    // right triangle (mirrored when asked), a blank and a half from the left
    // one's names and off its sides, and its sides off the left one's names:
    // turned, a corner of each may face the other across the narrow gap.
    const auto inskriven = [&](double mx, double my, double radie, std::array<double, 3> vinklar,
                               std::array<const QString*, 3> namn, bool spegla, const Triangel* granne,
                               std::array<const QString*, 3> grannamn) {
        const float storlek = ut.FontSize();
        ut.SetFontSize(Textstorlek(B, 6));
        const double blank = ut.TextWidth(QStringLiteral(" "));
        const auto isär = [&](const Triangel& t) {
            if (!granne) return true;
            for (std::size_t i = 0; i < 3; ++i) {
                if (!namn[i]->isEmpty()) {
                    const Etikettruta e = namnruta(t, i, *namn[i]);
                    for (std::size_t j = 0; j < 3; ++j) {
                        const PunktF &p = (*granne)[j], &q = (*granne)[(j + 1) % 3];
                        if (Korsar(e, p.x, p.y, q.x, q.y)) return false;
                        if (grannamn[j]->isEmpty()) continue;
                        const Etikettruta n = namnruta(*granne, j, *grannamn[j]);
                        const Etikettruta större{n.x - 1.5 * blank, n.y - 1.5 * blank, n.b + 3 * blank,
                                                 n.h + 3 * blank};
                        if (Överlappar(e, större)) return false;
                    }
                }
                if (grannamn[i]->isEmpty()) continue;
                const Etikettruta n = namnruta(*granne, i, *grannamn[i]);
                for (std::size_t j = 0; j < 3; ++j) {
                    const PunktF &p = t[j], &q = t[(j + 1) % 3];
                    if (Korsar(n, p.x, p.y, q.x, q.y)) return false;
                }
            }
            return true;
        };
        Triangel t{};
        for (double f = 1; f >= 0.7; f -= 0.02) {
            t = PåCirkel(mx, my, f * radie, vinklar);
            if (spegla)
                for (PunktF& p : t) p.y = static_cast<float>(2 * my - p.y);
            bool ryms = true;
            for (std::size_t i = 0; i < 3; ++i) {
                if (namn[i]->isEmpty()) continue;
                const Etikettruta e = namnruta(t, i, *namn[i]);
                ryms = ryms && e.x >= x0 && e.y >= y0 && e.Höger() <= x0 + B && e.Nere() <= y0 + B;
            }
            if (ryms && isär(t)) break;
        }
        ut.SetFontSize(storlek);
        return t;
    };
    const Triangel vänster3 = inskriven(cx, cy, rv, {tT + psi, tL + psi, tR + psi},
                                        {&HörnBet4In, &HörnBet5In, &HörnBet6In}, false, nullptr, {});
    // The right triangle, turned by VridHögraEfteråtIn about its circle's
    // centre when that is not 0, and mirrored in the level line through
    // that centre when asked.
    const float vrid = CSng(VridHögraEfteråtIn);
    const double tv = vrid * 2 * kPi15 / 360;
    const std::array<double, 3> högerVinklar =
        vrid != 0 ? std::array<double, 3>{tT + tv, tL + tv, tR + tv} : std::array<double, 3>{tT + psi, tL + psi, tR + psi};
    const Triangel höger3 = inskriven(Cx, Cy, r, högerVinklar, {&HörnBet1In, &HörnBet2In, &HörnBet3In}, SpegelVändIn,
                                      &vänster3, {&HörnBet4In, &HörnBet5In, &HörnBet6In});

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(B));
    ut.SetDrawWidth(Linjebredd(B, 2));
    Rita(ut, vänster3);

    ut.SetCurrentY(y0 + 0.05 * B);
    ut.SetCurrentX(x0 + B - 1.1 * ut.TextWidth(TextIHörnetIn));
    ut.Print(TextIHörnetIn);
    Rita(ut, höger3);

    // The placer of the labels below: it holds both triangles' sides, the
    // caption, the corners' names, the side texts and the angles' marks
    // before the first angle's text, so that each text keeps off them all.
    Etikettplatser platser(x0, y0, B);
    platser.Ta({x0 + B - 1.1 * ut.TextWidth(TextIHörnetIn), y0 + 0.05 * B, ut.TextWidth(TextIHörnetIn),
                ut.TextHeight(TextIHörnetIn)});

    // A corner's name straight out from the triangle's middle, or where that
    // leaves the square, turned about its corner to the nearest direction
    // that keeps it inside the square, on the side of both sides' lines it
    // would have stood on (so that it stays outside its corner's angle).
    const auto namn = [&](const Triangel& h, std::size_t i, const QString& text) {
        if (text.isEmpty()) return;
        const Heltal mx = CInt((h[0].x + h[1].x + h[2].x) / 3.0), my = CInt((h[0].y + h[1].y + h[2].y) / 3.0);
        const double önskad = Riktning(mx, my, h[i].x, h[i].y);
        const float storlek = ut.FontSize();
        ut.SetFontSize(Textstorlek(B, 6));
        const double w = ut.TextWidth(text), th = ut.TextHeight(text);
        ut.SetFontSize(storlek);
        const PunktF &p = h[i], &q = h[(i + 1) % 3], &o = h[(i + 2) % 3];
        const auto mitt = [&](double grader) {
            const double v = grader / 360 * 2 * kPi15;
            return std::pair{p.x + 0.027 * B * std::cos(v), p.y - 0.027 * B * std::sin(v)};
        };
        const auto sidan = [&](const PunktF& a, double x, double y) {
            return (a.x - p.x) * (y - p.y) - (a.y - p.y) * (x - p.x);
        };
        const std::pair<double, double> önskadMitt = mitt(önskad);
        const double ox = önskadMitt.first, oy = önskadMitt.second;
        const auto duger = [&](double grader) {
            const auto [x, y] = mitt(grader);
            const bool inne = x - w / 2 >= x0 && y - th / 2 >= y0 && x + w / 2 <= x0 + B && y + th / 2 <= y0 + B;
            return inne && sidan(q, x, y) * sidan(q, ox, oy) > 0 && sidan(o, x, y) * sidan(o, ox, oy) > 0;
        };
        double riktning = önskad;
        if (!duger(önskad))
            for (int steg = 5; steg <= 85; steg += 5) {
                if (duger(önskad + steg)) {
                    riktning = önskad + steg;
                    break;
                }
                if (duger(önskad - steg)) {
                    riktning = önskad - steg;
                    break;
                }
            }
        g.Punktbeteckning(B, h[i].x, h[i].y, riktning, text);
        const auto [nx, ny] = mitt(riktning);
        platser.Ta({nx - w / 2, ny - th / 2, w, th});
    };
    namn(höger3, 0, HörnBet1In);
    namn(höger3, 1, HörnBet2In);
    namn(höger3, 2, HörnBet3In);
    namn(vänster3, 0, HörnBet4In);
    namn(vänster3, 1, HörnBet5In);
    namn(vänster3, 2, HörnBet6In);

    // The placer holds both triangles' sides and the angles' arcs, as
    // MarkeraVinkel draws them (the smaller angle between the sides, at a
    // radius of 500 ninethousandths of the square), before the side texts,
    // so that a side text slides off an arc, and every text after keeps off
    // them all.
    ut.SetDrawWidth(Linjebredd(B, 2));
    platser.SättLuft(Etikettluft(ut) + 2);
    // Side i of a triangle runs from its corner i to the next.
    std::array<std::array<int, 3>, 2> sidor{};
    for (std::size_t k = 0; k < 2; ++k) {
        const Triangel& t = k == 0 ? höger3 : vänster3;
        for (std::size_t i = 0; i < 3; ++i)
            sidor[k][i] = platser.Linje(t[i].x, t[i].y, t[(i + 1) % 3].x, t[(i + 1) % 3].y);
    }
    const std::array<std::pair<const Triangel*, std::array<const QString*, 3>>, 2> märken{
        {{&höger3, {&VinkelbetStor1In, &VinkelBetStor2In, &vinkelbetstor3in}},
         {&vänster3, {&VinkelbetLiten1In, &VinkelBetLiten2In, &vinkelbetLiten3in}}}};
    const auto slag = [](const QString* bet) { return bet->isEmpty() ? QChar() : bet->at(0).toLower(); };
    platser.SättLuft(Etikettluft(ut));
    for (const auto& [t, bet] : märken)
        for (std::size_t i = 0; i < 3; ++i) {
            if (slag(bet[i]) != u'v') continue;
            const PunktF &v = (*t)[i], &p = (*t)[(i + 1) % 3], &q = (*t)[(i + 2) % 3];
            double a1 = GraderTillRad(Riktning(v.x, v.y, p.x, p.y)), a2 = GraderTillRad(Riktning(v.x, v.y, q.x, q.y));
            if (a1 > a2) std::swap(a1, a2);
            const Heltal rb = CInt(B / 9000.0 * 500);
            if (a2 - a1 > kPi15)
                platser.Båge(v.x, v.y, rb, a2, a1 + kTvåPi15);
            else
                platser.Båge(v.x, v.y, rb, a1, a2);
        }
    platser.SättMellanrum(ut.TextWidth(QStringLiteral(" ")));

    // The right angles' hooks, then each arc with its text, before the side
    // texts: an angle's text has to stand by its corner, a side text may
    // slide along its side.
    const float storlek = ut.FontSize();
    ut.SetDrawWidth(Linjebredd(B, 2));
    const MedEtikettplatser lånade(g, platser);
    for (const auto& [t, bet] : märken)
        for (std::size_t i = 0; i < 3; ++i) {
            const PunktF &v = (*t)[i], &p = (*t)[(i + 1) % 3], &q = (*t)[(i + 2) % 3];
            if (slag(bet[i]) == u'r') g.MarkeraRätVinkel(B, v.x, v.y, p.x, p.y, q.x, q.y);
        }
    for (const auto& [t, bet] : märken)
        for (std::size_t i = 0; i < 3; ++i) {
            const PunktF &v = (*t)[i], &p = (*t)[(i + 1) % 3], &q = (*t)[(i + 2) % 3];
            if (slag(bet[i]) == u'v') g.MarkeraVinkel(B, p.x, p.y, v.x, v.y, q.x, q.y, false, bet[i]->mid(1), 0, true);
        }
    ut.SetFontSize(storlek);

    // A side text stands on the middle of its side, or where that is not
    // free, slid along the side to the nearest free place on it; where the
    // side has no such place (a short side between two arcs), the same
    // just beside the side, outside the triangle.
    ut.SetFontTransparent(false);
    const auto sida = [&](const QString& text, const PunktF& p, const PunktF& q, const PunktF& o, int nummer) {
        if (text.isEmpty()) return;
        const double w = ut.TextWidth(text), h = ut.TextHeight(text);
        const double l = std::hypot(q.x - p.x, q.y - p.y);
        const double ux = l > 0 ? (q.x - p.x) / l : 0, uy = l > 0 ? (q.y - p.y) / l : 0;
        // The box's half reach along the side, which stays on it, and
        // across it.
        const double halv = (std::fabs(ux) * w + std::fabs(uy) * h) / 2;
        const double tvärs = (std::fabs(uy) * w + std::fabs(ux) * h) / 2;
        // Outwards: away from the third corner.
        const double ox = (p.x + q.x) / 2.0 - o.x, oy = (p.y + q.y) / 2.0 - o.y;
        const double nx = -uy, ny = ux, utåt = nx * ox + ny * oy > 0 ? 1.0 : -1.0;
        const double steg = std::max(1.0, h / 10);
        Etikettruta vald{(p.x + q.x) / 2.0 - w / 2, (p.y + q.y) / 2.0 - h / 2, w, h};
        bool funnen = false;
        for (const double ut0 : {0.0, utåt * (tvärs + Etikettluft(ut) + 2)}) {
            const double mx = (p.x + q.x) / 2.0 + ut0 * nx, my = (p.y + q.y) / 2.0 + ut0 * ny;
            for (double d = 0; !funnen && d <= l / 2 - halv; d += steg)
                for (const double t : {d, -d}) {
                    const Etikettruta r{mx + t * ux - w / 2, my + t * uy - h / 2, w, h};
                    if (!platser.Fri(r, {nummer})) continue;
                    vald = r;
                    funnen = true;
                    break;
                }
            if (funnen) break;
        }
        ut.SetCurrentX(vald.x);
        ut.SetCurrentY(vald.y);
        ut.Print(text);
        // The text without its blanks is taken: the placer keeps a blank
        // of its own round it, and a mark drawn after it shows where the
        // blanks' ground lies over it.
        const QString inne = text.trimmed();
        const double före = ut.TextWidth(text.left(text.indexOf(inne)));
        platser.Ta({vald.x + före, vald.y, ut.TextWidth(inne), h});
    };
    sida(TextBasHögerIn, höger3[1], höger3[2], höger3[0], sidor[0][1]);
    sida(TextSida1HögerIn, höger3[0], höger3[2], höger3[1], sidor[0][2]);
    sida(TextSida2HögerIn, höger3[0], höger3[1], höger3[2], sidor[0][0]);
    sida(TextBasVänsterIn, vänster3[1], vänster3[2], vänster3[0], sidor[1][1]);
    sida(TextSida1VänsterIn, vänster3[0], vänster3[2], vänster3[1], sidor[1][2]);
    sida(TextSida2VänsterIn, vänster3[0], vänster3[1], vänster3[2], sidor[1][0]);
    ut.SetFontTransparent(true);

    const auto fält = [&](const QString& text, const Triangel& h) {
        if (text.isEmpty()) return;
        Centrera(ut, text, (h[0].x + h[1].x + h[2].x) / 3.0, (h[0].y + h[1].y + h[2].y) / 3.0);
        ut.Print(text);
    };
    fält(FältTextStorIn, höger3);
    fält(FältTextLitenIn, vänster3);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void LikformighetsProv(Yta& bildruta) {
    const Heltal bas = SH(5, 9), s1 = SH(5, 9), s2 = SH(5, 9);
    SättUt(&bildruta);
    bildruta.Cls();
    const QString e;
    UTLikformighet().LikformigaTrianglar(
        UTLikformighet().Testbredd, bas, s1, s2, 1.2, 0, QStringLiteral("Enhet cm"), QString::fromUtf8("BasHö"),
        QString::fromUtf8("HöiHö"), QString::fromUtf8("VäiHö"), QString::fromUtf8("BasiVä"),
        QString::fromUtf8("HöiVä"), QString::fromUtf8("VäiVä"), QString::fromUtf8("vsö"), QStringLiteral("vsv"),
        QStringLiteral("vsh"), QString::fromUtf8("vlö"), QStringLiteral("vlv"), QStringLiteral("vlh"), e, e, 0,
        true);
}

}  // namespace zok
