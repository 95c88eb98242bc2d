// Change factor types 14 to 24: the factor from a percentage change and
// back, the new amount, the percentage from two amounts and the old amount.
// The percentage p is whole, so every factor is a whole number of
// hundredths and every amount A/100 · (100 ± p) is whole.

#include "topics/forandringsfaktor/forandringsfaktor.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace {

constexpr const char* kNivåer = "s23yEtSYTN";

// Each source file has its own helper of this name in its unnamed namespace. Here the difficulty
// and the types come before miniräknare, and no list form is set, so that field keeps its default.
constexpr Uppgiftshuvud Huvud60(const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                                const char* beskrivning) {
    return {.version = 60,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning};
}

// The percentages in these titles are samples for the list. The number the pupil sees is drawn
// anew in the method, so 7 here does not bind Nr14.
constexpr Uppgiftshuvud kNr14 = Huvud60("Ökning 7%. Ff? ", 3, "DB", false,
                                        "Sambandet mellan procentuell förändring och förändringsfaktorn. Procentuell ökning. ");
constexpr Uppgiftshuvud kNr15 = Huvud60(
    "Minskning 11%. Ff? ", 4, "DB", false,
    "Sambandet mellan procentuell förändring och förändringsfaktorn. Här procentuell minskning. ");
constexpr Uppgiftshuvud kNr16 = Huvud60("Ff = 1,13. %-ändring? ", 3, "DB", false,
                                        "Förändringsfaktorn given. Ange procentuell förändring. Ff > 1. ");
constexpr Uppgiftshuvud kNr17 = Huvud60("Ff = 0,78. %-ändring? ", 4, "DB", false,
                                        "Förändringsfaktorn given. Ange procentuell förändring. Ff < 1. ");
constexpr Uppgiftshuvud kNr18 = Huvud60("Öka 12%. Nya?", 3, "C", true,
                                        "#12 %# ökning innebär att förändringsfaktorn = 1,12. Multiplicera med 1,12. ");
constexpr Uppgiftshuvud kNr19 = Huvud60("Minska 8%. Nya?", 4, "C", true,
                                        "#8 %# minskning innebär att förändringsfaktorn = 0,92. Multiplicera med 0,92. ");
constexpr Uppgiftshuvud kNr20 = Huvud60("Räkna ut %-ökning ", 4, "C", true,
                                        "Dividera Nya/Gamla till en förändringsfaktor. Tolka den till procentökning. ");
constexpr Uppgiftshuvud kNr21 = Huvud60("Räkna ut %-minskning ", 5, "C", true,
                                        "Dividera Nya/Gamla till en förändringsfaktor. Tolka den till procentminskning. ");
constexpr Uppgiftshuvud kNr22 = Huvud60("+3% till Nytt. Gamla?", 6, "C", true,
                                        "Nya värdet efter ökningen är känt liksom procenten. Värdet före skall beräknas. "
                                        "Dividera Nya med Ff. ");
constexpr Uppgiftshuvud kNr23 = Huvud60("-15% till Nytt. Gamla?", 6, "C", true,
                                        "Nya värdet efter minskningen är känt liksom procenten. Värdet före skall "
                                        "beräknas. Dividera Nya med Ff. ");
// The title's limit matches the draw in Nr24, which starts at 200 hundredths.
constexpr Uppgiftshuvud kNr24 = Huvud60("Ff>1,99. %-ökning?", 7, "CD", false,
                                        "Förändringsfaktor 2,34 motsvarar #134 %# ökning. ");

// A percentage 2 to 49, never a multiple of 10.
int DraProcent() {
    // Declared outside the loop because the while condition reads it after the body has ended.
    int p = 0;
    // 10, 20, 30 and 40 are drawn again. Neither 100 + p nor 100 - p can then end in a zero, so
    // the factor is shown with two decimals: 1,07 or 0,87, but not 1,3.
    do p = SlumpaHeltal(2, 49, 0);
    while (p % 10 == 0);
    return p;
}

// A factor of a whole number of percent, with two decimals at most.
QString Faktor(int procent) { return TalTillSträng(procent / 100.0, 2, false); }

// The drawn percentage, the amount A and, for an increase or a decrease,
// the remaining percentage r (100 ± p) and the new amount N.
struct Belopp {
    // r is the new amount in percent of the old, and so also the factor in hundredths. A decrease
    // of 15 gives r = 85, shown as 0,85.
    int p = 0, r = 0, A = 0, N = 0;
};
// With ökning true, p = 12 and A = 2500, r becomes 112 and N = 25 · 112 = 2800. With ökning false
// and p = 8, the same A gives r = 92 and N = 2300. Since p is 2 to 49, r lies between 51 and 149
// and is not 100, so the amount does change.
Belopp DraBelopp(bool ökning) {
    Belopp b;
    b.p = DraProcent();
    b.r = ökning ? 100 + b.p : 100 - b.p;
    b.A = 100 * SlumpaHeltal(11, 99, 0);
    // A is a multiple of 100, so the division leaves no remainder and N is exact. A different step
    // for A would break this.
    b.N = b.A / 100 * b.r;
    return b;
}

// The answer is appended to the solution here, so lösning should hold only the working. It needs
// its own row break at the end, or the answer would run on in the same row.
void Skriv(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar) {
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 0, 11);
}

}  // namespace

// The solution goes from the increase to the share of the old value and on to the factor: 7 % more
// means 107 %, which is 1,07.
void frmFörändringsfaktor::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const int p = DraProcent();
    const QString F = Faktor(100 + p);
    Skriv(Nr, Txt("Ett värde ökar med #", p, " %.# Hur stor är förändringsfaktorn? "),
          Txt("#(", p, " %# ökning innebär att nya värdet blir #", 100 + p, " %# av det gamla värdet. ", "#", 100 + p,
              " % = ", F, ".# ", "Multiplikation med ", F,
              " är talet, som ger nya värdet, dvs förändringsfaktorn.) ", NyRad()),
          Txt("ÓSvar:Ò Förändringsfaktorn är Ó", F, "Ò. ", NyRad()));
}

void frmFörändringsfaktor::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const int p = DraProcent();
    // What is left after the decrease: p = 11 gives q = 89 and the factor 0,89. With p at most 49,
    // q is at least 51.
    const int q = 100 - p;
    const QString F = Faktor(q);
    Skriv(Nr, Txt("Ett värde minskar med #", p, " %.# Hur stor är förändringsfaktorn? "),
          Txt("[#", p, " %# minskning innebär att nya värdet blir #", q, "%# av det gamla värdet ", "#(100 % - ", p,
              " %).# ", "#", q, " % = ", F, ".# ", "Multiplikation med ", F,
              " ger nya värdet, dvs är förändringsfaktorn.] ", NyRad()),
          Txt("ÓSvar:Ò Förändringsfaktorn är Ó", F, "Ò. ", NyRad()));
}

// Type 14 backwards: the pupil sees only the factor and has to say both the direction and the
// size. For 1,13 the answer is an increase of 13 %.
void frmFörändringsfaktor::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const int p = DraProcent();
    Skriv(Nr, Txt("Ett värde ändras med förändringsfaktorn ", Faktor(100 + p), ". Ange den procentuella förändringen. "),
          Txt("(Nya värdet är #", 100 + p, " %# av gamla värdet.) ", NyRad()),
          Txt("ÓSvar:Ò Värdet Óökar med #", p, " %Ò.# ", NyRad()));
}

void frmFörändringsfaktor::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const int p = DraProcent();
    // The question shows q as a factor and the answer gives p, so 0,78 leads to 100 - 78 = 22 %
    // decrease.
    const int q = 100 - p;
    Skriv(Nr, Txt("Ett värde ändras med förändringsfaktorn ", Faktor(q), ". Ange den procentuella förändringen. "),
          Txt("(Nya värdet är bara #", q, " %# av gamla värdet. ", "Minskning #100 % - ", q, " %.)# ", NyRad()),
          Txt("ÓSvar:Ò Värdet Óminskar med #", p, " %Ò.# ", NyRad()));
}

void frmFörändringsfaktor::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    // All numbers in question, solution and answer come from this one draw. The printed product F
    // · A equals N, for example 1,12 · 2500 = 2800.
    const Belopp b = DraBelopp(true);
    const QString F = Faktor(b.r);
    Skriv(Nr, Txt("Beloppet #", b.A, " kr# ökar med #", b.p, " %.# Hur stort blir beloppet efter ökningen? "),
          Txt("#(", b.p, " %# ökning innebär att förändringsfaktorn är ", F, ".) ", "´´Nya = Ff · Gamla´´ ger ",
              NyRad(), "Nya = #", F, " · ", b.A, ".# ", NyRad()),
          Txt("ÓSvar:Ò Beloppet har ökat till #Ó", b.N, " krÒ.# ", NyRad()));
}

void frmFörändringsfaktor::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    // The decrease goes through r: p = 8 gives 100 % - 8 % = 92 %, and 0,92 · 2500 = 2300.
    const Belopp b = DraBelopp(false);
    const QString F = Faktor(b.r);
    Skriv(Nr, Txt("Beloppet #", b.A, " kr# minskar med #", b.p, " %.# Hur stort blir beloppet efter minskningen? "),
          Txt("#[", b.p, " %# minskning innebär att förändringsfaktorn är ", F, " #(100 % - ", b.p, " % = ", b.r,
              " %).]# ", NyRad(), "´´Nya = Ff · Gamla´´ ger ", NyRad(), "Nya = #", F, " · ", b.A, ".# ", NyRad()),
          Txt("ÓSvar:Ò Beloppet har minskat till #Ó", b.N, " krÒ.# ", NyRad()));
}

void frmFörändringsfaktor::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    // The amounts are built from the percentage, so the pupil's division comes out even: 2800 /
    // 2500 = 1,12, which is 12 %.
    const Belopp b = DraBelopp(true);
    Skriv(Nr,
          Txt("Beloppet #", b.A, " kr# ökar till det nya beloppet ", b.N,
              ". Med hur många procent har beloppet ökat? "),
          Txt("#´´Ff = Nya/Gamla´´# ger #Ff = ", b.N, "/", b.A, " = ", Faktor(b.r), ".# ", NyRad(), "Nya beloppet är #",
              b.r, "%# av det gamla. ", NyRad()),
          Txt("ÓSvar:Ò Beloppet har ökat med #Ó", b.p, " %Ò.# ", NyRad()));
}

void frmFörändringsfaktor::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    // N / A gives the share that is left, not the decrease. 2300 / 2500 = 0,92 means 92 % remains,
    // and the answer is the 8 % that is gone.
    const Belopp b = DraBelopp(false);
    Skriv(Nr,
          Txt("Beloppet #", b.A, " kr# minskar till det nya beloppet #", b.N, " kr",
              ".# Med hur många procent har beloppet minskat? "),
          Txt("#´´Ff = Nya/Gamla´´# ger #Ff = ", b.N, "/", b.A, " = ", Faktor(b.r), ".# ", NyRad(), b.r,
              " % återstår av beloppet. Minskning #100 % - ", b.r, " %.# ", NyRad()),
          Txt("ÓSvar:Ò Beloppet har minskat med #Ó", b.p, " %Ò.# ", NyRad()));
}

void frmFörändringsfaktor::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    // A is held back and N is shown. With p = 3 and A = 4200, N = 42 · 103 = 4326, and 4326 / 1,03
    // gives 4200 again.
    const Belopp b = DraBelopp(true);
    Skriv(Nr,
          Txt("Efter en ökning med #", b.p, " %,# har ett belopp vuxit till #", b.N,
              " kr.# Hur stort var beloppet före ökningen? "),
          Txt("(Ökning med #", b.p, " %# innebär) ", NyRad(), "Förändringsfaktorn är ", Faktor(b.r),
              ". #´´Gamla = Nya/Ff´´# ger #Gamla = ", b.N, "/", Faktor(b.r), ".# ", NyRad()),
          Txt("ÓSvar:Ò Före ökningen var beloppet #Ó", b.A, " krÒ.# ", NyRad()));
}

void frmFörändringsfaktor::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    // The old amount is found by division, because the percentage was taken of A and not of N.
    // With p = 15 and A = 2000, N is 1700 and 1700 / 0,85 = 2000, while adding 15 % of 1700 would
    // give only 1955.
    const Belopp b = DraBelopp(false);
    Skriv(Nr,
          Txt("Efter en minskning med #", b.p, " %,# har ett belopp sjunkit till #", b.N,
              " kr.# Hur stort var beloppet före minskningen? "),
          Txt("(Minskning med #", b.p, " %# innebär)", NyRad(), "Förändringsfaktorn är ", Faktor(b.r),
              ". #´´Gamla = Nya/Ff´´# ger #Gamla = ", b.N, "/", Faktor(b.r), ".# ", NyRad()),
          Txt("ÓSvar:Ò Före minskningen var beloppet #Ó", b.A, " krÒ.# ", NyRad()));
}

void frmFörändringsfaktor::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    // Drawn directly as a share of the old value, without DraProcent, so multiples of ten do occur
    // and 250 is shown as 2,5.
    const int X = SlumpaHeltal(200, 499, 0);
    const QString F = Faktor(X);
    // The increase is X - 100 and not X, since 100 % of the new value is the old one: 2,34 means
    // 234 %, an increase of 134 %. The answers range from 100 to 399 %.
    Skriv(Nr, Txt("Ett värde ökar med förändringsfaktorn ", F, ". Med hur många procent har värdet ökat? "),
          Txt("(Förändringsfaktor ", F, " innebär) ", NyRad(), "Nya värdet är #", X, " %# av det gamla värdet dvs är #", X,
              " % - 100 %# större. ", NyRad()),
          Txt("ÓSvar:Ò Värdet har ökat med #Ó", X - 100, " %Ò.# ", NyRad()));
}

}  // namespace zok
