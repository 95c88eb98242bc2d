#pragma once
// The generator of topic 51, statistics: means of lists and in word problems (1-8), medians of
// lists (9-13, 20), a stick diagram (14), a stem-and-leaf diagram (15),
// means estimated from classes (16, 18), running times (19), grades (17),
// frequency and relative frequency (21, 22), range and quartiles (23-25),
// percentiles (26-28), standard deviation (29-31) and the normal curve (32).
// The developer's test exercises (Nr87, Nr94-Nr99, Nr95F, Nr98F) are public
// but routed from no exercise number.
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
    // Grades: tally, frequency and mode
    void Nr17(Byte& Nr, bool Kort);
    void Nr17s(Byte Nr, const QString& Parameter, float BreddIn);
    // Frequency and relative frequency
    void Nr21(Byte& Nr, bool Kort);
    void Nr21s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr22(Byte& Nr, bool Kort);
    // Range and quartiles
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    // Percentiles
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    // Standard deviation
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    // Normal-curve percentages
    void Nr32(Byte& Nr, bool Kort);
    // The developer's test exercises: fixed texts for the markup's special
    // characters and a printed figure; no exercise number leads here.
    void Nr87(Byte& Nr, bool Kort);
    void Nr94(Byte& Nr, bool Kort);
    void Nr95(Byte& Nr, bool Kort);
    void Nr96(Byte& Nr, bool Kort);
    void Nr97(Byte& Nr, bool Kort);
    void Nr98(Byte& Nr, bool Kort);
    void Nr99(Byte& Nr, bool Kort);
    // Both overwrite Parameter with the slot's figure data.
    void Nr95F(Byte Nr, QString& Parameter, float BreddIn);
    void Nr98F(Byte Nr, QString& Parameter, float BreddIn);
};

// The header records of the window's 32 types (index 1..32).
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
// p/q rounded to d decimals (halves away from zero) with a decimal comma;
// trailing zeros kept with nollor. q must not be 0.
QString Kvottext(long long p, long long q, int d, bool nollor);
// Whether p/q has at most d decimals.
bool KvotExakt(long long p, long long q, int d);
// p/q rounded to a whole number, halves away from zero.
long long KvotAvrundad(long long p, long long q);
std::array<Stamläge, 3> MedianOchKvartiler(int n);
}  // namespace statistik

}  // namespace zok
