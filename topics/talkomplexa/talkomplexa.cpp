/*
 * Each exercise type is one method that writes a question, a worked solution and a short answer.
 * The constructor ties the numbers 1 to 8 to the methods through a route table. A method first
 * hands its constant header to Huvud and stops if that returns false; otherwise it draws its
 * numbers, builds the texts with Txt and passes them to SkrivUppgift. Numbers are chosen backwards
 * from the wanted answer where it must come out whole, and type 8 borrows its pq-formula rows from
 * the generator for quadratic equations.
 */
#include "topics/talkomplexa/talkomplexa.h"

#include "core/dispatcher.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include <cstdlib>

namespace zok {

frmTalKomplexa::frmTalKomplexa() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using K = frmTalKomplexa;
    // Each row binds a type number to a method of this very object, so a new type needs an Nr
    // method, a header constant and a row here.
    m_rutter = Ruttabell({
        {1, Metod(this, &K::Nr1)},
        {2, Metod(this, &K::Nr2)},
        {3, Metod(this, &K::Nr3)},
        {4, Metod(this, &K::Nr4)},
        {5, Metod(this, &K::Nr5)},
        {6, Metod(this, &K::Nr6)},
        {7, Metod(this, &K::Nr7)},
        {8, Metod(this, &K::Nr8)},
    });
}

namespace {

constexpr const char* kNivåer = "S123sytYTE";

// Types 1-7 list as "Nr. title".
constexpr Uppgiftshuvud H(Långt version, const char* rubrik, int svårighet, const char* typer,
                          const char* beskrivning) {
    // Fixes the level string and ListEnkel for types 1-7, so a header states just what differs.
    // Designated initialisers must keep the field order of Uppgiftshuvud.
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .beskrivning = beskrivning,
            .listform = ListEnkel};
}

constexpr Uppgiftshuvud kNr1 = H(150813, "Rotenur(-1) = i därför att ... ", 4, "DBT",
                                 "Inse utifrån definitionen i · i = -1 att roten ur -1 är lika med i. ");
// The numbers in this title, as in those of types 4 to 7, are samples for the list; the method
// draws its own.
constexpr Uppgiftshuvud kNr2 = H(150721, "Beräkna 4i·7i ", 3, "DC",
                                 "Beräkna produkten av två rent imaginära tal (ingen reell del). ");
constexpr Uppgiftshuvud kNr3 = H(150905, "Lös ekvationen x² = -1 ", 3, "CD", "Lös ekvationen x² = -1. Även (-i)² = -1 ");
constexpr Uppgiftshuvud kNr4 = H(150905, "Lös ekvationen x² = -25 ", 5, "C",
                                 "Lös ekvationen x² = -a. Talet a är en jämn kvadrat på ett naturligt tal. ");
constexpr Uppgiftshuvud kNr5 = H(150905, "Lös ekvationen x² = -23 ", 6, "C",
                                 "Lös ekvationen x² = -a. Talet a är inte en jämn kvadrat. ");
constexpr Uppgiftshuvud kNr6 = H(150813, "Skriv rotenur(-16) som komplext tal   ", 4, "DBT",
                                 "Roten ur ett kvadratheltal med minustecken framför skall skrivas som komplext tal.  ");
constexpr Uppgiftshuvud kNr7 = H(150813, "Skriv rotenur(-17) som komplext tal   ", 4, "DBT",
                                 "Roten ur INTE jämn kvadrat med minustecken framför skall skrivas som komplext tal.  ");
// Type 8 lists between unit marks.
constexpr Uppgiftshuvud kNr8{
    .version = 150905,
    .rubrik = "pq-formeln ger reell- och imaginär del ",
    .sökmärken = Sök("S3sytYTEN", 7, "C"),
    .beskrivning = "Andragradsekvation som ger reellt heltal plus/minus kvadratrot ur en negativ heltalskvadrat.  ",
};

// A whole number from lo to hi that is not a perfect square.
int IckeKvadrat(int lo, int hi) {
    int a = 0;
    // Squares are drawn again: from 3 to 48 the values 4, 9, 16, 25 and 36 are rejected. The range
    // must hold at least one non-square, or the loop would not end.
    do a = SH(lo, hi);
    while (RotÄrJämn(a));
    return a;
}

QString LF() { return QStringLiteral("\n"); }

}  // namespace

void frmTalKomplexa::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    SkrivUppgift(Nr,
                 Txt("Komplexa talet i har man gett egenskapen att #i · i = -1.# ", NyRad(),
                     "Hur kan man skriva #® -1 ¤?# "),
                 Txt("(Roten ur t.ex. talet a definieras som det positiva tal som gånger sig själv ger svaret a.) ",
                     NyRad(), "#ÓSvar: ® -1 ¤ = iÒ# ", NyRad(), "(eftersom #i · i = -1)# ", NyRad()),
                 Txt("#ÓSvar: ® -1 ¤ = i Ò#", NyRad()), 0, 78);
}

void frmTalKomplexa::Nr2(Byte& Nr, bool Kort) {
    // On false the method ends before a number is drawn or an exercise is written; the other types
    // open the same way.
    if (!Huvud(Nr, Kort, kNr2)) return;
    const int a = SH(3, 9);
    const int b = SH(3, 9, a);
    // The product is kept positive and the minus sign is written as text: a = 4 and b = 7 give c =
    // 28, shown as 28 · (-1) = -28.
    const int c = a * b;
    SkrivUppgift(Nr, Txt("#Beräkna ", a, "i · ", b, "i #"),
                 Txt("#(", a, "i · ", b, "i = # #", a, " · i · ", b, " · i = # #", a, "·", b, " · i·i = # ", "#", c,
                     " · (-1) = -", c, ")# ", NyRad(), "#ÓSvar: ", "-", c, " ", "Ò# ", NyRad()),
                 Txt("ÓSvar: ", "-", c, " ", "Ò ", NyRad()), 0, 78);
}

void frmTalKomplexa::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const QString svar = Txt("ÓSvar: x = ±iÒ ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen x² = -1 ", NyRad()),
                 Txt(svar, "(Både i·i och (-i)·(-i) är lika med -1.)", NyRad()), svar, 0, 78);
}

void frmTalKomplexa::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const int d = SH(2, 9);
    const QString L = ekvationerandragraden::Bokstav();
    // Squaring a drawn root makes the answer whole: d = 5 gives the equation with -25 and the
    // answer ±5i. Starting d at 2 keeps out -1, which is type 3.
    const int f = d * d;
    const QString svar = Txt("ÓSvar: ", L, " = ±", d, "iÒ ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", L, "² = -", f, " ", NyRad()),
                 Txt("-", f, "# = ", f, " · (-1)## = ", d, "·", d, " · i·i## = ", d, "i", " · ", d, "i# ", NyRad(),
                     svar, "(Både ", d, "i och -", d, "i är i kvadrat lika med -", f, ")", NyRad()),
                 svar, 0, 78);
}

void frmTalKomplexa::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // A non-square keeps the root in the answer. For a = 23 the solution splits -23 into (-1) ·
    // 23, replaces -1 by i·i and pairs one i with each root of 23.
    const int a = IckeKvadrat(3, 48);
    const QString L = ekvationerandragraden::Bokstav();
    SkrivUppgift(Nr, Txt("Lös ekvationen ", L, "² = -", a, " ", NyRad()),
                 Txt("-", a, "# = (-1) · ", a, "# # =  i·i · ® ", a, "¤·® ", a, "¤# ", NyRad(), "# = i® ", a,
                     "¤ · i® ", a, "¤# ", NyRad(), "#ÓSvar: ", L, " = ±i® ", a, "¤", "Ò# ", NyRad()),
                 Txt("ÓSvar: ", L, " = ±i® ", a, "¤", "Ò ", NyRad()), 0, 78);
}

void frmTalKomplexa::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const int d = SH(2, 12);
    // Here the number carries its own sign, so the texts add no minus: d = 4 gives v = -16 and the
    // answer 4i.
    const int v = -(d * d);
    const QString svar = Txt("#ÓSvar: ® ", v, "¤ = ", d, "i#Ò", NyRad());
    SkrivUppgift(Nr, Txt("Skriv #® ", v, "¤# som ett komplext tal "), svar, svar, 0, 78);
}

void frmTalKomplexa::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    // The value stays positive; -a goes under the root in the question and a alone in the answer,
    // as -17 and then i times the root of 17.
    const int a = IckeKvadrat(3, 29);
    const QString svar = Txt("#ÓSvar: ® ", -a, "¤ = i® ", a, "¤#Ò", NyRad());
    SkrivUppgift(Nr, Txt("Skriv #® ", -a, "¤# som ett komplext tal "), svar, svar, 0, 78);
}

void frmTalKomplexa::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const QString L = ekvationerandragraden::Bokstav();
    const int d = SH(1, 5);
    // The equation is built from its roots. An even p makes p/2 whole, so the integer division
    // that gives r below is exact for both signs, and p is not 0.
    int p = 2 * d;
    if (SH(1, 2) == 1) p = -p;
    // The imaginary part runs from 2 to 6, so the answer does not have to write 1i.
    const int m = SH(1, 5) + 1;
    // With d = 3, p = -6 and m = 2, q becomes 9 + 4 = 13; then 9 - 13 = -4 and the roots are 3 ±
    // 2i.
    const int q = d * d + m * m;
    // (p/2)² - q = -m²: the roots are r ± mi.
    const int r = -p / 2;
    // The four solution rows must get the same letter, p and q as the question, with p still
    // signed, or the working would not lead to the roots in svar.
    const auto& pq = Generator<frmEkvationerAndraGraden>();
    const QString svar = Txt("ÓSvar: #", L, "¿1« = ", r, " + ", m, "i# ", NyRad(), "#", L, "¿2« = ", r, " - ", m,
                             "iÒ# ", NyRad());
    // The sign of p is written as text before its absolute value, giving "- 6x" and not "+ -6x". q
    // is a sum of squares, so its plus can be fixed.
    SkrivUppgift(Nr,
                 Txt("Lös ekvationen ", LF(), "#", L, "² ", p < 0 ? "- " : "+ ", TalTillSträng(std::abs(p), 4), L,
                     " + ", TalTillSträng(q, 4), " = 0# ", LF()),
                 Txt(" pq-formeln #x¿1,2« = - ßp÷2¶ ± ® (ßp÷2¶)^2» - q¤# ger ", LF(), pq.pqFormeln1(L, p, q), LF(),
                     pq.pqFormeln2(L, p, q), LF(), pq.pqFormeln3(L, p, q), LF(), pq.pqFormeln4(L, p, q), LF(), svar,
                     "[Ett komplext tal kan ha en reell del (här talet ", r, ").]", NyRad()),
                 svar, 4, 18);
}

}  // namespace zok
