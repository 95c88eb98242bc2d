// Type 78: four terms with negative exponents in random order, a/(b·x^n),
// a·x^n/n, a·x^-n and a/x^n, derived and answered twice: with negative
// exponents (the first kind's coefficient as a decimal) and with fractions.
// No figure.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

using namespace derivata;

namespace {

struct Term {
    long a = 0;        // the signed coefficient
    long n = 0;        // the exponent (of the denominator for kinds 1 and 4)
    bool derivataNegativ = false;
    QString Q, D, E;   // the term, its derivative with negative exponents and with fractions
};

}  // namespace

constexpr Uppgiftshuvud kNr78 = {
    .version = 70,
    .rubrik = "Der. 2/7x² + 5x³/7 - 3x^-4 + 7/x² ",
    .sökmärken = Sök("EN", 7, "C"),
    .miniräknare = false,
    .beskrivning = "Derivera en funktion bestående av 4 termer av följande typer: # ß2÷5x^3»¶     ß5x^3»÷3¶     3x^-5»     ß7÷x^2»¶ #  i slumpad ordning. ",
    .listform = {.egenText = "Derivera ß2÷7x²¶ + ß5x³÷7¶ - 3x^-4» + ß7÷x²¶ "},
};

void frmDerivata::Nr78(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr78)) return;
    const QString L = FunktionsbokstavAv(SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), true));
    std::array<Term, 4> t{};

    // Kind 1: a/(b·x^n), b of 2, 4, 5, 10, a prime to b, n prime to b.
    static constexpr std::array<long, 4> kNämnare = {2, 4, 5, 10};
    const long b1 = kNämnare[static_cast<std::size_t>(SH(1, 4) - 1)];
    long a1 = 0;
    do a1 = SH(2, 9);
    while (SGF(static_cast<double>(b1), static_cast<double>(a1)) != 1);
    if (SH(1, 2) == 1) a1 = -a1;
    long n1 = 0;
    do n1 = SH(2, 5);
    while (SGF(static_cast<double>(n1), static_cast<double>(b1)) != 1);
    // Kind 2: a·x^b/b, a prime to b.
    const long b2 = SH(3, 9);
    long a2 = 0;
    do a2 = SH(2, 9);
    while (SGF(static_cast<double>(b2), static_cast<double>(a2)) != 1);
    if (SH(1, 2) == 1) a2 = -a2;
    // Kind 3: a·x^-n.
    long a3 = SH(2, 9);
    const long n3 = SH(2, 6, static_cast<double>(a3));
    if (SH(1, 2) == 1) a3 = -a3;
    // Kind 4: a/x^n; n avoids the signed a.
    long a4 = SH(2, 9);
    if (SH(1, 2) == 1) a4 = -a4;
    const long n4 = SH(2, 5, static_cast<double>(a4));
    const QString ordning = SlumpaSiffror(4);

    const long A1 = std::labs(a1), A2 = std::labs(a2), A3 = std::labs(a3), A4 = std::labs(a4);
    t[0] = {a1, n1, a1 > 0, Txt("ß", A1, "÷", b1, "x^", n1, "»¶ "),
            Txt(TalTillSträng(static_cast<double>(n1 * A1) / static_cast<double>(b1), 2), "x^ -", n1 + 1, "» "),
            Txt("ß", n1 * A1, "÷", b1, "x^", n1 + 1, "»¶")};
    t[1] = {a2, b2, a2 < 0, Txt("ß", A2, "x^", b2, "»÷", b2, "¶"), Txt(A2, "x^", b2 - 1, "»"), Txt(A2, "x^", b2 - 1, "»")};
    t[2] = {a3, n3, a3 > 0, Txt(A3, "x^ -", n3, "» "), Txt(n3 * A3, "x^ -", n3 + 1, "» "),
            Txt("ß", n3 * A3, "÷x^ ", n3 + 1, "»¶")};
    t[3] = {a4, n4, a4 > 0, Txt("ß", A4, "÷x^ ", n4, "»¶ "), Txt(n4 * A4, "x^ -", n4 + 1, "»"),
            Txt("ß", n4 * A4, "÷x^ ", n4 + 1, "»¶")};

    QString fx, d1, d2;
    for (int j = 1; j <= 4; ++j) {
        const long kind = TeckenPå(ordning, j).toLong();
        const Term& k = t.at(static_cast<std::size_t>(kind - 1));
        if (j == 1) {
            if (k.a < 0) fx += QStringLiteral("- ");
            if (k.derivataNegativ) {
                d1 += QStringLiteral("- ");
                d2 += QStringLiteral("- ");
            }
        } else {
            fx += k.a < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
            const QString s = k.derivataNegativ ? QStringLiteral(" - ") : QStringLiteral(" + ");
            d1 += s;
            d2 += s;
        }
        fx += k.Q;
        d1 += k.D;
        d2 += k.E;
    }
    const QString P = MedPrim(L);
    const QString fråga = Txt("Bestäm #", P, "'(x)# till funktionen  ", NyRad(), "#", L, "(x) = ", fx, "# ");
    const QString svar = Txt("ÓSvar:  ", NyRad(), "#", P, "'(x) = ", d1, "# ", NyRad(), "ÒellerÓ", NyRad(), "#", P,
                             "'(x) = ", d2, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 3, 18);
}

}  // namespace zok
