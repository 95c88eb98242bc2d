// Electrical units: the current from the power and the voltage (whole
// numbers), and millivolts, milliamperes or milliwatts in the base unit.

#include "topics/prefix/prefix.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/decimaltal/decimaltal_intern.h"

namespace zok {

using decimaltal::Dec;

namespace {

// Nr56 hands this record to Huvud before it draws a number.
constexpr Uppgiftshuvud kNr56{
    .version = 180214,
    .rubrik = "Givet P och U. Beräkna I. Heltal  ",
    .sökmärken = Sök("32sytYST", 4, "C"),
    .beskrivning = "Givet effekten i en anordning och spänningen över den. Beräkna strömstyrkan genom den. ",
};
constexpr Uppgiftshuvud kNr57{
    .version = 180214,
    .rubrik = "Omvandla mV/mA/mW till V/A/W  ",
    .sökmärken = Sök("32sytYST", 4, "C"),
    .beskrivning = "Omvandla mV/mA/mW till V/A/W. Slumpvis mellan 1 och 9999 milli... till  ",
};

// Looks up a drawn number that counts from 1: i = 1 gives lista[0] and i = 6 gives lista[5]. A
// value outside 1..6 throws IndexFel before the list is read. The array reference fixes the length
// at six, so a table of another length does not compile.
long long Välj(const long long (&lista)[6], int i) {
    if (i < 1 || i > 6) throw IndexFel();
    return lista[i - 1];
}

}  // namespace

void frmPrefix::Nr56(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr56)) return;
    // The resistance and the current are drawn and the voltage and power computed from them, so
    // the division asked for comes out whole. With a = 4 and b = 10, U is 40 and P is 400, and 400
    // / 40 gives back 10. The resistance itself is not shown to the pupil.
    static constexpr long long kMotstånd[6] = {2, 4, 5, 20, 50, 200};
    static constexpr long long kStröm[6] = {2, 3, 5, 8, 10, 16};
    const long long a = Välj(kMotstånd, SH(1, 6));
    const long long b = Välj(kStröm, SH(1, 6));
    const long long U = a * b;
    const long long P = b * U;
    const QString fråga = Txt("Effekten i en resistor är #", P, " watt.# ", "Spänninen över resistorn är #", U,
                              " volt.# ", "Beräkna strömmens styrka genom resistorn. ");
    const QString lösning =
        Txt("Enligt effektlagen kan strömmen beräknas genom att man dividerar effekten med spänningen. ", NyRad(), P,
            " / ", U, " = ", b, "  ", NyRad(), "ÓSvar:Ò  Strömmen genom resistorn är #Ó", b, " ampere.Ò# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò  strömmen genom resistorn är #Ó", b, " ampere.Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 16);
}

void frmPrefix::Nr57(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr57)) return;
    const int u = SH(1, 3);
    const char* enhet = u == 1 ? "V" : u == 2 ? "A" : "W";
    // The number is built digit by digit and then, in half the cases, multiplied by ten, which
    // gives values from 1 to 9990. The third digit is never 0, so a three-digit draw ends in 0
    // only through that factor: 4, 0, 7 gives 407 or 4070.
    long long milli = SH(1, 9);
    const int siffror = SH(1, 3);
    if (siffror >= 2) milli = 10 * milli + SH(0, 9);
    if (siffror == 3) milli = 10 * milli + SH(1, 9);
    if (SH(1, 2) == 1) milli *= 10;
    // The base value is the whole number of millis with the comma moved
    // three places: no text is read back through a number.
    const QString svar = Txt("ÓSvar:Ò ", milli, " m", enhet, " = ", Dec(milli, 3), " ", enhet, "# ", NyRad());
    const QString fråga = Txt("#Omvandla ", milli, " m", enhet, " till ", enhet, "# ", NyRad());
    // The same text serves as both worked solution and answer.
    SkrivUppgift(Nr, fråga, svar, svar, 2, 16);
}

}  // namespace zok
