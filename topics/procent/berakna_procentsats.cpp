// Calculating the percentage: fractions with denominator 16 or 8 and with a
// prime denominator, part divided by whole, one number of another, pupils
// of a class of 25 and the inhabitants of a town.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using procent::AvrundadKvot;
using procent::kNivåer;
using procent::Rad;

namespace {

// What some of the 25 pupils do (types 45 and 76).
constexpr std::array<const char*, 10> kAktiviteter{
    " klarade inte matteprovet. ",
    " skolkade på friluftsdagen. ",
    " äter inte i skolmatsalen. ",
    " hade inte läst på till tyskaprovet. ",
    " cyklar till skolan. ",
    " riskerar att behöva gå sommarskola. ",
    " körde på nationella provet. ",
    " har inga syskon. ",
    " har bytt skola minst en gång. ",
    " äger ingen iPod. ",
};

// The inhabitants of type 46: a verb, a phrase and the range of the percentage.
struct Invånarfråga {
    // verb ends with a blank and fras begins with one, because the question puts the number of
    // inhabitants between them.
    const char* verb;
    const char* fras;
    // These bounds apply to the drawn percentage. The answer is recalculated after the part has
    // been shifted, so it can land just outside them.
    int lägst;
    int högst;
};
// The row is picked with SH(1, 10), so a changed number of rows needs a changed draw in Nr46.
constexpr std::array<Invånarfråga, 10> kInvånare{{
    {"är ", " kvinnor", 33, 43},
    {"deltar ", " när det är älgjakt", 17, 34},
    {"tränar ", " regelbundet", 24, 43},
    {"har ", " körkort för bil", 25, 38},
    {"går ", " i grundskolan", 9, 15},
    {"är ", " ålderspensionärer", 21, 33},
    {"jobbar ", " i gruvan", 13, 24},
    {"är ", " födda på denna ort", 77, 92},
    {"är ", " registrerat arbetslösa", 13, 20},
    {"jobbar ", " i turistnäringen", 11, 19},
}};

// Each name brings its own blanks, since the question writes "i" right before it and "har" right
// after it. The draw SH(1, 5) must match the number of names.
constexpr std::array<const char*, 5> kRegioner{" Norrland ", " Norra Sverige ", " Norrbotten ",
                                               " Västerbotten ", " Lappland "};

// Puts the fraction between the same ß, ÷ and ¶ marks that the literals use, with no shortening of
// T and N.
QString Bråktext(long long T, long long N) { return Txt("ß", T, "÷", N, "¶"); }

// Shared by Nr41 and Nr42. The sentence is true as long as T/N is in lowest terms and N does not
// divide 100, which both callers see to when they draw. For 8/16 it would be false, since that
// equals 50/100.
QString FörstaRaden(long long T, long long N) {
    return Txt("(Bråket kan inte förlängas till jämnt antal hundradelar. Omvandla först till decimalform "
               "genom att dividera ",
               "#", T, " med ", N, ".)# ", NyRad());
}

// Types 45 and 76: the number of pupils (2..9, never 5), the activity and the percentage.
struct Elevdrag {
    // a is the number of pupils, k the number of the activity counted from 1, and b the percentage
    // that a stands for.
    Heltal a = 0;
    Heltal k = 0;
    Heltal b = 0;
};

// One pupil of 25 is 4 %, so the percentage is 4 · a and whole: 7 pupils give 28 %. The value 5 is
// redrawn, and k is drawn anew along with it.
Elevdrag DraEleverna() {
    Elevdrag e;
    do {
        e.a = TillByte(SH(2, 9));
        e.k = SH(1, 10);
    } while (e.a % 5 == 0);
    e.b = Gånger16(4, e.a);
    return e;
}

// The number is written in words with a capital because it opens the sentence. The activity text
// has blanks at both ends, so none are added around it.
QString Elevfråga(const Elevdrag& e) {
    return Txt(VersalFörst(TalTillText(e.a, true)), " av klassens 25 elever ", Rad(kAktiviteter, e.k),
               "Hur många procent av klassens elever motsvarar det? ", NyRad(), NyRad());
}

// The caller supplies svar, because Nr45 and Nr76 mark it differently. The quotient a/25 equals
// b/100, so two decimals show it exactly: 7/25 = 0,28 = 28 %.
QString Elevlösning(const Elevdrag& e, const QString& svar) {
    const Enkel v = CSng(e.b / 100.0);
    return Txt("Andelen dividerad med allihop ", "ger procenttalet i decimalform. ", NyRad(), "#ß", e.a,
               "÷25¶ = ", TalTillSträng(v, 2, true), " = ", e.b, " % # ", NyRad(), svar);
}

}  // namespace

constexpr Uppgiftshuvud kNr41{
    .version = 70,
    .rubrik = "Omvandla 7/16 till procentform ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .miniräknare = true,
    .beskrivning = "Divisionen går jämnt ut efter tre eller fyra decimaler. Miniräknare får användas. ",
};

// The denominators are powers of two, so the division ends: 7/16 = 0,4375 = 43,75 % and 3/8 =
// 0,375 = 37,5 %. That is why the solution uses equals signs, where Nr42 needs the approximation
// sign.
void frmProcent::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr41)) return;
    const Heltal N = SH(1, 2) == 1 ? 16 : 8;
    Heltal T = 0;
    // An odd numerator over 8 or 16 is in lowest terms, which FörstaRaden relies on. An even one
    // could give 8/16, which is simply a half.
    do T = SH(1, N - 1);
    while (T % 2 == 0);
    // N is 8 or 16: the quotient and the percentage are exact.
    const double d = static_cast<double>(T) / N;
    // Sixteenths need at most four decimals as a quotient and so at most two as a percentage: 1/16
    // = 0,0625 = 6,25 %.
    const Enkel P = CSng(100.0 * T / N);

    const QString svar = Txt("#ÓSvar: ", TalTillSträng(P, 2, false), " %Ò#  ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Omvandla ", Bråktext(T, N), " till procentform. Du får använda miniräknare. ", NyRad()),
                 Txt(FörstaRaden(T, N), "#", Bråktext(T, N), " = ", TalTillSträng(d, 4, false), " = ",
                     Taltext(P), " %# ", NyRad(), svar),
                 svar, 0, 19);
}

constexpr Uppgiftshuvud kNr42{
    .version = 70,
    .rubrik = "Omvandla 7/17 till procentform ",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .miniräknare = true,
    .beskrivning = "Divisionen går inte jämnt ut. Miniräknare får användas. ",
};

void frmProcent::Nr42(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr42)) return;
    Heltal N = 0;
    // Leaves the primes from 3 to 29 except 5, whose quotients would end after one decimal. With T
    // smaller than N the fraction is in lowest terms and its decimals go on for ever, so the
    // answer has to be rounded.
    do N = SH(3, 29);
    while (!Primtal(N) || N == 5);
    const Heltal T = SH(1, N - 1);
    // The quotient to three decimals and the percentage to one are the same
    // rounding of 1000 T / N, so the two always agree.
    const long long tusendelar = AvrundadKvot(1000L * T, N);
    // Both texts come from the one integer tusendelar. For 7/17 the quotient 7000 ÷ 17 is about
    // 411,8 and gives 412, written as 0,412 and as 41,2 %.
    const QString P = TalTillSträng(tusendelar / 10.0, 1, true);

    const QString svar = Txt("#ÓSvar: ", fk::UngefärLika, " ", P, " %Ò#  ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Omvandla ", Bråktext(T, N),
                     " till procentform med en decimal. Du får använda miniräknare. ", NyRad()),
                 Txt(FörstaRaden(T, N), "#", Bråktext(T, N), " ", fk::UngefärLika, " ",
                     TalTillSträng(tusendelar / 1000.0, 3, true), " = ", P, " %# ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr43{
    .version = 70,
    .rubrik = "Procenten fås genom ´´Delen / Hela´´ ",
    .sökmärken = Sök(kNivåer, 6, "R"),
    .miniräknare = true,
    .beskrivning = "Lotsning till upptäckt att delens procenttal av hela fås med hjälp av divisionen "
                   "´´Delen / Hela´´ . ",
};

// Leads the pupil to divide part by whole. As 1/25 is 4/100, a twenty-fifths are b = 4 · a
// hundredths: a = 7 gives 0,28 and 28 %. The sentence R stands in both the solution and the short
// answer, and the solution adds the general rule.
void frmProcent::Nr43(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr43)) return;
    Byte a = 0;
    // A multiple of five could be shortened to fifths, as 15/25 to 3/5, so it is redrawn.
    do a = TillByte(SH(2, 24));
    while (a % 5 == 0);
    const Heltal b = Gånger16(4, a);
    const Enkel v = CSng(b / 100.0);

    const QString R = Txt("Dividerar man delen ", a, " med 25 blir svaret ", Taltext(v), " som ju betyder ", b,
                          " hundradelar ", " d.v.s ", b, " %. ", NyRad());
    SkrivUppgift(
        Nr,
        Txt("Att en fjärdedel av något motsvarar 25 % är lätt att förstå eftersom en fjärdedel av 100 % "
            "är 25 % ",
            NyRad(), "Hur kan du med miniräknare komma fram till att t.ex. ", TalTillText(a, true),
            " tjugofemtedelar ", " av något motsvarar ", TalTillText(b), " procent? ", NyRad(), NyRad()),
        Txt("ÓSvar:Ò ", R,
            "(Vill man beräkna hur många procent en del är av något beräknar man #DELEN / HELA# och "
            "flyttar ",
            " sedan kommat i svaret två steg.) ", NyRad(), NyRad()),
        Txt("ÓSvar:Ò ", R), 0, 18);
}

constexpr Uppgiftshuvud kNr44{
    .version = 60,
    .rubrik = "22 av 110. Hur många %?",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .miniräknare = true,
    .beskrivning = "Divisionen går jämnt upp vid två decimaler. ",
};

// Built from the answer: the whole is 100 · q and the part p · q, so q cancels and the quotient is
// exactly p/100. With p = 22 and q = 11 the question is 242 of 1100, which gives 0,22. The largest
// possible whole is 9900.
void frmProcent::Nr44(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr44)) return;
    Heltal p = 0;
    // Without multiples of ten the quotient needs both its decimals.
    do p = SlumpaHeltal(11, 99, 0);
    while (p % 10 == 0);
    const Heltal q = SlumpaHeltal(11, 99, 0);
    const Heltal H = Gånger16(100, q);
    const Heltal D = Gånger16(p, q);

    const QString svar = Txt("#ÓSvar: ", p, " %Ò.# ", NyRad());
    SkrivUppgift(Nr, Txt("Hur många procent är #", D, " av ", H, "?# ", NyRad()),
                 Txt("#ß", D, "÷", H, "¶ = ", TalTillSträng(p / 100.0, 2, true), " = ", p, " %# ", NyRad(),
                     svar, "(´´Delen dividerad med Hela´´ ", "ger procenttalet i decimalform.) ", NyRad()),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr45{
    .version = 99,
    .rubrik = " ..st av 25 elever Beräkna %",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .miniräknare = true,
    .beskrivning = "Visst antal av 25 elever gör något slumpat. Hur många procent motsvarar det. Alltid 25 "
                   "elever. ",
};

void frmProcent::Nr45(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr45)) return;
    const Elevdrag e = DraEleverna();
    const QString svar = Txt("ÓSvar: ", e.b, " %Ò av eleverna ", Rad(kAktiviteter, e.k), NyRad());
    SkrivUppgift(Nr, Elevfråga(e), Elevlösning(e, svar), svar, 0, 11);
}

// Shares the header kNr45 with Nr45, so a change there affects both types. Question and solution
// come from the same helpers, and the difference lies in the answer line: here the mark Ò closes
// right after "Svar:", while in Nr45 it also takes in the percentage.
void frmProcent::Nr76(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr45)) return;
    const Elevdrag e = DraEleverna();
    const QString svar = Txt("ÓSvar:Ò ", e.b, " % av eleverna ", Rad(kAktiviteter, e.k), NyRad());
    SkrivUppgift(Nr, Elevfråga(e), Elevlösning(e, svar), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr46{
    .version = 99,
    .rubrik = "Textuppg. Beräkna delens % ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Textuppgift angående ett samhälles invånare. Tio varierade texter. Svaret måste avrundas. ",
};

// Draws the whole H and a rough percentage p, shifts the part a little from p % of H, and then
// calculates the answer back from D and H. The question therefore has an uneven quotient that must
// be rounded.
void frmProcent::Nr46(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr46)) return;
    const Heltal k = SH(1, 10);
    const Invånarfråga& f = Rad(kInvånare, k);
    const Heltal H = SH(2100, 5700);
    const Heltal p = SH(f.lägst, f.högst);
    const Heltal s = SH(1, 2);
    const Heltal delta = SH(3, 12);
    // The product is taken in double before the division and then turned into a whole number of
    // inhabitants.
    const Långt W = CLng(static_cast<double>(H) * p / 100);
    // The shift can change the rounded answer. With H = 2100 and p = 33, W is 693; adding 12 gives
    // 705, which is 33,57 % and rounds to 34.
    const Långt D = s == 1 ? W + delta : W - delta;
    const Heltal r = SH(1, 5);

    // The part is moved off p % of the whole, so the answer is the quotient's
    // own whole percentage, not the drawn p. The quotient gets the decimals it
    // needs to show that percentage (0,3349 rather than 0,335 for 33 %).
    const long long P = AvrundadKvot(100L * D, H);
    int decimaler = 3;
    // The wide type is needed because skala can grow to ten million and is multiplied by a part of
    // several thousand.
    long long skala = 1000;
    long long delar = AvrundadKvot(skala * D, H);
    // Dividing by skala / 100 turns the rounded quotient into whole percent, to see whether it
    // still leads to P. With D = 720 and H = 2150, P is 33, but three decimals give 0,335, which
    // rounds to 34. One more decimal gives 0,3349 and 33, and the loop stops. The limit of seven
    // decimals ends it in any case.
    while (decimaler < 7 && AvrundadKvot(delar, skala / 100) != P) {
        ++decimaler;
        skala *= 10;
        delar = AvrundadKvot(skala * D, H);
    }
    const QString kvot = TalTillSträng(static_cast<double>(delar) / skala, decimaler, true);

    const QString verb = QString::fromUtf8(f.verb), fras = QString::fromUtf8(f.fras);
    const QString svar = Txt("ÓSvar: Ungefär ", P, " %Ò ", verb, fras, ". ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Ett samhälle i", Rad(kRegioner, r), "har ", H, " invånare. ", "Av dessa ", verb, D,
                     fras, ". ", "Hur många procent ", verb, fras, "? ", NyRad(), NyRad()),
                 Txt("Procenten fås av divisionen Delen / Hela. ", NyRad(), "#ß", D, "÷", H, "¶ ",
                     fk::UngefärLika, " ", kvot, " ", fk::UngefärLika, " ", P, " %# ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
