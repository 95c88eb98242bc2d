#include "tools/ritverktyg/stambladsvarden.h"

#include "core/rutetal.h"
#include "figures/utdiagram.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace zok {

namespace {

long long Tiopotens(int d) {
    long long p = 1;
    for (int i = 0; i < d; ++i) p *= 10;
    return p;
}

// Whether the value lies beyond kStambladsGräns either way, compared on
// its whole part and its decimals so no product leaves the 64 bits.
bool ÖverGränsen(const Decimaltal& v) {
    const long long p = Tiopotens(v.decimaler), a = std::llabs(v.heltal);
    return a / p > kStambladsGräns || (a / p == kStambladsGräns && a % p != 0);
}

// s / 2 (s > 0) written as a plain number: "3" or "2,5".
QString Halva(int s) { return QString::number(s / 2) + (s % 2 ? QStringLiteral(",5") : QString()); }

// The box's text as the explanation shows it.
QString Visad(const QStringList& rutor, int ruta) {
    return QString(rutor.at(ruta - 1)).replace(QLatin1Char('.'), QLatin1Char(','));
}

Decimaltal Tal(const QStringList& rutor, int ruta) { return LäsDecimaltal(rutor.at(ruta - 1)).value_or(Decimaltal{}); }

// "(a + b) / 2 = m" of boxes a and b, the second in brackets when negative;
// the mean exactly with one decimal more than the values.
std::pair<QString, QString> Medelvärde(const QStringList& rutor, int a, int b) {
    int d = 0;
    for (int i = 1; i <= rutor.size(); ++i) d = std::max(d, Tal(rutor, i).decimaler);
    const Decimaltal x = Tal(rutor, a), y = Tal(rutor, b);
    const QString w = y.heltal < 0 ? QStringLiteral("(") + Visad(rutor, b) + QStringLiteral(")") : Visad(rutor, b);
    const QString m = Decimaltext((x.Skalat(d) + y.Skalat(d)) * 5, d + 1, false);
    return {QStringLiteral("(") + Visad(rutor, a) + QStringLiteral(" + ") + w + QStringLiteral(") / 2 = ") + m, m};
}

// The positions of the stem-and-leaf figure's bold leaves.
std::pair<int, int> Platser(int n, const char16_t* första, const char16_t* andra) {
    frmUtDiagram& d = UtDiagram();
    return {d.MedianKvartiler(n, QString::fromUtf16(första)), d.MedianKvartiler(n, QString::fromUtf16(andra))};
}

// Lines 3 and 4 of a quartile and its value, for the box or boxes a..b.
void Kvartilrader(Stambladssteg& s, const QStringList& rutor, const QString& namn, const QString& Namn) {
    if (s.ruta1 == s.ruta2) {
        s.rader[2] = QStringLiteral("Talet nummer %1 är %2 kvartiltalet ").arg(s.ruta1).arg(namn);
        s.värde = Visad(rutor, s.ruta1);
        s.rader[3] = Namn + QStringLiteral(" kvartilen är ") + s.värde;
        return;
    }
    s.rader[2] = QStringLiteral("Talen nummer %1 och %2 bildar %3 kartilen ").arg(s.ruta1).arg(s.ruta2).arg(namn);
    const auto [uttryck, m] = Medelvärde(rutor, s.ruta1, s.ruta2);
    s.rader[3] = Namn + QStringLiteral(" kvartilen är ") + uttryck;
    s.värde = m;
}

}  // namespace

long long Decimaltal::Skalat(int d) const { return heltal * Tiopotens(d - decimaler); }
double Decimaltal::Värde() const { return static_cast<double>(heltal) / static_cast<double>(Tiopotens(decimaler)); }

std::optional<Decimaltal> LäsDecimaltal(const QString& text) {
    // The box's number written plainly: "-", the digits, a point.
    const std::optional<QString> rakt = Rutetalstext(text);
    if (!rakt) return std::nullopt;
    static const QRegularExpression tal(QStringLiteral("^(-?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch m = tal.match(*rakt);
    if (!m.hasMatch()) return std::nullopt;
    QString hel = m.captured(2);
    const QString dec = m.captured(3);
    if (hel.isEmpty() && dec.isEmpty()) return std::nullopt;
    const bool minus = m.captured(1) == u"-";
    // Leading zeros of the whole part carry nothing: 0,000...01 is as small
    // as it looks, not a long number.
    while (hel.startsWith(QLatin1Char('0'))) hel.remove(0, 1);
    // A whole part longer than any value the tool takes: too large, whatever
    // its decimals say.
    if (hel.size() > 15) return Decimaltal{minus ? -Tiopotens(15) : Tiopotens(15), 0};
    // More decimals than 18 digits carry with the whole part: the first of
    // them and a last 1 when any digit dropped is not 0, so the value lies on
    // the same side of every limit of the tool as the typed one and still has
    // far more decimals than the tool draws.
    QString siffror = dec;
    const qsizetype ryms = 17 - hel.size();
    if (siffror.size() > ryms) {
        const bool rest = siffror.mid(ryms).contains(QRegularExpression(QStringLiteral("[1-9]")));
        siffror = siffror.left(ryms) + (rest ? QStringLiteral("1") : QStringLiteral("0"));
    }
    Decimaltal t;
    t.decimaler = static_cast<int>(siffror.size());
    t.heltal = (hel + siffror).isEmpty() ? 0 : (hel + siffror).toLongLong();
    if (minus) t.heltal = -t.heltal;
    return t;
}

QString Decimaltext(long long skalat, int d, bool behållNollor) {
    const long long p = Tiopotens(d);
    const long long a = std::llabs(skalat);
    QString s = QString::number(a / p);
    if (d > 0) {
        QString dec = QString::number(a % p).rightJustified(d, QLatin1Char('0'));
        if (!behållNollor) {
            while (dec.endsWith(QLatin1Char('0'))) dec.chop(1);
        }
        if (!dec.isEmpty()) s += QLatin1Char(',') + dec;
    }
    return skalat < 0 ? QStringLiteral("-") + s : s;
}

QString TalEfterTomRutaText(int tom, int ruta) {
    return QStringLiteral("Ruta %1 är tom men ruta %2 har ett tal: talen skall stå i rutorna i följd. ").arg(tom).arg(ruta);
}
QString InteEttTalText(int ruta, const QString& text) {
    return QStringLiteral("I ruta %1 står inget tal, utan ´´%2´´. ").arg(ruta).arg(SkrivetIRutan(text));
}
QString FörStortTalText(int ruta) {
    return QStringLiteral("Talet i ruta %1 är för stort: talen måste ligga mellan -%2 och %2. ").arg(ruta).arg(kStambladsGräns);
}
QString FörMångaDecimalerText(int ruta) {
    return QStringLiteral("Talet i ruta %1 har för många decimaler: högst %2 går att rita. ").arg(ruta).arg(kStambladsDecimaler);
}

std::variant<Stambladstal, Stambladsvägran> LäsStambladsrutor(const QStringList& rutor, const QString& ingaTal) {
    Stambladstal t;
    int tom = 0;
    for (int i = 1; i <= std::min<int>(kStambladsRutor, static_cast<int>(rutor.size())); ++i) {
        const QString& text = rutor.at(i - 1);
        if (text.isEmpty()) {
            if (tom == 0) tom = i;
            continue;
        }
        if (tom != 0) return Stambladsvägran{TalEfterTomRutaText(tom, i), kStambladRubrik};
        const std::optional<Decimaltal> v = LäsDecimaltal(text);
        if (!v) return Stambladsvägran{InteEttTalText(i, text), kStambladRubrik};
        if (ÖverGränsen(*v))
            return Stambladsvägran{FörStortTalText(i), kStambladRubrik};
        if (v->decimaler > kStambladsDecimaler) return Stambladsvägran{FörMångaDecimalerText(i), kStambladRubrik};
        t.tal.push_back(*v);
        t.decimaler = std::max(t.decimaler, v->decimaler);
    }
    if (t.tal.empty()) return Stambladsvägran{ingaTal, kStambladRubrik};
    Långt minst = 0, störst = 0;
    for (std::size_t i = 0; i < t.tal.size(); ++i) {
        const Långt rad = StambladsRad(static_cast<Långt>(t.tal[i].Skalat(t.decimaler)), t.tal[i].heltal < 0);
        minst = i == 0 ? rad : std::min(minst, rad);
        störst = i == 0 ? rad : std::max(störst, rad);
    }
    if (störst - minst + 1 > kStambladsRader) return Stambladsvägran{kFörMångaRaderText, kFörMångaRaderRubrik};
    return t;
}

QStringList SorteradeTexter(const Stambladstal& t) {
    std::vector<long long> v;
    for (const Decimaltal& d : t.tal) v.push_back(d.Skalat(t.decimaler));
    std::stable_sort(v.begin(), v.end());
    QStringList ut;
    for (long long s : v) ut << Decimaltext(s, t.decimaler, true);
    return ut;
}

Stambladssteg MedianSteg(const QStringList& rutor) {
    const int n = static_cast<int>(rutor.size());
    Stambladssteg s;
    std::tie(s.ruta1, s.ruta2) = Platser(n, u"M1", u"M2");
    s.rader[0] = QStringLiteral("Mitt emellan Tal 1 och Tal %1 ").arg(n);
    s.rader[1] = QStringLiteral("(1 + %1)/2 = %2/2 = %3 ").arg(n).arg(n + 1).arg(Halva(n + 1));
    if (s.ruta1 == s.ruta2) {
        s.rader[2] = QStringLiteral("Talet nummer %1 är mediantalet ").arg(Halva(n + 1));
        s.värde = Visad(rutor, s.ruta1);
        s.rader[3] = QStringLiteral("Medianen är ") + s.värde;
    } else {
        s.rader[2] = QStringLiteral("Talen nummer %1 och %2 bildar medianen ").arg(s.ruta1).arg(s.ruta2);
        const auto [uttryck, m] = Medelvärde(rutor, s.ruta1, s.ruta2);
        s.rader[3] = QStringLiteral("Medianen är ") + uttryck;
        s.värde = m;
    }
    return s;
}

// The lower half is boxes 1..p with p the median's box for an odd count
// (the median in both halves), 1..n/2 for an even count.
Stambladssteg NedreKvartilSteg(const QStringList& rutor) {
    const int n = static_cast<int>(rutor.size());
    Stambladssteg s;
    std::tie(s.ruta1, s.ruta2) = Platser(n, u"KN1", u"KN2");
    const int slut = n % 2 ? (n + 1) / 2 : n / 2;
    s.rader[0] = QStringLiteral("Mitt emellan Tal 1 och Tal %1").arg(slut) +
                 (n % 2 ? QStringLiteral(" (mediantalet)") : QString());
    s.rader[1] = QStringLiteral("(1 + %1)/2 = %2/2 = %3 ").arg(slut).arg(slut + 1).arg(Halva(slut + 1));
    Kvartilrader(s, rutor, QStringLiteral("nedre"), QStringLiteral("Nedre"));
    return s;
}

// The upper half is boxes p..n for an odd count, n/2 + 1..n for an even one.
Stambladssteg ÖvreKvartilSteg(const QStringList& rutor) {
    const int n = static_cast<int>(rutor.size());
    Stambladssteg s;
    std::tie(s.ruta1, s.ruta2) = Platser(n, u"KÖ1", u"KÖ2");
    const int start = n % 2 ? (n + 1) / 2 : n / 2 + 1;
    s.rader[0] = n % 2 ? QStringLiteral("Mitt emellan Tal %1 (mediantalet) och Tal %2").arg(start).arg(n)
                       : QStringLiteral("Mitt emellan Tal %1 och Tal %2").arg(start).arg(n);
    s.rader[1] = QStringLiteral("(%1 + %2)/2 = %3/2 = %4 ").arg(start).arg(n).arg(start + n).arg(Halva(start + n));
    Kvartilrader(s, rutor, QStringLiteral("övre"), QStringLiteral("Övre"));
    return s;
}

}  // namespace zok
