#pragma once
// The chart tools' window tests on the drawing-tool fixture: the histogram
// at hand, and the check that preview and continue of a tool both refuse.
#include "tests/tools/ritverktygsfixtur.h"

#include "tools/ritverktyg/diagramverktyg.h"
#include "tools/ritverktyg/frmritahistogram.h"

namespace zok::test {
namespace {

class Diagramverktygen : public Ritverktygstest {
protected:
    static frmRitaHistogram& h() { return Fönster<frmRitaHistogram>(); }
    // Preview and continue of tool v (number n) both refuse with the
    // message: no size label, no page window, no flag.
    void FörväntaVägran(Diagramverktyg& v, int n, const QString& meddelande) {
        dialoger->VäntaMeddelande(meddelande, Svar::OK, kMåttRubrik);
        Klicka(v.cmdFörhandsgranska);
        EXPECT_FALSE(v.lblMåtten.Visible());
        dialoger->VäntaMeddelande(meddelande, Svar::OK, kMåttRubrik);
        Klicka(v.cmdFortsätta);
        EXPECT_FALSE(sidor().Laddat());
        EXPECT_FALSE(RitVerktygAktivt()[n]);
    }
};

}  // namespace
}  // namespace zok::test
