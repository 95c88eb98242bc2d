#pragma once
// Where a figure's labels go. A figure tells the placer its lines, arcs and
// the boxes already taken; a label then keeps the place the figure wishes
// for it unless its box would cover one of them, and otherwise moves the
// least distance that frees it, inside the figure's square. A label may
// cross the lines it names (a length written on its side).

#include "core/strackindex.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace zok {

// A text's box: top left corner, width and height, in twips.
struct Etikettruta {
    double x = 0, y = 0, b = 0, h = 0;
    double Höger() const { return x + b; }
    double Nere() const { return y + h; }
    double MittX() const { return x + b / 2; }
    double MittY() const { return y + h / 2; }
};

// Whether two boxes share more than an edge.
bool Överlappar(const Etikettruta& a, const Etikettruta& b);
// Whether the segment from (x1, y1) to (x2, y2) runs through the box's
// inside (touching its edge does not count).
bool Korsar(const Etikettruta& r, double x1, double y1, double x2, double y2);

// A point a label may name: a corner of the figure's lines or an arc's
// centre.
struct Hörnpunkt {
    double x = 0, y = 0;
};

// A straight stroke of a figure, from (x1, y1) to (x2, y2).
struct Linjestycke {
    double x1, y1, x2, y2;
};

// The corners the strokes at least minst long make: an end of one where
// another of another direction ends, or which lies on another's inside,
// within nära; each corner once. Shorter strokes (a right angle's hook, a
// dash, a tick, a curve's pieces) make none. The strokes are sorted along
// x once, so each end looks only at those that start left of it.
std::vector<Hörnpunkt> Hörnpunkter(const std::vector<Linjestycke>& linjer, double minst, double nära);

// Whether the box's middle stands nearer the corner eget than any other of
// the corners hörn (those within nära of eget are eget), by more than two
// fifths of the box's height: the middle of its ink, which a reader takes,
// lies up to a fifth of the height off the box's (below it in a letter with
// a descender), which may bring it that much nearer another corner and
// farther from its own. A label that names a corner is read as naming the
// corner it stands nearest.
bool NärmastHörnet(const Etikettruta& r, Hörnpunkt eget, const std::vector<Hörnpunkt>& hörn, double nära);

// Of the corners, those that can stand nearer than eget to some point
// within räckvidd of (x, y): the only ones a search about (x, y) needs to
// look at.
std::vector<Hörnpunkt> HörnenInom(const std::vector<Hörnpunkt>& hörn, Hörnpunkt eget, double x, double y,
                                  double räckvidd);

// Where a figure's placer wished a label and the place it gave: each place
// a search gave for another than the wished box, kept while the label
// checks ask for the texts' places (FörTextplatser()), from the start of
// the figure being drawn.
struct Placerönskan {
    double x, y;               // the place given, top left
    double önskadX, önskadY;   // the box wished, top left
};
std::vector<Placerönskan>& Placerönskningar();

class Etikettplatser {
public:
    // The figure's square: top left corner and side.
    Etikettplatser(double x0, double y0, double W);

    // A line of the figure; the number returned names it to Placera.
    int Linje(double x1, double y1, double x2, double y2);
    // A piece of the line numbered nummer (a dash of a dashed line).
    void Linjedel(int nummer, double x1, double y1, double x2, double y2) {
        LäggSträcka({x1, y1, x2, y2, nummer, m_luft});
    }
    // A number for a line given in pieces.
    int NyttNummer() { return m_nästa++; }
    // An arc about (cx, cy) of radius r from direction a to direction b
    // (radians, counter-clockwise, y up on the page), as short chords.
    void Båge(double cx, double cy, double r, double a, double b);
    // The room a label keeps from the lines given from now on (half their
    // stroke and a little): a line's edge, not only its middle, stays off
    // the label.
    void SättLuft(double twips) { m_luft = twips; }
    // The room a label keeps from the other labels (a blank's width, so
    // that two texts side by side do not read as one).
    void SättMellanrum(double twips) { m_mellanrum = twips; }
    // A box already written on (a label, a heading).
    void Ta(const Etikettruta& ruta) { m_rutor.push_back(ruta); }

    // Whether the box lies in the square and clear of every line (but those
    // in egna) and every box taken.
    bool Fri(const Etikettruta& ruta, const std::vector<int>& egna = {}) const;

    // The free box nearest the wished one (the same size); the wished box
    // when it is free already. godtas, when given, must accept the place
    // too (an angle's text stays inside its angle). When nothing in the
    // square frees it, the wished box held inside the square.
    using Villkor = std::function<bool(const Etikettruta&)>;
    // The free box nearest the wished one within längst twips of it, or
    // nothing.
    std::optional<Etikettruta> Sök(const Etikettruta& önskad, double längst, const std::vector<int>& egna = {},
                                   const Villkor& godtas = {}) const;
    Etikettruta Placera(const Etikettruta& önskad, const std::vector<int>& egna = {},
                        const Villkor& godtas = {}) const;
    // Placera, then takes the box found.
    Etikettruta PlaceraOchTa(const Etikettruta& önskad, const std::vector<int>& egna = {},
                             const Villkor& godtas = {});

    double Sida() const { return m_W; }
    // The lines given (each dash of a dashed line, each chord of an arc),
    // numbered in the order given, each with its room: which may come near
    // a box.
    const Sträckindex& Linjerna() const { return m_index; }

    // The corners of the lines given so far (those at least a sixteenth of
    // the square long: not a right angle's hook) and the centres of the
    // arcs.
    const std::vector<Hörnpunkt>& Hörn() const;
    // A search for a label that names the corner (hx, hy), as an angle's
    // text its vertex: the free place nearest the wished one within
    // längst whose middle stands nearer that corner than any other corner
    // (and that godtas, when given, accepts; godtas is asked before the
    // place's lines are looked at, sedan after).
    std::optional<Etikettruta> SökVidHörnet(const Etikettruta& önskad, double hx, double hy, double längst,
                                            const std::vector<int>& egna = {}, const Villkor& godtas = {},
                                            const Villkor& sedan = {}) const;

    // Where a leader line takes a label of the corner (hx, hy) when no
    // place by its mark is free: the free place nearest the wished one
    // within längst that stands nearer that corner than any other corner
    // (and that godtas accepts) and that a leader reaches from one of the
    // mark's points från (the first that can, in the order given) to glipa
    // short of the box, clear of the labels taken and of every line but
    // those through the corner (the legs of its angle, which it may cross)
    // and the mark's own arc about the corner through från. Gives the box
    // and the leader's ends.
    struct MedLedare {
        Etikettruta ruta;
        double x1, y1, x2, y2;
    };
    std::optional<MedLedare> SökMedLedare(const Etikettruta& önskad, double hx, double hy,
                                          const std::vector<Hörnpunkt>& från, double längst, double glipa,
                                          const Villkor& godtas = {}) const;

private:
    struct Sträcka {
        double x1, y1, x2, y2;
        int nummer;
        double luft;
        bool båge = false;   // a chord of an arc
    };
    Etikettruta IRutan(Etikettruta r) const;
    void LäggSträcka(const Sträcka& s);
    // Sök with a condition först asked before a place's lines and boxes are
    // looked at and one, sedan, asked after.
    std::optional<Etikettruta> SökDär(const Etikettruta& önskad, double längst, const std::vector<int>& egna,
                                      const Villkor& först, const Villkor& sedan) const;

    double m_x0, m_y0, m_W;
    std::vector<Sträcka> m_linjer;
    Sträckindex m_index;   // the lines, each with its room
    std::vector<Etikettruta> m_rutor;
    std::vector<Hörnpunkt> m_centra;   // the arcs' centres
    // The corners found, and for how many lines and arcs.
    mutable std::vector<Hörnpunkt> m_hörn;
    mutable std::pair<std::size_t, std::size_t> m_hörnFör{~std::size_t{0}, 0};
    int m_nästa = 0;
    double m_luft = 0;
    double m_mellanrum = 0;
};

}  // namespace zok
