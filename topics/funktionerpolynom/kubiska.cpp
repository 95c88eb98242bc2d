// Values of polynomial functions of degree 2 or 3 with two or three terms:
// at a positive x (7) and at a negative x (8), the substitution written
// out as repeated multiplication.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Deals a polynomial with two or three terms and works out its value at a whole number, one row of
// the solution per step. DraKubisk makes the random choices and computes the value; Nr7 and Nr8
// then build the row with the number inserted, and Produkter writes the row of finished products
// for both. A coefficient of 0 in Kubisk means that the term is left out, and the writers test for
// it term by term. Nr8 has an extra row that shows how the signs meet when x is negative.
constexpr Uppgiftshuvud kNr7 = Huvudet(
    60, "Beräkna f(3) för f(x)=x³-2x+5 ", 2, "C", true,
    "Funktionen är av 2:a eller 3:e grad och har 2-3 termer. Värdet på funktionen skall beräknas för ett bestämt "
    "x-värde. x här alltid ett positivt tal. ");
constexpr Uppgiftshuvud kNr8 = Huvudet(
    60, "Beräkna f(-2) för f(x)=x³-2x+5 ", 4, "C", true,
    "Funktionen är av 2:a eller 3:e grad och har 2-3 termer. Värdet på funktionen skall beräknas för ett bestämt "
    "x-värde. x här alltid ett negativt tal. ");

struct Kubisk {
    QString L;
    int a = 0, b = 0, c = 0, d = 0;   // after the pattern's reset
    int x0 = 0;
    QString P;                        // the function text
    Heltal v = 0;
};

// Draws the letter, the coefficients, the term pattern and x0 (lo..hi).
Kubisk DraKubisk(int lo, int hi) {
    Kubisk f;
    f.L = Funktionsbokstav(false);
    // The coefficients are dealt nonzero, which lets 0 mark a dropped term later on. The last one
    // also differs from the other three, with the loop handling a, while a may equal b or c.
    const Heltal a = SlumpaHeltal(-4, 4, 0);
    const Heltal b = SlumpaHeltal(-4, 4, 0);
    const Heltal c = SlumpaHeltal(-4, 4, 0, b);
    Heltal d;
    do d = SlumpaHeltal(-4, 4, 0, b, c);
    while (d == a);
    // The third argument lies far outside the range, so it excludes nothing.
    const Heltal k = SlumpaHeltal(1, 9, -32766);
    f.x0 = SlumpaHeltal(lo, hi, -32766);
    // k picks the terms kept: 1-3 are a with b, c or d; 4 is b and c, 5 is b and d; 6-8 are a with
    // two others, and 9 is b, c and d. Thus a or b is always present, so the degree is 2 or 3 and
    // neither c nor d ever leads.
    const bool A = k <= 3 || (k >= 6 && k <= 8);
    const bool B = k == 1 || k == 4 || k == 5 || k == 6 || k == 7 || k == 9;
    const bool C = k == 2 || k == 4 || k == 6 || k == 8 || k == 9;
    const bool D = k == 3 || k == 5 || k == 7 || k == 8 || k == 9;
    const QString x = QStringLiteral("x");
    // The kept terms in falling powers as triples of the equation writer.
    struct T { float k; QString b, e; };
    std::vector<T> t;
    if (A) t.push_back({static_cast<float>(a), x, QStringLiteral("^3»")});
    if (B) t.push_back({static_cast<float>(b), x, QStringLiteral("^2»")});
    if (C) t.push_back({static_cast<float>(c), x, kTomt});
    if (D) t.push_back({static_cast<float>(d), kTomt, kTomt});
    // The second branch reads t[2], which holds because the patterns keep either two or three
    // terms.
    f.P = t.size() == 2 ? Ekvation(t[0].k, t[0].b, t[0].e, t[1].k, t[1].b, t[1].e)
                        : Ekvation(t[0].k, t[0].b, t[0].e, t[1].k, t[1].b, t[1].e, t[2].k, t[2].b, t[2].e);
    // Must come after the function text is built, and before the value, so that dropped terms add
    // nothing to v.
    f.a = A ? a : 0;
    f.b = B ? b : 0;
    f.c = C ? c : 0;
    f.d = D ? d : 0;
    f.v = CInt(f.a * f.x0 * f.x0 * f.x0 + f.b * f.x0 * f.x0 + f.c * f.x0 + f.d);
    return f;
}

// Zero counts as positive, but the callers ask only about terms that are present.
const char* Tecken(int v) { return v < 0 ? " - " : " + "; }
// The joiner before the b-term: by its sign after an a-term, " -" or
// nothing when it leads.
const char* Bfog(const Kubisk& f) { return f.a != 0 ? Tecken(f.b) : (f.b < 0 ? " -" : ""); }
// |k| and "·" when |k| is not 1.
QString Faktor(int k) { return std::abs(k) != 1 ? Txt(std::abs(k), "·") : QString(); }

// Row 5: the products in falling powers.
QString Produkter(const Kubisk& f) {
    const int x = f.x0;
    QString r;
    // Signs are taken from the products, not from the coefficients, since a negative x turns the
    // sign of the odd powers. The first term kept gets a bare minus or nothing, and later ones get
    // a spaced sign.
    if (f.a != 0) {
        const int t3 = f.a * x * x * x;
        r += Txt(t3 < 0 ? "-" : "", std::abs(t3));
    }
    if (f.b != 0) {
        const int t2 = f.b * x * x;
        r += f.a != 0 ? Txt(Tecken(t2), std::abs(t2)) : Txt(t2 < 0 ? "-" : "", std::abs(t2));
    }
    if (f.c != 0) r += Txt(Tecken(f.c * x), std::abs(f.c * x));
    if (f.d != 0) r += Txt(Tecken(f.d), std::abs(f.d));
    return Txt("#", f.L, "(", x, ") = ", r, "#");
}

}  // namespace

void frmFunktionerPolynom::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const Kubisk f = DraKubisk(1, 5);
    const QString& L = f.L;
    const int x = f.x0;
    QString ins;
    // With f(x) = x³ - 2x + 5 and x = 3 this row reads 3·3·3 - 2·3 + 5, the products 27 - 6 + 5,
    // and the value is 26.
    if (f.a != 0) ins += Txt(f.a < 0 ? "-" : "", Faktor(f.a), x, "·", x, "·", x);
    if (f.b != 0) ins += Txt(Bfog(f), Faktor(f.b), x, "·", x);
    if (f.c != 0) ins += Txt(Tecken(f.c), Faktor(f.c), x);
    if (f.d != 0) ins += Txt(Tecken(f.d), std::abs(f.d));
    const QString fråga = Txt("Följande funktion är given ", NyRad(), " #", L, "(x) = ", f.P, "# ", NyRad(),
                              "Beräkna #", L, "(", x, ")# ");
    const QString svar = Txt("ÓSvar:Ò #Ó", L, "(", x, ") = ", f.v, "Ò# ", NyRad());
    const QString S = Txt("[Beräkna ", L, "(", x, ") innebär att sätta in ", x,
                          " i stället för x i högra ledet och räkna ut funktionens värde. ", NyRad(),
                          "(´´Beräkna y om #x = ", x, "´´)]# ", NyRad(),
                          "#", L, "(", x, ") = ", ins, "#", NyRad(),
                          "(Multiplikationer före additioner och subtraktioner) ", NyRad(),
                          Produkter(f), NyRad(), svar);
    SkrivUppgift(Nr, fråga, Txt(svar, S, NyRad()), svar, 2, 18);
}

void frmFunktionerPolynom::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const Kubisk f = DraKubisk(-5, -1);
    const QString& L = f.L;
    const int x = f.x0;
    // The brackets keep the minus sign with the number when it stands after a multiplication dot.
    const QString X = Txt("(", x, ")");
    QString ins;
    if (f.a != 0) ins += Txt("#", f.a < 0 ? "-" : "", "[", Faktor(f.a), X, "·", X, "·", X, "]#");
    if (f.b != 0) ins += Txt("#", Bfog(f), "[", Faktor(f.b), X, "·", X, "]#");
    if (f.c != 0) {
        // When |c| is 1 there is no product to hold together, and X already has its own round
        // brackets.
        const bool hak = std::abs(f.c) != 1;
        ins += Txt("#", Tecken(f.c), hak ? "[" : "", Faktor(f.c), X, hak ? "]" : "", "#");
    }
    if (f.d != 0) ins += Txt("#", Tecken(f.d), std::abs(f.d), "#");
    // Row 4: each term's sign and its value in a signed bracket.
    const auto Parentes = [](int värde, bool negativ) { return Txt(negativ ? "(-" : "(+", std::abs(värde), ")"); };
    QString tecken;
    // The coefficient's sign stands outside and the sign of the power of x inside: minus for the
    // odd powers, plus for the square. For x³ - 2x + 5 at x = -2 the row is (-8) - (-4) + 5,
    // followed by -8 + 4 + 5, which is 1. Passing the wrong flag would make this row disagree with
    // the products below it.
    if (f.a != 0) tecken += Txt(f.a < 0 ? "-" : "", Parentes(f.a * x * x * x, true));
    if (f.b != 0) tecken += Txt(Bfog(f), Parentes(f.b * x * x, false));
    if (f.c != 0) tecken += Txt(Tecken(f.c), Parentes(f.c * x, true));
    if (f.d != 0) tecken += Txt(Tecken(f.d), std::abs(f.d));
    const QString fråga = Txt("Följande funktion är given ", NyRad(), " #", L, "(x) = ", f.P, "# ", NyRad(),
                              "#Beräkna ", L, "(", x, ")# ");
    const QString svarsrad = Txt("ÓSvar:Ò #Ó", L, "(", x, ") = ", f.v, "Ò#");
    const QString S = Txt("[Beräkna ", L, "(", x, ") innebär att sätta in ", x,
                          " i stället för x i högra ledet och räkna ut funktionens värde. ", NyRad(),
                          "(´´Beräkna y om #x = ", x, "´´)]# ", NyRad(),
                          L, "(", x, ") = ", ins, NyRad(),
                          "#", L, "(", x, ") = ", tecken, "#", NyRad(),
                          Produkter(f), NyRad(), svarsrad, NyRad());
    SkrivUppgift(Nr, fråga, S, Txt(svarsrad, NyRad()), 2, 11);
}

}  // namespace zok
