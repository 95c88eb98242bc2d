/*
 * Draws a tool's figure through one path for preview, page picture and printer. RitaFörhandsbilden
 * prepares the picture's surface and makes it Ut(), then RitaFiguren asks the tool for its square
 * and has it draw there.
 */
#include "output/ritverktygsfonster.h"

#include "core/omvandla.h"
#include "core/ritverktygsval.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "platform/qtyta.h"

namespace zok {

Ritverktygsfönster::Ritruta Ritverktygsfönster::Förhandsruta(const QString& sidaMm, const QString& uppifrånMm,
                                                             const QString& vänsterMm, double bildsida) {
    // Called only in the returns, so the side is converted only where it is needed.
    const auto sida = [&] { return static_cast<double>(SidaMmTillTwips(sidaMm)); };
    if (!KontrolleraUtskriftsmått(sidaMm, uppifrånMm, vänsterMm))
        return {VänsterMmTillTwips(vänsterMm), UppifrånMmTillTwips(uppifrånMm), sida()};
    // Distances the paper refuses: the printed side at the paper's corner.
    const QString noll = QStringLiteral("0");
    // Zero distances test the side alone.
    if (!KontrolleraUtskriftsmått(sidaMm, noll, noll)) return {0, 0, sida()};
    return {0, 0, static_cast<double>(CInt(bildsida))};
}

void Ritverktygsfönster::RitaFörhandsbilden(Bildruta& bild) {
    BildYta& yta = bild.Bildyta();
    const double bildsida = CInt(bild.Width());
    const std::optional<Ritruta> ruta = Figurrutan(1);
    const bool ritas = ruta && ruta->sida > 0;
    // A printed side of 6000 twips in a picture of 3000 gives scale 0.5; without a side to divide
    // by, the scale is 1.
    yta.SättSkala(ritas ? bildsida / ruta->sida : 1.0);
    yta.SättUrsprung(ritas ? ruta->x : 0.0, ritas ? ruta->y : 0.0);
    yta.SomPapper(true);
    // A print job starts from a new surface's drawing state: so does every
    // preview, whatever the one before it left.
    bild.Grundläge();
    SättUt(&yta);
    RitaFiguren(1);
}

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
    // Outside the square's test, so the print document is ended even when nothing was drawn.
    if (Plats == 3) ut.EndDoc();
}

}  // namespace zok
