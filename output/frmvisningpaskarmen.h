#pragma once
// Window size and placement: the teacher types how much of the screen the
// program's windows take (Längdskala, percent of the screen's width and
// height) and how far their top-left corner stands to the right and down
// (Högerflytt, Nedåtflytt, percent of the screen's width and height).
// "Prova dina nya värden" applies them and shows this window again at the
// new size; "Tillbaka till Välkomsmenyn" applies them and opens the start
// menu afresh at the new size. Values that would give windows of no usable
// size or place are refused with a message and nothing changes.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmVisningPåSkärmen : public Formulär {
public:
    frmVisningPåSkärmen();

    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Etikett lblProcent{*this, QStringLiteral("lblProcent")};
    Etikett lblProcentHöger{*this, QStringLiteral("lblProcentHöger")};
    Etikett lblProcentNer{*this, QStringLiteral("lblProcentNer")};
    Textruta txtProcent{*this, QStringLiteral("txtProcent")};
    Textruta txtHöger{*this, QStringLiteral("txtHöger")};
    Textruta txtNer{*this, QStringLiteral("txtNer")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdProva{*this, QStringLiteral("cmdProva")};

protected:
    void Form_Load() override;

private:
    // Reads the three fields into the settings; false (and a message, the
    // settings unchanged) when a value is out of range.
    bool LäsFälten();
    void cmdProva_Click();
    void cmdBacka_Click();
};

// Opens the window (the start menu's JusteraFönstren); the opener closes
// itself.
void ÖppnaVisningPåSkärmen();

// The ranges accepted.
inline constexpr double kMinstaLängdskala = 10;
inline constexpr double kStörstaLängdskala = 200;
inline constexpr double kStörstaFlytt = 100;
QString LängdskalaUtanförText();
QString FlyttUtanförText();
inline const QString kVisningRubrik = QStringLiteral("Oj Då !");

}  // namespace zok
