// Answer checks of topic 5, independent of the generator: the question's
// expression, every form of the answer and every step of the worked
// solution read back and evaluated exactly at random values of the letters
// (the reasoning types: every row of the chain gives the same number), and
// the forms no text may hold.

#include "negexp_fixtur.h"

#include <QRegularExpression>

#include <functional>
#include <map>

namespace zok::test {
namespace {

// Seeds tried per type; the run with the usual letters makes do with 40.
constexpr int kFrön = 300;

// Groups of expressions of one exercise that must be equal.
using Grupper = std::vector<QStringList>;
using Läsning = std::function<Grupper(const Uppgiftsplats&)>;

// Index 0 of the captures is the whole match, so group 1 is the default. An index the list lacks
// gives an empty string, not an error.
QString Fångat(const QString& text, const char* mönster, int grupp = 1) { return Fånga(text, mönster).value(grupp); }

// The question's expression, the answer's forms and the steps of chain rows.
Grupper FrågaSvarOchKedja(const QString& fråga, const QString& svar, const QStringList& kedjor = {}) {
    // The question goes first because the value test compares every later entry of a group with
    // entry 0.
    QStringList g{fråga};
    g << SvarensFormer(svar);
    for (const QString& k : kedjor) g << Kedjesteg(k);
    return {g};
}

const std::map<int, Läsning>& Läsningar() {
    // The table is built once, on the first call, and maps each type to a function that knows the
    // layout of its texts.
    static const std::map<int, Läsning> m = [] {
        std::map<int, Läsning> l;
        l[1] = [](const Uppgiftsplats& p) {
            // Type 1 has its two fractions inside a sentence and not in a chain of equal signs, so
            // they are captured and added to the group by hand.
            const QStringList f = Fånga(p.Lösningstext, "till #(ß[^¶]*¶) # .* till #(ß[^¶]*¶) \\)#");
            Grupper g = FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "^Förenkla # (ß.*¶) # där"), p.Svarstext);
            g[0] << f.value(1) << f.value(2);
            return g;
        };
        l[2] = [](const Uppgiftsplats& p) {
            const QString L = p.Lösningstext;
            // The quoted law with a, m and n cannot be evaluated. The pattern for row 3 therefore
            // starts after "blir svaret", where the drawn numbers stand.
            QStringList g{Fångat(p.Uppgiftstext, "uttrycket (ß.*?¶) varför")};
            g << Fånga(p.Uppgiftstext, "definiera #(.*)  som (.*)# ").mid(1);
            g << Kedjesteg(Rad(L, 1)) << Fångat(Rad(L, 2), "alltså (.*) $");
            g << Kedjesteg(Fångat(Rad(L, 3), "blir svaret #(.*)#"));
            g << Fånga(Rad(L, 4), "definiera (.*) som (.*) ger potenslagen").mid(1);
            return Grupper{g};
        };
        l[3] = [](const Uppgiftsplats& p) {
            return FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "^Skriv potensen (.*) utan att"), p.Svarstext);
        };
        l[4] = [](const Uppgiftsplats& p) {
            return FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "^Skriv (ß.*¶) utan att"), p.Svarstext);
        };
        l[5] = [](const Uppgiftsplats& p) {
            return FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "^Skriv #(.*)# utan"), p.Svarstext);
        };
        l[6] = [](const Uppgiftsplats& p) {
            return FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "^Skriv (.*) enklare där"), p.Svarstext);
        };
        l[7] = [](const Uppgiftsplats& p) {
            const QStringList f = Fånga(p.Lösningstext, "bråket # (ß.*¶) # blir svaret (.*?)\\. ");
            // The literal 1 makes sure that the fraction and the power with exponent 0 equal 1,
            // and not merely each other.
            QStringList g{f.value(1), f.value(2), QStringLiteral("1")};
            g << Kedjesteg(Fångat(p.Uppgiftstext, "att #(.*)#"));
            return Grupper{g};
        };
        const Läsning lagen = [](const Uppgiftsplats& p) {
            const QString L = p.Lösningstext;
            // The question also quotes the general law between marks. Requiring the word before
            // the expression and "där" after it picks out the one with numbers.
            QStringList g{Fångat(p.Uppgiftstext, "(?:multiplikationen|divisionen) #(.*)# där")};
            g << Kedjesteg(Rad(L, 1)) << Fångat(Rad(L, 2), "skrivas (.*)# dvs") << Kedjesteg(Rad(L, 3));
            return Grupper{g};
        };
        // Both types print the law in row 1, the rewritten expression in row 2 and the long
        // calculation in row 3, so one reader serves them.
        l[8] = l[13] = lagen;
        l[9] = [](const Uppgiftsplats& p) {
            return FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "^Multiplicera #(.*)# "), p.Svarstext,
                                     {Rad(p.Lösningstext, 1)});
        };
        l[10] = [](const Uppgiftsplats& p) {
            return FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "#(.*)#$"), p.Svarstext, {Rad(p.Lösningstext, 0)});
        };
        l[11] = [](const Uppgiftsplats& p) {
            Grupper g = FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "#(.*)#"), p.Svarstext, {Rad(p.Lösningstext, 1)});
            // The denominator's row comes to 1.
            g.push_back(QStringList{QStringLiteral("1")} + Kedjesteg(Rad(p.Lösningstext, 3)));
            return g;
        };
        l[12] = [](const Uppgiftsplats& p) {
            Grupper g = FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "#(.*)#"), p.Svarstext);
            // The example, such as c^-7+7 = c^0 = 1, also forms a separate group measured against
            // 1.
            g.push_back(QStringList{QStringLiteral("1")} +
                        Kedjesteg(Fångat(Rad(p.Lösningstext, 2), "genom att #(.*)#")));
            return g;
        };
        l[14] = [](const Uppgiftsplats& p) {
            // The marks are optional in the pattern because type 14 prints its fraction without
            // them and type 15 with them.
            return FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "^Dividera #?(ß.*¶)#? "), p.Svarstext,
                                     {Rad(p.Lösningstext, 0)});
        };
        l[15] = [](const Uppgiftsplats& p) {
            return FrågaSvarOchKedja(Fångat(p.Uppgiftstext, "^Dividera #?(ß.*¶)#? "), p.Svarstext,
                                     {Rad(p.Lösningstext, 1)});
        };
        return l;
    }();
    return m;
}

// The letters a type may draw.
QString TillåtnaBokstäver(int typ) {
    // The sets mirror the drawing rules: a to e and p to y for the two-range types, the open range
    // without f, i, l and o, and the 18 letters of the triples. Type 15 reaches z as the neighbour
    // of y.
    switch (typ) {
    case 1:
    case 4:
    case 5:
    case 9:
    case 10:
        return QStringLiteral("abcdepqrstuvwxy");
    case 2:
    case 3:
    case 6:
    case 7:
        return QStringLiteral("abcdeghjkmnpqrstuvwxyz");
    case 11:
    case 12:
        return QStringLiteral("abcdeghkmpqrstuxyz");
    case 14:
        return QStringLiteral("pqrstuvwxy");
    case 15:
        return QStringLiteral("abcdepqrstuvwxyz");
    default:
        // Types 8 and 13 have numbers as bases, so there is no letter to look up.
        return {};
    }
}

TEST_F(AlgebraNegExp, FrågaSvarOchVarjeStegHarSammaVärde) {
    // A fixed seed gives the same letter values in each run, so a failure can be repeated.
    std::mt19937 slump(5);
    for (const bool vanliga : {false, true}) {
        Flaggor().VanligaBeteckningar = vanliga;
        for (const auto& [typ, läsning] : Läsningar())
            for (int frö = 1; frö <= (vanliga ? 40 : kFrön); ++frö) {
                const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
                const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö);
                const Grupper grupper = läsning(p);
                for (const QStringList& g : grupper) {
                    // With fewer than two entries the loop below would compare nothing and the
                    // case would pass unnoticed.
                    ASSERT_GE(g.size(), 2) << vem;
                    for (qsizetype i = 1; i < g.size(); ++i)
                        EXPECT_TRUE(JämförUttryck(g[0], g[i], slump, true, kNegExpUrval)) << vem << " form " << i;
                }
                // The letters of the question's expression.
                const QString bokstäver = Bokstäver(grupper.front().front());
                // Fails both when a letter type shows no letter and when a number type shows one.
                EXPECT_EQ(bokstäver.isEmpty(), typ == 8 || typ == 13) << vem << ": " << bokstäver.toStdString();
                const QString tillåtna = vanliga ? QStringLiteral("xyz") : TillåtnaBokstäver(typ);
                for (const QChar c : bokstäver)
                    EXPECT_TRUE(tillåtna.contains(c)) << vem << ": " << bokstäver.toStdString();
            }
    }
    Flaggor().VanligaBeteckningar = false;
}

// A number 0 standing alone outside an exponent, or a sign before a minus.
const QRegularExpression& Nollterm() {
    // The look-around skips a 0 that touches a digit or a decimal comma, so 10 and 0,5 are no
    // matches.
    static const QRegularExpression re(QStringLiteral("(?<![0-9,])0(?![0-9,])"));
    return re;
}

TEST_F(AlgebraNegExp, IngenDubbelteckenNollTermEllerExponentEttOchNollISvaret) {
    // Catches a sum such as "2 + -3"; the texts must write "2 + (-3)" or "2 - 3".
    const QRegularExpression dubbelt(QStringLiteral("[+-] -"));
    const QRegularExpression exponent(QStringLiteral("\\^[^»]*»"));
    for (int typ = 1; typ <= 15; ++typ) {
        // These types answer with the whole argument, where exponents 0 and 1 may appear as steps,
        // so they are exempt from the last check.
        const bool resonemang = typ == 2 || typ == 7 || typ == 8 || typ == 13;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö);
            for (const QString* t : {&p.Uppgiftstext, &p.Lösningstext, &p.Svarstext}) {
                EXPECT_FALSE(t->contains(dubbelt)) << vem << ": " << t->toStdString();
                // The condition "L ¥ 0" of 1 and 6 is no term.
                QString utan = *t;
                // Exponents are cut out first, since x^0 is a proper step and its 0 is no term.
                utan.remove(exponent).remove(QString::fromUtf8(" ¥ 0"));
                EXPECT_FALSE(utan.contains(Nollterm())) << vem << ": " << t->toStdString();
            }
            if (!resonemang) {
                // A finished answer must show the bare letter for exponent 1 and the number 1 for
                // exponent 0.
                EXPECT_FALSE(p.Svarstext.contains("^1»") || p.Svarstext.contains("^0»"))
                    << vem << ": " << p.Svarstext.toStdString();
            }
        }
    }
}

// The reader itself: negative, composite and fractional exponents, and a
// value too large for 64 bits is unreadable rather than wrong.
TEST(AlgebraNegExpLäsare, ExponenterSomUttryck) {
    struct Fall {
        const char* uttryck;
        std::optional<Bråktal> värde;
    };
    // x is 2 and y is -3/2, so x^-3 is 1/8 and y^-1 is -2/3.
    const Bokstavsvärden v{{u'x', {2, 1}}, {u'y', {-3, 2}}};
    // An empty value means that the reader must refuse: an even root of a negative number, an
    // irrational root, 0 to a negative power, 2^126, or letters without a value.
    for (const Fall& f : std::initializer_list<Fall>{
             {"x^-3»", Bråktal{1, 8}},
             {"ß1÷x^-2»¶", Bråktal{4, 1}},
             {"x^5+(-5)»", Bråktal{1, 1}},
             {"x^1 + 2 - 9»", Bråktal{1, 64}},
             {"y^-1»", Bråktal{-2, 3}},
             {"2^-3 - (-4)»", Bråktal{2, 1}},
             {"8^1/3»", Bråktal{2, 1}},
             {"ß4÷9¶^-1/2»", Bråktal{3, 2}},
             {"(-8)^2/3»", Bråktal{4, 1}},
             {"(-4)^1/2»", std::nullopt},
             {"2^1/2»", std::nullopt},
             {"0^-1»", std::nullopt},
             {"x^63»·x^63»", std::nullopt},
             {"x^m-n»", std::nullopt},
         }) {
        const auto r = Värde(QString::fromUtf8(f.uttryck), v);
        // Having a value is compared first, so a refusal where a number was due fails here, and
        // the numbers are compared only if both exist.
        EXPECT_EQ(r.has_value(), f.värde.has_value()) << f.uttryck;
        if (r && f.värde) {
            EXPECT_EQ(*r, *f.värde) << f.uttryck;
        }
    }
}

}  // namespace
}  // namespace zok::test
