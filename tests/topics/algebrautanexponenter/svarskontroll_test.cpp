// Answer checks of topic 1, independent of the generator: the question's
// and the answer's expressions read back and evaluated exactly at random
// values of their letters, values recomputed from the numbers of the
// question, and the term conventions of every text.

#include "algebra_fixtur.h"

#include <QRegularExpression>

#include <functional>

namespace zok::test {
namespace {

// Seeds run from 1 to this number, and the messages name the seed so that a failing exercise can
// be generated again.
constexpr int kFrön = 300;

// The expressions of one exercise that must be equal: the question's
// expression first, then every form of the answer and every step of the
// worked solution.
using Former = std::function<QStringList(const Uppgiftsplats&)>;

// The answer's forms: the text without marks and "Svar:", split at " eller ".
QStringList Svarsformer(const QString& svar) {
    // The marks go first because they surround the word split on: "#Ó5a - 6bÒ# eller #Ó-6b + 5aÒ#"
    // becomes "5a - 6b" and "-6b + 5a". Without " eller " the list has one element, which the
    // group test relies on when it counts forms.
    QString s = UtanMärken(svar);
    s.remove(QStringLiteral("Svar:"));
    QStringList f = s.trimmed().split(QStringLiteral(" eller "));
    for (QString& x : f) x = x.trimmed();
    return f;
}

// The steps of a row "a = b = c", without marks.
QStringList Steg(const QString& rad) {
    // "3·5 - 4·2 =# # 15 - 8 = Ó7Ò#" gives "3·5 - 4·2", "15 - 8" and "7". A row without an equals
    // sign gives itself as the single step.
    QStringList f = UtanMärken(rad).split(u'=');
    for (QString& x : f) x = x.trimmed();
    return f;
}

// The calculation stands in the first row of a solution; the rows after it may hold prose that the
// reader would refuse.
QString FörstaRaden(const QString& text) { return text.section(u'\n', 0, 0); }

// Where the captures have no element 1, value(1) gives an empty string. Värde cannot read that, so
// a changed wording shows up as a failed comparison and not as an index out of range.
QString Inom(const Uppgiftsplats& p) { return Fånga(p.Uppgiftstext, "#(.*)#").value(1); }
QString FetSvar(const Uppgiftsplats& p) { return Fånga(p.Svarstext, "ÓSvar:Ò Ó(.*?)Ò").value(1); }

// Maps a type to the function that picks out its expressions, built once on first use. Types whose
// answer is a number or a choice are absent here and are recomputed in VärdenRäknasOmUrFrågan. A
// new entry must put the question's expression first, since the others are compared with it.
const std::map<int, Former>& Likheter() {
    static const std::map<int, Former> f = [] {
        std::map<int, Former> m;
        const Former enkel = [](const Uppgiftsplats& p) { return QStringList{Inom(p), FetSvar(p)}; };
        m[3] = m[10] = m[12] = enkel;
        m[13] = [](const Uppgiftsplats& p) {
            // The third expression is the intermediate step closing the solution, such as "4x -
            // 2x" for the question "3x + x - 2x".
            return QStringList{Inom(p), FetSvar(p), Fånga(p.Lösningstext, "blir  \n(.*)\\.\\) ").value(1)};
        };
        // Takes one or two answer forms, since a group whose sum is 0 leaves a single term.
        const Former grupper = [](const Uppgiftsplats& p) { return QStringList{Inom(p)} + Svarsformer(p.Svarstext); };
        m[18] = m[19] = m[20] = m[21] = grupper;
        m[22] = m[23] = [](const Uppgiftsplats& p) {
            // These questions are plain sentences, so the wording around the expression, and not
            // the # marks, delimits it.
            return QStringList{Fånga(p.Uppgiftstext, "^Skriv (.*) enklare $").value(1),
                               Fånga(p.Svarstext, "= Ó(.*)Ò$").value(1)};
        };
        m[25] = [](const Uppgiftsplats& p) {
            return QStringList{Inom(p), FetSvar(p)} + Steg(FörstaRaden(p.Lösningstext));
        };
        m[26] = [](const Uppgiftsplats& p) {
            return QStringList{Inom(p)} + Svarsformer(p.Svarstext) + Steg(FörstaRaden(p.Lösningstext));
        };
        m[27] = [](const Uppgiftsplats& p) {
            return QStringList{Fånga(p.Uppgiftstext, "^Multiplicera (.*) $").value(1)} + Svarsformer(p.Svarstext) +
                   Steg(FörstaRaden(p.Lösningstext));
        };
        m[30] = m[31] = [](const Uppgiftsplats& p) {
            // The question's fraction, the decimal form after the equals sign and the solution's
            // steps must agree: ß3c÷20¶, 0,15c and ß3÷20¶ · c.
            return QStringList{Fånga(p.Uppgiftstext, "^Skriv (ß.*¶) utan").value(1),
                               Fånga(p.Svarstext, "= (.*)Ò#").value(1)} +
                   Steg(FörstaRaden(p.Lösningstext));
        };
        return m;
    }();
    return f;
}

// The answer term of the types that put the letters in alphabetical order.
QString Svarsterm(int typ, const Uppgiftsplats& p) {
    return typ == 22 || typ == 23 ? Fånga(p.Svarstext, "= Ó(.*)Ò$").value(1) : Svarsformer(p.Svarstext).value(0);
}

TEST_F(AlgebraUtanExponenter, FörenklingenHarSammaVärdeSomUttrycket) {
    // A fixed seed makes the letter values the same in each run, so a failure can be repeated.
    std::mt19937 slump(1);
    for (const bool vanliga : {false, true}) {
        Flaggor().VanligaBeteckningar = vanliga;
        for (const auto& [typ, former] : Likheter())
            for (int frö = 1; frö <= (vanliga ? 40 : kFrön); ++frö) {
                const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
                const QStringList f = former(p);
                const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö);
                // Stops the test before f[0] is used, and guarantees that at least one comparison
                // is made.
                ASSERT_GE(f.size(), 2) << vem;
                // Each form is compared with the question itself and not with its neighbour, so
                // the message points at the form that is wrong.
                for (qsizetype i = 1; i < f.size(); ++i) EXPECT_TRUE(JämförUttryck(f[0], f[i], slump)) << vem;
                const QString bokstäver = Bokstäver(f[0]);
                // Without letters the comparison would hold for one constant only and say nothing
                // about the simplification.
                EXPECT_FALSE(bokstäver.isEmpty()) << vem;
                for (const QChar c : bokstäver) {
                    if (vanliga) {
                        EXPECT_TRUE(c == u'x' || c == u'y') << vem << ": " << bokstäver.toStdString();
                    }
                    // These letters may not appear in any of the mapped types, whichever way the
                    // letter flag is set.
                    EXPECT_FALSE(QStringLiteral("fijlouv").contains(c)) << vem << ": " << bokstäver.toStdString();
                }
                if (typ == 22 || typ == 23 || typ == 26 || typ == 27) {
                    // With the digits gone, "18gt" leaves "gt": exactly two letters, the first
                    // before the second. A sign, space or other character left in the term makes
                    // the size wrong.
                    const QString bokstäverISvaret = Svarsterm(typ, p).remove(QRegularExpression("[0-9]"));
                    EXPECT_EQ(bokstäverISvaret.size(), 2) << vem;
                    EXPECT_LT(bokstäverISvaret[0], bokstäverISvaret[1]) << vem << ": bokstavsordning";
                }
            }
    }
}

// 20 and 21: the answer gives both orders of the two group terms, or the one
// term left when the other group's sum is 0.
TEST_F(AlgebraUtanExponenter, EnGruppsummaNollGerEttSvarUtanEller) {
    // Counts per type how many answers came with a single form; the expectations after the loops
    // depend on it.
    std::map<int, int> utanEller;
    for (const int typ : {18, 19, 20, 21})
        for (int frö = 1; frö <= 2000; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QString q = Inom(p);
            const QString b = Bokstäver(q);
            // The group sums read from the question: the value with one
            // group's letter 1 and the other's 0 (the known terms count once).
            Bokstavsvärden a{{b[0], {1, 1}}}, n{{b[0], {0, 1}}};
            // With two letters, a sets the first to 1 and the second to 0, which leaves just the
            // first group's sum.
            if (b.size() == 2) a[b[1]] = n[b[1]] = {0, 1};
            std::optional<Bråktal> S1, S2;
            if (b.size() == 2) {
                Bokstavsvärden c{{b[0], {0, 1}}, {b[1], {1, 1}}};
                // For "3a + b + 2a - 5b - 2b" the values at (1, 0) and (0, 1) are the coefficient
                // sums 5 and -6.
                S1 = Värde(q, a);
                S2 = Värde(q, c);
            } else {
                // With one letter, its value 0 leaves the known terms, and the step from 0 to 1
                // adds the coefficient sum. "-1 + a - 2 + a" is -3 at 0 and -1 at 1, so S2 = -3
                // and S1 = 2.
                S2 = Värde(q, n);
                S1 = *Värde(q, a) + -*S2;
            }
            ASSERT_TRUE(S1 && S2) << q.toStdString();
            const bool båda = S1->t != 0 && S2->t != 0;
            // If both sums were 0 no term would remain to write as the answer.
            EXPECT_FALSE(S1->t == 0 && S2->t == 0) << q.toStdString();
            // "2a + 3b - 2a + b" has the sums 0 and 4 and must be answered by "4b" alone, without
            // a second order.
            EXPECT_EQ(Svarsformer(p.Svarstext).size(), båda ? 2 : 1) << typ << ": " << p.Svarstext.toStdString();
            if (!båda) ++utanEller[typ];
        }
    // Types 18 and 19 may not produce a zero sum at any of these seeds.
    EXPECT_EQ(utanEller[18] + utanEller[19], 0);
    // Types 20 and 21 must hit a zero sum at least once, or the single-form case above would have
    // passed without being tried.
    EXPECT_GT(utanEller[20], 0);
    EXPECT_GT(utanEller[21], 0);
}

// The options come in varying order, so they are checked twice: each must equal the bare letter in
// value, and together they must be the four expected spellings.
TEST_F(AlgebraUtanExponenter, SammaBokstavPåFyraSätt) {
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(11, frö);
        const QStringList c = Fånga(p.Uppgiftstext, "A/ (.*) \nB/ (.*) \nC/ (.*) \nD/ (.*) \n$");
        const QString L = Fånga(p.Svarstext, "bara Ó([a-z])Ò").value(1);
        // Element 0 is the whole match, so the options start at 1.
        QStringList former = c.mid(1);
        std::mt19937 slump(static_cast<unsigned>(frö));
        for (const QString& f : former) EXPECT_TRUE(JämförUttryck(f, L, slump)) << f.toStdString();
        former.sort();
        // The expected list is in character-code order to match the sorted one: a letter and "/"
        // both come before "·". Comparing whole lists also rules out a repeated or missing
        // spelling.
        EXPECT_EQ(former, (QStringList{Txt("1", L), Txt("1·", L), Txt(L, "/1"), Txt(L, "·1")}));
    }
}

// Recomputes the types whose answers are numbers, choices or fixed forms. Each block takes the
// numbers from the question text by pattern, evaluates them with Värde and compares with the
// answer, so a wording change in the generator needs the same change in the pattern here.
TEST_F(AlgebraUtanExponenter, VärdenRäknasOmUrFrågan) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        {   // 1: the sum of n letters and n·L for the letter's value
            const Uppgiftsplats& p = GenereraMedFrö(1, frö);
            // The back reference \3 requires the letter given a value to be the one used in option
            // B.
            const QStringList c = Fånga(p.Uppgiftstext, "#A/ (.*)# \n \n#B/ (\\d)·([a-z])# \nom \\3 är talet (\\d)\\. ");
            const Bokstavsvärden v{{c[3][0], {H(c[4]), 1}}};
            const auto summa = Värde(c[1], v), produkt = Värde(Txt(c[2], "·", c[3]), v);
            ASSERT_TRUE(summa && produkt) << vem;
            EXPECT_EQ(*summa, *produkt) << vem;
            // Counting the letter shows that the sum really has as many terms as the factor in
            // option B says.
            EXPECT_EQ(c[1].count(c[3]), H(c[2])) << vem;
            // If the number of terms equalled the letter's value, the product would not show which
            // factor is which.
            EXPECT_NE(H(c[2]), H(c[4])) << vem;
            // The value stands in both the answer and the solution, and each is checked against
            // the sum.
            EXPECT_EQ(H(Fånga(p.Svarstext, "värdet (\\d+)Ò\\. $").value(1)), summa->t) << vem;
            EXPECT_EQ(H(Fånga(p.Lösningstext, "#Óvärdet (\\d+)Ò\\.# ").value(1)), summa->t) << vem;
        }
        {   // 6: kL for the value of L
            const Uppgiftsplats& p = GenereraMedFrö(6, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "av (\\d[a-z]) när talet ([a-z]) har #värdet (\\d)\\.# $");
            const auto v = Värde(c[1], {{c[2][0], {H(c[3]), 1}}});
            ASSERT_TRUE(v) << vem;
            EXPECT_EQ(H(Fånga(p.Svarstext, "Ó(\\d+)Ò").value(1)), v->t) << vem;
        }
        {   // 9: nL and L^n for the value of L, and the products written out
            const Uppgiftsplats& p = GenereraMedFrö(9, frö);
            // \2 ties the letter of the product to that of the power and to the one given a value.
            const QStringList c = Fånga(p.Uppgiftstext, "av (\\d)([a-z]) och värdet av #(\\2\\^\\d»)# om \\2 är #talet (\\d)\\.#");
            const Bokstavsvärden v{{c[2][0], {H(c[4]), 1}}};
            const auto nL = Värde(c[1] + c[2], v), potens = Värde(c[3], v);
            ASSERT_TRUE(nL && potens) << vem;
            const QStringList r = Fånga(p.Svarstext, "= (\\d+)  Ò\\(Räkna ut ([\\d·]+)\\)Ó .*= (\\d+)  Ò\\(Räkna ut ([\\d·]+)\\) $");
            EXPECT_EQ(H(r[1]), nL->t) << vem;
            // The written-out product holds digits and "·" only, so it is read without letter
            // values: "3·4" must give 12 and, below, "4·4·4" must give 64 for g = 4.
            EXPECT_EQ(*Värde(r[2]), *nL) << vem;
            EXPECT_EQ(H(r[3]), potens->t) << vem;
            EXPECT_EQ(*Värde(r[4]), *potens) << vem;
            // The exercise contrasts product with power, so draws where they coincide are not
            // allowed: with 2 and 2, both 2·2 and 2² are 4.
            EXPECT_NE(nL->t, potens->t) << vem;
        }
        {   // 14: (N + 2)·v - N·v with one decimal, written with its one decimal
            const Uppgiftsplats& p = GenereraMedFrö(14, frö);
            // For "207x - 205x" at 2,3 the exact value is 23/5, which the answer must show as 4,6.
            const QStringList c = Fånga(p.Uppgiftstext, "#(\\d+[a-z] - \\d+[a-z])# \nom variabeln ([a-z]) har värdet (\\d,\\d) $");
            const auto v = LäsDecimalBråk(c[3]);
            ASSERT_TRUE(v) << vem;
            const auto värde = Värde(c[1], {{c[2][0], *v}});
            // The pattern demands a decimal even for a whole value, so "5,0" matches and "5" does
            // not. The comparison below works on fractions and would not notice the difference.
            const QString svar = Fånga(p.Svarstext, "värdet Ó(\\d+,\\d) Ò").value(1);
            ASSERT_TRUE(värde) << vem;
            EXPECT_EQ(LäsDecimalBråk(svar), värde) << vem;
        }
        {   // 15: the expression at the two values, and the calculation row
            const Uppgiftsplats& p = GenereraMedFrö(15, frö);
            const QStringList c = Fånga(p.Uppgiftstext, " \n(.*) \nom #([a-z]) = (\\d)# och #([a-z]) = (\\d)# $");
            const auto värde = Värde(c[1], {{c[2][0], {H(c[3]), 1}}, {c[4][0], {H(c[5]), 1}}});
            ASSERT_TRUE(värde) << vem;
            // The sign is optional because the expression may come out negative.
            const long long svar = H(Fånga(p.Svarstext, "Ó(-?\\d+)Ò").value(1));
            EXPECT_EQ(svar, värde->t) << vem;
            // No letter values are given: a step that still holds a letter is unreadable and fails
            // the comparison.
            for (const QString& steg : Steg(FörstaRaden(p.Lösningstext))) EXPECT_EQ(Värde(steg), värde) << vem;
        }
        {   // 16: each option at the values, its row and the closing remark
            const Uppgiftsplats& p = GenereraMedFrö(16, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "om #([a-z]) = (\\d)# och #([a-z]) = (\\d)\\.# ");
            const Bokstavsvärden v{{c[1][0], {H(c[2]), 1}}, {c[3][0], {H(c[4]), 1}}};
            std::vector<long long> värden;
            for (const char* etikett : {"A", "B", "C"}) {
                // The lazy match stops at the next #, so one option is captured and not the rest
                // of the row.
                const QString uttryck = Fånga(p.Uppgiftstext, (std::string("#") + etikett + "/ (.*?)#").c_str()).value(1);
                const auto värde = Värde(uttryck, v);
                ASSERT_TRUE(värde) << vem;
                // Takes the rest of the option's row up to the line break; Steg then removes the
                // marks left in it.
                const QString rad = Fånga(p.Svarstext, (std::string("#Ó") + etikett + "/Ò ([^\n]*)").c_str()).value(1);
                for (const QString& steg : Steg(rad)) EXPECT_EQ(Värde(steg), värde) << vem << " " << etikett;
                värden.push_back(värde->t);
            }
            // After sorting, the values must be one number twice and its negation once, as 7, -7
            // and 7 become -7, 7, 7. Zero is excluded because all three options would then agree.
            std::sort(värden.begin(), värden.end());
            EXPECT_TRUE(värden[0] == -värden[2] && (värden[1] == värden[0] || värden[1] == värden[2]) && värden[0] != 0)
                << vem;
            // The closing remark claims an identity, so it is tested at random letter values and
            // not just at those of the question.
            const QStringList slut = Fånga(p.Lösningstext, "\n #(.*) = (.*)#  \nTermer");
            std::mt19937 slump(static_cast<unsigned>(frö));
            EXPECT_TRUE(JämförUttryck(slut[1], slut[2], slump)) << vem;
        }
        {   // 17: the named pair is equal, the third option differs
            const Uppgiftsplats& p = GenereraMedFrö(17, frö);
            std::map<QString, QString> alternativ;
            for (const char* e : {"A", "B", "C"})
                alternativ[QString::fromUtf8(e)] =
                    Fånga(p.Uppgiftstext, (std::string("#") + e + "/ (.*?)#").c_str()).value(1);
            const QStringList par = Fånga(p.Svarstext, "i Ó([ABC])/Ò och Ó([ABC])/Ò  har");
            QString tredje = QStringLiteral("ABC");
            // Removing the two named options leaves the odd one out: with A and C named, B
            // remains.
            tredje.remove(par[1]).remove(par[2]);
            std::mt19937 slump(static_cast<unsigned>(frö));
            EXPECT_TRUE(JämförUttryck(alternativ[par[1]], alternativ[par[2]], slump)) << vem;
            // The odd option must differ at all four draws, not just at one. "3x - 2y + 5" and
            // "-2y - 5 + 3x" are 10 apart everywhere, and a changed sign on a letter term shows as
            // well because the drawn values are never 0.
            EXPECT_TRUE(JämförUttryck(alternativ[par[1]], alternativ[tredje], slump, false)) << vem;
            // The equal pair must be written differently, otherwise it could be found by comparing
            // the texts without swapping any terms.
            EXPECT_NE(alternativ[par[1]], alternativ[par[2]]) << vem << ": samma ordning";
        }
        {   // 24: K·P·Q at the values, and the steps of the solution
            const Uppgiftsplats& p = GenereraMedFrö(24, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "av (\\d[a-z][a-z]) om #([a-z]) = (\\d)# och #([a-z]) = (\\d) #$");
            const Bokstavsvärden v{{c[2][0], {H(c[3]), 1}}, {c[4][0], {H(c[5]), 1}}};
            const auto värde = Värde(c[1], v);
            ASSERT_TRUE(värde) << vem;
            EXPECT_EQ(H(Fånga(p.Svarstext, "Värdet är Ó(\\d+)Ò").value(1)), värde->t) << vem;
            // Unlike the rows of 15 and 16, these steps are read with the letter values, so they
            // may still contain letters.
            for (const QString& steg : Steg(FörstaRaden(p.Lösningstext))) EXPECT_EQ(Värde(steg, v), värde) << vem;
        }
        {   // 28: Pct/100 as the coefficient
            const Uppgiftsplats& p = GenereraMedFrö(28, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "#(\\d+) %# av talet ([a-z])\\? ");
            // A multiple of ten is not allowed as the percentage; the pattern below expects two
            // decimals, as in 0,28 for 28 %.
            EXPECT_NE(H(c[1]) % 10, 0) << vem;
            const QStringList s = Fånga(p.Svarstext, "^ÓSvar: (0,\\d\\d)([a-z])Ò ");
            // Both sides are compared as exact fractions: 0,28 and 28/100 are each 7/25.
            EXPECT_EQ(LäsDecimalBråk(s[1]), Förkorta({H(c[1]), 100})) << vem;
            EXPECT_EQ(s[2], c[2]) << vem;
        }
        {   // 29: the number words as N/D, both forms of the answer
            const Uppgiftsplats& p = GenereraMedFrö(29, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "^Hur skriver man (\\S+) (\\S+) av talet ([a-z])\\? ");
            // The denominators accepted. Each has a prime factor other than 2 and 5, so a fraction
            // in lowest terms has no finite decimal form; another number word fails the assertion
            // below.
            const std::map<QString, long long> delar{{QString::fromUtf8("tredjedelar"), 3},
                                                     {QString::fromUtf8("sjättedelar"), 6},
                                                     {QString::fromUtf8("sjundedelar"), 7},
                                                     {QString::fromUtf8("niondelar"), 9}};
            const auto N = LäsTalord(c[1]);
            ASSERT_TRUE(N && delar.count(c[2])) << vem << ": " << p.Uppgiftstext.toStdString();
            const Bråktal andel = Förkorta({*N, delar.at(c[2])});
            // The denominator survives reduction only if the fraction was already in lowest terms:
            // 6/9 would become 2/3 and fail.
            EXPECT_EQ(andel.n, delar.at(c[2])) << vem << ": förkortningsbart";
            std::mt19937 slump(static_cast<unsigned>(frö));
            // Both "ß7÷9¶p" and "ß7p÷9¶" are compared with "7/9·p", which the reader takes from
            // left to right as (7/9)·p.
            for (const QString& form : Svarsformer(p.Svarstext))
                EXPECT_TRUE(JämförUttryck(Txt(andel.t, "/", andel.n, "·", c[3]), form, slump)) << vem;
        }
    }
}

// No written coefficient 1 or -1 before a letter, no doubled signs, no term
// with coefficient 0 and no exponent 1 (type 11 shows 1·x and 1x on purpose).
TEST_F(AlgebraUtanExponenter, TermernaSkrivsSomVanligt) {
    // The lookbehind lets 21x and 0,1x through, where the 1 is part of a longer number, while 1x,
    // 1·x and -1x are caught.
    const QRegularExpression etta(QStringLiteral("(?<![0-9,])1·?[a-z]"));
    // Three cases: a coefficient 0 before a letter, a term 0 after a sign, and a 0 standing before
    // a sign. The lookarounds spare numbers such as 10 and 0,15.
    const QRegularExpression nolla(QStringLiteral("(?<![0-9,])0·?[a-z]|[+-] 0(?![0-9,])|(?<![0-9,])0 [+-] "));
    for (int typ = 1; typ <= 31; ++typ) {
        if (typ == 11) continue;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            for (const QString* fält : {&p.Uppgiftstext, &p.Lösningstext, &p.Svarstext}) {
                // The marks are removed first because one between two signs would hide a doubled
                // sign from the search.
                const QString t = UtanMärken(*fält);
                const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö) + ": «" +
                                        fält->toStdString() + "»";
                EXPECT_FALSE(etta.match(t).hasMatch()) << vem;
                EXPECT_FALSE(nolla.match(t).hasMatch()) << vem;
                for (const char* fel : {"+ -", "- -", "+ +", "- +", "^1»"})
                    EXPECT_FALSE(t.contains(QString::fromUtf8(fel))) << vem << " har " << fel;
            }
        }
    }
}

// The reader itself: it must tell equal expressions from unequal ones and
// refuse what it cannot read.
TEST(AlgebraLäsare, LäserUttryckenExakt) {
    std::mt19937 slump(7);
    // Worked by hand: 3 + 2 + 2 - 10 - 4 = -7 for a = 1 and b = 2.
    EXPECT_EQ(Värde(QString::fromUtf8("3a + b + 2a - 5b - 2b"), {{u'a', {1, 1}}, {u'b', {2, 1}}}), (Bråktal{-7, 1}));
    // Covers the marks, a fraction directly followed by a letter, and the reduction of 21/14 to
    // 3/2.
    EXPECT_EQ(Värde(QString::fromUtf8("#Óß3÷7¶xÒ#"), {{u'x', {7, 2}}}), (Bråktal{3, 2}));
    EXPECT_EQ(Värde(QString::fromUtf8("-2y - 5 + 3x"), {{u'x', {1, 3}}, {u'y', {-1, 1}}}), (Bråktal{-2, 1}));
    EXPECT_EQ(Värde(QString::fromUtf8("0,45x"), {{u'x', {20, 1}}}), (Bråktal{9, 1}));
    // The letter's value is raised as a whole, so the minus sign belongs to the base and the cube
    // is negative.
    EXPECT_EQ(Värde(QString::fromUtf8("x^3»"), {{u'x', {-2, 1}}}), (Bråktal{-8, 1}));
    EXPECT_TRUE(JämförUttryck(QString::fromUtf8("6·3·g·t"), QString::fromUtf8("18gt"), slump));
    // 2x and x·x agree at x = 2 among the non-zero values, so equality at a single point would not
    // be enough; the comparison has to fail at one of the four draws.
    EXPECT_FALSE(JämförUttryck(QString::fromUtf8("2x"), QString::fromUtf8("x·x"), slump));
    EXPECT_FALSE(JämförUttryck(QString::fromUtf8("3a - 2b"), QString::fromUtf8("3a + 2b"), slump));
    // The refusals: a sign with no term after it, a letter without a value, and a division by
    // zero.
    EXPECT_FALSE(Värde(QString::fromUtf8("2x + "), {{u'x', {1, 1}}}));
    EXPECT_FALSE(Värde(QString::fromUtf8("2x"), {}));
    EXPECT_FALSE(Värde(QString::fromUtf8("x/0"), {{u'x', {1, 1}}}));
}

}  // namespace
}  // namespace zok::test
