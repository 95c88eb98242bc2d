#pragma once
// The presentation window: what ZOK is and what it offers, in four chapters
// of plain text chosen by buttons, under a note that the help has taken its
// place. Only the start menu opens it (loaded, given the whole screen,
// shown; the menu unloads itself); its back button loads the start menu
// anew, so the menu's run reset runs again, and unloads this window.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmVadArZOK : public Formulär {
public:
    frmVadArZOK();

    // Declared bottom first: the label lies under the text box and the
    // buttons where they overlap. The order of the rest is the tab order.
    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Textruta txtVadarzok{*this, QStringLiteral("txtVadarzok"), nullptr, true};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdVisaHurHjalpaMig{*this, QStringLiteral("cmdVisaHurHjalpaMig")};
    Knapp cmdHjalpaEleverna{*this, QStringLiteral("cmdHjalpaEleverna")};
    Knapp cmdVadArZok{*this, QStringLiteral("cmdVadArZok")};
    Knapp cmdInnehall{*this, QStringLiteral("cmdInnehall")};

    // The chapters, built by every load and kept until the window is
    // unloaded; what the teacher types in the box never reaches them.
    QString VadÄrText;
    QString HjälpaMigText;
    QString HjälpaEleverText;
    QString InnehållText;

protected:
    void Utforma() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Visa(const QString& kapitel);
    void cmdBacka_Click();
};

// The note of the heading label.
QString VadÄrZokAnteckning();

// The four chapters: lines ended by carriage return and line feed, empty
// lines before the heading line and after every paragraph, items indented
// five blanks, quotation marks written as two acute accents.
QString VadÄrZokText();
QString HjälpaMigZokText();
QString HjälpaEleverZokText();
QString InnehållZokText();

}  // namespace zok
