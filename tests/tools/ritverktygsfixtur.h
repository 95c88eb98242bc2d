#pragma once
// The common ground of the drawing-tool tests: the tools' shared entries,
// flags and printed size emptied before and after each test, the printer a
// PDF writer in a temporary folder, and the way in to a tool from the start
// menu through the chooser, by mouse.

#include "tests/start/fixtur.h"
#include "tests/support/mus.h"

#include "core/ritverktygsval.h"
#include "output/frmsidor.h"
#include "output/utskrift.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"

#include <memory>

namespace zok::test {

inline void TömRitverktygen() {
    RitVerktygsVal().Töm();
    RitVerktygsVal()[0].clear();
    RitVerktygAktivt().Nollställ();
    RitStorlekMm() = 0;
}

class Ritverktygstest : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        RegistreraStartfönstren();
        TömRitverktygen();
        pdf = std::make_unique<PdfSkrivarval>(mapp.path());
        förra = SättUtskrivare(pdf.get());
    }
    void TearDown() override {
        SättUtskrivare(förra);
        Fönstertest::TearDown();
        TömRitverktygen();
    }
    static frmSidor& sidor() { return Fönster<frmSidor>(); }
    // Tool n chosen in the chooser, reached from the start menu.
    static void ÖppnaVerktyg(int n) {
        frmVälkommen& meny = Fönster<frmVälkommen>();
        meny.Show();
        KlickaVal(meny.optRitaDiagramGeometri);
        Klicka(meny.cmdFortsätta1);
        frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
        KlickaVal(v.optVälj(n));
        Klicka(v.cmdFortsätta);
    }
    QTemporaryDir mapp;
    std::unique_ptr<PdfSkrivarval> pdf;
    Skrivarval* förra = nullptr;
};

}  // namespace zok::test
