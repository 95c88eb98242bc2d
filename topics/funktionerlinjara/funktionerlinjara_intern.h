#pragma once
// What the exercise types of topic 21 share: the header, equation texts
// from a list of terms, the term scramble, pair lists, value-table rows and
// the reader of a line's figure data "k£m".

#include "core/generator.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zok::funktionerlinjara {

inline constexpr const char* kNivåer = "S3tsyYETN";

constexpr Uppgiftshuvud Huvudet(const char* rubrik, int svårighet, const char* typer, const char* beskrivning,
                                bool harSvarsfigur = false, bool harFigur = false) {
    return {.version = 60,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = false,
            .beskrivning = beskrivning,
            .harFigur = harFigur,
            .harSvarsfigur = harSvarsfigur};
}

// The same header with another version number.
constexpr Uppgiftshuvud Version(Uppgiftshuvud h, Långt version) {
    h.version = version;
    return h;
}

// One term of an equation: a coefficient and a letter ("x", "y", "" for a
// constant, "=" for the relation with coefficient 0).
struct Ledterm {
    float k = 0;
    QString b;
};
inline Ledterm Lika() { return {0, QStringLiteral("=")}; }

// The equation writer's text of the terms in order (at most ten).
QString E(const std::vector<Ledterm>& termer);

// The terms in the order of the digits of p (1-based places); every term
// placed after "=" changes sign.
std::vector<Ledterm> Blanda(const std::vector<Ledterm>& kanon, const QString& p);

// The scrambled question of "solve for y": the canonical list (-k·c)x +
// c·y + (-m·c) = 0, its order drawn again while it starts "24".
std::vector<Ledterm> BlandadLinje(int k, int m, int c);

// y = kx + m as the equation writer gives it.
QString LinjeEkv(float k, float m);

// Pairs joined: ", " between all but the last two, " och " before the last.
QString Parlista(const QStringList& par);

// Value-table cells: the x cell padded to width W, the y cell padded until
// its row reaches the x row. Widths are counted in characters.
void TabellKolumn(QString& xrad, QString& yrad, double x, double y, int W);

// The points (x, k·x + m) with x from -6 to 6 and |y| at most 6, as the
// list "(x,y)" / "(x;y,5)" ending in " " and a line feed.
QString Punktlista(float k, float m);

// k and m of a figure data string "k£m" (point form); nullopt when the
// string does not hold two fields.
std::optional<std::pair<double, double>> LäsLinje(const QString& data);

}  // namespace zok::funktionerlinjara
