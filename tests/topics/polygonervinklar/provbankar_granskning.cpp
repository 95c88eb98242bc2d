// The figure test benches 46-54 of topic 29 drawn under the labels' rule at
// the seeds and widths of the label sweep (seed s draws at width 2700, 4200
// or 8700 as s mod 3 is 0, 1 or 2): one sheet per bench,
// artefakter/provbank-<nr>.png, each square framed in grey with its seed
// under it. ZOK_PROVBANK_FRON lists other seeds ("3,6,9").

#include "../momentfixtur.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zok::test::provbankar29 {
namespace {

class ProvbänkGranskning : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
};

TEST_F(ProvbänkGranskning, Granskningsblad) {
    std::vector<int> frön = {3, 6, 9, 12, 1, 4, 2};
    if (const char* v = std::getenv("ZOK_PROVBANK_FRON")) {
        frön.clear();
        for (const QString& t : QString::fromLatin1(v).split(QLatin1Char(','))) frön.push_back(t.toInt());
    }
    static constexpr double kBredd[] = {2700, 4200, 8700};
    for (int nr : {47, 48, 51, 54}) {
        double störst = 0;
        for (int frö : frön) störst = std::max(störst, kBredd[frö % 3]);
        // Three wide squares a row keep the sheet within the surface's
        // whole-number twips.
        const std::size_t kolumner = störst > 5000 ? 3 : 4;
        const double marg = 300, ruta = störst + 2 * marg;
        BildYta yta(ruta * static_cast<double>(kolumner),
                    ruta * std::ceil(static_cast<double>(frön.size()) / static_cast<double>(kolumner)),
                    störst > 5000 ? 110 : 220);
        MedUt ut(yta);
        for (std::size_t i = 0; i < frön.size(); ++i) {
            const int frö = frön[i];
            const double W = kBredd[frö % 3];
            const double x = marg + static_cast<double>(i % kolumner) * ruta;
            const double y = marg + static_cast<double>(i / kolumner) * ruta;
            const Uppgiftsplats& p = GenereraMedFrö(29, nr, frö);
            yta.SetDrawWidth(1);
            yta.SetForeColor(RGB(190, 190, 190));
            yta.Line(x, y, x + W, y + W, std::nullopt, Linjeform::Ruta);
            yta.SetForeColor(RGB(0, 0, 0));
            yta.SetFontName(QStringLiteral("Arial"));
            yta.SetFontSize(9);
            yta.SetCurrentX(x);
            yta.SetCurrentY(y + W + 40);
            yta.Print(Txt(nr, "f frö ", frö, " ", p.FigurParameter));
            yta.SetCurrentX(x);
            yta.SetCurrentY(y);
            KörUppgift(29, static_cast<Byte>(nr), 1, false, QStringLiteral("f"), p.FigurParameter, p.FigurParameter,
                       static_cast<float>(W));
        }
        yta.EndDoc();
        EXPECT_TRUE(yta.Bild().save(QStringLiteral(ZOK_ARTEFAKTER) + Txt("/provbank-", nr, ".png")));
    }
}

}  // namespace
}  // namespace zok::test::provbankar29
