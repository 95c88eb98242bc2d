// Topic 34, similarity and scale: the dispatcher, worked cases of every
// computing type, answer checks that recompute each answer from the question
// and the figure data, and the figures on the recording surface.

#include "topics/likformighet/likformighet.h"

#include "../figurmomentfixtur.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cmath>
#include <cstdint>

namespace zok::test {
namespace {

constexpr int kMoment = 34;

// Exercises are made in slot 1 and figures are drawn on the recording surface yta, which the tests
// then read back. Both helpers fix the topic number, so a test names just the exercise type and
// its draws or figure data.
class Likformighet : public Figurmomentfixtur {
protected:


    // The draws are used up in order, so both their order and their ranges must match what the
    // generator asks for; GenereraMed fails when some are left over. Drag aims at the middle of a
    // value's interval: Drag(3, 2, 9) is 1,5 / 8 = 0,1875. The result refers to slot 1 itself, so
    // the next generation changes what an earlier reference shows.
    static Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    // The width comes before the position here, so that most calls can leave the position at the
    // origin; RitaFigur takes them the other way round.
    void Rita(int typ, const char* bild, const QString& data, float bredd = 9000, double x0 = 0, double y0 = 0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, bredd);
    }
};

// A decimal text with a comma read as tenths (exact integers): "7,5" -> 75.
std::int64_t Tiondelar(const QString& s) {
    // A text without a comma gives a single part, so "6" becomes 60.
    const QStringList d = s.split(u',');
    std::int64_t v = d[0].toLongLong() * 10;
    // Just the first decimal counts; further ones are cut off, not rounded.
    if (d.size() > 1) v += d[1].left(1).toLongLong();
    return v;
}
double Decimal(const QString& s) { return QString(s).replace(u',', u'.').toDouble(); }

TEST_F(Likformighet, DispatcherOchEnhetsnamn) {
    EXPECT_EQ(frmLikformighet::Enhetsnamn(1), QStringLiteral("mm"));
    EXPECT_EQ(frmLikformighet::Enhetsnamn(4), QStringLiteral("m"));
    EXPECT_EQ(frmLikformighet::Enhetsnamn(6), QStringLiteral("mil"));
    EXPECT_TRUE(frmLikformighet::Enhetsnamn(0).isEmpty());
    EXPECT_TRUE(frmLikformighet::Enhetsnamn(7).isEmpty());
    // Numbers outside 1..17 leave the slot as it was.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // 0 and 18 are the nearest numbers on either side of the valid range. The marker text set
    // above shows whether the slot was written to.
    for (int nr : {0, 18, 99}) KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    // A figure request for a type without figures does nothing: the slot
    // on the page keeps its exercise.
    for (int typ = 1; typ <= 11; ++typ) {
        GenereraMedFrö(kMoment, typ, typ);
        // A copy, not a reference: the drawing calls go through the same slot, and a reference
        // would compare the slot with itself.
        const Uppgiftsplats före = Plats(1);
        Rita(typ, "f", {});
        Rita(typ, "s", {});
        EXPECT_EQ(Plats(1).Uppgiftstext, före.Uppgiftstext) << typ;
        EXPECT_EQ(Plats(1).Lösningstext, före.Lösningstext) << typ;
        EXPECT_FALSE(Plats(1).HarFigur || Plats(1).HarSvarsfigur) << typ;
        EXPECT_TRUE(yta.Logg().empty()) << typ;
    }
    // Type 12 with an unknown figure letter runs nothing.
    GenereraMedFrö(kMoment, 12, 3);
    // Held as a string of its own, so that a regenerated exercise in the slot would show up as a
    // difference.
    const QString fråga = Plats(1).Uppgiftstext;
    Rita(12, "x", Plats(1).FigurParameter);
    EXPECT_EQ(Plats(1).Uppgiftstext, fråga);
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(Likformighet, Nr5OchNr6EnhetsstegenSomExemplen) {
    // 1:50, 3 mm on the picture: 150 mm = 1,5 dm.
    const Uppgiftsplats& p5 = Generera(5, {Drag(1, 1, 2), Drag(5, 1, 5), Drag(1, 1, 2), Drag(3, 2, 9), Drag(1, 1, 3), Drag(2, 1, 2)});
    EXPECT_TRUE(p5.Uppgiftstext.contains(QStringLiteral("#1,5 dm.#")));
    // The solution divides in the question's unit, dm, and the answer then turns 0,03 dm into 3
    // mm.
    EXPECT_TRUE(p5.Lösningstext.contains(QStringLiteral("1,5 / 50 = 0,03")));
    EXPECT_EQ(p5.Svarstext, QStringLiteral("ÓSvar:Ò På ritningen är sträckan #Ó3 mmÒ##(0,03 dm).# "));
    // R = 100 cm is written as 1 m.
    const Uppgiftsplats& p5b = Generera(5, {Drag(2, 1, 2), Drag(5, 1, 5), Drag(1, 1, 2), Drag(2, 2, 9), Drag(2, 1, 3), Drag(1, 1, 2)});
    // The length on the drawing is the asked one here: it must be given in the larger unit first,
    // with the centimetres it was computed from in brackets.
    EXPECT_TRUE(p5b.Svarstext.contains(QStringLiteral("#Ó1 m Ò##(100 cm).# ")));
    // 50:1, 3 dm on the picture: the real length 0,06 dm is given as 6 mm.
    const Uppgiftsplats& p6 = Generera(6, {Drag(1, 1, 2), Drag(4, 1, 4), Drag(3, 2, 3), Drag(3, 1, 6)});
    EXPECT_TRUE(p6.Uppgiftstext.contains(QStringLiteral("#6 mm.#")));
    // The enlargement is computed in millimetres, 6 · 50 = 300, and the answer moves up two steps
    // in the unit ladder to 3 dm.
    EXPECT_TRUE(p6.Lösningstext.contains(QStringLiteral("6 · 50 = 300")));
    EXPECT_EQ(p6.Svarstext, QStringLiteral("ÓSvar:Ò På ritningen är sträckan #Ó3 dmÒ##(300 mm).# "));
}

TEST_F(Likformighet, Nr7KartavståndIHeltal) {
    // u, k, e and j are the values of the four draws in the order the generator takes them. svar
    // is the expected distance with its unit, and medNot tells whether the solution must contain
    // the word "noggrannhet".
    struct Fall {
        int u, k, e, j;
        const char* svar;
        bool medNot;
    };
    // M is the distance in whole metres before rounding to two figures. For 34500 the rounding
    // gives 35000 m, which is 3,5 mil since a mil is 10000 m; 1150 lies halfway between 1100 and
    // 1200 and goes up to 1,2 km.
    const Fall fall[] = {
        {3, 1, 3, 11, "55 m", true},       // 1:500, 1,1 dm
        {2, 3, 5, 23, "3,5 mil", true},    // M 34500
        {2, 5, 3, 46, "1,2 km", true},     // M 1150: the half rounds up
        {2, 5, 4, 46, "1,2 mil", true},    // M 11500
        {2, 2, 4, 41, "4,1 km", false},    // M 4100: as a double 4099,99…
        {2, 5, 3, 40, "1000 m", false},    // M 1000: no kilometre row
    };
    for (const Fall& f : fall) {
        const Uppgiftsplats& p = Generera(7, {Drag(f.u, 1, 3), Drag(f.k, 1, 5), Drag(f.e, 3, 6), Drag(f.j, 11, 79)});
        SCOPED_TRACE(f.svar);
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Avståndet är ungefär #Ó", f.svar, ".Ò# "));
        EXPECT_EQ(p.Lösningstext.contains(QStringLiteral("noggrannhet")), f.medNot);
    }
    const Uppgiftsplats& p = Generera(7, {Drag(3, 1, 3), Drag(1, 1, 5), Drag(3, 3, 6), Drag(11, 11, 79)});
    EXPECT_TRUE(p.Uppgiftstext.startsWith(QStringLiteral("På en karta i skala 1:500 ")));
    // p and q refer to the same slot, so p's question has to be checked before this generation
    // replaces it.
    const Uppgiftsplats& q = Generera(7, {Drag(2, 1, 3), Drag(3, 1, 5), Drag(5, 3, 6), Drag(23, 11, 79)});
    EXPECT_TRUE(q.Lösningstext.contains(Txt("34500 m = ", NyRad(), "34,5 km = ", NyRad(), "3,45 mil ")));
}

TEST_F(Likformighet, TriangelexemplenSomUträknade) {
    const Uppgiftsplats& p12 = Generera(12, {Drag(6, 5, 7), Drag(1, 1, 2), Drag(8, 7, 8), Drag(4, 4, 5), Drag(5, 3, 12), Drag(2, 1, 3), Drag(1, 1, 6)});
    EXPECT_TRUE(p12.Lösningstext.contains(QStringLiteral("#Skaltalet blir 30 / 6 = 5# ")));
    EXPECT_TRUE(p12.Lösningstext.contains(QStringLiteral("#Sidan AB: 5 · 4 = 20# ")));
    EXPECT_TRUE(p12.Lösningstext.contains(QStringLiteral("#Sidan DF: 40 / 5 = 8# ")));
    // Fields 0 to 2 hold the small triangle's sides EF, DF, DE; fields 4 to 6 and 7 to 9 hold the
    // labels of the small and the large triangle, empty where a side is unknown. EF = 6 and BC =
    // 30 form the complete pair that gives the scale number 5.
    EXPECT_EQ(p12.FigurParameter, QString::fromUtf8("6£8£4£1,5£6££4£30£40££ cm"));

    const Uppgiftsplats& p14 = Generera(14, {Drag(1, 1, 3), Drag(4, 4, 5), Drag(6, 4, 7), Drag(5, 4, 7), Drag(2, 1, 2), Drag(1, 1, 2), Drag(15, 12, 18), Drag(1, 1, 6)});
    EXPECT_TRUE(p14.Lösningstext.contains(QStringLiteral("#Skaltalet blir 6/4 = 1,5# ")));
    EXPECT_TRUE(p14.Lösningstext.contains(QStringLiteral("#x = 1,5·CE = 1,5·5 = 7,5# ")));
    EXPECT_TRUE(p14.Svarstext.startsWith(QStringLiteral("ÓSvar:Ò #BC = Ó7,5 cm Ò# #DE = Ó6 cm Ò# ")));

    const Uppgiftsplats& p15 = Generera(15, {Drag(3, 1, 3), Drag(5, 4, 5), Drag(6, 4, 7), Drag(4, 4, 7), Drag(2, 1, 2), Drag(1, 1, 2), Drag(16, 14, 18), Drag(4, 1, 4)});
    EXPECT_TRUE(p15.Lösningstext.contains(QStringLiteral("#ß3÷5¶ = ßx÷4¶# ")));
    // From 3/5 = x/4 follows x = 3 · 4 / 5 = 2,4.
    EXPECT_TRUE(p15.Lösningstext.contains(Txt("2,4 = x ", NyRad(), NyRad())));
    EXPECT_EQ(p15.Svarstext, Txt("ÓSvar:Ò BE är Ó2,4 m Ò ", NyRad()));

    const Uppgiftsplats& p16 = Generera(16, {Drag(1, 1, 3), Drag(20, 15, 27), Drag(25, 15, 27), Drag(18, 15, 27), Drag(5, 3, 7), Drag(1, 1, 6)});
    EXPECT_TRUE(p16.Lösningstext.contains(QStringLiteral("= 20/12,5 = 1,6# ")));
    EXPECT_EQ(p16.Svarstext, Txt("ÓSvar:Ò #BC Ã Ó25,0 cm Ò# #DE Ã Ó11,3 cm Ò# ", NyRad()));
    // An approximate scale makes every later step approximate.
    const Uppgiftsplats& p16b = Generera(16, {Drag(1, 1, 3), Drag(18, 15, 27), Drag(16, 15, 27), Drag(19, 15, 27), Drag(7, 3, 7), Drag(3, 1, 6)});
    EXPECT_TRUE(p16b.Lösningstext.contains(QStringLiteral("Ã 1,610#")));
    EXPECT_TRUE(p16b.Svarstext.startsWith(QStringLiteral("ÓSvar:Ò #BC Ã Ó16,1 cm Ò#")));

    const Uppgiftsplats& p17 = Generera(17, {Drag(1, 1, 3), Drag(13, 11, 19), Drag(1, 1, 3)});
    EXPECT_TRUE(p17.Lösningstext.contains(QStringLiteral("#BC/AB = 6,5/3,9 Ã 1,667# ")));
    // AB² / BC = 15,21 / 6,5 = 2,34, which is cut to one decimal and therefore carries the
    // approximation sign. The second case below comes out even and must use "=" instead.
    EXPECT_EQ(p17.Svarstext, QStringLiteral("ÓSvar:Ò #BD Ã Ó2,3Ò  cm "));
    const Uppgiftsplats& p17b = Generera(17, {Drag(1, 1, 3), Drag(13, 11, 19), Drag(2, 1, 3)});
    EXPECT_TRUE(p17b.Lösningstext.contains(QStringLiteral(" = 2,6# ")));
    EXPECT_EQ(p17b.Svarstext, QStringLiteral("ÓSvar:Ò #BD = Ó2,5Ò  cm "));
}

// Answer checks over many draws, each recomputed from what the pupil sees.
TEST_F(Likformighet, SvarenRäknasOmFrånFrågan) {
    // The blocks below reuse slot 1 in turn, which is why each keeps its reference in a scope of
    // its own. The trace puts the seed in a failure message, so that the exercise can be generated
    // again.
    for (int frö = 1; frö <= 300; ++frö) {
        SCOPED_TRACE(frö);
        {   // 3: the scale from the two lengths, the larger over the smaller.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 3, frö);
            // Index 0 is the whole match, so the captured groups start at 1.
            const QStringList c = Fånga(p.Uppgiftstext, "sträcka #(\\d+) .*sträckan #(\\d+) ");
            const long long bild = H(c[1]), verklig = H(c[2]);
            // Whole-number division suffices because the larger length is a multiple of the
            // smaller: 60 on the picture and 3 in reality give 20:1.
            const QString väntad = bild > verklig ? Txt(bild / verklig, ":1") : Txt("1:", verklig / bild);
            // The closing period belongs to the search text; without it 1:5 would also be found in
            // 1:50.
            EXPECT_TRUE(p.Svarstext.contains(Txt("Ó", väntad, "."))) << p.Svarstext.toStdString();
        }
        {   // 4: a reduction divides the real length, an enlargement multiplies.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 4, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "skalan (\\d+):(\\d+)\\. En sträcka (.*)#(\\d+) ");
            // One side of the ratio is 1 and S is the other. A leading 1 means a reduction, as in
            // 1:20, where a real length of 100 becomes 5 on the picture.
            const long long S = H(c[1]) == 1 ? H(c[2]) : H(c[1]);
            // The words before the number tell which length the pupil was given; the answer must
            // then be the other one.
            const bool förminskning = H(c[1]) == 1, givetVerkligt = c[3].contains(QStringLiteral("verklighet"));
            const long long g = H(c[4]);
            const long long bild = givetVerkligt ? (förminskning ? g / S : g * S) : g;
            const long long verklig = givetVerkligt ? g : (förminskning ? g * S : g / S);
            EXPECT_EQ(H(Fånga(p.Svarstext, "Ó(\\d+) ")[1]), givetVerkligt ? bild : verklig);
        }
        {   // 5: the real length is S times the picture's, in a unit ladder.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 5, frö);
            // The position in the list is the power of ten from millimetres: dm has index 2, so
            // 1,5 dm is 150 mm. The patterns below admit just these four units, so the lookup
            // finds its unit.
            const auto mm = [](const QString& tal, const QString& enhet) {
                const int steg = QStringList{"mm", "cm", "dm", "m"}.indexOf(enhet);
                return Decimal(tal) * std::pow(10.0, steg);
            };
            const long long S = H(Fånga(p.Uppgiftstext, "1:(\\d+)")[1]);
            const QStringList g = Fånga(p.Uppgiftstext, "#([\\d,]+) (mm|cm|dm|m)\\.#");
            // The space before Ò is optional because the answer texts are written both ways, as in
            // "3 mmÒ" and "1 m Ò".
            const QStringList s = Fånga(p.Svarstext, "#Ó([\\d,]+) (mm|cm|dm|m) ?Ò#");
            const double givet = mm(g[1], g[2]), svar = mm(s[1], s[2]);
            // A question starting with "På" gives the picture length and asks for the real one. In
            // the other direction the answer is multiplied back, so both branches compare real
            // lengths in millimetres.
            if (p.Uppgiftstext.startsWith(QStringLiteral("På"))) {
                EXPECT_NEAR(svar, givet * S, 1e-6);
            } else
                EXPECT_NEAR(svar * S, givet, 1e-6);
        }
        {   // 6: the picture length is F times the real one, in a unit ladder.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 6, frö);
            const auto mm = [](const QString& tal, const QString& enhet) {
                return Decimal(tal) * std::pow(10.0, QStringList{"mm", "cm", "dm", "m"}.indexOf(enhet));
            };
            const long long F = H(Fånga(p.Uppgiftstext, "skala #(\\d+):1")[1]);
            const QStringList g = Fånga(p.Uppgiftstext, "#([\\d,]+) (mm|cm|dm)\\.#");
            const QStringList s = Fånga(p.Svarstext, "#Ó([\\d,]+) (mm|cm|dm)Ò#");
            // Both directions of the question are not needed here: the given length is the real
            // one, and 6 mm at 50:1 must give 300 mm, the same as 3 dm.
            EXPECT_NEAR(mm(s[1], s[2]), mm(g[1], g[2]) * static_cast<double>(F), 1e-6);
        }
        {   // 1 and 2: the scale number of the answer is the question's.
            const Uppgiftsplats& p2 = GenereraMedFrö(kMoment, 2, frö);
            const QString F = Fånga(p2.Uppgiftstext, "(\\d+)")[1];
            EXPECT_TRUE(p2.Svarstext.contains(F)) << p2.Svarstext.toStdString();
            const Uppgiftsplats& p1 = GenereraMedFrö(kMoment, 1, frö);
            // Some answers of type 1 hold no ratio of the form 1:N; those are passed over.
            if (p1.Svarstext.contains(QStringLiteral("1:"))) {
                const long long N = H(Fånga(p1.Svarstext, "1:(\\d+)")[1]);
                EXPECT_TRUE(p1.Svarstext.contains(p1.Svarstext.contains(QStringLiteral("Karta")) ? "Kartans" : "Ritningens"));
                // The limit is strict: 1:500 still counts as a drawing, and a larger N makes it a
                // map.
                EXPECT_EQ(N > 500, p1.Svarstext.contains(QStringLiteral("Kartans")));
            }
        }
        {   // 7: M = S · a in metres, answered to two figures.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 7, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "1:(\\d+) .*#(\\d),(\\d) (mm|cm|dm)");
            // The length is read in tenths of its unit, and the divisor turns those into metres: a
            // metre holds 10000 tenths of a millimetre, 1000 of a centimetre and 100 of a
            // decimetre. At 1:500 a length of 1,1 dm gives 500 · 11 / 100 = 55 m.
            const long long delare = c[4] == QStringLiteral("mm") ? 10000 : c[4] == QStringLiteral("cm") ? 1000 : 100;
            const long long M = H(c[1]) * (H(c[2]) * 10 + H(c[3])) / delare;
            // Both limits are strict, so exactly 1000 m stays in metres and exactly 10000 m in
            // kilometres.
            const long long per = M > 10000 ? 10000 : M > 1000 ? 1000 : 1;
            long long steg = 1;
            while (M / steg >= 100) steg *= 10;
            // steg is the place value of the second figure, and adding half of it rounds halves
            // up: for 1150 it is 100, and 1200 / 100 · 100 gives 1200. Below 100 steg stays 1 and
            // M is unchanged.
            const long long avrundat = (M + steg / 2) / steg * steg;
            const QStringList s = Fånga(p.Svarstext, "#Ó([\\d,]+) (m|km|mil)\\.");
            // The answer is turned back into metres and rounded to a whole number, which removes
            // the binary error of a decimal such as 3,5.
            EXPECT_EQ(std::llround(Decimal(s[1]) * static_cast<double>(per)), avrundat);
        }
        for (int typ : {12, 13}) {   // x = k · small, y = large / k from the figure data
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = p.FigurParameter.split(QString::fromUtf8("£"));
            std::vector<long long> lit, sto;
            for (int i = 0; i < 3; ++i) lit.push_back(f[i].toLongLong());
            // Stays 0 if no side is labelled in both triangles, and the assertion below then stops
            // the test before the sides are computed.
            long long k = 0;
            for (int i = 0; i < 3; ++i)
                if (!f[4 + i].isEmpty() && !f[7 + i].isEmpty()) k = f[7 + i].toLongLong() / f[4 + i].toLongLong();
            ASSERT_GT(k, 2);
            for (int i = 0; i < 3; ++i) sto.push_back(k * lit[static_cast<std::size_t>(i)]);
            const QStringList s = Fånga(p.Svarstext, "#Ó(\\w\\w) är (\\d+) .*#Ó(\\w\\w) är (\\d+) ");
            // The order must follow the side order of the figure data, since a name's position
            // here is used as the index into lit and sto.
            const QStringList små{"EF", "DF", "DE"}, stora{"BC", "AC", "AB"};
            EXPECT_EQ(H(s[2]), lit[static_cast<std::size_t>(små.indexOf(s[1]))]);
            EXPECT_EQ(H(s[4]), sto[static_cast<std::size_t>(stora.indexOf(s[3]))]);
        }
        {   // 14: x = K · S and y = U / K, from the texts as shown
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 14, frö);
            const QStringList k = Fånga(p.Lösningstext, "Skaltalet blir ([\\d,]+)/([\\d,]+) = ([\\d,]+)#");
            // The scale is checked exactly in tenths: 6 / 4 = 1,5 becomes 60 · 10 = 40 · 15. The
            // extra factor 10 makes up for the right side having two factors in tenths.
            EXPECT_EQ(Tiondelar(k[1]) * 10, Tiondelar(k[2]) * Tiondelar(k[3]));
            const QStringList x = Fånga(p.Lösningstext, "#x = [\\d,]+·\\w\\w = [\\d,]+·([\\d,]+) = ([\\d,]+)#");
            // One decimal may be off by half a tenth from rounding; the small addition covers
            // floating-point error at that limit.
            EXPECT_NEAR(Decimal(x[2]), Decimal(k[3]) * Decimal(x[1]), 0.05 + 1e-9);
            const QStringList y = Fånga(p.Lösningstext, "#y = \\w\\w/[\\d,]+ = ([\\d,]+)/[\\d,]+ = ([\\d,]+)#");
            EXPECT_NEAR(Decimal(y[2]), Decimal(y[1]) / Decimal(k[3]), 1e-6);
            EXPECT_FALSE(y[2].contains(u','));   // the top triangle's sides are whole
        }
        {   // 15: the transversal theorem on the figure's side parts
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 15, frö);
            const QStringList f = p.FigurParameter.split(QString::fromUtf8("£"));
            // g is the fraction of AC and BC that lies on C's side of the transversal, so the same
            // g gives both CD and CE.
            const double AC = Decimal(f[1]), BC = Decimal(f[2]), g = Decimal(f[3]);
            const double CD = g * AC, CE = g * BC;
            const double del[] = {CD, CE, AC - CD, BC - CE};
            // The variant, 1 to 4, names the unknown part in the order of del: CD, CE, AD, BE.
            const int v = f[5].toInt();
            const QStringList s = Fånga(p.Svarstext, "är Ó([\\d,]+) ");
            EXPECT_NEAR(Decimal(s[1]), del[v - 1], 0.05 + 1e-6);
            // The proportion with the three given parts gives the same value.
            const double given = v == 1 ? (AC - CD) * CE / (BC - CE) : v == 2 ? (BC - CE) * CD / (AC - CD)
                                 : v == 3 ? CD * (BC - CE) / CE : CE * (AC - CD) / CD;
            // The tolerance is a little wider than above, as the value has passed through a
            // product and a quotient besides the rounding to one decimal.
            EXPECT_NEAR(Decimal(s[1]), given, 0.06);
        }
        {   // 16: the scale from the shown pair; x = k·R, y = U/k
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 16, frö);
            const QStringList k = Fånga(p.Lösningstext, "= ([\\d,]+)/([\\d,]+) ([=Ã]) ([\\d,]+)# ");
            const double skala = Decimal(k[1]) / Decimal(k[2]);
            // The scale is shown with three decimals, so it may differ from the quotient by half a
            // thousandth.
            EXPECT_NEAR(Decimal(k[4]), skala, 0.0005 + 1e-9);
            const QStringList x = Fånga(p.Lösningstext, "#x  . [\\d,]+·\\w\\w = [\\d,]+·([\\d,]+) ([=Ã]) ([\\d,]+)#");
            const QStringList y = Fånga(p.Lösningstext, "#y  . \\w\\w/[\\d,]+ = ([\\d,]+)/[\\d,]+ ([=Ã]) ([\\d,]+)#");
            // The check uses the scale as printed, not the exact quotient, because the pupil
            // continues with the rounded number.
            EXPECT_NEAR(Decimal(x[3]), Decimal(k[4]) * Decimal(x[1]), 0.05 + 1e-6);
            EXPECT_NEAR(Decimal(y[3]), Decimal(y[1]) / Decimal(k[4]), 0.05 + 1e-6);
            // "=" only where every step is exact.
            if (x[2] == QStringLiteral("=")) { EXPECT_NEAR(skala * Decimal(x[1]), Decimal(x[3]), 1e-6); }
            if (y[2] == QStringLiteral("=")) { EXPECT_NEAR(Decimal(y[1]) / skala, Decimal(y[3]), 1e-6); }
        }
        {   // 17: BD = AB² / BC
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 17, frö);
            const QStringList f = p.FigurParameter.split(QString::fromUtf8("£"));
            const double AB = Decimal(f[3]), BC = Decimal(f[5]), AC = Decimal(f[4]);
            // The right angle is at A, which the formula for BD depends on; here the three sides
            // in the figure data are shown to fulfil Pythagoras.
            EXPECT_NEAR(AB * AB + AC * AC, BC * BC, 1e-6);
            EXPECT_NEAR(Decimal(Fånga(p.Svarstext, "Ó([\\d,]+)Ò")[1]), AB * AB / BC, 0.051);
        }
    }
}

TEST_F(Likformighet, KortSkriverBaraHuvudet) {
    for (int typ = 1; typ <= 17; ++typ) {
        // The slot is emptied for each type, so that texts from the previous round cannot affect
        // the checks. The last argument below asks for the short form.
        Plats(1) = Uppgiftsplats{};
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, true);
        EXPECT_GT(Plats(1).UppgiftVersion, 0) << typ;
        EXPECT_TRUE(Plats(1).Uppgiftstext.isEmpty()) << typ;
        EXPECT_TRUE(Plats(1).FigurParameter.isEmpty()) << typ;
    }
}

// The figures: ink inside the square, position back, the same picture twice.
// The two drawing services let a label's dimension line or the small
// triangle of a pair reach up to 4 % of the width past the square's edge;
// that is theirs, so the check allows 5 %.
TEST_F(Likformighet, FigurernaInnanförRutanOchLikaVarjeGång) {
    // The square lies away from the origin, so a figure that ignored its position would fall
    // outside. The margin M is 5 % of 4000, that is 200 units.
    constexpr double x0 = 1200, y0 = 800, W = 4000, M = 0.05 * W;
    for (int typ = 12; typ <= 17; ++typ)
        for (int frö = 1; frö <= 40; ++frö) {
            GenereraMedFrö(kMoment, typ, frö);
            // Copied, so the data stay the same through the repeated drawings below.
            const Uppgiftsplats p = Plats(1);
            for (const char* bild : {"f", "s"}) {
                SCOPED_TRACE(testing::Message() << typ << bild << " " << p.FigurParameter.toStdString());
                const QString data = *bild == 'f' ? p.FigurParameter : p.FigurParameterSvar;
                Rita(typ, bild, data, static_cast<float>(W), x0, y0);
                ASSERT_FALSE(yta.Logg().empty());
                EXPECT_EQ(yta.CurrentX(), static_cast<float>(x0));
                EXPECT_EQ(yta.CurrentY(), static_cast<float>(y0));
                for (const Ritning& r : yta.Logg()) {
                    // Texts are left out of the limits; lines and circles are measured.
                    if (r.slag != Ritslag::Linje && r.slag != Ritslag::Cirkel) continue;
                    const double rad = r.slag == Ritslag::Cirkel ? r.radie : 0;
                    // A circle has no second point, so its centre stands in for both ends and the
                    // radius is added on every side.
                    const double x2 = r.slag == Ritslag::Cirkel ? r.x1 : r.x2, y2 = r.slag == Ritslag::Cirkel ? r.y1 : r.y2;
                    EXPECT_GE(std::min(r.x1, x2) - rad, x0 - M);
                    EXPECT_LE(std::max(r.x1, x2) + rad, x0 + W + M);
                    EXPECT_GE(std::min(r.y1, y2) - rad, y0 - M);
                    EXPECT_LE(std::max(r.y1, y2) + rad, y0 + W + M);
                }
                // Once more from the state the figure leaves, then a third time.
                Rita(typ, bild, data, static_cast<float>(W), x0, y0);
                // The log is copied because the third drawing replaces it. The second and third
                // drawings are compared since both start from the state a finished figure leaves,
                // while the first starts from whatever came before.
                const std::vector<Ritning> första = yta.Logg();
                const QStringList texter = yta.Texter();
                Rita(typ, bild, data, static_cast<float>(W), x0, y0);
                EXPECT_EQ(yta.Logg().size(), första.size());
                EXPECT_EQ(yta.Texter(), texter);
            }
        }
}

TEST_F(Likformighet, FigurtexterEnligtVarianten) {
    // 14, variant 1: BC and DE unlabelled in the question, x and y in the answer.
    Rita(14, "f", QString::fromUtf8("9£6£7,5£0,6666667£ cm £1"));
    QStringList t = yta.Texter();
    // A label may be written with or without surrounding spaces, so both forms are accepted here
    // and both are ruled out for the hidden side.
    EXPECT_TRUE(t.contains(QStringLiteral("6")) || t.contains(QStringLiteral(" 6 ")));
    EXPECT_FALSE(t.contains(QStringLiteral("7,5")) || t.contains(QStringLiteral(" 7,5 ")));
    Rita(14, "s", QString::fromUtf8("9£6£7,5£0,6666667£ cm £1"));
    t = yta.Texter();
    EXPECT_TRUE(t.contains(QStringLiteral(" x ")));
    EXPECT_TRUE(t.contains(QStringLiteral(" y ")));
    // The factor 0,6666667 times AC = 6 is 4,0000002, which must still be written as a plain 4.
    EXPECT_TRUE(t.contains(QStringLiteral(" 4 ")));   // CD = 4 back from i · AC
    // 13's answer figure ignores the rotation.
    const QString a = QString::fromUtf8("6£8£4£1,4£6££4£30£40££ cm£180");
    // Differs from a in the last field alone, the rotation, so a difference in the drawing could
    // come from nothing else.
    const QString b = QString::fromUtf8("6£8£4£1,4£6££4£30£40££ cm£-30");
    Rita(13, "s", a);
    const auto första = yta.Logg();
    Rita(13, "s", b);
    // Must stop the test on a mismatch, since the loop below indexes both logs by the first one's
    // length.
    ASSERT_EQ(yta.Logg().size(), första.size());
    for (std::size_t i = 0; i < första.size(); ++i) EXPECT_EQ(yta.Logg()[i].x1, första[i].x1);
    // The unrouted test template draws nothing.
    yta.TömLogg();
    // Called directly on the generator and not through Rita, so the log has to be emptied by hand
    // first; otherwise the strokes of type 13 would still be there.
    Generator<frmLikformighet>().Nr99F(1, QString::fromUtf8("1£2£3"), 9000);
    EXPECT_TRUE(yta.Logg().empty());
}

}  // namespace
}  // namespace zok::test
