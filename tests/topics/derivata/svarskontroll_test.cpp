// Answer checks: every answer recomputed from the numbers of the question
// (or of the figure data for the drawn curve), exactly, and every value row
// of the worked solutions evaluated against its neighbours.

#include "derivata_fixtur.h"

#include "core/figurdata.h"

#include <QRegularExpression>

#include <cmath>
#include <set>

namespace zok::test {

using namespace derivata;

namespace {

constexpr int kFrön = 150;

std::string Vem(int typ, int frö) { return "typ " + std::to_string(typ) + " frö " + std::to_string(frö); }

// Every match of a pattern, its captures.
std::vector<QStringList> Alla(const QString& text, const char* mönster) {
    std::vector<QStringList> ut;
    auto it = QRegularExpression(QString::fromUtf8(mönster)).globalMatch(text);
    while (it.hasNext()) ut.push_back(it.next().capturedTexts());
    return ut;
}

Bråktal B(long long t, long long n = 1) { return Förkorta(Bråktal{t, n}); }

// The fractions ß…÷…¶ of a text whose parts are numbers, each with its value.
std::vector<Bråktal> Talbråk(const QString& text) {
    std::vector<Bråktal> v;
    for (const QStringList& m : Alla(text, "ß([^÷¶ß]*)÷([^¶ß]*)¶")) {
        const auto t = Tal(m[1]), n = Tal(m[2]);
        if (t && n && n->t != 0) v.push_back(*t / *n);
    }
    return v;
}

}  // namespace

// 2 and 4: k = Δy/Δx of the two named points, which lie on the drawn
// parabola and secant.
TEST_F(Derivata, SekantensLutning) {
    std::set<QString> texter;
    for (const int typ : {2, 3, 4}) {
        // Enough seeds for a slope of Δx 5, Δy 7.
        for (int frö = 1; frö <= 3 * kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            const Figurdata kort(u.FigurParameter);
            ASSERT_EQ(kort.Antal(), 5) << vem;
            const double A = kort.Tal(1), Bk = kort.Tal(2), C = kort.Tal(3), k = kort.Tal(4), m = kort.Tal(5);
            std::vector<std::pair<long, long>> p;
            if (typ == 3) {
                const Figurdata lång(u.FigurParameterSvar);
                ASSERT_EQ(lång.Antal(), 9) << vem;
                p = {{lång.TalSomHeltal(6), lång.TalSomHeltal(7)}, {lång.TalSomHeltal(8), lång.TalSomHeltal(9)}};
                const auto i = Fånga(u.Uppgiftstext, "#(-?\\d+) æ x æ  (-?\\d+)\\?#");
                EXPECT_EQ(H(i[1]), p[0].first) << vem;
                EXPECT_EQ(H(i[2]), p[1].first) << vem;
            } else {
                const auto c = Fånga(typ == 2 ? u.Uppgiftstext : u.Lösningstext,
                                     "punkterna \\((-?\\d+),(-?\\d+)\\) och \\((-?\\d+),(-?\\d+)\\)");
                p = {{H(c[1]), H(c[2])}, {H(c[3]), H(c[4])}};
                const auto s = Fånga(u.Svarstext, typ == 2 ? "#Ók = (-?[\\d,]+)Ò# " : "Medellutningen #Ã (-?[\\d,]+)Ò# ");
                texter.insert(s[1]);
                const auto K = LäsDecimalBråk(s[1]);
                ASSERT_TRUE(K) << vem;
                const double exakt = double(p[1].second - p[0].second) / double(p[1].first - p[0].first);
                EXPECT_TRUE(Nära(*K, exakt, 1e-6)) << vem << " " << s[1].toStdString();
                // The k rows: every fraction of numbers has the slope's value.
                for (const Bråktal& b : Talbråk(u.Lösningstext)) EXPECT_TRUE(Nära(b, exakt, 1e-9)) << vem;
            }
            for (const auto& [x, y] : p) {
                EXPECT_NEAR(A * x * x + Bk * x + C, double(y), 1e-4) << vem;
                EXPECT_NEAR(k * x + m, double(y), 1e-4) << vem;
            }
        }
    }
    for (const char* t : {"0,75", "1,25", "-1"}) EXPECT_TRUE(texter.count(QString::fromUtf8(t))) << t;
}

// 6: Δx or Δy both ways, each worked difference equal along its row.
TEST_F(Derivata, DeltaMellanPunkter) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto& u = GenereraMedFrö(6, frö);
        const std::string vem = Vem(6, frö);
        const auto c = Fånga(u.Uppgiftstext, "Punkterna \\((-?\\d+),(-?\\d+)\\) och \\((-?\\d+),(-?\\d+)\\).*Beräkna Ð(.)");
        const bool x = c[5] == "x";
        const long long p = H(c[x ? 1 : 2]), q = H(c[x ? 3 : 4]);
        const auto s = Fånga(u.Svarstext, "Ð. = (-?\\d+)#Ò eller #ÓÐ. = (-?\\d+)Ò#");
        EXPECT_EQ(H(s[1]), q - p) << vem;
        EXPECT_EQ(H(s[2]), p - q) << vem;
        const auto d = Fånga(u.Lösningstext, "alltså #([^#]*)# eller #([^#]*)\\.# ");
        for (int i : {1, 2}) {
            const QStringList led = d[i].split(QStringLiteral(" = "));
            EXPECT_GE(led.size(), 2) << vem;
            for (const QString& l : led) EXPECT_EQ(Tal(l), std::optional(B(i == 1 ? p - q : q - p))) << vem << " " << l.toStdString();
        }
    }
}

// 9, 10: Δx, Δy and their exact quotient; every worked row equal along it.
TEST_F(Derivata, Differenskvoten) {
    for (const int typ : {9, 10}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            const auto c = Fånga(u.Uppgiftstext, "Punkterna \\((-?\\d+),(-?\\d+)\\) och \\((-?\\d+),(-?\\d+)\\)");
            const long long dx = H(c[3]) - H(c[1]), dy = H(c[4]) - H(c[2]);
            const auto s = Fånga(u.Svarstext, "A/ Ðx = (-?\\d+)# .*B/ Ðy = (-?\\d+)# .*C/ Ðy/Ðx = (-?[\\d,]+)# ");
            EXPECT_EQ(H(s[1]), dx) << vem;
            EXPECT_EQ(H(s[2]), dy) << vem;
            EXPECT_EQ(LäsDecimalBråk(s[3]), std::optional(B(dy, dx))) << vem;
            const QString bara = QString(u.Lösningstext).replace(u'ß', u'(').replace(u'÷', QStringLiteral(")/(")).replace(u'¶', u')');
            for (const QStringList& r : Alla(bara, "#Ð(x|y|y/Ðx) = ([^#]*)# ")) {
                const std::optional väntat = std::optional(r[1] == "x" ? B(dx) : r[1] == "y" ? B(dy) : B(dy, dx));
                for (const QString& l : r[2].split(QStringLiteral(" = "))) {
                    const auto v = l.contains(u',') ? LäsDecimalBråk(l) : Tal(l);
                    EXPECT_EQ(v, väntat) << vem << " " << l.toStdString();
                }
            }
            if (typ == 10) {
                EXPECT_LT(dy * dx, 0) << vem;
                const auto i = Fånga(u.Svarstext, "intervallet # (-?\\d+) æ x æ (-?\\d+)#");
                EXPECT_EQ(H(i[1]), std::min(H(c[1]), H(c[3]))) << vem;
                EXPECT_EQ(H(i[2]), std::max(H(c[1]), H(c[3]))) << vem;
            }
        }
    }
}

// 11-14: the function read from the question gives both answer values and
// every value row; k is whole and every k fraction has its value.
TEST_F(Derivata, Medellutning) {
    for (const int typ : {11, 12, 13, 14}) {
        std::set<QString> bokstäver;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            const auto f = Fånga(u.Uppgiftstext, "#([fgh])\\(x\\) =([^#]*)#");
            const QString F = f[1], funktion = f[2];
            bokstäver.insert(F);
            const auto i = Fånga(u.Uppgiftstext, "#(-?\\d+) æ x æ  (-?\\d+)#");
            const long long x1 = H(i[1]), x2 = H(i[2]);
            const auto y1 = VidX(funktion, x1), y2 = VidX(funktion, x2);
            ASSERT_TRUE(y1 && y2) << vem << " " << funktion.toStdString();
            ASSERT_EQ(y1->n, 1) << vem;
            const long long dy = y2->t - y1->t, dx = x2 - x1;
            ASSERT_EQ(dy % dx, 0) << vem;
            const long long k = dy / dx;
            // Every row "F(v) = …" evaluates to f(v).
            int rader = 0;
            for (const QString& rad : Raderna(u.Lösningstext)) {
                const auto m = QRegularExpression(QStringLiteral("%1\\((-?\\d+)\\) = ([^#ÓÒ]*)").arg(F)).match(rad);
                if (!m.hasMatch()) continue;
                const long long v = H(m.captured(1));
                ASSERT_TRUE(v == x1 || v == x2) << vem;
                EXPECT_EQ(Tal(m.captured(2).trimmed()), std::optional(v == x1 ? *y1 : *y2))
                    << vem << " «" << rad.toStdString() << "»";
                ++rader;
            }
            EXPECT_GE(rader, 6) << vem;
            for (const Bråktal& b : Talbråk(u.Lösningstext)) EXPECT_EQ(b, B(k)) << vem;
            EXPECT_GE(Talbråk(u.Lösningstext).size(), 2u) << vem;
            const auto s = Fånga(u.Svarstext, typ == 11 || typ == 13 ? "#är (-?\\d+)Ò\\.# " : "är  (-?\\d+)Ò#");
            EXPECT_EQ(H(s[1]), k) << vem;
            if (typ == 11) {
                const auto a = Fånga(u.Svarstext, "A/ .\\((\\d+)\\) = (-?\\d+)Ò och Ó.\\((\\d+)\\) = (-?\\d+)Ò#");
                EXPECT_EQ(B(H(a[2])), *y1) << vem;
                EXPECT_EQ(B(H(a[4])), *y2) << vem;
            }
        }
        EXPECT_EQ(bokstäver.size(), 3u) << typ;
    }
}

// 15: the answer point lies on the curve and on the secant, and its x is
// the other root of the intersection equation.
TEST_F(Derivata, AndraSkärningspunkten) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto& u = GenereraMedFrö(15, frö);
        const std::string vem = Vem(15, frö);
        const long long k = H(Fånga(u.Uppgiftstext, "lutningen (-?\\d+) ")[1]);
        const QString funktion = Fånga(u.Uppgiftstext, "#[fgh]\\(x\\) = ([^#]*)# ")[1];
        const long long x1 = H(Fånga(u.Uppgiftstext, "x-koordinaten (-?\\d+)\\. ")[1]);
        const auto p = Fånga(u.Svarstext, "Ó\\((-?\\d+),(-?\\d+)\\)Ò ");
        const long long x2 = H(p[1]), y2 = H(p[2]);
        const auto f1 = VidX(funktion, x1), f2 = VidX(funktion, x2), f0 = VidX(funktion, 0);
        ASSERT_TRUE(f1 && f2 && f0) << vem;
        EXPECT_NE(x2, x1) << vem;
        EXPECT_EQ(B(y2), *f2) << vem;
        EXPECT_EQ(B(y2), *f1 + B(k * (x2 - x1))) << vem;
        // x² + (b - k)x + (c - m) = 0 has the roots x1, x2.
        const Bråktal b = *VidX(funktion, 1) + -*f0 + B(-1), m = *f1 + B(-k * x1);
        EXPECT_EQ(B(x1 + x2), B(k) + -b) << vem;
        EXPECT_EQ(B(x1 * x2), *f0 + -m) << vem;
        const QStringList r = Raderna(u.Lösningstext);
        for (int i : {1, 2, 3}) {
            const auto v = Fånga(r[i], "#y = (.*)# ");
            EXPECT_EQ(Tal(v[1]), std::optional(*f1)) << vem << " rad " << i + 1;
        }
        const auto rötter = Fånga(r[17], "x¿1«  = (-?\\d+)   x¿2«  = (-?\\d+)#");
        EXPECT_EQ((std::set<long long>{H(rötter[1]), H(rötter[2])}), (std::set<long long>{x1, x2})) << vem;
    }
}

// 16, 17: the quotient from the two values of the question, shown to two
// figures, with "=" exactly when that is its exact value.
TEST_F(Derivata, Förändringshastighet) {
    for (const int typ : {16, 17}) {
        std::set<QString> scenarier;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            std::vector<long long> tal;
            for (const QStringList& m : Alla(u.Uppgiftstext, "(\\d+)")) tal.push_back(H(m[1]));
            ASSERT_EQ(tal.size(), 4u) << vem;
            const bool ort = u.Uppgiftstext.startsWith(QStringLiteral("En ort"));
            scenarier.insert(u.Uppgiftstext.left(12));
            const long long t1 = tal[ort ? 1 : 0], y1 = tal[ort ? 0 : 1], t2 = tal[ort ? 3 : 2], y2 = tal[ort ? 2 : 3];
            ASSERT_GE(t2 - t1, 2) << vem;
            const Bråktal q = B(y2 - y1, t2 - t1);
            EXPECT_TRUE(typ == 16 ? q.t > 0 : q.t < 0) << vem;
            // q to two significant figures, half away from zero, exactly.
            const long long a = std::llabs(q.t);
            long long skala = 1, delare = 1;   // value · skala / delare in 10..99
            while (a * skala < 10 * q.n * delare) skala *= 10;
            while (a * skala >= 100 * q.n * delare) delare *= 10;
            long long r = (2 * a * skala + q.n * delare) / (2 * q.n * delare);
            Bråktal Q = B((q.t < 0 ? -r : r) * delare, skala);
            const auto e = Fånga(u.Lösningstext, "#ß(\\d+) - (\\d+)÷(\\d+) - (\\d+)¶  (.) (-?[\\d,]+) \\(enhet ");
            EXPECT_EQ(H(e[1]), y2) << vem;
            EXPECT_EQ(H(e[2]), y1) << vem;
            EXPECT_EQ(H(e[3]), t2) << vem;
            EXPECT_EQ(H(e[4]), t1) << vem;
            EXPECT_EQ(LäsDecimalBråk(e[6]), std::optional(Q)) << vem;
            EXPECT_EQ(e[5] == "=", Q == q) << vem << " " << e[0].toStdString();
            // The answer's figure: Q2 with its two digits, or the fall's size.
            const auto s = Fånga(u.Svarstext, "Ã #?(-?[\\d,]+) ");
            const Bråktal visat = *LäsDecimalBråk(s[1]);
            EXPECT_TRUE(visat == Q || visat == -Q) << vem << " " << s[1].toStdString();
            if (!(visat == -Q)) {
                QString siffror = QString(s[1]).remove(u'-').remove(u',');
                while (siffror.startsWith(u'0')) siffror.remove(0, 1);
                EXPECT_TRUE(siffror.size() == 2 || siffror.endsWith(u'0')) << vem << " " << s[1].toStdString();
            }
        }
        EXPECT_EQ(scenarier.size(), 3u) << typ;   // 16's first two open alike
    }
}

}  // namespace zok::test
