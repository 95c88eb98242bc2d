#pragma once
// The coefficient service opened from the start menu as a teacher opens it,
// with nothing left from an earlier test: no typed values, no result handed
// to the graph tool, no way back.
#include "tests/start/fixtur.h"
#include "tests/support/mus.h"

#include "output/urvalskoppling.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/coefficients/frmkoefficientservice.h"

namespace zok::test {

// The service's values kept between visits: none typed, no result.
inline void NollställKoefficientservicen() {
    for (double& v : frmKoefficientservice::Värde) v = 0;
    for (double& v : frmKoefficientservice::Koefficient) v = 0;
    frmKoefficientservice::Kurvtyp = 0;
    frmKoefficientservice::HarResultat = false;
}

inline void ÖppnaKoefficientservicen() {
    Urvalskopplingen() = Urvalskoppling{};
    RegistreraStartfönstren();
    Fönster<frmVäljEnhet>().Load();
    NollställKoefficientservicen();
    Kör().BackaVäg.clear();
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    KlickaVal(meny.optKoefficienter);
    Klicka(meny.cmdFortsätta1);
}

}  // namespace zok::test
