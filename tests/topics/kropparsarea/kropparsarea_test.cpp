// Topic 32, surface areas of solids: the dispatcher, the worked cases, the
// answers recomputed from the question's numbers with the 3,14 the rows
// write (the sphere of 5 with the full pi), and the figures: the unrolled
// tube keeps its circumference to height, the cone its radius to slant
// height, ink inside the square.

#include "topics/kropparsarea/kropparsarea.h"

#include "../figurmomentfixtur.h"

#include "core/figurdata.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zok::test::kropparsarea {
namespace {

// Each test generates a question at topic 32, either from scripted draws whose texts and figure
// strings are known by hand, or from a run of seeds. In the seeded runs the measures are read back
// from the figure string or the question text, the area is computed afresh, and the printed answer
// is compared with it through TreSiffror. Figures are drawn from the stored figure strings onto a
// recording surface, whose log then shows what was drawn. A change of wording, field order or
// markup in the generator therefore has to be followed here.
constexpr int kMoment = 32;
// Side of the figures' square. BläckInomRutanOchLägetÅterställt bounds the ink with the same value
// that Rita draws with, so the two must stay equal.
constexpr double kB = 9000;

class KropparsArea : public Figurmomentfixtur {
protected:
    static Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    void Rita(int typ, const char* bild, const QString& data, double x0 = 0, double y0 = 0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, kB);
    }
};

// A text rounded to three significant digits lies within half a unit of its
// last digit from the exact value.
::testing::AssertionResult TreSiffror(const QString& text, double exakt) {
    const double skrivet = QString(text).replace(u',', u'.').toDouble();
    // The unit follows the size of the exact value, which must be positive for log10. For 593,46
    // the logarithm's floor is 2, so the unit is 1 and 593 passes with 0,46 off; for 6,16 the unit
    // is 0,01. The extra 1e-9 lets exact halves through despite binary rounding.
    const double enhet = std::pow(10, std::floor(std::log10(exakt)) - 2);
    if (std::abs(skrivet - exakt) <= enhet / 2 + 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text.toStdString() << " är inte " << exakt << " med tre siffror";
}

TEST_F(KropparsArea, DispatcherenFöljerTabellen) {
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // 0 and 7 lie just outside the types 1 to 6; the marker text shows that neither writes to the
    // place.
    for (int nr : {0, 7}) KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    // For each type, whether the question (f) and the answer (s) have a figure. The flags on the
    // place and the actual drawing must agree. Type 1 draws its question figure and then expects
    // an empty log for the answer, so each Rita has to start from a cleared log.
    struct Fall { int typ; bool f, s; } fall[] = {{1, true, false}, {2, true, true}, {3, true, true},
                                                    {4, true, false}, {5, false, false}, {6, true, false}};
    for (const Fall& c : fall) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, c.typ, c.typ);
        EXPECT_EQ(p.HarFigur, c.f) << c.typ;
        EXPECT_EQ(p.HarSvarsfigur, c.s) << c.typ;
        Rita(c.typ, "F", p.FigurParameter);
        EXPECT_EQ(!yta.Logg().empty(), c.f) << c.typ;
        Rita(c.typ, "S", p.FigurParameterSvar);
        EXPECT_EQ(!yta.Logg().empty(), c.s) << c.typ;
    }
    for (int typ = 1; typ <= 6; ++typ) {
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << typ;
    }
    // A short description holds just the place's number and the title, without figures. The flag
    // is set back by hand below; the checks in between are EXPECTs, which don't leave the test
    // early.
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 3, 12, false);
    EXPECT_EQ(Plats(12).Uppgiftstext, QStringLiteral("#12. Area på kon  # "));
    EXPECT_FALSE(Plats(12).HarFigur || Plats(12).HarSvarsfigur);
    Flaggor().KortBeskrivning = false;
}

TEST_F(KropparsArea, Nr1PapperetTillPaketet) {
    // The box is 10 by 4 by 3, so the paper is 2·(40 + 30 + 12) = 164.
    const Uppgiftsplats& p = Generera(1, {Drag(3, 1, 21), Drag(10, 9, 13), Drag(4, 3, 5), Drag(3, 3, 5)});
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("Översidan: #A = 10 · 4 = 40# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("Framsidan: #A = 10 · 3 = 30# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("Högra lilla sidan:  #A = 4 · 3 = 12# ")));
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("#minst Ó164 dm²Ò#")));
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("10£4£3"));
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 1, frö);
        const Figurdata f(q.FigurParameter);
        const long long l = f.TalSomHeltal(1), b = f.TalSomHeltal(2), h = f.TalSomHeltal(3);
        EXPECT_NE(b, h);
        // The Ó directly before the number pins its first digit, so an answer of 164 can't pass
        // for 64.
        EXPECT_TRUE(q.Svarstext.contains(Txt("Ó", 2 * (l * b + l * h + b * h), " dm²Ò")));
    }
}

TEST_F(KropparsArea, Nr2CylinderntsArea) {
    // Radius 5 and height 20: two ends of 78,50 and a side of 628,00 make 785. The answer figure's
    // string carries the height, the circumference and the unit.
    const Uppgiftsplats& p = Generera(2, {Drag(5, 3, 7), Drag(20, 15, 30), Drag(1, 1, 3)});
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("3,14·5·5=78,50# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("2·3,14·5=31,40# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("31,40·20 = 628,00# ")));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean är Óungefär 785 cm²Ò # ", NyRad()));
    EXPECT_EQ(p.FigurParameterSvar, QString::fromUtf8("20£31,4£ cm"));
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 2, frö);
        const Figurdata f(q.FigurParameter);
        // The question's figure string has the height before the radius, the reverse of the order
        // of the draws above.
        const double h = f.TalSomHeltal(1), r = f.TalSomHeltal(2);
        const QStringList a = Fånga(q.Svarstext, "Óungefär ([\\d,]+) ");
        if (a.size() > 1) { EXPECT_TRUE(TreSiffror(a[1], 2 * 3.14 * r * r + 2 * 3.14 * r * h)); }
    }
}

TEST_F(KropparsArea, Nr3KonensArea) {
    // Radius 9 and slant height 12. The unrolled side is a sector of a circle with radius 12, and
    // its share of that circle is 9/12 = 0,75, hence the 270 degrees first in the answer figure's
    // string.
    const Uppgiftsplats& p = Generera(3, {Drag(9, 7, 14), Drag(12, 11, 20), Drag(2, 1, 3)});
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("Óungefär 593 dm²Ò # ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#Tot A Ã 339,1+254,3 Ã 593# ")));
    // Roundings are written with Ã, exact values with =.
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#Botten A Ã3,14·9^2» Ã 254,3# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#O(þd)Ã 3,14·2·12 = 75,36# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("¶ Ã 0,7500 (= 75,00%)")));
    EXPECT_EQ(p.FigurParameterSvar, QString::fromUtf8("270£ dm£12"));
    // The exact angles 360·r/s all end in a half: 202,5, 247,5 and 157,5. Rounding halves up, down
    // or to even doesn't give all three expected values, so a rewrite of the angle's calculation,
    // even just its order or precision, can break a case.
    struct Fall { int r, s, v; } fall[] = {{9, 16, 202}, {11, 16, 248}, {7, 16, 157}};
    for (const Fall& f : fall) {
        // The slant height's lower limit depends on the radius just drawn, so the scripted range
        // must be built from r as well.
        const Uppgiftsplats& q = Generera(3, {Drag(f.r, 7, 14), Drag(f.s, f.r + 2, 20), Drag(1, 1, 3)});
        EXPECT_EQ(Figurdata(q.FigurParameterSvar).TalSomHeltal(1), f.v) << f.r << " " << f.s;
    }
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 3, frö);
        const QStringList c = Fånga(q.Uppgiftstext, "bottenytan är #(\\d+) .*överallt #(\\d+) ");
        const QStringList a = Fånga(q.Svarstext, "Óungefär ([\\d,]+) ");
        if (c.size() < 3 || a.size() < 2) continue;
        const double r = H(c[1]), s = H(c[2]);
        // With s = 2r the sector would be exactly a half circle, 180 degrees; no seed may give
        // that.
        EXPECT_NE(s, 2 * r);
        EXPECT_TRUE(TreSiffror(a[1], 3.14 * r * s + 3.14 * r * r));
    }
}

TEST_F(KropparsArea, Nr5Och6KlotetsArea) {
    // Radius 3 gives 4·9 = 36 pi, about 113,1 mm², which is 1,13 cm².
    const Uppgiftsplats& p = Generera(5, {Drag(1, 1, 3), Drag(3, 3, 9)});
    EXPECT_EQ(p.Svarstext, QStringLiteral("ÓSvar:Ò Arean är #Ó36þ mm^2»# # Ã 1,13 cm^2»Ò# #(Ã 113 mm^2»).# "));
    // r 7: 196 pi is 615,75, so 616 and 6,16.
    EXPECT_TRUE(Generera(5, {Drag(1, 1, 3), Drag(7, 3, 9)}).Svarstext.contains(
        QStringLiteral("# Ã 6,16 cm^2»Ò# #(Ã 616 mm^2»)")));
    const Uppgiftsplats& q = Generera(6, {Drag(5, 5, 30), Drag(2, 1, 3)});
    EXPECT_TRUE(q.Lösningstext.contains(QStringLiteral("#A Ã 4·3,14·5^2» = 314,00# ")));
    EXPECT_TRUE(q.Svarstext.contains(QStringLiteral("Óungefär #314 dm²Ò # ")));
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& a = GenereraMedFrö(kMoment, 5, frö);
        const QStringList c = Fånga(a.Uppgiftstext, "radien (\\d+)");
        // Captures the whole factor before þ and the rounded mm² value in the parenthesis; the
        // factor is compared exactly, the value to three digits.
        const QStringList s = Fånga(a.Svarstext, "#Ó(\\d+)þ.*#\\(Ã ([\\d,]+) ");
        if (c.size() < 2 || s.size() < 3) continue;
        EXPECT_EQ(H(s[1]), 4 * H(c[1]) * H(c[1]));
        // The choice of pi matters here: for radius 7, 3,14 would give 615,44 and the correct
        // answer 616 would be refused.
        EXPECT_TRUE(TreSiffror(s[2], 4 * std::numbers::pi * H(c[1]) * H(c[1])));
        const Uppgiftsplats& b = GenereraMedFrö(kMoment, 6, frö);
        const double r = Figurdata(b.FigurParameter).TalSomHeltal(1);
        const QStringList t = Fånga(b.Svarstext, "Óungefär #([\\d,]+) ");
        if (t.size() > 1) { EXPECT_TRUE(TreSiffror(t[1], 4 * 3.14 * r * r)); }
    }
}

// The unrolled tube: its drawn base to height is the circumference read
// back from the string (31 for "31,4") to the height.
TEST_F(KropparsArea, Nr2sRektangelnHållerProportionerna) {
    Rita(2, "s", QString::fromUtf8("20£31,4£ cm"));
    // The box starts inside out, so the first line found sets every edge. Only horizontal and
    // vertical lines count towards it.
    double x0 = 1e18, x1 = -1e18, y0 = 1e18, y1 = -1e18;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Linje && (r.x1 == r.x2 || r.y1 == r.y2)) {
            x0 = std::min({x0, r.x1, r.x2}), x1 = std::max({x1, r.x1, r.x2});
            y0 = std::min({y0, r.y1, r.y2}), y1 = std::max({y1, r.y1, r.y2});
        }
    // If no such line was recorded the difference is still negative, and the test stops here
    // before dividing.
    ASSERT_GT(y1 - y0, 0);
    // 31/20 is 1,55; a rectangle with its sides swapped would give about 0,65.
    EXPECT_NEAR((x1 - x0) / (y1 - y0), 31.0 / 20, 0.03);
}

TEST_F(KropparsArea, BläckInomRutanOchLägetÅterställt) {
    // An origin away from zero exposes a figure that ignores the current position, since its ink
    // would fall outside the square.
    const double x0 = 1000, y0 = 2000;
    for (int typ = 1; typ <= 6; ++typ)
        for (int frö = 1; frö <= 8; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö * 11 + typ);
            // Both pictures are drawn for every type, even those without a figure such as type 5,
            // so a call that draws nothing must leave the drawing state as it was too.
            for (const char* bild : {"f", "s"}) {
                SCOPED_TRACE(testing::Message() << typ << bild << " frö " << frö);
                // Must come before Rita: the state set here is what the check after the drawing
                // expects to find again.
                SättFrämmandeRitläge();
                Rita(typ, bild, bild[0] == 'f' ? p.FigurParameter : p.FigurParameterSvar, x0, y0);
                FörväntaRitlägetTillbaka(x0, y0);
                FörväntaBläckInom(x0, y0, kB, BaraLinjer);
            }
        }
}

}  // namespace
}  // namespace zok::test::kropparsarea
