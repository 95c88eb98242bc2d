// Answers at a rounding boundary. Every exercise type whose worked rows show
// a rounded number on the way to the answer, over 2000 seeds: the answer is
// the one the unrounded number gives, recomputed here from the numbers the
// question and the figure data show (in long double or in whole numbers,
// never with the generator's own code), and every row still gives the
// number after it (the row check, and the relations it cannot read, checked
// here). A slot rebuilt the old way, from the shown value, is caught.

#include "radkontroll.h"
#include "momentfixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace zok::test::visade {
namespace {

constexpr int kFrön = 2000;

long long Tio(int k) {
    long long r = 1;
    for (int i = 0; i < k; ++i) r *= 10;
    return r;
}

// A decimal text "17,75" read exactly as m / 10^d.
struct Dec {
    long long m = 0;
    int d = 0;
};
Dec LäsDec(const QString& text) {
    const QStringList delar = text.trimmed().split(QLatin1Char(','));
    Dec x;
    QString siffror = delar[0];
    if (delar.size() > 1) {
        siffror += delar[1];
        x.d = static_cast<int>(delar[1].size());
    }
    x.m = siffror.toLongLong();
    return x;
}
QString Text(Dec x) {
    QString s = QString::number(x.m);
    if (x.d == 0) return s;
    while (s.size() <= x.d) s.prepend(QLatin1Char('0'));
    return s.left(s.size() - x.d) + QLatin1Char(',') + s.right(x.d);
}
// Significant figures of a decimal text (its leading zeros not counted).
int Gällande(const QString& text) {
    QString s = text;
    s.remove(QLatin1Char(','));
    while (s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    return static_cast<int>(s.size());
}
// An exact decimal rounded half up to d decimals (d no more than its own).
Dec Runda(Dec x, int d) {
    const long long s = Tio(x.d - d);
    return {(2 * x.m + s) / (2 * s), d};
}

// x > 0, an irrational value held in long double, rounded half up to d
// decimals; a value too near a half for long double to decide is a fault.
Dec RundaIrrationellt(long double x, int d, std::vector<std::string>& fel) {
    const long double y = x * static_cast<long double>(Tio(d));
    const long double golv = std::floor(y);
    if (std::fabs(y - golv - 0.5L) < 1e-9L) fel.push_back("för nära en halv: " + std::to_string(static_cast<double>(x)));
    return {static_cast<long long>(golv) + (y - golv >= 0.5L ? 1 : 0), d};
}
Dec GällandeIrrationellt(long double x, int g, std::vector<std::string>& fel) {
    const int heltalssiffror = static_cast<int>(std::floor(std::log10(x))) + 1;
    return RundaIrrationellt(x, g - heltalssiffror, fel);
}

long double SinGrader(int v) { return std::sin(static_cast<long double>(v) * std::numbers::pi_v<long double> / 180); }

// The rows the row check reads, and the faults it finds.
void Rader(const Uppgiftsplats& p, std::vector<std::string>& fel, int minstLästa) {
    Radgranskning r;
    GranskaRader(p.Lösningstext, r);
    if (!p.Lösningstext.contains(p.Svarstext)) GranskaRader(p.Svarstext, r);
    for (const std::string& f : r.fel) fel.push_back(f);
    if (r.lästa < minstLästa)
        fel.push_back("raderna gav " + std::to_string(r.lästa) + " lästa relationer, väntat " +
                      std::to_string(minstLästa));
}

// What a capture reads, or a fault when the text does not hold it.
QString Fånga1(const QString& text, const char* mönster, std::vector<std::string>& fel) {
    const QRegularExpression re(QString::fromUtf8(mönster), QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(text);
    if (!m.hasMatch()) {
        fel.push_back(std::string("saknar ") + mönster + " i «" + text.toStdString() + "»");
        return QStringLiteral("0");
    }
    return m.captured(1);
}

// --- Topic 62, types 18 to 20: the height h = s2 · sin v ------------------
// The question figure's data: s1, s2, s3, v and the unit.
std::vector<std::string> GranskaHöjd(const Uppgiftsplats& p, int typ) {
    std::vector<std::string> fel;
    const QStringList f = p.FigurParameter.split(QChar(0xA3));
    if (f.size() < 5) return {"figurdata: " + p.FigurParameter.toStdString()};
    const long long s1 = f[0].toLongLong(), s2 = f[1].toLongLong();
    const int v = f[3].toInt();
    const long double h = static_cast<long double>(s2) * SinGrader(v);
    const int decimaler = typ == 20 ? 2 : 1;
    const QString väntatH = Text(RundaIrrationellt(h, decimaler, fel));
    const QString S = Fånga1(p.Lösningstext, "#h Ã \\d+ · ([\\d,]+)# ", fel);
    const QString H = Fånga1(p.Lösningstext, "#h Ã ([\\d,]+)#  ", fel);
    if (H != väntatH) fel.push_back("h " + H.toStdString() + ", men s2 · sin v ger " + väntatH.toStdString());
    // The sine: rounded at its last figure, five figures at least, and its
    // product with s2 rounds to the height shown after it.
    const Dec Sd = LäsDec(S), Hd = LäsDec(H);
    if (Gällande(S) < 5) fel.push_back("sinus med färre än fem siffror: " + S.toStdString());
    if (std::fabs(static_cast<long double>(Sd.m) / static_cast<long double>(Tio(Sd.d)) - SinGrader(v)) >
        0.5L / static_cast<long double>(Tio(Sd.d)))
        fel.push_back("sin " + std::to_string(v) + "° är inte " + S.toStdString());
    if (Sd.d < Hd.d || Runda({s2 * Sd.m, Sd.d}, Hd.d).m != Hd.m)
        fel.push_back(std::to_string(s2) + " · " + S.toStdString() + " ger inte " + H.toStdString());
    if (typ != 20) {
        const QString svar = Fånga1(p.Svarstext, "ungefär Ó#?([\\d,]+) ", fel);
        if (svar != väntatH) fel.push_back("svaret " + svar.toStdString() + ", väntat " + väntatH.toStdString());
        Rader(p, fel, 1);
        return fel;
    }
    // 20: the area from the height to four figures, s1 · h4 / 2 to three.
    const Dec h4 = GällandeIrrationellt(h, 4, fel);
    const QString väntadArea = KvotGällande(h4.m * s1, 2 * Tio(h4.d), 3);
    const QString area = Fånga1(p.Svarstext, "ungefär Ó([\\d,]+) ", fel);
    if (area != väntadArea) fel.push_back("arean " + area.toStdString() + ", väntat " + väntadArea.toStdString());
    // The area row "A ≈ s1 · H / 2", which the row check does not read,
    // gives the answer too.
    const QString rad = Fånga1(p.Lösningstext, "#A Ã ß(\\d+)·([\\d,]+)÷2¶# ", fel);
    if (KvotGällande(rad.toLongLong() * Hd.m, 2 * Tio(Hd.d), 3) != area)
        fel.push_back("raden A Ã ß" + rad.toStdString() + "·" + H.toStdString() + "÷2¶ ger inte " +
                      area.toStdString());
    Rader(p, fel, 1);
    return fel;
}

// --- Topic 62, types 8, 9 and 11: a side of a right triangle ---------------
// 8 and 9: the leg h · sin β or h · cos β from the hypotenuse h; 11: the leg
// G / tan β from the other leg G, the shown leg over the tangent of the
// angle itself. Each to three figures; the last row's four-figure (or
// longer) ratio gives the same answer.
std::vector<std::string> GranskaSida(const Uppgiftsplats& p, int typ) {
    std::vector<std::string> fel;
    const QString svar = Fånga1(p.Svarstext, typ == 11 ? "ungefär #Ó([\\d,]+) " : "#Óungefär ([\\d,]+) ", fel);
    QString väntat, radGer;
    Dec T;
    long double exakt = 0;
    if (typ == 11) {
        const int β = Fånga1(p.Lösningstext, "#tan (\\d+)° = ß", fel).toInt();
        const Dec G = LäsDec(Fånga1(p.Lösningstext, "#tan \\d+° = ß([\\d,]+)÷", fel));
        T = LäsDec(Fånga1(p.Lösningstext, "#[xyz] Ã ß[\\d,]+÷([\\d,]+)¶# ", fel));
        // tan 45° is 1, and the leg is G itself (14,85 gives 14,9).
        väntat = β == 45 ? KvotGällande(G.m, Tio(G.d), 3)
                         : Text(GällandeIrrationellt(static_cast<long double>(G.m) / Tio(G.d) /
                                                         std::tan(β * std::numbers::pi_v<long double> / 180),
                                                     3, fel));
        radGer = KvotGällande(G.m * Tio(T.d), T.m * Tio(G.d), 3);
        exakt = std::tan(β * std::numbers::pi_v<long double> / 180);
    } else {
        const int β = Fånga1(p.Lösningstext, "#(?:sin|cos) (\\d+)° = ß", fel).toInt();
        const long long h = Fånga1(p.Lösningstext, "#[xyz] Ã (\\d+) · ", fel).toLongLong();
        T = LäsDec(Fånga1(p.Lösningstext, "#[xyz] Ã \\d+ · ([\\d,]+)# ", fel));
        const long double v = β * std::numbers::pi_v<long double> / 180;
        exakt = typ == 8 ? std::sin(v) : std::cos(v);
        väntat = Text(GällandeIrrationellt(h * exakt, 3, fel));
        radGer = KvotGällande(h * T.m, Tio(T.d), 3);
    }
    if (svar != väntat) fel.push_back("svaret " + svar.toStdString() + ", väntat " + väntat.toStdString());
    if (radGer != svar) fel.push_back("sista raden ger " + radGer.toStdString() + ", svaret är " + svar.toStdString());
    if (Gällande(Text(T)) < 4 || std::fabs(static_cast<long double>(T.m) / Tio(T.d) - exakt) > 0.5L / Tio(T.d))
        fel.push_back("kvoten " + Text(T).toStdString());
    Rader(p, fel, 0);
    return fel;
}

// The slot as the height used to be computed: from the five-figure sine the
// row shows (42 · 0,42262 = 17,75004 answered 17,8).
Uppgiftsplats HöjdUrVisadSinus(Uppgiftsplats p, int typ) {
    std::vector<std::string> fel;
    const QStringList f = p.FigurParameter.split(QChar(0xA3));
    const long long s1 = f[0].toLongLong(), s2 = f[1].toLongLong();
    const int v = f[3].toInt();
    const QString S = Fånga1(p.Lösningstext, "#h Ã \\d+ · ([\\d,]+)# ", fel);
    const QString H = Fånga1(p.Lösningstext, "#h Ã ([\\d,]+)#  ", fel);
    const Dec S5 = GällandeIrrationellt(SinGrader(v), 5, fel);
    const Dec produkt{s2 * S5.m, S5.d};
    const QString gammalH = Text(Runda(produkt, typ == 20 ? 2 : 1));
    const auto Byt = [&](const QString& från, const QString& till) {
        p.Lösningstext.replace(från, till);
        p.Svarstext.replace(från, till);
    };
    Byt(Txt(" · ", S, "# "), Txt(" · ", Text(S5), "# "));
    if (typ == 20) {
        const QString area = Fånga1(p.Svarstext, "ungefär Ó([\\d,]+) ", fel);
        const int heltal = static_cast<int>(std::floor(std::log10(static_cast<double>(produkt.m) / Tio(produkt.d)))) + 1;
        const Dec h4 = Runda(produkt, 4 - heltal);
        Byt(Txt("ungefär Ó", area, " "), Txt("ungefär Ó", KvotGällande(h4.m * s1, 2 * Tio(h4.d), 3), " "));
        Byt(Txt("·", H, "÷2"), Txt("·", gammalH, "÷2"));
    } else {
        Byt(Txt("ungefär Ó#", H, " "), Txt("ungefär Ó#", gammalH, " "));
        Byt(Txt("ungefär Ó", H, " "), Txt("ungefär Ó", gammalH, " "));
    }
    Byt(Txt("#h Ã ", H, "#  "), Txt("#h Ã ", gammalH, "#  "));
    return p;
}

// --- Topic 17 type 4 and topic 66 type 17: s = v · t with km/h and m/s ----
// The numbers of the question are exact decimals; every value below is a
// fraction of them rounded by KvotGällande.
Dec D(const QString& t) { return LäsDec(t); }
// x / y of two exact decimals to g figures.
QString KvotAv(Dec x, Dec y, int g, long long gånger = 1, long long genom = 1) {
    return KvotGällande(x.m * Tio(y.d) * gånger, y.m * Tio(x.d) * genom, g);
}

std::vector<std::string> GranskaFart(const Uppgiftsplats& p) {
    std::vector<std::string> fel;
    const QString& q = p.Uppgiftstext;
    const QString& l = p.Lösningstext;
    const QString svar = Fånga1(p.Svarstext, "ungefär #Ó([\\d,]+) ", fel);
    QString väntat, sista;   // the answer, and the last value a row shows rounded to two figures
    if (q.contains(QStringLiteral("Hur många sekunder"))) {
        const Dec s = D(Fånga1(q, "färdas #([\\d,]+) m#", fel)), v = D(Fånga1(q, "hastigheten #([\\d,]+) km/h", fel));
        const Dec a = D(KvotAv(v, {1, 0}, 4, 1000, 3600));
        väntat = KvotAv(s, a, 2);
        const Dec b = D(Fånga1(l, " Ã ([\\d,]+)# ", fel));
        sista = KvotGällande(b.m, Tio(b.d), 2);
    } else if (q.contains(QStringLiteral("i timmar"))) {
        // The hours from the seconds to three figures.
        const Dec s = D(Fånga1(q, "färdas #([\\d,]+) m#", fel)), v = D(Fånga1(q, "hastigheten #([\\d,]+) m/s", fel));
        const Dec b = D(KvotAv(s, v, 3));
        väntat = KvotGällande(b.m, Tio(b.d) * 3600, 2);
        const Dec visad = D(Fånga1(l, "Tid i timmar #([\\d,]+) / 3600# ", fel));
        sista = KvotGällande(visad.m, Tio(visad.d) * 3600, 2);
    } else if (q.contains(QStringLiteral("meter per sekund"))) {
        const Dec s = D(Fånga1(q, "färdas #([\\d,]+) km#", fel)), t = D(Fånga1(q, "km# på ([\\d,]+) timmar", fel));
        const Dec w = D(KvotAv(s, t, 4, 1000, 3600));
        väntat = KvotGällande(w.m, Tio(w.d), 2);
        const Dec visad = D(Fånga1(l, "/ 3600 Ã ([\\d,]+)# ", fel));
        sista = KvotGällande(visad.m, Tio(visad.d), 2);
    } else if (q.contains(QStringLiteral("km per timme"))) {
        const Dec s = D(Fånga1(q, "färdas #([\\d,]+) m#", fel)), t = D(Fånga1(q, "m# på ([\\d,]+) sekunder", fel));
        väntat = KvotAv(s, t, 2, 36, 10);
        const Dec visad = D(Fånga1(l, "·3600 Ã ([\\d,]+)# ", fel));
        sista = KvotGällande(visad.m, Tio(visad.d) * 1000, 2);
    } else if (q.contains(QStringLiteral("i km hinner"))) {
        const Dec t = D(Fånga1(q, "färdas ([\\d,]+) sekunder", fel)), v = D(Fånga1(q, "hastigheten  #([\\d,]+) m/s", fel));
        väntat = KvotGällande(t.m * v.m, Tio(t.d + v.d) * 1000, 2);
        const Dec visad = D(Fånga1(l, "Produkten blir ([\\d,]+) ", fel));
        sista = KvotGällande(visad.m, Tio(visad.d) * 1000, 2);
    } else {
        const Dec t = D(Fånga1(q, "färdas ([\\d,]+) timmar", fel)), v = D(Fånga1(q, "hastighetenen  ([\\d,]+) km/h", fel));
        väntat = KvotGällande(t.m * v.m * 1000, Tio(t.d + v.d), 2);
        const Dec visad = D(Fånga1(l, " km = ([\\d,]+) m ", fel));
        sista = KvotGällande(visad.m, Tio(visad.d), 2);
    }
    if (svar != väntat) fel.push_back("svaret " + svar.toStdString() + ", väntat " + väntat.toStdString());
    if (sista != svar)
        fel.push_back("sista visade värdet avrundat ger " + sista.toStdString() + ", svaret är " + svar.toStdString());
    // Variants 2 and 5 write their computation in words, with no sign to read.
    Rader(p, fel, 0);
    return fel;
}

// --- Topic 66 type 23: the stopping distance -----------------------------
// v = V / 3,6 to four figures, t = v / a to three, s = a · t² / 2 from those
// (the rounded values on purpose), to two figures; the distance the row
// shows rounds to the answer.
std::vector<std::string> GranskaStopp(const Uppgiftsplats& p) {
    std::vector<std::string> fel;
    const long long V = Fånga1(p.Uppgiftstext, "när hon kör (\\d+) km/h", fel).toLongLong();
    const Dec a = LäsDec(Fånga1(p.Uppgiftstext, "mer än ([\\d,]+) m/s varje", fel));
    const Dec v = LäsDec(KvotGällande(V * 10, 36, 4));
    const Dec t = LäsDec(KvotAv(v, a, 3));
    const QString väntat = KvotGällande(a.m * t.m * t.m, 2 * Tio(a.d + 2 * t.d), 2);
    const QString svar = Fånga1(p.Svarstext, "minst ungefär ([\\d,]+) meter", fel);
    if (svar != väntat) fel.push_back("svaret " + svar.toStdString() + ", väntat " + väntat.toStdString());
    const Dec visad = LäsDec(Fånga1(p.Lösningstext, "²\\) / 2  Ã ([\\d,]+) ", fel));
    if (KvotGällande(visad.m, Tio(visad.d), 2) != svar)
        fel.push_back("sträckan " + Text(visad).toStdString() + " ger inte " + svar.toStdString());
    Rader(p, fel, 1);
    return fel;
}

// --- Topic 46 type 16 and topic 65 type 12: a meal paid in baht ----------
// The question gives K kronor paid for B baht and a meal of M baht; the
// meal costs M · K / B kronor, to whole kronor.
long long HalvUpp(long long t, long long n) { return (2 * t + n) / (2 * n); }

std::vector<std::string> GranskaBaht(const Uppgiftsplats& p) {
    std::vector<std::string> fel;
    const long long B = Fånga1(p.Uppgiftstext, "köper #(\\d+) THB#", fel).toLongLong();
    const long long K = Fånga1(p.Uppgiftstext, "betalar #(\\d+) SEK#", fel).toLongLong();
    const long long M = Fånga1(p.Uppgiftstext, "betalade \\w+ #(\\d+)# baht", fel).toLongLong();
    if (B <= 0) return fel;
    const QString väntat = QString::number(HalvUpp(M * K, B));
    const QString svar = Fånga1(p.Svarstext, "ungefär (\\d+) SEK", fel);
    if (svar != väntat) fel.push_back("svaret " + svar.toStdString() + ", väntat " + väntat.toStdString());
    // The price of a baht: K / B rounded at its own decimals, four at least,
    // and the row "M · u Ã X" gives the answer.
    const Dec u = LäsDec(Fånga1(p.Lösningstext, "¶  SEK Ã ([\\d,]+) SEK", fel));
    if (u.d < 4 || u.m != HalvUpp(K * Tio(u.d), B)) fel.push_back("priset per baht " + Text(u).toStdString());
    const QString rad = Txt(M, " · ", Text(u), " Ã ", svar);
    if (!p.Lösningstext.contains(rad)) fel.push_back("saknar raden " + rad.toStdString());
    Rader(p, fel, 1);
    return fel;
}

// --- Topic 8 type 18: a bar chart drawn again as a pie chart -------------
// The chart's data: m, the unit, m names and m amounts; a person's share is
// a of the total V. The person's two rows show the share in one form, the
// fraction a / V, and its one percentage, whole ("a av V Ã P %"), never a
// second percentage or a decimal of it; the angle's row starts from the
// fraction ("ßa÷V¶ · 360° Ã G°"). P is 100a / V to whole per cent and G is
// 360a / V to whole degrees, both half up, each after "=" exactly when the
// value before it is whole.
std::vector<std::string> GranskaCirkel(const Uppgiftsplats& p) {
    std::vector<std::string> fel;
    const QStringList f = p.FigurParameter.split(QChar(0xA3));
    const int m = f.value(0).toInt();
    if (m < 1 || f.size() != 2 * m + 2) return {"figurdata: " + p.FigurParameter.toStdString()};
    std::vector<long long> a;
    long long V = 0;
    for (int i = 0; i < m; ++i) V += a.emplace_back(f[2 + m + i].toLongLong());
    const QStringList rader = p.Lösningstext.split(QLatin1Char('\n'));
    if (rader.size() != 2 * m + 3 || !rader.back().isEmpty())
        return {"rader " + std::to_string(rader.size()) + " för " + p.FigurParameter.toStdString()};
    if (rader[1] != QString::fromUtf8("Totalt %1 %2 ").arg(V).arg(f[1]))
        fel.push_back("totalen: " + rader[1].toStdString());
    static const QRegularExpression procenttal(QStringLiteral("[0-9,]+ *%"));
    static const QRegularExpression decimaltal(QStringLiteral("[0-9],[0-9]"));
    static const QRegularExpression bråk(QString::fromUtf8("([0-9]+) av ([0-9]+)|ß([0-9]+)÷([0-9]+)¶"));
    static const QRegularExpression procentrad(QString::fromUtf8("^(.+) (\\d+) av (\\d+) (=|Ã) (\\d+) % +$"));
    static const QRegularExpression vinkelrad(QString::fromUtf8("^#ß(\\d+)÷(\\d+)¶ · 360° (=|Ã) (\\d+)°# +$"));
    const auto Ger = [](long long täljare, long long nämnare, const QString& tecken, const QString& tal) {
        return nämnare > 0 && tal.toLongLong() == HalvUpp(täljare, nämnare) &&
               (tecken == QStringLiteral("=")) == (täljare % nämnare == 0);
    };
    for (int i = 0; i < m; ++i) {
        const long long ai = a[static_cast<std::size_t>(i)];
        const QString andel = rader[2 + 2 * i] + QLatin1Char('\n') + rader[3 + 2 * i];
        const std::string vad = andel.toStdString();
        // The share in one form.
        int antal = 0;
        for (auto it = procenttal.globalMatch(andel); it.hasNext(); it.next()) ++antal;
        if (antal != 1) fel.push_back(std::to_string(antal) + " procenttal för en andel: " + vad);
        if (decimaltal.match(andel).hasMatch()) fel.push_back("ett decimaltal för andelen: " + vad);
        for (auto it = bråk.globalMatch(andel); it.hasNext();) {
            const auto b = it.next();
            const bool av = b.capturedLength(1) > 0;
            if (b.captured(av ? 1 : 3).toLongLong() != ai || b.captured(av ? 2 : 4).toLongLong() != V)
                fel.push_back("ett annat bråk än andelen: " + vad);
        }
        // Each row gives the number after it, and the answer is the share's.
        const auto r1 = procentrad.match(rader[2 + 2 * i]);
        const auto r2 = vinkelrad.match(rader[3 + 2 * i]);
        if (!r1.hasMatch() || !r2.hasMatch()) {
            fel.push_back("raderna läses inte: " + vad);
            continue;
        }
        if (r1.captured(1) != f[2 + i] || r1.captured(2).toLongLong() != ai || r1.captured(3).toLongLong() != V)
            fel.push_back("namnet eller andelen: " + vad);
        if (!Ger(100 * r1.captured(2).toLongLong(), r1.captured(3).toLongLong(), r1.captured(4), r1.captured(5)) ||
            r1.captured(5).toLongLong() != HalvUpp(100 * ai, V))
            fel.push_back("procenten: " + vad);
        if (!Ger(360 * r2.captured(1).toLongLong(), r2.captured(2).toLongLong(), r2.captured(3), r2.captured(4)) ||
            r2.captured(4).toLongLong() != HalvUpp(360 * ai, V))
            fel.push_back("vinkeln: " + vad);
    }
    if (p.Svarstext != p.Lösningstext) fel.push_back("svaret är inte lösningen");
    Rader(p, fel, 0);
    return fel;
}

// The slot with each angle row written the old way, from a percentage of
// 360° under the row that gave the whole percentage: one with a decimal
// ("12,8 %  av 360° Ã 46°" under "5 av 39 Ã 13 %"), or the whole one again.
Uppgiftsplats MedProcentAv360(const Uppgiftsplats& p, bool decimal) {
    static const QRegularExpression vinkelrad(QString::fromUtf8("#ß(\\d+)÷(\\d+)¶ · 360° (=|Ã) (\\d+)°#"));
    Uppgiftsplats gammal = p;
    QString ut;
    qsizetype från = 0;
    for (auto it = vinkelrad.globalMatch(p.Lösningstext); it.hasNext();) {
        const auto m = it.next();
        const long long a = m.captured(1).toLongLong(), V = m.captured(2).toLongLong();
        const Dec q = decimal ? Dec{HalvUpp(1000 * a, V), 1} : Dec{HalvUpp(100 * a, V), 0};
        ut += p.Lösningstext.mid(från, m.capturedStart() - från) + Text(q) + QString::fromUtf8(" %  av 360°  ") +
              m.captured(3) + QLatin1Char(' ') + m.captured(4) + QString::fromUtf8("° ");
        från = m.capturedEnd();
    }
    gammal.Lösningstext = ut + p.Lösningstext.mid(från);
    gammal.Svarstext = gammal.Lösningstext;
    return gammal;
}

struct Typ {
    int moment, nr;
    std::function<std::vector<std::string>(const Uppgiftsplats&)> granska;
};
const std::vector<Typ>& Typer() {
    static const std::vector<Typ> typer{
        {62, 8, [](const Uppgiftsplats& p) { return GranskaSida(p, 8); }},
        {62, 9, [](const Uppgiftsplats& p) { return GranskaSida(p, 9); }},
        {62, 11, [](const Uppgiftsplats& p) { return GranskaSida(p, 11); }},
        {62, 18, [](const Uppgiftsplats& p) { return GranskaHöjd(p, 18); }},
        {62, 19, [](const Uppgiftsplats& p) { return GranskaHöjd(p, 19); }},
        {62, 20, [](const Uppgiftsplats& p) { return GranskaHöjd(p, 20); }},
        {17, 4, GranskaFart},
        {66, 17, GranskaFart},
        {66, 23, GranskaStopp},
        {46, 16, GranskaBaht},
        {65, 12, GranskaBaht},
        {8, 18, GranskaCirkel},
    };
    return typer;
}

class VisadeVärden : public Momentfixtur {};

TEST_F(VisadeVärden, SvaretÄrDetOavrundadeTaletGerOchVarjeRadGerTaletEfter) {
    for (const Typ& t : Typer()) {
        int felaktiga = 0;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(t.moment, t.nr, frö);
            const std::vector<std::string> fel = t.granska(p);
            if (fel.empty()) continue;
            if (++felaktiga <= 3)
                ADD_FAILURE() << t.moment << ":" << t.nr << " frö " << frö << ": " << fel.front() << " («"
                              << p.Lösningstext.toStdString() << "»)";
        }
        EXPECT_EQ(felaktiga, 0) << t.moment << ":" << t.nr;
    }
}

// The same check finds the old computation: the height from the shown
// five-figure sine gives a wrong answer at some boundary in 19 and 20 (five
// of the 2000 seeds of 19 when it was found), and never a false alarm in a
// slot the rebuild leaves unchanged.
TEST_F(VisadeVärden, HöjdenUrDenVisadeSinusenUpptäcks) {
    for (int typ : {18, 19, 20}) {
        int fångade = 0, ändrade = 0;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(62, typ, frö);
            const Uppgiftsplats gammal = HöjdUrVisadSinus(p, typ);
            const bool ändrad = gammal.Lösningstext != p.Lösningstext || gammal.Svarstext != p.Svarstext;
            const bool fångad = !GranskaHöjd(gammal, typ).empty();
            ändrade += ändrad;
            fångade += fångad;
            if (!ändrad) {
                EXPECT_FALSE(fångad) << typ << " frö " << frö;
            }
        }
        if (typ != 18) {
            EXPECT_GT(fångade, 0) << typ << ": " << ändrade << " ändrade";
        }
        EXPECT_EQ(fångade, ändrade) << typ;
    }
}

// The same check finds the share given twice: every slot with its angle rows
// rebuilt the old way shows two percentages for a share.
TEST_F(VisadeVärden, CirkelnsAndelMedTvåProcenttalUpptäcks) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(8, 18, frö);
        for (bool decimal : {true, false}) {
            const std::vector<std::string> fel = GranskaCirkel(MedProcentAv360(p, decimal));
            const bool tvåProcent = std::any_of(fel.begin(), fel.end(), [](const std::string& f) {
                return f.starts_with("2 procenttal");
            });
            EXPECT_TRUE(tvåProcent) << "frö " << frö << (decimal ? " med decimal" : " hel") << ": «"
                                    << p.Lösningstext.toStdString() << "»";
        }
    }
}

}  // namespace
}  // namespace zok::test::visade
