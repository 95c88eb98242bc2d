#pragma once
// The histogram tool: up to twelve classes of one width from a start on the
// x axis, each bar's value and fill pattern typed under the class interval
// it covers.

#include "tools/ritverktyg/diagramverktyg.h"

namespace zok {

class frmRitaHistogram : public Diagramverktyg {
public:
    frmRitaHistogram();

    Etikett lblStartXSkalan{*this, QStringLiteral("lblStartXSkalan")};
    Textruta txtStartXSkalan{*this, QStringLiteral("txtStartXSkalan")};
    Etikett lblKlassBredd{*this, QStringLiteral("lblKlassBredd")};
    Textruta txtKlassBredd{*this, QStringLiteral("txtKlassBredd")};
    Etikett lblRubrikStapelVärde{*this, QStringLiteral("lblRubrikStapelVärde")};
    Kontrollfält<Etikett> lblRubKlass{*this, QStringLiteral("lblRubKlass"), 1, 12};
    Kontrollfält<Textruta> txtS{*this, QStringLiteral("txtS"), 1, 12};
    Etikett lblStapelMarkering{*this, QStringLiteral("lblStapelMarkering")};
    Kontrollfält<Textruta> txtM{*this, QStringLiteral("txtM"), 1, 12};

protected:
    QString Rubriktext() const override { return QStringLiteral("Rita ett histogram "); }
    QString Hjälpavsnitt() const override { return QStringLiteral("35£"); }
    QString XAxelEtikett() const override;
    QString YAxelEtikett() const override;
    void LaddaVerktyget() override;
    std::optional<QString> Kontrollera() override;
    void RensaVerktyget() override;
    void RitaDiagram(double BreddIn) override;

private:
    void SkrivKlasserna();
    void LämnaStapel(int i);
    void LämnaMönster(int i);
};

inline const QString kKlassbreddFel = QStringLiteral("Klassbredden måste vara större än noll! ");
inline const QString kKlassbreddFörLiten =
    QStringLiteral("Klassbredden är för liten mot startvärdet på x-skalan: staplarna skulle inte synas! ");

}  // namespace zok
