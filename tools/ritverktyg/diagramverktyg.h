#pragma once
// The frame of the chart tools (histogram, bar chart, stick diagram): the
// title, axis texts, axis breaks and Y scale in an entry column, a square
// preview with a dimension line that tells the printed size, the printed
// size and place in millimetres, and the paths every chart tool shares:
// preview, continue to the page window, back to the chooser, exit, help.
// Every box keeps its entry in RitVerktygsVal() at an index of the tool's
// own, so the window can be re-created from the entries at any time (the
// page window prints from a re-created window).

#include "core/omvandla.h"
#include "output/ritverktygsfonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <optional>

namespace zok {

class Diagramverktyg : public Ritverktygsfönster {
public:
    // Where each common box keeps its entry.
    struct Index {
        int Rubrik, XText, YText, SkrynklaX, SkrynklaY, SkalStartY, SkalSlutY, Storlek, Uppifrån, Höger;
    };

    Diagramverktyg(const QString& namn, const QString& rubriknamn, int verktyg, Index index);

    Etikett lblRubrik;
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Textruta txtInstruktion{*this, QStringLiteral("txtInstruktion"), nullptr, true};
    Etikett lblDiagramRubrik{*this, QStringLiteral("lblDiagramRubrik")};
    Textruta txtDiagramRubrik{*this, QStringLiteral("txtDiagramRubrik")};
    Etikett lblXAxelRubrik{*this, QStringLiteral("lblXAxelRubrik")};
    Textruta txtXAxelRubrik{*this, QStringLiteral("txtXAxelRubrik")};
    Etikett lblYAxelRubrik{*this, QStringLiteral("lblYAxelRubrik")};
    Textruta txtYAxelRubrik{*this, QStringLiteral("txtYAxelRubrik")};
    Etikett lblSkrynklaX{*this, QStringLiteral("lblSkrynklaX")};
    Ram frmSkrynklax{*this, QStringLiteral("frmSkrynklax")};
    Alternativ optxJa{*this, QStringLiteral("optxJa"), &frmSkrynklax};
    Alternativ optXNej{*this, QStringLiteral("optXNej"), &frmSkrynklax};
    Etikett lblSkrynklaY{*this, QStringLiteral("lblSkrynklaY")};
    Ram fraSkrynklaY{*this, QStringLiteral("fraSkrynklaY")};
    Alternativ optYJa{*this, QStringLiteral("optYJa"), &fraSkrynklaY};
    Alternativ optYNej{*this, QStringLiteral("optYNej"), &fraSkrynklaY};
    Etikett lblSkalstartY{*this, QStringLiteral("lblSkalstartY")};
    Textruta txtSkalStartY{*this, QStringLiteral("txtSkalStartY")};
    Etikett lblSkalslutY{*this, QStringLiteral("lblSkalslutY")};
    Textruta txtSkalSlutY{*this, QStringLiteral("txtSkalSlutY")};
    Bildruta pctRuta{*this, QStringLiteral("pctRuta")};
    // The strip under the preview the dimension line is drawn in.
    Bildruta pctMåttlinje{*this, QStringLiteral("pctMåttlinje")};
    Etikett lblMåtten{*this, QStringLiteral("lblMåtten")};
    Etikett lblRubrikMåttUtskrift{*this, QStringLiteral("lblRubrikMåttUtskrift")};
    Etikett lblBildStorlek{*this, QStringLiteral("lblBildStorlek")};
    Textruta txtStorlek{*this, QStringLiteral("txtStorlek")};
    Etikett lblUppifrån{*this, QStringLiteral("lblUppifrån")};
    Textruta txtUppifrån{*this, QStringLiteral("txtUppifrån")};
    Etikett lblHögerflyttning{*this, QStringLiteral("lblHögerflyttning")};
    Textruta txtHöger{*this, QStringLiteral("txtHöger")};
    Knapp cmdRensa{*this, QStringLiteral("cmdRensa")};
    Knapp cmdFörhandsgranska{*this, QStringLiteral("cmdFörhandsgranska")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};

    void RitaFiguren(int Plats) override;

    // The preview's side and the dimension line's height, in twips.
    Heltal Förhandssida() const { return m_sida; }
    Heltal Måttlinjehöjd() const { return m_måttlinje; }

protected:
    void Form_Load() override;

    // The tool's own part.
    virtual QString Rubriktext() const = 0;       // heading and caption
    virtual QString Hjälpavsnitt() const = 0;     // "35£"
    // The window's caption before the version.
    virtual QString Fönstertitel() const { return Rubriktext(); }
    virtual QString XAxelEtikett() const = 0;
    virtual QString YAxelEtikett() const = 0;
    // Places the entry column and the tool's own controls, fills its boxes.
    virtual void LaddaVerktyget() = 0;
    // The refusal of the entries as they stand, or nothing.
    virtual std::optional<QString> Kontrollera() = 0;
    // Empties the tool's boxes (the common ones are emptied by the frame).
    virtual void RensaVerktyget() = 0;
    // Draws the figure BreddIn wide from Ut()'s position.
    virtual void RitaDiagram(double BreddIn) = 0;
    // Whether the window stays open behind the page window.
    virtual bool StannarÖppet() const { return false; }

    // An entry box: emptied on getting the focus, its entry written at
    // every change (with the comma turned into a point when tal).
    void Koppla(Textruta& ruta, int index, bool tal);
    // Row of the entry column: label at 0.12 W and box at 0.37 W.
    void PlaceraRad(Etikett& l, Kontroll& k, double topp, const QString& text, double boxBredd = 0.2);
    void PlaceraRad(Etikett& l, Ram& ram, Alternativ& ja, Alternativ& nej, double topp, const QString& text);

    // A value box left empty before the last filled one: the teacher is
    // asked to write the 0 she means, and the box gets it.
    static void KrävNolla(Kontrollfält<Textruta>& värden, int k);

    int m_verktyg;
    Index m_index;
    // The entry column's labels and boxes, fractions of FönsterBredd.
    double m_etikettX = 0.12, m_rutaX = 0.37;

private:
    void Förhandsgranska();
    void Fortsätt();
    void Backa();
    bool Godkänn();
    void RitaMåttlinjen();

    Heltal m_sida = 0, m_vänster = 0, m_höger = 0, m_måttlinje = 0;
};

// The refusals shared by the chart tools.
inline const QString kStaplarUtanför = QStringLiteral("Dina staplar kommer att gå långt utanför diagrammet! ");
inline const QString kSkalanBaklänges = QStringLiteral("Slutvärdet på Y-skalan måste vara större än startvärdet! ");
inline const QString kIngetAttRita = QStringLiteral("Det finns inget värde att rita. ");
inline const QString kFrågaBacka = QStringLiteral("Är det säkert att du vill backa? ");
inline const QString kFrågaBackaRubrik = QStringLiteral("Alla dina val byts mot de ursprungliga !");

inline const QString kMenarDuNoll = QStringLiteral("Menar du noll måste det stå en nolla ! ");
inline const QString kMenarDuNollRubrik = QStringLiteral("Förtydliga dig! ");
inline const QString kMönsterFel = QStringLiteral("Endast talen 0...7 duger som mönstertal! ");
inline const QString kMönsterFelRubrik = QStringLiteral("Beklagar - Oacceptabelt värde!");

// What every drawing tool window shares with the chart frame.
// The 4 : 3 window of a drawing tool: Skalfaktor, FönsterHöjd from the
// screen height, FönsterBredd = FönsterHöjd x 1.33333, the window placed and
// captioned (the title and the version), then FontFaktor.
void FormaRitverktygsfönster(Formulär& f, const QString& titel);
// The double-headed dimension arrow from x 0 to längd at the height y of the
// strip under a preview; Ut() is the strip afterwards.
void RitaMåttpil(Bildruta& remsa, double längd, double y);
// The square a drawing tool draws in for a place: 1 the preview box from its
// corner, 2 and 3 the printed size and place of the boxes. Ut() is cleared
// for 1 and 2 and its position set to the square's corner; the result is
// the square's side in twips.
Heltal Ritruta(int Plats, Bildruta& förhandsruta, Textruta& storlek, Textruta& uppifrån, Textruta& höger);
// The printed size and place of the boxes, or the message (false).
bool GodkändaUtskriftsmått(Textruta& storlek, Textruta& uppifrån, Textruta& höger);
// Continue: tool n flagged, the page window opened with printing as its only
// action, the figure drawn on its picture, and the tool closed unless it
// stays open behind the page window.
void TillSidfönstret(Ritverktygsfönster& verktyg, int n, bool stannarÖppet);
// Back to the chooser after the question; false on Cancel. The tool window
// is unloaded.
bool TillbakaTillVäljaren(Formulär& verktyg);

// A fill pattern 0..7 typed with a digit first; an empty box is pattern 0.
bool GiltigtMönster(const QString& text);

// The Y-scale check of every chart tool: the refusal, or nothing. Every
// value must lie on the scale, which must rise.
std::optional<QString> KontrolleraYSkalan(double start, double slut, double minsta, double största);

}  // namespace zok
