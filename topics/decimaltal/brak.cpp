// Sums and differences of small decimals, worked through fractions.

#include "topics/decimaltal/decimaltal.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace decimaltal;

namespace {

// Each exercise here uses this line twice: as the opening of the full solution and, by itself, as
// the separate answer argument to SkrivUppgift, so the two can't disagree.
QString Svarsrad(const QString& resultat) { return Txt("ÓSvar: ", resultat, "Ò", NyRad()); }

// Two different digits 1 to 7 whose sum is at most 9.
void TvåSiffror(int& t1, int& t2) {
    // Only t2 is redrawn while the sum is above 9. Even the largest t1, 7, leaves 1 and 2 as
    // possible partners, so the loop can always end.
    t1 = SH(1, 7);
    do t2 = SH(1, 7, t1);
    while (t1 + t2 > 9);
}

}  // namespace

constexpr Uppgiftshuvud kNr13{
    .version = 60,
    .rubrik = "Addera 0,3 + 0,5",
    .sökmärken = Sök(kNivåer, 2, "CH"),
    .beskrivning = "I facit visas hur man får summan genom att gå via bråk med bråkstreck. ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    int t1 = 0, t2 = 0;
    TvåSiffror(t1, t2);
    // The sum limit in TvåSiffror keeps the numerator to a single digit: 3 and 5 give 8/10 and the
    // answer 0,8, and no sum reaches a whole unit.
    const QString S = Dec(t1 + t2, 1, 1, true);
    const QString svar = Svarsrad(S);
    const QString lösning = Txt(svar, "(Uppgiften kan skrivas ", NyRad(), "#ß", t1, "÷10¶ + ß", t2, "÷10¶ = ß",
                                t1 + t2, "÷10¶ = ", S, ")#", NyRad());
    SkrivUppgift(Nr, Txt("Addera ", NyRad(), "#", Dec(t1, 1), " + ", Dec(t2, 1), "#"), lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr17{
    .version = 60,
    .rubrik = "Subtrahera 0,5 - 0,2",
    .sökmärken = Sök(kNivåer, 2, "CH"),
    .beskrivning = "I facit visas hur man får differensen genom att gå via bråk med bråkstreck. ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const int t1 = SH(5, 9);
    // Stopping at t1 - 1 keeps the difference at 1/10 or more, so neither zero nor a negative
    // answer can occur.
    const int t2 = SH(1, t1 - 1);
    const QString D = Dec(t1 - t2, 1, 1, true);
    const QString svar = Svarsrad(D);
    const QString lösning = Txt(svar, "(Uppgiften kan skrivas ", NyRad(), "#ß", t1, "÷10¶ - ß", t2, "÷10¶ = ß",
                                t1 - t2, "÷10¶ = ", D, ")#", NyRad());
    SkrivUppgift(Nr, Txt("Subtrahera ", NyRad(), "#", Dec(t1, 1), " - ", Dec(t2, 1), "#"), lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr18{
    .version = 60,
    .rubrik = "Subtrahera 0,3 - 0,05",
    .sökmärken = Sök(kNivåer, 5, "CH"),
    .beskrivning = "I facit visas hur man får differensen genom att gå via bråk med bråkstreck. ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    int t1 = 0, t2 = 0;
    TvåSiffror(t1, t2);
    // Picks the pair of decimal counts (ka, kb): 1 gives (1, 2), 2 gives (2, 3) and 3 gives (1,
    // 3). The second number always has more decimals, so the first fraction always needs
    // extending.
    const int c = SH(1, 3);
    // a = t1 / 10^ka, b = t2 / 10^kb; both in units of 10^-kb.
    const int ka = c == 2 ? 2 : 1, kb = c == 1 ? 2 : 3;
    const int faktor = static_cast<int>(Tiopotens(kb - ka));
    const int nämnare = static_cast<int>(Tiopotens(kb));
    // With t1 = 3, t2 = 5 and c = 1, faktor is 10 and nämnare 100, so A = 30 and diff = 25, which
    // is 0,25. A is at least 10 and t2 at most 7, so diff stays positive, and its last digit, 10 -
    // t2, is never zero.
    const int A = t1 * faktor, diff = A - t2;
    const QString sA = Dec(t1, ka), sB = Dec(t2, kb), sD = Dec(diff, kb);
    const QString F = Txt(Dec(t1, ka, kb, true), " - ", Dec(t2, kb, kb, true));
    const QString G = Txt("#ß", A, "÷", nämnare, "¶ - ß", t2, "÷", nämnare, "¶ = # #ß", diff, "÷", nämnare, "¶# = ");
    const QString svar = Svarsrad(sD);
    const QString lösning = Txt(svar, "#(", sA, " - ", sB, " = # #", F, " = #", G, sD, ")", NyRad(),
                                "[Man kan förlänga (´´fylla på med nollor´´) så att talen får lika många decimaler.] ",
                                NyRad());
    SkrivUppgift(Nr, Txt("Subtrahera ", NyRad(), "#", sA, " - ", sB, "#"), lösning, svar, 0, 19);
}

}  // namespace zok
