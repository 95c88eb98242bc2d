// Number pairs and value tables (types 1-6): y for given x, own x values,
// pairs into and out of a value table, pairs of an equation not solved for y.

#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using namespace funktionerlinjara;

namespace {

// Generates exercises where number pairs are computed from an equation or moved into or out of a
// value table. Each method draws whole or half-valued coefficients, computes its y values from
// them and sends the finished texts to SkrivUppgift; no figure data is stored. Pairs are collected
// in a list and joined by Parlista, while TabellKolumn extends the x row and the y row together,
// one column per call. Rows start with an opening # that the surrounding text must close.
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kLF = QStringLiteral("\n");

constexpr Uppgiftshuvud kHuvud1 = Huvudet(
    "Ta ut talpar ur y = 3x - 2", 3, "C",
    "Beräkna värdet av y, dels  om x = 0 och dels om x har ett annat givet positivt värde och ekvationen är av "
    "typen #y = 2x - 1# eller #y = 4 - 2x.#  Talparen i parentes. ");
constexpr Uppgiftshuvud kHuvud2 = Huvudet(
    "Talpar när x är negativt", 2, "BCT",
    "Träning på att beräkna y när x är negativt och ekvationerna har utseendet #y = 3 + 2x# respektive "
    "#y = 3 - 2x.#");
constexpr Uppgiftshuvud kHuvud3 = Huvudet(
    "Ta ut ´´egna´´ talpar", 2, "C",
    "Träna på att själv hitta på x-värden och räkna ut motsvarande y-värden. Talparen i värdetabell. ");
constexpr Uppgiftshuvud kHuvud4 =
    Huvudet("Talpar till värdetabell. ", 1, "BCT", "Träna på att skriva talpar till en värdetabell. ");
constexpr Uppgiftshuvud kHuvud5 = Huvudet("Värdetabell till talpar. ", 1, "CD",
                                          "Träna på att läsa ut talpar från en värdetabell. Semikolon vid decimaltal. ");
constexpr Uppgiftshuvud kHuvud6 = Huvudet(
    "Talpar ur 2x + y -3 = 0", 3, "CD",
    "Ta ut talpar ur en funktion, som inte börjar med #y = ...#  Upptäck att det går lättare om man först löser "
    "ut y (eller x). Här bara genom ´´överflyttning´´. ");

// The line of types 1 and 3: a slope other than 0 and ±1; a positive slope
// is written first, a negative one after a positive constant.
struct Linje13 {
    // utanX is the equation with the variable left off its x term, so that Nr1 can continue it
    // with a multiplication dot and a number.
    int k = 0, m = 0;
    QString ekv, utanX;
};

Linje13 DraLinje13() {
    Linje13 l;
    l.k = SlumpaHeltal(-5, 5, 0, 1, -1);
    // The written order decides what can follow utanX. With k = 3 and m = -2 it is y = 3 and the
    // constant is still to come; with k = -2 and m = 4 it is y = 4 - 2 and the constant is already
    // there.
    if (l.k > 0) {
        l.m = SlumpaHeltal(-5, 5, l.k, 0);
        l.ekv = E({{1, kY}, Lika(), {float(l.k), kX}, {float(l.m), {}}});
        l.utanX = E({{1, kY}, Lika(), {float(l.k), {}}});
    } else {
        // k is negative here and so outside 1 to 5, which means it rules out no constant.
        l.m = SlumpaHeltal(1, 5, l.k);
        l.ekv = E({{1, kY}, Lika(), {float(l.m), {}}, {float(l.k), kX}});
        l.utanX = E({{1, kY}, Lika(), {float(l.m), {}}, {float(l.k), {}}});
    }
    return l;
}

QString Frågeekvation(const QString& ekv) {
    return Txt("Du har följande ekvation (med både x- och y-termer) ", kLF, "#", ekv, "#", " ", kLF);
}

}  // namespace

void frmFunktionerLinjara::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud1)) return;
    const Linje13 l = DraLinje13();
    const int x = SlumpaHeltal(1, 5, 0);
    const int y1 = l.k * x + l.m;
    // Supplies the constant that utanX lacks when the slope is positive, and stays empty otherwise
    // so that the constant is not written twice. For k = 3, m = -2 and x = 4 the line reads y = 3
    // · 4 - 2 and y1 is 10. At x = 0 the answer is simply m.
    const QString mdel = l.k > 0 ? Txt(l.m > 0 ? " + " : " - ", std::abs(l.m)) : QString();
    const QString fråga =
        Txt(Frågeekvation(l.ekv), "Beräkna värdena på y, dels om #x = 0# och dels om #x = ", x, ".# ");
    const QString lösning =
        Txt("#(", l.utanX, " · ", "0", mdel, ")# ", kLF, "#ÓSvar: y = ", l.m, "Ò om x = 0# ", kLF, "och ", kLF,
            "#(", l.utanX, " · ", x, mdel, ")# ", kLF, "#ÓSvar: Óy = ", y1, "Ò om x = ", x, "# ", kLF,
            "[Av ekvationen har vi fått två par av tal. TALPAREN skrivs kortare ", kLF, "#(0,", l.m, ")# och #(",
            x, ",", y1, ")# ", kLF, "Alltid x-värdet först i parentesen.] ");
    const QString svar = Txt("#ÓSvar: y = ", l.m, "Ò om x = 0# ", kLF, " och ", kLF, "#Óy = ", y1, "Ò om x = ", x,
                             "# ", kLF);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

void frmFunktionerLinjara::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud2)) return;
    const int k = SlumpaHeltal(2, 6, 0);
    const int m = SlumpaHeltal(1, 6, 0);
    const QString ekvA = E({{1, kY}, Lika(), {float(m), {}}, {float(k), kX}});
    const QString ekvB = E({{1, kY}, Lika(), {float(m), {}}, {float(-k), kX}});
    const int x = SlumpaHeltal(-6, -1, 0);
    // k is positive and x negative, so p is always negative. Both solutions rely on this when they
    // put p in parentheses and then write the merged sign outright.
    const int p = k * x;
    // For k = 2, m = 3 and x = -4, p is -8: A goes 3 + (-8) = 3 - 8 = -5, and B goes 3 - (-8) = 3
    // + 8 = 11.
    const int yA = p + m, yB = m - p;
    const QString fråga = Txt("Du har ekvationerna ", kLF, "#A) ", ekvA, "#", " ", kLF, "#B) ", ekvB, "#", " ", kLF,
                              "Beräkna y i ekvationerna om #x är ", x, ".#", NyRad(),
                              " Ange också lösningarna som talpar. ");
    const QString delA = Txt("#", m, " + ", k, " · (", x, ") = ##", m, " + (", p, ") =# ", " #", m, " - ",
                             std::abs(p), "# ", kLF, "#ÓSvar: A) y = ", yA, "Ò# ", kLF, "Talparet blir #Ó(", x, ",",
                             yA, ")Ò# ", kLF, "# #", NyRad());
    const QString delB = Txt("#", m, " - ", k, " · (", x, ") = ##", m, " - (", p, ") =# ", " #", m, " + ",
                             std::abs(p), "# ", kLF, "#ÓSvar: B) y = ", yB, "Ò# ", kLF, "Talparet blir #Ó(", x, ",",
                             yB, ")Ò# ", kLF);
    const QString svar = Txt("#ÓSvar: A) y = ", yA, "Ò# ", kLF, "#Talparet blir Ó(", x, ",", yA, ")Ò# ", kLF,
                             "#ÓSvar: B) y = ", yB, "Ò# ", kLF, "#Talparet blir Ó(", x, ",", yB, ")Ò# ", kLF);
    SkrivUppgift(Nr, fråga, delA + delB, svar, 0, 11);
}

void frmFunktionerLinjara::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud3)) return;
    const Linje13 l = DraLinje13();
    QStringList par;
    // The student chooses the x values, so the answer lists all pairs from -6 to 6 as examples
    // instead of one fixed result.
    for (int x = -6; x <= 6; ++x) par << Txt("#(", x, ",", l.k * x + l.m, ")#");
    const QString fråga = Txt(Frågeekvation(l.ekv),
                              "Hitta på några olika värden på x och räkna ut motsvarande värden på y. Ange dina "
                              "resultat som talpar. ");
    const QString svar = Txt("ÓSvar:Ò Exempel på talpar: ", kLF, Parlista(par), " ", kLF);
    QString xrad = QStringLiteral(" #x:"), yrad = QStringLiteral(" #y:");
    // Only the first three pairs go into the table; the dots added in the solution show that it
    // continues.
    for (int x = -6; x <= -4; ++x) TabellKolumn(xrad, yrad, x, l.k * x + l.m, 8);
    const QString lösning = Txt(svar, "(Talparen kan i stället skrivas i en VÄRDETABELL ", kLF, xrad, " ...#  ",
                                kLF, yrad, " ...)# ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmFunktionerLinjara::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud4)) return;
    const int k = SlumpaHeltal(-5, 5, 0);
    const int m = SlumpaHeltal(-5, 5, 0);
    QStringList par;
    QString xrad = QStringLiteral(" #x:"), yrad = QStringLiteral(" #y:");
    for (int i = 1; i <= 4; ++i) {
        // Gives x = -4, -2, 0 and 2. The pairs of the question and the columns of the answer are
        // made in the same pass and therefore always match.
        const int x = 2 * i - 6, y = m + k * x;
        par << Txt("#(", x, ",", y, ")#");
        TabellKolumn(xrad, yrad, x, y, 6);
    }
    const QString fråga = Txt("Skriv följande talpar i en värdetabell ", kLF, Parlista(par));
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), xrad, " #  ", kLF, yrad, " # ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmFunktionerLinjara::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud5)) return;
    const int f = SlumpaHeltal(-3, 3, 0);
    // Both k and m end in a half, which mixes the results: an even x gives a y with a decimal, an
    // odd x a whole one. With k = 1.5 and m = 2.5, x = -2, -1, 0 and 1 give -0.5, 1, 2.5 and 4, so
    // every table has two pairs of each kind.
    const float k = static_cast<float>(2 * f - 1) / 2.f;
    const int g = SlumpaHeltal(-5, 5, 0);
    const float m = static_cast<float>(g) - 0.5f;
    QStringList par;
    QString xrad = QStringLiteral(" #x:"), yrad = QStringLiteral(" #y:");
    for (int i = 1; i <= 4; ++i) {
        const int x = i - 3;
        const float y = k * static_cast<float>(x) + m;
        TabellKolumn(xrad, yrad, x, y, 7);
        // A decimal comma inside a pair would be confused with the comma between the coordinates,
        // so such pairs get a semicolon. Halves are exact in single precision, so a y is either
        // whole or 0.5 away and the limit 0.1 separates them clearly.
        if (std::fabs(y - std::round(y)) > 0.1f)
            par << Txt("#(", x, ";", TalTillSträng(y, 1, false), ")#");
        else
            par << Txt("#(", x, ",", Taltext(y), ")#");
    }
    const QString fråga = Txt("Ange vilka talpar, som finns i denna värdetabell ", kLF, xrad, " #  ", kLF, yrad, " # ");
    // The bold switched on after "Talparen är" is switched off only at the
    // end of the worked solution; the short answer leaves it on.
    const QString lista = Txt("ÓSvar:Ò Talparen är Ó", kLF, Parlista(par));
    const QString lösning = Txt(lista, " ", kLF,
                                "Ò[Om något av talen innehåller ett decimalkomma skriver man semikolon (;) mellan "
                                "koordinaterna.] ");
    SkrivUppgift(Nr, fråga, lösning, lista + NyRad(), 0, 11);
}

void frmFunktionerLinjara::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud6)) return;
    const int a = SlumpaHeltal(-5, 5, 0);
    const int b = SlumpaHeltal(-5, 5, 0, a);
    const int form = SlumpaHeltal(1, 2, 0);
    QString fråga_ekv, löst;
    int konst;
    // The constant changes sign only if it has to cross the equals sign. With a = 2 and b = 3,
    // form 1 is -2x + y = 3, solved as y = 2x + 3; form 2 is -2x + y + 3 = 0, solved as y = 2x -
    // 3. konst must carry the same sign as the constant in löst, because the pairs are computed
    // from it.
    if (form == 1) {
        fråga_ekv = E({{float(-a), kX}, {1, kY}, Lika(), {float(b), {}}});
        löst = E({{1, kY}, Lika(), {float(a), kX}, {float(b), {}}});
        konst = b;
    } else {
        fråga_ekv = E({{float(-a), kX}, {1, kY}, {float(b), {}}, Lika()});
        löst = E({{1, kY}, Lika(), {float(a), kX}, {float(-b), {}}});
        konst = -b;
    }
    QStringList par;
    // Three pairs are asked for, but since any x will do the answer lists thirteen to compare
    // with. All values are whole, so a plain comma is enough here.
    for (int x = -6; x <= 6; ++x) par << Txt("(", x, ",", a * x + konst, ")");
    const QString lista = Txt("ÓSvar:Ò Exempel på talpar: ", kLF, Parlista(par));
    const QString fråga = Txt("Du har följande ekvation ", kLF, "#", fråga_ekv, "#", " ", kLF,
                              "Ta ut tre talpar ur ekvationen. ");
    const QString lösning =
        Txt("(Lättast om man först löser ut variabeln y genom att flytta så att y-termen blir ensam på ´´sin "
            "sida´´) ",
            kLF, "#", löst, "#", " ", kLF,
            "(Som vanligt i ekvationer gäller ´´Termer, som byter sida, skall byta tecken´´) ", NyRad(), lista);
    SkrivUppgift(Nr, fråga, lösning, lista + NyRad(), 6, 17);
}

}  // namespace zok
