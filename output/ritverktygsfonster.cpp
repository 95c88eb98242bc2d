#include "output/ritverktygsfonster.h"

#include "core/utyta.h"
#include "core/yta.h"

namespace zok {

void Ritverktygsfönster::RitaFiguren(int Plats) {
    Yta& ut = Ut();
    if (Plats == 1 || Plats == 2) ut.Cls();
    if (const std::optional<Ritruta> ruta = Figurrutan(Plats)) {
        ut.SetCurrentX(ruta->x);
        ut.SetCurrentY(ruta->y);
        MedFigurtexter texter(ut, ruta->x, ruta->y, ruta->sida);
        RitaIRutan(Plats, *ruta);
        texter.Avsluta();
    }
    if (Plats == 3) ut.EndDoc();
}

}  // namespace zok
