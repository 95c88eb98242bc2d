// The number-line exercises 91 and 92 and the blank exercise 99, which the
// dispatcher does not reach: called directly, they fill their slot and draw
// the number line with their arrows.

#include "naturligatal_fixtur.h"

#include <set>

namespace zok::test {
namespace {

// Runs the number-line generators and figure routines on a frmNaturligaTal object of its own,
// since the dispatcher leaves the slot as it was for these numbers. Values put in a slot
// beforehand show which fields a call writes. The figure test draws on the recording surface yta,
// whose log Texter reads as labels in drawing order and AntalLinjer as a count of lines; comparing
// the counts between figures reveals the arrows.
class Tallinje : public NaturligaTalTest {
protected:
    frmNaturligaTal g;
    std::vector<std::string> Texter() const {
        std::vector<std::string> t;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Text && !r.text.trimmed().isEmpty()) t.push_back(r.text.trimmed().toStdString());
        return t;
    }
    std::size_t AntalLinjer() const {
        std::size_t n = 0;
        for (const Ritning& r : yta.Logg()) n += r.slag == Ritslag::Linje;
        return n;
    }
};

TEST_F(Tallinje, NåsInteAvDirigeringen) {
    for (int nr : {91, 92, 99}) {
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        KörUppgift(52, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << nr;
    }
}

TEST_F(Tallinje, LäsAvOchMarkera) {
    for (int frö = 1; frö <= 200; ++frö) {
        SCOPED_TRACE(frö);
        // Nr91 is called directly, so the seed is set here; Nr92 below draws on from where Nr91
        // stopped.
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Byte nr = 1;
        Plats(1).Svarstext = QStringLiteral("kvar");
        Plats(1).MiniräknareTillåten = true;
        g.Nr91(nr, false);
        const Uppgiftsplats& p = Plats(1);
        const auto f = Fält(p.FigurParameter);
        ASSERT_EQ(f.size(), 3);
        const int a = f[0].toInt(), b = f[1].toInt(), c = f[2].toInt();
        // The three ranges do not overlap, so the numbers rise in order and lie at least 4 apart:
        // 8 and 12, 28 and 32.
        EXPECT_TRUE(a >= 2 && a <= 8 && b >= 12 && b <= 28 && b != 20 && c >= 32 && c <= 48);
        EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
        EXPECT_EQ(p.Sökmärken, QStringLiteral("AD15D37D1"));
        EXPECT_EQ(p.Lösningstext, Txt("ÓSvar:Ò De markerade talen är Ó", a, " och ", b, " och ", c, "Ò. "));
        EXPECT_EQ(p.Svarstext, QStringLiteral("kvar"));
        EXPECT_TRUE(p.MiniräknareTillåten) << "the calculator flag is not written";
        EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);

        g.Nr92(nr, false);
        const auto h = Fält(p.FigurParameterSvar);
        ASSERT_EQ(h.size(), 3);
        EXPECT_TRUE(h[0].toInt() >= 1 && h[0].toInt() <= 8);
        EXPECT_EQ(p.Uppgiftstext, Txt("Markera talen ", h[0], " och ", h[1], " och ", h[2], " på tallinjen.  "));
        // p still refers to slot 1, so an empty text shows that Nr92 has removed the solution left
        // by Nr91.
        EXPECT_TRUE(p.Lösningstext.isEmpty());
        if (HasFailure()) return;
    }
    // Header only: stamp, title and tags.
    Byte nr = 2;
    Plats(2).Uppgiftstext = QStringLiteral("orörd");
    g.Nr92(nr, true);
    EXPECT_EQ(Plats(2).Uppgiftstext, QStringLiteral("orörd"));
    EXPECT_EQ(Plats(2).Sökmärken, QStringLiteral("AD15D37D1"));
    // The blank exercise.
    g.Nr99(nr, false);
    EXPECT_TRUE(Plats(2).Uppgiftstext.isEmpty());
    EXPECT_EQ(Plats(2).Lösningstext, Txt("ÓSvar:Ò  ", NyRad()));
    EXPECT_EQ(Plats(2).UppgiftVersion, 130718);
    EXPECT_FALSE(Plats(2).Sökmärken.isEmpty());
}

// 5£17£40: the answer figures label the arrows with their numbers, the
// question figure of 91 has the same arrows unlabelled, that of 92 none.
TEST_F(Tallinje, Figurerna) {
    const QString d = QString::fromUtf8("5£17£40");
    const std::vector<std::string> skala{"0", "10", "20", "30", "40", "50"};
    auto rita = [&](void (frmNaturligaTal::*m)(Byte, const QString&, float)) {
        // The log must be emptied first, or the counts would include the figure drawn before. The
        // pen position set next has to be found unchanged after the call.
        yta.TömLogg();
        yta.SetCurrentX(1350);
        yta.SetCurrentY(2500);
        (g.*m)(1, d, 6000);
        EXPECT_DOUBLE_EQ(yta.CurrentX(), 1350);
        EXPECT_DOUBLE_EQ(yta.CurrentY(), 2500);
        BläckInom(1350, 2500, 6000);
    };
    // The bare scale is drawn first, as its line count is the yardstick for the arrows in the
    // figures after it.
    rita(&frmNaturligaTal::Nr92f);
    const std::size_t bar = AntalLinjer();
    EXPECT_EQ(Texter(), skala);
    rita(&frmNaturligaTal::Nr91f);
    const std::size_t medPilar = AntalLinjer();
    EXPECT_GT(medPilar, bar);
    EXPECT_EQ(Texter(), skala);
    for (auto m : {&frmNaturligaTal::Nr91s, &frmNaturligaTal::Nr92s}) {
        rita(m);
        EXPECT_EQ(AntalLinjer(), medPilar);
        const auto t = Texter();
        const std::multiset<std::string> alla(t.begin(), t.end());
        EXPECT_EQ(alla.count("5"), 1u);
        EXPECT_EQ(alla.count("17"), 1u);
        // 40 is also a mark on the scale, so its label appears twice; 5 and 17 come only from the
        // arrows.
        EXPECT_EQ(alla.count("40"), 2u);
    }
}

}  // namespace
}  // namespace zok::test
