// The sign of a function: a claim about one value (25) or about an interval
// (26) tested on a graph, a line drawn with given signs (27), the intervals
// of positive and negative values read off a graph (28) and a graph drawn
// with given sign intervals (29).
//
// The curves of 26, 28 and 29 are one random polynomial of a case n:
// 1 a parabola opening upwards, 2 one opening downwards (zeros x1, x2), 3
// and 5 a cubic with positive, 4 and 6 one with negative leading
// coefficient (zeros x1, x2, x3). Their figure data is
// "n£a£b£c£x1£x2" or "n£a£b£c£d£x1£x2£x3".

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/figurdata.h"
#include "core/polynom.h"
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

// Makes five exercises about where a function is positive or negative, and draws their figures.
// The exercise methods choose whole-number zeros first and derive the curve from them, so the
// limits of the intervals are whole numbers too. DraTeckenkurva supplies the curve for three of
// them and RitaTeckenkurva draws it, while the other two build and draw their own. A drawing
// method knows only the £-separated text stored with the exercise, so writer and reader must agree
// on the order of the fields.
constexpr Uppgiftshuvud kNr25 = Huvudet(
    70, "Påst: f(2)<0 Betyder? Sant i fig? ", 4, "BC", false,
    "Förstå att skrivsättet #a > 0# resp #a < 0# innebär positivt/negativt tal. Tillämpat på en 2:a-gradskurva. ",
    true, true);
constexpr Uppgiftshuvud kNr26 = Huvudet(
    70, "f(x)<0 för -2<x<5 Betyder?  Sant i fig? ", 5, "BC", false,
    "Uppgift att (förutom att förstå frågan) uppskatta om #f(x) > 0# eller #f(x) < 0# i ett intervall med gränser åt "
    "´´båda hållen´´. ",
    true, true);
// The last two flags agree with the drawing methods: 25, 26 and 28 pass true, true and have one
// for the question and one for the answer, while 27 and 29 pass false, true and have an answer
// figure only.
constexpr Uppgiftshuvud kNr27 = Huvudet(
    70, "Rita linje f(x)>0 för x<-3 och f(x)...", 6, "C", false,
    "Uppgift att rita en linje i ett koordinatsystem där #f(x) > 0# (eller #f(x) < 0)# för x större än slumpat tal "
    "och #f(x) < 0# (eller >0) för x mindre än samma tal.  ",
    false, true);
constexpr Uppgiftshuvud kNr28 = Huvudet(
    70, "Avläs intervall där f(x)>0 resp f(x)<0  ", 5, "C", false,
    "Uppgift att (förutom att förstå frågan) uppskatta från grafen (slumpvis 2:a- eller tredjegradare) i "
    "vilket/vilka intervall  som #f(x) > 0# resp #f(x) < 0.# ",
    true, true);
constexpr Uppgiftshuvud kNr29 = Huvudet(
    70, "Rita graf f(x)>0 för x<2 och f(x)<0 för...   ", 7, "C", false,
    "En graf skall ritas (slumpvis med två eller tre nollställen), där det anges i vilket/vilka intervall, som f(x) "
    "skall vara resp större än noll och mindre än noll. ",
    false, true);

// One drawn curve with what the exercises need to put it into words: the case, the zeros in rising
// order and the text for the figure.
struct Teckenkurva {
    int n = 0;
    // x3 stays 0 for a parabola and is then no zero of the curve, so n has to be tested before x3
    // is used.
    int x1 = 0, x2 = 0, x3 = 0;
    QString data;
};

// The random polynomial of case n (1..6) and its figure data. A cubic is
// drawn again until its zeros lie at least 2 apart and its values midway
// between them lie inside the window with the signs of its case.
Teckenkurva DraTeckenkurva(int n) {
    Teckenkurva k;
    k.n = n;
    if (n <= 2) {
        k.x1 = SH(-5, -2);
        k.x2 = SH(k.x1 + 3, 5);
        // By symmetry the vertex lies midway between the zeros, which can be a half: -3 and 0 give
        // -1.5.
        const float xv = static_cast<float>(k.x1 + k.x2) / 2.f;
        // A parabola opening upwards has two zeros only if its vertex lies below the x-axis, one
        // opening downwards only if it lies above. The sign of yv therefore settles the case.
        const Heltal yv = n == 1 ? SH(-4, -1) : SH(1, 4);
        // The vertex and the point (x1, 0) fix the curve. With x1 = -3, x2 = 1 and yv = -4 the
        // vertex is (-1, -4) and the function x² + 2x - 3.
        k.data = Txt(n, "£", KoeffAndraGradTopp(xv, yv, static_cast<float>(k.x1), 0.f), "£", k.x1, "£", k.x2);
        return k;
    }
    const bool positiv = n == 3 || n == 5;
    // The loop ends only with an accepted draw, so a change to the ranges or to the test must
    // still leave draws that pass.
    for (;;) {
        k.x1 = SH(-5, -3);
        // These ranges allow zeros only 1 apart; such draws are sorted out by the test at the end
        // of the loop.
        k.x2 = SH(k.x1 + 1, 3);
        k.x3 = SH(k.x2 + 1, 5);
        const Heltal s = positiv ? SH(2, 5) : SH(-5, -2);
        const QString lista = KommaTillpunkt(KoeffTredjeGradRötter(static_cast<float>(k.x1), static_cast<float>(k.x2),
                                                                    static_cast<float>(k.x3), static_cast<float>(s)));
        // The coefficients are read back from the text, so the test below applies to the values
        // the figure will be drawn from.
        const Figurdata f(lista);
        const float a = static_cast<float>(f.Tal(1)), b = static_cast<float>(f.Tal(2)),
                    c = static_cast<float>(f.Tal(3)), d = static_cast<float>(f.Tal(4));
        const auto y = [&](float x) { return a * x * x * x + b * x * x + c * x + d; };
        const float y1 = y(static_cast<float>(k.x1 + k.x2) / 2.f);
        const float y2 = y(static_cast<float>(k.x2 + k.x3) / 2.f);
        // A positive leading coefficient puts the curve above the x-axis between x1 and x2 and
        // below it between x2 and x3, a negative one the other way round. Zeros -3, 0 and 2 with a
        // = 0.5 give about 3.94 and -2 midway and pass; with a = 1 the first value is about 7.88,
        // and a new curve is drawn.
        if (std::fabs(y1) < 6.f && std::fabs(y2) < 6.f && k.x2 - k.x1 > 1 && k.x3 - k.x2 > 1 &&
            (positiv ? y1 > 0.f : y2 > 0.f)) {
            k.data = Txt(n, "£", lista, "£", k.x1, "£", k.x2, "£", k.x3);
            return k;
        }
    }
}

// The two texts differ only for 25, whose answer figure also marks a point; 26, 28 and 29 pass the
// same data twice.
void SkrivFigurdata(Byte Nr, const QString& fråga, const QString& svar) {
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = fråga;
    p.FigurParameterSvar = svar;
}

// Inga serves the question figures, where lines through the zeros would point out the limits; the
// other two serve the answers.
enum class Lodräta { Inga, Intervallet, Nollställena };

// The coordinate system and the curve of a sign figure, with the vertical
// lines through the ends of the claimed interval (26) or through every zero
// (28, 29). Surface state and position are given back.
void RitaTeckenkurva(const QString& Parameter, float Bredd, Lodräta linjer) {
    SparatLäge sparat;
    const Fältdelning f(Parameter, 10);
    const Heltal w = CInt(Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(w);
    const int fall = linjer == Lodräta::Inga ? CInt(f.Tal(1)) : CByte(f.Tal(1));
    // 28 and 29 draw cases 1 to 4 only, while 26 also uses 5 and 6. A case outside the accepted
    // range leaves the coordinate system without a curve.
    const int sistaKubiska = linjer == Lodräta::Nollställena ? 4 : 6;
    if (fall == 1 || fall == 2) {
        k.FunktionsKurva(QStringLiteral("A"), w, f.Tal(2), f.Tal(3), f.Tal(4));
        if (linjer == Lodräta::Inga) return;
        // A parabola's claimed interval runs from zero to zero, so both kinds of answer figure
        // need the same two lines.
        k.LodrätLinje(w, f.Tal(5), 0);
        k.LodrätLinje(w, f.Tal(6), 0);
    } else if (fall >= 3 && fall <= sistaKubiska) {
        k.FunktionsKurva(QStringLiteral("T"), w, f.Tal(2), f.Tal(3), f.Tal(4), f.Tal(5));
        if (linjer == Lodräta::Inga) return;
        // Fields 6, 7 and 8 hold x1, x2 and x3. The middle zero bounds the claimed interval in
        // every cubic case, so its line is drawn in both modes.
        k.LodrätLinje(w, f.Tal(7), 0);
        if (linjer == Lodräta::Nollställena) {
            k.LodrätLinje(w, f.Tal(6), 0);
            k.LodrätLinje(w, f.Tal(8), 0);
        } else {
            // Mirrors the choice of A and B in Nr26: cases 3 and 4 claim x1 to x2, cases 5 and 6
            // x2 to x3. The two places must be changed together.
            k.LodrätLinje(w, fall <= 4 ? f.Tal(6) : f.Tal(8), 0);
        }
    }
}

}  // namespace

// --- 25: a claim about one value ---------------------------------------------

void frmFunktionerPolynom::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const QString L = Funktionsbokstav(true);
    const Heltal x1 = SH(-5, -2);
    const Heltal x2 = SH(x1 + 3, 5);
    // p lies strictly between the zeros, so the value there is not 0 and the claim is clearly true
    // or false. Zeros at least 3 apart have two or more whole numbers between them, which leaves
    // one even when 0 is excluded.
    const Heltal p = SH(x1 + 1, x2 - 1, 0);
    const float xv = static_cast<float>(x1 + x2) / 2.f;
    const Heltal u = SH(0, 1);
    // u = 1 puts the vertex below the x-axis and makes the function negative between the zeros; u
    // = 0 makes it positive there.
    const Heltal yv = u == 1 ? SH(-5, -1) : SH(1, 5);
    // Coded to match u: 0 claims a positive value and 1 a negative one, so the claim is true when
    // t equals u. With zeros -3 and 1, yv = -4 and p = -1, the claim f(-1) < 0 has t = u = 1 and
    // is true.
    const Heltal t = SH(0, 1);
    const QString koeff = KoeffAndraGradTopp(xv, yv, static_cast<float>(x1), 0.f);
    const bool större = t == 0;
    const QString fråga = Txt("Här visas en del av grafen till en funktion ", L, ". ", "Jag påstår att #", L, "(", p,
                              ") ", större ? ">" : "<", " 0.# ",
                              "Förklara vad påståendet betyder och svara på om det är sant. ");
    const QString svar =
        Txt("ÓSvar:Ò Påståendet innebär att funktionsvärdet (y-värdet) är ",
            större ? " större än noll" : " mindre än noll", " (dvs grafen ligger ",
            större ? " över x-axeln" : " under x-axeln", " där #x = ", p, ").# ", "Påståendet är alltsåÓ",
            t == u ? " sant" : " falskt", "Ò. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
    // The answer data is the question data with p added as a fourth field.
    SkrivFigurdata(Nr, koeff, Txt(koeff, "£", p));
}

void frmFunktionerPolynom::Nr25f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 6);
    const Heltal w = CInt(Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(w);
    k.FunktionsKurva(QStringLiteral("a"), w, f.Tal(1), f.Tal(2), f.Tal(3));
}

void frmFunktionerPolynom::Nr25s(Byte Nr, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    // The question figure reads only the first three fields, so it can be drawn from the longer
    // answer data as well.
    Nr25f(Nr, Parameter, Bredd);
    const Fältdelning f(KommaTillpunkt(Parameter), 6);
    const float a = static_cast<float>(f.Tal(1)), b = static_cast<float>(f.Tal(2)), c = static_cast<float>(f.Tal(3));
    const float p = static_cast<float>(f.Tal(4));
    // The height is computed from the stored coefficients, which puts the point on the drawn
    // curve.
    UtKoordinatsystem().PunktK(Bredd, p, a * p * p + b * p + c, QString(), 1, 1);
}

// --- 26: a claim about an interval ---------------------------------------------

void frmFunktionerPolynom::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const QString L = Funktionsbokstav(true);
    const Teckenkurva k = DraTeckenkurva(SH(1, 6));
    const Heltal t = SH(1, 2);
    // The curve's sign on the claimed interval. It is positive between the zeros of a parabola
    // opening downwards, from x1 to x2 for a positive leading coefficient and from x2 to x3 for a
    // negative one.
    const bool positiv = k.n == 2 || k.n == 3 || k.n == 6;
    // True when claim and curve have the same sign, also when both are negative.
    const bool sant = (t == 1) == positiv;
    const bool större = t == 1;
    // Cases 5 and 6 are drawn by the same rules as 3 and 4 and differ in claiming the interval
    // between the second and third zeros.
    const int A = k.n <= 4 ? k.x1 : k.x2;
    const int B = k.n <= 4 ? k.x2 : k.x3;
    const QString fråga = Txt("Här visas en del av grafen till en funktion ", L, ". ", "Jag påstår att #", L, "(x) ",
                              större ? ">" : "<", " 0# i intervallet #", A, " < x < ", B, ".# ",
                              "Förklara vad påstående betyder och svara på om det är sant. ");
    const QString svar =
        Txt("ÓSvar:Ò Påstående innebär att funktionsvärdet (y-värdet) är ",
            större ? " större än noll" : " mindre än noll", " (dvs grafen ligger ",
            större ? " över x-axeln" : " under x-axeln", ") i ´´korridoren´´ mellan de lodräta linjerna genom ", A,
            " och ", B, " på x-axeln. ", "Påstående är alltsåÓ", sant ? " sant" : " falskt", "Ò. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
    SkrivFigurdata(Nr, k.data, k.data);
}

void frmFunktionerPolynom::Nr26F(Byte, const QString& Parameter, float Bredd) {
    RitaTeckenkurva(KommaTillpunkt(Parameter), Bredd, Lodräta::Inga);
}

void frmFunktionerPolynom::Nr26S(Byte, const QString& Parameter, float Bredd) {
    RitaTeckenkurva(KommaTillpunkt(Parameter), Bredd, Lodräta::Intervallet);
}

// --- 27: a line with given signs -------------------------------------------------

void frmFunktionerPolynom::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const QString L = Funktionsbokstav(true);
    const Heltal d = SH(-4, 4, 0);
    float k = static_cast<float>(SH(-6, 6, 0));
    // Half of the draws use the inverse as a gentler slope, 4 becoming 0.25. This needs k other
    // than 0 and leaves its sign unchanged.
    if (SH(1, 2) == 1) k = 1.f / k;
    const bool växande = k > 0.f;
    const QString fråga = Txt("Rita i ett koordinatsystem grafen till en linjär funktion ", L, " där #", L, "(x)",
                              växande ? " > " : " < ", "0# för #x > ", d, "# ", "och #", L, "(x)",
                              växande ? " < " : " > ", "0# för #x < ", d, ".# ");
    const QString svar = Txt("Här ett exempel på svar. ", NyRad());
    const QString lösning =
        Txt(svar, "[Grafen till en linjär funktion är en rät linje, som här skall gå genom genom ", d, " på x-axeln. ",
            "Till höger om en lodrät linje genom denna punkt skall linjen ligga ",
            växande ? Txt("över x-axeln #(", L, "(x) > 0# när #x > ", d, ")# och till vänster under.")
                    : Txt("under x-axeln #(", L, "(x) < 0# när #x > ", d, ")# och till vänster över."),
            " Lutningen är valfri.] ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 8, 19);
    // Only the slope and the zero are stored; Nr27s works out the constant term from them.
    Plats(Nr).FigurParameterSvar = Txt(Taltext(k), "£", d);
}

void frmFunktionerPolynom::Nr27s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 2);
    const Heltal w = CInt(Bredd);
    const float k = static_cast<float>(f.Tal(1));
    const Heltal d = f.Heltal16(2);
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.Koordinatsystem(w);
    // The line is k(x - d), so its constant term is -d·k: k = 0.5 and d = 3 give 0.5x - 1.5. Using
    // the slope as read back keeps the crossing at d even if the stored text has rounded k.
    ks.FunktionsKurva(QStringLiteral("L"), w, k, -static_cast<float>(d) * k);
    ks.LodrätLinje(w, d, 0);
}

// --- 28: reading the intervals -----------------------------------------------------

void frmFunktionerPolynom::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const QString L = Funktionsbokstav(true);
    // Cases 1 to 4 cover both parabolas and both cubics; 5 and 6 only add another claimed interval
    // for 26.
    const Teckenkurva k = DraTeckenkurva(SH(1, 4));
    const QString fråga = Txt("Här visas en del av grafen till en funktion ", L, ". ",
                              "Uppskatta från denna graf i vilket/vilka intervall, som #", L,
                              "(x) > 0# respektive var #", L, "(x) < 0# ", NyRad());
    // The two rows: the sign outside (parabola) or right of the middle
    // zero and beyond x3 (cubic) first.
    const bool förstPositiv = k.n == 1 || k.n == 3;
    const char* r1 = förstPositiv ? "(x) > 0# för #" : "(x) < 0# för #";
    const char* r2 = förstPositiv ? "(x) < 0# för #" : "(x) > 0# för #";
    QString rad1, rad2;
    // A parabola has two outer intervals against one inner, a cubic two against two. Case 3 with
    // zeros -3, 0 and 2 gives > 0 for -3 < x < 0 and x > 2 in the first row, and < 0 for x < -3
    // and 0 < x < 2 in the second.
    if (k.n <= 2) {
        rad1 = Txt("#", L, r1, "x < ", k.x1, "# och för #x > ", k.x2, "# ");
        rad2 = Txt("#", L, r2, k.x1, " < x < ", k.x2, "# ");
    } else {
        rad1 = Txt("#", L, r1, k.x1, " < x < ", k.x2, "# och för #x > ", k.x3, "# ");
        rad2 = Txt("#", L, r2, "x < ", k.x1, "#  och för #", k.x2, " < x < ", k.x3, "# ");
    }
    const QString svar = Txt("ÓSvar:Ò ", rad1, NyRad(), rad2, NyRad());
    const QString lösning = Txt(svar, "[", L,
                                "(x) < 0 betyder ´´y är negativt´´, dvs grafen ligger under x-axeln. Gränserna mellan ",
                                "intervallen ligger där grafen passerar x-axeln.] ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
    SkrivFigurdata(Nr, k.data, k.data);
}

void frmFunktionerPolynom::Nr28f(Byte, const QString& Parameter, float Bredd) {
    RitaTeckenkurva(KommaTillpunkt(Parameter), Bredd, Lodräta::Inga);
}

void frmFunktionerPolynom::Nr28s(Byte, const QString& Parameter, float Bredd) {
    RitaTeckenkurva(KommaTillpunkt(Parameter), Bredd, Lodräta::Nollställena);
}

// --- 29: drawing a graph with given signs -------------------------------------------

void frmFunktionerPolynom::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const QString L = Funktionsbokstav(true);
    const Teckenkurva k = DraTeckenkurva(SH(1, 4));
    // The sign left of x1; it alternates at every zero.
    bool positiv = k.n == 1 || k.n == 4;
    // Each call writes one condition and flips the sign for the next, so the calls must run from
    // left to right, one for each interval. Case 1 with zeros -3 and 1 gives > 0 for x < -3, < 0
    // for -3 < x < 1 and > 0 for x > 1.
    const auto Villkor = [&](const QString& intervall) {
        const QString rad = Txt("#", L, positiv ? "(x) > 0# för #" : "(x) < 0# för #", intervall, "# ", NyRad());
        positiv = !positiv;
        return rad;
    };
    // Saved before the calls below start flipping positiv, since the solution describes the
    // leftmost interval.
    const bool vänsterPositiv = positiv;
    QString fråga = Txt("Skissa i ett koordinatsystem en graf, som uppfyller följande villkor ", NyRad());
    fråga += Villkor(Txt("x < ", k.x1));
    fråga += Villkor(Txt(k.x1, " < x < ", k.x2));
    // Only a cubic has this fourth interval; the last condition then starts at x3 instead of x2.
    if (k.n >= 3) fråga += Villkor(Txt(k.x2, " < x < ", k.x3));
    fråga += Villkor(Txt("x > ", k.n >= 3 ? k.x3 : k.x2));
    const QString lösning =
        Txt("[Här ett exempel på hur ditt svar skulle kunna se ut. ", NyRad(), "#", L,
            vänsterPositiv ? "(x) > 0# för #x < " : "(x) < 0# för #x < ", k.x1, "# ", " betyder att grafen skall ligga ",
            vänsterPositiv ? " över" : " under", " x-axeln i intervallet där #x < ", k.x1,
            "# (till vänster om lodräta linjen genom ", k.x1, " på x-axeln).]");
    // The short answer points to the example graph, as type 27's does; an
    // empty one would leave an answers-only sheet with the figure alone.
    SkrivUppgift(Nr, fråga, lösning, Txt("Här ett exempel på svar. ", NyRad()), 8, 11);
    SkrivFigurdata(Nr, k.data, k.data);
}

// The data has the same format as in 28 and needs the same lines through the zeros, so a change to
// Nr28s alters this figure too.
void frmFunktionerPolynom::Nr29s(Byte Nr, const QString& Parameter, float Bredd) { Nr28s(Nr, Parameter, Bredd); }

}  // namespace zok
