#pragma once
// What the exercise families of topic 4 share.

#include "core/delbarhet.h"
#include "core/generator.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QChar>
#include <QString>

#include <array>

namespace zok::rationellalgebra {

// The header of a type of this topic: the contents line "#n. title# ",
// with the title in markup when listtitel is given. No type has a figure.
constexpr Uppgiftshuvud Huvudet(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                const char* typer, const char* beskrivning, const char* listtitel = nullptr,
                                bool miniräknare = false) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .listform = {Listform::Slag::Inramad, listtitel}};
}

// The letter of a character code.
inline QString Tecken(int kod) { return QString(QChar(kod)); }

// A letter code from a..d/e (s = 1) or p..y (s = 2), chosen by SH(1, 2):
// the low range ends at code lågSlut, the high one at högSlut.
inline int Bokstavskod(int lågSlut, int högSlut = 121) {
    return SH(1, 2) == 1 ? SlumpaHeltal(97, lågSlut, 2) : SlumpaHeltal(112, högSlut, 2);
}

// The usual letter "x" in place of a drawn one when only the usual letters
// are wanted (the draw has taken place).
inline QString Vanlig(const QString& drawn, const char* vanlig = "x") {
    return Flaggor().VanligaBeteckningar ? QString::fromUtf8(vanlig) : drawn;
}

// The letter pair of a code and the letter after it; "x" and "y" when only
// the usual letters are wanted.
struct Bokstavspar {
    QString P, Q;
};
inline Bokstavspar Par(int kod) {
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y")};
    return {Tecken(kod), Tecken(kod + 1)};
}

// The single-letter draw: a..e or p..y, "x" when only the usual letters
// are wanted.
inline QString EnBokstav() { return Vanlig(Tecken(Bokstavskod(101))); }

// The letter-group draw: the c letters (3 or 4) of one group in random
// order. The group is drawn with SH(1, 4) unless only the usual letters
// are wanted, when it is vanligGrupp (drawnFörst: the draw still takes
// place and is then replaced).
std::array<QString, 4> Bokstavsgrupp(const std::array<const char*, 4>& grupper, int c, int vanligGrupp,
                                     bool dragsÄndå);

}  // namespace zok::rationellalgebra
