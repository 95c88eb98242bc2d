// What a fraction is: the size of one part, parts to a whole, reading a
// fraction aloud, a share as a fraction, the marked part of a row of squares,
// numerator and denominator.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"
#include "topics/procent/procent_intern.h"

#include "core/figurdata.h"
#include "core/markup.h"
#include "core/namn.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "figures/utgeometri.h"

#include <array>

namespace zok {

using brak::BråkHuvud;
using brak::DraRelativtPrim;
using brak::kNivåer;

// Sets exercises on the meaning and wording of simple fractions. Each method hands its header to
// BråkHuvud, returns before any draw if that gives false, then draws its numbers and builds the
// answer text once, for use both inside the worked solution and as the short answer. In the texts
// a fraction is written as ß numerator ÷ denominator ¶. The exercise with squares also leaves a
// parameter string in Plats(Nr), and its drawing method rebuilds the row of squares from that
// string, so the two must agree on the order of the fields.
constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Dela hel i 3 bitar. Hur stor blir varje del? ",
    .sökmärken = Sök(kNivåer, 1, "BDT"),
    .beskrivning = "Förstå bråk med bråkstreck. ",
};

void frmBråk::Nr1(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr1)) return;
    // The sentences put "En" before the word and add "n" for the definite form, as in "pinne" and
    // "pinnen", so a new word must follow the same pattern. The upper limit of the draw below must
    // match the number of words.
    static constexpr std::array<const char*, 8> saker{"pinne", "tårta", "pizza", "planka",
                                                      "bräda", "kaka",  "limpa", "sträcka"};
    const QString w = QString::fromUtf8(procent::Rad(saker, SH(1, 8)));
    // Starts at 3, so halves never occur here.
    const int n = SH(3, 15);
    const QString svar = Txt("ÓSvar:Ò Varje del blir Óen ", DelarText(n, true), "Ò av ", w, "n. ", NyRad());
    SkrivUppgift(Nr, Txt("En ", w, " delas i ", n, " lika stora delar. ", "Hur stor del av ", w, "n blir varje del? "),
                 Txt(svar, "(Skrivs ß1÷", n, "¶ ) "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Hur många 13-delar på en hel? ",
    .sökmärken = Sök(kNivåer, 2, "BDT"),
    .beskrivning = "Förstå bråk med bråkstreck ",
};

// The count asked for is the denominator itself, which the solution confirms as n/n = 1.
void frmBråk::Nr2(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr2)) return;
    const int n = SH(3, 15);
    const QString svar = Txt("ÓSvar:Ò Det behövs Ó", n, " ", DelarText(n), "Ò till en hel. ", NyRad());
    SkrivUppgift(Nr, Txt("Hur många ", DelarText(n), " behövs för att det skall räcka till en hel? "),
                 Txt(svar, "( ß", n, "÷", n, "¶ = 1 ) "), svar, 0, 11);
}

// The heading has the fraction as plain 6/11, while egenText carries the same fraction in markup.
constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Läs ut bråket 6/11 ",
    .sökmärken = Sök(kNivåer, 1, "BD"),
    .beskrivning = "Läs ett bråk med bara täljare och nämnare. ",
    .listform = {.egenText = "Läs ut bråket ß6÷11¶ "},
};

// t is at least 2, so the name of the parts is always in the plural, and n is at least t + 3, so
// the fraction is below one.
void frmBråk::Nr3(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr3)) return;
    const int t = SH(2, 7);
    int n;
    // Redraws until the fraction is in lowest terms. For t = 6 the range is 9..14 and only 11 and
    // 13 pass; each t from 2 to 7 has at least one such n, so the loop can end.
    do n = SH(t + 3, t + 8);
    while (SGF(t, n) != 1);
    const QString svar =
        Txt("ÓSvar:Ò ß", t, "÷", n, "¶ utläses #Ó", TalTillText(t), " ", DelarText(n), "Ò#. ");
    SkrivUppgift(Nr, Txt("Hur läser man ut bråket ß", t, "÷", n, "¶? "), svar, svar, 1, 11);
}

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Skriv 3 andelar av 8 som bråk. ",
    .sökmärken = Sök(kNivåer, 2, "BD"),
    .beskrivning = "Skriv ett bråk med siffror och bråkstreck utgående från text. ",
};

void frmBråk::Nr4(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr4)) return;
    // First halves of compounds: "vinst" or "vinsten" is added directly, so an entry that needs a
    // hyphen, such as "V75-", carries it itself.
    static constexpr std::array<const char*, 10> vinster{
        "tips", "lotto", "keno", "lotteri", "måltips", "V75-", "lången", "obligations", "premielåns", "trisslott"};
    const QString p = QString::fromUtf8(procent::Rad(vinster, SH(1, 10)));
    const int t = SH(2, 7);
    int n;
    // n exceeds t by at least 2, so the person never gets the whole prize. For t = 4 the range
    // 6..12 leaves 7, 9 and 11.
    do n = SH(t + 2, t + 8);
    while (SGF(t, n) != 1);
    // Drawn once and used for the name and for both pronouns, which keeps question and answer in
    // agreement.
    const bool kvinna = SH(0, 1) == 1;
    const int namnNr = SH(1, 21);
    const QString q = Namn(namnNr, kvinna);
    const QString svar =
        Txt(kvinna ? "ÓSvar:Ò Hon " : "ÓSvar:Ò Han ", "fick Óß", t, "÷", n, "¶ Ò av ", p, "vinsten.  ");
    SkrivUppgift(Nr,
                 Txt("En ", p, "vinst delades i ", TalTillText(n), " delar. ", q, " fick ", TalTillText(t),
                     " av dessa. ", "Skriv som bråk med bråkstreck hur stor del av ", p, "vinsten ",
                     kvinna ? "hon" : "han", " fick. "),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr5{
    .version = 99,
    .rubrik = "3..7 rutor - Hur stor bråkdel markerad? ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "4, 5 eller 7 rutor slumpas. En eller flera markeras. Hur stor bråkdel? ",
    .harFigur = true,
};

// The number of marked squares is always below the total. With four squares, 2 is excluded because
// 2/4 could be reduced; with seven, the draw gives 1 or 3 to 6.
void frmBråk::Nr5(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr5)) return;
    const int c = SH(1, 3);
    int r = 0, m = 0;
    switch (c) {
    case 1: r = 5; m = SH(1, 4); break;
    case 2: r = 4; m = SH(1, 3, 2); break;
    default: r = 7; m = SH(1, 6, 2); break;
    }
    // Field order is squares, marked squares, case, the order in which Nr5F reads them back: seven
    // squares with three marked give "7£3£3".
    Plats(Nr).FigurParameter = Txt(r, "£", m, "£", c);
    // Selects singular or plural endings: "ruta" and "markerad" for one square, "rutor" and
    // "markerade" for several in the explanation.
    const bool en = m == 1;
    const QString M = VersalFörst(TalTillText(m, true));
    const QString svar = Txt("#ÓSvar: ß", m, "÷", r, "¶Ò ", " är markerad");
    SkrivUppgift(Nr, Txt("Hur stor del av alla rutorna är markerad? ", NyRad()),
                 Txt("(Totalt ", TalTillText(r), " rutor. ", M, " rut", en ? "a" : "or", " är markerad",
                     en ? ". " : "e. ", M, " av ", TalTillText(r), " kan skrivas ", "ß", m, "÷", r,
                     "¶, som uttalas ", TalTillText(m, true), " ", DelarText(r, en), ".) ", NyRad(), svar,
                     en ? " " : "e ", NyRad()),
                 svar, 0, 11);
}

// Redraws the figure from the stored string alone, without any new random draw, so it matches the
// text of the exercise.
void frmBråk::Nr5F(Byte Nr, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    Byte L = d.TalSomByte(1);
    const Byte m = d.TalSomByte(2);
    // A case of 1 to 3 decides the number of squares and overrides the first field; with another
    // value the first field stands. A change to the totals in Nr5 must therefore be made here too.
    switch (d.TalSomByte(3)) {
    case 1: L = 5; break;
    case 2: L = 4; break;
    case 3: L = 7; break;
    default: break;
    }
    // A row without squares has nothing to draw.
    if (L == 0) return;
    const Byte P = procent::FyllningFör(Bredd);
    frmUTGeometri& g = UTGeometri();
    g.Rutnät(Bredd, L, 1);
    // Marks squares from the first one on. This relies on m not exceeding L, which the draws in
    // Nr5 guarantee.
    for (int x = 1; x <= m; ++x) g.FyllRutaIRutnät(Bredd, L, 1, x, 1, P);
    Plats(Nr).SkärmFaktor = 11;
}

constexpr Uppgiftshuvud kNr6{
    .version = 60,
    .rubrik = "Begreppen täljare och nämnare ",
    .sökmärken = Sök(kNivåer, 2, "BDT"),
    .beskrivning = "Vilket är täljare resp. nämnare? ",
};

void frmBråk::Nr6(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr6)) return;
    // Decides whether the question names the numerator or the denominator first; the answer always
    // gives the numerator first.
    const int d = SlumpaHeltal(0, 1, 2);
    const int t = SlumpaHeltal(2, 13, 14);
    int n;
    // The fraction may exceed one, such as 9/4, unlike in Nr3. Equal numbers cannot pass, since
    // their common factor would be t, which is at least 2.
    do n = SlumpaHeltal(2, 13, t);
    while (SGF(t, n) != 1);
    const QString fråga = d == 1 ? Txt("Skriv ett bråk med ", " täljaren ", t, " och ", " nämnaren ", n, ". ")
                                 : Txt("Skriv ett bråk med ", " nämnaren ", n, " och ", " täljaren ", t, ". ");
    const QString svar =
        Txt("ÓSvar:Ò Bråket #Ó ß", t, "÷", n, "¶Ò # har täljaren  ", t, " och nämnaren ", n, ". ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr7{
    .version = 60,
    .rubrik = "Vilken är täljare resp nämnare ",
    .sökmärken = Sök(kNivåer, 3, "BT"),
    .beskrivning = "Vilket är täljare resp. nämnare? ",
};

// Draws its fraction by the same rule as Nr6, but shows it and asks for the names of its two
// numbers.
void frmBråk::Nr7(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr7)) return;
    const int t = SlumpaHeltal(2, 13, 14);
    int n;
    do n = SlumpaHeltal(2, 13, t);
    while (SGF(t, n) != 1);
    const QString svar = Txt("ÓSvar:Ò I bråket # ß", t, "÷", n, "¶ # kallas #Ó", t, " täljare Ò# och #Ó", n,
                             " nämnareÒ#. ");
    SkrivUppgift(Nr, Txt("Vad kallas talen i bråket ", " # ß", t, "÷", n, "¶? #"), svar, svar, 1, 11);
}

}  // namespace zok
