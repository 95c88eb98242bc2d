// Answer checks of types 19-41, each recomputed from the question's own
// numbers (or the figure data's curve), exactly where the numbers allow.

#include "derivata_fixtur.h"

#include "core/figurdata.h"
#include "core/taltext.h"

#include <QRegularExpression>

#include <cmath>

namespace zok::test {

using namespace derivata;

namespace {

constexpr int kVarv = 120;

std::string Vem(int typ, int frö) { return "typ " + std::to_string(typ) + " frö " + std::to_string(frö); }

Bråktal Br(long long t, long long n = 1) { return Förkorta(Bråktal{t, n}); }

double D(Bråktal b) { return double(b.t) / double(b.n); }

// The value of an expression of the page for one letter's value.
std::optional<Bråktal> Med(const QString& text, QChar bokstav, Bråktal v) {
    QString t = text;
    t.remove(u'#').remove(u'Ó').remove(u'Ò');
    return Värde(t.trimmed(), {{bokstav, v}});
}

// The function text of "#F(x) = E# " and its value at x.
QString Funktionen(const QString& fråga) {
    return Fånga(fråga, "#[fgh]\\(x\\) = ([^#]*)#")[1];
}

}  // namespace

// 23-25: f(x0), f(x0 + 0,1), dy and k from the function text, exactly; the
// value table, the slope row and the answer agree with them.
TEST_F(Derivata, NumeriskDerivering) {
    for (const int typ : {23, 24, 25}) {
        for (int frö = 1; frö <= kVarv; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            const QString E = Funktionen(u.Uppgiftstext);
            const QStringList r = Raderna(u.Svarstext.contains(QStringLiteral("Värdetabell")) ? u.Svarstext
                                                                                                 : u.Lösningstext);
            const int bas = r[0].startsWith(QStringLiteral("(Numerisk")) ? 1 : 0;
            const auto x = Fånga(r[bas + 2], "#x +(-?\\d+) +(-?\\d+,\\d)# ");
            const long long x0 = H(x[1]);
            const Bråktal x1 = Br(10 * x0 + 1, 10);
            ASSERT_EQ(*Tal(x[2]), x1) << vem;
            const auto yP = Med(E, u'x', Br(x0)), y1 = Med(E, u'x', x1);
            ASSERT_TRUE(yP && y1) << vem;
            const Bråktal dy = *y1 + Br(-1) * *yP, k = dy * Br(10);
            const auto y = Fånga(r[bas + 3], "\\(x\\) +(-?\\d+) +(-?[\\d,]+)# ");
            EXPECT_EQ(*Tal(y[1]), *yP) << vem;
            EXPECT_EQ(*Tal(y[2]), *y1) << vem;
            const auto s = Fånga(r[bas + 6], "= #ß(-?[\\d,]+)÷0,1¶ = (-?[\\d,]+)#\\s*$");
            EXPECT_EQ(*Tal(s[1]), dy) << vem;
            EXPECT_EQ(*Tal(s[2]), k) << vem;
            // Every fraction of the row is the same k.
            for (const QStringList& m : [&] {
                     std::vector<QStringList> v;
                     auto it = QRegularExpression(QStringLiteral("ß([^÷]*)÷([^¶]*)¶")).globalMatch(r[bas + 6]);
                     while (it.hasNext()) v.push_back(it.next().capturedTexts());
                     return v;
                 }())
                EXPECT_EQ(*Tal(m[1]) / *Tal(m[2]), k) << vem << " " << m[0].toStdString();
            const long long svar = H(Fånga(u.Svarstext, "Ók Ã (-?\\d+)Ò")[1]);
            EXPECT_LE(std::fabs(D(k) - double(svar)), 0.5) << vem;
        }
    }
}

// 26-30: the test expands f(a+h) itself; every row after "=" is the same
// polynomial in h (checked at three values of h).
TEST_F(Derivata, FunktionsvärdenMedH) {
    for (const int typ : {26, 27, 28, 29, 30}) {
        for (int frö = 1; frö <= kVarv; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            if (typ == 26) {
                // Each row: x and its square, the letter as 5.
                const QStringList r = Raderna(u.Svarstext);
                ASSERT_GE(r.size(), 8) << vem;
                for (int i = 3; i <= 7; ++i) {
                    const auto c = Fånga(r[i], "#    (.+?)  +(\\S.*)# ");
                    for (const long long h : {0, 1, 3}) {
                        Bokstavsvärden v = {{u'h', Br(h)}, {u'a', Br(5)}, {u'b', Br(5)}, {u'c', Br(5)}};
                        const auto x = Värde(c[1], v), y = Värde(c[2], v);
                        ASSERT_TRUE(x && y) << vem << " rad " << i;
                        EXPECT_EQ(*y, *x * *x) << vem << " rad " << i;
                    }
                }
                continue;
            }
            const QString E = Funktionen(u.Uppgiftstext);
            const long long a = H(Fånga(u.Svarstext, "[fg]\\((-?\\d+) ?\\+ ?h\\)")[1]);
            int rader = 0;
            for (const QString& rad : Raderna(u.Lösningstext)) {
                const int i = rad.indexOf(QStringLiteral(") = "));
                if (i < 0 || (!rad.contains(QStringLiteral("+h)")) && !rad.contains(QStringLiteral(" + h)")))) continue;
                ++rader;
                for (const long long h : {0, 1, 2}) {
                    const auto v = Med(rad.mid(i + 4), u'h', Br(h));
                    const auto f = Med(E, u'x', Br(a + h));
                    ASSERT_TRUE(v && f) << vem << " «" << rad.toStdString() << "»";
                    EXPECT_EQ(*v, *f) << vem << " «" << rad.toStdString() << "»";
                }
            }
            EXPECT_EQ(rader, typ <= 28 ? 4 : typ == 29 ? 5 : 6) << vem;
        }
    }
}

// 31, 32: answer·h equals the numerator; 33-38: the limit is the value of
// the expression at h = 0.
TEST_F(Derivata, FörkortningOchGränsvärden) {
    for (int frö = 1; frö <= kVarv; ++frö) {
        for (const int typ : {31, 32}) {
            const auto& u = GenereraMedFrö(typ, frö);
            const auto t = Fånga(u.Uppgiftstext, "ß([^÷]*)÷h¶")[1];
            QString svar = Fånga(u.Svarstext, "Svar: (.*)Ò")[1];
            for (const long long h : {1, 2, 7}) {
                const auto T = Med(t, u'h', Br(h)), S = Med(svar, u'h', Br(h));
                ASSERT_TRUE(T && S) << Vem(typ, frö);
                EXPECT_EQ(*S * Br(h), *T) << Vem(typ, frö);
            }
        }
        for (const int typ : {35, 36, 37, 38}) {
            const auto& u = GenereraMedFrö(typ, frö);
            const auto c = Fånga(u.Svarstext, "Í  ?\\((.*)\\) = Ó(.*?)(?:#Ò|Ò#) ");
            // The letter of 37 and 38 (a-e, f, x) stands for 11; the marks of
            // an empty and a squared exponent are read as written.
            QString E = c[1], R = c[2];
            for (QString* s : {&E, &R}) {
                s->replace(QStringLiteral("^»"), QString()).replace(QStringLiteral("^²»"), QStringLiteral("²"));
                s->replace(QRegularExpression(QStringLiteral("[a-fx]")), QStringLiteral("·11"));
                s->replace(QRegularExpression(QStringLiteral("(^|[ (])·")), QStringLiteral("\\1"));
            }
            const auto vid0 = Med(E, u'h', Br(0)), gräns = Med(R, u'h', Br(0));
            ASSERT_TRUE(vid0 && gräns) << Vem(typ, frö) << " " << E.toStdString() << " | " << R.toStdString();
            EXPECT_EQ(*vid0, *gräns) << Vem(typ, frö);
        }
    }
}

// 19-21: the slope row's first fraction, from the written points, equals
// the second and gives the answer at two figures, within 2 % of the true
// slope at the marked point.
TEST_F(Derivata, GrafiskDerivering) {
    for (const int typ : {19, 20, 21}) {
        for (int frö = 1; frö <= kVarv; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            const Figurdata f(u.FigurParameterSvar);
            const double k = typ == 21 ? f.Tal(10) : f.Tal(6);
            const double x0 = typ == 21 ? f.Tal(8) : f.Tal(4);
            EXPECT_NEAR(k, 2 * f.Tal(1) * x0 + f.Tal(2), 1e-5) << vem;
            const auto c = Fånga(u.Lösningstext, "#k Ã ß([^÷]*)÷([^¶]*)¶ = ß([^÷]*)÷([^¶]*)¶ +[=Ã] (-?[\\d,]+)# ");
            const auto t1 = Tal(c[1]), n1 = Tal(c[2]), t2 = Tal(c[3]), n2 = Tal(c[4]), svar = Tal(c[5]);
            ASSERT_TRUE(t1 && n1 && t2 && n2 && svar) << vem;
            const double k2 = D(*t2 / *n2);
            EXPECT_EQ(*t1 / *n1, *t2 / *n2) << vem << " " << c[0].toStdString();
            EXPECT_EQ(AvrundaGällande(k2, 2), D(*svar)) << vem;
            EXPECT_LE(std::fabs(D(*svar) - k), 0.02 * std::fabs(k) + 0.05) << vem;
            EXPECT_TRUE(u.Svarstext.contains(Txt("Ók Ã ", c[5], "Ò"))) << vem;
        }
    }
}

// 22: the three slopes from the curve of the figure data; A is nearest the
// tangent.
TEST_F(Derivata, SekanterMotTangenten) {
    for (int frö = 1; frö <= 40; ++frö) {
        const auto& u = GenereraMedFrö(22, frö);
        const Figurdata f(u.FigurParameter);
        const double a = f.Tal(1), b = f.Tal(2), c = f.Tal(3), x0 = f.Tal(4);
        const double d = f.TalSomHeltal(5) <= 2 ? 1 : -1;
        const auto y = [&](double x) { return a * x * x + b * x + c; };
        const double tangent = 2 * a * x0 + b;
        double närmast = 1e9;
        char bästa = ' ';
        for (const auto& [namn, s] : {std::pair{'A', 1.0}, {'B', 3.0}, {'C', 6.0}}) {
            const double k = (y(x0 + d * s) - y(x0)) / (d * s);
            const auto v = Tal(Fånga(u.Uppgiftstext, (std::string("Sekant ") + namn + " har #k Ã (-?\\d+,\\d\\d)# ").c_str())[1]);
            ASSERT_TRUE(v);
            EXPECT_NEAR(D(*v), k, 0.005 + 1e-6) << frö << namn;
            if (std::fabs(k - tangent) < närmast) närmast = std::fabs(k - tangent), bästa = namn;
        }
        EXPECT_EQ(bästa, 'A');
    }
}

}  // namespace zok::test
