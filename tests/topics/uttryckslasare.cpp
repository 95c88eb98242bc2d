/*
 * Strips the page's marks from an expression, turning row breaks into blanks, and passes the bare
 * text to the shared exact evaluator.
 */
#include "uttryckslasare.h"

namespace zok::test {

QString UtanMarkering(const QString& text) {
    QString s;
    for (const QChar c : text) {
        if (c == QChar(0xD3) || c == QChar(0xD2) || c == u'#' || c == QChar(0xB4)) continue;
        s += (c == u'\n') ? QChar(u' ') : c;
    }
    return s.trimmed();
}

std::optional<Bråktal> VärderaUttryck(const QString& text, const Bokstavsvärden& värden) {
    return Värde(UtanMarkering(text), värden);
}

}  // namespace zok::test
