// The worked cases of the unit topics with chosen draws, the dispatchers'
// edges and the exercises lent to other topics.

#include "enheter_fixtur.h"

namespace zok::test {
namespace {

// Drag of SH(låg, hög) = v; names 1 and 2 draw nothing.
double Dr(int v, int låg, int hög) { return Drag(v, låg, hög); }

TEST_F(Enhetsfixtur, StenarnaPåSläpkärran) {
    // f 5, ρ 2,6, L 0,65: 2600 g a stone, exactly 250 stones.
    auto& p = GenereraMed(17, 8, {Dr(1, 1, 21), Dr(5, 5, 10), Dr(26, 23, 28), Dr(3, 0, 5)});
    // A stone measures 4f by 2f by f, here 20·10·5 = 1000 cm³. The load draw 3 stands for 650 kg.
    EXPECT_TRUE(p.Uppgiftstext.contains(U("#längden 20 cm,# #bredden 10 cm# ")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("2,6·1000 = 2600 ")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("650/2,6 Ã 250,0")));
    EXPECT_TRUE(p.Svarstext.contains(U("fler än Ó250Ò stenar")));
    EXPECT_EQ(p.Svarstext, p.Lösningstext);
    // ρ 2,3, f 6: a stone of 3974,4 g; both rows divide 600 kg by 3,9744 kg
    // (600 / 3,9744 = 150,966), never by a rounded 3,974 (150,98).
    auto& q = GenereraMed(17, 8, {Dr(1, 1, 21), Dr(6, 5, 10), Dr(23, 23, 28), Dr(2, 0, 5)});
    // With f 6 the volume is 24·12·6 = 1728 cm³, and the load draw 2 gives 600 kg.
    EXPECT_TRUE(q.Uppgiftstext.contains(U("600/3,9744 Ã 151,0")));
    EXPECT_TRUE(q.Lösningstext.contains(U("2,3·1728 = 3974,4 ")));
    EXPECT_TRUE(q.Lösningstext.contains(U("3974,4 g = 3,9744 kg ")));
    EXPECT_TRUE(q.Lösningstext.contains(U("600/3,9744 Ã 151,0"))) << q.Lösningstext.toStdString();
    // The quotient is shown as 151,0, but the answer counts whole stones, so 150,966 gives 150 and
    // not 151.
    EXPECT_TRUE(q.Svarstext.contains(U("fler än Ó150Ò stenar")));
}

TEST_F(Enhetsfixtur, SimhallenVemVann) {
    struct Fall { int t, d; const char* svar; };
    // The three rows reach the three outcomes: the same swimmer still ahead, the other one ahead,
    // and a tie. The singular "tusendel" for 1 and the plural for 2 are part of the expected text.
    for (const Fall& f : {Fall{5, 12, "var fortfarande snabbastÒ med ungefär 1 tusendel. "},
                          Fall{3, 15, "var i stället snabbastÒ med ungefär 2 tusendelar. "},
                          Fall{5, 15, "ÓSvar:  Båda simmarna var på hundradelen lika snabba.Ò "}}) {
        auto& p = GenereraMed(17, 9, {Dr(1, 1, 21), Dr(2, 1, 21), Dr(f.t, 3, 8), Dr(f.d, 9, 25)});
        EXPECT_TRUE(p.Svarstext.endsWith(U(f.svar))) << p.Svarstext.toStdString();
        // The answer of this exercise closes without a new row, unlike many of the others checked
        // here.
        EXPECT_FALSE(p.Svarstext.endsWith(NyRad()));
    }
}

TEST_F(Enhetsfixtur, GuldmalmILass) {
    struct Fall { int T, D, lass, ppm; };
    // The number of loads is D/T rounded with a half going to the even number: 765/34 = 22,5 gives
    // 22 while 799/34 = 23,5 gives 24. The third row, 875/35 = 25, divides evenly.
    for (const Fall& f : {Fall{34, 765, 22, 17}, Fall{34, 799, 24, 15}, Fall{35, 875, 25, 14}}) {
        auto& p = GenereraMed(17, 10, {Dr(f.T, 33, 40), Dr(f.D, 750, 950)});
        EXPECT_TRUE(p.Lösningstext.contains(Txt(f.lass, " billass"))) << f.D;
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Guldhalten i malmen är Óungefär ", f.ppm, " ppmÒ ", NyRad()));
    }
}

TEST_F(Enhetsfixtur, LättölIPromille) {
    // The draw 20 is the strength 0,02 and 55 becomes 550. 0,02·33 = 0,66, and 0,66/550 = 0,0012
    // is the 1,2 promille of the answer.
    auto& p = GenereraMed(17, 11, {Dr(20, 18, 22), Dr(1, 1, 21), Dr(55, 51, 59)});
    EXPECT_TRUE(p.Lösningstext.contains(U("0,02 · 33 cl = 0,66 cl ")));
    EXPECT_TRUE(p.Lösningstext.contains(U("0,66 / 550 Ã 0,0012")));
    EXPECT_TRUE(p.Svarstext.contains(U("Óungefär 1,2 promilleÒ# akolhol")));
    EXPECT_TRUE(p.Lösningstext.endsWith(Txt("Ó0,2 promille.Ò) ", NyRad())));
}

TEST_F(Enhetsfixtur, LöparnaMöts) {
    // The speeds are drawn in hundredths: 680 is 6,80 m/s and 640 is 6,40 m/s. A 400 m lap then
    // takes 58,8 s and 62,5 s, the latter written as minutes and seconds. They approach at 13,2
    // m/s, so x is 30,3 s and the first has run 6,8·30,3 = 206 m.
    auto& p = GenereraMed(17, 12, {Dr(1, 1, 21), Dr(2, 1, 21), Dr(680, 670, 690), Dr(640, 631, 650)});
    EXPECT_TRUE(p.Uppgiftstext.contains(U("motsvarar 58,8 sekunder")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("1 minut och 2,5 sekunder")));
    EXPECT_TRUE(p.Lösningstext.contains(U("400 / 62,5 m/s")));
    EXPECT_TRUE(p.Lösningstext.contains(U("13,2x = 400 ")));
    EXPECT_TRUE(p.Lösningstext.contains(U("x  Ã 30,3")));
    EXPECT_TRUE(p.Svarstext.contains(U(" har sprungit Óungefär 206 meterÒ ")));
    EXPECT_EQ(p.SkärmFaktor, 5);
}

TEST_F(Enhetsfixtur, Varvningen) {
    // The slower speed is 5,10 m/s and the faster 0,28 higher, 5,38. Over 10000 m that is 1961 s
    // and 1859 s. The lead grows to 400 m after 400/0,28 s, when the faster has run 7686 m: 19
    // full laps and 86 m into the 20th.
    auto& p = GenereraMed(17, 13, {Dr(1, 1, 21), Dr(2, 1, 21), Dr(510, 505, 515), Dr(28, 25, 31)});
    EXPECT_TRUE(p.Uppgiftstext.contains(U("30 minuter och 59 sekunder")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("32 minuter och 41 sekunder")));
    EXPECT_TRUE(p.Lösningstext.contains(U("#7686 = 19·400 + 86#")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Varvning Óungefär #86 m# in på varv 20.Ò ", NyRad()));
    // A difference of 0,30 gives 400/0,30·5,40 = 7200 m, exactly 18 laps. No metres are left over,
    // so the answer takes its other wording, the start of lap 19.
    auto& q = GenereraMed(17, 13, {Dr(1, 1, 21), Dr(2, 1, 21), Dr(510, 505, 515), Dr(30, 25, 31)});
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò Varvning Óungefär vid början av varv 19.Ò ", NyRad()));
    // 10000/5,05 is 1980,2 s, which must come out as 33 minutes and 0 seconds, not 32 minutes and
    // 60 seconds.
    auto& r = GenereraMed(17, 13, {Dr(1, 1, 21), Dr(2, 1, 21), Dr(505, 505, 515), Dr(30, 25, 31)});
    EXPECT_TRUE(r.Uppgiftstext.contains(U("33 minuter och 0 sekunder")));
}

TEST_F(Enhetsfixtur, Stjärnexplosionen) {
    auto& p = GenereraMed(17, 14, {Dr(1, 1, 6)});
    EXPECT_TRUE(p.Uppgiftstext.contains(U("ungefär# 6,379·10^6» m.# ")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("#2,683·10^5»AE #bort")));
    // Each row converts the one before: 2229573/60 = 37160, then 37160/24 = 1548, and 1548/365 =
    // 4,24. The answer keeps one decimal of that.
    for (const char* rad : {"2229573 min ", "37160 tim ", "1548 dygn ", "4,24 år "})
        EXPECT_TRUE(p.Lösningstext.contains(U(rad))) << rad;
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Det tar ungefär 4,2 år. ", NyRad()));
    auto& q = GenereraMed(17, 14, {Dr(6, 1, 6)});
    EXPECT_TRUE(q.Uppgiftstext.contains(U("5,520·10^5»")));
}

TEST_F(Enhetsfixtur, MetallensDensitet) {
    // han, volume 55,5 ml, lead: " Ã " and 11000 on one row.
    auto& p = GenereraMed(17, 15, {Dr(1, 1, 21), Dr(0, 0, 1), Dr(120, 120, 140), Dr(55, 55, 80), Dr(1, 1, 2),
                                   Dr(2, 1, 5)});
    // The second draw picks the pronoun, 0 for "han" and 1 for "hon", and it must agree wherever
    // it occurs. The volumes add up as 120 + 55,5 = 175,5 ml.
    EXPECT_TRUE(p.Uppgiftstext.contains(U("På internet hittar han ")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("Han häller vatten")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("till #175,5 ml.# ")));
    // 11,3·1000000/1000 is 11300, rounded to 11000, so the row takes the sign Ã.
    EXPECT_TRUE(p.Lösningstext.contains(U("11,3·1000000 / 1000 kg/m³  Ã 11000 kg/m³ ")));
    EXPECT_TRUE(p.Svarstext.contains(U("metallen är ÓBlyÒ. ")));
    // hon, iron: " = ", a new row, 7900.
    auto& q = GenereraMed(17, 15, {Dr(1, 1, 21), Dr(1, 0, 1), Dr(130, 120, 140), Dr(60, 55, 80), Dr(2, 1, 2),
                                   Dr(3, 1, 5)});
    EXPECT_TRUE(q.Uppgiftstext.contains(U("Hon häller")));
    EXPECT_TRUE(q.Lösningstext.contains(Txt("kg/m³  = ", NyRad(), "7900 kg/m³ ")));
}

TEST_F(Enhetsfixtur, FartOmräkningarna) {
    // Unit kind 2, car, 45 km/h -> 12 m/s (a half to even); 63 -> 18.
    struct Fall { int kmh, ms; };
    // Dividing by 3,6 puts all four speeds on a half, which goes to the even number: 12,5 gives
    // 12, 17,5 gives 18, 22,5 gives 22 and 27,5 gives 28.
    for (const Fall& f : {Fall{45, 12}, Fall{63, 18}, Fall{81, 22}, Fall{99, 28}}) {
        const int fordon = f.kmh < 60 ? 4 : 1;
        // The speed is first drawn from 60 to 100 whatever the vehicle. Vehicle 4 draws it again
        // from 30 to 70, so 45 needs a placeholder 60 in the first draw and one more entry in the
        // list.
        std::vector<double> d{Dr(2, 1, 2), Dr(fordon, 1, 5), Dr(f.kmh < 60 ? 60 : f.kmh, 60, 100)};
        if (fordon == 4) d.push_back(Dr(f.kmh, 30, 70));
        d.push_back(Dr(3, 3, 5));
        auto& p = GenereraMed(17, 1, d);
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt("hastigheten #", f.ms, " m/s?# "))) << f.kmh;
    }
    auto& p = GenereraMed(17, 2, {Dr(1, 1, 5), Dr(2, 1, 5), Dr(3, 1, 5)});
    EXPECT_TRUE(p.Lösningstext.contains(U("hälften av en timme.  Hälften av 60 är 30. ")));
}

TEST_F(Enhetsfixtur, SvävarensSvarOchSvarsrad) {
    // Variant 1 with t_h 0,43, v 12: the question's numbers give 1600 s.
    auto& p = GenereraMed(17, 4, {Dr(43, 41, 59), Dr(12, 11, 17), Dr(1, 1, 6)});
    EXPECT_TRUE(p.Svarstext.contains(U("#Ó1600 sekunderÒ")));
    // The solution must repeat the answer row. Trimming removes the blanks or new row at its ends,
    // which may differ between the two texts.
    EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext.trimmed()));
    // Variant 2 with t_h 0,41, v 11: 0,40 hours in both.
    auto& q = GenereraMed(17, 4, {Dr(41, 41, 59), Dr(11, 11, 17), Dr(2, 1, 6)});
    EXPECT_TRUE(q.Svarstext.contains(U("#Ó0,4")) && q.Svarstext.contains(U(" timmarÒ")));
    EXPECT_TRUE(q.Lösningstext.contains(q.Svarstext.trimmed()));
}

TEST_F(Enhetsfixtur, ÖvrigaEnheternasFall) {
    // The draws in exercises 3, 4 and 5 are multiplied by 5: 12 is 60 mph, 9 is 45 km/h and 2 is
    // 10 knots. In exercise 2 the draw 8 counts tens of kilometres, 8·6,2137 = 49,7, rounded to
    // 50.
    auto& p3 = GenereraMed(18, 3, {Dr(12, 6, 20)});
    EXPECT_TRUE(p3.Lösningstext.contains(U("60·1609,344 Ã 96560 ")));
    EXPECT_TRUE(p3.Svarstext.contains(U("#Ó97 km/h.Ò# ")));
    auto& p2 = GenereraMed(18, 2, {Dr(8, 8, 89)});
    EXPECT_TRUE(p2.Lösningstext.contains(U("10000 / 1609.344 Ã 6,2137 ")));
    EXPECT_TRUE(p2.Svarstext.contains(U("Ó50 egelska miles.Ò ")));
    auto& p4 = GenereraMed(18, 4, {Dr(9, 9, 35)});
    EXPECT_TRUE(p4.Lösningstext.contains(U("#45000 / 1609,344 Ã  27,96# ")));
    EXPECT_TRUE(p4.Svarstext.contains(U("#Ó28 mph.Ò# ")));
    auto& p5 = GenereraMed(18, 5, {Dr(2, 2, 8)});
    EXPECT_TRUE(p5.Lösningstext.contains(U("10·1,852 Ã 18,52 ")));
    EXPECT_TRUE(p5.Svarstext.contains(U("#Ó19 km/h.Ò# ")));
}

// The dispatchers: numbers outside the table and figure requests leave the slot.
TEST_F(Enhetsfixtur, DispatchernasKanter) {
    for (int moment : {17, 18}) {
        ÅterställUppgiftsplatser();
        // A marker text: if any of the calls below wrote an exercise, it would be gone.
        Plats(1).Uppgiftstext = U("förut");
        for (int nr : {0, 16, 7, 99}) {
            // 7 is an exercise of topic 17 but not of 18, so it is an outside number only for the
            // latter.
            if (moment == 17 && nr == 7) continue;
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), 1, false);
        }
        KörUppgift(static_cast<Byte>(moment), 2, 1, false, U("f"));
        KörUppgift(static_cast<Byte>(moment), 2, 1, false, U("s"));
        EXPECT_EQ(Plats(1).Uppgiftstext, U("förut")) << moment;
    }
}

TEST_F(Enhetsfixtur, EndastRubrikOchListläge) {
    for (int typ = 1; typ <= 15; ++typ) {
        ÅterställUppgiftsplatser();
        Plats(1).Uppgiftstext = U("förut");
        KörUppgift(17, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).Uppgiftstext, U("förut"));
        EXPECT_FALSE(Plats(1).Uppgiftsrubrik.isEmpty());
        // The calculator is allowed in type 4 and from type 8 up, also when only the header is
        // asked for.
        EXPECT_EQ(Plats(1).MiniräknareTillåten, typ >= 4 && typ != 5 && typ != 6 && typ != 7) << typ;
    }
    Flaggor().KortBeskrivning = true;
    KörUppgift(17, 12, 3, false);
    // The short description carries the number of the slot, 3, not the number of the exercise.
    EXPECT_EQ(Plats(3).Uppgiftstext, U("#3. Var möts löparna ?  # "));
    Flaggor().KortBeskrivning = false;
}

// A lent exercise fills the slot exactly as under topic 17 from the same seed.
TEST_F(Enhetsfixtur, LånadeUppgifterSammaSomUnder17) {
    for (int typ = 8; typ <= 12; ++typ) {
        // The generator is seeded afresh before each run; otherwise the second run would go on
        // from where the first stopped and draw other numbers.
        StandardSlump().Frö(4711);
        KörUppgift(17, static_cast<Byte>(typ), 1, false);
        StandardSlump().Frö(4711);
        Byte nr = 2;
        auto& g = Generator<frmEnheterBlandade>();
        // The table is indexed with typ - 8, so its order must follow the loop: type 8 is Nr8 at
        // index 0 and type 12 is Nr12 at index 4.
        void (frmEnheterBlandade::*m[])(Byte&, bool) = {&frmEnheterBlandade::Nr8, &frmEnheterBlandade::Nr9,
                                                         &frmEnheterBlandade::Nr10, &frmEnheterBlandade::Nr11,
                                                         &frmEnheterBlandade::Nr12};
        (g.*m[typ - 8])(nr, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, Plats(2).Uppgiftstext) << typ;
        EXPECT_EQ(Plats(1).Lösningstext, Plats(2).Lösningstext) << typ;
        EXPECT_EQ(Plats(1).UppgiftVersion, Plats(2).UppgiftVersion) << typ;
    }
}

TEST_F(Enhetsfixtur, DirektanropadeMetoder) {
    auto& g = Generator<frmEnheterBlandade>();
    Plats(1).Sökmärken = U("kvar");
    Plats(1).Skrivrader = 7;
    Byte nr = 1;
    // Called directly, without the dispatcher, the method must leave fields it does not write as
    // they were. All calls in this test use slot 1, so each result has to be checked before the
    // next call.
    g.Nr93(nr, false);
    EXPECT_EQ(Plats(1).Sökmärken, U("kvar"));
    EXPECT_EQ(Plats(1).Skrivrader, 7);
    EXPECT_TRUE(Plats(1).Lösningstext.startsWith(U("(På en")));
    EXPECT_TRUE(Plats(1).Lösningstext.endsWith(Plats(1).Svarstext));
    g.Nr91(nr, false);
    EXPECT_FALSE(Plats(1).HarFigur);
    EXPECT_EQ(Plats(1).SkärmFaktor, 11);
    Flaggor().KortBeskrivning = true;
    g.Nr90(nr, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, U("#1. # "));
    Flaggor().KortBeskrivning = false;
}


TEST_F(Enhetsfixtur, Polygonuppgifterna) {
    auto& g = Generator<frmEnheterBlandade>();
    Byte nr = 1;
    // Runs one method with scripted draws while med is in scope. A draw left over means that the
    // method asked for fewer than the case lists. The slot is returned by value, so p keeps its
    // contents when slot 1 is filled again.
    const auto Kör = [&](void (frmEnheterBlandade::*m)(Byte&, bool), const std::vector<double>& drag) {
        SkriptadSlump skript;
        for (double u : drag) skript.Lägg(u);
        MedSlump med(skript);
        (g.*m)(nr, false);
        EXPECT_EQ(skript.Kvar(), 0u);
        return Plats(1);
    };
    // Medium plus with n = 6: 36 - 4 - 3 - 2 = 27.
    auto p = Kör(&frmEnheterBlandade::Nr96, {Dr(6, 6, 9), Dr(1, 1, 3), Dr(3, 1, 4)});
    EXPECT_TRUE(p.Lösningstext.startsWith(U("Hela kvadraten har #6 · 6 = 36# små kvadrater. De tre")));
    EXPECT_TRUE(p.Lösningstext.contains(U("#36 - 4 - 3 - 2# små kvadrater. ")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Polygonens area är #27 cm².# ", NyRad()));
    // The fields are the side of the square, the unit and the mirroring, which is the last draw.
    EXPECT_EQ(p.FigurParameter, U("6£cm£3"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);
    // The easy level keeps the answer figure data it found and carries its mirroring.
    Plats(1).FigurParameterSvar = U("kvar");
    p = Kör(&frmEnheterBlandade::Nr94, {Dr(8, 5, 8), Dr(2, 1, 3), Dr(4, 1, 4)});
    EXPECT_EQ(p.FigurParameter, U("8£dm£4"));
    EXPECT_EQ(p.FigurParameterSvar, U("kvar"));
    EXPECT_FALSE(p.HarSvarsfigur);
    // 8·8 = 64 small squares less 1, 3 and 6 leaves 54.
    EXPECT_TRUE(p.Lösningstext.contains(U("#64 - 1 - 3 - 6# små kvadrater. ÓSvar:Ò Polygonens area är #54 dm²")));
    // b = 3, a = 8: area 57, perimeter 34; b = 5 gives a = 12.
    p = Kör(&frmEnheterBlandade::Nr98, {Dr(3, 2, 7), Dr(1, 1, 3), Dr(1, 1, 5), Dr(1, 1, 2), Dr(3, 1, 4)});
    EXPECT_TRUE(p.Lösningstext.contains(U("#2·8·3 + 3² = # 48 + 9 = 57# ")));
    EXPECT_TRUE(p.Svarstext.contains(U("Arean är Ó57 cm²Ò")));
    // The figure gets the letters a and b in place of the lengths 8 and 3, followed by the last
    // two draws.
    EXPECT_EQ(p.FigurParameter, U("a£b£1£3"));
    p = Kör(&frmEnheterBlandade::Nr97, {Dr(5, 2, 7), Dr(3, 1, 3), Dr(4, 1, 5), Dr(2, 1, 2), Dr(1, 1, 4)});
    EXPECT_TRUE(p.Uppgiftstext.contains(U("#m är 12 m# och #n är 5 m.# ")));
    // Both perimeters fit 2a + 6b: 2·12 + 6·5 = 54 here and 2·8 + 6·3 = 34 in the case above.
    EXPECT_TRUE(p.Svarstext.contains(U("Omkretsen är Ó54 m#Ò")));
    // Header only touches neither figure flag.
    Plats(2).HarFigur = false;
    Byte två = 2;
    g.Nr95(två, true);
    EXPECT_FALSE(Plats(2).HarFigur);
}

}  // namespace
}  // namespace zok::test
