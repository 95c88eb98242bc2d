/*
 * Cuts printed chains and answer rows into single expressions that can be evaluated on their own.
 * Both functions strip the marks before they split, and chain steps are also freed of brackets
 * whose partner went to another step.
 */
#include "negexp_fixtur.h"

namespace zok::test {

namespace {

// The blanks and unmatched brackets around a step.
QString Putsa(QString s) {
    s = s.trimmed();
    while (s.endsWith(u'.')) s = s.chopped(1).trimmed();
    // Takes one outer bracket per turn, and only from the kind in surplus: "( x^2" becomes "x^2",
    // while "(-8)" keeps its pair.
    for (;;) {
        const qsizetype öppna = s.count(u'(') + s.count(u'['), stänga = s.count(u')') + s.count(u']');
        if (öppna > stänga && (s.startsWith(u'(') || s.startsWith(u'[')))
            s = s.mid(1).trimmed();
        else if (stänga > öppna && (s.endsWith(u')') || s.endsWith(u']')))
            s = s.chopped(1).trimmed();
        else
            break;
    }
    return s;
}

}  // namespace

QStringList Kedjesteg(const QString& rad) {
    QStringList steg;
    for (const QString& s : UtanMärken(rad).split(u'=')) steg << Putsa(s);
    return steg;
}

QStringList SvarensFormer(const QString& svar) {
    QString s = UtanMärken(svar);
    s = s.mid(s.indexOf(QStringLiteral("Svar:")) + 5);
    QStringList former;
    for (QString f : s.split(QStringLiteral(" eller "))) {
        f = f.trimmed();
        const qsizetype p = f.indexOf(QStringLiteral(" ( "));
        if (p > 0 && f.endsWith(u')')) {
            former << f.left(p).trimmed() << f.mid(p + 3).chopped(1).trimmed();
        } else {
            former << f;
        }
    }
    return former;
}

}  // namespace zok::test
