// Worked cases with chosen draws: the halves that a binary or a half-to-even
// rounding gets wrong, the written zeros, the exercises whose worked rows
// must agree, every fraction the rounding-error exercise can draw, and the
// generators' routing, header-only pass, contents lines and templates.

#include "avrundning_fixtur.h"

#include "core/layoutinstallningar.h"
#include "core/sokmarken.h"

namespace zok::test {

// Declared outside the unnamed namespace below: inside it they would have internal linkage and
// could not refer to functions defined in another source file.
void KontrolleraAvrundningsfel(const Uppgiftsplats& p, const std::string& vem);
void KontrolleraFalskNoggrannhet(const Uppgiftsplats& p, const std::string& vem);

namespace {

QString N() { return NyRad(); }
QString U(const char* s) { return QString::fromUtf8(s); }

bool Primtal(int n) {
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return n > 1;
}

// Feeds type 27 each prime denominator from 11 to 97 with each numerator above a tenth of it. As
// the denominator is prime and larger than the numerator, no such fraction can be reduced.
TEST_F(Avrundning, VarjeBråkIAvrundningsfelet) {
    int antal = 0;
    for (int n = 11; n <= 97; ++n) {
        if (!Primtal(n)) continue;
        for (int t = 1; t < n; ++t) {
            if (10 * t <= n) continue;
            // Drag(value, low, high) asks for a value within the range the generator draws from.
            // The draws must come in its own order, denominator first, because the numerator's
            // upper limit n - 1 depends on it.
            const Uppgiftsplats& p = Generera(27, {Drag(n, 11, 97), Drag(t, 1, n - 1)});
            KontrolleraAvrundningsfel(p, "t " + std::to_string(t) + " n " + std::to_string(n));
            ++antal;
        }
    }
    // A prime n contributes n - 1 less the whole part of n / 10. Over the 21 primes that is 1022 -
    // 94 = 928, so a lost or added case shows.
    EXPECT_EQ(antal, 928);
}

// L10 and B10 are the room's length and width in tenths of a metre, so 53 and 37 mean 5,3 m and
// 3,7 m. The loops cover the full range of both draws.
TEST_F(Avrundning, VarjeRumIFalskNoggrannhet) {
    int antal = 0;
    for (int L10 = 41; L10 <= 59; ++L10)
        for (int B10 = 32; B10 <= 47; ++B10) {
            // Leaves out rooms that are not longer than they are wide, and products that lose
            // their second decimal: 32 · 45 = 1440 would be 14,4 m² and not 14,40.
            if (B10 >= L10 || B10 * L10 % 10 == 0) continue;
            const Uppgiftsplats& p = Generera(26, {Drag(5, 1, 21), Drag(1, 0, 1), Drag(L10, 41, 59), Drag(B10, 32, 47)});
            KontrolleraFalskNoggrannhet(p, "B10 " + std::to_string(B10) + " L10 " + std::to_string(L10));
            ++antal;
        }
    EXPECT_GT(antal, 200);
}


// Halves go up, whatever the binary value: 96,5 and 97,5 to whole numbers
// (half to even would give 96), 85 to tens, 1,15 (a single stores it below
// the half) to one decimal.
TEST_F(Avrundning, HalvorAvrundasUppåt) {
    // Generera returns a reference to slot 1, which the next call fills anew. The checks on a
    // therefore stand before the next Generera; afterwards a, b and c all show the latest
    // exercise.
    const Uppgiftsplats& a = Generera(10, {Drag(96, 1, 98)});
    EXPECT_EQ(a.Uppgiftstext, Txt("Avrunda talet 96,5 till heltal. ", N()));
    EXPECT_EQ(a.Lösningstext, Txt(U("ÓSvar:Ò Ó96,5 Ã 97Ò"), N(),
                                  "(96,5 ligger mitt emellan 96 och 97. Avrunda då uppåt till 97.) "));
    EXPECT_EQ(a.Svarstext, Txt(U("ÓSvar: #96,5 Ã 97Ò# "), N()));
    EXPECT_EQ(Generera(10, {Drag(97, 1, 98)}).Svarstext, Txt(U("ÓSvar: #97,5 Ã 98Ò# "), N()));

    // The first draw chooses the place and the second the digit before the five: 1 and 8 give 85
    // to tens, 0 and 1 give 150 to hundreds.
    const Uppgiftsplats& b = Generera(2, {Drag(1, 0, 1), Drag(8, 1, 8)});
    EXPECT_EQ(b.Uppgiftstext, U("Avrunda talet 85 till tiotal. "));
    EXPECT_EQ(b.Lösningstext,
              Txt(U("ÓSvar:Ò Ó85 Ã 90Ò"), N(),
                  "(Avrundning till tiotal innebär att ersätta talet med närmaste tiotal. ", N(),
                  U("85 ligger precis mitt emellan 80 och 90. Då har man bestämt att man alltid skall avrunda "
                    "\"uppåt\".)  ")));
    EXPECT_EQ(b.SkärmFaktor, 19);
    EXPECT_EQ(Generera(2, {Drag(0, 0, 1), Drag(1, 1, 8)}).Svarstext, Txt(U("ÓSvar: #150 Ã 200Ò# "), N()));

    const Uppgiftsplats& c = Generera(12, {Drag(1, 1, 2), Drag(115, 111, 999)});
    EXPECT_EQ(c.Svarstext, Txt(U("ÓSvar: #1,15 Ã 1,2Ò# "), N()));
    EXPECT_TRUE(c.Lösningstext.endsWith(
        U("(Uppgiften innebär att avrunda \"till tiondelar\". Hundradelssiffran är här 5 dvs större än 4. "
          "Tiondelssiffran skall höjas.) ")));
}

// 10,045 to four figures is 10,05 (a binary rounding gives 10,04); the
// inner zeros count.
TEST_F(Avrundning, InreNollorOchHalvaISistaDecimalen) {
    // 2, 3, 4, 5 become 203,45 and 1, 4, 5 become 10,045; the zeros are not drawn but put in by
    // the generator. Three figures cut 203,45 after the 3, and the next digit, 4, leaves it
    // unchanged.
    const Uppgiftsplats& p = Generera(23, {Drag(2, 1, 8), Drag(3, 1, 8), Drag(4, 1, 8), Drag(5, 1, 8),
                                           Drag(1, 1, 8), Drag(4, 1, 8), Drag(5, 1, 8), Drag(1, 1, 2)});
    const QString A = Txt(U("ÓA/Ò 203,45 blir Ó203Ò avrundat till till 3 gällande siffror. "), N(),
                          U("ÓB/Ò 10,045 blir Ó10,05Ò avrundat till till 4 gällande siffror. "), N());
    EXPECT_EQ(p.Uppgiftstext, Txt("Avrunda ", N(), U("ÓA/Ò 203,45 till 3 gällande siffror"), N(),
                                  U("ÓB/Ò 10,045 till 4 gällande siffror"), N(), N()));
    EXPECT_EQ(p.Lösningstext, Txt(U("ÓSvar:Ò "), N(), A, U("(Nollor \"inuti\" talet är också gällande.) "), N()));
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar:Ò "), N(), A));
    EXPECT_EQ(p.SkärmFaktor, 19);
}

// 0,001125 to three figures is 0,00113: binary doubles hold 263 of the 512
// such numbers just below the half; every one of them rounds up here.
TEST_F(Avrundning, HalvorBlandSmåTal) {
    // The first four draws make 0,1234 and the next four 0,001125, though the text shows them the
    // other way round. The ranges decide the direction: the third digit is at most 4, so 0,1234
    // goes down to 0,12, and the eighth draw is at least 5, so 0,001125 goes up.
    const Uppgiftsplats& p = Generera(24, {Drag(1, 1, 8), Drag(2, 1, 8), Drag(3, 1, 4), Drag(4, 1, 8),
                                           Drag(1, 1, 8), Drag(1, 1, 8), Drag(2, 1, 8), Drag(5, 5, 9), Drag(2, 1, 2)});
    const QString A = Txt(U("ÓA/Ò 0,001125 blir Ó0,00113Ò avrundat till tre gällande siffror. "), N(),
                          U("ÓB/Ò 0,1234 blir Ó0,12Ò avrundat till två gällande siffror. "), N());
    EXPECT_EQ(p.Uppgiftstext, Txt("Avrunda ", N(), U("ÓA/Ò 0,001125 till tre gällande siffror "), N(),
                                  U("ÓB/Ò 0,1234 till två gällande siffror "), N()));
    EXPECT_EQ(p.Lösningstext, Txt(U("ÓSvar:Ò "), N(), A,
                                  U("(Gällande räknas från och med första siffran, som inte är en nolla.) "), N(), N()));
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar:Ò "), N(), A, N()));
    EXPECT_EQ(p.UppgiftVersion, 14010);

    int fall = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b)
            for (int c = 1; c <= 8; ++c) {
                const Uppgiftsplats& q =
                    Generera(24, {Drag(1, 1, 8), Drag(2, 1, 8), Drag(3, 1, 4), Drag(4, 1, 8), Drag(a, 1, 8),
                                  Drag(b, 1, 8), Drag(c, 1, 8), Drag(5, 5, 9), Drag(1, 1, 2)});
                // The kept digits raised by one: 1, 1, 2 give 113, which Skriv at scale 5 writes
                // as 0,00113. c is at most 8, so adding one never carries.
                const long long upp = 100 * a + 10 * b + c + 1;
                const QString väntat = Txt(U("0,00"), a, b, c, U("5 blir Ó"),
                                           Skriv({upp, 5}), U("Ò"));
                EXPECT_TRUE(q.Svarstext.contains(väntat)) << väntat.toStdString();
                ++fall;
            }
    EXPECT_EQ(fall, 512);
}

// Written decimal zeros: rounding down to 7,0, up to 1,00 and 0,100, and
// 2,0·10^3 and 1,900·10^4 in power-of-ten form.
TEST_F(Avrundning, SkrivnaDecimalnollor) {
    // The three draws are the place, the last digit and the digit before it that is not zero: 1, 3
    // and 7 give 7,03 to tenths. With a last digit of at most 4 the number goes down to 7,0.
    const Uppgiftsplats& a = Generera(15, {Drag(1, 1, 3), Drag(3, 1, 4), Drag(7, 1, 19)});
    EXPECT_EQ(a.Uppgiftstext, Txt("Avrunda talet 7,03 till tiondelar. ", N()));
    EXPECT_EQ(a.Svarstext, Txt(U("ÓSvar: #7,03 Ã 7,0Ò# "), N()));

    const Uppgiftsplats& b = Generera(16, {Drag(2, 1, 3), Drag(6, 5, 9), Drag(9, 1, 19)});
    EXPECT_EQ(b.Uppgiftstext, Txt("Avrunda talet 0,996 till hundradelar. ", N()));
    EXPECT_EQ(b.Lösningstext,
              Txt(U("ÓSvar:Ò Ó0,996 Ã 1,00Ò"), N(),
                  U("(Hundradelsnian skall höjas eftersom siffran efter är högre än 4. En decimalnolla (här två "
                    "nollor) på slutet vid avrundning SKALL ALLTID SÄTTAS UT. De visar hur noggrant man avrundat.) ")));
    // The draws 6 and 9 stay the same while the first moves the comma: 1 gives 9,96, 2 gives 0,996
    // and 3 gives 0,0996. Each time the carry runs through the nines and leaves zeros that must be
    // written.
    EXPECT_EQ(Generera(16, {Drag(3, 1, 3), Drag(6, 5, 9), Drag(9, 1, 19)}).Svarstext,
              Txt(U("ÓSvar: #0,0996 Ã 0,100Ò# "), N()));
    const Uppgiftsplats& c = Generera(16, {Drag(1, 1, 3), Drag(6, 5, 9), Drag(9, 1, 19)});
    EXPECT_EQ(c.Svarstext, Txt(U("ÓSvar: #9,96 Ã 10,0Ò# "), N()));
    // 10,0 ends in one decimal zero, so the explanation is in the singular; 1,00 above ends in two
    // and gets the plural.
    EXPECT_TRUE(c.Lösningstext.contains(U("En decimalnolla på slutet vid avrundning SKALL ALLTID SÄTTAS UT. Den ")));

    const Uppgiftsplats& d = Generera(20, {Drag(2, 1, 9), Drag(4, 1, 9), Drag(1, 1, 2)});
    EXPECT_EQ(d.Svarstext, Txt(U("ÓA/Ò 2,00 har Ó3Ò gällande siffror "), N(), U("ÓB/Ò 0,0040 har Ó2Ò gällande siffror "),
                               N()));

    // The second draw is the number of figures, and its range follows the first: 2 to 3 for 2, but
    // 3 to 4 for 14 and 19. In each case here a zero is therefore among the significant figures.
    const Uppgiftsplats& e = Generera(25, {Drag(2, 2, 19), Drag(2, 2, 3)});
    EXPECT_EQ(e.Uppgiftstext, Txt(U("Avrunda talet 2000 till två gällande siffror. Svaret skall skrivas så att man "
                                    "kan se på det vilken noggrannhet som gäller. "),
                                  N()));
    EXPECT_EQ(e.Lösningstext,
              Txt(U("ÓSvar:Ò 2000 avrundat till två gällande siffror är Ó#2,0·10^3»#Ò "), N(), N()));
    EXPECT_EQ(e.Svarstext, e.Lösningstext);
    EXPECT_TRUE(Generera(25, {Drag(19, 2, 19), Drag(4, 3, 4)}).Lösningstext.contains(U("Ó#1,900·10^4»#Ò")));
    EXPECT_TRUE(Generera(25, {Drag(14, 2, 19), Drag(3, 3, 4)}).Lösningstext.contains(U("Ó#1,40·10^4»#Ò")));

    // A whole number ending in zeros: the count cannot be told.
    const Uppgiftsplats& f = Generera(21, {Drag(1, 1, 2), Drag(5, 2, 19)});
    EXPECT_EQ(f.Uppgiftstext, Txt(U("Efter mätningar har man kommit fram till mätvärdet 500. Hur många gällande "
                                    "siffror han man avrundat till? "),
                                  N()));
    EXPECT_TRUE(f.Lösningstext.contains(U("t.ex. #5,0·10^2»# skulle det visat två gällande siffror.) ")));
    // The example shows one figure more than the digits drawn: 5 leads to 5,0 with two, 13 to 1,30
    // with three.
    EXPECT_TRUE(Generera(21, {Drag(1, 1, 2), Drag(13, 2, 19)})
                    .Lösningstext.contains(U("t.ex. #1,30·10^3»# skulle det visat tre gällande siffror.) ")));
}

// Whole numbers: no rounding in steps, raised nines.
TEST_F(Avrundning, HelaTalUtanAvrundningIEtapper) {
    // Rounding in steps would take 84999 to 85000 and then to 90000. Only the thousands digit may
    // decide, and 4 gives 80000.
    const Uppgiftsplats& a = Generera(8, {Drag(4, 2, 4), Drag(8, 1, 8)});
    EXPECT_EQ(a.Uppgiftstext, Txt("Avrunda talet 84999 till tiotusental. ", N()));
    EXPECT_EQ(a.Lösningstext, Txt(U("ÓSvar:Ò Ó84999 Ã 80000Ò"), N(),
                                  U("(Tusentalssiffran är en fyra. Alltså ingen höjning av tiotusentalssiffran. "), N(),
                                  "Talet är närmare 80000 än 90000.) "));

    // Rounding 997 to tens sets off a carry through both nines into a thousands digit drawn as 0,
    // which is not written in the number.
    const Uppgiftsplats& b = Generera(7, {Drag(1, 1, 3), Drag(0, 0, 8), Drag(750, 500, 999)});
    EXPECT_EQ(b.Svarstext, Txt(U("ÓSvar: #997 Ã 1000Ò# "), N()));
    EXPECT_TRUE(b.Lösningstext.endsWith(
        Txt(U("(Entalssiffran är här 7. Tiotalssiffran, som är en nia skall höjas. Hundratalssiffran, som också är "
              "en nia, höjs av tiotalssiffran. "),
            N(), U("Tusentalssiffran (här noll) höjs av hundratalssiffran.) "), N())));
    // With 3 drawn for the thousands the digit is there to be seen, so the remark about a zero
    // must be gone.
    EXPECT_FALSE(Generera(7, {Drag(1, 1, 3), Drag(3, 0, 8), Drag(750, 500, 999)}).Lösningstext.contains(U("här noll")));

    // The first type closes its short answer without the blank.
    const Uppgiftsplats& c = Generera(1, {Drag(1, 0, 1), Drag(94, 11, 94)});
    EXPECT_EQ(c.Svarstext, Txt(U("ÓSvar: #94 Ã 90Ò#"), N()));
    EXPECT_TRUE(c.Lösningstext.endsWith(U("94 ligger mellan 90 och 100,  men närmast 90.) ")));
}

// False precision with the room 3,7 m by 5,3 m.
TEST_F(Avrundning, FalskNoggrannhet) {
    // The length is drawn before the width, while the text gives the width first.
    const Uppgiftsplats& p = Generera(26, {Drag(1, 1, 21), Drag(0, 0, 1), Drag(53, 41, 59), Drag(37, 32, 47)});
    const QString namn = Fånga(p.Uppgiftstext, "^(\\S+) fick")[1];
    const QChar CR(13);
    EXPECT_EQ(p.Uppgiftstext,
              Txt(namn,
                  U(" fick i uppgift att mäta ett rektangelformat rum på skolan och att redovisa en beräkning av "
                    "rummets area. Han visste att man beräknar arean genom att multiplicera bredden med längden. "),
                  CR, N(), namn, "s redovisning: ", N(), U("Rummets bredd Ã 3,7 m "), N(), U("Rummets längd Ã 5,3 m "),
                  N(), U("Area 3,7 · 5,3 = 19,61"), N(), U("Svar: Arean är 19,61 m² "), CR, N(), U("Visa varför "),
                  namn, U("s svar är missvisande. Hur borde han ha svarat?"), N()));
    // 3,65 and 5,25 are the least measures that round to 3,7 and 5,3. The upper pair stops at
    // 3,749 and 5,349, because 3,75 would already round to 3,8. Two figures, as in the measures,
    // turn 19,61 into 20.
    const QString R = Txt(U("Arean beräknas efter mätningar. Måtten kunde ha varit 3,65 · 5,25 som avrundade ger "
                            "samma värden som "),
                          namn, U("s men ger arean endast 19,1625 m². "), N(),
                          U("Om måtten i stället varit 3,749 · 5,349 som också avrundade ger samma värden som "), namn,
                          U("s  blir arean i stället ungefär 20,0534 m². "), N(), namn,
                          U(" borde svarat: Arean är ungefär 20 m². "), N());
    EXPECT_EQ(p.Svarstext, Txt(U("ÓSvar:Ò "), R, N()));
    EXPECT_EQ(p.Lösningstext,
              Txt(U("ÓSvar:Ò "), R, "(", namn,
                  U("s svar ger så kallad \"falsk noggrannhet.\" Enkel regel är att man aldrig får ha fler gällande "
                    "siffror i sitt svar än antalet i något av de avrundade tal man räknar med.) "),
                  N(), N()));
    EXPECT_EQ(p.Skrivrader, 4);
    EXPECT_EQ(p.SkärmFaktor, 66);
}

// The rounding error of 2/11 and of 4/13.
TEST_F(Avrundning, Avrundningsfelet) {
    const Uppgiftsplats& p = Generera(27, {Drag(11, 11, 97), Drag(2, 1, 10)});
    EXPECT_EQ(p.Uppgiftstext,
              Txt(U("Omvandla bråket ß2÷11¶ till decimalform avrundat till två decimaler. "), N(),
                  U("ÓA/Ò Hur stort är avrundningsfelet EXAKT? "), N(),
                  U("ÓB/Ò Hur stort är ungefär avrundningsfelet i procent (Svara med tvåsiffrig noggrannhet)? "),
                  N()));
    const QString svar = Txt(U("ÓSvar:Ò "), N(), U("ÓA/Ò Felets storlek är #Óß1÷550¶Ò# "), N(),
                             U("ÓB/Ò Felet är Ó#1,0 %Ò# av rätta värdet. "), N());
    // 0,18 is 18/100, so the common denominator is 11 · 100. The error 1/550 divided by the true
    // value 2/11 gives 11/1100, which is 1,0 % with two figures.
    EXPECT_EQ(p.Lösningstext,
              Txt(U("I decimalform blir bråket med de fem första decimalerna 0,18182 och avrundat till två decimaler "
                    "0,18. "),
                  N(), U("Felets exakta storlek är differensen mellan #bråken ß2÷11¶ och ß18÷100¶# "), N(),
                  "Förlängning till lika nämnare ", N(), U("#ß200÷1100¶ - ß198÷1100¶ = ß2÷1100¶ = ß1÷550¶# "), N(),
                  "Felet som del av rätta värdet ", N(),
                  U("#ß1÷550¶ / ß2÷11¶  = ß1·11÷550·2¶ = ##ß11÷1100¶ = 0,01 # "), N(), svar));
    EXPECT_EQ(p.Svarstext, svar);
    EXPECT_EQ(p.SkärmFaktor, 85);
    EXPECT_TRUE(p.MiniräknareTillåten);

    const Uppgiftsplats& q = Generera(27, {Drag(13, 11, 97), Drag(4, 1, 12)});
    EXPECT_TRUE(q.Lösningstext.contains(U("0,30769 och avrundat till två decimaler 0,31. ")));
    // Rounding 0,30769 up makes the approximation larger than the fraction, so the difference is
    // negative and the working has to show the minus sign.
    EXPECT_TRUE(q.Lösningstext.contains(Txt(U("#ß400÷1300¶ - ß403÷1300¶ = - ß3÷1300¶# "), N())));
}

// The empty templates, reached only by number.
TEST_F(Avrundning, MallarnaSkriverEnTomUppgift) {
    for (int nr : {28, 29, 30}) {
        // Old contents are planted in the slot first: the templates must overwrite them with empty
        // values, not merely leave the fields untouched. The empty list gives them no draws to
        // use.
        Plats(1).Uppgiftstext = QStringLiteral("gammal");
        Plats(1).Svarstext = QStringLiteral("gammal");
        Plats(1).Skrivrader = 5;
        const Uppgiftsplats& p = Generera(nr, {});
        EXPECT_EQ(p.Uppgiftstext, QString());
        EXPECT_EQ(p.Lösningstext, Txt(U("ÓSvar:Ò "), N()));
        EXPECT_EQ(p.Svarstext, QString());
        EXPECT_EQ(p.Skrivrader, 0);
        EXPECT_EQ(p.SkärmFaktor, 11);
        EXPECT_EQ(p.Uppgiftsrubrik, QStringLiteral("  "));
        EXPECT_EQ(p.Sökmärken, SkapaSökmärken2(QStringLiteral("123yst"), QStringLiteral("BD"), 4) +
                                   SkapaSökmärken2(QStringLiteral("YST"), QStringLiteral("td"), 0));
    }
}

// Numbers no type answers leave the slot alone; a figure letter generates
// as an empty one does; the contents line of a slot.
TEST_F(Avrundning, DirigeringOchInnehållsrad) {
    // The numbers just outside 1 to 30. Text and version both carry markers, because an unknown
    // number must change neither.
    for (int nr : {0, 31}) {
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        Plats(1).UppgiftVersion = 7;
        KörUppgift(6, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
        EXPECT_EQ(Plats(1).UppgiftVersion, 7);
    }
    // KörUppgift takes its draws from the current source, so the script is filled first and
    // installed by MedSlump for the length of the inner block.
    SkriptadSlump skript;
    skript.Lägg(Drag(2, 1, 8));
    {
        MedSlump med(skript);
        KörUppgift(6, 4, 1, false, QStringLiteral("s"));
    }
    EXPECT_EQ(Plats(1).Svarstext, Txt(U("ÓSvar: #2500 Ã 3000Ò# "), N()));

    // The leading 7 in the text is the slot, not the type, which is 2. KortBeskrivning alone gives
    // one line, and DetaljeradBeskrivning adds the description under it.
    Flaggor().KortBeskrivning = true;
    KörUppgift(6, 2, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, U("#7. Avrunda till tio/hundratal (mitt emellan)# "));
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(6, 2, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, Txt(U("#7. Avrunda till tio/hundratal (mitt emellan)# "), N(),
                                         U("Avrunda till hundratal/tiotal. Talet slutar på 50 respektive 5.  "), N()));
    // Both flags outlive the call, so they are lowered before the header-only run and before other
    // tests.
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;

    KörUppgift(6, 17, 1, true);
    EXPECT_EQ(Plats(1).Sökmärken, SkapaSökmärken2(QStringLiteral("123yst"), QStringLiteral("BTD"), 2) +
                                      SkapaSökmärken2(QStringLiteral("YST"), QStringLiteral("Btd"), 1));
    EXPECT_EQ(Plats(1).UppgiftVersion, 140101);
}

TEST_F(Överslag, FallOchTexter) {
    // 6 is the divisor and 4 the hundreds of the quotient: 6 · 400 = 2400, and the last draw, -6,
    // shifts it to 2394.
    const Uppgiftsplats& a = Generera(5, {Drag(6, 3, 9), Drag(4, 3, 9), Drag(1, 1, 2), Drag(-6, -12, 12)});
    EXPECT_EQ(a.Uppgiftstext, Txt(U("Överslagsberäkna "), N(), "2394 / 6", N()));
    EXPECT_EQ(a.Lösningstext, Txt(U("#2394 / 6 Ã ##2400 / 6 = # 400"), N(), U("ÓSvar:Ò Ungefär Ó400Ò"), N()));
    EXPECT_EQ(a.Svarstext, Txt(U("ÓSvar:Ò Ungefär Ó400Ò"), N()));

    // 389 is 400 - 11 and 512 is 500 + 12: the offsets are drawn without a sign here, unlike in
    // type 4 below.
    const Uppgiftsplats& b =
        Generera(2, {Drag(4, 2, 9), Drag(5, 2, 9), Drag(11, 1, 12), Drag(12, 1, 12), Drag(1, 1, 2)});
    EXPECT_EQ(b.Lösningstext, Txt(U("#389 + 512 Ã ##400 + 500 = # 900"), N(), U("ÓSvar:Ò Ungefär Ó900Ò"), N()));
    EXPECT_EQ(b.UppgiftVersion, 61);

    // 40 + 2 and 600 - 12 give 42 and 588. The offsets bring their own sign, and the estimate goes
    // back to the round numbers, 40 · 600.
    const Uppgiftsplats& c = Generera(4, {Drag(4, 2, 8), Drag(6, 2, 8), Drag(1, 1, 2), Drag(2, -2, 2), Drag(2, 1, 2),
                                          Drag(-12, -12, 12)});
    EXPECT_EQ(c.Lösningstext, Txt(U("#42 · 588 Ã ##40 · 600 = # 24000"), N(), U("ÓSvar:Ò Ungefär Ó24000Ò"), N()));

    const Uppgiftsplats& d = Generera(1, {});
    EXPECT_EQ(d.Uppgiftstext, U("Vad innebär det att göra en överslagsberäkning? "));
    EXPECT_EQ(d.Lösningstext, d.Svarstext);
    EXPECT_TRUE(d.Svarstext.startsWith(U("ÓSvar:Ò Att överslagsberäkna innebär att vid behov ersätta talen")));
    EXPECT_EQ(d.Skrivrader, 3);

    // The numbers on either side of 1 to 5, which no type answers.
    for (int nr : {0, 6}) {
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        KörUppgift(64, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

}  // namespace
}  // namespace zok::test
