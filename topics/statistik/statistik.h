#pragma once
// The generator of topic 51, statistics: means of lists and in word problems (1-8) and medians
// of lists (9-13, 20). The other offered types come later and are not
// routed yet.
//
// No type built here has a figure, so a figure request does nothing (it does
// not generate the slot anew, which would part the question from its
// answer).

#include "core/generator.h"

#include <QString>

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
}  // namespace statistik

}  // namespace zok
