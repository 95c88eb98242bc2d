// The line charts, pie charts, normal curve, tree, clocks, stem-and-leaf
// diagram and box plot of the diagram window on the recording surface:
// angles, hands, stems and leaves read back and recomputed in the test, the
// worked cases, and what the figures do with input their callers can send
// (empty charts, zero ranges, start angles of a full turn, empty places).

#include "figures/utdiagram.h"

#include "core/etikettplats.h"
#include "core/fel.h"
#include "core/korvarden.h"
#include "core/slump.h"
#include "core/layoutinstallningar.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "typeset/sidskrivare.h"

#include "diagramyta.h"
#include "qt_utskrift.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace zok {
namespace {

constexpr double kVarv = 2 * std::numbers::pi;

class Diagram2 : public Diagramyta {
protected:
    static frmUtDiagram& D() { return UtDiagram(); }
    void SetUp() override {
        Diagramyta::SetUp();
        Kör().FigurTextDelare = 350;
        Flaggor().StambladSorterat = false;
    }
    void SättLäge(double x, double y) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
    }
    std::vector<Ritning> Av(Ritslag slag) const {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == slag) r.push_back(d);
        return r;
    }
    std::vector<Ritning> Linjer() const { return Av(Ritslag::Linje); }
    const Ritning* Text(const QString& t) const {
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && d.text == t) return &d;
        return nullptr;
    }
    void LägetÅter(double x, double y) const {
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x));
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y));
    }
};

// The counter-clockwise sweep of a recorded arc or slice in radians (equal
// ends are the whole turn).
double Svep(const Ritning& r) {
    double s = std::fmod(std::fabs(*r.slut) - std::fabs(*r.start), kVarv);
    if (s <= 1e-9) s += kVarv;
    return s;
}

// --- Pie chart -------------------------------------------------------------------

TEST_F(Diagram2, CirkeldiagramVinklarOchProcentRäknasOm) {
    const double värden[] = {44, 19, 44, 24};
    std::vector<Sektordata> s;
    for (double v : värden) s.push_back({v, QString::fromUtf8("£0£1£0££1£1")});
    s.push_back({0, "x"});   // 0 and below are skipped
    s.push_back({-3, "y"});
    SättLäge(500, 700);
    D().CirkelDiagram(7000, "Cirkeldiagram", 90, s);
    LägetÅter(500, 700);

    std::vector<Ritning> skivor;
    for (const Ritning& r : Av(Ritslag::Cirkel))
        if (r.start && *r.start < 0) skivor.push_back(r);
    ASSERT_EQ(skivor.size(), 4u);
    double summa = 0, gräns = 91;
    for (std::size_t i = 0; i < 4; ++i) {
        const Ritning& r = skivor[i];
        EXPECT_EQ(r.x1, 500 + 3500);
        EXPECT_EQ(r.y1, 700 + 3500);
        EXPECT_EQ(r.radie, 3150);
        EXPECT_NEAR(Svep(r) * 360 / kVarv, värden[i] / 131 * 360, 1e-3) << i;
        EXPECT_NEAR(std::fmod(std::fabs(*r.start) * 360 / kVarv, 360.0), std::fmod(gräns, 360.0), 1e-3) << i;
        // Every angle handed to the surface lies within one turn.
        EXPECT_GT(std::fabs(*r.start), 0);
        EXPECT_LE(std::fabs(*r.slut), kVarv + 1e-9);
        summa += Svep(r);
        gräns += värden[i] / 131 * 360;
    }
    EXPECT_NEAR(summa, kVarv, 1e-5);
    // The last boundary, 451 degrees, is drawn as 91.
    EXPECT_NEAR(std::fabs(*skivor[3].slut) * 360 / kVarv, 91, 1e-3);
    // The sector crossing 0 degrees (264,1 to 385,1) sweeps its own 121 degrees.
    EXPECT_NEAR(Svep(skivor[2]) * 360 / kVarv, 120.916, 1e-3);
    for (const char* t : {"33,6%", "14,5%", "18,3%", "120,9°", "52,2°", "66°"})
        EXPECT_NE(Text(QString::fromUtf8(t)), nullptr) << t;
    EXPECT_EQ(yta.Texter().count(QStringLiteral("33,6%")), 2);
    // Percentages are printed opaque; the degrees keep the surface's transparency.
    EXPECT_FALSE(Text(QStringLiteral("14,5%"))->läge.genomskinligText);
    EXPECT_FALSE(yta.FontTransparent());
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
}

TEST_F(Diagram2, CirkeldiagramEttVärdeHelaVarvOchStartvinklar) {
    // One positive value fills the disc, at any start angle.
    for (double start : {0.0, 90.0, 359.0, 360.0, 720.0}) {
        yta.TömLogg();
        D().CirkelDiagram(4500, "", start, {{0, "a"}, {5, "A£1"}});
        const auto c = Av(Ritslag::Cirkel);
        ASSERT_EQ(c.size(), 1u) << start;
        EXPECT_NEAR(Svep(c[0]), kVarv, 1e-6) << start;
    }
    // The wheel of fortune: six sectors from 360 degrees, each angle within one
    // turn and the sweeps adding up to one turn.
    yta.TömLogg();
    std::vector<Sektordata> hjul;
    for (double v : {50.0, 70.0, 30.0, 90.0, 100.0, 20.0})
        hjul.push_back({v, hjul.size() % 2 ? QString::fromUtf8("££££££1") : QString::fromUtf8("££££££6")});
    D().CirkelDiagram(6000, " ", 360, hjul);
    double summa = 0;
    for (const Ritning& r : Av(Ritslag::Cirkel)) {
        EXPECT_GT(std::fabs(*r.start), 0);
        EXPECT_LE(std::fabs(*r.start), kVarv + 1e-9);
        EXPECT_LE(std::fabs(*r.slut), kVarv + 1e-9);
        summa += Svep(r);
    }
    EXPECT_NEAR(summa, kVarv, 1e-5);
}

TEST_F(Diagram2, CirkeldiagramFältOchMönster) {
    const std::pair<const char*, Fyllning> fall[] = {
        {"Sven£1££0£x°£0£1", Fyllning::Ingen}, {"Adam£1£££x£0£2", Fyllning::Vågrät},
        {"bara namn", Fyllning::Hel},          {"£0£0£0££0£7", Fyllning::DiagonalKors},
        {"££££££9", Fyllning::Ingen},          {"££££££300", Fyllning::Ingen},
        {"££££££x", Fyllning::Hel},            {"££££££-4", Fyllning::Ingen},
    };
    for (const auto& [resten, mönster] : fall) {
        yta.TömLogg();
        D().CirkelDiagram(4500, "", 90, {{3, QString::fromUtf8(resten)}, {1, ""}});
        EXPECT_EQ(Av(Ritslag::Cirkel).at(0).läge.fyllning, mönster) << resten;
    }
    // "1x" is on, "x1" off: name, value and percentage in three rows.
    yta.TömLogg();
    SättLäge(0, 0);
    D().CirkelDiagram(9000, "", 0, {{1, QString::fromUtf8("Namn£1x£1£x1")}});
    const Ritning* namn = Text("Namn");
    const Ritning* värde = Text("1");
    const Ritning* procent = Text("100,0%");
    ASSERT_TRUE(namn && värde && procent);
    const double h = namn->läge.storlek * 23;
    EXPECT_NEAR(värde->y1 - namn->y1, CInt(0.8 * h), 1e-6);
    EXPECT_NEAR(procent->y1 - värde->y1, CInt(0.8 * h), 1e-6);
    EXPECT_TRUE(Av(Ritslag::Cirkel).size() == 1u);   // no arc mark
}

// The degrees and the text at a sector's angle: at the angle point, a fifth
// of the radius out along the sector's middle, where they fit there (on
// their own sector's radii by the centre, as an angle's size stands by its
// legs); a label with no room there (a narrow sector, a long text, an arc
// mark through it) stands where it crosses no radius and covers no other
// text, inside its own sector or outside the circle.
TEST_F(Diagram2, CirkeldiagrammetsVinkeltexterKorsarIngenRadie) {
    struct Fall {
        const char* vad;
        std::vector<std::pair<double, const char*>> sektorer;
        const char* text;     // the label looked at
        bool vidVinkeln;      // at its angle point
        double v0, v1;        // its sector's boundaries, degrees
    };
    // 90 + 1 degrees start; the sector angles from the values.
    const Fall fall[] = {
        {"bred sektor rakt nedåt: gradtalet vid vinkeln", {{119, ""}, {120, "£0£0£0££1£1"}, {121, ""}}, "120°",
         true, 210, 330},
        {"smal sektor: gradtalet ur medelpunkten", {{1, "£0£0£1££1£1"}, {60, "£0£0£1££1£1"}, {60, "£0£0£1££1£1"}},
         "3°", false, 91, 91 + 1.0 / 121 * 360},
        {"lång vinkeltext i en sektor av 108 grader", {{30, "£0£0£0£Poäng på provet£0£1"}, {70, "Mg£1"}},
         "Poäng på provet", false, 91, 91 + 108},
        {"gradtalet där vinkelbågen går igenom", {{44, "£0£0£1££1£1"}, {19, "£0£0£1££1£1"}, {44, ""}, {24, ""}},
         "120,9°", false, 91, 91 + 44.0 / 131 * 360},
    };
    constexpr double x0 = 500, y0 = 700, B = 7000, cx = x0 + 3500, cy = y0 + 3500, R = 3150;
    for (const Fall& f : fall) {
        yta.TömLogg();
        SättLäge(x0, y0);
        std::vector<Sektordata> s;
        for (const auto& [v, resten] : f.sektorer) s.push_back({v, QString::fromUtf8(resten)});
        D().CirkelDiagram(B, "", 90, s);
        // Every text's cell as printed.
        struct Cell {
            QString text;
            double x0, y0, x1, y1;
        };
        std::vector<Cell> celler;
        for (const Ritning& d : yta.Logg()) {
            if (d.slag != Ritslag::Text || d.text.trimmed().isEmpty()) continue;
            InspelningsYta mått;
            mått.SetFontName(d.läge.typsnitt);
            mått.SetFontSize(static_cast<float>(d.läge.storlek));
            mått.SetFontBold(d.läge.fet);
            celler.push_back({d.text, d.x1, d.y1, d.x1 + mått.TextWidth(d.text), d.y1 + mått.TextHeight(d.text)});
        }
        const QString text = QString::fromUtf8(f.text);
        const auto c = std::find_if(celler.begin(), celler.end(), [&](const Cell& x) { return x.text == text; });
        ASSERT_NE(c, celler.end()) << f.vad;
        const double mx = (c->x0 + c->x1) / 2, my = (c->y0 + c->y1) / 2;
        const double m = (f.v0 + f.v1) / 2 * kVarv / 360;
        if (f.vidVinkeln) {
            EXPECT_NEAR(mx, cx + 0.2 * R * std::cos(m), 1.5) << f.vad;
            EXPECT_NEAR(my, cy - 0.2 * R * std::sin(m), 1.5) << f.vad;
            continue;
        }
        // No radius of any sector runs through its cell.
        std::vector<double> gränser{91};
        double summa = 0;
        for (const auto& [v, resten] : f.sektorer) summa += v;
        for (const auto& [v, resten] : f.sektorer) gränser.push_back(gränser.back() + v / summa * 360);
        for (const double g : gränser)
            for (double t = 0; t <= R; t += 5) {
                const double px = cx + t * std::cos(g * kVarv / 360), py = cy - t * std::sin(g * kVarv / 360);
                ASSERT_FALSE(px > c->x0 && px < c->x1 && py > c->y0 && py < c->y1)
                    << f.vad << ": radien vid " << g << " grader genom " << f.text;
            }
        // It covers no other text, and stands inside its own sector or
        // outside the circle.
        for (const Cell& o : celler) {
            if (&o == &*c) continue;
            EXPECT_FALSE(o.x0 < c->x1 && c->x0 < o.x1 && o.y0 < c->y1 && c->y0 < o.y1)
                << f.vad << ": " << f.text << " över " << o.text.toStdString();
        }
        double v = std::atan2(cy - my, mx - cx) * 360 / kVarv;
        while (v < f.v0) v += 360;
        const bool iSektorn = v <= f.v1 && std::hypot(mx - cx, my - cy) < R;
        const bool utanför = std::hypot(std::clamp(cx, c->x0, c->x1) - cx, std::clamp(cy, c->y0, c->y1) - cy) > R;
        EXPECT_TRUE(iSektorn || utanför) << f.vad << ": " << f.text << " i " << mx << "," << my;
    }
}

// Text after a pie chart or a tree on a page is transparent again: the page
// writer gives the surface back as it was around the figure.
class Sidfigur final : public Figurritare {
public:
    bool träd = false;
    void RitaFigur(Byte, Byte, Byte, const QString&, const QString&, const QString&, float Bredd) override {
        if (träd)
            UtDiagram().Träddiagram(Bredd, 2, QString::fromUtf8("a£b£c£d£e£f£g£h£i£j£k£l"), "", 2, 2);
        else
            UtDiagram().CirkelDiagram(Bredd, "R", 90, {{2, QString::fromUtf8("Namn£1")}, {1, "B"}});
    }
};

TEST_F(Diagram2, TextEfterCirkeldiagramOchTrädÄrGenomskinlig) {
    for (bool träd : {false, true}) {
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        ÅterställSidor();
        yta.TömLogg();
        Sidfigur figur;
        figur.träd = träd;
        Figurritare* förra = SättFigurritare(&figur);
        for (int i = 1; i <= 2; ++i) {
            Uppgiftsplats& p = Plats(i);
            p.Uppgiftstext = QStringLiteral("Fråga");
            p.Lösningstext = QStringLiteral("Lösning");
            p.Svarstext = QStringLiteral("Svar");
            p.Uppgiftsmoment = 47;
            p.Uppgiftsnummer = static_cast<Byte>(i);
        }
        Plats(1).HarFigur = true;
        Valda().AntalValda = 2;
        SkrivEnSida(1, 1, true);
        SättFigurritare(förra);
        bool ogenomskinlig = false, efter = false;
        for (const Ritning& r : yta.Logg()) {
            if (r.slag != Ritslag::Text) continue;
            if (!r.läge.genomskinligText) ogenomskinlig = true;
            if (ogenomskinlig && r.text.startsWith(QStringLiteral("Uppgift nr"))) {
                efter = true;
                EXPECT_TRUE(r.läge.genomskinligText) << träd;
            }
        }
        EXPECT_TRUE(ogenomskinlig) << träd;   // the figure's own labels were opaque
        EXPECT_TRUE(efter) << träd;
        ÅterställUppgiftsplatser();
        ÅterställSidor();
    }
}

TEST_F(Diagram2, CirkelDiagramKasta) {
    StandardSlump().Frö(3);
    SättLäge(100, 200);
    D().CirkelDiagramKasta(9000, "Rubrik", {{"A", 1, QString()}, {"B", 3, QStringLiteral(" ")}, {"C", 0, QStringLiteral("v")},
                                           {"", 7, QStringLiteral("z")}});
    LägetÅter(100, 200);
    // The circle, three radii, two arcs (one for the blank mark), one mark text.
    std::vector<Ritning> bågar;
    for (const Ritning& c : Av(Ritslag::Cirkel))
        if (c.start) bågar.push_back(c);
    EXPECT_EQ(Av(Ritslag::Cirkel).size(), 3u);
    ASSERT_EQ(bågar.size(), 2u);
    EXPECT_NEAR(Svep(bågar[0]), kVarv * 3 / 4, 1e-5);
    EXPECT_NE(Text("v"), nullptr);
    EXPECT_EQ(Text("z"), nullptr);   // the fourth sector has no text and does not count
    EXPECT_EQ(Linjer().size(), 3u);
}

// --- Clocks ------------------------------------------------------------------------

TEST_F(Diagram2, AnalogKlockansVisareAllaTider) {
    const double B = 9000, cx = 4500, cy = 4950, R = 4050;
    for (int h = 0; h < 12; ++h)
        for (int m = 0; m < 60; ++m) {
            yta.TömLogg();
            SättLäge(0, 0);
            D().KlockaA(B, h, m);
            LägetÅter(0, 0);
            const Ritning* tim = nullptr;
            const Ritning* min = nullptr;
            const auto linjer = Linjer();
            for (const Ritning& l : linjer) {
                if (l.läge.linjebredd == 15 && l.x1 == cx && l.y1 == cy && (l.x2 != cx || l.y2 != cy)) tim = &l;
                if (l.läge.linjebredd == 10 && l.x1 == cx && l.y1 == cy) min = &l;
            }
            ASSERT_TRUE(tim && min) << h << ":" << m;
            // Clockwise from 3 o'clock on the page (y downwards).
            const auto vinkel = [&](const Ritning& l) {
                return std::fmod(std::atan2(l.y2 - cy, l.x2 - cx) * 180 / std::numbers::pi + 720, 360.0);
            };
            const auto längd = [&](const Ritning& l) { return std::hypot(l.x2 - cx, l.y2 - cy); };
            const double timVinkel = std::fmod((h - 3) * 30.0 + m / 2.0 + 720, 360.0);
            const double minVinkel = std::fmod(6.0 * m - 90 + 360, 360.0);
            const auto nära = [](double a, double b) { return std::min(std::fabs(a - b), 360 - std::fabs(a - b)); };
            EXPECT_LT(nära(vinkel(*tim), timVinkel), 1e-3) << h << ":" << m;
            EXPECT_LT(nära(vinkel(*min), minVinkel), 1e-3) << h << ":" << m;
            EXPECT_NEAR(längd(*tim), 0.6 * R, 1e-2);
            EXPECT_NEAR(längd(*min), 0.93 * R, 1e-2);
            if (h == 9 && m == 30) { EXPECT_NEAR(timVinkel, 195, 1e-9); }
        }
}

TEST_F(Diagram2, AnalogKlockaUrtavlaOchLinjer) {
    SättLäge(0, 0);
    D().KlockaA(0, 15, 0);
    // Width 0 is 4500: R 2025, numerals at 12,5 points, hands 5 and 8 wide.
    const auto c = Av(Ritslag::Cirkel);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].radie, 2025);
    EXPECT_EQ(c[0].läge.linjebredd, 2);
    EXPECT_FLOAT_EQ(Text(QStringLiteral(" 12 "))->läge.storlek, 12.5f);
    // Hour 15 points at 3 o'clock.
    bool timme = false;
    for (const Ritning& l : Linjer())
        if (l.läge.linjebredd == 8 && (l.x1 != l.x2 || l.y1 != l.y2)) {
            timme = true;
            EXPECT_NEAR(l.y2, l.y1, 1e-3);
            EXPECT_NEAR(l.x2 - l.x1, 0.6 * 2025, 1e-3);
        }
    EXPECT_TRUE(timme);
    EXPECT_EQ(Av(Ritslag::Text).size(), 12u);
    // An empty face with a radius to 3 and a chord from 1 to 5.
    yta.TömLogg();
    D().KlockaA(9000, 3, 0, true, 0, 3, 1, 5);
    const auto l = Linjer();
    const Ritning& radie = l[l.size() - 2];
    const Ritning& korda = l.back();
    EXPECT_EQ(radie.x1, 4500);
    EXPECT_EQ(radie.x2, 4500 + 4050);
    EXPECT_NEAR(korda.x1, CInt(4500 + 4050 * std::cos(-60 * std::numbers::pi / 180)), 1);
    EXPECT_NEAR(korda.y2, CInt(4950 + 4050 * std::sin(60 * std::numbers::pi / 180)), 1);
    EXPECT_EQ(radie.läge.linjebredd, 1);   // the minute marks' width: no hands drawn
}

TEST_F(Diagram2, DigitalKlocka) {
    const std::tuple<int, int, const char*> tider[] = {{7, 5, "07:05"}, {14, 30, "14:30"}, {0, 0, "00:00"}, {9, 45, "09:45"}};
    for (const auto& [h, m, text] : tider) {
        yta.TömLogg();
        D().KlockaD(9000, h, m);
        EXPECT_EQ(yta.Texter(), QStringList{QString::fromUtf8(text)});
        EXPECT_EQ(Linjer().at(0).läge.linjebredd, 8);
    }
    yta.TömLogg();
    SättLäge(100, 100);
    D().KlockaD(0, -1, 30);
    LägetÅter(100, 100);
    EXPECT_TRUE(yta.Texter().isEmpty());
    const auto l = Linjer();
    ASSERT_EQ(l.size(), 4u);
    // Edges from x0 + 450 to x0 + 4050 and from y0 + 1350 to y0 + 3150.
    EXPECT_EQ(l[0].x1, 100 + 900);
    EXPECT_EQ(l[0].x2, 100 + 3600);
    EXPECT_EQ(l[0].y1, 100 + 1350);
    EXPECT_EQ(l[1].y1, 100 + 3150);
    EXPECT_EQ(l[2].x1, 100 + 450);
    EXPECT_EQ(l[3].x1, 100 + 4050);
    EXPECT_EQ(l[2].y1, 100 + 1800);
    EXPECT_EQ(l[0].läge.linjebredd, 4);
    EXPECT_EQ(Av(Ritslag::Cirkel).at(0).radie, 450);
}

// --- Normal curve ------------------------------------------------------------------

TEST_F(Diagram2, GaussKurvaEnKurvaB9000) {
    SättLäge(0, 0);
    D().GaussKurva(9000, "1111111", "0", 1, "01111110", "", "Normalfördelning ");
    LägetÅter(0, 0);
    const double ya = 4500, xm = 4500;
    double topp = ya, vänster = xm, höger = xm;
    int sigmalinjer = 0;
    for (const Ritning& l : Linjer()) {
        if (l.x1 == l.x2 && l.y2 == CInt(0.51 * 9000)) {
            ++sigmalinjer;
            if (std::fabs(std::fabs(l.x1 - xm) - 1200) < 1e-6) { EXPECT_EQ(ya - l.y1, 1380); }
            if (l.x1 == xm) { EXPECT_EQ(ya - l.y1, 2388); }
            continue;
        }
        if (l.y1 == ya && l.y2 == ya) continue;   // the axis
        topp = std::min({topp, l.y1, l.y2});
        vänster = std::min({vänster, l.x1, l.x2});
        höger = std::max({höger, l.x1, l.x2});
    }
    EXPECT_EQ(sigmalinjer, 7);
    EXPECT_EQ(ya - topp, 2388);
    EXPECT_EQ(xm - vänster, 3840);
    EXPECT_EQ(höger - xm, 3840);
    // The six inner percentages stand between the curve's lines (d = 120):
    // " 34,1 %" has its six characters after the blank centred in the lane
    // from xm to xm + 1200 with a tenth of it free, in a smaller type.
    const Ritning* p = Text(QStringLiteral(" 34,1 %"));
    ASSERT_NE(p, nullptr);
    const double tecken = p->läge.storlek * 10.0;
    EXPECT_LE(6 * tecken, 0.9 * 1200 + 0.5);
    EXPECT_NEAR(p->x1 + tecken + 3 * tecken, xm + 600, 1);
    EXPECT_EQ(p->y1, CInt(0.45 * 9000));
    const Ritning* två = Text(QStringLiteral("2,1 %"));
    ASSERT_NE(två, nullptr);
    EXPECT_EQ(två->x1, CInt(xm + 25 * 120 - 5 * 19 * 10 / 2.0));
    // Under the curve the lane from 2 to 3 sigma is lower than the text:
    // "2,1 %" stands just above the curve, whose highest point in the lane
    // is at 2 sigma, 49 * 6 twips above the axis.
    yta.SetFontSize(två->läge.storlek);
    const double botten = två->y1 + yta.TextHeight(två->text);
    EXPECT_LT(botten, ya - 49 * 6);
    EXPECT_GT(botten, ya - 49 * 6 - 0.5 * yta.TextHeight(två->text));
    EXPECT_EQ(D().Läge().Rubrik, QString::fromUtf8("Normalfördelning "));
    EXPECT_EQ(yta.DrawWidth(), 1);
}

TEST_F(Diagram2, GaussKurvaTvåKurvorOchEgnaVärden) {
    SättLäge(0, 0);
    D().GaussKurva(9000, "1111111", "0000000", 2, "00000000", QString::fromUtf8("1a£s£d£f£fgh£34£7,3£51"), "Prutt",
                   0.9, 1.1, -0.05);
    // d = 100: the lines at mean +- k * 1000; the dashed curve 16 dashes a side,
    // 0.9 as wide, 1.1 as high and 450 to the left.
    std::vector<double> x;
    for (const Ritning& l : Linjer())
        if (l.x1 == l.x2 && l.y2 == CInt(0.51 * 9000)) x.push_back(l.x1);
    std::sort(x.begin(), x.end());
    EXPECT_EQ(x, (std::vector<double>{1500, 2500, 3500, 4500, 5500, 6500, 7500}));
    const auto alla = Linjer();
    ASSERT_EQ(alla.size(), 64u + 32u + 1u + 7u);
    const Ritning& streck = alla[64];
    EXPECT_EQ(streck.x1, 4500 - 450);
    EXPECT_EQ(streck.y1, CInt(4500 - 398 * 6 * 1.1));
    EXPECT_EQ(alla[64 + 15].x2, CInt(4050 + 100 * 31 * 0.9));
    for (const char* t : {"s", "d", "f", "fgh", "34", "7,3", "51"}) EXPECT_NE(Text(QString::fromUtf8(t)), nullptr) << t;
    EXPECT_EQ(Text("a"), nullptr);
    EXPECT_EQ(Text("s")->x1, CInt(4500 - 3000 - 20 * 10 / 2.0));
    EXPECT_EQ(D().GaussV(-1), 0);
    EXPECT_EQ(D().GaussV(33), 0);
    EXPECT_EQ(D().GaussV(10), 230);
}

TEST_F(Diagram2, GaussKurvaGrekiskaEtiketter) {
    // The surface draws mu and sigma as the Symbol letters m and s.
    D().GaussKurva(9000, "0001000", QStringLiteral("1x1111111"), 1, "", "");
    EXPECT_EQ(yta.Texter().count(QStringLiteral("m")), 7);
    EXPECT_EQ(yta.Texter().count(QStringLiteral("s")), 6);
    EXPECT_NE(Text(QStringLiteral("  + 3")), nullptr);
    yta.TömLogg();
    D().GaussKurva(9000, "0000000", QStringLiteral("2x0010000"), 1, "", "");
    EXPECT_EQ(yta.Texter().count(QStringLiteral("m")), 0);
    EXPECT_EQ(yta.Texter().count(QStringLiteral("s")), 1);
    // No curve: every line at the mean.
    yta.TömLogg();
    D().GaussKurva(9000, "1111111", "0", 0, "", "");
    for (const Ritning& l : Linjer())
        if (l.x1 == l.x2) { EXPECT_EQ(l.x1, 4500); }
}

// --- Probability tree ----------------------------------------------------------

TEST_F(Diagram2, TräddiagramB7000FyraNivåer) {
    // The paper's metrics: the bench's tree has room for every level at its
    // size.
    yta.SättTwipsPerPunkt(kPapperTwipsPerPunkt);
    yta.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{m.bredd, m.höjd()};
    });
    SättLäge(0, 0);
    D().Träddiagram(7000, 4, QString::fromUtf8("ß1÷3¶£fl£ß1÷3¶£p£").repeated(26), QString::fromUtf8("ß1÷16¶£").repeated(25),
                    2, 2, 2, 2);
    LägetÅter(0, 0);
    // The branches are the lines drawn before the first text.
    std::vector<Ritning> l;
    for (const Ritning& r : yta.Logg()) {
        if (r.slag == Ritslag::Text) break;
        if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje) l.push_back(r);
    }
    ASSERT_EQ(l.size(), 2u + 4u + 8u + 16u);
    // Root at y0 + 560, level step 1330, level-1 ends at 1925 and 5075.
    EXPECT_EQ(l[0].y1, 560);
    EXPECT_EQ(l[0].y2, 560 + 1330);
    EXPECT_EQ(l[0].x2, 1925);
    EXPECT_EQ(l[1].x2, 5075);
    EXPECT_EQ(l[0].x1, 3500);
    EXPECT_EQ(l.back().y2, 5880);
    EXPECT_EQ(l[0].läge.linjebredd, 1);
    // The level sizes: 23 and then 0.8, 0.64, 0.512 of it.
    std::map<double, float> storlek;   // by the height of the texts' level
    for (const Ritning& t : Av(Ritslag::Text))
        if (t.text == QStringLiteral("fl") || t.text == QStringLiteral("p")) storlek[t.y1] = t.läge.storlek;
    ASSERT_EQ(storlek.size(), 4u);
    const float väntat[] = {23, 18.4f, 14.72f, 11.776f};
    int i = 0;
    for (const auto& [y, s] : storlek) EXPECT_NEAR(s, väntat[i++], 1e-3) << y;
    EXPECT_FALSE(yta.FontTransparent());
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
}

TEST_F(Diagram2, TräddiagramTexterOchGränser) {
    // Width 0 is 4500: pen 1, F0 15; a label with blanks shows its first word;
    // missing fields are empty and extra ones ignored.
    D().Träddiagram(0, 2, QString::fromUtf8("1 / 2£A£#1 / 2#£B£x£y"), "", 2, 1);
    EXPECT_NE(Text("1"), nullptr);
    EXPECT_EQ(Text("/"), nullptr);
    EXPECT_EQ(Av(Ritslag::Text).front().läge.storlek, 15);
    // One level: flat; no bottom row.
    yta.TömLogg();
    SättLäge(0, 0);
    D().Träddiagram(9000, 1, QString::fromUtf8("a£b£c£d"), QString::fromUtf8("u£v"), 2);
    for (const Ritning& l : Linjer())
        if (l.form == Linjeform::Linje) { EXPECT_EQ(l.y1, l.y2); }   // the boxes are the texts' opaque backgrounds
    EXPECT_EQ(Text("u"), nullptr);
    EXPECT_FLOAT_EQ(yta.FontSize(), static_cast<float>(30 * 0.64));
    // More branches than a level holds is a typed error, not a wild write.
    EXPECT_THROW(D().Träddiagram(9000, 4, "", "", 10, 10, 10, 2), IndexFel);
    EXPECT_THROW(D().Träddiagram(9000, 2, "", "", 2, 0), DivisionMedNoll);
}

// Trees whose levels crowd at their width: each level as large as leaves its
// texts clear, read back from the surface, and a level set smaller than its
// usual size marked as such and never under 6 points, the least a pupil
// reads (a level whose usual size is under 6 points keeps it). Where 6
// points leaves the level clear, no two text cells meet, no branch runs
// through a text's cell unless it ends there (an end text on its node) or
// passes its middle (a label on its branch), and every cell is in the
// square. The trees of 27 to 81 leaves in narrow squares find no clear
// place in 6 points (a leaf 90 or 97 twips wide, "fl" with a blank wider):
// only the floor holds for them.
TEST_F(Diagram2, TräddiagramTrångaNivåerHållerTexternaFria) {
    struct Fall {
        double B;
        int L, n1, n2, n3, n4;
        const char* fält;
        const char* nere;
        bool fri;   // clear in 6 points
    };
    const Fall fall[] = {
        {2700, 3, 3, 3, 3, 0, "ß1÷2¶£fl£ß1÷2¶£p,£", "", false},
        {4200, 4, 3, 2, 3, 2, "ß1÷2¶£fl£ß1÷2¶£p,£", "B£C£D£E£F£G£H£I£J£K£L£M£", false},
        {2700, 2, 3, 3, 0, 0, "£träff££bom££sten£", "", true},
        {8700, 4, 3, 3, 3, 3, "ß1÷2¶£fl£ß1÷2¶£p,£", "B£C£D£E£F£G£H£I£J£K£L£M£N£O£P£Q£R£S£T£U£V£W£X£Y£Z£", false},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(testing::Message() << f.B << " " << f.L << " " << f.fält);
        yta.TömLogg();
        SättLäge(0, 0);
        D().Träddiagram(f.B, f.L, QString::fromUtf8(f.fält).repeated(60), QString::fromUtf8(f.nere).repeated(3), f.n1,
                        f.n2, f.n3, f.n4);
        struct Cell {
            Etikettruta r;
            float storlek;
            bool mindre;
        };
        std::vector<Cell> celler;
        std::vector<Ritning> grenar;
        for (const Ritning& d : yta.Logg()) {
            if (d.slag == Ritslag::Text && !d.text.trimmed().isEmpty()) {
                const Etikettruta r{d.x1, d.y1, 10.0 * d.läge.storlek * static_cast<double>(d.text.size()),
                                    23.0 * d.läge.storlek};
                // A denominator under its numerator is one label with it.
                Etikettruta* förra = celler.empty() ? nullptr : &celler.back().r;
                if (förra && förra->x == r.x && r.y > förra->y && r.y < förra->Nere() + r.h) {
                    förra->b = std::max(förra->b, r.b);
                    förra->h = r.Nere() - förra->y;
                } else {
                    celler.push_back({r, d.läge.storlek, d.läge.mindre});
                }
            }
            if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && d.y2 > d.y1) grenar.push_back(d);
        }
        ASSERT_FALSE(celler.empty());
        const double F0 = std::round(30 * f.B / 9000);
        // A fraction's digits are three quarters of its size.
        const double delar = QString::fromUtf8(f.fält).contains(QChar(0xDF)) ? 0.75 : 1;
        const double nedersta = F0 * std::pow(0.8, f.L - 1);
        float minst = 1e9f;
        for (const Cell& c : celler) {
            minst = std::min(minst, c.storlek);
            if (c.mindre) {
                EXPECT_GE(c.storlek, 6 - 1e-3);
            }
            EXPECT_GE(c.storlek, std::min(delar * 6, delar * nedersta) - 1e-3);
            EXPECT_LE(c.storlek, F0 + 1e-3);
        }
        if (!f.fri) continue;
        for (const Cell& c : celler) {
            EXPECT_GE(c.r.x, -0.5);
            EXPECT_GE(c.r.y, -0.5);
            EXPECT_LE(c.r.Höger(), f.B + 0.5);
            EXPECT_LE(c.r.Nere(), f.B + 0.5);
        }
        EXPECT_LT(minst, delar * nedersta) << "the crowded level is set smaller";
        for (std::size_t i = 0; i < celler.size(); ++i)
            for (std::size_t j = i + 1; j < celler.size(); ++j)
                EXPECT_FALSE(Överlappar(celler[i].r, celler[j].r))
                    << celler[i].r.x << "," << celler[i].r.y << " " << celler[j].r.x << "," << celler[j].r.y;
        for (const Cell& c : celler)
            for (const Ritning& g : grenar) {
                if (!Korsar(c.r, g.x1, g.y1, g.x2, g.y2)) continue;
                const auto inne = [&](double x, double y) {
                    return x >= c.r.x && x <= c.r.Höger() && y >= c.r.y && y <= c.r.Nere();
                };
                const double dx = g.x2 - g.x1, dy = g.y2 - g.y1;
                const double u = ((c.r.MittX() - g.x1) * dx + (c.r.MittY() - g.y1) * dy) / (dx * dx + dy * dy);
                const double avstånd = std::hypot(c.r.MittX() - g.x1 - u * dx, c.r.MittY() - g.y1 - u * dy);
                EXPECT_TRUE(inne(g.x1, g.y1) || inne(g.x2, g.y2) || avstånd < 0.3 * c.r.h)
                    << "gren " << g.x1 << "," << g.y1 << " - " << g.x2 << "," << g.y2 << " genom " << c.r.x << ","
                    << c.r.y;
            }
        LägetÅter(0, 0);
    }
}

// --- Line charts -------------------------------------------------------------------

TEST_F(Diagram2, LinjediagramSkallägeBänkanropet) {
    std::vector<Linjepunkt> p{{"3.5£17.4", "Gry"}, {"6.4£11", ""}, {"11£21", ""}, {"17£27", ""},
                              {"23£40", ""},       {"31£51", ""},  {"38,7£73.8", ""}};
    p.resize(21);
    SättLäge(0, 0);
    D().Linjediagram(7000, "Linjediagram", "Bokstav", QString::fromUtf8("Poäng"), false, "S", 0, 40, false, 0, 75, true,
                     true, true, p);
    LägetÅter(0, 0);
    const Diagramläge& L = D().Läge();
    // Crosses of half size 56 at the values' places on the axes' scales.
    std::vector<std::pair<double, double>> kryss;
    for (const Ritning& l : Linjer())
        if (l.x2 - l.x1 == 112 && l.y2 - l.y1 == 112) kryss.emplace_back(l.x1 + 56, l.y1 + 56);
    ASSERT_EQ(kryss.size(), 7u);
    const double xs = CInt(0.15 * 7000), ys = CInt(0.85 * 7000);
    const double px = L.xskalsteglängdpix / L.Skalsteglängdx, py = L.ySkalsteglängdpix / L.Skalsteglängdy;
    const double värden[7][2] = {{3.5, 17.4}, {6.4, 11}, {11, 21}, {17, 27}, {23, 40}, {31, 51}, {38.7, 73.8}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(kryss[static_cast<std::size_t>(i)].first, xs + (värden[i][0] - L.Nyskalstartx) * px, 0.6) << i;
        EXPECT_NEAR(kryss[static_cast<std::size_t>(i)].second, ys - (värden[i][1] - L.Nyskalstarty) * py, 0.6) << i;
    }
    // Six joining lines, the trace of 26 rows (the last empty).
    EXPECT_EQ(D().Spår().Rader.size(), 26);
    EXPECT_TRUE(D().Spår().Rader.back().isEmpty());
    EXPECT_EQ(D().Spår().Rader[15], QStringLiteral("XStartPix  = 1050"));
}

TEST_F(Diagram2, LinjediagramSorteringOchTomt) {
    // Large x values and equal x keep their order: joined in ascending x.
    std::vector<Linjepunkt> p{{"200000£1", ""}, {"150000£2", ""}, {"150000£3", ""}, {"£4", ""}, {"1£", ""}};
    D().Linjediagram(9000, "", "", "", false, "s", 100000, 250000, false, 0, 5, false, false, true, p);
    const auto alla = Linjer();
    ASSERT_GE(alla.size(), 2u);
    const std::vector<Ritning> fogar(alla.end() - 2, alla.end());
    EXPECT_EQ(fogar[0].x1, fogar[0].x2);   // the two points at 150000, first 2 then 3
    EXPECT_GT(fogar[0].y1, fogar[0].y2);
    EXPECT_LT(fogar[1].x1, fogar[1].x2);
    // No counting entry (a tool after "Rensa"), empty x limits, an unknown mode: the frame only.
    for (const char* läge : {"t", "s", "x"}) {
        yta.TömLogg();
        SättLäge(300, 400);
        EXPECT_NO_THROW(D().Linjediagram(6000, "", "", "", true, läge, 0, 0, true, 0, 10, true, true, true,
                                         std::vector<Linjepunkt>(21)));
        LägetÅter(300, 400);
        EXPECT_FALSE(Linjer().empty());
    }
}

TEST_F(Diagram2, LinjediagramTextläge) {
    std::vector<Linjepunkt> p{{"£4", "Mån"}, {"x£", "Tis"}, {"", ""}, {"9£6", "Ons och mer text här"}};
    SättLäge(0, 0);
    D().Linjediagram(9000, "", "", "", true, "T", 0, 0, false, 0, 10, true, true, true, p);
    // Two categories in a width of (0.9 - 0.2) B; the first centred at 0.2 B + w / 2.
    const double w = CInt((CInt(0.9 * 9000) - CInt(0.2 * 9000)) / 2.0);
    const Ritning* mån = Text(QString::fromUtf8("Mån"));
    ASSERT_NE(mån, nullptr);
    EXPECT_FLOAT_EQ(mån->läge.storlek, 11);
    EXPECT_NEAR(mån->x1 + 3 * 11 * 10 / 2.0, CInt(0.2 * 9000) + 0.5 * w, 1e-6);
    EXPECT_EQ(Text("Tis"), nullptr);
    // The long text is cut to its slot.
    for (const Ritning& t : Av(Ritslag::Text))
        if (t.text.startsWith(QStringLiteral("Ons"))) { EXPECT_LE(t.text.size() * t.läge.storlek * 10, w); }
    // Dotted drop lines from both crosses down to the axis, then solid again.
    int prickade = 0;
    for (const Ritning& l : Linjer())
        if (l.läge.linjestil == Linjestil::Prickad) {
            ++prickade;
            EXPECT_EQ(l.y2, 0.85 * 9000);
        }
    EXPECT_EQ(prickade, 2);
    EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen);
}

TEST_F(Diagram2, LinjeDiagramTextBänkanropet) {
    SättLäge(0, 0);
    D().LinjeDiagramText(7000, "Text", "Person ", QString::fromUtf8("Ålder "), false, 0, true, 0.2,
                         {{"Jan", 0.6}, {"Feb", 0.9}, {"Mar", 0.531}, {"Apr", 0.578}, {"Maj ", 0.2}, {"Jun", 0.81},
                          {"Jul", 0.7}});
    LägetÅter(0, 0);
    // e = -2, u = 5, a = 20, z = 90, N = 14: 15 ticks, labels at 0, 4, 8, 12.
    const double yb = CInt(0.73 * 7000), yt = CInt(0.1 * 7000), t = CInt((yb - yt) / 14);
    std::vector<Ritning> ticks;
    for (const Ritning& l : Linjer())
        if (l.x1 == 0.16 * 7000 && l.x2 == 0.14 * 7000) ticks.push_back(l);
    ASSERT_EQ(ticks.size(), 15u);
    const char* etiketter[] = {"0,2", "0,4", "0,6", "0,8"};
    for (int k = 0; k < 4; ++k) {
        const Ritning* e = Text(QString::fromUtf8(etiketter[k]));
        ASSERT_NE(e, nullptr) << etiketter[k];
        EXPECT_NEAR(e->y1 + e->läge.storlek * 23 / 2, yb - 4 * k * t, 1e-3);
        EXPECT_EQ(ticks[static_cast<std::size_t>(4 * k)].läge.linjebredd, CInt(2 * 2 * 7000 / 9000.0));
        EXPECT_EQ(ticks[static_cast<std::size_t>(4 * k + 1)].läge.linjebredd, CInt(2 * 7000 / 9000.0));
    }
    // The value line through the seven values; "Maj " at the foot (0,2).
    const double p = CInt((yb - yt) / 70.0);
    std::vector<Ritning> värdelinje;
    for (const Ritning& l : Linjer())
        if (l.läge.linjebredd == CInt(5 * 7000 / 9000.0) && l.x1 != l.x2 && l.y1 != CInt(0.85 * 7000)) värdelinje.push_back(l);
    ASSERT_GE(värdelinje.size(), 6u);
    const Ritning& sista = värdelinje.back();
    EXPECT_EQ(sista.y2, CInt(0.85 * 7000 - (70 - 20) * p - CInt(0.12 * 7000)));
}

TEST_F(Diagram2, LinjeDiagramTextNollomfångTarSlut) {
    SättLäge(0, 0);
    EXPECT_NO_THROW(D().LinjeDiagramText(9000, "", "", "", false, 0, false, 0, {{"a", 0}, {"b", 0}}));
    EXPECT_NO_THROW(D().LinjeDiagramText(9000, "", "", "", false, 0, true, 5, {{"a", 3}}));
    LägetÅter(0, 0);
}

TEST_F(Diagram2, LinjediagramKasta) {
    bool skrynklaX = false, skrynklaY = true;
    SättLäge(0, 0);
    D().LinjediagramKasta(9000, "R", "x", "y", skrynklaX, 0, skrynklaY, 0, {{-2, -1}, {5, 3}, {1, 10}});
    LägetÅter(0, 0);
    EXPECT_TRUE(skrynklaX);
    EXPECT_FALSE(skrynklaY);
    EXPECT_EQ(Av(Ritslag::Punkt).size(), 3u);
    // Two points with one x: the x range is widened and the call ends.
    skrynklaX = false;
    EXPECT_NO_THROW(D().LinjediagramKasta(9000, "", "", "", skrynklaX, 0, skrynklaY, 0, {{4, 1}, {4, 1}}));
}

// --- Stem-and-leaf diagram ---------------------------------------------------------

// The rows read back: stem text and leaves in drawing order.
struct Rad {
    QString stam;
    QString blad;
};
std::vector<Rad> LäsRader(const InspelningsYta& yta, const QString& rubrik) {
    std::map<double, Rad> rader;
    std::map<double, double> stamX;
    for (const Ritning& r : yta.Logg()) {
        if (r.slag != Ritslag::Text || r.text == rubrik) continue;
        Rad& rad = rader[r.y1];
        if (!stamX.count(r.y1)) {
            stamX[r.y1] = r.x1;
            rad.stam = r.text;
        } else {
            rad.blad += QString(r.text).remove(u' ');
        }
    }
    std::vector<Rad> ut;
    for (const auto& [y, rad] : rader) ut.push_back(rad);
    return ut;
}

// The values of rows read back: stem and leaf with d decimals.
std::vector<double> Värden(const std::vector<Rad>& rader, int d) {
    std::vector<double> v;
    for (const Rad& r : rader) {
        const bool negativ = r.stam.startsWith(u'-');
        const QString siffror = QString(r.stam).remove(u'-').remove(u',');
        for (QChar b : r.blad) {
            const double tal = (siffror + b).toDouble() / std::pow(10.0, d);
            v.push_back(negativ ? -tal : tal);
        }
    }
    return v;
}

TEST_F(Diagram2, StambladLäsesTillbaka) {
    struct Fall {
        int d;
        std::vector<double> värden;
        std::vector<const char*> stammar;
    };
    const Fall fall[] = {
        {0, {23, 7, 18, 25}, {"0", "1", "2"}},
        {0, {25, 23}, {"2"}},
        {0, {-23, -20, -3, 3, 41}, {"-2", "-1", "-0", "0", "1", "2", "3", "4"}},
        {1, {12.3, 10.5, 9.9}, {"9,", "10,", "11,", "12,"}},
        {2, {1.23, 1.05, 0.99}, {"0,9", "1,0", "1,1", "1,2"}},
        {3, {-0.005, 0.004, 0.012}, {"-0,00", "0,00", "0,01"}},
        {2, {399.95, 400, 399.5}, {"399,5", "399,6", "399,7", "399,8", "399,9", "400,0"}},   // 40000: beyond 16 bits
    };
    for (const Fall& f : fall) {
        yta.TömLogg();
        D().Stambladsdiagram(9000, "S", f.d, f.värden);
        const auto rader = LäsRader(yta, "S");
        if (!f.stammar.empty()) {
            ASSERT_EQ(rader.size(), f.stammar.size()) << f.d;
            for (std::size_t i = 0; i < rader.size(); ++i) EXPECT_EQ(rader[i].stam, QString::fromUtf8(f.stammar[i]));
        }
        // Each row's leaves in the given order: reading row by row gives the
        // values sorted by row, in the given order within a row.
        std::vector<double> väntat = f.värden;
        std::stable_sort(väntat.begin(), väntat.end(), [&](double a, double b) {
            const auto rad = [&](double v) {
                const long N = std::lround(v * std::pow(10.0, f.d));
                return v < 0 ? -(std::labs(N) / 10) - 1 : N / 10;
            };
            return rad(a) < rad(b);
        });
        const auto lästa = Värden(rader, f.d);
        ASSERT_EQ(lästa.size(), väntat.size()) << f.d;
        for (std::size_t i = 0; i < väntat.size(); ++i) EXPECT_NEAR(lästa[i], väntat[i], 1e-9) << f.d << " " << i;
    }
}

TEST_F(Diagram2, StambladTommaPlatserOchFörMångaRader) {
    // Empty places (above 10000) anywhere are left out, later values kept.
    D().Stambladsdiagram(9000, "S", 0, {5, 100000, 7});
    EXPECT_EQ(Värden(LäsRader(yta, "S"), 0), (std::vector<double>{5, 7}));
    // 15 stems: nothing drawn, the message goes to the hook.
    QString text, rubrik;
    D().SättRadmeddelande([&](const QString& t, const QString& r) { text = t, rubrik = r; });
    yta.TömLogg();
    SättLäge(10, 20);
    D().Stambladsdiagram(9000, "S", 0, {5, 149});
    LägetÅter(10, 20);
    EXPECT_TRUE(yta.Logg().empty());
    EXPECT_EQ(text, kFörMångaRaderText);
    EXPECT_EQ(rubrik, kFörMångaRaderRubrik);
    // 14 stems draw, at 25 points or smaller where the rows would pass the
    // square's foot; 8 rows at 38, 7 at 40.
    text.clear();
    const std::pair<double, float> fall[] = {{139, 25}, {79, 38}, {69, 40}};
    for (const auto& [störst, storlek] : fall) {
        yta.TömLogg();
        D().Stambladsdiagram(9000, "S", 0, {5, störst});
        EXPECT_TRUE(text.isEmpty());
        const float s = Av(Ritslag::Text).at(1).läge.storlek;
        if (störst == 139) {
            EXPECT_LE(s, storlek);
            EXPECT_LE(14 * s * 23, 0.86 * 9000 + 1e-3);
        } else {
            EXPECT_FLOAT_EQ(s, storlek) << störst;
        }
    }
    // No values: one row "0," without leaves.
    yta.TömLogg();
    D().Stambladsdiagram(4500, "S", 1, {});
    ASSERT_EQ(LäsRader(yta, "S").size(), 1u);
    EXPECT_EQ(LäsRader(yta, "S")[0].stam, QStringLiteral("0,"));
}

TEST_F(Diagram2, StambladFetaMarkeringar) {
    const std::vector<double> v{1, 2, 3, 4, 5, 6, 7};
    D().Stambladsdiagram(9000, "S", 0, v, true);
    EXPECT_TRUE(Flaggor().StambladSorterat);
    QString feta;
    for (const Ritning& r : Av(Ritslag::Text))
        if (r.läge.fet && r.text != QStringLiteral("S")) feta += QString(r.text).remove(u' ');
    EXPECT_EQ(feta, QStringLiteral("23456"));   // lower quartile 2 and 3, median 4, upper 5 and 6
    yta.TömLogg();
    D().Stambladsdiagram(9000, "S", 0, v, false, true, true);
    for (const Ritning& r : Av(Ritslag::Text))
        if (r.text != QStringLiteral("S")) { EXPECT_FALSE(r.läge.fet); }
    EXPECT_FALSE(yta.FontBold());
    EXPECT_EQ(yta.FontName(), QStringLiteral("times new roman"));
}

// --- Box plot ------------------------------------------------------------------------

TEST_F(Diagram2, LådagramB9000) {
    SättLäge(0, 0);
    D().Lådagram(9000, "Rubrik", 3, 12, 15, 20, 47, "");
    LägetÅter(0, 0);
    std::vector<double> ticks, lodräta;
    for (const Ritning& l : Linjer()) {
        if (l.y1 == 0.48 * 9000 && l.y2 == 0.52 * 9000) ticks.push_back(l.x1);
        if (l.x1 == l.x2 && l.y1 == 2160 && l.y2 == 3600) lodräta.push_back(l.x1);
    }
    ASSERT_EQ(ticks.size(), 11u);
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], 450 + 810.0 * i);
    EXPECT_EQ(lodräta, (std::vector<double>{936, 2394, 2880, 3690, 8064}));
    for (const auto& [text, x] : std::vector<std::pair<const char*, double>>{{"5", 1260}, {"25", 4500}, {"45", 7740}}) {
        const Ritning* t = Text(QString::fromUtf8(text));
        ASSERT_NE(t, nullptr) << text;
        EXPECT_NEAR(t->x1 + t->text.size() * t->läge.storlek * 10 / 2, x, 1e-6);
    }
    EXPECT_EQ(Av(Ritslag::Text).size(), 4u);   // three labels and the heading
    bool morrhår = false;
    for (const Ritning& l : Linjer())
        if (l.y1 == 2880 && l.y2 == 2880 && l.x1 == 936 && l.x2 == 2394) morrhår = true;
    EXPECT_TRUE(morrhår);
    EXPECT_EQ(yta.DrawWidth(), 1);
}

TEST_F(Diagram2, LådagramTexterOchNollomfång) {
    D().Lådagram(7000, "Test", -0.094, -0.07, -0.064, 0.002, 0.02, QString::fromUtf8("Poäng"), true, true, true, true,
                 true, true, true, true);
    for (const char* t : {"Variationsbredd 0,02 - (-0,094) = 0,114", "Kvartilavstånd 0,002 - (-0,07) = 0,072", "-0,09",
                          "-0,04", "0,01", "Minsta värde -0,094", "Median -0,064", "Största värde 0,02", " 25% "})
        EXPECT_NE(Text(QString::fromUtf8(t)), nullptr) << t;
    EXPECT_EQ(yta.Texter().count(QStringLiteral(" 25% ")), 4);
    EXPECT_TRUE(yta.FontTransparent());
    EXPECT_FALSE(Text(QStringLiteral(" Variationsbredd "))->läge.genomskinligText);
    // A range of zero (five zeros from a fresh tool) or below draws nothing and ends.
    for (const auto& v : {std::vector<double>{0, 0, 0, 0, 0}, std::vector<double>{5, 4, 3, 2, 1}}) {
        yta.TömLogg();
        SättLäge(10, 10);
        D().Lådagram(9000, "T", v[0], v[1], v[2], v[3], v[4], "", true, true, true, true, true, true, true, true);
        EXPECT_TRUE(yta.Logg().empty());
        LägetÅter(10, 10);
    }
    // Labels 15, 30, 45 for 10..50 (n = 8), 150, 500, 850 for 120..870.
    yta.TömLogg();
    D().Lådagram(9000, "", 10, 20, 30, 40, 50);
    for (const char* t : {"15", "30", "45"}) EXPECT_NE(Text(t), nullptr) << t;
    yta.TömLogg();
    D().Lådagram(9000, "", 120, 300, 410, 600, 870);
    for (const char* t : {"150", "500", "850"}) EXPECT_NE(Text(t), nullptr) << t;
}

// --- The review sheet --------------------------------------------------------------

// The bench's samples (and a few more) of every method at the width B.
const std::vector<std::pair<const char*, std::function<void(double)>>>& Prov() {
    static const std::vector<std::pair<const char*, std::function<void(double)>>> p = {
        {"Linjediagram (S)", [](double B) {
             UtDiagram().Linjediagram(B, "Linjediagram", "Bokstav", QString::fromUtf8("Poäng"), false, "S", 0, 40, false,
                                      0, 75, true, true, true,
                                      {{"3.5£17.4", "Gry"}, {"6.4£11", ""}, {"11£21", ""}, {"17£27", ""}, {"23£40", ""},
                                       {"31£51", ""}, {"38,7£73.8", ""}});
         }},
        {"Linjediagram (T)", [](double B) {
             UtDiagram().Linjediagram(B, "Temperatur", "Dag", "Grader", true, "T", 0, 1, false, 0, 25, true, true, true,
                                      {{"£12", QString::fromUtf8("Mån")}, {"£15", "Tis"}, {"£9", "Ons"}, {"£18", "Tors"},
                                       {"£21", "Fre"}});
         }},
        {"LinjeDiagramText", [](double B) {
             UtDiagram().LinjeDiagramText(B, "Text", "Person ", QString::fromUtf8("Ålder "), false, 0, true, 0.2,
                                          {{"Jan", 0.6}, {"Feb", 0.9}, {"Mar", 0.531}, {"Apr", 0.578}, {"Maj ", 0.2},
                                           {"Jun", 0.81}, {"Jul", 0.7}});
         }},
        {"LinjediagramKasta", [](double B) {
             bool x = false, y = false;
             UtDiagram().LinjediagramKasta(B, "Rubrik", "x", "y", x, 0, y, 0, {{1, 3}, {2, 5}, {4, 4}, {6, 9}, {9, 7}});
         }},
        {"CirkelDiagram", [](double B) {
             UtDiagram().CirkelDiagram(B, "Cirkeldiagram", 90,
                                       {{44, QString::fromUtf8("Adam£1£££x£0£2")}, {19, QString::fromUtf8("Ola£0£0£0£x£0£1")},
                                        {44, QString::fromUtf8("Bo£1£1£1£y°£0£1")}, {24, QString::fromUtf8("Sven£1££0£x°£0£1")}});
         }},
        {"CirkelDiagram (hjul, 360)", [](double B) {
             std::vector<Sektordata> s;
             for (double v : {50.0, 70.0, 30.0, 90.0, 100.0, 20.0})
                 s.push_back({v, s.size() % 2 ? QString::fromUtf8("££££££1") : QString::fromUtf8("££££££6")});
             UtDiagram().CirkelDiagram(B, " ", 360, s);
         }},
        {"CirkelDiagramKasta", [](double B) {
             UtDiagram().CirkelDiagramKasta(B, "Rubrik", {{"A", 3, QStringLiteral("v")}, {"B", 5, QStringLiteral(" ")}, {"C", 2, {}}});
         }},
        {"GaussKurva (bänken)", [](double B) {
             UtDiagram().GaussKurva(B, "1111111", "0000000", 2, "00000000", QString::fromUtf8("1a£s£d£f£fgh£34£7,3£51"),
                                    "Prutt", 0.9, 1.1, -0.05);
         }},
        {"GaussKurva (procent, µ)", [](double B) {
             UtDiagram().GaussKurva(B, "1111111", "1x1111111", 1, "11111111", "0", QString::fromUtf8("Normalfördelning "));
         }},
        {"Träddiagram", [](double B) {
             UtDiagram().Träddiagram(B, 4, QString::fromUtf8("ß1÷3¶£fl£ß1÷3¶£p£").repeated(26),
                                     QString::fromUtf8("ß1÷16¶£").repeated(25), 2, 2, 2, 2);
         }},
        {"Träddiagram (2, 3)", [](double B) {
             UtDiagram().Träddiagram(B, 2, QString::fromUtf8("ß1÷2¶£K£ß1÷2¶£Kr£ß1÷3¶£1£ß1÷3¶£2£ß1÷3¶£3£ß1÷3¶£1£ß1÷3¶£2£ß1÷3¶£3"),
                                     "", 2, 3);
         }},
        {"KlockaD 07:05", [](double B) { UtDiagram().KlockaD(B, 7, 5); }},
        {"KlockaA 9:30", [](double B) { UtDiagram().KlockaA(B, 9, 30); }},
        {"KlockaA tom, 1-5-9", [](double B) { UtDiagram().KlockaA(B, -1, -1, true, 1, 5, 9, 5); }},
        {"Stambladsdiagram", [](double B) {
             Flaggor().StambladSorterat = false;
             UtDiagram().Stambladsdiagram(B, "Stambladsdiagram", 0,
                                          {1232, 1271, 1253, 1297, 1280, 1210, 1290, 1270, 1240, 1220, 1240});
         }},
        {"Stambladsdiagram (sorterat, -0)", [](double B) {
             UtDiagram().Stambladsdiagram(B, "Sorterade", 1, {-2.5, -0.5, 0.3, 0.7, 1.2, 1.8, 2.4, 3.9}, true);
             Flaggor().StambladSorterat = false;
         }},
        {"Lådagram", [](double B) {
             UtDiagram().Lådagram(B, "Test", -0.094, -0.07, -0.064, 0.002, 0.02, QString::fromUtf8("Poäng"), true, true,
                                  true, true, true, true, true, true);
         }},
        {"Lådagram 3..47", [](double B) { UtDiagram().Lådagram(B, "Poäng", 3, 12, 15, 20, 47, "Poäng"); }},
    };
    return p;
}

TEST(Diagramgranskning, GranskningsarkDiagram2) {
    Kör().FigurTextDelare = 350;
    const auto& prov = Prov();
    const double marg = 300, rubrik = 400, par = 9000 + 2850 + 3 * marg, höjd = 9000 + rubrik + 2 * marg;
    const int perRad = 3, rader = static_cast<int>((prov.size() + perRad - 1) / perRad);
    QImage ark(static_cast<int>(perRad * par / 15), static_cast<int>(rader * höjd / 15), QImage::Format_RGB32);
    ark.fill(Qt::white);
    QPainter målare(&ark);
    StängUtDiagram();
    for (std::size_t m = 0; m < prov.size(); ++m) {
        BildYta bild(par, höjd, 96);
        {
            MedUt med(bild);
            bild.SetFontName(QStringLiteral("Arial"));
            bild.SetFontSize(10);
            bild.SetFontBold(true);
            bild.SetCurrentX(marg);
            bild.SetCurrentY(marg);
            bild.Print(QString::fromUtf8(prov[m].first) + QStringLiteral(" (9000 och 2850)"));
            double fx = marg;
            for (double B : {9000.0, 2850.0}) {
                const double fy = marg + rubrik;
                bild.SetFontBold(false);
                bild.SetFontTransparent(true);
                bild.SetFillStyle(Fyllning::Ingen);
                bild.SetDrawWidth(1);
                bild.Line(fx, fy, fx + B, fy + B, QBColor(7), Linjeform::Ruta);
                bild.SetFontName(QStringLiteral("Arial"));
                bild.SetFontSize(10);
                bild.SetCurrentX(fx);
                bild.SetCurrentY(fy);
                Layout().Linjefaktor = B > 5000 ? 2 : 1;
                prov[m].second(B);
                Layout().Linjefaktor = 1;
                EXPECT_FLOAT_EQ(bild.CurrentX(), static_cast<float>(fx)) << prov[m].first;
                EXPECT_FLOAT_EQ(bild.CurrentY(), static_cast<float>(fy)) << prov[m].first;
                fx += B + marg;
            }
        }
        målare.drawImage(QPointF(static_cast<double>(m % perRad) * par / 15, static_cast<double>(m / perRad) * höjd / 15),
                         bild.Bild());
    }
    målare.end();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    ASSERT_TRUE(QDir().mkpath(mapp));
    const QString fil = mapp + QStringLiteral("/diagram-2.png");
    ASSERT_TRUE(ark.save(fil));
    std::cout << "Granskningsark: " << QFileInfo(fil).absoluteFilePath().toStdString() << '\n';
}

}  // namespace
}  // namespace zok
