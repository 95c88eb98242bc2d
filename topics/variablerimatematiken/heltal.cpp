// The dispatcher of topic 63, what its types share, and types 1-8:
// consecutive integers after a letter, divisibility with an integer
// variable, and proofs that an expression is divisible by factoring out.

#include "topics/variablerimatematiken/variablerimatematiken.h"
#include "topics/variablerimatematiken/variabler_intern.h"

#include "core/delbarhet.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"

namespace zok {

using namespace variabler;

// Routes type numbers 1 to 19 to the methods that compose the exercises, supplies shared random
// letters and names, and composes types 1 to 8. A type method first hands its header to Huvud and
// returns before drawing anything itself when that is false. Otherwise it draws a letter through
// Variabel, and numbers through SH where it needs them, joins the texts with Txt, and passes
// question, worked solution and short answer to SkrivUppgift. Types 12 to 19 in samband.cpp draw
// on DraBokstavspar, DraNamnpar and Visningsnummer, so a change to those helpers reaches them too.
frmVariablerIMatematiken::frmVariablerIMatematiken() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmVariablerIMatematiken;
    // The number in each pair is written by hand and nothing ties it to the method beside it, so a
    // renumbered type must be changed here as well.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},   {2, Metod(this, &T::Nr2)},   {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},   {5, Metod(this, &T::Nr5)},   {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},   {8, Metod(this, &T::Nr8)},   {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)}, {11, Metod(this, &T::Nr11)}, {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)}, {14, Metod(this, &T::Nr14)}, {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)}, {17, Metod(this, &T::Nr17)}, {18, Metod(this, &T::Nr18)},
        {19, Metod(this, &T::Nr19)},
    });
}

namespace variabler {

// One letter for an unknown integer: first one of the groups a-c, x-z and p-q is picked, then a
// letter within it. The usual-letters flag overrides the result with x.
QString Variabel() {
    const int c = SH(1, 3);
    QString L = c == 1   ? SlumpaBokstav(QStringLiteral("a"), QStringLiteral("c"), false)
                : c == 2 ? SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false)
                         : SlumpaBokstav(QStringLiteral("p"), QStringLiteral("q"), false);
    // The flag is tested after the draws, so they are spent even when x replaces the letter, and
    // the random sequence moves on alike with either setting.
    if (Flaggor().VanligaBeteckningar) L = QStringLiteral("x");
    return L;
}

// Two letters for a pair of variables. The second is the character code right after the first, so
// they always differ and stand next to each other in the alphabet. The argument vidare raises the
// upper bound of the low group only, from 99 to 101.
Bokstavspar DraBokstavspar(bool vidare) {
    const int d = SH(1, 2);
    const int c = d == 1 ? SlumpaHeltal(97, vidare ? 101 : 99, 2) : SlumpaHeltal(114, 116, 2);
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y")};
    return {ChrS(c), ChrS(c + 1)};
}

// Two persons with different names, for each of whom the name list is picked by a separate SH(0,
// 1). Different numbers alone do not settle it, so the names themselves are compared and both are
// drawn again if equal. The loop has no limit and relies on the lists holding an acceptable pair.
Namnpar DraNamnpar(bool initialer) {
    Namnpar p;
    for (;;) {
        const int num1 = SH(1, 20);
        const int num2 = SH(1, 20, num1);
        p.N1 = Namn(num1, SH(0, 1) == 1);
        p.N2 = Namn(num2, SH(0, 1) == 1);
        if (p.N1 == p.N2) continue;
        if (!initialer) return p;
        const QString V1 = TeckenPå(p.N1, 1);
        const QString V2 = TeckenPå(p.N2, 1);
        // With initialer the first letters later serve as variables, so they must differ; an O is
        // refused too, as it would read as a zero in an expression.
        if (V1 != V2 && V1 != QLatin1String("O") && V2 != QLatin1String("O")) return p;
    }
}

// A name that differs from two others. The number i is changed in the caller too, so that it still
// belongs to the name returned; each new draw avoids undvik1, undvik2 and the number just
// rejected. After 100 draws the loop gives up, and the name may then still equal one of the
// others.
QString EgetNamn(int& i, int g, const QString& annat1, const QString& annat2, int undvik1, int undvik2) {
    QString n = Namn(i, g == 1);
    for (int försök = 0; försök < 100 && (n == annat1 || n == annat2); ++försök) {
        i = SH(1, 21, undvik1, undvik2, i);
        n = Namn(i, g == 1);
    }
    return n;
}

// The inverse of the display order: P holds one digit per shown place, and the result is the
// place, counted from 1, where candidate j stands. With P = 3142, candidate 1 is at place 2 and
// candidate 2 at place 4. A j that does not occur gives 0. One character per candidate limits the
// scheme to single digits.
int Visningsnummer(const QString& P, int j) {
    for (int i = 1; i <= P.size(); ++i)
        if (TeckenPå(P, i).toInt() == j) return i;
    return 0;
}

}  // namespace variabler

namespace {

constexpr Uppgiftshuvud kNr1 = Huvud111("Skriv heltalen närmast efter x ", 5, "M",
                                        "Först hjälp vad som menas med ´´på varandra följande heltal´´. Därefter "
                                        "uppgift att skriva några av de heltal, som kommer närmast efter heltalet x. ");
// The 2-3 following integers in this text match the 3 or 4 terms that Nr2 draws, so the two must
// be changed together.
constexpr Uppgiftshuvud kNr2 = Huvud111("Summera 3 heltal där första är x ", 7, "PM",
                                        "Givet ett heltal som variabel. Uppgift att skriva på enklaste sätt summan "
                                        "av detta tal plus de 2-3 närmast följande. ");
constexpr Uppgiftshuvud kNr3 = Huvud111("Ge heltal delbart med både 7 och med x ", 7, "BD",
                                        "Uppgiften är att skriva ett heltal, som är delbart både med ett slumpat "
                                        "heltal och en heltalsvariabel. ");
constexpr Uppgiftshuvud kNr4 = Huvud111("När är heltalet x delbart med 7? ", 7, "B",
                                        "x är en heltalsvariabel. Vad skall gälla om talet x för att det skall vara "
                                        "delbart med tex 7? ");
constexpr Uppgiftshuvud kNr5 = Huvud111("Vilka positiva heltal är 21x delbart med? ", 6, "BD",
                                        "Givet en term av typen 21x, delbar med två primtal samt variabeln. Ange "
                                        "vilka heltal denna term är delbar med. ");
constexpr Uppgiftshuvud kNr6 = Huvud111("Visa att (5 + 10x) är delbart med 5 ", 8, "PR",
                                        "Givet ett binom med ett heltal och en heltalsvariabel med koefficient. Visa "
                                        "att binomet är delbart med tex 7. 7 kan brytas ut. ");
constexpr Uppgiftshuvud kNr7 = Huvud111("Visa x+(x+1)+(x+2) delbart med 3 ", 8, "PR",
                                        "Givet ett godtyckligt heltal tex x. Visa att summan av det talet plus de "
                                        "närmast följande två heltalen är delbar med 3.  ");
constexpr Uppgiftshuvud kNr8 = Huvud111("Visa summan av 5 heltal delbar med 5 ", 9, "PR",
                                        "Uppgiften är att utan hjälp visa att summan av 5 på varandra följande "
                                        "heltal är delbar med 5. ");

}  // namespace

void frmVariablerIMatematiken::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const QString L = Variabel();
    const QString svar = Txt("ÓSvar:Ò De tre närmaste heltalen efter ", L, " är #Ó(", L, " + ", 1, "),#  #(", L,
                             " + ", 2, ")# och #(", L, " + ", 3, ").Ò# ");
    SkrivUppgift(Nr,
                 Txt("1,2,3,... är på varandra följande hela tal. Talet ", L,
                     " är i denna uppgift ett okänt heltal. Skriv de tre heltalen, som kommer närmast efter talet ",
                     L, ". ", NyRad()),
                 svar, svar, 0, 11);
}

void frmVariablerIMatematiken::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const QString L = Variabel();
    // The constant of the sum is 1 + 2 = 3 for three terms and 1 + 2 + 3 = 6 for four, giving 3x +
    // 3 or 4x + 6. These constants are written out below for 3 and 4 only, so a wider range needs
    // new cases.
    const int n = SH(3, 4);
    // Both variants end with the # that closes the expression opened in T.
    const QString slut = n == 4 ? Txt(" + (", L, " + 3)# ", NyRad()) : Txt("# ", NyRad());
    const QString T = Txt("Talen, som skall adderas är ", NyRad(), "#", L, " + (", L, " + 1) + (", L, " + 2)", slut);
    const QString C = Txt("[Parenteserna kan tas bort utan ändring (plus framför)] ", NyRad(), "#", L, " + ", L,
                          " + 1 + ", L, " + 2", n == 4 ? Txt(" + ", L, " + 3# ", NyRad()) : Txt("# ", NyRad()), "#",
                          n, L, n == 3 ? " + 3# " : " + 6# ");
    const QString A = Txt(NyRad(), "#ÓSvar: ", n, L, n == 3 ? " + 3Ò# " : " + 6Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Skriv så förenklat som möjligt summan av de ", TalTillText(n),
                     " på varandra följande heltalen, där det första är heltalet ", L, ".  ", NyRad()),
                 T + C + A, T + A, 2, 11);
}

void frmVariablerIMatematiken::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const QString L = Variabel();
    // The product of k and the letter is divisible by both by construction; starting at 2 keeps a
    // visible coefficient in the answer.
    const int k = SH(2, 9);
    const QString S = Txt("ÓSvar: ", k, L, "Ò är delbart både med ", k, " och med ", L, ". ", NyRad());
    SkrivUppgift(Nr, Txt("Ge ett heltal,som är delbart både med talet ", k, " och med heltalet ", L, ". ", NyRad()),
                 Txt(S, "(", k, " går ", L, " gånger i ", k, L, ". ", NyRad(), L, " går ", k, " gånger i ", k, L,
                     ".) ", NyRad()),
                 S, 0, 11);
}

void frmVariablerIMatematiken::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const QString L = Variabel();
    const int k = SH(3, 9);
    const QString S = Txt("ÓSvar:Ò ", L, " skall kunna skrivas som en produkt ", k, "·n, där n är ett heltal. ", NyRad());
    SkrivUppgift(Nr, Txt("Vad skall gälla om heltalet ", L, " för att det skall vara delbart med ", k, "? ", NyRad()),
                 Txt(S, "(Heltalen är ...,-2,-1,0,1,2,...) ", NyRad()), S, 1, 11);
}

void frmVariablerIMatematiken::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString L = Variabel();
    int p1 = 0;
    do p1 = SH(2, 11);
    while (!Primtal(p1));
    // The second prime avoids the first, so the factors listed in the answer are distinct: 3 and 7
    // give 21x with the factors 3, 7 and 21, while 3 twice would list 3 two times.
    int p2 = 0;
    do p2 = SH(2, 11, p1);
    while (!Primtal(p2));
    const int P = p1 * p2;
    const QString S = Txt("ÓSvar:Ò ", P, L, " är delbart med heltalen Ó", p1, ", ", p2, ", ", P, "# ÒochÓ ", L,
                          "Ò.# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Vilka positiva heltal är talet ", P, L, " delbart med, om ", L, " är ett heltal? ", NyRad()),
                 Txt("(", P, L, " kan skrivas ", P, "·", L, " eller ", p1, "·", p2, "·", L, ") ", NyRad(), S), S, 2,
                 11);
}

void frmVariablerIMatematiken::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString L = Variabel();
    int k = 0, a = 0, b = 0;
    // Requiring a and b to have no common factor makes k the largest number that can be taken out.
    // With k = 5, a = 2, b = 3 the terms are 10 and 15; a = 4 and b = 6 would give 20 and 30,
    // where 10 could be taken out instead.
    do {
        k = SH(3, 7);
        a = SH(2, 7);
        b = SH(2, 7, a);
    } while (SGF(a, b) != 1);
    const int f = SH(1, 4);
    const int ka = k * a, kb = k * b;
    QString B, F, I;
    switch (f) {
    case 1:
        B = Txt("(", ka, " + ", kb, L, ") ");
        I = Txt("(", a, " + ", b, L, ") ");
        F = Txt(k, "·", I);
        break;
    case 2:
        B = Txt("(", ka, " - ", kb, L, ") ");
        I = Txt("(", a, " - ", b, L, ") ");
        F = Txt(k, I);
        break;
    case 3:
        B = Txt("(", ka, L, " + ", kb, ") ");
        I = Txt("(", a, L, " + ", b, ") ");
        F = Txt(k, "·", I);
        break;
    default:
        B = Txt("(", ka, L, " - ", kb, ") ");
        I = Txt("(", a, L, " - ", b, ") ");
        F = Txt(k, "·", I);
        break;
    }
    const QString svar = Txt("Talet ", k, " kan brytas ut ur parentesen. ", NyRad(), "#", F, "# ", NyRad(), "#", I,
                             "# är ett heltal eftersom ", L, " är heltal. ", NyRad(), "#", B, "# kan alltså skrivas ",
                             k, "·heltal dvs är delbart med ", k, ". ", NyRad());
    SkrivUppgift(Nr, Txt("Visa att talet ", B, " är delbart med ", k, ", om ", L, " är en heltalsvariabel. ", NyRad()),
                 svar, svar, 3, 11);
}

void frmVariablerIMatematiken::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString L = Variabel();
    // The proof goes from x + (x + 1) + (x + 2) through 3x + 3 to 3·(x + 1), three times the
    // middle number: 4 + 5 + 6 = 15 = 3·5. It serves as both solution and short answer, since the
    // proof is the answer.
    const QString svar =
        Txt("Talen adderas", NyRad(), "#", L, " + (", L, " + 1) + (", L, " + 2)# ", NyRad(),
            "[Parenteserna kan tas bort utan ändring (plus framför)] ", NyRad(), "#", L, " + ", L, " + 1 + ", L,
            " + 2# ", NyRad(), "#", 3, L, " + 3# ", NyRad(), "(Talet 3 kan brytas ut.) ", NyRad(), 3, "·(", L, " + ",
            1, ") ", NyRad(), L, " är ett heltal. Då är #(", L,
            " + 1)# också ett heltal. Eftersom summan kan skrivas som 3 gånger ett heltal, är summan delbar med 3. ",
            NyRad());
    SkrivUppgift(Nr,
                 Txt("Ett godtyckligt valt heltal kallas ", L,
                     ". Visa att summan av detta tal plus de två närmast följande heltalen alltid är delbar med 3. ",
                     NyRad()),
                 svar, svar, 4, 18);
}

void frmVariablerIMatematiken::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const QString L = Variabel();
    // The added amounts 1 + 2 + 3 + 4 make 10, so the sum 5x + 10 becomes 5·(x + 2): 3 + 4 + 5 + 6
    // + 7 = 25 = 5·5. The argument needs an odd number of terms; four consecutive integers give 4x
    // + 6, which is not divisible by 4.
    const QString svar =
        Txt("Antag att ", L, " är ett heltal vilket som helst. ", NyRad(), "Övriga fyra talen blir #(", L,
            " + 1), #... #(", L, " + 4)# ", NyRad(), "Talen adderas", NyRad(), "#", L, " + (", L, " + 1) + (", L,
            " + 2)# ", " + (", L, " + 3) + (", L, " + 4)# ", NyRad(), "Summan blir ", "#5", L, " + 10# ", NyRad(),
            "(Talet 5 kan brytas ut.) ", NyRad(), 5, "·(", L, " + ", 2, ") ", NyRad(), L,
            " är ett heltal. Då är #(", L,
            " + 2)# också ett heltal. Eftersom summan kan skrivas som 5 gånger ett heltal, är summan delbar med 5. ",
            NyRad());
    SkrivUppgift(Nr, Txt("Visa att summan av fem på varandra följande heltal alltid är delbar med fem. ", NyRad()),
                 svar, svar, 5, 17);
}

}  // namespace zok
