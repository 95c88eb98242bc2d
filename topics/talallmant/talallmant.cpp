/*
 * Connects type numbers 1 to 41 with the methods that write the exercises, and holds a small table
 * of primes and an empty template exercise. The constructor fills the route table once, binding
 * each method to the object under construction. Declaring a new type in the class is not enough to
 * make it reachable by number; it also needs an entry in that table.
 */
#include "topics/talallmant/talallmant.h"
#include "topics/talallmant/talallmant_intern.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

frmTalAllmant::frmTalAllmant() {
    // No type draws a figure.
    m_figurBaraMedFigurmetod = true;
    using T = frmTalAllmant;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},   {2, Metod(this, &T::Nr2)},   {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},   {5, Metod(this, &T::Nr5)},   {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},   {8, Metod(this, &T::Nr8)},   {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)}, {11, Metod(this, &T::Nr11)}, {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)}, {14, Metod(this, &T::Nr14)}, {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)}, {17, Metod(this, &T::Nr17)}, {18, Metod(this, &T::Nr18)},
        {19, Metod(this, &T::Nr19)}, {20, Metod(this, &T::Nr20)}, {21, Metod(this, &T::Nr21)},
        {22, Metod(this, &T::Nr22)}, {23, Metod(this, &T::Nr23)}, {24, Metod(this, &T::Nr24)},
        {25, Metod(this, &T::Nr25)}, {26, Metod(this, &T::Nr26)}, {27, Metod(this, &T::Nr27)},
        {28, Metod(this, &T::Nr28)}, {29, Metod(this, &T::Nr29)}, {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31)}, {32, Metod(this, &T::Nr32)}, {33, Metod(this, &T::Nr33)},
        {34, Metod(this, &T::Nr34)}, {35, Metod(this, &T::Nr35)}, {36, Metod(this, &T::Nr36)},
        {37, Metod(this, &T::Nr37)}, {38, Metod(this, &T::Nr38)}, {39, Metod(this, &T::Nr39)},
        {40, Metod(this, &T::Nr40)}, {41, Metod(this, &T::Nr41)},
    });
}


Heltal frmTalAllmant::Prim(int TalIn) {
    static constexpr std::array<Heltal, 10> k{11, 13, 17, 19, 23, 29, 31, 37, 41, 43};
    // The check must come before the lookup, since TalIn counts from 1 and the index is not
    // checked.
    if (TalIn < 1 || TalIn > 10) return 0;
    return k[static_cast<std::size_t>(TalIn - 1)];
}

constexpr Uppgiftshuvud kNr99{
    .version = 130715,
    .rubrik = " ",
    .beskrivning = " ",
};

void frmTalAllmant::Nr99(Byte& Nr, bool Kort) {
    // The result is kept and not acted on at once, because the tags below are to be set whichever
    // way Huvud answers.
    const bool vidare = Huvud(Nr, Kort, kNr99);
    // The tags join two rules, which one header record cannot hold.
    Plats(Nr).Sökmärken = Sök2("123yst", "d", 3).Bygg() + Sök2("YST", "d", 2).Bygg();
    if (!vidare) return;
    // Leaves the question empty and the solution with only its label.
    Plats(Nr).Uppgiftstext.clear();
    Plats(Nr).Lösningstext = Txt("ÓSvar:Ò  ", NyRad());
}

}  // namespace zok
