#pragma once
// The common ground of the drawing-tool tests: the tools' shared state
// emptied before and after each test, printouts to PDF files of a temporary
// folder, a tool opened from the start menu through the chooser by mouse,
// and the check that a printed figure keeps its ink inside its square.

#include "tests/start/fixtur.h"
#include "tests/support/mus.h"
#include "tests/topics/textblack.h"

#include "core/ritverktygsval.h"
#include "output/frmsidor.h"
#include "output/urvalskoppling.h"
#include "output/utskrift.h"
#include "platform/inspelningsyta.h"
#include "start/frmvalkommen.h"
#include "start/frmvaljenhet.h"
#include "start/registrering.h"
#include "tools/graph/grafbild.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zok::test {

inline void TömRitverktygen() {
    RitVerktygsVal().Töm();
    RitVerktygsVal()[0].clear();
    RitVerktygAktivt().Nollställ();
    RitStorlekMm() = 0;
    Rätblocket() = Rätblocksinställningar{};
    LådagramFrånStamblad() = false;
}

// Every line of a recording, and the ink of every text, inside the square
// of side s at (x, y); more than minst of them. The recording measures as
// the paper does (MätSomPapper), so the ink is where the paper shows it.
inline void FörväntaInomKvadraten(const InspelningsYta& yta, double x, double y, double s, int minst = 20) {
    int ritningar = 0;
    const double tol = 1.0;
    const auto inne = [&](double px, double py, const QString& vad) {
        EXPECT_GE(px, x - tol) << vad.toStdString();
        EXPECT_LE(px, x + s + tol) << vad.toStdString();
        EXPECT_GE(py, y - tol) << vad.toStdString();
        EXPECT_LE(py, y + s + tol) << vad.toStdString();
    };
    for (const Ritning& r : yta.Logg()) {
        if (r.slag == Ritslag::Linje) {
            inne(r.x1, r.y1, QString());
            inne(r.x2, r.y2, QString());
        } else if (r.slag == Ritslag::Text) {
            if (r.text.trimmed().isEmpty()) continue;
            const QRectF b = TextensBläck(r);
            inne(b.left(), b.top(), r.text);
            inne(b.right(), b.bottom(), r.text);
        } else {
            continue;
        }
        ++ritningar;
    }
    EXPECT_GT(ritningar, minst);
}

// The button of the open tool window with the name; a tool without it fails
// the test.
inline Knapp& Verktygsknapp(Formulär& verktyg, const char* namn) {
    auto* k = dynamic_cast<Knapp*>(verktyg.KontrollMedNamn(QString::fromUtf8(namn)));
    if (!k) throw std::runtime_error(namn);
    return *k;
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
    // The start menu's drawing option, tool n in the chooser, Fortsätta.
    static void ÖppnaVerktyg(int n) {
        frmVälkommen& meny = Fönster<frmVälkommen>();
        meny.Show();
        KlickaVal(meny.optRitaDiagramGeometri);
        Klicka(meny.cmdFortsätta1);
        frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
        KlickaVal(v.optVälj(n));
        Klicka(v.cmdFortsätta);
    }
    // A printed side of 580 mm leaves the paper: continue refuses it with
    // the size check's message and no page window opens.
    void FörväntaSidanUtanförPappret(Textruta& storlek, Textruta& uppifrån, Textruta& vänster, Knapp& fortsätt) {
        Skriv(storlek, QStringLiteral("580"));
        const std::optional<QString> fel = KontrolleraUtskriftsmått(storlek.Text(), uppifrån.Text(), vänster.Text());
        ASSERT_TRUE(fel.has_value());
        dialoger->VäntaMeddelande(*fel, Svar::OK, kMåttRubrik);
        Klicka(fortsätt);
        EXPECT_FALSE(sidor().Laddat());
    }
    QTemporaryDir mapp;
    std::unique_ptr<PdfSkrivarval> pdf;
    Skrivarval* förra = nullptr;
};

// The tools' windows beside one another (the graph tool, the coefficient
// service, the cheat sheets, the layout window): no selection handed on,
// the graph tool's curves cleared, the working drive chosen.
class Verktygsfönstertest : public Ritverktygstest {
protected:
    void SetUp() override {
        Ritverktygstest::SetUp();
        Urvalskopplingen() = Urvalskoppling{};
        ÅterställGrafverktyget();
        Fönster<frmVäljEnhet>().Load();
    }
    void TearDown() override {
        Ritverktygstest::TearDown();
        Urvalskopplingen() = Urvalskoppling{};
        ÅterställGrafverktyget();
    }
};

}  // namespace zok::test
