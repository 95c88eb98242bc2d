#pragma once
// The generator of topic 14, radical equations: the root of a variable
// times itself (type 1), the root of a variable equal to a positive or a
// negative number (2, 3), the root of a binomial equal to a number (4, 5),
// the false root that squaring creates (6, 7), and equations solved by
// squaring, the pq formula and the test of both roots (8, 9). No type has a
// figure; a figure request does nothing. The pq-formula rows are those of
// topic 10, lent under the names this window has always offered.

#include "core/generator.h"
#include "topics/ekvationerandragraden/ekvationerandragraden.h"

#include <QString>

namespace zok {

class frmEkvationMedRottecken : public Momentgenerator {
public:
    static constexpr int Moment = 14;

    frmEkvationMedRottecken();

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    // The root of a binomial equals a number
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    // False roots of a squared first-degree equation
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    // Squaring, the pq formula and the test of both roots
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);

    // The rows of a worked pq-formula solution of L² + pL + q = 0.
    QString pqFormeln1(const QString& Bokstav, PqTal p1, PqTal q1) const;
    QString pqFormeln2(const QString& Bokstav, PqTal p1, PqTal q1) const;
    QString pqFormeln3(const QString& Bokstav, PqTal pin, PqTal qin) const;
    QString pqFormeln4(const QString& Bokstav, PqTal pin, PqTal qin) const;
    QString pqFormeln5(const QString& Bokstav, PqTal p, PqTal q) const;
    QString pqFormeln6(const QString& Bokstav, PqTal p, PqTal q, const QString& TeckenIn) const;
};

}  // namespace zok
