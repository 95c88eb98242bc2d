// Several variants of one exercise type accepted at once in the exercise
// window: a variant is dropped as a duplicate only when it repeats an
// earlier one in question, short answer and figure data. Two-digit sums
// that only share their sum (23 + 46 and 34 + 35, both "Summan blir 69")
// are different exercises and all stay.

#include "tests/topics/dublettfixtur.h"

#include <array>
#include <set>

namespace zok::test {
namespace {

class Dubletter : public Dublettest {
protected:
    // Exercise 28 of topic 52 with n variants, the digits of the variants
    // scripted (ones of the upper and lower term, then the tens).
    void TaEmot(const std::vector<std::array<int, 4>>& varianter) {
        std::vector<double> drag;
        for (const auto& v : varianter)
            for (int s : v) drag.push_back(Drag(s, 1, 8));
        TaEmotTyp(28, drag, static_cast<int>(varianter.size()));
    }
    void TaEmotTyp(int typ, const std::vector<double>& drag, int n) { Dublettest::TaEmotTyp(52, typ, drag, n); }
};

TEST_F(Dubletter, SammaSummaIOlikaUppgifterBehålls) {
    // Ten different sums that are all 69: ones 1+8, 2+7, ..., tens 1+5 or 2+4.
    std::vector<std::array<int, 4>> v;
    for (int k = 0; k < 10; ++k) {
        const int a1 = k % 8 + 1, a2 = k < 8 ? 1 : 2;
        v.push_back({a1, 9 - a1, a2, 6 - a2});
    }
    TaEmot(v);
    ASSERT_EQ(Valda().AntalValda, 10);
    std::set<QString> frågor;
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(Plats(i).Svarstext, QStringLiteral("ÓSvar:Ò #Summan blir Ó69Ò# "));
        frågor.insert(Plats(i).FigurParameter);
    }
    EXPECT_EQ(frågor.size(), 10u);
    EXPECT_EQ(dialoger->AntalPip(), 0);
}

TEST_F(Dubletter, EnUpprepadDragningTasBort) {
    // The fourth variant repeats the second digit for digit.
    const std::vector<std::array<int, 4>> v{{1, 8, 1, 5}, {2, 7, 1, 5}, {3, 6, 2, 4}, {2, 7, 1, 5}, {4, 3, 2, 1}};
    dialoger->VäntaMeddelande(QStringLiteral("ZOKX har tagit bort en dublett "), Svar::OK);
    TaEmot(v);
    ASSERT_EQ(Valda().AntalValda, 4);
    EXPECT_EQ(Plats(4).FigurParameter, QString::fromUtf8("4£2£3£1"));
}

// Exercise 4 writes the same texts every time: its further variants are
// duplicates and are dropped rightly.
TEST_F(Dubletter, TermFaktorÄrAlltidSammaUppgift) {
    dialoger->VäntaMeddelande(QStringLiteral("ZOKX har tagit bort 2 dubletter "), Svar::OK);
    TaEmotTyp(4, {}, 3);
    EXPECT_EQ(Valda().AntalValda, 1);
}

// Three different parenthesis exercises that all answer 9 stay.
TEST_F(Dubletter, OlikaPrioriteringsuppgifterMedSammaSvarBehålls) {
    std::vector<double> drag;
    for (const auto& [A, B, C] : {std::array{20, 7, 4}, std::array{21, 7, 5}, std::array{22, 8, 5}})
        for (double d : {Drag(A, 15, 25), Drag(B, 5, 8), Drag(C, 2, B - 1), Drag(0, 0, 1)}) drag.push_back(d);
    TaEmotTyp(19, drag, 3);
    ASSERT_EQ(Valda().AntalValda, 3);
    std::set<QString> frågor;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Plats(i).Svarstext, QString::fromUtf8("ÓSvar: 9Ò \n"));
        frågor.insert(Plats(i).Uppgiftstext);
    }
    EXPECT_EQ(frågor.size(), 3u);
    EXPECT_EQ(dialoger->AntalPip(), 0);
}

}  // namespace
}  // namespace zok::test
