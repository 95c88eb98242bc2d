// Products and sums of powers of one base, and a coefficient before a
// power (types 13-24).

#include "topics/algebramedexponenter/algebramedexponenter.h"
#include "topics/algebramedexponenter/algebramedexponenter_intern.h"

#include "core/delbarhet.h"
#include "core/falt.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace algebramedexponenter;

constexpr Uppgiftshuvud kNr13{
    .version = 60,
    .rubrik = "Multiplicera b² · b³ ",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Multiplikation mellan potenser med samma bas. Exponenterna skall adderas. ",
};

void frmAlgebraMedExponenter::Nr13(Byte& Nr, bool Kort, const Valfria&) {
    // When Huvud returns false the method stops before a letter or number is drawn and before
    // SkrivUppgift is reached. The other types here start with the same guard.
    if (!Huvud(Nr, Kort, kNr13)) return;
    const QString L = Bokstav();
    int E1 = 0, E2 = 0;
    // Pairs with a sum of at most 7: {2,3}, {2,4}, {2,5}, {3,4}.
    do {
        // Arguments after the two bounds are values the draw must avoid. The 6 lies outside 2-5
        // and so shuts out nothing, while E1 in the next draw keeps the exponents different.
        // Drawing 2 and 3 gives 5 and passes; 3 and 5 give 8, and both are drawn again.
        E1 = SlumpaHeltal(2, 5, 6);
        E2 = SlumpaHeltal(2, 5, E1);
    } while (E1 + E2 >= 8);
    // The answer row is built once and used twice: as the opening of the solution and as the
    // separate answer given to SkrivUppgift. The two therefore can't disagree.
    const QString svar = Txt("ÓSvar:Ò Ó", Upph(L, E1 + E2), "Ò ", LF());
    // For exponents 2 and 3 the solution shows the letter repeated twice and three times, then the
    // letter raised to 2+3. The "^" opens the exponent and "»" closes it, so the whole sum stands
    // raised.
    const QString lösning =
        Txt(svar, "[Uppgiften kan skrivas #", Kedja(L, E1), " · ", Kedja(L, E2), " = ##", L, "^", E1, "+", E2, "»# ",
            LF(), "När man multiplicerar potenser med samma bas adderar man alltså exponenterna.  ", NyRad(),
            "Kan skrivas som en formel (´´potensräkningslag´´) ", NyRad(), " #a^m» · a^n» = a^m+n»]# ");
    SkrivUppgift(Nr, Txt("Multiplicera potenserna #", Upph(L, E1), " · ", Upph(L, E2), "# "), lösning, svar, 1, 18);
}

namespace {

// Three different exponents of 2-7, the first never 6.
void TreExponenter(int& E1, int& E2, int& E3) {
    // The order of the draws matters, since each later one shuts out the values already set. The
    // range 2-7 holds six values, so at least four remain for the third draw.
    E1 = SlumpaHeltal(2, 7, 6);
    E2 = SlumpaHeltal(2, 7, E1);
    E3 = SlumpaHeltal(2, 7, E1, E2);
}

}  // namespace

constexpr Uppgiftshuvud kNr14{
    .version = 60,
    .rubrik = "Multiplicera b² · b³ · b² ",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Multiplikation mellan tre potenser med samma bas. ",
};

void frmAlgebraMedExponenter::Nr14(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const QString L = Bokstav();
    int E1 = 0, E2 = 0, E3 = 0;
    // The exponents add up to between 9 (2+3+4) and 18 (7+6+5), which is the exponent of the
    // answer.
    TreExponenter(E1, E2, E3);
    const QString svar = Txt("ÓSvar:Ò #Ó", Upph(L, E1 + E2 + E3), "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Multiplicera potenserna #", Upph(L, E1), " · ", Upph(L, E2), " · ", Upph(L, E3), " # "),
                 Txt(svar, "(Exponenterna adderas  #", L, "^", E1, "+", E2, "+", E3, "»)# "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr15{
    .version = 60,
    .rubrik = "Multiplicera b · b³ · b² ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Multiplikation mellan tre potenser med samma bas. En av faktorerna saknar exponent. ",
};

void frmAlgebraMedExponenter::Nr15(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const QString L = Bokstav();
    // Pos counts the factors from 1 to 3, hence the Pos - 1 when it picks an element of E. The 4
    // is outside the range.
    const int Pos = SlumpaHeltal(1, 3, 4);
    int E[3] = {0, 0, 0};
    TreExponenter(E[0], E[1], E[2]);
    // This must come after TreExponenter, which would otherwise overwrite the 1. Drawn exponents
    // are at least 2, so this factor alone has exponent 1. With Pos 2, the exponents 5, 3, 4
    // become 5, 1, 4.
    E[Pos - 1] = 1;
    QString faktorer;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) faktorer += QStringLiteral(" · ");
        // The factor with exponent 1 is written as the bare letter, which is the point of the
        // exercise. The solution below still writes its 1 in the sum, as in 5+1+4, and the answer
        // gets exponent 10.
        faktorer += E[i] == 1 ? L : Upph(L, E[i]);
    }
    const QString svar = Txt("ÓSvar:Ò #Ó", Upph(L, E[0] + E[1] + E[2]), "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", faktorer, "# "),
                 Txt(svar, "[Variabel utan exponent har 1 (en ´´osynlig etta´´) som exponent    #", L, "^", E[0], "+",
                     E[1], "+", E[2], "».]# "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr16{
    .version = 60,
    .rubrik = "Förenkla b²+b²+b²+b²",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Förenkla flera likadana potenser utan koefficient med plustecken emellan. Begreppet term i facit. ",
};

void frmAlgebraMedExponenter::Nr16(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const QString L = Bokstav();
    const int N = SlumpaHeltal(2, 5, 6);
    // Shutting out N keeps the number of terms different from the exponent, so a pupil can't mix
    // up the two in the answer. N = 4 and E = 3 give four terms b³ and the answer 4b³.
    const int E = SlumpaHeltal(3, 8, 10, N);
    const QString svar = Txt("ÓSvar:Ò #Ó", N, Upph(L, E), "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Förenkla uttrycket ", LF(), " #", Kedja(Upph(L, E), N, " + "), "# "),
                 Txt(svar, "(Med plus- eller minustecken emellan kallas talen TERMER. I detta fall ", "#", Upph(L, E),
                     "#- termer.) "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr17{
    .version = 60,
    .rubrik = "Förenkla p² + p + p³",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Termer, som består av potenser med samma bas men olika exponenter, går inte att förenkla. ",
};

void frmAlgebraMedExponenter::Nr17(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const QString L = Bokstav();
    // The three exponents must differ: two equal ones would give terms that can be combined, and
    // the fixed answer that nothing can be simplified would be false. Starting at 2 also means
    // that no term has the exponent 1.
    const int E1 = SlumpaHeltal(2, 9, 0);
    const int E2 = SlumpaHeltal(2, 9, E1);
    const int E3 = SlumpaHeltal(2, 9, E1, E2);
    const int T = SlumpaHeltal(0, 1, 2);
    // T decides which sign comes first. The expression gets one plus and one minus either way: +
    // then - for 0, - then + for 1.
    const char* S1 = T == 0 ? " + " : " - ";
    const char* S2 = T == 0 ? " - " : " + ";
    const QString svar = Txt("ÓSvar:Ò ÓGår inte att förenkla.Ò ", LF());
    SkrivUppgift(Nr, Txt("Förenkla #", Upph(L, E1), S1, Upph(L, E2), S2, Upph(L, E3), "# "),
                 Txt(svar,
                     "[Termer (plus eller minus emellan) kan inte ´´räknas ihop´´ om de är av olika slag. (Här #",
                     Upph(L, E1), "-,# #", Upph(L, E2), "-# #och ", Upph(L, E3), "-termer)]# "),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr18{
    .version = 60,
    .rubrik = "Förenkla a·a+a·a+a·a",
    .sökmärken = Sök(kNivåer, 5, "CD"),
    .beskrivning = "Först multiplikationerna till potenser. Sedan räkna ihop potenserna. ",
};

void frmAlgebraMedExponenter::Nr18(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const QString L = Bokstav();
    int E = 0, K = 0;
    // E is the number of letters in a term and K the number of terms, so E * K is the number of
    // letters in the question. The limit keeps that to at most 10: 2 and 5 pass, but 3 and 4 give
    // 12 and are drawn again.
    do {
        E = SlumpaHeltal(2, 5, 6);
        K = SlumpaHeltal(2, 5, E);
    } while (E * K >= 11);
    const QString P = Kedja(L, E);
    const QString svar = Txt("ÓSvar:Ò #Ó", K, Upph(L, E), "Ò# ", LF());
    // The solution first turns each product into a power and then adds the powers. The first power
    // is written by itself and " + power" follows K - 1 times, so K = 3 gives three terms. K is at
    // least 2, so the repeat count is never below 1.
    SkrivUppgift(Nr, Txt("Förenkla ", NyRad(), "#", Kedja(P, K, "+"), "# "),
                 Txt("(Först blir det) ", NyRad(), "#", Upph(L, E), " ", Txt("+ ", Upph(L, E), " ").repeated(K - 1),
                     " # ", NyRad(), svar, "(Som vanligt görs multiplikation före addition.)"),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr19{
    .version = 60,
    .rubrik = "Förenkla 7b³ - 4b³ + 2b³",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Förenkla. Plus och minus mellan likadana potenser med koefficienter. ",
};

void frmAlgebraMedExponenter::Nr19(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    // A is drawn first because it sets the upper bound of B and C. At its lowest, 7, they still
    // have 3, 4 and 5 to choose from.
    const int A = SlumpaHeltal(7, 15, 16);
    const int B = SlumpaHeltal(3, A - 2, 16);
    // Keeping C different from B means the last two terms never cancel, so the answer's
    // coefficient always differs from A.
    const int C = SlumpaHeltal(3, A - 2, B);
    const QString L = Bokstav();
    const int E = SlumpaHeltal(2, 9, 10);
    // C is at most A - 2 and B at least 3, so R is at least 5 and the answer never gets a zero,
    // negative or invisible coefficient. For example, 7 + 4 - 5 gives 6.
    const int R = B + A - C;
    const QString svar = Txt("ÓSvar:Ò #Ó", R, Upph(L, E), "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Förenkla #", A, Upph(L, E), " + ", B, Upph(L, E), " - ", C, Upph(L, E), "# "),
                 Txt(svar, "[Termer av samma slag kan ´´räknas ihop´´. ", LF(),
                     "Talet framför en potens kallas KOEFFICIENT. (Här talet ", R, ") ", LF(), "#", R, Upph(L, E),
                     "# är ett kortare skrivsätt för #", R, "·", Upph(L, E), ".]# ", LF()),
                 svar, 1, 11);
}

constexpr Uppgiftshuvud kNr20{
    .version = 60,
    .rubrik = "Skriv 7 · x³ enklare ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Innötning av det ´´osynliga´´ gångertecknet mellan koefficienten och bokstaven. ",
};

void frmAlgebraMedExponenter::Nr20(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const QString L = Bokstav();
    // The coefficient starts at 2 because a 1 would not be written out in the simplified form.
    const int K = SlumpaHeltal(2, 11, 12);
    const int E = SlumpaHeltal(2, 9, 7);
    const QString svar = Txt("ÓSvar:Ò #", K, "·", Upph(L, E), "  skrivs Ó", K, Upph(L, E), "Ò#  ", LF());
    SkrivUppgift(Nr, Txt("Skriv #", K, "·", Upph(L, E), "# på enklast möjliga sätt. "),
                 Txt(svar, "(Gångertecknet skrivs normalt inte ut.) "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr21{
    .version = 60,
    .rubrik = "Faktorisera 5y³",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "5y^3» betyder 5·y·y·y ",
};

void frmAlgebraMedExponenter::Nr21(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const QString L = Bokstav();
    // From 2 upwards Primtal keeps 2, 3, 5, 7 and 11.
    int K = SlumpaHeltal(2, 11, 12);
    while (!Primtal(K)) K = SlumpaHeltal(2, 11, 12);
    // K is prime by now. A composite number such as 6 could itself be split into 2·3, and the
    // answer would then not be the longest factorisation.
    const int E = SlumpaHeltal(2, 6, 7);
    // The "·" is put before each letter, so it also separates the coefficient from the first one.
    // K = 5 and E = 3 give 5·y·y·y.
    const QString svar = Txt("ÓSvar:Ò #", K, Upph(L, E), "  = Ó ", K, Txt("·", L).repeated(E), " Ò# ");
    SkrivUppgift(Nr, Txt("Faktorisera #", K, Upph(L, E), "# till så många faktorer som möjligt. "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr22{
    .version = 60,
    .rubrik = "Förenkla a·4·a·a·3·a ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Träning inför uppgifter av typen 2x^2»·5x^3». ",
};

void frmAlgebraMedExponenter::Nr22(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const QString L = Bokstav();
    const int N = SlumpaHeltal(5, 9, 10);
    Fält<bool, 0, 10> talPlats;
    // Both positions start at 2, so the product always begins with a letter. P2 is redrawn until
    // it is at least two places from P1, which leaves a letter between the numbers. With N at its
    // lowest, 5, each P1 still has a valid partner: 3 goes with 5, and 4 with 2.
    const int P1 = SlumpaHeltal(2, N, 15);
    talPlats(P1) = true;
    int P2 = SlumpaHeltal(2, N, 15);
    while (std::abs(P1 - P2) <= 1) P2 = SlumpaHeltal(2, N, 15);
    talPlats(P2) = true;
    const int C1 = SlumpaHeltal(2, 9, 10);
    const int C2 = SlumpaHeltal(2, 9, C1);
    QString produkt;
    bool först = true;
    // C1 goes to the leftmost number place whichever of P1 and P2 is lower, so the numbers stand
    // in the same order as in the solution's C1·C2. N = 6 with places 2 and 5, C1 = 4 and C2 = 3
    // gives a·4·a·a·3·a.
    for (int i = 1; i <= N; ++i) {
        if (!talPlats(i)) {
            produkt += L;
        } else {
            produkt += Txt(först ? C1 : C2);
            först = false;
        }
        if (i < N) produkt += QStringLiteral("·");
    }
    // Two of the N factors are numbers, leaving N - 2 letters. In the example above that is 12
    // times a to the power 4.
    const QString svar = Txt("ÓSvar:Ò #Ó", C1 * C2, Upph(L, N - 2), "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Skriv på enklaste sätt ", NyRad(), "#", produkt, " # "),
                 Txt(svar,
                     "(Upprepade multiplikationer kan utföras i vilken ordning som helst. Uttrycket kan skrivas ", LF(),
                     "#", C1, "·", C2, " · ", Kedja(L, N - 2), " = ##", C1 * C2, " · ", Upph(L, N - 2), " ", ")# "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr23{
    .version = 60,
    .rubrik = "Beräkna värdet av 2x³ ",
    .sökmärken = Sök(kNivåer, 3, "CH"),
    .beskrivning = "Exponenten gäller bara bokstaven - inte koefficienten. ",
};

void frmAlgebraMedExponenter::Nr23(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const QString L = Bokstav();
    // The three draws shut out one another within 2-4, so coefficient, exponent and value are
    // always 2, 3 and 4 in some order.
    const int K = SlumpaHeltal(2, 4, 5);
    const int E = SlumpaHeltal(2, 4, K);
    const int V = SlumpaHeltal(2, 4, K, E);
    // The power is taken before the coefficient is multiplied in. K = 2, E = 3 and V = 4 give 2·64
    // = 128, whereas raising the coefficient too would give 512. The answers range from 32 to 162.
    const int W = K * Heltalspotens(V, E);
    const QString svar = Txt("ÓSvar:Ò Ó", W, "Ò ", LF());
    SkrivUppgift(Nr, Txt("Beräkna värdet av uttrycket #", K, Upph(L, E), "# om ", L, " har värdet ", V, ". "),
                 Txt(svar, "(#", K, Upph(L, E), "# kan skrivas #", K, Txt("·", L).repeated(E), " # = ", K,
                     Txt("·", V).repeated(E), ") #  "),
                 svar, 1, 11);
}

constexpr Uppgiftshuvud kNr24{
    .version = 60,
    .rubrik = "Förenkla 6b³ - b³",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Ena potensen saknar koefficient (dvs = 1). ",
};

void frmAlgebraMedExponenter::Nr24(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const QString L = Bokstav();
    // With K at least 3, even the subtraction in variant 2 leaves a coefficient of 2 or more, so
    // the answer needs no invisible one.
    const int K = SlumpaHeltal(3, 8, 9);
    const int E = SlumpaHeltal(2, 8, K);
    const int M = SlumpaHeltal(1, 3, 4);
    QString uttryck;
    int R = 0;
    // All three variants end in an exponent that is still open after "^". The "»" that closes it
    // is added when the question is written, so a new variant must end the same way.
    if (M == 1) {
        uttryck = Txt(K, Upph(L, E), " + ", L, "^", E);
        R = K + 1;
    } else if (M == 2) {
        uttryck = Txt(K, Upph(L, E), " - ", L, "^", E);
        R = K - 1;
    } else {
        // Here the power without a coefficient comes first. With K = 6 the sum is still 7, as in
        // variant 1.
        uttryck = Txt(Upph(L, E), " + ", K, L, "^", E);
        R = K + 1;
    }
    const QString svar = Txt("ÓSvar:Ò #Ó", R, Upph(L, E), "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Förenkla ", NyRad(), "#", uttryck, "»# "),
                 Txt(svar, "(En potens utan koefficient har en ´´osynlig etta´´ framför sig.) "), svar, 0, 11);
}

}  // namespace zok
