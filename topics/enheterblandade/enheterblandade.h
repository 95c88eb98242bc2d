#pragma once
// The generator of topic 17, mixed units: speed, distance and time, price per
// kilogram, and longer word problems (stones on a trailer, a swimming race,
// gold ore in ppm, light beer in per mille, runners meeting and lapping, the
// light of a star, the density of a metal). Types 8 to 12 read no topic
// number and are also run by other topics through Generator<frmEnheterBlandade>().
// No routed type has a figure. Nr90 to Nr98 are reached only by a direct call.

#include "core/generator.h"

namespace zok {

class frmEnheterBlandade : public Momentgenerator {
public:
    static constexpr int Moment = 17;

    frmEnheterBlandade();

    // Speed, distance and time
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    // Price per kilogram
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    // Word problems, also lent to other topics
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    // Word problems of this topic only
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);

    // Reached only by a direct call: a distance exercise under a conversion
    // title and three stubs.
    void Nr90(Byte& Nr, bool Kort);
    void Nr91(Byte& Nr, bool Kort);
    void Nr92(Byte& Nr, bool Kort);
    void Nr93(Byte& Nr, bool Kort);

    // Polygon exercises with figures, reached only by a direct call: a grid
    // count of a square with three corners removed (94 easy, 95 medium, 96
    // medium plus) and a formula for the area (98) or perimeter (97) of a
    // rectangle with one corner square cut away.
    void Nr94(Byte& Nr, bool Kort);
    void Nr95(Byte& Nr, bool Kort);
    void Nr96(Byte& Nr, bool Kort);
    void Nr97(Byte& Nr, bool Kort);
    void Nr98(Byte& Nr, bool Kort);
    void Nr94F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr95F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr95s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr96F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr96s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr97F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr97s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr98F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr98s(Byte Nr, const QString& Parameter, float BreddIn);
};

}  // namespace zok
