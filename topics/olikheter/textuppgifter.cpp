// Inequalities in word problems: buying within a budget (16), the last dart
// (17), the store whose dearer trip pays off (18) and sweets at a kiosk
// (19). The quotients are single precision; the rounded bound is written
// from Avrundat's double.

#include "topics/olikheter/olikheter.h"
#include "topics/olikheter/olikheter_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>

namespace zok {

using olikheter::kNivåer;

namespace {

// The whole part and the fractional part of a single-precision quotient.
int Heltalsdel(float q) { return CInt(std::floor(q)); }
// Gives a value from 0 up to but not including 1 for the positive quotients used here; 300/16 =
// 18.75 gives 0.75.
float Bråkdel(float q) { return q - std::floor(q); }

constexpr std::array<const char*, 6> kVaror16{"dricksglas", "tallrikar", "kaffekoppar",
                                              "silverskedar", "tekoppar", "assietter"};
// Singular forms at 1-6, their plurals at 7-12.
constexpr std::array<const char*, 12> kVaror18{"träskiva", "trädgårdsdyna", "gardin", "blomkruka",
                                               "jordpåse", "datasticka", "träskivor", "trädgårdsdynor",
                                               "gardiner", "blomkrukor", "jordpåsar", "datastickor"};

// nr counts from 1. A number of 0 or one past the list makes at throw instead of returning a stray
// pointer.
const char* Ord(const auto& lista, int nr) { return lista.at(static_cast<std::size_t>(nr - 1)); }

}  // namespace

constexpr Uppgiftshuvud kNr16{
    .version = 171201,
    .rubrik = "Tolka olikhet typ 23x < 200 ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Pris per styck givet. Maxbelopp givet. Tolka olikheten.",
};

// The budget allows equality, but a quotient that comes out whole is drawn again, so the last step
// is always to drop a fraction. With B = 300 and p = 16 the bound is 18.75 and the answer 18: that
// costs 288 kr, while 19 would cost 304. Rounding to the nearest whole number would give the wrong
// 19.
void frmOlikheter::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const int w = SH(1, 2);
    const QString namn = Namn(SH(1, 21), w == 2);
    const char* varor = Ord(kVaror16, SH(1, 6));
    int B = 0, p = 0;
    float q = 0;
    // A quotient just above a whole number, or at one half, would make the
    // rounded bound and the answer agree; those are drawn again.
    do {
        B = 10 * SH(25, 42);
        p = SH(15, 39);
        q = static_cast<float>(B) / static_cast<float>(p);
    } while (Bråkdel(q) <= 0.5f);
    // p is at most 39, so the fraction is at most 38/39, about 0.974. Two decimals therefore
    // cannot lift the bound shown to the next whole number, which would contradict the answer.
    const double r = Avrundat(q, 2);
    const QString svar = Txt("ÓA/Ò x betyder Óantalet ", varor, "Ò som ", namn, " köper. ", NyRad(), "ÓB/Ò ", namn,
                             " kan köpa #Ó", Heltalsdel(q), " ", varor, ".Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt(namn, " skall köpa så många ", varor, " som möjligt för högst #", B, " kr.#",
                     "Priset för dem är #", p, " kr/styck.# ", NyRad(), "ÓA/Ò Vad betyder x i ", namn,
                     "s olikhet: ", NyRad(), "#", p, "x æ ", B, "# ", NyRad(), "Olikheten dividerad med ", p,
                     " blir avrundat #x æ ", Taltext(r), "# ", NyRad(), "ÓB/Ò Hur många ", varor, " kan ", namn,
                     " köpa? ", NyRad()),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr17{
    .version = 171201,
    .rubrik = "Skriv enkel olikhet och lös ",
    .sökmärken = Sök(kNivåer, 4, "CM"),
    .beskrivning = "Skriv enkel olikhet om vad man skall addera till visst belopp för att komma över ett annat. ",
};

void frmOlikheter::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const QString han = Namn(SH(1, 21), false);
    const QString hon = Namn(SH(1, 21), true);
    const int h = SH(18, 24);
    // The lead h - l is 4 to 8 points, so the least winning throw is 5 to 9.
    const int l = SH(h - 8, h - 4);
    const QString olikhet = Txt("#Ó", l, " + x > ", h, "Ò# ", NyRad());
    // x must be strictly greater than h - l and points are whole, hence the added 1. With h = 20
    // and l = 14 the inequality gives x > 6 and the answer 7; with 6 points the two would only be
    // level.
    const QString svar = Txt("ÓSvar:Ò ", hon, "s pil skall ge Óminst #", h - l + 1, " poäng.Ò #");
    SkrivUppgift(Nr,
                 Txt(han, " och ", hon, " tävlar i pilkastning.", han, " har kastat klart och har #", h, " poäng.# ",
                     hon, " hade #", l, " poäng# före sin sista pil, som gav x poäng. ", NyRad(),
                     "ÓLös med olikhetÒ hur många poäng sista pilen skall ha för att ", hon, " skall få fler poäng än ",
                     han, ". ", NyRad()),
                 Txt("Exempel på olikhet: ", NyRad(), olikhet, "#x > ", h, " - ", l, "# ", NyRad(), "#x > ", h - l,
                     "# ", NyRad(), svar),
                 Txt(olikhet, svar), 0, 11);
}

constexpr Uppgiftshuvud kNr18{
    .version = 171201,
    .rubrik = "Olika ''grundavgift'' Hur många.. för att",
    .sökmärken = Sök(kNivåer, 5, "CM"),
    .beskrivning = "Resan till två olika varuhus kostar olika mycket Hur många ... måste man köpa för att det med "
                   "dyraste resan skall löna sig? ",
};

// Here p is the lower price, at the store with the dearer trip, and p + d the price at the other
// one. Each item bought saves d kr, so the trip pays off once x·d exceeds c2 - c1.
void frmOlikheter::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const QString namn = Namn(SH(1, 21), false);
    const int v = SH(1, 6);
    const char* styck = Ord(kVaror18, v);
    // The plural of the item at v stands six places later: v = 2 gives trädgårdsdyna and 8 gives
    // trädgårdsdynor. A new item needs both forms, and the 6 here and in the draw of v must follow
    // the list.
    const char* varor = Ord(kVaror18, v + 6);
    int c1 = 0, c2 = 0, p = 0, d = 0;
    float q = 0;
    // A whole quotient, or one at or above one half, would let rounding to a
    // whole number give the answer; those are drawn again.
    do {
        c1 = SH(12, 23);
        c2 = c1 + SH(85, 119);
        p = SH(61, 79);
        d = SH(8, 14);
        // Whole quotients and halves of numbers this small are exact in single precision, so the
        // comparisons with 0 and 0.5 in the loop condition are reliable.
        q = static_cast<float>(c2 - c1) / static_cast<float>(d);
    } while (Bråkdel(q) == 0.0f || Bråkdel(q) >= 0.5f);
    // d is at most 14, so the smallest fraction let through is 1/14, about 0.07. It survives two
    // decimals, and the bound shown is never a whole number.
    const double r = Avrundat(q, 2);
    // The fraction is above 0, so the first whole number past the bound is the whole part plus
    // one. A difference of 90 kr and d = 8 give 11.25 and the answer 12: 12 items save 96 kr, 11
    // only 88.
    const int minst = Heltalsdel(q) + 1;
    const QString olikhet = Txt("#", c2, " + x·", p, " < ", c1, " + x·", p + d, "# ", NyRad());
    const QString slutsvar = Txt("ÓSvar:Ò ", namn, " skall köpa #minst ", minst, " ", varor, ".# ");
    SkrivUppgift(Nr,
                 Txt("För ", namn, " kostar resan #", c1, " kr# att besöka varuhuset ALLT ", " och #", c2,
                     " kr# att besöka varuhuset BRA. ", "ALLT säljer en ", styck, " för #", p + d,
                     " kr# styck och BRA realiserar samma", " för #", p,
                     " kr# styck. Beräkna Ómed hjälp av olikhetÒ hur många ", varor, " ", namn,
                     " skall köpa för att det skall löna sig att åka till BRA. ", NyRad()),
                 Txt("Antag att ", namn, " köper x st. ", NyRad(), "Exempel på olikhet: ", NyRad(), olikhet, "#", p,
                     "x - ", p + d, " x  < ", c1, " -", c2, "# ", NyRad(), "# -", d, "x < -", c2 - c1, "# ", NyRad(),
                     "(Dividera båda leden med -", d, " och Óvänd samtidigt olikhetstecknet.)Ò ", NyRad(), "#x > ",
                     Taltext(r), "# ", NyRad(), slutsvar),
                 Txt(olikhet, slutsvar), 0, 11);
}

constexpr Uppgiftshuvud kNr19{
    .version = 171201,
    .rubrik = "Tolka olikhet flera termer",
    .sökmärken = Sök(kNivåer, 5, "CRK"),
    .beskrivning = "Olikhet om inköp för ett maxbelopp varor med inbördes relationer i antal. Tolka vad man vill "
                   "köpa. Hur mycket fick man av de olika varorna. Hur mycket pengar över? ",
};

// x counts the lollipops; each comes with three kolor, so one step of x costs f = 3k + u on top of
// the fixed 30 kr for the lottery ticket.
void frmOlikheter::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    int k = 0, u = 0, T = 0;
    // A purchase that costs exactly T would break the strict inequality.
    do {
        k = SH(4, 8);
        u = SH(11, 18);
        T = 10 * SH(15, 25);
    } while ((T - 30) % (3 * k + u) == 0);
    const QString namn = Namn(SH(1, 21), false);
    const int f = 3 * k + u;
    const float q = static_cast<float>(T - 30) / static_cast<float>(f);
    const double r = Avrundat(q, 2);
    // The quotient is not whole, so its whole part is the largest x that satisfies the strict
    // inequality. With k = 5, u = 12 and T = 200, f is 27, 170/27 is about 6.30 and n is 6: 18
    // kolor and 6 klubbor.
    const int n = Heltalsdel(q);
    // Equals the remainder of (T - 30) divided by f, which the loop above has made non-zero, so
    // there is always money over. In the same example 200 - 90 - 72 - 30 = 8.
    const int e = T - 3 * k * n - u * n - 30;
    const QString olikhet = Txt("#3 · x · ", k, " + x · ", u, " + 30 < ", T, "# ", NyRad());
    const QString A = Txt("ÓA/Ò ", namn, " tänker köpa en trisslott och tre gånger så många kolor som klubbor. ",
                          "Det skall kosta mindre än #", T, " kr. #", NyRad());
    const QString B = Txt("#ÓB/Ò x < ", Taltext(r), "# ", NyRad());
    const QString C = Txt("ÓC/Ò Han fick #", 3 * n, " kolor, # #", n, " klubbor# och en trisslott. ", NyRad());
    const QString D = Txt("#ÓD/Ò Han fick ", e, " kr över.# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("I kiosken kostar en kola #", k, " kr,# en klubba #", u, " kr# och en trisslott #30 kr.# ", namn,
                     " som älskar matematik, skrev inför sitt besök på kiosken följande olikhet: ", NyRad(), olikhet,
                     "ÓA/Ò Förklara vad han tänkt handla. ", NyRad(), "ÓB/Ò Lös olikheten. ", NyRad(),
                     "ÓC/Ò Vad fick han för pengarna? ", NyRad(), "ÓD/Ò Hur mycket pengar fick han över? ", NyRad()),
                 Txt(A, olikhet, "#", 3 * k, "x + ", u, "x + 30 < ", T, "# ", NyRad(), "#", f, "x  < ", T - 30, "# ",
                     NyRad(), B, C, T, " - ", 3 * n, "·", k, " - ", n, "·", u, " - 30  = ", e, " ", NyRad(), D),
                 Txt(A, B, C, D), 0, 11);
}

}  // namespace zok
