// Extreme points of f read from the graph of f ': a horizontal line (90),
// a parabola with two zeros (91) or a double zero (92), and the same facts
// in formula language with the second derivative (93).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using namespace funktionerpolynom;

namespace {

// In 90 to 92 both trailing flags are true, and each method stores two strings: FigurParameter
// with the derivative alone, drawn by its f method, and FigurParameterSvar with the function
// added, drawn by its s method. The question's string must not carry data that gives the answer
// away. Nr93 has neither flag and stores no string.
constexpr Uppgiftshuvud kNr90 =
    Huvudet(71, "f ' ritad hor. linje, Rita f(x) om genom (2,3) ", 7, "PR", false,
            "I figur visas grafen till en funktions derivata som en horisontell linje. Funktionens graf anges gå genom "
            "en given punkt. Uppgift: Rita funktionens graf (en linje). ",
            true, true);
constexpr Uppgiftshuvud kNr91 =
    Huvudet(71, "f ' ritad parabel. f:s extrempunkter?  (2st)", 8, "PR", false,
            "I figur visas grafen till en funktions derivata som en parabel med två nollställen. Uppgift: Ange x-värde "
            "och typ av extrempunkter för funktionen. (Ett max, Ett min.)",
            true, true);
constexpr Uppgiftshuvud kNr92 =
    Huvudet(71, "f ' ritad.  f:s extrempunkt(er)? (terrass) ", 8, "PR", false,
            "I figur visas grafen till en funktions derivata som en parabel med nollställe på x-axeln. Uppgift: Ange "
            "x-värde(n) och typ av extrempunkt(er) för funktionen. (En terrasspunkt.) ",
            true, true);
constexpr Uppgiftshuvud kNr93 =
    Huvudet(71, "f(2)=3, f '(2)=0, f ''(x)=4. Slutsats? ", 7, "B", false,
            "På ´´mattespråk´´ beskrivs att en funktion går genom en given punkt. Förstaderivatan är där noll. "
            "Andraderivatans värde ges. Uppgift: Slutsats om funktionen? ");

// The derivative's label: "f '" for f, L' otherwise.
QString Derivatan(const QString& L) { return Txt(Prim(L), "'"); }

// Shared by Nr91 and Nr92. The wording leaves open how many points there are, so the same question
// suits two extreme points and a single terrace point.
QString Frågan9192(const QString& L, const QString& D) {
    return Txt("En funktion ", L, "(x) har deriverats. Derivatans graf #", D, "(x)# visas här. ",
               "Avgör genom att studera grafen om funktionen ", L, "(x) har några extremvärden. ",
               "Ange i så fall dess/deras x-koordinat(er). ", "Ange i så fall också vilken typ av extremvärde(n). ",
               NyRad());
}

struct Derivataparabel {
    // f '(x) = px² + qx + r, and G is the constant of integration. G shifts the graph of f up or
    // down and can't be read from the derivative.
    float p = 0, q = 0, r = 0, G = 0;
    QString Fråga(const QString& D) const {
        // Fields 1 to 3 are the coefficients and field 4 the label. Svar starts with this same
        // string, so these positions hold in both figures.
        return Txt(Taltext(p), "£", Taltext(q), "£", Taltext(r), "£", D);
    }
    QString Svar(const QString& D, const QString& L) const {
        // Integrating term by term gives p/3, q/2, r and G, which become fields 5 to 8; the
        // function's letter is field 9.
        return Txt(Fråga(D), "£", Taltext(p / 3), "£", Taltext(q / 2), "£", Taltext(r), "£", Taltext(G), "£", L);
    }
    // The antiderivative evaluated in nested form. The draws use it to check that the points of
    // interest fit in the picture.
    float f(float x) const { return ((p / 3 * x + q / 2) * x + r) * x + G; }
};

}  // namespace

void frmFunktionerPolynom::Nr90(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr90)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Derivatan(L);
    const Heltal x0 = SH(-3, 3, 0);
    // The exclusions make x0, y0 and k three different numbers, none of them 0, so each can be
    // told apart in the texts. Since k is not 0, punkt can divide by it below.
    const Heltal y0 = SH(-4, 4, x0, 0);
    const Heltal k = SH(-3, 3, y0, 0);
    const float m = static_cast<float>(y0 - k * x0);
    const auto kf = static_cast<float>(k);
    // Where the function's letter goes: the first height h whose point of
    // the line lies clear of the derivative's line, of both axes and of the
    // given point within -4 < u < 5; else the first such point of the
    // visible part, a letter's half width inside the edges (u from -5 to 5
    // in quarters, |v| <= 5); without either the point of h = 5, which may
    // lie outside the window.
    const auto punkt = [&](int h) {
        const float u = (static_cast<float>(h) - m) / kf;
        return std::pair<float, float>{u, kf * u + m};
    };
    // The derivative's graph is the horizontal line at height k, so v - k is the distance to it.
    const auto fri = [&](float u, float v) {
        return std::fabs(v - kf) > 1 && std::fabs(v) > 0.5f && std::fabs(u) > 1 && u != static_cast<float>(x0);
    };
    // Sets the fallback first; the two searches overwrite it only when they find a free point.
    auto [u, v] = punkt(5);
    bool funnen = false;
    // For the point (2, 3) and k = 2, m is -1. The first height, h = -4, gives u = -1.5, which is
    // clear of everything, so the letter goes to (-1.5, -4).
    for (int h = -4; h <= 4 && !funnen; ++h) {
        const auto [uh, vh] = punkt(h);
        if (uh > -4 && uh < 5 && fri(uh, vh)) {
            u = uh;
            v = vh;
            funnen = true;
        }
    }
    // Runs only if no whole height was free. With (-3, 4) and k = 2, m is 10: heights up to 2 give
    // u <= -4, h = 3 is just 1 from the derivative's line, and h = 4 hits the given point. The
    // quarter steps then stop at (-3.25, 3.5).
    for (int i = -20; i <= 20 && !funnen; ++i) {
        const float ui = static_cast<float>(i) / 4, vi = kf * ui + m;
        if (std::fabs(vi) <= 5 && fri(ui, vi)) {
            u = ui;
            v = vi;
            funnen = true;
        }
    }
    Plats(Nr).FigurParameter = Txt(k, "£", D);
    // Fields 1 to 8 are k, m, the derivative's label, the function's letter, the given point and
    // the letter's position.
    Plats(Nr).FigurParameterSvar =
        Txt(k, "£", Taltext(m), "£", D, "£", L, "£", x0, "£", y0, "£", Taltext(u), "£", Taltext(v));
    const QString P = Talpar(x0, y0, 0, false);
    const QString fråga = Txt("Här visas grafen till en funktions derivata ", D, "(x). ", "Funktionens graf, ", L,
                              "(x), går genom punkten ", P, ". Rita funktionens graf i ett koordinatsystem. ", NyRad());
    const QString svar =
        Txt("Derivatan är enligt figuren ", TalTillSträng(k, 0, false),
            " för alla x-värden. Alltså är funktionens graf en rät linje med lutningen ", k, ". ",
            "Linjen ritas med trappmetoden med start i punkten ", P, ". ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr90f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 3);
    const double k = f.Tal(1);
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.Koordinatsystem(Bredd);
    // Slope 0 and constant k make the horizontal line of the derivative. The same curve type draws
    // f itself in Nr90s, with slope k and constant m.
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, 0, k);
    ks.PunktK(Bredd, -4.5, k, Txt(f.Text(2), "(x) "), 0, 0, 12, -6, 6, -6, 6, true, false);
}

void frmFunktionerPolynom::Nr90s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 9);
    const double k = f.Tal(1), m = f.Tal(2);
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.Koordinatsystem(Bredd);
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, 0, k);
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, k, m);
    ks.PunktK(Bredd, f.Heltal16(5), f.Heltal16(6), QString(), 0, 0);
    ks.PunktK(Bredd, f.Tal(7), f.Tal(8), Txt(f.Text(4).left(1), "(x) "), 0, 0, 12, -6, 6, -6, 6, true, false);
    ks.PunktK(Bredd, -4.5, k, Txt(f.Text(3), "(x) "), 0, 0, 12, -6, 6, -6, 6, true, false);
}

void frmFunktionerPolynom::Nr91(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr91)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Derivatan(L);
    Derivataparabel P;
    int d = 0, e = 0, k = 0;
    for (int varv = 1;; ++varv) {
        // The zero d lies to the left of e with at least 3 between them. Excluding |d| keeps the
        // zeros from being symmetric about 0, so q is never 0.
        d = SH(-4, -1, 0);
        e = SH(d + 3, 4, 0, std::abs(d));
        k = SH(-4, 4, 0);
        // Chosen so that the vertex of p(x - d)(x - e) has height k. With d = -1, e = 3 and k =
        // -2, p is -8/-16 = 0.5, q is -1 and r is -1.5, and at the midpoint x = 1 the value is -2.
        P.p = static_cast<float>(4 * k) / static_cast<float>(-((d - e) * (d - e)));
        P.q = -P.p * static_cast<float>(d + e);
        P.r = P.p * static_cast<float>(d * e);
        P.G = static_cast<float>(SH(-2, 2));
        // Both extreme points of f must lie within -5 < y < 5. In the example f(-1) = 0.83 + G and
        // f(3) = -4.5 + G, so G = 1 is accepted and G = -1 is not. After 1000 failed rounds the
        // next draw is taken as it is; the text stays true, since it uses only d, e and the sign
        // of k.
        if ((std::fabs(P.f(static_cast<float>(d))) < 5 && std::fabs(P.f(static_cast<float>(e))) < 5) || varv > 1000)
            break;
    }
    Plats(Nr).FigurParameter = P.Fråga(D);
    Plats(Nr).FigurParameterSvar = P.Svar(D, L);
    // A vertex below the axis means that the parabola opens upwards. The derivative is then
    // positive outside the zeros and negative between them, so f has its maximum at d and its
    // minimum at e; a positive k reverses all of this.
    const bool uppåt = k < 0;
    const QString S =
        Txt("#", D, "(x) = 0# för #x = ", d, "# och för #x = ", e, ".# ", L,
            "(x) har alltså extremvärden vid dessa x-värden. ",
            uppåt ? Txt("#", D, "(x) > 0# (positiv) för #x < ", d, "# dvs ", L, "(x) där växande. ", "#", D,
                        "(x) < 0# för #", d, " < x < ", e, "# dvs ", L, "(x) där avtagande. ", "#", D,
                        "(x) > 0# för #x > ", e, "# dvs ", L, "(x) där växande. ", L, "(x) har max då #x = ", d,
                        "# och min då #x = ", e, ".# ")
                  : Txt("#", D, "(x) < 0# (negativ) för #x < ", d, "# dvs ", L, "(x) där avtagande. ", "#", D,
                        "(x) > 0# för #", d, " < x < ", e, "# dvs ", L, "(x) där växande. ", "#", D,
                        "(x) < 0# för #x > ", e, "# dvs ", L, "(x) där avtagande. ", L, "(x) har min då #x = ", d,
                        "# och max då #x = ", e, ".# "),
            NyRad());
    SkrivUppgift(Nr, Frågan9192(L, D),
                 Txt(S, "[Ovan exempel på hur grafen till ", L, "(x)",
                     " skulle kunna se ut. Extrempunkternas y-koordinater kan man inte säga något om.] ", NyRad(),
                     NyRad()),
                 S, 0, 18);
}

void frmFunktionerPolynom::Nr91f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 5);
    const double b = CInt(Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(b, 12, -6, 6, -6, 6, Txt(f.Text(4), "(x)"));
    k.FunktionsKurva(QStringLiteral("a"), b, f.Tal(1), f.Tal(2), f.Tal(3));
}

void frmFunktionerPolynom::Nr91s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 10);
    const double b = CInt(Bredd);
    // Both functions are passed as four coefficients with the highest power first, so the
    // derivative gets a leading 0.
    KoordinatsystemMedAxeltext(b, Txt(f.Text(4), "(x) ", f.Text(9).left(1), "(x)"),
                               {{0, f.Tal(1), f.Tal(2), f.Tal(3)}, {f.Tal(5), f.Tal(6), f.Tal(7), f.Tal(8)}});
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.FunktionsKurva(QStringLiteral("a"), b, f.Tal(1), f.Tal(2), f.Tal(3));
    k.FunktionsKurva(QStringLiteral("T"), b, f.Tal(5), f.Tal(6), f.Tal(7), f.Tal(8));
}

void frmFunktionerPolynom::Nr92(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr92)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Derivatan(L);
    Derivataparabel P;
    // Gives p from 0.2 to 0.9 in size, with either sign. It is drawn once, outside the loop, and a
    // fit exists whatever its value: t = 1 and G = 2 put the terrace point between 1.7 and 2.3.
    P.p = static_cast<float>(SH(-9, 9, 0, 1, -1)) / 10;
    int t = 0;
    for (;;) {
        t = SH(-4, 4, 0);
        // p(x - t)² multiplied out, so the derivative touches the axis at t without changing sign.
        P.q = -2 * P.p * static_cast<float>(t);
        P.r = P.p * static_cast<float>(t * t);
        P.G = static_cast<float>(SH(-2, 2, 0));
        // At the double zero f has the height pt³/3 + G. With p = 0.6, t = 2 and G = 1 that is 1.6
        // + 1 = 2.6, which is accepted. The lower limit keeps the terrace point clear of the
        // x-axis.
        const float ft = std::fabs(P.f(static_cast<float>(t)));
        if (ft > 1 && ft < 5) break;
    }
    Plats(Nr).FigurParameter = P.Fråga(D);
    Plats(Nr).FigurParameterSvar = P.Svar(D, L);
    // The derivative has the sign of p on both sides of t, so f keeps rising or keeps falling
    // through the point; that is what makes it a terrace.
    const bool pos = P.p > 0;
    const QString S =
        Txt("#", D, "(x) = 0# för #x = ", t, ".# ", L, "(x) har alltså extremvärden vid dessa x-värden. ",
            pos ? Txt("#", D, "(x) > 0# (positiv) för #x < ", t, "# dvs ", L, "(x) där växande. ", "#", D,
                      "(x) > 0# (positiv) för #x > ", t, "# dvs ", L, "(x) växande där också. ")
                : Txt("#", D, "(x) < 0# (negativ) för #x < ", t, "# dvs ", L, "(x) där avtagande. ", "#", D,
                      "(x) < 0# (negativ) för #x > ", t, "# dvs ", L, "(x) avtagande där också. "),
            L, "(x):s graf har terrasspunkt då #x = ", t, ".# ", NyRad());
    SkrivUppgift(Nr, Frågan9192(L, D),
                 Txt(S, "[Ovan exempel på hur grafen till ", L, "(x)",
                     " skulle kunna se ut. Terrasspunktens  y-koordinat kan man inte säga något om.] ", NyRad(),
                     NyRad()),
                 S, 0, 18);
}

// The strings come from the same Fråga and Svar as in Nr91, so its two drawing methods can be
// reused as they are.
void frmFunktionerPolynom::Nr92f(Byte Nr, const QString& Parameter, float Bredd) { Nr91f(Nr, Parameter, Bredd); }

void frmFunktionerPolynom::Nr92s(Byte Nr, const QString& Parameter, float Bredd) { Nr91s(Nr, Parameter, Bredd); }

void frmFunktionerPolynom::Nr93(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr93)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Derivatan(L);
    // The sizes are drawn as different numbers before the signs are set. No two of x0, y0 and k
    // can therefore be equal or opposite, and k is never 0, so the second derivative settles the
    // type of point.
    Heltal x0 = SH(1, 8, 0);
    Heltal y0 = SH(1, 8, 0, x0);
    Heltal k = SH(1, 8, 0, x0, y0);
    if (SH(1, 2) == 1) x0 = static_cast<Heltal>(-x0);
    if (SH(1, 2) == 1) y0 = static_cast<Heltal>(-y0);
    if (SH(1, 2) == 1) k = static_cast<Heltal>(-k);
    const QString P = Talpar(x0, y0, 0, false);
    // An extra apostrophe after D gives the second derivative.
    const QString fråga = Txt("Om funktionen #", L, "(x)# vet man följande: ", NyRad(), "#", L, "(", x0, ") = ", y0, "# ",
                              NyRad(), "#", D, "(", x0, ") = 0# ", NyRad(), "#", D, "'(", x0, ") = ", k, "#  ", NyRad(),
                              "Vad berättar detta om grafen till funktionen #", L, "(x)?# ", NyRad());
    // With the first derivative 0, a positive k means a minimum and a negative one a maximum. For
    // x0 = -2, y0 = 5 and k = -4 the answer is a maximum at (-2, 5). This row ends the full
    // solution and also stands alone as the short answer.
    const QString A = Txt(k > 0 ? "ÓSvar:Ò Grafen har ett Ómin i punkten " : "ÓSvar:Ò Grafen har ett Ómax i punkten ",
                          P, "Ò. ", NyRad());
    const QString lösning =
        Txt("#", L, "(", x0, ") = ", y0, "# innebär att funktionens graf går genom punkten ", P, ". ", NyRad(), "#", D,
            "(", x0, ") = 0# innebär att grafen har extrempunkt där #x = ", x0, ".# ", NyRad(), "#", D, "'(", x0,
            ") = ", k, "#  innebär att grafen ",
            k > 0 ? "är konkav sedd uppifrån där #x = " : "är konvex sedd uppifrån där #x = ", x0, ".# ", NyRad(), A);
    SkrivUppgift(Nr, fråga, lösning, A, 0, 18);
}

}  // namespace zok
