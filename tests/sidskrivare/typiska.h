#pragma once
// Slots of typical size: a two-row question with a fraction, a worked
// solution of four rows with fractions and bold, and a one-row answer.

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok::test {

inline void FyllTypiska(int antal) {
    const QString n = NyRad();
    for (int i = 1; i <= antal; ++i) {
        Uppgiftsplats& p = Plats(i);
        const int a = i % 7 + 2, b = i % 5 + 3;
        p.Uppgiftstext = Txt("Förkorta bråket #ß", 2 * a, "÷", 2 * b, "¶# så långt som möjligt och skriv ", n,
                             "svaret i blandad form om det går.");
        p.Lösningstext = Txt("Dela både täljare och nämnare med 2:", n, "#ß", 2 * a, "÷", 2 * b, "¶ = ß", 2 * a,
                             "/2÷", 2 * b, "/2¶ = ß", a, "÷", b, "¶#", n, "Täljaren och nämnaren har nu ingen ",
                             "gemensam faktor.", n, "ÓSvar:Ò #ß", a, "÷", b, "¶#");
        p.Svarstext = Txt("ÓSvar:Ò #ß", a, "÷", b, "¶#");
        p.Uppgiftsmoment = 13;
        p.Uppgiftsnummer = static_cast<Byte>(i % 3 + 1);
    }
    Valda().AntalValda = static_cast<Byte>(antal);
}

}  // namespace zok::test
