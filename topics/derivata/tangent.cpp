// Types 18-22: the tangent (18), graphical derivation on equal (19, 20) and
// different (21) scales, and secants approaching the tangent (22). The
// exercise methods leave their curve, marked points and lines as figure
// data; the figure methods draw from that data alone, through the
// coordinate-system window, and draw nothing at random.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/figurdata.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "core/yta.h"

#include <cmath>

namespace zok {

using namespace derivata;

namespace {

// Creates exercises on tangents, graphical derivation and secants, and draws their figures. An
// exercise method draws random numbers, computes curve, points and lines, and stores them as
// "£"-separated fields in the Uppgiftsplats of its number. A figure method later gets that string
// as Parameter, reads the fields by position through Figurdata and draws with the shared
// coordinate system, going back to the start corner between calls. The order of fields is
// therefore a contract between the two sides: a field inserted in one must be renumbered in the
// other. Huvud runs before anything is stored.
constexpr Långt kVersion = 70;

// Fields of figure data, "£" between them, each a single written plainly.
QString Singelfält(std::initializer_list<float> v) {
    QString t;
    for (const float x : v) {
        // The separator is written before every field but the first, so the string neither begins
        // nor ends with one and the first value is field 1 for Figurdata.
        if (!t.isEmpty()) t += QStringLiteral("£");
        t += Taltext(x);
    }
    return t;
}

// Each drawing call starts from the figure's top left corner.
class Hörn {
public:
    // The corner is the drawing position at the moment of construction, so the object must be
    // created before the first drawing call of a figure.
    Hörn() : m_ut(Ut()), m_x(m_ut.CurrentX()), m_y(m_ut.CurrentY()) {}
    void operator()() const {
        m_ut.SetCurrentX(m_x);
        m_ut.SetCurrentY(m_y);
    }

private:
    // Declared before m_x and m_y because members are initialised in declaration order and both
    // positions are read through m_ut. The surface is referenced, not owned.
    Yta& m_ut;
    float m_x, m_y;
};

// The tangent y = k x + m through the marked point (x0, y0) and where it
// leaves the rectangle xe, yLåg..yHög: A on the left, B on the right.
struct Tangentlinje {
    // k and m must stay first, as Ändpunkter fills them by position with t{k, m} and leaves the
    // rest at zero until the ends are found.
    float k = 0, m = 0, xL = 0, yL = 0, xR = 0, yR = 0;
};

// Takes the line at x = -xe and x = xe and, where it is then above or below the rectangle, slides
// the point along the line to the edge it passed. With k = 3, m = 1, xe = 5 and y limits ±5, the
// right end has y = 16 and moves to x = (5 - 1)/3, about 1.33, while the left end has y = -14 and
// moves to x = -2. A horizontal line reaches the division by k just when m itself is outside the
// limits.
Tangentlinje Ändpunkter(float k, float m, float xe, float yLåg, float yHög) {
    Tangentlinje t{k, m};
    const auto ände = [&](float x, float& ux, float& uy) {
        const float y = k * x + m;
        if (y > yHög) ux = (yHög - m) / k, uy = yHög;
        else if (y < yLåg) ux = (yLåg - m) / k, uy = yLåg;
        else ux = x, uy = y;
    };
    ände(-xe, t.xL, t.yL);
    ände(xe, t.xR, t.yR);
    return t;
}

// The read-off slope: the end points at two significant figures.
struct Avläsning {
    double xL = 0, yL = 0, xR = 0, yR = 0;
    float dy = 0, dx = 0, k = 0;
};

Avläsning Läs(const Tangentlinje& t) {
    Avläsning a;
    a.xL = AvrundaGällande(t.xL, 2);
    a.yL = AvrundaGällande(t.yL, 2);
    a.xR = AvrundaGällande(t.xR, 2);
    a.yR = AvrundaGällande(t.yR, 2);
    // Both differences are taken as A minus B, the same order as in the printed formula; mixing
    // the orders would flip the sign of the slope.
    a.dy = float(a.yL) - float(a.yR);
    a.dx = float(a.xL) - float(a.xR);
    a.k = a.dy / a.dx;
    return a;
}

// " = " when the slope has at most two significant figures, else " Ã ".
QString LikaTecken(float k) {
    // The two-figure text is read back as a number and compared with the slope at five figures,
    // which hides single-precision noise. A slope of 2.5 survives as 2.5 and gets the equals sign;
    // 3.0303 is shown as 3,0 and does not. The comma is changed to a point before LäsTal reads the
    // text.
    QString g = TillGällande(k, 2);
    g.replace(u',', u'.');
    return LäsTal(g) == AvrundaGällande(k, 5) ? QStringLiteral(" = ") : QStringLiteral(" Ã ");
}

// Uses the approximation sign even when the quotient is exact, because the end points were read
// off a graph. No line break is included; callers add one where they need it.
QString Svarsrad(float k) { return Txt("ÓSvar:Ò I markerade punkten är grafens lutning #Ók Ã ", TillGällande(k, 2), "Ò.# "); }

// Opens the solutions of types 20 and 21. Type 19 leaves it out, since its question already
// describes the procedure and its solution names it at the end.
const char* kGrafiskInledning =
    "(Grafisk derivering innebär att man uppskattar lutningen på en tangent, som man ritar själv. ) ";

}  // namespace

// ---------------------------------------------------------------------------
constexpr Uppgiftshuvud kNr18 = {
    .version = kVersion,
    .rubrik = "Tangent (definition) ",
    .sökmärken = Sök("EN", 2, "TDB"),
    .miniräknare = false,
    .beskrivning = "´´Vad är en tangent?´´ alternativt ´´Vad kallas en linje som ...´´ ",
};

void frmDerivata::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const long x1 = SH(-4, -2, 0);
    long y1 = SH(2, 4, 0);
    const long x2 = SH(2, 4, -x1);
    long y2 = SH(-4, -2, -y1);
    // Flipping both signs together keeps the extreme points on opposite sides of the x axis, so
    // the maximum lies to the left in about half the exercises and to the right in the others.
    if (SH(1, 2) == 2) y1 = -y1, y2 = -y2;
    // The helper's result is read as four coefficients, highest power first, as f and fp expect.
    const Figurdata k(KoeffTredjeGradExtrem(float(x1), float(y1), float(x2), float(y2)));
    const float a = float(k.Tal(1)), b = float(k.Tal(2)), c = float(k.Tal(3)), d = float(k.Tal(4));
    const auto f = [&](float x) { return a * x * x * x + b * x * x + c * x + d; };
    const auto fp = [&](float x) { return 3 * a * x * x + 2 * b * x + c; };
    // One step outside an extreme point, at -5 to -3 or 3 to 5. The derivative is zero just at x1
    // and x2, so this tangent is not horizontal.
    const float x0 = SH(1, 2) == 1 ? float(x1 - 1) : float(x2 + 1);
    const float y0 = f(x0), k0 = fp(x0), m0 = y0 - k0 * x0;
    const float xi = -b / (2 * a);
    const float yi = f(xi), ki = fp(xi), mi = yi - ki * xi;
    Uppgiftsplats& p = Plats(Nr);
    // Fields 1-4 are the cubic, 5-6 and 7-8 the two points, 9-10 and 11-12 slope and intercept of
    // the two tangents. RitaTangenter reads them by these numbers.
    p.FigurParameter = Singelfält({a, b, c, d, x0, y0, xi, yi, k0, m0, ki, mi});
    p.FigurParameterSvar = p.FigurParameter;
    // One draw decides both wording and figure. When the question asks what a tangent is, the
    // figure is kept for the answer, where it cannot give the definition away. The flags are set
    // here because the header cannot know the outcome.
    const bool frågefigur = SH(1, 2) == 1;
    p.HarFigur = frågefigur;
    p.HarSvarsfigur = !frågefigur;
    const QString fråga = frågefigur ? QStringLiteral("Vad kallas en linje, som (se figurens två exempel) skär en graf "
                                                      "i en punkt och där har samma lutning som grafen i den punkten? ")
                                     : QStringLiteral("Vad är i matematiken en tangent? ");
    const QString svar = frågefigur ? QStringLiteral("ÓSvar:Ò Linjen kallas en ÓtangentÒ. ")
                                    : QStringLiteral("ÓSvar:Ò En tangent är en linje som Óskär en graf i en punkt och "
                                                     "där har samma lutning som grafen i den punkten.Ò ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

namespace {

void RitaTangenter(const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    // Must come before Koordinatsystem, or the stored corner would be wherever that call left the
    // position.
    const Hörn hörn;
    frmUtKoordinatsystem& u = UtKoordinatsystem();
    u.Koordinatsystem(Bredd);
    hörn();
    u.FunktionsKurva(QStringLiteral("T"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4));
    hörn();
    u.PunktK(Bredd, f.Tal(5), f.Tal(6), QString(), 1, 1);
    hörn();
    u.PunktK(Bredd, f.Tal(7), f.Tal(8), QString(), 1, 1);
    hörn();
    u.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(9), f.Tal(10));
    hörn();
    u.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(11), f.Tal(12));
    hörn();
}

}  // namespace

void frmDerivata::Nr18F(Byte, const QString& Parameter, float Bredd) { RitaTangenter(Parameter, Bredd); }
void frmDerivata::Nr18s(Byte, const QString& Parameter, float Bredd) { RitaTangenter(Parameter, Bredd); }

// ---------------------------------------------------------------------------
namespace {

// Types 19 and 20: the parabola, the marked point, the tangent and its end
// points on the square -5..5, and the rows of the read-off slope.
void GrafiskLikaSkalor(Byte Nr, bool guidad) {
    // The curve passes through (-4, 6) and (4, -6) or their mirror images, so b is always -1.5 or
    // 1.5.
    long y1 = 6, y2 = -6;
    if (SH(1, 2) == 1) y1 = -6, y2 = 6;
    long x3 = SH(9, 14);
    // Turns 9..14 into -16..-11. The third point is a zero outside the drawn window on either
    // side, which keeps the bend gentle: a is at most about 0.21 in size.
    if (SH(1, 2) == 1) x3 -= 25;
    const Figurdata kf(KoeffAndraGradTrePunkter(-4.f, float(y1), 4.f, float(y2), float(x3), 0.f));
    const float a = float(kf.Tal(1)), b = float(kf.Tal(2)), c = float(kf.Tal(3));
    const float x0 = float(SH(-1, 1, 0));
    const float y0 = a * x0 * x0 + b * x0 + c;
    // With those limits on a and b the slope at x0 lies between about 1.1 and 1.9 in size and
    // never reaches 0. Example: y1 = 6, x3 = 14 and x0 = -1 give a = 0.117, k = -1.73 and m =
    // -1.98.
    const float k = 2 * a * x0 + b;
    const float m = y0 - k * x0;
    const Tangentlinje t = Ändpunkter(k, m, 5.f, -5.f, 5.f);
    Uppgiftsplats& p = Plats(Nr);
    // The question gets curve and point only. The answer string repeats those five fields in the
    // same places and adds the line (6-7) and the ends A (8-9) and B (10-11), so both figures can
    // share the code that draws the parabola.
    p.FigurParameter = Singelfält({a, b, c, x0, y0});
    p.FigurParameterSvar = Singelfält({a, b, c, x0, y0, k, m, t.xL, t.yL, t.xR, t.yR});
    p.HarFigur = true;
    p.HarSvarsfigur = true;
    const QString fråga =
        guidad ? Txt("Dra med linjal, så noga du kan, en tangent till grafen genom den markerade punkten. ", NyRad(),
                     "Markera två punkter långt ifrån varandra på tangenten. Läs av punkternas lägen i "
                     "koordinatsytemet och beräkna din tangents lutning med k-formeln. ",
                     NyRad(), "Hur stor är ungefär grafens lutning i tangeringspunkten? ", NyRad())
               : Txt("Uppskatta grafens lutning i den markerade punkten med hjälp av grafisk derivering? ", NyRad());
    // In the example above the tangent is cut at y = 5 and y = -5, at x of about -4.03 and 1.74.
    // Rounded to -4.0 and 1.7 they give dy = 10, dx = -5.7 and a slope of about -1.75, printed as
    // -1,8.
    const Avläsning r = Läs(t);
    const auto T = [](double v, bool z) { return TalTillSträng(v, 1, z); };
    // B's coordinates follow a minus sign in the formula, so negative ones need brackets; A's come
    // first and do not.
    const QString Y = t.yR < 0 ? Txt("(", T(t.yR, true), ")") : T(t.yR, true);
    const QString X = t.xR < 0 ? Txt("(", T(t.xR, false), ")") : T(t.xR, false);
    QString lösning = guidad ? QString() : Txt(kGrafiskInledning, NyRad());
    lösning += Txt(guidad ? "Här har de två valda punkterna, A och B, ungefär koordinaterna #"
                          : "Punkterna A och B har ungefär koordinaterna #",
                   Talpar(t.xL, t.yL, 1, true), "# och #", Talpar(t.xR, t.yR, 1, true), "# ", NyRad());
    lösning += Txt("k-formeln ger ", " #k Ã ß", T(t.yL, true), " - ", Y, "÷", T(t.xL, true), " - ", X, "¶", " = ß",
                   T(r.dy, true), "÷", T(r.dx, true), "¶ ", LikaTecken(r.k), TillGällande(r.k, 2), "# ", NyRad());
    QString svar = Svarsrad(r.k);
    if (guidad) {
        // svar goes into the solution before its own line break is added on the next line,
        // otherwise the solution would get two in a row.
        lösning += Txt(svar, NyRad(), "(Detta sätt att bestämma lutning kallas ´´grafisk derivering.´´)", NyRad());
        svar += NyRad();
    } else {
        lösning += svar;
    }
    SkrivUppgift(Nr, fråga, lösning, svar, 4, guidad ? 88 : 19);
}

// Draws axes and curve but not the point. The callers do that, since the question figure passes
// other arguments for it and the answer figure wants it on top of the tangent.
void RitaParabelMedPunkt(const Figurdata& f, float Bredd, const Hörn& hörn) {
    frmUtKoordinatsystem& u = UtKoordinatsystem();
    u.Koordinatsystem(Bredd);
    hörn();
    u.FunktionsKurva(QStringLiteral("A"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3));
    hörn();
}

void RitaLikaSkalorFråga(const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    const Hörn hörn;
    RitaParabelMedPunkt(f, Bredd, hörn);
    // Size and window limits are written out because the last flag can be reached only by filling
    // the parameters before it.
    UtKoordinatsystem().PunktK(Bredd, f.Tal(4), f.Tal(5), QString(), 1, 1, 12, -6, 6, -6, 6, true);
    hörn();
}

void RitaLikaSkalorSvar(const QString& Parameter, float Bredd, bool genomskinlig) {
    const Figurdata f(Parameter);
    const Hörn hörn;
    frmUtKoordinatsystem& u = UtKoordinatsystem();
    RitaParabelMedPunkt(f, Bredd, hörn);
    u.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(6), f.Tal(7));
    hörn();
    u.PunktK(Bredd, f.Tal(4), f.Tal(5), QString(), 1, 1);
    hörn();
    const auto punkt = [&](int i, const QString& text) {
        u.PunktK(Bredd, f.Tal(i), f.Tal(i + 1), text, 1, 1, 12, -6, 6, -6, 6, false, genomskinlig);
        hörn();
    };
    // A and B are drawn with their letters first and then again without text, so the bare marks
    // are the last thing put on the figure.
    punkt(8, QStringLiteral("A"));
    punkt(10, QStringLiteral("B"));
    punkt(8, QString());
    punkt(10, QString());
}

}  // namespace

constexpr Uppgiftshuvud kNr19 = {
    .version = kVersion,
    .rubrik = "Instruerad grafisk derivering ",
    .sökmärken = Sök("EN", 3, "C"),
    .miniräknare = true,
    .beskrivning = "En grafs lutning i en punkt skall uppskattas genom att en tangent ritas på fri hand och "
                   "lutningen uppskattas med k-formeln. Förfarandet beskrivs i frågan. I facit: kallas grafisk "
                   "derivering.  ",
};

void frmDerivata::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    // Runs after the header check because it writes to the Uppgiftsplats of Nr at once.
    GrafiskLikaSkalor(Nr, true);
}

constexpr Uppgiftshuvud kNr20 = {
    .version = kVersion,
    .rubrik = "Derivera grafiskt (lika skalor)  ",
    .sökmärken = Sök("EN", 4, "TBC"),
    .miniräknare = true,
    .beskrivning = "En ritad graf med en markerad punkt. Uppgiften är att uppskatta lutningen i punkten med grafisk "
                   "derivering. Lika skalor på x- och y-axlarna.   ",
};

void frmDerivata::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    GrafiskLikaSkalor(Nr, false);
}

void frmDerivata::Nr19F(Byte, const QString& Parameter, float Bredd) { RitaLikaSkalorFråga(Parameter, Bredd); }
void frmDerivata::Nr20f(Byte, const QString& Parameter, float Bredd) { RitaLikaSkalorFråga(Parameter, Bredd); }
void frmDerivata::Nr19s(Byte, const QString& Parameter, float Bredd) { RitaLikaSkalorSvar(Parameter, Bredd, false); }
void frmDerivata::Nr20s(Byte, const QString& Parameter, float Bredd) { RitaLikaSkalorSvar(Parameter, Bredd, true); }

// ---------------------------------------------------------------------------
constexpr Uppgiftshuvud kNr21 = {
    .version = kVersion,
    .rubrik = "Derivera grafiskt (olika skalor) ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = true,
    .beskrivning = "En ritad graf med en markerad punkt. Uppgiften är att uppskatta lutningen i punkten med grafisk "
                   "derivering. Olika skalor på x- och y-axlarna.    ",
};

void frmDerivata::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const long form = SH(1, 4);
    // The four shapes: a, c, the window, the end bounds, |x0| as 2..4 or 10..30.
    struct Form {
        // xMin to yMax is the window that is drawn. xe, yLåg and yHög lie inside it, so the ends
        // of the tangent are marked a little way from the border.
        float a, c;
        long xMin, xMax, yMin, yMax, xe, yLåg, yHög;
        bool tiotal;
    };
    // The second and fourth rows mirror the first and third in the x axis. The first two have a
    // tall window and steep slopes, the last two a wide window and slopes of at most 0.3 in size.
    static constexpr Form former[4] = {
        {0.7f, 10.f, -10, 10, -10, 60, 9, -5, 55, false},
        {-0.7f, -10.f, -10, 10, -60, 10, 9, -55, 5, false},
        {0.005f, -6.f, -60, 60, -10, 10, 55, -9, 9, true},
        {-0.005f, 6.f, -60, 60, -10, 10, 55, -9, 9, true},
    };
    const Form& F = former[form - 1];
    float x0 = 0, y0 = 0, k = 0, m = 0;
    Tangentlinje t;
    // Redraws until every end coordinate is at least 1 in size. In the first shape x0 = 4 gives k
    // = 5.6 and m = -1.2, so the line meets y = -5 at x of about -0.68 and is rejected; x0 = 3
    // gives k = 4.2, m = 3.7 and a left end near x = -2.07, which passes. A new shape needs at
    // least one x0 that passes, or the loop never ends.
    for (;;) {
        x0 = F.tiotal ? float(10 * SH(1, 3, 0)) : float(SH(2, 4, 0));
        if (SH(1, 2) == 1) x0 = -x0;
        // The marked point lies on the curve in every shape.
        y0 = F.a * x0 * x0 + F.c;
        k = 2 * F.a * x0;
        m = y0 - k * x0;
        t = Ändpunkter(k, m, float(F.xe), float(F.yLåg), float(F.yHög));
        // Stretching by a ten-thousandth moves exact ties off the boundary before rounding: 41.5,
        // the right end for x0 = 3 in the first shape, becomes 41.504 and rounds to 42. It is done
        // before the test and before the values are stored, so test, figure and text use the same
        // numbers.
        t.xL *= 1.0001f, t.yL *= 1.0001f, t.xR *= 1.0001f, t.yR *= 1.0001f;
        if (std::fabs(t.xL) >= 1 && std::fabs(t.yL) >= 1 && std::fabs(t.xR) >= 1 && std::fabs(t.yR) >= 1) break;
    }
    const QString fönster = Txt(F.xMin, "£", F.xMax, "£", F.yMin, "£", F.yMax);
    Uppgiftsplats& p = Plats(Nr);
    // Fields 1-3 are the curve with b fixed at 0, 4-7 the window, 8-9 the point and 10-11 the
    // tangent. The question string carries the tangent too, but RitaOlikaSkalor leaves it undrawn
    // there. The answer adds A (12-13) and B (14-15).
    p.FigurParameter = Txt(Taltext(F.a), "£0£", Taltext(F.c), "£", fönster, "£", Singelfält({x0, y0, k, m}));
    p.FigurParameterSvar = Txt(p.FigurParameter, "£", Singelfält({t.xL, t.yL, t.xR, t.yR}));
    p.HarFigur = true;
    p.HarSvarsfigur = true;
    const QString fråga =
        Txt("Uppskatta grafens lutning i den markerade punkten med hjälp av grafisk derivering? ", NyRad());
    // For x0 = 3 in the first shape the rounded ends are (-2.1, -5) and (9, 42), so dy = -47, dx =
    // -11.1 and the slope is about 4.23, close to the true 4.2.
    const Avläsning r = Läs(t);
    const auto N = [](double v) { return Taltext(v); };
    // The sign is tested on the unrounded end but the rounded one is printed. They agree, as no
    // end is smaller than 1 in size and rounding cannot bring it to zero.
    const QString Y = t.yR < 0 ? Txt("(", N(r.yR), ")") : N(r.yR);
    const QString X = t.xR < 0 ? Txt("(", N(r.xR), ")") : N(r.xR);
    const QString svar = Svarsrad(r.k);
    const QString lösning =
        Txt(kGrafiskInledning, NyRad(), "Punkterna A och B har ungefär koordinaterna #", TalparGällande(t.xL, t.yL),
            "# och #", TalparGällande(t.xR, t.yR), "# ", NyRad(), " #k Ã ß", N(r.yL), " - ", Y, "÷", N(r.xL), " - ",
            X, "¶", " = ß", Taltext(AvrundaGällande(r.dy, 2)), "÷", TalTillSträng(r.dx, 1, true), "¶ ",
            LikaTecken(r.k), TillGällande(r.k, 2), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 19);
}

namespace {

void RitaOlikaSkalor(const QString& Parameter, float Bredd, bool svar) {
    const Figurdata f(Parameter);
    const Hörn hörn;
    frmUtKoordinatsystem& u = UtKoordinatsystem();
    // The window travels with the figure data because it depends on the shape. The same four
    // limits have to go to every call below, or curve, line and points would not match the axes.
    const double x1 = f.TalSomHeltal(4), x2 = f.TalSomHeltal(5), y1 = f.TalSomHeltal(6), y2 = f.TalSomHeltal(7);
    u.Koordinatsystem(Bredd, 20, x1, x2, y1, y2);
    hörn();
    u.FunktionsKurva(QStringLiteral("A"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3), 0, 0, 0, 20, x1, x2, y1, y2);
    hörn();
    // The tangent is drawn before the marked point so that the point ends up on top of it.
    if (svar) {
        u.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(10), f.Tal(11), 0, 0, 0, 0, 20, x1, x2, y1, y2);
        hörn();
    }
    u.PunktK(Bredd, f.Tal(8), f.Tal(9), QString(), 1, 1, 20, x1, x2, y1, y2);
    hörn();
    // The question figure stops here; its data has no fields 12-15 to read.
    if (!svar) return;
    const auto punkt = [&](int i, const QString& text) {
        u.PunktK(Bredd, f.Tal(i), f.Tal(i + 1), text, 1, 1, 20, x1, x2, y1, y2, false, false);
        hörn();
    };
    punkt(12, QStringLiteral("A"));
    punkt(14, QStringLiteral("B"));
    punkt(12, QString());
    punkt(14, QString());
}

}  // namespace

void frmDerivata::Nr21F(Byte, const QString& Parameter, float Bredd) { RitaOlikaSkalor(Parameter, Bredd, false); }
void frmDerivata::Nr21s(Byte, const QString& Parameter, float Bredd) { RitaOlikaSkalor(Parameter, Bredd, true); }

// ---------------------------------------------------------------------------
namespace {

// The three points of the parabola of each case 1-4.
constexpr float kFall[4][6] = {
    {-8, 6, 4, -4, 10, 6},
    {-8, -6, 4, 4, 10, -6},
    {-10, -6, -4, 4, 8, -6},
    {-10, 6, -4, -4, 8, 6},
};

// The secant through P = (x0, f(x0)) and the point s units away in
// direction d: its slope and intercept and the second point.
struct Sekant {
    // (xs, ys) is the second point. P is not stored, since the callers already know x0 and can
    // compute its height.
    float xs, ys, k, m;
};

// For a parabola the result is the tangent's slope at x0 plus a·d·s, so the error shrinks in step
// with the distance. In the first case a is about 0.139 and the slope at x0 = 2 is about 0.28;
// distances 6, 3 and 1 give 1.11, 0.69 and 0.42. s must not be 0, as it is the divisor.
Sekant SekantGenom(float a, float b, float c, float x0, float d, float s) {
    const auto f = [&](float x) { return a * x * x + b * x + c; };
    const float yP = f(x0);
    Sekant r{};
    r.xs = x0 + d * s;
    r.ys = f(r.xs);
    r.k = (yP - r.ys) / (x0 - r.xs);
    r.m = r.ys - r.k * r.xs;
    return r;
}

}  // namespace

constexpr Uppgiftshuvud kNr22 = {
    .version = kVersion,
    .rubrik = "Sekant ---> Tangent ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "Lutning på sekanter, där skärningspunkterna närmar sig varandra. Inse att man närmar sig "
                   "grafens lutning i punkten, som skärningspunkterna närmar sig. ",
    .harFigur = true,
};

void frmDerivata::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const long t = SH(1, 4);
    const float* P = kFall[t - 1];
    const Figurdata kf(KoeffAndraGradTrePunkter(P[0], P[1], P[2], P[3], P[4], P[5]));
    const float a = float(kf.Tal(1)), b = float(kf.Tal(2)), c = float(kf.Tal(3));
    // The vertex is at x = 1 in the first two cases and at x = -1 in the others. P is placed one
    // or two steps beyond it and d points away from it, so all second points lie on the same
    // branch, at most 9 from the y axis.
    const float x0 = t <= 2 ? float(SH(2, 3)) : float(SH(-3, -2));
    const float d = t <= 2 ? 1.f : -1.f;
    const float kC = SekantGenom(a, b, c, x0, d, 6).k;
    const float kB = SekantGenom(a, b, c, x0, d, 3).k;
    const float kA = SekantGenom(a, b, c, x0, d, 1).k;
    // The secants themselves are not stored. The case number is enough for the figure method to
    // find d again and rebuild them from the same curve and x0.
    Plats(Nr).FigurParameter = Txt(Singelfält({a, b, c, x0}), "£", t);
    const auto rad = [](const char* namn, float k) {
        return Txt("Sekant ", namn, " har #k Ã ", TalTillSträng(k, 2, true), "# ", NyRad());
    };
    const QString fråga =
        Txt("Alla sekanterna går genom samma punkt P på grafen. ", "Sekanternas lutningar har beräknats. ", NyRad(),
            rad("A", kA), rad("B", kB), rad("C", kC),
            "A/ Vilken sekants lutning liknar mest grafens lutningen i punkten P? ", NyRad(),
            "B/ Hur skulle man kunna få ett noggrannare värde på grafens lutning i punkten P? ", NyRad());
    const QString svar = Txt("ÓA/ Sekant A:s lutning är mest likÒ lutningen i punkten P. ", NyRad(),
                             "ÓB/Ò Man beräknar lutningen på en sekant genom punkten P och en andra punkt Óännu "
                             "närmare punkten PÒ. ",
                             NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 71);
}

void frmDerivata::Nr22F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    const float a = float(f.Tal(1)), b = float(f.Tal(2)), c = float(f.Tal(3)), x0 = float(f.Tal(4));
    const Byte t = f.TalSomByte(5);
    const bool höger = t <= 2;
    const float d = höger ? 1.f : -1.f;
    const float LX = höger ? 12.f : -12.f;
    const double minX = höger ? -2 : -14, maxX = höger ? 14 : 2;
    // The distances 6, 3 and 1 must be the ones the exercise method used for C, B and A, or the
    // lines would not have the slopes printed in the question.
    const Sekant C = SekantGenom(a, b, c, x0, d, 6), B = SekantGenom(a, b, c, x0, d, 3),
                 A = SekantGenom(a, b, c, x0, d, 1);
    const float yP = a * x0 * x0 + b * x0 + c;
    const float yA = A.k * LX + A.m, yB = B.k * LX + B.m;
    // Label C sits on its line, moved in along the line so that the whole
    // centred letter stays inside the window.
    float yC = C.k * LX + C.m, xC = LX;
    constexpr float kEtikettkant = 5.5f;
    // In the first case with x0 = 2 line C reaches about 6.0 at x = 12, so the label is set at y =
    // 5.5 and x is solved from the line, giving about 11.6. A and B are less steep and stay within
    // the limit at the window's edge, so they need no such step.
    if (std::fabs(yC) > kEtikettkant) {
        yC = yC >= 0 ? kEtikettkant : -kEtikettkant;
        xC = (yC - C.m) / C.k;
    }
    const Hörn hörn;
    frmUtKoordinatsystem& u = UtKoordinatsystem();
    u.Koordinatsystem(Bredd, 14, minX, maxX);
    hörn();
    u.FunktionsKurva(QStringLiteral("A"), Bredd, a, b, c, 0, 0, 0, 14, minX, maxX, -6, 6);
    hörn();
    // Lines come first and the points after them, so the marks for P and the second points are not
    // crossed by a later line.
    for (const Sekant* s : {&C, &B, &A}) {
        u.FunktionsKurva(QStringLiteral("L"), Bredd, s->k, s->m, 0, 0, 0, 0, 14, minX, maxX, -6, 6);
        hörn();
    }
    u.PunktK(Bredd, x0, yP, QString(), 1, 1, 14, minX, maxX, -6, 6);
    hörn();
    for (const Sekant* s : {&C, &B, &A}) {
        u.PunktK(Bredd, s->xs, s->ys, QString(), 1, 1, 14, minX, maxX, -6, 6);
        hörn();
    }
    u.PunktK(Bredd, LX, yA, QStringLiteral("A"), 1, 1, 14, minX, maxX, -6, 6, true, false);
    hörn();
    u.PunktK(Bredd, LX, yB, QStringLiteral("B"), 1, 1, 14, minX, maxX, -6, 6, true, false);
    hörn();
    u.PunktK(Bredd, xC, yC, QStringLiteral("C"), 1, 1, 14, minX, maxX, -6, 6, true, false);
    hörn();
    // The letter is moved half a unit in both directions to stand beside the mark instead of on
    // it; A, B and C sit directly on their lines.
    u.PunktK(Bredd, x0 + 0.5, yP + 0.5, QStringLiteral("P"), 1, 1, 14, minX, maxX, -6, 6, true, true);
    hörn();
}

}  // namespace zok
