// Primitive functions: the derivative of a quadratic function (1, 28), what
// a primitive function is (2), the constant moves the graph (3), the
// primitive through the origin (4-6), through a point on the y-axis (7),
// all primitive functions (8) and the placeholder (30).

#include "topics/integraler/integraler.h"
#include "topics/integraler/integraler_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace integraler;

namespace {

// Ekvation takes its terms as coefficient, variable and exponent; these strings fill the last two
// and {} stands where a part is missing.
const QString kX = QStringLiteral("x");
const QString kX2 = QStringLiteral("²");
const QString kX3 = QStringLiteral("³");

constexpr Uppgiftshuvud kNr1 = Huvudet(171225, "Derivera andragradsfunktion  ", "NESsytTY", 2, "C",
                                       " Som repetition en enkel derivering av en polynomfunktion inför kommande "
                                       "uppgifter. ",
                                       false, false);
constexpr Uppgiftshuvud kNr2 = Huvudet(171225, "Vad är primitiv funktion ", "NEs3ytSTY", 3, "TB",
                                       "A/ Vad menas med en primitiv funktionen till en given funktion. B/ Ange "
                                       "en primitiv funktion i detta fall. ",
                                       false, false);
constexpr Uppgiftshuvud kNr3 = Huvudet(171225, "Hur påverkas graf av en konstant?  ", "NTs3ytSYE", 2, "C",
                                       "Tre andragradsfunktioner med samma derivata visas. Hur påverkas grafen av "
                                       "konstanter som blir noll vid derivering? ",
                                       true, false);
constexpr Uppgiftshuvud kNr4 = Huvudet(171226, "Ge primitiv funktion till f(x )= 2x / 3x² / 4x³ ", "Es3ytSTYN", 3,
                                       "C",
                                       "Slumpvis: Ge den primitiva funktionen till #f(x) = 2x#, #f(x) = 3x²# "
                                       "eller #f(x) = 4x³# och som går genom origo. ",
                                       false, false);
constexpr Uppgiftshuvud kNr5 = Huvudet(171226, "Ge primitiv funktion till f(x )= x / -1 / pi", "Es3ytSTYN", 4, "C",
                                       "Slumpvis: Ge den primitiva funktionen till #f(x) = x#, #f(x) = -1# eller "
                                       "#f(x) = þ# och som går genom origo. ",
                                       false, false);
constexpr Uppgiftshuvud kNr6 = Huvudet(171227, "Ge primitiv funktion (två termer) ", "NEs3ytSTY", 3, "C",
                                       "Slumpvis: Ge den primitiva funktionen till #f(x) = 3x² + 2x,# #f(x) = 3x² "
                                       "+ 7# eller #f(x) = 2x - 7 # och som går genom origo. ",
                                       false, false);
constexpr Uppgiftshuvud kNr7 = Huvudet(171225, "Ge prim. funk. flera termer med önskat C ", "Ns3ytSTYE", 4, "C",
                                       "Givet en funktion med tre termer av högst tredje graden. Uppgift att ange "
                                       "den primitiva funktionen genom viss punkt på y-axeln. ",
                                       false, false);
constexpr Uppgiftshuvud kNr8 = Huvudet(171225, "Ge ALLA prim. funktioner (flera termer) ", "Ns3ytSTYE", 4, "C",
                                       "Givet en funktion med tre termer av högst tredje graden. Uppgift att ange "
                                       "ÓALLA primitiva funktionerÒ till denna. ",
                                       false, false);
// Field for field the same as kNr1, since both types ask the same exercise; a changed wording has
// to be made in both.
constexpr Uppgiftshuvud kNr28 = Huvudet(171225, "Derivera andragradsfunktion  ", "NESsytTY", 2, "C",
                                        " Som repetition en enkel derivering av en polynomfunktion inför kommande "
                                        "uppgifter. ",
                                        false, false);
constexpr Uppgiftshuvud kNr30 =
    Huvudet(180119, "MER KOMMER INOM KORT PÅ NÄTET ", "Ns3ytSTYE", 4, "C", "MER KOMMER INOM KORT PÅ NÄTET  ",
            false, false, Listform{Listform::Slag::Genereras});

// The function letter of types 1-3: g or h, f with the usual letters.
QString Funktionsbokstav() {
    // The letter is drawn before the flag is read, so both settings make the same calls for random
    // values and the coefficients drawn afterwards do not shift.
    const QString L = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("f") : L;
}

// Type 1's exercise; type 28 asks the same question (the bare bracket of
// the original showed no function at all).
void Derivata(Byte Nr) {
    const QString L = Funktionsbokstav();
    // Leaving out 0, 1 and -1 means no term vanishes and no coefficient is a bare sign. With 3, -4
    // and 5 the function is 3x² - 4x + 5 and D becomes 6x - 4.
    const long a = SH(-6, 6, 0, 1, -1), b = SH(-6, 6, 0, 1, -1), c = SH(-6, 6, 0, 1, -1);
    const QString P = Ekvation(float(a), kX, kX2, float(b), kX, {}, float(c), {}, {});
    const QString D = Ekvation(float(2 * a), kX, {}, float(b), {}, {});
    const QString fråga = Txt("Ange derivatan till funktionen ", NyRad(), "#", L, "(x) = ", P, "# ", NyRad());
    const QString A = Txt("#Ó", L, " '(x) = ", D, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò  ", A), A, 0, 91);
}

}  // namespace

void frmIntegraler::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    Derivata(Nr);
}

void frmIntegraler::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    Derivata(Nr);
}

void frmIntegraler::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const QString L = Funktionsbokstav();
    // The function is built backwards from its primitive: 2a in front of x guarantees a whole a in
    // front of x². a = 3, b = -2 gives 6x - 2 and 3x² - 2x.
    const long a = SH(1, 4), b = SH(-3, 1, 0);
    const QString F = Ekvation(float(2 * a), kX, {}, float(b), {}, {});
    const QString G = Ekvation(float(a), kX, kX2, float(b), kX, {});
    const QString fråga = Txt("Givet funktionen #", L, "(x) = ", F, "# ", NyRad(),
                              "A/ Vad menas med en primitiv funktion till ", L, "(x)? ", NyRad(),
                              "B/ Ge ett exempel på en primitiv funktion till ", L, "(x)", NyRad());
    const QString A = Txt("A/ En primitiv funktion till f(x) är en, som ger f(x) som resultat när den deriveras. ",
                          NyRad());
    const QString lösning = Txt(A, "#B/ A(x) = ", G, "# är här en primitiv funktion eftersom #A'(x) = ", F, ".# ",
                                NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(A, "#B/ A(x) = ", G, "# "), 0, 91);
}

void frmIntegraler::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const QString L = Funktionsbokstav();
    const long k = SH(1, 4);
    // The three constants always differ, so no graph hides another. c2 starts two above c1: c1 =
    // -2 gives 1 to 5, as 0 is left out. c3 may fall between or beside them and can be 0.
    const long c1 = SH(-3, 1, 0);
    const long c2 = SH(c1 + 2, 5, 0);
    const long c3 = SH(-2, 5, c2, c1);
    const float A = -float(k) / 4.f;   // -0,25 .. -1: exact in binary
    QString fråga = Txt("Här visas graferna till tre funktioner som har samma derivata ", NyRad());
    for (long c : {c1, c2, c3})
        fråga += Txt("#", L, "(x) = ", Ekvation(A, kX, kX2, 0.f, {}, {}, float(c), {}, {}), "# ", NyRad());
    fråga += QStringLiteral("Hur påverkas grafen av konstanten, som blir noll vid deriveringen? ");
    const QString svar = Txt("ÓSvar:Ò  Konstanten påverkar endast grafens placering i höjdled d.v.s. Óvar den skär "
                             "y-axeln.Ò ",
                             NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
    // Nr3f rebuilds the graphs from this: field 1 is k, with the sign and the division by 4 left
    // to the figure, and fields 2 to 4 are the constants.
    Plats(Nr).FigurParameter = Txt(k, "£", c1, "£", c2, "£", c3);
}

void frmIntegraler::Nr3f(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata f(Parameter);
    // The same value as A in Nr3; k = 3 gives -0.75. Question text and graph agree as long as both
    // keep this formula.
    const double A = float(-f.Tal(1) / 4);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    // Axes and curves both fall back on their default window here; giving one of them an explicit
    // window means giving it to the other too.
    penna([&] { k.Koordinatsystem(BreddIn); });
    for (int i = 2; i <= 4; ++i) {
        const double c = f.TalSomHeltal(i);
        penna([&] { k.FunktionsKurva(QStringLiteral("a"), BreddIn, A, 0, c); });
    }
}

namespace {

// Types 4-6: the primitive through the origin of the case's function.
void GenomOrigo(Byte Nr, const QString& Q, const QString& R, bool medFörklaring) {
    // Q and R carry their own # marks and trailing space, so they are put into the sentences as
    // they stand.
    const QString fråga =
        Txt("Ange den funktion som går genom origo och som är primitiv funktion till ", Q, NyRad());
    const QString svar = Txt("ÓSvar: ", R, "Ò ", NyRad());
    // The explanation is added to the solution alone; the short answer stays the bare primitive.
    // Type 6 leaves it out.
    const QString lösning =
        medFörklaring ? Txt(svar,
                            "(när den primitiva funktionen inte innehåller någon konstant term går den genom origo "
                            "eftersom #F(0) = 0.)# ",
                            NyRad(), NyRad())
                      : svar;
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 91);
}

}  // namespace

void frmIntegraler::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // Q[i] and R[i] belong together: one index n - 1 picks both, so the arrays must keep the same
    // order and length, and SH's upper bound must follow that length.
    static const char* const Q[] = {"#f(x) = 2x# ", "#f(x) = 3x² # ", "#f(x) = 4x³ # "};
    static const char* const R[] = {"#F(x) = x² # ", "#F(x) = x³ # ", "#F(x) = x^4» # "};
    const long n = SH(1, 3);
    GenomOrigo(Nr, QString::fromUtf8(Q[n - 1]), QString::fromUtf8(R[n - 1]), true);
}

void frmIntegraler::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // s is drawn whatever case n picks, although case 2 alone uses it; moving the draw into that
    // case would shift the random values that follow.
    const long s = SH(1, 2) == 1 ? -1 : 1;
    const long n = SH(1, 3);
    QString Q, R;
    if (n == 1) {
        Q = QStringLiteral("#f(x) = x# ");
        R = QStringLiteral("#F(x) = 0,5x² # ");
    } else if (n == 2) {
        // s = 1 gives f(x) = 1 and the primitive x, s = -1 gives -1 and -x. The test on s avoids
        // writing 1x or -1x.
        Q = Txt("#f(x) = ", s, " # ");
        R = Txt("#F(x) = ", s == 1 ? "x # " : "-x # ");
    } else {
        Q = QStringLiteral("#f(x) = þ # ");
        R = QStringLiteral("#F(x) = þx# ");
    }
    GenomOrigo(Nr, Q, R, true);
}

void frmIntegraler::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    // The answer names the primitive F(x), not the given f(x).
    static const char* const Q[] = {"#f(x) = 3x² + 2x# ", "#f(x) = 3x² + 7# ", "#f(x) = 2x - 7 # "};
    static const char* const R[] = {"#F(x) = x³ + x²# ", "#F(x) = x³ + 7x# ", "#F(x) = x² - 7x # "};
    const long n = SH(1, 3);
    GenomOrigo(Nr, QString::fromUtf8(Q[n - 1]), QString::fromUtf8(R[n - 1]), false);
}

namespace {

// T holds no constant term; Nr7 appends the chosen constant and Nr8 the letter C.
struct Polynom {
    QString E, T;   // the function and the primitive's three terms
};

// Types 7 and 8: a function of three terms of degree at most three, built
// as the derivative of whole-number primitive coefficients.
Polynom DragPolynom(long* P) {
    // Whole numbers -5 to 7 without 0: a draw of 1 gives -5, 13 gives 7, and the skipped 6 would
    // give 0 and lose a term. All four are drawn though each case uses three.
    const long A1 = SH(1, 13, 6) - 6, A2 = SH(1, 13, 6) - 6, A3 = SH(1, 13, 6) - 6, A4 = SH(1, 13, 6) - 6;
    // The constant is drawn just for a caller that asks for it, and before n, so with nullptr the
    // sequence is one draw shorter.
    if (P) *P = SH(1, 13, 6) - 6;
    // n decides which coefficient is left out: 1 drops A4, 2 drops A3, 3 drops A2 and 4 drops A1.
    // A1 to A4 belong to x^4, x³, x² and x in the primitive.
    const long n = SH(1, 4);
    const QString e1 = QStringLiteral("1");
    switch (n) {
    case 1:
        return {Ekvation(float(4 * A1), kX, kX3, float(3 * A2), kX, kX2, float(2 * A3), kX, {}),
                Txt(Term(true, A1, kX, 4), Term(false, A2, kX, 3), Term(false, A3, kX, 2))};
    case 2:
        // With A1 = 2, A2 = -1 and A4 = 5 the function is 8x³ - 3x² + 5 and the primitive 2x^4 -
        // x³ + 5x. Each factor in E is the exponent of the matching term in T.
        return {Ekvation(float(4 * A1), kX, kX3, float(3 * A2), kX, kX2, float(A4), {}, {}),
                Txt(Term(true, A1, kX, 4), Term(false, A2, kX, 3), Term(false, A4, kX, e1))};
    case 3:
        return {Ekvation(float(4 * A1), kX, kX3, float(2 * A3), kX, {}, float(A4), {}, {}),
                Txt(Term(true, A1, kX, 4), Term(false, A3, kX, 2), Term(false, A4, kX, e1))};
    default:
        // Here A2 leads, so its Term gets true as first argument. That flag is true for the
        // leading term in each case and must move if the order changes.
        return {Ekvation(float(3 * A2), kX, kX2, float(2 * A3), kX, {}, float(A4), {}, {}),
                Txt(Term(true, A2, kX, 3), Term(false, A3, kX, 2), Term(false, A4, kX, e1))};
    }
}

}  // namespace

void frmIntegraler::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    long P = 0;
    const Polynom p = DragPolynom(&P);
    // Every term in p.T contains x, so F(0) = P and the graph meets the y-axis at (0,P). The local
    // T hides the number-formatting function T for the rest of the method.
    const QString T = Txt(p.T, Term(false, P));
    const QString fråga = Txt("Ange den funktion som går genom (0,", P,
                              ") på y-axeln och som är primitiv funktion till #f(x) = ", p.E, "# ", NyRad());
    const QString lösning = Txt("ÓSvar: #F(x) = ", T, "Ò# ", NyRad(),
                                "(Vill man ange ÓALLA primitiva funktionerÒ lägger man i stället till konstanten "
                                "C som man då definierar som vilket reellt tal som helst.) ");
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar: #F(x) = ", T, "#Ò "), 0, 91);
}

void frmIntegraler::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // nullptr because no constant is wanted: the letter C takes its place.
    const Polynom p = DragPolynom(nullptr);
    const QString T = Txt(p.T, " + C ");
    const QString fråga = Txt("Ange alla primitiva funktioner till funktionen #f(x) = ", p.E, "# ", NyRad());
    const QString svar = Txt("ÓSvar: #F(x) = ", T, "Ò# ");
    SkrivUppgift(Nr, fråga, Txt(svar, NyRad(), "(C är en godtycklig konstant.) ", NyRad()), svar, 0, 91);
}

void frmIntegraler::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    // The one text serves as question, solution and answer.
    const QString t = QStringLiteral("MER KOMMER INOM KORT PÅ NÄTET ");
    SkrivUppgift(Nr, t, t, t, 0, 91);
}

}  // namespace zok
