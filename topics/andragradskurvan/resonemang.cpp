// Reasoning on zeros, symmetry and vertex: why y = x² + d has no zeros (12),
// the symmetry line through two points at the same height (13), two
// symmetric points of a parabola without zeros (14) and its vertex (15);
// Nr32 is an older method.

#include "topics/andragradskurvan/andragradskurvan.h"
#include "topics/andragradskurvan/andragradskurvan_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace andragradskurvan;

namespace {

// Shared settings of 12-15 and Nr32, none of which has a figure or uses the calculator; the list
// form is the plain one.
constexpr Uppgiftshuvud Resonemang(const char* rubrik, int svårighet, const char* beskrivning) {
    return Huvudet(150724, rubrik, "S123sytYTE", svårighet, "C", false, beskrivning, false, false, false);
}

const char* const kXKvadrat = "x² är ett tal som multipliceras med sig själv. Resultatet blir ett positivt tal vare "
                              "sig x är positivt eller negativt. ";

// y = x² + bx + c without zeros: b and c from -10..10 without -1, 0, 1
// until b²/4 - c < 0; E the right-hand side, F the form x·(x + b) + c.
struct UtanNollställen {
    // b and c have no value until DraUtanNollställen fills them. E lacks the "y = " that F
    // includes, so the texts must add it in front of E but not in front of F.
    long b, c;
    QString E, F;
};

UtanNollställen DraUtanNollställen() {
    UtanNollställen u;
    // The condition means that c is greater than b²/4, so an accepted c is always positive and b
    // is at most 6 in size. For b = 4, c = 4 is rejected because the curve would touch the x-axis,
    // and c = 5 is the first that passes. Keeping 0 and ±1 out of b guarantees an x-term with a
    // written coefficient.
    do {
        u.b = SH(-10, 10, -1, 0, 1);
        u.c = SH(-10, 10, -1, 0, 1);
    } while (!(double(u.b) * double(u.b) / 4 - double(u.c) < 0));
    const QString x = QStringLiteral("x");
    u.E = Ekvation(1, x, QStringLiteral("²"), float(u.b), x, {}, float(u.c), {}, {});
    // F is put together by hand with the sign and the absolute value apart. For b = -4 and c = 7
    // it reads y = x·(x - 4) + 7, while E reads x² - 4x + 7.
    u.F = Txt("y = x·(x", u.b < 0 ? " - " : " + ", std::labs(u.b), u.c < 0 ? ") - " : ") + ", std::labs(u.c));
    return u;
}

}  // namespace

constexpr Uppgiftshuvud kNr12 = Resonemang("Varför saknar y =x²+4 nollställen?   ", 4,
                                           "Inse att och varför vissa parabler saknar nollställen. ");

void frmAndragradsKurvan::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // d is positive and x² is at least 0, so y never falls below d. The solution names that bound
    // and then repeats the general answer.
    const long d = SH(2, 12);
    const QString fråga = Txt("Varför saknar ekvationen ", NyRad(), "#y = x² + ", d, "# ", " nollställen? ", NyRad(),
                              NyRad());
    const QString svar = Txt(kXKvadrat, "y är summan av två positiva tal och kan aldrig bli noll. ", NyRad());
    const QString lösning =
        Txt(kXKvadrat, "y är summan av två positiva tal och kan aldrig bli noll (här t.ex. aldrig bli mindre än ", d,
            "). ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 78);
}

constexpr Uppgiftshuvud kNr13 =
    Resonemang("Parabel genom (2,7) o (10,7) Sym.linje?   ", 3,
               "Alla par av punkter med samma y-koordinat på en parabel kan ge symmetrilinjens x-värde. ");

void frmAndragradsKurvan::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const long x1 = SH(-4, 5, 0);
    // x2 is at least 8, so the printed sum x1 + x2 never needs brackets around its second term.
    // Only x1 can be negative.
    const long x2 = SH(x1 + 12, x1 + 19);
    // Dividing by 2.f keeps the half when the sum is odd: -3 and 10 give 3.5. One decimal is
    // therefore enough in the answer. The height y plays no part in the result; it only has to be
    // the same for both points.
    const float xs = float(x1 + x2) / 2.f;
    const long y = SH(-10, 10, 0);
    const QString s = TalTillSträng(xs, 1, false);
    const QString fråga = Txt("Punkterna ", Talpar(x1, y), " och ", Talpar(x2, y), " ligger på en parabel. ",
                              NyRad(), "Ge ekvationen för parabelns symmetrilinje. ", NyRad(), NyRad());
    const QString lösning =
        Txt("Punkterna har samma y-värde d.v.s. ligger på ´´samma höjd´´ i koordinatsystemet. ",
            "Medelvärdet av x-värdena blir x-koordinaten för symmetrilinjen eftersom parabeln är symmetrisk. ",
            NyRad(), "#ß", x1, " + ", x2, "÷ 2 ¶ = ", s, "# ", NyRad(), "ÓSvar:Ò Symmetrilinjens ekvation #är x = ",
            s, "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Symmetrilinjens ekvation #ärÓ x = ", s, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 78);
}

constexpr Uppgiftshuvud kNr14 = Resonemang(
    "HUR hittas sym.punkter till ekv utan nollst.   ", 5,
    "Här visas en metod att till ALLA parabeler som har x²-term och x-term (och oftast? känd term) hitta två "
    "motsvarande symmetripunkter. ");

void frmAndragradsKurvan::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    // In the form x·(x + b) + c one factor is zero at x = 0 and the other at x = -b, so both give
    // y = c. For b = -4 and c = 7 the points are (0, 7) and (4, 7). As b is never 0, they are
    // always two different points.
    const UtanNollställen u = DraUtanNollställen();
    const QString fråga =
        Txt("Ekvationen ", NyRad(), "#y = ", u.E, "# ", NyRad(),
            "saknar nollställen. Symmetrilinjen kan alltså inte bestämmas med hjälp av nollställen.", NyRad(),
            "Ekvationen kan skrivas på följande sätt", NyRad(), "#", u.F, " # ", NyRad(),
            "Beräkna talparen som fås dels om x = 0 och dels x = ", -u.b, " ", NyRad(),
            "Hur ligger motsvarande punkter i koordinatystemet? ", NyRad(), NyRad());
    const QString svar = Txt("ÓSvar:Ò Koordinaterna blir ", NyRad(), "Ó", Talpar(0, u.c), "Ò och Ó",
                             Talpar(-u.b, u.c), "Ò ", NyRad(),
                             "De ligger på Ósamma ´´höjd´´Ò på grafen, som är en parabel. ", NyRad());
    const QString lösning =
        Txt(svar, "(Medelvärdet av dem är alltså vändpunktens x-koordinat eftersom parabeln är symmetrisk.) ",
            NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 78);
}

constexpr Uppgiftshuvud kNr15 =
    Resonemang("Beräkna vändpunkten. Inga nollställen    ", 5,
               "Givet ekvation för parabel utan nollställen. Beräkna vändpunktens koordinater. ");

void frmAndragradsKurvan::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const UtanNollställen u = DraUtanNollställen();
    const float b = float(u.b), c = float(u.c);
    // The vertex lies midway between the symmetric points 0 and -b, and putting it into the
    // equation gives yv = c - b²/4. For b = 3 and c = 5, xv = -1.5 and yv = -4.5 + 2.25 + 5 =
    // 2.75. Halves and quarters are the finest parts that occur, so one decimal for x and two for
    // y show the exact values.
    const float xv = -b / 2.f;
    const float yv = b * xv + xv * xv + c;
    const QString slut = Txt(u.c < 0 ? " - " : " + ", std::labs(u.c));
    const QString X = Taltext(xv), XP = Txt("(", X, ")");
    const float bx = b * xv;
    QString rader;
    // A negative b gives a positive xv and a first row without brackets, such as 2·2 - 4·2 + 7. A
    // positive b gives a negative xv, which is written in brackets with a plus sign before the
    // b-term.
    if (xv >= 0)
        rader += Txt("#y = ", X, "·", X, " - ", std::labs(u.b), "·", X, slut, "# ", NyRad());
    else
        rader += Txt("#y = ", XP, "·", XP, " + ", u.b, "·", XP, slut, "# ", NyRad());
    // Only a negative xv needs this extra row, where the product is still in brackets: 2.25 +
    // (-4.5) + 5. The next row removes the brackets and writes 2.25 - 4.5 + 5.
    if (xv < 0) rader += Txt("#y = ", Taltext(xv * xv), " + (", Taltext(bx), ")", slut, "# ", NyRad());
    // bx equals -b²/2 and is thus negative for each b that can be drawn, so this row shows a
    // subtraction of its absolute value.
    rader += Txt("#y = ", Taltext(xv * xv), bx >= 0 ? " + " : " - ", Taltext(std::fabs(bx)), slut, "# ", NyRad());
    const QString fråga =
        Txt("Beräkna vändpunktens koordinater för parabeln ", NyRad(), "#y = ", u.E, "# ", NyRad(), " ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Vändpunktens koordinater #ärÓ ", Talpar(xv, yv, 2, false), "Ò# ", NyRad());
    const QString lösning =
        Txt("Ekvationen kan skrivas ", NyRad(), "#", u.F, " # ", NyRad(), "Talparen Ó", Talpar(-u.b, u.c), "Ò och Ó",
            Talpar(0, u.c), "Ò ", "är två punkter, som ligger symmetriskt på parabeln. ", NyRad(),
            "x-koordinaten för vändpunkten: ", NyRad(), "#ß", -u.b, " + ", 0, "÷", 2, "¶ = ",
            TalTillSträng(xv, 1, false), "# ", NyRad(), "y-koordinaten från ekvationen: ", NyRad(), rader, "#",
            "y = ", TalTillSträng(yv, 2, false), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 8, 78);
}

constexpr Uppgiftshuvud kNr32 = Resonemang("Vilka a-värden ger y = a - x² två nollst.?   ", 4,
                                           "Fråga hur många nollställen y = a - x² har om a < 0, a = 0 eller a > 0 ");

void frmAndragradsKurvan::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const long d = SH(2, 12);
    // f chooses between y = a - x² and y = a + x². g decides whether a < 0 stands under A or under
    // C, while a = 0 is under B in both orders.
    const long f = SH(1, 2);
    const long g = SH(1, 2);
    const QString fall = g == 1 ? Txt("ÓA/Ò a < 0 ", NyRad(), "ÓB/Ò a = 0 ", NyRad(), "ÓC/Ò a > 0 ", NyRad())
                                : Txt("ÓA/Ò a > 0 ", NyRad(), "ÓB/Ò a = 0 ", NyRad(), "ÓC/Ò a < 0 ", NyRad());
    const QString fråga = Txt("Hur många nollställen har grafen till ", f == 1 ? "#y = a - x²# " : "#y = a + x²# ",
                              " om ", NyRad(), fall, NyRad());
    const QString lösning =
        Txt("x² är alltid ett positivt tal eller noll (om x = 0). ",
            "y är summan av två positiva tal och kan aldrig bli noll (här t.ex. aldrig bli mindre än ", d, "). ",
            NyRad());
    SkrivUppgift(Nr, fråga, lösning, QString(), 6, 78);
}

}  // namespace zok
