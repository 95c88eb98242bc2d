#pragma once
// What the tests of topic 5 share: generating with chosen draws or a seed,
// the draws of the letter rules, and the algebra tests' expression reader.

#include "topics/algebranegexp/algebranegexp.h"

#include "../algebrautanexponenter/algebra_fixtur.h"
#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zok::test {

class AlgebraNegExp : public Momentfixtur {
protected:
    static constexpr int kMoment = 5;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The draws of the two-range letter rule that give the letter (a-e, p-y).
inline std::vector<double> TvåIntervall(char bokstav) {
    if (bokstav <= 'e') return {Drag(1, 1, 2), Drag(bokstav, 97, 101)};
    return {Drag(2, 1, 2), Drag(bokstav, 112, 121)};
}
// The draw of the open-range rule that gives the letter.
inline double ÖppetIntervall(char bokstav) { return Drag(bokstav, 97, 122); }

// Letter values for the equivalence checks: small, so that powers up to
// the 36th stay exact in 64 bits, and never 1 or -1, where x^1 and x^-1
// would agree.
inline constexpr Värdeurval kNegExpUrval{.störstaTäljare = 3, .störstaNämnare = 3, .utanEtt = true};

// The steps of a chain "a = b = c" without marks; a bracket opened before
// the first step or closed after the last ("( a = b )", "[a = b]") is
// dropped, as are a step's trailing full stop and blanks.
QStringList Kedjesteg(const QString& rad);

// The forms of an answer row: the text after "Svar:" without marks, split
// at " eller " and at a parenthesised second form ("x^-2» ( ß1÷x^2»¶ )").
QStringList SvarensFormer(const QString& svar);

// Row n (from 0) of a text, without the blank of its row break.
inline QString Rad(const QString& text, int n) {
    const QString rad = text.section(u'\n', n, n);
    const bool bryts = text.section(u'\n', n + 1, n + 1, QString::SectionIncludeLeadingSep).startsWith(u'\n');
    return bryts && rad.endsWith(u' ') ? rad.chopped(1) : rad;
}

}  // namespace zok::test
