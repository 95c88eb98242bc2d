// Variables in mathematics (topic 63): the expressions of the texts
// evaluated exactly with values that satisfy the story, so that exactly the
// candidates an answer names hold; sums, divisors and factorisations
// recomputed; the story's signs and words against each other; names of one
// exercise all different; the worked cases and the contents lines.

#include "../momentfixtur.h"

#include "core/txt.h"

#include "core/delbarhet.h"

#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace zok::test::variabler {
namespace {

constexpr int kVar = 63;

class Variabler : public Momentfixtur {
protected:
    // Med fixes the draws for a worked case whose text is known beforehand; Frö below takes a
    // seed, for sweeps over many exercises.
    static Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kVar, typ, drag); }
    static Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kVar, typ, frö); }
};

// An exact fraction.
struct Q {
    // After Av with a nonzero denominator, n is positive and t/n is in lowest terms. Equality
    // relies on this.
    long long t = 0, n = 1;
    // Moves the sign to the numerator, then divides out the common factor: Av(6, -4) becomes -6/4
    // and then -3/2.
    static Q Av(long long a, long long b) {
        if (b < 0) a = -a, b = -b;
        const long long g = std::gcd(a, b);
        // The gcd is zero only when both arguments are zero; that case becomes 0/1 instead of
        // dividing by zero.
        return g ? Q{a / g, b / g} : Q{0, 1};
    }
    // Each operator cross-multiplies first and reduces afterwards in Av, so the operands must be
    // small enough for the unreduced products to fit: 1/2 + 1/3 is 5/6.
    friend Q operator+(Q a, Q b) { return Av(a.t * b.n + b.t * a.n, a.n * b.n); }
    friend Q operator-(Q a, Q b) { return Av(a.t * b.n - b.t * a.n, a.n * b.n); }
    friend Q operator*(Q a, Q b) { return Av(a.t * b.t, a.n * b.n); }
    // A negative divisor puts the minus sign in the denominator; Av moves it back up.
    friend Q operator/(Q a, Q b) { return Av(a.t * b.n, a.n * b.t); }
    // Comparing the fields is enough because equal fractions have the same reduced form.
    friend bool operator==(Q a, Q b) { return a.t == b.t && a.n == b.n; }
};

// An expression of the texts ("6b - 2", "ßa + 2÷6¶", "7(3 - 2x)", "5·(x + 2)")
// with the letters' values; formatting marks and blanks are skipped.
class Uttryck {
public:
    // Dropping blanks and marks here lets the parser look at one character at a time: "6b - 2" is
    // stored as "6b-2".
    Uttryck(const QString& s, std::map<QChar, long long> v) : m_v(std::move(v)) {
        for (QChar c : s)
            if (c != u' ' && c != u'#' && c != u'Ó' && c != u'Ò') m_s += c;
    }
    // Recursive descent: Summa calls Produkt, which calls Faktor, and Faktor calls Summa again
    // inside brackets and fractions. Position and error flag are reset first, so the same object
    // can be evaluated again.
    std::optional<Q> Värde() {
        m_i = 0;
        m_ok = true;
        const Q q = Summa();
        // The whole text must be used up: "4x)" stops at the bracket and gives nullopt. A missing
        // closing sign can push m_i past the end, which is caught as well.
        if (!m_ok || m_i != m_s.size()) return std::nullopt;
        return q;
    }

private:
    // Past the end this is the null character, which matches no sign, digit or letter, so the
    // loops stop without a bounds check of their own.
    QChar Nu() const { return m_i < m_s.size() ? m_s[m_i] : QChar(); }
    // Collects whole products from left to right, so multiplication binds tighter and 7 - 3 - 2
    // gives 2.
    Q Summa() {
        Q q = Produkt();
        while (Nu() == u'+' || Nu() == u'-') {
            const bool plus = m_s[m_i++] == u'+';
            const Q r = Produkt();
            q = plus ? q + r : q - r;
        }
        return q;
    }
    // Multiplies factors joined by "·" or simply standing side by side: with x = 5, "4x" is 20 and
    // "7(3 - 2x)" is 7 · (-7) = -49.
    Q Produkt() {
        Q q = Faktor();
        for (;;) {
            if (Nu() == u'·') {
                ++m_i;
                q = q * Faktor();
            } else if (Nu().isLetterOrNumber() || Nu() == u'(' || Nu() == u'ß') {
                q = q * Faktor();
            } else {
                return q;
            }
        }
    }
    // Reads one number, bracket, fraction or letter. Every branch moves m_i forward, even the
    // failing one, so the loop in Produkt must end.
    Q Faktor() {
        const QChar c = Nu();
        if (c.isDigit()) {
            long long v = 0;
            while (Nu().isDigit()) v = v * 10 + m_s[m_i++].digitValue();
            return {v, 1};
        }
        if (c == u'(') {
            ++m_i;
            const Q q = Summa();
            // The old value is kept in the conjunction, so a bracket that closes properly can't
            // hide an earlier error.
            m_ok = m_ok && Nu() == u')';
            ++m_i;
            return q;
        }
        // Numerator and denominator are each a full sum and need no brackets: "ßa + 2÷6¶" with a =
        // 4 is 6/6, that is 1.
        if (c == u'ß') {
            ++m_i;
            const Q t = Summa();
            m_ok = m_ok && Nu() == u'÷';
            ++m_i;
            const Q n = Summa();
            m_ok = m_ok && Nu() == u'¶';
            ++m_i;
            return t / n;
        }
        // Only a letter with a given value counts; one the story didn't introduce falls through to
        // the failure below.
        if (c.isLetter() && m_v.count(c)) {
            ++m_i;
            return {m_v.at(c), 1};
        }
        m_ok = false;
        ++m_i;
        return {};
    }
    QString m_s;
    qsizetype m_i = 0;
    bool m_ok = true;
    std::map<QChar, long long> m_v;
};

// Whether the relation "left = right" holds for the values.
bool Gäller(const QString& likhet, const std::map<QChar, long long>& v) {
    // A chain such as "a = b = c" splits into three parts and is reported as a failure, not
    // judged.
    const auto delar = likhet.split(u'=');
    EXPECT_EQ(delar.size(), 2) << likhet.toStdString();
    // EXPECT lets the function go on, so this return is what protects the indexing of delar[1].
    if (delar.size() != 2) return false;
    const auto a = Uttryck(delar[0], v).Värde();
    const auto b = Uttryck(delar[1], v).Värde();
    EXPECT_TRUE(a && b) << likhet.toStdString();
    // An unreadable side has already failed the test above; here it just counts as not holding,
    // and neither optional is read while empty.
    return a && b && *a == *b;
}

// The search starts at two, so "noll" and "ett" are failures: no factor or difference in these
// stories may be 0 or 1.
int Ord(const QString& ord) {
    static const char* const tal[] = {"noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"};
    for (int i = 2; i <= 9; ++i)
        if (ord == QString::fromUtf8(tal[i])) return i;
    ADD_FAILURE() << ord.toStdString();
    return 0;
}

// The numbered candidates "#Ó3/Ò E# " of a text.
std::map<int, QString> Numrerade(const QString& text) {
    // Keyed by the printed digit, so a candidate in the answer can be looked up against the one
    // with the same number in the question.
    std::map<int, QString> m;
    const QRegularExpression re(QStringLiteral("#Ó(\\d)/Ò ([^#]+)#"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto k = it.next();
        m[k.captured(1).toInt()] = k.captured(2);
    }
    return m;
}

TEST_F(Variabler, SummorDelareOchFaktorer) {
    // Letter x: c 2, then x; n 4.
    EXPECT_TRUE(Med(2, {Drag(2, 1, 3), Drag(0, 0, 2), Drag(4, 3, 4)}).Svarstext.contains(QStringLiteral("#ÓSvar: 4x + 6Ò# ")));
    // k 7, a 3, b 2, form 2.
    const auto& sex = Med(6, {Drag(2, 1, 3), Drag(0, 0, 2), Drag(7, 3, 7), Drag(3, 2, 7), Drag(2, 2, 7), Drag(2, 1, 4)});
    // The drawn numbers give 21 - 14x; with 7 taken out, 3 - 2x is left in the bracket.
    EXPECT_TRUE(sex.Svarstext.contains(QStringLiteral("#7(3 - 2x) # "))) << sex.Svarstext.toStdString();
    for (int frö = 1; frö <= 200; ++frö) {
        {
            const auto& u = Frö(2, frö);
            const auto c = Fånga(u.Uppgiftstext, "summan av de (tre|fyra) på .* heltalet (\\S)\\.  ");
            const int n = c[1] == QLatin1String("tre") ? 3 : 4;
            // The n whole numbers starting at x add up to nx + (0 + 1 + ... + (n - 1)): 3x + 3 for
            // three and 4x + 6 for four.
            EXPECT_TRUE(u.Svarstext.contains(Txt("#ÓSvar: ", n, c[2], " + ", n * (n - 1) / 2, "Ò# ")));
            EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("[Parenteserna")));
            EXPECT_FALSE(u.Svarstext.contains(QStringLiteral("[Parenteserna")));
        }
        {
            const auto& u = Frö(5, frö);
            const auto c = Fånga(u.Uppgiftstext, "talet (\\d+)(\\S) delbart");
            // The answer lists two primes, their product and the letter; for 15a that would be 3,
            // 5, 15 and a.
            const auto d = Fånga(u.Svarstext, "heltalen Ó(\\d+), (\\d+), (\\d+)# ÒochÓ (\\S)Ò");
            const long p1 = H(d[1]), p2 = H(d[2]);
            // The primes must differ, or the list would name the same divisor twice.
            EXPECT_TRUE(Primtal(p1) && Primtal(p2) && p1 != p2 && p1 <= 11 && p2 <= 11);
            EXPECT_EQ(p1 * p2, H(c[1]));
            EXPECT_EQ(H(d[3]), H(c[1]));
            EXPECT_EQ(d[4], c[2]);
        }
        {
            const auto& u = Frö(6, frö);
            const auto c = Fånga(u.Uppgiftstext, "^Visa att talet (\\([^)]+\\))\\s+är delbart med (\\d), om (\\S) är");
            // f[1] is the factored form and f[2] the expression said to be a whole number, the
            // factor left beside the divisor.
            const auto f = Fånga(u.Svarstext, "kan brytas ut ur parentesen\\.\\s+#([^#]+)#\\s+#([^#]+)# är");
            EXPECT_TRUE(f[1].startsWith(c[2]));
            // The factored form expands to the binomial for any integer.
            for (long long x : {-3, 0, 1, 5}) {
                // Two linear expressions that agree at two values agree everywhere; four are
                // tried, with zero and a negative one among them.
                const std::map<QChar, long long> v{{c[3][0], x}};
                const auto F = Uttryck(f[1], v).Värde(), B = Uttryck(c[1], v).Värde();
                const auto k = Uttryck(c[2], v).Värde(), I = Uttryck(f[2], v).Värde();
                // ASSERT, not EXPECT, since the lines below read the optionals.
                ASSERT_TRUE(F && B && k && I) << f[1].toStdString() << " | " << c[1].toStdString();
                EXPECT_EQ(*F, *B) << f[1].toStdString();
                EXPECT_EQ(*F, *k * *I);
            }
            // The task is a proof, so the solution and the answer are the same text and carry no
            // answer label.
            EXPECT_EQ(u.Lösningstext, u.Svarstext);
            EXPECT_FALSE(u.Svarstext.contains(QStringLiteral("ÓSvar:")));
        }
    }
}

TEST_F(Variabler, BerättelsensTeckenOchOrd) {
    for (int frö = 1; frö <= 300; ++frö) {
        {
            const auto& u = Frö(9, frö);
            const auto c = Fånga(u.Uppgiftstext, "har (\\S+) skrivit .*Antag att (\\S+) har (\\S) kr\\.#\\s+#I så fall har (\\S+) "
                                                 "\\((\\S) ([+-]) (\\d+)\\) kr");
            // A set drops duplicates, so size 3 means that all three names differ.
            EXPECT_EQ(std::set<QString>({c[1], c[2], c[4]}).size(), 3u) << u.Uppgiftstext.toStdString();
            EXPECT_GE(H(c[7]), 2);
            // The sign in the question must match the word in the answer: "(x + 5) kr" has to be
            // told as 5 kr "mer", and a minus as "mindre".
            EXPECT_TRUE(u.Svarstext.contains(Txt(c[4], " har #", c[7], " kr# ", c[6] == QLatin1String("+") ? " mer" : " mindre",
                                                 " än ", c[2], ". ")));
        }
        {
            const auto& u = Frö(11, frö);
            const auto c = Fånga(u.Uppgiftstext, "(\\S+), om (?:han|hon)\\s+har (\\d) (\\S+) (fler|färre)( \\(´´mindre´´\\))? än");
            // The explanation in brackets must be there for "färre" and absent for "fler".
            EXPECT_EQ(c[5].isEmpty(), c[4] == QLatin1String("fler"));
            // The person's name from the question is built into the pattern, so the sign and
            // number are read from that person's own row.
            const auto a = Fånga(u.Svarstext, (c[1] + QStringLiteral(" har #\\((\\S) ([+-]) (\\d)\\) ")).toUtf8().constData());
            EXPECT_EQ(a[2], c[4] == QLatin1String("fler") ? QStringLiteral("+") : QStringLiteral("-"));
            EXPECT_EQ(a[3], c[2]);
            const auto n = Fånga(u.Uppgiftstext, "^(\\S+) har .*\nA/ (\\S+), om .*\nB/ (\\S+), om ");
            EXPECT_EQ(std::set<QString>({n[1], n[2], n[3]}).size(), 3u);
        }
        {
            const auto& u = Frö(10, frö);
            EXPECT_FALSE(u.Svarstext.startsWith(QStringLiteral("ÓSvar:")));
            EXPECT_EQ(u.Lösningstext, Txt("ÓSvar:Ò ", u.Svarstext, " \n"));
        }
    }
}

TEST_F(Variabler, NamngivnaKandidaterGällerOchIngaAndra) {
    const auto& tolv = Med(12, {Drag(1, 1, 20), Drag(2, 1, 20), Drag(0, 0, 1), Drag(0, 0, 1), Drag(6, 6, 9), Drag(2, 2, 4),
                                Drag(1, 1, 2), Drag(97, 97, 99), DragFörOrdning(QStringLiteral("1234"))[0],
                                DragFörOrdning(QStringLiteral("1234"))[1], DragFörOrdning(QStringLiteral("1234"))[2]});
    // The explanatory note uses the drawn factor 6 and deviation 2 with an age of 5: 6 · 5 - 2 =
    // 28.
    EXPECT_TRUE(tolv.Lösningstext.contains(QStringLiteral("(6 · 5 - 2 = 28) år.]# "))) << tolv.Lösningstext.toStdString();
    for (int frö = 1; frö <= 300; ++frö) {
        for (int typ : {12, 14}) {
            const auto& u = Frö(typ, frö);
            const auto c = typ == 12 ? Fånga(u.Uppgiftstext, "är (\\S) år\\.# .* är (\\S) år\\.# .* är (\\S+) gånger så gammal .* på #(\\S+) år")
                                     : Fånga(u.Uppgiftstext, "talet (\\S) är (\\S+) gånger större än talet (\\S)\\?");
            // The two patterns capture in different orders, so the second letter and the factor
            // word sit in different groups for 12 and 14.
            const QChar V1 = c[1][0], V2 = typ == 12 ? c[2][0] : c[3][0];
            const int k = Ord(typ == 12 ? c[3] : c[2]), r = typ == 12 ? Ord(c[4]) : 0;
            // One pair of values that fits the story: the smaller is 5, the larger 5k - r. Factor
            // 6 and deviation 2 give 28; type 14 has no deviation, so factor 3 gives 15.
            const std::map<QChar, long long> v{{V2, 5}, {V1, 5 * k - r}};
            const auto lista = Numrerade(u.Uppgiftstext);
            EXPECT_EQ(lista.size(), typ == 12 ? 4u : 6u);
            std::set<int> gäller, namngivna;
            for (const auto& [i, e] : lista)
                if (Gäller(e, v)) gäller.insert(i);
            for (const auto& [i, e] : Numrerade(u.Svarstext)) {
                namngivna.insert(i);
                // The answer must quote the candidate word for word; at() throws if it names a
                // number the question doesn't have.
                EXPECT_EQ(e, lista.at(i));
            }
            // Equality of the sets works both ways: no candidate that holds is left out, and none
            // that fails is named.
            EXPECT_EQ(gäller, namngivna) << u.Uppgiftstext.toStdString();
            // The count also stops two empty sets from passing as equal.
            EXPECT_EQ(namngivna.size(), typ == 12 ? 2u : 3u);
        }
        for (int typ : {17, 18}) {
            const auto& u = Frö(typ, frö);
            const auto c = Fånga(u.Uppgiftstext, "^#(\\S+) är (\\S) år\\.# #(\\S+) är (\\S) år\\.# .* är (\\S+) år (äldre|yngre) än");
            EXPECT_NE(c[1], c[3]);
            EXPECT_NE(c[2], c[4]);
            EXPECT_NE(c[2], QStringLiteral("O"));
            const int n = Ord(c[5]);
            // In type 17 the first person is the older, in 18 the younger: with a difference of
            // four, 34 or 26 against 30.
            const std::map<QChar, long long> v{{c[4][0], 30}, {c[2][0], typ == 17 ? 30 + n : 30 - n}};
            std::set<QString> gäller, namngivna;
            // The first piece holds the story and pieces 1 to 4 the candidates. The loop checks
            // the size again because a failed EXPECT doesn't stop it.
            const QStringList rader = u.Uppgiftstext.split(QStringLiteral(" \n"));
            EXPECT_EQ(rader.size(), 6);
            for (int i = 1; i <= 4 && i < rader.size(); ++i)
                if (Gäller(rader[i], v)) gäller.insert(rader[i].trimmed());
            // The marks stay in the captured text, so a candidate must carry the same marks in
            // question and answer to count as equal.
            const QRegularExpression re(QStringLiteral("(#Ó?[^\\s#Ó] [+-] [^\\s#Ò]+ = [^\\s#Ò]+Ò?# )"));
            for (auto it = re.globalMatch(u.Svarstext); it.hasNext();) namngivna.insert(it.next().captured(1).trimmed());
            EXPECT_EQ(gäller, namngivna) << u.Uppgiftstext.toStdString() << u.Svarstext.toStdString();
            EXPECT_EQ(namngivna.size(), typ == 17 ? 1u : 2u);
        }
        {
            const auto& u = Frö(19, frö);
            const auto c = Fånga(u.Uppgiftstext, "^#(\\S+) är (\\S) år\\.# #(\\S+) är (\\S) år\\.# .* är (\\S+) år (äldre|yngre) ");
            const int n = Ord(c[5]);
            // Here the direction comes from the word in the text, not from the type number.
            const std::map<QChar, long long> v{{c[4][0], 30}, {c[2][0], c[6] == QStringLiteral("äldre") ? 30 + n : 30 - n}};
            const QRegularExpression re(QStringLiteral("#Ó([^#]+)Ò#"));
            int antal = 0;
            for (auto it = re.globalMatch(u.Svarstext); it.hasNext(); ++antal) EXPECT_TRUE(Gäller(it.next().captured(1), v));
            // Without this count, an answer with no match would skip the loop and pass.
            EXPECT_EQ(antal, 3);
        }
        for (int typ : {13, 15, 16}) {
            const auto& u = Frö(typ, frö);
            std::map<QChar, long long> v;
            if (typ == 16) {
                const auto c = Fånga(u.Uppgiftstext, "har #(\\S) kr\\. # \\S+ har #(\\S) kr\\.# .* ger #(\\d+) kr#");
                // The first person gives the amount away and both then have equally much, so the
                // first must start with twice the gift more: a gift of 5 means 20 and 10 before,
                // 15 each after.
                v = {{c[2][0], 10}, {c[1][0], 10 + 2 * H(c[3])}};
            } else {
                const auto c = Fånga(u.Uppgiftstext, "^(\\S) och (\\S) är två heltal\\. .* är (\\S+) gånger större än \\S(?: så när som på (\\S+))?\\. ");
                // Only type 13 has a deviation, and only there is the optional fourth group read:
                // four times with deviation two gives 18 against 5.
                v = {{c[2][0], 5}, {c[1][0], 5 * Ord(c[3]) - (typ == 13 ? Ord(c[4]) : 0)}};
            }
            // Requiring "=" passes over marked text that isn't a relation.
            const QRegularExpression re(QStringLiteral("#Ó?([^#Ó]+=[^#]+?)Ò?# "));
            int antal = 0;
            for (auto it = re.globalMatch(u.Svarstext); it.hasNext(); ++antal) EXPECT_TRUE(Gäller(it.next().captured(1), v));
            EXPECT_EQ(antal, typ == 15 ? 3 : typ == 13 ? 2 : 1) << u.Svarstext.toStdString();
        }
    }
}

// A replaced name can land on another person's: the people of one story
// keep different names all the same.
TEST_F(Variabler, EnBerättelsesNamnSkiljerSig) {
    // A name clash depends on the draw and may be rare, hence far more seeds than in the other
    // tests.
    for (int frö = 1; frö <= 3000; ++frö) {
        const auto c9 = Fånga(Frö(9, frö).Uppgiftstext, "har (\\S+) skrivit .*Antag att (\\S+) har .*I så fall har (\\S+) \\(");
        EXPECT_EQ(std::set<QString>({c9[1], c9[2], c9[3]}).size(), 3u) << frö;
        const auto c11 = Fånga(Frö(11, frö).Uppgiftstext, "^(\\S+) har .*\nA/ (\\S+), om .*\nB/ (\\S+), om ");
        EXPECT_EQ(std::set<QString>({c11[1], c11[2], c11[3]}).size(), 3u) << frö;
        const auto c12 = Fånga(Frö(12, frö).Uppgiftstext, "^#(\\S+) är \\S år\\.# (\\S+) är");
        EXPECT_NE(c12[1], c12[2]) << frö;
        const auto c16 = Fånga(Frö(16, frö).Uppgiftstext, "^(\\S+) har #\\S kr\\. # (\\S+) har");
        EXPECT_NE(c16[1], c16[2]) << frö;
    }
}

TEST_F(Variabler, InnehållsraderOchVanligaBeteckningar) {
    Flaggor().KortBeskrivning = true;
    // With the short description on, the generator writes only its contents line, so no draws are
    // supplied.
    EXPECT_EQ(Med(1, {}).Uppgiftstext, QStringLiteral("1. Skriv heltalen närmast efter x "));
    EXPECT_EQ(Med(12, {}).Uppgiftstext, QStringLiteral("#1. Förstå innebörden av  ´´så när som på´´   # "));
    // The flags stay set until changed, so each is switched off before the next check.
    Flaggor().KortBeskrivning = false;
    Flaggor().VanligaBeteckningar = true;
    for (int frö = 1; frö <= 20; ++frö) {
        EXPECT_TRUE(Frö(3, frö).Svarstext.contains(QStringLiteral("x")));
        EXPECT_TRUE(Frö(19, frö).Uppgiftstext.contains(QStringLiteral(" är x år.# ")));
        // The giver's amount is the letter, so with usual notation on, the relation in the answer
        // starts with x minus the gift.
        EXPECT_TRUE(Frö(16, frö).Svarstext.contains(QStringLiteral("ÓSvar:Ò #Óx - ")));
    }
    Flaggor().VanligaBeteckningar = false;
    // The marker text shows any write to the slot, even an empty one; type numbers 0 and 20 must
    // leave it as it is.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    for (int typ : {0, 20}) {
        KörUppgift(kVar, static_cast<Byte>(typ), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

}  // namespace
}  // namespace zok::test::variabler
