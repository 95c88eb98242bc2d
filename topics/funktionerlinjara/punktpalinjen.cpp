// Does a point lie on the line (types 12-14): by substituting both
// coordinates and comparing the sides (12, 13), or by substituting x and
// solving for y (14).

#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace funktionerlinjara;

namespace {

// Draws a line and a point that may or may not lie on it, and writes out the check step by step.
// DraPunktlinje decides the verdict at the start and shapes the constant to fit, so the solutions
// never compare the two sides themselves but rely on its påLinjen flag. Prövning serves types 12
// and 13 and evaluates both sides through Provterm; Nr14 puts in x only, solves for y and lets the
// result be compared with the given y.
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kLF = QStringLiteral("\n");

constexpr Uppgiftshuvud kHuvud12 = Huvudet(
    "Är (2,3) talpar i 2x = 3y + 4? ", 5, "C",
    "Prövning om ett talpar ´´stämmer´´ i ekvationen. VL och HL jämförs. Positiva variabelvärden. Ligger "
    "motsvarande punkt på linjen?");
constexpr Uppgiftshuvud kHuvud13 = Huvudet(
    "Ligger (-2,3) på 2x = 4 - 3y? ", 5, "C",
    "Punkten på linjen? Undersöks med prövning. 12 olika utseenden på ekvationen. Ofta negativa tal. ");
constexpr Uppgiftshuvud kHuvud14 = Huvudet(
    "(2,3) på 2x = 3y + 4?  Annan metod", 4, "C",
    "Punkten på linjen? Undersöks genom insättning av bara punktens x-värde. Ekvationen löses och resultatet "
    "jämförs med punktens y-värde. ");

struct Punktlinje {
    int a = 0, b = 0, x0 = 0, y0 = 0, c = 0;
    bool påLinjen = true;
};

// The line a·x + b·y + c = 0 through (x0, y0), c never 0, and with even
// chances the constant moved by 1 or 2 so that the point falls off it.
Punktlinje DraPunktlinje(int låg, int hög) {
    // The coefficients and coordinates avoid 0, 1 and -1, so every product is a real
    // multiplication. Example: a = 2, b = 3 and the point (4,5) give c = -(8 + 15) = -23.
    Punktlinje p;
    do {
        p.a = SlumpaHeltal(låg, hög, 0, -1, 1);
        p.b = SlumpaHeltal(låg, hög, 0, -1, 1);
        p.x0 = SlumpaHeltal(låg, hög, 0, -1, 1);
        p.y0 = SlumpaHeltal(låg, hög, 0, 1, -1);
        p.c = -(p.a * p.x0 + p.b * p.y0);
    } while (p.c == 0);
    p.påLinjen = SlumpaHeltal(1, 2, 0) == 1;
    // Afterwards a·x0 + b·y0 + c equals d, which is not 0, so the point is certain to miss the
    // line. With c = -23 and d = 2 the constant becomes -21 and the sum 2. At most one of the four
    // possible shifts can bring c to 0, so the inner loop can always end.
    if (!p.påLinjen) {
        int d;
        do d = SlumpaHeltal(-2, 2, 0);
        while (p.c + d == 0);
        p.c += d;
    }
    return p;
}

// A term with the coordinate it is evaluated at (0 for a constant).
struct Provterm {
    Ledterm t;
    int z = 0;
    // An empty variable text marks a constant, whose value is the coefficient itself; multiplying
    // by its z of 0 would lose it.
    int Värde() const { return t.b.isEmpty() ? int(t.k) : int(t.k) * z; }
};

QString TvåTermssida(const Provterm& f, const Provterm& s) {
    const int w1 = f.Värde(), w2 = s.Värde();
    QString t = Txt(E({f.t, s.t}), " = ", kLF, TermMedTecken(f.t.k, float(f.z), true),
                    TermMedTecken(s.t.k, float(s.z), false), " = ", kLF);
    // A negative coordinate in the second term gets an extra line that keeps the product in
    // parentheses before the signs are merged. With 2x at x = 4 and -3y at y = -2 the lines go 8 -
    // (-6), then 8 + 6, then 14. The first term needs no such step, as its value can be written
    // directly.
    if (!s.t.b.isEmpty() && s.z < 0)
        t += Txt(TermMedTecken(float(w1), 0, true), s.t.k > 0 ? " + " : " - ", "(", "-",
                 std::abs(int(s.t.k) * s.z), ") = ", kLF);
    t += Txt(w1, w2 < 0 ? " - " : " + ", std::abs(w2), " = ", kLF, w1 + w2, " ", kLF);
    return t;
}

QString EnTermssida(const Provterm& e) {
    // A lone constant has nothing to put in, so the side is finished in one line.
    if (e.t.b.isEmpty()) return Txt(TermMedTecken(e.t.k, 0, true), " ", kLF);
    return Txt(E({e.t}), " = ", kLF, TermMedTecken(e.t.k, float(e.z), true), " = ", kLF, e.Värde(), " ", kLF);
}

// Types 12 and 13: the equation in one of six forms with either side first,
// and both sides evaluated at the point.
void Prövning(Byte Nr, bool typ12) {
    const Punktlinje p = typ12 ? DraPunktlinje(2, 5) : DraPunktlinje(-5, 2);
    const int form = SlumpaHeltal(1, 6, 0);
    // The terms X, Yt and C add up to zero on the line. Moving one of them across the equals sign
    // changes its sign, which is why negated copies are prepared beside them.
    const Provterm X{{float(p.a), kX}, p.x0}, Yt{{float(p.b), kY}, p.y0}, C{{float(p.c), {}}, 0};
    const Provterm mX{{float(-p.a), kX}, p.x0}, mY{{float(-p.b), kY}, p.y0}, mC{{float(-p.c), {}}, 0};
    Provterm f, s, e;
    // Two terms stay together in either order and the third goes alone to the other side, negated:
    // 3 choices times 2 orders make the six forms. Form 2, for example, is ax + c = -by.
    switch (form) {
    case 1: f = X; s = Yt; e = mC; break;
    case 2: f = X; s = C; e = mY; break;
    case 3: f = Yt; s = X; e = mC; break;
    case 4: f = Yt; s = C; e = mX; break;
    case 5: f = C; s = X; e = mY; break;
    default: f = C; s = Yt; e = mX; break;
    }
    const int sida = SlumpaHeltal(1, 2, 0);
    QString ekv, vänster, höger;
    // The equation and the two worked sides must swap together, or the text would show the left
    // side's calculation under the right side's heading. Six forms and two placements give twelve
    // looks.
    if (sida == 2) {
        ekv = E({f.t, s.t, Lika(), e.t});
        vänster = TvåTermssida(f, s);
        höger = EnTermssida(e);
    } else {
        ekv = E({e.t, Lika(), f.t, s.t});
        vänster = EnTermssida(e);
        höger = TvåTermssida(f, s);
    }
    QString fråga = typ12 ? Txt("A/ Undersök med prövning om talparet (", p.x0, ",", p.y0,
                                ") ´´stämmer´´ i ekvationen ", kLF)
                          : Txt("Undersök utan att använda koordinatsystem om punkten (", p.x0, ",", p.y0,
                                ") ligger på linjen ", kLF);
    fråga += ekv;
    if (typ12)
        fråga += Txt(" ", kLF,
                     "B/ Vilken slutsats kan man dra om talparets punkt jämfört med ekvationens linje i ett "
                     "koordinatsystem? ");
    // The wording follows the flag, not the computed sides. They agree because the two sides
    // differ by exactly the shift d made in DraPunktlinje, which is 0 only for a point on the
    // line.
    const char* inte = p.påLinjen ? "" : "inte ";
    QString lösning = Txt("Vänstra ledet ", kLF, vänster, "Högra ledet ", kLF, höger, "Leden får ",
                          p.påLinjen ? "" : "o", "lika värden. ", kLF);
    if (typ12)
        lösning += Txt("ÓSvar: A/Ò Talparet #Óstämmer", p.påLinjen ? "Ò.# " : " inteÒ.# ", " ", kLF, "ÓB/Ò Punkten (",
                       p.x0, ",", p.y0, ")Ó ligger ", inte, "på linjen.Ò ");
    else
        lösning += Txt("ÓSvar:Ò Punkten Óligger ", inte, "på linjenÒ. ");
    if (typ12)
        SkrivUppgift(Nr, fråga, lösning, lösning, 0, 97);
    else
        SkrivUppgift(Nr, fråga, lösning, lösning, 2, 17);
}

}  // namespace

void frmFunktionerLinjara::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud12)) return;
    Prövning(Nr, true);
}

void frmFunktionerLinjara::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud13)) return;
    Prövning(Nr, false);
}

void frmFunktionerLinjara::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud14)) return;
    const Punktlinje p = DraPunktlinje(-5, 5);
    QString ordning;
    // The digits give the order of the entries in kanon below: 1 is the x term, 2 the y term, 3
    // the constant and 4 the equals sign. An order starting with 24 would put the y term alone on
    // the left, leaving nothing to solve for.
    do ordning = SlumpaSiffror(4, false);
    while (ordning.startsWith(QLatin1String("24")));
    const std::vector<Ledterm> kanon{{float(p.a), kX}, {float(p.b), kY}, {float(p.c), {}}, Lika()};
    const auto lista = Blanda(kanon, ordning);
    const QString fråga =
        Txt("Undersök om punkten (", p.x0, ",", p.y0, ") ligger på linjen ", kLF, " ", kLF, E(lista), " ", kLF);
    // Carries its own multiplication dot and replaces the variable text, so a coefficient 4 with
    // x0 = -3 reads 4·(-3). x0 is never 0.
    const QString Xtext = p.x0 > 0 ? Txt("·", p.x0) : Txt("·", "(-", std::abs(p.x0), ")");
    auto insatt = lista;
    for (Ledterm& t : insatt)
        if (t.b == kX) t.b = Xtext;
    const float b = float(p.b);
    QString l = Txt("Sätt in punktens x-värde och lös ekvationen ", kLF, " ", kLF, E(insatt), " ", kLF,
                    E({{b, kY}, Lika(), {float(-p.c), {}}, {float(-p.a), Xtext}}), " ", kLF);
    // For a negative x0 the product gets a line of its own in parentheses. With x0 = -3, a = 4
    // gives - (-12) and a = -4 gives + (-12); the next line then writes +12 and -12.
    if (p.x0 < 0)
        l += Txt(E({{b, kY}, Lika(), {float(-p.c), {}}, {p.a > 0 ? -1.f : 1.f, Txt("(", p.x0 * std::abs(p.a), ")")}}),
                 " ", kLF);
    // First the product with its final sign, then both constants added together. The sum is never
    // 0, since b·y0 is at least 4 in size and the shift at most 2.
    l += Txt(E({{b, kY}, Lika(), {float(-p.c), {}}, {float(-p.a * p.x0), {}}}), " ", kLF,
             E({{b, kY}, Lika(), {float(-(p.c + p.a * p.x0)), {}}}), " ", kLF);
    // With a negative b both sides change sign, so the reader divides by a positive number.
    if (p.b < 0) l += Txt("[", E({{-b, kY}, Lika(), {float(p.c + p.a * p.x0), {}}}), "] ", kLF);
    // On the line this quotient is exactly y0. Otherwise it is y0 - d/b, so b = 2, y0 = 3 and d =
    // 1 give 5/2, which never matches the point.
    QString y = TillBråk(0, -(p.a * p.x0 + p.c), p.b);
    y = y.mid(y.lastIndexOf(QStringLiteral("£")) + 1);
    const char* inte = p.påLinjen ? "" : "inte ";
    l += Txt("y = ", y, " ", kLF, "Stämmer ", inte, "med y-värdet. ", kLF,
             "(Alternativ: I stället kan man sätta in y-värdet, lösa ekvationen och jämföra lösningen med "
             "x-värdet.) ",
             NyRad());
    const QString svar = Txt("ÓSvar:Ò Punkten Óligger #", inte, "på linjenÒ.# ", kLF);
    SkrivUppgift(Nr, fråga, l + svar, svar, 1, 17);
}

}  // namespace zok
