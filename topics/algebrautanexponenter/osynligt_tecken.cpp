// The hidden multiplication sign with one letter: k·L and L·k written as
// kL, and the value of kL for a value of the letter.

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/txt.h"

namespace zok {

using algebrautanexponenter::Bokstav;
using algebrautanexponenter::Huvudet;

namespace {

// Types 4 and 5: the product in the type's order, the answer kL.
void SkrivEnklare(Byte Nr, bool talFörst) {
    const QString L = Bokstav();
    const int k = SlumpaHeltal(2, 9, 0);
    const QString produkt = talFörst ? Txt(k, "·", L) : Txt(L, "·", k);
    const QString svar = Txt("ÓSvar:Ò Ó", k, L, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", produkt, " på ett enklare sätt "),
                 Txt(svar, "(Både ", L, "·", k, " och ", k, "·", L, " skrivs enklast ", k, L, ".) "), svar, 0, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr4 = Huvudet(60, "Skriv 5·f enklare ", 2, "DB", "5·f skrivs enklare 5f");

void frmAlgebraUtanExponenter::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    SkrivEnklare(Nr, true);
}

constexpr Uppgiftshuvud kNr5 = Huvudet(60, "Skriv f·7 enklare ", 3, "DB", "7·f skrivs enklare 7f");

void frmAlgebraUtanExponenter::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    SkrivEnklare(Nr, false);
}

constexpr Uppgiftshuvud kNr6 = Huvudet(75, "Värdet av 5f om f = 2?", 2, "CH", "5f betyder 5·f");

void frmAlgebraUtanExponenter::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString L = Bokstav();
    const int k = SlumpaHeltal(3, 5, 0);
    const int v = SlumpaHeltal(2, 9, k);
    const QString svar = Txt("ÓSvar:Ò Ó", k * v, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna värdet av ", k, L, " när talet ", L, " har #värdet ", v, ".# "),
                 Txt(svar, "(", k, L, " betyder ", k, "·", L, ".) "), svar, 0, 11);
}

}  // namespace zok
