/*
 * Registers the exercise generators under the numbers 1 to 46 in m_rutter. Nr77 and Nr78 are
 * defined here but are not put in that table. Nr78 motivates negative exponents and uses Faktorer
 * to write the powers out as repeated factors. Bokstavsgrupp supplies letters for the
 * multiplication exercises, from a drawn group or a fixed one depending on the flag for usual
 * letters.
 */
#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

#include "core/taltillord.h"
#include "topics/algebranegexp/algebranegexp.h"


namespace zok {

frmRationellAlgebra::frmRationellAlgebra() {
    // No type draws a figure: a figure request does nothing rather than
    // drawing a new exercise into a slot whose question is on the page.
    m_figurBaraMedFigurmetod = true;
    using T = frmRationellAlgebra;
    // The position in the array decides the number, so inserting or moving a method renumbers
    // those after it.
    void (T::*metoder[])(Byte&, bool) = {
        &T::Nr1,  &T::Nr2,  &T::Nr3,  &T::Nr4,  &T::Nr5,  &T::Nr6,  &T::Nr7,  &T::Nr8,  &T::Nr9,  &T::Nr10,
        &T::Nr11, &T::Nr12, &T::Nr13, &T::Nr14, &T::Nr15, &T::Nr16, &T::Nr17, &T::Nr18, &T::Nr19, &T::Nr20,
        &T::Nr21, &T::Nr22, &T::Nr23, &T::Nr24, &T::Nr25, &T::Nr26, &T::Nr27, &T::Nr28, &T::Nr29, &T::Nr30,
        &T::Nr31, &T::Nr32, &T::Nr33, &T::Nr34, &T::Nr35, &T::Nr36, &T::Nr37, &T::Nr38, &T::Nr39, &T::Nr40,
        &T::Nr41, &T::Nr42, &T::Nr43, &T::Nr44, &T::Nr45, &T::Nr46,
    };
    int n = 0;
    for (auto m : metoder) m_rutter.Lägg({++n, Metod(this, m)});
}

QString frmRationellAlgebra::Faktorer(const QString& TeckenIn, int AntalIn, const QString& Tecken2In, int Antal2In,
                                      const QString& Tecken3In, int Antal3In, const QString& Tecken4In,
                                      int Antal4In) {
    // Topic 5 writes repeated factors the same way.
    return frmAlgebraNegExp::Faktorer(TeckenIn, AntalIn, Tecken2In, Antal2In, Tecken3In, Antal3In, Tecken4In,
                                      Antal4In);
}

// Fills the slot directly instead of going through Huvud. With Kort set it stops after the title,
// and the description and figure flags keep what the slot held.
void frmRationellAlgebra::Nr77(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.UppgiftVersion = 70;
    p.Sökmärken.clear();
    if (Kort) {
        p.Uppgiftsrubrik = QStringLiteral("Ingen uppgift ");
        return;
    }
    p.Uppgiftsrubrik.clear();
    p.HarFigur = false;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning.clear();
    SkrivUppgift(Nr, QStringLiteral("Förkorta "), QStringLiteral("Förkorta "), QString(), 0, 11);
}

void frmRationellAlgebra::Nr78(Byte& Nr, bool Kort) {
    // The calculator flag keeps what the slot held.
    const bool miniräknare = Plats(Nr).MiniräknareTillåten;
    const Uppgiftshuvud h{.version = 70,
                          .rubrik = "Motivera varför a^-3 definieras som 1/a^3 ",
                          .sökmärken = SökFast("BR8CR5"),
                          .miniräknare = miniräknare,
                          .beskrivning = ""};
    if (!Huvud(Nr, Kort, h)) return;
    // n is at least m + 2, so d lies between 2 and 5 and the exponent shown is never -1. m = 2 and
    // n = 5 give d = 3 and the result 1/a^3.
    const int m = SH(2, 4);
    const int n = SH(m + 2, m + 5);
    const int d = n - m;
    QString V = rationellalgebra::Tecken(SlumpaHeltal(97, 122, 105, 108, 111));
    if (Flaggor().VanligaBeteckningar) V = SH(1, 2) == 1 ? QStringLiteral("x") : QStringLiteral("a");
    const QString P = Txt("ß", Faktorer(V, m), "÷", Faktorer(V, n), "¶");
    // Each of the m cancelled pairs leaves a 1 above and a 1 below, and d letters remain. With m =
    // 2 and n = 4, two letters over four become two ones over two letters and two ones.
    const QString E = Txt("ß", Faktorer(QStringLiteral("1"), m), "÷", Faktorer(V, d, QStringLiteral("1"), m), "¶");
    const QString Q = Txt("ß1÷", V, "^", d, "»¶");
    const QString text = Txt(
        "Bråket kan förkortas med ", V, " ", TalTillText(m), " gånger. ", NyRad(),  //
        "#", P, " =# #", E, " =# #", Q, "# ", NyRad(),                               //
        "Rätt svar är alltså ", Q, " ", NyRad(),                                      //
        "Används potenslagen vid division #ßa^m»÷a^n»¶ = a^m-n»# ", " blir svaret #", V, "^", m, "-", n, "» = ", V,
        "^-", d, "».# ", NyRad(),  //
        "Genom att definiera ", V, "^-", d, "» som ", Q, " ger potenslagen rätt svar ",
        "även när exponenten i nämnaren är störst. ", NyRad());
    // The explanation is itself the answer, so the same text is passed as both solution and short
    // answer.
    SkrivUppgift(Nr,
                 Txt("Visa med hjälp av uttrycket ß", V, "^", m, "»÷", V, "^", n, "»¶ ",
                     "varför det är lämpligt att definiera #", V, "^-", d, "»  som ", Q, "# ", NyRad()),
                 text, text, 0, 11);
}

namespace rationellalgebra {

// Each string in grupper needs at least c characters, and c may be at most 4, the size of L. With
// c = 3, L[3] stays an empty string.
std::array<QString, 4> Bokstavsgrupp(const std::array<const char*, 4>& grupper, int c, int vanligGrupp,
                                     bool dragsÄndå) {
    int g = vanligGrupp;
    // When dragsÄndå is true the group is drawn even with the usual letters, but the result is
    // then replaced by vanligGrupp. g counts from 1.
    if (dragsÄndå || !Flaggor().VanligaBeteckningar) {
        g = SH(1, 4);
        if (Flaggor().VanligaBeteckningar) g = vanligGrupp;
    }
    const QString grupp = QString::fromUtf8(grupper[static_cast<std::size_t>(g - 1)]);
    const QString p = SlumpaSiffror(c, false);
    std::array<QString, 4> L;
    // Each digit of p is a position in the group, counted from 1: p = 312 and the group xyz give
    // z, x, y.
    for (int i = 1; i <= c; ++i) L[static_cast<std::size_t>(i - 1)] = TeckenPå(grupp, TeckenPå(p, i).toInt());
    return L;
}

}  // namespace rationellalgebra

}  // namespace zok
