// Worked cases with chosen draws: the rows each method must write, the
// slope table and the factor search, and the dispatcher's figure routes.

#include "system_fixtur.h"

#include "topics/ekvationssystem/ekvationssystem_intern.h"

#include "core/dispatcher.h"

#include <QRegularExpression>

namespace zok::test {

namespace {

// The text with the unit marks # removed and each run of blanks made one
// (the equation writer puts two before a negative right side: "=  -5").
QString Utan(const QString& t) {
    return QString(t).remove(u'#').replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
}

// Only text passes through Utan, so a fragment must already be written without # and with single
// blanks, or it can never match. Presence is all that is tested: neither the order of the rows nor
// how often a fragment occurs is checked.
void Innehåller(const QString& text, std::initializer_list<const char*> delar) {
    const QString t = Utan(text);
    for (const char* d : delar) EXPECT_TRUE(t.contains(QString::fromUtf8(d))) << d << " i «" << t.toStdString() << "»";
}

}  // namespace

// Each block scripts the draws of one exercise. The list must follow the generator's own order of
// drawing, and the bounds in each Drag must be those of that draw, since the value v only comes
// out for the range it was written for.
TEST_F(Ekvationssystem, GenomräknadeFall) {
    Flaggor().VanligaBeteckningar = true;
    const double xy = XyDrag();
    {   // 8: equal x coefficients, u 2, v 1, s 3, p 7, q -11.
        // The signs are drawn after the sizes 7 and 11: 2 keeps plus and 1 gives minus, hence p 7
        // and q -11. With x 2 and y 1 the right sides become 6 + 7 = 13 and 6 - 11 = -5.
        const auto& u = Generera(8, {xy, Drag(1, 1, 2), Drag(2, -5, 5), Drag(1, -5, 5), Drag(3, -5, 5), Drag(7, 7, 17),
                                     Drag(11, 7, 17), Drag(2, 1, 2), Drag(1, 1, 2)});
        Innehåller(u.Uppgiftstext, {"ƒ3x + 7y = 13 ", "ð3x - 11y = -5 "});
        // The second equation changes sign so that the x terms cancel when the rows are added: 7y
        // + 11y = 13 + 5 gives y = 1, and 3x = 13 - 7 = 6 then gives x = 2.
        Innehåller(u.Lösningstext, {"ð-3x + 11y = 5 ", "7y + 11y = 13 + 5", "18y = 18",
                                    "y = 1 insättes i (TEX) första ekvationen ", "3x + 7·1 = 13", "3x = 6"});
    }
    {   // 9, layout 1: a 1, c 2, B 2, k 3, x0 2, y0 1.
        const auto& u = Generera(9, {xy, Drag(1, -5, 5), Drag(2, -5, 5), Drag(2, -4, 4), Drag(3, 2, 5), Drag(2, -5, 5),
                                     Drag(1, -5, 5), Drag(1, 1, 6)});
        Innehåller(u.Uppgiftstext, {"ƒ5x + 2y = 12 ", "ð7x - 6y = 8 "});
        // The factor 3 turns 2y into 6y, which cancels the -6y of the second equation. Only the
        // first equation is multiplied: 15x + 7x = 36 + 8, so x = 2, and 12 - 10 leaves 2y = 2.
        Innehåller(u.Lösningstext, {"Första ekvationen multipliceras med 3 ", "ƒ15x + 6y = 36 ", "15x + 7x = 36 + 8",
                                    "22x = 44", "5·2 + 2y = 12", "10 + 2y = 12", "2y = 2"});
    }
    {   // 10, w 2: p 1 -> 5, q -2 -> -7, r 3, t 1, u 2, v -1.
        const auto& u = Generera(10, {xy, Drag(1, -5, 5), Drag(-2, -5, 5), Drag(3, 2, 5), Drag(1, 1, 2), Drag(2, 1, 2),
                                      Drag(2, 1, 2), Drag(2, -5, 5), Drag(-1, -5, 5), Drag(2, 1, 3)});
        Innehåller(u.Uppgiftstext, {"ƒ3x + 5y = 1 ", "ð7y - 4x = -15 "});
        // The x coefficients 3 and -4 meet at 12 and -12, so both equations are multiplied. The
        // second is written with y first, and y = -1 goes back into that one, where the negative
        // value needs its bracket: 7·(-1) - 4x = -15 gives x = 2.
        Innehåller(u.Lösningstext, {"mult. med 4 och andra med 3 ", "ƒ12x + 20y = 4 ", "ð21y - 12x = -45 ",
                                    "20y + 21y = 4 - 45", "41y = -41", "y = -1 insättes i (tex) andra ekvationen ",
                                    "7·(-1) - 4x = -15", "-7 - 4x = -15", "-4x = -8"});
    }
    {   // 11: u 2, v -1, a1 3, b1 -2, a2 5, b2 -3.
        const auto& u = Generera(11, {xy, Drag(2, -9, 9), Drag(-1, -9, 9), Drag(3, 2, 7), Drag(2, 1, 2), Drag(2, 2, 7),
                                      Drag(1, 1, 2), Drag(5, 2, 7), Drag(3, 2, 7)});
        Innehåller(u.Uppgiftstext, {"ƒ3x - 2y = 8 ", "ð5x - 3y = 13 "});
        // Here the x terms become equal, not opposite, so one more step changes the sign of the
        // second row before the addition. What is left is -10y + 9y = 40 - 39, and the coefficient
        // -1 must be written "-y", not "-1y".
        Innehåller(u.Lösningstext, {"ƒ15x - 10y = 40 ", "ð15x - 9y = 39 ", "ð-15x + 9y = -39 ", "-10y + 9y = 40 - 39",
                                    "-y = 1", "3x - 2·(-1) = 8", "3x = 8 - 2", "3x = 6"});
    }
    {   // 5, case 1: X 2, Y -3, A -11 -> -1, B 12, C -13, D 17.
        // Each size from 11 to 19 is followed by its sign draw, 1 for minus and 2 for plus: 11 and
        // 1 make -11, 12 and 2 make 12. The first coefficient is then cut to -1, which lets x be
        // solved out without fractions.
        const auto& u = Generera(5, {xy, Drag(2, -9, 9), Drag(-3, -9, 9), Drag(11, 11, 19), Drag(1, 1, 2),
                                     Drag(12, 11, 19), Drag(2, 1, 2), Drag(13, 11, 19), Drag(1, 1, 2), Drag(17, 11, 19),
                                     Drag(2, 1, 2), Drag(1, 1, 4)});
        Innehåller(u.Uppgiftstext, {"ƒ-x + 12y = -38 ", "ð-13x + 17y = -77 "});
        // Substituting x = 12y + 38 gives -13·12 = -156 and -13·38 = -494, so -139y = 417 and y =
        // -3. The back substitution expects "+38" without a blank after the plus, and the next row
        // "+ 38" with one.
        Innehåller(u.Lösningstext, {"-x = -12y - 38 ", "x = 12y + 38.....(A) ", "ersätts x med (12y + 38) ",
                                    "-13(12y + 38) + 17y = -77", "-156y - 494 + 17y = -77", "-156y + 17y = -77 + 494",
                                    "-139y = 417", "y = -3 insättes i (A) ", "x = 12·(-3) +38", "x = -36 + 38"});
    }
    {   // 4: x0 4, y0 -1, b 2, p 2, q 3, r 1, o 1.
        const auto& u = Generera(4, {xy, Drag(4, -5, 5), Drag(-1, -5, 5), Drag(2, -5, 5), Drag(2, 2, 6), Drag(3, -6, 6),
                                     Drag(1, 1, 2), Drag(1, 0, 1)});
        Innehåller(u.Uppgiftstext, {"ƒ2x + 3y = 5 ", "ðx + 2y = 2 "});
        // The second equation has x alone, so it is the one solved for x. 2(2 - 2y) + 3y = 5
        // reduces to -y = 1, and y = -1 gives x = 2 + 2 = 4.
        Innehåller(u.Lösningstext, {"I andra ekvationen är det lätt att lösa ut x ", "x = 2 - 2y .......(A)",
                                    "x i första ekvationen ersätts med (2 - 2y). ", "2(2 - 2y) + 3y = 5",
                                    "4 - 4y + 3y = 5", "-4y + 3y = 5 - 4", "-y = 1", "x = 2 - 2·(-1)", "x = 2 + 2"});
    }
    {   // 6: a1 3, a2 5, B 2, X 2, Y 1, no exchange.
        const auto& u = Generera(6, {xy, Drag(3, 2, 9), Drag(5, 2, 9), Drag(2, -5, 5), Drag(1, -5, 5), Drag(2, -5, 5),
                                     Drag(0, 0, 1)});
        Innehåller(u.Uppgiftstext, {"ƒ3x + 2y = 8 ", "ð5x - 2y = 8 "});
        // 2y and -2y cancel as they stand, so no row is multiplied: 3x + 5x = 8 + 8 gives x = 2.
        Innehåller(u.Lösningstext, {"8x = 16", "första ekvationen ", "3·2 + 2y = 8", "2y = 8 - 6", "2y = 2"});
    }
    {   // 7, form 1: A 3, p 5, q 7, X 2, Y 3.
        const auto& u = Generera(7, {xy, Drag(1, 1, 2), Drag(5, 5, 13), Drag(7, 5, 13), Drag(2, 1, 2), Drag(2, -4, 4),
                                     Drag(3, -4, 4), Drag(3, 2, 5)});
        Innehåller(u.Uppgiftstext, {"ƒ3x + 5y = 21 ", "ð7y - 3x = 15 "});
        // The second equation puts its y term first, yet the sum must still pair 5y with 7y: 12y =
        // 21 + 15 gives y = 3.
        Innehåller(u.Lösningstext, {"5y + 7y = 21 + 15", "12y = 36", "insättes i (tex) första ekvationen ",
                                    "3x + 5·3 = 21", "3x + 15 = 21", "3x = 6"});
    }
    {   // 17, the circus: a 10, b 9, k1 3, g 4, k2 4·4 + 1.
        std::vector<double> drag{Drag(3, 1, 6), Drag(10, 7, 14), Drag(9, 8, 12), Drag(3, 2, 6), Drag(4, 2, 5),
                                 Drag(4, 3, 5), Drag(1, -2, 3),  Drag(2, 1, 2),  Drag(1, 1, 21)};
        for (int i = 0; i < 5; ++i) drag.insert(drag.end(), {Drag(1, 0, 1), Drag(1, 1, 4)});
        const auto& u = Generera(17, drag);
        // The fees are 50 and 22,50: 50 + 3·22,50 = 117,50 and 4·50 + 17·22,50 = 582,50. The
        // fragments leave out what stands between "Pappa " and " gick". Amounts in the question
        // have two decimals, while the equations below write 117,5.
        Innehåller(u.Uppgiftstext, {"Pappa ", " gick med tre barn på cirkus. Totalt kostade det 117,50 kr. ",
                                    " med sjutton barn blev avgiften 582,50 kr. "});
        Innehåller(u.Lösningstext, {"ƒx + 3y = 117,5 ", "ð4x + 17y = 582,5 ", "x = 117,5 - 3y .....(A) ",
                                    "4(117,5 - 3y) + 17y = 582,5", "470 - 12y + 17y = 582,5",
                                    "-12y + 17y = 582,5 - 470", "5y = 112,5", "y = 22,5 insättes"});
        Innehåller(u.Svarstext, {"Óvuxna 50 krÒ och Óbarn 22,50 krÒ."});
    }
}

// The draws that could leave a residue of single precision in an equation
// of 15 ("15x - 6y = 0,999999") and the line 13 would print rounded
// ("4x + y = -18,7" for 12x + 3y = -56) give the exact whole equations.
TEST_F(Ekvationssystem, GrafiskaEkvationerÄrHela) {
    // The draws 5 and 8 give the point x = 5/3, y = 8/2 = 4. Then 15·5/3 - 6·4 = 1 and 6·5/3 + 3·4
    // = 22, whole only if the thirds cancel exactly.
    const auto& u15 = Generera(15, {Drag(4, 1, 9), Drag(5, 3, 11), Drag(2, 1, 2), Drag(5, -12, 12), Drag(8, -8, 8),
                                    Drag(2, 1, 2)});
    Innehåller(u15.Uppgiftstext, {"ƒ15x - 6y = 1 ", "ð6x + 3y = 22 "});
    const auto& u13 = Generera(13, {Drag(1, 1, 9), Drag(5, 3, 11), Drag(1, 1, 2), Drag(-11, -12, 12), Drag(-8, -8, 8),
                                    Drag(2, 1, 2)});
    Innehåller(u13.Uppgiftstext, {"ƒ12x + 3y = -56 "});
    // x = -11/3 is rounded to -3,7, and the whole y = -4 still shows its decimal.
    Innehåller(u13.Svarstext, {"x Ã -3,7Ò och Óy Ã -4,0Ò"});
    // The first field is the slope of the first line, -12/3 = -4.
    EXPECT_EQ(u13.FigurParameter.section(u'£', 0, 0), QStringLiteral("-4"));
}

TEST(EkvationssystemLutningar, TabellOchFaktor) {
    using namespace ekvationssystem;
    struct Fall {
        int n;
        float steg;
        int nämnare;
    };
    // The lengths are compared as floats with no tolerance, so the thirds are written 2.f / 3.f; a
    // double 2.0 / 3.0 would not be equal. The numbers 13 and 0 give length 0 with denominator 1.
    for (const Fall& f : {Fall{1, 4, 1}, Fall{2, 3.5f, 2}, Fall{7, 1, 1}, Fall{8, 0.75f, 4}, Fall{9, 2.f / 3.f, 3},
                          Fall{11, 1.f / 3.f, 3}, Fall{12, 0.25f, 4}, Fall{13, 0, 1}, Fall{0, 0, 1}}) {
        EXPECT_EQ(Steglängd(f.n), f.steg) << f.n;
        EXPECT_EQ(StegNämnare(f.n), f.nämnare) << f.n;
    }
    // The factor must make both numbers whole at once: 6·2/3 = 4 and 6·0,5 = 3. For 0,001 that
    // would take 1000, and the expected 0 reports that no factor was found.
    EXPECT_EQ(MinstaHeltalsFaktor(2.0 / 3.0, 0.5), 6);
    EXPECT_EQ(MinstaHeltalsFaktor(0.75, 1.0 / 3.0), 12);
    EXPECT_EQ(MinstaHeltalsFaktor(3, -2), 1);
    EXPECT_EQ(MinstaHeltalsFaktor(0.001, 0), 0);
}

TEST_F(Ekvationssystem, FigurförfrågningarSomInteHörHit) {
    Uppgiftsplats& p = GenereraMedFrö(12, 3);
    // A copy, since p refers to the slot that the calls below could overwrite.
    const Uppgiftsplats före = p;
    // Type 12 has its figure in the question and 14 in the answer, so each is asked here for the
    // other kind; 18 and 0 lie outside the exercise numbers.
    for (const auto& [typ, bild] : std::initializer_list<std::pair<int, const char*>>{
             {12, "s"}, {14, "f"}, {1, "f"}, {17, "s"}, {18, ""}, {0, ""}}) {
        KörUppgift(static_cast<Byte>(kMoment), static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild));
        EXPECT_EQ(p.Uppgiftstext, före.Uppgiftstext) << typ << bild;
        EXPECT_EQ(p.FigurParameter, före.FigurParameter) << typ << bild;
    }
}

}  // namespace zok::test
