// The linear equation reader of the topic 15 tests.

#include "system_fixtur.h"

#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

namespace zok::test {

namespace {

// The label goes together with its dots, because "(A)" would otherwise be read as part of the
// right side.
QString Förbered(QString t) {
    t = UtanMärken(t);
    t.remove(QRegularExpression(QStringLiteral("\\s*\\.+\\(A\\)")));
    for (const char16_t c : {u'[', u']', u'ƒ', u'ð'}) t.remove(QChar(c));
    return t.trimmed();
}

}  // namespace

std::optional<Linjär> LäsLinjär(const QString& text, QChar L1, QChar L2) {
    const QStringList led = Förbered(text).split(u'=');
    if (led.size() != 2) return std::nullopt;
    const auto f = [&](long long x, long long y) -> std::optional<Bråktal> {
        const Bokstavsvärden v{{L1, Bråktal{x, 1}}, {L2, Bråktal{y, 1}}};
        const auto vä = Värde(led[0], v), hö = Värde(led[1], v);
        if (!vä || !hö) return std::nullopt;
        return *vä + -*hö;
    };
    // Three points give the coefficients and two more test that the equation is linear. For 3x +
    // 7y = 13, f0 is -13, fx - f0 is 3 and fy - f0 is 7. A term xy vanishes at the first three
    // points but shows at (2, 3).
    const auto f0 = f(0, 0), fx = f(1, 0), fy = f(0, 1), f23 = f(2, 3), fxx = f(2, 0);
    if (!f0 || !fx || !fy || !f23 || !fxx) return std::nullopt;
    Linjär e{*fx + -*f0, *fy + -*f0, *f0};
    if (!(e.Värde({2, 1}, {3, 1}) == *f23) || !(e.Värde({2, 1}, {0, 1}) == *fxx)) return std::nullopt;
    return e;
}

std::optional<std::pair<Bråktal, Bråktal>> Lös(const Linjär& e1, const Linjär& e2) {
    const Bråktal det = e1.a * e2.b + -(e2.a * e1.b);
    if (det == Bråktal{0, 1}) return std::nullopt;
    // a1 x + b1 y = -c1, a2 x + b2 y = -c2
    const Bråktal x = (-e1.c * e2.b + e2.c * e1.b) / det;
    const Bråktal y = (-e2.c * e1.a + e1.c * e2.a) / det;
    return std::pair{x, y};
}

// A missing equation comes back as an empty string, which LäsLinjär turns into nullopt.
std::pair<QString, QString> Klammerparet(const QString& text) {
    const QRegularExpression ö(QStringLiteral("#ƒ([^#]*)# ")), u(QStringLiteral("#ð([^#]*)# "));
    return {ö.match(text).captured(1), u.match(text).captured(1)};
}

Bråktal Decimal(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    // An unreadable number is recorded as a failure, but the test runs on with a default fraction.
    EXPECT_TRUE(v) << t.toStdString();
    return v.value_or(Bråktal{});
}

}  // namespace zok::test
