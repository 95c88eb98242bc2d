// The dispatcher's rows and worked cases of topic 21 with chosen draws.

#include "linjara_fixtur.h"

#include "core/dispatcher.h"

namespace zok::test {

// Exercises the dispatcher and compares generated line exercises with hand-worked results. The
// dispatcher test plants a marker text in a slot and runs a row: a surviving marker means the row
// did nothing, a replaced one means it generated anew. The remaining tests feed chosen draws
// straight to a type and check the question, selected rows of the working, the answer and
// sometimes the figure parameters. Draws are consumed in order, so each list must match the order
// in which its type asks for them.
TEST_F(FunktionerLinjara, DispatcherKörRadernasMetoder) {
    // A figure letter in a row without figures generates anew.
    GenereraMedFrö(5, 1);
    Plats(1).Uppgiftstext = QStringLiteral("gammal");
    KörUppgift(21, 5, 1, false, QStringLiteral("s"));
    EXPECT_NE(Plats(1).Uppgiftstext, QStringLiteral("gammal"));
    // Row 9 draws its answer figure only for "s"/"S"; "f" and other letters do nothing.
    for (const char* bild : {"f", "F", "x", " s", "ss"}) {
        Plats(1).Uppgiftstext = QStringLiteral("gammal");
        KörUppgift(21, 9, 1, false, QString::fromUtf8(bild));
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("gammal")) << bild;
    }
    // Rows 17 and 18 generate anew for a letter that names no figure.
    GenereraMedFrö(17, 1);
    Plats(1).Uppgiftstext = QStringLiteral("gammal");
    KörUppgift(21, 17, 1, false, QStringLiteral("x"));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("Uppskatta denna linjes lutning. "));
    // Numbers outside the table run nothing (57 and 58 are called directly).
    for (int nr : {0, 57, 58}) {
        Plats(1).Uppgiftstext = QStringLiteral("gammal");
        KörUppgift(21, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("gammal")) << nr;
    }
    // Header only.
    Plats(1) = Uppgiftsplats{};
    KörUppgift(21, 9, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Linjes talpar till koordsyst. "));
    EXPECT_TRUE(Plats(1).Uppgiftstext.isEmpty());
    EXPECT_FALSE(Plats(1).HarSvarsfigur);
}

TEST_F(FunktionerLinjara, Typ1MedPositivLutning) {
    // The line y = 2x - 1 is evaluated at x = 0 and at the drawn x = 3, giving -1 and 2 · 3 - 1 =
    // 5.
    const auto& u = Generera(1, {Drag(2, -5, 5), Drag(-1, -5, 5), Drag(3, 1, 5)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#y = 2x - 1#"))) << u.Uppgiftstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#(y = 2 · 0 - 1)# ")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#(y = 2 · 3 - 1)# ")));
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("#Óy = 5Ò om x = 3# "))) << u.Svarstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#(0,-1)# och #(3,5)# ")));
}

TEST_F(FunktionerLinjara, Typ2MedStörstaTalen) {
    // With 1, 6 and -6, part A is 1 + 6 · (-6) = -35. In part B the two minus signs cancel, so it
    // becomes 1 + 36 = 37.
    const auto& u = Generera(2, {Drag(6, 2, 6), Drag(1, 1, 6), Drag(-6, -6, -1)});
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("#ÓSvar: A) y = -35Ò# "))) << u.Svarstext.toStdString();
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("#ÓSvar: B) y = 37Ò# ")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#1 + 6 · (-6) = ##1 + (-36) =# ")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral(" #1 + 36# ")));
}

TEST_F(FunktionerLinjara, Typ13Form1PåLinjen) {
    // The constant fits the point: 2·2 - 3·(-2) = 4 + 6 = 10, so (2,-2) lies on 2x - 3y = 10. The
    // row 4 - (-6) must appear before the signs are merged.
    const auto& u = Generera(13, {Drag(2, -5, 2), Drag(-3, -5, 2), Drag(2, -5, 2), Drag(-2, -5, 2), Drag(1, 1, 2),
                                  Drag(1, 1, 6), Drag(2, 1, 2)});
    EXPECT_TRUE(u.Uppgiftstext.endsWith(QStringLiteral("2x - 3y = 10"))) << u.Uppgiftstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("Vänstra ledet \n2x - 3y = \n2·2 - 3·(-2) = \n4 - (-6) = \n"
                                                       "4 + 6 = \n10 \nHögra ledet \n10 \nLeden får lika värden. ")))
        << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.endsWith(QStringLiteral("ÓSvar:Ò Punkten Óligger på linjenÒ. ")));
    // For this type the short answer is the entire solution, not just its last line.
    EXPECT_EQ(u.Svarstext, u.Lösningstext);
}

TEST_F(FunktionerLinjara, Typ14LösesFörY) {
    // Point (3,-2) on 2x - 3y - 12 = 0. Inserting x = 3 gives -3y = 12 - 6 = 6, so y = -2, which
    // agrees with the point.
    auto drag = std::vector<double>{Drag(2, -5, 5), Drag(-3, -5, 5), Drag(3, -5, 5), Drag(-2, -5, 5), Drag(1, 1, 2)};
    const auto ordning = DragFörOrdning(QStringLiteral("1234"));
    // The order draws are appended after the five others and must stay last.
    drag.insert(drag.end(), ordning.begin(), ordning.end());
    const auto& u = Generera(14, drag);
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("2x - 3y - 12 = 0"))) << u.Uppgiftstext.toStdString();
    for (const char* rad : {"2·3 - 3y - 12 = 0 \n", "-3y = 12 - 2·3 \n", "-3y = 12 - 6 \n", "-3y = 6 \n",
                            "[3y =  -6] \n", "y = -2 \n", "Stämmer med y-värdet. "})
        EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8(rad))) << rad << "\n" << u.Lösningstext.toStdString();
    EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar:Ò Punkten Óligger #på linjenÒ.# \n"));
}

TEST_F(FunktionerLinjara, Typ17Och18Bråken) {
    // 17: B = (-5,-5), A = (-1,1): dy -6, dx -4.
    const auto& a = Generera(17, {Drag(-3, -5, -1), Drag(-5, -5, -1), Drag(1, 1, 5), Drag(1, 1, 5)});
    // -6/-4 reduces to 3/2, written as the mixed number 1 1/2 and as 1,5 because the decimal form
    // ends.
    EXPECT_EQ(a.Svarstext, QStringLiteral("#ÓSvar: k = 1ß1÷2¶ ( = 1,5) Ò# \n"));
    EXPECT_TRUE(a.Lösningstext.contains(QStringLiteral("#ß-6÷-4¶# ")));
    // The four draws in order, with a leading space where a minus sign would stand.
    EXPECT_EQ(a.FigurParameter, QStringLiteral("-3£-5£ 1£ 1"));
    EXPECT_EQ(a.FigurParameterSvar, a.FigurParameter);
    // 18: B = (-5,1), A = (3,-5): dy 6, dx -8.
    const auto& b = Generera(18, {Drag(-5, -5, -1), Drag(1, 1, 5), Drag(3, 1, 5), Drag(-5, -5, -1)});
    // 6/-8 reduces to -3/4; the sign goes in front of both the fraction and the decimal.
    EXPECT_EQ(b.Svarstext, QStringLiteral("#ÓSvar: k = - ß3÷4¶ ( = -0,75) Ò# "));
    // 17 with dy -2, dx -3: no decimal form.
    const auto& c = Generera(17, {Drag(-2, -5, -1), Drag(-1, -5, -1), Drag(1, 1, 5), Drag(1, 1, 5)});
    // -2/-3 is 2/3, whose decimals never end, so the bracketed form is left out.
    EXPECT_EQ(c.Svarstext, QStringLiteral("#ÓSvar: k = ß2÷3¶Ò# \n"));
}

TEST_F(FunktionerLinjara, Typ22Och26Bråken) {
    // The draw counts fifths: -6 stands for -6/5 = -1,2, which is six squares down for five
    // across.
    const auto& u = Generera(22, {Drag(-6, -8, 8)});
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("-1,2 skrivs #-1ß2÷10¶ = -ß12÷10¶ = -ß6÷5¶. # \n")))
        << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("sex rutor nedåt och fem rutor")));
    EXPECT_TRUE(u.Svarstext.isEmpty());
    // 1,4 is written from the drawn 7, never from the single 1,4 (13,99... tenths).
    const auto& v = Generera(22, {Drag(7, -8, 8)});
    EXPECT_TRUE(v.Lösningstext.contains(QStringLiteral("1,4 skrivs #1ß4÷10¶ = ß14÷10¶ = ß7÷5¶. #")))
        << v.Lösningstext.toStdString();
    // Points (3,1) and (4,5) give (5 - 1) / (4 - 3) = 4/1. Subtracting in the opposite order gives
    // -4/-1, the same value, hence "Båda" in the answer.
    const auto& w = Generera(26, {Drag(3, 1, 3), Drag(1, 1, 3), Drag(4, 4, 6), Drag(5, 4, 6)});
    EXPECT_EQ(w.Svarstext, QStringLiteral("ÓSvar: BådaÒ ger resultatet #Óß4÷1¶Ò# \n"));
    EXPECT_TRUE(w.Lösningstext.contains(QStringLiteral("#ß5 - 1 ÷4 - 3¶# ")));
    EXPECT_EQ(w.FigurParameterSvar, QStringLiteral(" 3£ 1£ 4£ 5"));
}

}  // namespace zok::test
