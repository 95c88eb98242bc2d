// The fractions topic's frame, value sets and worked cases: the routing of
// exercise numbers and figure letters, the header and contents passes, the
// sets of numbers the types draw from, and cases with chosen draws.

#include "brak_fixtur.h"

#include "topics/brak/brak_intern.h"

#include "core/layoutinstallningar.h"

#include <map>
#include <set>

namespace zok::test {
namespace {

using Par = std::set<std::pair<int, int>>;

TEST_F(Bråk, DirigeringEfterFigurbokstav) {
    Uppgiftsplats& p = Plats(1);
    // Exercise 5 has no answer figure: "s" does nothing, not even generate.
    Generera(5, {Drag(1, 1, 3), Drag(2, 1, 4)});
    const QString fråga = p.Uppgiftstext;
    for (const char* bild : {"s", "S", "x", "ff", " f"}) {
        Rita(5, bild, p.FigurParameter);
        EXPECT_TRUE(yta.Logg().empty()) << bild;
        EXPECT_EQ(p.Uppgiftstext, fråga) << bild;
    }
    Rita(5, "F", p.FigurParameter);
    EXPECT_FALSE(yta.Logg().empty());
    // 12: "S" is the answer figure as "s" is.
    Generera(12, {Drag(15, 7, 15), Drag(7, 7, 15), Drag(13, 3, 13), Drag(1, 1, 2)});
    Rita(12, "s", p.FigurParameterSvar);
    const auto medLitet = yta.Logg().size();
    Rita(12, "S", p.FigurParameterSvar);
    EXPECT_EQ(yta.Logg().size(), medLitet);
    EXPECT_GT(medLitet, 0u);
    // 15 has no figure method: any letter generates it anew.
    Generera(15, {Drag(1, 1, 21), Drag(0, 0, 1), Drag(1, 1, 6), Drag(7, 7, 11), Drag(3, 3, 5), Drag(3, 3, 6)});
    StandardSlump().Frö(5);
    Rita(15, "f", QString());
    EXPECT_NE(p.Uppgiftstext, fråga);
    EXPECT_TRUE(yta.Logg().empty());
    // Numbers without a route leave the slot as it was.
    const QString före = p.Uppgiftstext;
    for (int nr : {0, 65, 66, 200}) {
        KörUppgift(54, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(p.Uppgiftstext, före) << nr;
    }
}

TEST_F(Bråk, HuvudetUtanVersionBehållerPlatsensVersion) {
    for (int typ : {11, 12, 14, 15, 29}) {
        Plats(1).UppgiftVersion = 4711;
        KörUppgift(54, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).UppgiftVersion, 4711) << typ;
        StandardSlump().Frö(3);
        KörUppgift(54, static_cast<Byte>(typ), 1, false);
        EXPECT_EQ(Plats(1).UppgiftVersion, 4711) << typ;
    }
    const std::map<int, int> versioner{{1, 60}, {5, 99}, {10, 99}, {13, 99}, {25, 99}, {26, 99}, {37, 60}};
    for (const auto& [typ, v] : versioner) {
        KörUppgift(54, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).UppgiftVersion, v) << typ;
    }
}

TEST_F(Bråk, InnehållslistornasRader) {
    Flaggor().KortBeskrivning = true;
    KörUppgift(54, 3, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftstext, QString::fromUtf8("#3. Läs ut bråket ß6÷11¶ # "));
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QString::fromUtf8("Läs ut bråket ß6÷11¶ "));
    KörUppgift(54, 1, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QString::fromUtf8("#1. Dela hel i 3 bitar. Hur stor blir varje del? # "));
    // Both modes on: the detailed line stays, the rest of the slot is untouched.
    Flaggor().DetaljeradBeskrivning = true;
    Plats(5).Lösningstext = QStringLiteral("kvar");
    KörUppgift(54, 5, 5, false);
    EXPECT_EQ(Plats(5).Uppgiftstext,
              Txt("#5. 3..7 rutor - Hur stor bråkdel markerad? # ", NyRad(),
                  "4, 5 eller 7 rutor slumpas. En eller flera markeras. Hur stor bråkdel?  ", NyRad()));
    EXPECT_EQ(Plats(5).Lösningstext, QStringLiteral("kvar"));
    EXPECT_FALSE(Plats(5).HarFigur);
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;

    // 18 writes its marked-up title on every generation, not in the header pass.
    KörUppgift(54, 18, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("Förläng 2/3 med 5"));
    GenereraMedFrö(18, 1);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("Förläng ß2÷3¶ med 5"));
}

TEST_F(Bråk, MallenNr999) {
    Byte nr = 1;
    Plats(1).Svarstext = QStringLiteral("kvar");
    Plats(1).HarFigur = true;
    Generatorn().Nr999(nr, false);
    const Uppgiftsplats& p = Plats(1);
    EXPECT_EQ(p.UppgiftVersion, 99);
    EXPECT_TRUE(p.Uppgiftsrubrik.isEmpty() && p.Sökmärken.isEmpty() && p.Uppgiftstext.isEmpty());
    EXPECT_EQ(p.Lösningstext, QString::fromUtf8("ÓSvar:Ò "));
    EXPECT_EQ(p.Svarstext, QStringLiteral("kvar"));
    EXPECT_FALSE(p.HarFigur);
}

TEST_F(Bråk, VärdemängderNärHalvorGårTillJämnt) {
    // 3: an even t is followed by an odd n only.
    std::map<int, std::set<int>> n3;
    for (int frö = 1; frö <= 600; ++frö) {
        const auto k = Kvoter(GenereraMedFrö(3, frö).Uppgiftstext).at(0);
        n3[static_cast<int>(k.t)].insert(static_cast<int>(k.n));
    }
    EXPECT_EQ(n3[2], (std::set<int>{5, 7, 9}));
    EXPECT_EQ(n3[6], (std::set<int>{11, 13}));

    // 11: the five denominators once each; per kind the numerators listed.
    std::array<Par, 5> slag;
    for (int frö = 1; frö <= 1500; ++frö) {
        const auto svar = Kvoter(GenereraMedFrö(11, frö).Svarstext);
        ASSERT_EQ(svar.size(), 5u);
        std::set<int> nämnare;
        for (std::size_t i = 0; i < 5; ++i) {
            nämnare.insert(static_cast<int>(svar[i].n));
            slag[i].insert({static_cast<int>(svar[i].n), static_cast<int>(svar[i].t)});
        }
        ASSERT_EQ(nämnare, (std::set<int>{5, 6, 7, 8, 9}));
    }
    EXPECT_EQ(slag[0], (Par{{5, 2}, {6, 2}, {7, 2}, {7, 3}, {8, 2}, {8, 3}, {9, 2}, {9, 3}}));
    EXPECT_EQ(slag[1], (Par{{6, 3}, {8, 4}}));
    EXPECT_EQ(slag[2], (Par{{5, 3}, {5, 4}, {6, 4}, {6, 5}, {7, 5}, {7, 6}, {8, 5}, {8, 6}, {8, 7}, {9, 5}, {9, 6},
                            {9, 7}, {9, 8}}));
    EXPECT_EQ(slag[3], (Par{{5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}));
    for (const auto& [n, t] : slag[4]) EXPECT_TRUE(t > n && t <= n + 4) << n << " " << t;

    // 15: n is 7, 8, 9 or 11; t up to half of n rounded to even, plus one.
    std::map<int, std::set<int>> t15;
    for (int frö = 1; frö <= 1500; ++frö) {
        const auto k = Kvoter(GenereraMedFrö(15, frö).Uppgiftstext).at(0);
        t15[static_cast<int>(k.n)].insert(static_cast<int>(k.t));
    }
    EXPECT_EQ(t15, (std::map<int, std::set<int>>{{7, {3, 4, 5}}, {8, {3, 5}}, {9, {4, 5}}, {11, {3, 4, 5, 6, 7}}}));

    // 26: n = 3 only with t = 2.
    std::set<int> t26;
    for (int frö = 1; frö <= 1500; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(26, frö);
        const auto k = Kvoter(p.Lösningstext).at(0);   // t / n before its expansion
        if (k.n == 3) t26.insert(static_cast<int>(k.t));
    }
    EXPECT_EQ(t26, (std::set<int>{2}));

    // 29: the slices missing by the number of slices.
    std::map<int, std::set<int>> t29;
    for (int frö = 1; frö <= 1500; ++frö) {
        const QStringList f = GenereraMedFrö(29, frö).FigurParameter.split(QString::fromUtf8("£"));
        t29[f[1].toInt()].insert(f[2].toInt());
    }
    EXPECT_EQ(t29, (std::map<int, std::set<int>>{{2, {1}}, {3, {1}}, {4, {1, 3}}, {5, {1}}, {6, {1, 2}}, {7, {1}},
                                                  {8, {1, 2, 3}}}));
}

TEST_F(Bråk, Typ12EttHeltSomAndraBråk) {
    const Uppgiftsplats& p = Generera(12, {Drag(15, 7, 15), Drag(7, 7, 15), Drag(13, 3, 13), Drag(1, 1, 2)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("13£15£1£1"));
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Detta är en kvadrat. Visa genom att använda kvadraten vilket av "
                                                "bråken #ß13÷15¶ och ß1÷1¶# som är störst. "));
    EXPECT_EQ(p.Svarstext,
              Txt("Den översta rektangeln i kvadraten är ß1÷1¶ av hela kvadraten. (Ett rader av ett).  Den upptar 15 "
                  "smårutor #(1 · 15).# ",
                  NyRad(),
                  "Den vänstra rektangeln i kvadraten är ß13÷15¶ av hela kvadraten.(Tretton kolumner av femton).  Den "
                  "upptar 13 smårutor #(13 · 1).# ",
                  NyRad(), "Bråket ß1÷1¶ är störst. ", NyRad()));
    EXPECT_EQ(p.Lösningstext, p.Svarstext);
    EXPECT_EQ(p.SkärmFaktor, 17);
    // One row: the frame and 14 column lines, no row lines.
    Rita(12, "f", p.FigurParameter);
    EXPECT_EQ(yta.Logg().size(), 4u + 14u);
}

TEST_F(Bråk, Typ12JämförMedKorsvisMultiplikation) {
    // 3/7 against 6/14: equal, so 6/14 is not greater and T2 goes on to 7;
    // with the coin 2 it steps back to 6/14 = 3/7, and the pair is drawn again.
    const Uppgiftsplats& p = Generera(12, {Drag(7, 7, 15), Drag(14, 7, 15), Drag(3, 3, 5), Drag(2, 1, 2),
                                           Drag(7, 7, 15), Drag(9, 7, 15), Drag(3, 3, 5), Drag(1, 1, 2)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("3£7£4£9"));
}

TEST_F(Bråk, Typ24FrågarEfter35Av70) {
    const Uppgiftsplats& p = Generera(24, {Drag(2, 2, 7), Drag(1, 1, 1), Drag(7, 3, 7), Drag(5, 3, 7)});
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Förkorta bråket  #ß35÷70¶# så långt som möjligt. "));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óß1÷2¶Ò#  "));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("så blir det först  #ß5÷10¶# . ")));
}

TEST_F(Bråk, Typ31OrdenFörBlandadForm) {
    // 15/4 as the family writes it (the draws never give it: the whole part
    // is kept apart from the numerator, and here both are 3).
    const QString text = brak::BlandadFormFörklaring(3, 3, 4, QStringLiteral("S"));
    EXPECT_EQ(text, Txt("(Det krävs fyra fjärdedelar till varje hel. Femton fjärdedelar räcker till tre hela. ", NyRad(),
                        "3 · 4 = 12", NyRad(), "Det blir tre fjärdedelar ´´över´´.) ", NyRad(), "S"));
    // 21/4 keeps its "ett"; halves are "halvor".
    const Uppgiftsplats& p = Generera(31, {Drag(4, 2, 9), Drag(1, 1, 3), Drag(5, 2, 7)});
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Skriv bråket #ß21÷4¶# i blandad form. "));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("Tjugoett fjärdedelar räcker till fem hela. ")));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("Det blir en fjärdedel ´´över´´.) ")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Ó5ß1÷4¶Ò# ", NyRad()));
    const Uppgiftsplats& q = Generera(31, {Drag(2, 2, 9), Drag(7, 2, 7)});
    EXPECT_TRUE(q.Lösningstext.contains(QString::fromUtf8("Femton halvor räcker till sju hela. ")));
}

TEST_F(Bråk, Typ5EnRutaIEntal) {
    const Uppgiftsplats& p = Generera(5, {Drag(2, 1, 3), Drag(1, 1, 3)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("4£1£2"));
    EXPECT_EQ(p.Lösningstext, Txt("(Totalt fyra rutor. En ruta är markerad. En av fyra kan skrivas ß1÷4¶, som uttalas "
                                  "en fjärdedel.) ",
                                  NyRad(), "#ÓSvar: ß1÷4¶Ò  är markerad ", NyRad()));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("#ÓSvar: ß1÷4¶Ò  är markerad"));
    const Uppgiftsplats& q = Generera(5, {Drag(3, 1, 3), Drag(6, 1, 6)});
    EXPECT_TRUE(q.Lösningstext.endsWith(Txt("är markerade ", NyRad())));
    EXPECT_TRUE(q.Lösningstext.contains(QString::fromUtf8("Sex rutor är markerade. ")));
    EXPECT_EQ(q.Svarstext, QString::fromUtf8("#ÓSvar: ß6÷7¶Ò  är markerad"));
}

}  // namespace
}  // namespace zok::test
