#pragma once
// The generator of topic 22, the parabola: discovering its shape (types
// 1-3), the symmetry line and the zeros (4-7), the vertex and the zeros by
// calculation (8-11), reasoning on zeros, symmetry and vertex (12-15), the
// boat under the bridge (16) and estimating a parabola's equation from its
// graph (17-20). Nr21, Nr11s, Nr22/Nr22S, Nr24 and Nr32 are older methods
// that no exercise number reaches; they stay public and unrouted.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmAndragradsKurvan : public Momentgenerator {
public:
    static constexpr int Moment = 22;

    frmAndragradsKurvan();

    // Discovering the parabola
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr1s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21(Byte& Nr, bool Kort);
    void Nr11s(Byte Nr, const QString& Parameter, float Bredd);

    // Symmetry line and zeros
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);

    // Vertex and zeros by calculation
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr22S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr24(Byte& Nr, bool Kort);

    // Reasoning on zeros, symmetry and vertex
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);

    // The boat under the bridge
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd);

    // The equation of a parabola from its graph
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr19F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr20f(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
