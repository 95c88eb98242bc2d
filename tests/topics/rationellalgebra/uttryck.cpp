// Taking the texts of topic 4 apart into expressions the exact reader takes.

#include "rationell_fixtur.h"

namespace zok::test {

// Separators and words are first turned into # and = or removed, then the text is cut there, and a
// piece survives only if it has no run of three small letters and holds just digits, signs and the
// given letters. Rejected pieces vanish without notice.
QStringList Uttrycken(const QString& text, const QString& bokstäver, bool baraBråk) {
    QString t = text;
    t.remove(QChar(u'Ó'));
    t.remove(QChar(u'Ò'));
    t.replace(QStringLiteral("Svar:"), QStringLiteral("#")).replace(QStringLiteral("svar:"), QStringLiteral("#"));
    t.replace(u'[', u'#').replace(u']', u'#').replace(u'\n', u'#');
    // A loose opening bracket starts a new piece; its closing one is then left over and is trimmed
    // off in the loop.
    t.replace(QStringLiteral(" ( "), QStringLiteral("="));
    static const QRegularExpression blandad(QStringLiteral("(\\d+)ß(\\d+)÷(\\d+)¶"));
    // 2ß1÷3¶ becomes (2+ß1÷3¶), a sum of 2 and 1/3; left as it stood it could be taken for a
    // product.
    t.replace(blandad, QStringLiteral("(\\1+ß\\2÷\\3¶)"));
    static const QRegularExpression ledord(
        QStringLiteral("(Dividera|Förenkla|Skriv|Multiplicera|Bryt ut -1 ur binomet) "));
    t.replace(ledord, QString());
    // Words in brackets, such as the number words after a coefficient.
    static const QRegularExpression ordIParentes(QStringLiteral("\\([^()#]*[a-zåäöA-ZÅÄÖ]{3,}[^()#]*\\)"));
    t.replace(ordIParentes, QString());
    static const QRegularExpression svans(QStringLiteral(" utan att[^#]*"));
    t.replace(svans, QString());
    static const QRegularExpression ord(QStringLiteral("[a-z]{3,}"));
    const QString tillåtna = QStringLiteral("0123456789 ß÷¶^»²·()+-/,") + bokstäver;
    QStringList ut;
    for (const QString& enhet : t.split(u'#'))
        for (QString bit : enhet.split(u'=')) {
            bit = bit.trimmed();
            // A bracket opened or closed in the neighbouring piece.
            const auto antal = [&bit](QChar c) { return bit.count(c); };
            while (bit.startsWith(u'(') && antal(u'(') > antal(u')')) bit = bit.mid(1).trimmed();
            while (bit.endsWith(u')') && antal(u')') > antal(u'(')) bit.chop(1), bit = bit.trimmed();
            if (bit.isEmpty() || bit.contains(ord)) continue;
            if (!std::all_of(bit.begin(), bit.end(), [&](QChar c) { return tillåtna.contains(c); })) continue;
            if (baraBråk && !bit.contains(u'ß')) continue;
            ut << bit;
        }
    return ut;
}

QList<std::pair<QString, QString>> Bråken(const QString& u) {
    QList<std::pair<QString, QString>> b;
    int djup = 0;
    qsizetype början = -1, delning = -1;
    for (qsizetype i = 0; i < u.size(); ++i) {
        if (u[i] == u'ß') {
            // Only the outermost ß and ¶ and the ÷ at depth 1 count, so ß2÷ßy÷3¶¶ gives the pair 2
            // and ßy÷3¶ with the inner fraction intact.
            if (djup++ == 0) början = i;
        } else if (u[i] == u'÷' && djup == 1) {
            delning = i;
        } else if (u[i] == u'¶' && --djup == 0) {
            b.append({u.mid(början + 1, delning - början - 1).trimmed(), u.mid(delning + 1, i - delning - 1).trimmed()});
        }
    }
    return b;
}

std::optional<Bokstavsvärden> Värden(const QString& bokstäver, const QStringList& uttryck, std::mt19937& slump) {
    std::uniform_int_distribution<int> täljare(-12, 11), nämnare(1, 7);
    // Redraws all letters until each expression has a value, as a denominator may become 0 at some
    // points; an unreadable expression uses up the 200 tries and gives nothing.
    for (int försök = 0; försök < 200; ++försök) {
        Bokstavsvärden v;
        for (const QChar c : bokstäver) {
            int tt = täljare(slump);
            // Moves 0..11 to 1..12, so no letter is ever 0 and both signs have twelve numerators.
            if (tt >= 0) ++tt;
            v[c] = Förkorta({tt, nämnare(slump)});
        }
        if (std::all_of(uttryck.begin(), uttryck.end(), [&](const QString& u) { return Värde(u, v).has_value(); }))
            return v;
    }
    return std::nullopt;
}

}  // namespace zok::test
