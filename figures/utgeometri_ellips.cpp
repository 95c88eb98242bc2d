// Ellipses sampled along one axis, and the tangents from a point to them.
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/utyta.h"

#include <algorithm>
#include <cmath>

namespace zok {

using namespace geometri_intern;

namespace {

// Only the first character of a code counts; an empty code reads as a blank.
QChar Kod(const QString& text) { return text.isEmpty() ? QChar(u' ') : text[0]; }


}  // namespace

void frmUTGeometri::Ellips(double BreddIn, double x1In, double y1In, double x2In, double y2In,
                           double OvalitetIn, const QString& StreckaIn, const QString& SkippaIn,
                           double xStyrIn, double yStyrIn, double LinjeBreddIn) {
    Yta& ut = Ut();
    const Heltal W = CInt(BreddIn);
    (void)CByte(LinjeBreddIn);
    const Heltal xK = CInt(xStyrIn), yK = CInt(yStyrIn);
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(FigurText(W));
    ut.SetDrawWidth(Linjebredd(W, 2));

    const Ellipsaxel e(x1In, y1In, x2In, y2In, OvalitetIn);

    // An odd number of dash stretches of P samples, drawn and left in turn.
    // A figure narrower than 19 twips would make the dash length 0 and an
    // axis about 40 figure widths long the period 0: both count as 1.
    const Långt B = std::max<Långt>(1, CLng(W / 9000.0 * 250));
    Långt N = CLng(e.a * 2.6 / B);
    if (N % 2 == 0) ++N;
    const Långt P = std::max<Långt>(1, CLng(1000.0 / N));

    const QChar strecka = Kod(StreckaIn), skippa = Kod(SkippaIn);
    // The half whose apex lies nearer the control point.
    int närmast = 2;
    if (strecka == u'1' || skippa == u'1') {
        const auto s1 = e.Spets(1), s2 = e.Spets(2);
        närmast = Avstånd(xK, yK, s1.x, s1.y) < Avstånd(xK, yK, s2.x, s2.y) ? 1 : 2;
    }
    const auto streckad = [&](int halva) { return strecka == u'2' || (strecka == u'1' && halva == närmast); };
    const bool bh = strecka == u'b' || strecka == u'h';

    bool penna = true;
    for (int halva = 1; halva <= 2; ++halva) {
        if (skippa == u'1' && halva == närmast) continue;
        for (int i = 0; i <= 1000; ++i) {
            const auto q = e.Sampel(halva, i);
            if (i == 0) ut.PSet(q.x, q.y);
            const auto växla = [&] {
                if (i % P == 0) {
                    if (penna) {
                        penna = false;
                    } else {
                        ut.PSet(q.x, q.y);
                        penna = true;
                    }
                }
                if (i == 0) penna = true;
            };
            if (strecka != u'0') {
                if (streckad(halva)) växla();
                if (bh && halva == 2) växla();
            }
            if (i == 998) {
                ut.PSet(q.x, q.y);
                penna = true;
            }
            if (i == 1000) penna = true;
            if (penna) ut.LineTill(q.x, q.y);
        }
    }
}

void frmUTGeometri::Tangent(double BreddIn, double FrånxIn, double FrånyIn, double x1In, double y1In,
                            double x2In, double y2In, double OvalitetIn, bool Närmast1In, bool Närmast2In,
                            bool /*Strecka1In*/, bool /*Strecka2In*/, double LinjeBreddIn) {
    Yta& ut = Ut();
    (void)CInt(BreddIn);
    (void)CByte(LinjeBreddIn);
    const float Fx = CSng(FrånxIn), Fy = CSng(FrånyIn);
    const Ellipsaxel e(x1In, y1In, x2In, y2In, OvalitetIn);

    const auto [plus, minus, störst, minst] = Tangenterna(e, Fx, Fy);
    const double D1 = Halvvarv(Riktning(Fx, Fy, e.x1, e.y1) - Riktning(Fx, Fy, e.mx, e.my));
    const float Eplus = static_cast<float>(std::fabs(D1 - störst));
    const float Eminus = static_cast<float>(std::fabs(D1 - minst));
    // The second tangent is always the other one, also when the first end
    // of the axis is equally far in direction from both (a point on the
    // axis's own line).
    const bool förstaMinus = Eminus < Eplus;
    if (Närmast1In) {
        const auto& T = förstaMinus ? minus : plus;
        ut.Line(Fx, Fy, T.x, T.y);
    }
    if (Närmast2In) {
        const auto& T = förstaMinus ? plus : minus;
        ut.Line(Fx, Fy, T.x, T.y);
    }
    ut.SetDrawWidth(1);
}

}  // namespace zok
