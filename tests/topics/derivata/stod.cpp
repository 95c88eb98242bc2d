/*
 * Evaluates exercise texts as exact fractions for a given whole x, with square brackets read as
 * round ones, and offers row splitting and a tolerance comparison.
 */
#include "derivata_fixtur.h"

#include <cmath>

namespace zok::test::derivata {

std::optional<Bråktal> VidX(const QString& uttryck, long long x) {
    QString t = uttryck;
    t.replace(u'[', u'(').replace(u']', u')');
    return Värde(t, {{QChar(u'x'), Bråktal{x, 1}}});
}

std::optional<Bråktal> Tal(const QString& uttryck) { return VidX(uttryck, 0); }

QStringList Raderna(const QString& text) { return text.split(QChar(10)); }

bool Nära(Bråktal a, double b, double tol) { return std::fabs(double(a.t) / double(a.n) - b) <= tol; }

}  // namespace zok::test::derivata
