// Worked cases of topic 9 with chosen draws, and the dispatcher.

#include "forstagrad_fixtur.h"

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/uppgiftsplatser.h"

namespace zok::test {
namespace {

// Feeds chosen draws to the generator and compares the resulting texts with complete expected
// strings, where marks, blanks and line feeds count. In the draw lists the unknown's letter comes
// first, followed by the numbers in the order the exercise type asks for them, so a change in that
// order breaks these cases. In each Drag the first number lies within the range given by the other
// two. The last tests go through the dispatcher and use the shared slot 1, where they look at
// which fields a call changes.
const double X = Obekantdrag('x');

TEST_F(EkvationerFörstaGraden, Typ10VarierandeTecken) {
    const Uppgiftsplats& p = Generera(10, {X, Drag(5, 3, 7), Drag(30, 5, 50), Drag(2, 2, 29), Drag(1, 1, 4),
                                           Drag(3, 1, 4)});
    // The solution follows from 5x - 4x = 30 - 2, that is x = 28. The opening of the worked text
    // is pinned because it names the two terms that move, with the sign each had.
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n#5x - 30 = 4x - 2#"));
    EXPECT_TRUE(p.Lösningstext.startsWith(QString::fromUtf8(
        "(Låt först x-termen 4x och ´´kända termen´´ -30 byta led och tecken. Nya ekvationen blir)  \n"
        "#5x - 4x = 30 - 2# \nsom har samma lösning.  \n")))
        << p.Lösningstext.toStdString();
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 28Ò# \n"));
}

// K 5, s 2, x-term parts 3 and 2, constants 7 and 3, in the given order.
std::vector<double> Typ18Drag(const QString& ordning) {
    // The expected texts show how the order digits work: 1 and 2 are the x-terms, 3 is the equal
    // sign, 4 and 5 are the constants. "51342" therefore reads -3, 3x, =, 7, -2x. An x-term right
    // of the sign, or a constant left of it, has its sign changed, so that the sorted form is 3x +
    // 2x = 7 + 3 and x = 10/5 = 2.
    return Och({X, Drag(5, 2, 7), Drag(2, -15, 15), Drag(3, -4, 5), Drag(7, -7, 7)}, DragFörOrdning(ordning));
}

TEST_F(EkvationerFörstaGraden, Typ18SorteraFörenklaDividera) {
    const Uppgiftsplats& p = Generera(18, Typ18Drag(QStringLiteral("51342")));
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen \n #-3 + 3x = 7 - 2x# "));
    EXPECT_EQ(p.Lösningstext,
              QString::fromUtf8("(´´Sortera´´ termerna till var sitt led) \n #3x + 2x = 7 + 3# \n(Förenkla leden) \n"
                                " #5x = 10# \n(Dividera båda termerna med talet framför x) \n #ß5x÷5¶  = ß10÷5¶#  \n"
                                "(Förkorta)  \nÓSvar:Ò #Óx = 2Ò# \n"));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 2Ò# \n"));
}

TEST_F(EkvationerFörstaGraden, Typ18TomtLedBlirNoll) {
    // With the equal sign first or last in the order, one side has no terms and must be written as
    // 0.
    EXPECT_EQ(Generera(18, Typ18Drag(QStringLiteral("34125"))).Uppgiftstext,
              QStringLiteral("Lös ekvationen \n #0 = 7 - 3x - 2x + 3# "));
    EXPECT_EQ(Generera(18, Typ18Drag(QStringLiteral("45123"))).Uppgiftstext,
              QStringLiteral("Lös ekvationen \n #-7 - 3 + 3x + 2x = 0# "));
}

TEST_F(EkvationerFörstaGraden, Typ18OrdningarUnder332DrasOm) {
    // "12345" starts with an x-term and is drawn again.
    const auto drag = Och(Och({X, Drag(5, 2, 7), Drag(2, -15, 15), Drag(3, -4, 5), Drag(7, -7, 7)},
                              DragFörOrdning(QStringLiteral("12345"))),
                          DragFörOrdning(QStringLiteral("51342")));
    // Two orders are supplied, and the result must be that of the second.
    EXPECT_EQ(Generera(18, drag).Uppgiftstext, QStringLiteral("Lös ekvationen \n #-3 + 3x = 7 - 2x# "));
}

TEST_F(EkvationerFörstaGraden, Typ19Decimaltal) {
    // The x-coefficients are in tenths and the constants in hundredths: 0,5 times -0,5 is -0,25,
    // which splits into -0,15 and -0,1, while 0,5 splits into -0,3 and 0,8. Moving -0,1 to the
    // left gives the leading 0,1. Two blanks follow the equal sign when an unsorted or sorted side
    // opens with a minus, but one does in the simplified row.
    const Uppgiftsplats& p = Generera(19, Och({X, Drag(5, 2, 71), Drag(-5, -45, 45), Drag(-3, -4, 5),
                                               Drag(-15, -18, 18)},
                                              DragFörOrdning(QStringLiteral("51342"))));
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen \n #0,1 - 0,3x =  -0,15 - 0,8x# "));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral(" #-0,3x + 0,8x =  -0,15 - 0,1# \n")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral(" #0,5x = -0,25# \n")));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8(" #ß0,5x÷0,5¶  = ß-0,25÷0,5¶#  \n")));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = -0,5Ò# \n"));
}

TEST_F(EkvationerFörstaGraden, Typ17RaderUtanEkvation) {
    // The draws stand for x = -0,4, the coefficient 1,5 and the constant -1,2, so the right side
    // is -0,6 - 1,2 = -1,8.
    const Uppgiftsplats& p = Generera(17, {X, Drag(-4, -20, 20), Drag(15, -20, 20), Drag(-12, -20, 20)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n1,5x - 1,2 = -1,8 \n"));
    EXPECT_EQ(p.Lösningstext, QString::fromUtf8("#1,5x - 1,2 = -1,8#  \n#1,5x = -1,8 + 1,2#  \n#1,5x = -0,6#  \n"
                                                "#ß1,5x÷1,5¶ = ß-0,6÷1,5¶#  \n#x = -0,4#  \nÓSvar:Ò #Óx = -0,4Ò# \n"));
}

TEST_F(EkvationerFörstaGraden, Typ12PrövningMedMellansumma) {
    const Uppgiftsplats& p = Generera(12, {X, Drag(7, 5, 9), Drag(3, 2, 6), Drag(3, 2, 5), Drag(2, 1, 4)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#9 + 3x = 21#")));
    // The check uses the undivided equation 9 + 3x = 21 with x = 7 - 3 = 4, and must show the
    // partial sum 9 + 12 before 21.
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("#VL = 9 + 3 · 4 = ##9 + 12 = 21# \n#HL = 21# \n")))
        << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("#Ó3 + x = 7Ò#")));
}

TEST_F(EkvationerFörstaGraden, Typ2FelMedEttGerInte) {
    // For 2 to be a solution the right side would have to be x + 2; with x + 1 the sides become 4
    // and 3, one apart.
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
    EXPECT_EQ(Generera(6, {X, Drag(800, 5, 999), Drag(300, 2, 799), Drag(1, 1, 3)}).Svarstext,
              QString::fromUtf8("ÓSvar:Ò #Óx = 5Ò# \n"));
    // 0,7 · 0,3 and 0,2 · 0,3 in single precision would leave a remainder.
    EXPECT_EQ(Generera(14, {X, Drag(7, 1, 49), Drag(3, 1, 49)}).Uppgiftstext,
              QStringLiteral("Lös ekvationen  \n#0,7x = 0,21#"));
    const Uppgiftsplats& p = Generera(21, {X, Drag(2, 2, 99), Drag(3, 2, 99)});
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Lös ekvationen  \n #ßx÷0,2¶ = 0,3#  \n"));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 0,06Ò# \n"));
}

TEST_F(EkvationerFörstaGraden, VanligaBeteckningarGerX) {
    // Set before generating; the draw asks for z, but the flag makes the texts use x.
    Flaggor().VanligaBeteckningar = true;
    const Uppgiftsplats& p = Generera(13, {Obekantdrag('z'), Drag(4, 2, 9), Drag(5, 2, 9)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Lös ekvationen  \n#4x = 20#"));
    EXPECT_EQ(p.Lösningstext, QString::fromUtf8("(Dividera båda termerna med talet framför x)  \n #ß4·x÷4¶ = ß20÷4¶#  "
                                                "\n(Förkorta)  \nÓSvar:Ò #Óx = 5Ò# \n"));
}

TEST_F(EkvationerFörstaGraden, KortSkriverBaraHuvudet) {
    for (int typ = 1; typ <= 22; ++typ) {
        // A marker text is placed anew for each type, so an unwanted write to the question shows
        // at once.
        Plats(1).Uppgiftstext = QStringLiteral("förut");
        KörUppgift(9, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("förut")) << typ;
        EXPECT_FALSE(Plats(1).Uppgiftsrubrik.isEmpty()) << typ;
    }
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Lös 5x/7 = 15"));
}

TEST_F(EkvationerFörstaGraden, DispatcherLämnarOkändaNummer) {
    StandardSlump().Frö(5);
    KörUppgift(9, 4, 1, false);
    // A copy, not a reference: the slot itself may be rewritten by the calls below, and comparing
    // it with itself would prove nothing.
    const Uppgiftsplats före = Plats(1);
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

TEST_F(EkvationerFörstaGraden, Nummer34och35ÄrEnhetsuppgifter) {
    Plats(1).Uppgiftstext = QStringLiteral("förut");
    // The short form sets heading and version but leaves the question alone; the full run of
    // number 35 below writes the question as well.
    KörUppgift(9, 34, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Lättöl, promille och rattfylla  "));
    EXPECT_EQ(Plats(1).UppgiftVersion, 181121);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("förut"));
    StandardSlump().Frö(2);
    KörUppgift(9, 35, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Var möts löparna ?  "));
    EXPECT_TRUE(Plats(1).Uppgiftstext.contains(QStringLiteral("400 m lång rundbana")));
}

}  // namespace
}  // namespace zok::test
