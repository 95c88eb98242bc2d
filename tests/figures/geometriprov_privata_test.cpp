// The geometry window's two private procedures that nothing calls: the text
// function of an ellipse's tangent points for a given slope, checked against
// the tangent points worked out from the ellipse's equation, and the test
// drawing of the angle between three points.

#include "figures/utgeometriprov.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zok {
namespace {

struct Pkt {
    double x, y;
};

// The two points of the ellipse (axis from (x1, y1) to (x2, y2), the other
// half-axis ovalitet times half of it) whose tangent has slope L in upward
// coordinates, from its parametric form M + a cos t u + b sin t v.
std::pair<Pkt, Pkt> Tangentpunkter(double x1, double y1, double x2, double y2, double ovalitet, double L) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double a = std::hypot(x2 - x1, y2 - y1) / 2, b = ovalitet * a;
    const double ux = (x2 - x1) / (2 * a), uy = (y2 - y1) / (2 * a);
    const double vx = -uy, vy = ux;
    // The tangent's direction on the surface (y downwards): (1, -L).
    const double du = ux - L * uy, dv = vx - L * vy;
    const double t = std::atan2(-b * du, a * dv);
    const auto P = [&](double s) {
        return Pkt{mx + a * std::cos(s) * ux + b * std::sin(s) * vx, my + a * std::cos(s) * uy + b * std::sin(s) * vy};
    };
    return {P(t), P(t + std::numbers::pi)};
}

std::vector<Pkt> Läs(const QString& s) {
    const QStringList f = s.split(QString::fromUtf8("£"));
    std::vector<Pkt> p;
    for (qsizetype i = 0; i + 1 < f.size(); i += 2) p.push_back({f[i].toDouble(), f[i + 1].toDouble()});
    return p;
}

TEST(GeometriprovPrivata, EllipsensTangeringspunkterSomEkvationenGer) {
    struct Fall {
        double x1, y1, x2, y2, ov, L;
    };
    const Fall fall[] = {
        {11000, 1000, 4000, 5000, 0.3, 2},   // the window's sample
        {2000, 5000, 7000, 5000, 0.3, 2},    {2000, 5000, 7000, 5000, 0.5, -1}, {1000, 1000, 6000, 4000, 0.4, 0.5},
        {3000, 1000, 3000, 7000, 0.6, 1.5},  {2000, 5000, 7000, 5000, 0.3, 0}, // level lines: top and bottom
        {1000, 1000, 6000, 4000, 0.4, 0},
    };
    for (const Fall& f : fall) {
        const auto [p, q] = Tangentpunkter(f.x1, f.y1, f.x2, f.y2, f.ov, f.L);
        const auto svar = Läs(EllipsTangeringspunkter(9000, f.x1, f.y1, f.x2, f.y2, f.ov, f.L));
        ASSERT_EQ(svar.size(), 2u);
        // The points are samples of the ellipse: each on it (within the
        // rounding to whole twips), and where its tangent of slope L touches,
        // so that the line of slope L through it lies near the exact tangent:
        // within a hundredth of the half axis, since each line is laid
        // through a helper point rounded to whole twips 10 twips away (the
        // extreme is flat along the ellipse, so the sample may lie some way
        // along it).
        const double mx = (f.x1 + f.x2) / 2, my = (f.y1 + f.y2) / 2;
        const double a = std::hypot(f.x2 - f.x1, f.y2 - f.y1) / 2, b = f.ov * a;
        const double ux = (f.x2 - f.x1) / (2 * a), uy = (f.y2 - f.y1) / (2 * a);
        const auto påEllipsen = [&](Pkt r) {
            const double s = (r.x - mx) * ux + (r.y - my) * uy, t = -(r.x - mx) * uy + (r.y - my) * ux;
            return std::abs(s * s / (a * a) + t * t / (b * b) - 1) < 0.02;
        };
        const double nx = f.L / std::hypot(1, f.L), ny = 1 / std::hypot(1, f.L);
        const auto tangent = [&](Pkt r, Pkt exakt) {
            return std::abs(nx * (r.x - exakt.x) + ny * (r.y - exakt.y)) <= a / 100;
        };
        const bool rakt = tangent(svar[0], p) && tangent(svar[1], q);
        const bool korsat = tangent(svar[0], q) && tangent(svar[1], p);
        EXPECT_TRUE(påEllipsen(svar[0]) && påEllipsen(svar[1]));
        EXPECT_TRUE(rakt || korsat) << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2 << " L " << f.L << ": ("
                                     << svar[0].x << ", " << svar[0].y << ") (" << svar[1].x << ", " << svar[1].y
                                     << ") väntat (" << p.x << ", " << p.y << ") (" << q.x << ", " << q.y << ")";
    }
}

TEST(GeometriprovPrivata, VinkelnMellanTrePunkterSkrivsOchRitas) {
    InspelningsYta ruta;
    InspelningsYta annan;
    MedUt ut(annan);
    ruta.SetCurrentX(500);
    ruta.SetCurrentY(300);
    KörGeometriprov(Geometriprov::VinkelMellanTrePunkter, ruta);
    // The picture box became the surface; nothing went to the other one.
    EXPECT_EQ(&Ut(), &ruta);
    EXPECT_TRUE(annan.Logg().empty());
    // The angle at (3000, 4000) between the rays to (1000, 1000) and (2000, 8000).
    const double väntat =
        std::acos(((-2000.0) * (-1000.0) + (-3000.0) * 4000.0) / (std::hypot(2000.0, 3000.0) * std::hypot(1000.0, 4000.0))) *
        180 / std::numbers::pi;
    std::vector<Ritning> linjer;
    QString text;
    double tx = 0, ty = 0;
    for (const Ritning& r : ruta.Logg()) {
        if (r.slag == Ritslag::Linje) linjer.push_back(r);
        if (r.slag == Ritslag::Text) {
            text += r.text;
            if (text == r.text) tx = r.x1, ty = r.y1;
        }
    }
    EXPECT_NEAR(QString(text).trimmed().replace(u',', u'.').toDouble(), väntat, 0.001) << text.toStdString();
    EXPECT_DOUBLE_EQ(tx, 500);
    EXPECT_DOUBLE_EQ(ty, 300);
    ASSERT_EQ(linjer.size(), 2u);
    EXPECT_TRUE(linjer[0].x1 == 1000 && linjer[0].y1 == 1000 && linjer[0].x2 == 3000 && linjer[0].y2 == 4000);
    EXPECT_TRUE(linjer[1].x1 == 3000 && linjer[1].y1 == 4000 && linjer[1].x2 == 2000 && linjer[1].y2 == 8000);
}

}  // namespace
}  // namespace zok
