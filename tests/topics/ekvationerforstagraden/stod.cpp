// The equation readers of the topic 9 tests.

#include "forstagrad_fixtur.h"

#include <QRegularExpression>

namespace zok::test {

// Turns the exercises' display texts into exact values, rows and letters that checks can compare.
// With the terms gathered, 5x - 30 = 4x - 2 leaves x - 28, and -(-28)/1 gives 28; an equation
// whose letter cancels gives nullopt.
std::optional<Bråktal> EnLösning(const QString& ekvation, QChar L) {
    const auto p = LäsEkvation(ekvation, L);
    if (!p || !(p->a == Bråktal{0, 1}) || p->b == Bråktal{0, 1}) return std::nullopt;
    return -p->c / p->b;
}

QStringList Textrader(const QString& text) {
    QStringList rader;
    for (QString rad : UtanMärken(text).split(u'\n')) {
        rad = rad.trimmed();
        if (rad.endsWith(u'.')) rad.chop(1);
        // Trimmed again for a blank that stood before the dropped stop. Empty rows stay in the
        // list, because callers pick rows by index.
        rader << rad.trimmed();
    }
    return rader;
}

std::optional<Bråktal> Svarsvärde(const QString& svar) {
    static const QRegularExpression re(QString::fromUtf8("[xyz] = (-?[0-9]+(?:,[0-9]+)?)"));
    const auto m = re.match(UtanMärken(svar));
    if (!m.hasMatch()) return std::nullopt;
    return LäsRotvärde(m.captured(1));
}

QChar Svarsbokstav(const QString& svar) {
    static const QRegularExpression re(QString::fromUtf8("([xyz]) = "));
    const auto m = re.match(UtanMärken(svar));
    return m.hasMatch() ? m.captured(1).at(0) : QChar();
}

}  // namespace zok::test
