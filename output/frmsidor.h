#pragma once
// The page window: the preview of the pages the page writer lays out from
// the chosen exercises, the page buttons (in the one-at-a-time display: the
// exercises), the switch between the question sheet and the answer sheet,
// printing with answer sheets and variants, and the commands that change
// the selection or leave the window.
//
// The print button doubles as the mark that the preview is live: after a
// printout it is disabled, the output surface is still the printer, and the
// sheet and page buttons do nothing until Frågorna (or the layout window's
// continue) makes the preview picture the output surface again.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <functional>
#include <memory>

namespace zok {

class QtYta;

class frmSidor : public Formulär {
public:
    frmSidor();
    ~frmSidor() override;

    Bildruta pctSida{*this, QStringLiteral("pctSida")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta5{*this, QStringLiteral("cmdAvsluta5")};
    Knapp cmdBacka5{*this, QStringLiteral("cmdBacka5")};
    Knapp cmdSparaValen{*this, QStringLiteral("cmdSparaValen")};
    Knapp cmdUpprepaSlumpningen{*this, QStringLiteral("cmdUpprepaSlumpningen")};
    Knapp cmdFrågorna{*this, QStringLiteral("cmdFrågorna")};
    Knapp cmdNästaSida{*this, QStringLiteral("cmdNästaSida")};
    Knapp cmdFöregåendeSida{*this, QStringLiteral("cmdFöregåendeSida")};
    Knapp cmdRedigera{*this, QStringLiteral("cmdRedigera")};
    Knapp cmdBytPlatsUppgift{*this, QStringLiteral("cmdBytPlatsUppgift")};
    Knapp cmdKomplettera{*this, QStringLiteral("cmdKomplettera")};
    Knapp cmdTaBort{*this, QStringLiteral("cmdTaBort")};
    Knapp cmdTöm{*this, QStringLiteral("cmdTöm")};
    Knapp cmdSkrivUt{*this, QStringLiteral("cmdSkrivUt")};
    Textruta txtAntalVarianter{*this, QStringLiteral("txtAntalVarianter")};

    // Prints the question pages of the current selection as one job, and
    // with FacitTypIn not 0 the answer pages after them (never for the
    // picture on paper or a contents listing). The preview stops.
    void SkrivUt(Byte FacitTypIn);
    // Draws page SidNummerIn of the sheet Utdata().Blankett names on Ut(),
    // always at the paper's size (SkalaIn is not used): on the screen the
    // preview picture shows it at Förhandsskala. In the preview the
    // next-page button follows whether the page overflowed into a further
    // page.
    void SkrivEnSida(long SidNummerIn, double SkalaIn = 1);
    // The preview's scale: the window-size percentage / 100 x the screen
    // height in twips / 16700.
    static double Förhandsskala();
    // Shows the question sheet in the preview and makes the preview live.
    void Frågorna();
    // The window holds a drawing tool's figure: only printing, back, exit
    // and help are offered.
    void EndastRitverktyg();

    // Gives the preview picture the display colours TextFärg and
    // BakgrundsFärg (text and background of the one-at-a-time display).
    void TillämpaVisningsfärger();

    // Makes the preview picture the output surface at its preview size,
    // pushed up for the picture on paper when uppflyttad.
    void VisningsYta(bool uppflyttad);
    // How far (twips) the preview is pushed up: for the picture on paper as
    // far as keeps the whole picture in the window.
    static double Uppflyttning(bool uppflyttad);

    // Takes the mode asked for now (the layout settings' flags and the
    // drawing-tool marks): the buttons the mode offers and the page
    // buttons' captions, page 1 of the question sheet as the sheet shown,
    // and the layout window's mode as the one the back command selects
    // again. The window takes it on every load and every time it goes from
    // hidden to shown, whoever shows it (it may have been loaded earlier in
    // another mode, for the display colours say); the layout window's
    // continue takes it also into a window already shown (left open behind
    // editing).
    void TaLäget();

    // The question sheet is the one shown.
    bool VisarFrågor = true;
    // The mode selected in the layout window when this window took the mode
    // (1 to 5, 0 for none); the back command selects it again.
    Byte LayoutValVidStart = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void VisaFacit();
    // After a printout the preview stands still; the page buttons bring it
    // back on page sida of the sheet shown (the pages before it laid out
    // again, since each page starts where the one before it ended).
    void VäckFörhandsvisningen(int sida);
    void cmdFrågorna_Click();
    void cmdNästaSida_Click();
    void cmdFöregåendeSida_Click();
    void cmdSkrivUt_Click();
    void SkrivArk(const QString& blankett);
    // Prints the figure of drawing tool k at the line factor asked for.
    void SkrivUtRitverktyg(int k);
    void cmdKomplettera_Click();
    void cmdSparaValen_Click();
    void cmdUpprepaSlumpningen_Click();
    void cmdTöm_Click();
    void cmdBacka5_Click();

    Färg m_textfärg{0, 0, 0};
    Färg m_bakfärg{255, 255, 255};
    // The surface of the last print job: Ut() may point at it after a
    // printout, so it stays until the next job.
    std::unique_ptr<QtYta> m_jobb;
    int m_jobbIOmgången = 0;   // jobs sent in the current press, 0 outside one
    bool m_skrivarenVald = false;
};

// The page writer the page window draws with: page, scale and whether Ut()
// is paper. Tests install their own; an empty function goes back to the
// page writer of the program.
using Sidritare = std::function<void(long sida, double skala, bool påSkrivare)>;
void SättSidritare(Sidritare ritare);

// The display colour of colour number n (0 to 15) of the colour table: the
// three groups of the colour's RGB text read as numbers.
Färg Visningsfärg(long n);

// Texts of the page window that tests and other windows share.
inline const QString kSkrivUtText = QStringLiteral("       Skriv ut           (önskat antal varianter)");
inline const QString kFrågaFacit = QStringLiteral("Skall även FACIT skrivas ut? ");
inline const QString kFrågaFacitUtanLösningar = QStringLiteral("Skall även FACIT utan lösningar skrivas ut? ");
inline const QString kFickIntePlatsFråga =
    QStringLiteral("Uppgifterna fick inte plats på en sida - Vill du skriva ut ändå?");
inline const QString kOrkarInteFler = QStringLiteral("Orkar inte fler sidor! ");
QString MaxSidorText();
QString VarianterUtanförText();
inline const QString kSkrivarenStartarInte = QStringLiteral("Skrivaren kunde inte startas. Ingenting skrevs ut. ");
inline const QString kUtskriftRubrik = QStringLiteral("Utskrift");
inline const QString kFrågaLinjefaktor =
    QStringLiteral("Beroende på typ av skrivare och vad du skall göra med utskriften kan det variera vilken "
                   "linjebredd som är bäst vid ritandet. ");
inline const QString kLinjefaktorRubrik = QStringLiteral("ZOK71B  Val av linjetjocklek ");
// The refusal of a line factor that is no whole number 0..255, naming the answer.
QString LinjefaktorFel(const QString& svar);
// The message after variants printed to files: one row per file.
QString VarianterIFilerText(const QStringList& filer);
inline const QString kNySlumpning = QStringLiteral("Grundad på samma val av typuppgifter. ");
inline const QString kNySlumpningRubrik = QStringLiteral("Redan klart med en ny omgång!");

}  // namespace zok
