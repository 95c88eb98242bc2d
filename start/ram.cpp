/*
 * Stores a Yes or No in the shared flag and treats each other reply, such as a closed dialog, as
 * Cancel.
 */
#include "start/ram.h"

#include "core/uppgiftsplatser.h"
#include "platform/dialoger.h"

namespace zok {

bool FrågaVanligaBeteckningar() {
    switch (Dialog().Meddelande(kFrågaVanligaBeteckningar, Knappar::JaNejAvbryt)) {
    case Svar::Ja: Flaggor().VanligaBeteckningar = true; return true;
    case Svar::Nej: Flaggor().VanligaBeteckningar = false; return true;
    default: return false;
    }
}

}  // namespace zok
