// A constant beside x/n and another forming the other side, in four
// layouts: whole numbers (types 7, 8) and one-decimal numbers (type 9).

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

#include <cstdlib>

namespace zok {

using namespace ekvationermednamnare;

namespace {

// Builds equations of the shape x/n + b = a from the answer's side: n, a and b are drawn first and
// x = n · (a - b) follows, so nothing has to be solved. Each method checks its heading, draws its
// numbers, picks one of four layouts of the same equation and writes the solution rows from the
// same variables. The layout switch and the rows must be changed together, since no step checks
// one against the other. The methods all end in SkrivFamiljen, which joins question, solution and
// answer and passes them on.
constexpr Uppgiftshuvud Huvud140525(const char* rubrik, int svårighet, bool miniräknare, const char* beskrivning) {
    return {.version = 140525, .rubrik = rubrik, .sökmärken = Sök("s23SytYTEN", svårighet, "C"),
            .miniräknare = miniräknare, .beskrivning = beskrivning};
}

// For the term that opens a side. A term after another one goes through Nästa instead, because the
// rows put no operator of their own in front of it.
QString Först(long v) { return Term(true, static_cast<double>(v)); }
QString Nästa(long v) { return Term(false, static_cast<double>(v)); }
// Used after a multiplication dot, where a bare minus would give 3 · -2 instead of 3 · (-2).
QString IParentes(long v) { return v < 0 ? Txt("(", v, ")") : QString::number(v); }
// Whole tenths as text, without the sign.
QString Tiondelar(long v) { return TalTillSträng(std::labs(v) / 10.0, 3, false); }

}  // namespace

constexpr Uppgiftshuvud kNr7 = Huvud140525(
    "Lös -7 + x/3 = 8 ", 4, false,
    "Ekv med ett bråk med enbart variabel i täljaren samt två termer, som är konstanter, en i varje led. Positiva "
    "heltalssvar. x-termen blir här alltid positiv i VL. ");
constexpr Uppgiftshuvud kNr8 = Huvud140525(
    "Lös -7 - x/3 = 8 ", 5, false,
    "Ekv med ett bråk med enbart variabel i täljaren samt två termer, som är konstanter, en i varje led. Slumpvis "
    "positiva eller negativa heltalssvar svar och negativ x-term  i VL. ");
constexpr Uppgiftshuvud kNr9 = Huvud140525(
    "Lös -2,6 = x / 0,6 - 2,3 ", 6, true,
    "Ekv med ett bråk med enbart variabel i täljaren samt två termer, som är konstanter (decimalkommatal), en i "
    "varje led. Slumpvis positiva eller negativa svar och negativ x-term  i VL. ");

namespace {

void SkrivFamiljen(Byte Nr, const QString& L, const QString& E, const QString& rader, const QString& x,
                   Byte skrivrader, Byte skärmFaktor) {
    // One answer row serves both as the end of the solution and as the short answer, so the two
    // cannot differ.
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", x, "Ò#");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), E, NyRad()), Txt(E, NyRad(), rader, svar, NyRad()),
                 Txt(svar, NyRad()), skrivrader, skärmFaktor);
}

}  // namespace

void frmEkvationerMedNämnare::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString L = Bokstav();
    const long n = SH(2, 8);
    const long a = SH(4, 9);
    // b stays below a, so a - b is at least 1 and the answer is positive, as the description in
    // kNr7 promises.
    const long b = SH(-6, a - 1, 0);
    const int layout = SH(1, 4);
    // With n = 3, a = 8 and b = -5 the equation is x/3 - 5 = 8 and x = 3 · 13 = 39.
    const long x = n * (a - b);
    const QString FR = Txt("ß", L, "÷", n, "¶");
    QString E;
    // Layouts 3 and 4 are the same equation with its sides swapped and every sign turned, so all
    // four share one x.
    switch (layout) {
        case 1: E = Txt("#", FR, Nästa(b), " = ", Först(a), "# "); break;
        case 2: E = Txt("#", Först(b), " + ", FR, "  = ", Först(a), "# "); break;
        case 3: E = Txt("#", Först(-a), " = - ", FR, Nästa(-b), "# "); break;
        default: E = Txt("#", Först(-a), " = ", Först(-b), " - ", FR, "# "); break;
    }
    // In layouts 1 and 2 the row reads a - b. In 3 and 4 the constant -b already stands on the
    // right and a arrives from the left, so it reads -b + a.
    const QString rader =
        Txt("(\"Sortera\" så att ", L, "-termen är i vänstra ledet och talen utan ", L,
            " i högra. Byt tecken på termer som byter sida.) ", NyRad(),
            layout <= 2 ? Txt("#", FR, " = ", Först(a), Nästa(-b), "# ") : Txt("#", FR, " = ", Först(-b), Nästa(a), "# "),
            NyRad(), "#", FR, " = ", Först(a - b), "# ", NyRad(), "(Multiplicera båda leden med nämnaren ", n, ".) ",
            NyRad(), "#ß", n, " · ", L, "÷", n, "¶ = ", n, " · ", Först(a - b), "# ", NyRad(),
            "Förkorta till bara ", L, " i vänstra ledet. ", NyRad(), "#", L, " = ", x, "# ", NyRad());
    SkrivFamiljen(Nr, L, E, rader, QString::number(x), 0, 16);
}

void frmEkvationerMedNämnare::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const QString L = Bokstav();
    // The sign of n becomes the sign of the x-term. Without -1, 0 and 1 the printed denominator m
    // is at least 2.
    const long n = SH(-6, 6, -1, 0, 1);
    const long a = SH(-7, 7, 0);
    // b differs from a, so x is never 0.
    const long b = SH(-7, 7, 0, a);
    const int layout = SH(1, 4);
    const long x = n * (a - b), m = std::labs(n);
    const bool pos = n > 0;
    const QString FR = Txt("ß", L, "÷", m, "¶");
    QString E;
    // The fraction carries the sign of n in layouts 1 and 2 and the opposite sign in 3 and 4,
    // where it stands on the other side. With n = -3, a = 2 and b = 5 layout 1 is -x/3 + 5 = 2 and
    // layout 3 is 5 = x/3 + 2; both give x = 9.
    switch (layout) {
        case 1: E = Txt("#", pos ? "" : "- ", FR, Nästa(b), " = ", Först(a), "# "); break;
        case 2: E = Txt("#", Först(b), pos ? " + " : " - ", FR, " = ", Först(a), "# "); break;
        case 3: E = Txt("#", Först(b), pos ? " = - " : " = ", FR, Nästa(a), "# "); break;
        default: E = Txt("#", Först(b), " = ", Först(a), pos ? " - " : " + ", FR, "# "); break;
    }
    QString rader;
    if (pos) {
        rader = Txt("#", FR, " = ", Först(a), Nästa(-b), "# ", NyRad(), "#", FR, " = ", Först(a - b), "# ", NyRad(),
                    "#ß", n, " · ", L, "÷", n, "¶ = ", n, " · ", IParentes(a - b), "# ", NyRad());
    } else {
        // A negative x-term needs one more row: -x/m = a - b becomes x/m = b - a before the
        // multiplication by m.
        rader = Txt("#- ", FR, " = ", Först(a), Nästa(-b), "# ", NyRad(), "#- ", FR, " = ", Först(a - b), "# ",
                    NyRad(), "(Multiplicera båda leden med -1 dvs byt tecken på båda termerna.) ", NyRad(), "#", FR,
                    " = ", Först(b - a), "# ", NyRad(), "#ß", m, " · ", L, "÷", m, "¶ = ", m, " · ", IParentes(b - a),
                    "# ", NyRad());
    }
    rader += Txt("#", L, " = ", x, "# ", NyRad());
    SkrivFamiljen(Nr, L, E, rader, QString::number(x), 1, 17);
}

void frmEkvationerMedNämnare::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const QString L = Bokstav();
    // Every number in whole tenths; the answer r·n in whole hundredths.
    long n, p, q;
    // Multiples of ten are drawn again, so each of n, p and q has a decimal other than 0.
    do n = SH(-70, 70, 0);
    while (n % 10 == 0);
    do p = SH(-70, 70, 0);
    while (p % 10 == 0);
    // Leaving out p keeps r below from being 0, and with it the answer.
    do q = SH(-70, 70, 0, p, -p);
    while (q % 10 == 0);
    const int layout = SH(1, 4);
    const long r = p - q;
    // Two factors in tenths give hundredths: n = 6, p = -26 and q = -23 give r = -3 and x =
    // -18/100 = -0.18.
    const QString tx = TalTillSträng(static_cast<double>(r * n) / 100.0, 3, false);
    const QString tn = Tiondelar(n), tp = Tiondelar(p), tq = Tiondelar(q), tr = Tiondelar(r);
    const QString FR = Txt("ß", L, "÷", tn, "¶"), FRN = Txt("ß", tn, " · ", L, "÷", tn, "¶ ");
    QString E0;
    // tn, tp and tq hold no sign, so every sign is chosen here. The fraction's own sign turns when
    // it stands on the right, as in Nr8.
    switch (layout) {
        case 1: E0 = Txt(n < 0 ? "- " : "", FR, q >= 0 ? " + " : " - ", tq, " = ", p < 0 ? "-" : "", tp); break;
        case 2: E0 = Txt(q < 0 ? "-" : "", tq, n >= 0 ? " + " : " - ", FR, "  = ", p < 0 ? "-" : "", tp); break;
        case 3: E0 = Txt(q < 0 ? "-" : "", tq, " = ", n > 0 ? "- " : "", FR, p >= 0 ? " + " : " - ", tp); break;
        default: E0 = Txt(q < 0 ? "-" : "", tq, " = ", p < 0 ? "-" : "", tp, n > 0 ? " - " : " + ", FR); break;
    }
    const QString E = Txt("#", E0, "# ");
    QString rader = Txt("#", n < 0 ? "- " : "", FR, " = ", p < 0 ? " -" : "", tp, q >= 0 ? " - " : " + ", tq, "# ",
                        NyRad(), "#", n < 0 ? "- " : "", FR, " = ", r < 0 ? " -" : "", tr, "# ", NyRad());
    // The right side becomes -r, so the minus is now written when r is positive.
    if (n < 0)
        rader += Txt("# (Mult. båda leden med -1) # ", NyRad(), "#", FR, " = ", r > 0 ? " -" : "", tr, "# ", NyRad());
    // True when the factor beside tn is negative: r itself for a positive n, -r for a negative
    // one.
    const bool s = (n > 0 && r < 0) || (n < 0 && r > 0);
    rader += Txt("#", FRN, " = ", tn, " · ", s ? "(-" : "", tr, s ? ")" : "", "# ", NyRad(), "#", L, " = ", tx, "#",
                 NyRad());
    SkrivFamiljen(Nr, L, E, rader, tx, 1, 17);
}

}  // namespace zok
