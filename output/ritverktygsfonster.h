#pragma once
// A drawing tool's window as the page window sees it: the tool whose figure
// waits in the page window draws it again on the printer (Plats 3), and the
// page window's back button shows the tool again.

#include "platform/fonster.h"

namespace zok {

class Ritverktygsfönster : public Formulär {
public:
    using Formulär::Formulär;
    // Draws the figure: 1 in the tool's own preview, 2 on the page window's
    // picture, 3 on the printer (the print document is ended afterwards).
    // The caller makes Ut() the surface first.
    virtual void RitaFiguren(int Plats) = 0;
};

}  // namespace zok
