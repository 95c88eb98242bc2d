// The text types 1 to 27 checked against the mathematics, independently of
// the generator: every calculation a question or a worked solution shows is
// evaluated here (whole numbers, + - · /, both kinds of brackets, the usual
// precedence) and must equal the short answer, so a row worked left to
// right or two rows that disagree show up; the explanations of the mental
// arithmetic must agree with the numbers of the question.

#include "naturligatal_fixtur.h"

#include "../negativatal/negativatal_fixtur.h"

#include <QRegularExpression>

#include <set>

namespace zok::test {
namespace {

// Seeds 1 to 400 each generate one exercise, so the loop over the eleven types 8 to 18 reads 4400
// of them.
constexpr int kFrön = 400;

// Adds nothing to the fixture; it gives these tests their own suite name while they use its MedFrö
// and Generera.
class Ordning : public NaturligaTalTest {};

// The "#" units of a text, without bold marks, quotation marks and a full
// stop before the closing mark; a unit with the answer line is left out.
QStringList Enheter(const QString& text) {
    QStringList u;
    // A match takes both its opening and its closing mark, so the words between two units are
    // never read as a unit: "#20 - 11# ger #9#" yields "20 - 11" and "9". An odd number of marks
    // would shift every pair after it.
    static const QRegularExpression re(QStringLiteral("#([^#]*)#"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        QString s = it.next().captured(1);
        // The bold marks go before the trimming and the full stop after it; in the other order a
        // blank inside a mark would stay, or a stop followed by a blank would be missed.
        s.remove(QRegularExpression(QString::fromUtf8("[ÓÒ]")));
        s = s.trimmed();
        if (s.endsWith(u'.')) s.chop(1);
        if (!s.contains(QStringLiteral("Svar"))) u << s;
    }
    return u;
}

// The closing bold mark must follow the digits directly, so an answer with anything after the
// number is not read as a shorter whole number. The optional minus is needed for exercise 24.
long long Svar(const QString& svarstext) { return H(Fånga(svarstext, "Svar: (-?\\d+)Ò")[1]); }

// Evaluates one unit and requires a whole result. The checks are EXPECT because gtest's ASSERT
// cannot be used in a function that returns a value; -99999 is returned instead, and the caller's
// comparison carries on.
long long Värde(const QString& räkning) {
    const auto v = Värdera(räkning);
    EXPECT_TRUE(v.has_value()) << "«" << räkning.toStdString() << "»";
    if (!v) return -99999;
    EXPECT_EQ(v->n, 1) << räkning.toStdString();
    return v->t;
}

// 19 to 27: the question's unit and every row of the worked solution have
// the answer's value.
TEST_F(Ordning, VarjeRadHarSvaretsVärde) {
    // Collects the types that answered below 0 over all seeds. The comparison after the loops is
    // an equality, so it fails both when another type goes negative and when 24 never does.
    std::set<long long> under0;
    for (int typ = 19; typ <= 27; ++typ) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = MedFrö(typ, frö);
            const long long R = Svar(p.Svarstext);
            EXPECT_EQ(Svar(p.Lösningstext), R);
            // Types 23 and 27 may end the solution differently from the short answer; for them
            // only the value, checked on the line before, has to agree.
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext) || typ == 27 || typ == 23)
                << p.Lösningstext.toStdString();
            const QStringList fråga = Enheter(p.Uppgiftstext);
            ASSERT_EQ(fråga.size(), 1);
            EXPECT_EQ(Värde(fråga[0]), R) << fråga[0].toStdString();
            const QStringList rader = Enheter(p.Lösningstext);
            ASSERT_GE(rader.size(), 2);
            // In 21 the first row may be arranged differently from the question, so there it only
            // has to keep the value.
            if (typ != 21) { EXPECT_EQ(rader[0], fråga[0]) << "lösningen visar frågans uttryck"; }
            for (const QString& r : rader) EXPECT_EQ(Värde(r), R) << r.toStdString();
            // 21 is left out because its range, 2 to 10, is checked in MångaTermer.
            if (typ != 24 && typ != 21) { EXPECT_GE(R, typ == 27 ? 1 : 0); }
            if (R < 0) under0.insert(typ);
            // Stops at the first seed that fails, after all its checks have reported, so one error
            // in a generator does not repeat for hundreds of seeds.
            if (HasFailure()) return;
        }
    }
    // Only exercise 24 can answer below 0 (kept: see the exercise).
    EXPECT_EQ(under0, (std::set<long long>{24}));
}

// 21: the terms add to T (2 to 10); the first two have opposite signs; two
// plus terms and two minus terms at least; the grouped row sums each group.
TEST_F(Ordning, MångaTermer) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(21, frö);
        const QString uttryck = Enheter(p.Uppgiftstext)[0];
        std::vector<long long> termer;
        // The first term carries its minus without a blank, or no sign at all; later terms need a
        // sign and a blank. "-4 + 9 - 6 + 8 - 2" gives -4, 9, -6, 8 and -2.
        static const QRegularExpression re(QStringLiteral("(^-?|[+-] )(\\d+)"));
        for (auto it = re.globalMatch(uttryck); it.hasNext();) {
            const auto m = it.next();
            termer.push_back((m.captured(1).startsWith(u'-') ? -1 : 1) * H(m.captured(2)));
        }
        // Has to be fatal, since the first two terms are indexed below.
        ASSERT_TRUE(termer.size() == 5 || termer.size() == 6) << uttryck.toStdString();
        // T is the sum with signs, S1 the sum of the plus terms and S2 that of the minus terms
        // without their sign. For -4, 9, -6, 8, -2 they become 5, 17 and 12, and the last row must
        // read "17 - 12".
        long long T = 0, S1 = 0, S2 = 0;
        int plus = 0, minus = 0;
        for (long long t : termer) {
            EXPECT_NE(t, 0);
            T += t;
            (t > 0 ? S1 : S2) += t > 0 ? t : -t;
            ++(t > 0 ? plus : minus);
        }
        EXPECT_TRUE(T >= 2 && T <= 10) << T;
        EXPECT_LT(termer[0] * termer[1], 0);
        EXPECT_GE(plus, 2);
        EXPECT_GE(minus, 2);
        EXPECT_EQ(Svar(p.Svarstext), T);
        const QStringList rader = Enheter(p.Lösningstext);
        ASSERT_EQ(rader.size(), 2);
        EXPECT_EQ(rader[1], Txt(S1, " - ", S2));
        if (HasFailure()) return;
    }
}

// 8 to 18: the question's calculation has the answer's value; the
// explanations use the question's numbers.
TEST_F(Ordning, HuvudräkningMedNollor) {
    // The number words that an explanation in 15 may use for its count of zeros. Another word
    // makes at() throw, which fails the test.
    const std::map<QString, int> ord{{"tre", 3}, {"fyra", 4}, {"fem", 5}};
    for (int typ = 8; typ <= 18; ++typ) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = MedFrö(typ, frö);
            const QStringList fråga = Enheter(p.Uppgiftstext);
            ASSERT_EQ(fråga.size(), 1);
            QString räkning = fråga[0];
            if (typ == 13) räkning.chop(1);  // "?"
            const long long värde = Värde(räkning);
            // The first two operands of the question, which the explanations of 14, 17 and 18 are
            // compared with.
            const auto tal = Fånga(räkning, "^(\\d+) [^ ]+ (\\d+)");
            if (typ <= 11) {
                EXPECT_EQ(H(Fånga(p.Svarstext, "Ó(\\d+)Ò $")[1]), värde);
                // In 8 to 11 the short answer repeats the calculation with " =" after it; those
                // two characters are cut off before comparing.
                EXPECT_EQ(Enheter(p.Svarstext).value(0).chopped(2), räkning) << "svaret visar frågans räkning";
                EXPECT_EQ(p.Lösningstext, p.Svarstext);
            } else if (typ == 13) {
                const auto ab = Fånga(p.Svarstext, "räknar ut #(\\d+) · (\\d+)\\.#");
                // The explanation splits off exactly three zeros: 1200 · 70 becomes 12 · 7, and 84
                // · 1000 = 84000. Neither factor may still end in 0, or a zero would have been
                // left behind.
                EXPECT_EQ(H(ab[1]) * H(ab[2]) * 1000, värde);
                EXPECT_EQ(H(Fånga(p.Svarstext, "Rätt svar är (\\d+) $")[1]), värde);
                EXPECT_NE(H(ab[1]) % 10, 0);
                EXPECT_NE(H(ab[2]) % 10, 0);
            } else {
                EXPECT_EQ(Svar(p.Svarstext), värde);
                EXPECT_TRUE(p.Lösningstext.startsWith(p.Svarstext));
                const QString& f = p.Lösningstext;
                if (typ == 14) {
                    const long long r = H(Fånga(f, "multipliceras det med (\\d+)")[1]);
                    EXPECT_TRUE(r == H(tal[1]) || r == H(tal[2]));
                }
                if (typ == 15) {
                    const auto ab = Fånga(f, "Multiplicera först (\\d+) · (\\d+)\\. Fyll sedan på med sammanlagt (\\w+) ");
                    // With "3 · 4" and "tre" the product 12 is multiplied by 10 three times and
                    // must reach 12000.
                    long long v = H(ab[1]) * H(ab[2]);
                    for (int i = 0; i < ord.at(ab[3]); ++i) v *= 10;
                    EXPECT_EQ(v, värde);
                }
                if (typ == 17) {
                    const auto pe = Fånga(f, "Dividera först (\\d+) med (\\d+)\\. \\s*\nKvoten blir (\\d+)\\.");
                    // The division in the explanation must come out even, and its divisor must be
                    // the question's own.
                    EXPECT_EQ(H(pe[1]), H(pe[2]) * H(pe[3]));
                    EXPECT_EQ(H(pe[2]), H(tal[2]));
                    EXPECT_TRUE(f.endsWith(QStringLiteral(".) "))) << "parentesen stängs";
                }
                if (typ == 18) {
                    const auto xe = Fånga(f, "förkortning med (\\d+) .*Dividera sedan (\\d+) med (\\d+)\\.\\]");
                    // For 600 / 30 shortened by 10 the text should name 60 and 3: 600 = 10 · 60,
                    // 30 = 10 · 3 and 60 = 3 · 20, where 20 is the answer.
                    EXPECT_EQ(H(tal[1]), H(xe[1]) * H(xe[2]));
                    EXPECT_EQ(H(tal[2]), H(xe[1]) * H(xe[3]));
                    EXPECT_EQ(H(xe[2]), H(xe[3]) * värde);
                }
            }
            if (HasFailure()) return;
        }
    }
}

// 2, 3, 5, 6, 7: every operation on exactly one line, labels A to D in
// order; 2 and 3 also work out each line.
TEST_F(Ordning, RäknesättensNamn) {
    // The order must match the index i chosen below from the sign: + is 0, - is 1, · is 2 and / is
    // 3.
    const std::vector<QString> namn2{"Addition", "Subtraktion", "Multiplikation", "Division"};
    for (int typ : {2, 3, 5, 6, 7})
        for (int frö = 1; frö <= 100; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = MedFrö(typ, frö);
            EXPECT_EQ(p.Svarstext, p.Lösningstext);
            std::set<QString> sett;
            QString etiketter;
            // Accepts the bold ending after the label or after the result, and the name either
            // bold or in parentheses, for instance "#ÓA/ 7+5=12Ò  (Addition)# ". A line in another
            // layout is not matched and shows up as a missing label.
            static const QRegularExpression re2(QString::fromUtf8("#Ó([A-D])/Ò? ?(\\d+) ?([+\\-·/]) ?(\\d+)=(\\d+)Ò?  [Ó(](\\w+)[Ò)]# "));
            static const QRegularExpression ord(QString::fromUtf8("Ó([A-D])/Ò? ?(I \\w+|[A-ZÅÄÖ]+)"));
            if (typ == 2 || typ == 3) {
                for (auto it = re2.globalMatch(p.Svarstext); it.hasNext();) {
                    const auto m = it.next();
                    etiketter += m.captured(1);
                    const long long a = H(m.captured(2)), b = H(m.captured(4)), c = H(m.captured(5));
                    const QString op = m.captured(3), n = m.captured(6);
                    const int i = op == "+" ? 0 : op == "-" ? 1 : op == QString::fromUtf8("·") ? 2 : 3;
                    EXPECT_EQ(n, namn2[static_cast<std::size_t>(i)]);
                    EXPECT_EQ(c, i == 0 ? a + b : i == 1 ? a - b : i == 2 ? a * b : a / b);
                    // Whole-number division would let 7/2=3 pass above, so the remainder is
                    // checked too.
                    if (i == 3) { EXPECT_EQ(a % b, 0); }
                    sett.insert(n);
                }
            } else {
                for (auto it = ord.globalMatch(p.Svarstext); it.hasNext();) {
                    const auto m = it.next();
                    etiketter += m.captured(1);
                    sett.insert(m.captured(2));
                }
            }
            // Labels are added in the order found, so this demands exactly four lines. With four
            // lines, four different names in the set mean that no operation occurs twice.
            EXPECT_EQ(etiketter, "ABCD") << p.Svarstext.toStdString();
            EXPECT_EQ(sett.size(), 4u);
            if (HasFailure()) return;
        }
    // 1: one of two fixed pairs; 4: always the same texts.
    std::set<QString> ettor;
    // Both pairs must turn up within the 40 seeds, and no third text.
    for (int frö = 1; frö <= 40; ++frö) ettor.insert(MedFrö(1, frö).Uppgiftstext);
    EXPECT_EQ(ettor.size(), 2u);
    // Held as a copy, since MedFrö returns a reference to a place that the next call may fill
    // again.
    const QString fyra = MedFrö(4, 1).Lösningstext;
    EXPECT_EQ(MedFrö(4, 2).Lösningstext, fyra);
}

// --- Worked cases -----------------------------------------------------------------------------------

TEST_F(Ordning, Fall) {
    // 19: 20 - (7 + 4) = 9.
    Uppgiftsplats* p = &Generera(19, {Drag(20, 15, 25), Drag(7, 5, 8), Drag(4, 2, 6), Drag(0, 0, 1)});
    // The third draw ranges up to 6, one below the second draw 7, so changing the 7 means changing
    // that range as well.
    EXPECT_EQ(p->Uppgiftstext, Txt("Beräkna ", NyRad(), "#20 - (7 + 4)# "));
    EXPECT_EQ(p->Lösningstext, Txt("[Parentesen i ", NyRad(), "#20 - (7 + 4)# ", NyRad(),
                                   "räknas ut så det först blir] \n#20 - 11# ", NyRad(), "ÓSvar: 9Ò \n"));
    EXPECT_EQ(p->Svarstext, QString::fromUtf8("ÓSvar: 9Ò \n"));
    // 27: 10 + 12 / (7-3) - 2 · (5-2) = 7.
    p = &Generera(27, {Drag(4, 4, 9), Drag(0, 0, 1), Drag(1, 0, 1), Drag(3, 2, 6), Drag(3, 2, 6), Drag(2, 2, 6),
                       Drag(5, 3, 5), Drag(2, 1, 4), Drag(1, 0, 1), Drag(10, 4, 23), Drag(0, 0, 1)});
    // The brackets give 4 and 3, then 12 / 4 = 3 and 2 · 3 = 6, and last 10 + 3 - 6 = 7. The two
    // rows checked below are the states after the first and the second step.
    EXPECT_EQ(p->Uppgiftstext, Txt("Beräkna ", NyRad(), " #10 + 12 / (7-3) - 2 · (5-2) # ", NyRad()));
    EXPECT_TRUE(p->Lösningstext.contains(QString::fromUtf8(" #10 + 12 / 4 - 2 · 3# ")));
    EXPECT_TRUE(p->Lösningstext.contains(QString::fromUtf8(" #10 + 3 - 6# ")));
    EXPECT_TRUE(p->Lösningstext.endsWith(QString::fromUtf8("ÓSvar: 7Ò")));
    // 8: 600 + 30 + 4000 = 4630.
    p = &Generera(8, {Drag(2, 1, 5), Drag(1, 1, 5), Drag(3, 1, 5), Drag(6, 1, 9), Drag(3, 1, 9), Drag(4, 1, 9)});
    // The first three draws are the numbers of zeros and the last three the digits: 6 with 2
    // zeros, 3 with 1 and 4 with 3.
    EXPECT_EQ(p->Uppgiftstext, Txt("Huvudräkna ", NyRad(), "#600 + 30 + 4000# "));
    EXPECT_EQ(p->Svarstext, QString::fromUtf8("ÓSvar:Ò #600 + 30 + 4000 =# Ó4630Ò "));
    // 24, form 2 with A 15, B 2, D·E 20: 15 + 2 - 20 = -3.
    p = &Generera(24, {Drag(15, 15, 22), Drag(2, 2, 5), Drag(3, 2, 5), Drag(5, 2, 5), Drag(4, 2, 5), Drag(2, 1, 4)});
    // The 20 comes from the draws 5 and 4; 17 - 20 takes the answer below 0.
    EXPECT_TRUE(p->Lösningstext.contains(QStringLiteral("#15 + 2 - 20# "))) << p->Lösningstext.toStdString();
    EXPECT_EQ(p->Svarstext, Txt("ÓSvar: -3Ò ", NyRad()));
    // 17 with p = 20 and z = 1: the ending closes the bracket.
    p = &Generera(17, {Drag(4, 2, 9), Drag(5, 2, 9), Drag(1, 1, 4)});
    EXPECT_TRUE(p->Lösningstext.endsWith(QString::fromUtf8("´´Fyll på´´ kvoten med den återstående nollan.) ")));
    // 12 with four zeros and 16 with the divisor 10000: the two spellings.
    p = &Generera(12, {Drag(1, 1, 3), Drag(7, 2, 9), Drag(4, 1, 4), Drag(0, 0, 1)});
    // Each type is held to its own spelling, "tiotusen" here and "tio tusen" in 16, so making the
    // texts alike breaks one of these checks.
    EXPECT_TRUE(p->Lösningstext.contains(QStringLiteral("multipliceras talet med tiotusen.)")));
    p = &Generera(16, {Drag(32, 2, 99), Drag(4, 1, 4), Drag(4, 1, 4)});
    EXPECT_TRUE(p->Lösningstext.contains(QStringLiteral("med #tio tusen.)#")));
    // Four zeros are added to 32 and the divisor removes the same four: 320000 / 10000 = 32.
    EXPECT_EQ(Svar(p->Svarstext), 32);
}

}  // namespace
}  // namespace zok::test
