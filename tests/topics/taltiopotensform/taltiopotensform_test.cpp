// Powers of ten and standard form: every answer recomputed from the numbers
// read back out of the question, by the exponent laws and by exact
// fractions (a coefficient times 10^e against the ordinary form), the value
// sets of the drawn pairs, and the worked cases.

#include "../talallmant/talallmant_fixtur.h"

#include "core/taltext.h"
#include "core/txt.h"
#include "topics/taltiopotensform/taltiopotensform.h"

#include <set>

namespace zok::test {
namespace {

// Generates the tasks of topic 57 from many seeds, reads the numbers back out of the texts with
// patterns, and recomputes answers apart from the generator. Tio and Dec turn exponents and
// decimal texts into exact fractions, so the comparisons need no tolerance. Seed sweeps cover
// types 1 to 31; fixed draws pin whole texts, with type 32 among them, and a last test runs tasks
// into numbered slots to check headings, versions and list rows. The patterns follow the wording
// and markup of the texts, so rewording can fail a test whose arithmetic holds.
constexpr int kTio = 57;

class TiopotensTest : public Momentfixtur {};

// 10^k as an exact fraction: a positive k grows the numerator, a negative k the denominator, so
// Tio(-2) is 1/100. At most one of the loops runs, and k = 0 leaves 1/1.
Bråktal Tio(int k) {
    Bråktal r{1, 1};
    for (int i = 0; i < k; ++i) r.t *= 10;
    for (int i = 0; i > k; --i) r.n *= 10;
    return r;
}
// A text that cannot be read records a failure but does not stop the test. A default fraction
// takes its place, so a comparison further down may fail as well.
Bråktal Dec(const QString& s) {
    const auto v = LäsDecimalBråk(s);
    EXPECT_TRUE(v.has_value()) << s.toStdString();
    return v.value_or(Bråktal{});
}
// A decimal text as the page shows it: no trailing zero after the comma.
void KanoniskDecimal(const QString& s) {
    // Only a text with a comma is judged, so a whole number such as 700000 may end in zeros.
    if (s.contains(u',')) { EXPECT_FALSE(s.endsWith(u'0') || s.endsWith(u',')) << s.toStdString(); }
}

TEST_F(TiopotensTest, TiopotenserSkrivsUtEnligtPotenslagarna) {
    for (int frö = 1; frö <= 200; ++frö) {
        for (int typ : {1, 2}) {
            const auto& p = GenereraMedFrö(kTio, typ, frö);
            const int n = static_cast<int>(H(Fånga(p.Uppgiftstext, "^Skriv 10\\^(-?\\d)» som ett tal utan exponent")[1]));
            const QString v = Fånga(p.Svarstext, "= Ó([\\d,]+)Ò")[1];
            EXPECT_EQ(Dec(v), Tio(n)) << typ << " " << n;
            KanoniskDecimal(v);
            // Type 1 keeps to exponents 2 to 7 and type 2 to -6 to -2, so 10^1, 10^0 and 10^-1 are
            // not asked for.
            EXPECT_TRUE(typ == 1 ? (n >= 2 && n <= 7) : (n >= -6 && n <= -2));
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        }
        // Types 3 and 4 run the other way: the number stands in the question and the exponent is
        // read from the answer.
        for (int typ : {3, 4}) {
            const auto& p = GenereraMedFrö(kTio, typ, frö);
            const QString v = Fånga(p.Uppgiftstext, "^Skriv ([\\d,]+) ")[1];
            const int n = static_cast<int>(H(Fånga(p.Svarstext, "= Ó10\\^(-?\\d)»Ò")[1]));
            EXPECT_EQ(Dec(v), Tio(n)) << typ;
        }
        for (int typ = 5; typ <= 8; ++typ) {
            const auto& p = GenereraMedFrö(kTio, typ, frö * 3 + typ);
            const auto c = Fånga(p.Uppgiftstext, "10\\^(-?\\d)»(?: · |÷)10\\^(-?\\d)»");
            const int a = static_cast<int>(H(c[1])), b = static_cast<int>(H(c[2]));
            // Types 5 and 6 multiply and add the exponents, 7 and 8 divide and subtract them. With
            // a = 3 and b = -5 a product gives e = -2.
            const int e = typ <= 6 ? a + b : a - b;
            // This answer has a blank between 10 and ^, unlike the solution rows, so the whole
            // text is compared rather than searched with the question's pattern.
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:  10 ^", e, "»Ò  ", NyRad()));
            // 5 and 7 leave the sum or difference of the exponents unworked.
            if (typ == 5 || typ == 7) { EXPECT_TRUE(p.Lösningstext.contains(Txt("10^", a, typ == 5 ? "+" : "-", b, "»"))); }
            else EXPECT_TRUE(p.Lösningstext.contains(Txt("» = 10^", e, "»# ", NyRad())));
            // When |a| and |b| differ by at least 2, both a + b and a - b are at least 2 in size,
            // so e is never -1, 0 or 1 in types 6 to 8.
            if (typ == 5) { EXPECT_NE(a, b); }
            else EXPECT_GE(std::abs(std::abs(a) - std::abs(b)), 2);
            if (typ == 6 || typ == 8) { EXPECT_TRUE(a < 0 || b < 0); }
        }
        for (int typ : {9, 10}) {
            const auto& p = GenereraMedFrö(kTio, typ, frö * 5 + typ);
            // Groups 2 and 4 hold the two powers and groups 3 and 5 their exponents. A bare 10
            // leaves its exponent group empty.
            const auto c = Fånga(p.Uppgiftstext, "\\n(ß)?(10(?:\\^(-?\\d)»)?)(?: · |÷)(10(?:\\^(-?\\d)»)?)");
            // The lone 10 has the exponent 1.
            const int x = c[3].isEmpty() ? 1 : static_cast<int>(H(c[3]));
            const int y = c[5].isEmpty() ? 1 : static_cast<int>(H(c[5]));
            const int e = typ == 9 ? x + y : x - y;
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:  10^", e, "»Ò ", NyRad())) << p.Uppgiftstext.toStdString();
        }
    }
}

TEST_F(TiopotensTest, GrundpotensformOchVanligFormStämmerSiffraFörSiffra) {
    for (int frö = 1; frö <= 300; ++frö) {
        // Family A and B: coefficient · 10^e against the ordinary number.
        for (int typ = 11; typ <= 18; ++typ) {
            // The factor 13 is larger than the spread of the eight types, so no two pairs of frö
            // and typ in this loop share a seed.
            const auto& p = GenereraMedFrö(kTio, typ, frö * 13 + typ);
            QString koef, vanlig;
            int e = 0;
            // Types 11, 13, 15 and 16 ask with the coefficient form and answer with the ordinary
            // number; the others do the reverse. Each branch fills koef, e and vanlig, so that the
            // checks below serve all eight types.
            switch (typ) {
            case 11: case 13: {
                const auto c = Fånga(p.Uppgiftstext, "Beräkna #?(\\d) · 10\\^(-?\\d)»");
                koef = c[1], e = static_cast<int>(H(c[2]));
                vanlig = Fånga(p.Svarstext, "ÓSvar: ([\\d,]+)Ò")[1];
                break;
            }
            case 12: case 14: {
                vanlig = Fånga(p.Uppgiftstext, "^Skriv ([\\d,]+) i grundpotensform")[1];
                const auto c = Fånga(p.Svarstext, "ÓSvar: (\\d) · 10\\^(-?\\d)»Ò");
                koef = c[1], e = static_cast<int>(H(c[2]));
                break;
            }
            case 15: case 16: {
                const auto c = Fånga(p.Uppgiftstext, "#([\\d,]+)·10\\^(-?\\d)»#");
                koef = c[1], e = static_cast<int>(H(c[2]));
                // Takes the first digits that stand right before Ò instead of those after "Svar:",
                // since type 16 can put markup between them, as in "ÓSvar:Ò #Ó0,00000009999Ò#".
                vanlig = Fånga(p.Svarstext, "([\\d,]+)Ò")[1];
                break;
            }
            default: {
                vanlig = Fånga(p.Uppgiftstext, "^Skriv talet ([\\d,]+) ")[1];
                const auto c = Fånga(p.Svarstext, "#Ó([\\d,]+)·10\\^(-?\\d)»Ò#");
                koef = c[1], e = static_cast<int>(H(c[2]));
                break;
            }
            }
            const Bråktal k = Dec(koef);
            // The range 1 <= k < 10 in whole numbers, which works whether or not the fraction is
            // reduced: 1234/1000 passes because 1000 <= 1234 < 10000.
            EXPECT_TRUE(k.t >= k.n && k.t < 10 * k.n) << typ << " " << koef.toStdString();
            if (typ >= 15) { EXPECT_FALSE(koef.endsWith(u'0')) << koef.toStdString(); }
            KanoniskDecimal(vanlig);
            EXPECT_EQ(Dec(vanlig), k * Tio(e)) << typ << " " << koef.toStdString() << " " << e;
            // The || chain is the condition of the ?:, so types 13, 14, 16 and 18 need a negative
            // exponent and the rest a positive one; zero fails in both cases.
            EXPECT_TRUE(typ == 13 || typ == 14 || typ == 16 || typ == 18 ? e < 0 : e > 0);
        }
        // Family C: the product is unchanged and the answer in standard form.
        for (int typ = 19; typ <= 22; ++typ) {
            const auto& p = GenereraMedFrö(kTio, typ, frö * 17 + typ);
            const auto c = Fånga(p.Uppgiftstext, "^Skriv talet #([\\d,]+) · 10\\^(-?\\d)»# ");
            const auto s = Fånga(p.Svarstext, "^ÓSvar: (\\d) · 10\\^(-?\\d+)»Ò# ");
            const int e = static_cast<int>(H(c[2])), r = static_cast<int>(H(s[2]));
            // Both powers are gathered on one side, which leaves the answer's digit alone on the
            // other. For 0,07 · 10^6 answered as 7 · 10^4 this is 7/100 · 10^2 = 7.
            EXPECT_EQ(Dec(c[1]) * Tio(e - r), (Bråktal{H(s[1]), 1})) << typ;
            EXPECT_NE(H(s[1]), std::abs(e)) << typ;   // the digit never equals the drawn exponent
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        }
    }
}

TEST_F(TiopotensTest, ProdukterOchKvoterIGrundpotensform) {
    // What the seeds draw is collected here and compared after the loop, so a missing value fails
    // as surely as an extra one. Fewer seeds could leave the sets incomplete.
    std::set<std::pair<long long, long long>> par23;
    std::set<long long> produkter24;
    long long minst25 = 1 << 20, störst25 = 0;
    for (int frö = 1; frö <= 600; ++frö) {
        for (int typ = 23; typ <= 28; ++typ) {
            const auto& p = GenereraMedFrö(kTio, typ, frö * 7 + typ);
            // Groups 1 and 3 are the coefficients, 2 and 4 the exponents. The .* passes over
            // whatever joins the two numbers, so the operation is known from the type and not from
            // the text.
            const auto c = Fånga(p.Uppgiftstext, "#([\\d,]+)·10\\^(-?\\d+)»#.*#([\\d,]+)·10\\^(-?\\d+)»\\.?#");
            const Bråktal x = Dec(c[1]), y = Dec(c[3]);
            const int ex = static_cast<int>(H(c[2])), ey = static_cast<int>(H(c[4]));
            const auto s = Fånga(p.Svarstext, "^#ÓSvar: ([\\d,]+)·10\\^(-?\\d+)» ?Ò# ");
            const Bråktal k = Dec(s[1]);
            const int e = static_cast<int>(H(s[2]));
            EXPECT_TRUE(k.t >= k.n && k.t < 10 * k.n) << typ << " " << s[1].toStdString();
            const bool produkt = typ <= 25;
            // How far the exponent moved when the coefficient was brought back between 1 and 10.
            // The product 5 · 5 = 25 becomes 2,5 with skift 1, and 2 / 4 = 0,5 becomes 5 with
            // skift -1.
            const int skift = e - (produkt ? ex + ey : ex - ey);
            // Two coefficients from 1 up to 10 have a product below 100 and a quotient above 0,1,
            // so one step is enough. A larger shift ends the test before Tio is called with it.
            ASSERT_TRUE(skift >= -1 && skift <= 1) << typ;
            EXPECT_EQ(k * Tio(skift), produkt ? x * y : x / y) << typ << " " << p.Uppgiftstext.toStdString();
            if (typ == 23) par23.insert({x.t, y.t});
            if (typ == 24) produkter24.insert(x.t * y.t);
            if (typ == 25) {
                // A hundred times the product, reduced so that the numerator is the value itself:
                // 10,2 gives 1020. The ends 1020 and 9310 checked below mean that each product is
                // at least 10 and the exponent must rise by one.
                const long long ab = Förkorta(x * y * Bråktal{100, 1}).t;
                minst25 = std::min(minst25, ab), störst25 = std::max(störst25, ab);
                EXPECT_TRUE(ex != ey && std::abs(ex) >= 2 && std::abs(ey) >= 2 && e <= -1);
            }
            if (typ == 27 || typ == 28) { EXPECT_TRUE(typ == 27 ? e > 0 : e < 0); }
        }
    }
    // These are the ordered pairs of digits from 2 upwards whose product stays below 10, so type
    // 23 never needs to shift the exponent.
    EXPECT_EQ(par23, (std::set<std::pair<long long, long long>>{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {4, 2}}));
    // Two-digit products of two digits. Multiples of ten are absent, and so are 25, 49, 64 and 81,
    // which only equal digits give; 16 and 36 remain as 2 · 8 and 4 · 9.
    EXPECT_EQ(produkter24, (std::set<long long>{12, 14, 15, 16, 18, 21, 24, 27, 28, 32, 35, 36, 42, 45, 48, 54, 56,
                                                63, 72}));
    EXPECT_EQ(minst25, 1020);
    EXPECT_EQ(störst25, 9310);
}

TEST_F(TiopotensTest, StoraExponenterFörkortas) {
    for (int frö = 1; frö <= 300; ++frö) {
        for (int typ = 29; typ <= 31; ++typ) {
            const auto& p = GenereraMedFrö(kTio, typ, frö * 19 + typ);
            const auto f = Fånga(p.Uppgiftstext,
                                 "\\n#ß(?:(\\d)[ ·]+)?10\\^(\\d+)» ([+-]) (?:(\\d)·)?10\\^(\\d+)» ÷ 10\\^100»¶# ");
            // The two terms of the numerator as coefficient and exponent.
            const long long c1 = f[1].isEmpty() ? 1 : H(f[1]), c2 = f[4].isEmpty() ? 1 : H(f[4]);
            const long long e1 = H(f[2]), e2 = H(f[5]);
            // Exactly one term must carry 10^100, since that term shrinks to its bare coefficient
            // after the division. The other is taken to have the larger exponent: 10^102 gives N =
            // 100.
            ASSERT_TRUE((e1 == 100) != (e2 == 100));
            const long long N = Tio(static_cast<int>(std::max(e1, e2) - 100)).t;
            const long long R = e1 == 100 ? c1 + N : (f[3] == "+" ? N + c2 : N - c2);
            if (typ == 30) {
                const auto s = Fånga(p.Svarstext, "^ÓSvar: #([\\d,]+)·10\\^(\\d)»#(?:# # )?Ò  \\n$");
                EXPECT_EQ(Dec(s[1]) * Tio(static_cast<int>(H(s[2]))), (Bråktal{R, 1})) << p.Svarstext.toStdString();
            } else {
                EXPECT_EQ(H(Fånga(p.Svarstext, "^ÓSvar: (\\d+)(?:# # )?Ò  \\n$")[1]), R);
            }
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
            // The upper end is 10^4 + 9, and the lower end keeps a difference from reaching zero
            // or going negative.
            if (typ == 31) { EXPECT_TRUE(R >= 1 && R <= 10009); }
        }
    }
}

TEST_F(TiopotensTest, RäknadeExempel) {
    // Each Drag gives the drawn value first, then the bounds around it. The last draw settles the
    // signs: 2 gives 10^3 · 10^-5, while 3 makes both exponents negative, so 2 and 8 give -2 - 8 =
    // -10.
    const auto& p6 = GenereraMed(kTio, 6, {Drag(3, 2, 8), Drag(5, 2, 8), Drag(2, 1, 3)});
    EXPECT_TRUE(p6.Lösningstext.startsWith(Txt("#10^3» · 10^-5» = 10^3+(-5)» = # #10^3-5» = 10^-2»# ", NyRad())));
    const auto& p6b = GenereraMed(kTio, 6, {Drag(2, 2, 8), Drag(8, 2, 8), Drag(3, 1, 3)});
    EXPECT_EQ(p6b.Svarstext, Txt("ÓSvar:  10 ^-10»Ò  ", NyRad()));

    // The draw 1234 becomes the coefficient 1,234, and the exponent 2 moves the comma two places,
    // to 123,4; the solution names those two steps.
    const auto& p15 = GenereraMed(kTio, 15, {Drag(4, 2, 4), Drag(1234, 1001, 9999), Drag(2, 2, 6)});
    EXPECT_EQ(p15.Svarstext, QStringLiteral("ÓSvar: 123,4Ò \n"));
    EXPECT_TRUE(p15.Lösningstext.contains(QStringLiteral("(här två steg)")));
    const auto& p16 = GenereraMed(kTio, 16, {Drag(4, 2, 4), Drag(9999, 1001, 9999), Drag(8, 2, 8)});
    EXPECT_EQ(p16.Svarstext, QStringLiteral("ÓSvar:Ò #Ó0,00000009999Ò# \n"));

    const auto& p20 = GenereraMed(kTio, 20, {Drag(6, 5, 8), Drag(7, 2, 9), Drag(2, 1, 3)});
    EXPECT_EQ(p20.Uppgiftstext, Txt("Skriv talet #0,07 · 10^6»# i grundpotensform. ", NyRad()));
    EXPECT_EQ(p20.Svarstext, Txt("ÓSvar: 7 · 10^4»Ò# ", NyRad()));
    // Nearly the draws of type 20, but the exponent is now negative: 0,07 · 10^-6 has its comma
    // moved two places, and -6 - 2 = -8.
    const auto& p22 = GenereraMed(kTio, 22, {Drag(6, 2, 6), Drag(7, 2, 9), Drag(2, 1, 3)});
    EXPECT_EQ(p22.Svarstext, Txt("ÓSvar: 7 · 10^-8»Ò# ", NyRad()));

    // Type 30's answers in standard form: R = N ± 1 for n = 2, 3, 4.
    const struct {
        // n is the power of ten left after the division. k = 2 subtracts one, as in 100 - 1 = 99,
        // while 1 and 3 add one; the row with k = 3 also expects extra markup after the number.
        int n, k;
        const char* svar;
    } fall30[] = {{2, 1, "#1,01·10^2»#"},  {3, 1, "#1,001·10^3»#"}, {4, 3, "#1,0001·10^4»## # "},
                  {2, 2, "#9,9·10^1»#"},   {3, 2, "#9,99·10^2»#"},  {4, 2, "#9,999·10^3»#"}};
    for (const auto& f : fall30) {
        const auto& p = GenereraMed(kTio, 30, {Drag(f.n, 2, 4), Drag(f.k, 1, 3)});
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar: ", f.svar, "Ò ", NyRad())) << f.n << " " << f.k;
    }
    const auto& p29 = GenereraMed(kTio, 29, {Drag(2, 1, 4), Drag(3, 1, 3)});
    EXPECT_EQ(p29.Svarstext, Txt("ÓSvar: 101# # Ò ", NyRad()));
    EXPECT_TRUE(p29.Lösningstext.contains(Txt("#1 + 100 = 101# # # ", NyRad())));

    const auto& p32 = GenereraMed(kTio, 32, {Drag(1, 1, 4)});
    EXPECT_FALSE(p32.Lösningstext.contains(QStringLiteral("g vatten innehåller 3,34")));
    EXPECT_TRUE(p32.Svarstext.contains(QStringLiteral(" 24 vattenmolekylerÒ från kryddmåttet")));
    const auto& p32b = GenereraMed(kTio, 32, {Drag(4, 1, 4)});
    EXPECT_TRUE(p32b.Lösningstext.contains(Txt("150 g vatten innehåller 5,02·10^24»vattenmolekyler ", NyRad())));
}

TEST_F(TiopotensTest, HuvudListraderOchFysikuppgiften) {
    // Marker values written before the run, so that a field the task leaves alone can be told from
    // one it fills.
    Plats(3).UppgiftVersion = 4711;
    Plats(3).Uppgiftstext = QStringLiteral("orörd");
    KörUppgift(kTio, 29, 3, true);
    EXPECT_EQ(Plats(3).UppgiftVersion, 4711);   // types 29-32 write no version
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QStringLiteral("Förstå 10-potenshantering Svår 1 "));
    EXPECT_EQ(Plats(3).Uppgiftstext, QStringLiteral("orörd"));
    KörUppgift(kTio, 23, 3, true);
    EXPECT_EQ(Plats(3).UppgiftVersion, 70);

    Flaggor().KortBeskrivning = true;
    KörUppgift(kTio, 1, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("7. Skriv 10^7» utan exponent "));
    EXPECT_EQ(Plats(7).Uppgiftsrubrik, QStringLiteral("Skriv 10^7» utan exponent "));
    KörUppgift(kTio, 12, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("7. Skriv 700000 i grundpotensform  "));
    KörUppgift(kTio, 31, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("#7. Förstå 10-potenshantering Svår 3 # "));
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(kTio, 16, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, Txt("7. 3,5·10^-2» till dec.form ", NyRad(),
                                         "Koefficienten är två, tre eller fyrsiffrig. ", " ", NyRad()));
    // The flags outlive the call, so both are cleared before type 33 runs and its full heading is
    // checked.
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;

    KörUppgift(kTio, 33, 5, true);
    EXPECT_EQ(Plats(5).UppgiftVersion, 181216);
    EXPECT_EQ(Plats(5).Uppgiftsrubrik, QStringLiteral("När syns stjärnexplosionen ? "));
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // The numbers just outside types 1 to 33 must leave the slot as it was, which the marker text
    // shows.
    for (int n : {0, 34}) {
        KörUppgift(kTio, static_cast<Byte>(n), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

}  // namespace
}  // namespace zok::test
