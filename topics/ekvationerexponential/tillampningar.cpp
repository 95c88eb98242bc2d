// Types 12 and 13 of topic 13: the time an amount has grown with compound
// interest, and the time until radiation has fallen to a level, from the
// half-life.

#include "topics/ekvationerexponential/ekvationerexponential.h"
#include "topics/ekvationerexponential/ekvationerexponential_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include <cmath>

namespace zok {

using namespace exponentialekv;
using logaritmer::LogHuvud;

namespace {

// Sets up two growth and decay problems from opposite ends. Nr12 draws the number of years and
// computes the end amount forward, so the printed answer is the drawn whole number and the rows
// lead back to it. Nr13 draws the half-life and both radiation levels and computes the time with
// logarithms. The numbers are formatted once and reused in the rows, so the order from value to
// text to row matters, above all in Nr12, where a shown text is read back as a number.
constexpr Uppgiftshuvud kNr12 =
    LogHuvud(60, "In 400 kr, Ut 500 kr, Räntesats5%, Tid? ", kNivå, 7, "MP", true,
             "Startkapitalet, slutbeloppet och räntesatsen är givna. Tiden i år skall beräknas. Ger en "
             "exponentialekvation, som löses med tiologaritmer. ");
// Like the header of type 12 it has no second title, and both methods call Huvud.
constexpr Uppgiftshuvud kNr13 =
    LogHuvud(70, "Nu 200Bq, Halv.tid 5år, 30Bq vid ?År ", kNivå, 8, "MPR", true,
             "Givet ett radioaktivt preparats halveringstid och strålning nu. Fråga hur lång tid det tar innan "
             "strålningen sjunkit till en viss nivå.  ");

}  // namespace

// With s = 20, pp = 50 and t = 4 the amount 2000 grows by 1,05 a year to 2431,01 and the answer is
// 4 years.
void frmEkvationerExponential::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // The rate is held in tenths of a percent, from 3,0 to 8,0 percent; 45 means 4,5 percent and
    // the factor 1,045, which three decimals show in full.
    const int pp = SlumpaHeltal(30, 80, 0);
    const float p = static_cast<float>(pp) / 10.0f;
    const float f = (p + 100) / 100;
    const int s = SlumpaHeltal(20, 90, 0);
    const int t = SlumpaHeltal(3, 9, 0);
    const QString L = Variabel();
    // The end amount from the exact factor 1 + pp/1000, in double, so the
    // amount shown is S·(1 + p/100)^t to the öre; every row uses it.
    const double S = 100.0 * s;
    const double E = S * std::pow((1000.0 + pp) / 1000.0, t);
    const QString St = TalTillSträng(S, 0, false);
    const QString ft = TalTillSträng(f, 3, false);
    const QString E2 = TalTillSträng(E, 2, true);
    // The quotient of the amount as the row shows it (9680,76 / 7200 =
    // 1,34455 gives 1,3446, where the unrounded amount gave 1,3445).
    const double g = LäsTal(KommaTillpunkt(E2)) / S;
    const QString g4 = TalTillSträng(g, 4, true);
    // The answer is the drawn t, not the quotient of the rounded logarithms, which only comes
    // close to it; hence the word cirka.
    const QString svar = Txt("ÓSvar:Ò Beloppet har förräntat sig i cirka #Ó", t, " årÒ.# ", NyRad());
    SkrivUppgift(
        Nr,
        Txt("Beloppet #", Taltext(static_cast<float>(S)), " kr# har på ett sparkonto ökat till #", E2, " kr.# ",
            "Hur lång tid har kapitalet vuxit med ränta på ränta om räntesatsen hela tiden varit  ",
            TalTillSträng(p, 1, true), "%? ", NyRad()),
        Txt("Antag att tiden varit #", L, " år.# ", NyRad(), "Räntesats #", Taltext(p), "%# ger förändringsfaktor ", ft,
            ". ", NyRad(), "#", St, "·", Taltext(f), "^", L, "» = ", E2, "# ", NyRad(), "(Div. båda leden med ", St,
            " så att ", ft, "^", L, "» blir ensamt i VL) ", NyRad(), "#", ft, "^", L, "»", " = ß",
            TalTillSträng(E, 2, false), "÷ ", St, "¶# ", NyRad(), "#", ft, "^", L, "»", " Ã ", g4, "# ", NyRad(),
            "#10^", L, "·lg ", ft, "» Ã 10^lg ", g4, "»# ", NyRad(), "#", L, "·lg ", ft, " Ã lg ", g4, "# ", NyRad(),
            "#", L, " Ã ßlg ", g4, "÷lg ", ft, "¶# ", NyRad(), svar),
        svar, 4, 16);
}

// The level follows S0·C^t, so t = lg(N/S0) / lg C, counted in the same unit as the half-life T.
void frmEkvationerExponential::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    static constexpr const char* kEnhet[] = {" sekunder", " minuter", " timmar", " dagar", " år"};
    // The table has five entries, so the index must stay within 0 to 4. The strings begin with a
    // space of their own.
    const char* u = kEnhet[SH(1, 5) - 1];
    int a = SH(41, 95);
    while (a % 10 == 0) a = SH(41, 95);
    const int S0 = 100 * a;
    // N is far below S0, so the quotient g lies between 0 and 1 and its logarithm is negative like
    // that of C; the time is therefore positive.
    const int N = 10 * SH(3, 8);
    const int T = SH(11, 35);
    // The constant and the quotient are shown to six decimals, more than
    // single precision holds: both stay in double.
    const double C = std::pow(0.5, 1.0 / T);
    const double g = static_cast<double>(N) / S0;
    // Natural logarithms serve although the rows show lg, because the quotient is the same in any
    // base. The unrounded C and g are used: S0 = 5200, N = 40 and T = 20 give about 140.
    const double t = std::log(g) / std::log(C);
    const QString Ct = TalTillSträng(C, 6, true);
    const QString gt = TalTillSträng(g, 6, true);
    const QString svar = Txt("ÓSvar:Ò #Det tar ungefärÓ ", TillGällande(t, 2), " ", u, ".Ò# ", NyRad());
    SkrivUppgift(
        Nr,
        Txt("Strålningen från ett radioaktivt preparat avtar exponentiellt. Dess storlek kan anges i enheten "
            "Bequerel (Bq). ",
            "Med halveringstiden för preparatet menas hur lång tid det tar ", " innan strålningen minskat till hälften. ",
            NyRad(), "Från ett visst preparat visar mätinstrument nu #", S0, " Bq.# ",
            " Hur lång tid tar det innan strålningen minskat till #", N, " Bq,# ", " om preparatet har halveringstiden #",
            T, u, "?# ", NyRad()),
        Txt("Med hjälp av halveringstiden bestäms konstanten C i formeln #S¿t« = S¿o«· C^t»,# där S är strålningen. ",
            NyRad(), "#0,5·S¿o« = S¿o«· C^", T, "»# ", NyRad(), "(Div med S¿o« ger ) #C^", T, "» = 0,5# ", NyRad(),
            "#C Ã ", Ct, "   (0,5^1/", T, "»)# ", NyRad(), "Formeln ger nu ", NyRad(), "#", N, " Ã ", S0, "·", Ct,
            "^t»#, där t är sökta tiden. ", "(Div med ", S0, ")", NyRad(), "#", Ct, "^t» Ã ", gt, "# ", NyRad(),
            "Logaritmera båda leden ", NyRad(), "#10^t·lg", Ct, "» Ã 10^lg", gt, "»# ", NyRad(), "#t·lg", Ct, " Ã lg",
            gt, " ger # ", NyRad(), "#t Ã ßlg", gt, "÷lg", Ct, "¶# ", NyRad(), svar),
        svar, 0, 75);
}

}  // namespace zok
