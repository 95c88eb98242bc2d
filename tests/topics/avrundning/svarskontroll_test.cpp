// The answers checked against the mathematics, independently of the
// generators: over many seeds the number is read back from the question as
// its digits, the place or the count of figures from the question's words,
// and the rounding is done here on the digits, half up; the answer texts
// must agree exactly, written zeros included. Counts of significant figures
// are recounted from the texts shown, and the estimates are recomputed from
// the numbers shown.

#include "avrundning_fixtur.h"

#include <QRegularExpression>

#include <cstdlib>
#include <numeric>
#include <functional>
#include <map>

namespace zok::test {
namespace {

constexpr int kFrön = 400;

QString U(const char* s) { return QString::fromUtf8(s); }
QString N() { return NyRad(); }

// The power of ten of a whole-number place or the decimals of a decimal place.
int Tiopotens(const QString& plats) {
    static const std::map<QString, int> p{{U("ental"), 0},         {U("tiotal"), 1},   {U("hundratal"), 2},
                                          {U("tusental"), 3},      {U("tiotusental"), 4}};
    EXPECT_TRUE(p.count(plats)) << plats.toStdString();
    return p.count(plats) ? p.at(plats) : 0;
}
int Decimaler(const QString& plats) {
    static const std::map<QString, int> p{{U("tiondel"), 1}, {U("hundradel"), 2}, {U("tusendel"), 3}};
    EXPECT_TRUE(p.count(plats)) << plats.toStdString();
    return p.count(plats) ? p.at(plats) : 0;
}
int Ordtal(const QString& ord) {
    static const std::map<QString, int> p{{U("två"), 2}, {U("tre"), 3}, {U("fyra"), 4}};
    EXPECT_TRUE(p.count(ord)) << ord.toStdString();
    return p.count(ord) ? p.at(ord) : 0;
}

// The digit at a place of a written number (0 ones, 1 tens, -1 tenths, ...).
int SiffraPå(const QString& tal, int plats) {
    const Decimal d = LäsDecimal(tal);
    long long m = d.m;
    for (int i = 0; i < d.skala + plats; ++i) m /= 10;
    return static_cast<int>(m % 10);
}

// The question, the answer line and the short answer of a rounding of the
// number to a.
void KontrolleraAvrundning(const Uppgiftsplats& p, const QString& q, const QString& a, const std::string& vem) {
    EXPECT_TRUE(p.Lösningstext.startsWith(Txt(U("ÓSvar:Ò Ó"), q, U(" Ã "), a, U("Ò"), N()))) << vem;
    EXPECT_TRUE(p.Svarstext == Txt(U("ÓSvar: #"), q, U(" Ã "), a, U("Ò# "), N()) ||
                p.Svarstext == Txt(U("ÓSvar: #"), q, U(" Ã "), a, U("Ò#"), N()))
        << vem << " " << p.Svarstext.toStdString();
}

using Kontroll = std::function<void(const Uppgiftsplats&, const std::string& vem)>;

// Types 1 to 8: a whole number rounded to the place the question names.
void Heltal(const Uppgiftsplats& p, const std::string& vem) {
    const QStringList f = Fånga(p.Uppgiftstext, "^Avrunda talet (\\d+) till (\\w+)\\. ");
    const int plats = Tiopotens(f[2]);
    const QString r = Skriv(AvrundaTill(LäsDecimal(f[1]), -plats));
    KontrolleraAvrundning(p, f[1], r, vem);
    const QStringList s = Fånga(p.Svarstext, "Ã (\\d+)Ò");
    EXPECT_EQ(s[1], r) << vem;
    // The neighbours named in the explanation lie around the number.
    const auto m = QRegularExpression(U("(?:mellan|närmare) (\\d+) (?:och|än) (\\d+)")).match(p.Lösningstext);
    if (m.hasMatch()) {
        const long long x = H(f[1]), l = H(m.captured(1)), u = H(m.captured(2));
        long long steg = 1;
        for (int i = 0; i < plats; ++i) steg *= 10;
        EXPECT_EQ(u - l, steg) << vem;
        EXPECT_TRUE(l < x && x < u) << vem;
        EXPECT_TRUE(H(r) == l || H(r) == u) << vem;
    }
    // The deciding digit named in the explanation is the digit below the place.
    const auto d = QRegularExpression(U("ssiffran (?:är här )?(\\d)[.)]")).match(p.Lösningstext);
    if (d.hasMatch()) { EXPECT_EQ(d.captured(1).toInt(), SiffraPå(f[1], plats - 1)) << vem; }
}

// Types 9 to 16: a decimal number rounded to the decimals the question names.
void Decimaltal(const Uppgiftsplats& p, const std::string& vem) {
    const QStringList f = Fånga(
        p.Uppgiftstext, "^Avrunda talet ([\\d,]+) till (heltal|en decimal|(\\d) decimaler|(\\w+)ar)\\.  \n$");
    const int n = f[2] == U("heltal")       ? 0
                  : f[2] == U("en decimal") ? 1
                  : !f[3].isEmpty()         ? f[3].toInt()
                                            : Decimaler(f[4]);
    const QString a = Skriv(AvrundaTill(LäsDecimal(f[1]), n));
    KontrolleraAvrundning(p, f[1], a, vem);
    const int dragen = SiffraPå(f[1], -(n + 1));
    const auto höjs = QRegularExpression(U("är (?:här|den) (\\d)")).match(p.Lösningstext);
    if (höjs.hasMatch()) {
        EXPECT_EQ(höjs.captured(1).toInt(), dragen) << vem;
        EXPECT_EQ(p.Lösningstext.contains(U("skall inte höjas")), dragen < 5) << vem;
    }
    if (p.Lösningstext.contains(U("decimalnolla"))) {
        EXPECT_TRUE(a.endsWith(u'0')) << vem << " " << a.toStdString();
        EXPECT_EQ(p.Lösningstext.contains(U("(här två nollor) ")), a.endsWith(U("00"))) << vem;
    }
}

// Types 17 to 20: the counts of the two values shown.
void Antal(const Uppgiftsplats& p, const std::string& vem) {
    const QStringList f = Fånga(p.Uppgiftstext, "ÓA/Ò ([\\d,]+)  \nÓB/Ò ([\\d,]+)  \n$");
    const QStringList s =
        Fånga(p.Lösningstext, "ÓA/Ò ([\\d,]+) har Ó(\\d)Ò gällande.*ÓB/Ò ([\\d,]+) har Ó(\\d)Ò gällande");
    EXPECT_EQ(s[1], f[1]) << vem;
    EXPECT_EQ(s[3], f[2]) << vem;
    EXPECT_EQ(s[2].toInt(), GällandeSiffror(f[1])) << vem;
    EXPECT_EQ(s[4].toInt(), GällandeSiffror(f[2])) << vem;
    EXPECT_TRUE(p.Svarstext.contains(Txt(U("ÓA/Ò "), f[1], U(" har Ó"), s[2]))) << vem;
}

// Type 21: the power-of-ten form shows the number with one figure more than
// its non-zero digits.
void Nr21(const Uppgiftsplats& p, const std::string& vem) {
    const QStringList f = Fånga(p.Uppgiftstext, "mätvärdet (\\d+)\\. ");
    const QStringList s = Fånga(p.Lösningstext, "t\\.ex\\. #([\\d,]+)·10\\^(\\d)»# skulle det visat (\\S+) gäll");
    const Decimal v = LäsDecimal(f[1]);
    const Decimal m = LäsDecimal(s[1]);
    QString siffror = QString::number(v.m);
    while (siffror.endsWith(u'0')) siffror.chop(1);
    EXPECT_EQ(GällandeSiffror(s[1]), siffror.size() + 1) << vem;
    EXPECT_EQ(Ordtal(s[3]), GällandeSiffror(s[1])) << vem;
    long long värde = m.m;
    for (int i = 0; i < s[2].toInt() - m.skala; ++i) värde *= 10;
    EXPECT_EQ(värde, v.m) << vem;
}

// Types 22 to 24: each number rounded to the figures its item row names.
void Gällande(const Uppgiftsplats& p, const std::string& vem) {
    static const QRegularExpression rad(U("Ó([AB])/Ò ([\\d,]+) till (\\d|två|tre) gällande siffror"));
    int rader = 0;
    for (auto it = rad.globalMatch(p.Uppgiftstext); it.hasNext();) {
        const auto m = it.next();
        const int k = m.captured(3).size() == 1 ? m.captured(3).toInt() : Ordtal(m.captured(3));
        const QString svar = SkrivKort(AvrundaGällandeExakt(LäsDecimal(m.captured(2)), k));
        const QString väntat = Txt(U("Ó"), m.captured(1), U("/Ò "), m.captured(2), U(" blir Ó"), svar, U("Ò avrundat"));
        EXPECT_TRUE(p.Lösningstext.contains(väntat)) << vem << " " << väntat.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(väntat)) << vem;
        EXPECT_EQ(GällandeSiffror(svar), k) << vem << " " << svar.toStdString();
        ++rader;
    }
    EXPECT_EQ(rader, 2) << vem;
}

// Type 25: the number rounded to k figures in power-of-ten form, zeros shown.
void Nr25(const Uppgiftsplats& p, const std::string& vem) {
    const QStringList f = Fånga(p.Uppgiftstext, "^Avrunda talet (\\d+) till (\\S+) gällande siffror\\. ");
    const int k = Ordtal(f[2]);
    const int e = static_cast<int>(f[1].size()) - 1;
    const Decimal r = AvrundaGällandeExakt(LäsDecimal(f[1]), k);
    const QString mantissa = Skriv({r.m, e + r.skala});
    EXPECT_EQ(GällandeSiffror(mantissa), k) << vem;
    const QString väntat = Txt(U("gällande siffror är Ó#"), mantissa, U("·10^"), e, U("»#Ò "), N(), N());
    EXPECT_TRUE(p.Lösningstext.endsWith(väntat)) << vem << " " << p.Lösningstext.toStdString();
    EXPECT_EQ(p.Svarstext, p.Lösningstext) << vem;
}

}  // namespace

// Type 26: the pupil's area and the bounds of the measurements, exactly.
void KontrolleraFalskNoggrannhet(const Uppgiftsplats& p, const std::string& vem) {
    const QStringList f = Fånga(p.Uppgiftstext, "bredd Ã (\\d),(\\d) m .*längd Ã (\\d),(\\d) m .*"
                                                "Area \\1,\\2 · \\3,\\4 = ([\\d,]+) \n");
    const long long B10 = 10 * H(f[1]) + H(f[2]);
    const long long L10 = 10 * H(f[3]) + H(f[4]);
    EXPECT_LT(B10, L10) << vem;
    EXPECT_NE(B10 * L10 % 10, 0) << vem;
    const QString A = SkrivKort({B10 * L10, 2});
    EXPECT_EQ(f[5], A) << vem;
    const long long Bl = 10 * B10 - 5, Ll = 10 * L10 - 5;      // hundredths
    const long long Bh = 100 * B10 + 49, Lh = 100 * L10 + 49;  // thousandths
    const QString väntat =
        Txt(U("varit "), SkrivKort({Bl, 2}), U(" · "), SkrivKort({Ll, 2}), U(" .*endast "), SkrivKort({Bl * Ll, 4}),
            U(" m². .*varit "), SkrivKort({Bh, 3}), U(" · "), SkrivKort({Lh, 3}), U(" .*ungefär "),
            SkrivKort(AvrundaTill({Bh * Lh, 6}, 4)), U(" m². .*ungefär "), Skriv(AvrundaTill({B10 * L10, 2}, 0)),
            U(" m². "));
    EXPECT_TRUE(p.Svarstext.contains(QRegularExpression(väntat, QRegularExpression::DotMatchesEverythingOption)))
        << vem << " " << p.Svarstext.toStdString();
}

// Type 27 for the fraction t / n: every number of the worked solution and
// the answer from exact fractions.
void KontrolleraAvrundningsfel(const Uppgiftsplats& p, const std::string& vem) {
    const QStringList f = Fånga(p.Uppgiftstext, "^Omvandla bråket ß(\\d+)÷(\\d+)¶ ");
    const long long t = H(f[1]), n = H(f[2]);
    const Decimal fem{RundKvot(100000 * t, n), 5};
    const long long H100 = RundKvot(100 * t, n);
    const QStringList w = Fånga(p.Lösningstext, "decimalerna ([\\d,]+) och avrundat till två decimaler ([\\d,]+)\\. ");
    EXPECT_EQ(w[1], Skriv(fem)) << vem;
    EXPECT_EQ(w[2], Skriv({H100, 2})) << vem;
    const long long T = 100 * t, K = H100 * n, D = 100 * n, delta = std::llabs(T - K);
    long long g = std::gcd(delta, D);
    const long long e = delta / g, d = D / g;
    const char* minus = T < K ? "- " : "";
    const QString diff =
        Txt(U("#ß"), T, U("÷"), D, U("¶ - ß"), K, U("÷"), D, U("¶ = "), minus, U("ß"), delta, U("÷"), D, U("¶"),
            g > 1 ? Txt(U(" = "), minus, U("ß"), e, U("÷"), d, U("¶")) : QString(), U("# "), N());
    EXPECT_TRUE(p.Lösningstext.contains(diff)) << vem << " " << diff.toStdString();
    EXPECT_TRUE(p.Lösningstext.contains(Txt(U("ß"), t, U("÷"), n, U("¶ och ß"), H100, U("÷100¶# "))));
    // The error as a part of the true value is e·n / (d·t) = delta / (100 t);
    // in percent delta / t.
    const QStringList x = Fånga(p.Lösningstext, "¶ = ##ß(\\d+)÷(\\d+)¶ (= |Ã )([\\d,]+) # ");
    EXPECT_EQ(H(x[1]), n * e) << vem;
    EXPECT_EQ(H(x[2]), t * d) << vem;
    EXPECT_EQ(x[4], SkrivKort({RundKvot(100000 * delta, 100 * t), 5})) << vem;
    // The percentage to two figures, zeros kept, and "=" only when it is exact to five.
    auto gällande = [&](int k) {
        // delta / t lies from 0,01 to 10: scale it to k figures exactly.
        int skala = 0;
        long long a = delta, b = t;
        while (a < b) {   // below 1
            a *= 10;
            ++skala;
        }
        while (a >= 10 * b) {
            b *= 10;
            --skala;
        }
        Decimal r{RundKvot(a * [&] { long long q = 1; for (int i = 1; i < k; ++i) q *= 10; return q; }(), b),
                  skala + k - 1};
        long long gräns = 1;
        for (int i = 0; i < k; ++i) gräns *= 10;
        if (r.m == gräns) r = {r.m / 10, r.skala - 1};
        return r;
    };
    const Decimal P2 = gällande(2), P5 = gällande(5);
    const bool lika = SkrivKort(P2) == SkrivKort(P5);
    EXPECT_EQ(x[3], lika ? U("= ") : U("Ã ")) << vem;
    // The percentage is bold in the worked solution only.
    auto radB = [&](const char* ungefär) {
        return Txt(U("ÓB/Ò Felet är Ó"), lika ? U("#") : U(ungefär), Skriv(P2), U(" %Ò# av rätta värdet. "), N());
    };
    const QString radA = Txt(U("ÓA/Ò Felets storlek är #Óß"), e, U("÷"), d, U("¶Ò# "), N());
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar:Ò "), N(), radA, radB("Òungefär #"))) << vem;
    EXPECT_TRUE(p.Lösningstext.endsWith(Txt(U("ÓSvar:Ò "), N(), radA, radB("ÒungefärÓ #")))) << vem;
}

namespace {

// Topic 64, types 2 to 4: the round numbers are the numbers shown rounded to
// their place; type 5: the divisor divides the round dividend nearby.
void Överslagskontroll(const Uppgiftsplats& p, const std::string& vem) {
    const QStringList f = Fånga(p.Uppgiftstext, "^Överslagsberäkna  \n(\\d+) ([-+·/]) (\\d+) \n$");
    const QStringList s = Fånga(p.Lösningstext, "^#(\\d+) ([-+·/]) (\\d+) Ã ##(\\d+) ([-+·/]) (\\d+) = # (\\d+) \n"
                                                "ÓSvar:Ò Ungefär Ó(\\d+)Ò \n$");
    EXPECT_EQ(s[1], f[1]);
    EXPECT_EQ(s[3], f[3]);
    EXPECT_EQ(s[2], f[2]);
    EXPECT_EQ(s[5], f[2]);
    const long long x1 = H(f[1]), x2 = H(f[3]), A = H(s[4]), B = H(s[6]), E = H(s[7]);
    EXPECT_EQ(H(s[8]), E) << vem;
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar:Ò Ungefär Ó"), E, U("Ò"), N())) << vem;
    const QChar op = f[2].at(0);
    auto rundat = [](long long x, int plats) { return H(Skriv(AvrundaTill(LäsDecimal(QString::number(x)), plats))); };
    if (op == u'/') {
        EXPECT_EQ(B, x2) << vem;
        EXPECT_EQ(A % B, 0) << vem;
        EXPECT_LE(std::llabs(x1 - A), 60) << vem;
        EXPECT_EQ(E, A / B) << vem;
        return;
    }
    const int plats1 = op == u'·' && x1 < 100 ? -1 : -2;
    const int plats2 = op == u'·' && x2 < 100 ? -1 : -2;
    EXPECT_EQ(A, rundat(x1, plats1)) << vem;
    EXPECT_EQ(B, rundat(x2, plats2)) << vem;
    EXPECT_NE(x1, A) << vem;
    EXPECT_NE(x2, B) << vem;
    EXPECT_EQ(E, op == u'+' ? A + B : op == u'-' ? A - B : A * B) << vem;
    if (op != u'·') {
        EXPECT_LT((x1 - A) * (x2 - B), 0) << vem << ": en under och en över sitt hundratal";
        EXPECT_NE(std::llabs(x1 - A), std::llabs(x2 - B)) << vem;
    }
}

const std::map<int, Kontroll>& Kontroller() {
    static const std::map<int, Kontroll> k = [] {
        std::map<int, Kontroll> m;
        for (int nr = 1; nr <= 8; ++nr) m[nr] = Heltal;
        for (int nr = 9; nr <= 16; ++nr) m[nr] = Decimaltal;
        for (int nr = 17; nr <= 20; ++nr) m[nr] = Antal;
        m[21] = Nr21;
        for (int nr = 22; nr <= 24; ++nr) m[nr] = Gällande;
        m[25] = Nr25;
        m[26] = KontrolleraFalskNoggrannhet;
        m[27] = KontrolleraAvrundningsfel;
        return m;
    }();
    return k;
}

TEST_F(Avrundning, VarjeSvarStämmerMedOberoendeAvrundning) {
    for (const auto& [nr, kontroll] : Kontroller())
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(nr, frö);
            kontroll(p, "uppgift " + std::to_string(nr) + " frö " + std::to_string(frö));
            if (HasFailure()) return;
        }
}

// What no answer check sees: type 1 never draws a number halfway between
// two tens or hundreds (a check that rounds half up agrees with 150 ≈ 200
// too), so its halfway cases stay type 2's. Tens 11..94 never a multiple of
// 5, hundreds 101..949 never a multiple of 50.
TEST_F(Avrundning, Typ1DrarAldrigMittEmellan) {
    int tiotal = 0, hundratal = 0;
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(1, frö);
        const QStringList q = Fånga(p.Uppgiftstext, "^Avrunda talet (\\d+) till (tiotal|hundratal)\\. ");
        const long long x = H(q[1]);
        if (q[2] == U("tiotal")) {
            ++tiotal;
            EXPECT_TRUE(x >= 11 && x <= 94 && x % 5 != 0) << frö << ": " << x;
        } else {
            ++hundratal;
            EXPECT_TRUE(x >= 101 && x <= 949 && x % 50 != 0) << frö << ": " << x;
        }
    }
    EXPECT_GT(tiotal, kFrön / 4);
    EXPECT_GT(hundratal, kFrön / 4);
}

TEST_F(Överslag, VarjeÖverslagStämmer) {
    for (int nr = 2; nr <= 5; ++nr)
        for (int frö = 1; frö <= kFrön; ++frö) {
            Överslagskontroll(GenereraMedFrö(nr, frö), "uppgift " + std::to_string(nr) + " frö " + std::to_string(frö));
            if (HasFailure()) return;
        }
}

}  // namespace
}  // namespace zok::test
