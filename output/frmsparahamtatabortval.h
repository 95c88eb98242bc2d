#pragma once
// The saved-choices window: saves the current selection under a name, loads
// a saved selection (every exercise generated anew, then on to the layout
// window), gives a saved file a new name or deletes one. Four options, each
// with a small panel: the option shows its instruction and name box, a
// change of the name box shows the question and the Yes and Cancel buttons.
//
// Every name passes the one name check of output/valfil.h before a path is
// built from it; a file that cannot be used gives a message naming it and
// the reason, and the selection stays as it was. Saving is offered only
// while there is a selection to save, and asks before it replaces a file.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmSparaHämtaTaBortVal : public Formulär {
public:
    frmSparaHämtaTaBortVal();

    Etikett lblRubrikÖverst{*this, QStringLiteral("lblRubrikÖverst")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Etikett RubrikSparadeFiler{*this, QStringLiteral("RubrikSparadeFiler")};
    Listruta filLista{*this, QStringLiteral("filLista")};

    Alternativ optSpara{*this, QStringLiteral("optSpara")};
    Etikett lblSkrivS{*this, QStringLiteral("lblSkrivS")};
    Textruta txtFilS{*this, QStringLiteral("txtFilS")};
    Etikett lblFrågaS{*this, QStringLiteral("lblFrågaS")};
    Etikett lblFilS{*this, QStringLiteral("lblFilS")};
    Knapp cmdSJa{*this, QStringLiteral("cmdSJa")};
    Knapp cmdSAv{*this, QStringLiteral("cmdSAv")};

    Alternativ optHämta{*this, QStringLiteral("optHämta")};
    Etikett lblKlickaH{*this, QStringLiteral("lblKlickaH")};
    Textruta txtFilH{*this, QStringLiteral("txtFilH")};
    Etikett lblFrågaH{*this, QStringLiteral("lblFrågaH")};
    Etikett lblFilH{*this, QStringLiteral("lblFilH")};
    Knapp cmdHJa{*this, QStringLiteral("cmdHJa")};
    Knapp cmdHAv{*this, QStringLiteral("cmdHAv")};

    Alternativ optBytNamn{*this, QStringLiteral("optBytNamn")};
    Etikett lblKlickaBN{*this, QStringLiteral("lblKlickaBN")};
    Textruta txtFilBN1{*this, QStringLiteral("txtFilBN1")};
    Etikett lblSkrivBN{*this, QStringLiteral("lblSkrivBN")};
    Textruta txtFilBN2{*this, QStringLiteral("txtFilBN2")};
    Etikett lblFrågaBN1{*this, QStringLiteral("lblFrågaBN1")};
    Etikett lblFilBN1{*this, QStringLiteral("lblFilBN1")};
    Etikett lblFrågaBN2{*this, QStringLiteral("lblFrågaBN2")};
    Etikett lblFilBN2{*this, QStringLiteral("lblFilBN2")};
    Knapp cmdBNJa{*this, QStringLiteral("cmdBNJa")};
    Knapp cmdBNAv{*this, QStringLiteral("cmdBNAv")};

    Alternativ optTaBort{*this, QStringLiteral("optTaBort")};
    Etikett lblKlickaTB{*this, QStringLiteral("lblKlickaTB")};
    Textruta txtFilTB{*this, QStringLiteral("txtFilTB")};
    Etikett lblFrågaTB{*this, QStringLiteral("lblFrågaTB")};
    Etikett lblFilTB{*this, QStringLiteral("lblFilTB")};
    Knapp cmdTBJa{*this, QStringLiteral("cmdTBJa")};
    Knapp cmdTBAv{*this, QStringLiteral("cmdTBAv")};

    // Hides every panel control (the text boxes keep their texts).
    void Sudda();

protected:
    void Form_Load() override;

private:
    void filLista_Click();
    void cmdSJa_Click();
    void cmdHJa_Click();
    void cmdBNJa_Click();
    void cmdTBJa_Click();
    void cmdBacka_Click();
    // Opens the window afresh: no option chosen, the list as the folder is now.
    void Bygg();
    void VisaFel(const QString& text);
};

// How the openers open the window: afresh, shown, with the save panel (the
// page window) or the load panel (the start menu) chosen. The opener closes
// itself.
enum class SparadeValLäge { Spara, Hämta };
void ÖppnaSparadeVal(SparadeValLäge läge);

// Texts of the window that the tests share.
inline const QString kVäljAlternativFörst = QStringLiteral("Du måste välja något av alternativen till vänster! ");
inline const QString kVäljAlternativFörstRubrik = QStringLiteral("Välj alternativ först !");
inline const QString kFortsättaTillLayout = QStringLiteral("Fortsätta till layoutmenyn? ");
inline const QString kNyOmgångRubrik = QStringLiteral("En ny omgång uppgifter har slumpats.");
inline const QString kTaBortFilRubrik = QStringLiteral("Alla dina gjorda val raderas !");
inline const QString kIngetAttSpara = QStringLiteral("Det finns inga valda uppgifter att spara. ");
QString TaBortFilFråga(const QString& namn);

}  // namespace zok
