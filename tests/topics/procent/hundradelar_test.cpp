// Percent as hundredths: types 1 to 9 and their 10 x 10 grids.

#include "procent_fixtur.h"

#include "core/figurdata.h"

#include <QRegularExpression>

#include <set>

namespace zok::test {
namespace {

using Rutor = std::vector<std::pair<int, int>>;

// The draws are the percentage 23, word 1 (bilar, i ett garage) and colour 3 (röd, written röda
// here). Each Drag gives the wanted value and then the range it is drawn from, so a changed range
// in the generator must be changed here too.
TEST_F(Procent, Typ2TjugotreRödaBilar) {
    const Uppgiftsplats& p = Generera(2, {Drag(23, 5, 40), Drag(1, 1, 10), Drag(3, 1, 7)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Av 100 bilar i ett garage är 23 röda. Hur många procent av bilarna är röda? ",
                                  NyRad()));
    // Built once because the solution has to end in exactly the line that also stands alone as the
    // answer.
    const QString svar = Txt("#ÓSvar: 23 %Ò# är röda. ", NyRad());
    EXPECT_EQ(p.Lösningstext, Txt("(Tjugotre bilar #av hundra# är röda. #ÓTjugotre av hundraÒ# kan skrivas "
                                  "#23 %.)# ",
                                  NyRad(), svar));
    EXPECT_EQ(p.Svarstext, svar);
    EXPECT_FALSE(p.HarFigur);
    EXPECT_EQ(p.SkärmFaktor, 11);
}

// Draws 10 and 7 pick tabletter with its place phrase and brun. 21 is chosen for its number word,
// tjugoen.
TEST_F(Procent, Typ3TjugoenMedEnForm) {
    const Uppgiftsplats& p = Generera(3, {Drag(21, 5, 40), Drag(10, 1, 10), Drag(7, 1, 7)});
    EXPECT_EQ(p.Uppgiftstext, Txt("#21 %# av 100 tabletter i en tablettask är bruna. Hur många tabletter är "
                                  "bruna? ",
                                  NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt("#(Ó´´21 %# av´´Ò innebär tjugoen av hundra.) ", NyRad(),
                                  "ÓSvar: 21 tabletterÒ är bruna. ", NyRad()));
}

TEST_F(Procent, Typ4RektangelnRörAldrigKanten) {
    // The first pair 7 + 3 >= 10 is drawn again.
    const Uppgiftsplats& p = Generera(4, {Drag(7, 2, 7), Drag(3, 2, 5), Drag(3, 2, 7), Drag(2, 2, 5),
                                          Drag(5, 2, 7), Drag(4, 2, 5)});
    // An accepted pair is a start and an extent: 3 + 2 ends at column 5 and 5 + 4 at row 9. The
    // data therefore reads first column, last column, first row, last row, and 3 x 5 squares make
    // 15 %.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("3£5£5£9"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("#Ó15 av 100 = 15 %.Ò]#  ")));
    EXPECT_EQ(p.Svarstext, Txt("#ÓSvar: 15 %Ò# av rutorna är markerade. ", NyRad()));

    std::set<int> antal;
    for (int frö = 1; frö <= 300; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(4, frö);
        const Figurdata d(q.FigurParameter);
        const int x0 = d.TalSomByte(1), x1 = d.TalSomByte(2), y0 = d.TalSomByte(3), y1 = d.TalSomByte(4);
        // Both ends are included, hence the + 1 on each side.
        const int n = (x1 - x0 + 1) * (y1 - y0 + 1);
        // Columns and rows 1 and 10 must stay empty, so the rectangle never touches the border of
        // the grid.
        ASSERT_TRUE(x0 >= 2 && x1 <= 9 && y0 >= 2 && y1 <= 9) << q.FigurParameter.toStdString();
        // An extent of 2 to 5 means sides of 3 to 6 squares, which gives the extremes 9 and 36
        // expected after the loop.
        ASSERT_TRUE(x1 - x0 >= 2 && x1 - x0 <= 5 && y1 - y0 >= 2 && y1 - y0 <= 5);
        ASSERT_TRUE(q.Svarstext.startsWith(Txt("#ÓSvar: ", n, " %")));
        antal.insert(n);

        // The width 2700 has to be the same in both calls, since FylldaRutor works back from it to
        // the square size, 0.9 * 2700 / 10 = 243.
        Rita(4, "s", q.FigurParameterSvar, 2700);
        const Rutor rutor = FylldaRutor(2700, 10, 10);
        ASSERT_EQ(static_cast<int>(rutor.size()), n);
        // Together with the count above this pins the shape: n different squares inside a
        // rectangle of n squares fill it.
        for (const auto& [x, y] : rutor) ASSERT_TRUE(x >= x0 && x <= x1 && y >= y0 && y <= y1);
    }
    // The set is sorted, so its ends are the smallest and largest count. Both 3 x 3 and 6 x 6 must
    // turn up among the 300 seeds.
    EXPECT_EQ(*antal.begin(), 9);
    EXPECT_EQ(*antal.rbegin(), 36);
}

TEST_F(Procent, Typ6SpriddaRutorLäsesSomKolumnOchRad) {
    // The first number is the count, the rest are positions from 0 to 99. The tens give the column
    // and the units the row, each plus one: 17 becomes (2, 8), 40 becomes (5, 1) and 99 becomes
    // (10, 10).
    Rita(6, "f", QString::fromUtf8("5£3£17£40£62£99"));
    EXPECT_EQ(FylldaRutor(9000, 10, 10), (Rutor{{1, 4}, {2, 8}, {5, 1}, {7, 3}, {10, 10}}));
    // A 10 x 10 grid has 11 lines in each direction.
    EXPECT_EQ(Rutnätslinjer(), 22);
    Rita(6, "s", QString::fromUtf8("5£3£17£40£62£99"));
    EXPECT_EQ(FylldaRutor(9000, 10, 10).size(), 5u);
}

TEST_F(Procent, Typ6MarkerarFemTillTrettonOlikaRutorAldrigHundra) {
    std::set<int> antal;
    for (int frö = 1; frö <= 300; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(6, frö);
        const Figurdata d(p.FigurParameter);
        const int n = d.TalSomByte(1);
        antal.insert(n);
        // One field for the count and one for each marked square.
        ASSERT_EQ(d.Antal(), n + 1) << p.FigurParameter.toStdString();
        for (int i = 2; i <= n + 1; ++i) {
            // Position 0, the square (1, 1), is never used.
            ASSERT_TRUE(d.Tal(i) >= 1 && d.Tal(i) <= 99);
            // Field 2 is the first position and has only the count before it, so comparing starts
            // at field 3. Strictly rising positions rule out duplicates, which would make the
            // answer n % too high.
            if (i > 2) {
                ASSERT_LT(d.Tal(i - 1), d.Tal(i));
            }
        }
        ASSERT_EQ(p.FigurParameterSvar, p.FigurParameter);
        ASSERT_EQ(p.Svarstext, Txt("ÓSvar: #", n, " %Ò# av rutorna är markerade. ", NyRad()));
    }
    EXPECT_EQ(*antal.begin(), 5);
    EXPECT_EQ(*antal.rbegin(), 13);
}

TEST_F(Procent, Typ7RemsanRymsPåLinjen) {
    // p = 7 leaves the first positions 1 to 4.
    const Uppgiftsplats& p = Generera(7, {Drag(3, 1, 10), Drag(7, 2, 7), Drag(4, 1, 4)});
    // The data is the line, the number of squares and the first position. Seven squares from
    // position 4 end at 4 + 7 - 1 = 10, the last square of the line.
    EXPECT_EQ(p.FigurParameterSvar, QString::fromUtf8("3£7£4"));
    EXPECT_EQ(p.FigurParameter, QString());  // left as it was
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Markera #7 %# av rutorna i det här rutätet. "));
    // The marked figure is itself the answer, so neither an answer text nor an answer line in the
    // solution is expected.
    EXPECT_EQ(p.Svarstext, QString());
    EXPECT_FALSE(p.Lösningstext.contains(QStringLiteral("Svar")));

    // The answer figure's strip stands upright or lies; which follows from
    // the figure data alone, so every drawing of the slot (preview,
    // printout) shows the same strip, and drawing takes no number from the
    // program's source (an empty script would throw).
    Rutor upprätt, liggande;
    for (int k = 4; k <= 10; ++k) {
        upprätt.push_back({3, k});
        liggande.push_back({k, 3});
    }
    Rutor första;
    for (int gång = 1; gång <= 5; ++gång) {
        SkriptadSlump tom;
        MedSlump med(tom);
        Rita(7, "s", p.FigurParameterSvar);
        const Rutor rutor = FylldaRutor(9000, 10, 10);
        EXPECT_TRUE(rutor == upprätt || rutor == liggande);
        // The first drawing is the yardstick for the four that follow.
        if (gång == 1) första = rutor;
        EXPECT_EQ(rutor, första) << gång;
    }
    // Both ways occur over the data.
    std::set<bool> stående;
    for (int x = 1; x <= 10; ++x) {
        Rita(7, "s", Txt(x, "£5£2"));
        const Rutor rutor = FylldaRutor(9000, 10, 10);
        ASSERT_EQ(rutor.size(), 5u);
        stående.insert(rutor.front().first == x);
    }
    EXPECT_EQ(stående.size(), 2u);
    // The question figure is the empty grid and reads no data.
    SkriptadSlump tom;
    MedSlump med(tom);
    Rita(7, "f", QStringLiteral("skräp"));
    EXPECT_EQ(Rutnätslinjer(), 22);
    EXPECT_TRUE(FylldaRutor(9000, 10, 10).empty());
}

TEST_F(Procent, RutorFyllsHeltUnder1500TwipsOchKorsadeFrån1500) {
    // The two widths lie on either side of the limit, and 1500 itself belongs to the crossed side.
    for (const auto& [bredd, fyllning] : {std::pair{1499.0f, Fyllning::Hel}, {1500.0f, Fyllning::DiagonalKors}}) {
        Rita(4, "f", QString::fromUtf8("3£5£3£5"), bredd);
        int rutor = 0;
        for (const Ritning& r : yta.Logg())
            if (r.form == Linjeform::Ruta) {
                ++rutor;
                EXPECT_EQ(r.läge.fyllning, fyllning) << bredd;
            }
        // Without this count the check inside the loop would also pass if no square had been
        // drawn. The fill style must be back to none, or shapes drawn later would be filled as
        // well.
        EXPECT_EQ(rutor, 9);
        EXPECT_EQ(yta.FillStyle(), Fyllning::Ingen);
    }
}

TEST_F(Procent, Typ8AndelarnaBlirHundra) {
    // The captures are the two known shares and then the remaining one, so the third must equal
    // 100 minus the others.
    const QRegularExpression tal(QStringLiteral("#100 - (\\d+) - (\\d+) = (\\d+)#"));
    for (int frö = 1; frö <= 200; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(8, frö);
        const auto m = tal.match(p.Lösningstext);
        ASSERT_TRUE(m.hasMatch()) << p.Lösningstext.toStdString();
        const int b = m.captured(1).toInt(), c = m.captured(2).toInt(), a = m.captured(3).toInt();
        ASSERT_EQ(a + b + c, 100);
        ASSERT_NE(a, b);
        // With both shares in 20 to 45 and unequal, c lies between 100 - 45 - 44 = 11 and 100 - 20
        // - 21 = 59, so it is always positive.
        ASSERT_TRUE(a >= 20 && a <= 45 && b >= 20 && b <= 45);
        ASSERT_TRUE(p.Uppgiftstext.contains(Txt(b, " % av de tillfrågade svarade NEJ.  och ", c, " %  svarade")));
    }
}

TEST_F(Procent, Typ9HelaBeloppet) {
    // One percent is 45 kr, so the whole is 100 * 45 = 4500 kr.
    const Uppgiftsplats& p = Generera(9, {Drag(45, 2, 87)});
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("En procent av ett belopp är #45 kr.# Hur stort är hela beloppet? "));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: ÒHela beloppet är #Ó4500 krÒ# ", NyRad()));
    EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
}

}  // namespace
}  // namespace zok::test
