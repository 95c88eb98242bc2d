// The money topic: worked cases with chosen draws, and an answer check over
// many seeds that reads the numbers back from the question and recomputes
// every amount exactly (whole öre or exact decimals, halves up).

#include "../momentfixtur.h"

#include "core/namn.h"
#include "core/taltillord.h"

#include <vector>

namespace zok::test {
namespace {

// The topic number that the generating calls of this test pass on, together with a type number
// from 1 to 17.
constexpr int kPengar = 46;

class PengarTest : public Momentfixtur {};

// An exact decimal text ("9367,5") in units of 10^-k.
long long Enheter(const QString& text, int k) {
    // A text without a comma gives a single part, so dec starts empty and is filled with zeros:
    // "133" with k = 2 becomes 13300.
    const QStringList delar = text.split(u',');
    long long v = delar[0].toLongLong();
    QString dec = delar.size() > 1 ? delar[1] : QString();
    // With more than k decimals the result would be in finer units than the caller expects. The
    // check records that but lets the function go on.
    EXPECT_LE(dec.size(), k) << text.toStdString();
    while (dec.size() < k) dec += u'0';
    // Each decimal shifts the value one place: "9367,5" with k = 2 starts as 9367, dec is padded
    // to "50", and the result is 936750.
    for (QChar c : dec) v = v * 10 + c.digitValue();
    return v;
}

// a / b to the nearest whole number, halves up.
long long Närmast(long long a, long long b) { return (2 * a + b) / (2 * b); }

// The exact decimal a / 10^k written with its own decimals.
QString Decimal(long long a, int k) {
    // Padding to k + 1 characters keeps at least one digit in front of the comma: 5 with k = 2
    // becomes "005" and comes out as "0,05". The amount must not be negative, since a minus sign
    // would be padded like a digit.
    QString s = QString::number(a).rightJustified(k + 1, u'0');
    QString hel = s.left(s.size() - k), dec = s.right(k);
    while (!dec.isEmpty() && dec.back() == u'0') dec.chop(1);
    // With the trailing zeros gone, 936750 with k = 2 gives "9367,5", and 900000 gives "9000" with
    // no comma at all.
    return dec.isEmpty() ? hel : hel + u',' + dec;
}

// K · (1 + p/100)^n in öre, halves up, by long multiplication on decimal digits.
long long SlutbeloppÖre(long long K, int p, int n) {
    // Single digits are kept because the product outgrows 64 bits: 115^10 alone is about 4 ·
    // 10^20. No floating point is involved, so an exact half öre stays a half.
    std::vector<int> siffror;   // lowest digit first
    for (long long v = K; v; v /= 10) siffror.push_back(static_cast<int>(v % 10));
    for (int i = 0; i < n; ++i) {
        int minne = 0;
        for (int& s : siffror) {
            // The whole factor 100 + p multiplies one digit at a time, so the carry can exceed 9.
            // With p = 15 the digit 1 gives 115: 5 stays and 11 is carried.
            const int v = s * (100 + p) + minne;
            s = v % 10;
            minne = v / 10;
        }
        // What is carried past the highest digit may itself have several digits and is appended
        // lowest first, which turns 1000 into 115000 after the first year at 15 %.
        for (; minne; minne /= 10) siffror.push_back(minne % 10);
    }
    // The value is the digits over 10^(2n); öre drop 2n - 2 digits.
    const std::size_t bort = static_cast<std::size_t>(2 * n - 2);
    // Example: 1000 kr, 15 %, 3 years gives the digits 1520875000 over 10^6. Four digits are
    // dropped for öre, which leaves 152087, and the highest dropped digit is 5, so the result is
    // 152088. The count of dropped digits needs n to be at least 1; for n = 1 nothing is dropped.
    long long öre = 0;
    // Reads from the highest digit down to index bort. The comparison is made before the
    // decrement, so the unsigned index cannot run below zero, and too few digits leave the sum at
    // 0.
    for (std::size_t i = siffror.size(); i-- > bort;) öre = öre * 10 + siffror[i];
    // The highest dropped digit alone decides the rounding, since halves go up whatever follows.
    // The size test keeps the index inside the vector.
    if (bort > 0 && bort <= siffror.size() && siffror[bort - 1] >= 5) ++öre;
    return öre;
}

// Each block fixes the draws for one type and compares fragments of the texts with amounts worked
// out by hand. The fragments include the formatting marks and spaces, so a change in layout fails
// here as well as a change in arithmetic.
TEST_F(PengarTest, RäknadeExempel) {
    {   // 9000 kr, 7 months, 7 %
        // A year's interest is 9000 · 7 / 100 = 630, a month's 52,5 and seven months' 367,5, so a
        // decimal has to survive through to the total 9367,5.
        const auto& p = GenereraMed(kPengar, 6, {Drag(7, 4, 31), Drag(9, 4, 31), Drag(7, 3, 9), Drag(7, 6, 14)});
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("# #630# "))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("630 / 12 = 52,5 ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("Ränta efter sju månader")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("7 · 52,5 = 367,5")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#9000 + 367,5 =# #9367,5# ")));
        EXPECT_EQ(p.Svarstext, QStringLiteral("ÓSvar:Ò Betalningen blir #Ó9367,5 krÒ.# \n"));
    }
    {   // 2000 kr returned with 2060
        const auto& p = GenereraMed(kPengar, 7, {Drag(2, 2, 30), Drag(3, 3, 12)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#2060 kr.#")));
        // The solution must give both routes to the answer: the interest as a share of the loan,
        // 0,03, and the repaid sum as a share of it, 1,03 or 103%.
        for (const char* del : {"#60 / 2000 = ##0,03# ", "#0,03 = ##3%# ", "#2060 / 2000 = ##1,03# ", "#1,03 = ##103%# "})
            EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8(del))) << del;
    }
    {   // the amortised loan: L 50000, T 10, k 4, r 2,8
        // Four payments a year for 10 years make 40 instalments of x. At the fourth, three are
        // paid and 37x remains, so a quarter's interest is 0,028 · 37x / 4 = 0,259x. The payment
        // 1,259x = 1573,75 gives x = 1250 and a loan of 40x = 50000.
        const auto& p = GenereraMed(kPengar, 15, {Drag(1, 1, 20), Drag(0, 0, 1), Drag(10, 6, 10), Drag(28, 28, 55),
                                                 Drag(4, 4, 8), Drag(5, 5, 10)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("årsräntesatsen #2,8 %.#")));
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("fjärde gången kostade det totalt #1573,75 kr.#")));
        for (const char* del : {"#4 · 10 = 40# ", "40x - 3x = 37x (kr)", "#ß0,028 · 37x÷4¶ Ã 0,259x (kr)# ",
                                 "#x + 0,259x = 1573,75# ", "#1,259x  = 1573,75# ", "#x Ã 1250# ", "#40x Ã 50000# ",
                                 "ÓSvar:Ò Lånet var på #50000 kr # "})
            EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8(del))) << del << " i " << p.Lösningstext.toStdString();
        EXPECT_EQ(p.Svarstext, QStringLiteral("ÓSvar:Ò Lånet var på #Ó50000 krÒ# ") + NyRad());
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral(" han ")));
    }
    {   // 1503 kr at 8,88 euro per 100 kr (a bill of 1500 is never drawn)
        // The draws 15 and 3 combine to the bill 1503, and the last draw 3 gives the rate 8,88;
        // the next block draws 4 and gets 8,89. The solution keeps all four decimals of the
        // product while the answer rounds to whole euro.
        const auto& p = GenereraMed(kPengar, 17, {Drag(15, 13, 18), Drag(3, 3, 95), Drag(3, 1, 6)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#1503 SEK#")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("100 SEK motsvarar #8,88 euro.# ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("1503 · 0,0888 =  133,4664 ")));
        EXPECT_EQ(p.Svarstext, QStringLiteral("Hon bör betala #Ócirka 133 euro.Ò# ") + NyRad());
    }
    {   // 1733 kr at 8,89: the product is written exactly
        const auto& p = GenereraMed(kPengar, 17, {Drag(17, 13, 18), Drag(33, 3, 95), Drag(4, 1, 6)});
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("1733 · 0,0889 =  154,0637 ")));
    }
    {   // baht: k 3,065, 9000 THB, 85 baht; a baht's price from the amounts shown
        // 9000 / 3,065 is rounded to 2936 SEK, and 2936 / 9000 gives 0,3262. Dividing 1 by the
        // rate would give 0,3263, so this tells the two methods apart. The answer is 85 · 0,3262 =
        // 27,7, about 28.
        const auto& p = GenereraMed(kPengar, 16, {Drag(1, 1, 2), Drag(1, 1, 21), Drag(3, 1, 7), Drag(2, 1, 2),
                                                 Drag(9, 7, 13), Drag(17, 15, 25)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#9000 THB# och betalar #2936 SEK#")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#ß2936÷9000¶  SEK Ã 0,3262 SEK#.")));
        EXPECT_EQ(p.Svarstext, QStringLiteral("Priset motsvarar #Óungefär 28 SEKÒ# ") + NyRad());
    }
    {   // k 3,063, 7000 THB: 2285 / 7000 is 0,3264
        // A second pair where the methods differ: 1 / 3,063 would round to 0,3265.
        const auto& p = GenereraMed(kPengar, 16, {Drag(1, 1, 2), Drag(1, 1, 21), Drag(1, 1, 7), Drag(2, 1, 2),
                                                 Drag(7, 7, 13), Drag(15, 15, 25)});
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#ß2285÷7000¶  SEK Ã 0,3264 SEK#.")));
    }
    {   // an exact half öre: 1000 · 1,15³ = 1520,875
        // A binary 1,15 is not exact, so a floating-point product could land just under the half
        // and give 1520,87. Three years is also the longest time whose solution is written without
        // the "··· " mark.
        const auto& p = GenereraMed(kPengar, 12, {Drag(15, 3, 15), Drag(10, 10, 90), Drag(3, 3, 10)});
        EXPECT_EQ(p.Svarstext, QStringLiteral("ÓSvar:Ò Kostnaden blir #Ó1520,88 krÒ.# ") + NyRad());
        EXPECT_FALSE(p.Lösningstext.contains(QStringLiteral("··· ")));
    }
    {   // 4400 · 1,03^7 = 5411,4450...: 5411,45 to the öre
        // The third decimal is a 5 with a little more behind it, so the amount rounds up. The
        // question therefore shows a rounded sum, and the answer gives the starting amount with
        // "cirka".
        const auto& p = GenereraMed(kPengar, 14, {Drag(3, 3, 8), Drag(44, 20, 90), Drag(7, 7, 30), 0.0});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("till #5411,45 kr.#"))) << p.Uppgiftstext.toStdString();
        EXPECT_EQ(p.Svarstext, QStringLiteral("ÓSvar:Ò Från början var beloppet Ócirka #4400 krÒ.# ") + NyRad());
    }
}

// Requests that generate no new task must leave the text already in place 1 untouched: the figure
// requests "f" and "s", and type numbers that the topic does not have.
TEST_F(PengarTest, FigurbegäranOchOkändaNummerLämnarPlatsen) {
    GenereraMedFrö(kPengar, 1, 5);
    // This must be a copy. A reference into the place would compare the text with itself below and
    // could never fail.
    const QString före = Plats(1).Uppgiftstext;
    for (const char* bild : {"f", "s"}) KörUppgift(kPengar, 1, 1, false, QString::fromUtf8(bild));
    // 0 and 18 lie just outside the types 1 to 17, and 99 lies far outside.
    for (int nr : {0, 18, 99}) KörUppgift(kPengar, static_cast<Byte>(nr), 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, före);
}

// Every type but the explanation of compound interest, over many seeds.
TEST_F(PengarTest, SvarenRäknasOmExakt) {
    for (int frö = 1; frö <= 300; ++frö) {
        for (int typ = 1; typ <= 17; ++typ) {
            if (typ == 11) continue;
            // The factor 31 is larger than the highest type number, so every pair of round and
            // type gets its own seed.
            const auto& p = GenereraMedFrö(kPengar, typ, frö * 31 + typ);
            const QString& F = p.Uppgiftstext;
            const QString& L = p.Lösningstext;
            const QString& S = p.Svarstext;
            SCOPED_TRACE(::testing::Message() << "typ " << typ << ": " << F.toStdString());
            // The short answer holds the number, not as part of a longer one.
            auto svarMed = [&](const QString& tal) {
                // A digit or a comma next to the number rules out a match, so 630 is not found in
                // "9630" or in "630,5".
                const QRegularExpression re(QStringLiteral("(?<![\\d,])") + QRegularExpression::escape(tal) +
                                            QStringLiteral("(?![\\d,])"));
                EXPECT_TRUE(S.contains(re)) << tal.toStdString() << " i " << S.toStdString();
            };
            switch (typ) {
            case 1: {
                const auto c = Fånga(F, "lånat #(\\d+) kr.*tillbaka #(\\d+) kr");
                svarMed(QString::number(H(c[2]) - H(c[1])));
                break;
            }
            case 2: {
                const auto c = Fånga(F, "#(\\d+) kr# i ränta.*kapitalet #(\\d+) kr");
                // The rate must be a whole percent. The assertion comes first because the integer
                // division below would otherwise drop a remainder unnoticed.
                ASSERT_EQ(H(c[1]) * 100 % H(c[2]), 0);
                EXPECT_TRUE(S.contains(QStringLiteral("Räntesatsen var #Ó%1%Ò").arg(H(c[1]) * 100 / H(c[2]))));
                break;
            }
            // The two types share the wording of the question: type 3 asks for the interest alone,
            // type 4 for the loan and the interest together.
            case 3: case 4: {
                const auto c = Fånga(F, "#(\\d+) kr,?#.*räntesatsen #(\\d+)%");
                const long long r = H(c[1]) * H(c[2]) / 100;
                svarMed(QString::number(typ == 3 ? r : H(c[1]) + r));
                break;
            }
            case 5: {
                const auto c = Fånga(F, "med #(\\d+) kr# i ränta.*varit #(\\d+) %");
                const long long lån = H(c[1]) * 100 / H(c[2]);
                // Multiplying back shows that the division for the loan left no remainder. The
                // other reversed percentage cases use the same test.
                EXPECT_EQ(lån * H(c[2]), H(c[1]) * 100);
                svarMed(QString::number(lån + H(c[1])));
                break;
            }
            case 6: {
                const auto c = Fånga(F, "lån på #(\\d+) kr# skall återbetalas efter (\\d+) månader med räntesatsen #(\\d+) %");
                // Kronor times percent is already öre, so no division by 100 is needed: 9000 · 7 ·
                // 7 / 12 = 36750 öre on top of 900000 gives 936750, which is 9367,5 kr.
                const long long öre = H(c[1]) * 100 + H(c[1]) * H(c[3]) * H(c[2]) / 12;
                ASSERT_EQ(H(c[1]) * H(c[3]) * H(c[2]) % 12, 0);
                EXPECT_TRUE(öre % 50 == 0);
                svarMed(Decimal(öre, 2));
                EXPECT_TRUE(L.contains(Decimal(öre, 2)));
                EXPECT_NE(H(c[2]), 5);
                // A loan in whole 3000s makes the interest for one month a multiple of 250 öre,
                // which is why the division by 12 comes out even.
                EXPECT_EQ(H(c[1]) % 3000, 0);
                break;
            }
            case 7: {
                const auto c = Fånga(F, "lån på #(\\d+) kr# återbetalas efter ett år med #(\\d+) kr");
                const long long r = (H(c[2]) - H(c[1])) * 100 / H(c[1]);
                EXPECT_EQ(r * H(c[1]), (H(c[2]) - H(c[1])) * 100);
                EXPECT_TRUE(S.contains(QStringLiteral("#Ó%1%Ò").arg(r)));
                // The solution also has to show the repaid sum as a percentage of the loan, for
                // example 103% when the rate is 3.
                EXPECT_TRUE(L.contains(QStringLiteral("##%1%# ").arg(100 + r)));
                break;
            }
            case 8: case 10: {
                const auto c = Fånga(F, "med #(\\d+) kr.*var (\\d+)%");
                // The repaid sum is 100 + p percent of the loan: 2060 at 3% gives 2060 · 100 / 103
                // = 2000. Type 8 answers with that loan, type 10 with the interest 60.
                const long long K = H(c[1]) * 100 / (100 + H(c[2]));
                EXPECT_EQ(K * (100 + H(c[2])), H(c[1]) * 100);
                svarMed(QString::number(typ == 8 ? K : H(c[1]) - K));
                break;
            }
            case 9: {
                const auto c = Fånga(F, "räntesatsen #(\\d+)%# räntan #(\\d+) kr");
                svarMed(QString::number(H(c[2]) * 100 / H(c[1])));
                break;
            }
            case 12: case 13: {
                const auto K = H(Fånga(F, "(?:lån på|början) #(\\d+) kr")[1]);
                const auto n = static_cast<int>(H(Fånga(F, "efter #(\\d+) år")[1]));
                // Only one branch of the pattern matches, and the group of the other is empty.
                // Type 13 words the rate with "varit" and uses group 1, type 12 with "räntesatsen"
                // and uses group 2.
                const auto pr = static_cast<int>(H(Fånga(F, "varit #(\\d+)%|räntesatsen #(\\d+)%")[typ == 13 ? 1 : 2]));
                const long long öre = SlutbeloppÖre(K, pr, n);
                // The öre are padded to two digits, so 152008 is looked for as "1520,08" and not
                // as "1520,8".
                const QString B = QStringLiteral("Ó%1,%2 kr").arg(öre / 100).arg(öre % 100, 2, 10, QChar(u'0'));
                EXPECT_TRUE(S.contains(B)) << S.toStdString();
                // The "··· " mark must appear when there are more than three years and must be
                // absent otherwise.
                EXPECT_EQ(L.contains(QStringLiteral("··· ")), n > 3);
                break;
            }
            case 14: {
                const auto c = Fånga(F, "i #(\\d+) år# till #(\\d+),(\\d\\d) kr.*varit #(\\d+)%");
                const auto K = H(Fånga(S, "#(\\d+) krÒ")[1]);
                // The check runs forwards instead of taking a root: the starting amount from the
                // answer, grown over the years, must hit the sum in the question to the öre.
                EXPECT_EQ(SlutbeloppÖre(K, static_cast<int>(H(c[4])), static_cast<int>(H(c[1]))),
                          H(c[2]) * 100 + H(c[3]));
                break;
            }
            case 15: {
                const auto c = Fånga(F, "på #(\\d+) år#.*årsräntesatsen #(\\d+),(\\d) %.*betalade för (\\S+) gången "
                                        "kostade det totalt #([\\d,]+) kr");
                const long long T = H(c[1]), r = H(c[2]) * 10 + H(c[3]), C = Enheter(c[5], 2);
                // The question spells out which payment it is, so the ordinals for 4 to 8 are
                // tried in turn. A word that matches none leaves k at 0 and stops the test.
                long long k = 0;
                for (int i = 4; i <= 8; ++i)
                    if (Ordningstal(i) == c[4]) k = i;
                ASSERT_GT(k, 0);
                const long long m = 4 * T, j = m - k + 1;
                // The rate r is in tenths of a percent, so the payment is one instalment times
                // (4000 + r · j) / 4000. With C = 157375 öre, m = 40, r = 28 and j = 37 this is
                // 157375 · 4000 · 40 / (5036 · 100) = 50000.
                const long long Lån = Närmast(C * 4000 * m, (4000 + r * j) * 100);
                EXPECT_EQ(Lån % 10000, 0);
                // Working forwards from the loan must give the same payment again, rounded to the
                // öre.
                EXPECT_EQ(C, Närmast(Lån * (4000 + r * j) * 100, 4000 * m));
                svarMed(QString::number(Lån));
                EXPECT_TRUE(L.contains(QStringLiteral("#%1x Ã %2# ").arg(m).arg(Lån)));
                break;
            }
            case 16: {
                const auto c = Fånga(F, "köper #(\\d+) THB# och betalar #(\\d+) SEK#.* #(\\d+)# baht");
                const long long Sb = H(c[1]), B = H(c[2]), M = H(c[3]);
                EXPECT_NE(Sb, 10000);
                // The rate must lie between 3,055 and 3,069 THB per SEK. Cross-multiplying keeps
                // the test in whole numbers, and the 1500 allows for roughly half a krona of
                // rounding in the amount paid.
                EXPECT_TRUE(B * 3055 <= Sb * 1000 + 1500 && Sb * 1000 <= B * 3069 + 1500);
                // The price of one baht in ten-thousandths of a krona, rounded before it is used
                // again: the answer is recomputed from this four-decimal price, not from the full
                // quotient.
                const long long u = Närmast(B * 10000, Sb);
                const QString ut = QStringLiteral("0,%1").arg(u, 4, 10, QChar(u'0'));
                EXPECT_TRUE(L.contains(QStringLiteral(" Ã %1 SEK#.").arg(ut)));
                svarMed(QString::number(Närmast(M * u, 10000)));
                break;
            }
            case 17: {
                const auto c = Fånga(F, "hotellräkning på #(\\d+) SEK#.*motsvarar #(\\d),(\\d\\d) euro");
                // E is hundredths of a euro per 100 SEK, so P · E counts ten-thousandths of a
                // euro: 1503 · 888 = 1334664 is 133,4664 euro.
                const long long P = H(c[1]), E = H(c[2]) * 100 + H(c[3]);
                EXPECT_NE(E, 890);
                EXPECT_TRUE(L.contains(QStringLiteral(" =  %1 ").arg(Decimal(P * E, 4))));
                svarMed(QString::number(Närmast(P * E, 10000)));
                break;
            }
            default: break;
            }
            // The expectations above do not stop the test by themselves. Leaving at the first
            // failing case keeps one error from being reported for hundreds of seeds.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace zok::test
