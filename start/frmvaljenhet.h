#pragma once
// The working-drive window, the first window of every run. Its load handler
// computes the screen metrics every later window sizes itself by and takes a
// first working drive; the teacher confirms or picks the drive in the list
// and goes on to the start menu. The window stays loaded, out of sight, for
// the whole run.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"
#include "platform/skarm.h"

#include <vector>

namespace zok {

class frmVäljEnhet : public Formulär {
public:
    frmVäljEnhet();

    Textruta txtEjGy11{*this, QStringLiteral("txtEjGy11"), nullptr, true};
    Etikett lblInstruktion{*this, QStringLiteral("lblInstruktion")};
    Etikett lblVäljEnhet{*this, QStringLiteral("lblVäljEnhet")};
    Kombinationsruta Drive1{*this, QStringLiteral("Drive1")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Etikett lblObservera4{*this, QStringLiteral("lblObservera4")};

    // The drives of the list, in its order.
    const std::vector<Enhet>& Listenheter() const { return m_enheter; }
    // The screen height taken at load, rounded.
    Långt SkärmhöjdVidLaddning() const { return m_skärmhöjd; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Drive1_Change();
    void cmdFortsätta_Click();

    std::vector<Enhet> m_enheter;
    Långt m_skärmhöjd = 0;
    bool m_laddar = false;
};

// The texts of the window.
QString ProgrambeskrivningText();
QString InstruktionText();
QString ObserveraText();

}  // namespace zok
