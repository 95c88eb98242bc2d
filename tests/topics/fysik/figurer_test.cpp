// The physics figures on the recording surface: the circuit diagrams and the
// ball on the table, ink inside the square, the position given back, and the
// two force arrows measured against the scale.

#include "fysik_fixtur.h"
#include "../figurmomentfixtur.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "topics/fysik/fysik.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include "tests/support/gcc12_falsklarm.h"

namespace zok::test::fysik {
namespace {

class FysikFigur : public Figurmomentfixtur {
protected:

    void Rita(int typ, const char* bild, const QString& data, float bredd, double x0, double y0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, bredd);
    }
    // The first primitive with ink outside the square.
    std::optional<std::string> UtanförRutan(double x0, double y0, double W) const {
        for (const Ritning& r : yta.Logg()) {
            double minX = std::min(r.x1, r.x2), maxX = std::max(r.x1, r.x2);
            double minY = std::min(r.y1, r.y2), maxY = std::max(r.y1, r.y2);
            if (r.slag == Ritslag::Text) minX = maxX = r.x1, minY = maxY = r.y1;
            if (r.slag == Ritslag::Cirkel)
                minX = r.x1 - r.radie, maxX = r.x1 + r.radie, minY = r.y1 - r.radie, maxY = r.y1 + r.radie;
            if (minX < x0 - 0.5 || maxX > x0 + W + 0.5 || minY < y0 - 0.5 || maxY > y0 + W + 0.5)
                return "(" + std::to_string(minX) + ", " + std::to_string(minY) + ") - (" + std::to_string(maxX) +
                       ", " + std::to_string(maxY) + ")";
        }
        return std::nullopt;
    }
    // The vertical lines longer than a tenth of the width: (x, top, bottom).
    std::vector<std::array<double, 3>> LodrätaPilar(double W) const {
        std::vector<std::array<double, 3>> v;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje && std::fabs(r.x1 - r.x2) < 1 && std::fabs(r.y2 - r.y1) > W / 10)
                v.push_back({r.x1, std::min(r.y1, r.y2), std::max(r.y1, r.y2)});
        return v;
    }
};

TEST_F(FysikFigur, BläckInomRutanOchLägetTillbaka) {
    struct Fall {
        int typ;
        const char* bild;
        const char* data;
    };
    const Fall fall[] = {{6, "f", ""},       {7, "F", "kvar£1"}, {8, "f", "kvar"}, {12, "f", ""},      {12, "s", "31,0"},
                         {12, "S", "47,0"}, {12, "s", "x"},      {12, "s", ""},      {12, "s", "9999"},
                         {30, "s", "40,0"},  {30, "s", ""}};
    for (const Fall& f : fall)
        for (float W : {2700.0f, 4500.0f}) {
            SCOPED_TRACE(::testing::Message() << f.typ << f.bild << " «" << f.data << "» " << W);
            Rita(f.typ, f.bild, QString::fromUtf8(f.data), W, 1000, 2000);
            EXPECT_GT(yta.Logg().size(), 10u);
            EXPECT_EQ(UtanförRutan(1000, 2000, W), std::nullopt);
            EXPECT_FLOAT_EQ(yta.CurrentX(), 1000.0f);
            EXPECT_FLOAT_EQ(yta.CurrentY(), 2000.0f);
        }
}

TEST_F(FysikFigur, KraftpilarnaEfterSkalan) {
    constexpr double W = 4000;
    for (int n = 31; n <= 47; ++n) {
        SCOPED_TRACE(n);
        Rita(12, "s", Text(Q(n)) + ",0", W, 0, 0);
        const auto pilar = LodrätaPilar(W);
        ASSERT_EQ(pilar.size(), 2u);
        // Weight from the centre down, normal force from the table top up,
        // each n hundredths of the width long, side by side.
        const auto& tyngd = pilar[0][0] > pilar[1][0] ? pilar[0] : pilar[1];
        const auto& normal = pilar[0][0] > pilar[1][0] ? pilar[1] : pilar[0];
        for (const auto& p : pilar) EXPECT_NEAR(p[2] - p[1], n * W / 100, 2);
        EXPECT_NEAR(tyngd[1], W / 2, 2);
        EXPECT_NEAR(normal[2], 0.7 * W, 2);
        EXPECT_NEAR(tyngd[0] - normal[0], 0.1 * W / 20, 2);
    }
    // The question figure and a parameter that is no number: the scene alone.
    Rita(12, "f", QStringLiteral("40,0"), W, 0, 0);
    EXPECT_TRUE(LodrätaPilar(W).empty());
    Rita(12, "s", QStringLiteral("x"), W, 0, 0);
    EXPECT_TRUE(LodrätaPilar(W).empty());
    // Exercise 30's answer figure is 12's; its empty parameter draws no arrows,
    // and a question figure for 30 draws nothing.
    Rita(30, "s", QStringLiteral("40,0"), W, 0, 0);
    EXPECT_EQ(LodrätaPilar(W).size(), 2u);
    Rita(30, "s", QString(), W, 0, 0);
    EXPECT_TRUE(LodrätaPilar(W).empty());
    Rita(30, "f", QStringLiteral("40,0"), W, 0, 0);
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(FysikFigur, KretsenSammaFörVarjePlats) {
    Rita(6, "f", QString(), 2700, 0, 0);
    const std::size_t sex = yta.Logg().size();
    EXPECT_EQ(yta.Texter(), (QStringList{"A", "R1", "R2", "x", "y", "z"}));
    Rita(7, "f", QStringLiteral("annat£9"), 2700, 0, 0);
    EXPECT_EQ(yta.Logg().size(), sex + 6);
    EXPECT_EQ(yta.Texter().last(), QStringLiteral("V"));
    EXPECT_FLOAT_EQ(yta.FontSize(), 9.0f);
    // No answer figure.
    Rita(6, "s", QString(), 2700, 0, 0);
    EXPECT_TRUE(yta.Logg().empty());
}

}  // namespace
}  // namespace zok::test::fysik

namespace zok::test::fysik {
namespace {

using Punkt = std::pair<double, double>;

// From the recorded lines of a resultant figure: the common start (where
// the long lines begin), the tips of the solid forces drawn from it, and the
// tip of the resultant (the other point where arrow heads meet).
struct Parallellogram {
    Punkt start, r;
    std::vector<Punkt> krafter;
    bool sidorFrånR = false;
};

bool Nära(Punkt a, Punkt b) { return std::hypot(a.first - b.first, a.second - b.second) < 3; }

class Resultant : public FysikFigur {
protected:
    Parallellogram Läs(double W) const {
        std::vector<const Ritning*> linjer;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje) linjer.push_back(&r);
        const auto längd = [](const Ritning* r) { return std::hypot(r->x2 - r->x1, r->y2 - r->y1); };
        Parallellogram p;
        std::map<Punkt, int> starter;
        for (const Ritning* r : linjer)
            if (längd(r) > W / 10) ++starter[{r->x1, r->y1}];
        int flest = 0;
        for (const auto& [q, antal] : starter)
            if (antal > flest) flest = antal, p.start = q;
        for (const Ritning* r : linjer)
            if (längd(r) > W / 10 && Nära({r->x1, r->y1}, p.start)) p.krafter.push_back({r->x2, r->y2});
        std::map<Punkt, int> ändar;
        for (const Ritning* r : linjer) ++ändar[{r->x2, r->y2}];
        for (const auto& [q, antal] : ändar) {
            bool kraft = Nära(q, p.start);
            for (const Punkt& k : p.krafter) kraft = kraft || Nära(q, k);
            if (antal >= 2 && !kraft) p.r = q;
        }
        int frånR = 0;
        for (const Ritning* r : linjer) frånR += Nära({r->x1, r->y1}, p.r) && längd(r) < W / 20;
        p.sidorFrånR = frånR >= 2;
        return p;
    }
    // Two of the forces add up to the resultant (within 2 twips each way).
    static bool Summa(const Parallellogram& p, std::size_t i, std::size_t j) {
        return std::fabs(p.krafter[i].first + p.krafter[j].first - p.start.first - p.r.first) <= 2 &&
               std::fabs(p.krafter[i].second + p.krafter[j].second - p.start.second - p.r.second) <= 2;
    }
};

TEST_F(Resultant, DiagonalenIParallellogrammen) {
    constexpr double W = 3000;
    // Every parameter string of exercise 13 and a sample of 14's, the worst
    // of both included.
    std::vector<std::pair<int, QString>> fall;
    for (int f = 8; f <= 11; ++f)
        for (int g = 3; g <= 8; ++g)
            for (int h = 0; h <= f - 2; ++h)
                for (int l : {-80, -45, 0, 53, 80}) fall.push_back({13, Txt(f, "£", g, "£", h, "£", l)});
    for (int R = 90; R <= 130; R += 5)
        for (int t : {20, 28, 37})
            for (int l : {-60, -20, 20, 60}) fall.push_back({14, Txt(zok::fysik::Rak(R / 10.0), "£", t, "£", l)});
    fall.push_back({14, QStringLiteral("13£20£60")});
    for (int typ : {15, 16})
        for (int R : {70, 80, 90, 120})
            for (int k : {70, 90, 110})
                for (int r : {-70, -38, 25, 70})
                    fall.push_back({typ, Txt(zok::fysik::Rak(R / 10.0), "£", TalTillSträng(k * R / 1000.0, 2), "£37£", r,
                                             typ == 15 ? "£2" : "")});
    fall.push_back({15, QStringLiteral("12£13,2£40£-38£1")});
    for (const auto& [typ, data] : fall) {
        SCOPED_TRACE(::testing::Message() << typ << " «" << data.toStdString() << "»");
        Rita(typ, "s", data, W, 500, 700);
        EXPECT_EQ(UtanförRutan(500, 700, W), std::nullopt);
        EXPECT_FLOAT_EQ(yta.CurrentX(), 500.0f);
        EXPECT_FLOAT_EQ(yta.CurrentY(), 700.0f);
        const Parallellogram p = Läs(W);
        EXPECT_TRUE(p.sidorFrånR);
        if (typ == 16) {
            // K3 = -R: one force is R mirrored in the start, the other two add up to R.
            ASSERT_EQ(p.krafter.size(), 3u);
            int träffar = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                const Punkt spegel{2 * p.start.first - p.r.first, 2 * p.start.second - p.r.second};
                if (std::hypot(p.krafter[k].first - spegel.first, p.krafter[k].second - spegel.second) <= 2 &&
                    Summa(p, (k + 1) % 3, (k + 2) % 3))
                    ++träffar;
            }
            EXPECT_EQ(träffar, 1);
        } else {
            ASSERT_EQ(p.krafter.size(), 2u);
            EXPECT_TRUE(Summa(p, 0, 1));
        }
        if (typ == 14) {
            const auto v = [&](int i) {
                return Punkt{p.krafter[i].first - p.start.first, p.krafter[i].second - p.start.second};
            };
            const double dot = v(0).first * v(1).first + v(0).second * v(1).second;
            EXPECT_NEAR(dot / (std::hypot(v(0).first, v(0).second) * std::hypot(v(1).first, v(1).second)), 0, 0.01);
        }
        if (HasFailure()) return;
        // The question figure: the two forces alone, inside the square.
        Rita(typ, "f", data, W, 500, 700);
        EXPECT_EQ(UtanförRutan(500, 700, W), std::nullopt);
    }
    // A parameter that is no number draws nothing.
    Rita(13, "s", QStringLiteral("x"), W, 0, 0);
    EXPECT_TRUE(yta.Logg().empty() || std::none_of(yta.Logg().begin(), yta.Logg().end(), [](const Ritning& r) {
        return r.slag == Ritslag::Linje && std::hypot(r.x2 - r.x1, r.y2 - r.y1) > 1;
    }));
}

TEST_F(Resultant, SaknadKraftensStorlekOchVinkel) {
    // R 10 and K1 7 (k 70): K2 ≈ 0,806·R, 44,0 degrees from R; K1 11
    // (k 110): K2 ≈ 0,943·R, 68,9 degrees from R. K1 lies 53,13 degrees off.
    struct Fall {
        const char* data;
        double k2, beta;
    };
    for (const Fall& f : {Fall{"10£7£37£25£2", 0.806, 44.0}, Fall{"10£11£37£-25£1", 0.943, 68.9}}) {
        SCOPED_TRACE(f.data);
        Rita(15, "s", QString::fromUtf8(f.data), 3000, 0, 0);
        const Parallellogram p = Läs(3000);
        ASSERT_EQ(p.krafter.size(), 2u);
        const auto vektor = [&](Punkt q) { return Punkt{q.first - p.start.first, q.second - p.start.second}; };
        const Punkt R = vektor(p.r);
        const double r = std::hypot(R.first, R.second);
        std::vector<std::pair<double, double>> mått;   // (length / R, degrees from R)
        for (const Punkt& k : p.krafter) {
            const Punkt K = vektor(k);
            const double l = std::hypot(K.first, K.second);
            mått.push_back({l / r, std::acos((K.first * R.first + K.second * R.second) / (l * r)) * 180 / M_PI});
        }
        std::sort(mått.begin(), mått.end(), [](auto a, auto b) { return a.second < b.second; });
        const auto& k2 = f.beta < 53 ? mått[0] : mått[1];
        const auto& k1 = f.beta < 53 ? mått[1] : mått[0];
        EXPECT_NEAR(k2.first, f.k2, 0.005);
        EXPECT_NEAR(k2.second, f.beta, 0.3);
        EXPECT_NEAR(k1.second, 53.13, 0.3);
    }
    // Field 3 changes nothing.
    Rita(16, "s", QStringLiteral("9£7,2£12£40"), 3000, 0, 0);
    const auto första = yta.Logg().size();
    Rita(16, "s", QStringLiteral("9£7,2£60£40"), 3000, 0, 0);
    EXPECT_EQ(yta.Logg().size(), första);
}

TEST_F(Resultant, KulanPåLutandePlanet) {
    constexpr double W = 3000;
    for (int m : {31, 35, 40})
        for (int h = 30; h <= 70; h += 5) {
            const QString data = Txt(m, "£", h);
            SCOPED_TRACE(data.toStdString());
            Rita(31, "F", data, W, 400, 900);
            EXPECT_EQ(UtanförRutan(400, 900, W), std::nullopt);
            Rita(31, "s", data, W, 400, 900);
            EXPECT_EQ(UtanförRutan(400, 900, W), std::nullopt);
            EXPECT_FLOAT_EQ(yta.CurrentX(), 400.0f);
            EXPECT_FLOAT_EQ(yta.CurrentY(), 900.0f);
            // The ball's centre: where three lines start (two forces and the
            // resultant's first dash).
            std::map<Punkt, std::vector<const Ritning*>> starter;
            for (const Ritning& r : yta.Logg())
                if (r.slag == Ritslag::Linje) starter[{r.x1, r.y1}].push_back(&r);
            const std::vector<const Ritning*>* från = nullptr;
            Punkt F;
            for (const auto& [q, v] : starter)
                if (v.size() == 3) från = &v, F = q;
            ASSERT_NE(från, nullptr);
            // Directions against the plane (falling h over 100): the weight
            // straight down, the normal force across, the dashed resultant along.
            const double plan = std::atan2(-h, 100.0);
            int lodrät = 0, vinkelrät = 0, parallell = 0;
            Punkt tyngd, normal;
            for (const Ritning* r : *från) {
                const double v = std::atan2(-(r->y2 - r->y1), r->x2 - r->x1);
                const double mot = std::remainder(v - plan, M_PI);
                if (std::fabs(r->x2 - r->x1) < 1) ++lodrät, tyngd = {r->x2, r->y2};
                else if (std::fabs(std::fabs(mot) - M_PI / 2) < 0.01) ++vinkelrät, normal = {r->x2, r->y2};
                else if (std::fabs(mot) < 0.1) ++parallell;   // a short first dash
            }
            EXPECT_EQ(lodrät, 1);
            EXPECT_EQ(vinkelrät, 1);
            EXPECT_EQ(parallell, 1);
            // The resultant's tip closes the parallelogram: heads meet there,
            // and dashed sides start at the two forces' tips.
            const Punkt R{tyngd.first + normal.first - F.first, tyngd.second + normal.second - F.second};
            EXPECT_NEAR(std::remainder(std::atan2(-(R.second - F.second), R.first - F.first) - plan, M_PI), 0, 0.01);
            int huvuden = 0;
            for (const Ritning& r : yta.Logg())
                huvuden += r.slag == Ritslag::Linje && std::hypot(r.x2 - R.first, r.y2 - R.second) <= 2;
            EXPECT_GE(huvuden, 2);
            EXPECT_TRUE(starter.count(tyngd) && starter.count(normal));
            if (HasFailure()) return;
        }
}

// Nr31sb, which nothing calls, is 12's answer figure under another name:
// the same drawing for the same data, inside the square, and the two
// arrows of the ball on the table.
TEST_F(FysikFigur, Nr31sbÄrTolvansSvarsfigur) {
    constexpr double W = 3000, x0 = 400, y0 = 600;
    for (const char* data : {"31,0", "40,0", "47,0"}) {
        Rita(12, "s", QString::fromUtf8(data), W, x0, y0);
        const std::vector<Ritning> tolvan = yta.Logg();
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        Generator<frmFysik>().Nr31sb(1, QString::fromUtf8(data), W);
        ASSERT_EQ(yta.Logg().size(), tolvan.size()) << data;
        for (std::size_t i = 0; i < tolvan.size(); ++i) {
            const Ritning &a = tolvan[i], &b = yta.Logg()[i];
            EXPECT_TRUE(a.slag == b.slag && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                        a.text == b.text)
                << data << " " << i;
        }
        EXPECT_EQ(UtanförRutan(x0, y0, W), std::nullopt) << data;
        EXPECT_EQ(LodrätaPilar(W).size(), 2u) << data;
    }
}

}  // namespace
}  // namespace zok::test::fysik
