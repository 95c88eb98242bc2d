#pragma once
// What the exercise families of topic 10 share.

#include "core/delbarhet.h"
#include "core/generator.h"
#include "core/markup.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <QString>

#include <array>

namespace zok::ekvationerandragraden {

// The level string of the search tags.
inline constexpr const char* kNivåer = "S3sytYTEN";

// A bare line feed, where a text breaks a row without the blank of NyRad.
inline constexpr const char* kLF = "\n";

// The header of a type of this topic: no figure, the contents line
// "#n. title# ".
constexpr Uppgiftshuvud Huvudet(const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                                const char* beskrivning, const char* nivåer = kNivåer) {
    return {.version = 60,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning};
}

// The same header with another version stamp.
constexpr Uppgiftshuvud MedVersion(Uppgiftshuvud h, Långt version) {
    h.version = version;
    return h;
}

// The same header with the marked-up title the contents modes list.
constexpr Uppgiftshuvud MedListrubrik(Uppgiftshuvud h, const char* rubrik) {
    h.listform.egenText = rubrik;
    return h;
}

// The letter of the unknown: x, y or z, and "x" when only the usual letters
// are wanted (the draw still takes place).
inline QString Bokstav() {
    const QString L = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : L;
}

// A prime from the range, drawn until one comes.
inline int SlumpaPrimtal(int från, int till) {
    int p;
    do p = SlumpaHeltal(från, till, 0);
    while (!Primtal(p));
    return p;
}

// One term handed to the equation writer: coefficient, letter text (the
// unknown, a relation sign or empty) and exponent text.
struct Ekvationsterm {
    int koeff = 0;
    QString bokstav;
    QString exponent;
};
using Termlista = std::array<Ekvationsterm, 7>;

// The equation of the seven terms in order; the places after the last term
// hold coefficient 0 and empty texts.
inline QString EkvationAv(const Termlista& t) {
    const auto k = [&t](std::size_t i) { return static_cast<float>(t[i].koeff); };
    return Ekvation(k(0), t[0].bokstav, t[0].exponent, k(1), t[1].bokstav, t[1].exponent, k(2), t[2].bokstav,
                    t[2].exponent, k(3), t[3].bokstav, t[3].exponent, k(4), t[4].bokstav, t[4].exponent, k(5),
                    t[5].bokstav, t[5].exponent, k(6), t[6].bokstav, t[6].exponent);
}

// The value t/k brought to whole hundredths, halves to the even neighbour,
// in single precision, as the decimal form of a rational root.
inline float HundradelarHalvaTillJämn(double t, double k) { return static_cast<float>(CLng(t * 100.0 / k)) / 100.0f; }

// The reduced mixed-number markup of täljare/nämnare: the last field of TillBråk.
inline QString BlandatBråk(int täljare, int nämnare) {
    const QString s = TillBråk(0, täljare, nämnare, true, true, false);
    return s.mid(s.lastIndexOf(u'£') + 1);
}

}  // namespace zok::ekvationerandragraden
