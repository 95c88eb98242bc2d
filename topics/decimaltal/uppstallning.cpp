// Written addition and subtraction of decimals with different numbers of
// decimals. The answer figure (uppstallning_figur.cpp) draws the worked set-up
// from the numbers left in FigurParameterSvar.

#include "topics/decimaltal/decimaltal.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/formelkod.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace decimaltal;

namespace {

// The drawing code splits the figure data at this same constant, so the two sides must keep using
// one separator.
constexpr QChar kSkiljare = fk::Fältskiljare;

// One added zero is enough only because types 15 and 19 pair a number with one decimal and a
// number with two.
const char* const kFyllEnNolla =
    "(Talen måste ställas med decimalkommana under varandra. Om du vill kan du som här lägga till en nolla på talet "
    "som inte har några hundradelar.) ";

// A one-decimal or a two-decimal number in hundredths from three digits:
// p1p2 / 10 or p1p2p3 / 100.
int Hundradelar(bool enDecimal, int p1, int p2, int p3) {
    // With one decimal p3 is ignored and the value ends in zero: 4, 5, 6 gives 450 for 4,5, but
    // 456 for 4,56.
    return enDecimal ? (10 * p1 + p2) * 10 : 100 * p1 + 10 * p2 + p3;
}

// A number of four digits, the first and last 2 to 9, the inner 0 to 9.
int FyraSiffror() {
    // A last digit from 2 keeps the written number of decimals fixed, which the zero filling in
    // the figure of type 20 depends on.
    const int s1 = SH(2, 9), s2 = SH(0, 9), s3 = SH(0, 9), s4 = SH(2, 9);
    return 1000 * s1 + 100 * s2 + 10 * s3 + s4;
}

}  // namespace

constexpr Uppgiftshuvud kNr15{
    .version = 130730,
    .rubrik = "Addera decimaltal enkel  ",
    .sökmärken = Sök(kNivåer, 2, "CM"),
    .beskrivning = "Addition mellan två två- eller tresiffriga tal med en eller två decimaler. Skall ställas upp och "
                   "räknas ut utan miniräknare ",
    .harSvarsfigur = true,
};

void frmDecimaltal::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    int a = 0, b = 0, ka = 0, kb = 0;
    do {
        const int p1 = SH(1, 9), p2 = SH(1, 9), p3 = SH(1, 9);
        // c decides which term gets the single decimal; the other gets two, so the lengths always
        // differ by one character.
        const int c = SH(1, 2);
        const int q1 = SH(1, 4), q2 = SH(1, 9), q3 = SH(1, 9);
        a = Hundradelar(c == 1, p1, p2, p3);
        b = Hundradelar(c == 2, q1, q2, q3);
        ka = c == 1 ? 1 : 2;
        // The figure has one position left of the comma and draws nothing if its first column
        // exceeds 9, so the sum must stay below 10,00. For example 7,5 + 3,46 is 1096 hundredths
        // and is drawn again.
        kb = c == 2 ? 1 : 2;
    } while (a + b >= 1000);
    const QString A = Dec(a, 2, ka), B = Dec(b, 2, kb);
    const QString svar = Txt("ÓSvar:Ò Summan blir #Ó", Dec(a + b, 2), "Ò.# ", NyRad());
    SkrivUppgift(Nr, Txt("Ställ upp och addera utan miniräknare #", A, " + ", B, "# ", NyRad()),
                 Txt(svar, kFyllEnNolla, NyRad()), svar, 8, 18);
    Plats(Nr).FigurParameterSvar = Txt(A, kSkiljare, B);
}

constexpr Uppgiftshuvud kNr16{
    .version = 130728,
    .rubrik = "Addera - olika många decimaler  ",
    .sökmärken = Sök(kNivåer, 3, "CM"),
    .beskrivning = "Tre tal med oika många decimaler skall ställas upp och adderas.  ",
    .harSvarsfigur = true,
};

void frmDecimaltal::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    // The terms in thousandths.
    const int t1 = UtanSlutnolla(1001, 6999) * 10;
    const int t2 = UtanSlutnolla(1001, 7999);
    // The terms have two, three and one decimals. Their largest sum is 69,99 + 7,999 + 9,9 =
    // 87,889, so it fits the two whole-number positions of the figure.
    const int t3 = UtanSlutnolla(11, 99) * 100;
    const QString T[3] = {Dec(t1, 3), Dec(t2, 3), Dec(t3, 3)};
    const QString ordning = SlumpaSiffror(3);
    QString Q, P;
    // The question and the figure data are built in the same loop, so the set-up lists the terms
    // in the order the student reads them. The digits in ordning count from 1, hence term - 1.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            Q += QStringLiteral(" + ");
            P += kSkiljare;
        }
        const int term = ordning.at(i).digitValue();
        Q += T[term - 1];
        P += T[term - 1];
    }
    const QString svar = Txt("ÓSvar:Ò Summan blir #Ó", Dec(t1 + t2 + t3, 3), "Ò.# ", NyRad());
    SkrivUppgift(Nr, Txt("Ställ upp och addera utan miniräknare #", Q, "# ", NyRad()),
                 Txt(svar,
                     "(Talen måste ställas med decimalkommana under varandra. Om du vill kan du som här lägga till "
                     "nollor på de tal som inte har några hundra- eller tusendelar.) ",
                     NyRad()),
                 svar, 8, 18);
    Plats(Nr).FigurParameterSvar = P;
}

constexpr Uppgiftshuvud kNr19{
    .version = 130730,
    .rubrik = "Subtrahera decimaltal enkel  ",
    .sökmärken = Sök(kNivåer, 3, "CM"),
    .beskrivning = "Subtraktion mellan två två- eller tresiffriga tal med en eller två decimaler. Skall ställas upp "
                   "och räknas ut utan miniräknare ",
    .harSvarsfigur = true,
};

void frmDecimaltal::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const int p1 = SH(5, 9), p2 = SH(1, 9), p3 = SH(1, 9);
    const int c = SH(1, 2);
    const int q1 = SH(1, 4), q2 = SH(1, 9), q3 = SH(1, 9);
    int a = Hundradelar(c == 1, p1, p2, p3);
    const int b = Hundradelar(c == 2, q1, q2, q3);
    // Only 5 against 4 as whole parts can come closer than 1,00. One more whole unit leaves the
    // decimals as they are: 5,1 - 4,99 becomes 6,1 - 4,99 = 1,11. This must come before A and the
    // answer are written.
    if (a - b < 100) a += 100;
    const QString A = Dec(a, 2, c == 1 ? 1 : 2), B = Dec(b, 2, c == 2 ? 1 : 2);
    const QString svar = Txt("ÓSvar:Ò Differensen blir #Ó", Dec(a - b, 2), "Ò.# ", NyRad());
    SkrivUppgift(Nr, Txt("Ställ upp och subtrahera utan miniräknare #", A, " - ", B, "# ", NyRad()),
                 Txt(svar, kFyllEnNolla, NyRad()), svar, 8, 18);
    Plats(Nr).FigurParameterSvar = Txt(A, kSkiljare, B);
}

constexpr Uppgiftshuvud kNr20{
    .version = 130728,
    .rubrik = "Subtrahera - Olika många decimaler ",
    .sökmärken = Sök(kNivåer, 4, "CM"),
    .beskrivning = "Subtraktion mellan två tal med olika många decimaler skall ställas upp och adderas utan "
                   "miniräknare. ",
    .harSvarsfigur = true,
};

void frmDecimaltal::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    // a is at least 20,02 and b at most 9,999, so the difference stays positive. The figure relies
    // on a having two digits before the comma and b one when it places its zeros.
    const int a = FyraSiffror() * 10;   // thousandths, two decimals
    const int b = FyraSiffror();        // thousandths, three decimals
    const QString A = Dec(a, 3), B = Dec(b, 3);
    // In thousandths a ends in 0 and b in 2 to 9, so the last column must borrow: 34,56 - 7,892 =
    // 26,668.
    const QString svar = Txt("ÓSvar:Ò Differensen blir #Ó", Dec(a - b, 3, 3, true), "Ò.# ", NyRad());
    // Eight writing rows like its siblings: eighty would not fit on any page
    // of a test sheet, and every exercise after it would be lost.
    SkrivUppgift(Nr, Txt("Ställ upp och subtrahera utan miniräknare #", A, " - ", B, "# ", NyRad()),
                 Txt(svar,
                     "(Talen måste ställas med decimalkommana under varandra. Om du vill kan du som här lägga till en "
                     "nolla på talet som inte har några tusendelar.) ",
                     NyRad()),
                 svar, 8, 18);
    Plats(Nr).FigurParameterSvar = Txt(A, kSkiljare, B);
}

}  // namespace zok
