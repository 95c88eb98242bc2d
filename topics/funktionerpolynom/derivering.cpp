// Differentiating polynomials of degree two (52), three (53) and four (54)
// with whole coefficients of different sizes.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds exercises in differentiating a polynomial term by term. Each exercise method draws
// coefficient sizes first and signs afterwards, formats the function and its derivative from the
// same signed values, and leaves the wording to SkrivDerivering. Drawing sizes before signs means
// that no two coefficients of a function are equal or each other's opposites.
constexpr Uppgiftshuvud kNr52 = Huvudet(70, "Derivera andragradsfunktion ", 3, "CD", false,
                                        "Derivera funktion av typen #f(x) = ax² + bx + c# ");
constexpr Uppgiftshuvud kNr53 = Huvudet(70, "Derivera tredjegradsfunktion ", 4, "CD", false,
                                        "Derivera funktion av typen #f(x) = ax³ + bx² + cx + d# ");
constexpr Uppgiftshuvud kNr54 = Huvudet(70, "Derivera fjärdegradsfunktion ", 4, "C", false,
                                        "Derivera funktion av typen #f(x) = ax^4» + bx^3» + cx^2» + dx + e# ");

// One draw from 1-2 decides the sign. The cast brings the negated value back to Heltal after
// integer promotion.
Heltal MedTecken(Heltal v) { return SH(1, 2) == 1 ? static_cast<Heltal>(-v) : v; }

// Four different sizes 1-9 of the coefficients a, b, c, d (signs not yet
// drawn).
struct Fyra {
    Heltal a, b, c, d;
};
// Each draw leaves out the sizes already taken, so the order a, b, c, d matters.
Fyra FyraOlika() {
    Fyra f{};
    f.a = SH(1, 9);
    f.b = SH(1, 9, f.a);
    f.c = SH(1, 9, f.a, f.b);
    f.d = SH(1, 9, f.a, f.b, f.c);
    return f;
}

// The answer text is passed both as solution and as short answer, since these exercises have no
// worked steps.
void SkrivDerivering(Byte Nr, const QString& L, const QString& F, const QString& D, Byte skärmFaktor) {
    const QString fråga = Txt("Derivera funktionen #", L, "(x) = ", F, "# ", NyRad());
    const QString svar = Txt("ÓSvar: #", Prim(L), "'(x) = ", D, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, skärmFaktor);
}

}  // namespace

void frmFunktionerPolynom::Nr52(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr52)) return;
    const QString L = Funktionsbokstav(true);
    // a gets no sign, so the parabola opens upwards, and no coefficient has size 1. For a = 3, b =
    // -5, c = 7 the derivative of 3x² - 5x + 7 is 6x - 5.
    const Heltal a = SH(2, 9);
    Heltal b = SH(2, 9, a);
    Heltal c = SH(2, 9, a, b);
    b = MedTecken(b);
    c = MedTecken(c);
    const QString x = QStringLiteral("x");
    SkrivDerivering(Nr, L, Ekv({Del(a, x, QStringLiteral("²")), Del(b, x), Del(c)}), Ekv({Del(2 * a, x), Del(b)}),
                    11);
}

void frmFunktionerPolynom::Nr53(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr53)) return;
    const QString L = Funktionsbokstav(true);
    const Fyra f = FyraOlika();
    const Heltal a = MedTecken(f.a), b = MedTecken(f.b), c = MedTecken(f.c), d = MedTecken(f.d);
    const QString x = QStringLiteral("x"), x2 = QStringLiteral("²");
    // The constant d appears only in the question: a = -2, b = 5, c = -1 gives -6x² + 10x - 1
    // whatever d is.
    SkrivDerivering(Nr, L,
                    Ekv({Del(a, x, QStringLiteral("³")), Del(b, QStringLiteral("x²")), Del(c, x), Del(d)}),
                    Ekv({Del(3 * a, x, x2), Del(2 * b, x), Del(c)}), 11);
}

void frmFunktionerPolynom::Nr54(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr54)) return;
    const QString L = Funktionsbokstav(true);
    const Fyra f = FyraOlika();
    Heltal e0 = 0;
    // The fifth size must avoid four others; three are left out in the draw and f.d by redrawing.
    do e0 = SH(1, 9, f.a, f.b, f.c);
    while (e0 == f.d);
    const Heltal a = MedTecken(f.a), b = MedTecken(f.b), c = MedTecken(f.c), d = MedTecken(f.d), e = MedTecken(e0);
    const QString x = QStringLiteral("x");
    const QString F = Txt(Term(true, a, x, "4"), Term(false, b, x, "3"), Term(false, c, x, "2"), Term(false, d, x, "1"),
                          Term(false, e));
    SkrivDerivering(Nr, L, F,
                    Ekv({Del(4 * a, x, QStringLiteral("³")), Del(3 * b, x, QStringLiteral("²")), Del(2 * c, x), Del(d)}),
                    81);
}

}  // namespace zok
