// Multiplying fractions: letters only (14), a letter that cancels (15), a
// number and two letters that cancel (16), and a letter times a fraction
// of letters (17) or of numbers (18).

#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

namespace zok {

using namespace rationellalgebra;

namespace {

constexpr Uppgiftshuvud kNr14 = Huvudet(70, "Multiplicera  a/b · c/d ", "E3tSYTN", 3, "CD",
                                        "Multiplikation mellan två bråk med enbart variabler. Liksom vid tal: "
                                        "´´Täljaren gånger täljaren- nämnaren gånger nämnaren´´.",
                                        "Multiplicera  ßa÷b¶ · ßc÷d¶ ");
constexpr Uppgiftshuvud kNr15 = Huvudet(60, "Multiplicera  a/3 · 4/a ", "E3tSYTN", 3, "C",
                                        "Multiplikation mellan två bråk. Ena med tal andra med variabel i nämnaren. "
                                        "Tvärt om i täljarna. Variabeln kan ´´förkortas bort´´. ",
                                        "Multiplicera  ßa÷3¶ · ß4÷a¶ ");
constexpr Uppgiftshuvud kNr16 = Huvudet(70, "Multiplicera  9a/bc · b/6a", "E3tSYTN", 4, "C",
                                        "Multiplikation mellan två bråk med både tal och variabler. Produkten kan "
                                        "förkortas med både tal och variabler. ",
                                        "Multiplicera  ß9a÷bc¶ · ßb÷6a¶");
constexpr Uppgiftshuvud kNr17 =
    Huvudet(70, "Multiplicera  a · b/c   alt   b/c · a", "E3tSYTN", 4, "CD",
            "Bråk med variabel i täljaren och nämnaren gånger en variabel utan nämnare (dvs nämnare 1). ",
            "Multiplicera   a · ßb÷c¶   alt   ßb÷c¶ · a");
constexpr Uppgiftshuvud kNr18 =
    Huvudet(70, "Multiplicera  x · 4/7   alt  4/7 · x", "E3tSYTN", 3, "CD",
            "En variabel skall multipliceras med ett tal i bråkform (som ej kan förkortas). ",
            "Multiplicera  x · ß4÷7¶   alt  ß4÷7¶ · x");

// Two letters side by side in alphabetical order.
QString IOrdning(const QString& a, const QString& b) { return a < b ? a + b : b + a; }

// A letter times a fraction P/Q: the question opening, the lone letter w,
// and the answer.
void BokstavGångerBråk(Byte Nr, const char* öppning, const QString& P, const QString& Q, const QString& w,
                       const QString& A) {
    const int u = SH(1, 2);
    const QString uttryck = u == 1 ? Txt("ß", P, "÷", Q, "¶ · ", w, " ") : Txt(w, " · ß", P, "÷", Q, "¶ ");
    // S1 gives the lone letter the denominator 1, and S2 multiplies across. For 4/7 and x, u = 1
    // gives 4/7 · x/1 and 4·x over 7·1, while u = 2 gives x/1 · 4/7 and x·4 over 1·7.
    const QString S1 = u == 1 ? Txt("ß", P, "÷", Q, "¶ · ß", w, "÷1¶ ") : Txt("ß", w, "÷1¶ · ß", P, "÷", Q, "¶ ");
    const QString S2 = u == 1 ? Txt("ß", P, " · ", w, "÷", Q, " · 1¶ ") : Txt("ß", w, " · ", P, "÷1 · ", Q, "¶ ");
    // A comes finished from the caller, because the product is the same in either order. The
    // caller must also have written the heading, which is not done here.
    const QString svar = Txt("#ÓSvar: ", A, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt(öppning, NyRad(), uttryck, NyRad()),
                 Txt("(Variabel utan nämnare har ´´osynliga nämnaren 1´´. Täljaren gånger täljaren- nämnaren gånger "
                     "nämnaren. ",
                     NyRad(), "#", S1, " = ", S2, " )#", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace

void frmRationellAlgebra::Nr14(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr14)) return;
    // L[0] and L[1] become the numerators, L[2] and L[3] the denominators. The 4 is the number of
    // letters, and the 2 selects xyzw when only the usual letters are wanted.
    const auto L = Bokstavsgrupp({"abcd", "xyzw", "mnpq", "fghk"}, 4, 2, false);
    const QString E = Txt("ß", L[0], "÷", L[2], "¶ · ß", L[1], "÷", L[3], "¶");
    // The product keeps the order of the draw, and only A is sorted. The letters d, a, c, b give
    // d/c · a/b, then d·a over c·b, and the answer ad/bc.
    const QString S = Txt("ß", L[0], " · ", L[1], "÷", L[2], " · ", L[3], "¶ = ");
    const QString A = Txt("ß", IOrdning(L[0], L[1]), "÷", IOrdning(L[2], L[3]), "¶");
    const QString svar = Txt("#ÓSvar: #", A, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#ß", L[0], "÷", L[2], "¶ · ß", L[1], "÷", L[3], "¶# ", NyRad()),
                 Txt("(´´Täljaren gånger täljaren- Nämnaren gånger nämnaren´´ ", NyRad(), "#", E, " = ", S, A, ")# ",
                     NyRad(), svar, "(Samma regler som för tal med siffror. Variablerna i bokstavsordning.) ",
                     NyRad()),
                 svar, 2, 19);
}

// The letter is above in one fraction and below in the other, so it cancels across the
// multiplication and N1/N2 is left.
void frmRationellAlgebra::Nr15(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr15)) return;
    const QString v = EnBokstav();
    int N1 = 0, N2 = 0;
    // Both numbers are redrawn on each turn. Keeping N1 could make the loop endless, since N1 = 9
    // has no larger N2 in the range. The result is a reduced fraction below 1, such as 3/4.
    do {
        N1 = SH(2, 9);
        N2 = SH(2, 9, N1);
    } while (SGF(N2, N1) != 1 || N1 >= N2);
    // Chooses which fraction comes first. With a, 3 and 4, true gives a/4 · 3/a, then a·3 over 4·a
    // and 1·3 over 4·1; false gives 3/a · a/4.
    const bool först = SH(1, 2) == 1;
    const QString E = först ? Txt("ß", v, "÷", N2, "¶ · ß", N1, "÷", v, "¶") : Txt("ß", N1, "÷", v, "¶ · ß", v, "÷", N2, "¶");
    const QString S1 =
        först ? Txt("ß", v, " · ", N1, "÷", N2, " · ", v, "¶") : Txt("ß", N1, " · ", v, "÷", v, " · ", N2, "¶");
    const QString S2 = först ? Txt("ß1 · ", N1, "÷", N2, " · 1¶") : Txt("ß", N1, " · 1÷1 · ", N2, "¶");
    const QString A = Txt("ß", N1, "÷", N2, "¶");
    const QString svar = Txt("ÓSvar: #", A, "#Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera #", E, "# till ett bråk. Svara i enklaste form. "),
                 Txt("#", E, "# = #", S1, "# = #", S2, "# ", NyRad(), svar,
                     "(´´Täljaren gånger täljaren _ Nämnaren gånger nämnaren´´. Förkorta med ", v, ") ", NyRad()),
                 svar, 2, 11);
}

// Three things cancel: the number k, the letter L[0] and one of the two letters under the first
// fraction. The other of those two stays in the denominator beside N2.
void frmRationellAlgebra::Nr16(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr16)) return;
    auto L = Bokstavsgrupp({"abc", "xyz", "fgh", "mnp"}, 3, 2, false);
    int N1 = 0, N2 = 0;
    do {
        N1 = SH(2, 7);
        N2 = SH(2, 7);
    } while (SGF(N1, N2) != 1);
    const int k = SH(2, 6);
    const int u = SH(1, 2);
    // Puts the two denominator letters in alphabetical order. It must come before m and r are
    // picked, because u refers to the positions after the swap.
    if (L[2] < L[1]) std::swap(L[1], L[2]);
    // m is the letter that cancels and r the one left. N1 = 3, N2 = 2, k = 3, u = 1 and a, b, c
    // give 9a/bc · b/6a; cancelling 3, a and b leaves 3/2c.
    const QString m = u == 1 ? L[1] : L[2];
    const QString r = u == 1 ? L[2] : L[1];
    const QString E = Txt("ß", N1 * k, L[0], "÷", L[1], L[2], "¶ · ß", m, "÷", k * N2, L[0], "¶");
    const QString S1 = Txt("ß", N1 * k, " · ", L[0], " · ", m, "÷", L[1], " · ", L[2], " · ", k * N2, " · ", L[0], "¶ ");
    const QString D = u == 1 ? Txt("1 · ", L[2]) : Txt(L[1], " · 1");
    const QString S2 = Txt("ß", N1, " · 1  · 1", "÷", D, " · ", N2, " · 1¶ ");
    const QString A = Txt("ß", N1, "÷", N2, r, "¶");
    const QString svar = Txt("#ÓSvar: ", A, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera #", E, "# ", NyRad()),
                 Txt("(´´Täljaren gånger täljaren- Nämnaren gånger nämnaren.´´ ", "Bråket kan förkortas med ", k,
                     ", med ", L[0], " och med ", m, ".) ", NyRad(), "#", S1, " = ", S2, " = ", A, "# ", NyRad(), svar),
                 svar, 2, 11);
}

void frmRationellAlgebra::Nr17(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr17)) return;
    const auto L = Bokstavsgrupp({"abc", "fgh", "mpq", "xyz"}, 3, 4, true);
    // The lone letter L[1] joins L[0] in the numerator, so those two are sorted for the answer and
    // L[2] stays below. The letters c, a, b give c/b times a and the answer ac/b.
    BokstavGångerBråk(Nr, "Multiplicera ", L[0], L[2], L[1], Txt("ß", IOrdning(L[0], L[1]), "÷", L[2], "¶"));
}

void frmRationellAlgebra::Nr18(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr18)) return;
    const QString w = Vanlig(SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), false));
    int t = 0, n = 0;
    // A prime n larger than t has no factor in common with it, so no SGF test is needed: 4/7
    // passes, while 4/9 and 7/3 are redrawn.
    do {
        t = SH(2, 7);
        n = SH(3, 13, 5);
    } while (!Primtal(n) || t >= n);
    BokstavGångerBråk(Nr, "Multiplicera till ett bråk ", Txt(t), Txt(n), w, Txt("ß", t, w, "÷", n, "¶ "));
}

}  // namespace zok
