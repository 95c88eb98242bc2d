#pragma once
// What the exercise families of topic 14 share.

#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/markup.h"

#include <QString>

#include <initializer_list>

namespace zok::ekvationmedrottecken {

// The level string of the search tags.
inline constexpr const char* kNivåer = "S3stYTEN";

// The header of a type of this topic: version 70, no calculator.
constexpr Uppgiftshuvud Rothuvud(const char* rubrik, int svårighet, const char* typer, const char* beskrivning) {
    return ekvationerandragraden::MedVersion(
        ekvationerandragraden::Huvudet(rubrik, svårighet, typer, false, beskrivning, kNivåer), 70);
}

// One term of an equation text: coefficient, letter ("" for a number, "="
// for the relation sign) and exponent text.
struct Ekvterm {
    float koeff = 0;
    QString bokstav;
    QString exponent;
};
inline Ekvterm Tal(float v) { return {v, QString(), QString()}; }
inline Ekvterm Var(float k, const QString& L) { return {k, L, QString()}; }
inline Ekvterm Kvadrat(const QString& L) { return {1, L, QStringLiteral("²")}; }
inline Ekvterm Lika() { return {0, QStringLiteral("="), QString()}; }

// The equation writer's text of up to seven terms.
QString Ekv(std::initializer_list<Ekvterm> termer);

// A number of types 8 and 9 as the worked solution writes it: two decimals
// at most, no trailing zeros.
QString T2(double v);

// The numbers of types 8 and 9: the roots r1 = a/2 and r2 = b/2, the pq
// coefficients of their quadratic, and c and d of √(L + d) = L + c, all in
// single precision as drawn.
struct Rotpar {
    float r1 = 0, r2 = 0, p = 0, q = 0, c = 0, d = 0;
};
// Draws root pairs until c and d are multiples of one half, differ, and no
// term of the solution vanishes.
Rotpar DraRotpar();

// The binomials: under the root variable first (L with d) or number first
// (d with L), outside it the same with c.
QString VariabelFörst(const QString& L, float tal);
QString TalFörst(const QString& L, float tal);

// Line 1 of the squared equation in the layout (1-8) and lines 2 and 3,
// each as "#line# " and a row break.
QString KvadreradeRader(const QString& L, const Rotpar& r, int layout);

// The pq rows and the two roots listed, as both types write them.
QString PqRader(const QString& L, const Rotpar& r);

}  // namespace zok::ekvationmedrottecken
