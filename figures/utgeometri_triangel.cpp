// Triangles from three sides: the general triangle and the two triangles
// with a transversal.
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include "core/falt.h"
#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/utyta.h"

#include <algorithm>
#include <cmath>

namespace zok {

using namespace geometri_intern;

namespace {

// The angle from its cosine, as atan(-x / sqrt(1 - x^2)) + 2 atan(1).
double VinkelAvCosinus(double x) { return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0); }

}  // namespace

// Solves the triangle from its three side lengths, inscribes it in a circle in a square of side B,
// centres it there and draws the sides. Strokes that come later are reported to the placer in
// advance, so the same corner tables serve twice: first to register a height or an arc, then to
// draw it. The tables must therefore give the same geometry in both passes.
void frmUTGeometri::Triangel(double BreddIn, double LängdBasIn, double LängdVäSidaIn,
                             double LängdHöSidaIn, double RoteraIn, const QString& HörnBet1In,
                             const QString& HörnBet2In, const QString& HörnBet3In,
                             const QString& VinkelBet1In, const QString& VinkelBet2In,
                             const QString& VinkelBet3In, const QString& SidText1In,
                             const QString& SidText2In, const QString& SidText3In, bool Höjd1In,
                             bool Höjd2In, bool Höjd3In, bool MarkerarätIn1, bool MarkerarätIn2,
                             bool MarkerarätIn3, const QString& HöjdFotBet1In,
                             const QString& HöjdFotBet2In, const QString& HöjdFotBet3In,
                             const QString& HöjdText1In, const QString& HöjdText2In,
                             const QString& HöjdText3In, const QString& TextIMittenIn,
                             const QString& BågarIn, const QString& RubrikIn) {
    Yta& ut = Ut();
    const Heltal B = CInt(BreddIn);
    const float b = CSng(LängdVäSidaIn), c = CSng(LängdHöSidaIn);
    const float a = PythagorasPuff(CSng(LängdBasIn), b, c);
    const float rotera = CSng(RoteraIn);

    // The position on entry is the square's upper left corner. It is read before anything is
    // drawn, since lines and text move the current position.
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const double cx = x0 + B / 2.0, cy = y0 + B / 2.0;
    // A radius of 0.45 B leaves 0.05 B outside the circle for names and texts: with B = 9000 that
    // is R = 4050 and a margin of 450.
    const double R = 0.45 * B;

    ut.SetDrawWidth(1);
    ut.SetFontName(QStringLiteral("Arial"));
    // The size follows the square down to 4 points: B = 9000 gives 24 and B = 1500 gives 4, while
    // B = 1200 would give 3.2 and takes FigurText(B) instead.
    ut.SetFontSize(24.0 * B / 9000 >= 4 ? 24.0 * B / 9000 : FigurText(B));

    // The cast stands before the multiplication so that the squares are formed in double; their
    // differences below would suffer from float rounding.
    const double aa = static_cast<double>(a) * a, bb = static_cast<double>(b) * b,
                 cc = static_cast<double>(c) * c;
    // Law of cosines: g1 is the angle at corner 1, between the base a and the left side b, and g2
    // the one at corner 2, between a and the right side c. VinkelAvCosinus divides by sqrt(1 -
    // x^2), so it needs a cosine strictly between -1 and 1.
    const double g1 = VinkelAvCosinus(KlämdCosinus(aa + bb - cc, 2.0 * a * b, 0.9999));
    const double g2 = VinkelAvCosinus(KlämdCosinus(aa + cc - bb, 2.0 * a * c, 0.9999));

    // Inscribed: the arc over each side is twice the opposite angle.
    double t2 = 0, t3 = 2 * g1, t1 = 2 * g1 + 2 * g2;
    // Turns the corners so that t1 + t2 is half a turn. Corners 1 and 2 then have equal sines and
    // opposite cosines, which makes the base horizontal. With three equal sides t1, t2, t3 start
    // as 240, 0 and 120 degrees, delta is 30, and they end as 210, -30 and 90: corner 3 on top.
    const double delta = (t1 - kPi15) / 2;
    t1 -= delta;
    t2 -= delta;
    t3 -= delta;
    // Adding the same angle to the three corners turns the figure about the circle's centre. The y
    // coordinate is subtracted below, so a positive rotation goes counterclockwise on a surface
    // whose y grows downwards.
    if (rotera != 0) {
        const double vrid = rotera * 2 * kPi15 / 360;
        t1 += vrid;
        t2 += vrid;
        t3 += vrid;
    }
    Fält<PunktF, 1, 3> h;
    const double vinklar[] = {t1, t2, t3};
    for (int k = 1; k <= 3; ++k)
        h[k] = {static_cast<float>(cx + R * std::cos(vinklar[k - 1])),
                static_cast<float>(cy - R * std::sin(vinklar[k - 1]))};
    // The circle's centre lies outside an obtuse triangle, so the triangle's bounding box is
    // centred instead. With 120 degrees at the top, corners 1 and 2 lie 0.5 R and corner 3 R above
    // cy; dy is then 0.75 R, and they end 0.25 R below and above it. The size is not changed. This
    // comes after the rotation, because turning changes the box.
    const float xmin = std::min({h[1].x, h[2].x, h[3].x}), xmax = std::max({h[1].x, h[2].x, h[3].x});
    const float ymin = std::min({h[1].y, h[2].y, h[3].y}), ymax = std::max({h[1].y, h[2].y, h[3].y});
    const double dx = cx - (xmin + xmax) / 2.0, dy = cy - (ymin + ymax) / 2.0;
    for (PunktF& p : h) {
        p.x = static_cast<float>(p.x + dx);
        p.y = static_cast<float>(p.y + dy);
    }

    ut.SetDrawWidth(1);
    ut.Line(h[1].x, h[1].y, h[3].x, h[3].y);
    ut.Line(h[1].x, h[1].y, h[2].x, h[2].y);
    ut.Line(h[2].x, h[2].y, h[3].x, h[3].y);

    // One placer holds every stroke of the figure before any label is
    // written: the sides, the heights and their feet's extensions, the
    // right-angle hooks and the angles' arcs, and the caption written in the
    // top right corner at the end. Each label then keeps off all of them and
    // off the labels written before it: the corners' names first, then the
    // angles' texts, the side texts, and each height's foot name and text.
    const float storlek = ut.FontSize();
    Etikettplatser platser(x0, y0, B);
    // The clearance is taken from the surface's present state, so it is set again after each
    // change of draw width below, before strokes of that width are registered.
    platser.SättLuft(Etikettluft(ut));
    // The numbers identify the sides in the placer. A side text later hands over its own side's
    // number, so that it may stand on that line while keeping off the others.
    const int s13 = platser.Linje(h[1].x, h[1].y, h[3].x, h[3].y);
    const int s12 = platser.Linje(h[1].x, h[1].y, h[2].x, h[2].y);
    const int s23 = platser.Linje(h[2].x, h[2].y, h[3].x, h[3].y);

    // Heights: start corner, then the opposite side's second and first end.
    const bool höjd[] = {Höjd1In, Höjd2In, Höjd3In};
    const QString* fotbet[] = {&HöjdFotBet1In, &HöjdFotBet2In, &HöjdFotBet3In};
    const QString* höjdtext[] = {&HöjdText1In, &HöjdText2In, &HöjdText3In};
    const int höjdhörn[3][3] = {{1, 3, 2}, {2, 3, 1}, {3, 1, 2}};
    const Byte höjdbredd = Textstorlek(B, 1.5);
    ut.SetDrawWidth(höjdbredd);
    platser.SättLuft(Etikettluft(ut));
    for (int k = 0; k < 3; ++k) {
        if (!höjd[k]) continue;
        const PunktF& f = h[höjdhörn[k][0]];
        const PunktF& p2 = h[höjdhörn[k][1]];
        const PunktF& p1 = h[höjdhörn[k][2]];
        // The foot on the base's line, and the base drawn on to it when it
        // falls outside the side.
        const double bx = p2.x - p1.x, by = p2.y - p1.y, bb = bx * bx + by * by;
        // t tells where the foot falls along the base: 0 at p1, 1 at p2, outside that range beyond
        // an end. With p1 = (0, 0), p2 = (10, 0) and f = (12, 5), t is 120 / 100 = 1.2 and the
        // foot is (12, 0), so the stretch from there to p2 is registered too. If the ends
        // coincide, t is 0 and the foot is p1.
        const double t = bb > 0 ? ((f.x - p1.x) * bx + (f.y - p1.y) * by) / bb : 0;
        const double fx = p1.x + t * bx, fy = p1.y + t * by;
        // Nothing is drawn here; Höjd draws the height near the end of the method. Registering it
        // now makes the corner names, angle texts and side texts keep clear of it.
        platser.Linje(f.x, f.y, fx, fy);
        if (t < 0) platser.Linje(fx, fy, p1.x, p1.y);
        if (t > 1) platser.Linje(fx, fy, p2.x, p2.y);
    }

    // The angles' arcs, as MarkeraVinkel draws them: the smaller angle
    // between the sides, at a radius of 500 ninethousandths of the square.
    const QString* vinkelbet[] = {&VinkelBet1In, &VinkelBet2In, &VinkelBet3In};
    // Each row holds one arm's end, the vertex and the other arm's end; row k has corner k + 1 as
    // its vertex. The loop that calls MarkeraVinkel reads the same rows.
    const int båge[3][3] = {{3, 1, 2}, {3, 2, 1}, {1, 3, 2}};
    ut.SetDrawWidth(Linjebredd(B, 2));
    platser.SättLuft(Etikettluft(ut));
    for (int k = 0; k < 3; ++k) {
        if (vinkelbet[k]->isEmpty()) continue;
        const PunktF &p1 = h[båge[k][0]], &m = h[båge[k][1]], &p2 = h[båge[k][2]];
        double a1 = GraderTillRad(Riktning(m.x, m.y, p1.x, p1.y)), a2 = GraderTillRad(Riktning(m.x, m.y, p2.x, p2.y));
        if (a1 > a2) std::swap(a1, a2);
        const Heltal r = CInt(B / 9000.0 * 500);
        // With the directions sorted, a difference above half a turn means that the smaller angle
        // passes through 0 degrees. For 10 and 350 degrees the arc runs from 350 to 370, 20
        // degrees wide, instead of 340 degrees the other way round.
        if (a2 - a1 > kPi15) platser.Båge(m.x, m.y, r, a2, a1 + kTvåPi15);
        else platser.Båge(m.x, m.y, r, a1, a2);
    }

    // The right-angle hooks at the corners, before the labels.
    const MedEtikettplatser lånade(*this, platser);
    const bool rät[] = {MarkerarätIn1, MarkerarätIn2, MarkerarätIn3};
    // Each row holds the vertex first and then the far ends of its two arms, so flag k marks
    // corner k + 1.
    const int räthörn[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 2, 1}};
    for (int k = 0; k < 3; ++k) {
        if (!rät[k]) continue;
        const PunktF &v = h[räthörn[k][0]], &p1 = h[räthörn[k][1]], &p2 = h[räthörn[k][2]];
        MarkeraRätVinkel(B, v.x, v.y, p1.x, p1.y, p2.x, p2.y);
    }
    ut.SetDrawWidth(1);
    platser.SättLuft(Etikettluft(ut));

    // The corners' names: a corner under the caption has its name turned
    // about it, at most 110 degrees from straight out from the middle, to
    // the nearest free place.
    ut.SetFontSize(FigurText(B));
    // The caption's box is reserved before the first label is placed, though the caption is
    // printed last. The position, 1.1 text widths from the right edge, and the font size
    // FigurText(B) must agree with those used at the printing, or the labels would avoid the wrong
    // place.
    if (!RubrikIn.isEmpty()) {
        const double w = ut.TextWidth(RubrikIn);
        platser.Ta({x0 + B - 1.1 * w, y0, w, ut.TextHeight(RubrikIn)});
    }
    // The gap is one blank's width, measured while the size is still FigurText(B); the size goes
    // back to storlek on the next line.
    platser.SättMellanrum(ut.TextWidth(QStringLiteral(" ")));
    ut.SetFontSize(storlek);
    const QString* hörnbet[] = {&HörnBet1In, &HörnBet2In, &HörnBet3In};
    for (int k = 1; k <= 3; ++k)
        if (!hörnbet[k - 1]->isEmpty())
            Punktbeteckning(B, h[k].x, h[k].y, Riktning(cx, cy, h[k].x, h[k].y), *hörnbet[k - 1], 110);
    // Punktbeteckning can leave another font size behind, so the figure's size is set again.
    ut.SetFontSize(storlek);

    // The angles' texts stay inside their angles, beyond their arcs: in a
    // narrow corner the nearest such place clear of the sides lies farther
    // out between them.
    for (int k = 0; k < 3; ++k) {
        if (vinkelbet[k]->isEmpty()) continue;
        const PunktF &p1 = h[båge[k][0]], &m = h[båge[k][1]], &p2 = h[båge[k][2]];
        MarkeraVinkel(B, p1.x, p1.y, m.x, m.y, p2.x, p2.y, false, *vinkelbet[k], 0, true);
    }
    // The side texts in the figure's type, or the marks' when a mark or a
    // height is drawn.
    const auto på = [](bool b) { return b; };
    const bool märken = std::any_of(std::begin(höjd), std::end(höjd), på) ||
                        std::any_of(std::begin(rät), std::end(rät), på) ||
                        std::any_of(std::begin(vinkelbet), std::end(vinkelbet),
                                    [](const QString* t) { return !t->isEmpty(); });
    ut.SetFontSize(märken ? FigurText(B) : storlek);

    // Writes a text at the middle of the side from p to q. The side's number is passed along
    // because the midpoint lies on that very line; without it the placer would push the text away
    // from its own side.
    const auto sidtext = [&](const QString& text, const PunktF& p, const PunktF& q, int linje) {
        if (text.isEmpty()) return;
        Platsa(ut, &platser, text, (p.x + q.x) / 2.0, (p.y + q.y) / 2.0, {linje});
        SkrivOpak(ut, text);
    };
    // The texts are numbered base, left side, right side: text 1 belongs to corners 1 and 2, text
    // 2 to 1 and 3, and text 3 to 2 and 3.
    sidtext(SidText1In, h[1], h[2], s12);
    sidtext(SidText2In, h[1], h[3], s13);
    sidtext(SidText3In, h[2], h[3], s23);

    for (int k = 0; k < 3; ++k) {
        if (!höjd[k]) continue;
        const PunktF& f = h[höjdhörn[k][0]];
        const PunktF& p2 = h[höjdhörn[k][1]];
        const PunktF& p1 = h[höjdhörn[k][2]];
        Höjd(B, f.x, f.y, p2.x, p2.y, p1.x, p1.y, true, *fotbet[k], *höjdtext[k], 0, höjdbredd);
    }
    ut.SetFontSize(storlek);

    const float sparad = ut.FontSize();
    ut.SetFontSize(FigurText(B));
    // The mean of the corners lies inside the triangle whatever its shape. This text bypasses the
    // placer: it stays at that point even if a height or a label is there.
    Centrera(ut, TextIMittenIn, (h[1].x + h[2].x + h[3].x) / 3.0, (h[1].y + h[2].y + h[3].y) / 3.0);
    ut.Print(TextIMittenIn);
    ut.SetFontSize(sparad);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);

    // Compass arcs: whole pairs of corner digits; a pair with another
    // character is skipped.
    Hörnpar(BågarIn, 3, [&](int från, int till) {
        // The digits index h directly, which runs from 1 to 3, so the 3 given to Hörnpar must
        // match that bound. For example, "1223" asks for an arc from corner 1 to 2 and another
        // from 2 to 3.
        BågBit(B, CInt(h[från].x), CInt(h[från].y), CInt(h[till].x), CInt(h[till].y), 20);
    });

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
    // The same size as when the caption's box was reserved, so the width measured for the position
    // is the same again.
    ut.SetFontSize(FigurText(B));
    ut.SetCurrentX(x0 + B - 1.1 * ut.TextWidth(RubrikIn));
    ut.SetCurrentY(y0);
    ut.Print(RubrikIn);
}

namespace {

// A point in whole twips. Computed coordinates are rounded by CInt before they are stored, so
// points derived from others build on rounded values.
struct P16 {
    Heltal x = 0, y = 0;
};

// Point p moved k twips in direction d (degrees), rounded.
P16 Flytta(const P16& p, double k, double d) { return {CInt(PolärX(d, k, p.x, 0)), CInt(PolärY(d, k, 0, p.y))}; }

float Rikt(const P16& p, const P16& q) { return Riktning(p.x, p.y, q.x, q.y); }

}  // namespace

// Works in whole twips throughout. It finds the corners, moves and enlarges an obtuse triangle,
// derives the transversal, the dimension lines and the label centres from the corners, and rotates
// last, so that the derived points turn with the figure. Then come lines, angle marks and labels,
// in that order, because a label avoids only what has reached the placer before it.
void frmUTGeometri::TriangelMedTransversal(
    double BreddIn, double LängdBasIn, double LängdVäSidaIn, double LängdHöSidaIn, double RoteraIn,
    const QString& HörnBetNeVäIn, const QString& HörnBetNeHöIn, const QString& HörnBetUppeIn,
    double TransProcNerVäIn, double TransProcNerHöIn, const QString& TransBetVäIn,
    const QString& TransBetMittIn, const QString& TransHöBetIn, const QString& SidVäBetIn,
    const QString& SidHöBetIn, const QString& SidNereBetIn, const QString& SidVäPåBetIn,
    const QString& SidHöPåBetIn, const QString& SidDelNereVäBetIn, const QString& SidDelUppeVäBetIn,
    const QString& SidDelNereHöBetIn, const QString& SidDelUppeHöBetIn, const QString& RubrikIn,
    const QString& VinkelCIn, const QString& VinkelDÖIn, const QString& VinkelEÖIn,
    const QString& VinkelDNIn, const QString& VinkelENIn, const QString& VinkelAIn,
    const QString& VinkelBIn) {
    Yta& ut = Ut();
    const Heltal B = CInt(BreddIn);
    const float vä = CSng(LängdVäSidaIn), hö = CSng(LängdHöSidaIn);
    const float bas = PythagorasPuff(CSng(LängdBasIn), vä, hö);
    const float rotera = CSng(RoteraIn);
    // These are fractions of the side measured from corner 3, not percentages: 0.25 puts the
    // transversal's end a quarter of the way down, 0 at corner 3 and 1 at the base.
    const float t1 = CSng(TransProcNerVäIn), t2 = CSng(TransProcNerHöIn);

    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const double s = B / 9000.0;
    const double R = 0.45 * B;
    const double cx = x0 + B / 2.0, cy = y0 + B / 2.0;
    const Heltal L1 = CInt(s * 500), L2 = CInt(s * 200);

    // Slots 1 to 3 are the corners and 4 and 5 the transversal's ends on the left and right sides.
    // 6 and 7 end the left dimension line, 8 and 9 the right one, 10 to 17 are arrowhead points,
    // and 18 and 19 the centres of the right and left transversal labels. Slots 0 and 20 are not
    // used.
    Fält<P16, 0, 20> p;
    {
        const double bb = static_cast<double>(bas) * bas, vv = static_cast<double>(vä) * vä,
                     hh = static_cast<double>(hö) * hö;
        const double A1 = std::acos(KlämdCosinus(vv + bb - hh, 2.0 * vä * bas, 0.999));
        const double A2 = std::acos(KlämdCosinus(hh + bb - vv, 2.0 * hö * bas, 0.999));
        // The arc over a side is twice the opposite angle. Sides 3 (left), 4 (right) and 5 (base)
        // give A1 = 53.13 and A2 = 36.87 degrees, so th3 is 106.26 and th1 is 180. f is then 0,
        // and the base is the circle's horizontal diameter.
        double th2 = 0, th3 = 2 * A1, th1 = th3 + 2 * A2;
        // If A2 is lost in the sum, corners 1 and 3 would fall on the same point. Half a turn puts
        // corner 1 opposite corner 2 instead.
        if (th1 == th3) th1 = 3.1415927;
        const double f = (th1 - kPi15) / 2;
        th1 -= f;
        th2 = -f;
        th3 -= f;
        const double th[] = {th1, th2, th3};
        for (int k = 1; k <= 3; ++k)
            p[k] = {CInt(cx + R * std::cos(th[k - 1])), CInt(cy - R * std::sin(th[k - 1]))};
    }

    // An obtuse corner leaves the circle's centre outside the triangle: move
    // the triangle back to the middle and let it grow to the circle again.
    const float ang1 = VinkelMellanTrePunkter(p[2].x, p[2].y, p[1].x, p[1].y, p[3].x, p[3].y, false);
    // The vertex is the middle one of the three points. The array below starts with a dummy 0 so
    // that a corner's number is also its index.
    const float ang2 = VinkelMellanTrePunkter(p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, false);
    const float ang3 = VinkelMellanTrePunkter(p[1].x, p[1].y, p[3].x, p[3].y, p[2].x, p[2].y, false);
    const float ang[] = {0, ang1, ang2, ang3};
    // o is the corner tested for being obtuse, p and q are the other two, and oavgjort is the one
    // of them chosen when their angles are equal.
    struct Trubbig {
        int o, p, q, oavgjort;
    };
    const Trubbig ordning[] = {{1, 2, 3, 2}, {3, 1, 2, 1}, {2, 1, 3, 3}};
    bool flyttad = false;
    for (const Trubbig& t : ordning) {
        if (!(ang[t.o] > 90)) continue;
        // M is the middle of the side opposite the obtuse corner. The line from the circle's
        // centre through M is that side's perpendicular bisector, which the shift below follows.
        P16 M{CInt((p[t.p].x + p[t.q].x) / 2.0), CInt((p[t.p].y + p[t.q].y) / 2.0)};
        // Keeps the line through the centre and M from being vertical. An obtuse corner 3 leads
        // here readily, since corners 1 and 2 mirror each other about cx before rounding.
        if (M.x == cx) M.x = CInt(cx + 5);
        // The bisector leaves the triangle through the longer of the two short sides, which runs
        // from the obtuse corner to the smaller of the other angles. With 20 and 40 degrees left,
        // the 20 degree corner is taken. P is the exit point and Q the middle of the stretch from
        // M to P.
        const int sv = ang[t.p] < ang[t.q] ? t.p : ang[t.q] < ang[t.p] ? t.q : t.oavgjort;
        const P16 P{CInt(SkärningX(cx, cy, M.x, M.y, p[t.o].x, p[t.o].y, p[sv].x, p[sv].y)),
                    CInt(SkärningY(cx, cy, M.x, M.y, p[t.o].x, p[t.o].y, p[sv].x, p[sv].y))};
        const P16 Q{CInt((P.x + M.x) / 2.0), CInt((P.y + M.y) / 2.0)};
        Heltal sx = CInt(Q.x - cx), sy = CInt(Q.y - cy);
        // The ordinary shift brings Q to the centre. When the centre is nearer to M than M is to
        // Q, the shift is twice the way from centre to M: a side passing 100 twips above the
        // centre then passes 100 below it.
        if (Avstånd(cx, cy, M.x, M.y) < Avstånd(M.x, M.y, Q.x, Q.y)) {
            sx = CInt((M.x - cx) * 2);
            sy = CInt((M.y - cy) * 2);
        }
        for (int k = 1; k <= 3; ++k) p[k] = {Minus16(p[k].x, sx), Minus16(p[k].y, sy)};
        flyttad = true;
        // A triangle has at most one angle above 90 degrees, and the angles in ang describe the
        // corners before the move, so the search ends here.
        break;
    }
    if (flyttad) {
        // Grows the triangle by 1 per cent a step about the centre until a corner passes R. The
        // overshoot is about one step, 4050 to 4090 for B = 9000, within the half square of 4500.
        // The limit on the steps matters for tiny figures, where rounding can eat the growth: 40
        // becomes 40.4 and rounds back to 40.
        for (int steg = 0; steg < 1001; ++steg) {
            bool utanför = false;
            for (int k = 1; k <= 3; ++k) {
                // The test for leaving the circle waits until the three corners have been scaled,
                // so that they grow by the same number of steps and the shape is kept.
                p[k] = {CInt((p[k].x - cx) * 1.01 + cx), CInt((p[k].y - cy) * 1.01 + cy)};
                if (Avstånd(cx, cy, p[k].x, p[k].y) > R) utanför = true;
            }
            if (utanför) break;
        }
    }

    // Dimension lines beside the slanting sides, and their arrowheads.
    p[6] = Flytta(p[1], L1, Rikt(p[1], p[3]) + 90);
    // Seen from corner 3 the side runs the other way, so the outward normal is -90 degrees here
    // and +90 at corner 1. For a side rising at 60 degrees both give 150. The right side has the
    // signs reversed.
    p[7] = Flytta(p[3], L1, Rikt(p[3], p[1]) - 90);
    p[9] = Flytta(p[3], L1, Rikt(p[3], p[2]) + 90);
    p[8] = Flytta(p[2], L1, Rikt(p[2], p[3]) - 90);
    const float d67 = Rikt(p[6], p[7]), d76 = Rikt(p[7], p[6]);
    p[10] = Flytta(p[6], L2, d67 + 20);
    p[11] = Flytta(p[6], L2, d67 - 20);
    // The direction back along the line is d67 + 180, so d67 + 160 is the stroke 20 degrees to one
    // side of it; the next line takes the other side through d76.
    p[12] = Flytta(p[7], L2, d67 + 160);
    p[13] = Flytta(p[7], L2, d76 + 20);
    const float d89 = Rikt(p[8], p[9]), d98 = Rikt(p[9], p[8]);
    p[14] = Flytta(p[8], L2, d89 + 20);
    p[15] = Flytta(p[8], L2, d89 - 20);
    p[16] = Flytta(p[9], L2, d98 + 20);
    p[17] = Flytta(p[9], L2, d98 - 20);

    p[4] = {CInt((p[1].x - p[3].x) * static_cast<double>(t1) + p[3].x),
            CInt((p[1].y - p[3].y) * static_cast<double>(t1) + p[3].y)};
    p[5] = {CInt((p[2].x - p[3].x) * static_cast<double>(t2) + p[3].x),
            CInt((p[2].y - p[3].y) * static_cast<double>(t2) + p[3].y)};
    if (!TransBetVäIn.isEmpty()) {
        const double a = Rikt(p[4], p[3]) + 90.0, b = Rikt(p[5], p[4]);
        // The label centre lies half of L1 from the transversal's end, halfway between the side's
        // outward normal and the transversal drawn on past the side.
        p[19] = Flytta(p[4], L1 * 0.5, (a + b) / 2);
    }
    if (!TransHöBetIn.isEmpty()) {
        const double a = Rikt(p[5], p[3]) - 90.0;
        double b = Rikt(p[4], p[5]);
        // Directions on either side of 0 degrees cannot be averaged as they stand: 30 and 350
        // would give 190. With b as -10 the mean is 10.
        if (std::fabs(a - b) > 180) b -= 360;
        p[18] = Flytta(p[5], L1 * 0.5, (a + b) / 2);
    }

    if (rotera != 0) {
        // The label centres 18 and 19 only when they were computed: an
        // unused (0, 0) turned about a centre low on the page would leave
        // the range of whole twips.
        const int sista = !TransBetVäIn.isEmpty() ? 19 : !TransHöBetIn.isEmpty() ? 18 : 17;
        // sista is the highest slot in use, but slot 18 may still be empty when only the left
        // label is given, hence the test in the loop.
        for (int k = 1; k <= sista; ++k) {
            if (k == 18 && TransHöBetIn.isEmpty()) continue;
            // Turns the point about the square's centre at constant distance D. The direction is
            // fetched in radians to add the rotation, then converted back because PolärX and
            // PolärY take degrees.
            const float theta = Riktning(cx, cy, p[k].x, p[k].y, true);
            const float D = Avstånd(cx, cy, p[k].x, p[k].y);
            const float grader = RadTillGrader(theta + rotera * 2 * kPi15 / 360);
            p[k] = {CInt(PolärX(grader, D, cx, 0)), CInt(PolärY(grader, D, 0, cy))};
        }
    }

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(B));
    ut.SetDrawWidth(Linjebredd(B, 2));
    // Every line goes to the placer too; a length names the line it is
    // written on.
    Etikettplatser platser(x0, y0, B);
    platser.SättLuft(Etikettluft(ut));
    // MarkeraRätVinkel, MarkeraVinkel and Punktbeteckning take no placer argument; this object
    // lends them platser for the rest of the method and so must be created before they are called.
    const MedEtikettplatser lånade(*this, platser);
    const auto linje = [&](int i, int j) {
        ut.Line(p[i].x, p[i].y, p[j].x, p[j].y);
        return platser.Linje(p[i].x, p[i].y, p[j].x, p[j].y);
    };
    const int s13 = linje(1, 3), s12 = linje(1, 2), s23 = linje(2, 3), s45 = linje(4, 5);
    ut.SetDrawStyle(Linjestil::Heldragen);
    // The numbers stay -1 when a side has no dimension line. They are used with the same text that
    // decides whether the line is drawn, so a label with -1 is skipped as empty.
    int s67 = -1, s89 = -1;
    if (!SidVäBetIn.isEmpty()) {
        StreckaLinje(p[6].x, p[6].y, p[7].x, p[7].y, Linjebredd(B, 2));
        // The dashes share one number, so the label may cover any of them, while the gaps are not
        // registered at all. The arrowhead strokes get numbers of their own and the label still
        // avoids them.
        s67 = platser.NyttNummer();
        Streckdelar(p[6].x, p[6].y, p[7].x, p[7].y,
                    [&](double x1, double y1, double x2, double y2) { platser.Linjedel(s67, x1, y1, x2, y2); });
        linje(6, 10);
        linje(6, 11);
        linje(7, 12);
        linje(7, 13);
    }
    if (!SidHöBetIn.isEmpty()) {
        StreckaLinje(p[8].x, p[8].y, p[9].x, p[9].y, Linjebredd(B, 2));
        s89 = platser.NyttNummer();
        Streckdelar(p[8].x, p[8].y, p[9].x, p[9].y,
                    [&](double x1, double y1, double x2, double y2) { platser.Linjedel(s89, x1, y1, x2, y2); });
        linje(8, 14);
        linje(8, 15);
        linje(9, 16);
        linje(9, 17);
    }

    // The heading keeps the top right corner; the angle marks come next,
    // so that the labels written after them keep clear of their arcs.
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
    const double rubrikX = x0 + B - 1.1 * ut.TextWidth(RubrikIn);
    if (!RubrikIn.isEmpty()) platser.Ta({rubrikX, y0, ut.TextWidth(RubrikIn), ut.TextHeight(RubrikIn)});
    // spets is the vertex, b1 and b2 the arms for an arc, and r1 and r2 the arms for a right-angle
    // hook, all as slots in p. The two pairs differ only in order, and only for VinkelAIn.
    struct Vinkelmärke {
        const QString* text;
        int spets, b1, b2, r1, r2;
    };
    const Vinkelmärke märken[] = {{&VinkelCIn, 3, 1, 2, 1, 2},  {&VinkelDÖIn, 4, 3, 5, 3, 5},
                                  {&VinkelEÖIn, 5, 3, 4, 3, 4}, {&VinkelDNIn, 4, 1, 5, 1, 5},
                                  {&VinkelENIn, 5, 2, 4, 2, 4}, {&VinkelAIn, 1, 3, 2, 2, 3},
                                  {&VinkelBIn, 2, 1, 3, 1, 3}};
    bool båge = false;
    for (const Vinkelmärke& vm : märken) {
        const QString& t = *vm.text;
        if (t.isEmpty()) continue;
        const P16& v = p[vm.spets];
        // A text beginning with R or r asks for a hook and is not itself written; other texts,
        // such as "30", are written at an arc. The test for an empty text must come first, since
        // t[0] needs a character.
        if (t[0] == u'R' || t[0] == u'r') {
            MarkeraRätVinkel(B, v.x, v.y, p[vm.r1].x, p[vm.r1].y, p[vm.r2].x, p[vm.r2].y);
        } else {
            MarkeraVinkel(B, p[vm.b1].x, p[vm.b1].y, v.x, v.y, p[vm.b2].x, p[vm.b2].y, false, t, 0);
            båge = true;
        }
    }
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(B));

    // Labels: the corners' and the transversal's ends first, then the
    // lengths.
    const QString* hörnbet[] = {&HörnBetNeVäIn, &HörnBetNeHöIn, &HörnBetUppeIn};
    const int hörnriktning[3][2] = {{3, 2}, {3, 1}, {2, 1}};
    for (int k = 1; k <= 3; ++k) {
        if (hörnbet[k - 1]->isEmpty()) continue;
        const float första = Rikt(p[hörnriktning[k - 1][0]], p[k]);
        const float andra = Rikt(p[hörnriktning[k - 1][1]], p[k]);
        double m = (första + andra) / 2.0;
        // The mean of the directions from the other two corners points outward unless they lie on
        // either side of 0 degrees. At corner 2 of an equilateral triangle they are 300 and 0: the
        // mean 150 points inward, and 180 more gives 330.
        if (std::fabs(första - andra) > 180) m += 180;
        Punktbeteckning(B, p[k].x, p[k].y, m, *hörnbet[k - 1]);
    }
    // The lengths are written in the size the corners' names leave.
    const double längdstorlek = ut.FontSize();
    ut.SetFontSize(FigurText(B));
    if (!TransBetVäIn.isEmpty()) {
        Platsa(ut, &platser, TransBetVäIn, p[19].x, p[19].y);
        ut.Print(TransBetVäIn);
    }
    if (!TransHöBetIn.isEmpty()) {
        Platsa(ut, &platser, TransHöBetIn, p[18].x, p[18].y);
        ut.Print(TransHöBetIn);
    }
    ut.SetFontSize(längdstorlek);
    if (!SidNereBetIn.isEmpty()) {
        ut.SetFontTransparent(false);
        const double mx = (p[1].x + p[2].x) / 2.0, my = (p[1].y + p[2].y) / 2.0;
        const QString text = Txt(" ", SidNereBetIn, " ");
        // The box of the text printed, the blanks with it, stands where the
        // word alone would be centred.
        const double dx = ut.TextWidth(SidNereBetIn) * 0.5, dy = ut.TextHeight(SidNereBetIn) * 0.6;
        // The box covers the blanks as well, but is offset by half the bare word's width, so the
        // printed text sits slightly to the right of the middle. The placer may move the box, so
        // the position is read from what it returns.
        const Etikettruta r =
            platser.PlaceraOchTa({mx - dx, my - dy, ut.TextWidth(text), ut.TextHeight(text)}, {s12});
        ut.SetCurrentX(r.x);
        ut.SetCurrentY(r.y);
        ut.Print(text);
    }
    struct Sidbet {
        const QString* text;
        int a, b, linje;
    };
    // The order is one of precedence: a label takes its place before the next is tried, so the
    // later ones must give way. Parts of a side carry the whole side's line number, because they
    // lie on that same line.
    const Sidbet sidbet[] = {{&SidVäBetIn, 6, 7, s67},        {&SidVäPåBetIn, 1, 3, s13},
                             {&SidHöBetIn, 8, 9, s89},        {&SidHöPåBetIn, 2, 3, s23},
                             {&SidDelNereVäBetIn, 1, 4, s13}, {&SidDelUppeVäBetIn, 3, 4, s13},
                             {&TransBetMittIn, 4, 5, s45},    {&SidDelNereHöBetIn, 2, 5, s23},
                             {&SidDelUppeHöBetIn, 3, 5, s23}};
    for (const Sidbet& sb : sidbet) {
        if (sb.text->isEmpty()) continue;
        const QString text = Txt(" ", *sb.text, " ");
        Platsa(ut, &platser, text, CInt((p[sb.a].x + p[sb.b].x) / 2.0), CInt((p[sb.a].y + p[sb.b].y) / 2.0),
               {sb.linje});
        ut.SetFontTransparent(false);
        ut.Print(text);
    }
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
    ut.SetFontSize(FigurText(B));
    if (båge) ut.SetFontTransparent(true);
    // The position was computed when the heading's box was reserved, with the same font and size
    // as now.
    ut.SetCurrentX(rubrikX);
    ut.SetCurrentY(y0);
    ut.Print(RubrikIn);
    // Leaves the current position at the square's upper left corner, where it was on entry.
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// A variant that keeps the corners as floats and uses no placer: the texts go to fixed places,
// whatever else is drawn there. The transversal and the corner names are drawn unconditionally,
// while the lengths and the dotted dimension lines depend on their texts. The last parameter is
// ignored.
void frmUTGeometri::TriangelMedTransversal2(
    double BreddIn, double LängdBasIn, double LängdVäSidaIn, double LängdHöSidaIn, double RoteraIn,
    const QString& HörnBet1In, const QString& HörnBet2In, const QString& HörnBet3In, double Trans31In,
    double Trans32In, const QString& TransBet1In, const QString& TransBet2In, const QString& Bet12In,
    const QString& Bet13In, const QString& Bet23In, const QString& Bet14In, const QString& Bet25In,
    const QString& Bet34In, const QString& Bet35In, const QString& Bet45In, const QString&) {
    Yta& ut = Ut();
    const Heltal B = CInt(BreddIn);
    const float vä = CSng(LängdVäSidaIn), hö = CSng(LängdHöSidaIn);
    const float bas = PythagorasPuff(CSng(LängdBasIn), vä, hö);
    const float rotera = CSng(RoteraIn);
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const double cx = x0 + B / 2.0, cy = y0 + B / 2.0, R = 0.45 * B;
    ut.SetDrawWidth(1);
    ut.SetFontName(QStringLiteral("Arial"));

    Fält<PunktF, 1, 5> p;
    {
        const double bb = static_cast<double>(bas) * bas, vv = static_cast<double>(vä) * vä,
                     hh = static_cast<double>(hö) * hö;
        const double A1 = std::acos(KlämdCosinus(vv + bb - hh, 2.0 * vä * bas, 0.9999));
        const double A2 = std::acos(KlämdCosinus(hh + bb - vv, 2.0 * hö * bas, 0.9999));
        double th2 = 0, th3 = 2 * A1, th1 = th3 + 2 * A2;
        if (th1 == th3) th1 = 3.1415927;
        const double f = (th1 - kPi15) / 2;
        th1 -= f;
        th2 = -f;
        th3 -= f;
        // The rotation goes into the corner angles before the bounding box is measured, so it is
        // the turned triangle that is centred in the square.
        const double vrid = rotera != 0 ? rotera * 2 * kPi15 / 360 : 0.0;
        const double th[] = {th1 + vrid, th2 + vrid, th3 + vrid};
        for (int k = 1; k <= 3; ++k)
            p[k] = {static_cast<float>(cx + R * std::cos(th[k - 1])),
                    static_cast<float>(cy - R * std::sin(th[k - 1]))};
        const float xmin = std::min({p[1].x, p[2].x, p[3].x}), xmax = std::max({p[1].x, p[2].x, p[3].x});
        const float ymin = std::min({p[1].y, p[2].y, p[3].y}), ymax = std::max({p[1].y, p[2].y, p[3].y});
        const double dx = (xmax + xmin) / 2.0 - cx, dy = (ymax + ymin) / 2.0 - cy;
        for (int k = 1; k <= 3; ++k) p[k] = {static_cast<float>(p[k].x - dx), static_cast<float>(p[k].y - dy)};
    }
    const auto linje = [&](int i, int j) { ut.Line(p[i].x, p[i].y, p[j].x, p[j].y); };
    const auto rikt = [&](int i, int j) { return Riktning(p[i].x, p[i].y, p[j].x, p[j].y); };
    linje(1, 3);
    linje(1, 2);
    linje(2, 3);
    const QString* hörnbet[] = {&HörnBet1In, &HörnBet2In, &HörnBet3In};
    for (int k = 1; k <= 3; ++k)
        Punktbeteckning(B, p[k].x, p[k].y, Riktning(cx, cy, p[k].x, p[k].y), *hörnbet[k - 1]);

    const float u31 = CSng(Trans31In), u32 = CSng(Trans32In);
    // The fraction counts from corner 3: 0 gives corner 3 itself, 0.5 the middle of the side and 1
    // the corner at the base.
    p[4] = {p[3].x + (p[1].x - p[3].x) * u31, p[3].y + (p[1].y - p[3].y) * u31};
    p[5] = {p[3].x + (p[2].x - p[3].x) * u32, p[3].y + (p[2].y - p[3].y) * u32};
    linje(4, 5);
    // The direction halfway between two directions, through their unit
    // vectors, so that directions on either side of 0 degrees average right.
    const auto mitt = [](double a, double b) {
        // PolärY gives coordinates with y downwards, so the sum is negated to suit atan2. For 350
        // and 30 degrees the vectors add up to direction 10, where a plain mean would say 190.
        const double x = PolärX(a, 1, 0, 0) + PolärX(b, 1, 0, 0), y = -(PolärY(a, 1, 0, 0) + PolärY(b, 1, 0, 0));
        // Opposite directions cancel and leave no vector to take an angle from; the first
        // direction then serves.
        if (std::fabs(x) < 1e-9 && std::fabs(y) < 1e-9) return a;
        return std::atan2(y, x) * 180 / kPi15;
    };
    Punktbeteckning(B, p[4].x, p[4].y, mitt(rikt(1, 3) + 90.0, rikt(5, 4)), TransBet1In);
    Punktbeteckning(B, p[5].x, p[5].y, mitt(rikt(2, 3) - 90.0, rikt(4, 5)), TransBet2In);

    // Leaves the font opaque for what is printed afterwards. The line beneath must already be
    // drawn, so that the text's background breaks it.
    const auto mittText = [&](const QString& text, double ax, double ay, double bx, double by) {
        Centrera(ut, text, (ax + bx) / 2, (ay + by) / 2);
        ut.SetFontTransparent(false);
        ut.Print(text);
    };
    if (!Bet45In.isEmpty()) mittText(Txt(" ", Bet45In, " "), p[4].x, p[4].y, p[5].x, p[5].y);
    ut.SetFontTransparent(false);
    if (!Bet12In.isEmpty()) {
        // The position is computed for the word without its blanks, but the blanks are printed
        // too, so the word lands one blank to the right of the middle.
        Centrera(ut, Bet12In, (p[1].x + p[2].x) / 2.0, (p[1].y + p[2].y) / 2.0, 0.5, 0.6);
        ut.Print(Txt(" ", Bet12In, " "));
    }
    const double L = 0.05 * B, pil = 0.02 * B;
    if (!Bet13In.isEmpty()) {
        // a points into the triangle, at right angles to the left side, so subtracting L along it
        // moves the line outward. The y term has the opposite sign because y grows downwards.
        const double a = GraderTillRad(rikt(1, 3) - 90.0);
        const double Q1x = p[1].x - L * std::cos(a), Q1y = p[1].y + L * std::sin(a);
        const double Q2x = p[3].x - L * std::cos(a), Q2y = p[3].y + L * std::sin(a);
        ut.SetDrawStyle(Linjestil::Prickad);
        ut.Line(Q1x, Q1y, Q2x, Q2y);
        ut.SetDrawStyle(Linjestil::Heldragen);
        // Draws one arrowhead stroke of length pil from the tip, in the direction fi plus half a
        // turn. slut decides which end the stroke starts from: false draws in to the tip, true out
        // from it.
        const auto S = [&](double qx, double qy, double fi, bool slut) {
            const double sx = qx - pil * std::cos(fi), sy = qy + pil * std::sin(fi);
            if (slut) ut.Line(qx, qy, sx, sy);
            else ut.Line(sx, sy, qx, qy);
        };
        // The line runs towards corner 3 at a + 1.57. The stroke for a - 1.25 points to a + 1.89,
        // about 18 degrees to one side of it, and a - 1.95 gives about 22 degrees to the other.
        // The offsets at Q2 do the same back along the line, at about 25 and 20 degrees.
        S(Q1x, Q1y, a - 1.25, false);
        S(Q1x, Q1y, a - 1.95, true);
        S(Q2x, Q2y, a - 5.15, false);
        S(Q2x, Q2y, a - 10.65, true);
        mittText(Txt(" ", Bet13In, " "), Q1x, Q1y, Q2x, Q2y);
    }
    if (!Bet23In.isEmpty()) {
        // The right side's line lies along its outward normal, as the left one does.
        const double n = rikt(2, 3) - 90.0;
        const double Q3x = PolärX(n, L, p[2].x, 0), Q3y = PolärY(n, L, 0, p[2].y);
        const double Q4x = PolärX(n, L, p[3].x, 0), Q4y = PolärY(n, L, 0, p[3].y);
        ut.SetDrawStyle(Linjestil::Prickad);
        ut.Line(Q3x, Q3y, Q4x, Q4y);
        ut.SetDrawStyle(Linjestil::Heldragen);
        const double d34 = Riktning(Q3x, Q3y, Q4x, Q4y), d43 = Riktning(Q4x, Q4y, Q3x, Q3y);
        // The strokes leave the tip 20 degrees to either side of the line; the first is drawn in
        // to the tip and the second out from it.
        ut.Line(PolärX(d34 + 20, pil, Q3x, 0), PolärY(d34 + 20, pil, 0, Q3y), Q3x, Q3y);
        ut.Line(Q3x, Q3y, PolärX(d34 - 20, pil, Q3x, 0), PolärY(d34 - 20, pil, 0, Q3y));
        ut.Line(PolärX(d43 + 20, pil, Q4x, 0), PolärY(d43 + 20, pil, 0, Q4y), Q4x, Q4y);
        ut.Line(Q4x, Q4y, PolärX(d43 - 20, pil, Q4x, 0), PolärY(d43 - 20, pil, 0, Q4y));
        mittText(Bet23In, Q3x, Q3y, Q4x, Q4y);
    }
    if (!Bet14In.isEmpty()) mittText(Bet14In, p[1].x, p[1].y, p[4].x, p[4].y);
    if (!Bet34In.isEmpty()) mittText(Bet34In, p[4].x, p[4].y, p[3].x, p[3].y);
    if (!Bet25In.isEmpty()) mittText(Bet25In, p[5].x, p[5].y, p[2].x, p[2].y);
    if (!Bet35In.isEmpty()) mittText(Bet35In, p[5].x, p[5].y, p[3].x, p[3].y);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
