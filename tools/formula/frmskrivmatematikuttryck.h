#pragma once
// The formula editor: the teacher builds one formula in the text markup on a
// code line, from the keyboard and from symbol buttons, checks that it is
// well formed, sees it typeset in the preview box, prints it directly or
// hands it to the exercise-text editor.

#include "core/falt.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <optional>

namespace zok {

class frmSkrivMatematikUttryck : public Formulär {
public:
    frmSkrivMatematikUttryck();

    Etikett lblRubrik1{*this, QStringLiteral("lblRubrik1")};
    Etikett lblRubrik2{*this, QStringLiteral("lblRubrik2")};
    Textruta txtKontrollera{*this, QStringLiteral("txtKontrollera"), nullptr, true};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdRensa{*this, QStringLiteral("cmdRensa")};

    Etikett lblKodat{*this, QStringLiteral("lblKodat")};
    Textruta Text1{*this, QStringLiteral("Text1")};
    Knapp cmdSuddaSenaste{*this, QStringLiteral("cmdSuddaSenaste")};
    Knapp cmdSuddaKoden{*this, QStringLiteral("cmdSuddaKoden")};
    Textruta txtDemoText4{*this, QStringLiteral("txtDemoText4"), nullptr, true};

    Textruta txtRotDim{*this, QStringLiteral("txtRotDim")};
    Knapp cmdRotenUr{*this, QStringLiteral("cmdRotenUr")};
    Knapp Command13{*this, QStringLiteral("Command13")};
    Knapp Command5{*this, QStringLiteral("Command5")};
    Knapp Command14{*this, QStringLiteral("Command14")};
    Knapp Command6{*this, QStringLiteral("Command6")};
    Knapp Command15{*this, QStringLiteral("Command15")};
    Knapp Command7{*this, QStringLiteral("Command7")};
    Knapp Command8{*this, QStringLiteral("Command8")};
    Knapp Command17{*this, QStringLiteral("Command17")};
    Knapp cmdBytRad{*this, QStringLiteral("cmdBytRad")};

    Kontrollfält<Knapp> cmdEx{*this, QStringLiteral("cmdEx"), 1, 12};

    // The sign buttons in their three rows, left to right.
    Kontrollfält<Knapp> cmdTecken{*this, QStringLiteral("cmdTecken"), 1, 27};

    Knapp cmdEkSys1{*this, QStringLiteral("cmdEkSys1")};
    Etikett lblEkSys15{*this, QStringLiteral("lblEkSys15")};
    Knapp cmdEkSys2{*this, QStringLiteral("cmdEkSys2")};
    Knapp cmdEkSys3{*this, QStringLiteral("cmdEkSys3")};
    Knapp cmdEkSys4{*this, QStringLiteral("cmdEkSys4")};
    Knapp cmdEkSys5{*this, QStringLiteral("cmdEkSys5")};

    Kontrollfält<Knapp> cmdlim{*this, QStringLiteral("cmdlim"), 1, 3};
    Kontrollfält<Textruta> txtLimvar{*this, QStringLiteral("txtLimvar"), 1, 3};
    Kontrollfält<Etikett> lblPil{*this, QStringLiteral("lblPil"), 1, 3};
    Kontrollfält<Textruta> txtlimgräns{*this, QStringLiteral("txtlimgräns"), 1, 3};
    Kontrollfält<Textruta> txtOvanförSummaTecken{*this, QStringLiteral("txtOvanförSummaTecken"), 1, 3};
    Kontrollfält<Knapp> cmdSummaTecken{*this, QStringLiteral("cmdSummaTecken"), 1, 3};
    Kontrollfält<Textruta> txtUnderSummaTecken{*this, QStringLiteral("txtUnderSummaTecken"), 1, 3};
    Kontrollfält<Textruta> txtOvanförIntegral{*this, QStringLiteral("txtOvanförIntegral"), 1, 3};
    Kontrollfält<Knapp> cmdIntegral{*this, QStringLiteral("cmdIntegral"), 1, 3};
    Kontrollfält<Textruta> txtUnderIntegral{*this, QStringLiteral("txtUnderIntegral"), 1, 3};
    Knapp cmdKlammerA{*this, QStringLiteral("cmdKlammerA")};
    Kontrollfält<Knapp> cmdKlammerB{*this, QStringLiteral("cmdKlammerB"), 1, 3};
    Kontrollfält<Textruta> txtKlammerU{*this, QStringLiteral("txtKlammerU"), 1, 3};
    Kontrollfält<Textruta> txtKlammerN{*this, QStringLiteral("txtKlammerN"), 1, 3};

    Kontrollfält<Knapp> cmdGrek{*this, QStringLiteral("cmdGrek"), 1, 32};

    Etikett lblUtskriftStorlek{*this, QStringLiteral("lblUtskriftStorlek")};
    Textruta txtTeckenStorlek{*this, QStringLiteral("txtTeckenStorlek")};
    Knapp cmdGranska{*this, QStringLiteral("cmdGranska")};
    Bildruta pctRuta{*this, QStringLiteral("pctRuta")};
    Etikett lblRubrikPlacering{*this, QStringLiteral("lblRubrikPlacering")};
    Etikett lblPlaceringUppifrån{*this, QStringLiteral("lblPlaceringUppifrån")};
    Etikett lblPlaceringSidled{*this, QStringLiteral("lblPlaceringSidled")};
    Textruta txtAvståndÖverkant{*this, QStringLiteral("txtAvståndÖverkant")};
    Textruta txtAvståndVänsterkant{*this, QStringLiteral("txtAvståndVänsterkant")};
    Knapp cmdPrinter{*this, QStringLiteral("cmdPrinter")};
    Etikett lblExportera{*this, QStringLiteral("lblExportera")};
    Knapp cmdExportera{*this, QStringLiteral("cmdExportera")};

    // True while limit n (1..3) waits for its target.
    Fält<bool, 0, 5> LimVäntarGräns{};

    // The check, and the preview when it passes. False when refused.
    bool Granska();
    // The preview of the code line in the preview box.
    void SkrivMatteUttrycket();

    // The characters each sign button appends, in the order of cmdTecken.
    static QString Tecknet(int i);
    // The Formelkod character of Greek letter i (1..32); empty outside.
    static QString Grekiska(int i);

protected:
    void Form_Load() override;

private:
    bool Lägg(const QString& tecken);
    void Oändlighet();
    void EkvSysRad(int k);
    void Rensa();
    void Demo(int i);
    void Gränskopior();
    std::optional<double> Typstorlek();
    void Skriv();
    void Exportera();
};

}  // namespace zok
