// Exact values and reading number lines and points back from the recording.

#include "koordinatsystem_fixtur.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zok::test {

namespace {

// Turns a recorded drawing back into values, so that tests can compare what a figure shows with
// what it should show. Both readers first find a frame of reference in the log, the number line's
// axis or the thickest crossing lines, and measure ticks, shafts, crosses and texts against it.
// Values are held as whole 60000ths, so scale arithmetic needs no rounding. Failed expectations
// are recorded without stopping, which is why the readers also return early with a partly filled
// result.
long long Tiopotens(int k) {
    long long p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// The default tolerance is one drawing unit and does not grow with the figure's width.
bool Nära(double a, double b, double tol = 1.0) { return std::abs(a - b) <= tol; }

// With the recording surface's fixed metrics a text is characters x size x
// 10 twips wide and size x 23 high.
double Bredd(const Ritning& t) { return t.text.size() * t.läge.storlek * 10.0; }
double Höjd(const Ritning& t) { return t.läge.storlek * 23.0; }

// The exact comparison is deliberate: a slightly sloping stroke is not an axis, tick or grid line.
bool Lodrät(const Ritning& r) { return r.slag == Ritslag::Linje && r.form == Linjeform::Linje && r.x1 == r.x2; }
bool Vågrät(const Ritning& r) { return r.slag == Ritslag::Linje && r.form == Linjeform::Linje && r.y1 == r.y2; }

// The typeset markup of texts drawn side by side: a text with another
// below it that shares its columns is a fraction.
QString Markup(std::vector<const Ritning*> delar) {
    // When numerator and denominator start at the same x, the height decides, so the upper text
    // comes first as the fraction test below expects.
    std::sort(delar.begin(), delar.end(), [](const Ritning* a, const Ritning* b) {
        return a->x1 != b->x1 ? a->x1 < b->x1 : a->y1 < b->y1;
    });
    QString s;
    for (std::size_t i = 0; i < delar.size(); ++i) {
        const Ritning& a = *delar[i];
        if (i + 1 < delar.size()) {
            const Ritning& b = *delar[i + 1];
            // Both comparisons are strict, so texts that merely touch do not overlap: a whole
            // number ending at x 100 stays outside a fraction starting at 100.
            const bool överlapp = b.x1 < a.x1 + Bredd(a) && a.x1 < b.x1 + Bredd(b);
            if (överlapp && b.y1 > a.y1) {
                s += Txt("ß", a.text, "÷", b.text, "¶");
                // The denominator is used up here and must not be written again as a text of its
                // own.
                ++i;
                continue;
            }
        }
        s += a.text;
    }
    return s;
}

}  // namespace

std::optional<Exakt> LäsExakt(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^(-?)(\\d+)(?:,(\\d{1,3}))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    Exakt v = m.captured(2).toLongLong() * kEtt;
    const QString dec = m.captured(3);
    // Multiplying before dividing keeps this exact, since three decimals at most means a divisor
    // of at most 1000. "2,013" gives 120000 + 13 * 60000 / 1000 = 120780.
    if (!dec.isEmpty()) v += dec.toLongLong() * kEtt / Tiopotens(static_cast<int>(dec.size()));
    // The sign is applied last because the whole part of "-0,3" is 0 and could not carry it.
    return m.captured(1).isEmpty() ? v : -v;
}

QString Exakttext(Exakt v) {
    EXPECT_EQ(v % (kEtt / 1000), 0) << v << " är inte ett helt antal tusendelar";
    const Exakt a = std::llabs(v) / (kEtt / 1000);
    QString s = Txt(v < 0 ? "-" : "", a / 1000);
    Exakt rest = a % 1000;
    if (rest != 0) {
        // Zeros in front must survive: 120780 is 2013 thousandths, the rest 13 becomes "013" and
        // the text "2,013". The loop below ends because the rest is not 0.
        QString d = QString::number(rest).rightJustified(3, QLatin1Char('0'));
        while (d.endsWith(QLatin1Char('0'))) d.chop(1);
        s += Txt(",", d);
    }
    return s;
}

// n must divide 60000 evenly. With n = 5 one part is 12000, so -72000 is six parts, written as
// whole 1 and rest 1: "-1ß1÷5¶". A whole value still gets a fraction, with numerator 0.
QString Bråketikett(Exakt v, int n) {
    const Exakt enhet = kEtt / n;
    EXPECT_EQ(v % enhet, 0) << v << " är inte ett helt antal " << n << "-delar";
    const Exakt k = std::llabs(v) / enhet;
    const Exakt hel = k / n, rest = k % n;
    return Txt(v < 0 ? "-" : "", hel > 0 ? QString::number(hel) : QString(), "ß", rest, "÷", n, "¶");
}

// Needs at least two ticks and a nonzero D. A picture returned early by LäsTallinje has D = 0, and
// the division would then be by zero.
double Tallinjebild::Twips(Exakt v) const {
    return streck.front() + static_cast<double>(v - L) / static_cast<double>(H() - L) * (streck.back() - streck.front());
}

Tallinjebild LäsTallinje(const Logg& logg, double x0, double y0, double b) {
    Tallinjebild bild;
    // The axis: the horizontal line from 0.03 to 0.97 of the width.
    double yL = std::numeric_limits<double>::quiet_NaN();
    for (const Ritning& r : logg)
        if (Vågrät(r) && Nära(std::min(r.x1, r.x2), x0 + 0.03 * b) && Nära(std::max(r.x1, r.x2), x0 + 0.97 * b))
            yL = r.y1;
    EXPECT_FALSE(std::isnan(yL)) << "ingen tallinje";
    // NaN marks that no axis was found; nothing below can be placed without its height.
    if (std::isnan(yL)) return bild;

    for (const Ritning& r : logg) {
        if (!Lodrät(r)) continue;
        // Ticks are measured from the axis, shafts from the top of the square. The y ends are
        // compared in order, so a line drawn upwards matches neither. At width 9000 a tick runs
        // from 45 above the axis to 90 below.
        if (r.läge.linjebredd == 1 && Nära(r.y1, yL - 0.005 * b) && Nära(r.y2, yL + 0.01 * b))
            bild.streck.push_back(r.x1);
        else if (Nära(r.y1, y0 + 0.32 * b) && Nära(r.y2, y0 + 0.39 * b))
            bild.pilar.push_back({r.x1, QString()});
    }
    // Tick indices, H() and Twips() all rely on ascending order.
    std::sort(bild.streck.begin(), bild.streck.end());
    EXPECT_GE(bild.streck.size(), 2u);
    if (bild.streck.size() < 2) return bild;

    const auto närmastStreck = [&](double x) {
        std::size_t bäst = 0;
        for (std::size_t i = 1; i < bild.streck.size(); ++i)
            if (std::abs(bild.streck[i] - x) < std::abs(bild.streck[bäst] - x)) bäst = i;
        EXPECT_LT(std::abs(bild.streck[bäst] - x), 2.0) << "skaltalet står inte under ett streck";
        return static_cast<int>(bäst);
    };
    // Holds pointers into logg, one list for each shaft, with the same index as bild.pilar.
    std::vector<std::vector<const Ritning*>> etiketter(bild.pilar.size());
    for (const Ritning& r : logg) {
        if (r.slag != Ritslag::Text) continue;
        const double mitt = r.x1 + Bredd(r) / 2;
        if (Nära(r.y1, yL + 0.03 * b)) {
            bild.skaltal.push_back({närmastStreck(mitt), r.text, mitt});
        } else {
            EXPECT_LT(r.y1, y0 + 0.32 * b) << r.text.toStdString() << " står varken som skaltal eller etikett";
            EXPECT_FALSE(bild.pilar.empty()) << "etiketten " << r.text.toStdString() << " saknar pil";
            if (bild.pilar.empty()) continue;
            // Nearness is judged by the text's centre; at equal distance the shaft drawn first
            // wins.
            std::size_t bäst = 0;
            for (std::size_t i = 1; i < bild.pilar.size(); ++i)
                if (std::abs(bild.pilar[i].x - mitt) < std::abs(bild.pilar[bäst].x - mitt)) bäst = i;
            etiketter[bäst].push_back(&r);
        }
    }
    // Labels are put together after all texts are sorted out, because a fraction arrives as
    // several texts.
    for (std::size_t i = 0; i < bild.pilar.size(); ++i) bild.pilar[i].etikett = Markup(etiketter[i]).trimmed();

    EXPECT_GE(bild.skaltal.size(), 2u) << "för få skaltal";
    if (bild.skaltal.size() < 2) return bild;
    const auto& s1 = bild.skaltal.front();
    const auto& s2 = bild.skaltal.back();
    const auto v1 = LäsExakt(s1.text), v2 = LäsExakt(s2.text);
    EXPECT_TRUE(v1 && v2) << s1.text.toStdString() << " " << s2.text.toStdString();
    // Two numbers at the same tick give no scale, and antal would be 0 below.
    if (!v1 || !v2 || s2.streck == s1.streck) return bild;
    const Exakt steg = *v2 - *v1, antal = s2.streck - s1.streck;
    EXPECT_EQ(steg % antal, 0) << "skalan ger ingen hel indelning";
    // With "2" under tick 5 and "3" under tick 10, steg is 60000 and antal 5, so D is 12000 and L
    // is 120000 - 5 * 12000 = 60000, the value 1.
    bild.D = steg / antal;
    bild.L = *v1 - s1.streck * bild.D;
    return bild;
}

Punktbild LäsPunkter(const Logg& logg, double x0, double y0, double b) {
    Punktbild bild;
    // The axes are the thickest lines across the square; the grid's
    // vertical lines give one unit.
    double cx = 0, cy = 0;
    int bx = 0, by = 0;
    std::vector<double> rutlinjer;
    for (const Ritning& r : logg) {
        if (Lodrät(r) && std::abs(r.y2 - r.y1) > 0.9 * b) {
            if (r.läge.linjebredd == 1) rutlinjer.push_back(r.x1);
            if (r.läge.linjebredd > bx) bx = r.läge.linjebredd, cx = r.x1;
        }
        if (Vågrät(r) && std::abs(r.x2 - r.x1) > 0.9 * b && r.läge.linjebredd > by) by = r.läge.linjebredd, cy = r.y1;
    }
    std::sort(rutlinjer.begin(), rutlinjer.end());
    // Repeated lines at one x would raise the count and shrink the unit.
    rutlinjer.erase(std::unique(rutlinjer.begin(), rutlinjer.end()), rutlinjer.end());
    EXPECT_GE(rutlinjer.size(), 2u) << "inget rutnät";
    EXPECT_GT(bx, 1);
    EXPECT_GT(by, 1);
    if (rutlinjer.size() < 2) return bild;
    // Assumes a thin line at each unit between the outermost ones, also where the axis runs: 11
    // lines across 8000 give 800.
    const double enhet = (rutlinjer.back() - rutlinjer.front()) / static_cast<double>(rutlinjer.size() - 1);

    // A cross: two diagonal strokes of 0.03 of the width each way, one centre.
    std::vector<std::pair<double, double>> mitter;
    for (const Ritning& r : logg) {
        if (r.slag != Ritslag::Linje || r.form != Linjeform::Linje) continue;
        if (!Nära(std::abs(r.x2 - r.x1), 0.03 * b) || !Nära(std::abs(r.y2 - r.y1), 0.03 * b)) continue;
        const double mx = (r.x1 + r.x2) / 2, my = (r.y1 + r.y2) / 2;
        // The second stroke of a cross has the same centre as the first and must not become
        // another point.
        const bool känd = std::any_of(mitter.begin(), mitter.end(),
                                      [&](const auto& m) { return Nära(m.first, mx) && Nära(m.second, my); });
        if (!känd) mitter.emplace_back(mx, my);
    }
    // Drawing y grows downwards, hence cy - my. The unit from the vertical lines serves both
    // directions. punkter keeps the order of mitter, so the label loop can share its index.
    for (const auto& [mx, my] : mitter) bild.punkter.push_back({(mx - cx) / enhet, (cy - my) / enhet, QString()});

    // A point's label is the text of 24 points (at width 9000) nearest it.
    const double storlek = 24 * b / 9000;
    for (const Ritning& r : logg) {
        if (r.slag != Ritslag::Text || std::abs(r.läge.storlek - storlek) > 0.01 || bild.punkter.empty()) continue;
        std::size_t bäst = 0;
        double minst = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < mitter.size(); ++i) {
            const auto [px, py] = mitter[i];
            // Distance from the point to the text's box, 0 when the point lies within its span.
            // For a text from 100 to 340, a point at 80 gives 20 and one at 200 gives 0.
            const double dx = std::max({r.x1 - px, 0.0, px - (r.x1 + Bredd(r))});
            const double dy = std::max({r.y1 - py, 0.0, py - (r.y1 + Höjd(r))});
            const double d = std::hypot(dx, dy);
            if (d < minst) minst = d, bäst = i;
        }
        EXPECT_LT(minst, 0.05 * b) << r.text.toStdString() << " står långt från sin punkt";
        EXPECT_TRUE(bild.punkter[bäst].etikett.isEmpty()) << "två etiketter vid samma punkt";
        bild.punkter[bäst].etikett = r.text;
    }
    return bild;
}

void InomKvadraten(const Logg& logg, double x0, double y0, double b) {
    const double tol = 0.5;
    const auto inne = [&](double x, double y) {
        return x >= x0 - tol && x <= x0 + b + tol && y >= y0 - tol && y <= y0 + b + tol;
    };
    for (const Ritning& d : logg) {
        switch (d.slag) {
        case Ritslag::Linje:
            if (d.form == Linjeform::FylldRuta) break;  // a text's background, checked with its text
            EXPECT_TRUE(inne(d.x1, d.y1) && inne(d.x2, d.y2))
                << "linje " << d.x1 - x0 << "," << d.y1 - y0 << " - " << d.x2 - x0 << "," << d.y2 - y0 << " i " << b;
            break;
        case Ritslag::Punkt:
        case Ritslag::Cirkel:
            // A circle is tested by the corners of its bounding box.
            EXPECT_TRUE(inne(d.x1 - d.radie, d.y1 - d.radie) && inne(d.x1 + d.radie, d.y1 + d.radie));
            break;
        case Ritslag::Text: {
            // The exemption covers the upper left corner; the lower right one must still be
            // inside.
            const bool yNamn = d.text == QStringLiteral("y") && Nära(d.y1, y0 - 0.008 * b);
            EXPECT_TRUE((inne(d.x1, d.y1) || yNamn) && inne(d.x1 + Bredd(d), d.y1 + Höjd(d)))
                << d.text.toStdString() << " vid " << d.x1 - x0 << "," << d.y1 - y0 << " i " << b;
            break;
        }
        default: break;
        }
    }
}

std::vector<Exakt> NämndaTal(const QString& fråga) {
    const QStringList c = Fånga(fråga, "^Markera talen (\\S+) och (\\S+)(?: och (\\S+))? på tallinjen\\.");
    std::vector<Exakt> tal;
    for (int i = 1; i < c.size(); ++i) {
        // The third number is optional, and its group is empty when the question names two.
        if (c[i].isEmpty()) continue;
        const auto v = LäsExakt(c[i]);
        EXPECT_TRUE(v) << c[i].toStdString();
        // An unreadable number fails the test and is left out, so the list can be shorter than the
        // question.
        if (v) tal.push_back(*v);
    }
    return tal;
}

}  // namespace zok::test
