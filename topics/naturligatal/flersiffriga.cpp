// Written sums of numbers of different lengths (32) and subtractions whose
// ones borrow across zeros from the hundreds (38) or the thousands (39),
// set up by the pupil; the answer figure is the worked set-up, right-aligned
// on the ones column (position k of a number, k = 1 the ones, stands in
// column 7 - k).

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <algorithm>

namespace zok {

using naturligatal::kNivåer;
using naturligatal::kSkiljare;
using naturligatal::Rutnät;
using naturligatal::Siffrefält;

namespace {

// The value of digits given from the ones up.
long long Värde(const std::vector<int>& siffror) {
    long long v = 0;
    for (std::size_t k = siffror.size(); k-- > 0;) v = 10 * v + siffror[k];
    return v;
}

// A number of a digits: the lower digits 0 to 9 from the ones up, then its
// leading digit 1 to 9; positions above a hold 0 (four in all).
std::vector<int> DraTerm(int a) {
    std::vector<int> t(4, 0);
    for (int k = 0; k < a - 1; ++k) t[static_cast<std::size_t>(k)] = SH(0, 9);
    t[static_cast<std::size_t>(a - 1)] = SH(1, 9);
    return t;
}

// Prints the digits of positions n down to 1 at (7 - k + 0.1, y).
void SkrivTal(const Rutnät& g, const std::vector<int>& siffror, int n, double y) {
    for (int k = n; k >= 1; --k) g.Tal(7 - k + 0.1, y, siffror[static_cast<std::size_t>(k - 1)]);
}

// Reads n digit fields from field först on.
std::vector<int> LäsSiffror(const Figurdata& d, int först, int n) {
    std::vector<int> s;
    for (int k = 0; k < n; ++k) s.push_back(Siffrefält(d, först + k));
    return s;
}

// A digit count field, held to 1..4.
int Antal(const Figurdata& d, int n) { return std::clamp(Siffrefält(d, n), 1, 4); }

// Types 38 and 39: a minuend of n digits with zeros inside, whose ones digit
// is below the subtrahend's and whose leading digit is above it.
void DraLån(Byte Nr, int n) {
    std::vector<int> M(static_cast<std::size_t>(n), 0), S(static_cast<std::size_t>(n), 0);
    do {
        M[0] = SH(1, 9);
        S[0] = SH(0, 9);
    } while (S[0] <= M[0]);
    for (int k = 1; k < n - 1; ++k) S[static_cast<std::size_t>(k)] = SH(0, 9);
    const auto sist = static_cast<std::size_t>(n - 1);
    do {
        M[sist] = SH(2, 9);
        S[sist] = SH(1, 9);
    } while (S[sist] >= M[sist]);
    const long long m = Värde(M), s = Värde(S), d = m - s;

    QString data;
    for (int v : M) data += Txt(v, kSkiljare);
    for (int v : S) data += Txt(v, kSkiljare);
    if (n == 4)
        data += Txt(d);
    else
        data.chop(1);
    Plats(Nr).FigurParameterSvar = data;
    const QString svar = Txt("ÓSvar:Ò #Differensen blir Ó", d, "Ò# ");
    SkrivUppgift(Nr, Txt("Ställ upp beräkna #", m, " - ", s, "# ", NyRad()), svar, svar, 7, 11);
}

// The worked subtraction of n digits: minuend, subtrahend, the sign left of
// the subtrahend's leading digit, the difference worked out column by column
// (leading zeros left blank, as in the other result rows), the borrowed tens
// over the columns and the strokes through the minuend's leading digit and
// through the tens that were passed on.
void RitaLån(const QString& Parameter, float BreddIn, int n) {
    const Figurdata d(Parameter);
    const std::vector<int> M = LäsSiffror(d, 1, n), S = LäsSiffror(d, n + 1, n);
    const Rutnät g(BreddIn, 9, 8, 11);
    SkrivTal(g, M, n, 3.1);
    SkrivTal(g, S, n, 4.05);
    g.Tjocklek(3);
    g.Linje(2, 5, 7, 5);
    g.Text(6 - n + 0.3, 4, QStringLiteral("-"));
    const auto r = naturligatal::Subtrahera(M, S);
    SkrivTal(g, r.siffror, static_cast<int>(r.siffror.size()), 5.1);
    if (!r.siffror.empty() && r.över[0]) {
        for (int k = n - 1; k >= 1; --k) {
            g.Storlek(8);
            g.Tal(7 - k, 2.3, 10);
        }
        g.Tjocklek(2);
        g.Linje(7 - n, 3, 7 - n + 0.8, 4);
        for (int k = n - 1; k >= 2; --k) {
            g.Tjocklek(2);
            g.Linje(7 - k, 2, 7 - k + 0.8, 3);
        }
    }
    g.Tillbaka();
}

}  // namespace

constexpr Uppgiftshuvud kNr32{
    .version = 130703,
    .rubrik = "Ställ upp o beräkna 27 + 4049  ",
    .sökmärken = Sök(kNivåer, 3, "CM"),
    .beskrivning = "Addera två tal med olika många siffror (2-4 i varje tal).  ",
    .harSvarsfigur = true,
};

void frmNaturligaTal::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    int a = 0, b = 0;
    do {
        a = SH(2, 4);
        b = SH(2, 4);
    } while (a == b);
    const std::vector<int> A = DraTerm(a), B = DraTerm(b);
    const long long tA = Värde(A), tB = Värde(B);
    QString data;
    for (int v : A) data += Txt(v, kSkiljare);
    for (int v : B) data += Txt(v, kSkiljare);
    Plats(Nr).FigurParameterSvar = Txt(data, a, kSkiljare, b);
    const QString svar = Txt("ÓSvar:Ò #Summan blir Ó", tA + tB, "Ò# ");
    SkrivUppgift(Nr, Txt("Ställ upp och beräkna additionen #", tA, " + ", tB, "# "), svar, svar, 7, 11);
}

// The terms, the sum (no leading zeros) and a 1 over every column that
// takes a carry.
void frmNaturligaTal::Nr32s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const std::vector<int> A = LäsSiffror(d, 1, 4), B = LäsSiffror(d, 5, 4);
    const int a = Antal(d, 9), b = Antal(d, 10);
    const Rutnät g(BreddIn, 9, 8, 11);
    g.Tjocklek(3);
    g.Linje(2, 5, 7, 5);
    g.Text(2.3, 4, QStringLiteral("+"));
    // Only the digits shown are added.
    const std::vector<int> vA(A.begin(), A.begin() + a), vB(B.begin(), B.begin() + b);
    const auto r = naturligatal::Addera(vA, vB);
    SkrivTal(g, A, a, 3.1);
    SkrivTal(g, B, b, 4.05);
    SkrivTal(g, r.siffror, static_cast<int>(r.siffror.size()), 5.1);
    for (int k = 5; k >= 2; --k)
        if (static_cast<std::size_t>(k - 2) < r.över.size() && r.över[static_cast<std::size_t>(k - 2)])
            g.Tal(7 - k + 0.1, 2.1, 1);
    g.Tillbaka();
}

constexpr Uppgiftshuvud kNr38{
    .version = 130706,
    .rubrik = "Ställ upp 205 - 128 ´´Låna´´ två steg  ",
    .sökmärken = Sök(kNivåer, 3, "CM"),
    .beskrivning = "Ställ upp och beräkna subtraktion där entalen måste ´´låna´´ från hundratalen.  ",
    .harSvarsfigur = true,
};
// The title's three-digit subtrahend is the title's own: the exercise draws four digits.
constexpr Uppgiftshuvud kNr39{
    .version = 130706,
    .rubrik = "Ställ upp 2005 - 128 ´´Låna´´ tre steg  ",
    .sökmärken = Sök(kNivåer, 3, "CM"),
    .beskrivning = "Ställ upp och beräkna subtraktion där entalen måste ´´låna´´ från tusentalen.  ",
    .harSvarsfigur = true,
};

void frmNaturligaTal::Nr38(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr38)) DraLån(Nr, 3);
}
void frmNaturligaTal::Nr39(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr39)) DraLån(Nr, 4);
}
void frmNaturligaTal::Nr38s(Byte, const QString& P, float B) { RitaLån(P, B, 3); }
void frmNaturligaTal::Nr39s(Byte, const QString& P, float B) { RitaLån(P, B, 4); }

}  // namespace zok
