#pragma once
// The first steps of a run by mouse: the working-drive window, the start
// menu's "Uppgifter från valt / valda moment" with the question on the usual
// notation answered Yes, and "Fortsätt", which leaves the topic window shown.
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"
#include "tests/support/mus.h"
#include "tests/support/skriptadedialoger.h"

#include <gtest/gtest.h>

namespace zok::test {

inline void TillMomentfönstret(SkriptadeDialoger& dialoger) {
    frmVäljEnhet& enhet = Fönster<frmVäljEnhet>();
    enhet.Show();
    LåtHändelsernaKöra();
    Klicka(enhet.cmdFortsätta);
    frmVälkommen& meny = Fönster<frmVälkommen>();
    ASSERT_TRUE(meny.Visas());
    KlickaVal(meny.OptUppgifter);
    dialoger.VäntaMeddelande(kFrågaVanligaBeteckningar, Svar::Ja);
    Klicka(meny.cmdFortsätta1);
}

}  // namespace zok::test
