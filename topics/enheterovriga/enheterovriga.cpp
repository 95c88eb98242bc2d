// Conversions between English miles and Swedish mil, mph and km/h, knots and
// km/h: the question states the defining length, the worked solution shows
// the calculation and the short answer is its last row.

#include "topics/enheterovriga/enheterovriga.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <initializer_list>

namespace zok {

frmEnheterÖvriga::frmEnheterÖvriga() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using E = frmEnheterÖvriga;
    // The number on the left is the one an exercise is requested by, so a new method also needs a
    // row here.
    m_rutter = Ruttabell({{1, Metod(this, &E::Nr1)},
                          {2, Metod(this, &E::Nr2)},
                          {3, Metod(this, &E::Nr3)},
                          {4, Metod(this, &E::Nr4)},
                          {5, Metod(this, &E::Nr5)},
                          {6, Metod(this, &E::Nr6)}});
}

namespace {

// Gives the six exercises the same search marks apart from the difficulty. No figure fields are
// set, so they keep their defaults.
constexpr Uppgiftshuvud Huvudet(Långt version, const char* rubrik, int svårighet, const char* beskrivning) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök("312styYSE", svårighet, "BTC"),
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kHuvudNr1 =
    Huvudet(191213, "Eng. mile ges. Hur många mil är ... miles ?   ", 4,
            "Definitionen för längden på en mile (´´majl´´) anges. Uppgift: Hur många svenska mil motsvarar ... "
            "engelska miles ? ");
constexpr Uppgiftshuvud kHuvudNr2 =
    Huvudet(191231, "Eng. mile ges. Hur många miles är ... mil ?   ", 6,
            "Definitionen för längden på en mile (´´majl´´) anges. Uppgift: Hur många miles motsvarar ... svenska "
            "mil ? ");
constexpr Uppgiftshuvud kHuvudNr3 =
    Huvudet(191212, "Hur många km/h motsv. ... mph ?   ", 4,
            "Definitionen på engelsk mil anges. Enheten mph introduceras. Uppgift att beräkna hur många km/h en "
            "slumpad hastighet i mph motsvarar. ");
constexpr Uppgiftshuvud kHuvudNr4 =
    Huvudet(191212, "Hur många mph motsv. ... km/h ?   ", 6,
            "Definitionen på engelsk mil anges. Enheten mph introduceras. Uppgift att beräkna hur många mph en "
            "slumpad hastighet i mph motsvarar. ");
constexpr Uppgiftshuvud kHuvudNr5 =
    Huvudet(200104, "Hur många km/h motsv. ... knop ?   ", 5,
            "Definitionen på sjömil (nautisk mil) anges. Enheten knop introduceras. Uppgift att beräkna hur många "
            "km/h en slumpad hastighet i knop motsvarar. ");
constexpr Uppgiftshuvud kHuvudNr6 =
    Huvudet(200104, "Hur många knop motsv. ... km/h ?   ", 6,
            "Definitionen på sjömil (nautisk mil) anges. Enheten knop introduceras. Uppgift att beräkna hur många "
            "knop en slumpad hastighet i km/h motsvarar. ");
// Header for the empty template in Nr7, with a blank title and its own marks.
constexpr Uppgiftshuvud kHuvudMall{.version = 191212, .rubrik = "   ", .sökmärken = Sök("312styYSE", 8, "BT")};

// Metres in a mile. Several solution rows spell 1609.344 or 1609,344 out in their text, so
// changing this constant alone would make text and calculation disagree.
constexpr float kMile = 1609.344f;

// Rows each ending in a new row.
QString Rader(std::initializer_list<QString> rader) {
    // Joins the rows in the order given; an empty list gives an empty string.
    QString s;
    for (const QString& r : rader) s += r + NyRad();
    return s;
}

// The question rows with one extra new row; the worked rows, whose last row
// is also the short answer.
void Skriv(Byte Nr, std::initializer_list<QString> fråga, std::initializer_list<QString> lösning, Byte skärmFaktor) {
    // The list must hold at least one row, as end() - 1 is read without a test. The answer row has
    // to stay last in each call, or another row would become the short answer.
    const QString svar = Txt(*(lösning.end() - 1), NyRad());
    SkrivUppgift(Nr, Rader(fråga) + NyRad(), Rader(lösning), svar, 4, skärmFaktor);
}

QString Mile() { return TalTillSträng(kMile, 3, true); }
// Short name that keeps the row lists readable. Final answers use n = 2, while the products shown
// on the way in Nr3 and Nr5 use 4.
QString G(float x, int n) { return TillGällande(x, n); }

}  // namespace

// From miles to Swedish mil by way of metres: 50 miles are 80467.2 m, and division by 10000 gives
// about 8.05 mil.
void frmEnheterÖvriga::Nr1(Byte& Nr, bool Kort) {
    // A false result ends the method before a number is drawn, and the slot gets no text from
    // here. The other exercises follow the same pattern.
    if (!Huvud(Nr, Kort, kHuvudNr1)) return;
    const int n = SH(8, 89);
    const float m = static_cast<float>(n) * kMile;
    const float s = m / 10000.0f;
    Skriv(Nr,
          {Txt("En engelsk mile (uttalas ´´majl´´) är exakt ", Mile(), " meter lång. "),
           Txt("Hur många (svenska) mil motsvarar sträckan ", n, " (engelska) miles ? ")},
          {Txt("ETT SÄTT: "), Txt("En mile har längden ", Mile(), " meter. "), Txt(n, " miles har längden  "),
           Txt(n, "·1609.344 Ã ", TalTillSträng(m, 0), " meter ", " d.v.s. cirka ", G(s, 2), " mil. "),
           Txt("ÓSvar:Ò ", n, " engelska mil motsvarar ungefär #Ó", G(s, 2), " svenska mil.Ò# ")},
          7);
}

// The reverse of Nr1. The solution first finds how many miles go into one mil, about 6.2137, and
// then multiplies by n: 50 mil are about 310.7 miles.
void frmEnheterÖvriga::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr2)) return;
    const int n = SH(8, 89);
    // Shown to five figures: in double.
    const double q = 10000.0 / static_cast<double>(kMile);
    // The result is computed afresh instead of from the rounded factor in the solution row, so
    // that rounding does not carry over into the answer.
    const float r = static_cast<float>(n) * (10000.0f / 1609.34f);
    Skriv(Nr,
          {Txt("En engelsk mile (uttalas ´´majl´´) är exakt ", Mile(), " meter lång. "),
           Txt("Hur många miles motsvarar sträckan ", n, " (svenska) mil ? ")},
          {Txt("Antal miles som ryms på en svensk mil (10000 m): "),
           Txt("10000 / 1609.344 Ã ", TalTillSträng(q, 4, true), " "), Txt(n, " svenska mil i miles: "),
           Txt(n, "·", TalTillSträng(q, 4, true), " Ã ", G(r, 2), " "),
           Txt("ÓSvar:Ò ", n, " svenska mil motsvarar ungefär Ó", G(r, 2), " egelska miles.Ò ")},
          7);
}

namespace {
// Opening rows shared by Nr3 and Nr4, which ask about the same units in opposite directions.
QString MphRad1() { return Txt("En engelsk mil är exakt ", Mile(), " meter lång. "); }
QString MphRad2() {
    return Txt("En bils hastighet anges ibland i mph [miles per hour (d.v.s. engelska mil i timmen)].");
}
// Opening rows shared by Nr5 and Nr6. The length is written as a number here, while those two
// methods use 1.852 and 1852 of their own; the three must agree.
QString KnopRad1() { return Txt("En sjömil (nautisk mil) är exakt ", TalTillSträng(1852, 0), " meter lång. "); }
QString KnopRad2() { return Txt("Hastigheten på en båt anges ofta i knop d.v.s. sjömil i timmen."); }
}  // namespace

void frmEnheterÖvriga::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr3)) return;
    // Multiples of 5 from 30 to 100.
    const int v = 5 * SH(6, 20);
    const float m = static_cast<float>(v) * kMile;
    // From metres to kilometres per hour: 50 mph gives 80467.2 m and so about 80.5 km/h, which the
    // answer rounds further.
    const float k = m / 1000.0f;
    Skriv(Nr, {MphRad1(), MphRad2(), Txt("Ungefär hur många km/h motsvarar hastigheten #", v, " mph ?# ")},
          {Txt("En mile per hour motsvarar 1609,344 meter i timmen. "),
           Txt(v, " miles per hour motsvarar ", v, "·", "1609,344", " meter i timmen. "),
           Txt(v, "·", "1609,344", " Ã ", G(m, 4), " "),
           Txt("ÓSvar:Ò ", v, " mph motsvarar ungefär #Ó", G(k, 2), " km/h.Ò# ")},
          18);
}

void frmEnheterÖvriga::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr4)) return;
    // Multiples of 5 from 45 to 175, a higher range than in Nr3 because km/h is the smaller unit.
    const int v = 5 * SH(9, 35);
    const float m = static_cast<float>(v) * 1000.0f;
    // Metres per hour divided by the metres in a mile: 90 km/h gives 90000 / 1609.344, about
    // 55.92. The solution shows two decimals and the answer a coarser rounding.
    const float x = m / kMile;
    Skriv(Nr, {MphRad1(), MphRad2(), Txt("Ungefär hur många mph motsvarar hastigheten #", v, " km/h ?# ")},
          {Txt("1 km/h innebär 1000 meter i timmen. "),
           Txt(v, " km/h motsvarar ", TalTillSträng(m, 0), " meter i timmen. "), Txt("Antal miles per timme: "),
           Txt("#", TalTillSträng(m, 0), " / 1609,344 ", "Ã  ", TalTillSträng(x, 2, true), "# "),
           Txt("ÓSvar:Ò ", v, " km/h motsvarar ungefär #Ó", G(x, 2), " mph.Ò# ")},
          18);
}

void frmEnheterÖvriga::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr5)) return;
    const int v = 5 * SH(2, 8);
    // Goes straight to kilometres, without the step through metres in Nr3: 20 knots give 37.04
    // km/h.
    const float k = static_cast<float>(v) * 1.852f;
    Skriv(Nr, {KnopRad1(), KnopRad2(), Txt("Ungefär hur många km/h motsvarar hastigheten #", v, " knop ?# ")},
          {Txt("En knop motsvarar 1,852 kilometer i timmen. "),
           Txt(v, " knop motsvarar ", v, "·1,852 kilometer i timmen. "), Txt(v, "·", "1,852", " Ã ", G(k, 4), " "),
           Txt("ÓSvar:Ò ", v, " knop motsvarar ungefär #Ó", G(k, 2), " km/h.Ò# ")},
          18);
}

void frmEnheterÖvriga::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr6)) return;
    const int v = 5 * SH(2, 8);
    const float m = static_cast<float>(v) * 1000.0f;
    // The same method as in Nr4 with the nautical mile as divisor: 20 km/h gives 20000 / 1852,
    // about 10.80 knots.
    const float x = m / 1852.0f;
    Skriv(Nr, {KnopRad1(), KnopRad2(), Txt("Ungefär hur många knop motsvarar hastigheten #", v, " km/h ?# ")},
          {Txt("1 km/h innebär 1000 meter i timmen. "),
           Txt(v, " km/h motsvarar ", TalTillSträng(m, 0), " meter i timmen. "), Txt("Antal sjömil per timme: "),
           Txt("#", TalTillSträng(m, 0), " / 1852 ", "Ã  ", TalTillSträng(x, 2, true), "# "),
           Txt("ÓSvar:Ò ", v, " km/h motsvarar ungefär #Ó", G(x, 2), " knop.Ò# ")},
          18);
}

void frmEnheterÖvriga::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudMall)) return;
    // Writes a question of one new row with an empty solution and answer. It calls SkrivUppgift
    // directly, as Skriv would need a last solution row to use as answer.
    SkrivUppgift(Nr, NyRad(), QString(), QString(), 4, 18);
}

// Shares the body of Nr7, so a change there applies to both.
void frmEnheterÖvriga::Nr99(Byte& Nr, bool Kort) { Nr7(Nr, Kort); }

}  // namespace zok
