#pragma once
// The contents printout: the teacher picks a topic and a short or a
// detailed description, and every exercise type of the topic writes its
// listing entry (its number and title, in the detailed kind also its
// description) into the slots; the layout window then lays the listing out
// in columns like a worksheet.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmInnehåll : public Formulär {
public:
    frmInnehåll();

    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Ram fraVäljMoment{*this, QStringLiteral("fraVäljMoment")};
    Kontrollfält<Alternativ> Optmom{*this, QStringLiteral("Optmom"), 1, 66, &fraVäljMoment};
    Ram fraVal{*this, QStringLiteral("fraVal")};
    Alternativ optKort{*this, QStringLiteral("optKort"), &fraVal};
    Alternativ OptDetalj{*this, QStringLiteral("OptDetalj"), &fraVal};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};

protected:
    void Form_Load() override;

private:
    void cmdFortsätta_Click();
    void cmdBacka_Click();
};

// The listing entries of every exercise type of a topic in slots 1..n, in
// the short or the detailed kind; the listing flag of the kind is left set
// for the layout and page windows, which generate the slots again.
void SkrivInnehållsförteckning(Byte moment, bool detaljerad);

// Ends the contents listing's mode: both listing flags cleared. Every path
// that generates exercises of its own calls it first, so a listing made
// earlier in the run never turns its exercises into listing entries.
void LämnaInnehållsläget();

}  // namespace zok
