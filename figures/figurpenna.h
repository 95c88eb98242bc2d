#pragma once
// The position keeper of the topics' figure methods: notes Ut()'s current
// position (the top left corner of the figure's square) when it is made,
// runs coordinate-figure calls and puts the position back after each, and
// prints labels at places given as fractions of the square's side.

#include <QString>

namespace zok {

class Figurpenna {
public:
    Figurpenna();
    // Runs one drawing call and gives the position back.
    template <class F>
    void operator()(F&& rita) {
        rita();
        Återställ();
    }
    void Återställ() const;
    float X0() const { return m_x; }
    float Y0() const { return m_y; }
    // Prints text with its top left corner at (X0 + p·Bredd, Y0 + q·Bredd).
    void Skriv(float Bredd, double p, double q, const QString& text) const;

private:
    float m_x, m_y;
};

}  // namespace zok
