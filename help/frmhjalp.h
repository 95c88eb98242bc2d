#pragma once
// The help window: a side window with the rows of the requested help
// sections at the top and the text of one section under them. The help
// buttons of the other windows open it beside themselves with ÖppnaHjälp,
// which stores their section list in HjälpAvsnitt(), calls LäsInRubriker and
// shows it.

#include "core/falt.h"
#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <optional>

namespace zok {

class frmHjälp : public Formulär {
public:
    frmHjälp();

    Listruta lstLista{*this, QStringLiteral("lstLista")};
    Textruta txtTextruta{*this, QStringLiteral("txtTextruta"), nullptr, true};

    // Reads HjälpAvsnitt(): lists the rows of the named sections in ascending
    // order (every section for "A") and shows the text of the first one.
    void LäsInRubriker();

    // The section procedures: build section q (1..22, 23..44) into Rubrik,
    // Hjälptext and HjälpRubriker(q), then put q in front of Rubrik.
    void HjälpRubrikOchText1(Byte q);
    void HjälpRubrikOchText2(Byte q);

    // Kept for the whole run, also while the window is closed.
    QString Rubrik;      // the list row of the section built last
    QString Hjälptext;   // the text of the section built last
    Fält<QString, 0, 50> HjälpRubriker;

    // Back to the values of program start (tests).
    void Återställ();

protected:
    void Form_Load() override;

private:
    void lstLista_Click();
    void ByggAvsnitt(int q);
    void Byggt(int q);
};

// Opens the help window beside a window: its left edge at the window's left
// + a x FönsterBredd, its top at the window's top + b x FönsterHöjd, 0.395
// FönsterBredd wide and 0.5 FönsterHöjd high; stores the section list
// (nothing: the list of the previous request stays), reads the sections in
// and shows it; the calling window stays. tömListan ("All hjälp") empties the
// help window's rows first.
void ÖppnaHjälp(Formulär& anropare, double a, double b, const std::optional<QString>& avsnitt,
                bool tömListan = false);

}  // namespace zok
