// Topic 28, areas from one-decimal measures: triangles (60, 63) and
// trapezoids (74-77): worked cases, the answers recomputed in whole
// thousandths from the measures read back from the question or the figure
// string, the legs of 77 rounded once, and the figures labelled with the
// solution's numbers.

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
class Triangelarea : public area_figur::Areafigurtest {};

struct P {
    double x, y;
};
double Avstånd(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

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
            if (typ == 74) { EXPECT_TRUE(p.Svarstext.contains(Txt("#( ", Tusendelstext(K), "  ", m.captured(2), "²)Ò# "))); }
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
        if (f[0] == QStringLiteral("35")) { EXPECT_LT(x[0], std::min(l[2].x1, l[2].x2)); }
    }
}

TEST_F(Triangelarea, RäknadeFallOchSvarUrFrågan) {
    // 60: 3,2 · 3,4 / 2 = 5,44 gives 5.
    const Uppgiftsplats& p = GenereraMed(kMoment, 60, {Drag(1, 1, 3), Drag(32, 32, 99), Drag(34, 32, 99),
                                                       Drag(2, 1, 2), Drag(4, 1, 21)});
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#A Ã ß3,2 · 3,4÷2¶ = 5,44#", NyRad())));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 5 cm²Ò# ", NyRad()));
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("höjden till #3,4 cm?# Hur stor area bör han ange på triangeln? ")));
    // 63: k 9 and k 15.
    const Uppgiftsplats& q = GenereraMed(kMoment, 63, {Drag(1, 1, 3), Drag(9, 9, 19), Drag(40, 5, 175), Drag(1, 1, 2)});
    EXPECT_EQ(q.FigurParameter, QStringLiteral("27£36£45£-40£ cm"));
    EXPECT_TRUE(q.Lösningstext.contains(Txt("#Area = ß3,6 · 2,7÷2¶  = 4,86#", NyRad())));
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 4,9 cm² ##(4,86 cm²Ò)# ", NyRad()));
    EXPECT_TRUE(q.Lösningstext.endsWith(QStringLiteral("Måttet #4,5 cm# behövs inte.] ")));
    const Uppgiftsplats& r = GenereraMed(kMoment, 63, {Drag(2, 1, 3), Drag(15, 9, 19), Drag(5, 5, 175), Drag(2, 1, 2)});
    EXPECT_TRUE(r.Lösningstext.contains(QStringLiteral("#Area = ß6 · 4,5÷2¶  = 13,5#")));
    EXPECT_TRUE(r.Lösningstext.endsWith(QStringLiteral("Måttet #7,5 dm# behövs inte.] ")));
    Rita(63, "f", r.FigurParameter, 2700);
    EXPECT_TRUE(yta.Texter().contains(QStringLiteral(" 6,0 dm ")));
    for (int frö = 1; frö <= 80; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& s = GenereraMedFrö(kMoment, 60, frö);
        const QStringList m = Fånga(s.Uppgiftstext, "basen på en triangel till #(\\d,\\d) (\\w+)# och höjden till #(\\d,\\d) ");
        const long long b = Tiondelar(m[1]), h = Tiondelar(m[3]), K = b * h * 5;
        EXPECT_TRUE(b % 10 != 0 && h % 10 != 0 && std::llabs(b - h) >= 2);
        EXPECT_EQ(s.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ ", (K + 500) / 1000, " ", m[2], "²Ò# ", NyRad()));
        EXPECT_TRUE(s.Lösningstext.contains(Txt("÷2¶ = ", Tusendelstext(K), "#")));
        const Uppgiftsplats& t = GenereraMedFrö(kMoment, 63, frö);
        const QStringList f = t.FigurParameter.split(u'£');
        ASSERT_EQ(f.size(), 5);
        const int k = f[0].toInt() / 3, vrid = std::abs(f[3].toInt());
        EXPECT_TRUE(k >= 9 && k <= 19 && k != 10 && f[1].toInt() == 4 * k && f[2].toInt() == 5 * k) << k;
        EXPECT_TRUE(vrid >= 5 && vrid <= 175);
        const long long A = 60LL * k * k;   // thousandths: 3k · 4k / 2 in hundredths
        const long long tvåSiffror = A < 10000 ? (A + 50) / 100 : (A + 500) / 1000 * 10;   // in tenths
        const QString g = A < 10000 ? Txt(tvåSiffror / 10, ",", tvåSiffror % 10) : Txt(tvåSiffror / 10);
        EXPECT_TRUE(t.Svarstext.startsWith(Txt("ÓSvar:Ò #Arean ÓÃ ", g, f[4], "² ##("))) << t.Svarstext.toStdString();
        EXPECT_TRUE(t.Lösningstext.contains(Txt("÷2¶  = ", Tusendelstext(A), "#")));
    }
}

// 63's figure: the right angle marked where the two legs meet, the sides in
// the proportions 3 : 4 : 5 of the labels.
TEST_F(Triangelarea, Figur63RätVinkelDärKateternaMöts) {
    for (const char* data : {"27£36£45£-40£ cm", "45£60£75£5£ dm", "57£76£95£175£ m", "33£44£55£-120£ cm"}) {
        SCOPED_TRACE(data);
        Rita(63, "f", QString::fromUtf8(data), 9000);
        const std::vector<Ritning> l = Linjer();
        ASSERT_GE(l.size(), 5u);
        // The outline: 1-3, 1-2, 2-3.
        const double p[3][2] = {{l[0].x1, l[0].y1}, {l[1].x2, l[1].y2}, {l[0].x2, l[0].y2}};
        int rät = -1;
        for (int i = 0; i < 3; ++i) {
            const auto& A = p[i];
            const auto& B = p[(i + 1) % 3];
            const auto& C = p[(i + 2) % 3];
            const double dot = (B[0] - A[0]) * (C[0] - A[0]) + (B[1] - A[1]) * (C[1] - A[1]);
            if (std::fabs(dot) < 1e-3 * std::hypot(B[0] - A[0], B[1] - A[1]) * std::hypot(C[0] - A[0], C[1] - A[1]))
                rät = i;
        }
        ASSERT_GE(rät, 0);
        const double ben1 = std::hypot(p[(rät + 1) % 3][0] - p[rät][0], p[(rät + 1) % 3][1] - p[rät][1]);
        const double ben2 = std::hypot(p[(rät + 2) % 3][0] - p[rät][0], p[(rät + 2) % 3][1] - p[rät][1]);
        EXPECT_NEAR(std::max(ben1, ben2) / std::min(ben1, ben2), 4.0 / 3.0, 0.01);
        // Every line after the outline (not a text's background) is the
        // mark, close to that corner.
        int märke = 0;
        for (std::size_t i = 3; i < l.size(); ++i)
            if (l[i].form == Linjeform::Linje && ++märke) {
                for (const auto& [x, y] : {std::pair{l[i].x1, l[i].y1}, std::pair{l[i].x2, l[i].y2}})
                    EXPECT_LT(std::hypot(x - p[rät][0], y - p[rät][1]), 0.08 * 9000);
            }
        EXPECT_GE(märke, 2);
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
    }
}

// 61 and 62: the answer from the figure string, the unneeded measures named,
// the labels equal to the numbers of the solution.
TEST_F(Triangelarea, MättaTrianglarMedOnödigaMått) {
    // 62 with x 7: "7" in the row, "7,0" on the figure.
    const Uppgiftsplats& p = GenereraMed(kMoment, 62, {Drag(1, 1, 2), Drag(3, 1, 21), Drag(1, 1, 3), Drag(70, 64, 96),
                                                       Drag(80, 64, 96), Drag(14, 12, 16), Drag(50, 45, 55),
                                                       Drag(2, 1, 2), Drag(2, 1, 2)});
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#Area Ã ß7 · "))) << p.Lösningstext.toStdString();
    EXPECT_TRUE(p.FigurParameter.startsWith(QStringLiteral("7£"))) << p.FigurParameter.toStdString();
    EXPECT_TRUE(p.FigurParameter.endsWith(QStringLiteral("£ cm£50")));
    Rita(62, "f", p.FigurParameter, 2700);
    EXPECT_TRUE(yta.Texter().contains(QStringLiteral(" 7,0 cm ")));
    const auto text = [](long long x) { return Txt(x / 10, ",", x % 10); };
    for (int frö = 1; frö <= 60; ++frö) {
        SCOPED_TRACE(frö);
        {
            const Uppgiftsplats& q = GenereraMedFrö(kMoment, 62, frö);
            const QStringList f = q.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 7);
            const long long x = Tiondelar(f[0]), z = Tiondelar(f[1]), y = Tiondelar(f[2]), h1 = Tiondelar(f[3]),
                            h2 = Tiondelar(f[4]);
            EXPECT_GT(z * z, x * x + y * y);
            const double c = double(x * x + z * z - y * y) / (2.0 * x * z), sn = std::sqrt(1 - c * c);
            EXPECT_EQ(h1, std::lround(x * sn));
            EXPECT_EQ(h2, std::lround(z * sn));
            const long long K = x * h2 * 5;
            EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ ", (K + 500) / 1000, f[5], "²Ò# ", NyRad()));
            EXPECT_TRUE(q.Lösningstext.contains(Txt("÷2¶ = ", Tusendelstext(K), "#")));
            EXPECT_TRUE(q.Lösningstext.endsWith(Txt("Måtten ", text(h1), f[5], " och ", text(y), f[5], " behövs inte.) ")));
            const int vrid = std::abs(f[6].toInt() >= 90 ? f[6].toInt() - 180 : f[6].toInt());
            EXPECT_TRUE(vrid >= 45 && vrid <= 55) << f[6].toStdString();
            Rita(62, "f", q.FigurParameter, 9000);
            // The texts as a reader sees them, without the blanks printed
            // about a text on a line.
            QStringList t;
            for (const QString& s : yta.Texter()) t.append(s.trimmed());
            for (long long v : {x, y, h1, h2}) EXPECT_TRUE(t.contains(Txt(text(v), f[5]))) << v;
            EXPECT_FALSE(t.contains(Txt(text(z), f[5])));
            EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
        }
        {
            const Uppgiftsplats& q = GenereraMedFrö(kMoment, 61, frö);
            const QStringList f = q.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 6);
            const long long b = Tiondelar(f[0]), h = Tiondelar(f[3]);
            EXPECT_TRUE(b >= 70 && b <= 99 && h >= std::lround(0.6 * b) && h <= b - 10) << b << " " << h;
            const long long K = b * h * 5;
            EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ ", (K + 500) / 1000, f[4], "²Ò# ", NyRad()));
            // The unneeded sides' labels in the figure are the solution's numbers.
            const QStringList m = Fånga(q.Lösningstext, "Måtten (\\d+,\\d) \\w+ och (\\d+,\\d) \\w+ behövs inte");
            Rita(61, "f", q.FigurParameter, 9000);
            QStringList t;
            for (const QString& s : yta.Texter()) t.append(s.trimmed());
            for (const QString& v : {m[1], m[2], text(b), text(h)}) EXPECT_TRUE(t.contains(Txt(v, f[4]))) << v.toStdString();
            EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
        }
    }
}

// 62's heights read back from the drawing: the runs of equal dashes, each
// from a foot; the height onto z is x · sin theta, the one onto the base
// z · sin theta, in the scale of the labelled base, and its foot lies
// beyond the base's right end.
TEST_F(Triangelarea, Figur62HöjdernaUrRitningen) {
    for (const char* data : {"7£12£8£4,5£7,7£ cm£50", "9,6£13,1£6,4£4,5£6,1£ dm£-135", "6,4£10,7£7£4£6,7£ m£225"}) {
        SCOPED_TRACE(data);
        const QStringList f = QString::fromUtf8(data).split(u'£');
        const auto tal = [&f](int i) { return QString(f[i]).replace(u',', u'.').toDouble(); };
        Rita(62, "f", QString::fromUtf8(data), 9000);
        const std::vector<Ritning> l = Linjer();
        // Corners: 1 and 2 the base's ends, 3 the apex.
        const P h1{l[0].x1, l[0].y1}, h3{l[0].x2, l[0].y2}, h2{l[1].x2, l[1].y2};
        const double skala = Avstånd(h1, h2) / tal(0);
        // Runs of at least 15 equal dashes, 1 wide.
        struct Streck {
            P start, slut;
        };
        std::vector<Streck> körningar;
        for (std::size_t i = 3; i < l.size();) {
            std::size_t j = i;
            const auto lika = [&](std::size_t a, std::size_t b) {
                return l[a].läge.linjebredd == 1 && l[b].läge.linjebredd == 1 && l[a].form == Linjeform::Linje &&
                       l[b].form == Linjeform::Linje && l[a].x2 - l[a].x1 == l[b].x2 - l[b].x1 &&
                       l[a].y2 - l[a].y1 == l[b].y2 - l[b].y1;
            };
            while (j + 1 < l.size() && lika(j, j + 1)) ++j;
            if (j - i + 1 >= 15) körningar.push_back({P{l[i].x1, l[i].y1}, P{l[j].x2, l[j].y2}});
            i = j + 1;
        }
        bool höjd1 = false, höjd2 = false;
        for (const Streck& s : körningar) {
            // (The base's extension also runs to corner 2, from the foot below
            // the apex: its start lies on the base line.)
            const double avBaslinjen = std::fabs((h2.x - h1.x) * (s.start.y - h1.y) - (h2.y - h1.y) * (s.start.x - h1.x)) /
                                       Avstånd(h1, h2);
            if (Avstånd(s.slut, h2) < 40 && avBaslinjen > 50) {   // from the base's right end onto z
                EXPECT_NEAR(Avstånd(s.start, h2) / skala, tal(3), 0.06 + 0.01 * tal(3));
                höjd1 = true;
            }
            if (Avstånd(s.slut, h3) < 40) {   // from the apex onto the base line
                EXPECT_NEAR(Avstånd(s.start, h3) / skala, tal(4), 0.06 + 0.01 * tal(4));
                // The foot beyond the right end: past corner 2 seen from corner 1.
                const double t = ((s.start.x - h1.x) * (h2.x - h1.x) + (s.start.y - h1.y) * (h2.y - h1.y)) /
                                 (Avstånd(h1, h2) * Avstånd(h1, h2));
                EXPECT_GT(t, 1.0);
                höjd2 = true;
            }
        }
        EXPECT_TRUE(höjd1 && höjd2);
    }
}

}  // namespace
}  // namespace zok::test::area_trapetsarea
