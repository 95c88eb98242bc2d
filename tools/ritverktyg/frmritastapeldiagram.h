#pragma once
// The bar-chart tool: up to twelve bars, each a text under it, a value and
// a fill pattern, in two blocks of six rows.

#include "tools/ritverktyg/diagramverktyg.h"

namespace zok {

class frmRitaStapeldiagram : public Diagramverktyg {
public:
    frmRitaStapeldiagram();

    Etikett lblTextUnder1{*this, QStringLiteral("lblTextUnder1")};
    Etikett lblVärde1{*this, QStringLiteral("lblVärde1")};
    Etikett lblMönster1{*this, QStringLiteral("lblMönster1")};
    Etikett lblTextUnder2{*this, QStringLiteral("lblTextUnder2")};
    Etikett lblVärde2{*this, QStringLiteral("lblVärde2")};
    Etikett lblMönster2{*this, QStringLiteral("lblMönster2")};
    Kontrollfält<Textruta> txtT{*this, QStringLiteral("txtT"), 1, 12};
    Kontrollfält<Textruta> txtV{*this, QStringLiteral("txtV"), 1, 12};
    Kontrollfält<Textruta> txtM{*this, QStringLiteral("txtM"), 1, 12};

protected:
    QString Rubriktext() const override { return QStringLiteral("Rita ett stapeldiagram "); }
    QString Fönstertitel() const override;
    QString Hjälpavsnitt() const override { return QStringLiteral("33£"); }
    QString XAxelEtikett() const override { return QStringLiteral("Text vid din \"X-axel\""); }
    QString YAxelEtikett() const override { return QStringLiteral("Text vid din Y-Axel"); }
    void LaddaVerktyget() override;
    std::optional<QString> Kontrollera() override;
    void RensaVerktyget() override;
    void RitaDiagram(double BreddIn) override;

private:
    // The last pattern text a pattern box held when it got the focus.
    QString m_mönster;
};

}  // namespace zok
