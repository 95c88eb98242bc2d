// The solid figures on the recording surface: the worked cases, the cuboid's
// hidden edges read back from the recorded lines and compared with the
// model's faces, the cylinder's ends and height, the prisms' trace, arguments
// outside the callers' ranges, and a sweep over the callers' ranges that
// keeps the ink inside the figure square and leaves the state each figure
// names.

#include "figures/utvolymkroppar.h"

#include "core/fel.h"
#include "core/geometri.h"
#include "core/txt.h"

#include "geometrigranskning.h"

#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace zok {
namespace {

using namespace granskning;

class Volymkroppar : public Figurfixtur {
protected:
    frmUTVolymKroppar& k = UTVolymKroppar();

    std::vector<Ritning> Punkter() const { return Av(Ritslag::Punkt); }
    std::vector<Ritning> Linjer() const { return Av(Ritslag::Linje); }
    bool HarLinje(Pkt a, Pkt b, double tol = 0.6) const {
        for (const Ritning& d : Linjer()) {
            const bool fram = std::hypot(d.x1 - a.x, d.y1 - a.y) < tol && std::hypot(d.x2 - b.x, d.y2 - b.y) < tol;
            const bool bak = std::hypot(d.x1 - b.x, d.y1 - b.y) < tol && std::hypot(d.x2 - a.x, d.y2 - a.y) < tol;
            if (fram || bak) return true;
        }
        return false;
    }
    void PositionTillbaka(double x0, double y0) {
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0));
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y0));
    }
};

TEST_F(Volymkroppar, KlotetsRäknadeFall) {
    Börja(0, 0);
    k.Klot(3000, QStringLiteral("Rubrik"), true, false, {}, false, {});
    const auto cirklar = Av(Ritslag::Cirkel);
    ASSERT_EQ(cirklar.size(), 1u);
    EXPECT_EQ(cirklar[0].radie, 1305);
    EXPECT_EQ(cirklar[0].x1, 1500);
    EXPECT_EQ(cirklar[0].y1, 1500);
    EXPECT_TRUE(HarLinje({1455, 1455}, {1545, 1545}));
    EXPECT_TRUE(HarLinje({1545, 1455}, {1455, 1545}));
    // The equator reaches a quarter of the radius above and below.
    double upp = 0, ned = 0;
    for (const Ritning& d : Linjer()) {
        upp = std::max(upp, 1500 - d.y2);
        ned = std::max(ned, d.y2 - 1500);
    }
    EXPECT_NEAR(upp, 326, 3);
    EXPECT_NEAR(ned, 326, 1);
    const auto rubrik = TexterMed(QStringLiteral("Rubrik"));
    ASSERT_EQ(rubrik.size(), 1u);
    EXPECT_NEAR(rubrik[0].y1, 60, 1e-3);
    EXPECT_NEAR(rubrik[0].x1 + 6 * rubrik[0].läge.storlek * 10, 2940, 1e-2);
    EXPECT_NEAR(rubrik[0].läge.storlek, 3000.0 / 350, 1e-4);
    PositionTillbaka(0, 0);

    // The dashed radius ends at the centre, its text blanks its middle; the state left is width 1.
    Börja(700, 900);
    k.Klot(2999, {}, false, true, QStringLiteral(" r "));
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen);
    const auto r = TexterMed(QStringLiteral(" r "));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].läge.genomskinligText);
    EXPECT_TRUE(yta.FontTransparent());
    PositionTillbaka(700, 900);
}

TEST_F(Volymkroppar, RätblocketPåRutorRäknatFall) {
    Börja(0, 0);
    k.RitaRätblock(3000, 3, 3, 2, true, 1, "A", "B", "C", "D", "E", "F", "G", "H", "s1", "s2");
    const auto rutor = [&] {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Linje && d.form == Linjeform::Ruta) r.push_back(d);
        return r;
    }();
    ASSERT_EQ(rutor.size(), 1u);
    EXPECT_EQ(rutor[0].x1, 1950);
    EXPECT_EQ(rutor[0].y1, 1050);
    EXPECT_EQ(rutor[0].x2, 600);
    EXPECT_EQ(rutor[0].y2, 2400);
    // Visible back edges 1-5, 2-6, 4-8, 5-8, 5-6.
    EXPECT_TRUE(HarLinje({1950, 1050}, {2220, 780}));
    EXPECT_TRUE(HarLinje({600, 1050}, {870, 780}));
    EXPECT_TRUE(HarLinje({1950, 2400}, {2220, 2130}));
    EXPECT_TRUE(HarLinje({2220, 780}, {2220, 2130}));
    EXPECT_TRUE(HarLinje({2220, 780}, {870, 780}));
    // 14 grid lines of 6 squares, 2 x 7.
    int rutnät = 0;
    for (const Ritning& d : Linjer()) rutnät += d.läge.linjebredd == 1 && Längd(d) > 2699;
    EXPECT_EQ(rutnät, 14);
    // Three dashed runs of 15 from corner 7 (870, 2130).
    int streck = 0;
    for (const Ritning& d : Linjer()) streck += Längd(d) < 60;
    EXPECT_EQ(streck, 45);
    // Letters beside the corners, right of 1, 4, 5, 8 and left of the others; edge labels never drawn.
    const QStringList texter = yta.Texter();
    EXPECT_FALSE(texter.contains(QStringLiteral("s1")));
    const Pkt e = Mitt(TexterMed(QStringLiteral("E"))[0]);
    EXPECT_NEAR(e.x, 2220 + 0.027 * 3000, 1e-3);
    EXPECT_NEAR(e.y, 780, 1e-3);
    const Pkt g = Mitt(TexterMed(QStringLiteral("G"))[0]);
    EXPECT_NEAR(g.x, 870 - 0.027 * 3000, 1e-3);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_TRUE(yta.FontTransparent());
    PositionTillbaka(0, 0);

    // A view outside 1 to 4 draws nothing at all.
    for (double vy : {0.0, 5.0}) {
        Börja(100, 100);
        k.RitaRätblock(3000, 3, 3, 2, true, vy);
        EXPECT_TRUE(yta.Logg().empty()) << vy;
        PositionTillbaka(100, 100);
    }
}

TEST_F(Volymkroppar, RutklossensRäknadeFall) {
    Börja(0, 0);
    k.RutKloss(8000, 5, 4, 3, 1, QStringLiteral("5 m"), QStringLiteral("4 m"), QStringLiteral("3 m"));
    // The front face's upright lines run from x 400 to 6772 between y 1828 and 7000.
    EXPECT_TRUE(HarLinje({400, 1828}, {400, 7000}));
    EXPECT_TRUE(HarLinje({6772, 1828}, {6772, 7000}));
    // The back face's corners are reached: right edge 7600 from 1000 to 4103, top-left 3777.
    EXPECT_TRUE(HarLinje({6772, 1828}, {7600, 1000}));
    EXPECT_TRUE(HarLinje({400, 1828}, {3777, 1000}));
    EXPECT_TRUE(HarLinje({6772, 7000}, {7600, 4103}));
    double xa = 1e9, xb = -1e9, ya = 1e9, yb = -1e9;
    for (const Ritning& d : Linjer())
        for (Pkt q : {Pkt{d.x1, d.y1}, Pkt{d.x2, d.y2}}) {
            xa = std::min(xa, q.x), xb = std::max(xb, q.x), ya = std::min(ya, q.y), yb = std::max(yb, q.y);
        }
    EXPECT_NEAR(xa, 400, 1e-6);
    EXPECT_NEAR(xb, 7600, 1e-6);
    EXPECT_NEAR(ya, 1000, 1e-6);
    EXPECT_NEAR(yb, 7000, 1e-6);
    // Lines: front 6 + 5, top 4 + 6, right 4 + 5.
    EXPECT_EQ(Linjer().size(), 30u);
    const Pkt längd = Mitt(TexterMed(QStringLiteral("5 m"))[0]);
    EXPECT_NEAR(längd.x, (400 + 6772) / 2.0, 1e-3);
    EXPECT_NEAR(längd.y, 1828, 1e-3);
    // The depth text beside the top face's left depth edge, from (400, 1828)
    // to (3777, 1000), above it near its middle (2088.5, 1414).
    const Pkt djup = Mitt(TexterMed(QStringLiteral("3 m"))[0]);
    EXPECT_LT(djup.y, 1828 - (djup.x - 400) * 828 / 3377.0);
    EXPECT_LT(std::hypot(djup.x - 2088.5, djup.y - 1414), 8000 / 350.0 * 23);
    EXPECT_TRUE(yta.FontTransparent());
    PositionTillbaka(0, 0);

    // The same block on the projector's tall page, its bottom at 20000
    // twips: the front face's top and bottom sum beyond 32767, and the
    // texts still stand where they stood, 12000 lower.
    Börja(0, 12000);
    k.RutKloss(8000, 5, 4, 3, 1, QStringLiteral("5 m"), QStringLiteral("4 m"), QStringLiteral("3 m"));
    // The height text on the front face beside its right edge at x 6772,
    // which the right face's lines leave: its right end within a blank
    // short of the edge (ten twips a character and a point of type).
    const Ritning höjdtext = TexterMed(QStringLiteral("4 m")).at(0);
    const Pkt höjdLågt = Mitt(höjdtext);
    const double höger = höjdtext.x1 + 3 * höjdtext.läge.storlek * 10.0;
    EXPECT_LT(höger, 6772);
    EXPECT_GT(höger, 6772 - höjdtext.läge.storlek * 10.0);
    EXPECT_NEAR(höjdLågt.y, 12000 + (1828 + 7000) / 2.0, 1e-3);
    const Pkt djupLågt = Mitt(TexterMed(QStringLiteral("3 m"))[0]);
    EXPECT_NEAR(djupLågt.x, djup.x, 1e-3);
    EXPECT_NEAR(djupLågt.y, 12000 + djup.y, 1e-3);
    PositionTillbaka(0, 12000);

    Börja(0, 0);
    k.RutKloss(8000, 5, 4, 3, 7);
    EXPECT_TRUE(yta.Logg().empty());
    EXPECT_THROW(k.RutKloss(8000, 0, 4, 3, 1), DivisionMedNoll);
}

// The solids' texts read back from the recorded lines: a text's box (the
// recording metrics) crosses no line but the one through its middle and
// those ending near it, and no text's box covers another's.
namespace {

struct Textruta {
    QString text;
    double x0, y0, x1, y1;
};

std::vector<Textruta> Textrutor(const std::vector<Ritning>& logg) {
    std::vector<Textruta> r;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Text && !d.text.trimmed().isEmpty()) {
            const double b = d.text.size() * d.läge.storlek * 10.0, h = d.läge.storlek * 23.0;
            r.push_back({d.text.trimmed(), d.x1, d.y1, d.x1 + b, d.y1 + h});
        }
    return r;
}

// Whether the segment runs through the box's inside (Liang-Barsky).
bool GenomRutan(const Textruta& t, const Ritning& d) {
    double a = 0, b = 1;
    const double dx = d.x2 - d.x1, dy = d.y2 - d.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {d.x1 - t.x0, t.x1 - d.x1, d.y1 - t.y0, t.y1 - d.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double v = q[i] / p[i];
        if (p[i] < 0) a = std::max(a, v);
        else b = std::min(b, v);
        if (a >= b) return false;
    }
    return b > a;
}

// The first text (of those named, or any) struck by a line that neither
// runs through its middle nor ends near it, or that covers another text;
// empty when there is none.
std::string TextFel(const std::vector<Ritning>& logg, const std::vector<Ritning>& linjer,
                    const std::set<QString>& bara = {}) {
    const std::vector<Textruta> rutor = Textrutor(logg);
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const Textruta& t = rutor[i];
        if (!bara.empty() && !bara.count(t.text)) continue;
        const double mx = (t.x0 + t.x1) / 2, my = (t.y0 + t.y1) / 2;
        for (const Ritning& d : linjer) {
            if (!GenomRutan(t, d)) continue;
            const double l = Längd(d);
            // The side a length is written on passes through its middle; a
            // line ending within one and a half heights of the middle is a
            // side at the corner the text stands by.
            const double h = t.y1 - t.y0;
            if (l > 0 && AvståndTillLinje(d, mx, my) < 1 && l > h) continue;
            if (l > h && std::min(std::hypot(d.x1 - mx, d.y1 - my), std::hypot(d.x2 - mx, d.y2 - my)) < 1.5 * h)
                continue;
            return t.text.toStdString() + " korsas av " + std::to_string(d.x1) + "," + std::to_string(d.y1);
        }
        for (std::size_t j = 0; j < rutor.size(); ++j) {
            const Textruta& u = rutor[j];
            if (j == i || (j > i && bara.empty())) continue;
            if (t.x0 < u.x1 && u.x0 < t.x1 && t.y0 < u.y1 && u.y0 < t.y1)
                return t.text.toStdString() + " över " + u.text.toStdString();
        }
    }
    return {};
}

}  // namespace

TEST_F(Volymkroppar, RutklossensDjuptextBredvidKlossen) {
    // Blocks whose narrow faces are ruled closer than a text's height; the
    // depth text stands clear of every ruling line in every view.
    struct Fall {
        double L, H, D;
    };
    for (const double W : {2700.0, 8700.0})
        for (const Fall f : {Fall{5, 4, 3}, Fall{8, 7, 11}, Fall{3, 12, 3}, Fall{12, 3, 12}, Fall{9, 9, 9}})
            for (int vy = 1; vy <= 4; ++vy) {
                Börja(0, 0);
                k.RutKloss(W, f.L, f.H, f.D, vy, {}, {}, QStringLiteral("11 m"));
                SCOPED_TRACE(testing::Message() << W << " " << f.L << "x" << f.H << "x" << f.D << " vy " << vy);
                EXPECT_EQ(TextFel(yta.Logg(), Linjer()), "");
                const Textruta t = Textrutor(yta.Logg()).at(0);
                EXPECT_TRUE(t.x0 >= 0 && t.y0 >= 0 && t.x1 <= W && t.y1 <= W);
            }
}

TEST_F(Volymkroppar, RutklossensHöjdtextPåFramsidan) {
    // Tall blocks with a narrow side face, whose lines from the edge's
    // divisions run nearly upright past the edge's middle, and the other
    // shapes: the height text stands on the front face beside its edge, so
    // that only the front face's level and upright ruling runs under it.
    struct Fall {
        double L, H, D;
    };
    for (const double W : {2700.0, 8700.0})
        for (const Fall f : {Fall{6, 11, 3}, Fall{5, 4, 3}, Fall{3, 12, 3}, Fall{12, 3, 12}, Fall{9, 9, 9}})
            for (int vy = 1; vy <= 4; ++vy) {
                Börja(0, 0);
                k.RutKloss(W, f.L, f.H, f.D, vy, {}, QStringLiteral("11 m"), {});
                SCOPED_TRACE(testing::Message() << W << " " << f.L << "x" << f.H << "x" << f.D << " vy " << vy);
                const Textruta t = Textrutor(yta.Logg()).at(0);
                EXPECT_TRUE(t.x0 >= 0 && t.y0 >= 0 && t.x1 <= W && t.y1 <= W);
                for (const Ritning& d : Linjer())
                    if (GenomRutan(t, d)) {
                        EXPECT_TRUE(d.x1 == d.x2 || d.y1 == d.y2)
                            << d.x1 << "," << d.y1 << " - " << d.x2 << "," << d.y2;
                    }
            }
}

TEST_F(Volymkroppar, CylinderTexterPåFriPlats) {
    // The test figure's texts on cylinders with small, narrow ends: the
    // diameters' and the height's texts cross no line, a side's text only
    // its side through its middle, and no text covers another.
    struct Fall {
        double D, H, L, V;
    };
    for (const double W : {2700.0, 4200.0})
        for (const Fall f : {Fall{5, 15, 0, 0}, Fall{5, 15, 25, 60}, Fall{15, 5, -20, -80}, Fall{8, 12, 30, 90},
                             Fall{10, 10, -30, 30}, Fall{6, 14, 12, -45}}) {
            Börja(0, 0);
            k.Cylinder(W, f.D, f.H, f.L, 20, 80, f.V, QStringLiteral(" Sida 1 "), QStringLiteral(" Sida 2 "), true,
                       true, QStringLiteral(" Diagonal uppe "), QStringLiteral(" Diagonal nere "), true,
                       QString::fromUtf8(" Höjden "));
            SCOPED_TRACE(testing::Message() << W << " D " << f.D << " H " << f.H << " L " << f.L << " V " << f.V);
            EXPECT_EQ(TextFel(yta.Logg(), Linjer()), "");
            EXPECT_EQ(Textrutor(yta.Logg()).size(), 5u);
        }
}

TEST_F(Volymkroppar, KonensDiameterOchHöjdtextPåFriPlats) {
    // Narrow bases seen nearly edge on and turned: the diameter's and the
    // height's texts cross no line and not each other.
    struct Fall {
        double D, H, S, U, V;
    };
    for (const double W : {2700.0, 4200.0})
        for (const Fall f : {Fall{7, 11, 40, 5, 100}, Fall{13, 7, -120, -10, -60}, Fall{14, 8, 90, 3, 150},
                             Fall{5, 13, -30, 8, 80}, Fall{10, 9, 150, -35, -170}}) {
            Börja(0, 0);
            k.Kon(W, f.D, f.H, f.S, f.U, 80, f.V, true, Txt(static_cast<int>(f.D), " cm "), true,
                  Txt(static_cast<int>(f.H), " cm"));
            SCOPED_TRACE(testing::Message() << W << " D " << f.D << " H " << f.H << " S " << f.S << " U " << f.U
                                            << " V " << f.V);
            EXPECT_EQ(TextFel(yta.Logg(), Linjer()), "");
            EXPECT_EQ(Textrutor(yta.Logg()).size(), 2u);
        }
}

TEST_F(Volymkroppar, RätblocketsVinkeltexterPåFriPlats) {
    // The test cuboid's labels on small cuboids with a short depth edge,
    // turned all round: the right angles' texts at the two ends of edge 48
    // cross no line and cover no other text.
    const auto T = [](const char* t) { return QString::fromUtf8(t); };
    for (const double W : {2700.0, 4200.0})
        for (const auto& [b, h, d] : {std::tuple{7, 7, 3}, {3, 7, 3}, {5, 4, 3}, {7, 3, 5}})
            for (int r = -180; r <= 180; r += 15) {
                Börja(0, 0);
                k.Rätblock(W, b, h, d, 10, 20, 40, true, r, T("A"), T("B"), T("C"), T("D"), T("E"), T("F"), T("G"),
                           T("H"), Txt(b, " cm "), {}, {}, Txt(h, " cm "), {}, {}, {}, Txt(d, " cm "), {}, {}, {}, {},
                           {}, {}, {}, T("d47 x "), T("d17 y "), T(" "), {}, {}, {}, T("r487 här "),
                           T("r147 90° "), {}, QString());
                SCOPED_TRACE(testing::Message() << W << " " << b << "x" << h << "x" << d << " r " << r);
                EXPECT_EQ(TextFel(yta.Logg(), Linjer(), {T("här"), T("90°")}), "");
            }
}

TEST_F(Volymkroppar, RätblocketsHörnnamnVidRutansKant) {
    // Boxes turned so that a corner lies near the square's side, the
    // cuboid tool's labels on them (a corner's size "135°" or "141°" there):
    // every text stays inside the square.
    struct Fall {
        double b, h, d, upp, sida, avstånd, vrid;
        std::array<const char*, 8> hörn;
        const char *sida34, *sida58, *diagonal, *vinkel;
    };
    const auto T = [](const char* t) { return QString::fromUtf8(t); };
    for (const double W : {2700.0, 4200.0, 9000.0})
        for (const Fall& f : {Fall{4, 6, 6, 28, -34, 33, 36, {"I", "291", "M", "135°", "K", "W", "347", "915"}, "c",
                                   "Höjd", "d64 21 m ", "v746 Resultat"},
                              Fall{5, 3, 6, 32, 11, 10, -39, {"J", "x°", "141°", "958", "c", "N", "b", "F'"}, "x°",
                                   "52°", "d64 155,5", "v746 y"}}) {
            Börja(0, 0);
            k.Rätblock(W, f.b, f.h, f.d, f.upp, f.sida, f.avstånd, true, f.vrid, T(f.hörn[0]), T(f.hörn[1]),
                       T(f.hörn[2]), T(f.hörn[3]), T(f.hörn[4]), T(f.hörn[5]), T(f.hörn[6]), T(f.hörn[7]), {}, {},
                       T(f.sida34), {}, {}, {}, {}, {}, {}, {}, {}, T(f.sida58), T(f.diagonal), T("d74"), {}, {}, {},
                       {}, T("r123 90°"), T(f.vinkel), {}, {}, {}, {}, T("Triangel "));
            SCOPED_TRACE(testing::Message() << W << " " << f.b << "x" << f.h << "x" << f.d << " r " << f.vrid);
            EXPECT_EQ(Utanför(yta.Logg(), 0, 0, W, W), "");
        }
}

TEST_F(Volymkroppar, KonensRäknadeFall) {
    struct Fall {
        double D, H;
        Pkt P1, P2;
    };
    for (const Fall& f : {Fall{10, 10, {522, 2195}, {2478, 2195}}, Fall{15, 5, {406, 1007}, {2594, 1007}}}) {
        Börja(0, 0);
        k.Kon(3000, f.D, f.H, 0, 15, 80, 0);
        // The ellipse starts at the base's left end and reaches its right end.
        const auto p = Punkter();
        ASSERT_FALSE(p.empty());
        EXPECT_NEAR(p[0].x1, f.P1.x, 1) << f.D;
        EXPECT_NEAR(p[0].y1, f.P1.y, 1) << f.D;
        bool högerände = false;
        for (const Ritning& d : Linjer()) högerände |= std::hypot(d.x2 - f.P2.x, d.y2 - f.P2.y) < 1.5;
        EXPECT_TRUE(högerände) << f.D;
        // The two sides are tangents from the apex (1500, 300).
        int sidor = 0;
        for (const Ritning& d : Linjer()) sidor += std::hypot(d.x1 - 1500, d.y1 - 300) < 0.6 && Längd(d) > 1000;
        EXPECT_EQ(sidor, 2) << f.D;
        PositionTillbaka(0, 0);
    }
    // Radius and diameter texts print without their flags; the corner text in Textstorlek(B, 5).
    Börja(0, 0);
    k.Kon(4000, 10, 10, 0, 15, 80, 0, false, QStringLiteral("d"), false, {}, false, QStringLiteral("r"),
          QStringLiteral("Hörnet"));
    EXPECT_EQ(TexterMed(QStringLiteral("d")).size(), 1u);
    EXPECT_EQ(TexterMed(QStringLiteral("r")).size(), 1u);
    EXPECT_EQ(TexterMed(QStringLiteral("Hörnet"))[0].läge.storlek, 9.0f);
}

// --- The cuboid in perspective ----------------------------------------------------

struct Läsning {
    std::map<int, Pkt> hörn;             // corner number -> page point
    std::set<std::pair<int, int>> heldragna, streckade;
};

// Reads the corners, then every solid edge and every dashed run of 15 by
// the corners at its ends. The corners are the points where two or more
// line ends meet exactly (the solid edges' ends) and the point the dashed
// runs of a hidden corner reach (a run's exact start there, else the middle
// of their ends); each label "1" to "8" names the nearest of them not named
// before, the nearest pairs first. A drawing without its hidden edges,
// whose hidden corner no line reaches, is read with the corners given.
Läsning LäsRätblock(const std::vector<Ritning>& logg, double W, Pkt mitt, const std::map<int, Pkt>* givna = nullptr) {
    Läsning l;
    std::vector<Ritning> linjer;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje) linjer.push_back(d);
    if (givna) {
        l.hörn = *givna;
    } else {
        std::map<std::pair<long, long>, int> ändar;
        for (const Ritning& d : linjer) {
            ++ändar[{std::lround(d.x1), std::lround(d.y1)}];
            ++ändar[{std::lround(d.x2), std::lround(d.y2)}];
        }
        const auto Mötes = [&](double x, double y) {
            const auto it = ändar.find({std::lround(x), std::lround(y)});
            return it != ändar.end() && it->second >= 2;
        };
        std::vector<Pkt> punkter;
        for (const auto& [p, antal] : ändar)
            if (antal >= 2) punkter.push_back({static_cast<double>(p.first), static_cast<double>(p.second)});
        // The dash pieces, in runs of 15: the ends of the runs that reach
        // no corner found above lie at the hidden corner.
        std::vector<Ritning> streck;
        for (const Ritning& d : linjer)
            if (!(Mötes(d.x1, d.y1) && Mötes(d.x2, d.y2))) streck.push_back(d);
        const auto VidPunkt = [&](Pkt q) {
            return std::any_of(punkter.begin(), punkter.end(),
                               [&](const Pkt& p) { return std::hypot(p.x - q.x, p.y - q.y) < 20; });
        };
        // Each hidden corner gathers the loose ends within 40 twips (a run
        // ends up to 15 twips short of its corner).
        struct Dold {
            std::vector<Pkt> ändar;
            std::optional<Pkt> start;
        };
        std::vector<Dold> dolda;
        const auto Lägg = [&](Pkt q, bool start) {
            for (Dold& d : dolda)
                if (std::hypot(d.ändar.front().x - q.x, d.ändar.front().y - q.y) < 40) {
                    d.ändar.push_back(q);
                    if (start) d.start = q;
                    return;
                }
            dolda.push_back({{q}, start ? std::optional<Pkt>(q) : std::nullopt});
        };
        for (std::size_t i = 0; i + 14 < streck.size(); i += 15) {
            const Pkt start{streck[i].x1, streck[i].y1}, slut{streck[i + 14].x2, streck[i + 14].y2};
            if (!VidPunkt(start)) Lägg(start, true);
            if (!VidPunkt(slut)) Lägg(slut, false);
        }
        std::vector<std::pair<int, Pkt>> namn;
        for (const Ritning& d : logg)
            if (d.slag == Ritslag::Text && d.text.size() == 1)
                namn.push_back({d.text.toInt(), {d.x1 + d.läge.storlek * 5.0, d.y1 + d.läge.storlek * 11.5}});
        const std::size_t fasta = punkter.size();
        for (const Dold& d : dolda) {
            Pkt m{0, 0};
            for (const Pkt& q : d.ändar) m.x += q.x / d.ändar.size(), m.y += q.y / d.ändar.size();
            punkter.push_back(d.start.value_or(m));
        }
        // A hidden corner no run starts from: a label at its place, 0.027 W
        // beyond the corner on the ray from the square's centre, tells it
        // closer than the runs' ends, which stop up to 15 twips short.
        for (std::size_t j = fasta; j < punkter.size(); ++j) {
            if (dolda[j - fasta].start) continue;
            for (const auto& [nr, e] : namn) {
                const double ux = e.x - mitt.x, uy = e.y - mitt.y, u = std::hypot(ux, uy);
                const Pkt q{e.x - 0.027 * W * ux / u, e.y - 0.027 * W * uy / u};
                if (std::hypot(q.x - punkter[j].x, q.y - punkter[j].y) < 20) punkter[j] = q;
            }
        }
        // Labels to corners with the least sum of distances (every way of
        // pairing, by the subsets of corners taken).
        const std::size_t n = namn.size(), m = punkter.size();
        if (m > 16) return l;
        std::vector<std::vector<double>> bäst(n + 1, std::vector<double>(std::size_t{1} << m, 1e18));
        std::vector<std::vector<int>> val(n + 1, std::vector<int>(std::size_t{1} << m, -1));
        bäst[0][0] = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t mask = 0; mask < (std::size_t{1} << m); ++mask) {
                if (bäst[i][mask] >= 1e18) continue;
                for (std::size_t j = 0; j < m; ++j) {
                    if (mask & (std::size_t{1} << j)) continue;
                    const double c = bäst[i][mask] + std::hypot(namn[i].second.x - punkter[j].x, namn[i].second.y - punkter[j].y);
                    const std::size_t ny = mask | (std::size_t{1} << j);
                    if (c < bäst[i + 1][ny]) bäst[i + 1][ny] = c, val[i + 1][ny] = static_cast<int>(j);
                }
            }
        std::size_t slut = 0;
        for (std::size_t mask = 0; mask < (std::size_t{1} << m); ++mask)
            if (bäst[n][mask] < bäst[n][slut]) slut = mask;
        for (std::size_t i = n; i > 0 && val[i][slut] >= 0; --i) {
            const auto j = static_cast<std::size_t>(val[i][slut]);
            l.hörn[namn[i - 1].first] = punkter[j];
            slut &= ~(std::size_t{1} << j);
        }
    }
    const auto Hörn = [&](double x, double y, double tol) {
        for (const auto& [n, p] : l.hörn)
            if (std::hypot(p.x - x, p.y - y) < tol) return n;
        return 0;
    };
    for (std::size_t i = 0; i < linjer.size(); ++i) {
        const Ritning& d = linjer[i];
        const int a = Hörn(d.x1, d.y1, 2), b = Hörn(d.x2, d.y2, 2);
        if (a && b && a != b) {
            l.heldragna.insert({std::min(a, b), std::max(a, b)});
        } else if (a && i + 14 < linjer.size()) {
            const Ritning& sista = linjer[i + 14];
            const int c = Hörn(sista.x2, sista.y2, 35);
            if (c && c != a) l.streckade.insert({std::min(a, c), std::max(a, c)});
            i += 14;
        }
    }
    return l;
}

// The edges of the back corners hidden by the model: a back corner is
// hidden when both its faces other than the back face turn away from the eye.
std::set<std::pair<int, int>> DoldaKanter(double bas, double höjd, double dv, double upp, double sida) {
    const double a = dv * std::tan(upp * kPi / 180), s = dv * std::tan(sida * kPi / 180);
    const bool toppBort = a <= 0, högerBort = s <= 0, vänsterBort = s + bas >= 0, bottenBort = a + höjd >= 0;
    std::set<std::pair<int, int>> k;
    const auto lägg = [&](std::initializer_list<std::pair<int, int>> e) { k.insert(e); };
    if (toppBort && högerBort) lägg({{1, 5}, {5, 6}, {5, 8}});
    if (toppBort && vänsterBort) lägg({{2, 6}, {5, 6}, {6, 7}});
    if (bottenBort && vänsterBort) lägg({{3, 7}, {6, 7}, {7, 8}});
    if (bottenBort && högerBort) lägg({{4, 8}, {5, 8}, {7, 8}});
    return k;
}

TEST_F(Volymkroppar, RätblocketsDoldaKanterFrånModellen) {
    const QString n[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    int fall = 0;
    for (double upp = -60; upp <= 60; upp += 10) {
        for (double sida = -60; sida <= 60; sida += 10) {
            // Seen straight on, corner 5 lies behind corner 1 and their labels coincide.
            if (upp == 0 && sida == 0) continue;
            for (double rot : {0.0, 90.0}) {
                const double W = 6000, bas = 4, höjd = 3, djup = 2, dv = 40;
                Börja(1000, 1000);
                k.Rätblock(W, bas, höjd, djup, upp, sida, dv, true, rot, n[0], n[1], n[2], n[3], n[4], n[5], n[6],
                           n[7]);
                const Läsning l = LäsRätblock(yta.Logg(), W, {1000 + W / 2, 1000 + W / 2});
                ASSERT_EQ(l.hörn.size(), 8u) << upp << " " << sida;
                const auto väntade = DoldaKanter(bas, höjd, dv, upp, sida);
                EXPECT_EQ(l.streckade, väntade) << upp << " " << sida << " " << rot;
                EXPECT_EQ(l.heldragna.size() + l.streckade.size(), 12u) << upp << " " << sida;
                if (rot == 0) {
                    double xa = 1e9, xb = -1e9, ya = 1e9, yb = -1e9;
                    for (const auto& [i, p] : l.hörn)
                        xa = std::min(xa, p.x), xb = std::max(xb, p.x), ya = std::min(ya, p.y), yb = std::max(yb, p.y);
                    // A hidden corner read from the ends of its dashed runs
                    // is a few twips off.
                    EXPECT_NEAR(std::hypot(xb - xa, yb - ya), 0.9 * W, 4) << upp << " " << sida;
                    EXPECT_NEAR((xa + xb) / 2, 1000 + W / 2, 3);
                    EXPECT_NEAR((ya + yb) / 2, 1000 + W / 2, 3);
                }
                // Without dashing the hidden edges are left out.
                Börja(1000, 1000);
                k.Rätblock(W, bas, höjd, djup, upp, sida, dv, false, rot, n[0], n[1], n[2], n[3], n[4], n[5], n[6],
                           n[7]);
                const Läsning utan = LäsRätblock(yta.Logg(), W, {1000 + W / 2, 1000 + W / 2}, &l.hörn);
                EXPECT_TRUE(utan.streckade.empty());
                EXPECT_EQ(utan.heldragna.size(), 12u - väntade.size());
                ++fall;
            }
        }
    }
    EXPECT_EQ(fall, (13 * 13 - 1) * 2);
}

TEST_F(Volymkroppar, RätblocketsSpecifikationerOchOmöjligaMått) {
    Börja(0, 0);
    k.Rätblock(6000, 4, 3, 2, 10, 20, 40, true, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
               {}, {}, {}, {}, QStringLiteral("d17 y "), QStringLiteral("d19"), QStringLiteral("d07 x"),
               QStringLiteral("dx7"), QStringLiteral("d4"), {}, QStringLiteral("r487 här "), QStringLiteral("q123 nej"),
               QStringLiteral("v1298"), {}, {}, {}, QStringLiteral("Rubrik"));
    const QStringList t = yta.Texter();
    EXPECT_TRUE(t.contains(QStringLiteral(" y ")));
    EXPECT_FALSE(t.contains(QStringLiteral(" x")));
    EXPECT_TRUE(t.contains(QStringLiteral(" här ")));
    EXPECT_FALSE(t.contains(QStringLiteral(" nej")));
    EXPECT_EQ(Utanför(yta.Logg(), 0, 0, 6000, 6000, 600), "");
    // State on exit: Arial, the heading's size, not bold, solid, Linjebredd(W, 1).
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(yta.FontSize(), 20.0f * 6000 / 9000);
    EXPECT_FALSE(yta.FontBold());
    EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen);
    EXPECT_EQ(yta.DrawWidth(), 1);
    PositionTillbaka(0, 0);

    // The eye not beyond the depth (the cuboid tool allows distance = depth), or no span: nothing.
    for (auto m : {std::array<double, 6>{3, 3, 5, 10, 20, 5}, std::array<double, 6>{3, 3, 5, 10, 20, 4},
                   std::array<double, 6>{0, 3, 2, 10, 0, 40}, std::array<double, 6>{3, 0, 2, 0, 20, 40}}) {
        Börja(500, 500);
        EXPECT_NO_THROW(k.Rätblock(6000, m[0], m[1], m[2], m[3], m[4], m[5], true));
        EXPECT_TRUE(yta.Logg().empty());
        PositionTillbaka(500, 500);
    }
    Börja(500, 500);
    EXPECT_NO_THROW(k.Rätblock(6000, 3, 3, 2, 90, 20, 40, true));
    EXPECT_EQ(Utanför(yta.Logg(), -1e6, -1e6, 1e6, 1e6), "");
}

// --- The cylinder ----------------------------------------------------------------

// The short lines of the ellipses, split into the top end (above the centre
// line y = yc) and the bottom end, and each into its near half (towards yc)
// and its far half; gives the number of lines of each.
std::array<int, 4> Ellipshalvor(const std::vector<Ritning>& logg, double yc) {
    std::vector<Ritning> korta;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && Längd(d) < 15 && d.läge.linjebredd == 2) korta.push_back(d);
    double toppMin = 1e9, toppMax = -1e9, bottMin = 1e9, bottMax = -1e9;
    for (const Ritning& d : korta) {
        if (d.y2 < yc) toppMin = std::min(toppMin, d.y2), toppMax = std::max(toppMax, d.y2);
        else bottMin = std::min(bottMin, d.y2), bottMax = std::max(bottMax, d.y2);
    }
    std::array<int, 4> n{};   // top near, top far, bottom near, bottom far
    const double toppAxel = (toppMin + toppMax) / 2, bottAxel = (bottMin + bottMax) / 2;
    for (const Ritning& d : korta) {
        const double my = (d.y1 + d.y2) / 2;
        if (my < yc) ++n[my > toppAxel ? 0 : 1];
        else ++n[my < bottAxel ? 2 : 3];
    }
    return n;
}

TEST_F(Volymkroppar, CylinderndarnasStreckning) {
    // U 20: top solid (about 1000 lines a half), bottom's near half dashed.
    Börja(0, 0);
    k.Cylinder(6000, 4, 5, 0, 20, 80, 0);
    auto n = Ellipshalvor(yta.Logg(), 3000);
    EXPECT_GT(n[0], 980);
    EXPECT_GT(n[1], 980);
    EXPECT_LT(n[2], 800);
    EXPECT_GT(n[3], 980);
    // U -30, H 5, A 80: below the bottom end; the bottom solid, the top's near half dashed.
    Börja(0, 0);
    k.Cylinder(6000, 4, 5, 0, -30, 80, 0);
    n = Ellipshalvor(yta.Logg(), 3000);
    EXPECT_LT(n[0], 800);
    EXPECT_GT(n[1], 980);
    EXPECT_GT(n[2], 980);
    EXPECT_GT(n[3], 980);
    // The outline's two sides join the tangent points: nothing reaches the surface's origin.
    Börja(2000, 3000);
    k.Cylinder(6000, 4, 5, 15, 20, 80, 30);
    EXPECT_EQ(Utanför(yta.Logg(), 2000, 3000, 8000, 9000), "");
}

TEST_F(Volymkroppar, CylinderHöjdensStartOchAnpassning) {
    // The height's dashes run from its foot to its start: P2 at slant 12, the top's centre at 8, P1 at -15.
    struct Fall {
        double L;
        int start;   // 1 P1, 2 P2, 0 the centre of the top end
    };
    for (const Fall& f : {Fall{12, 2}, Fall{8, 0}, Fall{-15, 1}}) {
        Börja(0, 0);
        k.Cylinder(6000, 4, 5, f.L, 20, 80, 0, {}, {}, false, false, {}, {}, true);
        // The top end's axis is level: its ellipse starts with a dot at P1
        // and reaches P2 at its least x.
        const Pkt P1{Punkter().at(0).x1, Punkter().at(0).y1};
        double xmin = P1.x;
        for (const Ritning& d : Linjer())
            if (Längd(d) < 15 && d.läge.linjebredd == 2 && d.y2 < 3000) xmin = std::min(xmin, d.x2);
        const Pkt P2{xmin, P1.y}, Mt{(P1.x + P2.x) / 2, P1.y};
        const Pkt väntad = f.start == 1 ? P1 : f.start == 2 ? P2 : Mt;
        // Höjd draws its first dash run from the foot towards the start: the 15th dash ends there.
        std::vector<Ritning> streck;
        for (const Ritning& d : Linjer())
            if (d.läge.linjebredd == 1 && Längd(d) < 200) streck.push_back(d);
        ASSERT_GE(streck.size(), 15u);
        EXPECT_NEAR(streck[14].x2, väntad.x, 16) << f.L;
        EXPECT_NEAR(streck[14].y2, väntad.y, 16) << f.L;
    }
    // U 60 with H = D: the ellipse that sticks out furthest reaches exactly R = 0.45 W above the centre.
    Börja(0, 0);
    k.Cylinder(9000, 5, 5, 0, 60, 80, 0);
    double topp = 1e9, botten = -1e9;
    for (const Ritning& d : Linjer()) topp = std::min(topp, d.y2), botten = std::max(botten, d.y2);
    EXPECT_NEAR(std::max(4500 - topp, botten - 4500), 0.45 * 9000, 2);
}

TEST_F(Volymkroppar, CylinderLämnarTillståndet) {
    Börja(300, 400);
    k.Cylinder(6000, 4, 5, 0, 20, 80, 0, QStringLiteral("a"), QStringLiteral("b"), true, true, QStringLiteral("d"),
               QStringLiteral("e"), false, {}, true, true, QStringLiteral("r"), QStringLiteral("s"),
               QStringLiteral("Enhet cm"), 0);
    // The lower diameter is dotted one unit wide under its dashes; the style ends solid, the width Linjebredd(W, 2).
    bool prickad = false;
    for (const Ritning& d : Linjer()) prickad |= d.läge.linjestil == Linjestil::Prickad && d.läge.linjebredd == 1;
    EXPECT_TRUE(prickad);
    EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen);
    EXPECT_EQ(yta.DrawWidth(), 2);
    EXPECT_TRUE(yta.FontTransparent());
    PositionTillbaka(300, 400);
    // The width is set on entry, 0 counting as 1: seen when the figure then stops at its zero height.
    yta.SetDrawWidth(5);
    EXPECT_THROW(k.Cylinder(6000, 4, 0, 0, 20, 80, 0, {}, {}, false, false, {}, {}, false, {}, false, false, {}, {},
                            {}, 0),
                 DivisionMedNoll);
    EXPECT_EQ(yta.DrawWidth(), 1);
}

// --- Arguments outside the callers' ranges -----------------------------------------

TEST_F(Volymkroppar, DivisionerMedNollGerTypatFel) {
    Börja(0, 0);
    EXPECT_THROW(k.Kon(3000, 10, 0, 0, 15, 80, 0), DivisionMedNoll);
    EXPECT_THROW(k.Kon(3000, 10, 10, 0, 15, 5, 0), DivisionMedNoll);
    EXPECT_THROW(k.Cylinder(3000, 4, 0, 0, 20, 80, 0), DivisionMedNoll);
    EXPECT_THROW(k.Cylinder(3000, 4, 5, 0, 20, 0, 0), DivisionMedNoll);
    EXPECT_THROW(k.PrismaStående(3000, 5, 4, 3, 20, 10, -15, 0, 5, true, 0), DivisionMedNoll);
    EXPECT_THROW(k.PrismaLiggande(3000, 5, 4, 6, 20, 20, 20, 6), DivisionMedNoll);
    EXPECT_THROW(k.Linjera(0, 0, 10, 10, 20, 0, 30, 10, 0), DivisionMedNoll);
    EXPECT_EQ(Utanför(yta.Logg(), -1e6, -1e6, 1e6, 1e6), "");
}

// --- The prisms ----------------------------------------------------------------------

TEST_F(Volymkroppar, PrismornasSpårOchVridning) {
    InspelningsYta spår;
    k.SättFönsteryta(&spår);
    Börja(500, 500);
    k.PrismaStående(9000, 5, 4, 3, 20, 10, -15, 0, 50, true, 0);
    const QStringList t = spår.Texter();
    ASSERT_EQ(t.size(), 6 + 3 + 4 + 3 + 4 + 12);
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("x1 = ")));
    EXPECT_TRUE(t[9].startsWith(QStringLiteral("y12 = ")));
    EXPECT_TRUE(t[31].startsWith(QStringLiteral("y(6) = ")));
    // One empty line after the values.
    EXPECT_FLOAT_EQ(spår.CurrentY(), static_cast<float>(33 * spår.TextHeight()));
    // The same prism turned a quarter turn: each corner's line ends turn about the centre.
    std::vector<Ritning> rak = Linjer();
    Börja(500, 500);
    k.PrismaStående(9000, 5, 4, 3, 20, 10, -15, 0, 50, true, 90);
    const std::vector<Ritning> vriden = Linjer();
    ASSERT_EQ(rak.size(), vriden.size());
    for (std::size_t i = 0; i < rak.size(); ++i) {
        EXPECT_NEAR(vriden[i].x1 - 5000, rak[i].y1 - 5000, 1.5);
        EXPECT_NEAR(vriden[i].y1 - 5000, -(rak[i].x1 - 5000), 1.5);
    }
    EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen);

    spår.TömLogg();
    spår.SetCurrentY(0);
    Börja(500, 500);
    k.PrismaLiggande(9000, 5, 4, 3, 0, 20, 20, 50);
    EXPECT_EQ(spår.Texter().size(), 6 + 3 + 4 + 3 + 4 + 6);
    // With the apex over corner 3 (p = 0) the front triangle has a vertical side 1-3.
    const auto l = Linjer();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[1].x2, l[0].x1);
    k.SättFönsteryta(nullptr);
}

// --- Sweep ---------------------------------------------------------------------------

TEST_F(Volymkroppar, BläckInomKvadratenÖverAnroparnasOmråden) {
    std::mt19937 g(24);
    const auto tal = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    const auto text = [&] { return Slumptext(g); };
    using Ritare = std::function<void(double W)>;
    const std::vector<std::pair<const char*, Ritare>> sorter = {
        {"Klot", [&](double W) { k.Klot(W, text(), tal(0, 1), tal(0, 1), text(), tal(0, 1), text()); }},
        {"RitaRätblock",
         [&](double W) {
             k.RitaRätblock(W, tal(2, 7), tal(2, 7), tal(2, 7), tal(0, 1), tal(1, 4), "A", "B", "C", "D", "E", "F",
                            "G", "H");
         }},
        {"RutKloss",
         [&](double W) { k.RutKloss(W, tal(2, 12), tal(2, 12), tal(2, 12), tal(1, 4), text(), text(), text()); }},
        {"Kon",
         [&](double W) {
             k.Kon(W, tal(2, 15), tal(2, 15), 0, tal(-40, 40), tal(50, 100), tal(-180, 180), tal(0, 1), text(),
                   tal(0, 1), text(), tal(0, 1), text(), text(), 1, text(), text(), tal(0, 1));
         }},
        {"PrismaStående",
         [&](double W) {
             k.PrismaStående(W, tal(2, 7), tal(2, 8), tal(2, 8), tal(-50, 50), tal(-45, 45), -15, 0, 50, true,
                             tal(-180, 180));
         }},
        {"PrismaLiggande",
         [&](double W) { k.PrismaLiggande(W, tal(2, 7), tal(2, 7), tal(2, 7), tal(-50, 50), 20, 20, 50); }},
        {"Rätblock",
         [&](double W) {
             const int sida = tal(0, 1) ? tal(10, 40) : -tal(10, 40), upp = tal(0, 1) ? tal(10, 40) : -tal(10, 40);
             k.Rätblock(W, tal(2, 15), tal(2, 15), tal(2, 15), upp, sida, tal(40, 100), tal(0, 1), tal(-180, 180),
                        "A", "B", "C", "D", "E", "F", "G", "H", text(), text(), text(), text(), text(), text(), text(),
                        text(), text(), text(), text(), text(), QStringLiteral("d17 y "), QStringLiteral("d28"), {},
                        {}, {}, {}, QStringLiteral("r487 90° "), QStringLiteral("v123 v "), {}, {}, {}, {}, text());
         }},
        {"Cylinder",
         [&](double W) {
             k.Cylinder(W, tal(2, 15), tal(2, 15), tal(-30, 30), tal(-40, 40), tal(50, 100), tal(-180, 180), text(),
                        text(), tal(0, 1), tal(0, 1), text(), text(), tal(0, 1), text(), tal(0, 1), tal(0, 1), text(),
                        text(), text(), tal(0, 2));
         }},
    };
    for (const auto& [namn, rita] : sorter) {
        for (int fall = 0; fall < 60; ++fall) {
            const double x0 = tal(0, 3000), y0 = tal(0, 16838 - 9000), W = fall % 3 == 0 ? 9000 : tal(1500, 9000);
            Börja(x0, y0);
            try {
                rita(W);
            } catch (const std::exception& e) {
                ADD_FAILURE() << namn << " " << fall << ": " << e.what();
                continue;
            }
            // Lines and arcs inside the square; labels within a tenth of the width beyond it.
            EXPECT_EQ(Utanför(yta.Logg(), x0, y0, x0 + W, y0 + W, 0.1 * W), "") << namn << " " << fall << " W " << W;
            if (std::string(namn).rfind("Prisma", 0) != 0) PositionTillbaka(x0, y0);
            EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen) << namn;
        }
    }
}

}  // namespace
}  // namespace zok
