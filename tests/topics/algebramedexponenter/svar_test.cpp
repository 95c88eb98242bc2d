// Answers recomputed from the numbers read back out of the question, the
// scripted worked cases, and the form of every answer.

#include "algebramedexponenter_fixtur.h"

#include "core/dispatcher.h"
#include "core/slump.h"

#include <QRegularExpression>

namespace zok::test {
namespace {

// Reads the numbers back out of each generated question, recomputes the result in integers and
// compares it with the answer and solution texts. Seeded runs cover many questions per type, while
// scripted draws pin exact texts for chosen cases. Later tests look at the drawn ranges, the
// written form of the answers, the flags for letters and contents entries, and calls through the
// dispatcher. Powers come from repeated multiplication in whole numbers, so they stay exact, and
// an exponent of 0 gives 1.
long long Potens(long long b, long long e) {
    long long p = 1;
    for (long long i = 0; i < e; ++i) p *= b;
    return p;
}

TEST_F(AlgebraMedExponenter, VärdenRäknasOmFrånFrågan) {
    for (int frö = 1; frö <= 40; ++frö) {
        {   // 4: e·g and g^e
            const Uppgiftsplats& p = GenereraMedFrö(4, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "#(\\d)([a-z])# och .* är talet (\\d+)\\. ");
            const long long e = H(q[1]), g = H(q[3]);
            // With e = g = 2 both the product and the power would be 4, and the two results could
            // not be told apart.
            EXPECT_NE(e, g);
            const QStringList s = Fånga(p.Svarstext, "= (\\d+)Ò.* = (\\d+)  Ò");
            EXPECT_EQ(H(s[1]), e * g);
            EXPECT_EQ(H(s[2]), Potens(g, e));
            EXPECT_EQ(p.Lösningstext, p.Svarstext);
        }
        {   // 12: t^1 = t
            const Uppgiftsplats& p = GenereraMedFrö(12, frö);
            const long long t = H(Fånga(p.Uppgiftstext, "Beräkna (\\d+)\\^1» ")[1]);
            EXPECT_GE(t, 3);
            EXPECT_LE(t, 16);
            EXPECT_EQ(H(Fånga(p.Svarstext, "= (\\d+)Ò")[1]), t);
        }
        {   // 23: K·V^E, one of five values
            const Uppgiftsplats& p = GenereraMedFrö(23, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "#(\\d)[a-z]\\^(\\d)»# om [a-z] har värdet (\\d)\\. ");
            const long long w = H(Fånga(p.Svarstext, "Ó(\\d+)Ò")[1]);
            // The coefficient stays outside the power: 2, 2 and 4 must give 2·4^2 = 32, not
            // (2·4)^2 = 64.
            EXPECT_EQ(w, H(q[1]) * Potens(H(q[3]), H(q[2])));
            EXPECT_TRUE(w == 32 || w == 36 || w == 48 || w == 128 || w == 162) << w;
        }
        {   // 33: r^e1 · s^e2
            const Uppgiftsplats& p = GenereraMedFrö(33, frö);
            const QStringList q = Fånga(p.Uppgiftstext,
                                        "#([a-z])\\^(\\d)»([a-z])\\^(\\d)»# om ([a-z]) har värdet (\\d) och ([a-z]) har "
                                        "värdet (\\d)\\. ");
            // The letters stand in alphabetical order, and the two checks below tie each stated
            // value to the right power. Without them q[6] and q[8] could be paired with the wrong
            // exponents.
            EXPECT_LT(q[1], q[3]);
            EXPECT_EQ(q[1], q[5]);
            EXPECT_EQ(q[3], q[7]);
            EXPECT_EQ(H(Fånga(p.Svarstext, "Ó(\\d+)Ò")[1]), Potens(H(q[6]), H(q[2])) * Potens(H(q[8]), H(q[4])));
        }
    }
}

// The value of (10^(x+E) ± C·10^x) / 10^x read from the question's fraction.
long long Tiokvot(const QString& fråga) {
    // The three patterns differ in the sign and in which term comes first. In v1 and v2 capture 1
    // is E and capture 2 is C; in v3 the order is reversed, so the captures swap roles below.
    static const QRegularExpression v1(QString::fromUtf8("ß10\\^ ?x \\+ (\\d)» \\+ (?:(\\d)·)?10\\^x» ÷"));
    static const QRegularExpression v2(QString::fromUtf8("ß10\\^x \\+ (\\d)» - (?:(\\d)·)?10\\^x» ÷"));
    static const QRegularExpression v3(QString::fromUtf8("ß(?:(\\d) · )?10\\^x» \\+ 10\\^x \\+ (\\d)» ÷"));
    // Dividing by 10^x leaves 10^E ± C. C is optional in the text and counts as 1 when absent: E =
    // 3 without C gives 1000 + 1 = 1001.
    if (auto m = v1.match(fråga); m.hasMatch())
        return Potens(10, H(m.captured(1))) + (m.captured(2).isEmpty() ? 1 : H(m.captured(2)));
    if (auto m = v2.match(fråga); m.hasMatch())
        return Potens(10, H(m.captured(1))) - (m.captured(2).isEmpty() ? 1 : H(m.captured(2)));
    if (auto m = v3.match(fråga); m.hasMatch())
        return Potens(10, H(m.captured(2))) + (m.captured(1).isEmpty() ? 1 : H(m.captured(1)));
    // ADD_FAILURE does not stop the test, so a value must still be returned. The answer patterns
    // capture digits only, so -1 cannot match a real result.
    ADD_FAILURE() << "ingen variant i «" << fråga.toStdString() << "»";
    return -1;
}

TEST_F(AlgebraMedExponenter, TiopotenskvoterRäknasOm) {
    for (int typ : {40, 41, 42}) {
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const long long a = Tiokvot(p.Uppgiftstext);
            // The last calculation row ends with the value.
            EXPECT_EQ(H(Fånga(p.Lösningstext, "= (\\d+)# [# ]*\\n ?ÓSvar")[1]), a) << typ;
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
            // Type 41 answers in the form d,ddd·10^n. Both sides are scaled by the number of
            // decimals to avoid floating point: 1,01·10^2 gives skala 100 and tal 101, and
            // 101·10^2 equals 101·100.
            if (typ == 41) {
                const QStringList g = Fånga(p.Svarstext, "ÓSvar: #(\\d),(\\d+)·10\\^(\\d)»#");
                const long long skala = Potens(10, g[2].size());
                const long long tal = H(g[1]) * skala + H(g[2]);
                EXPECT_EQ(tal * Potens(10, H(g[3])), a * skala) << p.Svarstext.toStdString();
            } else {
                EXPECT_EQ(H(Fånga(p.Svarstext, "ÓSvar: (\\d+)")[1]), a);
            }
        }
    }
}

TEST_F(AlgebraMedExponenter, GrundpotensformensSexSvar) {
    struct Fall {
        int E, V;
        const char* svar;
    };
    // V = 1 and V = 3 add 1 to 10^E, and V = 2 subtracts 1. The difference loses a digit, so its
    // exponent is E - 1: 10^3 - 1 = 999 becomes 9,99·10^2. The strings include the closing markup,
    // which is different in the V = 3 row.
    const Fall fall[] = {
        {2, 1, "#1,01·10^2»#"},  {3, 1, "#1,001·10^3»#"}, {4, 3, "#1,0001·10^4»## # "},
        {2, 2, "#9,9·10^1»#"},   {3, 2, "#9,99·10^2»#"},  {4, 2, "#9,999·10^3»#"},
    };
    for (const Fall& f : fall) {
        const Uppgiftsplats& p = Generera(41, {Drag(f.E, 2, 4), Drag(f.V, 1, 3)});
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar: ", f.svar, "Ò ", NyRad())) << f.E << " " << f.V;
    }
    // Exercise 40 with E = 4: 10001 and 9999 as plain numbers.
    EXPECT_TRUE(Generera(40, {Drag(4, 1, 4), Drag(1, 1, 3)}).Svarstext.startsWith(QStringLiteral("ÓSvar: 10001Ò")));
    EXPECT_TRUE(Generera(40, {Drag(4, 1, 4), Drag(2, 1, 3)}).Svarstext.startsWith(QStringLiteral("ÓSvar: 9999Ò")));
}

TEST_F(AlgebraMedExponenter, SkriptadeFall) {
    // 26: x, y, 3, 5, k 2, S1 5 split 2 and 3, S2 -2 split 4 and -6.
    const std::vector<double> drag26{BokstavsDrag('x'), BokstavsDrag('y'), Drag(3, 2, 7), Drag(5, 2, 7),
                                     Drag(2, 2, 3),     Drag(5, 1, 9),     Drag(2, 1, 7), Drag(0, 0, 1),
                                     Drag(2, -4, 5),    Drag(4, -1, 5)};
    // The draws must be listed in the order the exercise takes them. Generera returns a reference,
    // not a copy, so the checks on p26 are finished before the next call.
    Uppgiftsplats& p26 = Generera(26, drag26);
    EXPECT_EQ(p26.Uppgiftstext, QString::fromUtf8("Förenkla polynomet \n#2x^3» + 4y^5» + 3x^3» - 6y^5»# "));
    EXPECT_EQ(p26.Svarstext, QString::fromUtf8("ÓSvar:Ò #Ó5x^3» - 2y^5»# \n\n"));
    EXPECT_EQ(p26.Lösningstext,
              QString::fromUtf8("ÓSvar:Ò #Ó5x^3» - 2y^5»# \n\nÒ (Räkna ihop #x^3»-termerna# för sig  #2x^3» + 3x^3» = "
                                "5x^3» # \n#y^5»-termerna# för sig: #4y^5» - 6y^5» = -2y^5») # \n"));
    // A negative first part starts the polynomial with "-": 5 split -3 and 8.
    std::vector<double> negativ = drag26;
    // Index 8 is the first part of the sum 5. The second part is not drawn but follows from it, so
    // -3 here turns it into 5 - (-3) = 8.
    negativ[8] = Drag(-3, -4, 5);
    EXPECT_TRUE(Generera(26, negativ).Uppgiftstext.contains(QString::fromUtf8("\n#-3x^3» + 4y^5» + 8x^3»")));

    // 35: a and b, 2, 3.
    EXPECT_EQ(Generera(35, {Drag(1, 1, 4), Drag(2, 2, 4), Drag(3, 2, 4)}).Svarstext,
              Txt("#ÓSvar: 8a^3»b^3» Ò# ", NyRad()));

    // 22: a·4·a·a·3·a.
    Uppgiftsplats& p22 = Generera(22, {BokstavsDrag('a'), Drag(6, 5, 9), Drag(2, 2, 6), Drag(5, 2, 6), Drag(4, 2, 9),
                                       Drag(3, 2, 9)});
    // The draws give six factors, with numbers at places 2 and 5 holding 4 and 3. The other four
    // places are the letter, so the answer is 4·3 = 12 times a^4.
    EXPECT_EQ(p22.Uppgiftstext, Txt("Skriv på enklaste sätt ", NyRad(), "#a·4·a·a·3·a # "));
    EXPECT_EQ(p22.Svarstext, QString::fromUtf8("ÓSvar:Ò #Ó12a^4»Ò# \n"));

    // 33 with the usual letters: x³y², 2 and 3.
    Flaggor().VanligaBeteckningar = true;
    // The script still begins with two letter draws, 98 and 99, although the text shows x and y.
    // The exponents 3 and 2 come next, then the values 2 and 3, which gives 8·9 = 72.
    Uppgiftsplats& p33 = Generera(33, {Drag(98, 98, 105), Drag(99, 98, 122), Drag(3, 2, 4), Drag(2, 2, 4),
                                       Drag(2, 1, 3), Drag(3, 1, 3)});
    EXPECT_TRUE(p33.Uppgiftstext.startsWith(QString::fromUtf8("Beräkna värdet av #x^3»y^2»# om x har värdet 2 och y")));
    EXPECT_EQ(p33.Svarstext, QString::fromUtf8("ÓSvar:Ò Ó72Ò \n"));
    // The flag must be off again before type 21, which would otherwise write x instead of the
    // drawn y.
    Flaggor().VanligaBeteckningar = false;

    // 21 draws again until Primtal holds: 4, 9, then 7.
    Uppgiftsplats& p21 =
        Generera(21, {BokstavsDrag('y'), Drag(4, 2, 11), Drag(9, 2, 11), Drag(7, 2, 11), Drag(3, 2, 6)});
    EXPECT_EQ(p21.Svarstext, QString::fromUtf8("ÓSvar:Ò #7y^3»  = Ó 7·y·y·y Ò# "));
    EXPECT_EQ(p21.Lösningstext, p21.Svarstext);
}

// The drawn ranges the answer sets depend on.
TEST_F(AlgebraMedExponenter, DragnaIntervall) {
    for (int frö = 1; frö <= 80; ++frö) {
        const long long k21 = H(Fånga(GenereraMedFrö(21, frö).Uppgiftstext, "#(\\d+)[a-z]")[1]);
        EXPECT_TRUE(k21 == 2 || k21 == 3 || k21 == 5 || k21 == 7 || k21 == 11) << k21;
        const QStringList e13 = Fånga(GenereraMedFrö(13, frö).Uppgiftstext, "\\^(\\d)» · [a-z]\\^(\\d)»");
        const long long s = H(e13[1]) + H(e13[2]);
        // Two different exponents with a sum from 5 to 7, such as 2 and 3 or 3 and 4.
        EXPECT_TRUE(s >= 5 && s <= 7 && e13[1] != e13[2]) << s;
        EXPECT_NE(Fånga(GenereraMedFrö(14, frö).Uppgiftstext, "#[a-z]\\^(\\d)»")[1], QStringLiteral("6"));
        const QStringList n16 = Fånga(GenereraMedFrö(16, frö).Svarstext, "Ó(\\d)[a-z]\\^(\\d)»");
        EXPECT_NE(n16[1], n16[2]);
        const QString letter = Fånga(GenereraMedFrö(1, frö).Svarstext, "Ó\\d([a-z])Ò")[1];
        EXPECT_FALSE(QStringLiteral("fijlo").contains(letter)) << letter.toStdString();
    }
}

// No coefficient 1 before a letter, no "+ -", no zero term and no exponent 1
// in the answers, but where the number one is the point (9-12), in the
// explanation rows of 38 and 39, which write a^1 and a^1·3, in the factored
// rows of 40-42, which write 10^E also for E = 1, and in 41's 9,9·10^1.
TEST_F(AlgebraMedExponenter, SvarensForm) {
    // The lookbehind lets a 1 pass when it ends a longer number or a decimal, so 11x and 2,1x are
    // allowed and only a bare 1x is caught. The pattern for 0 works the same way and accepts 10x.
    const QRegularExpression etta(QString::fromUtf8("(?<![0-9,])1[a-z]"));
    const QRegularExpression plusMinus(QStringLiteral("\\+ -"));
    const QRegularExpression noll(QString::fromUtf8("(?<![0-9,])0[a-z]"));
    // The closing » must follow directly, so exponents such as 12 do not match.
    const QRegularExpression exponentEtt(QString::fromUtf8("\\^1»"));
    for (int typ = 1; typ <= 42; ++typ) {
        if (typ >= 9 && typ <= 12) continue;
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            // Pointers are used so that the test below can tell which of the two texts is at hand
            // by address. Comparing contents would not do, since some types have the same text in
            // both.
            for (const QString* t : {&p.Svarstext, &p.Lösningstext}) {
                const std::string vem = "uppgift " + std::to_string(typ) + ": «" + t->toStdString() + "»";
                EXPECT_FALSE(etta.match(*t).hasMatch()) << vem;
                EXPECT_FALSE(plusMinus.match(*t).hasMatch()) << vem;
                EXPECT_FALSE(noll.match(*t).hasMatch()) << vem;
                // For 40 to 42 exponent 1 is accepted in both texts, for 38 and 39 only in the
                // solution.
                const bool ettAvsiktligt = typ >= 40 || (t == &p.Lösningstext && (typ == 38 || typ == 39));
                if (!ettAvsiktligt) {
                    EXPECT_FALSE(exponentEtt.match(*t).hasMatch()) << vem;
                }
            }
        }
    }
}

TEST_F(AlgebraMedExponenter, VanligaBeteckningarGerX) {
    Flaggor().VanligaBeteckningar = true;
    // The class leaves out both x and y, so a y in the question passes as well.
    const QRegularExpression annanBokstav(QStringLiteral("[a-wz]"));
    for (int typ : {1, 2, 3, 5, 6, 13, 14, 15, 16, 19, 20, 21, 22, 24, 25, 27, 28, 34, 36}) {
        for (int frö = 1; frö <= 10; ++frö) {
            const QString fråga = Fånga(GenereraMedFrö(typ, frö).Uppgiftstext, "#(.*?)#").value(1);
            EXPECT_FALSE(annanBokstav.match(fråga).hasMatch()) << typ << ": " << fråga.toStdString();
        }
    }
}

// Types 9 and 10 draw their letter before the contents test; 11 does not.
TEST_F(AlgebraMedExponenter, InnehållslistanOchBokstavsdragningen) {
    Flaggor().KortBeskrivning = true;
    EXPECT_EQ(Generera(9, {BokstavsDrag('x')}).Uppgiftstext, QString::fromUtf8("#1. Multiplicera 1· x# "));
    EXPECT_EQ(Generera(10, {BokstavsDrag('x')}).Uppgiftstext, QString::fromUtf8("#1. Dividera x / 1 # "));
    // The script is empty here: this contents entry is fixed text and needs no draw, unlike the
    // entries for 9 and 10 above.
    EXPECT_EQ(Generera(12, {}).Uppgiftstext, QString::fromUtf8("#1. Beräkna 9¹ # "));
    // KortBeskrivning is still set, so the heading stays the same and the explanation is added
    // below it.
    Flaggor().DetaljeradBeskrivning = true;
    EXPECT_EQ(Generera(12, {}).Uppgiftstext,
              Txt("#1. Beräkna 9¹ # ", NyRad(), "Ett tal upphöjt i ett = talet.  ", " ", NyRad()));
}

TEST_F(AlgebraMedExponenter, DispatchernOchValfriaParametrar) {
    // A marker text in the slot shows whether a call wrote to it. The numbers 0 and 43 lie just
    // outside the exercises 1 to 42.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    for (int nr : {0, 43}) {
        KörUppgift(2, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
    // A figure request does nothing.
    KörUppgift(2, 1, 1, false, QStringLiteral("f"));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    // Nr1 and Nr3 read their counts; 0 keeps the defaults.
    frmAlgebraMedExponenter g;
    Byte nr = 1;
    {
        // Each call gets its own script. Since med is declared after s it is destroyed first, so
        // it never outlives the script it was given.
        SkriptadSlump s;
        s.Lägg(BokstavsDrag('d'));
        s.Lägg(0.99);
        MedSlump med(s);
        // Both counts are 4, and the answer is 4d even though the scripted draw is 0.99.
        g.Nr1(nr, false, Valfria{4, 4, {}, {}});
    }
    EXPECT_EQ(Plats(1).Svarstext, Txt("ÓSvar:Ò Ó4dÒ ", NyRad()));
    {
        SkriptadSlump s;
        s.Lägg(BokstavsDrag('d'));
        s.Lägg(0.99);
        MedSlump med(s);
        // Without Valfria the same draw of 0.99 gives exponent 6 from the default range.
        g.Nr3(nr, false);
    }
    EXPECT_EQ(Plats(1).Svarstext, Txt("ÓSvar:Ò #Ód^6»Ò#", NyRad()));
}

}  // namespace
}  // namespace zok::test
