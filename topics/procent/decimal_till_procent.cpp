// Decimal form to percent: hundredths, tenths and thousandths, numbers
// below 0,1 and between 1 and 10 multiplied by 100.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using procent::kNivåer;

namespace {

// A template because callers pass either a number or a text that already has its decimals. The
// line break is left to the caller.
template <class P>
QString Svarsrad(const P& procent) { return Txt("#ÓSvar: ", procent, " %Ò#"); }

// Expects the number already written as text, since the number of decimals differs between the
// types.
QString Fråga(const QString& decimaltal) {
    return Txt("Skriv decimaltalet ", decimaltal, " i procentform. ");
}

// Kind k = 1: 101..999, else 11..99; never a last digit 0.
Heltal TalUtanSlutnolla(Heltal k) {
    Heltal m = 0;
    // A final zero would cost the number a decimal: 370 would become 3,70, which is the same as
    // 3,7. Redrawing keeps the number of decimals that k stands for.
    do m = k == 1 ? SH(101, 999) : SH(11, 99);
    while (m % 10 == 0);
    return m;
}

}  // namespace

constexpr Uppgiftshuvud kNr35{
    .version = 70,
    .rubrik = "Skriv 0,08 i procentform ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Givet ett decimaltal med två decimaler.. Skall skrivas i procentform. Antalet procent "
                   "blir ensiffrigt",
};

// pr is both the number of hundredths and the answer: 8 gives 0,08 and 8 %. The draw stops at 9,
// so the tenths digit is zero.
void frmProcent::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    const Byte pr = TillByte(SH(2, 9));
    const Enkel d = CSng(pr / 100.0);
    const QString svar = Txt(Svarsrad(pr), NyRad());
    SkrivUppgift(Nr, Fråga(TalTillSträng(d, 2, false)),
                 Txt("(Decimaltalet betyder ", TalTillText(pr), " hundradelar. ",
                     "Procent betyder också hundradelar.) ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr36{
    .version = 70,
    .rubrik = "Skriv 0,23 i procentform ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Givet ett decimaltal med två decimaler. #0,20 < talet < 0,96.# Skall skrivas i "
                   "procentform. ",
};

// Splits n into tenths t and hundredths u, so that the solution can add them up: 23 gives 2/10 +
// 3/100 = 20/100 + 3/100 = 23/100.
void frmProcent::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    Byte n = 0, t = 0, u = 0;
    do {
        n = TillByte(SH(21, 95));
        t = static_cast<Byte>(n / 10);
        // With u = 0 there would be no hundredths to add, and the solution writes "hundradelar" in
        // the plural, which suits u from 2 up. Equal digits, as in 33, are redrawn so that the two
        // places can be told apart. As n is at least 21, t is at least 2.
        u = static_cast<Byte>(n % 10);
    } while (u == 0 || u == 1 || t == u);
    const Enkel d = CSng(n / 100.0);
    const QString svar = Txt(Svarsrad(n), NyRad());
    SkrivUppgift(Nr, Fråga(TalTillSträng(d, 2, false)),
                 Txt("(Decimaltalet betyder ", TalTillText(t), " tiondelar och  ", TalTillText(u),
                     " hundradelar.  ", NyRad(),
                     "#ß", t, "÷10¶ + ß", u, "÷100¶ = ß", 10 * t, "÷100¶ + ß", u, "÷100¶ = ß", n, "÷100¶ #",
                     NyRad(),
                     VersalFörst(TalTillText(n)), " hundradelar = ", TalTillText(n), " procent.) ", NyRad(),
                     svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr37{
    .version = 70,
    .rubrik = "Skriv 0,3 i procentform ",
    .sökmärken = Sök(kNivåer, 5, "CD"),
    .beskrivning = "Ett decimaltal med en decimal och mindre än ett skall skrivas i procentform.  ",
};

void frmProcent::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    // A multiple of ten from 10 to 90, so the number has one decimal but is still counted in
    // hundredths.
    const Byte m = TillByte(Gånger16(10, SH(1, 9)));
    const Enkel d = CSng(m / 100.0);
    const QString svar = Txt("#ÓSvar:  ", m, " %Ò# ", NyRad());
    // The step to see is that a zero may be added: for m = 30 the solution goes from 0,3 by way of
    // 0,30 to 30 %.
    SkrivUppgift(Nr, Txt("Skriv ", Taltext(d), " i procentform. "),
                 Txt("#", TalTillSträng(d, 2, false), " = ", TalTillSträng(d, 2, true), " = ", m, " % # ",
                     NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr38{
    .version = 70,
    .rubrik = "Skriv 0,237 i procentform ",
    .sökmärken = Sök(kNivåer, 5, "CD"),
    .beskrivning = "Givet ett decimaltal med 3 decimaler #0,1 < talet < 0,978.# Skall skrivas i procentform. "
                   "Tredje decimalen ej en nolla. ",
};

// Works with the three digits of n as tenths, hundredths and thousandths. For 237 the solution
// adds 200/1000 + 30/1000 + 7/1000 and then shortens 237/1000 by 10 to 23,7/100. The answer comes
// first here, with the explanation in brackets after it.
void frmProcent::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    Heltal n = 0, a = 0, b = 0, c = 0;
    do {
        n = SH(201, 977);
        // The digits are read from the text of n, with places counted from 1. As n lies between
        // 201 and 977, there are three of them.
        const QString siffror = TalTillSträng(n, 0, false);
        a = CInt(LäsTal(TeckenPå(siffror, 1)));
        b = CInt(LäsTal(TeckenPå(siffror, 2)));
        c = CInt(LäsTal(TeckenPå(siffror, 3)));
    } while (n % 10 == 0 || n % 10 == 1 || a < 2 || b < 2);
    const Enkel d = CSng(n / 1000.0);
    // Dividing by 10 leaves one decimal, and since the last digit is not 0 that decimal is not a
    // zero.
    const QString P = TalTillSträng(n / 10.0, 1, true);
    const QString svar = Txt(Svarsrad(P), NyRad());
    SkrivUppgift(Nr, Fråga(TalTillSträng(d, 3, false)),
                 Txt(svar, "[Decimaltalet betyder ", NyRad(),
                     "#ß", a, "÷10¶ + ß", b, "÷100¶ + ß", c, "÷1000¶ = #",
                     "#ß", 100 * a, "÷1000¶ + ß", 10 * b, "÷1000¶ + ß", c, "÷1000¶ = ß", n, "÷1000¶ #",
                     NyRad(),
                     "Dividera täljare och nämnare med 10 (förkorta med 10). Bråket blir ", "ß", P, "÷", 100,
                     "¶ dvs ", TalTillText(10 * a + b, true), " komma ", TalTillText(c, true),
                     " hundradelar. ", NyRad(),
                     "ÓOmvandling mellan decimalform och procentform innebär alltid ´´flyttning´´ av "
                     "decimalkommat 2 stegÒ.] "),
                 svar, 0, 16);
}

constexpr Uppgiftshuvud kNr39{
    .version = 70,
    .rubrik = "Skriv 0,0237 i procentform ",
    .sökmärken = Sök(kNivåer, 5, "CD"),
    .beskrivning = "Givet ett decimaltal #0,01 < talet < 0.1.# Procentformen får en eller två decimaler. ",
};

// k chooses the number of digits: with k = 1, m = 237 gives 0,0237 and 2,37 %, and with k = 2, m =
// 23 gives 0,023 and 2,3 %. Both kinds lie between 0,01 and 0,1.
void frmProcent::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    const Heltal k = SH(1, 2);
    const Heltal m = TalUtanSlutnolla(k);
    // Percentage and decimal number are each calculated from the integer m, so no rounding passes
    // from one to the other. The divisors differ by a factor of 100, which is the two steps the
    // comma moves.
    const Enkel pr = CSng(k == 1 ? m / 100.0 : m / 10.0);
    const Enkel d = CSng(k == 1 ? m / 10000.0 : m / 1000.0);
    const QString svar = Txt(Svarsrad(TalTillSträng(pr, 2, false)), NyRad());
    SkrivUppgift(Nr, Fråga(TalTillSträng(d, 4, false)), Txt(svar, "(Flytta kommat två steg.) ", NyRad()),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr40{
    .version = 70,
    .rubrik = "Skriv 2,37 i procentform ",
    .sökmärken = Sök(kNivåer, 6, "CD"),
    .beskrivning = "Givet ett decimaltal #1 < talet < 9.# Skall skrivas i procentform. ",
};

// The same two kinds as in Nr39, but with numbers above 1, so the answers exceed 100 %: 2,37 gives
// 237 % and 2,3 gives 230 %.
void frmProcent::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const Heltal k = SH(1, 2);
    const Heltal m = TalUtanSlutnolla(k);
    // With one decimal the comma moves past the last digit, so a zero must be added: 23 becomes
    // 230. The percentage is thus whole in both cases and is written without decimals.
    const Heltal pr = k == 1 ? m : Gånger16(10, m);
    const Enkel d = CSng(k == 1 ? m / 100.0 : m / 10.0);
    const QString svar = Txt(Svarsrad(TalTillSträng(pr, 0, false)), NyRad());
    SkrivUppgift(Nr, Fråga(TalTillSträng(d, 2, false)), Txt(svar, "(Flytta kommat två steg.) ", NyRad()),
                 svar, 0, 11);
}

}  // namespace zok
