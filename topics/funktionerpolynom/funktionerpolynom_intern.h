#pragma once
// What the exercise types of topic 23 share: the header, the function
// letter, the splitter of figure data strings and the width of a text row
// as the question sheet prints it.

#include "core/figurdata.h"
#include "core/generator.h"
#include "core/omvandla.h"

#include <QString>

#include <optional>
#include <vector>

namespace zok::funktionerpolynom {

inline constexpr const char* kNivåer = "E3ystYSTN";
// The empty letter or exponent of a term of the equation writer.
inline const QString kTomt;

constexpr Uppgiftshuvud Huvudet(Långt version, const char* rubrik, int svårighet, const char* typer,
                                bool miniräknare, const char* beskrivning, bool harFigur = false,
                                bool harSvarsfigur = false) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .harFigur = harFigur,
            .harSvarsfigur = harSvarsfigur};
}

// The function letter: "f" to "h" at random ("f" only when tillåtF), and
// "f" when only the usual letters are wanted (the draw still takes place).
QString Funktionsbokstav(bool tillåtF);

// A figure data string split into at most `antal` fields at "£", walking
// over at most 255 characters; commas read as decimal points. A field that
// received no character, or one past the last, reads as 0. Fields beyond
// `antal` are dropped.
class Fältdelning {
public:
    Fältdelning(const QString& data, int antal);
    double Tal(int n) const;
    Heltal Heltal16(int n) const { return CInt(Tal(n)); }
    // Field n as written (commas turned into points); "" when it is empty.
    QString Text(int n) const;

private:
    Figurdata m_data;
    int m_antal;
};

// The width of a text row of the question sheet in its font: on the
// measuring surface when there is one (else on the current output surface),
// otherwise from the advance widths of Times New Roman, the sheet's default
// font. Only relative widths matter to the callers.
double Radbredd(const QString& rad);

// --- Letters on curves ------------------------------------------------------
// A curve y = a x³ + b x² + c x + d of the default window (-6..6).
struct Kurvkoeff {
    double a = 0, b = 0, c = 0, d = 0;
    double operator()(double x) const { return ((a * x + b) * x + c) * x + d; }
};
// Where a curve's letter goes: the first x of `xs` whose point lies within
// -5..5 in height, is not on the vertical line x = lodrätX, lies a letter
// height from every letter already placed and from every other curve (at
// the same x). Without such an x the first x with the height and the
// vertical-line conditions alone, and without that slutX. Letters on one
// point, or a letter on a crossing, would leave the pupil unable to tell
// the curves apart.
struct Etikettpunkt {
    double x = 0, y = 0;
};
Etikettpunkt Etikettplats(const std::vector<Kurvkoeff>& kurvor, std::size_t egen, const std::vector<double>& xs,
                          double slutX, std::optional<double> lodrätX, const std::vector<Etikettpunkt>& placerade);
// The whole x values from `från` to `till` (either direction).
std::vector<double> HelaX(int från, int till);

}  // namespace zok::funktionerpolynom
