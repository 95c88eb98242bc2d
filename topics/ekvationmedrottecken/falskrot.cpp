// False roots: squaring L + a = b gives (L + a)² = b² with the roots
// |b| - a and -|b| - a, of which only b - a solves the given equation.
// Type 6 works through the steps, type 7 asks where the false root comes
// from.

#include "topics/ekvationmedrottecken/ekvationmedrottecken.h"

#include "topics/ekvationmedrottecken/ekvationmedrottecken_intern.h"

#include "core/txt.h"

#include <cstdlib>

namespace zok {

using ekvationerandragraden::Bokstav;
using namespace ekvationmedrottecken;

namespace {

constexpr Uppgiftshuvud kNr6 =
    Rothuvud("Falsk rot då ekvation kvadreras ", 5, "C",
             "En mycket enkel förstagradsekvation kvadreras. Den bildade andragradaren löses. Upptäck att bara en är "
             "lösning till förstagradaren. ");
constexpr Uppgiftshuvud kNr7 =
    Rothuvud("Hur uppstår falska roten vid kvadrering?  ", 7, "R",
             "Roten till en ekvation av typen #x + a = b# ges liksom rötterna till ekvationen, som fås när leden "
             "kvadreras. Uppgift: Tolka den ´´extra falska lösningen´´, som uppstår vid kvadreringen. ");

// L + a = b with a and b from -5 to 5, neither 0, |a| ≠ |b|.
struct Förstagradare {
    QString L;
    int a = 0, b = 0;
    QString S1, S2;   // the sign before |a| in L + a, and its opposite
    QString E1;       // L + a = b
    QString Q;        // (L + a)² = b²
};

Förstagradare Dra() {
    Förstagradare f;
    f.L = Bokstav();
    f.a = SH(-5, 5, 0);
    f.b = SH(-5, 5, 0, f.a, -f.a);
    f.S1 = f.a < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    f.S2 = f.a < 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
    f.E1 = Ekv({Var(1, f.L), Tal(f.a), Lika(), Tal(f.b)});
    f.Q = Txt("(", f.L, f.S1, std::abs(f.a), ")² = ", f.b * f.b);
    return f;
}

}  // namespace

void frmEkvationMedRottecken::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const Förstagradare f = Dra();
    const QString& L = f.L;
    const int a = f.a, b = f.b, absA = std::abs(a), absB = std::abs(b);
    const QString E2 = Ekv({Var(1, L), Lika(), Tal(b), Tal(-a)});
    const QString lösning =
        Txt("ÓA/Ò ", E2, NyRad(), "Ó", L, " = ", b - a, "Ò", NyRad(), "ÓB/Ò Ekv blir Ó#", f.Q, "Ò# ", NyRad(),
            "#ÓC/ ÓÒ", L, f.S1, absA, " = ±® ", b * b, "¤#", NyRad(), L, "¿1«", f.S1, absA, " = ", absB, "#", NyRad(),
            "#", L, "¿1« = ", absB, f.S2, absA, "# ", NyRad(), "#Ó", L, "¿1« = ", absB - a, "Ò# ", NyRad(), L, "¿2«",
            f.S1, absA, " = -", absB, "#", NyRad(), "#", L, "¿2« = ", " -", absB, f.S2, absA, "# ", NyRad(), "#Ó", L,
            "¿2« = ", -(absB + a), "Ò# ", NyRad(),
            "ÓD/Ò En lösning är lösning till den ursprungliga ekvationen. Inte den andra. ", " ", NyRad());
    // The whole worked solution is also the short answer.
    SkrivUppgift(Nr,
                 Txt("A/ Lös ekvationen ", "#", f.E1, "# ", NyRad(),
                     "B/ Bilda en ny ekvation genom att kvadrera bägge leden. ", NyRad(), "C/ Lös den nya ekvationen. ",
                     NyRad(), "D/ Jämför lösningarna med lösningen på den ursprungliga ekvationen.", NyRad()),
                 lösning, lösning, 6, 15);
}

void frmEkvationMedRottecken::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const Förstagradare f = Dra();
    const QString& L = f.L;
    const int a = f.a, b = f.b, x1 = b - a, x2 = -b - a;
    const QString E2 = Ekv({Var(-1, L), Tal(-a), Lika(), Tal(b)});
    const QString E3 = Ekv({Var(1, L), Tal(a), Lika(), Tal(-b)});
    const QString A =
        QStringLiteral("ÓSvar: Den andra lösningen är lösning till den ekvation, som fås, om någon sida i urprungliga "
                       "ekvationen multipliceras med -1.Ò ");
    SkrivUppgift(Nr,
                 Txt("Ekvationen #", f.E1, "# har lösningen #", L, " = ", x1, ".# ", NyRad(),
                     "Om den ekvationen kvadreras fås ekvationen #", f.Q, "# ", "med lösningarna ", x1, " och ", x2,
                     ". Förklara hur den senare (felaktiga) lösningen uppkommer. ", NyRad()),
                 Txt(A, NyRad(), "(Andra lösningen är alltså lösning till #", E2, "# och #", E3,
                     ".# Om någon av dessa kvadreras ger de också ekvationen #", f.Q, "#. ", NyRad(),
                     "ÓOm man löser en ekvation genom att kvadrera leden, måste rötterna prövas i den ursprungliga "
                     "ekvationen!Ò) ",
                     NyRad()),
                 Txt(A, NyRad()), 6, 17);
}

}  // namespace zok
