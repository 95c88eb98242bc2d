// Worked cases of topic 1 with chosen draws, the redraw rules, the
// dispatcher, the optional parameters of 3 and 8, the usual letters, the
// header and the contents-listing lines.

#include "algebra_fixtur.h"

#include "core/dispatcher.h"
#include "core/sokmarken.h"

#include <QLocale>

namespace zok::test {
namespace {

// Drag for SlumpaHeltal(-2, 5, 0), the signed coefficients of 20 and 21.
std::vector<double> Koefficienter(std::initializer_list<int> k) {
    std::vector<double> d;
    for (int v : k) d.push_back(Drag(v, -2, 5));
    return d;
}

TEST_F(AlgebraUtanExponenter, TvåBokstäverMedMinustecken) {
    // a: 3 and 2, b: -2, 1 and -5, order 1 4 2 5 3. The coefficient -5 lies
    // outside the draw's -2..5; the script reaches it with a value below 0.
    const Uppgiftsplats& p =
        Generera(21, Och(Och({Bokstavsdrag('a'), Bokstavsdrag('b'), Drag(5, 4, 6), Drag(2, 2, 3)},
                             Koefficienter({3, 2, -2, 1, -5})),
                         DragFörOrdning(QStringLiteral("14253"))));
    EXPECT_EQ(p.Uppgiftstext, Txt("Förenkla ", NyRad(), "#3a + b + 2a - 5b - 2b#"));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Ó5a - 6bÒ# eller #Ó-6b + 5aÒ# ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt(p.Svarstext, "(a-termerna räknas ihop för sig och b-termerna för sig.) "));
    EXPECT_EQ(p.Skrivrader, 2);
    EXPECT_EQ(p.SkärmFaktor, 11);
}

TEST_F(AlgebraUtanExponenter, AllaKoefficienterDrasOmTillsammans) {
    // 1 2 3 4 has no negative coefficient: all four are drawn again. The
    // order 1234 puts two a-terms first and is drawn again. The a-terms then
    // sum to 0, so the answer is the b-term alone.
    const Uppgiftsplats& p = Generera(
        21, Och(Och(Och({Bokstavsdrag('a'), Bokstavsdrag('b'), Drag(4, 4, 6)}, Koefficienter({1, 2, 3, 4, 2, -2, 1, 3})),
                    DragFörOrdning(QStringLiteral("1234"))),
                DragFörOrdning(QStringLiteral("1423"))));
    EXPECT_EQ(p.Uppgiftstext, Txt("Förenkla ", NyRad(), "#2a + 3b - 2a + b#"));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Ó#4bÒ#", NyRad()));
    // 13: 1 2 3 has no negative term and -1 2 -1 sums to 0, so all three are
    // drawn again each time; 3, 1, -2 is kept.
    std::vector<double> tretton{Bokstavsdrag('x'), Drag(3, 3, 5)};
    for (int k : {1, 2, 3, -1, 2, -1, 3, 1, -2}) tretton.push_back(Drag(k, -6, 6));
    const Uppgiftsplats& t = Generera(13, tretton);
    EXPECT_EQ(t.Uppgiftstext, Txt("Förenkla ", NyRad(), "#3x + x - 2x#"));
    EXPECT_EQ(t.Svarstext, Txt("ÓSvar:Ò Ó2xÒ", NyRad()));
    EXPECT_TRUE(t.Lösningstext.endsWith(Txt(NyRad(), "4x - 2x.) ", NyRad())));
    // The known terms of 20 summing to -3 with the letter sum 2.
    const Uppgiftsplats& q = Generera(
        20, Och(Och({Bokstavsdrag('a'), Drag(4, 4, 6)}, Koefficienter({1, 1, -2, -1})), DragFörOrdning(QStringLiteral("4132"))));
    EXPECT_EQ(q.Uppgiftstext, Txt("Förenkla ", NyRad(), "#-1 + a - 2 + a#"));
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #Ó2a - 3Ò# eller #Ó-3 + 2aÒ# ", NyRad()));
    EXPECT_EQ(q.Skrivrader, 1);
}

TEST_F(AlgebraUtanExponenter, TreOrdningarAvSammaTermer) {
    const std::vector<double> början{Bokstavsdrag('a'), Bokstavsdrag('b'), Drag(5, 2, 7), Drag(2, 2, 7), Drag(3, 2, 7)};
    const Uppgiftsplats& p = Generera(16, Och(början, {Drag(4, 2, 7), Drag(1, 1, 6)}));
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna följande uttrycks värden om #a = 5# och #b = 2.# ", NyRad(), NyRad(),
                                  "#A/ 3a - 4b#", NyRad(), "#B/ 4b - 3a#", NyRad(), "#C/ -4b + 3a#", NyRad()));
    const QString R = Txt("ÓSvar:Ò ", NyRad(), "#ÓA/Ò 3·5 - 4·2 =# # 15 - 8 = Ó7Ò#", NyRad(),
                          "#ÓB/Ò 4·2 - 3·5 =# # 8 - 15 = Ó-7Ò#", NyRad(), "#ÓC/Ò -4·2 + 3·5 =# # -8 + 15 = Ó7Ò#");
    EXPECT_EQ(p.Svarstext, Txt(R, NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt(R, NyRad(), "(Tydligen gäller att ", NyRad(), " #3a - 4b = -4b + 3a# ", NyRad(),
                                  "Termer kan byta plats om tecknen framför ´´följer med´´.) "));
    EXPECT_EQ(p.Skrivrader, 4);
    EXPECT_EQ(p.SkärmFaktor, 18);
    // 6·2 = 4·3: only C2 is drawn again (to 5); placing 6 shows E3, E2, E1.
    const Uppgiftsplats& q = Generera(
        16, {Bokstavsdrag('a'), Bokstavsdrag('b'), Drag(2, 2, 7), Drag(3, 2, 7), Drag(6, 2, 7), Drag(4, 2, 7),
             Drag(5, 2, 7), Drag(6, 1, 6)});
    EXPECT_TRUE(q.Uppgiftstext.endsWith(Txt("#A/ -5b + 6a#", NyRad(), "#B/ 5b - 6a#", NyRad(), "#C/ 6a - 5b#", NyRad())))
        << q.Uppgiftstext.toStdString();
}

TEST_F(AlgebraUtanExponenter, VilkaPolynomÄrLika) {
    const Uppgiftsplats& p =
        Generera(17, {Drag(3, -9, 9), Drag(-2, -9, 9), Drag(5, -9, 9), Bokstavsdrag('x'), Bokstavsdrag('y'),
                      Drag(1, 1, 6), Drag(5, 1, 6), Drag(3, 1, 3), Drag(4, 1, 6), Drag(2, 1, 6)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Vilka två av följande uttryck har alltid samma värde? ", NyRad(), "#A/ 3x - 2y + 5#",
                                  NyRad(), "#B/ -2y - 5 + 3x#", NyRad(), "#C/ 5 + 3x - 2y#", NyRad()));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Uttrycken i ÓA/Ò och ÓC/Ò  har Ósamma värdeÒ. ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt(p.Svarstext, "(Samma termer med samma tecken men i olika ordning.) "));
    // Coefficients of size 1: the bare letter, and the constant's digit. a -1,
    // b 2 (1 is -a), c 1 (-1 is a); orders 3 and 1, a changes sign, order 6;
    // placing 5 shows Z, Y, X.
    const Uppgiftsplats& q =
        Generera(17, {Drag(-1, -9, 9), Drag(1, -9, 9), Drag(2, -9, 9), Drag(-1, -9, 9),
                      Drag(1, -9, 9), Bokstavsdrag('x'), Bokstavsdrag('y'), Drag(3, 1, 6), Drag(1, 1, 6),
                      Drag(1, 1, 3), Drag(6, 1, 6), Drag(5, 1, 6)});
    EXPECT_EQ(q.Uppgiftstext, Txt("Vilka två av följande uttryck har alltid samma värde? ", NyRad(), "#A/ 1 + 2y + x#",
                                  NyRad(), "#B/ -x + 2y + 1#", NyRad(), "#C/ 2y - x + 1#", NyRad()));
    EXPECT_TRUE(q.Svarstext.contains(QString::fromUtf8("ÓB/Ò och ÓC/Ò ")));
}

TEST_F(AlgebraUtanExponenter, VärdetAvUttryckSomFörenklas) {
    const Uppgiftsplats& p = Generera(14, {Bokstavsdrag('x'), Drag(20, 10, 90), Drag(5, 1, 7), Drag(23, 11, 49)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna med huvudräkning värdet av uttrycket ", NyRad(), "#207x - 205x#", NyRad(),
                                  "om variabeln x har värdet 2,3 "));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Uttrycket har värdet Ó4,6 Ò", NyRad()));
    EXPECT_EQ(p.Lösningstext,
              Txt(p.Svarstext, "(Uttrycket kan här förenklas till 2x. När förenklingen är riktigt gjord har det "
                               "förenklade uttrycket samma värde som det ursprungliga.) ",
                  NyRad()));
    EXPECT_EQ(p.Skrivrader, 2);
    // A whole value keeps its decimal; 20 is a whole tenth count and is drawn
    // again. The process locale has no say in the decimal comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Uppgiftsplats& q =
        Generera(14, {Bokstavsdrag('b'), Drag(90, 10, 90), Drag(7, 1, 7), Drag(20, 11, 49), Drag(25, 11, 49)});
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(q.Uppgiftstext.contains(Txt("#909b - 907b#", NyRad(), "om variabeln b har värdet 2,5 ")));
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò Uttrycket har värdet Ó5,0 Ò", NyRad()));
}

TEST_F(AlgebraUtanExponenter, PotensOchProduktSkiljerSig) {
    const Uppgiftsplats& p = Generera(9, {Bokstavsdrag('g'), Drag(3, 2, 4), Drag(4, 2, 4)});
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Beräkna värdet av 3g och värdet av #g^3»# om g är #talet 4.#"));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò ", NyRad(), "Ó3g = 12  Ò(Räkna ut 3·4)Ó \n#g^3»#  = 64  Ò(Räkna ut 4·4·4) "));
    EXPECT_EQ(p.Lösningstext, p.Svarstext);
}

TEST_F(AlgebraUtanExponenter, ProcentOchBråkdelarAvEnVariabel) {
    // Letter range 2 gives x, y or z; 30 % is drawn again.
    const Uppgiftsplats& p = Generera(28, {Drag(2, 1, 3), Bokstavsdrag('y', 'x', 'z'), Drag(30, 11, 97), Drag(28, 11, 97)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Hur skriver man i matematiken #28 %# av talet y? ", NyRad()));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: 0,28yÒ ", NyRad()));
    // Seven ninths of p: 6/9 reduces and is drawn again.
    const Uppgiftsplats& q =
        Generera(29, {Drag(3, 1, 3), Bokstavsdrag('p', 'p', 'q'), Drag(9, 3, 9), Drag(6, 2, 8), Drag(7, 2, 8)});
    EXPECT_EQ(q.Uppgiftstext, Txt("Hur skriver man sju niondelar av talet p? ", NyRad()));
    EXPECT_EQ(q.Svarstext, QString::fromUtf8("ÓSvar: ß7÷9¶p eller ß7p÷9¶ Ò  "));
    // 3c/20 and c/25.
    const Uppgiftsplats& r = Generera(30, {Drag(1, 1, 3), Bokstavsdrag('c', 'a', 'c'), Drag(4, 1, 6), Drag(3, 2, 19)});
    EXPECT_EQ(r.Lösningstext,
              Txt("ß3c÷20¶ = ß3÷20¶ · c = 0,15c ", NyRad(), "ÓSvar: ß3c÷20¶ = 0,15cÒ  "));
    EXPECT_EQ(r.Svarstext, QString::fromUtf8("#ÓSvar: ß3c÷20¶ = 0,15cÒ#"));
    EXPECT_EQ(r.Skrivrader, 2);
    const Uppgiftsplats& s = Generera(31, {Drag(1, 1, 3), Bokstavsdrag('c', 'a', 'c'), Drag(5, 1, 6)});
    EXPECT_EQ(s.Uppgiftstext, Txt("Skriv ßc÷25¶ utan att använda bråkstreck", NyRad()));
    EXPECT_EQ(s.Svarstext, QString::fromUtf8("#ÓSvar: ßc÷25¶ = 0,04cÒ#  "));
}

TEST_F(AlgebraUtanExponenter, DirigeringOchFigurförfrågan) {
    Uppgiftsplats& p = Plats(1);
    for (int nr : {0, 32}) {
        p.Uppgiftstext = QStringLiteral("orörd");
        SkriptadSlump tom;
        MedSlump med(tom);
        KörUppgift(1, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("orörd")) << nr;
    }
    StandardSlump().Frö(5);
    KörUppgift(1, 24, 1, false);
    const QString före = p.Uppgiftstext;
    // No type has a figure: a figure request leaves the exercise as it is.
    for (const char* bild : {"f", "s"}) {
        KörUppgift(1, 24, 1, false, QString::fromUtf8(bild));
        EXPECT_EQ(p.Uppgiftstext, före) << bild;
    }
}

TEST_F(AlgebraUtanExponenter, ParametrarnaTillTreOchÅtta) {
    frmAlgebraUtanExponenter g;
    Byte nr = 1;
    for (int frö = 1; frö <= 30; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        g.Nr3(nr, false, 4, 4, QStringLiteral("p"), QStringLiteral("q"));
        const QStringList c = Fånga(Plats(1).Svarstext, "Ó(\\d)([pq])Ò");
        EXPECT_EQ(c.value(1), QStringLiteral("4"));
        EXPECT_EQ(Plats(1).Uppgiftstext.count(c.value(2)), 4);
        g.Nr8(nr, false, 2, 2, QStringLiteral("a"), QStringLiteral("c"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^ÓSvar:Ò Ó[abc]\\^2»Ò $")).match(Plats(1).Svarstext).hasMatch())
            << Plats(1).Svarstext.toStdString();
    }
    // The defaults through the dispatcher: 2 to 7 terms, exponents 3 to 7.
    std::set<int> termer, exponenter;
    for (int frö = 1; frö <= 300; ++frö) {
        termer.insert(static_cast<int>(GenereraMedFrö(3, frö).Uppgiftstext.count(u'+')) + 1);
        exponenter.insert(static_cast<int>(H(Fånga(GenereraMedFrö(8, frö).Svarstext, "\\^(\\d)»").value(1))));
    }
    EXPECT_EQ(termer, (std::set<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(exponenter, (std::set<int>{3, 4, 5, 6, 7}));
    // Only the usual letters: x even when a range is given.
    Flaggor().VanligaBeteckningar = true;
    g.Nr3(nr, false, 0, 0, QStringLiteral("p"), QStringLiteral("q"));
    EXPECT_TRUE(Plats(1).Svarstext.contains(QString::fromUtf8("xÒ")));
}

TEST_F(AlgebraUtanExponenter, HuvudOchListrader) {
    KörUppgift(1, 21, 21, true);
    EXPECT_EQ(Plats(21).UppgiftVersion, 60);
    EXPECT_EQ(Plats(21).Uppgiftsrubrik, QString::fromUtf8("Förenkla 3a-2b+2a+b-5a"));
    EXPECT_EQ(Plats(21).Sökmärken, SkapaSökmärken(QStringLiteral("s23ytYST"), 4, QStringLiteral("CD")));
    EXPECT_FALSE(Plats(21).MiniräknareTillåten);
    KörUppgift(1, 28, 28, true);
    EXPECT_EQ(Plats(28).UppgiftVersion, 72);
    EXPECT_EQ(Plats(28).Sökmärken, SkapaSökmärken(QStringLiteral("s23ytYST"), 6, QStringLiteral("DC")));

    Flaggor().KortBeskrivning = true;
    KörUppgift(1, 5, 5, false);
    EXPECT_EQ(Plats(5).Uppgiftstext, QString::fromUtf8("5. Skriv f·7 enklare "));
    // 11, 30 and 31 list the typeset title and keep it in the slot.
    KörUppgift(1, 11, 2, false);
    EXPECT_EQ(Plats(2).Uppgiftstext, QString::fromUtf8("2. 1·x,   x·1,   1x   och   ßx÷1¶ "));
    KörUppgift(1, 30, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QString::fromUtf8("Skriv ß3y÷5¶ utan bråkstreck  "));
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(1, 31, 4, false);
    EXPECT_EQ(Plats(4).Uppgiftstext,
              Txt("4. Skriv ßy÷5¶ utan bråkstreck   ", NyRad(),
                  "Givet ett bråk av typen y/25 där nämnaren gör att bråket kan skrivas som variabel med decimaltal "
                  "som koefficient (tex här 0,04y).  ",
                  NyRad()));
    // 14 draws its values before the description, in the listing too.
    Plats(1).Lösningstext = QStringLiteral("orörd");
    Generera(14, {Bokstavsdrag('x'), Drag(20, 10, 90), Drag(5, 1, 7), Drag(23, 11, 49)});
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QString::fromUtf8("1. Förstå innebörden av förenkling  ")));
    EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral("orörd"));
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;
    // The next header pass writes the plain title again.
    KörUppgift(1, 30, 3, true);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QString::fromUtf8("Skriv 3y/5 utan bråkstreck  "));
    EXPECT_EQ(Plats(2).Uppgiftsrubrik, QString::fromUtf8("1·x,   x·1,   1x   och   ßx÷1¶ "));
}

}  // namespace
}  // namespace zok::test
