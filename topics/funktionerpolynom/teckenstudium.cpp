// Sign studies by the derivative: the extreme point of a quadratic (68),
// cubics with a maximum and a minimum (69) or a terrace point (70), all
// built backwards from whole roots of the derivative.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"
#include "topics/funktionerpolynom/teckentabell.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace funktionerpolynom;

namespace {

// Generates three sign-study exercises whose whole roots are drawn first, with the coefficients
// computed from them. Each method stops at once if Huvud returns false, then builds the question,
// solution and answer as text and passes them to SkrivUppgift. The quadratic states the slope on
// each side of its zero in plain lines. The two cubics share their question and opening solution
// rows and fill a Tabellceller array, which UppskattadTeckentabell turns into a table used in both
// the solution and the answer.
constexpr Uppgiftshuvud kNr68 =
    Huvudet(70, "Derivera teckenstudera (2 grad) ", 6, "C", false,
            "Uppgift att på 2-gradare bestämma x-värdet för extrempunkten samt dess typ mha derivata. I facit värdetabell "
            "med derivata och pilar. ");
constexpr Uppgiftshuvud kNr69 =
    Huvudet(70, "Teckenstudera 3:gradare (max+min) ", 6, "CR", false,
            "Givet en tredjegradsfunktion. Beräkna med hjälp av derivatan ev. extremvärden. Beräkna deras typer genom "
            "att teckenstudera derivatan. Här ett max och ett min.");
constexpr Uppgiftshuvud kNr70 =
    Huvudet(70, "Teckenstudera 3:gradare (terrass) ", 6, "CR", false,
            "Givet en tredjegradsfunktion. Beräkna med hjälp av derivatan ev. extremvärden. Beräkna deras typer genom "
            "att teckenstudera derivatan. Här en terrasspunkt.");

const QString x = QStringLiteral("x");
const QString kKvadrat = QStringLiteral("²");
const QString kKub = QStringLiteral("³");

QString Undersökfråga(const QString& L, const QString& kubik) {
    return Txt("Undersök om följande funktion har några extremvärden. ", NyRad(), "#", L, "(x) = ", kubik, "# ", NyRad(),
               "Bestäm i så fall deras x-värde(n) och typ(er) genom att teckendiskutera derivatan. ");
}

// Rows 1-5 of 69 and 70: the derivative, its zero and the divided equation.
QString Derivatarader(const QString& D, const QString& derivata, const QString& delad) {
    // delad must be derivata divided by its leading coefficient, 6a in Nr69 and 3a in Nr70;
    // nothing here checks that the two agree.
    return Txt("Derivatan blir ", NyRad(), "#", D, "'(x) = ", derivata, "# ", NyRad(),
               "[Vilka x-värden ger lutningen #", D, "'(x) = 0 dvs extrem?]#", NyRad(), "#0 = ", derivata, "# ", NyRad(),
               "#0 = ", delad, "# ", NyRad());
}

}  // namespace

void frmFunktionerPolynom::Nr68(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr68)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Prim(L);
    const Heltal a = SH(-4, 4, 0);
    const Heltal m = SH(-4, 4, 0);
    // b is a multiple of 2a so that the zero of 2ax + b is the whole number -m: a = 3 and m = 2
    // give b = 12 and x0 = -12 / 6 = -2. a must not be 0, as x0 is found by dividing by it.
    const int b = 2 * m * a;
    const Heltal c = SH(-9, 9, 0);
    const Heltal x0 = CInt(-b / (2.0 * a));
    // One step from x0 the derivative is exactly -2a on the left and 2a on the right, so neither
    // value is 0 and the signs differ. With a = 3 and x0 = -2 they are -6 and 6, a minimum.
    const int vänster = 2 * a * (x0 - 1) + b, höger = 2 * a * (x0 + 1) + b;
    const QString derivata = Ekv({Del(2 * a, x), Del(b)});
    const QString fråga = Txt("Bestäm x-värdet för extrempunkten på grafen till funktionen ", NyRad(), "#", L, "(x) = ",
                              Ekv({Del(a, x, kKvadrat), Del(b, x), Del(c)}), "# ", NyRad(),
                              "med hjälp av derivatan. Visa hur man kan bestämma dess typ genom att teckenstudera "
                              "derivatan. ");
    const QString W =
        Txt("Derivatan blir ", NyRad(), "#", D, "'(x) = ", derivata, "# ", NyRad(), "[I extrempunkten är lutningen #", D,
            "'(x)# noll. ", "Vilket x-värde ger #", D, "'(x) = 0?]#", NyRad(), "#0 = ", derivata, "# ", NyRad(), "#",
            Ekv({Del(1, x), Likhet(), Del(x0)}), "# ", NyRad(), "#", D, "'(", x0 - 1, ") = ", vänster,
            vänster < 0 ? " (neg. lutn. till vänster)" : " (pos. lutn. till vänster)", "# ", "#", D, "'(", x0 + 1,
            ") = ", höger, höger < 0 ? " (neg. lutn. till höger)" : " (pos. lutn. till höger)", "# ", NyRad());
    const QString S =
        Txt("ÓSvar: ", a < 0 ? "Maximipunkt" : "Minimipunkt", " Òi punkten där #Ó x = ", x0, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt(W, S, "[Bara en extrempunkt. Alltså överallt negativ (eller överallt positiv) lutning på en viss "
                           "sida om extrempunkten.] "),
                 S, 4, 16);
}

void frmFunktionerPolynom::Nr69(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr69)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Prim(L);
    const Heltal a = SH(-3, 3, 0);
    const Heltal x1 = SH(-5, 0);
    const Heltal x2 = SH(x1 + 2, 5);
    const Heltal d = SH(-9, 9, 0);
    const int s = x1 + x2, p = x1 * x2;
    // The roots lie at least 2 apart, so a whole number exists strictly between them. If s / 2
    // ends in a half they are at least 3 apart, and rounding either way stays between them.
    const Heltal m = CInt(s / 2.0);
    const auto fprim = [&](int t) { return 6 * a * t * t - 6 * a * s * t + 6 * a * p; };
    // The derivative is 6a(x - x1)(x - x2) = 6a(x² - sx + p), and the factor 6 keeps the cubic's
    // coefficients whole. With a = 1, x1 = -1 and x2 = 3 the cubic is 2x³ - 6x² - 18x + d and the
    // derivative 6x² - 12x - 18.
    const QString kubik = Ekv({Del(2 * a, x, kKub), Del(-3 * a * s, x, kKvadrat), Del(6 * a * p, x), Del(d)});
    const QString derivata = Ekv({Del(6 * a, x, kKvadrat), Del(-6 * a * s, x), Del(6 * a * p)});
    const QString W = Txt(Derivatarader(D, derivata, Ekv({Del(1, x, kKvadrat), Del(-s, x), Del(p)})),
                          "Ekvationen har två rötter. ", NyRad(), "#x¿1« = ", x1, "# och #x¿2« = ", x2, "# ", NyRad(),
                          "(Derivator för x-värden ´´runt´´ dessa värden beräknas.) ", NyRad());
    Tabellceller c{};
    const int xs[5] = {x1 - 1, x1, m, x2, x2 + 1};
    for (int i = 0; i < 5; ++i) {
        // Odd i are the two roots, in table columns 2 and 4, where the value is set to 0 directly.
        // For the roots -1 and 3 with a = 1 the row becomes 30, 0, -24, 0, 30, so the first root
        // is the maximum.
        const int v = i % 2 == 1 ? 0 : fprim(xs[i]);
        c[1][static_cast<std::size_t>(i + 1)] = Heltalstext(xs[i]);
        c[2][static_cast<std::size_t>(i + 1)] = Heltalstext(v);
        c[3][static_cast<std::size_t>(i + 1)] = QString(QChar(v == 0 ? kPlant : v > 0 ? kUpp : kNer));
    }
    const QString T = UppskattadTeckentabell(c, 3, 5, true);
    const QString A =
        Txt("ÓSvar:Ò ", NyRad(), "Funktionen har ett ",
            a > 0 ? Txt("Ómaxvärde när #x = ", x1, "Ò# och ett Óminvärde när #x = ", x2, "Ò.# ")
                  : Txt("Óminvärde när #x = ", x1, "Ò# och ett Ómaxvärde när #x = ", x2, "Ò.# "),
            NyRad());
    SkrivUppgift(Nr, Undersökfråga(L, kubik), W + T + A, T + A, 5, 15);
}

void frmFunktionerPolynom::Nr70(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr70)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Prim(L);
    const Heltal x0 = SH(-5, 5, 0);
    const Heltal a = SH(-3, 3, 0);
    const Heltal k = SH(-5, 5, 0);
    // This is a(x - x0)³ shifted vertically, so the constant can be the free multiple ka without
    // touching the derivative. With x0 = 2 and a = 1 the cubic is x³ - 6x² + 12x + k and the
    // derivative 3x² - 12x + 12.
    const QString kubik =
        Ekv({Del(a, x, kKub), Del(-3 * a * x0, x, kKvadrat), Del(3 * a * x0 * x0, x), Del(k * a)});
    const QString derivata = Ekv({Del(3 * a, x, kKvadrat), Del(-6 * a * x0, x), Del(3 * a * x0 * x0)});
    const QString W = Txt(Derivatarader(D, derivata, Ekv({Del(1, x, kKvadrat), Del(-2 * x0, x), Del(x0 * x0)})),
                          "Ekvationen har bara en lösning (dubbelrot) #x = ", x0, "# ", NyRad(),
                          "(Derivator för x-värden ´´runt´´ #x = ", x0, "# beräknas.) ", NyRad());
    // The derivative 3a(x - x0)² is 3a one step from x0 on either side.
    const int v = 3 * a;
    Tabellceller c{};
    c[1][1] = Heltalstext(x0 - 1);
    c[1][2] = Heltalstext(x0);
    c[1][3] = Heltalstext(x0 + 1);
    c[2][1] = Heltalstext(v);
    c[2][2] = QStringLiteral("0");
    c[2][3] = Heltalstext(v);
    // Both sides get the same arrow because the squared factor never changes sign; that is what
    // makes x0 a terrace point and not an extreme point.
    const QString pil(QChar(v > 0 ? kUpp : kNer));
    c[3][1] = pil;
    c[3][2] = QString(QChar(kPlant));
    c[3][3] = pil;
    const QString T = UppskattadTeckentabell(c, 3, 3, false);
    const QString A = Txt("ÓSvar: Ò För värdet #Ó x = ", x0, "Ò# har funktionen ett ÓterrassvärdeÒ ", NyRad());
    SkrivUppgift(Nr, Undersökfråga(L, kubik), W + T + A, T + A, 6, 16);
}

}  // namespace zok
