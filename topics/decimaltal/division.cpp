// Dividing decimals by expanding the fraction until the divisor is whole.

#include "topics/decimaltal/decimaltal.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <algorithm>

namespace zok {

using namespace decimaltal;

namespace {

// t · 10^e written with its decimals (e below 0 divides).
QString Skalat(long long t, int e) { return e >= 0 ? Dec(t * Tiopotens(e), 0) : Dec(t, -e); }

}  // namespace

// The title has its own typeset fraction in listform, so Nr38 starts through HuvudMedListrubrik
// where Nr39 and Nr40 use Huvud.
constexpr Uppgiftshuvud kNr38{
    .version = 60,
    .rubrik = "Dividera 0,16 / 0,02 ",
    .sökmärken = Sök(kNivåer, 5, "CH"),
    .beskrivning = "Division mellan två tal med decimalkomma. I facit förlängs först till heltal. ",
    .listform = {Listform::Slag::Enkel, "Dividera ß0,16÷0,02¶ "},
};

// Builds the exercise backwards from its quotient b: the dividend is a · b and the divisor a, both
// scaled down by the same power of ten, so the division always comes out even. With a = 2, b = 8
// and sk = 2 it reads 0,16 / 0,02 and is expanded by 100 to 16 / 2 = 8.
void frmDecimaltal::Nr38(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr38)) return;
    const int a = SH(2, 9);
    const int b = SH(2, 9, a);
    const int p = a * b;
    const int sk = SH(1, 2) == 1 ? 2 : 3;
    // sk is at most 3, so the limit of three decimals does not make Dec round. A product ending in
    // 0 loses that zero: 10 with sk = 2 is written 0,1, and expanding by 100 still gives 10.
    const QString P = Dec(p, sk, 3), A = Dec(a, sk, 3);
    const QString lösning = Txt("(Divisionen kan ses som bråket ", "#ß", P, "÷", A, "¶# ", ". Bråket kan förlängas med ",
                                Tiopotens(sk), ", så det blir #ß", p, "÷", a, "¶# = ", b, ".) ", NyRad(), "ÓSvar: ", b,
                                "Ò", NyRad(), NyRad(), "(Förlängning ändrar inte svaret.) ");
    // The short answer is the worked solution's answer line, so an answers-only
    // sheet and a repeated exercise show the quotient too.
    SkrivUppgift(Nr, Txt("Dividera ", NyRad(), "#", P, " / ", A, "#"), lösning, Txt("ÓSvar: ", b, "Ò"), 0, 11);
}

constexpr Uppgiftshuvud kNr39{
    .version = 130422,
    .rubrik = "861 / 0,07 = ? / 7 ",
    .sökmärken = Sök(kNivåer, 5, "BD"),
    .beskrivning = "Täljaren ett heltal , nämnaren ett ensiffrigt tio-, hundra- eller tusental. Beräkna täljaren så "
                   "att nämnaren blir ett ental. Förberedelse för hur man skall tänka vid div. utan miniräknare.  ",
};

// Asks for the numerator that keeps the quotient when the denominator e / 10^m is replaced by e.
// The answer is t · 10^m: for t = 861, e = 7 and m = 2, 861 / 0,07 equals 86100 / 7.
void frmDecimaltal::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    const int e = SH(3, 9);
    int t = 0;
    // Redraws until e divides t, so that the quotient is a whole number. Each e from 3 to 9 has
    // multiples in the range, so the loop ends.
    do t = SH(101, 999);
    while (t % e != 0);
    const int m = SH(1, 3);
    const long long f = Tiopotens(m);
    const QString svar = Txt("ÓSvar:Ò ", "Täljaren skall vara Ó", t * f, "Ò ", NyRad());
    const QString lösning = Txt(svar, "(Både täljare och nämnare multipliceras med ", f, ". ",
                                "Då blir kvoten vid divisionen fortfarande lika stor. Bråket har förlängts med ", f,
                                ".) ", NyRad(), NyRad());
    SkrivUppgift(Nr,
                 Txt("Vilket tal skall stå i täljaren efter likamedtecknet för att divisionen mellan täljare och "
                     "nämnare skall ge samma svar? ",
                     NyRad(), "#ß", t, "÷", Dec(e, m, 3), "¶ = ß?÷", e, "¶#  "),
                 lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr40{
    .version = 130422,
    .rubrik = "Beräkna 86,4 / 0,07 utan miniräknare   ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Täljaren i bråket har en två eller tre decimaler, nämnaren också. Bråket kan förlängas med 10, 100 "
                   "eller 1000 så att nämnaren blir ett ental.  ",
};

// Divides t / 10^n by e / 10^m. With t = 861, n = 1, e = 7 and m = 2 the question is 86,1 / 0,07,
// the expanded form 8610 / 7 and the quotient 1230. With n = 3 and m = 1 it is 0,861 / 0,7, then
// 8,61 / 7 and 1,23.
void frmDecimaltal::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const int e = SH(3, 9);
    int t = 0;
    // Divisibility by e makes t / e below exact in integer division. A last digit 0 is refused
    // because Dec would drop it and show fewer than n decimals.
    do t = SH(101, 999);
    while (t % e != 0 || t % 10 == 0);
    const int m = SH(1, 3);
    const int n = SH(1, 3, m);
    // The quotient (t / e) · 10^(m - n), exactly from the whole numbers.
    const QString Q = Skalat(t / e, m - n);
    const QString svar = Txt("ÓSvar:Ò Kvoten blir Ó", Q, "Ò ", NyRad());
    // Only the denominator has to become whole, so the expansion is by 10^m and the numerator may
    // keep decimals when n is larger than m.
    const QString lösning = Txt(svar, "(Täljare och nämnare multipliceras först med ", Tiopotens(m), " till ß",
                                Skalat(t, m - n), "÷", e, "¶ ",
                                "som ger rätt svar eftersom förlängning inte ändrar ett bråkets värde.) ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna divisionen #ß", Dec(t, n, 3), "÷", Dec(e, m, 3), "¶ utan miniräknare.# ", NyRad()),
                 lösning, svar, 0, 11);
}

}  // namespace zok
