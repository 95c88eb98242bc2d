// Adding and subtracting mixed numbers with one denominator: directly, with
// a borrowed whole, with a carried whole, and with a result reduced by a
// factor built into the draw.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/taltillord.h"
#include "core/txt.h"

namespace zok {

using brak::BråkHuvud;
using brak::DraPrimtal;
using brak::F;
using brak::kNivåer;

// The rubrik spells the example with slashes, while listform.egenText has the same example in the
// ß÷¶ fraction markup, so a changed example must be changed in both.
constexpr Uppgiftshuvud kNr44{
    .version = 60,
    .rubrik = "5 3/7 - 2 1/7     ",
    .sökmärken = Sök(kNivåer, 4, "CH"),
    .beskrivning = "Två bråk i blandad form. Samma nämnare. Beräknas direkt - hela för sig - bråkdelar för sig. Svaret "
                   "behöver inte ´´omvandlas´´. ",
    .listform = {.egenText = "5ß3÷7¶ - 2ß1÷7¶   "},
};

// n is prime and the resulting numerator t stays between 1 and n - 1, so the answer is a proper
// fraction that cannot be reduced and no whole is carried or borrowed. The ranges below keep that
// true; the worked solution has no step for reducing.
void frmBråk::Nr44(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr44)) return;
    const int n = DraPrimtal(5, 11);
    const bool addition = SH(1, 2) == 1;
    // CInt rounds a half to the even neighbour, so n = 5, 7 and 11 give r = 3, 3 and 5.
    const int r = n - CInt(n / 2.0);
    int h1, h2, t1, t2;
    if (addition) {
        h1 = SH(1, 5);
        h2 = SH(1, 5, h1);
        t1 = SH(1, r);
        // The sum t1 + t2 stops at n - 1 and so never fills a whole. Since t1 is at most r, the
        // upper end is at least 1: n = 5 with t1 = 3 leaves just 1.
        t2 = SH(1, n - t1 - 1, t1);
    } else {
        // h1 and t1 start at 2 so that h2 and t2 can be drawn below them and both differences are
        // at least 1. For 5 3/7 - 2 1/7, h = 3 and t = 2.
        h1 = SH(2, 5);
        h2 = SH(1, h1 - 1);
        t1 = SH(2, r + 1);
        t2 = SH(1, t1 - 1);
    }
    const int h = addition ? h1 + h2 : h1 - h2, t = addition ? t1 + t2 : t1 - t2;
    const QString svar = Txt("ÓSvar:Ò ", "Ó", h, "ß", t, "÷", n, "¶Ò ", NyRad());
    const QString steg =
        addition ? Txt(h1, " + ", h2, " = ", h, NyRad(), "ß", t1, "÷", n, "¶ + ß", t2, "÷", n, "¶ = ß", t, "÷", n, "¶")
                 : Txt(h1, " - ", h2, " = ", h, NyRad(), " #ß", t1, "÷", n, "¶ - ß", t2, "÷", n, "¶ = ß", t1, " - ", t2,
                       "÷", n, "¶ = ß", t, "÷", n, "¶# ");
    SkrivUppgift(Nr,
                 Txt("Beräkna ", NyRad(), " #", h1, "ß", t1, "÷", n, addition ? "¶ + " : "¶ - ", h2, "ß", t2, "÷", n,
                     "¶  ", "# "),
                 Txt("(Samma nämnare. ", "Hela räknas för sig och bråkdelar för sig. ", NyRad(), steg, ")", NyRad(),
                     svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr45{
    .version = 60,
    .rubrik = "5 - 2 3/7    ´´Låna´´ från en av de hela ",
    .sökmärken = Sök(kNivåer, 6, "CH"),
    .beskrivning = "Heltal minus tal i bråkform. Man måste ´´låna en hel´´ från första talet och omvandla den till "
                   "delar. ",
    .listform = {.egenText = "5 - 2ß3÷7¶  ´´Låna´´ en av de hela "},
};

// Borrowing rewrites h as h - 1 wholes and n / n, after which wholes and parts are subtracted
// separately: 5 - 2 3/7 becomes 4 7/7 - 2 3/7 = 2 4/7.
void frmBråk::Nr45(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr45)) return;
    const int h = SH(3, 8);
    // Stopping at h - 2 keeps h - h2 - 1 at 1 or more, so a whole part remains after the
    // borrowing.
    const int h2 = SH(1, h - 2);
    const int n = SH(3, 9, 4, 5);
    // n need not be prime here, hence the test for common factors. n - t shares the same factors
    // with n as t does, so the answer cannot be reduced either.
    const int t = brak::DraRelativtPrim(1, n - 1, n);
    const QString svar = Txt("ÓSvar: ", BlandadForm(h - h2 - 1, n - t, n), "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), " #", h, " - ", BlandadForm(h2, t, n), NyRad(), "# "),
                 Txt("(I första talet görs en av de ", TalTillText(h), " hela om så det blir) ", NyRad(), "#",
                     BlandadForm(h - 1, n, n), " - ", BlandadForm(h2, t, n), "#", NyRad(),
                     "(Hela räknas för sig och bråkdelar för sig. ", NyRad(), "#", h - 1, " - ", h2, " = ", h - 1 - h2,
                     "#", NyRad(), "#", F(n, n), " - ", F(t, n), " = ", F(n - t, n), ")#", NyRad(), svar),
                 svar, 0, 19);
}

constexpr Uppgiftshuvud kNr46{
    .version = 60,
    .rubrik = "5 1/7 - 2 3/7   ´´Låna´´   Båda i bråkform  ",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .beskrivning = "Båda talen i bråkform. Man måste ´´låna en hel´´ från första talet och omvandla den till "
                   "tillräckligt många delar. ",
    .listform = {.egenText = "5ß1÷7¶ - 2ß3÷7¶  ´´Låna´´ Båda i bråkform  "},
};

void frmBråk::Nr46(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr46)) return;
    const int h = SH(3, 8);
    const int h2 = SH(1, h - 2);
    const int n = DraPrimtal(5, 13);
    // t1 stops near half of n, at 2, 4, 6 and 6 for n = 5, 7, 11 and 13, which leaves room for a
    // larger t2 below n. With t2 above t1, a whole has to be borrowed.
    const int t1 = brak::DraRelativtPrim(1, CInt(n / 2.0), n);
    const int t2 = brak::DraRelativtPrim(t1 + 1, n - 1, n);
    // The borrowed whole adds n to t1, and the numerator lands between 1 and n - 1. For 5 1/7 - 2
    // 3/7: 5 - 2 - 1 = 2 and 7 + 1 - 3 = 5, so 2 5/7.
    const QString svar = Txt("ÓSvar: ", BlandadForm(h - h2 - 1, n + t1 - t2, n), "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), " #", BlandadForm(h, t1, n), " - ", BlandadForm(h2, t2, n), NyRad(), "# "),
                 Txt("(I första talet görs en av de ", TalTillText(h), " hela om till ", TalTillText(n), " ",
                     DelarText(n), ".) ", NyRad(), "#", BlandadForm(h - 1, n + t1, n), " - ", BlandadForm(h2, t2, n),
                     "#", NyRad(), "(Hela räknas för sig och bråkdelar för sig. ", NyRad(), "#", h - 1, " - ", h2,
                     " = ", h - 1 - h2, "#", NyRad(), "#", F(n + t1, n), " - ", F(t2, n), " = ", F(n + t1 - t2, n),
                     ")#", NyRad(), svar),
                 svar, 0, 19);
}

constexpr Uppgiftshuvud kNr47{
    .version = 60,
    .rubrik = "3 4/7 + 4 5/7   Bråken ger ´´en hel till´´ ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Addition av två bråk i blandad form. Summan av bråkdelarna räcker till ´´en hel till´´. Samma "
                   "nämnare från början. Svaret kan ej förkortas. ",
    .listform = {.egenText = "3ß4÷7¶ + 4ß5÷7¶   Additionen ger ´´en hel till´´ "},
};

void frmBråk::Nr47(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr47)) return;
    const int h1 = SH(1, 5);
    const int h2 = SH(1, 5, h1);
    const int n = DraPrimtal(5, 13);
    const int t1 = brak::DraRelativtPrim(3, n - 1, n);
    int t2;
    // A sum equal to n is also drawn again, as it would leave 0 / n beside the carried whole. Some
    // t2 passes for each t1: n - 1 leaves t1 - 1 over, and when t1 is n - 1 itself, n - 2 will do.
    do t2 = SH(3, n - 1, t1);
    while (SGF(t2, n) != 1 || t1 + t2 <= n);
    // The + 1 is the carried whole, and its n parts leave the numerator: 3 4/7 + 4 5/7 has 4 + 5 =
    // 9, so 3 + 4 + 1 = 8 and 9 - 7 = 2, giving 8 2/7.
    const QString svar = Txt("ÓSvar: ", BlandadForm(h1 + h2 + 1, t1 + t2 - n, n), "Ò", NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna ", NyRad(), " #", BlandadForm(h1, t1, n), " + ", BlandadForm(h2, t2, n), NyRad(), "# "),
                 Txt("(Hela räknas för sig och bråkdelar för sig.) ", NyRad(), "#", h1, " + ", h2, " = ", h1 + h2, "#",
                     NyRad(), "#", F(t1, n), " + ", F(t2, n), " = ", F(t1 + t2, n), " = ",
                     BlandadForm(1, t1 + t2 - n, n), "#", NyRad(), svar),
                 svar, 0, 11);
}

namespace {

// The word for the whole number h with the definite ending: trean, fyran,
// femman, sexan, sjuan.
QString Bestämd(int h) {
    QString w = TalTillText(h);
    // fyra loses its a and fem doubles its m before the ending; tre, sex and sju take it directly.
    // Nr48 draws h from 3 to 7, and a wider range there needs more cases here, as åtta would
    // become åttaan.
    if (h == 4) w.chop(1);
    if (h == 5) w += QLatin1Char('m');
    return Txt(w, "an");
}

}  // namespace

constexpr Uppgiftshuvud kNr48{
    .version = 60,
    .rubrik = "3 1/6 - 1 5/6    ´´Låna´´   Förkorta svaret",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Två bråk i blandad form. Samma nämnare. ´´Låna´´ vid subtraktionen. Svaret kan förkortas. ",
    .listform = {.egenText = "3ß1÷6¶ - 1ß5÷6¶    ´´Låna´´   Förkorta svaret"},
};

void frmBråk::Nr48(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr48)) return;
    // Attempts until one is accepted; p is drawn anew in each, and p = 7
    // with k = 2, t0 = 1 and a = 1 always passes, so the loop ends.
    int p, t0, k, n, a, b;
    do {
        p = DraPrimtal(2, 7);
        t0 = SH(1, p - 1);
        k = SH(2, 7);
        n = k * p;
        a = SH(1, CInt(n / 2.0) - 1);
        // b is solved backwards from the result: n + a - b must equal k * t0, which is t0 / p
        // expanded by k. As t0 < p, b exceeds a and a whole must be borrowed. p = 3, t0 = 1, k = 2
        // and a = 1 give n = 6 and b = 5: 7/6 - 5/6 = 2/6 = 1/3. The loop drops draws where a or b
        // shares a factor with n or b reaches a whole.
        b = n + a - k * t0;
    } while (SGF(n, a) != 1 || SGF(n, b) != 1 || b >= n);
    const int h = SH(3, 7);
    const int h2 = SH(1, h - 2);
    const QString svar = Txt("ÓSvar: ", BlandadForm(h - h2 - 1, t0, p), "Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna ", NyRad(), " #", BlandadForm(h, a, n), " - ", BlandadForm(h2, b, n), NyRad(), "# ",
                     NyRad()),
                 Txt("(´´Låna en hel´´ ", "#(dvs ", F(n, n), ")# från ", Bestämd(h), " i första talet så det blir) ",
                     NyRad(), BlandadForm(h - 1, n + a, n), " - ", BlandadForm(h2, b, n), NyRad(), "(Differensen ",
                     BlandadForm(h - h2 - 1, k * t0, n), " förkortas med ", k, ".) ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr49{
    .version = 60,
    .rubrik = "2 3/6 + 1 5/6   ´´En hel till´´  -  Förkorta",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Två bråk i blandad form. Samma nämnare. Additionen av bråkdelarna ger ´´en hel till´´. Svaret kan "
                   "förkortas. ",
    .listform = {.egenText = "2ß3÷6¶ + 1ß5÷6¶   ´´En hel till´´  -  Förkorta"},
};

void frmBråk::Nr49(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr49)) return;
    // Attempts until one is accepted (p = 7, t0 = 1, k = 2 with a = 3 passes).
    int p, t0, k, n, s, a, b;
    do {
        do p = SH(2, 7, 5);
        while (!Primtal(p));
        t0 = SH(1, CInt(p / 2.0));
        k = SH(2, 7);
        n = k * p;
        // s is the wanted sum of the numerators, one whole n plus k * t0, and b takes what a
        // leaves of it. With p = 7, t0 = 1, k = 2 and a = 3: n = 14, s = 16 and b = 13, so 3/14 +
        // 13/14 = 1 2/14 = 1 1/7.
        s = n + k * t0;
        a = SH(2, n - 1);
        b = s - a;
    } while (SGF(n, a) != 1 || SGF(n, b) != 1 || b >= n);
    const int h1 = SH(3, 7);
    const int h2 = SH(1, h1 - 2);
    const QString svar = Txt("ÓSvar: ", BlandadForm(h1 + h2 + 1, t0, p), "Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna ", NyRad(), " #", BlandadForm(h1, a, n), " + ", BlandadForm(h2, b, n), "# ", NyRad(),
                     NyRad()),
                 Txt("(Samma nämnare. ", NyRad(), "Hela räknas för sig och bråkdelar för sig.) ", NyRad(),
                     BlandadForm(h1 + h2, s, n), NyRad(), "#", h1 + h2, " + ", F(s, n), " = ", h1 + h2, " + ",
                     BlandadForm(1, k * t0, n), "# = ", " #", BlandadForm(h1 + h2 + 1, k * t0, n), "# ", NyRad(),
                     "(Förkorta med ", k, ") ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
