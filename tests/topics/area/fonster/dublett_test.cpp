// The exercise window's duplicate rule on the area topic's types whose texts
// never change (45, 46, 80): rhombuses of different shape are different
// exercises and all stay; a repeated shape, and type 37 (always the same
// figure), are dropped.

#include "tests/topics/dublettfixtur.h"

#include <set>

namespace zok::test::area_dublett {
namespace {

class AreaDubletter : public Dublettest {
protected:
    void TaEmot(int typ, const std::vector<double>& drag, int n) { TaEmotTyp(28, typ, drag, n); }
};

// Side, angle, flip of each rhombus.
std::vector<double> Romber(const std::vector<std::array<int, 3>>& romber) {
    std::vector<double> d;
    for (const auto& [a, v, vänd] : romber)
        for (double x : {Drag(a, 5, 9), Drag(v, 60, 80), Drag(vänd, 1, 2)}) d.push_back(x);
    return d;
}

TEST_F(AreaDubletter, OlikaRomberBehålls) {
    TaEmot(45, Romber({{5, 70, 2}, {5, 70, 1}, {6, 70, 2}, {9, 62, 2}}), 4);
    ASSERT_EQ(Valda().AntalValda, 4);
    std::set<QString> figurer;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Plats(i).Uppgiftstext, Plats(1).Uppgiftstext);
        figurer.insert(Plats(i).FigurParameter);
    }
    EXPECT_EQ(figurer.size(), 4u);
    EXPECT_EQ(dialoger->AntalPip(), 0);
}

TEST_F(AreaDubletter, SammaRombTasBort) {
    dialoger->VäntaMeddelande(QStringLiteral("ZOKX har tagit bort en dublett "), Svar::OK);
    TaEmot(46, Romber({{7, 66, 2}, {8, 66, 1}, {7, 66, 2}}), 3);
    EXPECT_EQ(Valda().AntalValda, 2);
}

// 80's texts never change: rhombuses of other angles stay, the same angle
// with another side (the same drawing too, but other figure data) stays.
TEST_F(AreaDubletter, RombensBasOchHöjdBehållsVidOlikaFigurer) {
    TaEmot(80, Romber({{7, 68, 2}, {7, 68, 1}, {5, 68, 2}}), 3);
    ASSERT_EQ(Valda().AntalValda, 3);
    EXPECT_EQ(Plats(3).FigurParameter, QStringLiteral("5£68"));
    EXPECT_EQ(dialoger->AntalPip(), 0);
}

TEST_F(AreaDubletter, Typ37ÄrAlltidSammaUppgift) {
    dialoger->VäntaMeddelande(QStringLiteral("ZOKX har tagit bort 2 dubletter "), Svar::OK);
    TaEmot(37, {}, 3);
    EXPECT_EQ(Valda().AntalValda, 1);
}

}  // namespace
}  // namespace zok::test::area_dublett
