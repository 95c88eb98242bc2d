#pragma once
// Helpers shared by the sources of the diagram window (figures/utdiagram*.cpp).

#include "core/omvandla.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <vector>

namespace zok {

class Yta;

namespace diagramdetalj {

inline const QChar kSkiljetecken(u'£');

// täljare / nämnare; a zero divisor throws DivisionMedNoll.
double Kvot(double täljare, double nämnare);
// The width of a chart: 0 means 4500.
Heltal Diagrambredd(double BreddIn);
// The longest beginning of a text that is at most w wide (the whole text
// when it fits; empty when not even its first character does).
QString Beskuren(const Yta& ut, const QString& text, double w);
// Prints a text with its top left corner at (x, y).
void SkrivVid(Yta& ut, double x, double y, const QString& text);
// A marked-up word whose type face and size are given back afterwards (a
// bold state switched on in the word stays on).
void SkrivMärktOrd(Yta& ut, double x, double y, const QString& ord);
// The count of an older chart's entries, which keep their places: 1 plus
// the entries 2..10 whose text is not empty.
template <class Post, class Text>
int ÄldreAntal(const std::vector<Post>& poster, Text text) {
    int n = 1;
    for (std::size_t i = 1; i < std::min<std::size_t>(poster.size(), 10); ++i)
        if (!text(poster[i]).isEmpty()) ++n;
    return n;
}

// The width of each of n > 0 category slots of a chart on DiagramAxlar's
// frame drawn from ut's current position: the x axis from 0.15 B (0.20 B
// when broken) to 0.90 B shared in whole twips.
Heltal Kategoribredd(const Yta& ut, Heltal B, bool SkrynklaX, int n);

// The type size of one category text of a line chart, each text on its
// own: from 12 points one point at a time down until the text is narrower
// than its slot w, or the size has gone below the bound (15 B / 9000
// points as a byte, 5 where that is under 7). Sizes run from 11 down to one
// below the bound; a bound above 11 leaves every text at 11. A size whose
// row is higher than höjd (the room left over the x axis's text) counts as
// too wide.
double Linjetextstorlek(Yta& ut, const QString& text, double w, Heltal B, double höjd);

// Measures in the face the axes leave for a chart's texts (Arial, not bold)
// and gives the surface its face, size and bold state back.
class ArialMått {
public:
    explicit ArialMått(Yta& ut);
    ~ArialMått();
    ArialMått(const ArialMått&) = delete;
    ArialMått& operator=(const ArialMått&) = delete;

private:
    Yta& m_ut;
    QString m_typsnitt;
    float m_storlek;
    bool m_fet;
};

// "True" or "False".
QString SomText(bool b);

// Points of a figure as fractions of its width from its start point.
struct Ram {
    double x0, y0, B;
    double X(double a) const { return x0 + a * B; }
    double Y(double b) const { return y0 + b * B; }
};

// The axes of the older charts, which reach the edges of the figure square.
void RitaÄldreAxlar(Yta& ut, const Ram& r, bool SkrynklaX, bool SkrynklaY);

// The y scale of the older charts: the range lo..hi brought into 10..100
// units by a power of ten, a step of 1, 2 or 5 units (10 beyond) with every
// g-th tick bold, the start rounded down and the end rounded to whole steps.
// An empty range is widened to one unit.
struct ÄldreSkala {
    int e = 0;            // the values were divided by 10^e
    float lo = 0, hi = 0; // the range in units
    float d = 1;          // step in units
    int g = 5;            // ticks per bold tick
    float a = 0, z = 0;   // scale start and end in units
    Heltal N = 0;         // number of steps
    float Enheter(float v) const {
        for (int i = 0; i < -e; ++i) v *= 10;
        for (int i = 0; i < e; ++i) v /= 10;
        return v;
    }
};

// The scale for lo..hi; the end is hi rounded (halves to even), or raised to
// a whole number with uppåtTillHeltal, then raised to a whole step.
ÄldreSkala VäljÄldreSkala(float lo, float hi, bool uppåtTillHeltal = false);
// The scale number of tick i: a + i d units, back in the given values' size.
QString ÄldreSkaltal(const ÄldreSkala& s, int i);

// The frame of the older bar and stick charts: axes, scale ticks and numbers.
struct ÄldreRam {
    Ram r;
    ÄldreSkala skala;
    Heltal Ys = 0, Ye = 0, t = 0, f = 0;
    std::vector<float> värden;   // in units of the scale
    double k = 0;                // B / 9000
};

// The axes, scale ticks and numbers of the older bar and stick charts and
// the line chart with text categories.
ÄldreRam RitaÄldreStapelram(Yta& ut, double BreddIn, bool SkrynklaX, bool SkrynklaY, double MinY,
                            const std::vector<float>& värden);
// The axis texts and bold heading of those charts; puts the position back.
void ÄldreTexter(Yta& ut, const Ram& r, const QString& Rubrik, const QString& XText,
                 const QString& YText);

}  // namespace diagramdetalj
}  // namespace zok
