// The coefficient service's "Visa " with the longest numbers its boxes
// take (tests/tools/langstatal.h) in every box of every task, as the
// button runs it on the window's own surface: reading the boxes, the exact
// computation, the result written and fitted to the rows.
// And its refusal of the longest text a box holds, 32 767 digits.
#include "tools/coefficients/frmkoefficientservice.h"

#include "platform/dialoger.h"
#include "tests/tools/langstatal.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace zok;

QApplication& Program() {
    static int argc = 1;
    static char namn[] = "koefficientservice_bench";
    static char* argv[] = {namn, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The task chosen and its boxes filled; a box the window fills itself
// (task 6's y2) as the window fills it, with y1.
void Välj(frmKoefficientservice& f, const zok::test::LängstaUppgiften& u) {
    (u.funktion ? f.optFunktion : f.optEkvation).Klicka();
    f.optEF(u.n).Klicka();
    for (std::size_t i = 0; i < u.in.size(); ++i) {
        Textruta& ruta = f.txt(static_cast<int>(i) + 1);
        ruta.SetText(*u.in[i] ? QString::fromUtf8(u.in[i]) : f.txt(2).Text());
    }
}

// One "Visa " per iteration; the argument is the task's place in the list.
void BM_VisaLängstaTalen(benchmark::State& state) {
    Program();
    frmKoefficientservice& f = Fönster<frmKoefficientservice>();
    f.Load();
    const zok::test::LängstaUppgiften& u = zok::test::LängstaTalen().at(static_cast<std::size_t>(state.range(0)));
    Välj(f, u);
    for (auto _ : state) {
        f.cmdVisa.Klicka();
        QCoreApplication::processEvents();
    }
    if (f.pctResultat.Widget() == nullptr || !f.pctResultat.Visible() ||
        f.pctResultat.Widget()->accessibleName().isEmpty())
        state.SkipWithError("no result shown");
    state.SetLabel((u.funktion ? "funktion " : "ekvation ") + std::to_string(u.n));
    f.Unload();
}
BENCHMARK(BM_VisaLängstaTalen)->DenseRange(0, static_cast<int>(zok::test::LängstaTalen().size()) - 1)->Unit(benchmark::kMillisecond);

// Messages answered at once, counted.
class Svarar : public Dialoger {
public:
    int meddelanden = 0;
    Svar Meddelande(const QString&, Knappar, const QString&) override {
        ++meddelanden;
        return Svar::OK;
    }
    std::optional<QString> Inmatning(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void Pip() override {}
};

// Task 8 with 32 767 digits in every box, the most a box holds: one "Visa "
// and its refusal per iteration.
void BM_VisaFörMångaSiffror(benchmark::State& state) {
    Program();
    Svarar svar;
    Dialoger* förut = SättDialoger(&svar);
    frmKoefficientservice& f = Fönster<frmKoefficientservice>();
    f.Load();
    Välj(f, {true, 8, {}});
    const QString lång(32767, QLatin1Char('7'));
    for (int i = 1; i <= 4; ++i) f.txt(i).SetText(lång);
    for (auto _ : state) {
        f.cmdVisa.Klicka();
        QCoreApplication::processEvents();
    }
    if (svar.meddelanden != static_cast<int>(state.iterations())) state.SkipWithError("not refused once per Visa");
    f.Unload();
    SättDialoger(förut);
}
BENCHMARK(BM_VisaFörMångaSiffror)->Unit(benchmark::kMillisecond);

}  // namespace
