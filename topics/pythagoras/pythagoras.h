#pragma once
// The generator of topic 33, Pythagoras' theorem: the names of the sides and
// the theorem itself (1, 2, with a labelled right triangle on both sheets),
// the right-angle test (3), hypotenuse and leg (4, 5, with the triangle drawn
// on the question sheet of 5) and two word problems (6, 7). The triangles
// are drawn by the geometry window's Triangel from a "a£b£c£turn" string.
//
// A figure request that names no figure of the type does nothing. Nr8 to
// Nr11 are empty templates for new types and, like the empty figure body,
// are reached by no exercise number.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmPythagoras : public Momentgenerator {
public:
    static constexpr int Moment = 33;

    frmPythagoras();


    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr1s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);

    // Empty templates and the empty figure body
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void TomFigur(Byte Nr, const QString& Parameter, float Bredd);
};

namespace pythagoras {

// The shared triangle: the triple 3k-4k-5k (form 1) or 5k-12k-13k (form 2)
// in whole tenths, k from 11 to 29 but never 20.
struct Triangel {
    int a = 0, b = 0, c = 0;   // legs and hypotenuse in tenths
};
Triangel DraTriangel();
// The unit " cm", " dm" or " m".
QString DraEnhet();
// The letter of the sought side: x, y or z; always x with the usual letters
// (the draw is made all the same).
QString DraBokstav();
// The turn of a drawn triangle: whole degrees from -180 to 180, never 0.
int DraVridning();

}  // namespace pythagoras

}  // namespace zok
