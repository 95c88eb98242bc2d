#pragma once
// The topic fixture with a recording surface for figure tests: draws a
// type's figure from its data at a chosen corner and width, lists the plain
// lines drawn, and checks that a figure gives the drawing state back and
// keeps its ink inside its square.

#include "momentfixtur.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace zok::test {

class Figurmomentfixtur : public Momentfixtur {
protected:
    InspelningsYta yta;
    MedUt ut{yta};

    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;   // as the start menu leaves it
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
    // Slot 1 filled with values no method writes, for the tests of what a
    // template or test exercise leaves alone.
    static void FyllPlatsen() {
        Uppgiftsplats& p = Plats(1);
        p.UppgiftVersion = 77;
        p.Uppgiftsrubrik = p.Sökmärken = QStringLiteral("kvar");
        p.MiniräknareTillåten = true;
        p.HarFigur = false;
        p.HarSvarsfigur = true;
        p.Uppgiftsbeskrivning = p.Uppgiftstext = p.Lösningstext = p.Svarstext = QStringLiteral("kvar");
        p.FigurParameter = p.FigurParameterSvar = QStringLiteral("kvar");
        p.Skrivrader = 5;
        p.SkärmFaktor = 7;
    }
    // The fields of slot 1 no template or test exercise writes, as
    // FyllPlatsen left them.
    static void FörväntaOrörda() {
        const Uppgiftsplats& p = Plats(1);
        EXPECT_EQ(p.UppgiftVersion, 77);
        EXPECT_TRUE(p.MiniräknareTillåten);
        EXPECT_EQ(p.FigurParameterSvar, QStringLiteral("kvar"));
        EXPECT_EQ(p.Skrivrader, 5);
        EXPECT_EQ(p.SkärmFaktor, 7);
    }
    // Draws figure bild of exercise typ from data with its square's corner at (x0, y0).
    void RitaFigur(int moment, int typ, const char* bild, const QString& data, double x0, double y0, double W) {
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data,
                   static_cast<float>(W));
    }
    // Pen and font set to values no figure leaves behind, so that
    // FörväntaRitlägetTillbaka catches a figure that does not restore them.
    void SättFrämmandeRitläge() {
        yta.SetDrawWidth(3);
        yta.SetFontName(QStringLiteral("Courier"));
        yta.SetFontBold(true);
        yta.SetFontTransparent(false);
    }
    void FörväntaRitlägetTillbaka(double x0, double y0) const {
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0));
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y0));
        EXPECT_EQ(yta.DrawWidth(), 3);
        EXPECT_EQ(yta.FontName(), QStringLiteral("Courier"));
        EXPECT_TRUE(yta.FontBold());
        EXPECT_FALSE(yta.FontTransparent());
    }
    // What FörväntaBläckInom checks: lines always, texts by an estimate of
    // their box, circles and arcs at 37 points along them.
    enum Bläck : unsigned { BaraLinjer = 0, MedTexter = 1, MedCirklar = 2 };
    // Everything drawn inside the square of side W at (x0, y0), one twip
    // of tolerance.
    void FörväntaBläckInom(double x0, double y0, double W, unsigned slag) const {
        const auto inne = [&](double x, double y) {
            return x >= x0 - 1 && x <= x0 + W + 1 && y >= y0 - 1 && y <= y0 + W + 1;
        };
        for (const Ritning& r : yta.Logg()) {
            if (r.slag == Ritslag::Linje) {
                EXPECT_TRUE(inne(r.x1, r.y1) && inne(r.x2, r.y2)) << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
            } else if (r.slag == Ritslag::Text && (slag & MedTexter)) {
                const double w = r.text.size() * r.läge.storlek * 10, h = r.läge.storlek * 23;
                EXPECT_TRUE(inne(r.x1, r.y1) && inne(r.x1 + w, r.y1 + h)) << r.text.toStdString();
            } else if (r.slag == Ritslag::Cirkel && (slag & MedCirklar)) {
                constexpr double kVarv = 2 * std::numbers::pi;
                double a = r.start ? std::abs(*r.start) : 0, b = r.slut ? std::abs(*r.slut) : kVarv;
                if (b <= a) b += kVarv;
                for (int i = 0; i <= 36; ++i) {
                    const double t = a + (b - a) * i / 36;
                    EXPECT_TRUE(inne(r.x1 + r.radie * std::cos(t), r.y1 - r.radie * std::sin(t))) << r.radie;
                }
            }
        }
    }
    std::vector<Ritning> Linjer() const {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje) r.push_back(d);
        return r;
    }
};

}  // namespace zok::test
