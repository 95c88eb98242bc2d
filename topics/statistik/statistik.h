#pragma once
// The generator of topic 51, statistics: means of lists and in word problems (1-8), medians of
// lists (9-13, 20), a stick diagram (14), a stem-and-leaf diagram (15),
// means estimated from classes (16, 18) and running times (19). Types 17
// and 21-32 come later and are not routed yet.
//
// A figure request for a type without figures does nothing (it does not
// generate the slot anew, which would part the question from its answer).

#include "core/generator.h"

#include <QString>

#include <array>
#include <vector>

namespace zok {

class frmStatistik : public Momentgenerator {
public:
    static constexpr int Moment = 51;

    frmStatistik();

    // Mean of a list
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    // Mean in word problems
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    // Median of a list
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    // Stick diagram
    void Nr14(Byte& Nr, bool Kort);
    void Nr14F(Byte Nr, const QString& Parameter, float BreddIn);
    // Means estimated from classes
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr16s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr18(Byte& Nr, bool Kort);
    void Nr18F(Byte Nr, const QString& Parameter, float BreddIn);
    // Stem-and-leaf median
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr15s(Byte Nr, const QString& Parameter, float BreddIn);
    // Running times
    void Nr19(Byte& Nr, bool Kort);
};

// The header records of the window's 32 types (index 1..32; the
// description is filled in for the types built).
const Uppgiftshuvud& StatistikHuvud(int typ);

namespace statistik {
// "5, 7, 3 och 9" (no closing full stop).
QString Taluppräkning(const std::vector<int>& t);
// The numbers of a "£"-separated list as whole numbers.
std::vector<int> LäsLista(const QString& lista);
QString SkrivLista(const std::vector<int>& t);
// The lower and upper index (1-based) a median or quartile is taken from.
struct Stamläge {
    int undre = 0, övre = 0;
};
Stamläge Läge(double x);
std::array<Stamläge, 3> MedianOchKvartiler(int n);
}  // namespace statistik

}  // namespace zok
