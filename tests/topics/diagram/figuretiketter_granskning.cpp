// The labels of the normal curve and the pie charts read back from the
// recording surface with the real metrics (not from the figures' own
// bookkeeping):
//   - the normal curve's area percentages (8:22, 8:23) keep their ink clear
//     of every line the figure draws (the curve's pieces, the axis, the
//     sigma lines), inside the square and off each other, for 100 seeds;
//   - a check planted with a percentage at its old height shows the test
//     finds ink on a line;
//   - every sector name of 8:11's and 8:12's pie charts stands in its own
//     sector, or outside the circle at its sector's arc or with a leader
//     from that arc, no leader crossing another or a name; a chart with its
//     leader taken away and one with a name turned into another sector
//     show the check finds both;
// and a review sheet of the pie charts of 8:11 and 8:12 and the curves of
// 8:22 and 8:23, drawn with the real fonts into
// artefakter/diagram-etiketter-<ZOK_GRANSKNING_BLAD or "efter">.png.

#include "../figurmomentfixtur.h"
#include "../granskningsblad.h"
#include "../konformitetsfixtur.h"
#include "../textblack.h"

#include "core/momenttabell.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/teckensnitt.h"

#include <QFontMetricsF>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include "tests/support/gcc12_falsklarm.h"  // GCC 12 -O3: -Wrestrict in std::string's operator+

namespace zok::test {
namespace {

struct Bläck {
    double x0, y0, x1, y1;
    QString text;
};

struct Sträcka {
    double x1, y1, x2, y2, halv;
};

// The words printed, each the union of the ink of its pieces (a piece
// printed where the one before it ended, on its row, belongs to its word).
std::vector<Bläck> Ord(const std::vector<Ritning>& logg) {
    std::vector<Bläck> ord;
    double slutX = -1e300, slutY = 0;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Text) continue;
        const double pt = static_cast<double>(d.läge.storlek);
        const Typsnittsmått hela = MätText(d.läge.typsnitt, pt, d.läge.fet, d.text);
        const bool ihop = !ord.empty() && std::abs(d.x1 - slutX) < 2 && std::abs(d.y1 - slutY) < hela.höjd() / 2;
        slutX = d.x1 + hela.bredd;
        slutY = d.y1;
        const QString t = d.text.trimmed();
        if (!ihop) ord.push_back({1e300, 1e300, -1e300, -1e300, {}});
        ord.back().text += d.text;
        if (t.isEmpty()) continue;
        const QRectF a = TextensBläck(d);
        Bläck& b = ord.back();
        b.x0 = std::min(b.x0, a.left());
        b.x1 = std::max(b.x1, a.right());
        b.y0 = std::min(b.y0, a.top());
        b.y1 = std::max(b.y1, a.bottom());
    }
    for (Bläck& b : ord) b.text = b.text.trimmed();
    return ord;
}

std::vector<Sträcka> Linjer(const std::vector<Ritning>& logg, double twipsPerPunkt) {
    std::vector<Sträcka> l;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje)
            l.push_back({d.x1, d.y1, d.x2, d.y2, 0.5 * d.läge.linjebredd * twipsPerPunkt});
    return l;
}

double PunktTillSträcka(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - x1 - t * dx, py - y1 - t * dy);
}

// The room between the ink and the edge of the stroke (0 when the stroke
// runs into the ink).
double Avstånd(const Bläck& b, const Sträcka& s) {
    const auto inne = [&](double x, double y) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; };
    if (inne(s.x1, s.y1) || inne(s.x2, s.y2)) return 0;
    const double hörn[4][2] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
    double d = 1e300;
    for (int i = 0; i < 4; ++i) {
        const double* p = hörn[i];
        const double* q = hörn[(i + 1) % 4];
        d = std::min({d, PunktTillSträcka(p[0], p[1], s.x1, s.y1, s.x2, s.y2),
                      PunktTillSträcka(s.x1, s.y1, p[0], p[1], q[0], q[1]),
                      PunktTillSträcka(s.x2, s.y2, p[0], p[1], q[0], q[1])});
    }
    // A stroke crossing the box from side to side leaves no corner near it:
    // test the crossing itself.
    const auto skär = [](double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
        const auto sida = [](double px, double py, double qx, double qy, double rx, double ry) {
            return (qx - px) * (ry - py) - (qy - py) * (rx - px);
        };
        return (sida(ax, ay, bx, by, cx, cy) > 0) != (sida(ax, ay, bx, by, dx, dy) > 0) &&
               (sida(cx, cy, dx, dy, ax, ay) > 0) != (sida(cx, cy, dx, dy, bx, by) > 0);
    };
    for (int i = 0; i < 4; ++i)
        if (skär(hörn[i][0], hörn[i][1], hörn[(i + 1) % 4][0], hörn[(i + 1) % 4][1], s.x1, s.y1, s.x2, s.y2)) return 0;
    return std::max(0.0, d - s.halv);
}

// Half a point of white between a percentage's ink and any line.
constexpr double kLuft = 10;

// The faults of the percentages of one figure in the square of side W at (x0, y0).
std::vector<std::string> Procentfel(const std::vector<Ritning>& logg, double tpp, double x0, double y0, double W) {
    std::vector<std::string> fel;
    std::vector<Bläck> procent;
    for (const Bläck& b : Ord(logg))
        if (b.text.endsWith(u'%')) procent.push_back(b);
    const std::vector<Sträcka> linjer = Linjer(logg, tpp);
    for (const Bläck& b : procent) {
        const std::string namn = "\"" + b.text.toStdString() + "\"";
        if (b.x0 < x0 || b.y0 < y0 || b.x1 > x0 + W || b.y1 > y0 + W) fel.push_back(namn + " utanför rutan");
        for (const Sträcka& s : linjer)
            if (const double a = Avstånd(b, s); a < kLuft) {
                std::ostringstream t;
                t << namn << " " << a << " twips från linjen " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
                fel.push_back(t.str());
                break;
            }
    }
    for (std::size_t i = 0; i < procent.size(); ++i)
        for (std::size_t j = i + 1; j < procent.size(); ++j) {
            const Bläck &a = procent[i], &b = procent[j];
            if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                fel.push_back("\"" + a.text.toStdString() + "\" över \"" + b.text.toStdString() + "\"");
        }
    return fel;
}

class Diagramfigurer : public Figurmomentfixtur {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        FyllMomenttabell();
        MätSomPapper(yta);
    }
    static constexpr double kX0 = 600, kY0 = 900;
    static constexpr double kBredder[] = {2700, 4200, 8700};
};

// Every percentage of 8:23's curves (throw lengths, a new mean and spread
// each seed) and of 8:22's standard curve at three widths: eight per figure,
// each with half a point of white to every line.
TEST_F(Diagramfigurer, BläcketFrittFrånKurvanLinjernaOchAxeln) {
    int figurer = 0;
    std::vector<std::string> alla;
    for (const auto& [typ, frön] : {std::pair{23, 100}, std::pair{22, 3}})
        for (int frö = 1; frö <= frön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(8, typ, frö);
            for (const char* bild : {"f", "s"})
                for (const double W : kBredder) {
                    RitaFigur(8, typ, bild, bild[0] == 's' ? p.FigurParameterSvar : p.FigurParameter, kX0, kY0, W);
                    const auto n = std::count_if(yta.Logg().begin(), yta.Logg().end(), [](const Ritning& d) {
                        return d.slag == Ritslag::Text && d.text.contains(u'%');
                    });
                    ASSERT_EQ(n, 8) << "8:" << typ << bild << " frö " << frö;
                    ++figurer;
                    for (const std::string& f : Procentfel(yta.Logg(), yta.TwipsPerPunkt(), kX0, kY0, W))
                        alla.push_back("8:" + std::to_string(typ) + bild + " frö " + std::to_string(frö) + " bredd " +
                                       std::to_string(static_cast<int>(W)) + ": " + f);
                }
        }
    EXPECT_EQ(figurer, 2 * 3 * 103);
    EXPECT_TRUE(alla.empty()) << alla.size() << " fel, t.ex. " << alla.front();
}

// The check on a figure whose percentage stands where it stood before: the
// "13,6 %" right of the mean moved back to 0.45 of the width below the top,
// where the curve runs through it.
TEST_F(Diagramfigurer, KontrollenFinnerEnProcentsatsPåKurvan) {
    const Uppgiftsplats& p = GenereraMedFrö(8, 23, 1);
    constexpr double W = 8700;
    RitaFigur(8, 23, "f", p.FigurParameter, kX0, kY0, W);
    ASSERT_TRUE(Procentfel(yta.Logg(), yta.TwipsPerPunkt(), kX0, kY0, W).empty());
    std::vector<Ritning> logg = yta.Logg();
    // The first "13,6" piece printed right of the mean, and the pieces of its word.
    const auto första = std::find_if(logg.begin(), logg.end(), [&](const Ritning& d) {
        return d.slag == Ritslag::Text && d.text.contains(QStringLiteral("13")) && d.x1 > kX0 + W / 2;
    });
    ASSERT_NE(första, logg.end());
    const double flytt = kY0 + 0.45 * W - första->y1;
    ASSERT_GT(std::abs(flytt), 20);
    const double rad = första->y1;
    // The pieces of its word: on its row, each right of the one before.
    double förraX = första->x1 - 1;
    for (auto it = första; it != logg.end() && it->slag == Ritslag::Text && std::abs(it->y1 - rad) < 1 && it->x1 > förraX;
         ++it) {
        förraX = it->x1;
        it->y1 += flytt, it->y2 += flytt;
    }
    const std::vector<std::string> fel = Procentfel(logg, yta.TwipsPerPunkt(), kX0, kY0, W);
    ASSERT_EQ(fel.size(), 1u);
    EXPECT_EQ(fel[0].substr(0, 8), "\"13,6 %\"") << fel[0];
    EXPECT_NE(fel[0].find("från linjen"), std::string::npos) << fel[0];
}

// The faults of the sector names of a pie chart drawn in the square at
// (x0, y0) of side W: each name stands inside its own sector (its middle
// within the sector's angle, its cell inside the circle), or outside the
// circle either at its sector's arc or with a leader from that arc to it;
// no leader crosses another or runs into a name.
std::vector<std::string> Sektornamnsfel(const std::vector<Ritning>& logg, const QStringList& namn, double W) {
    std::vector<std::string> fel;
    struct Sektor {
        double a, b;
    };
    std::vector<Sektor> sektorer;
    double cx = 0, cy = 0, R = 0;
    std::vector<const Ritning*> ledare;
    for (const Ritning& d : logg) {
        if (d.slag == Ritslag::Cirkel && d.start && d.slut && *d.start < 0 && d.radie > 0.4 * W) {
            cx = d.x1, cy = d.y1, R = d.radie;
            double a = -*d.start, b = -*d.slut;
            if (b <= a) b += 2 * std::numbers::pi;
            sektorer.push_back({a, b});
        }
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje) ledare.push_back(&d);
    }
    if (sektorer.size() != static_cast<std::size_t>(namn.size())) {
        fel.push_back(std::to_string(sektorer.size()) + " sektorer");
        return fel;
    }
    const auto iSektorn = [&](double x, double y, const Sektor& s) {
        double v = std::atan2(cy - y, x - cx);
        while (v < s.a) v += 2 * std::numbers::pi;
        return v <= s.b;
    };
    struct Cell {
        double x0, y0, x1, y1;
    };
    std::vector<Cell> celler;
    for (const QString& n : namn) {
        const auto t = std::find_if(logg.begin(), logg.end(),
                                    [&](const Ritning& d) { return d.slag == Ritslag::Text && d.text == n; });
        if (t == logg.end()) {
            fel.push_back("\"" + n.toStdString() + "\" saknas");
            return fel;
        }
        const Typsnittsmått m = MätText(t->läge.typsnitt, static_cast<double>(t->läge.storlek), t->läge.fet, n);
        celler.push_back({t->x1, t->y1, t->x1 + m.bredd, t->y1 + m.höjd()});
    }
    for (std::size_t i = 0; i < celler.size(); ++i) {
        const Cell& c = celler[i];
        const Sektor& s = sektorer[i];
        const std::string text = "\"" + namn[static_cast<qsizetype>(i)].toStdString() + "\" ";
        const double rad = c.y1 - c.y0;
        double längst = 0;
        for (const double x : {c.x0, c.x1})
            for (const double y : {c.y0, c.y1}) längst = std::max(längst, std::hypot(x - cx, y - cy));
        const double närmsteX = std::clamp(cx, c.x0, c.x1), närmsteY = std::clamp(cy, c.y0, c.y1);
        const double närmast = std::hypot(närmsteX - cx, närmsteY - cy);
        if (längst <= R) {
            if (!iSektorn((c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2, s)) {
                std::ostringstream t;
                t << text << "i en annan sektor (" << s.a << " - " << s.b << " rad, mitten vid "
                  << std::atan2(cy - (c.y0 + c.y1) / 2, (c.x0 + c.x1) / 2 - cx) << ")";
                fel.push_back(t.str());
            }
            continue;
        }
        if (närmast < R) {
            fel.push_back(text + "över cirkelns rand");
            continue;
        }
        // At its arc: a point of the arc within half a row of the cell.
        const auto tillCellen = [&](double x, double y) {
            return std::hypot(x - std::clamp(x, c.x0, c.x1), y - std::clamp(y, c.y0, c.y1));
        };
        bool vidBågen = false;
        for (int j = 0; j <= 40 && !vidBågen; ++j) {
            const double v = s.a + (s.b - s.a) * j / 40;
            vidBågen = tillCellen(cx + R * std::cos(v), cy - R * std::sin(v)) < 0.5 * rad;
        }
        const bool medLedare = std::any_of(ledare.begin(), ledare.end(), [&](const Ritning* l) {
            const auto ena = [&](double ax, double ay, double bx, double by) {
                return std::abs(std::hypot(ax - cx, ay - cy) - R) < 3 && iSektorn(ax, ay, s) &&
                       tillCellen(bx, by) < 0.5 * rad;
            };
            return ena(l->x1, l->y1, l->x2, l->y2) || ena(l->x2, l->y2, l->x1, l->y1);
        });
        if (!vidBågen && !medLedare) fel.push_back(text + "ute utan ledare till sin sektor");
    }
    const auto skär = [](const Ritning& p, const Ritning& q) {
        const auto sida = [](double ax, double ay, double bx, double by, double x, double y) {
            return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        };
        return (sida(q.x1, q.y1, q.x2, q.y2, p.x1, p.y1) > 0) != (sida(q.x1, q.y1, q.x2, q.y2, p.x2, p.y2) > 0) &&
               (sida(p.x1, p.y1, p.x2, p.y2, q.x1, q.y1) > 0) != (sida(p.x1, p.y1, p.x2, p.y2, q.x2, q.y2) > 0);
    };
    for (std::size_t i = 0; i < ledare.size(); ++i) {
        for (std::size_t j = i + 1; j < ledare.size(); ++j)
            if (skär(*ledare[i], *ledare[j])) fel.push_back("två ledare korsas");
        for (const Cell& c : celler) {
            const Ritning& l = *ledare[i];
            for (int k = 0; k <= 20; ++k) {
                const double x = l.x1 + (l.x2 - l.x1) * k / 20, y = l.y1 + (l.y2 - l.y1) * k / 20;
                if (x > c.x0 && x < c.x1 && y > c.y0 && y < c.y1) {
                    fel.push_back("en ledare genom ett namn");
                    break;
                }
            }
        }
    }
    return fel;
}

// 8:12's pie charts of six answers (20 to 120 degrees) and 8:11's vote
// results of four to six names over 100 seeds at three widths: the narrow
// sectors' names go out with their leaders.
TEST_F(Diagramfigurer, SektornamnenVidSinaSektorer) {
    std::vector<std::string> alla;
    int ute = 0;
    for (const int typ : {12, 11}) {
        for (int frö = 1; frö <= 100; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(8, typ, frö);
            const char* bild = typ == 12 ? "s" : "f";
            const QString& data = typ == 12 ? p.FigurParameterSvar : p.FigurParameter;
            const QStringList fält = data.split(QChar(0xA3));
            QStringList namn = fält.mid(1, 6);
            if (typ == 11) {
                namn.clear();
                for (int i = 2; i < fält.size(); i += 2) namn << fält[i];
            }
            for (const double W : kBredder) {
                RitaFigur(8, typ, bild, data, kX0, kY0, W);
                ute += static_cast<int>(std::count_if(yta.Logg().begin(), yta.Logg().end(), [](const Ritning& d) {
                    return d.slag == Ritslag::Linje && d.form == Linjeform::Linje;
                }));
                for (const std::string& f : Sektornamnsfel(yta.Logg(), namn, W))
                    alla.push_back("8:" + std::to_string(typ) + bild + " frö " + std::to_string(frö) + " bredd " +
                                   std::to_string(static_cast<int>(W)) + ": " + f);
            }
        }
    }
    EXPECT_GT(ute, 100);   // the narrow sectors do send their names out
    for (const std::string& f : alla) ADD_FAILURE() << f;
}

// The check on a chart with a leader: without the leader the name stands
// out alone, and a name moved into the next sector is found there.
TEST_F(Diagramfigurer, SektorkontrollenFinnerFelen) {
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(8, 12, frö);
        const QStringList namn = p.FigurParameterSvar.split(QChar(0xA3)).mid(1, 6);
        RitaFigur(8, 12, "s", p.FigurParameterSvar, kX0, kY0, 8700);
        std::vector<Ritning> logg = yta.Logg();
        const auto ledare = std::find_if(logg.begin(), logg.end(), [](const Ritning& d) {
            return d.slag == Ritslag::Linje && d.form == Linjeform::Linje;
        });
        if (ledare == logg.end()) continue;
        ASSERT_TRUE(Sektornamnsfel(logg, namn, 8700).empty());
        logg.erase(ledare);
        const std::vector<std::string> fel = Sektornamnsfel(logg, namn, 8700);
        ASSERT_EQ(fel.size(), 1u) << frö;
        EXPECT_NE(fel[0].find("ute utan ledare"), std::string::npos) << fel[0];
        // The name of the widest sector (120 degrees, the answer 12)
        // turned a third of a turn about the centre.
        logg = yta.Logg();
        const int bred = static_cast<int>(p.FigurParameterSvar.split(QChar(0xA3)).mid(7, 6).indexOf(QStringLiteral("12")));
        ASSERT_GE(bred, 0);
        const double cx = kX0 + 4350, cy = kY0 + 4350;
        for (Ritning& d : logg)
            if (d.slag == Ritslag::Text && d.text == namn[bred]) {
                const Typsnittsmått m = MätText(d.läge.typsnitt, static_cast<double>(d.läge.storlek), d.läge.fet, d.text);
                const double dx = d.x1 + m.bredd / 2 - cx, dy = d.y1 + m.höjd() / 2 - cy, v = 2 * std::numbers::pi / 3;
                d.x1 = cx + dx * std::cos(v) - dy * std::sin(v) - m.bredd / 2;
                d.y1 = cy + dx * std::sin(v) + dy * std::cos(v) - m.höjd() / 2;
            }
        const std::vector<std::string> fel2 = Sektornamnsfel(logg, namn, 8700);
        ASSERT_FALSE(fel2.empty());
        EXPECT_NE(fel2[0].find("i en annan sektor"), std::string::npos) << fel2[0];
        return;
    }
    FAIL() << "ingen ledare i 100 frön";
}

// The figures to look at: the pie charts with their narrow sectors and the
// normal curves with their percentages, for a few seeds.
TEST(Diagrametiketter, Granskningsblad) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    std::vector<granskning::Ruta> rutor;
    // A figure at the sheet's width, or narrower in the same box.
    const auto lägg = [&](int typ, const char* bild, int frö, float bredd = 0) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        KörUppgift(8, static_cast<Byte>(typ), 1, false);
        const Uppgiftsplats& p = Plats(1);
        const QString data = bild[0] == 's' ? p.FigurParameterSvar : p.FigurParameter;
        granskning::Ruta r{typ, bild, data, Txt("8:", typ, QString::fromLatin1(bild), " frö ", frö)};
        if (bredd > 0) {
            r.rubrik += Txt(" bredd ", static_cast<int>(bredd));
            r.rita = [=](float) {
                KörUppgift(8, static_cast<Byte>(typ), 1, false, QString::fromLatin1(bild), data, data, bredd);
            };
        }
        rutor.push_back(r);
    };
    for (int frö = 1; frö <= 12; ++frö) lägg(12, "s", frö);
    // Narrow charts whose short margins leave the corners only.
    for (int frö : {3, 12, 18, 33, 54, 99}) lägg(12, "s", frö, 2700);
    for (int frö = 1; frö <= 6; ++frö) lägg(11, "f", frö);
    for (int frö = 1; frö <= 5; ++frö) lägg(23, "f", frö);
    lägg(22, "f", 1);
    const char* namn = std::getenv("ZOK_GRANSKNING_BLAD");
    granskning::RitaGranskningsblad(
        8, rutor, Txt("diagram-etiketter-", QString::fromUtf8(namn && *namn ? namn : "efter"), ".png"));
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}

}  // namespace
}  // namespace zok::test
