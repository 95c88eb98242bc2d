// Lines, dashed lines, heights, the angle markers and point labels, sectors
// and compass arcs, and the texts and circles placed by percent.
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/utyta.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zok {

using namespace geometri_intern;

void frmUTGeometri::Linje(double BreddIn, double x1In, double y1In, double x2In, double y2In,
                          double /*Tjock*/, const QString& TextIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    Heltal W = CInt(BreddIn);
    if (W == 0) W = 4500;
    const float w = W;
    const float X1 = static_cast<float>(x0) + CSng(x1In) * w;
    const float Y1 = static_cast<float>(y0) + CSng(y1In) * w;
    const float X2 = static_cast<float>(x0) + CSng(x2In) * w;
    const float Y2 = static_cast<float>(y0) + CSng(y2In) * w;
    ut.Line(X1, Y1, X2, Y2);
    ut.Print(TextIn);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUTGeometri::StreckaLinje(double xStartIn, double yStartIn, double xSlutIn, double ySlutIn,
                                 double TjocklekIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    (void)CByte(TjocklekIn);
    ut.SetDrawWidth(1);
    ut.SetForeColor(RGB(0, 0, 0));
    Streckdelar(xStartIn, yStartIn, xSlutIn, ySlutIn,
                [&](double x1, double y1, double x2, double y2) { ut.Line(x1, y1, x2, y2); });
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

namespace {

struct Fot {
    float x, y;
};

// The foot of the height from A on the line through P1 and P2: the base
// line through P1 meets the line of the height's slope through A; a run
// under 5 twips counts as 0.01 and a level base gives the height the slope
// 999. Those readings of an upright or level base hold only where the other
// way is at least 500 twips (a slope of at most 1 %): a shorter base, such
// as the few twips of a sliver triangle's short side, has its foot projected
// exactly, where the readings would throw it off the page.
Fot Höjdfot(float xA, float yA, float x1, float y1, float x2, float y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::min(std::fabs(dx), std::fabs(dy)) < 5 && std::max(std::fabs(dx), std::fabs(dy)) < 500) {
        const double nn = dx * dx + dy * dy;
        const double t = nn > 0 ? ((xA - x1) * dx + (yA - y1) * dy) / nn : 0;
        return {static_cast<float>(x1 + t * dx), static_cast<float>(y1 + t * dy)};
    }
    const float nämnare = std::fabs(x2 - x1) < 5 ? 0.01f : x2 - x1;
    const float kB = (y2 - y1) / nämnare;
    float kH = std::fabs(y2 - y1) < 5 ? 999.0f : (x1 - x2) / (y2 - y1);
    if (kH == kB) kH = 99999.0f;
    const float xF = (x1 * kB + (yA - y1) - kH * xA) / (kB - kH);
    return {xF, kH * xF + yA - kH * xA};
}

// The foot's name, 0.7 text heights beyond the foot on the line from A
// (a vertical height counts as the slope 100). With a placer it takes the
// nearest free place whose middle stays within a text height and a half of
// the foot.
void FotensNamn(Yta& ut, const QString& namn, Fot F, float xA, float yA, Etikettplatser* platser) {
    if (namn.isEmpty()) return;
    const double h = ut.TextHeight(namn);
    const double r = 0.7 * h;
    const double t = F.x != xA ? static_cast<double>(F.y - yA) / (F.x - xA) : 100.0;
    double a = std::atan(t);
    if (F.x < xA) a += kPi15;
    const auto vidFoten = [&](const Etikettruta& e) { return std::hypot(e.MittX() - F.x, e.MittY() - F.y) < 1.5 * h; };
    Platsa(ut, platser, namn, F.x + r * std::cos(a), F.y + r * std::sin(a), {}, vidFoten);
    ut.Print(namn);
}

// A height's text beside the height from A to its foot F, at its middle,
// a blank clear of it on the side away from the base's first end P1; with
// a placer at the nearest free place within two text heights of the
// height that stands nearer the height than the sides P1-P2, A-P1 and
// A-P2, or failing that the nearest free place within that reach.
void HöjdensText(Yta& ut, const QString& text, Fot F, float xA, float yA, float x1, float y1, float x2, float y2,
                 Etikettplatser* platser) {
    const double w = ut.TextWidth(text), h = ut.TextHeight(text);
    const double mx = (F.x + xA) / 2.0, my = (F.y + yA) / 2.0;
    const double lx = xA - F.x, ly = yA - F.y, l = std::hypot(lx, ly);
    if (!platser || l == 0) {
        Centrera(ut, text, mx, my);
        SkrivOpak(ut, text);
        return;
    }
    double nx = -ly / l, ny = lx / l;
    if (nx * (x1 - F.x) + ny * (y1 - F.y) > 0) {
        nx = -nx;
        ny = -ny;
    }
    const double blank = ut.TextWidth(QStringLiteral(" "));
    const double d = 0.5 * (std::fabs(nx) * w + std::fabs(ny) * h) + blank;
    const auto tillSträckan = [](double px, double py, double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay, ll = dx * dx + dy * dy;
        const double t = ll > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / ll, 0.0, 1.0) : 0.0;
        return std::hypot(px - ax - t * dx, py - ay - t * dy);
    };
    // Beside the height's middle part within reach, and nearer it than the
    // triangle's sides, by a fifth of a row: a reader pairs the text with
    // the line it stands nearest.
    const auto nära = [&](const Etikettruta& e) {
        const double ex = e.MittX(), ey = e.MittY();
        const double egen = tillSträckan(ex, ey, F.x, F.y, xA, yA);
        // Beside its middle part, not by its foot or its top, where it
        // would read as a point's name.
        const double t = ((ex - F.x) * lx + (ey - F.y) * ly) / (l * l);
        return egen < d + 2 * h && t >= 0.15 && t <= 0.85 && egen + 0.2 * e.h < tillSträckan(ex, ey, xA, yA, x1, y1) &&
               egen + 0.2 * e.h < tillSträckan(ex, ey, xA, yA, x2, y2) &&
               egen + 0.2 * e.h < tillSträckan(ex, ey, x1, y1, x2, y2);
    };
    // The text beside the height's middle, a blank clear of it; failing
    // that the word alone: the blanks about the text clear a line it is
    // printed on, and beside the height, by the square's edge or a near
    // side, the word may fit where the blanks would not.
    const QString kort = text.trimmed();
    for (int försök = 0; försök < 2; ++försök) {
        const QString& t = försök == 0 ? text : kort;
        if (försök == 1 && (kort.isEmpty() || kort.size() == text.size())) break;
        const double tw = ut.TextWidth(t);
        const double td = 0.5 * (std::fabs(nx) * tw + std::fabs(ny) * h) + blank;
        const Etikettruta önskad{mx + td * nx - tw / 2, my + td * ny - h / 2, tw, h};
        if (const std::optional<Etikettruta> r = platser->Sök(önskad, platser->Sida(), {}, nära)) {
            platser->Ta(*r);
            ut.SetCurrentX(r->x);
            ut.SetCurrentY(r->y);
            SkrivOpak(ut, t);
            return;
        }
    }
    // No such place: the nearest free one within reach of the height.
    Platsa(ut, platser, text, mx + d * nx, my + d * ny, {}, [&](const Etikettruta& e) {
        return tillSträckan(e.MittX(), e.MittY(), F.x, F.y, xA, yA) < d + 2 * h;
    });
    SkrivOpak(ut, text);
}

}  // namespace

void frmUTGeometri::Höjd(double BreddIn, double xFrånIn, double yFrånIn, double x2In, double y2In,
                         double x1In, double y1In, bool RätMarkeringIn, const QString& BeteckningIn,
                         const QString& TextIn, double /*TjockIn*/, double LinjeBreddIn) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    const float xA = CSng(xFrånIn), yA = CSng(yFrånIn);
    const float x1 = CSng(x1In), y1 = CSng(y1In), x2 = CSng(x2In), y2 = CSng(y2In);
    Byte tjocklek = CByte(LinjeBreddIn);
    if (tjocklek == 0) tjocklek = 1;
    const Fot F = Höjdfot(xA, yA, x1, y1, x2, y2);
    const float xF = F.x, yF = F.y;

    ut.SetDrawStyle(Linjestil::Heldragen);
    StreckaLinje(xF, yF, xA, yA, tjocklek);
    const float d1 = Avstånd(xF, yF, x1, y1);
    const float d2 = Avstånd(xF, yF, x2, y2);
    const float d = Avstånd(x1, y1, x2, y2);
    if (d1 > d) StreckaLinje(xF, yF, x2, y2, tjocklek);
    if (d2 > d) StreckaLinje(xF, yF, x1, y1, tjocklek);
    ut.SetDrawStyle(Linjestil::Heldragen);
    // With a placer the foot's name and the height's text keep off the
    // height and the base drawn on to its foot.
    if (Etiketter) {
        Etiketter->SättLuft(Etikettluft(ut));
        Etiketter->Linje(xF, yF, xA, yA);
        if (d1 > d) Etiketter->Linje(xF, yF, x2, y2);
        if (d2 > d) Etiketter->Linje(xF, yF, x1, y1);
    }

    if (RätMarkeringIn) {
        if (d2 > d1)
            MarkeraRätVinkel(W, xF, yF, xA, yA, x2, y2);
        else
            MarkeraRätVinkel(W, xF, yF, xA, yA, x1, y1);
    }
    FotensNamn(ut, BeteckningIn, F, xA, yA, Etiketter);
    if (!TextIn.isEmpty()) HöjdensText(ut, TextIn, F, xA, yA, x1, y1, x2, y2, Etiketter);
    ut.SetDrawWidth(1);
    ut.SetDrawStyle(Linjestil::Heldragen);
    ut.SetCurrentX(0);
    ut.SetCurrentY(0);
}

void frmUTGeometri::Höjd2(double BreddIn, double xFrånIn, double yFrånIn, double x2In, double y2In,
                          double x1In, double y1In, bool RätMarkeringIn, const QString& BeteckningIn,
                          const QString& TextIn) {
    Yta& ut = Ut();
    const float xA = CSng(xFrånIn), yA = CSng(yFrånIn);
    const float x1 = CSng(x1In), y1 = CSng(y1In), x2 = CSng(x2In), y2 = CSng(y2In);
    const Fot F = Höjdfot(xA, yA, x1, y1, x2, y2);

    ut.SetDrawStyle(Linjestil::Prickad);
    ut.Line(F.x, F.y, xA, yA);
    const float d1 = Avstånd(F.x, F.y, x1, y1);
    const float d2 = Avstånd(F.x, F.y, x2, y2);
    const float d = Avstånd(x1, y1, x2, y2);
    if (d1 > d) ut.Line(F.x, F.y, x2, y2);
    if (d2 > d) ut.Line(F.x, F.y, x1, y1);
    ut.SetDrawStyle(Linjestil::Heldragen);
    if (RätMarkeringIn) {
        if (d2 > d1)
            MarkeraRätVinkel(BreddIn, F.x, F.y, xA, yA, x2, y2);
        else
            MarkeraRätVinkel(BreddIn, F.x, F.y, xA, yA, x1, y1);
    }
    FotensNamn(ut, BeteckningIn, F, xA, yA, nullptr);
    if (!TextIn.isEmpty()) {
        Centrera(ut, TextIn, (F.x + xA) / 2.0, (F.y + yA) / 2.0);
        SkrivOpak(ut, TextIn);
    }
    ut.SetDrawWidth(1);
    ut.SetDrawStyle(Linjestil::Heldragen);
    ut.SetCurrentX(0);
    ut.SetCurrentY(0);
}

void frmUTGeometri::MarkeraVinkel(double BreddIn, double x1In, double y1In, double XMin, double YMin,
                                  double x2In, double y2In, bool Största, const QString& TextIn,
                                  double RadieÄndringIn, bool Hörn) {
    MarkeraVinkelSida(
        BreddIn, x1In, y1In, XMin, YMin, x2In, y2In,
        [Största](double a1, double a2) { return (static_cast<float>(a2 - a1) > 3.1415927f) == Största; }, TextIn,
        RadieÄndringIn, Hörn);
}

void frmUTGeometri::MarkeraVinkelMot(double BreddIn, double x1In, double y1In, double XMin, double YMin,
                                     double x2In, double y2In, double Mot, const QString& TextIn,
                                     double RadieÄndringIn) {
    double d = std::fmod(Mot, 360.0);
    if (d < 0) d += 360;
    d = d / 360 * 2 * kPi15;
    // The ray directions come from whole twips: a direction along a ray
    // (an angle of 0) counts as inside.
    constexpr double kNära = 1e-3;
    MarkeraVinkelSida(
        BreddIn, x1In, y1In, XMin, YMin, x2In, y2In,
        [d](double a1, double a2) { return a1 - kNära <= d && d <= a2 + kNära; }, TextIn, RadieÄndringIn);
}

void frmUTGeometri::MarkeraVinkelSida(double BreddIn, double x1In, double y1In, double XMin, double YMin,
                                      double x2In, double y2In,
                                      const std::function<bool(double a1, double a2)>& inre,
                                      const QString& TextIn, double RadieÄndringIn, bool Hörn) {
    Yta& ut = Ut();
    const Heltal B = CInt(BreddIn);
    const double s = BreddIn / 9000;
    const float Mx = CSng(XMin), My = CSng(YMin);
    double a1 = Riktning(Mx, My, CSng(x1In), CSng(y1In)) / 360.0 * 2 * kPi15;
    double a2 = Riktning(Mx, My, CSng(x2In), CSng(y2In)) / 360.0 * 2 * kPi15;
    if (a1 > a2) std::swap(a1, a2);
    Heltal r = CInt(s * 500);
    const float ändring = CSng(RadieÄndringIn);
    if (ändring != 0) r = CInt(r * static_cast<double>(ändring));
    double b = (a1 + a2) / 2;

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(B));
    ut.SetDrawWidth(Linjebredd(B, 2));
    ut.SetFontBold(false);
    ut.SetFontTransparent(false);

    const bool innanför = inre(a1, a2);
    if (Etiketter) Etiketter->SättLuft(Etikettluft(ut));
    if (innanför) {
        ut.Circle(Mx, My, r, std::nullopt, a1, a2);
        if (Etiketter) Etiketter->Båge(Mx, My, r, a1, a2);
    } else {
        ut.Circle(Mx, My, r, std::nullopt, a2, kTvåPi15);
        if (a1 > 0) ut.Circle(Mx, My, r, std::nullopt, 0.0, a1);
        if (Etiketter) Etiketter->Båge(Mx, My, r, a2, a1 + kTvåPi15);
        b += kPi15;
    }
    if (!TextIn.isEmpty()) {
        // A text that the placer moves stays inside its angle and beyond
        // the arc.
        // At a corner it also stands before the side joining its legs'
        // ends: past a triangle's third side it would read as the far
        // corners' text.
        const double p1x = CSng(x1In), p1y = CSng(y1In), p2x = CSng(x2In), p2y = CSng(y2In);
        const auto sidan = [&](double x, double y) { return (p2x - p1x) * (y - p1y) - (p2y - p1y) * (x - p1x); };
        const auto iVinkeln = [&](const Etikettruta& e) {
            const double dx = e.MittX() - Mx, dy = My - e.MittY();
            if (std::hypot(dx, dy) < r) return false;
            if (Hörn && (sidan(e.MittX(), e.MittY()) > 0) != (sidan(Mx, My) > 0)) return false;
            double v = std::atan2(dy, dx);
            if (v < 0) v += kTvåPi15;
            const bool mellan = a1 <= v && v <= a2;
            return mellan == innanför;
        };
        const double wx = Mx + s * 850 * std::cos(b), wy = My - s * 850 * std::sin(b);
        if (!Etiketter) {
            Platsa(ut, Etiketter, TextIn, wx, wy);
        } else {
            const double w = ut.TextWidth(TextIn), h = ut.TextHeight(TextIn);
            const Etikettruta önskad{wx - w / 2, wy - h / 2, w, h};
            // A text that moves stays by its own corner, as a reader pairs
            // a text with the corner it stands nearest: nearer its vertex
            // than any other corner of the figure, and where it is set
            // smaller or given a leader, within three rows of its wished
            // place.
            const double räckvidd = 3 * h;
            const double halva = (innanför ? a2 - a1 : kTvåPi15 - (a2 - a1)) / 2;
            const double full = ut.FontSize();
            const auto bort = [&](const Etikettruta& e) { return std::hypot(e.MittX() - wx, e.MittY() - wy); };
            // The free place in the angle by its corner, in type of the
            // size given, within längst of the wished place. In a corner
            // too narrow for the text near its arc, the free places between
            // the legs lie in a strip too thin for the search's rings: the
            // text goes out along the bisector to where it clears both legs,
            // and the search starts there too (the nearer of the two places
            // wins).
            const auto iVinkelnVid = [&](double storlek, double längst) {
                ut.SetFontSize(storlek);
                const double sw = ut.TextWidth(TextIn), sh = ut.TextHeight(TextIn);
                std::optional<Etikettruta> e =
                    Etiketter->SökVidHörnet({wx - sw / 2, wy - sh / 2, sw, sh}, Mx, My, längst, {}, iVinkeln);
                if (Hörn && halva > 0 && halva < kPi15 / 2) {
                    double behövs = 0;
                    for (const double a : {a1, a2})
                        behövs =
                            std::max(behövs, 0.5 * sw * std::fabs(std::sin(a)) + 0.5 * sh * std::fabs(std::cos(a)));
                    const double d = std::max(s * 850, (behövs + Etikettluft(ut) + 2) / std::sin(halva));
                    const double fx = Mx + d * std::cos(b), fy = My - d * std::sin(b);
                    const std::optional<Etikettruta> mellanBenen =
                        Etiketter->SökVidHörnet({fx - sw / 2, fy - sh / 2, sw, sh}, Mx, My, längst, {}, iVinkeln);
                    if (mellanBenen && (!e || bort(*mellanBenen) < bort(*e))) e = mellanBenen;
                }
                return e;
            };
            // Smaller type, a tenth at a time, down to half the size but not
            // below 6 points.
            const double golv = std::min(full, std::max(6.0, 0.5 * full));
            std::vector<double> storlekar;
            for (int steg = 0; full * (1 - 0.1 * steg) >= golv - 1e-9; ++steg)
                storlekar.push_back(full * (1 - 0.1 * steg));
            if (storlekar.back() > golv + 1e-9) storlekar.push_back(golv);
            double vald = full;
            std::optional<Etikettruta> funnen;
            // An angle whose vertex other angles may share opens on inside
            // its own: its text goes farther out in it, in its size, before
            // it is set smaller; a corner's text is set smaller first.
            if (!Hörn) funnen = iVinkelnVid(full, 1.5 * Etiketter->Sida());
            for (std::size_t i = 0; !funnen && i < storlekar.size(); ++i)
                if ((funnen = iVinkelnVid(storlekar[i], räckvidd))) vald = storlekar[i];
            // No room in the angle at all: the text goes to the nearest
            // free place that is still nearer its corner than any other, in
            // the same sizes, with a thin leader from the arc to it (across
            // a leg where it stands outside the angle), which tells whose it
            // is also beside another angle at the vertex. The leader starts
            // at the arc's middle, or where a text there hides it, at a
            // point of the arc nearer one of its ends.
            std::optional<Etikettplatser::MedLedare> ledare;
            std::vector<Hörnpunkt> från;
            const double båge = innanför ? a2 - a1 : kTvåPi15 - (a2 - a1);
            for (const double t : {0.0, -0.2, 0.2, -0.35, 0.35}) {
                const double v = b + t * båge;
                från.push_back({Mx + r * std::cos(v), My - r * std::sin(v)});
            }
            const auto utanförBågen = [&](const Etikettruta& e) {
                return std::hypot(e.MittX() - Mx, e.MittY() - My) >= r;
            };
            for (std::size_t i = 0; !funnen && !ledare && i < storlekar.size(); ++i) {
                ut.SetFontSize(storlekar[i]);
                const double sw = ut.TextWidth(TextIn), sh = ut.TextHeight(TextIn);
                ledare = Etiketter->SökMedLedare({wx - sw / 2, wy - sh / 2, sw, sh}, Mx, My, från, räckvidd,
                                                 Etikettluft(ut), utanförBågen);
                if (ledare) vald = storlekar[i];
            }
            // Failing that, a corner's text farther out in its angle, still
            // before the third side and by its corner.
            if (Hörn && !funnen && !ledare) funnen = iVinkelnVid(full, 1.5 * Etiketter->Sida());
            ut.SetFontSize(full);
            ut.SättMindreTyp(vald);
            // Nowhere by its corner: the text stays where it was wished,
            // for the label rule.
            const Etikettruta e = funnen ? *funnen : ledare ? ledare->ruta : önskad;
            Etiketter->Ta(e);
            ut.SetCurrentX(e.x);
            ut.SetCurrentY(e.y);
            SkrivOpak(ut, TextIn);
            if (ledare) {
                const double bredd = ut.DrawWidth();
                ut.SetDrawWidth(1);
                ut.Line(ledare->x1, ledare->y1, ledare->x2, ledare->y2);
                Etiketter->SättLuft(Etikettluft(ut));
                Etiketter->Linje(ledare->x1, ledare->y1, ledare->x2, ledare->y2);
                ut.SetDrawWidth(bredd);
            }
        }
        if (!Etiketter) SkrivOpak(ut, TextIn);
    }
    ut.SetFontTransparent(true);
    ut.SetCurrentX(0);
    ut.SetCurrentY(0);
}

void frmUTGeometri::MarkeraRätVinkel(double BreddIn, double XSpetsIn, double YSpetsIn, double x1In,
                                     double y1In, double x2In, double y2In, bool StorHakeIn,
                                     const QString& VinkelTextIn) {
    Yta& ut = Ut();
    const Heltal B = CInt(BreddIn);
    const double s = BreddIn / 9000;
    const float Vx = CSng(XSpetsIn), Vy = CSng(YSpetsIn);
    const float P1x = CSng(x1In), P1y = CSng(y1In), P2x = CSng(x2In), P2y = CSng(y2In);
    const double h = s * (StorHakeIn ? 450 : 280);
    const float d1 = Avstånd(Vx, Vy, P1x, P1y);
    const float d2 = Avstånd(Vx, Vy, P2x, P2y);
    double Ax = Vx, Ay = Vy, Cx = Vx, Cy = Vy;
    if (d1 != 0) {
        Ax = Vx + h * (P1x - Vx) / d1;
        Ay = Vy + h * (P1y - Vy) / d1;
    }
    if (d2 != 0) {
        Cx = Vx + h * (P2x - Vx) / d2;
        Cy = Vy + h * (P2y - Vy) / d2;
    }
    const double Qx = Ax + Cx - Vx, Qy = Ay + Cy - Vy;

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(B));
    ut.SetDrawWidth(Linjebredd(B, 2));
    if (d1 != 0 && d2 != 0) {
        ut.Line(Ax, Ay, Qx, Qy);
        ut.LineTill(Cx, Cy);
        if (Etiketter) {
            Etiketter->SättLuft(Etikettluft(ut));
            Etiketter->Linje(Ax, Ay, Qx, Qy);
            Etiketter->Linje(Qx, Qy, Cx, Cy);
        }
    }
    if (!VinkelTextIn.isEmpty()) {
        const float r1 = Riktning(Vx, Vy, P1x, P1y, true);
        const float r2 = Riktning(Vx, Vy, P2x, P2y, true);
        const float m = RiktningMellan(r1, r2);
        const double t = s * (StorHakeIn ? 1000 : 800);
        Platsa(ut, Etiketter, VinkelTextIn, Vx + t * std::cos(m), Vy - t * std::sin(m));
        SkrivOpak(ut, VinkelTextIn);
    }
    ut.SetCurrentX(0);
    ut.SetCurrentY(0);
}

void frmUTGeometri::Punktbeteckning(double BreddIn, double xin, double yIn, double VinkelIn,
                                    const QString& TextIn, double SpelrumIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = CInt(BreddIn);
    const Heltal Px = CInt(xin), Py = CInt(yIn);
    const double v = VinkelIn / 360 * 2 * kPi15;
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(Textstorlek(B, 6));
    const auto mot = [&](const Etikettruta& e) {
        const double dx = e.MittX() - Px, dy = Py - e.MittY();
        if (dx == 0 && dy == 0) return false;
        const double skillnad = std::remainder(std::atan2(dy, dx) - v, 2 * kPi15);
        return std::fabs(skillnad) <= SpelrumIn / 360 * 2 * kPi15;
    };
    Platsa(ut, Etiketter, TextIn, Px + 0.027 * B * std::cos(v), Py - 0.027 * B * std::sin(v), {}, mot);
    SkrivOpak(ut, TextIn);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUTGeometri::CirkelSektor(double BreddIn, double VinkelIn, double StartVinkelIn,
                                 bool MarkeraVinkelIn, const QString& VinkelTextIn,
                                 const QString& RadietextIn, std::optional<QString> RubrikIn,
                                 const QString& RandTextIn, const QString& FälttextIn,
                                 bool MarkeraRätIn, const QString& RadieBet1In,
                                 const QString& RadieBet2In, const QString& RadieText2In) {
    Yta& ut = Ut();
    float Vg = CSng(VinkelIn);
    if (Vg > 179.5f && Vg <= 180.0f) Vg = 179.5f;
    else if (Vg > 180.0f && Vg < 180.5f) Vg = 180.5f;
    const float V = GraderTillRad(Vg);
    const float S = GraderTillRad(StartVinkelIn);
    const float E = S + V;
    const Heltal X0 = CInt(ut.CurrentX());
    const Heltal Y0 = CInt(ut.CurrentY());
    const Heltal B = CInt(BreddIn);

    Heltal r = CInt(0.87 * B / 2);
    Heltal cx = CInt(B / 2.0 + X0);
    Heltal cy = CInt(B / 2.0 + Y0);
    const double M = S + V / 2.0;
    if (V < 3.1415927f) {
        if (V < 1.5707964f) r = CInt(1.55 * r);
        cx = CInt(cx - 0.5 * r * std::cos(M));
        cy = CInt(cy + 0.5 * r * std::sin(M));
    } else if (V < 4.712389f) {
        cx = CInt(cx - 0.2 * r * std::cos(M));
        cy = CInt(cy + 0.2 * r * std::sin(M));
    }
    const Heltal Pmx = CInt(cx + r * std::cos(M)), Pmy = CInt(cy - r * std::sin(M));

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(B));
    ut.SetDrawWidth(Linjebredd(B, 2));
    if (E <= 6.2831855f) {
        ut.Circle(cx, cy, r, std::nullopt, S, E);
    } else {
        ut.Circle(cx, cy, r, std::nullopt, S, kTvåPi15);
        ut.Circle(cx, cy, r, std::nullopt, 0.0, E - kTvåPi15);
    }
    const Heltal Pex = CInt(cx + r * std::cos(E)), Pey = CInt(cy - r * std::sin(E));
    ut.Line(cx, cy, Pex, Pey);
    const Heltal Psx = CInt(cx + r * std::cos(S)), Psy = CInt(cy - r * std::sin(S));
    ut.Line(cx, cy, Psx, Psy);

    if (MarkeraVinkelIn)
        MarkeraVinkel(B, Psx, Psy, cx, cy, Pex, Pey, V > 3.1415927f, VinkelTextIn, 0);
    const auto radietext = [&](const QString& text, double x, double y) {
        if (text.isEmpty()) return;
        Centrera(ut, text, x, y);
        ut.SetFontTransparent(false);
        ut.SetFontName(QStringLiteral("Arial"));
        ut.SetFontSize(Textstorlek(B, 5));
        ut.Print(text);
        ut.SetFontTransparent(true);
    };
    radietext(RadietextIn, (cx + Psx) / 2.0, (Psy + cy) / 2.0);
    if (RubrikIn) {
        ut.SetCurrentY(Y0 + 0.02 * B);
        ut.SetCurrentX(X0 + 0.98 * B - ut.TextWidth(*RubrikIn));
        ut.Print(*RubrikIn);
        ut.SetFontBold(false);
    }
    radietext(RandTextIn, Pmx, Pmy);
    if (!FälttextIn.isEmpty()) {
        Centrera(ut, FälttextIn, CInt((Pmx + cx) / 2.0), CInt((cy + Pmy) / 2.0));
        SkrivOpak(ut, FälttextIn);
    }
    if (MarkeraRätIn) MarkeraRätVinkel(B, cx, cy, Psx, Psy, Pex, Pey, true);
    const auto radiebet = [&](const QString& text, double px, double py) {
        if (text.isEmpty()) return;
        ut.SetFontName(QStringLiteral("Arial"));
        ut.SetFontSize(Textstorlek(B, 5));
        Centrera(ut, text, px + 0.05 * (px - cx), py + 0.05 * (py - cy));
        ut.Print(text);
    };
    radiebet(RadieBet1In, Psx, Psy);
    radiebet(RadieBet2In, Pex, Pey);
    radietext(RadieText2In, (cx + Pex) / 2.0, (Pey + cy) / 2.0);
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

void frmUTGeometri::BågBit(double BreddIn, double xFrånIn, double yFrånIn, double xTillIn,
                           double yTillIn, double GapGraderIn) {
    Yta& ut = Ut();
    (void)CInt(BreddIn);
    const Heltal xF = CInt(xFrånIn), yF = CInt(yFrånIn), xT = CInt(xTillIn), yT = CInt(yTillIn);
    const double dx = xF - xT, dy = yF - yT;
    const float r = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    const float d = Riktning(xF, yF, xT, yT, true);
    const float g = GraderTillRad(GapGraderIn);
    const float a1 = d - g / 2, a2 = d + g / 2;
    const Färg svart = QBColor(0);
    if (a1 < 0) {
        ut.Circle(xF, yF, r, svart, a1 + kTvåPi15, kTvåPi15);
        ut.Circle(xF, yF, r, svart, 0.0, a2);
    } else if (a2 > 6.2831855f) {
        ut.Circle(xF, yF, r, svart, a1, kTvåPi15);
        ut.Circle(xF, yF, r, svart, 0.0, a2 - kTvåPi15);
    } else {
        ut.Circle(xF, yF, r, svart, a1, a2);
    }
}

void frmUTGeometri::SkrivText(double BreddIn, double xin, double yIn, const QString& TextIn,
                              double StorIn, const QString& TypIn) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    const Heltal x0 = CInt(ut.CurrentX()), y0 = CInt(ut.CurrentY());
    const float w = W;
    ut.SetCurrentX(CInt(CSng(xin) / 100 * w + static_cast<float>(x0)));
    ut.SetCurrentY(CInt(w * CSng(yIn) / 100 + static_cast<float>(y0)));
    ut.SetFontSize(StorIn);
    ut.SetFontName(TypIn);
    ut.Print(TextIn);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUTGeometri::CirkelTom(double BreddIn, double xin, double yIn, double RadieIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX()), y0 = CInt(ut.CurrentY());
    const Heltal W = CInt(BreddIn);
    const float w = W;
    const Heltal X = CInt(CSng(xin) / 100 * w + static_cast<float>(x0));
    const Heltal Y = CInt(w * CSng(yIn) / 100 + static_cast<float>(y0));
    const Heltal r = CInt(w * CSng(RadieIn) / 100);
    ut.Circle(X, Y, r);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
