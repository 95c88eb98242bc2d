// The answers of topic 40 checked against the figures that carry them: over
// many seeds each type's question and answer figures are read back from the
// recording surface. Every scale number must be the exact text of its
// tick's value, every arrow must stand where its label's value belongs on
// the drawn scale (within a twip), every label must be its value's text,
// a marking question must name the numbers of its answer figure, and the
// draws must keep to their rules. The values are exact (whole 1/60000ths),
// read from the texts; nothing is taken from the generator's figure data.

#include "koordinatsystem_fixtur.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace zok::test {
namespace {

constexpr int kFrön = 60;

// The value of an answer label: a decimal number or a typeset fraction
// ("-1ß1÷5¶"), with the label's own denominator.
struct Etikettvärde {
    Exakt v = 0;
    int nämnare = 0;   // 0 for a decimal number
};
std::optional<Etikettvärde> LäsEtikett(const QString& t) {
    if (const auto v = LäsExakt(t)) return Etikettvärde{*v, 0};
    static const QRegularExpression re(QString::fromUtf8("^(-?)(\\d*)ß(\\d+)÷(\\d+)¶$"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const int n = m.captured(4).toInt();
    if (n <= 0 || kEtt % n != 0) return std::nullopt;
    const Exakt v = m.captured(2).toLongLong() * kEtt + m.captured(3).toLongLong() * (kEtt / n);
    return Etikettvärde{m.captured(1).isEmpty() ? v : -v, n};
}

Exakt E(long long täljare, long long nämnare = 1) {
    EXPECT_EQ(kEtt * täljare % nämnare, 0);
    return kEtt * täljare / nämnare;
}

// The line against what its type draws: the first tick's value, one
// division, the number of ticks and the scale numbers in order. Every scale
// number is also checked against the exact value of the tick it stands
// under (so never "-0", never "0,30000001").
void KollaLinje(const Tallinjebild& l, Exakt L, Exakt D, std::size_t streck, const std::vector<Exakt>& skala) {
    EXPECT_EQ(l.L, L);
    EXPECT_EQ(l.D, D);
    EXPECT_EQ(l.streck.size(), streck);
    std::vector<Exakt> lästa;
    for (const auto& s : l.skaltal) {
        const Exakt v = l.L + s.streck * l.D;
        EXPECT_EQ(s.text, Exakttext(v)) << "skaltalet vid streck " << s.streck;
        lästa.push_back(v);
    }
    EXPECT_EQ(lästa, skala);
}

// The values of the answer figure's labelled arrows, in drawing order. Each
// label must be its value's text (at most 7 significant digits, a fraction
// unreduced), and its arrow must stand where that value lies on the line's
// own scale, within one twip.
std::vector<Exakt> Svarsvärden(const Tallinjebild& l, std::size_t pilar, std::vector<int>* nämnare = nullptr) {
    EXPECT_EQ(l.pilar.size(), pilar);
    std::vector<Exakt> v;
    for (const auto& p : l.pilar) {
        const auto e = LäsEtikett(p.etikett);
        EXPECT_TRUE(e) << "etiketten " << p.etikett.toStdString();
        if (!e) continue;
        EXPECT_EQ(p.etikett, e->nämnare ? Bråketikett(e->v, e->nämnare) : Exakttext(e->v));
        EXPECT_LE(std::abs(p.x - l.Twips(e->v)), 1.0) << p.etikett.toStdString() << " står vid " << p.x;
        v.push_back(e->v);
        if (nämnare) nämnare->push_back(e->nämnare);
    }
    return v;
}

// The reading question's figure: the same line, arrows at the same places, no labels.
void KollaLäsfigur(const Tallinjebild& f, const Tallinjebild& s) {
    EXPECT_EQ(f.streck, s.streck);
    EXPECT_EQ(f.L, s.L);
    EXPECT_EQ(f.D, s.D);
    ASSERT_EQ(f.pilar.size(), s.pilar.size());
    for (std::size_t i = 0; i < f.pilar.size(); ++i) {
        EXPECT_EQ(f.pilar[i].x, s.pilar[i].x);
        EXPECT_EQ(f.pilar[i].etikett, QString());
    }
}

// The marking question's figure: the same line without arrows.
void KollaMarkeringsfigur(const Tallinjebild& f, const Tallinjebild& s) {
    EXPECT_EQ(f.streck, s.streck);
    EXPECT_EQ(f.L, s.L);
    EXPECT_EQ(f.D, s.D);
    EXPECT_TRUE(f.pilar.empty());
}

Exakt Tiondelssiffra(Exakt v) { return std::llabs(v) / (kEtt / 10) % 10; }

TEST_F(Koordinat, HeltalslinjerBärSinaTal) {
    struct Typ {
        int nr;
        bool markering;
        int L, H;
        std::array<std::pair<int, int>, 3> intervall;
    };
    const Typ typer[] = {
        {1, false, -1, 30, {{{2, 8}, {12, 19}, {22, 28}}}},
        {2, true, -1, 30, {{{2, 8}, {12, 18}, {22, 28}}}},
        {3, false, -21, 11, {{{-19, -15}, {-12, -4}, {5, 8}}}},
        {4, true, -21, 11, {{{2, 8}, {-8, -2}, {-18, -12}}}},
    };
    for (const Typ& t : typer)
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << t.nr << " frö " << frö);
            const Uppgiftsplats& p = GenereraMedFrö(t.nr, frö);
            const Tallinjebild s = Linje(t.nr, "s"), f = Linje(t.nr, "f");
            const std::vector<Exakt> skala = t.L == -21 ? std::vector<Exakt>{E(-20), E(-10), 0, E(10)}
                                                                 : std::vector<Exakt>{0, E(10), E(20), E(30)};
            KollaLinje(s, E(t.L), E(1), static_cast<std::size_t>(t.H - t.L + 1), skala);
            const std::vector<Exakt> v = Svarsvärden(s, 3);
            ASSERT_EQ(v.size(), 3u);
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_GE(v[i], E(t.intervall[i].first));
                EXPECT_LE(v[i], E(t.intervall[i].second));
            }
            if (t.markering) {
                KollaMarkeringsfigur(f, s);
                EXPECT_EQ(NämndaTal(p.Uppgiftstext), v);
            } else {
                KollaLäsfigur(f, s);
                EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Vilka tal på tallinjen har markerats med pilar? "));
            }
            if (t.nr == 3) {
                // The one short answer of the topic names the three arrows' numbers.
                const QStringList c = Fånga(p.Svarstext, "^ÓSvar:Ò De markerade talen är Ó(\\S+) och (\\S+) och (\\S+)Ò\\.  \\n$");
                for (int i = 1; i <= 3; ++i) EXPECT_EQ(LäsExakt(c.value(i)), v[static_cast<std::size_t>(i - 1)]);
            } else {
                EXPECT_EQ(p.Svarstext, QString());
            }
        }
}

TEST_F(Koordinat, BråkPåTallinjenFrånMinusTreTillTre) {
    for (int typ : {5, 6})
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const Tallinjebild s = Linje(typ, "s"), f = Linje(typ, "f");
            std::vector<int> nämnare;
            const std::vector<Exakt> v = Svarsvärden(s, 4, &nämnare);
            ASSERT_EQ(v.size(), 4u);
            const int N = nämnare[0];
            EXPECT_TRUE(N >= 3 && N <= 6) << N;
            for (int n : nämnare) EXPECT_EQ(n, N);
            KollaLinje(s, E(-3), E(1, N), static_cast<std::size_t>(6 * N + 1),
                       {E(-3), E(-2), E(-1), 0, E(1), E(2), E(3)});
            // A between 0 and 1, B between 1 and 3, C between -1 and 0, D
            // between -3 and -1; none whole; the two whole parts differ.
            EXPECT_TRUE(v[0] > 0 && v[0] < kEtt);
            EXPECT_TRUE(v[1] > kEtt && v[1] < 3 * kEtt);
            EXPECT_TRUE(v[2] > -kEtt && v[2] < 0);
            EXPECT_TRUE(v[3] > -3 * kEtt && v[3] < -kEtt);
            for (Exakt x : v) EXPECT_NE(x % kEtt, 0);
            EXPECT_NE(v[1] / kEtt, -v[3] / kEtt);
            if (typ == 5) {
                KollaLäsfigur(f, s);
            } else {
                KollaMarkeringsfigur(f, s);
                const QStringList c = Fånga(p.Uppgiftstext,
                                            "#A/ (\\S+)#.*#B/ (\\S+)# .*#C/ (\\S+)# .*#D/ (\\S+)# $");
                for (int i = 1; i <= 4; ++i) EXPECT_EQ(c.value(i), s.pilar[static_cast<std::size_t>(i - 1)].etikett);
            }
        }
}

TEST_F(Koordinat, TiondelarAldrigPåHelEllerHalv) {
    for (int typ = 7; typ <= 14; ++typ) {
        const bool positiv = typ == 7 || typ == 8 || typ == 11 || typ == 12;
        const bool markering = typ % 2 == 0;
        const Exakt D = typ <= 10 ? E(1, 10) : E(2, 10);
        std::set<Exakt> första;
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const Tallinjebild s = Linje(typ, "s"), f = Linje(typ, "f");
            ASSERT_FALSE(s.skaltal.empty());
            const Exakt x = s.L + s.skaltal.front().streck * s.D;
            första.insert(x / kEtt);
            EXPECT_EQ(x % kEtt, 0);
            KollaLinje(s, x - E(2, 10), D, typ <= 10 ? 25u : 13u, {x, x + kEtt, x + 2 * kEtt});
            const std::vector<Exakt> v = Svarsvärden(s, 2);
            ASSERT_EQ(v.size(), 2u);
            for (Exakt t : v) {
                EXPECT_EQ(t % (kEtt / 10), 0);
                EXPECT_NE(Tiondelssiffra(t), 0);
                EXPECT_NE(Tiondelssiffra(t), 5);
                EXPECT_TRUE(t > x && t < x + 2 * kEtt);
                EXPECT_TRUE(positiv ? t > 0 : t < 0) << "talen har inte typens tecken";
            }
            EXPECT_GE(std::llabs(v[0] - v[1]), E(6, 10));
            if (markering) {
                KollaMarkeringsfigur(f, s);
                // Tal2 first, one decimal each.
                EXPECT_EQ(NämndaTal(p.Uppgiftstext), (std::vector<Exakt>{v[1], v[0]}));
                EXPECT_TRUE(p.Uppgiftstext.contains(QRegularExpression(QStringLiteral("^Markera talen -?\\d+,\\d och -?\\d+,\\d "))));
            } else {
                KollaLäsfigur(f, s);
            }
        }
        // The scale starts anywhere from 2 to 8 (positive) or -8 to -2.
        EXPECT_EQ(*första.begin(), positiv ? 2 : -8) << typ;
        EXPECT_EQ(*första.rbegin(), positiv ? 8 : -2) << typ;
    }
}

TEST_F(Koordinat, FjärdedelarSlutarPå25Och75) {
    for (int typ : {15, 16})
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const Tallinjebild s = Linje(typ, "s"), f = Linje(typ, "f");
            ASSERT_FALSE(s.skaltal.empty());
            const Exakt b = s.L + s.skaltal.front().streck * s.D;
            KollaLinje(s, b - E(1, 4), E(1, 4), 11u, {b, b + kEtt, b + 2 * kEtt});
            if (typ == 15) { EXPECT_TRUE(b >= E(2) && b <= E(8)); }
            else EXPECT_TRUE(b >= E(-9) && b <= E(-2));
            const std::vector<Exakt> v = Svarsvärden(s, 2);
            ASSERT_EQ(v.size(), 2u);
            // One ends in 25, the other in 75 (read as written, sign aside).
            const auto slut = [](Exakt t) { return std::llabs(t) % kEtt; };
            EXPECT_EQ(std::set<Exakt>({slut(v[0]), slut(v[1])}), std::set<Exakt>({E(1, 4), E(3, 4)}));
            for (Exakt t : v) EXPECT_TRUE(t > b && t < b + 2 * kEtt);
            KollaMarkeringsfigur(f, s);
            const std::vector<Exakt> nämnda = NämndaTal(p.Uppgiftstext);
            EXPECT_EQ(nämnda, (std::vector<Exakt>{v[1], v[0]}));
            EXPECT_TRUE(p.Uppgiftstext.contains(QRegularExpression(QStringLiteral("^Markera talen -?\\d+,\\d\\d och -?\\d+,\\d\\d "))));
            if (typ == 16) {
                // Different unit intervals; the number ending in 75 named first.
                EXPECT_NE((v[0] - b) / kEtt, (v[1] - b) / kEtt);
                EXPECT_EQ(slut(nämnda[0]), E(3, 4));
            } else {
                EXPECT_GE(std::llabs(v[0] - v[1]), E(1, 2));
            }
        }
}

TEST_F(Koordinat, HundradelarOchTusendelarMellanSkaltalen) {
    for (int typ = 17; typ <= 24; ++typ) {
        const int Dn = typ <= 20 ? 100 : 1000;
        const bool positiv = typ == 17 || typ == 18 || typ == 21 || typ == 22;
        const bool markering = typ % 2 == 0;
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const Tallinjebild s = Linje(typ, "s"), f = Linje(typ, "f");
            ASSERT_EQ(s.skaltal.size(), 3u);
            const Exakt D = E(1, Dn);
            const Exakt s0 = s.L + s.skaltal.front().streck * s.D;
            KollaLinje(s, s0 - 2 * D, D, 25u, {s0, s0 + 10 * D, s0 + 20 * D});
            const std::vector<Exakt> v = Svarsvärden(s, 2);
            ASSERT_EQ(v.size(), 2u);
            if (positiv) {
                // Whole a from 2 to 6 at the left scale number.
                EXPECT_EQ(s0 % kEtt, 0);
                EXPECT_TRUE(s0 >= E(2) && s0 <= E(6));
                EXPECT_TRUE(v[0] >= s0 + D && v[0] <= s0 + 9 * D);
                EXPECT_TRUE(v[1] >= s0 + 11 * D && v[1] <= s0 + 19 * D);
            } else {
                // Whole -a from -8 to -2 at the right scale number.
                const Exakt a = s0 + 20 * D;
                EXPECT_EQ(a % kEtt, 0);
                EXPECT_TRUE(a >= E(-8) && a <= E(-2));
                EXPECT_TRUE(v[1] >= a - 9 * D && v[1] <= a - 3 * D);
                EXPECT_TRUE(v[0] >= a - 19 * D && v[0] <= a - 13 * D);
            }
            for (Exakt t : v) EXPECT_EQ(t % D, 0);
            if (markering) {
                KollaMarkeringsfigur(f, s);
                EXPECT_EQ(NämndaTal(p.Uppgiftstext), (std::vector<Exakt>{v[1], v[0]}));
                const QString k = Dn == 100 ? QStringLiteral("\\d\\d") : QStringLiteral("\\d\\d\\d");
                EXPECT_TRUE(p.Uppgiftstext.contains(
                    QRegularExpression(QStringLiteral("^Markera talen -?\\d+,%1 och -?\\d+,%1 ").arg(k))));
            } else {
                KollaLäsfigur(f, s);
                EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Läs av vilka tal pilarna pekar på"));
            }
        }
    }
}

// Points: A in the first quadrant, B in the second, C in the third, D on an
// axis and never the origin; the answer figure writes each point's
// coordinates beside its cross.
TEST_F(Koordinat, PunkterIKoordinatsystemet) {
    const auto hel = [](double v) {
        EXPECT_NEAR(v, std::round(v), 0.01);
        return static_cast<int>(std::lround(v));
    };
    for (int typ : {26, 27})
        for (int frö = 1; frö <= kFrön; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const Punktbild s = Punkter(typ, "s");
            ASSERT_EQ(s.punkter.size(), 4u);
            std::vector<std::pair<int, int>> xy;
            for (const auto& q : s.punkter) {
                const int x = hel(q.x), y = hel(q.y);
                EXPECT_EQ(q.etikett, Txt("(", x, ",", y, ")"));
                xy.emplace_back(x, y);
            }
            const auto [xA, yA] = xy[0];
            const auto [xB, yB] = xy[1];
            const auto [xC, yC] = xy[2];
            const auto [xD, yD] = xy[3];
            EXPECT_TRUE(xA >= 2 && xA <= 5 && yA >= 2 && yA <= 5 && yA != xA);
            EXPECT_TRUE(xB >= -5 && xB <= -2 && yB >= 2 && yB <= 5 && yB != yA);
            EXPECT_TRUE(xC >= -5 && xC <= -2 && yC >= -5 && yC <= -2 && yC != xC && yC != yA && yC != yB);
            EXPECT_TRUE((xD == 0) != (yD == 0)) << "D ligger inte på en axel eller är origo";
            EXPECT_TRUE(xD >= -4 && xD <= 4 && yD >= -4 && yD <= 4);
            if (xD == 0) {
                EXPECT_TRUE(yD != yA && yD != yB && yD != yC);
            }

            if (typ == 26) {
                const Punktbild f = Punkter(typ, "f");
                ASSERT_EQ(f.punkter.size(), 4u);
                const char* namn[] = {"A", "B", "C", "D"};
                for (std::size_t i = 0; i < 4; ++i) {
                    EXPECT_EQ(f.punkter[i].etikett, QString::fromLatin1(namn[i]));
                    EXPECT_DOUBLE_EQ(f.punkter[i].x, s.punkter[i].x);
                    EXPECT_DOUBLE_EQ(f.punkter[i].y, s.punkter[i].y);
                }
            } else {
                EXPECT_TRUE(Punkter(typ, "f").punkter.empty());
                // The question names the answer figure's points in order.
                const QStringList c = Fånga(p.Uppgiftstext,
                                            "#\\((-?\\d),(-?\\d)\\),# #\\((-?\\d),(-?\\d)\\),# "
                                            "#\\((-?\\d),(-?\\d)\\)# och #\\((-?\\d),(-?\\d)\\)# $");
                for (std::size_t i = 0; i < 4; ++i) {
                    EXPECT_EQ(c.value(static_cast<int>(2 * i + 1)).toInt(), xy[i].first);
                    EXPECT_EQ(c.value(static_cast<int>(2 * i + 2)).toInt(), xy[i].second);
                }
            }
        }
}

// The number texts are the same in any process locale.
TEST_F(Koordinat, TalenSammaIVarjeLocale) {
    const Uppgiftsplats& p = GenereraMedFrö(14, 3);
    const QString fråga = p.Uppgiftstext, data = p.FigurParameterSvar;
    const QLocale förr;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::string cFörr = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");   // where it is installed: a comma locale
    const Uppgiftsplats& q = GenereraMedFrö(14, 3);
    EXPECT_EQ(q.Uppgiftstext, fråga);
    EXPECT_EQ(q.FigurParameterSvar, data);
    const Tallinjebild s = Linje(14, "s");
    QLocale::setDefault(förr);
    std::setlocale(LC_ALL, cFörr.c_str());
    EXPECT_EQ(Svarsvärden(s, 2).size(), 2u);
    EXPECT_TRUE(data.contains(QLatin1Char(',')));
}

}  // namespace
}  // namespace zok::test
