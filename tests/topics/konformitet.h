#pragma once
// The checks every exercise type of every topic generator must pass:
// a header-only pass changes only the four header fields; the two
// contents-listing modes write the listing line and draw nothing; a full
// generation throws nothing, fills question, solution and short answer with
// well-formed markup, and every announced figure has its routing and draws
// without touching the slot.

namespace zok::test {

// Checks exercise number nr of topic moment over the given number of seeds;
// faults are reported as non-fatal test failures.
void KontrolleraUppgiftstyp(int moment, int nr, int frön);

// All offered numbers of the topic that its generator routes, and the extra
// numbers it declares.
void KontrolleraMoment(int moment, int frön);

}  // namespace zok::test
