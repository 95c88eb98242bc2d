#pragma once
// The one entry point through which an exercise is generated into a slot or
// its figure drawn: KörUppgift routes a topic number to the topic's
// generator. Generators are registered once at start-up from one explicit
// list (topics/), created on first use and kept for the whole run.

#include "core/fel.h"
#include "core/generator.h"
#include "core/omvandla.h"

#include <QString>

#include <functional>
#include <memory>

namespace zok {

using Generatorfabrik = std::function<std::unique_ptr<Momentgenerator>()>;

// Registers the generator of a topic (1..120). A later registration of the
// same topic replaces the earlier one.
void RegistreraMoment(int moment, Generatorfabrik fabrik);
// Forgets every registration and generator (tests).
void AvregistreraAllaMoment();
bool ÄrRegistrerat(int moment);

// The topic's generator, created on first use; nullptr for a topic without one.
Momentgenerator* Momentgeneratorn(int moment);

// The generator instance of class G (G::Moment is its topic number), for
// routes that run an exercise method of another topic's generator.
template <class G>
G& Generator() {
    auto* g = dynamic_cast<G*>(Momentgeneratorn(G::Moment));
    if (!g) throw ZokFel(QStringLiteral("Momentet saknar generator"));
    return *g;
}

// Copies the layout window's mode options into the layout flags, then has
// the topic's generator fill slot UtskriftsNummerIn (BildIn empty) or draw
// its question ("f") or answer ("s") figure. A topic without a generator
// does nothing after the copy.
void KörUppgift(Byte MomentIn, Byte UppgiftIMomentetIn, Byte UtskriftsNummerIn, bool KortIn,
                const QString& BildIn = {}, const QString& ParameterF = {},
                const QString& ParameterS = {}, float Bredd = 0);

// Draws figure bild ('f' question, 's' answer) of a method that no exercise
// number reaches, from the topic's UtanNummer table, under the labels' rule
// as KörUppgift draws a routed figure: in the square of side Bredd at Ut()'s
// position. The figure draws its random values from the current source.
// Returns whether the table holds that figure.
bool RitaFigurUtanNummer(Byte MomentIn, int Nummer, char bild, Byte UtskriftsNummerIn, const QString& Parameter,
                         float Bredd);

// How the dispatcher reads the layout window's options: the layout window
// installs a reader that loads it first when it is not loaded. Without one
// the core-held options are read as they stand.
void SättLayoutKnappLäsare(std::function<void()> läsare);

}  // namespace zok
