#pragma once
// A fresh worksheet for a test that prints one: no exercises chosen, the
// default layout and pages, every topic registered anew with its table.

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/uppgiftsplatser.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

namespace zok::test {

inline void NyttBlad() {
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    ÅterställSidor();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
}

}  // namespace zok::test
