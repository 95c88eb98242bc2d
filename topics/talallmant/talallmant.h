#pragma once
// The generator of topic 61, numbers in general: reading and writing whole
// numbers, place value and decimals, integers, parity, divisibility, primes
// and the exact sum of four mixed terms (types 1-29), and base two, bits,
// bytes and character codes (types 30-41). Each exercise type NrN fills one
// slot; no type has a figure.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmTalAllmant : public Momentgenerator {
public:
    static constexpr int Moment = 61;

    frmTalAllmant();


    // The n-th of the primes 11, 13, ..., 43 for n 1..10, else 0.
    static Heltal Prim(int TalIn);

    // Reading and writing whole numbers
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);

    // Place value and decimals
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);

    // Integers, parity and divisibility
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);

    // Primes
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);

    // The exact sum of four mixed terms, levels A to F
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);

    // Base two, bits and bytes, character codes
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);

    // A blank exercise of the base-two family; never routed.
    void Nr98(Byte& Nr, bool Kort);

    // The empty template of a new type; never routed.
    void Nr99(Byte& Nr, bool Kort);
};

}  // namespace zok
