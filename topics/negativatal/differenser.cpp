// Negative differences and chains of terms: a - b and b - a, a chain of
// positive and negative terms with a negative sum, and -a - b.

#include "topics/negativatal/negativatal.h"
#include "topics/negativatal/negativatal_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using negativatal::Belopp;
using negativatal::kNivåerS23;

constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Beräkna 8 - 2 och 2 - 8",
    .sökmärken = Sök(kNivåerS23, 2, "CD"),
    .beskrivning = "När blir svaret negativt? ",
};

// Draws one larger and one smaller number and asks for their difference in both orders, so one
// answer is positive and the other is its negative. With x = 8, y = 2 and c = 0, part A is 2 - 8 =
// -6 and part B is 8 - 2 = 6; c = 1 swaps the parts.
void frmNegativaTal::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int x = SlumpaHeltal(6, 11, 0);
    // The upper bound x - 2 keeps the numbers at least 2 apart, so neither answer can be 0 and the
    // remark about the minus sign always has a negative number to point at.
    const int y = SlumpaHeltal(2, x - 2, 0);
    const int c = SlumpaHeltal(0, 1, 2);
    const int p = c == 0 ? y : x;
    const int q = c == 0 ? x : y;
    // The two answers differ only in sign, so one size serves the remark whichever part is the
    // negative one.
    const int storlek = Belopp(p - q);
    const QString svar = Txt("ÓSvar: #A/ ", p - q, "#Ò ", NyRad(), "Ó#B/ ", q - p, "#Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna ", NyRad(), "#A/ ", p, " - ", q, "# ", NyRad(), "#B/ ", q, " - ", p, "# ", NyRad(),
                     "Använd gärna tallinjen eller en termometerskala när du skall svara här. ", NyRad()),
                 Txt(svar, "(Minustecknet i  ", "-", storlek, " ´´sitter fast i siffran´´, vilket gör, att ", "-",
                     storlek, " är ett helt annat tal än talet ", storlek, ". Det kallas ett Ónegativt tal.Ò) "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Beräkna 2 - 5 + 3 - 7 + 2 - 3 ",
    .sökmärken = Sök(kNivåerS23, 4, "CH"),
    .beskrivning = "4 - 7 termer som ger negativt svar. ",
};

void frmNegativaTal::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const int T = SlumpaHeltal(-9, -2, 0);
    // A reference, not a copy: each DelaUppTal call below refills these parts, and the loops must
    // read the latest split. The parts are used from index 1.
    const auto& delar = Hjälp().TalDelar;
    int n = 0;
    // Redraws both the number of terms and the split until at least two parts are negative and at
    // least two are not. With n = 4 that leaves only two of each.
    for (;;) {
        n = SlumpaHeltal(4, 7, 0);
        DelaUppTal(T, n);
        int negativa = 0;
        for (int i = 1; i <= n; ++i)
            if (delar[i] < 0) ++negativa;
        if (negativa >= 2 && n - negativa >= 2) break;
    }
    QString kedja, inkomster, utgifter;
    // P collects the terms with plus and U the sizes of those with minus, so P - U = T. For 2 - 5
    // + 3 - 7 + 2 - 3, P = 7, U = 15 and T = -8.
    int P = 0, U = 0;
    for (int i = 1; i <= n; ++i) {
        const int t = delar[i];
        kedja += TermMedTecken(t, 0, i == 1);
        if (t > 0) {
            // P is still 0 only until the first positive term has been added, so it doubles as the
            // first-term flag. The text must therefore be built before P is raised; U works the
            // same way below.
            inkomster += TermMedTecken(t, 0, P == 0);
            P += t;
        } else {
            utgifter += TermMedTecken(-t, 0, U == 0);
            U -= t;
        }
    }
    const QString svar = Txt("ÓSvar: ", T, "Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), "#", kedja, "# "),
                 Txt(svar, "[Ett sätt vid många termer: ", NyRad(),
                     "Räkna ihop termer med plus framför (´´inkomsterna´´) ", NyRad(), "#", inkomster, " = ", P,
                     "# ", NyRad(), "Räkna ihop termer med minus framför (´´utgifterna´´)] ", NyRad(), "#",
                     utgifter, " = ", U, "# ", NyRad(), "(´´Mer utgifter än inkomster´´ ger minustecken i svaret.) ",
                     NyRad(), P, " - ", U, " = ", T, "] ", NyRad()),
                 svar, 0, 19);
}

constexpr Uppgiftshuvud kNr9{
    .version = 60,
    .rubrik = "Beräkna -3 - 7",
    .sökmärken = Sök(kNivåerS23, 5, "CH"),
    .beskrivning = "Två termer, där båda föregås av minustecken. ",
};

void frmNegativaTal::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const int a = SlumpaHeltal(3, 9, 0);
    // Passing a excludes it, so the two terms differ and the sum a + b lies between 7 and 17.
    const int b = SlumpaHeltal(3, 9, a);
    const QString svar = Txt("ÓSvar: -", a + b, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), "#-", a, " - ", b, "# "),
                 Txt(svar, "(Båda termerna har minustecken framför sig, dvs ´´två utgifter´´.) "), svar, 0, 11);
}

}  // namespace zok
