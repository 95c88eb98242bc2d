// Factorising into binomials: the squaring and conjugate rules read
// backwards, on a and b (39-41), on two drawn letters (42) and on terms
// with coefficients and powers (43-45); a polynomial x² + px + q through
// the roots of x² + px + q = 0 (46, 47).

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "topics/ekvationerandragraden/ekvationerandragraden.h"

#include <tuple>

namespace zok {

using parenteser::Bokstav;
using parenteser::Huvudet;

constexpr Uppgiftshuvud kNr39 = Huvudet(
    60, "Faktorisera a² + 2ab + b² ", "S3tTSYEN", 5, "DCM",
    "Känn igen första kvadreringsregelns resultat och skriv polynomet i faktorform. ");

void frmParenteser::Nr39(Byte& Nr, bool Kort) {
    // Nothing is drawn in this exercise or in Nr40 and Nr41: question and answer are fixed texts,
    // so a change to one must be matched by hand in the other.
    if (!Huvud(Nr, Kort, kNr39)) return;
    const QString A = QStringLiteral("ÓSvar:Ò #Ó(a + b)·(a + b)Ò# ");
    SkrivUppgift(Nr,
                 Txt("Skriv uttrycket ", NyRad(), "#a^2» + 2ab + b^2»# ", NyRad(),
                     "med hjälp av första kvadreringsregeln som en multiplikation mellan två parenteser. "),
                 Txt(A, NyRad(), "(Första kvadreringsregeln ´´baklänges´´. Uttrycket har faktoriserats. ", NyRad(),
                     "Multiplikationstecknet behöver inte skrivas ut.) "),
                 Txt(A, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr40 = Huvudet(
    60, "Faktorisera a² - 2ab + b² ", "S3tTSYEN", 5, "DCM",
    "Känn igen andra kvadreringsregelns resultat och skriv polynomet i faktorform. ");

void frmParenteser::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const QString A = Txt("ÓSvar:Ò  #Ó(a - b)(a - b)Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Faktorisera ", NyRad(), "#a^2» - 2ab + b^2»# ", NyRad(), "med hjälp av andra kvadreringsregeln. "),
                 A, A, 0, 11);
}

constexpr Uppgiftshuvud kNr41 = Huvudet(60, "Faktorisera a² - b² ", "S3tTSYEN", 5, "DCM",
                                        "Känn igen konjugatregelns resultat och skriv polynomet i faktorform. ");

void frmParenteser::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr41)) return;
    const QString A = QStringLiteral("ÓSvar:Ò #Ó(a + b)(a - b)Ò# ");
    SkrivUppgift(Nr, Txt("Faktorisera ", NyRad(), "#a^2» - b^2»# ", NyRad()),
                 Txt(A, NyRad(), "(Konjugatregeln ´´baklänges´´) "), Txt(A, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr42 = Huvudet(
    60, "Faktorisera p²±2pq+q² alt. p²-q²", "S3tTSYEN", 6, "DCM",
    "Resultatet från först/andra kvadreringsregeln eller konjugatregeln. Andra variabler än a och b slumpas. Inga "
    "koefficienter. Uttrycket skall faktoriseras. ");

void frmParenteser::Nr42(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr42)) return;
    QString p = SlumpaBokstav("c", "r", false);
    QString q;
    // q must come after p in the alphabet, so that the product 2pq is written in alphabetical
    // order. p stops at r while q may reach z, so there is a later letter to find and the loop can
    // end.
    do q = SlumpaBokstav("d", "z", false);
    while (q <= p);
    // The replacement comes after the draw and keeps the same order, x before y.
    if (Flaggor().VanligaBeteckningar) p = QStringLiteral("x"), q = QStringLiteral("y");
    // R selects the rule, and each branch must set question P, factors G and remark K together.
    // With p = d, q = k and R = 2, d² - 2dk + k² is answered by (d - k)(d - k).
    const int R = SH(1, 3);
    QString P, G, K;
    if (R == 1) {
        P = Txt("#", p, "^2» + ", "2", p, q, " + ", q, "^2»# ");
        G = Txt("(", p, " + ", q, ")(", p, " + ", q, ")");
        K = QStringLiteral("(Första kvadreringsregeln ´´baklänges´´)");
    } else if (R == 2) {
        P = Txt("#", p, "^2» - ", "2", p, q, " + ", q, "^2»# ");
        G = Txt("(", p, " - ", q, ")(", p, " - ", q, ")");
        K = QStringLiteral("(Andra kvadreringsregeln ´´baklänges´´)");
    } else {
        P = Txt("#", p, "^2» - ", q, "^2»# ");
        G = Txt("(", p, " + ", q, ")(", p, " - ", q, ")");
        K = QStringLiteral("(Konjugatregelnregeln ´´baklänges´´)");
    }
    // G is shared by the full solution and the short answer; the remark K naming the rule goes
    // only into the solution.
    const QString A = Txt("ÓSvar:Ò #Ó", G, "Ò#");
    SkrivUppgift(Nr, Txt("Faktorisera ", NyRad(), P, NyRad(), NyRad()), Txt(A, NyRad(), K), Txt(A, NyRad()), 1, 11);
}

namespace {

// 43-45: the binomial m·u^s ± n·v^t (an exponent 0 a bare number) drawn,
// its square (regel 1 plus, 2 minus) or the difference of the squares of
// its terms (regel 3) written as the question.
void BinomFrånTermer(Byte Nr, int regel) {
    // The question is computed from these drawn values, never the other way round, so the answer
    // always has whole coefficients. With m = 3, n = 2, s = 1, t = 2 and the letters x and y, rule
    // 1 asks for 9x² + 12xy² + 4y⁴ and answers (3x + 2y²)².
    const int m = SH(1, 4, 0);
    const int n = SH(1, 4, m);
    QString u = SlumpaBokstav("c", "z", false);
    QString v;
    do v = SlumpaBokstav("c", "z", false);
    while (v == u);
    if (Flaggor().VanligaBeteckningar) u = QStringLiteral("x"), v = QStringLiteral("y");
    int s = SH(1, 3);
    // The exponents are made different before one of them may be cleared. w = 1 turns the first
    // term into a bare number, w = 2 the second, and w = 3 keeps both letters. A single w decides,
    // so both can never vanish and at least one letter remains.
    int t = SH(1, 3, s);
    const int w = SH(1, 3);
    if (w == 1) s = 0;
    if (w == 2) t = 0;

    const auto e = [](int tal) { return QString::number(tal); };
    // Squaring m·u^s squares the coefficient and doubles the exponent; T3 does the same for the
    // other term. An exponent 0 stays 0, so the square of a bare number is again a bare number.
    const QString T1 = Term(true, m * m, u, e(2 * s));
    // Stays empty under rule 3, where the middle terms cancel, and then adds nothing to the
    // question.
    QString T2;
    if (regel != 3) {
        const int k = regel == 1 ? 2 * m * n : -2 * m * n;
        // u and v are drawn in no particular order, so the product is sorted here: u = k and v = d
        // are written as dk. Each exponent must move with its letter. T1 and T3 keep the drawn
        // order, which matches the order in the binomial.
        T2 = u.at(0) < v.at(0) ? Term(false, k, u, e(s), v, e(t)) : Term(false, k, v, e(t), u, e(s));
    }
    // Rule 3 needs a minus before the last square; both squaring rules end in a plus, since the
    // square of -n is positive too.
    const QString T3 = Term(false, regel == 3 ? -n * n : n * n, v, e(2 * t));
    // B2 and B2m are the same term with opposite signs. Rule 1 uses the first, rule 2 the second
    // and rule 3 both: 9x² - 4y⁴ becomes (3x + 2y²)(3x - 2y²).
    const QString B1 = Term(true, m, u, e(s)), B2 = Term(false, n, v, e(t)), B2m = Term(false, -n, v, e(t));
    const QString A = regel == 1   ? Txt("ÓSvar:Ò  #Ó(", B1, B2, ")^2»Ò# ")
                      : regel == 2 ? Txt("ÓSvar:Ò  #Ó(", B1, B2m, ")^2»Ò# ")
                                   : Txt("ÓSvar:Ò #Ó(", B1, B2, ")(", B1, B2m, ")Ò# ");
    const char* regeltext = regel == 1   ? "(Första kvadreringsregeln´´ baklänges´´) "
                            : regel == 2 ? "(Andra kvadreringsregeln ´´baklänges´´) "
                                         : "(Konjugatregeln ´´baklänges´´) ";
    SkrivUppgift(Nr, Txt("Faktorisera ", NyRad(), "#", T1, T2, T3, "#"), Txt(A, NyRad(), regeltext),
                 Txt(A, NyRad()), regel == 1 ? 3 : regel == 2 ? 4 : 1, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr43 = Huvudet(60, "Faktorisera 36x²+24xy+4y² ", "S3tTSYEN", 7, "CM",
                                        "Faktorisera med första kvadreringsregeln. Variabel och koeff. i en eller "
                                        "båda termerna i binomet. Termerna i ´´rätt´´ ordning. ");

void frmParenteser::Nr43(Byte& Nr, bool Kort) {
    // The gate has to be passed here, since BinomFrånTermer draws and writes at once without a
    // check of its own. The same holds for Nr44 and Nr45.
    if (!Huvud(Nr, Kort, kNr43)) return;
    BinomFrånTermer(Nr, 1);
}

constexpr Uppgiftshuvud kNr44 = Huvudet(60, "Faktorisera 36x²-24xy+4y² ", "S3tTSYEN", 7, "CM",
                                        "Faktorisera med andra kvadreringsregeln. Variabel och koeff. i en eller "
                                        "båda termerna i binomet. Termerna i ´´rätt´´ ordning. ");

void frmParenteser::Nr44(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr44)) return;
    BinomFrånTermer(Nr, 2);
}

constexpr Uppgiftshuvud kNr45 =
    Huvudet(60, "Faktorisera 36x²-4y² ", "S3tTSYEN", 7, "CM",
            "Faktorisera med konjugatregeln. Variabel och koeff. i en eller båda termerna i binomet. ");

void frmParenteser::Nr45(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr45)) return;
    BinomFrånTermer(Nr, 3);
}

namespace {

// 46, 47: x² + px + q with the integer roots x1 and x2 of opposite signs.
struct Rötter {
    QString L;
    int x1 = 0, x2 = 0, p = 0, q = 0;
    // F1 and F2 are the factors belonging to x1 and x2, P is the polynomial and E the same
    // polynomial set equal to 0.
    QString F1, F2, P, E;
    // The three rows of the pq formula, each followed by a row break.
    QString PqRader() const {
        // The rows are borrowed from the generator for second-degree equations and depend on L, p
        // and q, so those must be filled in first, as DraRötter does.
        const frmEkvationerAndraGraden& g = Generator<frmEkvationerAndraGraden>();
        return Txt(g.pqFormeln1(L, p, q), NyRad(), g.pqFormeln3(L, p, q), NyRad(), g.pqFormeln5(L, p, q), NyRad());
    }
};

// Starts from the roots and works backwards, so the equation always has whole solutions. Expanding
// (x - x1)(x - x2) gives p = -(x1 + x2) and q = x1·x2: roots 3 and -5 give p = 2 and q = -15, that
// is x² + 2x - 15 with the factors x - 3 and x + 5. Opposite signs make q negative.
Rötter DraRötter() {
    Rötter r;
    r.L = Bokstav();
    std::tie(r.x1, r.x2) = MotsattaRötter();
    r.p = -(r.x1 + r.x2);
    r.q = r.x1 * r.x2;
    r.F1 = Rotfaktor(r.L, r.x1);
    r.F2 = Rotfaktor(r.L, r.x2);
    const QString kv = QStringLiteral("²");
    r.P = Ekvation(1, r.L, kv, static_cast<float>(r.p), r.L, {}, static_cast<float>(r.q), {}, {});
    // Must be built from the same p and q as P; the added 0 and equals sign are the only
    // difference.
    r.E = Ekvation(1, r.L, kv, static_cast<float>(r.p), r.L, {}, static_cast<float>(r.q), {}, {}, 0.0f, "=", {});
    return r;
}

}  // namespace

constexpr Uppgiftshuvud kNr46 = Huvudet(70, "x²+2x-15 faktoriseras mha x²+2x-15=0  ", "S3tTSYEN", 8, "CM",
                                        "A/ Polynomet = 0 löses   B/ Ekvationen skrivs m.h.a. lösningen som produkt "
                                        "mellan två binom.   C/ Polynomet skrivs faktoriserat");

void frmParenteser::Nr46(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr46)) return;
    // One draw feeds all three parts, so the roots in A, the product in B and the factors in C
    // belong together. x1 goes with F1 and x2 with F2.
    const Rötter r = DraRötter();
    const QString svar = Txt("ÓSvar:", NyRad(), "A/ ", r.L, "¿1« = ", r.x1, "# ", NyRad(), r.L, "¿2« = ", r.x2,
                             NyRad(), "#B/ ", r.F1, "·", r.F2, " = 0# ", NyRad(), "#C/ ", r.F1, " · ", r.F2, "Ò# ",
                             NyRad());
    const QString fråga =
        Txt("A/ Lös ekvationen ", NyRad(), r.E, NyRad(),
            "B/ Skriv, med hjälp av lösningarna, ekvationens vänsterled som en multiplikation mellan två binom "
            "(parenteser). ",
            NyRad(), "C/ Faktorisera uttrycket ", NyRad(), r.P, NyRad());
    // PqRader ends with a row break, so svar can follow directly and still starts on a new row.
    SkrivUppgift(Nr, fråga, Txt("(pq-formeln ger ) ", NyRad(), r.PqRader(), svar), svar, 7, 87);
}

constexpr Uppgiftshuvud kNr47 = Huvudet(70, "Faktorisera x²+4x-5  ", "S3tTSYEN", 9, "PM",
                                        "Polynom med x²-term, x-term och tal skall faktoriseras genom att "
                                        "motsvarande polynom först sätts lika med noll och ekv. löses. ");

void frmParenteser::Nr47(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr47)) return;
    // The solution says that no number can be taken out and that no squaring rule fits. The first
    // holds because x² has the coefficient 1, the second because q is negative while a square ends
    // in a positive number.
    const Rötter r = DraRötter();
    // Follows the reasoning step by step: equation, pq rows, roots, product equal to 0, factors.
    // With the roots 1 and -5, x² + 4x - 5 ends as (x - 1)(x + 5). The short answer below holds
    // only that last product.
    const QString lösning =
        Txt("(Inget tal kan brytas ut. ", NyRad(), "Varken kvadrerings- eller konjugatregel kan användas.) ", NyRad(),
            r.E, NyRad(), "(löses. pq-formeln ger) ", NyRad(), r.PqRader(), " #", r.L, "¿1« = ", r.x1, "# ", NyRad(),
            " #", r.L, "¿2« = ", r.x2, "# ", NyRad(), "Ekv. kan skrivas ", NyRad(), "#", r.F1, " · ", r.F2, " = 0# ",
            NyRad(), "ÓSvar:Ò #", r.P, "# kan faktoriseras till ", NyRad(), "#Ó", r.F1, " · ", r.F2, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Faktorisera ", NyRad(), r.P, NyRad()), lösning,
                 Txt("ÓSvar:Ò ", "#Ó", r.F1, " · ", r.F2, "Ò# ", NyRad()), 4, 85);
}

}  // namespace zok
