// Worked cases of topic 10 with chosen draws, the texts compared whole
// where the exact blanks matter, and the frame shared by every type.

#include "andragrad_fixtur.h"

#include "core/txt.h"

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// 10 with c 5 (parts 3, 2), q 7 (parts 20, 15) and the order "45213".
TEST_F(EkvationerAndraGraden, Typ10SpriddaTermer) {
    const auto& p = Generera(10, Och({Obekantdrag('x'), Drag(2, 2, 3), Drag(2, 2, 3), Drag(5, 2, 7), Drag(1, 0, 1),
                                      Drag(7, 2, 29), Drag(3, -4, 5), Drag(20, -24, 24)},
                                     DragFörOrdning("45213")));
    EXPECT_EQ(p.Uppgiftstext, S("Lös ekvationen \n #-20 - 15 + 2x² + 3x² = 0# "));
    EXPECT_TRUE(p.Lösningstext.startsWith(S("(Endast x²-termer och tal) \n #3x² + 2x² = 20 + 15# \n #5x² = 35# \n"
                                            "#ß5x²÷5¶ = ß35÷5¶#")))
        << p.Lösningstext.toStdString();
    EXPECT_EQ(p.Svarstext, S("ÓSvar:Ò Exakt #Óx = ± ® 7¤Ò#   \nNärmevärden #Óx Ã ± 2,646Ò# \n"));
}

// 18 with p 3, q -5, parts 5/-2 and 2/-7, order "41523".
TEST_F(EkvationerAndraGraden, Typ18BråkrotUtanDecimalform) {
    const auto& p = Generera(18, Och({Obekantdrag('x'), Drag(2, 2, 3), Drag(2, 2, 3), Drag(3, 2, 7), Drag(5, 2, 29),
                                      Drag(1, 0, 1), Drag(0, 0, 1), Drag(5, -2, 5), Drag(2, -4, 5)},
                                     DragFörOrdning("41523")));
    EXPECT_EQ(p.Uppgiftstext, S("Lös ekvationen exakt \n #-7x + 5x² = 2x² - 2x# "));
    EXPECT_EQ(p.Svarstext, S("ÓSvar:Ò #Óx ¿1« = 0#  \n #x ¿2« = 1ß2÷3¶Ò#"));
    EXPECT_EQ(p.Lösningstext,
              Txt("[Bara x²- och x-termer (en lösning noll).]   #5x² - 2x² + 2x - 7x = 0# \n #3x² - 5x = 0# \n"
                  " #x(3x - 5) = 0# \nAndra lösningen \n #3x - 5 = 0# \n #3x = 5# \n",
                  p.Svarstext));
}

// 18's decimal form: q 7, p 2 gives -3ß1÷2¶ (= -3,5).
TEST_F(EkvationerAndraGraden, Typ18Decimalform) {
    const auto& p = Generera(18, Och({Obekantdrag('x'), Drag(2, 2, 3), Drag(2, 2, 3), Drag(2, 2, 7), Drag(7, 2, 29),
                                      Drag(1, 0, 1), Drag(1, 0, 1), Drag(1, -1, 5), Drag(2, -4, 5)},
                                     DragFörOrdning("41523")));
    EXPECT_TRUE(p.Svarstext.endsWith(S("-3ß1÷2¶ (= -3,5)Ò# "))) << p.Svarstext.toStdString();
}

// 28 with the roots 1/3 and -1/2, and with -2/7 and 3/5.
TEST_F(EkvationerAndraGraden, Typ28RationellaRötter) {
    const auto& p = Generera(28, {Obekantdrag('x'), Drag(3, 3, 7), Drag(1, 1, 2), Drag(2, 2, 7), 0.5, Drag(2, 1, 2),
                                  Drag(1, 1, 2)});
    EXPECT_EQ(p.Uppgiftstext, S("Lös ekvationen \n#6x² + x - 1 = 0# \nAnge exakta lösningar. "));
    const QStringList rader = p.Lösningstext.split(u'\n');
    ASSERT_GE(rader.size(), 8);
    EXPECT_EQ(rader[0], S(" #ß6÷6¶x² +  ß1÷6¶ x -  ß1÷6¶  = 0# "));
    EXPECT_EQ(rader[6], S(" #x =  -ß1÷12¶ ± ß ® 25¤÷® 144¤¶ #  "));
    EXPECT_EQ(p.Svarstext, S("ÓSvar:Ò #Óx¿1« = ß1÷3¶ Ò# och #Óx¿2« = - ß1÷2¶Ò# \n"));

    const auto& q = Generera(28, {Obekantdrag('x'), Drag(7, 3, 7), Drag(2, 1, 6), Drag(5, 2, 7), Drag(3, 1, 4),
                                  Drag(1, 1, 2), Drag(2, 1, 2)});
    const QStringList r2 = q.Lösningstext.split(u'\n');
    EXPECT_EQ(q.Uppgiftstext.split(u'\n')[1], S("#35x² - 11x - 6 = 0# "));
    EXPECT_EQ(r2[1], S(" #x² - ß11÷35¶ x = ß6÷35¶# "));
    EXPECT_EQ(r2[5], S(" #x - ß11÷70¶ =  ± ® ß840÷4900¶ + ß121÷4900¶ ¤# "));
    EXPECT_EQ(r2[6], S(" #x = ß11÷70¶ ± ß ® 961¤÷® 4900¤¶ #  "));
}

// 30 with p 3, q -5 and the order 2, 4, 1, 3; the multiplier is always -2.
TEST_F(EkvationerAndraGraden, Typ30POchQ) {
    const auto& p = Generera(30, Och({Obekantdrag('x'), Drag(3, -9, 9), Drag(-5, -9, 9), 0.99},
                                     DragFörOrdning("2413")));
    EXPECT_EQ(p.Uppgiftstext.split(u'\n')[1], S("#-6x = 2x² - 10# "));
    EXPECT_TRUE(p.Lösningstext.contains(S("#-2x² - 6x + 10 = 0# \n")));
    EXPECT_TRUE(p.Lösningstext.contains(S("#2x² + 6x - 10 = 0 ]# \n")));
    EXPECT_TRUE(p.Lösningstext.contains(S("#x² + 3x - 5 = 0# \n")));
    EXPECT_EQ(p.Svarstext, S("ÓSvar:Ò #Óp = 3# \n#q = -5Ò# \n"));
}

// Completing the square with an even and an odd coefficient: the rows of
// the worked examples, blanks included.
TEST_F(EkvationerAndraGraden, Typ26Och27Rader) {
    const auto& p = Generera(26, {Obekantdrag('x'), Drag(6, -9, 9), Drag(-2, -7, 7)});
    EXPECT_EQ(p.Lösningstext,
              S("#x²  - 4x = 12# \n[Lägg till kvadraten på hälften av talet framför x  ,# dvs (ß-4÷2¶)^2» = 4,# på "
                "båda sidor] \n#x²  - 4x + 4 = 12 + 4# \n(Vänsterledet kan nu skrivas som en kvadrat) \n"
                "#(x - 2)² = 16# \n #(x - 2) = ± ® 16¤# \n#x =  + 2 ± 4#  \nÓSvar:Ò #Óx¿1« = 6Ò# och #Óx¿2« = -2Ò# \n"));
    const auto& q = Generera(27, {Obekantdrag('x'), Drag(-2, -9, 9), Drag(-3, -8, 8)});
    EXPECT_EQ(q.Uppgiftstext, S("Lös ekvationen \n#x²  + 5x + 6 = 0# \n"));
    EXPECT_TRUE(q.Lösningstext.startsWith(
        S("#x²  + 5x = -6# \n[Kvadratkomplettera med \n #(ß5÷2¶)^2» = 2,5² = 6,25]# \n #x²  + 5x + 6,25 = -6 + 6,25# \n"
          "#(x + 2,5)² = 0,25# \n #(x + 2,5) = ± ® 0,25¤# \n#x =  - 2,5 ± 0,5#  \n")))
        << q.Lösningstext.toStdString();
    const auto& r = Generera(27, {Obekantdrag('x'), Drag(1, -9, 9), Drag(2, -8, 8)});
    EXPECT_TRUE(r.Lösningstext.contains(S(" #(ß-3÷2¶)^2» = (-1,5)² = 2,25]# "))) << r.Lösningstext.toStdString();
}

// 27's note after more than 500 draws of b, and the 1001st draw taken as it is.
TEST_F(EkvationerAndraGraden, Typ27KörFastILoopen) {
    std::vector<double> drag{Obekantdrag('x'), Drag(2, -9, 9)};
    for (int i = 0; i < 600; ++i) drag.push_back(Drag(2, -8, 8));   // |b| = |a|: drawn again
    drag.push_back(Drag(1, -8, 8));
    EXPECT_TRUE(Generera(27, drag).Uppgiftstext.startsWith(S("Kört fast i loopen x1 = 2    Lös ekvationen \n")));
    drag.assign({Obekantdrag('x'), Drag(2, -9, 9)});
    for (int i = 0; i < 1001; ++i) drag.push_back(Drag(4, -8, 8));
    const auto& p = Generera(27, drag);
    EXPECT_TRUE(p.Svarstext.contains(S("x¿2« = 4Ò"))) << p.Svarstext.toStdString();
}

// 20: the title's equation, and its rational roots without decimals.
TEST_F(EkvationerAndraGraden, Typ20Variant3) {
    const auto& p = Generera(20, {Obekantdrag('y'), Drag(3, 2, 9), Drag(7, 2, 9), Drag(3, 2, 9), Drag(3, 1, 4)});
    EXPECT_EQ(p.Uppgiftstext, S("Lös ekvationen exakt \n (7 + 3y)² = 9# \n "));
    EXPECT_EQ(p.Svarstext, S("ÓSvar:Ò  #Óy¿1« = -1ß1÷3¶# Ò \n #Óy¿2« = -3ß1÷3¶# Ò \n"));
}

// The contents modes draw nothing but in 22, whose number and sign come
// first; the letter flag leaves the later draws alone.
TEST_F(EkvationerAndraGraden, ListningOchVanligaBeteckningar) {
    Flaggor().KortBeskrivning = true;
    Generera(22, {Drag(4, 3, 12), 0.1});
    EXPECT_EQ(Plats(1).Uppgiftstext, S("#1. Faktorisera x² - 8x + 16# "));
    Generera(19, {});
    Flaggor().KortBeskrivning = false;
    Flaggor().VanligaBeteckningar = true;
    const auto& p = Generera(19, {Obekantdrag('z'), Drag(3, 2, 9), Drag(2, 2, 8)});
    EXPECT_EQ(p.Uppgiftstext, S("Lös ekvationen \n#(x - 3)² = 4# \n "));
}

// The dispatcher: any figure letter generates 1-30; 0 and 42 do nothing.
TEST_F(EkvationerAndraGraden, Dispatchern) {
    Plats(1).Uppgiftstext = S("orörd");
    for (int nr : {0, 42}) {
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, S("orörd")) << nr;
    }
    StandardSlump().Frö(3);
    KörUppgift(kMoment, 4, 1, false, S("f"));
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(S("Lös ekvationen"))) << Plats(1).Uppgiftstext.toStdString();
}

}  // namespace zok::test
