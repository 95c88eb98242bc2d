#pragma once
// What the exercise types of topic 15 share: the header, the letter pair,
// equation texts from a list of terms, the answer line, and the slope
// table with which the graphical types write their lines with whole
// numbers.

#include "core/generator.h"
#include "core/omvandla.h"

#include <QString>

#include <initializer_list>
#include <type_traits>
#include <utility>

namespace zok::ekvationssystem {

inline constexpr const char* kNivåer = "S3stYTEN";

constexpr Uppgiftshuvud Huvudet(const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                                const char* beskrivning, bool harFigur = false, bool harSvarsfigur = false,
                                const char* nivåer = kNivåer) {
    return {.version = 60,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .harFigur = harFigur,
            .harSvarsfigur = harSvarsfigur};
}

// The two letters of a system: a neighbouring pair a/b, c/d, e/f, g/h, m/n,
// q/r, s/t or x/y, and x/y when only the usual letters are wanted (the draw
// still takes place).
std::pair<QString, QString> Bokstavspar();

// One term of an equation text: a coefficient with a letter, a number alone
// (empty letter), or the relation (coefficient 0, letter "=").
struct Term {
    float k = 0;
    QString b;
    template <class N>
        requires std::is_arithmetic_v<N>
    Term(N koeff, QString bokstav = {}) : k(static_cast<float>(koeff)), b(std::move(bokstav)) {}
};
inline Term Lika() { return Term(0, QStringLiteral("=")); }

// The text the equation writer makes of the terms in order (at most ten).
QString Ekv(std::initializer_list<Term> termer);

// "ÓSvar:Ò #ÓL1 = v1Ò# och #ÓL2 = v2Ò#"
QString Svarsrad(const QString& L1, int v1, const QString& L2, int v2);

// " - " for a negative number, else " + ".
inline const char* Tecken(long v) { return v < 0 ? " - " : " + "; }

// The slope magnitude of index n (1 -> 4, 2 -> 3.5, ..., 12 -> 0.25; 0
// outside 1..12), the reduced denominator of that slope (1 outside), and the
// smallest multiplier 1..255 that makes both numbers whole (0 when none).
Enkel Steglängd(double n);
Byte StegNämnare(double n);
Byte MinstaHeltalsFaktor(double p, double q);

// The figure data of a graphical type: "k1£m1£k2£m2", each the plain text of
// a single-precision number.
QString Linjedata(Enkel k1, Enkel m1, Enkel k2, Enkel m2);

}  // namespace zok::ekvationssystem
