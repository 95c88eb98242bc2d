// Reading a whole number written in digits and writing a number given in
// words in digits: four digits, five or six digits, seven to nine digits.

#include "topics/talallmant/talallmant.h"
#include "topics/talallmant/talallmant_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using talallmant::kNivåerS23;
using talallmant::LF;

namespace {

// Four different nonzero digits, then at most one of the lower three made 0.
Långt FyrsiffrigtTal() {
    // The later draws pass the digits already taken as extra arguments, so no digit repeats. The
    // order of drawing matters for this: each call can only exclude what has been drawn before it.
    const int ental = SH(1, 9);
    const int tiotal = SH(1, 9, ental);
    const int hundratal = SH(1, 9, ental, tiotal);
    const int tusental = SH(1, 9, ental, tiotal, hundratal);
    std::array<int, 4> d{ental, tiotal, hundratal, tusental};
    const int z = SH(1, 4);
    // A z of 1 to 3 clears the ones, tens or hundreds, and 4 leaves the number without a zero. The
    // thousands digit at index 3 is out of reach, so the length stays four. With ones 3, tens 7,
    // hundreds 2, thousands 5 and z = 2 the result is 5203.
    if (z <= 3) d[static_cast<std::size_t>(z - 1)] = 0;
    return 1000 * d[3] + 100 * d[2] + 10 * d[1] + d[0];
}

// The digits 1-6 in random order from the ones up, then the length and the zeros.
Långt FemEllerSexsiffrigtTal() {
    const QString P = SlumpaSiffror(6, false);
    std::array<Långt, 6> d{};   // ones .. hundred-thousands
    // TeckenNummer counts positions from 1 while the array starts at 0. The string is thus read
    // from the ones upwards: "365214" becomes the number 412563.
    for (int i = 0; i < 6; ++i) d[static_cast<std::size_t>(i)] = TeckenNummer(i + 1, P).toInt();
    // This branch gives five digits by clearing the hundred-thousands. It may also clear the
    // thousands but never the ten-thousands, which is now the leading digit: 412563 becomes 12563
    // or 10563.
    if (SH(0, 1) == 1) {
        d[5] = 0;
        if (SH(1, 2) == 1) d[3] = 0;
    } else {
        // With six digits, either the ten-thousands or the thousands may be cleared, not both, and
        // b = 3 clears neither. The leading digit is left alone.
        const int b = SH(1, 3);
        if (b == 1) d[4] = 0;
        if (b == 2) d[3] = 0;
    }
    // Independently of the choice above, at most one of the three lowest digits is cleared; c = 4
    // keeps them all. From 10563, c = 2 gives 10503.
    const int c = SH(1, 4);
    if (c <= 3) d[static_cast<std::size_t>(c - 1)] = 0;
    return 100000 * d[5] + 10000 * d[4] + 1000 * d[3] + 100 * d[2] + 10 * d[1] + d[0];
}

// Keeps the groups apart so that one draw can be shown both as a plain number and split into
// groups. T and U must stay within 0 to 999, otherwise Tal would carry into the next group and
// Grupperat would print too many digits.
struct Grupper {
    Långt M = 0, T = 0, U = 0;
    Långt Tal() const { return 1000000 * M + 1000 * T + U; }
    // " 12 005 040": the millions as they are, the other groups in three digits.
    QString Grupperat() const {
        return Txt(" ", M, " ", QString::number(T).rightJustified(3, u'0'), " ",
                   QString::number(U).rightJustified(3, u'0'));
    }
};

// Three groups of one, two and three digits in random order; the millions
// never end in 1, so the words never say "en million".
Grupper SjuTillNiosiffrigtTal() {
    // The shuffled digits 1 to 3 decide which group gets which upper limit. "213" gives the
    // millions the limit 100, the thousands 10 and the units 999.
    const QString P = SlumpaSiffror(3, false);
    // A limit is only a ceiling: a group with limit 999 may still come out as 7, which is why
    // Grupperat has to pad with zeros.
    const auto gräns = [&](int plats) {
        const int k = TeckenNummer(plats, P).toInt();
        return k == 1 ? 10 : k == 2 ? 100 : 999;
    };
    Grupper g;
    // Redraws at 11, 21, 31 and so on. The lower bound 2 rules out 1 itself and keeps the millions
    // nonzero, so the number has at least seven digits. Even the smallest limit leaves values that
    // end the loop.
    do g.M = SlumpaHeltal(2, gräns(1), 0);
    while (g.M % 10 == 1);
    g.T = SlumpaHeltal(2, gräns(2), 0);
    g.U = SlumpaHeltal(2, gräns(3), 0);
    return g;
}

// The cast to double loses nothing, since whole numbers are exact up to 2^53 and the numbers here
// stay below a thousand million.
QString Siffror(Långt N) { return TalTillSträng(static_cast<double>(N), 0, false); }

QString LäsSvar(Långt N) {
    return Txt("ÓSvar:Ò Talet ", Siffror(N), " utläses ", NyRad(), "Ó", TalTillText(static_cast<double>(N)), "Ò. ");
}
// Mirror of LäsSvar: here the words are given and the digits stand between the Ó and Ò marks. The
// marks come in pairs, so a change to the text must keep both.
QString SkrivSvar(Långt N) {
    return Txt("ÓSvar:Ò Talet ", NyRad(), TalTillText(static_cast<double>(N)), NyRad(), " skrivs Ó", Siffror(N),
               "Ò. ");
}
QString SkrivFråga(Långt N) {
    return Txt("Skriv talet ", NyRad(), TalTillText(static_cast<double>(N)), NyRad(), " med siffror. ");
}

}  // namespace

constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Läs 4 -siffrigt tal",
    .sökmärken = Sök(kNivåerS23, 1, "BD"),
    .beskrivning = "Talet skrivet med siffror. 4-siffrigt. Oftast med minst en nolla . ",
};

void frmTalAllmant::Nr1(Byte& Nr, bool Kort) {
    // When Huvud returns false the method ends before any number is drawn. The other types here
    // follow the same pattern.
    if (!Huvud(Nr, Kort, kNr1)) return;
    const Långt N = FyrsiffrigtTal();
    const QString svar = LäsSvar(N);
    SkrivUppgift(Nr, Txt("Hur läser man talet ", Siffror(N), "? "), svar, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Skriv 4 -siffrigt tal med siffror ",
    .sökmärken = Sök(kNivåerS23, 2, "BD"),
    .beskrivning = "Talet är skrivet som text. Skall skrivas med siffror. 4-siffrigt. Oftast minst en nolla.  ",
};

void frmTalAllmant::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    // Question and answer must be built from the same N, so it is drawn once and passed to both
    // helpers.
    const Långt N = FyrsiffrigtTal();
    const QString svar = SkrivSvar(N);
    SkrivUppgift(Nr, SkrivFråga(N), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Läs 5 eller 6 -siffrigt tal",
    .sökmärken = Sök(kNivåerS23, 3, "BD"),
    .beskrivning = "Talet skrivet med siffror. Slumpvis 5 eller 6 -siffrigt. Oftast med minst en nolla . ",
};

void frmTalAllmant::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const Långt N = FemEllerSexsiffrigtTal();
    const QString svar = LäsSvar(N);
    SkrivUppgift(Nr, Txt("Hur läser man talet ", Siffror(N), "? ", NyRad()), svar, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Skriv 5 eller 6-siffrigt tal med siffror ",
    .sökmärken = Sök(kNivåerS23, 4, "BD"),
    .beskrivning = "Talet är skrivet som text. Skall skrivas med siffror. 5- eller 6-siffrigt. Oftast minst en "
                   "nolla.  ",
};

void frmTalAllmant::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const Långt N = FemEllerSexsiffrigtTal();
    const QString svar = SkrivSvar(N);
    SkrivUppgift(Nr, SkrivFråga(N), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr5{
    .version = 60,
    .rubrik = "Läs 7...9 -siffrigt tal",
    .sökmärken = Sök(kNivåerS23, 5, "BD"),
    .beskrivning = "Talet skrivet med siffror. Slumpvis 7, 8 eller 9 -siffrigt. Oftast med minst en nolla . ",
};

void frmTalAllmant::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const Grupper g = SjuTillNiosiffrigtTal();
    // The words follow "Svar: " directly, hence the capital first letter. This bare answer is
    // built first because it is used twice below: as the opening of the explained solution and
    // alone as the short answer.
    const QString svar = Txt("ÓSvar: ", VersalFörst(TalTillText(static_cast<double>(g.Tal()))), "Ò ", LF());
    SkrivUppgift(Nr, Txt("Skriv talet #", g.Tal(), "# med text (bokstäver). "),
                 Txt(svar,
                     "(Lättast om man först ifrån höger delar in talet i grupper om tre siffror så att det blir ",
                     LF(), " #", g.Grupperat(), ".)# "),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr6{
    .version = 60,
    .rubrik = "Skriv 7...9 -siffrigt tal med siffror ",
    .sökmärken = Sök(kNivåerS23, 5, "BD"),
    .beskrivning = "Talet är skrivet som text. Skall skrivas med siffror. 7-, 8- eller 9-siffrigt. Oftast minst "
                   "en nolla.  ",
};

void frmTalAllmant::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const Grupper g = SjuTillNiosiffrigtTal();
    const QString svar = Txt("ÓSvar: ", g.Tal(), "Ò ", LF());
    // The question spells the number out while the hint shows it in groups of three, both from the
    // same g. The # marks around the hint open in one string and close in another.
    SkrivUppgift(Nr, Txt("Skriv talet ", TalTillText(static_cast<double>(g.Tal())), " med siffror. "),
                 Txt(svar, "(Skrivet med indelning från höger i grupper om tre siffror skulle det bli #",
                     g.Grupperat(), ".)# "),
                 svar, 0, 11);
}

}  // namespace zok
