// Products of terms with coefficients: a term times a number (25), and two
// terms of different letters already in alphabetical order (26) or to be
// put in it (27).

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/txt.h"

namespace zok {

using algebrautanexponenter::AnnanBokstav;
using algebrautanexponenter::Bokstav;
using algebrautanexponenter::Huvudet;

namespace {

// The two numbers of every type, never equal.
struct Tal {
    int C1 = 0, C2 = 0;
};
// C1 is drawn first and then left out of the second draw. The callers unpack the result by
// position, so the order of the two fields in Tal matters.
Tal DraTal() {
    Tal t;
    t.C1 = SlumpaHeltal(2, 9, 0);
    t.C2 = SlumpaHeltal(2, 9, t.C1);
    return t;
}

// The solution row of 26 and 27: the product, the terms taken apart and the
// numbers first, the letters in the order given.
QString Lösningsrad(int C1, const QString& P, int C2, const QString& Q, const QString& först, const QString& sist) {
    // C1 = 2 with x and C2 = 3 with y gives 2x · 3y = 2·x·3·y = 2·3·x·y. The numbers keep their
    // order and aren't multiplied here; the caller writes the finished product on its own row. The
    // last two parameters must be the same letters as P and Q, in the order wanted for the answer.
    return Txt(" #", C1, P, " · ", C2, Q, "# #= ", C1, "·", P, " · ", C2, "·", Q, "#", "# = ", C1, "·", C2, "·", först,
               "·", sist, "# ");
}

}  // namespace

constexpr Uppgiftshuvud kNr25 =
    Huvudet(60, "Multiplicera 2x·3 ", 4, "DC", "Multiplikation mellan variabel med koefficient och ett tal. ");

void frmAlgebraUtanExponenter::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const auto [C1, C2] = DraTal();
    const QString L = Bokstav();
    const bool termFörst = SlumpaHeltal(1, 2, 0) == 1;
    // C1 belongs to the letter in both forms; only the place of the term changes. With C1 = 2 and
    // C2 = 3 the question is 2x · 3 or 3 · 2x.
    const QString fråga = termFörst ? Txt("Multiplicera #", C1, L, " · ", C2, "# ")
                                    : Txt("Multiplicera #", C2, " · ", C1, L, "# ");
    // The working depends on the form. With the term first, a further step is needed to bring the
    // numbers together: 2x · 3 = 2 · x · 3 = 2·3·x. With the number first they already stand side
    // by side: 3 · 2x = 3 · 2 · x.
    const QString steg = termFörst ? Txt("#", C1, L, " · ", C2, " = # #", C1, " · ", L, " · ", C2, " = # #", C1, "·",
                                         C2, "·", L, "#")
                                   : Txt("#", C2, " · ", C1, L, " = # #", C2, " · ", C1, " · ", L, "#");
    const QString svar = Txt("ÓSvar:Ò ", "Ó", C1 * C2, L, "Ò");
    SkrivUppgift(Nr, Txt(fråga, NyRad()), Txt(steg, NyRad(), svar), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr26 = Huvudet(60, "Multiplicera 2x·3y ", 4, "DC",
                                        "Multiplikation mellan två variabler med koefficient. Endast olika variabler, "
                                        "så att det inte bildas exponenter. Variablerna redan i bokstavsordning. ");

void frmAlgebraUtanExponenter::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const auto [C1, C2] = DraTal();
    // Q comes after P in the alphabet.
    QString P = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("m"), false);
    // P is both the lower limit and the excluded letter, so Q is strictly later. That keeps the
    // letters different, so no square arises, and lets the answer be written P then Q without
    // sorting.
    QString Q = AnnanBokstav(P, P, QStringLiteral("z"));
    if (Flaggor().VanligaBeteckningar) {
        P = QStringLiteral("x");
        Q = QStringLiteral("y");
    }
    const int C = C1 * C2;
    SkrivUppgift(Nr, Txt("Multiplicera #", C1, P, " · ", C2, Q, "# "),
                 Txt(Lösningsrad(C1, P, C2, Q, P, Q), NyRad(), "ÓSvar:Ò #Ó", C, P, Q, "Ò# ", NyRad(), NyRad(),
                     "(Variablerna är här redan i bokstavsordning från början) "),
                 Txt("ÓSvar:", C, P, Q, "Ò ", NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr27 = Huvudet(60, "Multiplicera 2x·3a ", 4, "DC",
                                        "Multiplikation mellan två variabler med koefficient. Endast olika variabler, "
                                        "så att det inte bildas exponenter. Variablerna inte i bokstavsordning. ");

void frmAlgebraUtanExponenter::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const auto [C1, C2] = DraTal();
    // Q comes before P in the alphabet.
    QString P = SlumpaBokstav(QStringLiteral("k"), QStringLiteral("z"), false);
    // The mirror of type 26: P is now the upper limit and left out, so Q is strictly earlier. P is
    // at least k, so letters remain below it.
    QString Q = AnnanBokstav(P, QStringLiteral("a"), P);
    // The fixed letters are swapped compared with type 26, y first and x second, because the
    // question must start out of alphabetical order.
    if (Flaggor().VanligaBeteckningar) {
        P = QStringLiteral("y");
        Q = QStringLiteral("x");
    }
    const int C = C1 * C2;
    // The letters are turned round here, Q before P, which is the alphabetical order: 2x · 3a has
    // the answer 6ax.
    const QString svar = Txt("ÓSvar:Ò #Ó", C, Q, P, "Ò# ");
    // The question and the left side of the solution row keep the drawn order, while the last two
    // arguments pass Q before P, so the reordering shows in the final step: 2x · 3a = 2·x·3·a =
    // 2·3·a·x.
    SkrivUppgift(Nr, Txt("Multiplicera ", C1, P, " · ", C2, Q, " "),
                 Txt(Lösningsrad(C1, P, C2, Q, Q, P), NyRad(), svar, NyRad(), NyRad(),
                     "(Variablerna skall vara i bokstavsordning.) "),
                 Txt(svar, NyRad()), 0, 11);
}

}  // namespace zok
