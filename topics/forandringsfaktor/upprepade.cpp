// Change factor types 25 to 32: repeated percentage changes and the
// percentage that brings a changed value back. Each factor is a whole
// number of hundredths (100 ± p), so the total factor, the amounts after
// each change and the answers are exact; a pair of changes is accepted
// when the product of the factors is a whole number of hundredths.

#include "topics/forandringsfaktor/forandringsfaktor.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace {

constexpr const char* kNivåer = "s23yEtSYTN";

// This shares its name with the header call, so the methods below write zok::Huvud. A qualified
// name finds the function declared directly in zok before it looks in the unnamed namespace.
// Unlike Huvud60, the version is given per type.
constexpr Uppgiftshuvud Huvud(Långt version, const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                              const char* beskrivning) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kNr25 = Huvud(160328, "Beräkna %-ändr efter två %-ökningar  ", 6, "CPR", true,
                                      "Känt belopp vid start ökas procentuellt två gånger. Beräkna procentuella "
                                      "förändringen från första till efter sista. I facit både med och utan att blanda "
                                      "in beloppet. ");
constexpr Uppgiftshuvud kNr26 = Huvud(160328, "Beräkna %-ändr efter två %-minskningar  ", 7, "CPR", true,
                                      "Känt belopp vid start minskas procentuellt två gånger. Beräkna procentuella "
                                      "förändringen från första till efter sista. I facit både med och utan att blanda "
                                      "in beloppet. ");
constexpr Uppgiftshuvud kNr27 = Huvud(160330, "Beräkna %-ändr efter en höj, en sänk  ", 7, "CPR", true,
                                      "Känt belopp vid start minskas / ökas procentuellt två gånger, en av varje. "
                                      "Beräkna procentuella förändringen från första till efter sista. I facit bara utan "
                                      "att blanda in beloppet. ");
constexpr Uppgiftshuvud kNr28 = Huvud(160330, "Ber %-ändr en höj, en sänk inget belopp  ", 8, "PR", true,
                                      "Okänt belopp vid start minskas / ökas procentuellt två gånger, en av varje. "
                                      "Beräkna procentuella förändringen från första till efter sista. ");
constexpr Uppgiftshuvud kNr29 = Huvud(160331, "Samma procent höj / sänk tot. ändring?   ", 8, "PR", true,
                                      "Okänt belopp vid start minskas och därefter ökas (eller tvärt om) med samma "
                                      "procenttal. Beräkna procentuella förändringen från första till efter sista. ");
// The only header here without a calculator, as type 30 asks for an explanation and draws no
// numbers.
constexpr Uppgiftshuvud kNr30 = Huvud(160331, "Varför tar +20%  -20% inte ut varandra?  ", 8, "RK", false,
                                      "Förklara varför en ökning med ett visst antal procent följt av en minskning med "
                                      "lika många procent (eller tvärt om) inte leder till det ursprungliga beloppet. ");
constexpr Uppgiftshuvud kNr31 = Huvud(160330, "Höj ... %. Minska ? % till startvärdet igen?  ", 8, "PRK", true,
                                      "Okänt värde ökas med ett visst antal procent. Beräkna hur många procent av nya "
                                      "värdet som skall tas bort för att nå det ursprungliga. ");
constexpr Uppgiftshuvud kNr32 = Huvud(160330, "Sänk ... %. Höj ? % till startvärdet igen?  ", 9, "PRK", true,
                                      "Okänt värde minskas med ett visst antal procent. Beräkna hur många procent av nya "
                                      "lägre värdet som skall adderas för att nå det ursprungliga. ");

// A factor of whole hundredths with both decimals (1,20; 0,96).
QString F2(long long hundradelar) { return TalTillSträng(hundradelar / 100.0, 2, true); }
// A value of whole hundredths with at most two decimals (1875; 93,6).
QString H2(long long hundradelar) { return TalTillSträng(hundradelar / 100.0, 2, false); }

// The start amount of types 25 to 27: 110 to 390 in tens or 1100 to 3900 in hundreds.
long long DraBelopp() {
    // The digits are drawn first and the size afterwards, so 25 becomes either 250 or 2500. Being
    // a multiple of 10, the amount times a factor in hundredths has at most one decimal in kronor.
    const long long b = SH(11, 39);
    return SH(1, 2) == 1 ? b * 10 : b * 100;
}

// Two different percentages 10 to 40 whose factors multiply to whole
// hundredths: a1 and a2 are the two factors in hundredths.
struct Par {
    int p1 = 0, p2 = 0;
    // P is valid only once DraPar has checked that a1 · a2 is divisible by 100.
    long long a1 = 0, a2 = 0, P = 0;   // P: the total factor in hundredths
};
// Draws until a pair passes both tests. Two increases of 20 and 25 give 120 · 125 = 15000 and P =
// 150. Increases of 10 and 15 give 110 · 115 = 12650, which would need more than two decimals, so
// the pair is dropped.
Par DraPar(bool ökning1, bool ökning2, bool inteEtt) {
    Par r;
    for (;;) {
        r.p1 = SH(10, 40);
        r.p2 = SH(10, 40, r.p1);
        r.a1 = ökning1 ? 100 + r.p1 : 100 - r.p1;
        r.a2 = ökning2 ? 100 + r.p2 : 100 - r.p2;
        // Must come before the division below, which would otherwise cut off the remainder and
        // give a total factor that is slightly too small.
        if ((r.a1 * r.a2) % 100 != 0) continue;
        r.P = r.a1 * r.a2 / 100;
        // An increase of 25 and a decrease of 20 give 125 · 80 = 10000, which is no change at all.
        // The answer texts know only "increased" and "decreased", so types 27 and 28 ask to avoid
        // it.
        if (inteEtt && r.P == 100) continue;
        return r;
    }
}

// Appends the answer to the working, so the caller must end lösning with a row break and not
// include the answer in it.
void SkrivUpprepad(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, Byte skrivrader) {
    SkrivUppgift(Nr, fråga, lösning + svar, svar, skrivrader, 16);
}

// Types 25 and 26: two increases or two decreases of the amount B.
void TvåLika(Byte Nr, bool ökning) {
    const long long B = DraBelopp();
    // The last argument can be false: two increases always end above 100 and two decreases always
    // below.
    const Par r = DraPar(ökning, ökning, false);
    // The size of the change without a sign; the direction is in the words. Increases of 20 and 25
    // give 150 - 100 = 50, not 45, since the second is taken of an already raised amount.
    const long long T = ökning ? r.P - 100 : 100 - r.P;
    // Hundredths times kronor is the amount in hundredths, and H2 divides only when it is shown.
    // With B = 250 and a1 = 120, B1 = 30000 is shown as 300.
    const long long B1 = r.a1 * B;          // hundredths
    // Equals a2 · a1 · B / 100 without remainder, because P is exact. For B = 250 and P = 150 it
    // is 37500, shown as 375.
    const long long B2 = r.P * B;           // hundredths
    const char* ökas = ökning ? "ökas" : "minskas";
    const QString fråga =
        Txt("Beloppet #", B, " kr# ", ökas, " med #", r.p1, " procent.# Senare ", ökning ? "ökade" : "minskade",
            " man det nya beloppet med ytterligare #", r.p2, " procent.# ", NyRad(),
            "Hur många procent har startbeloppet ändrats av de två ", ökning ? "ökningarna" : "minskningarna", "? ",
            NyRad());
    // Shows two ways to the same T. The first follows the amounts, 250 to 300 to 375, and divides
    // after by before. The second regroups the product so that the two factors are multiplied
    // first, which shows that the start amount does not matter.
    const QString lösning = Txt(
        "(Jobbigt sätt men kanske lättast att förstå:) ", NyRad(), ökning ? "Ökning med " : "Minskning med ", r.p1,
        " % innebär att förändringsfaktorn är ", F2(r.a1), ". ", NyRad(), "Kapital efter första ändringen: #",
        F2(r.a1), " · ", B, " = ", H2(B1), "# ", NyRad(), "Kapital efter andra ändringen: #", F2(r.a2), " · ",
        H2(B1), " = ", H2(B2), "#  ", NyRad(), "#( ßEfter÷Före¶) ß", H2(B2), "÷", B, "¶ = ", F2(r.P), "# ",
        ökning ? "d.v.s. ökning med #" : "d.v.s. minskning med #", T, " %# ", NyRad(), "#  #", NyRad(),
        "(Smartare sätt:) ", NyRad(), "Kapital efter första ändringen: #", F2(r.a1), " · ", B, "# ", NyRad(),
        "Kapital efter andra ändringen: #", F2(r.a2), " · (", F2(r.a1), " · ", B, ")# ", NyRad(), "som kan skrivas ",
        NyRad(), "#(", F2(r.a2), " · ", F2(r.a1), ") · ", B, " =#", NyRad(), "#", F2(r.P), " · ", B, "# ", NyRad(), B,
        " kr ", ökas, " med #", T, " %# ", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò  ", ökning ? "Ökningen" : "Minskningen", " är #Ó", T, " procent.Ò# ", NyRad());
    SkrivUpprepad(Nr, fråga, lösning, svar, 4);
}

// Types 27 to 29: an increase by p1 (factor U) and a decrease by p2
// (factor D), the increase first when ökningFörst; b is the amount or "a".
struct HöjSänk {
    // p1 belongs to the increase and p2 to the decrease, whichever comes first in the text. The
    // order is kept apart in ökningFörst, since P is the same both ways.
    int p1, p2;
    long long U, D, P;
};
// With p1 = 20, p2 = 25 and the decrease first, the rows read 0,75 · a, then 1,20 · (0,75 · a),
// then 0,90 · a, and last that 90 % remains. The flag okänt adds the row that introduces a and
// must go with b being "a".
QString HöjOchSänk(const HöjSänk& h, bool ökningFörst, const QString& b, bool okänt) {
    // Sorts the values into first (F) and second (S), so the text below is written once for both
    // orders. The factors on the next line must follow the same choice.
    const int pF = ökningFörst ? h.p1 : h.p2, pS = ökningFörst ? h.p2 : h.p1;
    const long long fF = ökningFörst ? h.U : h.D, fS = ökningFörst ? h.D : h.U;
    QString s = okänt ? Txt("Antag att beloppet är a kr. ", NyRad()) : QString();
    s += Txt(ökningFörst ? "Beloppet efter ökning med #" : "Beloppet efter minskning med #", pF, " % är # #", F2(fF),
             " · ", b, "# ", NyRad(), ökningFörst ? "Nya beloppet efter minskning med #" : "Nya beloppet efter ökning med #",
             pS, okänt ? " % är# #" : " % är # # ", F2(fS), " · (", F2(fF), " · ", b, ")# ", NyRad(),
             "som kan skrivas ", NyRad(), "#(", F2(fS), " · ", F2(fF), ") · ", b, okänt ? "# " : " =#", NyRad(), "#",
             F2(h.P), " · ", b, "# ", NyRad());
    // Speaking of what remains makes sense only after a total decrease. P is already a percentage,
    // and the extra factor 100 cancels the division in H2: 90 is shown as 90.
    if (h.P < 100) s += Txt("Efteråt återstår #", H2(h.P * 100), " %# av beloppet. ", NyRad());
    return s;
}
// P must not be 100, as that would be reported as an increase of 0. DraPar ensures it for types 27
// and 28, and in type 29 P is always below 100. The text in slut has to close the Ó and # opened
// here.
QString HöjSänkSvar(const HöjSänk& h, const char* slut) {
    return h.P < 100 ? Txt("ÓSvar:Ò  Beloppet har minskat med #Ó", 100 - h.P, slut, NyRad())
                     : Txt("ÓSvar:Ò  Beloppet har ökat med #Ó", h.P - 100, slut, NyRad());
}
// Both orders use the same p1 and p2, so the caller must give HöjOchSänk the same ökningFörst, or
// question and solution would describe different orders.
QString OkäntBeloppFråga(const HöjSänk& h, bool ökningFörst) {
    return ökningFörst ? Txt("Ett belopp ökas först med #", h.p1, " procent.# Senare minskade man det nya beloppet med #",
                             h.p2, " procent.# ", "Hur många procent har beloppet ändrats? ", NyRad())
                       : Txt("Ett belopp minskas först med #", h.p2, " procent.# Senare ökade man det nya beloppet med #",
                             h.p1, " procent.# ", "Hur många procent har beloppet ändrats? ", NyRad());
}
// Holds only for a pair drawn as DraPar(true, false, ...), where the first factor is the increase
// and the second the decrease.
HöjSänk TillHöjSänk(const Par& r) { return {r.p1, r.p2, r.a1, r.a2, r.P}; }

// Types 31 and 32: back to the start after an increase or a decrease.
void Tillbaka(Byte Nr, int p, bool ökning) {
    // With F = a / 100, the share x of the new value that restores the start is p / F percent. An
    // increase of 25 gives 25 / 1,25 = 20, and a decrease of 60 gives 60 / 0,40 = 150.
    const long long a = ökning ? 100 + p : 100 - p;   // F in hundredths, and H
    // True when x is a whole number of hundredths. Among increases of 4 to 45 this happens only
    // for 25. Among decreases of 55 to 80 it happens for 60, 68, 75 and 80, giving 150, 212,5, 300
    // and 400, which the single decimal used there can show. A wider draw needs this checked
    // again.
    const bool exakt = (10000LL * p) % a == 0;
    // Two decimals after an increase, where x is small, and one after a decrease, where it is
    // above 100. An increase of 20 gives 16,67.
    const QString x = TalTillSträng(100.0 * p / static_cast<double>(a), ökning ? 2 : 1, true);
    const QString F = F2(a);
    const QString fråga =
        ökning ? Txt("Ett värde ökas med #", p, " procent.# ",
                     "Hur många procent av det nya värdet, skall man dra bort, för att komma tillbaka till det första "
                     "värdet igen? ",
                     NyRad())
               : Txt("Ett värde minskas med #", p, " procent.# ",
                     "Hur många procent av det nya lägre värdet, skall man addera för att komma tillbaka till det "
                     "första värdet igen? ",
                     NyRad());
    // Solves for x in steps: the new value F · a, less or plus x percent of itself, shall be a.
    // Dividing by a and multiplying by 100 leaves a ∓ x · F = 100, so F · x is a - 100 after an
    // increase and 100 - a after a decrease. Both are p, which is why one quotient row serves both
    // cases.
    const QString lösning = Txt(
        "Kalla värdet från början a. ", NyRad(),
        ökning ? "Värdet efter ökningen är då #" : "Värdet efter minskningen är då #", F, " · a# ", NyRad(),
        ökning ? "Nya värdet minus x procent av nya värdet skall bli a: "
               : "Nya värdet plus x procent av nya värdet skall bli a: ",
        NyRad(), "#", F, ökning ? "a - ßx÷100¶ · " : "a + ßx÷100¶ · ", F, "a = a# ", NyRad(), "(Div. alla termer med a) ",
        NyRad(), "#", F, ökning ? " - ßx·" : " + ßx·", F, "÷100¶ = 1# ", NyRad(), "(Mult.alla termer med 100) ", NyRad(),
        "#", a, ökning ? " - x · " : " + x · ", F, " = 100# ", NyRad(), "#", F, ökning ? "x  = -100 + " : "x  = 100 - ", a,
        "# ", NyRad(), "#x = ß", p, "÷", F, "¶# ", NyRad(), exakt ? "#x = " : "#x Ã ", x, "# ", NyRad());
    // A rounded x is given with "ungefär", in step with the sign chosen in the last row of the
    // solution.
    const QString svar = Txt(ökning ? "ÓSvar:Ò Man skall ta bort Ó" : "ÓSvar:Ò Man skall addera Ó",
                             exakt ? "" : "ungefär ", "#", x,
                             ökning ? " procentÒ# av det ökade värdet. " : " procentÒ# av värdet efter minskningen. ");
    SkrivUpprepad(Nr, fråga, lösning, svar, 7);
}

}  // namespace

void frmFörändringsfaktor::Nr25(Byte& Nr, bool Kort) {
    if (!zok::Huvud(Nr, Kort, kNr25)) return;
    TvåLika(Nr, true);
}

void frmFörändringsfaktor::Nr26(Byte& Nr, bool Kort) {
    if (!zok::Huvud(Nr, Kort, kNr26)) return;
    TvåLika(Nr, false);
}

void frmFörändringsfaktor::Nr27(Byte& Nr, bool Kort) {
    if (!zok::Huvud(Nr, Kort, kNr27)) return;
    const long long B = DraBelopp();
    // The arguments fix the first factor as the increase, as TillHöjSänk requires, and rule out a
    // pair that cancels. Which change comes first is drawn separately below.
    const HöjSänk h = TillHöjSänk(DraPar(true, false, true));
    const bool ökningFörst = SH(1, 2) == 1;
    const QString fråga =
        ökningFörst
            ? Txt("Beloppet #", B, " kr# ökas först med #", h.p1, " procent.# Senare minskade man det nya beloppet med #",
                  h.p2, " procent.# ", NyRad(), "Hur många procent har #", B, " kr# ändrats? ", NyRad())
            : Txt("Beloppet #", B, " kr# minskas först med #", h.p2, " procent.# Senare ökade man det nya beloppet med #",
                  h.p1, " procent.# ", NyRad(), "Hur många procent har #", B, " kr# ändrats? ", NyRad());
    // The amount goes in as text where the other types pass "a", and false leaves out the row that
    // introduces an unknown amount.
    SkrivUpprepad(Nr, fråga, HöjOchSänk(h, ökningFörst, Txt(B), false), HöjSänkSvar(h, " procent.Ò# "), 4);
}

void frmFörändringsfaktor::Nr28(Byte& Nr, bool Kort) {
    if (!zok::Huvud(Nr, Kort, kNr28)) return;
    const HöjSänk h = TillHöjSänk(DraPar(true, false, true));
    const bool ökningFörst = SH(1, 2) == 1;
    SkrivUpprepad(Nr, OkäntBeloppFråga(h, ökningFörst), HöjOchSänk(h, ökningFörst, QStringLiteral("a"), true),
                  HöjSänkSvar(h, " procent.Ò# "), 4);
}

void frmFörändringsfaktor::Nr29(Byte& Nr, bool Kort) {
    if (!zok::Huvud(Nr, Kort, kNr29)) return;
    // Only tens from 10 to 80, so that the total factor is exact: (100 + p)(100 - p) / 100 is 100
    // - p² / 100, and p² is then divisible by 100.
    const int p = 10 * SH(1, 8);
    // With p = 30 this is 130 · 70 / 100 = 91, a decrease of 9 %. P runs from 99 down to 36, so
    // the answer is a decrease in either order.
    const HöjSänk h{p, p, 100 + p, 100 - p, (100 + p) * (100 - p) / 100};
    const bool ökningFörst = SH(1, 2) == 1;
    SkrivUpprepad(Nr, OkäntBeloppFråga(h, ökningFörst), HöjOchSänk(h, ökningFörst, QStringLiteral("a"), true),
                  HöjSänkSvar(h, ökningFörst ? " procent.Ò# " : " procent.Ò#    "), 4);
}

void frmFörändringsfaktor::Nr30(Byte& Nr, bool Kort) {
    if (!zok::Huvud(Nr, Kort, kNr30)) return;
    const bool ökningFörst = SH(1, 2) == 1;
    const QString fråga =
        ökningFörst ? QStringLiteral("Förklara varför en ökning med ett visst antal procent och därefter en minskning "
                                     "med lika många procent INTE leder till det ursprungliga värdet. ")
                    : QStringLiteral("Förklara varför en minskning med ett visst antal procent och därefter en ökning "
                                     "med lika många procent INTE leder till det ursprungliga värdet.");
    // Both orders end below the start: 20 % up and down takes 100 to 120 and then 96, and down and
    // up takes it to 80 and then 96.
    const QString svar =
        ökningFörst ? Txt("ÓSvar:Ò ", "Ökningen beräknas i procent av ett första värde. ",
                          "Minskningen beräknas med lika många procent av ett större värde. ",
                          "Man minskar med mer än det man ökat med ", "och hamnar alltså lägre än det ursprungliga värdet. ")
                    : Txt("ÓSvar:Ò ", "Minskningen beräknas i procent av ett första värde. ",
                          "Ökningen beräknas med lika många procent av ett mindre värde. ",
                          "Man ökar med mindre än det man minskat med ",
                          "och hamnar alltså lägre än det ursprungliga värdet. ");
    // The explanation is solution and short answer alike, so it goes directly to SkrivUppgift;
    // SkrivUpprepad would append the answer to it once more.
    SkrivUppgift(Nr, fråga, svar, svar, 4, 16);
}

void frmFörändringsfaktor::Nr31(Byte& Nr, bool Kort) {
    if (!zok::Huvud(Nr, Kort, kNr31)) return;
    Tillbaka(Nr, SH(4, 45, 0), true);
}

void frmFörändringsfaktor::Nr32(Byte& Nr, bool Kort) {
    if (!zok::Huvud(Nr, Kort, kNr32)) return;
    // With a decrease of at least 55 % the way back is more than 100 % of the lower value, from
    // about 122,2 at 55 up to 400 at 80.
    Tillbaka(Nr, SH(55, 80), false);
}

}  // namespace zok
