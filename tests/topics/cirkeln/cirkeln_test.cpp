// Topic 30, the circle: the dispatcher, the worked cases, answer checks that
// recompute every computed answer from the question or the figure string,
// and the figures on the recording surface (the inscribed angle half the
// central angle, the centre inside or outside, the clock chords at the hour
// points, the quadrilateral's corner order, ink inside the square and the
// surface state given back).

#include "topics/cirkeln/cirkeln.h"

#include "../figurmomentfixtur.h"
#include "../strackgenomruta.h"

#include "core/figurdata.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace zok::test::cirkeln {
namespace {

// Passed to each generate, run and draw call in these tests. The type number alone tells the tasks
// apart.
constexpr int kMoment = 30;
// The side of the square handed to Rita. The expected geometry below is derived from it: with 9000
// the centre is (4500, 4500) and the radius 0.435 * 9000 = 3915.
constexpr double kB = 9000;
constexpr double kPi = std::numbers::pi;

// Binds the topic number and the side of the square, so a test states just the type, the draws and
// the figure string. A figure test calls Rita first and then reads what was recorded, through yta
// or Linjer.
class Cirkeln : public Figurmomentfixtur {
protected:
    // The draws are tied to the order in which the generator asks for them, each a value with its
    // range. Type 5 takes its 0 or 1 as the second draw, type 8 as the third, so a reordered
    // generator needs reordered lists here.
    static Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    // The tests rely on a fresh log after each call: the inscribed angle test draws "f" and then
    // "s" and expects exactly two radii each time.
    void Rita(int typ, const char* bild, const QString& data, double x0 = 0, double y0 = 0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, kB);
    }
    // Every line drawn, dashed ones included.
    std::vector<Ritning> Linjer() const {
        // Copies in drawing order. Both matter: the clock test reads its chords from the end of
        // the list and the quadrilateral test its sides from the start. The backgrounds of texts
        // are recorded with the same kind, so a caller that wants strokes alone must also look at
        // the form.
        std::vector<Ritning> v;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje) v.push_back(r);
        return v;
    }
};

// "3,14" -> 3.14 and "27,5" -> 27.5.
double Dec(const QString& s) { return QString(s).replace(u',', u'.').toDouble(); }
// A value written with three significant digits lies within half a unit of
// its last digit from the exact value (16 pi = 50,27 is 50,3 and not 50,2).
::testing::AssertionResult TreSiffror(double skrivet, double exakt) {
    // The unit comes from the exact value, not the written one. For 50,27 the logarithm is 1,70,
    // its floor 1, and the unit 10^-1 = 0,1. Near a power of ten this still holds: 99,96 also has
    // the unit 0,1, so a written 100 is off by 0,04 and passes.
    const double enhet = std::pow(10, std::floor(std::log10(std::abs(exakt))) - 2);
    // The small addition absorbs binary rounding when the difference lies right on half a unit.
    if (std::abs(skrivet - exakt) <= enhet / 2 + 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << skrivet << " är inte " << exakt << " med tre siffror";
}

// Texts are preset to a marker and flags to the opposite of the expected value, so that a call
// that writes nothing can be told from one that writes.
TEST_F(Cirkeln, DispatcherenFöljerTabellen) {
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // 0 and 28 lie just outside the types 1 to 27, and 41 is a figure number without an exercise.
    // One check after the loop is enough, since the marker is not set again between the calls.
    for (int nr : {0, 28, 41}) KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    // Figure letters without a figure method draw nothing.
    for (int typ : {3, 5, 6, 7, 8, 9, 10, 11}) {
        // Both cases of each letter are tried because the dispatcher takes capitals too, as the
        // "S" for type 1 further down shows.
        for (const char* b : {"f", "F", "s", "S"}) {
            Rita(typ, b, QStringLiteral("1£2£3"));
            EXPECT_TRUE(yta.Logg().empty()) << typ << b;
        }
    }
    // These types have a question figure but no answer figure. The data is the valid question
    // string, so an empty log cannot be put down to bad data.
    for (int typ : {12, 13, 14, 15, 27}) {
        GenereraMedFrö(kMoment, typ, 4);
        Rita(typ, "s", Plats(1).FigurParameter);
        EXPECT_TRUE(yta.Logg().empty()) << typ;
    }
    // Type 1 does have figures, so here it is the unknown letter that must stop the drawing.
    Rita(1, "x", {});
    EXPECT_TRUE(yta.Logg().empty());
    Rita(1, "S", {});
    EXPECT_FALSE(yta.Logg().empty());
    // Kort writes the header only.
    for (int typ = 1; typ <= 27; ++typ) {
        // Set again for each type, so that one type that overwrites the text does not make the
        // following ones fail as well.
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        Plats(1).MiniräknareTillåten = true;
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << typ;
        EXPECT_FALSE(Plats(1).Uppgiftsrubrik.isEmpty()) << typ;
    }
    // The clock types write the calculator flag and a contents line like the others.
    Flaggor().KortBeskrivning = true;
    for (int typ : {24, 25}) {
        // Preset to true so that the false expected below must have been written by the call.
        Plats(1).MiniräknareTillåten = true;
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false);
        EXPECT_FALSE(Plats(1).MiniräknareTillåten);
        EXPECT_FALSE(Plats(1).HarFigur || Plats(1).HarSvarsfigur);
        EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("#1. Vinklar på en analog"))) << typ;
    }
    // The flag is put back by hand, so the checks while it is set are EXPECT and not ASSERT: a
    // failed ASSERT would leave the test before this line.
    Flaggor().KortBeskrivning = false;
}

TEST_F(Cirkeln, Nr5KvotenSomExemplen) {
    // The quotient comes from the rounded circumference, not from pi: 11 pi = 34,56 is shown as
    // 35, and 35 / 11 = 3,18 gives 3,2. With t 1 both lengths are a tenth: 11,6 / 3,7 = 3,14 gives
    // 3,1.
    struct Fall { int d, t; const char* O; const char* kvot; } fall[] = {
        {37, 0, "116", "3,1"}, {11, 0, "35", "3,2"}, {37, 1, "11,6", "3,1"}};
    for (const Fall& f : fall) {
        const Uppgiftsplats& p = Generera(5, {Drag(f.d, 11, 99), Drag(f.t, 0, 1), Drag(3, 1, 3)});
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt("omkretsen till #", f.O, " cm.#"))) << p.Uppgiftstext.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(Txt("Óungefär ", f.kvot, "Ò"))) << f.d;
    }
}

TEST_F(Cirkeln, Nr8EnhetsbytenSomExemplen) {
    // The diameters 31 and 32 lie on either side of a limit. 3,1 pi = 9,74 stays below ten and is
    // given in its own unit alone, while 3,2 pi = 10,05 passes ten and is given in the next larger
    // unit first, 1,01 dm, with 10,1 cm in brackets. With t 0 the values are ten times larger.
    struct Fall { int d, t, enhet; const char* svar; } fall[] = {
        {31, 1, 3, "#Ã Ó 9,74 cmÒ#"},
        {32, 1, 3, "#Ã Ó 1,01 dmÒ # #(Ã Ó10,1 cmÒ)#"},
        {31, 0, 3, "#Ã Ó 9,74 dmÒ # #(Ã Ó97,4 cmÒ)#"},
        {32, 0, 3, "#Ã Ó 1,01 mÒ # #(Ã Ó101 cmÒ)#"},
        {31, 1, 2, "#Ã Ó 9,74 dmÒ#"},
        {32, 1, 2, "#Ã Ó 1,01 mÒ # #(Ã Ó10,1 dmÒ)#"},
        // 11 pi = 34,56: the full pi, not "34,5" from 3,14.
        {11, 0, 1, " #ÃÓ 34,6 mÒ#"},
    };
    for (const Fall& f : fall) {
        // The unit is drawn before t here, although the table lists t first.
        const Uppgiftsplats& p = Generera(8, {Drag(f.d, 11, 99), Drag(f.enhet, 1, 3), Drag(f.t, 0, 1)});
        EXPECT_TRUE(p.Svarstext.contains(f.svar)) << p.Svarstext.toStdString();
    }
}

TEST_F(Cirkeln, Nr15SektorernaSomExemplen) {
    // v 120 (n 3), r 9: 81 pi and 27 pi.
    const Uppgiftsplats& p = Generera(15, {Drag(1, 1, 2), Drag(120, 30, 179), Drag(9, 4, 12), Drag(5, 1, 300)});
    // 120 degrees is a third of the circle, so the sector is 81 / 3 = 27 pi = 84,8. The whole
    // area, 254,47, has three digits before the comma and is written without decimals.
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("Cirkeln area är #Ó81þ cm^2» Ã 254 cm^2»"))) << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("Sektorns area är #Ó27þ cm^2» Ã 84,8 cm^2»")));
    // The order of the fields is radius, angle, turn and unit. The unit keeps its leading space.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("9£120£5£ cm"));
    // v 36 (n 10) forces r 10 after the refused draws 7 and 9.
    const Uppgiftsplats& q = Generera(15, {Drag(2, 1, 2), Drag(36, 30, 179), Drag(7, 4, 12), Drag(9, 4, 12),
                                           Drag(10, 4, 12), Drag(1, 1, 300)});
    // The radius is drawn again until its square can be divided by n: 49 and 81 are not multiples
    // of 10, but 100 is, which gives 10 pi. The first draw, 2, makes the unit dm.
    EXPECT_TRUE(q.Svarstext.contains(QStringLiteral("Sektorns area är #Ó10þ dm^2» Ã 31,4 dm^2»")));
    // r 4 with v 90: 16 pi is 50,3 with the full pi.
    const Uppgiftsplats& r = Generera(15, {Drag(1, 1, 2), Drag(90, 30, 179), Drag(4, 4, 12), Drag(1, 1, 300)});
    EXPECT_TRUE(r.Svarstext.contains(QStringLiteral("#Ó16þ cm^2» Ã 50,3 cm^2»"))) << r.Svarstext.toStdString();
}

TEST_F(Cirkeln, Nr12SextonPiÄrFemtioKommaTre) {
    const Uppgiftsplats& p = Generera(12, {Drag(4, 2, 4), Drag(1, 1, 2), Drag(3, 1, 3), Drag(40, 1, 359)});
    // The circumference 8 pi cm = 25,13 cm is given one unit up with two decimals, 2,51 dm, and
    // then in its own unit with one decimal.
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("8þ cm Ã 2,51 dmÒ# # (Ã 25,1 cm) .# "))) << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("16þ cm^2» Ã 50,3 cm^2»")));
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("4£1£ cm£40"));
}

TEST_F(Cirkeln, VinkelexemplenSomUträknade) {
    // 24: s 1, f1 drawn -3 -> 9, f2 6: 45 degrees.
    const Uppgiftsplats& p24 = Generera(24, {Drag(1, 1, 12), Drag(-3, -4, -1)});
    // -3 is brought onto the dial by adding 12, and the vertex stands between the feet in the
    // string. From 6 to 9, away from the vertex at 1, is three hours or 90 degrees at the centre,
    // and half of that is 45.
    EXPECT_EQ(p24.FigurParameter, QString::fromUtf8("9£1£6"));
    EXPECT_TRUE(p24.Svarstext.contains(QStringLiteral("Ó45°Ò")));
    EXPECT_TRUE(p24.Uppgiftstext.contains(QStringLiteral("klockslaget ett. ")));
    // 25: (3, 6, 9) is drawn again.
    const Uppgiftsplats& p25 = Generera(25, {Drag(3, 1, 12), Drag(6, 5, 6), Drag(9, 7, 9), Drag(11, 1, 12),
                                             Drag(13, 13, 14), Drag(15, 14, 16)});
    // The vertex is drawn first but stored second. 13 and 15 wrap to 1 and 3, two hours apart, so
    // 60 degrees at the centre and 30 at 11.
    EXPECT_EQ(p25.FigurParameter, QString::fromUtf8("1£11£3"));
    EXPECT_TRUE(p25.Svarstext.contains(QStringLiteral("Ó30°Ò")));
    // 27: a 30, e 285 give w 128; k 2 shows 52 and answers 128.
    const Uppgiftsplats& p27 = Generera(27, {Drag(30, 30, 65), Drag(285, 285, 330), Drag(10, 1, 359), Drag(99, 97, 119),
                                             Drag(1, 1, 2), Drag(2, 1, 2)});
    // (285 - 30) / 2 = 127,5 is rounded to 128, and the opposite angle is taken as 180 - 128 = 52,
    // so the pair still adds to 180. The corners at 0 and 180 are the ends of a diameter, which
    // makes the other two angles right.
    EXPECT_EQ(p27.FigurParameter, QString::fromUtf8("0£30£180£285£10£2£c£d"));
    EXPECT_TRUE(p27.Svarstext.contains(QStringLiteral("Vinkeln Óc = 128°Ò"))) << p27.Svarstext.toStdString();
    EXPECT_TRUE(p27.Lösningstext.contains(QStringLiteral("#52° + c = 180°# ")));
    Rita(27, "f", p27.FigurParameter);
    EXPECT_TRUE(yta.Texter().contains(QStringLiteral("52°")));
    // 23: k 5, L 65: CAD marked, CBD on the arc CD.
    const Uppgiftsplats& p23 = Generera(23, {Drag(5, 1, 8), Drag(20, 15, 75), Drag(120, 105, 165),
                                             Drag(200, 195, 255), Drag(300, 285, 345), Drag(1, 1, 359),
                                             Drag(65, 65, 87)});
    // The last draw is the character code of the first corner: 65 is A, so the corners are A to D.
    // Its upper limit 87 is W, which lets four letters in a row end at Z.
    EXPECT_TRUE(p23.Uppgiftstext.endsWith(QStringLiteral("markerade vinkeln CAD? ")));
    EXPECT_TRUE(p23.Lösningstext.contains(QStringLiteral("Vinkeln ÓCBDÒ är lika stor som vinkeln CAD. Båda är "
                                                         "randvinklar på samma båge (bågen CD). ")));
    // 19: m 55 gives 27,5.
    const Uppgiftsplats& p19 = Generera(19, {Drag(10, 0, 359), Drag(55, 50, 165), Drag(220, 200, 235),
                                             Drag(113, 112, 122), Drag(65, 65, 70)});
    // An odd central angle gives an answer with a half, written with a decimal comma. The expected
    // text guards against rounding to a whole degree.
    EXPECT_TRUE(p19.Svarstext.contains(QStringLiteral(" = 27,5°Ò.# "))) << p19.Svarstext.toStdString();
}

TEST_F(Cirkeln, VanligaBeteckningar) {
    // With this flag set the drawn letters give way to fixed ones. It is cleared again at the end,
    // so the checks in between must not leave the test early.
    Flaggor().VanligaBeteckningar = true;
    const Uppgiftsplats& p26 = GenereraMedFrö(kMoment, 26, 3);
    EXPECT_TRUE(p26.Svarstext.contains(QStringLiteral("#a + c = 180# och att #b + d = 180.# ")));
    const Uppgiftsplats& p27 = GenereraMedFrö(kMoment, 27, 3);
    EXPECT_TRUE(p27.Uppgiftstext.startsWith(QStringLiteral("Hur stora är vinklarna x och y ")));
    // 21: V is v, W still follows the drawn letter ("x" gives "y").
    const Uppgiftsplats& p21 = Generera(21, {Drag(120, 112, 120), Drag(65, 65, 70), Drag(0, 0, 360), Drag(90, 20, 160)});
    EXPECT_EQ(p21.FigurParameter, QString::fromUtf8("v£y£A£B£90£0"));
    const Uppgiftsplats& p23 = GenereraMedFrö(kMoment, 23, 3);
    // 65 is the code for A: the corners are named from A whatever letter the seed would have
    // given.
    EXPECT_TRUE(p23.FigurParameter.endsWith(QStringLiteral("£65")));
    for (int typ : {16, 17, 18, 19, 20, 22}) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, typ);
        // Type 22 has its angle's letter one field later than the other types in the list.
        EXPECT_EQ(Figurdata(p.FigurParameter).Text(typ == 22 ? 5 : 4), QStringLiteral("v")) << typ;
    }
    Flaggor().VanligaBeteckningar = false;
}

// Every computed answer from the question text or the figure string, over many seeds.
TEST_F(Cirkeln, SvarenRäknasOmOberoende) {
    // The expected values are worked out from the text or the figure string that the pupil sees,
    // so a fault in the generator's own arithmetic is not repeated here.
    for (int frö = 1; frö <= 60; ++frö) {
        SCOPED_TRACE(frö);
        {   // 3: D = 2r
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 3, frö);
            // The captured groups are numbered from 1, in the order of the brackets in the
            // pattern.
            const QStringList q = Fånga(p.Uppgiftstext, "dess (radie|diameter) är #(\\d+) ");
            const QStringList s = Fånga(p.Svarstext, "är #Ó(\\d+) ");
            // For a diameter the answer is doubled instead of the question halved, so an odd
            // diameter fails the check rather than being rounded down by an integer division.
            if (q[1] == QStringLiteral("radie")) { EXPECT_EQ(H(s[1]), 2 * H(q[2])); }
            else EXPECT_EQ(2 * H(s[1]), H(q[2]));
        }
        {   // 5: O/d to one decimal
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 5, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "diametern till #([\\d,]+) \\w+# och omkretsen till #([\\d,]+) ");
            const QStringList s = Fånga(p.Svarstext, "Óungefär ([\\d,]+)Ò");
            // Both operands are the printed, already rounded lengths. 116 / 37 = 3,135, times ten
            // and rounded is 31, so 3,1.
            EXPECT_NEAR(Dec(s[1]), std::round(Dec(q[2]) / Dec(q[1]) * 10) / 10, 1e-9);
        }
        {   // 8: d pi and the value in each stated unit
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 8, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "diametern är #([\\d,]+) (\\w+)\\.#");
            const QStringList s = Fånga(p.Svarstext, "#Ó([\\d,]+)þ (\\w+)Ò#");
            EXPECT_EQ(s[1], q[1]);
            const double O = Dec(q[1]) * kPi;
            // How many of each unit go to a metre, in the order m, dm, cm. A length in unit u
            // becomes unit v by skala[v] / skala[u]: 9,74 dm is 9,74 * 100 / 10 = 97,4 cm.
            const double skala[] = {1, 10, 100};
            const int u = q[2] == QStringLiteral("m") ? 0 : q[2] == QStringLiteral("dm") ? 1 : 2;
            // The space after the mark is optional, because the first value is written with one
            // and the value in brackets without.
            const QRegularExpression tal(QStringLiteral("Ó ?([\\d,]+) (c?d?m)Ò"));
            int antal = 0;
            // The search starts at the first approximation sign, which leaves out the exact
            // multiple of pi before it.
            for (auto it = tal.globalMatch(p.Svarstext.mid(p.Svarstext.indexOf(QStringLiteral("Ã")))); it.hasNext();) {
                const auto m = it.next();
                const int v = m.captured(2) == QStringLiteral("m") ? 0 : m.captured(2) == QStringLiteral("dm") ? 1 : 2;
                EXPECT_TRUE(TreSiffror(Dec(m.captured(1)), O * skala[v] / skala[u])) << p.Svarstext.toStdString();
                ++antal;
            }
            // Without this a change in the wording could leave the loop with no matches and the
            // check would pass without testing a single value.
            EXPECT_GE(antal, 1);
        }
        for (int typ : {10, 11}) {   // the area: r r pi and its value in each stated unit
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "(radien|diametern) är #([\\d,]+) (\\w+)\\.#");
            const double r = q[1] == QStringLiteral("radien") ? Dec(q[2]) : Dec(q[2]) / 2;
            const QStringList s = Fånga(p.Svarstext, "#Ó([\\d,]+)þ (\\w+)\\^2»");
            // Squaring a radius with decimals is not exact in binary, hence the tolerance.
            EXPECT_NEAR(Dec(s[1]), r * r, 1e-6);
            const double A = r * r * kPi;
            // The length factors squared, since areas are converted: a square metre is 100 square
            // decimetres and 10000 square centimetres.
            const double skala[] = {1, 100, 10000};
            const int u = q[3] == QStringLiteral("m") ? 0 : q[3] == QStringLiteral("dm") ? 1 : 2;
            const QRegularExpression tal(QStringLiteral("Ó ?([\\d,]+) (c?d?m)\\^2»Ò"));
            // For the area the values are read from the solution text, while the exact multiple of
            // pi above comes from the answer text.
            for (auto it = tal.globalMatch(p.Lösningstext.mid(p.Lösningstext.indexOf(QStringLiteral("Ã"))));
                 it.hasNext();) {
                const auto m = it.next();
                const int v = m.captured(2) == QStringLiteral("m") ? 0 : m.captured(2) == QStringLiteral("dm") ? 1 : 2;
                EXPECT_TRUE(TreSiffror(Dec(m.captured(1)), A * skala[v] / skala[u])) << p.Lösningstext.toStdString();
            }
        }
        {   // 12: d pi and r r pi from the shown radius or diameter
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 12, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "(Radien|Diametern) i cirkeln är (\\d+) (\\w+)\\.");
            // An integer halving. An odd diameter would lose a half here and then fail the
            // comparison with 2 r below.
            const long long r = q[1] == QStringLiteral("Radien") ? H(q[2]) : H(q[2]) / 2;
            const QStringList o = Fånga(p.Svarstext, "Omkretsen är #Ó(\\d+)þ \\w+ Ã ([\\d,]+) (\\w+)Ò");
            EXPECT_EQ(H(o[1]), 2 * r);
            // Metres have no larger unit to go to and keep one decimal. Other units go one step up
            // with two decimals: r 4 cm gives 25,13 / 10 = 2,513, rounded to 2,51 dm.
            if (q[3] == QStringLiteral("m")) { EXPECT_NEAR(Dec(o[2]), std::round(2 * r * kPi * 10) / 10, 1e-9); }
            else EXPECT_NEAR(Dec(o[2]), std::round(2 * r * kPi / 10 * 100) / 100, 1e-9);
            const QStringList a = Fånga(p.Svarstext, "Arean är #Ó(\\d+)þ \\w+\\^2» Ã ([\\d,]+) ");
            EXPECT_EQ(H(a[1]), r * r);
            EXPECT_NEAR(Dec(a[2]), std::round(r * r * kPi * 10) / 10, 1e-9);
        }
        {   // 14: v n = 360
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 14, frö);
            const Figurdata f(p.FigurParameter);
            const QStringList s = Fånga(p.Svarstext, "ß1÷ (\\d+)¶");
            // Multiplying keeps the check exact: an angle of 120 must be shown as 1/3, and an
            // angle that does not divide 360 could not pass.
            EXPECT_EQ(static_cast<long long>(f.Tal(1)) * H(s[1]), 360);
        }
        {   // 15: r r pi, 1/n and r r / n pi from the figure string
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 15, frö);
            const Figurdata f(p.FigurParameter);
            const long long r = static_cast<long long>(f.Tal(1)), v = static_cast<long long>(f.Tal(2));
            // The groups are the square of the radius, the area's value, n, the sector's multiple
            // of pi and the sector's value. The lazy gaps make each group take the nearest match
            // and not a later one.
            const QStringList s = Fånga(p.Svarstext, "area är #Ó(\\d+)þ.*?Ã ([\\d,]+) .*?ß1÷ (\\d+)¶.*?area är #Ó(\\d+)þ.*? Ã ([\\d,]+) ");
            EXPECT_EQ(H(s[1]), r * r);
            EXPECT_TRUE(TreSiffror(Dec(s[2]), r * r * kPi));
            EXPECT_EQ(H(s[3]) * v, 360);
            // Cross-multiplied to stay in integers: r 9 and v 120 give 27 * 360 = 81 * 120 = 9720.
            EXPECT_EQ(H(s[4]) * 360, r * r * v);
            EXPECT_TRUE(TreSiffror(Dec(s[5]), r * r * v / 360.0 * kPi));
        }
        for (int typ : {17, 18, 19, 20}) {   // m / 2 or 2 (m / 2)
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const Figurdata f(p.FigurParameter);
            // The first two fields are the directions of the feet, so their difference is the
            // central angle.
            const long long m = static_cast<long long>(f.Tal(2) - f.Tal(1));
            const QStringList s = Fånga(p.Svarstext, "Vinkeln #Ó(\\w) = ([\\d,]+)°");
            EXPECT_EQ(s[1], f.Text(4));
            // Types 17 and 18 ask for the central angle itself, 19 and 20 for the inscribed angle,
            // which may end in a half.
            if (typ <= 18) { EXPECT_EQ(H(s[2]), m); }
            else EXPECT_NEAR(Dec(s[2]), m / 2.0, 1e-9);
        }
        {   // 21: on a diameter, 90; 22: the fixed answer
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 21, frö);
            const Figurdata f(p.FigurParameter);
            EXPECT_TRUE(p.Svarstext.contains(Txt("Vinkeln #Ó", f.Text(1), " = 90°Ò# ")));
            const double c = f.Tal(5) - f.Tal(6);
            // The vertex keeps at least 20 degrees from both ends of the diameter, so neither leg
            // shrinks to a stub.
            EXPECT_TRUE(c >= 20 && c <= 160);
        }
        for (int typ : {24, 25}) {   // half of 30 degrees per hour between the feet
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const Figurdata f(p.FigurParameter);
            const int f1 = f.TalSomHeltal(1), s = f.TalSomHeltal(2), f2 = f.TalSomHeltal(3);
            for (int h : {f1, s, f2}) EXPECT_TRUE(h >= 1 && h <= 12) << p.FigurParameter.toStdString();
            // The arc between the feet that does not hold the vertex.
            const int medurs = ((f2 - f1) % 12 + 12) % 12;   // hours clockwise from f1 to f2
            const int sf = ((s - f1) % 12 + 12) % 12;
            // If the vertex is met on the way clockwise from f1 to f2, the other arc counts. Feet
            // 9 and 6 with vertex 1: sf is 4, less than 9, so the arc is 12 - 9 = 3 hours and the
            // angle 45.
            const int båge = sf < medurs ? 12 - medurs : medurs;
            const QStringList v = Fånga(p.Svarstext, "Ó(\\d+)°Ò");
            EXPECT_EQ(2 * H(v[1]), 30 * båge) << p.FigurParameter.toStdString();
        }
        {   // 26, 27: opposite angles add to 180
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 27, frö);
            const Figurdata f(p.FigurParameter);
            // nearbyint takes a tie to the even number in the default rounding mode: 127,5 becomes
            // 128 but 126,5 becomes 126. Another rounding function could differ from the answer by
            // a degree.
            const double w = std::nearbyint((f.Tal(4) - f.Tal(2)) / 2);
            // Field 6 chooses which of the two opposite angles is shown. The answer must be the
            // other one.
            const double g = f.TalSomHeltal(6) == 1 ? w : 180 - w;
            const QStringList s = Fånga(p.Svarstext, "Vinkeln Ó(\\w) = (\\d+)°Ò# .*Vinkeln Ó(\\w) = 90°");
            EXPECT_EQ(s[1], f.Text(7));
            EXPECT_EQ(s[3], f.Text(8));
            EXPECT_EQ(H(s[2]) + g, 180);
            const Uppgiftsplats& q = GenereraMedFrö(kMoment, 26, frö);
            const Figurdata e(q.FigurParameter);
            // In type 26 field 6 is the character code of the first angle's letter. The angles are
            // lettered in turn, so opposite ones are two letters apart.
            const QChar m(e.TalSomHeltal(6));
            EXPECT_TRUE(q.Svarstext.contains(Txt("#", m, " + ", QChar(m.unicode() + 2), " = 180# och att #",
                                                 QChar(m.unicode() + 1), " + ", QChar(m.unicode() + 3), " = 180.# ")));
        }
        {   // 23: M and E stand on the named arc
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 23, frö);
            const QStringList s = Fånga(p.Lösningstext, "Vinkeln Ó(\\w{3})Ò är lika stor som vinkeln (\\w{3})\\. .*bågen (\\w\\w)\\)");
            const QString E = s[1], M = s[2], båge = s[3];
            // The middle letter is the vertex. The two angles must have different vertices, or the
            // text would compare an angle with itself.
            EXPECT_NE(E[1], M[1]);
            for (const QString& v : {E, M}) {
                // The arc's ends may be named in either order.
                EXPECT_TRUE((v[0] == båge[0] && v[2] == båge[1]) || (v[0] == båge[1] && v[2] == båge[0])) << v.toStdString();
                // A vertex that was also an end of the arc would have no inscribed angle on it.
                EXPECT_FALSE(båge.contains(v[1]));
            }
        }
    }
}

// --- Figures ------------------------------------------------------------------------

struct Pkt {
    double x, y;
};
// The default tolerance of 3, in a square of 9000, leaves room for end points rounded to whole
// units.
bool Nära(Pkt a, Pkt b, double tol = 3) { return std::hypot(a.x - b.x, a.y - b.y) <= tol; }
double Vinkel(Pkt spets, Pkt p, Pkt q) {
    const double a = std::atan2(p.y - spets.y, p.x - spets.x), b = std::atan2(q.y - spets.y, q.x - spets.x);
    // Folded to at most 180, since directions of 170 and -170 differ by 340 but enclose 20
    // degrees. The angle has no sign, so it does not matter that y grows downwards.
    double d = std::abs(a - b) * 180 / kPi;
    return d > 180 ? 360 - d : d;
}

TEST_F(Cirkeln, RandvinkelnÄrHalvaMedelpunktsvinkeln) {
    const Pkt M{kB / 2, kB / 2};
    const double R = 0.435 * kB;
    for (int typ : {17, 18, 19, 20}) {
        for (int frö = 1; frö <= 25; ++frö) {
            SCOPED_TRACE(testing::Message() << typ << " frö " << frö);
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            for (const char* bild : {"f", "s"}) {
                Rita(typ, bild, bild[0] == 'f' ? p.FigurParameter : p.FigurParameterSvar);
                std::vector<std::pair<Pkt, Pkt>> radier, kordor;
                for (const Ritning& l : Linjer()) {
                    const Pkt a{l.x1, l.y1}, b{l.x2, l.y2};
                    const double ra = std::hypot(a.x - M.x, a.y - M.y), rb = std::hypot(b.x - M.x, b.y - M.y);
                    // A line counts as a radius if one end is the centre and the other on the
                    // circle. It is stored with the centre first, so that second is the foot
                    // whichever way it was drawn. A line that fits neither kind is left out.
                    if (Nära(a, M) && std::abs(rb - R) < 3) radier.push_back({a, b});
                    else if (Nära(b, M) && std::abs(ra - R) < 3) radier.push_back({b, a});
                    else if (std::abs(ra - R) < 3 && std::abs(rb - R) < 3) kordor.push_back({a, b});
                }
                // These counts must be ASSERT, as both lists are indexed below.
                ASSERT_EQ(radier.size(), 2u);
                ASSERT_EQ(kordor.size(), 2u);
                // The vertex is the end the two chords share.
                Pkt spets{}, fot1{}, fot2{};
                bool funnen = false;
                // The chords may be drawn in either direction, so the four pairings of their ends
                // are tried until two ends meet. The remaining ends are the feet.
                for (int i = 0; i < 2 && !funnen; ++i)
                    for (int j = 0; j < 2 && !funnen; ++j) {
                        const Pkt a = i ? kordor[0].second : kordor[0].first;
                        const Pkt b = j ? kordor[1].second : kordor[1].first;
                        if (Nära(a, b)) {
                            spets = a;
                            fot1 = i ? kordor[0].first : kordor[0].second;
                            fot2 = j ? kordor[1].first : kordor[1].second;
                            funnen = true;
                        }
                    }
                ASSERT_TRUE(funnen);
                // The feet are the ends of the radii.
                EXPECT_TRUE((Nära(fot1, radier[0].second) && Nära(fot2, radier[1].second)) ||
                            (Nära(fot1, radier[1].second) && Nära(fot2, radier[0].second)));
                const double rv = Vinkel(spets, fot1, fot2);
                const double mv = Vinkel(M, radier[0].second, radier[1].second);
                // Vinkel folds at 180, so this comparison holds for central angles up to a half
                // turn.
                EXPECT_NEAR(rv, mv / 2, 0.5);
                // The centre inside the inscribed angle: the two part angles add up.
                const bool inne = std::abs(Vinkel(spets, fot1, M) + Vinkel(spets, M, fot2) - rv) < 0.01;
                EXPECT_EQ(inne, typ == 17 || typ == 19);
            }
        }
    }
}

// An inscribed angle of 15,5 degrees at 200 degrees, on the arc from 250 to
// 281, its legs close along the rim: its degrees have no room in the angle
// and stand in the circle beside it, clear of every line, with a leader from
// the middle of the angle's arc across one of its legs to them. The central
// angle's letter keeps off the leader.
TEST_F(Cirkeln, SmalRandvinkelsGradtalBredvidMedLedare) {
    for (const char* bild : {"f", "s"}) {
        SCOPED_TRACE(bild);
        // The third field is the vertex's direction with a full turn added: 560 - 360 = 200. The
        // central angle is 281 - 250 = 31, which gives the 15,5 looked for below.
        Rita(18, bild, *bild == 'f' ? QStringLiteral("250£281£560£t") : QStringLiteral("250£281£560£t£E£F£G"));
        const Pkt M{kB / 2, kB / 2};
        const double R = 0.435 * kB;
        const auto rand = [&](double g) {
            const double v = g * kPi / 180;
            // Directions run counter-clockwise from the right while y grows downwards, hence the
            // minus sign.
            return Pkt{M.x + R * std::cos(v), M.y - R * std::sin(v)};
        };
        const Pkt A = rand(250), B = rand(281), C = rand(200);
        // The middle of the arc: on the bisector, the arc's radius from the vertex.
        const double la = std::hypot(A.x - C.x, A.y - C.y), lb = std::hypot(B.x - C.x, B.y - C.y);
        // The sum of the unit vectors along the two legs points along the bisector. Without
        // dividing by the lengths it would lean towards the longer leg.
        double ux = (A.x - C.x) / la + (B.x - C.x) / lb, uy = (A.y - C.y) / la + (B.y - C.y) / lb;
        const double lu = std::hypot(ux, uy);
        ux /= lu;
        uy /= lu;
        // The arc's radius is 500 in a square of 9000 and scales with the side.
        const double r = std::round(500 * kB / 9000);
        const Pkt P{C.x + r * ux, C.y + r * uy};
        std::vector<Ritning> grader, bokstav;
        for (const Ritning& t : yta.Logg())
            if (t.slag == Ritslag::Text && t.text == QStringLiteral("15,5°")) grader.push_back(t);
            else if (t.slag == Ritslag::Text && t.text == QStringLiteral("t")) bokstav.push_back(t);
        ASSERT_EQ(grader.size(), 1u);
        ASSERT_EQ(bokstav.size(), 1u);
        // The boxes under the recording metrics: ten twips a character and
        // twenty-three a row, a point of type.
        const auto ruta = [](const Ritning& t) {
            const double st = t.läge.storlek;
            return std::array<double, 4>{t.x1, t.y1, t.x1 + t.text.size() * st * 10.0, t.y1 + st * 23.0};
        };
        const auto [x0, y0, x1, y1] = ruta(grader[0]);
        // A circle is convex, so when the four corners are inside the whole box is.
        for (const double x : {x0, x1})
            for (const double y : {y0, y1}) EXPECT_LT(std::hypot(x - M.x, y - M.y), R);
        // Outside the angle: its middle on the far side of one leg.
        const auto sida = [](Pkt p, Pkt q, double x, double y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
        const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        // Inside means on the same side of leg CA as B and on the same side of leg CB as A.
        const bool iVinkeln = sida(C, A, mx, my) * sida(C, A, B.x, B.y) > 0 && sida(C, B, mx, my) * sida(C, B, A.x, A.y) > 0;
        EXPECT_FALSE(iVinkeln);
        const auto korsar = [&](Pkt p, Pkt q, Pkt u, Pkt v) {
            // Both pairs of ends must lie strictly on opposite sides, so segments that merely
            // touch do not count as crossing.
            return sida(p, q, u.x, u.y) * sida(p, q, v.x, v.y) < 0 && sida(u, v, p.x, p.y) * sida(u, v, q.x, q.y) < 0;
        };
        // The width of one character, the largest gap allowed between the leader's end and the
        // text.
        const double blank = grader[0].läge.storlek * 10.0;
        int ledare = 0;
        for (const Ritning& l : Linjer()) {
            // A text's opaque ground is recorded as a box.
            if (l.form != Linjeform::Linje) continue;
            const Pkt a{l.x1, l.y1}, b{l.x2, l.y2};
            // The leader is known by its start at the middle of the arc. Other lines must keep
            // clear of the degrees.
            if (!Nära(a, P, 5)) {
                EXPECT_FALSE(SträckanGenomRutan(x0, y0, x1, y1, l.x1, l.y1, l.x2, l.y2))
                    << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
                continue;
            }
            ++ledare;
            // It ends at the text, and crosses one leg.
            EXPECT_LT(std::max({x0 - b.x, b.x - x1, y0 - b.y, b.y - y1, 0.0}), blank);
            // Two truth values that differ: exactly one of the legs is crossed.
            EXPECT_NE(korsar(a, b, C, A), korsar(a, b, C, B));
            const auto [bx0, by0, bx1, by1] = ruta(bokstav[0]);
            EXPECT_FALSE(SträckanGenomRutan(bx0, by0, bx1, by1, l.x1, l.y1, l.x2, l.y2));
        }
        // The checks on the leader sit inside the loop and would not run at all if it were
        // missing.
        EXPECT_EQ(ledare, 1);
    }
}

TEST_F(Cirkeln, KlockansKordorSlutarVidTimpunkterna) {
    // The dial is moved down by a twentieth of the side: centre y 4950 plus radius 4050 is 9000,
    // the lower edge of the square.
    const double cx = kB / 2, cy = kB / 2 + 0.05 * kB, R = std::round(0.45 * kB);
    const auto timme = [&](int h) {
        // 30 degrees an hour, turned back by 90 so that 12 is at the top. With y downwards a
        // growing angle runs clockwise: hour 3 gives 0 degrees, to the right.
        const double v = (30.0 * h - 90) * kPi / 180;
        return Pkt{std::round(cx + R * std::cos(v)), std::round(cy + R * std::sin(v))};
    };
    for (int typ : {24, 25})
        for (int frö = 1; frö <= 20; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const Figurdata f(p.FigurParameter);
            const int f1 = f.TalSomHeltal(1), s = f.TalSomHeltal(2), f2 = f.TalSomHeltal(3);
            Rita(typ, "f", p.FigurParameter);
            auto l = Linjer();
            ASSERT_GE(l.size(), 2u);
            // The chords are the last two lines drawn, each from a foot to the vertex. A line
            // added after them in the figure would break these indices.
            EXPECT_TRUE(Nära({l[l.size() - 2].x1, l[l.size() - 2].y1}, timme(f1), 1.5));
            EXPECT_TRUE(Nära({l[l.size() - 2].x2, l[l.size() - 2].y2}, timme(s), 1.5));
            EXPECT_TRUE(Nära({l.back().x1, l.back().y1}, timme(f2), 1.5));
            EXPECT_TRUE(Nära({l.back().x2, l.back().y2}, timme(s), 1.5));
            Rita(typ, "s", p.FigurParameterSvar);
            l = Linjer();
            // In the answer figure the last line is instead the second foot's radius, drawn
            // towards the centre.
            EXPECT_TRUE(Nära({l.back().x1, l.back().y1}, timme(f2), 1.5));
            EXPECT_TRUE(Nära({l.back().x2, l.back().y2}, {cx, cy}, 1.5));
        }
}

TEST_F(Cirkeln, FyrhörningensHörnBehållerOrdningen) {
    for (int typ : {23, 26, 27})
        for (int frö = 1; frö <= 30; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            Rita(typ, "f", p.FigurParameter);
            const auto l = Linjer();
            // The sides must be the first four lines drawn, as they are read by index below.
            ASSERT_GE(l.size(), 4u);
            // The four sides as one path K1 K2 K3 K4 K1: their corners run round
            // the centre counter-clockwise on the page, each turn under 180.
            double varv = 0;
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(Nära({l[i].x2, l[i].y2}, {l[(i + 1) % 4].x1, l[(i + 1) % 4].y1}, 0.5));
                // The minus sign turns y upwards, so that a growing angle is counter-clockwise on
                // the page.
                const double a = std::atan2(-(l[i].y1 - kB / 2), l[i].x1 - kB / 2);
                const double b = std::atan2(-(l[i].y2 - kB / 2), l[i].x2 - kB / 2);
                double d = b - a;
                while (d < 0) d += 2 * kPi;
                // A step below a half turn from each corner to the next also means that the centre
                // lies inside the quadrilateral.
                EXPECT_LT(d, kPi) << typ << " frö " << frö;
                varv += d;
            }
            // Corners in order go round once. Out of order the steps add to more turns: 0, 180,
            // 90, 270 gives 180 + 270 + 180 + 90 = 720 degrees.
            EXPECT_NEAR(varv, 2 * kPi, 1e-6);
        }
}

// Every figure of every type over several variants: ink inside its square
// and the surface state given back.
TEST_F(Cirkeln, BläckInomRutanOchLägetÅterställt) {
    // An origin away from zero, with different x and y, shows up a figure that forgets the offset
    // or swaps the two.
    const double x0 = 1000, y0 = 2000;
    for (int typ = 1; typ <= 27; ++typ)
        for (int frö = 1; frö <= 8; ++frö) {
            // The seed depends on the type as well, so the types do not all run on the same few
            // seeds.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö * 7 + typ);
            for (const char* bild : {"f", "s"}) {
                SCOPED_TRACE(testing::Message() << typ << bild << " frö " << frö);
                // The unfamiliar state must be set before the drawing: if the surface were left at
                // its defaults, a figure that reset it to them instead of restoring it would go
                // unnoticed.
                SättFrämmandeRitläge();
                yta.SetFontSize(9);
                // Types without a figure run through here too. They draw nothing, and the checks
                // then concern an untouched surface.
                Rita(typ, bild, bild[0] == 'f' ? p.FigurParameter : p.FigurParameterSvar, x0, y0);
                FörväntaRitlägetTillbaka(x0, y0);
                FörväntaBläckInom(x0, y0, kB, MedTexter | MedCirklar);
            }
        }
}

}  // namespace
}  // namespace zok::test::cirkeln
