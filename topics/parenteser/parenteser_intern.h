#pragma once
// What the exercise families of topic 3 share.

#include "core/generator.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace zok::parenteser {

// A bare line feed, where a text breaks a row without the blank of NyRad.
inline const QString kLF = QStringLiteral("\n");

// The header of a type of this topic: no calculator, no figure, and the
// contents line "#n. title# ".
constexpr Uppgiftshuvud Huvudet(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                const char* typer, const char* beskrivning, const char* listrubrik = nullptr) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .beskrivning = beskrivning,
            .listform = {Listform::Slag::Inramad, listrubrik}};
}

// The character of a character code.
inline QString Tecken(int kod) { return QString(QChar(static_cast<char16_t>(kod))); }

// A letter drawn by its code from a to z without i, l and o, drawn again
// while it is f or j; "x" when only the usual letters are wanted (the draw
// still takes place).
inline QString Bokstav() {
    int kod;
    do kod = SlumpaHeltal(97, 122, 105, 108, 111);
    while (kod == 'f' || kod == 'j');
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : Tecken(kod);
}

// " + " or " - " by the sign of k.
inline QString Tecknet(int k) { return k < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "); }

// The terms given that do not vanish, the first written one with the
// first-term flag; "0" when every term vanishes. Each term is a
// coefficient and the letter with its exponent text.
struct Enterm {
    int k = 0;
    QString bokstav;
    QString exp;
};
inline QString SummaUtanNolltermer(std::initializer_list<Enterm> termer) {
    QString s;
    for (const Enterm& t : termer) {
        if (t.k == 0) continue;
        s += Term(s.isEmpty(), t.k, t.bokstav, t.exp);
    }
    return s.isEmpty() ? QStringLiteral("0") : s;
}

// The answer line of a simplified expression: "ÓSvar:Ò #Ó" answer "Ò# ",
// with an alternative form on a row of its own when there is one.
inline QString Svarsrad(const QString& svar, const QString& alternativ = {}) {
    QString s = QStringLiteral("ÓSvar:Ò #Ó") + svar + QStringLiteral("Ò# ");
    if (!alternativ.isEmpty()) s += QStringLiteral("\n #(eller Ó") + alternativ + QStringLiteral("Ò)# ");
    return s;
}

}  // namespace zok::parenteser
