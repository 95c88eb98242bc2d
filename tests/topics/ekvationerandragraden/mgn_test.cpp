// 41: both roots of the answer satisfy the question's fraction equation with
// no denominator zero, and the quadratic rows hold at them.

#include "andragrad_fixtur.h"

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

}  // namespace

TEST_F(EkvationerAndraGraden, MgnRötternaUppfyllerBråkekvationen) {
    const Bråktal noll{0, 1};
    for (int frö = 1; frö <= 200; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(41, frö);
        const std::string vem = "frö " + std::to_string(frö) + " " + u.Uppgiftstext.toStdString();
        const QString ekv = Fånga(u.Uppgiftstext, "#(.*) = 0 #")[1];
        const QChar L = Fånga(u.Svarstext, "#Ó([xyz])¿1«")[1].at(0);
        const QStringList r = Fånga(UtanMärken(u.Svarstext), "¿1« = ([-0-9,ß÷¶]+)[\\s\\S]*¿2« = ([-0-9,ß÷¶]+)");
        const auto x1 = LäsRotvärde(r[1]), x2 = LäsRotvärde(r[2]);
        ASSERT_TRUE(x1 && x2) << vem;
        EXPECT_FALSE(*x1 == *x2) << vem;
        // The three denominators: never zero at a root, and the sum zero.
        const QStringList nämnare = Fånga(ekv, "÷([^¶]*)¶[^÷]*÷([^¶]*)¶[^÷]*÷([^¶]*)¶");
        for (const Bråktal& x : {*x1, *x2}) {
            const Bokstavsvärden v{{L, x}};
            for (int i = 1; i <= 3; ++i) {
                const auto n = Värde(nämnare[i], v);
                ASSERT_TRUE(n) << vem << " " << nämnare[i].toStdString();
                EXPECT_FALSE(*n == noll) << vem;
            }
            const auto summa = Värde(ekv, v);
            ASSERT_TRUE(summa) << vem;
            EXPECT_EQ(*summa, noll) << vem << " vid " << x;
        }
        // Rows 5-8 (the equations after "förkorta") hold at both roots.
        const QString efter = u.Lösningstext.section(S("förkorta"), 1);
        int lästa = 0;
        for (const QString& rad : efter.split(u'\n')) {
            if (!rad.contains(QStringLiteral("= 0")) || rad.contains(QStringLiteral("Svar"))) continue;
            const auto e = LäsEkvation(rad, L);
            if (!e) continue;
            ++lästa;
            EXPECT_EQ(e->Värde(*x1), noll) << vem << " " << rad.toStdString();
            EXPECT_EQ(e->Värde(*x2), noll) << vem << " " << rad.toStdString();
        }
        EXPECT_GE(lästa, 4) << vem;
    }
}

TEST_F(EkvationerAndraGraden, MgnFallet) {
    // a 1, b 2, c -3, d -5, e 2: O 7, q -2, K 8, N 56, P -144.
    const auto& u = Generera(41, {Obekantdrag('x'), Drag(1, 1, 3), Drag(2, 2, 5), Drag(-3, -5, 5), Drag(-5, -5, 5),
                                  Drag(2, -5, 5)});
    EXPECT_EQ(u.Uppgiftstext,
              S("Lös ekvationen  \n#ß1÷4x^2» - 12x + 9¶ - ß2÷14x - 21¶ - ß5÷4x^2» - 9¶ = 0 #"));
    EXPECT_TRUE(u.Lösningstext.contains(S("#8x^2» + 56x - 144 = 0 # "))) << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(S("- 8x^2» + 18"))) << u.Lösningstext.toStdString();
    EXPECT_EQ(u.Svarstext, S("ÓSvar:Ò #Óx¿1« = 2Ò# \n#Óx¿2« = -9Ò#"));
}

}  // namespace zok::test
