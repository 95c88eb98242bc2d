// The negative integral (23): an upward parabola between its zeros x1 and
// x2. Every shown value is a whole number of six-hundredths, so the texts
// come from exact fractions and never from a chain of single floats.

#include "topics/integraler/integraler.h"
#include "topics/integraler/integraler_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

using namespace integraler;

namespace {

constexpr Uppgiftshuvud kNr23 =
    Huvudet(181110, "Upptäck neg integral = area under x-axeln  ", "Ns3ytSTYE", 4, "C",
            "En parabel där minpunkten ligger lite under x-axeln. Upptäck att integralen blir negativ för "
            "intervallet där parabeln ligger under x-axeln.  ",
            true, false);

// n / 600 with at most d decimals.
QString S(long n, int d) { return T(double(n) / 600.0, d); }

}  // namespace

void frmIntegraler::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    long x1 = 0, d = 0;
    // The sum x1 + d = x2 must stay at 14 or less, inside the figure's window that ends at 15. As
    // x1 is at least 1, a d of 14 or 15 is always redrawn.
    do {
        x1 = SH(1, 6);
        d = SH(6, 15);
    } while (x1 + d >= 15);
    const long x2 = x1 + d;
    // k is a multiple of 3, so a/3 = k/300 ends after two decimals: k = 9 gives 0.03.
    const long k = 3 * SH(3, 6);
    // Coefficients in six-hundredths: a = k/100, |b| = (x1 + x2)·k/100, c = k·x1·x2/100.
    const long a = 6 * k, b = 6 * (x1 + x2) * k, c = 6 * k * x1 * x2;
    // Coefficients of the primitive function, a/3 and b/2, in the same unit: k/300 = 2k/600. b2 is
    // a magnitude; its minus is put in where F2, F1 and the texts are formed.
    const long a3 = 2 * k, b2 = 3 * (x1 + x2) * k;
    const auto G = [&](long x) { return std::array<long, 3>{x * x * x * a3, x * x * b2, c * x}; };
    const auto g2 = G(x2), g1 = G(x1);
    // With x1 = 1, x2 = 7, k = 9: F2 = 6174 - 10584 + 2646 = -1764, F1 = 18 - 216 + 378 = 180 and
    // V = -1944, that is -3.24. V equals -k·d³, so it is always negative.
    const long F2 = g2[0] - g2[1] + g2[2], F1 = g1[0] - g1[1] + g1[2], V = F2 - F1;
    const QString f = Txt(S(a, 3), "x^2» - ", S(b, 3), "x + ", S(c, 3));
    const QString fråga = Txt("#f(x) = ", f, "# ", NyRad(), "Beräkna integralen för denna funktion ",
                              "i intervallet #x = ", x1, "# till #x = ", x2, ".# ", NyRad());
    const auto Insatt = [&](long x) {
        return Txt("#(", S(a3, 3), "·", x, "^3» - ", S(b2, 3), "·", x, "^2» + ", S(c, 3), "·", x, ")");
    };
    const auto Värden = [&](const std::array<long, 3>& g) {
        return Txt("(", S(g[0], 4), "-", S(g[1], 4), "+", S(g[2], 4), ")");
    };
    // F1 is positive for every draw, since x2 > x1, so labs leaves it unchanged; for V, which is
    // negative, labs gives the area.
    const QString lösning =
        Txt(" # # ", NyRad(), "#È", x1, "£", x2, "@(", f, ")dx = # ", NyRad(), "# # ", NyRad(), "#[", S(a3, 3),
            "x^3» - ", S(b2, 3), "x^2» + ", S(c, 3), "x]", x1, "£", x2, "@", "  = # ", NyRad(), "# # ", NyRad(),
            Insatt(x2), " - # ", NyRad(), Insatt(x1), " = # ", NyRad(), "# # ", NyRad(), Värden(g2), "-", NyRad(),
            Värden(g1), "=", NyRad(), "# # ", NyRad(), S(F2, 3), " - ", S(std::labs(F1), 5), " = ", NyRad(),
            S(V, 3), NyRad(), "#ÓSvar:Ò Värdet är Ó", S(V, 3), "Ò# ", NyRad(), "(Arean är Ó#", S(std::labs(V), 4),
            " Ae# under x-axeln.)Ò ", NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt("#ÓSvar: Värdet är ", S(V, 3), "# ", NyRad()), 0, 91);
    Plats(Nr).FigurParameter = Txt(x1, "£", x2, "£", k);
}

void frmIntegraler::Nr23F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata fd(Parameter);
    const double x1 = fd.Tal(1), x2 = fd.Tal(2);
    // The same function as in the text, rebuilt from the zeros and k, here with b signed: 1, 7 and
    // 9 give 0.09, -0.72 and 0.63.
    const float a = float(fd.Tal(3) / 100);
    const float b = float(-(x2 + x1) * a), c = float(x1 * a * x2);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    // The axes and the curve must get the same window, or the zeros would miss the axis marks; 16
    // is its width, from -1 to 15.
    penna([&] { k.Koordinatsystem(Bredd, 16, -1, 15, -7, 9); });
    penna([&] { k.FunktionsKurva(QStringLiteral("A"), Bredd, a, b, c, 0, 0, 0, 16, -1, 15, -7, 9); });
}

}  // namespace zok
