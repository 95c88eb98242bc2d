/*
 * Computes polynomial coefficients, values and roots, and writes the steps of worked solutions as
 * markup. The coefficient finders return their numbers, highest power first, as one text joined by
 * the field separator. The polynomial functions walk from power 5 down to 0 and skip zero
 * coefficients. The pq functions prepare the numbers of v² + pv + q = 0 and write the one row
 * asked for; PqFormeln and PqFormelnExakt share PqRad, while PqFormelnBråk works in checked 16-bit
 * fractions. No state is kept, so rows can be requested in any order.
 */
#include "core/polynom.h"

#include "core/delbarhet.h"
#include "core/formelkod.h"
#include "core/markup.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace zok {

namespace {

const QChar kPlusMinus = Chr(177);             // ±
const QChar kMultiplikationspunkt = Chr(183);  // ·

float Kvot(float täljare, float nämnare) {
    if (nämnare == 0) throw DivisionMedNoll();
    return täljare / nämnare;
}

// Numbers joined by "£".
QString Lista(std::initializer_list<QString> tal) {
    QString s;
    bool först = true;
    for (const QString& t : tal) {
        if (!först) s += fk::Fältskiljare;
        s += t;
        först = false;
    }
    return s;
}

// The first character of a variable argument, or a blank when it is empty.
QChar Variabeltecken(const QString& v) { return v.isEmpty() ? QChar(u' ') : v.front(); }

// x to the power n by repeated multiplication in single precision.
float Potensvärde(float x, int n) {
    float p = 1;
    for (int i = 0; i < n; ++i) p *= x;
    return p;
}

using Koefficienter = std::array<float, 6>;

}  // namespace

// --- Coefficient finders ---------------------------------------------------

QString KoeffAndraGradTopp(float p, float q, float r, float s) {
    // The parabola has its turning point at (p, q) and passes through (r, s), so b = -2pa. Turning
    // point (1, 2) and point (3, 10) give d = 4 and the coefficients 2, -4, 4. Equal p and r throw
    // DivisionMedNoll.
    const float d = (p - r) * (p - r);
    const float a = Kvot(s - q, d);
    const float b = Kvot((q - s) * 2 * p, d);
    const float c = Kvot(p * p * s - 2 * p * q * r + r * q * r, d);
    return Lista({TaltextMedPunkt(a), TaltextMedPunkt(b), TaltextMedPunkt(c)});
}

QString KoeffAndraGradTrePunkter(float x1, float y1, float x2, float y2, float x3, float y3) {
    // The denominator equals (x1 - x2)(x1 - x3)(x2 - x3), so the three x values must differ. With
    // a known, b comes from the difference between points 2 and 3, and c from point 1. Points (0,
    // 1), (1, 3), (2, 7) give 1, 1, 1.
    const float a = Kvot(
        x3 * y2 + x2 * y1 - x3 * y1 - x2 * y3 - x1 * y2 + x1 * y3,
        x1 * x1 * x2 - x1 * x1 * x3 + x2 * x2 * x3 - x3 * x3 * x2 + x3 * x3 * x1 - x2 * x2 * x1);
    const float b = Kvot((x3 * x3 - x2 * x2) * a + (y2 - y3), x2 - x3);
    const float c = y1 - a * x1 * x1 - b * x1;
    return Lista({Punkttext(a), Punkttext(b), Punkttext(c)});
}

QString KoeffTredjeGradExtrem(float p, float q, float r, float s) {
    const float f = (p - r) * (p - r) * (p - r);
    // The extreme points are (p, q) and (r, s): the derivative is 6(s - q)/f · (x - p)(x - r),
    // zero at both. Extremes (1, 5) and (3, 1) give f = -8 and the coefficients 1, -6, 9, 1.
    const float a = Kvot(2 * (s - q), f);
    const float b = Kvot(3 * (q - s) * (p + r), f);
    const float c = Kvot(6 * p * r * (s - q), f);
    const float d = Kvot(3 * p * q * r * r + p * p * p * s - 3 * p * p * r * s - q * r * r * r, f);
    return Lista({TaltextMedPunkt(a), TaltextMedPunkt(b), TaltextMedPunkt(c), TaltextMedPunkt(d)});
}

QString KoeffTredjeGradRötter(float x1, float x2, float x3, float k) {
    const float B = -(x1 + x2 + x3);
    const float C = x1 * x2 + x1 * x3 + x2 * x3;
    const float D = -x1 * x2 * x3;
    const float radikand = (B * B - 3 * C) / 9;
    if (radikand < 0)
        throw OgiltigtArgument(QStringLiteral("KoeffTredjeGradRötter: inga extrempunkter"));
    const double w = std::sqrt(static_cast<double>(radikand));
    const double e1 = -B / 3.0 + w;
    const double e2 = -B / 3.0 - w;
    const auto g = [&](double x) { return x * x * x + B * x * x + C * x + D; };
    const double g1 = g(e1);
    const double g2 = g(e2);
    // An extreme value of 0 means that roots coincide there, and then no factor can lift that
    // extreme to k.
    if (g1 == 0 || g2 == 0) throw DivisionMedNoll();
    const float f1 = CSng(k / g1);
    const float m1 = CSng(g2 * f1);
    const float f2 = CSng(k / g2);
    const float m2 = CSng(g1 * f2);

    // f1 gives the first extreme the value k, f2 the second; m1 and m2 are what the other extreme
    // then gets. The factor chosen leaves the other extreme no further from the x-axis than k.
    // Roots 0, 3, 8 have extreme values -36 and about 14.8; with k = 72, f1 = -2 turns them into
    // 72 and about -29.6, so F = -2.
    float F = 0;
    const bool test1 = std::fabs(k) < std::fabs(m1);
    const bool test2 = std::fabs(k) < std::fabs(m2);
    if (test1) F = f2;
    if (test2) F = f1;
    if (!test1 && !test2) F = std::fabs(m1) > std::fabs(m2) ? f2 : f1;
    return Lista({Taltext(F), Taltext(B * F), Taltext(C * F), Taltext(D * F)});
}

QString TredjegradsHjälp(float a, float u, float v, float k) {
    const float b = -3 * u * a;
    // The point of inflection is put at (u, v), and k sets the slope there. When b is not 0, k = 1
    // makes the tangent level, a smaller k gives two extreme points and a larger k none. a = 1, u
    // = 2, v = 5, k = 1 gives 1, -6, 12, -3.
    const float c = Kvot(k * b * b, 3 * a);
    const float d = v - a * u * u * u - b * u * u - c * u;
    return Lista({Taltext(a), Taltext(b), Taltext(c), Taltext(d)});
}

// --- Polynomial value and texts ----------------------------------------------

float PolynomVärde(float x, float a0, float a1, float a2, float a3, float a4, float a5) {
    const Koefficienter a{a0, a1, a2, a3, a4, a5};
    float summa = 0;
    for (int n = 5; n >= 0; --n)
        if (a[n] != 0) summa += a[n] * Potensvärde(x, n);
    return summa;
}

QString PolynomBeräknatTermerKvar(float x, float a0, float a1, float a2, float a3, float a4,
                                  float a5) {
    const Koefficienter a{a0, a1, a2, a3, a4, a5};
    QString s;
    bool först = true;
    for (int n = 5; n >= 0; --n) {
        if (a[n] == 0) continue;
        const float t = a[n] * Potensvärde(x, n);
        if (först)
            s += t < 0 ? QStringLiteral("-") : QString();
        else
            s += t < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        s += Taltext(std::fabs(t));
        först = false;
    }
    return s;
}

QString PolynomBeräknatParenteserKvar(bool PlusIParentes, float x, float a0, float a1, float a2,
                                      float a3, float a4, float a5) {
    const Koefficienter a{a0, a1, a2, a3, a4, a5};
    QString s;
    bool först = true;
    for (int n = 5; n >= 0; --n) {
        const float c = a[n];
        if (c == 0) continue;
        // The sign outside is the coefficient's, while a sign coming from the power stays inside
        // the brackets: 3x² + 5x - 1 at x = -2 gives "12 + (-10) - 1", where
        // PolynomBeräknatTermerKvar gives "12 - 10 - 1". The constant has no x and never gets
        // brackets.
        const float t = std::fabs(c) * Potensvärde(x, n);
        if (först)
            s += c < 0 ? QStringLiteral("-") : QString();
        else
            s += c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        if (n >= 1 && t < 0)
            s += Txt("(-", Taltext(std::fabs(t)), ")");
        else if (n >= 1 && PlusIParentes)
            s += Txt("(+", Taltext(t), ")");
        else
            s += Taltext(t);
        först = false;
    }
    return s;
}

QString PolynomErsatt(bool Hakparenteser, float x, float a0, float a1, float a2, float a3, float a4,
                      float a5) {
    const Koefficienter a{a0, a1, a2, a3, a4, a5};
    const QString xtext = x < 0 ? MedParentes(Taltext(x)) : Taltext(x);
    QString s;
    bool först = true;
    for (int n = 5; n >= 0; --n) {
        const float c = a[n];
        if (c == 0) continue;
        const float belopp = std::fabs(c);
        if (först)
            s += c < 0 ? QStringLiteral("-") : QString();
        else
            s += c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        // Square brackets go only round a product of two or more factors: 3x² - x + 4 at x = -2
        // gives "[3·(-2)·(-2)] - (-2) + 4".
        const bool hak = Hakparenteser && (n > 1 || (n == 1 && belopp != 1));
        if (hak) s += QStringLiteral("[");
        bool koeffSkriven = false;
        if (belopp != 1) {
            s += Taltext(belopp);
            koeffSkriven = true;
        } else if (n == 0) {
            s += QStringLiteral("1");
        }
        for (int i = 1; i <= n; ++i) {
            if (koeffSkriven || i > 1) s += kMultiplikationspunkt;
            s += xtext;
        }
        if (hak) s += QStringLiteral("]");
        först = false;
    }
    return s;
}

// --- Quadratic equations ----------------------------------------------------------

QString AndragradsRötter(double a, double b, double c) {
    if (a == 0) return QStringLiteral("Ingen andragradare");
    const double p = b / a;
    const double q = c / a;
    const double D = p * p / 4 - q;
    if (D < 0) return QStringLiteral("Inga reella rötter");
    // The larger root comes first and a double root is given twice: 2, -10, 12 gives p = -5, q =
    // 6, D = 0.25 and the roots 3 and 2. The early returns are plain messages, which a caller must
    // tell apart from a list.
    const double x1 = -p / 2 + std::sqrt(D);
    const double x2 = -p / 2 - std::sqrt(D);
    return Lista({Taltext(x1), Taltext(x2)});
}

namespace {

// A number with n significant figures, zeros at the end of the fraction dropped.
QString Gällande(double z, int n) { return TaBortSlutnollor(TillGällande(z, n)); }

}  // namespace

namespace {

// The numbers of a pq solution of v² + pv + q = 0: p/2, p²/4, the
// discriminant and its root (the root only when the discriminant is not
// negative).
struct PqTal {
    double p, q, halvP, kvadrat, D, rot;
};

// Each row goes one step further: 1 inserts p and q, 2 works out the half and the square, 3 the
// discriminant, 4 the root, 5 and 6 the two solutions. For v² - 6v + 8 = 0, row 2 has 9 - 8 under
// the root, row 3 has 1, row 4 is 3 ± 1, and the solutions are 4 and 2.
QString PqRad(Byte rad, const QString& Variabel, const PqTal& t, bool Exakt) {
    const QChar v = Variabeltecken(Variabel);
    const QString R = Exakt ? QStringLiteral(" = ") : QStringLiteral(" ~ ");
    const double p = t.p, q = t.q;
    const QString rot = Txt(" ", kPlusMinus, " ", fk::RotStart, " ");  // " ± ® "

    switch (rad) {
        case 1:
            return Txt(v, " = - ", p < 0 ? "(- " : "", fk::BråkStart, Gällande(std::fabs(p), 6),
                       fk::BråkStreck, "2", fk::BråkSlut, p < 0 ? ")" : "", rot, "(", fk::BråkStart,
                       p < 0 ? "-" : "", Gällande(std::fabs(p), 6), fk::BråkStreck, "2",
                       fk::BråkSlut, ")", fk::ExpStart, "2", fk::ExpSlut, " - ", q < 0 ? "(- " : "",
                       Gällande(std::fabs(q), 6), q < 0 ? ")" : "", fk::RotSlut);
        case 2:
            return Txt(v, " = ", p > 0 ? "- " : "", Gällande(std::fabs(t.halvP), 6), rot,
                       Gällande(t.kvadrat, 6), q > 0 ? " - " : " + ", Gällande(std::fabs(q), 6),
                       fk::RotSlut);
        case 3:
            return Txt(v, " = ", p > 0 ? "- " : "", Gällande(std::fabs(t.halvP), 6), rot,
                       Gällande(t.D, 6), fk::RotSlut);
        case 4:
            if (t.D < 0) return QStringLiteral("Inga reella rötter");
            return Txt(v, R, p > 0 ? "- " : "", Gällande(std::fabs(t.halvP), 4), " ", kPlusMinus, " ",
                       Gällande(t.rot, 4));
        case 5:
        case 6: {
            if (t.D < 0) return {};
            const double x = rad == 5 ? -t.halvP + t.rot : -t.halvP - t.rot;
            return Txt(v, fk::IndexStart, rad == 5 ? "1" : "2", fk::IndexSlut, " ", R,
                       Exakt ? Gällande(x, 4) : TillGällande(x, 3));
        }
        default:
            return {};
    }
}

}  // namespace

QString PqFormeln(double Rad, const QString& Variabel, float p, float q, bool Exakt) {
    const float halvP = p / 2;
    const float kvadrat = p * p / 4;
    const float D = kvadrat - q;
    // A negative discriminant gets root 0 instead of NaN; PqRad reads the root only after testing
    // D.
    const double rot = D < 0 ? 0.0 : std::sqrt(static_cast<double>(D));
    return PqRad(CByte(Rad), Variabel, {p, q, halvP, kvadrat, D, rot}, Exakt);
}

QString PqFormelnExakt(double Rad, const QString& Variabel, long long pHundradelar, long long qHundradelar) {
    // Every number of the rows in millionths: p/2 = pH/200, p²/4 = pH²/40000,
    // q = qH/100. A whole count of millionths turns into the double nearest
    // to it, whose decimal text is the exact decimal, so the rounding of the
    // rows works on the true digits.
    const auto Tal = [](long long miljondelar) { return static_cast<double>(miljondelar) / 1e6; };
    const long long halvP = pHundradelar * 5000;
    // p = 2.5 comes in as 250 and gives the half 1250000 and the square 1562500 millionths. For
    // the square to fit in 64 bits, pHundradelar must stay below about 600 million in size.
    const long long kvadrat = pHundradelar * pHundradelar * 25;
    const long long q = qHundradelar * 10000;
    const long long D = kvadrat - q;
    double rot = 0;
    if (D >= 0) {
        // The root in thousandths when D is a perfect square in millionths,
        // otherwise the nearest double.
        auto r = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(D))));
        while (r * r > D) --r;
        while ((r + 1) * (r + 1) <= D) ++r;
        // The loops have made r the whole part of the root, whatever rounding the double root had,
        // so r * r == D is an exact test. D = 62500 gives r = 250 and the root 0.25.
        rot = r * r == D ? static_cast<double>(r) / 1e3 : std::sqrt(Tal(D));
    }
    return PqRad(CByte(Rad), Variabel,
                 {static_cast<double>(pHundradelar) / 100, static_cast<double>(qHundradelar) / 100, Tal(halvP),
                  Tal(kvadrat), Tal(D), rot},
                 true);
}

namespace {

// "ß" t "÷" n "¶", or t alone when n is 1.
QString BråkEllerTal(Heltal t, Heltal n) { return n == 1 ? Heltalstext(t) : BlandadForm(0, t, n); }

// A root of the solution over its denominator: sign noted, reduced.
struct Rot {
    bool negativ = false;
    QString text;
};

Rot Förkortad(Heltal täljare, Heltal nämnare) {
    // -6/4 comes back as negativ with the text of 3/2; the sign is kept out so that the row can
    // place it before the fraction. nämnare must be positive.
    Rot r;
    r.negativ = täljare < 0;
    Heltal t = TillHeltal(std::abs(static_cast<long>(täljare)));
    Heltal n = nämnare;
    // SGF takes 0 as sharing nothing; a zero root is written 0.
    const Heltal g = t == 0 ? n : SGF(t, n);
    t = Kvot16(t, g);
    n = Kvot16(n, g);
    r.text = BråkEllerTal(t, n);
    return r;
}

Heltal Abs16(double v) { return TillHeltal(std::abs(static_cast<long>(CInt(v)))); }

}  // namespace

QString PqFormelnBråk(double Rad, const QString& Variabel, double pTäljare, double pNämnare,
                      double qTäljare, double qNämnare) {
    const Byte rad = CByte(Rad);
    if (rad > 8) return {};
    const QChar v = Variabeltecken(Variabel);

    // The sign is read from the product of numerator and denominator, so a minus may stand in
    // either. A product beyond 16 bits throws Överflöde, even for row 0.
    const bool P = Gånger16(CInt(pTäljare), CInt(pNämnare)) < 0;
    const bool Q = Gånger16(CInt(qTäljare), CInt(qNämnare)) < 0;
    const Heltal pT = Abs16(pTäljare), pN = Abs16(pNämnare);
    const Heltal qT = Abs16(qTäljare), qN = Abs16(qNämnare);

    const QString pText =
        pN == 1 ? (pT == 1 ? QString() : Heltalstext(pT)) : BlandadForm(0, pT, pN);
    const QString qText = qN == 1 ? Heltalstext(qT) : BlandadForm(0, qT, qN);
    // Half of p without a needless common factor: an even numerator is halved, otherwise the
    // denominator is doubled. 6/5 gives 3/5 and 3/2 gives 3/4.
    const Heltal hT = pT % 2 == 0 ? Kvot16(pT, 2) : pT;
    const Heltal hN = pT % 2 == 0 ? pN : Gånger16(2, pN);
    const QString hText = BråkEllerTal(hT, hN);
    // pText is empty when p is 1, as a coefficient 1 is not written before the variable, but the
    // half still needs its digit: "1/2".
    const QString pHalvText =
        Txt(P ? "- " : "", pT == 1 && pN == 1 ? QStringLiteral("1") : pText, "/2");
    const Heltal sT = Gånger16(hT, hT);
    const Heltal sN = Gånger16(hN, hN);
    const QString sText = BråkEllerTal(sT, sN);
    const QString plusMinus = Txt(" ", kPlusMinus, " ");
    const QString rotStart = Txt(fk::RotStart, " ");

    switch (rad) {
        case 0:
            return Txt(v, fk::ExpStart, "2", fk::ExpSlut, P ? " - " : " + ", pText, v,
                       Q ? " - " : " + ", qText, " = 0");
        case 1:
            return Txt(v, " =", " - ", P ? "(" : "", pHalvText, P ? ")" : "", plusMinus, rotStart,
                       "(", pHalvText, ")", fk::ExpStart, "2", fk::ExpSlut, " ",
                       Q ? " -(- " : " - ", qText, Q ? ")" : "", fk::RotSlut);
        case 2:
            return Txt(v, " = ", P ? "" : "- ", hText, plusMinus, rotStart, sText,
                       Q ? " + " : " - ", qText, fk::RotSlut);
        default:
            break;
    }

    // From here p²/4 and q share the denominator L, so the discriminant is DT/L. With p = 3/2 and
    // q = 1/2 the square is 9/16, q becomes 8/16 and DT is 1.
    const Heltal L = MGN(sN, qN);
    const Heltal s2T = Gånger16(sT, Kvot16(L, sN));
    const Heltal q2T = Gånger16(qT, Kvot16(L, qN));
    if (rad == 3)
        return Txt(v, " = ", P ? "" : "- ", hText, plusMinus, rotStart, BråkEllerTal(s2T, L),
                   Q ? " + " : " - ", BråkEllerTal(q2T, L), fk::RotSlut);

    const Heltal DT = Q ? Plus16(s2T, q2T) : Minus16(s2T, q2T);
    if (rad == 4)
        return Txt(v, " = ", P ? "" : "- ", hText, plusMinus, rotStart, BråkEllerTal(DT, L),
                   fk::RotSlut);

    if (DT < 0) return QStringLiteral("Inga reella rötter");
    if (rad == 5) {
        const QString rotAvD = L > 1 ? Txt(fk::BråkStart, rotStart, DT, fk::RotSlut, fk::BråkStreck,
                                           rotStart, L, fk::RotSlut, fk::BråkSlut)
                                     : Txt(rotStart, DT, fk::RotSlut);
        return Txt(v, " = ", P ? "" : "- ", hText, plusMinus, rotAvD);
    }

    // Rows 6 to 8 presuppose that DT and L are perfect squares, as CInt rounds any other root to a
    // whole number. DT = 1 and L = 16 give the root 1/4.
    const Heltal rT = CInt(std::sqrt(static_cast<double>(DT)));
    const Heltal rN = CInt(std::sqrt(static_cast<double>(L)));
    if (rad == 6) {
        const QString enkel =
            L > 1 ? Txt(fk::BråkStart, rT, fk::BråkStreck, " ", rN, fk::BråkSlut) : Heltalstext(rT);
        return Txt(v, " = ", P ? "" : "- ", hText, plusMinus, enkel);
    }
    // x = -p/2 ± root: half of p and the root brought to one denominator
    // before they are added (hN and rN differ whenever q's denominator has a
    // factor that p's half has not).
    const Heltal M = MGN(hN, rN);
    // For x² + x + 2/9 = 0 half of p is 1/2 and the root 1/6. M = 6 makes them 3/6 and 1/6, so x1
    // = -2/6 and x2 = -4/6, which Förkortad reduces to -1/3 and -2/3.
    const Heltal hM = Gånger16(hT, Kvot16(M, hN));
    const Heltal rM = Gånger16(rT, Kvot16(M, rN));
    if (rad == 7) {
        const Rot x1 = Förkortad(P ? Plus16(rM, hM) : Minus16(rM, hM), M);
        return Txt(v, fk::IndexStart, "1", fk::IndexSlut, " = ", x1.negativ ? "-" : "", x1.text);
    }
    const Rot x2 =
        Förkortad(P ? Minus16(hM, rM) : TillHeltal(-static_cast<long>(Plus16(hM, rM))), M);
    return Txt(v, fk::IndexStart, "2", fk::IndexSlut, " ", "= ", x2.negativ ? "- " : "", x2.text);
}

// --- Logarithm and root test ----------------------------------------------------------

bool RotÄrJämn(double x) {
    if (!(x >= 0)) throw OgiltigtArgument(QStringLiteral("RotÄrJämn: negativt tal"));
    // Asks whether the root has at most four significant figures: it is rounded to four, squared
    // again and compared with x on the first eight digits, where a difference of 2 in the last
    // place is let through. x = 2.25 gives 1.5 and matches; x = 2 gives 1.414, whose square
    // 1.999396 does not.
    const double r = LäsTal(KommaTillpunkt(TillGällande(std::sqrt(x), 4)));
    const auto åttaSiffror = [](const QString& siffror) {
        long long v = 0;
        for (int i = 0; i < 8; ++i)
            v = v * 10 + (i < siffror.size() ? siffror.at(i).digitValue() : 0);
        return v;
    };
    return std::llabs(åttaSiffror(TalSiffror(x, false)) - åttaSiffror(TalSiffror(r * r, false))) <=
           2;
}

double log10(double x) {
    // Written as a negated test so that NaN, which fails every comparison, is refused along with
    // zero and negative numbers.
    if (!(x > 0))
        throw OgiltigtArgument(QStringLiteral("Logaritmen är bara definierad för positiva tal"));
    return std::log(x) / std::log(10.0);
}

}  // namespace zok
