// Equations whose fractions have binomial numerators over number
// denominators, cleared with the MGN: three fractions with plus signs
// (type 22), three fractions against 0 (23), a number, a binomial fraction
// with a minus sign, an x-term and a second binomial fraction (24).

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

#include <cstdlib>

namespace zok {

using namespace ekvationermednamnare;

namespace {

// A coefficient left out when it is 1.
QString Utan1(long v) { return v == 1 ? QString() : QString::number(v); }
// The sign that joins two terms; the caller prints the magnitude beside it with std::labs. Zero
// would come out as a minus, so Nr24 only passes values it has drawn as nonzero.
const char* Tecken(long v) { return v > 0 ? " + " : " - "; }

}  // namespace

// The first title is plain text. The second sets the same equation with the ß, ÷ and ¶ fraction
// marks, so a change to one has to be made in the other as well.
constexpr Uppgiftshuvud kNr22 = MedListrubrik(
    Huvudet("Lös ekv  (2x -3)/4 + 1/3 = 5x/6 ", 7, "C",
            "Ekvation med tre bråk med olika tal i nämnarna. Täljarna är resp. binom, x-term och tal. Plus framför "
            "alla bråken.  "),
    "Lös ekv  ß2x -3÷4¶ + ß1÷3¶ = ß5x÷6¶ ");
constexpr Uppgiftshuvud kNr23 = MedListrubrik(
    Huvudet("Lös  (2x -3)/ 4 - 3x/3  + 5/6 = 0", 7, "C",
            "Ekvation med tre bråk. Ett av dem med binom i täljaren, ett med x-term i täljaren och ett med bara tal. "
            "Plus framför binombråket.  "),
    "Lös ekv.  ß2x -3÷ 4¶ - ß3x÷3¶  + ß5÷6¶ = 0");
constexpr Uppgiftshuvud kNr24 = MedListrubrik(
    Huvudet("Lös 2 - (x-4)/4 = 2x + (2-5x)/5 ", 8, "C",
            "Ekvation med 4 termer varav två är binom, det ena med minus framför. De två nämnarna är tal.  \n"
            "Svaret alltid i exakt decimalform. "),
    "Lös ekv 2 - ßx-4÷4¶ = 2x + ß2-5x÷5¶ ");

void frmEkvationerMedNämnare::Nr22(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr22)) return;
    long M;
    // Three different divisors above 1 are needed below. A prime has only itself, and 9 and 25
    // have only two (3, 9 and 5, 25), so with any of these the draw of d3 could never end. M = 6
    // just suffices with 2, 3 and 6.
    do M = SH(6, 40, 9, 25);
    while (Primtal(M));
    long d1, d2, d3;
    do d1 = SH(2, M);
    while (M % d1 != 0);
    do d2 = SH(2, M, d1);
    while (M % d2 != 0);
    do d3 = SH(2, M, d1, d2);
    while (M % d3 != 0);
    // L divides M but can be smaller: 2, 3 and 6 drawn from M = 12 give L = 6.
    const long L = MGN(d1, d2, d3);
    const QString v = Bokstav();
    const long a = SH(1, 5);
    long b;
    do b = SH(-5, 5, 0);
    while (SGF(a, b) != 1);
    // The sign of the whole first fraction is carried by d1. It is set after L, which is built
    // from positive denominators, and before c, whose loop condition needs the signed d1.
    if (SH(1, 2) == 1) d1 = -d1;
    long c;
    // a/d1 + c/d2 = 0 exactly when a·d2 + c·d1 = 0.
    do c = SH(-5, 5, 0);
    while (SGF(c, d2) != 1 || a * d2 + c * d1 == 0);
    long e;
    do e = SH(-5, 5, 0);
    while (SGF(e, d2) != 1);
    const long ad1 = std::labs(d1);
    const long m1 = L / ad1, m2 = L / d2, m3 = L / d3;
    // Everything times L, with the equation read as px + q + rx + s = 0, hence Kx = N. The
    // products come before the divisions, which are then exact because L is a multiple of each
    // denominator. Example: (2x - 3)/4 - 5x/6 + 1/3 = 0 has L = 12, p = 6, q = -9, r = -10, s = 4,
    // so K = -4, N = 5 and x = -5/4.
    const long p = L * a / d1, q = L * b / d1, r = L * c / d2, s = L * e / d3;
    const long K = p + r, N = -(q + s);
    const QString binom = Txt(Utan1(a), v, b < 0 ? " - " : " + ", std::labs(b));
    // The fractions appear in three stages: as asked, multiplied by L, and with the denominators
    // cancelled. All three hold magnitudes only; the signs of d1, c and e are expressed by which
    // side a fraction stands on.
    const QString fråga[3] = {Txt("ß", binom, "÷", ad1, "¶"), Txt("ß", Utan1(std::labs(c)), v, "÷", d2, "¶"),
                              Txt("ß", std::labs(e), "÷", d3, "¶")};
    const QString skalad[3] = {Txt("ßÓ", L, "Ò·(", binom, ")÷", ad1, "¶"),
                               Txt("ßÓ", L, "Ò·", Utan1(std::labs(c)), v, "÷", d2, "¶"),
                               Txt("ßÓ", L, "Ò·", std::labs(e), "÷", d3, "¶")};
    const QString förkortad[3] = {Txt(m1, "·(", binom, ")"), Txt(m2, "·", Utan1(std::labs(c)), v),
                                  Txt(m3, "·", std::labs(e))};
    // One bit per negative fraction, plus 1. A negative fraction is moved across the equals sign,
    // which leaves a plus in front of every fraction. With only c negative the layout is 3: first
    // + third = second.
    const int layout = 1 + (d1 < 0 ? 4 : 0) + (c < 0 ? 2 : 0) + (e < 0 ? 1 : 0);
    // Shared by the question and the first two solution lines, so a fraction keeps its side from
    // one line to the next.
    const auto rad = [layout](const QString* t) {
        switch (layout) {
            case 1: return Txt("#", t[0], " + ", t[1], " + ", t[2], " = 0 #");
            case 2: return Txt("#", t[0], " + ", t[1], " = ", t[2], "#");
            case 3: return Txt("#", t[0], " + ", t[2], " = ", t[1], "#");
            case 4: return Txt("#", t[0], " = ", t[1], " + ", t[2], "#");
            case 5: return Txt("#", t[1], " + ", t[2], " = ", t[0], "#");
            case 6: return Txt("#", t[1], " = ", t[0], " + ", t[2], "#");
            case 7: return Txt("#", t[2], " = ", t[0], " + ", t[1], "#");
            default: return Txt("# 0 = ", t[0], " + ", t[1], " + ", t[2], "#");
        }
    };
    const QString lik = QStringLiteral("=");
    Termlista ut;
    // The brackets are multiplied out here. The cases must follow the same sides and order as rad:
    // a term on the right gets its sign reversed, and both p and q flip when the binomial stands
    // there. Et(0, lik) is the equals sign.
    switch (layout) {
        case 1: ut = {{Et(int(p), v), Et(int(q)), Et(int(r), v), Et(int(s)), Et(0, lik)}}; break;
        case 2: ut = {{Et(int(p), v), Et(int(q)), Et(int(r), v), Et(0, lik), Et(int(-s))}}; break;
        case 3: ut = {{Et(int(p), v), Et(int(q)), Et(int(s)), Et(0, lik), Et(int(-r), v)}}; break;
        case 4: ut = {{Et(int(p), v), Et(int(q)), Et(0, lik), Et(int(-r), v), Et(int(-s))}}; break;
        case 5: ut = {{Et(int(r), v), Et(int(s)), Et(0, lik), Et(int(-p), v), Et(int(-q))}}; break;
        case 6: ut = {{Et(int(r), v), Et(0, lik), Et(int(-p), v), Et(int(-q)), Et(int(-s))}}; break;
        case 7: ut = {{Et(int(s)), Et(0, lik), Et(int(-p), v), Et(int(-q)), Et(int(-r), v)}}; break;
        default: ut = {{Et(0, lik), Et(int(-p), v), Et(int(-q)), Et(int(-r), v), Et(int(-s))}}; break;
    }
    // In layouts 5 and 6 the second fraction is the x-term already on the left, so it leads the
    // collected line too.
    const bool rFörst = layout == 5 || layout == 6;
    const Termlista samlad = rFörst ? Termlista{{Et(int(r), v), Et(int(p), v), Et(0, lik), Et(int(-q)), Et(int(-s))}}
                                    : Termlista{{Et(int(p), v), Et(int(r), v), Et(0, lik), Et(int(-q)), Et(int(-s))}};
    QString lösning = Txt("MGN = ", L, NyRad(), rad(skalad), NyRad(), rad(förkortad), NyRad(), "#", EkvationAv(ut),
                          "#", NyRad(), "#", EkvationAv(samlad), "#", NyRad());
    // With K = 1 there is nothing to divide by, and the answer line completes the sum. K cannot be
    // 0, because the loop for c rejects x-terms that cancel.
    if (K != 1)
        lösning += Txt("#", EkvationAv({{Et(int(K), v), Et(0, lik), Et(int(N))}}), "#", NyRad(), "#", v, " = ß", N, "÷", K,
                       "¶#", NyRad());
    QString svar = Txt("ÓSvar:Ò #Ó", v, " = ", Bråk(N, K), "Ò#");
    // The decimal form is added only when the reduced denominator is listed; each of these ends
    // within three decimals, as 1/8 = 0.125 and 1/40 = 0.025. Denominator 1 is left out, since a
    // whole answer needs no second form. N = 5, K = -4 reduces to denominator 4 and gets one.
    if (N != 0 && Bland(std::labs(K / SGF(N, K)), {2, 4, 5, 8, 10, 20, 25, 40, 50}))
        svar += Txt(" #(Ó", v, " = ", Decimalt(N, K), "Ò)#", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), rad(fråga), NyRad()), lösning + svar, svar, 6, 18);
}

void frmEkvationerMedNämnare::Nr23(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr23)) return;
    const QString v = Bokstav();
    long g[3], e[4], h[3], p[4], L, Kx, Kc;
    int pass = 0;
    for (;;) {
        ++pass;
        // Three different denominators, redrawn until their MGN is at most 50, which keeps the
        // multiplied numbers small.
        do {
            g[0] = SH(2, 9);
            g[1] = SH(2, 9, g[0]);
            g[2] = SH(2, 9, g[0], g[1]);
            L = MGN(g[0], g[1], g[2]);
        } while (L > 50);
        // Each numerator is nonzero, smaller than its denominator in size and without a common
        // factor, so the fractions cannot be reduced.
        for (int k = 0; k < 3; ++k) {
            do e[k] = SH(1 - g[k], g[k] - 1, 0);
            while (SGF(e[k], g[k]) != 1);
        }
        e[3] = SH(-6, 6, 0);
        // h[k] is the factor left when L is divided by denominator k. The binomial's constant e[3]
        // shares the second denominator and is therefore scaled by h[1] as well. For x/3 + (-x +
        // 2)/4 + 5/6 = 0, L = 12 and h = 4, 3, 2; p = 4, -3, 10, 6 gives Kx = 1 and Kc = -16.
        for (int k = 0; k < 3; ++k) h[k] = L / g[k], p[k] = h[k] * e[k];
        p[3] = h[1] * e[3];
        Kx = p[0] + p[1];
        Kc = -(p[2] + p[3]);
        if ((KanSkrivasDecimalt(std::fabs(static_cast<double>(Kc) / Kx), 3) && L < 50 && Kc != 0) || pass > 1000)
            break;
    }
    // The sign inside the binomial is relative to its x-term. If e[1] is negative the fraction
    // moves to the other side and both terms flip: (-x + 2)/4 is shown there as (x - 2)/4.
    const char* inre = e[3] * e[1] < 0 ? " - " : " + ";
    const QString x1 = Txt(Utan1(std::labs(e[0])), v), x2 = Txt(Utan1(std::labs(e[1])), v, inre, std::labs(e[3]));
    const QString A[3] = {Txt("ß", x1, "÷", g[0], "¶ "), Txt("ß", x2, "÷", g[1], "¶ "),
                          Txt("ß", std::labs(e[2]), "÷", g[2], "¶")};
    const QString B[3] = {Txt("ßÓ", L, "·Ò", x1, "÷", g[0], "¶ "), Txt("ßÓ", L, "·Ò(", x2, ")÷", g[1], "¶ "),
                          Txt("ßÓ", L, "·Ò", std::labs(e[2]), "÷", g[2], "¶")};
    const QString C[3] = {Txt("ß", h[0], "·", x1, "÷", 1, "¶ "), Txt("ß", h[1], "·(", x2, ")÷", 1, "¶ "),
                          Txt("ß", h[2], "·", std::labs(e[2]), "÷", 1, "¶")};
    const QString x2p = Txt(Utan1(std::labs(p[1])), v, inre, std::labs(p[3]));
    // D keeps the bracket after multiplying in, F drops it. No sign changes between them, because
    // sidor puts only plus signs before the parts.
    const QString D[3] = {Txt(Utan1(std::labs(p[0])), v), Txt("(", x2p, ")"), QString::number(std::labs(p[2]))};
    const QString F[3] = {D[0], x2p, D[2]};
    // Positive parts go left and negative ones right, by the signs in e, so every stage from A to
    // F is split alike. An empty side is written as 0.
    const auto sidor = [&e](const QString* Z) {
        QString vä, hö;
        int positiva = 0;
        for (int k = 0; k < 3; ++k) {
            QString& sida = e[k] > 0 ? vä : hö;
            if (!sida.isEmpty()) sida += QStringLiteral(" + ");
            sida += Z[k];
            if (e[k] > 0) ++positiva;
        }
        if (positiva == 0) return Txt("0 = ", hö);
        if (positiva == 3) return Txt(vä, " = 0 ");
        return Txt(vä, " = ", hö);
    };
    const QString lik = QStringLiteral("=");
    QString lösning = Txt("MGN = ", L, NyRad(), "#", sidor(B), "#", NyRad(), "#", sidor(C), "#", NyRad(), "#",
                          sidor(D), "#", NyRad(), "#", sidor(F), "#", NyRad(), "#",
                          EkvationAv({{Et(int(p[0]), v), Et(int(p[1]), v), Et(0, lik), Et(int(-p[2])), Et(int(-p[3]))}}), "#",
                          NyRad(), "#", EkvationAv({{Et(int(Kx), v), Et(0, lik), Et(int(Kc))}}), "#", NyRad());
    // For Kx = -1 only the minus is written in the numerator, giving -x rather than -1x.
    if (Kx != 1)
        lösning += Txt("#ß", Kx == -1 ? QStringLiteral("-") : QString::number(Kx), v, "÷", Kx, "¶ = ß", Kc, "÷", Kx,
                       "¶#", NyRad());
    QString svar = Txt("ÓSvar:Ò #Ó", v, " = ", Bråk(Kc, Kx), "Ò# ");
    const double värde = static_cast<double>(Kc) / Kx;
    // The test is repeated here because a draw kept by the pass limit need not have a short
    // decimal. A whole answer gets no aside.
    if (KanSkrivasDecimalt(värde, 3) && !KanSkrivasDecimalt(värde, 0))
        svar += Txt(" #(Ó", v, " = ", TalTillSträng(värde, 3, false), "Ò)#");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", sidor(A), "#", NyRad()), lösning + svar, svar, 6, 17);
}

void frmEkvationerMedNämnare::Nr24(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr24)) return;
    const QString x = Bokstav();
    long a, d1, c, q, d2, K;
    int pass = 0;
    // After 10 000 passes any K will do, but never 0: the collected
    // equation is divided by it.
    for (;;) {
        ++pass;
        a = SH(1, 9);
        d1 = SH(2, 9);
        c = SH(1, 9, 0);
        q = SH(-9, 9, 0);
        d2 = SH(2, 9, d1);
        // The x-coefficient when all x-terms are gathered on the right and multiplied by d1·d2.
        // The listed sizes all divide 100, so the answer then needs at most two decimals.
        K = c * d1 * d2 + a * d2 + q * d1;
        if (Bland(std::labs(K), {1, 2, 4, 5, 10, 20, 25, 50}) || (pass > 10000 && K != 0)) break;
    }
    long D, P, U;
    // The binomials get no common factor. Excluding a itself matters only for a = 1, where it
    // rules out x + 1; the draw of P does the same for q.
    do D = SH(-9, 9, a);
    while (D == 0 || SGF(a, D) != 1);
    do P = SH(1, 9, q);
    while (SGF(P, q) != 1);
    // This sum is the numerator of the answer, so x = 0 is avoided. At most one U makes it zero,
    // so the loop ends.
    do U = SH(1, 9);
    while (d1 * P + d2 * D - U * d1 * d2 == 0);
    const long L = MGN(d1, d2), f1 = L / d1, f2 = L / d2;
    // The equation as Kp·x = R. Kp is -K·L/(d1·d2), so it is nonzero when K is. For 2 - (x - 4)/4
    // = 2x + (2 - 5x)/5, K = 25, L = 20, R = 8 - 40 - 20 = -52 and Kp = -5 - 40 + 20 = -25, so x =
    // 2.08.
    const long R = P * f2 - U * L + D * f1, Kp = -(a * f1) - c * L - q * f2;
    const QString b1 = Txt(Utan1(a), x, Tecken(D), std::labs(D)), b2 = Txt(P, Tecken(q), Utan1(std::labs(q)), x);
    const QString fråga = Txt("Lös ekvationen ", NyRad(), "#", U, " - ß", b1, "÷", d1, "¶ = ", Utan1(c), x, " + ", "ß",
                              b2, "÷", d2, "¶", "#", NyRad());
    const QString lik = QStringLiteral("=");
    // The minus before the first fraction reverses both terms of its bracket, hence -a·f1 and
    // -D·f1 once it is opened. The example above runs 40 - 5x + 20 = 40x + 8 - 20x, then -5x - 40x
    // + 20x = 8 - 40 - 20.
    const QString lösning =
        Txt("MGN = ", L, NyRad(), "(Multiplicera alla termer med MGN)", NyRad(), "#", L, "·", U, " - ß", L, "·(", b1,
            ")÷", d1, "¶ = ", L, "·", Utan1(c), x, " + ", "ß", L, "·(", b2, ")÷", d2, "¶", "#", NyRad(),
            "Förkorta ´´bort´´ nämnarna)", NyRad(), "#", U * L, " - ", f1, "(", b1, ") = ", c * L, x, " + ", f2, "(",
            b2, ")", "#", NyRad(), "#",
            EkvationAv({{Et(int(U * L)), Et(int(-a * f1), x), Et(int(-D * f1)), Et(0, lik), Et(int(c * L), x), Et(int(P * f2)),
                         Et(int(q * f2), x)}}),
            "#", NyRad(), "#",
            EkvationAv({{Et(int(-a * f1), x), Et(int(-c * L), x), Et(int(-q * f2), x), Et(0, lik), Et(int(P * f2)),
                         Et(int(-U * L)), Et(int(D * f1))}}),
            "#", NyRad(), "#", EkvationAv({{Et(int(Kp), x), Et(0, lik), Et(int(R))}}), "#", NyRad(), "#", x, " = ß", R, "÷",
            Kp, "¶", "#", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò #Ó", x, " = ", TalTillSträng(static_cast<double>(R) / static_cast<double>(Kp), 3, false), "Ò#");
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 8, 17);
}

}  // namespace zok
