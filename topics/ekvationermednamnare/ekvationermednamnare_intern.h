#pragma once
// What the exercise families of topic 12 share.

#include "core/delbarhet.h"
#include "core/generator.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include <QString>

namespace zok::ekvationermednamnare {

inline constexpr const char* kNivåer = "s3ytYSTEN";

// The header of a type of this topic: version 60, no figure, no calculator.
constexpr Uppgiftshuvud Huvudet(const char* rubrik, int svårighet, const char* typer, const char* beskrivning) {
    return {.version = 60, .rubrik = rubrik, .sökmärken = Sök(kNivåer, svårighet, typer), .miniräknare = false,
            .beskrivning = beskrivning};
}

// The same header with the title the contents listings show (fractions
// typeset); in the listing modes the slot keeps that title.
constexpr Uppgiftshuvud MedListrubrik(Uppgiftshuvud h, const char* rubrik) {
    h.listform.egenText = rubrik;
    return h;
}

// The letter from a drawn code: första, första + 1, första + 2 stand for x,
// y, z; only the usual letters give x whatever was drawn.
inline QString BokstavAvKod(int första) {
    const int k = SH(första, första + 2);
    const int i = Flaggor().VanligaBeteckningar ? 0 : k - första;
    return QString(QChar(u'x' + i));
}

// x, y or z from SlumpaBokstav; x when only the usual letters are wanted.
inline QString Bokstav() {
    const QString L = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : L;
}

// The reduced mixed-number markup of t/n with its sign in front.
inline QString Bråk(long t, long n) {
    return TillBråk(0, static_cast<double>(t), static_cast<double>(n), true, true, false, false);
}

// t/n to three decimals.
inline QString Decimalt(long t, long n) { return TalTillSträng(static_cast<double>(t) / static_cast<double>(n), 3, false); }

// Whether v is one of the listed values.
inline bool Bland(long v, std::initializer_list<long> lista) {
    for (long x : lista)
        if (x == v) return true;
    return false;
}

// One term for the equation writer of topic 10 (EkvationAv): coefficient,
// letter or relation sign, exponent text.
using ekvationerandragraden::EkvationAv;
using ekvationerandragraden::Termlista;
inline ekvationerandragraden::Ekvationsterm Et(int k, const QString& bokstav = {}, const QString& exponent = {}) {
    return {k, bokstav, exponent};
}

}  // namespace zok::ekvationermednamnare
