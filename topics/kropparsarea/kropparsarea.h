#pragma once
// The generator of topic 32, surface areas of solids: paper for a cuboid
// (1), the cylinder through its net (2), the cone through its unrolled
// lateral surface (3), the sphere's area formula (4) and the sphere's area
// from its radius (5, 6).
//
// The worked solutions compute with pi as 3,14 and write it so; their
// answers are rounded from the exact value of those rows. Exercise 5, whose
// answer is a multiple of pi, takes its approximate value from the full pi.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmKroppsArea : public Momentgenerator {
public:
    static constexpr int Moment = 32;

    frmKroppsArea();

    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3(Byte& Nr, bool Kort);
    void Nr3f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
