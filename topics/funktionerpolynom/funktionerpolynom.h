#pragma once
// The generator of topic 23, polynomial functions (95 types). Built so far:
// the function concept, value tables and the f(x) notation (types 1-3),
// values of linear functions (4-6), values of cubic functions (7, 8), the
// meaning of f(a) = b (9-11), and the sign of a function read off or drawn
// into a graph (25-29, with their coordinate figures). The routing table in
// funktionerpolynom.cpp lists every type in order; a type not yet built has
// no route and a request for it leaves the slot as it is.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmFunktionerPolynom : public Momentgenerator {
public:
    static constexpr int Moment = 23;

    frmFunktionerPolynom();

    // Function concept, value tables and notation
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);

    // Values of linear functions
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);

    // Values of cubic functions
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);

    // f(a) = b, solving f(x) = b, axis intersections
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);

    // Signs of a function
    void Nr25(Byte& Nr, bool Kort);
    void Nr25f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr26(Byte& Nr, bool Kort);
    void Nr26F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr26S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr27(Byte& Nr, bool Kort);
    void Nr27s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr28(Byte& Nr, bool Kort);
    void Nr28f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr28s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr29(Byte& Nr, bool Kort);
    void Nr29s(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
