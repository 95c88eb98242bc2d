#pragma once
// A drawing tool's window as the page window sees it: the tool whose figure
// waits in the page window draws it again on the printer (Plats 3), and the
// page window's back button shows the tool again.

#include "platform/fonster.h"

#include <optional>

namespace zok {

class Ritverktygsfönster : public Formulär {
public:
    using Formulär::Formulär;

    // The square a figure is drawn in: its top left corner and its side, in
    // twips of the surface.
    struct Ritruta {
        double x = 0, y = 0, sida = 0;
    };

    // Draws the figure: 1 in the tool's own preview, 2 on the page window's
    // picture, 3 on the printer (the print document is ended afterwards).
    // The caller makes Ut() the surface first; places 1 and 2 clear it. At
    // every place the figure's labels pass the labels' rule in its square,
    // so the preview shows what the paper will; a placing that fails leaves
    // the figure drawn, its labels where the tool wished them, and throws
    // on to the caller.
    void RitaFiguren(int Plats);

    // The square of place Plats as the tool's boxes give it; nothing when
    // they give none to draw in.
    virtual std::optional<Ritruta> Figurrutan(int Plats) = 0;

protected:
    // Draws the figure in the square, Ut()'s position at its corner.
    virtual void RitaIRutan(int Plats, const Ritruta& ruta) = 0;
};

}  // namespace zok
