#pragma once
// A small prepared window for a worksheet's headings: the main heading in a
// text box, the subheading in a white picture box, and a cancel and a
// continue button. It is not part of any path of the program: no window
// opens it, its buttons do nothing and nothing reads its boxes (the pages
// take their headings from the layout window).

#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmRubrikförslag : public Formulär {
public:
    frmRubrikförslag();

    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Textruta TxtHuvudrubrik{*this, QStringLiteral("TxtHuvudrubrik")};
    Etikett lblUnderrubrik{*this, QStringLiteral("lblUnderrubrik")};
    Bildruta pctUnderrubrik{*this, QStringLiteral("pctUnderrubrik")};
    Knapp cmdAvbryt{*this, QStringLiteral("cmdAvbryt")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};

protected:
    void Form_Load() override;
};

}  // namespace zok
