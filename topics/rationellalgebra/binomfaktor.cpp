// Cancelling a fraction with a binomial factor: a letter in front of the
// parentheses cancels (32, 33), or a letter is first factored out of a
// square and a multiple of it (34, 35). Extending a fraction to a given
// denominator by a number (29) or a letter (30).

#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

namespace zok {

using namespace rationellalgebra;

namespace {

// Each header constant is used only by the method with the same number, which passes it to
// HuvudMedListrubrik before anything is drawn. In the strings, ß opens a fraction, ÷ separates
// numerator from denominator and ¶ closes it, so an edited text must keep the three in that order.
constexpr Uppgiftshuvud kNr32 = Huvudet(
    60, "Förkorta  x(x-1) / xy ", "E3tSYTN", 4, "CD",
    "Bråket kan förkortas med en variabel så att ett binom blir kvar i täljaren och en variabel i nämnaren. ",
    "Förkorta  ßx(x -1)÷xy¶ ");
constexpr Uppgiftshuvud kNr33 = Huvudet(
    60, "Förkorta  xy / x(x-1) ", "E3tSYTN", 3, "CD",
    "Bråket kan förkortas med en variabel så att en variabel blir kvar i täljaren och ett binom i nämnaren. ",
    "Förkorta  ßxy÷x(x - 1)¶ ");
constexpr Uppgiftshuvud kNr34 = Huvudet(60, "Förkorta  (x² - 3x) / 5x ", "E3tSYTN", 5, "C",
                                        "Efter faktorisering genom utbrytning kan bråket förkortas med en variabel så "
                                        "att ett binom blir kvar i täljaren och en variabel i nämnaren. ",
                                        "Förkorta  ßx² - 3x÷5x¶ ");
constexpr Uppgiftshuvud kNr35 = Huvudet(60, "Förkorta  5x/(x²-3x) ", "E3tSYTN", 6, "C",
                                        "Efter faktorisering genom utbrytning kan bråket förkortas med en variabel så "
                                        "att ett tal blir kvar i täljaren och ett binom i nämnaren. ",
                                        "Förkorta  ß5x÷x² - 3x¶ ");
constexpr Uppgiftshuvud kNr29 =
    Huvudet(60, "Förläng 3/x till nämnare 5x ", "E3tSYTN", 2, "CD",
            "Bråket skall förlängas med ett tal så att nämnaren blir den önskade. ", "Förläng  ß3÷x¶  till nämnare 5x ");
constexpr Uppgiftshuvud kNr30 = Huvudet(60, "Förläng 3/5 till nämnare 5x ", "E3tSYTN", 2, "CD",
                                        "Bråket skall förlängas med en variabel så att nämnaren blir den önskade. ",
                                        "Förläng  ß3÷5¶  till nämnare 5x ");

// The blanks are part of the returned value. DraUtbrytning compares it with " + " character for
// character, so a change of spacing here must be repeated there, or the zero of W loses its minus
// sign.
QString Tecknet() { return SH(1, 2) == 1 ? QStringLiteral(" + ") : QStringLiteral(" - "); }

// Types 32 and 33: the letter pair, the letter X in front of the
// parentheses, the other letter Y, the binomial W, and the pair with X
// replaced by 1.
struct Faktoriserat {
    QString A, B, X, Y, W, A1, B1;
};
// W is built from Y and n and does not contain X, so X is the factor that cancels. With A = x, B =
// y, g = 2, h = 1, n = 3 and a minus sign, X is x, Y is y and W is "y - 3", and type 32 becomes
// x(y - 3)/xy = (y - 3)/y.
Faktoriserat DraFaktoriserat() {
    const auto [A, B] = Par(Bokstavskod(100));
    const int n = SH(1, 9);
    const QString tecken = Tecknet();
    const int g = SH(1, 2);
    const int h = SH(1, 2);
    const QString X = g == 1 ? B : A;
    const QString Y = g == 1 ? A : B;
    const QString W = h == 1 ? Txt(Y, tecken, n) : Txt(n, tecken, Y);
    // A1 and B1 keep the order of A and B and put 1 in the place of the cancelled letter, here A1
    // = "1" and B1 = "y" when X is x. The two letters must differ; with equal letters both places
    // would become 1.
    return {A, B, X, Y, W, X == A ? QStringLiteral("1") : A, X == B ? QStringLiteral("1") : B};
}

// Types 34 and 35: the letter V, the polynomial R = V·W, its factor W, the
// coefficient K and the zero of W.
struct Utbrytning {
    QString V, R, W;
    int K;
    QString noll;
};
// N and K start at 2, so no coefficient 1 is written in front of the letter when the strings are
// joined directly.
Utbrytning DraUtbrytning() {
    const QString V = Vanlig(Tecken(Bokstavskod(101)));
    const int N = SH(2, 9);
    const int K = SH(2, 9, N);
    const QString tecken = Tecknet();
    // One draw of h decides the order of terms in both R and W, which must agree for R = V·W to
    // hold. With V = x, N = 3 and a minus sign, h = 1 gives "x² - 3x" and "x - 3", while h = 2
    // gives "3x - x²" and "3 - x".
    const int h = SH(1, 2);
    const QString R = h == 1 ? Txt(V, "²", tecken, N, V) : Txt(N, V, tecken, V, "²");
    const QString W = h == 1 ? Txt(V, tecken, N) : Txt(N, tecken, V);
    // The zero depends on the sign alone and not on h: x - 3 and 3 - x are both zero at 3, x + 3
    // and 3 + x both at -3.
    return {V, R, W, K, tecken == " + " ? Txt("-", N) : Txt(N)};
}

// The letter of types 29 and 30: a..e or p..x.
QString FörlängBokstav() { return Vanlig(Tecken(Bokstavskod(101, 120))); }

}  // namespace

void frmRationellAlgebra::Nr32(Byte& Nr, bool Kort) {
    // When this returns false the method ends with nothing drawn or written; the other methods
    // here start the same way.
    if (!HuvudMedListrubrik(Nr, Kort, kNr32)) return;
    const Faktoriserat f = DraFaktoriserat();
    // The answer is built once and passed twice, at the end of the solution and as an argument of
    // its own, so the two cannot drift apart.
    const QString svar = Txt("ÓSvar: #Óß", f.W, "÷", f.Y, "¶Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Förkorta bråket #ß", f.X, "(", f.W, ")", "÷", f.A, f.B, "¶# ", " där #", f.A, " ¥ 0# och #",
                     f.B, " ¥ 0 "),
                 Txt("#[ß", f.X, "·(", f.W, ")", "÷", f.A, "·", f.B, "¶# ", " förkortas med ", f.X, " till ", "#ß",
                     "1·(", f.W, ")", "÷", f.A1, "·", f.B1, "¶]# ", NyRad(), svar),
                 svar, 1, 11);
}

void frmRationellAlgebra::Nr33(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr33)) return;
    const Faktoriserat f = DraFaktoriserat();
    const QString svar = Txt("ÓSvar: #Óß", f.Y, "÷", f.W, "¶Ò# ", NyRad());
    // The denominator contains both X and the binomial, so the condition is put on the whole
    // denominator; in type 32 it is just the two letters, and each is named separately.
    SkrivUppgift(Nr, Txt("Förkorta bråket #ß", f.A, f.B, "÷", f.X, "(", f.W, ")", "¶# ", " där #nämnaren ¥ 0# "),
                 Txt("#[ß", f.A, "·", f.B, "÷", f.X, "·(", f.W, ")", "¶# ", " förkortas med ", f.X, " till ", "#ß",
                     f.A1, "·", f.B1, "÷", "1·(", f.W, ")", "¶]# ", NyRad(), svar),
                 svar, 1, 11);
}

void frmRationellAlgebra::Nr34(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr34)) return;
    const Utbrytning u = DraUtbrytning();
    const QString svar = Txt("ÓSvar: #Óß", u.W, "÷", u.K, "¶Ò# ", NyRad());
    // K is at least 2, so the denominator K·V is zero only when V is zero, and that is the one
    // condition the question states.
    SkrivUppgift(Nr, Txt("Förkorta bråket #", "ß", u.R, "÷", u.K, u.V, "¶# där #", u.V, " ¥ ", "0.# "),
                 Txt("[Täljare och nämnare måste vara faktoriserade, innan man kan förkorta. ", "(här kan ", u.V,
                     " brytas ut i täljaren). Därefter förkortning med ", u.V, ".] ", NyRad(),  //
                     "#ß", u.V, "·(", u.W, ")", "÷", u.K, "·", u.V, "¶# ", " = ", "#ß", "1·(", u.W, ")", "÷", u.K,
                     "·1", "¶# ", NyRad(), svar),
                 svar, 2, 11);
}

void frmRationellAlgebra::Nr35(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr35)) return;
    // The same draw as in type 34 turned upside down: R is now the denominator, so 5x/(x² - 3x) is
    // written as 5·x/x·(x - 3) and ends as 5/(x - 3).
    const Utbrytning u = DraUtbrytning();
    const QString svar = Txt("ÓSvar: #Óß", u.K, "÷", u.W, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Förkorta bråket #", "ß", u.K, u.V, "÷", u.R, "¶# där #", u.V, " ¥ ", u.noll, "# "),
                 Txt("[Täljare och nämnare måste vara faktoriserade innan man kan förkorta ", "(här kan ", u.V,
                     " brytas ut i nämnaren). Därefter förkortning med ", u.V, ".] ", NyRad(),  //
                     "#ß", u.K, "·", u.V, "÷", u.V, "·(", u.W, ")", "¶# ", " = ", "#ß", u.K, "·1", "÷", "1·(", u.W,
                     ")", "¶# ", NyRad(), svar),
                 svar, 3, 11);
}

void frmRationellAlgebra::Nr29(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr29)) return;
    const QString V = FörlängBokstav();
    const int n = SH(2, 9);
    const int m = SH(2, 9);
    // The product n * m is computed while the denominator is m written beside the letter: n = 3, m
    // = 5 and x give 15/5x. No check for common factors is needed, since the task extends the
    // fraction and m is meant to remain.
    const QString svar = Txt("ÓSvar:Ò #Óß", n * m, "÷", m, V, "¶Ò#", NyRad());
    SkrivUppgift(Nr,
                 Txt("Förläng bråket #ß", n, "÷", V, "¶# så att nämnaren blir ", m, V, ". ", NyRad(), "#", V, " ¥ 0#"),
                 Txt("(Täljare och nämnare multipliceras med ", m, ".) ", NyRad(), svar), svar, 0, 11);
}

void frmRationellAlgebra::Nr30(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr30)) return;
    const QString V = FörlängBokstav();
    const int n = SH(2, 9);
    int d = 0;
    // Both numbers are at least 2, so requiring a greatest common divisor of 1 also rules out n =
    // d. The given fraction is thus in lowest terms, for example 3/5, which becomes 3x/5x.
    do d = SH(2, 9);
    while (SGF(n, d) != 1);
    const QString svar = Txt("ÓSvar: #Óß", n, V, "÷", d, V, "¶Ò#", NyRad());
    SkrivUppgift(Nr,
                 Txt("Förläng bråket #ß", n, "÷", d, "¶# så att nämnaren blir ", d, V, ". ", NyRad(), "#", V, " ¥ 0#"),
                 Txt("(Täljare och nämnare multipliceras med ", V, ".) ", NyRad(), svar), svar, 0, 11);
}

}  // namespace zok
