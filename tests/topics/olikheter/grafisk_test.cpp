// The graphical types 20-30: answers recomputed exactly from the question's
// coefficients (tenths read back as whole numbers), the hatching read back
// from the recording surface (every stroke on the answer's side, from one
// graph to the other), ink inside the square and the surface state given
// back for every figure kind.

#include "olikheter_fixtur.h"

#include "core/dispatcher.h"
#include "core/figurdata.h"
#include "core/korvarden.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "platform/inspelningsyta.h"

#include "../../figures/geometrigranskning.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

using namespace zok;
using namespace zok::test;

namespace {

namespace grafisk {

// Each test first generates an exercise, which fixes its texts and figure parameters, and then
// Rita draws a figure from those parameters into the fixture's surface log. The Läs… readers turn
// the texts into whole tenths, from which roots and sides are computed independently of the
// answer. Grundbild redraws only the axes and curves on a surface of its own, and its primitive
// count tells Strecken where the hatching starts in the log. That offset holds only while figures
// draw this base first, and the conversion to window values only for figures drawn at width kB
// with the corner at (kX0, kY0).
constexpr double kB = 9000, kX0 = 700, kY0 = 900;

// "1,5" or "-2" as whole tenths.
long Tiondelar(QString s) {
    s.replace(u',', u'.');
    return std::lround(s.toDouble() * 10);
}

// "kx ± m" read as tenths (k, m).
struct Linjetext {
    long k = 0, m = 0;
};
std::optional<Linjetext> LäsLinje(const QString& t) {
    // The sign of m stands apart from its digits, between two spaces, so it is captured separately
    // and put back below: "1,5x - 2,4" gives k = 15, m = -24. A bare "x" without a coefficient
    // does not match.
    static const QRegularExpression re(QStringLiteral("^(-?\\d+(?:,\\d)?)x ([-+]) (\\d+(?:,\\d)?)$"));
    const auto mt = re.match(t.trimmed());
    if (!mt.hasMatch()) return std::nullopt;
    Linjetext l{Tiondelar(mt.captured(1)), Tiondelar(mt.captured(3))};
    if (mt.captured(2) == QLatin1String("-")) l.m = -l.m;
    return l;
}

// "Ax² ± Bx ± C" as tenths.
std::optional<std::array<long, 3>> LäsParabel(const QString& t) {
    // Same form as for a line, with both later signs captured apart from their digits: "0,4x² -
    // 0,3x - 2,5" gives 4, -3, -25.
    static const QRegularExpression re(
        QStringLiteral("^(-?\\d+(?:,\\d)?)x² ([-+]) (\\d+(?:,\\d)?)x ([-+]) (\\d+(?:,\\d)?)$"));
    const auto mt = re.match(t.trimmed());
    if (!mt.hasMatch()) return std::nullopt;
    std::array<long, 3> p{Tiondelar(mt.captured(1)), Tiondelar(mt.captured(3)), Tiondelar(mt.captured(5))};
    if (mt.captured(2) == QLatin1String("-")) p[1] = -p[1];
    if (mt.captured(4) == QLatin1String("-")) p[2] = -p[2];
    return p;
}

// The last "x > X" or "x < X" of a text: the side and the number.
struct Avläst {
    bool höger;
    double X;
    QString text;
};
// Needs the text with its marks still in it, since the pattern ends in "Ò#"; a text passed through
// UtanMärken would give nullopt. Exactly one decimal is required, so an answer written as "x > 2"
// is not found either.
std::optional<Avläst> LäsSvar(const QString& t) {
    static const QRegularExpression re(QStringLiteral("x ([<>]) (-?\\d+,\\d)Ò#"));
    auto it = re.globalMatch(t);
    std::optional<Avläst> a;
    while (it.hasNext()) {
        const auto m = it.next();
        // Each match overwrites the one before, so intermediate steps of a solution are passed
        // over and its final line counts. The digits are kept as text too, so that two answers can
        // be compared as written.
        a = Avläst{m.captured(1) == QLatin1String(">"), Tiondelar(m.captured(2)) / 10.0, m.captured(2)};
    }
    return a;
}

// The vertical strokes of a log after its first n primitives, in values of
// the window -6..6: (x, y1, y2).
struct Streck {
    double x, y1, y2;
};
// The range is half open and also stops at the end of the log, so a large till such as 100000
// means "to the end".
std::vector<Streck> Strecken(const std::vector<Ritning>& logg, std::size_t från, std::size_t till) {
    std::vector<Streck> s;
    const double u = kB / 12;
    for (std::size_t i = från; i < till && i < logg.size(); ++i) {
        const Ritning& d = logg[i];
        // Slanted lines and other primitives are skipped. Every vertical line in the range counts
        // as a stroke, which is why från must lie past the axes and their vertical lines.
        if (d.slag != Ritslag::Linje || std::fabs(d.x1 - d.x2) > 1e-9) continue;
        // One unit is 9000 / 12 = 750 wide. Surface y grows downwards while window y grows
        // upwards, hence the subtraction from 6: y = kY0 becomes 6 and y = kY0 + 9000 becomes -6.
        // In x, 700 + 4500 = 5200 becomes 0.
        s.push_back({(d.x1 - kX0) / u - 6, 6 - (d.y1 - kY0) / u, 6 - (d.y2 - kY0) / u});
    }
    return s;
}

// A graph that leaves the window is replaced by the edge it left through, which is where a stroke
// towards it has to end.
double Håll(double y) { return std::clamp(y, -6.0, 6.0); }

// The number of primitives of the coordinate system and the curves alone.
std::size_t Grundbild(const std::vector<std::array<double, 3>>& linjer, std::optional<std::array<double, 3>> parabel) {
    InspelningsYta y;
    MedUt ut(y);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    // Koordinatsystem and FunktionsKurva are given only a width, so they take their corner from
    // the current position; it is set again before each call.
    const auto hem = [&] {
        y.SetCurrentX(kX0);
        y.SetCurrentY(kY0);
    };
    hem();
    k.Koordinatsystem(kB);
    for (const auto& l : linjer) {
        hem();
        k.FunktionsKurva(QStringLiteral("L"), kB, l[0], l[1]);
    }
    if (parabel) {
        hem();
        k.FunktionsKurva(QStringLiteral("A"), kB, (*parabel)[0], (*parabel)[1], (*parabel)[2]);
    }
    return y.Logg().size();
}

class Grafisk : public Olikheter {
protected:
    InspelningsYta yta;
    void SetUp() override {
        Olikheter::SetUp();
        // Set after the base SetUp so that the base cannot overwrite it. The value lives in shared
        // run state and not in the fixture, so TearDown resets it before the next test.
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Olikheter::TearDown();
    }
    // The figure of letter bild of exercise typ in slot 1, drawn at (kX0, kY0).
    const std::vector<Ritning>& Rita(int typ, const QString& bild, double bredd = kB) {
        MedUt ut(yta);
        yta.TömLogg();
        // A known starting state, against which the last test checks that a figure gives back the
        // pen width, the font transparency and the position.
        yta.SetDrawWidth(1);
        yta.SetFontTransparent(true);
        yta.SetCurrentX(kX0);
        yta.SetCurrentY(kY0);
        const Uppgiftsplats& p = Plats(1);
        KörUppgift(45, static_cast<Byte>(typ), 1, false, bild, p.FigurParameter, p.FigurParameterSvar,
                   static_cast<float>(bredd));
        return yta.Logg();
    }
};

std::string Var(int typ, int frö) { return "typ " + std::to_string(typ) + " frö " + std::to_string(frö); }

// The exact check of 24-27: the root x0 of (k - k2)x + (m - m2) (c in m2 for
// 26, 0 for 24/25), the side from the sign and the direction, the
// answer's X within half a tenth of x0, and every hatch stroke strictly on
// that side of x0, from the line to the other graph.
void KontrolleraSida(int typ, const Uppgiftsplats& p, const std::string& var, const std::vector<Ritning>& logg) {
    // Captures the left side, the sign and the right side, which may be 0 (24, 25), a number (26)
    // or another line (27). The lazy first group stops at the first comparison sign that lets the
    // rest of the row match.
    static const QRegularExpression enRad(QStringLiteral("olikheten  ?(.*?) +([<>]) +(0|[^ ]+ [-+] [^ ]+|-?[\\d,]+) *$"));
    QString rad;
    for (const QString& r : p.Uppgiftstext.split(NyRad()))
        if (r.contains(QStringLiteral("olikheten"))) rad = UtanMärken(r);
    const auto m = enRad.match(rad.trimmed());
    ASSERT_TRUE(m.hasMatch()) << var << " «" << rad.toStdString() << "»";
    const auto l = LäsLinje(m.captured(1));
    ASSERT_TRUE(l) << var;
    // With k2 and m2 left at 0 the other graph is the x axis, so one formula serves all four
    // types; 26 raises it to the level m2 and 27 gives it a slope.
    long k2 = 0, m2 = 0;
    if (typ == 26) m2 = Tiondelar(m.captured(3));
    if (typ == 27) {
        const auto l2 = LäsLinje(m.captured(3));
        ASSERT_TRUE(l2) << var;
        k2 = l2->k;
        m2 = l2->m;
    }
    const bool större = m.captured(2) == QLatin1String(">");
    const long dk = l->k - k2, dm = l->m - m2;
    // Parallel lines have no intersection, and the division below would have no meaning.
    ASSERT_NE(dk, 0) << var;
    const double x0 = -static_cast<double>(dm) / static_cast<double>(dk);
    // Dividing by a negative dk turns the inequality. 1,5x - 2,4 > 0 has dk = 15, dm = -24, so x0
    // = 1.6 and the side is right; -2x + 3 > 0 has dk = -20, so x0 = 1.5 and the side is left.
    const bool höger = större == (dk > 0);
    const auto svar = LäsSvar(p.Svarstext);
    ASSERT_TRUE(svar) << var << " «" << p.Svarstext.toStdString() << "»";
    EXPECT_EQ(svar->höger, höger) << var;
    // The answer is rounded to one decimal, so it may differ from the exact root by half a tenth;
    // the small extra term absorbs floating point error.
    EXPECT_LE(std::fabs(svar->X - x0), 0.05 + 1e-6) << var << " X " << svar->text.toStdString();
    const auto lös = LäsSvar(p.Lösningstext);
    ASSERT_TRUE(lös) << var;
    // Compared as text, so the solution must end in the same digits as the answer and not merely
    // in a close number.
    EXPECT_EQ(lös->text, svar->text) << var;
    EXPECT_EQ(lös->höger, höger) << var;

    std::vector<std::array<double, 3>> linjer{{l->k / 10.0, l->m / 10.0, 0}};
    if (typ == 27) linjer.push_back({k2 / 10.0, m2 / 10.0, 0});
    const std::size_t n = Grundbild(linjer, std::nullopt);
    const auto s = Strecken(logg, n, logg.size());
    std::size_t väntat = 0;
    // The strokes stand on a grid of step 0.2, here from -5.8 to 6. Positions where both graphs
    // are held to the same edge are not counted, since a stroke there would have no height.
    for (int i = 1; i <= 60; ++i) {
        const double x = 0.2 * i - 6;
        const double y1 = Håll(l->k / 10.0 * x + l->m / 10.0), y2 = Håll(k2 / 10.0 * x + m2 / 10.0);
        if ((höger ? x > x0 + 1e-4 : x < x0 - 1e-4) && std::fabs(y1 - y2) > 1e-4) ++väntat;
    }
    EXPECT_GE(s.size(), väntat) << var;
    // One extra stroke is allowed for a root that falls on the grid. With x0 = 1.6 the 22
    // positions 1.8 to 6 are expected, and the grid position 1.6 itself may or may not be drawn.
    EXPECT_LE(s.size(), väntat + 1) << var;
    // Two surface units, about 0.0027 in window values, which leaves room for coordinates rounded
    // on the surface.
    const double tol = 2.0 / (kB / 12);
    for (const Streck& st : s) {
        EXPECT_TRUE(höger ? st.x > x0 - tol : st.x < x0 + tol) << var << " streck vid " << st.x;
        // The order of the ends matters: y1 has to lie on the line of the question and y2 on the
        // other graph.
        EXPECT_NEAR(st.y1, Håll(l->k / 10.0 * st.x + l->m / 10.0), tol) << var << " x " << st.x;
        EXPECT_NEAR(st.y2, Håll(k2 / 10.0 * st.x + m2 / 10.0), tol) << var << " x " << st.x;
    }
}

}  // namespace grafisk

using namespace grafisk;

TEST_F(Grafisk, SidanOchSkärningenRäknasOm) {
    // The answer figure can be asked for with a small or a capital letter; 26 is drawn with the
    // capital here and with the small one in the ink test.
    const std::map<int, QString> bild{{24, "s"}, {25, "s"}, {26, "S"}, {27, "s"}};
    for (int typ = 24; typ <= 27; ++typ)
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            KontrolleraSida(typ, p, Var(typ, frö), Rita(typ, bild.at(typ)));
        }
}

TEST_F(Grafisk, KändaFall) {
    {
        // Each Drag gives the value to draw and the bounds it is drawn from, in the order the
        // generator draws. The coefficients come as tenths, each followed by its sign, 2 for plus
        // and 1 for minus: 15, 2, 24, 1 is 1,5x - 2,4 with root 2.4 / 1.5 = 1.6.
        const auto& p = Generera(24, {Drag(15, 7, 19), Drag(2, 1, 2), Drag(24, 11, 33), Drag(1, 1, 2), Drag(1, 0, 1)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("1,5x - 2,4"))) << p.Uppgiftstext.toStdString();
        EXPECT_TRUE(UtanMärken(p.Svarstext).contains(QStringLiteral("x > 1,6"))) << p.Svarstext.toStdString();
        EXPECT_EQ(p.FigurParameter, QStringLiteral("15£-24£1"));
        KontrolleraSida(24, p, "24", Rita(24, "s"));
    }
    {
        // 1,2x - 1,5 > -0,5x + 2,1 becomes 1,7x > 3,6, so x > 2.118, written 2,1. In the parameter
        // string the second line has its constant 21 before its slope -5, the reverse of the first
        // line.
        const auto& p = Generera(27, {Drag(12, 2, 19), Drag(2, 1, 2), Drag(5, 2, 19), Drag(1, 1, 2), Drag(15, 11, 33),
                                      Drag(1, 1, 2), Drag(21, 11, 33), Drag(2, 1, 2), Drag(1, 0, 1)});
        EXPECT_EQ(p.FigurParameterSvar, QStringLiteral("12£-15£1£21£-5"));
        EXPECT_TRUE(UtanMärken(p.Svarstext).contains(QStringLiteral("x > 2,1"))) << p.Svarstext.toStdString();
        KontrolleraSida(27, p, "27", Rita(27, "s"));
    }
    {
        // Setting the graphs equal gives 0.4x² - x - 4 = 0 with roots -2.150 and 4.650, rounded to
        // -2,2 and 4,7. The grid positions between the exact roots run from -2.0 to 4.6, which
        // makes the 34 strokes expected of both figures.
        const auto& p = Generera(28, {Drag(7, 6, 11), Drag(2, 1, 2), Drag(15, 11, 33), Drag(2, 1, 2), Drag(4, 3, 12),
                                      Drag(2, 1, 2), Drag(3, 2, 19), Drag(1, 1, 2), Drag(25, 15, 40), Drag(1, 1, 2)});
        EXPECT_TRUE(UtanMärken(p.Lösningstext).contains(QStringLiteral("0,7x + 1,5 > 0,4x² - 0,3x - 2,5")))
            << p.Lösningstext.toStdString();
        EXPECT_TRUE(UtanMärken(p.Svarstext).contains(QStringLiteral("-2,2 < x < 4,7"))) << p.Svarstext.toStdString();
        const std::size_t n = Grundbild({{0.7, 1.5, 0}}, std::array<double, 3>{0.4, -0.3, -2.5});
        EXPECT_EQ(Strecken(Rita(28, "s"), n, 100000).size(), 34u);
        EXPECT_EQ(Strecken(Rita(28, "f"), n, 100000).size(), 34u);
    }
}

// 20: the strokes of a -5 are i 0..5, of a 5 i 55..60, all full height;
// 21: from the edge to y = a, in the strip of one step not under the
// caption; 22 with t 7, m 3, s 1: nothing beyond the
// top edge, strokes end at 6 and stop where the line leaves the square.
TEST_F(Grafisk, Regionerna) {
    const double u = kB / 12;
    for (const int a : {-5, 5}) {
        // The second draw picks the sign of a, and here 2 means negative, the opposite of the
        // coefficient signs in KändaFall.
        const auto& p = Generera(20, {Drag(5, 2, 5), Drag(a < 0 ? 2 : 1, 1, 2)});
        EXPECT_TRUE(UtanMärken(p.Svarstext).contains(a < 0 ? QStringLiteral("vänster") : QStringLiteral("höger")));
        const auto& logg = Rita(20, "s");
        const auto s = Strecken(logg, Grundbild({}, std::nullopt), logg.size());
        ASSERT_EQ(s.size(), 6u) << a;
        for (std::size_t j = 0; j < s.size(); ++j) {
            // The strokes come from left to right, so the j-th one has a known grid index: for a =
            // 5 the first is i = 55 at x = 5.0, for a = -5 it is i = 0 at x = -6.
            const int i = static_cast<int>(j) + (a < 0 ? 0 : 55);
            EXPECT_NEAR(s[j].x, 0.2 * i - 6, 1e-6) << a;
            EXPECT_NEAR(std::fabs(s[j].y1 - s[j].y2), 12, 1e-6) << a;
        }
        EXPECT_EQ(granskning::Utanför(logg, kX0, kY0, kX0 + kB, kY0 + kB), "") << a;
    }
    for (const int a : {-2, 5}) {
        const auto& p = Generera(21, {Drag(std::abs(a), 2, 5), Drag(a < 0 ? 2 : 1, 1, 2)});
        EXPECT_TRUE(UtanMärken(p.Svarstext).contains(a < 0 ? QStringLiteral("under") : QStringLiteral("ovanför")));
        const auto& logg = Rita(21, "s");
        const auto s = Strecken(logg, Grundbild({}, std::nullopt), logg.size());
        std::set<long> ritade;
        for (const Streck& st : s) {
            EXPECT_NEAR(st.y1, a < 0 ? -6 : 6, 1e-6);
            EXPECT_NEAR(st.y2, a, 1e-6);
            // Turns the position back into its grid index, -5.8 into 1 and 6 into 60. Rounding
            // makes the lookup below independent of small errors in x.
            ritade.insert(std::lround((st.x + 6) * 5));
        }
        // The strip of four steps keeps all 60 strokes under its caption; the
        // strip of one step leaves out those under the caption's opaque cell
        // (within a stroke's width of it), and only those.
        const auto text = std::find_if(logg.begin(), logg.end(), [](const Ritning& d) {
            return d.slag == Ritslag::Text && d.text.trimmed().startsWith(QStringLiteral("Området"));
        });
        ASSERT_NE(text, logg.end()) << a;
        // The opaque cell is recognised as the filled box that starts at the same point as the
        // caption text.
        const auto ruta = std::find_if(logg.begin(), logg.end(), [&](const Ritning& d) {
            return d.form == Linjeform::FylldRuta && d.x1 == text->x1 && d.y1 == text->y1;
        });
        ASSERT_NE(ruta, logg.end()) << a;
        // The box may have been logged with either side first, so its edges are sorted before they
        // are converted to window values.
        const double v = (std::min(ruta->x1, ruta->x2) - kX0) / u - 6, h = (std::max(ruta->x1, ruta->x2) - kX0) / u - 6;
        const double streck = yta.TwipsPerPunkt() / u;
        for (int i = 1; i <= 60; ++i) {
            const double x = 0.2 * i - 6;
            // Checked in both directions: a missing stroke must be close to the caption cell, and
            // a drawn one must not be strictly inside it. In the margin of one stroke width at
            // each edge both outcomes are accepted.
            if (!ritade.count(i)) {
                EXPECT_TRUE(a == 5 && x > v - streck && x < h + streck) << a << " x = " << x;
            } else if (a == 5) {
                EXPECT_FALSE(x > v && x < h) << a << " x = " << x;
            }
        }
        EXPECT_EQ(s.size() < 60, a == 5) << s.size();
    }
    {
        const auto& p = Generera(22, {Drag(7, -7, 7), Drag(3, -3, 3), Drag(1, 1, 2)});
        // The slope is stored in tenths and the constant as a whole number: 7 and 3 stand for 0,7x
        // + 3. The third field, 1, is the side above the line.
        EXPECT_EQ(p.FigurParameterSvar, QStringLiteral("7£3£1"));
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("Markera området #y > 0,7x + 3#")));
        const auto& logg = Rita(22, "S");
        const auto s = Strecken(logg, Grundbild({{0.7, 3, 0}}, std::nullopt), logg.size());
        EXPECT_EQ(s.size(), 51u);   // x = -5,8 .. 4,2: beyond 30/7 the line has left the square
        for (const Streck& st : s) {
            EXPECT_LT(st.x, 30.0 / 7);
            EXPECT_NEAR(st.y1, 0.7 * st.x + 3, 2 / u);
            EXPECT_NEAR(st.y2, 6, 1e-6);
        }
    }
}

// 20-23: the answer's side words follow a and s, over many seeds.
TEST_F(Grafisk, RegionernasSvarFöljerSidan) {
    for (int typ = 20; typ <= 23; ++typ)
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const std::string var = Var(typ, frö);
            const Figurdata d(p.FigurParameterSvar);
            const QString svar = UtanMärken(p.Svarstext);
            if (typ <= 21) {
                // The parameter carries the sign of a, and the side word, the comparison sign and
                // the number in the question must all follow from it: 5 goes with "> 5", -5 with
                // "< -5".
                const double a = d.Tal(1);
                ASSERT_NE(a, 0) << var;
                const char* ord = typ == 20 ? (a > 0 ? "höger" : "vänster") : (a > 0 ? "ovanför" : "under");
                EXPECT_TRUE(svar.contains(QString::fromUtf8(ord))) << var << " " << svar.toStdString();
                EXPECT_TRUE(UtanMärken(p.Uppgiftstext).contains(Txt(a > 0 ? "> " : "< ", static_cast<int>(a))))
                    << var;
            } else {
                const bool över = d.Tal(3) == 1;
                EXPECT_TRUE(svar.contains(över ? QStringLiteral("över linjen") : QStringLiteral("under linjen")))
                    << var;
                EXPECT_TRUE(UtanMärken(p.Uppgiftstext).contains(över ? QStringLiteral("y > ") : QStringLiteral("y < ")))
                    << var;
                const auto l = LäsLinje(Fånga(UtanMärken(p.Svarstext), "linjen y = (.*)$")[1]);
                ASSERT_TRUE(l) << var;
                EXPECT_EQ(l->k, std::lround(d.Tal(1))) << var;
                // LäsLinje gives both numbers in tenths, but the parameter holds m whole, so a
                // stored 3 has to be compared with 30. The slope is already in tenths on both
                // sides.
                EXPECT_EQ(l->m, std::lround(d.Tal(2)) * 10) << var;
                EXPECT_EQ(p.Lösningstext, QString()) << var;
            }
        }
}

// 28-30: the intersections recomputed from the graphs of the question, the
// comparison sign by the sign of A, the band strictly between them, from
// the line to the parabola.
TEST_F(Grafisk, ParabelnsSkärningar) {
    static const QRegularExpression grafer(QStringLiteral("Graferna till ?y = (.*?) och y = (.*?) är ritade"));
    for (int typ = 28; typ <= 30; ++typ)
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const std::string var = Var(typ, frö);
            const auto m = grafer.match(UtanMärken(p.Uppgiftstext));
            ASSERT_TRUE(m.hasMatch()) << var << " " << p.Uppgiftstext.toStdString();
            const auto l = LäsLinje(m.captured(1));
            const auto par = LäsParabel(m.captured(2));
            ASSERT_TRUE(l && par) << var << " " << m.captured(0).toStdString();
            const double k = l->k / 10.0, mm = l->m / 10.0, A = (*par)[0] / 10.0, B = (*par)[1] / 10.0,
                         C = (*par)[2] / 10.0;
            // Setting line and parabola equal gives x² - 2ux + q = 0, so x = u ± √(u² - q). For
            // 0,7x + 1,5 and 0,4x² - 0,3x - 2,5, u = 1.25 and q = -10, so s = 3.400 and the roots
            // are -2.150 and 4.650. Since s is not negative, xL is the left root whatever the sign
            // of A. Graphs that do not meet give NaN, which fails the comparison in nära.
            const double u = (k - B) / (2 * A), q = (C - mm) / A, s = std::sqrt(u * u - q);
            const double xL = u - s, xR = u + s;
            const QString text = UtanMärken(p.Uppgiftstext + p.Lösningstext + p.Svarstext);
            const auto nära = [&](const QString& t, double v) {
                EXPECT_LE(std::fabs(Tiondelar(t) / 10.0 - v), 0.05 + 1e-4) << var << " " << t.toStdString();
                // The number must keep its decimal even when it is whole, as in "2,0", and a small
                // negative value must not be printed as minus zero.
                EXPECT_TRUE(t.contains(u',')) << var;
                EXPECT_NE(t, QStringLiteral("-0,0")) << var;
            };
            if (typ == 28) {
                const QStringList iv = Fånga(UtanMärken(p.Svarstext), "(-?\\d+,\\d) < x < (-?\\d+,\\d)");
                ASSERT_EQ(iv.size(), 3) << var;
                nära(iv[1], xL);
                nära(iv[2], xR);
                // Between the roots the line lies above a parabola with A > 0 and below one with A
                // < 0. Each sign is tested for presence and absence, so a text containing both
                // versions fails too.
                EXPECT_EQ(text.contains(Txt(m.captured(1), " > ", m.captured(2))), A > 0) << var;
                EXPECT_EQ(text.contains(Txt(m.captured(1), " < ", m.captured(2))), A < 0) << var;
            } else if (typ == 29) {
                const QStringList iv = Fånga(UtanMärken(p.Uppgiftstext), "är (-?\\d+,\\d) och (-?\\d+,\\d)\\.");
                ASSERT_EQ(iv.size(), 3) << var;
                nära(iv[1], xL);
                nära(iv[2], xR);
            } else {
                const QStringList iv = Fånga(UtanMärken(p.Uppgiftstext),
                                             "X1 = (\\S+)\\s*y1 = (\\S+)\\s*X2 = (\\S+)\\s*y2 = (\\S+)");
                ASSERT_EQ(iv.size(), 5) << var;
                // The question lists the right intersection first. The y values are taken from the
                // line, which agrees with the parabola at the exact roots.
                nära(iv[1], xR);
                nära(iv[2], k * xR + mm);
                nära(iv[3], xL);
                nära(iv[4], k * xL + mm);
            }
            // The region of 29 depends on its kind V and need not be the band between the roots,
            // so its strokes are checked in a test of their own.
            if (typ == 29) continue;
            const std::size_t n = Grundbild({{k, mm, 0}}, std::array<double, 3>{A, B, C});
            const auto st = Strecken(Rita(typ, "s"), n, 100000);
            // A lower bound on the count, since the loop below would pass without checking
            // anything if the band had no strokes.
            EXPECT_GE(st.size(), 10u) << var;
            const double tol = 2.0 / (kB / 12);
            for (const Streck& e : st) {
                EXPECT_GT(e.x, xL - tol) << var;
                EXPECT_LT(e.x, xR + tol) << var;
                EXPECT_NEAR(e.y1, Håll(k * e.x + mm), tol) << var;
                EXPECT_NEAR(e.y2, Håll(A * e.x * e.x + B * e.x + C), tol) << var;
            }
        }
}

// 29: the question figure marks the region of kind V and the answer figure
// the same one; the answer's inequalities hold at a point inside every stroke.
TEST_F(Grafisk, Typ29MarkerarFrågansOmråde) {
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(29, frö);
        const std::string var = Var(29, frö);
        const Figurdata d(p.FigurParameter);
        ASSERT_EQ(d.Antal(), 7) << var;
        const int V = d.TalSomByte(7);
        // The graph coefficients are stored in tenths: the line in fields 1 and 2, the parabola in
        // 4 to 6. Field 7 is a plain number and is not scaled.
        const double k = d.Tal(1) / 10, mm = d.Tal(2) / 10, A = d.Tal(4) / 10, B = d.Tal(5) / 10, C = d.Tal(6) / 10;
        const std::size_t n = Grundbild({{k, mm, 0}}, std::array<double, 3>{A, B, C});
        const auto f = Strecken(Rita(29, "f"), n, 100000);
        const auto s = Strecken(Rita(29, "s"), n, 100000);
        ASSERT_EQ(f.size(), s.size()) << var;
        const QString svar = UtanMärken(p.Svarstext);
        EXPECT_EQ(svar.contains(QStringLiteral("eller")), V == 2 || V == 3) << var;
        for (const Streck& e : f) {
            // The midpoint is tested because the ends of a stroke can lie on the graphs
            // themselves, where a strict comparison would be decided by rounding.
            const double yl = k * e.x + mm, yp = A * e.x * e.x + B * e.x + C, y = (e.y1 + e.y2) / 2;
            const bool över = y > yl, överP = y > yp;
            // For V = 2 it is enough to be above one of the graphs, for V = 3 the point must be
            // above exactly one of them, and for other kinds above both. The first two are the
            // kinds whose answer uses "eller".
            const bool inne = V == 2 ? (över || överP) : V == 3 ? (över != överP) : (över && överP);
            EXPECT_TRUE(inne) << var << " V " << V << " x " << e.x << " y " << e.y1 << ".." << e.y2 << " yl " << yl
                              << " yp " << yp;
        }
    }
}

// Every figure kind: ink (labels included) inside the square, the corner,
// DrawWidth 1 and FontTransparent given back, at a small and a large width.
TEST_F(Grafisk, BläckInomRutanOchLägetTillbaka) {
    const std::vector<std::pair<int, const char*>> figurer{
        {20, "s"}, {21, "f"}, {21, "s"}, {22, "f"}, {22, "s"}, {23, "f"}, {23, "s"}, {24, "f"}, {24, "s"},
        {25, "s"}, {26, "s"}, {27, "s"}, {28, "f"}, {28, "s"}, {29, "f"}, {29, "s"}, {30, "f"}, {30, "s"}};
    for (const auto& [typ, bild] : figurer)
        for (int frö = 1; frö <= 8; ++frö) {
            GenereraMedFrö(typ, frö);
            // The exercise is generated once and drawn at both widths, so the same parameters must
            // fit both squares. Strecken is not used here, as its scale fits only kB.
            for (const double b : {1500.0, 9000.0}) {
                const auto& logg = Rita(typ, QString::fromLatin1(bild), b);
                const std::string var = Var(typ, frö) + bild + " bredd " + std::to_string(b);
                EXPECT_GT(logg.size(), 20u) << var;
                EXPECT_EQ(granskning::Utanför(logg, kX0, kY0, kX0 + b, kY0 + b), "") << var;
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(kX0)) << var;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(kY0)) << var;
                EXPECT_EQ(yta.DrawWidth(), 1) << var;
                EXPECT_TRUE(yta.FontTransparent()) << var;
            }
        }
    // 20, 25, 26 and 27 have no question figure: "f" draws nothing.
    for (const int typ : {20, 25, 26, 27}) {
        GenereraMedFrö(typ, 1);
        // An empty log proves that nothing was drawn, because Rita clears what the previous figure
        // left.
        EXPECT_TRUE(Rita(typ, "f").empty()) << typ;
    }
}

}  // namespace
