#pragma once
// The exercise window's duplicate rule on a topic's real exercises: several
// variants of one type accepted at once, by clicks on the window, with the
// draws scripted.

#include "tests/start/urvalsfixtur.h"
#include "tests/support/mus.h"

#include "core/korvarden.h"
#include "tests/topics/momentfixtur.h"
#include "topics/moment.h"

#include <vector>

namespace zok::test {

class Dublettest : public Urvalstest {
protected:
    void SetUp() override {
        Urvalstest::SetUp();
        AvregistreraAllaMoment();
        RegistreraMomentgeneratorer();
        FyllMomenttabell();
        Kör().FigurTextDelare = 350;   // as the start menu leaves it
    }
    void TearDown() override {
        AvregistreraAllaMoment();
        Urvalstest::TearDown();
    }
    // The exercise window on the topic, exercise typ shown by a click on its
    // row and n variants accepted, with the given draws, all used.
    void TaEmotTyp(int moment, int typ, const std::vector<double>& drag, int n) {
        SkriptadSlump slump;
        for (double d : drag) slump.Lägg(d);
        MedSlump med(slump);
        Sidor().AktuelltMoment = static_cast<Byte>(moment);
        FyllUppgiftslistan(static_cast<Byte>(moment));
        frmUppgifter& f = Fönster<frmUppgifter>();
        f.Show();
        LåtHändelsernaKöra();
        ASSERT_TRUE(KlickaRad(f.lstUppgifter, Txt(typ, ". ")));
        Skriv(f.txtAntal, Txt(n));
        Klicka(f.cmdAcceptera);
        EXPECT_EQ(slump.Kvar(), 0u);
    }
};

}  // namespace zok::test
