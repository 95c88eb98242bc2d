// Decimals read and written in words: tenths to ten-millionths.

#include "topics/decimaltal/decimaltal.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace decimaltal;

namespace {

// How many digits n gets, before any zeros that k puts in front of them.
enum class Siffror { En, Två, TvåEllerTre };

// One row of settings for Ordexempel, so that the eight word types share one method.
struct Ordtyp {
    // True when the decimal is shown and the words are asked for, false when the words are shown
    // and the decimal is asked for.
    bool läsning;
    // The limits for k, the number of decimals. In the rows below kMin is at least the digit count
    // of the largest n, which keeps each value under 1.
    int kMin, kMax;
    Siffror siffror;
    // The limit passed to Dec. It must not be below kMax, or Dec would round digits away.
    int decimaler;
};

// Draws k and n of one member and writes the slot.
void Ordexempel(Byte Nr, const Ordtyp& t, int typ) {
    // The value is n / 10^k, so k decides both the zeros in the decimal and the name of the unit
    // in words.
    const int k = SH(t.kMin, t.kMax);
    int n = 0;
    switch (t.siffror) {
    // Reading starts at 2 because the question prints the plural ending -delar. Writing may draw
    // 1, which ental handles below.
    case Siffror::En: n = t.läsning ? SH(2, 9) : SH(1, 9); break;
    // A last digit 0 must be avoided: 70 with k = 2 would be written 0,7 while the words still
    // spoke of hundredths.
    case Siffror::Två: n = UtanSlutnolla(11, 99); break;
    // Chooses between two and three digits first, so both lengths are drawn although far more
    // numbers have three digits.
    case Siffror::TvåEllerTre: n = SH(1, 2) == 1 ? UtanSlutnolla(11, 99) : UtanSlutnolla(109, 999); break;
    }
    // For n = 372 and k = 5 this gives 0,00372.
    const QString X = Dec(n, k, t.decimaler);
    const bool ental = !t.läsning && t.siffror == Siffror::En && n == 1;
    // The word for the unit comes from 10^k, at most 10^7 here, which a double holds exactly.
    const QString P = DelarText(static_cast<double>(Tiopotens(k)), ental);
    QString fråga, svar;
    if (t.läsning) {
        // typ affects only the wording of this branch: the flag to TalTillText for type 8, the
        // wider gap for type 7 and the left-out space for type 3.
        const QString W = TalTillText(n, typ == 8);
        const char* V = typ == 7 ? "  utläses " : " utläses ";
        const char* E = typ == 3 ? "" : " ";
        fråga = Txt("Talet ", X, V, W, E, NyRad(), " ........................-delar. ", NyRad(),
                    "(Fyll i den streckade raden.) ");
        // The answer calls TalTillText again with true, whatever flag the question used, and adds
        // the unit that the pupil had to fill in.
        svar = Txt("ÓSvar:Ò ", X, " utläses Ó", TalTillText(n, true), " ", P, "Ò. ");
    } else {
        // Q is used twice, as it stands inside the question and through VersalFörst where it opens
        // the answer sentence.
        const QString Q = Txt(TalTillText(n, true), " ", P);
        fråga = Txt("Skriv talet ", Q, " med hjälp av decimalkomma.  ");
        svar = Txt("ÓSvar:Ò ", VersalFörst(Q), " skrivs Ó", X, "Ò. ");
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// Rows 3, 4, 7 and 8 read decimals; 5, 6, 9 and 10 repeat the same limits in the same order for
// writing them. The last number equals kMax in each row.
constexpr Ordtyp kTyp3{true, 1, 3, Siffror::En, 3};
constexpr Ordtyp kTyp4{true, 4, 7, Siffror::En, 7};
constexpr Ordtyp kTyp5{false, 1, 3, Siffror::En, 3};
constexpr Ordtyp kTyp6{false, 4, 7, Siffror::En, 7};
constexpr Ordtyp kTyp7{true, 2, 3, Siffror::Två, 3};
// Three decimals is the least that keeps a three-digit n below 1: 999 becomes 0,999.
constexpr Ordtyp kTyp8{true, 3, 7, Siffror::TvåEllerTre, 7};
constexpr Ordtyp kTyp9{false, 2, 3, Siffror::Två, 3};
constexpr Ordtyp kTyp10{false, 3, 7, Siffror::TvåEllerTre, 7};

}  // namespace

constexpr Uppgiftshuvud kNr3{
    .version = 70,
    .rubrik = "Hur läser man talet 0,07? ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Talet ´´Noll komma noll sju´´ utläses  sju hundradelar. En värdesiffra - högst tre decimaler. ",
    .listform = ListEnkel,
};
constexpr Uppgiftshuvud kNr4{
    .version = 70,
    .rubrik = "Hur läser man talet 0,00007? ",
    .sökmärken = Sök(kNivåer, 4, "BD"),
    .beskrivning = "Talet ´´Noll komma noll noll noll sju´´ utläses  sju tiotusendelar. En värdesiffra - slumpvis fyra "
                   "till sju decimaler. ",
    .listform = ListEnkel,
};
constexpr Uppgiftshuvud kNr5{
    .version = 70,
    .rubrik = "Skriv 7 tusendelar med decimalkomma ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Skriv talet nio tusendelar med hjälp av decimalkomma. En värdesiffra - högst tre decimaler. ",
    .listform = ListEnkel,
};
constexpr Uppgiftshuvud kNr6{
    .version = 70,
    .rubrik = "Skriv 7 milliondelar med decimalkomma ",
    .sökmärken = Sök(kNivåer, 4, "BD"),
    .beskrivning = "Skriv talet nio hundratusendelar med hjälp av decimalkomma. En värdesiffra - slumpvis 4 - 7 "
                   "decimaler. ",
    .listform = ListEnkel,
};
constexpr Uppgiftshuvud kNr7{
    .version = 70,
    .rubrik = "Hur läser man talet 0,72? ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Talet ´´Noll komma sjuttiotvå´´ utläses  sjuttiotvå hundradelar. Två värdesiffror - två eller tre "
                   "decimaler. ",
    .listform = ListEnkel,
};
constexpr Uppgiftshuvud kNr8{
    .version = 70,
    .rubrik = "Hur läser man talet 0,00372? ",
    .sökmärken = Sök(kNivåer, 4, "BD"),
    .beskrivning = "Talet ´´Noll komma noll noll trehundrasjuttiotvå´´ utläses  trehundrasjuttiotvå "
                   "hundratusendelar. Två/tre värdesiffror - slumpvis fyra till sju decimaler. ",
    .listform = ListEnkel,
};
constexpr Uppgiftshuvud kNr9{
    .version = 70,
    .rubrik = "Skriv 27 tusendelar med decimalkomma ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Skriv talet tjugosju tusendelar med hjälp av decimalkomma. Två värdesiffror - två eller tre "
                   "decimaler. ",
    .listform = ListEnkel,
};
constexpr Uppgiftshuvud kNr10{
    .version = 70,
    .rubrik = "Skriv 127 milliondelar med decimalkomma ",
    .sökmärken = Sök(kNivåer, 4, "BD"),
    .beskrivning = "Skriv talet tjugosju milliondelar med hjälp av decimalkomma. Två värdesiffror - slumpvis tre "
                   "till sju decimaler. ",
    .listform = ListEnkel,
};

// Nothing is drawn unless Huvud returns true. The number passed last must match the row, since
// Ordexempel chooses its wording by it.
void frmDecimaltal::Nr3(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr3)) Ordexempel(Nr, kTyp3, 3);
}
void frmDecimaltal::Nr4(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr4)) Ordexempel(Nr, kTyp4, 4);
}
void frmDecimaltal::Nr5(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr5)) Ordexempel(Nr, kTyp5, 5);
}
// With n = 1 the unit is asked for with ental true, for example 1 and k = 6 for 0,000001.
void frmDecimaltal::Nr6(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr6)) Ordexempel(Nr, kTyp6, 6);
}
void frmDecimaltal::Nr7(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr7)) Ordexempel(Nr, kTyp7, 7);
}
void frmDecimaltal::Nr8(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr8)) Ordexempel(Nr, kTyp8, 8);
}
// With n = 27 and k = 3 the words are answered by 0,027.
void frmDecimaltal::Nr9(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr9)) Ordexempel(Nr, kTyp9, 9);
}
// With n = 127 and k = 6 the answer is 0,000127, where Dec has padded with zeros up to the sixth
// decimal.
void frmDecimaltal::Nr10(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr10)) Ordexempel(Nr, kTyp10, 10);
}

}  // namespace zok
