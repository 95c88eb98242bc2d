// Quotients of powers of ten whose exponent is the letter x: factor out
// 10^x, cancel and evaluate (types 40-42). The x is the exponent itself,
// never a drawn letter.

#include "topics/algebramedexponenter/algebramedexponenter.h"
#include "topics/algebramedexponenter/algebramedexponenter_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace algebramedexponenter;

namespace {

// The four rows of a worked solution: the fraction again and its factored
// form, the cancelling note, the cancelled fraction, the calculation.
QString Lösningsrader(const QString& G, const QString& faktoriserad, const QString& förkortad, const QString& slut) {
    // The fraction and its factored form share the first row, so the factored text brings its own
    // equals sign. The other parts are each closed with a row break.
    return Txt(G, faktoriserad, NyRad(), "(Förkorta med 10^x») ", NyRad(), förkortad, NyRad(), slut, NyRad());
}

}  // namespace

constexpr Uppgiftshuvud kNr40{
    .version = 180202,
    .rubrik = "Förstå 10-potenshantering Svår - ",
    .sökmärken = Sök(kNivåerTio, 8, "CT"),
    .beskrivning = "Beräkna utan miniräknare genom utbrytning, förkortning och förenkling. Uppgift med 10-potenser "
                   "med mycket stora exponenter. ",
};

constexpr Uppgiftshuvud kNr41{
    .version = 180202,
    .rubrik = "Förstå 10-potenshantering svår  ",
    .sökmärken = Sök(kNivåerTio, 9, "CT"),
    .beskrivning = "Beräkna utan miniräknare genom utbrytning, förkortning och förenkling. Uppgift med 10-potenser "
                   "med mycket stora exponenter. Samma uppgift som föregående men svaret krävs i grundpotensform. ",
};

// Types 40 and 41: (10^(x+E) ± 10^x) / 10^x in three variants.
static void TioPotenskvot(Byte Nr, bool grundpotensform) {
    // The standard-form type starts at E = 2, so the power of ten in its answer is at least 1 even
    // when the subtraction lowers it by one.
    const int E = grundpotensform ? SH(2, 4) : SH(1, 4);
    const int V = SH(1, 3);
    const int T = Heltalspotens(10, E);
    // Cancelling 10^x leaves T + 1 or T - 1, so x has no effect on the answer. Variants 1 and 3
    // are the same sum with the terms in opposite order. E = 3 gives 1001 for those and 999 for
    // variant 2.
    const int A = V == 2 ? T - 1 : T + 1;
    const QString e = Txt(E);
    QString R = Txt(A);
    // Subtracting 1 from a power of ten removes a digit, so the exponent drops to E - 1: 999 is
    // 9.99 times 10^2, while 1001 is 1.001 times 10^3.
    if (grundpotensform)
        R = TillGrundPotensForm(A, V == 2 ? E - 1 : E, false, false, A == 99, false);
    // The padding is added before slutsvar is set, so in type 40 it also follows the result in the
    // calculation row.
    if (V == 3) R += QStringLiteral("# # ");
    // Type 41 ends its calculation row with the plain digits.
    const QString slutsvar = grundpotensform ? Txt(A) : R;

    // F is the fraction in the question and G its repetition in the solution. In variants 1 and 2
    // they may differ in blanks, so they are kept as separate texts.
    QString F, G, faktoriserad, förkortad, slut;
    if (V == 1) {
        // An exponent runs from "^" to "»". The first "+" therefore belongs to the exponent x + E,
        // and the one after "»" adds the two powers.
        F = grundpotensform ? Txt("#ß10^x + ", e, "» + 10^x» ÷ 10^x»¶# ") : Txt("#ß10^ x + ", e, "» + 10^x» ÷ 10^x»¶# ");
        G = Txt("#ß10^x + ", e, "» + 10^x» ÷ 10^x»¶# ");
        faktoriserad = Txt("# = ß10^x» · (10^", e, "» + 1) ÷ 10^x»¶# ");
        förkortad = Txt("# = ß1 · (10^", e, "» + 1) ÷ 1¶ # ");
        slut = Txt("#", T, " + 1 = ", slutsvar, "# ");
    } else if (V == 2) {
        F = Txt("#ß10^x + ", e, "» - 10^x» ÷ 10^x»¶# ");
        G = Txt("#ß  10^x + ", e, "» - 10^x» ÷ 10^x»¶# ");
        faktoriserad = Txt("# = ß10^x» · (10^", e, "» - 1) ÷ 10^x»¶# ");
        förkortad = Txt("# = ß1 · (10^", e, "» - 1) ÷ 1¶ # ");
        slut = Txt("#", T, " - 1 = ", slutsvar, "# ");
    } else {
        F = Txt("#ß10^x» + 10^x + ", e, "» ÷ 10^x»¶# ");
        G = F;
        faktoriserad = Txt("# = ß10^x» · (1 + 10^", e, "») ÷ 10^x»¶# ");
        förkortad = Txt("# = ß1 · (1 + 10^", e, "») ÷ 1¶ # ");
        slut = Txt("#1 + ", T, " = ", slutsvar, "# ");
    }
    const QString uppmaning = grundpotensform
                                  ? QStringLiteral("Beräkna utan hjälp av räknare till ett tal skrivet i grundpotensform: ")
                                  : QStringLiteral("Beräkna utan hjälp av räknare till ett tal: ");
    const QString fråga =
        Txt(uppmaning, NyRad(), grundpotensform && V == 2 ? Txt("# # ", NyRad()) : QString(), F, NyRad());
    const QString svar = Txt("ÓSvar: ", R, "Ò ", NyRad());
    // The full solution ends with the same answer row that is also passed separately.
    SkrivUppgift(Nr, fråga, Txt(Lösningsrader(G, faktoriserad, förkortad, slut), svar), svar, 4, 11);
}

void frmAlgebraMedExponenter::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    TioPotenskvot(Nr, false);
}

void frmAlgebraMedExponenter::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr41)) return;
    TioPotenskvot(Nr, true);
}

constexpr Uppgiftshuvud kNr42{
    .version = 180202,
    .rubrik = "Förstå 10-potenshantering Svår + ",
    .sökmärken = Sök(kNivåerTio, 9, "CT"),
    .beskrivning = "Uppgift lik de tidigare men här även med koefficient framför en av  potenserna i täljaren. ",
};

void frmAlgebraMedExponenter::Nr42(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr42)) return;
    const int E = SH(1, 4);
    // A coefficient from 2 is always worth writing out, and one digit keeps it below the smallest
    // T, which is 10.
    const int C = SH(2, 9);
    const int V = SH(1, 3);
    const int T = Heltalspotens(10, E);
    // The difference is therefore always positive, at least 10 - 9 = 1. E = 2 and C = 7 give 93 in
    // variant 2 and 107 in the other two.
    const int A = V == 2 ? T - C : T + C;
    const QString R = TalTillSträng(A, 0, false);
    QString F, G, faktoriserad, förkortad, slut;
    if (V == 1) {
        F = Txt("#ß10^x + ", E, "» + ", C, "·10^x» ÷ 10^x»¶# ");
        // G is built from F, so a change to the question's fraction carries over to the solution.
        G = Txt("#", F);
        faktoriserad = Txt("# = ß10^x» · (10^", E, "» + ", C, ") ÷ 10^x»¶# ");
        förkortad = Txt("# = ß1 · (10^", E, "» + ", C, ") ÷ 1¶ # ");
        slut = Txt("#", T, " + ", C, " = ", R, "# ");
    } else if (V == 2) {
        F = Txt("#ß10^x + ", E, "» - ", C, "·10^x» ÷ 10^x»¶# ");
        G = Txt(F, " ");
        faktoriserad = Txt("# = ß10^x» · (10^", E, "» - ", C, ") ÷ 10^x»¶# ");
        förkortad = Txt("# = ß1 · (10^", E, "» - ", C, ") ÷ 1¶ # ");
        slut = Txt("#", T, " - ", C, " = ", R, "# ");
    } else {
        // The coefficient belongs to the plain 10^x term, here placed first. Factoring out 10^x
        // thus leaves C + 10^E in the parentheses.
        F = Txt("#ß", C, " · 10^x» + 10^x + ", E, "» ÷ 10^x»¶# ");
        G = F;
        faktoriserad = Txt("# = ß10^x» · (", C, " + 10^", E, "») ÷ 10^x»¶# ");
        förkortad = Txt("# = ß1 · (", C, " + 10^", E, "») ÷ 1¶ # ");
        slut = Txt("#", C, " + ", T, " = ", R, "# ");
    }
    const QString svar = Txt("ÓSvar: ", R, "Ò ", NyRad(), NyRad());
    SkrivUppgift(Nr, Txt("Beräkna utan hjälp av räknare till ett tal: ", NyRad(), F, NyRad()),
                 Txt(Lösningsrader(G, faktoriserad, förkortad, slut), svar), svar, 4, 11);
}

}  // namespace zok
