#pragma once
// What the exercise types of topic 22 share: the header record, the figure
// pen that puts the surface's position back after every call, and the
// equation texts.

#include "core/generator.h"
#include "core/markup.h"
#include "core/txt.h"
#include "figures/figurpenna.h"

#include <QString>

#include <optional>

namespace zok::andragradskurvan {

constexpr Uppgiftshuvud Huvudet(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                const char* typer, bool miniräknare, const char* beskrivning, bool harFigur,
                                bool harSvarsfigur, bool inramad) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .harFigur = harFigur,
            .harSvarsfigur = harSvarsfigur,
            .listform = inramad ? ListInramad : ListEnkel};
}

// Runs one coordinate-figure call and puts the surface's current position
// back where the figure's square begins.
using Penna = Figurpenna;

// The equation text of a y = a·x² + b·x + c line: "y = x² - 2x - 24".
QString YEkvation(float a, float b, float c);

}  // namespace zok::andragradskurvan
