// Simplest form: a letter multiplied or divided by one in four ways (11),
// and the value of an expression such as 207x - 205x that simplifies to
// 2x, worked out by mental arithmetic (14).

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/falt.h"
#include "core/taltext.h"
#include "core/txt.h"

namespace zok {

using algebrautanexponenter::Bokstav;
using algebrautanexponenter::Huvudet;

// The contents list shows x/1 as a stacked fraction.
constexpr Uppgiftshuvud kNr11 = Huvudet(60, "1·x,   x·1,   1x   och   x/1 ", 3, "B",
                                        "Multiplikation eller division av en variabel med talet ett... ",
                                        "1·x,   x·1,   1x   och   ßx÷1¶ ");

void frmAlgebraUtanExponenter::Nr11(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr11)) return;
    const QString L = Bokstav();
    Fält<QString, 1, 4> F;
    F[1] = Txt("1·", L);
    F[2] = Txt(L, "·1");
    F[3] = Txt("1", L);
    F[4] = Txt(L, "/1");
    // Each form once, in a random order.
    const QString ordning = SlumpaSiffror(4, false);
    const auto G = [&](int i) { return F[TeckenNummer(i, ordning).toInt()]; };
    const QString svar = Txt("ÓSvar:Ò ÓSamtligaÒ skrivs enklast #bara Ó", L, "Ò.# ");
    SkrivUppgift(Nr,
                 Txt("Skriv på enklaste sätt ", NyRad(), "A/ ", G(1), NyRad(), "B/ ", G(2), NyRad(), "C/ ", G(3),
                     NyRad(), "D/ ", G(4), NyRad()),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr14 = Huvudet(
    75, "Förstå innebörden av förenkling ", 4, "HPC",
    "Värdet av ett uttryck, som ser ´´komplicerat´´ ut, skall beräknas utan miniräknare. Kan förenklas till ett "
    "mycket mer lättberäknat. ");

void frmAlgebraUtanExponenter::Nr14(Byte& Nr, bool Kort) {
    // The values are drawn before the description, in the listing modes too.
    Huvud(Nr, true, kNr14);
    if (Kort) return;
    const QString L = Bokstav();
    const int N = 10 * SH(10, 90) + SH(1, 7);
    int T = 0;   // ten times the value of the letter, never whole
    do T = SH(11, 49);
    while (T % 10 == 0);
    if (!Huvud(Nr, false, kNr14)) return;
    // The value of the letter and the answer are written from tenths, with
    // a decimal comma whatever the process locale.
    const QString svar =
        Txt("ÓSvar:Ò Uttrycket har värdet Ó", TalTillSträng(2 * T / 10.0, 1, true), " Ò", NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna med huvudräkning värdet av uttrycket ", NyRad(), "#", N + 2, L, " - ", N, L, "#",
                     NyRad(), "om variabeln ", L, " har värdet ", TalTillSträng(T / 10.0, 1, false), " "),
                 Txt(svar, "(Uttrycket kan här förenklas till 2", L,
                     ". När förenklingen är riktigt gjord har det förenklade uttrycket samma värde som det "
                     "ursprungliga.) ",
                     NyRad()),
                 svar, 2, 11);
}

}  // namespace zok
