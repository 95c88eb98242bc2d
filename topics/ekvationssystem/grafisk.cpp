// Graphical solution: two lines through the solution point in the
// coordinate system from -6 to 6, read off (12, 13) or drawn by the pupil
// (14, 15). The lines travel to the figure as "k1£m1£k2£m2".

#include "topics/ekvationssystem/ekvationssystem.h"
#include "topics/ekvationssystem/ekvationssystem_intern.h"

#include "core/delbarhet.h"
#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "core/yta.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace zok {

using namespace ekvationssystem;

namespace {

const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// One line y = k·x + m and its standard form a·x + b·y = c.
struct Linje {
    Enkel k = 0, m = 0;
    long a = 0, b = 0, c = 0;
    QString Standard() const { return Ekv({{double(a), kX}, {double(b), kY}, Lika(), {double(c)}}); }
    QString Lutning() const { return Ekv({{1, kY}, Lika(), {k, kX}, {m}}); }
};

// The multiplier d made to give a positive x coefficient, and the whole
// numbers a = -k·d, b = d, c = m·d. The products are whole up to the
// rounding of single precision, and are rounded to the whole numbers they
// stand for: a residue such as 0,999999 never reaches the page.
Linje Standardform(Enkel k, Enkel x0, Enkel y0, long d) {
    Linje l;
    l.k = k;
    l.m = y0 - x0 * k;
    if (-k * static_cast<Enkel>(d) < 0) d = -d;
    l.a = std::lround(-k * static_cast<Enkel>(d));
    l.b = d;
    l.c = std::lround((y0 - k * x0) * static_cast<Enkel>(d));
    return l;
}

// Two slopes of the table, one index 1..9 and one 3..11, one of them negated.
std::pair<int, int> TvåLutningsindex(Enkel& k1, Enkel& k2) {
    const int i1 = SH(1, 9);
    k1 = Steglängd(i1);
    const int i2 = SH(3, 11);
    k2 = Steglängd(i2);
    if (SH(1, 2) == 1)
        k1 = -k1;
    else
        k2 = -k2;
    return {i1, i2};
}

bool Hel(Enkel v) { return ExaktLika(std::round(v), v); }

// A point of thirds and halves (13, 15): x in thirds, y in halves, until one
// is not whole, then the two swapped at random.
std::pair<Enkel, Enkel> TredjedelsPunkt() {
    Enkel x0, y0;
    do {
        x0 = static_cast<Enkel>(SH(-12, 12, 0)) / 3.f;
        y0 = static_cast<Enkel>(SH(-8, 8, 0)) / 2.f;
    } while (Hel(x0) && Hel(y0));
    if (SH(1, 2) == 1) std::swap(x0, y0);
    return {x0, y0};
}

QString Avläst(Enkel x0, Enkel y0) {
    return Txt("ÓSvar:Ò #Óx Ã ", TalTillSträng(x0, 1, true), "Ò# och #Óy Ã ", TalTillSträng(y0, 1, true), "Ò#",
               NyRad());
}

void Skriv(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, Byte rader, Byte faktor,
           const Linje& l1, const Linje& l2, bool svarsfigur) {
    SkrivUppgift(Nr, fråga, lösning, svar, rader, faktor);
    Uppgiftsplats& p = Plats(Nr);
    (svarsfigur ? p.FigurParameterSvar : p.FigurParameter) = Linjedata(l1.k, l1.m, l2.k, l2.m);
}

// The coordinate system and the two lines of "k1£m1£k2£m2" in the square of
// side Bredd from the current position, which is left where it was.
void RitaLinjerna(const QString& Parameter, float Bredd) {
    Yta& ut = Ut();
    const float x = ut.CurrentX(), y = ut.CurrentY();
    const Figurdata f(Parameter);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    ut.SetCurrentX(x);
    ut.SetCurrentY(y);
    k.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(1), f.Tal(2));
    ut.SetCurrentX(x);
    ut.SetCurrentY(y);
    k.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(3), f.Tal(4));
    ut.SetCurrentX(x);
    ut.SetCurrentY(y);
}

}  // namespace

constexpr Uppgiftshuvud kNr12 = Huvudet(
    "Förstå grafisk lösning", 3, "BC", false,
    "Två linjer och motsvarande ekvationer visas i ett koordinatsystem. Inse att skärningspunktens koordinater är "
    "lösning till ett ekvationssystem med linjernas ekvationer. ",
    true, false);

void frmEkvationssystem::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    Enkel k1, k2;
    const auto [i1, i2] = TvåLutningsindex(k1, k2);
    const int x0 = SH(-4, 4, 0);
    const int y0 = SH(-4, 4, x0, -x0, 0);
    const Linje l1 = Standardform(k1, Enkel(x0), Enkel(y0), StegNämnare(i1));
    const Linje l2 = Standardform(k2, Enkel(x0), Enkel(y0), StegNämnare(i2));
    const QString S1 = l1.Standard(), S2 = l2.Standard();
    const QString fråga =
        Txt("Här visas linjerna (graferna) till ekvationerna ", NyRad(), "#", S1, "#", "och ", NyRad(), "#", S2, "#",
            NyRad(), "A/ Avläs punkten, som ligger på båda linjerna. ", NyRad(),
            "B/ Ange lösningen till ekvationssystemet ", NyRad(), "#ƒ", S1, "# ", NyRad(), "#ð", S2, "# ", NyRad(),
            "med hjälp av koordinatsystemet. ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ÓA/Ò Punkten Ó(", x0, ",", y0, ")Ò ser ut att ligga på båda linjerna. ", NyRad(),
                             "ÓB/Ò #Óx Ã ", x0, "Ò# och #Óy Ã ", y0, "Ò#", NyRad());
    const QString lösning =
        Txt(svar, "(Eftersom skärningspunkten ligger på båda linjerna ",
            "gör dessa värden att båda ekvationerna stämmer exakt ",
            "eller nästan exakt om de sätts in i stället för x och y i ekvationerna.  ",
            "OBSERVERA att avläsningar ALDRIG kan vara EXAKTA! ",
            "Värdena måste prövas i båda ekvationerna innan man får ange ", "ifall värdena är exakta.) ");
    Skriv(Nr, fråga, lösning, svar, 0, 87, l1, l2, false);
}

constexpr Uppgiftshuvud kNr13 =
    Huvudet("Avläs lösning. Ritade linjer. ", 4, "BC", false,
            "Ett ekvationssystem och motsvarande linjer i ett koordinatsystem visas. Lösningen till systemet skall "
            "avläsas. Avläsningarna är inte alltid heltal. ",
            true, false);

void frmEkvationssystem::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    Enkel k1, k2;
    TvåLutningsindex(k1, k2);
    const auto [x0, y0] = TredjedelsPunkt();
    Linje l[2] = {Standardform(k1, x0, y0, MinstaHeltalsFaktor(k1, k1 * x0 + y0)),
                  Standardform(k2, x0, y0, MinstaHeltalsFaktor(k2, k2 * x0 + y0))};
    // Each equation is divided by the common divisor of all three numbers,
    // so that the system shown is exactly the one whose lines are drawn.
    for (Linje& e : l) {
        const long g = SGF3(double(e.a), double(e.b), double(e.c));
        e.a /= g;
        e.b /= g;
        e.c /= g;
    }
    const QString fråga = Txt("Här visas linjerna (graferna) till följande ekvationssystem ", NyRad(), "#ƒ",
                              l[0].Standard(), "# ", NyRad(), "#ð", l[1].Standard(), "# ", NyRad(),
                              "Uppskatta lösningen till ekvationssystemet med hjälp av koordinatsystemet. ", NyRad());
    const QString R = Avläst(x0, y0);
    const QString lösning =
        Txt(R, "[Att i koordinatsystemet rita ekvationernas grafer (här linjer) och läsa av lösningen ",
            "kallas att lösa ekvationsystemet GRAFISKT.] ");
    Skriv(Nr, fråga, lösning, R, 0, 91, l[0], l[1], false);
}

constexpr Uppgiftshuvud kNr14 =
    Huvudet("Lätt - Rita själv - Läs av ", 5, "C", false,
            "Ekvationssystemet skall lösas grafiskt. Båda ekvationerna är skrivna på formen #y = kx + m.# ", false,
            true);

void frmEkvationssystem::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const int p = SH(0, 4);
    const int q = SH(0, 4, p);
    Enkel k1 = p == 0 ? 0.5f : Enkel(p), k2 = q == 0 ? 0.5f : Enkel(q);
    if (SH(1, 2) == 1)
        k1 = -k1;
    else
        k2 = -k2;
    Enkel x0, y0;
    do {
        x0 = static_cast<Enkel>(SH(-8, 8, 0)) / 2.f;
        y0 = static_cast<Enkel>(SH(-8, 8, 0)) / 2.f;
    } while (Hel(x0) && Hel(y0));
    if (SH(1, 2) == 1) std::swap(x0, y0);
    Linje l1, l2;
    l1.k = k1;
    l1.m = y0 - x0 * k1;
    l2.k = k2;
    l2.m = y0 - x0 * k2;
    const QString fråga = Txt("Lös ekvationssystemet grafiskt ", NyRad(), "#ƒ", l1.Lutning(), "# ", NyRad(), "#ð",
                              l2.Lutning(), "# ", NyRad());
    const QString R = Avläst(x0, y0);
    const QString lösning = Txt("(Ta ut talpar till ekvationerna. ", NyRad(), "Rita linjerna. ", NyRad(),
                                "Läs av skärningspunkten.) ", NyRad(), R);
    Skriv(Nr, fråga, lösning, R, 10, 11, l1, l2, true);
}

constexpr Uppgiftshuvud kNr15 =
    Huvudet("Svårare - Rita själv - Läs av ", 7, "C", true,
            "Ekvationssystemet skall lösas grafiskt. Båda ekvationerna är skrivna på formen #ax + by = c# ", false,
            true);

void frmEkvationssystem::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    Enkel k1, k2;
    TvåLutningsindex(k1, k2);
    const auto [x0, y0] = TredjedelsPunkt();
    const Linje l1 = Standardform(k1, x0, y0, MinstaHeltalsFaktor(k1, k1 * x0 + y0));
    const Linje l2 = Standardform(k2, x0, y0, MinstaHeltalsFaktor(k2, k2 * x0 + y0));
    // Solved for y: exact when the multiplier has no factor 3, else with the
    // slope and the intercept to two decimals after "Ã".
    const auto löstFörY = [](const Linje& l) {
        if (l.b % 3 != 0) return l.Lutning();
        return Txt("y Ã ", Ekv({{Avrundat(l.k, 2), kX}, {Avrundat(l.m, 2)}}));
    };
    const QString fråga = Txt("Lös ekvationssystemet grafiskt ", NyRad(), "#ƒ", l1.Standard(), "# ", NyRad(), "#ð",
                              l2.Standard(), "# ", NyRad());
    const QString R = Avläst(x0, y0);
    const QString lösning = Txt("Lös ut y i ekvationerna ", NyRad(), "#ƒ", löstFörY(l1), "# ", NyRad(), "#ð",
                                löstFörY(l2), "# ", NyRad(), "(Ta ut talpar. ", NyRad(), "Rita linjerna. ", NyRad(),
                                "Läs av skärningspunkten.) ", NyRad(), R);
    Skriv(Nr, fråga, lösning, R, 12, 18, l1, l2, true);
}

void frmEkvationssystem::Nr12F(Byte, const QString& Parameter, float Bredd) { RitaLinjerna(Parameter, Bredd); }
void frmEkvationssystem::Nr13F(Byte, const QString& Parameter, float Bredd) { RitaLinjerna(Parameter, Bredd); }
void frmEkvationssystem::Nr14s(Byte, const QString& Parameter, float Bredd) { RitaLinjerna(Parameter, Bredd); }
void frmEkvationssystem::Nr15s(Byte, const QString& Parameter, float Bredd) { RitaLinjerna(Parameter, Bredd); }

}  // namespace zok
