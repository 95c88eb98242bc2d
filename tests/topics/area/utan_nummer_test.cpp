// Topic 28: the methods no exercise number reaches: 66's answer figure and
// the formula exercises 178 (area) and 179 (perimeter) on a rectangle with
// a corner square cut away, with their figures.

#include "topics/area/area.h"

#include "../figurmomentfixtur.h"

#include "core/slump.h"
#include "core/sokmarken.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cstdint>
#include <map>
#include <set>

namespace zok::test::area {
namespace {

// The square the figures are drawn in. The two offsets are non-zero and unequal, so a figure that
// ignored the current point or swapped the axes would land elsewhere.
constexpr double kW = 4500, kX0 = 700, kY0 = 900;

class AreaUtanNummer : public Figurmomentfixtur {
protected:
    using Figur = void (frmArea::*)(Byte, const QString&, float);
    // Empties the log first, so that Logg() afterwards holds this one figure. The current point
    // must be set before the call, since the method is handed data and width but no position.
    void Rita(Figur f, const QString& data) {
        yta.TömLogg();
        yta.SetCurrentX(kX0);
        yta.SetCurrentY(kY0);
        (Generator<frmArea>().*f)(1, data, kW);
    }
    // Returned by value: a copy taken here outlives the next Rita, which empties the surface's
    // log.
    std::vector<Ritning> Logg() const { return yta.Logg(); }
};

// Exact and order-sensitive. No tolerance is needed, because both drawings start from the same
// point with the same width. Two empty logs count as equal, so the caller must rule out an empty
// one first.
bool Lika(const std::vector<Ritning>& a, const std::vector<Ritning>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].slag != b[i].slag || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 ||
            a[i].y2 != b[i].y2 || a[i].text != b[i].text || a[i].form != b[i].form)
            return false;
    return true;
}

// 66's answer figure is 68's: the trapezoid with its two heights, inside the
// square; 66 itself asks for no answer figure.
TEST_F(AreaUtanNummer, Nr66sÄrHöjdernasFigur) {
    for (const char* data : {"12£4£5£60", "15£7£9£65", "20£13£16£120", "17£9£12£110"}) {
        Rita(&frmArea::Nr66s, QString::fromUtf8(data));
        const auto svar = Logg();
        ASSERT_FALSE(svar.empty());
        FörväntaBläckInom(kX0, kY0, kW, BaraLinjer);
        Rita(&frmArea::Nr68s, QString::fromUtf8(data));
        EXPECT_TRUE(Lika(svar, Logg())) << data;
        Rita(&frmArea::Nr66F, QString::fromUtf8(data));
        EXPECT_LT(Logg().size(), svar.size()) << data;
        int höjd = 0;
        for (const Ritning& r : svar)
            if (r.slag == Ritslag::Text && r.text == QString::fromUtf8(" höjd ")) ++höjd;
        EXPECT_EQ(höjd, 2) << data;
    }
    GenereraMedFrö(28, 66, 3);
    EXPECT_FALSE(Plats(1).HarSvarsfigur);
}

struct Formelfall {
    void (frmArea::*metod)(Byte&, bool);
    bool area;
    const char* rubrik;
    const char* ord;
};

// The header fields and the contents line, written from the window's table.
TEST_F(AreaUtanNummer, FormeluppgifternasHuvud) {
    const Formelfall fall[] = {{&frmArea::Nr178, true, "Ge formel för ritad polygons area  ", "area"},
                               {&frmArea::Nr179, false, "Ge formel för ritad polygons omkrets  ", "omkrets"}};
    Byte nr = 1;
    for (const Formelfall& f : fall) {
        // A marker that the call with true must leave alone: it fills in the version, heading and
        // search marks but writes no exercise text.
        Plats(1).Uppgiftstext = QStringLiteral("kvar");
        (Generator<frmArea>().*f.metod)(nr, true);
        const Uppgiftsplats& p = Plats(1);
        EXPECT_EQ(p.UppgiftVersion, 160704);
        EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8(f.rubrik));
        EXPECT_EQ(p.Sökmärken, SkapaSökmärken(QStringLiteral("312sytYST"), 5, QStringLiteral("C")));
        EXPECT_FALSE(p.MiniräknareTillåten);
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("kvar"));
        // With the flag up the same method writes the contents line in place of the exercise. The
        // flag is shared state, so it goes down again before the next lap.
        Flaggor().KortBeskrivning = true;
        (Generator<frmArea>().*f.metod)(nr, false);
        Flaggor().KortBeskrivning = false;
        EXPECT_EQ(p.Uppgiftstext, Txt("#1. ", QString::fromUtf8(f.rubrik), "# "));
        EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
        EXPECT_EQ(p.Uppgiftsbeskrivning,
                  Txt("En rektangel med ett borttaget hörn visas. Skriv en förenklad formel för polygonens ", f.ord,
                      " utifrån två givna beteckningar på sidor."));
    }
}

// 100 seeds each: the texts as the window writes them, the letter pairs of
// its tables, x = 2.5 y with halves to the even number, and the value of
// part b recomputed from the numbers in the question; the figures stay in
// their square and label the sides with the letters.
TEST_F(AreaUtanNummer, FormeluppgifternaRäknasOm) {
    // The two tables differ in one pair: area has de where perimeter has ef.
    const std::set<QString> areapar{"ab", "bc", "de", "mn", "rs"}, omkretspar{"ab", "bc", "ef", "mn", "rs"};
    // y = 5 gives 12,5 and thus 12, where rounding halves up would give 13; y = 3 and 7 give 7,5
    // and 17,5, which become 8 and 18 either way.
    const std::map<int, int> xAvY{{2, 5}, {3, 8}, {4, 10}, {5, 12}, {6, 15}, {7, 18}};
    Byte nr = 1;
    for (bool area : {true, false}) {
        std::set<QString> sedda;
        for (int frö = 1; frö <= 100; ++frö) {
            StandardSlump().Frö(static_cast<std::uint64_t>(frö));
            if (area) Generator<frmArea>().Nr178(nr, false);
            else Generator<frmArea>().Nr179(nr, false);
            const Uppgiftsplats& p = Plats(1);
            const char* ord = area ? "area" : "omkrets";
            // Seven entries are the whole match and six groups: letter, number and unit, twice.
            // The unit keeps its leading blank, so it can follow a number directly below.
            const QStringList c = Fånga(p.Uppgiftstext, "#(\\w) är (\\d+)( \\w+)# och #(\\w) är (\\d+)( \\w+)\\.# ");
            ASSERT_EQ(c.size(), 7);
            const QString A = c[1], B = c[4], enhet = c[3];
            const long long x = c[2].toLongLong(), y = c[5].toLongLong();
            EXPECT_EQ(c[6], enhet);
            EXPECT_TRUE(enhet == QStringLiteral(" cm") || enhet == QStringLiteral(" dm") || enhet == QStringLiteral(" m"));
            // Must stop here on an unknown y, since at() on the next line throws for a missing
            // key.
            ASSERT_TRUE(xAvY.contains(static_cast<int>(y))) << y;
            EXPECT_EQ(x, xAvY.at(static_cast<int>(y)));
            EXPECT_TRUE((area ? areapar : omkretspar).contains(A + B)) << (A + B).toStdString();
            sedda.insert(A + B);
            EXPECT_EQ(p.Uppgiftstext,
                      Txt("Polygonen är en rektangel med en bortklippt kvadrat. Alla tre korta sidorna i polygonen "
                          "har samma längd. Skriv en formel för polygonens ",
                          ord, " med de givna beteckningarna. ", NyRad(), "Óa/Ò Förenkla formeln så långt som möjligt. ",
                          NyRad(), "Ób/Ò Beräkna figurens ", ord, " med din formel om #", A, " är ", x, enhet, "# och #",
                          B, " är ", y, enhet, ".# ", NyRad()));
            QString svarA, svarB;
            if (area) {
                // Cutting the square B² from a rectangle A+B by 2B leaves 2AB + B². For x = 8 and
                // y = 3 that is 48 + 9 = 57.
                svarA = Txt("#ÓSvar a/ A = 2", A, B, " + ", B, "²Ò# ");
                svarB = Txt("#ÓSvar b/Ò Arean är Ó", 2 * x * y + y * y, enhet, "²Ò# ");
                EXPECT_TRUE(p.Lösningstext.startsWith(QString::fromUtf8("Arean består av en rektangel och en liten kvadrat. ")));
            } else {
                svarA = Txt("#ÓSvar a/ O = 2", A, " + 6", B, "Ò# ");
                // The six sides are A, B, B, B, 2B and A+B, in all 2A + 6B; x = 8 and y = 3 give
                // 16 + 18 = 34. The # marks are placed differently from those in the area answer.
                svarB = Txt("ÓSvar b/Ò #Omkretsen är Ó", 2 * x + 6 * y, enhet, "#Ò ");
                EXPECT_TRUE(p.Lösningstext.startsWith(QStringLiteral("O = #")));
            }
            EXPECT_EQ(p.Svarstext, Txt(svarA, NyRad(), svarB, NyRad()));
            EXPECT_TRUE(p.Lösningstext.contains(svarA) && p.Lösningstext.endsWith(Txt(svarB, NyRad())));
            EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);
            EXPECT_EQ(p.Skrivrader, 0);
            EXPECT_EQ(p.SkärmFaktor, 11);
            const QStringList f = p.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 4);
            EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
            EXPECT_EQ(f[0], A);
            EXPECT_EQ(f[1], B);
            EXPECT_TRUE(f[2] == QStringLiteral("1") || f[2] == QStringLiteral("2"));
            EXPECT_TRUE(f[3].toInt() >= 1 && f[3].toInt() <= 4);

            const Figur fråga = area ? &frmArea::Nr178F : &frmArea::Nr179F;
            const Figur svar = area ? &frmArea::Nr178s : &frmArea::Nr179s;
            for (Figur fig : {fråga, svar}) {
                SCOPED_TRACE(p.FigurParameter.toStdString() + (fig == fråga ? " fråga" : " svar"));
                // Has to precede Rita, so that FörväntaRitlägetTillbaka can tell a figure that
                // restores the drawing state from one that leaves its own behind.
                SättFrämmandeRitläge();
                Rita(fig, p.FigurParameter);
                FörväntaBläckInom(kX0, kY0, kW, BaraLinjer | MedTexter);
                FörväntaRitlägetTillbaka(kX0, kY0);
                QStringList texter;
                for (const Ritning& d : Logg())
                    if (d.slag == Ritslag::Text) texter << d.text;
                // Sorted on both sides because the labels may be drawn in any order. Repeats stay
                // in the list, so the answer figure must show B exactly three times.
                texter.sort();
                QStringList väntat = fig == fråga ? QStringList{A, B}
                                                   : QStringList{A, B, B, B, Txt("2", B), Txt(A, "+", B)};
                väntat.sort();
                EXPECT_EQ(texter, väntat) << p.FigurParameter.toStdString();
                // The six sides of the outline, closed.
                EXPECT_EQ(Linjer().size(), 6u);
            }
            // EXPECT lets the run go on, so without this a general error would be reported again
            // for seed after seed.
            if (HasFailure()) return;
        }
        // Every pair of the table must have turned up at least once within the 100 seeds, and no
        // other.
        EXPECT_EQ(sedda, area ? areapar : omkretspar);
    }
}

}  // namespace
}  // namespace zok::test::area
