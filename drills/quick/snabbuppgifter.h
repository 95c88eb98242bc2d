#pragma once
// The items of a quick mental-arithmetic sheet ("16 snabba"): short
// equations in the four operations with one number left as a dotted blank,
// at one of five levels, all different from one another. The items are
// drawn into a list; the window writes the slots only when the whole sheet
// could be drawn.

#include "core/omvandla.h"

#include <QString>

#include <array>
#include <vector>

namespace zok {

// Operations 1 addition, 2 subtraction, 3 multiplication, 4 division; an
// operation o owns the item forms 3o - 2 .. 3o. Every item is built from A,
// B and R = A + B (forms 1-6) or R = A · B (forms 7-12): the addition forms
// state A + B = R, the subtraction forms R - B = A, the multiplication forms
// A · B = R, the division forms R ÷ B = A, one number blank.
struct Snabbuppgift {
    Byte Uppgiftsform = 0;
    Heltal Tal1 = 0;       // A
    Heltal Tal2 = 0;       // B
    Heltal Resultat = 0;   // R
    QString Nyckel;        // form, A and B as decimal texts joined
};

// What a generation gave: the items, or (klar false) fewer items when more
// than 1000 draws were rejected as duplicates.
struct Snabbomgång {
    std::vector<Snabbuppgift> uppgifter;
    int Dubletter = 0;
    bool klar = false;
};

inline constexpr int kSnabbaDubletterHögst = 1000;

// räknesätt[o] for o = 1..4 (index 0 unused): the ticked operations, at
// least one; nivå 1..5; n 1..100 items.
Snabbomgång SlumpaSnabbuppgifter(const std::array<bool, 5>& räknesätt, int nivå, int n);

// The question (with the blank) and the answer (the equation completed, the
// missing number in bold except in form 12) of an item.
QString Snabbfråga(const Snabbuppgift& u);
QString Snabbsvar(const Snabbuppgift& u);

// The message when the choices cannot give n different items, and its title.
QString FörFåOlikaSnabbaText(int n);
inline const QString kBeklagarRubrik = QStringLiteral("                  Beklagar !");

}  // namespace zok
