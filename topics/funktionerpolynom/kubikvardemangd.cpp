// The range of a cubic on a closed interval by calculation: both bounds at
// the extreme points (80), or one bound at an end of the interval (81);
// the answer figure shows the arc, the interval's ends and the four
// candidate points.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <array>
#include <cmath>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds a cubic backwards from two chosen extreme points, so the derivative's zeros are whole
// numbers, and asks for its range on an interval. Nr80 and Nr81 share KubiskVärdemängd, which
// picks a table case, computes the coefficients, compares four candidate values and writes
// question, solution and answer. It also packs the numbers for the answer figure into one text
// field, and Nr80s unpacks them by position, so the two must keep the same field order. Nr81s
// draws through Nr80s.
constexpr Uppgiftshuvud kNr80 =
    Huvudet(71, "Beräkna värdemängd 3:e grad ", 7, "R", true,
            "3:e gradsfunktion given. Beräkna funktionens största och minsta värde i intervallet ... Här utgör Max och "
            "Min värdemängdsgränser. ",
            false, true);
constexpr Uppgiftshuvud kNr81 =
    Huvudet(71, "Ber värdem 3 grad. Ena gräns ej max/min ", 7, "R", true,
            "3:e gradsfunktion given. Beräkna funktionens största och minsta värde i intervallet ... Här är bara en av "
            "Max eller Min värdemängdsgräns. ",
            false, true);

// The extreme points of case m: x1, y1 - k, x2, y2 - k.
struct Extrempar {
    int x1, y1, x2, y2;
};
// The solution text depends on the shape of these rows: in cases 1 and 2 the x-values are -2 and
// 2, and from case 3 on x1 is 0. A new row has to fit one of the two shapes and stand on the right
// side of the m <= 2 test.
constexpr std::array<Extrempar, 10> kExtrem{{
    {-2, 2, 2, -2}, {-2, -2, 2, 2}, {0, 0, 4, 4}, {0, 0, 4, -4}, {0, 0, -4, 4},
    {0, 0, -4, -4}, {0, 0, 5, 5}, {0, 0, 5, -5}, {0, 0, -5, 5}, {0, 0, -5, -5},
}};

// The interval p..q and the answer figure's window (y as offsets from k)
// of case m and variant v (1 for 80, 2 and 3 for 81).
struct Intervall {
    int p, q, xmin, xmax, ymin, ymax;
};
// Three rows per case, in the order of v. Each interval contains both extreme points. In the first
// row of a case both end values stay between the extremes; in the other two exactly one end value
// passes outside them. Case 1 with k = 0 gives 1.125 and -1.125 on -3..3, but 8.125 at x = 5.
constexpr std::array<Intervall, 30> kIntervall{{
    {-3, 3, -6, 6, -6, 6},  {-3, 5, -6, 6, -3, 9},   {-5, 3, -6, 6, -9, 3},   // 1
    {-3, 3, -6, 6, -6, 6},  {-3, 5, -6, 6, -9, 3},   {-5, 3, -6, 6, -3, 9},   // 2
    {-1, 5, -4, 8, -4, 8},  {-3, 5, -5, 7, -1, 11},  {-1, 7, -3, 9, -7, 5},   // 3
    {-1, 5, -3, 7, -8, 4},  {-3, 5, -5, 7, -11, 1},  {-1, 7, -3, 9, -5, 7},   // 4
    {-5, 1, -8, 4, -4, 8},  {-5, 3, -7, 5, -1, 11},  {-7, 1, -9, 3, -7, 5},   // 5
    {-5, 1, -8, 4, -8, 4},  {-5, 3, -7, 5, -11, 1},  {-7, 1, -9, 3, -5, 7},   // 6
    {-1, 7, -3, 9, -4, 8},  {-3, 6, -4, 8, -2, 10},  {-1, 8, -2, 10, -5, 7},  // 7
    {-1, 7, -3, 9, -8, 4},  {-3, 6, -4, 8, -10, 2},  {-1, 8, -2, 10, -7, 5},  // 8
    {-6, 2, -8, 4, -4, 8},  {-6, 3, -7, 5, -2, 10},  {-8, 2, -9, 3, -5, 7},   // 9
    {-6, 2, -8, 4, -9, 3},  {-6, 3, -7, 5, -10, 2},  {-8, 2, -9, 3, -7, 5},   // 10
}};

void KubiskVärdemängd(Byte Nr, bool ändvärde) {
    // The letter is drawn before the flag is looked at, so the flag doesn't change the number of
    // random draws. The flag is ignored for 81.
    const QString dragen = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), true);
    const QString L = !ändvärde && Flaggor().VanligaBeteckningar ? QStringLiteral("f") : dragen;
    const auto k = static_cast<float>(SH(-3, 3));
    const Heltal m = SH(1, 10);
    const Extrempar& e = kExtrem.at(static_cast<std::size_t>(m - 1));
    const int v = ändvärde ? SH(2, 3) : 1;
    // For m = 3 and v = 2 the index is 3 * 2 + 2 - 1 = 7, the row -3..5, where f(-3) - k = 10.125
    // lies above the extreme value 4.
    const Intervall& iv = kIntervall.at(static_cast<std::size_t>(3 * (m - 1) + v - 1));
    const auto x1 = static_cast<float>(e.x1), x2 = static_cast<float>(e.x2);
    // k shifts both values equally. As a, b and c use only differences of y, k ends up in d alone.
    const float y1 = k + static_cast<float>(e.y1), y2 = k + static_cast<float>(e.y2);
    const float D = (x1 - x2) * (x1 - x2) * (x1 - x2);
    // The derivative is 3a(x - x1)(x - x2), and integrating it from x1 to x2 gives a * D / 2 = y2
    // - y1, which yields a; b and c follow by expanding the product. D is nonzero because the two
    // x-values of a case differ. Case 1: D = -64, a = 0.125, b = 0, c = -1.5 and d = k.
    const float a = 2 * (y2 - y1) / D;
    const float b = 3 * (y1 - y2) * (x1 + x2) / D;
    const float c = 6 * x1 * x2 * (y2 - y1) / D;
    const float d = (3 * x1 * y1 * x2 * x2 + x1 * x1 * x1 * y2 - 3 * x1 * x1 * x2 * y2 - x2 * x2 * x2 * y1) / D;
    const float A = 3 * a, B = 2 * b;
    const QString x = QStringLiteral("x"), kv = QStringLiteral("²");
    const QString FX = Txt(L, "(x) = ", Ekv({Del(a, x, QStringLiteral("³")), Del(b, x, kv), Del(c, x), Del(d)}));
    const QString derivata = Ekv({Del(A, x, kv), Del(B, x), Del(c)});
    QString R3, R4, R5;
    if (m <= 2) {
        // With x1 = -x2 the x-term of the derivative vanishes, and t is the product x1 * x2. Here
        // it is -4, as in -1.5 / 0.375, so the root below is taken of a positive number.
        const float t = c / A;
        R3 = Ekv({Del(A, x, kv), Likhet(), Del(-c)});
        R4 = Ekv({Del(1, x, kv), Likhet(), Del(-t)});
        R5 = Txt("x = ± ", CInt(std::sqrt(-t)));
    } else {
        // With x1 = 0 both c and d' s share of x vanish from the derivative, so x can be factored
        // out. Case 3 leaves -0.375x + 1.5 = 0, which gives x2 = 4.
        const QString inre = Ekv({Del(A, x), Del(B)});
        R3 = Txt("0 = x · (", inre, ") ");
        R4 = Txt(inre, " = 0 ", " ger ", Ekv({Del(1, x), Likhet(), Del(x2)}));
        R5 = Txt("x¿1« = 0 och x¿2« = ", e.x2, " ");
    }
    const auto f = [&](float t) { return a * t * t * t + b * t * t + c * t + d; };
    const auto p = static_cast<float>(iv.p), q = static_cast<float>(iv.q);
    const float fp = f(p), fq = f(q);
    // Sixteen fields, numbered from 1 when read back: coefficients 1-4, window 5-8, p and q 9-10,
    // their values 11-12, then x2, x1, y2, y1.
    Plats(Nr).FigurParameterSvar =
        Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c), "£", Taltext(d), "£", iv.xmin, "£", iv.xmax, "£",
            CInt(k + static_cast<float>(iv.ymin)), "£", CInt(k + static_cast<float>(iv.ymax)), "£", Taltext(p), "£",
            Taltext(q), "£", Taltext(fp), "£", Taltext(fq), "£", Taltext(x2), "£", Taltext(x1), "£", Taltext(y2), "£",
            Taltext(y1));
    const QString fråga = Txt("Beräkna största och minsta värdet av funktionen ", NyRad(), "#", FX, "# ", NyRad(),
                              "i intervallet #", Taltext(p), " æ x æ ", Taltext(q), ".# ", NyRad());
    float MAX = y1, MIN = y1;
    // These four candidates are enough, since both extreme points lie inside the interval and a
    // cubic has no others.
    for (float w : {y2, fp, fq}) {
        if (MAX < w) MAX = w;
        if (MIN > w) MIN = w;
    }
    // The extra mark goes with 81, where one bound is the value at an interval end and needn't be
    // whole, such as 8.125.
    const QString svar = Txt("ÓSvar: Värdemängd #", v > 1 ? "Ã " : "", TalTillSträng(MIN, 1, false), " æ ", L, "(x)",
                             " æ ", TalTillSträng(MAX, 1, false), "Ò# ", NyRad());
    const QString lösning =
        Txt("#", Prim(L), "'(x) = ", derivata, "# ", NyRad(), "#0 = ", derivata, "# ", NyRad(), "#", R3, "# ", NyRad(),
            "#", R4, "# ", NyRad(), "#", R5, "# ", NyRad(), "insättes i ", L, "(x) ", NyRad(), "Extrem i ",
            Talpar(x1, y1, 0, false), " och ", Talpar(x2, y2, 0, false), " ", NyRad(), "In i och ut ur intervallet i ",
            NyRad(), "#Ã", Talpar(p, fp, 1, true), " och Ã", Talpar(q, fq, 1, true), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 17);
}

}  // namespace

void frmFunktionerPolynom::Nr80(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr80)) return;
    KubiskVärdemängd(Nr, false);
}

void frmFunktionerPolynom::Nr81(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr81)) return;
    KubiskVärdemängd(Nr, true);
}

void frmFunktionerPolynom::Nr80s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 17);
    const double xmin = f.Heltal16(5), xmax = f.Heltal16(6), ymin = f.Heltal16(7), ymax = f.Heltal16(8);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd, 12, xmin, xmax, ymin, ymax);
    k.FunktionsKurva(QStringLiteral("T"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4), 0, 0, 12, xmin, xmax, ymin,
                     ymax);
    for (int i : {9, 10})
        k.FunktionsKurva(QStringLiteral("l"), Bredd, f.Tal(i), 0, 0, 0, 0, 0, 12, xmin, xmax, ymin, ymax);
    const QString tom;
    // Pairs of field numbers, x first and y second: the two interval ends, then the two extreme
    // points.
    for (const auto& [xi, yi] : {std::pair{9, 11}, {10, 12}, {13, 15}, {14, 16}})
        k.PunktK(Bredd, f.Tal(xi), f.Tal(yi), tom, 0, 0, 12, xmin, xmax, ymin, ymax);
}

void frmFunktionerPolynom::Nr81s(Byte Nr, const QString& Parameter, float Bredd) { Nr80s(Nr, Parameter, Bredd); }

}  // namespace zok
