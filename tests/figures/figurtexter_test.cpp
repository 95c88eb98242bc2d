// The label rule on the recording surface: which texts it takes as the
// pieces of one label and which as labels of their own.

#include "core/figurtexter.h"

#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace zok {
namespace {

class Figurtexterna : public ::testing::Test {
protected:
    InspelningsYta yta;

    void SetUp() override {
        // Every character 100 twips wide, every row 200 high.
        yta.SättMätare([](const QString& t, const Ritläge&) { return Textmått{100.0 * t.size(), 200}; });
        OplaceradeEtiketter().clear();
    }
    void Skriv(const QString& t, double x, double y) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        yta.Print(t, true);
    }
    const Ritning& Text(const QString& t) const {
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && d.text == t) return d;
        ADD_FAILURE() << "ingen text " << t.toStdString();
        return yta.Logg().front();
    }
};

// Two angle texts at corners close together, each printed after its own
// right-angle hook, cover each other: they are two labels, and the second
// moves off the first.
TEST_F(Figurtexterna, TvåVinkeltexterSomTäckerVarandraÄrTvåEtiketter) {
    {
        MedFigurtexter figur(yta, 0, 0, 3000);
        Skriv(QStringLiteral("här"), 1000, 1000);
        yta.Line(1200, 1100, 1250, 1100);
        yta.Line(1250, 1100, 1250, 1150);
        Skriv(QString::fromUtf8("90°"), 1150, 1050);
        figur.Avsluta();
    }
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty()) << OplaceradeEtiketter().join(u' ').toStdString();
    const Ritning& a = Text(QStringLiteral("här"));
    const Ritning& b = Text(QString::fromUtf8("90°"));
    // Drawn at 100 by 200 per character, read back as the paper shows them.
    const bool möts = a.x1 < b.x1 + 300 && b.x1 < a.x1 + 300 && a.y1 < b.y1 + 200 && b.y1 < a.y1 + 200;
    EXPECT_FALSE(möts) << "här (" << a.x1 << ", " << a.y1 << "), 90° (" << b.x1 << ", " << b.y1 << ")";
}

// A numerator, its bar and the denominator, the cells meeting at the bar,
// are one label: it stays where it was drawn, the pieces over each other.
TEST_F(Figurtexterna, TäljareStreckOchNämnareÄrEnEtikett) {
    {
        MedFigurtexter figur(yta, 0, 0, 3000);
        Skriv(QStringLiteral("1"), 1000, 2000);
        yta.Line(980, 2190, 1120, 2190);
        Skriv(QStringLiteral("2"), 1000, 2180);
        figur.Avsluta();
    }
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty());
    EXPECT_DOUBLE_EQ(Text(QStringLiteral("1")).x1, 1000);
    EXPECT_DOUBLE_EQ(Text(QStringLiteral("1")).y1, 2000);
    EXPECT_DOUBLE_EQ(Text(QStringLiteral("2")).x1, 1000);
    EXPECT_DOUBLE_EQ(Text(QStringLiteral("2")).y1, 2180);
}

// Two lengths whose wished places meet or all but meet on one row: the
// second moves, and where it lands the two read as two labels, at least a
// blank and a half apart or on rows of their own. A blank is 100 twips here.
TEST_F(Figurtexterna, TvåLängderSidaVidSidaHållerAvstånd) {
    const struct {
        double x;   // where the second is wished; the first takes 1000 to 1500
        const char* fall;
    } fall[] = {{1450, "täcker den första"}, {1530, "en tredjedels blanksteg ifrån"}};
    for (const auto& f : fall) {
        yta.TömLogg();
        OplaceradeEtiketter().clear();
        {
            MedFigurtexter figur(yta, 0, 0, 3000);
            Skriv(QStringLiteral("4,6 m"), 1000, 1000);
            Skriv(QStringLiteral("8,8 m"), f.x, 1000);
            figur.Avsluta();
        }
        EXPECT_TRUE(OplaceradeEtiketter().isEmpty()) << f.fall;
        const Ritning& a = Text(QStringLiteral("4,6 m"));
        const Ritning& b = Text(QStringLiteral("8,8 m"));
        EXPECT_DOUBLE_EQ(a.x1, 1000) << f.fall;
        // The ink of digits and small letters: from 0.15 to 0.9 of the row.
        const bool sammaRad = a.y1 + 30 < b.y1 + 180 && b.y1 + 30 < a.y1 + 180;
        const double mellan = std::max(a.x1, b.x1) - std::min(a.x1 + 500, b.x1 + 500);
        EXPECT_TRUE(!sammaRad || mellan >= 150 - 1e-6) << f.fall << ": 8,8 m vid (" << b.x1 << ", " << b.y1 << ")";
    }
}

// Two labels wished a tenth of a blank apart on one row, whatever they
// are: a vertex's name and a word ("CEnhet cm") in either order, an angle's
// letter and a point name ("pM"), two lengths ("19,0017,97"), two whole
// numbers ("125"): one of them moves, and they end at least a blank apart
// or on rows of their own. Digits the figure sets one to a column (a
// written calculation's) stay where they are wished. A blank is 100 twips
// here.
TEST_F(Figurtexterna, PunktnamnOchOrdLäsesInteSomEtt) {
    const struct {
        const char *först, *sedan;
        double xFörst, xSedan;
        bool flyttas;
        bool kolumner = false;
    } fall[] = {{"C", "Enhet cm", 1000, 1110, true},
                {"Enhet cm", "C", 1110, 1000, true},
                {"p", "M", 1000, 1110, true},
                {"19,00", "17,97", 1000, 1510, true},
                {"1", "25", 1000, 1110, true},
                {"1", "25", 1000, 1110, false, true}};
    for (const auto& f : fall) {
        SCOPED_TRACE(std::string(f.först) + " före " + f.sedan);
        yta.TömLogg();
        OplaceradeEtiketter().clear();
        {
            MedFigurtexter figur(yta, 0, 0, 3000);
            if (f.kolumner) yta.SättKolumner(true);
            Skriv(QString::fromUtf8(f.först), f.xFörst, 1000);
            Skriv(QString::fromUtf8(f.sedan), f.xSedan, 1000);
            figur.Avsluta();
        }
        EXPECT_TRUE(OplaceradeEtiketter().isEmpty());
        const Ritning& a = Text(QString::fromUtf8(f.först));
        const Ritning& b = Text(QString::fromUtf8(f.sedan));
        const double ba = 100.0 * a.text.size(), bb = 100.0 * b.text.size();
        if (!f.flyttas) {
            EXPECT_DOUBLE_EQ(a.x1, f.xFörst);
            EXPECT_DOUBLE_EQ(b.x1, f.xSedan);
            continue;
        }
        const bool sammaRad = a.y1 < b.y1 + 200 && b.y1 < a.y1 + 200;
        const double mellan = std::max(a.x1, b.x1) - std::min(a.x1 + ba, b.x1 + bb);
        EXPECT_TRUE(!sammaRad || mellan >= 100 - 1e-6)
            << a.text.toStdString() << " vid (" << a.x1 << ", " << a.y1 << "), " << b.text.toStdString() << " vid ("
            << b.x1 << ", " << b.y1 << ")";
    }
}

// A wide label wished across two upright lines that run the square's
// height, with no room between them: no place within two label heights
// of the wished one is free in any size, but one beside the lines, its box
// still meeting the wished box, is. It goes there in full size.
TEST_F(Figurtexterna, BredEtikettGårTillAndraSidanOmLinjerna) {
    const QString t = QStringLiteral("(-1,0;4,2)xyzw");   // 1400 wide
    {
        MedFigurtexter figur(yta, 0, 0, 5000);
        yta.Line(1300, 0, 1300, 5000);
        yta.Line(2100, 0, 2100, 5000);
        Skriv(t, 1000, 2000);
        figur.Avsluta();
    }
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty()) << OplaceradeEtiketter().join(u' ').toStdString();
    const Ritning& r = Text(t);
    EXPECT_FLOAT_EQ(r.läge.storlek, yta.Logg().front().läge.storlek);
    // Clear of both lines: wholly right of the second (left of the first
    // there is no room in the square).
    EXPECT_GE(r.x1, 2100) << r.x1;
    EXPECT_LE(r.x1, 2400) << r.x1;
}

// A length wished just over side AB, where a taken label and a second one
// under AB leave it no room nearer than above the taken one, by side CB
// slanting up from A: it moves to a place still nearer AB than CB, as a
// reader pairs a length with the side nearest it. (A row is 200 twips.)
TEST_F(Figurtexterna, LängdFlyttasInteTillEnAnnanSida) {
    for (const QString& t : {QStringLiteral("5 cm"), QStringLiteral("5 mil")}) {
        yta.TömLogg();
        OplaceradeEtiketter().clear();
        {
            MedFigurtexter figur(yta, 0, 0, 3000);
            yta.Line(500, 2000, 2500, 2000);
            yta.Line(500, 1400, 2500, 2000);
            Skriv(QStringLiteral("Enhet mm"), 700, 1760);
            Skriv(QStringLiteral("Enhet dm"), 700, 2040);
            Skriv(t, 800, 1780);
            figur.Avsluta();
        }
        EXPECT_TRUE(OplaceradeEtiketter().isEmpty()) << OplaceradeEtiketter().join(u' ').toStdString();
        const Ritning& r = Text(t);
        const double mx = r.x1 + 50.0 * t.size(), my = r.y1 + 100;
        const auto avstånd = [&](double x1, double y1, double x2, double y2) {
            const double dx = x2 - x1, dy = y2 - y1;
            const double u = std::clamp(((mx - x1) * dx + (my - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            return std::hypot(mx - x1 - u * dx, my - y1 - u * dy);
        };
        EXPECT_LT(avstånd(500, 2000, 2500, 2000), avstånd(500, 1400, 2500, 2000))
            << t.toStdString() << ": " << r.x1 << ", " << r.y1;
    }
}

// A value wished inside a pie's slice by its radius, where three taken
// labels above each other leave it no room nearer than across the radius
// in the next slice: it stays in its own slice, between the radius and the
// labels, as a pupil reads a value with the slice it stands in.
TEST_F(Figurtexterna, VärdeStannarISinSektor) {
    constexpr double cx = 1500, cy = 1500, R = 1400, a = 0.1, b = 1.5, c = 3.0;
    {
        MedFigurtexter figur(yta, 0, 0, 3000);
        yta.Circle(cx, cy, R, std::nullopt, -a, -b);
        yta.Circle(cx, cy, R, std::nullopt, -b, -c);
        Skriv(QStringLiteral("Enhet"), 1600, 460);
        Skriv(QStringLiteral("Enhet"), 1600, 760);
        Skriv(QStringLiteral("Enhet"), 1600, 1060);
        Skriv(QStringLiteral("42"), 1560, 800);
        figur.Avsluta();
    }
    EXPECT_TRUE(OplaceradeEtiketter().isEmpty()) << OplaceradeEtiketter().join(u' ').toStdString();
    const Ritning& r = Text(QStringLiteral("42"));
    const double v = std::atan2(cy - (r.y1 + 100), r.x1 + 100 - cx);
    EXPECT_TRUE(v > a && v < b) << r.x1 << ", " << r.y1 << ": " << v;
}

// A short dash ending just left of a number reads as its minus sign ("-19"),
// and the number moves; a dash that goes on a long line drawn in some
// thousand bits (each half a twip, a tenth of a twip apart: the ink runs
// on), or out of a disc filled with rings, is the end of that line and no
// sign, and the number stays. The same line or disc a little apart from the
// dash leaves it a sign, and so does a line as short as the dash with it
// comes to some 2.7 heights of the number's ink (405 twips: a dash, a tick),
// not one a little longer. (A blank is 100 twips, a row 200, the ink three
// quarters of it; a line of width 1 is 15 twips wide.)
TEST_F(Figurtexterna, StreckFöreTaletLäsesSomMinusTecken) {
    enum class Med { Inget, Kurva, Skiva };
    const struct {
        Med med;
        int bitar;      // of the line, each half a twip
        double glipa;   // between the dash's left end and what it comes out of
        bool flyttas;
        const char* fall;
    } fall[] = {
        {Med::Inget, 0, 0, true, "ett streck för sig"},
        {Med::Kurva, 1200, 0, false, "ur en linje av 1200 bitar"},
        {Med::Kurva, 1200, 100, true, "bredvid en linje av 1200 bitar"},
        {Med::Kurva, 630, 0, true, "ur en linje av 630 bitar, 395 twips med strecket"},
        {Med::Kurva, 670, 0, false, "ur en linje av 670 bitar, 415 twips med strecket"},
        {Med::Skiva, 0, 0, false, "ur en fylld skiva"},
        {Med::Skiva, 0, 100, true, "bredvid en fylld skiva"},
    };
    for (const auto& f : fall) {
        yta.TömLogg();
        OplaceradeEtiketter().clear();
        {
            MedFigurtexter figur(yta, 0, 0, 3000);
            const double vänster = 880 - f.glipa;   // the dash runs from 880 to 960
            if (f.med == Med::Kurva)
                for (int i = 0; i < f.bitar; ++i) yta.Line(vänster - 0.6 * i - 0.5, 1100, vänster - 0.6 * i, 1100);
            if (f.med == Med::Skiva)
                for (double r = 150; r >= 1; r -= 1) yta.Circle(vänster - 150, 1100, r);
            yta.Line(880, 1100, 960, 1100);
            Skriv(QStringLiteral("19"), 1000, 1000);
            figur.Avsluta();
        }
        const Ritning& t = Text(QStringLiteral("19"));
        EXPECT_EQ(t.x1 != 1000 || t.y1 != 1000, f.flyttas) << f.fall << ": 19 vid (" << t.x1 << ", " << t.y1 << ")";
    }
}

// A figure whose labels cannot be placed (the surface fails to measure
// once the figure has drawn) and a figure that throws while it draws: both
// leave on the surface what they drew, the label where it was printed,
// over the line it would have moved off; the placing's failure goes on to
// the caller, and the surface draws straight again after either.
TEST_F(Figurtexterna, EnFigurSomFallerRitarDetDenHann) {
    for (const bool iPlaceringen : {true, false}) {
        SCOPED_TRACE(iPlaceringen ? "placeringen faller" : "figuren kastar");
        yta.TömLogg();
        bool faller = false;
        yta.SättMätare([&faller](const QString& t, const Ritläge&) {
            if (faller) {
                faller = false;
                throw std::runtime_error("mätningen föll");
            }
            return Textmått{100.0 * t.size(), 200};
        });
        try {
            MedFigurtexter figur(yta, 0, 0, 3000);
            yta.Line(0, 1100, 3000, 1100);
            Skriv(QStringLiteral("längd"), 1000, 1000);
            if (!iPlaceringen) throw std::runtime_error("figuren föll");
            faller = true;
            figur.Avsluta();
            ADD_FAILURE() << "placeringens fel nådde inte anroparen";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), iPlaceringen ? "mätningen föll" : "figuren föll");
        }
        ASSERT_EQ(yta.Logg().size(), 2u);
        EXPECT_EQ(yta.Logg()[0].slag, Ritslag::Linje);
        const Ritning& t = Text(QStringLiteral("längd"));
        EXPECT_DOUBLE_EQ(t.x1, 1000);
        EXPECT_DOUBLE_EQ(t.y1, 1000);
        Skriv(QStringLiteral("sedan"), 0, 2500);
        EXPECT_EQ(yta.Logg().size(), 3u);
    }
}

// A text too wide for the figure's square at its size is set smaller to
// fit, but never below 6 points, which a pupil still reads: at 10 points
// in a square it fits from 7.5 points down, it prints in the square in
// readable type; at 8 points in one it fits only below 5.9 points, it
// keeps a readable size and is reported.
TEST_F(Figurtexterna, MindreTypAldrigUnderSexPunkter) {
    // Every character 10 twips wide a point, every row 20 high.
    yta.SättMätare([](const QString& t, const Ritläge& l) {
        const double p = static_cast<double>(l.storlek);
        return Textmått{10.0 * p * static_cast<double>(t.size()), 20.0 * p};
    });
    struct Fall {
        double storlek, ryms;   // the size printed, the largest that fits the square
        bool placeras;
    };
    for (const Fall& f : {Fall{10, 7.5, true}, Fall{8, 5.9, false}}) {
        SCOPED_TRACE(f.storlek);
        yta.TömLogg();
        OplaceradeEtiketter().clear();
        const double W = 60 * f.ryms;   // "abcdef" at ryms points
        {
            MedFigurtexter figur(yta, 0, 0, W);
            yta.SetFontSize(f.storlek);
            Skriv(QStringLiteral("abcdef"), 0, W / 2);
            figur.Avsluta();
        }
        const Ritning& t = Text(QStringLiteral("abcdef"));
        EXPECT_GE(t.läge.storlek, 6.0f);
        EXPECT_EQ(OplaceradeEtiketter().isEmpty(), f.placeras) << OplaceradeEtiketter().join(u' ').toStdString();
        if (f.placeras) {
            EXPECT_LE(t.läge.storlek, f.ryms);
            EXPECT_TRUE(t.läge.mindre);
            EXPECT_GE(t.x1, 0);
            EXPECT_LE(t.x1 + 60 * static_cast<double>(t.läge.storlek), W);
        }
    }
}

}  // namespace
}  // namespace zok
