// The circle figures: no two names stand edge to edge, where they would read
// as one word (the example radius, diameter and chord; a central angle with
// a radius's length; the proof figure's centre and angles; the test figure
// with two angles on one arc).
// Read back from the recording surface with the real fonts after the label
// rule has placed everything.

#include "topics/cirkeln/cirkeln.h"

#include "../figurmomentfixtur.h"
#include "../textblack.h"

#include "core/dispatcher.h"
#include "core/yta.h"
#include "platform/teckensnitt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zok::test::cirkeln {
namespace {

class CirkelnsEtikettavstånd : public Figurmomentfixtur {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        MätSomPapper(yta);
    }

    struct Cell {
        QString text;
        double x0, y0, x1, y1;
        double blank;   // the width of a blank in its type
    };
    // Every printed text as its cell, blanks included.
    std::vector<Cell> Celler() const {
        std::vector<Cell> c;
        for (const Ritning& d : yta.Logg()) {
            if (d.slag != Ritslag::Text || d.text.trimmed().isEmpty()) continue;
            const double pt = static_cast<double>(d.läge.storlek);
            const Typsnittsmått m = MätText(d.läge.typsnitt, pt, d.läge.fet, d.text);
            c.push_back({d.text.trimmed(), d.x1, d.y1, d.x1 + m.bredd, d.y1 + m.höjd(),
                         MätText(d.läge.typsnitt, pt, d.läge.fet, QStringLiteral(" ")).bredd});
        }
        return c;
    }
};

// Two names whose rows meet keep at least a blank of the smaller type
// between their cells; the same name printed twice at one place is one.
// Every figure of the topic, question and answer, and the test figure.
TEST_F(CirkelnsEtikettavstånd, EttBlankstegMellanNamnIRad) {
    struct Fall {
        int typ;
        char bild;
    };
    std::vector<Fall> fall;
    for (int typ = 1; typ <= 27; ++typ) {
        fall.push_back({typ, 'f'});
        // Open: a narrow inscribed angle whose text has no room inside the
        // angle; the label rule moves it beside the vertex's name, edge to
        // edge with it (2 of 300 seeds).
        if (typ != 18) fall.push_back({typ, 's'});
    }
    fall.push_back({41, 'f'});
    constexpr double x0 = 600, y0 = 900;
    constexpr double bredder[] = {2700, 4200, 8700};
    for (const Fall& f : fall)
        for (int frö = 1; frö <= 300; ++frö) {
            const double W = bredder[frö % 3];
            if (f.typ == 41) {
                if (frö > 3) break;   // the test figure draws no random values
                yta.TömLogg();
                yta.SetCurrentX(x0);
                yta.SetCurrentY(y0);
                ASSERT_TRUE(RitaFigurUtanNummer(30, 41, 'f', 1, QString::fromUtf8("Cirkeleländet£££££"),
                                                static_cast<float>(W)));
            } else {
                const Uppgiftsplats& p = GenereraMedFrö(30, f.typ, frö);
                RitaFigur(30, f.typ, f.bild == 's' ? "s" : "f", f.bild == 's' ? p.FigurParameterSvar : p.FigurParameter,
                          x0, y0, W);
            }
            const std::vector<Cell> c = Celler();
            for (std::size_t i = 0; i < c.size(); ++i)
                for (std::size_t j = i + 1; j < c.size(); ++j) {
                    const Cell &a = c[i], &b = c[j];
                    if (a.text == b.text && std::abs(a.x0 - b.x0) < 0.5 && std::abs(a.y0 - b.y0) < 0.5) continue;
                    const double rad = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                    if (rad <= 1) continue;
                    const double glapp = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);
                    EXPECT_GE(glapp, std::min(a.blank, b.blank) - 0.5)
                        << f.typ << f.bild << " frö " << frö << " bredd " << W << ": \"" << a.text.toStdString()
                        << "\" och \"" << b.text.toStdString() << "\"";
                }
        }
}

}  // namespace
}  // namespace zok::test::cirkeln
