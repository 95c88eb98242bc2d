// Topic 22: worked cases with chosen draws, answer checks that recompute the
// answer from the question's own numbers over many seeds, the stepping of
// type 4's a in single precision, and the dispatcher's routes.

#include "andragrad_stod.h"

#include "../momentfixtur.h"

#include "topics/andragradskurvan/andragradskurvan.h"

#include "core/dispatcher.h"
#include "core/figurdata.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

#include <cmath>

namespace zok::test {
namespace {

using namespace andragrad;

constexpr int kMoment = 22;
// Seeds run from 1 to this number in most of the recomputing tests; type 8 and Nr24 set their own
// counts.
constexpr int kFrön = 60;

class Andragrad : public Momentfixtur {
protected:
    // Each Drag names the wanted value first, followed by two numbers that enclose it. The list
    // order decides which value goes to which draw.
    static Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    static Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
};

// The rows of a text between "#" that start with "y = " (substitution rows).
QStringList Insättningsrader(const QString& lösning) {
    QStringList rader;
    // The match consumes both "#" signs, so a row needs an opening and a closing sign of its own
    // to be found.
    static const QRegularExpression re(QStringLiteral("#y = ([^#]*)#"));
    for (auto it = re.globalMatch(lösning); it.hasNext();) rader << it.next().captured(1).trimmed();
    return rader;
}

TEST_F(Andragrad, Typ4NollställenMinusFemOchMinusEtt) {
    // x1 -5, k 2 (x2 -1), g 1: one step of a.
    const auto& u = Med(4, {Drag(-5, -6, 0), Drag(2, 2, 5), Drag(1, 1, 2)});
    // Fields are a, b, c, the two zeros and the symmetry line. 0,9·(x + 5)(x + 1) gives b = 0,9·6
    // = 5,4 and c = 0,9·5 = 4,5, and the line lies at (-5 - 1)/2 = -3. Positive coefficients carry
    // a blank in the sign place and no zero before the point.
    EXPECT_EQ(u.FigurParameter, QStringLiteral(" .9£ 5.4£ 4.5£-5£-1£-3"));
    EXPECT_EQ(u.FigurParameterSvar, u.FigurParameter);
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("Nollställena är Ó(-5,0)Ò och Ó(-1,0)Ò. ")));
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("Lodräta linjen skär i Ó(-3,0)Ò. ")));
    EXPECT_TRUE(u.HarFigur && u.HarSvarsfigur);
}

TEST_F(Andragrad, Typ4StegarAIEnkelPrecision) {
    // Zeros 4, 6, 8 and 10 apart step a 1, 4, 7 and 8 times; the residue of
    // single precision stays in the text.
    struct Fall {
        // The second zero is x1 + 2k, so -4 with k 3 gives 2, six apart. One step leaves a at .9,
        // four steps at .5999999; the exact text pins both the number of steps and the precision
        // they are made in.
        int x1, k;
        const char* a;
    } fall[] = {{-3, 2, ".9"}, {-4, 3, ".5999999"}, {-5, 4, ".2999999"}, {-6, 5, ".1999999"}};
    for (const Fall& f : fall) {
        for (int g = 1; g <= 2; ++g) {
            const auto& u = Med(4, {Drag(f.x1, -6, 0), Drag(f.k, 2, 5), Drag(g, 1, 2)});
            // Draw g turns the parabola: 1 keeps a positive, with a blank in the sign place, and 2
            // makes it negative. The digits are the same either way.
            const QString väntat = (g == 1 ? QStringLiteral(" ") : QStringLiteral("-")) + QString::fromUtf8(f.a);
            EXPECT_EQ(Figurdata(u.FigurParameter).Text(1), väntat) << f.x1 << " g " << g;
        }
    }
}

TEST_F(Andragrad, Typ9FormTvå) {
    const auto& u = Med(9, {Drag(-8, -8, -2), Drag(2, 2, 8), Drag(2, 1, 2)});
    // The draws -8 and 2 are the zeros: -(x + 8)(x - 2) = 16 - 6x - x². The vertex lies midway at
    // x = -3, where y = 16 + 18 - 9 = 25, and the rows below reach it one simplification at a
    // time.
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#y = 16 - 6x - x²# ")));
    const QStringList r = Insättningsrader(u.Lösningstext);
    EXPECT_EQ(r, QStringList({"16 - 6·(-3) - (-3)·(-3)", "16 - (-18) - 9", "16 + 18 - 9", "25"}));
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("Ó(-3,25)Ò")));
}

TEST_F(Andragrad, Typ15MinusTreOchFyra) {
    const auto& u = Med(15, {Drag(-3, -10, 10), Drag(4, -10, 10)});
    const QStringList r = Insättningsrader(u.Lösningstext);
    // The draws are the coefficient of x and the constant, x² - 3x + 4, so the vertex is at x =
    // 1,5. The first row still holds x; the others are pure numbers.
    EXPECT_EQ(r, QStringList({"x·(x - 3) + 4", "1,5·1,5 - 3·1,5 + 4", "2,25 - 4,5 + 4", "1,75"}));
    // With decimal commas inside the coordinates, the separator changes from a comma to a
    // semicolon.
    EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar:Ò Vändpunktens koordinater #ärÓ (1,5;1,75)Ò#  \n"));
}

TEST_F(Andragrad, Typ19Och20) {
    {
        const auto& u = Med(19, {Drag(-1, -5, 5), Drag(4, -5, 5), Drag(-4, -5, 5)});
        // Zeros -1 and 4 with y-intercept -4 give a = -4/(-1·4) = 1 and b = -(-1 + 4) = -3.
        EXPECT_EQ(u.FigurParameter, QStringLiteral("1£-3£-4"));
        EXPECT_TRUE(u.Svarstext.startsWith(QStringLiteral("ÓSvar: #y = x² - 3x - 4Ò# ")));
        EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral(")# ger ekationen ")));
    }
    {
        const auto& u = Med(20, {Drag(1, 1, 8), Drag(-2, -6, -2), Drag(-5, -11, -5)});
        // Here b² - 4ac = 0,81 - 1,2 is negative, so there are no zeros to read off, and the
        // string carries the x values -12 and 3 of two points instead. The multipliers -1 and 4
        // below bring -12b and 3b to the same 12b.
        EXPECT_EQ(u.FigurParameter, QStringLiteral("-0,06£-0,9£-5£-12£3£-12£3"));
        EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("(Ekvationerna multipliceras med respektive -1 och 4) ")));
    }
}

TEST_F(Andragrad, Typ8DrarOmNärNollställetLiggerUnderVändpunkten) {
    // A 41 and B 41 are drawn again (here to A 30, B 50): d is never 0.
    const auto& u = Med(8, {Drag(41, 23, 41), Drag(41, 41, 60), Drag(30, 23, 41), Drag(50, 41, 60), Drag(1, 1, 2),
                            Drag(20, 14, 39), Drag(2, 1, 2)});
    // The third and fourth draws replace the rejected pair, which leaves d = 50 - 30 = 20 and the
    // other zero at 50 + 20 = 70. The vertex at y = -20 lies below the axis, hence a minimum.
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("punkten (30,0) och har vändpunkt i (50,-20)")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#50 - 30 = 20#")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#50 + 20 = 70#")));
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("ÓminpunktÒ")));
}

// --- Answers recomputed from the question ---------------------------------

TEST_F(Andragrad, MittpunktAvståndOchSymmetrilinje) {
    static const QRegularExpression noll(QStringLiteral("\\((-?\\d+),0\\) och \\((-?\\d+),0\\)"));
    for (int frö = 1; frö <= kFrön; ++frö) {
        for (int typ = 5; typ <= 7; ++typ) {
            const auto& u = Frö(typ, frö);
            const auto m = noll.match(u.Uppgiftstext);
            ASSERT_TRUE(m.hasMatch()) << typ;
            const long x1 = m.captured(1).toLong(), x2 = m.captured(2).toLong();
            // The zeros lie on either side of the origin but never symmetrically, so the midpoint
            // is never 0.
            EXPECT_TRUE(x1 < 0 && x2 > 0 && x1 + x2 != 0);
            // An odd sum gives a half written with one decimal: -3 and 8 give "2,5", while -2 and
            // 8 give "3". The test against 0 also holds for negative odd sums, whose remainder is
            // -1.
            const QString M = (x1 + x2) % 2 == 0 ? QString::number((x1 + x2) / 2)
                                                  : QString::number((x1 + x2) / 2.0, 'f', 1).replace(u'.', u',');
            if (typ == 5) {
                EXPECT_TRUE(u.Svarstext.contains(Txt("Ó(", M, (x1 + x2) % 2 == 0 ? ",0)Ò" : ";0)Ò"))) << M.toStdString();
            }
            if (typ == 6) { EXPECT_TRUE(u.Svarstext.contains(Txt("#Óx = ", M, "Ò#"))); }
            // The distance must stand both as the result of the subtraction and in the answer with
            // its unit; -3 and 8 give 8 + 3 = 11.
            if (typ == 7) { EXPECT_TRUE(u.Svarstext.contains(Txt(" = ", x2 - x1, "# ")) && u.Svarstext.contains(Txt("#", x2 - x1, " le)# "))); }
        }
    }
}

TEST_F(Andragrad, AndraNollställetSpegladesIVändpunkten) {
    static const QRegularExpression q(QStringLiteral("punkten \\((\\d+),0\\) och har vändpunkt i \\((\\d+),(-?\\d+)\\)"));
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& u = Frö(8, frö);
        const auto m = q.match(u.Uppgiftstext);
        ASSERT_TRUE(m.hasMatch());
        const long Z = m.captured(1).toLong(), B = m.captured(2).toLong(), D = m.captured(3).toLong();
        EXPECT_NE(Z, B);
        // The vertex lies midway between the zeros, so the other one is 2B - Z: vertex 50 and zero
        // 30 give 70.
        EXPECT_TRUE(u.Svarstext.contains(Txt("ÓB/ Punkten (", 2 * B - Z, ",0)Ò")));
        // A parabola that meets the x-axis and has its vertex above it must open downwards, so the
        // sign of D alone decides between maximum and minimum.
        EXPECT_TRUE(u.Svarstext.contains(D > 0 ? QStringLiteral("ÓmaxpunktÒ") : QStringLiteral("ÓminpunktÒ")));
    }
}

// 9, 10 and 15: the vertex from the question's equation, and every
// substitution row evaluates to its y.
TEST_F(Andragrad, VändpunktUrFrågansEkvation) {
    // The first group is greedy and backtracks to a separator: "(-3,25)" splits into -3 and 25,
    // while "(1,5;1,75)" splits at the semicolon into 1,5 and 1,75.
    static const QRegularExpression svar(QStringLiteral("\\((-?[\\d,]+)[,;](-?[\\d,]+)\\)Ò#"));
    for (int typ : {9, 10, 15}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = Frö(typ, frö);
            const auto k = FrågansParabel(u.Uppgiftstext);
            ASSERT_TRUE(k) << u.Uppgiftstext.toStdString();
            // For 16 - 6x - x² this gives xv = 6/(-2) = -3 and yv = 25.
            const double xv = -k->b / (2 * k->a), yv = k->Värde(xv);
            const auto s = svar.match(u.Svarstext);
            ASSERT_TRUE(s.hasMatch()) << u.Svarstext.toStdString();
            EXPECT_NEAR(Tal(s.captured(1)), xv, 1e-9) << typ << " frö " << frö;
            EXPECT_NEAR(Tal(s.captured(2)), yv, 1e-9) << typ << " frö " << frö;
            int räknade = 0;
            for (const QString& r : Insättningsrader(u.Lösningstext)) {
                const auto v = Värdera(r);
                if (!v) continue;   // the factorised rows
                ++räknade;
                EXPECT_NEAR(*v, yv, 1e-6) << typ << " «" << r.toStdString() << "»";
            }
            // Rows that cannot be evaluated are skipped above, so without this lower bound a
            // solution with no numeric rows would pass unnoticed.
            EXPECT_GE(räknade, 2) << typ;
        }
    }
}

TEST_F(Andragrad, NollställenaUrPqFormeln) {
    static const QRegularExpression svar(QStringLiteral("Ó\\((-?\\d+),0\\)Ò och Ó\\((-?\\d+),0\\)Ò"));
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto& u = Frö(11, frö);
        const auto k = FrågansParabel(u.Uppgiftstext);
        ASSERT_TRUE(k);
        const auto s = svar.match(u.Svarstext);
        ASSERT_TRUE(s.hasMatch());
        const double z1 = s.captured(1).toDouble(), z2 = s.captured(2).toDouble();
        EXPECT_NE(z1, z2);
        // Comparing doubles with 0 this way leaves practically no tolerance, so the printed zeros
        // must satisfy the printed equation exactly.
        EXPECT_DOUBLE_EQ(k->Värde(z1), 0);
        EXPECT_DOUBLE_EQ(k->Värde(z2), 0);
        // The last pq row: -p/2 ± root gives the same two zeros.
        const auto r = Fånga(u.Lösningstext, "#x¿1,2« = (-?[\\d,]+) ± ([\\d,]+)# ");
        // The row gives the midpoint and the distance to each zero: -3 ± 5 means -8 and 2. Sorting
        // both pairs below makes the order in the answer irrelevant.
        const double m = Tal(r[1]), d = Tal(r[2]);
        EXPECT_NEAR(std::min(m - d, m + d), std::min(z1, z2), 1e-9);
        EXPECT_NEAR(std::max(m - d, m + d), std::max(z1, z2), 1e-9);
    }
}

TEST_F(Andragrad, SymmetrilinjeGenomTvåPunkter) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto& u = Frö(13, frö);
        const auto q = Fånga(u.Uppgiftstext, "Punkterna \\((-?\\d+),(-?\\d+)\\) och \\((-?\\d+),(-?\\d+)\\)");
        // Two points at equal height mirror each other in the symmetry line; the mean of their x
        // values is the line only if this holds.
        EXPECT_EQ(q[2], q[4]);
        const auto s = Fånga(u.Svarstext, "x = (-?[\\d,]+)Ò#");
        EXPECT_DOUBLE_EQ(Tal(s[1]), (q[1].toDouble() + q[3].toDouble()) / 2);
    }
}

TEST_F(Andragrad, BronsHöjdUrDeTryckta_koefficienterna) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto& u = Frö(16, frö);
        const auto e = Fånga(u.Uppgiftstext, "#y = (-[\\d,]+)x² \\+ ([\\d,]+)x# ");
        const double a = Tal(e[1]), b = Tal(e[2]);
        const auto h = Fånga(u.Svarstext, "cirka (\\d+) m");
        const double H = h[1].toDouble();
        // The height is the printed equation at x = 40, where x² = 1600. The tolerance covers the
        // answer being a whole number while the coefficients are decimals.
        EXPECT_NEAR(a * 1600 + b * 40, H, 0.1) << frö;
        EXPECT_EQ(Figurdata(u.FigurParameter).Tal(4), H);
        const auto r = Fånga(u.Lösningstext, "#y Ã (-\\d+) \\+ (\\d+)# ");
        // The two terms of the rounded row must add up to the answer exactly, so they cannot be
        // rounded independently of it.
        EXPECT_EQ(r[1].toDouble() + r[2].toDouble(), H);
    }
}

// 17-20: the answer's equation passes through the zeros and the y-intercept
// of the parabola the figure draws.
TEST_F(Andragrad, EkvationenGenomGrafensPunkter) {
    // The emphasis may close after "Svar:" and open again before y, or run on through the
    // equation; the optional signs let both forms match.
    static const QRegularExpression svar(QStringLiteral("ÓSvar:Ò?  ?#Ó?y = ([^Ò]*)Ò#"));
    for (int typ = 17; typ <= 20; ++typ) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = Frö(typ, frö);
            const Figurdata f(u.FigurParameter);
            // The first three fields are the coefficients the figure is drawn from, and the
            // answer's equation is compared with them through points, not coefficient by
            // coefficient.
            const Abc g{f.Tal(1), f.Tal(2), f.Tal(3)};
            const auto s = svar.match(u.Svarstext);
            ASSERT_TRUE(s.hasMatch()) << u.Svarstext.toStdString();
            const auto k = Koefficienter(s.captured(1));
            ASSERT_TRUE(k) << s.captured(1).toStdString();
            EXPECT_NEAR(k->Värde(0), g.c, 0.01) << typ;
            const double D = g.b * g.b - 4 * g.a * g.c;
            if (typ < 20) {
                // Must stop the test here, since a negative value would turn the square roots
                // below into NaN. For 1, -3, -4 it is 9 + 16 = 25, giving the zeros -1 and 4.
                ASSERT_GE(D, 0) << typ;
                for (const double r : {(-g.b - std::sqrt(D)) / (2 * g.a), (-g.b + std::sqrt(D)) / (2 * g.a)})
                    EXPECT_NEAR(k->Värde(r), 0, 0.01) << typ << " frö " << frö;
            } else {
                // Type 20 has no real zeros, so the curves are compared at the two x values in
                // fields 4 and 5 instead.
                EXPECT_LT(D, 0);
                EXPECT_EQ(f.Antal(), 7);
                for (const double x : {f.Tal(4), f.Tal(5)}) EXPECT_NEAR(k->Värde(x), g.Värde(x), 0.01);
            }
        }
    }
}

// 1, 2 and 14: every pair of the answer lies on the question's parabola;
// 1 lists exactly the seven pairs from x = -3 to 3, 2 those with |y| <= 6.
TEST_F(Andragrad, TalparenPåFrågansParabel) {
    static const QRegularExpression par(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)"));
    for (int typ : {1, 2, 14}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = Frö(typ, frö);
            const auto k = FrågansParabel(u.Uppgiftstext);
            ASSERT_TRUE(k) << typ << " «" << u.Uppgiftstext.toStdString() << "»";
            // Type 2 is checked on the pairs in its solution, the other two on those in the
            // answer.
            const QString& text = typ == 2 ? u.Lösningstext : u.Svarstext;
            std::vector<double> xs;
            for (auto it = par.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
                EXPECT_DOUBLE_EQ(k->Värde(x), y) << typ << " (" << x << "," << y << ")";
                xs.push_back(x);
            }
            // The vector comparison also fixes the order, from -3 upwards, and rejects repeated
            // pairs.
            if (typ == 1) { EXPECT_EQ(xs, (std::vector<double>{-3, -2, -1, 0, 1, 2, 3})); }
            if (typ == 2) {
                int väntade = 0;
                // Each comparison adds 0 or 1. For y = x² the whole numbers -2 to 2 qualify, since
                // 9 is already above 6, so five pairs are expected.
                for (int x = -6; x <= 6; ++x) väntade += std::fabs(k->Värde(x)) <= 6;
                EXPECT_EQ(int(xs.size()), väntade);
            }
            if (typ == 14) { EXPECT_EQ(xs.size(), 2u); }
        }
    }
}

TEST_F(Andragrad, KortaHuvudetOchInnehållsraden) {
    Uppgiftsplats& p = Plats(1);
    p.Uppgiftstext = QStringLiteral("kvar");
    // With the last argument true the run sets the version number and leaves the old text in the
    // slot.
    KörUppgift(kMoment, 17, 1, true);
    EXPECT_EQ(p.UppgiftVersion, 72);
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("kvar"));
    // With this flag on, the slot gets a one-line description and no figures. The flag outlives
    // the calls, so it is switched off again at the end.
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(kMoment, 4, 1, false);
    EXPECT_TRUE(p.Uppgiftstext.startsWith(QStringLiteral("1. Symmetrilinjens läge i parabel  ")));
    EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
    KörUppgift(kMoment, 11, 1, false);
    EXPECT_TRUE(p.Uppgiftstext.startsWith(QStringLiteral("#1. y=x²-2x+5 Nollställen? # ")));
    Flaggor().DetaljeradBeskrivning = false;
}

TEST_F(Andragrad, Vägvalet) {
    StandardSlump().Frö(5);
    Uppgiftsplats& p = Plats(1);
    KörUppgift(kMoment, 9, 1, false);
    // This must be a copy taken before the calls below; p is a reference and follows whatever they
    // write to the slot.
    const Uppgiftsplats före = p;
    // Numbers without a route, figure letters the type does not know, and
    // every figure letter for the types without figures leave the slot.
    for (int nr : {0, 21, 22, 23, 24, 25, 26, 27, 40}) KörUppgift(kMoment, Byte(nr), 1, false);
    for (const char* b : {"f", "F", "s", "S", "x"}) KörUppgift(kMoment, 9, 1, false, QString::fromUtf8(b));
    // Types 1, 16 and 4 do have figures, but not for these letters.
    KörUppgift(kMoment, 1, 1, false, QStringLiteral("f"));
    KörUppgift(kMoment, 16, 1, false, QStringLiteral("s"));
    KörUppgift(kMoment, 4, 1, false, QStringLiteral("x"));
    EXPECT_EQ(p.Uppgiftstext, före.Uppgiftstext);
    EXPECT_EQ(p.Lösningstext, före.Lösningstext);
    EXPECT_EQ(p.UppgiftVersion, före.UppgiftVersion);
}

TEST_F(Andragrad, ÄldreMetodernaUtanNummer) {
    frmAndragradsKurvan& g = Generator<frmAndragradsKurvan>();
    StandardSlump().Frö(7);
    // The braced list deduces a single type, so the four methods must share one signature.
    for (auto m : {&frmAndragradsKurvan::Nr21, &frmAndragradsKurvan::Nr22, &frmAndragradsKurvan::Nr24,
                   &frmAndragradsKurvan::Nr32}) {
        Byte nr = 2;
        (g.*m)(nr, false);
        EXPECT_FALSE(Plats(2).Uppgiftstext.isEmpty());
    }
    // Nr24: the minimum point from the question's equation.
    for (int frö = 1; frö <= 20; ++frö) {
        StandardSlump().Frö(frö);
        Byte nr = 2;
        g.Nr24(nr, false);
        const auto k = FrågansParabel(Plats(2).Uppgiftstext);
        ASSERT_TRUE(k);
        const auto s = Fånga(Plats(2).Svarstext, "Ó\\((-?[\\d,]+)[,;](-?[\\d,]+)\\)Ò");
        // This is the vertex only when the coefficient of x² is 1: x² - 3x + 4 gives 1,5. An
        // equation with another leading coefficient would fail here.
        const double xm = -k->b / 2;
        EXPECT_DOUBLE_EQ(Tal(s[1]), xm);
        EXPECT_NEAR(Tal(s[2]), k->Värde(xm), 1e-9);
    }
}

}  // namespace
}  // namespace zok::test
