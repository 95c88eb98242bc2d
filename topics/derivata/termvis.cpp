// Types 69 and 70: a sum derived term by term, once by the definition with
// every row written out (69), and a polynomial of four terms in random order
// derived by the rules (70). Neither has a figure.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/falt.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

using namespace derivata;

namespace {

constexpr Långt kVersion = 70;

// The pieces of one term k·x^p (p 1 to 3) of type 69.
struct Termdelar {
    QString X, V, H, Ep, Em, Np, Nm, Fp, Fm, Dx, Da;
};

// Builds every text of one term for coefficient k and power p. Only Dx and Da take their sign from
// negativ; all the other pieces are unsigned, and Nr69 puts the sign in front. With k = 3 and p =
// 2, Ep is 3a² + 6ah + 3h², Np is what remains once 3a² is taken away (6ah + 3h²), Fp is that with
// h factored out (6a + 3h), and Dx is 6x.
Termdelar Delar(long k, int p, bool negativ) {
    const long d = negativ ? -1 : 1;
    Termdelar t;
    switch (p) {
    case 1:
        t.X = Txt(k, "x");
        t.V = Txt(k, "a");
        t.H = Txt(k, "(a + h)");
        t.Ep = Txt(k, "a + ", k, "h");
        // The m pieces continue an expansion that already has a minus in front, so every later
        // sign is turned: -(ka + kh) = -ka - kh. They do not stand for (a - h).
        t.Em = Txt(k, "a - ", k, "h");
        // A linear term leaves a single piece after the subtraction, so there is no inner sign to
        // turn and both variants are equal.
        t.Np = t.Nm = Txt(k, "h");
        t.Fp = t.Fm = Txt(k);
        t.Dx = t.Da = Txt(d * k);
        break;
    case 2:
        t.X = Txt(k, "x^2»");
        t.V = Txt(k, "a^2»");
        t.H = Txt(k, "(a + h)", "^2»");
        t.Ep = Txt(k, "a^2» + ", 2 * k, "ah + ", k, "h^2»");
        t.Em = Txt(k, "a^2» - ", 2 * k, "ah - ", k, "h^2»");
        t.Np = Txt(2 * k, "ah + ", k, "h^2»");
        t.Nm = Txt(2 * k, "ah - ", k, "h^2»");
        t.Fp = Txt(2 * k, "a + ", k, "h");
        t.Fm = Txt(2 * k, "a - ", k, "h");
        t.Dx = Txt(d * 2 * k, "x");
        t.Da = Txt(d * 2 * k, "a");
        break;
    // Any p other than 1 or 2 is treated as a cube.
    default:
        t.X = Txt(k, "x^3»");
        t.V = Txt(k, "a^3»");
        t.H = Txt(k, "(a + h)", "^3»");
        t.Ep = Txt(k, "a^3» + ", 3 * k, "a^2»h + ", 3 * k, "ah^2» + ", k, "h^3»");
        t.Em = Txt(k, "a^3» - ", 3 * k, "a^2»h - ", 3 * k, "ah^2» - ", k, "h^3»");
        t.Np = Txt(3 * k, "a^2»h + ", 3 * k, "ah^2» + ", k, "h^3»");
        t.Nm = Txt(3 * k, "a^2»h - ", 3 * k, "ah^2» - ", k, "h^3»");
        t.Fp = Txt(3 * k, "a^2» + ", 3 * k, "ah + ", k, "h^2»");
        t.Fm = Txt(3 * k, "a^2» - ", 3 * k, "ah - ", k, "h^2»");
        t.Dx = Txt(d * 3 * k, "x^2»");
        t.Da = Txt(d * 3 * k, "a^2»");
        break;
    }
    return t;
}

}  // namespace

constexpr Uppgiftshuvud kNr69 = {
    .version = kVersion,
    .rubrik = "Hur derivera vid flera termer? ",
    .sökmärken = Sök("EN", 8, "M"),
    .miniräknare = false,
    .beskrivning = "Bekräfta, med derivatans definition, att man kan derivera termvis. I uppgiften två termer där x har olika exponenter (högst tre). ",
};

void frmDerivata::Nr69(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr69)) return;
    const QString L = Funktionsbokstav();
    const long k1 = SH(2, 5);
    const long k2 = SH(2, 5, k1);
    const long k3 = SH(2, 5, k1, k2);
    const long c = SH(1, 12);
    // Cases 1-4: k1·x and k2·x², 5-8: k1·x and k3·x³, 9-12: k2·x² and k3·x³;
    // within each group of four: A positive or negative, " + " or " - ".
    const long grupp = (c - 1) / 4, inom = (c - 1) % 4;
    // Example: c = 7 gives grupp 1 and inom 2, so A is negative and op is plus: with k1 = 2 and k3
    // = 4 the function is -2x + 4x³.
    const bool negA = inom >= 2;
    const bool plus = inom % 2 == 0;
    const Termdelar A = grupp == 2 ? Delar(k2, 2, negA) : Delar(k1, 1, negA);
    // B is built with negativ false even when it is subtracted, because op carries its sign
    // everywhere, also in Pa and Px. A signed Da or Dx here would print two signs in a row.
    const Termdelar B = grupp == 0 ? Delar(k2, 2, false) : Delar(k3, 3, false);
    const QString s = negA ? QStringLiteral("-") : QString();
    const QString op = plus ? QStringLiteral(" + ") : QStringLiteral(" - ");
    // The sign B gets when the bracket around f(a) is dissolved: subtracting f(a) turns op round.
    const QString opAnnan = plus ? QStringLiteral(" - ") : QStringLiteral(" + ");
    // The turned sign of A for the same step. It is spaced like an operator because it follows the
    // expansion of f(a+h), unlike s, which opens an expression.
    const QString sA = negA ? QStringLiteral(" + ") : QStringLiteral(" - ");
    // A leading minus has to go with the m variant, otherwise only the first piece would be
    // negated.
    const QString EA = negA ? Txt("-", A.Em) : A.Ep;
    const QString NA = negA ? Txt("-", A.Nm) : A.Np;
    const QString FA = negA ? Txt("-", A.Fm) : A.Fp;
    // B's pieces include op, so EB, NB and FB can be set directly after EA, NA and FA.
    const QString EB = Txt(op, plus ? B.Ep : B.Em);
    const QString NB = Txt(op, plus ? B.Np : B.Nm);
    const QString FB = Txt(op, plus ? B.Fp : B.Fm);
    const QString fx = Txt(L, "(x) = ", s, A.X, op, B.X);
    const QString fah = Txt(L, "(a+h) = ", s, A.H, op, B.H);
    const QString fa = Txt(L, "(a) = ", s, A.V, op, B.V);
    // The five rows follow from one another. For 2x - 3x² the numerator 2(a + h) - 3(a + h)² - (2a
    // - 3a²) expands to 2a + 2h - 3a² - 6ah - 3h² - 2a + 3a², shrinks to 2h - 6ah - 3h², becomes
    // h·(2 - 6a - 3h), and after division by h the limit is 2 - 6a.
    const QString kvot = Txt("ß", s, A.H, op, B.H, " - (", s, A.V, op, B.V, ")÷h¶ ");
    const QString utvecklad = Txt("ß", EA, EB, sA, A.V, opAnnan, B.V, "÷h¶ ");
    const QString förkortad = Txt("ß", NA, NB, "÷h¶ ");
    const QString faktoriserad = Txt("ßh·(", FA, FB, ")÷h¶ ");
    const QString gräns = Txt("Í (", FA, FB, ") = ");
    // No s in front here: A.Da and A.Dx already contain the minus sign when negA is set.
    const QString Pa = Txt(A.Da, op, B.Da);
    const QString Px = Txt(A.Dx, op, B.Dx);
    const QString fråga =
        Txt("Givet funktionen ", NyRad(), "#", fx, " # ", NyRad(),
            "A/ Beräkna funktionens derivata med hjälp av derivatans definition. ", NyRad(),
            "B/ Jämför ditt svar med resultatet när du deriverar varje term var för sig enligt deriveringsreglerna. ",
            NyRad());
    const QString lösning = Txt(
        "ÓSvar:A/Ò ", "Derivatans definition ", NyRad(), "Í #ß f(a+h) - f(a)÷", " h ", "¶#", NyRad(),
        "#", fah, "# ", NyRad(), "#", fa, "# ", NyRad(), "Bråket i derivatan blir ", NyRad(),
        "#", kvot, "# ", NyRad(), "#", utvecklad, "# ", NyRad(), "#", förkortad, "# ", NyRad(),
        "#", faktoriserad, "# ", NyRad(), "Derivatan efter förkortning ", NyRad(),
        "#", gräns, "# ", "#", "Ó", Pa, "Ò", "# ", NyRad(), NyRad(),
        "ÓB/ #", Px, "Ò# ", NyRad(), "Derivera en term i taget ger samma derivata. ", NyRad());
    const QString svar = Txt("ÓSvar:A/ Ò #", "Ó", Pa, "Ò", "# ", NyRad(), "ÓB/ #", Px, "Ò# ", NyRad(),
                             "Derivera en term i taget ger samma derivata. ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 8, 85);
}

constexpr Uppgiftshuvud kNr70 = {
    .version = kVersion,
    .rubrik = "Derivera 4x³ + x² - 5 + 8x ",
    .sökmärken = Sök("EN", 4, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera en funktion med 4 termer (slumpad ordning). En typ ax^b», en typ x^c», en typ dx och ett tal. Slumpad ordning. #Ex: f(x) = 4x³ - 5 + 8x + x²# ",
};

void frmDerivata::Nr70(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr70)) return;
    const QString L = Funktionsbokstav();
    struct Term {
        long k, e, dk, de;
    };
    // Slot 0 is the term with coefficient and power, slot 1 the bare power, slot 2 the constant
    // and slot 3 the linear term. Later draws are given values from earlier ones, so the order of
    // these assignments matters.
    std::array<Term, 4> t{};
    t[0].k = SH(2, 6);
    t[0].e = SH(3, 7);
    t[1].k = 1;
    t[1].e = SH(3, 7, t[0].e);
    t[2].k = SH(2, 6, t[0].k);
    t[2].e = 0;
    t[3].k = SH(2, 6, t[0].k, t[2].k);
    t[3].e = 1;
    for (Term& x : t) {
        // The constant has e = 0 and therefore dk = 0, which is the mark used below to leave it
        // out of the derivative.
        x.dk = x.k * x.e;
        x.de = x.e > 0 ? x.e - 1 : 0;
    }
    // The sign is turned in k and dk together, so the function and its derivative stay in
    // agreement.
    for (Term& x : t)
        if (SH(1, 2) == 1) {
            x.k = -x.k;
            x.dk = -x.dk;
        }
    // The loop below needs each of the digits 1 to 4 exactly once: a digit minus one is the index
    // into t.
    const QString ordning = SlumpaSiffror(4, false);
    // Writes the size of a term without its sign, leaving out a coefficient of 1 and an exponent
    // of 1. A size of 1 with exponent 0 would give an empty text, but this does not arise: the
    // constant and the linear coefficient are drawn from 2 upwards.
    const auto skriv = [](long k, long e) {
        QString s;
        if (std::labs(k) > 1) s += Txt(std::labs(k));
        if (e > 0) s += QStringLiteral("x");
        if (e > 1) s += Txt("^", e, "»");
        return s;
    };
    QString f = Txt(L, "(x) = ");
    QString d = Txt(MedPrim(L), "'", "(x) = ");
    // True until the derivative has its first written term, so that this term gets no leading
    // plus.
    bool först = true;
    for (int j = 0; j < 4; ++j) {
        const Term& x = t[static_cast<std::size_t>(ordning.at(j).digitValue() - 1)];
        if (j == 0) f += x.k < 0 ? QStringLiteral("-") : QString();
        else f += x.k < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        f += skriv(x.k, x.e);
        // If the constant comes first, the derivative is still empty at the second term, which
        // then opens it. Example: -5 + 6x - x^3 + 4x^4 gives 6 - 3x^2 + 16x^3.
        if (j == 0 || först) {
            if (x.dk < 0) d += QStringLiteral("-");
            if (j == 0) först = x.dk == 0;
            else först = false;
        } else if (x.dk != 0) {
            d += x.dk < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        }
        if (x.dk != 0) d += skriv(x.dk, x.de);
    }
    const QString fråga = Txt("Derivera funktionen ", NyRad(), "#", f, "# ", NyRad());
    const QString svar = Txt("ÓSvar: ", "#", d, "# ", NyRad(), "Ò ");
    // The derivation is a single step, so the same text serves as solution and answer.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace zok
