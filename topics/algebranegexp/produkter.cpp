// Products of powers of one base with negative exponents: the product law
// confirmed on a number, three powers of a letter, and two powers with
// coefficients.

#include "topics/algebranegexp/algebranegexp.h"
#include "topics/algebranegexp/algebranegexp_intern.h"

#include <array>
#include <cstdlib>

namespace zok {

using algebranegexp::Avslutning;
using algebranegexp::EttGenom;
using algebranegexp::Huvudet;
using algebranegexp::kPositivaExponenter;
using algebranegexp::Svarsrad;
using algebranegexp::TvåIntervallBokstav;

constexpr Uppgiftshuvud kNr8 =
    Huvudet("Bekräfta a^m·a^n=a^(m+n) för neg. exp. ", 6, "RM",
            "Uppgiften är att med ett givet exempel visa att #a^m»·a^n» = a^m+n»# ger rätt svar även med en eller "
            "båda exponenterna negativa. ",
            "Bekräfta a^m» · a^n» =a^m+n» för neg. exp. ");

// Works out one product by the law in G and again with positive exponents in D and the C strings.
// Both must arrive at the same power.
void frmAlgebraNegExp::Nr8(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr8)) return;
    int p = 0, q = 0, b = 0;
    // Repeats until p and q differ by at least 2, so with mixed signs the sum is never 0, 1 or -1.
    // The cases below can then test just the sign of the difference. b is drawn inside the loop
    // because its draw takes the p and q of the same round.
    do {
        p = SH(2, 9);
        q = SH(2, 9, p);
        b = SH(2, 9, p, q);
    } while (std::abs(p - q) < 2);
    const int v = SH(1, 3);
    const auto P = [b](const TextEllerTal& e) { return Upphöjt(b, e); };
    const int e1 = v == 2 ? p : -p;
    const int e2 = v == 1 ? q : -q;

    // The C strings are the links of one chain. C1 to C5 carry their own trailing equals sign and
    // C6 ends the chain without one. A link that a case leaves empty, such as C2 and C5 when both
    // exponents are negative, vanishes from the text.
    QString G, D, C1, C2, C3, C4, C5, C6;
    switch (v) {
    // With b = 2, p = 5, q = 3 the law gives 2^(-5+3) = 2^-2 = 1/2^2. The chain goes through
    // 2^3/2^5 = 2^(3-5) to the same end. With q above p the last fraction is left out.
    case 1:
        G = Txt("#", P(-p), " · ", P(q), " = ", P(Txt(-p, "+", q)), " = ", P(q - p),
                q > p ? QString() : Txt(" = ", EttGenom(P(p - q))), "#");
        D = Txt(EttGenom(P(p)), " · ", P(q));
        C2 = Txt(EttGenom(P(p)), " · ", Bråk(P(q), 1), " = ");
        C3 = Txt(Bråk(Txt("1 · ", P(q)), Txt(P(p), " · 1")), " = ");
        C4 = Txt(Bråk(P(q), P(p)), " = ");
        C5 = Txt(P(Txt(q, "-", p)), " = ");
        C6 = Txt(P(q - p), q < p ? Txt(" = ", EttGenom(P(p - q))) : QString());
        break;
    // The mirror image of case 1: p = 3, q = 7 gives 3+(-7) = 3-7 = -4 and ends in 1/b^4.
    case 2:
        G = Txt("#", P(p), " · ", P(-q), " = ", P(Txt(p, "+(-", q, ")")), " = ##", P(Txt(p, "-", q)), " = ", P(p - q),
                p > q ? QString() : Txt(" = ", EttGenom(P(q - p))), "#");
        D = Txt(P(p), " · ", EttGenom(P(q)));
        C2 = Txt(Bråk(P(p), 1), " · ", EttGenom(P(q)), " = ");
        C3 = Txt(Bråk(Txt(P(p), " · 1"), Txt("1 · ", P(q))), " = ");
        C4 = Txt(Bråk(P(p), P(q)), " = ");
        C5 = Txt(P(Txt(p, "-", q)), " = ");
        C6 = Txt(P(p - q), p < q ? Txt(" = ", EttGenom(P(q - p))) : QString());
        break;
    // Both exponents are negative, so the sum is too and the fraction needs no test. For p = 3, q
    // = 5: 1·1/(b^3·b^5) = 1/b^(3+5) = 1/b^8.
    default:
        G = Txt("#", P(-p), " · ", P(-q), " = ", P(Txt(-p, " + (-", q, ")")), " = ##", P(Txt(-p, "-", q)), " = ",
                P(-(p + q)), " = ", EttGenom(P(p + q)), "#");
        D = Txt(EttGenom(P(p)), " · ", EttGenom(P(q)));
        C3 = Txt(Bråk("1 · 1", Txt(P(p), " · ", P(q))), " = ");
        C4 = Txt(EttGenom(P(Txt(p, "+", q))), " = ");
        C6 = EttGenom(P(p + q));
        break;
    }
    // Placed after the switch because D is set in each case.
    C1 = Txt(D, " = ");

    const QString fråga = Txt(kPositivaExponenter, "Visa att potenslagen #", "a^m»", " · ", "a^n»", " = ", "a^m+n»",
                              "# ger rätt svar på multiplikationen ", "#", P(e1), " · ", P(e2), "#", Avslutning(v));
    const QString lösning =
        Txt("Potenslagen #a^m»·a^n» = a^m+n»# ger ", NyRad(),                                                        //
            G, NyRad(),                                                                                              //
            "Enligt definition kan multiplikationen #skrivas ", D, "# dvs med bara positiva exponenter. ", NyRad(),  //
            "#", C1, C2, C3, "##", C4, C5, C6, "# ", NyRad(),                                                        //
            "Båda ger samma svar. ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 6, 17);
}

constexpr Uppgiftshuvud kNr9 = Huvudet("Multiplicera  a^3 · a^-4 · a ", 4, "CD",
                                       "Multiplicera tre potenser till en. En exponent positiv, en negativ och en ett "
                                       "(dvs osynlig).  ",
                                       "Multiplicera  a^3» · a^-4» · a ");

void frmAlgebraNegExp::Nr9(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr9)) return;
    const QString L = TvåIntervallBokstav();
    const int e = SH(2, 9);
    const int f = SH(-9, -2);
    // The letter alone counts as exponent 1. The sum runs from -6 to 8, so every branch below can
    // occur.
    const int s = 1 + e + f;
    const int o = SH(1, 6);

    // The three factors in the order drawn: 0 the letter alone, 1 the
    // positive exponent, 2 the negative one.
    static constexpr std::array<std::array<int, 3>, 6> kOrdning{
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}}};
    // Only the last two rows put the negative factor first. The test o <= 4 in the solution
    // depends on this row order.
    const auto& ordning = kOrdning.at(static_cast<std::size_t>(o - 1));
    QString K, K1, X1, X2;
    // Builds four texts side by side. For the order 1, 2, 0 with e = 3 and f = -4, K is x^3 · x^-4
    // · x, K1 ends in x^1 instead, X1 is 3 + (-4) + 1 and X2 is 3 - 4 + 1.
    for (std::size_t i = 0; i < 3; ++i) {
        const int faktor = ordning[i];
        const QString mellan = i == 0 ? QString() : QStringLiteral(" · ");
        K += Txt(mellan, faktor == 0 ? L : Upphöjt(L, faktor == 1 ? e : f));
        K1 += Txt(mellan, Upphöjt(L, faktor == 0 ? 1 : faktor == 1 ? e : f));
        // The sum of the exponents: the negative one in parentheses after
        // the first place (X1), or as a subtraction (X2).
        const QString term = faktor == 0 ? QStringLiteral("1") : Txt(e);
        if (faktor == 2) {
            X1 += i == 0 ? Txt(f) : Txt(" + (", f, ")");
            X2 += i == 0 ? Txt(f) : Txt(" - ", -f);
        } else {
            X1 += Txt(i == 0 ? "" : " + ", term);
            X2 += Txt(i == 0 ? "" : " + ", term);
        }
    }
    QString svans, R;
    if (s >= 2) {
        R = Upphöjt(L, s);
    } else if (s == 1) {
        svans = Txt(" = ", L);
        R = L;
    } else if (s == 0) {
        svans = QStringLiteral(" = 1");
        R = QStringLiteral("1");
    } else {
        // For s = -1 the bare letter is used, giving 1/x rather than 1/x^1.
        const QString Z = s == -1 ? L : Upphöjt(L, -s);
        svans = Txt(" = ", EttGenom(Z));
        R = Txt(Upphöjt(L, s), " ( ", EttGenom(Z), " ) ");
    }
    const QString A = Svarsrad(R);
    // X2 is shown only for the first four orders. With the negative factor first it equals X1, and
    // the step would be repeated.
    const QString lösning =
        Txt("[Variabel utan exponent har den osynliga exponenten 1. ", NyRad(), " #", K1, " = ##", Upphöjt(L, X1),
            " = ##", o <= 4 ? Txt(Upphöjt(L, X2), " = ") : QString(), "##", Upphöjt(L, s), svans, " ]# ", NyRad(), A);
    SkrivUppgift(Nr, Txt("Multiplicera #", K, "# ", NyRad()), lösning, A, 3, 11);
}

constexpr Uppgiftshuvud kNr10 = Huvudet("Multiplicera 3x^-2 · 5x^3 ", 5, "CD",
                                        "Multiplicera två potenser med koefficienter. En eller båda med negativ "
                                        "exponent. ",
                                        "Multiplicera 3x^-2» · 5x^3» ");

// Multiplies the coefficients and adds the exponents, one link per S string. 3x^-2 · 5x^3 passes
// through 3·5 · x^-2·x^3 and 15 · x^(-2+3) to 15x.
void frmAlgebraNegExp::Nr10(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr10)) return;
    const QString L = TvåIntervallBokstav();
    const int c1 = SH(2, 9);
    const int c2 = SH(2, 9, c1);
    const int g1 = SH(2, 7);
    const int g2 = SH(2, 7);
    const int v = SH(1, 3);
    const int c = c1 * c2;
    // v = 1 makes the second exponent negative and v = 2 the first, the opposite of Nr8.
    const int E1 = v == 1 ? g1 : -g1;
    const int E2 = v == 2 ? g2 : -g2;
    const int s = E1 + E2;
    const auto P = [&L](const TextEllerTal& e) { return Upphöjt(L, e); };

    const QString K = Txt(c1, P(E1), " · ", c2, P(E2));
    const QString S1 = Txt(c1, "·", P(E1), " · ", c2, "·", P(E2));
    const QString S2 = Txt(c1, "·", c2, " · ", P(E1), "·", P(E2));
    // The parentheses are for a negative E2, as in 4 + (-6). With v = 2 E2 is positive and the
    // solution skips this link.
    const QString S3 = Txt(c, " · ", P(Txt(E1, " + (", E2, ")")));
    // The operator carries the sign of E2, so only its size follows: 4 - 6.
    const QString S4 = Txt(c, " · ", P(Txt(E1, v == 2 ? " + " : " - ", std::abs(E2))));
    const QString S5 = Txt(c, " · ", P(s));
    QString S6, R;
    if (s >= 2) {
        S6 = R = Txt(c, P(s));
    } else if (s == 1) {
        S6 = Txt(c, "·", L, " = ##", c, L);
        R = Txt(c, L);
    } else if (s == 0) {
        S6 = Txt(c, "·", "1", " = ##", c);
        R = Txt(c);
    } else {
        const QString Z = s == -1 ? L : P(-s);
        // Goes by way of the fraction in parentheses and then returns to the power: 15/1 · 1/x^2 =
        // 15/x^2, then 15x^-2. The answer shows both forms.
        S6 = Txt("( ", Bråk(c, 1), " · ", EttGenom(Z), " = ", Bråk(c, Z), " ) = ##", c, P(s));
        R = Txt(c, P(s), " ( ", Bråk(c, Z), " )");
    }
    const QString A = Svarsrad(R);
    const QString lösning = Txt("#[", S1, " = #", "#", S2, " = #", v == 2 ? QString() : Txt("#", S3, " = #"), "#", S4,
                                " = #", "#", S5, " = #", "#", S6, "]#", NyRad(), A);
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", K, "#"), lösning, A, 1, 11);
}

}  // namespace zok
