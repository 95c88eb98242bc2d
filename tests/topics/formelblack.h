#pragma once
// The ink of typeset formulas read back from a recording made with the real
// metrics: every glyph of every text where the paper shows it (the font's
// outline at the text's size, set from the text's corner by the characters'
// advances, on the baseline the font's ascent below the corner), and every
// straight line as the pen draws it (a stroke with round ends, as wide as
// the line's dots on the surface). A contact is a pair of inks closer than
// a gap where one of the two is a bracket or a line: a root's strokes, a
// fraction bar, a bracket touching or nearly touching what stands next to
// it; a brace drawn as arcs and a line is a bracket too, read as the pen
// draws it. Glyphs set side by side (one where the other's advance ends or
// further, as one text sets its characters) stand as their font spaces them
// and are not compared with each other; glyphs whose advances overlap were
// stacked by the typesetter and are. The strokes of one drawn sign (lines
// that go on from one another's end, not both level) are one ink.

#include "platform/inspelningsyta.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <limits>
#include <vector>

namespace zok::test {

enum class Bläckslag { Tecken, Klammer, Linje };

struct Bläck {
    Bläckslag slag = Bläckslag::Tecken;
    std::size_t primitiv = 0;   // its primitive in the log
    QChar tecken;               // glyphs: the character as printed
    QRectF ruta;                // the ink's box, in twips
    std::vector<QPolygonF> kanter;   // glyphs: the outline, flattened
    QPainterPath form;               // glyphs: the outline (for inside tests)
    double framX0 = 0, framX1 = 0;   // glyphs: the advance, from the origin
    QLineF linje;                    // lines: the centre line
    double halv = 0;                 // lines: half the pen's width
    int tecknet = -1;                // lines: which drawn sign (strokes drawn on from one another)
    bool båge = false;               // lines: a piece of an arc
    bool klammertecken = false;      // lines: a stroke of a sign with an arc (a brace)
};

// The real metrics for a recording of paper: each text's width and its
// line's height as the fonts give them, and where its highest ink lies.
InspelningsYta::Mätare Pappersmått();

// Brackets: "(", ")", "[", "]", "{", "}", the angle brackets and the pieces
// of the tall brackets and braces ("⎧", "⎨", "⎩", "⎪", ...).
bool ÄrKlammer(QChar c);
// A piece of a tall bracket or brace, set above or below its other pieces.
bool ÄrKlammerbit(QChar c);

// The ink of the log's primitives from..till (till excluded): texts,
// straight lines, and circles and arcs as chords of at most a sixteenth of a
// half turn (each a line of the pen's width); boxes and points are left out,
// and so is every primitive for which hoppa returns true (a figure's).
std::vector<Bläck> LäsBläck(const std::vector<Ritning>& logg, double twipsPerPunkt, std::size_t från = 0,
                            std::size_t till = std::numeric_limits<std::size_t>::max(),
                            const std::vector<bool>* hoppa = nullptr);

// The clear distance between two inks in twips (0 when they touch or
// overlap).
double Avstånd(const Bläck& a, const Bläck& b);

struct Kontakt {
    std::size_t a = 0, b = 0;   // indexes into the ink list; a is the bracket or line
    double avstånd = 0;         // twips
};

// Every pair closer than gap twips in which one is a bracket or a line.
std::vector<Kontakt> Kontakter(const std::vector<Bläck>& bläck, double gap);

// "«)» (Times New Roman 10)", "rottecken", "bråkstreck", "klammerbåge"
// (a sign with an arc among its strokes), "linje".
QString Beskriv(const std::vector<Bläck>& bläck, std::size_t i, const std::vector<Ritning>& logg);

}  // namespace zok::test
