#pragma once
// The cheat sheets: ten rows of boxes that hold one quantity in different
// units or forms. The teacher chooses a row, types a value into one box and
// presses "Visa"; the other boxes of the row are filled.

#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmLathundar : public Formulär {
public:
    frmLathundar();

    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Kontrollfält<Alternativ> Op{*this, QStringLiteral("Op"), 1, 10};
    Kontrollfält<Etikett> R1{*this, QStringLiteral("R1"), 1, 10};
    Kontrollfält<Etikett> R2{*this, QStringLiteral("R2"), 1, 10};
    Kontrollfält<Etikett> R3{*this, QStringLiteral("R3"), 1, 10};
    Kontrollfält<Etikett> R4{*this, QStringLiteral("R4"), 1, 10};
    Kontrollfält<Etikett> R5{*this, QStringLiteral("R5"), 1, 10};
    Kontrollfält<Textruta> T1{*this, QStringLiteral("T1"), 1, 10};
    Kontrollfält<Textruta> T2{*this, QStringLiteral("T2"), 1, 10};
    Kontrollfält<Textruta> T3{*this, QStringLiteral("T3"), 1, 10};
    Kontrollfält<Textruta> T4{*this, QStringLiteral("T4"), 1, 10};
    Kontrollfält<Textruta> T5{*this, QStringLiteral("T5"), 1, 10};
    Etikett lblPi{*this, QStringLiteral("lblPi")};
    Etikett lblParallell{*this, QStringLiteral("lblParallell")};
    Etikett lblFel{*this, QStringLiteral("lblFel")};
    Textruta Demotext2{*this, QStringLiteral("Demotext2"), nullptr, true};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdRadera{*this, QStringLiteral("cmdRadera")};
    Knapp cmdVisa{*this, QStringLiteral("cmdVisa")};

    // Box k (1..5) of row r (1..10), and its label.
    Textruta& T(int k, int r);
    Etikett& R(int k, int r);
    // Box k of row r as a message names it: the row's option and the box's label.
    QString Rutnamn(int k, int r);

    // Row 1's character code, kept for the whole run.
    static inline int Teckenkod = 0;

protected:
    void Form_Load() override;

private:
    void cmdVisa_Click();
    void Rad1();
    void cmdBacka_Click();
};

// The instruction text of the window.
QString LathundInstruktion();

}  // namespace zok
