// A letter added to itself: the value of the sum against the product, what
// simplifying means, and the plain drill of writing the sum as nL.

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/txt.h"

namespace zok {

using algebrautanexponenter::Bokstav;
using algebrautanexponenter::BokstavOchAntal;
using algebrautanexponenter::Huvudet;
using algebrautanexponenter::kLF;
using algebrautanexponenter::Upprepat;

namespace {

// "q + q + q": the letter n times.
QString Summan(const QString& L, int n) { return Upprepat(L, n, " + "); }

}  // namespace

constexpr Uppgiftshuvud kNr1 = Huvudet(
    60, "Värdet på r+r+r jfrt 3·r", 2, "C",
    "Upptäck att r + r + r + r har samma värde som 4·r för slumpat värde på r. ");

void frmAlgebraUtanExponenter::Nr1(Byte& Nr, bool Kort) {
    // The number and letter are drawn only after Huvud has returned true. On false the method ends
    // with no exercise written, and Nr2 and Nr3 keep the same order.
    if (!Huvud(Nr, Kort, kNr1)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(3, 5, 0);
    // Passing n as an excluded value keeps the letter's value different from the number of terms,
    // so the two factors in B cannot be mixed up. With n = 4 and r = 3, A is 3 + 3 + 3 + 3 and B
    // is 4·3, and both give the printed n * r = 12.
    const int r = SlumpaHeltal(2, 6, n);
    SkrivUppgift(Nr,
                 Txt("Beräkna värdet av ", NyRad(), "#A/ ", Summan(L, n), "# ", kLF, NyRad(), "#B/ ", n, "·", L, "#",
                     NyRad(), "om ", L, " är talet ", r, ". ", NyRad(), "Jämför de två svaren. "),
                 Txt("ÓSvar:Ò ÓBådaÒ uttrycken har #Óvärdet ", n * r, "Ò.# ", NyRad()),
                 Txt("ÓSvar:Ò ÓBådaÒ uttrycken har Óvärdet ", n * r, "Ò. "), 0, 11);
}

constexpr Uppgiftshuvud kNr2 = Huvudet(60, "Vad innebär förenkla?", 3, "B",
                                       "Förenkling innebär att skriva enklare utan att förändra värdet. ");

void frmAlgebraUtanExponenter::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(3, 5, 0);
    // Count and letter are joined with no sign between them, so q taken four times reads 4q. The
    // row serves as the short answer and also opens the solution, which then spells out the
    // product 4·q.
    const QString svar = Txt("ÓSvar:Ò Ó", n, L, "Ò", NyRad());
    SkrivUppgift(Nr,
                 Txt("Skriv uttrycket ", kLF, "#", Summan(L, n), "# ", kLF,
                     " förenklat utan att dess värde förändras. "),
                 Txt(svar, "(", n, L, " betyder ", n, "·", L, ". ", NyRad(),
                     "Förenkla innebär att skriva uttrycket på ett enklare sätt utan att dess värde förändras.) "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3 = Huvudet(60, "Förenkla d + d + d ", 2, "CD",
                                       "Förenkla p + p + p + p till 4·p (skrivs 4p). ");

void frmAlgebraUtanExponenter::Nr3(Byte& Nr, bool Kort, Byte MinstaAntal, Byte StörstaAntal,
                                   const QString& FromBokstav, const QString& TomBokstav) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // Nr1 and Nr2 fix the count at 3 to 5, but here the caller's limits for count and letter are
    // handed on to BokstavOchAntal. Summan and the answer must use the same drawn pair, or the sum
    // and nL would disagree.
    const auto [L, n] = BokstavOchAntal(MinstaAntal, StörstaAntal, 2, 7, FromBokstav, TomBokstav);
    const QString svar = Txt("ÓSvar:Ò Ó", n, L, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Förenkla ", kLF, "#", Summan(L, n), "#"), Txt(svar, "(Gångertecknet skrivs inte ut.) "),
                 svar, 0, 11);
}

}  // namespace zok
