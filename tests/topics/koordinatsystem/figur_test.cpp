// Every figure of topic 40 draws inside its square at any width a column
// gives it, from wherever the page writer puts the position, and leaves the
// position and a line width of 1 behind; a slot's figure is the same every
// time it is drawn; variants asked for together are told apart.

#include "koordinatsystem_fixtur.h"

#include <set>
#include <tuple>

namespace zok::test {
namespace {

TEST_F(Koordinat, BläckInomKvadraten) {
    for (int typ = 1; typ <= 27; ++typ) {
        if (typ == 25) continue;
        for (int frö = 1; frö <= 6; ++frö) {
            GenereraMedFrö(typ, frö);
            for (double b : {1500.0, 2400.0, 3600.0, 5000.0, 7200.0, 9000.0})
                for (const char* bild : {"f", "s"}) {
                    SCOPED_TRACE(testing::Message() << "uppgift " << typ << bild << " frö " << frö << " bredd " << b);
                    const double x0 = 300 + 37 * frö, y0 = 1200 + 91 * frö;
                    const Logg l = Rita(typ, bild, b, x0, y0);
                    ASSERT_FALSE(l.empty());
                    InomKvadraten(l, x0, y0, b);
                    EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0));
                    EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y0));
                    EXPECT_EQ(yta.DrawWidth(), 1);
                }
        }
    }
}

// A figure reads only its data: drawn twice, and drawn after other
// exercises were generated, it is the same.
TEST_F(Koordinat, FigurenÄrDensammaVarjeGång) {
    for (int typ : {1, 5, 7, 17, 26}) {
        GenereraMedFrö(typ, 11);
        const Uppgiftsplats sparad = Plats(1);
        const Logg första = Rita(typ, "s");
        GenereraMedFrö(typ, 12);
        Plats(1) = sparad;
        const Logg andra = Rita(typ, "s");
        ASSERT_EQ(första.size(), andra.size()) << typ;
        for (std::size_t i = 0; i < första.size(); ++i) {
            EXPECT_EQ(första[i].x1, andra[i].x1);
            EXPECT_EQ(första[i].y2, andra[i].y2);
            EXPECT_EQ(första[i].text, andra[i].text);
        }
    }
}

// The exercise window drops a variant whose question, short answer and
// figure data all equal an earlier one's. Every type but 3 writes an empty
// short answer, so the figure data tells the variants apart: five draws of
// types 1, 7 and 26 are five different exercises; type 25 has only two.
TEST_F(Koordinat, VarianterSkiljsÅtAvFigurdata) {
    const auto nyckel = [](const Uppgiftsplats& p) {
        return std::make_tuple(p.Uppgiftstext, p.Svarstext, p.FigurParameter, p.FigurParameterSvar);
    };
    for (int typ : {1, 7, 26}) {
        std::set<std::tuple<QString, QString, QString, QString>> olika;
        StandardSlump().Frö(5);
        for (int i = 0; i < 5; ++i) {
            KörUppgift(40, static_cast<Byte>(typ), 1, false);
            EXPECT_EQ(Plats(1).Svarstext, QString());
            olika.insert(nyckel(Plats(1)));
        }
        EXPECT_EQ(olika.size(), 5u) << typ;
    }
    std::set<std::tuple<QString, QString, QString, QString>> origo;
    for (int frö = 1; frö <= 20; ++frö) origo.insert(nyckel(GenereraMedFrö(25, frö)));
    EXPECT_EQ(origo.size(), 2u);
}

}  // namespace
}  // namespace zok::test
