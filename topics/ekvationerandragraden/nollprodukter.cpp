// Zero products: a product with the factor 0, and equations whose product
// is 0 through the unknown, a binomial or both.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/delbarhet.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cstdlib>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::kLF;
using ekvationerandragraden::SlumpaPrimtal;

namespace {

// Why the factor with the unknown must be 0: three or two factors.
const char* Övriga(bool treFaktorer) {
    return treFaktorer ? "ingen av de andra faktorerna " : "den andra faktorn inte ";
}

// The product of a, b and the factor F in one of five forms (1-3 three
// factors, 4 and 5 two), equal to 0.
QString Produkt(int form, int a, int b, const QString& F) {
    switch (form) {
    case 1: return Txt(F, " · ", a, " · ", b, " = 0");
    case 2: return Txt(a, " · ", F, " · ", b, " = 0");
    case 3: return Txt(a, " · ", b, " · ", F, " = 0");
    case 4: return Txt(b, " · ", F, " = 0");
    default: return Txt(F, " · ", a, " = 0");
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr11 = Huvudet("Beräkna 32 · 0 · 24", 1, "CH", false,
                                        "Om noll är med som faktor blir produkten alltid noll. ", "S123sytYTEN");

void frmEkvationerAndraGraden::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const int a = SlumpaHeltal(6, 19, 0);
    const int b = SlumpaHeltal(6, 19, 0);
    const int f = SlumpaHeltal(1, 3, 0);
    const QString produkt = f == 1 ? Txt("0 · ", a, " · ", b) : f == 2 ? Txt(a, " · 0 · ", b) : Txt(a, " · ", b, " · 0");
    const QString svar = "ÓSvar:Ò Produkten är Óalltid 0Ò vid multiplikation, om någon av faktorerna är 0. ";
    SkrivUppgift(Nr, Txt("Beräkna #", produkt, "# "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr12 =
    Huvudet("Lös 23 · x · 47 = 0", 2, "CD", false,
            "För att svaret vid multiplikation skall kunna bli 0 måste en av faktorerna vara 0. ", "S23sytYTEN");

void frmEkvationerAndraGraden::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(6, 19, 0);
    const int b = SlumpaHeltal(6, 19, 0);
    const int c = SlumpaHeltal(1, 5, 0);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = 0Ò# ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", Produkt(c, a, b, L), "# "),
                 Txt("(Eftersom ", Övriga(c <= 3), "är 0, så måste ", L, " vara 0, för att svaret skall kunna bli 0.) ",
                     NyRad(), svar, " "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr13 = Huvudet("Lös 23 · (x - 7) · 4 = 0", 3, "CD", false,
                                        "Inse att binomet måste vara 0 och att lösningen beräknas utifrån det. ");

void frmEkvationerAndraGraden::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(6, 19, 0);
    const int b = SlumpaHeltal(6, 19, 0);
    int c;
    do c = SlumpaHeltal(6, 9, a);
    while (c == b);
    const int d = SlumpaHeltal(1, 5, 0);
    const QString B = Txt(" (", L, " - ", c, ") ");
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", c, "Ò# ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", Produkt(d, a, b, B), "# "),
                 Txt("[Eftersom ", Övriga(d <= 3), "är 0, så måste faktorn #", B,
                     "# vara 0, för att svaret skall kunna bli 0.] ", NyRad(), "#", B, " = 0# ", NyRad(), svar, " "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr14 = Huvudet("Lös (x - 7) · x = 0", 3, "CD", false,
                                        "Här kan båda faktorerna bli 0 för olika värden på variabeln. ");

void frmEkvationerAndraGraden::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(2, 9, 0);
    const int d = SlumpaHeltal(1, 2, 0);
    const QString B = Txt("(", L, " - ", a, ")");
    const QString svar = Txt("ÓSvar:Ò Ena lösningen #Ó", L, "¿1« = 0Ò# ", kLF, "Andra lösningen #Ó", L, "¿2« = ", a,
                             "Ò# ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", d == 1 ? Txt(L, " · ", B) : Txt(B, " · ", L), " = 0", "# "),
                 Txt("[Vänstra ledet blir 0 om någon av faktorerna är noll, dvs om ", L, NyRad(), " är 0 eller ", B,
                     " = 0.] ", NyRad(), svar,
                     "(Ekvationen är av andra graden. Syns bättre om man multiplicerar in ", L, " så ekvationen blir ",
                     " #", L, "² - ", a, L, " = 0.)# "),
                 svar, 0, 18);
}

constexpr Uppgiftshuvud kNr15 =
    Huvudet("Lös (10 + 4x) · x = 0", 4, "C", false,
            "En lösning noll. Andra lösningen fås ur binomet. Någon av fyra varianter slumpas. ");

void frmEkvationerAndraGraden::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const QString L = Bokstav();
    int k = SlumpaPrimtal(6, 19);
    const int d = SlumpaHeltal(2, 5, 3);
    if (SlumpaHeltal(0, 1, 2) == 1) k = -k;
    const int g = SlumpaHeltal(1, 2, 0);
    const int m = SlumpaHeltal(1, 2, 0);
    const char* S = k < 0 ? " + " : " - ";
    const QString I = g == 1 ? Txt(d, L, S, std::abs(k)) : Txt(std::abs(k), S, d, L);
    const QString B = Txt("(", I, ")");
    const QString svar = Txt("ÓSvar:Ò #Ó", L, "¿1« = 0# ", kLF, "#", L, "¿2« = ",
                             TalTillSträng(static_cast<double>(k) / d, 3, false), "Ò# ", kLF);
    QString lösning = Txt("En lösning noll. Andra fås av ", NyRad(), " #", I, " = 0# ", kLF);
    if (g == 2 && k > 0)
        lösning += Txt("#-", d, L, " = ", -k, "# ", kLF, " #", d, L, " = ", k, "  # ", kLF);
    else
        lösning += Txt("#", d, L, " = ", k, "# ", kLF);
    lösning += Txt("#ß", d, L, "÷", d, "¶ = ß", k, "÷", d, "¶#", NyRad(), svar);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", m == 1 ? Txt(L, " · ", B) : Txt(B, " · ", L), " = 0", "# "),
                 lösning, svar, 4, 11);
}

constexpr Uppgiftshuvud kNr16 = Huvudet(
    "Lös x² - 7x = 0", 5, "C", false,
    "x² - 7x = 0 löses genom att man först bryter ut x. Båda termerna står på vänster sida från början. ");

void frmEkvationerAndraGraden::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const QString L = Bokstav();
    const int d = SlumpaHeltal(6, 19, 0);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, "¿1« = 0#  ", kLF, " #", L, "¿2« = ", d, "Ò# ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", L, "² - ", d, L, " = 0# "),
                 Txt("(Bara ", L, "²-term och ", L, "-term. ", "Eftersom båda termerna innehåller ", L, " kan ", L,
                     " brytas ut.) ", kLF, "#", L, "·(", L, " - ", d, ") = 0# ", NyRad(), kLF, svar, " "),
                 svar, 0, 11);
}

}  // namespace zok
