#pragma once
// What the tests of the percent generator share: a fresh registration of the
// topics, a recording surface as Ut(), scripted draws and reading filled
// squares back from the recording.

#include "topics/procent/procent.h"

#include "../figurmomentfixtur.h"

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/moment.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zok::test {

class Procent : public Figurmomentfixtur {
protected:

    // Generates exercise typ of topic 47 into slot 1 with exactly the given draws.
    Uppgiftsplats& Generera(int typ, std::initializer_list<double> drag) { return GenereraMed(47, typ, drag); }
    // Generates exercise typ into slot 1 from the standard source with a seed.
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(47, typ, frö); }
    // Draws the question ("f") or answer ("s") figure of exercise typ at (0, 0).
    void Rita(int typ, const char* bild, const QString& data, float bredd = 9000) {
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        KörUppgift(47, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data, bredd);
    }

    // The filled squares (column, row) of a grid of L x H drawn at (0, 0) in width W.
    std::vector<std::pair<int, int>> FylldaRutor(double W, int L, int H) const {
        const int störst = std::max(L, H);
        const double s = 0.9 * W / störst;
        double xL = std::nearbyint(0.05 * W), yT = xL;
        if (H > L) xL = std::nearbyint(xL + (H - L) / static_cast<double>(H) * 0.45 * W);
        if (L > H) yT = std::nearbyint(yT + (L - H) / static_cast<double>(L) * 0.45 * W);
        std::vector<std::pair<int, int>> rutor;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje && r.form == Linjeform::Ruta)
                rutor.emplace_back(static_cast<int>(std::lround((r.x1 - xL) / s)) + 1,
                                   static_cast<int>(std::lround((r.y1 - yT) / s)) + 1);
        return rutor;
    }
    // Number of grid lines drawn.
    int Rutnätslinjer() const {
        int n = 0;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje) ++n;
        return n;
    }
};

}  // namespace zok::test
