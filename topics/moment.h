#pragma once
// The explicit list of topic generators.

namespace zok {

// Registers every topic generator with the dispatcher.
void RegistreraMomentgeneratorer();

}  // namespace zok
