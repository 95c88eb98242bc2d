// Medians of a list: sorted odd (9) and even (10) counts, unsorted odd (11)
// and even (20) counts, repeated values (12) and negative numbers (13).

#include "topics/statistik/statistik.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace statistik;

namespace {

// For types 10 and 20, whose lists have an even count by construction.
constexpr const char* kTvåIMitten =
    "[När det är ett jämt antal tal, finns det TVÅ tal i mitten.  \nDå är medianen medelvärdet av dessa två tal "
    "(talet mitt emellan).] \n";

// Counts places from 1, as the median rules do. A place outside the list, 0 included, makes at()
// throw instead of reading past the end.
int Vid(const std::vector<int>& v, int i) { return v.at(static_cast<std::size_t>(i - 1)); }

// The mean of two whole numbers, to one decimal without trailing zeros.
QString Mitt(int a, int z) { return TalTillSträng((a + z) / 2.0, 1, false); }

// An odd sum ends in a half and an even one is whole: 12 and 15 give 13.5, 12 and 14 give 13.
QString JämnSvar(int a, int z) { return Txt("ÓSvar:Ò Medianen är Ó", Mitt(a, z), "Ò. ", NyRad()); }

QString Kommalista(const std::vector<int>& v) {
    QString s;
    for (std::size_t i = 0; i < v.size(); ++i) s += Txt(i ? ", " : "", v[i]);
    return s;
}

}  // namespace

void frmStatistik::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(9))) return;
    const int m = SH(10, 30);
    // Staying at least 5 below m leaves five or more whole numbers from lo to m - 1, enough for k
    // = 4 different ones; hi leaves the same room above.
    const int lo = SH(1, m - 5);
    const int hi = SH(m + 5, m + 20);
    const int k = SH(2, 4);
    // The answer m is not read back from the list, so it is right only while this call puts
    // equally many numbers, k, on each side of m.
    const auto v = LäsLista(SorteraStatistikUnderlag(SlumpaStatistikUnderlag(0, true, lo, k, m - 1, 1, m, k, hi)));
    const QString svar = Txt("ÓSvar:Ò Medianen är #Ó", m, "Ò.# ", NyRad());
    SkrivUppgift(Nr, Txt("Ange medianen till talen ", NyRad(), Taluppräkning(v), ". "),
                 Txt("(Medianen är det mittersta talet när talen sorterats i storleksordning. Här står talen redan "
                     "så.) ",
                     NyRad(), svar),
                 svar, 0, 11);
}

void frmStatistik::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(10))) return;
    const int A = SH(10, 30);
    const int B = SH(A + 2, A + 5);
    const int lo = SH(1, A - 5);
    const int hi = SH(B + 5, B + 20);
    const int k = SH(2, 4);
    const auto v = LäsLista(SorteraStatistikUnderlag(SlumpaStatistikUnderlag(0, true, lo, k, A, 2, B, k, hi)));
    // The list has 2k + 2 numbers, so the middle pair stands at places k + 1 and k + 2: with k =
    // 3, the fourth and fifth of 8. They are read from the sorted list rather than taken to be A
    // and B.
    const int a = Vid(v, k + 1), z = Vid(v, k + 2);
    const QString svar = JämnSvar(a, z);
    SkrivUppgift(Nr, Txt("Ange medianen till talen ", NyRad(), Taluppräkning(v), ". "),
                 Txt("Talen är redan sorterade.  \n", kTvåIMitten, "Medianen = #(", a, " + ", z, ") / 2# ", NyRad(),
                     svar),
                 svar, 1, 19);
}

void frmStatistik::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(20))) return;
    const int h = SH(4, 7);
    const int n = 2 * h;
    std::vector<int> v{SH(5, 11)};
    // Steps of at least 1 make v strictly rising, so it is already the sorted list and has no
    // repeats.
    for (int i = 2; i <= n; ++i) v.push_back(v.back() + SH(1, 4));
    std::vector<int> w;
    // The random order is a list of places in v, so w holds the same numbers shuffled and v
    // remains for the solution.
    for (int p : LäsLista(SlumpaOrdning(n))) w.push_back(Vid(v, p));
    const int a = Vid(v, h), z = Vid(v, h + 1);
    const QString svar = JämnSvar(a, z);
    SkrivUppgift(Nr, Txt("Ange medianen till talen ", NyRad(), Taluppräkning(w), ". "),
                 Txt("Talen sorteras till:  \n", Taluppräkning(v), ". ", NyRad(), kTvåIMitten, "Medianen = #(", a,
                     " + ", z, ") / 2# ", NyRad(), svar),
                 svar, 0, 18);
}

void frmStatistik::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(11))) return;
    const int lo = SH(2, 10);
    const int hi = SH(25, 50);
    const int h = SH(2, 4);
    const int n = 2 * h + 1;
    std::vector<int> w, v;
    int M = 0;
    // Draws again while the number in the middle of the unsorted list equals the median; otherwise
    // a pupil who forgot to sort would still get the right answer. Both lists come from the same
    // text, so they hold the same numbers.
    do {
        const QString lista = SlumpaStatistikUnderlag(0, true, lo, n, hi);
        w = LäsLista(lista);
        v = LäsLista(SorteraStatistikUnderlag(lista));
        M = Vid(v, h + 1);
    } while (Vid(w, h + 1) == M);
    const QString svar = Txt("ÓSvar:Ò Medianen är Ó", M, "Ò. ", NyRad());
    SkrivUppgift(Nr, Txt("Ange medianen till talen ", NyRad(), Taluppräkning(w), ". "),
                 Txt("(Medianen är det mittersta talet när talen sorterats i storleksordning.)  \nTalen sorterade  \n",
                     Taluppräkning(v), NyRad(), svar),
                 svar, 2, 11);
}

namespace {

// The middle text and answer of types 12 and 13 from the sorted list.
void SkrivOsorteradMedian(Byte Nr, const std::vector<int>& w, const std::vector<int>& v, bool medBråk,
                          const char* inledning, Byte skrivrader, Byte skärmFaktor) {
    // Both lists must hold the same numbers, v in rising order. An empty v would take the even
    // branch and make Vid throw.
    const int n = static_cast<int>(v.size());
    QString mitt, medel;
    if (n % 2 == 1) {
        // With 7 numbers this is place 4; an even count of 8 uses places 4 and 5 below.
        const int M = Vid(v, (n + 1) / 2);
        mitt = Txt("Talet ", M, " står nu i mitten. ");
        medel = TalTillSträng(M, 1, false);
    } else {
        const int a = Vid(v, n / 2), z = Vid(v, n / 2 + 1);
        mitt = Txt("Talen  ", a, " och ", z, " står nu i mitten. ", NyRad());
        // The fraction form is for lists with negative numbers and goes in three steps: for -3 and
        // 2 first with brackets, then -3+2 over 2, then -1 over 2. A negative second number is
        // written with a minus in place of the plus.
        if (medBråk)
            mitt += Txt("Medianen = # ß", MedEvParentes(a), "+", MedEvParentes(z), "÷", "2", "¶ #", "# = ß", a,
                        z < 0 ? Txt("-", -z) : Txt("+", z), "÷", "2", "¶ #", "# = ß", a + z, "÷", "2", "¶ # ");
        else
            mitt += Txt("Medianen är (", a, " + ", z, ")/2. ");
        medel = Mitt(a, z);
    }
    const QString svar = Txt("ÓSvar:Ò Medianen är Ó", medel, "Ò. ", NyRad());
    SkrivUppgift(Nr, Txt("Ange medianen för följande tal ", NyRad(), Taluppräkning(w), ". "),
                 Txt(inledning, NyRad(), Kommalista(v), NyRad(), mitt, NyRad(), svar), svar, skrivrader, skärmFaktor);
}

}  // namespace

void frmStatistik::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(12))) return;
    // The first three digits say how often b + 1, b + 2 and b + 3 occur. With 3, 1, 4 and b = 6
    // the list is 7 7 7 8 9 9 9 9, whose median is 8.5.
    const QString d = SlumpaSiffror(4, false);
    const int b = SH(1, 15);
    std::vector<int> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < d.at(i).digitValue(); ++j) v.push_back(b + 1 + i);
    // v was built in rising order, so only the shown copy needs shuffling.
    const auto w = LäsLista(RörOmStatistikUnderlag(SkrivLista(v)));
    SkrivOsorteradMedian(Nr, w, v, false, "(Talen måste först sorteras och ALLA skall vara med.) ", 2, 11);
}

void frmStatistik::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(13))) return;
    const int n = SH(6, 9);
    // Between half and three quarters of the numbers are negative: 3 or 4 of 6, and 4 to 7 of 9,
    // as 4.5 becomes 4. This keeps the median near zero or below it.
    const int q = SH(n * 0.5, n * 0.75);   // SH rounds halves to even
    const int lo = SH(-15, -6);
    const int hi = SH(6, 12);
    std::vector<int> u;
    for (int i = 0; i < q; ++i) u.push_back(SH(lo, -1));
    for (int i = q; i < n; ++i) u.push_back(SH(0, hi));
    // The numbers are drawn unsorted. The sorted list is made from the shown text, so both hold
    // the same values.
    const QString visad = RörOmStatistikUnderlag(SkrivLista(u));
    SkrivOsorteradMedian(Nr, LäsLista(visad), LäsLista(SorteraStatistikUnderlag(visad)), true,
                         "(Talen måste först sorteras) ", 3, 19);
}

}  // namespace zok
