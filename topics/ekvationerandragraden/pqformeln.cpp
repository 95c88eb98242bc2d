// The rows of a worked pq-formula solution of L² + pL + q = 0.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <cassert>
#include <cmath>

namespace zok {

namespace {

QString N(double x) { return TalTillSträng(x, 4, false); }
QString IParentes(double x) { return Txt("(", N(x), ")"); }

// h = p/2 and d = p·p/4 - q of rows 5 and 6, in single precision unless
// p or q came in double precision.
struct HalvaOchRadikand {
    double h;
    double d;
};
HalvaOchRadikand Beräkna(const PqTal& p, const PqTal& q) {
    if (p.Typ() == PqTal::Slag::Dubbel || q.Typ() == PqTal::Slag::Dubbel) {
        const double P = p.Värde(), Q = q.Värde();
        return {P / 2.0, P * P / 4.0 - Q};
    }
    const auto P = static_cast<float>(p.Värde()), Q = static_cast<float>(q.Värde());
    return {static_cast<double>(P / 2.0f), static_cast<double>(P * P / 4.0f - Q)};
}

}  // namespace

QString frmEkvationerAndraGraden::pqFormeln1(const QString& Bokstav, PqTal p1, PqTal q1) const {
    const double P = p1.Värde(), Q = q1.Värde();
    return Txt(" #", Bokstav, " = - ß", P < 0 ? IParentes(P) : N(P), "÷2¶ ± ® (ß", N(P), "÷2¶)^2» - ",
               Q < 0 ? IParentes(Q) : N(Q), "¤# ");
}

QString frmEkvationerAndraGraden::pqFormeln2(const QString& Bokstav, PqTal p1, PqTal q1) const {
    const double P = p1.Värde(), Q = q1.Värde();
    const QString H = P < 0 ? IParentes(P / 2) : N(P / 2);
    return Txt(" #", Bokstav, " = - ", H, " ± ® ", H, "^2»", Q < 0 ? " + " : " - ", N(std::fabs(Q)), "¤# ");
}

QString frmEkvationerAndraGraden::pqFormeln3(const QString& Bokstav, PqTal pin, PqTal qin) const {
    const double P = pin.Värde(), Q = qin.Värde();
    return Txt(" #", Bokstav, " = ", P >= 0 ? "-" : "", N(std::fabs(P / 2)), " ± ® ", N(P * P / 4),
               Q < 0 ? " + " : " - ", N(std::fabs(Q)), "¤# ");
}

QString frmEkvationerAndraGraden::pqFormeln4(const QString& Bokstav, PqTal pin, PqTal qin) const {
    const double P = pin.Värde(), Q = qin.Värde();
    return Txt(" #", Bokstav, " = ", P >= 0 ? "-" : "", N(std::fabs(P / 2)), " ± ® ", N(P * P / 4 - Q), "¤# ");
}

QString frmEkvationerAndraGraden::pqFormeln5(const QString& Bokstav, PqTal p, PqTal q) const {
    const auto [h, d] = Beräkna(p, q);
    // Callers ask for this row only when the roots are real; a negative
    // number under the root would reach the number text as NaN, which it
    // refuses with a typed error.
    assert(d >= 0);
    return Txt(" #", Bokstav, " = ", p.Värde() > 0 ? "-" : "", N(std::fabs(h)), " ± ", N(std::sqrt(d)), "# ");
}

QString frmEkvationerAndraGraden::pqFormeln6(const QString&, PqTal p, PqTal q, const QString& TeckenIn) const {
    const auto [h, d] = Beräkna(p, q);
    const QChar t = TeckenIn.isEmpty() ? QChar(u' ') : TeckenIn.at(0);
    return Txt(p.Värde() < 0 ? "" : " -", N(std::fabs(h)), " ", t, " ® ", N(d), "¤ ");
}

}  // namespace zok
