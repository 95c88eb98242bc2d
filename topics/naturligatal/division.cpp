// Short division of a three-, four- or five-digit number by one digit,
// going evenly (46 to 51), and division of numbers that end in zeros made
// simpler by cancelling the zeros (52, 53).
//
// Short-division figure data: "dividend£divisor£quotient", with a fourth
// field 0 in types 46 to 49. The figures write the division as a fraction:
// the dividend's digits over the bar, the divisor under it, "=" and, in an
// answer figure, the quotient worked out digit by digit with every remainder
// written small in front of the next digit and the digit that left it struck
// through.

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <vector>

namespace zok {

using naturligatal::kNivåer;
using naturligatal::kSkiljare;
using naturligatal::Rutnät;

namespace {

// Types 46 to 51: n digits of the dividend, the last drawn again until the
// divisor divides the number.
void GenereraKortDivision(Byte Nr, int n, bool rutnät) {
    const int divisor = SH(2, 9);
    std::vector<int> siffror;
    siffror.push_back(SH(1, 9));
    for (int i = 2; i < n; ++i) siffror.push_back(SH(0, 9));
    const int lägst = n == 5 ? 0 : 1;
    Långt början = 0;
    for (int s : siffror) början = 10 * början + s;
    Långt täljare = 0;
    do täljare = 10 * början + SH(lägst, 9);
    while (täljare % divisor != 0);
    const Långt kvot = täljare / divisor;

    // Types 46 to 49 write their numbers through the decimal number text
    // (the same digits for a whole number).
    const QString tT = n == 5 ? Txt(täljare) : TalTillSträng(täljare, 3, false);
    const QString tK = n == 5 ? Txt(kvot) : TalTillSträng(kvot, 4, false);
    const QString fråga = rutnät ? Txt("Utför den här divisionen ", NyRad())
                                 : Txt("Ställ upp och dividera utan hjälp av miniräknare talet #", tT, "# med ",
                                       divisor, " ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Kvoten #blir Ó", tK, "Ò# ");
    QString data = Txt(täljare, kSkiljare, divisor, kSkiljare, kvot);
    if (n < 5) data += Txt(kSkiljare, 0);
    Uppgiftsplats& p = Plats(Nr);
    if (rutnät) p.FigurParameter = data;
    p.FigurParameterSvar = data;
    SkrivUppgift(Nr, fråga, svar, svar, rutnät ? 0 : 7, 11);
}

// Where one figure puts its parts (x in columns, y in rows; i the digit
// from 1 at the left).
struct Divisionsform {
    int n;              // digits of the dividend
    int kolumner;       // of 12 rows
    double täljareDx, täljareY;      // digit i at (i + täljareDx, täljareY)
    double nämnareX, nämnareY;
    double likaX;                    // "=" at (likaX, 4.95)
    double strekSlut;                // the bar from (1.5, 5.5) to (strekSlut, 5.5)
    double kvotDx, kvotY;            // quotient digit i at (i + kvotDx, kvotY)
    double strykBredd;               // the stroke of digit i from (i + 1, 4) to (i + 1 + strykBredd, 5)
    double slutDy;                   // the figure ends this many widths below its top
};

constexpr Divisionsform kForm46{3, 11, 1, 4, 3, 6, 6.2, 5.5, 6, 5, 0.8, 0};
constexpr Divisionsform kForm47{3, 10, 1, 3.9, 3, 5.9, 6.2, 5.5, 6, 4.95, 0.8, 0.1};
constexpr Divisionsform kForm48{4, 13, 1, 3.9, 3.9, 5.9, 7.2, 6.5, 7, 4.95, 0.8, 0};
constexpr Divisionsform kForm50{5, 15, 0.9, 4, 3.9, 6, 8.2, 7.5, 7.9, 5, 1, 0};
constexpr Divisionsform kForm51{5, 15, 0.9, 3.9, 3.9, 5.9, 8.2, 7.5, 7.9, 4.95, 1, 0};

// Digit i (from 1) of a digit text; 0 past its end or for a character that is no digit.
int SiffraI(const QString& text, int i) {
    const QString c = TeckenPå(text, i);
    return c.size() == 1 && c[0].isDigit() ? c[0].digitValue() : 0;
}

void RitaDivision(const QString& Parameter, float BreddIn, const Divisionsform& f, bool svar) {
    const Figurdata d(Parameter);
    const QString täljare = d.Text(1);
    const double dv = d.Tal(2);
    const int D = dv >= 0 && dv <= 255 ? static_cast<int>(dv) : 0;
    const Rutnät g(BreddIn, f.kolumner, 12, 9);
    std::vector<int> siffror;
    for (int i = 1; i <= f.n; ++i) siffror.push_back(SiffraI(täljare, i));
    for (int i = 1; i <= f.n; ++i) g.Tal(i + f.täljareDx, f.täljareY, siffror[static_cast<std::size_t>(i - 1)]);
    g.Tal(f.nämnareX, f.nämnareY, D);

    if (svar && D > 0) {
        // Short division: each step's digit of the quotient and its remainder.
        std::vector<int> kvot, rest;
        int r = 0;
        for (int s : siffror) {
            const int delt = 10 * r + s;
            kvot.push_back(delt / D);
            r = delt % D;
            rest.push_back(r);
        }
        // A first digit below the divisor gives a quotient one digit shorter,
        // which fills the places from the first on.
        const std::size_t från = siffror[0] < D ? 1 : 0;
        for (std::size_t i = från; i < kvot.size(); ++i)
            g.Tal(static_cast<double>(i - från + 1) + f.kvotDx, f.kvotY, kvot[i]);
        for (int i = 1; i <= f.n; ++i) {
            const int rr = rest[static_cast<std::size_t>(i - 1)];
            if (rr == 0) continue;
            g.Storlek(6);
            g.Tal(i + 1.45, 3.2, rr);
            g.Tjocklek(2);
            g.Linje(i + 1, 4, i + 1 + f.strykBredd, 5);
        }
    }
    g.Storlek(10);
    g.Text(f.likaX, 4.95, QStringLiteral("="));
    g.Tjocklek(3);
    g.Linje(1.5, 5.5, f.strekSlut, 5.5);
    g.Tillbaka(f.slutDy * g.Bredd());
}

}  // namespace

constexpr Uppgiftshuvud kNr46{
    .version = 130321,
    .rubrik = "Ber. 267 / 3 uppställt i ett rutnät ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Dividera ett tresiffrigt naturligt tal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Uppgiften uppställd i ett rutnät.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr47{
    .version = 130321,
    .rubrik = "Ställ upp och beräkna 267 / 3  ",
    .sökmärken = Sök(kNivåer, 5, "CM"),
    .beskrivning = "Dividera ett tresiffrigt naturligt tal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Eleven skall göra uppställningen själv.  ",
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr48{
    .version = 130321,
    .rubrik = "Ber. 2268 / 3 uppställt i ett rutnät ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Dividera ett fyrsiffrigt naturligt tal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Uppgiften uppställd i ett rutnät.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr49{
    .version = 130321,
    .rubrik = "Ställ upp och beräkna 2268 / 3  ",
    .sökmärken = Sök(kNivåer, 5, "CM"),
    .beskrivning = "Dividera ett fyrsiffrigt naturligt tal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Eleven skall göra uppställningen själv. ",
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr50{
    .version = 130317,
    .rubrik = "Ber. 39270 / 3 uppställt i ett rutnät ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Dividera ett femsiffrigt naturligt tal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Uppgiften uppställd i ett rutnät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr51{
    .version = 130317,
    .rubrik = "Ställ upp och beräkna 39270 / 3  ",
    .sökmärken = Sök(kNivåer, 4, "CM"),
    .beskrivning = "Dividera ett femsiffrigt naturligt tal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Eleven skall göra uppställningen själv.  ",
    .harSvarsfigur = true,
};

void frmNaturligaTal::Nr46(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr46)) GenereraKortDivision(Nr, 3, true);
}
void frmNaturligaTal::Nr47(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr47)) GenereraKortDivision(Nr, 3, false);
}
void frmNaturligaTal::Nr48(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr48)) GenereraKortDivision(Nr, 4, true);
}
void frmNaturligaTal::Nr49(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr49)) GenereraKortDivision(Nr, 4, false);
}
void frmNaturligaTal::Nr50(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr50)) GenereraKortDivision(Nr, 5, true);
}
void frmNaturligaTal::Nr51(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr51)) GenereraKortDivision(Nr, 5, false);
}

void frmNaturligaTal::Nr46f(Byte, const QString& P, float B) { RitaDivision(P, B, kForm46, false); }
void frmNaturligaTal::Nr46s(Byte, const QString& P, float B) { RitaDivision(P, B, kForm46, true); }
// The answer figure of 47 ends a tenth of the width below its top.
void frmNaturligaTal::Nr47s(Byte, const QString& P, float B) { RitaDivision(P, B, kForm47, true); }
void frmNaturligaTal::Nr48F(Byte, const QString& P, float B) { RitaDivision(P, B, kForm48, false); }
void frmNaturligaTal::Nr48s(Byte, const QString& P, float B) { RitaDivision(P, B, kForm48, true); }
void frmNaturligaTal::Nr49s(Byte, const QString& P, float B) { RitaDivision(P, B, kForm48, true); }
void frmNaturligaTal::Nr50f(Byte, const QString& P, float B) { RitaDivision(P, B, kForm50, false); }
void frmNaturligaTal::Nr50s(Byte, const QString& P, float B) { RitaDivision(P, B, kForm50, true); }
void frmNaturligaTal::Nr51s(Byte, const QString& P, float B) { RitaDivision(P, B, kForm51, true); }

// --- Division of numbers that end in zeros ----------------------------------------------------

namespace {

struct Nolldivision {
    int d, n, m, t;
    Långt A, D, nPrim;
};

// d 3 to 9, n a three-digit multiple of d, m zeros in the denominator and
// t = m or m + 1 zeros after n in the numerator.
Nolldivision DraNolldivision() {
    Nolldivision x{};
    x.d = SH(3, 9);
    do x.n = SH(101, 999);
    while (x.n % x.d != 0);
    x.m = SH(1, 2);
    x.D = x.d * (x.m == 1 ? 10 : 100);
    x.t = SH(x.m, x.m + 1);
    x.A = x.n * (x.t == 1 ? 10 : x.t == 2 ? 100 : 1000);
    x.nPrim = x.t == x.m ? x.n : 10 * x.n;
    return x;
}

}  // namespace

constexpr Uppgiftshuvud kNr52{
    .version = 130422,
    .rubrik = "86100 / 70 = ? / 7 ",
    .sökmärken = Sök(kNivåer, 5, "CD"),
    .beskrivning = "Täljaren i bråket slutar på två eller tre nollor, nämnaren på en eller två. Beräkna täljaren så "
                   "att nämnaren blir ett ental. Förberedelse för hur man skall tänka vid div. utan miniräknare.  ",
};
constexpr Uppgiftshuvud kNr53{
    .version = 130422,
    .rubrik = "Hur beräkna 86100 / 70 utan miniräknare   ",
    .sökmärken = Sök(kNivåer, 5, "RK"),
    .beskrivning = "Täljaren i bråket slutar på två eller tre nollor, nämnaren på en eller två. Vilken division är "
                   "enklast att utföra (utan miniräknare) och som ger rätt svar direkt?  ",
};

void frmNaturligaTal::Nr52(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr52)) return;
    const Nolldivision x = DraNolldivision();
    const char* Z = x.m == 1 ? "0" : "00";
    const char* P = x.m == 1 ? "10" : "100";
    const QString svar = Txt("ÓSvar:Ò ", "Täljaren skall vara Ó", x.nPrim, "Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Vilket tal skall stå i täljaren i högra bråket för att bråken skall vara lika stora?", NyRad(),
                     "#ß", x.A, "÷", x.D, "¶ = ß?÷", x.d, "¶#  "),
                 Txt(svar, "(Både täljare och nämnare slutar på ", Z, " och kan divideras med ", P,
                     " Då blir bråket fortfarande lika stort. Det kallas att förkorta med ", P, ".) ", NyRad(),
                     NyRad()),
                 svar, 0, 11);
}

void frmNaturligaTal::Nr53(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr53)) return;
    const Nolldivision x = DraNolldivision();
    const QString a = Txt("ÓA/Ò Divisionen Óß", x.nPrim, "÷", x.d,
                          "¶Ò ger rätt svar eftersom både täljare och nämnare dividerats med ",
                          x.m == 1 ? "10. " : "100. ");
    const QString b = Txt("ÓB/Ò Kvoten blir Ó", x.nPrim / x.d, "Ò  ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Du skall utföra divisionen ß", x.A, "÷", x.D, "¶ utan miniräknare. ", NyRad(),
                     "ÓA/Ò Vilken division kan du göra som är enklare och som ger rätt svar direkt? ", NyRad(),
                     "ÓB/Ò Vad blir svaret? ", NyRad()),
                 Txt("ÓSvar:Ò ", NyRad(), a, "(Förkortning ändrar inte bråkets värde.) ", NyRad(), b),
                 Txt("ÓSvar:Ò ", a, NyRad(), b), 2, 11);
}

}  // namespace zok
