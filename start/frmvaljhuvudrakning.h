#pragma once
// The menu of topic 35, mental arithmetic without a calculator: table
// drills, sheets of 16 quick questions, or the estimation exercises (the
// exercise window of topic 64, whose back button comes back here). The
// topic window opens it for the choose-yourself way; the drills' back
// buttons come back to it. Its "Diamantdiagnoser" button opens the
// diagnosis sheets.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmVäljHuvudräkning : public Formulär {
public:
    frmVäljHuvudräkning();

    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Ram fraVälj{*this, QStringLiteral("fraVälj")};
    Alternativ Op1{*this, QStringLiteral("Op1"), &fraVälj};
    Alternativ Op2{*this, QStringLiteral("Op2"), &fraVälj};
    Alternativ op3{*this, QStringLiteral("op3"), &fraVälj};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdFortsätt{*this, QStringLiteral("cmdFortsätt")};
    // The way to the diagnosis sheets.
    Knapp cmdDiagnos{*this, QStringLiteral("cmdDiagnos")};

protected:
    void Form_Load() override;

private:
    void cmdFortsätt_Click();
    void cmdBacka_Click();
};

// The estimation topic, which the third way opens.
inline constexpr Byte kÖverslagsmoment = 64;

}  // namespace zok
