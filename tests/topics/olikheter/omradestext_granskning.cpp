// The caption of the region above or below a line (45:22s, 45:23s) read
// back from the recording surface with the real metrics, for 100 seeds at
// three widths: no slanted line (the region's line) runs through it, and
// its middle lies in the region it names. And a review sheet of 45:23s
// with the steep lines of both signs, drawn with the real fonts into
// artefakter/olikheter-omradestext-<ZOK_GRANSKNING_BLAD or "efter">.png.

#include "../figurmomentfixtur.h"
#include "../textblack.h"
#include "../granskningsblad.h"
#include "../konformitetsfixtur.h"
#include "../strackgenomruta.h"

#include "core/figurdata.h"
#include "core/momenttabell.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/teckensnitt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace zok::test {
namespace {

class Områdestext : public Figurmomentfixtur {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        FyllMomenttabell();
        MätSomPapper(yta);
    }
};

// Whether the segment runs into the box (Liang-Barsky on the open box).
bool GenomRutan(double x0, double y0, double x1, double y1, const Ritning& d) {
    return SträckanGenomRutan(x0, y0, x1, y1, d.x1, d.y1, d.x2, d.y2);
}

TEST_F(Områdestext, FriFrånLinjenOchIOmrådet) {
    constexpr double x0 = 600, y0 = 900;
    std::vector<std::string> fel;
    int figurer = 0;
    for (const int typ : {22, 23})
        for (int frö = 1; frö <= 100; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(45, typ, frö);
            const Figurdata data(p.FigurParameterSvar);
            const double k = data.Tal(1) / 10, m = data.Tal(2);
            const bool över = data.Tal(3) == 1;
            for (const double W : {2700.0, 4200.0, 8700.0}) {
                RitaFigur(45, typ, "s", p.FigurParameterSvar, x0, y0, W);
                const Ritning* text = nullptr;
                for (const Ritning& d : yta.Logg())
                    if (d.slag == Ritslag::Text && d.text.startsWith(QStringLiteral("Området"))) text = &d;
                ASSERT_NE(text, nullptr) << typ << " frö " << frö;
                ++figurer;
                // The opaque caption covers its whole cell.
                const Typsnittsmått mått =
                    MätText(text->läge.typsnitt, static_cast<double>(text->läge.storlek), text->läge.fet, text->text);
                const double bx0 = text->x1, by0 = text->y1, bx1 = bx0 + mått.bredd, by1 = by0 + mått.höjd();
                std::ostringstream fall;
                fall << "45:" << typ << "s frö " << frö << " bredd " << W << " " << text->text.toStdString() << ": ";
                for (const Ritning& d : yta.Logg())
                    if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && d.x1 != d.x2 && d.y1 != d.y2 &&
                        GenomRutan(bx0, by0, bx1, by1, d)) {
                        fel.push_back(fall.str() + "linjen genom texten");
                        break;
                    }
                // The middle in the coordinates of the system from -6 to 6.
                const double mx = ((bx0 + bx1) / 2 - x0) / W * 12 - 6, my = 6 - ((by0 + by1) / 2 - y0) / W * 12;
                if (över ? !(my > k * mx + m) : !(my < k * mx + m)) fel.push_back(fall.str() + "utanför området");
                if (bx0 < x0 - 1 || bx1 > x0 + W + 1) fel.push_back(fall.str() + "utanför rutan");
            }
        }
    EXPECT_EQ(figurer, 600);
    EXPECT_TRUE(fel.empty()) << fel.size() << " fel, t.ex. " << fel.front();
}

TEST(OmrådestextGranskning, Granskningsblad) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    std::vector<granskning::Ruta> rutor;
    for (int frö = 1; frö <= 24; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        KörUppgift(45, 23, 1, false);
        rutor.push_back({23, "s", Plats(1).FigurParameterSvar, Txt("45:23s frö ", frö, " ", Plats(1).FigurParameterSvar)});
    }
    const char* namn = std::getenv("ZOK_GRANSKNING_BLAD");
    granskning::RitaGranskningsblad(
        45, rutor, Txt("olikheter-omradestext-", QString::fromUtf8(namn && *namn ? namn : "efter"), ".png"));
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}

}  // namespace
}  // namespace zok::test
