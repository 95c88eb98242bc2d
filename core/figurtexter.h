#pragma once
// The one rule for a figure's labels. While a figure draws, the surface
// holds back its texts and notes its strokes; when the figure ends, each
// label (a text, the pieces of one typeset word, texts printed one after
// the other, or texts stacked one over the other with the strokes drawn
// between them between their middles, as a numerator, its bar and the
// denominator; two texts whose cells cover each other are two labels) keeps the place the figure wished for it unless it would cover a
// label placed before it, a stroke it does not name, or leave the figure's
// square, or stand less than a blank beside another label on its row,
// whatever the two are ("19,0017,97", "pM", "CEnhet cm"; the digits of a
// written calculation's columns, which its figure declares with
// Yta::SättKolumner, stand as the figure sets them); the
// same text printed again at one place is one label with it. A number is
// covered, too, by a short stroke's free end beside it in the middle of its
// row closer than a blank (the dash before "19" that reads "-19"). Then it
// takes the nearest free place
// within two label heights, and failing that the same search in smaller
// type, down to seven tenths of its size but never below 6 points;
// failing both, the same two
// searches for a place whose box comes within two label heights of the
// wished box (a wide label goes to the other side of what it was wished
// beside). A label that moves keeps a blank from the labels on its row, a
// word-like one ("60°", letters) a blank and a half from the word-like
// ones, so that two side by side never read as one, and keeps its middle
// on the side it was wished on of each line bounding what it names (an
// angle's size stays inside its angle), and stays by what it names as a
// reader pairs them: an angle's text nearer its corner than any other
// corner, a length written on a polygon's side nearer that side than any
// other side.
// A label that finds no free place stays where it was wished and is
// reported in OplaceradeEtiketter().
//
// A label names the strokes at least a label height long that end within
// 1.4 label heights of its middle (the sides at a corner it names; a place
// it moves to may cross them only where their end is still that near) and,
// unless it is a point name (a capital letter, perhaps with a digit or a
// prime) or a curve's name ("f(x)", "g'(x)"), the one stroke at least a
// label height long that runs through its middle (a length written on its
// side; a place it moves to may cross that stroke only through its middle).
// A curve drawn in short pieces is named by no label: a curve's name goes
// beside its curve and off the axes. A grid or a
// hatching (five or more level or upright lines alike) lies under every
// label. A number (digits, a comma, a minus, a per cent sign) keeps its place when only
// strokes cover it; a sign alone (a comma, "=") belongs to the numbers
// about it and is left where it is.

#include "core/yta.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zok {

class Figurtexter {
public:
    Figurtexter(double x0, double y0, double W) : m_x0(x0), m_y0(y0), m_W(W) {}

    struct Text {
        double x, y;     // the cell's top left corner
        QString text;
        Ritläge läge;
        double bredd, höjd;   // the cell
        double före;          // the width of the blanks before the ink
        double inne;          // the width of the text without its blanks
        std::size_t streckFöre;   // strokes drawn before it
        int ord = 0;              // the typeset word it is a piece of, 0 for none
    };
    struct Streck {
        double x1, y1, x2, y2;
        double halv;      // half the stroke
        bool rutnät;      // a line of a grid or a hatching
        bool streckad = false;   // drawn in a dashed or dotted style
    };

    void LäggText(Text t) { m_texter.push_back(std::move(t)); }
    std::size_t AntalStreck() const { return m_streck.size(); }
    // The strokes drawn from the start to the end of typeset word ord.
    void Ordstreck(int ord, std::size_t från, std::size_t till) { m_ordstreck.push_back({ord, från, till}); }
    void LäggStreck(double x1, double y1, double x2, double y2, double halv, int linjebredd, bool streckad = false);
    // A circle or an arc (radians, counter-clockwise; aspekt height/width)
    // as short chords.
    void LäggBåge(double cx, double cy, double r, double a, double b, double aspekt, double halv,
                  bool sektor = false);

    // Measures a text in a state: the cell's width and height.
    using Mätare = std::function<std::pair<double, double>(const QString&, const Ritläge&)>;
    // The texts at their places, in the order printed (a label set
    // smaller carries its new size in läge).
    std::vector<Text> Placera(const Mätare& mät) const;

    // Whether a text names a point: a capital letter, perhaps with a digit
    // or a prime.
    static bool ÄrPunktnamn(const QString& text);

    // What the figure drew, in order, held back until its texts are placed:
    // a text (its number among the texts), a line, a circle or a point,
    // each with the state it was drawn in.
    enum class Slag { Text, Linje, Cirkel, Punkt };
    struct Primitiv {
        Slag slag;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, radie = 0;
        Färg färg{};
        Linjeform form = Linjeform::Linje;
        std::optional<double> start{}, slut{};
        double aspekt = 1;
        Ritläge läge{};
        std::size_t text = 0;
    };
    std::vector<Primitiv> primitiver;
    std::size_t AntalTexter() const { return m_texter.size(); }
    // The texts where the figure printed them.
    const std::vector<Text>& Texter() const { return m_texter; }

private:
    double m_x0, m_y0, m_W;
    std::vector<Text> m_texter;
    std::vector<Streck> m_streck;
public:
    // A circle's or an arc's centre, its radius, whether it is an arc, the
    // directions it runs between (radians, counter-clockwise, y up on the
    // page; from a to b), its height over its width and whether both its
    // radii are drawn (a pie's slice).
    struct Centrum {
        double x, y, radie;
        bool vinkel;
        double a = 0, b = 0;
        double aspekt = 1;
        bool sektor = false;
    };

private:
    std::vector<Centrum> m_centra;
    struct Ordets {
        int ord;
        std::size_t från, till;
    };
    std::vector<Ordets> m_ordstreck;
};

// The labels no free place was found for since the list was last emptied
// (the latest hundred), each as "text (x, y)".
QStringList& OplaceradeEtiketter();

// Each text a figure drew under the rule: where and how large it was
// drawn, and where and how large the figure printed it. Kept only while
// FörTextplatser() is set (the label checks set it), since the list was
// last emptied.
struct Textplats {
    QString text;
    double x, y;
    float storlek;
    double önskadX, önskadY;
    float önskadStorlek;
    // Where the figure's own placer wished it, when it gave the figure
    // another place (top left, as önskadX and önskadY).
    std::optional<std::pair<double, double>> placerönskan{};
};
bool& FörTextplatser();
std::vector<Textplats>& Textplatser();

}  // namespace zok
