// Percent to decimal form: whole, tenth and hundredth percentages and
// percentages above 100 divided by 100.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using procent::kNivåer;

namespace {

// The answer line of types 29 to 32.
QString Svarsrad(const QString& D) { return Txt("ÓSvar:  ", D, "Ò ", NyRad()); }
// The answer line of types 33 and 34.
QString SvarsradEnhet(const QString& D) { return Txt("#ÓSvar: ", D, "Ò#", NyRad()); }

// A whole number from låg to hög whose last digit is not 0.
Heltal UtanSlutnolla(double låg, double hög) {
    Heltal d = 0;
    // The range must hold at least one number that does not end in 0, otherwise the loop never
    // ends. The trailing zero is kept out because it would vanish from the decimal form and leave
    // fewer decimals than the type promises.
    do d = SH(låg, hög);
    while (d % 10 == 0);
    return d;
}

}  // namespace

constexpr Uppgiftshuvud kNr29{
    .version = 70,
    .rubrik = "Skriv 3% i decimalform ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Ett ensiffrigt antal procent skall skrivas i decimalform.  ",
};

// One digit of percent gives a zero right after the decimal comma: 7 % becomes 0,07.
void frmProcent::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const Heltal pr = SH(2, 9);
    // Dividing by 100.0 and not 100 keeps the division out of whole numbers, where each of these
    // quotients would be 0.
    const QString svar = Svarsrad(TalTillSträng(CSng(pr / 100.0), 2, false));
    SkrivUppgift(Nr, Txt("Skriv ", pr, " % i decimalform. "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr30{
    .version = 70,
    .rubrik = "Skriv 13% i decimalform ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Ett tvåsiffrigt antal procent (ej delbart med 10) skall skrivas i decimalform. ",
};

void frmProcent::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    // Multiples of 10 are left to type 31, so the answer here has two significant decimals: 13 %
    // becomes 0,13.
    const Heltal pr = UtanSlutnolla(11, 98);
    const QString svar = Svarsrad(TalTillSträng(CSng(pr / 100.0), 2, false));
    SkrivUppgift(Nr, Txt("Skriv ", pr, " % i decimalform. "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr31{
    .version = 70,
    .rubrik = "Skriv 30% i decimalform ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Ett tvåsiffrigt antal procent, delbart med 10, skall skrivas i decimalform. ",
};

void frmProcent::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    // Gives 10, 20 and so on up to 90.
    const Heltal pr = Gånger16(10, SH(1, 9));
    const Enkel D = CSng(pr / 100.0);
    const QString svar = Svarsrad(TalTillSträng(D, 2, false));
    // The solution writes the number first with its zero filled in and then without it, 30 % =
    // 0,30 = 0,3, while the short answer has only the shorter form.
    SkrivUppgift(Nr, Txt("Skriv ", pr, " % i decimalform. "),
                 Txt("#", pr, " % = ", TalTillSträng(D, 2, true), " = ", TalTillSträng(D, 2, false), " # ",
                     NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr32{
    .version = 70,
    .rubrik = "Skriv 13,7% i decimalform ",
    .sökmärken = Sök(kNivåer, 5, "CD"),
    .beskrivning = "Ett tal i procentform #(> 10 %)# och med en decimal #(inte noll)# skall skrivas i "
                   "decimalform. ",
};

void frmProcent::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    // d counts tenths of a percent, so 137 stands for 13,7 %. Dividing by 10 gives the percentage
    // and by 1000 the decimal form, 0,137. As the last digit is not 0, both have exactly the
    // decimals asked for.
    const Heltal d = UtanSlutnolla(111, 989);
    const QString svar = Svarsrad(TalTillSträng(d / 1000.0, 3, true));
    SkrivUppgift(
        Nr, Txt("Skriv ", TalTillSträng(d / 10.0, 1, true), " % i decimalform. "),
        Txt(svar, "(Procent betyder hundradel. Dela med hundra genom att flytta decimalkommat två steg.) ",
            NyRad()),
        svar, 0, 11);
}

constexpr Uppgiftshuvud kNr33{
    .version = 70,
    .rubrik = "Skriv 2,37% i decimalform ",
    .sökmärken = Sök(kNivåer, 6, "CD"),
    .beskrivning = "Givet ett tal i procentform #(< 10 %# och med en eller två decimaler). Skall skrivas i "
                   "decimalform. ",
};

void frmProcent::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    // Chooses the number of decimals in the percentage: two for 1, one for 2.
    const Heltal k = SH(1, 2);
    // The unit of d depends on k: hundredths of a percent for 1, tenths for 2. 237 means 2,37 %
    // and 24 means 2,4 %.
    const Heltal d = k == 1 ? UtanSlutnolla(101, 999) : UtanSlutnolla(11, 99);
    const Enkel P = CSng(k == 1 ? d / 100.0 : d / 10.0);
    // Each divisor is 100 times the one used for P in the same case; change them together. 237
    // gives 0,0237 and 24 gives 0,024.
    const Enkel D = CSng(k == 1 ? d / 10000.0 : d / 1000.0);
    // Four decimals are enough for the longer case, and without filled zeros the shorter one reads
    // 0,024 and not 0,0240.
    const QString svar = SvarsradEnhet(TalTillSträng(D, 4, false));
    SkrivUppgift(Nr, Txt("Skriv ", TalTillSträng(P, 2, false), " % i decimalform. "),
                 Txt(svar, "(Flytta kommat två steg.) ", NyRad()), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr34{
    .version = 70,
    .rubrik = "Skriv 237% i decimalform ",
    .sökmärken = Sök(kNivåer, 7, "CD"),
    .beskrivning = "Givet ett tal i procentform #(100 % < talet < 1000 %).# Skall skrivas i decimalform. ",
};

void frmProcent::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    const Heltal k = SH(1, 2);
    // For k = 1, d is the percentage itself; for k = 2 it counts tens of percent. Since neither
    // draw ends in 0, whole hundreds such as 200 % never come up.
    const Heltal d = k == 1 ? UtanSlutnolla(101, 999) : UtanSlutnolla(11, 99);
    // P is whole in both cases, so it prints without decimals: 237 as it is, 24 as 240 %.
    const Enkel P = CSng(k == 1 ? d : 10.0 * d);
    // Again a hundredth of P: 237 % gives 2,37 and 240 % gives 2,4.
    const Enkel D = CSng(k == 1 ? d / 100.0 : d / 10.0);
    const QString svar = SvarsradEnhet(TalTillSträng(D, 4, false));
    SkrivUppgift(Nr, Txt("Skriv ", TalTillSträng(P, 2, false), " % i decimalform. "),
                 Txt(svar, "(Flytta kommat två steg.) ", NyRad()), svar, 0, 11);
}

}  // namespace zok
