// Equations x/a = b: the letter over a number against a number, solved by
// multiplying both sides by the denominator.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

namespace zok {

using namespace ekvationermednamnare;

// The title shows the fraction with a slash, and the list title shows the same equation with
// fraction marks. Types 1 and 2 differ in which side the fraction stands on.
constexpr Uppgiftshuvud kNr1 =
    MedListrubrik(Huvudet("Lös ekv.    x/7 = 5", 2, "CD", "Ekvation med bråk med x i täljaren i V.L. och heltal i H.L.  "),
                  "Lös ekv.    ßx÷7¶ = 5");
constexpr Uppgiftshuvud kNr2 =
    MedListrubrik(Huvudet("Lös ekv.    5 = x/7 ", 2, "CD", "Ekvation med bråk med x i täljaren i H.L. och heltal i V.L.  "),
                  "Lös ekv.    5 = ßx÷7¶ ");
constexpr Uppgiftshuvud kNr3 = MedListrubrik(
    Huvudet("Lös ekv.  5,2=x/7.3   alt   x/7,3=5,2", 3, "C",
            "Slumpvis ekvation med x i täljaren i ett av leden. Nämnaren och andra ledet är ett decimaltal med en "
            "decimal.  "),
    "Lös ekv.  5,2 = ßx÷7.3¶   alt   ßx÷7,3¶ = 5,2");

// Type 1, L/a = b. The numbers drawn are the denominator and the right side, so the answer a·b is
// whole without any test: a = 7 and b = 5 give 35.
void frmEkvationerMedNämnare::Nr1(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr1)) return;
    const QString L = BokstavAvKod(4);
    const int a = SH(2, 9);
    const int b = SH(2, 9, a);
    const QString fråga = Txt("Lös ekvationen ", NyRad(), "#ß", L, "÷", a, "¶ = ", b, "#", NyRad());
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", a * b, "Ò#");
    // Shows the factor a on both sides, then the fraction cancelled to 1·L over 1, and then the
    // answer. The product is worked out in the answer line and has no row of its own.
    const QString lösning =
        Txt("(Multiplicera båda leden med nämnaren under ", L, ")", NyRad(), "#ßÓ", a, "Ò·", L, "÷", a, "¶ = Ó", a,
            "Ò·", b, "#", NyRad(), "(Förkorta med ", a, " så att ", L, " ´´blir ensamt´´)", NyRad(), "#ß", 1, "·", L,
            "÷", 1, "¶ = ", a, "·", b, "#", NyRad(), svar, NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

// The mirror of type 1, with the fraction on the right. The letter stays there through the rows
// down to a·b = L, and the answer line puts it on the left. A closing note tells the pupil that
// solving on the right side is fine.
void frmEkvationerMedNämnare::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    const QString L = BokstavAvKod(4);
    const int a = SH(2, 9);
    const int b = SH(2, 9, a);
    const QString fråga = Txt("Lös ekvationen ", NyRad(), "#", b, " = ß", L, "÷", a, "¶ #", NyRad());
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", a * b, "Ò#");
    const QString lösning =
        Txt("(Multiplicera båda leden med nämnaren under ", L, ")", NyRad(), "#Ó", a, "Ò·", b, " = ßÓ", a, "Ò·", L,
            "÷", a, "¶ #", NyRad(), "(Förkorta med ", a, " så att ", L, " ´´blir ensamt´´)", NyRad(), "#", a, "·", b,
            " = ß", 1, "·", L, "÷", 1, "¶ #", NyRad(), a * b, " = ", L, NyRad(), svar, NyRad(), "(", L,
            " kan naturligtvis lösas ut i högra ledet, när det är lämpligt.) ");
    // Here the line break is added to the short answer in the call, since svar is built without
    // one.
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 0, 17);
}

// Type 3 does the same multiplication with one-decimal numbers. C is the denominator, D the other
// side and P their product, and the three texts are made once and used in both layouts.
void frmEkvationerMedNämnare::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    const QString L = BokstavAvKod(4);
    // Both numbers in whole tenths, never a whole number; the product is
    // written from whole hundredths, so it is exact.
    int c, d;
    // c counts tenths, from 1.1 to 9.9. A multiple of ten would be a whole number, such as 30 for
    // 3.0, and is drawn again. The loop for d follows the same rule.
    do c = SH(11, 99);
    while (c % 10 == 0);
    do d = SH(11, 99, c);
    while (d % 10 == 0);
    const QString C = TalTillSträng(c / 10.0, 1, false), D = TalTillSträng(d / 10.0, 1, false);
    // Tenths times tenths are hundredths, so two decimals are enough. With c = 73 and d = 52 the
    // product is 3796, written as 37.96.
    const QString P = TalTillSträng((c * d) / 100.0, 2, false);
    const int layout = SH(1, 2);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", P, "Ò#");
    // The first instruction is the same in both layouts, so it is set here. The branches append
    // their rows, and the answer is added after them.
    QString fråga, lösning = Txt("(Multiplicera båda leden med  nämnaren under ", L, ") ", NyRad());
    // Layout 1 has the fraction on the right and ends in P = L. The other layout has it on the
    // left and ends in L = P.
    if (layout == 1) {
        fråga = Txt("Lös ekvationen ", NyRad(), "#", D, " = ß", L, "÷", C, "¶ #", NyRad());
        lösning += Txt("#Ó", C, "Ò·", D, " = ßÓ", C, "Ò·", L, "÷", C, "¶ #", NyRad(), "(Förkorta) ", NyRad(), "#", C,
                       "·", D, " = ß", 1, "·", L, "÷", 1, "¶ #", NyRad(), P, " = ", L, NyRad());
    } else {
        fråga = Txt("Lös ekvationen ", NyRad(), "#ß", L, "÷", C, "¶ = ", D, "#", NyRad());
        lösning += Txt("#ßÓ", C, "Ò·", L, "÷", C, "¶ = Ó", C, "Ò·", D, "#", NyRad(), "(Förkorta) ", NyRad(), "#ß", 1,
                       "·", L, "÷", 1, "¶ = ", C, "·", D, "#", NyRad(), L, " = ", P, NyRad());
    }
    lösning += Txt(svar, NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 1, 19);
}

}  // namespace zok
