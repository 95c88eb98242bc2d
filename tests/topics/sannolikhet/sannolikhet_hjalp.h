#pragma once
// What the probability tests share: the expected probability statement of
// n/m computed from whole numbers, and the Swedish words read back.

#include "core/txt.h"

#include <QString>

#include <map>
#include <numeric>

namespace zok::test::sannolikhet {

inline long Sgd(long a, long b) { return std::gcd(a, b); }

// n/m reduced, in fraction markup.
inline QString VäntatBråk(long n, long m) {
    const long g = Sgd(n, m);
    return Txt("ß", n / g, "÷", m / g, "¶");
}
// True when n/m has at most two decimals.
inline bool TvåDecimaler(long n, long m) { return (100 * n) % m == 0; }
// 100·n/m with d decimals, halves up, trailing zeros dropped.
inline QString VäntadProcent(long n, long m, int d) {
    long skala = 1;
    for (int i = 0; i < d; ++i) skala *= 10;
    const long t = (2 * 100 * n * skala + m) / (2 * m);
    QString s = QString::number(t / skala);
    QString dec = QString::number(t % skala).rightJustified(d, QChar('0'));
    while (dec.endsWith(QChar('0'))) dec.chop(1);
    return dec.isEmpty() ? s : s + QStringLiteral(",") + dec;
}
// The statement "fraction Ò# (= or Ã) percent %).#" of the dice and draw types.
inline QString VäntatBlock(long n, long m, int d) {
    return Txt(VäntatBråk(n, m), "Ò# ", TvåDecimaler(n, m) ? " #Ó(= " : " #Ó(Ã ", VäntadProcent(n, m, d), "%).#Ò");
}

inline int Talord(const QString& ord) {
    static const std::map<QString, int> t = {{"ett", 1},  {"två", 2}, {"tre", 3},  {"fyra", 4},  {"fem", 5},
                                             {"sex", 6},  {"sju", 7}, {"åtta", 8}, {"nio", 9},   {"tio", 10},
                                             {"elva", 11}, {"tolv", 12}};
    const auto i = t.find(ord);
    return i == t.end() ? -1 : i->second;
}
inline int Sida(const QString& ord) {
    static const std::map<QString, int> t = {{"etta", 1}, {"tvåa", 2},  {"trea", 3},
                                             {"fyra", 4}, {"femma", 5}, {"sexa", 6}};
    const auto i = t.find(ord);
    return i == t.end() ? -1 : i->second;
}

}  // namespace zok::test::sannolikhet
