// A loan paid off quarterly in equal instalments, and currency: baht to
// kronor and kronor to euro. Every amount shown is computed exactly from
// the drawn whole numbers and rounded half up where it is shown; each row
// of a worked solution is computed from the numbers the rows before show.

#include "topics/pengar/pengar.h"
#include "topics/pengar/pengar_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/decimaltal/decimaltal_intern.h"

namespace zok {

using decimaltal::Dec;
using pengar::DelaAvrundat;

namespace {

constexpr Uppgiftshuvud kNr15{
    .version = 170315,
    .rubrik = "Ber. lån. Kostnad vid viss amortering känd.  ",
    .sökmärken = Sök("S3sytYS", 8, "PRK"),
    .beskrivning = "Kostnaden för amortering plus ränta känd vid ett angivet amorteringstillfälle. Löptiden för "
                   "lånet och räntesatsen givna. Beräkna lånets storlek. ",
};
constexpr Uppgiftshuvud kNr16{
    .version = 190724,
    .rubrik = "Beräkningar mellan  Thai baht och SEK ",
    .sökmärken = Sök("3S2ystTYE", 5, "PRK"),
    .beskrivning = "Givet priset i SEK för ett belopp THB (Thailändska pengar). Beräkna motsvarande kostnad i SEK "
                   "för en måltid betalad med THB. ",
};
constexpr Uppgiftshuvud kNr17{
    .version = 190725,
    .rubrik = "Beräkningar mellan Euro och SEK ",
    .sökmärken = Sök("3S2ystTYE", 4, "PRK"),
    .beskrivning = "En hotellräkning har pris angivet i SEK. En turist vill betala med euro. Hur mycket i euro om "
                   "växelkuren är given? ",
};

}  // namespace

void frmPengar::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const int namnNr = SH(1, 20);
    const bool kvinna = SH(0, 1) == 1;
    const QString N = Namn(namnNr, kvinna);
    const QString hon = kvinna ? QStringLiteral("hon") : QStringLiteral("han");
    const long long T = SH(6, 10);
    const long long r = SH(28, 55);   // tenths of a per cent
    const long long k = SH(4, 8);
    const long long L = 10000LL * SH(5, 10);
    const long long m = 4 * T;
    const long long j = m - k + 1;
    // Payment k is the instalment L/m and a quarter's interest on the j
    // instalments left: L·(4000 + r·j) / (4000·m) kronor.
    const long long C = DelaAvrundat(L * (4000 + r * j) * 100, 4000 * m);   // öre
    const long long D = 4000 + r * j;                                        // D = this / 4000
    // x from the amount and the factor as shown: C / D.
    const long long x = DelaAvrundat(C * 40 * 100000, D);                    // 10^-5
    const long long mx = DelaAvrundat(m * C * 40, D);                        // kronor
    const QString Ctext = Dec(C, 2);
    const QString Ptext = Dec(r * j * 250, 6);   // r/1000 · j / 4 in millionths
    const QString Dtext = Dec(D * 25, 5);
    const QString k1 = Ordningstal(k);
    const QString fråga =
        Txt(N, " har tagit ett lån som skall amorteras bort kvartalsvis på #", T, " år# med lika stora belopp varje gång. ",
            " Vid varje betalningstillfälle skall ", hon, " betala ränta på det som då återstår av lånet.",
            " Räntan beräknas efter årsräntesatsen #", Dec(r, 1, 1, true), " %.# ", "När ", N, " betalade för ", k1,
            " gången kostade det totalt #", Ctext, " kr.# ", "Hur stort lån tog ", hon, " från början? ", NyRad());
    const QString lösning =
        Txt("Antal amorteringar #4 · ", T, " = ", m, "# ", NyRad(), "Amortering per gång x (kr) ",
            "Återstående lån vid ", k1, " betalningen ", m, "x - ", k - 1, "x = ", j, "x (kr) ", NyRad(), "Ränta vid ",
            k1, " betalningen ", "#ß", Dec(r, 3, 5), " · ", j, "x÷4¶ Ã ", Ptext, "x (kr)# ", NyRad(), "Ekvation: ",
            NyRad(), "#x + ", Ptext, "x = ", Ctext, "# ", NyRad(), "#", Dtext, "x  = ", Ctext, "# ", NyRad(),
            "#x  = ß", Ctext, "÷", Dtext, "¶# ", NyRad(), "#x Ã ", Dec(x, 5), "# ", NyRad(), "#", m, "x Ã ", mx,
            "# ", NyRad(), "ÓSvar:Ò Lånet var på #", L, " kr # ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Lånet var på #Ó", L, " krÒ# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 8, 11);
}

void frmPengar::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const bool kvinna = SH(1, 2) == 2;
    const QString N = Namn(SH(1, 21), kvinna);
    const QString hon = kvinna ? QStringLiteral("hon") : QStringLiteral("han");
    long long avvikelse = SH(1, 7);
    if (SH(1, 2) == 1) avvikelse = -avvikelse;
    const long long k = 3062 + avvikelse;   // thousandths of a baht per krona
    const long long S = 1000LL * SH(7, 13, 10);
    const long long M = 5LL * SH(15, 25);
    const long long B = DelaAvrundat(S * 1000, k);   // kronor, as shown
    // The meal's price from a baht's price B / S itself. The price is shown
    // to four decimals, or as many more as the product with M needs to
    // round to that answer (u to d decimals is u·10^d whole).
    const long long X = DelaAvrundat(M * B, S);
    int d = 4;
    while (d < 9 && DelaAvrundat(M * DelaAvrundat(B * decimaltal::Tiopotens(d), S), decimaltal::Tiopotens(d)) != X) ++d;
    const QString ut = Dec(DelaAvrundat(B * decimaltal::Tiopotens(d), S), d, d, true);
    const QString fråga =
        Txt(N, " skall åka till Thailand. ", "På flygplatsen köper ", hon,
            " baht (Thailands valuta som förkortas THB). ", VersalFörst(hon), " köper #", S, " THB# och betalar #", B,
            " SEK# (svenska kronor) för dem. ", NyRad(), "En kväll i Thailand betalade ", hon, " #", M,
            "# baht för maten på en liten restaurang. ",
            "Hur mycket motsvarade det i svenska pengar beräknat på vad ", hon, " betalat för sina baht? ", NyRad());
    const QString svar = Txt("Priset motsvarar #Óungefär ", X, " SEKÒ# ", NyRad());
    const QString lösning =
        Txt(N, " betalade #", B, " SEK# för #", S, " baht.# ", NyRad(), "Varje baht kostade alltså ", NyRad(), "#ß", B,
            "÷", S, "¶  SEK Ã ", ut, " SEK#.", NyRad(), M, " · ", ut, " Ã ", X, NyRad(), "ÓSvar:Ò ", svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

void frmPengar::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const long long hundratal = SH(13, 18);
    const long long P = 100 * hundratal + SH(3, 95);
    const long long E = 885 + SH(1, 6, 5);   // hundredths of a euro per 100 kronor
    const long long F = P * E;                // ten-thousandths of a euro
    const QString fråga = Txt("En turist i Sverige skall betala en hotellräkning på #", P, " SEK# (Svenska kronor). ",
                              "Hon vill betala med valutan euro. ", "Hur mycket bör hon betala om #100 SEK# ungefär motsvarar #",
                              Dec(E, 2, 2, true), " euro?", NyRad());
    const QString svar = Txt("Hon bör betala #Ócirka ", Dec(F, 4, 0), " euro.Ò# ", NyRad());
    const QString lösning =
        Txt("100 SEK motsvarar #", Dec(E, 2, 2, true), " euro.# ", "Varje svensk krona motsvarar då #",
            Dec(E, 4, 4, true), " euro.# ", NyRad(), P, " · ", Dec(E, 4, 4, true), " =  ", Dec(F, 4), " ", NyRad(),
            "ÓSvar:Ò ", svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

}  // namespace zok
