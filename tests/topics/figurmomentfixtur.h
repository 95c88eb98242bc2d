#pragma once
// The topic fixture with a recording surface for figure tests: draws a
// type's figure from its data at a chosen corner and width, and lists the
// plain lines drawn.

#include "momentfixtur.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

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
    // Draws figure bild of exercise typ from data with its square's corner at (x0, y0).
    void RitaFigur(int moment, int typ, const char* bild, const QString& data, double x0, double y0, double W) {
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false, QString::fromLatin1(bild), data, data,
                   static_cast<float>(W));
    }
    std::vector<Ritning> Linjer() const {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje) r.push_back(d);
        return r;
    }
};

}  // namespace zok::test
