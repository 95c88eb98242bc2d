#pragma once
// The developer bench of the similar-triangles figure (caption "Likformighet
// procedurerna"), opened from a hidden button of the start menu. It fills
// the screen; its test button draws a random pair of similar triangles into
// the picture box. The figure itself is figures/utlikformighet.h; drawing it
// never loads this window, and loading the window leaves the random numbers
// alone (only the test button seeds them from the clock).

#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmUTLikformighetBänk : public Formulär {
public:
    frmUTLikformighetBänk();

    Bildruta pctBildruta{*this, QStringLiteral("pctBildruta")};
    Knapp cmdTestaLikformigaTrianglar{*this, QStringLiteral("cmdTestaLikformigaTrianglar")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};

protected:
    void Form_Load() override;

private:
    void cmdBacka_Click();
};

}  // namespace zok
