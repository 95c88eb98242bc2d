#pragma once
// The generator of topic 34, similarity and scale: the scale of drawings,
// photographs and maps (types 1-7), the concept and sign of similarity
// (8-11) and pairs of similar triangles with their figures (12-17).

#include "core/generator.h"

#include <QString>

namespace zok {

class frmLikformighet : public Momentgenerator {
public:
    static constexpr int Moment = 34;

    frmLikformighet();


    // The unit symbol of a unit number: 1 mm, 2 cm, 3 dm, 4 m, 5 km, 6 mil.
    static QString Enhetsnamn(double enhet);

    // Scale notation and lengths on drawings, photographs and maps
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);

    // The concept and the sign of similarity
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);

    // Similar triangles
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr12S(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr13(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr13s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr14(Byte& Nr, bool Kort);
    void Nr14F(Byte Nr, const QString& ParameterIn, float BreddIn);
    void Nr14s(Byte Nr, const QString& ParameterIn, float BreddIn);
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& ParameterIn, float BreddIn);
    void Nr15s(Byte Nr, const QString& ParameterIn, float BreddIn);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& ParameterIn, float BreddIn);
    void Nr16s(Byte Nr, const QString& ParameterIn, float BreddIn);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& ParameterIn, float BreddIn);
    void Nr17s(Byte Nr, const QString& ParameterIn, float BreddIn);

    // An empty template, reached by no exercise number.
    void Nr99(Byte& Nr, bool Kort);
    void Nr99F(Byte Nr, const QString& ParameterIn, float BreddIn);
};

}  // namespace zok
