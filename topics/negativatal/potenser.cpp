// A letter with the value -1 raised to a large exponent, and the value of a
// two-term expression c - kx at a negative x.

#include "topics/negativatal/negativatal.h"
#include "topics/negativatal/negativatal_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using negativatal::kNivåerSE3;

namespace {

QString DraBokstav() {
    static constexpr std::array<const char*, 4> k{"a", "b", "x", "y"};
    // SH includes both its bounds, so 1 to 4 less 1 covers exactly the four indexes of the array.
    return QString::fromLatin1(k[static_cast<std::size_t>(SH(1, 4) - 1)]);
}

QString Värdesvar(int värde) { return Txt("#ÓSvar:Ò Värdet är Ó", värde, "Ò# ", NyRad()); }

}  // namespace

constexpr Uppgiftshuvud kNr27{
    .version = 160711,
    .rubrik = "Beräkna x²¹ om x = -1 / jämn exponent  ",
    .sökmärken = Sök(kNivåerSE3, 5, "RC"),
    .beskrivning = "Variabel med värdet -1 upphöjd i slumpvis jämn eller udda exponent. Inse att udda exponent "
                   "ger -1 och jämn exponent 1 som värde. \n",
};

// No power is computed: the parity of n alone settles the value. For n = 27, 26 factors pair off
// into ones and one -1 is left over, giving -1; for n = 30 all factors pair off, giving 1.
void frmNegativaTal::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    // The letter is drawn even with only the usual letters asked for.
    const QString L = DraBokstav();
    const int n = SH(25, 35);
    const bool jämn = n % 2 == 0;
    const QString förklaring =
        jämn ? Txt("Exponenten är ett jämnt tal. Faktorerna kan slås ihop parvis till 1·1·1... osv. Ingen faktor "
                   "blir ensam. ",
                   NyRad())
             : Txt("Exponenten är ett udda tal. ", n - 1,
                   " faktorer kan slås ihop parvis till 1·1·1... osv. med svaret 1. En faktor blir ensam. ",
                   "1 · (-1) = -1 ", NyRad());
    const QString svar = Värdesvar(jämn ? 1 : -1);
    SkrivUppgift(Nr, Txt("Beräkna värdet av ", L, "^", n, "» om ", L, " har värdet -1. ", NyRad()),
                 Txt(förklaring, svar, NyRad()), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr28{
    .version = 160711,
    .rubrik = "Värdet av 8 - 5x om x = -3 ",
    .sökmärken = Sök(kNivåerSE3, 3, "C"),
    .beskrivning = "Beräkna värdet av ett uttryck med två termer där den sista har en variabel som ges negativt "
                   "värde och termen har minustecken framför.  \n",
};

// Subtracting a negative product turns into an addition, so the value of c - kx at x = -v is c +
// k·v. With c = 8, k = 5 and v = 3 the rows read 8 - [5·(-3)], 8 - (-15) and 8 + 15, and the
// answer is 23.
void frmNegativaTal::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    QString L = DraBokstav();
    // The replacement comes after the draw, so the letter uses up its random draw whether or not
    // the flag is set.
    if (Flaggor().VanligaBeteckningar) L = QStringLiteral("x");
    const int c = SH(2, 9);
    const int k = SH(2, 9, c);
    // c, k and v are all different, so each number in the worked rows can be traced to its place
    // in the expression. v is kept positive, and the minus sign of x is added where it is written.
    const int v = SH(2, 9, c, k);
    const QString svar = Värdesvar(c + k * v);
    SkrivUppgift(Nr,
                 Txt("Beräkna värdet av #", Ekvation(static_cast<float>(c), {}, {}, static_cast<float>(-k), L, {}),
                     "# om #", L, " = ", -v, "# ", NyRad()),
                 Txt("#", c, " - [", k, "·(-", v, ")]# ", NyRad(), "#", c, " - (", -(k * v), ")# ", NyRad(), "#", c,
                     " + ", k * v, "# ", NyRad(), svar, NyRad()),
                 svar, 0, 11);
}

}  // namespace zok
