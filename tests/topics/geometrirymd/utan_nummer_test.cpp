// Topic 31: the figure routes of the types without a figure, the
// placeholder Nr31 and the developer tests Nr51-Nr55 with their figures,
// which no exercise number reaches.

#include "topics/geometrirymd/geometrirymd.h"

#include "../figurmomentfixtur.h"

#include "core/slump.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zok::test::geometrirymd {
namespace {

// Checks the figure routes that draw nothing, the fields the unnumbered exercises write, and the
// ink of the test figures on a recording surface. The field tests fill slot 1 with FyllPlatsen,
// run a method and read back which fields still hold "kvar". The figure tests read the surface's
// log instead, where lines, label boxes and texts are kept with their coordinates. Slot, log,
// drawing position and random generator are shared, so they are set anew before the calls that
// depend on them.
constexpr int kMoment = 31;

class RymdUtanNummer : public Figurmomentfixtur {};

TEST_F(RymdUtanNummer, FigurvägarnaFörTyperUtanFigur) {
    const frmGeometriRymd& g = Generator<frmGeometriRymd>();
    // Question figures for 17, 21, 22 and 28-30; none for 10 and 18.
    for (auto [typ, fråga] : {std::pair{10, false}, {17, true}, {18, false}, {21, true}, {22, true}, {28, true},
                              {29, true}, {30, true}}) {
        const Rutt* r = g.Rutter().Hitta(typ);
        // Stops the test on a missing route, since r is dereferenced on the next lines. Types 10
        // and 18 must also have an entry, only with an empty question figure.
        ASSERT_NE(r, nullptr) << typ;
        EXPECT_EQ(static_cast<bool>(r->fråga), fråga) << typ;
        EXPECT_FALSE(static_cast<bool>(r->svar)) << typ;
    }
    // Filled before all the figure calls, so the last check of the test can tell that none of them
    // wrote a new question text.
    FyllPlatsen();
    for (int typ : {17, 21, 22, 28, 29, 30})
        for (const char* b : {"f", "F"}) {
            RitaFigur(kMoment, typ, b, QString::fromUtf8("1£2£3£4£5£6£7£8£9£10"), 100, 100, 4000);
            EXPECT_TRUE(yta.Logg().empty()) << typ << b;
        }
    frmGeometriRymd& r = Generator<frmGeometriRymd>();
    using F = void (frmGeometriRymd::*)(Byte, const QString&, float);
    // Called directly, past the routes, so that 10, 18 and 31 are reached as well. The log is
    // emptied before each call and a failure then belongs to one method.
    for (F f : {&frmGeometriRymd::Nr10F, &frmGeometriRymd::Nr17F, &frmGeometriRymd::Nr18F, &frmGeometriRymd::Nr21F,
                &frmGeometriRymd::Nr22F, &frmGeometriRymd::Nr28f, &frmGeometriRymd::Nr29f, &frmGeometriRymd::Nr30F,
                &frmGeometriRymd::Nr31F}) {
        yta.TömLogg();
        (r.*f)(1, QString::fromUtf8("3£4£5"), 4000);
        EXPECT_TRUE(yta.Logg().empty());
    }
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("kvar"));
}

// Nr31 is the placeholder of 28-30: the title and tags emptied, and unless
// Kort the flags and the texts, answer included.
TEST_F(RymdUtanNummer, PlatshållarenNr31) {
    Byte nr = 1;
    for (bool kort : {true, false}) {
        FyllPlatsen();
        Generator<frmGeometriRymd>().Nr31(nr, kort);
        const Uppgiftsplats& p = Plats(1);
        FörväntaOrörda();
        EXPECT_TRUE(p.Uppgiftsrubrik.isEmpty() && p.Sökmärken.isEmpty());
        EXPECT_EQ(p.FigurParameter, QStringLiteral("kvar"));
        // With Kort the filled text and the answer figure flag survive, while the title and tags
        // are emptied in both modes.
        if (kort) {
            EXPECT_EQ(p.Uppgiftstext, QStringLiteral("kvar"));
            EXPECT_TRUE(p.HarSvarsfigur);
        } else {
            EXPECT_TRUE(p.Uppgiftsbeskrivning.isEmpty() && p.Uppgiftstext.isEmpty() && p.Lösningstext.isEmpty() &&
                        p.Svarstext.isEmpty());
            EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
        }
    }
    // Through the dispatcher number 31 must do nothing: the title stays "kvar", although the
    // direct call above empties it.
    FyllPlatsen();
    KörUppgift(kMoment, 31, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("kvar"));
}

// Each test exercise: its title and empty tags; unless Kort the figure flag,
// the description, the question, an empty figure string and the solution.
TEST_F(RymdUtanNummer, TestuppgifternasFält) {
    struct Fall {
        void (frmGeometriRymd::*metod)(Byte&, bool);
        const char *rubrik, *beskrivning, *fråga, *lösning;
    };
    const Fall fall[] = {
        {&frmGeometriRymd::Nr51, "Testa mitt rätblock ", " ", "", ""},
        {&frmGeometriRymd::Nr52, "Testa proceduren cylinder ",
         "Streckningen av ellipshalvor måste göras så den alltid funkar. ", "", ""},
        {&frmGeometriRymd::Nr53, "Testa likformiga trianglar ", "Skall till egen form skala-likformighet ", "", ""},
        {&frmGeometriRymd::Nr54, "Testa konen ", "Koner slumpas ", "", ""},
        {&frmGeometriRymd::Nr55, "Testa rutklossen ", "Slumpa en rutkloss ", "Helt mystiskt ", "Borde bi ett svar "},
    };
    frmGeometriRymd& g = Generator<frmGeometriRymd>();
    Byte nr = 1;
    for (const Fall& f : fall)
        for (bool kort : {true, false}) {
            // Refilled for each mode, because the run with Kort comes first and leaves its own
            // title and tags in the slot.
            FyllPlatsen();
            (g.*f.metod)(nr, kort);
            const Uppgiftsplats& p = Plats(1);
            FörväntaOrörda();
            EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8(f.rubrik));
            EXPECT_TRUE(p.Sökmärken.isEmpty());
            // The earlier answer stays in both modes, unlike Nr31, which empties it unless Kort.
            EXPECT_EQ(p.Svarstext, QStringLiteral("kvar"));
            if (kort) {
                EXPECT_FALSE(p.HarFigur);
                EXPECT_EQ(p.Uppgiftsbeskrivning, QStringLiteral("kvar"));
                EXPECT_EQ(p.FigurParameter, QStringLiteral("kvar"));
            } else {
                EXPECT_TRUE(p.HarFigur);
                EXPECT_FALSE(p.HarSvarsfigur);
                EXPECT_EQ(p.Uppgiftsbeskrivning, QString::fromUtf8(f.beskrivning));
                EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8(f.fråga));
                EXPECT_EQ(p.Lösningstext, QString::fromUtf8(f.lösning));
                EXPECT_TRUE(p.FigurParameter.isEmpty());
            }
        }
}

// The test figures for 100 seeds: ink inside the square and the surface
// given back; a new instance for a new seed, except the fixed triangles.
TEST_F(RymdUtanNummer, TestfigurernaInomRutan) {
    using F = void (frmGeometriRymd::*)(Byte, const QString&, float);
    frmGeometriRymd& g = Generator<frmGeometriRymd>();
    // An origin away from zero, with x and y different, exposes a figure that ignores the current
    // position or mixes up the axes.
    constexpr double x0 = 700, y0 = 900, W = 4000;
    int k = 0;
    for (F f : {&frmGeometriRymd::Nr51f, &frmGeometriRymd::Nr52f, &frmGeometriRymd::Nr53f, &frmGeometriRymd::Nr54f,
                &frmGeometriRymd::Nr55f}) {
        ++k;
        std::vector<std::vector<Ritning>> loggar;
        for (int frö = 1; frö <= 100; ++frö) {
            // The figure methods get an empty string here, so the seed is what varies a figure
            // from one round to the next.
            StandardSlump().Frö(static_cast<std::uint64_t>(frö));
            SättFrämmandeRitläge();
            // Emptied after the foreign drawing state is set and before the figure is drawn, so
            // the log holds this seed's figure only.
            yta.TömLogg();
            yta.SetCurrentX(x0);
            yta.SetCurrentY(y0);
            SCOPED_TRACE(testing::Message() << "Nr5" << k << "f frö " << frö);
            (g.*f)(1, QString(), W);
            ASSERT_FALSE(yta.Logg().empty()) << k;
            // The outline strictly inside; a label (its box or its corner) may
            // stand out by a tenth of the side, as every solid's labels may.
            for (const Ritning& r : yta.Logg()) {
                // With W = 4000 an edge may miss the square by 1 and other ink by 400: edges must
                // start at x from 699 to 4701, labels may stand from 300 to 5100.
                const double marg = r.slag == Ritslag::Linje && r.form == Linjeform::Linje ? 1 : 0.1 * W;
                // A box is judged by its centre, a text or an edge by its first point. The far end
                // of an edge is tested separately below.
                const double mx = r.slag == Ritslag::Linje && r.form != Linjeform::Linje ? (r.x1 + r.x2) / 2 : r.x1;
                const double my = r.slag == Ritslag::Linje && r.form != Linjeform::Linje ? (r.y1 + r.y2) / 2 : r.y1;
                EXPECT_TRUE(mx >= x0 - marg && mx <= x0 + W + marg && my >= y0 - marg && my <= y0 + W + marg)
                    << static_cast<int>(r.slag) << " " << r.text.toStdString() << " (" << mx << ", " << my << ")";
                if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje) {
                    EXPECT_TRUE(r.x2 >= x0 - 1 && r.x2 <= x0 + W + 1 && r.y2 >= y0 - 1 && r.y2 <= y0 + W + 1);
                }
            }
            EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0)) << k;
            EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y0)) << k;
            if (frö <= 2) loggar.push_back(yta.Logg());
            // Ends the whole test at the first seed that fails, so one fault does not repeat its
            // messages for up to 100 seeds. The later figures are then not tried.
            if (HasFailure()) return;
        }
        // The sizes are compared first because std::equal with three iterators reads as many
        // elements from the second log as the first one has, and would run past the end of a
        // shorter one.
        const bool lika = loggar[0].size() == loggar[1].size() &&
                          std::equal(loggar[0].begin(), loggar[0].end(), loggar[1].begin(),
                                     [](const Ritning& a, const Ritning& b) {
                                         return a.slag == b.slag && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
                                                a.y2 == b.y2 && a.text == b.text;
                                     });
        // Seeds 1 and 2 must give the same log for k = 3, the fixed triangles of Nr53f, and
        // different logs for the other four figures.
        EXPECT_EQ(lika, k == 3) << "Nr5" << k << "f";
    }
}

}  // namespace
}  // namespace zok::test::geometrirymd
