// Topic 31, solids and volume: the dispatcher, the cuboid exercises' texts
// against their drawn values, and the figures on the recording surface (the
// dashed edges of the hidden corner, ink inside the square, the position
// given back).

#include "topics/geometrirymd/geometrirymd.h"

#include "../figurmomentfixtur.h"

#include "core/figurdata.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zok::test::geometrirymd {
namespace {

constexpr int kMoment = 31;
constexpr double kB = 9000;

class GeometriRymd : public Figurmomentfixtur {
protected:
    static Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    void Rita(int typ, const char* bild, const QString& data, double x0 = 0, double y0 = 0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, kB);
    }
};

TEST_F(GeometriRymd, DispatcherenFöljerTabellen) {
    // 27 and 31 leave the slot as it was.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    for (int nr : {0, 27, 31, 40}) KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    // Which letters draw: 1 f only, 2-4 s only, 5 both.
    struct Fall { int typ; bool f, s; } fall[] = {{1, true, false}, {2, false, true}, {3, false, true},
                                                    {4, false, true}, {5, true, true}};
    for (const Fall& c : fall) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, c.typ, 3 + c.typ);
        EXPECT_EQ(p.HarFigur, c.f) << c.typ;
        EXPECT_EQ(p.HarSvarsfigur, c.s) << c.typ;
        for (const char* b : {"f", "F"}) {
            Rita(c.typ, b, p.FigurParameter);
            EXPECT_EQ(!yta.Logg().empty(), c.f) << c.typ << b;
        }
        for (const char* b : {"s", "S"}) {
            Rita(c.typ, b, p.FigurParameterSvar);
            EXPECT_EQ(!yta.Logg().empty(), c.s) << c.typ << b;
        }
        Rita(c.typ, "x", p.FigurParameter);
        EXPECT_TRUE(yta.Logg().empty());
    }
    // Kort writes the header only.
    for (int typ = 1; typ <= 26; ++typ) {
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << typ;
        EXPECT_FALSE(Plats(1).Uppgiftsrubrik.isEmpty()) << typ;
    }
    // In the contents listing no figure is drawn under the line.
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 5, 1, false);
    EXPECT_FALSE(Plats(1).HarFigur || Plats(1).HarSvarsfigur);
    Flaggor().KortBeskrivning = false;
}

TEST_F(GeometriRymd, PlatshållarnaLämnarEnTomUppgift) {
    for (int nr : {28, 29, 30}) {
        GenereraMedFrö(kMoment, 5, nr);
        Uppgiftsplats& p = Plats(1);
        p.UppgiftVersion = 77;
        p.MiniräknareTillåten = true;
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
        EXPECT_TRUE(p.Uppgiftsrubrik.isEmpty() && p.Uppgiftstext.isEmpty() && p.Lösningstext.isEmpty());
        // No earlier answer is left under the empty question.
        EXPECT_TRUE(p.Svarstext.isEmpty());
        EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
        EXPECT_EQ(p.UppgiftVersion, 77);
        EXPECT_TRUE(p.MiniräknareTillåten);
        Rita(nr, "f", QStringLiteral("1£2£3£4"));
        EXPECT_TRUE(yta.Logg().empty());
    }
}

// Exercises 1 and 2 draw their cuboid when generated: the figure string holds
// it, base and height at least 2 apart, and the figure is the same every time.
TEST_F(GeometriRymd, SlumpatRätblockIFigursträngen) {
    const Uppgiftsplats& p = Generera(1, {Drag(6, 5, 8), Drag(8, 5, 8), Drag(5, 5, 8), Drag(2, 1, 2),
                                          Drag(-20, -30, -15), Drag(1, 1, 2), Drag(12, 10, 25)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("6£8£5£-20£12"));
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("ÓrätblockÒ")));
    for (int frö = 1; frö <= 200; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 2, frö);
        const Figurdata d(q.FigurParameterSvar);
        const double a = d.Tal(1), b = d.Tal(2), c = d.Tal(3), upp = d.Tal(4), sida = d.Tal(5);
        EXPECT_GE(std::abs(a - b), 2) << frö;
        EXPECT_TRUE(a >= 5 && a <= 8 && b >= 5 && b <= 8 && c >= 5 && c <= 8);
        EXPECT_TRUE((upp >= 10 && upp <= 30) || (upp >= -30 && upp <= -15)) << upp;
        EXPECT_TRUE((sida >= 10 && sida <= 25) || (sida >= -30 && sida <= -20)) << sida;
    }
    Rita(1, "f", p.FigurParameter);
    const auto första = yta.Logg().size();
    Rita(1, "f", p.FigurParameter);
    EXPECT_EQ(yta.Logg().size(), första);
}

// Exercise 2: the answer rows follow the question's order of words, with the
// right count for each.
TEST_F(GeometriRymd, Nr2SvaretFöljerFrågansOrdning) {
    const std::map<QString, int> antal = {{QStringLiteral("hörn"), 8}, {QStringLiteral("kantlinjer"), 12},
                                          {QStringLiteral("sidoytor"), 6}};
    for (int frö = 1; frö <= 30; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 2, frö);
        std::set<QString> sett;
        for (const char* bokstav : {"A", "B", "C"}) {
            const QStringList f = Fånga(p.Uppgiftstext, Txt("#", bokstav, "/ ([^ #]+) #").toUtf8().constData());
            const QStringList s = Fånga(p.Svarstext, Txt("#Ó", bokstav, "/ (\\d+) ([^ Ò]+)Ò\\. #").toUtf8().constData());
            if (f.size() < 2 || s.size() < 3) continue;
            EXPECT_EQ(f[1], s[2]) << bokstav;
            EXPECT_EQ(H(s[1]), antal.at(s[2]));
            sett.insert(f[1]);
        }
        EXPECT_EQ(sett.size(), 3u);
        EXPECT_EQ(p.Lösningstext, p.Svarstext);
    }
}

// Exercises 3 to 5: the question's measures are the figure's, all different
// and in range; 4 names the corner and side of its view, 5 the hidden corner
// and depth edge of its view.
TEST_F(GeometriRymd, Nr3Till5MåttVyOchDoldaHörnet) {
    for (int typ = 3; typ <= 5; ++typ)
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const Figurdata d(p.FigurParameterSvar);
            const int L = d.TalSomHeltal(1), H = d.TalSomHeltal(2), D = d.TalSomHeltal(3);
            EXPECT_TRUE(L >= 2 && L <= 5 && H >= 2 && H <= 5 && D >= 4 && D <= 6);
            EXPECT_TRUE(L != H && D != L && D != H) << L << H << D;
            if (typ != 5) {
                EXPECT_TRUE(p.Uppgiftstext.contains(Txt("längden #", L, " cm,# höjden #", H, " cm# och djupet #", D,
                                                        " cm sett snett ", typ == 3 ? "uppifrån" : "underifrån")));
                EXPECT_TRUE(p.Svarstext.isEmpty());
            }
            if (typ == 4) {
                const int V = d.TalSomHeltal(4);
                EXPECT_TRUE(p.Lösningstext.contains(V == 4 ? QStringLiteral("C, D och B snett ned åt vänster")
                                                           : QStringLiteral("C, D och A snett ned åt höger")))
                    << V;
            }
            if (typ == 5) {
                static const char* const kant[4][4] = {
                    {"H", "F", "G", "CG"}, {"G", "E", "H", "DH"}, {"F", "H", "E", "AE"}, {"E", "G", "F", "BF"}};
                const int V = d.TalSomHeltal(4);
                ASSERT_TRUE(V >= 1 && V <= 4);
                const auto& k = kant[V - 1];
                EXPECT_TRUE(p.Lösningstext.contains(Txt("vågrätt från  ", k[0], " och lodrätt från ", k[1],
                                                        " så hittas läget på ", k[2], ". Strecka sedan ", k[3])));
                EXPECT_EQ(p.FigurParameter, p.FigurParameterSvar);
            }
        }
}

// Exercise 5's answer figure: the lines it has beyond the question figure
// (the dashes) all lie on three lines through one point, and the letter
// printed nearest that point is the hidden corner the solution names.
TEST_F(GeometriRymd, Nr5StreckadeKanternaMötsIDetDoldaHörnet) {
    static const char* const dolt[4] = {"G", "H", "E", "F"};
    for (int V = 1; V <= 4; ++V) {
        const QString data = Txt("4£3£5£", V);
        Rita(5, "f", data);
        std::set<std::tuple<long, long, long, long>> fråga;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje)
                fråga.insert({std::lround(r.x1), std::lround(r.y1), std::lround(r.x2), std::lround(r.y2)});
        Rita(5, "s", data);
        std::vector<Ritning> streck, texter;
        for (const Ritning& r : yta.Logg()) {
            if (r.slag == Ritslag::Text) texter.push_back(r);
            // Lines, not the letters' background boxes.
            if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje &&
                !fråga.count({std::lround(r.x1), std::lround(r.y1), std::lround(r.x2), std::lround(r.y2)}))
                streck.push_back(r);
        }
        ASSERT_GE(streck.size(), 6u) << V;
        // The point through which every dash points: the crossing of two
        // dashes' lines with every dash on a line through it.
        bool hittat = false;
        double hx = 0, hy = 0;
        for (const Ritning& a : streck)
            for (const Ritning& b : streck) {
                const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
                const double nämnare = ax * by - ay * bx;
                if (hittat || std::abs(nämnare) < 1e-6 * std::hypot(ax, ay) * std::hypot(bx, by)) continue;
                const double t = ((b.x1 - a.x1) * by - (b.y1 - a.y1) * bx) / nämnare;
                const double px = a.x1 + t * ax, py = a.y1 + t * ay;
                bool alla = true;
                for (const Ritning& r : streck) {
                    const double ux = r.x1 - px, uy = r.y1 - py, vx = r.x2 - px, vy = r.y2 - py;
                    const double l = std::hypot(r.x2 - r.x1, r.y2 - r.y1);
                    if (l > 0 && std::abs(ux * vy - uy * vx) / l > 10) alla = false;
                }
                if (alla) { hittat = true; hx = px; hy = py; }
            }
        ASSERT_TRUE(hittat) << V;
        const Ritning* närmast = nullptr;
        double bäst = 1e18;
        for (const Ritning& t : texter) {
            const double avst = std::hypot(t.x1 - hx, t.y1 - hy);
            if (avst < bäst) { bäst = avst; närmast = &t; }
        }
        ASSERT_NE(närmast, nullptr);
        EXPECT_EQ(närmast->text.trimmed(), QString::fromLatin1(dolt[V - 1])) << V;
    }
}

// Every figure over several variants: ink inside its square and the drawing
// position given back.
TEST_F(GeometriRymd, BläckInomRutanOchLägetÅterställt) {
    const double x0 = 1000, y0 = 2000;
    for (int typ = 1; typ <= 30; ++typ)
        for (int frö = 1; frö <= 8; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö * 7 + typ);
            for (const char* bild : {"f", "s"}) {
                SCOPED_TRACE(testing::Message() << typ << bild << " frö " << frö);
                SättFrämmandeRitläge();
                Rita(typ, bild, bild[0] == 'f' ? p.FigurParameter : p.FigurParameterSvar, x0, y0);
                FörväntaRitlägetTillbaka(x0, y0);
                FörväntaBläckInom(x0, y0, kB, MedTexter);
            }
        }
}

}  // namespace
}  // namespace zok::test::geometrirymd

namespace zok::test::geometrirymd {
namespace {

// The measures of 11 and 12 are printed on edges the view shows: the centre
// of each label's background box lies on a drawn edge (hidden edges are
// left out of these figures).
TEST_F(GeometriRymd, MåttenStårPåSynligaKanter) {
    struct Fall { int typ; QString data; } fall[] = {
        {12, QString::fromUtf8("5£3£4£ cm£1")}, {12, QString::fromUtf8("5£3£4£ cm£2")},
        {12, QString::fromUtf8("5£3£4£ cm£3")}, {12, QString::fromUtf8("5£3£4£ cm£4")},
        {11, QString::fromUtf8("5£3£4£3£ cm")}, {11, QString::fromUtf8("5£3£4£4£ cm")}};
    for (const Fall& f : fall) {
        Rita(f.typ, "f", f.data);
        std::vector<Ritning> kanter, lådor;
        for (const Ritning& r : yta.Logg()) {
            if (r.slag != Ritslag::Linje) continue;
            (r.form == Linjeform::Linje ? kanter : lådor).push_back(r);
        }
        ASSERT_EQ(lådor.size(), 3u) << f.data.toStdString();
        ASSERT_EQ(kanter.size(), 9u) << f.data.toStdString();   // three hidden edges left out
        for (const Ritning& l : lådor) {
            const double px = (l.x1 + l.x2) / 2, py = (l.y1 + l.y2) / 2;
            bool påKant = false;
            for (const Ritning& k : kanter) {
                const double dx = k.x2 - k.x1, dy = k.y2 - k.y1, len2 = dx * dx + dy * dy;
                const double t = std::clamp(((px - k.x1) * dx + (py - k.y1) * dy) / len2, 0.0, 1.0);
                if (std::hypot(k.x1 + t * dx - px, k.y1 + t * dy - py) < 30) påKant = true;
            }
            EXPECT_TRUE(påKant) << f.data.toStdString() << " " << px << "," << py;
        }
    }
}

}  // namespace
}  // namespace zok::test::geometrirymd
