// The value of the derivative of a two- or three-term polynomial of degree
// two or three at a positive (55) or a negative (56) whole x.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <vector>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds exercises that ask for f '(x) at a given whole x, with a worked solution. The two
// exercise methods pass their header to Huvud and then hand a range of x to Derivatavärde, which
// draws the coefficients, picks a row of kTermval for the terms that stay, and makes both the
// texts and the number from the same variables. Coefficients of absent terms become 0, so one
// derivative formula covers all nine rows.
constexpr Uppgiftshuvud kNr55 =
    Huvudet(60, "Beräkna f '(3) för f(x)=x³-2x+5 (Pos x)", 4, "C", false,
            "Funktionen är av 2:a eller 3:e grad och har 2-3 termer. Värdet på förstaderivatan skall beräknas för ett "
            "givet positivt x-värde. ");
constexpr Uppgiftshuvud kNr56 =
    Huvudet(60, "Beräkna f '(-2) för f(x)=x³-2x+5  (Neg x) ", 5, "C", false,
            "Funktionen är av 2:a eller 3:e grad och har 2-3 termer. Värdet på förstaderivatan skall beräknas för ett "
            "givet negativt x-värde.  ");

// The present terms of term choice k (1-9): x³, x², x, constant.
struct Termval {
    bool x3, x2, x1, x0;
};
// Each row keeps x³ or x², so the degree is at least two and the derivative still depends on x.
// Each row also has two or three true values, which the choice between two and three terms for F
// relies on.
constexpr Termval kTermval[9] = {
    {true, true, false, false}, {true, false, true, false}, {true, false, false, true},
    {false, true, true, false}, {false, true, false, true}, {true, true, true, false},
    {true, true, false, true},  {true, false, true, true},  {false, true, true, true},
};

void Derivatavärde(Byte Nr, int minX, int maxX, Byte skärmFaktor) {
    const QString L = Funktionsbokstav(false);
    Heltal a3 = SlumpaHeltal(-4, 4, 0);
    Heltal a2 = SlumpaHeltal(-4, 4, 0);
    Heltal a1 = SlumpaHeltal(-4, 4, 0, a2);
    Heltal a0 = 0;
    // The last value to avoid, a3, is handled by redrawing, so a0 differs from the other three
    // coefficients; a3 itself may equal a2 or a1.
    do a0 = SlumpaHeltal(-4, 4, 0, a2, a1);
    while (a0 == a3);
    const Termval& t = kTermval[SlumpaHeltal(1, 9, 0) - 1];
    const Heltal x = SlumpaHeltal(minX, maxX, 0);
    const QString X = QStringLiteral("x");
    std::vector<Led> termer;
    if (t.x3) termer.push_back(Del(a3, X, QStringLiteral("^3»")));
    if (t.x2) termer.push_back(Del(a2, X, QStringLiteral("^2»")));
    if (t.x1) termer.push_back(Del(a1, X));
    if (t.x0) termer.push_back(Del(a0));
    const QString F = termer.size() == 2 ? Ekv({termer[0], termer[1]}) : Ekv({termer[0], termer[1], termer[2]});
    // With a3 = 2, a1 = -3 and the row x³, x, a2 and a0 drop out: d2 = 6, d1 = 0, d0 = -3, and x =
    // 3 gives v = 54 + 0 - 3 = 51.
    if (!t.x3) a3 = 0;
    if (!t.x2) a2 = 0;
    if (!t.x1) a1 = 0;
    // The derivative: d2 x² + d1 x + d0.
    const int d2 = 3 * a3, d1 = 2 * a2, d0 = a1;
    // d2 is 0 only in rows without x³; these have x², so d1 is then nonzero and leads the shorter
    // form.
    const QString D = d2 != 0 ? Ekv({Del(d2, X, QStringLiteral("^2»")), Del(d1, X), Del(d0)})
                              : Ekv({Del(d1, X), Del(d0)});
    const int v = d2 * x * x + d1 * x + d0;
    const auto f = [](int c) { return static_cast<float>(c); };
    const QString Lp = Prim(L);
    const QString huvud = Txt("#", Lp, "'(", x, ") = ");
    QString lösning = Txt("[Beräkna ", Lp, "'(", x, ") innebär att sätta in ", x,
                          " i stället för x i funktionens derivata.] ", NyRad(), "Derivering ger ", NyRad(), "#", Lp,
                          "'(x) = ", D, "#", NyRad(), "Insättning av ", x, " ger ", NyRad(), huvud,
                          PolynomErsatt(x < 0, f(x), f(d0), f(d1), f(d2)), "#", NyRad());
    // A negative x gets one extra step between the insertion and the evaluated terms. These
    // helpers take the coefficients from the constant upwards, the reverse of the order in D.
    if (x < 0) lösning += Txt(huvud, PolynomBeräknatParenteserKvar(true, f(x), f(d0), f(d1), f(d2)), "#");
    const QString svar = Txt("ÓSvar:Ò #Ó", Lp, "'(", x, ") = ", v, "Ò# ", NyRad());
    lösning += Txt(NyRad(), huvud, PolynomBeräknatTermerKvar(f(x), f(d0), f(d1), f(d2)), "#", NyRad(), svar);
    const QString fråga = Txt("Följande funktion är given ", NyRad(), " #", L, "(x) = ", F, "# ", NyRad(), "Beräkna ",
                              Lp, "'(", x, ")");
    SkrivUppgift(Nr, fråga, lösning, svar, 3, skärmFaktor);
}

}  // namespace

void frmFunktionerPolynom::Nr55(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr55)) return;
    Derivatavärde(Nr, 1, 8, 19);
}

void frmFunktionerPolynom::Nr56(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr56)) return;
    Derivatavärde(Nr, -6, -1, 18);
}

}  // namespace zok
