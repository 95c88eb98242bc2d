// Types 11-14: the average slope of a second- or third-degree function over
// an interval of positive x (11, 12) and its rate of change over one of
// negative x (13, 14). The coefficients and the ends are whole numbers, so
// f(x2) - f(x1) is a multiple of x2 - x1 and the slope k is whole: every
// value here is computed in whole numbers.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/markup.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

namespace derivata {

// Draws a polynomial and an interval, works out the function value at each end and the slope
// between the two points, and writes the calculation row by row. The second-degree exercises keep
// a, b and c as plain numbers, while the third-degree ones go through a Kubik, whose methods
// supply both values and text. Each exercise builds its answer string once and uses it both inside
// the solution and alone. Summa, shared by both kinds, writes four numbers as one signed sum by
// giving Ekvation empty variable and exponent strings.
QString Summa(const std::array<long, 4>& v) {
    return Ekvation(float(v[0]), QString(), QString(), float(v[1]), QString(), QString(), float(v[2]), QString(),
                    QString(), float(v[3]), QString(), QString());
}

// Gives c[i]·x^e[i] by repeated multiplication, so the result stays a whole number and exponent 0
// leaves just the coefficient. With c = -2, e = 3 and x = -4 it goes -2, 8, -32, 128.
long Kubik::Term(int i, long x) const {
    const auto k = static_cast<std::size_t>(i);
    long v = c.at(k);
    for (long n = 0; n < e.at(k); ++n) v *= x;
    return v;
}

// Writes the terms in stored order, not by falling degree, and skips zero coefficients. A null v
// writes the letter x, otherwise the number *v takes its place. Coefficients -1, 2, 0, 3 with
// exponents 3, 0, 2, 1 give " -x^3» + 2 + 3x".
QString Kubik::Text(const long* v) const {
    QString t;
    bool först = true;
    for (std::size_t i = 0; i < 4; ++i) {
        if (c[i] == 0) continue;
        // The first term written gets a leading space and a minus only if negative; later ones get
        // a spaced sign. Since the text brings its own space, callers end their lead-in at "=".
        // The flag, not i == 0, decides, because the first coefficient may be zero.
        t += först ? (c[i] < 0 ? " -" : " ") : (c[i] < 0 ? " - " : " + ");
        först = false;
        const long a = std::labs(c[i]);
        // A coefficient of 1 is left out before x, but a constant term of 1 has nothing else to
        // show and must be written.
        if (a != 1)
            t += Txt(a);
        else if (e[i] == 0)
            t += QStringLiteral("1");
        if (e[i] > 0) {
            // The dot is needed between two numbers, as in 3·4, but not when the coefficient was
            // left out. Parentes handles a negative x, where the power must cover the sign as
            // well.
            if (v) t += Txt(a != 1 ? "·" : "", Parentes(*v));
            else t += QStringLiteral("x");
        }
        if (e[i] == 2) t += QStringLiteral("^2»");
        if (e[i] == 3) t += QStringLiteral("^3»");
    }
    return t;
}

}  // namespace derivata

using namespace derivata;

namespace {

constexpr Långt kVersion = 70;

// a x² + b x + c as the equation writer writes it ("-2x² + 3x - 5").
QString Andragrad(long a, long b, long c) {
    return Ekvation(float(a), QStringLiteral("x"), QStringLiteral("²"), float(b), QStringLiteral("x"), QString(),
                    float(c), QString(), QString());
}

// Exponents in a random order of 0..3 and four different coefficients from
// -3 to 3, drawn again until the x³ term is there.
Kubik DraKubik() {
    Kubik k;
    for (;;) {
        const QString ordning = SlumpaSiffror(4, false);
        // The drawn digits are 1 to 4, so one is subtracted to get the exponents 0 to 3, each used
        // once.
        for (int i = 0; i < 4; ++i) k.e[i] = ordning.at(i).digitValue() - 1;
        // The excluded value 5 lies outside the range, so zero is allowed here. As the four
        // coefficients differ, at most one of them is zero.
        k.c[0] = SlumpaHeltal(-3, 3, 5);
        k.c[1] = SlumpaHeltal(-3, 3, k.c[0]);
        k.c[2] = SlumpaHeltal(-3, 3, k.c[0], k.c[1]);
        k.c[3] = SlumpaHeltal(-3, 3, k.c[0], k.c[1], k.c[2]);
        bool kubisk = false;
        for (int i = 0; i < 4; ++i) kubisk = kubisk || (k.e[i] == 3 && k.c[i] != 0);
        // Only a zero in front of x³ forces a new round, and then both exponents and coefficients
        // are drawn afresh.
        if (kubisk) return k;
    }
}

// The three coefficients of 11 and 13: a, b, c non-zero and different.
std::array<long, 3> DraAndragrad() {
    const long a = SH(-3, 3, 0);
    const long b = SH(-5, 5, 0, a);
    const long c = SH(-10, 10, 0, a, b);
    return {a, b, c};
}

QString Avslutning() {
    return Txt(NyRad(), "(Grafens medellutning i ett intervall kallas funktionens ÓförändringshastighetÒ i ",
               "intervallet.) ", NyRad(), NyRad());
}

}  // namespace

// Without a listform this header goes with Huvud, as do the other three here.
constexpr Uppgiftshuvud kNr11 = {
    .version = kVersion,
    .rubrik = "Beräkna medellutning 2:a gradskurva ",
    .sökmärken = Sök("TEN", 3, "C"),
    .miniräknare = true,
    .beskrivning = "Andragradsfunk. och två positiva x-värden givna. Beräkna funk.värdena. Beräkna medellutn. på "
                   "grafen i intervallet mellan punkterna. I facit: ´´Detta kallas funktionens "
                   "förändringshastighet´´. ",
};

void frmDerivata::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    // Plain names, not a structured binding: the lambdas below use them.
    const std::array<long, 3> abc = DraAndragrad();
    const long a = abc[0], b = abc[1], c = abc[2];
    const long x1 = SH(1, 6);
    // The step of at least 1 keeps dx above zero, so the division for k is always defined.
    const long x2 = x1 + SH(1, 3);
    const QString F = FunktionsbokstavAv(SlumpaBokstav("f", "h", true));
    const auto f = [&](long x) { return a * x * x + b * x + c; };
    // The division is exact because dy = dx·(a(x1 + x2) + b). With a = -2, b = 3, c = -5, x1 = 2
    // and x2 = 4 the values are -7 and -25, so k = -18/2 = -9, the same as -2·6 + 3.
    const long y1 = f(x1), y2 = f(x2), dx = x2 - x1, dy = y2 - y1, k = dy / dx;
    // Writes the function with x put in, the square as x·x. A factor 1 is dropped for a but kept
    // for b: a = -1, b = 1, c = -5 at 4 gives "-4·4 + 1·4 - 5". There are no parentheses around x,
    // so this form relies on x being positive.
    const auto insatt = [&](long x) {
        return Txt(a < 0 ? "-" : "", std::labs(a) != 1 ? Txt(std::labs(a), "·") : QString(), x, "·", x,
                   b < 0 ? " - " : " + ", std::labs(b), "·", x, c < 0 ? " - " : " + ", std::labs(c));
    };
    // The 0 fills the fourth place that Summa expects.
    const auto värden = [&](long x) { return Summa({a * x * x, b * x, c, 0}); };
    const QString fråga = Txt("Givet funktionen #", F, "(x) = ", Andragrad(a, b, c), "# ", NyRad(),
                              "A/ Beräkna funktionens värden för #x = ", x1, "# och #x = ", x2, "# ", NyRad(),
                              "B/ Beräkna medellutningen för funktionens graf i intervallet #", x1, " æ x æ  ", x2, "#",
                              NyRad());
    QString V = Txt("Funktionsvärdena beräknas ", NyRad());
    for (const long x : {x1, x2})
        V += Txt("#", F, "(", x, ") = ", insatt(x), "# ", NyRad(), "#", F, "(", x, ") = ", värden(x), "# ", NyRad(), "#",
                 F, "(", x, ") = ", f(x), "# ", NyRad());
    V += Txt("(Medellutningen är lutningen för en linje genom de två punkterna på grafen, som har de angivna ",
             "x-värdena.) ", NyRad());
    QString K = Txt(" #k = ß", y2, " - ", Parentes(y1), "÷", x2, " - ", x1, "¶ ");
    // A negative y1 gets an extra step where the double minus becomes a plus: -25 - (-7) turns
    // into -25 + 7.
    if (y1 < 0) K += Txt(" = ß", y2, " + ", -y1, "÷", x2, " - ", x1, "¶ ");
    K += Txt("## = ß", dy, "÷", dx, "¶ ", " = ", k, "# ", NyRad());
    const QString S = Txt("ÓSvar:Ò ", NyRad(), "#ÓA/ ", F, "(", x1, ") = ", y1, "Ò och Ó", F, "(", x2, ") = ", y2,
                          "Ò# ", NyRad(), "ÓB/ Medellutningen #är ", TalTillSträng(double(k), 2, false), "Ò.# ",
                          NyRad());
    SkrivUppgift(Nr, fråga, V + K + S + Avslutning(), S, 6, 18);
}

constexpr Uppgiftshuvud kNr12 = {
    .version = kVersion,
    .rubrik = "Beräkna medellutning 3:e gradskurva ",
    .sökmärken = Sök("EN", 6, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna medellutningen på en tredjegradsfunktions graf. Intervall med positiva x-värden. ",
};

void frmDerivata::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const Kubik p = DraKubik();
    // The excluded 5 is outside 1 to 4 and rules nothing out. The right end is therefore at most
    // 7.
    const long x1 = SlumpaHeltal(1, 4, 5);
    const long x2 = x1 + SH(1, 3);
    const QString F = Funktionsbokstav();
    // Whole-number division loses nothing here, since a difference of cubes or squares also
    // contains the factor x2 - x1. For x³ - 2x + 3 from 2 to 4 the values are 7 and 59, giving
    // 52/2 = 26.
    const long y1 = p.Värde(x1), y2 = p.Värde(x2), dx = x2 - x1, dy = y2 - y1, k = dy / dx;
    const QString fråga = Txt("Givet funktionen  ", NyRad(), "#", F, "(x) =", p.Text(), "#", NyRad(),
                              "Beräkna medellutningen för funktionen  ", F, ":s graf i intervallet  #", x1,
                              " æ x æ  ", x2, "#", NyRad());
    QString L = Txt("Funktionsvärdena beräknas ", NyRad(), "#", F, "(", x1, ") = ", p.Insatt(x1), "#", NyRad(), "#", F,
                    "(", x1, ") = ", Summa(p.Termer(x1)), "#", NyRad(), F, "(", x1, ") = ", y1, NyRad(), NyRad(), "#",
                    F, "(", x2, ") = ", p.Insatt(x2), "#", NyRad(), "#", F, "(", x2, ") = ", Summa(p.Termer(x2)), "#",
                    NyRad(), "#", F, "(", x2, ") = ", y2, "# ", NyRad(),
                    "Medellutningen för linjen genom punkterna med k-formeln: ", NyRad(), " #k = ß", y2, " - ",
                    Parentes(y1), "÷", x2, " - ", x1, "¶# ");
    if (y1 < 0) L += Txt(" = #ß", y2, " + ", -y1, "÷", x2, " - ", x1, "¶# ");
    L += Txt("= #ß", dy, "÷", dx, "¶# ", NyRad(), NyRad());
    // Kept apart from L so that the answer shown alone lacks the remark on the term
    // förändringshastighet, which is added to the solution only.
    const QString A = Txt("ÓSvar:Ò #ÓMedellutningen är  ", k, "Ò#", NyRad());
    L += Txt(A, "(Grafens medellutning i ett intervall kallas funktionens ÓförändringshastighetÒ i intervallet.) ",
             NyRad());
    SkrivUppgift(Nr, fråga, L, A, 7, 15);
}

constexpr Uppgiftshuvud kNr13 = {
    .version = kVersion,
    .rubrik = "Ber. förändringshastighet 2:a grad ",
    .sökmärken = Sök("EN", 4, "TCB"),
    .miniräknare = true,
    .beskrivning = "Andragradsfunktion given. Beräkna funktionens förändringshastighet i ett intervall med negativa "
                   "x-värden. ",
};

void frmDerivata::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const auto [a, b, c] = DraAndragrad();
    // Starting at -4 or lower and adding at most 3 keeps x2 at -1 or below, so the whole interval
    // stays negative.
    const long x1 = SH(-7, -4);
    const long x2 = x1 + SH(1, 3);
    const QString F = FunktionsbokstavAv(SlumpaBokstav("f", "h", true));
    // For x² - 4x + 2 from -6 to -3 the values are 62 and 23, so k = -39/3 = -13.
    const long y1 = a * x1 * x1 + b * x1 + c, y2 = a * x2 * x2 + b * x2 + c;
    const long dx = x2 - x1, dy = y2 - y1, k = dy / dx;
    // The floats only feed the functions that write the rows below; the slope uses the whole
    // numbers. Values here stay within ±192, which a float holds exactly, so both ways of
    // computing agree.
    const float fa = float(a), fb = float(b), fc = float(c);
    const QString fråga = Txt("Givet funktionen #", F, "(x) = ", Andragrad(a, b, c), "# ", NyRad(),
                              "Beräkna funktionens förändringshastighet i intervallet #", x1, " æ x æ  ", x2, "# ",
                              NyRad());
    QString L;
    // Each end gets four rows, from the substituted polynomial down to its value. Note the
    // argument order: the coefficients go in from the constant up to the x² term, the reverse of
    // Andragrad.
    for (const long x : {x1, x2}) {
        const float fx = float(x);
        const QString H = Txt(F, "(", x, ") = ");
        L += Txt(" #", H, PolynomErsatt(true, fx, fc, fb, fa), " # ", NyRad(), "#", H,
                 PolynomBeräknatParenteserKvar(true, fx, fc, fb, fa), " # ", NyRad(), "#", H,
                 PolynomBeräknatTermerKvar(fx, fc, fb, fa), " # ", NyRad(), "#", H,
                 Taltext(PolynomVärde(fx, fc, fb, fa)), " # ", NyRad());
    }
    L += Txt("(Förändringshastigheten = lutningen för en linje genom motsvarande punkter på funktionens graf.) ",
             NyRad(), "k-formeln  #ßy¿2« - y¿1«÷x¿2« - x¿1«¶# ger ", QChar(10), " #k = ß", y2, " - ", Parentes(y1),
             "÷", x2, " - ", Parentes(x1), "¶ ");
    // Unlike in the exercises with positive x, the denominator also subtracts a negative number,
    // so x1 is tested as well and both differences are rewritten through Utan.
    if (y1 < 0 || x1 < 0) L += Txt(" = ß", y2, Utan(y1), "÷", x2, Utan(x1), "¶ ");
    L += Txt("## = ß", dy, "÷", dx, "¶ ", " = ", k, "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", "ÓFörändringshastigheten #är ", TalTillSträng(double(k), 2, false), "Ò.# ",
                             NyRad());
    SkrivUppgift(Nr, fråga, L + svar, svar, 8, 15);
}

constexpr Uppgiftshuvud kNr14 = {
    .version = kVersion,
    .rubrik = "Ber. förändringshastighet 3:e grad ",
    .sökmärken = Sök("EN", 6, "C"),
    .miniräknare = true,
    .beskrivning = "Bestäm förändringshastigheten för en tredjegradsfunktion. Intervall med negativa x-koordinater. ",
};

void frmDerivata::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const Kubik p = DraKubik();
    const long x1 = SlumpaHeltal(-7, -4, 3);
    const long x2 = x1 + SH(1, 3);
    const QString F = Funktionsbokstav();
    // For x³ + 2x² - x + 3 from -5 to -3 the values are -67 and -3, so k = 64/2 = 32.
    const long y1 = p.Värde(x1), y2 = p.Värde(x2), dx = x2 - x1, dy = y2 - y1, k = dy / dx;
    const QString fråga = Txt("Givet funktionen  ", NyRad(), "#", F, "(x) =", p.Text(), "#", NyRad(),
                              "Beräkna förändringshastigheten för funktionen ", F, " i intervallet  #", x1, " æ x æ  ",
                              x2, "#", NyRad());
    // The row of worked-out terms is written only if at least two of them are non-zero. A single
    // term would already be the value shown on the next row, so then only the line break is
    // returned.
    const auto värderad = [&](long x) {
        int ickeNoll = 0;
        for (const long t : p.Termer(x)) ickeNoll += t != 0;
        return ickeNoll > 1 ? Txt("#", F, "(", x, ") = ", Summa(p.Termer(x)), "#", NyRad()) : NyRad();
    };
    QString L = Txt("Funktionsvärdena beräknas  ", NyRad(), "#", F, "(", x1, ") = ", p.Insatt(x1), "#", NyRad(),
                    värderad(x1), F, "(", x1, ") = ", y1, NyRad(), NyRad(), "#", F, "(", x2, ") = ", p.Insatt(x2), "#",
                    NyRad(), värderad(x2), "#", F, "(", x2, ") = ", y2, "# ", NyRad(),
                    "(Förändringshastigheten = lutningen för linjen genom motsvarande punkter på grafen.) ", NyRad(),
                    "k-formeln ger ", NyRad(), " #k = ß", y2, " - ", Parentes(y1), "÷", x2, " - ", Parentes(x1), "¶# ");
    if (y1 < 0 || x1 < 0) L += Txt(" = #ß", y2, Utan(y1), "÷", x2, Utan(x1), "¶# ");
    L += Txt("= #ß", dy, "÷", dx, "¶# ", NyRad(), NyRad());
    // k is whole, so it goes straight into the text without the decimal formatting used for the
    // second-degree answers.
    const QString svar = Txt("ÓSvar:Ò #ÓFörändringshastigheten är  ", k, "Ò#", NyRad());
    SkrivUppgift(Nr, fråga, L + svar, svar, 6, 16);
}

}  // namespace zok
