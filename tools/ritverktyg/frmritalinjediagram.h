#pragma once
// The line and plot diagram tool (one window for both; the chooser's
// example tells them apart): up to 21 points of an x value, a y value and a
// text, an x axis with a scale (the points in ascending x) or with one text
// category per point, the two scales, broken axes, grid lines and lines
// between the crosses. Every box keeps its entry at every change, and every
// drawing builds the points from the entries as they stand.

#include "tools/ritverktyg/diagramverktyg.h"

namespace zok {

class frmRitaLinjeDiagram : public Diagramverktyg {
public:
    frmRitaLinjeDiagram();

    Etikett lblTypVal{*this, QStringLiteral("lblTypVal")};
    Ram fraTypVal{*this, QStringLiteral("fraTypVal")};
    Alternativ optText{*this, QStringLiteral("optText"), &fraTypVal};
    Alternativ optSkala{*this, QStringLiteral("optSkala"), &fraTypVal};
    Etikett lblSkalstartX{*this, QStringLiteral("lblSkalstartX")};
    Textruta txtSkalStartX{*this, QStringLiteral("txtSkalStartX")};
    Etikett lblSkalslutX{*this, QStringLiteral("lblSkalslutX")};
    Textruta txtSkalSlutX{*this, QStringLiteral("txtSkalSlutX")};
    Etikett lblVågrätLinjering{*this, QStringLiteral("lblVågrätLinjering")};
    Ram fraVågLin{*this, QStringLiteral("fraVågLin")};
    Alternativ optVågLinJa{*this, QStringLiteral("optVågLinJa"), &fraVågLin};
    Alternativ optVågLinNej{*this, QStringLiteral("optVågLinNej"), &fraVågLin};
    Etikett lblLodrätLinjering{*this, QStringLiteral("lblLodrätLinjering")};
    Ram fraLodLin{*this, QStringLiteral("fraLodLin")};
    Alternativ optLodLinJa{*this, QStringLiteral("optLodLinJa"), &fraLodLin};
    Alternativ optLodLinNej{*this, QStringLiteral("optLodLinNej"), &fraLodLin};
    Etikett lblLinjerMellan{*this, QStringLiteral("lblLinjerMellan")};
    Ram fraLinjerMellan{*this, QStringLiteral("fraLinjerMellan")};
    Alternativ optLinjerJa{*this, QStringLiteral("optLinjerJa"), &fraLinjerMellan};
    Alternativ optLinjerNej{*this, QStringLiteral("optLinjerNej"), &fraLinjerMellan};
    Kontrollfält<Etikett> lblRubX{*this, QStringLiteral("lblRubX"), 1, 3};
    Kontrollfält<Etikett> lblRubY{*this, QStringLiteral("lblRubY"), 1, 3};
    Kontrollfält<Etikett> lblRubText{*this, QStringLiteral("lblRubText"), 1, 3};
    Kontrollfält<Textruta> txtX{*this, QStringLiteral("txtX"), 1, 21};
    Kontrollfält<Textruta> txtY{*this, QStringLiteral("txtY"), 1, 21};
    Kontrollfält<Textruta> txtT{*this, QStringLiteral("txtT"), 1, 21};

protected:
    QString Rubriktext() const override;
    QString Fönstertitel() const override { return QStringLiteral("Rita ett linjediagram "); }
    QString Hjälpavsnitt() const override { return QStringLiteral("36£"); }
    std::optional<QString> Hjälplista() const override;
    QString Måttrubrik(const QString& mm) const override;
    QString XAxelEtikett() const override { return QStringLiteral("Text vid din \"X-axel\""); }
    QString YAxelEtikett() const override { return QStringLiteral("Text vid din Y-Axel"); }
    void LaddaVerktyget() override;
    std::optional<QString> Kontrollera() override;
    void RensaVerktyget() override;
    void RitaDiagram(double BreddIn) override;
    void Form_Activate() override;

private:
    void Placera();
    // Shows the x column and the x-scale rows, or the text column.
    void VisaSkala(bool skala);
};

// Where the line tool keeps its entries: point i's x at kLinjeX + i, y at
// kLinjeY + i, text at kLinjeText + i (i = 1..21).
inline constexpr int kLinjeX = 19, kLinjeY = 49, kLinjeText = 79;

inline const QString kXSkalanBaklänges = QStringLiteral("Slutvärdet på X-skalan måste vara större än startvärdet! ");
inline const QString kFörStortTal = QStringLiteral("Ett av dina tal är för stort för diagrammet! ");
// The refusal of point i, which lies off the scales.
QString PunktUtanför(int i);

}  // namespace zok
