// Fractions and words to percent: a half, a quarter, a tenth, hundredths,
// and lists of fractions and phrases in random order.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using procent::kNivåer;
using procent::Rad;
using procent::RadNr;

constexpr Uppgiftshuvud kNr10{
    .version = 99,
    .rubrik = "Hälften till procentform",
    .sökmärken = Sök(kNivåer, 1, "BD"),
    .beskrivning = "Vad innebär hälften i procentform? ",
    .listform = ListEnkel,
};

// Nothing is drawn here, so the text is the same each time. One string serves as both solution and
// answer.
void frmProcent::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString fråga = Txt("Hur många procent motsvarar uttrycket ´´hälften´´? ");
    const QString lösning = Txt("ÓSvar:Ò Hälften motsvarar #Ó50 %.Ò# ");
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
}

constexpr Uppgiftshuvud kNr11{
    .version = 99,
    .rubrik = "En fjärdedel till procentform  ",
    .sökmärken = Sök(kNivåer, 1, "BD"),
    .beskrivning = "25 % är detsamma som en fjärdedel  ",
    .listform = ListEnkel,
};

void frmProcent::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const QString fråga = Txt("Hur många procent motsvarar uttrycket ´´en fjärdedel´´? ");
    const QString lösning = Txt("ÓSvar:ÒEn fjärdedel motsvarar Ó#25 %.#Ò ");
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
}

constexpr Uppgiftshuvud kNr12{
    .version = 99,
    .rubrik = "En tiondel i procentform  ",
    .sökmärken = Sök(kNivåer, 2, "BD"),
    .beskrivning = "10 % är detsamma som en tiondeldel.  ",
    .listform = ListEnkel,
};

// k decides the direction: 1 asks for the words that match 10 %, 2 asks for the percentage that
// matches the words. Question and solution are set in the same branch so that they belong
// together.
void frmProcent::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const Heltal k = SH(1, 2);
    QString fråga, lösning;
    if (k == 1) {
        fråga = Txt("Vad kan man säga i stället för 10 %? ");
        lösning = Txt("ÓSvar: Ò", "10 % är detsamma som Óen tiondelÒ. ");
    } else {
        fråga = Txt("Hur många procent motsvarar uttrycket ´´en tiondel´´? ");
        lösning = Txt("ÓSvar: Ò", "En tiondel motsvararÓ 10 %Ò. ");
    }
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
}

constexpr Uppgiftshuvud kNr13{
    .version = 70,
    .rubrik = "Skriv 13/100 i procentform ",
    .sökmärken = Sök(kNivåer, 2, "BD"),
    .beskrivning = "Givet ett bråk med täljaren mellan 2 och 98. Nämnaren är 100. Skall skrivas med "
                   "procenttecken. ",
};

// The numerator is also the answer, since percent means hundredths: 13/100 is 13 %.
void frmProcent::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    Heltal t = 0;
    // Numerators that share a factor with 100 are redrawn, so the fraction cannot be shortened. 15
    // falls away because of the factor 5, while 13 stays. Even numbers fall away too.
    do t = SH(3, 97);
    while (SGF(t, 100) != 1);
    const QString ord = TalTillText(t, true);

    const QString svar = Txt("#ÓSvar: ", t, " %Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv bråket ß", t, "÷100¶ i procentform (med procenttecken). "),
                 Txt("(Procent betyder hundradelar. ", VersalFörst(ord), " hundradelar = ", ord,
                     " procent.) ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr14{
    .version = 99,
    .rubrik = "1/2, 1/4, 1/10, 1/50 till procentform ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "1/2, 1/4, 1/10, 1/50 skrivs i slumpad ordning. Skall skrivas i procentform ",
    .listform = ListEnkel,
};

// One loop builds question and answer side by side, so each letter stands by the same fraction in
// both. The row comes from the random order and the letter from the place in the list.
void frmProcent::Nr14(Byte& Nr, bool Kort) {
    struct Bråk { const char* bråk; const char* procent; };
    // Fraction and percentage are fixed texts that nothing checks against each other, so they must
    // be changed together. The number of rows must also match the letters, the loop limit and the
    // argument to SlumpaSiffror.
    static constexpr std::array<Bråk, 4> kBråk{{
        {"ß1÷100¶", "1 %"}, {"ß1÷10¶", "10 %"}, {"ß1÷4¶", "25 %"}, {"ß1÷2¶", "50 %"}}};
    static constexpr std::array<const char*, 4> kMärken{"A/ ", "B/ ", "C/ ", "D/ "};
    if (!Huvud(Nr, Kort, kNr14)) return;
    const QString ordning = SlumpaSiffror(4, false);

    QString fråga = Txt("Skriv följande bråk i procentform", NyRad());
    QString svar;
    for (int i = 1; i <= 4; ++i) {
        // RadNr gives the row number for place i, counted from 1. If ordning begins with 3, A/
        // gets the third row, 1/4 and 25 %. The letters are indexed directly from 0, hence i - 1u.
        const Bråk& b = Rad(kBråk, RadNr(ordning, i));
        // The gap separates the items, so the last one goes without.
        const char* mellanrum = i < 4 ? "    " : "";
        fråga += Txt(kMärken[i - 1u], b.bråk, mellanrum, NyRad());
        svar += Txt(kMärken[i - 1u], b.bråk, " = ", b.procent, mellanrum, NyRad());
    }
    fråga += NyRad();

    const QString lösning = Txt("ÓSvar: Ò", svar);
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 18);
}

constexpr Uppgiftshuvud kNr20{
    .version = 99,
    .rubrik = "Hälften, Var fjärde, Var tionde till procent",
    .sökmärken = Sök(kNivåer, 2, "B"),
    .beskrivning = "Hälften, Var fjärde, Var tionde till procent i slumpad ordning skall skrivas i "
                   "procentform. ",
    .listform = ListEnkel,
};

// Built in the same way as Nr14, with three phrases instead of four fractions. The solution starts
// with a line break so that A/ begins on a line of its own.
void frmProcent::Nr20(Byte& Nr, bool Kort) {
    struct Uttryck { const char* uttryck; const char* procent; };
    static constexpr std::array<Uttryck, 3> kUttryck{{
        {"Hälften", "50 %"}, {"Var fjärde", "25 %"}, {"Var tionde", "10 %"}}};
    static constexpr std::array<const char*, 3> kMärken{"A/ ", "B/ ", "C/ "};
    if (!Huvud(Nr, Kort, kNr20)) return;
    const QString ordning = SlumpaSiffror(3, false);

    QString fråga = Txt("Skriv följande uttryck i procentform ", NyRad());
    QString lösning = Txt("ÓSvar: Ò", NyRad());
    for (int i = 1; i <= 3; ++i) {
        const Uttryck& u = Rad(kUttryck, RadNr(ordning, i));
        fråga += Txt(kMärken[i - 1u], u.uttryck, NyRad());
        lösning += Txt(kMärken[i - 1u], u.uttryck, " motsvarar #Ó", u.procent, "Ò# ", NyRad());
    }

    SkrivUppgift(Nr, fråga, lösning, lösning, 2, 11);
}

constexpr Uppgiftshuvud kNr21{
    .version = 70,
    .rubrik = "1/2, 1/4, 3/4, 1/5, 2/5, 3/5, 4/5  i  => %  ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Tre bråk slumpas med nämnarna resp 2, 4 och 5. Skall omvandlas till procentform. ",
};

// Takes one fraction each with denominator 2, 4 and 5 and puts them in random order. The solution
// shows how each is extended to hundredths, and the answer then repeats the percentages.
void frmProcent::Nr21(Byte& Nr, bool Kort) {
    struct Förlängning { const char* bråk; const char* procent; const char* rad; };
    // The order of the rows matters: row 1 is the half, rows 2 and 3 the quarters and rows 4 to 7
    // the fifths, and val draws within these groups. The factor in the third text is 100 divided
    // by the denominator: 50, 25 or 20.
    static constexpr std::array<Förlängning, 7> kFörlängning{{
        {"ß1÷2¶", "50 %", "ß1÷2¶ = ß50·1÷50·2¶ = ß50÷100¶ = 50 % "},
        {"ß1÷4¶", "25 %", "ß1÷4¶ = ß25·1÷25·4¶ = ß25÷100¶ = 25 % "},
        {"ß3÷4¶", "75 %", "ß3÷4¶ = ß25·3÷25·4¶ = ß75÷100¶ = 75 % "},
        {"ß1÷5¶", "20 %", "ß1÷5¶ = ß20·1÷20·5¶ = ß20÷100¶ = 20 % "},
        {"ß2÷5¶", "40 %", "ß2÷5¶ = ß20·2÷20·5¶ = ß40÷100¶ = 40 % "},
        {"ß3÷5¶", "60 %", "ß3÷5¶ = ß20·3÷20·5¶ = ß60÷100¶ = 60 % "},
        {"ß4÷5¶", "80 %", "ß4÷5¶ = ß20·4÷20·5¶ = ß80÷100¶ = 80 % "}}};
    if (!Huvud(Nr, Kort, kNr21)) return;
    // One row number from each group, so no denominator comes twice. A row added to the table
    // would shift these bounds.
    const std::array<Heltal, 3> val{1, SH(2, 3), SH(4, 7)};
    const QString ordning = SlumpaSiffror(3, false);
    std::array<const Förlängning*, 3> post{};
    // There are two lookups: ordning picks a place in val, and val gives the row of the table.
    // With val = 1, 3, 6 and the order 2, 3, 1, the letters A, B and C get 3/4, 3/5 and 1/2.
    for (int i = 1; i <= 3; ++i) post[i - 1u] = &Rad(kFörlängning, Rad(val, RadNr(ordning, i)));
    // The pointers refer to the static table, so they stay valid and the rows are not copied. The
    // names A, B and C match the letters in the text.
    const auto& [A, B, C] = post;

    const QString svar = Txt("ÓSvar: Ò ", NyRad(), "#ÓA/ ", A->bråk, " = ", A->procent, "Ò# ", NyRad(),
                             "#ÓB/ ", B->bråk, " = ", B->procent, "Ò# ", NyRad(), "#ÓC/ ", C->bråk, " = ",
                             C->procent, "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Omvandla till procentform ", NyRad(), "#A/ ", A->bråk, " #", NyRad(), "#B/ ", B->bråk,
                     " #", NyRad(), "#C/ ", C->bråk, " #", NyRad()),
                 Txt("#(A/ ", A->rad, "# ", NyRad(), "#B/ ", B->rad, "# ", NyRad(), "#C/ ", C->rad, ")# ",
                     NyRad(), svar),
                 svar, 2, 17);
}

}  // namespace zok
