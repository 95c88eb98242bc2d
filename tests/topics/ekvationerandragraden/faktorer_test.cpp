// 37 and 38: the roots of the factored form, and an equation made from two
// roots, checked by putting the roots into the equations of the texts.

#include "andragrad_fixtur.h"

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// 38: the expanded answer and the factored form both vanish at the two
// numbers of the question and at nothing else; the roots have opposite
// signs and different sizes.
TEST_F(EkvationerAndraGraden, EkvationAvTvåRötter) {
    const Bråktal noll{0, 1};
    for (int frö = 1; frö <= 200; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(38, frö);
        const QStringList r = Fånga(u.Uppgiftstext, "lösningarna (-?\\d) och (-?\\d) ");
        const long long a = H(r[1]), b = H(r[2]);
        EXPECT_LT(a * b, 0);
        EXPECT_NE(a, -b);
        const QStringList e = Fånga(UtanMärken(u.Svarstext), "Svar: ([^\\n]*= 0) [\\s\\S]*eller ([^\\n]*=0)\\]");
        for (const QString& ekv : {e[1], e[2]}) {
            const QChar L = ekv.at(ekv.indexOf(u'(') >= 0 ? ekv.indexOf(u'(') + 1 : 0);
            const auto f = LäsEkvation(ekv, L);
            ASSERT_TRUE(f) << ekv.toStdString();
            EXPECT_EQ(f->a, (Bråktal{1, 1})) << ekv.toStdString();
            EXPECT_EQ(f->Värde({a, 1}), noll) << ekv.toStdString();
            EXPECT_EQ(f->Värde({b, 1}), noll) << ekv.toStdString();
        }
    }
}

TEST_F(EkvationerAndraGraden, FaktorFallen) {
    // 37: 3 and -7 as drawn.
    const auto& p = Generera(37, {Obekantdrag('x'), Drag(3, -9, 9), Drag(-7, -9, 9)});
    EXPECT_EQ(p.Uppgiftstext, S("Lös ekvationen  \n#(x - 3) · (x + 7) = 0# "));
    EXPECT_EQ(p.Svarstext, S("ÓSvar: #x¿1« = 3# \n#x¿2« = -7Ò#  \n"));
    // 38: a pair of the same sign turns the first: 3 and 4 become -3 and 4.
    const auto& q = Generera(38, {Obekantdrag('x'), Drag(3, -9, 9), Drag(4, -9, 9)});
    EXPECT_EQ(q.Uppgiftstext, S("Hitta på en andragradsekvation med lösningarna -3 och 4  \n"));
    EXPECT_EQ(q.Svarstext, S("ÓSvar: #x² - x - 12 = 0Ò#  \n[eller #Ó(x + 3)·(x - 4)=0Ò]#  \n"));
}

}  // namespace zok::test
