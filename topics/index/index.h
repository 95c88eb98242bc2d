#pragma once
// The generator of topic 36, index numbers: how two yearly values of the
// consumer price index give the change factor and the percentage change of
// what an everyday activity costs. It holds the price-index table (KPI) and
// the activity table (Aktivitet). Types 3 to 5 are the developer's layout
// checks of arrows and table columns: routed, but the topic offers only 1 and 2.
// No type has a figure.

#include "core/generator.h"
#include "core/omvandla.h"

#include <QString>

namespace zok {

class frmIndex : public Momentgenerator {
public:
    static constexpr int Moment = 36;

    frmIndex();

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);

    // The price index of year ÅrIn for month MånadIn (0 the yearly value,
    // 1 to 12 January to December); 0 where the table holds no value.
    static Enkel KPI(Heltal ÅrIn, Byte MånadIn);
    // Activity NummerIn (1 to 12) as "phrase£price"; "" outside the table.
    static QString Aktivitet(Byte NummerIn);
};

}  // namespace zok
