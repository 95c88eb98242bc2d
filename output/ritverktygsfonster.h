#pragma once
// A drawing tool's window as the page window sees it: the tool whose figure
// waits in the page window draws it again on the printer (Plats 3), and the
// page window's back button shows the tool again.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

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
    // they give none to draw in. The preview's (place 1) is the printed
    // square (Förhandsruta).
    virtual std::optional<Ritruta> Figurrutan(int Plats) = 0;

    // The tool's preview in its picture: the figure as the paper prints it,
    // shown at the picture's size. The picture's surface becomes Ut(); it
    // takes the paper's twips, at the scale that fits the printed square to
    // the picture's side, with the square's corner at the picture's corner,
    // draws lines in paper dots, as the page window's picture does, and
    // starts from a new surface's drawing state, as a print job does. Then
    // the figure is drawn at place 1, at its place on the paper, so every
    // choice it makes by measuring (a text cut, broken or set smaller to fit
    // its room, a label moved or made smaller by the labels' rule) and every
    // whole twip it rounds to is the paper's: its type sizes are whole
    // points of the printed figure, which a figure drawn at the picture's
    // own side would set otherwise.
    void RitaFörhandsbilden(Bildruta& bild);

    // The preview's square: the printed one the millimetre boxes give (whole
    // millimetres, as on paper) when the paper takes it; where it takes the
    // side but not the distances, the side at the paper's corner; else the
    // picture's own (its side `bildsida` in whole twips at 0, 0).
    static Ritruta Förhandsruta(const QString& sidaMm, const QString& uppifrånMm, const QString& vänsterMm,
                                double bildsida);

protected:
    // Draws the figure in the square, Ut()'s position at its corner.
    virtual void RitaIRutan(int Plats, const Ritruta& ruta) = 0;
};

}  // namespace zok
