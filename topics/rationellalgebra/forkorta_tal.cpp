// Cancelling a number fraction (1), a coefficient times a letter over a
// number (5, 8), two letters over one of them (6), one letter over two (7)
// and a number over a coefficient times a letter (9).

#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

namespace zok {

using namespace rationellalgebra;

namespace {

constexpr Uppgiftshuvud kNr1 = Huvudet(60, "Förkorta  15/25  (efter faktorisering) ", "S23sytYTEN", 2, "CD",
                                       "Uppgiften visar i facit också förkortning genom att täljare och nämnare först "
                                       "faktoriseras. Förberedelse för förkortning med variabler. ",
                                       "Förkorta  ß15÷25¶  Faktorisera först ");
constexpr Uppgiftshuvud kNr5 =
    Huvudet(60, "Förkorta 5x/25 ", "S3sytYTEN", 2, "CD",
            "Förkortning där täljaren innehåller variabel med koefficient. Nämnaren är ett tal. ", "Förkorta ß5x÷25¶ ");
constexpr Uppgiftshuvud kNr6 =
    Huvudet(60, "Förkorta bråket  xy/x ", "S3sytYTEN", 3, "CD",
            "Förkorta ett bråk med två variabelfaktorer i täljaren och en av dem i nämnaren. ",
            "Förkorta bråket  ßxy÷x¶ ");
constexpr Uppgiftshuvud kNr7 = Huvudet(60, "Förkorta bråket  y/xy ", "S3sytYTEN", 3, "CD",
                                       "Förkorta ett bråk med två variabelfaktorer i nämnaren och en av dem i "
                                       "täljaren. Sätt ut ettorna vid förkortning med en variabel! ",
                                       "Förkorta bråket  ßy÷xy¶ ");
constexpr Uppgiftshuvud kNr8 =
    Huvudet(60, "Förkorta  6y/4 ", "S3sytYTEN", 3, "CD",
            "Förkorta ett bråk med variabel med koefficient i täljaren och ett tal i nämnaren. ", "Förkorta  ß6y÷4¶ ");
constexpr Uppgiftshuvud kNr9 =
    Huvudet(60, "Förkorta  6/4y ", "S3sytYTEN", 3, "CD",
            "Förkorta ett bråk med ett tal i täljaren och variabel med koefficient i nämnaren. ", "Förkorta ß6÷4y¶ ");

// The letter code of types 6-9: a..d or p..y.
int Kod() { return Bokstavskod(100); }

// A coefficient written in front of a letter: nothing for 1.
QString Koeff(int a) { return a == 1 ? QString() : Txt(a); }

}  // namespace

// Builds the question backwards from its answer: a reduced A/B is drawn first, and both parts are
// then multiplied by C. Nr5, Nr8 and Nr9 follow the same plan.
void frmRationellAlgebra::Nr1(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr1)) return;
    const int A = SH(2, 7);
    int B = 0;
    // B starts at A + 1, so the fraction is below 1. A + 1 shares no factor with A and is within
    // the range even for A = 7, so there is a value the loop can stop on.
    do B = SH(A + 1, 10);
    while (SGF(A, B) != 1);
    // C is at least 2, otherwise nothing would cancel. A = 3, B = 5 and C = 5 give 15/25, which
    // goes back to 3/5.
    const int C = SH(2, 5);
    const QString svar = Txt("ÓSvar:Ò #Óß", A, "÷", B, "¶Ò# ", NyRad());
    // The solution shows two routes to the same answer: first dividing both parts by C, then
    // writing C as a factor and replacing it with 1.
    SkrivUppgift(Nr, Txt("Förkorta bråket #ß", C * A, "÷", C * B, "¶# "),
                 Txt("(Förkorta med ", C, " dvs dividera både täljare och nämnare med ", C, ") ", NyRad(),  //
                     "#ß", C * A, "/", C, "÷", C * B, "/", C, "¶# ", NyRad(),                                 //
                     svar,                                                                                    //
                     "[Annat sätt ", NyRad(),                                                                 //
                     "Faktorisera först täljare och nämnare. Då syns samma faktor (här ", C,
                     ") på båda ställena. ", "#ß", A, "·", C, "÷", B, "·", C, "¶# ", NyRad(),  //
                     "Förkorta med ", C, " så det blir ", "#ß", A, "·1÷", B, "·1¶# ", NyRad(),
                     "På liknande sätt sker förkortning, när talen är okända variabler (bokstäver).] ", NyRad()),
                 svar, 0, 16);
}

// Only the numbers cancel, and the letter is carried along in the numerator. The denominator is a
// plain number, so no nonzero condition is stated.
void frmRationellAlgebra::Nr5(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr5)) return;
    const int A = SH(1, 5);
    int B = 0;
    do B = SH(A + 1, 9);
    while (SGF(A, B) != 1);
    const int C = SH(2, 5);
    const QString V = Vanlig(Tecken(SH(112, 122)));
    // Koeff drops a coefficient of 1 in the answer only. With A = 1, B = 5 and C = 5 the question
    // is 5x/25 and the answer x/5, while the last step of the solution prints 1·x over 5.
    const QString svar = Txt("#ÓSvar: ß", Koeff(A), V, "÷", B, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Förkorta bråket #ß", C * A, V, "÷", C * B, "¶# "),
                 Txt("(Täljaren kan faktoriseras till #ß", C * A, " · ", V, "÷", C * B, "¶# ", NyRad(),
                     "Bråket kan förkortas med ", C,
                     " dvs en faktor i täljaren och en i nämnaren divideras med ", C, ".) ", NyRad(),  //
                     "#ß", C * A, "·", V, "÷", C * B, "¶# = #ß", A, "·", V, "÷", B, "¶# ", NyRad(), svar),
                 svar, 0, 19);
}

void frmRationellAlgebra::Nr6(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr6)) return;
    const auto [P, Q] = Par(Kod());
    const int u = SH(1, 2);
    // D is the denominator letter, R the numerator after cancelling and L the letter left over.
    // For x, y and u = 1, xy/x becomes 1·y over 1, so L is y. Only D needs a nonzero condition.
    const QString D = u == 1 ? P : Q;
    const QString R = u == 1 ? Txt("1·", Q) : Txt(P, "·1");
    const QString L = u == 1 ? Q : P;
    SkrivUppgift(Nr, Txt("Förkorta bråket #ß", P, Q, "÷", D, "¶# där #", D, " ¥ 0.# "),
                 Txt("(Bråket kan skrivas ", "#ß", P, "·", Q, "÷", D, "¶# ", NyRad(),  //
                     "och förkortas med ", D, " till ", "#ß", R, "÷1¶)# ", NyRad(),   //
                     "ÓSvar: ", L, "Ò", NyRad()),
                 Txt(u == 1 ? "" : " ", "ÓSvar: ", L, "Ò"), 0, 11);
}

// The reverse of Nr6: the pair is in the denominator, so both letters get a condition and the
// cancelled numerator leaves a 1 that must be written out.
void frmRationellAlgebra::Nr7(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr7)) return;
    const auto [P, Q] = Par(Kod());
    const int u = SH(1, 2);
    // For x, y and u = 2, y/xy becomes 1 over x·1 and the answer is 1/x.
    const QString T = u == 1 ? P : Q;
    const QString R = u == 1 ? Txt("1·", Q) : Txt(P, "·1");
    const QString L = u == 1 ? Q : P;
    SkrivUppgift(Nr, Txt("Förkorta bråket #ß", T, "÷", P, Q, "¶# där #", P, " ¥ 0# och #", Q, " ¥ 0.# "),
                 Txt("(Bråket kan skrivas ", "#ß", T, "÷", P, "·", Q, "¶# ", NyRad(),  //
                     "och förkortas med talet ", T, " till ", "#ß1÷", R, "¶)# ", NyRad(),
                     u == 1 ? "#ÓSvar: ß1÷" : "#Ósvar: ß1÷", L, "¶Ò#", NyRad(),
                     "(Observera att man inte bara får ´´stryka´´ vid förkortning. Ettorna måste sättas ut.) ",
                     NyRad()),
                 Txt("#ÓSvar: ß1÷", L, "¶Ò#"), 0, 19);
}

void frmRationellAlgebra::Nr8(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr8)) return;
    const QString V = Vanlig(Tecken(Kod()));
    const int A = SH(1, 7);
    int B = 0;
    // A may be larger than B here, unlike in Nr5. B is at least 2, so a denominator remains in the
    // answer. A = 1 accepts the first B, and other values wait until SGF(A, B) is 1.
    do B = SH(2, 7);
    while (A != 1 && SGF(A, B) != 1);
    const int C = SH(2, 7);
    const QString svar = Txt("#ÓSvar: ß", Koeff(A), V, "÷", B, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Förkorta bråket #ß", C * A, V, "÷", C * B, "¶# "),
                 Txt("(Täljaren faktoriseras till ", "#ß", C * A, "·", V, "÷", C * B, "¶# ",
                     " och bråket förkortas med ", C, ".) ", NyRad(), svar),
                 svar, 0, 11);
}

// The letter is in the denominator and therefore gets a nonzero condition. A = 3, B = 2 and C = 2
// give 6/4y and the answer 3/2y.
void frmRationellAlgebra::Nr9(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr9)) return;
    const QString V = Vanlig(Tecken(Kod()));
    const int A = SH(1, 7);
    int B = 0;
    do B = SH(2, 7, A);
    while (A != 1 && SGF(A, B) != 1);
    const int C = SH(2, 7);
    // A is printed without Koeff, since leaving out a 1 would empty the numerator. B is at least 2
    // and needs no such treatment.
    const QString svar = Txt("ÓSvar: #Óß", A, "÷", B, V, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Förkorta bråket #ß", C * A, "÷", C * B, V, "¶# där #", V, " ¥ 0.# "),
                 Txt("(Nämnaren faktoriseras till  ", "#ß", C * A, "÷", C * B, "·", V, "¶#",
                     " och bråket förkortas med ", C, ".) ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
