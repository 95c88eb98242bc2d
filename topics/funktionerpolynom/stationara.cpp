// What a zero of the derivative tells (62), and the kind of a stationary
// point from the derivative's signs on either side: a maximum or a minimum
// (63), a terrace point (64).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace funktionerpolynom;

namespace {

// Makes three exercises on what a zero of the derivative says about the graph. The first goes from
// the zero to the possible kinds of point, or back from a named kind to the derivative's value.
// The other two share Villkorsfråga, which states the zero and the signs on either side: opposite
// signs give a maximum or a minimum, equal signs a terrace point. In each of those two a single
// random flag steers both question and answer, which keeps them in agreement.
constexpr Uppgiftshuvud kNr62 =
    Huvudet(70, "Vad berättar f '(7) = 0 om f(x)? ", 4, "BD", false,
            "För f(x) gäller #f '(3) = 0.# Slutsats? Alternativt:  Max-, Min- eller Terrasspunkt för f(x) då #x = 4#. "
            "Ange f '(4)  ");
constexpr Uppgiftshuvud kNr63 =
    Huvudet(70, "g'(4)=0  g'(x<4)>0 g'(x>4)<0 -> Max/Min ", 5, "B", false,
            "Här ges att derivatan är noll för ett visst x-värde. Vidare att derivatan är större/mindre än noll ´´runt "
            "om´´ detta x-värde. Slutsats här antingen max eller min på funktionens graf.");
constexpr Uppgiftshuvud kNr64 =
    Huvudet(70, "g'(4)=0  g'(x<4)>0 g'(x>4)>0 -> Terrass ", 5, "B", false,
            "Här ges att derivatan är noll för ett visst x-värde. Vidare att derivatan är större/mindre än noll ´´runt "
            "om´´ detta x-värde. Slutsats här terrassvärde.");

// The question of 63 and 64 with the signs left of and right of a.
QString Villkorsfråga(const QString& L, Heltal a, bool vänsterPositiv, bool högerPositiv, const char* begäran) {
    const QString D = Prim(L);
    // Each flag governs one side of a, the left one first. With a = 4 the pair true, false reads
    // as positive for x < 4 and negative for x > 4.
    return Txt("För funktionen ", L, "(x) gäller att  ", "#", D, "'(", a, ") = 0.# ", NyRad(), "#", D,
               vänsterPositiv ? "'(x) > 0# för #x < " : "'(x) < 0# för #x < ", a, "# och ", NyRad(), "#", D,
               högerPositiv ? "'(x) > 0# för #x > " : "'(x) < 0# för #x > ", a, ".#", NyRad(), begäran);
}

}  // namespace

void frmFunktionerPolynom::Nr62(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr62)) return;
    const QString L = Funktionsbokstav(true);
    const QString D = Prim(L);
    const Heltal a = SH(2, 9);
    QString fråga, A;
    // Either the zero of the derivative is given and its meaning asked for, or the kind of point
    // is given and the derivative's value asked for.
    if (SH(1, 2) == 1) {
        fråga = Txt("För funktionen ", L, "(x) gäller att #", D, "'(", a, ") = 0.# Vad ´´berättar´´ det om funktionen ",
                    L, "? ");
        // The zero alone does not tell the kinds apart, so the answer has to name all three.
        A = Txt("I den punkt på funktionens graf, där x-koordinaten är ", a,
                ", har grafen Ómax-, min-, eller terrasspunktÒ (lutning noll). ");
    } else {
        const Heltal k = SH(1, 3);
        // The kind only varies the wording. The derivative is 0 at all three, so the answer below
        // does not depend on k.
        const char* P = k == 1 ? "maximi" : k == 2 ? "minimi" : "terrass";
        fråga = Txt("På grafen till funktionen ", L, "(x) är det en ", P, "punkt där  #x = ", a, ".#", "Ange värdet på #",
                    D, "'(", a, ").# ");
        A = Txt("Ó", D, "'(", a, ") =  0Ò ");
    }
    const QString svar = Txt("ÓSvar:Ò ", A, " ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr63(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr63)) return;
    const Heltal a = SH(2, 9);
    const QString L = Funktionsbokstav(true);
    const bool max = SH(1, 2) == 1;
    // Opposite flags make the derivative change sign at a: plus then minus for a maximum, minus
    // then plus for a minimum.
    const QString fråga =
        Villkorsfråga(L, a, max, !max, "Vad ´´berättar´´ detta om funktionens graf? Motivera ditt svar. ");
    // Both phrases stop just before the comparison sign, so that either can describe either side
    // of a. The # they open is closed by the text that follows a.
    const QString plus = Txt("Derivatan större än noll (dvs positiv) för #x ");
    const QString minus = Txt("Derivatan mindre än noll (dvs negativ) för #x ");
    QString W = Txt("Derivatan är noll när #x = ", a, ".# Det innebär att funktionens graf har extrempunkt då #x = ", a,
                    ".# ", NyRad());
    // Both branches explain the left side before the right, in the order of the question. For a
    // maximum at a = 4 the graph goes uphill for x < 4 and downhill for x > 4.
    if (max)
        W += Txt(plus, "< ", a, "# innebär positiv lutning (´´uppförsbacke´´) till vänster fram till punkten. ", NyRad(),
                 minus, "> ", a, "# innebär negativ lutning (´´nedförsbacke´´) till höger efter punkten. ", NyRad());
    else
        W += Txt(minus, "< ", a, "# innebär negativ lutning (´´nedförsbacke´´) till vänster fram till punkten. ", NyRad(),
                 plus, "> ", a, "# innebär positiv lutning (´´uppförsbacke´´) till höger efter punkten. ", NyRad());
    // Appended to the explanation for the solution and used alone as the short answer.
    const QString R = Txt("ÓSvar:Ò Funktionens graf har, där #x = ", a, ",# en extrempunkt, som är en Ó",
                          max ? "maximipunkt" : "minimipunkt", "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, W + R, R, 0, 16);
}

void frmFunktionerPolynom::Nr64(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr64)) return;
    const Heltal a = SH(2, 9);
    const QString L = Funktionsbokstav(true);
    // True for a function that grows on both sides of a, false for one that falls on both.
    const bool växande = SH(1, 2) == 1;
    // The same flag passed twice gives both sides one sign. The function then passes a without
    // turning, which rules out a maximum and a minimum.
    const QString fråga =
        Villkorsfråga(L, a, växande, växande, "Vad ´´berättar´´ detta om funktionen? Motivera ditt svar. ");
    QString W = Txt("Derivatan är noll när #x = ", a, ".# Det innebär att funktionen har extremvärde då #x = ", a, ".# ",
                    NyRad());
    if (växande)
        W += Txt("Derivatan större än noll (dvs positiv) för både #x < ", a, "# och #x > ", a,
                 "# innebär att funktionen är växande både ´´före och efter´´ extremvärdet. ", NyRad());
    else
        W += Txt("Derivatan mindre än noll (dvs negativ) för både #x < ", a, "# och #x > ", a,
                 "# innebär att funktionen är avtagande både ´´före och efter´´ extremvärdet.´ ", NyRad());
    const QString R = Txt("ÓSvar:Ò Funktionen har, där #x = ", a, ",# ett extremvärde, som är ett Ó", "terrassvärde",
                          "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, W + R, R, 0, 18);
}

}  // namespace zok
