#pragma once
// Measuring captions against the room a control gives them: the text broken
// into rows at word boundaries within a width (and at its own row breaks),
// and the search for the largest type size, a step at a time, at which it
// fits.

#include <QFont>
#include <QString>
#include <QStringList>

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

// The caption as a control shows it broken into rows: within a row a run of
// blanks is one blank, and the blanks at a row's ends are dropped. Blanks
// typed to push the rest of a caption onto the next row of a control of one
// width would leave a gap, or a row of one word, in a control of another;
// the row breaks the text itself holds stay.
QString Radtext(const QString& text);

// The rows of the text broken within bredd dots at word boundaries (and at
// its own row breaks), as a control's caption label breaks it.
QStringList Rader(const QFont& typsnitt, const QString& text, double bredd);

// Whether the rows of the text broken within bredd dots are well filled: no
// row between two others of the same paragraph holds a single word that
// takes less than half the width.
bool VälfylldaRader(const QFont& typsnitt, const QString& text, double bredd);

// The text broken into rows within bredd dots at word boundaries (and at its
// own row breaks) with no row between two others of the same paragraph that
// holds a single word taking less than half the width: of such breakings
// the one with the fewest rows, and of those the one whose rows (but each
// paragraph's last) are most evenly filled. The rows are joined by row
// breaks; empty when no breaking keeps within bredd (a word wider than it).
QString VälfylldBrytning(const QFont& typsnitt, const QString& text, double bredd);

// The font at the share of its size (at least 1 point).
QFont MedAndel(const QFont& typsnitt, double andel);

}  // namespace zok
