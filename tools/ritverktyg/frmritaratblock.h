#pragma once
// The cuboid tool: a cuboid in perspective from its three measures, a point
// of view and a rotation, with labels on its eight corners, marks on its
// edges, up to six dashed diagonals and six marked angles and a title;
// previewed in a square picture and handed to the page window, which prints
// it at a size and place typed in millimetres. The measures and the view
// live in the shared cuboid settings, everything else in the drawing tools'
// entries, so the window can be created again from them at any time (the
// page window prints from a window created again, hidden). Every drawing
// builds its arguments from the boxes and entries as they stand then.

#include "core/omvandla.h"
#include "output/ritverktygsfonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <array>
#include <optional>

namespace zok {

// Where the tool keeps its entries in RitVerktygsVal(). The title is 113;
// angle 3 onwards therefore start one entry later than angles 1 and 2, so
// that no field shares the title's entry.
namespace ratblock {
inline constexpr int kRubrik = 113;
inline constexpr int Hörn(int i) { return 10 + i; }                      // 1..8
inline constexpr int Sida(int i, int fält) { return 3 * i + 18 + fält; }  // 1..12; 0 from, 1 to, 2 text
inline constexpr int Diagonal(int i, int fält) { return 3 * i + 58 + fält; }   // 1..6; 0 from, 1 to, 2 text
// 1..6; 0 first leg, 1 vertex, 2 second leg, 3 arc flag, 4 hook flag, 5 text
inline constexpr int Vinkel(int i, int fält) { return 6 * i + (i <= 2 ? 95 : 96) + fält; }
}  // namespace ratblock

// The labels handed to the drawing procedure, built from the entries.
struct Rätblocksetiketter {
    std::array<QString, 8> Hörn;       // corners 1..8
    std::array<QString, 12> Sida;      // edges 12, 23, 34, 14, 15, 26, 37, 48, 56, 67, 78, 58
    std::array<QString, 6> Diagonal;   // "d17", "d71 RD"
    std::array<QString, 6> Vinkel;     // "r123", "v746 x°"
};

// The labels of the entries as they stand: a side mark names an edge by its
// two corners in either order (other pairs are left out), a diagonal its two
// corners as typed, an angle its first leg, vertex and second leg, each
// with its text after a blank; a mark with a corner left empty is left out.
Rätblocksetiketter RätblocksetiketterAvPosterna();

// The first mark whose corner field holds anything but one digit 1 to 8
// ("sidmarkering 3", "diagonal 2", "vinkel 1"), or nothing.
std::optional<QString> FelaktigtHörn();

// The refusal of the cuboid settings as they stand, or nothing: the first
// of the original checks (distance, printed size, height, width, depth),
// then measures above 0, the depth below the distance, the views within
// -60..60, the distance within 6..100, the rotation within -180..180 and
// the corners of every mark.
std::optional<QString> KontrolleraRätblocket();

inline const QString kRätblockAvstånd =
    QStringLiteral("Hum - Från avstånd bör vara en eller ett par gånger längre än sidor på rätblocket !");
inline const QString kRätblockStorlek = QStringLiteral("Hallå - Storleken på bilden vid utskrift kan inte vara 0 mm ! ");
inline const QString kRätblockHöjd = QStringLiteral("Hallå - Höjden kan inte vara 0 mm ! ");
inline const QString kRätblockBredd = QStringLiteral("Hallå - Breddenn kan inte vara 0 mm ! ");
inline const QString kRätblockDjup = QStringLiteral("Hallå - Djupet kan inte vara 0 mm ! ");
inline const QString kRätblockNegativ = QStringLiteral("Hallå - Bredd, höjd och djup måste vara större än 0 ! ");
inline const QString kRätblockVy = QStringLiteral("Hallå - Sett från sidan och sett uppifrån ska vara från -60 till 60 ! ");
inline const QString kRätblockAvståndGräns = QStringLiteral("Hallå - Sett från avstånd ska vara från 6 till 100 ! ");
inline const QString kRätblockRotera = QStringLiteral("Hallå - Rotera ska vara från -180 till 180 grader ! ");
// "Hallå - Hörnen skrivs med en siffra från 1 till 8: se <mark> ! "
QString RätblockHörnfel(const QString& markering);

class frmRitaRätblock : public Ritverktygsfönster {
public:
    frmRitaRätblock();

    // In the order the tab key goes through them.
    Bildruta pctRuta{*this, QStringLiteral("pctRuta")};
    Knapp cmdVisaAktuell{*this, QStringLiteral("cmdVisaAktuell")};
    Textruta txtBas{*this, QStringLiteral("txtBas")};
    Textruta txtHöjd{*this, QStringLiteral("txtHöjd")};
    Textruta txtDjup{*this, QStringLiteral("txtDjup")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};
    Textruta txtStorlek{*this, QStringLiteral("txtStorlek")};
    Textruta txtmmUppifrån{*this, QStringLiteral("txtmmUppifrån")};
    Textruta txtHöger{*this, QStringLiteral("txtHöger")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Textruta txtSidled{*this, QStringLiteral("txtSidled")};
    Textruta txtUppifrån{*this, QStringLiteral("txtUppifrån")};
    Textruta txtAvstånd{*this, QStringLiteral("txtAvstånd")};
    Textruta txtRotera{*this, QStringLiteral("txtRotera")};
    Kontrollfält<Textruta> txtHörn{*this, QStringLiteral("txtHörn"), 1, 8};

    Ram frmSidMarkeringar{*this, QStringLiteral("frmSidMarkeringar")};
    Kontrollfält<Alternativ> optsidtext{*this, QStringLiteral("optsidtext"), 1, 12, &frmSidMarkeringar};
    Etikett lblSidan{*this, QStringLiteral("lblSidan"), &frmSidMarkeringar};
    Textruta txtSidstart{*this, QStringLiteral("txtSidstart"), &frmSidMarkeringar};
    Textruta txtSidSlut{*this, QStringLiteral("txtSidSlut"), &frmSidMarkeringar};
    Etikett lblSidmarkeringen{*this, QStringLiteral("lblSidmarkeringen"), &frmSidMarkeringar};
    Textruta txtSidmarkering{*this, QStringLiteral("txtSidmarkering"), &frmSidMarkeringar};

    Ram frmDiagonaler{*this, QStringLiteral("frmDiagonaler")};
    Kontrollfält<Alternativ> optDiagonal{*this, QStringLiteral("optDiagonal"), 1, 6, &frmDiagonaler};
    Etikett lblDiagonalen{*this, QStringLiteral("lblDiagonalen"), &frmDiagonaler};
    Textruta txtDiagonalFrån{*this, QStringLiteral("txtDiagonalFrån"), &frmDiagonaler};
    Textruta txtDiagonalTill{*this, QStringLiteral("txtDiagonalTill"), &frmDiagonaler};
    Etikett lblEventuellDiagonaltext{*this, QStringLiteral("lblEventuellDiagonaltext"), &frmDiagonaler};
    Textruta txtDiagonaltext{*this, QStringLiteral("txtDiagonaltext"), &frmDiagonaler};

    Ram frmVinklar{*this, QStringLiteral("frmVinklar")};
    Kontrollfält<Alternativ> optVinkel{*this, QStringLiteral("optVinkel"), 1, 6, &frmVinklar};
    Etikett lblVinkeln{*this, QStringLiteral("lblVinkeln"), &frmVinklar};
    Textruta txtVinkelBen1{*this, QStringLiteral("txtVinkelBen1"), &frmVinklar};
    Textruta txtVinkelSpets{*this, QStringLiteral("txtVinkelSpets"), &frmVinklar};
    Textruta txtVinkelBen2{*this, QStringLiteral("txtVinkelBen2"), &frmVinklar};
    Etikett lblMarkerasMedEn{*this, QStringLiteral("lblMarkerasMedEn"), &frmVinklar};
    Ram frmBåge{*this, QStringLiteral("frmBåge"), &frmVinklar};
    Alternativ optBåge{*this, QStringLiteral("optBåge"), &frmBåge};
    Ram frmHake{*this, QStringLiteral("frmHake"), &frmVinklar};
    Alternativ optHake{*this, QStringLiteral("optHake"), &frmHake};
    Etikett lblVinkelText{*this, QStringLiteral("lblVinkelText"), &frmVinklar};
    Textruta txtVinkelText{*this, QStringLiteral("txtVinkelText"), &frmVinklar};

    Textruta txtInstruktion{*this, QStringLiteral("txtInstruktion"), nullptr, true};
    Textruta txtRubrik{*this, QStringLiteral("txtRubrik")};
    Knapp cmdRensa{*this, QStringLiteral("cmdRensa")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};

    Etikett lblRubrikRitaettRätblock{*this, QStringLiteral("lblRubrikRitaettRätblock")};
    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Etikett lblBas{*this, QStringLiteral("lblBas")};
    Etikett lblHöjden{*this, QStringLiteral("lblHöjden")};
    Etikett lblDjup{*this, QStringLiteral("lblDjup")};
    Etikett lblsidled{*this, QStringLiteral("lblsidled")};
    Kontrollfält<Etikett> lblUppifrån{*this, QStringLiteral("lblUppifrån"), 0, 1};
    Etikett lblAvstånd{*this, QStringLiteral("lblAvstånd")};
    Kontrollfält<Etikett> lblHörn{*this, QStringLiteral("lblHörn"), 1, 8};
    Etikett lblRubrikMåttUtskrift{*this, QStringLiteral("lblRubrikMåttUtskrift")};
    Etikett lblBildStorlek{*this, QStringLiteral("lblBildStorlek")};
    Etikett lblHögerflyttning{*this, QStringLiteral("lblHögerflyttning")};
    Etikett lblRotera{*this, QStringLiteral("lblRotera")};
    // The strip under the preview the size arrow is drawn in, and the
    // printed size over it.
    Bildruta pctMåttlinje{*this, QStringLiteral("pctMåttlinje")};
    Etikett lblMåtten{*this, QStringLiteral("lblMåtten")};

    // The square: nothing for a size beyond the paper, refused before a
    // printout gets here. The boxes are read into the settings either way.
    std::optional<Ritruta> Figurrutan(int Plats) override;

    // The square of the last drawing, the preview's edges and the size
    // arrow's height, in twips.
    Enkel FigurBredd() const { return m_figurBredd; }
    Enkel RutaVänster() const { return m_rutaVänster; }
    Enkel RutaHöger() const { return m_rutaHöger; }
    Heltal MåttlinjeY() const { return m_måttlinjeY; }
    // The top left corner of the last drawing's square.
    double FigurX() const { return m_x; }
    double FigurY() const { return m_y; }

protected:
    void Form_Load() override;
    void RitaIRutan(int Plats, const Ritruta& ruta) override;

private:
    void Placera();
    void VisaVärdena();
    void VäljSida(int i);
    void VäljDiagonal(int i);
    void VäljVinkel(int i);
    void Markera(bool båge);
    void Förhandsgranska();
    void Fortsätt();
    void Backa();
    void Rensa();
    // The boxes into the cuboid settings.
    void LäsRutorna();
    // Reads the boxes and shows the first refusal, if any.
    bool Godkänn();

    int m_sida = 1, m_diagonal = 1, m_vinkel = 1;
    Enkel m_figurBredd = 0, m_rutaVänster = 0, m_rutaHöger = 0;
    Heltal m_måttlinjeY = 0;
    double m_x = 0, m_y = 0;
};

}  // namespace zok
