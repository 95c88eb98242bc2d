/*
 * Keeps a table of exercise generators by topic number and sends each request for an exercise or a
 * figure to the right one. A topic is registered with a factory, and its generator is built at the
 * first request and then reused. KörUppgift first copies the layout buttons into the layout
 * settings and then runs the generator, while RitaFigurUtanNummer looks up a figure method
 * directly. The table and the layout reader are shared by the whole program and have no locking.
 */
#include "core/dispatcher.h"

#include "core/falt.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"

#include <optional>

namespace zok {

namespace {

struct Registrering {
    Generatorfabrik fabrik;
    std::unique_ptr<Momentgenerator> generator;
};

// Created at the first call, so a registration made during static initialisation also finds a
// finished table.
Fält<Registrering, 0, 120>& Register() {
    static Fält<Registrering, 0, 120> r;
    return r;
}

std::function<void()>& LayoutLäsare() {
    static std::function<void()> l;
    return l;
}

}  // namespace

void RegistreraMoment(int moment, Generatorfabrik fabrik) {
    auto& r = Register()[moment];
    r.fabrik = std::move(fabrik);
    // Drops a generator built by the former factory, so the next request uses the new one.
    // Pointers handed out earlier by Momentgeneratorn are invalid after this.
    r.generator.reset();
}

void AvregistreraAllaMoment() {
    for (auto& r : Register()) r = Registrering{};
}

bool ÄrRegistrerat(int moment) {
    // The range test comes first, so a number such as 121 gives false without indexing the table.
    return moment >= 0 && moment <= 120 && static_cast<bool>(Register()[moment].fabrik);
}

Momentgenerator* Momentgeneratorn(int moment) {
    if (!ÄrRegistrerat(moment)) return nullptr;
    auto& r = Register()[moment];
    if (!r.generator) r.generator = r.fabrik();
    return r.generator.get();
}

void SättLayoutKnappLäsare(std::function<void()> läsare) { LayoutLäsare() = std::move(läsare); }

void KörUppgift(Byte MomentIn, Byte UppgiftIMomentetIn, Byte UtskriftsNummerIn, bool KortIn,
                const QString& BildIn, const QString& ParameterF, const QString& ParameterS,
                float Bredd) {
    // Has to run before the buttons are read below, or the settings would come from their earlier
    // state.
    if (LayoutLäsare()) LayoutLäsare()();
    const Layoutknappar& k = LayoutKnappar();
    Layoutinställningar& l = Layout();
    l.KolumnLäge = k.OptKolumner;
    l.Rutig = k.OptRutig;
    l.Randig = k.OptRandig;
    l.Omönstrat = k.OptOmönstrat;
    // Only ever switches Provblad on; with all three patterns off it keeps its value.
    if (l.Rutig || l.Randig || l.Omönstrat) l.Provblad = true;

    // Topics 35, 43 and 44 are placeholders without a generator.
    if (MomentIn == 35 || MomentIn == 43 || MomentIn == 44) return;
    Momentgenerator* g = Momentgeneratorn(MomentIn);
    if (!g) return;
    // A figure's texts are placed by the labels' rule when it ends; a
    // placing that fails leaves the figure drawn and goes on to the caller.
    std::optional<MedFigurtexter> texter;
    // The position is taken before the generator runs and moves it.
    if (!KortIn && !BildIn.isEmpty() && HarUt()) texter.emplace(Ut(), Ut().CurrentX(), Ut().CurrentY(), Bredd);
    g->KörFrånFormuläret(UppgiftIMomentetIn, UtskriftsNummerIn, KortIn, BildIn, ParameterF,
                             ParameterS, Bredd);
    // Called outright, so that an error can reach the caller; destructors do not let exceptions
    // out by default.
    if (texter) texter->Avsluta();
}

bool RitaFigurUtanNummer(Byte MomentIn, int Nummer, char bild, Byte UtskriftsNummerIn, const QString& Parameter,
                         float Bredd) {
    const Momentgenerator* g = Momentgeneratorn(MomentIn);
    const Rutt* r = g ? g->UtanNummer().Hitta(Nummer) : nullptr;
    // Any letter but f and s gives null, as does an unknown number, and the function then returns
    // false without drawing.
    const Figurmetod* figur = !r ? nullptr : bild == 'f' ? &r->fråga : bild == 's' ? &r->svar : nullptr;
    if (!figur || !*figur) return false;
    if (HarUt()) {
        MedFigurtexter texter(Ut(), Ut().CurrentX(), Ut().CurrentY(), Bredd);
        (*figur)(UtskriftsNummerIn, Parameter, Bredd);
        texter.Avsluta();
    } else {
        (*figur)(UtskriftsNummerIn, Parameter, Bredd);
    }
    return true;
}

}  // namespace zok
