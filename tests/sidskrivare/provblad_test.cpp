// Test sheets, one exercise at a time and the picture on paper.
#include "sidfixtur.h"

#include <algorithm>

using namespace zok;
using namespace zok::test;

namespace {

class Provblad : public Sidfixtur {
protected:
    static void Prov(bool rutig, bool randig, bool omönstrat) {
        Layout().KolumnLäge = false;
        Layout().Provblad = true;
        Layout().Rutig = rutig;
        Layout().Randig = randig;
        Layout().Omönstrat = omönstrat;
    }
};

constexpr double kRadavstånd = 13000.0 / 55.0;

}  // namespace

TEST_F(Provblad, RutorOchLinjerPåFrågesidan) {
    struct Fall {
        const char* namn;
        bool rutig, randig, omönstrat;
        int lodräta, vågräta, tjocka;
    };
    for (const Fall& f : {Fall{"rutigt", true, false, false, 37, 55, 0}, Fall{"linjerat", false, true, false, 0, 55, 0},
                          Fall{"omönstrat", false, false, true, 0, 0, 1}}) {
        SCOPED_TRACE(f.namn);
        ut.TömLogg();
        Prov(f.rutig, f.randig, f.omönstrat);
        SkrivEnSida(1, 1, true);
        int lodräta = 0, vågräta = 0, tjocka = 0, ram = 0;
        for (const Ritning& r : Linjer()) {
            if (r.läge.linjebredd == 4) {
                ++tjocka;
                EXPECT_EQ(r.x1, 10200);
                EXPECT_EQ(r.x2, 10200);
            } else if (r.x1 == r.x2 && r.x1 >= 4200 - 1e-6 && r.y1 == 2200 && r.y2 == 15200) {
                ++lodräta;
            } else if (r.y1 == r.y2 && r.x1 == 4200 && r.x2 == 10200) {
                ++vågräta;
                EXPECT_GT(r.y1, 2200);
            } else {
                ++ram;
            }
        }
        EXPECT_EQ(lodräta, f.lodräta);
        EXPECT_EQ(vågräta, f.vågräta);
        EXPECT_EQ(tjocka, f.tjocka);
        EXPECT_EQ(ram, 3);   // top, bottom and left: no right edge
        EXPECT_EQ(ut.DrawWidth(), 1);
        const Ritning* l = Text(QStringLiteral("Lärarens"));
        const Ritning* u = Text(QStringLiteral("utrymme"));
        ASSERT_TRUE(l && u);
        EXPECT_DOUBLE_EQ(l->x1, 10280);
        EXPECT_DOUBLE_EQ(l->y1, 1830);
        EXPECT_DOUBLE_EQ(u->y1, 2000);
        EXPECT_EQ(u->läge.storlek, 11.0f);
    }
    // The squares' last line falls on the frame's right edge.
    Prov(true, false, false);
    ut.TömLogg();
    SkrivEnSida(1, 1, true);
    double högst = 0;
    for (const Ritning& r : Linjer())
        if (r.x1 == r.x2 && r.y1 == 2200) högst = std::max(högst, r.x1);
    EXPECT_NEAR(högst, 10200, 1e-3);
}

TEST_F(Provblad, FrågaMedFigurOchSkrivrader) {
    Prov(true, false, false);
    Layout().AntalKolumnerFrågor = 1;
    Fyll(2);
    Plats(1).HarFigur = true;
    Plats(1).Skrivrader = 5;
    SkrivEnSida(1, 1, true);

    // The figure fills the text column; the text stands beside it, over the
    // squares, on a covering background.
    ASSERT_EQ(figurer.anrop.size(), 1u);
    EXPECT_EQ(figurer.anrop[0].bredd, 2700.0f);
    EXPECT_EQ(figurer.anrop[0].x, 1350);
    EXPECT_NEAR(figurer.anrop[0].y, 2696.8, 1e-3);

    // Exercise 2 starts under the figure (5397) plus the gap; its thick
    // separator lies on the next ruled line, five writing rows lower, across
    // the teacher's margin, and exercise 2 begins under it.
    std::vector<Ritning> tjocka;
    for (const Ritning& r : Linjer())
        if (r.läge.linjebredd == 3 && r.form == Linjeform::Linje) tjocka.push_back(r);
    ASSERT_EQ(tjocka.size(), 1u);
    const double streck = 2200 + 15 * kRadavstånd + 1182;
    EXPECT_NEAR(tjocka[0].y1, streck, 1e-2);
    EXPECT_EQ(tjocka[0].x1, 1200);
    EXPECT_EQ(tjocka[0].x2, 11200);
    const auto e = Etiketter();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_NEAR(e[1].y, streck + 138, 1e-2);
    EXPECT_TRUE(ut.FontTransparent());   // exercise 2 has no figure

    // With the figure last, the text's background stays covering.
    Valda().AntalValda = 1;
    SkrivEnSida(1, 1, true);
    EXPECT_FALSE(ut.FontTransparent());
}

TEST_F(Provblad, FrågesidanAnvänderAldrigEnAndraKolumn) {
    Prov(false, true, false);
    Layout().AntalKolumnerFrågor = 3;
    Fyll(12);
    for (int i = 1; i <= 12; ++i) Plats(i).Skrivrader = 10;
    const int sidor = Ark("f");
    EXPECT_GT(sidor, 2);
    for (const Etikett& e : Etiketter()) EXPECT_EQ(e.x, 1350) << e.text.toStdString();
    EXPECT_EQ(static_cast<int>(Etiketter().size()), 12);
    // The first exercise of a page gets no thick separator.
    for (int p = 1; p <= sidor; ++p) {
        const auto e = Etiketter();
        const auto första = std::find_if(e.begin(), e.end(), [&](const Etikett& x) { return x.sida == p; });
        ASSERT_NE(första, e.end());
        EXPECT_DOUBLE_EQ(första->y, 2200 + 138);
    }
}

TEST_F(Provblad, SvarssidanMedTreKolumnerBlirKolumnsidor) {
    Prov(true, false, false);
    Layout().AntalKolumnerSvar = 3;
    Fyll(60);
    for (int i = 1; i <= 60; ++i) Plats(i).HarSvarsfigur = true;
    EXPECT_GE(Ark("s"), 2);
    // Page 1: four-line frame and the three column lines; columns of 3000.
    int lodräta = 0;
    for (const Ritning& r : Linjer(1))
        if (r.x1 == r.x2 && r.y1 == 2200 && r.y2 == 15200) ++lodräta;
    EXPECT_EQ(lodräta, 5);
    for (const Figuranrop& a : figurer.anrop) EXPECT_EQ(a.bredd, 2700.0f);
    // Neither page has a line over its first exercise: page 2 is an
    // ordinary columns page.
    for (int p : {1, 2})
        for (const Ritning& r : Linjer(p)) EXPECT_FALSE(r.y1 == 2200 && r.y2 == 2200 && r.x2 == 4200) << p;
    EXPECT_FALSE(Layout().Provblad);
    EXPECT_TRUE(Layout().KolumnLäge);
}

TEST_F(Provblad, SvarssidanMedEnKolumnFörblirProvblad) {
    Prov(false, false, true);
    Layout().AntalKolumnerSvar = 1;
    Fyll(3);
    Plats(1).HarFigur = true;        // a question figure only: not on this sheet
    Plats(2).HarSvarsfigur = true;
    Utdata().Blankett = QStringLiteral("s");
    SkrivEnSida(1, 1, true);
    EXPECT_TRUE(Layout().Provblad);
    // A line over every exercise, the first included, from frame edge to edge.
    std::vector<Ritning> över;
    for (const Ritning& r : Linjer())
        if (r.y1 == r.y2 && r.x1 == 1200 && r.x2 == 10200 && r.y1 < 15200) över.push_back(r);
    ASSERT_EQ(över.size(), 4u);   // the frame's top and three separators
    EXPECT_EQ(över[1].y1, 2200);
    // Labels at the indent; slot 1 like a slot without a figure; the answer
    // figure in the text column, the text under it.
    const auto e = Etiketter();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_NEAR(e[1].y, 2315 + 230 + 230 + 161 + 115, 1e-3);
    ASSERT_EQ(figurer.anrop.size(), 1u);
    EXPECT_EQ(figurer.anrop[0].bredd, 2700.0f);
    EXPECT_NEAR(e[2].y, CInt(figurer.anrop[0].y + 2700) + 230 + 161 + 115, 1e-3);
}

TEST_F(Provblad, EnUppgiftITaget) {
    Layout().KolumnLäge = false;
    Layout().EnITaget = true;
    Layout().AntalKolumnerFrågor = Layout().AntalKolumnerSvar = 1;
    Layout().Huvudrubrik = QStringLiteral("Prov");
    Fyll(5);
    for (int p = 1; p <= 3; ++p) {
        ut.TömLogg();
        SkrivEnSida(p, 1, false);
        EXPECT_TRUE(Sidor().NästaSidaAktiv);
        EXPECT_EQ(Sidor().FörstaUppgiftPåSida[p + 1], p + 1);
    }
    // Page 3 shows exercise 3 only, its number after two blanks at (200, 200).
    const Ritning* nr = Text(QStringLiteral("  3"));
    ASSERT_NE(nr, nullptr);
    EXPECT_EQ(nr->x1, 200);
    EXPECT_EQ(nr->y1, 200);
    EXPECT_FALSE(nr->läge.fet);
    EXPECT_TRUE(Linjer().empty());
    for (const QString& t : ut.Texter()) {
        EXPECT_FALSE(t.startsWith(QLatin1String("Sid"))) << t.toStdString();
        EXPECT_NE(t, QStringLiteral("Prov"));
    }
    const QStringList texter = ut.Texter();
    EXPECT_TRUE(std::any_of(texter.begin(), texter.end(),
                            [](const QString& t) { return t.contains(QLatin1String("ZOK")); }));

    // Sizes from the display size code: tens digit for the question, units
    // digit for the answer, 0 and 1 meaning full size.
    struct Fall {
        int kod;
        bool frågefigur;
        const char* blankett;
        float storlek;
    };
    Fyll(1);
    for (const Fall& f : {Fall{11, false, "f", 35}, Fall{11, false, "s", 35}, Fall{57, true, "f", 13.5f},
                          Fall{57, true, "s", 24.5f}, Fall{0, false, "f", 35}, Fall{0, false, "s", 35},
                          Fall{20, false, "f", 7}}) {
        SCOPED_TRACE(testing::Message() << f.kod << " " << f.blankett);
        Plats(1).SkärmFaktor = static_cast<Byte>(f.kod);
        Plats(1).HarFigur = f.frågefigur;
        Utdata().Blankett = QString::fromUtf8(f.blankett);
        SkrivEnSida(1, 1, false);
        EXPECT_FLOAT_EQ(ut.FontSize(), f.storlek);
    }
    // The question figure at 0.8 of the width, from Y 500.
    figurer.anrop.clear();
    Plats(1).HarFigur = true;
    Utdata().Blankett = QStringLiteral("f");
    SkrivEnSida(1, 1, false);
    ASSERT_EQ(figurer.anrop.size(), 1u);
    EXPECT_EQ(figurer.anrop[0].bredd, 6900.0f);
    EXPECT_EQ(figurer.anrop[0].x, 1350);
    EXPECT_NEAR(figurer.anrop[0].y, 500 + 0.3 * 276, 1e-3);
}

TEST_F(Provblad, BildPåPapper) {
    Layout().KolumnLäge = false;
    Layout().OHBild = true;
    Layout().AntalKolumnerFrågor = 1;
    Layout().Underrubrik = QStringLiteral("Graf");
    Fyll(1);
    Plats(1).HarFigur = true;
    Plats(1).Uppgiftstext.clear();
    SkrivEnSida(1, 1, true);
    ASSERT_EQ(figurer.anrop.size(), 1u);
    EXPECT_EQ(figurer.anrop[0].x, 1254);
    EXPECT_EQ(figurer.anrop[0].y, 1254);
    EXPECT_EQ(figurer.anrop[0].bredd, 8550.0f);
    EXPECT_TRUE(Linjer().empty());
    EXPECT_EQ(ut.Texter(), QStringList{QStringLiteral("Graf")});
}
