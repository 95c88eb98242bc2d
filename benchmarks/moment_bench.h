#pragma once
// Generating every exercise type of one topic once per iteration, in full,
// from a fresh registration and a fixed seed: the cost of one variant of
// each type for a worksheet.

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/moment.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <initializer_list>

namespace zok::bench {

// The types första..antal of each topic in the list, all in one iteration.
struct Typer {
    int moment;
    int antal;
    int första = 1;
};

inline void GenereraAllaTyper(benchmark::State& state, std::initializer_list<Typer> moment) {
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(1);
    for (auto _ : state) {
        for (const Typer& m : moment)
            for (int nr = m.första; nr <= m.antal; ++nr)
                KörUppgift(static_cast<Byte>(m.moment), static_cast<Byte>(nr), static_cast<Byte>(nr), false);
        benchmark::DoNotOptimize(Plats(1).Lösningstext);
    }
    AvregistreraAllaMoment();
}

inline void GenereraAllaTyper(benchmark::State& state, int moment, int antal) {
    GenereraAllaTyper(state, {{moment, antal}});
}

// One figure of exercise typ drawn once per iteration on a recording
// surface at the given width, from the figure data of a generated exercise
// (bild "f" the question figure, "s" the answer figure).
inline void RitaFigur(benchmark::State& state, int moment, int typ, const QString& bild, float bredd) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(3);
    Kör().FigurTextDelare = 350;  // as the start menu leaves it; figure texts divide by it
    KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false);
    const QString data = bild == QStringLiteral("f") ? Plats(1).FigurParameter : Plats(1).FigurParameterSvar;
    InspelningsYta yta;
    MedUt ut(yta);
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(1350);
        yta.SetCurrentY(2500);
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false, bild, data, data, bredd);
        benchmark::DoNotOptimize(yta.Logg().size());
    }
    state.SetLabel((QString::number(typ) + bild).toStdString());
    AvregistreraAllaMoment();
}

// One figure of exercise typ drawn once per iteration on a recording
// surface at (0, 0) and the given width, from the given figure data (bild
// the figure letter).
inline void RitaFigurUrData(benchmark::State& state, int moment, int typ, const char* bild, const char* data,
                            float bredd = 9000) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    Kör().FigurTextDelare = 350;
    InspelningsYta yta;
    MedUt ut(yta);
    const QString d = QString::fromUtf8(data), b = QString::fromUtf8(bild);
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false, b, d, d, bredd);
        benchmark::DoNotOptimize(yta.Logg().data());
    }
    AvregistreraAllaMoment();
}

}  // namespace zok::bench
