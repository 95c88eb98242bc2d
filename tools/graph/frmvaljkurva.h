#pragma once
// The graph tool: the teacher defines up to five curves (type, coefficients,
// tangent points), the coordinate window and the picture's size and place on
// the sheet, writes the chosen function on the window and sends the picture
// to the page window as topic 99, exercise 1. The curves themselves live in
// Grafverktyget() (tools/graph/grafbild.h) and outlast the window.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmVäljKurva : public Formulär {
public:
    frmVäljKurva();

    // The window's own surface, behind every control.
    Bildruta pctYta{*this, QStringLiteral("pctYta")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdavsluta11{*this, QStringLiteral("cmdavsluta11")};
    Knapp cmdBacka11{*this, QStringLiteral("cmdBacka11")};
    Knapp cmdVisaMedKoeff{*this, QStringLiteral("cmdVisaMedKoeff")};
    Knapp cmdTomtKoordinatsystem{*this, QStringLiteral("cmdTomtKoordinatsystem")};
    Knapp cmdFortsätta11{*this, QStringLiteral("cmdFortsätta11")};
    Ram fraKurvnummer{*this, QStringLiteral("fraKurvnummer")};
    Kontrollfält<Alternativ> OptKurva{*this, QStringLiteral("OptKurva"), 1, 5, &fraKurvnummer};
    Etikett lblKurvtyp{*this, QStringLiteral("lblKurvtyp")};
    Listruta lstKurvor{*this, QStringLiteral("lstKurvor")};
    Etikett lblKoeff{*this, QStringLiteral("lblKoeff")};
    // Coefficients A..F are boxes 1..6.
    Kontrollfält<Etikett> lblKoeffNamn{*this, QStringLiteral("lblKoeffNamn"), 1, 6};
    Kontrollfält<Textruta> txtKoeff{*this, QStringLiteral("txtKoeff"), 1, 6};
    Etikett lblRubrik3{*this, QStringLiteral("lblRubrik3")};
    Kontrollfält<Etikett> lblTangent{*this, QStringLiteral("lblTangent"), 1, 5};
    Kontrollfält<Textruta> txtTangent{*this, QStringLiteral("txtTangent"), 1, 5};
    Etikett lblRubrikKoord{*this, QStringLiteral("lblRubrikKoord")};
    Kontrollfält<Etikett> lblKoord{*this, QStringLiteral("lblKoord"), 1, 4};
    // xmin, xmax, ymin, ymax.
    Kontrollfält<Textruta> txtKoord{*this, QStringLiteral("txtKoord"), 1, 4};
    Etikett lblBildStorlek{*this, QStringLiteral("lblBildStorlek")};
    Textruta txtBildStorlek{*this, QStringLiteral("txtBildStorlek")};
    Etikett lblBildstorlekenhet{*this, QStringLiteral("lblBildstorlekenhet")};
    Etikett lblBildplacering{*this, QStringLiteral("lblBildplacering")};
    Etikett lblÅtHöger{*this, QStringLiteral("lblÅtHöger")};
    Textruta txtmmHöger{*this, QStringLiteral("txtmmHöger")};
    Etikett Lblmmhöger{*this, QStringLiteral("Lblmmhöger")};
    Etikett lblNedåt{*this, QStringLiteral("lblNedåt")};
    Textruta txtmmNedåt{*this, QStringLiteral("txtmmNedåt")};
    Etikett lblmmNedåt{*this, QStringLiteral("lblmmNedåt")};

    Textruta& txtA() { return txtKoeff(1); }

    // Opens the tool with curve 1 set to a handed-over function of type
    // kurvnr (7, 1 or 10) with coefficients a..e.
    void StartaMedVärdenFrånKoefficientService(int kurvnr, double a, double b, double c = 0, double d = 0,
                                               double e = 0);
    // Writes the function of type NummerIn with the current curve's
    // coefficients on the window.
    void SkrivFunktionenMedKoefficienterPåSkärmen(int NummerIn);

    // The function line as last written (without its marks).
    QString Funktionsrad() const { return m_funktionsrad; }

protected:
    void Form_Load() override;
    // Every way out of the tool (back to the start menu or the coefficient
    // service) ends its mode and its picture on paper: the page window's
    // next pages are not its.
    void Form_Unload() override;

private:
    void VäljKurva(int k);
    void lstKurvor_Click();
    void AktiveraKoefficientrutor(int typ);
    void LämnaKoefficient(int i);
    void LämnaTangent(int j);
    bool LämnaBildruta(Textruta& ruta, Heltal& mål);
    void AnpassaTxtA();
    void cmdFortsätta11_Click();
    void cmdTomtKoordinatsystem_Click();
    void LämnaRedigeradRuta();

    Kontroll* m_aktiv = nullptr;   // the box being edited
    QString m_funktionsrad;
};

}  // namespace zok
