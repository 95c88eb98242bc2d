// Products with trinomials (48 a binomial times a trinomial, 49 two
// trinomials) and the cube rule: derived on a and b (50), applied to a
// letter and a number (51) and to two powers with coefficients (52).

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/falt.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cstdlib>

namespace zok {

using parenteser::Huvudet;

namespace {

QString Siffra(int n) { return QString::number(n); }

// The letter of 48, 49 and 51 (and of 52, medMN false): a range drawn
// among a-c, p-q, m-n (not for 52) and x-z, then a letter of it; "x" when
// only the usual letters are wanted (the draws still take place).
QString BokstavUrIntervall(bool medMN) {
    // Without m-n only three ranges remain, so a drawn 3 is moved on to entry 4, x-z. slag counts
    // from 1 and the two tables from 0, and their entries must stay paired.
    const int r = medMN ? SH(1, 4) : SH(1, 3);
    const int slag = !medMN && r == 3 ? 4 : r;
    static const char* const första[] = {"a", "p", "m", "x"};
    static const char* const sista[] = {"c", "q", "n", "z"};
    const QString L = SlumpaBokstav(första[slag - 1], sista[slag - 1], false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : L;
}

// 48, 49: two parentheses of the powers 0, 1 and 2 in random order, the
// first term of each positive; in 48 one later term removed.
void Trinom(Byte Nr, bool binom) {
    const QString L = BokstavUrIntervall(true);
    // Indices 1-3 belong to the first parenthesis and 4-6 to the second, in both E (exponents) and
    // K (coefficients). A power occurs once per parenthesis, so neither holds like terms.
    Fält<int, 1, 6> E, K;
    const QString d1 = SlumpaSiffror(3, true);
    for (int p = 1; p <= 3; ++p) E[p] = TeckenNummer(p, d1).toInt();
    const QString d2 = SlumpaSiffror(3, true);
    for (int p = 4; p <= 6; ++p) E[p] = TeckenNummer(p - 3, d2).toInt();
    for (int p = 1; p <= 6; ++p) K[p] = SH(-5, 5, 0);
    // With both leading coefficients positive, the product K[1]·K[4] that opens the expansion is
    // positive too.
    K[1] = std::abs(K[1]);
    K[4] = std::abs(K[4]);
    // Index 4 is kept out of the draw because it leads the second parenthesis. A 2 or 3 shortens
    // the first parenthesis, a 5 or 6 the second, so the binomial may stand on either side.
    if (binom) K[SH(2, 6, 4)] = 0;

    const auto parentes = [&](int från) {
        return Txt("(", Term(true, K[från], L, Siffra(E[från])), Term(false, K[från + 1], L, Siffra(E[från + 1])),
                   Term(false, K[från + 2], L, Siffra(E[från + 2])), ")");
    };
    const QString parenteser = Txt(parentes(1), parentes(4));
    QString produkter;
    // C[e] gathers the coefficient of power e. Two exponents of at most 2 give a sum of at most 4,
    // so the bounds 0-4 are enough.
    Fält<int, 0, 4> C;
    for (int e = 0; e <= 4; ++e) C[e] = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 4; j <= 6; ++j) {
            // The products are listed here unmerged, while C merges those of equal power: in (2 +
            // 3x²)(4 - 3x + x²), power 2 gets 2·1 + 3·4 = 14.
            produkter += Term(i == 1 && j == 4, K[i] * K[j], L, Siffra(E[i] + E[j]));
            C[E[i] + E[j]] += K[i] * K[j];
        }
    QString svar;
    // Powers that cancelled are skipped, and svar.isEmpty() marks whichever term is written first.
    // The example above ends as 3x⁴ - 9x³ + 14x² - 6x + 8.
    for (int e = 4; e >= 0; --e)
        if (C[e] != 0) svar += Term(svar.isEmpty(), C[e], L, Siffra(e));
    const QString svarsrad = Txt("ÓSvar:  #", svar, "#Ò ", NyRad());
    const QString lösning =
        Txt("(Varje term i första parentesen skall multipliceras med var och en i den andra.) ", NyRad(), "#",
            parenteser, "# ", NyRad(), produkter, " ", NyRad(), "# # ", NyRad(), "#", svar, "# ", NyRad(), svarsrad);
    SkrivUppgift(Nr, Txt("Multiplicera parenteserna ", NyRad(), "#", parenteser, "# ", NyRad(), NyRad()), lösning,
                 svarsrad, binom ? 10 : 12, 17);
}

// Used by 51 and 52. Only the terms with an odd power of b differ in sign. Nr50 spells out its own
// strings, so a change of notation has to be made there as well.
const QString kPlusformeln = QStringLiteral("(a + b)³ = a³ + 3a²b + 3ab² + b³");
const QString kMinusformeln = QStringLiteral("(a - b)³ = a³ - 3a²b + 3ab² - b³");

}  // namespace

constexpr Uppgiftshuvud kNr48 = Huvudet(72, "Mult (2+3x²)(4-3x+x²) ", "S3tTSYEN", 7, "C",
                                        "Multiplicera ett binom med ett trinom. Slumpad innebördes ordning.  ");

void frmParenteser::Nr48(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr48)) return;
    Trinom(Nr, true);
}

constexpr Uppgiftshuvud kNr49 =
    Huvudet(72, "Mult (2x+3x²-7)(4-3x+x²) ", "S3tTSYEN", 7, "C", "Multiplicera två trinom ");

void frmParenteser::Nr49(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr49)) return;
    Trinom(Nr, false);
}

constexpr Uppgiftshuvud kNr50 =
    Huvudet(72, "´´Kubera´´ (a+b)³ alt (a-b)³  ", "S3tTSYEN", 5, "CM",
            "Binomen (a+b)³ alt (a-b)³ skall ´´kuberas´´. Kan användas som formel. Finns i formelbladet. ");

void frmParenteser::Nr50(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr50)) return;
    const bool plus = SH(1, 2) == 1;
    const QString Q1 = plus ? "(a + b)³ " : "(a - b)³ ";
    const QString Q2 = plus ? "(a + b)(a + b)(a + b) " : "(a - b)(a - b)(a - b) ";
    const QString Q3 = plus ? "(Första " : "(Andra ";
    const QString Q4 = plus ? "(a + b)(a² + 2ab + b²) " : "(a - b)(a² - 2ab + b²) ";
    // Q4 multiplied out, first a times the square and then b times it. Collecting like terms gives
    // Q6: for minus, -2a²b - a²b = -3a²b and ab² + 2ab² = 3ab².
    const QString Q5 = plus ? "a³ + 2a²b + ab² + a²b + 2ab² + b³ " : "a³ - 2a²b + ab² - a²b + 2ab² - b³ ";
    const QString Q6 = plus ? "a³ + 3a²b + 3ab² + b³ " : "a³ - 3a²b + 3ab² - b³ ";
    const QString svar = Txt("#ÓSvar: ", Q6, "Ò# ", NyRad());
    const QString lösning =
        Txt("#", Q2, "# ", NyRad(), Q3, "kvadreringsregeln mellan de sista parenteserna ger) ", NyRad(), "#", Q4,
            "# ", NyRad(), "#", Q5, "# ", NyRad(), Q6, NyRad(), svar,
            "(Resultatet kan användas som en formel när man skall beräkna ett binom upphöjt i tre. Formeln står i "
            "formelbladet.)  ",
            NyRad());
    SkrivUppgift(Nr, Txt("#Utveckla ", Q1, "# ", NyRad()), lösning, svar, 8, 18);
}

constexpr Uppgiftshuvud kNr51 = Huvudet(72, "Ber (2-x)³ mha kubregel ", "S3tTSYEN", 6, "CM",
                                        "Binom med en variabel och ett tal. Plus eller minus emellan. Uppgift att "
                                        "beräkna binomet upphöjt i tre mha formeln för #(a +/- b)³.#  ");

void frmParenteser::Nr51(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr51)) return;
    const QString L = BokstavUrIntervall(true);
    // One draw settles both sign and order: odd is plus and even is minus, while 1-2 put the
    // letter first and 3-4 the number. So 2 gives (x - J)³ and 3 gives (J + x)³.
    const int G = SH(1, 4);
    const int J = SH(1, 6);
    const bool plus = G % 2 == 1;
    const QString t = plus ? " + " : " - ", t3 = plus ? " + 3·" : " - 3·";
    const QString j = Siffra(J);
    const QString F = plus ? kPlusformeln : kMinusformeln;
    // s puts the sign on the terms with an odd power of b. J is at most 6, so the coefficients are
    // whole numbers up to 216, which a float holds exactly.
    const float f = static_cast<float>(J), s = plus ? 1.0f : -1.0f;
    const QString kv = QStringLiteral("²"), ku = QStringLiteral("³");
    QString B, X, P;
    if (G <= 2) {
        B = Txt("(", L, t, j, ")³ ");
        X = Txt(L, "·", L, "·", L, t3, L, "·", L, "·", j, " + 3·", L, "·", j, "·", j, t, j, "·", j, "·", j);
        // The arguments come in threes: coefficient, letter and power, with {} for an absent part.
        // J = 2 with minus gives x³ - 6x² + 12x - 8.
        P = Ekvation(1, L, ku, s * 3 * f, L, kv, 3 * f * f, L, {}, s * f * f * f, {}, {});
    } else {
        B = Txt("(", j, t, L, ")³ ");
        X = Txt(j, "·", j, "·", j, t3, j, "·", j, "·", L, " + 3·", j, "·", L, "·", L, t, L, "·", L, "·", L);
        // Now the number plays a and the letter b, so s falls on the terms in L and L³: J = 2 with
        // minus gives 8 - 12x + 6x² - x³.
        P = Ekvation(f * f * f, {}, {}, s * 3 * f * f, L, {}, 3 * f, L, kv, s, L, ku);
    }
    const QString svar = Txt("ÓSvar: #", P, "Ò# ", NyRad());
    const QString lösning = Txt("[Formeln ", NyRad(), "#", F, "# ger] ", NyRad(), "#", B, " = # ", NyRad(), "#", X,
                                " =# ", NyRad(), "#", P, "# ", NyRad(), svar, NyRad());
    SkrivUppgift(Nr, Txt("Använd formeln #", F, "# till att utveckla uttrycket #", B, "# ", NyRad(), NyRad()),
                 lösning, svar, 5, 19);
}

constexpr Uppgiftshuvud kNr52 = Huvudet(
    72, "Ber (2x³-3x)³ ", "S3tTSYEN", 7, "CM",
    "Binomets termer har variabel med exponent #(1-3).# Båda har också koefficient #(2-5).# Plus eller minus "
    "emellan. Uppgift att beräkna binomet upphöjt i tre utan ´´ledtråd´´. ");

void frmParenteser::Nr52(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr52)) return;
    const QString L = BokstavUrIntervall(false);
    const bool plus = SH(1, 2) == 1;
    const int k1 = SH(2, 5);
    const int k2 = SH(2, 5, k1);
    const int e1 = SH(1, 3);
    // The result's exponents 3·e1, 2·e1 + e2, e1 + 2·e2 and 3·e2 lie e2 - e1 apart, so different
    // e1 and e2 keep the four terms from merging.
    const int e2 = SH(1, 3, e1);
    const QString T1 = Term(true, k1, L, Siffra(e1)), T2 = Term(true, k2, L, Siffra(e2));
    // Only here does a minus enter through the coefficient. T1, T2 and A1-A4 are built from
    // positive numbers, and s1 and s3 supply the signs between them.
    const QString B = Txt("(", T1, Term(false, plus ? k2 : -k2, L, Siffra(e2)), ")^3» ");
    const QString A1 = Term(true, k1 * k1 * k1, L, Siffra(3 * e1));
    // For (2x³ - 3x)³ this is 3·2²·3 = 36 with exponent 2·3 + 1 = 7, and P becomes 8x⁹ - 36x⁷ +
    // 54x⁵ - 27x³.
    const QString A2 = Term(true, 3 * k1 * k1 * k2, L, Siffra(2 * e1 + e2));
    const QString A3 = Term(true, 3 * k1 * k2 * k2, L, Siffra(e1 + 2 * e2));
    const QString A4 = Term(true, k2 * k2 * k2, L, Siffra(3 * e2));
    const QString s1 = plus ? " + " : " - ", s3 = plus ? " + 3·" : " - 3·";
    const QString P = Txt(A1, s1, A2, " + ", A3, s1, A4);
    const QString X = Txt(T1, "·", T1, "·", T1, s3, T1, "·", T1, "·", T2, " + # ", "#3·", T1, "·", T2, "·", T2, s1,
                          T2, "·", T2, "·", T2);
    // The factors stand in the same order as in X, so T1 can be read for each a and T2 for each b;
    // keep the two in step.
    const QString mall = plus ? "a·a·a + 3·a·a·b + 3·a·b·b + b·b·b" : "a·a·a - 3·a·a·b + 3·a·b·b - b·b·b";
    const QString svar = Txt("ÓSvar: #", P, "Ò# ", NyRad());
    const QString lösning =
        Txt("[Formeln ", NyRad(), "#", plus ? kPlusformeln : kMinusformeln, " = # ", NyRad(), "#", mall, " # ger] ",
            NyRad(), "#", B, " = # ", NyRad(), "#   #", NyRad(), "#", X, " =# ", NyRad(), "#   #", NyRad(), "#", P,
            "# ", NyRad(), svar, NyRad());
    SkrivUppgift(Nr, Txt("#Utveckla uttrycket  # #", B, "# ", NyRad(), NyRad()), lösning, svar, 7, 17);
}

}  // namespace zok
