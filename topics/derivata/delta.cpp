// Types 5-10: the delta notation. What Δx and Δy mean (5), computing one
// between two given points (6), the slope formula with delta symbols (7),
// why it is a difference quotient (8), and Δy/Δx between two points of a
// line (9) or of a parabola (10).

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <algorithm>
#include <cstdlib>

namespace zok {

using namespace derivata;

namespace {

constexpr Långt kVersion = 70;

// m - n worked out: "3 - (-2) = 3 + 2 = 5", "-2 - 3 = -5".
QString Differens(long m, long n) {
    QString t = Txt(m, " - ");
    // Zero takes the plain branch, giving "3 - 0 = 3". Just a negative n needs brackets and the
    // extra step with the sign turned. A negative m stands first in the expression and is left
    // bare.
    if (n >= 0)
        t += Txt(n);
    else
        t += Txt("(", n, ")", " = ", m, " + ", -n);
    return t + Txt(" = ", m - n);
}

// The quotient to at most two decimals.
QString Kvot(long dy, long dx) { return TalTillSträng(static_cast<Enkel>(double(dy) / double(dx)), 2, false); }

// x2 - x1 with a negative x1 in brackets and the subtraction undone:
// "2 - (-2) = 2 + 2".
QString MinusFörsta(long x2, long x1) {
    // Unlike Differens this leaves out the result, so the caller adds " = " and the difference
    // itself. Zero counts as not negative and gets no brackets.
    return x1 >= 0 ? Txt(x2, " - ", x1) : Txt(x2, " - (", x1, ") = ", x2, " + ", -x1);
}

}  // namespace

constexpr Uppgiftshuvud kNr5 = {
    .version = kVersion,
    .rubrik = "Deltasymbolens betydelse  ",
    .sökmärken = Sök("TEN", 2, "BT"),
    .miniräknare = false,
    .beskrivning = "Två punkter på en graf ´´namngivna´´. Vad betyder Ðx (alt Ðy) i detta speciella fall? ",
};

void frmDerivata::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString F = Funktionsbokstav();
    // One draw picks the symbol, the coordinate letter and the pair of differences together, so
    // the question and the answer speak of the same axis.
    const bool x = SH(1, 2) == 1;
    const QString D = x ? QStringLiteral("Ðx") : QStringLiteral("Ðy");
    const QString V = x ? QStringLiteral("x") : QStringLiteral("y");
    const QString E = x ? QStringLiteral("#x¿1« - x¿2« eller x¿2« - x¿1«#") : QStringLiteral("#y¿1« - y¿2« eller y¿2« - y¿1«#");
    const QString fråga = Txt("Punkterna (x¿1«,y¿1«) och (x¿2«,y¿2«) tillhör en funktion ", F,
                              ". Vad menas i matematiken i detta fall med uttrycket ", D, "? ", NyRad());
    const QString svar = Txt("Med ", D, " menas differensen mellan två ", V, "-värden. I detta fall alltså ", E, ". ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr6 = {
    .version = kVersion,
    .rubrik = "Ber. deltaX (el. Y)  mellan givna pkter  ",
    .sökmärken = Sök("TEN", 2, "C"),
    .miniräknare = false,
    .beskrivning = "Två punkter på en graf givna. Beräkna Ðx alt Ðy i detta fall.  ",
    .listform = {.egenText = "Ber. Ðx (el. Ðy)  mellan givna pkter "},
};

void frmDerivata::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString F = Funktionsbokstav();
    // The four coordinates are drawn in a chain, each later draw being given the values already
    // drawn. The order therefore matters: a coordinate has to exist before it can be passed on.
    const long x1 = SH(-5, 5);
    const long y1 = SH(-5, 5, x1);
    const long x2 = SH(-5, 5, x1, y1);
    const long y2 = SH(-5, 5, x1, y1, x2);
    const bool x = SH(1, 2) == 1;
    const QString D = x ? QStringLiteral("Ðx") : QStringLiteral("Ðy");
    const QString V = x ? QStringLiteral("x") : QStringLiteral("y");
    // From here the text no longer needs to know which axis was chosen: p is the coordinate of the
    // first point and q that of the second.
    const long p = x ? x1 : y1, q = x ? x2 : y2;
    const QString fråga = Txt("Punkterna ", Talpar(x1, y1), " och ", Talpar(x2, y2), " tillhör en funktion ", F, ". ",
                              NyRad(), "Beräkna ", D, " i detta fall. ", NyRad());
    // Both signs are given as answers, since the question doesn't say which point comes first.
    // With p = -2 and q = 3 the answer is 5 or -5.
    const QString svar = Txt("ÓSvar: #", D, " = ", q - p, "#Ò eller #Ó", D, " = ", p - q, "Ò# ", NyRad());
    // Differens writes the two orders out. For p = -2 and q = 3 they become "-2 - 3 = -5" and "3 -
    // (-2) = 3 + 2 = 5", so the solution names them in the opposite order to the answer line.
    const QString lösning = Txt("Med ", D, " menas differensen mellan två ", V, "-värden. I detta fall alltså #",
                                Differens(p, q), "# eller #", Differens(q, p), ".# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr7 = {
    .version = kVersion,
    .rubrik = "Skriv k-formeln med deltasymboler ",
    .sökmärken = Sök("TEN", 2, "BD"),
    .miniräknare = false,
    .beskrivning = "Skriv k-formeln med deltasymboler.  ",
};

// Nothing is drawn: the question and the answer are fixed, and the answer also serves as the
// solution. An index is written between ¿ and «, which keeps the 1 and 2 apart from the text after
// them.
void frmDerivata::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString fråga = Txt("k-formeln för en linjes lutning lyder #k = ßy¿2« - y¿1«÷x¿2« - x¿1«¶.# ",
                              "Skriv formeln med hjälp av matematikens Ð-symbol. ", NyRad());
    const QString svar = Txt("ÓSvar:Ò k-formeln kan skrivas #Ók = ßÐy÷Ðx¶Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr8 = {
    .version = kVersion,
    .rubrik = "Begreppet differenskvot ",
    .sökmärken = Sök("TEN", 2, "BDT"),
    .miniräknare = false,
    .beskrivning = "Förklara varför k-formeln kan kallas en differenskvot / ändringskvot. ",
};

void frmDerivata::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const QString fråga = Txt("k-formeln, #k = ßy¿2« - y¿1«÷x¿2« - x¿1«¶#, för en linjes lutning, kan kallas en ",
                              "´´ändringskvot´´ eller ´´differenskvot´´. Varför? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Ändringen från ett tal till ett annat är differensen mellan talen (minus). ",
                             "Både täljare och nämnare är differenser. Bråket ger vid division en kvot som svar. ",
                             NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr9 = {
    .version = kVersion,
    .rubrik = "DeltaY/DeltaX ger k för en linje ",
    .sökmärken = Sök("TEN", 3, "BC"),
    .miniräknare = true,
    .beskrivning = "Inse att Ðy/Ðx mellan två punkter på en linje ger k för linjen.  ",
    .listform = {.egenText = "Ðy/Ðx ger k för en linje "},
};

void frmDerivata::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const long x1 = SH(2, 6);
    // The second point is made by adding positive steps to the first. That keeps dx and dy
    // positive, so the working can write plain subtractions without brackets and the quotient has
    // a nonzero denominator.
    const long x2 = x1 + SH(1, 5, 3);
    const long y1 = SH(1, 6, x1);
    const long y2 = y1 + SH(1, 8);
    // With the points (2, 3) and (6, 10) this gives dx = 4 and dy = 7, and K shows 1.75.
    const long dx = x2 - x1, dy = y2 - y1;
    const QString K = Kvot(dy, dx);
    const QString fråga = Txt("Punkterna ", Talpar(x1, y1), " och ", Talpar(x2, y2),
                              " ligger på en linje i ett koordinatsystem. ", NyRad(), "#A/ Beräkna Ðx #", NyRad(),
                              "#B/ Beräkna Ðy #", NyRad(), "C/ Beräkna #differenskvoten Ðy/Ðx #", NyRad(),
                              "D/ Vilken egenskap hos linjen har du beräknat? ");
    const QString W = Txt("#Ðx = ", x2, " - ", x1, " = ", dx, "# ", NyRad(), "#Ðy = ", y2, " - ", y1, " = ", dy, "# ",
                          NyRad(), "#Ðy/Ðx = ", dy, "/", dx, " = ", K, "# ", NyRad());
    const QString S = Txt("ÓSvar: ", NyRad(), "#A/ Ðx = ", dx, "# ", NyRad(), "#B/ Ðy = ", dy, "# ", NyRad(),
                          "#C/ Ðy/Ðx = ", K, "# ", NyRad(), "D/ Differenskvoten ger k för linjen.Ò ", NyRad());
    // W holds the working and S the lettered answers. The solution is the two joined, so the
    // answers there are always the same text as the short answer.
    SkrivUppgift(Nr, fråga, W + S, S, 2, 99);
}

constexpr Uppgiftshuvud kNr10 = {
    .version = kVersion,
    .rubrik = "DeltaY/DeltaX ger medellutn. för en graf ",
    .sökmärken = Sök("TEN", 3, "CB"),
    .miniräknare = true,
    .beskrivning = "Inse att Ðy/Ðx mellan två punkter på en graf ger medellutningen för grafen i intervallet "
                   "#x¿1« æ x æ x¿2«#.  ",
    .listform = {.egenText = "Ðy/Ðx ger medellutn. för en graf"},
};

void frmDerivata::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    // The first point starts to the left of the y-axis and above the x-axis, and the second lies
    // to its right and below the x-axis. So dx is positive and dy negative at this stage, and
    // neither can be 0.
    long x1 = SH(-3, -1);
    long x2 = x1 + SH(1, 5, 3);
    long y1 = SH(1, 9);
    long y2 = SH(-9, -1, y1, -y1);
    // Half the time both points are mirrored through the origin. Both differences change sign and
    // the quotient stays: (-2, 5) and (2, -3) give -8/4 = -2, and the mirrored (2, -5) and (-2, 3)
    // give 8/(-4) = -2. All four signs must turn together, and before dx and dy are formed.
    if (SH(1, 2) == 1) {
        x1 = -x1, y1 = -y1, x2 = -x2, y2 = -y2;
    }
    const long dx = x2 - x1, dy = y2 - y1;
    const QString K = Kvot(dy, dx);
    const QString fråga = Txt("Punkterna ", Talpar(x1, y1), " och ", Talpar(x2, y2),
                              " ligger på grafen till en andragradsfunktion f. ", NyRad(), "#A/ Beräkna Ðx #", NyRad(),
                              "#B/ Beräkna Ðy #", NyRad(), "#C/ Beräkna Ðy/Ðx #", NyRad(),
                              "D/ Vilken egenskap hos grafen har du beräknat? ");
    // One subtraction in the working always meets a negative first coordinate: x1 without the
    // mirroring, y1 with it. For the points above that is "2 - (-2) = 2 + 2 = 4" for Ðx, or "3 -
    // (-5) = 3 + 5 = 8" for Ðy.
    const QString W = Txt("#Ðx = ", MinusFörsta(x2, x1), " = ", dx, "# ", NyRad(), "#Ðy = ", MinusFörsta(y2, y1),
                          " = ", dy, "# ", NyRad(), "#Ðy/Ðx = ß", dy, "÷", dx, "¶ = ", K, "# ", NyRad());
    // After the mirroring x2 is smaller than x1, so the interval is put in order with min and max.
    // The points (2, -5) and (-2, 3) still give the interval from -2 to 2.
    const QString S = Txt("ÓSvar: ", NyRad(), "#A/ Ðx = ", dx, "# ", NyRad(), "#B/ Ðy = ", dy, "# ", NyRad(),
                          "#C/ Ðy/Ðx = ", K, "# ", NyRad(), "D/ Ðy/Ðx ger medellutningen för grafen i intervallet # ",
                          std::min(x1, x2), " æ x æ ", std::max(x1, x2), "#.Ò ", NyRad());
    SkrivUppgift(Nr, fråga, W + S, S, 2, 98);
}

}  // namespace zok
