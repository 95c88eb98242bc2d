// The slope of a cubic (now and then a parabola) at a positive (57) or a
// negative (58) x by its derivative, and the writing of its four dealt
// terms that the tangent type shares.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>
#include <optional>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Deals four terms in random order, differentiates them and evaluates the derivative at a whole x
// to get the slope. Lutning runs the chain for both exercises: DraFyrterm, Derivera, Termvärden
// and the sum. Polynomregeln and Insättningsregeln write the same terms with x and with the number
// inserted. The terms keep their dealt positions throughout, so the rows of the solution can be
// compared term by term.
constexpr const char* kBeskrivning57 =
    "Bestäm lutningen i en punkt (positivt x-värde) på en tredjegradskurva (ibland bara andragradskurva) med hjälp av "
    "derivatan.  ";
constexpr const char* kBeskrivning58 =
    "Bestäm lutningen i en punkt (neg x-värde) på en tredjegradskurva (ibland bara andragradskurva) med hjälp av "
    "derivatan.  ";
constexpr Uppgiftshuvud kNr57 = Huvudet(60, "k i viss punkt på y=x³-3x+2? (Pos x)", 5, "C", false, kBeskrivning57);
constexpr Uppgiftshuvud kNr58 = Huvudet(60, "k i viss punkt på y=x³-3x+2? (Neg x) ", 5, "C", false, kBeskrivning58);

// Exponents 0 and 1 get no mark. The dealt terms go no higher than 3.
const char* Potensmärke(int e) { return e == 2 ? "^2»" : e == 3 ? "^3»" : ""; }

// Sign, coefficient and lone "1" of the two writing rules.
QString Början(const Polynomterm& t, bool först) {
    // The first term starts with a space because the callers end their text directly at the equals
    // sign.
    QString s = först ? (t.c < 0 ? QStringLiteral(" -") : QStringLiteral(" "))
                      : (t.c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
    // A coefficient of 1 or -1 is left out before x, but a constant needs its digit, or nothing
    // would follow the sign.
    if (std::abs(t.c) != 1) s += Heltalstext(std::abs(t.c));
    else if (t.e == 0) s += QStringLiteral("1");
    return s;
}

void Lutning(Byte Nr, int minA, int maxA, int undvikA) {
    const Fyrterm f = DraFyrterm();
    const Heltal a = SlumpaHeltal(minA, maxA, undvikA);
    const QString L = Teckenbokstav();
    const Fyrterm d = Derivera(f);
    // The values come from the derivative d, not from f. For x³ - 3x + 2 at x = 2 they are 12, -3
    // and 0, so k is 9.
    const std::array<int, 4> v = Termvärden(d, a);
    int k = 0;
    for (int t : v) k += t;
    const QString vidA = Txt("#", Prim(L), "'(", a, ") = ");
    const QString svar = Txt("Svar. #ÓLutningen (k) = ", k, ".Ò# ", NyRad());
    const QString lösning =
        Txt("(Funktionen deriveras) ", NyRad(), "#", Prim(L), "'(x) =", Polynomregeln(d), "#", NyRad(),
            "Lutningen i punkten med #x = ", a, "# fås genom insättning av ", a, " i funktionens derivata ", NyRad(),
            vidA, Insättningsregeln(d, a), "#", NyRad(),
            AntalNollskilda(v) > 1 ? Txt(vidA, Värdesumma(v), "#", NyRad()) : NyRad(), vidA, k, "# ", NyRad(), svar);
    const QString fråga = Txt("Bestäm lutningen på kurvan ", NyRad(), "#", L, "(x) =", Polynomregeln(f), "#", NyRad(),
                              "i punkten på kurvan där x-koordinaten #x = ", a, ".# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 19);
}

}  // namespace

namespace funktionerpolynom {

Fyrterm DraFyrterm() {
    const QString ordning = SlumpaSiffror(4, false);
    Fyrterm t{};
    // The digits are shifted down by one to exponents, so the order 3142 gives 2, 0, 3, 1.
    for (int i = 0; i < 4; ++i) t.at(static_cast<std::size_t>(i)).e = TeckenNummer(i + 1, ordning).toInt() - 1;
    // The avoided 4 is outside the range, so this draw is free. The later ones avoid the earlier
    // coefficients, which means that at most one of the four is 0. When that falls on the cubic
    // term, the curve is a parabola.
    t[0].c = SlumpaHeltal(-3, 3, 4);
    t[1].c = SlumpaHeltal(-3, 3, t[0].c);
    t[2].c = SlumpaHeltal(-3, 3, t[0].c, t[1].c);
    t[3].c = SlumpaHeltal(-3, 3, t[0].c, t[1].c, t[2].c);
    return t;
}

QString Teckenbokstav() {
    // The codes 102 to 104 are the letters f, g and h. The draw happens even when the flag then
    // replaces the letter with f.
    const QString L(QChar(static_cast<char16_t>(SlumpaHeltal(102, 104, 0))));
    return Flaggor().VanligaBeteckningar ? QStringLiteral("f") : L;
}

Fyrterm Derivera(const Fyrterm& t) {
    Fyrterm d = t;
    for (Polynomterm& p : d) {
        // A constant gets coefficient 0 and keeps its exponent, so no exponent becomes negative
        // and the writers skip the term. Otherwise -2x³ becomes -6x².
        if (p.e == 0) p.c = 0;
        else {
            p.c *= p.e;
            p.e -= 1;
        }
    }
    return d;
}

QString Polynomregeln(const Fyrterm& t) {
    QString s;
    bool först = true;
    for (const Polynomterm& p : t) {
        if (p.c == 0) continue;
        s += Början(p, först);
        if (p.e > 0) s += Txt("x", Potensmärke(p.e));
        // Set after a written term only, so a skipped zero term at the front doesn't take the
        // leading position.
        först = false;
    }
    return s;
}

QString Insättningsregeln(const Fyrterm& t, int a) {
    QString s;
    bool först = true;
    for (const Polynomterm& p : t) {
        if (p.c == 0) continue;
        s += Början(p, först);
        if (p.e > 0) {
            // The dot needs a written coefficient before it. With |c| = 1 the inserted number
            // follows the sign directly.
            if (std::abs(p.c) != 1) s += QStringLiteral("·");
            // A negative number is bracketed so that the power applies to its sign as well: (-2)
            // squared is 4.
            s += a < 0 ? Txt("(", a, ")") : Heltalstext(a);
            s += QString::fromUtf8(Potensmärke(p.e));
        }
        först = false;
    }
    return s;
}

std::array<int, 4> Termvärden(const Fyrterm& t, int a) {
    std::array<int, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        int w = t[i].c;
        // With exponent 0 the loop doesn't run and the value is the coefficient itself.
        for (int n = 0; n < t[i].e; ++n) w *= a;
        v[i] = w;
    }
    return v;
}

QString Värdesumma(const std::array<int, 4>& v) {
    // Only the nonzero values go to the equation writer: a first value 0
    // would start the row with " + ".
    std::array<std::optional<float>, 4> k{};
    std::size_t n = 0;
    for (int w : v)
        if (w != 0) k[n++] = static_cast<float>(w);
    // Has to come before the return below, which dereferences k[0]. Places after the last nonzero
    // value stay empty optionals, not zeros.
    if (n == 0) return QStringLiteral("0");
    const QString tom;
    return Ekvation(*k[0], tom, tom, k[1], tom, tom, k[2], tom, tom, k[3], tom, tom);
}

int AntalNollskilda(const std::array<int, 4>& v) {
    int n = 0;
    for (int w : v) n += w != 0 ? 1 : 0;
    return n;
}

}  // namespace funktionerpolynom

void frmFunktionerPolynom::Nr57(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr57)) return;
    // The avoided value lies outside 1..4 here, and outside -5..-1 in Nr58, so neither call loses
    // an x-value.
    Lutning(Nr, 1, 4, 5);
}

void frmFunktionerPolynom::Nr58(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr58)) return;
    Lutning(Nr, -5, -1, 3);
}

}  // namespace zok
