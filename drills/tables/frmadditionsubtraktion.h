#pragma once
// The table drill: the teacher chooses a family (addition and subtraction,
// or multiplication and division), ticks item forms, types the ranges of A
// and B and the number of items; the items go straight into the slots, the
// layout window gets the sheet's headings and sizes, and this window
// unloads itself.

#include "drills/tables/tabelluppgifter.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmAdditionSubtraktion : public Formulär {
public:
    frmAdditionSubtraktion();

    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Etikett Label1{*this, QStringLiteral("Label1")};
    Etikett lblValjTyper{*this, QStringLiteral("lblValjTyper")};
    Etikett lblFleraBlandas{*this, QStringLiteral("lblFleraBlandas")};
    Etikett lblProdukten{*this, QStringLiteral("lblProdukten")};
    Etikett lblMarkeraIntervall{*this, QStringLiteral("lblMarkeraIntervall")};
    Etikett Label3{*this, QStringLiteral("Label3")};
    Etikett Label5{*this, QStringLiteral("Label5")};
    Etikett Label2{*this, QStringLiteral("Label2")};
    Etikett Label4{*this, QStringLiteral("Label4")};
    Etikett lblAntalUppgifter{*this, QStringLiteral("lblAntalUppgifter")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAddSub{*this, QStringLiteral("cmdAddSub")};
    Knapp cmdMultDiv{*this, QStringLiteral("cmdMultDiv")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Kryssruta chkAlla{*this, QStringLiteral("chkAlla")};
    Kontrollfält<Kryssruta> chkAS{*this, QStringLiteral("chkAS"), 1, 6};
    Kontrollfält<Bildruta> pctAS{*this, QStringLiteral("pctAS"), 1, 6};
    Textruta txtTal1Från{*this, QStringLiteral("txtTal1Från")};
    Textruta txtTal1Till{*this, QStringLiteral("txtTal1Till")};
    Textruta txtTal2Från{*this, QStringLiteral("txtTal2Från")};
    Textruta txtTal2Till{*this, QStringLiteral("txtTal2Till")};
    Textruta txtAntalUppgifter{*this, QStringLiteral("txtAntalUppgifter")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};

    bool RäknesättValt = false;
    bool AddSubValt = false;
    bool MultDivValt = false;

protected:
    void Form_Load() override;

private:
    void VäljFamilj(Tabellfamilj familj);
    void cmdFortsätta_Click();
};

// The six item forms as the pictures show them.
QString Formbild(Tabellfamilj familj, int form);

// The refusals of "Fortsätt", in the order they are checked: message and title.
struct Vägran {
    QString text, titel;
};
const Vägran& TabellVägran(int nr);   // 1..10
inline constexpr int kTabellVägranAntal = 10;
inline const QString kDublettFråga =
    QStringLiteral("                                     Vill du fortsätta ändå ?  ");
inline const QString kDublettRubrik =
    QStringLiteral("Dina val ger inte tillräckligt många olika uppgifter. Du får dubletter. ");

}  // namespace zok
