// Factor form and power form of a repeated letter, the value of a power,
// base and exponent, and the number one as factor, divisor and exponent
// (types 1-12).

#include "topics/algebramedexponenter/algebramedexponenter.h"
#include "topics/algebramedexponenter/algebramedexponenter_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <utility>

namespace zok {

using namespace algebramedexponenter;

constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Förenkla d + d + d ",
    .sökmärken = Sök(kNivåer, 1, "DC"),
    .beskrivning = "Förenkla p + p + p + p till 4·p (skrivs 4p). ",
};

// Repeated addition becomes a coefficient: with n = 4 the question is d + d + d + d and the answer
// 4d.
void frmAlgebraMedExponenter::Nr1(Byte& Nr, bool Kort, const Valfria& v) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // A bound of 0 counts as not given and falls back on the default. A caller that sets just one
    // bound must fit it to the other default, for example a MinstaAntal of at most 7 when
    // StörstaAntal is left at 0.
    const int lägst = v.MinstaAntal ? v.MinstaAntal : 2;
    const int högst = v.StörstaAntal ? v.StörstaAntal : 7;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(lägst, högst, 0);
    const QString svarsrad = Txt("ÓSvar:Ò Ó", n, L, "Ò ");
    SkrivUppgift(Nr, Txt("Förenkla ", LF(), "#", Kedja(L, n, " + "), "# "),
                 Txt(svarsrad, LF(), " (Gångertecknet skrivs inte ut.)"), Txt(svarsrad, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Skrivsättet p³",
    .sökmärken = Sök(kNivåer, 2, "B"),
    .beskrivning = "Definitionen av skrivsättet #p^4».# Begreppet faktorform. ",
};

// Goes from the power to the product and introduces the term factor form. The full solution is the
// short answer with that term added.
void frmAlgebraMedExponenter::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(3, 5, 0);
    const QString svar = Txt("ÓSvar:Ò #", Upph(L, n), "# är ett kortare skrivsätt för multiplikationen Ó", LF(), " #",
                             Kedja(L, n, " · "), "Ò#");
    SkrivUppgift(Nr, Txt("Vad menas i matematiken med uttrycket #", Upph(L, n), "# ?"),
                 Txt(svar, LF(), "(Uttrycket #", Upph(L, n), "# har skrivits i FAKTORFORM.) "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "p·p·p skrivs p³",
    .sökmärken = Sök(kNivåer, 2, "DB"),
    .beskrivning = "Betydelsen av skrivsättet #p^4».#  Begreppet potensform. ",
};

// The reverse of type 2: the product is given and the power asked for. The number of factors can
// be set by the caller as in type 1, but the defaults are 3 and 6.
void frmAlgebraMedExponenter::Nr3(Byte& Nr, bool Kort, const Valfria& v) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const int lägst = v.MinstaAntal ? v.MinstaAntal : 3;
    const int högst = v.StörstaAntal ? v.StörstaAntal : 6;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(lägst, högst, 0);
    const QString svarsrad = Txt("ÓSvar:Ò #Ó", Upph(L, n), "Ò#");
    SkrivUppgift(Nr, Txt("Skriv  ", LF(), " #", Kedja(L, n, " · "), "#", LF(), "på ett enklare sätt. "),
                 Txt(svarsrad, LF(), "(Uttrycket är nu skrivet i POTENSFORM.) "), Txt(svarsrad, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Värdet av g³ resp 3g",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Förstå skillnaden mellan #p^4»# och 4p. ",
};

// Uses the same number e first as coefficient and then as exponent, so that the two results can be
// compared. With e = 3 and g = 2 they are 3·2 = 6 and 2·2·2 = 8.
void frmAlgebraMedExponenter::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const QString L = Bokstav();
    const int e = SlumpaHeltal(2, 4, 0);
    // The value must differ from e: with 2 and 2 both expressions would be 4 and the comparison
    // would show nothing. For the pairs that remain the two results are always different.
    const int g = SlumpaHeltal(2, 4, e);
    const int P = Heltalspotens(g, e);
    const QString lösning = Txt("ÓSvar:Ò ", NyRad(), "#Ó", e, L, " = ", e * g, "Ò# (Räkna ut #", e, "·", g, ")# ", " ",
                                LF(), "#Ó", Upph(L, e), "# ", " = ", P, "  Ò(Räkna ut #", Kedja(Txt(g), e), ")# ");
    SkrivUppgift(Nr,
                 Txt("Beräkna värdet av #", e, L, "# och värdet av ", "#", Upph(L, e), "# om ", L, " är talet ", g,
                     ". "),
                 lösning, lösning, 1, 11);
}

constexpr Uppgiftshuvud kNr5{
    .version = 60,
    .rubrik = "Skriv p³ i faktorform. ",
    .sökmärken = Sök(kNivåer, 2, "DBT"),
    .beskrivning = "Repetition av potensform till faktorform.  ",
};

void frmAlgebraMedExponenter::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(3, 6, 0);
    // The same product text goes into both the full solution and the short answer, which only
    // differ in the explanation around it.
    const QString produkt = Kedja(L, n, " · ");
    SkrivUppgift(Nr, Txt("Skriv uttrycket #", Upph(L, n), "# i faktorform. (´´Faktorisera´´)"),
                 Txt("ÓSvar:Ò #", Upph(L, n), "# är ett kortare skrivsätt för multiplikationen ", LF(), "#Ó", produkt,
                     "Ò#"),
                 Txt("ÓSvar: #", produkt, "Ò#"), 0, 11);
}

constexpr Uppgiftshuvud kNr6{
    .version = 60,
    .rubrik = "Skriv p·p·p i potensform. ",
    .sökmärken = Sök(kNivåer, 2, "DBT"),
    .beskrivning = "Repetition av faktorform till potensform. Begreppen bas och exponent. ",
};

void frmAlgebraMedExponenter::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(3, 6, 0);
    const QString produkt = Kedja(L, n, " · ");
    // The answer gives both forms with an equals sign between them, such as p · p · p = p³. The
    // names for base and exponent are added in the full solution only.
    const QString A = Txt("ÓSvar:Ò #Ó", produkt, "# = #", Upph(L, n), "Ò#  ");
    SkrivUppgift(Nr, Txt("Skriv uttrycket ", LF(), " #", produkt, "# ", LF(), " i potensform. "),
                 Txt(A, LF(), "[I potensen kallas variabeln (bokstaven) ", L, " BAS och ", n, ":an EXPONENT.] "),
                 Txt(A, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr7{
    .version = 60,
    .rubrik = "Skriv med Bas och Exponent ",
    .sökmärken = Sök(kNivåer, 2, "DBT"),
    .beskrivning = "Träning på vilket, som är bas och vilket som är exponent. ",
};

// Two independent choices vary the question: k decides whether base or exponent is named first,
// and m which of x and y is named first.
void frmAlgebraMedExponenter::Nr7(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const int k = SlumpaHeltal(0, 1, 2);
    const char* W1 = k == 0 ? "basen " : "exponenten ";
    const char* W2 = k == 0 ? "exponenten " : "basen ";
    int m = SH(1, 2);
    // The usual letters are x and y anyway; the draw is made once more.
    if (Flaggor().VanligaBeteckningar) m = SH(1, 2);
    QString A = m == 1 ? QStringLiteral("x") : QStringLiteral("y");
    QString B = m == 1 ? QStringLiteral("y") : QStringLiteral("x");
    // Must be built before the swap below, because here A is the letter named first, whatever its
    // role.
    const QString fråga = Txt("Skriv en potens med ", W1, " ", A, " och ", W2, " ", B, ". ");
    // From here on A is the base and B the exponent. With k = 1 and m = 1 the question names
    // exponent x and base y, and the swap turns the answer into y^x.
    if (k == 1) std::swap(A, B);
    SkrivUppgift(Nr, fråga,
                 Txt("ÓSvar:Ò Potensen Ó", A, "^", B, "»Ò har basen ", A, " exponenten ", B, ". "),
                 Txt("#ÓSvar: ", A, "^", B, "»Ò# "), 0, 11);
}

constexpr Uppgiftshuvud kNr8{
    .version = 60,
    .rubrik = "Vilket är Bas resp Exponent? ",
    .sökmärken = Sök(kNivåer, 2, "B"),
    .beskrivning = "Träning på vilket, som är bas och vilket som är exponent. ",
};

// A is the base from the start, so no swap is needed as in type 7. k only changes the order in
// which the question asks for the two, and the answer gives the base first in both cases.
void frmAlgebraMedExponenter::Nr8(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const int k = SlumpaHeltal(0, 1, 2);
    const char* W1 = k == 0 ? "bas " : "exponenten ";
    const char* W2 = k == 0 ? "exponent " : "basen ";
    const int m = SH(1, 2);
    const QString A = m == 1 ? QStringLiteral("x") : QStringLiteral("y");
    const QString B = m == 1 ? QStringLiteral("y") : QStringLiteral("x");
    const QString svar =
        Txt("ÓSvar:Ò I potensen #", A, "^", B, "»# är Ó", A, " basÒ ", " och Ó", B, " exponentÒ. ");
    SkrivUppgift(Nr, Txt("Vilket är ", W1, " ", " och vilket är ", W2, " i potensen #", A, "^", B, "» ?# "), svar,
                 svar, 0, 11);
}

// Types 9 and 10 draw their letter before the contents test, so the
// listing modes move the random numbers too.
constexpr Uppgiftshuvud kNr9{
    .version = 60,
    .rubrik = "Multiplicera 1· x",
    .sökmärken = Sök(kNivåer, 1, "CD"),
    .beskrivning = "Multiplikation med ett ger oförändrat svar. ",
};

void frmAlgebraMedExponenter::Nr9(Byte& Nr, bool Kort, const Valfria&) {
    // In short mode no letter is drawn. The result of Huvud is ignored because the method ends
    // here either way.
    if (Kort) {
        Huvud(Nr, true, kNr9);
        return;
    }
    // Moving this draw below the Huvud test would change the random numbers that later exercises
    // get whenever Huvud returns false.
    const QString L = Bokstav();
    if (!Huvud(Nr, false, kNr9)) return;
    // Decides on which side the 1 stands. Question and answer test the same k, so they show the
    // factors in the same order.
    const int k = SlumpaHeltal(0, 1, 2);
    const QString fråga = k == 1 ? Txt("Multiplicera 1 · ", L, " ") : Txt("Multiplicera ", L, " · 1 ");
    const QString S =
        k == 1 ? Txt("ÓSvar:Ò Ó1 · ", L, " = ", L, "Ò ") : Txt("ÓSvar:Ò Ó", L, " · 1 = ", L, "Ò ");
    SkrivUppgift(Nr, fråga, Txt(S, LF(), "(Multiplikation med talet 1 förändrar inte ett tal.) "),
                 Txt("#", S, "# ", NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr10{
    .version = 60,
    .rubrik = "Dividera x / 1 ",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Division med ett ger oförändrat svar. ",
};

// Follows the same order as type 9: short mode ends without a draw, otherwise the letter is drawn
// before Huvud can stop the method.
void frmAlgebraMedExponenter::Nr10(Byte& Nr, bool Kort, const Valfria&) {
    if (Kort) {
        Huvud(Nr, true, kNr10);
        return;
    }
    const QString L = Bokstav();
    if (!Huvud(Nr, false, kNr10)) return;
    // The quotient is written as ß, numerator, ÷, denominator and ¶, and the marks have to stay
    // together in that order, here and in the question.
    const QString S = Txt("ÓSvar:Ò Ó ß", L, "÷1¶ = ", L, "Ò ");
    SkrivUppgift(Nr, Txt("Dividera ß", L, "÷1¶  (", L, " dividerat med ett.) "),
                 Txt(S, LF(), "(Division med talet 1 förändrar inte ett tal.) "), Txt("#", S, "# ", NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr11{
    .version = 60,
    .rubrik = "Skriv x¹ enklare ",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "x^1» är detsamma som bara x.  ",
};

// Only the letter varies. The exponent 1 is written out in both question and answer, since the
// point is that it can be dropped.
void frmAlgebraMedExponenter::Nr11(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const QString L = Bokstav();
    const QString lösning = Txt("ÓSvar:Ò Ó", L, "^1» ", " = ", L, "Ò");
    SkrivUppgift(Nr, Txt("Skriv ", L, "^1» ", " på enklaste sätt. "), lösning, Txt("#", lösning, "# ", NyRad()), 0,
                 11);
}

constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Beräkna 9¹ ",
    .sökmärken = Sök(kNivåer, 1, "CD"),
    .beskrivning = "Ett tal upphöjt i ett = talet.  ",
};

void frmAlgebraMedExponenter::Nr12(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // Draws from 3 to 16; the 17 lies outside the range and excludes nothing. With t = 9 the
    // answer reads 9^1 = 9, so no power has to be calculated.
    const int t = SlumpaHeltal(3, 16, 17);
    const QString lösning = Txt("ÓSvar:Ò Ó", t, "^1»", " = ", t, "Ò");
    SkrivUppgift(Nr, Txt("Beräkna ", t, "^1» "), lösning, Txt("#", lösning, "# ", NyRad()), 0, 11);
}

}  // namespace zok
