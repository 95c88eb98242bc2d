// Means of a list: low positive numbers (1), with zeros (2), with negative
// numbers (3) and many contestants sharing a few scores (4).

#include "topics/statistik/statistik.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace statistik;

namespace {

// Heads the solutions of HelMedel and Nr2.
constexpr const char* kDefinition = "(Medelvärdet är summan av alla tal dividerad med antalet tal.) ";

// Raises one drawn entry so that the mean becomes whole: the next whole
// number above the mean towards plus infinity from its integer part.
// Returns the new sum.
int GörMedletHelt(std::vector<int>& t) {
    // The list must not be empty, since n is the divisor below.
    const int n = static_cast<int>(t.size());
    int S = 0;
    for (int x : t) S += x;
    int d = 0;
    // Four numbers with the sum 22 have the integer part 5, so d = 6·4 - 22 = 2 and the mean
    // becomes 6. A negative sum moves further: -30 gives -7, so d = -6·4 + 30 = 6 and the mean
    // goes from -7.5 to -6.
    if (S % n != 0) d = (S / n + 1) * n - S;   // S / n truncates like Fix
    const int k = SlumpaHeltal(1, n, 0);
    // A single entry takes the whole correction, so it may end up outside the range it was drawn
    // from.
    t.at(static_cast<std::size_t>(k - 1)) += d;
    return S + d;
}

// 10·B/v to one decimal, halves up, from the exact quotient (a mean stored
// in single precision may lie just below the half), and whether it is exact.
QString EnDecimal(long B, long v, bool& exakt) {
    // One decimal is exact when ten times the quotient is whole: 22/4 = 5.5 is, 23/4 = 5.75 is
    // not. The callers choose the sign before the answer from this. v must not be zero.
    exakt = (10 * B) % v == 0;
    // Adds a half to 10·B/v and cuts off, all in whole numbers: 23/4 gives (460 + 4) / 8 = 58,
    // that is 5.8.
    const long tiondelar = (20 * B + v) / (2 * v);   // B, v >= 0
    return TalTillSträng(static_cast<double>(tiondelar) / 10.0, 1, true);
}

QString MedelSvar(const QString& relation, const QString& medel) {
    return Txt("ÓSvar:Ò Medelvärdet #Ó", relation, medel, " poängÒ#   ", NyRad());
}

// Common to types 1 and 3. The list comes by value because an entry is raised and the order may
// change, while the caller's own list stays as it was.
void HelMedel(Byte Nr, std::vector<int> t, bool medNegativa) {
    const int n = static_cast<int>(t.size());
    const int S = GörMedletHelt(t);
    // Shuffling comes after the correction and only reorders, so S still holds. The list must be
    // replaced here, before any text is built, so that question and solution show the same order.
    if (medNegativa) t = LäsLista(RörOmStatistikUnderlag(SkrivLista(t)));
    // Leaves no remainder, because GörMedletHelt has made S a multiple of n.
    const int M = S / n;
    const QString svar = Txt("ÓSvar:Ò Medelvärdet är Ó", M, "Ò", NyRad());
    QString lösning = Txt(kDefinition, NyRad());
    for (int i = 0; i < n; ++i) {
        if (i) lösning += QStringLiteral(" + ");
        lösning += medNegativa ? MedEvParentes(t[static_cast<std::size_t>(i)]) : Heltalstext(t[static_cast<std::size_t>(i)]);
    }
    // A second row writes the sum without brackets: 5, -9 and 3 become 5 - 9 + 3. The first number
    // is printed as it is, sign included.
    if (medNegativa) {
        lösning += Txt(" = ", NyRad(), t[0]);
        for (int i = 1; i < n; ++i) {
            const int x = t[static_cast<std::size_t>(i)];
            lösning += x < 0 ? Txt(" - ", -x) : Txt(" + ", x);
        }
    }
    lösning += Txt(" = ", S, NyRad(), "Antal tal = ", n, " ", NyRad(), "# ß", S, "÷", n, "¶ = ", M, "# ", NyRad(), svar);
    SkrivUppgift(Nr, Txt("Beräkna medelvärdet av talen ", NyRad(), Taluppräkning(t), ". "), lösning, svar,
                 medNegativa ? 5 : 3, 19);
}

}  // namespace

void frmStatistik::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(1))) return;
    const int n = SlumpaHeltal(4, 8, 0);
    HelMedel(Nr, LäsLista(SlumpaStatistikUnderlag(0, false, 2, n, 9)), false);
}

void frmStatistik::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(3))) return;
    // At least two numbers of each sign are drawn, 4 to 6 in all. They are stored positives first,
    // and HelMedel mixes them.
    const int c = SlumpaHeltal(2, 3, 0);
    const int e = SlumpaHeltal(2, 3, 0);
    std::vector<int> t;
    for (int i = 0; i < c; ++i) t.push_back(SlumpaHeltal(2, 7, 0));
    for (int i = 0; i < e; ++i) t.push_back(SlumpaHeltal(-12, -8, 0));
    HelMedel(Nr, t, true);
}

void frmStatistik::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(2))) return;
    const int n = SlumpaHeltal(4, 7, 0);
    std::vector<int> t;
    for (int i = 0; i < n; ++i) t.push_back(SlumpaHeltal(2, 9, 0));
    // At most half of the numbers become zero. With n up to 7 that is three at most, which the
    // branches below cover; a longer list would need more of them.
    const int z = SlumpaHeltal(1, n / 2, 0);
    const int k1 = SlumpaHeltal(1, n, 0);
    t.at(static_cast<std::size_t>(k1 - 1)) = 0;
    if (z > 1) {
        // Places already used are passed as values to avoid: the same place twice would give fewer
        // zeros than drawn.
        const int k2 = SlumpaHeltal(1, n, k1);
        t.at(static_cast<std::size_t>(k2 - 1)) = 0;
        if (z > 2) t.at(static_cast<std::size_t>(SlumpaHeltal(1, n, k1, k2) - 1)) = 0;
    }
    // Summed only after the zeros are in place. They add nothing but still count in n: 6, 0, 9 and
    // 8 give 23/4, not 23/3.
    int S = 0;
    for (int x : t) S += x;
    bool exakt = false;
    const QString medel = EnDecimal(S, n, exakt);
    const QString svar = MedelSvar(exakt ? QStringLiteral(" = ") : QStringLiteral(" Ã "), medel);
    QString lösning = Txt(kDefinition, NyRad());
    for (int i = 0; i < n; ++i) lösning += Txt(i ? " + " : "", t[static_cast<std::size_t>(i)]);
    lösning += Txt(" = ", S, NyRad(), "Antal tal = ", n, " (även nollor måste tas med). ", NyRad(),
                   "#Medelvärdet =  ß", S, "÷", n, "¶#  ", NyRad(), svar);
    SkrivUppgift(Nr,
                 Txt("Beräkna medelvärdet av talen ", NyRad(), Taluppräkning(t), ". ", NyRad(),
                     "Ange svaret med en decimals noggrannhet. "),
                 lösning, svar, 3, 18);
}

void frmStatistik::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(4))) return;
    const int p1 = SlumpaHeltal(20, 30, 0);
    const int k = SlumpaHeltal(3, 5, 0);
    std::vector<int> p, a;
    // The scores are consecutive whole numbers starting at p1.
    for (int i = 0; i < k; ++i) p.push_back(p1 + i);
    // The group sizes have larger ranges towards the middle scores. For each k exactly one of the
    // branches below completes the list to k entries; the loops further down index both lists up
    // to k, so a new k needs its own branch.
    a.push_back(SlumpaHeltal(2, 6, 0));
    a.push_back(SlumpaHeltal(4, 10, 0));
    if (k == 3) a.push_back(SlumpaHeltal(2, 6, 0));
    if (k == 4) {
        a.push_back(SlumpaHeltal(4, 10, 0));
        a.push_back(SlumpaHeltal(2, 6, 0));
    }
    if (k == 5) {
        a.push_back(SlumpaHeltal(6, 14, 0));
        a.push_back(SlumpaHeltal(4, 10, 0));
        a.push_back(SlumpaHeltal(2, 6, 0));
    }
    QString fråga = Txt("På en tävling hade ", a[0], " deltagare ", p[0], " poäng ");
    for (int i = 1; i < k; ++i)
        fråga += Txt(i == k - 1 ? " och " : ", ", a[static_cast<std::size_t>(i)], " deltagare hade ",
                     p[static_cast<std::size_t>(i)], " poäng ");
    fråga += QStringLiteral(". Beräkna medelpoängen för deltagarna med en decimals noggrannhet. ");
    // Weighted mean: B sums group size times score and v sums the group sizes. Groups of 3, 5 and
    // 2 with 25, 26 and 27 points give 75 + 130 + 54 = 259 over 10, or 25.9.
    long v = 0, B = 0;
    for (int i = 0; i < k; ++i) {
        v += a[static_cast<std::size_t>(i)];
        B += static_cast<long>(a[static_cast<std::size_t>(i)]) * p[static_cast<std::size_t>(i)];
    }
    bool exakt = false;
    const QString medel = EnDecimal(B, v, exakt);
    const QString svar = MedelSvar(exakt ? QStringLiteral(" = ") : QStringLiteral(" Ã "), medel);
    // Writes the first score once for each of its contestants; one is already there, so the loop
    // starts at 1. Then two terms of the second score follow, which holds because that group has
    // at least 4 members.
    QString lösning = Txt("(Totala poängen ", p[0]);
    for (int i = 1; i < a[0]; ++i) lösning += Txt(" + ", p[0]);
    lösning += Txt(" + ", p[1], " + ", p[1], "... fås lättast) ", NyRad(), a[0], "·", p[0]);
    for (int i = 1; i < k; ++i) lösning += Txt(" + ", a[static_cast<std::size_t>(i)], "·", p[static_cast<std::size_t>(i)]);
    lösning += Txt(" = ", NyRad(), a[0] * p[0]);
    for (int i = 1; i < k; ++i) lösning += Txt(" + ", a[static_cast<std::size_t>(i)] * p[static_cast<std::size_t>(i)]);
    lösning += Txt(" = ", B, " ", NyRad(), "Antal deltagare  ", NyRad(), a[0]);
    for (int i = 1; i < k; ++i) lösning += Txt(" + ", a[static_cast<std::size_t>(i)]);
    lösning += Txt(" = ", v, NyRad(), "Medelvärdet = # ß", B, "÷", v, "¶ # ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 98);
}

}  // namespace zok
