// Discovering the parabola: a table of values of y = x² + c plotted by hand
// (1), sketching c + bx - x² (2), and y = ax² for several a on a graphing
// calculator (3); Nr21 and Nr11s are the older forms of 1 and its figure.

#include "topics/andragradskurvan/andragradskurvan.h"
#include "topics/andragradskurvan/andragradskurvan_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace zok {

using namespace andragradskurvan;

namespace {

const QString LF = QStringLiteral("\n");

// The pairs (x,y) for x = -6..6 with |y| <= 6, ", " between them and " och "
// before the last.
QString Parlista(const std::function<long(long)>& y) {
    std::vector<QString> par;
    for (long x = -6; x <= 6; ++x) {
        const long v = y(x);
        if (std::labs(v) <= 6) par.push_back(Txt("(", x, ",", v, ")"));
    }
    QString P;
    const std::size_t n = par.size();
    for (std::size_t i = 0; i < n; ++i) {
        P += par[i];
        // Writing i + 2 < n instead of i < n - 2 matters because n is unsigned: with no pair or
        // one pair, n - 2 would wrap to a huge number. Of seven pairs, the first five get a comma,
        // the sixth " och " and the last nothing. An empty list gives an empty string.
        if (i + 2 < n) P += QStringLiteral(", ");
        else if (i + 2 == n) P += QStringLiteral(" och ");
    }
    return P;
}

// The parameter is the constant c alone, and the points are worked out again from it. The test on
// y is the one Parlista uses, so the dots drawn for Nr1 are the pairs its answer lists.
void RitaPunkterna(const QString& Parameter, float Bredd) {
    const double c = LäsTal(Parameter);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd); });
    for (int x = -6; x <= 6; ++x) {
        const double y = double(x) * x + c;
        if (std::abs(y) <= 6) penna([&] { k.PunktK(Bredd, x, y, QString(), 0); });
    }
    // The curve comes after the dots and gets the same c, with 1 and 0 as the coefficients of x²
    // and x, so it passes through each dot.
    penna([&] { k.FunktionsKurva(QStringLiteral("a"), Bredd, 1, 0, c); });
}

}  // namespace

constexpr Uppgiftshuvud kNr1 = Huvudet(
    60, "Rita grafen y = x² - 3  Upptäck parabeln ", "S3ystYTNE", 4, "C", false,
    "Inledning till grafer andra än linjer. Upptäck att #y = x² - a#  #(a heltal 2 < a < 7)# inte ger en rät "
    "linje. Vid linje får bara finnas x-termer, y-termer och tal. Grafen kallas parabel. Här ÓPLUSÒ x². ",
    false, true, true);

void frmAndragradsKurvan::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // With c in -6..-3 the table asked for, x from -3 to 3, fits the window exactly: x = 3 gives 9
    // + c, between 3 and 6, the lowest point is c itself, and x = 4 gives at least 10. A wider
    // range for c would make the listed pairs differ from the x values in the question.
    const long c = SlumpaHeltal(-6, -3, 0);
    const QString E = YEkvation(1, 0, float(c));
    const QString fråga = Txt("Beräkna utan hjälp av miniräknare, talpar med x-värden från -3 till 3 ur följande "
                              "samband mellan #x och y:# ",
                              LF, "#", E, "# ", LF,
                              "Pricka in talparen i ett koordinatsystem och rita hur du tycker grafen bör se ut. ",
                              NyRad());
    const QString P = Parlista([c](long x) { return x * x + c; });
    // The pairs are the short answer and also open the solution, which goes on to explain why they
    // do not lie on a line.
    const QString svar = Txt("Talpar: ", NyRad(), P, " ", LF);
    const QString lösning =
        Txt(svar, "(Obs att tex #(-2)·(-2) = Ó+Ò4# ", LF,
            "Punkterna hamnar inte ´´på linje´´. För att dom skall göra det, får det bara finnas x-termer, y-termer "
            "och tal. Här ",
            " finns x²-termer också. Denna typ av graf kallas ÓparabelÒ.) ", LF);
    SkrivUppgift(Nr, fråga, lösning, svar, 12, 10);
    // RitaPunkterna reads this as one number, so nothing but c may be stored here.
    Plats(Nr).FigurParameterSvar = Punkttext(c);
}

void frmAndragradsKurvan::Nr1s(Byte, const QString& Parameter, float Bredd) { RitaPunkterna(Parameter, Bredd); }
void frmAndragradsKurvan::Nr11s(Byte, const QString& Parameter, float Bredd) { RitaPunkterna(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr21 = Huvudet(
    60, "Rita grafen y = x² - 3 ", "E3ystYSTN", 2, "C", false,
    "Upptäck att #y = x² - 4# eller #y = 3 - x²# inte blir en rät linje. Vid linje får bara finnas x-termer, "
    "y-termer och tal. ",
    false, true, true);

void frmAndragradsKurvan::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    // Zero is left out, so the equation has a constant term and the sign of c can choose between
    // two forms of the curve.
    const long c = SlumpaHeltal(-5, 5, 0);
    // A positive c gives a parabola opening downwards with the number first, 4 - x² for c = 4; a
    // negative c gives x² followed by the number, as x² - 4 for c = -4. The vertex is at (0,c) in
    // both, on the side from which the curve crosses the x axis.
    const QString E = c > 0 ? Ekvation(1, QStringLiteral("y"), {}, 0.f, QStringLiteral("="), {}, float(c), {}, {},
                                       -1.f, QStringLiteral("x"), QStringLiteral("²"))
                            : YEkvation(1, 0, float(c));
    const QString fråga = Txt("Rita grafen till ekvationen ", LF, "#", E, "# ", LF);
    // The choice on the sign of c must be the same as in E above, or the pairs would belong to
    // another curve than the one in the question. For c = 4 the pairs go from (-3,-5) to (3,-5).
    const QString P = Parlista([c](long x) { return c > 0 ? c - x * x : x * x + c; });
    const QString svar = Txt("Exempel på punkter ", LF, P, " ", LF);
    const QString lösning =
        Txt(svar, "[Obs att tex #(-2)·(-2) = +4]# ", LF,
            "(Punkterna hamnar inte ´´på linje´´. För att dom skall göra det, får det bara finnas x-termer, "
            "y-termer och tal. Här finns x²-termer också.) ",
            LF);
    SkrivUppgift(Nr, fråga, lösning, svar, 12, 19);
    Plats(Nr).FigurParameterSvar = Punkttext(c);
}

constexpr Uppgiftshuvud kNr2 = Huvudet(
    150721, "Skissa a + bx - x² Förstå tecknet framför x²   ", "S123sytYTE", 5, "C", true,
    "Ta ut punkter och skissa uttryck av typen y = a +/- bx - x². Upptäck betydelsen av tecknet framför x².   ",
    false, true, false);

void frmAndragradsKurvan::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    long c, b;
    // The vertex of c + bx - x² is at x = b/2 with the height c + b²/4, and the condition draws
    // again when that is above the window's edge at 6. c = 5 and b = 2 give exactly 6 and are
    // kept; c = 5 and b = 3 give 7.25 and are not. b is not 0, so there is an x term to write.
    do {
        c = SH(3, 5);
        b = SH(-3, 3, 0);
    } while (double(b) * (double(b) / 2) + double(c) - (double(b) / 2) * (double(b) / 2) > 6);
    const QString E = Txt("y = ", Ekvation(float(c), {}, {}, float(b), QStringLiteral("x"), {}, -1.f,
                                           QStringLiteral("x"), QStringLiteral("² ")));
    const QString fråga = Txt("Skissa i ett koordinatsystem grafen till följande uttryck där y bestäms av både, "
                              "x²-term, x-term och ett tal. ",
                              NyRad(), E, " ", NyRad(), "Beräkna talparen själv eller med hjälp av miniräknare. ",
                              NyRad(), NyRad());
    QString lösning = QStringLiteral("Talpar: ");
    // Only pairs inside the window are listed. With b = 2 and c = 3 they run from (-2,-5) through
    // the top (1,4) to (4,-5); x = -3 and x = 5 both give -12 and are skipped.
    for (long x = -6; x <= 6; ++x) {
        const long y = b * x + c - x * x;
        if (std::labs(y) <= 6) lösning += Txt("(", x, ",", TalTillSträng(double(y), 2, false), ")  ");
    }
    lösning += Txt(NyRad(),
                   "x²-termen gör att det alltid blir en parabel. x-termer och tal ändrar bara dess form. Tecknet "
                   "framför x²-termen avgör om vändpunkten blir en ÓmaxpunktÒ eller ÓminpunktÒ. ",
                   "(´´Plus framför x²-termen ger en glad mun, minus ledsen mun.´´.) ");
    SkrivUppgift(Nr, fråga, lösning, QString(), 0, 78);
    // b is stored before c, and Nr2s reads them in that order. The coefficient -1 of x² is the
    // same for each draw and is therefore set in Nr2s itself.
    Plats(Nr).FigurParameterSvar = Txt(b, "£", c);
}

void frmAndragradsKurvan::Nr2s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    const Heltal b = f.TalSomHeltal(1), c = f.TalSomHeltal(2);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd); });
    penna([&] { k.FunktionsKurva(QStringLiteral("a"), Bredd, -1, b, c); });
}

constexpr Uppgiftshuvud kNr3 =
    Huvudet(150721, "Undersök y = ax² med olika värden på a  ", "S123sytYTE", 5, "C", true,
            "Undersök hur värdet på a i uttrycket y = ax² påverkar grafens utseende. ", false, true, false);

void frmAndragradsKurvan::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // a1 is 0.2, 0.3 or 0.4, so its curve is blunter than y = x². It is divided by 10.f to get a
    // fraction; whole-number division would give 0.
    const float a1 = float(SH(2, 4)) / 10.f;
    // a3 is -2, -4 or -5: a curve that opens downwards and is narrower than y = x². Together with
    // a1 and 1 it shows both effects the solution describes, the sign and the distance from zero.
    const long a3 = -SH(2, 5, 3);
    const QString fråga = Txt("Undersök med grafritande räknare hur utseendet på grafen till #y = ax²# förändras om "
                              "man prövar med olika värden på a. ",
                              NyRad());
    const QString lösning =
        Txt("De tre parablerna här i samma koordinatsystem visar dels att negativt tal framför x²-termen ger en "
            "parabel med en högsta punkt (´´ledsen mun´´). ",
            NyRad(),
            "Dels syns att ju närmare talet framför x² är noll dess trubbigare blir parabeln och alltså spetsigare "
            "parabel ju längre från noll talet är.");
    SkrivUppgift(Nr, fråga, lösning, QString(), 0, 78);
    // Nr3s takes a1 from field 1 and a3 from field 3, so these two must keep their places.
    Plats(Nr).FigurParameterSvar =
        Txt(Punkttext(a1), "£1£", a3, "£4£2£-1£", Taltext(16.f * a1), "£4£", a3);
}

void frmAndragradsKurvan::Nr3s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    const float a1 = float(f.Tal(1)), a3 = float(f.Tal(3));
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd); });
    // All three curves pass through the origin, as b and c are 0. The middle value is written 1.f
    // because a braced list in a range-for needs elements of one and the same type; a plain 1
    // would not compile beside the floats.
    for (const float a : {a1, 1.f, a3}) penna([&] { k.FunktionsKurva(QStringLiteral("a"), Bredd, a, 0, 0); });
    // The label points are fixed and lie outside their curves for each value that can be drawn. At
    // y = 3 the a1 curve is at x between about 2.7 and 3.9, left of 5; at y = 5 the curve of x² is
    // at about -2.2, right of -3; at y = -4 the a3 curve is at -1.4 or nearer the axis, right of
    // -2.5. Wider ranges in Nr3 would need these points checked again.
    penna([&] { k.PunktK(Bredd, 5, 3, Txt("a = ", Taltext(a1)), 0); });
    penna([&] { k.PunktK(Bredd, -3, 5, QStringLiteral("a = 1"), 0); });
    penna([&] { k.PunktK(Bredd, -2.5, -4, Txt("a = ", Taltext(a3)), 0); });
}

}  // namespace zok
