// Topic 14, types 8 and 9: every accepted root pair in every layout read
// back exactly (the answer solves the question and the other listed root
// does not, the squared lines hold at both roots, p and q of the pq row are
// those of the collected line, each tested side equals the value shown),
// the rejection of root pairs, and worked cases.

#include "rotekvation_fixtur.h"

#include "topics/ekvationmedrottecken/ekvationmedrottecken_intern.h"

#include "core/slump.h"

#include <utility>
#include <vector>

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The ordered pairs (a, b) the root loop accepts, found by offering each
// allowed pair followed by a known good one.
std::vector<std::pair<int, int>> GodkändaPar() {
    std::vector<std::pair<int, int>> par;
    for (int a = -9; a <= 9; ++a)
        for (int b = -9; b <= 9; ++b) {
            // For a negative a both b = a and b = -a are passed over, for a positive a just b = a.
            // So (-3, 3) is left out here while (3, -3) is offered.
            if (a == 0 || b == 0 || b == a || b == (a < 0 ? -a : a)) continue;
            SkriptadSlump s;
            // The pair (-4, 2) comes last so that the root loop has something to accept after a
            // rejection and does not run out of scripted draws.
            for (double u : {Nio(a), Nio(b), Nio(-4), Nio(2)}) s.Lägg(u);
            ekvationmedrottecken::Rotpar r;
            {
                MedSlump med(s);
                r = ekvationmedrottecken::DraRotpar();
            }
            // Two draws left means that the loop stopped after the offered pair. A rejected pair
            // makes it go on to (-4, 2), which leaves none.
            if (s.Kvar() == 2) {
                // The draws are twice the roots: a = -4 stands for the root -2. That is how halves
                // such as -4,5 come about.
                EXPECT_EQ(r.r1 * 2, a);
                par.emplace_back(a, b);
            }
        }
    return par;
}

class Prövning : public Rotekvationer {};

TEST_F(Prövning, RotparenSomGodtas) {
    const auto par = GodkändaPar();
    // The count is asserted first, since with an empty list the loops over the pairs would pass
    // without testing anything.
    ASSERT_EQ(par.size(), 36u);
    for (const auto& [a, b] : par) {
        const Bråktal r1{a, 2}, r2{b, 2};
        // Squaring ® x + d¤ = x + c gives x² + (2c - 1)x + c² - d = 0, so c = (p + 1)/2 and d = c²
        // - q with q = r1 · r2. The roots -2 and 1 give p = 1, c = 1 and d = 1 + 2 = 3.
        const Bråktal p = -(r1 + r2), c = (p + Bråktal{1, 1}) * Bråktal{1, 2};
        const Bråktal d = c * c + -(r1 * r2);
        // c ≠ d keeps out roots one apart, where the smaller root's side
        // r + c would be 0 and the product test would reject a true root.
        EXPECT_FALSE(c == d);
        for (const Bråktal r : {r1, r2}) EXPECT_FALSE(r + c == Bråktal{}) << a << " " << b;
        const long long skillnad = a > b ? a - b : b - a;
        // The difference is counted in halves, so the roots lie 3, 5 or 7 apart. The two values of
        // r + c always add up to 1, which makes them 2 and -1, 3 and -2, or 4 and -3.
        EXPECT_TRUE(skillnad == 6 || skillnad == 10 || skillnad == 14) << a << " " << b;
    }
}

// The question's equation between the first pair of "#".
QString Frågeekvation(const Uppgiftsplats& u) { return Fånga(u.Uppgiftstext, "#(.*)#")[1]; }

// The ASSERT lines leave just this function, so the caller goes on with the next case. The trace
// names the case that failed.
void KontrolleraPrövning(const Uppgiftsplats& u, int typ, int a, int b, int layout) {
    SCOPED_TRACE(testing::Message() << "typ " << typ << " a " << a << " b " << b << " layout " << layout);
    const QChar L = u'x';
    const Bråktal r1{a, 2}, r2{b, 2};
    // The larger root is the true one: its r + c is positive, while that of the smaller root is
    // negative and can't equal a square root. For -2 and 1 with c = 1 the sides are -1 and 2.
    const Bråktal sann = a > b ? r1 : r2, falsk = a > b ? r2 : r1;
    const auto svar = LäsRotvärde(Fånga(u.Svarstext, "Svar: x = (-?[0-9,]+)")[1]);
    ASSERT_TRUE(svar);
    EXPECT_EQ(*svar, sann);
    EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext));

    const QString fråga = Frågeekvation(u);
    EXPECT_EQ(Håller(fråga, L, sann), std::optional<bool>(true)) << fråga.toStdString();
    EXPECT_EQ(Håller(fråga, L, falsk), std::optional<bool>(false)) << fråga.toStdString();

    const QStringList rader = Rader(u.Lösningstext);
    // The row numbers below count from this heading, which is row 0 in type 8 and row 2 in type 9,
    // where the root is first moved to a side of its own.
    const int k = static_cast<int>(rader.indexOf(S("Ekvationen kvadreras ")));
    ASSERT_GE(k, 0);
    if (typ == 9) {
        // The root made to stand alone: the same equation as the question.
        EXPECT_EQ(Håller(rader[1], L, sann), std::optional<bool>(true)) << rader[1].toStdString();
        EXPECT_EQ(Håller(rader[1], L, falsk), std::optional<bool>(false)) << rader[1].toStdString();
    }
    // These are the squared row, the row with the terms gathered on one side and the collected
    // row. Squaring lets the false root in, so both roots must satisfy them.
    for (int i = 1; i <= 3; ++i)
        for (const Bråktal r : {r1, r2})
            EXPECT_EQ(Håller(rader[k + i], L, r), std::optional<bool>(true)) << rader[k + i].toStdString();
    const auto rad3 = LäsEkvation(rader[k + 3], L);
    ASSERT_TRUE(rad3);
    const QStringList pq = Fånga(rader[k + 4], "#p = (-?[0-9,]+)# och #q = (-?[0-9,]+)#");
    // Division by the leading coefficient gives the same p and q whether the collected terms stand
    // to the left or to the right of the equals sign.
    EXPECT_EQ(LäsRotvärde(pq[1]), std::optional<Bråktal>(rad3->b / rad3->a));
    EXPECT_EQ(LäsRotvärde(pq[2]), std::optional<Bråktal>(rad3->c / rad3->a));
    const QStringList listade = Fånga(rader[k + 7], "x¿1« = (-?[0-9,]+)# och  #x¿2« = (-?[0-9,]+)#");
    // x1 and x2 follow the order of the draws, not their size, so x1 belongs to a even when a is
    // the larger.
    EXPECT_EQ(LäsRotvärde(listade[1]), std::optional<Bråktal>(r1));
    EXPECT_EQ(LäsRotvärde(listade[2]), std::optional<Bråktal>(r2));

    // Each tested side equals the value written after it; one root passes.
    int lika = 0, olika = 0;
    for (const QString& rad : rader) {
        QString t = rad;
        if (t.contains(S(" = VL"))) ++lika;
        if (t.contains(S(" ¥ VL"))) ++olika;
        // The verdict has to go before the search for a further equals sign, because " = VL" holds
        // one itself.
        t.remove(S(" = VL")).remove(S(" ¥ VL"));
        const auto m = QRegularExpression(S("^#?[VH]L = (.*)$")).match(t);
        // Rows such as "#VL = -4#" show a value without a calculation and have nothing to compare.
        if (!m.hasMatch() || !m.captured(1).contains(u'=')) continue;
        // x has already been replaced by the tested root in these rows, so the zero passed for it
        // plays no part. "-2 + 1 = -1" is read as an equation between two numbers.
        EXPECT_EQ(Håller(m.captured(1), L, Bråktal{}), std::optional<bool>(true)) << rad.toStdString();
    }
    EXPECT_EQ(lika, 1);
    EXPECT_EQ(olika, 1);
}

TEST_F(Prövning, VarjeRotparIVarjeLayoutPrövasExakt) {
    const auto par = GodkändaPar();
    for (int typ : {8, 9})
        for (const auto& [a, b] : par)
            for (int layout = 1; layout <= 8; ++layout) {
                // 36 pairs, 8 layouts and 2 types make 576 exercises.
                const Uppgiftsplats& u = Generera(typ, {Obekantdrag('x'), Nio(a), Nio(b), Drag(layout, 1, 8)});
                KontrolleraPrövning(u, typ, a, b, layout);
            }
}

TEST_F(Prövning, Typ8RäknatExempel) {
    const Uppgiftsplats& u = Generera(8, {Obekantdrag('x'), Nio(-4), Nio(2), Drag(1, 1, 8)});
    EXPECT_EQ(u.Uppgiftstext, S("Lös ekvationen  \n#® x + 3¤ = x + 1#  \n"));
    // The list ends with an empty string because the text ends with a row break, and splitting
    // there leaves an empty last row.
    const QStringList väntat = {
        S("Ekvationen kvadreras "),
        S("#x + 3 = x² + 2x + 1# "),
        S("#0 = x² + 2x - x + 1 - 3# "),
        S("#0 = x² + x - 2# "),
        S("pq-formeln med #p = 1# och #q = -2# "),
        S(" #x = - ß1÷2¶ ± ® (ß1÷2¶)^2» - (-2)¤#  "),
        S(" #x = -0,5 ± ® 0,25 + 2¤#  "),
        S("#x¿1« = -2# och  #x¿2« = 1# "),
        S("Prövning av #x = -2# "),
        S("VL =  #® -2 + 3¤#  = 1# "),
        S("HL = -2 + 1 = -1#  ¥ VL "),
        S("Prövning av #x = 1# "),
        S("VL =  #® 1 + 3¤#  = 2# "),
        S("HL = 1 + 1 = 2#  = VL "),
        S("#ÓSvar: x = 1Ò# "),
        QString(),
    };
    EXPECT_EQ(Rader(u.Lösningstext), väntat);
    EXPECT_EQ(u.Svarstext, S("#ÓSvar: x = 1Ò#  \n"));

    // The roots -4,5 and -1,5 give p = 6 and q = 6,75, hence c = 3,5 and d = 12,25 - 6,75 = 5,5.
    const Uppgiftsplats& halvor = Generera(8, {Obekantdrag('x'), Nio(-9), Nio(-3), Drag(1, 1, 8)});
    EXPECT_TRUE(halvor.Uppgiftstext.contains(S("#® x + 5,5¤ = x + 3,5#")));
    EXPECT_TRUE(halvor.Lösningstext.contains(S("pq-formeln med #p = 6# och #q = 6,75#")));
    EXPECT_EQ(halvor.Svarstext, S("#ÓSvar: x = -1,5Ò#  \n"));

    // d = -0,5 right after the equals sign: two blanks before its minus.
    const Uppgiftsplats& negativ = Generera(8, {Obekantdrag('x'), Nio(3), Nio(9), Drag(7, 1, 8)});
    EXPECT_TRUE(negativ.Lösningstext.contains(S("#x² - 5x + 6,25 =  -0,5 + x#")));
    EXPECT_TRUE(negativ.Uppgiftstext.contains(S("#x - 2,5 = ® -0,5 + x¤#")));
}

TEST_F(Prövning, Typ9RäknatExempel) {
    // The roots -4 and -1 give p = 5, c = 3 and d = 9 - 4 = 5. Testing -4 gives -3 + 1 = -2 on the
    // right, so it falls; -1 gives -3 + 2 = -1 and stands.
    const Uppgiftsplats& u = Generera(9, {Obekantdrag('x'), Nio(-8), Nio(-2), Drag(6, 1, 8)});
    EXPECT_EQ(u.Uppgiftstext, S("Lös ekvationen  \n#x =  -3 + ® x + 5¤ #  \n"));
    const QStringList rader = Rader(u.Lösningstext);
    ASSERT_EQ(rader.size(), 18);
    EXPECT_EQ(rader[1], S("#3 + x = ® x + 5¤# "));
    EXPECT_EQ(rader[3], S("#9 + 6x + x² = x + 5# "));
    EXPECT_EQ(rader[4], S("#x² + 6x - x + 9 - 5 = 0# "));
    EXPECT_EQ(rader[5], S("#x² + 5x + 4 = 0# "));
    EXPECT_EQ(rader[8], S(" #x = -2,5 ± ® 6,25 - 4¤#  "));
    EXPECT_EQ(rader[11], S("#VL = -4# "));
    EXPECT_EQ(rader[12], S("#HL = -3 +  ® -4 + 5¤  = -2 ¥ VL #"));
    EXPECT_EQ(rader[15], S("#HL = -3 +  ® -1 + 5¤  = -1 = VL #"));
    EXPECT_EQ(rader[16], S("#ÓSvar: x = -1Ò# "));

    // In layout 1 everything stands on the left, so the test compares with 0: 1 + 4 - 3 = 2 for
    // the false root and 2 + 1 - 3 = 0 for the true one.
    const Uppgiftsplats& l1 = Generera(9, {Obekantdrag('x'), Nio(-8), Nio(-2), Drag(1, 1, 8)});
    EXPECT_TRUE(l1.Uppgiftstext.contains(S("#® x + 5¤ - x - 3 = 0#")));
    EXPECT_TRUE(l1.Lösningstext.contains(S("#VL = ® -4 + 5¤ + 4 - 3 = 2#  \n#HL = 0  ¥ VL # ")));
    EXPECT_TRUE(l1.Lösningstext.contains(S("#VL =  ® -1 + 5¤ + 1 - 3 = 0#  \n#HL = 0  = VL # ")));

    const Uppgiftsplats& halvor = Generera(9, {Obekantdrag('x'), Nio(-9), Nio(1), Drag(1, 1, 8)});
    EXPECT_TRUE(halvor.Lösningstext.contains(S("#q = -2,25#")));
    EXPECT_EQ(halvor.Svarstext, S("#ÓSvar: x = 0,5Ò#  \n"));
}

TEST_F(Prövning, PqRadernaÄrÄmne10s) {
    const auto& g = Generator<frmEkvationMedRottecken>();
    const QString x = S("x");
    // Rows 1 to 5 take the same p and q a step further each time: (-1,5)² - 2 = 0,25, whose root
    // is 0,5. A negative p/2 keeps its brackets until row 3 works out the sign.
    EXPECT_EQ(g.pqFormeln1(x, -3, 2), S(" #x = - ß(-3)÷2¶ ± ® (ß-3÷2¶)^2» - 2¤# "));
    EXPECT_EQ(g.pqFormeln2(x, -3, 2), S(" #x = - (-1,5) ± ® (-1,5)^2» - 2¤# "));
    EXPECT_EQ(g.pqFormeln3(x, -3, 2), S(" #x = 1,5 ± ® 2,25 - 2¤# "));
    EXPECT_EQ(g.pqFormeln4(x, -3, 2), S(" #x = 1,5 ± ® 0,25¤# "));
    EXPECT_EQ(g.pqFormeln5(x, -3, 2), S(" #x = 1,5 ± 0,5# "));
    // Row 6 gives one root alone, with the sign passed in, and leaves out both "x =" and the
    // surrounding marks.
    EXPECT_EQ(g.pqFormeln6(x, -3, 2, S("+")), S("1,5 + ® 0,25¤ "));
    // A negative q turns into an addition from row 2 on: 2² + 5 = 9, whose root is 3.
    EXPECT_EQ(g.pqFormeln1(x, 4, -5), S(" #x = - ß4÷2¶ ± ® (ß4÷2¶)^2» - (-5)¤# "));
    EXPECT_EQ(g.pqFormeln2(x, 4, -5), S(" #x = - 2 ± ® 2^2» + 5¤# "));
    EXPECT_EQ(g.pqFormeln3(x, 4, -5), S(" #x = -2 ± ® 4 + 5¤# "));
    EXPECT_EQ(g.pqFormeln4(x, 4, -5), S(" #x = -2 ± ® 9¤# "));
    EXPECT_EQ(g.pqFormeln5(x, 4, -5), S(" #x = -2 ± 3# "));
    EXPECT_EQ(g.pqFormeln6(x, 4, -5, S("+")), S(" -2 + ® 9¤ "));
    // p = 0, which the exercises never pass: rows 3 and 4 write "-0".
    EXPECT_EQ(g.pqFormeln3(x, 0, 4), S(" #x = -0 ± ® 0 - 4¤# "));
    EXPECT_EQ(g.pqFormeln6(x, 0, -4, QString()), S(" -0   ® 4¤ "));
}

}  // namespace

}  // namespace zok::test
