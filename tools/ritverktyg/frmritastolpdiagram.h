#pragma once
// The stick-diagram tool: up to twenty sticks of one width (1 a line, 10
// the widest bar), each a text under it and a value, in 21 rows of three
// columns. The window stays open behind the page window.

#include "tools/ritverktyg/diagramverktyg.h"

namespace zok {

class frmRitaStolpDiagram : public Diagramverktyg {
public:
    frmRitaStolpDiagram();

    Etikett lblStolpBredd{*this, QStringLiteral("lblStolpBredd")};
    Textruta txtStolpBredd{*this, QStringLiteral("txtStolpBredd")};
    Kontrollfält<Etikett> lblRub{*this, QStringLiteral("lblRub"), 1, 3};
    Kontrollfält<Etikett> lblVär{*this, QStringLiteral("lblVär"), 1, 3};
    Kontrollfält<Textruta> txtT{*this, QStringLiteral("txtT"), 1, 21};
    Kontrollfält<Textruta> txtV{*this, QStringLiteral("txtV"), 1, 21};

protected:
    QString Rubriktext() const override { return QStringLiteral("Rita ett stolpdiagram "); }
    QString Hjälpavsnitt() const override { return QStringLiteral("34£"); }
    QString XAxelEtikett() const override { return QStringLiteral("Text vid din \"X-axel\""); }
    QString YAxelEtikett() const override { return QStringLiteral("Text vid din Y-Axel"); }
    void LaddaVerktyget() override;
    std::optional<QString> Kontrollera() override;
    void RensaVerktyget() override;
    void RitaDiagram(double BreddIn) override;
    bool StannarÖppet() const override { return true; }

private:
    // The stick width's text when its box last got the focus.
    QString m_bredd;
};

inline const QString kStolpbreddFel = QStringLiteral("Bara tal 1..10 kan godtas står det ju! ");
inline const QString kStolpbreddFelRubrik = QStringLiteral("Tappat skärpan? ");

}  // namespace zok
