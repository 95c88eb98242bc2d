#pragma once
// Editing one generated exercise's texts before printing: frmRedigeraNummer
// asks for the exercise's number on the worksheet, frmRedigera shows its
// question text and its answer-sheet text, marked up as they are stored,
// beside a legend of the common markup characters, and writes them back
// into the slot when the teacher is done. The edit lives only in the slot: a
// new draw generates the texts anew.
//
// The row break of the texts (a blank and a line feed) shows in the boxes as
// the mark "∩" in the running text, so the teacher sees every break and can
// delete it; typing the mark makes a break.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

// The slot being edited (written by frmRedigeraNummer, read by frmRedigera);
// kept for the run.
Byte& RedigeraNummer();

class frmRedigeraNummer : public Formulär {
public:
    frmRedigeraNummer();

    Etikett lblFrågan{*this, QStringLiteral("lblFrågan")};
    Textruta txtNummer{*this, QStringLiteral("txtNummer")};
    Knapp cmdFortsätt{*this, QStringLiteral("cmdFortsätt")};
    Knapp cmdAvbryt{*this, QStringLiteral("cmdAvbryt")};

protected:
    void Form_Load() override;

private:
    void cmdFortsätt_Click();
};

class frmRedigera : public Formulär {
public:
    frmRedigera();

    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Etikett lblUppgiften{*this, QStringLiteral("lblUppgiften")};
    Etikett lblSvarText{*this, QStringLiteral("lblSvarText")};
    Textruta txtUppgiftText{*this, QStringLiteral("txtUppgiftText"), nullptr, true};
    Textruta txtSvarText{*this, QStringLiteral("txtSvarText"), nullptr, true};
    Textruta txtTeckenförklaring{*this, QStringLiteral("txtTeckenförklaring"), nullptr, true};
    Knapp cmdFärdig{*this, QStringLiteral("cmdFärdig")};
    Knapp cmdAvbryt{*this, QStringLiteral("cmdAvbryt")};
    Etikett lblRubrikKod{*this, QStringLiteral("lblRubrikKod")};
    // Filled by the formula editor's export; the teacher copies from it.
    Textruta txtKodFrånSkrivUttryck{*this, QStringLiteral("txtKodFrånSkrivUttryck")};

    // Puts the texts of slot RedigeraNummer into the two boxes.
    void VisaTexterna();

protected:
    void Form_Load() override;

private:
    void cmdFärdig_Click();
};

// A stored text as the edit boxes show it, and back.
QString TillRedigering(const QString& text);
QString FrånRedigering(const QString& text);
inline constexpr char16_t kRadbrytningsmärke = u'∩';

// The heading line of the edit window for slot nr.
QString RedigeraRubrik(Byte nr);
// The legend of the markup characters.
QString Teckenförklaring();

inline const QString kOgiltigtRedigeraNummer = QStringLiteral("Det finns ingen uppgift med det numret. ");

}  // namespace zok
