// The coefficient service's "Visa " with the longest numbers its boxes
// take (15 digits, sign and comma: 17 characters) in every box of every
// task, as the button runs it on the window's own surface: reading the
// boxes, the exact computation, the result written and fitted to the rows.
// And its refusal of the longest text a box holds, 32 767 digits.
#include "tools/coefficients/frmkoefficientservice.h"

#include "platform/dialoger.h"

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

struct Uppgift {
    bool funktion;
    int n;
    std::vector<const char*> in;
};

const char* const X[] = {"-1234567,89012345", "1234567,89012346", "-234567,890123456"};
const char* const Y[] = {"-9876543,21098765", "9876543,21098764", "-876543,210987654"};

const Uppgift kUppgifter[] = {
    {true, 1, {X[0], Y[0], X[1], Y[1]}},
    {true, 2, {X[0], Y[0], "-8,76543210987654"}},
    {true, 3, {X[0], Y[0], X[1], Y[1]}},
    {true, 4, {X[0], X[1], Y[0]}},
    {true, 5, {X[0], Y[0], X[1], Y[1], X[2], Y[2]}},
    {true, 6, {X[0], Y[0], X[1], Y[0], "-8,76543210987654"}},  // y2 as the window copies it
    {true, 7, {X[0], Y[0], X[1], Y[1]}},
    {true, 8, {X[0], X[1], X[2], Y[0]}},
    {false, 1, {X[0], Y[0]}},
    {false, 2, {X[0], Y[0], X[1]}},
    {false, 3, {X[0], Y[0], X[1], Y[1]}},
    {false, 4, {X[0], Y[0], X[1], Y[1], X[2]}},
};

void Välj(frmKoefficientservice& f, const Uppgift& u) {
    (u.funktion ? f.optFunktion : f.optEkvation).Klicka();
    f.optEF(u.n).Klicka();
    for (std::size_t i = 0; i < u.in.size(); ++i)
        if (*u.in[i]) f.txt(static_cast<int>(i) + 1).SetText(QString::fromUtf8(u.in[i]));
}

// One "Visa " per iteration; the argument is the task's place in the list.
void BM_VisaLängstaTalen(benchmark::State& state) {
    Program();
    frmKoefficientservice& f = Fönster<frmKoefficientservice>();
    f.Load();
    const Uppgift& u = kUppgifter[state.range(0)];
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
BENCHMARK(BM_VisaLängstaTalen)->DenseRange(0, static_cast<int>(std::size(kUppgifter)) - 1)->Unit(benchmark::kMillisecond);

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
