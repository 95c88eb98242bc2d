// The unit-circle figures of trigonometry.
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "core/win1252.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zok {

using namespace geometri_intern;

namespace {

struct Ram {
    Heltal x0, y0, W, Mx, My;
};

Ram EnhetsRam(Yta& ut, double BreddIn) {
    Ram r{};
    r.x0 = CInt(ut.CurrentX());
    r.y0 = CInt(ut.CurrentY());
    r.W = CInt(BreddIn);
    r.Mx = CInt(r.x0 + r.W / 2.0);
    r.My = CInt(r.y0 + r.W / 2.0);
    return r;
}

double Grad(double v) { return v * kPi15 / 180; }

// Moves the position of a text about to be printed so that the text stands
// inside the figure's square: a wide label at the rim would reach past it.
void HållInomRutan(Yta& ut, const Ram& f, const QString& text) {
    const double bredd = ut.TextWidth(text), höjd = ut.TextHeight(text);
    ut.SetCurrentX(std::max<double>(f.x0, std::min<double>(ut.CurrentX(), f.x0 + f.W - bredd)));
    ut.SetCurrentY(std::max<double>(f.y0, std::min<double>(ut.CurrentY(), f.y0 + f.W - höjd)));
}

// A segment's text as a label on its own. It is printed right after the
// rim label, or the other segment's text, with its dashes drawn between
// them: where the two meet at the rim they would read as one stacked label
// (a numerator, its bar and the denominator) kept where it is, instead of
// two that move clear of each other. The radius's own labels are left as
// they are, so that the same rim label printed again by a radius to the same
// point stays one label.
struct EgenEtikett {
    explicit EgenEtikett(Yta& y) : yta(y) { yta.BörjaOrd(); }
    ~EgenEtikett() { yta.AvslutaOrd(); }
    EgenEtikett(const EgenEtikett&) = delete;
    EgenEtikett& operator=(const EgenEtikett&) = delete;
    Yta& yta;
};

}  // namespace

void frmUTGeometri::EnhetsCirkeln(double BreddIn, const QString& RubrikIn, double, double, double) {
    Yta& ut = Ut();
    const Ram f = EnhetsRam(ut, BreddIn);
    const Heltal R = CInt(0.87 * f.W / 2);
    ut.Circle(f.Mx, f.My, R);
    const Heltal w = CInt(R / 10.0);
    const auto tjocklek = [](int i) { return i == 0 ? 3 : (i == 5 || i == -5) ? 2 : 1; };
    for (int i = -9; i <= 9; ++i) {
        const double h = std::sqrt(static_cast<double>(R) * R - static_cast<double>(i * w) * (i * w));
        ut.SetDrawWidth(Linjebredd(f.W, tjocklek(i)));
        ut.Line(f.Mx + i * w, f.My + h, f.Mx + i * w, f.My - h);
    }
    ut.SetDrawWidth(1);
    for (int j = -9; j <= 9; ++j) {
        const double h = std::sqrt(static_cast<double>(R) * R - static_cast<double>(j * w) * (j * w));
        ut.SetDrawWidth(Linjebredd(f.W, tjocklek(j)));
        ut.Line(f.Mx - h, f.My + j * w, f.Mx + h, f.My + j * w);
    }
    ut.SetDrawWidth(1);

    ut.SetFontSize(Textstorlek(f.W, 4));
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontTransparent(false);
    const auto märke = [&](const char* text, double x, double y) {
        ut.SetCurrentX(x);
        ut.SetCurrentY(y);
        ut.Print(QString::fromLatin1(text));
    };
    märke("0,5", f.Mx + 4.6 * w, f.My + 0.05 * w);
    märke("-0,5", f.Mx - 5.4 * w, f.My + 0.05 * w);
    märke("-0,5", f.Mx + 0.09 * w, f.My + 4.4 * w);
    märke("0,5", f.Mx + 0.09 * w, f.My - 5.4 * w);

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
    ut.SetFontSize(Textstorlek(f.W, 5));
    ut.SetCurrentY(f.y0 + 0.005 * f.W);
    ut.SetCurrentX(f.x0 + 0.98 * f.W - ut.TextWidth(RubrikIn));
    ut.Print(RubrikIn);
    ut.SetDrawWidth(1);
    ut.SetCurrentX(f.x0);
    ut.SetCurrentY(f.y0);
}

void frmUTGeometri::RadieIEnhetscirkeln(double BreddIn, double VinkelGraderIn,
                                        const QString& RadieNamnIn, bool /*VinkelBågeIn*/,
                                        double RadieStartXIn, const QString& VinkelNamnIN,
                                        const QString& RandBeteckningIn) {
    Yta& ut = Ut();
    const Ram f = EnhetsRam(ut, BreddIn);
    const Heltal W = f.W;
    const Heltal R = CInt(0.87 * W / 2);
    const float A = CSng(VinkelGraderIn);
    const Heltal a = CInt(A);
    const float v = GraderTillRad(A);

    ut.SetDrawWidth(Linjebredd(W, 1));
    ut.SetFontName(QStringLiteral("Times New Roman"));
    ut.SetFontSize(Textstorlek(W, 3.5));
    ut.SetDrawWidth(Linjebredd(W, 1));

    const Heltal Ex = CInt(R * std::cos(v) + f.Mx), Ey = CInt(f.My - R * std::sin(v));
    ut.Line(f.Mx, f.My, Ex, Ey);
    {
        Centrera(ut, RadieNamnIn, f.Mx + 0.5 * R * std::cos(v), f.My - 0.5 * R * std::sin(v));
        HållInomRutan(ut, f, RadieNamnIn);
        SkrivOpak(ut, RadieNamnIn);
    }

    // The angle arc: a spiral of one-degree steps that widens by 0.00003 W per
    // degree, so that turns beyond a full circle wind outwards.
    const float r0 = static_cast<float>(R) * CSng(RadieStartXIn);
    const double g = 0.00003 * W;
    ut.SetCurrentX(f.Mx + r0);
    ut.SetCurrentY(f.My);
    const int varv = std::abs(static_cast<int>(a));
    const double riktning = a >= 1 ? 1.0 : -1.0;
    Långt rL = 0;
    for (int k = 1; k <= varv; ++k) {
        rL = CLng(k * g + r0);
        ut.LineTill(rL * std::cos(Grad(k)) + f.Mx, f.My - riktning * rL * std::sin(Grad(k)));
    }

    ut.SetDrawWidth(Linjebredd(W, 2));
    const Heltal ex = CInt(ut.CurrentX()), ey = CInt(ut.CurrentY());
    const double b = a >= 1 ? a - 15 : a + 15;
    ut.Line(CInt(rL * std::cos(Grad(b)) * 1.12 + f.Mx), CInt(f.My - rL * std::sin(Grad(b)) * 1.12), ex,
            ey);
    ut.LineTill(CInt(rL * std::cos(Grad(b)) * 0.87 + f.Mx), CInt(f.My - rL * std::sin(Grad(b)) * 0.87));

    ut.SetDrawWidth(Linjebredd(W, 1));
    ut.SetFontSize(Textstorlek(W, 4));
    const double c = a >= 1 ? a - 25 : a + 25;
    const double rho = 0.02 * W + rL;
    ut.SetFontName(QStringLiteral("Times New Roman"));
    {
        Centrera(ut, VinkelNamnIN, CInt(rho * std::cos(Grad(c)) + f.Mx), CInt(f.My - rho * std::sin(Grad(c))));
        HållInomRutan(ut, f, VinkelNamnIN);
        SkrivOpak(ut, VinkelNamnIN);
    }

    if (!RandBeteckningIn.isEmpty()) {
        // Only the exact texts "1" to "4" are codes; any other text is shown as it stands.
        const QString& k = RandBeteckningIn;
        const int kod = (k.size() == 1 && k[0] >= u'1' && k[0] <= u'4') ? k[0].unicode() - u'0' : 0;
        QString etikett = k;
        if (kod == 1) etikett = TalTillSträng(v, 2) + QStringLiteral("(rad)");
        else if (kod == 2) etikett = TalTillSträng(A, 2) + QString(QChar(0xBA));
        else if (kod == 3) etikett = TalTillSträng(A / 180.0, 2);
        else if (kod == 4) etikett = Talpar(std::cos(v), std::sin(v), 2, true);

        double piBredd = 0;
        if (kod == 3) {
            ut.SetFontName(QStringLiteral("symbol"));
            ut.SetFontSize(Textstorlek(W, 4));
            piBredd = ut.TextWidth(ChrS(112));
        }
        ut.SetFontName(QStringLiteral("Arial"));
        ut.SetFontSize(Textstorlek(W, 3));
        ut.SetFontTransparent(false);
        // Centred just outside the rim, but kept inside the figure square.
        const double bredd = ut.TextWidth(etikett), höjd = ut.TextHeight(etikett);
        double x = f.Mx + 1.06 * R * std::cos(v) - bredd / 2;
        double y = f.My - 1.06 * R * std::sin(v) - höjd / 2;
        x = std::max<double>(f.x0, std::min(x, f.x0 + W - bredd - piBredd));
        y = std::max<double>(f.y0, std::min(y, f.y0 + W - höjd));
        ut.SetCurrentX(x);
        ut.SetCurrentY(y);
        ut.Print(etikett);
        if (kod == 3) {
            ut.SetCurrentX(x + bredd);
            ut.SetCurrentY(y - 0.3 * ut.TextHeight(QStringLiteral("T")));
            ut.SetFontSize(Textstorlek(W, 4));
            ut.SetFontName(QStringLiteral("symbol"));
            ut.Print(ChrS(112));
            ut.SetFontName(QStringLiteral("Arial"));
        }
        ut.SetFontTransparent(true);
    }
    ut.SetCurrentX(f.x0);
    ut.SetCurrentY(f.y0);
}

namespace {

// The end point of the radius at VinkelIn degrees (radius not rounded).
struct Ändpunkt {
    float Px, Py;
};
Ändpunkt Slutpunkt(Heltal W, Heltal Mx, Heltal My, double VinkelIn) {
    const float v = static_cast<float>(CSng(VinkelIn) * 2 * 3.14159265358979 / 360);
    const float R = static_cast<float>(0.87 * W / 2);
    return {R * std::cos(v) + Mx, My - R * std::sin(v)};
}

}  // namespace

void frmUTGeometri::VågSträckaiEnhetscirkeln(double BreddIn, double VinkelIn,
                                             const QString& TextMittPåIn) {
    Yta& ut = Ut();
    const Ram f = EnhetsRam(ut, BreddIn);
    const Ändpunkt p = Slutpunkt(f.W, f.Mx, f.My, VinkelIn);
    StreckaLinje(p.Px, p.Py, p.Px, f.My, Linjebredd(f.W, 1));
    if (!TextMittPåIn.isEmpty()) {
        ut.SetFontSize(Textstorlek(f.W, 4));
        const EgenEtikett egen(ut);
        Centrera(ut, TextMittPåIn, CInt(p.Px), CInt((f.My + p.Py) / 2.0));
        HållInomRutan(ut, f, TextMittPåIn);
        SkrivOpak(ut, TextMittPåIn);
    }
    ut.SetCurrentX(f.x0);
    ut.SetCurrentY(f.y0);
}

void frmUTGeometri::LodSträckaiEnhetscirkeln(double BreddIn, double VinkelIn,
                                             const QString& TextMittPåIn) {
    Yta& ut = Ut();
    const Ram f = EnhetsRam(ut, BreddIn);
    const Ändpunkt p = Slutpunkt(f.W, f.Mx, f.My, VinkelIn);
    StreckaLinje(f.Mx, p.Py, p.Px, p.Py, Linjebredd(f.W, 1));
    if (!TextMittPåIn.isEmpty()) {
        ut.SetFontSize(Textstorlek(f.W, 4));
        const EgenEtikett egen(ut);
        Centrera(ut, TextMittPåIn, CInt((f.Mx + p.Px) / 2.0), CInt(p.Py));
        HållInomRutan(ut, f, TextMittPåIn);
        SkrivOpak(ut, TextMittPåIn);
    }
    ut.SetCurrentX(f.x0);
    ut.SetCurrentY(f.y0);
}

}  // namespace zok
