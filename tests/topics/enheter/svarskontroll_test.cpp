// The answers of both unit topics recomputed over many seeds from the
// numbers the question shows, with exact integers or decimals here, not
// with the generators' arithmetic.

#include "enheter_fixtur.h"

#include "core/taltillord.h"

#include <map>
#include <numeric>
#include <string>

namespace zok::test {
namespace {

// Generates one exercise per seed, picks the shown numbers out of its question, solution and
// answer texts with regular expressions, and works the answer out again to compare. Whole-number
// exercises are checked by integer products, the distance, time and speed rows by fractions, and
// the unit conversions and a few others by doubles. Since the texts are the only input, a changed
// wording in a generator needs the matching pattern changed here. Each block reads its exercise
// before the next one is generated.
constexpr int kFrön = 300;

QString Svar(const Uppgiftsplats& p) { return p.Svarstext; }

// Speed, distance, price per kilogram.
TEST_F(Enhetsfixtur, SvarskontrollEnklaTyper) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        {
            auto& p = GenereraMedFrö(17, 1, frö);
            const auto c = Fånga(p.Uppgiftstext, "på #(\\d+) (timmar|sekunder),# .*hastigheten #(\\d+) (km/h|m/s)");
            const auto s = Fånga(Svar(p), "#Ó(\\d+) (km|m)\\.Ò");
            // The time unit goes with the speed unit, so the plain product is the distance: 3
            // hours at 80 km/h give 240 km.
            EXPECT_EQ(H(s[1]), H(c[1]) * H(c[3]));
            EXPECT_EQ(s[2], c[4] == U("km/h") ? U("km") : U("m"));
            EXPECT_TRUE(p.Lösningstext.endsWith(Svar(p)));
        }
        {
            auto& p = GenereraMedFrö(17, 2, frö);
            const auto c = Fånga(p.Uppgiftstext, "på #(\\d+) minuter,# .*hastigheten #(\\d+) km/h");
            const auto s = Fånga(Svar(p), "#Ó(\\d+) km\\.Ò");
            // Multiplied out instead of divided, so the distance must come out whole: 45 minutes
            // at 80 km/h is 60 km, and 60 · 60 = 45 · 80.
            EXPECT_EQ(H(s[1]) * 60, H(c[1]) * H(c[2]));
        }
        for (int typ : {5, 6, 7}) {
            auto& p = GenereraMedFrö(17, typ, frö);
            // Type 6 shows the weight and then the cost; types 5 and 7 show the price per kilogram
            // first. The unit group does not capture, so the numbers are groups 1 and 2 in both
            // patterns.
            const auto tal = Fånga(p.Uppgiftstext, typ == 6 ? "#(\\d+) kg# .* #(\\d+) kr\\.#"
                                                            : "#(\\d+) kr/kg\\.#.*#(\\d+) (?:kg|kr)");
            const auto s = Fånga(Svar(p), "ÓSvar: (\\d+) ");
            const long long a = H(tal[1]), b = H(tal[2]), x = H(s[1]);
            if (typ == 5) { EXPECT_EQ(x, a * b); }
            // The product form also requires the division to come out even; a rounded price per
            // kilogram would fail.
            if (typ == 6) { EXPECT_EQ(x * a, b); }
            if (typ == 7) { EXPECT_EQ(x * a, b); }
            EXPECT_TRUE(p.Lösningstext.startsWith(Svar(p)));
        }
    }
}

// s = v·t, exactly: every number of the rows and the answer read back
// as an exact decimal, each rounding redone half up on the exact quotient or
// product (no tolerance: 8,85 rounds to 8,9). The answer is the unrounded
// value to two figures; the row before it shows its value with the figures
// it takes for that row to round to the answer (four at least).
TEST_F(Enhetsfixtur, SvävarenExaktUrVisadeTal) {
    // The value t/n. D leaves it unreduced, so equal values may have different parts and must be
    // compared by cross-multiplication.
    struct Kvot {
        long long t, n;
    };
    const auto D = [](const QString& s) {
        Kvot k{0, 1};
        const QStringList d = s.split(QLatin1Char(','));
        k.t = d[0].toLongLong();
        if (d.size() > 1)
            for (QChar c : d[1]) {
                // Each decimal moves the value one place and the denominator along with it: 8,85
                // goes 8/1, 88/10, 885/100. A text without a comma keeps the denominator 1.
                k.t = k.t * 10 + c.digitValue();
                k.n *= 10;
            }
        return k;
    };
    const auto mul = [](Kvot a, Kvot b) {
        Kvot k{a.t * b.t, a.n * b.n};
        // Reduced after every product so that chained calculations stay small. The products
        // themselves are formed first and must fit in a long long.
        const long long g = std::gcd(k.t, k.n);
        return Kvot{k.t / g, k.n / g};
    };
    // Multiplies by the inverse, so the divisor must not be zero.
    const auto div = [&](Kvot a, Kvot b) { return mul(a, Kvot{b.n, b.t}); };
    const auto G = [](Kvot k, int g) { return KvotGällande(k.t, k.n, g); };
    // A text that is k rounded to some count of figures, minst to eight.
    const auto Avrundning = [&](const QString& text, Kvot k, int minst) {
        for (int g = minst; g <= 8; ++g)
            if (G(k, g) == text) return true;
        return false;
    };
    const auto svar = [](const Uppgiftsplats& p, const char* enhet) {
        return Fånga(p.Svarstext, (std::string("ungefär #Ó([\\d,]+) ") + enhet).c_str())[1];
    };
    for (int frö = 1; frö <= 100; ++frö) {
        auto& p = GenereraMedFrö(17, 4, frö);
        const QString& f = p.Uppgiftstext;
        const QString& l = p.Lösningstext;
        const std::string vem = "frö " + std::to_string(frö) + "\n" + f.toStdString() + "\n" + l.toStdString();
        // The wording of the question tells which of six variants the seed gave; each has its own
        // rows in the solution.
        if (f.contains(U("Hur många sekunder"))) {
            const auto c = Fånga(f, "färdas #([\\d,]+) m#  med hastigheten #([\\d,]+) km/h");
            const auto r = Fånga(l, "ungefär #([\\d,]+) m/s\\.# .*#([\\d,]+) / ([\\d,]+) Ã ([\\d,]+)# ");
            // The speed in m/s to four figures: 60 km/h is 60000/3600, shown as 16,67.
            EXPECT_EQ(r[1], G(div(mul(D(c[2]), {1000, 1}), {3600, 1}), 4)) << vem;
            EXPECT_EQ(r[2], c[1]);
            EXPECT_EQ(r[3], r[1]);
            // Divides by the rounded speed from the row above, as the solution does, not by the
            // exact one.
            EXPECT_TRUE(Avrundning(r[4], div(D(c[1]), D(r[1])), 4)) << vem;
            EXPECT_EQ(svar(p, "sekunder"), G(div(D(c[1]), D(r[1])), 2)) << vem;
            // The answer must follow both from the unrounded quotient and from the figure the row
            // shows, so a reader who rounds the row gets the same two figures.
            EXPECT_EQ(svar(p, "sekunder"), G(D(r[4]), 2)) << vem;
        } else if (f.contains(U("tid i timmar"))) {
            // The seconds to four figures, then the hours from the seconds
            // to three figures, which the division shows.
            const auto c = Fånga(f, "färdas #([\\d,]+) m#  med hastigheten #([\\d,]+) m/s");
            const auto r = Fånga(l, "dvs ungefär ([\\d,]+)\\. .*Tid i timmar #([\\d,]+) / 3600# ");
            EXPECT_EQ(r[1], G(div(D(c[1]), D(c[2])), 4)) << vem;
            // Three figures here against four above. For 8700 m at 4,2 m/s the quotient 2071,43 is
            // shown first as 2071 and then as 2070.
            EXPECT_EQ(r[2], G(div(D(c[1]), D(c[2])), 3)) << vem;
            // Starts from the three-figure seconds: 2070 / 3600 is exactly 0,575, which half up
            // gives 0,58. Such a tie is why the calculation must stay exact.
            EXPECT_EQ(svar(p, "timmar"), G(div(D(r[2]), {3600, 1}), 2)) << vem;
        } else if (f.contains(U("meter per sekund"))) {
            // The answer is the speed in m/s to four figures, then two.
            const auto c = Fånga(f, "färdas #([\\d,]+) km# på ([\\d,]+) timmar");
            const auto r = Fånga(l, "dvs ungefär #([\\d,]+)\\.# .*\\n([\\d,]+) km/h motsvarar ([\\d,]+) meter .*"
                                    "#([\\d,]+) / 3600 Ã ([\\d,]+)# ");
            const Kvot k = div(D(c[1]), D(c[2]));
            EXPECT_TRUE(Avrundning(r[1], k, 4)) << vem;
            EXPECT_EQ(r[2], r[1]);
            EXPECT_EQ(D(r[3]).t * D(r[1]).n, D(r[1]).t * 1000 * D(r[3]).n) << vem;   // the km/h times 1000
            EXPECT_EQ(r[4], r[3]);
            // Taken from the unrounded speed here and from the shown product on the next line;
            // both must give the same four figures.
            EXPECT_EQ(r[5], G(div(mul(k, {1000, 1}), {3600, 1}), 4)) << vem;
            EXPECT_EQ(r[5], G(div(D(r[3]), {3600, 1}), 4)) << vem;
            EXPECT_EQ(svar(p, "m/s"), G(D(r[5]), 2)) << vem;
        } else if (f.contains(U("km per timme"))) {
            const auto c = Fånga(f, "färdas #([\\d,]+) m# på ([\\d,]+) sekunder");
            const auto r = Fånga(l, "dvs ungefär ([\\d,]+)\\. .*#([\\d,]+)·3600 Ã ([\\d,]+)# ");
            const Kvot v = div(D(c[1]), D(c[2]));
            EXPECT_TRUE(Avrundning(r[1], v, 4)) << vem;
            EXPECT_EQ(r[2], r[1]);
            // Metres per hour, from the unrounded speed and not from the rounded one in the row.
            EXPECT_TRUE(Avrundning(r[3], mul(v, {3600, 1}), 4)) << vem;
            // One m/s is 36/10 km/h, kept as a fraction so that ties remain exact.
            EXPECT_EQ(svar(p, "km/h"), G(mul(v, {36, 10}), 2)) << vem;
            EXPECT_EQ(svar(p, "km/h"), G(div(D(r[3]), {1000, 1}), 2)) << vem;
        } else if (f.contains(U("i km hinner"))) {
            const auto c = Fånga(f, "färdas ([\\d,]+) sekunder med hastigheten  #([\\d,]+) m/s");
            const auto r = Fånga(l, "Produkten blir ([\\d,]+) ");
            // Three figures are enough for this product, where the other variants ask for four.
            EXPECT_TRUE(Avrundning(r[1], mul(D(c[1]), D(c[2])), 3)) << vem;
            EXPECT_EQ(svar(p, "km"), G(div(mul(D(c[1]), D(c[2])), {1000, 1}), 2)) << vem;
            EXPECT_EQ(svar(p, "km"), G(div(D(r[1]), {1000, 1}), 2)) << vem;
        } else {
            // The product is written exactly (17 · 0,59 = 10,03).
            const auto c = Fånga(f, "färdas ([\\d,]+) timmar med hastighetenen  ([\\d,]+) km/h");
            const auto r = Fånga(l, "\\n([\\d,]+) · ([\\d,]+) = ([\\d,]+) ?\\n([\\d,]+) km = ([\\d,]+) m ");
            EXPECT_EQ(r[1], c[2]);
            EXPECT_EQ(r[2], c[1]);
            const Kvot e = mul(D(c[1]), D(c[2]));
            // Cross-multiplied because only e is reduced. For 15 · 0,59, e is 177/20 while the
            // text 8,85 reads as 885/100, and 885 · 20 = 177 · 100.
            EXPECT_EQ(D(r[3]).t * e.n, e.t * D(r[3]).n) << vem;
            EXPECT_EQ(r[4], r[3]);
            EXPECT_EQ(D(r[5]).t * e.n, e.t * 1000 * D(r[5]).n) << vem;
            EXPECT_EQ(svar(p, "m"), G(D(r[5]), 2)) << vem;
        }
        EXPECT_TRUE(l.contains(Svar(p).trimmed())) << vem;
    }
    // Seed 75: 15 · 0,59 = 8,85 km = 8850 m, about 8900 m (a single gave
    // 8849,9995 and 8800). Seed 45: 8700 m at 4,2 m/s is 2071 s, 0,58 h.
    EXPECT_TRUE(GenereraMedFrö(17, 4, 75).Lösningstext.contains(U("15 · 0,59 = 8,85")));
    // Reads the slot that the generation just above filled, so no other exercise may be generated
    // in between.
    EXPECT_EQ(svar(Plats(1), "m"), U("8900"));
    const auto& t = GenereraMedFrö(17, 4, 45);
    EXPECT_TRUE(t.Uppgiftstext.contains(U("färdas #8700 m#  med hastigheten #4,2 m/s"))) << t.Uppgiftstext.toStdString();
    EXPECT_EQ(svar(t, "timmar"), U("0,58"));
}

// The stone quotient of 17:8 (run by topic 39 as its 44) to tenths, half up
// on the exact quotient of the numbers its row shows: seed 29 writes
// 600/19,2 = 31,25 as 31,3, not the single's 31,2.
TEST_F(Enhetsfixtur, StenkvotenExakt) {
    for (int moment : {17, 39}) {
        for (int frö = 1; frö <= 100; ++frö) {
            auto& p = GenereraMedFrö(moment, moment == 17 ? 8 : 44, frö);
            // The denominator may have up to four decimals or none; without them group 3 is empty
            // and the scale stays 1.
            const auto r = Fånga(p.Uppgiftstext, "\\n(\\d+)/(\\d+)(?:,(\\d{1,4}))? Ã (\\d+),(\\d) ?\\n");
            long long nämnare = H(r[2]), skala = 1;
            for (QChar c : r[3]) {
                nämnare = nämnare * 10 + c.digitValue();
                skala *= 10;
            }
            const long long täljare = H(r[1]) * skala;   // L / m = täljare / nämnare
            // Compares tenths, rounded half up as floor(10q + 1/2). For 600/19,2 the parts are
            // 6000 and 192, and (120000 + 192) / 384 = 313, that is 31,3.
            EXPECT_EQ(H(r[4]) * 10 + H(r[5]), (20 * täljare + nämnare) / (2 * nämnare)) << frö << " " << p.Uppgiftstext.toStdString();
            EXPECT_TRUE(p.Lösningstext.contains(Txt(" Ã ", r[4], ",", r[5]))) << frö;
        }
        const auto& p = GenereraMedFrö(moment, moment == 17 ? 8 : 44, 29);
        EXPECT_TRUE(p.Uppgiftstext.contains(U("600/19,2 Ã 31,3"))) << p.Uppgiftstext.toStdString();
    }
}

TEST_F(Enhetsfixtur, SvarskontrollOrdproblem) {
    std::map<QString, long long> ord;
    // Exercise 10 writes its numbers in words, so the words for 1 to 60 are mapped back to values.
    for (int n = 1; n <= 60; ++n) ord[TalTillText(n, true)] = n;
    static const std::map<QString, double> metaller{{U("Aluminium"), 2.7}, {U("Bly"), 11.3}, {U("Järn"), 7.87},
                                                    {U("Koppar"), 8.96}, {U("Tenn"), 7.31}};
    for (int frö = 1; frö <= kFrön; ++frö) {
        {   // 8: the floor of 1000 L / (ρ·8f³/1000), in exact tenths and hundredths
            auto& p = GenereraMedFrö(17, 8, frö);
            const auto c = Fånga(p.Uppgiftstext, "höjden (\\d+) cm.*cirka #(\\d),(\\d) g/cm.*maxlast (\\d),(\\d+) ton");
            const long long f = H(c[1]), ρ10 = H(c[2]) * 10 + H(c[3]);
            // Hundredths of a ton from one or two decimals: 4,5 gives 450 and 4,25 gives 425. More
            // decimals would break the scale.
            const long long L100 = H(c[4]) * 100 + (c[5].size() == 1 ? H(c[5]) * 10 : H(c[5]));
            // The factor 100000 gathers the unit changes, and integer division gives the floor.
            // With f = 10, density 2,5 and load 3,50 a stone weighs 20 kg, and 35000000 / 200000 =
            // 175 stones.
            const long long k = L100 * 10 * 10000 / (ρ10 * 8 * f * f * f);
            EXPECT_TRUE(Svar(p).contains(Txt("fler än Ó", k, "Ò stenar"))) << Svar(p).toStdString();
        }
        {   // 9: r = t − round(x/3) with d = x tenths of a millimetre
            auto& p = GenereraMedFrö(17, 9, frö);
            const auto c = Fånga(p.Uppgiftstext, "^(\\S+) och (\\S+) tävlade.*segrade med #(\\d+) tusendelar.*var #(\\d),(\\d) mm#");
            const long long x = H(c[4]) * 10 + H(c[5]);
            // Adding 1 before the division rounds thirds to the nearest whole number: 4 gives 1
            // and 5 gives 2. The sign of r then tells who won: positive keeps the first-named
            // ahead, negative puts the second ahead, and zero is a tie.
            const long long r = H(c[3]) - (x + 1) / 3;   // x/3 is never a half
            if (r == 0) {
                EXPECT_TRUE(Svar(p).contains(U("lika snabba")));
            } else {
                EXPECT_TRUE(Svar(p).contains(Txt(r > 0 ? c[1] : c[2], r > 0 ? " var fortfarande" : " var i stället",
                                                 " snabbastÒ med ungefär ", std::abs(r), " tusendel")))
                    << Svar(p).toStdString();
            }
        }
        {   // 10: round(12545 / (n·T))
            auto& p = GenereraMedFrö(17, 10, frö);
            const auto c = Fånga(p.Uppgiftstext, "frakta (.+) ton guldmalm.*krävs (.+) dumperlass");
            // Must stop here on an unknown word: indexing the map would insert a zero, and the
            // division by W below would fail.
            ASSERT_TRUE(ord.count(c[1]) && ord.count(c[2])) << p.Uppgiftstext.toStdString();
            const long long W = ord[c[1]] * ord[c[2]];
            // Rounds half up in integers: for W = 100 the value 125,45 becomes (25090 + 100) / 200
            // = 125.
            const long long G = (2 * 12545 + W) / (2 * W);
            EXPECT_TRUE(Svar(p).contains(Txt("Óungefär ", G, " ppmÒ")));
        }
        {   // 11: (P/100)·33 / (B·100) · 1000 = 33p/(10b) per mille
            auto& p = GenereraMedFrö(17, 11, frö);
            const auto c = Fånga(p.Uppgiftstext, "står det (\\d),(\\d) volymprocent.*ha (\\d),(\\d) liter blod");
            const long long pp = H(c[1]) * 10 + H(c[2]), b = H(c[3]) * 10 + H(c[4]);
            // Tenths of a per mille, half up. With 5,2 percent and 5,0 litres this is (3432 + 50)
            // / 100 = 34, so 3,4 per mille.
            const long long tiondelar = (2 * 33 * pp + b) / (2 * b);
            // Two figures from 1,0 per mille upwards and one below it, which leaves one decimal
            // either way: 34 gives 3,4 and 8 gives 0,8.
            EXPECT_TRUE(Svar(p).contains(Txt("Óungefär ", Gällande(tiondelar / 10.0, tiondelar >= 10 ? 2 : 1),
                                             " promilleÒ"))) << Svar(p).toStdString();
        }
        {   // 12: vA·400/(vA + vB), the speeds in hundredths as shown, the times in the question agreeing
            auto& p = GenereraMedFrö(17, 12, frö);
            const auto a = Fånga(p.Lösningstext, "^.*\\n([^\\n]*)s hastighet är ungefär #400 / ([\\d,]+) m/s d.v.s. (\\d),(\\d\\d) m/s");
            // Anchored at the start of the text, so b is the runner of the first row, while a is
            // read from a row further down.
            const auto b = Fånga(p.Lösningstext, "^(\\S+)s hastighet är ungefär #400 / ([\\d,]+) m/s d.v.s. (\\d),(\\d\\d) m/s");
            const long long vA = H(a[3]) * 100 + H(a[4]), vB = H(b[3]) * 100 + H(b[4]);
            // The shown lap time must agree with the shown speed to within half a tenth of a
            // second.
            EXPECT_NEAR(Tal(a[2]), 40000.0 / vA, 0.05);
            // The share of the 400 m lap run by a, half up. Speeds of 5,00 and 4,00 m/s give 222
            // m.
            const long long m = (2 * vA * 400 + (vA + vB)) / (2 * (vA + vB));
            EXPECT_TRUE(Svar(p).contains(Txt(" har sprungit Óungefär ", m, " meterÒ"))) << Svar(p).toStdString();
        }
        {   // 13: lap 2 + base div gain, round(400·(base mod gain)/gain) m in
            auto& p = GenereraMedFrö(17, 13, frö);
            const auto c = Fånga(p.Lösningstext, "d.v.s #(\\d),(\\d\\d) m/s.*#(\\d),(\\d\\d) m/s# ");
            const long long vA = H(c[1]) * 100 + H(c[2]), bas = H(c[3]) * 100 + H(c[4]), vinst = vA - bas;
            // Gaining a lap takes 400/vinst, and in that time the faster runner covers 1 +
            // bas/vinst laps, which puts him in lap 2 + the whole part. Speeds 5,60 and 5,00 give
            // 500 = 8 · 60 + 20, so lap 10, and 8000 / 60, about 133 m into it.
            const long long rest = 400 * (bas % vinst);
            long long r = rest / vinst;
            // An exact half goes to the even number here, unlike the half-up rounding in the
            // blocks above.
            if (2 * (rest % vinst) > vinst || (2 * (rest % vinst) == vinst && r % 2 == 1)) ++r;
            const long long varv = 2 + bas / vinst;
            EXPECT_TRUE(Svar(p).contains(r == 0 ? Txt("början av varv ", varv, ".Ò") : Txt("#", r, " m# in på varv ", varv, ".Ò")))
                << Svar(p).toStdString();
            // The finishing times agree with the speeds.
            const auto t = Fånga(p.Uppgiftstext, "på tiden (\\d+) minuter och (\\d+) sekunder");
            // The time for 10000 m, with vA in hundredths of m/s, must match the finishing time to
            // half a second.
            EXPECT_NEAR(H(t[1]) * 60 + H(t[2]), 1000000.0 / vA, 0.5);
        }
        {   // 14: minutes / 525600 years
            auto& p = GenereraMedFrö(17, 14, frö);
            const long long M = H(Fånga(p.Lösningstext, "\\n(\\d+) min ")[1]);
            // Dividing by 52560 gives tenths of a year, rounded half up: 1000000 minutes are 19,03
            // tenths, shown as 1,9.
            EXPECT_TRUE(Svar(p).contains(Txt("ungefär ", QString::number(std::floor(M / 52560.0 + 0.5) / 10, 'f', 1).replace('.', ','), " år")));
        }
        {   // 15: the metal nearest m/w
            auto& p = GenereraMedFrö(17, 15, frö);
            const auto c = Fånga(p.Uppgiftstext, "läser av #([\\d,]+) ml.*ökar det till #([\\d,]+) ml.*väger #([\\d,]+) g");
            // Weight over the rise in volume. The readings are rounded, so the result seldom
            // equals a table density and the nearest metal is taken.
            const double ρ = Tal(c[3]) / (Tal(c[2]) - Tal(c[1]));
            QString bäst;
            double avst = 1e9;
            for (const auto& [namn, d] : metaller)
                if (std::fabs(d - ρ) < avst) { avst = std::fabs(d - ρ); bäst = namn; }
            EXPECT_TRUE(Svar(p).contains(Txt("metallen är Ó", bäst, "Ò"))) << Svar(p).toStdString();
        }
    }
}

TEST_F(Enhetsfixtur, SvarskontrollÖvrigaEnheter) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        // One row per conversion. The factor is the same in both directions for mph and knots, and
        // dela chooses division when converting from km/h.
        struct Typ { int nr; const char* fråga; double faktor; bool dela; const char* enhet; };
        for (const Typ& t : {Typ{1, "sträckan (\\d+) \\(engelska\\)", 1609.344 / 10000, false, " svenska mil"},
                             Typ{2, "sträckan (\\d+) \\(svenska\\)", 10000 / 1609.344, false, " egelska miles"},
                             Typ{3, "hastigheten #(\\d+) mph", 1.609344, false, " km/h"},
                             Typ{4, "hastigheten #(\\d+) km/h", 1.609344, true, " mph"},
                             Typ{5, "hastigheten #(\\d+) knop", 1.852, false, " km/h"},
                             Typ{6, "hastigheten #(\\d+) km/h", 1.852, true, " knop"}}) {
            auto& p = GenereraMedFrö(18, t.nr, frö);
            const double v = static_cast<double>(H(Fånga(p.Uppgiftstext, t.fråga)[1]));
            // Two figures: 100 km/h divided by 1,609344 is 62,14, so 62 mph is expected.
            const QString väntat = Gällande(t.dela ? v / t.faktor : v * t.faktor, 2);
            // The second group starts with the blank after the number, which is why the units in
            // the table begin with one.
            const auto s = Fånga(Svar(p), "Ó([\\d,]+)(.+)\\.Ò");
            // Compared as numbers, so only the value counts here; the unit is checked separately.
            EXPECT_EQ(Tal(s[1]), Tal(väntat)) << t.nr << " " << Svar(p).toStdString();
            EXPECT_EQ(s[2], U(t.enhet));
            EXPECT_TRUE(p.Lösningstext.endsWith(Svar(p)));
        }
    }
}

}  // namespace
}  // namespace zok::test
