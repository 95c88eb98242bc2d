// The type of an extreme point at x = a: from increasing and decreasing on
// either side (35 maximum or minimum, 36 terrace point), and how f(a - h) or
// f(a + h) compares with the maximum or minimum value f(a) (37, 38).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds questions about what kind of extreme point a function has at x = a, or how a nearby value
// compares with f(a). Exercises 35 and 36 draw a row of kMonotoni, which supplies both the
// question's wording and the answer, so the two cannot disagree. Exercises 37 and 38 choose a
// letter and leave the rest to Jämförelse, where a single variant number controls the question,
// the inequality and the explanation. No calculation is involved; the answers follow from the
// drawn case.
constexpr const char* kBeskrivning35 =
    "Givet extrempunkt för ett visst x-värde. Givet växande/avtagande på ömse sidor om punkten. Vilken sorts "
    "extrempunkt? Här alltid max eller min. ";
constexpr const char* kBeskrivning36 =
    "Givet extrempunkt för ett visst x-värde. Givet växande/avtagande på ömse sidor om punkten. Vilken sorts "
    "extrempunkt? Här alltid terrasspunkt. ";
constexpr const char* kBeskrivning37 =
    "Givet att en funktion har ett max/min för tex #x = 5.# Uppgift att jämföra f(5+h) alt f(5-h) med f(5), där h är "
    "ett mycket litet posítivt tal. ";

constexpr Uppgiftshuvud kNr35 = Huvudet(70, "Typ av extrempunkt? (max/min) ", 3, "CD", false, kBeskrivning35);
constexpr Uppgiftshuvud kNr36 = Huvudet(70, "Typ av extrempunkt? (terrass) ", 3, "CD", false, kBeskrivning36);
constexpr Uppgiftshuvud kNr37 = Huvudet(70, "Max när x=5. Jämför f(5) med f(5+h) ", 6, "C", false, kBeskrivning37);
constexpr Uppgiftshuvud kNr38 = Huvudet(70, "f(5)extrem, f(5+h) >0, f(5-h)<0 Typ?", 6, "C", false, kBeskrivning37);

// Exercises 35 and 36: the question and the answer of variant 1-6 at x = a.
struct Monotoni {
    const char* före;
    const char* efter;
    const char* typ;
};
// The row order is part of the contract: Nr35 draws among the first four rows and Nr36 between the
// last two. Maximum and minimum have two rows each, so each is half of Nr35's cases. A row moved
// across that border would give an exercise the wrong type of point.
constexpr std::array<Monotoni, 6> kMonotoni{{
    {"växande", "avtagande", "maxpunkt"},
    {"växande", "avtagande", "maxpunkt"},
    {"avtagande", "växande", "minpunkt"},
    {"avtagande", "växande", "minpunkt"},
    {"växande", "växande", "terrasspunkt"},
    {"avtagande", "avtagande", "terrasspunkt"},
}};

// a is inserted three times, as the point and as the limit of both intervals. With a = 4 and the
// fifth row the text says increasing for x < 4 and increasing for x > 4, which is a terrace point.
QString MonotoniFråga(Heltal a, const Monotoni& m) {
    return Txt("En funktions graf har extrempunkt när #x = ", a, ".#  ", "Funktionen är ", m.före, " för #x < ", a,
               "# och ", m.efter, " för #x > ", a, ".# ", "Vilken typ av extrempunkt är det? ", NyRad());
}

// Exercises 37 and 38 with the letter L.
void Jämförelse(Byte Nr, const QString& L) {
    const Heltal a = SH(1, 9);
    const Heltal variant = SH(1, 4);
    // Variants 1 and 2 are a maximum, 3 and 4 a minimum; the odd ones look to the left (a - h),
    // the even ones to the right (a + h).
    const bool max = variant <= 2;
    const bool vänster = variant == 1 || variant == 3;
    const QString E = Txt(L, "(", a, vänster ? "-h)" : "+h)");
    const QString fa = Txt(L, "(", a, ")");
    const QString fråga = Txt("Funktionen ", L, "(x)", max ? " har maxvärde när #x = " : " har minvärde när #x = ", a,
                              ".# ", "Vad kan man säga om värdet på ", E, " jämfört med värdet på  ", fa,
                              ", om h är ett mycket litet positivt tal? ", NyRad());
    // The side does not affect the inequality: close to a maximum both neighbours are lower, close
    // to a minimum both are higher. Variant 3 with a = 5 gives f(5-h) > f(5). R carries only the
    // closing Ò; the opening Ó comes with the text put before it at the end.
    const QString R = Txt("#", E, max ? " < " : " > ", fa, "Ò# ", NyRad());
    const char* P = nullptr;
    const char* Q = nullptr;
    switch (variant) {
        case 1:
            P = " är ett funktionsvärde ´´lite till vänster om maxpunkten´´. ";
            Q = " Eftersom funktionen växer fram till maxpunkten är värden till vänster om den lägre.] ";
            break;
        case 2:
            P = " är ett funktionsvärde ´´lite till höger om maxpunkten´´. ";
            Q = " Eftersom funktionen avtar efter maxpunkten är värden till höger om den lägre.] ";
            break;
        case 3:
            P = " är ett funktionsvärde ´´lite till vänster om minpunkten´´. ";
            Q = " Eftersom funktionen avtar fram till minpunkten är värden till vänster om den större.] ";
            break;
        // Variant 4 falls here, so P and Q are set on every path before Txt reads them. Each Q
        // ends with the ] that closes the [ placed first in X.
        default:
            P = " är ett funktionsvärde ´´lite till höger om minpunkten´´. ";
            Q = " Eftersom funktionen växer efter minpunkten är värden till höger om den större.] ";
            break;
    }
    const QString X = Txt("[", E, P, Q, NyRad());
    // The explanation X goes into the solution only; the short answer keeps just the inequality.
    SkrivUppgift(Nr, fråga, Txt("ÓSvar: ", R, X, NyRad()), Txt("ÓSvar: ", R, NyRad()), 0, 11);
}

}  // namespace

void frmFunktionerPolynom::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    const Heltal a = SH(1, 9);
    // The draw is 1-based and the array 0-based, hence the -1: 1-4 becomes index 0-3.
    const Monotoni& m = kMonotoni.at(static_cast<std::size_t>(SH(1, 4) - 1));
    const QString svar = Txt("#ÓSvar:Ò ", "Det är en Ó", m.typ, "Ò. ", "# ", NyRad());
    SkrivUppgift(Nr, MonotoniFråga(a, m), svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    const Heltal a = SH(1, 9);
    const Monotoni& m = kMonotoni.at(static_cast<std::size_t>(SH(5, 6) - 1));
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), "#", "Det är en Ó", m.typ, "Ò. ", "# ", NyRad());
    SkrivUppgift(Nr, MonotoniFråga(a, m), svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    // The letter is g: a draw from "f" to "g" without f could only give g,
    // or "x" after twenty rejected f's.
    Jämförelse(Nr, Flaggor().VanligaBeteckningar ? QStringLiteral("f") : QStringLiteral("g"));
}

void frmFunktionerPolynom::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    // The letter is requested before the flag is examined, so SlumpaBokstav is called even when
    // the result is replaced by f.
    const QString L = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("g"), true);
    Jämförelse(Nr, Flaggor().VanligaBeteckningar ? QStringLiteral("f") : L);
}

}  // namespace zok
