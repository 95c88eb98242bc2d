#pragma once
// The coefficient service opened from the start menu as a teacher opens it,
// with nothing left from an earlier test: no typed values, no result handed
// to the graph tool, no way back.
#include "tests/start/fixtur.h"
#include "tests/support/mus.h"

#include "output/urvalskoppling.h"
#include "output/utskrift.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/graph/grafbild.h"
#include "topics/moment.h"

#include <QTemporaryDir>

#include <memory>

namespace zok::test {

// The service's values kept between visits: none typed, no result.
inline void NollställKoefficientservicen() {
    for (double& v : frmKoefficientservice::Värde) v = 0;
    for (double& v : frmKoefficientservice::Koefficient) v = 0;
    frmKoefficientservice::Kurvtyp = 0;
    frmKoefficientservice::HarResultat = false;
    frmKoefficientservice::Funktionsresultat.clear();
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

// The start menu shown, the graph tool's curves and the service's values
// cleared, printing to PDF files in a folder of the test's own.
class Graftest : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        Urvalskopplingen() = Urvalskoppling{};
        ÅterställGrafverktyget();
        RegistreraStartfönstren();
        RegistreraMomentgeneratorer();
        Fönster<frmVäljEnhet>().Load();
        NollställKoefficientservicen();
        Kör().BackaVäg.clear();
        ASSERT_TRUE(mapp.isValid());
        pdf = std::make_unique<PdfSkrivarval>(mapp.path());
        SättUtskrivare(pdf.get());
        Fönster<frmVälkommen>().Show();
    }
    void TearDown() override {
        Fönstertest::TearDown();
        SättUtskrivare(nullptr);
        Urvalskopplingen() = Urvalskoppling{};
        ÅterställGrafverktyget();
        NollställKoefficientservicen();
    }
    QTemporaryDir mapp;
    std::unique_ptr<PdfSkrivarval> pdf;
};

}  // namespace zok::test
