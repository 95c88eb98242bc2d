// Values of linear functions: f(a) for a positive (4) or negative (5)
// argument, and a function with another name and variable (6).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Deals a slope, a constant and an argument, and writes the value of a linear function with its
// solution. Nr4 and Nr5 differ in their number ranges and in a piece of wording, so they hand the
// drawn numbers to LinjärtVärde, which makes the texts. Nr6 varies the names of function and
// variable, puts the constant first and writes its own texts. In each exercise the value is
// calculated directly from the drawn integers, apart from the displayed expressions.
constexpr Uppgiftshuvud kNr4 = Huvudet(
    70, "Beräkna f(3) för f(x) = 5x - 3 ", 2, "CD", false,
    "Givet en linjär funktion på formen #f(x) = kx + m,# där k är ett naturligt tal och m ett heltal. Uppgift: "
    "´´Beräkna f(4)´´. Positiva x-värden");
constexpr Uppgiftshuvud kNr5 = Huvudet(
    70, "Beräkna f(-3) för f(x) = 5x - 3 ", 2, "C", false,
    "Givet en linjär funktion på formen #f(x) = kx + m,# där k och m är heltal. Uppgift: #´´Beräkna f(-4)´´,# Bara "
    "negativa x-värden  ");
constexpr Uppgiftshuvud kNr6 = Huvudet(
    70, "Beräkna A(5) för  A(t) = 8 - 5t ", 2, "C", false,
    "Givet en funktion, som ´´heter´´ annan bokstav än f och som har annan variabel än x. Uppgift typ  ´´Beräkna  "
    "H(4) ur funktionen #H(t) = 9 - 3t.´´# (Endast lätt huvudräkning.)  \n");

// Types 4 and 5 once drawn: the texts.
void LinjärtVärde(Byte Nr, Heltal k, Heltal m, Heltal a, const char* L1, const char* L2) {
    const int v = k * a + m;
    const QString R = Ekvation(static_cast<float>(k), QStringLiteral("x"), kTomt, static_cast<float>(m), kTomt, kTomt);
    // The arguments are the x-value, the constant and then the x-coefficient, so m comes before k
    // here, unlike in the calls to Ekvation. For k = 5, m = -3 and a = 4 the next row is 20 - 3
    // and the value 17.
    const QString P = PolynomErsatt(false, static_cast<float>(a), static_cast<float>(m), static_cast<float>(k));
    const QString Q = Ekvation(static_cast<float>(k * a), kTomt, kTomt, static_cast<float>(m), kTomt, kTomt);
    const QString fråga = Txt("Givet funktionen  #f(x) = ", R, "#", NyRad(), "Beräkna f(", a, ") ", NyRad());
    const QString svar = Txt("ÓSvar: ", "#f(", a, ") = ", v, "Ò# ", NyRad());
    const QString lösning = Txt(svar, "[f(", a, L1, a, L2, NyRad(), "#f(", a, ") = ", P, "# ", NyRad(), "#f(", a,
                                ") = ", Q, "]# ", NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

}  // namespace

void frmFunktionerPolynom::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const Heltal k = SH(2, 9);
    // Excluding k, -k and 0 keeps a constant term in the function and makes its size differ from
    // the slope's.
    const Heltal m = SH(-9, 9, k, -k, 0);
    // The argument differs from both k and m, so a number in the solution can be traced to one
    // source.
    const Heltal a = SH(2, 9, k, m);
    LinjärtVärde(Nr, k, m, a, ") betyder ´´Värdet på f om x = ", "´´ ");
}

void frmFunktionerPolynom::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // Without 0 and ±1 the x-term stays and shows a written coefficient. A negative slope is
    // possible, and then k * a is positive: -4 and -3 give 12.
    const Heltal k = SH(-9, 9, 0, 1, -1);
    const Heltal m = SH(-9, 9, k, 0);
    const Heltal a = SH(-9, -1, k, m);
    LinjärtVärde(Nr, k, m, a, ") betyder ´´Värdet på f om #x = ", "´´.# ");
}

void frmFunktionerPolynom::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    static constexpr std::array<const char*, 8> namn{"A", "B", "C", "V", "S", "A", "g", "h"};
    static constexpr std::array<const char*, 6> variabler{"t", "u", "p", "q", "r", "z"};
    // The upper bounds 8 and 6 are the array lengths and must change with them. "A" fills two of
    // the eight places.
    const QString N = QString::fromUtf8(namn.at(static_cast<std::size_t>(SH(1, 8) - 1)));
    const QString W = QString::fromUtf8(variabler.at(static_cast<std::size_t>(SH(1, 6) - 1)));
    const Heltal b = SH(2, 9);
    const Heltal c = SH(2, 9, b);
    // b, c and h are pairwise different and at least 2, so the value is at most 9 * 8 + 7 = 79.
    const Heltal h = SH(2, 9, b, c);
    const int v = c * h + b;
    const QString E = Ekvation(static_cast<float>(b), kTomt, kTomt, static_cast<float>(c), W, kTomt);
    const QString fråga = Txt("Givet funktionen #", N, "(", W, ") = ", E, ".# ", NyRad(), "Beräkna ", N, "(", h, ")");
    const QString svar = Txt("ÓSvar: ", N, "(", h, ") = ", v, "Ò ", NyRad());
    const QString lösning = Txt(svar, "[Skrivsättet ", N, "(", W, ") visar att värdet på funktionen ", N,
                                " bestäms av värdet på ", W, ". Beräkna ", N, "(", h, ")", " innebär ´´Vad blir ", N,
                                " om #", W, " = ", h, "?´´]# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

}  // namespace zok
