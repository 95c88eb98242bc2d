// Every type's answer against the system its question sets, solved exactly
// in the test: the determinant is not 0, the answer is the solution, and
// every worked row that is an equation holds at it. The graphical types:
// the printed equations meet in the point the answer reads (to one
// decimal), inside -4..4, and the figure's two lines pass through it.

#include "system_fixtur.h"

#include "core/figurdata.h"
#include "core/taltext.h"

#include <QRegularExpression>

#include <cmath>

namespace zok::test {

namespace {

double Dbl(Bråktal b) { return static_cast<double>(b.t) / static_cast<double>(b.n); }

// The rows of a worked solution that read as equations in L1 and L2, each
// required to hold at (x, y); the count of rows checked.
int RaderStämmer(const QString& lösning, QChar L1, QChar L2, Bråktal x, Bråktal y, const std::string& vem) {
    int n = 0;
    for (const QString& rad : Rader(lösning)) {
        // Chained equalities such as "a = b = c" and rows of plain prose are passed over here, and
        // rows LäsLinjär cannot read just below. Nothing fails when a row is skipped, which is why
        // the count is returned: callers require a minimum so that unread rows cannot make the
        // check empty.
        if (rad.count(u'=') != 1) continue;
        const auto e = LäsLinjär(rad, L1, L2);
        if (!e) continue;
        ++n;
        EXPECT_EQ(e->Värde(x, y), (Bråktal{0, 1})) << vem << ": «" << rad.toStdString() << "»";
    }
    return n;
}

}  // namespace

TEST_F(Ekvationssystem, LösningenÄrSystemetsLösning) {
    // Captures 1 and 3 are the letters, 2 and 4 the values. The first value may have two blanks
    // before it. Only whole numbers match, so a fractional answer fails at the match itself.
    const QRegularExpression svar(QStringLiteral("ÓSvar:Ò #Ó(\\w) +=  ?(-?\\d+)Ò# och #Ó(\\w) = (-?\\d+)Ò#"));
    for (int typ = 1; typ <= 11; ++typ) {
        int rader = 0;
        for (int frö = 1; frö <= 150; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const auto m = svar.match(u.Svarstext);
            ASSERT_TRUE(m.hasMatch()) << vem << " " << u.Svarstext.toStdString();
            const QChar L1 = m.captured(1)[0], L2 = m.captured(3)[0];
            // The letters are neighbours in the alphabet, the first unknown being the earlier one.
            // The equations are then read with L1 and L2 in that order, so the solution pairs with
            // captures 2 and 4.
            EXPECT_EQ(L2.unicode(), L1.unicode() + 1) << vem;
            for (QChar c : {L1, L2}) EXPECT_FALSE(QStringLiteral("ijklopuv").contains(c)) << vem;
            const auto [ö, un] = Klammerparet(u.Uppgiftstext);
            const auto e1 = LäsLinjär(ö, L1, L2), e2 = LäsLinjär(un, L1, L2);
            ASSERT_TRUE(e1 && e2) << vem << " " << u.Uppgiftstext.toStdString();
            const auto l = Lös(*e1, *e2);
            ASSERT_TRUE(l) << vem << ": determinant 0";
            // The comparison is between exact fractions, so no tolerance can hide a wrong answer.
            EXPECT_EQ(l->first, (Bråktal{m.captured(2).toLongLong(), 1})) << vem;
            EXPECT_EQ(l->second, (Bråktal{m.captured(4).toLongLong(), 1})) << vem;
            // The worked solution must contain the answer word for word, blanks and marks
            // included.
            EXPECT_TRUE(u.Lösningstext.contains(m.captured(0))) << vem;
            rader += RaderStämmer(u.Lösningstext, L1, L2, l->first, l->second, vem);
            EXPECT_FALSE(u.HarFigur || u.HarSvarsfigur) << vem;
        }
        // Averaged over the seeds, at least three rows must have been read for each exercise, 450
        // in all. Type 1 has the limit 0 and is exempt.
        EXPECT_GE(rader, 150 * (typ == 1 ? 0 : 3)) << "typ " << typ << ": too few worked rows read";
    }
}

TEST_F(Ekvationssystem, Textuppgifterna) {
    for (int frö = 1; frö <= 150; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        {   // 16: the system from the question's sum and difference.
            const Uppgiftsplats& u = GenereraMedFrö(16, frö);
            // The first letter is left out so that the pattern matches both at the start of a
            // sentence and inside one.
            const QStringList s = Fånga(u.Uppgiftstext, "umman (?:av två olika tal|av dem) är (-?\\d+)");
            const QStringList d = Fånga(u.Uppgiftstext, "ifferensen (?:mellan två olika tal|mellan dem) är (-?\\d+)");
            // The system is x + y = s and x - y = d, with c holding minus the right side. For s 7
            // and d 2 the solution is x = 4,5 and y = 2,5; the answer pattern demands ",5", so one
            // of s and d must be odd and the other even.
            const Linjär e1{{1, 1}, {1, 1}, {-s[1].toLongLong(), 1}}, e2{{1, 1}, {-1, 1}, {-d[1].toLongLong(), 1}};
            const auto l = Lös(e1, e2);
            ASSERT_TRUE(l);
            const QStringList a = Fånga(u.Svarstext, "Talen är Ó (-?\\d+,5)Ò# och #Ó(-?\\d+,5)Ò#");
            EXPECT_EQ(Decimal(a[1]), l->first) << vem;
            EXPECT_EQ(Decimal(a[2]), l->second) << vem;
            const auto [ö, un] = Klammerparet(u.Lösningstext);
            const auto b1 = LäsLinjär(ö, u'x', u'y'), b2 = LäsLinjär(un, u'x', u'y');
            ASSERT_TRUE(b1 && b2) << vem;
            // The brace is compared through its solution, not term by term, so its equations may
            // be arranged in another way. Only x is compared here; the row check that follows uses
            // both values.
            EXPECT_EQ(Lös(*b1, *b2)->first, l->first) << vem;
            EXPECT_GE(RaderStämmer(u.Lösningstext, u'x', u'y', l->first, l->second, vem), 5) << vem;
        }
        {   // 17: the fees solve the system, whose right sides are the question's totals.
            const Uppgiftsplats& u = GenereraMedFrö(17, frö);
            const QStringList t1 = Fånga(u.Uppgiftstext, "kostade det #([\\d,]+) kr\\.# ");
            const QStringList t2 = Fånga(u.Uppgiftstext, "avgiften #([\\d,]+) kr\\.# ");
            const auto [ö, un] = Klammerparet(u.Lösningstext);
            const auto e1 = LäsLinjär(ö, u'x', u'y'), e2 = LäsLinjär(un, u'x', u'y');
            ASSERT_TRUE(e1 && e2) << vem;
            // The equation is held as left minus right, so the total is -c: x + 3y = 117,5 has c =
            // -117,5.
            EXPECT_EQ(-e1->c, Decimal(t1[1])) << vem;
            EXPECT_EQ(-e2->c, Decimal(t2[1])) << vem;
            // The first family has one adult, so x has the coefficient 1 and can be solved out
            // directly.
            EXPECT_EQ(e1->a, (Bråktal{1, 1})) << vem;
            const auto l = Lös(*e1, *e2);
            ASSERT_TRUE(l) << vem;
            const QStringList a = Fånga(u.Svarstext, "Óvuxna (\\d+) krÒ# och #Óbarn ([\\d,]+) krÒ");
            EXPECT_EQ(Decimal(a[1]), l->first) << vem;
            EXPECT_EQ(Decimal(a[2]), l->second) << vem;
            // A fee written with a comma must have exactly two decimals, such as 22,50; a whole
            // fee passes without any.
            EXPECT_TRUE(a[2].contains(u',') ? a[2].section(u',', 1).size() == 2 : true) << vem;
            EXPECT_GE(RaderStämmer(u.Lösningstext, u'x', u'y', l->first, l->second, vem), 6) << vem;
        }
    }
}

TEST_F(Ekvationssystem, GrafiskLösning) {
    const QRegularExpression heltal(QStringLiteral("ÓB/Ò #Óx Ã (-?\\d+)Ò# och #Óy Ã (-?\\d+)Ò#"));
    const QRegularExpression decimal(QStringLiteral("ÓSvar:Ò #Óx Ã (-?\\d+,\\d)Ò# och #Óy Ã (-?\\d+,\\d)Ò#"));
    for (int typ = 12; typ <= 15; ++typ) {
        for (int frö = 1; frö <= 300; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const auto [ö, un] = Klammerparet(u.Uppgiftstext);
            const auto e1 = LäsLinjär(ö, u'x', u'y'), e2 = LäsLinjär(un, u'x', u'y');
            ASSERT_TRUE(e1 && e2) << vem << " " << u.Uppgiftstext.toStdString();
            const auto l = Lös(*e1, *e2);
            ASSERT_TRUE(l) << vem;
            const double x = Dbl(l->first), y = Dbl(l->second);
            // The point must lie within the drawn range and off both axes.
            EXPECT_TRUE(std::fabs(x) <= 4 && std::fabs(y) <= 4 && x != 0 && y != 0) << vem;
            if (typ == 12) {
                const auto m = heltal.match(u.Svarstext);
                ASSERT_TRUE(m.hasMatch()) << vem;
                EXPECT_EQ(l->first, (Bråktal{m.captured(1).toLongLong(), 1})) << vem;
                EXPECT_EQ(l->second, (Bråktal{m.captured(2).toLongLong(), 1})) << vem;
                // With different sizes, an answer that swaps the coordinates cannot agree with the
                // point.
                EXPECT_NE(std::fabs(x), std::fabs(y)) << vem;
            } else {
                const auto m = decimal.match(u.Svarstext);
                ASSERT_TRUE(m.hasMatch()) << vem << " " << u.Svarstext.toStdString();
                EXPECT_EQ(m.captured(1), TalTillSträng(x, 1, true)) << vem;
                EXPECT_EQ(m.captured(2), TalTillSträng(y, 1, true)) << vem;
                // One coordinate may be whole, as in (-11/3, -4), but not both.
                EXPECT_FALSE(l->first.n == 1 && l->second.n == 1) << vem << ": a whole point";
            }
            EXPECT_EQ(u.HarFigur, typ <= 13) << vem;
            EXPECT_EQ(u.HarSvarsfigur, typ >= 14) << vem;
            // Types 12 and 13 carry the figure with the question, 14 and 15 with the answer, so
            // the lines are read from different strings. The four fields are slope and intercept
            // of one line, then of the other, counted from 1.
            const Figurdata f(typ <= 13 ? u.FigurParameter : u.FigurParameterSvar);
            ASSERT_EQ(f.Antal(), 4) << vem;
            // A negative product also rules out a slope of 0 and parallel lines, so there is
            // exactly one crossing.
            EXPECT_LT(f.Tal(1) * f.Tal(3), 0) << vem << ": the slopes have opposite signs";
            for (int i : {1, 3}) EXPECT_NEAR(f.Tal(i) * x + f.Tal(i + 1), y, 1e-4) << vem;
            // The printed equations are the drawn lines: same slope and intercept.
            for (const Linjär& e : {*e1, *e2}) {
                // Solving ax + by + c = 0 for y gives the slope -a/b and the intercept -c/b; 15x -
                // 6y = 1 gives 2,5 and -1/6. An equation may match either line, so the order in
                // the figure is left free.
                const double k = -Dbl(e.a) / Dbl(e.b), mm = -Dbl(e.c) / Dbl(e.b);
                EXPECT_TRUE((std::fabs(k - f.Tal(1)) < 1e-5 && std::fabs(mm - f.Tal(2)) < 1e-4) ||
                            (std::fabs(k - f.Tal(3)) < 1e-5 && std::fabs(mm - f.Tal(4)) < 1e-4))
                    << vem;
            }
            // The count is not used: these exercises are solved by drawing, and the rows that do
            // read as equations only have to be true.
            RaderStämmer(u.Lösningstext, u'x', u'y', l->first, l->second, vem);
        }
    }
}

}  // namespace zok::test
