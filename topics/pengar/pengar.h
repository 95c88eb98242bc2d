#pragma once
// The generator of topic 46, money: interest over one year (types 1-10),
// compound interest (11-14), a loan paid off in quarterly instalments (15)
// and currency (16, 17). No type has a figure. Every amount shown is
// computed from the drawn whole numbers in whole öre (or exact decimals),
// never from a chain of single-precision operations, so answers are right
// to the öre.

#include "core/generator.h"

namespace zok {

class frmPengar : public Momentgenerator {
public:
    static constexpr int Moment = 46;

    frmPengar();

    // Interest over one year
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);

    // Compound interest
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);

    // Amortised loan
    void Nr15(Byte& Nr, bool Kort);

    // Currency
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);

    // The empty template of a new type; no exercise number reaches it.
    void Nr99(Byte& Nr, bool Kort);
};

}  // namespace zok
