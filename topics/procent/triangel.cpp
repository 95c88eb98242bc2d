// The part-whole-percent triangle: a trial exercise type that no exercise
// number reaches, and its figure.

#include "topics/procent/procent.h"

#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

namespace zok {

// No search tags and no contents line: the type is written alike in every mode.
constexpr Uppgiftshuvud kNr170{
    .version = 70,
    .rubrik = "Delen - Hela - Procent - Triangeln ",
    .beskrivning = "Ebbos test av #Delen - Hela - Procent Triangeln ",
    .harFigur = true,
    .listform = {Listform::Slag::Genereras},
};

// Writes empty texts and leaves the short answer, the figure data, the
// writing rows and the display size as they were.
void frmProcent::Nr170(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr170)) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = QString();
    p.Lösningstext = QString();
}

// The triangle with the field crossed out that the first character of the
// data names ("d" the part, "p" the percentage, "h" the whole).
void frmProcent::Nr170f(Byte, const QString& Parameter, float Bredd) {
    const QString kod = Parameter.isEmpty() ? QStringLiteral(" ") : Parameter.left(1);
    UTGeometri().DelHelaProcentTriangel(Bredd, kod);
}

}  // namespace zok
