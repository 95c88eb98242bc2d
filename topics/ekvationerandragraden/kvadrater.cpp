// Squares of numbers and the simplest equations x · x = a and x² = a.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/txt.h"

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::kLF;

constexpr Uppgiftshuvud kNr1 =
    Huvudet("Beräkna 5² och (-5)²", 2, "CH", false, "5 · 5 och (-5) · (-5) ger samma svar. ");

void frmEkvationerAndraGraden::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int d = SlumpaHeltal(2, 9, 0);
    const QString svar = Txt("ÓSvar:Ò ÓBådaÒ ger svaret Ó", d * d, "Ò. ");
    SkrivUppgift(Nr,
                 Txt("Beräkna #", d, " · ", d, "# och beräkna #", MedParentes(-d), " · ", MedParentes(-d), "# "),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr2 = Huvudet("?  ·  ?  = 9", 2, "CD", false, "Det finns TVÅ tal, som i kvadrat blir 4. ");

void frmEkvationerAndraGraden::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const int h = SlumpaHeltal(2, 9, 0);
    Hjälp().Hjälptal1 = static_cast<Enkel>(h);
    const QString svar = Txt("ÓSvar:Ò Både #Ó", h, " · ", h, "Ò# och #Ó", MedParentes(-h), " · ", MedParentes(-h),
                             " gerÒ svaret Ó", h * h, "Ò.# ");
    SkrivUppgift(Nr, Txt("Vilket tal multiplicerat med sig själv ger svaret ", h * h, "? "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3 = Huvudet("Lös x · x = 25", 3, "C", false,
                                       "Jämn kvadrat på ett heltal i högra ledet. Skrivsättet #y = ±4.# ");

void frmEkvationerAndraGraden::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const QString x = Bokstav();
    const int h = SlumpaHeltal(2, 9, 0);
    Hjälp().Hjälptal1 = static_cast<Enkel>(h);
    const QString svar = Txt("ÓSvar:Ò ", x, " är talet Ó", h, " ellerÒ talet Ó", -h, "Ò ", kLF,
                             "(Kan kortare skrivas #Ó", x, " = ±", h, "Ò)# ");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", x, " · ", x, " = ", h * h, "# "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr4 = Huvudet("Lös y² = 64", 3, "C", false,
                                       "y² betyder talet gånger sig själv. Kallas andragradsekvationer. ");

void frmEkvationerAndraGraden::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const QString x = Bokstav();
    const int h = SlumpaHeltal(2, 9, 0);
    Hjälp().Hjälptal1 = static_cast<Enkel>(h);
    const QString svar = Txt("ÓSvar:Ò #Ó", x, " = ±", h, "Ò# ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", x, "² = ", h * h, "# "),
                 Txt(svar, "(", x, "² betyder ", x, " · ", x,
                     ". Ekvationer med variabeln i kvadrat kallas andragradsekvationer.) "),
                 svar, 0, 11);
}

}  // namespace zok
