/*
 * Builds exercises on per mille: the word and its sign, conversion to and from decimal form, a
 * share of a quantity, and the share that a part makes up of a whole. Types 1 to 9 stop when Huvud
 * returns false; otherwise they draw numbers, compose question, solution and answer, and hand
 * these to SkrivUppgift. Shares stay whole counts of thousandths until Del writes them, so the
 * arithmetic itself does not round. Types 6 to 9 only choose an Andel, which AvEnMängd or
 * DelAvHela turns into text.
 */
#include "topics/promille/promille.h"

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

frmPromille::frmPromille() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using G = frmPromille;
    // Entry 10 is a lambda because the exercise belongs to another generator. Binding G::Nr10 here
    // instead would run a different exercise, since that method forwards to Nr11 of the same
    // generator.
    m_rutter = Ruttabell({
        {1, Metod(this, &G::Nr1)},
        {2, Metod(this, &G::Nr2)},
        {3, Metod(this, &G::Nr3)},
        {4, Metod(this, &G::Nr4)},
        {5, Metod(this, &G::Nr5)},
        {6, Metod(this, &G::Nr6)},
        {7, Metod(this, &G::Nr7)},
        {8, Metod(this, &G::Nr8)},
        {9, Metod(this, &G::Nr9)},
        {10, [](Byte& nr, bool kort) { Generator<frmEnheterBlandade>().Nr10(nr, kort); }},
    });
}

namespace {

constexpr const char* kNivåer = "s23ytYST";

// 137 is the place of the per-mille sign in Windows-1252. In Unicode the sign is U+2030 and 137 is
// a control character, so the number has to go through ChrS.
QString Promille() { return ChrS(137); }
QString LF() { return ChrS(10); }

// n thousandths (or 10^-d) with d decimals, trailing zeros dropped or kept.
QString Del(long long n, int d, bool nollor = false) {
    // The divisor is built by repeated multiplication, which is exact for these small powers, so
    // only the division can round. Del(1800, 3) divides by 1000 and writes 1.8; with nollor set
    // the three decimals stay, as in 1.800.
    double nämnare = 1;
    for (int i = 0; i < d; ++i) nämnare *= 10;
    return TalTillSträng(static_cast<double>(n) / nämnare, d, nollor);
}

// In each pair one stor equals 1000 liten. The calculations rely on this: the same whole number
// serves as thousandths of the large unit and as a count of the small one, so a pair with another
// ratio would give wrong answers.
struct Enhetspar {
    const char* stor;
    const char* liten;
};
constexpr Enhetspar kEnheter[5] = {{"km", "m"}, {"kg", "g"}, {"meter", "mm"}, {"liter", "ml"}, {"gram", "mg"}};
const Enhetspar& EnhetNr(int k) {
    // Unit numbers count from 1, the table from 0. A number outside 1 to 5 throws instead of
    // reading past the table.
    if (k < 1 || k > 5) throw IndexFel();
    return kEnheter[k - 1];
}

// Fills in what the nine headers share, so that each names only its own title, difficulty, type
// letters and description. Being constexpr, it lets the headers be compile-time constants.
constexpr Uppgiftshuvud Huvud48(Långt version, const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                                const char* beskrivning) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kNr1 = Huvud48(60, "Vad betyder promille? ", 3, "BDT", false,
                                       "Fråga om vad ordet promille betyder alternativt matematikens ord för tusendel.  ");
constexpr Uppgiftshuvud kNr2 = Huvud48(60, "Promillesymbolen ", 3, "BDT", false,
                                       "Fråga om hur symbolen för tusendel ser ut alternativt vad symbolen betyder, när "
                                       "den visas i frågan. ");
constexpr Uppgiftshuvud kNr3 = Huvud48(60, "2 promille till decimalform ", 3, "CD", false,
                                       "Omvandling från promilleform till decimalform. Ensiffrigt antal promille. ");
constexpr Uppgiftshuvud kNr4 = Huvud48(60, "0,002 till promilleform ", 3, "CD", false,
                                       "Omvandling från decimalform till promilleform. Ensiffrigt antal promille. ");
constexpr Uppgiftshuvud kNr5 = Huvud48(60, "0,0012 till promilleform ", 4, "CD", false,
                                       "Tal med fyra decimaler till promilleform. Lika stor sannolikhet för en, två eller "
                                       "tre gällande siffror. ");
// The descriptions of 6 and 7 hold the per-mille sign itself.
constexpr Uppgiftshuvud kNr6 = Huvud48(170409, "3 promille av 600 kg ", 5, "C", true,
                                       "Beräkna 3\u2030 av 700 kg. Inga decimaler i talen i frågan. Huvudräkning. Enbart "
                                       "entalsmultiplikation och hantera kommat ");
constexpr Uppgiftshuvud kNr7 = Huvud48(60, "3 promille av 13 kg ", 5, "C", true,
                                       "Beräkna 3\u2030 av 13 kg. Inga decimaler i talen i frågan. ");
constexpr Uppgiftshuvud kNr8 = Huvud48(60, "0,004 m av 8 m. Promille? ", 5, "C", true,
                                       "´´Delen genom hela´´. Ingen enhetsomvandling krävs. ");
constexpr Uppgiftshuvud kNr9 = Huvud48(60, "4 mm av 8 m. Promille? ", 5, "C", true,
                                       "´´Delen genom hela.´´ Enhetsomvandling fordras. ");

// The draws of types 7 to 9: a unit pair, d per mille (never 10) and f
// large units (never 10 nor the unit number).
struct Andel {
    // The zeros are only placeholders: EnhetNr throws on k = 0, so an Andel has to be drawn before
    // it is used.
    int k = 0, d = 0, f = 0;
};
Andel DraAndel(int högst) {
    Andel a;
    a.k = SlumpaHeltal(1, 5, 0);
    a.d = SlumpaHeltal(2, högst, 10);
    // k must be drawn before f, because f may not equal it. A caller's högst has to leave f
    // something to choose: with högst = 2 and k = 2 no value would remain.
    a.f = SlumpaHeltal(2, högst, a.k, 10);
    return a;
}

// Asks how many per mille a part is of a whole, working backwards from the answer d. With metre
// and mm, d = 4 and f = 8, the part is 32 thousandths: 0.032 / 8 = 0.004, which is 4 per mille.
// With enhetsbyte the part is stated as 32 mm, and the solution first converts it.
void DelAvHela(Byte Nr, const Andel& a, bool enhetsbyte) {
    const Enhetspar& e = EnhetNr(a.k);
    const long long del = static_cast<long long>(a.f) * a.d;
    const QString delStor = Del(del, 3);
    const QString fråga = enhetsbyte
                              ? Txt("Hur många promille är #", del, " ", e.liten, "# av #", a.f, " ", e.stor, "?# ")
                              : Txt("Hur många promille är #", delStor, " ", e.stor, "# av #", a.f, " ", e.stor, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Ó", a.d, " ", Promille(), "Ò#", LF());
    QString lösning = Txt("(´´Delen dividerad med hela´´) ", LF());
    // This step is needed only when the question mixes units; the count passed to SkrivUppgift
    // then rises from 2 to 3.
    if (enhetsbyte) lösning += Txt("#", del, " ", e.liten, " = ", delStor, " ", e.stor, "# ", LF());
    lösning += Txt("#", delStor, " / ", a.f, " = ", Del(a.d, 3), "# ", LF(), "#", Del(a.d, 3), " = ", a.d, " ",
                   Promille(), enhetsbyte ? "# " : "#", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, enhetsbyte ? 3 : 2, 11);
}

// Asks for d per mille of f large units. With d = 3 and f = 600 kg, del is 1800: the solution
// multiplies 0.003 by 600, and the answer reads 1.8 kg with 1800 g in brackets.
void AvEnMängd(Byte Nr, const Andel& a) {
    const Enhetspar& e = EnhetNr(a.k);
    const long long del = static_cast<long long>(a.f) * a.d;
    const QString fråga = Txt("Beräkna #", a.d, " ", Promille(), "# av #", a.f, " ", e.stor, ".# ");
    const QString svar = Txt("ÓSvar:Ò #Ó", Del(del, 3), " ", e.stor, "# #( = ", del, " ", e.liten, ")Ò# ", LF());
    const QString lösning = Txt("#", a.d, " promille = ", Del(a.d, 3), "#", LF(), "#", Del(a.d, 3), " · ", a.f, " = ",
                                Del(del, 3), "#", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

}  // namespace

void frmPromille::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // An even draw picks the direction of the question, from word to meaning or from meaning to
    // word.
    if (SH(1, 2) == 1) {
        const QString svar = QStringLiteral("ÓSvar:Ò Ordet promille betyder ´´ÓtusendelÒ´´. ");
        SkrivUppgift(Nr, QStringLiteral("Vad betyder ordet ´´promille´´ i matematiken? "), svar, svar, 0, 11);
    } else {
        const QString svar = Txt("ÓSvar:Ò Tusendel kallas i matematiken ´´ÓpromilleÒ´´. ", NyRad());
        // The remark about milli goes into the solution only; the short answer stays without it.
        // The line break that ends svar puts the remark on its own line.
        SkrivUppgift(Nr, QStringLiteral("Vilket är ordet i matematiken för ´´tusendel´´? "),
                     Txt(svar, "(Även ´´ÓmilliÒ´´ betyder tusendel.)"), svar, 0, 11);
    }
}

void frmPromille::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    if (SH(1, 2) == 1) {
        const QString svar = Txt("ÓSvar:Ò Symbolen ", Promille(), " utläses ´´ÓpromilleÒ´´ (och betyder tusendel). ");
        SkrivUppgift(Nr, Txt("Hur utläses symbolen ", Promille(), " i matematiken. "), svar, svar, 0, 11);
    } else {
        const QString svar = Txt("ÓSvar:Ò Symbolen för promille (tusendel) skrivs med tecknet Ó", Promille(), "Ò. ");
        SkrivUppgift(Nr, QStringLiteral("Hur skriver man i matematiken symbolen för enheten ´´promille´´? "), svar,
                     svar, 0, 11);
    }
}

void frmPromille::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // Starting at 2 keeps the plural "tusendelar" in the solution correct; 1 would need the
    // singular.
    const int n = SlumpaHeltal(2, 9, 0);
    const QString svar = Txt("ÓSvar:Ò #", n, " ", Promille(), "# = Ó", Del(n, 3, true), "Ò ", LF());
    SkrivUppgift(Nr, Txt("Skriv #", n, " ", Promille(), "# i decimalform. "),
                 Txt("(", VersalFörst(TalTillText(n)), " promille betyder ", TalTillText(n), " tusendelar.) ", NyRad(),
                     svar, NyRad(), "(´´Flytta kommat tre steg´´.) "),
                 svar, 0, 11);
}

void frmPromille::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const int n = SlumpaHeltal(2, 9, 10);
    const QString x = Del(n, 3, true);
    const QString svar = Txt("ÓSvar:Ò #", x, " = Ó", n, " ", Promille(), "Ò#", LF());
    SkrivUppgift(Nr, Txt("Omvandla ", x, " till promilleform. "),
                 Txt("(", VersalFörst(TalTillText(n)), " tusendelar) ", NyRad(), svar), svar, 0, 11);
}

void frmPromille::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // Drawing the number of significant digits first gives one, two and three digits equal
    // chances, although their ranges differ greatly in size.
    const int g = SlumpaHeltal(1, 3, 0);
    const int låg = g == 1 ? 2 : g == 2 ? 11 : 101;
    const int hög = g == 1 ? 9 : g == 2 ? 99 : 255;
    int n = 0;
    // A multiple of 10 would lose a significant digit, so it is drawn again. Each range holds
    // other numbers, so the loop can end.
    do n = SlumpaHeltal(låg, hög, 0);
    while (n % 10 == 0);
    const QString x = Del(n, 4, true);
    // n counts ten-thousandths, which makes it tenths of a per mille: 12 is written 0.0012 in the
    // question and 1.2 per mille in the answer.
    const QString svar = Txt("ÓSvar:Ò #", x, " = Ó", Del(n, 1), " ", Promille(), "Ò#", LF());
    SkrivUppgift(Nr, Txt("Omvandla ", x, " till promilleform. "), Txt(svar, "(´´Flytta kommat tre steg´´.) "), svar,
                 0, 11);
}

void frmPromille::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    Andel a;
    a.k = SlumpaHeltal(1, 5, 0);
    a.d = SlumpaHeltal(2, 9, 10);
    a.f = SlumpaHeltal(2, 9, a.k, 10);
    const int e = SH(1, 3);
    // Scaling after the draw keeps the mental arithmetic to one-digit factors: 6 becomes 60, 600
    // or 6000, and 3 per mille of 600 still rests on 3 · 6. The exclusions of k and 10 apply to
    // the digit before scaling.
    for (int i = 0; i < e; ++i) a.f *= 10;
    AvEnMängd(Nr, a);
}

void frmPromille::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    AvEnMängd(Nr, DraAndel(19));
}

void frmPromille::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // Same draw as type 9; false states part and whole in the same unit.
    DelAvHela(Nr, DraAndel(19), false);
}

void frmPromille::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    DelAvHela(Nr, DraAndel(19), true);
}

// Blood alcohol after a can of light beer: the mixed-units topic's Nr11
// (the slot has no exercise flag, so the two are the same exercise).
void frmPromille::Nr10(Byte& Nr, bool Kort) { Generator<frmEnheterBlandade>().Nr11(Nr, Kort); }

}  // namespace zok
