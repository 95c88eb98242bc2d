#pragma once
// The quick random selection: the teacher ticks levels, a calculator
// condition, a difficulty range, topics and type letters, searches the
// catalogue of the ticked topics for exercise types whose search tags fit,
// and draws the wished number of exercises from the matches as the
// selection; "Fortsätt" goes on to the layout window.

#include "core/falt.h"
#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmSnabbslumpning : public Formulär {
public:
    frmSnabbslumpning();

    // Declared first: the heading reaches down over the topic frame and
    // must lie under it.
    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};

    Ram fraNivå{*this, QStringLiteral("fraNivå")};
    Kontrollfält<Kryssruta> chkNivå{*this, QStringLiteral("chkNivå"), 0, 14, &fraNivå};
    Textruta Text1{*this, QStringLiteral("Text1"), &fraNivå, true};

    Ram fraMiniraknare{*this, QStringLiteral("fraMiniraknare")};
    Alternativ OptMiniBada{*this, QStringLiteral("OptMiniBada"), &fraMiniraknare};
    Alternativ OptMiniNej{*this, QStringLiteral("OptMiniNej"), &fraMiniraknare};
    Alternativ OptMiniJa{*this, QStringLiteral("OptMiniJa"), &fraMiniraknare};

    Ram fraSvårighetsgrad{*this, QStringLiteral("fraSvårighetsgrad")};
    Etikett lblSvårighetsgrad{*this, QStringLiteral("lblSvårighetsgrad"), &fraSvårighetsgrad};
    Kryssruta chkSvårAlla{*this, QStringLiteral("chkSvårAlla"), &fraSvårighetsgrad};
    Etikett lblSvårFrån{*this, QStringLiteral("lblSvårFrån"), &fraSvårighetsgrad};
    Etikett lblSvårTill{*this, QStringLiteral("lblSvårTill"), &fraSvårighetsgrad};
    Textruta txtSvårFrån{*this, QStringLiteral("txtSvårFrån"), &fraSvårighetsgrad};
    Textruta txtSvårTill{*this, QStringLiteral("txtSvårTill"), &fraSvårighetsgrad};

    Ram fraMomenten{*this, QStringLiteral("fraMomenten")};
    Kryssruta chkTömAlla{*this, QStringLiteral("chkTömAlla"), &fraMomenten};
    Kryssruta chkMarkeraAllaMoment{*this, QStringLiteral("chkMarkeraAllaMoment"), &fraMomenten};
    Kontrollfält<Kryssruta> Moment{*this, QStringLiteral("Moment"), 1, 66, &fraMomenten};

    Ram fraTyp{*this, QStringLiteral("fraTyp")};
    Kontrollfält<Kryssruta> chkTyp{*this, QStringLiteral("chkTyp"), 0, 11, &fraTyp};

    Ram fraSkapaUppgifter{*this, QStringLiteral("fraSkapaUppgifter")};
    Etikett lbl5{*this, QStringLiteral("lbl5"), &fraSkapaUppgifter};
    Knapp cmdSökMatchande{*this, QStringLiteral("cmdSökMatchande"), &fraSkapaUppgifter};
    Etikett lblAntalMatchande{*this, QStringLiteral("lblAntalMatchande"), &fraSkapaUppgifter};
    Etikett lbl6{*this, QStringLiteral("lbl6"), &fraSkapaUppgifter};
    Etikett lblÖnskatAntal{*this, QStringLiteral("lblÖnskatAntal"), &fraSkapaUppgifter};
    Textruta txtÖnskatAntal{*this, QStringLiteral("txtÖnskatAntal"), &fraSkapaUppgifter};
    Etikett lbl7{*this, QStringLiteral("lbl7"), &fraSkapaUppgifter};
    Knapp cmdSlumpaUppgifterna{*this, QStringLiteral("cmdSlumpaUppgifterna"), &fraSkapaUppgifter};

    // The window's own variables, kept for the whole run.
    Fält<Heltal, 0, 100> MomentFlagga;
    Heltal AntalMatchande = 0;
    Byte MiniräknareVal = 0;   // 0 not allowed, 1 allowed, 5 all
    Fält<Heltal, 0, 14> NivåFlagga;
    Fält<Heltal, 0, 11> TypFlagga;
    Byte SvårFrån = 0, SvårTill = 0;
    Fält<Byte, 0, 2000> MatchandeMoment;
    Fält<Byte, 0, 2000> MatchandeNummer;
    Fält<Heltal, 0, 2000> Dragordning;
    Fält<Heltal, 0, 2000> KvarvarandeMatchningar;
    Heltal AntalAttSlumpa = 0;

    // The layout window's back button: the window loaded and shown with its
    // defaults, then the saved choices put back into the level, difficulty,
    // topic and type boxes (each box's click handler runs as for a click).
    void VisaMedSparadeVal();

protected:
    void Form_Load() override;

private:
    void cmdSökMatchande_Click();
    void cmdSlumpaUppgifterna_Click();
    void cmdFortsätta_Click();
    void cmdBacka_Click();
    void chkNivå_Click(int i);
    void chkTyp_Click(int i);
    void BlandaDragordning();
    void RakDragordning();
    void SättSnabbRubriker();
};

// The messages of the search and the draw.
inline const QString kKanInteSöka = QStringLiteral("Kan inte söka uppgifter! ");
QString IngenMatchningText();

}  // namespace zok
