#pragma once
// What the spreadsheet generator's family files share: a type's header, its
// exercise writer and its grids.

#include "topics/kalkylblad/kalkylblad.h"

#include "core/generator.h"

#include <initializer_list>

namespace zok::kalkylblad {

inline constexpr const char* kNivåer = "32tsyYSETN";
inline constexpr Långt kVersion = 190730;

constexpr Uppgiftshuvud Huvudet(const char* rubrik, int svårighet, const char* typer, const char* beskrivning) {
    return {.version = kVersion,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .beskrivning = beskrivning,
            .harFigur = true,
            .harSvarsfigur = true};
}

struct Typ {
    Uppgiftshuvud huvud;
    // Writes the exercise into slot Nr after the header (random draws, texts,
    // figure data).
    void (*skriv)(Byte Nr);
    Rutnät (*rutnät)(bool svar, const QString& parameter);
};

// Types 1-15 and 16-32; nullptr for a number the family does not hold.
const Typ* FörstaTyperna(int typ);
const Typ* SenareTyperna(int typ);

// The standard grid with the given cells and marking.
Rutnät Standard(std::initializer_list<QString> celler, const QString& markera = {});
// A grid with the given column widths (the rest 0).
Rutnät MedKolumner(std::initializer_list<double> bredder, std::initializer_list<QString> celler,
                   const QString& markera = {});
// The digit at a 1-based place of a parameter string; 0 for anything else.
int Siffran(const QString& parameter, int plats);
// Writes the question, solution, short answer and both figure strings, with
// no writing rows and display size 11.
void Skriv(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, const QString& figur,
           const QString& figurSvar);

}  // namespace zok::kalkylblad
