#pragma once
// The generator of topic 10, quadratic equations: squares of numbers, pure
// quadratics, zero products, equations with only x² and x terms, perfect
// squares, completing the square, reading p and q (types 1-30), solving
// with the pq formula (31-36), factors and roots (37, 38), the rectangle of
// given area (39, the topic's only figure, on the answer sheet) and the
// body-mass index (40), the rational equation (41); 57-59 are under
// construction and unrouted. Each exercise type NrN fills one slot. The window also
// lends the rows of a worked pq-formula solution (pqFormeln1-6) to the
// exercises of other topics, reached through Generator<frmEkvationerAndraGraden>().

#include "core/generator.h"

#include <QString>

#include <concepts>
#include <utility>

namespace zok {

// Two whole roots from -9 to 9, not 0, of different sizes and opposite
// signs (the first drawn changes its sign when both came with the same):
// the roots of the x² + px + q that exercises factorise.
std::pair<int, int> MotsattaRötter();
// The factor of a root: "(x - 3)" for 3, "(x + 5)" for -5.
QString Rotfaktor(const QString& L, int rot);

// A number handed to a pq-formula row, remembering whether it came as a
// whole number, in single or in double precision: rows 5 and 6 compute in
// the precision of their arguments.
class PqTal {
public:
    enum class Slag : unsigned char { Heltal, Enkel, Dubbel };
    template <std::integral I>
    requires(!std::same_as<I, bool>) PqTal(I v) : m_värde(static_cast<double>(v)), m_slag(Slag::Heltal) {}
    PqTal(float v) : m_värde(static_cast<double>(v)), m_slag(Slag::Enkel) {}
    PqTal(double v) : m_värde(v), m_slag(Slag::Dubbel) {}
    PqTal(bool) = delete;

    double Värde() const { return m_värde; }
    Slag Typ() const { return m_slag; }

private:
    double m_värde;
    Slag m_slag;
};

class frmEkvationerAndraGraden : public Momentgenerator {
public:
    static constexpr int Moment = 10;

    frmEkvationerAndraGraden();

    // Squares of numbers, x · x = a and x² = a
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);

    // Pure quadratic equations
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);

    // Zero products
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);

    // Only x² and x terms
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);

    // Perfect squares
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);

    // Completing the square
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);

    // Reading p and q
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);

    // Solving with the pq formula, the worked solution on the answer sheet
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);

    // Equations from factors and roots
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);

    // The rectangle of given area and side difference, its answer figure,
    // and the height from the body-mass index
    void Nr39(Byte& Nr, bool Kort);
    void Nr39s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr40(Byte& Nr, bool Kort);

    // A rational equation through the least common denominator
    void Nr41(Byte& Nr, bool Kort);

    // Types under construction that no exercise number reaches: the
    // square-root equation to be squared, and two that write only a header
    void Nr57(Byte& Nr, bool Kort);
    void Nr58(Byte& Nr, bool Kort);
    void Nr59(Byte& Nr, bool Kort);

    // The rows of the worked solution of L² + pL + q = 0 by the pq formula,
    // each one unit of markup: 1 the formula with p and q put in, 2 p/2
    // worked out, 3 (p/2)² worked out, 4 the number under the root, 5 the
    // root evaluated (the number under the root must not be negative), 6
    // one root with the sign TeckenIn, as the right side of an answer. Rows
    // 1-4 compute in double precision, rows 5 and 6 in the precision of p
    // and q (whole numbers and single precision in single).
    QString pqFormeln1(const QString& Bokstav, PqTal p1, PqTal q1) const;
    QString pqFormeln2(const QString& Bokstav, PqTal p1, PqTal q1) const;
    QString pqFormeln3(const QString& Bokstav, PqTal pin, PqTal qin) const;
    QString pqFormeln4(const QString& Bokstav, PqTal pin, PqTal qin) const;
    QString pqFormeln5(const QString& Bokstav, PqTal p, PqTal q) const;
    QString pqFormeln6(const QString& Bokstav, PqTal p, PqTal q, const QString& TeckenIn) const;
};

}  // namespace zok
