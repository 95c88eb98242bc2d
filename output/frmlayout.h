#pragma once
// The layout window: the step between choosing exercises and the page
// window. The teacher chooses how the chosen exercises are shown or printed
// (in columns, one at a time on a projector, on a squared, lined or plain
// test sheet; the picture on paper is the graph tool's), the column counts
// and type sizes of question and answer pages, the font, the headings, the
// order and extra writing rows, and continues to the page window.
//
// The openers load the window, write their suggestions into its fields and
// show it. Its mode options are also read by the dispatcher before every
// generation (InstalleraLayoutfönstret): reading them while the window is
// closed creates it again, hidden, with its load.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <optional>

namespace zok {

class frmLayout : public Formulär {
public:
    frmLayout();

    Etikett lblRubrik4{*this, QStringLiteral("lblRubrik4")};
    Etikett lblTotaltAntal{*this, QStringLiteral("lblTotaltAntal")};
    Textruta txtTotaltAntal{*this, QStringLiteral("txtTotaltAntal")};
    Etikett lblTotaltAntal2{*this, QStringLiteral("lblTotaltAntal2")};

    // Modes
    Ram fraUtskrift{*this, QStringLiteral("fraUtskrift")};
    Alternativ OptKolumner{*this, QStringLiteral("OptKolumner"), &fraUtskrift};
    Etikett lblVäljTillägg{*this, QStringLiteral("lblVäljTillägg"), &fraUtskrift};
    Textruta txtTilläggsrader{*this, QStringLiteral("txtTilläggsrader"), &fraUtskrift};
    Alternativ OptEnITaget{*this, QStringLiteral("OptEnITaget"), &fraUtskrift};
    Knapp cmdFarger{*this, QStringLiteral("cmdFarger"), &fraUtskrift};
    Alternativ OptRutig{*this, QStringLiteral("OptRutig"), &fraUtskrift};
    Alternativ OptRandig{*this, QStringLiteral("OptRandig"), &fraUtskrift};
    Alternativ OptOmönstrat{*this, QStringLiteral("OptOmönstrat"), &fraUtskrift};
    Alternativ OptOH{*this, QStringLiteral("OptOH"), &fraUtskrift};

    // Text of the exercises
    Ram fraRam4b{*this, QStringLiteral("fraRam4b")};
    Etikett lblFrågeblanketten{*this, QStringLiteral("lblFrågeblanketten"), &fraRam4b};
    Etikett lblFacitblanketten{*this, QStringLiteral("lblFacitblanketten"), &fraRam4b};
    Etikett lblAntalKolumner{*this, QStringLiteral("lblAntalKolumner"), &fraRam4b};
    Textruta txtAntalKolumnerFrågor{*this, QStringLiteral("txtAntalKolumnerFrågor"), &fraRam4b};
    Textruta txtAntalKolumnerSvar{*this, QStringLiteral("txtAntalKolumnerSvar"), &fraRam4b};
    Etikett lblTypstorlek{*this, QStringLiteral("lblTypstorlek"), &fraRam4b};
    Textruta txtTypStorlekFrågor{*this, QStringLiteral("txtTypStorlekFrågor"), &fraRam4b};
    Textruta txtTypstorlekSvar{*this, QStringLiteral("txtTypstorlekSvar"), &fraRam4b};
    Etikett lblTypsnitt{*this, QStringLiteral("lblTypsnitt"), &fraRam4b};
    Kombinationsruta cmbFontval{*this, QStringLiteral("cmbFontval"), &fraRam4b, true};

    // Headings
    Ram fraRam4c{*this, QStringLiteral("fraRam4c")};
    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik"), &fraRam4c};
    Textruta TxtHuvudrubrik{*this, QStringLiteral("TxtHuvudrubrik"), &fraRam4c};
    Etikett lblUnderrubrik{*this, QStringLiteral("lblUnderrubrik"), &fraRam4c};
    Textruta txtUnderRubrik{*this, QStringLiteral("txtUnderRubrik"), &fraRam4c};
    Knapp cmdNamnKlass{*this, QStringLiteral("cmdNamnKlass"), &fraRam4c};

    // Order
    Ram fraRam4a{*this, QStringLiteral("fraRam4a")};
    Alternativ optPedagogiskt{*this, QStringLiteral("optPedagogiskt"), &fraRam4a};
    Alternativ optSlumpat{*this, QStringLiteral("optSlumpat"), &fraRam4a};

    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta4{*this, QStringLiteral("cmdAvsluta4")};
    Knapp cmdBacka4{*this, QStringLiteral("cmdBacka4")};
    Knapp cmdTöm{*this, QStringLiteral("cmdTöm")};
    Knapp cmdFortsätta4{*this, QStringLiteral("cmdFortsätta4")};
    Textruta Demotext1{*this, QStringLiteral("Demotext1"), nullptr, true};
    Textruta Demotext2{*this, QStringLiteral("Demotext2"), nullptr, true};

    // Copies the four sheet options the dispatcher reads into the core's
    // copy of them (LayoutKnappar), loading the window hidden when it is
    // closed.
    void LäsAlternativen();

    // The font list: one row of each font the sheets can be written in,
    // whatever the openers added before.
    void FyllTypsnittslistan();
    // Loads the window and shows the settings of the run in its boxes (the
    // sizes, headings, font and extra rows the teacher chose last), not the
    // defaults of the mode: the way back from the page window.
    void VisaKörningensInställningar();

protected:
    void Utforma() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    enum class Storleksfält { KolumnerFrågor, KolumnerSvar, TypstorlekFrågor, TypstorlekSvar };
    void Läge(int val);
    // A number box gets the focus: what it held is kept for a refused
    // value, and the box is emptied for typing.
    void TalfältIn(Textruta& fält);
    void StorlekUt(Textruta& fält, Storleksfält slag);
    void TilläggsraderUt();
    void cmbFontval_LostFocus();
    void optSlumpat_Click();
    void cmdTöm_Click();
    void cmdHjälp_Click(bool allt);
    void cmdBacka4_Click();
    void cmdFortsätta4_Click();
    void VisaAntal();

    bool m_laddar = false;   // the load handler is selecting the mode option
    // The text of the number box that has the focus as it stood before the
    // box was emptied for typing: a refused value puts exactly this back.
    QString m_förraTalfältstext;
};

// Texts of the window that the tests and the openers share.
inline const QString kFårInteVaraTom = QStringLiteral("Får inte vara tom");
inline const QString kStopp = QStringLiteral("Stopp!");
inline const QString kIngenAvRutorna =
    QStringLiteral("Ingen av rutorna Typstorlek eller Antal kolumner får vara tom eller ha värdet 0 !");
inline const QString kKanInteFortsättaLayout = QStringLiteral("Kan inte fortsätta ");
QString KolumnerUtanförText();
QString TypstorlekUtanförText();
QString TilläggsraderUtanförText();
// The name of size field slag (0, 1 the column counts, 2, 3 the type sizes;
// question sheet first) in the messages about it.
QString StorleksfältetsNamn(int slag);
// What is wrong with a number typed into a field of the window, naming the
// field and what was typed, or nothing: empty, not a number, or outside
// minst..störst after rounding (utanför says the range).
std::optional<QString> Fältfel(const QString& fältnamn, const QString& text, Långt minst, Långt störst,
                               const QString& utanför);
inline const QString kNamnKlass = QStringLiteral("Namn:............................................  Klass:.............");

// Makes the layout window's mode options the ones the dispatcher copies
// before every generation (once at start-up).
void InstalleraLayoutfönstret();

}  // namespace zok
