// The derivative by its definition (42-44, 50-52, 57-59): every row of the
// worked solution is evaluated as a polynomial in h (and a) and must be the
// expansion, the difference, the quotient and the limit in turn.

#include "derivata_fixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

#include <numeric>
#include <set>
#include <tuple>

namespace zok::test {

using namespace derivata;

namespace {

// Whole numbers become fractions over 1, which keeps every comparison in these tests exact, with
// no tolerance.
Bråktal Hel(long long v) { return Bråktal{v, 1}; }

// With n = 0 the loop does not run and the result is 1, which the derivative of a first-degree
// term needs. Negative exponents are not handled, so callers divide by a positive power instead.
Bråktal Potens(Bråktal b, int n) {
    Bråktal p{1, 1};
    for (int i = 0; i < n; ++i) p = p * b;
    return p;
}

// The pattern may match anywhere unless it carries its own ^ or $. No match gives a null string,
// which toLongLong turns into 0; several tests below therefore assert a lower bound on the number
// they read, and so catch a failed read as well.
QString Träff(const QString& text, const char* mönster, int grupp = 1) {
    const auto m = QRegularExpression(QString::fromUtf8(mönster)).match(text);
    return m.hasMatch() ? m.captured(grupp) : QString();
}

// Binds both letters for every row, so the same call serves rows with only a, only h, or both. The
// result is optional because the text comes from the generated solution and may not be readable as
// an expression.
std::optional<Bråktal> Vid(const QString& uttryck, long long a, long long h) {
    return Värde(uttryck, {{QChar(u'a'), Hel(a)}, {QChar(u'h'), Hel(h)}});
}

// Texts rather than values, since each is evaluated at many h. e1 and p are the two parts of one
// numerator, e2 is the numerator after the constant is gone, e3 is the bracket left when h is
// factored out, and gräns is the value the limit row ends with.
struct Rader {
    QString e1, p, e2, e3, gräns;
};

// Rows 7-10: the difference quotient with f(x0 + h) expanded, without the
// constant, h factored out, and the limit.
Rader LäsRader(const QString& lösning) {
    QStringList r = Raderna(lösning);
    for (QString& rad : r) rad = rad.trimmed();
    Rader ut;
    // Guards the fixed indices 6 to 9 below; a solution with fewer rows gives back five empty
    // fields.
    if (r.size() < 12) return ut;
    // The greedy first group splits at the last " - " before the division sign, so signs inside
    // the expansion stay in e1: "9 + 6h + h² - 9" gives "9 + 6h + h²" here and "9" in the next
    // line.
    ut.e1 = Träff(r[6], "^Í #ß(.*) - ([^÷]+)÷h¶# =$");
    ut.p = Träff(r[6], "^Í #ß(.*) - ([^÷]+)÷h¶# =$", 2);
    ut.e2 = Träff(r[7], "^Í #ß(.*)÷h¶# =$");
    // Only the inside of the bracket is kept, without the h in front of it, so the check has to
    // multiply by h to get back to e2.
    ut.e3 = Träff(r[8], "^Í #ßh·\\((.*)\\)÷h¶# =$");
    // Takes the right-hand side of the limit row. The hash marks and blanks are optional because
    // the row is not laid out alike for all types, and the lazy group leaves a closing hash mark
    // out of the value.
    ut.gräns = Träff(r[9], "^Í ?# ?\\( ?(.*)\\) = #?(.*?)#?$", 2);
    return ut;
}

// E1 = (a + h)^n, E2 = E1 - f(a), E3·h = E2 and the limit E3 at h = 0, at
// enough values of h for a polynomial of degree 4.
void KollaRader(const Rader& r, int n, long long a, const std::string& vem) {
    // Two polynomials of degree at most 4 that agree at five points are the same, so seven values
    // settle the identity in h. Zero can be among them because the rows are read without their
    // division by h.
    for (long long h = -3; h <= 3; ++h) {
        const auto e1 = Vid(r.e1, a, h), e2 = Vid(r.e2, a, h), e3 = Vid(r.e3, a, h), p = Vid(r.p, a, h);
        // Leaves only this function, so the caller's loop goes on with the next seed.
        ASSERT_TRUE(e1 && e2 && e3 && p) << vem << " h " << h;
        EXPECT_EQ(*e1, Potens(Hel(a + h), n)) << vem;
        EXPECT_EQ(*p, Potens(Hel(a), n)) << vem;
        EXPECT_EQ(*e2, *e1 + -*p) << vem;
        // Tested as a product instead of a quotient, which avoids dividing by zero at h = 0.
        EXPECT_EQ(*e3 * Hel(h), *e2) << vem;
    }
    const auto gräns = Vid(r.gräns, a, 0), e3 = Vid(r.e3, a, 0);
    ASSERT_TRUE(gräns && e3) << vem << " «" << r.gräns.toStdString() << "»";
    EXPECT_EQ(*gräns, *e3) << vem;
    // Independent of the rows: the limit must also be n·a^(n-1), so a chain of rows that agree
    // with each other but start from the wrong power cannot pass. For n = 3 and a = 2 it is 12.
    EXPECT_EQ(*gräns, Hel(n) * Potens(Hel(a), n - 1)) << vem;
}

}  // namespace

TEST_F(Derivata, DefinitionVidEttTal) {
    // Each tuple is the type, the power of x and the largest number that may be drawn.
    for (const auto& [typ, n, störst] : {std::tuple{42, 2, 9}, {50, 3, 9}, {57, 4, 5}}) {
        std::set<long long> sett;
        for (int frö = 1; frö <= 60; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const long long x0 = Träff(u.Uppgiftstext, "där #x = (\\d+)\\.# ").toLongLong();
            ASSERT_GE(x0, 1) << vem;
            ASSERT_LE(x0, störst) << vem;
            sett.insert(x0);
            KollaRader(LäsRader(u.Lösningstext), n, x0, vem);
            // A failed read gives 0, which cannot equal n·x0^(n-1) because x0 is at least 1 here.
            const long long D = Träff(u.Svarstext, "Lutningen är Ó(-?\\d+)Ò").toLongLong();
            EXPECT_EQ(Hel(D), Hel(n) * Potens(Hel(x0), n - 1)) << vem;
            EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext)) << vem;
        }
        // Each x0 was asserted to lie between 1 and störst, so a set of that size means that every
        // allowed number came up within the 60 seeds.
        EXPECT_EQ(static_cast<long long>(sett.size()), störst) << typ;
    }
}

// At x = a the texts are fixed: the same rows every time, read with letters.
TEST_F(Derivata, DefinitionVidA) {
    for (const auto& [typ, n] : {std::pair{43, 2}, {51, 3}, {58, 4}}) {
        const auto& u = GenereraMedFrö(typ, 1);
        // Copied by value, so the text of seed 1 is kept for the comparison even if generating
        // again changes what u refers to.
        const QString lösning = u.Lösningstext;
        EXPECT_EQ(GenereraMedFrö(typ, 2).Lösningstext, lösning) << typ;
        // The negative value makes the odd powers of a change sign, so a wrong sign in front of
        // one of them shows.
        for (const long long a : {-2, 1, 3})
            KollaRader(LäsRader(lösning), n, a, "typ " + std::to_string(typ) + " a " + std::to_string(a));
        EXPECT_TRUE(lösning.endsWith(u.Svarstext)) << typ;
    }
}

TEST_F(Derivata, DefinitionensFall) {
    // With the draw held at 3 the texts can be written out in full: (3 + h)² is 9 + 6h + h² and
    // the slope is 2 · 3 = 6.
    const auto& u42 = Generera(42, {Drag(3, 1, 9)});
    EXPECT_TRUE(u42.Lösningstext.contains(QStringLiteral("#f(3+h) = # #(3+h)² =# #9 + 6h + h²# "))) << u42.Lösningstext.toStdString();
    EXPECT_EQ(u42.Svarstext, QStringLiteral("ÓSvar:Ò #Lutningen är Ó6Ò#  \n"));
    // With 5 drawn, 5^4 is 625, and dividing the expansion by h leaves 4 · 125, 6 · 25 and 4 · 5
    // as the coefficients 500, 150 and 20. At h = 0 only 500 remains.
    const auto& u57 = Generera(57, {Drag(5, 1, 5)});
    EXPECT_TRUE(u57.Lösningstext.contains(QStringLiteral("#f(5) = 625# "))) << u57.Lösningstext.toStdString();
    EXPECT_TRUE(u57.Lösningstext.contains(QStringLiteral("Í #(500 + 150h + 20h^2» + h^3») = #500 ")));
    EXPECT_EQ(u57.Svarstext, QStringLiteral("ÓSvar:Ò #Lutningen är Ó500Ò#  \n"));
    // The interpretations: the answer in words; 44 explains further in the
    // worked solution only.
    for (const int typ : {44, 52, 59}) {
        const auto& u = GenereraMedFrö(typ, 1);
        EXPECT_TRUE(u.Svarstext.startsWith(QStringLiteral("ÓSvar:Ò Derivatans definition visar att Ólutningen"))) << typ;
        EXPECT_TRUE(u.Lösningstext.startsWith(u.Svarstext)) << typ;
        // Checks both directions: the two texts are equal for 52 and 59 and must differ for 44.
        EXPECT_EQ(u.Lösningstext == u.Svarstext, typ != 44) << typ;
    }
}

// f '(a) of x² and x³ (47, 54) and the slope at a drawn x (49, 56): the
// value, the point and the slope recomputed from the drawn number; the prime
// after f has its blank, after g and h none.
TEST_F(Derivata, LutningFrånDerivatan) {
    for (const auto& [typ, n] : {std::pair{47, 2}, {54, 3}, {49, 2}, {56, 3}}) {
        std::set<QString> bokstäver;
        for (int frö = 1; frö <= 80; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const QString L = Träff(u.Uppgiftstext, "^Givet funktionen #([fgh])\\(x\\)");
            ASSERT_FALSE(L.isEmpty()) << vem;
            bokstäver.insert(L);
            const QString P = L == QStringLiteral("f") ? QStringLiteral("f '") : L + QStringLiteral("'");
            // These two types have an A/ part with the derivative and a B/ part with its value,
            // and the number stands in the B/ part; the other two give x directly in the question,
            // hence the two patterns below.
            const bool tolka = typ == 47 || typ == 54;
            const long long a = tolka ? Träff(u.Uppgiftstext, "B/ Beräkna [fgh] ?'\\((-?\\d+)\\)").toLongLong()
                                      : Träff(u.Uppgiftstext, "där #x = (-?\\d+) \\.# $").toLongLong();
            // Rules out a drawn zero and a failed read at once, since both come out as 0.
            ASSERT_NE(a, 0) << vem;
            // The slope is 2a or 3a², so a = -2 gives -4 for the square and 12 for the cube.
            const long long s = n * (n == 2 ? a : a * a);
            if (tolka) {
                EXPECT_TRUE(u.Svarstext.contains(Txt("A/ ", P, n == 2 ? "(x) = 2x " : "(x) = 3x² "))) << vem;
                EXPECT_TRUE(u.Svarstext.contains(Txt("B/ ", P, "(", a, ") = ", s, " "))) << vem;
                EXPECT_TRUE(u.Svarstext.contains(Txt("har lutningen ", s, " i den punkt"))) << vem;
                // The point is (a, f(a)): for a = -2 it is (-2,4) on the square and (-2,-8) on the
                // cube.
                EXPECT_TRUE(u.Lösningstext.contains(Txt("I punkten (", a, ",", n == 2 ? a * a : a * a * a, ") är lutningen ", s))) << vem;
                EXPECT_TRUE(u.Lösningstext.startsWith(u.Svarstext)) << vem;
            } else {
                EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #Lutningen är Ó", s, "Ò.# ", NyRad())) << vem;
                EXPECT_TRUE(u.Lösningstext.contains(Txt(P, "(", a, ") = ", s, "# "))) << vem;
                EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext)) << vem;
            }
            const QString alla = u.Uppgiftstext + u.Lösningstext;
            // The tests above only show that the right spelling occurs somewhere; this one finds a
            // wrongly spaced prime anywhere in the question or solution.
            EXPECT_FALSE(alla.contains(QStringLiteral("f'")) || alla.contains(QStringLiteral("g '")) ||
                         alla.contains(QStringLiteral("h '")))
                << vem;
        }
        // The pattern admits just f, g and h, so three different letters mean that all of them
        // were drawn.
        EXPECT_EQ(bokstäver.size(), 3u) << typ;
    }
}

// 46 and 53: one of ten names, never f, repeated in the answer.
TEST_F(Derivata, SkrivsättetMedAnnatNamn) {
    for (const auto& [typ, d] : {std::pair{46, "2x"}, {53, "3x²"}}) {
        std::set<QString> namn;
        for (int frö = 1; frö <= 120; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const QString N = Träff(u.Uppgiftstext, "av funktionen #(.)\\(x\\) = ");
            namn.insert(N);
            EXPECT_EQ(u.Svarstext, Txt("ÓSvar: #", N, "'(x) = ", d, " Ò# ", NyRad())) << typ;
            EXPECT_EQ(u.Lösningstext, u.Svarstext);
        }
        // Set equality works both ways: each of the ten names has to occur within the 120 seeds,
        // and no other may.
        EXPECT_EQ(namn, (std::set<QString>{"g", "h", "A", "B", "I", "V", "K", "C", "G", "H"})) << typ;
    }
    EXPECT_EQ(GenereraMedFrö(45, 1).Svarstext, GenereraMedFrö(45, 2).Svarstext);
}

// 61, 63, 65, 66, 68: the derivative of one term, recomputed from the term
// read back from the question.
TEST_F(Derivata, EnTermsDerivata) {
    for (const int typ : {61, 63, 65, 66, 68}) {
        for (int frö = 1; frö <= 80; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            // Coefficient, x and exponent are all optional, so one pattern reads "5", "x", "7x"
            // and "4x^3»". The closing full stop or hash mark makes sure that the term is the
            // whole function.
            const auto m = QRegularExpression(QStringLiteral("#([fgh])\\(x\\) = (\\d*)(x?)(?:\\^(\\d+)»)?[.#]"))
                               .match(u.Uppgiftstext);
            ASSERT_TRUE(m.hasMatch()) << vem << " " << u.Uppgiftstext.toStdString();
            const QString L = m.captured(1);
            const long long k = m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong();
            // No x means exponent 0, and x without an exponent means 1, so "7x" is read as k = 7
            // and n = 1, and "5" as k = 5 and n = 0.
            const long long n = m.captured(3).isEmpty() ? 0 : m.captured(4).isEmpty() ? 1 : m.captured(4).toLongLong();
            const QString P = L == QStringLiteral("f") ? QStringLiteral("f '") : L + QStringLiteral("'");
            QString väntat;
            // 4x^3» is expected to give 12x^2»; a first-degree term gives its coefficient alone,
            // and a constant gives 0.
            if (n >= 2) väntat = Txt(P, "(x) = ", k * n, "x^", n - 1, "»");
            else väntat = Txt(P, "(x) = ", n == 1 ? k : 0);
            EXPECT_TRUE(u.Svarstext.contains(väntat)) << vem << " " << u.Svarstext.toStdString();
            if (typ == 63) {
                EXPECT_NE(k, n) << vem;
            }
            EXPECT_TRUE(u.Lösningstext.contains(u.Svarstext)) << vem;
        }
    }
}

// 62: every row of k·x² by the definition; 64 and 67: kx and a constant.
TEST_F(Derivata, VarförReglernaGäller) {
    for (int frö = 1; frö <= 40; ++frö) {
        const auto& u = GenereraMedFrö(62, frö);
        const long long k = Träff(u.Uppgiftstext, "#f\\(x\\) = (\\d+)x²\\.#").toLongLong();
        // Also stops a failed read, which would come out as 0.
        ASSERT_GE(k, 3);
        QStringList r = Raderna(u.Lösningstext);
        for (QString& rad : r) rad = rad.trimmed();
        ASSERT_GE(r.size(), 12);
        const QString e1 = Träff(r[6], "^Í #ß(.*) - ([^÷]+)÷h¶# =$"), p = Träff(r[6], "^Í #ß(.*) - ([^÷]+)÷h¶# =$", 2);
        const QString e2 = Träff(r[7], "^Í #ß(.*)÷h¶# =$"), e3 = Träff(r[8], "^Í #ßh·\\((.*)\\)÷h¶# =$");
        const QString gräns = Träff(r[9], "^Í# \\((.*)\\) = (.*)#$", 2);
        // Both loops evaluate the solution's own rows. With k = 3 and a = -2 the first row at h =
        // 1 is 3 · (-1)² = 3, and the limit is 2 · 3 · (-2) = -12 for every h, since it holds no
        // h.
        for (const long long a : {-2, 3})
            for (long long h = -2; h <= 2; ++h) {
                EXPECT_EQ(*Vid(e1, a, h), Hel(k) * Potens(Hel(a + h), 2));
                EXPECT_EQ(*Vid(e2, a, h), *Vid(e1, a, h) + -*Vid(p, a, h));
                EXPECT_EQ(*Vid(e3, a, h) * Hel(h), *Vid(e2, a, h));
                EXPECT_EQ(*Vid(gräns, a, h), Hel(2 * k * a));
            }
        EXPECT_EQ(u.Svarstext, Txt("ÓSvar: #Derivatan är ", 2 * k, "aÒ #", NyRad()));
    }
    for (int frö = 1; frö <= 40; ++frö) {
        const auto& u64 = GenereraMedFrö(64, frö);
        const QString k = Träff(u64.Uppgiftstext, "A/ Vad blir derivatan av #[fgh]\\(x\\) = (\\d+)x#");
        // The same k must appear twice, as the derivative and as the slope of the line.
        EXPECT_TRUE(u64.Svarstext.contains(Txt("'(x) = ", k, "# ")) && u64.Svarstext.contains(Txt("lutningen ", k, ". ")));
        const auto& u67 = GenereraMedFrö(67, frö);
        const QString c = Träff(u67.Uppgiftstext, "funktionen #[fgh]\\(x\\) = (\\d+)\\?#");
        // The drawn constant appears in the answer only as the point where the line meets the y
        // axis; the derivative is 0 whatever it is.
        EXPECT_TRUE(u67.Svarstext.contains(Txt("genom (0,", c, ")")) && u67.Svarstext.contains(QStringLiteral("'(x) = 0Ò")));
    }
    const auto& u60 = GenereraMedFrö(60, 1);
    EXPECT_TRUE(u60.Svarstext.contains(QStringLiteral("#Ó f '(x) = n·x^n-1»Ò#")));
}

// 69: every row of the definition agrees with the function of the question
// at several a and h, and both answers are its derivative (exact for a cubic:
// Richardson's step on two central differences).
TEST_F(Derivata, TermvisMedDefinitionen) {
    // Gives the right-hand side after the first " = "; the 3 is the length of that separator.
    const auto efterLika = [](const QString& rad) { return rad.mid(rad.indexOf(QStringLiteral(" = ")) + 3); };
    for (int frö = 1; frö <= 120; ++frö) {
        const auto& u = GenereraMedFrö(69, frö);
        const std::string vem = "frö " + std::to_string(frö);
        const QString fx = Träff(u.Uppgiftstext, "#[fgh]\\(x\\) = (.*) # ");
        QStringList r = Raderna(u.Lösningstext);
        for (QString& rad : r) rad = rad.trimmed();
        ASSERT_GE(r.size(), 14) << vem;
        // Takes its text by value so that the row in r keeps its hash marks; the patterns for the
        // later rows depend on them.
        const auto utan = [](QString t) {
            t.remove(u'#');
            return t.trimmed();
        };
        // Rows 3 and 4 are f(a + h) and f(a) written out, and rows 6 to 9 are four forms of the
        // difference quotient, each evaluated with its division by h still in place.
        const QString fah = efterLika(utan(r[2])), fa = efterLika(utan(r[3]));
        const QString kvot = utan(r[5]), utv = utan(r[6]), fkt = utan(r[7]), fak = utan(r[8]);
        const QString gräns = Träff(r[10], "^#Í \\((.*)\\) = # #Ó(.*)Ò# ?$", 1);
        const QString Pa = Träff(r[10], "^#Í \\((.*)\\) = # #Ó(.*)Ò#$", 2);
        const QString Px = Träff(r[12], "^ÓB/ #(.*)Ò#$");
        ASSERT_FALSE(Pa.isEmpty() || Px.isEmpty() || gräns.isEmpty()) << vem << u.Lösningstext.toStdString();
        // Evaluates the function exactly as the question prints it, so every expected value below
        // comes from the question and none from the solution.
        const auto f = [&](Bråktal x) { return *Värde(fx, {{QChar(u'x'), x}}); };
        for (const long long a : {-2, 1, 3}) {
            const Bråktal A = Hel(a);
            // For a cubic a central difference with step s is off by exactly s² times the
            // coefficient of x³: once for step 1, four times for step 2. Hence 4·D1 - D2 is three
            // times the derivative. For x³ at 1, D1 is 4, D2 is 7, and (16 - 7)/3 is 3.
            const Bråktal D1 = (f(A + Hel(1)) + -f(A + Hel(-1))) / Hel(2);
            const Bråktal D2 = (f(A + Hel(2)) + -f(A + Hel(-2))) / Hel(4);
            const Bråktal derivata = (Hel(4) * D1 + -D2) / Hel(3);
            EXPECT_EQ(*Vid(Pa, a, 0), derivata) << vem;
            EXPECT_EQ(*Värde(Px, {{QChar(u'x'), A}}), derivata) << vem;
            EXPECT_EQ(*Vid(fa, a, 0), f(A)) << vem;
            // Zero is left out because the quotient rows still divide by h.
            for (const long long h : {-2, -1, 1, 2}) {
                const Bråktal skillnad = (f(A + Hel(h)) + -f(A)) / Hel(h);
                EXPECT_EQ(*Vid(fah, a, h), f(A + Hel(h))) << vem;
                // All four rows are rewritings of the same quotient, so each is held against
                // skillnad instead of against the row before it, and a failure names the row that
                // broke.
                for (const QString& q : {kvot, utv, fkt, fak}) {
                    const auto v = Vid(q, a, h);
                    ASSERT_TRUE(v) << vem << " " << q.toStdString();
                    EXPECT_EQ(*v, skillnad) << vem << " " << q.toStdString();
                }
            }
            // Once h has been cancelled the bracket can be evaluated at h = 0, where it must
            // already be the derivative.
            EXPECT_EQ(*Vid(gräns, a, 0), derivata) << vem;
        }
        EXPECT_FALSE(u.Lösningstext.contains(QStringLiteral("+ -")) || u.Lösningstext.contains(QStringLiteral("- -")));
    }
    // Case 12 with k2 2 and k3 5.
    bool funnen = false;
    // Searches the seeds for one particular function and stops at the first hit. The derivative of
    // -2x² - 5x³ is -4x - 15x², and the two answers must write it with a and with x.
    for (int frö = 1; frö <= 3000 && !funnen; ++frö) {
        const auto& u = GenereraMedFrö(69, frö);
        if (!u.Uppgiftstext.contains(QStringLiteral("(x) = -2x^2» - 5x^3» #"))) continue;
        funnen = true;
        EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("#Ó-4a - 15a^2»Ò# "))) << u.Svarstext.toStdString();
        EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("ÓB/ #-4x - 15x^2»Ò# "))) << u.Svarstext.toStdString();
    }
    // Without this the special case could drop out of the draws and its assertions would silently
    // never run.
    EXPECT_TRUE(funnen);
}

// 70: the four terms of the question read back and derived; the answer
// must be that derivative at 1, 3 and -0,7, with no stray signs.
TEST_F(Derivata, PolynomMedFyraTermer) {
    std::set<QString> ordningar;
    for (int frö = 1; frö <= 600; ++frö) {
        const auto& u = GenereraMedFrö(70, frö);
        const std::string vem = "frö " + std::to_string(frö);
        const QString f = Träff(u.Uppgiftstext, "#[fgh]\\(x\\) = (.*)# ");
        const QString d = Träff(u.Svarstext, "#[fgh] ?'\\(x\\) = (.*)# ");
        ASSERT_FALSE(f.isEmpty() || d.isEmpty()) << vem;
        // The sign is a leading minus, the start of the text, or an operator with blanks around
        // it. In "-3x^2» + x" the terms are read as minus, 3, x, 2 and as plus, no number, x, no
        // exponent.
        auto it = QRegularExpression(QStringLiteral("(^-|^| - | \\+ )(\\d*)(x?)(?:\\^(\\d+)»)?")).globalMatch(f);
        std::vector<std::pair<long long, long long>> termer;
        QString ordning;
        while (it.hasNext()) {
            const auto m = it.next();
            // The start of the text and all the later parts may be empty, so the pattern can match
            // nothing at all; such a match is not a term.
            if (m.capturedLength() == 0) continue;
            const long long tecken = m.captured(1).contains(u'-') ? -1 : 1;
            const long long k = m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong();
            const long long e = m.captured(3).isEmpty() ? 0 : m.captured(4).isEmpty() ? 1 : m.captured(4).toLongLong();
            // A coefficient of 1 must be left unwritten. The test applies to a lone constant too,
            // so a constant term of 1 also fails.
            EXPECT_FALSE(m.captured(2) == QStringLiteral("1")) << vem;
            termer.emplace_back(tecken * k, e);
            // One digit for the kind of term: 0 a constant, 1 first degree, 2 a higher power with
            // a coefficient, 3 a higher power whose coefficient is 1 or -1. Four digits together
            // describe the order of the terms.
            ordning += QString::number(e == 0 ? 0 : e == 1 ? 1 : k == 1 || k == -1 ? 3 : 2);
        }
        ASSERT_EQ(termer.size(), 4u) << vem << " " << f.toStdString();
        ordningar.insert(ordning);
        // At 1 all powers are equal, so a wrong exponent only shows at the other points; the
        // negative fraction also exposes odd powers with the wrong sign.
        for (const Bråktal x : {Hel(1), Hel(3), Bråktal{-7, 10}}) {
            Bråktal väntat = Hel(0);
            // Constants add nothing and are skipped, and a first-degree term multiplies by
            // Potens(x, 0), which is 1.
            for (const auto& [k, e] : termer)
                if (e > 0) väntat = väntat + Hel(k * e) * Potens(x, static_cast<int>(e - 1));
            const auto v = Värde(d, {{QChar(u'x'), x}});
            ASSERT_TRUE(v) << vem << " " << d.toStdString();
            EXPECT_EQ(*v, väntat) << vem << " " << d.toStdString();
        }
        EXPECT_FALSE(d.contains(QStringLiteral("+ -")) || d.contains(QStringLiteral("- -")) ||
                     d.startsWith(QStringLiteral(" ")) || d.contains(QStringLiteral("  ")))
            << vem << " " << d.toStdString();
    }
    // 24 is 4!, the number of orders in which four terms of different kinds can stand, so each
    // order has to turn up within the 600 seeds.
    EXPECT_EQ(ordningar.size(), 24u);
}

// 71 and 72: the coefficient of every answer form equals n·k/m of the
// question, in lowest terms, and the exponent is n - 1.
TEST_F(Derivata, PotensGenomKonstant) {
    for (const int typ : {71, 72}) {
        for (int frö = 1; frö <= 300; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const auto q = QRegularExpression(QStringLiteral("\\(x\\) = ß(\\d*)x\\^(\\d+)»÷(\\d+)¶# ")).match(u.Uppgiftstext);
            ASSERT_TRUE(q.hasMatch()) << vem;
            const long long k = q.captured(1).isEmpty() ? 1 : q.captured(1).toLongLong();
            const long long n = q.captured(2).toLongLong(), m = q.captured(3).toLongLong();
            // With both n and k sharing no factor with m, n·k/m cannot be shortened, so the answer
            // may keep m as its denominator. For 4x³/7 the coefficient is 12/7.
            EXPECT_EQ(std::gcd(n, m), 1) << vem;
            EXPECT_EQ(std::gcd(k, m), 1) << vem;
            EXPECT_LT(k, m) << vem;
            const Bråktal c = Hel(n * k) / Hel(m);
            const QString e = Txt("x^", n - 1, "»");
            if (typ == 71) {
                EXPECT_LT(n, m) << vem;
                // The answer has two forms, the fraction in front of the power and the power
                // inside the numerator, and each is read on its own. The power is escaped because
                // it contains ^, which is pattern syntax.
                const auto a = QRegularExpression(Txt("\\(x\\) = ß(\\d+)÷(\\d+)¶ ", QRegularExpression::escape(e), "Ò# #eller Ó.*\\(x\\) = Óß(\\d+)", QRegularExpression::escape(e), "÷(\\d+)¶Ò# ")).match(u.Svarstext);
                ASSERT_TRUE(a.hasMatch()) << vem << " " << u.Svarstext.toStdString();
                EXPECT_EQ(Hel(a.captured(1).toLongLong()) / Hel(a.captured(2).toLongLong()), c) << vem;
                EXPECT_EQ(Hel(a.captured(3).toLongLong()) / Hel(a.captured(4).toLongLong()), c) << vem;
            } else {
                // The coefficient is above 1, so writing it as a mixed number gives a whole part
                // of at least 1.
                EXPECT_GT(n * k, m) << vem;
                // The option lets the dot match a line break, so the pattern can reach from the
                // first form of the answer to the second even when they stand on different lines.
                const auto a = QRegularExpression(Txt("\\(x\\) = (.*) ", QRegularExpression::escape(e), "# .*\\(x\\) = #ß(\\d+) ", QRegularExpression::escape(e), "÷(\\d+)¶Ò# "), QRegularExpression::DotMatchesEverythingOption).match(u.Svarstext);
                ASSERT_TRUE(a.hasMatch()) << vem << " " << u.Svarstext.toStdString();
                const QString W = a.captured(1);
                std::optional<Bråktal> w;
                const auto blandat = QRegularExpression(QStringLiteral("^(\\d+)ß(\\d+)÷(\\d+)¶$")).match(W);
                if (blandat.hasMatch()) {
                    // The fraction beside the whole part must be a proper one: 12/7 is written as
                    // 1 and 5/7, never with 12/7 left as it is.
                    EXPECT_LT(blandat.captured(2).toLongLong(), blandat.captured(3).toLongLong()) << vem;
                    w = Hel(blandat.captured(1).toLongLong()) + Hel(blandat.captured(2).toLongLong()) / Hel(blandat.captured(3).toLongLong());
                } else {
                    // A decimal is accepted only for the denominators 4 and 5, where the division
                    // ends: 12/5 is 2,4.
                    EXPECT_TRUE(m == 4 || m == 5) << vem;
                    w = LäsDecimalBråk(W);
                }
                ASSERT_TRUE(w) << vem << " «" << W.toStdString() << "»";
                EXPECT_EQ(*w, c) << vem;
                EXPECT_EQ(Hel(a.captured(2).toLongLong()) / Hel(a.captured(3).toLongLong()), c) << vem;
                // One row has to show the whole path, from the exponent still written as a
                // difference to the final coefficient W. For 4x³/7 it goes from "x^3-1»" over
                // ß12÷7¶ to 1ß5÷7¶.
                EXPECT_TRUE(u.Lösningstext.contains(Txt("¶ · x^", n, "-1» = ß", n * k, "÷", m, "¶ ", e, " = ", W, " ", e, "# "))) << vem;
            }
            EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext)) << vem;
            if (typ == 72 && n == 3 && k == 4 && m == 7) {
                EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("(x) = 1ß5÷7¶ x^2»# "))) << vem;
            }
        }
    }
}

// 73: each fraction of the definition equals (f(a+h) - f(a))/h of k/x, the
// limit and both answer forms equal -k/a²; 74: the rule's row for the same k.
TEST_F(Derivata, KGenomX) {
    for (int frö = 1; frö <= 60; ++frö) {
        const auto& u = GenereraMedFrö(73, frö);
        const std::string vem = "frö " + std::to_string(frö);
        const long long k = Träff(u.Uppgiftstext, "#f\\(x\\) = ß(\\d+)÷x¶#").toLongLong();
        ASSERT_GE(k, 2) << vem;
        QStringList r = Raderna(u.Lösningstext);
        ASSERT_GE(r.size(), 11) << vem;
        // Strips the marks from this row in the list itself; the two rows after it keep theirs,
        // and their patterns look for them.
        const QString r7 = r[6].remove(u'#').trimmed();
        const QStringList delar = r7.split(QStringLiteral(" = "));
        ASSERT_EQ(delar.size(), 2) << vem;
        // This row is the quotient on a common denominator or further reduced, read as one
        // fraction; the next row holds two, the quotient first and its limit after the equals
        // sign.
        const QString r8 = Träff(r[7], "#(ß.*¶)# ");
        const QString r9 = Träff(r[8], "^Í #(ß.*¶) = (- ß.*¶)# ");
        const QString r9b = Träff(r[8], "^Í #(ß.*¶) = (- ß.*¶)# ", 2);
        for (const long long a : {-3, 1, 2}) {
            for (const long long h : {-2, 1, 3}) {
                // k/(a + h) has no value when a + h is 0, which happens for -3 with 3 and for 2
                // with -2.
                if (a + h == 0) continue;
                // With k = 6, a = 1 and h = 1 this is (3 - 6)/1 = -3, and all four fractions must
                // give the same.
                const Bråktal q = (Hel(k) / Hel(a + h) + -(Hel(k) / Hel(a))) / Hel(h);
                for (const QString& t : {delar[0], delar[1], r8, r9}) {
                    const auto v = Vid(t, a, h);
                    ASSERT_TRUE(v) << vem << " " << t.toStdString();
                    EXPECT_EQ(*v, q) << vem << " " << t.toStdString();
                }
            }
            const Bråktal d = -(Hel(k) / (Hel(a) * Hel(a)));
            // The first fraction no longer divides by h, so it can be evaluated at h = 0 and must
            // then equal the limit written beside it.
            EXPECT_EQ(*Vid(r9, a, 0), d) << vem;
            EXPECT_EQ(*Vid(r9b, a, 0), d) << vem;
            // The two answer forms, the fraction over x² and the power with exponent -2, are
            // picked out by separate patterns and held against the same value.
            for (const char* form : {"f '\\(x\\) = (- ß\\d+÷x\\^2»¶)Ò", "Óf '\\(x\\) = (- \\d+x\\^-2»)Ò"}) {
                const auto v = Värde(Träff(u.Svarstext, form), {{QChar(u'x'), Hel(a)}});
                ASSERT_TRUE(v) << vem << " " << form;
                EXPECT_EQ(*v, d) << vem << " " << form;
            }
        }
        EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext)) << vem;
        const auto& u74 = GenereraMedFrö(74, frö);
        const QString k74 = Träff(u74.Uppgiftstext, "#f\\(x\\) = ß(\\d+)÷x¶#");
        EXPECT_GE(k74.toInt(), 3);
        EXPECT_TRUE(u74.Svarstext.contains(Txt("#f '(x) = -1·", k74, "·x^-1-1» = -", k74, "x^-2» = - ß", k74, "÷x^2»¶#"))) << vem;
        EXPECT_TRUE(u74.Svarstext.startsWith(QStringLiteral("Funktionen kan skrivas ")));
        // The whole answer must stand in the solution starting at its ninth character, not just
        // somewhere in it.
        EXPECT_EQ(u74.Lösningstext.mid(8, u74.Svarstext.size()), u74.Svarstext);
    }
    const auto& u = Generera(73, {Drag(9, 2, 9)});
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("- ß9÷x^2»¶"))) << u.Svarstext.toStdString();
}

// 75-77: the function read back as C·x^-n (C = c or c/d); every answer form
// equals -n·C·x^(-n-1) at 1, 3 and -0,7. The mixed number of 77 is read as
// its whole part plus the fraction.
TEST_F(Derivata, NegativaExponenter) {
    const Bråktal xs[] = {Hel(1), Hel(3), Bråktal{-7, 10}};
    bool sett77 = false;
    for (const int typ : {75, 76, 77}) {
        for (int frö = 1; frö <= 400; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            Bråktal C{};
            long long n = 0;
            if (typ == 75) {
                const auto m = QRegularExpression(QStringLiteral("\\(x\\) = (-?\\d+)x\\^-(\\d+)»# ")).match(u.Uppgiftstext);
                ASSERT_TRUE(m.hasMatch()) << vem;
                C = Hel(m.captured(1).toLongLong());
                n = m.captured(2).toLongLong();
            } else {
                // The minus stands outside the fraction and the factor before x is optional, so
                // one pattern reads both types; the test below makes that factor compulsory for 77
                // and forbidden for 76.
                const auto m = QRegularExpression(QStringLiteral("\\(x\\) = (- )?ß(\\d+)÷(\\d*)x\\^(\\d+)»¶# ")).match(u.Uppgiftstext);
                ASSERT_TRUE(m.hasMatch()) << vem;
                const long long d = m.captured(3).isEmpty() ? 1 : m.captured(3).toLongLong();
                EXPECT_EQ(typ == 77, !m.captured(3).isEmpty()) << vem;
                C = Hel(m.captured(1).isEmpty() ? m.captured(2).toLongLong() : -m.captured(2).toLongLong()) / Hel(d);
                n = m.captured(4).toLongLong();
                if (typ == 77) {
                    EXPECT_EQ(std::gcd(d, n), 1) << vem;
                    // Makes the absolute coefficient n·c/d greater than 1, which the mixed form
                    // needs to have a whole part.
                    EXPECT_GT(n * m.captured(2).toLongLong(), d) << vem;
                }
            }
            // x^(-n-1) is written as a division by x^(n+1) because Potens takes no negative
            // exponent. For -5/(7x⁴), C is -5/7 and n is 4, which gives 20/7 divided by x^5.
            const auto derivata = [&](Bråktal x) {
                return Hel(-n) * C / Potens(x, static_cast<int>(n + 1));
            };
            auto it = QRegularExpression(QStringLiteral("'\\(x\\) = (.*?)Ò#")).globalMatch(u.Svarstext);
            int former = 0;
            while (it.hasNext()) {
                const QString form = it.next().captured(1);
                ++former;
                // This form writes its exponent with blanks around the minus, as in "2ß6÷7¶ x^ -
                // 5»"; the pattern takes the 5 without its sign, and the value is found by
                // dividing by that power.
                const auto blandat = QRegularExpression(QStringLiteral("^(- )?(\\d+)ß(\\d+)÷(\\d+)¶ x\\^ - (\\d+)»$")).match(form);
                for (const Bråktal x : xs) {
                    std::optional<Bråktal> v;
                    if (blandat.hasMatch()) {
                        const Bråktal tal = Hel(blandat.captured(2).toLongLong()) +
                                            Hel(blandat.captured(3).toLongLong()) / Hel(blandat.captured(4).toLongLong());
                        EXPECT_GE(blandat.captured(2).toLongLong(), 1) << vem;
                        EXPECT_LT(blandat.captured(3).toLongLong(), blandat.captured(4).toLongLong()) << vem;
                        // The sign covers the whole mixed number: minus 2 and 6/7 is -(2 + 6/7) =
                        // -20/7, not -2 + 6/7.
                        v = (blandat.captured(1).isEmpty() ? tal : -tal) /
                            Potens(x, static_cast<int>(blandat.captured(5).toLongLong()));
                    } else {
                        v = Värde(form, {{QChar(u'x'), x}});
                    }
                    ASSERT_TRUE(v) << vem << " «" << form.toStdString() << "»";
                    EXPECT_EQ(*v, derivata(x)) << vem << " «" << form.toStdString() << "»";
                }
            }
            // Also catches an answer in which no form was recognised, where the loop above would
            // have checked nothing.
            EXPECT_EQ(former, 2) << vem << " " << u.Svarstext.toStdString();
            EXPECT_TRUE(u.Lösningstext.contains(u.Svarstext)) << vem;
            if (typ == 77 && u.Uppgiftstext.contains(QStringLiteral("(x) = - ß5÷7x^4»¶# "))) {
                sett77 = true;
                EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("'(x) = ß20÷7x^5»¶Ò# "))) << vem;
                EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("'(x) = 2ß6÷7¶ x^ - 5»Ò# "))) << vem;
            }
        }
    }
    // The worked case -5/(7x⁴) must have come up among the seeds, otherwise its two exact texts
    // were never compared.
    EXPECT_TRUE(sett77);
}

}  // namespace zok::test
