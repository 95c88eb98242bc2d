// Types 79-83: the derivative of a·e^kx (79-82) and of e^kx over a multiple
// of k (83); 84-87: a^x, c·a^x, a^bx and c·a^bx rewritten with e^(ln a) and
// answered exactly with ln a and as a decimal. None has a figure.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using namespace derivata;

namespace {

// The letter is drawn before FunktionsbokstavAv looks at the setting, so the draw takes place even
// when the result is the fixed "f".
QString Bokstaven() { return FunktionsbokstavAv(SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), true)); }

// The bracket opened here is closed by the second sentence that Regel81 adds.
const char* const kMultipliceras = "(Koefficienten framför multipliceras med koefficienten i exponenten. ";

// 79-82: the question asks for L(x) = funktion + "x»", the answer is
// L'(x) = derivata + "x»", followed by the rule in the worked solution.
void EnklaE(Byte Nr, const QString& L, const QString& funktion, const QString& derivata, const QString& regel) {
    // The caller's text must stop inside the exponent, since "x»" completes it: "4e^" gives 4e^x»
    // and "e^3" gives e^3x».
    const QString fråga = Txt("Ange derivatan till funktionen #", L, "(x) = ", funktion, "x»# ");
    // One string serves both as the short answer and as the first row of the worked solution, so
    // the two cannot differ.
    const QString svar = Txt("ÓSvar: #", MedPrim(L), "'(x) = ", derivata, "x»Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(svar, regel), svar, 0, 11);
}

QString Regel81() { return Txt(kMultipliceras, NyRad(), "Exponenten ändras inte.) "); }

// a from 2 to 9, then k from 2 to 9 other than a.
void DragAochK(long& a, long& k) {
    // The third argument is a value to avoid. 0 lies outside 2..9 and so excludes nothing here.
    a = SlumpaHeltal(2, 9, 0);
    // k has to be drawn after a, which it avoids. Two different numbers let the reader see which
    // one came from the front and which from the exponent.
    k = SlumpaHeltal(2, 9, static_cast<double>(a));
}

}  // namespace

// The coefficients in the heading and description are only examples; the exercise draws its own.
// The list text repeats the heading with the "»" that ends the exponent.
constexpr Uppgiftshuvud kNr79 = {
    .version = 60,
    .rubrik = "Derivera 4e^x ",
    .sökmärken = Sök("EN", 3, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera 7e^x» (positiv koefficient framför.) ",
    .listform = {.egenText = "Derivera 4e^x» "},
};

void frmDerivata::Nr79(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr79)) return;
    const QString L = Bokstaven();
    const long a = SlumpaHeltal(2, 9, 0);
    // Function and derivative are the same text because the coefficient of x in the exponent is 1.
    // Since a is at least 2, a bare "1e^" is never written.
    EnklaE(Nr, L, Txt(a, "e^"), Txt(a, "e^"),
           "(Även med en koefficient framför blir derivatan fortfarande lika med ursprungliga funktionen.) ");
}

constexpr Uppgiftshuvud kNr80 = {
    .version = 60,
    .rubrik = "Derivera e^3x ",
    .sökmärken = Sök("EN", 3, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera e^4x» (positiv koefficient bara på exponenten.) ",
    .listform = {.egenText = "Derivera e^3x» "},
};

void frmDerivata::Nr80(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr80)) return;
    const QString L = Bokstaven();
    const long k = SlumpaHeltal(2, 9, 0);
    // The coefficient in front is an unwritten 1, so the derivative gets k in front: e^3x becomes
    // 3e^3x. The rule is worded here instead of taken from Regel81 because it has to mention that
    // 1.
    EnklaE(Nr, L, Txt("e^", k), Txt(k, "e^", k),
           Txt("[Koefficienten framför (här en etta) multipliceras med koefficienten i exponenten. ", NyRad(),
               "Exponenten ändras inte.] "));
}

constexpr Uppgiftshuvud kNr81 = {
    .version = 60,
    .rubrik = "Derivera 4e^3x ",
    .sökmärken = Sök("EN", 4, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera 2e^3x» (positiv koefficient både framför och på exponenten.) ",
    .listform = {.egenText = "Derivera 4e^3x» "},
};

void frmDerivata::Nr81(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr81)) return;
    const QString L = Bokstaven();
    long a = 0, k = 0;
    DragAochK(a, k);
    // The exponent is passed on unchanged and only the front is multiplied: a = 4 and k = 3 turn
    // 4e^3x into 12e^3x.
    EnklaE(Nr, L, Txt(a, "e^", k), Txt(k * a, "e^", k), Regel81());
}

constexpr Uppgiftshuvud kNr82 = {
    .version = 60,
    .rubrik = "Derivera 4e^-3x ",
    .sökmärken = Sök("EN", 4, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera 3e^-2x» (en eller båda koefficienterna negativa.) ",
    .listform = {.egenText = "Derivera 4e^-3x» "},
};

void frmDerivata::Nr82(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr82)) return;
    const QString L = Bokstaven();
    long a = 0, k = 0;
    DragAochK(a, k);
    const long p = SlumpaHeltal(1, 3, 0);
    // p selects the signs: 1 makes a negative, 2 makes k negative and 3 both, so at least one is
    // negative. The derivative's coefficient is positive only for 3, as when -4e^-3x gives
    // 12e^-3x. The signs are set after the draw, so the sizes of a and k still differ.
    if (p == 1 || p == 3) a = -a;
    if (p == 2 || p == 3) k = -k;
    EnklaE(Nr, L, Txt(a, "e^", k), Txt(k * a, "e^", k), Regel81());
}

constexpr Uppgiftshuvud kNr83 = {
    .version = 60,
    .rubrik = "Derivera (e^3x)/6  ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = false,
    .beskrivning = "Derivera ße^4x»÷2¶  ",
    .listform = {.egenText = "Derivera ße^3x»÷6¶ "},
};

// The denominator is built as a multiple of k, so that k cancels and the derivative's coefficient
// is exactly 1/n or -1/n. With k = -3 and n = 2 the question is (e^-3x)/6 and the answer
// -(e^-3x)/2.
void frmDerivata::Nr83(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr83)) return;
    const QString L = Bokstaven();
    const QString P = MedPrim(L);
    // Leaving out 0 keeps the denominator m from being 0 and x in the exponent; leaving out 1 and
    // -1 avoids writing "1x" or "-1x".
    const long k = SlumpaHeltal(-5, 5, 1, 0, -1);
    const long n = SlumpaHeltal(1, 4, 0);
    // The size is taken so that the question's denominator is positive. The sign of k then shows
    // in the exponent, and in the derivative through minus.
    const long m = std::labs(k * n);
    const char* minus = k < 0 ? "-" : "";
    const QString fråga = Txt("Ange derivatan till funktionen #", L, "(x) = (e^", k, "x»)/", m, "# ");
    const QString R1 = Txt(" #", L, "(x) = (e^", k, "x»)/", m, "# kan skrivas ", " #", L, "(x) = ß1÷", m, "¶e^", k,
                           "x»#", NyRad());
    // For n = 1 nothing is left to divide by and one form is enough. Otherwise the answer is given
    // both as a quotient and with the fraction in front.
    const QString svar =
        n == 1 ? Txt("ÓSvar:  # ", P, "'(x) = ", minus, "e^", k, "x»Ò# ", NyRad())
               : Txt("ÓSvar:  # ", P, "'(x) = (", minus, "e^", k, "x»)/", n, "Ò# ", " eller Ó #", P, "'(x) = ", minus,
                     "ß1÷", n, "¶e^", k, "x»Ò#", NyRad());
    // This row shows the cancelling, with a negative k in brackets: 1/6 · (-3) = -1/2, or 1/3 ·
    // (-3) = -1 when n is 1.
    const QString R2 = Txt("[Koefficienten framför multipliceras med koefficienten i exponenten. ", NyRad(), "#ß1÷", m,
                           "¶ · ", Parentes(k), " = ", minus, n == 1 ? QStringLiteral("1") : Txt("ß1÷", n, "¶"), "#",
                           NyRad(), "Exponenten ändras inte.] ");
    SkrivUppgift(Nr, fråga, Txt(R1, svar, R2), svar, 2, 17);
}

namespace {

// The rows of 84-87 that differ: F the function of the question, then rows
// 2, 4, 6, 7 and 8 of the worked solution and the decimal T.
struct Potensrader {
    // The members are filled by position and all are strings, so a swapped pair still compiles. F
    // carries only the closing "#", as the question text writes the opening one; the other rows
    // bring their own.
    QString F, r2, r4, r6, r7, r8;
};

// Builds question, short answer and worked solution for 84-87 from the rows. The argument a must
// be the base of the power, not a factor in front, because the text explains the step from r4 to
// r6 with e^ln a = a.
void Potensderivata(Byte Nr, const QString& L, long a, const Potensrader& p, const QString& regel, Byte skrivrader,
                    Byte skärmFaktor) {
    const QString fråga = Txt("Ange derivatan till funktionen ", NyRad(), "#", L, "(x) = ", p.F, NyRad());
    // The exact and the decimal row together form the short answer, which also ends the worked
    // solution unless a rule follows.
    const QString svar = Txt(p.r7, NyRad(), p.r8, NyRad());
    // An empty rule adds no row break either, so the solution then ends with the answer.
    const QString lösning = Txt("Funktionen kan skrivas ", NyRad(), p.r2, NyRad(), "Derivatan blir ", NyRad(), p.r4,
                                NyRad(), "Eftersom e^ln", a, "» = ", a, " blir derivatan ", NyRad(), p.r6, NyRad(), svar,
                                regel.isEmpty() ? QString() : Txt(regel, NyRad()));
    SkrivUppgift(Nr, fråga, lösning, svar, skrivrader, skärmFaktor);
}

QString Decimal(double v) { return TalTillSträng(v, 3, true); }

}  // namespace

// Types 84-87 allow the calculator, unlike 79-83, since their last row asks for a decimal value of
// ln.
constexpr Uppgiftshuvud kNr84 = {
    .version = 70,
    .rubrik = "Derivera f(x) = 4^x ",
    .sökmärken = Sök("EN", 5, "CD"),
    .miniräknare = true,
    .beskrivning = "Derivera ett uttryck av typen a^x». Här är a ett slumpat naturligt tal.",
    .listform = {.egenText = "Derivera f(x) = 4^x» "},
};

void frmDerivata::Nr84(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr84)) return;
    const QString L = Bokstaven();
    const QString P = MedPrim(L);
    const long a = SH(2, 9);
    // For a = 4 the rows go from e^(ln4·x) to ln4·e^(ln4·x) and back to ln4·4^x, where ln 4 is
    // about 1.386. Starting a at 2 keeps ln a from being 0.
    const Potensrader r{
        Txt(a, "^x»# "),
        Txt("#", L, "(x) = e^ln", a, " · x»# "),
        Txt("#", P, "'(x) = ln", a, "·e^ln", a, " · x»# "),
        Txt("#", P, "'(x) = ln", a, "·", a, "^x»# "),
        Txt("#ÓSvar: ", P, "'(x) = ln", a, "·", a, "^x»Ò# "),
        Txt("#eller ", P, "'(x) Ã ", Decimal(std::log(static_cast<double>(a))), "·", a, "^x»# "),
    };
    Potensderivata(Nr, L, a, r,
                   "(Kan skrivas som en deriveringsregel: Derivatan av #y = a^x»# är #y' = lna · a^x»)# ", 2, 16);
}

constexpr Uppgiftshuvud kNr85 = {
    .version = 70,
    .rubrik = "Derivera f(x) = 7·5^x ",
    .sökmärken = Sök("EN", 6, "C"),
    .miniräknare = true,
    .beskrivning = "Derivera ett uttryck av typen a·b^x». Här är a och b slumpade naturliga tal. ",
    .listform = {.egenText = "Derivera f(x) = 7·5^x» "},
};

// In this method c is the factor in front and a the base, while the description calls them a and
// b. It is a that Potensderivata needs.
void frmDerivata::Nr85(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr85)) return;
    const QString L = Bokstaven();
    const QString P = MedPrim(L);
    const long c = SH(2, 9);
    const long a = SH(2, 9, static_cast<double>(c));
    // The exact answer keeps its factors apart, ln5·7·5^x for c = 7 and a = 5; only the decimal
    // row multiplies them, 7·ln 5 being about 11.27.
    const Potensrader r{
        Txt(c, "·", a, "^x»# "),
        Txt("#", L, "(x) = ", c, "·e^ln", a, " · x»# "),
        Txt("#", P, "'(x) = ln", a, "·", c, "·e^ln", a, " · x»# "),
        Txt("#", P, "'(x) = ln", a, "·", c, "·", a, "^x»# "),
        Txt("#ÓSvar: ", P, "'(x) = ln", a, "·", c, "·", a, "^x»Ò# "),
        Txt("#eller ", P, "'(x) Ã ", Decimal(static_cast<double>(c) * std::log(static_cast<double>(a))), "·", a,
            "^x»# "),
    };
    Potensderivata(Nr, L, a, r, QString(), 2, 17);
}

constexpr Uppgiftshuvud kNr86 = {
    .version = 70,
    .rubrik = "Derivera f(x) = 4^2x ",
    .sökmärken = Sök("EN", 6, "C"),
    .miniräknare = true,
    .beskrivning = "Derivera ett uttryck av typen a^bx». Här är a och b slumpade naturliga tal. ",
    .listform = {.egenText = "Derivera f(x) = 4^2x» "},
};

void frmDerivata::Nr86(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr86)) return;
    const QString L = Bokstaven();
    const QString P = MedPrim(L);
    const long a = SH(2, 9);
    const long b = SH(2, 9, static_cast<double>(a));
    // Differentiating the exponent ln a·b·x brings down both ln a and b. The answer row moves b to
    // the front: 4^2x gives 2·ln4·4^2x, with a decimal factor of about 2.77.
    const Potensrader r{
        Txt(a, "^", b, "x»# "),
        Txt("#", L, "(x) = e^ln", a, "·", b, "·x»# "),
        Txt("#", P, "'(x) = ln", a, "·", b, "·e^ln", a, "·", b, "·x»# "),
        Txt("#", P, "'(x) = ln", a, "·", b, "·", a, "^", b, "x»# "),
        Txt("#ÓSvar: #", P, "'(x) = ", b, "·ln", a, "·", a, "^", b, "x»Ò# "),
        Txt("#eller ", P, "'(x) Ã ", Decimal(static_cast<double>(b) * std::log(static_cast<double>(a))), "·", a, "^",
            b, "x»# "),
    };
    Potensderivata(Nr, L, a, r, QString(), 0, 18);
}

constexpr Uppgiftshuvud kNr87 = {
    .version = 70,
    .rubrik = "Derivera f(x) = 7·4^2x ",
    .sökmärken = Sök("EN", 7, "C"),
    .miniräknare = true,
    .beskrivning = "Derivera ett uttryck av typen a·b^cx». Här är a, b och c slumpade naturliga tal. ",
    .listform = {.egenText = "Derivera f(x) = 7·4^2x» "},
};

// Here a is the base, b the coefficient in the exponent and c the factor in front, unlike the
// letters of the description. Each later draw is given the earlier values, so the order of the
// three draws matters.
void frmDerivata::Nr87(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr87)) return;
    const QString L = Bokstaven();
    const QString P = MedPrim(L);
    const long a = SH(2, 9);
    const long b = SH(2, 9, static_cast<double>(a));
    const long c = SH(2, 9, static_cast<double>(a), static_cast<double>(b));
    // The factors c and b stay apart through r6 and are multiplied first in the answer: 7·4^2x
    // gives 14·ln4·4^2x, and the decimal row has 14·ln 4, about 19.41.
    const Potensrader r{
        Txt(c, "·", a, "^", b, "x»# "),
        Txt("#", L, "(x) = ", c, "·e^ln", a, "·", b, "·x»# "),
        Txt("#", P, "'(x) = ", c, "·ln", a, "·", b, "·e^ln", a, "·", b, "·x»# "),
        Txt("#", P, "'(x) = ", c, "·ln", a, "·", b, "·", a, "^", b, "x»# "),
        Txt("#ÓSvar: #", P, "'(x) = ", c * b, "·ln", a, "·", a, "^", b, "x»Ò# "),
        Txt("#eller ", P, "'(x) Ã ",
            Decimal(static_cast<double>(b) * std::log(static_cast<double>(a)) * static_cast<double>(c)), "·", a, "^",
            b, "x»# "),
    };
    Potensderivata(Nr, L, a, r, QString(), 3, 18);
}

}  // namespace zok
