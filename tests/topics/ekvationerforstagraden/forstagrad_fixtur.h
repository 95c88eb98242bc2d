#pragma once
// What the tests of topic 9 share: generating with chosen draws or a seed,
// and the single solution of a linear equation read exactly from a text.

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"

#include "../ekvationerandragraden/andragrad_fixtur.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zok::test {

class EkvationerFörstaGraden : public Momentfixtur {
protected:
    static constexpr int kMoment = 9;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The single solution of a linear equation in the letter L (one "=", terms
// in L, numbers with a decimal comma, fractions ß…÷…¶, the marks dropped);
// nullopt when the text is no such equation or has no single solution.
std::optional<Bråktal> EnLösning(const QString& ekvation, QChar L);

// The rows of a text (split at every line feed) with the marks #, Ó, Ò
// removed and the blanks at both ends and a closing full stop dropped.
QStringList Textrader(const QString& text);

// The value after "L = " in an answer line.
std::optional<Bråktal> Svarsvärde(const QString& svar);

// The letter of the unknown in an answer line "L = value".
QChar Svarsbokstav(const QString& svar);

}  // namespace zok::test
