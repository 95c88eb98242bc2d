// The standard circle of the square at the current position and its parts:
// chords, diameters, radii, inscribed and central angles. Rim points are
// given by their angle in degrees and held as whole twips.
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include "core/etikettplats.h"
#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/utyta.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zok {

using namespace geometri_intern;

namespace {

struct Standardcirkel {
    Yta& ut;
    Heltal x0, y0, B, Zx, Zy, R;

    struct Pkt {
        Heltal x, y;
    };
    Pkt Rand(double vinkel) const {
        const double v = CSng(vinkel) * kTvåPi15 / 360;
        return {CInt(Zx + R * std::cos(v)), CInt(Zy - R * std::sin(v))};
    }
    void Återställ() const {
        ut.SetCurrentX(x0);
        ut.SetCurrentY(y0);
    }
};

// Remembers the position (as whole twips) and computes the circle.
Standardcirkel Cirkeln(double BreddIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX()), y0 = CInt(ut.CurrentY());
    const Heltal B = CInt(BreddIn);
    return {ut, x0, y0, B, CInt(x0 + B / 2.0), CInt(y0 + B / 2.0), CInt(0.87 * B / 2)};
}

void Pennan(const Standardcirkel& c) {
    c.ut.SetFontName(QStringLiteral("Arial"));
    c.ut.SetFontSize(FigurText(c.B));
    c.ut.SetDrawWidth(Linjebredd(c.B, 2));
}

void CentreradOpak(Yta& ut, const QString& text, double x, double y) {
    Centrera(ut, text, x, y);
    SkrivOpak(ut, text);
}

// The side of the angle between the rim directions v1 and v2 (degrees)
// that is marked: the smaller one, or the reflex one with största. For two
// opposite directions the side counter-clockwise from v1 counts as the
// smaller. Gives that side's bisector in degrees.
double MarkeradMitt(double v1, double v2, bool största) {
    double svep = std::fmod(static_cast<double>(CSng(v2)) - CSng(v1), 360.0);
    if (svep < 0) svep += 360;
    double mitt = svep <= 180 ? CSng(v1) + svep / 2 : CSng(v2) + (360 - svep) / 2;
    if (största) mitt += 180;
    return mitt;
}

}  // namespace

std::array<Heltal, 2> Standardcirkelmått::Rand(double vinkel) const {
    const double v = CSng(vinkel) * kTvåPi15 / 360;
    return {CInt(Zx + R * std::cos(v)), CInt(Zy - R * std::sin(v))};
}

Standardcirkelmått Standardcirkeln(double BreddIn) {
    const Standardcirkel c = Cirkeln(BreddIn);
    return {c.Zx, c.Zy, c.R};
}

void frmUTGeometri::Cirkel(double BreddIn, std::optional<QString> RubrikIn, std::optional<QString> RandTextIn,
                           bool MedelpunktIn, std::optional<QString> MedelPunktsTextIn) {
    const Standardcirkel c = Cirkeln(BreddIn);
    Yta& ut = c.ut;
    Pennan(c);
    ut.Circle(c.Zx, c.Zy, c.R);
    if (MedelpunktIn) {
        const Heltal d = CInt(0.015 * c.B);
        ut.Line(c.Zx - d, c.Zy - d, c.Zx + d, c.Zy + d);
        ut.Line(c.Zx + d, c.Zy - d, c.Zx - d, c.Zy + d);
    }
    if (RubrikIn) {
        ut.SetCurrentY(c.y0 + 0.02 * c.B);
        ut.SetCurrentX(c.x0 + 0.98 * c.B - ut.TextWidth(*RubrikIn));
        ut.Print(*RubrikIn);
        ut.SetFontBold(false);
    }
    if (RandTextIn) {
        // Up to the left of the rim's point at 135 degrees, clear of the
        // outline: the opaque text would otherwise blank out the rim it
        // names. Where the square's left edge holds the text further right,
        // it is lifted until its lower edge is clear of the circle.
        const auto p = c.Rand(135);
        const double w = ut.TextWidth(*RandTextIn), h = ut.TextHeight(*RandTextIn);
        const double x = std::max(p.x - w, c.x0 + 0.01 * c.B);
        double y = p.y - h;
        const double dx = std::min<double>(x + w, c.Zx) - c.Zx;   // the text's point nearest the centre
        if (std::abs(dx) < c.R) y = std::min(y, c.Zy - std::sqrt(double(c.R) * c.R - dx * dx) - 0.01 * c.B - h);
        ut.SetCurrentY(std::max(y, static_cast<double>(c.y0)));
        ut.SetCurrentX(x);
        SkrivOpak(ut, *RandTextIn);
    }
    if (MedelPunktsTextIn) {
        ut.SetCurrentX(c.Zx - 0.5 * ut.TextWidth(*MedelPunktsTextIn));
        ut.SetCurrentY(c.Zy + 0.4 * ut.TextHeight(*MedelPunktsTextIn));
        ut.Print(*MedelPunktsTextIn);
    }
    ut.SetDrawWidth(1);
    c.Återställ();
}

void frmUTGeometri::Korda(double BreddIn, double Vinkel1In, double Vinkel2In, std::optional<QString> TextIn) {
    const Standardcirkel c = Cirkeln(BreddIn);
    const auto p1 = c.Rand(Vinkel1In), p2 = c.Rand(Vinkel2In);
    Pennan(c);
    c.ut.Line(p1.x, p1.y, p2.x, p2.y);
    if (TextIn) CentreradOpak(c.ut, *TextIn, (p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0);
    c.Återställ();
}

void frmUTGeometri::Diameter(double BreddIn, double VinkelIn, const QString& TextIn) {
    const Standardcirkel c = Cirkeln(BreddIn);
    const double v = CSng(VinkelIn) * kTvåPi15 / 360;
    const double dx = c.R * std::cos(v), dy = c.R * std::sin(v);
    const Heltal x1 = CInt(c.Zx + dx), y1 = CInt(c.Zy - dy), x2 = CInt(c.Zx - dx), y2 = CInt(c.Zy + dy);
    Pennan(c);
    c.ut.Line(x1, y1, x2, y2);
    CentreradOpak(c.ut, TextIn, c.Zx + (x1 - c.Zx) / 4.0, c.Zy + (y1 - c.Zy) / 4.0);
    c.Återställ();
}

void frmUTGeometri::Radie(double BreddIn, double VinkelIn, const QString& TextIn) {
    const Standardcirkel c = Cirkeln(BreddIn);
    const auto p = c.Rand(VinkelIn);
    Pennan(c);
    c.ut.Line(c.Zx, c.Zy, p.x, p.y);
    CentreradOpak(c.ut, TextIn, (c.Zx + p.x) / 2.0, (c.Zy + p.y) / 2.0);
    c.Återställ();
}

void frmUTGeometri::Randvinkel(double BreddIn, double Vinkel1In, double VinkelMIn, double Vinkel3In,
                               const QString& TextVinkelIn, std::optional<QString> TextFältIn, bool BågeIn,
                               std::optional<QString> Text1In, std::optional<QString> Text2In,
                               std::optional<QString> Text3In, bool MarkeraRätIn) {
    const Standardcirkel c = Cirkeln(BreddIn);
    Korda(c.B, Vinkel1In, VinkelMIn);
    Korda(c.B, Vinkel3In, VinkelMIn);
    const auto p1 = c.Rand(Vinkel1In), m = c.Rand(VinkelMIn), p3 = c.Rand(Vinkel3In);
    // The inscribed angle is a corner of its two chords: with a placer lent,
    // its text stays before the chord between the feet, or takes a leader.
    if (BågeIn) MarkeraVinkel(c.B, p1.x, p1.y, m.x, m.y, p3.x, p3.y, false, TextVinkelIn, 0, true);
    if (Text1In) Punktbeteckning(c.B, p1.x, p1.y, Vinkel1In, *Text1In);
    if (Text2In) Punktbeteckning(c.B, m.x, m.y, VinkelMIn, *Text2In);
    if (Text3In) Punktbeteckning(c.B, p3.x, p3.y, Vinkel3In, *Text3In);
    if (TextFältIn) {
        Centrera(c.ut, *TextFältIn, (3.0 * m.x + p1.x + p3.x) / 5, (3.0 * m.y + p1.y + p3.y) / 5);
        c.ut.Print(*TextFältIn);
    }
    // The field text stands in the angle already; the hook gets no second copy.
    if (MarkeraRätIn) MarkeraRätVinkel(c.B, m.x, m.y, p1.x, p1.y, p3.x, p3.y, true);
    c.Återställ();
}

void frmUTGeometri::Medelpunktsvinkel(double BreddIn, double Vinkel1In, double Vinkel2In,
                                      const QString& TextVinkelIn, std::optional<QString> TextFältIn,
                                      bool VinkelBågeIn, bool StörstaIn, std::optional<QString> Text1In,
                                      std::optional<QString> TextMIn, std::optional<QString> Text2In,
                                      const QString& RadietextIn, bool MarkeraRätVinkelIn) {
    const Standardcirkel c = Cirkeln(BreddIn);
    Radie(c.B, Vinkel1In, QString());
    Radie(c.B, Vinkel2In, QString());
    const auto p1 = c.Rand(Vinkel1In), p2 = c.Rand(Vinkel2In);
    // The arc, the field text and the centre's name all follow the marked
    // side's bisector, also for a straight angle.
    const double mitt = MarkeradMitt(Vinkel1In, Vinkel2In, StörstaIn);
    // With a radius text the angle's marks and names are placed clear of
    // both radii and the rim, so that the radius text can keep off them.
    Etikettplatser platser(c.x0, c.y0, c.B);
    std::optional<MedEtikettplatser> lånade;
    int radie1 = -1;
    if (!RadietextIn.isEmpty()) {
        // A little more room than the label rule keeps, so that it leaves
        // these places as they are.
        platser.SättLuft(Etikettluft(c.ut) + 2);
        radie1 = platser.Linje(c.Zx, c.Zy, p1.x, p1.y);
        platser.Linje(c.Zx, c.Zy, p2.x, p2.y);
        platser.Båge(c.Zx, c.Zy, c.R, 0, kTvåPi15);
        // The angle's arc (the marker adds it with less room) and the
        // centre's cross within it.
        platser.Båge(c.Zx, c.Zy, CInt(c.B / 9000.0 * 500), 0, kTvåPi15);
        lånade.emplace(*this, platser);
    }
    if (VinkelBågeIn) MarkeraVinkelMot(c.B, p1.x, p1.y, c.Zx, c.Zy, p2.x, p2.y, mitt, TextVinkelIn, 0);
    if (Text1In) Punktbeteckning(c.B, p1.x, p1.y, Vinkel1In, *Text1In);
    if (Text2In) Punktbeteckning(c.B, p2.x, p2.y, Vinkel2In, *Text2In);
    const double m = mitt + 180;   // away from the marked side
    if (TextMIn) Punktbeteckning(c.B, c.Zx, c.Zy, m, *TextMIn);
    if (TextFältIn) {
        const double v = m * kTvåPi15 / 360;
        Centrera(c.ut, *TextFältIn, c.Zx - 0.45 * c.R * std::cos(v), c.Zy + 0.45 * c.R * std::sin(v));
        c.ut.Print(*TextFältIn);
    }
    if (!RadietextIn.isEmpty()) {
        // The radius text stands on its radius, at the middle unless that
        // comes within a blank of the angle's text; then it slides along
        // the radius to the nearest place that is clear.
        Yta& ut = c.ut;
        const double b = ut.TextWidth(RadietextIn), h = ut.TextHeight(RadietextIn);
        const double mx = (c.Zx + p1.x) / 2.0, my = (c.Zy + p1.y) / 2.0;
        const auto påRadien = [&](const Etikettruta& e) {
            const double lx = p1.x - c.Zx, ly = p1.y - c.Zy, l2 = lx * lx + ly * ly;
            const double t = l2 == 0 ? 0 : std::clamp(((e.MittX() - c.Zx) * lx + (e.MittY() - c.Zy) * ly) / l2, 0.0, 1.0);
            if (std::hypot(e.MittX() - c.Zx - t * lx, e.MittY() - c.Zy - t * ly) > 0.2 * h) return false;
            const double hörn[4][2] = {{e.x, e.y}, {e.Höger(), e.y}, {e.Höger(), e.Nere()}, {e.x, e.Nere()}};
            return std::all_of(std::begin(hörn), std::end(hörn),
                               [&](const double* q) { return std::hypot(q[0] - c.Zx, q[1] - c.Zy) < c.R; });
        };
        platser.SättMellanrum(ut.TextWidth(QStringLiteral(" ")));
        const Etikettruta önskad{mx - b / 2, my - h / 2, b, h};
        const Etikettruta r = platser.Sök(önskad, c.R, {radie1}, påRadien).value_or(önskad);
        ut.SetCurrentX(r.x);
        ut.SetCurrentY(r.y);
        SkrivOpak(ut, RadietextIn);
    }
    if (MarkeraRätVinkelIn) MarkeraRätVinkel(c.B, c.Zx, c.Zy, p1.x, p1.y, p2.x, p2.y, true);
    c.Återställ();
}

}  // namespace zok
