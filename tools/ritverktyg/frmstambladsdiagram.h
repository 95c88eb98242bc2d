#pragma once
// The stem-and-leaf tool: up to 50 values in a grid of boxes, drawn as a
// stem-and-leaf diagram; the values sorted, the median and both quartiles
// worked out step by step on coloured boxes, four demonstration data sets,
// and the five-number summary handed to the box-plot tool. Every value box
// keeps its entry (1..50) at every change, the heading its entry 150 and
// the printed size and place 141..143, so the window the page window
// re-creates for printing draws what the page picture shows, the bold
// leaves of sorted values included.

#include "tools/ritverktyg/diagramverktyg.h"
#include "tools/ritverktyg/stambladsvarden.h"

#include <optional>

namespace zok {

class frmStambladsdiagram : public Diagramverktyg {
public:
    frmStambladsdiagram();

    Kontrollfält<Textruta> Text1{*this, QStringLiteral("Text1"), 1, kStambladsRutor};
    Etikett lblAntalTal{*this, QStringLiteral("lblAntalTal")};
    Textruta txtAntalTal{*this, QStringLiteral("txtAntalTal")};
    Etikett lblAntalDecimaler{*this, QStringLiteral("lblAntalDecimaler")};
    Textruta txtAntaldecimaler{*this, QStringLiteral("txtAntaldecimaler")};
    Ram frameDemoVal{*this, QStringLiteral("frameDemoVal")};
    Kontrollfält<Alternativ> optDemo{*this, QStringLiteral("optDemo"), 1, 4, &frameDemoVal};
    Knapp cmdTestaDemo{*this, QStringLiteral("cmdTestaDemo")};
    Knapp cmdRitaLadagram{*this, QStringLiteral("cmdRitaLadagram")};
    Knapp cmdSortera{*this, QStringLiteral("cmdSortera")};
    Knapp cmdVisaMedian{*this, QStringLiteral("cmdVisaMedian")};
    Etikett lblMedianText1{*this, QStringLiteral("lblMedianText1")};
    Etikett lblMedianText2{*this, QStringLiteral("lblMedianText2")};
    Etikett lblMedianText3{*this, QStringLiteral("lblMedianText3")};
    Etikett lblMedianText4{*this, QStringLiteral("lblMedianText4")};
    Knapp cmdNedreKv{*this, QStringLiteral("cmdNedreKv")};
    Etikett lblNedreKv1{*this, QStringLiteral("lblNedreKv1")};
    Etikett lblNedreKv2{*this, QStringLiteral("lblNedreKv2")};
    Etikett lblNedreKv3{*this, QStringLiteral("lblNedreKv3")};
    Etikett lblNedreKv4{*this, QStringLiteral("lblNedreKv4")};
    Knapp cmdVisaÖvreKv{*this, QStringLiteral("cmdVisaÖvreKv")};
    Etikett lblÖvreKv1{*this, QStringLiteral("lblÖvreKv1")};
    Etikett lblÖvrekv2{*this, QStringLiteral("lblÖvrekv2")};
    Etikett lblÖvrekv3{*this, QStringLiteral("lblÖvrekv3")};
    Etikett lblÖvrekv4{*this, QStringLiteral("lblÖvrekv4")};
    Knapp cmdTaBortFärgerna{*this, QStringLiteral("cmdTaBortFärgerna")};

    // The count and decimals of the last preview, sorting or data set.
    int AntalTal() const { return m_antalTal; }
    int AntalDecimaler() const { return m_antalDecimaler; }
    // The five numbers the box plot gets, once all three steps are shown.
    QString Medianen() const { return m_medianen; }
    QString NedreKvartilen() const { return m_nedre; }
    QString ÖvreKvartilen() const { return m_övre; }
    // Whether the boxes hold the values as the last sorting wrote them (the
    // figure then draws the median and quartile leaves in bold).
    bool Sorterade();

protected:
    QString Rubriktext() const override { return QStringLiteral("Rita ett stambladsdiagram"); }
    QString Fönstertitel() const override { return QStringLiteral("Rita ett stambladsdiagram "); }
    QString Hjälpavsnitt() const override { return QStringLiteral("39£"); }
    QString XAxelEtikett() const override { return {}; }
    QString YAxelEtikett() const override { return {}; }
    void LaddaVerktyget() override;
    std::optional<QString> Kontrollera() override;
    QString Vägransrubrik() const override { return m_vägransrubrik; }
    void RensaVerktyget() override;
    void RitaDiagram(double BreddIn) override;

private:
    QStringList Rutorna();
    // The boxes read and checked; the count and decimals shown, or the
    // refusal (its title kept for the frame's message).
    std::variant<Stambladstal, Stambladsvägran> Läs(const QString& ingaTal);
    void Sortera();
    void VisaSteg(int steg);
    // The explanation rows shown in one size.
    void SammaStorlekFörklaringar();
    void TaBortFärgerna();
    void TestaDemo();
    void TillLådagrammet();
    // The values changed: no explanation or hand-over until sorted again.
    void VärdenÄndrade();
    void Visa(Textruta& ruta, int värde);

    int m_antalTal = 0;
    int m_antalDecimaler = 0;
    int m_demoVal = 0;
    QString m_medianen, m_nedre, m_övre;
    bool m_visad[3] = {false, false, false};
    // The box texts as the last sorting left them.
    std::optional<QStringList> m_sorterade;
    // Writing the boxes ourselves (load, sorting): not an edit.
    bool m_skriver = false;
    QString m_vägransrubrik = kStambladRubrik;
};

// The axis rows of the chart frame, which the statistics tools do not use,
// hidden.
void DöljAxelraderna(Diagramverktyg& v);

// Background colours of the worked steps.
inline const Färg kMedianFärg{206, 217, 249};
inline const Färg kÄndarFärg{0, 255, 0};
inline const Färg kNedreFärg{255, 0, 0};
inline const Färg kÖvreFärg{255, 255, 0};
inline const Färg kVit{255, 255, 255};

}  // namespace zok
