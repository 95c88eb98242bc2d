#pragma once
// What the exercise families of topic 9 share.

#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/markup.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <utility>

namespace zok::ekvationerforstagraden {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::MedVersion;
using ekvationerandragraden::SlumpaPrimtal;

// The level string of the search tags of most types.
inline constexpr const char* kNivåer = "s23SytYTEN";

// The header of a type of this topic: version 60, no figure, the contents
// line "#n. title# ".
constexpr Uppgiftshuvud Huvudet(const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                                const char* beskrivning) {
    return ekvationerandragraden::Huvudet(rubrik, svårighet, typer, miniräknare, beskrivning, kNivåer);
}

// One term of an equation: a coefficient with the unknown's letter, a
// number (empty letter) or the relation (coefficient 0, letter "=").
struct Ekvterm {
    Ekvterm() = default;
    Ekvterm(float k, QString b = {}) : koeff(k), bokstav(std::move(b)) {}
    float koeff = 0;
    QString bokstav;
};
inline Ekvterm Lika() { return {0.0f, QStringLiteral("=")}; }

// The equation of up to seven terms, written by the core's Ekvation; the
// places after the last term hold coefficient 0, so a relation at the end
// is followed by "0".
inline QString Ekv(const std::array<Ekvterm, 7>& t) {
    const QString tom;
    return Ekvation(t[0].koeff, t[0].bokstav, tom, t[1].koeff, t[1].bokstav, tom, t[2].koeff, t[2].bokstav, tom,
                    t[3].koeff, t[3].bokstav, tom, t[4].koeff, t[4].bokstav, tom, t[5].koeff, t[5].bokstav, tom,
                    t[6].koeff, t[6].bokstav, tom);
}
inline QString Ekv(std::initializer_list<Ekvterm> termer) {
    std::array<Ekvterm, 7> t{};
    std::size_t i = 0;
    for (const Ekvterm& x : termer) t.at(i++) = x;
    return Ekv(t);
}

// A whole number as a term coefficient.
inline float K(int v) { return static_cast<float>(v); }
// Whole tenths and hundredths as a single-precision coefficient.
inline float Tiondel(int v) { return static_cast<float>(v) / 10.0f; }
inline float Hundradel(int v) { return static_cast<float>(v) / 100.0f; }

// Whole tenths and hundredths written exactly with a decimal comma, no
// trailing zeros (45 tenths -> "4,5", 300 hundredths -> "3").
inline QString Tiondelar(int v) { return TalTillSträng(v / 10.0, 1, false); }
inline QString Hundradelar(int v) { return TalTillSträng(v / 100.0, 2, false); }

// The sorted and the shuffled equation of nx x-terms and nk known terms
// (nx + nk at most 6): the x-term total a (whole units, or tenths with
// decimaler) and the known total b (whole units, or hundredths) are split
// into random non-zero parts, the sorted list holds the x-terms, the
// relation and the known terms, and the shuffle (an order of the positions
// whose first three digits make at least 332) moves them across the
// relation, each term that changes side changing sign.
struct Termlistor {
    QString sorterad, blandad;
};
Termlistor BlandaTermer(const QString& v, int a, int b, int nx, int nk, bool decimaler);

// The answer line "Svar: v = value" with the row break of most types.
inline QString Svarsrad(const QString& v, const QString& värde) {
    return Txt("ÓSvar:Ò #Ó", v, " = ", värde, "Ò#", NyRad());
}

}  // namespace zok::ekvationerforstagraden
