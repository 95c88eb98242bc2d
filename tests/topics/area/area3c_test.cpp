// Topic 28, a triangle on a 10 x 10 grid (64, 65): worked cases, the answer
// equal to the drawn triangle's area by the shoelace formula from the
// figure string, the rows true products and differences, and the figures.

#include "topics/area/area.h"

#include "areafigurfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/txt.h"

#include <QRegularExpression>

#include <array>
#include <cstdlib>
#include <set>
#include <utility>

namespace zok::test::area_rutnat {
namespace {

// Pins down the two grid triangle types by three routes. Forced draws give hand-worked cases
// compared with literal texts, seeded runs rebuild the triangle from the five stored numbers and
// recompute its area, and drawn figures are checked on the recording surface. The figure string
// u£v£h£n£case links the routes: generation stores it, the area check splits it, and the drawing
// test feeds such strings straight in. Areas are handled as whole numbers of halves, so no
// comparison depends on rounding.
constexpr int kMoment = 28;

class Rutnätstrianglar : public area_figur::Areafigurtest {};

// "13,5" -> 27 halves.
int Halvor(const QString& t) { return t.endsWith(QStringLiteral(",5")) ? t.chopped(2).toInt() * 2 + 1 : t.toInt() * 2; }

TEST_F(Rutnätstrianglar, RäknadeFall) {
    // 65 case 1, u 2, h 4, n 6.
    const Uppgiftsplats& p = GenereraMed(kMoment, 65, {Drag(1, 1, 8), Drag(2, 1, 4), Drag(4, 2, 8), Drag(6, 4, 8)});
    // The case number is stored last, and a point the triangle does not use is stored as 0. Case 1
    // has the corners (2, 0), (10, 4) and (6, 10), with doubled area 64, which gives the 32 in the
    // answer.
    EXPECT_EQ(p.FigurParameter, QStringLiteral("2£0£4£6£1"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_TRUE(p.Lösningstext.startsWith(QStringLiteral("Sträckan UF dras. Rektangeln BCFU har arean 80 cm² (8·10) ")));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#80 - 16 - 20 - 12 = 32#", NyRad())));
    EXPECT_EQ(p.Svarstext, Txt("#ÓSvar:Ò #Arean är 32 cm²# ", NyRad()));
    EXPECT_TRUE(p.Lösningstext.endsWith(Txt(p.Svarstext, NyRad())));
    // 65 case 3, v 1, h 4, n 3: 40,5.
    const Uppgiftsplats& q = GenereraMed(kMoment, 65, {Drag(3, 1, 8), Drag(1, 1, 5), Drag(4, 3, 9), Drag(3, 2, 8)});
    // Here u is the unused point. The corners (0, 1), (10, 4) and (3, 10) have doubled area 81, so
    // the answer must carry the half: 40,5.
    EXPECT_EQ(q.FigurParameter, QStringLiteral("0£1£4£3£3"));
    EXPECT_TRUE(q.Lösningstext.contains(Txt("#90 - 15 - 13,5 - 21 = 40,5#", NyRad())));
    EXPECT_EQ(q.Svarstext, Txt("#ÓSvar:Ò #Arean är 40,5 cm²# ", NyRad()));
    // 64 case 1, h 4, n 6.
    const Uppgiftsplats& r = GenereraMed(kMoment, 64, {Drag(1, 1, 4), Drag(2, 2, 8), Drag(4, 2, 8), Drag(6, 2, 8),
                                                       Drag(3, 2, 8)});
    EXPECT_EQ(r.FigurParameter, QStringLiteral("2£3£4£6£1"));
    // This type starts from the whole square, 100, and cuts off three right triangles: 10·4/2 =
    // 20, 6·10/2 = 30 and 4·6/2 = 12.
    EXPECT_TRUE(r.Lösningstext.contains(Txt("#100 - 20 - 30 - 12 = 38#", NyRad())));
    EXPECT_TRUE(r.Lösningstext.endsWith(r.Svarstext));
    EXPECT_EQ(r.Skrivrader, 0);
    EXPECT_EQ(r.SkärmFaktor, 17);
}

TEST_F(Rutnätstrianglar, SvaretÄrTriangelnsAreaOchRadernaStämmer) {
    const QRegularExpression hörnrad(QStringLiteral("Area #Ð \\w+ = ß(\\d+)·(\\d+)÷2¶ = ([\\d,]+)# "));
    const QRegularExpression avdrag(QStringLiteral("#([\\d,]+) - ([\\d,]+) - ([\\d,]+) - ([\\d,]+) = ([\\d,]+)#"));
    for (int typ : {64, 65})
        for (int frö = 1; frö <= 120; ++frö) {
            SCOPED_TRACE(testing::Message() << typ << " " << frö);
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            // Stops the test here if a field is missing, because the next line indexes five
            // fields.
            ASSERT_EQ(f.size(), 5);
            const int u = f[0].toInt(), v = f[1].toInt(), h = f[2].toInt(), n = f[3].toInt(), fall = f[4].toInt();
            // U(u, 0), V(0, v), H(10, h), N(n, 10) and the corners.
            struct Q {
                int x, y;
            };
            const Q U{u, 0}, V{0, v}, H{10, h}, N{n, 10}, A{0, 0}, B{10, 0}, C{10, 10}, D{0, 10};
            std::array<Q, 3> t{};
            if (typ == 64) {
                const Q hörn[] = {A, B, C, D};
                ASSERT_TRUE(fall >= 1 && fall <= 4);
                // The case picks one corner of the square, joined to the points on the two sides
                // that do not meet there. Corner A, for example, goes with H on the right side and
                // N on the bottom.
                t = fall == 1 ? std::array{A, H, N} : fall == 2 ? std::array{B, V, N} : fall == 3 ? std::array{C, U, V}
                                                                                                 : std::array{D, U, H};
                (void)hörn;
                EXPECT_EQ((std::set<int>{u, v, h, n}).size(), 4u);
            } else {
                ASSERT_TRUE(fall >= 1 && fall <= 8);
                // Two case numbers share one triangle, and each pair leaves out one of the four
                // points: V, U, H and N in that order. The expected area is therefore the same
                // within a pair.
                t = fall <= 2 ? std::array{U, H, N} : fall <= 4 ? std::array{V, H, N} : fall <= 6 ? std::array{U, V, N}
                                                                                                 : std::array{U, V, H};
            }
            // Twice the area stays a whole number. The absolute value is needed because the
            // corners run clockwise in some cases and anticlockwise in others.
            const int dubbel = std::abs(t[0].x * (t[1].y - t[2].y) + t[1].x * (t[2].y - t[0].y) + t[2].x * (t[0].y - t[1].y));
            const QStringList s = Fånga(p.Svarstext, "Arean är ([\\d,]+) cm²");
            EXPECT_EQ(Halvor(s[1]), dubbel) << p.FigurParameter.toStdString();
            if (typ == 64) { EXPECT_EQ(dubbel % 2, 0); }
            // Rows 2-4: true halved products; row 5: a true difference.
            int rader = 0;
            for (auto it = hörnrad.globalMatch(p.Lösningstext); it.hasNext(); ++rader) {
                const auto m = it.next();
                // The product a·b is compared with the result in halves, which is the same as
                // a·b/2 without dividing: 3·9 = 27, and 13,5 is 27 halves.
                EXPECT_EQ(m.captured(1).toInt() * m.captured(2).toInt(), Halvor(m.captured(3)));
            }
            EXPECT_EQ(rader, 3);
            const auto m = avdrag.match(p.Lösningstext);
            ASSERT_TRUE(m.hasMatch());
            EXPECT_EQ(Halvor(m.captured(1)) - Halvor(m.captured(2)) - Halvor(m.captured(3)) - Halvor(m.captured(4)),
                      Halvor(m.captured(5)));
            EXPECT_EQ(m.captured(5), s[1]);
        }
}

TEST_F(Rutnätstrianglar, Figurerna) {
    struct Fig {
        int typ;
        const char *bild, *data;
        bool streck;
    };
    for (const Fig& f : {Fig{65, "f", "2£0£4£6£1", false}, Fig{65, "s", "2£0£4£6£1", true},
                         Fig{65, "s", "0£1£4£3£3", true}, Fig{65, "S", "3£5£0£7£6", true},
                         Fig{64, "f", "2£3£4£6£1", false}, Fig{64, "s", "5£2£7£4£4", false}}) {
        SCOPED_TRACE(testing::Message() << f.typ << f.bild << " " << f.data);
        Rita(f.typ, f.bild, QString::fromUtf8(f.data), 2700);
        ASSERT_FALSE(yta.Logg().empty());
        // F is printed padded to three characters beside the right border; the
        // recording surface counts its two blanks as ink.
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 2700, Y0 + 2700, f.streck ? 0.05 * 2700 : 0), "");
        EXPECT_EQ(yta.Texter().contains(QStringLiteral("F  ")), f.streck);
        int dashes = 0;
        for (const Ritning& r : Linjer())
            if (r.läge.linjebredd == 1 && std::hypot(r.x2 - r.x1, r.y2 - r.y1) < 100) ++dashes;
        // Short lines of width 1 are taken as dashes. Fewer than 15 may turn up in a figure
        // without the dashed line, so the limit decides, not the mere presence of one.
        EXPECT_EQ(dashes >= 15, f.streck);
        EXPECT_EQ(yta.CurrentX(), X0);
        EXPECT_EQ(yta.CurrentY(), Y0);
    }
    // A case outside the type's range draws nothing.
    for (const auto& [typ, data] : {std::pair{65, "1£2£3£4£9"}, std::pair{64, "1£2£3£4£5"}, std::pair{64, "1£2£3£4£0"}}) {
        // The other four numbers are ordinary ones, so the case number alone must stop the
        // drawing. The check needs a log emptied for each call, since the figures above have
        // already left ink.
        Rita(typ, "f", QString::fromUtf8(data), 2700);
        EXPECT_TRUE(yta.Logg().empty()) << typ << data;
    }
}

}  // namespace
}  // namespace zok::test::area_rutnat
