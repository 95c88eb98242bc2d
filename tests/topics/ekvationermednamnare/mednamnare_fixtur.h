#pragma once
// What the tests of topic 12 share: generating with chosen draws or a seed,
// and reading equations and answers back exactly with topic 10's reader.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"

#include "../ekvationerandragraden/andragrad_fixtur.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zok::test {

class EkvationerMedNämnare : public Momentfixtur {
protected:
    static constexpr int kMoment = 12;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The draw of SlumpaBokstav("x", "z") for the letter.
inline double Xyz(char bokstav) { return Drag(bokstav, 'x', 'z'); }

// The letter of the unknown in a question: the first of x, y, z it holds.
inline QChar Obekanta(const QString& fråga) {
    for (QChar c : {u'x', u'y', u'z'})
        if (fråga.contains(c)) return c;
    return u'x';
}

// The solution of a linear equation in L; nullopt when the text is no such
// equation or has no single solution.
inline std::optional<Bråktal> LinjärLösning(QString text, QChar L) {
    text.replace(u'\n', u' ');
    const auto p = LäsEkvation(text, L);
    if (!p || !(p->a == Bråktal{0, 1}) || p->b == Bråktal{0, 1}) return std::nullopt;
    return Bråktal{-p->c.t * p->b.n, p->c.n * p->b.t};
}

// The rows of a worked solution that are equations: an "=", no word of two
// letters or more, no MGN, answer, decimal form or approximation.
inline QStringList Ekvationsrader(const QString& lösning) {
    static const QRegularExpression ord(QString::fromUtf8("[A-Za-zåäöÅÄÖ]{2,}"));
    QStringList rader;
    for (const QString& r : lösning.split(u'\n')) {
        if (r.contains(QStringLiteral("(Ó"))) continue;
        QString s = r;
        s.remove(u'Ó').remove(u'Ò');
        if (!s.contains(u'=') || s.contains(ord) || s.contains(QStringLiteral("Ã"))) continue;
        rader << r;
    }
    return rader;
}

// The value after "Svar:" ("x = 2ß2÷5¶", "y = -9,375"); nullopt when none.
inline std::optional<Bråktal> SvarsvärdeMedNämnare(const QString& svar) {
    static const QRegularExpression re(QString::fromUtf8("Svar:Ò #?Ó[xyz] = ([^Ò]+)Ò"));
    const auto m = re.match(svar);
    if (!m.hasMatch()) return std::nullopt;
    return LäsRotvärde(m.captured(1));
}

// The decimal form in brackets, "(Óx = 0,4Ò)"; nullopt when there is none.
inline std::optional<Bråktal> Decimalform(const QString& svar) {
    static const QRegularExpression re(QString::fromUtf8("\\(Ó[xyz] = ([-0-9,]+)Ò\\)"));
    const auto m = re.match(svar);
    if (!m.hasMatch()) return std::nullopt;
    return LäsRotvärde(m.captured(1));
}

// The reduced denominator of a value.
inline long long Nämnaren(Bråktal v) {
    const long long g = std::gcd(v.t, v.n);
    const long long n = g ? v.n / g : v.n;
    return n < 0 ? -n : n;
}

}  // namespace zok::test
