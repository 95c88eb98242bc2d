// Unlike denominators brought to a common one: which of two fractions is the
// larger when one denominator divides the other or both are primes, and the
// least common denominator of two denominators that share a prime.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/txt.h"

namespace zok {

using brak::BråkHuvud;
using brak::DraPrimtal;
using brak::F;
using brak::kNivåer;

constexpr Uppgiftshuvud kNr50{
    .version = 60,
    .rubrik = "Störst av 5/6 och 17/18? Förläng en ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Olika nämnare. Ena bråket skall förlängas till andras nämnare. ",
    .listform = {.egenText = "Störst av ß5÷6¶ och ß17÷18¶ ? Förläng en "},
};

void frmBråk::Nr50(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr50)) return;
    const int a = DraPrimtal(3, 7);
    const int k = SH(2, 7);
    const int b = SH(1, a - 1);
    // Makes a divide d, so that extending b / a by k is enough to compare the two fractions.
    const int d = k * a;
    // Starts one step from k * b, the extended numerator, to make the fractions lie close. The
    // loop then lowers n until n / d is reduced, and stops at 1 at the latest. It cannot stop on k
    // * b, which shares k with d, so the fractions are never equal. It may pass it, though: a = 5,
    // k = 3, b = 3 starts at 10, skips 10 and 9, and ends at 8/15, below 9/15.
    int n = SH(1, 2) == 1 ? k * b + 1 : k * b - 1;
    while (SGF(n, d) > 1) --n;
    const bool förstB = SH(1, 2) == 1;
    // n / d < b / a compared in whole numbers.
    const bool mindre = n * a < b * d;
    // A strict comparison is enough to name the larger one, as a tie cannot occur.
    const QString svar = Txt("ÓSvar: ", mindre ? F(b, a) : F(n, d), " är störst.Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Vilket av bråken #", förstB ? F(b, a) : F(n, d), " och ", förstB ? F(n, d) : F(b, a),
                     "# är störst? "),
                 Txt(F(b, a), " kan förlängas med ", k, " #till ", F(k * b, k * a), ".# ", NyRad(), "#",
                     F(k * b, k * a), mindre ? " är större än " : " är mindre än ", F(n, d), ".# ", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr51{
    .version = 60,
    .rubrik = "Störst av 4/7 och 5/9 ?  Båda till MGN ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Olika nämnare - Förläng båda till MGN.  ",
    .listform = {.egenText = "Störst av ß4÷7¶ och ß5÷9¶ ?  Båda till MGN "},
};

void frmBråk::Nr51(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr51)) return;
    const int a = DraPrimtal(5, 11);
    int c;
    // Two different primes have their product as least common denominator, which is why c * a can
    // be presented as MGN in the solution.
    do c = SH(5, 11, a);
    while (!Primtal(c));
    const int b = brak::DraRelativtPrim(2, a - 2, a);
    // The numerator over c nearest to b / a (c·b / a never ends in a half).
    int e = CInt(static_cast<double>(c * b) / a);
    // This and the next line hold e between 1 and c - 1, so that e / c is a proper fraction. With
    // c prime it is then reduced as well.
    if (e == 0) e = 1;
    if (e == c) e = c - 1;
    // The fractions cannot be equal, since the prime a divides neither b nor c. For 4/7 and 3/5
    // the products are 21 and 20, so 3/5 is the larger.
    const bool mindre = e * a < b * c;
    const QString svar = Txt("ÓSvar: ", mindre ? F(b, a) : F(e, c), " är störst.Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Vilket är störst av bråken #", F(b, a), " och ", F(e, c), "?# "),
                 Txt("(Båda bråken förlängs till samma nämnare, här ", c * a, ". ", "Första förlängs med ", c,
                     " och det andra med ", a, ")", NyRad(), F(b, a), " = ", F(c * b, c * a), NyRad(), F(e, c), " = ",
                     F(a * e, c * a), NyRad(), svar, "[", c * a,
                     " kallas talens Minsta Gemensamma Nämnare (MGN).] ", NyRad()),
                 svar, 2, 17);
}

constexpr Uppgiftshuvud kNr52{
    .version = 60,
    .rubrik = "MGN till 5/6 och 1/8 ?   MGN < 6·8 ",
    .sökmärken = Sök(kNivåer, 5, "BT"),
    .beskrivning = "Tag ut MGN (lite knepigare). I facit visas två metoder. ",
    .listform = {.egenText = "MGN till ß5÷6¶ och ß1÷8¶ ?   MGN < 6·8 "},
};

void frmBråk::Nr52(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr52)) return;
    const int p = DraPrimtal(2, 11);
    int q, r;
    do q = SH(2, 11, p);
    while (!Primtal(q));
    // The shared prime r must differ from p and q. The denominators r * p and q * r then have
    // exactly r in common, and M = p * q * r is smaller than their product by the factor r.
    do r = SH(2, 7, p, q);
    while (!Primtal(r));
    const int t1 = brak::DraRelativtPrim(1, r * p - 1, r * p);
    int t2;
    // Avoids t1 so that the two fractions get different numerators, and repeats until t2 / (q * r)
    // is reduced.
    do t2 = SH(1, q * r - 1, t1);
    while (SGF(t2, q * r) != 1);
    const int M = p * q * r;
    // The larger denominator's table reaches the other at its m-th row.
    const int L = p > q ? r * p : q * r, S = p > q ? q * r : r * p, m = p > q ? q : p;
    // The bracket opened here is closed by the last row of the table, so that row must be written.
    QString lösning = Txt("[ETT SÄTT ", NyRad(), "Välj största talet. Pröva dess ",
                          "multiplikationstabell tills produkten är delbar ",
                          "med det andra (de andra, om det är flera). ", NyRad());
    // Rows 1 and 2 are written out when they come before m, row 3 becomes dots if m is larger
    // still, and rows between that and m are passed over. For m = 7 the rows shown are 1, 2, dots
    // and 7; for m = 2 just 1 and 2.
    for (int i = 1; i <= m; ++i) {
        if (i < m && i < 3)
            lösning += Txt("#", L, " · ", i, " = ", L * i, " ej delbart# ", NyRad());
        else if (i < m && i == 3)
            lösning += Txt("···", NyRad());
        else if (i == m)
            lösning += Txt("#", L, " · ", i, " = ", L * i, " delbart med ", S, "]#", NyRad());
    }
    const QString svar = Txt("ÓSvar:Ò Bråkens minsta gemensamma nämnare är Ó", M, "Ò. ", NyRad());
    lösning += Txt("ANNAT SÄTT ", NyRad(), "Dela upp nämnarna i primfaktorer ", NyRad(), "#", r * p, " = ", p, "·", r,
                   "#", NyRad(), "#", q * r, " = ", q, "·", r, "#", NyRad(), "MGN skall innehålla dels #", p, "·", r,
                   "#", NyRad(), " och dels #", q, "·", r, "#", NyRad(), "#MGN = ", p, "·", q, "·", r, " = ", M, "# ",
                   NyRad(), svar);
    SkrivUppgift(Nr, Txt("Vilket är MGN till bråken #", F(t1, r * p), " och ", F(t2, q * r), "?# "), lösning, svar, 0,
                 16);
}

}  // namespace zok
