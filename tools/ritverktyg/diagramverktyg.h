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
#include "core/ritverktygsval.h"
#include "output/ritverktygsfonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zok {

// The number boxes of a tool window. A box joined here writes its entry at
// every change (the comma turned into a point when somPunkt), is emptied on
// getting the focus with its text kept, and left holding a number outside
// minst..störst (see RittalInom) gets that text back while the teacher is
// told the box's caption and range; otherwise `lämnad` runs. Kontrollera
// gives the same refusal for the first entry out of its range.
class Talrutor {
public:
    void Koppla(Textruta& ruta, int index, const QString& rubrik, double minst = -kStörstaRittal,
                double störst = kStörstaRittal, std::function<void()> lämnad = {}, bool somPunkt = true);
    std::optional<QString> Kontrollera() const;

private:
    struct Talruta {
        Textruta* ruta;
        int index;
        QString rubrik;
        double minst, störst;
        QString förra;
    };
    std::vector<std::unique_ptr<Talruta>> m_rutor;
};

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

    std::optional<Ritruta> Figurrutan(int Plats) override;

    // The preview's side and the dimension line's height, in twips.
    Heltal Förhandssida() const { return m_sida; }
    Heltal Måttlinjehöjd() const { return m_måttlinje; }

protected:
    void Form_Load() override;
    void RitaIRutan(int Plats, const Ritruta& ruta) override;

    // The tool's own part.
    virtual QString Rubriktext() const = 0;       // heading and caption
    virtual QString Hjälpavsnitt() const = 0;     // "35£"
    // The sections of "Hjälp här"; nothing keeps the list of the help asked
    // for last.
    virtual std::optional<QString> Hjälplista() const { return Hjälpavsnitt(); }
    // The size label's caption while the side box is typed in.
    virtual QString Måttrubrik(const QString& mm) const {
        return QStringLiteral("  ") + mm + QStringLiteral(" mm vid utskrift");
    }
    // The window's caption before the version.
    virtual QString Fönstertitel() const { return Rubriktext(); }
    virtual QString XAxelEtikett() const = 0;
    virtual QString YAxelEtikett() const = 0;
    // Places the entry column and the tool's own controls, fills its boxes.
    virtual void LaddaVerktyget() = 0;
    // The refusal of the entries as they stand, or nothing.
    virtual std::optional<QString> Kontrollera() = 0;
    // The title of that refusal's message ("Stopp!" unless the tool says).
    virtual QString Vägransrubrik() const;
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
    // A row of a Ja/Nej frame: the frame stands from ramTopp (share of H)
    // above the row's top, ramHöjd high, its options in its middle; rows
    // close together give it a narrower band.
    void PlaceraRad(Etikett& l, Ram& ram, Alternativ& ja, Alternativ& nej, double topp, const QString& text,
                    double ramTopp = 0.008, double ramHöjd = 0.045);

    // A number box (Talrutor::Koppla); preview and continue refuse an entry
    // out of its range before the tool's own checks.
    void KopplaTal(Textruta& ruta, int index, const QString& rubrik, double minst = -kStörstaRittal,
                   double störst = kStörstaRittal, std::function<void()> lämnad = {}, bool somPunkt = true);

    // A value box left empty before the last filled one: the teacher is
    // asked to write the 0 she means, and the box gets it.
    static void KrävNolla(Kontrollfält<Textruta>& värden, int k);
    // A fill-pattern box: emptied on getting the focus (its text kept in
    // förra); left holding anything but a pattern 0..7 it gets förra back
    // and the teacher is told.
    static void KopplaMönster(Textruta& ruta, QString& förra);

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

    Talrutor m_talrutor;
    Heltal m_sida = 0, m_vänster = 0, m_höger = 0, m_måttlinje = 0;
};

// The size arrow under a preview, drawn in the strip remsa (made visible and
// cleared first): a line sida long at the window's height linjeY with an
// arrowhead at each end.
void RitaMåttpilen(Bildruta& remsa, double linjeY, double sida);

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

// A fill pattern 0..7 typed with a digit first; an empty box is pattern 0.
// Text beyond the number does not count ("3x" is 3).
bool GiltigtMönster(const QString& text);

// The Y-scale check of the bar and stick charts: the refusal, or nothing.
// Every value must lie on the scale, which must rise and be long enough for
// its numbers (KontrolleraSkallängd).
std::optional<QString> KontrolleraYSkalan(double start, double slut, double minsta, double största);
// A rising scale from start to slut the figures can divide: they work in
// single precision, so its length must be at least a hundred-thousandth of
// its larger end. The refusal, or nothing.
std::optional<QString> KontrolleraSkallängd(double start, double slut);
inline const QString kSkalanFörKort =
    QStringLiteral("Skalan är för kort för sina tal: skillnaden mellan slut- och startvärdet måste vara minst "
                   "en hundratusendel av det största av dem! ");

// The paths every drawing tool's window shares.
// The first steps of a tool's load: the window 4 : 3 whatever the screen
// (Skalfaktor, FönsterHöjd, FönsterBredd), placed and captioned with the
// title and the version, then FontFaktor.
void FormaRitverktygsfönster(Formulär& f, const QString& titel);
// A refusal, if any, after a beep in a message titled rubrik ("Stopp!");
// true when there is none.
bool GodkännEllerMeddela(const std::optional<QString>& fel, const QString& rubrik = kMåttRubrik);
// The square a figure is drawn in: for places 2 and 3 the side and corner
// come from the millimetre boxes; place 1 draws in the same square
// (Ritverktygsfönster::Förhandsruta: the preview's own side at 0, 0 when
// the side box gives none), which RitaFörhandsbilden shows at the
// preview's size.
Ritverktygsfönster::Ritruta Ritkvadrat(int Plats, const QString& sidaMm, const QString& uppifrånMm,
                                       const QString& vänsterMm, double förhandssida);
// Continue: refuses a printed size off the paper; otherwise flags tool
// `nummer`, opens the page window, draws the figure on its picture (place 2)
// and leaves the page window with printing as its only action. False when
// refused.
bool VisaPåSidfönstret(Ritverktygsfönster& verktyg, int nummer, const QString& sidaMm, const QString& uppifrånMm,
                       const QString& vänsterMm);
// Back: asks "Är det säkert att du vill backa? "; on OK shows the chooser,
// unloads the tool and gives true.
bool BackaTillVäljaren(Formulär& verktyg);

}  // namespace zok
