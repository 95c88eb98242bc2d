#pragma once
// The generator of topic 20, functions in general: why a line is a
// function (1), five number pairs that are not one (2), what f(a) means
// (3), four relations matched with their graphs (4, question and answer
// figure) and two people walking towards each other (5, question figure).

#include "core/generator.h"

namespace zok {

class frmFunktionerAllmant : public Momentgenerator {
public:
    static constexpr int Moment = 20;

    frmFunktionerAllmant();

    // A figure letter other than f, F, s and S generates the exercise, as
    // an empty one does.
    void KörFrånFormuläret(int UppgiftIMomentetIn, int UtskriftsNummerIn, bool KortIn, const QString& BildIn = {},
                           const QString& ParameterF = {}, const QString& ParameterS = {},
                           float Bredd = 0) override;

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5s(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
