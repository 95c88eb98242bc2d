// Adding and subtracting fractions (36, 37), power quotients split into
// factors (26-28) and the factor -1 in fractions and binomials (43-46).

#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

namespace zok {

using namespace rationellalgebra;

namespace {

// The first title is plain text and the last argument repeats it in markup: ß opens a fraction, ÷
// parts numerator from denominator and ¶ closes it. Nothing ties the two together, so a changed
// title has to be changed in both places.
constexpr Uppgiftshuvud kNr36 = Huvudet(140826, "Addera/Subtrahera x/3  +/-  y/2 ", "E3tSYTN", 5, "C",
                                        "Add / Sub mellan bråk med olika variabler i täljarna och olika tal i nämnarna",
                                        "Addera/Subtrahera ßx÷3¶  +/-  ßy÷2¶ ");
constexpr Uppgiftshuvud kNr37 = Huvudet(
    60, "Addera/Subtrahera a/3  +/-  4/a ", "E3tSYTN", 6, "C",
    "Ena bråket har ett tal som nämnare, det andra en variabel. Slumpvis addition eller subtraktion. ",
    "Addera/Subtrahera ßa÷3¶  +/-  ß4÷a¶ ");
// In markup » ends an exponent, so in x^7»÷ the fraction bar comes after the 7 instead of being
// drawn into the exponent.
constexpr Uppgiftshuvud kNr26 = Huvudet(70, "Dividera  14x^7  /  4x^3 ", "E3tSYTN", 4, "C",
                                        "Bråk med koefficient och variabel med exponent både i tä. och nä. Svaret kan "
                                        "skrivas utan bråkstreck med positiv exponent. ",
                                        "Dividera  ß14x^7»÷4x^3»¶ ");
constexpr Uppgiftshuvud kNr27 = Huvudet(60, "Dividera  a³b² / a²b ", "E3tSYTN", 3, "C",
                                        "Förkorta ett bråk med två variabler med exponenter i täljaren och samma "
                                        "variabler i nämnaren med lägre exponenter. ",
                                        "Dividera  ßa³b²÷a²b¶ ");
constexpr Uppgiftshuvud kNr28 = Huvudet(70, "Dividera  x^7y^11z^4 med 4x^3z^2 ", "E3tSYTN", 5, "C",
                                        "Bråk med tre variabler med potenser i täljaren. I nämnaren finns en "
                                        "koefficient med två av variablerna. Kan skrivas utan bråkstreck med positiva "
                                        "exp. ",
                                        "Dividera  ßx^7»y^11»Z^4»÷4x^3»z^2»¶ ");
constexpr Uppgiftshuvud kNr43 = Huvudet(70, "Dividera  x/-1 ", "E3tSYTN", 5, "CD",
                                        "Variabel dividerad med -1. I facit föreslås förlängning med -1.  ",
                                        "Dividera  ßx÷-1¶ ");
constexpr Uppgiftshuvud kNr44 =
    Huvudet(70, "Dividera (x - 3) / -1", "E3tSYTN", 6, "C",
            "Binom med variabel och ett tal med minustecken emellan dividerat med ett.  ", "Dividera ßx - 3÷-1¶");
// No list title is passed, so listtitel keeps its default null. The title holds no fraction or
// exponent that would need markup.
constexpr Uppgiftshuvud kNr45 =
    Huvudet(70, "Bryt ut -1 ur binomet 8 - x ", "E3tSYTN", 6, "C", "Inse att 8 - x kan skrivas  (-1)·(x - 8) ");
constexpr Uppgiftshuvud kNr46 = Huvudet(70, "Förenkla (x - 3) / (3 - x) ", "E3tSYTN", 7, "C",
                                        "Binom med ett tal och en variabel och minustecken emellan. Olika ordning i "
                                        "täljare och nämnare. Svaret alltid -1. ",
                                        "Förenkla  ßx - 3÷3 - x¶ ");

// The question and worked solution of types 36 and 37 from their pieces.
void SkrivSumma(Byte Nr, bool addera, const QString& X, const QString& förläng, const QString& E1, const QString& E2,
                const QString& R) {
    // One answer text serves both as the last line of the worked solution and as the short answer,
    // so they cannot differ. E1 shows the extended fractions with the factors written out, E2 the
    // same multiplied out and R the result on one bar. The text förläng must carry both factors
    // with the words between them, as in "2 och det andra med 3", because the sentence around it
    // names only the first fraction.
    const QString svar = Txt("ÓSvar: #", R, "#Ò");
    SkrivUppgift(Nr, Txt(addera ? "Addera " : "Subtrahera ", "bråken #", X, "# till ett bråk. "),
                 Txt("(Förläng första bråket med ", förläng, ", så nämnarna blir lika) ", NyRad(), "#", E1, "# = #",
                     E2, "# = #", R, "# ", NyRad(), svar),
                 svar, 3, 11);
}

// The denominator number of types 26 and 28: 2, 4, 5, 10, 20 or 25.
int Nämnartal() {
    // All six numbers divide 100, so a whole number over one of them ends within two decimals: 1/4
    // is 0.25 and 1/25 is 0.04. Types 26 and 28 write such quotients after an equals sign, which a
    // 3 or an 8 in this table would make untrue.
    static constexpr int k[] = {2, 4, 5, 10, 20, 25};
    // The draw 1 to 6 becomes index 0 to 5; a longer table needs a higher upper bound here too.
    return k[SH(1, 6) - 1];
}

// X^e in markup.
QString Pot(const QString& X, int e) { return Txt(X, "^", e, "»"); }

// The letter of types 43-46: a..z without the letters SlumpaBokstav
// avoids, or x.
QString MinusBokstav() {
    // With the usual letters wanted no letter is drawn at all, whereas Vanlig replaces one that
    // has already been drawn.
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x")
                                         : SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), false);
}

}  // namespace

// Adds or subtracts two letters over different numbers by extending each fraction with the other's
// denominator. With p = 3 and q = 2, x/3 + y/2 becomes 2x/6 + 3y/6 and then (2x + 3y)/6.
void frmRationellAlgebra::Nr36(Byte& Nr, bool Kort) {
    // The header comes first; when the call says no, the method ends before it draws a number or
    // writes a question.
    if (!HuvudMedListrubrik(Nr, Kort, kNr36)) return;
    const bool addera = SH(0, 1) == 1;
    const QString S = addera ? QStringLiteral("+") : QStringLiteral("-");
    int c1 = 0, c2 = 0;
    // One draw picks the range for both letters, so they come from the same part of the alphabet,
    // a to e or p to y.
    if (SH(1, 2) == 1) {
        c1 = SlumpaHeltal(97, 101, 2);
        c2 = SlumpaHeltal(97, 101, c1);
    } else {
        c1 = SlumpaHeltal(112, 121, 2);
        c2 = SlumpaHeltal(112, 121, c1);
    }
    const QString A = Vanlig(Tecken(c1));
    // The second letter needs its own replacement "y"; with the default both fractions would have
    // x and could be gathered into one term.
    const QString B = Vanlig(Tecken(c2), "y");
    int q = 0, p = 0;
    // Draws again until the denominators have no common factor. Then q · p is the least common
    // denominator, and the extension shown is the shortest one: 4 and 6 are rejected, since 12
    // would do instead of 24.
    do {
        q = SH(2, 9);
        p = SH(2, 9, q);
    } while (SGF(q, p) != 1);
    SkrivSumma(Nr, addera, Txt("ß", A, "÷", p, "¶ ", S, " ß", B, "÷", q, "¶"), Txt(q, " och det andra med ", p),
               Txt("ß", q, "·", A, "÷", q, "·", p, "¶ ", S, " ß", p, "·", B, "÷", p, "·", q, "¶"),
               Txt("ß", q, "·", A, "÷", q * p, "¶ ", S, " ß", p, "·", B, "÷", q * p, "¶"),
               Txt("ß", q, A, " ", S, " ", p, B, "÷", q * p, "¶"));
}

// Puts a letter over a number together with a number over the same letter, so the common
// denominator is d times the letter. With d = 3 and t = 4, a/3 + 4/a becomes a²/3a + 12/3a = (a² +
// 12)/3a. The square has coefficient 1, so no number can be cancelled from the result.
void frmRationellAlgebra::Nr37(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr37)) return;
    const bool addera = SH(0, 1) == 1;
    const QString S = addera ? QStringLiteral("+") : QStringLiteral("-");
    const QString A = EnBokstav();
    const int t = SH(2, 9);
    const int d = SH(2, 9, t);
    // The order of the fractions is drawn separately, since it matters under subtraction. The
    // extension factors change places with the fractions: the one over d is extended with the
    // letter, the one over the letter with d.
    if (SH(1, 2) == 1)
        SkrivSumma(Nr, addera, Txt("ß", A, "÷", d, "¶ ", S, " ß", t, "÷", A, "¶"), Txt(A, " och det andra med ", d),
                   Txt("ß", A, "·", A, "÷", A, "·", d, "¶ ", S, " ß", d, "·", t, "÷", d, "·", A, "¶"),
                   Txt("ß", A, "^2»", "÷", d, A, "¶ ", S, " ß ", t * d, "÷", d, A, "¶"),
                   Txt("ß", A, "^2» ", S, " ", t * d, "÷", d, A, "¶"));
    else
        SkrivSumma(Nr, addera, Txt("ß", t, "÷", A, "¶ ", S, " ß", A, "÷", d, "¶"), Txt(d, " och det andra med ", A),
                   Txt("ß", d, "·", t, "÷", d, "·", A, "¶ ", S, " ß", A, "·", A, "÷", A, "·", d, "¶"),
                   Txt("ß", t * d, "÷", d, A, "¶ ", S, " ß", A, "^2»", "÷", d, A, "¶"),
                   Txt("ß", t * d, " ", S, " ", A, "^2»÷", d, A, "¶"));
}

// Splits the quotient into a number part and a power part, then subtracts exponents. With c0 = 10,
// k0 = 4, P = 7 and Q = 3 the answer is 2.5x^4, followed by the same coefficient as a fraction, 2
// 1/2.
void frmRationellAlgebra::Nr26(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr26)) return;
    const QString L = EnBokstav();
    const int k0 = Nämnartal();
    // The numerator stays below 3 · k0, where k0 and 2 · k0 are the only multiples of k0. Naming
    // these two keeps the coefficient from being whole.
    const int c0 = SH(2, 3 * k0 - 1, k0, 2 * k0);
    const int P = SH(5, 14);
    // Q is at most P - 2, so the exponent left in the answer is at least 2 and never has to be
    // written as a bare letter or as 1.
    const int Q = SH(2, P - 2);
    const QString F = Bråk(Txt(c0, Pot(L, P)), Txt(k0, Pot(L, Q)));
    const QString G = Txt(Bråk(c0, k0), " · ", Bråk(Pot(L, P), Pot(L, Q)));
    // The decimal from the unreduced pair, the mixed number from the reduced.
    const QString D = TalTillSträng(static_cast<double>(c0) / k0, 2, false);
    const QString H1 = Txt(D, " · ", L, "^ ", P, "-", Q, "»");
    const QString H2 = Txt(D, L, "^ ", P - Q, "»");
    int c = c0, k = k0;
    // Only the copies c and k are reduced, because the question and the split must still show the
    // drawn pair. For 10 and 4 the divisor is 2, which gives 5 and 2.
    if (const int g = SGF(c, k); g > 1) c /= g, k /= g;
    const QString svar =
        Txt("#ÓSvar: ", H2, " ( ", TillBråk(0, c, k, true, true, false, false), L, "^ ", P - Q, "» )Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Dividera  ", F, "# ", NyRad()),
                 Txt("(Uttrycket kan fås om tex #", G, "#multipliceras.) ", NyRad(), "#", F, " = ", G, " = # #", H1,
                     " = ", H2, "# ", NyRad(), svar),
                 svar, 4, 19);
}

// Divides two powers letter by letter. With P1 = 7, Q1 = 5, P2 = 5 and Q2 = 4 the exponents left
// are 2 and 1, so the answer is a²b.
void frmRationellAlgebra::Nr27(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr27)) return;
    // The low range stops at d because Par takes the next letter as well, so the pair ends at d
    // and e; from the high range the last pair is y and z.
    const auto [A, B] = Par(Bokstavskod(100));
    const int P1 = SlumpaHeltal(5, 9, 0);
    const int P2 = SlumpaHeltal(5, 9, P1);
    // Each lower exponent is at most one less than the upper, so both letters stay in the
    // numerator with an exponent of at least 1.
    const int Q1 = SlumpaHeltal(2, P1 - 1, 0);
    const int Q2 = SlumpaHeltal(2, P2 - 1, Q1);
    // Unlike type 26 the difference may be 1 here, and then the letter stands without an exponent.
    const auto del = [](const QString& X, int e) { return e > 1 ? Pot(X, e) : X; };
    const QString svar = Txt("#ÓSvar: ", del(A, P1 - Q1), del(B, P2 - Q2), "Ò#", NyRad());
    const QString F = Txt("ß", Pot(A, P1), Pot(B, P2), "÷", Pot(A, Q1), Pot(B, Q2), "¶");
    const QString G = Txt("ß", Pot(A, P1), "÷", Pot(A, Q1), "¶ · ß", Pot(B, P2), "÷", Pot(B, Q2), "¶");
    SkrivUppgift(Nr, Txt("Dividera ", "#", F, " # ", NyRad()),
                 Txt("(Uttrycket fås tex om ", "#", G, "#", " multipliceras. ", NyRad(), "#", F, "  = ", G, " ",
                     " = # #", A, "^", P1, "-", Q1, "» · ", B, "^", P2, "-", Q2, "»)# ", NyRad(), svar),
                 svar, 4, 11);
}

// Three letters stand in the numerator, but only two of them below, together with a number. One
// loop builds the question and each step of the solution in parallel, so all of them keep the same
// letter order. With k = 4, exponents 7, 11, 5 over 3, none, 2, the answer is 0.25x^4y^11z^3.
void frmRationellAlgebra::Nr28(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr28)) return;
    static const char* const trior[] = {"abc", "xyz", "deg", "hkm", "pqr", "stu"};
    int t = SH(1, 6);
    // The draw has already taken place and is replaced by 2, the place of "xyz" in the table.
    if (Flaggor().VanligaBeteckningar) t = 2;
    const QString trio = QString::fromUtf8(trior[t - 1]);
    const QString L[3] = {TeckenPå(trio, 1), TeckenPå(trio, 2), TeckenPå(trio, 3)};
    int e[3], d[3];
    e[0] = SH(5, 12);
    e[1] = SH(5, 12, e[0]);
    e[2] = SH(5, 12, e[0], e[1]);
    // At most e - 2 is taken away, so each divided letter keeps an exponent of at least 2.
    for (int i = 0; i < 3; ++i) d[i] = SH(2, e[i] - 2);
    // Index of the letter that is missing from the denominator.
    const int p = SH(1, 3) - 1;
    const int k = Nämnartal();
    QString täljare, nämnare = Txt(k);
    // Y is the product of separate fractions, Z the same with decimal and exponent differences,
    // and W the answer. Each starts with the number part 1/k.
    QString Y = Txt(Bråk(1, k)), Z = TalTillSträng(1.0 / k, 2, false), W = Z;
    for (int i = 0; i < 3; ++i) {
        täljare += Pot(L[i], e[i]);
        // This letter has nothing to divide by: it is written over 1 in Y, keeps its full exponent
        // in Z and W, and must skip the denominator line below.
        if (i == p) {
            Y += Txt(" · ", Bråk(Pot(L[i], e[i]), 1));
            Z += Txt(" · ", Pot(L[i], e[i]));
            W += Pot(L[i], e[i]);
            continue;
        }
        nämnare += Pot(L[i], d[i]);
        Y += Txt(" · ", Bråk(Pot(L[i], e[i]), Pot(L[i], d[i])));
        // The minus with blanks for the first letters, without for the last.
        const bool medBlanker = i == 0 || (i == 1 && p == 2);
        Z += Txt(" · ", L[i], "^", e[i], medBlanker ? " - " : "-", d[i], "»");
        W += Pot(L[i], e[i] - d[i]);
    }
    const QString F = Bråk(täljare, nämnare);
    SkrivUppgift(Nr, Txt("#Förenkla  ", F, "# ", NyRad()),
                 Txt("(Uttrycket kan fås om tex #", Y, "# multipliceras.) ", NyRad(), "#", F, " = ", Y, " = # # ", Z,
                     " = # #", W, "# ", NyRad(), "#ÓSvar: ", W, "Ò# ", NyRad(), NyRad()),
                 Txt("#ÓSvar: ", W, "Ò# ", NyRad()), 5, 18);
}

void frmRationellAlgebra::Nr43(Byte& Nr, bool Kort) {
    // The result is kept instead of tested at once, because the title below has to be set before
    // the method may end.
    const bool vidare = HuvudMedListrubrik(Nr, Kort, kNr43);
    // The marked-up title stays after every run that is not header-only.
    if (!Kort) Plats(Nr).Uppgiftsrubrik = QString::fromUtf8(kNr43.listform.egenText);
    if (!vidare) return;
    const QString L = MinusBokstav();
    const QString svar = Txt("Ó#Svar: -", L, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Dividera ß", L, "÷-1¶# ", NyRad()),
                 Txt(svar, "(Ett sätt är att förlänga bråket med -1. ", NyRad(), "#ß", L, "÷-1¶ = ß(-1)·", L,
                     "÷(-1)·(-1)¶ = ß -", L, "÷1¶ = -", L, ")# "),
                 svar, 2, 11);
}

// Dividing by -1 changes the sign of both terms. B is the drawn binomial, N its terms with changed
// signs and R the same value with the positive term first: x - 3 gives -x + 3 and then 3 - x.
void frmRationellAlgebra::Nr44(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr44)) return;
    const QString L = MinusBokstav();
    const int c = SH(2, 13);
    const bool först = SH(1, 2) == 1;
    const QString B = först ? Txt(L, " - ", c) : Txt(c, " - ", L);
    const QString N = först ? Txt("-", L, " + ", c) : Txt("-", c, " + ", L);
    const QString R = först ? Txt(c, " - ", L) : Txt(L, " - ", c);
    const QString svar = Txt("Ó#Svar: ", R, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Dividera ß", B, "÷-1¶# "),
                 Txt("(Ett sätt är att förlänga bråket med -1.) ", NyRad(), "#ß", B, "÷-1¶ = ß(-1)·(", B,
                     ")÷(-1)·(-1)¶ = # ", "#ß ", N, "÷1¶ = ", N, " = ", R, "# ", NyRad(), svar),
                 svar, 3, 11);
}

void frmRationellAlgebra::Nr45(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr45)) return;
    const QString L = MinusBokstav();
    const int c = SH(2, 13);
    // P is what stands inside the final -( ). M is filled only for a difference, where the terms
    // change places so that the positive one comes first: x - 3 = (-1)·(- x + 3) = (-1)·(3 - x) =
    // -(3 - x). For a sum both terms turn negative, N is already final and the empty M drops that
    // step.
    QString B, N, M, P;
    switch (SH(1, 4)) {
    case 1: B = Txt(L, " + ", c), N = P = Txt("-", L, " - ", c); break;
    case 2: B = Txt(c, " + ", L), N = P = Txt("-", c, " - ", L); break;
    case 3: B = Txt(L, " - ", c), N = Txt("- ", L, " + ", c), M = P = Txt(c, " - ", L); break;
    default: B = Txt(c, " - ", L), N = Txt("- ", c, " + ", L), M = P = Txt(L, " - ", c); break;
    }
    const QString svar = Txt("Ó#Svar: -(", P, ")Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Bryt ut -1 ur binomet ", B, "# ", NyRad()),
                 Txt("#", B, " = # #", "(-1)·(", N, ")", M.isEmpty() ? QString() : Txt(" = # #(-1)·(", M, ")"),
                     " =# # -(", P, ")# ", NyRad(), svar),
                 svar, 3, 11);
}

// Numerator and denominator are the same difference in opposite order, so T equals (-1)·(D) and
// the binomial cancels. The answer is -1 whatever letter, number or order is drawn; only the
// question varies.
void frmRationellAlgebra::Nr46(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr46)) return;
    const QString L = MinusBokstav();
    const int c = SH(2, 13);
    const bool först = SH(1, 2) == 1;
    const QString T = först ? Txt(L, " - ", c) : Txt(c, " - ", L);
    const QString D = först ? Txt(c, " - ", L) : Txt(L, " - ", c);
    const QString svar = Txt("Ó#Svar: -1 Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Förenkla ß", T, "÷", D, "¶# ", NyRad()),
                 Txt("Bryt ut -1 ur binomet i täljaren ", NyRad(), "#ß", T, "÷", D, "¶ = # ", "#ß(-1)·(", D, ")÷", D,
                     "¶ # ", NyRad(), "Förkorta med (", D, ") ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
