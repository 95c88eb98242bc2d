// Percent and fractions of a variable: a percentage as a decimal
// coefficient (28), a fraction in words as a fractional coefficient (29),
// and N·L/D (30) and L/D (31) with a decimal coefficient.

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/delbarhet.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"

namespace zok {

using algebrautanexponenter::Huvudet;

namespace {

// The letter: a, b or c; x, y or z; p or q; "x" when only the usual letters
// are wanted.
QString DraBokstav() {
    // The group is drawn before the flag is looked at, so a letter is drawn and then dropped when
    // "x" is forced. The flag changes only the returned letter, not the draws made here.
    const int område = SH(1, 3);
    const QString L = område == 1   ? SlumpaBokstav(QStringLiteral("a"), QStringLiteral("c"), false)
                      : område == 2 ? SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false)
                                    : SlumpaBokstav(QStringLiteral("p"), QStringLiteral("q"), false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : L;
}

// A numerator from 2 to D - 1 with no factor in common with D.
int DraTäljare(int D) {
    // D must be at least 3, or the range 2 to D - 1 is empty. From 3 upwards the loop can end,
    // because D - 1 shares no factor with D: D = 3 leaves only 2, and D = 4 rejects 2 and keeps 3.
    int N = 0;
    do N = SH(2, D - 1);
    while (SGF(N, D) != 1);
    return N;
}

// A denominator that divides 100: 4, 5, 10, 20, 25 or 50.
int DraHundradelsnämnare() {
    // Since D divides 100, N/D is a whole number of hundredths and two decimals show it exactly:
    // 1/4 is 0.25 and 1/50 is 0.02. A new denominator such as 8 would break this, as 1/8 needs
    // three decimals.
    switch (SH(1, 6)) {
    case 1: return 4;
    case 2: return 5;
    case 3: return 10;
    case 4: return 20;
    case 5: return 25;
    default: return 50;
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr28 = Huvudet(72, "Hur skriver man 28% av talet x? ", 6, "DC",
                                        "Hur skriver man ett slumpat antal procent av ett tal skrivet med variabel? ");

void frmAlgebraUtanExponenter::Nr28(Byte& Nr, bool Kort) {
    // A false result ends the method before anything is drawn or written.
    if (!Huvud(Nr, Kort, kNr28)) return;
    const QString L = DraBokstav();
    int Pct = 0;
    // Whole tens are drawn again, so the coefficient has two significant decimals: 28 gives 0.28,
    // while 30 would shorten to 0.3. Starting at 11 also keeps out a zero right after the decimal
    // sign.
    do Pct = SH(11, 97);
    while (Pct % 10 == 0);
    // Dividing by 100.0 and not 100 matters: with integers every Pct in the range would give 0.
    const QString svar = Txt("ÓSvar: ", TalTillSträng(Pct / 100.0, 2, true), L, "Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Hur skriver man i matematiken #", Pct, " %# av talet ", L, "? ", NyRad()), svar, svar, 0,
                 11);
}

constexpr Uppgiftshuvud kNr29 = Huvudet(
    72, "Skriv två tredjedelar av talet y ", 6, "DC",
    "Skriv bråkdelar av ett tal givet som variabel. Ej förkortningsbart. Kan ej ges i exakt decimalform. ");

void frmAlgebraUtanExponenter::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const QString L = DraBokstav();
    // 3, 6, 7 or 9: parts without an exact decimal form.
    const int D = SH(3, 9, 4, 5, 8);
    // With no common factor the fraction is already in lowest terms, so the denominator keeps its
    // factor 3 or 7 and the decimals never end. D = 6 leaves only N = 5, and D = 9 leaves 2, 4, 5,
    // 7 or 8.
    const int N = DraTäljare(D);
    // Both ways of writing the answer are given, the letter beside the fraction or in the
    // numerator: for N = 2 and D = 3, 2/3 followed by y, or 2y over 3.
    const QString svar = Txt("ÓSvar: ß", N, "÷", D, "¶", L, " eller ß", N, L, "÷", D, "¶ Ò  ");
    SkrivUppgift(Nr, Txt("Hur skriver man ", TalTillText(N), " ", DelarText(D, false), " av talet ", L, "? ", NyRad()),
                 svar, svar, 0, 11);
}

// The contents list shows the fractions stacked.
constexpr Uppgiftshuvud kNr30 =
    Huvudet(72, "Skriv 3y/5 utan bråkstreck  ", 7, "C",
            "Givet ett bråk av typen 4y/25 där bråket kan skrivas som variabel med decimaltal som koefficient (tex "
            "här 0,16y). ",
            "Skriv ß3y÷5¶ utan bråkstreck  ");

void frmAlgebraUtanExponenter::Nr30(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr30)) return;
    const QString L = DraBokstav();
    const int D = DraHundradelsnämnare();
    const int N = DraTäljare(D);
    // N is smaller than D, so without the cast the integer division would give 0. The quotient is
    // exact at two decimals: 3/25 becomes 0.12 and 19/20 becomes 0.95.
    const QString Dec = TalTillSträng(static_cast<double>(N) / D, 2, false);
    const QString bråk = Txt("ß", N, L, "÷", D, "¶");
    // The full solution goes by way of the fraction times the letter, 3y/5 = 3/5 · y = 0.6y, while
    // the short answer gives only the first and last of these.
    SkrivUppgift(Nr, Txt("Skriv ", bråk, " utan att använda bråkstreck", NyRad()),
                 Txt(bråk, " = ß", N, "÷", D, "¶ · ", L, " = ", Dec, L, " ", NyRad(), "ÓSvar: ", bråk, " = ", Dec, L,
                     "Ò  "),
                 Txt("#ÓSvar: ", bråk, " = ", Dec, L, "Ò#"), 2, 11);
}

constexpr Uppgiftshuvud kNr31 =
    Huvudet(72, "Skriv y/5 utan bråkstreck  ", 7, "C",
            "Givet ett bråk av typen y/25 där nämnaren gör att bråket kan skrivas som variabel med decimaltal som "
            "koefficient (tex här 0,04y). ",
            "Skriv ßy÷5¶ utan bråkstreck  ");

void frmAlgebraUtanExponenter::Nr31(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr31)) return;
    const QString L = DraBokstav();
    const int D = DraHundradelsnämnare();
    // The numerator is fixed at 1, so no reduction check is needed. It is written 1.0 to force a
    // floating-point division; D = 25 gives 0.04.
    const QString Dec = TalTillSträng(1.0 / D, 2, false);
    const QString bråk = Txt("ß", L, "÷", D, "¶");
    SkrivUppgift(Nr, Txt("Skriv ", bråk, " utan att använda bråkstreck", NyRad()),
                 Txt(bråk, " = ß1÷", D, "¶ · ", L, " = ", Dec, L, " ", NyRad(), "ÓSvar: ", bråk, " = ", Dec, L, "Ò  "),
                 Txt("#ÓSvar: ", bråk, " = ", Dec, L, "Ò#  "), 2, 11);
}

}  // namespace zok
