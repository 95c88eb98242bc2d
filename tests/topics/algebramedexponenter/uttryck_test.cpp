// Question and answer of the rewriting types read as functions of their
// letters: they must agree exactly wherever the letters are evaluated.

#include "algebramedexponenter_fixtur.h"

#include <QRegularExpression>
#include <QSet>

#include <random>

namespace zok::test {
namespace {

// Evaluates the question and every part of its answer at the same letter values and requires equal
// results, so a rewriting is judged by its value and not its spelling. The table gives each type a
// pattern for the question and a separator for the answer; Svarsdelar splits the answer,
// SlumpadeVärden supplies the values and KollaLika compares. The worked solutions go through the
// same comparison. Types whose terms cannot be added are checked by their exponents instead.
struct Omskrivning {
    int typ;
    const char* fråga;    // captures the question's expression
    const char* delare;   // splits the answer into equal parts
};

// Most questions put the expression between the first pair of # marks. The others are found by the
// words around them, and type 20 joins its equal parts with a word instead of an equals sign.
const Omskrivning kOmskrivningar[] = {
    {1, "#(.*?)#", "="},          {3, "#(.*?)#", "="},          {5, "#(.*?)#", "="},
    {6, "#(.*?)#", "="},          {9, "Multiplicera (.*)$", "="}, {10, "Dividera (ß.*?¶)", "="},
    {11, "Skriv (.*) på", "="},   {13, "#(.*?)#", "="},         {14, "#(.*?)#", "="},
    {15, "#(.*?)#", "="},         {16, "#(.*?)#", "="},         {18, "#(.*?)#", "="},
    {19, "#(.*?)#", "="},         {20, "#(.*?)#", "skrivs"},    {21, "#(.*?)#", "="},
    {22, "#(.*?)#", "="},         {24, "#(.*?)#", "="},         {26, "#(.*?)#", "="},
    {27, "#(.*?)#", "="},         {28, "#(.*?)#", "="},         {30, "#(.*?)#", "="},
    {31, "#(.*?)#", "="},         {32, "Multiplicera \\s*\\n(.*)$", "="},
    {34, "#(.*?)#", "="},         {35, "#(.*?)#", "="},         {36, "#(.*?)#", "="},
    {37, "#(.*?)#", "="},         {38, "Skriv (.*) utan", "="}, {39, "#(.*?)#", "="},
};

// The answer without "Svar:", split into its equal parts.
QStringList Svarsdelar(const QString& svar, const char* delare) {
    QString s = UtanMarkering(svar);
    // The label has to go before evaluation, or its letters would be read as part of the first
    // expression.
    s.remove(QStringLiteral("Svar:"));
    return s.split(QString::fromUtf8(delare));
}

Bokstavsvärden SlumpadeVärden(std::mt19937& g) {
    // 0, 1 and -1 are left out because different powers of them often coincide. The negative
    // values expose sign errors: -2 gives 4 when squared but -8 when cubed.
    static constexpr long long kVal[] = {-3, -2, 2, 3};
    Bokstavsvärden v;
    // Every letter gets a value, so whichever one the exercise draws can be looked up.
    for (char16_t c = u'a'; c <= u'z'; ++c) v[QChar(c)] = Bråktal{kVal[g() % 4], 1};
    return v;
}

// Every part must have the value of the reference at each of the values.
void KollaLika(const QString& ref, const QStringList& delar, const std::vector<Bokstavsvärden>& värden,
               const std::string& vem) {
    for (const auto& v : värden) {
        const auto r = VärderaUttryck(ref, v);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next
        // question.
        ASSERT_TRUE(r) << vem << ": kan inte läsa «" << ref.toStdString() << "»";
        for (const QString& d : delar) {
            const auto dv = VärderaUttryck(d, v);
            ASSERT_TRUE(dv) << vem << ": kan inte läsa «" << d.toStdString() << "»";
            EXPECT_EQ(*dv, *r) << vem << ": «" << d.toStdString() << "» mot «" << ref.toStdString() << "»";
        }
    }
}

TEST_F(AlgebraMedExponenter, OmskrivningarnaÄrLikaMedFrågan) {
    // The fixed seed gives the same letter values in every run, so a failure can be repeated.
    std::mt19937 g(7);
    for (const Omskrivning& o : kOmskrivningar) {
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(o.typ, frö);
            const std::string vem = "uppgift " + std::to_string(o.typ) + " frö " + std::to_string(frö);
            const QString fråga = Fånga(p.Uppgiftstext, o.fråga).value(1);
            // One set of values can hide an error, since 2x and x^2 are both 4 at x = 2. Three
            // sets make such a coincidence less likely.
            const std::vector<Bokstavsvärden> värden{SlumpadeVärden(g), SlumpadeVärden(g), SlumpadeVärden(g)};
            KollaLika(fråga, Svarsdelar(p.Svarstext, o.delare), värden, vem);
        }
    }
}

// The calculation rows of the worked solutions agree with the question.
TEST_F(AlgebraMedExponenter, LösningsradernaStämmer) {
    struct Rad {
        int typ;
        const char* mönster;
    };
    // Each pattern captures the chain of equalities in the solution and stops before the closing
    // marks, which differ between the types.
    const Rad rader[] = {
        {13, "skrivas #(.*?)# \\n"},
        {22, "skrivas \\n#(.*?) \\)# "},
        {27, "^#(.*?)# "},
        {28, "^(.*?) \\n"},
        {34, "^#\\[(.*?) \\]# "},
        {35, "^#\\[(.*?) \\]# "},
    };
    std::mt19937 g(11);
    for (const Rad& r : rader) {
        for (int frö = 1; frö <= 20; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(r.typ, frö);
            const std::string vem = "uppgift " + std::to_string(r.typ) + " frö " + std::to_string(frö);
            const QString fråga = Fånga(p.Uppgiftstext, "#(.*?)#").value(1);
            // Every link in the chain is compared with the question itself, so a wrong step in the
            // middle is caught even when the last one is right.
            const QStringList delar = UtanMarkering(Fånga(p.Lösningstext, r.mönster).value(1)).split(u'=');
            KollaLika(fråga, delar, {SlumpadeVärden(g), SlumpadeVärden(g)}, vem);
        }
    }
    // Type 26 adds up each kind by itself; the two sums make the answer.
    for (int frö = 1; frö <= 20; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(26, frö);
        const QStringList första = UtanMarkering(Fånga(p.Lösningstext, "för sig  #(.*?) # \\n").value(1)).split(u'=');
        const QStringList andra = UtanMarkering(Fånga(p.Lösningstext, "för sig: #(.*?)\\) # \\n").value(1)).split(u'=');
        // Each row must hold exactly the written-out sum and its result, as in 2x^3 + 3x^3 = 5x^3.
        // The check also guards the indexing below.
        ASSERT_EQ(första.size(), 2);
        ASSERT_EQ(andra.size(), 2);
        const std::vector<Bokstavsvärden> v{SlumpadeVärden(g), SlumpadeVärden(g)};
        KollaLika(första[0], {första[1]}, v, "26 första slaget");
        KollaLika(andra[0], {andra[1]}, v, "26 andra slaget");
        // The second sum may be negative, so it is put in parentheses: 5x^3 and -2y^5 are joined
        // as 5x^3+(-2y^5).
        KollaLika(Svarsdelar(p.Svarstext, "=").value(0), {första[1] + QStringLiteral("+(") + andra[1] + QStringLiteral(")")}, v, "26 svaret");
    }
}

// Types 17, 25 and 29: the terms are powers of one letter with different
// exponents, so nothing can be added; 25 answers with its question.
TEST_F(AlgebraMedExponenter, OlikaTermerFörenklasInte) {
    const QRegularExpression exp(QStringLiteral("([a-z])\\^(\\d+)»"));
    for (int typ : {17, 25, 29}) {
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QString fråga = Fånga(p.Uppgiftstext, "#(.*?)#").value(1);
            QSet<QString> bokstäver, exponenter;
            int termer = 0;
            for (auto it = exp.globalMatch(fråga); it.hasNext();) {
                const auto m = it.next();
                bokstäver << m.captured(1);
                exponenter << m.captured(2);
                ++termer;
            }
            EXPECT_EQ(bokstäver.size(), 1) << typ;
            // The set drops duplicates, so its size equals the number of terms only when all
            // exponents differ. Two terms with the same exponent could be added.
            EXPECT_EQ(exponenter.size(), termer) << typ << ": " << fråga.toStdString();
            // Only powers with a written exponent are counted, so a term without one would make
            // the count too low.
            EXPECT_EQ(termer, typ == 17 ? 3 : 2);
            if (typ == 25) {
                // The question was captured between its # marks, so only the answer needs its
                // markup and label removed before the two are compared.
                QString svar = UtanMarkering(p.Svarstext);
                svar.remove(QStringLiteral("Svar:"));
                EXPECT_EQ(svar.trimmed(), fråga.trimmed());
            } else {
                EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("Går inte att förenkla.")));
            }
        }
    }
}

}  // namespace
}  // namespace zok::test
