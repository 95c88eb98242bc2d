// The answers checked against the mathematics, independently of the
// generator: over many seeds the numbers are read back from the question
// (or, where the question shows them only in its figure, from the figure
// data), the sum, difference, product or quotient is computed here and
// compared with the short answer; the draw rules of every type are checked
// on the same numbers, and the figure data must hold the numbers the
// question shows.

#include "naturligatal_fixtur.h"

#include <functional>
#include <map>
#include <set>

namespace zok::test {
namespace {

// Generates natural-number exercises from seeds 1 to kFrön and recomputes their results from the
// numbers they show. In the seeded loops MedFrö fills the slot, Fånga cuts numbers out of its
// texts, Fält splits its figure data into fields, and Värde, Längd and Siffra turn these into
// values, lengths and digits. A loop returns at its first failing seed, so SCOPED_TRACE names one
// exercise instead of hundreds; sets and flags declared outside a loop check the spread once it is
// done. The last two tests feed chosen draws through Generera instead and compare texts.
constexpr int kFrön = 400;

// Reads antal decimal digits stored units first, beginning at field från, which counts from 1
// although f is indexed from 0. It walks from the highest digit down: fields 4, 2, 0 with från 1
// and antal 3 give 0, then 2, then 24. An empty field counts as 0, since toInt returns 0 for it.
// från + antal - 1 must not exceed the size of f.
long long Värde(const QStringList& f, int från, int antal) {
    long long v = 0;
    for (int k = från + antal - 1; k >= från; --k) v = 10 * v + f[k - 1].toInt();
    return v;
}
int Längd(long long v) { return static_cast<int>(std::to_string(v).size()); }
// Position k counts from 1 at the units: Siffra(3005, 4) divides by ten three times and gives 3. A
// position beyond the number gives 0.
int Siffra(long long v, int k) {
    for (int i = 1; i < k; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

class Svarskontroll : public NaturligaTalTest {};

// 28 to 31 and 34 to 37: the two terms from the question (own set-up) or the
// figure data (grid), the column rules of the draws, the answer.
TEST_F(Svarskontroll, TvåsiffrigaSummorOchDifferenser) {
    for (int typ : {28, 29, 30, 31, 34, 35, 36, 37}) {
        // The types come in pairs with the same draw rules, the even one showing its numbers in a
        // grid figure and the odd one in the text, so parity decides where to read them and the
        // pair which rules apply.
        const bool addition = typ <= 31, rutnät = typ % 2 == 0;
        std::set<long long> resultat;
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = MedFrö(typ, frö);
            const QStringList f = Fält(p.FigurParameterSvar);
            // ASSERT, not EXPECT: the indexing below needs four fields, and a shorter list must
            // end the test here.
            ASSERT_EQ(f.size(), 4);
            EXPECT_EQ(p.FigurParameter, p.FigurParameterSvar);
            const int a1 = f[0].toInt(), a2 = f[1].toInt(), b1 = f[2].toInt(), b2 = f[3].toInt();
            // The first two fields are the units and tens of the first term, the last two those of
            // the second: 4, 2, 3, 5 mean 24 and 53.
            long long T1 = 10 * a2 + a1, T2 = 10 * b2 + b1;
            if (rutnät) {
                EXPECT_EQ(p.Uppgiftstext, Txt(addition ? "Utför den här additionen " : "Utför den här subtraktionen ",
                                              NyRad()));
            } else {
                const auto c = Fånga(p.Uppgiftstext, addition ? "#(\\d+) \\+ (\\d+)# $" : "#(\\d+) - (\\d+)# $");
                EXPECT_EQ(H(c[1]), T1);
                EXPECT_EQ(H(c[2]), T2);
            }
            const long long R = addition ? T1 + T2 : T1 - T2;
            const auto s = Fånga(p.Svarstext, addition ? "^ÓSvar:Ò #Summan blir Ó(\\d+)Ò# $"
                                                       : "^ÓSvar:Ò #Differensen blir Ó(\\d+)Ò# $");
            EXPECT_EQ(H(s[1]), R);
            EXPECT_EQ(p.Lösningstext, p.Svarstext);
            EXPECT_EQ(p.Skrivrader, rutnät ? 0 : 7);
            resultat.insert(R);

            if (typ <= 29) {
                // Units against units, then tens against tens. A column sum of at most 9 means
                // that nothing is carried: 24 + 53 has the columns 4 + 3 and 2 + 5.
                for (auto [a, b] : {std::pair{a1, b1}, {a2, b2}}) {
                    EXPECT_TRUE(a >= 1 && a <= 8 && b >= 1 && b <= 8 && a != b && a + b <= 9) << a << " " << b;
                }
            } else if (typ <= 31) {
                for (auto [a, b] : {std::pair{a1, b1}, {a2, b2}}) {
                    EXPECT_TRUE(a >= 1 && a <= 8 && b >= 1 && b <= 8 && a != b && a + b >= 10) << a << " " << b;
                }
                // Both columns carry. The smallest column sum 10 gives 10 + 100 = 110; two
                // different digits up to 8 reach 7 + 8 = 15, which gives 15 + 150 = 165.
                EXPECT_TRUE(R >= 110 && R <= 165);
            } else if (typ <= 35) {
                for (auto [a, b] : {std::pair{a1, b1}, {a2, b2}}) {
                    EXPECT_TRUE(a >= 1 && a <= 8 && b >= 1 && b <= 8 && b < a) << a << " " << b;
                }
                EXPECT_NE(R % 10, 0);
            } else {
                EXPECT_TRUE(b1 > a1 && b1 <= 9) << a1 << " " << b1;
                // The tens lend one to the units and must still exceed b2 afterwards, so the
                // difference keeps two digits: 52 - 38 leaves 4 - 3 = 1 ten and 12 - 8 = 4 units.
                EXPECT_TRUE(a2 >= 3 && b2 >= 1 && b2 < a2 - 1) << a2 << " " << b2;
                // The tens give a2 - 1 - b2, from 1 to 9 - 1 - 1 = 7, and the units 10 + a1 - b1,
                // from 1 to 9; hence 11 to 79.
                EXPECT_TRUE(R >= 11 && R <= 79);
            }
            if (HasFailure()) return;
        }
        // Many different results: the digits really vary.
        EXPECT_GT(resultat.size(), 20u) << typ;
    }
}

// 32: terms of two to four digits and different lengths, leading digits 1 to 9.
TEST_F(Svarskontroll, OlikaLångaTermer) {
    std::set<std::pair<int, int>> längder;
    for (int frö = 1; frö <= kFrön; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(32, frö);
        const auto c = Fånga(p.Uppgiftstext, "^Ställ upp och beräkna additionen #(\\d+) \\+ (\\d+)# $");
        const long long T1 = H(c[1]), T2 = H(c[2]);
        const int a = Längd(T1), b = Längd(T2);
        EXPECT_TRUE(a >= 2 && a <= 4 && b >= 2 && b <= 4 && a != b);
        // Checked on the text, because a leading zero is lost in the number: 0123 would pass as a
        // three-digit term.
        EXPECT_FALSE(c[1].startsWith(u'0') || c[2].startsWith(u'0'));
        längder.insert({a, b});
        const QStringList f = Fält(p.FigurParameterSvar);
        ASSERT_EQ(f.size(), 10);
        EXPECT_EQ(Värde(f, 1, 4), T1);
        EXPECT_EQ(Värde(f, 5, 4), T2);
        EXPECT_EQ(f[8].toInt(), a);
        EXPECT_EQ(f[9].toInt(), b);
        EXPECT_EQ(H(Fånga(p.Svarstext, "^ÓSvar:Ò #Summan blir Ó(\\d+)Ò# $")[1]), T1 + T2);
        EXPECT_EQ(p.Lösningstext, p.Svarstext);
        if (HasFailure()) return;
    }
    EXPECT_EQ(längder.size(), 6u);   // every pair of different lengths, either term the longer
}

// 38 and 39: a minuend with zeros inside whose ones must borrow from its leading digit.
TEST_F(Svarskontroll, LånÖverNollor) {
    for (int typ : {38, 39}) {
        const int n = typ == 38 ? 3 : 4;
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = MedFrö(typ, frö);
            const auto c = Fånga(p.Uppgiftstext, "^Ställ upp beräkna #(\\d+) - (\\d+)# \\s*$");
            EXPECT_TRUE(p.Uppgiftstext.endsWith(NyRad()));
            const long long M = H(c[1]), S = H(c[2]);
            EXPECT_EQ(Längd(M), n);
            EXPECT_EQ(Längd(S), n);   // also in 39, whose title shows three digits
            // The digits between the units and the leading one are 0, so the borrow has to pass
            // through them: in 3005 - 1248 the 3 becomes 2, both zeros become 9 and the units 15,
            // which gives 1757.
            for (int k = 2; k < n; ++k) EXPECT_EQ(Siffra(M, k), 0);
            EXPECT_LT(Siffra(M, 1), Siffra(S, 1));
            // Keeps the difference positive. As the subtrahend has n digits, its leading digit is
            // at least 1, which is why the minuend's must be at least 2.
            EXPECT_GT(Siffra(M, n), Siffra(S, n));
            EXPECT_GE(Siffra(M, n), 2);
            const QStringList f = Fält(p.FigurParameterSvar);
            // Two numbers of n digits, and in 39 the difference as a ninth field; the subtrahend
            // therefore begins at field n + 1.
            ASSERT_EQ(f.size(), typ == 38 ? 6 : 9);
            EXPECT_EQ(Värde(f, 1, n), M);
            EXPECT_EQ(Värde(f, n + 1, n), S);
            if (typ == 39) { EXPECT_EQ(H(f[8]), M - S); }
            EXPECT_EQ(H(Fånga(p.Svarstext, "^ÓSvar:Ò #Differensen blir Ó(\\d+)Ò# $")[1]), M - S);
            EXPECT_EQ(p.Lösningstext, p.Svarstext);
            if (HasFailure()) return;
        }
    }
}

// 41 to 43: the product of the factor and the number in the figure data.
TEST_F(Svarskontroll, ProduktAvEnSiffraOchEttTal) {
    for (int typ : {41, 42, 43}) {
        const int n = typ - 39;
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = MedFrö(typ, frö);
            const QStringList f = Fält(p.FigurParameterSvar);
            EXPECT_EQ(p.FigurParameter, p.FigurParameterSvar);
            // The fields are the factor, the digits, the digit count n and the product. Type 41
            // has room for two digits; 42 and 43 share a layout with room for four, where 42
            // leaves the highest one empty. Hence n sits at index 3 or 5, and the product is last
            // in both layouts.
            ASSERT_EQ(f.size(), n == 2 ? 5 : 7);
            const long long faktor = f[0].toInt(), N = Värde(f, 2, n);
            EXPECT_TRUE(faktor >= 3 && faktor <= 9);
            EXPECT_EQ(Längd(N), n);
            EXPECT_NE(N % 10, 0);
            if (n == 3) { EXPECT_EQ(f[4], QString()); }
            EXPECT_EQ(f[n == 2 ? 3 : 5].toInt(), n);
            EXPECT_EQ(H(f.last()), faktor * N);
            EXPECT_EQ(H(Fånga(p.Svarstext, "^ÓSvar:Ò Produkten #blir Ó(\\d+)Ò# \\s*$")[1]), faktor * N);
            EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna denna multiplikation ", NyRad(), NyRad()));
            if (HasFailure()) return;
        }
    }
}

// 45: the letter names the row that holds a * b; the rows are four
// consecutive numbers; the solution's last digit is that of the units' product.
TEST_F(Svarskontroll, RättProduktAvFyra) {
    std::set<QString> bokstäver;
    for (int frö = 1; frö <= kFrön; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(45, frö);
        const auto c = Fånga(p.Uppgiftstext, "^När talen (\\d+) och (\\d+) multipliceras");
        const long long a = H(c[1]), b = H(c[2]);
        EXPECT_TRUE(a >= 11 && a <= 999 && a % 10 != 0 && b >= 11 && b <= 999 && b % 10 != 0);
        std::map<QString, long long> rader;
        for (const char* r : {"A", "B", "C", "D"})
            rader[QString::fromLatin1(r)] =
                H(Fånga(p.Uppgiftstext, (std::string("Ó") + r + "/Ò (\\d+) \\s*\\n").c_str())[1]);
        EXPECT_EQ(rader["B"], rader["A"] + 1);
        EXPECT_EQ(rader["C"], rader["A"] + 2);
        EXPECT_EQ(rader["D"], rader["A"] + 3);
        const QString bokstav = Fånga(p.Svarstext, "^ÓSvar:Ò Alternativ Ó([A-D])Ò är det rätta. $")[1];
        bokstäver.insert(bokstav);
        EXPECT_EQ(rader[bokstav], a * b);
        // The tens digit of the units' product is optional: 6 · 7 gives the groups 4 and 2, while
        // 2 · 3 gives an empty group and 6. Joining the two groups rebuilds 42 or 6.
        const auto l = Fånga(p.Lösningstext, "Här alltså #(\\d) · (\\d) = (\\d?)Ó(\\d)Ò.# Siffran (\\d) blir då");
        EXPECT_EQ(H(l[1]), a % 10);
        EXPECT_EQ(H(l[2]), b % 10);
        EXPECT_EQ(H(l[3] + l[4]), (a % 10) * (b % 10));
        // The last digit of a product depends only on the last digits of its factors, and since
        // the four rows are consecutive numbers it is enough to single out one of them.
        EXPECT_EQ(H(l[4]), a * b % 10);
        EXPECT_EQ(H(l[5]), a * b % 10);
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        if (HasFailure()) return;
    }
    EXPECT_EQ(bokstäver.size(), 4u);
}

// 46 to 51: the quotient of the dividend and the divisor, going evenly.
TEST_F(Svarskontroll, KortDivisionGårJämntUt) {
    for (int typ = 46; typ <= 51; ++typ) {
        // Integer division gives both types of a pair the same dividend length: 46 and 47 three
        // digits, 48 and 49 four, 50 and 51 five.
        const int n = (typ - 46) / 2 + 3;
        const bool rutnät = typ % 2 == 0;
        bool slutarPåNoll = false;
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            // A marker set before generating: the odd types must leave the question figure's data
            // alone, which shows only if the slot held something known.
            Plats(1).FigurParameter = QStringLiteral("orörd");
            const Uppgiftsplats& p = MedFrö(typ, frö);
            const QStringList f = Fält(p.FigurParameterSvar);
            ASSERT_EQ(f.size(), n == 5 ? 3 : 4);
            long long T = H(f[0]), D = H(f[1]);
            if (rutnät) {
                EXPECT_EQ(p.FigurParameter, p.FigurParameterSvar);
                EXPECT_EQ(p.Uppgiftstext, Txt("Utför den här divisionen ", NyRad()));
            } else {
                EXPECT_EQ(p.FigurParameter, QStringLiteral("orörd"));
                const auto c = Fånga(p.Uppgiftstext,
                                     "^Ställ upp och dividera utan hjälp av miniräknare talet #(\\d+)# med (\\d) \\s*$");
                EXPECT_EQ(H(c[1]), T);
                EXPECT_EQ(H(c[2]), D);
            }
            EXPECT_TRUE(D >= 2 && D <= 9);
            EXPECT_EQ(Längd(T), n);
            EXPECT_EQ(T % D, 0) << T << " / " << D;
            if (n < 5) {
                EXPECT_NE(T % 10, 0);
                EXPECT_EQ(f[3], QStringLiteral("0"));
            }
            slutarPåNoll = slutarPåNoll || T % 10 == 0;
            const long long Q = H(Fånga(p.Svarstext, "^ÓSvar:Ò Kvoten #blir Ó(\\d+)Ò# $")[1]);
            EXPECT_EQ(Q * D, T);
            EXPECT_EQ(H(f[2]), Q);
            EXPECT_EQ(p.Lösningstext, p.Svarstext);
            if (HasFailure()) return;
        }
        // Five-digit dividends must end in zero for some seed, the shorter ones for none, so the
        // flag is gathered over the seeds and compared once.
        EXPECT_EQ(slutarPåNoll, n == 5) << typ;
    }
}

// 52 and 53: the reduced numerator n' = A * d / D and the quotient A / D, whole numbers.
TEST_F(Svarskontroll, DivisionMedNollor) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(52, frö);
        const auto c = Fånga(p.Uppgiftstext, "#ß(\\d+)÷(\\d+)¶ = ß\\?÷(\\d)¶#  $");
        const long long A = H(c[1]), D = H(c[2]), d = H(c[3]);
        EXPECT_TRUE(D == 10 * d || D == 100 * d);
        EXPECT_TRUE(d >= 3 && d <= 9);
        EXPECT_EQ(A * d % D, 0);
        const long long nPrim = H(Fånga(p.Svarstext, "^ÓSvar:Ò Täljaren skall vara Ó(\\d+)Ò \\s*$")[1]);
        // Cross-multiplied, so that no whole-number division can hide a remainder: 8610 · 70 =
        // 86100 · 7 = 602700.
        EXPECT_EQ(nPrim * D, A * d);
        const bool tio = D == 10 * d;
        EXPECT_TRUE(p.Lösningstext.contains(Txt("slutar på ", tio ? "0" : "00", " och kan divideras med ",
                                                tio ? "10" : "100", " Då")));
        EXPECT_TRUE(p.Lösningstext.startsWith(p.Svarstext));
        if (HasFailure()) return;
    }
    for (int frö = 1; frö <= kFrön; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(53, frö);
        const auto c = Fånga(p.Uppgiftstext, "^Du skall utföra divisionen ß(\\d+)÷(\\d+)¶ utan miniräknare.");
        const long long A = H(c[1]), D = H(c[2]);
        EXPECT_EQ(A % D, 0);
        for (const QString& text : {p.Lösningstext, p.Svarstext}) {
            const auto a = Fånga(text, "Divisionen Óß(\\d+)÷(\\d)¶Ò ger rätt svar eftersom både täljare och "
                                       "nämnare dividerats med (10|100)\\. ");
            const long long nPrim = H(a[1]), d = H(a[2]);
            EXPECT_EQ(nPrim * D, A * d);
            EXPECT_EQ(H(a[3]) * d, D);
            EXPECT_EQ(H(Fånga(text, "Kvoten blir Ó(\\d+)Ò  ")[1]), A / D);
        }
        if (HasFailure()) return;
    }
}

// --- Worked cases with chosen draws -----------------------------------------------------------

TEST_F(Svarskontroll, Fall356Gånger77) {
    const Uppgiftsplats& p = Generera(45, {Drag(356, 11, 999), Drag(77, 11, 999), Drag(3, 1, 4)});
    EXPECT_TRUE(p.Uppgiftstext.contains(Txt("ÓA/Ò 27410 ", NyRad(), "ÓB/Ò 27411 ", NyRad(), "ÓC/Ò 27412 ", NyRad(),
                                            "ÓD/Ò 27413 ", NyRad())));
    EXPECT_EQ(p.Svarstext, QStringLiteral("ÓSvar:Ò Alternativ ÓCÒ är det rätta. "));
    EXPECT_TRUE(p.Lösningstext.contains(
        QStringLiteral("Här alltså #6 · 7 = 4Ó2Ò.# Siffran 2 blir då också sista siffran i multiplikationen #356 · 77.# ")));
    // A draw of a multiple of ten is drawn again; a units product below ten has no tens digit.
    const Uppgiftsplats& q = Generera(45, {Drag(20, 11, 999), Drag(12, 11, 999), Drag(990, 11, 999),
                                           Drag(13, 11, 999), Drag(4, 1, 4)});
    // The draws 20 and 990 are skipped, leaving 12 · 13 = 156; its place in the fourth row puts
    // 153 in row A.
    EXPECT_TRUE(q.Uppgiftstext.contains(Txt("ÓA/Ò 153 ")));
    EXPECT_TRUE(q.Lösningstext.contains(QStringLiteral("Här alltså #2 · 3 = Ó6Ò.# ")));
    EXPECT_EQ(q.Svarstext, QStringLiteral("ÓSvar:Ò Alternativ ÓDÒ är det rätta. "));
}

TEST_F(Svarskontroll, Fall86100Genom70) {
    // The draws are d = 7, n = 861 and the powers of ten m = 1 and t = 2: the divisor is 7 · 10 =
    // 70 and the dividend 861 · 100 = 86100. Since 861 = 7 · 123, the same draws also suit type
    // 53, where d must divide n.
    const std::vector<double> drag{Drag(7, 3, 9), Drag(861, 101, 999), Drag(1, 1, 2), Drag(2, 1, 2)};
    const Uppgiftsplats& p = Generera(52, drag);
    EXPECT_TRUE(p.Uppgiftstext.endsWith(QStringLiteral("#ß86100÷70¶ = ß?÷7¶#  ")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Täljaren skall vara Ó8610Ò ", NyRad()));
    EXPECT_EQ(p.Lösningstext,
              Txt(p.Svarstext,
                  "(Både täljare och nämnare slutar på 0 och kan divideras med 10 Då blir bråket fortfarande lika "
                  "stort. Det kallas att förkorta med 10.) ",
                  NyRad(), NyRad()));
    const Uppgiftsplats& q = Generera(53, drag);
    EXPECT_EQ(q.Svarstext,
              Txt("ÓSvar:Ò ÓA/Ò Divisionen Óß8610÷7¶Ò ger rätt svar eftersom både täljare och nämnare dividerats med "
                  "10. ",
                  NyRad(), "ÓB/Ò Kvoten blir Ó1230Ò  ", NyRad()));
    EXPECT_EQ(q.Skrivrader, 2);
    // n drawn again until d divides it; m = 2, t = 3: 123000 / 300, n' = 1230, the quotient 410.
    const Uppgiftsplats& r = Generera(53, {Drag(3, 3, 9), Drag(124, 101, 999), Drag(123, 101, 999), Drag(2, 1, 2),
                                           Drag(3, 2, 3)});
    EXPECT_TRUE(r.Uppgiftstext.startsWith(QStringLiteral("Du skall utföra divisionen ß123000÷300¶ ")));
    EXPECT_TRUE(r.Svarstext.contains(QStringLiteral("Óß1230÷3¶Ò ger rätt svar eftersom både täljare och nämnare "
                                                    "dividerats med 100. ")));
    EXPECT_TRUE(r.Svarstext.contains(QStringLiteral("Kvoten blir Ó410Ò")));
}

}  // namespace
}  // namespace zok::test
