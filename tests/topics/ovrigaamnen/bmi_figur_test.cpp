// The height-weight diagram as the recording shows it: the cross at the
// slot's height and weight, each BMI class line on y = k·x + m, the ten
// labels and the scale numbers inside the square.

#include "../figurmomentfixtur.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cmath>

namespace zok::test {
namespace {

constexpr int kMoment = 65;
constexpr double W = 9000;

// Draws the figure through the task runner and hands the tests the surface's log of strokes and
// texts to measure.
class BmiFigur : public Figurmomentfixtur {
protected:

    // Draws one figure from slot 1's current parameters, so a test that overwrites them changes
    // what is drawn. Clearing the log first keeps earlier figures out of the counts, and the
    // zeroed cursor lets the checks below show that drawing leaves it where it was.
    std::vector<Ritning> Rita(int typ, const char* bild) {
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        const Uppgiftsplats& p = Plats(1);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), p.FigurParameter,
                   p.FigurParameterSvar, static_cast<float>(W));
        EXPECT_EQ(yta.CurrentX(), 0);
        EXPECT_EQ(yta.CurrentY(), 0);
        return yta.Logg();
    }
};

// Diagram values of a surface point: 150-210 cm across, 40-130 kg upwards.
double Cm(double X) { return 150 + X * 60 / W; }
// Surface y grows downwards, so Y = 0 is 130 kg and Y = W is 40 kg.
double Kg(double Y) { return 130 - Y * 90 / W; }

// The strokes of the cross through (h, w): each ends 0,015 W to either side.
int Kryss(const std::vector<Ritning>& logg, double h, double w) {
    // The inverse of Cm and Kg: 180 cm and 85 kg give px = py = 4500, and d = 135 makes each
    // stroke span 270 both ways. Comparing midpoints and absolute extents accepts either diagonal
    // in either drawing direction, so a full cross counts 2.
    const double px = (h - 150) * W / 60, py = (130 - w) * W / 90, d = 0.015 * W;
    int n = 0;
    for (const Ritning& r : logg)
        if (r.slag == Ritslag::Linje && std::abs((r.x1 + r.x2) / 2 - px) < 1 &&
            std::abs(std::abs(r.x2 - r.x1) - 2 * d) < 2 && std::abs(std::abs(r.y2 - r.y1) - 2 * d) < 2 &&
            std::abs((r.y1 + r.y2) / 2 - py) < 1)
            ++n;
    return n;
}

TEST_F(BmiFigur, KryssKlasslinjerOchTexter) {
    for (int frö = 0; frö < 8; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 1, frö);
        const double h = p.FigurParameter.left(3).toDouble(), w = p.FigurParameter.right(3).toDouble();
        for (const char* bild : {"f", "F", "s", "S"}) {
            const auto logg = Rita(1, bild);
            EXPECT_EQ(Kryss(logg, h, w), 2) << bild << " " << p.FigurParameter.toStdString();
            for (const Ritning& r : logg) {
                EXPECT_GE(std::min(r.x1, r.x2), -0.5);
                EXPECT_LE(std::max(r.x1, r.x2), W + 0.5);
                EXPECT_GE(std::min(r.y1, r.y2), -0.5);
                EXPECT_LE(std::max(r.y1, r.y2), W + 0.5);
            }
        }
    }
    const auto logg = Rita(1, "f");
    // Every class line is drawn along y = k·x + m.
    struct Linje {
        double k, m;
    };
    // A stroke counts when both its ends lie within 0.05 kg of the line, which is 5 surface units;
    // at 160 cm the first line lies at 1.387·160 - 119 = 102.92 kg. Vertical strokes are left out.
    // Needing more than 20 means a line drawn as one long stroke fails.
    for (const Linje l : {Linje{1.387, -119}, {1.256, -110.4}, {1.067, -92}, {0.917, -81}, {0.667, -58.5}}) {
        int bitar = 0;
        for (const Ritning& r : logg)
            if (r.slag == Ritslag::Linje && std::abs(Kg(r.y1) - (l.k * Cm(r.x1) + l.m)) < 0.05 &&
                std::abs(Kg(r.y2) - (l.k * Cm(r.x2) + l.m)) < 0.05 && r.x2 != r.x1)
                ++bitar;
        EXPECT_GT(bitar, 20) << l.k;
    }
    QStringList texter;
    for (const Ritning& r : logg)
        if (r.slag == Ritslag::Text) {
            // Trimmed so that padding doesn't matter in the label lookup below. The bounds test
            // only the text's logged position, not how far it reaches.
            texter << r.text.trimmed();
            EXPECT_GE(r.x1, 0) << r.text.toStdString();
            EXPECT_LE(r.x1, W) << r.text.toStdString();
            EXPECT_GE(r.y1, 0) << r.text.toStdString();
            EXPECT_LE(r.y1, W) << r.text.toStdString();
        }
    for (const char* t : {"Svår fetma", "Fetma", "Kraftig", "över-", "vikt", "Övervikt", "Normalvikt", "Undervikt",
                          "Längd", "Vikt", "160", "180", "200", "80", "120"})
        EXPECT_TRUE(texter.contains(QString::fromUtf8(t))) << t;
}

TEST_F(BmiFigur, Typ2KryssBaraISvarsfiguren) {
    for (int frö = 0; frö < 8; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 2, frö);
        // Here the height takes four characters and the weight two, unlike the three and three of
        // type 1.
        const double h = p.FigurParameter.left(4).toDouble(), w = p.FigurParameter.right(2).toDouble();
        const auto fråga = Rita(2, "f");
        const auto svar = Rita(2, "s");
        // The answer figure may add just two log entries, the strokes of the cross. At 42 kg its
        // centre is at y = 8800 and its lower ends at 8935, inside 9000; at 41 kg they would reach
        // 9035.
        EXPECT_EQ(svar.size(), fråga.size() + 2) << p.FigurParameter.toStdString();
        // Weights from 42 kg have the whole cross inside the square.
        if (w >= 42) { EXPECT_EQ(Kryss(svar, h, w), 2) << p.FigurParameter.toStdString(); }
        EXPECT_EQ(Kryss(fråga, h, w), 0);
    }
}

TEST_F(BmiFigur, SkadadFigurdataRitarDiagrammetUtanKryss) {
    // The type 2 question figure has no cross, so its entry count is the baseline for the bare
    // diagram. It is taken before the parameters are overwritten.
    const std::size_t utan = Rita(2, "f").size();
    Plats(1).FigurParameter = Plats(1).FigurParameterSvar = QStringLiteral("x");
    EXPECT_EQ(Rita(1, "f").size(), utan);
    // Covers an empty answer parameter too, while the question parameter still holds the
    // unreadable text.
    Plats(1).FigurParameterSvar = QString();
    EXPECT_EQ(Rita(2, "s").size(), utan);
}

}  // namespace
}  // namespace zok::test
