// A constant beside a·x/b and another forming the other side, in four
// layouts: positive whole numbers (type 10), whole numbers of either sign
// (11) and one-decimal numbers (12). The answer is chosen first: x/b = d.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

#include <cstdlib>

namespace zok {

using namespace ekvationermednamnare;

namespace {

constexpr Uppgiftshuvud Huvud140530(const char* rubrik) {
    return {.version = 140530,
            .rubrik = rubrik,
            .sökmärken = Sök("s23SytYTEN", 6, "C"),
            .miniräknare = true,
            .beskrivning = "Ekv med ett bråk med konstant och variabel i täljaren samt två heltalstermer, en i varje "
                           "led. x-termen blir positiv i VL och svaret alltid positivt heltal. "};
}

// The numbers of types 11 and 12 in whole hundredths, exact: the
// coefficient a, denominator b, x/b = d, g = a·d, the constant c beside the
// fraction, s = g + c and the answer x = b·d.
struct Hundradelar {
    long a, b, c, d, g, s, x;
};

// A magnitude, and a signed value, from whole hundredths.
QString Abs(long v) { return TalTillSträng(std::labs(v) / 100.0, 3, false); }
QString Med(long v) { return TalTillSträng(v / 100.0, 3, false); }

void SkrivMedTecken(Byte Nr, const QString& L, const Hundradelar& v, Byte skrivrader) {
    const bool N = (v.a < 0) != (v.b < 0);
    const QString FR = Txt("ß", Abs(v.a), L, "÷", Abs(v.b), "¶");
    const int layout = SH(1, 4);
    QString E;
    switch (layout) {
        case 1:
            E = Txt("#", N ? "- " : "", FR, v.c < 0 ? " - " : " + ", Abs(v.c), " = ", v.s < 0 ? "-" : "", Abs(v.s),
                    "# ");
            break;
        case 2:
            E = Txt("#", v.c < 0 ? " -" : "", Abs(v.c), N ? " - " : " + ", FR, " = ", v.s < 0 ? "-" : "", Abs(v.s),
                    "# ");
            break;
        case 3:
            E = Txt("#", v.c < 0 ? " -" : "", Abs(v.c), " = ", N ? "" : "- ", FR, v.s < 0 ? " - " : " + ", Abs(v.s),
                    "# ");
            break;
        default:
            E = Txt("#", v.c < 0 ? "-" : "", Abs(v.c), " = ", v.s < 0 ? "-" : "", Abs(v.s), N ? " + " : " - ", FR,
                    "# ");
            break;
    }
    // The right side once the fraction is positive is negative exactly when
    // the answer is.
    const bool neg = (v.g > 0 && N) || (v.g < 0 && !N);
    QString lösning = Txt(E, NyRad(), "#", N ? "- " : "", FR, " = ", v.s < 0 ? "-" : "", Abs(v.s),
                          v.c < 0 ? " + " : " - ", Abs(v.c), "# ", NyRad(), "#", N ? "- " : "", FR, " = ",
                          v.g < 0 ? "-" : "", Abs(v.g), "# ", NyRad());
    if (N) lösning += Txt("#", FR, " = ", v.g > 0 ? "-" : "", Abs(v.g), "# ", NyRad());
    lösning += Txt("#ß", Abs(v.a), L, "÷Ó", Abs(v.a), " · Ò", Abs(v.b), "¶ = ß", neg ? "-" : "", Abs(v.g), "÷Ó",
                   Abs(v.a), "Ò¶", "# ", NyRad(), "#ß", L, "÷", Abs(v.b), "¶  = ", neg ? "-" : "", Abs(v.d), "# ",
                   NyRad(), "#ßÓ", Abs(v.b), " · Ò", L, "÷", Abs(v.b), "¶ ", " = Ó", Abs(v.b), " · Ò",
                   neg ? Txt("(-", Abs(v.d), ")") : Abs(v.d), "# ", NyRad(), "#", L, " = ", Med(v.x), "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", Med(v.x), "Ò#");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), E, NyRad()), Txt(lösning, svar, NyRad()), Txt(svar, NyRad()),
                 skrivrader, 16);
}

}  // namespace

constexpr Uppgiftshuvud kNr10 = Huvud140530("Lös 6 = 3x / 5 - 9 ");
constexpr Uppgiftshuvud kNr11 = Huvud140530("Lös -6 = -9 + 3x / 5 ");
constexpr Uppgiftshuvud kNr12 = Huvud140530("Lös -6 = -9 + 3x / 5 ");

void frmEkvationerMedNämnare::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString L = Bokstav();
    const long a = SH(2, 7);
    long b;
    do b = SH(2, 7, a);
    while (SGF(a, b) != 1);
    const long d = SH(2, 7), g = a * d;
    const long p = SH(20, 40);
    // g·p/100 to the nearest whole number, a half to the even neighbour.
    long c = g * p / 100;
    if (const long rest = g * p % 100; rest > 50 || (rest == 50 && c % 2 == 1)) ++c;
    const long s = g + c, x = b * d;
    const int layout = SH(1, 4);
    const QString FR = Txt("ß", a, L, "÷", b, "¶ ");
    QString E;
    switch (layout) {
        case 1: E = Txt("#", FR, " + ", c, " = ", s, "# "); break;
        case 2: E = Txt("#", c, " + ", FR, " = ", s, "# "); break;
        case 3: E = Txt("#", c, " = - ", FR, " + ", s, "# "); break;
        default: E = Txt("#", c, " = ", s, " - ", FR, "# "); break;
    }
    const QString lösning =
        Txt(E, NyRad(), "#", FR, " = ", s, " - ", c, "# ", NyRad(), "#", FR, " = ", g, "# ", NyRad(), "#ß", a, L,
            "÷Ó", a, " · Ò", b, "¶  = ß", g, "÷Ó", a, "Ò¶ # ", NyRad(), "#ß", L, "÷", b, "¶  = ", d, "# ", NyRad(),
            "#ßÓ", b, " · Ò", L, "÷", b, "¶ ", " = Ó", b, " · Ò", d, "# ", NyRad(), "#", L, " = ", x, "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", x, "Ò#");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), E, NyRad()), Txt(lösning, svar, NyRad()), Txt(svar, NyRad()), 2,
                 17);
}

void frmEkvationerMedNämnare::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const QString L = Bokstav();
    const long a = SH(-7, 7, -1, 0, 1);
    long b;
    do b = SH(-7, 7, -1, 0, 1);
    while (SGF(a, b) != 1);
    const long d = SH(2, 7), g = a * d;
    const long c = SH(-7, 7, -1, 0, 1);
    SkrivMedTecken(Nr, L, {100 * a, 100 * b, 100 * c, 100 * d, 100 * g, 100 * (g + c), 100 * b * d}, 2);
}

void frmEkvationerMedNämnare::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const QString L = Bokstav();
    // Whole tenths; g = a·d and s = c + g in whole hundredths, so s = 0
    // is exactly 0 and written without a sign.
    const long a = SH(-70, 70, -1, 0, 1);
    long b;
    do b = SH(-70, 70, -1, 0, 1);
    while (SGF(a, b) != 1);
    const long d = SH(20, 70);
    const long c = SH(-70, 70, -1, 0, 1);
    SkrivMedTecken(Nr, L, {10 * a, 10 * b, 10 * c, 10 * d, a * d, 10 * c + a * d, b * d}, 3);
}

}  // namespace zok
