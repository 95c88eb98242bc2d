// The greatest number of zeros of a polynomial function of degree 1 to 3
// written with letter coefficients in a random order (49).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds one exercise that asks for the greatest possible number of zeros of a polynomial with
// letter coefficients. The number of terms n decides everything: the terms used are the n lowest
// powers, so the degree and the answer are both n - 1. The terms are shuffled, so the degree
// cannot simply be read from the first one.
constexpr Uppgiftshuvud kNr49 =
    Huvudet(70, "Antal nollställen på polynomfunktionen? ", 3, "C", false,
            "Uppgiften är att ange hur många nollställen en given funktion kan ha som flest. Funktionerna slumpas from "
            "1:a tom 3:e grad. ");

// The index is the power of x, which is why taking the first n entries always includes the highest
// power n - 1.
constexpr std::array<const char*, 4> kTermer{"a", "bx", "cx²", "dx³"};

}  // namespace

void frmFunktionerPolynom::Nr49(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr49)) return;
    const QString f = Funktionsbokstav(true);
    const Heltal n = SH(2, 4);
    const QString ordning = SlumpaSiffror(n, false);
    QString P = Txt("#", f, "(x) =  ");
    for (int i = 1; i <= n; ++i) {
        if (i > 1) P += QStringLiteral(" + ");
        // Positions and digits count from 1 and the array from 0. With n = 3 the order 312 gives
        // cx² + a + bx and the answer 2. A digit outside the table would make at() throw.
        P += QString::fromUtf8(kTermer.at(static_cast<std::size_t>(TeckenPå(ordning, i).toInt() - 1)));
    }
    P += QStringLiteral("# ");
    const QString fråga =
        Txt("Hur många nollställen kan grafen till följande funktion ha som flest? ", NyRad(), P, " ", NyRad());
    // The ending n makes the noun plural from two zeros upwards.
    const QString A = Txt("#ÓSvar:Ò HögstÓ ", n - 1, " nollställe", n >= 3 ? "n" : "", "Ò# ", NyRad());
    QString förklaring;
    // Must match the bracket that opens förklaring. The parabola text has round brackets inside
    // it, so it uses square ones outside.
    QString slut = QStringLiteral(")");
    switch (n) {
        case 2:
            förklaring = QStringLiteral("(Grafen är en rät linje. Den kan skära x-axeln på högst ett ställe.  ");
            break;
        case 3:
            förklaring = QStringLiteral("[Grafen är en parabel (´´Glad eller ledsen mun´´). Den kan skära x-axeln på "
                                        "högst två ställen. ");
            slut = QStringLiteral("]");
            break;
        default:
            förklaring = QStringLiteral("(En ´´tredjegradare´´. Den kan ha ett max och ett min och kan då skära "
                                        "x-axeln högst tre gånger.  ");
            break;
    }
    // The answer comes first here and the explanation after it, inside the brackets closed by
    // slut.
    const QString lösning =
        Txt(A, förklaring, NyRad(), "Grafens nollställen kallas också funktionens nollställen.", slut, NyRad());
    SkrivUppgift(Nr, fråga, lösning, A, 0, 11);
}

}  // namespace zok
