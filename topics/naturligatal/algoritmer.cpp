// The complete written algorithms of the natural-numbers topic: the sum of
// four numbers (33), the difference of two four-digit numbers with borrowing
// through zeros (40), the product of two two-digit numbers (44) and long
// division by one digit (54). None has a question figure; the answer figure
// is the worked algorithm on squared paper, drawn only through the squared-
// paper operations of the coordinate figures, square (column, row) counted
// from 1 and grid points from 0.

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <algorithm>
#include <array>

namespace zok {

using naturligatal::kNivåer;
using naturligatal::kSkiljare;

namespace {

// The squared paper of one figure: its width and counts, passed to every
// squared-paper operation.
class Papper {
public:
    Papper(float bredd, int kolumner, int rader) : m_b(bredd), m_c(kolumner), m_r(rader) {
        UtKoordinatsystem().RutBlad(m_b, m_c, m_r);
        // The calculation is written one digit to a column, its carried
        // digits over them, read as numbers however close they stand.
        Ut().SättKolumner(true);
    }
    void Skriv(const QString& tecken, int kolumn, int rad) const {
        UtKoordinatsystem().SkrivRB(m_b, m_c, m_r, tecken, kolumn, rad);
    }
    void Skriv(int siffra, int kolumn, int rad) const { Skriv(Heltalstext(siffra), kolumn, rad); }
    void Linje(double x1, double y1, double x2, double y2, int tjock) const {
        UtKoordinatsystem().LinjeRB(m_b, m_c, m_r, x1, y1, x2, y2, tjock);
    }
    void Index(int kolumn, int rad, int plats, int tal) const {
        UtKoordinatsystem().IndexRB(m_b, m_c, m_r, kolumn, rad, plats, Heltalstext(tal));
    }

private:
    double m_b;
    int m_c, m_r;
};

// Field n of figure data as a whole number held to lo..hi.
int Läs(const Figurdata& d, int n, int lo, int hi) {
    const double v = d.Tal(n);
    return v >= lo && v <= hi ? static_cast<int>(v) : lo;
}

// Digit k (0 the ones) of a whole number.
int Siffra(int tal, int k) {
    for (int i = 0; i < k; ++i) tal /= 10;
    return tal % 10;
}

}  // namespace

// --- 33: addition of four numbers ----------------------------------------------------------------

constexpr Uppgiftshuvud kNr33{
    .version = 60,
    .rubrik = "Additionsalgoritmen  2379+345+1234+49  ",
    .sökmärken = Sök(kNivåer, 5, "CM"),
    .beskrivning = "Fyra 2-4-siffriga tal skall adderas.  ",
    .harSvarsfigur = true,
};

void frmNaturligaTal::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    std::array<int, 5> T{};
    T[1] = SH(10, 99);
    T[2] = SH(100, 999);
    T[3] = SH(1000, 9999);
    T[4] = SH(1000, 9999, T[3]);
    const int k = SH(1, 3);
    if (k == 2) T[4] /= 10;
    if (k == 3) T[4] /= 100;
    const QString p = SlumpaSiffror(4, false);
    std::array<int, 4> N{};
    for (int i = 0; i < 4; ++i) N[static_cast<std::size_t>(i)] = T[static_cast<std::size_t>(TeckenNummer(i + 1, p).toInt())];
    const int S = N[0] + N[1] + N[2] + N[3];
    Plats(Nr).FigurParameterSvar = Txt(N[0], kSkiljare, N[1], kSkiljare, N[2], kSkiljare, N[3]);
    const QString svar = Txt("ÓSvar:Ò Summan blir #Ó", S, "Ò.# ");
    SkrivUppgift(Nr, Txt("Ställ upp och addera #", N[0], " + ", N[1], " + # #", N[2], " + ", N[3], "# "), svar,
                 svar, 7, 11);
}

// The four terms right-aligned on column 6 (rows 3 to 6), the plus sign and
// the rule, then column by column from the ones: the carry small at the
// bottom of the square above the first term in the next column, then the
// digit. The thousands write a sum above 9 in full, its tens digit under the
// plus sign.
void frmNaturligaTal::Nr33s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    std::array<int, 4> t{}, L{};
    for (int j = 0; j < 4; ++j) {
        t[static_cast<std::size_t>(j)] = Läs(d, j + 1, 0, 9999);
        L[static_cast<std::size_t>(j)] = static_cast<int>(naturligatal::Siffror(t[static_cast<std::size_t>(j)]).size());
    }
    const Papper p(BreddIn, 10, 10);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < L[static_cast<std::size_t>(j)]; ++k) p.Skriv(Siffra(t[static_cast<std::size_t>(j)], k), 6 - k, j + 3);
    p.Skriv(QStringLiteral("+"), 2, 6);
    p.Linje(1, 6, 6, 6, 10);
    int minne = 0;
    for (int k = 0; k < 4; ++k) {
        int s = minne;
        for (int v : t) s += Siffra(v, k);
        if (k == 3) {
            if (s > 9) {
                p.Skriv(s / 10, 2, 7);
                p.Skriv(s % 10, 3, 7);
            } else {
                p.Skriv(s, 3, 7);
            }
            break;
        }
        minne = s / 10;
        if (minne > 0) p.Index(5 - k, 2, 6, minne);
        p.Skriv(s % 10, 6 - k, 7);
    }
}

// --- 40: subtraction with borrowing --------------------------------------------------------------

namespace naturligatal {

Subtraktionsalgoritm Subtraktionsuppställning(int M, int N) {
    Subtraktionsalgoritm a;
    const int m1 = Siffra(M, 3), m2 = Siffra(M, 2), m3 = Siffra(M, 1), m4 = Siffra(M, 0);
    const int s1 = Siffra(N, 3), s2 = Siffra(N, 2), s3 = Siffra(N, 1), s4 = Siffra(N, 0);
    bool tioLån = false, hundraLån = false, tusenLån = false;
    bool tioFår = false, tioFör = false, hundraFår = false, hundraFör = false;
    auto steg = [&](Subtraktionssteg::Slag slag, int kolumn, int värde = 0) {
        a.steg[a.antal++] = {slag, static_cast<unsigned char>(kolumn), static_cast<unsigned char>(värde)};
    };
    auto siffra = [&](int kolumn, int värde) {
        a.siffror[kolumn - 3] = värde;
        steg(Subtraktionssteg::Siffra, kolumn, värde);
    };
    using S = Subtraktionssteg;
    // Ones.
    if (m4 >= s4) {
        siffra(6, m4 - s4);
    } else {
        if (m3 > 0) {
            steg(S::StrykSiffra, 5);
            tioLån = true;
        } else if (m2 > 0) {
            steg(S::StrykSiffra, 4);
            hundraLån = true;
            steg(S::Tio, 5);
            tioFår = true;
            steg(S::StrykTio, 5);
            tioFör = true;
        } else {
            steg(S::StrykSiffra, 3);
            tusenLån = true;
            steg(S::Tio, 4);
            hundraFår = true;
            steg(S::StrykTio, 4);
            hundraFör = true;
            steg(S::Tio, 5);
            tioFår = true;
            steg(S::StrykTio, 5);
            tioFör = true;
        }
        steg(S::Tio, 6);
        siffra(6, m4 + 10 - s4);
    }
    // Tens.
    const int t = m3 - tioLån + 10 * tioFår - tioFör;
    if (t >= s3) {
        siffra(5, t - s3);
    } else {
        if (m2 > 0) {
            steg(S::StrykSiffra, 4);
            hundraLån = true;
        } else {
            steg(S::StrykSiffra, 3);
            tusenLån = true;
            steg(S::Tio, 4);
            hundraFår = true;
            steg(S::StrykTio, 4);
            hundraFör = true;
        }
        steg(S::Tio, 5);
        siffra(5, t + 10 - s3);
    }
    // Hundreds.
    const int h = m2 - hundraLån + 10 * hundraFår - hundraFör;
    if (h >= s2) {
        siffra(4, h - s2);
    } else {
        steg(S::StrykSiffra, 3);
        tusenLån = true;
        steg(S::Tio, 4);
        siffra(4, h + 10 - s2);
    }
    // Thousands.
    siffra(3, m1 - s1 - tusenLån);
    return a;
}

}  // namespace naturligatal

constexpr Uppgiftshuvud kNr40{
    .version = 60,
    .rubrik = "Subtraktionsalgoritmen  4005 - 1379 ",
    .sökmärken = Sök(kNivåer, 5, "CM"),
    .beskrivning = "Fyrsiffrigt tal minus fyrsiffrigt tal. På 75% av slumpade uppgifterna har första talet minst en "
                   "nolla ´´i mitten´´. ",
    .harSvarsfigur = true,
};

void frmNaturligaTal::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    int m1 = SH(2, 9);
    int m2 = SH(1, 9, m1);
    int m3 = SH(1, 9, m1, m2);
    const int m4 = SH(1, 9, m1, m2, m3);
    const int z = SH(1, 4);
    if (z == 1 || z == 3) m2 = 0;
    if (z == 2 || z == 3) m3 = 0;
    const int M = 1000 * m1 + 100 * m2 + 10 * m3 + m4;
    const int s1 = SH(1, m1 - 1);
    const int s2 = SH(1, 9, s1);
    const int s3 = SH(1, 9, s1, s2);
    const int s4 = SH(1, 9);
    const int N = 1000 * s1 + 100 * s2 + 10 * s3 + s4;
    Plats(Nr).FigurParameterSvar = Txt(M, kSkiljare, N);
    const QString svar = Txt("ÓSvar:Ò Differensen #blir Ó", M - N, "Ò.# ");
    SkrivUppgift(Nr, Txt("Ställ upp och subtrahera #", M, " - ", N, "# "), svar, svar, 7, 11);
}

// Minuend and subtrahend, the minus sign and the rule, then the steps of the
// algorithm. Leading zeros of the difference stay blank, as in the other
// result rows of the topic, so the row reads as the answer does.
void frmNaturligaTal::Nr40s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const int M = Läs(d, 1, 1000, 9999), N = Läs(d, 2, 1000, 9999);
    const Papper p(BreddIn, 8, 8);
    for (int k = 0; k < 4; ++k) p.Skriv(Siffra(M, 3 - k), 3 + k, 3);
    for (int k = 0; k < 4; ++k) p.Skriv(Siffra(N, 3 - k), 3 + k, 4);
    p.Skriv(QStringLiteral("-"), 2, 4);
    p.Linje(1, 4, 6, 4, 10);
    if (M <= N) return;  // no written difference for data no exercise writes
    const naturligatal::Subtraktionsalgoritm a = naturligatal::Subtraktionsuppställning(M, N);
    int ledande = 0;  // the leading zeros of the result row
    while (ledande < 3 && a.siffror[ledande] == 0) ++ledande;
    for (int i = 0; i < a.antal; ++i) {
        const naturligatal::Subtraktionssteg& s = a.steg[i];
        const int c = s.kolumn;
        switch (s.slag) {
        case naturligatal::Subtraktionssteg::Siffra:
            if (c - 3 >= ledande) p.Skriv(s.värde, c, 5);
            break;
        case naturligatal::Subtraktionssteg::StrykSiffra: p.Linje(c - 1, 2, c, 3, 1); break;
        case naturligatal::Subtraktionssteg::Tio: p.Index(c, 2, 6, 10); break;
        case naturligatal::Subtraktionssteg::StrykTio: p.Linje(c - 1, 1.4, c, 2, 1); break;
        }
    }
}

// --- 44: multiplication of two two-digit numbers -------------------------------------------------

constexpr Uppgiftshuvud kNr44{
    .version = 60,
    .rubrik = "Multiplikationsalgoritmen  23·79 ",
    .sökmärken = Sök(kNivåer, 6, "CM"),
    .beskrivning = "Tvåsiffrigt tal gånger tvåsiffrigt tal.   \nInget slutar på noll. ",
    .harSvarsfigur = true,
};

void frmNaturligaTal::Nr44(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr44)) return;
    int A = 0, B = 0;
    do A = SH(11, 99);
    while (A % 10 == 0);
    do B = SH(11, 99, A);
    while (B % 10 == 0);
    const int P = A * B;
    Plats(Nr).FigurParameterSvar = Txt(A, kSkiljare, B, kSkiljare, P);
    const QString svar = Txt("ÓSvar:Ò Produkten #blir Ó", P, "Ò.# ");
    SkrivUppgift(Nr, Txt("Ställ upp och multiplicera ", A, " med ", B, " "), svar, svar, 7, 11);
}

// The factors and the sign, the two partial products (the second one place
// left with a written 0), the multiplication carries beside the second
// factor, struck out, the plus sign and rule, and the product added column
// by column with its small carries at the top right of row 4.
void frmNaturligaTal::Nr44s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const int A = Läs(d, 1, 11, 99), B = Läs(d, 2, 11, 99);
    const int a1 = A / 10, a2 = A % 10, b1 = B / 10, b2 = B % 10;
    const Papper p(BreddIn, 10, 10);
    p.Skriv(a1, 5, 2);
    p.Skriv(a2, 6, 2);
    p.Skriv(b1, 5, 3);
    p.Skriv(b2, 6, 3);
    p.Skriv(QStringLiteral("·"), 4, 3);
    p.Linje(3, 3, 6, 3, 10);
    const int Q1 = b2 * A, Q2 = b1 * A;
    if (Q1 > 99) p.Skriv(Siffra(Q1, 2), 4, 4);
    p.Skriv(Siffra(Q1, 0), 6, 4);
    p.Skriv(Siffra(Q1, 1), 5, 4);
    bool sjuTagen = false;
    if (a2 * b2 > 9) {
        p.Skriv(a2 * b2 / 10, 7, 3);
        p.Linje(7, 2, 6, 3, 1);
        sjuTagen = true;
    }
    if (Q2 > 99) p.Skriv(Siffra(Q2, 2), 3, 5);
    p.Skriv(Siffra(Q2, 1), 4, 5);
    p.Skriv(Siffra(Q2, 0), 5, 5);
    p.Skriv(0, 6, 5);
    if (a2 * b1 > 9) {
        const int c = sjuTagen ? 8 : 7;
        p.Skriv(a2 * b1 / 10, c, 3);
        p.Linje(c, 2, c - 1, 3, 1);
    }
    if (Q2 < 100) {
        p.Linje(2, 5, 6, 5, 10);
        p.Skriv(QStringLiteral("+"), 3, 5);
    } else {
        p.Linje(1, 5, 6, 5, 10);
        p.Skriv(QStringLiteral("+"), 2, 5);
    }
    p.Skriv(Siffra(Q1, 0), 6, 6);
    const int x = Siffra(Q2, 0) + Siffra(Q1, 1);
    int minne = x / 10;
    if (minne > 0) p.Index(4, 4, 3, minne);
    p.Skriv(x % 10, 5, 6);
    const int y = minne + Siffra(Q1, 2) + Siffra(Q2, 1);
    minne = y / 10;
    if (minne > 0) p.Index(3, 4, 3, minne);
    p.Skriv(y % 10, 4, 6);
    const int z = Siffra(Q2, 2) + minne;
    if (z > 0) p.Skriv(z, 3, 6);
}

// --- 54: long division ---------------------------------------------------------------------------

constexpr Uppgiftshuvud kNr54{
    .version = 60,
    .rubrik = "Div.  3429 / 9 (´´Liggande stolen´´ i facit) ",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .beskrivning = "Fyrsiffrigt tal dividerat med ensiffrigt. Kvoten blir fyrsiffrig. Liggande stolen i facit. ",
    .harSvarsfigur = true,
};

void frmNaturligaTal::Nr54(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr54)) return;
    int Q = 0, D = 0, N = 0;
    do {
        do Q = SH(1001, 3639);
        while (Q % 10 == 0);
        D = SH(2, 9);
        N = Q * D;
    } while (!(N > 1000 && N < 10000));
    Plats(Nr).FigurParameterSvar = Txt(N, kSkiljare, D, kSkiljare, Q);
    const QString svar = Txt("ÓSvar:Ò Kvoten blir #Ó", Q, "Ò.# ");
    SkrivUppgift(Nr, Txt("Ställ upp och dividera ", N, " med ", D, " "), svar, svar, 7, 11);
}

// The set-up ("liggande stolen"), then four steps in full, also a step whose
// quotient digit is 0: the quotient digit above the rule, the product
// right-aligned under the partial dividend with its minus sign and rule,
// the remainder with the next digit brought down, and the last remainder 0.
void frmNaturligaTal::Nr54s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const int N = Läs(d, 1, 1000, 9999), D = Läs(d, 2, 1, 9);
    const Papper p(BreddIn, 13, 12);
    for (int k = 0; k < 4; ++k) p.Skriv(Siffra(N, 3 - k), 4 + k, 3);
    p.Skriv(D, 9, 3);
    p.Linje(3, 2, 10, 2, 10);
    p.Linje(8, 2, 8, 3, 10);
    p.Linje(8, 3, 10, 3, 10);
    int r = 0;
    for (int k = 0; k < 4; ++k) {
        const int kolumn = 4 + k, t = 10 * r + Siffra(N, 3 - k);
        const int q = t / D, m = q * D;
        r = t - m;
        p.Skriv(q, kolumn, 2);
        const int rad = 2 * k + 4;
        if (k == 0) {
            p.Skriv(m, kolumn, rad);
        } else {
            if (k == 1) p.Skriv(Siffra(N, 2), 5, 5);
            if (m >= 10) p.Skriv(m / 10, kolumn - 1, rad);
            p.Skriv(m % 10, kolumn, rad);
        }
        const int vänster = k == 0 ? 2 : k + 1;
        p.Linje(vänster, rad, kolumn + (k == 0 ? 1 : 0), rad, 10);
        p.Skriv(QStringLiteral("-"), k == 0 ? 3 : k + 2, rad);
        if (k < 3) {
            p.Skriv(r, kolumn, rad + 1);
            if (k > 0) p.Skriv(Siffra(N, 2 - k), kolumn + 1, rad + 1);
        } else {
            p.Skriv(0, 7, 11);
        }
    }
}

}  // namespace zok
