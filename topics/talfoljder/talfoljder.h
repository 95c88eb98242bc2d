#pragma once
// The generator of topic 25, number sequences: arithmetic sequences (1-5),
// sums of consecutive integers and their sum formula (6-11), geometric
// sequences (12-18), the geometric sum formula (19), yearly deposits (20)
// and a check of the equals sign (21, answered beyond the topic's count).
// No type has a figure; a figure request does nothing.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmTalföljder : public Momentgenerator {
public:
    static constexpr int Moment = 25;

    frmTalföljder();
    std::vector<int> ExtraNummer() const override { return {21}; }

    // Arithmetic sequences
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    // Sums of consecutive integers
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    // Geometric sequences
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    // Geometric sums, deposits and the equals-sign check
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
};

// The header records of the 21 types (index 1..21).
const Uppgiftshuvud& TalföljderHuvud(int typ);

namespace talfoljder {
// The sum of n yearly deposits of A kronor at promille tenths of a per
// cent, with exactly two decimals, halves up, computed exactly.
QString Insättningsbelopp(int A, int promille, int n);
}  // namespace talfoljder

}  // namespace zok
