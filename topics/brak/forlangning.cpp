// Expanding fractions: two equal fractions, fractions equal to a given one,
// expanding by a number and to a denominator, what expanding changes, and an
// expanded fraction traced back.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/txt.h"

namespace zok {

using brak::BråkHuvud;
using brak::DraPrimtal;
using brak::DraRelativtPrim;
using brak::kNivåer;

// Writes six exercises on expanding fractions, where both terms are multiplied by the same number
// and the size stays the same. Each method lets BråkHuvud set up the exercise and returns at once
// if it answers false. Otherwise it draws a fraction t/n and a factor k, forms k * t over k * n,
// and passes the texts to SkrivUppgift. Nr20 draws only a factor and leaves the text to
// SkrivStorleksfråga, which Nr23 also calls for reducing. Nr21 runs the idea backwards, showing
// the expanded fraction and asking for the factor and the start.
constexpr Uppgiftshuvud kNr16{
    .version = 60,
    .rubrik = "Störst av 1/4 och 3/12 (lika stora)?",
    .sökmärken = Sök(kNivåer, 4, "BC"),
    .beskrivning = "Upptäck att bråk kan vara lika stora när... ",
    .listform = {.egenText = "Störst av ß1÷4¶ och ß3÷12¶ (lika stora)?"},
};

void frmBråk::Nr16(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr16)) return;
    // The numbers stay in the scratch values, as they always have.
    Hjälpvärden& hj = Hjälp();
    const int n = SH(3, 5);
    hj.Hjälptal5 = static_cast<Enkel>(n);
    // t may share a factor with n here, as in 2/4. That does no harm, since the question only
    // compares t/n with its own expansion.
    const int t = SH(1, n - 1);
    hj.Hjälptal1 = static_cast<Enkel>(t);
    const int k = SH(2, 4);
    hj.Hjälptal3 = static_cast<Enkel>(k);
    // The coin decides which fraction is named first. The same flag must steer the words for first
    // or second in the solution, so that the explanation points at the expanded fraction.
    const bool förlängdFörst = SH(0, 1) == 1;
    const QString enkel = Txt("ß", t, "÷", n, "¶");
    const QString förlängd = Txt("ß", k * t, "÷", k * n, "¶");
    const QString fråga = Txt("Vilket av bråken ", " #", förlängdFörst ? förlängd : enkel, "# och #",
                              förlängdFörst ? enkel : förlängd, "# är störst? ");
    // The text starts in mid-sentence and ends with a closing bracket; the opening bracket and the
    // first words are added in the SkrivUppgift call. A factor of 2 gets its own wording with half
    // and double, while 3 and 4 are written as a number of times. For 1/4 and 3/12 the parts are
    // twelfths against quarters, 3 times as small but 3 times as many.
    const QString förklaring =
        k == 2 ? Txt("bråket är det hälften så små bitar (", k * n, "-delar jämfört med ", n,
                     "-delar) men det ´´jämnas ut´´ av att det är dubbelt så många.] ")
               : Txt("bråket är det ", k, " gånger så små bitar (", k * n, "-delar jämfört med ", n,
                     "-delar) men det ´´jämnas ut´´ av att det är ", k, " gånger så många.] ");
    const QString svar = Txt("ÓSvar:Ò Bråken är Ólika storaÒ. ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(förlängdFörst ? "[I första " : "[I andra ", förklaring, NyRad(), svar), svar, 2, 11);
}

constexpr Uppgiftshuvud kNr17{
    .version = 60,
    .rubrik = "Ge bråk lika stort som 2/3",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning =
        "Om man multiplicerar både täljare och nämnare med samma tal, blir nya bråket lika stort. Begreppet förlänga. ",
    .listform = {.egenText = "Ge bråk lika stort som ß2÷3¶"},
};

void frmBråk::Nr17(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr17)) return;
    const int n = SH(2, 7);
    const int t = DraRelativtPrim(1, n - 1, n);
    // Bold is switched on three times and off once, before "är": the
    // heading, "Bråken" and the five fractions all print bold.
    QString svar = QString::fromUtf8("ÓSvar:Ó Bråken Ó");
    // The factor starts at 2 because 1 would repeat the fraction in the question. For 2/3 the list
    // is 4/6, 6/9, 8/12, 10/15 and 12/18, given as examples of an answer that has no single form.
    for (int i = 2; i <= 6; ++i) svar += Txt(" #ß", i * t, "÷", i * n, "¶,# ");
    svar += Txt("... Òär alla lika stora som #ß", t, "÷", n, "¶.# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ett annat bråk, som är lika stort som bråket ", " #ß", t, "÷", n, "¶.# "),
                 Txt("(Multipliceras både täljare och nämnare i ett bråk med samma tal, blir det nya bråket lika "
                     "stort. Detta kallas att FÖRLÄNGA bråket.) ",
                     NyRad(), svar),
                 svar, 0, 11);
}

// The list title and the title written by Nr18 share this constant, so a change of wording reaches
// both. It holds ß, ÷ and ¶ around the fraction, which is why it goes through fromUtf8 when it
// becomes a QString.
constexpr const char* kNr18Listrubrik = "Förläng ß2÷3¶ med 5";
constexpr Uppgiftshuvud kNr18{
    .version = 60,
    .rubrik = "Förläng 2/3 med 5",
    .sökmärken = Sök(kNivåer, 3, "BCDT"),
    .beskrivning = "Förläng ett bråk med ett givet tal.  ",
    .listform = {.egenText = kNr18Listrubrik},
};

void frmBråk::Nr18(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr18)) return;
    // The marked-up title replaces the plain one on every generation.
    Plats(Nr).Uppgiftsrubrik = QString::fromUtf8(kNr18Listrubrik);
    const int n = SH(2, 7);
    const int t = DraRelativtPrim(1, n - 1, n);
    // k may be composite, since the question tells the pupil which number to use. With t = 2, n =
    // 3 and k = 5 the answer is 10/15.
    const int k = SH(2, 8);
    const QString svar = Txt("ÓSvar:Ò  #Óß", k * t, "÷", k * n, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Förläng bråket ", " #ß", t, "÷", n, "¶# ", " med ", k, " "),
                 Txt("(Förlänga bråket med ", k, " innebär att multiplicera både täljare och nämnare med ", k, ".) ",
                     NyRad(), svar),
                 svar, 1, 11);
}

constexpr Uppgiftshuvud kNr19{
    .version = 60,
    .rubrik = "Förläng 3/5 till nämnaren 15  ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Förläng ett bråk till önskad nämnare. ",
    .listform = {.egenText = "Förläng ß3÷5¶ till nämnaren 15  "},
};

// The question gives the wanted denominator d and leaves the factor to be found. With t = 3, n = 5
// and k = 3 the pupil is asked for the denominator 15, sees that 15 is 3 times 5, and answers
// 9/15.
void frmBråk::Nr19(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr19)) return;
    const int t = SH(1, 6);
    // The range follows t, so the fraction is always below one and the denominator is at least 2
    // more than the numerator. Each t from 1 to 6 has a coprime number in its range; for t = 6 the
    // range is 8 to 12 and only 11 fits.
    const int n = DraRelativtPrim(t + 2, t + 6, t);
    const int k = SH(2, 5);
    // d is built as a multiple of n, which guarantees that the factor is a whole number.
    const int d = k * n;
    const QString svar = Txt("ÓSvar: ß", k * t, "÷", d, "¶Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Förläng bråket #ß", t, "÷", n, "¶# så att nämnaren blir ", d, ". "),
                 Txt("(Täljare och nämnare skall båda multipliceras med ", k, ".) ", NyRad(), svar), svar, 0, 11);
}

namespace brak {

// Types 20 and 23: what expanding or reducing by k does to the size.
void SkrivStorleksfråga(Byte Nr, const char* verb, int k, const char* svarsslut) {
    // The answer is the same for every k and for both verbs, so k and verb appear in the question
    // alone. svarsslut is added to the short answer but not to the solution, which goes on with
    // its own explanation.
    const QString svar = QString::fromUtf8("ÓSvar:Ò Bråkets storlek Óförändras inteÒ. ");
    SkrivUppgift(Nr, Txt("Hur förändras storleken på ett bråk om man ", verb, " det med ", k, "? "),
                 Txt(svar, "(Det blir bara ett annat sätt att skriva ett lika stort tal.) "),
                 Txt(svar, svarsslut), 0, 11);
}

}  // namespace brak

constexpr Uppgiftshuvud kNr20{
    .version = 60,
    .rubrik = "Hur förändrar förlängning?",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Förlängning ändrar inte storleken på bråket. ",
};

void frmBråk::Nr20(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr20)) return;
    // The factor is drawn in the call itself because nothing else needs it. The single space ends
    // the short answer; Nr23 passes an empty ending.
    brak::SkrivStorleksfråga(Nr, "förlänger", SH(2, 9), " ");
}

constexpr Uppgiftshuvud kNr21{
    .version = 60,
    .rubrik = "10/15 var ? före förlängning",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Divideras täljare och nämnare med samma tal förändras inte bråkets storlek. Begreppet "
                   "förkortning. ",
    .listform = {.egenText = "ß10÷15¶ var ? före förlängning"},
};

// The pupil gets k * t over k * n and must find both k and t/n. For 10/15 the answers are 5 and
// 2/3.
void frmBråk::Nr21(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr21)) return;
    const int n = SH(2, 7);
    const int t = DraRelativtPrim(1, n - 1, n);
    // A prime k gives the question one answer. As t and n have no common factor, k is then the
    // only number above 1 that divides both terms. With k = 6 the fraction 12/18 could just as
    // well be 4/6 expanded by 3.
    const int k = DraPrimtal(2, 9);
    const QString svar = Txt("ÓSvar: A/Ò Man har förlängt med Ótalet ", k, "Ò. ", NyRad(), "ÓB/Ò ",
                             "Bråket var före förlängningen #Óß", t, "÷", n, "¶Ò.# ");
    SkrivUppgift(Nr,
                 Txt("Efter förlängning bildades bråket ", " #ß", k * t, "÷", k * n, "¶.# ", NyRad(),
                     "A/ Vilket tal har man förlängt med? ", NyRad(), "B/ Hur såg bråket ut före förlängningen? "),
                 Txt(svar, NyRad(), "[Dividerar man täljare och nämnare med samma tal (i detta fall ", k,
                     "), får man ett bråk, som är lika stort som det ursprungliga. Detta kallas att FÖRKORTA "
                     "bråket.] "),
                 svar, 0, 18);
}

}  // namespace zok
