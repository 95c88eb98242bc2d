// Topic 29: the window's own exterior-angle type 37 (the remote interior
// angle from the exterior angle and the other remote one), which no
// exercise number reaches: 37 runs the area topic's type.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "../figurmomentfixtur.h"

#include "core/slump.h"
#include "core/sokmarken.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zok::test::polygoner29 {
namespace {

constexpr double kW = 4500, kX0 = 700, kY0 = 900;

struct Vek {
    double x, y;
};
double Mellan(Vek a, Vek b) {
    const double c = (a.x * b.x + a.y * b.y) / (std::hypot(a.x, a.y) * std::hypot(b.x, b.y));
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / std::numbers::pi;
}

class Yttervinkel37 : public Figurmomentfixtur {
protected:
    void Rita(bool svar, const QString& data) {
        yta.TömLogg();
        yta.SetCurrentX(kX0);
        yta.SetCurrentY(kY0);
        frmPolygonerVinklar& g = Generator<frmPolygonerVinklar>();
        if (svar) g.Nr37s(1, data, kW);
        else g.Nr37f(1, data, kW);
    }
};

TEST_F(Yttervinkel37, HuvudetOchIngetNummerNårDen) {
    Byte nr = 1;
    Plats(1).Uppgiftstext = QStringLiteral("kvar");
    Generator<frmPolygonerVinklar>().Nr37(nr, true);
    const Uppgiftsplats& p = Plats(1);
    EXPECT_EQ(p.UppgiftVersion, 60);
    EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8("Ytterv- och en inre känd. Ber andra inre  "));
    EXPECT_EQ(p.Sökmärken, SkapaSökmärken(QStringLiteral("s23ytYST"), 6, QStringLiteral("C")));
    EXPECT_FALSE(p.MiniräknareTillåten);
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("kvar"));
    // Number 37 writes the area topic's parallelogram exercise.
    KörUppgift(29, 37, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("Visa att parallellogrammens A = b·h "));
    // The contents listing: the line, no figure.
    Flaggor().KortBeskrivning = true;
    Generator<frmPolygonerVinklar>().Nr37(nr, false);
    Flaggor().KortBeskrivning = false;
    EXPECT_FALSE(Plats(1).HarFigur || Plats(1).HarSvarsfigur);
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QString::fromUtf8("#1. Ytterv- och en inre känd.")));
}

// 100 seeds: the texts as written out, the sought angle j = v - i and the
// angle at the vertex 180 - v recomputed from the figure data; the figures
// show the angles the data gives and stay inside their square.
TEST_F(Yttervinkel37, HundraFröRäknasOm) {
    frmPolygonerVinklar& g = Generator<frmPolygonerVinklar>();
    Byte nr = 1;
    for (int frö = 1; frö <= 100; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        g.Nr37(nr, false);
        const Uppgiftsplats& p = Plats(1);
        const QStringList f = p.FigurParameter.split(u'£');
        ASSERT_EQ(f.size(), 6) << p.FigurParameter.toStdString();
        EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
        const int v = f[0].toInt(), i = f[1].toInt(), r = f[4].toInt(), k = f[5].toInt();
        const QString L1 = f[2], L2 = f[3];
        ASSERT_EQ(L1.size(), 1);
        ASSERT_EQ(L2.size(), 1);
        EXPECT_GE(L1[0].unicode(), u'a');
        EXPECT_LE(L1[0].unicode(), u'g');
        EXPECT_EQ(L2[0].unicode(), L1[0].unicode() + 1);
        EXPECT_TRUE(v >= 60 && v <= 140 && i >= 20 && i <= v - 30) << v << " " << i;
        EXPECT_TRUE(r != 0 && r >= -180 && r <= 180 && (k == 1 || k == 2)) << r << " " << k;
        const int j = v - i, m = 180 - v;
        EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);
        EXPECT_EQ(p.Uppgiftsbeskrivning,
                  QString::fromUtf8("Yttervinkel och en motstående inre vinkels storlek visas i figuren. Andra inre "
                                    "vinkeln  skall beräknas"));
        EXPECT_EQ(p.Uppgiftstext, Txt("Beräkna storleken på den vinkel, som markerats med ", L1, ". "));
        const QString svar = Txt("ÓSvar:Ò #ÓÂ ", L1, " = ", j, "°Ò# ", NyRad());
        EXPECT_EQ(p.Svarstext, svar);
        EXPECT_EQ(p.Lösningstext,
                  Txt("(Antingen:) Med yttervinkelsatsen fås vinkeln ", L1, " ur ", NyRad(), "#", L1, " + ", i,
                      "° = ", v, "°# ", NyRad(), "(Eller: Först inses att vinkeln ", NyRad(), "#", L2, " = 180° - ",
                      v, "° = ", m, "°# ", NyRad(), "Vinkelsumman i en triangel ger sedan storleken på vinkeln ",
                      L1, ".) ", NyRad(), svar));
        EXPECT_EQ(p.Skrivrader, 0);
        EXPECT_EQ(p.SkärmFaktor, 18);

        for (bool s : {false, true}) {
            Rita(s, p.FigurParameter);
            FörväntaBläckInom(kX0, kY0, kW, BaraLinjer | MedCirklar);
            EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(kX0));
            EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(kY0));
            QStringList texter;
            for (const Ritning& d : yta.Logg())
                if (d.slag == Ritslag::Text) texter << d.text;
            EXPECT_TRUE(texter.contains(Txt(v, "°"))) << texter.join(u'|').toStdString();
            EXPECT_TRUE(texter.contains(Txt(i, "°"))) << texter.join(u'|').toStdString();
            EXPECT_TRUE(texter.contains(L1)) << texter.join(u'|').toStdString();
            EXPECT_EQ(texter.contains(Txt(L2, "=", m, "°")), s) << texter.join(u'|').toStdString();
            // The drawn triangle: sides C-A, C-B, A-B, then the extension from C;
            // i at the first corner, the sought j at the second.
            const auto l = Linjer();
            ASSERT_GE(l.size(), 4u);
            const Vek CA{l[0].x2 - l[0].x1, l[0].y2 - l[0].y1}, CB{l[1].x2 - l[1].x1, l[1].y2 - l[1].y1};
            const Vek BA{l[0].x2 - l[1].x2, l[0].y2 - l[1].y2};
            EXPECT_NEAR(Mellan({-CB.x, -CB.y}, BA), j, 0.3) << p.FigurParameter.toStdString();
            EXPECT_NEAR(Mellan({-CA.x, -CA.y}, {-BA.x, -BA.y}), i, 0.3) << p.FigurParameter.toStdString();
        }
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace zok::test::polygoner29
