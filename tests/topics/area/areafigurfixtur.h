#pragma once
// The area topic's figure tests: a recording surface, figures drawn through
// the dispatcher from a fixed corner, and the lines and upright dashed
// heights read back.

#include "../figurmomentfixtur.h"

#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace zok::test::area_figur {

class Areafigurtest : public Figurmomentfixtur {
protected:
    static constexpr double X0 = 500, Y0 = 700;

    // Draws figure bild of exercise typ of topic 28 from (X0, Y0) at width W.
    void Rita(int typ, const char* bild, const QString& data, float W) {
        yta.TömLogg();
        yta.SetCurrentX(X0);
        yta.SetCurrentY(Y0);
        KörUppgift(28, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data, W);
    }
    std::vector<Ritning> Linjer() const {
        std::vector<Ritning> l;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje) l.push_back(r);
        return l;
    }
    // The x of every upright dashed line drawn at least 15 times: the heights
    // of a figure whose parallel sides are level.
    std::vector<long> UpprättaHöjder() const {
        std::map<long, int> n;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Linje && r.läge.linjebredd == 1 && r.x1 == r.x2 && r.y1 != r.y2)
                ++n[std::lround(r.x1)];
        std::vector<long> x;
        for (const auto& [k, antal] : n)
            if (antal >= 15) x.push_back(k);
        return x;
    }
    // The top and bottom y of the upright dashes at x.
    std::pair<double, double> Utsträckning(long x) const {
        double övre = 1e9, nedre = -1e9;
        for (const Ritning& r : Linjer())
            if (r.läge.linjebredd == 1 && std::lround(r.x1) == x && r.x1 == r.x2)
                övre = std::min({övre, r.y1, r.y2}), nedre = std::max({nedre, r.y1, r.y2});
        return {övre, nedre};
    }
};

}  // namespace zok::test::area_figur
