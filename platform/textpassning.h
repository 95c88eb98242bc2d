#pragma once
// Measuring captions against the room a control gives them: the text broken
// into rows at word boundaries within a width (and at its own row breaks),
// and the search for the largest type size, a step at a time, at which it
// fits.

#include <QFont>
#include <QString>

#include <functional>

namespace zok {

// One step of the search, as a share of the size set.
inline constexpr double kPassningsSteg = 0.05;

// The largest share of the font's size from 1 down to minsta, in steps of
// kPassningsSteg, at which passar holds for the font at that share.
// Without such a share: minsta, or 1 when reserv is false.
double PassandeAndel(const QFont& typsnitt, double minsta, const std::function<bool(const QFont&)>& passar,
                     bool reserv = true);

// Whether the text, broken into rows within bredd dots (a word longer than
// the width does not fit), takes at most bredd x höjd dots.
bool RymsBrutenText(const QFont& typsnitt, const QString& text, double bredd, double höjd);

// Whether the text on one row is at most bredd dots wide.
bool RymsPåEnRad(const QFont& typsnitt, const QString& text, double bredd);

// The height of a multi-row text box's text broken into rows within bredd
// dots at word boundaries (or anywhere in a word longer than the width), each
// row as high as its font's line spacing, as the box lays it out.
double RaderansHöjd(const QFont& typsnitt, const QString& text, double bredd);

// The font at the share of its size (at least 1 point).
QFont MedAndel(const QFont& typsnitt, double andel);

}  // namespace zok
