#pragma once
// What the exercise families of the number-line and coordinate topic share:
// the answer texts of a type whose answer is its figure, and the seven
// fields of a decimal number line with the figure that draws them.

#include "core/formelkod.h"
#include "core/generator.h"
#include "core/omvandla.h"

#include <QString>

namespace zok::koordinatsystem {

// Separates the fields of figure data.
inline constexpr QChar kSkiljare = fk::Fältskiljare;

// The header of a decimal number-line type (7 to 24): tags of type "C", no
// calculator, question and answer figures. In the contents printout it
// lists its number and title like the other types of the topic, so the
// printout has a line for every type instead of an empty box.
constexpr Uppgiftshuvud Linjehuvud(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                   const char* beskrivning) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, "C"),
            .beskrivning = beskrivning,
            .harFigur = true,
            .harSvarsfigur = true};
}

// The worked solution of a type whose answer is its answer figure: one
// unbreakable unit of 1 to 100 blanks (the number drawn here), so the answer
// sheet shows the figure above a blank row of random width.
QString Blankenhet();

// The figure data of the decimal number lines: the ends of the line, the
// step between division marks, one value that carries a scale number, the
// step between scale numbers and the two numbers of the exercise.
struct Tallinjeparametrar {
    Enkel Lägsta = 0, Högsta = 0, Indelning = 0, SkalTal1 = 0, SkalDiff = 0, Tal1 = 0, Tal2 = 0;

    // The seven values joined by "£", each the single's shortest text with
    // at most seven significant digits and a decimal comma (2,8£5,2£0,1£3£1£3,7£4,9).
    QString Text() const;
    // The values read back from such a text (a comma or a point as the
    // decimal separator; an empty or missing field is 0).
    static Tallinjeparametrar Läs(const QString& Parameter);
};

// How the two numbers of a decimal number line are shown.
enum class Pilar {
    Inga,     // the bare divided line (marking questions)
    Omärkta,  // an arrow at each number, without a label (reading questions)
    Märkta,   // an arrow at each number labelled with it (every answer)
};

// Draws the number line of figure data Parameter at Ut()'s position.
void RitaDecimallinje(const QString& Parameter, float BreddIn, Pilar pilar);

}  // namespace zok::koordinatsystem
