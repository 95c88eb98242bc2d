// Topic 28, polygons on a grid (types 9-11): worked cases, the answer read
// back from the question, the outline's area by the shoelace formula in all
// four orientations, the dashed lines closing the cut corners, and the
// figures' ink and the surface state they leave. The parallelogram's name
// and properties (31, 32): the random shape and its figure; base and height
// (33-36): the draws, the texts and the answer figure adding the heights.

#include "topics/area/area.h"
#include "topics/enheterblandade/rutpolygon.h"

#include "../figurmomentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace zok::test::area_rut {
namespace {

constexpr int kMoment = 28;

class Rutpolygoner : public Figurmomentfixtur {
protected:

    void SetUp() override {
        Figurmomentfixtur::SetUp();   // as the start menu leaves it
    }
};

// Twice the signed area of the closed outline made of the segments, which
// come in any order and direction: chained end to start before summing.
long long DubbelArea(std::vector<Rutsträcka> s) {
    std::vector<std::pair<long, long>> p{{s[0].x1, s[0].y1}, {s[0].x2, s[0].y2}};
    s.erase(s.begin());
    while (!s.empty()) {
        const auto [x, y] = p.back();
        bool hittad = false;
        for (std::size_t i = 0; i < s.size() && !hittad; ++i) {
            if (s[i].x1 == x && s[i].y1 == y) {
                p.emplace_back(s[i].x2, s[i].y2);
                hittad = true;
            } else if (s[i].x2 == x && s[i].y2 == y) {
                p.emplace_back(s[i].x1, s[i].y1);
                hittad = true;
            }
            if (hittad) s.erase(s.begin() + static_cast<long>(i));
        }
        if (!hittad) return -1;   // not a closed chain
    }
    if (p.front() != p.back()) return -1;
    long long sum = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        sum += static_cast<long long>(p[i].first) * p[i + 1].second - static_cast<long long>(p[i + 1].first) * p[i].second;
    return std::llabs(sum);
}

TEST_F(Rutpolygoner, RäknadeFallOchSvarUrFrågan) {
    struct Fall {
        int typ, a, svar;
    };
    for (const Fall& f : {Fall{9, 5, 15}, Fall{9, 8, 54}, Fall{10, 9, 74}, Fall{10, 6, 29}, Fall{11, 6, 27},
                          Fall{11, 9, 72}}) {
        const int låg = f.typ == 9 ? 5 : 6;
        std::vector<double> drag{Drag(f.a, låg, låg + 3), Drag(2, 1, 3)};
        if (f.typ != 9) drag.push_back(Drag(3, 1, 4));
        const Uppgiftsplats& p = GenereraMed(kMoment, f.typ, drag);
        const std::string vem = Txt(f.typ, " ", f.a).toStdString();
        // The side read back from the question, the answer recomputed.
        const auto m = QRegularExpression(QStringLiteral("sida är #(\\d+) (\\w+) lång")).match(p.Uppgiftstext);
        ASSERT_TRUE(m.hasMatch()) << vem;
        const int a = m.captured(1).toInt();
        const int bort = f.typ == 9 ? 1 + 3 + 6 : f.typ == 10 ? 7 : 4 + 3 + 2;
        EXPECT_EQ(a * a - bort, f.svar) << vem;
        EXPECT_EQ(m.captured(2), QStringLiteral("dm")) << vem;
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Polygonens area är #", f.svar, " dm².# ", NyRad())) << vem;
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext)) << vem;
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#", a, " · ", a, " = ", a * a, "# små kvadrater. "))) << vem;
        EXPECT_FALSE(p.Uppgiftstext.contains(QStringLiteral("²"))) << vem;
        EXPECT_EQ(p.UppgiftVersion, 160507) << vem;
        if (f.typ == 9) {
            EXPECT_EQ(p.FigurParameter, Txt(a, "£dm"));
            EXPECT_FALSE(p.HarSvarsfigur);
            EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("lång.#Varje")));
            // The short answer follows on the same row.
            EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("- 1 - 3 - 6# små kvadrater. ÓSvar:Ò")));
        } else {
            EXPECT_EQ(p.FigurParameter, Txt(a, "£dm£3")) << vem;
            EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter) << vem;
            EXPECT_TRUE(p.HarSvarsfigur);
            EXPECT_TRUE(p.Lösningstext.contains(Txt("²#. ", NyRad(), "ÓSvar:Ò"))) << vem;
        }
        EXPECT_EQ(p.Uppgiftstext.contains(QStringLiteral("sidan #1 dm")), f.typ != 11) << vem;
    }
}

TEST_F(Rutpolygoner, KonturensAreaOchStreckenIAllaVändningar) {
    constexpr long X0 = 300, Y0 = 500, c = 240;
    // The sides the exercises draw: 5-8 on the easy level, 6-9 otherwise.
    for (int a : {5, 6, 8, 9})
        for (auto [nivå, bort] : {std::pair{Rutnivå::Lätt, 10}, std::pair{Rutnivå::Medel, 7},
                                  std::pair{Rutnivå::MedelPlus, 9}})
            for (int o = 1; o <= 4; ++o) {
                if (a == 5 && nivå != Rutnivå::Lätt) continue;
                const long S = a * c;
                const Rutlinjer r = Rutpolygonlinjer(nivå, X0, Y0, S, c, X0 + S / 2, Y0 + S / 2, o);
                const std::string vem = Txt(a, " ", static_cast<int>(nivå), " ", o).toStdString();
                EXPECT_EQ(DubbelArea(r.kontur), 2LL * (a * a - bort) * c * c) << vem;
                // Every point lies in the big square.
                for (const Rutsträcka& s : r.kontur)
                    for (long v : {s.x1, s.x2}) EXPECT_TRUE(v >= X0 && v <= X0 + S) << vem;
                if (nivå == Rutnivå::Lätt) {
                    EXPECT_TRUE(r.streck.empty());
                    continue;
                }
                // The dashes with the cut lines close the two cut corners: the
                // halves of 3 x 3 and 2 x 2 (4 x 2 and 2 x 3) squares.
                const auto& k = r.kontur;
                if (nivå == Rutnivå::Medel) {
                    // Each square: four dashed sides around a cut diagonal.
                    ASSERT_EQ(r.streck.size(), 8u);
                    for (int hörn : {0, 1}) {
                        std::vector<Rutsträcka> ring(r.streck.begin() + 4 * hörn, r.streck.begin() + 4 * hörn + 4);
                        const long sida = hörn == 0 ? 3 : 2;
                        EXPECT_EQ(DubbelArea(ring), 2 * sida * sida * c * c) << vem;
                        // The cut diagonal joins two corners of the ring.
                        const Rutsträcka& snitt = k[hörn == 0 ? 0 : 2];
                        std::set<std::pair<long, long>> hörnen;
                        for (const Rutsträcka& s : ring) hörnen.insert({s.x1, s.y1}), hörnen.insert({s.x2, s.y2});
                        EXPECT_TRUE(hörnen.count({snitt.x1, snitt.y1}) && hörnen.count({snitt.x2, snitt.y2})) << vem;
                    }
                } else {
                    // Two inner sides per rectangle: with the cut they close a
                    // triangle of half the rectangle, 4 and 3 squares.
                    ASSERT_EQ(r.streck.size(), 4u);
                    for (int hörn : {0, 1}) {
                        std::vector<Rutsträcka> tri{r.streck[2 * hörn], r.streck[2 * hörn + 1], k[hörn == 0 ? 0 : 2]};
                        EXPECT_EQ(DubbelArea(tri), 2 * (hörn == 0 ? 4 : 3) * c * c) << vem;
                    }
                }
            }
}

TEST_F(Rutpolygoner, FigurernaInomKvadratenOchYtansLäge) {
    struct Fig {
        int typ;
        const char* bild;
        const char* data;
    };
    for (const Fig& f : {Fig{9, "f", "7£m"}, Fig{10, "F", "8£dm£1"}, Fig{10, "s", "8£dm£4"}, Fig{11, "f", "9£cm£2"},
                         Fig{11, "S", "6£cm£3"}})
        for (const float b : {1500.f, 2700.f})
            for (const bool skrivare : {false, true}) {
                constexpr double X0 = 500, Y0 = 800;
                MedUt påSkrivare(yta, skrivare);
                yta.TömLogg();
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                const QString d = QString::fromUtf8(f.data);
                KörUppgift(kMoment, static_cast<Byte>(f.typ), 1, false, QString::fromUtf8(f.bild), d, d, b);
                const std::string vem = Txt(f.typ, f.bild, " ", d, " ", static_cast<int>(b)).toStdString();
                ASSERT_FALSE(yta.Logg().empty()) << vem;
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b), "") << vem;
                bool tjock = false;
                for (const Ritning& r : yta.Logg())
                    if (r.slag == Ritslag::Linje && r.läge.linjebredd == (skrivare ? 10 : 2)) tjock = true;
                EXPECT_TRUE(tjock) << vem;
                EXPECT_EQ(yta.DrawWidth(), 1) << vem;
            }
    // A count of 0 draws nothing.
    yta.TömLogg();
    for (const char* d : {"0£cm£1", "", "£dm"}) {
        KörUppgift(kMoment, 10, 1, false, QStringLiteral("s"), QString::fromUtf8(d), QString::fromUtf8(d), 2700);
        KörUppgift(kMoment, 9, 1, false, QStringLiteral("f"), QString::fromUtf8(d), QString::fromUtf8(d), 2700);
    }
    EXPECT_TRUE(yta.Logg().empty());
}


TEST_F(Rutpolygoner, ParallellogramNamnOchEgenskaper) {
    for (int typ : {31, 32})
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 3) << typ;
            const int b = f[0].toInt(), s = f[1].toInt(), v = f[2].toInt();
            EXPECT_TRUE(b >= 5 && b <= 9 && s >= 5 && s <= 9 && b != s) << p.FigurParameter.toStdString();
            EXPECT_TRUE((v >= 60 && v <= 80) || (v >= 100 && v <= 120)) << v;
            EXPECT_EQ(p.Svarstext, p.Lösningstext);
            EXPECT_EQ(p.SkärmFaktor, 18);
        }
    // Draws in order: base, side avoiding it, angle, the flip to 180 - v.
    const Uppgiftsplats& p = GenereraMed(kMoment, 31, {Drag(7, 5, 9), Drag(5, 5, 9), Drag(68, 60, 80), Drag(1, 1, 2)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("7£5£112"));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Figuren kallas ÓparallellogramÒ. ", NyRad()));
    EXPECT_EQ(p.UppgiftVersion, 160721);
    const Uppgiftsplats& q = GenereraMed(kMoment, 32, {Drag(9, 5, 9), Drag(5, 5, 9), Drag(60, 60, 80), Drag(2, 1, 2)});
    EXPECT_EQ(q.FigurParameter, QStringLiteral("9£5£60"));
    EXPECT_TRUE(q.Svarstext.endsWith(Txt("på mitten. ", NyRad(), NyRad())));
    // The same string draws the same figure, inside its square; no answer figure.
    for (int typ : {31, 32}) {
        std::vector<Ritning> förra;
        for (int gång = 0; gång < 2; ++gång) {
            yta.TömLogg();
            yta.SetCurrentX(400);
            yta.SetCurrentY(600);
            KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QStringLiteral("f"), QStringLiteral("5£9£120"), {}, 2700);
            ASSERT_FALSE(yta.Logg().empty());
            EXPECT_EQ(granskning::Utanför(yta.Logg(), 400, 600, 3100, 3300), "") << typ;
            if (gång == 1) {
                ASSERT_EQ(förra.size(), yta.Logg().size());
                for (std::size_t i = 0; i < förra.size(); ++i) EXPECT_EQ(förra[i].x1, yta.Logg()[i].x1);
            }
            förra = yta.Logg();
        }
        yta.TömLogg();
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QStringLiteral("s"), {}, QStringLiteral("5£9£120"), 2700);
        EXPECT_TRUE(yta.Logg().empty()) << typ;
    }
}


TEST_F(Rutpolygoner, BasOchHöjd) {
    // 35: the shape, then the turn, written with its sign.
    const Uppgiftsplats& p = GenereraMed(kMoment, 35, {Drag(6, 5, 9), Drag(8, 5, 9), Drag(70, 60, 80), Drag(2, 1, 2),
                                                       Drag(35, 20, 160), Drag(1, 1, 2)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("6£8£70£-35"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_EQ(p.Svarstext, Txt("Exempel på höjder ", NyRad()));
    // 36: base 3-4, side 8-12, angle 45-60 or flipped.
    const Uppgiftsplats& q =
        GenereraMed(kMoment, 36, {Drag(4, 3, 4), Drag(8, 8, 12), Drag(60, 45, 60), Drag(1, 1, 2)});
    EXPECT_EQ(q.FigurParameter, QStringLiteral("4£8£120"));
    EXPECT_EQ(q.Lösningstext, Txt("Exempel på höjder ", NyRad(), "(Här måste basen först förlängas.) ", NyRad()));
    EXPECT_EQ(q.Svarstext, Txt("Exempel på höjder ", NyRad()));
    // 34: the A4 hint only in the solution; 33 keeps its slip "helstÒ".
    const Uppgiftsplats& r = GenereraMedFrö(kMoment, 34, 3);
    EXPECT_TRUE(r.Lösningstext.contains(QStringLiteral("A4-papper")));
    EXPECT_FALSE(r.Svarstext.contains(QStringLiteral("A4")));
    EXPECT_EQ(r.SkärmFaktor, 11);
    const Uppgiftsplats& t = GenereraMedFrö(kMoment, 33, 3);
    EXPECT_TRUE(t.Svarstext.startsWith(QStringLiteral("ÓSvar:Ò Vilken sida som helstÒ")));
    EXPECT_EQ(t.Uppgiftstext, QStringLiteral("Vad menas med bas och höjd i en parallellogram? "));
    // The answer figure is the question figure plus the heights and texts.
    struct Fig {
        int typ;
        const char* data;
    };
    for (const Fig& f : {Fig{33, "7£5£112"}, Fig{34, "9£5£60"}, Fig{35, "6£8£70£-35"}, Fig{36, "4£8£60"},
                         Fig{36, "3£12£135"}}) {
        const QString d = QString::fromUtf8(f.data);
        std::size_t antal[2] = {0, 0};
        for (int svar : {0, 1}) {
            yta.TömLogg();
            yta.SetCurrentX(400);
            yta.SetCurrentY(600);
            KörUppgift(kMoment, static_cast<Byte>(f.typ), 1, false, svar ? QStringLiteral("S") : QStringLiteral("F"), d,
                       d, 2700);
            antal[svar] = yta.Logg().size();
            EXPECT_EQ(granskning::Utanför(yta.Logg(), 400, 600, 3100, 3300, 0.05 * 2700), "") << f.typ << " " << svar;
            QStringList texter = yta.Texter();
            EXPECT_EQ(texter.count(QStringLiteral("höjd")), svar ? 2 : 0) << f.typ;
            EXPECT_EQ(texter.count(QStringLiteral(" bas ")), f.typ == 33 && !svar ? 0 : 1) << f.typ;
        }
        EXPECT_GT(antal[1], antal[0]) << f.typ;
    }
}

}  // namespace
}  // namespace zok::test::area_rut
