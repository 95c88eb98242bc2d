// The computing types 38-64 of the fractions topic: every term is read back
// from the question markup (fractions, mixed numbers, whole numbers, signs
// and operations), the value is worked out again with exact fractions and
// compared with the short answer and with the worked solution's answer line,
// in the form each type promises; then worked cases with chosen draws and
// the figures of 56 and 61 and of the product square.

#include "brak_fixtur.h"

#include "../konformitet.h"

#include "core/korvarden.h"

#include <cmath>
#include <map>
#include <numbers>

namespace zok::test {
namespace {

// The last seed, itself included, of the loops that start at seed 1.
constexpr int kFrön = 300;

// Puts the question, solution and answer into one line for the failure messages, since a wrong
// value is often explained only by comparing all three texts.
std::string Visa(const Uppgiftsplats& p) {
    return "fråga «" + p.Uppgiftstext.toStdString() + "» lösning «" + p.Lösningstext.toStdString() + "» svar «" +
           p.Svarstext.toStdString() + "»";
}

// A signed exact value.
struct Värde {
    std::int64_t t = 0, n = 1;
    // Moves a negative sign from the denominator up to the numerator and then divides out the
    // common factor. Both comma pairs hang on their if, so numerator and denominator change
    // together and the value stays the same.
    void Förkorta() {
        if (n < 0) t = -t, n = -n;
        const std::int64_t g = Sgd(t, n);
        if (g > 1) t /= g, n /= g;
    }
    // Cross multiplication makes equality independent of reduction: 40/15 equals 8/3 because 40 ·
    // 3 = 120 = 8 · 15. The form of an answer therefore needs its own check.
    bool operator==(const Värde& o) const { return t * o.n == o.t * n; }
};
// Works out one step exactly. Sums and differences use the product of the denominators, not the
// least common one, and leave the reduction to Förkorta. Any operator other than + - · falls
// through to division, which multiplies by the reciprocal: 10/3 / 5/4 gives 40/15 and then 8/3. A
// negative divisor puts its sign in the denominator, which Förkorta moves up again.
Värde Räkna(Värde a, QChar op, Värde b) {
    Värde r;
    if (op == u'+') r = {a.t * b.n + b.t * a.n, a.n * b.n};
    else if (op == u'-') r = {a.t * b.n - b.t * a.n, a.n * b.n};
    else if (op == u'·') r = {a.t * b.t, a.n * b.n};
    else r = {a.t * b.n, a.n * b.t};
    r.Förkorta();
    return r;
}

// One written number: sign, whole part, fraction part as written.
struct Tal {
    bool minus = false;
    Kvot k;
    // The sign multiplies the numerator of the written number as one unit, so a minus in front of
    // a mixed number covers the fraction part as well as the whole part.
    Värde V() const { return {(minus ? -1 : 1) * k.Täljare(), k.n}; }
};

// The expression of a text (markup stripped): numbers such as "3ß1÷4¶",
// "ß1÷4¶" and "7", joined by + - · / from left to right; a "-" before the
// first number makes it negative.
struct Uttryck {
    std::vector<Tal> tal;
    std::vector<QChar> op;
    // Evaluates strictly from left to right, with no precedence for · and /. There must be at
    // least one number and an operator between each pair of neighbours; otherwise at() throws,
    // which is why the tests check the counts before calling this.
    Värde Värdet() const {
        Värde v = tal.at(0).V();
        for (std::size_t i = 1; i < tal.size(); ++i) v = Räkna(v, op.at(i - 1), tal[i].V());
        return v;
    }
};
// Collects numbers and operators in the order they stand and skips everything else, so the
// surrounding words do no harm, but any digit or operator sign in the text does count. Callers cut
// the text down first where it holds more than one expression.
Uttryck Läs(const QString& text) {
    // The fraction alternative has to come before the plain digits. Tried the other way round,
    // "3ß1÷4¶" would give up its 3 as a whole number of its own instead of being read as one mixed
    // number.
    static const QRegularExpression re(QString::fromUtf8("([-+·/])|(\\d*)ß(\\d+)÷(\\d+)¶|(\\d+)"));
    Uttryck u;
    bool minus = false;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            // A sign joins two terms only when there is exactly one more number than operators. In
            // "-ß1÷4¶ + ß3÷4¶" the minus meets no numbers and no operators, so it is kept as a
            // sign; the plus meets one number and no operators, so it is stored as an operator.
            if (u.tal.size() == u.op.size() + 1) u.op.push_back(m.captured(1).at(0));
            else minus = m.captured(1) == QStringLiteral("-");
            continue;
        }
        Tal t;
        // Only the first number can become negative; a minus further on is already stored as the
        // operator before its number.
        t.minus = minus && u.tal.empty();
        // A whole number is stored with the fraction part 0/1, so 7 becomes {7, 0, 1} and passes
        // both form checks below without a special case.
        if (!m.captured(5).isEmpty()) t.k = {m.captured(5).toLongLong(), 0, 1};
        else t.k = {m.captured(2).isEmpty() ? 0 : m.captured(2).toLongLong(), m.captured(3).toLongLong(),
                    m.captured(4).toLongLong()};
        u.tal.push_back(t);
    }
    return u;
}

// The answer after the last "Svar:" of a text, as one written number.
Tal Svaret(const QString& text) {
    // Searching from the end picks the final answer line when the text mentions "Svar:" earlier
    // too. Of what follows, only the first number is returned.
    const int i = text.lastIndexOf(QStringLiteral("Svar:"));
    EXPECT_GE(i, 0) << text.toStdString();
    const Uttryck u = Läs(text.mid(i));
    EXPECT_FALSE(u.tal.empty()) << text.toStdString();
    return u.tal.empty() ? Tal{} : u.tal[0];
}

// Looks at the fraction part only, so 2 2/3 passes and 2 4/6 fails. A numerator of 0 is accepted
// at once, which lets whole numbers through.
bool LägstaTermer(const Tal& t) { return t.k.t == 0 || Sgd(t.k.t, t.k.n) == 1; }
// True when the fraction part is below one: 2 2/3 passes, while 8/3 fails because 8 is not less
// than 3. A plain proper fraction passes without a whole part.
bool BlandadFormOmMöjligt(const Tal& t) { return t.k.t < t.k.n; }

TEST_F(Bråk, SvarenRäknasOmUrFrågan) {
    // The two sets list which types promise which form. Type 58 is in neither, so here only its
    // value is compared; a worked case further down covers its final form.
    const std::set<int> lägsta{38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 53, 54, 55, 57, 59, 60};
    const std::set<int> blandad{40, 42, 43, 44, 45, 46, 47, 48, 49, 60};
    for (int typ : {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 53, 54, 55, 57, 58, 59, 60}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const Uttryck fråga = Läs(p.Uppgiftstext);
            ASSERT_GE(fråga.tal.size(), 2u) << typ << Visa(p);
            // One operator fewer than numbers is what Värdet needs to run. The check also catches
            // a stray sign or digit in the question text, which would make the recalculated value
            // meaningless.
            ASSERT_EQ(fråga.op.size() + 1, fråga.tal.size()) << typ << Visa(p);
            const Värde väntat = fråga.Värdet();
            const Tal svar = Svaret(p.Svarstext);
            // Compares values only, so 8/3 and 2 2/3 count as equal here; the form is tested
            // separately for the types in the sets.
            ASSERT_EQ(svar.V(), väntat) << typ << " " << Visa(p);
            // The worked solution's answer line states the same value.
            ASSERT_EQ(Svaret(p.Lösningstext).V(), väntat) << typ << " " << Visa(p);
            if (lägsta.count(typ)) { ASSERT_TRUE(LägstaTermer(svar)) << typ << " " << Visa(p); }
            if (blandad.count(typ)) { ASSERT_TRUE(BlandadFormOmMöjligt(svar)) << typ << " " << Visa(p); }
            // Never a fraction with numerator 0.
            ASSERT_FALSE(p.Svarstext.contains(QString::fromUtf8("ß0÷"))) << typ << " " << Visa(p);
        }
    }
}

// Dividing before multiplying keeps the intermediate value small: for 55 and 35 it is 55 / 5 · 35
// = 385.
std::int64_t Mgm(std::int64_t a, std::int64_t b) { return a / Sgd(a, b) * b; }

TEST_F(Bråk, GemensammaNämnarenÄrDenMinsta) {
    // Least common denominator of the question's two fractions. The lambda returns a value, so it
    // reports a wrong count with EXPECT and gives back 0.
    auto mgn = [](const Uppgiftsplats& p) {
        const auto k = Kvoter(p.Uppgiftstext);
        EXPECT_EQ(k.size(), 2u) << Visa(p);
        return k.size() == 2 ? Mgm(k[0].n, k[1].n) : 0;
    };
    for (int frö = 1; frö <= kFrön; ++frö) {
        // 50, 51: the answer names the larger of the question's fractions,
        // and the solution expands to the least common denominator.
        for (int typ : {50, 51}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const auto k = Kvoter(p.Uppgiftstext);
            ASSERT_EQ(k.size(), 2u) << Visa(p);
            const auto s = Kvoter(p.Svarstext);
            ASSERT_EQ(s.size(), 1u) << Visa(p);
            const Kvot& störst = Mindre(k[0], k[1]) ? k[1] : k[0];
            // Numerator and denominator are compared as written, not by value, so an answer that
            // names the larger fraction in reduced or expanded form fails.
            ASSERT_TRUE(s[0].t == störst.t && s[0].n == störst.n) << Visa(p);
            const auto l = Kvoter(p.Lösningstext);
            // Together with the next line this pins down the expansion. Some fraction must have
            // the least common denominator, and every denominator must divide it. For 1/4 and 1/6
            // that allows 12 but not 24, since 12 % 24 is 12.
            ASSERT_TRUE(std::any_of(l.begin(), l.end(), [&](const Kvot& x) { return x.n == mgn(p); })) << Visa(p);
            for (const Kvot& x : l) ASSERT_EQ(mgn(p) % x.n, 0) << Visa(p);
        }
        // 52: the answer and the table's last row.
        {
            const Uppgiftsplats& p = GenereraMedFrö(52, frö);
            const auto k = Kvoter(p.Uppgiftstext);
            ASSERT_EQ(k.size(), 2u);
            const std::int64_t M = Mgm(k[0].n, k[1].n), L = std::max(k[0].n, k[1].n), S = std::min(k[0].n, k[1].n);
            ASSERT_TRUE(p.Svarstext.contains(Txt("Ó", static_cast<int>(M), "Ò"))) << Visa(p);
            // Finds the first multiple of the larger denominator that the smaller one divides,
            // which is the row the table should end on. For 55 and 35 that is i = 7. The loop
            // stops at i = S at the latest.
            std::int64_t i = 1;
            while ((L * i) % S != 0) ++i;
            ASSERT_TRUE(p.Lösningstext.contains(Txt(static_cast<int>(L), " · ", static_cast<int>(i), " = ",
                                                    static_cast<int>(L * i), " delbart med ", static_cast<int>(S))))
                << Visa(p);
            // The full phrase may occur only once, so a single row of the table claims
            // divisibility.
            ASSERT_EQ(p.Lösningstext.count(QStringLiteral(" delbart med ")), 1) << Visa(p);
        }
        // 53-55: "MGN = " the least common denominator.
        for (int typ : {53, 54, 55}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            ASSERT_TRUE(p.Lösningstext.contains(Txt("MGN = ", static_cast<int>(mgn(p))))) << Visa(p);
        }
    }
}

TEST_F(Bråk, Typ56ProduktenOchTyp61AndelenUrAndelsordet) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(56, frö);
        const auto k = Kvoter(p.Uppgiftstext);
        ASSERT_EQ(k.size(), 3u) << Visa(p);
        // The third fraction must be the plain product, not reduced: 2/3 · 3/4 has to stand as
        // 6/12. The figure data then carries the two factors, not the product.
        ASSERT_TRUE(k[2].t == k[0].t * k[1].t && k[2].n == k[0].n * k[1].n) << Visa(p);
        ASSERT_EQ(p.FigurParameter, Txt(k[0].t, "£", k[0].n, "£", k[1].t, "£", k[1].n));
    }
    const std::map<QString, int> andel{{"Hälften ", 2}, {"En tredjedel ", 3}, {"En fjärdedel ", 4},
                                       {"En femtedel ", 5}, {"En sjättedel ", 6}};
    const std::map<QString, int> antal{{"En ", 1}, {"Två ", 2}, {"Tre ", 3}, {"Fyra ", 4}, {"Fem ", 5}};
    const std::map<QString, int> del{{"fjärdedel", 4}, {"sjättedel", 6}, {"åttondel", 8}, {"tiondel", 10},
                                     {"tolftedel", 12}};
    // Gathers the share words that turn up, so that the test can demand at the end that all five
    // occurred among the seeds.
    std::set<int> sedda;
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(61, frö);
        int k = 0;
        // Looks the share up by its word, including the full stop before it and the words after
        // it, because the same word could stand elsewhere in the text.
        for (const auto& [ord, v] : andel)
            if (p.Uppgiftstext.contains(Txt(". ", ord, "av eleverna"))) k = v;
        ASSERT_NE(k, 0) << Visa(p);
        sedda.insert(k);
        // The second group is lazy so that a plural ending "ar " lands in the third group and the
        // stem can be looked up in del. The first group keeps its trailing space, as the keys of
        // antal do.
        const QStringList c = Fånga(p.Svarstext, "Svar: (\\S+ )(\\S+?)(ar )?Ò");
        // The expected answer is (k - 1)/(2k), that is one half less 1/(2k). With k = 4 it is 3/8:
        // "Tre ", "åttondel" and "ar ". Only k = 2 gives a count of one, 1/4, and so the singular.
        ASSERT_EQ(antal.at(c[1]), k - 1) << Visa(p);
        ASSERT_EQ(del.at(c[2]), 2 * k) << Visa(p);
        ASSERT_EQ(c[3].isEmpty(), k == 2) << Visa(p);
        ASSERT_TRUE(p.FigurParameterSvar.endsWith(Txt("£", k)));
    }
    EXPECT_EQ(sedda.size(), 5u);
}

TEST_F(Bråk, OrdproblemenHarSvar) {
    const std::map<int, const char*> svar{{62, "3ß2÷7¶"}, {63, "1ß3÷4¶"}, {64, "27 bullar"}};
    for (const auto& [typ, text] : svar) {
        // Plants a leftover answer first, so that a generator that never writes Svarstext cannot
        // pass on text from the round before.
        Plats(1).Svarstext = QStringLiteral("förra");
        const Uppgiftsplats& p = GenereraMedFrö(typ, 1);
        EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8(text))) << Visa(p);
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext)) << Visa(p);
        EXPECT_EQ(p.Skrivrader, 0);
        EXPECT_EQ(p.SkärmFaktor, 11);
    }
}

// ---- worked cases with chosen draws

TEST_F(Bråk, Typ42NegativtHeltal) {
    // k 2, m 2, n 5 and s 1 give S = -10; the split is found by seed.
    bool funnen = false;
    // Stops at the first seed whose answer is -2 and whose question has fifths; other seeds are
    // skipped unchecked.
    for (int frö = 1; frö < 5000 && !funnen; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(42, frö);
        if (p.Svarstext != Txt("ÓSvar: -2Ò", NyRad()) || !p.Uppgiftstext.contains(QString::fromUtf8("÷5¶")))
            continue;
        funnen = true;
        EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("ß-10÷5¶#"))) << Visa(p);
        EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("olika tecken"))) << Visa(p);
        EXPECT_TRUE(p.Lösningstext.contains(Txt("(Svaret förkortas med 5.) ", NyRad(), "- ß2÷1¶"))) << Visa(p);
        EXPECT_FALSE(p.Lösningstext.contains(QString::fromUtf8("blandad form"))) << Visa(p);
    }
    // Without this the test would pass with nothing checked if no seed gave the wanted case.
    EXPECT_TRUE(funnen);
}

TEST_F(Bråk, Typ48LånarFrånTrean) {
    // 1/6 is less than 5/6, so one whole is borrowed: 3 1/6 becomes 2 7/6, and 2 7/6 - 1 5/6 = 1
    // 2/6 = 1 1/3.
    const Uppgiftsplats& p = Generera(48, {Drag(3, 2, 7), Drag(1, 1, 2), Drag(2, 2, 7), Drag(1, 1, 2), Drag(3, 3, 7),
                                           Drag(1, 1, 1)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QString::fromUtf8("3ß1÷6¶ - 1ß5÷6¶"))) << Visa(p);
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("från trean"))) << Visa(p);
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("2ß7÷6¶ - 1ß5÷6¶"))) << Visa(p);
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("(Differensen 1ß2÷6¶ förkortas med 2.)"))) << Visa(p);
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: 1ß1÷3¶Ò ", NyRad()));
}

TEST_F(Bråk, Typ52TabellenHopparTillSjunde) {
    const Uppgiftsplats& p =
        Generera(52, {Drag(11, 2, 11), Drag(7, 2, 11), Drag(5, 2, 7), Drag(1, 1, 54), Drag(2, 1, 34)});
    const QString l = p.Lösningstext;
    const auto i1 = l.indexOf(QStringLiteral("55 · 1 = 55 ej delbart")), i2 = l.indexOf(QStringLiteral("55 · 2 = 110 ej delbart")),
               i3 = l.indexOf(QStringLiteral("···")), i7 = l.indexOf(QStringLiteral("55 · 7 = 385 delbart med 35"));
    // indexOf gives -1 for missing text, so a first index of at least 0 followed by rising ones
    // proves both that every row is there and that the rows stand in order.
    EXPECT_TRUE(i1 >= 0 && i1 < i2 && i2 < i3 && i3 < i7) << Visa(p);
    EXPECT_FALSE(l.contains(QStringLiteral("55 · 3"))) << Visa(p);
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("Ó385Ò"))) << Visa(p);
}

// The least common denominator of 10 and 15 is 30, so the sum is 3/30 + 2/30 = 5/30, which reduces
// by 5 to 1/6.
TEST_F(Bråk, Typ55FörkortasMedFem) {
    const Uppgiftsplats& p = Generera(55, {Drag(1, 0, 1), Drag(2, 2, 5), Drag(3, 2, 5), Drag(5, 2, 5), Drag(1, 1, 9),
                                           Drag(1, 1, 14)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QString::fromUtf8("ß1÷10¶ + ß1÷15¶"))) << Visa(p);
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("ß3÷30¶ + ß2÷30¶ = ß5÷30¶"))) << Visa(p);
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("(Kan förkortas med 5) "))) << Visa(p);
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: #Óß1÷6¶Ò# ", NyRad()));
}

// The reference p is bound once and read again after each later call to Generera, whose return
// value is dropped. It must stay a reference, because a copy would keep the texts of the first
// case.
TEST_F(Bråk, Typ58Och60SlutarISlutformen) {
    // 3⅓ / 1¼ = 40/15 = 2 10/15 = 2 2/3
    const Uppgiftsplats& p = Generera(60, {Drag(3, 1, 3), Drag(1, 1, 3), Drag(3, 2, 6), Drag(4, 2, 6), Drag(1, 1, 2),
                                           Drag(1, 1, 3)});
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("= ß40÷15¶ = 2ß10÷15¶ = 2ß2÷3¶# "))) << Visa(p);
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: 2ß2÷3¶Ò ", NyRad()));
    // 3½ / 1⅙ = 42/14 = 3
    Generera(60, {Drag(3, 1, 3), Drag(1, 1, 3), Drag(2, 2, 6), Drag(6, 2, 6), Drag(1, 1, 1), Drag(1, 1, 5)});
    // 42/14 divides evenly, so the chain must go straight to 3 with no mixed step in between.
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("= ß42÷14¶ = 3# "))) << Visa(p);
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: 3Ò ", NyRad()));
    // 2⅓ · 1½ = 21/6 = 3 3/6 = 3 1/2, the short answer in the final form too.
    Generera(58, {Drag(2, 1, 3), Drag(1, 1, 3), Drag(3, 2, 6), Drag(2, 2, 6), Drag(1, 1, 2), Drag(1, 1, 1)});
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("= ß21÷6¶ = 3ß3÷6¶ = 3ß1÷2¶# "))) << Visa(p);
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: 3ß1÷2¶Ò ", NyRad()));
}

TEST_F(Bråk, Nr66FörkortasMedTio) {
    SkriptadSlump skript;
    for (double u : {Drag(5, 5, 11), Drag(7, 5, 11), Drag(2, 2, 4), Drag(3, 2, 6), Drag(1, 1, 2)}) skript.Lägg(u);
    {
        // The scripted draws are tied to med, whose life ends with the inner block; the texts are
        // read from the slot afterwards.
        MedSlump med(skript);
        Byte nr = 1;
        Generatorn().Nr66(nr, false);
    }
    const Uppgiftsplats& p = Plats(1);
    EXPECT_TRUE(p.Uppgiftstext.contains(QString::fromUtf8("ger produkten ß6÷35¶"))) << Visa(p);
    // 6/35 · 5/2 = 30/70, and dividing both parts by 10 leaves 3/7.
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("#ß30÷70¶# som kan förkortas med 10 till ß3÷7¶"))) << Visa(p);
}

// The methods no number reaches: each ends for every seed; Nr85's answer
// and Nr77's value row are the sums of their terms; Nr68 and Nr69 cancel
// to the value of their product.
TEST_F(Bråk, MetodernaUtanNummerRäknarRätt) {
    frmBråk& g = Generatorn();
    const Uppgiftsplats& p = Plats(1);
    Byte nr = 1;
    for (int frö = 1; frö <= kFrön; ++frö) {
        // One seed serves the whole row of calls below. Each method goes on from where the
        // previous one left the random sequence, so reordering the calls changes the draws that
        // the later ones get.
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        g.Nr85(nr, false);
        const Uttryck termer = Läs(p.Uppgiftstext);
        ASSERT_EQ(termer.tal.size(), 4u) << Visa(p);
        ASSERT_EQ(Svaret(p.Lösningstext).V(), termer.Värdet()) << Visa(p);
        g.Nr77(nr, false);
        // The question holds two rows, the chain of four terms and its value. They are split
        // before reading, as Läs would otherwise run them together into one expression.
        const QStringList rader = p.Uppgiftstext.split(NyRad());
        ASSERT_EQ(rader.size(), 2) << Visa(p);
        const Uttryck kedja = Läs(rader[0]), värde = Läs(rader[1]);
        ASSERT_EQ(kedja.tal.size(), 4u) << Visa(p);
        ASSERT_EQ(värde.tal.size(), 1u) << Visa(p);
        ASSERT_EQ(värde.Värdet(), kedja.Värdet()) << Visa(p);
        g.Nr68(nr, false);
        // Only the first row of the solution is read, so that later rows add no terms to the
        // product.
        ASSERT_EQ(Läs(p.Lösningstext.section(NyRad(), 0, 0)).Värdet(), Läs(p.Uppgiftstext).Värdet()) << Visa(p);
        {
            g.Nr69(nr, false);
            // The question's factors: a·c over b·d.
            static const QRegularExpression re(QString::fromUtf8("ß(\\d+)(?: · (\\d+))?÷(\\d+)(?: · (\\d+))?¶"));
            const auto m = re.match(p.Uppgiftstext);
            ASSERT_TRUE(m.hasMatch()) << Visa(p);
            // A factor that is not written counts as 1, so a single number above or below the bar
            // works like a product. Läs cannot read these fractions, since its pattern allows only
            // one number on each side of ÷.
            auto f = [&](int i) { return m.captured(i).isEmpty() ? 1LL : m.captured(i).toLongLong(); };
            const Värde väntat{f(1) * f(2), f(3) * f(4)};
            const Uttryck svar = Läs(p.Lösningstext.section(NyRad(), 0, 0));
            ASSERT_FALSE(svar.tal.empty()) << Visa(p);
            ASSERT_EQ(svar.tal[0].V(), väntat) << Visa(p);
        }
        for (auto metod : {&frmBråk::Nr65, &frmBråk::Nr66, &frmBråk::Nr67, &frmBråk::Nr96, &frmBråk::Nr97})
            ASSERT_NO_THROW((g.*metod)(nr, false));
    }
}

// ---- figures

struct Skiva {
    double start, svep;
};

TEST_F(Bråk, FigurernaHållerSigIRutan) {
    // Changes a shared run value for all the drawings here; the last line of the test restores it
    // for the tests that follow.
    Kör().FigurTextDelare = 350;
    constexpr double x0 = 700, y0 = 900, W = 4000;
    for (int b = 3; b <= 9; ++b)
        for (int d = 3; d <= 9; ++d)
            for (const char* bild : {"f", "s"}) {
                Rita(56, bild, Txt(2, "£", b, "£", 2, "£", d), W, x0, y0);
                // An empty log has no ink outside the box and would pass the next check, so it is
                // ruled out first.
                ASSERT_FALSE(yta.Logg().empty());
                ASSERT_EQ(FigurbläckFel(yta.Logg(), x0, y0, W), std::nullopt) << bild << b << d;
            }
    const double varv = 2 * std::numbers::pi;
    for (const char* X : {"Sverige", "Jugoslavien", "Asien", "Afrika"})
        for (const char* Y : {"Sverige", "Jugoslavien", "Asien", "Afrika"})
            for (int k = 2; k <= 6; ++k) {
                if (QString::fromUtf8(X) == QString::fromUtf8(Y)) continue;
                Rita(61, "s", Txt(X, "£", Y, "£", k), W, x0, y0);
                ASSERT_EQ(FigurbläckFel(yta.Logg(), x0, y0, W), std::nullopt) << X << Y << k;
                std::vector<double> svep;
                // Keeps only the circles that have a start angle below zero; full circles and
                // other shapes are not sectors.
                for (const Ritning& r : yta.Logg())
                    if (r.slag == Ritslag::Cirkel && r.start && *r.start < 0) {
                        // The sign is dropped to get the angles in radians. A sector that passes
                        // the zero direction ends at a smaller angle than it starts, so a full
                        // turn is added: from 6.0 to 0.5 gives -5.5 + 6.283 = 0.783, about 45
                        // degrees.
                        double s = std::fabs(*r.slut) - std::fabs(*r.start);
                        if (s <= 0) s += varv;
                        svep.push_back(s * 360 / varv);
                    }
                // One sector for the half and k for the parts of the other half. With k = 4 that
                // is 180 + 4 · 45 = 360 degrees.
                ASSERT_EQ(svep.size(), static_cast<std::size_t>(k + 1)) << k;
                double summa = 0;
                for (double s : svep) summa += s;
                EXPECT_NEAR(summa, 360, 0.05) << k;
                // Each sector its value over the total: the half, then 1/(2k) each.
                EXPECT_NEAR(svep[0], 180, 0.05);
                for (std::size_t i = 1; i < svep.size(); ++i) EXPECT_NEAR(svep[i], 180.0 / k, 0.05) << k;
            }
    for (const char* data : {"3£6£2£4", "7£3£5£2", "4£7£3£2"}) {
        for (int vilken = 0; vilken < 3; ++vilken) {
            // These methods are called directly and not through Rita, so the log is emptied and
            // the start position set by hand. Otherwise marks from the previous figure would be
            // checked again.
            yta.TömLogg();
            yta.SetCurrentX(x0);
            yta.SetCurrentY(y0);
            if (vilken == 0) Generatorn().Nr96s(1, QString::fromUtf8(data), W);
            else if (vilken == 1) Generatorn().Nr11s(1, QString::fromUtf8(data), W);
            else Generatorn().Nr88s(1, QString::fromUtf8(data), W);
            ASSERT_FALSE(yta.Logg().empty());
            ASSERT_EQ(FigurbläckFel(yta.Logg(), x0, y0, W), std::nullopt) << data << vilken;
        }
    }
    ÅterställKörvärden();
}

}  // namespace
}  // namespace zok::test
