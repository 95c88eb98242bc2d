// The equation and root readers of the topic 10 tests.

#include "andragrad_fixtur.h"

#include <QRegularExpression>

namespace zok::test {

namespace {

QString Förbered(QString t) {
    t = UtanMärken(t);
    t.remove(u'[');
    t.remove(u']');
    // The power sign is rewritten to the bracketed form so that a squared term can be evaluated
    // like other powers.
    t.replace(QStringLiteral("²"), QStringLiteral("^2»"));
    // A mixed number 26ß2÷3¶ is 26 + 2/3, not 26 · 2/3.
    static const QRegularExpression blandat(QString::fromUtf8("(\\d+)ß(\\d+)÷(\\d+)¶"));
    // The brackets keep the sum together under a sign or factor before it: -2ß1÷2¶ becomes -(2 +
    // ß1÷2¶), which is -5/2 and not -3/2.
    t.replace(blandat, QString::fromUtf8("(\\1 + ß\\2÷\\3¶)"));
    return t;
}

}  // namespace

// Nothing is parsed into terms: left minus right is evaluated exactly at 0, 1 and -1, and the
// coefficients follow from those values. For x² + 4x = 12 they are -12, -7 and -15, so c = -12, b
// = (-7 + 15)/2 = 4 and a = (-7 - 15)/2 + 12 = 1.
std::optional<Andragradare> LäsEkvation(const QString& text, QChar L) {
    const QStringList led = Förbered(text).split(u'=');
    if (led.size() != 2) return std::nullopt;
    const auto f = [&](long long x) -> std::optional<Bråktal> {
        const Bokstavsvärden v{{L, Bråktal{x, 1}}};
        const auto vä = Värde(led[0], v), hö = Värde(led[1], v);
        if (!vä || !hö) return std::nullopt;
        return *vä + -*hö;
    };
    const auto f0 = f(0), f1 = f(1), fm1 = f(-1), f2 = f(2);
    // A side that can't be evaluated at one of the four points makes the whole row unreadable,
    // which callers use to skip rows.
    if (!f0 || !f1 || !fm1 || !f2) return std::nullopt;
    const Bråktal halv{1, 2};
    Andragradare p;
    p.c = *f0;
    p.b = (*f1 + -*fm1) * halv;
    p.a = (*f1 + *fm1) * halv + -p.c;
    if (!(p.Värde({2, 1}) == *f2)) return std::nullopt;   // degree three or more
    return p;
}

std::optional<Bråktal> LäsRotvärde(const QString& text) {
    QString t = text.simplified().remove(u' ');
    // The minus is taken off first so that it covers whole part and fraction alike: -2ß1÷2¶ is -(2
    // + 1/2). A bare fraction has an empty whole part, which converts to 0.
    const bool minus = t.startsWith(u'-');
    if (minus) t.remove(0, 1);
    static const QRegularExpression blandat(QString::fromUtf8("^(\\d+)?ß(\\d+)÷(\\d+)¶$"));
    std::optional<Bråktal> v;
    if (const auto m = blandat.match(t); m.hasMatch())
        v = Bråktal{m.captured(1).toLongLong(), 1} + Bråktal{m.captured(2).toLongLong(), m.captured(3).toLongLong()};
    else
        v = LäsDecimalBråk(t);
    if (!v || t.isEmpty()) return std::nullopt;
    return minus ? -*v : *v;
}

Svarsrötter LäsSvarsrötter(const QString& svar) {
    const QString s = UtanMärken(svar);
    Svarsrötter r;
    r.ingenLösning = s.contains(QStringLiteral("ingen lösning"));
    static const QRegularExpression plusMinusRot(QString::fromUtf8("= ± ® (\\d+)¤"));
    static const QRegularExpression närme(QString::fromUtf8("Ã ± (\\d+,\\d+)"));
    static const QRegularExpression plusMinus(QString::fromUtf8("= *±(\\d+)"));
    static const QRegularExpression rot(
        QString::fromUtf8("[xyz] *(?:¿[12]«)? *= *([-0-9 ß÷¶,]*[0-9¶])(?: *\\(= *([-0-9,]+)\\))?"));
    if (const auto m = plusMinusRot.match(s); m.hasMatch()) r.plusMinusRot = m.captured(1).toLongLong();
    if (const auto m = närme.match(s); m.hasMatch())
        if (const auto v = LäsDecimalBråk(m.captured(1)))
            r.närmevärde = static_cast<double>(v->t) / static_cast<double>(v->n);
    // Here ± stands directly before the digits, so "= ±5" gives 5 and -5, while "= ± ® 5¤" does
    // not match.
    if (const auto m = plusMinus.match(s); m.hasMatch()) {
        const long long h = m.captured(1).toLongLong();
        r.rationella = {Bråktal{h, 1}, Bråktal{-h, 1}};
        return r;
    }
    for (auto it = rot.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        const auto v = LäsRotvärde(m.captured(1));
        EXPECT_TRUE(v) << "oläslig rot «" << m.captured(1).toStdString() << "» i " << s.toStdString();
        if (!v) continue;
        bool ny = true;
        // Equal values are stored once, so the size of the list is the number of different roots,
        // and a double root counts as one.
        for (const Bråktal& b : r.rationella) ny = ny && !(b == *v);
        if (ny) r.rationella.push_back(*v);
        if (!m.captured(2).isEmpty()) {
            const auto d = LäsDecimalBråk(m.captured(2));
            EXPECT_TRUE(d) << m.captured(2).toStdString();
            if (d) r.decimalform.emplace_back(*v, *d);
        }
    }
    return r;
}

// rad must be 1 to 5. In rows 2 and 3 the captured sign before the last number is that of -q, so
// "+ 7" means q = -7.
const QRegularExpression& PqRadmönster(int rad) {
    static const QRegularExpression mönster[] = {
        QRegularExpression(QString::fromUtf8(
            "^ #[xyz] = - ß\\(?(-?[0-9,]+)\\)?÷2¶ ± ® \\(ß(-?[0-9,]+)÷2¶\\)\\^2» - \\(?(-?[0-9,]+)\\)?¤# $")),
        QRegularExpression(QString::fromUtf8(
            "^ #[xyz] = - \\(?(-?[0-9,]+)\\)? ± ® \\(?(-?[0-9,]+)\\)?\\^2» ([+-]) ([0-9,]+)¤# $")),
        QRegularExpression(QString::fromUtf8("^ #[xyz] = (-?)([0-9,]+) ± ® ([0-9,]+) ([+-]) ([0-9,]+)¤# $")),
        QRegularExpression(QString::fromUtf8("^ #[xyz] = (-?)([0-9,]+) ± ® (-?[0-9,]+)¤# $")),
        QRegularExpression(QString::fromUtf8("^ #[xyz] = (-?)([0-9,]+) ± ([0-9,]+)# $")),
    };
    return mönster[rad - 1];
}

}  // namespace zok::test
