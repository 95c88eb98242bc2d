// Worked cases with chosen draws, the traps of whole-number division and
// powers of minus one, the signs of the polynomial rows, and the
// generator's routing, header-only pass and contents lines.

#include "negativatal_fixtur.h"

#include <vector>

namespace zok::test {
namespace {

// Pins down texts and values of negative-number exercises by feeding chosen draws through
// Generera, in the order the type consumes them. Where one example is not enough, loops run over
// the draws and Värdera evaluates the printed rows, so a wrong sign in a step shows even if the
// final answer is right. The last two tests fill a slot with known content, run KörUppgift under
// an empty script of draws and check which fields change. N and U only shorten the expected
// strings.
QString N() { return NyRad(); }
QString U(const char* s) { return QString::fromUtf8(s); }

TEST_F(NegativaTal, SummaMedEnProdukt) {
    const Uppgiftsplats& p =
        Generera(23, {Drag(8, 2, 15), Drag(3, 2, 9), Drag(2, 2, 9), Drag(1, 1, 6)});
    // The second draw is the size of the negative factor, and the minus sign is added to it: 8 +
    // (-3) · 2 = 8 - 6 = 2.
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna ", N(), U("#8 + (-3) · 2# ")));
    EXPECT_EQ(p.Lösningstext, Txt("(Räkna först ut multiplikationen) ", N(), U("# 8 + [(-3) · 2]# "), N(),
                                  "(så det blir) ", N(), " # 8 + (-6) # ", N(), "[Byt + (- mot ett minustecken]", N(),
                                  "#8 - 6# ", N(), U("ÓSvar: 2Ò"), N(), N()));
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar: 2Ò"), N()));
}

TEST_F(NegativaTal, AllaFyraRäknesätten) {
    // C is made positive (k = 3); the dividend D becomes |E| · D = -9.
    const Uppgiftsplats& p =
        Generera(25, {Drag(4, 2, 15), Drag(-3, -7, -2), Drag(-2, -7, -2), Drag(-3, -7, -2), Drag(-3, -7, -2),
                      Drag(3, 2, 5), Drag(0, 0, 1), Drag(0, 0, 1)});
    // The draws -3 and -2 give the product (-3) · 2, and D = -3 with E = -3 gives the dividend 3 ·
    // (-3) = -9. The quotient (-9) / (-3) = 3 is therefore whole, and the value is 4 - 6 - 3 = -5.
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna ", N(), U("#4 + (-3) · 2 - (-9) / (-3)# ")));
    EXPECT_EQ(p.Lösningstext, Txt("(Räkna först ut multiplikationen och divisionen) ", N(),
                                  U("#4 + [(-3) · 2] - [(-9) / (-3)]#"), N(), "#4 + (-6) - 3#", N(), "#4 - 6 - 3# ",
                                  N(), U("ÓSvar: -5Ò"), N(), N()));
    // The sign row takes the sign of the part from its numbers before the
    // dividend is made whole, so it always equals the answer.
    for (int k = 2; k <= 5; ++k)
        for (int s = 0; s <= 1; ++s)
            for (int t = 0; t <= 1; ++t) {
                const Uppgiftsplats& q =
                    Generera(25, {Drag(9, 2, 15), Drag(-2, -7, -2), Drag(-7, -7, -2), Drag(-5, -7, -2),
                                  Drag(-4, -7, -2), Drag(k, 2, 5), Drag(s, 0, 1), Drag(t, 0, 1)});
                // Catches the last row between # signs before the answer, the one where the signs
                // are already resolved, and the answer itself.
                const QStringList r = Fånga(q.Lösningstext, "#([^#]+)# \\s*ÓSvar: (-?\\d+)Ò");
                // The parentheses round Bråktal{...} are needed: the preprocessor would otherwise
                // take the comma inside the braces as one between macro arguments.
                EXPECT_EQ(Värdera(r[1]), (Bråktal{H(r[2]), 1})) << k << s << t << " " << r[1].toStdString();
            }
}

TEST_F(NegativaTal, BådaRäknesättenMedInkomsterOchUtgift) {
    const Uppgiftsplats& p = Generera(22, {Drag(5, 2, 6), Drag(3, 2, 12), Drag(2, 2, 12), Drag(1, 0, 1)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna ", N(), "#5 + (-3) - (-2)#"));
    EXPECT_EQ(p.Lösningstext,
              Txt("[Byt först #+ (-# mot ett minustecken och #- (-# mot ett plustecken så det blir] ", N(), N(),
                  "#5 - 3 + 2#", N(), U("#(´´Inkomster: ´´ 5 + 2 = 7)#"), N(), U("#(´´Utgift: ´´ -3)#"), N(),
                  U("ÓSvar: 4Ò"), N()));
}

TEST_F(NegativaTal, AdderaOchSubtraheraNegativaTal) {
    // Types 17, 20 and 18 draw a first number from 10 to 20 and a second from 2 to 10, so one set
    // of draws serves all three: 12 - 5 = 7 in 17 and 18, 12 + 5 = 17 in 20.
    const std::vector<double> drag{Drag(12, 10, 20), Drag(5, 2, 10)};
    const Uppgiftsplats& p = Generera(17, drag);
    EXPECT_EQ(p.Uppgiftstext, Txt(U("ÓHurÒ adderar man "), N(), "#12 + (-5)# "));
    EXPECT_EQ(p.Lösningstext,
              Txt(U("ÓSvar: #12 + (-5) = 12 - 5 = 7#"), N(),
                  U("Ò[Addera ett negativt tal ger samma resultat, som att subtrahera motsatta positiva tal.  "
                    "#Ó+ (-Ò# kan ersättas med bara ett minustecken. ´´Olika tecken ger minus.´´] "),
                  N()));
    EXPECT_EQ(p.Svarstext, Txt(U("#ÓSvar: #12 + (-5) = 12 - 5 = 7#"), N(), U("Ò# "), N()));
    EXPECT_EQ(p.SkärmFaktor, 19);

    const Uppgiftsplats& q = Generera(20, drag);
    EXPECT_EQ(q.Uppgiftstext, Txt(U("ÓHurÒ subtraherar man "), N(), "#12 - (-5)# "));
    EXPECT_EQ(q.Lösningstext,
              Txt(U("#ÓSvar: #12 - (-5) = 12 + 5 = 17#"), N(),
                  U("Ò#[Subtrahera ett negativt tal ger samma resultat, som att addera motsatta positiva tal.  "
                    "#Ó- (-Ò# kan ersättas med bara ett plustecken. ´´Lika tecken ger plus.´´] "),
                  N()));

    const Uppgiftsplats& r = Generera(18, drag);
    EXPECT_EQ(r.Uppgiftstext, Txt("Addera ", N(), "#12 + (-5)# "));
    EXPECT_EQ(r.Lösningstext, Txt("#12 + (-5) = 12 - 5 = 7# ", N(), U("ÓSvar: 7Ò"), N(),
                                  U("[Ersätt #Ó+ (-Ò# med bara ett minustecken] "), N(),
                                  U(" (´´Olika tecken ger minus.´´) "), N()));
    EXPECT_EQ(r.Svarstext, Txt(U("ÓSvar: 7Ò"), N()));
    EXPECT_EQ(r.SkärmFaktor, 19);

    const Uppgiftsplats& s = Generera(21, {Drag(4, 2, 12), Drag(9, 2, 12)});
    EXPECT_EQ(s.Uppgiftstext, Txt("Subtrahera ", N(), "#4 - (-9)# "));
    EXPECT_EQ(s.Lösningstext, Txt("#4 - (-9) = 4 + 9 = 13# ", N(), U("ÓSvar: 13Ò"), N(),
                                  U("[Ersätt #Ó- (-Ò# med bara ett plustecken] "), N(),
                                  U(" (´´Lika tecken ger plus.´´) "), N()));
    EXPECT_EQ(s.SkärmFaktor, 11);

    // The rules found from an equation.
    const Uppgiftsplats& t = Generera(16, {Drag(8, 6, 9), Drag(3, 2, 6)});
    // The second draw is the size of x: 8 - 3 = 5 becomes the right-hand side, and x = 5 - 8 = -3.
    EXPECT_EQ(t.Uppgiftstext, Txt("Vilket tal är x här? ", N(), "#8 + x = 5# ", N()));
    EXPECT_EQ(t.Svarstext, Txt(U("ÓSvar:Ò x är talet #Óminus 3Ò.# "), N()));
    EXPECT_TRUE(t.Lösningstext.contains(Txt("#8 + (-3) # kan skrivas ", N(), "#8 - 3]# ")));
    const Uppgiftsplats& u = Generera(19, {Drag(8, 6, 9), Drag(5, 2, 6)});
    // Here the second draw is the first term itself: 5 - x = 8 gives x = 5 - 8 = -3, the same x as
    // in type 16 from other draws.
    EXPECT_EQ(u.Uppgiftstext, Txt("Vilket tal är x här? ", N(), "#5 - x = 8# ", N()));
    EXPECT_TRUE(u.Lösningstext.contains(Txt("#5 - (-3) kan skrivas# ", N(), "#5 + 3]# ")));
}

// Draws of types 29 and 30: a, b, c, d, v and the form.
std::vector<double> Polynomdrag(int a, int b, int c, int d, int v, int form) {
    // The four coefficients are drawn whatever the form, also those the form leaves out. The range
    // given for the form must follow the type: 1 to 6 belongs to type 30 and 7 to 9 to type 29, so
    // a form from the other group would not match the draw the type makes.
    return {Drag(a, -4, 4), Drag(b, -4, 4), Drag(c, -4, 4), Drag(d, -4, 4), Drag(v, -3, -1),
            form <= 6 ? Drag(form, 1, 6) : Drag(form, 7, 9)};
}

TEST_F(NegativaTal, PolynomvärdenEnligtExemplen) {
    const Uppgiftsplats& p = Generera(30, Polynomdrag(-2, 1, -3, 2, -2, 4));
    // Form 4 leaves out the constant, so the drawn d = 2 appears nowhere: -2 · (-8) + 4 - 3 · (-2)
    // = 16 + 4 + 6 = 26. The coefficient 1 is written without its digit.
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna värdet av uttrycket ", N(), U("#-2x^3» + x^2» - 3x# "), N(), " ", N(),
                                  "när x är -2 ", N()));
    EXPECT_EQ(p.Lösningstext, Txt(U("#-[2·(-2)·(-2)·(-2)]## + [(-2)·(-2)]## - [3·(-2)]# =#"), N(),
                                  "-(-16) + (+4) - (-6)# =", N(), "16 + 4 + 6#", N(),
                                  U("ÓSvar:Ò # Värdet är Ó26Ò#"), N()));
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar:Ò # Värdet är Ó26Ò# "), N()));

    const Uppgiftsplats& q = Generera(29, Polynomdrag(1, -3, 2, -4, -2, 9));
    // Type 29 has no x^3 term, so a = 1 is drawn without effect: -3 · 4 + 2 · (-2) - 4 = -12 - 4 -
    // 4 = -20.
    EXPECT_EQ(q.Uppgiftstext, Txt("Beräkna värdet av uttrycket ", N(), U("#-3x^2» + 2x - 4# "), N(), " ", N(),
                                  "när x är -2 ", N()));
    EXPECT_EQ(q.Lösningstext, Txt(U("# -[3·(-2)·(-2)]## + [2·(-2)]## - 4 =#"), N(), " -(+12) + (-4) - 4 =# ", N(),
                                  "-12 - 4 - 4#", N(), U("ÓSvar:Ò Värdet är Ó-20Ò"), N()));
    EXPECT_EQ(q.Svarstext, Txt(U("ÓSvar:Ò Värdet är Ó-20Ò"), N()));

    const Uppgiftsplats& r = Generera(30, Polynomdrag(4, 2, 3, -1, -3, 3));
    EXPECT_TRUE(r.Uppgiftstext.contains(U("#4x^3» - 1# ")));
    EXPECT_TRUE(r.Lösningstext.startsWith(Txt(U("#[4·(-3)·(-3)·(-3)]## - 1 =#"), N(), "(-108) - 1# =", N(),
                                              "-108 - 1#", N())));
    EXPECT_EQ(SistaTal(r.Svarstext), -109);

    // c = -1 at v = -3: the x term has no square brackets and no digit.
    const Uppgiftsplats& s = Generera(29, Polynomdrag(2, 3, -1, 4, -3, 7));
    EXPECT_TRUE(s.Uppgiftstext.contains(U("#3x^2» - x# ")));
    EXPECT_TRUE(s.Lösningstext.startsWith(U("#[3·(-3)·(-3)]## - (-3)# =#")));
}

// Every form at every value of x, with coefficients of size 1 and leading
// coefficients of both signs: each row has the value of the expression.
TEST_F(NegativaTal, PolynomradernaGerVärdetIAllaFormer) {
    struct Koefficienter {
        int a, b, c, d;
    };
    // Over the five sets every coefficient takes both signs and at least once the size 1, where
    // the digit is left out of the text. With nine forms and three values of x they make 135
    // exercises.
    const Koefficienter satser[] = {{-2, 1, -3, 2}, {4, -3, 2, -4}, {1, -1, -4, 3}, {-1, 4, 1, -2}, {3, -4, -1, 1}};
    for (int form = 1; form <= 9; ++form)
        for (int v = -3; v <= -1; ++v)
            for (const Koefficienter& k : satser) {
                const bool tredje = form <= 6;
                const Uppgiftsplats& p = Generera(tredje ? 30 : 29, Polynomdrag(k.a, k.b, k.c, k.d, v, form));
                // The terms kept are, by form: 1 a b, 2 a c, 3 a d, 4 a b c, 5 a b d, 6 a c d, 7 b
                // c, 8 b d, 9 b c d. A term left out gets the coefficient 0, so one formula gives
                // the value for every form.
                const int a = form <= 6 ? k.a : 0;
                const int b = (form == 2 || form == 3 || form == 6) ? 0 : k.b;
                const int c = (form == 1 || form == 3 || form == 5 || form == 8) ? 0 : k.c;
                const int dd = (form == 1 || form == 2 || form == 4 || form == 7) ? 0 : k.d;
                const long long värde = a * v * v * v + b * v * v + c * v + dd;
                EXPECT_EQ(SistaTal(p.Svarstext), värde) << form << " " << v;
                const QStringList rader = Rader(p.Lösningstext);
                ASSERT_GE(rader.size(), 3);
                for (int i = 0; i < 3; ++i) {
                    // A row may end in an equals sign that leads on to the next; only what stands
                    // before the first one is an expression to evaluate. A row without one is kept
                    // whole.
                    const QString räkning = rader[i].section(QLatin1Char('='), 0, 0);
                    EXPECT_EQ(Värdera(räkning), (Bråktal{värde, 1}))
                        << "form " << form << " x " << v << " rad " << i + 1 << ": " << rader[i].toStdString();
                }
            }
}

TEST_F(NegativaTal, TvåtermsuttryckVidNegativtX) {
    const Uppgiftsplats& p = Generera(28, {Drag(3, 1, 4), Drag(8, 2, 9), Drag(5, 2, 9), Drag(3, 2, 9)});
    // The first draw picks the letter, here 3 for x; then 8 - 5 · (-3) = 8 + 15 = 23.
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna värdet av #8 - 5x# om #x = -3# ", N()));
    EXPECT_EQ(p.Lösningstext, Txt(U("#8 - [5·(-3)]# "), N(), "#8 - (-15)# ", N(), "#8 + 15# ", N(),
                                  U("#ÓSvar:Ò Värdet är Ó23Ò# "), N(), N()));
    // With only the usual letters, type 28 writes x; type 27 keeps its letter.
    Flaggor().VanligaBeteckningar = true;
    // The letter draw is 1 instead of 3, yet the text has x once the flag is set.
    EXPECT_TRUE(Generera(28, {Drag(1, 1, 4), Drag(8, 2, 9), Drag(5, 2, 9), Drag(3, 2, 9)})
                    .Uppgiftstext.contains(U("#8 - 5x# om #x = -3#")));
    EXPECT_TRUE(Generera(27, {Drag(2, 1, 4), Drag(30, 25, 35)}).Uppgiftstext.startsWith(U("Beräkna värdet av b^30»")));
}

TEST_F(NegativaTal, MinusEttUpphöjtTillVarjeExponent) {
    for (int n = 25; n <= 35; ++n) {
        const Uppgiftsplats& p = Generera(27, {Drag(4, 1, 4), Drag(n, 25, 35)});
        // An even number of factors -1 gives 1, an odd number -1. The whole range is run through,
        // six odd and five even exponents.
        const int värde = n % 2 == 0 ? 1 : -1;
        EXPECT_EQ(p.Uppgiftstext, Txt(U("Beräkna värdet av y^"), n, U("» om y har värdet -1. "), N()));
        EXPECT_EQ(p.Svarstext, Txt(U("#ÓSvar:Ò Värdet är Ó"), värde, U("Ò# "), N())) << n;
        // For an odd exponent the solution begins with the n - 1 factors that pair off to 1, 26 of
        // them for n = 27, which leaves a single -1.
        if (värde == 1) {
            EXPECT_TRUE(p.Lösningstext.startsWith(U("Exponenten är ett jämnt tal."))) << n;
        } else
            EXPECT_TRUE(p.Lösningstext.startsWith(Txt(U("Exponenten är ett udda tal. "), n - 1, " faktorer")))
                << n;
        EXPECT_TRUE(p.Lösningstext.endsWith(Txt(p.Svarstext, N())));
    }
}

TEST_F(NegativaTal, TemperaturMinskningÖverNoll) {
    const Uppgiftsplats& p = Generera(5, {Drag(5, 3, 7), Drag(3, 2, 7)});
    // The fall is the sum of the draws, 5 + 3 = 8, so it passes zero by exactly the second draw: 5
    // - 8 = -3.
    EXPECT_EQ(p.Uppgiftstext, Txt("Temperaturen sjunker med 8 grader. Beräkna nya temperaturen om den från början "
                                  "var #5°C.Ò# ",
                                  N(), "Teckna den beräkning du gör. ", N()));
    EXPECT_EQ(p.Lösningstext, Txt("#5 - 8 = -3#  ", N(), U("ÓSvar:Ò #Ny temperatur Ó-3°CÒ# "), N()));
    EXPECT_EQ(p.Svarstext, p.Lösningstext);
    const Uppgiftsplats& q = Generera(6, {Drag(5, 3, 7), Drag(3, 2, 7)});
    EXPECT_TRUE(q.Lösningstext.startsWith(U("#-3 + 8 = 5#  ")));
}

TEST_F(NegativaTal, MittEmellanHarAlltidFemtiondelar) {
    // -25 and -8: whole-number halving would give -16.
    const Uppgiftsplats& p = Generera(32, {Drag(-25, -30, -20), Drag(-8, -15, -5)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Vilket tal ligger exakt mitt emellan -25 och -8? ", N()));
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar:Ò Talet mitt emellan är Ó-16,5Ò "), N()));
    EXPECT_TRUE(p.Lösningstext.contains(U("#ß-25 + (-8)÷2¶ = ß-25 - 8÷2¶ = ß-33÷2¶ = -16,5# ")));
    // An even sum is drawn again.
    Generera(32, {Drag(-20, -30, -20), Drag(-6, -15, -5), Drag(-7, -15, -5)});
    // -20 and -6 add up to -26, so the second number alone is drawn anew; with -7 the sum is -27
    // and the middle -13,5.
    EXPECT_TRUE(Plats(1).Svarstext.contains(U("Ó-13,5Ò")));
}

TEST_F(NegativaTal, MedelvärdetHöjsTillNästaHeltal) {
    // -8, -8, -8, -8, -12, -12: sum -56, mean -9,33. The sum rises to -54
    // (mean -9), and the one raised number stays negative; a truncated mean
    // plus one (-8) would need a rise of 8 and could make -8 into 0.
    const Uppgiftsplats& p =
        Generera(31, {Drag(6, 4, 6), Drag(-8, -12, -8), Drag(-8, -12, -8), Drag(-8, -12, -8), Drag(-8, -12, -8),
                      Drag(-12, -12, -8), Drag(-12, -12, -8), Drag(6, 1, 6), Drag(1, 1, 6), Drag(1, 1, 5),
                      Drag(1, 1, 4), Drag(1, 1, 3), Drag(1, 1, 2), Drag(1, 1, 1)});
    // After the count and the six values, draw 6 picks the sixth number, -12, to be raised by 2 to
    // -10. The remaining draws fix the order: a 1 takes the first number left, and the last one
    // moves into its place. So -8, -8, -8, -8, -12, -10 comes out as -8, -10, -12, -8, -8, -8.
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna medelvärdet av talen ", N(), "-8, -10, -12, -8, -8 och -8. "));
    EXPECT_EQ(p.Lösningstext,
              Txt("(Medelvärdet är summan av alla tal dividerad med antalet tal.) ", N(),
                  "(-8) + (-10) + (-12) + (-8) + (-8) + (-8) = ", N(), "-8 - 10 - 12 - 8 - 8 - 8 = -54", N(),
                  "Antal tal = 6 ", N(), U("# ß-54÷6¶ = -9# "), N(), U("ÓSvar:Ò Medelvärdet är Ó-9Ò"), N()));
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar:Ò Medelvärdet är Ó-9Ò"), N()));
    EXPECT_EQ(p.Skrivrader, 5);
    EXPECT_EQ(p.SkärmFaktor, 19);
    EXPECT_TRUE(p.MiniräknareTillåten);

    // A whole mean changes no number.
    Generera(31, {Drag(4, 4, 6), Drag(-10, -12, -8), Drag(-10, -12, -8), Drag(-10, -12, -8), Drag(-10, -12, -8),
                  Drag(1, 1, 4), Drag(1, 1, 3), Drag(1, 1, 2), Drag(1, 1, 1)});
    // Four times -10 has the mean -10 at once, so the script holds no draw for a number to raise,
    // only the four that fix the order.
    EXPECT_EQ(Plats(1).Uppgiftstext, Txt("Beräkna medelvärdet av talen ", N(), "-10, -10, -10 och -10. "));
}

TEST_F(NegativaTal, KvotenKanGeSvaretNoll) {
    const Uppgiftsplats& p = Generera(24, {Drag(5, 2, 15), Drag(5, 2, 9), Drag(5, 2, 9), Drag(1, 1, 6)});
    // The dividend is built from the divisor, -(5 · 5) = -25, so the quotient is the whole number
    // -5 and cancels the first term.
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna ", N(), "#5 + (-25) / 5# "));
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar: 0Ò"), N()));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#5 - 5# ", N(), U("ÓSvar: 0Ò"))));
}

TEST_F(NegativaTal, OlikhetsteckenOchUtläsning) {
    const Uppgiftsplats& p = Generera(3, {Drag(-7, -9, -6), Drag(-3, -5, -2), Drag(2, 1, 2)});
    // The third draw decides which number stands first: 2 puts -3 before -7, and in the case below
    // 1 leaves -9 before -2, which turns the sign round.
    EXPECT_EQ(p.Uppgiftstext,
              Txt("Vilket olikhetstecken skall sättas mellan dessa tal? ", N(), " #-3     -7# ", N()));
    const QString svar = Txt(U("ÓSvar: -3 > -7Ò "), N());
    EXPECT_EQ(p.Svarstext, svar);
    EXPECT_EQ(p.Lösningstext,
              Txt(svar, U("(Utläses ´´minus tre är större än minus sju´´. -3 ligger längst till höger på tallinjen.) ")));
    Generera(3, {Drag(-9, -9, -6), Drag(-2, -5, -2), Drag(1, 1, 2)});
    EXPECT_TRUE(Plats(1).Lösningstext.startsWith(
        Txt(U("ÓSvar: -9 < -2Ò "), N(), U("(Utläses ´´minus nio är mindre än minus två´´. "))));
}

// --- The generator ----------------------------------------------------------

void SättSkräp(Uppgiftsplats& p) {
    // Resets the whole slot first, so what an earlier call left in other fields cannot affect the
    // checks; then the fields a call might overwrite get recognisable values.
    p = {};
    p.Uppgiftstext = QStringLiteral("gammal fråga");
    p.Lösningstext = QStringLiteral("gammal lösning");
    p.Svarstext = QStringLiteral("gammalt svar");
    p.HarFigur = true;
    p.Skrivrader = 9;
}

TEST_F(NegativaTal, OkändaNummerOchFigurbegäranLämnarPlatsenOrörd) {
    SkriptadSlump tom;
    MedSlump med(tom);
    for (int nr : {0, 33, 255})
        for (const char* bild : {"", "f", "s"}) {
            SättSkräp(Plats(1));
            KörUppgift(kMoment, static_cast<Byte>(nr), 1, false, U(bild));
            EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("gammal fråga")) << nr << bild;
            EXPECT_TRUE(Plats(1).HarFigur);
        }
    // No type has a figure: a figure request for a real type draws nothing
    // and keeps the slot as it is.
    for (int nr = 1; nr <= 32; ++nr)
        for (const char* bild : {"f", "F", "s", "S"}) {
            // Refilled before every call, so a change is pinned to the type and figure code that
            // caused it.
            SättSkräp(Plats(1));
            KörUppgift(kMoment, static_cast<Byte>(nr), 1, false, U(bild), QStringLiteral("x"), QStringLiteral("y"),
                       2700);
            EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral("gammal lösning")) << nr << bild;
        }
    EXPECT_EQ(tom.Dragna(), 0u);
}

TEST_F(NegativaTal, InnehållsraderOchBråkrubriker) {
    SkriptadSlump tom;
    MedSlump med(tom);
    Flaggor().KortBeskrivning = true;
    const std::vector<std::pair<int, const char*>> bråk{{14, "Dividera  ß6÷- 3¶ "},
                                                        {15, "Dividera  ß- 9÷- 3¶ "},
                                                        {24, "Beräkna 6 - ß- 8÷2¶"},
                                                        {25, "Ber 4 + (-3) · 2 - ß- 9÷- 3¶ "}};
    for (const auto& [typ, rubrik] : bråk) {
        SättSkräp(Plats(7));
        KörUppgift(kMoment, static_cast<Byte>(typ), 7, false);
        EXPECT_EQ(Plats(7).Uppgiftsrubrik, U(rubrik)) << typ;
        // Number and title stand together between # signs when the title holds mathematics; the
        // title of type 31 below, in plain words, has none.
        EXPECT_EQ(Plats(7).Uppgiftstext, Txt("#7. ", U(rubrik), "# ")) << typ;
        EXPECT_EQ(Plats(7).Lösningstext, QStringLiteral("gammal lösning"));
        EXPECT_FALSE(Plats(7).HarFigur);
    }
    KörUppgift(kMoment, 31, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, U("7. Medelvärde - Bara negativa tal"));
    KörUppgift(kMoment, 2, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, U("#7. Störst av -4 och - 7?  # "));

    // Set on top of KortBeskrivning: the short line stays first and the longer description follows
    // under it.
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(kMoment, 31, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, Txt(U("7. Medelvärde - Bara negativa tal "), N(),
                                         U("Medelvärdet av 4 - 6 tal varav alla är negativa. "), N(),
                                         "Medlet blir ett heltal.  ", N()));
    KörUppgift(kMoment, 27, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext,
              Txt(U("#7. Beräkna x²¹ om x = -1 / jämn exponent  # "), N(),
                  U("Variabel med värdet -1 upphöjd i slumpvis jämn eller udda exponent. Inse att udda exponent ger "
                    "-1 och jämn exponent 1 som värde."),
                  N(), " ", N()));
    EXPECT_EQ(tom.Dragna(), 0u);

    // The header-only pass keeps the plain title.
    KörUppgift(kMoment, 14, 8, true);
    // Both description flags are still set, yet with the header-only argument true the title has a
    // slash and parentheses, not the fraction expected above for type 14.
    EXPECT_EQ(Plats(8).Uppgiftsrubrik, U("Dividera 6 / (-3) "));
}

}  // namespace
}  // namespace zok::test
