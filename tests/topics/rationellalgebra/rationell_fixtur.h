#pragma once
// What the tests of topic 4 share: generating with chosen draws or a seed,
// and taking the expressions of the texts apart for the exact reader.

#include "../algebrautanexponenter/algebra_fixtur.h"

#include "topics/rationellalgebra/rationellalgebra.h"

#include <QRegularExpression>

#include <numeric>
#include <optional>
#include <random>

namespace zok::test {

class RationellAlgebra : public Momentfixtur {
protected:
    static constexpr int kMoment = 4;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
    void TearDown() override {
        Flaggor().VanligaBeteckningar = false;
        Flaggor().KortBeskrivning = false;
        Flaggor().DetaljeradBeskrivning = false;
        Momentfixtur::TearDown();
    }
};

// The expressions of a text, in order: the text is cut at formula marks,
// row breaks, brackets "[ ]", the word "Svar:" and "=", and a piece counts
// when it holds only numbers and algebra (digits, the letters given, ß ÷ ¶ ^ » ² · ( )
// + - / and decimal commas) with no word of three letters or more. A lead
// word of a question ("Dividera ", "Förenkla ", ...) and a tail "utan
// att ..." are cut off first; a mixed number 1ß3÷4¶ becomes (1+ß3÷4¶);
// " ( " before a second form of an answer separates it like "=".
QStringList Uttrycken(const QString& text, const QString& bokstäver, bool baraBråk = false);

// The top-level fractions ß t ÷ n ¶ of an expression as (t, n) pairs.
QList<std::pair<QString, QString>> Bråken(const QString& uttryck);

// Random non-zero rational values of the letters that keep the expression
// readable (every denominator non-zero); nullopt when none are found.
std::optional<Bokstavsvärden> Värden(const QString& bokstäver, const QStringList& uttryck, std::mt19937& slump);

}  // namespace zok::test
