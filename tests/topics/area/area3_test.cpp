// Topic 28, trapezoids (66-73), the side of a square from its area (78, 79)
// and the rhombus's base and height (80): the draws, the texts, answers
// recomputed from the question, and the heights read back from the drawing.

#include "topics/area/area.h"

#include "areafigurfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cmath>
#include <algorithm>
#include <map>
#include <set>

namespace zok::test::area_trapets {
namespace {

// The tests check topic 28's tasks in two ways: scripted draws whose strings are known exactly,
// and runs over many seeds whose numbers are parsed back and checked against ranges and recomputed
// answers. Figure tests call Rita with a parameter string and then measure the lines and texts
// logged in yta. Generated tasks are read through references to a shared slot, so the checks on
// one task come before the next generation. Logged lines must likewise be used before the next
// Rita.
constexpr int kMoment = 28;

class Trapetser : public area_figur::Areafigurtest {};

// Trial division. The bound d * d <= n must include equality, or squares of primes such as 49 = 7
// · 7 would pass as prime.
bool Primtal(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// The scripted draws fix each field: a flip draw of 1 turns the angle 70 into 180 - 70 = 110, and
// a sign draw of 1 makes the turn -95. The seeds then test the same limits for types 66 to 70.
TEST_F(Trapetser, TrapetsetsDragningarOchTexter) {
    // 70: base, leg, top, angle and flip, then the turn and its sign.
    const Uppgiftsplats& p = GenereraMed(kMoment, 70, {Drag(17, 12, 20), Drag(9, 6, 11), Drag(12, 10, 13),
                                                       Drag(70, 60, 80), Drag(1, 1, 2), Drag(95, 30, 170),
                                                       Drag(1, 1, 2)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("17£9£12£110£-95"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_EQ(p.Svarstext, QStringLiteral("Exempel på höjder "));
    for (int typ = 66; typ <= 70; ++typ)
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats& q = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = q.FigurParameter.split(u'£');
            // Type 70 alone carries a fifth field, the turn, which is why f[4] is read only for
            // that type.
            ASSERT_EQ(f.size(), typ == 70 ? 5 : 4) << typ;
            const int bas = f[0].toInt(), ben = f[1].toInt(), topp = f[2].toInt(), v = f[3].toInt();
            EXPECT_TRUE(bas >= 12 && bas <= 20) << bas;
            // The leg's limits follow the base and are rounded: base 17 gives 6 to 11, the same
            // range as in the scripted draw above.
            EXPECT_TRUE(ben >= std::lround(bas / 3.0) && ben <= std::lround(bas / 1.5)) << bas << " " << ben;
            EXPECT_TRUE(bas - topp >= 4 && bas - topp <= 7);
            // Two separate ranges, because the flip mirrors 60-80 into 100-120. Angles near 90
            // degrees must not occur.
            EXPECT_TRUE((v >= 60 && v <= 80) || (v >= 100 && v <= 120)) << v;
            if (typ == 70) { EXPECT_TRUE(std::abs(f[4].toInt()) >= 30 && std::abs(f[4].toInt()) <= 170); }
            EXPECT_EQ(q.FigurParameterSvar, q.FigurParameter);
            EXPECT_EQ(q.HarSvarsfigur, typ >= 68);
        }
    // 69 keeps the solution's stray bold-off at its start.
    EXPECT_TRUE(GenereraMedFrö(kMoment, 69, 2).Lösningstext.startsWith(QStringLiteral("ÒExempel på höjder ")));
    const Uppgiftsplats& r = GenereraMedFrö(kMoment, 71, 2);
    EXPECT_FALSE(r.HarFigur);
    EXPECT_TRUE(r.HarSvarsfigur);
    EXPECT_EQ(r.Skrivrader, 1);
    EXPECT_TRUE(r.Lösningstext.endsWith(r.Svarstext));
}

// The question figure must show no heights and the solution figure exactly two. Their distance is
// compared as a ratio to the drawn base, so the test does not depend on the scale chosen for the
// figure.
TEST_F(Trapetser, HöjdernaITrapetsfigurerna) {
    for (const char* data : {"12£4£5£60", "20£13£16£120", "15£7£9£65", "16£11£9£100"}) {
        SCOPED_TRACE(data);
        const QString d = QString::fromUtf8(data);
        Rita(68, "f", d, 9000);
        EXPECT_TRUE(UpprättaHöjder().empty());
        Rita(68, "s", d, 9000);
        // An assertion that stops the test, since h[0] and h[1] are indexed further down.
        ASSERT_EQ(UpprättaHöjder().size(), 2u);
        EXPECT_EQ(yta.Texter().count(QStringLiteral(" höjd ")), 2);
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
        // The two heights stand the top side's length apart in the scale of
        // the base (outline: base 3-4 first drawn as the third side).
        const QStringList f = d.split(u'£');
        std::vector<double> x;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje && r.läge.linjebredd > 1) x.push_back(r.x1);
        const std::vector<long> h = UpprättaHöjder();
        // Holds pointers into the log, taken from its first four lines, so nothing may be drawn
        // until they have been used.
        std::vector<const Ritning*> kontur;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje && kontur.size() < 4) kontur.push_back(&r);
        const double bas = std::hypot(kontur[2]->x2 - kontur[2]->x1, kontur[2]->y2 - kontur[2]->y1);
        // For 12£4£5£60 the distance, divided by the base's length and multiplied by 12, must come
        // out as 5 within 0.1. The difference is positive only if the heights are listed from left
        // to right.
        EXPECT_NEAR((h[1] - h[0]) / bas * f[0].toInt(), f[2].toInt(), 0.02 * f[2].toInt());
    }
    // 71: a new trapezoid each drawing, always with its two heights; no question figure.
    for (int gång = 0; gång < 5; ++gång) {
        Rita(71, "s", {}, 9000);
        EXPECT_EQ(UpprättaHöjder().size(), 2u);
        EXPECT_EQ(yta.Texter().count(QStringLiteral(" h ")), 2);
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
    }
    Rita(71, "f", {}, 9000);
    // The log is empty although the drawings before it left lines and texts, so this also relies
    // on Rita starting from a cleared log.
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(Trapetser, TrapetsetsAreaIHeltal) {
    // 72: unit, a, b, h avoiding b, the angle and its flip.
    const Uppgiftsplats& p = GenereraMed(kMoment, 72, {Drag(1, 1, 3), Drag(10, 8, 12), Drag(4, 4, 5), Drag(6, 4, 7),
                                                       Drag(65, 65, 80), Drag(1, 1, 2)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("10£4£6£115£ cm"));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean Ó= 42  cm²Ò# ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt("Formeln # A = ßh·(a + b)÷2¶# ger ", NyRad(), "#A = ß 6·(4 + 10)÷2¶ # # = ß 6·14÷2¶ # = 42",
                                  NyRad(), p.Svarstext));
    // 73: the measures read back from the question, a half kept exact.
    for (int frö = 1; frö <= 80; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 73, frö);
        // The question names the shorter side first, so group 1 is b and group 3 is a, the reverse
        // of the order in the figure string.
        const QStringList m = Fånga(q.Uppgiftstext, "sidorna är #(\\d+) (\\w+)# och #(\\d+) \\w+\\?# Höjden är #(\\d+) ");
        const int b = m[1].toInt(), a = m[3].toInt(), h = m[4].toInt();
        EXPECT_TRUE(a >= 8 && a <= 12 && b >= 4 && b <= 5 && h >= 4 && h <= 7 && h != b);
        // Twice the area stays a whole number, which avoids floating point: a = 10, b = 5, h = 7
        // gives 105, written as 52,5.
        const int dubbel = (a + b) * h;
        const QString A = dubbel % 2 == 0 ? Txt(dubbel / 2) : Txt(dubbel / 2, ",5");
        EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #Arean Ó= ", A, "  ", m[2], "²Ò# ", NyRad()));
        EXPECT_TRUE(q.Lösningstext.contains(Txt("#ß ", h, "·", a + b, "÷2¶# = ", A, NyRad())));
        EXPECT_FALSE(q.HarFigur);
        EXPECT_EQ(q.Skrivrader, 3);
        // Generating type 72 may overwrite the slot q refers to, so this has to come after the
        // last check on q.
        const QStringList f = GenereraMedFrö(kMoment, 72, frö).FigurParameter.split(u'£');
        const int v = f[3].toInt();
        EXPECT_TRUE((v >= 65 && v <= 80) || (v >= 100 && v <= 115)) << v;
    }
    // The figure: the height from the upper right corner, h long in the
    // scale of the base, labelled with its measure, beside a and b.
    for (const char* data : {"10£4£6£115£ cm", "8£5£7£65£ dm", "12£4£5£80£ m"}) {
        SCOPED_TRACE(data);
        const QStringList f = QString::fromUtf8(data).split(u'£');
        Rita(72, "f", QString::fromUtf8(data), 9000);
        const std::vector<Ritning> l = Linjer();
        const double bas = std::hypot(l[2].x2 - l[2].x1, l[2].y2 - l[2].y1);
        const std::vector<long> x = UpprättaHöjder();
        ASSERT_EQ(x.size(), 1u);
        const auto [övre, nedre] = Utsträckning(x[0]);
        // For 10£4£6£115 the height's vertical extent, scaled so that the base is 10, must be 6
        // within 0.18.
        EXPECT_NEAR((nedre - övre) / bas * f[0].toInt(), f[2].toInt(), 0.03 * f[2].toInt());
        EXPECT_NEAR(x[0], l[0].x1, 9);   // from corner 1
        const QStringList t = yta.Texter();
        // The unit field brings its own leading blank, so 10 and " cm" give the label " 10 cm ".
        for (int i : {0, 1, 2}) EXPECT_TRUE(t.contains(Txt(" ", f[i], f[4], " "))) << i;
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
    }
    Rita(72, "s", QStringLiteral("10£4£6£115£ cm"), 9000);
    EXPECT_TRUE(yta.Logg().empty());
}

// Type 78 uses square areas with whole roots, and type 79 prime areas, whose roots are given both
// exactly and to three decimals.
TEST_F(Trapetser, KvadratensSida) {
    const Uppgiftsplats& p = GenereraMed(kMoment, 78, {Drag(4, 1, 4), Drag(7, 3, 9)});
    EXPECT_EQ(p.Uppgiftstext, Txt("En kvadrat har arean #49 m².# ", NyRad(), "Beräkna kvadratens sidor. "));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Alla kvadratens sidor är #Ó7 m.Ò# ", NyRad()));
    EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("x · x = 49 ", NyRad())));
    // 79: 53 is prime, its root 7,280 keeps its zero; 52 is drawn again.
    const Uppgiftsplats& q = GenereraMed(kMoment, 79, {Drag(2, 1, 4), Drag(52, 3, 90), Drag(53, 3, 90)});
    EXPECT_EQ(q.Svarstext,
              Txt("ÓSvar:Ò Alla kvadratens sidor är #® 53¤#Ò cm# d.v.s. Óungefär #7,280 cm.Ò#", NyRad()));
    EXPECT_EQ(q.Skrivrader, 0);
    EXPECT_EQ(q.SkärmFaktor, 11);
    for (int frö = 1; frö <= 60; ++frö) {
        const QStringList m = Fånga(GenereraMedFrö(kMoment, 79, frö).Svarstext, "® (\\d+)¤#Ò (\\w+)# .*#(\\d+),(\\d+) ");
        const int A = m[1].toInt();
        // The draw runs from 3 to 90, but 90 is not prime, so 89 is the largest area possible.
        EXPECT_TRUE(Primtal(A) && A >= 3 && A <= 89) << A;
        // All three decimals must be printed, because the next check reads them as thousandths:
        // 7,280 gives 7280, whereas 7,28 would be read as 7028.
        EXPECT_EQ(m[4].size(), 3);
        EXPECT_EQ(m[3].toInt() * 1000 + m[4].toInt(), std::lround(std::sqrt(A) * 1000)) << A;
        const QStringList n = Fånga(GenereraMedFrö(kMoment, 78, frö).Uppgiftstext, "arean #(\\d+) ");
        // Reads the slot that the type 78 generation just above has filled, so no other generation
        // may come between them.
        const QStringList s = Fånga(Plats(1).Svarstext, "#Ó(\\d+) ");
        EXPECT_EQ(s[1].toInt() * s[1].toInt(), n[1].toInt());
    }
    // A figure request does nothing: no new numbers in the slot.
    const QString före = GenereraMedFrö(kMoment, 79, 4).Uppgiftstext;
    KörUppgift(kMoment, 79, 1, false, QStringLiteral("f"), {}, {}, 2700);
    EXPECT_EQ(Plats(1).Uppgiftstext, före);
}

// A flip draw of 2 leaves the angle at 68. The drawings then check where the two heights stand in
// relation to the bottom side, for both acute and obtuse angles.
TEST_F(Trapetser, RombensBasOchHöjd) {
    const Uppgiftsplats& p = GenereraMed(kMoment, 80, {Drag(7, 5, 9), Drag(68, 60, 80), Drag(2, 1, 2)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("7£68"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_TRUE(p.Svarstext.startsWith(QStringLiteral("ÓSvar:Ò Vilken sida som helstÒ i romben1 kan väljas som bas. ")));
    // Exactly one foot beyond the bottom side, on the side of the lean.
    for (const char* data : {"7£68", "5£114", "9£60", "6£120", "8£80", "8£100"}) {
        SCOPED_TRACE(data);
        const QString d = QString::fromUtf8(data);
        const int v = d.split(u'£')[1].toInt();
        Rita(80, "s", d, 9000);
        std::vector<const Ritning*> k;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje && k.size() < 4) k.push_back(&r);
        // Corners 3 and 4 start the third and fourth side.
        const double x3 = k[2]->x1, x4 = k[3]->x1;
        const std::vector<long> h = UpprättaHöjder();
        ASSERT_EQ(h.size(), 2u);
        int utanför = 0;
        for (long x : h)
            if (x < std::min(x3, x4) - 1 || x > std::max(x3, x4) + 1) {
                ++utanför;
                // With an acute angle such as 68 the outer foot must lie to the left of the bottom
                // side, with an obtuse one such as 114 to the right.
                EXPECT_EQ(x < x3, v < 90);
            }
        EXPECT_EQ(utanför, 1);
        EXPECT_EQ(yta.Texter().count(QStringLiteral(" bas ")), 1);
        Rita(80, "f", d, 9000);
        EXPECT_TRUE(UpprättaHöjder().empty());
    }
}

}  // namespace
}  // namespace zok::test::area_trapets
