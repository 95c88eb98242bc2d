// Topic 28, the trapezoid's area from one-decimal measures (74-77): worked
// cases, the answers recomputed in whole thousandths from the measures read
// back from the question or the figure string, the legs of 77 rounded once,
// and 77's figure labelled with the solution's numbers.

#include "topics/area/area.h"

#include "areafigurfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/txt.h"

#include <QRegularExpression>

#include <cmath>

namespace zok::test::area_trapetsarea {
namespace {

constexpr int kMoment = 28;

class Trapetsarea : public area_figur::Areafigurtest {};

// "8,5" -> 85 tenths.
long long Tiondelar(const QString& t) {
    const QStringList d = t.split(u',');
    return d[0].toLongLong() * 10 + (d.size() > 1 ? d[1].toLongLong() : 0);
}
// Thousandths written with three decimals at most, trailing zeros dropped.
QString Tusendelstext(long long k) {
    QString t = Txt(k / 1000);
    QString d = QString::number(k % 1000).rightJustified(3, u'0');
    while (d.endsWith(u'0')) d.chop(1);
    return d.isEmpty() ? t : Txt(t, ",", d);
}
// Two significant figures of a value from 10 to 999,999 in thousandths, a
// half upwards.
long long TvåSiffror(long long k) { return k < 99500 ? (k + 500) / 1000 : (k + 5000) / 10000 * 10; }

TEST_F(Trapetsarea, RäknadeFall) {
    // 77: the example of the figure string.
    const Uppgiftsplats& p =
        GenereraMed(kMoment, 77, {Drag(1, 1, 3), Drag(113, 100, 130), Drag(42, 35, 49), Drag(85, 75, 90),
                                  Drag(72, 65, 80), Drag(35, 20, 160), Drag(1, 1, 2), Drag(2, 1, 2), Drag(1, 1, 2),
                                  Drag(3, 1, 21)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("42£113£85£72£-35£ cm"));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#A Ã ß 8,5·(4,2 + 11,3)÷2¶ = 65,875# ")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 66  cm²Ò# ", NyRad()));
    EXPECT_TRUE(p.Lösningstext.endsWith(QStringLiteral("Måtten #9,5 cm# och #8,9 cm# behövs inte. ")));
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("Hur stor area bör hon ange på parallelltrapetset? ")));
    // A leg of 8,2478 is 8,2, rounded once.
    const Uppgiftsplats& q =
        GenereraMed(kMoment, 77, {Drag(1, 1, 3), Drag(100, 100, 130), Drag(35, 35, 49), Drag(77, 75, 90),
                                  Drag(69, 65, 80), Drag(35, 20, 160), Drag(2, 1, 2), Drag(2, 1, 2), Drag(1, 1, 2),
                                  Drag(3, 1, 21)});
    EXPECT_TRUE(q.Lösningstext.endsWith(QStringLiteral("# och #8,2 cm# behövs inte. "))) << q.Lösningstext.toStdString();
    // 75: 6,1 + 8,7 with the height 25 is 185 exactly: two figures give 190;
    // 6,5 + 16 with 8,4 is 94,5: 95.
    const Uppgiftsplats& r =
        GenereraMed(kMoment, 75, {Drag(1, 1, 2), Drag(61, 61, 99), Drag(87, 61, 99), Drag(25, 11, 27), Drag(1, 1, 6)});
    EXPECT_EQ(r.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 190 cm²# #( 185  cm²)Ò# ", NyRad()));
    EXPECT_TRUE(r.Uppgiftstext.endsWith(QStringLiteral("sidorna är #61 mm # och #8,7 cm # och höjden är #2,5 dm .# ")));
    EXPECT_TRUE(r.Lösningstext.contains(Txt("#61 mm = 6,1 cm#", NyRad(), "#2,5 dm = 25 cm#", NyRad())));
    EXPECT_TRUE(r.Lösningstext.contains(QStringLiteral(" #A = ß25·(6,1 + 8,7)÷2¶  = 185# ")));
    const Uppgiftsplats& s =
        GenereraMed(kMoment, 75, {Drag(1, 1, 2), Drag(65, 61, 99), Drag(84, 61, 99), Drag(16, 11, 27), Drag(3, 1, 6)});
    EXPECT_EQ(s.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 95 cm²# #( 94,5  cm²)Ò# ", NyRad()));
    // 74: the exact area in brackets; the sum of the sides whole.
    const Uppgiftsplats& t = GenereraMed(kMoment, 74, {Drag(2, 1, 3), Drag(85, 81, 119), Drag(45, 41, 55),
                                                       Drag(42, 41, 69)});
    EXPECT_EQ(t.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 27 dm²# #( 27,3  dm²)Ò# ", NyRad()));
    EXPECT_TRUE(t.Lösningstext.contains(QStringLiteral("= ## ß 4,2·13÷2¶ = 27,3# ")));
}

TEST_F(Trapetsarea, SvarUrFråganOchFigursträngen) {
    const QString mått = QStringLiteral("(\\d+(?:,\\d)?) (mm|cm|dm|m) ?");
    for (int frö = 1; frö <= 80; ++frö) {
        SCOPED_TRACE(frö);
        for (int typ : {74, 76}) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QRegularExpression re(
                QStringLiteral("#%1# och #%1\\.?# ?(?:och höjden är|Höjden mätte \\w+ till) #%1\\.#").arg(mått));
            const auto m = re.match(p.Uppgiftstext);
            ASSERT_TRUE(m.hasMatch()) << p.Uppgiftstext.toStdString();
            const long long b = Tiondelar(m.captured(1)), a = Tiondelar(m.captured(3)), h = Tiondelar(m.captured(5));
            for (long long x : {a, b, h}) EXPECT_NE(x % 10, 0) << x;
            const long long K = (a + b) * h * 5;
            EXPECT_TRUE(p.Svarstext.startsWith(Txt("ÓSvar:Ò #Arean ÓÃ ", (K + 500) / 1000, typ == 74 ? "" : " ", " ",
                                                   m.captured(2), "²")))
                << p.Svarstext.toStdString();
            EXPECT_TRUE(p.Lösningstext.contains(Txt(" = ", Tusendelstext(K), "# "))) << p.Lösningstext.toStdString();
            if (typ == 74) EXPECT_TRUE(p.Svarstext.contains(Txt("#( ", Tusendelstext(K), "  ", m.captured(2), "²)Ò# ")));
        }
        {
            // 75: the measures in three neighbouring units, counted in tenths
            // of the middle one.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 75, frö);
            const QRegularExpression re(
                QStringLiteral("sidorna är #%1# och #%1# och höjden är #%1\\.# ").arg(mått));
            const auto m = re.match(p.Uppgiftstext);
            ASSERT_TRUE(m.hasMatch()) << p.Uppgiftstext.toStdString();
            static const QStringList enheter{QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("dm"),
                                             QStringLiteral("m")};
            int minst = 9;
            for (int i : {2, 4, 6}) minst = std::min(minst, static_cast<int>(enheter.indexOf(m.captured(i))));
            long long t[3];
            for (int i = 0; i < 3; ++i) {
                const int steg = enheter.indexOf(m.captured(2 * i + 2)) - (minst + 1);   // -1, 0 or 1
                const long long tiondelar = Tiondelar(m.captured(2 * i + 1));
                t[i] = steg < 0 ? tiondelar / 10 : steg == 0 ? tiondelar : tiondelar * 10;
            }
            const long long K = (t[0] + t[1]) * t[2] * 5;
            EXPECT_TRUE(p.Svarstext.startsWith(Txt("ÓSvar:Ò #Arean ÓÃ ", TvåSiffror(K), " ", enheter[minst + 1], "²#")))
                << p.Svarstext.toStdString() << " " << K;
            EXPECT_TRUE(p.Svarstext.contains(Txt("#( ", Tusendelstext(K), "  "))) << p.Svarstext.toStdString();
        }
        {
            // 77: from the figure string; the legs rounded once from their
            // exact lengths, and the figure's labels are the row's numbers.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 77, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 6);
            const long long B1 = f[0].toInt(), A1 = f[1].toInt(), H1 = f[2].toInt();
            const int v = f[3].toInt(), vrid = f[4].toInt();
            EXPECT_TRUE((v >= 65 && v <= 80) || (v >= 100 && v <= 115)) << v;
            EXPECT_TRUE(std::abs(vrid) >= 20 && std::abs(vrid) <= 160) << vrid;
            const long long K = (A1 + B1) * H1 * 5;
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ ", TvåSiffror(K), " ", f[5], "²Ò# ", NyRad()));
            const double r = v * 3.14159265358979 / 180, d = A1 - B1 - H1 / std::tan(r);
            const long long L = std::lround(H1 / std::sin(r)), R = std::lround(std::hypot(H1, d));
            const auto text = [](long long x) { return Txt(x / 10, ",", x % 10); };
            EXPECT_TRUE(p.Lösningstext.endsWith(Txt("Måtten #", text(R), f[5], "# och #", text(L), f[5], "# behövs inte. ")))
                << p.Lösningstext.toStdString();
            Rita(77, "f", p.FigurParameter, 9000);
            const QStringList t = yta.Texter();
            for (long long x : {A1, B1, H1, L, R}) EXPECT_TRUE(t.contains(Txt(" ", text(x), f[5], " "))) << x;
            EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
        }
    }
}

// 77 with a short upper side, a tall height and an obtuse angle: the upper
// right corner lies left of the base's left end; the height still meets
// the base line (extended), at right angles, H1 long in the base's scale.
TEST_F(Trapetsarea, Figur77HöjdenUtanförBasen) {
    for (const char* data : {"35£100£90£115£0£ cm", "42£113£85£72£0£ cm", "49£130£75£65£0£ dm"}) {
        SCOPED_TRACE(data);
        const QStringList f = QString::fromUtf8(data).split(u'£');
        Rita(77, "f", QString::fromUtf8(data), 9000);
        const std::vector<Ritning> l = Linjer();
        const double bas = std::hypot(l[2].x2 - l[2].x1, l[2].y2 - l[2].y1);
        const std::vector<long> x = UpprättaHöjder();
        ASSERT_EQ(x.size(), 1u);
        const auto [övre, nedre] = Utsträckning(x[0]);
        EXPECT_NEAR((nedre - övre) / bas * f[1].toInt(), f[2].toInt(), 0.03 * f[2].toInt());
        EXPECT_NEAR(nedre, l[2].y1, 12);   // on the base line
        if (f[0] == QStringLiteral("35")) EXPECT_LT(x[0], std::min(l[2].x1, l[2].x2));
    }
}

}  // namespace
}  // namespace zok::test::area_trapetsarea
