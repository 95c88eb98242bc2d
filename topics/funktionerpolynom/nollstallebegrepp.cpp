// Concept questions with a fixed definition as answer: zeros (30), extreme
// points and values (31), increasing and decreasing (34), global (39) and
// local (40) maxima and minima.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace funktionerpolynom;

namespace {

constexpr Uppgiftshuvud kNr30 = Huvudet(70, "Vad menas med ett nollställe? ", 2, "BT", false,
                                        "Enbart fråga på vad nollställe är för en funktion resp dess graf. ");
constexpr Uppgiftshuvud kNr31 =
    Huvudet(70, "Vad är extrempunkt / värde? ", 4, "BT", false,
            "Fråga på vad som menas med en funktions extremvärden och dess grafs extrempunkter. ");
constexpr Uppgiftshuvud kNr34 = Huvudet(70, "Växande/Avtagande betyder?", 4, "B", false,
                                        "Fråga på antingen begreppet växande eller avtagande. ");
constexpr Uppgiftshuvud kNr39 = Huvudet(70, "Vad innebär globalt max/min? ", 4, "BT", false,
                                        "Fråga på vad det innebär att ett max (eller min) är globalt.  ");
constexpr Uppgiftshuvud kNr40 = Huvudet(70, "Vad innebär lokalt max/min? ", 4, "BT", false,
                                        "Fråga vad det innebär att ett max (eller min) är lokalt.  ");

}  // namespace

void frmFunktionerPolynom::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const QString fråga =
        Txt("Vad menas med nollställe för ", NyRad(), "A/ En funktion? ", NyRad(), "B/ En funktions graf? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", NyRad(),
                             "ÓA/Ò Med nollställe för en funktion menas Ódet x-värdeÒ (det kan finnas flera),Ò Ósom gör "
                             "att funktionsvärdetÒ (y-värdet)Ó blir nollÒ. ",
                             NyRad(),
                             "ÓB/Ò Med nollställe för grafen menas den eller de punkter Ódär grafen skär x-axelnÒ #(y = "
                             "0).# ",
                             NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 19);
}

void frmFunktionerPolynom::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const QString fråga = Txt("A/ Vad menas med extrempunkter på en funktions graf? ", NyRad(),
                              "B/ Vad menas med extremvärde för en funktion? ", NyRad());
    const QString svar =
        Txt("ÓSvar:", NyRad(), "A/Ò Med extrempunkter menas Ópunkter på en grafÒ (inte linje), Ódär lutningen är noll.Ò ",
            "[De kan vara (lokala) maxpunkter, (lokala) minpunkter eller terrasspunkter.] ", NyRad(),
            "ÓB/Ò Med extremvärde menas Ófunktionens värdeÒ (´´y-värdet´´) Ói en extrempunkt.Ò ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
}

void frmFunktionerPolynom::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    const bool växande = SH(1, 2) == 1;
    const QString fråga = Txt("Vad innebär det att en funktion är ", växande ? "växande" : "avtagande",
                              " i ett visst intervall (t.ex för x-värden mellan 2 och 5)?");
    const QString D = växande ? QStringLiteral("ÓVäxande innebär att funktionens värdeÒ (y-värdet) Óalltid i "
                                               "intervallet är större för ett större x-värde än för ett mindre.Ò ")
                              : QStringLiteral("ÓAvtagande innebär att funktionens värdeÒ (y-värdet) Óalltid i "
                                               "intervallet är mindre för ett större x-värde än för ett mindre.Ò ");
    const QString G = Txt("[För motsvarande graf betyder det att det är ", växande ? "positiv" : "negativ",
                          " lutning mellen två punkter i hela intervallet (=", växande ? "uppförsbacke" : "nedförsbacke",
                          "). ");
    const QString O = Txt("Motsatsen kallas att funktionen är ", växande ? "avtagande" : "växande", ".] ");
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò ", D, G, O, NyRad()), Txt("ÓSvar:Ò ", D), 0, 18);
}

void frmFunktionerPolynom::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    const bool max = SH(1, 2) == 1;
    const QString fråga =
        Txt("Vad innebär det om en funktion har ett ", max ? "max" : "min", ", som är ´´globalt´´? ", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò ", "Globalt ", max ? "max" : "min", " för ett visst x-värde betyder att Ófunktionens värde är ",
            max ? "mindre" : "större", " för ALLA övriga x-värdenÒ.  ", "(Om det finns ", max ? "större" : "mindre",
            " funktionsvärden för x-värden ´´längre bort´´, kallas ", max ? "maxpunkten" : "minpunkten",
            " ´´lokal´´.)");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const bool max = SH(1, 2) == 1;
    const QString fråga =
        Txt("Vad innebär det om en funktion har ett ", max ? "max" : "min", ", som är ´´lokalt´´? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", "Lokalt ", max ? "max" : "min",
                             " för ett visst x-värde betyder att Ófunktionens värde är ", max ? "mindre" : "större",
                             " för x-värdena ´´i närmaste omgivningen´´  ",
                             ", men det finns x-värden ´´längre bort´´, som ger ", max ? "större" : "mindre",
                             " funktionsvärden.Ò ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace zok
