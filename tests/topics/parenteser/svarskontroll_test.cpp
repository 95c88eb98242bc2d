// Answer checks of topic 3, independent of the generator: the question's
// expression, every worked row that rewrites it and every form of the
// answer read back with the algebra reader and compared exactly at random
// rational values of their letters; the factoring-out answers taken apart
// term by term; the numbers of 1 and 2 recomputed; the term conventions of
// every text.

#include "../algebrautanexponenter/algebra_fixtur.h"

#include "topics/parenteser/parenteser.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>

namespace zok::test {
namespace {

constexpr int kMoment = 3;
constexpr int kFrön = 200;

std::string S(const QString& t) { return t.toStdString(); }

// The two sides of "a = b", trimmed.
QStringList Steg(const QString& rad) {
    QStringList f = rad.split(u'=');
    for (QString& x : f) x = x.trimmed();
    return f;
}

class Parenteser : public Momentfixtur {
protected:
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The formula units of a text ("#...#" pairs), read left to right.
QStringList Enheter(const QString& text) {
    QStringList e;
    static const QRegularExpression re(QStringLiteral("#([^#]*)#"));
    for (auto it = re.globalMatch(text); it.hasNext();) e << it.next().captured(1);
    return e;
}

// A unit as an expression: without marks, "Svar:"/"Svar.", a closing
// full stop and blanks; "(eller X)" gives X.
QString Uttryck(QString u) {
    u = UtanMärken(u);
    u.remove(QStringLiteral("Svar:"));
    u.remove(QStringLiteral("Svar."));
    u = u.trimmed();
    if (u.startsWith(QStringLiteral("(eller ")) && u.endsWith(u')')) u = u.mid(7, u.size() - 8).trimmed();
    if (u.endsWith(u'.')) u.chop(1);
    return u.trimmed();
}

// The question's expression and the expressions that must equal it: every
// formula unit of the worked solution and of the answer line.
struct Likhet {
    QString fråga;
    QStringList former;
};

Likhet Former(int typ, const Uppgiftsplats& p) {
    Likhet l;
    if (typ == 13) {
        l.fråga = p.Uppgiftstext.section(u'\n', 1, 1).trimmed();
    } else {
        const QStringList q = Enheter(p.Uppgiftstext);
        l.fråga = q.isEmpty() ? QString() : Uttryck(q.last());
    }
    QString lösning = p.Lösningstext;
    // 24's note row names the denominators; 17's explanation names the
    // factor: neither rewrites the expression.
    lösning.remove(QRegularExpression(QStringLiteral("\\(Mittentermerna[^#]*\\)# ")));
    lösning.remove(QRegularExpression(QStringLiteral(" #[a-z]\\^\\d»# kan alltså")));
    for (const QString& u : Enheter(lösning) + Enheter(p.Svarstext)) l.former << Uttryck(u);
    return l;
}

// Types 3-24, 26, 28-45: question, rows and answer agree exactly; for
// 39-45 the factors multiply back to the polynomial.
TEST_F(Parenteser, FrågaRaderOchSvarÄrLika) {
    std::mt19937 slump(3);
    std::vector<int> typer;
    for (int t = 3; t <= 24; ++t) typer.push_back(t);
    for (int t : {26, 28, 29, 30, 31, 32, 33, 34, 35, 36}) typer.push_back(t);
    for (int t = 37; t <= 45; ++t) typer.push_back(t);
    for (int typ : typer)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const Likhet l = Former(typ, p);
            ASSERT_GE(l.former.size(), 1) << "uppgift " << typ;
            for (const QString& f : l.former)
                ASSERT_TRUE(JämförUttryck(l.fråga, f, slump))
                    << "uppgift " << typ << " frö " << frö << ": «" << S(p.Uppgiftstext) << "» / «"
                    << S(p.Lösningstext) << "»";
        }
}

// 1: both ways give M; 2: A and C agree, B differs.
TEST_F(Parenteser, UtanBokstäverRäknasOm) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p1 = GenereraMedFrö(1, frö);
        const QStringList c = Fånga(p1.Uppgiftstext, "#(\\d+) \\+ (\\d+) ([+-]) (\\d+)# \n.*#\\1 \\+ \\(\\2 \\3 \\4\\)# ");
        const long long M = H(c[1]) + H(c[2]) + (c[3] == "+" ? 1 : -1) * H(c[4]);
        EXPECT_EQ(H(Fånga(p1.Svarstext, "Båda ger svaret (\\d+)Ò").value(1)), M) << S(p1.Uppgiftstext);
        for (const QString& rad : Fånga(p1.Lösningstext, "#A/ (.*) = (\\d+)# \n#B/ (.*) = (\\d+)# ").mid(1)) {
            if (rad.contains(u' ')) { EXPECT_EQ(Värde(rad), (Bråktal{M, 1})) << S(rad); }
            else EXPECT_EQ(H(rad), M);
        }

        const Uppgiftsplats& p2 = GenereraMedFrö(2, frö);
        const QStringList u = Enheter(p2.Uppgiftstext);
        ASSERT_EQ(u.size(), 3);
        const auto A = Värde(u[0]), B = Värde(u[1]), C = Värde(u[2]);
        ASSERT_TRUE(A && B && C) << S(p2.Uppgiftstext);
        EXPECT_EQ(*A, *C);
        EXPECT_NE(*A, *B);
        const QStringList r = Enheter(p2.Lösningstext);
        ASSERT_EQ(r.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QStringList s = Steg(r[i].mid(3));
            ASSERT_EQ(s.size(), 2);
            EXPECT_EQ(Värde(s[0]), (i == 0 ? A : i == 1 ? B : C));
            EXPECT_EQ(Värde(s[1]), (i == 0 ? A : i == 1 ? B : C));
        }
        EXPECT_TRUE(p2.Svarstext.startsWith(QString::fromUtf8("ÓSvar:Ò ÓA och C ger samma svar.Ò ")));
    }
}

// One term of a sum: its coefficient and each letter's exponent.
struct Lästerm {
    long long k = 1;
    std::map<QChar, int> exp;
};

// The terms of a sum of monomials ("12a^2»b - 16bc", "x² + 3x").
std::vector<Lästerm> Termer(const QString& text) {
    std::vector<Lästerm> t;
    QString s = text;
    s.remove(u' ');
    qsizetype i = 0;
    while (i < s.size()) {
        Lästerm term;
        int tecken = 1;
        if (s[i] == u'+' || s[i] == u'-') tecken = s[i++] == u'-' ? -1 : 1;
        qsizetype b = i;
        while (i < s.size() && s[i].isDigit()) ++i;
        term.k = tecken * (i > b ? s.mid(b, i - b).toLongLong() : 1);
        while (i < s.size() && s[i] >= u'a' && s[i] <= u'z') {
            const QChar L = s[i++];
            int e = 1;
            if (i < s.size() && s[i] == u'^') {
                const qsizetype eb = ++i;
                while (i < s.size() && s[i].isDigit()) ++i;
                e = s.mid(eb, i - eb).toInt();
                ++i;   // »
            } else if (i < s.size() && (s[i] == u'²' || s[i] == u'³')) {
                e = s[i++] == u'²' ? 2 : 3;
            }
            term.exp[L] += e;
        }
        t.push_back(term);
        if (i < s.size() && s[i] != u'+' && s[i] != u'-') {
            ADD_FAILURE() << "oläslig term i «" << S(text) << "»";
            break;
        }
    }
    return t;
}

bool TvåLika(const std::vector<Lästerm>& t) {
    for (std::size_t a = 0; a < t.size(); ++a)
        for (std::size_t b = a + 1; b < t.size(); ++b)
            if (t[a].exp == t[b].exp) return true;
    return false;
}

// 12-19: the answer multiplies back to the question (above), nothing more
// can come out of the parenthesis, and no two terms are alike.
TEST_F(Parenteser, BrytUtGerStörstaFaktorn) {
    for (int typ = 12; typ <= 19; ++typ)
        for (int frö = 1; frö <= kFrön * 3; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QString svar = Uttryck(Enheter(p.Svarstext).value(0));
            const QStringList c = Fånga(svar, "^([^(]*)\\((.*)\\)$");
            const std::vector<Lästerm> inuti = Termer(c.value(2));
            const QString fråga = typ == 13 ? p.Uppgiftstext.section(u'\n', 1, 1).trimmed()
                                            : Uttryck(Enheter(p.Uppgiftstext).value(0));
            const std::vector<Lästerm> frågan = Termer(fråga);
            const std::string vem = "uppgift " + std::to_string(typ) + ": " + S(fråga) + " = " + S(svar);
            ASSERT_EQ(inuti.size(), frågan.size()) << vem;
            long long g = 0;
            for (const Lästerm& t : inuti) g = std::gcd(g, std::abs(t.k));
            EXPECT_EQ(g, 1) << vem;
            std::set<QChar> bokstäver;
            for (const Lästerm& t : inuti)
                for (const auto& [L, e] : t.exp) bokstäver.insert(L);
            for (const QChar L : bokstäver) {
                int minst = 99;
                for (const Lästerm& t : inuti) minst = std::min(minst, t.exp.count(L) ? t.exp.at(L) : 0);
                EXPECT_EQ(minst, 0) << vem << " bokstav " << S(QString(L));
            }
            EXPECT_FALSE(TvåLika(frågan)) << vem;
            EXPECT_FALSE(TvåLika(inuti)) << vem;
        }
}

// Every text of 1-52: no coefficient 1 before a letter, no "+ -", no zero
// term, no exponent 1.
TEST_F(Parenteser, TermernaSkrivsSomVanligt) {
    static const QRegularExpression fel[] = {
        QRegularExpression(QStringLiteral("(?<![0-9,])1[a-z]")),
        QRegularExpression(QStringLiteral("\\+ -")),
        QRegularExpression(QStringLiteral("(?<![0-9,ß])0[a-z]|[+-] 0(?![0-9,])|\\^0»")),
        QRegularExpression(QString::fromUtf8("\\^1»")),
    };
    for (int typ = 1; typ <= 52; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            for (const QString* t : {&p.Uppgiftstext, &p.Lösningstext, &p.Svarstext})
                for (const auto& re : fel)
                    EXPECT_FALSE(re.match(*t).hasMatch()) << "uppgift " << typ << " " << S(re.pattern()) << " i «"
                                                          << S(*t) << "»";
        }
}

// A worked row as an expression: without marks, "Svar:", the words around
// a formula and a closing equals sign.
QString Led(const QString& rad) {
    QString u = Uttryck(rad);
    u.remove(QStringLiteral("[Formeln"));
    u.remove(QStringLiteral("ger]"));
    u = u.trimmed();
    if (u.endsWith(u'=')) u.chop(1);
    return u.trimmed();
}

// 48-52: the question, each worked row that rewrites it and the answer
// agree; in 51 and 52 the quoted cube rule (and 52's template) holds.
TEST_F(Parenteser, TrinomOchKubregelRäknasOm) {
    std::mt19937 slump(7);
    for (int typ = 48; typ <= 52; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            QString fråga = Uttryck(Enheter(p.Uppgiftstext).last());
            if (typ == 50) fråga.remove(QStringLiteral("Utveckla "));
            const QStringList rader = p.Lösningstext.split(u'\n');
            const std::vector<int> index = typ <= 49   ? std::vector<int>{1, 2, 4}
                                           : typ == 50 ? std::vector<int>{0, 2, 3, 4}
                                           : typ == 51 ? std::vector<int>{2, 3, 4}
                                                       : std::vector<int>{3, 5, 7};
            QStringList former;
            for (int i : index) former << Led(rader.value(i));
            former << Led(p.Svarstext) << Led(rader.value(typ <= 49 ? 5 : typ == 50 ? 5 : typ == 51 ? 5 : 8));
            const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö) + ": «" +
                                    S(p.Uppgiftstext) + "» / «" + S(p.Lösningstext) + "»";
            for (const QString& f : former) ASSERT_TRUE(JämförUttryck(fråga, f, slump)) << vem << " rad «" << S(f) << "»";
            if (typ >= 51) {
                const QStringList F = Steg(Led(rader.value(1)));
                ASSERT_EQ(F.size(), 2) << vem;
                EXPECT_TRUE(JämförUttryck(F[0], F[1], slump)) << vem;
                if (typ == 52) { EXPECT_TRUE(JämförUttryck(F[0], Led(rader.value(2)), slump)) << vem; }
            }
        }
}

// 46, 47: both roots make the polynomial 0, the factors multiply back to
// it, and the pq rows read back give the roots.
TEST_F(Parenteser, FaktoriseringGenomRötterna) {
    std::mt19937 slump(11);
    for (int typ : {46, 47})
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö) + ": «" +
                                    S(p.Lösningstext) + "»";
            const QString P = p.Uppgiftstext.section(u'\n', typ == 46 ? 4 : 1, typ == 46 ? 4 : 1).trimmed();
            const QString rötter = typ == 46 ? p.Svarstext : p.Lösningstext;
            const long long x1 = H(Fånga(rötter, "¿1« = (-?\\d+)").value(1));
            const long long x2 = H(Fånga(rötter, "¿2« = (-?\\d+)").value(1));
            ASSERT_LT(x1 * x2, 0) << vem;
            const QChar L = Bokstäver(P).at(0);
            EXPECT_EQ(Värde(P, {{L, {x1, 1}}}), (Bråktal{0, 1})) << vem;
            EXPECT_EQ(Värde(P, {{L, {x2, 1}}}), (Bråktal{0, 1})) << vem;
            const QStringList C = Fånga(p.Svarstext, "(\\([^)]*\\)) · (\\([^)]*\\))");
            EXPECT_TRUE(JämförUttryck(P, C.value(1) + C.value(2), slump)) << vem;
            if (typ == 46) {
                const QStringList B = Fånga(p.Svarstext, "#B/ (\\([^)]*\\))·(\\([^)]*\\)) = 0# ");
                EXPECT_TRUE(JämförUttryck(P, B.value(1) + B.value(2), slump)) << vem;
            }
            // The third pq row "x = m ± ® a ± b¤" and the fifth "x = m ± r".
            const QStringList r3 = Fånga(p.Lösningstext, "= (\\S+) ± ® (\\S+) ([+-]) (\\S+)¤#");
            const QStringList r5 = Fånga(p.Lösningstext, "= (\\S+) ± ([^#® ]+)# ");
            const Bråktal m = LäsDecimalBråk(r5.value(1)).value_or(Bråktal{99, 1});
            const Bråktal r = LäsDecimalBråk(r5.value(2)).value_or(Bråktal{99, 1});
            const Bråktal a = LäsDecimalBråk(r3.value(2)).value_or(Bråktal{99, 1});
            const Bråktal b = LäsDecimalBråk(r3.value(4)).value_or(Bråktal{99, 1});
            EXPECT_EQ(LäsDecimalBråk(r3.value(1)), m) << vem;
            EXPECT_EQ(r3.value(3) == "+" ? a + b : a + -b, r * r) << vem;
            const Bråktal X1{x1, 1}, X2{x2, 1};
            EXPECT_TRUE((m + r == X1 && m + -r == X2) || (m + r == X2 && m + -r == X1))
                << vem << " m " << m << " r " << r;
        }
}

TEST(ParentesLäsare, LäserKvadraterOchParenteser) {
    std::mt19937 slump(5);
    EXPECT_EQ(Värde(QString::fromUtf8("x² - 3³"), {{u'x', {-2, 1}}}), (Bråktal{-23, 1}));
    EXPECT_TRUE(JämförUttryck(QString::fromUtf8("(a + b)(a - b)"), QString::fromUtf8("a^2» - b²"), slump));
    EXPECT_TRUE(JämförUttryck(QString::fromUtf8("(2x - 3)^2»"), QString::fromUtf8("4x² - 12x + 9"), slump));
    EXPECT_FALSE(JämförUttryck(QString::fromUtf8("(a + b)^2»"), QString::fromUtf8("a² + b²"), slump));
}

}  // namespace
}  // namespace zok::test
