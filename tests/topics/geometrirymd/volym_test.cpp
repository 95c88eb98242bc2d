// Topic 31, types 6 to 26: answer checks that recompute every volume and
// conversion from the numbers read back from the question (or the figure
// string), exactly, and the worked cases.

#include "topics/geometrirymd/geometrirymd.h"

#include "../momentfixtur.h"

#include "core/figurdata.h"
#include "core/txt.h"

#include <cmath>
#include <numbers>
#include <set>

namespace zok::test::geometrirymd {
namespace {

constexpr int kMoment = 31;
// Random exercises are run with seeds 1 to this number, so a failing seed can be run again on its
// own.
constexpr int kFrön = 150;

class Volym : public Momentfixtur {
protected:
    // Generera prescribes the draws, so an exact text can be expected. Frö lets a seed choose
    // them, so the numbers must be read back from the exercise.
    static Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    static Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
};

// A decimal text with comma ("0,0037", "5000") as a whole number of
// 10^-skala.
long long Skalat(const QString& text, int skala) {
    // Works on the digits as text, so no floating-point error enters the comparisons: "0,0037"
    // with skala 6 becomes "0" and "003700", which reads as 3700.
    QString t = text.trimmed();
    const qsizetype k = t.indexOf(u',');
    QString heltal = k < 0 ? t : t.left(k), dec = k < 0 ? QString() : t.mid(k + 1);
    // More decimals than skala would leave the result on a finer scale than the caller compares
    // with, so that is reported as a failure.
    EXPECT_LE(dec.size(), skala) << text.toStdString();
    while (dec.size() < skala) dec += u'0';
    return (heltal + dec).toLongLong();
}

// A whole number rounded half up to `siffror` significant digits.
long long Gällande(long long tal, int siffror) {
    // steg grows by tens until at most `siffror` digits of tal remain above it. For 456533 and two
    // digits it stops at 10000, where 45 is left.
    long long steg = 1, gräns = 1;
    for (int i = 0; i < siffror; ++i) gräns *= 10;
    while (tal / steg >= gräns) steg *= 10;
    // Adding half a step before the whole division rounds a tie upwards: 3850 with steg 100 gives
    // 3900. A number that already has few enough digits keeps steg 1 and comes back unchanged.
    return (tal + steg / 2) / steg * steg;
}

// A whole number of 10^-exponent written as a decimal text with comma and
// no trailing zeros.
QString Decimaltext(long long tal, int exponent) {
    // Zeros are put in front until at least one digit stands before the comma: 5 with exponent 2
    // becomes "005" and then "0,05".
    QString s = QString::number(tal);
    while (s.size() <= exponent) s.prepend(u'0');
    QString heltal = s.left(s.size() - exponent), dec = s.mid(s.size() - exponent);
    while (dec.endsWith(u'0')) dec.chop(1);
    // When all decimals were zeros the comma goes too, so 23400 with exponent 2 gives "234".
    return dec.isEmpty() ? heltal : heltal + u',' + dec;
}

// The powers of the cubic units in steps of 1000 from mm³.
int Steg(const QString& enhet) {
    if (enhet == QStringLiteral("mm³")) return 0;
    if (enhet == QStringLiteral("cm³")) return 1;
    if (enhet == QStringLiteral("dm³")) return 2;
    // Any other unit fails the test here but still counts as m³, so the caller gets a number to go
    // on with.
    EXPECT_EQ(enhet, QStringLiteral("m³"));
    return 3;
}

TEST_F(Volym, Nr6Och8Enheterna) {
    for (int val = 1; val <= 3; ++val) {
        const Uppgiftsplats& p = Generera(6, {Drag(val, 1, 3), Drag(1, 1, 2)});
        const QString enhet = Figurdata(p.FigurParameter).Text(1);
        EXPECT_EQ(enhet, QString::fromUtf8(val == 1 ? "cm" : val == 2 ? "dm" : "m"));
        // The third unit has no prefix, so its name is plain "kubikmeter".
        EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó1 ", enhet, "³Ò# (kubik", val == 1 ? "centi" : val == 2 ? "deci" : "",
                                             "meter)")));
        // From "tex " on, the solution lists the remaining units: the one already given as the
        // answer must be absent, and exactly three names must be left.
        const QString lista = p.Lösningstext.mid(p.Lösningstext.indexOf(QStringLiteral("tex ")));
        EXPECT_FALSE(lista.contains(Txt("(kubik", val == 1 ? "centi" : val == 2 ? "deci" : "", "meter)"))) << val;
        EXPECT_EQ(lista.count(QStringLiteral("(kubik")), 3);
    }
    const char* stor[] = {"cm", "dm", "m"};
    // Paired by index with stor: a thousand cubes with the side små[i] fill one with the side
    // stor[i].
    const char* små[] = {"mm", "cm", "dm"};
    for (int val = 1; val <= 3; ++val) {
        const Uppgiftsplats& p = Generera(8, {Drag(val, 1, 3), Drag(3, 3, 4)});
        EXPECT_TRUE(p.Svarstext.contains(Txt("Det går Ó1000 ", små[val - 1], "³ på #1 ", stor[val - 1], "³Ò")));
        // The other two equalities, never the exercise's own.
        const QString rest = p.Lösningstext.mid(p.Lösningstext.indexOf(QStringLiteral("(På samma sätt")));
        EXPECT_EQ(rest.count(QStringLiteral("1000 ")), 2);
        EXPECT_FALSE(rest.contains(Txt(små[val - 1], "³ på #1 ", stor[val - 1], "³")));
    }
}

TEST_F(Volym, Nr7AntaletSmåkuber) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = Frö(7, frö);
        const QStringList c = Fånga(p.Lösningstext, "innehåller (\\d+) rader med (\\d+) småkuber.*Totalt (\\d+) lager");
        const QStringList a = Fånga(p.Svarstext, "Ó(\\d+) småkuberÒ");
        // Three groups and the whole match make four entries. With fewer, the seed is skipped so
        // that the indexing below stays in range.
        if (c.size() < 4 || a.size() < 2) continue;
        const long long d = H(c[1]), l = H(c[2]), h = H(c[3]);
        EXPECT_EQ(H(a[1]), l * d * h);
        // The three sides must differ, so with d = 5 both l and h are at least 6.
        EXPECT_TRUE(l != h && d != l && d != h && d >= 4 && d <= 5 && l >= 5 && h >= 5);
        // The figure string keeps the sides in the order l, h, d, while the solution text names
        // the rows, d, first.
        const Figurdata f(p.FigurParameter);
        EXPECT_EQ(f.TalSomHeltal(1), l);
        EXPECT_EQ(f.TalSomHeltal(2), h);
        EXPECT_EQ(f.TalSomHeltal(3), d);
    }
}

// Every conversion item: the answer's value times 1000 per step between the
// units is the question's value, exactly.
TEST_F(Volym, Nr9Och10OmvandlingarnaStämmer) {
    for (int typ : {9, 10})
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = Frö(typ, frö);
            const int antal = typ == 9 ? 6 : 5;
            EXPECT_TRUE(p.Uppgiftstext.startsWith(Txt("Hur många ", NyRad())));
            // Collects the units converted from in items A to C, which must be three different
            // ones.
            std::set<QString> parAtillC;
            for (int i = 0; i < antal; ++i) {
                const QString b(QChar(u'A' + i));
                // f holds the unit asked for, the number and the unit given. The answer turns this
                // round, so the unit asked for comes last in s.
                const QStringList f = Fånga(p.Uppgiftstext, Txt("#", b, "/ (\\S+) är ([\\d,]+) (\\S+)#").toUtf8().constData());
                const QStringList s =
                    Fånga(p.Svarstext, Txt("#Ó", b, "/Ò ([\\d,]+) (\\S+) = Ó([\\d,]+) (\\S+)Ò#").toUtf8().constData());
                if (f.size() < 4 || s.size() < 5) continue;
                // 9: "dm³ är 5000 cm³" -> "5000 cm³ = 5 dm³"; 10: "cm³ är 3,7 dm³" -> "3,7 dm³ = 3700 cm³".
                EXPECT_EQ(f[2], s[1]);
                EXPECT_EQ(f[3], s[2]);
                EXPECT_EQ(f[1], s[4]);
                // Positive when the conversion goes to a smaller unit, where the number grows: dm³
                // to cm³ gives 2 - 1 = 1.
                const int steg = Steg(s[2]) - Steg(s[4]);
                // Only the last item passes over a unit, as between cm³ and m³, which makes its
                // factor 1000 · 1000.
                EXPECT_EQ(std::abs(steg), i == antal - 1 ? 2 : 1) << b.toStdString();
                long long faktor = 1;
                for (int k = 0; k < std::abs(steg); ++k) faktor *= 1000;
                const long long från = Skalat(s[1], 6), till = Skalat(s[3], 6);
                // The side with the larger unit is multiplied and nothing is divided, so the
                // comparison stays exact. For 3,7 dm³ = 3700 cm³ it is 3700000 · 1000 against
                // 3700000000.
                EXPECT_EQ(steg > 0 ? från * faktor : från, steg > 0 ? till : till * faktor)
                    << typ << " " << p.Svarstext.toStdString();
                if (i < 3) parAtillC.insert(s[2]);
            }
            EXPECT_EQ(parAtillC.size(), 3u);
            EXPECT_EQ(p.Lösningstext, p.Svarstext);
        }
}

TEST_F(Volym, Nr11Till13RätblocketsVolym) {
    for (int typ : {11, 12, 13})
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = Frö(typ, frö);
            long long l, b, h;
            QString enhet;
            if (typ == 13) {
                // The unit is captured with the blank before it, so the expected text below can
                // join number and unit directly.
                const QStringList c = Fånga(p.Uppgiftstext, "längden #(\\d+)( [^ #,.]+),# bredden #(\\d+) [^ #,.]+# och höjden #(\\d+)");
                if (c.size() < 5) continue;
                l = H(c[1]), enhet = c[2], b = H(c[3]), h = H(c[4]);
            } else {
                const Figurdata f(p.FigurParameter);
                l = f.TalSomHeltal(1), b = f.TalSomHeltal(2), h = f.TalSomHeltal(3);
                // The unit stands in a different place in the two figure strings.
                enhet = f.Text(typ == 11 ? 5 : 4);
            }
            EXPECT_TRUE(l != b && l != h && b != h && b <= 5) << l << b << h;
            const QString V = Txt("#Ó", l * b * h, enhet, "³Ò.#");
            EXPECT_TRUE(p.Lösningstext.contains(V)) << p.Lösningstext.toStdString();
            // Type 11 leaves the answer text empty, so its volume is found in the solution alone.
            if (typ == 11) { EXPECT_TRUE(p.Svarstext.isEmpty()); }
            else EXPECT_TRUE(p.Svarstext.contains(V));
        }
}

TEST_F(Volym, Nr14AvrundatFrånDenExaktaProdukten) {
    // The sides are given in tenths. The first two cases round down and up, and 1,1 · 1,4 · 2,5 =
    // 3,85 is an exact tie that must go up to 3,9.
    struct Fall { int a, c, e; const char* V; const char* svar; } fall[] = {
        {11, 11, 11, "1,331", "1,3"}, {77, 77, 77, "456,533", "460"}, {11, 14, 25, "3,85", "3,9"}};
    for (const Fall& f : fall) {
        const Uppgiftsplats& p =
            Generera(14, {Drag(1, 1, 3), Drag(f.a, 11, 77), Drag(f.c, 11, 77), Drag(f.e, 11, 77)});
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#V Ã ", f.V, "# "))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(Txt("Volymen Ã #Ó", f.svar, " cm³Ò#"))) << p.Svarstext.toStdString();
    }
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = Frö(14, frö);
        const QStringList c = Fånga(p.Uppgiftstext, "längden till #(\\d),(\\d)( [^ #,.]+),# bredden till #(\\d),(\\d) [^ #,.]+# och höjden till #(\\d),(\\d)");
        const QStringList a = Fånga(p.Svarstext, "Volymen Ã #Ó([\\d,]+)( [^ #,.]+)³");
        if (c.size() < 8 || a.size() < 3) continue;
        // The digits on both sides of the comma are joined, so 1,4 becomes 14 tenths. Three such
        // factors give thousandths, which is why the answer is read with three decimals.
        const long long produkt = H(c[1] + c[2]) * H(c[4] + c[5]) * H(c[6] + c[7]);
        EXPECT_EQ(Skalat(a[1], 3), Gällande(produkt, 2)) << produkt;
        EXPECT_EQ(a[2], c[3]);
    }
}

TEST_F(Volym, Nr15IMellanenhetenOchStörreEnheten) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = Frö(15, frö);
        const QStringList c =
            Fånga(p.Uppgiftstext, "längden är (\\d+) ([^ #,.]+), bredden (\\d),(\\d) ([^ #,.]+) och höjden är (\\d),(\\d) ([^ #,.]+)\\. ");
        if (c.size() < 9) continue;
        // The length is a whole number of the smallest unit, while width and height are read as
        // tenths of their own units. A height of 1,5 dm thus becomes 15, already whole
        // centimetres.
        const long long L = H(c[1]), B = H(c[3] + c[4]), Hh = H(c[6] + c[7]);
        EXPECT_TRUE(L >= 61 && L <= 99 && L % 10 != 0);
        // In the middle unit: L/10 · B/10 · Hh -> hundredths.
        const long long hundradelar = L * B * Hh;
        const QString mitt = c[5], stor = c[8];
        const long long avrundat = Gällande(hundradelar, 2);
        // 100000 hundredths are 1000 of the middle unit, or one of the larger. From there on the
        // answer gives both units. The exact product decides, not the rounded one.
        if (hundradelar >= 100000) {
            const QStringList a = Fånga(p.Svarstext, "Volymen Ã Ó([\\d,]+) ([^ ^]+)\\^3»#  #\\(Ã Ó([\\d,]+)  ([^ ^]+)\\^3»Ò\\)");
            if (a.size() < 5) continue;
            // One of the larger unit is 100000 hundredths of the middle one, so five decimals here
            // and two below bring both values to the same scale: 1,2 dm³ and 1200 cm³ are both
            // 120000.
            EXPECT_EQ(Skalat(a[1], 5), avrundat);
            EXPECT_EQ(a[2], stor);
            EXPECT_EQ(Skalat(a[3], 2), avrundat);
            EXPECT_EQ(a[4], mitt);
        } else {
            const QStringList a = Fånga(p.Svarstext, "Volymen Ã Ó([\\d,]+)  ([^ ^]+)\\^3»Ò\\.");
            if (a.size() < 3) continue;
            EXPECT_EQ(Skalat(a[1], 2), avrundat);
            EXPECT_EQ(a[2], mitt);
        }
        // The solution must show the product before rounding.
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#V = ", Decimaltext(hundradelar, 2), "#")));
    }
}

TEST_F(Volym, Nr18Och22BottenareanGångerHöjden) {
    for (int typ : {18, 22})
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = Frö(typ, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "bottenarean #(\\d+)( [^ #,.]+)\\^2»# och höjden #(\\d+) [^ #,.]+\\.# ");
            if (c.size() < 4) continue;
            const long long B = H(c[1]), h = H(c[3]);
            // The third of the product must be whole, or the division in the expected text would
            // cut off a remainder.
            if (typ == 22) { EXPECT_EQ(B * h % 3, 0); }
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Volymen är #Ó", typ == 18 ? B * h : B * h / 3, c[2], "^3»Ò.# "));
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        }
}

// The exact multiple of pi and its value rounded from the full pi.
TEST_F(Volym, Nr19Nr23Nr26MultipelnAvPi) {
    // Worked cases: cylinder r 5, h 3; cone r 5, h 3; sphere r 3 and 6.
    EXPECT_TRUE(Generera(19, {Drag(2, 2, 3), Drag(5, 3, 5), Drag(3, 3, 7)}).Svarstext.contains(
        QStringLiteral("#Ó75þ cm^3»# Ã #236 cm^3».Ò# ")));
    // The cone is a third of the cylinder above: 5·5·3/3 = 25, and 25 pi is 78,5.
    EXPECT_TRUE(Generera(23, {Drag(2, 2, 3), Drag(5, 2, 5), Drag(3, 3, 7)}).Svarstext.contains(
        QStringLiteral("#Ó25þ cm^3»# Ã #79 cm^3».Ò# ")));
    // r 4, h 6: 96 pi is 301,6.
    EXPECT_TRUE(Generera(19, {Drag(3, 2, 3), Drag(4, 3, 5), Drag(6, 3, 7)}).Svarstext.contains(
        QStringLiteral("#Ó96þ dm^3»# Ã #302 dm^3».Ò# ")));
    // The second draw gives radius 3 for 1 and radius 6 for 2. Both are multiples of three, so
    // 4·r³/3 is whole: 4·27/3 = 36.
    const Uppgiftsplats& k3 = Generera(26, {Drag(2, 2, 3), Drag(1, 1, 2)});
    EXPECT_TRUE(k3.Svarstext.contains(QStringLiteral("#Ó36þ cm^3»# Ã #113 cm^3».Ò# ")));
    EXPECT_TRUE(k3.Lösningstext.contains(QStringLiteral("#V = ß4·þ·3·3·3÷3¶ = ß108þ÷3¶# ")));
    // r 6: 288 pi is 904,8.
    EXPECT_TRUE(Generera(26, {Drag(3, 2, 3), Drag(2, 1, 2)}).Svarstext.contains(
        QStringLiteral("#Ó288þ dm^3»# Ã #905 dm^3».Ò# ")));
    for (int typ : {19, 23})
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = Frö(typ, frö);
            const Figurdata f(p.FigurParameter);
            const long long r = f.TalSomHeltal(1), h = f.TalSomHeltal(2);
            EXPECT_NE(r, h);
            // Three times the multiple of pi, so that one division serves both solids: r 5 and h 3
            // give 225 for the cylinder and 75 for the cone.
            const long long tre = typ == 19 ? 3 * r * r * h : r * r * h;
            // Matters for the cone, where r 4 and h 5 would give 80 and no whole multiple. The
            // test stops here, since k would be cut off.
            ASSERT_EQ(tre % 3, 0);
            const long long k = tre / 3;
            // Rounding from 3,14 can give another whole number: 96 · 3,14 is 301,44, while 96 pi
            // rounds to 302.
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Volymen är #Ó", k, "þ", f.Text(3), "^3»# Ã #",
                                       std::llround(k * std::numbers::pi), f.Text(3), "^3».Ò# "));
            EXPECT_TRUE(p.Lösningstext.contains(Txt(k, "þ# ")));
        }
}

}  // namespace
}  // namespace zok::test::geometrirymd
