// The probability topic: every probability recomputed from the question's
// own numbers (the 36 dice pairs, the urn, 1/2^r, g^r/T^r, falling
// products), the worked cases, the complement in its three forms, the
// dispatcher and the word tables.

#include "../momentfixtur.h"
#include "sannolikhet_hjalp.h"

#include "topics/sannolikhet/sannolikhet.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace zok::test::sannolikhet {
namespace {

// Reads the numbers back from each generated question, works out the probability independently in
// whole numbers and builds the exact marked-up text the answer must contain. Sweeps over seeds
// cover the varied questions, while scripted draws pin down single cases whose numbers can be
// followed by hand. The helpers Talord and Sida turn Swedish words into numbers, and VäntatBlock
// and its parts write the expected fraction and percentage. The last tests cover figure requests,
// contents lines and word tables, where little or nothing is calculated.
constexpr int kMoment = 50;

class Sannolikhet : public Momentfixtur {
protected:
    // Frö gives varied but repeatable exercises for the sweeps; Med fixes the draws, for cases
    // where the result is known beforehand. Both return a reference to an exercise slot.
    Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
    Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
};

// The favourable outcomes of a dice exercise, counted over the 36 pairs from
// what the question asks.
int Gynnsamma(int typ, const QString& fråga) {
    int k = 0;
    // The pairs are ordered, so 1 and 6 counts apart from 6 and 1; the sum 7 therefore gives six
    // outcomes.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            bool ja = false;
            if (typ == 14) {
                ja = a + b == H(Fånga(fråga, "ger summan (\\d+)\\?")[1]);
            } else if (typ == 15) {
                const auto f = Fånga(fråga, "ögonsumman (högst|minst) (\\d+),");
                // Högst is at most and minst at least, both with the limit included: at most 3
                // gives the three pairs 1+1, 1+2 and 2+1.
                ja = f[1] == QStringLiteral("högst") ? a + b <= H(f[2]) : a + b >= H(f[2]);
            } else if (typ == 16) {
                if (fråga.contains(QStringLiteral("båda visar lika")))
                    ja = a == b;
                else {
                    const int v = Sida(Fånga(fråga, "andra\\) är en ([^ ,?.´]+)\\? ")[1]);
                    // Exactly one of the dice shows v. For a four that is 5 + 5 = 10 pairs; the
                    // double four does not count.
                    ja = (a == v) != (b == v);
                }
            } else {
                // The order of the dice does not matter for the difference: 5 is reached by 1 and
                // 6 as well as 6 and 1.
                ja = std::abs(a - b) == Talord(Fånga(fråga, "visar ([^ ,?.´]+) ´´")[1]);
            }
            k += ja;
        }
    return k;
}

TEST_F(Sannolikhet, TärningarnasSannolikheterRäknasOmFrånDe36Paren) {
    for (int typ = 14; typ <= 17; ++typ)
        for (int frö = 1; frö <= 120; ++frö) {
            const auto& p = Frö(typ, frö);
            SCOPED_TRACE(testing::Message() << typ << " frö " << frö);
            const int k = Gynnsamma(typ, p.Uppgiftstext);
            // Zero means that the question could not be read or asks for something impossible. The
            // test stops here, before texts are built from a meaningless count.
            ASSERT_GT(k, 0);
            // Type 14 is answered in parts, with the probability in part C; the other types state
            // it after the word Svar.
            const QString huvud = typ == 14 ? QStringLiteral("ÓC/Ò Sannolikheten #är Ó")
                                            : QStringLiteral("ÓSvar:Ò Sannolikheten #är Ó");
            // For k 6 the block is 1/6 with the sign for about, since 600 / 36 is not whole, and
            // 1236 / 72 cut to 17 percent.
            EXPECT_TRUE(p.Lösningstext.contains(huvud + VäntatBlock(k, 36, 0))) << p.Lösningstext.toStdString();
            const QString förkorta = Txt("#(ß", k, "÷36¶ kan förkortas)# ");
            // The remark must be there exactly when the fraction can be reduced: with 6 of 36 but
            // not with 5 of 36.
            EXPECT_EQ(p.Lösningstext.contains(förkorta), Sgd(k, 36) > 1);
            if (typ == 14) {
                EXPECT_TRUE(p.Lösningstext.contains(Txt("ÓB/ ", k, " utfallÒ ger summan "))) << k;
                EXPECT_EQ(p.Svarstext, p.Lösningstext);
            } else {
                // The solution may open in either of two wordings, but the count must be in it.
                EXPECT_TRUE(p.Lösningstext.startsWith(Txt(k, "Ò utfall")) ||
                            p.Lösningstext.startsWith(Txt("Av de 36 utfallen ´´duger´´ ", k, ". ")));
                // The short answer has the reduced fraction alone, without the percentage.
                EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Sannolikheten #är Ó", VäntatBråk(k, 36), "Ò# "));
            }
            EXPECT_TRUE(p.HarSvarsfigur);
            EXPECT_EQ(p.HarFigur, typ == 14);
            EXPECT_EQ(p.Skrivrader, typ <= 15 ? 4 : 2);
        }
}

TEST_F(Sannolikhet, UpprepadeDragningarRäknasOm) {
    for (int frö = 1; frö <= 150; ++frö) {
        SCOPED_TRACE(frö);
        const auto& p19 = Frö(19, frö);
        const int r = Talord(Fånga(p19.Uppgiftstext, " ([^ ,?.´]+) (?:gånger|frågor|nummer) i rad")[1]);
        // Also catches a word that Talord does not know, since the -1 it returns must not reach
        // the shift below.
        ASSERT_TRUE(r >= 3 && r <= 5);
        const long m = 1L << r;
        EXPECT_TRUE(p19.Lösningstext.contains(Txt("# = #ß1÷2^", r, "»¶ = ß1÷", m, "¶#")));
        // One half stands once for each of the r repetitions and once more elsewhere in the
        // solution. The power with its exponent does not match this pattern.
        EXPECT_EQ(p19.Lösningstext.count(QStringLiteral("ß1÷2¶")), r + 1);
        // For r 3 this is 1/8, where 12,5 is rounded up to 13 percent.
        EXPECT_TRUE(p19.Lösningstext.contains(VäntatBlock(1, m, 0)));

        const auto& p20 = Frö(20, frö);
        const auto f20 = Fånga(p20.Uppgiftstext, "ligger (\\d+) kulor\\. (\\d+) av dem .*Detta görs ([^ ,?.´]+) gånger");
        const long T = H(f20[1]), g = H(f20[2]);
        const int r20 = Talord(f20[3]);
        long n = 1, mm = 1;
        // The urn is the same at each draw, so both numbers are plain powers: 3 of 6 balls drawn
        // twice gives 9/36.
        for (int i = 0; i < r20; ++i) n *= g, mm *= T;
        EXPECT_TRUE(p20.Lösningstext.contains(Txt("ÓSvar:Ò Sannolikheten #är Ó", VäntatBlock(n, mm, 0))))
            << p20.Lösningstext.toStdString();
        // The powers share a factor exactly when g and T do, so this also tells whether the single
        // fractions can be reduced.
        EXPECT_EQ(p20.Lösningstext.contains(QStringLiteral("(Förkorta bråken")), Sgd(n, mm) > 1);
        EXPECT_EQ(p20.Svarstext, Txt("ÓSvar:Ò Sannolikheten #är Ó", VäntatBråk(n, mm), "Ò# "));
        EXPECT_FALSE(T == 7 || T == 11) << "primtal";

        const auto& p21 = Frö(21, frö);
        const auto f21 = Fånga(p21.Uppgiftstext, "ligger ([^ ,?.´]+) [^ ]+a kulor  och ([^ ,?.´]+) [^ ]+a kulor\\..*Detta görs ([^ ,?.´]+) gånger");
        // The question writes these numbers as words. The second colour is the one whose
        // probability is asked for, so g21 goes in the numerator.
        const long o = Talord(f21[1]), g21 = Talord(f21[2]);
        const int r21 = Talord(f21[3]);
        ASSERT_GT(o, 0);
        EXPECT_NE(o, g21);
        long n21 = 1, m21 = 1;
        // Nothing is put back, so both factors fall by one per draw: 3 green among 8 balls gives 3
        // · 2 over 8 · 7, that is 6/56.
        for (int i = 0; i < r21; ++i) n21 *= g21 - i, m21 *= o + g21 - i;
        // This type rounds to one decimal, so 6/56 becomes 10,7 percent and not 11.
        EXPECT_TRUE(p21.Lösningstext.contains(VäntatBlock(n21, m21, 1))) << p21.Lösningstext.toStdString();
        EXPECT_EQ(p21.Lösningstext.contains(QStringLiteral("(Förkorta bråket")), Sgd(n21, m21) > 1);
    }
}

TEST_F(Sannolikhet, UrnaHäftstiftOchEnTärningRäknasOm) {
    // The order must be that of the colours in the question, since the index picks the capture:
    // grön has index 2 and so takes the third number.
    const QStringList färger = {"gul", "röd", "grön", "blå"};
    for (int frö = 1; frö <= 150; ++frö) {
        SCOPED_TRACE(frö);
        const auto& p12 = Frö(12, frö);
        const auto f = Fånga(p12.Uppgiftstext, "ligger (\\d) gula bollar, (\\d) röda bollar, (\\d) gröna bollar och "
                                               "(\\d) blåa bollar\\..*drar en ([^ ,?.´]+) boll\\? ");
        std::set<long> olika;
        long T = 0;
        for (int i = 1; i <= 4; ++i) T += H(f[i]), olika.insert(H(f[i]));
        // A set drops repeats, so four members mean that no two colours have the same number of
        // balls.
        EXPECT_EQ(olika.size(), 4u);
        const long a = H(f[1 + färger.indexOf(f[5])]);
        // Built by hand because the percentage stands inside the emphasised answer here, unlike in
        // VäntatBlock.
        const QString L = Txt("ÓSvar:Ò Sannolikheten är #Ó", VäntatBråk(a, T), TvåDecimaler(a, T) ? " (= " : " (Ã ",
                              VäntadProcent(a, T, 0), "%)Ò#");
        EXPECT_TRUE(p12.Svarstext.startsWith(L)) << p12.Svarstext.toStdString();
        EXPECT_TRUE(p12.Lösningstext.startsWith(Txt("I burken finns ", T, " bollar. ")));

        const auto& p13 = Frö(13, frö);
        const auto g = Fånga(p13.Uppgiftstext, "uppåt (\\d+) gånger och spetsen nedåt (\\d+) gånger.*hamnar (uppåt|nedåt) ");
        const long upp = H(g[1]), ned = H(g[2]), N = upp + ned;
        const long c = g[3] == QStringLiteral("uppåt") ? upp : ned;
        // The percentage must be whole, or the division below would cut it: 30 of 50 gives exactly
        // 60, expected as 0,60 and 60%.
        ASSERT_EQ(c * 100 % N, 0);
        const long procent = c * 100 / N;
        EXPECT_TRUE(p13.Lösningstext.contains(Txt("#ß", c, "÷", N, "¶# = 0,", procent, " ")));
        EXPECT_EQ(p13.Svarstext, Txt("ÓSvar:Ò Sannolikheten är ungefär Ó", procent, "%Ò. "));

        const auto& p11 = Frö(11, frö);
        const auto h = Fånga(p11.Uppgiftstext, "får (högst|minst) en ([^ ,?.´]+),");
        const int v = Sida(h[2]);
        // At most v leaves v sides and at least v leaves 7 - v: at least 3 is met by 3, 4, 5 and
        // 6, four sides.
        const long n = h[1] == QStringLiteral("högst") ? v : 7 - v;
        EXPECT_TRUE(p11.Svarstext.startsWith(Txt("ÓSvar:Ò Sannolikheten är #Ó", VäntatBråk(n, 6),
                                                  TvåDecimaler(n, 6) ? " (= " : " (Ã ", VäntadProcent(n, 6, 0), "%)Ò#")));
        // The last word covers what is left, so n is expected to lie between 2 and 5.
        EXPECT_TRUE(p11.Lösningstext.contains(Txt("(dvs ", n == 2 ? "två" : n == 3 ? "tre" : n == 4 ? "fyra" : "fem",
                                                   " av sex)")));
    }
}

// A probability written as a fraction, a decimal or a percentage, as
// hundredths.
long Hundradelar(const QString& t) {
    if (t.startsWith(QStringLiteral("ß"))) {
        const auto f = Fånga(t, "ß(\\d+)÷(\\d+)¶");
        // The denominator must divide 100, or the next line would lose the remainder: 3/4 becomes
        // 3 · 25 = 75.
        EXPECT_EQ(100 % H(f[2]), 0);
        return H(f[1]) * (100 / H(f[2]));
    }
    if (t.endsWith(QStringLiteral("%"))) return H(t.chopped(1));
    const auto f = Fånga(t, "^0,(\\d+)$");
    // One decimal means tenths: 0,3 gives 30, while 0,35 gives 35.
    return f[1].size() == 1 ? H(f[1]) * 10 : H(f[1]);
}

TEST_F(Sannolikhet, KomplementetGerSummanEttIAllaTreFormer) {
    std::set<int> former;
    for (int frö = 1; frö <= 200; ++frö)
        for (int typ : {9, 10}) {
            SCOPED_TRACE(testing::Message() << typ << " frö " << frö);
            const auto& p = Frö(typ, frö);
            const QString G = Fånga(p.Uppgiftstext, " är (.+?)\\. Hur stor")[1];
            const QString Hs = Fånga(p.Svarstext, "\\) = Ó(.+?)Ò")[1];
            // Hundredths keep the sum in whole numbers, so 0,35 and 0,65 meet at exactly 100
            // without rounding.
            EXPECT_EQ(Hundradelar(G) + Hundradelar(Hs), 100) << G.toStdString() << " + " << Hs.toStdString();
            former.insert(G.startsWith(QStringLiteral("ß")) ? 1 : G.endsWith(QStringLiteral("%")) ? 3 : 2);
            EXPECT_TRUE(p.Lösningstext.startsWith(QStringLiteral("#")));
            EXPECT_TRUE(p.Lösningstext.contains(Hs + QStringLiteral("#")) ||
                        p.Lösningstext.contains(Hs.chopped(1) + QStringLiteral("%#")));
            EXPECT_EQ(p.Skrivrader, 0);   // 9 too: eighty rows fit no page
        }
    // Fraction, decimal and percentage must each have turned up in the sweep; otherwise a form
    // could go untested unnoticed.
    EXPECT_EQ(former.size(), 3u);
}

TEST_F(Sannolikhet, RäknadeFall) {
    {   // 20: g 3, T 6, r 2 -> 9/36 = 1/4, exactly 25 %
        // The script gives g, r and T first and then the two colours, where 0 is black and 3 red.
        const auto& p = Med(20, {Drag(3, 3, 5), Drag(2, 2, 3), Drag(6, 5, 12), Drag(0, 0, 5), Drag(3, 0, 5)});
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#ß3÷6¶ · ß3÷6¶ = # #ß1÷4¶.#")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("(Förkorta bråken före multiplikationen.) ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("ß1÷4¶Ò#  #Ó(= 25%).#Ò")));
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("3 av dem är svarta. Resten är röda.")));
    }
    {   // r 3 -> 27/216 = 1/8, about 13 %
        const auto& p = Med(20, {Drag(3, 3, 5), Drag(3, 2, 3), Drag(6, 5, 12), Drag(0, 0, 5), Drag(3, 0, 5)});
        // Exactly 12,5 percent: halves are rounded up, and the rounded value takes the sign for
        // about instead of the equals sign.
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("ß1÷8¶Ò#  #Ó(Ã 13%).#Ò")));
    }
    {   // 21: g 3, T 8, r 2 -> 6/56 = 3/28, 10,7 %
        const auto& p = Med(21, {Drag(3, 3, 5), Drag(2, 2, 3), Drag(8, 5, 12), Drag(2, 0, 5), Drag(4, 0, 5)});
        EXPECT_TRUE(p.Uppgiftstext.startsWith(QStringLiteral("I en burk ligger fem gula kulor  och tre gröna kulor. ")));
        // The factors are put on one fraction line first, so that 2 can be cancelled against 8,
        // leaving 3 over 4 · 7 = 28.
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#ß3÷8¶ · ß2÷7¶ = # #ß3 · 2÷8 · 7¶ = # #ß3÷28¶#")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("(Förkorta bråket före multiplikationen.) ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("ß3÷28¶Ò#  #Ó(Ã 10,7%).#Ò")));
    }
    {   // 14 with the sum 7: six outcomes, 1/6, about 17 %, reducible
        const auto& p = Med(14, {Drag(7, 2, 12)});
        EXPECT_EQ(p.FigurParameterSvar, QStringLiteral("7"));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("ÓB/ 6 utfallÒ ger summan 7. ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("ÓC/Ò Sannolikheten #är Óß1÷6¶Ò#  #Ó(Ã 17%).#Ò")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#(ß6÷36¶ kan förkortas)# ")));
    }
    {   // 16 with one die a four: 10/36 = 5/18, 28 %
        const auto& p = Med(16, {Drag(1, 1, 2), Drag(4, 1, 6)});
        EXPECT_TRUE(p.Uppgiftstext.endsWith(QStringLiteral("är en fyra? ")));
        EXPECT_EQ(p.FigurParameterSvar, QStringLiteral("1£4"));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("Óß5÷18¶Ò#  #Ó(Ã 28%).#Ò")));
    }
    {   // 22 with k 5: 45/360 stays unreduced beside 0,125 and 12,5 %
        // The total is 9 · 5 = 45 degrees. The draws 10 and 20 give the first two sectors, and the
        // third takes the remaining 15.
        const auto& p = Med(22, {Drag(3, 1, 8), Drag(5, 5, 11), Drag(10, 5, 11), Drag(20, 5, 45)});
        EXPECT_EQ(p.FigurParameter, QStringLiteral("10£20£15"));
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("Cia har satsat på tre sektorer med medelpunktsvinklarna 10 "
                                                           "grader, 20 grader  och 15 grader. ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#ß45÷360¶ = 0,125# ")));
        EXPECT_EQ(p.Svarstext, Txt("ÓSvarÒ: Sannolikheten är Ó12,5%Ò ", NyRad()));
    }
    {   // 3 with coins: the eight outcomes in order
        const auto& p = Med(3, {Drag(2, 1, 7)});
        EXPECT_EQ(p.FigurParameter, QStringLiteral("kr£kl"));
        // Three tosses give 2 · 2 · 2 = 8 outcomes, listed with the last toss changing fastest.
        EXPECT_TRUE(p.Svarstext.contains(
            QStringLiteral("U = {krkrkr, krkrkl, krklkr, krklkl, klkrkr, klkrkl, klklkr, klklkl}")));
    }
    {   // 4 with k 6: guessing 1 x 2, then shooting
        const auto& p = Med(4, {Drag(1, 0, 1), Drag(1, 1, 21), Drag(6, 1, 8)});
        // Two steps with three and then two branches, followed by the labels: the three guesses
        // first, then hit and miss under each.
        EXPECT_EQ(p.FigurParameterSvar, QStringLiteral("2£3£2@£1££x££2££träff££bom££träff££bom££träff££bom£"));
        // The tree itself is the answer, so neither text may state one in words.
        EXPECT_TRUE(p.Svarstext.isEmpty());
        EXPECT_FALSE(p.Lösningstext.contains(QStringLiteral("Svar")));
    }
}

TEST_F(Sannolikhet, HjuletsVinklarOchSannolikhet) {
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p = Frö(22, frö);
        const auto f = Fånga(p.Uppgiftstext, "vinklarna (\\d+) grader, (\\d+) grader  och (\\d+) grader");
        const long a = H(f[1]), b = H(f[2]), c = H(f[3]), T = a + b + c;
        EXPECT_EQ(p.FigurParameter, Txt(a, "£", b, "£", c));
        // The total is 9k degrees, which keeps T/360 = k/40 exact in three decimals; k from 5 to
        // 11 gives 45 to 99.
        EXPECT_EQ(T % 9, 0);
        EXPECT_TRUE(T >= 45 && T <= 99) << T;
        EXPECT_TRUE(a >= 5 && b >= 5 && c >= 6 && a < 120 && b < 120 && c < 120) << a << " " << b << " " << c;
        // T/360 = k/40 with three decimals and 100·T/360 with one, both exact.
        const long k = T / 9, tusendelar = 25 * k;
        QString d3 = QString::number(tusendelar).rightJustified(3, QChar('0'));
        while (d3.endsWith(QChar('0'))) d3.chop(1);
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#ß", T, "÷360¶ = 0,", d3, "# "))) << p.Lösningstext.toStdString();
        EXPECT_EQ(p.Svarstext, Txt("ÓSvarÒ: Sannolikheten är Ó", VäntadProcent(T, 360, 1), "%Ò ", NyRad()));
    }
}

TEST_F(Sannolikhet, LikaOchOlikaSituationer) {
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p = Frö(6, frö);
        const auto f = Fånga(p.Svarstext, "A/ ([^ ,?.´]+) .*ÓB/ ([^ ,?.´]+) .*ÓC/ ([^ ,?.´]+) ");
        const int lika = (f[1] == QStringLiteral("Lika")) + (f[2] == QStringLiteral("Lika")) + (f[3] == QStringLiteral("Lika"));
        // At least one situation of each kind, so the same verdict can never be right for the
        // whole exercise.
        EXPECT_TRUE(lika == 1 || lika == 2) << p.Svarstext.toStdString();
        const auto s = Fånga(p.Uppgiftstext, "A/ (.+?) \n.*B/ (.+?) \n.*C/ (.+?) \n");
        EXPECT_TRUE(s[1] != s[2] && s[2] != s[3] && s[1] != s[3]);
    }
}

TEST_F(Sannolikhet, FigurbegäranOchOkändaNummer) {
    Uppgiftsplats& p = Plats(1);
    // Puts a marker text in the slot, runs the type with the given figure letter and returns true
    // when the marker is still there, that is when no new exercise was written.
    const auto orörd = [&](int typ, const char* bild) {
        p.Uppgiftstext = QStringLiteral("orörd");
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), QStringLiteral("F£P"),
                   QStringLiteral("F£P"), 3000);
        return p.Uppgiftstext == QStringLiteral("orörd");
    };
    EXPECT_TRUE(orörd(3, "s"));   // the tree has no answer figure
    EXPECT_TRUE(orörd(4, "f"));
    EXPECT_TRUE(orörd(5, "f"));   // a type without figures is not generated anew
    EXPECT_TRUE(orörd(21, "s"));
    EXPECT_TRUE(orörd(23, ""));
    EXPECT_TRUE(orörd(99, ""));
    // The counterpart: without a figure letter type 5 does write an exercise, which shows that the
    // marker can disappear.
    EXPECT_FALSE(orörd(5, ""));
    // The tree test is reached by calling it.
    Byte nr = 1;
    // The seed makes the tree repeatable, so that the fixed pieces of its data can be looked for
    // below.
    StandardSlump().Frö(4);
    frmSannolikhet g;
    // Called directly on the generator, because the dispatcher leaves number 99 alone, as checked
    // above. The result lands in slot 1, which p refers to.
    g.Nr99(nr, false);
    EXPECT_EQ(p.Uppgiftsrubrik, QStringLiteral("Testa träddiagram"));
    EXPECT_TRUE(p.Sökmärken.isEmpty());
    EXPECT_TRUE(p.FigurParameter.contains(QStringLiteral("£ß1÷2¶£fl£ß1÷2¶£p,£")));
    EXPECT_TRUE(p.FigurParameter.endsWith(QStringLiteral("Z£[£")));
}

TEST_F(Sannolikhet, Innehållsraderna) {
    Flaggor().KortBeskrivning = true;
    // No draws are scripted: the contents line for this type is expected without any.
    const auto& p = Med(14, {});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("1. Utfallsrummet två tärningar "));
    EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = true;
    // The wheel draws its name's number before the description, in the listing too.
    const auto& q = Med(22, {Drag(2, 1, 8)});
    EXPECT_EQ(q.Uppgiftstext, Txt("1. Sannolikhet vid Lyckohjulet  ", NyRad(), q.Uppgiftsbeskrivning, " ", NyRad()));
    // The flags are shared state, so each is put back before something else is generated.
    Flaggor().DetaljeradBeskrivning = false;
}

TEST(SannolikhetOrd, Ordlistor) {
    using namespace zok::sannolikhet;
    // The ace answers to both 1 and 14, below the two and above the king.
    EXPECT_EQ(Kortvalör(1), QStringLiteral("ess"));
    EXPECT_EQ(Kortvalör(14), QStringLiteral("ess"));
    EXPECT_EQ(Kortvalör(12), QStringLiteral("dam"));
    // A number outside a table gives an empty text.
    EXPECT_TRUE(Kortvalör(15).isEmpty());
    EXPECT_TRUE(Tärningssida(0).isEmpty());
    EXPECT_EQ(Tärningssida(6), QStringLiteral("sexa"));
    // Colours count from 0 to 5, unlike the die's sides, where 0 is outside the table.
    EXPECT_EQ(Färgnamn(0), QStringLiteral("svart"));
    EXPECT_TRUE(Färgnamn(6).isEmpty());
    EXPECT_EQ(Kortfärg(4), QStringLiteral("klöver"));
}

}  // namespace
}  // namespace zok::test::sannolikhet
