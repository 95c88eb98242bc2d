// Lines on paper keep the proportions they have on the screen. One figure of
// each figure family is drawn twice at the same width: on a screen surface
// (15 twips to a dot) and on paper (the printer flag on, a surface at the
// PDF's 600 dpi). The same lines come in the same order; wherever a line is
// wider than another on the screen it is at least as wide on paper, so the
// axes of a chart never come out fainter than its grid.
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "figures/utdiagram.h"
#include "figures/utgeometri.h"
#include "figures/utkoordinatsystem.h"
#include "figures/utlikformighet.h"
#include "figures/utvolymkroppar.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <functional>

namespace zok {
namespace {

constexpr double kPapperTwipsPerPunkt = 1440.0 / 600.0;

// The width in twips of every line, box and circle drawn, in order.
std::vector<double> Linjebredder(const InspelningsYta& yta) {
    std::vector<double> b;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Linje || r.slag == Ritslag::Cirkel)
            b.push_back(r.läge.linjebredd * yta.TwipsPerPunkt());
    return b;
}

struct Ritningar {
    std::vector<double> skärm, papper;
};

Ritningar RitaPåBåda(const std::function<void()>& rita) {
    Layout().Linjefaktor = 1;
    Kör().FigurTextDelare = 350;
    Ritningar r;
    {
        InspelningsYta skärm;
        MedUt ut(skärm, false);
        rita();
        r.skärm = Linjebredder(skärm);
    }
    {
        InspelningsYta papper(11906, 16838, kPapperTwipsPerPunkt);
        MedUt ut(papper, true);
        rita();
        r.papper = Linjebredder(papper);
    }
    return r;
}

// Every pair of lines keeps its order of width.
void SammaProportioner(const Ritningar& r, const char* figur) {
    ASSERT_EQ(r.skärm.size(), r.papper.size()) << figur;
    ASSERT_FALSE(r.skärm.empty()) << figur;
    int fel = 0;
    for (std::size_t i = 0; i < r.skärm.size() && fel < 5; ++i)
        for (std::size_t j = 0; j < r.skärm.size() && fel < 5; ++j)
            if (r.skärm[i] > r.skärm[j] && r.papper[i] < r.papper[j]) {
                ++fel;
                ADD_FAILURE() << figur << ": line " << i << " is wider than line " << j << " on the screen ("
                              << r.skärm[i] << " > " << r.skärm[j] << " twips) but narrower on paper ("
                              << r.papper[i] << " < " << r.papper[j] << ")";
            }
}

TEST(LinjebreddPåPapper, HistogrammetsAxlarÄrMinstLikaBredaSomRutnätet) {
    const auto rita = [] {
        StängUtDiagram();
        Ut().SetCurrentX(1000);
        Ut().SetCurrentY(1000);
        UtDiagram().Histogram(9000, "Histogram", "Hopplängd ", "Antal hoppare ", false, 4000, 700, false, 0, 40,
                              true, true, {{"8", 1}, {"25", 2}, {"38", 4}, {"19", 5}, {"14", 6}, {"23", 7}});
    };
    const Ritningar r = RitaPåBåda(rita);
    SammaProportioner(r, "histogram");
    // The axes are the widest lines on the screen and on paper, and a line on
    // paper is no hairline: a dot at 600 dpi is the thinnest.
    const double axelSkärm = *std::max_element(r.skärm.begin(), r.skärm.end());
    const double tunnastSkärm = *std::min_element(r.skärm.begin(), r.skärm.end());
    ASSERT_GT(axelSkärm, tunnastSkärm);
    double axelPapper = 0, rutnätPapper = 0;
    for (std::size_t i = 0; i < r.skärm.size(); ++i) {
        if (r.skärm[i] == axelSkärm) axelPapper = std::max(axelPapper, r.papper[i]);
        if (r.skärm[i] < axelSkärm) rutnätPapper = std::max(rutnätPapper, r.papper[i]);
    }
    EXPECT_GT(axelPapper, rutnätPapper);
    // Widths on paper follow the figure's width as the other figures' do.
    EXPECT_GE(axelPapper, 3 * 9000 / 2250 * kPapperTwipsPerPunkt);
}

TEST(LinjebreddPåPapper, EnFigurAvVarjeSlagBehållerProportionerna) {
    SammaProportioner(RitaPåBåda([] {
                          StängUtDiagram();
                          UtDiagram().Stapeldiagram(9000, "Staplar", "x", "y", false, false, 0, 30,
                                                    {{"A", 10, 1}, {"B", 20, 4}, {"C", 25, 7}});
                      }),
                      "stapeldiagram");
    SammaProportioner(RitaPåBåda([] { UtKoordinatsystem().Koordinatsystem(9000, 10, 0, 10, 0, 10); }),
                      "koordinatsystem");
    SammaProportioner(RitaPåBåda([] {
                          UTGeometri().Triangel(9000, 5, 4, 3, 0, "A", "B", "C", "", "", "", "5", "4", "3", true);
                      }),
                      "triangel");
    SammaProportioner(RitaPåBåda([] { UTLikformighet().LikformigaTrianglar(9000, 6, 5, 4, 2, 0, "Enhet cm"); }),
                      "likformiga trianglar");
    SammaProportioner(RitaPåBåda([] {
                          UTVolymKroppar().RitaRätblock(9000, 3, 3, 2, true, 1, "A", "B", "C", "D", "E", "F", "G",
                                                        "H", "s1", "s2");
                      }),
                      "rätblock");
    SammaProportioner(RitaPåBåda([] { UtDiagram().KlockaA(9000, 3, 40); }), "klocka");
}

}  // namespace
}  // namespace zok
