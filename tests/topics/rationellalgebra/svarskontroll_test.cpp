// Answer checks of topic 4, independent of the generator: the question's
// expression, every worked row and the answer read back and compared
// exactly at random rational values of the letters; the answer in
// simplest form; the denominators and forbidden values recomputed.

#include "rationell_fixtur.h"

#include <set>

namespace zok::test {
namespace {

constexpr int kFrön = 120;

std::string S(const QString& t) { return t.toStdString(); }

// The letters of the question's expressions.
QString FrågansBokstäver(const QString& fråga) {
    // Passing the whole alphabet lets Uttrycken keep pieces in any letters, while its rule against
    // runs of three letters drops ordinary words. Each letter enters once, in order of first
    // appearance, and a text of pure numbers gives an empty string.
    QString b;
    for (const QString& u : Uttrycken(fråga, QStringLiteral("abcdefghijklmnopqrstuvwxyz")))
        for (const QChar c : u)
            if (c >= u'a' && c <= u'z' && !b.contains(c)) b += c;
    return b;
}

// Types whose question, worked rows and answer are one value.
const std::vector<int>& LikaTyper() {
    // Types 1, 5 to 30 and 32 to 46, 42 in all; 2, 3, 4 and 31 are left out. The static local is
    // built on the first call and lives to the end of the program, so the reference stays valid.
    static const std::vector<int> t = [] {
        std::vector<int> v{1};
        for (int i = 5; i <= 30; ++i) v.push_back(i);
        for (int i = 32; i <= 46; ++i) v.push_back(i);
        return v;
    }();
    return t;
}

TEST_F(RationellAlgebra, FråganVarjeRadOchSvaretHarSammaVärde) {
    std::mt19937 slump(4);
    for (const bool vanliga : {false, true})
        for (const int typ : LikaTyper())
            for (int frö = 1; frö <= kFrön; ++frö) {
                Flaggor().VanligaBeteckningar = vanliga;
                const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
                // The # keeps the question's end and the answer's start apart, since Uttrycken
                // splits there. Letters found only in the answer must be in b too: a piece with a
                // letter outside b is dropped and would go unchecked.
                const QString b = FrågansBokstäver(p.Uppgiftstext + QStringLiteral("#") + p.Svarstext);
                // 41 and 42 name the cancelled binomial alone; only their fractions count.
                const bool baraBråk = typ == 41 || typ == 42;
                const QStringList fråga = Uttrycken(p.Uppgiftstext, b, baraBråk);
                const QStringList rader = Uttrycken(p.Lösningstext, b, baraBråk);
                const QStringList svar = Uttrycken(p.Svarstext, b, baraBråk);
                ASSERT_FALSE(fråga.isEmpty()) << typ << ": " << S(p.Uppgiftstext);
                ASSERT_FALSE(svar.isEmpty()) << typ << ": " << S(p.Svarstext);
                ASSERT_GE(rader.size(), 1) << typ << ": " << S(p.Lösningstext);
                // Only the question's first expression is the reference. All compared pieces go
                // into alla so that Värden picks points where each one has a value; that is what
                // allows the unchecked dereferences of Värde further down.
                const QStringList alla = QStringList{fråga.first()} + rader + svar;
                for (int gång = 0; gång < 3; ++gång) {
                    const auto v = Värden(b, alla, slump);
                    ASSERT_TRUE(v) << typ << " oläsligt: " << S(alla.join(QStringLiteral(" | ")));
                    const Bråktal f = *Värde(fråga.first(), *v);
                    for (const QString& u : rader + svar)
                        ASSERT_EQ(*Värde(u, *v), f) << "typ " << typ << ": «" << S(u) << "» mot «" << S(fråga.first())
                                                    << "»";
                }
            }
}

// A polynomial of the letters, evaluated at integer points, shares a
// factor with another when both vanish at a common zero of one letter (the
// other letters fixed) or their values share a divisor everywhere.
bool GemensamFaktor(const QString& t, const QString& n, const QString& bokstäver) {
    std::mt19937 slump(7);
    std::uniform_int_distribution<int> små(1, 4);
    // A common whole divisor of all values.
    long long g = 0;
    // Letters run from 1 to 4 in the first round and from 12 to 15 in the last, all whole. For 2x
    // and 4 each value is even, so g ends at 2 or 4 and the pair counts as reducible.
    for (int i = 0; i < 12; ++i) {
        Bokstavsvärden v;
        for (const QChar c : bokstäver) v[c] = {static_cast<long long>(små(slump) + i), 1};
        const auto a = Värde(t, v), b = Värde(n, v);
        // Points where either value is unreadable or not whole are passed over; if that happens at
        // all twelve, g stays 0 and the search for zeros decides.
        if (!a || !b || a->n != 1 || b->n != 1) continue;
        g = std::gcd(g, std::gcd(a->t, b->t));
    }
    if (g > 1) return true;
    // A common zero of one letter, in two settings of the others.
    for (const QChar x : bokstäver) {
        // A shared factor is expected to vanish in both settings of the other letters, while a
        // chance meeting need not, hence two hits. For 3x + 2y and 9x² - 4y² the hits are x = -2/3
        // at y = 1 and x = -4/3 at y = 2.
        int träffar = 0;
        for (int s = 0; s < 2; ++s) {
            bool gemensam = false;
            Bokstavsvärden v;
            for (const QChar c : bokstäver) v[c] = {s == 0 ? 1 : 2, 1};
            // The candidates are fractions k/m with k from -40 to 40 and m from 1 to 9, zero
            // included; a common zero outside that grid is not found.
            for (int k = -40; k <= 40 && !gemensam; ++k)
                for (int m = 1; m <= 9 && !gemensam; ++m) {
                    v[x] = Förkorta({k, m});
                    const auto a = Värde(t, v), b = Värde(n, v);
                    gemensam = a && b && a->t == 0 && b->t == 0;
                }
            träffar += gemensam;
        }
        if (träffar == 2) return true;
    }
    return false;
}

TEST(RationellaFaktorer, GemensamFaktorHittas) {
    const auto G = [](const char* t, const char* n, const char* b) {
        return GemensamFaktor(QString::fromUtf8(t), QString::fromUtf8(n), QString::fromUtf8(b));
    };
    EXPECT_TRUE(G("6", "4", ""));
    EXPECT_TRUE(G("2x", "4", "x"));
    EXPECT_TRUE(G("ab", "ac", "abc"));
    EXPECT_TRUE(G("(x + 2)(x - 1)", "x + 2", "x"));
    EXPECT_TRUE(G("3x + 2y", "9x^2» - 4y^2»", "xy"));
    EXPECT_FALSE(G("2", "3", ""));
    EXPECT_FALSE(G("x + 2", "x + 3", "x"));
    EXPECT_FALSE(G("3x + 2y", "3x - 2y", "xy"));
    EXPECT_FALSE(G("c", "5a", "ac"));
}

TEST_F(RationellAlgebra, SvaretÄrIEnklasteForm) {
    std::vector<int> typer{1};
    // 29 and 30 are absent because their answers are fractions extended to a requested
    // denominator, which the next test checks.
    for (int i = 5; i <= 28; ++i) typer.push_back(i);
    for (int i = 32; i <= 42; ++i) typer.push_back(i);
    for (const int typ : typer)
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QString b = FrågansBokstäver(p.Uppgiftstext + QStringLiteral("#") + p.Svarstext);
            for (const QString& u : Uttrycken(p.Svarstext, b))
                for (const auto& [t, n] : Bråken(u))
                    EXPECT_FALSE(GemensamFaktor(t, n, b))
                        << "typ " << typ << ": ß" << S(t) << "÷" << S(n) << "¶ kan förkortas";
        }
}

TEST_F(RationellAlgebra, FörlängningenGerDenBeginädaNämnaren) {
    for (const int typ : {29, 30})
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            // The requested denominator is the unbroken text before the full stop; the comparison
            // below is of characters, so an equal value written otherwise fails.
            const QString önskad = Fånga(p.Uppgiftstext, "nämnaren blir (\\S+)\\. ").value(1);
            const auto b = Bråken(UtanMärken(p.Svarstext));
            ASSERT_EQ(b.size(), 1) << S(p.Svarstext);
            EXPECT_EQ(b.first().second, önskad) << typ;
        }
}

TEST_F(RationellAlgebra, DetFörbjudnaVärdetGörNämnarenNoll) {
    for (int frö = 1; frö <= 80; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(31, frö);
        const QStringList f = Fånga(p.Uppgiftstext, "variabeln ([a-z]) inte ha i bråket #ß(\\d+)÷(.*)¶\\?# $");
        const QString värde = Fånga(p.Svarstext, "får inte vara (-?\\d+)Ò").value(1);
        const auto nämnare = Värde(f.value(3), {{f.value(1)[0], {värde.toLongLong(), 1}}});
        ASSERT_TRUE(nämnare) << S(p.Uppgiftstext);
        EXPECT_EQ(nämnare->t, 0) << S(p.Uppgiftstext) << " " << S(värde);
        // The first number in the denominator is compared as text with the numerator, so 5 over x
        // + 5 is refused.
        EXPECT_NE(f.value(2), Fånga(f.value(3), "(\\d+)").value(1)) << "täljaren lika med binomets tal";
    }
}

TEST_F(RationellAlgebra, RötternaÄrNollställenTillPolynomen) {
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(42, frö);
        const QStringList fråga = Fånga(p.Uppgiftstext, "#ß(.*)÷(.*)¶#");
        // The letter is taken as the numerator's first character, so this relies on a polynomial
        // that starts with its variable and no coefficient.
        const QChar x = fråga.value(1)[0];
        const QStringList rader = p.Lösningstext.split(u'\n');
        // Row 0 is passed over. The index serves both lists: row 1 must quote the numerator, group
        // 1, and row 2 the denominator, group 2.
        for (int i = 1; i <= 2; ++i) {
            const QStringList r = Fånga(rader.value(i), "^ ?(.*) = 0 ger rötterna (-?\\d+) och (-?\\d+)\\. +$");
            EXPECT_EQ(r.value(1), fråga.value(i)) << "raden läser inte frågans polynom";
            for (const int k : {2, 3}) {
                const auto v = Värde(r.value(1), {{x, {r.value(k).toLongLong(), 1}}});
                ASSERT_TRUE(v) << S(r.value(1));
                EXPECT_EQ(v->t, 0) << S(r.value(1)) << " vid " << S(r.value(k));
            }
        }
    }
}

TEST_F(RationellAlgebra, FaktorernaMultipliceratGerUtvecklingarna) {
    std::mt19937 slump(9);
    for (const int typ : {39, 40, 41})
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const auto fråga = Bråken(UtanMärken(p.Uppgiftstext));
            // Rows count from 0: the factorised fraction is in the second row for type 41 and in
            // the third for 39 and 40.
            const auto fakt = Bråken(UtanMärken(p.Lösningstext.section(u'\n', typ == 41 ? 1 : 2, typ == 41 ? 1 : 2)));
            ASSERT_EQ(fakt.size(), 1) << S(p.Lösningstext);
            // Pairs of (expanded, factorised) that must agree.
            QList<std::pair<QString, QString>> par;
            if (typ == 41) {
                par = {{fråga[0].first, fakt[0].first}, {fråga[0].second, fakt[0].second}};
            } else {
                ASSERT_EQ(fråga.size(), 2) << S(p.Uppgiftstext);
                const QStringList ft = fakt[0].first.split(QStringLiteral(" · "));
                const QStringList fn = fakt[0].second.split(QStringLiteral(" · "));
                ASSERT_EQ(ft.size(), 2);
                ASSERT_EQ(fn.size(), 2);
                // The divisor stands turned in the worked fraction.
                const auto andra = typ == 40 ? std::pair{fråga[1].second, fråga[1].first} : fråga[1];
                // For type 40, a/b divided by c/d is worked as a · d over b · c, so ft[1] is held
                // against d and fn[1] against c.
                par = {{fråga[0].first, ft[0]}, {fråga[0].second, fn[0]}, {andra.first, ft[1]}, {andra.second, fn[1]}};
            }
            for (const auto& [utv, f] : par) EXPECT_TRUE(JämförUttryck(utv, f, slump)) << typ;
        }
}

}  // namespace
}  // namespace zok::test
