#pragma once
// The formula editor's code line as data: the balance check of its opening
// and closing codes, the rows it splits into at "§", the limits of integral
// signs and evaluation brackets written into the rows, the drawing of the
// rows (or of a stored equation system) on a surface, and the text handed to
// an exercise.

#include "core/falt.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zok {

class Yta;

inline constexpr int kKodradMax = 254;   // characters of the code line
inline constexpr int kRaderMax = 5;      // rows of the code line

// The rows of the one stored equation system: 1 and 2 the two-row system,
// 3 to 5 the three-row system. Kept for the whole run.
struct Ekvationssystem {
    Fält<QString, 1, 5> Rader;
    bool TvåRader = false;
    bool TreRader = false;
};
Ekvationssystem& EkvSys();

// The balance of the nine opening and closing codes, counted only: the
// message of the last rule that fails, or nothing.
std::optional<QString> Balansfel(const QString& kod);

// The whole check: the balance, then the length, the number of rows, no "#",
// the limits the editor's boxes hold (Gränsfel), and every row as one "#"
// unit well formed for the typesetter.
std::optional<QString> Formelfel(const QString& kod);
// What is wrong with a limit typed in one of the editor's limit boxes, or
// nothing: it goes into the word of its sign, so it cannot hold the marks
// that end that word or its limits, or begin another limit: "#", "£", "@",
// "]", an integral, sum or lim sign.
std::optional<QString> Gränsfel(const QString& gräns);

// The rows of the code line, split at every "§".
QStringList Formelrader(const QString& kod);

// The row with the limits of its integral signs and evaluation brackets
// written after the sign ("È-2£3@") from the editor's limit tables, where
// the row does not give them itself. A sign whose table entries are both
// empty is left as it stands.
QString MedGränser(const QString& rad);

// 1..5 when the code line starts with a row marker of an equation system.
int Systemrad(const QString& kod);

// Draws the code line on the surface from (x, y) in the surface's font and
// size: a row of an equation system stores the code line as that row and
// draws the stored system (rows 22 or 20 x the type size apart), anything
// else draws its rows one height of "H" apart. Limit signs take the
// editor's limits numbered over the whole formula.
void RitaFormel(Yta& yta, const QString& kod, double x, double y);

// The text an exercise gets: each row as one "#" unit, rows joined by
// NyRad(). True in harGränser when the formula holds limit or sum signs,
// whose limits stay in the editor's tables.
QString Exportkod(const QString& kod, bool* harGränser = nullptr);

}  // namespace zok
