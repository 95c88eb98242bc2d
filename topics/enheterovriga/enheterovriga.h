#pragma once
// The generator of topic 18, other units: the English mile against the
// Swedish mil, mph against km/h and knots against km/h. No type has a
// figure. Nr7 and Nr99 are empty templates that no exercise number reaches.

#include "core/generator.h"

namespace zok {

class frmEnheterÖvriga : public Momentgenerator {
public:
    static constexpr int Moment = 18;

    frmEnheterÖvriga();

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr99(Byte& Nr, bool Kort);
};

}  // namespace zok
