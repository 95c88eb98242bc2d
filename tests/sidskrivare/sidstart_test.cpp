// A page is drawn the same whichever page was drawn on the surface before
// it.
#include "sidfixtur.h"

using namespace zok;
using namespace zok::test;

namespace {

class Sidstart : public Sidfixtur {};

// What a person compares on the paper: every text with its place, font and
// background, every line with its ends and width.
std::vector<QString> Beskrivning(const std::vector<Ritning>& logg) {
    std::vector<QString> ut;
    for (const Ritning& r : logg) {
        const Ritläge& l = r.läge;
        ut.push_back(Txt(static_cast<int>(r.slag), " ", r.text, " ", QString::number(r.x1), ",", QString::number(r.y1),
                         " ", QString::number(r.x2), ",", QString::number(r.y2), " w", l.linjebredd, " ",
                         l.typsnitt, " ", QString::number(static_cast<double>(l.storlek)), l.fet ? " fet" : "",
                         l.genomskinligText ? " genomskinlig" : " täckande"));
    }
    return ut;
}

}  // namespace

// A question test sheet whose last exercise has a figure leaves the text
// covering its background; the next page's heading, the teacher's-space
// caption among it, is still drawn on a clear background, as on a page
// drawn first.
TEST_F(Sidstart, ProvbladetsSidaEfterEnSidaMedFigurÄrSomDenFörsta) {
    struct Fall {
        const char* namn;
        bool rutig, randig, omönstrat;
    };
    for (const Fall& f : {Fall{"rutigt", true, false, false}, Fall{"linjerat", false, true, false},
                          Fall{"omönstrat", false, false, true}}) {
        SCOPED_TRACE(f.namn);
        Layout().KolumnLäge = false;
        Layout().Provblad = true;
        Layout().Rutig = f.rutig;
        Layout().Randig = f.randig;
        Layout().Omönstrat = f.omönstrat;
        Fyll(1);
        Plats(1).HarFigur = true;

        ut.SetFontTransparent(true);
        ut.TömLogg();
        SkrivEnSida(1, 1, true);
        const std::vector<QString> först = Beskrivning(ut.Logg());
        ASSERT_FALSE(ut.FontTransparent()) << "the figure's exercise leaves the text covering";

        ut.TömLogg();
        SkrivEnSida(1, 1, true);
        EXPECT_EQ(Beskrivning(ut.Logg()), först);
        const Ritning* lärarens = Text(QStringLiteral("Lärarens"));
        const Ritning* utrymme = Text(QStringLiteral("utrymme"));
        ASSERT_TRUE(lärarens && utrymme);
        EXPECT_TRUE(lärarens->läge.genomskinligText);
        EXPECT_TRUE(utrymme->läge.genomskinligText) << "the lower caption would cover the upper one";
    }
}
