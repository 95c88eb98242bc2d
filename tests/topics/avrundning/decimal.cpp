/*
 * Does decimal arithmetic in whole numbers, so that no binary fraction enters the expected values.
 * LäsDecimal reads digits into m and skala, rounding goes through RundKvot, and Skriv and
 * SkrivKort write the result back as text. Each scaled or doubled value must fit a long long.
 */
#include "avrundning_fixtur.h"

namespace zok::test {

namespace {
long long Tio(int n) {
    long long p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}
int Siffror(long long m) {
    int n = 0;
    do {
        ++n;
        m /= 10;
    } while (m > 0);
    return n;
}
}  // namespace

Decimal LäsDecimal(const QString& text) {
    Decimal d;
    bool komma = false;
    EXPECT_FALSE(text.isEmpty()) << "inget tal";
    for (QChar c : text) {
        if (c == u',') {
            EXPECT_FALSE(komma) << text.toStdString();
            komma = true;
        } else {
            EXPECT_TRUE(c.isDigit()) << text.toStdString();
            d.m = 10 * d.m + c.digitValue();
            if (komma) ++d.skala;
        }
    }
    return d;
}

Decimal AvrundaTill(Decimal d, int n) {
    if (n >= d.skala) return {d.m * Tio(n - d.skala), n};
    return {RundKvot(d.m, Tio(d.skala - n)), n};
}

Decimal AvrundaGällandeExakt(Decimal d, int k) {
    if (d.m == 0) return d;
    // 10,045 to four figures has five digits, one too many, so it is rounded at scale 3 - 1 = 2:
    // 10,05.
    const int överskott = Siffror(d.m) - k;
    return AvrundaTill(d, d.skala - överskott);
}

QString Skriv(Decimal d) {
    if (d.skala <= 0) return QString::number(d.m * Tio(-d.skala));
    // The padding guarantees a digit before the comma: 40 with scale 4 becomes 00040, then 0,0040.
    QString s = QString::number(d.m).rightJustified(d.skala + 1, u'0');
    s.insert(s.size() - d.skala, u',');
    return s;
}

QString SkrivKort(Decimal d) {
    while (d.skala > 0 && d.m % 10 == 0) {
        d.m /= 10;
        --d.skala;
    }
    return Skriv(d);
}

int GällandeSiffror(const QString& text) {
    QString s = text;
    s.remove(u',');
    while (s.startsWith(u'0')) s.remove(0, 1);
    return static_cast<int>(s.size());
}

long long RundKvot(long long a, long long b) { return (2 * a + b) / (2 * b); }

}  // namespace zok::test
