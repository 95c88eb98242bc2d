#pragma once
// What the sweeps over every topic share: the topics registered afresh with
// the run values and pages as at program start around each test, and the
// topic numbers swept.

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/uppgiftsplatser.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

#include <gtest/gtest.h>

#include <vector>

namespace zok::test {

class Konformitetsfixtur : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        AvregistreraAllaMoment();
        RegistreraMomentgeneratorer();
        FyllMomenttabell();
        // The run values as at program start: the figures must draw
        // without the start menu.
        ÅterställKörvärden();
        ÅterställSidor();
    }
    void TearDown() override {
        AvregistreraAllaMoment();
        ÅterställKörvärden();
        ÅterställSidor();
        Valda().AntalValda = 0;
    }
};

// The exercise numbers a sweep runs for a topic: those the topic offers,
// then the numbers beyond them its generator names (ExtraNummer), routed
// or not.
inline std::vector<int> SvepNummer(int moment) {
    std::vector<int> nummer;
    for (int nr = 1; nr <= Moment().AntalIMomentet[moment]; ++nr) nummer.push_back(nr);
    if (const Momentgenerator* g = Momentgeneratorn(moment))
        for (int extra : g->ExtraNummer()) nummer.push_back(extra);
    return nummer;
}

// Topics 1 to 66 and 99.
inline std::vector<int> AllaMoment() {
    std::vector<int> m;
    for (int i = 1; i <= 66; ++i) m.push_back(i);
    m.push_back(99);
    return m;
}

}  // namespace zok::test
