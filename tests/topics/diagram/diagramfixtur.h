#pragma once
// The diagram topic's test fixture: generating into slot 1, drawing a
// figure on the recording surface and reading the chart back.

#include "../konformitet.h"
#include "../figurmomentfixtur.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utdiagram.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace zok::test::diagramtest {

inline constexpr int kMoment = 8;
inline const QChar kPund(0xA3);

inline QString U(const char* s) { return QString::fromUtf8(s); }

class Diagram : public Figurmomentfixtur {
protected:
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& MedFrö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
    void Rita(int typ, const char* bild, const QString& data, float bredd = 4500, double x0 = 0, double y0 = 0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, bredd);
    }
    std::vector<Ritning> Rutor() const {
        std::vector<Ritning> v;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje && r.form == Linjeform::Ruta) v.push_back(r);
        return v;
    }
    // Every figure at 1500, 4500 and 9000 twips: ink inside its square, the
    // position given back, the line factor at 1; then every figure method
    // fed with strings that no exercise writes, without a throw.
    void FigurerInomRutanOchTåligaMotSkräp(const std::vector<std::tuple<int, const char*, QString>>& figurer) {
        for (const auto& [typ, bild, data] : figurer)
            for (float b : {1500.0f, 4500.0f, 9000.0f}) {
                Rita(typ, bild, data, b, 300, 700);
                EXPECT_FALSE(yta.Logg().empty()) << typ;
                const auto fel = FigurbläckFel(yta.Logg(), 300, 700, b);
                EXPECT_FALSE(fel.has_value()) << typ << bild << " " << b << ": " << fel.value_or("");
                EXPECT_EQ(yta.CurrentX(), 300);
                EXPECT_EQ(yta.CurrentY(), 700);
                EXPECT_EQ(Layout().Linjefaktor, 1);
            }
        const QString lång = QString(400, QLatin1Char('9')) + QString(300, kPund) + U("£abc");
        for (const QString& skräp : {QString(), U("£"), U("3"), U("9£liter"), U("200£x£1e400£-5"), lång})
            for (const auto& [typ, bild, data] : figurer) {
                EXPECT_NO_THROW(Rita(typ, bild, skräp)) << typ << bild << skräp.left(20).toStdString();
                EXPECT_EQ(Layout().Linjefaktor, 1);
            }
    }
    // The values of the drawn bars, read back from the chart's y scale.
    std::vector<double> Stapelvärden() const {
        const Diagramläge& L = UtDiagram().Läge();
        std::vector<double> v;
        for (const Ritning& r : Rutor()) {
            const double topp = std::min(r.y1, r.y2);
            v.push_back(L.Nyskalstarty + (L.yStartPix - topp) / L.ydiffpix * (L.NySkalsluty - L.Nyskalstarty));
        }
        return v;
    }
    // Central angles in degrees of the pie's sectors, in drawing order.
    std::vector<double> Sektorvinklar() const {
        double R = 0;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Cirkel && r.start && r.slut) R = std::max(R, r.radie);
        std::vector<double> v;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Cirkel && r.start && r.slut && r.radie == R) {
                // The sectors of these charts are all below half a turn.
                const double d = std::fmod(std::abs(*r.slut - *r.start), 2 * std::numbers::pi) * 180 / std::numbers::pi;
                v.push_back(std::min(d, 360 - d));
            }
        return v;
    }
};

}  // namespace zok::test::diagramtest
