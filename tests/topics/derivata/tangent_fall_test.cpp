// Worked cases of types 18-41 with chosen draws: the numbers and rows each
// method must write.

#include "derivata_fixtur.h"

#include "core/figurdata.h"

namespace zok::test {

using namespace derivata;

namespace {

// Looks for each fragment as a substring and uses EXPECT, so one missing fragment doesn't hide the
// others. The order of the fragments and the text between them are not checked.
void Har(const QString& text, std::initializer_list<const char*> delar) {
    for (const char* d : delar)
        EXPECT_TRUE(text.contains(QString::fromUtf8(d))) << d << " i «" << text.toStdString() << "»";
}

}  // namespace

// Each block fixes the draws of one question, so texts and figure data can be compared with
// hand-worked values. The first number in a Drag is the chosen value, and it lies within the two
// numbers after it.
TEST_F(Derivata, TangentensFall) {
    {   // 18: extreme points (-3, 4) and (2, -3), x0 -4.
        const auto& u = Generera(18, {Drag(-3, -4, -2), Drag(4, 2, 4), Drag(2, 2, 4), Drag(-3, -4, -2), Drag(1, 1, 2),
                                      Drag(1, 1, 2), Drag(1, 1, 2)});
        const Figurdata f(u.FigurParameter);
        // ASSERT, because the loop below reads fields 1 to 12.
        ASSERT_EQ(f.Antal(), 12);
        // Fields 1-4 are the cubic's coefficients, then come two points and last the slope and
        // intercept of each tangent. At x = -4 the slope is 0.336·16 - 0.336·4 - 2.016 = 2.016 and
        // the intercept 3.048 + 4·2.016 = 11.112. The second point, x = -0.75, is -b/(2a), so its
        // tangent meets the curve again on the y-axis and has the intercept d = -0.536.
        const double väntat[] = {0.112, 0.168, -2.016, -0.536, -4, 3.048, -0.75, 1.02325, 2.016, 11.112, -2.079, -0.536};
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(f.Tal(i + 1), väntat[i], 2e-5) << "fält " << i + 1;
        EXPECT_EQ(u.FigurParameterSvar, u.FigurParameter);
        EXPECT_TRUE(u.HarFigur);
        EXPECT_FALSE(u.HarSvarsfigur);
        EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar:Ò Linjen kallas en ÓtangentÒ. "));
    }
    {   // 20: y1 6, x3 10, x0 1.
        const auto& u = Generera(20, {Drag(2, 1, 2), Drag(10, 9, 14), Drag(2, 1, 2), Drag(1, -1, 1)});
        // 7.7 / -6.7 is about -1.149, which gives -1.1 at two figures. The subtracted negative y
        // must keep its parentheses.
        Har(u.Lösningstext, {"Punkterna A och B har ungefär koordinaterna #(-5,0;2,7)# och #(1,7;-5,0)# ",
                             "k-formeln ger  #k Ã ß2,7 - (-5,0)÷-5,0 - 1,7¶ = ß7,7÷-6,7¶  Ã -1,1# ",
                             "ÓSvar:Ò I markerade punkten är grafens lutning #Ók Ã -1,1Ò.# "});
        EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar:Ò I markerade punkten är grafens lutning #Ók Ã -1,1Ò.# "));
    }
    {   // 21: shape 1, x0 2.
        const auto& u = Generera(21, {Drag(1, 1, 4), Drag(2, 2, 4), Drag(2, 1, 2)});
        Har(u.Lösningstext, {"Punkterna A och B har ungefär koordinaterna #(-4,4;-5,0)# och #(9,0;32)# ",
                             " #k Ã ß-5 - 32÷-4,4 - 9¶ = ß-37÷-13,4¶  Ã 2,8# "});
        EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar:Ò I markerade punkten är grafens lutning #Ók Ã 2,8Ò.# "));
        const Figurdata f(u.FigurParameterSvar);
        ASSERT_EQ(f.Antal(), 15);
        // Field 2 is the x coefficient; a zero must be written as a plain 0.
        EXPECT_EQ(f.Text(2), QStringLiteral("0"));
        EXPECT_NEAR(f.Tal(9), 12.8, 1e-5);   // on the curve: no factor 1,001
        // A line of slope 2.8 through (2; 12.8) meets y = -5 at x = 2 - 17.8/2.8 = -4.357143. Both
        // coordinates are then multiplied by 1.0001, giving -4.357579 and -5.0005.
        EXPECT_NEAR(f.Tal(12), -4.357579, 1e-4);
        EXPECT_NEAR(f.Tal(13), -5.0005, 1e-5);
    }
    {   // 22: case 1, x0 2.
        const auto& u = Generera(22, {Drag(1, 1, 4), Drag(2, 2, 3)});
        // On a parabola the secant slope over a distance s is the tangent's slope plus a·s, so the
        // three values must rise from A to C.
        Har(u.Uppgiftstext, {"Sekant A har #k Ã 0,42# ", "Sekant B har #k Ã 0,69# ", "Sekant C har #k Ã 1,11# "});
        EXPECT_EQ(Figurdata(u.FigurParameter).TalSomHeltal(5), 1);
    }
    {   // 24: p -4, q 5, x0 -3.
        const auto& u = Generera(24, {Drag(-4, -5, 5), Drag(5, -5, 5), Drag(-3, -5, 5), FDrag()});
        Har(u.Uppgiftstext, {"#f(x) = x² - 4x + 5# ", "x-koordinaten -3 "});
        // f(-3) = 9 + 12 + 5 = 26 and f(-2.9) = 8.41 + 11.6 + 5 = 25.01, so the quotient is
        // -0.99/0.1 = -9.9, answered as -10.
        Har(u.Lösningstext, {"#x            -3         -2,9# ", "#f(x)       26       25,01# ",
                             "#k = ß25,01 - 26÷-2,9 - (-3)¶#  = #ß25,01 - 26÷-2,9 + 3¶# = #ß-0,99÷0,1¶ = -9,9# "});
        EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò Grafens lutning, #Ók Ã -10Ò# ", NyRad()));
    }
    {   // 25: r -5, p -4, q -3, x0 -5: the slope row agrees with itself.
        // The function is x³ - 5x² - 4x - 3. The answer 119 is the rounded difference quotient
        // 119.01, not the exact derivative, which is 121 at -5.
        const auto& u = Generera(25, {Drag(-5, -5, 5), Drag(-4, -5, 5), Drag(-3, -5, 5), Drag(-5, -5, 5), FDrag()});
        Har(u.Lösningstext, {"#f(x)       -233       -221,099# ", "= #ß11,901÷0,1¶ = 119,01# "});
        EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò Grafens lutning, #Ók Ã 119Ò# ", NyRad()));
    }
    {   // 30: a -9, k 7, m 1.
        const auto& u = Generera(30, {Drag(102, 102, 103), Drag(1, 1, 9), Drag(-9, -9, -1), Drag(7, 2, 7)});
        EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #f(-9 + h) = Ó-566 + 126h - 7h²Ò# ", NyRad()));
        // The minus before the parenthesis must flip every sign when it is removed: 1 - 567 + 126h
        // - 7h² = -566 + 126h - 7h².
        Har(u.Lösningstext, {"#f(-9 + h) = 1 - 7(-9 + h)²# ", "#f(-9 + h) = 1 - 7(81 - 18h + h²)# ",
                             "#f(-9 + h) = 1 - (567 - 126h + 7h²)# ", "#f(-9 + h) = 1 - 567 + 126h - 7h²# "});
    }
    {   // 36: A 7, B 3, C 2, s 4, k 3.
        const auto& u = Generera(36, {Drag(7, 2, 9), Drag(3, 2, 9), Drag(2, 2, 9), Drag(4, 1, 6), Drag(3, 1, 6)});
        EXPECT_EQ(u.Uppgiftstext, Txt("Ange #Í (7h - 3 - 2h²) # ", NyRad()));
        // The terms with h vanish and leave -3. The comparison is exact, so the two blanks after Í
        // count; the question has one.
        EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #Í  (7h - 3 - 2h²) = Ó-3Ò# ", NyRad()));
    }
    {   // 38: s 5, k 6 (A 5, B 3, C 2).
        const auto& u = Generera(38, {Drag(5, 2, 9), Drag(3, 2, 9), Drag(2, 2, 9), Drag(5, 1, 6), Drag(6, 1, 6)});
        EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #Í  (-2h^²» + 3x^»h + 5x) = Ó5xÒ# ", NyRad()));
        EXPECT_TRUE(u.Lösningstext.endsWith(NyRad() + NyRad()));
    }
    {   // 27, form 1: k 2, a 1, m -2 gives the h-term alone.
        // 2(1 + h) - 2: the constants cancel, and no zero may remain before 2h.
        const auto& u = Generera(27, {Drag(102, 102, 103), Drag(1, 1, 9), Drag(1, 1, 2), Drag(2, 2, 8), Drag(-2, -7, 7)});
        EXPECT_EQ(u.Svarstext, QStringLiteral("#ÓSvar:Ò f(1+h) = Ó2hÒ# "));
        Har(u.Lösningstext, {"#f(1+h) = 2(1+h) - 2 # ", "#f(1+h) = 2 + 2h - 2# "});
    }
    {   // 29, form 1: a 2, k 3, m 5.
        // 3(4 + 4h + h²) + 5 gives 12 + 12h + 3h² + 5, and the constants add to 17.
        const auto& u = Generera(29, {Drag(102, 102, 103), Drag(3, 2, 9), Drag(2, 1, 9), Drag(1, 1, 2), Drag(5, -9, 9)});
        Har(u.Lösningstext, {"#f(2+h) = 3(2 + h)² + 5# ", "#f(2+h) = 12 + 12h + 3h² + 5# "});
        EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #f(2+h) = Ó17 + 12h + 3h²Ò# ", NyRad()));
    }
    {   // 32, form 2, a 5.
        const auto& u = Generera(32, {Drag(5, 2, 9), Drag(2, 1, 2)});
        Har(u.Lösningstext, {"#ßh² + 5h÷h¶#  = #ßh·(h + 5)÷h¶#  = #h + 5# "});
    }
}

// The listing lines that name a formula of their own.
TEST_F(Derivata, GränsvärdenasListrader) {
    // The flag stays on for all three calls and is cleared at the end. EXPECT lets the test run on
    // after a mismatch, so the clearing line is still reached.
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 35, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("#7. Ange Í 7+h # "));
    KörUppgift(kMoment, 41, 7, false);
    // Here the number stands outside the # marks, while types 35 and 39 have it inside.
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("7. Tolka Í #ßf(a+h) - f(a)÷h¶# "));
    KörUppgift(kMoment, 39, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("#7. Förstå f,  f(x),  f(a),  f(a+h) # "));
    Flaggor().KortBeskrivning = false;
}

}  // namespace zok::test
