#pragma once
// The answer-sheet choice before one copy is printed: complete solutions to
// every exercise, the solution only to the first of several exercises of
// one type in a row (the rest their short answers), or short answers only.
// "Fortsätt" prints. The window is modal: while it is open the page window
// takes no input, so a second printout cannot start on top of the first.

#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmFacitalternativ : public Formulär {
public:
    frmFacitalternativ();

    Alternativ optLösningAlla{*this, QStringLiteral("optLösningAlla")};
    Alternativ optLösningFörsta{*this, QStringLiteral("optLösningFörsta")};
    Alternativ optEndastSvar{*this, QStringLiteral("optEndastSvar")};
    Knapp cmdFortsätt{*this, QStringLiteral("cmdFortsätt")};

protected:
    void Utforma() override;
    void Form_Load() override;

private:
    void cmdFortsätt_Click();
};

}  // namespace zok
