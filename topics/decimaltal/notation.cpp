// Decimal notation: a decimal as a fraction and back, mixed form, and a
// decimal with and without a trailing zero.

#include "topics/decimaltal/decimaltal.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace decimaltal;

namespace {

// "0," then (d - 2) zeros and the two digits of i.
QString Nollkomma(int d, int i) { return Txt("0,", QString(d - 2, u'0'), i); }

}  // namespace

// The title's 0,037 is the draw d = 3, i = 37.
constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Skriv 0,037 med bråkstreck ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Ett decimaltal med 2, 3 eller 4 decimaler skall omvandlas till bråk med bråkstreck. Två (sista) "
                   "decimalerna är annat än en nolla. ",
    .listform = ListEnkel,
};

// Splits the two last decimals into separate fractions and adds them. For 0,037, a = 3 and b = 7
// give 3/100 + 7/1000 = 30/1000 + 7/1000 = 37/1000.
void frmDecimaltal::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int d = SH(2, 4);
    // M is the denominator one decimal place before N, the place where the digit a stands.
    const long long N = Tiopotens(d), M = N / 10;
    int i = 0;
    // The test on the last digit keeps b from being 0, and the lower limit 11 keeps a from being
    // 0, so both terms of the worked sum are real fractions.
    do i = SH(11, 99);
    while (SGF(static_cast<double>(N), i) != 1 || i % 10 == 0);
    const int a = i / 10, b = i % 10;
    const QString D = Nollkomma(d, i);
    const QString svar = Txt("ÓSvar:Ò #", D, " = Óß", i, "÷", N, "¶Ò# ", NyRad());
    // The literal 0 printed straight after a writes 10 · a, which is a/M expanded to the
    // denominator N.
    const QString lösning = Txt("(", D, " = #ß", a, "÷", M, "¶", " + ", " ß", b, "÷", N, "¶   ", "# = #ß", a, "0÷", N,
                                "¶", " + ", "ß", b, "÷", N, "¶   ", "# = ß", i, "÷", N, "¶)# ", NyRad(), svar);
    SkrivUppgift(Nr, Txt("Skriv talet ", D, " som ett bråk med bråkstreck. ", NyRad()), lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Skriv 27 / 1000 med decimalkomma ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Ett bråkstreckstal med nämnare 100, 1000 eller 10000 skall omvandlas till tal med decimalkomma. "
                   "Täljaren är ett tvåsiffrigt tal ´´odelbart med 10´´. ",
    .listform = {Listform::Slag::Enkel, "Skriv ß27÷1000¶ med decimalkomma "},
};

// The reverse of Nr1, without its SGF test, so a fraction such as 25/100 can occur. For 27/1000, d
// is 3 and Nollkomma puts one zero before the digits: 0,027.
void frmDecimaltal::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    // d must be at least 2, since Nollkomma writes d - 2 zeros in front of a two-digit i.
    const int d = SH(2, 4);
    const long long N = Tiopotens(d);
    const int i = UtanSlutnolla(11, 99);
    const QString svar = Txt("ÓSvar:Ò #ß", i, "÷", N, "¶ = Ó", Nollkomma(d, i), "Ò#");
    // There is no separate working for this type, so the same text serves as full solution and
    // short answer.
    SkrivUppgift(Nr, Txt("Skriv talet ", " #ß", i, "÷", N, "¶# med hjälp av decimalkomma i stället för bråkstreck. "),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr11{
    .version = 60,
    .rubrik = "Skriv 3 2/10 med decimalkomma",
    .sökmärken = Sök(kNivåer, 4, "BD"),
    .beskrivning = "Ett bråk i blandad form. Täljaren är ett ental. Nämnaren är 10 eller 100. Skall skrivas med "
                   "decimalkomma. ",
    .listform = {Listform::Slag::Enkel, "Skriv 3ß2÷10¶ med decimalkomma"},
};

// Writes h t/N as a decimal. With h = 3 and t = 2 the denominator 10 gives 3,2 and 100 gives 3,02.
void frmDecimaltal::Nr11(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr11)) return;
    const int h = SH(2, 8), t = SH(1, 9), c = SH(1, 2);
    const int N = c == 1 ? 10 : 100;
    // Hundredths need the zero before t. Without it 3 2/100 would be written 3,2, which is 3 2/10.
    const QString D = c == 1 ? Txt(h, ",", t) : Txt(h, ",0", t);
    const QString svar = Txt("ÓSvar:Ò #", h, "ß", t, "÷", N, "¶# = Ó", D, "Ò ");
    SkrivUppgift(Nr, Txt("Skriv talet #", h, "ß", t, "÷", N, "¶# med hjälp av decimalkomma. "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Skriv 6,09 i blandad form ",
    .sökmärken = Sök(kNivåer, 5, "BD"),
    .beskrivning = "Ett decimalkommatal mellan 1 och 10. En eller två decimaler (första en nolla om två decimaler)  "
                   "Skall skrivas i blandad form. ",
    .listform = ListEnkel,
};

// Goes the opposite way from Nr11: 6,09 comes from h = 6, t = 9 and N = 100, and is answered as 6
// 9/100.
void frmDecimaltal::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const int h = SH(2, 8);
    int t = 0;
    // t is settled before c chooses the denominator, so the test is made against 100 in both
    // cases.
    do t = SH(1, 9);
    while (SGF(t, 100) != 1);
    const int c = SH(1, 2);
    const int N = c == 1 ? 10 : 100;
    const QString D = c == 1 ? Txt(h, ",", t) : Txt(h, ",0", t);
    // h and the fraction are printed with nothing between them, which is how mixed form is set
    // here and in Nr11.
    const QString svar = Txt("ÓSvar:Ò ", D, " = Ó", "#", h, "ß", t, "÷", N, "¶Ò#  ");
    SkrivUppgift(Nr, Txt("Skriv talet ", D, " som ett bråk med bråkstreck i blandad form. "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr14{
    .version = 60,
    .rubrik = "Jämför 0,3 och 0,30 ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Tillägg/Borttagande av en decimalnolla på ett decimaltal innebär förlängning/förkortning, vilket "
                   "inte ändrar storleken på talet. ",
    .listform = ListEnkel,
};

// Asks which of two equal decimals is larger, so the answer does not depend on t or on the order
// shown. The working goes through fractions: for t = 3, 0,30 = 30/100 = 3/10 = 0,3.
void frmDecimaltal::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const int t = SH(1, 7);
    // The last argument makes Dec fill up to two decimals and keep the zero. Without it both texts
    // would be 0,3 and there would be nothing to compare.
    const QString S1 = Dec(t, 1), S2 = Dec(t, 1, 2, true);
    // Swaps the order of the two numbers at random, so the longer text is not always in the same
    // place.
    const int o = SH(1, 2);
    const QString fråga =
        o == 1 ? Txt("Vilket av talen ", S1, " och ", S2, " är störst? ") : Txt("Vilket av talen ", S2, " och ", S1, " är störst? ");
    const QString svar = Txt("ÓSvar:Ò Talen är Ólika storaÒ. ", NyRad());
    const QString lösning = Txt(svar, "#(", S2, " = ##ß", 10 * t, "÷100¶ = ##ß", t, "÷10¶ = ##", S1, ")# ", NyRad(),
                                "(Att ta bort en decimalnolla innebär att bråket förkortas med 10. ",
                                "Att ´´fylla på´´ med en decimalnolla innebär att bråket förlängs med 10. ",
                                "Ingetdera ändrar bråkets värde.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

}  // namespace zok
