// Worked cases of topic 9 with chosen draws, and the dispatcher.

#include "forstagrad_fixtur.h"

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/uppgiftsplatser.h"

namespace zok::test {
namespace {

// Stands first in the lists below that draw a letter, so the expected strings can be written with
// x. A worked case gives its draws in the order the generator asks for them, so adding, removing
// or moving a draw in a generator shifts the meaning of the rest of its list.
const double X = Obekantdrag('x');

// The coefficients 5 and 4 differ by one, so collecting the terms leaves 1x = 28 and the solution
// has no division step.
TEST_F(EkvationerFörstaGraden, Typ10VarierandeTecken) {
    const Uppgiftsplats& p = Generera(10, {X, Drag(5, 3, 7), Drag(30, 5, 50), Drag(2, 2, 29), Drag(1, 1, 4),
                                           Drag(3, 1, 4)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n#5x - 30 = 4x - 2#"));
    EXPECT_TRUE(p.Lösningstext.startsWith(QString::fromUtf8(
        "(Låt först x-termen 4x och ´´kända termen´´ -30 byta led och tecken. Nya ekvationen blir)  \n"
        "#5x - 4x = 30 - 2# \nsom har samma lösning.  \n")))
        << p.Lösningstext.toStdString();
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 28Ò# \n"));
}

// K 5, s 2, x-term parts 3 and 2, constants 7 and 3, in the given order.
std::vector<double> Typ18Drag(const QString& ordning) {
    // The terms are numbered 1 and 2 for the x-terms 3x and 2x, 3 for the equals sign, and 4 and 5
    // for the constants 7 and 3. The constants add up to K · s = 10. An x-term right of the sign
    // and a constant left of it are written with the opposite sign, so "51342" reads -3 + 3x = 7 -
    // 2x.
    return Och({X, Drag(5, 2, 7), Drag(2, -15, 15), Drag(3, -4, 5), Drag(7, -7, 7)}, DragFörOrdning(ordning));
}

TEST_F(EkvationerFörstaGraden, Typ18SorteraFörenklaDividera) {
    const Uppgiftsplats& p = Generera(18, Typ18Drag(QStringLiteral("51342")));
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen \n #-3 + 3x = 7 - 2x# "));
    // The whole solution is compared, so spaces, line breaks and marks count as much as the
    // numbers.
    EXPECT_EQ(p.Lösningstext,
              QString::fromUtf8("(´´Sortera´´ termerna till var sitt led) \n #3x + 2x = 7 + 3# \n(Förenkla leden) \n"
                                " #5x = 10# \n(Dividera båda termerna med talet framför x) \n #ß5x÷5¶  = ß10÷5¶#  \n"
                                "(Förkorta)  \nÓSvar:Ò #Óx = 2Ò# \n"));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 2Ò# \n"));
}

// When digit 3 comes first or last, the equals sign has no terms on one side. That side must be
// written as 0, since an empty side would not be an equation.
TEST_F(EkvationerFörstaGraden, Typ18TomtLedBlirNoll) {
    EXPECT_EQ(Generera(18, Typ18Drag(QStringLiteral("34125"))).Uppgiftstext,
              QStringLiteral("Lös ekvationen \n #0 = 7 - 3x - 2x + 3# "));
    EXPECT_EQ(Generera(18, Typ18Drag(QStringLiteral("45123"))).Uppgiftstext,
              QStringLiteral("Lös ekvationen \n #-7 - 3 + 3x + 2x = 0# "));
}

// Two complete orders are queued. The first would give 3x + 2x = 7 + 3, which is already sorted
// and leaves nothing to practise, so the generator must go on to the second. The question then
// equals the one that "51342" gives alone.
TEST_F(EkvationerFörstaGraden, Typ18OrdningarUnder332DrasOm) {
    // "12345" starts with an x-term and is drawn again.
    const auto drag = Och(Och({X, Drag(5, 2, 7), Drag(2, -15, 15), Drag(3, -4, 5), Drag(7, -7, 7)},
                              DragFörOrdning(QStringLiteral("12345"))),
                          DragFörOrdning(QStringLiteral("51342")));
    EXPECT_EQ(Generera(18, drag).Uppgiftstext, QStringLiteral("Lös ekvationen \n #-3 + 3x = 7 - 2x# "));
}

TEST_F(EkvationerFörstaGraden, Typ19Decimaltal) {
    // The draws are scaled to tenths and hundredths. The coefficient is 0,5 = -0,3 + 0,8, the
    // solution -0,5, and the product -0,25 = -0,15 - 0,1. The order is the same as in the type 18
    // case, so the signs flip in the same places.
    const Uppgiftsplats& p = Generera(19, Och({X, Drag(5, 2, 71), Drag(-5, -45, 45), Drag(-3, -4, 5),
                                               Drag(-15, -18, 18)},
                                              DragFörOrdning(QStringLiteral("51342"))));
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen \n #0,1 - 0,3x =  -0,15 - 0,8x# "));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral(" #-0,3x + 0,8x =  -0,15 - 0,1# \n")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral(" #0,5x = -0,25# \n")));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8(" #ß0,5x÷0,5¶  = ß-0,25÷0,5¶#  \n")));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = -0,5Ò# \n"));
}

// The equation stands without # marks in the question but with them in the solution. Check: 1,5 ·
// (-0,4) - 1,2 = -0,6 - 1,2 = -1,8.
TEST_F(EkvationerFörstaGraden, Typ17RaderUtanEkvation) {
    const Uppgiftsplats& p = Generera(17, {X, Drag(-4, -20, 20), Drag(15, -20, 20), Drag(-12, -20, 20)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n1,5x - 1,2 = -1,8 \n"));
    EXPECT_EQ(p.Lösningstext, QString::fromUtf8("#1,5x - 1,2 = -1,8#  \n#1,5x = -1,8 + 1,2#  \n#1,5x = -0,6#  \n"
                                                "#ß1,5x÷1,5¶ = ß-0,6÷1,5¶#  \n#x = -0,4#  \nÓSvar:Ò #Óx = -0,4Ò# \n"));
}

// The simple equation 3 + x = 7 is multiplied by 3 to give 9 + 3x = 21. Both have the solution 4,
// and the check puts it into the multiplied one, with the product 12 written out before the sum.
TEST_F(EkvationerFörstaGraden, Typ12PrövningMedMellansumma) {
    const Uppgiftsplats& p = Generera(12, {X, Drag(7, 5, 9), Drag(3, 2, 6), Drag(3, 2, 5), Drag(2, 1, 4)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#9 + 3x = 21#")));
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("#VL = 9 + 3 · 4 = ##9 + 12 = 21# \n#HL = 21# \n")))
        << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("#Ó3 + x = 7Ò#")));
}

// The proposed value 2 would fit 2x = x + 2. The constant is one less, so the sides become 4 and
// 3, and the answer has to say that 2 is not a solution.
TEST_F(EkvationerFörstaGraden, Typ2FelMedEttGerInte) {
    const Uppgiftsplats& p = Generera(2, {X, Drag(2, 2, 5), Drag(2, 2, 6), Drag(3, 1, 4), Drag(1, 1, 6)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#2x = x + 1#")));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("#VL = 2·2 = 4# \n#HL = 2 + 1 = 3# \n"
                                             "VL (vänstra ledet) och HL (högra ledet) blir inte lika.  \n"
                                             "ÓSvar:Ò Talet Ó2 är inte lösningÒ till ekvationen.  \n"));
}

TEST_F(EkvationerFörstaGraden, Typ6UtanFlyttalsrester) {
    // 7,9 - 3,45 is 4,45 and 8 - 3 is 5, written exactly.
    EXPECT_EQ(Generera(6, {X, Drag(790, 5, 999), Drag(345, 2, 789), Drag(1, 1, 3)}).Svarstext,
              QString::fromUtf8("ÓSvar:Ò #Óx = 4,45Ò# \n"));
    // The draws are hundredths, so 800 and 300 stand for 8 and 3. The result must be written 5,
    // with no decimals.
    EXPECT_EQ(Generera(6, {X, Drag(800, 5, 999), Drag(300, 2, 799), Drag(1, 1, 3)}).Svarstext,
              QString::fromUtf8("ÓSvar:Ò #Óx = 5Ò# \n"));
    // 0,7 · 0,3 and 0,2 · 0,3 in single precision would leave a remainder.
    EXPECT_EQ(Generera(14, {X, Drag(7, 1, 49), Drag(3, 1, 49)}).Uppgiftstext,
              QStringLiteral("Lös ekvationen  \n#0,7x = 0,21#"));
    const Uppgiftsplats& p = Generera(21, {X, Drag(2, 2, 99), Drag(3, 2, 99)});
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Lös ekvationen  \n #ßx÷0,2¶ = 0,3#  \n"));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 0,06Ò# \n"));
}

// The letter draw asks for z, but the setting makes it x. The draw is still used up: 4 and 5 after
// it become the coefficient and the solution, giving 4x = 20.
TEST_F(EkvationerFörstaGraden, VanligaBeteckningarGerX) {
    Flaggor().VanligaBeteckningar = true;
    const Uppgiftsplats& p = Generera(13, {Obekantdrag('z'), Drag(4, 2, 9), Drag(5, 2, 9)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n#4x = 20#"));
    EXPECT_EQ(p.Lösningstext, QString::fromUtf8("(Dividera båda termerna med talet framför x)  \n #ß4·x÷4¶ = ß20÷4¶#  "
                                                "\n(Förkorta)  \nÓSvar:Ò #Óx = 5Ò# \n"));
}

TEST_F(EkvationerFörstaGraden, KortSkriverBaraHuvudet) {
    for (int typ = 1; typ <= 33; ++typ) {
        // Set again for each type, so a type that writes the text can't hide behind an earlier
        // one.
        Plats(1).Uppgiftstext = QStringLiteral("förut");
        KörUppgift(9, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("förut")) << typ;
        EXPECT_FALSE(Plats(1).Uppgiftsrubrik.isEmpty()) << typ;
    }
    // The slot still holds the heading from the last round, type 33.
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("Ålder i en familj "));
}

TEST_F(EkvationerFörstaGraden, DispatcherLämnarOkändaNummer) {
    StandardSlump().Frö(5);
    KörUppgift(9, 4, 1, false);
    const Uppgiftsplats före = Plats(1);
    // 36 is the first number after the last one the dispatcher knows. The generator does have an
    // Nr36, but it is reached only by a direct call, as in the last test.
    for (int nr : {0, 36, 99}) {
        KörUppgift(9, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, före.Uppgiftstext) << nr;
        EXPECT_EQ(Plats(1).Uppgiftsrubrik, före.Uppgiftsrubrik) << nr;
    }
    // A figure request draws nothing new: no type of the topic has a figure.
    Momentgeneratorn(9)->KörFrånFormuläret(4, 1, false, QStringLiteral("f"));
    EXPECT_EQ(Plats(1).Uppgiftstext, före.Uppgiftstext);
    EXPECT_EQ(Plats(1).Lösningstext, före.Lösningstext);
}

// The dispatcher's numbers are not the generator's method names here. Number 34 gives the problem
// about light beer, and number 35 gives the runners' heading that the generator's own Nr34 also
// writes.
TEST_F(EkvationerFörstaGraden, Nummer34och35ÄrEnhetsuppgifter) {
    Plats(1).Uppgiftstext = QStringLiteral("förut");
    KörUppgift(9, 34, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Lättöl, promille och rattfylla  "));
    EXPECT_EQ(Plats(1).UppgiftVersion, 181121);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("förut"));
    StandardSlump().Frö(2);
    KörUppgift(9, 35, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Var möts löparna ?  "));
    EXPECT_TRUE(Plats(1).Uppgiftstext.contains(QStringLiteral("400 m lång rundbana")));
}

// The second equation is the first one multiplied by -1, so x = 3 solves both: 3 + 2 = 5 and -3 -
// 2 = -5.
TEST_F(EkvationerFörstaGraden, Typ23FörstaFormen) {
    const Uppgiftsplats& p = Generera(23, {X, Drag(5, 5, 9), Drag(2, 2, 4), Drag(1, 1, 4)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#x + 2 = 5#")));
    EXPECT_TRUE(p.Svarstext.startsWith(QString::fromUtf8("ÓSvar:Ò #ÓA/ x = 3Ò# \n")));
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("#Ó-x - 2 =  -5Ò# \n")));
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("#VL = -3 - 2 = -5# \n#HL = -5# \nVL = HL  \n")));
    EXPECT_TRUE(p.Lösningstext.endsWith(QString::fromUtf8("som den ursprungliga.] ")));
}

// Moving 11 across gives -x = -11 and needs a change of sign. The closing remark shows the other
// way, where x is moved instead and 11 = x follows at once.
TEST_F(EkvationerFörstaGraden, Typ24EttLedÄrNoll) {
    const Uppgiftsplats& p = Generera(24, {X, Drag(-11, -19, 19), Drag(3, 1, 3)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n#11 - x = 0#  \n"));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#-x =  -11# \n")));
    EXPECT_TRUE(p.Lösningstext.endsWith(QStringLiteral("#11 = x.)#  \n")));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 11Ò#  \n"));
}

// The right coefficient is one more than the left, so collecting leaves -x = -4 and the only step
// left is the change of sign. Check: 4 · 4 + 3 = 19 and 5 · 4 - 1 = 19.
TEST_F(EkvationerFörstaGraden, Typ25KochKPlusEtt) {
    const Uppgiftsplats& p = Generera(25, {X, Drag(4, 3, 7), Drag(-3, -20, 20), Drag(1, -20, 20), Drag(1, 1, 4),
                                           Drag(3, 1, 4)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n#4x + 3 = 5x - 1#"));
    EXPECT_EQ(p.Lösningstext,
              QString::fromUtf8("(Låt först x-termen 5x och ´´kända termen´´ 3 byta led och tecken. Nya ekvationen "
                                "blir)  \n#4x - 5x =  -3 - 1# \n(som har samma lösning.)  \n#-x = -4# \n"
                                "[Byt teckan på båda termerna (dvs mult. ekv. med -1).]  \nÓSvar:Ò #Óx = 4Ò# \n"));
}

TEST_F(EkvationerFörstaGraden, Typ27DecimaltalUrHelaTal) {
    // 10a = -13 split -5 and -8, 100·a·x0 = -143 split 50 and -193, order 51342.
    const Uppgiftsplats& p = Generera(27, Och({X, Drag(13, 2, 71), Drag(11, -45, 45), Drag(-5, -9, 9),
                                               Drag(50, -100, 100)},
                                              DragFörOrdning(QStringLiteral("51342"))));
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen \n #1,93 - 0,5x = 0,5 + 0,8x# "));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral(" #-0,5x - 0,8x = 0,5 - 1,93# \n"))) << p.Lösningstext.toStdString();
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral(" #-1,3x = -1,43# \n")));
    // A negative coefficient sum gets its own line with both signs changed before the division.
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral(" #1,3x = 1,43# \n")));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 1,1Ò# \n"));
}

TEST_F(EkvationerFörstaGraden, Typ28SjuPlatserRelationFörstOchSist) {
    // x-parts 1, 3, -2 and known parts 1, 2, 1 (a 2, x0 2), nx = nk = 3.
    const auto drag = [](const char* ordning) {
        // Digits 1 to 3 are the x-terms, 4 is the equals sign and 5 to 7 are the constants. Terms
        // change sign by the same rule as in type 18, so putting 4 last or first makes the right
        // or left side 0.
        return Och({X, Drag(3, 1, 3), Drag(3, 1, 3), Drag(2, 2, 7), Drag(1, 0, 1), Drag(2, -15, 15), Drag(1, -1, 5),
                    Drag(3, -1, 5), Drag(1, -3, 5), Drag(2, -2, 5)},
                   DragFörOrdning(QString::fromUtf8(ordning)));
    };
    EXPECT_EQ(Generera(28, drag("5671234")).Uppgiftstext,
              QStringLiteral("Lös ekvationen \n #-1 - 2 - 1 + x + 3x - 2x = 0# "));
    const Uppgiftsplats& p = Generera(28, drag("4123567"));
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen \n #0 =  -x - 3x + 2x + 1 + 2 + 1# "));
    EXPECT_TRUE(p.Lösningstext.startsWith(QString::fromUtf8("(´´Sortera´´ termerna) \n #x + 3x - 2x = 1 + 2 + 1# \n")));
    // The x-terms add up to +2x, so the solution must not have a step that changes signs.
    EXPECT_FALSE(p.Lösningstext.contains(QStringLiteral("Byt")));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 2Ò# \n"));
}

// A plus before the bracket keeps the signs inside and a minus turns them: -(3 - 11x) becomes -3 +
// 11x. After sorting, 4x + 4x - 11x = -3x and 4 - 7 - 3 = -6, so x = 2.
TEST_F(EkvationerFörstaGraden, Typ29Parenteser) {
    const Uppgiftsplats& p = Generera(29, {X, Drag(-3, -5, 5), Drag(2, -7, 7), Drag(-4, -5, 5), Drag(3, 1, 5),
                                           Drag(-4, -5, 5), Drag(4, 1, 5)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n#-4 + (4x + 7) = -4x - (3 - 11x)#  \n \n"));
    EXPECT_EQ(p.Lösningstext,
              QString::fromUtf8("#-4 + (4x + 7) = -4x - (3 - 11x)#  \n#-4 + 4x + 7 = -4x - 3 + 11x#  \n"
                                "#4x + 4x - 11x = 4 - 7 - 3#  \n#-3x = -6#  \n \n#3x = 6#  \n#ß3x÷3¶ = ß6÷3¶#  \n"
                                "x = 2 \nÓSvar:Ò Óx = 2 \nÒ \n"));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò Óx = 2 \nÒ \n"));
}

// The factors are multiplied in while the brackets stay, and the brackets go in the next step, so
// the minus before 2 - 8z turns its signs only once. With z = -0,25 both sides of the question are
// -11.
TEST_F(EkvationerFörstaGraden, Typ30ParenteserMedFaktorer) {
    const Uppgiftsplats& p =
        Generera(30, {Obekantdrag('z'), Drag(-1, -5, 25), Drag(4, -5, 5), Drag(-4, -5, 5), Drag(4, 1, 5),
                      Drag(5, -5, 5), Drag(-2, -5, 5), Drag(-4, -5, 5), Drag(2, -5, 5), Drag(1, 1, 5)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n#-16 + 5(4z + 2) = 28z - 2(1 - 4z) #  \n"));
    EXPECT_EQ(p.Lösningstext,
              QString::fromUtf8("#-16 + 5(4z + 2) = 28z - 2(1 - 4z) #  \n \n#-16 + (20z + 10) = 28z - (2 - 8z) #  \n"
                                "#-16 + 20z + 10 = 28z - 2 + 8z #  \n#20z - 28z - 8z = 16 - 10 - 2#  \n#-16z = 4#  \n"
                                "#16z = -4#  \n#ß16z÷16¶ = ß-4÷16¶#  \n#z = -0,25#  \nÓSvar:Ò Ó#z = -0,25# Ò \n"));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò Ó#z = -0,25# Ò \n"));
}

TEST_F(EkvationerFörstaGraden, Typ31och32Trianglar) {
    // The sides are 4, 3 · 4 = 12 and 12 - 3 = 9, which add up to the 25 cm in the question. The
    // marks are removed, so only the words and numbers of the answer are compared.
    const Uppgiftsplats& s = Generera(31, {Drag(4, 4, 9), Drag(3, 3, 5), Drag(-3, -3, 3)});
    EXPECT_EQ(UtanMärken(s.Svarstext), QStringLiteral("Svar: Sidorna är 4 cm, 12 cm och 9 cm. "));
    EXPECT_TRUE(s.Uppgiftstext.contains(QStringLiteral("sidan AB tre gånger")));
    EXPECT_TRUE(s.Uppgiftstext.contains(QStringLiteral("omkrets är #25 cm.# ")));
    // 25 and 6 are the largest values in their ranges and bring the smallest angle closest to
    // zero: 8x = 205, x = 25,625 and x - 25 = 0,625. Wider ranges could give a negative angle.
    const Uppgiftsplats& p = Generera(32, {X, Drag(25, 5, 25), Drag(1, 1, 2), Drag(6, 2, 6)});
    EXPECT_EQ(p.Uppgiftstext,
              QString::fromUtf8("I en triangel är en vinkel 25° mindre än den mellersta och den tredje vinkeln sex "
                                "gånger så stor som den mellersta. Beräkna triangelns vinklar med hjälp av ekvation. "));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò Vinklarna är Ó25,625° ÒochÓ 0,625° ÒochÓ 153,75°. Ò \n"));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#x + x + 6x = 180 + 25# \n")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#x - 25 = 0,625# \n")));
}

TEST_F(EkvationerFörstaGraden, Typ33FamiljensÅldrar) {
    // The daughter is 4 and the son 3, the mother 8 · 4 = 32 and the father 32 + 5 = 37, together
    // 76. The equation says the same: 18x + 4 = 76 gives x = 4.
    const Uppgiftsplats& p = Generera(33, Och({X, Drag(4, 4, 11), Drag(3, 1, 14), Drag(5, 1, 5), Drag(1, 1, 2),
                                               Drag(1, 1, 2), Drag(1, 1, 2)},
                                              DragFörOrdning(QStringLiteral("123"))));
    EXPECT_EQ(p.Uppgiftstext,
              QString::fromUtf8("I en 2-barnsfamilj är alla tillsammans 76 år. Mamman är 5 år yngre än pappan. "
                                "Mamman är 8 gånger äldre än dottern. Dottern är 1 år äldre än sonen. Hur gamla är "
                                "var och en i familjen?  \nSkall lösas med ekvation. "));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò ÓMamman är #32 år# \nPappan är #37 år# \nDottern är #4 år# \n"
                                             "Sonen är #3 år#Ò \n"));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#x+(x-1)+8x+(8x+5)=76#")));
}

TEST_F(EkvationerFörstaGraden, VanligaBeteckningarGerXÄvenITyp23till33) {
    Flaggor().VanligaBeteckningar = true;
    for (int typ = 23; typ <= 33; ++typ)
        for (int frö = 1; frö <= 10; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            // A y or z counts as an unknown only when no letter stands next to it, so 4z is caught
            // while a word such as yngre is not.
            for (const QString& text : {p.Uppgiftstext, p.Lösningstext})
                EXPECT_FALSE(QRegularExpression(QStringLiteral("(?<!\\p{L})[yz](?!\\p{L})"),
                                                QRegularExpression::UseUnicodePropertiesOption)
                                 .match(text)
                                 .hasMatch())
                    << typ << ": " << text.toStdString();
        }
}

// Nr34, Nr35 and Nr36 are called on the generator itself, past the dispatcher, whose numbers 34
// and 35 lead to other problems.
TEST_F(EkvationerFörstaGraden, Nr34till36AnropasDirekt) {
    auto& g = Generator<frmEkvationerFörstaGraden>();
    Byte nr = 1;
    Plats(1).Uppgiftstext = QStringLiteral("förut");
    g.Nr34(nr, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Var möts löparna ?  "));
    EXPECT_EQ(Plats(1).UppgiftVersion, 181122);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("förut"));
    // The runners never share a name, though Namn may draw a name again.
    static const QRegularExpression löpare(QStringLiteral("^(\\w+) och (\\w+) startar"));
    for (int frö = 1; frö <= 200; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        // Odd seeds go to Nr34 and even ones to Nr35. The last seed, 200, is even, so the
        // description checked after the loop is Nr35's, and Nr34 has to run again before its own
        // can be read.
        if (frö % 2) g.Nr34(nr, false); else g.Nr35(nr, false);
        const auto m = löpare.match(Plats(1).Uppgiftstext);
        ASSERT_TRUE(m.hasMatch()) << Plats(1).Uppgiftstext.toStdString();
        EXPECT_NE(m.captured(1), m.captured(2)) << frö;
        // The solution closes with the same answer text that is stored separately.
        EXPECT_TRUE(Plats(1).Lösningstext.endsWith(Plats(1).Svarstext));
    }
    EXPECT_TRUE(Plats(1).Uppgiftsbeskrivning.startsWith(QStringLiteral("Två olika snabba löpare")));
    g.Nr34(nr, false);
    EXPECT_TRUE(Plats(1).Uppgiftsbeskrivning.startsWith(QStringLiteral("Två löpare med olika hastigheter springer")));
    EXPECT_EQ(Plats(1).SkärmFaktor, 5);

    // Nr36 writes a heading, a version and a description but no problem. The text, solution and
    // screen factor from the Nr34 run above must therefore still be in the slot.
    const Uppgiftsplats före = Plats(1);
    g.Nr36(nr, false);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("  "));
    EXPECT_EQ(Plats(1).UppgiftVersion, 1704253);
    EXPECT_TRUE(Plats(1).Uppgiftsbeskrivning.startsWith(QString::fromUtf8("Okänt värde minskas")));
    EXPECT_EQ(Plats(1).Uppgiftstext, före.Uppgiftstext);
    EXPECT_EQ(Plats(1).Lösningstext, före.Lösningstext);
    EXPECT_EQ(Plats(1).SkärmFaktor, före.SkärmFaktor);
    Flaggor().KortBeskrivning = true;
    g.Nr36(nr, false);
    // With KortBeskrivning on, Nr36 does write the text: the slot number and its heading of two
    // spaces, which gives three spaces before the closing mark.
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("#1.   # "));
}

}  // namespace
}  // namespace zok::test
