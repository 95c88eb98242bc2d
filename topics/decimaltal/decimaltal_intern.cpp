/*
 * Turns a whole number and a power of ten into decimal text by integer arithmetic, and draws whole
 * numbers that do not end in 0.
 */
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/fel.h"
#include "core/slumptal.h"

namespace zok::decimaltal {

long long Tiopotens(int k) {
    if (k < 0 || k > 18) throw Överflöde();
    long long p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

QString Dec(long long tal, int k, int decimaler, bool nollor) {
    const bool negativ = tal < 0;
    if (negativ) tal = -tal;
    if (decimaler < k) {
        // Half up on the decimal digits.
        const long long steg = Tiopotens(k - decimaler);
        // With tal 2346, k = 3 and two decimals, steg is 10 and 2351 / 10 gives 235, written 2,35.
        tal = (tal + steg / 2) / steg;
        k = decimaler;
    }
    QString siffror = QString::number(tal);
    // Pads to k + 1 digits so that heltal keeps at least one digit: 7 with k = 3 becomes 0007 and
    // is written 0,007.
    if (siffror.size() <= k) siffror = QString(k + 1 - siffror.size(), u'0') + siffror;
    QString heltal = siffror.left(siffror.size() - k);
    QString dec = siffror.right(k);
    if (nollor) {
        while (dec.size() < decimaler) dec += u'0';
    } else {
        while (!dec.isEmpty() && dec.back() == u'0') dec.chop(1);
    }
    QString s = dec.isEmpty() ? heltal : heltal + u',' + dec;
    // A small negative value may have been rounded to 0 above, and is then written without a
    // minus.
    if (negativ && (tal != 0)) s.prepend(u'-');
    return s;
}

QString Dec(long long tal, int k) { return Dec(tal, k, k, false); }

Heltal UtanSlutnolla(double låg, double hög) {
    Heltal d = 0;
    // The range must hold a whole number not ending in 0, or the loop does not end.
    do d = SH(låg, hög);
    while (d % 10 == 0);
    return d;
}

}  // namespace zok::decimaltal
