// Topic 29, angles (types 1-10): the dispatcher's routes, the texts and
// answers recomputed from the drawn numbers and letters, and the figures
// read back from the recording surface: the drawn angle equals the figure
// field, the named arcs lie between the rays their points label, vertical
// angles face each other and adjacent ones stand side by side.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "../figurmomentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cmath>
#include <map>
#include <set>

namespace zok::test::vinklar29 {
namespace {

using granskning::Pkt;
constexpr int kMoment = 29;
constexpr double kW = 4500, kX0 = 700, kY0 = 900;

class Vinklar : public Figurmomentfixtur {
protected:
    void Rita(int typ, const char* bild, const QString& data, double W = kW) {
        RitaFigur(kMoment, typ, bild, data, kX0, kY0, W);
    }
    Pkt TextMitt(const QString& t) const {
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && d.text == t)
                return {d.x1 + d.text.size() * d.läge.storlek * 5.0, d.y1 + d.läge.storlek * 11.5};
        ADD_FAILURE() << "ingen text " << t.toStdString();
        return {0, 0};
    }
};

double Grad(Pkt v, Pkt a, Pkt b) {
    const double ax = a.x - v.x, ay = a.y - v.y, bx = b.x - v.x, by = b.y - v.y;
    return std::acos((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by))) * 180 / granskning::kPi;
}

// The ray end nearest a label among the ends of the crossing lines.
Pkt Ände(const std::vector<Ritning>& linjer, Pkt etikett) {
    Pkt bäst{0, 0};
    double d = 1e18;
    for (const Ritning& l : linjer)
        for (Pkt p : {Pkt{l.x1, l.y1}, Pkt{l.x2, l.y2}})
            if (std::hypot(p.x - etikett.x, p.y - etikett.y) < d) {
                d = std::hypot(p.x - etikett.x, p.y - etikett.y);
                bäst = p;
            }
    return bäst;
}

TEST_F(Vinklar, DispatchernsRutter) {
    const QString data = QStringLiteral("57£c£d£e£b");
    struct Fall {
        int typ;
        const char* bild;
        bool ritar;
    };
    for (const Fall& f : {Fall{1, "S", false}, Fall{1, "f", true}, Fall{2, "f", false}, Fall{2, "s", false},
                          Fall{3, "F", false}, Fall{3, "S", false}, Fall{4, "S", true}, Fall{4, "F", true},
                          Fall{5, "s", false}, Fall{9, "x", false}, Fall{9, " ", false}, Fall{10, "fs", false},
                          Fall{41, "f", false}, Fall{45, "s", false}, Fall{46, "s", false}, Fall{53, "f", true}, Fall{55, "f", false}, Fall{29, "f", false}, Fall{31, "f", false}, Fall{35, "f", false}, Fall{37, "f", true}, Fall{37, "s", true}}) {
        Rita(f.typ, f.bild, data);
        EXPECT_EQ(!yta.Logg().empty(), f.ritar) << f.typ << f.bild;
    }
    // Unrouted numbers and figure letters leave the slot alone.
    for (int typ : {41, 45, 55}) {
        Plats(1).Uppgiftstext = QStringLiteral("orört");
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orört")) << typ;
    }
    KörUppgift(kMoment, 2, 1, false, QStringLiteral("f"));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orört"));
    // 37 is the area topic's exercise 37, draw for draw.
    for (int frö : {1, 7, 42}) {
        const Uppgiftsplats area = GenereraMedFrö(28, 37, frö);
        const Uppgiftsplats vinkel = GenereraMedFrö(kMoment, 37, frö);
        EXPECT_FALSE(vinkel.Uppgiftstext.isEmpty());
        EXPECT_EQ(vinkel.Uppgiftstext, area.Uppgiftstext) << frö;
        EXPECT_EQ(vinkel.Svarstext, area.Svarstext) << frö;
    }
}

TEST_F(Vinklar, BegreppetOchEnhetenGrader) {
    for (int frö = 1; frö <= 30; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 1, frö);
        const QStringList f = p.FigurParameter.split(u'£');
        ASSERT_EQ(f.size(), 2);
        EXPECT_TRUE(f[0].toInt() >= 30 && f[0].toInt() <= 120);
        EXPECT_TRUE(f[1].toInt() >= -180 && f[1].toInt() <= 180 && f[1].toInt() != 0);
        EXPECT_EQ(p.Svarstext, p.Lösningstext);
    }
    struct Fall {
        int d;
        const char* fras;
        int grader;
    };
    for (const Fall& f : {Fall{1, "ett varv", 360}, Fall{2, "ett halvt varv", 180}, Fall{3, "ett kvarts varv", 90}}) {
        const Uppgiftsplats& p = GenereraMed(kMoment, 2, {Drag(f.d, 1, 3)});
        const QStringList c = Fånga(p.Uppgiftstext, "Hur många grader är (.+)\\? $");
        EXPECT_EQ(c[1], QString::fromUtf8(f.fras));
        // The degrees of the phrase, worked out from its words.
        const int väntat = c[1] == QStringLiteral("ett varv") ? 360 : c[1].contains(QStringLiteral("halvt")) ? 180 : 90;
        EXPECT_EQ(väntat, f.grader);
        const QStringList s = Fånga(p.Svarstext, "^ÓSvar:Ò (.+) är Ó(\\d+)°Ò\\. ");
        EXPECT_EQ(s[2].toInt(), väntat);
        EXPECT_EQ(s[1].front(), u'E');
        EXPECT_EQ(p.Svarstext.contains(QStringLiteral("(Ett helt varv är 360°.) ")), f.d != 1);
        EXPECT_EQ(p.Lösningstext, p.Svarstext);
    }
}

TEST_F(Vinklar, VarjeVinkelslagEnGångMedSinDefinition) {
    const std::map<QString, QString> definition{
        {QStringLiteral("spetsig"), QStringLiteral("En spetsig vinkel är Ómindre än 90°Ò. ")},
        {QStringLiteral("rät "), QStringLiteral("En rät vinkel är Ó90°Ò. ")},
        {QStringLiteral("trubbig"), QStringLiteral("En trubbig vinkel är Ómellan 90° och 180°Ò. ")},
        {QStringLiteral("konvex"), QStringLiteral("En konvex vinkel är Óstörre än 180°Ò. ")}};
    const auto kontrollera = [&](const Uppgiftsplats& p) {
        std::set<QString> sedda;
        for (const char* rad : {"A", "B", "C", "D"}) {
            const QString r = QString::fromLatin1(rad);
            const QStringList c = Fånga(p.Uppgiftstext, Txt("#", r, "/ ([a-zä ]+)#").toUtf8().constData());
            ASSERT_TRUE(definition.count(c[1])) << c[1].toStdString();
            sedda.insert(c[1]);
            EXPECT_TRUE(p.Svarstext.contains(Txt("Ó", r, "/Ò ", definition.at(c[1])))) << rad;
        }
        EXPECT_EQ(sedda.size(), 4u);
    };
    for (int frö = 1; frö <= 20; ++frö) kontrollera(GenereraMedFrö(kMoment, 3, frö));
    const Uppgiftsplats& p = GenereraMed(kMoment, 3, DragFörOrdning(QStringLiteral("3142")));
    kontrollera(p);
    EXPECT_TRUE(p.Uppgiftstext.startsWith(Txt("Vad menas med en ", NyRad(), "#A/ trubbig#")));
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#D/ rät #")));
    EXPECT_TRUE(p.Uppgiftstext.endsWith(QStringLiteral("vinkel? ")));
}

TEST_F(Vinklar, RätVinkelsFigurerLämnarPlatsen) {
    const Uppgiftsplats& p = GenereraMedFrö(kMoment, 4, 1);
    const QString svar = p.Svarstext;
    ASSERT_FALSE(svar.isEmpty());
    GenereraMedFrö(kMoment, 4, 9);
    EXPECT_EQ(Plats(1).Svarstext, svar);   // no random value in the texts
    Rita(4, "s", {});
    EXPECT_EQ(Plats(1).Svarstext, svar);
    EXPECT_EQ(Plats(1).Lösningstext, svar);
    // The right angle: two rays at 90 degrees and a hook.
    const auto l = Linjer();
    ASSERT_GE(l.size(), 4u);
    EXPECT_NEAR(Grad({l[0].x2, l[0].y2}, {l[0].x1, l[0].y1}, {l[1].x2, l[1].y2}), 90, 0.2);
    Rita(4, "f", {});
    EXPECT_EQ(granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW), "");
}

TEST_F(Vinklar, GradskivansVinkelÄrFigurensFält) {
    for (int typ : {5, 6})
        for (int frö = 1; frö <= 25; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            const int v = f[0].toInt();
            if (typ == 5) {
                EXPECT_TRUE(v >= 29 && v <= 79) << v;
                EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Vinkeln är Óungefär ", v, "°Ò. "));
                EXPECT_EQ(f.size(), 1);
            } else {
                EXPECT_TRUE(v >= 101 && v <= 169) << v;
                ASSERT_EQ(f.size(), 2);
                EXPECT_TRUE(QStringLiteral("stwxyz").contains(f[1]) && f[1].size() == 1) << f[1].toStdString();
                EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Vinkeln ", f[1], " är Óungefär ", v, "°Ò. ", NyRad()));
                EXPECT_TRUE(p.Uppgiftstext.contains(Txt("vinkeln ", f[1], " med gradskiva")));
                EXPECT_TRUE(p.Lösningstext.contains(Txt("#Â ", f[1], " Ã ", v, "°.# ")));
            }
            // The drawn rays meet at the field's angle.
            Rita(typ, "f", p.FigurParameter);
            const auto l = Linjer();
            ASSERT_GE(l.size(), 2u);
            const Pkt spets{l[0].x2, l[0].y2};
            const Pkt p1{l[0].x1, l[0].y1}, p3{l[1].x2, l[1].y2};
            EXPECT_NEAR(Grad(spets, p1, p3), v, 0.05) << typ << " " << v;
            EXPECT_EQ(granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW), "") << v;
            EXPECT_EQ(yta.CurrentX(), kX0);
            EXPECT_EQ(yta.CurrentY(), kY0);
            if (typ == 6) {
                // The letter stands on the arc, inside the angle.
                const Pkt t = TextMitt(f[1]);
                EXPECT_TRUE(granskning::InomVinkeln(spets, p1, p3, t)) << v;
                EXPECT_NEAR(std::hypot(t.x - spets.x, t.y - spets.y), 850 * kW / 9000, 40) << v;
            }
            // Same data, same figure.
            const auto första = yta.Logg().size();
            Rita(typ, "f", p.FigurParameter);
            EXPECT_EQ(yta.Logg().size(), första);
        }
}

TEST_F(Vinklar, TrepunktsnamnFrånFigurensEtiketter) {
    // 7 with turn 2 and first letter p: r, s, p, q and the answer r.
    const Uppgiftsplats& p = GenereraMed(kMoment, 7, {Drag(112, 97, 119), Drag(2, 0, 3), Drag(50, 30, 80)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("50£r£s£p£q"));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Vinkeln r kan även kallas Óvinkeln AMBÒ. ", NyRad()));
    for (int frö = 1; frö <= 25; ++frö) {
        for (int typ : {7, 8}) {
            const Uppgiftsplats& q = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = q.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 5);
            const int v = f[0].toInt();
            EXPECT_TRUE(v >= 30 && v <= 80);
            // Consecutive letters in cyclic order.
            std::set<int> koder;
            for (int i = 1; i <= 4; ++i) koder.insert(f[i].at(0).unicode());
            EXPECT_EQ(*koder.rbegin() - *koder.begin(), 3);
            for (int i = 1; i <= 4; ++i) {
                const int nästa = f[i % 4 + 1].at(0).unicode(), här = f[i].at(0).unicode();
                EXPECT_TRUE(nästa == här + 1 || nästa == här - 3) << q.FigurParameter.toStdString();
            }
            Rita(typ, "f", q.FigurParameter);
            const auto l = Linjer();
            ASSERT_GE(l.size(), 2u);
            const Pkt C{(l[0].x1 + l[0].x2) / 2, (l[0].y1 + l[0].y2) / 2};
            // The lines inside the square; the point labels beyond the ray
            // ends may stand a little outside it.
            EXPECT_EQ(granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW, 0.1 * kW), "");
            if (typ == 7) {
                // The answer letter is the arc between the rays labelled A and B.
                const QString svar = Fånga(q.Svarstext, "Vinkeln (\\w) kan även")[1];
                const Pkt a = Ände(l, TextMitt(QStringLiteral("A"))), b = Ände(l, TextMitt(QStringLiteral("B")));
                EXPECT_TRUE(granskning::InomVinkeln(C, a, b, TextMitt(svar))) << q.FigurParameter.toStdString();
                EXPECT_NEAR(Grad(C, a, b), 180 - v, 0.1);
            } else {
                // The names L1 A L2 and L2 A L1 of the arc v.
                const QStringList c = Fånga(q.Svarstext, "vinkeln Ó(\\w)A(\\w)Ò eller vinkeln Ó(\\w)A(\\w)Ò\\. $");
                EXPECT_EQ(c[1], c[4]);
                EXPECT_EQ(c[2], c[3]);
                EXPECT_EQ(c[1], f[1]);
                EXPECT_TRUE(c[1] >= QStringLiteral("B") && c[1] <= QStringLiteral("Z") && c[1] != QStringLiteral("A"));
                const Pkt a = Ände(l, TextMitt(c[1])), b = Ände(l, TextMitt(c[2]));
                EXPECT_TRUE(granskning::InomVinkeln(C, a, b, TextMitt(QStringLiteral("v"))))
                    << q.FigurParameter.toStdString();
                // The crossing is A: next to it, beyond the arcs round it
                // (which its name does not cover). The ring of arcs has a
                // radius of about 0.056 W and a name is a row (about 0.066 W)
                // high: clear of the ring, of the lines and of the arcs'
                // texts beside it on its row, its middle stands within
                // 0.15 W of the crossing, a third of the way to the lines'
                // ends.
                const Pkt m = TextMitt(QStringLiteral("A"));
                EXPECT_LT(std::hypot(m.x - C.x, m.y - C.y), 0.15 * kW) << "frö " << frö;
            }
        }
    }
}

TEST_F(Vinklar, VertikalvinklarMittEmotSidovinklarBredvid) {
    for (int frö = 1; frö <= 25; ++frö)
        for (int typ : {9, 10}) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 5);
            EXPECT_TRUE(f[0].toInt() >= 25 && f[0].toInt() <= 80);
            EXPECT_EQ(f[2].at(0).unicode(), f[1].at(0).unicode() + 1);
            EXPECT_EQ(f[4].at(0).unicode(), f[1].at(0).unicode() + 3);
            Rita(typ, "f", p.FigurParameter);
            const auto l = Linjer();
            ASSERT_GE(l.size(), 2u);
            const Pkt C{(l[0].x1 + l[0].x2) / 2, (l[0].y1 + l[0].y2) / 2};
            // Each pair named in the answer, read back from the figure's arcs.
            const QRegularExpression par(QStringLiteral("#Ó(\\w) och (\\w)Ò#"));
            int antal = 0;
            for (auto it = par.globalMatch(p.Svarstext); it.hasNext();) {
                const auto m = it.next();
                const Pkt a = TextMitt(m.captured(1)), b = TextMitt(m.captured(2));
                // The texts sit on the bisectors: opposite angles' bisectors
                // are one line, adjacent angles' bisectors are perpendicular
                // (a text may step aside inside its angle, off the lines and its
                // arc, in a narrow angle some degrees).
                EXPECT_NEAR(Grad(C, a, b), typ == 9 ? 180 : 90, 10.0) << m.captured(0).toStdString();
                ++antal;
            }
            EXPECT_EQ(antal, typ == 9 ? 2 : 4);
            EXPECT_TRUE(p.Lösningstext.startsWith(p.Svarstext));
            EXPECT_EQ(p.SkärmFaktor, typ == 9 ? 19 : 18);
            EXPECT_EQ(granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW), "");
        }
}

TEST_F(Vinklar, ListlägetsEgnaRubriker) {
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 7, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QStringLiteral("Skrivsättet Â v = Â ABC"));
    EXPECT_TRUE(Plats(3).Uppgiftstext.contains(QStringLiteral("Skrivsättet Â v = Â ABC")));
    KörUppgift(kMoment, 8, 4, false);
    EXPECT_EQ(Plats(4).Uppgiftsrubrik, QStringLiteral("Träna skrivsättet Â ABC = Â v"));
    Flaggor().KortBeskrivning = false;
    KörUppgift(kMoment, 7, 3, true);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QStringLiteral("Skrivsättet ´´vinkeln ABC´´"));
}


TEST_F(Vinklar, FigurprovenLämnarSvaretOchVersionen) {
    for (int typ = 46; typ <= 54; ++typ) {
        Uppgiftsplats& p = Plats(1);
        p.Svarstext = QStringLiteral("kvar");
        p.UppgiftVersion = 4711;
        p.Skrivrader = 7;
        Flaggor().KortBeskrivning = typ % 2 == 0;   // the listing mode changes nothing
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false);
        Flaggor().KortBeskrivning = false;
        EXPECT_EQ(p.Svarstext, QStringLiteral("kvar")) << typ;
        EXPECT_EQ(p.UppgiftVersion, 4711) << typ;
        EXPECT_EQ(p.Skrivrader, 7) << typ;
        EXPECT_TRUE(p.HarFigur && !p.HarSvarsfigur) << typ;
        EXPECT_TRUE(p.Sökmärken.isEmpty()) << typ;
        EXPECT_EQ(p.Uppgiftstext.isEmpty(), typ >= 53) << typ;
        const QStringList f = p.FigurParameter.split(u'£');
        if (typ == 47 || typ == 50 || typ == 51 || typ == 52) {
            EXPECT_NE(f.value(typ <= 50 ? 2 : 1).toInt(), 0) << typ;   // the turn is never 0
        }
        Rita(typ, "f", p.FigurParameter);
        EXPECT_FALSE(yta.Logg().empty()) << typ;
        Rita(typ, "s", p.FigurParameter);
        EXPECT_TRUE(yta.Logg().empty()) << typ;
    }
}

}  // namespace
}  // namespace zok::test::vinklar29
