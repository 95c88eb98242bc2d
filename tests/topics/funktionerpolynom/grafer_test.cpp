// The graph types of topic 23 (12-24, 32, 33, 41), checked independently
// of the generator: each answer is recomputed from the curve of the figure
// data (values, real roots of f(x) = y0, zeros and extreme points), the
// letters of the five-line and four-graph figures are read off the
// recording surface and must lie on the graph the answer pairs them with,
// and the worked cases give their known texts.

#include "funktioner_fixtur.h"

#include "core/dispatcher.h"
#include "core/figurdata.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "platform/inspelningsyta.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace zok::test::funktioner {
namespace {

using Graftyper = Funktioner;

using Fn = std::function<double(double)>;

// Every real root of g in -6..6 (sign changes on a fine grid, then bisection;
// a root that only touches the axis is found by the grid minimum).
std::vector<double> GrafRötter(const Fn& g) {
    std::vector<double> r;
    const double h = 0.001;
    for (double x = -6; x < 6; x += h) {
        const double a = g(x), b = g(x + h);
        if (a == 0) { r.push_back(x); continue; }
        if ((a < 0) != (b < 0) && b != 0) {
            double lo = x, hi = x + h;
            for (int i = 0; i < 60; ++i) {
                const double m = (lo + hi) / 2;
                ((g(lo) < 0) == (g(m) < 0) ? lo : hi) = m;
            }
            r.push_back((lo + hi) / 2);
        }
    }
    return r;
}

double Komma(QString s) { return s.replace(u',', u'.').toDouble(); }

std::vector<double> Tal(const QString& text, const char* mönster) {
    std::vector<double> v;
    const QRegularExpression re(QString::fromUtf8(mönster));
    for (auto it = re.globalMatch(text); it.hasNext();) v.push_back(Komma(it.next().captured(1)));
    return v;
}

// The polynomial of fields första.. (highest power first) of figure data.
Fn GrafPolynom(const QString& data, int första, int grad) {
    const Figurdata f(data);
    std::vector<double> k;
    for (int i = 0; i <= grad; ++i) k.push_back(f.Tal(första + i));
    return [k](double x) {
        double y = 0;
        for (double c : k) y = y * x + c;
        return y;
    };
}

// The coefficients (index = power) of a polynomial as the equation writer
// prints it: "-0,5x³ + 2x² - x + 1,25", exponents "³", "²" or "^3»", "^2»".
std::array<double, 5> LäsPolynom(QString t) {
    t.remove(u' ');
    t.replace(QStringLiteral("^4»"), QStringLiteral("⁴")).replace(QStringLiteral("^3»"), QStringLiteral("³"))
        .replace(QStringLiteral("^2»"), QStringLiteral("²"));
    std::array<double, 5> k{};
    const QRegularExpression term(QStringLiteral("([+-]?)(\\d+(?:,\\d+)?)?(x([⁴³²]?))?"));
    int pos = 0;
    while (pos < t.size()) {
        const auto m = term.match(t, pos, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch() || m.capturedLength() == 0) {
            ADD_FAILURE() << "oläsbart: " << t.toStdString();
            return k;
        }
        const double tal = m.captured(2).isEmpty() ? 1.0 : Komma(m.captured(2));
        const double v = m.captured(1) == "-" ? -tal : tal;
        const QString e = m.captured(4);
        const int grad = m.captured(3).isEmpty() ? 0 : e == "⁴" ? 4 : e == "³" ? 3 : e == "²" ? 2 : 1;
        k[grad] += v;
        pos += m.capturedLength();
    }
    return k;
}

std::string Vem(int typ, int frö) { return "typ " + std::to_string(typ) + " frö " + std::to_string(frö); }

// 19-24: the value at the asked x, and every real root of f(x) = y0 in the
// window, agree with the answer to one decimal.
TEST_F(Graftyper, AvläsningarStämmerMedKurvan) {
    for (int typ = 19; typ <= 24; ++typ) {
        const bool kubisk = typ >= 22;
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            const Fn f = GrafPolynom(u.FigurParameter, 1, kubisk ? 3 : 2);
            const bool värde = typ != 20 && typ != 23;
            const bool xvärden = typ != 19 && typ != 22;
            if (värde) {
                const QStringList c = Fånga(u.Svarstext, "[fgh]\\((-?\\d+)\\) Ã (-?\\d+,\\d)Ò");
                EXPECT_NEAR(f(H(c[1])), Komma(c[2]), 0.0501) << vem;
                EXPECT_NE(c[2], QStringLiteral("-0,0")) << vem;
            }
            if (xvärden) {
                const double y0 = H(Fånga(u.Uppgiftstext, "[fgh]\\(x\\) = (-?\\d+)")[1]);
                const std::vector<double> rötter = GrafRötter([&](double x) { return f(x) - y0; });
                std::vector<double> svar = Tal(u.Svarstext, "Ã (-?\\d+(?:,\\d)?)[Ò,]");
                if (värde) svar.erase(svar.begin());
                std::sort(svar.begin(), svar.end());
                ASSERT_EQ(svar.size(), rötter.size()) << vem << " " << u.Svarstext.toStdString();
                for (std::size_t i = 0; i < svar.size(); ++i) EXPECT_NEAR(rötter[i], svar[i], 0.0501) << vem;
            }
        }
    }
}

// 32 and 33: zeros and extreme points of the figure's curve.
TEST_F(Graftyper, NollställenOchExtrempunkter) {
    for (int typ : {32, 33}) {
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            const int grad = typ == 32 ? 2 : 3;
            const Fn f = GrafPolynom(u.FigurParameter, 1, grad);
            const Figurdata k(u.FigurParameter);
            // Zeros: a double zero (the vertex on the axis) counts once.
            std::vector<double> nollor;
            for (double x : GrafRötter(f))
                if (nollor.empty() || x - nollor.back() > 0.02) nollor.push_back(x);
            if (typ == 32 && nollor.empty()) {
                const double xv = -k.Tal(2) / (2 * k.Tal(1));
                if (std::fabs(f(xv)) < 1e-4) nollor.push_back(xv);
            }
            const QString nollrad = u.Svarstext.left(u.Svarstext.indexOf(typ == 32 ? "ÓB/" : "Extrempunkter"));
            const std::vector<double> svar = Tal(nollrad, "Ã\\((-?\\d+,\\d);0");
            std::vector<double> sorterade = svar;
            std::sort(sorterade.begin(), sorterade.end());
            ASSERT_EQ(sorterade.size(), nollor.size()) << vem << " " << u.Svarstext.toStdString();
            for (std::size_t i = 0; i < nollor.size(); ++i) EXPECT_NEAR(nollor[i], sorterade[i], 0.0501) << vem;
            for (double x : nollor) EXPECT_LT(std::fabs(x), 5.5) << vem << ": a zero on the frame";
            // Extreme points from the derivative.
            std::vector<std::pair<double, double>> ext;
            if (typ == 32) {
                const double xv = -k.Tal(2) / (2 * k.Tal(1));
                ext.push_back({xv, f(xv)});
                const bool max = k.Tal(1) < 0;
                EXPECT_TRUE(u.Svarstext.contains(max ? "Maxpunkt i Ã" : "Minpunkt i Ã")) << vem;
            } else {
                const Fn d = [&](double x) { return (3 * k.Tal(1) * x + 2 * k.Tal(2)) * x + k.Tal(3); };
                const std::vector<double> s = GrafRötter(d);
                ASSERT_EQ(s.size(), 2u) << vem;
                const bool maxFörst = k.Tal(1) > 0;
                ext.push_back({maxFörst ? s[0] : s[1], f(maxFörst ? s[0] : s[1])});   // the maximum
                ext.push_back({maxFörst ? s[1] : s[0], f(maxFörst ? s[1] : s[0])});   // the minimum
            }
            const QRegularExpression re(QStringLiteral("punkt(?: i|:) (?:#Ó)?Ã\\((-?\\d+,\\d);(-?\\d+,\\d)\\)"));
            std::size_t i = 0;
            for (auto it = re.globalMatch(u.Svarstext); it.hasNext(); ++i) {
                const auto m = it.next();
                ASSERT_LT(i, ext.size()) << vem;
                EXPECT_NEAR(Komma(m.captured(1)), ext[i].first, 0.0501) << vem;
                EXPECT_NEAR(Komma(m.captured(2)), ext[i].second, 0.0501) << vem;
            }
            EXPECT_EQ(i, ext.size()) << vem;
        }
    }
}

// 41: the outer extreme point named global is the lower one of two minima
// (the higher of two maxima) of the drawn quartic; B is always local.
TEST_F(Graftyper, GlobalExtrempunktPåFjärdegradaren) {
    for (int frö = 1; frö <= 80; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(41, frö);
        const std::string vem = Vem(41, frö);
        const Fn f = GrafPolynom(u.FigurParameter, 1, 4);
        const Figurdata k(u.FigurParameter);
        const Fn d = [&](double x) {
            return ((4 * k.Tal(1) * x + 3 * k.Tal(2)) * x + 2 * k.Tal(3)) * x + k.Tal(4);
        };
        const std::vector<double> s = GrafRötter(d);
        ASSERT_EQ(s.size(), 3u) << vem;
        const bool minima = k.Tal(1) > 0;
        const double vA = f(s[0]), vC = f(s[2]);
        const bool Cglobal = minima ? vC < vA : vC > vA;
        EXPECT_TRUE(u.Svarstext.contains(Txt("Ó", Cglobal ? "C" : "A", "Ò är en #Óglobal ")))
            << vem << " " << u.Svarstext.toStdString();
        EXPECT_TRUE(u.Svarstext.contains(Txt("ÓBÒ är en Ólokal ", minima ? "max" : "min"))) << vem;
        for (double x : s) EXPECT_LT(std::fabs(f(x)), 5.0) << vem;
        // The answer figure's letters stand at the extreme points.
        const Figurdata sv(u.FigurParameterSvar);
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(sv.Tal(6 + 2 * j), s[j], 0.21) << vem;   // the first sample after the turn
            EXPECT_NEAR(sv.Tal(7 + 2 * j), f(s[j]), 0.05) << vem;
        }
    }
}

// The letters a figure writes, centred on their points, read back from the
// recording surface as coordinates of the default window at 9000 twips.
std::map<QString, std::pair<double, double>> Bokstäver(int typ, char bild, const QString& data) {
    InspelningsYta yta;
    yta.SättMätare([](const QString& t, const Ritläge& l) {
        return Textmått{0.6 * l.storlek * 20 * t.size(), l.storlek * 20.0};
    });
    MedUt ut(yta);
    constexpr double X0 = 500, Y0 = 700, b = 9000;
    yta.SetCurrentX(X0);
    yta.SetCurrentY(Y0);
    Generator<frmFunktionerPolynom>().KörFrånFormuläret(typ, 1, false, QString(QLatin1Char(bild)), data, data, b);
    std::map<QString, std::pair<double, double>> ut2;
    for (const Ritning& r : yta.Logg()) {
        if (r.slag != Ritslag::Text || r.text.size() != 1 || !r.text[0].isUpper()) continue;
        const Textmått m{0.6 * r.läge.storlek * 20, r.läge.storlek * 20.0};
        const double x = (r.x1 + m.bredd / 2 - X0 - b / 2) / 750, y = (Y0 + b / 2 - r.y1 - m.höjd / 2) / 750;
        ut2[r.text] = {x, y};
    }
    return ut2;
}

// 12 and 13: each letter of the five-line figure lies on the line that the
// answer gives that letter, and no two letters share a point.
TEST_F(Graftyper, FemLinjersBokstäverPåSinaLinjer) {
    for (int typ : {12, 13}) {
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            const auto pos = Bokstäver(typ, typ == 12 ? 'f' : 's',
                                       typ == 12 ? u.FigurParameter : u.FigurParameterSvar);
            ASSERT_EQ(pos.size(), 5u) << vem;
            const QString s = QString(u.Lösningstext).remove(u'Ó').remove(u'Ò').remove(u'#');
            const QStringList c = Fånga(s, "f\\(x\\) = (-?\\d+) är linje ([A-E])");
            EXPECT_NEAR(pos.at(c[2]).second, H(c[1]), 0.01) << vem;
            const QStringList v = Fånga(s, "x = (-?\\d+) är linje ([A-E])");
            EXPECT_NEAR(pos.at(v[2]).first, H(v[1]), 0.01) << vem;
            const QRegularExpression lutande(QStringLiteral("[ghp]\\(x\\) = (-?\\d,\\d)x ([+-]) (\\d) är linje ([A-E])"));
            int n = 0;
            for (auto it = lutande.globalMatch(s); it.hasNext(); ++n) {
                const auto m = it.next();
                const double k = Komma(m.captured(1));
                const double mm = (m.captured(2) == "-" ? -1 : 1) * m.captured(3).toDouble();
                const auto [x, y] = pos.at(m.captured(4));
                EXPECT_NEAR(y, k * x + mm, 0.01) << vem << " " << m.captured(0).toStdString();
            }
            EXPECT_EQ(n, 3) << vem;
            for (auto a = pos.begin(); a != pos.end(); ++a)
                for (auto b = std::next(a); b != pos.end(); ++b)
                    EXPECT_GE(std::hypot(a->second.first - b->second.first, a->second.second - b->second.second),
                              0.45)
                        << vem << " " << a->first.toStdString() << b->first.toStdString();
        }
    }
}

// 12 and 13: the horizontal line f(x) = c and the vertical line x = d lie
// on grid lines; they are drawn heavier than the grid, on paper and on the
// screen, so they stand out from it, and the layout's line factor is as it
// was after the figure.
TEST_F(Graftyper, FemLinjerTjockareÄnRutnätet) {
    const Uppgiftsplats& u = GenereraMedFrö(12, 1);
    const Figurdata d(u.FigurParameter);
    const double c = d.Tal(1), dd = d.Tal(2);
    for (const bool påPapper : {false, true}) {
        InspelningsYta yta;
        MedUt ut(yta, påPapper);
        constexpr double X0 = 500, Y0 = 700, b = 2700;
        yta.SetCurrentX(X0);
        yta.SetCurrentY(Y0);
        Generator<frmFunktionerPolynom>().KörFrånFormuläret(12, 1, false, QStringLiteral("f"), u.FigurParameter,
                                                             u.FigurParameter, b);
        EXPECT_EQ(Layout().Linjefaktor, 1);
        // The window -6..6 in 12 steps: the grid lines are a twelfth apart.
        const double ruta = b / 12, yc = Y0 + b / 2 - c * ruta, xd = X0 + b / 2 + dd * ruta;
        int rutnät = 0, vågrät = 0, lodrät = 0;
        for (const Ritning& r : yta.Logg()) {
            if (r.slag != Ritslag::Linje) continue;
            if (r.y1 == r.y2 && std::abs(r.y1 - yc) < 1 && r.x2 - r.x1 > b / 2) vågrät = std::max(vågrät, r.läge.linjebredd);
            if (r.x1 == r.x2 && std::abs(r.x1 - xd) < 1 && std::abs(r.y2 - r.y1) > b / 2)
                lodrät = std::max(lodrät, r.läge.linjebredd);
            // a grid line that no line of the exercise lies on
            const double rad = Y0 + (c == 5 ? 11 : 1) * ruta;
            if (r.y1 == r.y2 && std::abs(r.y1 - rad) < 1) rutnät = std::max(rutnät, r.läge.linjebredd);
        }
        SCOPED_TRACE(påPapper ? "på papper" : "på skärmen");
        ASSERT_GT(rutnät, 0);
        EXPECT_GE(vågrät, 2 * rutnät + 1);
        EXPECT_GE(lodrät, 2 * rutnät + 1);
    }
}

// 18: each listed function is the figure's graph of that kind (its
// coefficients those of the figure to two decimals), and the letter the
// answer pairs it with stands on that graph and nearer to it than to any
// other graph.
TEST_F(Graftyper, FyraGraferParasIhop) {
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(18, frö);
        const std::string vem = Vem(18, frö);
        const auto pos = Bokstäver(18, 'f', u.FigurParameter);
        ASSERT_EQ(pos.size(), 4u) << vem;
        const Figurdata d(u.FigurParameter);
        // Coefficients of f, g, h, p from the figure data, index = power.
        const std::array<std::array<double, 4>, 4> grafer = {{{d.Tal(4), d.Tal(3), d.Tal(2), d.Tal(1)},
                                                              {d.Tal(7), d.Tal(6), d.Tal(5), 0},
                                                              {d.Tal(10), d.Tal(9), d.Tal(8), 0},
                                                              {d.Tal(12), d.Tal(11), 0, 0}}};
        const auto värde = [](const std::array<double, 4>& k, double x) {
            return ((k[3] * x + k[2]) * x + k[1]) * x + k[0];
        };
        const QString fråga = QString(u.Uppgiftstext).remove(u'#');
        const char* namn[4] = {"f", "g", "h", "p"};
        for (int i = 0; i < 4; ++i) {
            const QString uttryck =
                Fånga(fråga, (std::string(namn[i]) + "\\(x\\) = ([^\\n]*?) ?\\n").c_str())[1].trimmed();
            const auto k = LäsPolynom(uttryck);
            for (int p = 0; p <= 3; ++p) EXPECT_NEAR(k[p], grafer[i][p], 0.0051) << vem << " " << namn[i] << p;
            const QString bokstav =
                Fånga(u.Svarstext, (std::string("FUNKTIONEN #Ó") + namn[i] + "\\(x\\) är ([A-D])").c_str())[1];
            const auto [x, y] = pos.at(bokstav);
            EXPECT_NEAR(värde(grafer[i], x), y, 0.01) << vem << " " << namn[i];
            for (int j = 0; j < 4; ++j)
                if (j != i) { EXPECT_GT(std::fabs(värde(grafer[j], x) - y), 0.3) << vem << " " << namn[i] << " by " << namn[j]; }
        }
    }
}

// 15: the two graphs named with a common y-intercept have it, the bluntest
// is the one with the x² coefficient nearer zero, the odd one opens the
// other way; each answer letter stands on its own parabola.
TEST_F(Graftyper, TreParablerParasIhop) {
    for (int frö = 1; frö <= 80; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(15, frö);
        const std::string vem = Vem(15, frö);
        std::map<QString, std::array<double, 3>> P;
        const QRegularExpression re(QStringLiteral("#([ABC])/ y = ([^#]*)#"));
        for (auto it = re.globalMatch(u.Uppgiftstext); it.hasNext();) {
            const auto m = it.next();
            const QString e = m.captured(2);
            const auto k = LäsPolynom(e);
            P[m.captured(1)] = {k[2], k[1], k[0]};
        }
        ASSERT_EQ(P.size(), 3u) << vem;
        const QStringList c = Fånga(u.Svarstext, "Graf ([ABC]) och graf ([ABC]) skär y-axeln i samma punkt \\((-?\\d+)\\)"
                                                 ".*trubbigaste´´ av dem är graf ([ABC]).*Graf ([ABC]) är den med (max|min)");
        EXPECT_NEAR(P[c[1]][2], H(c[3]), 1e-6) << vem;
        EXPECT_NEAR(P[c[2]][2], H(c[3]), 1e-6) << vem;
        const QString trubbig = c[4], annan = c[4] == c[1] ? c[2] : c[1];
        EXPECT_LT(std::fabs(P[trubbig][0]), std::fabs(P[annan][0])) << vem;
        EXPECT_EQ(P[c[5]][0] < 0, c[6] == "max") << vem;
        EXPECT_EQ(P[c[1]][0] < 0, P[c[5]][0] > 0) << vem;
        const Figurdata f(u.FigurParameterSvar);
        for (int i = 0; i < 3; ++i) {
            const auto& k = P[f.Text(10 + 3 * i)];
            const double x = f.Tal(11 + 3 * i);
            EXPECT_NEAR((k[0] * x + k[1]) * x + k[2], f.Tal(12 + 3 * i), 0.6) << vem;
        }
    }
}

// The x³ coefficient and the stationary points of a listed cubic "y = ...".
struct Kubik {
    double a = 0, b = 0, c = 0;
};
Kubik LäsKubik(const QString& e) {
    const auto k = LäsPolynom(e);
    return {k[3], k[2], k[1]};
}

// 16: the listed cubic with a positive x³ term is the one on the side the
// question names (its stationary points lie on that side of the y-axis).
TEST_F(Graftyper, TecknetPåX3TermenMotSidan) {
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(16, frö);
        const std::string vem = Vem(16, frö);
        const QRegularExpression re(QStringLiteral("Den (vänstra|högra) är funktionen  \\n#y = ([^#]*)#"));
        int n = 0;
        for (auto it = re.globalMatch(u.Uppgiftstext); it.hasNext(); ++n) {
            const auto m = it.next();
            const Kubik k = LäsKubik(m.captured(2));
            const double mitt = -k.b / (3 * k.a);   // midway between the stationary points
            EXPECT_EQ(mitt < 0, m.captured(1) == "vänstra") << vem;
            EXPECT_EQ(k.a > 0, n == 0) << vem << ": the positive cubic is named first";
        }
        EXPECT_EQ(n, 2) << vem;
    }
}

// 17: the one listed equation with a negative x³ term is the mirrored curve
// and has the shape the answer names.
TEST_F(Graftyper, NegativX3TermensKurva) {
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(17, frö);
        const std::string vem = Vem(17, frö);
        const QRegularExpression re(QStringLiteral("#y = ([^#]*)#"));
        int negativa = 0;
        for (auto it = re.globalMatch(u.Uppgiftstext); it.hasNext();) {
            const Kubik k = LäsKubik(it.next().captured(1));
            if (k.a >= 0) continue;
            ++negativa;
            const double D = 4 * k.b * k.b - 12 * k.a * k.c;   // discriminant of the slope
            const char* väntad = D > 1e-6 ? "Den med en max- och en minpunkt"
                                 : D > -1e-6 ? "Den med terrasspunkt"
                                             : "Den, som inte har lutningen noll";
            EXPECT_TRUE(u.Svarstext.contains(QString::fromUtf8(väntad))) << vem << " D " << D;
        }
        EXPECT_EQ(negativa, 1) << vem;
    }
}

// The worked cases with chosen draws.
TEST_F(Graftyper, RäknadeFall) {
    {   // 32: p -1, n 5, q 3, v 1
        const Uppgiftsplats& u = Generera(32, {Drag(-1, -4, 4), Drag(5, 2, 8), Drag(3, -4, 4), Drag(1, 1, 4)});
        EXPECT_EQ(u.FigurParameter, QStringLiteral("-0.48£-0.96£2.52"));
        EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("ÓÃ(1,5;0) Ò"))) << u.Svarstext.toStdString();
        EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("Maxpunkt i Ã(-1,0;3,0)Ò")));
    }
    {   // 33: case 1, zeros -4, 0, 3, k 3
        const Uppgiftsplats& u =
            Generera(33, {Drag(1, 1, 2), Drag(-4, -5, -3), Drag(0, -3, 3), Drag(3, 1, 5), Drag(3, 2, 5)});
        EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("Maxpunkt: #ÓÃ(-2,4;3,0)Ò#")));
        EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("Minpunkt: #ÓÃ(1,7;-1,8)Ò#")));
        EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("#ÓÃ(0,0;0,0)Ò,# ")));
    }
    {   // 41: zeros -4, -2, 1, 4, case 1
        const Uppgiftsplats& u =
            Generera(41, {Drag(-4, -5, -3), Drag(4, 3, 5), Drag(-2, -3, 0), Drag(1, -1, 3), Drag(1, 1, 2)});
        const Figurdata f(u.FigurParameterSvar);
        EXPECT_NEAR(f.Tal(1), std::pow(0.95, 52), 1e-5);   // 52 passes
        const double väntat[6] = {-3.1, -2.02, -0.3, 2.46, 3.0, -4.91};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(f.Tal(6 + i), väntat[i], 0.02) << i;
        EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("ÓCÒ är en #Óglobal minpunktÒ.# ")));
    }
    {   // 17: e 3 (a -3, b 0, h 0, k 1, e 3, g 2, u 1, v 1, n 1, r 1)
        const Uppgiftsplats& u =
            Generera(17, {Drag(-3, -4, -3), Drag(0, -2, 2), Drag(0, -1, 1), Drag(1, -2, 2), Drag(3, 3, 4),
                          Drag(2, -2, 2), Drag(1, 1, 2), Drag(1, 1, 2), Drag(1, 1, 3), Drag(1, 1, 6)});
        const Figurdata f(u.FigurParameter);
        EXPECT_NEAR(f.Tal(11), 27.54, 1e-4);
        EXPECT_NEAR(f.Tal(12), 2 - 28.62, 1e-4);
        EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("27,54x - 26,62"))) << u.Uppgiftstext.toStdString();
    }
}

// Drawing a figure consumes no random numbers: the generator's next draw is
// the same with and without drawing every figure of the graph types.
TEST_F(Graftyper, FigurerDrarIngaSlumptal) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (int typ : {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 32, 33, 41}) {
        const Uppgiftsplats& u = GenereraMedFrö(typ, 5);
        const QString f = u.FigurParameter, s = u.FigurParameterSvar;
        StandardSlump().Frö(77);
        for (const char* bild : {"f", "s"})
            Generator<frmFunktionerPolynom>().KörFrånFormuläret(typ, 1, false, QString::fromLatin1(bild), f, s, 3000);
        const double efter = Rnd();
        StandardSlump().Frö(77);
        EXPECT_EQ(Rnd(), efter) << typ;
    }
}

// The drawn cubic, constant term included, passes through (x, f(x)) at every
// grid line inside the square: the reading (22, 33), range (80) and
// derivative (91) figures, each read against the window its figure method
// asks for, with the polyline interpolated at the grid line's twip.
TEST_F(Graftyper, KubiskKurvaGenomGrafensPunkter) {
    InspelningsYta yta;
    MedUt ut(yta);
    constexpr double X0 = 300, Y0 = 700, b = 9000;
    struct Fall {
        int typ;
        char bild;
        int första;      // the field of the x³ coefficient; the other three follow
        bool egetFönster;  // window in fields 5..8 (80), else -6..6
    };
    int medKonstant = 0;
    for (const Fall& fall : {Fall{22, 'f', 1, false}, Fall{33, 'f', 1, false}, Fall{80, 's', 1, true},
                             Fall{91, 's', 5, false}}) {
        for (int frö = 1; frö <= 25; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(fall.typ, frö);
            const QString data = fall.bild == 'f' ? u.FigurParameter : u.FigurParameterSvar;
            const Figurdata d(data);
            const double a = d.Tal(fall.första), b2 = d.Tal(fall.första + 1), c = d.Tal(fall.första + 2),
                         e = d.Tal(fall.första + 3);
            if (e != 0) ++medKonstant;
            const auto f = [&](double x) { return ((a * x + b2) * x + c) * x + e; };
            yta.TömLogg();
            yta.SetCurrentX(X0);
            yta.SetCurrentY(Y0);
            Generator<frmFunktionerPolynom>().KörFrånFormuläret(fall.typ, 1, false, QString(QLatin1Char(fall.bild)),
                                                                 data, data, b);
            yta.SetCurrentX(X0);
            yta.SetCurrentY(Y0);
            const KoordinatFönster w =
                fall.egetFönster ? BeräknaKoordinatFönster(yta, b, 12, d.Tal(5), d.Tal(6), d.Tal(7), d.Tal(8))
                                 : BeräknaKoordinatFönster(yta, b, 12, -6, 6, -6, 6);
            ASSERT_FALSE(w.Tomt);
            const std::string vem = "typ " + std::to_string(fall.typ) + " frö " + std::to_string(frö) + " " +
                                    data.toStdString();
            for (int i = 0; i <= w.StegX; ++i) {
                const double x = w.xv + i * static_cast<double>(w.sx), y = f(x);
                const double marg = 0.05 * (w.yö - w.yn);
                if (y <= w.yn + marg || y >= w.yö - marg) continue;
                const double px = w.X(x), py = w.Y(y);
                bool träff = false;
                for (const Ritning& r : yta.Logg()) {
                    if (r.slag != Ritslag::Linje || r.form != Linjeform::Linje || r.x1 == r.x2) continue;
                    if (px < std::min(r.x1, r.x2) || px > std::max(r.x1, r.x2)) continue;
                    const double ly = r.y1 + (r.y2 - r.y1) * (px - r.x1) / (r.x2 - r.x1);
                    if (std::fabs(ly - py) <= 15) träff = true;
                }
                EXPECT_TRUE(träff) << vem << " x " << x << " f(x) " << y;
            }
        }
    }
    EXPECT_GT(medKonstant, 20);   // the constant term is there to be drawn
}

}  // namespace
}  // namespace zok::test::funktioner
