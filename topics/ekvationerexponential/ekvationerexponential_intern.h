#pragma once
// What the types of topic 13 share: the variable letter, the level string
// and the rows of the worked solutions solved with logarithms.

#include "core/generator.h"

#include <QString>

namespace zok::exponentialekv {

inline constexpr const char* kNivå = "EsytYSTN";

// x, y or z; x alone with the usual letters (the draw is made either way).
QString Variabel();

inline constexpr const char* R1 = "(Ekvationen kan skrivas) ";
inline constexpr const char* R2 = "[Eftersom baserna är lika (10) måste exponenterna också vara det.] ";
inline constexpr const char* R3 = "(En av potenslagarna ger) ";

}  // namespace zok::exponentialekv
