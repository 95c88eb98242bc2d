#pragma once
// The triangle tool: three side lengths, labels at the corners, on the sides
// and in the angles, right-angle marks, heights with labels at their feet and
// beside them, a rotation and a heading, previewed in a square and handed to
// the page window, which prints it at a size and place typed in millimetres.
// Every box and option keeps its entry in RitVerktygsVal() (indices 2..30),
// so the window is rebuilt from the entries whenever it loads.
//
// The window is a grid: row headings on the left, three numbered columns and
// a "Ta  bort" column. Side lengths and angle labels put number k in column
// k; corner and side labels put 1, 3, 2 in columns 1, 2, 3; heights, their
// feet and their labels put 3, 1, 2 there. Corner labels 2 and 3 are handed
// to the figure crossed, so each column serves one corner of the figure.

#include "core/omvandla.h"
#include "output/ritverktygsfonster.h"
#include "tools/ritverktyg/diagramverktyg.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmRitaTriangel : public Ritverktygsfönster {
public:
    frmRitaTriangel();

    // Declared in the order the Tab key visits them; the exit button first,
    // so no entry box has the focus (and empties itself) when the window opens.
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};
    Knapp cmdFörhandsgranska{*this, QStringLiteral("cmdFörhandsgranska")};
    Bildruta pctRuta{*this, QStringLiteral("pctRuta")};
    // The strip under the preview the dimension line is drawn in.
    Bildruta pctMåttlinje{*this, QStringLiteral("pctMåttlinje")};
    Etikett lblRubrikMåttUtskrift{*this, QStringLiteral("lblRubrikMåttUtskrift")};
    Etikett lblBildStorlek{*this, QStringLiteral("lblBildStorlek")};
    Etikett lblUppifrån{*this, QStringLiteral("lblUppifrån")};
    Etikett lblHögerflyttning{*this, QStringLiteral("lblHögerflyttning")};
    Textruta txtStorlek{*this, QStringLiteral("txtStorlek")};
    Textruta txtUppifrån{*this, QStringLiteral("txtUppifrån")};
    Textruta txtHöger{*this, QStringLiteral("txtHöger")};
    Ram frmHöjd1{*this, QStringLiteral("frmHöjd1")};
    Ram frmHöjd2{*this, QStringLiteral("frmHöjd2")};
    Ram frmHöjd3{*this, QStringLiteral("frmHöjd3")};
    Alternativ optHöjd1{*this, QStringLiteral("optHöjd1"), &frmHöjd1};
    Alternativ optHöjd2{*this, QStringLiteral("optHöjd2"), &frmHöjd2};
    Alternativ optHöjd3{*this, QStringLiteral("optHöjd3"), &frmHöjd3};
    Textruta txtVinkelBeteckning1{*this, QStringLiteral("txtVinkelBeteckning1")};
    Textruta txtVinkelBeteckning2{*this, QStringLiteral("txtVinkelBeteckning2")};
    Textruta txtVinkelBeteckning3{*this, QStringLiteral("txtVinkelBeteckning3")};
    Textruta txtHörnBeteckning1{*this, QStringLiteral("txtHörnBeteckning1")};
    Textruta txtHörnBeteckning2{*this, QStringLiteral("txtHörnBeteckning2")};
    Textruta txtHörnBeteckning3{*this, QStringLiteral("txtHörnBeteckning3")};
    Textruta txtSidbeteckning1{*this, QStringLiteral("txtSidbeteckning1")};
    Textruta txtSidBeteckning2{*this, QStringLiteral("txtSidBeteckning2")};
    Textruta txtSidBeteckning3{*this, QStringLiteral("txtSidBeteckning3")};
    Ram frmRätVinkel1{*this, QStringLiteral("frmRätVinkel1")};
    Ram frmRätVinkel2{*this, QStringLiteral("frmRätVinkel2")};
    Ram frmRätVinkel3{*this, QStringLiteral("frmRätVinkel3")};
    Textruta txtBeteckningHöjdFot1{*this, QStringLiteral("txtBeteckningHöjdFot1")};
    Textruta txtBeteckningHöjdFot2{*this, QStringLiteral("txtBeteckningHöjdFot2")};
    Textruta txtBeteckningHöjdFot3{*this, QStringLiteral("txtBeteckningHöjdFot3")};
    Textruta txtHöjdBeteckning1{*this, QStringLiteral("txtHöjdBeteckning1")};
    Textruta txtHöjdBeteckning2{*this, QStringLiteral("txtHöjdBeteckning2")};
    Textruta txtHöjdBeteckning3{*this, QStringLiteral("txtHöjdBeteckning3")};
    Etikett lblRubrikRitaTriangel{*this, QStringLiteral("lblRubrikRitaTriangel")};
    Etikett lblRubrikVinkelbeteckning{*this, QStringLiteral("lblRubrikVinkelbeteckning")};
    Etikett lblHörnBeteckningar{*this, QStringLiteral("lblHörnBeteckningar")};
    Etikett lblRubrikSidBeteckning{*this, QStringLiteral("lblRubrikSidBeteckning")};
    Etikett lblRubrikHöjd{*this, QStringLiteral("lblRubrikHöjd")};
    Etikett lblRubrikMarkeraRätVinkel{*this, QStringLiteral("lblRubrikMarkeraRätVinkel")};
    Etikett lblRubrikHöjdFot{*this, QStringLiteral("lblRubrikHöjdFot")};
    Etikett lblRubrikHöjdbeteckning{*this, QStringLiteral("lblRubrikHöjdbeteckning")};
    Etikett lblRubrik1{*this, QStringLiteral("lblRubrik1")};
    Etikett lblRubrik2{*this, QStringLiteral("lblRubrik2")};
    Etikett lblRubrik3{*this, QStringLiteral("lblRubrik3")};
    Etikett lblSidlängd{*this, QStringLiteral("lblSidlängd")};
    Textruta txtSidlängd1{*this, QStringLiteral("txtSidlängd1")};
    Textruta txtSidLängd2{*this, QStringLiteral("txtSidLängd2")};
    Textruta txtSidLängd3{*this, QStringLiteral("txtSidLängd3")};
    Etikett lblRubrikRotera{*this, QStringLiteral("lblRubrikRotera")};
    Textruta txtRotera{*this, QStringLiteral("txtRotera")};
    Alternativ optRätVinkel1{*this, QStringLiteral("optRätVinkel1"), &frmRätVinkel1};
    Alternativ optRätVinkel2{*this, QStringLiteral("optRätVinkel2"), &frmRätVinkel2};
    Alternativ optRätVinkel3{*this, QStringLiteral("optRätVinkel3"), &frmRätVinkel3};
    Ram frmRätBort{*this, QStringLiteral("frmRätBort")};
    Ram frmHöjdBort{*this, QStringLiteral("frmHöjdBort")};
    Alternativ optRätBort{*this, QStringLiteral("optRätBort"), &frmRätBort};
    Alternativ optHöjdBort{*this, QStringLiteral("optHöjdBort"), &frmHöjdBort};
    Etikett lblTaBort{*this, QStringLiteral("lblTaBort")};
    Textruta txtInstruktion{*this, QStringLiteral("txtInstruktion"), nullptr, true};
    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Textruta txtRubrik{*this, QStringLiteral("txtRubrik")};
    Knapp cmdRensa{*this, QStringLiteral("cmdRensa")};
    Etikett lblMåtten{*this, QStringLiteral("lblMåtten")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};

    std::optional<Ritruta> Figurrutan(int Plats) override;

    // The side of the square last drawn in, the preview's left and right
    // edges and the height of the dimension line, in twips.
    Heltal FigurBredd() const { return m_figurBredd; }
    Heltal RutaVänster() const { return m_rutaVänster; }
    Heltal RutaHöger() const { return m_rutaHöger; }
    Heltal MåttlinjeY() const { return m_måttlinjeY; }

protected:
    void Form_Load() override;
    // Sides that make no triangle draw nothing; the preview says so.
    void RitaIRutan(int Plats, const Ritruta& ruta) override;

private:
    void Koppla(Textruta& ruta, int index, bool tömVidFokus = true);
    void Förhandsgranska();
    void Fortsätt();
    void Rensa();
    void TaBort(Alternativ* (&alternativ)[3], int förstaIndex, Alternativ& bort);

    Heltal m_figurBredd = 0, m_rutaVänster = 0, m_rutaHöger = 0, m_måttlinjeY = 0;
    Talrutor m_talrutor;
};

// Whether three typed side lengths (decimal comma or point) make a triangle:
// each side above 0, within the single range, and strictly shorter than the
// sum of the other two, decided on the decimals as typed, so 0,1 + 0,6 is
// exactly 0,7 and 0,1; 0,6; 0,7 is flat.
bool ÄrTriangel(const QString& sida1, const QString& sida2, const QString& sida3);

// The rotation typed: the number at the start of the text (comma or point),
// in whole degrees (halves to even), turned into -180..180 (40000 is 40,
// 190 is -170); a text without a number, or one beyond every range, is 0.
double Vridning(const QString& text);

inline const QString kIngenTriangel = QStringLiteral("Dina sidlängder ger ingen triangel !  ");
inline const QString kIngenTriangelRubrik = QStringLiteral("Nämen hallå där! ");

}  // namespace zok
