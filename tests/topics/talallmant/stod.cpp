/*
 * Reads Swedish number words and marked-up mathematical terms back to exact values, so that tests
 * can recompute an answer from the text alone. Words go through LäsTalord, which gathers groups
 * below a thousand and scales them. Rows are cut by Termer, and TermVärde matches each term
 * against one pattern after another and passes the pieces to helpers for roots, powers and
 * logarithms. Values are fractions of whole numbers, with no floating point, and the readers hand
 * back an empty optional when they cannot read or represent something. Only constant tables and
 * patterns are kept between calls.
 */
#include "talallmant_fixtur.h"

#include <QRegularExpression>

#include <cstdlib>
#include <map>
#include <numeric>

namespace zok::test {

namespace {

// The words below a thousand that make up a compound number word.
const std::vector<std::pair<QString, int>>& Lexikon() {
    // Built once, on the first call. "en" is listed beside "ett" because both forms mean 1, as in
    // "en decimal".
    static const std::vector<std::pair<QString, int>> l = [] {
        std::vector<std::pair<QString, int>> v;
        const char* ord[] = {"noll",    "ett",     "två",     "tre",    "fyra",    "fem",     "sex",
                             "sju",     "åtta",    "nio",     "tio",    "elva",    "tolv",    "tretton",
                             "fjorton", "femton",  "sexton",  "sjutton", "arton",  "nitton"};
        for (int i = 0; i < 20; ++i) v.emplace_back(QString::fromUtf8(ord[i]), i);
        v.emplace_back(QStringLiteral("en"), 1);
        const char* tiotal[] = {"tjugo", "trettio", "fyrtio", "femtio", "sextio", "sjuttio", "åttio", "nittio"};
        // The index gives the value: "tjugo" is 20 + 0 and "nittio" is 20 + 70.
        for (int i = 0; i < 8; ++i) v.emplace_back(QString::fromUtf8(tiotal[i]), 20 + 10 * i);
        return v;
    }();
    return l;
}

// "sjuttiofem", "tretton": the sum of the longest known words from the left.
std::optional<long long> UnderHundra(QString s) {
    long long v = 0;
    while (!s.isEmpty()) {
        int bäst = -1;
        qsizetype längd = 0;
        // The longest match has to win: "sjuttiofem" also starts with "sju", but taking "sjuttio"
        // gives 70 and leaves "fem", in all 75. An empty string skips the loop and counts as 0,
        // which UnderTusen needs for even hundreds.
        for (const auto& [ord, värde] : Lexikon())
            if (s.startsWith(ord) && ord.size() > längd) {
                längd = ord.size();
                bäst = värde;
            }
        if (bäst < 0) return std::nullopt;
        v += bäst;
        s = s.mid(längd);
    }
    return v;
}

std::optional<long long> UnderTusen(const QString& s) {
    const qsizetype h = s.indexOf(QStringLiteral("hundra"));
    if (h < 0) return UnderHundra(s);
    // A bare "hundra" means one hundred; without this case the empty left part would read as 0.
    // "tvåhundrafem" splits into 2 and 5, giving 205, and the 6 below is the length of "hundra".
    const auto före = h == 0 ? std::optional<long long>(1) : UnderHundra(s.left(h));
    const auto efter = UnderHundra(s.mid(h + 6));
    if (!före || !efter) return std::nullopt;
    return *före * 100 + *efter;
}

// Signs are dropped first. With a = 0 the result is |b|, so Förkorta turns zero into 0/1.
long long Gcd(long long a, long long b) { return std::gcd(a < 0 ? -a : a, b < 0 ? -b : b); }

// Tries r + 1 until its power passes v, then demands that r hits v exactly: 27 with grad 3 stops
// at 3, while 26 gives nothing. grad must be at least 1, or the power stays 1 and the loop does
// not end for a positive v.
std::optional<long long> HeltalsRot(long long v, int grad) {
    if (v < 0) return std::nullopt;
    long long r = 0;
    while (true) {
        long long p = 1;
        for (int i = 0; i < grad; ++i) p *= (r + 1);
        if (p > v) break;
        ++r;
    }
    long long p = 1;
    for (int i = 0; i < grad; ++i) p *= r;
    if (p != v) return std::nullopt;
    return r;
}

std::optional<Bråktal> Rot(Bråktal a, int grad) {
    // Reducing first can uncover a root: 8/18 becomes 4/9, whose square root is 2/3. It also
    // leaves any sign in the numerator, which the test below relies on.
    a = Förkorta(a);
    const bool negativ = a.t < 0;
    if (negativ && grad % 2 == 0) return std::nullopt;
    const auto t = HeltalsRot(negativ ? -a.t : a.t, grad);
    const auto n = HeltalsRot(a.n, grad);
    if (!t || !n) return std::nullopt;
    return Bråktal{negativ ? -*t : *t, *n};
}

Bråktal Heltalspotens(Bråktal a, int e) {
    Bråktal v{1, 1};
    for (int i = 0; i < (e < 0 ? -e : e); ++i) v = v * a;
    // A negative exponent inverts the finished product, so a must not be zero then.
    return e < 0 ? Bråktal{1, 1} / v : v;
}

// a to a rational exponent p/q.
std::optional<Bråktal> Potens(Bråktal a, Bråktal exponent) {
    // Reduction makes the denominator positive, as the root needs. The root comes before the power
    // to keep numbers small and whole: 125^(-2/3) goes to 5, then 25, then 1/25.
    exponent = Förkorta(exponent);
    const auto r = Rot(a, static_cast<int>(exponent.n));
    if (!r) return std::nullopt;
    return Heltalspotens(*r, static_cast<int>(exponent.t));
}

// "1/3", "-2/3", "0,5", "-1": an exponent as a fraction.
std::optional<Bråktal> LäsExponent(const QString& e) {
    const qsizetype snedstreck = e.indexOf(u'/');
    if (snedstreck < 0) return LäsDecimalBråk(e);
    bool ok1 = false, ok2 = false;
    const long long t = e.left(snedstreck).toLongLong(&ok1);
    const long long n = e.mid(snedstreck + 1).toLongLong(&ok2);
    if (!ok1 || !ok2 || n == 0) return std::nullopt;
    return Förkorta({t, n});
}

// The base-10 logarithm of an exact power of ten.
std::optional<Bråktal> Lg(Bråktal a) {
    // Factors of ten are counted in lowest terms: 2000/2 becomes 1000 and gives 3, but unreduced
    // it would leave a 2 over. The check for t <= 0 must precede the loops, since zero is
    // divisible by 10 for ever.
    a = Förkorta(a);
    long long e = 0;
    long long t = a.t, n = a.n;
    if (t <= 0) return std::nullopt;
    while (t % 10 == 0) { t /= 10; ++e; }
    while (n % 10 == 0) { n /= 10; --e; }
    if (t != 1 || n != 1) return std::nullopt;
    return Bråktal{e, 1};
}

// The square of a product of roots "® 10¤ · ® 2¤" (or of one root).
std::optional<Bråktal> KvadratAvRotprodukt(const QString& s) {
    // Multiplies the radicands, because a single root such as that of 10 has no exact fraction.
    // The caller takes the root once the quotient of two such squares is known.
    Bråktal v{1, 1};
    for (QString faktor : s.split(QString::fromUtf8("·"))) {
        faktor = faktor.trimmed();
        static const QRegularExpression rot(QString::fromUtf8("^® ([0-9,]+)¤$"));
        const auto m = rot.match(faktor);
        if (!m.hasMatch()) return std::nullopt;
        const auto r = LäsDecimalBråk(m.captured(1));
        if (!r) return std::nullopt;
        v = v * *r;
    }
    return v;
}

// A number or fraction: "0,64", "ß9÷16¶".
std::optional<Bråktal> Radikand(const QString& s) {
    static const QRegularExpression bråk(QString::fromUtf8("^ß(\\d+)÷(\\d+)¶$"));
    const auto m = bråk.match(s);
    if (m.hasMatch()) return Förkorta({m.captured(1).toLongLong(), m.captured(2).toLongLong()});
    return LäsDecimalBråk(s);
}

}  // namespace

std::optional<long long> LäsTalord(const QString& text) {
    // grupp holds what has been read since the last scale word. "fyrtiosju miljoner fem tusen nio"
    // adds 47000000, then 5000, and the last 9 joins at the return: 47005009.
    long long summa = 0, grupp = 0;
    const QStringList ord = text.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (ord.isEmpty()) return std::nullopt;
    for (const QString& o : ord) {
        if (o == QStringLiteral("tusen")) {
            // "tusen" by itself stands for 1000, whereas a million word with nothing before it
            // adds nothing.
            summa += (grupp == 0 ? 1 : grupp) * 1000;
            grupp = 0;
        } else if (o == QStringLiteral("million") || o == QStringLiteral("millioner") ||
                   o == QStringLiteral("miljon") || o == QStringLiteral("miljoner")) {
            summa += grupp * 1000000;
            grupp = 0;
        } else {
            const auto v = UnderTusen(o);
            if (!v) return std::nullopt;
            grupp += *v;
        }
    }
    return summa + grupp;
}

Bråktal Förkorta(Bråktal a) {
    // The sign is moved to the numerator, so equal values end up with the same t and n.
    if (a.n < 0) a = {-a.t, -a.n};
    const long long g = Gcd(a.t, a.n);
    return g > 1 ? Bråktal{a.t / g, a.n / g} : a;
}
// The cross products are formed in long long before the reduction, so the operands must be small
// enough for them to fit.
Bråktal operator+(Bråktal a, Bråktal b) { return Förkorta({a.t * b.n + b.t * a.n, a.n * b.n}); }
Bråktal operator*(Bråktal a, Bråktal b) { return Förkorta({a.t * b.t, a.n * b.n}); }
Bråktal operator/(Bråktal a, Bråktal b) { return Förkorta({a.t * b.n, a.n * b.t}); }
Bråktal operator-(Bråktal a) { return {-a.t, a.n}; }

std::optional<Bråktal> LäsDecimalBråk(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^(-?)(\\d+)(?:,(\\d+))?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    // One factor of ten for each decimal, and the digits are read as one whole number: "0,35"
    // becomes 35/100, then 7/20. A decimal point or an exponent form is refused.
    long long n = 1;
    for (qsizetype i = 0; i < m.captured(3).size(); ++i) n *= 10;
    const long long t = (m.captured(2) + m.captured(3)).toLongLong();
    return Förkorta({m.captured(1).isEmpty() ? t : -t, n});
}

std::optional<Bråktal> TermVärde(const QString& term) {
    QString s = term;
    s.remove(QLatin1Char('#'));
    s = s.trimmed();
    // A leading minus is set aside here and applied to the finished value through tecken, so the
    // patterns below only describe unsigned terms.
    bool minus = false;
    if (s.startsWith(u'-')) {
        minus = true;
        s = s.mid(1);
    }
    const auto tecken = [&](std::optional<Bråktal> v) -> std::optional<Bråktal> {
        if (!v) return v;
        return minus ? -*v : *v;
    };
    QRegularExpressionMatch m;
    // lgA - lgB
    static const QRegularExpression lgSkillnad(QStringLiteral("^lg([0-9,]+) - lg([0-9,]+)$"));
    if ((m = lgSkillnad.match(s)).hasMatch()) {
        const auto a = LäsDecimalBråk(m.captured(1)), b = LäsDecimalBråk(m.captured(2));
        if (!a || !b) return std::nullopt;
        return tecken(Lg(*a / *b));
    }
    static const QRegularExpression lg(QStringLiteral("^lg([0-9,]+)$"));
    if ((m = lg.match(s)).hasMatch()) {
        const auto a = LäsDecimalBråk(m.captured(1));
        return a ? tecken(Lg(*a)) : std::nullopt;
    }
    static const QRegularExpression belopp(QStringLiteral("^\\|(-?[0-9,]+)\\|$"));
    if ((m = belopp.match(s)).hasMatch()) {
        auto a = LäsDecimalBråk(m.captured(1));
        if (!a) return std::nullopt;
        if (a->t < 0) a = -*a;
        return tecken(a);
    }
    static const QRegularExpression rot(QString::fromUtf8("^®(3| )(.+)¤$"));
    if ((m = rot.match(s)).hasMatch()) {
        const auto a = Radikand(m.captured(2));
        return a ? tecken(Rot(*a, m.captured(1) == QStringLiteral("3") ? 3 : 2)) : std::nullopt;
    }
    // Both halves must hold a root sign, so a plain fraction falls through to the next pattern.
    // Quotients such as the root of 8 over the root of 2 then come out exactly, as the root of 4.
    static const QRegularExpression rotbråk(QString::fromUtf8("^ß(.*®.*)÷(.*®.*)¶$"));
    if ((m = rotbråk.match(s)).hasMatch()) {
        const auto t = KvadratAvRotprodukt(m.captured(1)), n = KvadratAvRotprodukt(m.captured(2));
        if (!t || !n) return std::nullopt;
        return tecken(Rot(*t / *n, 2));
    }
    static const QRegularExpression bråk(QString::fromUtf8("^ß(\\d+)÷(\\d+)¶$"));
    if ((m = bråk.match(s)).hasMatch()) return tecken(Radikand(s));
    // (d i)^2: the square of an imaginary number
    static const QRegularExpression imaginär(QString::fromUtf8("^\\((\\d+)i\\)\\^2»$"));
    if ((m = imaginär.match(s)).hasMatch()) {
        // i squared is -1, so (5i)^2 is the real number -25.
        const long long d = m.captured(1).toLongLong();
        return tecken(Bråktal{-d * d, 1});
    }
    // (m·10^e)^p: a number in powers-of-ten form to a power
    static const QRegularExpression tiopotens(QString::fromUtf8("^\\(([0-9,]+)·10\\^(-?\\d+)»\\)\\^([0-9,/-]+)»$"));
    if ((m = tiopotens.match(s)).hasMatch()) {
        const auto mantissa = LäsDecimalBråk(m.captured(1));
        const auto e = LäsExponent(m.captured(3));
        if (!mantissa || !e) return std::nullopt;
        const Bråktal bas = *mantissa * Heltalspotens({10, 1}, m.captured(2).toInt());
        return tecken(Potens(bas, *e));
    }
    static const QRegularExpression potens(QString::fromUtf8("^(\\d+)\\^([0-9,/-]+)»$"));
    if ((m = potens.match(s)).hasMatch()) {
        const auto e = LäsExponent(m.captured(2));
        if (!e) return std::nullopt;
        return tecken(Potens({m.captured(1).toLongLong(), 1}, *e));
    }
    return tecken(LäsDecimalBråk(s));
}

QStringList Termer(const QString& rad) {
    QString s = rad;
    s.remove(QLatin1Char('#'));
    QStringList t;
    // A term may hold single spaces of its own, as in "® 0,09¤", so only three or more spaces
    // separate terms.
    for (const QString& del : s.split(QRegularExpression(QStringLiteral(" {3,}")), Qt::SkipEmptyParts))
        if (!del.trimmed().isEmpty()) t << del.trimmed();
    return t;
}

}  // namespace zok::test
