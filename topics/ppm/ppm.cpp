/*
 * Generates exercises on parts per million: the meaning of the word, conversion between ppm and
 * decimal form, and shares of a quantity with a unit. Types 1 to 7 write their header first and
 * stop if that call returns false; otherwise they draw numbers and hand question, solution and
 * answer to SkrivUppgift. Types 5 to 7 share one draw of d ppm of f large units. Type 5 asks for
 * the part, while 6 and 7 give the part and ask for d.
 */
#include "topics/ppm/ppm.h"

#include "core/dispatcher.h"
#include "core/fel.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"
#include "topics/enheterblandade/enheterblandade.h"

namespace zok {

frmppm::frmppm() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using G = frmppm;
    m_rutter = Ruttabell({
        {1, Metod(this, &G::Nr1)},
        {2, Metod(this, &G::Nr2)},
        {3, Metod(this, &G::Nr3)},
        {4, Metod(this, &G::Nr4)},
        {5, Metod(this, &G::Nr5)},
        {6, Metod(this, &G::Nr6)},
        {7, Metod(this, &G::Nr7)},
        {8, [](Byte& nr, bool kort) { Generator<frmEnheterBlandade>().Nr9(nr, kort); }},
    });
}

namespace {

constexpr const char* kNivåer = "s23ytYST";

// Character code 10, the line feed, as a string that can be joined into the texts.
QString LF() { return ChrS(10); }

// n millionths (or 10^-d) with d decimals, trailing zeros dropped or kept.
QString Del(long long n, int d, bool nollor = false) {
    // The divisor is 10 to the power d, and since n is whole, d decimals show the quotient without
    // rounding. n = 12 gives 0,0000012 with d = 7 and 1,2 with d = 1.
    double nämnare = 1;
    for (int i = 0; i < d; ++i) nämnare *= 10;
    return TalTillSträng(static_cast<double>(n) / nämnare, d, nollor);
}

// In every pair the small unit is one millionth of the large one. The types rely on this: d ppm of
// f large units is exactly f·d small units, so a pair with another ratio would give wrong answers.
struct Enhetspar {
    const char* stor;
    const char* liten;   // after the micro sign where mikro is true
    bool mikro;
};
// The order matters: Nr5 recognises the litre row by its number 4, because that small unit has
// parentheses in its own text.
constexpr Enhetspar kEnheter[5] = {
    {"km", "mm", false}, {"kg", "mg", false}, {"meter", "m", true}, {"liter", "l (mikroliter)", true}, {"gram", "g", true}};
// Numbers run from 1, as they are drawn, while the array starts at 0. Anything outside 1 to 5
// throws before the array is read.
const Enhetspar& EnhetNr(int k) {
    if (k < 1 || k > 5) throw IndexFel();
    return kEnheter[k - 1];
}
// Code 181 is the micro sign, put in front of the unit only for the rows marked mikro.
QString Liten(const Enhetspar& e) { return e.mikro ? Txt(ChrS(181), e.liten) : QString::fromUtf8(e.liten); }

// Collects what the headers of this topic have in common, the version and the level string. Fields
// not named here keep their defaults.
constexpr Uppgiftshuvud Huvud49(const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                                const char* beskrivning) {
    return {.version = 60,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kNr1 = Huvud49("Vad betyder ppm? ", 3, "BDT", false,
                                       "Fråga på vad ppm betyder alternativt matematikens ´´ord´´ för milliondel.  ");
constexpr Uppgiftshuvud kNr2 = Huvud49("2 ppm till decimalform ", 3, "CD", false,
                                       "Omvandling från ppmform till decimalform. Ensiffrigt antal ppm. ");
constexpr Uppgiftshuvud kNr3 = Huvud49("0,000002 till ppmform ", 3, "CD", false,
                                       "Omvandling från decimalform till ppmform. Ensiffrigt antal ppm. ");
constexpr Uppgiftshuvud kNr4 = Huvud49("0,0000012 till ppmform ", 5, "CD", false,
                                       "Tal med sju decimaler till ppmform. Lika stor sannolikhet för en, två eller tre "
                                       "gällande siffror. ");
constexpr Uppgiftshuvud kNr5 = Huvud49("3 ppm av 13 kg ", 5, "C", true,
                                       "Beräkna 3 ppm av 13 kg. Inga decimaler i talen i frågan. ");
constexpr Uppgiftshuvud kNr6 = Huvud49("0,004 meter av 80 meter. ppm? ", 6, "C", true,
                                       "´´Delen genom hela´´. Ingen enhetsomvandling krävs. ");
constexpr Uppgiftshuvud kNr7 = Huvud49("0,04 g av 8 kg.  ppm? ", 7, "C", true,
                                       "´´Delen genom hela.´´ Enhetsomvandling fordras. ");

// A unit pair, d ppm (never 10) and f large units (never 10 nor k).
struct Andel {
    int k = 0, d = 0, f = 0;
    // The same product serves two purposes: it is the part in small units and also the part in
    // millionths of the large unit. For 3 ppm of 13 kg it is 39, read as 39 mg or, through the
    // function Del, as 0,000039 kg.
    long long Del() const { return static_cast<long long>(f) * d; }
};
// k must be drawn before f, which avoids its value. Leaving out 10 does not stop the product from
// ending in 0: 4 ppm of 5 units gives 20, shown as 0,00002 because Del drops trailing zeros by
// default.
Andel DraAndel() {
    Andel a;
    a.k = SlumpaHeltal(1, 5, 0);
    a.d = SlumpaHeltal(2, 19, 10);
    a.f = SlumpaHeltal(2, 19, a.k, 10);
    return a;
}

}  // namespace

void frmppm::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // The draw picks the direction of the question, from the abbreviation to the word or back. In
    // the second form the remark on mikro belongs to the solution only, not to the answer line.
    if (SH(1, 2) == 1) {
        const QString svar = QStringLiteral(
            "ÓSvar:Ò Ordet ppm är förkortning för parts per million, som betyder ´´ÓmilliondelÒ´´. ");
        SkrivUppgift(Nr, QStringLiteral("Vad betyder  ´´ppm´´ i matematiken? "), svar, svar, 0, 11);
    } else {
        const QString svar = Txt("ÓSvar:Ò Milliondel kan skrivas ÓppmÒ (parts per million). ", NyRad());
        SkrivUppgift(Nr, QStringLiteral("Hur kan man i matematiken skriva ´´milliondel´´? "),
                     Txt(svar, "(För milliondels används också ´´mikro´´.)"), svar, 0, 11);
    }
}

void frmppm::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    // Starting at 2 keeps the plural "milliondelar" in the explanation correct.
    const int n = SlumpaHeltal(2, 9, 0);
    const QString svar = Txt("ÓSvar:Ò #Ó", n, " ppm# = ", Del(n, 6, true), "Ò ", LF());
    SkrivUppgift(Nr, Txt("Skriv #", n, " ppm # i decimalform. "),
                 Txt(svar, "(", VersalFörst(TalTillText(n)), " ppm betyder ", TalTillText(n), " milliondelar. ",
                     NyRad(), "´´Flytta kommat sex steg´´.) "),
                 svar, 0, 11);
}

void frmppm::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const int n = SlumpaHeltal(2, 9, 10);
    // Six decimals make n a number of millionths, so n = 2 gives 0,000002 and the answer is n
    // itself.
    const QString x = Del(n, 6, true);
    const QString svar = Txt("ÓSvar:Ò #Ó", x, " = ", n, " ppmÒ#", LF());
    SkrivUppgift(Nr, Txt("Omvandla ", x, " till ppmform. "),
                 Txt(svar, "(", VersalFörst(TalTillText(n)), " milliondelar) "), svar, 0, 11);
}

void frmppm::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // g is the number of significant digits. It is drawn first and then selects the range, so the
    // three lengths do not depend on how many numbers each range holds.
    const int g = SlumpaHeltal(1, 3, 0);
    const int låg = g == 1 ? 2 : g == 2 ? 11 : 101;
    const int hög = g == 1 ? 9 : g == 2 ? 99 : 255;
    int n = 0;
    // A multiple of ten is redrawn, since its last zero would cost a significant digit: 20 would
    // read 0,0000020 and give 2 ppm, a one-digit answer. One-digit draws pass at once.
    do n = SlumpaHeltal(låg, hög, 0);
    while (n % 10 == 0);
    const QString x = Del(n, 7, true);
    // n counts ten-millionths, so one decimal remains after the point has moved six steps: n = 125
    // is 0,0000125 and 12,5 ppm.
    const QString svar = Txt("ÓSvar:Ò #Ó", x, " = ", Del(n, 1), " ppmÒ#", LF());
    SkrivUppgift(Nr, Txt("Omvandla ", x, " till ppmform. "), Txt(svar, "(´´Flytta kommat sex steg´´) "), svar, 0,
                 11);
}

void frmppm::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const Andel a = DraAndel();
    const Enhetspar& e = EnhetNr(a.k);
    // The small unit of k = 4 holds parentheses of its own: square brackets
    // round it. The closing bracket is the evaluation bracket's code, whose
    // limits run to the end of the unit: bold is switched off before it, or
    // the switch would be printed as its limit.
    const bool hakar = a.k == 4;
    // The answer gives the part in both units, for example 0,000039 kg (= 39 mg) for 3 ppm of 13
    // kg.
    const QString svar = Txt("ÓSvar:Ò #Ó", Del(a.Del(), 6), " ", e.stor, "# #", hakar ? "[" : "(", " = ", a.Del(), " ",
                             Liten(e), hakar ? "Ò]# " : ")Ò# ", LF());
    // The solution turns ppm into a decimal number first and then multiplies by the whole: 3 ppm =
    // 0,000003, and 0,000003 · 13 = 0,000039.
    SkrivUppgift(Nr, Txt("Beräkna #", a.d, " ppm# av #", a.f, " ", e.stor, ".# "),
                 Txt("#", a.d, " ppm = ", Del(a.d, 6), "#", LF(), "#", Del(a.d, 6), " · ", a.f, " = ", Del(a.Del(), 6),
                     "#", NyRad(), svar),
                 svar, 2, 11);
}

void frmppm::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const Andel a = DraAndel();
    const Enhetspar& e = EnhetNr(a.k);
    const QString svar = Txt("ÓSvar:Ò #Ó", a.d, " ppmÒ#", LF());
    // Type 5 run backwards. Part and whole are in the same large unit, so the division gives the
    // share directly: 0,000039 / 13 = 0,000003, which is 3 ppm.
    SkrivUppgift(Nr, Txt("Hur många ppm är #", Del(a.Del(), 6), " ", e.stor, "# av #", a.f, " ", e.stor, "?# "),
                 Txt("(´´Delen dividerad med hela´´) ", LF(), "#", Del(a.Del(), 6), " / ", a.f, " = ", Del(a.d, 6), "# ",
                     LF(), "#", Del(a.d, 6), " = ", a.d, " ppm #", NyRad(), svar),
                 svar, 2, 11);
}

void frmppm::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const Andel a = DraAndel();
    const Enhetspar& e = EnhetNr(a.k);
    const QString svar = Txt("ÓSvar:Ò #Ó", a.d, " ppm Ò#", LF());
    // The part is given in the small unit, so the solution has one more row that converts it
    // before dividing: 39 mg = 0,000039 kg, then the same steps as in type 6. Dividing 39 by 13
    // without converting would give the number of ppm without showing why.
    SkrivUppgift(Nr, Txt("Hur många ppm är #", a.Del(), " ", Liten(e), "# av #", a.f, " ", e.stor, "?# "),
                 Txt("(´´Delen dividerad med hela´´) ", LF(), "#", a.Del(), " ", Liten(e), " = # #", Del(a.Del(), 6), " ",
                     e.stor, "# ", LF(), "#", Del(a.Del(), 6), " / ", a.f, " = # #", Del(a.d, 6), "# ", LF(), "#",
                     Del(a.d, 6), " = ", a.d, " ppm# ", NyRad(), svar),
                 svar, 2, 11);
}

// Gold in ore: the mixed-units topic's Nr10 (the slot has no exercise flag,
// so the two are the same exercise).
void frmppm::Nr8(Byte& Nr, bool Kort) { Generator<frmEnheterBlandade>().Nr10(Nr, Kort); }

// An empty exercise: stamp, empty title and tags; the calculator flag stays.
void frmppm::Nr9(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.UppgiftVersion = 70;
    p.Uppgiftsrubrik.clear();
    p.Sökmärken.clear();
    // A short request ends here, so the figure flags, description and texts keep what the slot
    // already held.
    if (Kort) return;
    p.HarFigur = false;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning.clear();
    p.Uppgiftstext.clear();
    p.Lösningstext.clear();
}

}  // namespace zok
