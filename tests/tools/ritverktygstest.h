#pragma once
// What the tests of the drawing tools share: the start windows registered,
// every drawing tool's entries and flags emptied before and after, printing
// into PDF files in a temporary folder, and the way in by mouse from the
// start menu through the chooser.
#include "tests/start/fixtur.h"
#include "tests/support/mus.h"

#include "core/ritverktygsval.h"
#include "output/utskrift.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"

#include <QTemporaryDir>

#include <memory>

namespace zok::test {

inline void TömRitverktygen() {
    RitVerktygsVal().Töm();
    RitVerktygsVal()[0].clear();
    RitVerktygAktivt().Nollställ();
    RitStorlekMm() = 0;
    LådagramFrånStamblad() = false;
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
    // Start menu, drawing option, tool n in the chooser, "Fortsätta".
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
