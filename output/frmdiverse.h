#pragma once
// The side window beside the page window that moves one exercise to another
// place in the order, or removes one or more exercises. Both work on the
// generated slots 1..AntalValda: the slots are reordered or closed up in
// place, nothing is generated again, and the selection and its codes follow
// the new order. The page window's preview then shows the question sheet
// from page 1 again.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmDiverse : public Formulär {
public:
    frmDiverse();

    // Move panel
    Etikett lblNummerNu{*this, QStringLiteral("lblNummerNu")};
    Textruta txtNummerNu{*this, QStringLiteral("txtNummerNu")};
    Etikett lblNyttNummer{*this, QStringLiteral("lblNyttNummer")};
    Textruta txtNyttNummer{*this, QStringLiteral("txtNyttNummer")};
    Knapp cmdOKBytNummer{*this, QStringLiteral("cmdOKBytNummer")};
    Knapp cmdAvbrytBytNummer{*this, QStringLiteral("cmdAvbrytBytNummer")};

    // Remove panel
    Etikett lbl3{*this, QStringLiteral("lbl3")};
    Etikett lbl4{*this, QStringLiteral("lbl4")};
    Etikett lbl5{*this, QStringLiteral("lbl5")};
    Textruta txt1{*this, QStringLiteral("txt1")};
    Knapp cmdTaBortUppgift{*this, QStringLiteral("cmdTaBortUppgift")};
    Knapp cmdAvbrytTaBort{*this, QStringLiteral("cmdAvbrytTaBort")};

    // What the page window's two buttons do: load the window when it is not
    // loaded, caption it, make one panel visible and show it beside the page
    // window.
    void VisaFlytta();
    void VisaTaBort();

protected:
    void Form_Load() override;

private:
    void cmdOKBytNummer_Click();
    void cmdTaBortUppgift_Click();
};

// Moves the exercise in slot a to slot b (1 <= a, b <= AntalValda): the
// slots between close up, the exercise's generated texts and figure go
// with it, and the selection entries follow the slots.
void FlyttaUppgift(int a, int b);

// Removes the exercises whose numbers the list names (numbers separated by
// commas; digits are collected, every other character skipped, so "1 2"
// is 12). Numbers that name no chosen exercise are ignored. The others
// close up, AntalValda becomes their count and the selection follows.
void TaBortUppgifter(const QString& lista);

// Entries 1..AntalValda of the selection from the slots, and the codes.
void UrvaletFrånPlatserna();

// Texts the tests share.
QString FörHögtNummerText(int antal);
inline const QString kOjDå = QStringLiteral("Oj Då !");
inline const QString kBådaNumren = QStringLiteral("Du måste ange nummer både före och efter bytet! ");
inline const QString kSkärpning = QStringLiteral("Skärpning !");
QString FlyttenKlarText(int a, int b);
inline const QString kFlyttenKlar = QStringLiteral("Flytten är klar ");

}  // namespace zok
