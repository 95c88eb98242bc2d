// Topic 28, why the parallelogram's area is base times height (37, 38), its
// area (39-44) and the rhombus (45, 46): worked cases, answers recomputed
// from the numbers read back from the question or the figure string, and
// the geometry of the figures read back from the recorded lines.

#include "topics/area/area.h"

#include "areafigurfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace zok::test::area_prlgrm {
namespace {

constexpr int kMoment = 28;
constexpr double kPi = 3.14159265358979;

class Parallellogramarea : public area_figur::Areafigurtest {};

struct P {
    double x, y;
};
double Avstånd(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The corners 1-4 of a parallelogram figure: its outline is the first four
// lines, 1-2, 2-3, 3-4, 4-1.
std::array<P, 4> Hörn(const std::vector<Ritning>& l) {
    return {P{l[0].x1, l[0].y1}, P{l[1].x1, l[1].y1}, P{l[2].x1, l[2].y1}, P{l[3].x1, l[3].y1}};
}

// "4,5" -> 45 tenths, "17" -> 170.
long long Tiondelar(const QString& t) {
    const QStringList d = t.split(u',');
    return d[0].toLongLong() * 10 + (d.size() > 1 ? d[1].toLongLong() : 0);
}
// Hundredths to a whole number, a half upwards.
long long Heltal(long long hundradelar) { return (hundradelar + 50) / 100; }

TEST_F(Parallellogramarea, FormelnsTexterOchFigursträng) {
    const Uppgiftsplats& p = GenereraMedFrö(kMoment, 37, 5);
    EXPECT_EQ(p.Uppgiftstext, Txt("Visa att parallellogrammens area kan fås med formeln #A = b·h#. ", NyRad()));
    EXPECT_EQ(p.Lösningstext, p.Svarstext);
    // The text ends without a full stop, as written.
    EXPECT_TRUE(p.Svarstext.endsWith(QStringLiteral("gäller alltså även för parallellogrammen")));
    EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);
    EXPECT_EQ(p.UppgiftVersion, 130703);
    EXPECT_EQ(p.SkärmFaktor, 11);
    EXPECT_EQ(p.Skrivrader, 0);
    // 38: base, side avoiding b - 1..b + 1, angle, the sign.
    const Uppgiftsplats& q =
        GenereraMed(kMoment, 38, {Drag(12, 8, 15), Drag(6, 5, 8), Drag(58, 50, 70), Drag(1, 1, 2)});
    EXPECT_EQ(q.FigurParameterSvar, QStringLiteral("12£6£-58"));
    EXPECT_FALSE(q.HarFigur);
    EXPECT_TRUE(q.HarSvarsfigur);
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò Arean #A = b · h# (Óbasen gånger höjdenÒ). ", NyRad()));
    EXPECT_TRUE(q.Lösningstext.startsWith(QStringLiteral("(Klipper man ut triangeln ABC")));
    EXPECT_TRUE(q.Lösningstext.endsWith(Txt("parallellogrammen.)  ", NyRad(), q.Svarstext)));
    // b = 8 leaves 5 and 6 for the side; the angle is 50-70 with either sign.
    for (int frö = 1; frö <= 60; ++frö) {
        const QStringList f = GenereraMedFrö(kMoment, 38, frö).FigurParameterSvar.split(u'£');
        ASSERT_EQ(f.size(), 3);
        const int b = f[0].toInt(), s = f[1].toInt(), v = std::abs(f[2].toInt());
        EXPECT_TRUE(b >= 8 && b <= 15 && s >= 5 && s <= 8 && std::abs(b - s) > 1) << b << " " << s;
        EXPECT_TRUE(v >= 50 && v <= 70) << v;
    }
}

TEST_F(Parallellogramarea, RäknadeFall) {
    // 39: base 10, height 5, angle 50, cm.
    const Uppgiftsplats& a = GenereraMed(
        kMoment, 39, {Drag(1, 1, 3), Drag(10, 8, 12), Drag(5, 4, 6), Drag(50, 40, 70), Drag(2, 1, 2)});
    EXPECT_EQ(a.FigurParameter, QStringLiteral("10£5£6,527036£50£ cm"));
    EXPECT_EQ(a.Svarstext, Txt("ÓSvar:Ò #Arean Ó= 50  cm²Ò# ", NyRad()));
    EXPECT_EQ(a.Lösningstext, Txt("#Area = bas · höjd# ger ", NyRad(), "#Area = 10 · 5 = 50# ", NyRad(), a.Svarstext));
    // 41: 4,5 · 3,2 cm.
    const Uppgiftsplats& b = GenereraMed(kMoment, 41, {Drag(1, 1, 3), Drag(45, 32, 99), Drag(32, 32, 99)});
    EXPECT_EQ(b.Svarstext, Txt("ÓSvar:Ò Arean #ÓÃ 14 cm²# #(14,4 cm²Ò)#", NyRad()));
    EXPECT_TRUE(b.Lösningstext.contains(QStringLiteral("#A = 4,5 · 3,2 = 14,40# ")));
    // 43: 7,5 · 3,4 = 25,50 rounds up to 26.
    const Uppgiftsplats& c = GenereraMed(
        kMoment, 43, {Drag(2, 1, 3), Drag(75, 32, 99), Drag(34, 32, 99), Drag(1, 1, 2), Drag(3, 1, 21)});
    EXPECT_EQ(c.Svarstext, Txt("ÓSvar:Ò Arean #ÓÃ 26 dm²Ò# ", NyRad()));
    EXPECT_TRUE(c.Lösningstext.contains(QStringLiteral("#A Ã 7,5 · 3,4 = 25,50# ")));
    EXPECT_TRUE(c.Uppgiftstext.contains(QStringLiteral("Hur stor area bör hon ange på parallellogrammen? ")));
    // 42: dm and cm; two decimals, then exact, then exact although 1,2 · 2,5
    // is no binary number.
    struct Fall42 {
        int X, Y, g;
        const char *fråga, *svar;
    };
    for (const Fall42& f :
         {Fall42{25, 17, 1, "basen #2,5 dm# och höjden #17 cm.# ",
                 "ÓSvar:Ò #Arean ÓÃ 4,3 dm²# #(4,25 dm²)Ò#  \nEller #ÓÃ 430 cm²# #(425 cm²)Ò# "},
          Fall42{25, 12, 1, "basen #2,5 dm# och höjden #12 cm.# ",
                 "ÓSvar:Ò #Arean Ó= 3,0 dm²Ò#  \nEller #Ó300 cm²Ò# "},
          Fall42{12, 25, 2, "basen #25 cm# och höjden #1,2 dm.# ",
                 "ÓSvar:Ò #Arean Ó= 3,0 dm²Ò#  \nEller #Ó300 cm²Ò# "}}) {
        const Uppgiftsplats& p =
            GenereraMed(kMoment, 42, {Drag(f.X, 11, 31), Drag(f.Y, 11, 31), Drag(2, 1, 3), Drag(f.g, 1, 2)});
        EXPECT_TRUE(p.Uppgiftstext.endsWith(QString::fromUtf8(f.fråga))) << p.Uppgiftstext.toStdString();
        EXPECT_EQ(p.Svarstext, QString::fromUtf8(f.svar));
        EXPECT_TRUE(p.Lösningstext.contains(Txt(f.g == 1 ? "#Höjden " : "#Basen ", f.Y, " cm = "))) << f.Y;
    }
    // 44: the example of the figure string.
    const Uppgiftsplats& d = GenereraMed(kMoment, 44,
                                         {Drag(1, 1, 3), Drag(75, 61, 99), Drag(22, 15, 33), Drag(50, 40, 55),
                                          Drag(2, 1, 2), Drag(35, 10, 180), Drag(1, 1, 2), Drag(2, 1, 2),
                                          Drag(4, 1, 21)});
    EXPECT_EQ(d.FigurParameter, QStringLiteral("75£22£50£29£57£ cm£-35"));
    EXPECT_TRUE(d.Lösningstext.contains(QStringLiteral("#A Ã 2,9 · 5,7 = 16,53# ")));
    EXPECT_EQ(d.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 17 cm²Ò# ", NyRad()));
    EXPECT_TRUE(d.Lösningstext.endsWith(QStringLiteral("Måttet #7,5 cm# behövs inte.) ")));
    EXPECT_TRUE(d.Uppgiftstext.contains(QStringLiteral("bör han ange på figuren? ")));
    EXPECT_TRUE(d.Uppgiftstext.contains(QStringLiteral("(Det är den streckade sträckan, som är 5,7 cm.) ")));
}

// The answers recomputed from what the pupil sees.
TEST_F(Parallellogramarea, SvarUrFråganOchFigursträngen) {
    const QString tal = QStringLiteral("(\\d+(?:,\\d)?) ?(mm|cm|dm|m)");
    for (int frö = 1; frö <= 80; ++frö) {
        SCOPED_TRACE(frö);
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 39, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 5);
            const int b = f[0].toInt(), h = f[1].toInt(), v = f[3].toInt();
            EXPECT_TRUE((v >= 40 && v <= 70) || (v >= 110 && v <= 140)) << v;
            EXPECT_NEAR(QString(f[2]).replace(u',', u'.').toDouble(), h / std::sin(v * kPi / 180), 1e-5);
            EXPECT_TRUE(p.Svarstext.contains(Txt("Ó= ", b * h, " ", f[4], "²Ò"))) << p.Svarstext.toStdString();
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 40, frö);
            const QStringList m = Fånga(p.Uppgiftstext, "basen #(\\d+) (\\w+)# och höjden #(\\d+) (\\w+)\\?#");
            const int b = m[1].toInt(), h = m[3].toInt();
            EXPECT_GT(std::abs(b - h), 1);
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean Ó= ", b * h, " ", m[2], "²Ò# ", NyRad()));
        }
        for (int typ : {41, 43}) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList m = Fånga(p.Uppgiftstext, "#(\\d,\\d) (\\w+)# och höjden (?:till )?#(\\d,\\d) ");
            const long long B = Tiondelar(m[1]), H = Tiondelar(m[3]);
            EXPECT_TRUE(B % 10 != 0 && H % 10 != 0 && std::llabs(B - H) >= 2) << B << " " << H;
            const long long A = B * H;
            EXPECT_TRUE(p.Svarstext.contains(Txt("ÓÃ ", Heltal(A), " ", m[2], "²"))) << p.Svarstext.toStdString();
            EXPECT_TRUE(p.Lösningstext.contains(Txt(" = ", A / 100, ",", QString::number(A % 100).rightJustified(2, u'0'),
                                                    "# ")))
                << p.Lösningstext.toStdString();
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 42, frö);
            const QRegularExpression re(QStringLiteral("basen #%1# och höjden #%1\\.#").arg(tal));
            const auto m = re.match(p.Uppgiftstext);
            ASSERT_TRUE(m.hasMatch()) << p.Uppgiftstext.toStdString();
            // One measure with a decimal in the larger unit, one whole in the smaller.
            const bool basenStor = m.captured(1).contains(u',');
            const QString stor = basenStor ? m.captured(1) : m.captured(3);
            const QString liten = basenStor ? m.captured(3) : m.captured(1);
            const QString U = basenStor ? m.captured(2) : m.captured(4), w = basenStor ? m.captured(4) : m.captured(2);
            const long long X = Tiondelar(stor), Y = liten.toLongLong(), P = X * Y;   // hundredths of U²
            EXPECT_TRUE(X % 10 != 0 && Y != 20 && Y != 30 && Y >= 11 && Y <= 31 && !liten.contains(u','));
            static const QStringList enheter{QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("dm"),
                                             QStringLiteral("m")};
            EXPECT_EQ(enheter.indexOf(U), enheter.indexOf(w) + 1);
            if (P % 10 == 0) {
                EXPECT_TRUE(p.Svarstext.contains(Txt("Ó= ", P / 100, ",", (P / 10) % 10, " ", U, "²Ò# ")) &&
                            p.Svarstext.endsWith(Txt("Ó", P, " ", w, "²Ò# ")))
                    << p.Svarstext.toStdString();
            } else {
                const long long A1 = (P + 5) / 10;
                EXPECT_TRUE(p.Svarstext.contains(Txt("ÓÃ ", A1 / 10, ",", A1 % 10, " ", U, "²#")) &&
                            p.Svarstext.endsWith(Txt("ÓÃ ", A1 * 10, " ", w, "²# #(", P, " ", w, "²)Ò# ")))
                    << p.Svarstext.toStdString();
            }
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 44, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 7);
            const int B = f[0].toInt(), H = f[1].toInt(), v = f[2].toInt(), S = f[3].toInt(), T = f[4].toInt();
            const int r = f[6].toInt();
            EXPECT_TRUE(B >= 61 && B <= 99 && B % 10 != 0 && H >= 15 && H <= 33) << B << " " << H;
            EXPECT_TRUE((v >= 40 && v <= 55) || (v >= 125 && v <= 140)) << v;
            EXPECT_TRUE(std::abs(r) >= 10 && std::abs(r) <= 180) << r;
            const double sinv = std::sin(v * kPi / 180);
            EXPECT_EQ(S, std::lround(H / sinv));
            EXPECT_EQ(T, std::lround(B * sinv));
            const long long svar = Heltal(static_cast<long long>(S) * T);
            EXPECT_TRUE(svar >= 9 && svar <= 33) << svar;
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ ", svar, f[5], "²Ò# ", NyRad()));
            // The last row names the base as the measure not needed.
            EXPECT_TRUE(p.Lösningstext.endsWith(Txt("Måttet #", B / 10, ",", B % 10, f[5], "# behövs inte.) ")));
            EXPECT_TRUE(p.Uppgiftstext.contains(Txt("som är ", T / 10, ",", T % 10, f[5], ".) ")));
        }
        for (int typ : {45, 46}) {
            const QStringList f = GenereraMedFrö(kMoment, typ, frö).FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 3);
            const int a = f[0].toInt(), v = f[2].toInt();
            EXPECT_TRUE(a >= 5 && a <= 9 && f[1] == f[0]) << typ;
            EXPECT_TRUE((v >= 60 && v <= 80) || (v >= 100 && v <= 120)) << v;
        }
    }
}

TEST_F(Parallellogramarea, Romben) {
    const Uppgiftsplats& p = GenereraMed(kMoment, 45, {Drag(7, 5, 9), Drag(68, 60, 80), Drag(1, 1, 2)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("7£7£112"));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Figuren kallas ÓrombÒ. ", NyRad()));
    EXPECT_EQ(p.Lösningstext, p.Svarstext);
    EXPECT_EQ(p.UppgiftVersion, 160721);
    const Uppgiftsplats& q = GenereraMed(kMoment, 46, {Drag(5, 5, 9), Drag(60, 60, 80), Drag(2, 1, 2)});
    EXPECT_EQ(q.FigurParameter, QStringLiteral("5£5£60"));
    EXPECT_TRUE(q.Svarstext.startsWith(Txt("(Exempel på) ÓSvar:Ò Romben har fyra sidor. ", NyRad())));
    EXPECT_TRUE(q.Svarstext.endsWith(Txt("på mitten. ", NyRad(), NyRad())));
    EXPECT_EQ(q.Svarstext.count(u'\n'), 7);
    // The side never changes the drawing; 60 and 120 are mirror images; no
    // answer figure.
    const auto rita = [&](int typ, const char* data) {
        Rita(typ, "f", QString::fromUtf8(data), 2700);
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 2700, Y0 + 2700), "") << data;
        return Hörn(Linjer());
    };
    const auto a = rita(45, "5£5£70"), b = rita(46, "9£9£70");
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(Avstånd(a[k], b[k]), 0, 0.01);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(Avstånd(a[k], a[(k + 1) % 4]), Avstånd(a[0], a[1]), 0.5) << "lika sidor";
    const auto c = rita(45, "7£7£60"), d = rita(45, "7£7£120");
    // 60 leans left: the top side lies left of the bottom side; 120 the other way.
    EXPECT_LT(c[0].x + c[1].x, c[2].x + c[3].x);
    EXPECT_GT(d[0].x + d[1].x, d[2].x + d[3].x);
    EXPECT_NEAR(c[0].x + c[1].x - 2 * (X0 + 1350), -(d[0].x + d[1].x - 2 * (X0 + 1350)), 1.0);
    Rita(45, "s", QStringLiteral("7£7£60"), 2700);
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(Parallellogramarea, Figur37IRutorOchYtansLäge) {
    for (const char* bild : {"f", "s"}) {
        Rita(37, bild, {}, 2700);
        const std::vector<Ritning> l = Linjer();
        // The upper side of the parallelogram, 2 wide: 1125-2250 at 675.
        bool övre = false;
        for (const Ritning& r : l)
            if (r.läge.linjebredd == 2 && r.y1 == Y0 + 675 && r.y2 == Y0 + 675 &&
                std::set<double>{r.x1, r.x2} == std::set<double>{X0 + (*bild == 'f' ? 1125 : 450), X0 + (*bild == 'f' ? 2250 : 1575)})
                övre = true;
        EXPECT_TRUE(övre) << bild;
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 2700, Y0 + 2700), "") << bild;
        std::set<QString> bokstäver;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Text) {
                bokstäver.insert(r.text);
                EXPECT_FLOAT_EQ(r.läge.storlek, 8.1f);
                EXPECT_EQ(r.läge.typsnitt, QStringLiteral("Times New Roman"));
                EXPECT_FALSE(r.läge.genomskinligText);
            }
        EXPECT_EQ(bokstäver.size(), *bild == 'f' ? 2u : 5u);
        EXPECT_EQ(bokstäver.count(QStringLiteral("h")), 1u);
        // "h" beside the middle of the height, half a square right of the corner.
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Text && r.text == QStringLiteral("h")) {
                EXPECT_EQ(r.x1, X0 + 5.6 * 225);
                EXPECT_EQ(r.y1, Y0 + 5 * 225);
            }
        // The state it leaves: position back, opaque Times New Roman, width 1.
        EXPECT_EQ(yta.CurrentX(), X0);
        EXPECT_EQ(yta.CurrentY(), Y0);
        EXPECT_FALSE(yta.FontTransparent());
        EXPECT_EQ(yta.DrawWidth(), 1);
    }
    // The dashes, each shorter than a square: the height, and in the answer
    // figure the two sides of the triangle outside the rectangle.
    for (const char* bild : {"f", "s"}) {
        Rita(37, bild, QStringLiteral("vad som helst"), 1200);
        int streck = 0, snett = 0;
        for (const Ritning& r : Linjer())
            if (r.form == Linjeform::Linje && r.läge.linjebredd == 1 && std::hypot(r.x2 - r.x1, r.y2 - r.y1) < 100) {
                ++streck;
                if (r.x1 != r.x2 && r.y1 != r.y2) {
                    ++snett;
                    // On the line from (10, 3) to (7, 8).
                    EXPECT_NEAR((r.x1 - X0 - 1000) * 5 + (r.y1 - Y0 - 300) * 3, 0, 30);
                }
            }
        EXPECT_EQ(streck, *bild == 'f' ? 15 : 45);
        EXPECT_EQ(snett, *bild == 'f' ? 0 : 15);
    }
}

TEST_F(Parallellogramarea, Figur38TriangelnABCÅtBådaHållen) {
    for (const char* data : {"12£6£58", "12£6£-58", "8£6£50", "15£5£-70", "9£7£-62"}) {
        SCOPED_TRACE(data);
        Rita(38, "s", QString::fromUtf8(data), 9000);
        const std::vector<Ritning> l = Linjer();
        ASSERT_GE(l.size(), 19u);
        const auto h = Hörn(l);
        const bool negativ = data[std::strlen(data) - 3] == '-';
        const P A = h[0], B = h[3], C{l[4].x1, l[4].y1};
        // A and B are the right end: both right of corners 2 and 3.
        EXPECT_GT(std::min(A.x, B.x), std::max(h[1].x, h[2].x));
        // A is upper right for a positive angle, lower right for a negative.
        EXPECT_EQ(A.y < B.y, !negativ);
        // C lies on side 3-4 between its ends, the height AC stands at right
        // angles to it: the triangle ABC lies at the right end.
        const P D = h[2];
        // (The foot is found along a slope of 999 for an upright height.)
        EXPECT_NEAR(C.y, B.y, 9.0);
        EXPECT_GT(C.x, D.x);
        EXPECT_LT(C.x, B.x);
        EXPECT_NEAR(C.x, A.x, 9.0);
        // The labels: A, B and C near their points; " bas " on the bottom side.
        for (const Ritning& r : yta.Logg()) {
            if (r.slag != Ritslag::Text) continue;
            const P m{r.x1 + r.text.size() * r.läge.storlek * 5, r.y1 + r.läge.storlek * 23 / 2};
            if (r.text == QStringLiteral("A")) { EXPECT_LT(Avstånd(m, A), 600); }
            if (r.text == QStringLiteral("B")) { EXPECT_LT(Avstånd(m, B), 600); }
            if (r.text == QStringLiteral("C")) { EXPECT_LT(Avstånd(m, C), 600); }
            if (r.text == QStringLiteral(" bas ")) { EXPECT_GT(m.y, Y0 + 4500); }
        }
        const QStringList t = yta.Texter();
        EXPECT_EQ(t.count(QStringLiteral(" bas ")), 1);
        EXPECT_EQ(t.count(QStringLiteral("höjd")), 1);
    }
}

// The dashed height measured on the drawing, in the scale of the base.
TEST_F(Parallellogramarea, HöjdernaI39Och44IRättSkala) {
    for (const char* data : {"10£5£6,527036£50£ cm", "8£6£6,385067£110£ dm", "12£4£6,222895£140£ m",
                             "9£4£4,089362£78£ cm"}) {
        SCOPED_TRACE(data);
        Rita(39, "f", QString::fromUtf8(data), 9000);
        const QStringList f = QString::fromUtf8(data).split(u'£');
        const int b = f[0].toInt(), hh = f[1].toInt(), v = f[3].toInt();
        const std::vector<Ritning> l = Linjer();
        const auto h = Hörn(l);
        const double skala = Avstånd(h[2], h[3]) / b;
        const P fot{l[4].x1, l[4].y1};
        const P hörn = v < 90 ? h[0] : h[1];
        EXPECT_NEAR(Avstånd(fot, hörn) / skala, hh, 0.01 * hh);
        EXPECT_NEAR(fot.y, h[2].y, 1.0);   // on the base
        const QStringList t = yta.Texter();
        EXPECT_TRUE(t.contains(Txt(" ", b, f[4], " ")));
        EXPECT_TRUE(t.contains(Txt(hh, f[4], " ")));
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
    }
    for (const char* data : {"75£22£50£29£57£ cm£-35", "99£33£125£40£81£ dm£180", "61£15£55£18£50£ m£10",
                             "83£20£140£31£53£ cm£-100"}) {
        SCOPED_TRACE(data);
        Rita(44, "f", QString::fromUtf8(data), 9000);
        const QStringList f = QString::fromUtf8(data).split(u'£');
        const int B = f[0].toInt(), v = f[2].toInt(), S = f[3].toInt(), T = f[4].toInt();
        const std::vector<Ritning> l = Linjer();
        const auto h = Hörn(l);
        const double skala = Avstånd(h[2], h[3]) / B;
        // The height from corner 3 (acute) or 4 (obtuse) onto the slanted
        // side: T was rounded from B · sin v.
        const P fot{l[4].x1, l[4].y1};
        const P hörn = v < 90 ? h[2] : h[3];
        EXPECT_NEAR(Avstånd(fot, hörn) / skala, T, 0.5 + 0.01 * T);
        // The slanted side, rounded to S.
        EXPECT_NEAR(Avstånd(h[3], h[0]) / skala, S, 0.01 * S);
        // The foot lies on the line of the slanted side 4-1 or 2-3.
        const P a = v < 90 ? h[3] : h[1], c = v < 90 ? h[0] : h[2];
        const double kors = (c.x - a.x) * (fot.y - a.y) - (c.y - a.y) * (fot.x - a.x);
        EXPECT_NEAR(kors / Avstånd(a, c), 0, 2.0);
        const QStringList t = yta.Texter();
        for (int x : {B, S, T}) EXPECT_TRUE(t.contains(Txt(" ", x / 10, ",", x % 10, f[5], " "))) << x;
        EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + 9000, Y0 + 9000, 0.05 * 9000), "");
    }
}

// Type 36's heights from the two top corners: both feet on the base line
// beyond the base or on its end.
TEST_F(Parallellogramarea, Höjdfötterna36UtanförBasen) {
    for (int b : {3, 4})
        for (int s = 8; s <= 12; ++s)
            for (int v0 = 45; v0 <= 60; v0 += 5)
                for (int v : {v0, 180 - v0}) {
                    const QString data = Txt(b, "£", s, "£", v);
                    SCOPED_TRACE(data.toStdString());
                    Rita(36, "s", data, 9000);
                    const std::vector<Ritning> l = Linjer();
                    const auto h = Hörn(l);
                    const double vänster = std::min(h[2].x, h[3].x), höger = std::max(h[2].x, h[3].x);
                    const std::vector<long> fötter = UpprättaHöjder();
                    ASSERT_EQ(fötter.size(), 2u);
                    // A foot is found along a slope of 999 for an upright
                    // height: within a thousandth of the width of the true one.
                    int påÄnden = 0;
                    for (long x : fötter) {
                        EXPECT_TRUE(x <= vänster + 9 || x >= höger - 9) << x;
                        if (std::abs(x - vänster) <= 9 || std::abs(x - höger) <= 9) ++påÄnden;
                    }
                    // b 4, s 8, v 60: the offset s · cos v equals the base.
                    EXPECT_EQ(påÄnden, (b == 4 && s == 8 && v0 == 60) ? 1 : 0);
                }
}

}  // namespace
}  // namespace zok::test::area_prlgrm
