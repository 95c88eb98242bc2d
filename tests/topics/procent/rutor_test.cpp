// Reading and marking squares: types 15 to 19, 24 and 28 with their grids.

#include "procent_fixtur.h"

#include "core/figurdata.h"

#include <set>

namespace zok::test {
namespace {

using Rutor = std::vector<std::pair<int, int>>;

// Pairs are (column, row), both counted from 1, and i % kolumner runs through a row before i /
// kolumner moves down. RadFörRad(10, 24) gives two whole rows and then ends at (4, 3). The order
// counts, since the tests compare these vectors element by element.
Rutor RadFörRad(int kolumner, int antal) {
    Rutor r;
    for (int i = 0; i < antal; ++i) r.emplace_back(i % kolumner + 1, i / kolumner + 1);
    return r;
}
// The pairs are still (column, row), but here the row varies fastest. KolumnFörKolumn(5, 17) gives
// three whole columns and ends at i = 16, which is column 4, row 2.
Rutor KolumnFörKolumn(int rader, int antal) {
    Rutor r;
    for (int i = 0; i < antal; ++i) r.emplace_back(i / rader + 1, i % rader + 1);
    return r;
}

TEST_F(Procent, Typ15HälftenAvEttJämntRutnät) {
    // 3 x 3 has an odd number of squares and is drawn again.
    const Uppgiftsplats& p = Generera(15, {Drag(3, 2, 6), Drag(3, 2, 6), Drag(2, 2, 6), Drag(3, 2, 6)});
    // The rejected 3 and 3 leave no trace in the data. The next pair of draws, 2 and 3, becomes
    // the two fields.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("2£3"));
    EXPECT_EQ(p.Lösningstext, Txt("Totalt sex rutor. Tre rutor är markerade, vilket är hälften. ", NyRad(),
                                  "#ÓSvar: 50 % Ò# av rutorna är markerade. ", NyRad()));
    EXPECT_EQ(p.Svarstext, Txt("#ÓSvar: 50 % Ò# av rutorna är markerade. ", NyRad()));
    EXPECT_FALSE(p.HarSvarsfigur);

    // Half of the squares, with the grid over them. Which half follows from
    // the figure data alone: every drawing of the slot (preview, printout)
    // marks the same squares, whatever state the program's numbers are in.
    std::set<Rutor> olika;
    for (int frö = 1; frö <= 20; ++frö) {
        // Reseeding before each drawing puts the shared generator in twenty different states. A
        // figure that drew random numbers while painting would mark different squares and make the
        // set below grow beyond one entry.
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Rita(15, "f", QString::fromUtf8("4£3"));
        Rutor rutor = FylldaRutor(9000, 4, 3);
        ASSERT_EQ(rutor.size(), 6u);
        // std::unique removes neighbouring duplicates, so the squares must be sorted first.
        // Sorting also makes two drawings that mark the same squares in different order count as
        // one entry in the set.
        std::sort(rutor.begin(), rutor.end());
        ASSERT_EQ(std::unique(rutor.begin(), rutor.end()), rutor.end());
        for (const auto& [x, y] : rutor) ASSERT_TRUE(x >= 1 && x <= 4 && y >= 1 && y <= 3);
        olika.insert(rutor);
        ASSERT_EQ(yta.Logg().back().form, Linjeform::Linje);  // the grid drawn last
    }
    EXPECT_EQ(olika.size(), 1u);
}

TEST_F(Procent, Typ16EnEllerTreAvFyra) {
    // 2 of 4 is never asked for.
    const Uppgiftsplats& p = Generera(16, {Drag(2, 1, 3), Drag(1, 1, 3)});
    // The first draw, 2, is rejected and the second gives the 1 in the middle field. In the data
    // for types 16 to 18 the last field goes with the length of the row: 1 with five squares, 2
    // with four and 3 with two.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("4£1£2"));
    EXPECT_EQ(p.Lösningstext,
              Txt("(Totalt fyra rutor. En ruta är markerad. En av fyra kan skrivas ß1÷4¶ som kan förlängas med 25 "
                  "till hundradelar.) ",
                  NyRad(), "#ß1÷4¶ = ß25·1÷25·4¶ = ß25÷100¶  = 25 %# ", NyRad(),
                  "#ÓSvar: 25 %Ò# av rutorna är markerade. ", NyRad()));
    EXPECT_EQ(p.Svarstext, Txt("#ÓSvar: 25 %Ò# av rutorna är markerade. ", NyRad()));

    const Uppgiftsplats& q = Generera(16, {Drag(3, 1, 3)});
    EXPECT_TRUE(q.Lösningstext.contains(QString::fromUtf8("Tre rutor är markerade. Tre av fyra")));
    EXPECT_TRUE(q.Svarstext.contains(QStringLiteral("75 %")));
}

TEST_F(Procent, Typ17Och18RaderAvRutor) {
    const Uppgiftsplats& p = Generera(17, {Drag(4, 1, 4)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("5£4£1"));
    // Four of five squares is extended by 20 to reach hundredths: 20·4 = 80 and 20·5 = 100.
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("#ß4÷5¶ = ß20·4÷20·5¶ = ß80÷100¶  = 80 %# ")));

    // A row of two always has one square marked: 50 %.
    const Uppgiftsplats& q = Generera(18, {Drag(8, 1, 8)});
    EXPECT_EQ(q.FigurParameter, QString::fromUtf8("2£1£3"));
    EXPECT_EQ(q.Svarstext, Txt("#ÓSvar: 50 %Ò# av rutorna är markerade. ", NyRad()));
    EXPECT_TRUE(q.Lösningstext.contains(QString::fromUtf8("(Totalt två rutor. En ruta är markerad. ")));
    Rita(18, "f", q.FigurParameter);
    EXPECT_EQ(FylldaRutor(9000, 2, 1), (Rutor{{1, 1}}));
    // A grid needs one line more than it has rows and one more than it has columns: 1 + 1
    // horizontal and 2 + 1 vertical.
    EXPECT_EQ(Rutnätslinjer(), 2 + 3);

    const Uppgiftsplats& r = Generera(18, {Drag(6, 1, 8), Drag(3, 1, 3)});
    EXPECT_EQ(r.FigurParameter, QString::fromUtf8("4£3£2"));
    // The grid type decides the row; the leftmost squares are marked.
    Rita(16, "F", r.FigurParameter);
    EXPECT_EQ(FylldaRutor(9000, 4, 1), (Rutor{{1, 1}, {2, 1}, {3, 1}}));
    // The first field says 9, yet a row of five is expected, because the last field is 1. The
    // middle field still gives the number of marked squares.
    Rita(17, "f", QString::fromUtf8("9£2£1"));
    EXPECT_EQ(FylldaRutor(9000, 5, 1), (Rutor{{1, 1}, {2, 1}}));
}

TEST_F(Procent, Typ19StörreRutnätFylldaIOrdning) {
    const Uppgiftsplats& p = Generera(19, {Drag(1, 1, 4), Drag(2, 1, 2), Drag(17, 3, 24)});
    // The fields begin with columns, rows and marked squares. The last one sets the direction of
    // filling: 2 runs down the columns and 1 along the rows, as the drawings below show.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("10£5£17£1£2"));
    EXPECT_EQ(p.Lösningstext,
              Txt("(Totalt 50 rutor. 17 rutor är markerade. Sjutton av femtio kan skrivas ß17÷50¶ som kan "
                  "förlängas med 2 till hundradelar.) ",
                  NyRad(), "#ß17÷50¶ = ß2·17÷2·50¶ = ß34÷100¶  = 34 %# ", NyRad(),
                  "#ÓSvar: 34 %Ò# av rutorna är markerade. ", NyRad()));
    Rita(19, "f", p.FigurParameter);
    // Seventeen squares in columns of five fill three columns and the top two squares of the
    // fourth.
    EXPECT_EQ(FylldaRutor(9000, 10, 5), KolumnFörKolumn(5, 17));

    Rita(19, "f", QString::fromUtf8("10£5£20£1£1"));   // whole rows and nothing else
    EXPECT_EQ(FylldaRutor(9000, 10, 5), RadFörRad(10, 20));
    Rita(19, "f", QString::fromUtf8("10£5£3£1£1"));    // only the start of the top row
    EXPECT_EQ(FylldaRutor(9000, 10, 5), (Rutor{{1, 1}, {2, 1}, {3, 1}}));
    Rita(19, "f", QString::fromUtf8("5£5£10£2£2"));    // whole columns
    EXPECT_EQ(FylldaRutor(9000, 5, 5), KolumnFörKolumn(5, 10));
}

TEST_F(Procent, Typ24TvåRutorGerFemtioProcent) {
    const Uppgiftsplats& p = Generera(24, {Drag(3, 1, 3)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("2£1£3"));
    // Question and answer share the same data, so the letter passed to Rita decides whether the
    // squares are marked: "s" fills one square below, while "f" leaves the grid empty.
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_EQ(p.Uppgiftstext, Txt("Markera #50 %# av dessa rutor. ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt("(Totalt 2 rutor. ", NyRad(), "#50 %  = ß50÷100¶# ", NyRad(),
                                  "Förkorta med 50 till  nämnaren 2.) ", NyRad(),
                                  "#50 % = ß50÷100¶ = ß50/50 ÷100/50¶ = ß1÷2¶ # ", NyRad(),
                                  "(Markera en av de två rutorna.) ", NyRad(), NyRad()));
    EXPECT_EQ(p.Svarstext, QString());

    Rita(24, "s", p.FigurParameterSvar);
    EXPECT_EQ(FylldaRutor(9000, 2, 1), (Rutor{{1, 1}}));
    Rita(24, "f", p.FigurParameter);
    EXPECT_TRUE(FylldaRutor(9000, 2, 1).empty());
    EXPECT_EQ(Rutnätslinjer(), 2 + 3);

    std::set<int> fyra;
    for (int frö = 1; frö <= 200; ++frö) {
        // The fields are numbered from 1: field 3 is the grid type and field 2 the number of
        // marked squares. Type 2 picks out the rows of four, where a 2 in field 2 would mean 50 %.
        const Figurdata d(GenereraMedFrö(24, frö).FigurParameter);
        if (d.TalSomByte(3) == 2) fyra.insert(d.TalSomByte(2));
    }
    // Set equality demands that both counts turn up within the 200 seeds, besides ruling out other
    // counts.
    EXPECT_EQ(fyra, (std::set<int>{1, 3}));  // 25 % or 75 %, never 50 %
}

TEST_F(Procent, Typ28FyllerRadVisEllerKolumnVis) {
    const Uppgiftsplats& p = Generera(28, {Drag(1, 1, 4), Drag(1, 1, 2), Drag(24, 3, 24)});
    // The question's data holds just the size of the grid. The answer's data adds the number of
    // squares, 24 of 50 for 48 %, and the fields that steer the filling.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("10£5"));
    EXPECT_EQ(p.FigurParameterSvar, QString::fromUtf8("10£5£24£1£1"));
    EXPECT_EQ(p.Uppgiftstext, Txt("Markera #48 %# av de här rutorna. ", NyRad()));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("Förkorta med 2 till femtiondelar.)  ", NyRad())));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("ß48/2 ÷100/2¶ = ß24÷50¶ #")));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("(Markera tjugofyra av de femtio rutorna.) ")));
    EXPECT_EQ(p.Svarstext, QString());

    Rita(28, "s", p.FigurParameterSvar);
    EXPECT_EQ(FylldaRutor(9000, 10, 5), RadFörRad(10, 24));
    Rita(28, "s", QString::fromUtf8("10£5£24£1£2"));
    EXPECT_EQ(FylldaRutor(9000, 10, 5), KolumnFörKolumn(5, 24));
    Rita(28, "f", p.FigurParameter);
    EXPECT_TRUE(FylldaRutor(9000, 10, 5).empty());
    EXPECT_EQ(Rutnätslinjer(), 6 + 11);

    const Uppgiftsplats& q = Generera(28, {Drag(2, 1, 4), Drag(2, 1, 2), Drag(5, 3, 12)});
    // Dividing the hundredths by 4 gives twenty-fifths, as 100/4 = 25.
    EXPECT_TRUE(q.Lösningstext.contains(Txt("Förkorta med 4 till tjugofemtedelar.) ", NyRad())));
}

// Every figure of the topic draws inside its square, from wherever the page
// writer puts the position, and gives the position back.
TEST_F(Procent, FigurernaRitarInomSinKvadrat) {
    // The start is away from zero and differs between x and y. A figure drawn from the page origin
    // falls outside the bounds, and swapped coordinates show when the position is read back.
    const double x0 = 1350, y0 = 2500, bredd = 2700;
    for (int typ : {4, 6, 7, 15, 16, 17, 18, 19, 24, 28})
        for (int frö = 1; frö <= 10; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            for (const auto& [bild, data] : {std::pair{"f", p.FigurParameter}, {"s", p.FigurParameterSvar}}) {
                // A slot may lack one of its two figures, and its data is then not drawn. Without
                // this skip the check for a non-empty log would judge a figure that the slot does
                // not claim to have.
                if ((*bild == 'f' && !p.HarFigur) || (*bild == 's' && !p.HarSvarsfigur)) continue;
                // The log is emptied for each figure, so lines left by the previous one can
                // neither satisfy the non-empty check nor be measured again.
                yta.TömLogg();
                yta.SetCurrentX(x0);
                yta.SetCurrentY(y0);
                KörUppgift(47, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data,
                           static_cast<float>(bredd));
                ASSERT_FALSE(yta.Logg().empty()) << typ << bild;
                for (const Ritning& r : yta.Logg()) {
                    // The bounds below look at two end points, which is enough for a line. Another
                    // kind of drawing could reach outside them, so it is refused here.
                    ASSERT_EQ(r.slag, Ritslag::Linje);
                    for (double x : {r.x1, r.x2}) ASSERT_TRUE(x >= x0 && x <= x0 + bredd) << typ << bild << " x " << x;
                    for (double y : {r.y1, r.y2}) ASSERT_TRUE(y >= y0 && y <= y0 + bredd) << typ << bild << " y " << y;
                }
                EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0));
                EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y0));
            }
        }
}

}  // namespace
}  // namespace zok::test
