// Percentage points: a party's result at two elections, the strength of two
// beers, percent mixed up with percentage points, and a change of a few
// percentage points as a percent change.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using procent::AvrundadKvot;
using procent::kNivåer;
using procent::LikaTecken;

namespace {

// A volume percentage held in tenths, with its one decimal (3,0 rather than 3).
QString Tiondelar(long long t, bool nollor = true) { return TalTillSträng(t / 10.0, 1, nollor); }

// Types 71 and 72: the weaker and the stronger beer in tenths of a volume percent.
struct Öl {
    // a is the weaker beer, b the stronger and d their difference. Whole tenths keep the
    // subtraction exact: 5,2 - 2,3 is held as 52 - 23 = 29 and turned into a decimal only when
    // written.
    Heltal a = 0, b = 0, d = 0;
};
// The ranges do not overlap, so b is always the stronger and d lies between 7 and 39 (0,7 to 3,9).
// The texts say "starkare" without testing the sign, and type 72 divides by a, which is never 0.
Öl DraÖl() {
    Öl ö;
    ö.a = SH(18, 28);
    ö.b = SH(35, 57);
    ö.d = Minus16(ö.b, ö.a);
    return ö;
}

// Types 73 and 74: a share d in percent and a change h of 4 to 9 percentage
// points up or down, and the percent change h / d as a whole percentage (a
// half rounded away from zero) with its quotient to two decimals.
struct Andelsändring {
    // d is the share before the change and the base of the percentage. h carries the sign of the
    // change.
    Heltal d = 0, h = 0;
    // Has the same sign as h. It is the one rounded result that both the quotient and the
    // percentage are written from.
    long long v = 0;
    // True when the percentage came out whole without rounding; it decides between "=" and "Ã" and
    // whether the answer says "cirka".
    bool exakt = false;
};
// Draws size and direction separately, so h is never 0 and the new share d + h stays between 14
// and 44. With d = 24 and h = -9 the quotient is -37,5 %, so v is -38 and exakt is false; with d =
// 25 and h = 5 it is exactly 20.
Andelsändring DraAndelsändring() {
    Andelsändring a;
    a.d = SH(23, 35);
    const Heltal f = SH(4, 9);
    a.h = SH(1, 2) == 1 ? static_cast<Heltal>(-f) : f;
    a.v = AvrundadKvot(100L * a.h, a.d);
    // A remainder of 0 is 0 whatever the sign of h, so the test holds for decreases too.
    a.exakt = (100L * a.h) % a.d == 0;
    return a;
}

// Two outcomes are enough because h is never 0.
QString Ändringsord(const Andelsändring& a) { return QString::fromUtf8(a.h < 0 ? "minskning " : "ökning "); }

// "ßh÷d¶ = 0,2 = 20 %" with the sign of the quotient, o and v as short decimals.
QString Kvotdel(const Andelsändring& a) {
    // The caller writes the opening "#"; the one after "%" closes it. Both numbers come from v, so
    // the row cannot contradict itself: -9/24 Ã -0,38 = -38 %.
    return Txt("ß", a.h, "÷", a.d, "¶", LikaTecken(a.exakt), Taltext(CSng(a.v / 100.0)), " = ", a.v, " %# ");
}

// The direction is carried by the word, so both numbers are written without sign: 9 procentenheter
// minskning, minskning med cirka 38 %.
QString Andelssvar(const Andelsändring& a) {
    const QString W = Ändringsord(a);
    return Txt("ÓSvar:Ò #", std::abs(a.h), " procentenheter# ", W, " innebär här Ó", W, " med #",
               a.exakt ? "" : "cirka ", std::abs(a.v), " %.Ò# ", NyRad());
}

}  // namespace

constexpr Uppgiftshuvud kNr70{
    .version = 72,
    .rubrik = "Procentenheter / Procent ",
    .sökmärken = Sök(kNivåer, 7, "BC"),
    .miniräknare = true,
    .beskrivning = "Ett politiskt partis resultat vid två riksdagsval efter varandra ges. Förändringen både i "
                   "procentenheter och procent efterfrågas. I facit vad som menas med procentenheter. ",
    .listform = ListEnkel,
};

// Draws one pair of results and builds the two solutions, P for percent and E for percentage
// points, and their short answers PA and EA, once each. Only at the end are they placed under A
// and B in the drawn order.
void frmProcent::Nr70(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr70)) return;
    const Heltal g = SH(8, 23);
    const Heltal h = SH(1, 4);
    // The new result lies between 4 and 27 and always differs from the old, so there is always a
    // change to name. g is at least 8 and can be divided by.
    const Heltal a = SH(1, 2) == 1 ? Plus16(g, h) : Minus16(g, h);
    // 1 asks for percent first, 2 for percentage points first. The question and the branches at
    // the end both read it.
    const Heltal t = SH(1, 2);
    const Heltal e = Minus16(a, g);

    // The change in percent is the exact change rounded, a half away from
    // zero (8 % to 7 % is 12,5 %, a decrease of 13 %). The factor shows two
    // decimals; where the change is a half it shows its three exact ones, and
    // the percent row shows the half before it is rounded.
    const long long F = AvrundadKvot(100L * e, g);
    // Also tells whether the percent change is whole, since a is g + e and the two numerators
    // differ by 100 times g.
    const bool tvåDecimaler = (100L * a) % g == 0;
    // Twice the change is whole but the change itself is not, so it ends in exactly one half. From
    // 8 to 7: -200 / 8 = -25, while 700 / 8 leaves a remainder.
    const bool halv = !tvåDecimaler && (200L * e) % g == 0;
    // A half counts as exact here because its factor is written with three decimals, 7/8 = 0,875.
    // From 9 to 10 the factor is rounded and reads Ã 1,11.
    QString faktor, tecken = LikaTecken(tvåDecimaler || halv);
    if (halv)
        faktor = TalTillSträng(static_cast<double>(AvrundadKvot(1000L * a, g)) / 1000, 3, true);
    else
        faktor = TalTillSträng(static_cast<double>(AvrundadKvot(100L * a, g)) / 100, 2, true);
    // For a half, 1000 times e divides evenly by g, so the whole-number division loses nothing:
    // 1000 / 8 = 125 gives "12,5 % Ã 13 %".
    const QString ändring =
        halv ? Txt(TalTillSträng(std::abs(1000L * e / g) / 10.0, 1, true), " % ", fk::UngefärLika, " ",
                   std::abs(F), " %# ")
             : Txt(std::abs(F), " %# ");
    // Plural ending: 1 procentenhet, 2 procentenheter. The sign of e must not matter, hence the
    // absolute value.
    const QString X = std::abs(e) > 1 ? QStringLiteral("er") : QString();

    // The smallest possible change is 1 of 23, over 4 %, so F never rounds to 0 and its sign
    // always names the right direction.
    const QString P = Txt("Förändringsfaktorn #(Ff = ßnya÷gamla¶)# blir #", a, "/", g, tecken, faktor, "# ",
                          NyRad(), "Det innebär #", ändring, F < 0 ? "minskning. " : "ökning. ");
    // The subtraction keeps the sign, 7 - 8 = -1, but the sentence after it states the size and
    // puts the direction in the word.
    const QString E = Txt("Differensen mellan procenttalen är ", a, " - ", g, " = ", e, " ", NyRad(),
                          "Förändringen är #", std::abs(e), " procentenhet", X, "# ",
                          e < 0 ? "minskning. " : "ökning. ", " ", NyRad());
    const QString PA = Txt(F < 0 ? " Minskning #" : " Ökning #", std::abs(F), " %# ");
    const QString EA = Txt(e < 0 ? " Minskning #" : " Ökning #", std::abs(e), " procentenhet", X, "# ");
    const QString Qe = QStringLiteral("Hur många procentenheter förändades partiets valresultat? ");
    const QString Qp = QStringLiteral("Hur många procent förändades partiets valresultat? ");
    const QString slutrad = Txt("(Differenen mellan procenttalen anges i enheten procentenheter.) ", NyRad());

    // The same test of t is used for A and B with the outcomes swapped, so each question is asked
    // exactly once.
    const QString fråga = Txt("Vid ett riksdagsval fick ett politiskt parti #", g,
                              " %# av rösterna. Vid nästa val fick samma parti #", a, " %# av väljarnas röster. ",
                              NyRad(), "ÓA/Ò ", t == 1 ? Qp : Qe, NyRad(), "ÓB/Ò ", t == 1 ? Qe : Qp, NyRad());
    // The solutions and short answers must follow the order of the questions. Swapping one without
    // the others would put a right answer under the wrong letter.
    if (t == 1) {
        const QString svar = Txt("ÓSvar: A/", PA, NyRad(), "B/ ", EA, "Ò", NyRad());
        SkrivUppgift(Nr, fråga, Txt("ÓA/Ò ", P, NyRad(), "ÓB/Ò ", E, NyRad(), svar, slutrad), svar, 2, 17);
    } else {
        const QString svar = Txt("ÓSvar: ", NyRad(), "A/", EA, NyRad(), "B/ ", PA, "Ò ", NyRad());
        SkrivUppgift(Nr, fråga, Txt("ÓA/Ò ", E, NyRad(), "ÓB/Ò ", P, NyRad(), svar, slutrad), svar, 2, 17);
    }
}

constexpr Uppgiftshuvud kNr71{
    .version = 72,
    .rubrik = "Öl två styrkor. Hur många %-enh. skiljer? ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Givet två ölburkars volymprocent. Fråga hur många procentenheter mer i den starkare?  ",
    .listform = ListEnkel,
};

void frmProcent::Nr71(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr71)) return;
    const Öl ö = DraÖl();
    // Used both as short answer and as the end of the solution. The decimal is kept even when it
    // is 0, so 30 tenths read 3,0 like the figures on the cans.
    const QString A = Txt("ÓSvar:Ò Det starkare är #Ó", Tiondelar(ö.d), " procentenheterÒ#  starkare. ", NyRad());
    SkrivUppgift(
        Nr,
        Txt("På en ölburk står det #", Tiondelar(ö.a), " volymprocent# alkohol. På en annan står det #",
            Tiondelar(ö.b), " volymprocent# alkohol. ",
            "Hur många procentenheter mer alkohol innehåller det starkare ölet? ", NyRad()),
        Txt("(Det är differensen mellan procenttalen, som anges i procentenheter.) ", NyRad(), Tiondelar(ö.b),
            " - ", Tiondelar(ö.a), " = ", Tiondelar(ö.d), " ", NyRad(), A),
        A, 1, 11);
}

constexpr Uppgiftshuvud kNr72{
    .version = 72,
    .rubrik = "Fel anv. % och %-enh. Uppg: Rätta till  ",
    .sökmärken = Sök(kNivåer, 7, "KR"),
    .miniräknare = true,
    .beskrivning = "Givet två ölburkars volymprocent. Sammanblandning av ´´% mer´´ och ´´procentenheter mer´´ "
                   "presenteras och skall rättas till. ",
    .listform = ListEnkel,
};

void frmProcent::Nr72(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr72)) return;
    const Öl ö = DraÖl();
    const Byte n = TillByte(SH(1, 21));
    // One draw governs both the name and the pronoun below, which keeps them in agreement through
    // the text.
    const Byte k = TillByte(SH(0, 1));
    const QString N = Namn(n, k == 1);
    const QString H = k == 1 ? QStringLiteral("hon ") : QStringLiteral("han ");
    // How many percent stronger, as a whole percentage with its quotient to
    // two decimals from the same rounding; a rounded quotient gets "Ã".
    const long long p = AvrundadKvot(100L * ö.d, ö.a);
    // Tests the same quotient that p rounds. With a = 24 and d = 33 it is 137,5 %, so p is 138 and
    // the row reads Ã 1,38 = 138 %.
    const bool exakt = (100L * ö.d) % ö.a == 0;
    // Without a filled zero, since it is quoted as speech: 3 and not 3,0. The written calculation
    // uses the form with the decimal.
    const QString dq = Tiondelar(ö.d, false);

    // Offers both correct statements: the same number with the unit percentage points, or the
    // percent calculated from the weaker beer.
    const QString A = Txt("ÓSvar:Ò ", N, " kan säga antingen #Ó", dq, " procentenheter merÒ# eller #Ó", p,
                          " procent mer.Ò# ", NyRad());
    // The quoted line says "procent" about a difference in percentage points on purpose; it is the
    // mistake the pupil is to find. The solution names it and then divides the difference by the
    // weaker strength.
    SkrivUppgift(
        Nr,
        Txt(N, " läser på två lika stora ölburkar. På den ena står det #", Tiondelar(ö.a),
            " volymprocent# alkohol och på den andra ", Tiondelar(ö.b), " volymprocent# alkohol. ", N,
            " säger ", NyRad(), "´´I ena burken är det #", dq, " procent# mer alkohol.´´ ", NyRad(),
            "Vad gör ", N, " för fel? Ge exempel på hur ", H, "kunde ha sagt. ", NyRad()),
        Txt(N, " anger differensen mellan procenttalen. Den skall anges i procentenheter inte procent. ",
            NyRad(), "Vill ", H, "ange hur många procent mer det är i starkare burken skall ", H, "beräkna ",
            NyRad(), "#ßDifferensen÷Svagare¶ = ", "ß", Tiondelar(ö.d), "÷", Tiondelar(ö.a), "¶",
            LikaTecken(exakt), TalTillSträng(p / 100.0, 2, true), " = ", p, " %# ", NyRad(), A),
        A, 1, 17);
}

constexpr Uppgiftshuvud kNr73{
    .version = 72,
    .rubrik = "20% nu. Öka 3 procenh. %-ökning? ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .miniräknare = true,
    .beskrivning = "En kvällstidning har en given procent av läsarna normalt. Vid ett tillfälle tex 3 "
                   "procentenheter mer/mindre. Ange procentuella ökningen/minskningen. ",
    .listform = ListEnkel,
};

void frmProcent::Nr73(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr73)) return;
    // Here d is the normal share and the question states both it and the change, so the pupil
    // divides directly: 5 of 25 gives 20 %.
    const Andelsändring a = DraAndelsändring();
    const QString A = Andelssvar(a);
    SkrivUppgift(Nr,
                 Txt("En viss kvällstidning köps i genomsnitt av #", a.d,
                     " %# av tidningsläsarna. En dag köper #", std::abs(a.h), " procentenheter# ",
                     a.h < 0 ? "färre " : "fler ", "läsare just den kvällstidningen. ", "Hur många procents ",
                     Ändringsord(a), "motsvarar det? ", NyRad()),
                 Txt("#ßÄndring÷Genomsnitt¶ = ", Kvotdel(a), NyRad(), A), A, 1, 11);
}

constexpr Uppgiftshuvud kNr74{
    .version = 72,
    .rubrik = "Öka 3 proc.enh till 23%.  %-ökning? ",
    .sökmärken = Sök(kNivåer, 6, "PRK"),
    .miniräknare = true,
    .beskrivning = "Ett företag levererar ett visst antal procent av alla läromedlen till en skola ett visst "
                   "läsår. Det är (tex 3) procentenheter mer/mindre än tidigare läsår. Ange procentuella "
                   "ökningen/minskningen. ",
    .listform = ListEnkel,
};

void frmProcent::Nr74(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr74)) return;
    const Andelsändring a = DraAndelsändring();
    // The question gives this new share and not d, so the pupil must first find the earlier one.
    const Heltal l = Plus16(a.d, a.h);
    const QString A = Andelssvar(a);
    // The solution undoes the change with the opposite sign before dividing: with d = 25 and h =
    // -5 the question says 20, and 20 + 5 = 25. The base is the earlier share, so the answer is 20
    // % and not 5/20 = 25 %.
    SkrivUppgift(Nr,
                 Txt("Ett läromedelsföretag levererade under ett läsår #", l,
                     " %# av läromedlen till ZOKskolan, vilket var ", std::abs(a.h), " procentenheter# ",
                     a.h < 0 ? "mindre " : "mer ", " än läsåret innan. ", "Hur många procents ",
                     Ändringsord(a), "motsvarar det? ", NyRad()),
                 Txt("Tidigare andel av läromedlen till  ZOKskolan ", NyRad(), "#", l, " % ",
                     a.h < 0 ? " + " : " - ", std::abs(a.h), " % = ", a.d, " %# ", NyRad(),
                     "#ßÄndring÷Tidigare¶ = ", Kvotdel(a), NyRad(), A, NyRad()),
                 A, 1, 19);
}

}  // namespace zok
