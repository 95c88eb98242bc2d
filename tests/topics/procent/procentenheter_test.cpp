// Percentage points (types 70-75) and the part-whole-percent triangle
// (Nr170, reached by no exercise number): worked cases with scripted draws.

#include "procent_fixtur.h"

namespace zok::test {
namespace {

// The expected texts contain characters outside ASCII, so the literals have to be decoded as
// UTF-8.
QString U(const char* s) { return QString::fromUtf8(s); }

// Adds a Generera that takes a vector, for draws computed by a helper such as Bowling. Declaring
// it hides the inherited one, which the using line brings back. A braced list of draws still goes
// to the inherited overload, since that one takes an initializer_list directly.
class Procentenheter : public Procent {
protected:
    using Procent::Generera;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) {
        SkriptadSlump skript;
        for (double u : drag) skript.Lägg(u);
        {
            // The script is in force only inside this block, and what remains of it is checked
            // afterwards.
            MedSlump med(skript);
            KörUppgift(47, static_cast<Byte>(typ), 1, false);
        }
        // A value left over means that the generator drew fewer numbers than the case expects. A
        // missing one already throws.
        EXPECT_EQ(skript.Kvar(), 0u) << typ;
        // The result is slot 1 itself, not a copy. Where a test makes several exercises, p, q and
        // r all refer to the same slot, so the checks of one must be finished before the next is
        // generated.
        return Plats(1);
    }
    // Type 70 from g to a, percent asked first (t = 1) or second.
    Uppgiftsplats& Val(int g, int a, int t) {
        // The draws are the old share, the size of the change, its direction (1 up, 2 down) and
        // the question order. Val(20, 23, 1) scripts 20, 3, 1, 1. The shares must differ by 1 to
        // 4, so a equal to g is not allowed.
        return Generera(70, {Drag(g, 8, 23), Drag(std::abs(a - g), 1, 4), Drag(a > g ? 1 : 2, 1, 2), Drag(t, 1, 2)});
    }
};

TEST_F(Procentenheter, Typ70ProcentOchProcentenheter) {
    // 23/20 is exactly 1,15, so the factor is written with an equals sign and the change is 15 %
    // but 3 percentage points.
    const Uppgiftsplats& p = Val(20, 23, 1);
    EXPECT_EQ(p.Uppgiftstext,
              Txt("Vid ett riksdagsval fick ett politiskt parti #20 %# av rösterna. Vid nästa val fick samma parti #23 "
                  "%# av väljarnas röster. ",
                  NyRad(), "ÓA/Ò Hur många procent förändades partiets valresultat? ", NyRad(),
                  "ÓB/Ò Hur många procentenheter förändades partiets valresultat? ", NyRad()));
    const QString svar = Txt("ÓSvar: A/ Ökning #15 %# ", NyRad(), "B/  Ökning #3 procentenheter# Ò", NyRad());
    EXPECT_EQ(p.Lösningstext,
              Txt("ÓA/Ò Förändringsfaktorn #(Ff = ßnya÷gamla¶)# blir #23/20 = 1,15# ", NyRad(),
                  "Det innebär #15 %# ökning. ", NyRad(), "ÓB/Ò Differensen mellan procenttalen är 23 - 20 = 3 ",
                  NyRad(), "Förändringen är #3 procentenheter# ökning.  ", NyRad(), NyRad(), svar,
                  "(Differenen mellan procenttalen anges i enheten procentenheter.) ", NyRad()));
    EXPECT_EQ(p.Svarstext, svar);

    // Percentage points first; 24/21 is rounded.
    const Uppgiftsplats& q = Val(21, 24, 2);
    // The letters A and B stay in place while their contents change places. 24/21 = 1,1428... is
    // shown as 1,14 with the approximate sign.
    EXPECT_TRUE(q.Lösningstext.startsWith(Txt("ÓA/Ò Differensen mellan procenttalen är 24 - 21 = 3 ")));
    EXPECT_TRUE(q.Lösningstext.contains(U("blir #24/21 Ã 1,14# ")));
    EXPECT_TRUE(q.Lösningstext.contains(U("Det innebär #14 %# ökning. ")));
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar: ", NyRad(), "A/ Ökning #3 procentenheter# ", NyRad(), "B/  Ökning #14 %# Ò ",
                               NyRad()));

    // One percentage point down, singular; 23 to 22 is a decrease of 4 %.
    const Uppgiftsplats& r = Val(23, 22, 1);
    EXPECT_TRUE(r.Lösningstext.contains(U("blir #22/23 Ã 0,96# ")));
    EXPECT_EQ(r.Svarstext, Txt("ÓSvar: A/ Minskning #4 %# ", NyRad(), "B/  Minskning #1 procentenhet# Ò", NyRad()));
}

// 8 % to 7 % is a decrease of 12,5 %: a half is rounded up to 13 %, and the
// factor shows its three decimals so that the rows agree with the answer.
TEST_F(Procentenheter, Typ70HalvaProcentAvrundasUppåt) {
    // This is the case that tells the rounding rules apart: rounding a half to the nearest even
    // number would give 12, not 13.
    const Uppgiftsplats& p = Val(8, 7, 1);
    EXPECT_TRUE(p.Lösningstext.contains(Txt("blir #7/8 = 0,875# ", NyRad(), "Det innebär #12,5 % Ã 13 %# minskning. ")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: A/ Minskning #13 %# ", NyRad(), "B/  Minskning #1 procentenhet# Ò", NyRad()));
    // An increase with a half, 3/8 = 37,5 %, asked with percentage points first, so the percentage
    // ends up under B.
    const Uppgiftsplats& q = Val(8, 11, 2);
    EXPECT_TRUE(q.Lösningstext.contains(Txt("blir #11/8 = 1,375# ", NyRad(), "Det innebär #37,5 % Ã 38 %# ökning. ")));
    EXPECT_TRUE(q.Svarstext.contains(U("B/  Ökning #38 %# Ò ")));
    // 2/16 is the same 12,5 % from another starting share, so the rule does not hang on the 8.
    const Uppgiftsplats& r = Val(16, 14, 1);
    EXPECT_TRUE(r.Lösningstext.contains(U("blir #14/16 = 0,875# ")));
    EXPECT_TRUE(r.Svarstext.startsWith(U("ÓSvar: A/ Minskning #13 %# ")));
}

TEST_F(Procentenheter, Typ71Och72Ölburkar) {
    // The strengths are drawn in tenths: 18 and 48 become 1,8 and 4,8. The difference of 30 tenths
    // is written 3,0, keeping its decimal here.
    const Uppgiftsplats& p = Generera(71, {Drag(18, 18, 28), Drag(48, 35, 57)});
    EXPECT_EQ(p.Uppgiftstext, Txt("På en ölburk står det #1,8 volymprocent# alkohol. På en annan står det #4,8 "
                                  "volymprocent# alkohol. Hur många procentenheter mer alkohol innehåller det starkare "
                                  "ölet? ",
                                  NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt("(Det är differensen mellan procenttalen, som anges i procentenheter.) ", NyRad(),
                                  "4,8 - 1,8 = 3,0 ", NyRad(),
                                  "ÓSvar:Ò Det starkare är #Ó3,0 procentenheterÒ#  starkare. ", NyRad()));

    // After the two strengths come the person's number and then the choice between the name lists,
    // where 0 gives Alf and 1 gives Ada. The percentage is taken of the weaker beer: 2,2/2,4 =
    // 0,9166... becomes 92 %.
    const Uppgiftsplats& q = Generera(72, {Drag(24, 18, 28), Drag(46, 35, 57), Drag(1, 1, 21), Drag(0, 0, 1)});
    EXPECT_EQ(q.Uppgiftstext,
              Txt("Alf läser på två lika stora ölburkar. På den ena står det #2,4 volymprocent# alkohol och på den "
                  "andra 4,6 volymprocent# alkohol. Alf säger ",
                  NyRad(), "´´I ena burken är det #2,2 procent# mer alkohol.´´ ", NyRad(),
                  "Vad gör Alf för fel? Ge exempel på hur han kunde ha sagt. ", NyRad()));
    const QString svar =
        Txt("ÓSvar:Ò Alf kan säga antingen #Ó2,2 procentenheter merÒ# eller #Ó92 procent mer.Ò# ", NyRad());
    // The solution ends in the answer line, so the same string is used for both checks.
    EXPECT_EQ(q.Lösningstext,
              Txt("Alf anger differensen mellan procenttalen. Den skall anges i procentenheter inte procent. ", NyRad(),
                  "Vill han ange hur många procent mer det är i starkare burken skall han beräkna ", NyRad(),
                  "#ßDifferensen÷Svagare¶ = ß2,2÷2,4¶ Ã 0,92 = 92 %# ", NyRad(), svar));
    EXPECT_EQ(q.Svarstext, svar);

    // 1,0 of 2,5 is exact; the quote and the answer drop the trailing zero.
    const Uppgiftsplats& r = Generera(72, {Drag(25, 18, 28), Drag(35, 35, 57), Drag(1, 1, 21), Drag(1, 0, 1)});
    EXPECT_TRUE(r.Lösningstext.contains(U("#ßDifferensen÷Svagare¶ = ß1,0÷2,5¶ = 0,40 = 40 %# ")));
    EXPECT_TRUE(r.Uppgiftstext.contains(U("´´I ena burken är det #1 procent# mer alkohol.´´ ")));
    EXPECT_TRUE(
        r.Svarstext.startsWith(U("ÓSvar:Ò Ada kan säga antingen #Ó1 procentenheter merÒ# eller #Ó40 procent mer")));
}

TEST_F(Procentenheter, Typ73Och74ÄndringIProcent) {
    // The draws are the average, the change and its direction, 1 for fewer and 2 for more. The
    // calculation carries the sign, -5/25 = -20 %, while the answer puts the direction in words
    // and gives 20 % without it.
    const Uppgiftsplats& p = Generera(73, {Drag(25, 23, 35), Drag(5, 4, 9), Drag(1, 1, 2)});
    EXPECT_EQ(p.Uppgiftstext,
              Txt("En viss kvällstidning köps i genomsnitt av #25 %# av tidningsläsarna. En dag köper #5 "
                  "procentenheter# färre läsare just den kvällstidningen. Hur många procents minskning motsvarar det? ",
                  NyRad()));
    const QString svar = Txt("ÓSvar:Ò #5 procentenheter# minskning  innebär här Óminskning  med #20 %.Ò# ", NyRad());
    EXPECT_EQ(p.Lösningstext, Txt("#ßÄndring÷Genomsnitt¶ = ß-5÷25¶ = -0,2 = -20 %# ", NyRad(), svar));
    EXPECT_EQ(p.Svarstext, svar);

    // 4/23 = 0,1739... is rounded, which puts the approximate sign in the solution and the word
    // cirka in the answer.
    const Uppgiftsplats& q = Generera(73, {Drag(23, 23, 35), Drag(4, 4, 9), Drag(1, 1, 2)});
    EXPECT_TRUE(q.Lösningstext.startsWith(U("#ßÄndring÷Genomsnitt¶ = ß-4÷23¶ Ã -0,17 = -17 %# ")));
    EXPECT_TRUE(q.Svarstext.contains(U("Óminskning  med #cirka 17 %.Ò# ")));
    // 4 of 32 is 12,5 %.
    const Uppgiftsplats& r = Generera(73, {Drag(32, 23, 35), Drag(4, 4, 9), Drag(2, 1, 2)});
    EXPECT_TRUE(r.Lösningstext.startsWith(U("#ßÄndring÷Genomsnitt¶ = ß4÷32¶ Ã 0,13 = 13 %# ")));
    EXPECT_TRUE(r.Svarstext.contains(U("Óökning  med #cirka 13 %.Ò# ")));

    // The first draw is the earlier share, 27, which the question does not state: it gives 27 - 4
    // = 23 and the solution adds the 4 back. The change is compared with the earlier share, so
    // 4/27 = 14,8 % becomes 15 %. Dividing by 23 would give 17 %.
    const Uppgiftsplats& s = Generera(74, {Drag(27, 23, 35), Drag(4, 4, 9), Drag(1, 1, 2)});
    EXPECT_EQ(s.Uppgiftstext, Txt("Ett läromedelsföretag levererade under ett läsår #23 %# av läromedlen till "
                                  "ZOKskolan, vilket var 4 procentenheter# mindre  än läsåret innan. Hur många "
                                  "procents minskning motsvarar det? ",
                                  NyRad()));
    // The ending is taken from the slot's own answer, so this check rests on the one below, which
    // spells the answer out.
    EXPECT_EQ(s.Lösningstext,
              Txt("Tidigare andel av läromedlen till  ZOKskolan ", NyRad(), "#23 %  + 4 % = 27 %# ", NyRad(),
                  "#ßÄndring÷Tidigare¶ = ß-4÷27¶ Ã -0,15 = -15 %# ", NyRad(), s.Svarstext, NyRad()));
    EXPECT_EQ(s.Svarstext,
              Txt("ÓSvar:Ò #4 procentenheter# minskning  innebär här Óminskning  med #cirka 15 %.Ò# ", NyRad()));
}

// Bowling: the person (Alf), scenario 1, the tens and the units of both series.
std::vector<double> Bowling(int a, int b, int x, int y) {
    // The series are 10 a + x and 10 b + y points, so Bowling(15, 20, 0, 5) stands for 150 and
    // 205. Both tens are drawn before the two units, and swapping that order here would mix up the
    // series.
    return {Drag(0, 0, 1),   Drag(1, 1, 21), Drag(1, 1, 5), Drag(a, 10, 22),
            Drag(b, 10, 22), Drag(x, 0, 9),  Drag(y, 0, 9)};
}

TEST_F(Procentenheter, Typ75TvåAndelarAvSammaHela) {
    const Uppgiftsplats& p = Generera(75, Bowling(15, 20, 0, 5));
    EXPECT_EQ(p.Uppgiftstext,
              Txt("I bowling kan man få högst 300 poäng. Alf hade en dag först #150 poäng# av 300 på sin första serie. "
                  "På nästa serie hade han  #205 poäng av 300.#  Hur många procentenheter bättre var den andra serien "
                  "(båda jämförda med full poäng)? ",
                  NyRad()));
    // The sentence is shared, but what follows it differs: the solution goes on with the other
    // method, while the answer ends in two line breaks.
    const QString A = U("Andra serien var cirka #Ó18 procentenheter # bättre Òän den första. ");
    // The second method counts in points. One percentage point is 300/100 = 3 points, so 55 points
    // are 18,3 and round to 18, the same as 68 - 50.
    EXPECT_EQ(p.Lösningstext,
              Txt("Första serien: ", NyRad(), "#ß150÷300¶ = 0,50 = 50 %# ", NyRad(), "Andra serien: ", NyRad(),
                  "#ß205÷300¶ Ã 0,68 = 68 %# ", NyRad(), "#Differens: 68 - 50 = 18# ", NyRad(), "ÓSvar:Ò ", A, NyRad(),
                  "[Annat sätt:  #300/100  = ##3 (poäng per proc.enh.)# ", NyRad(),
                  "Differens #205 - 150 = 55 (poäng)# #55/3 Ã 18 (proc.enh.)]# ", NyRad()));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò ", A, NyRad(), NyRad()));
}

// 100 and 152 points: the exact change is 17,3 percentage points, while the
// rounded shares 33 % and 51 % differ by 18. The shares are then written
// with a decimal, whose difference leads to the answer.
TEST_F(Procentenheter, Typ75SvararMedDenExaktaSkillnaden) {
    const Uppgiftsplats& p = Generera(75, Bowling(10, 15, 0, 2));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#ß100÷300¶ Ã 0,333 = 33,3 %# ", NyRad(), "Andra serien: ", NyRad(),
                                            "#ß152÷300¶ Ã 0,507 = 50,7 %# ", NyRad(),
                                            "#Differens: 50,7 - 33,3 = 17,4 Ã 17# ")));
    // The method in points gives 152 - 100 = 52 and 52/3 = 17,33, so it ends at the same 17 as the
    // shares with decimals.
    EXPECT_TRUE(p.Lösningstext.contains(U("#52/3 Ã 17 (proc.enh.)]# ")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Andra serien var cirka #Ó17 procentenheter # bättre Òän den första. ", NyRad(),
                               NyRad()));
    // 101 and 152: whole shares 34 % and 51 % give 17, and the exact 51/3 = 17
    // still carries the approximate sign.
    const Uppgiftsplats& q = Generera(75, Bowling(10, 15, 1, 2));
    EXPECT_TRUE(q.Lösningstext.contains(U("#Differens: 51 - 34 = 17# ")));
    EXPECT_TRUE(q.Lösningstext.contains(U("#51/3 Ã 17 (proc.enh.)]# ")));
}

TEST_F(Procentenheter, Typ75SömnOchCykellopp) {
    // Bea, sleep 57 hours then 39: the comparison words of the question and the answer differ.
    const Uppgiftsplats& p =
        Generera(75, {Drag(1, 0, 1), Drag(2, 1, 21), Drag(5, 1, 5), Drag(19, 13, 19), Drag(13, 13, 19)});
    EXPECT_TRUE(p.Uppgiftstext.contains(U("En vecka beräknade hon  att hon  sovit 57 timmar. Veckan därpå uppskattade "
                                          "hon  sovtiden till 39 timmar. Hur många procentenheter mindre  av veckans")));
    EXPECT_TRUE(p.Lösningstext.startsWith(Txt("En vecka är #24·7 h = 168 h# ", NyRad(), "Första veckan: ")));
    EXPECT_TRUE(p.Lösningstext.contains(U("#168/100  = ##1,68 (timmar per proc.enh.)# ")));
    EXPECT_TRUE(p.Svarstext.contains(U("#Ó11 procentenheter # kortare Ò än den första. ")));

    // The cycle race draws its number of days last.
    const Uppgiftsplats& q = Generera(75, {Drag(0, 0, 1), Drag(1, 1, 21), Drag(4, 1, 5), Drag(73, 60, 85),
                                           Drag(6, 6, 11), Drag(9, 6, 11), Drag(5, 4, 6)});
    EXPECT_TRUE(
        q.Uppgiftstext.startsWith(U("Ett cykellopp skall köras under 5 dagar. Totalt skall det cyklas #73 mil.# ")));
    EXPECT_TRUE(q.Lösningstext.contains(U("#73/100  = ##0,73 (mil per proc.enh.)# ")));
}

TEST_F(Procent, Nr170TriangelnUtanNummer) {
    // Since no exercise number leads here, the method is called directly on a generator object and
    // not through KörUppgift.
    frmProcent g;
    Uppgiftsplats& p = Plats(1);
    // Old values are put in first, so that the checks can tell the fields the method writes from
    // those it leaves alone.
    p.FigurParameter = QStringLiteral("gf");
    p.Svarstext = QStringLiteral("gammalt svar");
    p.Skrivrader = 9;
    p.SkärmFaktor = 33;
    p.Uppgiftstext = QStringLiteral("gammal fråga");
    Byte nr = 1;
    // Header only: the version, the title and the empty search marks are written, and the old
    // question text stays.
    g.Nr170(nr, true);
    EXPECT_EQ(p.UppgiftVersion, 70);
    EXPECT_EQ(p.Uppgiftsrubrik, U("Delen - Hela - Procent - Triangeln "));
    EXPECT_EQ(p.Sökmärken, QString());
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("gammal fråga"));

    // The same in a contents-listing mode: no contents line.
    Flaggor().DetaljeradBeskrivning = true;
    g.Nr170(nr, false);
    // Reset before the checks, so that the flag does not remain set for what runs later.
    Flaggor() = {};
    EXPECT_TRUE(p.HarFigur);
    EXPECT_FALSE(p.HarSvarsfigur);
    EXPECT_EQ(p.Uppgiftsbeskrivning, U("Ebbos test av #Delen - Hela - Procent Triangeln "));
    // The full call empties the question and the solution but keeps the old answer, figure data
    // and layout fields.
    EXPECT_EQ(p.Uppgiftstext, QString());
    EXPECT_EQ(p.Lösningstext, QString());
    EXPECT_EQ(p.FigurParameter, QStringLiteral("gf"));
    EXPECT_EQ(p.Svarstext, QStringLiteral("gammalt svar"));
    EXPECT_EQ(p.Skrivrader, 9);
    EXPECT_EQ(p.SkärmFaktor, 33);

    // The figure: the triangle, the bar and the two texts, and a cross only for d, p or h.
    const auto linjer = [&] {
        int n = 0;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje) ++n;
        return n;
    };
    // Only the first letter decides, in either case. The cross adds two strokes to the triangle's
    // three sides and the bar.
    for (const char* data : {"Hela", "p", "D"}) {
        yta.TömLogg();
        g.Nr170f(1, U(data), 9000);
        EXPECT_EQ(linjer(), 4 + 2) << data;
    }
    // Empty data, a blank, another letter and a digit leave the cross out, while the triangle, the
    // bar and both texts are still drawn.
    for (const char* data : {"", " ", "x", "7"}) {
        yta.TömLogg();
        g.Nr170f(1, U(data), 9000);
        EXPECT_EQ(linjer(), 4) << data;
        EXPECT_EQ(yta.Texter(), (QStringList{QStringLiteral("Delen"), U("0,pp ·  Hela")}));
    }
}

}  // namespace
}  // namespace zok::test
