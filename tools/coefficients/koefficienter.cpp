#include "tools/coefficients/koefficienter.h"

#include "core/rutetal.h"
#include "core/taltext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zok {

namespace {

// Rounds to 7 significant digits; a value tiny against the largest of the
// result is the residue of a cancellation and becomes an exact 0. Refuses a
// result that is not finite or beyond the single range.
Koefficientsvar Färdigt(std::vector<double> k, QString beskrivning, int kurvtyp) {
    Koefficientsvar svar;
    double störst = 0;
    for (const double c : k) {
        if (!std::isfinite(c) || std::fabs(c) > static_cast<double>(std::numeric_limits<float>::max())) {
            svar.fel = Koefficientfel::Utanför;
            return svar;
        }
        störst = std::max(störst, std::fabs(c));
    }
    for (double& c : k) {
        if (std::fabs(c) <= 1e-11 * störst) c = 0;
        else c = AvrundaGällande(c, 7);
    }
    svar.koefficienter = std::move(k);
    svar.beskrivning = std::move(beskrivning);
    svar.kurvtyp = kurvtyp;
    return svar;
}

Koefficientsvar Vägrat(Koefficientfel fel) {
    Koefficientsvar svar;
    svar.fel = fel;
    return svar;
}

QString T(double v) { return Koefficienttext(v); }

}  // namespace

QString Felmeddelande(Koefficientfel fel) {
    switch (fel) {
    case Koefficientfel::Inget: return {};
    case Koefficientfel::LikaX: return kLikaXMeddelande;
    case Koefficientfel::Utanför: return QStringLiteral("Koefficienterna blir för stora");
    }
    return {};
}

QString Koefficienttext(double v) { return v == 0 ? QStringLiteral("0") : Rutetext(AvrundaGällande(v, 7)); }

QString Punktpar(double x, double y, const QString& öppning) {
    // A semicolon between the two numbers: a comma between two whole
    // numbers reads as a decimal comma ("(1,2)" as 1,2).
    return öppning + T(x) + QStringLiteral(";") + T(y) + QStringLiteral(")");
}

Koefficientsvar LinjeGenomTvåPunkter(double x1, double y1, double x2, double y2) {
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    const double d = x1 - x2;
    return Färdigt({(y1 - y2) / d, (y2 * x1 - x2 * y1) / d},
                   QStringLiteral("går genom punkterna ") + Punktpar(x1, y1) + QStringLiteral(" och ") +
                       Punktpar(x2, y2),
                   7);
}

Koefficientsvar LinjeMedLutning(double x1, double y1, double k) {
    return Färdigt({k, y1 - x1 * k},
                   QStringLiteral("går genom punkten ") + Punktpar(x1, y1) +
                       QStringLiteral(" och har lutningen, k = ") + T(k),
                   7);
}

Koefficientsvar ParabelMedExtrempunkt(double x1, double y1, double x2, double y2) {
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    const double d = (x1 - x2) * (x1 - x2);
    return Färdigt({(y2 - y1) / d, (y1 - y2) * 2 * x1 / d,
                    (x1 * x1 * y2 - 2 * x1 * y1 * x2 + x2 * x2 * y1) / d},
                   QStringLiteral("har ") +
                       (y1 >= y2 ? QStringLiteral(" maximipunkt ") : QStringLiteral(" minimipunkt ")) +
                       Punktpar(x1, y1, QStringLiteral(" i (")) +
                       Punktpar(x2, y2, QStringLiteral(" och går genom punkten (")),
                   1);
}

Koefficientsvar ParabelMedNollställen(double x1, double x2, double y) {
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    const double d = (x1 - x2) * (x1 - x2);
    return Färdigt({-4 * y / d, 4 * y * (x1 + x2) / d, -4 * x1 * x2 * y / d},
                   QStringLiteral("har nollställena ") + T(x1) + QStringLiteral(" och ") + T(x2) +
                       QStringLiteral(" samt ") +
                       (y >= 0 ? QStringLiteral(" maxvärdet = ") : QStringLiteral(" minvärdet = ")) + T(y),
                   1);
}

Koefficientsvar ParabelGenomTrePunkter(double x1, double y1, double x2, double y2, double x3,
                                       double y3) {
    // Two equal x values leave no parabola through the three points.
    if (x1 == x2 || x1 == x3 || x2 == x3) return Vägrat(Koefficientfel::LikaX);
    const double a = (y1 * (x2 - x3) + y2 * (x3 - x1) + y3 * (x1 - x2)) /
                     ((x1 - x2) * (x1 - x3) * (x2 - x3));
    const double b = ((x3 * x3 - x2 * x2) * a + y2 - y3) / (x2 - x3);
    const double c = y1 - a * x1 * x1 - b * x1;
    return Färdigt({a, b, c},
                   QStringLiteral("går genom punkterna  ") + Punktpar(x1, y1, QStringLiteral(" (")) +
                       QStringLiteral(",") + Punktpar(x2, y2, QStringLiteral("  (")) +
                       Punktpar(x3, y3, QStringLiteral("  (")),
                   1);
}

Koefficientsvar ParabelMedLutning(double x1, double y1, double x2, double k) {
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    const double a = k / (x1 - x2);
    const double b = k - 2 * a * x1;
    const double c = y1 - a * x1 * x1 - b * x1;
    return Färdigt({a, b, c},
                   QStringLiteral("har lutningen ") + T(k) + QStringLiteral(" i ") +
                       Punktpar(x1, y1, QStringLiteral(" (")) + QStringLiteral(",") +
                       Punktpar(x2, y1, QStringLiteral(" och går genom ´symmetripunkten´ (")),
                   1);
}

Koefficientsvar TredjegradMedExtrempunkter(double x1, double y1, double x2, double y2) {
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    const double f = (x1 - x2) * (x1 - x2) * (x1 - x2);
    const double a = 2 * (y2 - y1) / f;
    const double b = 3 * (y1 - y2) * (x1 + x2) / f;
    const double c = 6 * x1 * x2 * (y2 - y1) / f;
    const double d = (3 * x1 * x2 * x2 * y1 + x1 * x1 * x1 * y2 - 3 * x1 * x1 * x2 * y2 -
                      x2 * x2 * x2 * y1) / f;
    const QString p1 = Punktpar(x1, y1), p2 = Punktpar(x2, y2);
    const QString text = y1 > y2 ? QStringLiteral("har maximipunkt i ") + p1 +
                                       QStringLiteral(" och minimipunkt i ") + p2
                                 : QStringLiteral("har minimipunkt i ") + p1 +
                                       QStringLiteral(" och maximipunkt i ") + p2;
    return Färdigt({a, b, c, d}, text, 10);
}

Koefficientsvar TredjegradMedNollställen(double x1, double x2, double x3, double ym) {
    const double B = -(x1 + x2 + x3);
    const double C = x1 * x2 + x1 * x3 + x2 * x3;
    const double D = -x1 * x2 * x3;
    const auto P = [&](double x) { return ((x + B) * x + C) * x + D; };
    // A triple zero makes B^2 - 3C a rounding residue that may be negative.
    const double s = std::sqrt(std::max(0.0, (B * B - 3 * C) / 9));
    const double xA = -B / 3 + s, xB = -B / 3 - s;
    // An extreme value at a double zero is 0 but for rounding: compare with
    // the size of the polynomial's terms there.
    const double m = std::max({1.0, std::fabs(x1), std::fabs(x2), std::fabs(x3)});
    const double noll = 1e-12 * m * m * m;
    const auto Ersatt = [&](double v) { return std::fabs(v) <= noll ? 0.000001 : v; };
    const double kA = ym / Ersatt(P(xA));
    const double vB = P(xB) * kA;
    const double kB = ym / Ersatt(P(xB));
    const double vA = P(xA) * kB;
    double k;
    if (std::fabs(ym) < std::fabs(vB)) k = kB;
    else if (std::fabs(ym) < std::fabs(vA)) k = kA;
    else k = std::fabs(vB) > std::fabs(vA) ? kB : kA;
    return Färdigt({k, k * B, k * C, k * D}, QStringLiteral(" "), 10);
}

Koefficientsvar EkvationMedRötter(const std::vector<double>& rötter) {
    // Multiplies out (x - r1)(x - r2)...; p[i] is the coefficient of x^(n - i).
    std::vector<double> p{1.0};
    for (const double r : rötter) {
        p.push_back(0.0);
        for (std::size_t i = p.size() - 1; i >= 1; --i) p[i] -= r * p[i - 1];
    }
    return Färdigt(std::move(p), QString(), 0);
}

Koefficientsvar Funktionsuppgift(int t, const double (&v)[6]) {
    switch (t) {
    case 1: return LinjeGenomTvåPunkter(v[0], v[1], v[2], v[3]);
    case 2: return LinjeMedLutning(v[0], v[1], v[2]);
    case 3: return ParabelMedExtrempunkt(v[0], v[1], v[2], v[3]);
    case 4: return ParabelMedNollställen(v[0], v[1], v[2]);
    case 5: return ParabelGenomTrePunkter(v[0], v[1], v[2], v[3], v[4], v[5]);
    case 6: return ParabelMedLutning(v[0], v[1], v[2], v[4]);
    case 7: return TredjegradMedExtrempunkter(v[0], v[1], v[2], v[3]);
    case 8: return TredjegradMedNollställen(v[0], v[1], v[2], v[3]);
    default: return {};
    }
}

Koefficientsvar Ekvationsuppgift(int t, const double (&v)[6]) {
    if (t < 1 || t > 4) return {};
    return EkvationMedRötter(std::vector<double>(v, v + t + 1));
}

void FemKoefficienter(const Koefficientsvar& svar, double (&k)[5]) {
    std::fill(std::begin(k), std::end(k), 0.0);
    const std::size_t n = std::min<std::size_t>(svar.koefficienter.size(), 5);
    for (std::size_t i = 0; i < n; ++i) k[5 - n + i] = svar.koefficienter[i];
}

QString Funktionstext(const double (&k)[5]) {
    QString s = QStringLiteral("y = ");
    bool först = true;
    for (int i = 0; i < 5; ++i) {
        if (k[i] == 0) continue;
        if (först) s += k[i] < 0 ? QStringLiteral("-") : QString();
        else s += k[i] < 0 ? QStringLiteral(" -") : QStringLiteral(" +");
        först = false;
        s += T(std::fabs(k[i]));
        if (i < 4) s += QStringLiteral("x");
        if (i < 3) s += QString::number(4 - i);
    }
    return s;
}

QString Ekvationstext(const std::vector<double>& koefficienter) {
    const int n = static_cast<int>(koefficienter.size()) - 1;
    const auto Potens = [&](int p) {
        if (p == 0) return QString();
        if (p == 1) return QStringLiteral("x");
        return QStringLiteral("x^") + QString::number(p) + QStringLiteral("»");
    };
    QString s = QStringLiteral(" ") + Potens(n);
    for (int i = 1; i <= n; ++i) {
        const double c = koefficienter[static_cast<std::size_t>(i)];
        const int p = n - i;
        if (c == 0) continue;
        s += c > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
        if (p == 0 || std::fabs(c) != 1) s += T(std::fabs(c));
        s += Potens(p);
    }
    return s + QStringLiteral(" = 0 ");
}

QString Rottext(const std::vector<double>& rötter) {
    QString s = QStringLiteral("Har rötterna ");
    for (std::size_t i = 0; i < rötter.size(); ++i) {
        if (i > 0) s += i + 1 == rötter.size() ? QStringLiteral(" och ") : QStringLiteral(", ");
        s += T(rötter[i]);
    }
    return s;
}

}  // namespace zok
