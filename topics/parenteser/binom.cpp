// Products of two binomials: four letters (20, 21), a letter term and a
// constant in each (22, 23), fractions of two letters (24).

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/delbarhet.h"
#include "core/falt.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cstdlib>

namespace zok {

using parenteser::Bokstav;
using parenteser::Huvudet;
using parenteser::kLF;
using parenteser::Tecken;
using parenteser::Tecknet;

namespace {

// The four letters of 20 and 21; a, b, x, y when only the usual letters
// are wanted.
Fält<QString, 1, 4> FyraBokstäver() {
    // Character codes: 97-103 is a-g, 102-110 is f-n, 109-116 is m-t and 114-122 is r-z.
    // Neighbouring ranges overlap, and the codes drawn earlier are passed on to the later calls.
    // The four calls are made before the flag is read, so they run even when the fixed letters are
    // used.
    const int k1 = SlumpaHeltal(97, 103, 105);
    const int k2 = SlumpaHeltal(102, 110, 105, 108, k1);
    const int k3 = SlumpaHeltal(109, 116, 111, k1, k2);
    const int k4 = SlumpaHeltal(114, 122, k1, k2, k3);
    Fält<QString, 1, 4> L;
    if (Flaggor().VanligaBeteckningar) {
        L[1] = "a", L[2] = "b", L[3] = "x", L[4] = "y";
    } else {
        L[1] = Tecken(k1), L[2] = Tecken(k2), L[3] = Tecken(k3), L[4] = Tecken(k4);
    }
    return L;
}

// The question and the answer of 20 and 21 from the coefficients (±1) of
// the four terms.
struct FyraTermer {
    // Both strings carry their markup. The callers use svar twice, as the start of the worked
    // solution and as the answer itself.
    QString fråga, svar;
};
// Terms 1 and 2 form the first parenthesis, 3 and 4 the second. T writes a single term by giving
// its own letter exponent 1 and the other letters 0. P writes a product the same way with two
// exponents set to 1 and the coefficients multiplied. With k = 1, -1, 1, -1 and the letters a, b,
// x, y, the products get the signs +, -, -, + for ax, ay, bx, by.
FyraTermer FyraLetterProdukter(const Fält<QString, 1, 4>& L, const Fält<int, 1, 4>& k) {
    const auto T = [&L](bool först, int koeff, int i) {
        return Term(först, koeff, L[1], i == 1 ? "1" : "0", L[2], i == 2 ? "1" : "0", L[3], i == 3 ? "1" : "0", L[4],
                    i == 4 ? "1" : "0");
    };
    const auto P = [&L, &k](bool först, int i, int j) {
        const auto e = [i, j](int n) { return TalTillSträng(n == i || n == j ? 1 : 0, 0); };
        return Term(först, k[i] * k[j], L[1], e(1), L[2], e(2), L[3], e(3), L[4], e(4));
    };
    return {Txt("Multiplicera parenteserna ", kLF, "#(", T(true, k[1], 1), T(false, k[2], 2), ")(", T(true, k[3], 3),
                T(false, k[4], 4), ")#"),
            Txt("ÓSvar:Ò #Ó", P(true, 1, 3), P(false, 1, 4), P(false, 2, 3), P(false, 2, 4), "Ò# ", kLF)};
}

}  // namespace

constexpr Uppgiftshuvud kNr20 =
    Huvudet(60, "Multiplicera (a+b)(c+d) ", "S3tTSYEN", 4, "C",
            "Multiplikation mellan två binom. 4 olika variabler utan koefficient. Enbart plustecken i parenteserna. ");

void frmParenteser::Nr20(Byte& Nr, bool Kort) {
    // When Huvud returns false the method ends here, before anything is drawn or written.
    if (!Huvud(Nr, Kort, kNr20)) return;
    const auto L = FyraBokstäver();
    Fält<int, 1, 4> k;
    for (int i = 1; i <= 4; ++i) k[i] = 1;
    const FyraTermer t = FyraLetterProdukter(L, k);
    const QString lösning =
        Txt(t.svar,
            "[Båda termerna i första parentesen multipliceras med var och en av termerna i den andra. (´´ Första "
            "gånger första_ Första gånger andra_ Andra gånger första_ Andra gånger andra´´)] ");
    SkrivUppgift(Nr, t.fråga, lösning, t.svar, 0, 11);
}

constexpr Uppgiftshuvud kNr21 = Huvudet(60, "Multiplicera (a-b)(c-d) ", "S3tTSYEN", 4, "DC",
                                        "Multiplikation mellan två binom. 4 olika variabler utan koefficient. "
                                        "Minustecken i en eller båda parenteserna. ");

void frmParenteser::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const auto L = FyraBokstäver();
    const int val = SlumpaHeltal(1, 3, 4);
    Fält<int, 1, 4> k;
    k[1] = k[3] = 1;
    // val 1 puts the minus in the first parenthesis, 2 in the second and 3 in both, so the values
    // 1 to 3 leave no case with plus signs only. The leading terms k[1] and k[3] stay positive.
    k[2] = val == 1 || val == 3 ? -1 : 1;
    k[4] = val == 2 || val == 3 ? -1 : 1;
    const FyraTermer t = FyraLetterProdukter(L, k);
    const QString lösning =
        Txt(t.svar, "[När termerna, som multipliceras, har olika tecken, blir det som vanligt minustecken framför "
                    "produkten.] ",
            kLF);
    SkrivUppgift(Nr, t.fråga, lösning, t.svar, 0, 11);
}

namespace {

// Two binomials of one letter: the layout and the coefficients C1-C4, the
// question, the row of partial products and the answer.
struct EnBokstavsbinom {
    QString L;
    // Indices 1 and 2 belong to the first parenthesis, 3 and 4 to the second. E holds the exponent
    // of the letter, 1 for a letter term and 0 for a constant.
    Fält<int, 1, 4> C, E;

    QString T(bool först, int i) const { return Term(först, C[i], L, TalTillSträng(E[i], 0)); }
    QString P(bool först, int i, int j) const { return Term(först, C[i] * C[j], L, TalTillSträng(E[i] + E[j], 0)); }
    // The coefficient of the products with the letter to the power n.
    int Koeff(int n) const {
        // Pairs each term of the first parenthesis with each of the second and adds the products
        // whose exponents sum to n, so the order of the terms does not matter. For (2x+5)(4+3x), n
        // = 2 gives 2·3 = 6, n = 1 gives 2·4 + 5·3 = 23 and n = 0 gives 5·4 = 20.
        int s = 0;
        for (int i = 1; i <= 2; ++i)
            for (int j = 3; j <= 4; ++j)
                if (E[i] + E[j] == n) s += C[i] * C[j];
        return s;
    }
    QString Fråga() const { return Txt("Multiplicera ", NyRad(), "#(", T(true, 1), T(false, 2), ")(", T(true, 3), T(false, 4), ")# "); }
    // The middle coefficient can cancel when signs are mixed: (2x-3)(4x+6) gives 12 - 12, and Term
    // then receives 0.
    QString Svaret() const { return Txt(Term(true, Koeff(2), L, "2"), Term(false, Koeff(1), L, "1"), Term(false, Koeff(0))); }
    QString Svarsrad() const { return Txt("ÓSvar:Ò #Ó", Svaret(), "Ò#", NyRad()); }
    QString Lösning() const {
        // The four products are shown unmerged, in the order they are multiplied; like terms are
        // joined first in the answer row that follows.
        return Txt("(Första gånger första, Första gånger andra... ger först) ", NyRad(), "#", P(true, 1, 3),
                   P(false, 1, 4), P(false, 2, 3), P(false, 2, 4), "#", NyRad(), Svarsrad());
    }
};

// Sets the letter and the exponents but leaves C to the caller, which must fill it before asking
// for any text. Layout 1 has the letter term first in both parentheses, 2 only in the first, 3
// only in the second and 4 in neither. Taking 1 minus the neighbouring exponent guarantees one
// letter term and one constant in each parenthesis.
EnBokstavsbinom DraLayout() {
    EnBokstavsbinom b;
    b.L = Bokstav();
    const int layout = SlumpaHeltal(1, 4, 0);
    b.E[1] = layout <= 2 ? 1 : 0;
    b.E[2] = 1 - b.E[1];
    b.E[3] = layout % 2 == 1 ? 1 : 0;
    b.E[4] = 1 - b.E[3];
    return b;
}

}  // namespace

constexpr Uppgiftshuvud kNr22 = Huvudet(60, "Mult. (2x+3)(4+3x) ", "S3tTSYEN", 5, "C",
                                        "Multiplikation mellan två olika binom. En variabel med koefficient och ett "
                                        "tal. Plustecken i båda parenteserna. Svaret skall förenklas. ");

void frmParenteser::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    EnBokstavsbinom b = DraLayout();
    b.C[1] = SlumpaHeltal(1, 7, 0);
    b.C[2] = SlumpaHeltal(1, 7, 0, b.C[1]);
    b.C[3] = SlumpaHeltal(1, 7, 0, b.C[1], b.C[2]);
    // C[3] is not passed here, so nothing keeps the two coefficients of the second parenthesis
    // different; (2x+5)(3+3x) is possible.
    b.C[4] = SlumpaHeltal(1, 7, 0, b.C[1], b.C[2]);
    SkrivUppgift(Nr, b.Fråga(), b.Lösning(), b.Svarsrad(), 0, 11);
}

constexpr Uppgiftshuvud kNr23 = Huvudet(60, "Mult. (2x+3)(4-3x) ", "S3tTSYEN", 5, "C",
                                        "Multiplikation mellan två olika binom. En variabel med koefficient och ett "
                                        "tal. Minustecken i en eller båda parenteserna. Svaret skall förenklas. ");

void frmParenteser::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    EnBokstavsbinom b = DraLayout();
    b.C[1] = SlumpaHeltal(1, 7, 0);
    b.C[3] = SlumpaHeltal(1, 7, 0, b.C[1]);
    // Redraws the second terms until at least one is negative, since two positive ones would give
    // the plus-only exercise. C[1] and C[3] are drawn outside the loop from a positive range, so a
    // parenthesis does not open with a minus.
    do {
        b.C[2] = SlumpaHeltal(-7, 7, 0, b.C[1]);
        b.C[4] = SlumpaHeltal(-7, 7, 0, b.C[1], b.C[2]);
    } while (b.C[2] > 0 && b.C[4] > 0);
    const QString lösning =
        Txt(b.Lösning(), "(En parentes med två termer kallas ett BINOM. Här multipliceras alltså två olika binom.) ");
    SkrivUppgift(Nr, b.Fråga(), lösning, b.Svarsrad(), 0, 19);
}

constexpr Uppgiftshuvud kNr24 = Huvudet(
    140826, "Utveckla (x/2-y/3)·(x/5 + y/3) ", "S3tTSYEN", 7, "C",
    "Multiplikation mellan två binom med bråk med olika variabler i täljarna (samma i båda binomen). Nämnarna på "
    "alla termerna är heltal större än ett. ",
    "Utveckla (ßx÷2¶ - ßy÷3¶) · (ßx÷5¶ + ßy÷3¶) ");

void frmParenteser::Nr24(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr24)) return;
    int k1, k2;
    // Both letters come from the same stretch of the alphabet, either a-e or p-y.
    if (SH(1, 2) == 1) {
        k1 = SlumpaHeltal(97, 101, 2);
        k2 = SlumpaHeltal(97, 101, k1);
    } else {
        k1 = SlumpaHeltal(112, 121, 2);
        k2 = SlumpaHeltal(112, 121, k1);
    }
    const bool vanliga = Flaggor().VanligaBeteckningar;
    const QString L1 = vanliga ? QStringLiteral("x") : Tecken(k1);
    const QString L2 = vanliga ? QStringLiteral("y") : Tecken(k2);
    const int N1 = SH(2, 5);
    const int N2 = SH(2, 5, N1, 4);
    const int N3 = SH(2, 5, N1, N2, 4);
    // N1 and N2 are not passed, so a denominator of the first parenthesis may return here, as 3
    // does in (x/2 - y/3)(x/5 + y/3).
    const int N4 = SH(2, 5, 4, N3);
    const int mönster = SH(1, 4);
    // The signs inside the parentheses; each product's sign follows.
    const int s1 = mönster <= 2 ? 1 : -1, s2 = mönster % 2 == 1 ? 1 : -1;
    // s1 and s2 stand before the second term of each parenthesis. The first product is positive,
    // the second takes s2, the third s1 and the last their product.
    const QString op1 = Tecknet(s1), op2 = Tecknet(s2), S2 = Tecknet(s2), S3 = Tecknet(s1), S4 = Tecknet(s1 * s2);
    const int D1 = N1 * N3, D2 = N1 * N4, D3 = N2 * N3, D4 = N2 * N4;
    // The two mixed products are brought to a common denominator. Denominators 2, 3, 5, 3 with s1
    // = -1 and s2 = 1 give D2 = 6, D3 = 15 and M = 30, so the factors are 5 and 2 and f = 5 - 2 =
    // 3.
    const int M = MGN(D2, D3);
    const int k2f = M / D2, k3f = M / D3;
    const int f = s2 * k2f + s1 * k3f;
    // Orders the mixed product by character code. The test on vanliga is needed because k1 and k2
    // still hold the drawn codes when x and y are shown instead.
    const QString LL = k1 < k2 || vanliga ? L1 + L2 : L2 + L1;
    const auto F = [](const QString& p, const QString& q) { return Txt("ß", p, "÷", q, "¶"); };
    const auto Fi = [&F](const QString& p, int q) { return F(p, Heltalstext(q)); };
    const QString Q1 = Txt("ß", L1, "^2»÷", D1, "¶"), Q2 = Txt("ß", L2, "^2»÷", D4, "¶");
    // Shows the extension of a fraction by k, and leaves the fraction plain when k is 1.
    const auto G = [&](int k, int D) {
        return k >= 2 ? Txt("ßÓ", k, "Ò·", LL, "÷Ó", k, "Ò·", D, "¶") : Fi(LL, D);
    };
    const auto täljare = [&](int k) { return Txt(k == 1 ? QString() : Heltalstext(k), L1, L2); };
    const QString X = Txt("#(", Fi(L1, N1), op1, Fi(L2, N2), ") · (", Fi(L1, N3), op2, Fi(L2, N4), ")# ");
    const QString rad2 = Txt("#", F(L1 + "·" + L1, Txt(N1, "·", N3)), S2, F(L1 + "·" + L2, Txt(N1, "·", N4)), S3,
                             F(L2 + "·" + L1, Txt(N2, "·", N3)), S4, F(L2 + "·" + L2, Txt(N2, "·", N4)), "# ");
    const QString rad3 = Txt("#", Q1, S2, Fi(LL, D2), S3, Fi(LL, D3), S4, Q2, "# ");
    const QString rad4 = Txt("(Mittentermerna kan reduceras till en term. MGN till ", D2, " och ", D3, " är ", M, ".)# ");
    const QString rad5 = Txt("#", Q1, S2, G(k2f, D2), S3, G(k3f, D3), S4, Q2, "# ");
    const QString rad6 = Txt("#", Q1, S2, Fi(täljare(k2f), M), S3, Fi(täljare(k3f), M), S4, Q2, "# ");
    // The sign comes from f and the numerator from its absolute value, so a negative f does not
    // put a second minus inside the fraction.
    const QString mitten = Txt(Tecknet(f), Fi(täljare(std::abs(f)), M));
    const QString rad7 = Txt("#", Q1, mitten, S4, Q2, "# ");
    // The joined middle fraction is reduced in a last row, so the answer to
    // "förenkla" is in lowest terms.
    const int g = SGF(std::abs(f), M);
    QString rader = Txt(X, NyRad(), rad2, NyRad(), rad3, NyRad(), rad4, NyRad(), rad5, NyRad(), rad6, NyRad(), rad7,
                        NyRad());
    QString slut = mitten;
    // With f = 3 and M = 30, g is 3 and the middle fraction 3xy/30 becomes xy/10 in an extra row.
    // When g is 1, slut stays equal to mitten and no row is repeated.
    if (g > 1) {
        slut = Txt(Tecknet(f), Fi(täljare(std::abs(f) / g), M / g));
        rader += Txt("#", Q1, slut, S4, Q2, "# ", NyRad());
    }
    const QString R = Txt("#Ó", Q1, slut, S4, Q2, "Ò# ", NyRad());
    // R ends the solution and is also the answer, so the two cannot differ.
    SkrivUppgift(Nr, Txt("Multiplicera och förenkla ", NyRad(), X, NyRad()), Txt(rader, "ÓSvar: ", R),
                 Txt("ÓSvar: ", R), 3, 15);
}

}  // namespace zok
