#pragma once
// The pie-diagram tool: up to twelve sectors, each a row of a value, a text
// on the sector, three switches (show the value, show the percentage, mark
// the angle with an arc), a text or the degree number at the angle, and a
// fill pattern; a heading for the whole diagram. Sector n keeps its entries
// at 10 (n - 1) + 1 .. + 8, the heading at 124, the printed size and place
// at 121..123. Each switch is an option button alone in a frame of its own:
// a click puts it on, only the clear buttons put it off again.

#include "tools/ritverktyg/diagramverktyg.h"

#include <array>

namespace zok {

class frmRitaCirkelDiagram : public Diagramverktyg {
public:
    frmRitaCirkelDiagram();

    // An option button in row n's own frame of a column of frames.
    class Radalternativ : public Alternativ {
    public:
        Radalternativ(Formulär& form, const QString& namn, Kontrollfält<Ram>& ramar);
    };

    Knapp cmdRensaAllt{*this, QStringLiteral("cmdRensaAllt")};
    Etikett lblVärde{*this, QStringLiteral("lblVärde")};
    Etikett lblSektorText{*this, QStringLiteral("lblSektorText")};
    Etikett lblVisaSektorVärden{*this, QStringLiteral("lblVisaSektorVärden")};
    Etikett lblVisaIProcent{*this, QStringLiteral("lblVisaIProcent")};
    Etikett lblBågMarkeraVinkeln{*this, QStringLiteral("lblBågMarkeraVinkeln")};
    Etikett TextVidVinkeln{*this, QStringLiteral("TextVidVinkeln")};
    Etikett lblGradtalVidVinkeln{*this, QStringLiteral("lblGradtalVidVinkeln")};
    Etikett lblMönster{*this, QStringLiteral("lblMönster")};
    Kontrollfält<Textruta> txtT{*this, QStringLiteral("txtT"), 1, 12};
    Kontrollfält<Textruta> txtTSektorn{*this, QStringLiteral("txtTSektorn"), 1, 12};
    Kontrollfält<Ram> fraVisaSektorvärden{*this, QStringLiteral("fraVisaSektorvärden"), 1, 12};
    Kontrollfält<Radalternativ> optVisaSektorvärden{*this, QStringLiteral("optVisaSektorvärden"), 1, 12,
                                                    fraVisaSektorvärden};
    Kontrollfält<Ram> fraVisaProcent{*this, QStringLiteral("fraVisaProcent"), 1, 12};
    Kontrollfält<Radalternativ> optVisaProcent{*this, QStringLiteral("optVisaProcent"), 1, 12, fraVisaProcent};
    Kontrollfält<Ram> fraMarkeraBåge{*this, QStringLiteral("fraMarkeraBåge"), 1, 12};
    Kontrollfält<Radalternativ> optMarkeraBåge{*this, QStringLiteral("optMarkeraBåge"), 1, 12, fraMarkeraBåge};
    Kontrollfält<Textruta> txtVinkelText{*this, QStringLiteral("txtVinkelText"), 1, 12};
    Kontrollfält<Ram> fraGradAnges{*this, QStringLiteral("fraGradAnges"), 1, 12};
    Kontrollfält<Radalternativ> optGradAnges{*this, QStringLiteral("optGradAnges"), 1, 12, fraGradAnges};
    Kontrollfält<Textruta> txtMönster{*this, QStringLiteral("txtMönster"), 1, 12};
    Knapp cmdRensaSektorvärden{*this, QStringLiteral("cmdRensaSektorvärden")};
    Knapp cmdRensaVisaProcent{*this, QStringLiteral("cmdRensaVisaProcent")};
    Knapp cmdRensMarkeraMedBåge{*this, QStringLiteral("cmdRensMarkeraMedBåge")};
    Knapp cmdRensaGrader{*this, QStringLiteral("cmdRensaGrader")};
    Knapp cmdRensaVinkelText{*this, QStringLiteral("cmdRensaVinkelText")};
    Knapp cmdRensaSektorText{*this, QStringLiteral("cmdRensaSektorText")};
    Knapp cmdRensaMönster{*this, QStringLiteral("cmdRensaMönster")};

protected:
    QString Rubriktext() const override { return QStringLiteral("Rita ett cirkeldiagram "); }
    QString Hjälpavsnitt() const override { return QStringLiteral("38£"); }
    QString Måttrubrik(const QString& mm) const override;
    QString XAxelEtikett() const override { return {}; }
    QString YAxelEtikett() const override { return {}; }
    void LaddaVerktyget() override;
    std::optional<QString> Kontrollera() override;
    void RensaVerktyget() override;
    void RitaDiagram(double BreddIn) override;

private:
    void GradtalKlickat(int n);
    void VinkeltextFokus(int n);
    void PlaceraRutnätet();

    // Each pattern box's text when it last got the focus.
    std::array<QString, 13> m_mönster{};
    // True while the load puts the entries back: no question is asked then.
    bool m_återställer = false;
};

// The two questions that keep an angle text and the degree number apart.
inline const QString kFrågaTaBortTexten = QStringLiteral("Vill du ta bort texten? ");
inline const QString kFrågaTaBortTextenRubrik =
    QStringLiteral("Du kan inte både få gradtal vid vinkeln och skriva text vid den! ");
inline const QString kFrågaTaBortVinkelmarkering = QStringLiteral("Vill du ta bort vinkelmarkeringen?");
inline const QString kFrågaTaBortVinkelmarkeringRubrik =
    QStringLiteral("Du kan inte både skriva vid vinkeln och få gradmarkering!");
// A sector value that cannot be drawn (n the row), and a sum too large.
QString SektorvärdeFörStort(int n);
inline const QString kSektorsummaFörStor =
    QStringLiteral("Summan av sektorernas värden är för stor för att kunna ritas: skriv mindre tal. ");

}  // namespace zok
