// Value tables (48, 55), four mixed terms with negative exponents (78), e^kx
// (79-83) and a^x (84-87): every answer read back and compared with the
// derivative of the function read from the question.

#include "derivata_fixtur.h"

#include "topics/derivata/derivata_intern.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

#include <cmath>
#include <set>

namespace zok::test {

using namespace derivata;

namespace {

Bråktal Hel(long long v) { return Bråktal{v, 1}; }

// Gives the whole match first and then the captures, or an empty list when the pattern does not
// match. Callers can therefore write value(n): a failed match becomes an empty string, and
// toLongLong turns that into 0.
QStringList Fångst(const QString& text, const char* mönster) {
    const auto m = QRegularExpression(QString::fromUtf8(mönster)).match(text);
    return m.hasMatch() ? m.capturedTexts() : QStringList();
}

// A small evaluator of the exponential texts in double precision: products
// written with "·", " · " or side by side, a leading "-", whole numbers,
// "ln" before a number, e, x, powers "^...»", "(...)/n" and "ß...÷...¶".
class Expvärde {
public:
    // The marks #, Ó and Ò are taken out before parsing, so the position i counts in the stripped
    // text and the marks may stand anywhere in a formula.
    Expvärde(const QString& t, double x) : s(t), x(x) { s.remove(u'#').remove(u'Ó').remove(u'Ò'); }
    // A value comes back only if no step raised the error flag and the whole text was used up. "2x
    // - 3" gives nullopt, because the product ends before "- 3". Position and flag are not reset,
    // so an object is good for one reading.
    std::optional<double> Läs() {
        const double v = Uttryck();
        Blanka();
        if (fel || i != s.size()) return std::nullopt;
        return v;
    }

private:
    QString s;
    double x;
    qsizetype i = 0;
    bool fel = false;

    // Past the end this is the null character, which is neither a digit nor one of the marks
    // tested for, so the parser can look ahead without a bounds check of its own.
    QChar Nu() const { return i < s.size() ? s[i] : QChar(); }
    void Blanka() {
        while (Nu() == u' ') ++i;
    }
    // The grammar has no sums: an expression is one product with at most one leading minus, and
    // the sign applies to the whole product. Exponents, brackets and both halves of a fraction
    // come back here, so each may carry its own minus.
    double Uttryck() {
        Blanka();
        double tecken = 1;
        if (Nu() == u'-') {
            tecken = -1;
            ++i;
        }
        return tecken * Produkt();
    }
    bool Faktorstart() {
        const QChar c = Nu();
        return c.isDigit() || c == u'e' || c == u'x' || c == u'(' || c == u'ß' || c == u'l';
    }
    // Factors join through "·", with or without blanks around it, or by standing directly side by
    // side. A blank without "·" ends the product, and i goes back in front of that blank so the
    // caller sees the text from there. "14·ln4·4^2x»" is read as 14, ln 4 and 4^(2x).
    double Produkt() {
        Blanka();
        double v = Potens();
        for (;;) {
            const qsizetype före = i;
            Blanka();
            if (Nu() == u'·') {
                ++i;
                Blanka();
                v *= Potens();
            } else if (i == före && Faktorstart()) {
                v *= Potens();
            } else {
                i = före;
                return v;
            }
        }
    }
    // Digits only: a decimal comma is not part of a number here. "1,386·4^x»" would stop at the
    // comma and make the reading fail, which is why the decimal rows are picked apart with a
    // pattern in the a^x test.
    double Tal() {
        const qsizetype start = i;
        while (Nu().isDigit()) ++i;
        if (start == i) fel = true;
        return s.mid(start, i - start).toDouble();
    }
    // The exponent runs to its closing "»" and is a full expression, so "4^2x»" is 4^(2x) and not
    // 4²·x, and "e^-4x»" takes its minus along.
    double Potens() {
        double bas = Atom();
        if (Nu() == u'^') {
            ++i;
            const double e = Uttryck();
            Blanka();
            if (Nu() != u'»') fel = true;
            ++i;
            bas = std::pow(bas, e);
        }
        return bas;
    }
    double Atom() {
        const QChar c = Nu();
        if (c.isDigit()) return Tal();
        if (c == u'x') {
            ++i;
            return x;
        }
        if (s.mid(i, 2) == QStringLiteral("ln")) {
            i += 2;
            return std::log(Tal());
        }
        if (c == u'e') {
            ++i;
            return std::exp(1.0);
        }
        if (c == u'(') {
            ++i;
            const double v = Uttryck();
            if (Nu() != u')') fel = true;
            ++i;
            // A slash is accepted only right after a closing bracket, and its divisor is a plain
            // whole number, as in "(e^3x»)/2".
            if (Nu() == u'/') {
                ++i;
                return v / Tal();
            }
            return v;
        }
        if (c == u'ß') {
            ++i;
            const double t = Uttryck();
            if (Nu() != u'÷') fel = true;
            ++i;
            const double n = Uttryck();
            if (Nu() != u'¶') fel = true;
            ++i;
            return t / n;
        }
        fel = true;
        return 0;
    }
};

std::optional<double> Exp(const QString& t, double x) { return Expvärde(t, x).Läs(); }

// The central difference quotient of f at x.
template <class F>
double Differens(F f, double x) {
    // The method's own error falls with h² while rounding error grows as h shrinks. This step
    // keeps both well below the relative 1e-6 that the callers allow.
    const double h = 1e-5;
    return (f(x + h) - f(x - h)) / (2 * h);
}

// The rows of a text without the blank that each row break brings.
QStringList RaderUtanBlank(const QString& text) {
    // Only one blank is taken from the end of a row, so further ones still count in the patterns.
    // A text that ends with a row break gives a last, empty row, which is included in the row
    // counts the tests assert: the two forms of 78 with their heading and "eller" make five.
    QStringList r = Raderna(text);
    for (QString& rad : r)
        if (rad.endsWith(u' ')) rad.chop(1);
    return r;
}

double Bredd(const QString& t) { return zok::derivata::Fönstertextbredd(t); }

QString Prim(const QString& L) { return L == QStringLiteral("f") ? QStringLiteral("f '") : L + QStringLiteral("'"); }

// The tolerance is relative to b, the expected value, but turns absolute once |b| is below 1, so
// values near zero are not held to an impossible precision. A NaN in a fails the comparison, which
// lets callers pass value_or(NaN) for a text that could not be read.
void Likt(double a, double b, const std::string& vem, double rel = 1e-9) {
    EXPECT_LE(std::fabs(a - b), rel * std::max(1.0, std::fabs(b))) << vem << " " << a << " " << b;
}

// At x = 1 a lost factor x in an exponent would go unnoticed. The larger value and the negative,
// fractional one expose it, and also a wrong sign.
const double kXs[] = {1.0, 3.0, -0.7};

}  // namespace

// 48 and 55: every filled-in row recomputed from its x, the rows' x-values
// those of the question, B/ and every point of C/ (x³ has two points with
// the slope 3r²), and the alignment of the value rows.
TEST_F(Derivata, VärdetabellerMedDerivata) {
    // g is the exponent of the function, and P and N are the largest sizes the positive and the
    // negative x may have. For 48 that means x² with p from 1 to 9 and n from -9 to -2.
    for (const auto& [typ, g, P, N] : {std::tuple{48, 2, 9, 9}, {55, 3, 5, 6}}) {
        std::set<std::pair<long long, long long>> par;
        std::set<QString> bokstäver;
        for (int frö = 1; frö <= 200; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const auto F = [&](long long v) { return g == 2 ? v * v : v * v * v; };
            const auto S = [&](long long v) { return g == 2 ? 2 * v : 3 * v * v; };
            const QStringList f = RaderUtanBlank(u.Uppgiftstext);
            ASSERT_EQ(f.size(), 10) << vem;
            const QString L = Fångst(f[0], "^Givet funktionen #([fgh])\\(x\\)").value(1);
            ASSERT_FALSE(L.isEmpty()) << vem;
            bokstäver.insert(L);
            // The literal that follows starts with the apostrophe, so the one in Prim(L) is cut
            // off. What remains is "f " with its blank, or the bare g or h.
            EXPECT_EQ(f[0], Txt("Givet funktionen #", L, g == 2 ? "(x) = x²# med derivatan #" : "(x) = x³# med derivatan #",
                                Prim(L).chopped(1), g == 2 ? "'(x) = 2x# " : "'(x) = 3x²# "));
            const QString rubrik = Txt("#x        ", L, "(x)         ", Prim(L), "(x)# ");
            EXPECT_EQ(f[3], rubrik) << vem;
            const long long p = f[4].trimmed().toLongLong(), n = f[5].trimmed().toLongLong();
            ASSERT_TRUE(p >= 1 && p <= P && n <= -2 && n >= -N) << vem;
            // With p = -n the rows would no longer differ in every column: x² gives both the same
            // function value, and x³ gives both the same slope, as 3·3² = 3·(-3)².
            EXPECT_NE(p, -n) << vem;
            par.insert({p, n});
            const long long q = Fångst(f[7], "^B/ Ange [fgh]\\((-?\\d+)\\)$").value(1).toLongLong();
            const long long s = Fångst(f[8], "lutningen (-?\\d+)\\? $").value(1).toLongLong();
            ASSERT_TRUE(q == p || q == n) << vem;
            // B/ asks for the function value at one of the two x, and C/ asks for the slope
            // belonging to the other. r is that other x.
            const long long r = q == p ? n : p;
            EXPECT_EQ(s, S(r)) << vem;

            EXPECT_EQ(u.Lösningstext, u.Svarstext) << vem;
            const QStringList a = RaderUtanBlank(u.Svarstext);
            ASSERT_EQ(a.size(), 9) << vem;
            // The heading and the dashed line stand in opposite order in the two types: heading
            // first for x², dashes first for x³.
            const int rub = g == 2 ? 1 : 2;
            EXPECT_EQ(a[rub], rubrik) << vem;
            EXPECT_EQ(a[g == 2 ? 2 : 1].trimmed(), QStringLiteral("---------------------------")) << vem;
            for (int k = 0; k < 2; ++k) {
                const QString rad = a[3 + k];
                // The runs of blanks are captured too, as groups 2 and 4, since their lengths are
                // checked below. Five groups plus the whole match make the size 6.
                const QStringList tal = Fångst(rad, "^#(-?\\d+)( +)(-?\\d+)( +)(-?\\d+)# $");
                ASSERT_EQ(tal.size(), 6) << vem << " «" << rad.toStdString() << "»";
                const long long v = tal[1].toLongLong();
                EXPECT_EQ(v, k == 0 ? p : n) << vem;
                EXPECT_EQ(tal[3].toLongLong(), F(v)) << vem;
                EXPECT_EQ(tal[5].toLongLong(), S(v)) << vem;
                if (g == 2) {
                    // In the x² table a minus sign takes the place of one blank, giving 8 instead
                    // of 9.
                    EXPECT_EQ(tal[2].size(), v > 0 ? 9 : 8) << vem;
                    // From |v| = 4 the square has two digits, and three blanks disappear from the
                    // second gap. The row for 4 is 9 blanks, 16, 12 blanks, 8, and the row for 3
                    // is 9 blanks, 9, 15 blanks, 6. A negative v has one blank fewer in either
                    // case.
                    EXPECT_EQ(tal[4].size(), v >= 4 ? 12 : v > 0 ? 15 : v <= -4 ? 11 : 14) << vem;
                } else {
                    // Each number ends just past its heading: one blank fewer
                    // would leave it short (unless only one blank stands).
                    const double W1 = std::round(Bredd(Txt("x        ", L, "(x)")));
                    const double W2 = std::round(Bredd(Txt("x        ", L, "(x)         ", L, "'(x)")));
                    // The texts left of the second and the third number. The numbers are aligned
                    // by their right ends, so each comparison adds the number itself before
                    // measuring. Chopping a blank then shows whether a shorter gap would still
                    // have reached past the heading.
                    const QString före1 = tal[1] + tal[2], före2 = före1 + tal[3] + tal[4];
                    EXPECT_GT(Bredd(före1 + tal[3]), W1) << vem;
                    EXPECT_GT(Bredd(före2 + tal[5]), W2) << vem;
                    if (tal[2].size() > 1) {
                        EXPECT_LE(Bredd(före1.chopped(1) + tal[3]), W1) << vem;
                    }
                    if (tal[4].size() > 1) {
                        EXPECT_LE(Bredd(före2.chopped(1) + tal[5]), W2) << vem;
                    }
                }
            }
            EXPECT_EQ(a[6], Txt("#ÓB/ ", L, "(", q, ") = ", F(q), "Ò# ")) << vem;
            // Group 2 is the list of points, with the noun allowed in singular or plural. Whether
            // the number of points is right is settled by the set comparison further down.
            const QString c = Fångst(a[7], "^ÓC/ Lutningen är (-?\\d+) i punkt(?:en|erna) (.*)Ò $").value(2);
            EXPECT_EQ(Fångst(a[7], "^ÓC/ Lutningen är (-?\\d+)").value(1).toLongLong(), s) << vem;
            auto it = QRegularExpression(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)")).globalMatch(c);
            // A set makes the order of the points in the answer irrelevant. Each point is checked
            // on its own for function value and slope, and the set afterwards shows that none is
            // missing or superfluous.
            std::set<long long> xs;
            while (it.hasNext()) {
                const auto m = it.next();
                const long long x = m.captured(1).toLongLong();
                EXPECT_EQ(m.captured(2).toLongLong(), F(x)) << vem;
                EXPECT_EQ(S(x), s) << vem;
                xs.insert(x);
            }
            // Every x with that slope: one for 2x, r and -r for 3x².
            const std::set<long long> väntade = g == 2 ? std::set<long long>{r} : std::set<long long>{r, -r};
            EXPECT_EQ(xs, väntade) << vem << " " << c.toStdString();
        }
        EXPECT_EQ(bokstäver.size(), 3u) << typ;
        // Counts distinct pairs of x-values over the seeds, so a generator that kept returning a
        // few fixed tables would fail even though each table is right.
        EXPECT_GT(par.size(), 15u) << typ;
    }
    // 55 with c 1 and n -3: the slope 27 at (-3,-27) and at (3,27).
    const auto& u = Generera(55, {FDrag(), Drag(2, 1, 5), Drag(-3, -6, -2), Drag(1, 1, 2)});
    // B/ takes the positive x here, f(2) = 8, which leaves -3 for C/. Its slope is 3·9 = 27, and 3
    // has the same slope although it is not in the table.
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("ÓC/ Lutningen är 27 i punkterna (-3,-27) och (3,27)Ò "))) << u.Svarstext.toStdString();
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("#ÓB/ f(2) = 8Ò# ")));
    // 48 with p 4 and p 3.
    const auto blankt = [](int n) { return QString(n, QChar(u' ')); };
    EXPECT_TRUE(Generera(48, {FDrag(), Drag(4, 1, 9), Drag(-2, -9, -2), Drag(1, 1, 2)})
                    .Svarstext.contains(Txt("#4", blankt(9), "16", blankt(12), "8# ")));
    EXPECT_TRUE(Generera(48, {FDrag(), Drag(3, 1, 9), Drag(-5, -9, -2), Drag(2, 1, 2)})
                    .Svarstext.contains(Txt("#3", blankt(9), "9", blankt(15), "6# ")));
}

// 78: the question's four terms read back one by one as C·x^e (C the value
// at 1, e from the value at 2), derived, and both answer forms compared
// exactly at 1, 3 and -0,7.
TEST_F(Derivata, FyraTermerMedNegativaExponenter) {
    std::set<QString> ordningar;
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& u = GenereraMedFrö(78, frö);
        const std::string vem = "frö " + std::to_string(frö);
        const QString fx = Fångst(u.Uppgiftstext, "#[fgh]\\(x\\) = (.*)# $").value(1);
        ASSERT_FALSE(fx.isEmpty()) << vem << u.Uppgiftstext.toStdString();
        // Split at the signs between the terms (never inside a fraction).
        std::vector<std::pair<Bråktal, int>> termer;
        QString ordning;
        // Group 1 holds the sign in front of a term and group 2 the term without it. A separating
        // sign has a blank on both sides, so the minus in "7x^ -4»" does not split the term: no
        // blank follows it.
        const auto delar = QRegularExpression(QStringLiteral("(^- |^| - | \\+ )([^ +-][^+]*?)(?= [+-] |\\s*$)")).globalMatch(fx);
        auto it = delar;
        while (it.hasNext()) {
            const auto m = it.next();
            const QString term = m.captured(2);
            // At x = 1 any power is 1, so the value is the coefficient. At x = 2 it is the
            // coefficient times 2^e. For "ß3÷2x^3»¶" the values are 3/2 and 3/16, and their ratio
            // 1/8 gives e = -3.
            const auto v1 = Värde(term, {{QChar(u'x'), Hel(1)}}), v2 = Värde(term, {{QChar(u'x'), Hel(2)}});
            ASSERT_TRUE(v1 && v2) << vem << " «" << term.toStdString() << "»";
            const Bråktal C = m.captured(1).contains(u'-') ? -*v1 : *v1;
            // Tries the whole exponents from -20 up until 2^e takes the first value to the second,
            // in exact fractions. If none fits, the loop leaves e at 21, which the assertion after
            // it catches.
            int e = -20;
            for (; e <= 20; ++e) {
                Bråktal p = Hel(1);
                for (int k = 0; k < std::abs(e); ++k) p = p * Hel(2);
                if (e < 0) p = Hel(1) / p;
                if (p * *v1 == *v2) break;
            }
            ASSERT_LE(e, 20) << vem << " «" << term.toStdString() << "»";
            termer.emplace_back(C, e);
            // Gives each term its kind as a digit: 3 has no fraction, 2 has the power in the
            // numerator, 4 has a bare power of x below, and 1 has a number before x below. The
            // four digits together record the order in which the question shows its terms.
            ordning += term.contains(u'÷') ? (term.contains(QStringLiteral("»÷")) ? u'2' : term.startsWith(QStringLiteral("ß")) && term.contains(QStringLiteral("÷x")) ? u'4' : u'1') : u'3';
        }
        ASSERT_EQ(termer.size(), 4u) << vem << " " << fx.toStdString();
        ordningar.insert(ordning);
        // Negative exponents are taken as the reciprocal of the positive power, which keeps the
        // result an exact fraction but requires x to be nonzero.
        const auto potens = [](Bråktal x, int e) {
            Bråktal p = Hel(1);
            for (int k = 0; k < std::abs(e); ++k) p = p * x;
            return e < 0 ? Hel(1) / p : p;
        };
        // Exact at 1 and 3; at -0,7 the powers down to x^-8 would overflow
        // the exact sums, so there in double precision.
        const QStringList a = RaderUtanBlank(u.Svarstext);
        ASSERT_EQ(a.size(), 5) << vem;
        for (const Bråktal x : {Hel(1), Hel(3), Bråktal{-7, 10}}) {
            const bool exakt = x.n == 1;
            const double xd = double(x.t) / double(x.n);
            Bråktal f = Hel(0), d = Hel(0);
            double fd = 0, dd = 0;
            for (const auto& [C, e] : termer) {
                const double Cd = double(C.t) / double(C.n);
                fd += Cd * std::pow(xd, e);
                dd += Cd * e * std::pow(xd, e - 1);
                // The double sums above are formed at every point. The exact ones are skipped at
                // -0,7, where f and d stay 0 and are not used.
                if (!exakt) continue;
                f = f + C * potens(x, e);
                d = d + C * Hel(e) * potens(x, e - 1);
            }
            // Tests the splitting itself: the terms read back must add up to the whole function,
            // or the derivative built from them would prove nothing about the answer.
            const auto vf = Värde(fx, {{QChar(u'x'), x}});
            ASSERT_TRUE(vf) << vem << " " << fx.toStdString();
            if (exakt) {
                EXPECT_EQ(*vf, f) << vem;
            } else {
                Likt(double(vf->t) / double(vf->n), fd, vem, 1e-12);
            }
            // Rows 1 and 3 hold the two forms of the answer, with negative exponents and with
            // fractions, and "eller" stands between them. Both must have the value of the same
            // derivative.
            for (const QString& rad : {a[1], a[3]}) {
                // The blank before the prime is optional because f has one and g and h do not. The
                // Ò is optional because it closes the emphasis after the second form only.
                const QString form = Fångst(rad, "^#[fgh] ?'\\(x\\) = (.*?)Ò?#\\s*$").value(1);
                const auto v = Värde(form, {{QChar(u'x'), x}});
                ASSERT_TRUE(v) << vem << " «" << form.toStdString() << "»";
                if (exakt) {
                    EXPECT_EQ(*v, d) << vem << " «" << form.toStdString() << "»";
                } else {
                    Likt(double(v->t) / double(v->n), dd, vem + " «" + form.toStdString() + "»", 1e-12);
                }
            }
        }
        EXPECT_EQ(u.Lösningstext, u.Svarstext) << vem;
    }
    // Four kinds can be ordered in 4! = 24 ways, and every one of them has to turn up among the
    // seeds.
    EXPECT_EQ(ordningar.size(), 24u);
    // The example: g, kind 1 +3/(2x^3), kind 2 -5x^3/3, kind 3 -7x^-4, kind
    // 4 +2/x^3, shown in the order 2, 4, 1, 3.
    std::vector<double> drag = {Drag(103, 102, 104), Drag(1, 1, 4), Drag(3, 2, 9), Drag(2, 1, 2), Drag(3, 2, 5),
                                Drag(3, 3, 9), Drag(5, 2, 9), Drag(1, 1, 2), Drag(7, 2, 9), Drag(4, 2, 6),
                                Drag(1, 1, 2), Drag(2, 2, 9), Drag(2, 1, 2), Drag(3, 2, 5)};
    // The draws that decide the order of the terms come after those for the letter and the terms,
    // so they are appended last.
    for (double d : DragFörOrdning(QStringLiteral("2413"))) drag.push_back(d);
    const auto& u = Generera(78, drag);
    EXPECT_EQ(u.Uppgiftstext, Txt("Bestäm #g'(x)# till funktionen  ", NyRad(),
                                  "#g(x) = - ß5x^3»÷3¶ + ß2÷x^ 3»¶  + ß3÷2x^3»¶  - 7x^ -4» # "));
    // Term by term: -5x³/3 gives -5x², 2x^-3 gives -6x^-4, 1,5x^-3 gives -4,5x^-4 and -7x^-4 gives
    // 28x^-5. Terms with the same exponent stay separate, in the order of the question.
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:  ", NyRad(), "#g'(x) = - 5x^2» - 6x^ -4» - 4,5x^ -4»  + 28x^ -5» # ", NyRad(),
                               "ÒellerÓ", NyRad(), "#g'(x) = - 5x^2» - ß6÷x^ 4»¶ - ß9÷2x^4»¶ + ß28÷x^ 5»¶Ò# ", NyRad()));
}

// 79-83: the function read as C·e^(kx) (83: over m), every answer form
// evaluated and compared with C·k·e^(kx) and with the central difference
// quotient of the question's function at 1, 3 and -0,7.
TEST_F(Derivata, DerivatorAvEkx) {
    for (const int typ : {79, 80, 81, 82, 83}) {
        std::set<std::pair<long long, long long>> sett;
        for (int frö = 1; frö <= 150; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const QStringList q = Fångst(u.Uppgiftstext, "^Ange derivatan till funktionen #([fgh])\\(x\\) = (.*)# $");
            ASSERT_EQ(q.size(), 3) << vem << " " << u.Uppgiftstext.toStdString();
            const QString L = q[1], fx = q[2];
            long long C = 1, k = 1, m = 1;
            if (typ == 83) {
                const QStringList t = Fångst(fx, "^\\(e\\^(-?\\d+)x»\\)/(\\d+)$");
                ASSERT_EQ(t.size(), 3) << vem;
                k = t[1].toLongLong();
                m = t[2].toLongLong();
                EXPECT_TRUE(k >= 2 || k <= -2) << vem;
                // The divisor is a multiple of |k|, so k/m shortens to 1 or -1 over a whole
                // number.
                EXPECT_EQ(m % std::abs(k), 0) << vem;
            } else {
                const QStringList t = Fångst(fx, "^(-?\\d*)e\\^(-?\\d*)x»$");
                ASSERT_EQ(t.size(), 3) << vem << " " << fx.toStdString();
                // An omitted number counts as 1, and the two checks that follow make sure a 1 is
                // not written out.
                C = t[1].isEmpty() ? 1 : t[1].toLongLong();
                k = t[2].isEmpty() ? 1 : t[2].toLongLong();
                EXPECT_NE(t[1], QStringLiteral("1"));
                EXPECT_NE(t[2], QStringLiteral("1"));
                // 81 has both numbers positive and 82 has at least one negative. In both, the
                // coefficient and the exponent factor differ in size.
                if (typ == 81 || typ == 82) {
                    EXPECT_NE(std::abs(C), std::abs(k)) << vem;
                }
                if (typ == 81) {
                    EXPECT_TRUE(C > 0 && k > 0) << vem;
                }
                if (typ == 82) {
                    EXPECT_TRUE(C < 0 || k < 0) << vem;
                }
            }
            sett.insert({C, k});
            // m stays 1 outside 83 and C stays 1 inside it, so this one formula covers all five
            // types.
            const auto f = [&](double x) { return double(C) / double(m) * std::exp(double(k) * x); };
            // The letter comes from the question, so an answer that names another function gives
            // no match and fails on the number of forms. Each form ends at the first "Ò#", which
            // lets both forms of 83 be found in one text.
            auto it = QRegularExpression(Txt(QRegularExpression::escape(Prim(L)), "\\(x\\) = (.*?)Ò#")).globalMatch(u.Svarstext);
            int former = 0;
            while (it.hasNext()) {
                const QString form = it.next().captured(1);
                ++former;
                for (const double x : kXs) {
                    const auto v = Exp(form, x);
                    ASSERT_TRUE(v) << vem << " «" << form.toStdString() << "»";
                    Likt(*v, double(C * k) / double(m) * std::exp(double(k) * x), vem + " " + form.toStdString());
                    // An independent check: the quotient uses only the question's function and not
                    // the rule C·k·e^(kx), so an error in that rule would show here. Being an
                    // approximation, it needs the wider tolerance.
                    Likt(*v, Differens(f, x), vem + " (differens)", 1e-6);
                }
            }
            // A second form exists only in 83 when m differs from |k|. If they are equal, k/m is 1
            // or -1 and leaves no fraction to write in two ways.
            EXPECT_EQ(former, typ == 83 && m != std::abs(k) ? 2 : 1) << vem << " " << u.Svarstext.toStdString();
            EXPECT_TRUE(u.Lösningstext.contains(u.Svarstext)) << vem;
            if (typ == 83) {
                // The rewritten function and the product of the coefficients.
                const QString r1 = Fångst(u.Lösningstext, "kan skrivas  #[fgh]\\(x\\) = (.*?)#").value(1);
                for (const double x : kXs) Likt(Exp(r1, x).value_or(std::nan("")), f(x), vem);
                // The second factor has brackets when it is negative, as in 1/4 · (-4) = -1, so
                // they are optional in the pattern.
                const QStringList pr = Fångst(u.Lösningstext, "#ß1÷(\\d+)¶ · \\(?(-?\\d+)\\)? = (.*?)#");
                ASSERT_EQ(pr.size(), 4) << vem;
                EXPECT_EQ(pr[1].toLongLong(), m);
                EXPECT_EQ(pr[2].toLongLong(), k);
                // The product contains no x, so the 0 passed to the evaluator has no influence on
                // the value.
                Likt(Exp(pr[3], 0).value_or(std::nan("")), double(k) / double(m), vem);
            }
        }
        EXPECT_GT(sett.size(), 5u) << typ;
    }
    // 83 with k -4 and n 1: -e^-4x only; with k 3 and n 2 both forms.
    const auto& u = Generera(83, {FDrag(), Drag(-4, -5, 5), Drag(1, 1, 4)});
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:  # f '(x) = -e^-4x»Ò# ", NyRad()));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#ß1÷4¶ · (-4) = -1#")));
    // Here m = 3·2 = 6 and k/m = 3/6 = 1/2, a real fraction, so the answer has a second form.
    const auto& u2 = Generera(83, {FDrag(), Drag(3, -5, 5), Drag(2, 1, 4)});
    EXPECT_EQ(u2.Svarstext, Txt("ÓSvar:  # f '(x) = (e^3x»)/2Ò#  eller Ó #f '(x) = ß1÷2¶e^3x»Ò#", NyRad()));
}

// 84-87: the function read as c·a^(bx); the exact answer and the rows of the
// worked solution evaluated, the decimal compared with c·b·ln a at three
// decimals.
TEST_F(Derivata, DerivatorAvAx) {
    for (const int typ : {84, 85, 86, 87}) {
        for (int frö = 1; frö <= 150; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const QStringList q = Fångst(u.Uppgiftstext, "^Ange derivatan till funktionen +\\n#([fgh])\\(x\\) = (.*)# +\\n$");
            ASSERT_EQ(q.size(), 3) << vem << " " << u.Uppgiftstext.toStdString();
            const QString L = q[1];
            const QStringList t = Fångst(q[2], "^(?:(\\d+)·)?(\\d+)\\^(\\d*)x»$");
            ASSERT_EQ(t.size(), 4) << vem;
            const long long c = t[1].isEmpty() ? 1 : t[1].toLongLong(), a = t[2].toLongLong(),
                            b = t[3].isEmpty() ? 1 : t[3].toLongLong();
            // A factor in front is written in 85 and 87 and a factor in the exponent in 86 and 87,
            // neither of them anywhere else. The distinctness checks that follow mean that
            // swapping two of the numbers would give a different text.
            EXPECT_EQ(typ == 85 || typ == 87, !t[1].isEmpty()) << vem;
            EXPECT_EQ(typ == 86 || typ == 87, !t[3].isEmpty()) << vem;
            EXPECT_TRUE(a >= 2 && a <= 9) << vem;
            if (typ == 85) {
                EXPECT_NE(c, a) << vem;
            }
            if (typ >= 86) {
                EXPECT_NE(b, a) << vem;
            }
            if (typ == 87) {
                EXPECT_TRUE(c != a && c != b) << vem;
            }
            const auto f = [&](double x) { return double(c) * std::pow(double(a), double(b) * x); };
            // The derivative is K·a^(bx). Since f already contains c, the comparison below divides
            // K·f(x) by c so that c is not counted twice.
            const double K = double(c * b) * std::log(double(a));
            const QStringList r = RaderUtanBlank(u.Lösningstext);
            // 84 has one row more than the others, but the rows read below, up to index 7, stand
            // at the same index in all four types.
            ASSERT_EQ(r.size(), typ == 84 ? 10 : 9) << vem;
            // Cuts out the right-hand side after "=" or "Ã". An Ò left at its end does no harm, as
            // the evaluator strips it.
            const auto efter = [](const QString& rad) { return Fångst(rad, "(?:\\(x\\) = |\\(x\\) Ã )(.*)# $").value(1); };
            for (const double x : kXs) {
                Likt(Exp(efter(r[1]), x).value_or(std::nan("")), f(x), vem + " rad 2");
                // Row 1 must still equal the function itself, while rows 3, 5 and 6 are successive
                // forms of the derivative and must agree at every point. The messages count rows
                // from 1, hence i + 1.
                for (const int i : {3, 5, 6}) {
                    const auto v = Exp(efter(r[i]), x);
                    ASSERT_TRUE(v) << vem << " «" << r[i].toStdString() << "»";
                    Likt(*v, K * f(x) / double(c), vem + " rad " + std::to_string(i + 1));
                    Likt(*v, Differens(f, x), vem + " (differens)", 1e-6);
                }
            }
            EXPECT_TRUE(r[4] == Txt("Eftersom e^ln", a, "» = ", a, " blir derivatan ")) << vem;
            const QStringList d = Fångst(r[7], "^#eller [fgh] ?'\\(x\\) Ã (\\d+),(\\d{3})·(\\d+\\^\\d*x»)# $");
            ASSERT_EQ(d.size(), 4) << vem << " «" << r[7].toStdString() << "»";
            const double T = (d[1] + QStringLiteral(".") + d[2]).toDouble();
            // Rounding to three decimals moves a value by at most 0,0005, and the tiny extra term
            // absorbs the error of the double arithmetic.
            EXPECT_LE(std::fabs(T - K), 0.0005 + 1e-12) << vem;
            EXPECT_EQ(d[3], Txt(a, "^", typ >= 86 ? QString::number(b) : QString(), "x»")) << vem;
            // The answer must repeat the exact and the decimal row of the solution word for word,
            // with the row breaks put back.
            EXPECT_EQ(u.Svarstext, Txt(r[6], NyRad(), r[7], NyRad())) << vem;
            EXPECT_TRUE(r[6].contains(Txt(Prim(L), "(x) = "))) << vem;
        }
    }
    // The draws are positional, and their order differs between types: 85 takes c before a, while
    // 87 takes a, b and then c. The decimals are ln 4, 7·ln 3, 2·ln 4 and 7·2·ln 4 = 19,408.
    for (const auto& [typ, drag, T] :
         {std::tuple{84, std::vector<double>{FDrag(), Drag(4, 2, 9)}, "1,386·4^x»"},
          {85, std::vector<double>{FDrag(), Drag(7, 2, 9), Drag(3, 2, 9)}, "7,690·3^x»"},
          {86, std::vector<double>{FDrag(), Drag(4, 2, 9), Drag(2, 2, 9)}, "2,773·4^2x»"},
          {87, std::vector<double>{FDrag(), Drag(4, 2, 9), Drag(2, 2, 9), Drag(7, 2, 9)}, "19,408·4^2x»"}}) {
        const auto& u = Generera(typ, drag);
        EXPECT_TRUE(u.Svarstext.contains(Txt("#eller f '(x) Ã ", T, "# "))) << typ << " " << u.Svarstext.toStdString();
    }
    EXPECT_TRUE(Generera(87, {FDrag(), Drag(4, 2, 9), Drag(2, 2, 9), Drag(7, 2, 9)})
                    .Svarstext.startsWith(QStringLiteral("#ÓSvar: #f '(x) = 14·ln4·4^2x»Ò# ")));
}

// 48, 55, 78-87 over many seeds: no "+ -" or "- -", no coefficient 1 written
// before x or e, the prime after f with its blank, after g and h without.
TEST_F(Derivata, TexternasSkrivsätt) {
    // Looks for a 1 directly before x or e that is not the tail of a longer number, so "11x" and
    // "2,1x" pass.
    const QRegularExpression etta(QStringLiteral("(^|[^\\d,])1[xe]"));
    for (const int typ : {48, 55, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87}) {
        for (int frö = 1; frö <= 120; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            for (const QString& t : {u.Uppgiftstext, u.Lösningstext, u.Svarstext}) {
                EXPECT_FALSE(t.contains(QStringLiteral("+ -")) || t.contains(QStringLiteral("- -"))) << vem << t.toStdString();
                EXPECT_FALSE(etta.match(t).hasMatch()) << vem << " " << t.toStdString();
                EXPECT_FALSE(t.contains(QStringLiteral("f'")) || t.contains(QStringLiteral("g '")) ||
                             t.contains(QStringLiteral("h '")))
                    << vem << " " << t.toStdString();
            }
        }
    }
}

// The header pass of 48, 55 and 78-87: the four header fields only, the
// version and the calculator of each family.
TEST_F(Derivata, HuvudenAvSenareTyper) {
    for (const int nr : {48, 55, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87}) {
        // The old text is a marker that has to survive, and the emptied title has to be filled,
        // which shows that this pass writes the header and leaves the exercise text alone.
        Plats(2).Uppgiftstext = QStringLiteral("förut");
        Plats(2).Uppgiftsrubrik.clear();
        KörUppgift(kMoment, static_cast<Byte>(nr), 2, true);
        EXPECT_EQ(Plats(2).Uppgiftstext, QStringLiteral("förut")) << nr;
        EXPECT_FALSE(Plats(2).Uppgiftsrubrik.isEmpty()) << nr;
        EXPECT_EQ(Plats(2).UppgiftVersion, nr >= 79 && nr <= 83 ? 60 : 70) << nr;
        EXPECT_EQ(Plats(2).MiniräknareTillåten, nr >= 84) << nr;
    }
    // A contents mode shows the typeset title of 79-87.
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 83, 4, false);
    // The 4 is the place the exercise was run in and not its type number. The text adds that
    // number and the # marks to the title, while the title field holds the bare title.
    EXPECT_EQ(Plats(4).Uppgiftstext, QStringLiteral("#4. Derivera ße^3x»÷6¶ # "));
    EXPECT_EQ(Plats(4).Uppgiftsrubrik, QStringLiteral("Derivera ße^3x»÷6¶ "));
    // The flag is set through a shared object, so it is put back before the test ends. The checks
    // above are EXPECT and not ASSERT, so a failing one still reaches this line.
    Flaggor().KortBeskrivning = false;
}

}  // namespace zok::test
