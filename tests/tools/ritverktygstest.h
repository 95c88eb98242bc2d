#pragma once
// The common ground of the chart tools' window tests: the entries, flags and
// printed size emptied around each test, every job printed to a PDF file of
// a temporary folder, the chooser driven by mouse from the start menu, and
// the check that a recorded figure keeps inside its square.
#include "tests/start/fixtur.h"
#include "tests/support/mus.h"

#include "core/ritverktygsval.h"
#include "output/frmsidor.h"
#include "output/utskrift.h"
#include "platform/inspelningsyta.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritahistogram.h"

#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace zok::test {
namespace {

void TömRitverktygen() {
    RitVerktygsVal().Töm();
    RitVerktygsVal()[0].clear();
    RitVerktygAktivt().Nollställ();
    RitStorlekMm() = 0;
}

// Every line and text of a recording inside the square of side s at (x, y).
[[maybe_unused]] void FörväntaInomKvadraten(const InspelningsYta& yta, double x, double y, double s) {
    int ritningar = 0;
    for (const Ritning& r : yta.Logg()) {
        if (r.slag != Ritslag::Linje && r.slag != Ritslag::Text) continue;
        ++ritningar;
        const double tol = 1.0;
        for (auto [px, py] : {std::pair{r.x1, r.y1}, std::pair{r.slag == Ritslag::Linje ? r.x2 : r.x1,
                                                               r.slag == Ritslag::Linje ? r.y2 : r.y1}}) {
            EXPECT_GE(px, x - tol) << r.text.toStdString();
            EXPECT_LE(px, x + s + tol) << r.text.toStdString();
            EXPECT_GE(py, y - tol) << r.text.toStdString();
            EXPECT_LE(py, y + s + tol) << r.text.toStdString();
        }
    }
    EXPECT_GT(ritningar, 20);
}

class Diagramverktygen : public Fönstertest {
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
    static frmRitaHistogram& h() { return Fönster<frmRitaHistogram>(); }
    static frmSidor& sidor() { return Fönster<frmSidor>(); }
    void ÖppnaVerktyg(int n) {
        frmVälkommen& meny = Fönster<frmVälkommen>();
        meny.Show();
        KlickaVal(meny.optRitaDiagramGeometri);
        Klicka(meny.cmdFortsätta1);
        frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
        KlickaVal(v.optVälj(n));
        Klicka(v.cmdFortsätta);
    }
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
    QTemporaryDir mapp;
    std::unique_ptr<PdfSkrivarval> pdf;
    Skrivarval* förra = nullptr;
};

}  // namespace
}  // namespace zok::test
