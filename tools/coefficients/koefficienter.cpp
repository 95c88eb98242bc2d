/*
 * Computes in exact rational arithmetic the coefficients of a curve or an equation from typed
 * properties, and writes numbers, formulas and descriptions as text. Funktionsuppgift and
 * Ekvationsuppgift choose a computation by task number. It either refuses through Vägrat or hands
 * its coefficients to Färdigt, which checks their range and turns them into doubles. Rounding to 7
 * digits happens once, in Avrunda, so nothing rounded flows back into a computation. The finished
 * list goes to the text functions, by way of FemKoefficienter for Funktionstext, or to
 * Graföverlämning. The functions keep no state between calls; a caller must look at fel before
 * using the coefficients.
 */
#include "tools/coefficients/koefficienter.h"

#include "core/fel.h"
#include "core/rutetal.h"
#include "core/taltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zok {

namespace {

// 10^e exactly, for any whole e.
Exakt Tiopotens(long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
    // GMP's constructor from numerator and denominator does not reduce the fraction, but 1 over p
    // is already in lowest terms, which the later arithmetic and comparisons require.
    return e < 0 ? Exakt(mpz_class(1), p) : Exakt(p);
}

// A number rounded to 7 significant digits: siffror x 10^exponent, with
// 10^6 <= |siffror| < 10^7, or siffror 0.
struct Sjusiffrigt {
    mpz_class siffror;
    long exponent = 0;
};

// The exponent E with 10^E <= a < 10^(E + 1), for a > 0.
long Storleksordning(const Exakt& a) {
    // The difference in digit counts is only a first guess, since mpz_sizeinbase may count one too
    // many and the quotient may fall in the decade below; the two loops then settle it. For 1/3
    // the guess is 0, and as 1/3 < 1 the first loop steps to -1. With a = 0 that loop would never
    // end, hence the precondition.
    long e = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 10));
    while (a < Tiopotens(e)) --e;
    while (a >= Tiopotens(e + 1)) ++e;
    return e;
}

// Rounds an exact value to 7 significant digits, halves away from zero.
Sjusiffrigt Avrunda(const Exakt& v) {
    Sjusiffrigt r;
    // Zero must leave here with siffror 0 and exponent 0, as it has no order of magnitude for
    // Storleksordning to find.
    if (sgn(v) == 0) return r;
    const Exakt a = abs(v);
    // Dividing by 10^e puts exactly seven digits before the decimal point: 2.5 has order 0, so e
    // is -6 and skalat is 2500000.
    const long e = Storleksordning(a) - 6;
    const Exakt skalat = a / Tiopotens(e);
    mpz_class n;
    mpz_fdiv_q(n.get_mpz_t(), skalat.get_num_mpz_t(), skalat.get_den_mpz_t());
    // What the floor cut off is compared exactly with one half. As a is the absolute value,
    // rounding up here means away from zero for negative numbers too.
    if (2 * (skalat - Exakt(n)) >= 1) ++n;
    r.exponent = e;
    // Rounding up can give an eighth digit: 0.99999995 scales to 9999999.5 with exponent -7 and
    // rounds to 10000000, which becomes 1000000 with exponent -6, that is 1. Without this step
    // equal values could have two forms, and Avrundat's comparison of digits and exponent would
    // fail.
    if (n == 10000000) {
        n = 1000000;
        ++r.exponent;
    }
    r.siffror = sgn(v) < 0 ? mpz_class(-n) : n;
    return r;
}

Exakt Värdet(const Sjusiffrigt& r) { return Exakt(r.siffror) * Tiopotens(r.exponent); }

// The digits in their places with a decimal comma, no trailing zeros, never
// an exponent.
QString Positionstext(const Sjusiffrigt& r) {
    if (r.siffror == 0) return QStringLiteral("0");
    const bool negativ = r.siffror < 0;
    std::string siffror = mpz_class(abs(r.siffror)).get_str();
    long e = r.exponent;
    // Only zeros after the decimal comma go; the loop stops at e = 0, so the zeros of a whole
    // number stay. 2.5 arrives as 2500000 and -6 and leaves as "25" and -1.
    while (e < 0 && siffror.size() > 1 && siffror.back() == '0') {
        siffror.pop_back();
        ++e;
    }
    std::string s;
    if (e >= 0) {
        s = siffror + std::string(static_cast<std::size_t>(e), '0');
    } else {
        const long decimaler = -e;
        // The number of digits before the comma; zero or less means that zeros must be filled in
        // after "0,". For 0.00001 the digits are "1" and e is -5, so heltal is -4 and four zeros
        // come before the 1.
        const long heltal = static_cast<long>(siffror.size()) - decimaler;
        if (heltal > 0)
            s = siffror.substr(0, static_cast<std::size_t>(heltal)) + ',' +
                siffror.substr(static_cast<std::size_t>(heltal));
        else
            s = "0," + std::string(static_cast<std::size_t>(-heltal), '0') + siffror;
    }
    return QString::fromLatin1(negativ ? "-" + s : s);
}

// The double of a 7-digit value: the nearest double to its decimal.
double SomDouble(const Sjusiffrigt& r) {
    // from_chars reads the decimal text without regard to the locale and gives the nearest double,
    // which multiplying by a power of ten in doubles would not guarantee. Out of range it would
    // leave v at 0, so Färdigt checks the range first.
    const std::string s = r.siffror.get_str() + "e" + std::to_string(r.exponent);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// A number of the field of the rationals and one square root, u + v sqrt(t),
// for task 8's extreme points; t is the same for every number of one task
// and not the square of a rational (else v is 0 throughout).
struct Rotfält {
    Exakt t;
    struct Rottal {
        Exakt u, v;
    };
    Rottal Plus(const Rottal& a, const Rottal& b) const { return {a.u + b.u, a.v + b.v}; }
    // The product of the two root parts is rational, as sqrt(t) times sqrt(t) is t: with t = 2, (1
    // + sqrt(2)) squared gives u = 1 + 2 = 3 and v = 2.
    Rottal Gånger(const Rottal& a, const Rottal& b) const { return {a.u * b.u + a.v * b.v * t, a.u * b.v + a.v * b.u}; }
    // a / b for b not 0: b's conjugate over its norm, which is not 0 as
    // sqrt(t) is irrational where v is not 0.
    Rottal Genom(const Rottal& a, const Rottal& b) const {
        const Exakt norm = b.u * b.u - b.v * b.v * t;
        return Gånger(a, {b.u / norm, -b.v / norm});
    }
    // Testing the parts one by one is enough: with sqrt(t) irrational, u and v sqrt(t) cannot
    // cancel unless both are 0.
    static bool Noll(const Rottal& a) { return sgn(a.u) == 0 && sgn(a.v) == 0; }
    int Tecken(const Rottal& a) const {
        // The sign is found without any approximation. For 1 - sqrt(2), u^2 = 1 is less than v^2 t
        // = 2, so the sign of v decides and the number is negative.
        const int su = sgn(a.u), sv = sgn(a.v);
        if (sv == 0) return su;
        if (su == 0 || su == sv) return sv;
        // Opposite signs: the larger of u^2 and v^2 t decides.
        return cmp(a.u * a.u, a.v * a.v * t) > 0 ? su : sv;
    }
    Rottal Belopp(const Rottal& a) const { return Tecken(a) < 0 ? Rottal{-a.u, -a.v} : a; }
    // |a| < |b|
    bool Mindre(const Rottal& a, const Rottal& b) const {
        const Rottal aa = Belopp(a), bb = Belopp(b);
        // Strict: two numbers of equal size give false in either order, which the choice of factor
        // in TredjegradMedNollställen relies on.
        return Tecken({bb.u - aa.u, bb.v - aa.v}) > 0;
    }
    // Rounded to 7 significant digits: bounds of the square root in ever
    // more digits until both ends of the value's interval round alike (an
    // irrational value is never a half).
    Sjusiffrigt Avrundat(const Rottal& a) const {
        if (sgn(a.v) == 0) return Avrunda(a.u);
        // sqrt(t) = sqrt(p q) / q with t = p / q in lowest terms.
        const mpz_class pq = t.get_num() * t.get_den();
        // Starts at 40 decimals and doubles them. Each round encloses the root between two
        // fractions that lie 1 / (q x 10^siffror) apart, so the interval around the value shrinks
        // quickly.
        for (unsigned long siffror = 40;; siffror *= 2) {
            mpz_class skala;
            mpz_ui_pow_ui(skala.get_mpz_t(), 10, siffror);
            mpz_class rot;
            const mpz_class r2 = pq * skala * skala;
            mpz_sqrt(rot.get_mpz_t(), r2.get_mpz_t());
            // rot <= sqrt(p q) x 10^siffror < rot + 1
            const Exakt nedre = Exakt(rot) / (Exakt(t.get_den()) * Exakt(skala));
            const Exakt övre = Exakt(rot + 1) / (Exakt(t.get_den()) * Exakt(skala));
            // With a negative v, ena is the upper end and andra the lower; the order does not
            // matter, as the two are only compared for equality after rounding.
            const Exakt ena = a.u + a.v * nedre, andra = a.u + a.v * övre;
            const Sjusiffrigt x = Avrunda(ena), y = Avrunda(andra);
            // Rounding never reverses order, so when both ends give the same digits and exponent,
            // the true value between them does too.
            if (x.siffror == y.siffror && x.exponent == y.exponent) return x;
            if (siffror > 100000) throw OändligSlinga();
        }
    }
};

// Refuses a result beyond what the graph tool and the doubles take, else
// rounds each coefficient once from its exact value.
Koefficientsvar Färdigt(const std::vector<Sjusiffrigt>& k, QString beskrivning, int kurvtyp) {
    Koefficientsvar svar;
    static const Exakt störst(static_cast<double>(std::numeric_limits<float>::max()));
    static const Exakt minst(static_cast<double>(std::numeric_limits<float>::min()));
    // Every coefficient is checked before the first is converted, so a refused answer carries no
    // coefficients at all. The first one out of range decides which refusal is given.
    for (const Sjusiffrigt& c : k) {
        const Exakt v = abs(Värdet(c));
        if (v > störst) {
            svar.fel = Koefficientfel::Utanför;
            return svar;
        }
        // The limit applies to the rounded value, and an exact 0 is allowed. The smallest normal
        // float, about 1.17549435e-38, itself rounds to 1.175494e-38 and is refused; 1.175495e-38
        // passes.
        if (sgn(v) != 0 && v < minst) {
            svar.fel = Koefficientfel::FörLiten;
            return svar;
        }
    }
    for (const Sjusiffrigt& c : k) svar.koefficienter.push_back(SomDouble(c));
    svar.beskrivning = std::move(beskrivning);
    svar.kurvtyp = kurvtyp;
    return svar;
}

// For the tasks whose coefficients are rational. Task 8 rounds its own through Avrundat and calls
// the form above directly.
Koefficientsvar Färdigt(const std::vector<Exakt>& k, QString beskrivning, int kurvtyp) {
    std::vector<Sjusiffrigt> r;
    for (const Exakt& c : k) r.push_back(Avrunda(c));
    return Färdigt(r, std::move(beskrivning), kurvtyp);
}

Koefficientsvar Vägrat(Koefficientfel fel) {
    Koefficientsvar svar;
    svar.fel = fel;
    return svar;
}

QString T(const Exakt& v) { return Koefficienttext(v); }

}  // namespace

std::optional<Exakt> ExaktTal(const QString& text) {
    const std::optional<QString> s = Rutetalstext(text);
    if (!s) return std::nullopt;
    QString t = *s;
    const bool negativ = t.startsWith(QLatin1Char('-'));
    if (negativ) t.remove(0, 1);
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    // Counts the digits after the point before it is removed: "-0.00001" leaves "000001" with
    // decimaler 5, thus 1 / 10^5, and gets its sign back at the end.
    const long decimaler = punkt < 0 ? 0 : static_cast<long>(t.size() - punkt - 1);
    if (punkt >= 0) t.remove(punkt, 1);
    // A text with no digits left after the sign and the point are taken away counts as 0;
    // mpz_class would throw on an empty string.
    if (t.isEmpty()) t = QStringLiteral("0");
    // The base must be given. By default GMP takes a leading zero as a sign of octal, and "0.25",
    // now "025", would be read as 21.
    Exakt v(mpz_class(t.toStdString(), 10));
    v /= Tiopotens(decimaler);
    return negativ ? Exakt(-v) : v;
}

Tal::Tal(const char* text) {
    const std::optional<Exakt> v = ExaktTal(QString::fromUtf8(text));
    if (!v) throw OgiltigtArgument(QStringLiteral("Inget tal: ") + QString::fromUtf8(text));
    m_v = *v;
}

QString Felmeddelande(Koefficientfel fel) {
    switch (fel) {
    case Koefficientfel::Inget: return {};
    case Koefficientfel::LikaX: return kLikaXMeddelande;
    case Koefficientfel::Utanför: return QStringLiteral("Koefficienterna blir för stora");
    case Koefficientfel::FörLiten: return QStringLiteral("Koefficienterna blir för små");
    }
    return {};
}

QString Koefficienttext(const Exakt& v) { return Positionstext(Avrunda(v)); }

// Negative zero also equals 0 here and is written without a sign.
QString Koefficienttext(double v) { return v == 0 ? QStringLiteral("0") : Rutetext(AvrundaGällande(v, 7)); }

QString Punktpar(const Tal& x, const Tal& y, const QString& öppning) {
    // A semicolon between the two numbers: a comma between two whole
    // numbers reads as a decimal comma ("(1,2)" as 1,2).
    return öppning + T(x.v()) + QStringLiteral(";") + T(y.v()) + QStringLiteral(")");
}

Koefficientsvar LinjeGenomTvåPunkter(const Tal& X1, const Tal& Y1, const Tal& X2, const Tal& Y2) {
    const Exakt &x1 = X1.v(), &y1 = Y1.v(), &x2 = X2.v(), &y2 = Y2.v();
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    // The same divisor serves slope and constant, and the check above keeps it from being 0.
    // Through (1;2) and (3;8), d is -2, k is -6 / -2 = 3 and m is (8 - 6) / -2 = -1.
    const Exakt d = x1 - x2;
    return Färdigt({(y1 - y2) / d, (y2 * x1 - x2 * y1) / d},
                   QStringLiteral("går genom punkterna ") + Punktpar(X1, Y1) + QStringLiteral(" och ") +
                       Punktpar(X2, Y2),
                   7);
}

Koefficientsvar LinjeMedLutning(const Tal& X1, const Tal& Y1, const Tal& K) {
    const Exakt &x1 = X1.v(), &y1 = Y1.v(), &k = K.v();
    return Färdigt({k, y1 - x1 * k},
                   QStringLiteral("går genom punkten ") + Punktpar(X1, Y1) +
                       QStringLiteral(" och har lutningen, k = ") + T(k),
                   7);
}

Koefficientsvar ParabelMedExtrempunkt(const Tal& X1, const Tal& Y1, const Tal& X2, const Tal& Y2) {
    const Exakt &x1 = X1.v(), &y1 = Y1.v(), &x2 = X2.v(), &y2 = Y2.v();
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    // This is y = a(x - x1)^2 + y1 multiplied out, with a fixed by the second point. An extreme
    // point (1;2) and the point (3;10) give d = 4 and 2x^2 - 4x + 4.
    const Exakt d = (x1 - x2) * (x1 - x2);
    return Färdigt({(y2 - y1) / d, (y1 - y2) * 2 * x1 / d,
                    (x1 * x1 * y2 - 2 * x1 * y1 * x2 + x2 * x2 * y1) / d},
                   QStringLiteral("har ") +
                       (y1 >= y2 ? QStringLiteral(" maximipunkt ") : QStringLiteral(" minimipunkt ")) +
                       Punktpar(X1, Y1, QStringLiteral(" i (")) +
                       Punktpar(X2, Y2, QStringLiteral(" och går genom punkten (")),
                   1);
}

Koefficientsvar ParabelMedNollställen(const Tal& X1, const Tal& X2, const Tal& Y) {
    const Exakt &x1 = X1.v(), &x2 = X2.v(), &y = Y.v();
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    // Midway between the zeros (x - x1)(x - x2) is -d / 4, so the factor -4y / d makes the extreme
    // value y. Zeros 1 and 3 with y = 2 give -2x^2 + 8x - 6, which is 2 at x = 2.
    const Exakt d = (x1 - x2) * (x1 - x2);
    return Färdigt({-4 * y / d, 4 * y * (x1 + x2) / d, -4 * x1 * x2 * y / d},
                   QStringLiteral("har nollställena ") + T(x1) + QStringLiteral(" och ") + T(x2) +
                       QStringLiteral(" samt ") +
                       (y >= 0 ? QStringLiteral(" maxvärdet = ") : QStringLiteral(" minvärdet = ")) + T(y),
                   1);
}

Koefficientsvar ParabelGenomTrePunkter(const Tal& X1, const Tal& Y1, const Tal& X2, const Tal& Y2, const Tal& X3,
                                       const Tal& Y3) {
    const Exakt &x1 = X1.v(), &y1 = Y1.v(), &x2 = X2.v(), &y2 = Y2.v(), &x3 = X3.v(), &y3 = Y3.v();
    // Two equal x values leave no parabola through the three points.
    if (x1 == x2 || x1 == x3 || x2 == x3) return Vägrat(Koefficientfel::LikaX);
    // The leading coefficient comes from all three points, then b from the difference between
    // points 2 and 3, then c from point 1, so the order is fixed. Points on one straight line give
    // a exactly 0. For (0;1), (1;2) and (2;5) the result is 1, 0, 1.
    const Exakt a = (y1 * (x2 - x3) + y2 * (x3 - x1) + y3 * (x1 - x2)) / ((x1 - x2) * (x1 - x3) * (x2 - x3));
    const Exakt b = ((x3 * x3 - x2 * x2) * a + y2 - y3) / (x2 - x3);
    const Exakt c = y1 - a * x1 * x1 - b * x1;
    return Färdigt({a, b, c},
                   QStringLiteral("går genom punkterna  ") + Punktpar(X1, Y1, QStringLiteral(" (")) +
                       QStringLiteral(",") + Punktpar(X2, Y2, QStringLiteral("  (")) +
                       Punktpar(X3, Y3, QStringLiteral("  (")),
                   1);
}

Koefficientsvar ParabelMedLutning(const Tal& X1, const Tal& Y1, const Tal& X2, const Tal& K) {
    const Exakt &x1 = X1.v(), &y1 = Y1.v(), &x2 = X2.v(), &k = K.v();
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    // The slope at x1 is k and the vertex lies midway between x1 and x2, so the curve has the
    // height y1 again at x2; that is why the text pairs X2 with Y1. With (0;1), x2 = 4 and k = -4
    // the result is x^2 - 4x + 1.
    const Exakt a = k / (x1 - x2);
    const Exakt b = k - 2 * a * x1;
    const Exakt c = y1 - a * x1 * x1 - b * x1;
    return Färdigt({a, b, c},
                   QStringLiteral("har lutningen ") + T(k) + QStringLiteral(" i ") +
                       Punktpar(X1, Y1, QStringLiteral(" (")) + QStringLiteral(",") +
                       Punktpar(X2, Y1, QStringLiteral(" och går genom ´symmetripunkten´ (")),
                   1);
}

Koefficientsvar TredjegradMedExtrempunkter(const Tal& X1, const Tal& Y1, const Tal& X2, const Tal& Y2) {
    const Exakt &x1 = X1.v(), &y1 = Y1.v(), &x2 = X2.v(), &y2 = Y2.v();
    if (x1 == x2) return Vägrat(Koefficientfel::LikaX);
    // The derivative is 3a(x - x1)(x - x2), and a is set by the difference in height between the
    // points. The cube keeps the sign of x1 - x2, so the points may come in either order. Extreme
    // points (-1;2) and (1;-2) give f = -8 and x^3 - 3x.
    const Exakt f = (x1 - x2) * (x1 - x2) * (x1 - x2);
    const Exakt a = 2 * (y2 - y1) / f;
    const Exakt b = 3 * (y1 - y2) * (x1 + x2) / f;
    const Exakt c = 6 * x1 * x2 * (y2 - y1) / f;
    const Exakt d = (3 * x1 * x2 * x2 * y1 + x1 * x1 * x1 * y2 - 3 * x1 * x1 * x2 * y2 - x2 * x2 * x2 * y1) / f;
    const QString p1 = Punktpar(X1, Y1), p2 = Punktpar(X2, Y2);
    const QString text = y1 > y2 ? QStringLiteral("har maximipunkt i ") + p1 + QStringLiteral(" och minimipunkt i ") + p2
                                 : QStringLiteral("har minimipunkt i ") + p1 + QStringLiteral(" och maximipunkt i ") + p2;
    return Färdigt({a, b, c, d}, text, 10);
}

Koefficientsvar TredjegradMedNollställen(const Tal& X1, const Tal& X2, const Tal& X3, const Tal& YM) {
    const Exakt &x1 = X1.v(), &x2 = X2.v(), &x3 = X3.v(), &ym = YM.v();
    const Exakt B = -(x1 + x2 + x3);
    const Exakt C = x1 * x2 + x1 * x3 + x2 * x3;
    const Exakt D = -x1 * x2 * x3;
    // s = sqrt((B^2 - 3C) / 9), never negative for real zeros; rational
    // where that is the square of a rational.
    Rotfält F;
    // Equal zeros are not refused here. B^2 - 3C is half the sum of the squared differences
    // between the zeros, so t is 0 only when all three coincide.
    F.t = (B * B - 3 * C) / 9;
    Rotfält::Rottal s{0, 1};
    if (sgn(F.t) == 0) {
        s = {0, 0};
    } else if (mpz_perfect_square_p(F.t.get_num_mpz_t()) && mpz_perfect_square_p(F.t.get_den_mpz_t())) {
        // t is in lowest terms, so the roots of its numerator and denominator share no factor and
        // the new fraction needs no reduction. The root goes into u with v = 0, which keeps Genom
        // and Noll valid for a rational root.
        s = {Exakt(mpz_class(sqrt(F.t.get_num())), mpz_class(sqrt(F.t.get_den()))), 0};
    }
    using R = Rotfält::Rottal;
    const R mitt{-B / 3, 0};
    const R xA = F.Plus(mitt, s), xB = F.Plus(mitt, {-s.u, -s.v});
    // Evaluates the monic cubic x^3 + Bx^2 + Cx + D by Horner's scheme, wholly within the field,
    // so a double zero gives exactly 0.
    const auto P = [&](const R& x) {
        R p = F.Plus(x, {B, 0});
        p = F.Plus(F.Gånger(p, x), {C, 0});
        return F.Plus(F.Gånger(p, x), {D, 0});
    };
    // An extreme value that is exactly 0 (a double zero) is replaced before
    // it is divided by, so the other extreme decides the factor.
    const R ersättning{Exakt(1, 1000000), 0};
    const R y{ym, 0};
    const R PA = P(xA), PB = P(xB);
    // kA scales the cubic so that its extreme at xA becomes ym, and vB is what the other extreme
    // then becomes; kB and vA are the same with the roles exchanged.
    const R kA = F.Genom(y, Rotfält::Noll(PA) ? ersättning : PA);
    const R vB = F.Gånger(PB, kA);
    const R kB = F.Genom(y, Rotfält::Noll(PB) ? ersättning : PB);
    const R vA = F.Gånger(PA, kB);
    R k;
    // The extreme farther from the x-axis gets the value ym. Zeros 0, 0, 3 with ym = 4 give PA =
    // -4 and PB = 0, so kA = -1, vB = 0 and vA = -16000000; 4 is not below 0 but is below
    // 16000000, so kA is chosen and the curve is -x^3 + 3x^2, with the value 4 at x = 2.
    if (F.Mindre(y, vB)) k = kB;
    else if (F.Mindre(y, vA)) k = kA;
    else k = F.Mindre(vA, vB) ? kB : kA;
    std::vector<Sjusiffrigt> r;
    for (const Exakt& faktor : {Exakt(1), B, C, D}) r.push_back(F.Avrundat({k.u * faktor, k.v * faktor}));
    return Färdigt(r, QStringLiteral(" "), 10);
}

Koefficientsvar EkvationMedRötter(const std::vector<Tal>& rötter) {
    // Multiplies out (x - r1)(x - r2)...; p[i] is the coefficient of x^(n - i).
    std::vector<Exakt> p{Exakt(1)};
    for (const Tal& r : rötter) {
        p.emplace_back(0);
        // Runs downwards so that p[i - 1] still holds its value from before this root. Roots 2 and
        // 3 take the list from 1 to 1, -2 and then to 1, -5, 6.
        for (std::size_t i = p.size() - 1; i >= 1; --i) p[i] -= r.v() * p[i - 1];
    }
    return Färdigt(p, QString(), 0);
}

Koefficientsvar Funktionsuppgift(int t, const Exakt (&v)[6]) {
    switch (t) {
    case 1: return LinjeGenomTvåPunkter(v[0], v[1], v[2], v[3]);
    case 2: return LinjeMedLutning(v[0], v[1], v[2]);
    case 3: return ParabelMedExtrempunkt(v[0], v[1], v[2], v[3]);
    case 4: return ParabelMedNollställen(v[0], v[1], v[2]);
    case 5: return ParabelGenomTrePunkter(v[0], v[1], v[2], v[3], v[4], v[5]);
    // The values go by box position, not by the name of the box: the slope is taken from the fifth
    // box here, though from the third in task 2, and the fourth is not used.
    case 6: return ParabelMedLutning(v[0], v[1], v[2], v[4]);
    case 7: return TredjegradMedExtrempunkter(v[0], v[1], v[2], v[3]);
    case 8: return TredjegradMedNollställen(v[0], v[1], v[2], v[3]);
    default: return {};
    }
}

Koefficientsvar Ekvationsuppgift(int t, const Exakt (&v)[6]) {
    // An unknown task number gives an empty answer with fel still Inget, so ok() is true although
    // there are no coefficients; Funktionsuppgift does the same.
    if (t < 1 || t > 4) return {};
    return EkvationMedRötter(std::vector<Tal>(v, v + t + 1));
}

void FemKoefficienter(const Koefficientsvar& svar, double (&k)[5]) {
    std::fill(std::begin(k), std::end(k), 0.0);
    const std::size_t n = std::min<std::size_t>(svar.koefficienter.size(), 5);
    for (std::size_t i = 0; i < n; ++i) k[5 - n + i] = svar.koefficienter[i];
}

QString Funktionstext(const double (&k)[5]) {
    QString s = QStringLiteral("y = ");
    bool först = true;
    for (int i = 0; i < 5; ++i) {
        if (k[i] == 0) continue;
        if (först) s += k[i] < 0 ? QStringLiteral("-") : QString();
        else s += k[i] < 0 ? QStringLiteral(" -") : QStringLiteral(" +");
        först = false;
        // The sign is already written, so only the size follows. A coefficient 1 is written out,
        // as in "1x2", unlike in Ekvationstext.
        s += Koefficienttext(std::fabs(k[i]));
        if (i < 4) s += QStringLiteral("x");
        if (i < 3) s += QString::number(4 - i);
    }
    // The zero function.
    if (först) s += QStringLiteral("0");
    return s;
}

Överlämning Graföverlämning(const std::vector<double>& koefficienter) {
    Överlämning ö;
    std::size_t först = 0;
    while (först < koefficienter.size() && koefficienter[först] == 0) ++först;
    // Counts the coefficients left, which is one more than the degree. 0, 3, -1 leaves two and
    // becomes a line.
    const std::size_t grad = koefficienter.size() - först;
    if (grad == 0) return ö;
    // A constant is the line 0x + m.
    const std::size_t antal = std::max<std::size_t>(grad, 2);
    // More than four coefficients give curve type 0, the same answer as for the zero function.
    if (antal > 4) return ö;
    ö.kurvtyp = antal == 2 ? 7 : antal == 3 ? 1 : 10;
    // Copies the last antal coefficients. For a constant this takes in one of the skipped zeros:
    // 0, 0, 5 gives 0, 5. Function results hold two to four coefficients, so there is always a
    // place to step back to.
    for (std::size_t i = 0; i < antal; ++i) ö.koefficienter[i] = koefficienter[koefficienter.size() - antal + i];
    return ö;
}

QString FörMångaSiffror(const QString& ruta) {
    // The arg call with two texts fills both places for %2 and inserts them in one pass, so a
    // percent sign in the box's name is not taken for a place marker.
    return QStringLiteral("Talet i rutan ´´%1´´ har fler än %2 siffror. Skriv det med högst %2 siffror. ")
        .arg(ruta.trimmed(), QString::number(kFlestSiffror));
}

QString Ekvationstext(const std::vector<double>& koefficienter) {
    const int n = static_cast<int>(koefficienter.size()) - 1;
    const auto Potens = [&](int p) {
        if (p == 0) return QString();
        if (p == 1) return QStringLiteral("x");
        return QStringLiteral("x^") + QString::number(p) + QStringLiteral("»");
    };
    // The leading coefficient is never read; the text takes it to be 1, as EkvationMedRötter makes
    // it.
    QString s = QStringLiteral(" ") + Potens(n);
    for (int i = 1; i <= n; ++i) {
        const double c = koefficienter[static_cast<std::size_t>(i)];
        const int p = n - i;
        if (c == 0) continue;
        s += c > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
        // A factor 1 is left out before a power of x but must be written when it is the constant
        // term, where nothing else would stand after the sign.
        if (p == 0 || std::fabs(c) != 1) s += Koefficienttext(std::fabs(c));
        s += Potens(p);
    }
    return s + QStringLiteral(" = 0 ");
}

QString Rottext(const std::vector<Tal>& rötter) {
    QString s = QStringLiteral("Har rötterna ");
    for (std::size_t i = 0; i < rötter.size(); ++i) {
        // The last root is joined with "och" and the earlier ones with commas: "1, 2 och 3".
        if (i > 0) s += i + 1 == rötter.size() ? QStringLiteral(" och ") : QStringLiteral(", ");
        s += T(rötter[i].v());
    }
    return s;
}

}  // namespace zok
