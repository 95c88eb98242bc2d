// The sign study of a quartic with its extreme points at -q, 0 and p (71),
// in the measured sign-table layout; its graph (Nr71f) is stored but not
// announced, so no sheet shows it.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"
#include "topics/funktionerpolynom/teckentabell.h"

#include "core/markup.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds a quartic backwards from its derivative A·x·(x - p)·(x + q), so that the extreme points
// land on whole x. Nr71 integrates this to get the coefficients, samples the derivative between
// and outside the zeros for the sign table, and writes the solution from the same numbers. It also
// stores the coefficients and a y limit as text, in the field order that Nr71f reads back to draw
// the curve.
constexpr Uppgiftshuvud kNr71 =
    Huvudet(70, "Derivera Teckenstudera (4:e grad) ", 8, "CR", true,
            "Studera grafen till en 4:egradsfunktion genom att teckenstudera derivatan. Tre extrempunkter. En alltid då "
            "#x = 0#. ");

}  // namespace

void frmFunktionerPolynom::Nr71(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr71)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Prim(L);
    // A is 0.6, 1.2, 1.8 or 2.4 before the sign. Multiples of 0.6 keep A/4, A/3 and A/2 within two
    // decimals, which is the precision both the question and the figure use.
    float A = static_cast<float>(SH(1, 4) * 6) / 10;
    if (SH(1, 2) == 1) A = -A;
    const Heltal p = SH(2, 4);
    // q must differ from p: otherwise the x³ term of the function and the x² term of the
    // derivative would vanish.
    const Heltal q = SH(2, 4, p);
    // For A = 0.6, p = 2, q = 3 this gives c4 = 0.15, c3 = 0.2, c2 = -1.8, and then f(2) = -3.2
    // and f(-3) = -9.45.
    const float c4 = A / 4, c3 = -A * static_cast<float>(p - q) / 3, c2 = A * static_cast<float>(p * -q) / 2;
    const auto f = [&](float t) { return ((c4 * t + c3) * t + c2) * t * t; };
    const float yR = f(p), yL = f(static_cast<float>(-q));
    int M = CInt(std::fabs(yR));
    if (std::fabs(yL) > static_cast<float>(M)) M = CInt(std::fabs(yL));
    // The y limit is 6, 10 or the next ten above M. In the example M goes from 3 to 9, so Y = 10;
    // M = 10 would give 20.
    const int Y = M <= 6 ? 6 : M <= 9 ? 10 : 10 * (M / 10) + 10;
    // One whole x in each interval cut out by -q, 0 and p. As p and q are at least 2, the halves
    // round to 1 or 2 in size and stay strictly between zero and the root.
    const int t[4] = {-q - 1, CInt(-q / 2.0), CInt(p / 2.0), p + 1};
    const auto fprim = [&](int v) {
        const auto s = static_cast<float>(v);
        return A * s * (s * s + static_cast<float>(q - p) * s - static_cast<float>(p * q));
    };
    const QString x = QStringLiteral("x");
    // A term with two decimals (power markup from the exponent text).
    const auto T2 = [&](bool först, double k, const char* e) {
        return Term(först, k, x, e, QString(), QString(), QString(), QString(), QString(), QString(), 2);
    };
    const QString fråga =
        Txt("Givet funktionen ", NyRad(), "#", L, "(x) = ", T2(true, c4, "4"),
            T2(false, c3, "3"), T2(false, c2, "2"), "# ",
            NyRad(),
            "Beräkna x-värdena för funktionens extrempunkter samt avgör deras typer genom att teckenstudera funktionens "
            "derivata. ",
            "Ange extrempunkternas lägen. ", NyRad());
    const QString W =
        Txt("Derivatan blir ", NyRad(), "#", D, "'(x) = ", T2(true, A, "3"),
            T2(false, -A * static_cast<float>(p - q), "2"),
            T2(false, -A * static_cast<float>(p * q), "1"), "# ", NyRad(),
            "Nollställena [sätt ", D, "'(x) = 0. Bryt ut ", Taltext(A), "x] ", NyRad(), "#0 = ", Taltext(A), "·x·( ",
            Ekv({Del(1, x, QStringLiteral("²")), Del(q - p, x), Del(-p * q)}), ")", "# ", NyRad(),
            "x¿1« = 0. pq-formeln på parentesen ger #x¿2« = ", p, "# och #x¿3« = ", -q, "# ", NyRad(),
            "Dessa värden samt avrundade värden för derivatan för punkter ´´emellan´´ ger ", NyRad());
    const auto T0 = [](double v) { return TalTillSträng(v, 0, false); };
    const std::array<QString, 7> xs{T0(t[0]), T0(-q), T0(t[1]), T0(0), T0(t[2]), T0(p), T0(t[3])};
    const std::array<QString, 7> ds{T0(fprim(t[0])), T0(0), T0(fprim(t[1])), T0(0),
                                    T0(fprim(t[2])), T0(0), T0(fprim(t[3]))};
    std::array<QString, 7> pilar;
    for (std::size_t i = 0; i < 7; ++i) {
        // With A > 0 the function falls, rises, falls, rises, so the even columns 2 and 6 point
        // up; A < 0 reverses all four. Odd columns are the zeros and stay flat.
        const bool upp = (i == 2 || i == 6) == (A > 0);
        pilar[i] = QString(QChar(i % 2 == 1 ? kPlant : upp ? kUpp : kNer));
    }
    const QString T = MättTeckentabell(xs, ds, pilar, L);
    const QString P = Txt(L, "(x) ger punkternas ´´y-värden´´ ", NyRad());
    // The outer points share one type and the middle one has the other. f(0) is 0 because the
    // quartic has no constant term.
    const bool min = A > 0;
    const QString S = Txt("ÓSvar: ", min ? "Min Ã" : "Max Ã", Talpar(-q, yL, 0, false), ", ", min ? "Max " : "Min ",
                          Talpar(0, 0, 0, false), " och ", min ? "Min Ã" : "Max Ã", Talpar(p, yR, 0, false), "Ò");
    Plats(Nr).FigurParameter = Txt(Taltext(c4), "£", Taltext(c3), "£", Taltext(c2), "£", Y);
    SkrivUppgift(Nr, fråga, Txt(W, T, P, S, NyRad()), Txt(T, P, S), 7, 95);
}

void frmFunktionerPolynom::Nr71f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 4);
    // Rounding to two decimals removes the noise of the trip through float and text.
    const double c4 = Avrundat(f.Tal(1), 2), c3 = Avrundat(f.Tal(2), 2), c2 = Avrundat(f.Tal(3), 2);
    const double Y = CInt(f.Tal(4));
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd, 12, -6, 6, -Y, Y);
    k.FunktionsKurva(QStringLiteral("F"), Bredd, c4, c3, c2, 0, 0, 0, 12, -6, 6, -Y, Y);
}

}  // namespace zok
