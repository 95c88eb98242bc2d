// The equation of a drawn line (40, question and answer figures), parallel
// lines (41, 42), the equation from a point and the slope (43-46), through
// two points (47-49) and the parallel line through a point (50, 51).

#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/markup.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace zok {

using namespace funktionerlinjara;

namespace {

// Each exercise method draws random whole numbers, works out the line from them and hands
// question, solution and answer to SkrivUppgift; it stops at once if Huvud returns false. The draw
// functions keep the rules that make a task meaningful, such as distinct coordinates, non-zero
// slopes and x steps that give short decimals, and the text functions rely on those rules without
// testing them again. Every solution ends with the same answer string that is also passed on its
// own. Only type 40 stores figure data in its slot, and its two drawing methods rebuild the line
// from that text alone.
const QString kLF = QStringLiteral("\n");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// The two trailing true flags go with the two figure methods, Nr40F and Nr40s; the other headings
// here leave the flags out, and their types have no figure method.
constexpr Uppgiftshuvud kHuvud40 = Version(
    Huvudet("Ritad linje. Ge ekvationen. ", 5, "C",
            "En linje är ritad i ett koordinatsystem. k och m skall uppskattas. Ge linjens ekvation på formen y = "
            "kx + m. ",
            true, true),
    70);
constexpr Uppgiftshuvud kHuvud41 = Huvudet(
    "Är linjerna parallella? (lätt)", 4, "B",
    "Två linjers ekvationer i k-form givna. Avgör om de är parallella genom att titta på talet framför x. ");
constexpr Uppgiftshuvud kHuvud42 = Huvudet(
    "Är linjerna parallella? (knepigare) ", 7, "C",
    "Ekvationerna måste ändras till k-form. Avgör om de är parallella genom att titta på talet framför x. ");
constexpr Uppgiftshuvud kHuvud43 = Version(
    Huvudet("Genom(3,2)  k=4  Ekv? (Enpform pos tal)", 4, "C",
            "Givet en punkt, som linjen går genom samt k för linjen. Ge ekvationen för linjen. I facit med hjälp "
            "av enpunktsformeln. Bara positiva tal. "),
    70);
constexpr Uppgiftshuvud kHuvud44 =
    Huvudet("Genom(3,-2)  k= -4  Ekv? (Enp.formeln)", 5, "C",
            "Givet en punkt, som linjen går genom samt k för linjen. Ge ekvationen för linjen. I facit med hjälp "
            "av enpunktsformeln. k och minst en koordinat negativa. ");
constexpr Uppgiftshuvud kHuvud45 = Version(
    Huvudet("Genom(3,2)  k=4  Ekv?  (k-formel pos tal)", 4, "C",
            "Givet en punkt, som linjen går genom samt k för linjen. Ge ekvationen för linjen. I facit med hjälp "
            "av linjens k-form. Bara positiva tal."),
    70);
constexpr Uppgiftshuvud kHuvud46 =
    Huvudet("Genom(-3,2)  k= -4  Ekv?  (k-formeln)", 5, "C",
            "Givet en punkt, som linjen går genom samt k för linjen. Ge ekvationen för linjen. I facit med hjälp "
            "av linjens k-form. k och minst en koordinat negativa.. ");
constexpr Uppgiftshuvud kHuvud47 =
    Huvudet("Gm(2,3)och(4,7)  Ekv?  (Enp.f. pos tal)", 6, "C",
            "Två punkter givna. Ge ekvationen för linjen genom punkterna. I facit med hjälp av enpunktsformeln. "
            "Här enbart positiva tal i talparen. k blir här alltid ett positivt heltal. ");
constexpr Uppgiftshuvud kHuvud48 = Version(
    Huvudet("Gm(-2,3)och(5,-7)  Ekv?  (Enp.formeln)", 7, "C",
            "Två punkter givna. Ge ekvationen för linjen genom punkterna. I facit med hjälp av enpunktsformeln. "
            "Många negativa koordinater. k blir ofta ett decimaltal och ibland negativt. "),
    70);
constexpr Uppgiftshuvud kHuvud49 =
    Huvudet("Genom(2,-3)och(-5,7)  Ekv?  (k-formeln)", 7, "C",
            "Två punkter givna. Ge ekvationen för linjen genom punkterna. I facit med hjälp av linjens k-form. ");
constexpr Uppgiftshuvud kHuvud50 = Huvudet(
    "Parallell med y=3x-1 gm (1,4) (enpktf)", 4, "C",
    "Den givna linjen är skriven på k-form, så k kan ses direkt. Ekvationen för den parallella linjen fås i facit "
    "med enpunktsformeln. Enbart positiva heltal. ");
constexpr Uppgiftshuvud kHuvud51 = Huvudet(
    "Parallell med y = 3x-1 gm (1,4)  (k-frml)", 5, "C",
    "Den givna linjen är skriven på k-form, så k kan ses direkt. Ekvationen för den parallella linjes fås i facit "
    "mha linjens k-form. Enbart positiva heltal. ");

// ---- 40: the drawn line -------------------------------------------------

// k and m of the figure data "k£m" written in the plain form (decimal
// comma); nullopt for damaged data.
std::optional<std::pair<double, Heltal>> LäsRitadLinje(const QString& Parameter) {
    const auto l = LäsLinje(KommaTillpunkt(Parameter));
    // The bound on m must be tested before CInt, so that a huge constant in the figure text ends
    // as nullopt instead of reaching the conversion. The slope only has to be finite.
    if (!l || !std::isfinite(l->first) || !std::isfinite(l->second) || std::fabs(l->second) > 32767)
        return std::nullopt;
    return std::make_pair(l->first, CInt(l->second));
}

// ---- 41, 42: two lines ----------------------------------------------------

struct Linjepar {
    float k1, k2, m1, m2;
};
// All four numbers are whole numbers from -12 to 12 divided by 2, or such a number with its sign
// changed. Halves are exact in float, which is why slopes and constants can be compared with ==
// here and in the callers.
Linjepar DraLinjepar(bool sammaFörst) {
    Linjepar p{};
    const int nk = SlumpaHeltal(-12, 12, 0);
    p.k1 = static_cast<float>(nk) / 2.f;
    const int g = SlumpaHeltal(1, 10, 0);
    // g decides how the slopes relate: 1-4 gives equal slopes, 5-7 opposite ones and 8-10 a new
    // draw that leaves k1 out. As k1 is not 0, -k1 differs from it, so only the first branch gives
    // parallel lines.
    if (g <= 4)
        p.k2 = p.k1;
    else if (g <= 7)
        p.k2 = -p.k1;
    else
        p.k2 = static_cast<float>(SlumpaHeltal(-12, 12, nk, 0)) / 2.f;
    const int nm = SlumpaHeltal(-12, 12, 0);
    p.m1 = static_cast<float>(nm) / 2.f;
    const int l = SlumpaHeltal(1, 10, 0);
    // The flag swaps which case gets the larger share: with true, equal constants come from four
    // of the ten values of l, with false from three. Type 42 passes true and type 41 false.
    if (l <= 4)
        p.m2 = sammaFörst ? p.m1 : -p.m1;
    else if (l <= 7)
        p.m2 = sammaFörst ? -p.m1 : p.m1;
    else
        p.m2 = static_cast<float>(SlumpaHeltal(-12, 12, nm, 0)) / 2.f;
    // Two identical equations would make a pointless question, so m1 is drawn again with m2 left
    // out. The draw works in halves, hence the doubling: for m2 = 1.5 the number left out is 3.
    // The slopes stay equal and the answer is still yes.
    if (p.k1 == p.k2 && p.m1 == p.m2) p.m1 = static_cast<float>(SlumpaHeltal(-12, 12, 2 * p.m2, 0)) / 2.f;
    return p;
}

// Takes the equations as finished text, so type 41 can show them in k-form and type 42 in mixed
// order with the same wording.
QString Parallellfråga(const QString& e1, const QString& e2) {
    return Txt("Är linjerna ", NyRad(), "#", e1, "#", NyRad(), " och ", NyRad(), "#", e2, "#", NyRad(),
               " parallella? Motivera ditt svar. ");
}

QString Parallellsvar(const Linjepar& p) {
    return Txt(p.k1 != p.k2 ? "ÓSvar: NejÒ linjerna är Óinte parallellaÒ. " : "ÓSvar: JaÒ linjerna är ÓparallellaÒ. ",
               NyRad());
}

// ---- 43-46: a point and the slope ------------------------------------------

struct PunktK {
    int x1, y1, k;
};
// Both branches give a slope of at least 2 in size, so the texts can print k directly before x
// without a special case for 1 or -1. Neither coordinate is ever 0.
PunktK DraPunktK(bool negativ) {
    PunktK p{};
    if (!negativ) {
        p.x1 = SlumpaHeltal(2, 7, 0);
        // Leaving out the numbers already drawn makes x1, y1 and k all different, so a pupil can
        // tell in the solution which number went where.
        p.y1 = SlumpaHeltal(2, 7, 0, p.x1);
        p.k = SlumpaHeltal(2, 7, 0, p.x1, p.y1);
    } else {
        // Pairs with two positive coordinates are thrown away, so at least one is negative.
        // Leaving out both x1 and -x1 for y1 keeps the two numbers different in size as well as in
        // sign.
        do {
            p.x1 = SlumpaHeltal(-7, 7, 0);
            p.y1 = SlumpaHeltal(-7, 7, 0, p.x1, -p.x1);
        } while (p.x1 > 0 && p.y1 > 0);
        p.k = SlumpaHeltal(-7, -2, 0);
    }
    return p;
}

// S(v): "+ " for a negative v, "- " otherwise; T(v) the opposite.
const char* S(int v) { return v < 0 ? "+ " : "- "; }
const char* T(int v) { return v < 0 ? "- " : "+ "; }

QString PunktKfråga(const PunktK& p) {
    return Txt("En linje går genom punkten (", p.x1, ",", p.y1, ") och har lutningen #k = ", p.k, ".# ",
               "Ge linjens ekvation. ");
}

QString PunktKsvar(const PunktK& p) {
    // The point must satisfy y = kx + m, which gives m. For (3,2) and k = 4 it is 2 - 12 = -10,
    // written "y = 4x - 10". For (2,6) and k = 3 it is 0, and the constant is dropped.
    const int m = p.y1 - p.k * p.x1;
    return Txt("ÓSvar: #y = ", p.k, "x", m < 0 ? Txt(" - ", -m) : (m > 0 ? Txt(" + ", m) : QString()), "Ò#",
               NyRad());
}

// One-point form (43, 44).
QString Enpunktslösning(const PunktK& p) {
    // The sizes are kept apart from the signs because each row prints its own sign. For (3,-2) and
    // k = -4 the rows run: y - (-2) = -4·(x - 3), y + 2 = -4·(x - 3), y + 2 = -(4x - 12), y + 2 =
    // -4x + 12, y = -4x + 12 - 2.
    const int x1 = p.x1, y1 = p.y1, k = p.k, ak = std::abs(k), akx = std::abs(k * x1);
    auto neg = [](int v) { return v < 0 ? Txt("(-", -v, ")") : Txt(v); };
    QString l = Txt("Enpunktsformeln #y - y¿1« = k·(x - x¿1«)# ger ", "#y - ", neg(y1), " = ", k, "·(x - ", neg(x1),
                    ")", "#");
    // This row only resolves double signs, so it is left out when both coordinates are positive;
    // it would then repeat the row before.
    if (x1 < 0 || y1 < 0) l += Txt("#y ", S(y1), std::abs(y1), " = ", k, "·(x ", S(x1), std::abs(x1), ")", "#");
    l += Txt(NyRad(), "Multiplicera in ", ak, " i parentesen ", NyRad(), NyRad());
    l += Txt("#y ", S(y1), std::abs(y1), " = ", k < 0 ? "-" : "", "(", ak, "x ", S(x1), akx, ")", "#", NyRad());
    // Removing a bracket with a minus before it flips both signs inside, so T replaces S for the
    // second term. With a positive slope the bracket row needs no such follow-up.
    if (k < 0) l += Txt("#y ", S(y1), std::abs(y1), " = ", "-", ak, "x ", T(x1), akx, "#", NyRad());
    // The constant is -k·x1, so its sign is the reverse of the product's: a negative k·x1 prints a
    // plus.
    l += Txt("#y = ", k, "x", k * x1 < 0 ? " + " : " - ", akx, y1 < 0 ? " - " : " + ", std::abs(y1), "#", NyRad());
    return l;
}

// Substitution in y = kx + m (45, 46).
QString Insättningslösning(const PunktK& p) {
    // Works through -m first, moving m and y1 across the equals sign. For (-3,2) and k = -4: 2 =
    // (-4)·(-3) + m, 2 = 12 + m, -m = 12 - 2, -m = 10, m = -10, the same m that PunktKsvar
    // computes.
    const int x1 = p.x1, y1 = p.y1, k = p.k;
    QString l = Txt("[Sambandet mellan x och y kan för ALLA räta linjer (utom lodräta) beskrivas med ", NyRad(),
                    "#y = k·x + m#] ", NyRad());
    l += Txt("#k = ", k, "#", " här och vi vet att när #x = ", x1, "# skall #y bli ", y1, ".#", NyRad());
    l += Txt("Insättning ger ", NyRad());
    l += Txt("#", y1, " = ", k < 0 ? Txt("(", k, ")") : Txt(k), "·", x1 < 0 ? Txt("(", x1, ")") : Txt(x1), " + m ",
             "#", NyRad());
    if (k < 0 || x1 < 0) l += Txt("#", y1, " = ", k * x1, " + m# ", NyRad());
    l += NyRad();
    // y1 is never 0 here, so the test y1 < 1 picks out just the negative values, where subtracting
    // y1 turns into adding its size.
    l += Txt("#-m = ", k * x1, y1 < 1 ? " + " : " - ", std::abs(y1), "#", NyRad());
    l += Txt("#-m = ", k * x1 - y1, "#", NyRad());
    l += Txt("#m = ", y1 - k * x1, "#", NyRad());
    return l;
}

// Shared by types 43-46: negativ picks the number range and enpunkt the method shown in the
// solution. The answer comes straight from the drawn numbers, not from the solution text, so both
// methods end in the same equation.
void PunktOchLutning(Byte Nr, bool negativ, bool enpunkt, Byte skärmFaktor) {
    const PunktK p = DraPunktK(negativ);
    const QString svar = PunktKsvar(p);
    const QString l = enpunkt ? Enpunktslösning(p) : Insättningslösning(p);
    SkrivUppgift(Nr, PunktKfråga(p), l + svar, svar, 2, skärmFaktor);
}

// ---- 47-49: two points, every number exact ---------------------------------

// An exact fraction; its denominators here divide 1, 2, 4 or 5, so the text
// has at most two decimals and is exact.
struct Kvot {
    long long t = 0, n = 1;
    // Keeps the rule the comparisons depend on: lowest terms and a positive denominator. Av(-9,
    // -6) becomes 3/2, and Av(0, 5) becomes 0/1 because gcd(0, 5) is 5. The denominator passed in
    // must not be 0.
    static Kvot Av(long long t, long long n) {
        if (n < 0) t = -t, n = -n;
        const long long g = std::gcd(t, n);
        return g > 1 ? Kvot{t / g, n / g} : Kvot{t, n};
    }
    Kvot operator*(Kvot b) const { return Av(t * b.t, n * b.n); }
    Kvot operator-(Kvot b) const { return Av(t * b.n - b.t * n, n * b.n); }
    Kvot operator-() const { return {-t, n}; }
    // Multiplying v by n keeps the comparison in whole numbers; it points the right way only
    // because n is positive.
    bool operator<(int v) const { return t < v * n; }
    bool operator==(int v) const { return t == v * n; }
    Kvot Abs() const { return {std::llabs(t), n}; }
    QString Text() const {
        if (t == 0) return QStringLiteral("0");
        return TalTillSträng(static_cast<double>(t) / static_cast<double>(n), 2, false);
    }
};
Kvot K(long long v) { return {v, 1}; }

struct Tvåpunkter {
    int x1, y1, x2, y2;
};

Tvåpunkter DraMedSteg(bool medNoll) {
    Tvåpunkter p{};
    // The x step is fixed first and can only be ±1, ±2, ±4 or ±5. A step of 3 is left out because
    // thirds have no finite decimal form, while a quarter and a fifth end after at most two
    // decimals.
    const int t = SlumpaHeltal(-5, 5, 0, 3, -3);
    do {
        // The value 8 lies outside -7 to 7, so leaving it out has no effect; with medNoll true, x
        // can therefore be 0.
        p.x1 = medNoll ? SlumpaHeltal(-7, 7, 8) : SlumpaHeltal(-7, 7, 8, 0);
        p.x2 = medNoll ? SlumpaHeltal(-7, 7, 8) : SlumpaHeltal(-7, 7, 8, 0);
    } while (p.x2 - p.x1 != t);
    p.y1 = SlumpaHeltal(-6, 6, 0);
    // Different y values keep the slope from being 0, so the printed equations always have an x
    // term.
    p.y2 = SlumpaHeltal(-6, 6, 0, p.y1);
    return p;
}

enum class Tvåpunktstyp { Positiv, Enpunkt, Kform };

// Needs x1 and x2 to differ, which both Nr47 and DraMedSteg ensure. Example: (-2,3) and (2,-6)
// give dx = 4 and dy = -9, so k = -9/4 = -2.25, k·x1 = 4.5 and m = 3 - 4.5 = -1.5. The answer then
// has slope -2.25 and constant -1.5.
void TvåPunkter(Byte Nr, const Tvåpunkter& p, Tvåpunktstyp typ) {
    const int x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2;
    const int dx = x2 - x1, dy = y2 - y1;
    const Kvot k = Kvot::Av(dy, dx);
    const Kvot kx1 = k * K(x1);
    const Kvot m = K(y1) - kx1;
    const Kvot ak = k.Abs();
    // A slope of 1 or -1 is written as a bare x with at most a minus sign, so the factor is
    // dropped from the rows after the bracket is multiplied out, and from the answer.
    const bool ett = ak == 1;
    auto par = [](int v) { return v < 0 ? Txt("(", v, ")") : Txt(v); };
    auto minus = [](int v) { return v >= 0 ? Txt(" - ", v) : Txt(" + ", std::abs(v)); };

    QString l = Txt("k-formeln  ger ", kLF, " #k = ß", y2, " - ", par(y1), "÷", x2, " - ", par(x1), "¶ ");
    // The second fraction resolves double signs such as 2 - (-2) into 2 + 2. The k-form solution
    // shows it every time, the one-point solution only when the first point has a negative
    // coordinate.
    if (typ == Tvåpunktstyp::Kform || (typ == Tvåpunktstyp::Enpunkt && (x1 < 0 || y1 < 0)))
        l += Txt(" = ##ß", y2, minus(y1), "÷", x2, minus(x1), "¶ ");
    l += Txt("= ##ß", dy, "÷", dx, "¶ ", " = ", k.Text(), "#", NyRad());

    if (typ != Tvåpunktstyp::Kform) {
        auto neg = [](int v) { return v < 0 ? Txt("(-", -v, ")") : Txt(v); };
        const char* sy = y1 >= 0 ? "- " : "+ ";
        const char* sx = x1 >= 0 ? "- " : "+ ";
        const QString akx = kx1.Abs().Text();
        const QString kText = ett ? QString() : ak.Text();
        l += Txt("Enpunktsformeln med första punkten ger ", NyRad());
        l += Txt("#y - ", neg(y1), " = ", k.Text(), "·(x - ", neg(x1), ")", "#");
        if (x1 < 0 || y1 < 0)
            l += Txt("#y ", sy, std::abs(y1), " = ", k.Text(), "·(x ", sx, std::abs(x1), ")", "#");
        if (!ett) l += Txt(NyRad(), "Multiplicera in ", ak.Text(), " i parentesen. ", NyRad());
        // The minus of a negative slope stays outside the bracket here, with sizes only inside;
        // the next row removes the bracket and flips both signs. With k = -2.25 and x1 = -2,
        // -(2.25x + 4.5) becomes -2.25x - 4.5.
        l += Txt(NyRad(), "#y ", sy, std::abs(y1), " = ", k < 0 ? "-" : "", "(", kText, "x ", sx, akx, ")", "#");
        if (k < 0)
            l += Txt(NyRad(), "#y ", sy, std::abs(y1), " = ", "-", kText, "x ", x1 >= 0 ? "+ " : "- ", akx, "#");
        // When the factor 1 is hidden its sign would vanish too, so a lone minus is put back for k
        // = -1. Otherwise the text of k already carries its sign.
        const QString kvx = ett ? (k < 0 ? QStringLiteral("-") : QString()) : k.Text();
        l += Txt(NyRad(), "#y = ", kvx, "x", kx1 < 0 ? " + " : " - ", akx, y1 >= 0 ? " + " : " - ", std::abs(y1),
                 "#", NyRad());
    } else {
        l += Txt("Insättning av #k = ", k.Text(), "#, #x = ", x1, "# och #y = ", y1,
                 "# i linjens ekvation i k-form (y = kx + m) ger m ", NyRad());
        l += Txt("#", y1, " = ", k < 0 ? Txt("(", k.Text(), ")") : k.Text(), "·", par(x1), " + m# ", NyRad());
        if (x1 < 0 || k < 0) l += Txt("#", y1, " = ", kx1.Text(), " + m# ", NyRad());
        l += NyRad();
        // kx1 may be 0 when x1 is 0, which Nr49 allows; for (0,4) the rows read -m = 0 - 4, -m =
        // -4, m = 4.
        l += Txt("#-m = ", kx1.Text(), y1 >= 1 ? " - " : " + ", std::abs(y1), "#", NyRad());
        l += Txt("#-m = ", (kx1 - K(y1)).Text(), "#", NyRad());
        l += Txt("#m = ", (-(kx1 - K(y1))).Text(), "#", NyRad());
    }
    // Built from the exact fractions, apart from the solution rows. The slope text is empty for 1
    // and -1, with the minus added separately for -1, and a zero m leaves no constant at all.
    const QString svar =
        Txt("ÓSvar: #y = ", ett ? QString() : k.Text(), k == -1 ? "-" : "", "x",
            m < 0 ? Txt(" - ", m.Abs().Text()) : (m == 0 ? QString() : Txt(" + ", m.Text())), "Ò#", NyRad());
    const QString fråga = Txt("Beräkna ekvationen för linjen, som går genom punkterna (", x1, ",", y1, ") och (", x2,
                              ",", y2, "). ");
    SkrivUppgift(Nr, fråga, l + svar, svar, 6, typ == Tvåpunktstyp::Positiv ? 18 : 17);
}

// ---- 50, 51: parallel through a point --------------------------------------

struct Parallellpunkt {
    int x1, y1, k, m, n;
};
Parallellpunkt DraParallellpunkt() {
    Parallellpunkt p{};
    p.x1 = SlumpaHeltal(1, 8, 0);
    p.y1 = SlumpaHeltal(1, 8, p.x1);
    p.k = SlumpaHeltal(2, 6, p.x1, p.y1);
    // m is redrawn while the point lies on the given line, as the line asked for would then be the
    // given line itself. For (1,4) and k = 3 the value m = 1 is refused. Only one m can fail, so
    // the loop ends.
    do p.m = SlumpaHeltal(1, 8, 0);
    while (p.k * p.x1 + p.m == p.y1);
    // The constant of the parallel line, y1 - k·x1. It lies between -47 and 6 for these ranges,
    // far inside 16 bits, and the loop above guarantees that it differs from m.
    p.n = Minus16(p.y1, Gånger16(p.k, p.x1));
    return p;
}

}  // namespace

void frmFunktionerLinjara::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud40)) return;
    static constexpr std::array<float, 6> kLutningar{4.f, 3.f, 2.f, 1.f, 0.5f, 0.25f};
    // SH gives 1 to 6, so 1 is subtracted for the index. The two flat slopes, 1/2 and 1/4, have a
    // whole number as 1/k, which Nr40s uses to find a grid point.
    float k = kLutningar.at(static_cast<std::size_t>(SH(1, 6) - 1));
    if (SH(1, 2) == 2) k = -k;
    const int m = SH(-4, 4, 0);
    // Question and answer figures get the same data; they differ only in what Nr40F and Nr40s draw
    // from it.
    Plats(Nr).FigurParameter = Plats(Nr).FigurParameterSvar = Txt(Taltext(k), "£", m);
    const QString svar = Txt("ÓSvar:Ò Linjens ekvation är #Ó", LinjeEkv(k, static_cast<float>(m)), "Ò# ", NyRad());
    const QString lösning = Txt(
        "(Linjens lutning uppskattas antingen med trappmetoden mellan två punkter eller att man sätter in två "
        "punkters koordinater i k-formeln.)  ",
        NyRad(), "Här är lutningen #k = ", TalTillSträng(k, 2, false), "# ", NyRad(),
        "Linjens skärning med y-axeln ger m-värdet i ekvationen #y = kx + m.# ", NyRad(), svar);
    SkrivUppgift(Nr,
                 Txt("Uppskatta ekvationen för den här linjen i koordinatsystemet. Svara med linjens ekvation i "
                     "k-form. ",
                     NyRad()),
                 lösning, svar, 0, 18);
}

void frmFunktionerLinjara::Nr40F(Byte, const QString& Parameter, float Bredd) {
    const auto l = LäsRitadLinje(Parameter);
    if (!l) return;
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.Koordinatsystem(Bredd);
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, l->first, l->second);
}

void frmFunktionerLinjara::Nr40s(Byte, const QString& Parameter, float Bredd) {
    const auto l = LäsRitadLinje(Parameter);
    if (!l) return;
    const double k = l->first;
    const int m = l->second;
    // A second point on the line that is easy to read: one step in x for a
    // steep line, 1/k steps for a flat one.
    double x2 = 1, y2 = std::round(m + k);
    if (std::fabs(k) > 0.5) {
        // If the point one step to the right is higher or lower than 5, the step goes left
        // instead. For k = 4 and m = 3 the point (1,7) is replaced by (-1,-1).
        if (std::fabs(y2) > 5) {
            x2 = -1;
            y2 = std::round(m - k);
        }
    }
    // A flat line reaches the next whole y only after 1/k steps: k = -0.25 gives x2 = -4 and y2 =
    // m + 1. This overrides the point chosen above. The test for 0 prevents a division by zero on
    // figure data with a level line.
    if (std::fabs(k) < 1 && k != 0) {
        x2 = std::round(1 / k);
        y2 = m + 1;
    }
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.Koordinatsystem(Bredd);
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, k, m);
    ks.PunktK(Bredd, 0, m, QString(), 0, 0);
    ks.PunktK(Bredd, x2, y2, QString(), 0, 0);
}

void frmFunktionerLinjara::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud41)) return;
    const Linjepar p = DraLinjepar(false);
    const QString förkl =
        Txt("Båda linjernas ekvationer är skrivna på k-formen (y har lösts ut). ", "Lutningen är talet framför x. ",
            p.k1 != p.k2 ? Txt("Första linjen har #k = ", Taltext(p.k1), "# och den andra #k = ", Taltext(p.k2), ".# ")
                         : Txt("Båda linjerna har #k = ", Taltext(p.k1), ".# "),
            NyRad());
    const QString svar = Parallellsvar(p);
    SkrivUppgift(Nr, Parallellfråga(LinjeEkv(p.k1, p.m1), LinjeEkv(p.k2, p.m2)), förkl + svar, svar, 0, 11);
}

void frmFunktionerLinjara::Nr42(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud42)) return;
    const Linjepar p = DraLinjepar(true);
    // A factor of 1 or -1 is left out, so neither equation already has y, or just -y, on its own.
    const int a1 = SlumpaHeltal(-7, 7, 0, 1, -1);
    int a2;
    // Different factors make the x coefficients differ even when the slopes are equal, so the
    // pupil cannot judge by comparing the equations as they stand.
    do a2 = SlumpaHeltal(-7, 7, 0, 1, -1);
    while (a2 == a1);
    const QString e, lika = QStringLiteral("=");
    auto blandad = [&](float a, float k, float m) {
        return SlumpaOmEkvation(a, kY, e, 0, lika, e, a * k, kX, e, a * m, e, e);
    };
    const QString Q1 = blandad(static_cast<float>(a1), p.k1, p.m1);
    const QString Q2 = blandad(static_cast<float>(a2), p.k2, p.m2);
    // Writes the steps for one line. With a = -4, k = 1.5 and m = -2 they are -4y = -6x + 8, then
    // 4y = 6x - 8, then y = 1.5x - 2. The middle row appears only for a negative factor.
    auto rader = [&](float a, float k, float m) {
        QString r = Txt("#", E({{a, kY}, Lika(), {a * k, kX}, {a * m, QString()}}), "#", NyRad());
        if (a < 0) r += Txt("#", E({{-a, kY}, Lika(), {-a * k, kX}, {-a * m, QString()}}), "#", NyRad());
        r += Txt("#", LinjeEkv(k, m), "#", NyRad(), "#Linjens k = ", Taltext(k), "#", NyRad());
        return r;
    };
    const QString förkl = Txt("[Linjernas ekvationer skrivs på k-formen (y löses ut). ",
                              "Lutningen (k) är då talet framför x.] ", NyRad(), "Första linjen ", NyRad(),
                              rader(static_cast<float>(a1), p.k1, p.m1), "Andra linjen ", NyRad(),
                              rader(static_cast<float>(a2), p.k2, p.m2));
    const QString svar = Parallellsvar(p);
    SkrivUppgift(Nr, Parallellfråga(Q1, Q2), förkl + svar, svar, 0, 16);
}

void frmFunktionerLinjara::Nr43(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud43)) PunktOchLutning(Nr, false, true, 11);
}
void frmFunktionerLinjara::Nr44(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud44)) PunktOchLutning(Nr, true, true, 18);
}
void frmFunktionerLinjara::Nr45(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud45)) PunktOchLutning(Nr, false, false, 17);
}
void frmFunktionerLinjara::Nr46(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud46)) PunktOchLutning(Nr, true, false, 17);
}

void frmFunktionerLinjara::Nr47(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud47)) return;
    Tvåpunkter p{};
    p.x1 = SH(1, 8);
    p.y1 = SH(1, 8, p.x1);
    // A step of exactly 1 in x makes k equal to the rise in y, a whole number from 1 to 5. Points
    // (2,3) and (3,7) give k = 4 and m = 3 - 8 = -5.
    p.x2 = p.x1 + 1;
    p.y2 = p.y1 + SH(1, 5);
    TvåPunkter(Nr, p, Tvåpunktstyp::Positiv);
}

void frmFunktionerLinjara::Nr48(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud48)) return;
    Tvåpunkter p{};
    // A negative coordinate sum guarantees at least one negative coordinate, though not that it
    // belongs to the first point; TvåPunkter checks that itself before adding its extra rows.
    do p = DraMedSteg(false);
    while (p.x1 + p.x2 + p.y1 + p.y2 >= 0);
    TvåPunkter(Nr, p, Tvåpunktstyp::Enpunkt);
}

void frmFunktionerLinjara::Nr49(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud49)) return;
    TvåPunkter(Nr, DraMedSteg(true), Tvåpunktstyp::Kform);
}

void frmFunktionerLinjara::Nr50(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud50)) return;
    const Parallellpunkt p = DraParallellpunkt();
    const float k = static_cast<float>(p.k);
    const QString punkt = Talpar(p.x1, p.y1);
    const QString svar =
        Txt("ÓSvar: #", E({{1, kY}, Lika(), {k, kX}, {float(p.n), QString()}}), "Ò# ", NyRad());
    // For (1,4) and k = 3 the rows are y - 4 = 3(x - 1), y - 4 = 3x - 3, y = 3x - 3 + 4 and y = 3x
    // + 1. Both coordinates are positive, so no brackets are needed around them.
    const QString l = Txt(
        "(Givna linjen är redan skriven på k-formen.) k för sökta linjen skall alltså vara ", p.k,
        " för att linjerna skall vara parallella. ", "#k = ", p.k, "# och punkten ", punkt,
        " insättes i enpunktsformeln ", NyRad(), " #y - ", p.y1, " = ", p.k, "(x - ", p.x1, ")# ", NyRad(), " #",
        E({{1, kY}, {float(-p.y1), QString()}, Lika(), {k, kX}, {float(-p.k * p.x1), QString()}}), "# ", NyRad(),
        " #", E({{1, kY}, Lika(), {k, kX}, {float(-p.k * p.x1), QString()}, {float(p.y1), QString()}}), "# ", NyRad(),
        svar);
    SkrivUppgift(Nr,
                 Txt("Ge ekvationen för en linje, som är parallell med linjen #", LinjeEkv(k, float(p.m)), "# ",
                     " och som går genom punkten ", punkt, ". "),
                 l, svar, 6, 18);
}

void frmFunktionerLinjara::Nr51(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud51)) return;
    const Parallellpunkt p = DraParallellpunkt();
    const float k = static_cast<float>(p.k);
    const QString punkt = Talpar(p.x1, p.y1);
    const QString e, lika = QStringLiteral("="), gånger = QStringLiteral("·"), em = QStringLiteral("m");
    const QString x1 = Txt(p.x1);
    const QString svar =
        Txt("ÓSvar:  #", E({{1, kY}, Lika(), {k, kX}, {float(p.n), QString()}}), "Ò# ", NyRad());
    // x1 is passed as text after the dot, so the product stays unmultiplied in the first two rows:
    // 4 = 3·1 + m, then -m = 3·1 - 4, then m = -3 + 4 for the point (1,4) and k = 3.
    const QString l =
        Txt("(Givna linjen är redan skriven på k-formen.) k för sökta linjen skall alltså vara ", p.k,
            "  för att linjerna skall vara parallella. ", NyRad(), "#k = ", p.k, "# och punkten ", punkt,
            " insättes i linjens k-form ", NyRad(), "#", Ekvation(p.y1, e, e, 0, lika, e, k, gånger, x1, 1, em, e),
            "#", NyRad(), "#", Ekvation(-1, em, e, 0, lika, e, k, gånger, x1, -p.y1, e, e), "#", NyRad(), "#",
            E({{1, em}, Lika(), {float(-p.k * p.x1), QString()}, {float(p.y1), QString()}}), "#", NyRad(),
            "I sökta linjens ekvation är alltså #k = ", p.k, "# och #m = ", p.n, ".# ", NyRad(), svar);
    SkrivUppgift(Nr,
                 Txt("Ge ekvationen för en linje, som är parallell med linjen #", LinjeEkv(k, float(p.m)), "# ",
                     " och som går genom punkten ", punkt, ". "),
                 l, svar, 6, 17);
}

}  // namespace zok
