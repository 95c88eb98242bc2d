#pragma once
// The percent worksheet: exercise types 1-40 of the percent generator
// generated from a fixed seed into the selection, with the sheet's titles.

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "tests/sidskrivare/nyttblad.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

namespace zok::test {

inline void FyllProcentblad() {
    NyttBlad();
    StandardSlump().Frö(2026);

    Urval& valda = Valda();
    for (int nr = 1; nr <= 40; ++nr) {
        valda.ValtMoment[nr] = 47;
        valda.ValtNummer[nr] = static_cast<Byte>(nr);
        KörUppgift(47, static_cast<Byte>(nr), static_cast<Byte>(nr), false);
        Plats(nr).Uppgiftsmoment = 47;
        Plats(nr).Uppgiftsnummer = static_cast<Byte>(nr);
    }
    valda.AntalValda = 40;
    Layout().Huvudrubrik = QStringLiteral("Procent");
    Layout().Underrubrik = QStringLiteral("Hundradelar, bråk och decimalform");
}

}  // namespace zok::test
