// Power notation of a repeated factor: what L^e means, L · L · L written as
// a power, and the values of nL and L^n side by side.

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/markup.h"
#include "core/txt.h"

namespace zok {

using algebrautanexponenter::Bokstav;
using algebrautanexponenter::BokstavOchAntal;
using algebrautanexponenter::Huvudet;
using algebrautanexponenter::kLF;
using algebrautanexponenter::Upprepat;

namespace {

// "p · p · p": the letter e times.
QString Produkten(const QString& L, int e) { return Upprepat(L, e, " · "); }

}  // namespace

constexpr Uppgiftshuvud kNr7 = Huvudet(60, "Skrivsättet p³", 3, "B", "Innebörden av skrivsättet #p^4».#");

void frmAlgebraUtanExponenter::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString L = Bokstav();
    const int e = SlumpaHeltal(3, 5, 0);
    // Power and product are built from the same L and e, so they can't disagree: p with e = 4
    // gives the fourth power and p · p · p · p.
    const QString svar = Txt("ÓSvar:Ò ", Upphöjt(L, e), " är ett kortare skrivsätt för multiplikationen ", kLF,
                             "#Ó", Produkten(L, e), "Ò# ");
    SkrivUppgift(Nr, Txt("Vad menas i matematiken med skrivsättet ", Upphöjt(L, e), "?"), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr8 =
    Huvudet(60, "p·p·p skrivs p³", 2, "DB",
            "Betydelsen av skrivsättet #p^4».# Slumpad exponent 3-7. Endast gemena bokstäver. ");

void frmAlgebraUtanExponenter::Nr8(Byte& Nr, bool Kort, Byte MinstaAntal, Byte StörstaAntal,
                                   const QString& FromBokstav, const QString& TomBokstav) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // The caller's limits for count and letter are handed on together with 3 and 7. The pair that
    // comes back is used for both question and answer, so the number of factors shown equals the
    // exponent.
    const auto [L, e] = BokstavOchAntal(MinstaAntal, StörstaAntal, 3, 7, FromBokstav, TomBokstav);
    const QString svar = Txt("ÓSvar:Ò Ó", Upphöjt(L, e), "Ò ");
    SkrivUppgift(Nr, Txt("Skriv  ", NyRad(), "#", Produkten(L, e), "#", NyRad(), " på ett enklare sätt. "), svar,
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr9 = Huvudet(60, "Värdet av g³ resp 3g", 3, "C", "Förstå skillnaden mellan #p^4»# och 4p. ");

void frmAlgebraUtanExponenter::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(2, 4, 0);
    // The value differs from n so that the two results differ. With n = v = 2, both 2·2 and 2
    // squared would be 4, and the exercise would show no difference; n = 3 and v = 2 gives 6
    // against 8.
    const int v = SlumpaHeltal(2, 4, n);
    // The first factor is already in place, so the loop multiplies n - 1 times: n = 3 and v = 2
    // goes 2, 4, 8. The largest result is 3 to the fourth, 81, so integers hold it exactly.
    int potens = v;
    for (int i = 2; i <= n; ++i) potens *= v;
    // The value of nL comes first and the power second, each with its own working: for n = 3 and v
    // = 2, 3·2 beside 2·2·2.
    const QString svar =
        Txt("ÓSvar:Ò ", NyRad(), "Ó", n, L, " = ", n * v, "  Ò(Räkna ut ", n, "·", v, ")Ó", " ", kLF, "#",
            Upphöjt(L, n), "# ", " = ", potens, "  Ò(Räkna ut ", Upprepat(Txt(v), n, "·"), ") ");
    SkrivUppgift(Nr,
                 Txt("Beräkna värdet av ", n, L, " och värdet av ", "#", Upphöjt(L, n), "# om ", L, " är #talet ", v,
                     ".#"),
                 svar, svar, 0, 11);
}

}  // namespace zok
