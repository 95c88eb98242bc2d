// Reading a drawn graph: f(x) and the x-values of f(x) = y0 off a parabola
// (19-21) and off a cubic (22-24), the zeros and the extreme point of a
// parabola (32), the zeros and extreme points of a cubic (33) and the types
// of the extreme points of a quartic (41).
//
// Figure data: 19-21 "a£b£c" (question) and
// "x1£y0£x2£y0£xm£yv£xr£yr£a£b£c" (answer); 22-24
// "a£b£c£e+d£xr£y£d£r1£r2£r3" for both figures; 32 "a£b£c"; 33 "a£b£c£d"
// and "a£b£c£d£x1£x2£x3£maxx£maxy£minx£miny"; 41 "A£B£C£D£E" and
// "A£B£C£D£E£t1£v1£t2£v2£t3£v3".

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/polynom.h"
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

// Builds exercises where values are read off a drawn polynomial graph, and draws their question
// and answer figures. Each exercise method stops if Huvud returns false; otherwise it draws random
// parameters, writes the texts and stores the figure data as a £-separated string. The figure
// methods get such a string back as Parameter and pick fields by position, so the writing order
// and the indices must change together. Parabolas and cubics have their own draw and plot helpers,
// and several types forward their question figure to a sibling's.
constexpr Uppgiftshuvud kNr19 = Huvudet(
    70, "Avläs f(3) i 2-gradare", 3, "C", false,
    "Graf till 2:a gradsfunktion. Uppgift att förstå betydelsen av  ´´Uppskatta f(2)´´ och kunna utföra det. Rätta "
    "svaret är heltal. ",
    true, true);
constexpr Uppgiftshuvud kNr20 = Huvudet(
    70, "Avläs x som gör f(x)=2 i 2-gradare", 4, "C", false,
    "Graf till 2:a gradsfunktion. Avläsning av vilket/vilka x-värden, som ger ett visst y-värde. Rätta svaren är "
    "heltal. ",
    true, true);
constexpr Uppgiftshuvud kNr21 = Huvudet(
    60, "Avläs f(3) och x om f(x)=2 i 2-gradare", 5, "C", false,
    "Graf till 2:a gradsfunktion. Avläsning av både y för visst x-värde och x-värden för visst y-värde. Alla svar är "
    "inte heltal. ",
    true, true);
constexpr Uppgiftshuvud kNr22 = Huvudet(
    70, "Avläs f(3) i 3-gradare", 3, "C", false,
    "Graf till 3:e gradsfunktion. Uppgift att förstå betydelsen av  ´´Uppskatta f(2)´´ och kunna utföra det. Rätta "
    "svaret är heltal. ",
    true, true);
constexpr Uppgiftshuvud kNr23 = Huvudet(
    70, "Avläs x som gör f(x)=2 i 3-gradare", 5, "C", false,
    "Graf till 3:e gradsfunktion. Avläsning av vilket/vilka x-värden, som ger ett visst y-värde. Rätta svaren är "
    "heltal. ",
    true, true);
constexpr Uppgiftshuvud kNr24 = Huvudet(
    60, "Avläs f(3) och x om f(x)=1 i 3-gradare", 5, "C", false,
    "Graf till 3:e gradsfunktion. Avläsning av både y för visst x-värde och x-värden för visst y-värde. ", true,
    true);
constexpr Uppgiftshuvud kNr32 = Huvudet(
    60, "Avläs nollst o max/min på 2-gradare ", 2, "C", false,
    "Funktionsgraf av 2:a graden. Nollställen och extrempunkten skall avläsas. ", true, false);
constexpr Uppgiftshuvud kNr33 = Huvudet(70, "Avläs nollst. o max/min på 3-gradare ", 4, "C", false,
                                        "Funktionsgraf av 3:e graden.  \nNollställen och extrempunkten skall avläsas. ",
                                        true, true);
constexpr Uppgiftshuvud kNr41 = Huvudet(
    70, "Avläs typ av extrempunkter ", 5, "C", false,
    "Fjärdegradsfunktion med två lokala och en global extrempunkt. Uppgift att ange extrempunkternas typ även med "
    "avseende på lokal / global. ",
    true, true);

const QString kK = QStringLiteral("k");

QString EnDecimal(double v) { return TalTillSträng(v, 1, true); }

// Puts the question figure's data and the answer figure's data in the exercise's slot. The cubics
// 22-24 pass one string for both, while the other callers pass an answer string that carries extra
// fields for the points to mark.
void SkrivFigurer(Byte Nr, const QString& fråga, const QString& svar) {
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = fråga;
    p.FigurParameterSvar = svar;
}

// --- Parabolas (19-21) ----------------------------------------------------------

struct Avläsparabel {
    QString L;
    Heltal x1 = 0, x2 = 0, y0 = 0, yv = 0, xr = 0;
    float xm = 0, yr = 0;
    QString fråga, svar;
};

// The parabola through (x1, y0) and (x2, y0) with its vertex at height yv,
// the reading point xr and the figure data. x1 and x2 are drawn by the
// caller.
void AvslutaParabel(Avläsparabel& p, bool xrUtanNoll) {
    p.y0 = SlumpaHeltal(-3, 3, 0);
    // By symmetry the vertex lies halfway between two points of equal height, so xm can be a half:
    // x1 = -2 and x2 = 3 give 0.5.
    p.xm = static_cast<float>(p.x1 + p.x2) / 2.f;
    // Redraws until the vertex is at least two units from the line y = y0, so with y0 = 2 the
    // heights 1, 2 and 3 are refused. A vertex on that line would flatten the parabola, and then
    // the question of which x give y0 would lose its two answers.
    do p.yv = SlumpaHeltal(-5, 5, 7);
    while (std::abs(p.y0 - p.yv) <= 1);
    // Type 21 draws x1 and x2 in free order, so they are sorted here before they bound the range
    // for xr.
    const Heltal lo = std::min(p.x1, p.x2), hi = std::max(p.x1, p.x2);
    // xr stays strictly between the two points, so part A of type 21 never asks for a point that
    // part B already covers. The flag replaces 7, which can't fall in the range, with 0 as the
    // draw's last argument.
    p.xr = xrUtanNoll ? SlumpaHeltal(lo + 1, hi - 1, 0) : SlumpaHeltal(lo + 1, hi - 1, 7);
    p.fråga = KoeffAndraGradTrePunkter(p.x1, p.y0, p.x2, p.y0, p.xm, p.yv);
    // The coefficients are read back from the text that goes to the figure, so yr is computed from
    // the same numbers that are plotted.
    const Fältdelning f(p.fråga, 3);
    const float a = static_cast<float>(f.Tal(1)), b = static_cast<float>(f.Tal(2)), c = static_cast<float>(f.Tal(3));
    const float xr = static_cast<float>(p.xr);
    // Rounds to one decimal, as the answer is printed. With x1 = -3, x2 = 3, y0 = 3 and yv = -1
    // the leading coefficient is 4/9; at xr = 1 the height is about -0.56, which becomes -6 after
    // scaling and rounding, and then -0.6.
    p.yr = std::nearbyint(10.f * (a * xr * xr + b * xr + c)) / 10.f;
    // Fields 1-4 are the two points at height y0, 5-6 the vertex, 7-8 the reading point and 9-11
    // the coefficients. The answer figures therefore plot from field 9, where the question figures
    // plot from field 1.
    p.svar = Txt(p.x1, "£", p.y0, "£", p.x2, "£", p.y0, "£", Taltext(p.xm), "£", p.yv, "£", p.xr, "£",
                 Punkttext(p.yr), "£", p.fråga);
}

// Shared by 19 and 20, whose answers are whole numbers: 19 asks for the height at x1 and 20 for
// the x-values at height y0. x1 is at most 1, so x1 + 3 is at most 4 and the range for x2 is never
// empty.
Avläsparabel DraParabel1920() {
    Avläsparabel p;
    p.L = Funktionsbokstav(true);
    p.x1 = SlumpaHeltal(-5, 1, 7);
    p.x2 = SlumpaHeltal(p.x1 + 3, 5, 7);
    AvslutaParabel(p, false);
    return p;
}

// första is the field where the three coefficients begin and antal the number of fields to split
// into. The coordinate system is drawn first and the curve on top of it, both with the same Bredd.
void RitaParabel(const QString& Parameter, float Bredd, int första, int antal) {
    const Fältdelning f(Parameter, antal);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    k.FunktionsKurva(QStringLiteral("A"), Bredd, f.Tal(första), f.Tal(första + 1), f.Tal(första + 2));
}

// --- Cubics (22-24) ----------------------------------------------------------------

struct Avläskubik {
    QString L;
    Heltal r1 = 0, r2 = 0, r3 = 0, k = 0, d = 0, xr = 0;
    float y = 0;
    QString data;
};

// Starts from a cubic with zeros r1, r2 and r3 and lifts it by d, which makes the three whole
// numbers the solutions of f(x) = d. With vidNollställe the reading point is one of them, so its
// height is d; otherwise it is another whole number between r1 and r3.
Avläskubik DraKubik(bool vidNollställe) {
    Avläskubik p;
    p.L = Funktionsbokstav(true);
    p.r1 = SlumpaHeltal(-5, -3, 7);
    p.r2 = SlumpaHeltal(p.r1 + 1, 3, 7);
    // r3 has to reach at least 3 while r1 is at most -3, so the crossings always spread over both
    // sides of the y-axis.
    do p.r3 = SlumpaHeltal(p.r2 + 1, 5, 7);
    while (p.r3 <= 2);
    p.k = SlumpaHeltal(-5, 5, 0, 1, -1);
    const QString koeff = KommaTillpunkt(KoeffTredjeGradRötter(p.r1, p.r2, p.r3, p.k));
    // The size of d is limited by k: k = 5 allows 1 to 4, and k = -5 would allow 6, which the loop
    // refuses. d then gets the opposite sign to k.
    do p.d = SlumpaHeltal(1, std::abs(p.k - 1), 7);
    while (std::abs(p.d) >= 6);
    if (p.k > 0) p.d = -p.d;
    const Fältdelning f(koeff, 4);
    const float a = static_cast<float>(f.Tal(1)), b = static_cast<float>(f.Tal(2)), c = static_cast<float>(f.Tal(3));
    // Only the constant term changes, which moves the whole curve vertically. Where the unshifted
    // cubic is 0 the shifted one is d: with d = -2, each of r1, r2 and r3 gives the height -2.
    const float e = static_cast<float>(f.Tal(4)) + static_cast<float>(p.d);
    const auto värde = [&](Heltal x) {
        const float X = static_cast<float>(x);
        return a * X * X * X + b * X * X + c * X + e;
    };
    if (vidNollställe) {
        const Heltal n = SH(1, 3);
        p.xr = n == 1 ? p.r1 : n == 2 ? p.r2 : p.r3;
        p.y = värde(p.xr);
    } else {
        // Draws again until the point lies less than six units from the x-axis, so that its height
        // can be read in the figure. r1 is at most -3 and r3 at least 3, so there are whole
        // numbers to choose from besides r2.
        do {
            p.xr = SlumpaHeltal(p.r1 + 1, p.r3 - 1, 7, p.r2);
            p.y = värde(p.xr);
        } while (std::fabs(p.y) >= 6.f);
    }
    // Ten fields: coefficients 1-4 with the shifted constant, reading point 5-6, the height d in 7
    // and the crossings in 8-10. The question figure gets them all but uses only the first four.
    p.data = Txt(Punkttext(a), "£", Punkttext(b), "£", Punkttext(c), "£", Punkttext(e), "£", Punkttext(p.xr), "£",
                 Punkttext(p.y), "£", Punkttext(p.d), "£", Punkttext(p.r1), "£", Punkttext(p.r2), "£",
                 Punkttext(p.r3));
    return p;
}

// Takes the split fields rather than the string, so an answer figure can plot the curve and then
// mark points from the same split. Fields 1-4 must be the coefficients, highest power first.
void RitaKubik(const Fältdelning& f, float Bredd) {
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    k.FunktionsKurva(QStringLiteral("T"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4));
}

// Marks the three crossings with the line y = d: the x-values come from fields 8-10 and the common
// height from field 7. It fits only the ten-field data of 22-24.
void MarkeraTreNollor(const Fältdelning& f, float Bredd) {
    for (int i = 8; i <= 10; ++i) UtKoordinatsystem().PunktK(Bredd, f.Tal(i), f.Tal(7), QString(), 0, 0);
}

// The part of the answer that 23 and 24 share. It lists all three crossings, because a cubic takes
// one value at no more than three x.
QString XVärden(const Avläskubik& p) {
    return Txt("#ÓÃ ", p.r1, ",# #Ã ", p.r2, "Ò# och #ÓÃ ", p.r3, "Ò# gäller att #", p.L, "(x) = ", p.d, "#");
}

}  // namespace

// --- 19-21 -----------------------------------------------------------------------

void frmFunktionerPolynom::Nr19(Byte& Nr, bool Kort) {
    // A false result from Huvud ends the method before anything is drawn at random or written; the
    // other exercise methods begin the same way.
    if (!Huvud(Nr, Kort, kNr19)) return;
    const Avläsparabel p = DraParabel1920();
    // The question asks for the height at x1, one of the two points that were fixed in advance, so
    // the answer is the whole number y0 and not the rounded yr.
    const QString fråga = Txt("Här visas en del av grafen till en funktion ", p.L, ". ", NyRad(), "Uppskatta ", p.L,
                              "(", p.x1, ")", " ur koordinatsystemet. ", NyRad());
    const QString rad = Txt("ÓSvar:Ò ", p.L, "(", p.x1, ") Ã ", EnDecimal(p.y0), "Ò#");
    // rad is the bare answer. The full solution is built from it with an explanation added, and
    // the short one is rad alone, so the two can't disagree.
    const QString lösning = Txt(rad, NyRad(), "[y-koordinaten för den punkt på grafen, där x-koordinaten är ", p.x1,
                                ". ", "Kom ihåg att alla avläsningar alltid är ungefärliga (approximativa).]");
    SkrivUppgift(Nr, fråga, lösning, Txt(rad, NyRad()), 0, 11);
    SkrivFigurer(Nr, p.fråga, p.svar);
}

void frmFunktionerPolynom::Nr19F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    RitaParabel(Parameter, Bredd, 1, 8);
}

void frmFunktionerPolynom::Nr19s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    RitaParabel(Parameter, Bredd, 9, 11);
    const Fältdelning f(Parameter, 11);
    UtKoordinatsystem().PunktK(Bredd, f.Tal(1), f.Tal(2), kK, 1, 1);
}

void frmFunktionerPolynom::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const Avläsparabel p = DraParabel1920();
    const QString fråga = Txt("Här visas en del av grafen till en funktion ", p.L, ". ", NyRad(),
                              "Uppskatta ur koordinatsystemet ", "det/de x-värden för vilket/vilka gäller #", p.L,
                              "(x) = ", p.y0, ".# ");
    const QString rad = Txt("ÓSvar:Ò för x-värdena #ÓÃ ", p.x1, "Ò# och #ÓÃ ", p.x2, "Ò# gäller att #", p.L, "(x) = ",
                            p.y0, "#");
    const QString lösning = Txt(rad, NyRad(), "[´´De x-värden, som ger #y = ", p.y0, "´´#.  ",
                                "Kom ihåg att alla avläsningar alltid är ungefärliga (approximativa).]");
    SkrivUppgift(Nr, fråga, lösning, Txt(rad, NyRad()), 0, 11);
    SkrivFigurer(Nr, p.fråga, p.svar);
}

// 20 stores the same three leading coefficients as 19, so the question figure is the same.
void frmFunktionerPolynom::Nr20f(Byte Nr, const QString& Parameter, float Bredd) { Nr19F(Nr, Parameter, Bredd); }

// Marks both points at height y0, fields 1-2 and 3-4, since either x-value alone would be half the
// answer.
void frmFunktionerPolynom::Nr20s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    RitaParabel(Parameter, Bredd, 9, 11);
    const Fältdelning f(Parameter, 11);
    UtKoordinatsystem().PunktK(Bredd, f.Tal(1), f.Tal(2), QString(), 1, 1);
    UtKoordinatsystem().PunktK(Bredd, f.Tal(3), f.Tal(4), QString(), 1, 1);
}

void frmFunktionerPolynom::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    Avläsparabel p;
    p.L = Funktionsbokstav(true);
    // The two points end up at least six apart in either order. Because both lie within -5 to 5,
    // one is then negative and the other positive, so 0 is always inside the range for xr; that is
    // why this type passes true to AvslutaParabel.
    do {
        p.x1 = SlumpaHeltal(-5, 5, 7);
        p.x2 = SlumpaHeltal(-5, 5, 7);
    } while (std::abs(p.x2 - p.x1) <= 5);
    AvslutaParabel(p, true);
    const QString fråga = Txt("Här visas en del av grafen till en funktion ", p.L, ". ", NyRad(),
                              "Uppskatta ur koordinatsystemet ", NyRad(), "#A/ ", p.L, "(", p.xr, ")", "#", NyRad(),
                              "B/ det/de x-värden för vilket/vilka gäller #", p.L, "(x) = ", p.y0, "# ");
    const QString A = Txt("#ÓA/ ", p.L, "(", p.xr, ") Ã ", EnDecimal(p.yr), "Ò#");
    const QString B = Txt("ÓB/Ò för x-värdena #ÓÃ ", EnDecimal(p.x1), "Ò# och #ÓÃ ", EnDecimal(p.x2),
                          "Ò# gäller att #", p.L, "(x) = ", p.y0, "#");
    const QString lösning =
        Txt("ÓSvar:Ò ", NyRad(), A, NyRad(), "(y-koordinaten för den punkt på grafen, där x-koordinaten är ", p.xr,
            ") ", NyRad(), B, NyRad(), "[´´De x-värden, som ger #y = ", p.y0, "´´# ",
            "Kom ihåg att alla avläsningar alltid är ungefärliga (approximativa).]");
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò ", A, NyRad(), B, NyRad()), 0, 18);
    SkrivFigurer(Nr, p.fråga, p.svar);
}

void frmFunktionerPolynom::Nr21F(Byte Nr, const QString& Parameter, float Bredd) { Nr19F(Nr, Parameter, Bredd); }

// Marks the two points for part B (fields 1-4) and the reading point for part A (fields 7-8). The
// vertex in fields 5-6 is passed over because it isn't asked for.
void frmFunktionerPolynom::Nr21s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    RitaParabel(Parameter, Bredd, 9, 11);
    const Fältdelning f(Parameter, 11);
    UtKoordinatsystem().PunktK(Bredd, f.Tal(1), f.Tal(2), kK, 1, 1);
    UtKoordinatsystem().PunktK(Bredd, f.Tal(3), f.Tal(4), kK, 1, 1);
    UtKoordinatsystem().PunktK(Bredd, f.Tal(7), f.Tal(8), kK, 1, 1);
}

// --- 22-24 --------------------------------------------------------------------------

void frmFunktionerPolynom::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    // With true the reading point is one of the crossings, so the height asked for is the whole
    // number d.
    const Avläskubik p = DraKubik(true);
    const QString fråga = Txt("Här visas en del av grafen till en funktion ", p.L, ". ", NyRad(),
                              "Uppskatta ur koordinatsystemet ", p.L, "(", p.xr, "). ", "#", NyRad());
    const QString rad = Txt("ÓSvar:Ò ", p.L, "(", p.xr, ") Ã ", EnDecimal(p.y), "Ò#");
    const QString lösning =
        Txt(rad, NyRad(), "[y-koordinaten för den punkt på grafen, där x-koordinaten är ", p.xr,
            ". Kom ihåg att alla avläsningar alltid är ungefärliga (approximativa).] ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(rad, NyRad()), 0, 11);
    SkrivFigurer(Nr, p.data, p.data);
}

void frmFunktionerPolynom::Nr22F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    RitaKubik(Fältdelning(Parameter, 10), Bredd);
}

void frmFunktionerPolynom::Nr22S(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(Parameter, 10);
    RitaKubik(f, Bredd);
    UtKoordinatsystem().PunktK(Bredd, f.Tal(5), f.Tal(6), kK, 1, 1);
}

void frmFunktionerPolynom::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    // The reading point is drawn and stored here as well, but the question and the answer use only
    // d and the three crossings.
    const Avläskubik p = DraKubik(false);
    const QString fråga =
        Txt("Här visas en del av grafen till en funktion ", p.L, ". ", NyRad(),
            "Uppskatta ur koordinatsystemet det/de x-värden för vilket/vilka gäller #", p.L, "(x) = ", p.d, ".# ");
    const QString rad = Txt("ÓSvar:Ò För x-värdena ", XVärden(p));
    const QString lösning = Txt(rad, NyRad(), "(´´De x-värden, som ger #y = ", p.d, "´´)# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(rad, NyRad()), 0, 11);
    SkrivFigurer(Nr, p.data, p.data);
}

void frmFunktionerPolynom::Nr23F(Byte Nr, const QString& Parameter, float Bredd) { Nr22F(Nr, Parameter, Bredd); }

void frmFunktionerPolynom::Nr23s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(Parameter, 10);
    RitaKubik(f, Bredd);
    MarkeraTreNollor(f, Bredd);
}

void frmFunktionerPolynom::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    // With false the reading point of part A is never one of the crossings, so part A doesn't give
    // away an answer to part B.
    const Avläskubik p = DraKubik(false);
    const QString fråga = Txt("Här visas en del av grafen till en funktion ", p.L, ". ", NyRad(),
                              "Uppskatta ur koordinatsystemet ", NyRad(), "#A/ ", p.L, "(", p.xr, ")", "#", NyRad(),
                              "B/ det/de x-värden för vilket/vilka gäller #", p.L, "(x) = ", p.d, "# ");
    const QString A = Txt("#ÓA/ ", p.L, "(", p.xr, ") Ã ", EnDecimal(p.y), "Ò#");
    const QString B = Txt("ÓB/Ò för x-värdena ", XVärden(p));
    const QString lösning =
        Txt("ÓSvar:Ò ", NyRad(), A, NyRad(), "(y-koordinaten för den punkt på grafen, där x-koordinaten är ", p.xr,
            ") ", NyRad(), B, NyRad(), "(´´De x-värden, som ger #y = ", p.d, "´´)# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò ", NyRad(), A, NyRad(), B, NyRad()), 0, 18);
    SkrivFigurer(Nr, p.data, p.data);
}

void frmFunktionerPolynom::Nr24F(Byte Nr, const QString& Parameter, float Bredd) { Nr22F(Nr, Parameter, Bredd); }

void frmFunktionerPolynom::Nr24s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(Parameter, 10);
    RitaKubik(f, Bredd);
    UtKoordinatsystem().PunktK(Bredd, f.Tal(5), f.Tal(6), QString(), 1, 1);
    MarkeraTreNollor(f, Bredd);
}

// --- 32: zeros and the extreme point of a parabola ---------------------------------------

void frmFunktionerPolynom::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const Heltal p = SlumpaHeltal(-4, 4, 0);
    // Both zeros stay a unit inside the frame: a zero on the frame lies
    // under the arrow of the x-axis, where the crossing cannot be read.
    const Heltal n = SlumpaHeltal(2, 2 * (5 - std::abs(p)), 7);
    // Counting in halves lets the zeros fall midway between whole numbers. For p = -2, n runs from
    // 2 to 6, and n = 5 gives d = 2.5 with the zeros -4.5 and 0.5.
    const float d = static_cast<float>(n) / 2.f;
    Heltal q = SlumpaHeltal(-4, 4, 0);
    Heltal s = 0;
    const Heltal v = SlumpaHeltal(1, 4, 0);
    // With v 1 or 2, s stays 0 and x2 is a zero. With 3 the vertex moves down or up to the axis
    // and the old q becomes the height at x2, which leaves one zero at p.
    if (v == 3) {
        s = q;
        q = 0;
    } else if (v == 4) {
        // No zeros: the height at x2 lies farther from the axis than the vertex, on the same side,
        // so the curve opens away from the axis. With q = -3, s is between -6 and -4.
        s = q < 0 ? SlumpaHeltal(-6, q - 1, 0) : SlumpaHeltal(q + 1, 6, 0);
    }
    const float x1 = static_cast<float>(p) - d, x2 = static_cast<float>(p) + d;
    const QString data = KommaTillpunkt(KoeffAndraGradTopp(p, q, x2, s));
    const QString fråga = Txt("Här visas en del av grafen till en funktion. ", NyRad(), "Uppskatta ur koordinatsystemet ",
                              NyRad(), "A/ Eventuella nollställe(n) ", NyRad(), "B/ Eventuell(a) extrempunkt(er) ",
                              NyRad());
    QString Z, E = QStringLiteral("[Nollställe(n) är där kurvan skär x-axeln. ");
    if (v <= 2) {
        Z = Txt("Nollställen #ÓÃ(", EnDecimal(x2), ";0) Ò# och #ÓÃ(", EnDecimal(x1), ";0)Ò# ", NyRad());
        E += QStringLiteral("]");
    } else if (v == 3) {
        Z = Txt("Nollställe #ÓÃ(", EnDecimal(p), ";0) Ò# ", NyRad());
        E += QStringLiteral(" Här finns bara ett.] ");
    } else {
        Z = Txt("Nollställen ÓsaknasÒ. ", NyRad());
        E += QStringLiteral(" Här når kurvan aldrig x-axeln.] ");
    }
    E += NyRad();
    // The vertex is a maximum exactly when it lies higher than the point at x2, which holds in all
    // the cases: q = 3 with s = 0 gives a maximum, and q = 0 with s = -2 does too.
    const QString X = Txt("ÓB/ ", q > s ? "Maxpunkt i Ã" : "Minpunkt i Ã", Talpar(p, q, 1, true), "Ò", NyRad());
    const QString lösning = Txt("ÓSvar:Ò ", NyRad(), "ÓA/Ò ", Z, E, X,
                                "(Med extrempunkt menas maxpunkt, minpunkt eller terrasspunkt.) ");
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò ", NyRad(), "ÓA/Ò ", Z, X), 0, 19);
    Plats(Nr).FigurParameter = data;
}

void frmFunktionerPolynom::Nr32F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    RitaParabel(Parameter, Bredd, 1, 8);
}

void frmFunktionerPolynom::Nr32s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    RitaParabel(Parameter, Bredd, 9, 11);
}

// --- 33: zeros and extreme points of a cubic ------------------------------------------------

void frmFunktionerPolynom::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    const Heltal fall = SH(1, 2);
    Heltal x1, x2, x3;
    float a, b, c, d;
    // Captures a, b, c and d by reference, so it follows each new set of coefficients in the loop.
    // It must not be called before they are assigned.
    const auto f = [&](float x) { return a * x * x * x + b * x * x + c * x + d; };
    for (;;) {
        x1 = SH(-5, -3);
        x2 = SH(x1 + 1, 3);
        x3 = SH(x2 + 1, 5);
        const Heltal k = SH(2, 5);
        const Fältdelning K(KommaTillpunkt(KoeffTredjeGradRötter(x1, x2, x3, k)), 4);
        a = static_cast<float>(K.Tal(1));
        b = static_cast<float>(K.Tal(2));
        c = static_cast<float>(K.Tal(3));
        d = static_cast<float>(K.Tal(4));
        // The heights midway between neighbouring zeros. A cubic keeps its sign between two of
        // them, so the sign of f1 tells which kind of extreme point lies on the left.
        const float f1 = f(static_cast<float>(x1 + x2) / 2.f), f2 = f(static_cast<float>(x2 + x3) / 2.f);
        // Accepts the curve when both heights are below 6 in size, neighbouring zeros are at least
        // 2 apart and the sign fits fall. The zeros -4, -3 and 2 are refused because the first two
        // are only 1 apart.
        if (std::fabs(f1) < 6.f && std::fabs(f2) < 6.f && x2 - x1 > 1 && x3 - x2 > 1 &&
            (fall == 1 ? f1 > 0.f : f1 < 0.f))
            break;
    }
    // The zeros of the derivative 3ax² + 2bx + c are the x-values of the two extreme points.
    const Fältdelning r(KommaTillpunkt(AndragradsRötter(3.0 * a, 2.0 * b, c)), 2);
    const float r1 = static_cast<float>(r.Tal(1)), r2 = static_cast<float>(r.Tal(2));
    // Relies on the first root being the larger one. In fall 1 the maximum lies to the left and is
    // taken from r2; in fall 2 it lies to the right and is taken from r1.
    const float maxx = fall == 1 ? r2 : r1, minx = fall == 1 ? r1 : r2;
    const float maxy = f(maxx), miny = f(minx);
    const QString fråga = Txt("Här visas en del av grafen till en funktion. ", NyRad(), "Uppskatta ur koordinatsystemet ",
                              NyRad(), "#A/ Nollställe(n)# ", NyRad(), "#B/ Extrempunkt(er)# ", NyRad());
    const auto P = [](double x, double y) { return Talpar(x, y, 1, true); };
    const QString Z = Txt("Nollställen: ", "#ÓÃ", P(x1, 0), "Ò,# ", "#ÓÃ", P(x2, 0), "Ò,# och ", "#ÓÃ", P(x3, 0),
                          "Ò# ", NyRad());
    const QString X = Txt("Extrempunkter: ", NyRad(), "Maxpunkt: #ÓÃ", P(maxx, maxy), "Ò# ", NyRad(),
                          "Minpunkt: #ÓÃ", P(minx, miny), "Ò# ", NyRad());
    const QString lösning = Txt("ÓSvar:Ò ", NyRad(), Z, "(Nollställen är där grafen skär x-axeln.) ", NyRad(), X);
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò ", NyRad(), Z, X), 0, 18);
    const QString koeff = Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c), "£", Taltext(d));
    SkrivFigurer(Nr, koeff,
                 Txt(koeff, "£", x1, "£", x2, "£", x3, "£", Taltext(maxx), "£", Taltext(maxy), "£", Taltext(minx), "£",
                     Taltext(miny)));
}

// Nr33 writes its numbers with Taltext and not Punkttext, so the string goes through
// KommaTillpunkt before it is split.
void frmFunktionerPolynom::Nr33F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    RitaKubik(Fältdelning(KommaTillpunkt(Parameter), 10), Bredd);
}

void frmFunktionerPolynom::Nr33s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 11);
    RitaKubik(f, Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    // Fields 8-9 are the maximum and 10-11 the minimum. The zeros in fields 5-7 are stored without
    // a height, so 0 is passed for it.
    k.PunktK(Bredd, f.Tal(8), f.Tal(9), QString(), 1, 1);
    k.PunktK(Bredd, f.Tal(10), f.Tal(11), QString(), 1, 1);
    for (int i = 5; i <= 7; ++i) k.PunktK(Bredd, f.Tal(i), 0, QString(), 1, 1);
}

// --- 41: the extreme points of a quartic -------------------------------------------------------

void frmFunktionerPolynom::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr41)) return;
    Heltal x1, x2, x3, x4;
    // The outer gaps must be at least 2 and must differ. Equal gaps would make the curve
    // symmetric, and A and C equally deep, so neither would be the only global one: -4, -1, 1, 4
    // is refused, -4, -2, 1, 4 accepted.
    do {
        x1 = SH(-5, -3);
        x4 = SH(3, 5);
        x2 = SH(x1 + 1, x1 + 4);
        x3 = SH(x2 + 1, x4 - 1);
    } while (!(x2 - x1 > 1 && x4 - x3 > 1 && x2 - x1 != x4 - x3));
    const float z1 = x1, z2 = x2, z3 = x3, z4 = x4;
    // The product of the four factors (x - z) multiplied out, highest power first. The zeros -4,
    // -2, 1 and 4 give 1, 1, -18, -16 and 32.
    float K[5] = {1.f, -(z1 + z2 + z3 + z4), z1 * z2 + z1 * z3 + z1 * z4 + z2 * z3 + z2 * z4 + z3 * z4,
                  -(z1 * z2 * z3 + z1 * z2 * z4 + z1 * z3 * z4 + z2 * z3 * z4), z1 * z2 * z3 * z4};
    float t[3], v[3];
    // Shrinks the curve by 5 % a pass until every sampled height is below 5; scaling leaves the
    // zeros and the extreme points' x-values in place. The zeros -4, -2, 1 and 4 start with a
    // depth of about 70.7 and need 52 passes. The limit of 1001 guarantees an end.
    for (int pass = 1;; ++pass) {
        for (float& k : K) k *= 0.95f;
        float störst = 0;
        bool funnen[3] = {false, false, false};
        // The heights change with every scaling, so the search starts afresh in each pass.
        for (int j = 0; j < 3; ++j) t[j] = v[j] = 0;
        // Samples every tenth from x1 up to one step before x4, which covers all three extreme
        // points since they lie between the outer zeros.
        for (int i = 1; i <= 10 * (x4 - x1); ++i) {
            const float x = z1 - 0.1f + 0.1f * static_cast<float>(i);
            const float y = (((K[0] * x + K[1]) * x + K[2]) * x + K[3]) * x + K[4];
            störst = std::max(störst, std::fabs(y));
            // Each point is found at the first sample after the curve turns:
            // below the axis for the outer ones, above it for the middle one.
            for (int j = 0; j < 3; ++j) {
                if (funnen[j]) continue;
                const bool vänder = j == 1 ? (y > 0 && y < v[j]) : (y < 0 && y > v[j]);
                if (vänder) {
                    funnen[j] = true;
                    t[j] = x;
                } else {
                    // While the curve hasn't turned, v[j] follows the latest height, and the break
                    // keeps the later points waiting. At the turn t[j] gets the current x while
                    // v[j] keeps the height from the sample before. The same sample then goes on
                    // to start the search for the next point.
                    v[j] = y;
                    break;
                }
            }
        }
        if (störst < 5.f || pass >= 1001) break;
    }
    const Heltal fall = SH(1, 2);
    // Changing every sign mirrors the curve in the x-axis: minima become maxima, while the
    // x-values in t still hold. v must be turned along with K, since it is compared below and
    // plotted.
    if (fall == 2) {
        for (float& k : K) k = -k;
        for (float& y : v) y = -y;
    }
    // Of the two outer points the lower is global in fall 1 and the higher in fall 2, with a tie
    // going to C. Heights of about -2.0 and -4.9 make C the global minimum; mirrored to 2.0 and
    // 4.9 they make C the global maximum.
    const bool Cglobal = fall == 1 ? v[0] >= v[2] : !(v[0] > v[2]);
    const char* yttre = fall == 1 ? "minpunkt" : "maxpunkt";
    const char* mitt = fall == 1 ? "maxpunkt" : "minpunkt";
    const auto Rad = [&](const char* bokstav, bool global) {
        return global ? Txt("Ó", bokstav, "Ò är en #Óglobal ", yttre, "Ò.# ", NyRad())
                      : Txt("Ó", bokstav, "Ò är en Ólokal ", yttre, "Ò. ", NyRad());
    };
    const QString fråga = Txt("Ange vilka typer av extrempunkter, som finns på grafen till den här "
                              "fjärdegradsfunktionen. Ange också om de är lokala eller globala. ",
                              NyRad());
    // The middle point is always local, because a quartic grows without bound in that direction at
    // both ends. Exactly one of A and C gets the global wording.
    const QString lösning = Txt("ÓSvar:Ò ", NyRad(), Rad("A", !Cglobal), "ÓBÒ är en Ólokal ", mitt, "Ò. ", NyRad(),
                                Rad("C", Cglobal));
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
    QString koeff = Taltext(K[0]);
    for (int i = 1; i < 5; ++i) koeff += Txt("£", Taltext(K[i]));
    QString svar = koeff;
    // After the five coefficients come x and height for A, B and C in turn, which makes fields
    // 6-11.
    for (int j = 0; j < 3; ++j) svar += Txt("£", Taltext(t[j]), "£", Taltext(v[j]));
    SkrivFigurer(Nr, koeff, svar);
}

void frmFunktionerPolynom::Nr41F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 11);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    k.FunktionsKurva(QStringLiteral("F"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4), f.Tal(5));
}

void frmFunktionerPolynom::Nr41s(Byte Nr, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    // The answer data begins with the same five coefficients as the question data, so the question
    // figure's method can draw the curve. The letters are added afterwards and match those in the
    // answer text.
    Nr41F(Nr, Parameter, Bredd);
    const Fältdelning f(KommaTillpunkt(Parameter), 11);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.PunktK(Bredd, f.Tal(6), f.Tal(7), QStringLiteral("A"), 0, 0);
    k.PunktK(Bredd, f.Tal(8), f.Tal(9), QStringLiteral("B"), 0, 0);
    k.PunktK(Bredd, f.Tal(10), f.Tal(11), QStringLiteral("C"), 0, 0);
}

}  // namespace zok
