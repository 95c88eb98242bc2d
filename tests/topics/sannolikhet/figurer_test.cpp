// The probability topic's figures on the recording surface: the framed
// squares of the dice grids are exactly the favourable outcomes, the
// wheel's hatched sectors add up to the winning angle, the trees have their
// branches, and every figure keeps its ink inside its square.

#include "../figurmomentfixtur.h"
#include "sannolikhet_hjalp.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace zok::test::sannolikhet {
namespace {

// Draws the topic's figures on a surface that logs each line, text and circle, and judges the
// figures from that log. Rita empties the log and draws one figure from its data string; Ramar,
// Texter and InomRutan then read what it left, so they describe the latest drawing only. Some
// tests pass hand-written data, others take the data from an exercise generated with a seed and
// work out the expected figure from its question text.
constexpr int kMoment = 50;
constexpr float kW = 4200;   // 7 squares of 600

using Rutor = std::set<std::pair<int, int>>;

class SannolikhetFigurer : public Figurmomentfixtur {
protected:
    // Draws from the origin, so logged coordinates can be compared directly with 0 and W. The same
    // data goes in as both question and answer data, so it reaches the figure whichever of the two
    // the letter in bild asks for.
    void Rita(int typ, const char* bild, const QString& data, float W = kW) {
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data, W);
    }
    // The squares (column, row) whose frame was drawn: the frame's top line
    // lies a tenth of a square below the square's top.
    Rutor Ramar() const {
        Rutor r;
        const double h = kW / 7;
        for (const Ritning& d : yta.Logg()) {
            // Only a horizontal line drawn to the right can be a frame's top; the other lines,
            // texts and circles are passed over.
            if (d.slag != Ritslag::Linje || d.y1 != d.y2 || d.x2 <= d.x1) continue;
            const double iy = std::fmod(d.y1, h), ix = std::fmod(d.x1, h);
            // With squares of 600, a top line starting at (660, 660) leaves the remainders 60 and
            // 60, a tenth of a square, and 660 / 600 cut to 1 plus 1 gives column 2, row 2. The
            // margin of 2 absorbs rounding in the coordinates. The squares are measured from kW,
            // so the figure must have been drawn at that width.
            if (std::abs(iy - 0.1 * h) < 2 && std::abs(ix - 0.1 * h) < 2)
                r.insert({static_cast<int>(d.x1 / h) + 1, static_cast<int>(d.y1 / h) + 1});
        }
        return r;
    }
    // Counts whole texts that equal t, so a search for 7 does not count a 17.
    int Texter(const QString& t) const {
        int n = 0;
        for (const Ritning& d : yta.Logg()) n += d.slag == Ritslag::Text && d.text == t;
        return n;
    }
    // Lines and circles may pass the edge by one unit for rounding. A text is judged by its start
    // point, and a sector by its full circle.
    void InomRutan(const char* vem, float W = kW) const {
        for (const Ritning& r : yta.Logg()) {
            if (r.slag == Ritslag::Linje) {
                for (double v : {r.x1, r.x2, r.y1, r.y2}) EXPECT_TRUE(v >= -1 && v <= W + 1) << vem << " " << v;
            } else if (r.slag == Ritslag::Text) {
                EXPECT_TRUE(r.x1 >= -1 && r.x1 <= W && r.y1 >= -1 && r.y1 <= W) << vem << " «" << r.text.toStdString();
            } else if (r.slag == Ritslag::Cirkel) {
                EXPECT_TRUE(r.x1 - r.radie >= -1 && r.x1 + r.radie <= W + 1 && r.y1 - r.radie >= -1 &&
                            r.y1 + r.radie <= W + 1)
                    << vem;
            }
        }
    }
};

TEST_F(SannolikhetFigurer, RamarnaÄrDeGynnsammaUtfallen) {
    struct Fall {
        int typ;
        const char* data;
        Rutor ramar;
    };
    // Row and column 1 hold the headers, so a die's face a stands in square a + 1: the sum 7
    // starts with 1 and 6 in {2, 7}. For type 15 a leading 1 means at most and 0 at least, and 13
    // is a sum no pair can give, so no frame is expected.
    const std::vector<Fall> fall = {
        {14, "7", {{2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}}},
        {14, "2", {{2, 2}}},
        {14, "12", {{7, 7}}},
        {14, "13", {}},
        {15, "1£3", {{2, 2}, {3, 2}, {2, 3}}},
        {15, "0£11", {{7, 6}, {6, 7}, {7, 7}}},
        {16, "2£0", {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
        {17, "5", {{2, 7}, {7, 2}}},
    };
    for (const Fall& f : fall) {
        Rita(f.typ, "s", QString::fromUtf8(f.data));
        EXPECT_EQ(Ramar(), f.ramar) << f.typ << " " << f.data;
        InomRutan(f.data);
    }
    Rita(16, "s", QStringLiteral("1£4"));
    const Rutor r = Ramar();
    // Exactly one die shows a four: five squares in column 5 and five in row 5, with the double
    // four at (5, 5) left out.
    EXPECT_EQ(r.size(), 10u);
    for (const auto& [c, rad] : r) EXPECT_TRUE((c == 5) != (rad == 5)) << c << "," << rad;
    // The question grid frames its twelve headers and writes the 36 sums.
    Rita(14, "F", QString());
    EXPECT_EQ(Ramar().size(), 12u);
    // A header lies in the first column or the first row but not in both, so the corner must stay
    // unframed.
    for (const auto& [c, rad] : Ramar()) EXPECT_TRUE((c == 1) != (rad == 1));
    EXPECT_EQ(Texter(QStringLiteral("7")), 6);   // the sum 7 six times, no face 7
    EXPECT_EQ(Texter(QStringLiteral("12")), 1);
}

TEST_F(SannolikhetFigurer, GenereradeUppgifternasRamarStämmerMedFrågan) {
    for (int typ = 14; typ <= 17; ++typ)
        for (int frö = 1; frö <= 40; ++frö) {
            // A copy, so that the drawing call below cannot change the question that is read
            // afterwards.
            const Uppgiftsplats p = GenereraMedFrö(kMoment, typ, frö);
            Rita(typ, "s", p.FigurParameterSvar);
            const Rutor r = Ramar();
            const QString& q = p.Uppgiftstext;
            Rutor väntade;
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= 6; ++b) {
                    bool ja = false;
                    if (typ == 14) ja = a + b == H(Fånga(q, "ger summan (\\d+)\\?")[1]);
                    if (typ == 15) {
                        const auto f = Fånga(q, "ögonsumman (högst|minst) (\\d+),");
                        ja = f[1] == QStringLiteral("högst") ? a + b <= H(f[2]) : a + b >= H(f[2]);
                    }
                    if (typ == 16)
                        ja = q.contains(QStringLiteral("lika många"))
                                 ? a == b
                                 : (a == Sida(Fånga(q, "är en ([^ ?]+)\\? ")[1])) != (b == Sida(Fånga(q, "är en ([^ ?]+)\\? ")[1]));
                    // An unreadable word gives -1, which no difference equals; the expected set is
                    // then empty and the comparison shows it.
                    if (typ == 17) ja = std::abs(a - b) == Talord(Fånga(q, "visar ([^ ]+) ´´")[1]);
                    if (ja) väntade.insert({a + 1, b + 1});
                }
            EXPECT_EQ(r, väntade) << typ << " frö " << frö;
            // The solution must also state how many favourable outcomes there are.
            EXPECT_TRUE(p.Lösningstext.contains(Txt(static_cast<int>(väntade.size()))));
        }
}

TEST_F(SannolikhetFigurer, HjuletsSkrafferadeSektorerGerVinstvinkeln) {
    for (int frö = 1; frö <= 30; ++frö) {
        const Uppgiftsplats p = GenereraMedFrö(kMoment, 22, frö);
        const auto f = Fånga(p.Uppgiftstext, "vinklarna (\\d+) grader, (\\d+) grader  och (\\d+) grader");
        const double T = static_cast<double>(H(f[1]) + H(f[2]) + H(f[3]));
        Rita(22, "f", p.FigurParameter);
        double skrafferat = 0;
        int sektorer = 0;
        std::vector<double> starter;
        for (const Ritning& r : yta.Logg()) {
            // Circles without both a start and an end angle are not sectors and are left out.
            if (r.slag != Ritslag::Cirkel || !r.start || !r.slut) continue;
            ++sektorer;
            double v = std::abs(*r.slut) - std::abs(*r.start);
            // A sector that passes the zero direction ends at a smaller angle than it starts: 350
            // to 20 degrees gives -330, and a full turn added makes it 30.
            if (v < 0) v += 2 * std::numbers::pi;
            if (r.läge.fyllning == static_cast<Fyllning>(6)) skrafferat += v;
            starter.push_back(*r.start);
        }
        EXPECT_EQ(sektorer, 6);
        EXPECT_NEAR(skrafferat * 180 / std::numbers::pi, T, 0.01) << frö;
        InomRutan("hjul");
        // Drawn again from the same data, the wheel stands the same way.
        Rita(22, "f", p.FigurParameter);
        std::vector<double> igen;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Cirkel && r.start) igen.push_back(*r.start);
        // Compared exactly: the same data must lead to the same calculation, so a start angle
        // drawn anew at each drawing would fail here.
        EXPECT_EQ(igen, starter);
    }
}

TEST_F(SannolikhetFigurer, TrädensGrenar) {
    Rita(3, "f", QStringLiteral("F£P"));
    EXPECT_EQ(Texter(QStringLiteral("F")), 7);   // 1 + 2 + 4 first branches
    EXPECT_EQ(Texter(QStringLiteral("P")), 7);
    InomRutan("3f");
    // Two steps with three and two branches: 1, x and 2 stand once each, and träff and bom once
    // under each of them.
    Rita(4, "s", QString::fromUtf8("2£3£2@£1££x££2££träff££bom££träff££bom££träff££bom£"));
    EXPECT_EQ(Texter(QStringLiteral("x")), 1);
    EXPECT_EQ(Texter(QString::fromUtf8("träff")), 3);
    EXPECT_EQ(Texter(QStringLiteral("bom")), 3);
    InomRutan("4s");
    for (int frö = 1; frö <= 10; ++frö) {
        const Uppgiftsplats p = GenereraMedFrö(kMoment, 4, frö);
        Rita(4, "s", p.FigurParameterSvar);
        InomRutan("4s");
        // An empty log would pass InomRutan without a single check, so something must have been
        // drawn.
        EXPECT_FALSE(yta.Logg().empty());
    }
}

}  // namespace
}  // namespace zok::test::sannolikhet
