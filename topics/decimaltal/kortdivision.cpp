// Short division of a decimal by a whole number 2 to 9, always exact: the
// exercises, the division set up on squared paper for the question, and the
// worked short division with its running remainders for the answer.
//
// Figure data: N£d£q£k, the dividend's digits as one whole number N, the
// divisor d, the quotient's digits q = N / d and the decimals k of both
// (8,46 / 2 = 4,23 is 846£2£423£2).

#include "topics/decimaltal/decimaltal.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/formelkod.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include <algorithm>
#include <array>

namespace zok {

using namespace decimaltal;

namespace {

constexpr QChar kSkiljare = fk::Fältskiljare;

// --- The exercises ----------------------------------------------------------

void Kortdivision(Byte Nr, int siffror, bool rutnät) {
    const int d = SH(2, 9);
    const int a = SH(1, 9);
    int N0 = a;
    for (int i = 1; i < siffror - 1; ++i) N0 = 10 * N0 + SH(0, 9);
    N0 *= 10;
    int u = 0;
    do u = SH(1, 9);
    while ((N0 + u) % d != 0);
    const int N = N0 + u;
    int k = 0;
    switch (siffror) {
    case 3:
        k = SH(1, 2);
        if (a < d && k == 2) k = 1;
        break;
    case 4:
        k = SH(1, 3);
        if (a < d && k == 3) k = SH(1, 2);
        break;
    default: k = SH(1, 3); break;
    }
    const int q = N / d;
    const QString fråga = rutnät ? Txt("Utför den här divisionen ", NyRad())
                                 : Txt("Ställ upp och dividera utan hjälp av miniräknare talet #", Dec(N, k, 3),
                                       "# med ", d, " ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Kvoten #blir Ó", Dec(q, k, 4), "Ò# ");
    SkrivUppgift(Nr, fråga, svar, svar, rutnät ? 0 : 8, 11);
    const QString data = Txt(N, kSkiljare, d, kSkiljare, q, kSkiljare, k);
    Uppgiftsplats& p = Plats(Nr);
    if (rutnät) p.FigurParameter = data;
    p.FigurParameterSvar = data;
}

// --- Reading the figure data -----------------------------------------------

struct Divisionsdata {
    std::array<int, 6> a{};   // the dividend's digits a1.. (index 0 unused); 0 beyond the field
    std::array<int, 6> q{};   // the quotient's digits
    int d = 0;
    int k = 0;
};

int SiffraI(const QString& fält, int i) {
    if (i > fält.size()) return 0;
    const int v = fält.at(i - 1).digitValue();
    return v < 0 ? 0 : v;
}

Divisionsdata LäsDivision(const QString& Parameter) {
    std::array<QString, 4> fält;
    std::size_t n = 0;
    for (QChar c : Parameter) {
        if (c == kSkiljare) ++n;
        else if (n < fält.size()) fält[n] += c;
    }
    Divisionsdata r;
    for (int i = 1; i <= 5; ++i) {
        r.a[static_cast<std::size_t>(i)] = SiffraI(fält[0], i);
        r.q[static_cast<std::size_t>(i)] = SiffraI(fält[2], i);
    }
    const auto tal = [](const QString& s) {
        bool ok = false;
        const int v = s.trimmed().toInt(&ok);
        return ok && v >= 0 && v <= 255 ? v : 0;
    };
    r.d = tal(fält[1]);
    r.k = tal(fält[3]);
    return r;
}

// --- The grids ----------------------------------------------------------------

struct Rutnätsmått {
    int C;            // columns (rows always 12)
    int n;            // dividend digits
    int L;            // digit positions read and remainder steps
    double ax, ay;    // dividend digit i at (i + ax, ay)
    double dx, dy;    // divisor
    double qx, qy;    // quotient digit j at (qx + j, qy)
    double qk;        // quotient comma at x = qk - s
    double lx;        // "=" at (lx, 4.95)
    double p;         // dividend comma at x = p - k
    double r;         // fraction bar from 1.5 to r
};

constexpr Rutnätsmått kTre{11, 3, 4, 1, 4, 3, 6, 6, 5, 9.7, 6.2, 4.72, 5.5};
constexpr Rutnätsmått kFyra{13, 4, 4, 1, 3.9, 3.9, 5.9, 7, 4.95, 11.9, 7.2, 5.85, 6.5};
constexpr Rutnätsmått kFem{15, 5, 5, 0.9, 3.9, 3.9, 5.9, 7.9, 4.95, 13.7, 8.2, 6.85, 7.5};

// The division set up as a fraction: digits, divisor, "=", comma and bar.
void Uppställd(const naturligatal::Rutnät& nät, const Rutnätsmått& m, const Divisionsdata& v) {
    nät.Storlek(9);
    for (int i = 1; i <= m.n; ++i) nät.Tal(i + m.ax, m.ay, v.a[static_cast<std::size_t>(i)]);
    nät.Tal(m.dx, m.dy, v.d);
}

// A decimal comma at grid position (x, y), after the digits printed from
// column x0 one column apart (siffror, the first at x0 + 1): where the ink
// of the digit before it (in the digits' size, which a narrow grid keeps
// large for its columns) reaches past x, the comma starts where that ink
// ends.
template <std::size_t N>
void Komma(const naturligatal::Rutnät& nät, double x, double y, double x0, const std::array<int, N>& siffror,
           int antal) {
    Yta& ut = Ut();
    double start = nät.X(x);
    int före = 0;
    for (int j = 1; j <= antal && j < static_cast<int>(N); ++j)
        if (x0 + j < x) före = j;
    if (före > 0) {
        nät.Storlek(9);
        const QString siffra = QString::number(siffror[static_cast<std::size_t>(före)]);
        start = std::max(start, nät.X(x0 + före) + ut.TextWidth(QStringLiteral(" ") + siffra));
    }
    nät.Storlek(14);
    ut.SetCurrentX(start);
    ut.SetCurrentY(nät.Y(y));
    ut.Print(QStringLiteral(","), true);
}

void Likhet(const naturligatal::Rutnät& nät, const Rutnätsmått& m, const Divisionsdata& v) {
    nät.Storlek(10);
    nät.Text(m.lx, 4.95, QStringLiteral("="));
    Komma(nät, m.p - v.k, 3.4, m.ax, v.a, m.n);
    nät.Tjocklek(3);
    nät.Linje(1.5, 5.5, m.r, 5.5);
    nät.Tillbaka(0.1 * nät.Bredd());
}

void Frågerutnät(const Rutnätsmått& m, const QString& Parameter, float BreddIn) {
    const Divisionsdata v = LäsDivision(Parameter);
    const naturligatal::Rutnät nät(BreddIn, m.C, 12, 9);
    Uppställd(nät, m, v);
    Likhet(nät, m, v);
}

void Svarsrutnät(const Rutnätsmått& m, const QString& Parameter, float BreddIn) {
    const Divisionsdata v = LäsDivision(Parameter);
    if (v.d == 0) return;   // nothing to divide by: no worked division
    const naturligatal::Rutnät nät(BreddIn, m.C, 12, 9);
    Uppställd(nät, m, v);
    const bool helaSiffror = v.a[1] >= v.d;
    const int antal = helaSiffror ? m.n : m.n - 1;
    for (int j = 1; j <= antal; ++j) nät.Tal(m.qx + j, m.qy, v.q[static_cast<std::size_t>(j)]);
    Komma(nät, m.qk - (helaSiffror ? v.k : v.k + 1), 4.5, m.qx, v.q, antal);
    int rest = 0;
    for (int i = 1; i <= m.L; ++i) {
        rest = (10 * rest + v.a[static_cast<std::size_t>(i)]) % v.d;
        if (rest == 0) continue;
        nät.Storlek(6);
        nät.Tal(i + 1.45, 3.2, rest);
        nät.Tjocklek(2);
        nät.Linje(i + 1, 4, i + 1.8, 5);
    }
    Likhet(nät, m, v);
}

}  // namespace

// --- Headers and methods ------------------------------------------------------

constexpr Uppgiftshuvud kNr32{
    .version = 130321,
    .rubrik = "Ber. 2,67 / 3 uppställt i rutnät ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Dividera ett tresiffrigt decimalkommatal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Uppgiften uppställd i ett rutnät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr33{
    .version = 130321,
    .rubrik = "Ställ upp och ber. 2,67 / 3  ",
    .sökmärken = Sök(kNivåer, 3, "CM"),
    .beskrivning = "Dividera ett tresiffrigt decimalkommatal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Eleven skall göra uppställningen själv. ",
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr34{
    .version = 130321,
    .rubrik = "Ber. 22,68 / 3 uppställt i rutnät ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Dividera ett fyrsiffrigt decimalkommatal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Uppgiften uppställd i ett rutnät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr35{
    .version = 130321,
    .rubrik = "Ställ upp och ber. 22,68 / 3  ",
    .sökmärken = Sök(kNivåer, 4, "CM"),
    .beskrivning = "Dividera ett fyrsiffrigt decimalkommatal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Eleven skall göra uppställningen själv. ",
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr36{
    .version = 130321,
    .rubrik = "Ber. 93,270 / 3 uppställt i rutnät ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Dividera ett femsiffrigt decimalkommatal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Uppgiften uppställd i ett rutnät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr37{
    .version = 130321,
    .rubrik = "Ställ upp och ber. 93,270 / 3 ",
    .sökmärken = Sök(kNivåer, 5, "CM"),
    .beskrivning = "Dividera ett femsiffrigt decimalkommatal med ett ental. I facit med ´´kort division´´. Divisionen "
                   "går jämnt ut. Eleven skall göra uppställningen själv. ",
    .harSvarsfigur = true,
};

void frmDecimaltal::Nr32(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr32)) Kortdivision(Nr, 3, true);
}
void frmDecimaltal::Nr33(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr33)) Kortdivision(Nr, 3, false);
}
void frmDecimaltal::Nr34(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr34)) Kortdivision(Nr, 4, true);
}
void frmDecimaltal::Nr35(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr35)) Kortdivision(Nr, 4, false);
}
void frmDecimaltal::Nr36(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr36)) Kortdivision(Nr, 5, true);
}
void frmDecimaltal::Nr37(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr37)) Kortdivision(Nr, 5, false);
}

void frmDecimaltal::Nr32F(Byte, const QString& Parameter, float BreddIn) { Frågerutnät(kTre, Parameter, BreddIn); }
void frmDecimaltal::Nr34F(Byte, const QString& Parameter, float BreddIn) { Frågerutnät(kFyra, Parameter, BreddIn); }
void frmDecimaltal::Nr36F(Byte, const QString& Parameter, float BreddIn) { Frågerutnät(kFem, Parameter, BreddIn); }
void frmDecimaltal::Nr32s(Byte, const QString& Parameter, float BreddIn) { Svarsrutnät(kTre, Parameter, BreddIn); }
void frmDecimaltal::Nr33s(Byte, const QString& Parameter, float BreddIn) { Svarsrutnät(kTre, Parameter, BreddIn); }
void frmDecimaltal::Nr34s(Byte, const QString& Parameter, float BreddIn) { Svarsrutnät(kFyra, Parameter, BreddIn); }
void frmDecimaltal::Nr35s(Byte, const QString& Parameter, float BreddIn) { Svarsrutnät(kFyra, Parameter, BreddIn); }
void frmDecimaltal::Nr36S(Byte, const QString& Parameter, float BreddIn) { Svarsrutnät(kFem, Parameter, BreddIn); }
void frmDecimaltal::Nr37s(Byte, const QString& Parameter, float BreddIn) { Svarsrutnät(kFem, Parameter, BreddIn); }

}  // namespace zok
