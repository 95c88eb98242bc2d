#pragma once
// The unit-circle tool: up to four radii of the unit circle, one per column
// of a grid (the angle in degrees, radians or as a multiple of pi, an angle
// arc, labels, what is written at the rim, dashed segments to the axes),
// previewed in a square and handed to the page window for printing. The
// entries live only in the window's own controls: every load starts from the
// same example, and the window stays loaded behind the page window, which
// prints from it.

#include "core/omvandla.h"
#include "output/ritverktygsfonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace zok {

class frmEnhetscirkeln : public Ritverktygsfönster {
public:
    frmEnhetscirkeln();

    // The controls of one column n (1..4), named with the column's digit.
    struct Kolumn {
        Kolumn(Formulär& f, int n);
        Textruta txtGrad, txtRad, txtPi;
        Etikett lblPi;
        Kryssruta chkVinkelJa;
        Textruta txtBågStart, txtBetV, txtBetR;
        Ram fraPerif;
        Alternativ OptPerGra, optPerRad, optPerPi, optPerTalpar;
        Textruta txtPerEgen;
        Kryssruta chkVåg;
        Textruta txtVåg;
        Kryssruta chkLod;
        Textruta txtLod;
    };

    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdRensa{*this, QStringLiteral("cmdRensa")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Etikett lblRubrik1{*this, QStringLiteral("lblRubrik1")};
    Textruta txtInstruktion{*this, QStringLiteral("txtInstruktion"), nullptr, true};
    Kontrollfält<Etikett> lblRub{*this, QStringLiteral("lblRub"), 0, 17};
    Kontrollfält<Etikett> lblRubNr{*this, QStringLiteral("lblRubNr"), 1, 4};
    Textruta txtFigurRubrik{*this, QStringLiteral("txtFigurRubrik")};
    Bildruta pctRuta{*this, QStringLiteral("pctRuta")};
    Etikett lblRubrikMåttUtskrift{*this, QStringLiteral("lblRubrikMåttUtskrift")};
    Etikett lblBildStorlek{*this, QStringLiteral("lblBildStorlek")};
    Etikett lblUppifrån{*this, QStringLiteral("lblUppifrån")};
    Etikett lblFrånSidan{*this, QStringLiteral("lblFrånSidan")};
    Textruta txtStorlek{*this, QStringLiteral("txtStorlek")};
    Textruta txtUppifrån{*this, QStringLiteral("txtUppifrån")};
    Textruta txtHöger{*this, QStringLiteral("txtHöger")};
    Knapp cmdFörhandsgranska{*this, QStringLiteral("cmdFörhandsgranska")};
    Knapp cmdDemoDuk{*this, QStringLiteral("cmdDemoDuk")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};

    // Column n, 1..4 (IndexFel outside).
    Kolumn& K(int n);

    std::optional<Ritruta> Figurrutan(int Plats) override;

    // The refusal of the entries as they stand, or nothing: every drawn
    // angle within ±720 degrees, every arc start within 0..0.9.
    std::optional<QString> Kontrollera();

protected:
    void Form_Load() override;
    void RitaIRutan(int Plats, const Ritruta& ruta) override;

private:
    void Konvertera(int n, int ruta);
    void Rensa();
    void Fortsätt();
    void Backa();
    bool Godkänn();

    std::array<std::unique_ptr<Kolumn>, 4> m_kolumn;
};

inline constexpr double kStörstaVinkel = 720;
inline constexpr double kStörstaBågstart = 0.9;
inline const QString kVinkelFel =
    QStringLiteral("Vinkeln får vara högst 720° åt något håll (2 varv): skriv en vinkel mellan -720° och 720°. ");
inline const QString kBågstartFel = QStringLiteral("Vinkelbågens start på x-axeln skrivs som ett tal från 0 till 0,9. ");

// The conversions of an angle box, from the typed text (a comma or a point
// as the decimal mark). A typed decimal number is taken exactly, so a
// conversion that needs no pi rounds exact halves up (359,55 degrees are
// 1,998 pi, -2,2 pi are -396,000 degrees). Each gives the two other boxes'
// texts; nothing when the angle lies beyond ±720 degrees or beyond every range.
struct Vinkeltexter {
    QString a, b;
};
// Degrees -> radians (2 decimals) and pi (3).
std::optional<Vinkeltexter> FrånGrader(const QString& text);
// Radians -> degrees (2 decimals) and pi (3).
std::optional<Vinkeltexter> FrånRadianer(const QString& text);
// Pi -> radians (2 decimals) and degrees (3).
std::optional<Vinkeltexter> FrånPi(const QString& text);

}  // namespace zok
