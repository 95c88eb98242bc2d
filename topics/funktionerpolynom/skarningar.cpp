// Intercepts with the axes: how the y-intercept (42) and the zeros (43) of a
// polynomial function are found, and the zero of f(x) = kx + m (44).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds three exercises on where a graph meets the axes: two ask for an explanation in words, the
// third for a calculation. Each method lets Huvud decide whether to go on, then draws its letter
// and numbers, and ends by handing question, full solution and short answer to SkrivUppgift. The
// two verbal ones share the question frame in Polynomfråga, while the calculated one picks the
// zero first and derives the constant term from it.
constexpr Uppgiftshuvud kNr42 = Huvudet(
    70, "HUR beräkna var graf skär y-axeln? ", 3, "BD", false,
    "Uppgiften är att ´´berätta´´ hur man gör för att få reda på var en funktions graf skär y-axeln. ");
constexpr Uppgiftshuvud kNr43 = Huvudet(
    70, "HUR beräkna grafens nollställe(n)? ", 2, "CD", false,
    "Uppgiften är att ´´berätta´´ hur man gör för att få reda på var en funktions graf har sitt/sina nollställe(n).  ");
constexpr Uppgiftshuvud kNr44 =
    Huvudet(72, "Ber. nollställe linjär funktion ", 2, "C", false,
            "Givet en linjär funktion på formen f(x) = kx +m. Uppgift att beräkna dess nollställe. ");

QString Polynomfråga(const QString& f, const char* fråga) {
    return Txt("Du har en polynomfunktion #", f, "(x) = a + bx + cx²... # ", NyRad(), "där a, b, c ... är konstanta tal. ",
               NyRad(), fråga, NyRad());
}

}  // namespace

void frmFunktionerPolynom::Nr42(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr42)) return;
    const QString f = Funktionsbokstav(true);
    // The rule is kept apart from the bracketed explanation, so that the solution can show both
    // and the short answer the rule alone.
    const QString L2 = QStringLiteral("ÓSvar: Alla x i högerledet ersättes med noll.Ò ");
    const QString L = Txt(L2, "[Skärningen med y-axeln blir punkten (0,a) om de övriga termerna innehåller x.] ");
    SkrivUppgift(Nr,
                 Polynomfråga(f, "Hur gör du om du skall räkna ut var funktionens graf skär y-axeln? "),
                 Txt(L, NyRad()), Txt(L2, NyRad()), 0, 11);
}

void frmFunktionerPolynom::Nr43(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr43)) return;
    const QString f = Funktionsbokstav(true);
    const QString L = Txt("ÓSvar: ", f, "(x) i vänstra ledet ersätts med noll och ekvationen löses.Ò ");
    // Goes into the solution only. Its example has 3 as the largest exponent and therefore at most
    // three zeros.
    const QString E = Txt("(Nollställe betyder där grafen skär x-axeln. ´´Sätt y = 0 och lös.´´ Största exponenten "
                          "visar största antal möjliga nollställen. ",
                          NyRad(), "#0 = a + bx + cx² + dx³# kan som exempel ha högst tre nollställen.) ", NyRad());
    SkrivUppgift(Nr,
                 Polynomfråga(f, "Hur gör du om du skall räkna ut var funktionens graf har sina nollställen? "),
                 Txt(L, NyRad(), E), Txt(L, NyRad()), 0, 18);
}

void frmFunktionerPolynom::Nr44(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr44)) return;
    const QString f = Funktionsbokstav(true);
    const Heltal k = SH(-5, 5, 0);
    const Heltal z = SH(-5, 5, 0);
    // Choosing m = k·z puts the zero at the whole number -z, since kx + kz = 0 gives x = -z. With
    // k = 2 and z = 3 the function is 2x + 6 and the zero is -3. k must not be 0, as the solution
    // divides by it.
    const int m = k * z;
    const QString x = QStringLiteral("x");
    const QString G = Ekv({Del(k, x), Del(m)});
    const QString fråga = Txt("Beräkna nollstället / nollställena för funktionen ", NyRad(), "#", f, "(x) = ", G, "# ",
                              NyRad());
    QString lösning = Txt("[Med nollställe menas var funktionen skär x-axeln #(´´y = 0´´)# dvs där #", f,
                          "(x) = 0].# ", NyRad(), "#", f, "(x) = 0  ger# ", NyRad(), "#",
                          Ekv({Likhet(), Del(k, x), Del(m)}), "# ", NyRad(), "#", Ekv({Del(-k, x), Likhet(), Del(m)}),
                          "# ", NyRad());
    // The solution has now reached -kx = m. For k = 1 or -1 there is nothing to divide by, so the
    // fraction is left out; k = 2 and m = 6 give 6 over -2.
    if (std::abs(k) != 1) lösning += Txt("x = ß", m, "÷", -k, "¶ ", NyRad());
    // With k = -1 the moved equation already reads x = m, which equals -z, so this row would only
    // repeat it.
    if (k != -1) lösning += Txt("#", Ekv({Del(1, x), Likhet(), Del(-z)}), "# ", NyRad());
    const QString L = Txt("ÓSvar:Ò Funktionen har ett nollställe i Ó", Talpar(-z, 0, 0, false), "Ò# ");
    SkrivUppgift(Nr, fråga, Txt(lösning, L, NyRad()), Txt(L, NyRad()), 1, 18);
}

}  // namespace zok
