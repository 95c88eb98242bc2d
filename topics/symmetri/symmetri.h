#pragma once
// The generator of topic 27, symmetry: complete a polygon mirrored in AB (1),
// the symmetry lines of a square (2), the symmetry lines of five figures in
// words (3, no figure) and the other half of a parabola (4). The figures
// stand on a sheet of 12 by 12 squares with the symmetry line AB on its
// middle column.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmSymmetri : public Momentgenerator {
public:
    static constexpr int Moment = 27;

    frmSymmetri();

    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr1s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);
};

namespace symmetri {
// Columns and rows of the symmetry sheet; AB is column Mitt.
inline constexpr int kRutor = 12;
inline constexpr int kMitt = 6;
}  // namespace symmetri

}  // namespace zok
