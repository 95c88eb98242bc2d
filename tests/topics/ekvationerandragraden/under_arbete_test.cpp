// The unrouted types 57-59: 57's roots satisfy its squared equation and the
// listed values agree with the square-root equation; the worked case; what
// 58 and 59 write and leave.

#include "andragrad_fixtur.h"

#include "core/dispatcher.h"

#include <cmath>

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

Bråktal Tal(const QString& t) {
    const auto v = LäsRotvärde(t);
    EXPECT_TRUE(v) << t.toStdString();
    return v.value_or(Bråktal{});
}

void Kör57(bool kort = false) {
    Byte nr = 1;
    Generator<frmEkvationerAndraGraden>().Nr57(nr, kort);
}

}  // namespace

// √(L + a) = L + b squared is L² + pL + q = 0 with p = 2b - 1, q = b² - a;
// x1 and x2 are its roots in whole hundredths, and the question's a and b
// are the listed ones.
TEST_F(EkvationerAndraGraden, Rotekvationen57) {
    for (int frö = 1; frö <= 300; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Kör57();
        const Uppgiftsplats& u = Plats(1);
        const std::string vem = "frö " + std::to_string(frö);
        const QStringList q = Fånga(u.Uppgiftstext, "^ \\n# ® ([xyz]) ([+-]) (\\d+)¤ = [xyz] ([+-]) ([0-9,]+)# $");
        ASSERT_EQ(q.size(), 6) << u.Uppgiftstext.toStdString();
        const QStringList v = Fånga(u.Lösningstext, "a = (-?\\d+) \\nb = (-?[0-9,]+) \\nc = (\\d+) \\np = (-?[0-9,]+) \\n"
                                                    "q = (-?[0-9,]+) \\nx1 = (-?[0-9,]+) \\nx2 = (-?[0-9,]+) \\nVarv = (\\d+) \\n");
        ASSERT_EQ(v.size(), 9) << u.Lösningstext.toStdString();
        const Bråktal a = Tal(v[1]), b = Tal(v[2]), p = Tal(v[4]), qq = Tal(v[5]), x1 = Tal(v[6]), x2 = Tal(v[7]);
        EXPECT_EQ(q[2] == "-" ? -Tal(q[3]) : Tal(q[3]), a) << vem;
        EXPECT_EQ(q[4] == "-" ? -Tal(q[5]) : Tal(q[5]), b) << vem;
        EXPECT_FALSE((a == Bråktal{} || a == Bråktal{1, 1} || a == Bråktal{-1, 1})) << vem;
        const long long c = H(v[3]);
        EXPECT_EQ(b, ((a * a + Bråktal{1 - c * c, 1}) * Bråktal{1, 4})) << vem;
        EXPECT_EQ(p, (b * Bråktal{2, 1} + Bråktal{-1, 1})) << vem;
        EXPECT_EQ(qq, b * b + -a) << vem;
        EXPECT_FALSE(x1 == x2) << vem;
        const auto e = LäsEkvation(u.Lösningstext.split(u'\n').at(0), q[1].at(0));
        ASSERT_TRUE(e) << u.Lösningstext.toStdString();
        for (const Bråktal& x : {x1, x2}) {
            // The squared row writes b² to six figures (138,0625 as 138,063).
            const Bråktal r = e->Värde(x);
            EXPECT_LE(std::abs(static_cast<double>(r.t) / static_cast<double>(r.n)), 0.0005 + 1e-12) << vem << " " << x;
            EXPECT_EQ(x * x + p * x + qq, Bråktal{}) << vem;
            const Bråktal h = x * Bråktal{100, 1};
            EXPECT_EQ(h.t % h.n, 0) << vem << " " << x;   // whole hundredths
        }
        EXPECT_TRUE(u.Lösningstext.endsWith(S("#x¿1,2« = - ßp÷2¶ ± ® (ßp÷2¶)^2» - q¤# ")));
        EXPECT_TRUE(u.Svarstext.isEmpty());
    }
}

TEST_F(EkvationerAndraGraden, FallUtanförKatalogen) {
    // 57: x, a -7, c 9 in the first attempt; a 4, c 3 gives the root 0.
    {
        SkriptadSlump skript;
        for (double d : {Obekantdrag('x'), Drag(-7, -9, 9), Drag(9, 2, 9)}) skript.Lägg(d);
        MedSlump med(skript);
        Kör57();
        EXPECT_EQ(skript.Kvar(), 0u);
    }
    EXPECT_EQ(Plats(1).Uppgiftstext, S(" \n# ® x - 7¤ = x - 7,75# "));
    EXPECT_TRUE(Plats(1).Lösningstext.startsWith(
        S("#x - 7 = x² - 15,5x + 60,0625#  \na = -7 \nb = -7,75 \nc = 9 \np = -16,5 \nq = 67,0625 \nx1 = 9,25 \n"
          "x2 = 7,25 \nVarv = 1 \n")))
        << Plats(1).Lösningstext.toStdString();
    EXPECT_EQ(Plats(1).UppgiftVersion, 70);
    EXPECT_EQ(Plats(1).SkärmFaktor, 11);
    {
        SkriptadSlump skript;
        for (double d : {Obekantdrag('x'), Drag(4, -9, 9), Drag(3, 2, 9)}) skript.Lägg(d);
        MedSlump med(skript);
        Kör57();
    }
    EXPECT_EQ(Plats(1).Uppgiftstext, S(" \n# ® x + 4¤ = x + 2# "));
    EXPECT_TRUE(Plats(1).Lösningstext.contains(S("x1 = 0 \nx2 = -3 \n"))) << Plats(1).Lösningstext.toStdString();

    // 58 and 59 leave the answer, the writing rows and (58) the version alone.
    Uppgiftsplats& u = Plats(1);
    u.UppgiftVersion = 5;
    u.Svarstext = S("kvar");
    u.Skrivrader = 9;
    Byte nr = 1;
    Generator<frmEkvationerAndraGraden>().Nr58(nr, false);
    EXPECT_EQ(u.Uppgiftsrubrik, S("Lös (x + 3)·(x - 7) · x = 0"));
    EXPECT_EQ(u.UppgiftVersion, 5);
    EXPECT_TRUE(u.Uppgiftstext.isEmpty() && u.Lösningstext.isEmpty());
    EXPECT_EQ(u.Svarstext, S("kvar"));
    EXPECT_EQ(u.Skrivrader, 9);
    Generator<frmEkvationerAndraGraden>().Nr59(nr, true);
    EXPECT_EQ(u.Uppgiftsrubrik, S("Faktorisera x² - 4x + 77"));
    EXPECT_EQ(u.UppgiftVersion, 70);
    EXPECT_EQ(u.Uppgiftsbeskrivning, S("Här kan alla tre faktorerna bli 0 för olika värden på variabeln. "));
    Generator<frmEkvationerAndraGraden>().Nr59(nr, false);
    EXPECT_EQ(u.Uppgiftsbeskrivning, S("Faktorisera x² - 4x + 77 gm att först lösa x² - 4x + 77 = 0"));
    EXPECT_EQ(u.Svarstext, S("kvar"));
    // No exercise number reaches them.
    Plats(1).Uppgiftstext = S("orörd");
    for (int nr2 : {57, 58, 59}) {
        KörUppgift(10, static_cast<Byte>(nr2), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, S("orörd")) << nr2;
    }
}

}  // namespace zok::test
