// Powers of products and of powers written without brackets (types 34-39).

#include "topics/algebramedexponenter/algebramedexponenter.h"
#include "topics/algebramedexponenter/algebramedexponenter_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace algebramedexponenter;

namespace {

// Two neighbouring letters, from a to e or from p to z; x and y for the
// usual letters.
void GrannBokstäver(QString& L1, QString& L2) {
    // The upper bounds stop one short of the last letter because the second letter is kod + 1: 100
    // gives d and e, 121 gives y and z. The third argument, 2, lies outside both ranges and
    // excludes nothing.
    const int kod = SH(1, 2) == 1 ? SlumpaHeltal(97, 100, 2) : SlumpaHeltal(112, 121, 2);
    L1 = Tecken(kod);
    L2 = Tecken(kod + 1);
    // The flag replaces the letters after the draws, so the same draws are made whether it is on
    // or off.
    if (Flaggor().VanligaBeteckningar) {
        L1 = QStringLiteral("x");
        L2 = QStringLiteral("y");
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr34{
    .version = 72,
    .rubrik = "Skriv (2a)³ utan parentes",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Variabel med koefficient allt inom parentes upphöjt i en exponent. Skall skrivas utan parentes. ",
};

// Raises both the coefficient and the letter to N. With C = 2 and N = 3 the solution goes from 2a
// · 2a · 2a through 2·2·2 · a·a·a to 8a³. When Huvud returns false the method ends before it has
// drawn anything.
void frmAlgebraMedExponenter::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    const QString L = Bokstav();
    const int C = SH(2, 4);
    // Leaving out C rules out (2a)², where 2·2 and 2² are both 4 and multiplying instead of
    // raising would give the right number by chance. P is then at most 3^4 = 81.
    const int N = SH(2, 4, C);
    const int P = Heltalspotens(C, N);
    const QString svar = Txt("#ÓSvar: ", P, Upph(L, N), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv #(", C, L, ")^", N, "»# utan parentes ", NyRad()),
                 Txt("#[(", C, L, ")^", N, "» = ", Kedja(Txt(C, L), N, " · "), " = ##", Kedja(Txt(C), N), " · ",
                     Kedja(L, N), " = ", P, Upph(L, N), " ]# ", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr35{
    .version = 72,
    .rubrik = "Skriv (2ab)³ utan parentes",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Produkt mellan koefficient och två olika variabler allt inom parentes upphöjt i en exponent. "
                   "Skall skrivas utan parentes. ",
};

void frmAlgebraMedExponenter::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    static constexpr const char* kPar[4][2] = {{"a", "b"}, {"d", "e"}, {"p", "q"}, {"x", "y"}};
    // The draw starts at 1, hence the index par - 1. The fourth pair is x and y, so these letters
    // can turn up without the flag too.
    const int par = SH(1, 4);
    QString L1 = QString::fromUtf8(kPar[par - 1][0]), L2 = QString::fromUtf8(kPar[par - 1][1]);
    if (Flaggor().VanligaBeteckningar) {
        L1 = QStringLiteral("x");
        L2 = QStringLiteral("y");
    }
    const int C = SH(2, 4);
    const int N = SH(2, 4, C);
    // With C = 3 and N = 2, P is 9, and (3ab)² becomes 3ab · 3ab, then 3·3 · a·a · b·b, then
    // 9a²b².
    const int P = Heltalspotens(C, N);
    const QString svar = Txt("#ÓSvar: ", P, Upph(L1, N), Upph(L2, N), " Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv #(", C, L1, L2, ")^", N, "»# utan parentes ", NyRad()),
                 Txt("#[(", C, L1, L2, ")^", N, "» = ", Kedja(Txt(C, L1, L2), N, " · "), " = ##", Kedja(Txt(C), N),
                     " · ", Kedja(L1, N), " · ", Kedja(L2, N), " = ##", P, Upph(L1, N), Upph(L2, N), " ]# ", NyRad(),
                     svar),
                 svar, 4, 11);
}

constexpr Uppgiftshuvud kNr36{
    .version = 60,
    .rubrik = "Skriv (a²)³ som en potens av a ",
    .sökmärken = Sök(kNivåer, 4, "BCD"),
    .beskrivning = "Variabel med exponent inom parentes upphöjt i ny exponent. Upptäck att man skall multiplicera "
                   "exponenterna. ",
};

void frmAlgebraMedExponenter::Nr36(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    QString L = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), false);
    if (Flaggor().VanligaBeteckningar) L = QStringLiteral("x");
    const int M = SH(2, 4);
    // N differs from M to keep out (a²)², where 2 + 2 and 2 · 2 are both 4. In the pairs that
    // remain, adding the exponents gives a wrong answer. MN is 6, 8 or 12.
    const int N = SH(2, 4, M);
    const int MN = M * N;
    // The letter MN times in N groups of M.
    QString grupper = L;
    // When separator j is placed, j letters are already written, so a wide separator goes in after
    // every full group of M. With M = 2 and N = 3 it falls at j = 2 and 4, giving a·a · a·a · a·a.
    // Stopping at MN - 1 avoids a separator at the end.
    for (int j = 1; j <= MN - 1; ++j) grupper += Txt(j % M == 0 ? " · " : "·", L);
    const QString svar = Txt("ÓSvar:Ò #Ó", Upph(L, MN), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv #(", Upph(L, M), ")", "^", N, "»# som en potens av ", L, ". "),
                 Txt(svar, "[", N, "-an efter parentesen innebär att man skall multiplicera ", NyRad(), " #",
                     Kedja(Upph(L, M), N, " · "), " = #", NyRad(), "#", grupper, " = # ", NyRad(), "#", L, "^", M, "·",
                     N, "»# ", NyRad(),
                     "Tydligen skall man här multiplicera exponenten inne i parentesen med exponenten utanför. ",
                     NyRad(), "Kan skrivas som en formel (´´potensräkningslag´´) ", NyRad(), "#(a^m»)^n» = a^m·n»]# "),
                 svar, 3, 16);
}

constexpr Uppgiftshuvud kNr37{
    .version = 60,
    .rubrik = "Skriv (a²b³)³ utan parentes ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Två variabler med varsin exponent inom parentes upphöjd i ny exponent. ",
};

void frmAlgebraMedExponenter::Nr37(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    QString L1, L2;
    GrannBokstäver(L1, L2);
    const int M1 = SH(2, 4);
    const int M2 = SH(2, 4, M1);
    // The three exponents use up the values 2, 3 and 4, so N is whatever M1 and M2 left over. A
    // narrower range would leave N nothing to draw. With M1 = 2, M2 = 4 and N = 3, (a²b⁴)³ becomes
    // a⁶b¹².
    const int N = SH(2, 4, M1, M2);
    const QString R = Txt("ÓSvar:Ò Ó", Upph(L1, M1 * N), Upph(L2, M2 * N), "Ò ", NyRad());
    // The factor with a visible · between its powers, repeated N times in the solution; the
    // question writes the same factor without the sign.
    const QString par = Txt(Upph(L1, M1), "·", Upph(L2, M2));
    SkrivUppgift(Nr,
                 Txt("Skriv #(", Upph(L1, M1), Upph(L2, M2), ")", "^", N,
                     "»# utan parentes och så enkelt som möjligt. "),
                 Txt(R, "(", N, "-an efter parentesen innebär att man skall multiplicera ", NyRad(), " #",
                     Kedja(par, N, " · "), " = #", NyRad(), "#", Kedja(Upph(L1, M1), N), " · ", Kedja(Upph(L2, M2), N),
                     " = #", NyRad(), "#", L1, "^", M1, "·", N, "» · ", L2, "^", M2, "·", N, "»# ", NyRad(),
                     "Båda exponenterna i parentesen skall multipliceras med exponenten utanför.) "),
                 Txt("#", R, "# ", NyRad()), 3, 18);
}

constexpr Uppgiftshuvud kNr38{
    .version = 60,
    .rubrik = "Skriv (a²b)³ utan parentes ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning =
        "Inom parentes två variabler varav bara en med exponent, allt inom parentes upphöjt i ny exponent. ",
};

void frmAlgebraMedExponenter::Nr38(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    QString L1, L2;
    GrannBokstäver(L1, L2);
    int M1 = 0, M2 = 0;
    // Exactly one of the two exponents is 1.
    do {
        // Both come from 1, 3, 4 and 5. As M2 also excludes M1 they cannot both be 1, so the loop
        // only has to reject pairs without a 1.
        M1 = SH(1, 5, 2);
        M2 = SH(1, 5, 2, M1);
    } while (M1 != 1 && M2 != 1);
    // Since 2 is kept out of M1 and M2, it always remains as a possible N, even when they are 1
    // and 3 or 1 and 4.
    const int N = SH(2, 4, M1, M2);
    // The letter whose exponent is 1 and therefore unwritten; the solution explains that it can be
    // written with the exponent 1.
    const QString X = M1 == 1 ? L1 : L2;
    // N is at least 2, so the letter without an exponent also ends up with one: a³b squared gives
    // a⁶b².
    const QString svar = Txt("ÓSvar:Ò #Ó", Upph(L1, M1 * N), Upph(L2, M2 * N), "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Skriv (", L1, M1 > 1 ? Upph(QString(), M1) : QString(), L2,
                     M2 > 1 ? Upph(QString(), M2) : QString(), ")", "^", N,
                     "» utan parentes och så enkelt som möjligt. "),
                 Txt(svar, "[", X, " kan skrivas ", X, "^1» (", X, " upphöjt i ett). ", NyRad(),
                     "Båda exponenterna i parentesen skall multipliceras med exponenten utanför ", NyRad(), "#", L1,
                     "^", M1, "·", N, "» · ", L2, "^", M2, "·", N, "»# ", "]", NyRad()),
                 svar, 3, 11);
}

constexpr Uppgiftshuvud kNr39{
    .version = 60,
    .rubrik = "Skriv (3a²b)³ utan parentes ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Inom parentes två variabler med exponent. Dessutom har de en koefficient.  Allt inom parentes "
                   "upphöjt i ny exponent. ",
};

void frmAlgebraMedExponenter::Nr39(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    QString L1, L2;
    GrannBokstäver(L1, L2);
    const int M1 = SH(2, 5);
    const int M2 = SH(2, 5, M1);
    // M1 and M2 can take away at most two of the values 2, 3 and 4, so at least one is left for N.
    const int N = SH(2, 4, M1, M2);
    // The coefficient is drawn without exclusions and may equal any of the exponents. P is at most
    // 5^4 = 625.
    const int C = SH(2, 5);
    const int P = Heltalspotens(C, N);
    const QString svar = Txt("ÓSvar:Ò #Ó", P, Upph(L1, M1 * N), Upph(L2, M2 * N), "Ò# ", NyRad());
    // The solution gives the coefficient the exponent 1, so that the same rule covers all three
    // factors: for (3a²b⁴)³ it shows 3^1·3, a^2·3 and b^4·3, which is 27a⁶b¹².
    SkrivUppgift(Nr,
                 Txt("Skriv #(", C, Upph(L1, M1), Upph(L2, M2), ")", "^", N,
                     "»# utan parentes och så enkelt som möjligt. "),
                 Txt(svar, "[", C, " kan skrivas ", C, "^1» (", C, " upphöjt i ett). ", NyRad(),
                     "Alla exponenterna i parentesen skall multipliceras med exponenten utanför ", NyRad(), "#", C,
                     "^1·", N, "»", " · ", L1, "^", M1, "·", N, "» · ", L2, "^", M2, "·", N, "»# ", "]", NyRad()),
                 svar, 3, 11);
}

}  // namespace zok
