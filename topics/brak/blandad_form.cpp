// Mixed form and fraction form: reading and writing a mixed number, a mixed
// number as parts and in fraction form, an improper fraction in mixed form,
// the invisible denominator one, and reducing and expanding the fraction
// part of a mixed number.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/taltillord.h"
#include "core/txt.h"

namespace zok {

using brak::BråkHuvud;
using brak::DraRelativtPrim;
using brak::kNivåer;

namespace {

// The numbers of a mixed number h t/n.
struct Blandat {
    // Wholes, numerator and denominator, in that order. DraBlandat fills the struct by position
    // and Nr30 unpacks it by position, so reordering the fields would silently swap the numbers.
    int h, t, n;
    // The wholes turned into n-ths plus the loose parts: 5 3/4 gives 4 · 5 + 3 = 23, that is 23/4.
    int Täljare() const { return n * h + t; }   // in fraction form
};

// Types 30 to 32: n from 2 to 9, t = 1 for halves or else a numerator below
// n without a common factor, h from 2 to 7 other than n and t.
Blandat DraBlandat() {
    const int n = SH(2, 9);
    // For halves the only numerator below n is 1, so there is nothing to draw.
    const int t = n == 2 ? 1 : DraRelativtPrim(1, n - 1, n);
    // With t below n and h unlike both, the three numbers always differ, so each number in the
    // solution can be traced to its role. For n = 7 and t = 4, h is 2, 3, 5 or 6.
    const int h = SH(2, 7, n, t);
    return {h, t, n};
}

// Types 36 and 37: h t/n with t/n in lowest terms and a factor k.
struct BlandatMedFaktor {
    int h, t, n, k;
};
// k is at least 2, so the expanded fraction tk/nk can always be reduced and always differs from
// t/n. h = 7, t = 2, n = 7 and k = 2 give the pair 7 2/7 and 7 4/14. Unlike in DraBlandat, h may
// equal t or n.
BlandatMedFaktor DraBlandatMedFaktor() {
    const int h = SH(1, 9);
    const int n = SH(2, 7);
    const int t = DraRelativtPrim(1, n - 1, n);
    const int k = SH(2, 7);
    return {h, t, n, k};
}

}  // namespace

namespace brak {

// Explains the way from T/n to h t/n and ends with the finished answer text passed in svar. It
// needs 0 < t < n, since otherwise h would not be the number of wholes that T parts fill. For h =
// 3, t = 1 and n = 4, T is 13: the text shows 3 · 4 = 12 and one fourth left over.
QString BlandadFormFörklaring(int h, int t, int n, const QString& svar) {
    const int T = n * h + t;
    // Halves have a word of their own, while other parts are named by the ordinal followed by
    // "delar". The last part name is singular when a single part is left over.
    return Txt("(Det krävs ", TalTillText(n, true), " ", DelarText(n), " till varje hel. ", VersalFörst(TalTillText(T)),
               " ", n == 2 ? QString::fromUtf8("halvor") : Txt(Ordningstal(n), "delar"), " räcker till ",
               TalTillText(h, true), " hela. ", NyRad(), h, " · ", n, " = ", n * h, NyRad(), "Det blir ",
               TalTillText(t, true), " ", DelarText(n, t == 1), " ´´över´´.) ", NyRad(), svar);
}

}  // namespace brak

constexpr Uppgiftshuvud kNr27{
    .version = 60,
    .rubrik = "Läs ut talet 3¼ ",
    .sökmärken = Sök(kNivåer, 2, "BT"),
    .beskrivning = "Läs ett tal i blandad form. ",
    .listform = {.egenText = "Läs ut talet 3ß1÷4¶ "},
};

// n is at least t + 2, so the fraction part is below one and halves do not occur. For t = 6 the
// range is 8..12 and only 11 has no common factor with it.
void frmBråk::Nr27(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr27)) return;
    const int t = SH(1, 6);
    const int n = DraRelativtPrim(t + 2, t + 6, t);
    const int h = SH(1, 9, t, n);
    // One whole is written "(hel)" and several "(hela)"; the name of the parts likewise follows
    // whether t is 1.
    const QString svar = Txt("ÓSvar:Ò #", h, "ß", t, "÷", n, "¶# utläses Ó", NyRad(), TalTillText(h, true), " (hel",
                             h > 1 ? "a)" : ")", " och ", TalTillText(t, true), " ", DelarText(n, t == 1), "Ò. ");
    SkrivUppgift(Nr, Txt("Hur läser man ut talet #", h, "ß", t, "÷", n, "¶# ? "), svar, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr28{
    .version = 60,
    .rubrik = "Skriv tre och fyra sjundedelar  ",
    .sökmärken = Sök(kNivåer, 2, "BCD"),
    .beskrivning = "Skriv ett bråk i blandad form med matematiksymboler utifrån text. ",
};

// The number is given in words only, so the digits first appear in the answer. n starts at 3
// because the part name is put together from the ordinal and "del", a pattern that halves do not
// follow.
void frmBråk::Nr28(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr28)) return;
    const int n = SH(3, 13);
    const int t = DraRelativtPrim(1, n - 1, n);
    const int h = SH(1, 9, t, n);
    const QString svar = Txt("ÓSvar: #", h, "ß", t, "÷", n, "¶Ò # ");
    SkrivUppgift(Nr,
                 Txt("Skriv utan hjälp av bokstäver ", TalTillText(h, true), " hel", h > 1 ? "a" : "", " och ",
                     TalTillText(t, true), " ", Ordningstal(n), "del", t > 1 ? "ar" : "", ". "),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr30{
    .version = 60,
    .rubrik = "3 1/4 till enbart fjärdedelar",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Omvandla bråket i blandad form till ´´enbart ...delar´´. Begreppen blandad form och bråkform "
                   "står i facit. ",
    .listform = {.egenText = "3ß1÷4¶ till enbart fjärdedelar"},
};

// The question names the wanted parts instead of using the term for the form, which is introduced
// only at the end of the solution. For 3 1/4 the solution shows 3 · 4 + 1 and the answer is 13/4.
void frmBråk::Nr30(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr30)) return;
    const auto [h, t, n] = DraBlandat();
    const QString svar = Txt("ÓSvar:Ò #Óß", n * h + t, "÷", n, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv bråket #", h, "ß", t, "÷", n, "¶# som enbart ", DelarText(n), ". "),
                 Txt("(Varje hel räcker till ", TalTillText(n), " ", DelarText(n), ". ", "Antalet delar blir ",
                     NyRad(), "#", h, " · ", n, " + ", t, ".)# ", NyRad(), svar,
                     "(Talet har ändrats från BLANDAD FORM till BRÅKFORM.) "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr31{
    .version = 60,
    .rubrik = "15/4 till blandad form",
    .sökmärken = Sök(kNivåer, 4, "BDT"),
    .beskrivning = "Omvandla från bråkform till blandad form. ",
    .listform = {.egenText = "ß15÷4¶ till blandad form"},
};

// Works backwards: the mixed number is drawn first and the question shows its fraction form. Hence
// the answer needs no division, always has a nonzero fraction part and is already in lowest terms.
// h = 3, t = 2 and n = 7 ask for 23/7 and answer 3 2/7.
void frmBråk::Nr31(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr31)) return;
    const Blandat b = DraBlandat();
    const QString svar = Txt("ÓSvar:Ò #Ó", b.h, "ß", b.t, "÷", b.n, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv bråket ", "#ß", b.Täljare(), "÷", b.n, "¶# i blandad form. "),
                 brak::BlandadFormFörklaring(b.h, b.t, b.n, svar), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr32{
    .version = 60,
    .rubrik = "3 2/7 till bråkform",
    .sökmärken = Sök(kNivåer, 4, "BDT"),
    .beskrivning = "Omvandla bråket från blandad form till bråkform. Här förutsätts kännedom om begreppet bråkform. ",
    .listform = {.egenText = "3ß2÷7¶ till bråkform"},
};

// The reverse of Nr31 on the same kind of numbers. Unlike Nr30, the solution also writes out the
// sum, for 3 2/7 as 3 · 7 + 2 = 23.
void frmBråk::Nr32(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr32)) return;
    const Blandat b = DraBlandat();
    const QString svar = Txt("ÓSvar:Ò #Óß", b.Täljare(), "÷", b.n, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv bråket #", b.h, "ß", b.t, "÷", b.n, "¶# i bråkform. "),
                 Txt("Varje hel räcker till ", TalTillText(b.n), " ", DelarText(b.n), ". ", "Antalet ",
                     DelarText(b.n), " blir ", NyRad(), "#", b.h, " · ", b.n, " + ", b.t, " = ", b.Täljare(), ".# ",
                     NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr33{
    .version = 60,
    .rubrik = "Ge bråk som kan skrivas i blandad form ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Hitta på ett bråk, som kan skrivas i blandad form. Inse att täljaren skall vara större än "
                   "nämnaren. ",
};

// Nothing is drawn, so question and answer are the same each time; the answer is a rule because
// many fractions would do.
void frmBråk::Nr33(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr33)) return;
    const QString svar =
        Txt("ÓSvar:Ò Alla bråk, som har Ótäljaren större än nämnarenÒ, kan skrivas i blandad form. ", NyRad());
    SkrivUppgift(Nr, QString::fromUtf8("Skriv ett bråk, som kan skrivas om i blandad form. "),
                 Txt(svar, "(Talet ovanför bråkstrecket skall alltså vara större än det under.) "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr34{
    .version = 60,
    .rubrik = "Vilken nämnare på ett heltal?  ",
    .sökmärken = Sök(kNivåer, 4, "B"),
    .beskrivning = "Ett heltal har en ´´osynlig etta´´ som nämnare. ",
};

void frmBråk::Nr34(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr34)) return;
    // Used only for the example in the worked solution; the question and the short answer hold for
    // any whole number.
    const int a = SH(2, 19);
    const QString svar = Txt("ÓSvar:Ò Heltal kan skrivas med Ónämnaren ettÒ. ", NyRad());
    SkrivUppgift(Nr,
                 QString::fromUtf8("Ett heltal har ingen nämnare. Vilken nämnare kan man sätta på ett heltal, om man "
                                   "vill, utan att ändra dess värde? "),
                 Txt(svar, "[Till exempel kan talet ", a, " skrivas #ß", a, "÷1¶ (", a, " hela).]#"), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr35{
    .version = 60,
    .rubrik = "Skriv 8 som ett bråk med bråkstreck  ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Skriv heltalet med nämnaren ett. ",
};

// The solution adds two expanded forms of a/1: for a = 8 they are 16/2 and 24/3.
void frmBråk::Nr35(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr35)) return;
    const int a = SH(2, 19);
    const QString svar = Txt("ÓSvar:Ò Talet ", a, " kan skrivas #Óß", a, "÷1¶ Ò(", a, " hela).#", NyRad());
    SkrivUppgift(Nr, Txt("Skriv talet ", a, " som ett bråk med bråkstreck. "),
                 Txt(svar, "(Naturligtvis även #ß", 2 * a, "÷2¶#  och ", "#ß", 3 * a, "÷3¶ )# osv"), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr36{
    .version = 60,
    .rubrik = "Förkorta 7 12/14 ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Bråkdelen i blandad form kan förkortas utan att heltalsdelen påverkas. ",
    .listform = {.egenText = "Förkorta  7ß12÷14¶ "},
};

// Shows the expanded fraction and answers with the drawn one. Since t and n share no factor, k is
// the whole common factor and one division by it is enough: 12/14 with k = 2 becomes 6/7, while
// the 7 wholes stay.
void frmBråk::Nr36(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr36)) return;
    const auto [h, t, n, k] = DraBlandatMedFaktor();
    const QString svar = Txt("ÓSvar: #", h, "ß", t, "÷", n, "¶#Ò", NyRad());
    SkrivUppgift(Nr, Txt("Skriv bråket #", h, "ß", t * k, "÷", n * k, "¶# i enklaste blandad form. "),
                 Txt("[Även när det är blandad form kan man förkorta mellan täljare och nämnare ", "(här med talet ",
                     k, "). ", "Antalet hela påverkas inte av förkortningen.] ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr37{
    .version = 60,
    .rubrik = "Förläng 7 2/7 till 14-delar ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Bråkdelen i blandad form kan förlängas utan att heltalsdelen påverkas. ",
    .listform = {.egenText = "Förläng  7ß2÷7¶  till 14-delar "},
};

// Uses the draw of Nr36 in the other direction. The question states the new denominator n * k,
// which fixes k and leaves a single answer: 7 2/7 in 14ths is 7 4/14.
void frmBråk::Nr37(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr37)) return;
    const auto [h, t, n, k] = DraBlandatMedFaktor();
    const QString svar = Txt("ÓSvar: #", h, "ß", t * k, "÷", n * k, "¶#Ò", NyRad());
    SkrivUppgift(Nr, Txt("Skriv bråket #", h, "ß", t, "÷", n, "¶# i blandad form men med ", n * k, "-delar. "),
                 Txt("[Även när det är blandad form kan man förlänga mellan täljare och nämnare ", "(här med talet ",
                     k, "). ", "Antalet hela påverkas inte av förlängningen.] ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
