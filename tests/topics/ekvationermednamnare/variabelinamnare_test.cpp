// Topic 12's types with the variable in a denominator (25-31) and the
// resistors in parallel (32, 33): the answers recomputed exactly from the
// question's numbers, every equation row of a solution holding at the
// answer with no denominator 0, and worked cases with chosen draws.

#include "mednamnare_fixtur.h"

#include "../talallmant/talallmant_fixtur.h"

#include <numeric>

namespace zok::test {
namespace variabelinamnare {

// The row with the letter L replaced by the value x, fractions as
// bracketed quotients and a product sign wherever one is implied, for the
// evaluator: "ß-9x÷-9¶" becomes "((-9·(20/9))/(-9))".
QString Insatt(QString rad, QChar L, Bråktal x) {
    rad.remove(u'#').remove(u'Ó').remove(u'Ò').remove(u'\n');
    const QString värde = QStringLiteral("(%1/%2)").arg(x.t).arg(x.n);
    QString ut;
    QChar före;   // the last character other than a blank
    for (QChar c : rad) {
        if (c == u' ') continue;
        if (c == L) {
            if (före.isDigit() || före == u')') ut += QStringLiteral("·");
            ut += värde;
            före = u')';
            continue;
        }
        if (c == u'ß') ut += QStringLiteral("((");
        else if (c == u'÷') ut += QStringLiteral(")/(");
        else if (c == u'¶') ut += QStringLiteral("))");
        else ut += c;
        före = ut.back();
    }
    return ut;
}

// Whether the equation row holds at x, every denominator non-zero.
bool HållerVid(const QString& rad, QChar L, Bråktal x) {
    const QStringList sidor = Insatt(rad, L, x).split(u'=');
    if (sidor.size() != 2) return false;
    const auto v = Värdera(sidor[0]), h = Värdera(sidor[1]);
    return v && h && *v == *h;
}

Bråktal DecimalVärde(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    EXPECT_TRUE(v) << t.toStdString();
    return v.value_or(Bråktal{0, 1});
}

}  // namespace variabelinamnare

namespace {

using namespace variabelinamnare;

class MedVariabelINämnaren : public EkvationerMedNämnare, public ::testing::WithParamInterface<int> {};

// 28-31: the answer solves the question (and only that value of the
// checked ones does), every equation row holds at it, the decimal form
// stands exactly when the value is not whole and has three decimals at most.
TEST_P(MedVariabelINämnaren, SvaretLöserFråganOchVarjeRadHållerVidDet) {
    const int typ = GetParam();
    for (int frö = 1; frö <= 200; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
        const QChar L = Obekanta(u.Uppgiftstext);
        const auto x = SvarsvärdeMedNämnare(u.Svarstext);
        ASSERT_TRUE(x) << typ << ": " << u.Svarstext.toStdString();
        ASSERT_NE(x->t, 0) << typ << ": " << u.Uppgiftstext.toStdString();
        const QString fråga = u.Uppgiftstext.mid(u.Uppgiftstext.indexOf(u'\n') + 1);
        EXPECT_TRUE(HållerVid(fråga, L, *x)) << typ << ": " << fråga.toStdString() << " vid " << *x;
        EXPECT_FALSE(HållerVid(fråga, L, *x + Bråktal{1, 1})) << typ << ": " << fråga.toStdString();
        const QStringList rader = Ekvationsrader(u.Lösningstext);
        EXPECT_GE(rader.size(), 3) << u.Lösningstext.toStdString();
        for (const QString& rad : rader)
            EXPECT_TRUE(HållerVid(rad, L, *x)) << typ << ": «" << rad.toStdString() << "» vid " << *x;
        EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext)) << typ;
        const long long n = Nämnaren(*x);
        const auto decimal = Decimalform(u.Svarstext);
        EXPECT_EQ(decimal.has_value(), n != 1 && 1000 % n == 0) << typ << ": " << u.Svarstext.toStdString();
        if (decimal) { EXPECT_EQ(*decimal, *x) << u.Svarstext.toStdString(); }
    }
}

INSTANTIATE_TEST_SUITE_P(Typer, MedVariabelINämnaren, ::testing::Values(28, 29, 30, 31));

// 25-27: the MGN is the least common multiple of the number parts of the
// denominators times the letter, and the question's fractions fit each type.
TEST_F(EkvationerMedNämnare, MgnMedVariabelINämnaren) {
    for (int typ : {25, 26, 27})
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const QStringList svar = Fånga(u.Svarstext, "Ó(?:MGN = )?(\\d+)([abcxyz])Ò");
            const QChar w = svar.value(2).at(0);
            long long mgn = 1;
            int medBokstav = 0;
            const QRegularExpression bråk(QString::fromUtf8("ß(\\d+) ?÷(\\d*)([abcxyz]?)¶"));
            for (auto it = bråk.globalMatch(u.Uppgiftstext); it.hasNext();) {
                const auto m = it.next();
                if (!m.captured(3).isEmpty()) {
                    EXPECT_EQ(m.captured(3).at(0), w) << u.Uppgiftstext.toStdString();
                    ++medBokstav;
                }
                const long long d = m.captured(2).isEmpty() ? 1 : H(m.captured(2));
                if (typ == 25 && m.captured(3).isEmpty()) { EXPECT_LT(H(m.captured(1)), d); }
                mgn = std::lcm(mgn, d);
            }
            EXPECT_EQ(medBokstav, typ == 25 ? 1 : 2) << u.Uppgiftstext.toStdString();
            EXPECT_EQ(H(svar.value(1)), mgn) << u.Uppgiftstext.toStdString();
            if (typ == 26) { EXPECT_FALSE(u.Lösningstext.isEmpty()); }
        }
}

// 32, 33: 1/R1 = 1/R2 + 1/R3 from the numbers read back, and the rows of
// the worked solution agree with them.
TEST_F(EkvationerMedNämnare, ParallellkopplingensResistanser) {
    const Bråktal ett{1, 1};
    for (int frö = 1; frö <= 120; ++frö) {
        const Uppgiftsplats& u32 = GenereraMedFrö(32, frö);
        const QStringList c = Fånga(u32.Uppgiftstext, "R2 är på #(\\d+) Õ# och R3 #(\\d+) Õ");
        const Bråktal R2 = DecimalVärde(c.value(1)), R3 = DecimalVärde(c.value(2));
        const Bråktal R1 = DecimalVärde(Fånga(u32.Svarstext, "Resistansen är #([\\d,]+) Õ").value(1));
        EXPECT_EQ(ett / R1, ett / R2 + ett / R3) << u32.Uppgiftstext.toStdString();
        EXPECT_FALSE(R2 == R3);
        const QStringList r = Fånga(u32.Lösningstext, "#(\\d+) = (\\d+)x#  \n");
        EXPECT_EQ(H(r.value(1)), R2.t * R3.t);
        EXPECT_EQ(H(r.value(2)), R2.t + R3.t);
        EXPECT_TRUE(u32.HarFigur);

        const Uppgiftsplats& u33 = GenereraMedFrö(33, frö);
        const QStringList d = Fånga(u33.Uppgiftstext, "R3 är på #(\\d+) Õ# .* skall bli #(\\d+) Õ");
        const Bråktal r3 = DecimalVärde(d.value(1)), r1 = DecimalVärde(d.value(2));
        const Bråktal r2 = DecimalVärde(Fånga(u33.Svarstext, "vara #([\\d,]+) Õ").value(1));
        EXPECT_EQ(ett / r1, ett / r2 + ett / r3) << u33.Uppgiftstext.toStdString();
        EXPECT_FALSE(r2 == r3);
        const long long M = std::lcm(r1.t, r3.t);
        EXPECT_TRUE(u33.Lösningstext.contains(Txt("#MGN är  ", M, "x # ")));
        EXPECT_TRUE(u33.Lösningstext.contains(Txt("#", M / r1.t - M / r3.t, "x = ", M, "# ")));
        // (M/R1 - M/R3)·x = M gives R2.
        EXPECT_EQ((Bråktal{M, M / r1.t - M / r3.t}), r2);
    }
}

using T = frmEkvationerMedNämnare;

TEST_F(EkvationerMedNämnare, Nr28MedMinusISvaret) {
    // Letter x, a 3, b 4, c 5, layout 7.
    const Uppgiftsplats& u =
        Generera(28, {Xyz('x'), Drag(3, 2, 9), Drag(4, 2, 9), Drag(5, 2, 9), Drag(7, 1, 8)});
    EXPECT_EQ(u.Uppgiftstext, QString::fromUtf8("Lös ekvationen  \n#ß3÷x¶ + ß4÷5¶ = 0 # \n"));
    EXPECT_EQ(u.Lösningstext,
              QString::fromUtf8("MGN = 5x \n(Multiplicera ekvationen med MGN)  \n#ßÓ5xÒ·3÷x¶ + ßÓ5xÒ·4÷5¶ = 0 # \n"
                                "(Förkorta ´´bort´´ nämnarna)  \n#15 + 4x = 0# \n#4x =  -15# \n#ß4x÷4¶ = ß-15÷4¶# \n"
                                "ÓSvar:Ò #Óx = -3ß3÷4¶Ò#  #(Óx = -3,75Ò)#"));
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = -3ß3÷4¶Ò#  #(Óx = -3,75Ò)#"));
    EXPECT_EQ(u.Skrivrader, 1);
}

TEST_F(EkvationerMedNämnare, Nr29MedFörkortadRad) {
    // Letter x, d 6, c 8, a 5, b 3, layout 2.
    const Uppgiftsplats& u = Generera(
        29, {Xyz('x'), Drag(6, 2, 12), Drag(8, 2, 12), Drag(5, 2, 9), Drag(3, 2, 9), Drag(2, 1, 8)});
    EXPECT_EQ(u.Uppgiftstext, QString::fromUtf8("Lös ekvationen  \n#ß3÷8¶ = ß5÷6x¶# \n"));
    EXPECT_TRUE(u.Lösningstext.contains(
        QString::fromUtf8("#ßÓ24xÒ·3÷8¶ = ßÓ24xÒ·5÷6x¶# \n(Förkorta ´´bort´´ nämnarna)  \n"
                          "#ß3·x·3÷1¶ = ß4·1·5÷1·1¶# \n#9x = 20# \n#ß9x÷9¶ = ß20÷9¶# \nÓSvar:Ò #Óx = 2ß2÷9¶Ò# ")))
        << u.Lösningstext.toStdString();
}

TEST_F(EkvationerMedNämnare, Nr30ILäge4) {
    // Letter x, d 3, 5, 2; u 2, 1, -1; layout 4.
    const Uppgiftsplats& u =
        Generera(30, {Xyz('x'), Drag(3, 2, 9), Drag(5, 2, 9), Drag(2, 2, 9), Drag(2, -2, 2), Drag(1, -4, 4),
                      Drag(-1, -1, 1), Drag(4, 1, 7)});
    EXPECT_EQ(u.Uppgiftstext, QString::fromUtf8("Lös ekvationen  \n# ß2÷3x¶ = -  ß1÷5¶ +  ß1÷2¶# \n"));
    EXPECT_EQ(u.Lösningstext,
              QString::fromUtf8("MGN = 30x \n# ßÓ30x·Ò2÷3x¶ = -  ßÓ30xÒ·1÷5¶ +  ßÓ30x·Ò1÷2¶# \n"
                                "# ß10·1·2÷1·1¶ = -  ß6·x·1÷1¶ +  ß15·x·1÷1¶# \n#20 =  -6x + 15x# \n"
                                "#6x - 15x =  -20# \n#-9x =  -20# \n#ß-9x÷-9¶ = ß-20÷-9¶# \nÓSvar:Ò #Óx = 2ß2÷9¶Ò# "));
}

TEST_F(EkvationerMedNämnare, Nr31RitarOmNärXTermernaTarUtVarandra) {
    // First attempt: D 6, 4, 5, 2, 6, 3 with T -1, -1, -2, 1, -1, -1, so
    // the three variable fractions cancel and only x = 0, which they
    // exclude, would be left; it is drawn again. Second attempt: D 2, 3, 4,
    // 2, 3, 4 with T -1, 1, -1, -1, 1, 1 and the order 4172536.
    std::vector<double> drag{Xyz('x')};
    const auto försök = [&](std::initializer_list<int> D, std::initializer_list<int> T) {
        std::vector<int> d(D);
        drag.push_back(Drag(d[0], 2, 9));
        drag.push_back(Drag(d[1], 2, 9));
        drag.push_back(Drag(d[2], 2, 9));
        drag.push_back(Drag(d[3], 2, 9));
        drag.push_back(Drag(d[4], 2, 9));
        drag.push_back(Drag(d[5], 2, 9));
        std::size_t i = 0;
        for (int t : T) {
            drag.push_back(Drag(t, 1 - d[i], d[i] - 1));
            ++i;
        }
    };
    försök({6, 4, 5, 2, 6, 3}, {-1, -1, -2, 1, -1, -1});
    försök({2, 3, 4, 2, 3, 4}, {-1, 1, -1, -1, 1, 1});
    for (double o : DragFörOrdning(QStringLiteral("4172536"))) drag.push_back(o);
    const Uppgiftsplats& u = Generera(31, drag);
    EXPECT_EQ(u.Uppgiftstext, QString::fromUtf8("Lös ekvationen  \n#- ß1÷2x¶ - ß1÷2¶ =  - ß1÷3¶ - ß1÷3x¶ + ß1÷4¶ "
                                                 "- ß1÷4x¶#"));
    EXPECT_TRUE(u.Lösningstext.startsWith(QString::fromUtf8(
        "MGN = 12x \n#- ßÓ12xÒ·1÷2x¶ - ßÓ12xÒ·1÷2¶ =  - ßÓ12xÒ·1÷3¶ - ßÓ12xÒ·1÷3x¶ + ßÓ12xÒ·1÷4¶ - ßÓ12xÒ·1÷4x¶#  \n"
        "#- ß6·1·1÷1·1¶ - ß6·x·1÷1¶ =  - ß4·x·1÷1¶ - ß4·1·1÷1·1¶ + ß3·x·1÷1¶ - ß3·1·1÷1·1¶#  \n")))
        << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("#-5x =  -1#  \n#x =ß-1÷-5¶#  \n")));
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = ß1÷5¶Ò#  #(Óx = 0,2Ò)# "));
}

TEST_F(EkvationerMedNämnare, ResistorernaHarFigurÄvenIInnehållslistan) {
    Flaggor().KortBeskrivning = true;
    for (int typ : {32, 33}) {
        const Uppgiftsplats& u = Generera(typ, {});
        EXPECT_TRUE(u.HarFigur) << typ;
        EXPECT_FALSE(u.HarSvarsfigur) << typ;
        EXPECT_EQ(u.Uppgiftstext, Txt("#1. ", u.Uppgiftsrubrik, "# ")) << typ;
    }
    // The MGN types list their typeset titles.
    const Uppgiftsplats& u = Generera(31, {});
    EXPECT_EQ(u.Uppgiftsrubrik, QString::fromUtf8("Lös ekv.  ß1÷2x¶ - ß3÷5¶ + ß1÷3¶ = ß2÷3x¶ + ß1÷6¶ - ß3÷4x¶ "));
    Flaggor().KortBeskrivning = false;
}

}  // namespace
}  // namespace zok::test
