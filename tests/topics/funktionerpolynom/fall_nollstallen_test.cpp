// Worked cases of topic 23's concept, zero and derivative types (30-61) with
// chosen draws.

#include "funktioner_fixtur.h"

#include "core/txt.h"

namespace zok::test::funktioner {
namespace {

using FunktionerNollFall = Funktioner;

// The bounds must match the range the generator draws its function letter from, since Drag turns
// the wanted result into a draw for exactly that range.
double Bokstav(char b) { return Drag(b, 'f', 'h'); }
// Same idea over a to z, for the types that also draw the name of the variable (46 and 48 below
// take it before the function letter).
double Variabel(char b) { return Drag(b, 'a', 'z'); }

// Adds the whole text to the failure message, because a failed contains alone would only report
// false. The second argument must be a string literal, as QStringLiteral is a macro; adjacent
// literals, as in the type 37 check, are joined.
#define INNEHÅLLER(text, del) EXPECT_TRUE((text).contains(QStringLiteral(del))) << (text).toStdString()

TEST_F(FunktionerNollFall, TypAvExtrempunktOchJämförelse) {
    // Generera returns a reference, not a copy, so each result is checked before the next call.
    // Here 7 becomes the x of the extremum and 1 picks the case that falls before it and rises
    // after it, a minimum.
    const Uppgiftsplats& u35 = Generera(35, {Drag(7, 1, 9), Drag(3, 1, 4)});
    EXPECT_EQ(u35.Uppgiftstext,
              Txt("En funktions graf har extrempunkt när #x = 7.#  Funktionen är avtagande för #x < 7# och växande för "
                  "#x > 7.# Vilken typ av extrempunkt är det? ",
                  NyRad()));
    EXPECT_EQ(u35.Svarstext, Txt("#ÓSvar:Ò Det är en ÓminpunktÒ. # ", NyRad()));
    // 37 takes g without a draw.
    const Uppgiftsplats& u37 = Generera(37, {Drag(5, 1, 9), Drag(2, 1, 4)});
    INNEHÅLLER(u37.Uppgiftstext, "Funktionen g(x) har maxvärde när #x = 5.# Vad kan man säga om värdet på g(5+h) "
                                 "jämfört med värdet på  g(5), om h");
    EXPECT_EQ(u37.Svarstext, Txt("ÓSvar: #g(5+h) < g(5)Ò# ", NyRad(), NyRad()));
    // With this flag set the letter draw is still consumed but its result is not shown: h is drawn
    // below, yet the answer reads f '(x). The fixture's TearDown clears the flag for later tests.
    Flaggor().VanligaBeteckningar = true;
    const Uppgiftsplats& u51 = Generera(51, {Bokstav('h'), Drag(2, 1, 2)});
    EXPECT_EQ(u51.Svarstext, Txt("ÓSvar:Ò Derivatan skrivs #Óf '(x)Ò.# ", NyRad()));
}

TEST_F(FunktionerNollFall, LinjärtNollställe) {
    // The draws 2 and 3 give 2x + 2·3, so the zero is -3, the second draw with its sign changed.
    // The solution moves the x term over, which is why it divides 6 by -2.
    const Uppgiftsplats& u = Generera(44, {Bokstav('g'), Drag(2, -5, 5), Drag(3, -5, 5)});
    INNEHÅLLER(u.Uppgiftstext, "#g(x) = 2x + 6# ");
    INNEHÅLLER(u.Lösningstext, "#-2x = 6# ");
    INNEHÅLLER(u.Lösningstext, "x = ß6÷-2¶ ");
    INNEHÅLLER(u.Lösningstext, "#x =  -3# ");
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò Funktionen har ett nollställe i Ó(-3,0)Ò# ", NyRad()));
}

TEST_F(FunktionerNollFall, TredjegradarenSomFaktoriseras) {
    // Form 4, a 3, b -2
    const Uppgiftsplats& u = Generera(47, {Bokstav('f'), Drag(3, -5, 5), Drag(-2, -3, 3), Drag(4, 1, 6)});
    // With a 3 and b -2 the x term is 2·3² = 18. Breaking out the positive 2x leaves 9 - x², hence
    // the zeros 3 and -3 besides 0.
    INNEHÅLLER(u.Uppgiftstext, "f(x) = 18x - 2x^³»");
    INNEHÅLLER(u.Lösningstext, " #0 = 2·x·(9 - x²) # ");
    INNEHÅLLER(u.Lösningstext, "#9 - x^²» = 0 # ");
    INNEHÅLLER(u.Lösningstext, "#x = ±® 9¤ # ");
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò Nollställen Ó(3,0)Ò , Ó(-3,0)Ò och Ó(0,0)Ò ", NyRad()));
    // The pure cube, sub-form 7, A 2, B 3
    const Uppgiftsplats& k = Generera(47, {Bokstav('h'), Drag(2, -5, 5), Drag(3, -3, 3), Drag(5, 1, 6), Drag(7, 1, 8)});
    // Form 5 takes one more draw, the sub-form, where form 4 above stopped at four. The constant
    // is -3·2³ = -24, and the cube root of -8 is real, so there is exactly one zero, -2.
    INNEHÅLLER(k.Uppgiftstext, "h(x) = -24 - 3x³");
    INNEHÅLLER(k.Lösningstext, " #0 = 3·(-8 - x³) # ");
    INNEHÅLLER(k.Lösningstext, "#-8 - x³ = 0 # ");
    INNEHÅLLER(k.Lösningstext, "#x³ =  -8# ");
    INNEHÅLLER(k.Lösningstext, "#x = ®3-8¤ # ");
    EXPECT_EQ(k.Svarstext, Txt("#ÓSvar:Ò Ett nollställe Ó(-2,0)Ò# ", NyRad()));
}

// The pq rows of 46 and 48 on exact decimals: 12 and 5,8 (single precision
// writes 9,60999) and 12 and 5,7 (9,92251).
TEST_F(FunktionerNollFall, PqRaderUtanRest) {
    // 46: r1 58, r2 12, scale 2 (5,8), no sign, a 2, order 1
    const Uppgiftsplats& u =
        Generera(46, {Variabel('x'), Bokstav('f'), Drag(58, 12, 99), Drag(12, 12, 99), Drag(2, 1, 5), Drag(4, 1, 4),
                      Drag(2, 2, 9), Drag(0, 0, 1), Drag(0, 0, 1), Drag(1, 1, 5)});
    // 2(x - 5,8)(x - 12) = 2x² - 35,6x + 139,2. The last draw settles the order of the terms, here
    // with the constant before the x term.
    INNEHÅLLER(u.Uppgiftstext, " #f(x) = 2x² + 139,2 - 35,6x# ");
    INNEHÅLLER(u.Lösningstext, "#x = 8,9 ± ® 79,21 - 69,6¤# ");
    // 8,9² = 79,21, and 79,21 - 69,6 = 9,61. The closing root sign is part of the expected text,
    // so a value with rounding digits would not match.
    INNEHÅLLER(u.Lösningstext, "#x = 8,9 ± ® 9,61¤# ");
    INNEHÅLLER(u.Lösningstext, "#x = 8,9 ± 3,1# ");
    // A zero with a decimal comma is separated from the 0 by a semicolon, (5,8;0), while a whole
    // one keeps the comma, (12,0).
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò Nollställen Ó(5,8;0)Ò och Ó(12,0)Ò ", NyRad()));
    // 48: 4,5 and 23, k 2, form 1 (the Part's example)
    const Uppgiftsplats& v =
        Generera(48, {Variabel('x'), Bokstav('f'), Drag(45, 12, 99), Drag(23, 12, 99), Drag(2, 1, 5), Drag(4, 1, 4),
                      Drag(2, 2, 9), Drag(0, 0, 1), Drag(0, 0, 1), Drag(1, 1, 5)});
    // The product x(x - 4,5)(x - 23) times 2, so the solution first divides by 2 and breaks out x.
    // That gives the third zero, 0, and leaves a quadratic for the pq rows.
    INNEHÅLLER(v.Uppgiftstext, " #f(x) = 2x³ + 207x - 55x²# ");
    INNEHÅLLER(v.Lösningstext, "(Dividera med 2. Bryt ut x. En lösning noll.) ");
    INNEHÅLLER(v.Lösningstext, "#0 = x · (x² + 103,5 - 27,5x)# ");
    INNEHÅLLER(v.Lösningstext, "#0 = x² - 27,5x + 103,5# ");
    EXPECT_EQ(v.Svarstext, Txt("ÓSvar:Ò Nollställen Ó(4,5;0)Ò, Ó(23,0)Ò och Ó(0,0)Ò ", NyRad()));
    // 48: 5,7 and 12, k -0,3
    const Uppgiftsplats& w =
        Generera(48, {Variabel('t'), Bokstav('g'), Drag(57, 12, 99), Drag(12, 12, 99), Drag(2, 1, 5), Drag(4, 1, 4),
                      Drag(3, 2, 9), Drag(1, 0, 1), Drag(1, 0, 1), Drag(1, 1, 5)});
    // The 3 becomes -0,3 through the two 0/1 draws set to 1, which are 0 in the cases above. After
    // the division the factor is gone: 8,85 ± 3,15 gives 12 and 5,7.
    INNEHÅLLER(w.Lösningstext, "(Dividera med -0,3. Bryt ut t. En lösning noll.) ");
    INNEHÅLLER(w.Lösningstext, "#t = 8,85 ± ® 78,3225 - 68,4¤# ");
    INNEHÅLLER(w.Lösningstext, "#t = 8,85 ± ® 9,9225¤# ");
    INNEHÅLLER(w.Lösningstext, "#t = 8,85 ± 3,15# ");
}

TEST_F(FunktionerNollFall, Derivering) {
    // g; a 3, b 5 negated, c 2 kept
    const Uppgiftsplats& u =
        Generera(52, {Bokstav('g'), Drag(3, 2, 9), Drag(5, 2, 9), Drag(2, 2, 9), Drag(1, 1, 2), Drag(2, 1, 2)});
    // In the sign draws 1 negates and 2 keeps, so 5 turns into -5 while 2 stays positive.
    EXPECT_EQ(u.Uppgiftstext, Txt("Derivera funktionen #g(x) = 3x² - 5x + 2# ", NyRad()));
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar: #g'(x) = 6x - 5Ò# ", NyRad()));
    // f; a 1, b 2, c 4, d 3, e 5 (a first 3 equals d and is drawn again);
    // only a negated
    const Uppgiftsplats& v =
        Generera(54, {Bokstav('f'), Drag(1, 1, 9), Drag(2, 1, 9), Drag(4, 1, 9), Drag(3, 1, 9), Drag(3, 1, 9),
                      Drag(5, 1, 9), Drag(1, 1, 2), Drag(2, 1, 2), Drag(2, 1, 2), Drag(2, 1, 2), Drag(2, 1, 2)});
    EXPECT_EQ(v.Uppgiftstext, Txt("Derivera funktionen #f(x) = -x^4» + 2x^3» + 4x^2» + 3x + 5# ", NyRad()));
    // The derivative is written with a space after f but without one after g, as in the type 52
    // answer above. The constant 5 drops out and the hidden coefficient of -x^4 gives -4.
    EXPECT_EQ(v.Svarstext, Txt("ÓSvar: #f '(x) = -4x³ + 6x² + 8x + 3Ò# ", NyRad()));
}

TEST_F(FunktionerNollFall, DerivatavärdeVidNegativtX) {
    // h; a3 2, a2 -2, a1 3, a0 1; term choice 6; x -2
    const Uppgiftsplats& u = Generera(56, {Drag('h', 'f', 'h'), Drag(2, -4, 4), Drag(-2, -4, 4), Drag(3, -4, 4),
                                           Drag(1, -4, 4), Drag(6, 1, 9), Drag(-2, -6, -1)});
    // Term choice 6 leaves out the constant, so a0 is drawn but never shown.
    INNEHÅLLER(u.Uppgiftstext, " #h(x) = 2x^3» - 2x^2» + 3x# ");
    INNEHÅLLER(u.Lösningstext, "#h'(x) = 6x^2» - 4x + 3#");
    INNEHÅLLER(u.Lösningstext, "#h'(-2) = [6·(-2)·(-2)] - [4·(-2)] + 3#");
    // The values keep their own signs inside brackets first: 4·(-2) = -8 is subtracted, and the
    // next row resolves - (-8) to + 8, giving 24 + 8 + 3 = 35.
    INNEHÅLLER(u.Lösningstext, "#h'(-2) = (+24) - (-8) + 3#");
    INNEHÅLLER(u.Lösningstext, "#h'(-2) = 24 + 8 + 3#");
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #Óh'(-2) = 35Ò# ", NyRad()));
}

// Exponents 3, 1, 0, 2 and coefficients 2, 3, -1, -2 (the Parts' example).
std::vector<double> Exempeltermer() {
    // Each digit is the exponent plus one, in the order the terms are written: 4213 gives x³, x,
    // the constant, x². The coefficients follow in that same order.
    return Och(DragFörOrdning(QStringLiteral("4213")),
               {Drag(2, -3, 3), Drag(3, -3, 3), Drag(-1, -3, 3), Drag(-2, -3, 3)});
}

TEST_F(FunktionerNollFall, LutningOchTangent) {
    // Here the function letter comes last and as a character code, 102 for f, after the x value 2.
    const Uppgiftsplats& u = Generera(57, Och(Exempeltermer(), {Drag(2, 1, 4), Drag(102, 102, 104)}));
    INNEHÅLLER(u.Uppgiftstext, "#f(x) = 2x^3» + 3x - 1 - 2x^2»#");
    INNEHÅLLER(u.Lösningstext, "#f '(x) = 6x^2» + 3 - 4x#");
    INNEHÅLLER(u.Lösningstext, "#f '(2) =  6·2^2» + 3 - 4·2#");
    INNEHÅLLER(u.Lösningstext, "#f '(2) = 24 + 3 - 8#");
    EXPECT_EQ(u.Svarstext, Txt("Svar. #ÓLutningen (k) = 19.Ò# ", NyRad()));
    // The same polynomial and x as above, so the slope is again 19. The tangent also needs f(2) =
    // 16 + 6 - 1 - 8 = 13, and m = 13 - 38 = -25.
    const Uppgiftsplats& t = Generera(61, Och(Exempeltermer(), {Drag(2, -3, 2), Drag(102, 102, 104)}));
    INNEHÅLLER(t.Lösningstext, "#f(2) =  2·2^3» + 3·2 - 1 - 2·2^2»#");
    INNEHÅLLER(t.Lösningstext, "#f(2) = 16 + 6 - 1 - 8#");
    INNEHÅLLER(t.Lösningstext, "#f '(2) = 19# dvs k = 19");
    INNEHÅLLER(t.Lösningstext, "#13 = 19·2 + m# ");
    INNEHÅLLER(t.Lösningstext, "#-m = 38 - 13#");
    INNEHÅLLER(t.Lösningstext, "#m = -25#");
    // Unlike the other answers here, this one is expected without a line break at the end.
    EXPECT_EQ(t.Svarstext, QStringLiteral("ÓSvar:Ò #Óy = 19x - 25Ò#"));
}

// A first term value of 0 (the vanished constant) leaves the sum row
// without a leading " + ": exponents 0, 1, 2, 3, coefficients 1, 2, 3, -1.
TEST_F(FunktionerNollFall, VärdesummaUtanInledandePlus) {
    const Uppgiftsplats& u =
        Generera(57, Och(DragFörOrdning(QStringLiteral("1234")), {Drag(1, -3, 3), Drag(2, -3, 3), Drag(3, -3, 3),
                                                                   Drag(-1, -3, 3), Drag(1, 1, 4), Drag(103, 102, 104)}));
    // The constant 1 comes first in the function but has no term in the derivative, so the row
    // must start directly with 2.
    INNEHÅLLER(u.Lösningstext, "#g'(x) = 2 + 6x - 3x^2»#");
    INNEHÅLLER(u.Lösningstext, "#g'(1) = 2 + 6 - 3#");
    EXPECT_EQ(u.Svarstext, Txt("Svar. #ÓLutningen (k) = 5.Ò# ", NyRad()));
}

TEST_F(FunktionerNollFall, PunkterMedGivenLutningPåTredjegradare) {
    // f; A 1, t -1, C -2, D 5
    const Uppgiftsplats& u =
        Generera(60, {Bokstav('f'), Drag(1, -5, 5), Drag(-1, -5, 5), Drag(-2, -5, 5), Drag(5, -9, 9)});
    // The x² coefficient is 3·A·t = -3. The derivative 3x² - 6x - 2 equals C = -2 when 3x(x - 2) =
    // 0, so the points lie at x = 0 and x = 2.
    INNEHÅLLER(u.Uppgiftstext, "#f(x) = x³ - 3x² - 2x + 5# ");
    INNEHÅLLER(u.Lösningstext, "#3·x·(x - 2) = 0# ");
    INNEHÅLLER(u.Lösningstext, "#f(2) = 2·2·2 - 3·2·2 - 2·2 + 5# ");
    INNEHÅLLER(u.Lösningstext, "#f(2) = 8 - 12 - 4 + 5# ");
    INNEHÅLLER(u.Lösningstext, "#f(2) = -3# ");
    // At x = 0 the value is D itself, 5; at x = 2 it is 8 - 12 - 4 + 5 = -3.
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò Funktionen har lutningen -2 i punkterna Ó(0,5)Ò och Ó(2,-3)Ò ", NyRad()));
}

}  // namespace
}  // namespace zok::test::funktioner
