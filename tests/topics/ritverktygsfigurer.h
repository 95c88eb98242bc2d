#pragma once
// The drawing tools' figures on random settings, for the label sweep: each
// tool's worked example with its teacher's labels drawn anew from a seeded
// source (point names, words, lengths, angles, numbers, titles), its values,
// switches and printed size drawn within what the tool takes, the tool
// window loaded from those entries as a printout re-creates it, and the
// figure drawn on Ut(). Settings the tool's own checks refuse are drawn
// again; a tool never draws them.

#include "output/ritverktygsfonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <optional>
#include <string>

namespace zok::test {

struct Ritverktygsfigur {
    Ritverktygsfönster::Ritruta ruta;   // the square the figure was drawn in
    std::string inställning;             // the settings, for a failure's message
    Ritverktygsfönster* fönster = nullptr;   // the tool's window, its boxes as the seed set them
};

// Draws tool `verktyg` (1..kRitVerktygAntal, as the chooser numbers them) at
// place `plats` (1 preview, 3 paper) on Ut() with the settings of seed
// `frö`. Nothing when no settings the tool takes came out of the seed.
std::optional<Ritverktygsfigur> RitaRitverktyg(int verktyg, int frö, int plats);

// The button of the tool's window that draws its preview, as the teacher
// clicks it.
Knapp& Förhandsknapp(int verktyg, Ritverktygsfönster& fönster);

// Empties the tools' shared state and unloads the tool windows.
void TömRitverktygsläget();

}  // namespace zok::test
