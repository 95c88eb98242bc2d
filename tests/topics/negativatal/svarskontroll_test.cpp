// The answers checked against the mathematics, independently of the
// generator: over many seeds the numbers are read back from the question
// and every calculation the texts write is evaluated here and compared with
// the short answer, so a wrong sign in any row shows up.

#include "negativatal_fixtur.h"

#include <functional>
#include <map>
#include <set>

namespace zok::test {
namespace {

// Generates exercises over seeds 1 to 300 into slot 1, takes the last number of the answer text as
// the expected value and hands both to the checks. One table picks the types whose written
// arithmetic is evaluated piece by piece, a second holds checks that read the question with
// patterns of their own, and types 5 to 8 get a temperature check as well. A type can go through
// more than one of these. Each generation overwrites the slot, so a seed is checked in full before
// the next one, and the first failing seed ends the main test.
constexpr int kFrön = 300;

// Every piece between "=" signs of a row of the question and the worked
// solution that holds only arithmetic (after "Svar:") has the value of the
// short answer; rows with words are left to the checks of their own type.
// Returns how many pieces were evaluated.
int KontrolleraRäkningar(const Uppgiftsplats& p, long long svar, const char* vem) {
    // Counts the pieces that could be read, so that the caller can demand a least number. A text
    // where nothing is recognised as arithmetic then fails instead of passing unchecked.
    int antal = 0;
    for (const QString& text : {p.Uppgiftstext, p.Lösningstext})
        for (QString rad : Rader(text)) {
            // The label has to go before the letter test, which would otherwise skip the answer
            // row. Rader has already dropped Ó and Ò, which are letters too, while a row with the
            // fraction mark ß is skipped.
            rad.remove(QStringLiteral("Svar:"));
            if (rad.contains(QRegularExpression(QStringLiteral("\\p{L}")))) continue;
            // "5 - 8 = -3" gives the pieces "5 - 8 " and " -3", and both must be worth -3.
            for (const QString& bit : rad.split(QLatin1Char('='))) {
                // ÄrRäkning looks at the characters alone, so a piece such as "(2" passes here and
                // is reported when Värdera returns nothing.
                if (!ÄrRäkning(bit)) continue;
                const auto v = Värdera(bit);
                EXPECT_TRUE(v) << vem << ": oläslig räkning «" << bit.toStdString() << "»";
                // EXPECT_TRUE lets the function go on, so an empty value must be stepped over
                // before *v is read.
                if (!v) continue;
                EXPECT_EQ(*v, (Bråktal{svar, 1})) << vem << ": «" << bit.toStdString() << "» i «"
                                                   << rad.toStdString() << "»";
                ++antal;
            }
        }
    return antal;
}

// The value of a polynomial written by the expression builder
// ("-2x^3» + x^2» - 3x", "8 - 5x") at x.
long long Polynomvärde(const QString& uttryck, long long x) {
    // The groups are sign, coefficient, letter and exponent. The sign may be missing or a bare "-"
    // at the start of the text; later terms need " + " or " - " with the blanks. The other groups
    // can all be missing, so an empty match is possible.
    static const QRegularExpression term(QString::fromUtf8("(^-|^| \\+ | - )(\\d*)([a-z]?)(?:\\^(\\d)»)?"));
    long long summa = 0;
    qsizetype i = 0;
    while (i < uttryck.size()) {
        // Anchoring at i makes each term begin where the last one ended, so characters that fit no
        // term are reported rather than jumped over.
        const auto m = term.match(uttryck, i, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        EXPECT_TRUE(m.hasMatch() && m.capturedLength() > 0) << "term vid " << i << " i " << uttryck.toStdString();
        // An empty match would leave i where it is, and the loop would not end.
        if (!m.hasMatch() || m.capturedLength() == 0) return 0;
        const bool minus = m.captured(1).contains(QLatin1Char('-'));
        const bool bokstav = !m.captured(3).isEmpty();
        EXPECT_TRUE(bokstav || !m.captured(2).isEmpty()) << uttryck.toStdString();
        if (bokstav) {
            EXPECT_NE(m.captured(2), QStringLiteral("1")) << "koefficienten 1 skrivs inte: " << uttryck.toStdString();
        }
        long long k = m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong();
        // A constant gets exponent 0 and a bare letter 1. For "-2x^3» + x^2» - 3x" at x = -2 the
        // terms are 16, 4 and 6, and the sum is 26.
        const int exponent = !bokstav ? 0 : m.captured(4).isEmpty() ? 1 : m.captured(4).toInt();
        for (int e = 0; e < exponent; ++e) k *= x;
        summa += minus ? -k : k;
        i += m.capturedLength();
    }
    return summa;
}

using Kontroll = std::function<void(const Uppgiftsplats&, long long svar)>;

// Types whose every written calculation equals the answer, with the least
// number of pieces each must show.
const std::map<int, int>& Räknetyper() {
    // Types 22 and 28 to 30 have an entry in Kontroller as well and must pass both checks.
    static const std::map<int, int> m{{5, 2},  {6, 2},  {7, 2},  {8, 2},  {9, 2},  {12, 1}, {13, 1}, {14, 1},
                                      {15, 1}, {17, 4}, {18, 4}, {20, 4}, {21, 4}, {22, 2}, {23, 3}, {24, 3},
                                      {25, 4}, {26, 7}, {28, 3}, {29, 3}, {30, 3}};
    return m;
}

// The checks that leave their second parameter unnamed belong to types whose last number is not
// the signed answer: two answers, a comparison, digits after the word "minus", or a decimal.
const std::map<int, Kontroll>& Kontroller() {
    static const std::map<int, Kontroll> k{
        {1,
         [](const Uppgiftsplats& p, long long) {
             const QStringList a = Fånga(p.Uppgiftstext, "#A/ (\\d+) - (\\d+)# ");
             const QStringList b = Fånga(p.Uppgiftstext, "#B/ (\\d+) - (\\d+)# ");
             // B is A with its terms swapped: 3 - 8 comes with 8 - 3, and the answers are -5 and
             // 5.
             EXPECT_EQ(a[1], b[2]);
             EXPECT_EQ(a[2], b[1]);
             const QStringList s = Fånga(p.Svarstext, "#A/ (-?\\d+)#.*#B/ (-?\\d+)#");
             EXPECT_EQ(H(s[1]), H(a[1]) - H(a[2]));
             EXPECT_EQ(H(s[2]), H(b[1]) - H(b[2]));
             // The answers are opposite numbers, so this fails when the two terms are equal and
             // both answers are 0.
             EXPECT_TRUE(H(s[1]) < 0 || H(s[2]) < 0);
         }},
        {2,
         [](const Uppgiftsplats& p, long long svar) {
             const QStringList f = Fånga(p.Uppgiftstext, "talen (-\\d+) och (-\\d+)\\? ");
             EXPECT_LT(H(f[1]), 0);
             EXPECT_LT(H(f[2]), 0);
             EXPECT_NE(H(f[1]), H(f[2]));
             EXPECT_EQ(svar, std::max(H(f[1]), H(f[2])));
         }},
        {3,
         [](const Uppgiftsplats& p, long long) {
             const QStringList f = Fånga(p.Uppgiftstext, "#(-\\d+)     (-\\d+)# ");
             const QStringList s = Fånga(p.Svarstext, "ÓSvar: (-\\d+) ([<>]) (-\\d+)Ò");
             EXPECT_EQ(s[1], f[1]) << "svaret börjar med det tal som står först";
             EXPECT_EQ(s[3], f[2]);
             // Comparing two truth values demands "<" for -7 and -3, and rejects it for -3 and -7.
             EXPECT_EQ(s[2] == QStringLiteral("<"), H(f[1]) < H(f[2]));
         }},
        {4,
         [](const Uppgiftsplats& p, long long svar) {
             const QStringList f = Fånga(p.Uppgiftstext, "#([^#]+)# ");
             // An unreadable text gives an empty optional, which equals no fraction, so it fails
             // here too.
             EXPECT_EQ(Värdera(f[1]), (Bråktal{svar, 1})) << f[1].toStdString();
             const QStringList r = Fånga(p.Lösningstext, "inkomsterna´´\\) \\s*#([\\d +]+) = (\\d+)# .*"
                                                         "utgifterna´´\\)\\] \\s*#([\\d +]+) = (\\d+)# .*"
                                                         "\\s(\\d+) - (\\d+) = (-\\d+)\\] ");
             EXPECT_EQ(Värdera(r[1]), (Bråktal{H(r[2]), 1}));
             EXPECT_EQ(Värdera(r[3]), (Bråktal{H(r[4]), 1}));
             // The last row must subtract the very sums worked out in the two rows before it.
             EXPECT_EQ(r[5], r[2]);
             EXPECT_EQ(r[6], r[4]);
             EXPECT_EQ(H(r[2]) - H(r[4]), svar);
             EXPECT_EQ(H(r[7]), svar);
         }},
        {16,
         [](const Uppgiftsplats& p, long long) {
             const QStringList f = Fånga(p.Uppgiftstext, "#(\\d+) \\+ x = (\\d+)# ");
             const QStringList s = Fånga(p.Svarstext, "Óminus (\\d+)Ò");
             // The sign is written as a word, so the digits are negated here: 9 + x = 4 is
             // answered with "minus 5", and 4 - 9 = -5.
             EXPECT_EQ(-H(s[1]), H(f[2]) - H(f[1]));
             EXPECT_LT(-H(s[1]), 0);
         }},
        {19,
         [](const Uppgiftsplats& p, long long) {
             const QStringList f = Fånga(p.Uppgiftstext, "#(\\d+) - x = (\\d+)# ");
             const QStringList s = Fånga(p.Svarstext, "Óminus (\\d+)Ò");
             // Here x is the term taken away, so the difference is the other way round than in
             // type 16: 3 - x = 8 gives 3 - 8 = -5.
             EXPECT_EQ(-H(s[1]), H(f[1]) - H(f[2]));
             EXPECT_LT(-H(s[1]), 0);
         }},
        {22,
         [](const Uppgiftsplats& p, long long svar) {
             const QStringList i = Fånga(p.Lösningstext, "Inkomster: ´´ (\\d+) \\+ (\\d+) = (\\d+)\\)");
             const QStringList e = Fånga(p.Lösningstext, "Utgift: ´´ (-\\d+)\\)");
             EXPECT_EQ(H(i[1]) + H(i[2]), H(i[3]));
             EXPECT_EQ(H(i[3]) + H(e[1]), svar);
             EXPECT_NE(svar, 0);
         }},
        {27,
         [](const Uppgiftsplats& p, long long svar) {
             // The back reference demands that the value is given for the same letter that stands
             // in the power.
             const QStringList f = Fånga(p.Uppgiftstext, "^Beräkna värdet av ([abxy])\\^(\\d+)» om \\1 har värdet -1\\. ");
             EXPECT_EQ(svar, H(f[2]) % 2 == 0 ? 1 : -1);
         }},
        {28,
         [](const Uppgiftsplats& p, long long svar) {
             const QStringList f = Fånga(p.Uppgiftstext, "#(\\d+ - \\d+([abxy]))# om #\\2 = (-\\d+)# ");
             // "8 - 5x" at x = -2 is 8 + 10 = 18; a lost sign would give -2.
             EXPECT_EQ(Polynomvärde(f[1], H(f[3])), svar);
         }},
        {29,
         [](const Uppgiftsplats& p, long long svar) {
             const QStringList f = Fånga(p.Uppgiftstext, "uttrycket  \n#([^#]+)#  \n  \nnär x är (-[123]) ");
             EXPECT_TRUE(f[1].contains(QString::fromUtf8("x^2»")));
             EXPECT_FALSE(f[1].contains(QString::fromUtf8("x^3»")));
             EXPECT_EQ(Polynomvärde(f[1], H(f[2])), svar);
         }},
        {30,
         [](const Uppgiftsplats& p, long long svar) {
             const QStringList f = Fånga(p.Uppgiftstext, "uttrycket  \n#([^#]+)#  \n  \nnär x är (-[123]) ");
             EXPECT_TRUE(f[1].contains(QString::fromUtf8("x^3»")));
             EXPECT_EQ(Polynomvärde(f[1], H(f[2])), svar);
         }},
        {31,
         [](const Uppgiftsplats& p, long long svar) {
             const QStringList rader = p.Uppgiftstext.split(QLatin1Char('\n'));
             ASSERT_EQ(rader.size(), 2);
             // The first group takes the numbers before the last two, each with its comma. In "-4,
             // -6, -3 och -7. " it is "-4, -6, ", and the split skips the empty part after the
             // last comma.
             const QStringList f = Fånga(rader[1], "^((?:-\\d+, )*)(-\\d+) och (-\\d+)\\. $");
             QStringList tal = f[1].split(QStringLiteral(", "), Qt::SkipEmptyParts);
             tal << f[2] << f[3];
             EXPECT_GE(tal.size(), 4);
             EXPECT_LE(tal.size(), 6);
             long long summa = 0;
             for (const QString& t : tal) {
                 EXPECT_LT(H(t), 0) << "Bara negativa tal";
                 summa += H(t);
             }
             // Tested apart from the division, which drops the remainder: -20 and -21 divided by 4
             // both give -5.
             EXPECT_EQ(summa % tal.size(), 0) << "medelvärdet är ett heltal";
             EXPECT_EQ(summa / static_cast<long long>(tal.size()), svar);
             const QStringList r = Fånga(p.Lösningstext, "Antal tal = (\\d+) .*# ß(-\\d+)÷(\\d+)¶ = (-\\d+)# ");
             EXPECT_EQ(H(r[1]), tal.size());
             EXPECT_EQ(H(r[2]), summa);
             EXPECT_EQ(H(r[4]), svar);
         }},
        {32,
         [](const Uppgiftsplats& p, long long) {
             const QStringList f = Fånga(p.Uppgiftstext, "emellan (-\\d+) och (-\\d+)\\? ");
             // The group holds the whole part without the half. Between -5 and -2 lies -3,5, and 2
             // · (-3) - 1 = -7 is their sum; the 1 is subtracted because the half lies on the
             // negative side.
             const QStringList s = Fånga(p.Svarstext, "Ó(-\\d+),5Ò");
             // (d + f) / 2 = s,5 exactly: twice the answer is the sum.
             EXPECT_EQ(2 * H(s[1]) - 1, H(f[1]) + H(f[2]));
         }},
    };
    return k;
}

// Start, change and end of the temperature types: S ± D = E.
void KontrolleraTemperatur(const Uppgiftsplats& p, long long svar) {
    const QStringList f =
        Fånga(p.Uppgiftstext, "^Temperaturen (sjunker|minskar|ökar) med (\\d+) grader\\..*var #(-?\\d+)°C");
    const long long D = H(f[2]), S = H(f[3]);
    // Both "sjunker" and "minskar" subtract: 4 degrees falling by 9 must give -5.
    EXPECT_EQ(svar, f[1] == QString::fromUtf8("ökar") ? S + D : S - D);
    EXPECT_NE(S, 0);
    EXPECT_NE(svar, 0);
}

TEST_F(NegativaTal, SvarenStämmerMedMatematiken) {
    for (int typ = 1; typ <= 32; ++typ) {
        const bool räknetyp = Räknetyper().count(typ) > 0;
        const bool egen = Kontroller().count(typ) > 0;
        const bool temperatur = typ >= 5 && typ <= 8;
        if (!räknetyp && !egen && !temperatur) continue;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö);
            // Many of the expectations inside the checks carry no message, so the trace is what
            // names type and seed when one fails.
            SCOPED_TRACE(vem);
            const long long svar = SistaTal(p.Svarstext);
            if (räknetyp) {
                EXPECT_GE(KontrolleraRäkningar(p, svar, vem.c_str()), Räknetyper().at(typ));
            }
            if (egen) Kontroller().at(typ)(p, svar);
            if (temperatur) KontrolleraTemperatur(p, svar);
            // Leaving at the first bad seed keeps one wrong sign from being reported hundreds of
            // times.
            if (HasFailure()) return;
        }
    }
}

// Types 10 and 11 compute nothing: the sign is written simply.
TEST_F(NegativaTal, TeckenSkrivsEnklast) {
    for (int frö = 1; frö <= 50; ++frö) {
        const QStringList f10 = Fånga(GenereraMedFrö(10, frö).Uppgiftstext, "talet \\+(\\d+) ");
        // The whole answer is compared, so a plus sign left in front of the number fails, as does
        // a bracket left around the negative number of type 11.
        EXPECT_EQ(Plats(1).Svarstext, Txt("ÓSvar: ", f10[1], "Ò", NyRad()));
        const QStringList f11 = Fånga(GenereraMedFrö(11, frö).Uppgiftstext, "talet \\(-(\\d+)\\) ");
        EXPECT_EQ(Plats(1).Svarstext, Txt("Svar: Ó-", f11[1], "Ò", NyRad()));
    }
}

// The evaluator itself reads what the texts write and refuses the rest.
TEST(Utvärderare, LäserRäkningarOchAvvisarAnnat) {
    const std::vector<std::pair<const char*, long long>> rätt{
        {"8 + [(-3) · 2]", 2},       {"8 + (-6)", 2},        {"-(-16) + (+4) - (-6)", 26},
        {" -(+12) + (-4) - 4 ", -20}, {"-[2·(-2)·(-2)·(-2)]", 16}, {"2 + 3 · 4", 14},
        {"(-25) / 5 + 5", 0},        {"-3 - 7", -10},        {"4 + [(-3) · 2] - [(-9) / (-3)]", -5}};
    for (const auto& [text, värde] : rätt)
        EXPECT_EQ(Värdera(QString::fromUtf8(text)), (Bråktal{värde, 1})) << text;
    // These fail for different reasons: a missing operand, an unclosed bracket, text left over
    // after a complete value ("2]", "2 2"), division by zero, a letter and an empty text.
    for (const char* fel : {"3 +", "(2", "2]", "4 / 0", "x + 2", "", "2 2"})
        EXPECT_FALSE(Värdera(QString::fromUtf8(fel))) << fel;
    EXPECT_TRUE(ÄrRäkning(QStringLiteral(" 5 - 8 ")));
    EXPECT_FALSE(ÄrRäkning(QStringLiteral(" - ")));
    EXPECT_FALSE(ÄrRäkning(QStringLiteral("x är 3")));
}

}  // namespace
}  // namespace zok::test
