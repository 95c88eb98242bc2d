// Whether a number is a prime, with a reason, and the primes strictly
// between two numbers.

#include "topics/talallmant/talallmant.h"
#include "topics/talallmant/talallmant_intern.h"

#include "core/delbarhet.h"
#include "core/fel.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <vector>

namespace zok {

using talallmant::kNivåerS23;

constexpr Uppgiftshuvud kNr22{
    .version = 60,
    .rubrik = "Är talet 6 ett primtal? ",
    .sökmärken = Sök(kNivåerS23, 4, "C"),
    .beskrivning = "Fråga om ett visst tal är ett primtal eller ej. ",
};

void frmTalAllmant::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    QString lösning;
    int n = 0;
    if (SH(1, 2) == 1) {
        // Primtal counts 0 and 1 as primes; the range starts at 3.
        do n = SH(3, 29);
        while (!Primtal(n));
        lösning = Txt(n, " är bara delbart med talet 1 och sig själv. ", NyRad(), "ÓSvar: Ja  ", n,
                      " är ett primtalÒ. ", NyRad());
    } else {
        // Two different factors from 2 to 6, so n is composite, between 6 and 30, and never the
        // square of a drawn factor.
        const int f1 = SH(2, 6);
        const int f2 = SH(2, 6, f1);
        n = f1 * f2;
        // With two prime factors the split is the only one, apart from order, and is stated
        // outright. Otherwise the text says "till exempel" and "bland annat", as 4·6 = 24 is also
        // 3·8.
        const bool primfaktorer = Primtal(f1) && Primtal(f2);
        lösning = Txt(n, " kan skrivas ", primfaktorer ? "" : "till exempel ", f1, "·", f2,
                      " och är alltså jämt delbart med ", primfaktorer ? "" : "bland annat ", f1, " och ", f2, ". ",
                      NyRad(), "ÓSvar: Nej  ", n, " är inte primtalÒ. ", NyRad());
    }
    SkrivUppgift(Nr, Txt("Är talet ", n, " ett primtal? Du måste motivera ditt svar. "), lösning, lösning, 2, 11);
}

constexpr Uppgiftshuvud kNr23{
    .version = 60,
    .rubrik = "Primtalen mellan 34 och 42?  ",
    .sökmärken = Sök(kNivåerS23, 5, "C"),
    .beskrivning = "Uppgift att finna primtalen mellan två givna gänser. Inget tal är över 50. ",
};

void frmTalAllmant::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const int w = SH(6, 10);
    // The upper bound depends on w so that hi never passes 50.
    const int lo = SH(5, 50 - w);
    const int hi = lo + w;
    // From 6 upwards, where Primtal is exact.
    std::vector<int> p;
    // Both limits are left out, as the question asks for numbers strictly between them. The list
    // may be empty, as between 23 and 29.
    for (int t = lo + 1; t < hi; ++t)
        if (Primtal(t)) p.push_back(t);
    // At most w - 1, thus nine, numbers are tested, so this can only trigger if the draw of w is
    // widened.
    if (p.size() > 10) throw IndexFel();
    QString svar;
    if (p.empty()) {
        svar = QString::fromUtf8("ÓSvar: Det finns inga primtalÒ ");
    } else if (p.size() == 1) {
        svar = Txt("ÓSvar: Talet ", p[0], "Ò är enda primtalet ");
    } else {
        svar = QString::fromUtf8("ÓSvar: ");
        // Writes all but the last two primes with commas; the next line joins those with "och", as
        // in "11, 13, 17 och 19". Adding 2 to i avoids an unsigned subtraction, and with two
        // primes the loop is skipped.
        for (std::size_t i = 0; i + 2 < p.size(); ++i) svar += Txt(p[i], ", ");
        svar += Txt(p[p.size() - 2], " och ", p.back(), "Ò är primtalen ");
    }
    // Completes the sentence begun in each of the three branches.
    svar += Txt("mellan ", lo, " och ", hi, ". ");
    SkrivUppgift(Nr, Txt("Ange vilket/vilka tal större än ", lo, " och mindre än ", hi, ", som är primtal. "), svar,
                 svar, 3, 11);
}

}  // namespace zok
