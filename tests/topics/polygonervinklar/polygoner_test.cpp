// Topic 29, polygons (types 11-28): the drawn outlines read back from the
// recording surface (equal and parallel sides as the answer names them, the
// sketches in the given ratios, the compass arcs through the corner they
// fix, the crossing lines at the given angle), the explanations under their
// own labels, and the computed answers from the numbers in the question.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "../figurmomentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace zok::test::polygoner29 {
namespace {

using granskning::Pkt;
constexpr int kMoment = 29;
// The width and the upper left corner of the square that the figures are drawn in. Inom and the
// points of the compass constructions are computed from the same three values, so they must change
// together.
constexpr double kW = 4500, kX0 = 700, kY0 = 900;

// A direction with a length, made as the difference between two points, as opposed to the places
// held in Pkt.
struct Vek {
    double x, y;
};
double Längd(Vek v) { return std::hypot(v.x, v.y); }
// The angle between two directions in degrees, 0 to 180.
double Mellan(Vek a, Vek b) {
    // Rounding can push the quotient for parallel vectors slightly past 1, where acos gives no
    // number, hence the clamp. Neither vector may have length zero.
    return std::acos(std::clamp((a.x * b.x + a.y * b.y) / (Längd(a) * Längd(b)), -1.0, 1.0)) * 180 / granskning::kPi;
}
// The way a side was drawn does not matter: 179.9 degrees counts as parallel just as 0.1 does.
bool Parallella(Vek a, Vek b) { return std::min(Mellan(a, b), 180 - Mellan(a, b)) < 0.2; }

// Draws a figure on the recording surface and reads its shape back. Rita has to be called first;
// Hörn and Inom then describe the latest drawing, since each new one replaces the log.
class Polygoner : public Figurmomentfixtur {
protected:
    void Rita(int typ, const char* bild, const QString& data) { RitaFigur(kMoment, typ, bild, data, kX0, kY0, kW); }
    // The corners of the outline drawn first, corner by corner (n of them).
    std::vector<Pkt> Hörn(std::size_t n) const {
        // Relies on the outline being the first n lines of the figure. Helper lines, diagonals and
        // arms must come after it.
        const auto l = Linjer();
        std::vector<Pkt> h;
        if (n == 3) {   // the triangle: 1-3, 1-2, 2-3
            // With too few lines the list is returned empty, so callers assert the size before
            // they index it. Otherwise the base is corner 1 to corner 2 and the third entry is the
            // remaining corner.
            if (l.size() < 3) return h;
            return {{l[1].x1, l[1].y1}, {l[1].x2, l[1].y2}, {l[0].x2, l[0].y2}};
        }
        // Each side contributes its starting point, and the index wraps round so that the last
        // side has to end where the first began.
        for (std::size_t i = 0; i < n && i < l.size(); ++i) {
            h.push_back({l[i].x1, l[i].y1});
            // A closed outline: each side starts where the last one ended.
            EXPECT_NEAR(l[i].x2, l[(i + 1) % n].x1, 0.5);
            EXPECT_NEAR(l[i].y2, l[(i + 1) % n].y1, 0.5);
        }
        return h;
    }
    // Side i runs from corner i to the next one and the last side runs back to the first corner,
    // so in a quadrilateral 0 and 2 are opposite, as are 1 and 3.
    static std::vector<Vek> Sidor(const std::vector<Pkt>& h) {
        std::vector<Vek> s;
        for (std::size_t i = 0; i < h.size(); ++i)
            s.push_back({h[(i + 1) % h.size()].x - h[i].x, h[(i + 1) % h.size()].y - h[i].y});
        return s;
    }
    // True when the geometry check lists nothing outside the square. The height is taken to be the
    // same as the width.
    bool Inom() const { return granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW, 0.1 * kW).empty(); }
};

// Classifies each drawn quadrilateral by its own sides and angles and compares that with what the
// type promises, for the question figure as well as the answer figure.
TEST_F(Polygoner, FyrhörningarnasSidorSomSvaretNämnerDem) {
    // Pins the order of the figure data to the draws: the angle drawn as 63 is stored as 180 - 63
    // = 117, and the first draw, -42, comes last.
    EXPECT_EQ(GenereraMed(kMoment, 14,
                          {Drag(-42, -60, 60), Drag(13, 8, 15), Drag(8, 8, 15), Drag(63, 45, 75), Drag(1, 1, 2)})
                  .FigurParameter,
              QStringLiteral("13£8£117£-42"));
    for (int typ : {11, 13, 14, 15, 16})
        for (int frö = 1; frö <= 25; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            // Question and answer share their data, which is why the loop below can draw both
            // figures from FigurParameter.
            EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
            EXPECT_EQ(p.Svarstext, p.Lösningstext);
            const std::string vem = Txt(typ, " ", p.FigurParameter).toStdString();
            for (const char* bild : {"f", "s"}) {
                Rita(typ, bild, p.FigurParameter);
                EXPECT_TRUE(Inom()) << vem;
                const auto s = Sidor(Hörn(4));
                // Hörn returns fewer corners when lines are missing, so the size is settled before
                // the sides are indexed.
                ASSERT_EQ(s.size(), 4u) << vem;
                const bool par02 = Parallella(s[0], s[2]), par13 = Parallella(s[1], s[3]);
                const double l0 = Längd(s[0]), l1 = Längd(s[1]), l2 = Längd(s[2]), l3 = Längd(s[3]);
                const double hörnvinkel = Mellan(s[0], s[1]);
                switch (typ) {
                    // Equal neighbouring sides together with two parallel pairs make all four
                    // sides equal. The corner angle then separates the square from the rhombus,
                    // which must be more than 14 degrees from a right angle.
                    case 11:   // all sides equal, all angles right
                    case 15:   // all sides equal, opposite sides parallel; never square
                        EXPECT_TRUE(par02 && par13) << vem;
                        EXPECT_NEAR(l0 / l1, 1, 0.01) << vem;
                        if (typ == 11) { EXPECT_NEAR(hörnvinkel, 90, 0.2) << vem; }
                        else EXPECT_GT(std::fabs(hörnvinkel - 90), 14) << vem;
                        EXPECT_TRUE(p.Svarstext.contains(typ == 11 ? QStringLiteral("ÓkvadratÒ") : QStringLiteral("ÓrombÒ")));
                        break;
                    case 13:   // right angles, opposite sides equal and parallel, never square
                    case 14: { // opposite sides equal and parallel, never right
                        EXPECT_TRUE(par02 && par13) << vem;
                        EXPECT_NEAR(l0 / l2, 1, 0.01) << vem;
                        EXPECT_NEAR(l1 / l3, 1, 0.01) << vem;
                        const QStringList f = p.FigurParameter.split(u'£');
                        // The larger is divided by the smaller on both sides, since either of the
                        // two numbers may belong to the side drawn first: 13 and 8 give 1.625 in
                        // both orders.
                        EXPECT_NEAR(std::max(l0, l1) / std::min(l0, l1),
                                    std::max(f[0].toDouble(), f[1].toDouble()) / std::min(f[0].toDouble(), f[1].toDouble()),
                                    0.01) << vem;
                        // The sides differ by more than 15 % of the longer one, so the figure
                        // cannot be mistaken for one with equal sides. 13 and 8 give 38 %.
                        EXPECT_GT(std::fabs(l0 - l1) / std::max(l0, l1), 0.15) << vem;
                        if (typ == 13) { EXPECT_NEAR(hörnvinkel, 90, 0.2) << vem; }
                        else EXPECT_GT(std::fabs(hörnvinkel - 90), 14) << vem;
                        break;
                    }
                    default: {   // one pair of parallel sides, of different lengths
                        // Unequal truth values mean that exactly one pair is parallel. A
                        // parallelogram would fail here, and so would a figure with no parallel
                        // sides.
                        EXPECT_NE(par02, par13) << vem;
                        // Picks the two sides of the parallel pair, whichever pair that is, so
                        // that their ratio can be compared with the first two numbers in the data.
                        const double a = par02 ? l0 : l1, b = par02 ? l2 : l3;
                        const QStringList f = p.FigurParameter.split(u'£');
                        EXPECT_NEAR(std::max(a, b) / std::min(a, b),
                                    std::max(f[0].toDouble(), f[1].toDouble()) / std::min(f[0].toDouble(), f[1].toDouble()),
                                    0.01) << vem;
                    }
                }
            }
        }
    // The triangle of 12 in its ratios; a and b differ by at least 2.
    for (int frö = 1; frö <= 25; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 12, frö);
        const QStringList f = p.FigurParameter.split(u'£');
        ASSERT_EQ(f.size(), 4);
        EXPECT_GE(std::abs(f[0].toInt() - f[1].toInt()), 2);
        EXPECT_NE(f[3].toInt(), 0);
        Rita(12, "s", p.FigurParameter);
        const auto h = Hörn(3);
        ASSERT_EQ(h.size(), 3u);
        // Both lengths start in corner 1: the base to corner 2 and the other side to corner 3.
        // Only their ratio is compared, because the figure is scaled to fit the square.
        const double bas = std::hypot(h[1].x - h[0].x, h[1].y - h[0].y);
        const double vä = std::hypot(h[2].x - h[0].x, h[2].y - h[0].y);
        EXPECT_NEAR(vä / bas, f[1].toDouble() / f[0].toDouble(), 0.01) << p.FigurParameter.toStdString();
    }
}

TEST_F(Polygoner, DiagonalernaGenomMitten) {
    for (int frö = 1; frö <= 20; ++frö) {
        for (int typ : {17, 18, 19}) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            EXPECT_FALSE(p.HarSvarsfigur);
            Rita(typ, "s", p.FigurParameter);
            // Asking for the answer figure must draw nothing at all. It also shows that the log
            // does not keep lines from the figure before.
            EXPECT_TRUE(yta.Logg().empty());
            Rita(typ, "f", p.FigurParameter);
            EXPECT_TRUE(Inom()) << typ << " " << p.FigurParameter.toStdString();
            const auto h = Hörn(4);
            const auto l = Linjer();
            ASSERT_GE(l.size(), 5u);
            if (typ == 17) {
                // The one diagonal joins A (corner 1) and B (corner 3).
                const Ritning& d = l[4];
                // The two distances are added, so the diagonal must start in corner 1 and end in
                // corner 3. The same line drawn the other way would fail.
                EXPECT_NEAR(std::hypot(d.x1 - h[0].x, d.y1 - h[0].y) + std::hypot(d.x2 - h[2].x, d.y2 - h[2].y), 0, 2);
                continue;
            }
            ASSERT_GE(l.size(), 6u);
            // Both diagonals cut each other in the middle, at a right angle for 19.
            const Pkt m1{(h[0].x + h[2].x) / 2, (h[0].y + h[2].y) / 2}, m2{(h[1].x + h[3].x) / 2, (h[1].y + h[3].y) / 2};
            // Diagonals bisect each other exactly when their midpoints coincide, which also makes
            // the outline a parallelogram.
            EXPECT_LT(std::hypot(m1.x - m2.x, m1.y - m2.y), 2);
            const QStringList f = p.FigurParameter.split(u'£');
            // The first number in the data selects the shape, with a different code for each type:
            // 1 is the rectangle for 18 and 2 the square for 19.
            const bool rektangel = typ == 18 ? f[0] == QStringLiteral("1") : f[0] == QStringLiteral("2");
            const double v = Mellan({h[2].x - h[0].x, h[2].y - h[0].y}, {h[3].x - h[1].x, h[3].y - h[1].y});
            if (typ == 19) {
                // Diagonals that bisect each other at a right angle make a rhombus. The corner
                // test below then tells whether it is also a square.
                EXPECT_NEAR(v, 90, 0.3);
            }
            const auto s = Sidor(h);
            // Compares two truth values: the corner must be right when the data say so and must
            // not be right otherwise.
            EXPECT_EQ(std::fabs(Mellan(s[0], s[1]) - 90) < 0.3, rektangel) << typ << " " << p.FigurParameter.toStdString();
            EXPECT_TRUE(p.Uppgiftstext.contains(typ == 18 ? (rektangel ? QStringLiteral("rektangelns") : QStringLiteral("parallellogrammens"))
                                                          : (rektangel ? QStringLiteral("kvadratens") : QStringLiteral("rombens"))));
            // The same data draw the same figure.
            const auto första = yta.Logg();
            // The first log was copied before this, since drawing again replaces it. The number of
            // entries and the first x coordinate are then compared.
            Rita(typ, "f", p.FigurParameter);
            ASSERT_EQ(yta.Logg().size(), första.size());
            EXPECT_EQ(yta.Logg()[0].x1, första[0].x1);
        }
    }
}

// The kinds are shuffled between the labels, so the test reads which kind each label asks for and
// looks for its explanation in the matching part of the answer.
TEST_F(Polygoner, VarjeFörklaringUnderSinEgenBokstav) {
    // Maps the word used in the question to the capitalised form that the explanation uses.
    const std::map<QString, QString> tjugo{{QStringLiteral("liksidig"), QStringLiteral("LIKSIDIG")},
                                          {QStringLiteral("likbent"), QStringLiteral("LIKBENT")}};
    const std::map<QString, QString> tjugoett{{QStringLiteral("rätvinklig"), QStringLiteral("RÄTVINKLIG")},
                                             {QStringLiteral("spetsvinklig"), QStringLiteral("SPETSVINKLIG")},
                                             {QStringLiteral("trubbvinklig"), QStringLiteral("TRUBBVINKLIG")}};
    std::set<QString> frågor20, frågor21;
    for (int frö = 1; frö <= 60; ++frö)
        for (int typ : {20, 21}) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            EXPECT_EQ(p.Svarstext, p.Lösningstext);
            (typ == 20 ? frågor20 : frågor21).insert(p.Uppgiftstext);
            const auto& slag = typ == 20 ? tjugo : tjugoett;
            const QStringList rader = typ == 20 ? QStringList{QStringLiteral("A"), QStringLiteral("B")}
                                                : QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
            // The kind asked under each label and the explanation that follows the label in the answer.
            std::set<QString> sedda;
            for (int i = 0; i < rader.size(); ++i) {
                const QString r = rader[i];
                // The kind is the lower-case word between the label and the question mark, for
                // example "A/ likbent?".
                const auto m = QRegularExpression(Txt(r, "/ ([a-zåäö]+)\\?#")).match(p.Uppgiftstext);
                ASSERT_TRUE(m.hasMatch()) << p.Uppgiftstext.toStdString();
                sedda.insert(m.captured(1));
                // The explanation for a label reaches from the label to the next one, or to the
                // end of the text for the last label.
                const int från = static_cast<int>(p.Svarstext.indexOf(Txt(r, "/Ò")));
                ASSERT_GE(från, 0);
                const int till = i + 1 < rader.size() ? static_cast<int>(p.Svarstext.indexOf(Txt(rader[i + 1], "/Ò")))
                                                      : static_cast<int>(p.Svarstext.size());
                const QString förklaring = p.Svarstext.mid(från, till - från);
                // Each part must contain its own kind and none of the others, so explanations that
                // have changed places fail in both parts.
                for (const auto& [ord, versal] : slag)
                    EXPECT_EQ(förklaring.contains(Txt("I en ", versal, " ")), ord == m.captured(1)) << r.toStdString();
            }
            // Had a kind been asked twice, the set would be smaller than the number of labels.
            EXPECT_EQ(sedda.size(), static_cast<std::size_t>(rader.size()));
        }
    // Two kinds can be ordered in 2 ways and three kinds in 3! = 6. The 60 seeds must reach every
    // order.
    EXPECT_EQ(frågor20.size(), 2u);
    EXPECT_EQ(frågor21.size(), 6u);
}

TEST_F(Polygoner, SkissernaIDeGivnaMåtten) {
    const auto läs = [](const QString& fråga) {
        std::vector<double> mått;
        for (auto it = QRegularExpression(QStringLiteral("#(\\d+(,5)?) cm")).globalMatch(fråga); it.hasNext();)
            mått.push_back(QString(it.next().captured(1)).replace(u',', u'.').toDouble());
        return mått;
    };
    for (int frö = 1; frö <= 25; ++frö)
        for (int typ : {22, 23, 24, 25}) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            // The only result of these types is the sketch: no short answer, no question figure,
            // and the data for drawing in FigurParameterSvar.
            EXPECT_TRUE(p.Svarstext.isEmpty());
            EXPECT_FALSE(p.HarFigur);
            const std::vector<double> m = läs(p.Uppgiftstext);
            const std::string vem = Txt(typ, " ", p.Uppgiftstext).toStdString();
            Rita(typ, "f", p.FigurParameterSvar);
            EXPECT_TRUE(yta.Logg().empty());
            Rita(typ, "s", p.FigurParameterSvar);
            EXPECT_TRUE(Inom()) << vem;
            // Measurements go from 2.5 to 5 in steps of a half. Halves are exact in binary, so the
            // remainder can be compared with 0 directly.
            for (double x : m) EXPECT_TRUE(x >= 2.5 && x <= 5 && std::fmod(2 * x, 1) == 0) << vem;
            if (typ == 24) {
                ASSERT_EQ(m.size(), 3u) << vem;
                // Three different sides on this scale always form a triangle: the two shortest are
                // at least 2.5 + 3 = 5.5, more than the longest possible side, 5.
                EXPECT_TRUE(m[0] != m[1] && m[1] != m[2] && m[0] != m[2]);
                const auto h = Hörn(3);
                // The first side sets the scale in surface units per centimetre, and the other two
                // sides are then measured with it.
                const double skala = std::hypot(h[1].x - h[0].x, h[1].y - h[0].y) / m[0];
                EXPECT_NEAR(std::hypot(h[2].x - h[0].x, h[2].y - h[0].y) / skala, m[1], 0.01) << vem;
                EXPECT_NEAR(std::hypot(h[2].x - h[1].x, h[2].y - h[1].y) / skala, m[2], 0.01) << vem;
                // The arcs round A and B pass through the third corner.
                int bågar = 0;
                for (const Ritning& c : yta.Logg())
                    if (c.slag == Ritslag::Cirkel) {
                        ++bågar;
                        // For type 24 each circle in the log must be centred on one end of the
                        // base, and its radius must reach the third corner.
                        const bool kringA = std::hypot(c.x1 - h[0].x, c.y1 - h[0].y) < 2;
                        const bool kringB = std::hypot(c.x1 - h[1].x, c.y1 - h[1].y) < 2;
                        EXPECT_TRUE(kringA || kringB) << vem;
                        EXPECT_NEAR(c.radie, std::hypot(h[2].x - c.x1, h[2].y - c.y1), 2) << vem;
                    }
                EXPECT_GE(bågar, 2);
                continue;
            }
            const auto s = Sidor(Hörn(4));
            ASSERT_EQ(s.size(), 4u);
            if (typ == 22) {
                ASSERT_EQ(m.size(), 1u);
                EXPECT_NEAR(Längd(s[0]) / Längd(s[1]), 1, 0.01);
                // The side is written at exactly two places in the sketch of the square.
                EXPECT_EQ(yta.Texter().count(Txt(" ", Taltext(m[0]), " cm ")), 2) << vem;
            } else if (typ == 23) {
                ASSERT_EQ(m.size(), 2u);
                // The longer measurement comes first in the question, by at least 1 cm, so m[0] /
                // m[1] can be compared with the longer side over the shorter.
                EXPECT_GE(m[0] - m[1], 1);
                EXPECT_NEAR(std::max(Längd(s[0]), Längd(s[1])) / std::min(Längd(s[0]), Längd(s[1])), m[0] / m[1], 0.01);
            } else {
                // 25: sides a (CD) and b (BC), the angle v at C, arcs round D and B through A.
                const QStringList c = Fånga(p.Uppgiftstext, "vinklarna #(\\d+) °");
                // Corners 0 to 3 of the outline are A, B, C and D here, so the given angle is
                // found at index 2, between the sides to B and D.
                const double v = c[1].toDouble();
                ASSERT_EQ(m.size(), 2u);
                EXPECT_NE(m[0], m[1]);
                const auto h = Hörn(4);
                const double cd = std::hypot(h[3].x - h[2].x, h[3].y - h[2].y), bc = std::hypot(h[1].x - h[2].x, h[1].y - h[2].y);
                EXPECT_NEAR(cd / bc, m[0] / m[1], 0.01) << vem;
                EXPECT_NEAR(Mellan({h[1].x - h[2].x, h[1].y - h[2].y}, {h[3].x - h[2].x, h[3].y - h[2].y}), v, 0.3) << vem;
                EXPECT_TRUE(yta.Texter().contains(Txt(c[1], "°")));
                int bågar = 0;
                // Only circles round D or B are examined and counted. Others may occur in this
                // sketch, whereas type 24 allows none.
                for (const Ritning& b : yta.Logg())
                    if (b.slag == Ritslag::Cirkel && (std::hypot(b.x1 - h[3].x, b.y1 - h[3].y) < 2 ||
                                                      std::hypot(b.x1 - h[1].x, b.y1 - h[1].y) < 2)) {
                        ++bågar;
                        EXPECT_NEAR(b.radie, std::hypot(h[0].x - b.x1, h[0].y - b.y1), 2) << vem;
                    }
                EXPECT_GE(bågar, 2) << vem;
            }
        }
}

TEST_F(Polygoner, VertikalOchSidovinklarOmkretsOchSidor) {
    // 26 with v 25: 155, 155 and 25.
    const Uppgiftsplats& p =
        GenereraMed(kMoment, 26, {Drag(100, 97, 120), Drag(25, 25, 155), Drag(30, -90, 90)});
    // The neighbouring angles are 180 - 25 = 155 each, and the vertical angle equals the given 25.
    EXPECT_EQ(p.Svarstext, Txt("#ÓSvar: Â d = 155°Ò# och #ÓÂ f = 155°Ò# (sidovinklar är 180 grader tillsammans). ",
                               NyRad(), "#ÓÂ e = 25°Ò#. ", NyRad()));
    for (int frö = 1; frö <= 30; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 26, frö);
        const QStringList f = q.FigurParameter.split(u'£');
        ASSERT_EQ(f.size(), 5);
        const int v = f[0].trimmed().toInt();
        // The given angle is never a multiple of ten.
        EXPECT_NE(v % 10, 0);
        // The answer figure gets only the first two of the five fields, so the two figures below
        // are drawn from different data.
        EXPECT_TRUE(q.FigurParameterSvar == Txt(f[0], "£", f[1]));
        const QStringList c = Fånga(q.Svarstext, "Â (\\w) = (\\d+)°Ò# och #ÓÂ (\\w) = (\\d+)°.*Â (\\w) = (\\d+)°");
        // The letters are groups 1, 3 and 5 and the degrees groups 2, 4 and 6: two supplementary
        // angles first, then the vertical angle.
        EXPECT_EQ(c[2].toInt(), 180 - v);
        EXPECT_EQ(c[4].toInt(), 180 - v);
        EXPECT_EQ(c[6].toInt(), v);
        for (const char* bild : {"f", "s"}) {
            Rita(26, bild, *bild == 'f' ? q.FigurParameter : q.FigurParameterSvar);
            const auto l = Linjer();
            ASSERT_GE(l.size(), 2u);
            const double mellan = Mellan({l[0].x2 - l[0].x1, l[0].y2 - l[0].y1}, {l[1].x2 - l[1].x1, l[1].y2 - l[1].y1});
            // Either line may have been drawn in either direction, so both angles are folded to at
            // most 90 before they are compared: 155 counts as 25.
            EXPECT_NEAR(std::min(mellan, 180 - mellan), std::min(v, 180 - v), 0.1);
            EXPECT_TRUE(yta.Texter().contains(Txt(v, "°")));
            EXPECT_TRUE(Inom());
        }
    }
    // 27: s 2,5 gives 10.
    EXPECT_TRUE(GenereraMed(kMoment, 27, {Drag(5, 5, 15), Drag(1, 1, 2), Drag(1, 1, 3)})
                    .Svarstext.startsWith(QStringLiteral("ÓSvar:Ò Omkretsen är #Ó10 cmÒ#")));
    // 28: a 2,5 and b 7,5 give O 20.
    EXPECT_TRUE(GenereraMed(kMoment, 28, {Drag(5, 5, 15), Drag(15, 5, 15), Drag(2, 1, 3), Drag(1, 1, 2)})
                    .Uppgiftstext.contains(QStringLiteral("#2,5 dm.# Omkretsen är #20 dm.#")));
    // Takes its text by value, because replace changes the string it is called on.
    const auto tal = [](QString s) { return s.replace(u',', u'.').toDouble(); };
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& a = GenereraMedFrö(kMoment, 27, frö);
        const QStringList c = Fånga(a.Uppgiftstext, "är #([\\d,]+)( \\w+)\\.#");
        EXPECT_NE(tal(c[1]), 4);
        // The captured unit keeps its leading space, so it can be put straight after the number.
        EXPECT_EQ(a.Svarstext, Txt("ÓSvar:Ò Omkretsen är #Ó", Taltext(4 * tal(c[1])), c[2], "Ò#", NyRad()));
        EXPECT_TRUE(a.Lösningstext.endsWith(a.Svarstext));
        const Uppgiftsplats& b = GenereraMedFrö(kMoment, 28, frö);
        const QStringList d = Fånga(b.Uppgiftstext, "är #([\\d,]+)( \\w+)\\.# Omkretsen är #(\\d+) \\w+\\.#");
        const double sida = tal(d[1]), O = d[3].toDouble();
        // A perimeter of 20 and a side of 2,5 leave 15 for the other two sides, 7,5 each.
        const double övrig = (O - 2 * sida) / 2;   // O = 2a + 2b
        EXPECT_NE(övrig, sida);
        // Drops the leading space of the captured unit, since this answer writes the number and
        // the unit together.
        const QString ord = d[2].mid(1);
        EXPECT_EQ(b.Svarstext, Txt("ÓSvar:Ò Övriga sidorna är Ó", d[1], ord, ", ", Taltext(övrig), ord, "Ò, och Ó",
                                   Taltext(övrig), ord, ".Ò "));
    }
}


TEST_F(Polygoner, Vinkelsummor) {
    // 33 with v 35: the base angles are 72,5.
    const Uppgiftsplats& lik = GenereraMed(kMoment, 33,
                                           {Drag(97, 97, 102), Drag(10, 5, 15), Drag(35, 25, 130), Drag(1, 1, 3),
                                            Drag(1, 1, 2)});
    // The two base angles share what the apex leaves: (180 - 35) / 2 = 72,5.
    EXPECT_EQ(lik.Svarstext, Txt("ÓSvar:Ò Både vinkeln Óa ochÒ vinkeln ÓbÒ är Ó72,5°Ò. ", NyRad()));
    // The figure data use a decimal point where the texts use a comma. The lambda below reads both
    // forms.
    EXPECT_TRUE(lik.FigurParameter.startsWith(QStringLiteral("1£ 72.5£ 35£")));
    const auto tal = [](QString t) { return t.replace(u',', u'.').toDouble(); };
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& a = GenereraMedFrö(kMoment, 29, frö);
        const QStringList c = Fånga(a.Uppgiftstext, "är (\\d+)° och (\\d+)°\\.");
        // The third angle is recomputed from the two in the question and must be at least 20
        // degrees.
        const int tredje = 180 - c[1].toInt() - c[2].toInt();
        EXPECT_GE(tredje, 20);
        EXPECT_EQ(a.Svarstext, Txt("ÓSvar:Ò Tredje vinkeln är Ó", tredje, "°Ò. ", NyRad()));

        const Uppgiftsplats& b = GenereraMedFrö(kMoment, 31, frö);
        const QStringList d = Fånga(b.Uppgiftstext, "vinklar (\\d+)°, (\\d+)° och (\\d+)°\\.");
        // The three given angles all differ, and the fourth is what they leave of 360.
        EXPECT_TRUE(d[1] != d[2] && d[2] != d[3] && d[1] != d[3]);
        EXPECT_EQ(b.Svarstext,
                  Txt("ÓSvar:Ò Fjärde vinkeln är Ó", 360 - d[1].toInt() - d[2].toInt() - d[3].toInt(), "°Ò. ", NyRad()));

        const Uppgiftsplats& e = GenereraMedFrö(kMoment, 32, frö);
        EXPECT_TRUE(e.Svarstext.contains(QStringLiteral("Ó60°Ò")));

        // 30: the answer 90 - α from the figure's α; the right angle at
        // corner 1 and α at the apex.
        const Uppgiftsplats& f = GenereraMedFrö(kMoment, 30, frö);
        const QStringList ff = f.FigurParameter.split(u'£');
        ASSERT_EQ(ff.size(), 6);
        const int α = ff[3].toInt();
        // The range is symmetric round 45, so the answer 90 - α also lies between 25 and 65.
        EXPECT_TRUE(α >= 25 && α <= 65);
        EXPECT_EQ(f.Svarstext, Txt("ÓSvar: #Â ", ff[5], " = ", 90 - α, "°Ò# ", NyRad()));
        EXPECT_TRUE(f.Uppgiftstext.contains(Txt("vinkeln ", ff[5], " i")));
        Rita(30, "f", f.FigurParameter);
        EXPECT_TRUE(Inom());
        {
            const auto h = Hörn(3);
            EXPECT_NEAR(Mellan({h[1].x - h[0].x, h[1].y - h[0].y}, {h[2].x - h[0].x, h[2].y - h[0].y}), 90, 0.1);
            // The angle at the apex is allowed a wider deviation, 0.6 degrees, than the right
            // angle, which must hold to 0.1.
            EXPECT_NEAR(Mellan({h[0].x - h[2].x, h[0].y - h[2].y}, {h[1].x - h[2].x, h[1].y - h[2].y}), α, 0.6);
            // The figure must show the given angle in degrees and the letter of the one asked for.
            EXPECT_TRUE(yta.Texter().contains(Txt(α, "°")) && yta.Texter().contains(ff[5]));
        }

        // 33: the base angles (180 - v)/2 and the apex angle v, drawn at v.
        const Uppgiftsplats& g = GenereraMedFrö(kMoment, 33, frö);
        const QStringList gf = g.FigurParameter.split(u'£');
        ASSERT_EQ(gf.size(), 9);
        const double v = tal(gf[2]), w = tal(gf[1]);
        // Exact comparison works because w is a whole or a half number, and both are exact in
        // binary.
        EXPECT_EQ(2 * w, 180 - v);
        const QString wText = Taltext((180 - v) / 2);
        // The first field selects the variant. With 1 the apex angle is known and the answer holds
        // the base angles; otherwise the answer also has to name the apex angle by the letter in
        // the last field.
        if (gf[0] == QStringLiteral("1")) {
            EXPECT_TRUE(g.Lösningstext.contains(Txt("#180° - ", Taltext(v), "°.# ")));
            EXPECT_TRUE(g.Svarstext.contains(Txt("är Ó", wText, "°Ò")));
        } else {
            EXPECT_TRUE(g.Svarstext.contains(Txt(" = ", wText, "°Ò# och #ÓÂ ", gf[8], " är ", Taltext(v), "°Ò.# ")));
        }
        Rita(33, "f", g.FigurParameter);
        EXPECT_TRUE(Inom());
        {
            const auto h = Hörn(3);
            EXPECT_NEAR(Mellan({h[0].x - h[2].x, h[0].y - h[2].y}, {h[1].x - h[2].x, h[1].y - h[2].y}), v, 0.1);
        }

        // 34: the answer 270 - A4 - A1 equals A3; the angles make 360.
        const Uppgiftsplats& k = GenereraMedFrö(kMoment, 34, frö);
        const QStringList kf = k.FigurParameter.split(u'£');
        ASSERT_EQ(kf.size(), 6);
        const int A1 = kf[2].toInt(), A3 = kf[3].toInt(), A4 = kf[4].toInt();
        // One of the four angles is always right, so the other three add up to 270 and the one
        // asked for is A3 = 270 - A4 - A1.
        EXPECT_EQ(A1 + 90 + A3 + A4, 360);
        EXPECT_EQ(k.Svarstext, Txt("ÓSvar: Â ", kf[5], " = ", A3, "°Ò# ", NyRad()));
        EXPECT_TRUE(QStringLiteral("xyz").contains(kf[5]));
        Rita(34, "f", k.FigurParameter);
        EXPECT_TRUE(Inom());
    }
}


TEST_F(Polygoner, YttervinklarOchOmkretsformeln) {
    for (int frö = 1; frö <= 30; ++frö) {
        // 36: the exterior angle is the sum of the two remote angles the figure shows.
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 36, frö);
        const QStringList f = p.FigurParameter.split(u'£');
        ASSERT_EQ(f.size(), 6);
        EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
        Rita(36, "f", p.FigurParameter);
        EXPECT_TRUE(Inom()) << p.FigurParameter.toStdString();
        // The given angles are read from the texts in the figure, not from the data, so the test
        // sees what the pupil sees.
        std::vector<int> grader;
        for (const QString& t : yta.Texter())
            if (t.endsWith(u'°')) grader.push_back(t.chopped(1).toInt());
        // The question figure must show exactly two angles in degrees. A third would mean that the
        // answer or the remaining angle is given away.
        ASSERT_EQ(grader.size(), 2u) << p.FigurParameter.toStdString();
        EXPECT_GE(std::min(grader[0], grader[1]), 20);
        // The third angle is 180 minus the sum of the two, and the exterior angle is 180 minus the
        // third, which gives back the sum.
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Yttervinkeln #Ó", f[2], " = ", grader[0] + grader[1], "°Ò# ", NyRad()));
        EXPECT_TRUE(yta.Texter().contains(f[2]));
        {
            // The drawn triangle: sides C-A, C-B, A-B, then the extension from C.
            const auto l = Linjer();
            ASSERT_GE(l.size(), 4u);
            // v is the exterior angle and i the remote angle at B. The one at A is therefore v -
            // i.
            const int v = f[0].toInt(), i = f[1].toInt();
            const Vek CA{l[0].x2 - l[0].x1, l[0].y2 - l[0].y1}, CB{l[1].x2 - l[1].x1, l[1].y2 - l[1].y1};
            const Vek CE{l[3].x2 - l[3].x1, l[3].y2 - l[3].y1};
            // The first two lines both start in C, so the difference between their end points is
            // the side from B to A.
            const Vek BA{l[0].x2 - l[1].x2, l[0].y2 - l[1].y2};
            EXPECT_NEAR(Mellan({-CB.x, -CB.y}, BA), i, 0.3) << p.FigurParameter.toStdString();
            EXPECT_NEAR(Mellan({-CA.x, -CA.y}, {-BA.x, -BA.y}), v - i, 0.3) << p.FigurParameter.toStdString();
            // The exterior angle between the extension and the side it does not continue.
            const double mot = Parallella(CE, CA) ? Mellan(CE, CB) : Mellan(CE, CA);
            EXPECT_NEAR(mot, v, 0.3) << p.FigurParameter.toStdString();
        }
        Rita(36, "s", p.FigurParameter);
        // The answer figure also writes out the third angle beside its letter: 180 minus the two
        // that were given.
        EXPECT_TRUE(yta.Texter().contains(Txt(f[3], "=", 180 - grader[0] - grader[1], "°")));
        // 35: an example figure with the letter, no short answer.
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 35, frö);
        EXPECT_TRUE(q.Svarstext.isEmpty());
        // The third field of the data is the letter of the exterior angle, and the question has to
        // end with the same letter.
        const QString L = q.FigurParameterSvar.split(u'£').at(2);
        EXPECT_TRUE(q.Uppgiftstext.endsWith(Txt("till ", L, ". ")));
        // The letter f is never used for the angle.
        EXPECT_NE(L, QStringLiteral("f"));
        Rita(35, "s", q.FigurParameterSvar);
        EXPECT_TRUE(Inom());
        EXPECT_TRUE(yta.Texter().contains(L));
    }
    // 38: t2 3 gives t1 8 and 34; t2 5 gives 12 and 54.
    for (auto [t2, t1, P] : {std::tuple{3, 8, 34}, std::tuple{5, 12, 54}}) {
        const Uppgiftsplats& p =
            GenereraMed(kMoment, 38, {Drag(t2, 2, 7), Drag(1, 1, 3), Drag(1, 1, 5), Drag(1, 1, 2), Drag(1, 1, 4)});
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt("#a är ", t1, " cm# och #b är ", t2, " cm.# ")));
        // The perimeter is 2a + 6b: 2 · 8 + 6 · 3 = 34 and 2 · 12 + 6 · 5 = 54.
        EXPECT_TRUE(p.Svarstext.contains(Txt("#Omkretsen är Ó", P, " cm#Ò ")));
    }
    for (int frö = 1; frö <= 30; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 38, frö);
        // Groups 1 and 4 are the letters, 2 and 5 the lengths, and 3 the unit with its leading
        // space. The answer to a/ is built from the letters and the answer to b/ from the lengths.
        const QStringList c = Fånga(p.Uppgiftstext, "#(\\w) är (\\d+)( \\w+)# och #(\\w) är (\\d+) \\w+\\.#");
        const int t1 = c[2].toInt(), t2 = c[5].toInt();
        EXPECT_EQ(p.Svarstext, Txt("#ÓSvar a/ O = 2", c[1], " + 6", c[4], "Ò# ", NyRad(), "ÓSvar b/Ò #Omkretsen är Ó",
                                   2 * t1 + 6 * t2, c[3], "#Ò ", NyRad()));
        for (const char* bild : {"f", "s"}) {
            // The surface state comes back as it was.
            yta.SetFontTransparent(true);
            yta.SetDrawWidth(3);
            Rita(38, bild, p.FigurParameter);
            EXPECT_TRUE(Inom());
            // The pen must also be back in the corner where the drawing started.
            EXPECT_EQ(yta.CurrentX(), kX0);
            EXPECT_EQ(yta.CurrentY(), kY0);
            EXPECT_TRUE(yta.FontTransparent());
            EXPECT_EQ(yta.DrawWidth(), 3);
            // The sides 2u, 2u, 2u, 5u, 4u and 7u (S = 0.9 W, u = S / 7).
            const auto l = Linjer();
            ASSERT_GE(l.size(), 6u);
            // Rounded in two steps: 0.9 · 4500 = 4050, and 4050 / 7 gives u = 579 surface units.
            const double u = std::round(std::round(0.9 * kW) / 7);
            // The proportions are fixed and do not follow the drawn lengths. The steps 2 + 5 = 7
            // and 2 + 2 = 4 close the outline, and the sum 22 equals 2 · 5 + 6 · 2, the 2a + 6b of
            // the answer.
            const double väntat[] = {2, 2, 2, 5, 4, 7};
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(granskning::Längd(l[static_cast<std::size_t>(k)]) / u, väntat[k], 0.05)
                    << p.FigurParameter.toStdString() << " sida " << k + 1;
            // The question figure carries two texts, and the answer figure has one for each of the
            // six sides.
            EXPECT_EQ(yta.Texter().size(), *bild == 'f' ? 2 : 6);
        }
    }
}


// True when one of the recorded arcs round the centre passes through p.
bool BågeGenom(const std::vector<Ritning>& logg, Pkt centrum, Pkt p) {
    constexpr double kVarv = 2 * granskning::kPi;
    for (const Ritning& c : logg) {
        if (c.slag != Ritslag::Cirkel || std::hypot(c.x1 - centrum.x, c.y1 - centrum.y) > 2) continue;
        // The distance from the centre is tested before the direction: p may be at most 3 units
        // off the circle.
        if (std::fabs(std::hypot(p.x - c.x1, p.y - c.y1) - c.radie) > 3) continue;
        // The direction from the centre to p, brought into 0 to one full turn. The y difference
        // changes sign because y grows downwards on the surface, so a point straight above the
        // centre gets a quarter turn.
        const double a = std::fmod(std::atan2(-(p.y - c.y1), p.x - c.x1) + kVarv, kVarv);
        // An arc without recorded ends counts as a whole circle, from 0 to a full turn. The sign
        // of a recorded end is ignored.
        const double start = std::fabs(c.start.value_or(0)), slut = std::fabs(c.slut.value_or(kVarv));
        // An arc that starts after it ends passes through direction 0. From 350 to 20 degrees, 5
        // is inside because it lies before the end, though not after the start.
        if (start <= slut ? (a >= start - 1e-3 && a <= slut + 1e-3) : (a >= start - 1e-3 || a <= slut + 1e-3))
            return true;
    }
    return false;
}

// Checks the perpendicular bisector (39) and the angle bisector (40): the arcs must meet in the
// expected points, and the constructed line must go through them.
TEST_F(Polygoner, PassarkonstruktionerMötsDärLinjenGår) {
    for (int typ : {39, 40}) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, 1);
        // Both texts are copied before the next task is generated, so the comparison with seed 2
        // is between two separate results.
        const QString fråga = p.Uppgiftstext, svar = p.Svarstext;
        EXPECT_EQ(p.Lösningstext, svar);
        // Another seed gives the same question, since these two types are fixed tasks. The figures
        // are accordingly drawn with empty data.
        EXPECT_EQ(GenereraMedFrö(kMoment, typ, 2).Uppgiftstext, fråga);
        Rita(typ, "f", {});
        // Kept before the answer figure replaces the log.
        const auto frågelinjer = Linjer();
        Rita(typ, "s", {});
        EXPECT_TRUE(Inom());
        EXPECT_EQ(yta.CurrentX(), kX0);
        EXPECT_EQ(yta.CurrentY(), kY0);
        // The answer figure holds the question figure's lines.
        const auto l = Linjer();
        for (const Ritning& q : frågelinjer) {
            bool finns = false;
            // A line is found again when its start and its end together are less than 1 unit away,
            // drawn in the same direction.
            for (const Ritning& r : l) finns |= std::hypot(q.x1 - r.x1, q.y1 - r.y1) + std::hypot(q.x2 - r.x2, q.y2 - r.y2) < 1;
            EXPECT_TRUE(finns) << typ;
        }
        // Turns fractions of the square into surface coordinates, so the points below do not
        // depend on the size of the drawing.
        const auto P = [](double x, double y) { return Pkt{kX0 + x * kW, kY0 + y * kW}; };
        // The constructed line has to be the last line drawn. Anything added after it in the
        // figure would be tested in its place.
        const Ritning& sist = l.back();   // the constructed line
        if (typ == 39) {
            for (double dy : {-0.158, 0.158}) {
                // The crossings lie 0.158 above and below the segment from 0.1 to 0.9. The
                // distance to either end is √(0.4² + 0.158²) ≈ 0.43 of the width, and equal
                // distances put the points on the perpendicular bisector.
                const Pkt kors = P(0.5, 0.4 + dy);
                EXPECT_TRUE(BågeGenom(yta.Logg(), P(0.1, 0.4), kors)) << dy;
                EXPECT_TRUE(BågeGenom(yta.Logg(), P(0.9, 0.4), kors)) << dy;
                EXPECT_LT(granskning::AvståndTillLinje(sist, kors.x, kors.y), 2);
            }
            const Pkt mitt = P(0.5, 0.4);
            EXPECT_LT(granskning::AvståndTillLinje(sist, mitt.x, mitt.y), 1);
        } else {
            // The crossing is equally far from both marks, √(0.3² + 0.27²) ≈ 0.40 of the width,
            // and the marks are equally far from the vertex at (0.5, 0.9). A line through the
            // vertex and the crossing therefore halves the angle.
            const Pkt kors = P(0.5, 0.18);
            EXPECT_TRUE(BågeGenom(yta.Logg(), P(0.2, 0.45), kors));
            EXPECT_TRUE(BågeGenom(yta.Logg(), P(0.8, 0.45), kors));
            EXPECT_LT(granskning::AvståndTillLinje(sist, kors.x, kors.y), 2);
            // The marks on the legs at the same distance from the vertex.
            EXPECT_TRUE(BågeGenom(yta.Logg(), P(0.5, 0.9), P(0.2, 0.45)));
            EXPECT_TRUE(BågeGenom(yta.Logg(), P(0.5, 0.9), P(0.8, 0.45)));
        }
    }
}

}  // namespace
}  // namespace zok::test::polygoner29
