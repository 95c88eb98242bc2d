// The worked cases of topic 4 with chosen draws, the dispatcher's routes,
// the header-only and contents-listing passes, the two methods no exercise
// number reaches, and the usual letters.

#include "rationell_fixtur.h"

#include "core/slump.h"

namespace zok::test {
namespace {

std::string S(const QString& t) { return t.toStdString(); }
QString U(const char* t) { return QString::fromUtf8(t); }

TEST_F(RationellAlgebra, TalbråkFörkortasDirektOchEfterFaktorisering) {
    // The draws are the reduced numerator 2, the reduced denominator 3 and the common factor 5,
    // which give 2·5 = 10 over 3·5 = 15.
    const Uppgiftsplats& p = Generera(1, {Drag(2, 2, 7), Drag(3, 3, 10), Drag(5, 2, 5)});
    EXPECT_EQ(p.Uppgiftstext, U("Förkorta bråket #ß10÷15¶# "));
    EXPECT_TRUE(p.Lösningstext.contains(U("#ß2·5÷3·5¶#"))) << S(p.Lösningstext);
    EXPECT_TRUE(p.Lösningstext.contains(U("#ß2·1÷3·1¶#"))) << S(p.Lösningstext);
    EXPECT_EQ(p.Svarstext, U("ÓSvar:Ò #Óß2÷3¶Ò#  \n"));
    EXPECT_EQ(p.SkärmFaktor, 16);
}

TEST_F(RationellAlgebra, MonombråkMedKoefficienter) {
    // a, b, c; m1 1, m2 5, f 5; arrangement 5 (bc over ab, b cancels)
    const Uppgiftsplats& p = Generera(13, {Drag(1, 1, 2), Drag(97, 97, 99), Drag(1, 1, 7), Drag(5, 1, 7),
                                           Drag(5, 2, 7), Drag(5, 1, 6)});
    // The numbers are 1·5 = 5 over 5·5 = 25. In the solution the cancelled 5 and b each leave a 1
    // behind, which gives c over 5a.
    EXPECT_TRUE(p.Uppgiftstext.startsWith(U("Förkorta #ß5bc÷25ab¶# där #a ¥ 0# och #b ¥ 0.# "))) << S(p.Uppgiftstext);
    EXPECT_TRUE(p.Lösningstext.contains(U("#ß1·1·c÷5·a·1¶ )#"))) << S(p.Lösningstext);
    EXPECT_EQ(p.Svarstext, U("ÓSvar: #Óßc÷5a¶Ò#  \n"));
}

TEST_F(RationellAlgebra, ProduktSomFörkortasMedTalOchTvåBokstäver) {
    const Uppgiftsplats& p =
        Generera(16, Och(Och({Drag(1, 1, 4)}, DragFörOrdning(U("123"))),
                         {Drag(3, 2, 7), Drag(2, 2, 7), Drag(3, 2, 6), Drag(1, 1, 2)}));
    // 9 over 6 reduces by 3 to 3 over 2, while a and b cancel to ones. What remains is 3 · 1 · 1
    // over 1 · c · 2 · 1, that is 3 over 2c.
    EXPECT_EQ(p.Uppgiftstext, U("Multiplicera #ß9a÷bc¶ · ßb÷6a¶#  \n"));
    EXPECT_TRUE(p.Lösningstext.contains(U("ß3 · 1  · 1÷1 · c · 2 · 1¶"))) << S(p.Lösningstext);
    EXPECT_EQ(p.Svarstext, U("#ÓSvar: ß3÷2c¶Ò#  \n"));
}

TEST_F(RationellAlgebra, KvadreringKonjugatOchUtbrytningFörstaVarianten) {
    // x and y, both kept; a 3, b 2, c 5; variant 1
    const Uppgiftsplats& p = Generera(39, {Drag(2, 1, 2), Drag(120, 112, 121), Drag(3, 1, 3), Drag(3, 2, 9),
                                           Drag(2, 2, 9), Drag(5, 2, 9), Drag(1, 1, 8)});
    EXPECT_TRUE(p.Uppgiftstext.endsWith(
        U("#ß9x^2» + 12xy + 4y^2»÷15x - 10y¶ · ß9x^2» - 12xy + 4y^2»÷9x^2» - 4y^2»¶# ")))
        << S(p.Uppgiftstext);
    EXPECT_TRUE(p.Lösningstext.contains(
        U("#ß(3x + 2y)·(3x + 2y) · (3x - 2y)·(3x - 2y)÷5·(3x - 2y) · (3x + 2y)·(3x - 2y)¶# ")))
        << S(p.Lösningstext);
    // With P = 3x + 2y and M = 3x - 2y the product is P·P·M·M over 5·M·P·M, so one P and the 5 are
    // left.
    EXPECT_EQ(p.Svarstext, U("#ÓSvar: ß3x + 2y÷5¶ Ò# "));
}

TEST_F(RationellAlgebra, KvadratiskaPolynomGenomRötterna) {
    // The draws are roots: 3 and -2 above, -2 and -8 below. The shared root -2 is the factor x + 2
    // that cancels. The coefficients follow from the roots: -(3 - 2) = -1 and 3 · (-2) = -6 above,
    // 10 and 16 below.
    const Uppgiftsplats& p = Generera(42, {Bokstavsdrag('x', 'x', 'z'), Drag(3, -9, 9), Drag(-2, -9, 9),
                                           Drag(-8, -9, 9)});
    EXPECT_EQ(p.Uppgiftstext, U("Förenkla uttrycket  \n#ßx² - x - 6÷x² + 10x + 16¶# \n"));
    EXPECT_TRUE(p.Lösningstext.contains(U("x² - x - 6 = 0 ger rötterna 3 och -2. "))) << S(p.Lösningstext);
    EXPECT_TRUE(p.Lösningstext.contains(U("x² + 10x + 16 = 0 ger rötterna -2 och -8. "))) << S(p.Lösningstext);
    EXPECT_TRUE(p.Lösningstext.contains(U("#ß(x - 3)·(x + 2)÷(x + 2)·(x + 8)¶# "))) << S(p.Lösningstext);
    EXPECT_EQ(p.Svarstext, U("ÓSvar: #ßx - 3÷x + 8¶#Ò "));
}

TEST_F(RationellAlgebra, PotenskvotenMedDecimalOchReduceratBråk) {
    // the letter a; k 25, c 10; P 7, Q 3
    const Uppgiftsplats& p = Generera(26, {Drag(1, 1, 2), Drag(97, 97, 101), Drag(6, 1, 6), Drag(10, 2, 74),
                                           Drag(7, 5, 14), Drag(3, 2, 5)});
    // The draw 6 selects k = 25 and is not k itself. 10 / 25 is 0,4 or 2/5, and the exponents give
    // 7 - 3 = 4; the answer shows both forms of the coefficient.
    EXPECT_EQ(p.Uppgiftstext, U("#Dividera  ß10a^7»÷25a^3»¶#  \n"));
    EXPECT_TRUE(p.Lösningstext.contains(U("0,4 · a^ 7-3» = 0,4a^ 4»"))) << S(p.Lösningstext);
    EXPECT_EQ(p.Svarstext, U("#ÓSvar: 0,4a^ 4» ( ß2÷5¶a^ 4» )Ò#  \n"));
}

TEST_F(RationellAlgebra, MinusEttBrytsUtUrBinomet) {
    const Uppgiftsplats& p = Generera(45, {Bokstavsdrag('x'), Drag(5, 2, 13), Drag(1, 1, 4)});
    EXPECT_EQ(p.Uppgiftstext, U("#Bryt ut -1 ur binomet x + 5#  \n"));
    EXPECT_EQ(p.Svarstext, U("Ó#Svar: -(-x - 5)Ò#  \n"));
    // The last draw chooses the form: 1 gave x + 5 above, 3 gives x - 5, where the bracket is
    // turned round to 5 - x. Generera returns a reference, so p is checked before this call.
    const Uppgiftsplats& q = Generera(45, {Bokstavsdrag('x'), Drag(5, 2, 13), Drag(3, 1, 4)});
    EXPECT_EQ(q.Lösningstext, U("#x - 5 = # #(-1)·(- x + 5) = # #(-1)·(5 - x) =# # -(5 - x)#  \nÓ#Svar: -(5 - x)Ò#  \n"));
}

TEST_F(RationellAlgebra, AdditionMedBeggaOrdningarna) {
    // subtraction; a; t 4, d 2; the fraction over the letter second, then first
    for (const int r : {1, 2}) {
        const Uppgiftsplats& p =
            Generera(37, {Drag(0, 0, 1), Drag(1, 1, 2), Drag(97, 97, 101), Drag(4, 2, 9), Drag(2, 2, 9), Drag(r, 1, 2)});
        // The fractions are a/2 and 4/a, with 2a as common denominator. In the first order a/2 -
        // 4/a is (a·a - 4·2) / 2a, and the other order changes both signs.
        EXPECT_EQ(p.Svarstext, r == 1 ? U("ÓSvar: #ßa^2» - 8÷2a¶#Ò") : U("ÓSvar: #ß8 - a^2»÷2a¶#Ò"));
        EXPECT_TRUE(p.Uppgiftstext.startsWith(U("Subtrahera bråken #"))) << S(p.Uppgiftstext);
    }
}

TEST_F(RationellAlgebra, Faktorer) {
    using F = frmRationellAlgebra;
    EXPECT_EQ(F::Faktorer(U("a"), 3, U("b"), 2), U("a·a·a·b·b"));
    // The first letter is written once even when its count is 0, while a later letter with count 0
    // is left out, as the y two rows down. That row also shows that only the first character of a
    // name is used.
    EXPECT_EQ(F::Faktorer(U("x"), 0), U("x"));
    EXPECT_EQ(F::Faktorer(U("x"), 1), U("x"));
    EXPECT_EQ(F::Faktorer(U("xyz"), 2, U("y"), 0), U("x·x"));
    EXPECT_EQ(F::Faktorer(QString(), 1), U(" "));
    EXPECT_EQ(F::Faktorer(U("p"), 1, U("q"), 1, U("r"), 2, U("s"), 1), U("p·q·r·r·s"));
}

TEST_F(RationellAlgebra, MetodernaUtanNummerAnropasDirekt) {
    frmRationellAlgebra g;
    // Set to true beforehand, so that the check below can tell a flag left alone from one written
    // as false.
    Plats(2).MiniräknareTillåten = true;
    SkriptadSlump skript;
    // Two factors a above and four below, with 97 as the character code of a: a·a over a·a·a·a
    // leaves 1 over a^2.
    for (double u : {Drag(2, 2, 4), Drag(4, 4, 7), Drag(97, 97, 122)}) skript.Lägg(u);
    {
        // The block ends the life of med right after the call, so the scripted draws serve Nr78
        // alone.
        MedSlump med(skript);
        Byte nr = 2;
        g.Nr78(nr, false);
    }
    const Uppgiftsplats& p = Plats(2);
    EXPECT_EQ(p.Sökmärken, U("BR8CR5"));
    EXPECT_TRUE(p.MiniräknareTillåten) << "the calculator flag is left as it was";
    EXPECT_TRUE(p.Lösningstext.contains(U("#ßa·a÷a·a·a·a¶ =# #ß1·1÷a·a·1·1¶ =# #ß1÷a^2»¶# "))) << S(p.Lösningstext);
    EXPECT_TRUE(p.Lösningstext.startsWith(U("Bråket kan förkortas med a två gånger. "))) << S(p.Lösningstext);
    EXPECT_EQ(p.Svarstext, p.Lösningstext);

    Byte nr = 3;
    g.Nr77(nr, true);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, U("Ingen uppgift "));
    // The full run clears the heading that the header-only run set. An empty and a null QString
    // compare equal, so either passes.
    g.Nr77(nr, false);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QString());
    EXPECT_EQ(Plats(3).Uppgiftstext, U("Förkorta "));
    EXPECT_EQ(Plats(3).Lösningstext, U("Förkorta "));
    EXPECT_EQ(Plats(3).SkärmFaktor, 11);

    // No exercise number reaches them, nor 0 or 47; a figure request does nothing.
    for (const int typ : {0, 47, 77, 78}) {
        // Emptied each time so that nothing is left from an earlier run. A version still 0
        // afterwards shows that not even the header was written, as a header sets at least 60.
        Plats(1) = {};
        KörUppgift(4, static_cast<Byte>(typ), 1, false);
        EXPECT_TRUE(Plats(1).Uppgiftstext.isEmpty()) << typ;
        EXPECT_EQ(Plats(1).UppgiftVersion, 0) << typ;
    }
    GenereraMedFrö(12, 5);
    // A copy and not a reference: a reference to the slot would be compared with itself and agree
    // whatever the calls below did.
    const Uppgiftsplats före = Plats(1);
    for (const char* bild : {"f", "s"}) {
        KörUppgift(4, 12, 1, false, U(bild));
        EXPECT_EQ(Plats(1).Uppgiftstext, före.Uppgiftstext) << bild;
    }
}

TEST_F(RationellAlgebra, HuvudOchInnehållsförteckning) {
    Plats(1).Uppgiftstext = U("kvar");
    KörUppgift(4, 10, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, U("Förkorta  6a/ab "));
    EXPECT_EQ(Plats(1).UppgiftVersion, 60);
    EXPECT_EQ(Plats(1).Uppgiftstext, U("kvar"));

    Flaggor().KortBeskrivning = true;
    Plats(7).Svarstext = U("orört");
    KörUppgift(4, 12, 7, false);
    // The "7." is the slot, as the exercise is number 12.
    EXPECT_EQ(Plats(7).Uppgiftstext, U("#7. Förkorta  ßxy÷yz¶ # "));
    EXPECT_EQ(Plats(7).Uppgiftsrubrik, U("Förkorta  ßxy÷yz¶ "));
    EXPECT_EQ(Plats(7).Svarstext, U("orört"));
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(4, 45, 7, false);
    EXPECT_TRUE(Plats(7).Uppgiftstext.startsWith(U("#7. Bryt ut -1 ur binomet 8 - x #  \nInse att"))) << S(Plats(7).Uppgiftstext);
    // Switched off here and not left to TearDown, because the runs of 43 below must be ordinary
    // ones.
    Flaggor().KortBeskrivning = Flaggor().DetaljeradBeskrivning = false;

    // 43 keeps its marked-up title after every run that is not header-only.
    KörUppgift(4, 43, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, U("Dividera  x/-1 "));
    GenereraMedFrö(43, 1);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, U("Dividera  ßx÷-1¶ "));
}

TEST_F(RationellAlgebra, HuvudetEnbartRörInteUppgiften) {
    for (int typ = 1; typ <= 46; ++typ) {
        Plats(1) = {};
        // Marker values that an exercise would overwrite. The three texts are later compared
        // joined together, so a change in any one of them shows.
        Plats(1).Uppgiftstext = Plats(1).Lösningstext = Plats(1).Svarstext = QStringLiteral("kvar");
        Plats(1).SkärmFaktor = 99;
        KörUppgift(4, static_cast<Byte>(typ), 1, true);
        const Uppgiftsplats& p = Plats(1);
        EXPECT_GE(p.UppgiftVersion, 60) << typ;
        EXPECT_FALSE(p.Uppgiftsrubrik.isEmpty()) << typ;
        EXPECT_FALSE(p.Sökmärken.isEmpty()) << typ;
        EXPECT_EQ(p.MiniräknareTillåten, typ == 2) << typ;
        EXPECT_EQ(p.Uppgiftstext + p.Lösningstext + p.Svarstext, QStringLiteral("kvarkvarkvar")) << typ;
        EXPECT_EQ(p.SkärmFaktor, 99) << typ;
        EXPECT_FALSE(p.Uppgiftsrubrik.contains(u'ß')) << typ << ": the plain title";
    }
}

TEST_F(RationellAlgebra, VanligaBeteckningarGerXOchY) {
    Flaggor().VanligaBeteckningar = true;
    const QString tillåtna = U("xyzw");
    for (int typ = 1; typ <= 46; ++typ)
        for (int frö = 1; frö <= 10; ++frö) {
            // The whole alphabet is passed on purpose: Uttrycken drops pieces holding letters it
            // was not given, so with only x, y, z and w an answer in a and b would be skipped
            // instead of failing.
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            // Every lone letter of a formula unit is one of the usual ones.
            for (const QString& u : Uttrycken(p.Svarstext, U("abcdefghijklmnopqrstuvwxyz")))
                for (const QChar c : u)
                    if (c >= u'a' && c <= u'z') {
                        EXPECT_TRUE(tillåtna.contains(c)) << typ << ": " << S(p.Svarstext);
                    }
        }
}

}  // namespace
}  // namespace zok::test
