// The reading of captions and leaders that the label sweep applies to every
// figure (etikettsvep_ledare.h), tried on a real figure with a leader (the
// narrow strip x > 4 of 45:20s) and on faults planted in its recording two
// twips past each bound, and two twips short of it.

#include "etikettsvep_ledare.h"
#include "figurmomentfixtur.h"
#include "konformitetsfixtur.h"
#include "textblack.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zok::test {
namespace {

class Ledarkontroll : public Figurmomentfixtur {
protected:
    static constexpr double x0 = 600, y0 = 900, W = 2700, u = W / 12;
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        FyllMomenttabell();
        MätSomPapper(yta);
    }
    // The recording of 45:20s with the bound a.
    std::vector<Ritning> Figur(int a, double bredd = W) {
        Plats(1).FigurParameterSvar = Txt(a);
        RitaFigur(45, 20, "s", Txt(a), x0, y0, bredd);
        return yta.Logg();
    }
    // Every fault found, one after the other.
    std::string Fel(const std::vector<Ritning>& logg, double bredd = W) const {
        std::string r;
        for (const ledare::Ledarfel& f : ledare::Fel(logg, yta.TwipsPerPunkt(), bredd)) r += f.text + "; ";
        return r;
    }
    double Halv(const Ritning& d) const { return 0.5 * d.läge.linjebredd * yta.TwipsPerPunkt(); }
};

// The grid's step in the figures of the tests, 2700 twips wide.
constexpr double kSteg = 2700.0 / 12;

// The leader: the one slanted or level line that is not the grid's, the
// axes' or the hatching's, drawn after the hatching.
Ritning* Ledaren(std::vector<Ritning>& logg) {
    Ritning* r = nullptr;
    for (Ritning& d : logg)
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && d.y1 == d.y2 && std::abs(d.x2 - d.x1) < 300)
            r = &d;
    return r;
}

Ritning* Texten(std::vector<Ritning>& logg, const QString& början) {
    for (Ritning& d : logg)
        if (d.slag == Ritslag::Text && d.text.trimmed().startsWith(början)) return &d;
    return nullptr;
}

// The drawn line nearest x (upright) or y (level) of the given direction
// that spans the square, the widest of those there.
const Ritning* Linjen(const std::vector<Ritning>& logg, bool upprätt, double vid) {
    const Ritning* bäst = nullptr;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje) continue;
        if (upprätt ? (d.x1 != d.x2 || std::abs(d.y2 - d.y1) < 11.5 * kSteg) : (d.y1 != d.y2 || std::abs(d.x2 - d.x1) < 11.5 * kSteg))
            continue;
        const double läge = upprätt ? d.x1 : d.y1, bästa = bäst ? (upprätt ? bäst->x1 : bäst->y1) : 0;
        if (!bäst || std::abs(läge - vid) < std::abs(bästa - vid) - 1 ||
            (std::abs(läge - bästa) <= 1 && d.läge.linjebredd > bäst->läge.linjebredd))
            bäst = &d;
    }
    return bäst;
}

// Every bound of 45:20s at four widths, the narrowest with the caption at
// 6 points.
TEST_F(Ledarkontroll, FigurenSomDenRitasGodtas) {
    for (const double bredd : {1800.0, 2700.0, 4200.0, 8700.0})
        for (const int a : {-5, -4, -3, -2, 2, 3, 4, 5})
            EXPECT_EQ(Fel(Figur(a, bredd), bredd), "") << a << " bredd " << bredd;
}

// The leader of x > 4 points right from the caption into the strip 4 to 6,
// on a level between the grid's lines y = -5 and y = -6 (or -4 and -5).
TEST_F(Ledarkontroll, HittarPlanteradeFel) {
    const std::vector<Ritning> logg = Figur(4);
    std::vector<Ritning> kopia = logg;
    const Ritning* l = Ledaren(kopia);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(Fel(logg), "");
    const double lh = Halv(*l);
    const double spets = std::max(l->x1, l->x2), höjd = l->y1;
    const auto ändrad = [&](auto&& ändra) {
        std::vector<Ritning> f = logg;
        ändra(f, *Ledaren(f));
        return Fel(f);
    };
    // The far end moved down onto the grid's nearest level line: a twip off
    // its ink less two twips, and more two twips; then across it.
    const Ritning* nivå = Linjen(logg, false, höjd);
    ASSERT_NE(nivå, nullptr);
    const double gräns = Halv(*nivå) + lh + 1;   // a twip off its ink
    const double riktning = nivå->y1 > höjd ? 1 : -1;
    const auto farEnd = [](Ritning& d) -> std::pair<double*, double*> {
        return d.x2 > d.x1 ? std::pair{&d.x2, &d.y2} : std::pair{&d.x1, &d.y1};
    };
    for (const double förbi : {2.0, -2.0}) {
        const std::string f =
            ändrad([&](std::vector<Ritning>&, Ritning& d) { *farEnd(d).second = nivå->y1 - riktning * (gräns - förbi); });
        EXPECT_EQ(f.find("slutar på rutlinjen") != std::string::npos, förbi > 0) << förbi << ": " << f;
    }
    EXPECT_NE(ändrad([&](std::vector<Ritning>&, Ritning& d) { *farEnd(d).second = nivå->y1 + riktning * 0.2 * u; })
                  .find("korsas av rutlinjen"),
              std::string::npos);
    // The far end by the hatching's nearest stroke.
    const Ritning* streck = Linjen(logg, true, spets);
    ASSERT_NE(streck, nullptr);
    const double påStreck = Halv(*streck) + lh + 1;
    const double sida = spets > streck->x1 ? 1 : -1;
    for (const double förbi : {2.0, -2.0}) {
        const std::string f = ändrad(
            [&](std::vector<Ritning>&, Ritning& d) { *farEnd(d).first = streck->x1 + sida * (påStreck - förbi); });
        EXPECT_EQ(f.find("slutar på rutlinjen") != std::string::npos, förbi > 0) << förbi << ": " << f;
    }
    // A dot at the far end, a twip off the leader's ink less two twips and
    // more two twips.
    for (const double förbi : {2.0, -2.0}) {
        const std::string f = ändrad([&](std::vector<Ritning>& g, Ritning& d) {
            Ritning prick = d;
            prick.slag = Ritslag::Cirkel;
            prick.radie = 0.08 * u;
            prick.x1 = spets + prick.radie + Halv(prick) + lh + 1 - förbi;
            prick.y1 = höjd;
            prick.läge.fyllning = Fyllning::Hel;
            g.push_back(prick);
        });
        EXPECT_EQ(f.find("prick") != std::string::npos, förbi > 0) << förbi << ": " << f;
    }
    // A graph's line ending on the leader's middle, its ink a twip into the
    // leader's and two twips more, and two twips less.
    for (const double förbi : {2.0, -2.0}) {
        const std::string f = ändrad([&](std::vector<Ritning>& g, Ritning& d) {
            Ritning graf = d;
            graf.läge.linjebredd = 3;
            const double mitt = (d.x1 + d.x2) / 2;
            graf.x1 = graf.x2 = mitt;
            graf.y1 = höjd - 2 * u;
            graf.y2 = höjd - (Halv(graf) + lh - 1) + förbi;
            g.push_back(graf);
        });
        EXPECT_EQ(f.find("korsas av linjen") != std::string::npos, förbi > 0) << förbi << ": " << f;
    }
    // A second leader from the caption's far side to the y axis: a twip
    // off its ink less two twips and more two twips; then across it.
    const Ritning* yaxel = Linjen(logg, true, x0 + 6 * u);
    ASSERT_NE(yaxel, nullptr);
    ASSERT_GT(yaxel->läge.linjebredd, 1);
    const Ritning* rubrik = Texten(kopia, QStringLiteral("Området"));
    ASSERT_NE(rubrik, nullptr);
    const double mitten = rubrik->y1 + 0.5 * MätText(rubrik->läge.typsnitt, static_cast<double>(rubrik->läge.storlek),
                                                      rubrik->läge.fet, rubrik->text).höjd();
    const auto andra = [&](double till) {
        return ändrad([&](std::vector<Ritning>& g, Ritning& d) {
            Ritning ny = d;
            ny.x1 = rubrik->x1 - 5;
            ny.x2 = till;
            ny.y1 = ny.y2 = mitten;
            g.push_back(ny);
        });
    };
    for (const double förbi : {2.0, -2.0}) {
        const std::string f = andra(yaxel->x1 + Halv(*yaxel) + lh + 1 - förbi);
        EXPECT_EQ(f.find("slutar på axeln") != std::string::npos, förbi > 0) << förbi << ": " << f;
    }
    EXPECT_NE(andra(yaxel->x1 - 0.3 * u).find("korsas av axeln"), std::string::npos);
}

// An opaque caption over the y axis hides it; a transparent one over a
// grid line is struck through: two twips past the line's ink and two short.
TEST_F(Ledarkontroll, RubrikenFriFrånAxelnOchRutlinjerna) {
    const std::vector<Ritning> logg = Figur(4);
    const Ritning* yaxel = Linjen(logg, true, x0 + 6 * u);
    const Ritning* rutlinje = Linjen(logg, true, x0 + 8 * u);
    ASSERT_NE(yaxel, nullptr);
    ASSERT_NE(rutlinje, nullptr);
    for (const double förbi : {2.0, -2.0}) {
        std::vector<Ritning> f = logg;
        Ritning* r = Texten(f, QStringLiteral("Området"));
        ASSERT_NE(r, nullptr);
        ASSERT_FALSE(r->läge.genomskinligText);
        r->x1 = yaxel->x1 + Halv(*yaxel) - 1 - förbi;
        const std::string fel = Fel(f);
        EXPECT_EQ(fel.find("står över en axel") != std::string::npos, förbi > 0) << förbi << ": " << fel;
    }
    for (const double förbi : {2.0, -2.0}) {
        std::vector<Ritning> f = logg;
        Ritning* r = Texten(f, QStringLiteral("Området"));
        r->läge.genomskinligText = true;
        r->text = QStringLiteral("Ord");
        r->läge.storlek = 5;   // narrower than a step
        // Its ink's right edge by the grid's line x = 2, left of it.
        r->x1 = x0 + 7 * u + 0.3 * u;
        r->x1 += rutlinje->x1 - Halv(*rutlinje) + 1 + förbi - TextensBläck(*r).right();
        const std::string fel = Fel(f);
        EXPECT_EQ(fel.find("korsas av en rutlinje") != std::string::npos, förbi > 0) << förbi << ": " << fel;
    }
}

}  // namespace
}  // namespace zok::test
