// The physics figures on the recording surface: the circuit diagrams and the
// ball on the table, ink inside the square, the position given back, and the
// two force arrows measured against the scale.

#include "fysik_fixtur.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/fysik/fysik.h"

#include <cmath>
#include <optional>
#include <string>

namespace zok::test::fysik {
namespace {

class FysikFigur : public Momentfixtur {
protected:
    InspelningsYta yta;
    MedUt ut{yta};

    void Rita(int typ, const char* bild, const QString& data, float bredd, double x0, double y0) {
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data, bredd);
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
                         {12, "S", "47,0"}, {12, "s", "x"},      {12, "s", ""},      {12, "s", "9999"}};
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
        const auto& tyngd = pilar[0][1] < pilar[1][1] ? pilar[0] : pilar[1];
        const auto& normal = pilar[0][1] < pilar[1][1] ? pilar[1] : pilar[0];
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
