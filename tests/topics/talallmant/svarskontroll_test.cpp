// The answers of topic 61 checked against the mathematics, independently of
// the generator: over many seeds the numbers are read back from the question
// (digits, or Swedish words read by a reader of our own) and the verdict,
// value or sum of the answer is recomputed here.

#include "talallmant_fixtur.h"

#include <QRegularExpression>

#include <array>
#include <set>

namespace zok::test {
namespace {

// Each type is run with the seeds from 1 up to this number, so a failure can be repeated from the
// seed alone.
constexpr int kFrön = 200;

// The text between the first bold pair after a marker.
QString Fet(const QString& text, const QString& efter = {}) {
    // If the marker is not found, the search starts at the beginning of the text. In "utläses
    // \nÓett tusenÒ" the marker "utläses" leads to "ett tusen"; an incomplete pair gives an empty
    // string.
    const qsizetype start = efter.isEmpty() ? 0 : text.indexOf(efter);
    const qsizetype ö = text.indexOf(u'Ó', start < 0 ? 0 : start);
    const qsizetype s = text.indexOf(u'Ò', ö);
    return ö < 0 || s < 0 ? QString() : text.mid(ö + 1, s - ö - 1);
}

// Unreadable text becomes 0, so a failed reading shows up as a wrong number in the comparison that
// follows.
long long Tal(const QString& s) { return s.trimmed().toLongLong(); }

// Trial division up to the root of n is enough, since a larger divisor has a smaller partner. 0
// and 1 are not primes here.
bool Primtest(long long n) {
    if (n < 2) return false;
    for (long long d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

class TalAllmäntSvar : public TalAllmänt {};

TEST_F(TalAllmäntSvar, OrdOchSiffrorNämnerSammaTal) {
    for (int typ = 1; typ <= 6; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            // Names type and seed in the failure messages, which is what is needed to generate the
            // same question again.
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            long long siffror = 0;
            QString ord;
            if (typ == 1 || typ == 3) {
                siffror = Tal(Fånga(p.Uppgiftstext, "talet (\\d+)\\?")[1]);
                ord = Fet(p.Lösningstext, QStringLiteral("utläses"));
                EXPECT_EQ(Tal(Fånga(p.Lösningstext, "Talet (\\d+) utläses")[1]), siffror) << vem;
            } else if (typ == 2 || typ == 4) {
                // Types 2 and 4 put the words on the second line of both question and solution,
                // with nothing to mark them, so they are picked by line number.
                ord = p.Uppgiftstext.split(QLatin1Char('\n')).at(1).trimmed();
                EXPECT_EQ(p.Lösningstext.split(QLatin1Char('\n')).at(1).trimmed(), ord) << vem;
                siffror = Tal(Fånga(p.Lösningstext, "skrivs Ó(\\d+)Ò")[1]);
            } else if (typ == 5) {
                siffror = Tal(Fånga(p.Uppgiftstext, "#(\\d+)#")[1]);
                ord = Fånga(p.Svarstext, "ÓSvar: (.+)Ò")[1];
                // As an answer the words begin with a capital; in the middle of the question of
                // type 6 they must not. LäsTalord lowers the case, so only these checks notice a
                // difference.
                EXPECT_TRUE(ord.at(0).isUpper()) << vem;
            } else {
                ord = Fånga(p.Uppgiftstext, "Skriv talet (.+) med siffror")[1];
                EXPECT_TRUE(ord.at(0).isLower()) << vem;
                siffror = Tal(Fånga(p.Svarstext, "ÓSvar: (\\d+)Ò")[1]);
            }
            const auto läst = LäsTalord(ord);
            // Stops the test here, because the next check reads the value inside läst.
            ASSERT_TRUE(läst) << vem << ": oläsliga ord «" << ord.toStdString() << "»";
            EXPECT_EQ(*läst, siffror) << vem << ": «" << ord.toStdString() << "»";
            const int längd = static_cast<int>(QString::number(siffror).size());
            // Number of digits by type: 4 for types 1 and 2, 5 or 6 for types 3 and 4, and 7 to 9
            // for types 5 and 6.
            const int min = typ <= 2 ? 4 : typ <= 4 ? 5 : 7, max = typ <= 2 ? 4 : typ <= 4 ? 6 : 9;
            EXPECT_TRUE(längd >= min && längd <= max) << vem << ": " << siffror;
            if (typ >= 5) {
                // The grouped form joins to the same number, groups after the first in three digits.
                const QStringList g = Fånga(p.Lösningstext, "# (\\d+) (\\d{3}) (\\d{3})\\.\\)#");
                EXPECT_EQ(Tal(g[1] + g[2] + g[3]), siffror) << vem;
                // Takes the last digit of the millions group: 47005009 gives 47, then 7. A group
                // ending in 1 must not be drawn.
                EXPECT_NE(siffror / 1000000 % 10, 1) << vem << ": miljontalsgruppen slutar på 1";
            }
        }
}

TEST_F(TalAllmäntSvar, SiffransPlatsOchVärde) {
    // Place names from the ones up, written here again.
    const QStringList platser{QStringLiteral("entals"),       QStringLiteral("tiotals"),
                              QStringLiteral("hundratals"),   QStringLiteral("tusentals"),
                              QStringLiteral("tiotusentals"), QStringLiteral("hundratusentals"),
                              QStringLiteral("milliontals")};
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p7 = GenereraMedFrö(7, frö);
        const QStringList q = Fånga(p7.Uppgiftstext, "Vilket är (\\w+)siffran i talet (\\d{7})\\?");
        // k counts places from the ones, starting at 1. An unknown name gives index -1 and so k =
        // 0, which the next line catches before k is used.
        const int k = static_cast<int>(platser.indexOf(q[1])) + 1;
        ASSERT_GE(k, 1) << q[1].toStdString();
        const QStringList s = Fånga(p7.Svarstext, "Siffran Ó(\\d) är (\\w+)siffra Òi talet (\\d{7})");
        // The string counts from the left and k from the right: in 1234567 the ones, k = 1, sit at
        // index 6.
        EXPECT_EQ(s[1], q[2].mid(7 - k, 1)) << "frö " << frö;
        EXPECT_EQ(s[2], q[1]);
        EXPECT_EQ(s[3], q[2]);

        const Uppgiftsplats& p8 = GenereraMedFrö(8, frö);
        const QStringList f = Fånga(p8.Uppgiftstext, "siffran (\\d) i talet (\\d{7})\\?");
        const qsizetype pos = f[2].indexOf(f[1]);   // every digit occurs once
        long long väntat = f[1].toLongLong();
        // One factor of ten for each digit to the right: in 1234567 the 1 at index 0 becomes
        // 1000000 and the 6 at index 5 becomes 60.
        for (qsizetype i = pos + 1; i < 7; ++i) väntat *= 10;
        EXPECT_LT(pos, 6) << "entalssiffran efterfrågas aldrig";
        EXPECT_EQ(Tal(Fånga(p8.Svarstext, "värde är (\\d+)Ò")[1]), väntat) << "frö " << frö;
        // platser begins with the ones, so index 6 - pos turns the position from the left into a
        // place name.
        EXPECT_EQ(Fånga(p8.Svarstext, ":an är (\\w+)siffra")[1], platser.at(6 - pos));
    }
}

TEST_F(TalAllmäntSvar, UppdelningOchDecimaler) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        // The expansion of type 9 sums to the number, in hundredths.
        const Uppgiftsplats& p9 = GenereraMedFrö(9, frö);
        const QStringList t = Fånga(p9.Uppgiftstext, "Skriv talet (\\d{3}),(\\d{2}) uppdelat");
        // Joining the digits on both sides of the comma keeps the sums in whole numbers: 234,56 is
        // 23456 hundredths.
        const long long hundradelar = Tal(t[1] + t[2]);
        const QStringList rad =
            Fånga(p9.Svarstext, "#(\\d+)  \\+ (\\d+) \\+ (\\d) \\+ ß(\\d)÷10¶ \\+ ß(\\d)÷100¶# ");
        // The first three terms are whole numbers and weigh 100 hundredths each, tenths weigh 10
        // and hundredths 1: 234,56 gives 100·(200 + 30 + 4) + 50 + 6.
        EXPECT_EQ(100 * (Tal(rad[1]) + Tal(rad[2]) + Tal(rad[3])) + 10 * Tal(rad[4]) + Tal(rad[5]), hundradelar);
        const QStringList faktorer =
            Fånga(p9.Svarstext, "#(\\d)·100 \\+ ##(\\d)·10 \\+ ##(\\d) \\+ ##(\\d)·ß1÷10¶ \\+ ##(\\d)·ß1÷100¶#");
        // In the second form only the digits vary, so joined in order they must spell the number
        // again. mid(1) skips the whole match.
        EXPECT_EQ(Tal(faktorer.mid(1).join(QString())), hundradelar);

        // Type 10: the digits after the comma, counted, named in words.
        const Uppgiftsplats& p10 = GenereraMedFrö(10, frö);
        const QString X = Fånga(p10.Uppgiftstext, "i talet ([0-9,]+)\\?")[1];
        // In "34,671" the length is 6 and the comma has index 2, which leaves 3 decimals.
        const long long decimaler = X.size() - X.indexOf(u',') - 1;
        const QStringList svar = Fånga(p10.Svarstext, "har Ó([a-zåäö]+) decimal(er)?Ò");
        EXPECT_EQ(LäsTalord(svar[1]), decimaler) << X.toStdString();
        // The plural ending is an optional group and comes back empty for "en decimal", so it must
        // be present exactly when there is more than one.
        EXPECT_EQ(!svar[2].isEmpty(), decimaler > 1);

        // Types 11 and 12: the fraction equals the decimal.
        for (int typ : {11, 12}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QStringList b = Fånga(p.Svarstext, "ß(\\d)÷(\\d+)¶");
            const QString d = Fånga(p.Svarstext, "(0,\\d+)")[1];
            EXPECT_EQ(LäsDecimalBråk(d), (Bråktal{Tal(b[1]), Tal(b[2])})) << typ << " " << d.toStdString();
            EXPECT_TRUE(p.Uppgiftstext.contains(typ == 11 ? d : Txt("ß", b[1], "÷", b[2], "¶")));
            // Only type 11 asks for the fraction, so only there must it be in lowest terms.
            if (typ == 11) { EXPECT_EQ(std::gcd(Tal(b[1]), Tal(b[2])), 1) << "bråket kan förkortas"; }
        }
    }
}

// Row k of a listing: its number and the verdict text after it.
struct Rad {
    long long tal;
    QString dom;
};
// Collects all rows that fit the pattern. The pattern must have two groups in this order, number
// and verdict; callers check the count, so a row that does not fit is noticed.
std::vector<Rad> Rader(const QString& lista, const char* mönster) {
    std::vector<Rad> r;
    const QRegularExpression re(QString::fromUtf8(mönster));
    for (auto it = re.globalMatch(lista); it.hasNext();) {
        const auto m = it.next();
        r.push_back({Tal(m.captured(1)), m.captured(2).trimmed()});
    }
    return r;
}

TEST_F(TalAllmäntSvar, VarjeDomStämmerMedResten) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        // Both types list numbers that may be negative and judge them by 2; only the wording of
        // the verdict differs.
        for (int typ : {14, 16}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const auto r = Rader(p.Svarstext, "Ó[A-D]/Ò (-?\\d+) (.+?) \\n");
            ASSERT_EQ(r.size(), 4u);
            int jämna = 0, negativa = 0;
            for (const Rad& x : r) {
                // Comparing with 0 also works for negative numbers, where the remainder of an odd
                // number is -1.
                const bool jämn = x.tal % 2 == 0;
                jämna += jämn;
                negativa += x.tal < 0;
                const QString väntad = QString::fromUtf8(typ == 14 ? (jämn ? "jämnt tal" : "udda tal")
                                                                   : (jämn ? "#Ódelbart med 2Ò#" : "#ej delbart med 2#"));
                EXPECT_EQ(x.dom, väntad) << typ << ": " << x.tal;
                EXPECT_TRUE(p.Uppgiftstext.contains(Txt(x.tal, "  \n"))) << x.tal;
            }
            // Of the four numbers at least one is even and one odd, so a listing never has the
            // same verdict throughout.
            EXPECT_TRUE(jämna >= 1 && jämna <= 3) << typ;
            EXPECT_TRUE(negativa == 1 || negativa == 2) << typ;
        }
        for (const int m : {3, 9}) {
            const Uppgiftsplats& p = GenereraMedFrö(m == 3 ? 17 : 19, frö);
            // The pattern passes over the digit-sum line between number and verdict; that line is
            // rebuilt and compared further down.
            const auto r = Rader(p.Svarstext, "Ó[A-D]/Ò (\\d+) \\n[0-9+]+=\\d+ (.+?)  \\n");
            ASSERT_EQ(r.size(), 4u);
            int delbara = 0;
            for (const Rad& x : r) {
                const bool delbar = x.tal % m == 0;
                delbara += delbar;
                EXPECT_EQ(x.dom, delbar ? Txt("#Ódelbar med ", m, "Ò#") : Txt("#ej delbar med ", m, "#")) << x.tal;
                // The digit-sum row of the number.
                long long summa = 0;
                QString rad;
                for (QChar c : QString::number(x.tal)) {
                    // The plus goes in front of each digit but the first, so 429 gives "4+2+9" and
                    // the sum 15.
                    rad += (rad.isEmpty() ? QString() : QStringLiteral("+")) + c;
                    summa += c.digitValue();
                }
                EXPECT_TRUE(p.Svarstext.contains(Txt(rad, "=", summa, " #"))) << x.tal;
                // 10 leaves remainder 1 on division by 3 and by 9, so a number and its digit sum
                // have the same remainder: 429 and 15 are both divisible by 3. The same reasoning
                // would not hold for other divisors such as 5.
                EXPECT_EQ(summa % m == 0, delbar) << "siffersumman och talet säger olika om " << x.tal;
            }
            EXPECT_TRUE(delbara >= 1 && delbara <= 3) << m;
        }
        const Uppgiftsplats& p18 = GenereraMedFrö(18, frö);
        const auto r = Rader(p18.Svarstext, "Ó[A-E]/Ò (\\d+) (.+?) \\n");
        ASSERT_EQ(r.size(), 5u);
        int delbara = 0;
        bool noll = false, fem = false;
        for (const Rad& x : r) {
            const bool delbar = x.tal % 5 == 0;
            delbara += delbar;
            noll |= x.tal % 10 == 0;
            fem |= x.tal % 10 == 5;
            // The bold verdict has spaces inside its marks here, unlike the one for 2 above, so
            // the two texts are not interchangeable.
            EXPECT_EQ(x.dom, QString::fromUtf8(delbar ? "#Ó delbart med 5 Ò#" : "#ej delbart med 5#")) << x.tal;
        }
        EXPECT_TRUE(delbara == 2 || delbara == 3);
        // A multiple of 5 ends in 0 or 5, and each listing must show both endings.
        EXPECT_TRUE(noll && fem);
    }
}

TEST_F(TalAllmäntSvar, PrimtalGenomDivisionOchSåll) {
    // A sieve up to 50.
    std::array<bool, 51> prim{};
    // Starts with all marked as primes and strikes out the multiples from 2·i on. The array has 51
    // places so that 50 itself can be an index.
    prim.fill(true);
    prim[0] = prim[1] = false;
    for (int i = 2; i <= 50; ++i)
        for (int j = 2 * i; j <= 50; j += i) prim[static_cast<std::size_t>(j)] = false;

    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p22 = GenereraMedFrö(22, frö);
        const long long n = Tal(Fånga(p22.Uppgiftstext, "Är talet (\\d+) ett primtal")[1]);
        EXPECT_GE(n, 3);
        // Uses division and not the sieve, since nothing here limits n to 50.
        if (Primtest(n)) {
            EXPECT_TRUE(p22.Svarstext.contains(Txt("ÓSvar: Ja  ", n, " är ett primtalÒ"))) << n;
        } else {
            EXPECT_TRUE(p22.Svarstext.contains(Txt("ÓSvar: Nej  ", n, " är inte primtalÒ"))) << n;
            // The two factors named in the explanation must multiply to the number, which also
            // shows that it is not a prime.
            const QStringList f = Fånga(p22.Svarstext, "(\\d+)·(\\d+) och");
            EXPECT_EQ(Tal(f[1]) * Tal(f[2]), n);
        }

        const Uppgiftsplats& p23 = GenereraMedFrö(23, frö);
        const QStringList g = Fånga(p23.Uppgiftstext, "större än (\\d+) och mindre än (\\d+),");
        const int lo = g[1].toInt(), hi = g[2].toInt();
        // The core's prime test counts 0 and 1 as primes; the candidates start at 6.
        EXPECT_GE(lo, 5);
        // The sieve ends at 50, and the loop below uses the numbers under hi as indexes.
        EXPECT_LE(hi, 50);
        std::vector<long long> väntade;
        // The question says larger than and smaller than, so neither lo nor hi is a candidate: 10
        // and 20 give 11, 13, 17 and 19.
        for (int t = lo + 1; t < hi; ++t)
            if (prim[static_cast<std::size_t>(t)]) väntade.push_back(t);
        std::vector<long long> funna;
        // Only the bold part is searched; the rest of the sentence repeats the limits, which would
        // otherwise be taken for primes. An answer saying there are none has no digits there and
        // gives an empty list.
        const QString svar = Fånga(p23.Svarstext, "ÓSvar: (.*)Ò")[1];
        for (auto it = QRegularExpression(QStringLiteral("\\d+")).globalMatch(svar); it.hasNext();)
            funna.push_back(Tal(it.next().captured()));
        EXPECT_EQ(funna, väntade) << lo << ".." << hi << ": " << p23.Svarstext.toStdString();
        EXPECT_TRUE(p23.Svarstext.endsWith(Txt("mellan ", lo, " och ", hi, ". ")));
    }
}

// Types 24-29: every term evaluated exactly from the question, the values
// row of the solution agrees term by term, and the terms sum to S.
TEST_F(TalAllmäntSvar, BlandadeTermerSummerasTillS) {
    for (int typ = 24; typ <= 29; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            QStringList termer, värden;
            if (typ < 29) {
                const QStringList q = p.Uppgiftstext.split(QLatin1Char('\n'));
                // Types 26 to 28 have the terms on the third line of the question, types 24 and 25
                // on the second. The values row is the third line of the solution for all five.
                termer = Termer(q.at(typ >= 26 ? 2 : 1));
                värden = Termer(p.Lösningstext.split(QLatin1Char('\n')).at(2));
            } else {
                // Type 29 has one term to a row, so the first line is skipped and of the rest
                // those with a digit are kept.
                for (const QString& rad : p.Uppgiftstext.split(QLatin1Char('\n')).mid(1))
                    if (rad.contains(QRegularExpression(QStringLiteral("\\d")))) termer << rad;
                for (const QString& rad : p.Lösningstext.split(QLatin1Char('\n')))
                    if (rad.contains(QStringLiteral("     = ")) || rad.contains(QStringLiteral("    = ")))
                        värden << rad.section(QLatin1Char('='), -1).remove(QLatin1Char('#')).trimmed();
            }
            // These two counts must hold before the loop, which reads index 0 to 3 of both lists.
            ASSERT_EQ(termer.size(), 4) << vem << ": " << p.Uppgiftstext.toStdString();
            ASSERT_EQ(värden.size(), 4) << vem;
            Bråktal summa{0, 1};
            for (int i = 0; i < 4; ++i) {
                const auto v = TermVärde(termer[i]);
                ASSERT_TRUE(v) << vem << ": oläslig term «" << termer[i].toStdString() << "»";
                // The printed value is compared with the value computed from the question, so a
                // wrong value is caught even if the sum happens to agree.
                EXPECT_EQ(LäsDecimalBråk(värden[i]), *v) << vem << ": «" << termer[i].toStdString() << "»";
                summa = summa + *v;
            }
            const auto S = LäsDecimalBråk(Fånga(p.Svarstext, "Summan är Ó(-?[0-9,]+)Ò#")[1]);
            ASSERT_TRUE(S) << vem;
            // The sum is a fraction and needs no tolerance: 7/10 + 3/10 + 1/10 - 3/4 is 7/20, the
            // same as a printed 0,35.
            EXPECT_EQ(*S, summa) << vem;
            EXPECT_FALSE(p.Uppgiftstext.contains(u'E')) << vem << ": exponentform";
        }
}

// Level F: the logarithm arguments are plain decimals, never exponent form,
// and their quotient is a power of ten with the exponent of the stated difference.
TEST_F(TalAllmäntSvar, LogaritmargumentenSkrivsUtOchGerSkillnaden) {
    int små = 0;
    for (int frö = 1; frö <= 400; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(29, frö);
        // The stated difference is a single digit with an optional minus; a longer one would not
        // match.
        const QStringList lg = Fånga(p.Lösningstext, "#lg([0-9,]+) - lg([0-9,]+)     = (-?\\d)# ");
        const auto a = LäsDecimalBråk(lg[1]), b = LäsDecimalBråk(lg[2]);
        ASSERT_TRUE(a && b) << lg[0].toStdString();
        const Bråktal kvot = *a / *b;
        const int d = lg[3].toInt();
        EXPECT_NE(d, 0);
        Bråktal tio{1, 1};
        // Builds 10 to the size of d, inverted on the next line for a negative d: 3 asks for the
        // quotient 1000 and -3 for 1/1000.
        for (int i = 0; i < (d < 0 ? -d : d); ++i) tio = tio * Bråktal{10, 1};
        const Bråktal väntad = d < 0 ? Bråktal{1, 1} / tio : tio;
        EXPECT_EQ(kvot, väntad) << lg[0].toStdString();
        // The denominators are in lowest terms, so 0,0002 is 1/5000 and does not count, while
        // 0,0000002 is 1/5000000 and does.
        if (a->n >= 10000 || b->n >= 10000) ++små;
    }
    // Guards the test itself: without at least one small argument among the 400 seeds, the check
    // on plain decimals would prove little.
    EXPECT_GT(små, 0) << "inget argument under 0,001 drogs";
}

}  // namespace
}  // namespace zok::test
