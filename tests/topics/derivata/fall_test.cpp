// The dispatcher's routes and worked cases with chosen draws: the rows each
// method must write.

#include "derivata_fixtur.h"

#include "core/dispatcher.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

namespace zok::test {

using namespace derivata;

namespace {

// Each fragment is looked up on its own, so neither the order nor the text between fragments is
// checked. EXPECT rather than ASSERT lets one run report every missing fragment, along with the
// full text that was searched.
void Innehåller(const QString& text, std::initializer_list<const char*> delar) {
    for (const char* d : delar)
        EXPECT_TRUE(text.contains(QString::fromUtf8(d))) << d << " i «" << text.toStdString() << "»";
}

}  // namespace

// Only an empty figure letter generates; figure types draw for f, F, s, S
// (2 and 22 have no answer figure) and leave the slot alone; everything else does
// nothing.
TEST_F(Derivata, Ruttabellen) {
    InspelningsYta yta;
    MedUt ut(yta);
    // " f" and "x" are near misses: a figure letter has to match exactly, and an unknown value
    // must not fall back to generating.
    const QStringList bilder = {"", "f", "F", "s", "S", " f", "x"};
    for (const int nr : {0, 5, 13, 87, 88}) {
        for (const QString& bild : bilder) {
            Uppgiftsplats& p = Plats(1);
            // The sentinel is written again for every combination, because a generating call
            // replaces it and the next round would otherwise start from generated text.
            p.Uppgiftstext = QStringLiteral("förut");
            yta.TömLogg();
            // Figure strings are passed although these numbers draw nothing, so an empty log
            // cannot be put down to empty parameters.
            KörUppgift(kMoment, static_cast<Byte>(nr), 1, false, bild, QStringLiteral("1£0£0£1£0"),
                       QStringLiteral("1£0£0£1£0£-1£1£1£1"), 3000);
            // Number 5 with an empty letter gives true, 5 with "f" gives false, and 0 or 88 gives
            // false whatever the letter.
            const bool genererad = bild.isEmpty() && (nr == 5 || nr == 13 || nr == 87);
            // Comparing two booleans checks both directions: text must change when generation is
            // expected and must stay put when it is not.
            EXPECT_EQ(Plats(1).Uppgiftstext != QStringLiteral("förut"), genererad)
                << nr << " «" << bild.toStdString() << "»";
            // Holds for the generating combinations as well: producing the text must not draw
            // anything.
            EXPECT_TRUE(yta.Logg().empty()) << nr << " «" << bild.toStdString() << "»";
        }
    }
    for (const int nr : {1, 2, 3, 4, 18, 19, 20, 21, 22}) {
        // Fills the slot with a real exercise first, so the figure calls below get parameters that
        // belong to the same number. No draws are chosen here, so the checks compare with the
        // slot's own state instead of fixed text.
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
        // This must be a copy. With a reference, the later text comparison would set the slot
        // against itself and could not fail.
        const Uppgiftsplats före = Plats(1);
        for (const QString& bild : bilder) {
            // An empty letter would generate a new exercise into the slot and leave the saved copy
            // out of date.
            if (bild.isEmpty()) continue;
            yta.TömLogg();
            // When the exercise left no answer parameters, the question's are passed instead.
            KörUppgift(kMoment, static_cast<Byte>(nr), 1, false, bild, före.FigurParameter,
                       före.FigurParameterSvar.isEmpty() ? före.FigurParameter : före.FigurParameterSvar, 3000);
            const bool fråga = bild == "f" || bild == "F", svar = bild == "s" || bild == "S";
            // For number 2, "f" draws but "s" does not; for number 3 both do.
            const bool ritar = fråga || (svar && nr != 2 && nr != 22);
            EXPECT_EQ(!yta.Logg().empty(), ritar) << nr << " «" << bild.toStdString() << "»";
            EXPECT_EQ(Plats(1).Uppgiftstext, före.Uppgiftstext) << nr;
        }
    }
    // The header pass writes the four header fields only.
    for (int nr = 1; nr <= 41; ++nr) {
        Plats(2).Uppgiftstext = QStringLiteral("förut");
        // The two fields are prepared in opposite ways: the text must survive the call, while the
        // heading must be filled by it. Without the clearing, a heading left by the previous
        // number would satisfy the check.
        Plats(2).Uppgiftsrubrik.clear();
        KörUppgift(kMoment, static_cast<Byte>(nr), 2, true);
        EXPECT_EQ(Plats(2).Uppgiftstext, QStringLiteral("förut")) << nr;
        EXPECT_FALSE(Plats(2).Uppgiftsrubrik.isEmpty()) << nr;
        EXPECT_EQ(Plats(2).UppgiftVersion, 70) << nr;
    }
}

TEST_F(Derivata, GenomräknadeFall) {
    Flaggor().VanligaBeteckningar = true;
    {   // 11: a -2, b 3, c -5 over 1..3.
        // The first number in each Drag is the value used, and it lies within the two that follow.
        // The fifth draw is the interval's width, not its end: 1 + 2 gives 3. Then f(1) = -2 + 3 -
        // 5 = -4, f(3) = -18 + 9 - 5 = -14 and k = -10/2 = -5.
        const auto& u = Generera(11, {Drag(-2, -3, 3), Drag(3, -5, 5), Drag(-5, -10, 10), Drag(1, 1, 6),
                                      Drag(2, 1, 3), FDrag()});
        Innehåller(u.Uppgiftstext, {"Givet funktionen #f(x) = -2x² + 3x - 5# ", "intervallet #1 æ x æ  3#"});
        Innehåller(u.Lösningstext, {"#f(1) = -2·1·1 + 3·1 - 5# ", "#f(1) = -2 + 3 - 5# ", "#f(1) = -4# ",
                                    "#f(3) = -2·3·3 + 3·3 - 5# ", "#f(3) = -18 + 9 - 5# ", "#f(3) = -14# ",
                                    " #k = ß-14 - (-4)÷3 - 1¶  = ß-14 + 4÷3 - 1¶ ## = ß-10÷2¶  = -5# "});
        Innehåller(u.Svarstext, {"#ÓA/ f(1) = -4Ò och Óf(3) = -14Ò# ", "ÓB/ Medellutningen #är -5Ò.# "});
    }
    {   // 12: exponent order 3142, coefficients 2, -1, 1, -3 over 1..3.
        // Each digit in the order is the exponent plus one, so 3142 gives x², constant, x³, x, and
        // the coefficients follow in that same order. Then f(1) = -1, f(3) = 18 - 1 + 27 - 9 = 35
        // and k = 36/2 = 18.
        const auto& u = Generera(12, Och(DragFörOrdning(QStringLiteral("3142")),
                                         {Drag(2, -3, 3), Drag(-1, -3, 3), Drag(1, -3, 3), Drag(-3, -3, 3),
                                          Drag(1, 1, 4), Drag(2, 1, 3), FDrag()}));
        Innehåller(u.Uppgiftstext, {"#f(x) = 2x^2» - 1 + x^3» - 3x#", "f:s graf i intervallet  #1 æ x æ  3#"});
        Innehåller(u.Lösningstext, {"#f(1) =  2·1^2» - 1 + 1^3» - 3·1#", "#f(1) = 2 - 1 + 1 - 3#", "f(1) = -1 ",
                                    "#f(3) =  2·3^2» - 1 + 3^3» - 3·3#", "#f(3) = 18 - 1 + 27 - 9#", "#f(3) = 35# ",
                                    " #k = ß35 - (-1)÷3 - 1¶#  = #ß35 + 1÷3 - 1¶# = #ß36÷2¶# "});
        Innehåller(u.Svarstext, {"ÓSvar:Ò #ÓMedellutningen är  18Ò#"});
    }
    {   // 13: a 1, b 5 over -4..-1: the values agree, k is 0.
        // 16 - 20 + 2 and 1 - 5 + 2 are both -2, which covers a zero numerator. The negative ends
        // also exercise the brackets in products and the sign change in the denominator, -1 + 4 =
        // 3.
        const auto& u = Generera(13, {Drag(1, -3, 3), Drag(5, -5, 5), Drag(2, -10, 10), Drag(-4, -7, -4),
                                      Drag(3, 1, 3), FDrag()});
        Innehåller(u.Uppgiftstext, {"#f(x) = x² + 5x + 2# ", "intervallet #-4 æ x æ  -1# "});
        Innehåller(u.Lösningstext, {" #f(-4) = [(-4)·(-4)] + [5·(-4)] + 2 # ", "#f(-4) = -2 # ", "#f(-1) = -2 # ",
                                    " #k = ß-2 - (-2)÷-1 - (-4)¶  = ß-2 + 2÷-1 + 4¶ ## = ß0÷3¶  = 0# "});
        Innehåller(u.Svarstext, {"ÓFörändringshastigheten #är 0Ò.# "});
    }
    {   // 15: x1 2, x2 -3, b 4, c -5.
        // The slope is not drawn but follows as x1 + x2 + b = 2 - 3 + 4 = 3. The line through
        // (2,7) is y = 3x + 1, and x = -3 gives -8 on both the line and the parabola.
        const auto& u = Generera(15, {FDrag(), Drag(2, -5, 5), Drag(-3, -5, 5), Drag(4, -5, 5), Drag(-5, -10, 10)});
        Innehåller(u.Uppgiftstext, {"En sekant med lutningen 3 skär grafen till funktionen ", "#f(x) = x² + 4x - 5# ",
                                    "i punkten med x-koordinaten 2. "});
        const QStringList r = Raderna(u.Lösningstext);
        // ASSERT ends the test here if rows are missing, since the loop below indexes the first 20
        // without checking. Further rows are allowed and not compared.
        ASSERT_GE(r.size(), 20);
        const char* väntat[] = {"y-värdet för givna punkten.  ",
                                "#y = 2·2 + 4·2 - 5#  ",
                                "#y = 4 + 8 - 5#  ",
                                "#y = 7#  ",
                                "Enpunktsformeln ger sekantekv.  ",
                                "#y - 7 = 3(x - 2)#  ",
                                "#y = 3x - 6 + 7#  ",
                                "#y = 3x + 1#  ",
                                "Skärn.pkterna fås ur ekv.syst.  ",
                                "#ƒy = 3x + 1#  ",
                                "#ðy = x² + 4x - 5#  ",
                                "y i undre ersätts med #3x + 1#  ",
                                "#3x + 1 = x² + 4x - 5#  ",
                                "#0 = x² + x - 6#  ",
                                "pq-formeln  ",
                                "#x = - ß1÷2¶ ± ® (ß1÷2¶)^2» - (- 6)¤#  ",
                                "#x = - 0,5 ± ® 6,25¤#  ",
                                "#x¿1«  = 2   x¿2«  = -3#  ",
                                "#x = -3# i sekantekv. ger y-koord. för sökta punkten.  ",
                                "ÓSvar: Ò Andra skärn.punkten är Ó(-3,-8)Ò  "};
        // Unlike the fragment checks, this compares whole rows in order, including trailing
        // spaces.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(r[i], QString::fromUtf8(väntat[i])) << "rad " << i + 1;
        EXPECT_EQ(u.Svarstext, Txt("ÓSvar: Ò Andra skärn.punkten är Ó(-3,-8)Ò ", NyRad()));
    }
    {   // 6: (3,1) and (-2,4), Δx.
        // Either order of subtraction is a valid answer, so both 5 and -5 must appear. The y
        // values do not enter into it.
        const auto& u = Generera(6, {FDrag(), Drag(3, -5, 5), Drag(1, -5, 5), Drag(-2, -5, 5), Drag(4, -5, 5),
                                     Drag(1, 1, 2)});
        Innehåller(u.Uppgiftstext, {"Punkterna (3,1) och (-2,4) tillhör en funktion f. ", "Beräkna Ðx i detta fall. "});
        Innehåller(u.Lösningstext, {"I detta fall alltså #3 - (-2) = 3 + 2 = 5# eller #-2 - 3 = -5.# "});
        Innehåller(u.Svarstext, {"ÓSvar: #Ðx = -5#Ò eller #ÓÐx = 5Ò# "});
    }
    {   // 10: (-2,3) and (2,-5) as drawn (s 2).
        // The second draw is a distance: -2 + 4 = 2 is the other x. The two y values, 3 and -5,
        // are drawn directly.
        const auto& u = Generera(10, {Drag(-2, -3, -1), Drag(4, 1, 5), Drag(3, 1, 9), Drag(-5, -9, -1), Drag(2, 1, 2)});
        Innehåller(u.Uppgiftstext, {"Punkterna (-2,3) och (2,-5) ligger på grafen till en andragradsfunktion f. "});
        Innehåller(u.Lösningstext, {"#Ðx = 2 - (-2) = 2 + 2 = 4# ", "#Ðy = -5 - 3 = -8# ", "#Ðy/Ðx = ß-8÷4¶ = -2# "});
        Innehåller(u.Svarstext, {"#C/ Ðy/Ðx = -2# ", "D/ Ðy/Ðx ger medellutningen för grafen i intervallet # -2 æ x æ 2#.Ò "});
    }
    {   // 16, scenario 1: t 2..5.
        // The third draw is added to the start time, 2 + 3 = 5. The quotient 77/3 is about 25.7
        // and is shown rounded to 26.
        const auto& u = Generera(16, {Drag(1, 1, 4), Drag(2, 2, 6), Drag(3, 2, 5)});
        EXPECT_EQ(u.Uppgiftstext,
                  Txt("Ett föremål, som släpps från hög höjd (med luftmotstånd), har efter 2 sekunder fallit ungefär ",
                      "18 meter  och efter 5 sekunder ungefär 95 meter.  Beräkna och tolka differenskvoten i detta ",
                      "exempel. ", NyRad()));
        Innehåller(u.Lösningstext, {"#ß95 - 18÷5 - 2¶  Ã 26 (enhet ßmeter÷sekund¶)# "});
        Innehåller(u.Svarstext, {"ÓSvar: Differenskvoten, Ã #26 m/sÒ,# innebär här Óföremålets genomsnittliga "
                                 "hastighet i intervalletÒ  mellan 2 sekunder och 5 sekunder. "});
    }
    {   // 17, scenario 1: t 2..5, the speeds swapped.
        // The higher speed comes first, so the quotient is negative: (21 - 57)/3 = -12, with no
        // rounding.
        const auto& u = Generera(17, {Drag(1, 1, 3), Drag(2, 2, 6), Drag(3, 2, 5)});
        Innehåller(u.Uppgiftstext, {"efter 2 sekunder hastigheten uppåt ungefär 57 meter per sekund. ",
                                    "ungefär 21 meter per sekund. "});
        Innehåller(u.Lösningstext, {"#ß21 - 57÷5 - 2¶  = -12 (enhet ßmeter/sekund÷sekund¶)# ",
                                    "ÓSvar: Medelaccelerationen i intervallet är Ã -12 m/sek²Ò "});
        // Only the beginning is pinned; what follows the number is left open.
        EXPECT_TRUE(u.Svarstext.startsWith(QStringLiteral("ÓSvar:Ò Medelaccelerationen i intervallet är Ã -12 ")));
    }
}

// Types 6, 9 and 10 write their own marked-up text in the contents line.
TEST_F(Derivata, Innehållsrader) {
    Flaggor().KortBeskrivning = true;
    // The third argument, 4, is both the slot and the number printed at the start of the line. All
    // three calls reuse the slot, so each result is checked before the next call overwrites it.
    KörUppgift(kMoment, 9, 4, false);
    EXPECT_EQ(Plats(4).Uppgiftstext, QStringLiteral("#4. Ðy/Ðx ger k för en linje # "));
    KörUppgift(kMoment, 10, 4, false);
    EXPECT_EQ(Plats(4).Uppgiftstext, QStringLiteral("#4. Ðy/Ðx ger medellutn. för en graf# "));
    KörUppgift(kMoment, 6, 4, false);
    EXPECT_EQ(Plats(4).Uppgiftstext, QStringLiteral("#4. Ber. Ðx (el. Ðy)  mellan givna pkter # "));
    EXPECT_FALSE(Plats(4).HarFigur);
    // EXPECT failures do not leave the function, so the flag is put back even when a comparison
    // above fails.
    Flaggor().KortBeskrivning = false;
}

}  // namespace zok::test
