// Adding and subtracting with one common denominator: sums and differences
// answered at once, in mixed form or reduced, four fractions with signs, and
// whole numbers added to a mixed number. Nr85 (four fractions, no exercise
// number) is the last of them.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"

#include <cstdlib>

namespace zok {

using brak::BråkHuvud;
using brak::kNivåer;
using brak::TB;

namespace {

// A half of n to the nearest whole, a half to the even neighbour.
int Halva(int n) { return CInt(n / 2.0); }

// Types 38 and 39 (and 41 by its operation): two numerators over n. The
// attempts draw the denominator anew, so some attempt is always accepted;
// the loop has no upper bound, and failed values never reach a sheet.
struct TvåTäljare {
    // In both kinds of draw 0 < a < n and 0 < b < n, and neither shares a factor with n, so the
    // two fractions are proper and already reduced when they are printed.
    int n, a, b;
};

// The flag förkortbar decides which answers pass: true wants a sum sharing a factor with n, false
// one that does not. With n = 12, a = 5 and b = 1 the sum 6/12 passes for true; with n = 9, a = 2
// and b = 5 the sum 7/9 passes for false.
TvåTäljare DraSumma(bool förkortbar) {
    // Redrawing a and b alone could loop for good: a prime n has no reducible sum below one, and
    // an even n has no irreducible one, since both numerators are then odd and their sum even.
    for (;;) {
        const int n = SH(7, 23);
        const int a = SH(1, Halva(n));
        // The bound n - a - 1 keeps a + b at most n - 1, so the answer stays below one and needs
        // no mixed form. Equal numerators are shut out of the irreducible kind but may occur in
        // the reducible one, as in 3/8 + 3/8 = 6/8.
        const int b = förkortbar ? SH(1, n - a - 1) : SH(1, n - a - 1, a);
        if (SGF(n, a) == 1 && SGF(n, b) == 1 && (SGF(n, a + b) > 1) == förkortbar) return {n, a, b};
    }
}

TvåTäljare DraDifferens(bool förkortbar) {
    for (;;) {
        const int n = SH(7, 23);
        // With n at least 7, a is at least 4, which leaves b a range of 1 to 3 or wider. As b
        // stays below a, the difference is positive and below one.
        const int a = SH(Halva(n), n - 1);
        const int b = SH(1, a - 1);
        if (SGF(n, a) == 1 && SGF(n, b) == 1 && (SGF(n, a - b) > 1) == förkortbar) return {n, a, b};
    }
}

// In the markup ß opens a fraction, ÷ parts numerator from denominator and ¶ closes it. The #
// marks around the pair are left to the callers.
QString Par(int a, const char* tecken, int b, int n) { return Txt("ß", a, "÷", n, "¶ ", tecken, " ß", b, "÷", n, "¶"); }

// The four terms of a split, as fractions over n with their signs:
// "- " before a negative first term, " - " / " + " before the others.
QString Termer(const int (&T)[4], int n) {
    QString s;
    for (int i = 0; i < 4; ++i) {
        // The sign is written as text and the size through std::abs, otherwise a negative term
        // would show its minus twice. T = {-3, 5, -2, 4} over 7 reads - 3/7 + 5/7 - 2/7 + 4/7.
        const char* tecken = i == 0 ? (T[i] < 0 ? "- " : "") : (T[i] < 0 ? " - " : " + ");
        s += Txt(tecken, "ß", std::abs(T[i]), "÷", n, "¶");
    }
    return s;
}

// The second to fourth terms' signs and sizes without denominators.
QString Följande(const int (&T)[4]) {
    QString s;
    // Starts at index 1 because Nr42 writes the first term itself, with no plus before a positive
    // one. {-3, 5, -2, 4} gives + 5 - 2 + 4.
    for (int i = 1; i < 4; ++i) s += Txt(T[i] < 0 ? " - " : " + ", std::abs(T[i]));
    return s;
}

}  // namespace

namespace brak {

// Fixes the whole part at 0 and the four flags, so that Nr40 and Nr42 get their mixed forms
// written in the same way.
QString TB(int x, int n) { return TillBråk(0, x, n, true, true, false, false); }

}  // namespace brak

// The heading spells the fractions with plain slashes, while egenText repeats it in the ß÷¶
// markup. A change to one wording has to be made in the other too.
constexpr Uppgiftshuvud kNr38{
    .version = 60,
    .rubrik = "2/7 + 1/7  Add. Svaret klart direkt",
    .sökmärken = Sök(kNivåer, 3, "CH"),
    .beskrivning = "Addition av två bråk med samma nämnare. Summan går ej att omvandla. ",
    .listform = {.egenText = "ß2÷7¶ + ß1÷7¶   Add. Svaret klart direkt"},
};

void frmBråk::Nr38(Byte& Nr, bool Kort) {
    // When BråkHuvud returns false the method ends before a number is drawn or an exercise
    // written.
    if (!BråkHuvud(Nr, Kort, kNr38)) return;
    const auto [n, a, b] = DraSumma(false);
    // The same text closes the worked solution and serves as the short answer, so the two cannot
    // drift apart.
    const QString svar = Txt("ÓSvar: #ß", a + b, "÷", n, "¶#Ò", NyRad());
    SkrivUppgift(Nr, Txt("Addera ", " #", Par(a, "+", b, n), "# "),
                 Txt("(Bråken har samma nämnare. Täljarna adderas. ", NyRad(), " #", Par(a, "+", b, n), "# = #ß", a,
                     " + ", b, "÷", n, "¶)# ", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr39{
    .version = 60,
    .rubrik = "4/7 - 1/7  Sub. Svaret klart direkt ",
    .sökmärken = Sök(kNivåer, 2, "CH"),
    .beskrivning = "Subtraktion av två bråk med samma nämnare. Differensen går ej att omvandla. ",
    .listform = {.egenText = "ß4÷7¶ - ß1÷7¶  Svaret klart direkt "},
};

void frmBråk::Nr39(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr39)) return;
    // The irreducible kind is needed here, since the solution goes straight from the subtraction
    // to the answer without a reducing step.
    const auto [n, a, b] = DraDifferens(false);
    const QString svar = Txt("ÓSvar:Ò Ó#ß", a - b, "÷", n, "¶#Ò", NyRad());
    SkrivUppgift(Nr, Txt("Subtrahera ", NyRad(), " #", Par(a, "-", b, n), "# "),
                 Txt("(Bråken har samma nämnare. Täljarna subtraheras. ", NyRad(), "#", Par(a, "-", b, n), "# = #ß",
                     a, " - ", b, "÷", n, "¶)# ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr40{
    .version = 60,
    .rubrik = "4/7 + 5/7  Svaret till blandad form",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Addition av två bråk med samma nämnare. Summan omvandlas till blandad form. ",
    .listform = {.egenText = "ß4÷7¶ + ß5÷7¶  Svaret till blandad form"},
};

void frmBråk::Nr40(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr40)) return;
    int n, a, b;
    do {
        n = SH(7, 23);
        // Lets the sum pass one. For odd n both numerators are at least (n + 1) / 2, so n = 9 with
        // 5 and 8 gives 13/9, that is 1 4/9. An even n is rejected by the loop test, as two
        // numerators without a factor in common with it are odd and add up to an even number.
        a = SH(Halva(n + 1), n - 1);
        b = SH(Halva(n + 1), n - 1);
    } while (SGF(n, a) != 1 || SGF(n, b) != 1 || SGF(n, a + b) != 1);
    const QString svar = Txt("ÓSvar: ", TB(a + b, n), "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Addera ", NyRad(), " #", Par(a, "+", b, n), "# "),
                 Txt("#", Par(a, "+", b, n), "# = #ß", a + b, "÷", n, "¶#", NyRad(), svar,
                     "(Man svarar i blandad form, när det går.) "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr41{
    .version = 60,
    .rubrik = "5/12 - 1/12 Svaret kan förkortas ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Addition eller subtraktion. Samma nämnare. Svaret kan här förkortas. ",
    .listform = {.egenText = "ß5÷12¶ - ß1÷12¶  Svaret kan förkortas "},
};

void frmBråk::Nr41(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr41)) return;
    const bool addition = SH(1, 2) == 1;
    // Both helpers return the same struct, so one binding serves either operation. The argument
    // true guarantees that g below is at least 2, which the sentence about reducing relies on.
    const auto [n, a, b] = addition ? DraSumma(true) : DraDifferens(true);
    const int c = addition ? a + b : a - b;
    // For 5/12 + 1/12, c = 6 and g = 6, and the answer becomes 1/2.
    const int g = SGF(c, n);
    const QString svar = Txt("ÓSvar: #ß", c / g, "÷", n / g, "¶#Ò", NyRad());
    SkrivUppgift(Nr,
                 Txt(addition ? "Addera " : "Subtrahera ", NyRad(), " #", Par(a, addition ? "+" : "-", b, n), "# "),
                 Txt("Först blir det ", "#ß", c, "÷", n, "¶# som förkortas med ", g, ". ", NyRad(), svar,
                     "(Man förkortar, när det är möjligt.) "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr42{
    .version = 60,
    .rubrik = "3/8 + 1/8 - 7/8 + 5/8",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Många bråk i bråkform samma nämnare. Addition och Subtraktion. Slumpvis kan svaret bli positivt, "
                   "noll, negativt, förkortningsbart till heltal eller kan göras till blandad form.  ",
    .listform = {.egenText = "ß3÷8¶ + ß1÷8¶ - ß7÷8¶ + ß5÷8¶"},
};

void frmBråk::Nr42(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr42)) return;
    // A prime denominator means that a sum shares a factor with n just when it is a multiple of n,
    // so the reducing step and the mixed form step below exclude each other.
    const int n = brak::DraPrimtal(2, 11);
    int S;
    // The sum is chosen before its terms, so that each kind of result gets its own case: below
    // one, a whole number from 0 to 3, or between one and three with 2n left out so that a
    // fraction remains.
    switch (SH(1, 3)) {
        case 1: S = SH(1, n - 1); break;
        case 2: S = n * SH(0, 3); break;
        default: S = SH(n + 1, 3 * n - 1, 2 * n); break;
    }
    if (SH(1, 2) == 1) S = -S;
    // Split again until no term is a whole one; every sum has such splits.
    int T[4];
    do {
        DelaUppTal(S, 4);
        // DelaUppTal leaves its parts in the shared TalDelar, counted from 1. They are copied to T
        // at once, as the next round of the loop splits into the same place.
        for (int i = 0; i < 4; ++i) T[i] = Hjälp().TalDelar[i + 1];
    } while (std::abs(T[0]) == n || std::abs(T[1]) == n || std::abs(T[2]) == n || std::abs(T[3]) == n);
    const QString svar = Txt("ÓSvar: ", TB(S, n), "Ò", NyRad());
    QString lösning = Txt("(Alla bråk har samma nämnare. Täljarna ´´räknas ihop´´.)", NyRad(), "#ß",
                          T[0] < 0 ? " - " : "", std::abs(T[0]), Följande(T),
                          "÷", n, "¶# ", " = #", "ß", S, "÷", n, "¶#  ", NyRad());
    const int aS = std::abs(S);
    // From here each step is added when it applies. For n = 7 and S = -10 the chain goes -10/7, -
    // 10/7, -1 3/7; for S = 14 it goes 14/7, 2/1.
    if (S < 0)
        lösning += Txt("(Täljare och nämnare har olika tecken. Alltså blir bråket ett negativt tal.)", NyRad(), "- ",
                       "ß", aS, "÷", n, "¶#  ", NyRad());
    const int g = SGF(aS, n);
    if (g > 1) lösning += Txt("(Svaret förkortas med ", g, ".) ", NyRad(), S < 0 ? "- " : "", "ß", aS / g, "÷", n / g, "¶#  ", NyRad());
    if (aS > n && aS % n != 0) lösning += Txt("(Svaret kan göras till blandad form.) ", NyRad(), S < 0 ? "-" : "", TB(aS, n), NyRad());
    lösning += Txt(NyRad(), svar);
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), " #", Termer(T, n), "  ", "# "), lösning, svar, 0, 17);
}

constexpr Uppgiftshuvud kNr43{
    .version = 60,
    .rubrik = "3 1/4 - 2  Hela för sig - Bråk för sig ",
    .sökmärken = Sök(kNivåer, 3, "CH"),
    .beskrivning = "Addition av heltal med bråk i blandad form. Ett tal i bråkform. Räkning endast med heltalsdelen.  ",
    .listform = {.egenText = "3ß1÷4¶ - 2  Hela räknas för sig. Bråk för sig "},
};

void frmBråk::Nr43(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr43)) return;
    // Picks the form of the question: 1 is mixed plus whole, 2 mixed minus whole, 3 whole plus
    // mixed.
    const int k = SH(1, 3);
    const int n = SH(3, 9, 5);
    const int t = brak::DraRelativtPrim(1, n - 1, n);
    int a, b, c;
    if (k == 2) {
        a = SH(2, 5);
        // Keeping b below a leaves a whole part of at least 1, so the answer is still a mixed
        // number. In 3 1/4 - 2 the whole part c is 1.
        b = SH(1, a - 1);
        c = a - b;
    } else {
        a = SH(1, 4);
        b = SH(1, 4, a);
        c = a + b;
    }
    // One text for question and answer alike, since the fraction passes through the calculation
    // untouched.
    const QString bråk = Txt("ß", t, "÷", n, "¶");
    const QString fråga = k == 1   ? Txt(a, bråk, " + ", b)
                          : k == 2 ? Txt(a, bråk, " - ", b)
                                   : Txt(a, " + ", b, bråk);
    const QString svar = Txt("ÓSvar:Ò ", "#Ó", c, bråk, "Ò#  ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), " #", fråga, "# "),
                 Txt("(Heltalen räknas för sig. ", "Bråkdelen blir oförändrad. ", NyRad(), svar), svar, 0, 11);
}

}  // namespace zok
