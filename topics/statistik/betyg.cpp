// Grades (17): a class's grades A-F listed in a grid; the pupil tallies
// them, works out frequency and relative frequency and names the type grade
// and the median grade (never the same grade here).

#include "topics/statistik/statistik.h"

#include "core/figurdata.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <algorithm>
#include <array>

namespace zok {

using namespace statistik;

namespace {

// Six subjects, matching the draw from 1 to 6 in Nr17.
constexpr const char* kÄmnen[] = {"svenska", "engelska", "matematik", "historia", "geografi", "idrott"};

// Turns a position in the count array into its grade, 0 to A and 5 to F. Arguments above 5 would
// run past the scale.
QChar Betygsbokstav(std::size_t i) { return QChar(static_cast<char16_t>(u'A' + i)); }

}  // namespace

void frmStatistik::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(17))) return;
    const QString ämne = QString::fromUtf8(kÄmnen[SH(1, 6) - 1]);
    // Shares 5, 25, 25, 25, 10 and 10 percent of A to F.
    constexpr int P[7] = {0, 5, 30, 55, 80, 90, 100};
    int N = 0;
    std::array<int, 6> c{};
    QString lista;
    std::size_t typ = 0, median = 0;
    for (;;) {
        // An odd class size gives a single middle pupil, so the median is one grade and not a
        // pair.
        do N = SH(23, 31);
        while (N % 2 == 0);
        // Draws whole classes until there is at least one A and one F and a single most common
        // grade. Counts and list start afresh on each try, otherwise pupils from a rejected class
        // would remain.
        for (;;) {
            c = {};
            lista.clear();
            for (int j = 0; j < N; ++j) {
                // Gives 0 to 99, each from ten of the thousand values. A band includes its lower
                // limit but not its upper, so r = 30 falls in C and not in B, and each pupil gets
                // exactly one grade.
                const int r = SH(0, 999) / 10;
                for (std::size_t i = 1; i <= 6; ++i)
                    if (P[i - 1] <= r && r < P[i]) {
                        lista += Betygsbokstav(i - 1);
                        ++c[i - 1];
                    }
            }
            const int störst = *std::max_element(c.begin(), c.end());
            if (c[5] >= 1 && c[0] >= 1 && std::count(c.begin(), c.end(), störst) == 1) break;
        }
        typ = static_cast<std::size_t>(std::max_element(c.begin(), c.end()) - c.begin());
        // The middle place in the sorted class: N = 27 gives 14, with 13 pupils on either side.
        const int k = N / 2 + 1;
        int summa = 0;
        // Adds the counts from A onwards until the middle place is reached. With 1, 8, 6, 5, 4, 3
        // the sums go 1, 9, 15, so place 14 is a C while the type grade is B, and the class is
        // accepted. The sum ends at N, so the loop stops by F at the latest.
        for (median = 0; median < 6; ++median)
            if ((summa += c[median]) >= k) break;
        if (median != typ) break;
    }
    const int k = N / 2 + 1;
    // The class has at most 31 pupils, and the grid below reads 36 characters. Without the padding
    // the last cells would lie outside the string.
    lista = lista.leftJustified(36, QChar(' '));
    QString fråga = Txt("Här ser du uppräknat klassens betyg i ", ämne, ". ", NyRad());
    for (int r = 0; r < 6; ++r) {
        fråga += QStringLiteral("#");
        for (int i = 0; i < 6; ++i) fråga += Txt(i ? "  " : "", lista.at(6 * r + i));
        fråga += Txt("# ", NyRad());
    }
    fråga += Txt("Gör en avprickningstabell där du beräknar betygens, frekvens och relativa frekvens. ",
                 "Ange också klassens typbetyg och medianbetyg. ", NyRad(), NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameterSvar.clear();
    for (std::size_t i = 0; i < 6; ++i) p.FigurParameterSvar += Txt(i ? "£" : "", c[i]);
    const QString svar = Txt("ÓTypbetygetÒ  är Ó", Betygsbokstav(typ), "Ò (vanligaste betyget)  ", NyRad(),
                             "ÓMedianbetygetÒ  är Ó", Betygsbokstav(median), "Ò ");
    // The worked example uses grade A, which is sure to have at least one pupil because of the
    // test in the drawing loop.
    const int c1 = c[0];
    const QString lösning =
        Txt(svar, " (mittersta efter sortering dvs här nummer ", k, " av ", N, " när betygen sorterats) ", NyRad(),
            "(Frekvens är detsamma som antal i statistiken. Relativ frekvens är hur många procent ",
            " antalet i en klass är av totala antalet.) ", NyRad(), "(Procenten beräknas så här: ", NyRad(), c1,
            " av ", N, " = ß", c1, "÷", N, "¶ ", KvotExakt(c1, N, 3) ? " = " : " Ã ", Kvottext(c1, N, 3, true),
            "# = ", Kvottext(100LL * c1, N, 1, true), "  %)# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 78);
}

void frmStatistik::Nr17s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    // The total is added up from the six counts and not carried in the parameter, so the sum row
    // agrees with the rows above it. The counts must stand in the order A to F, as the row labels
    // are fixed.
    long long N = 0;
    QString antal;
    for (int i = 1; i <= 6; ++i) {
        const long long ci = std::llround(d.Tal(i));
        N += ci;
        antal += Txt(i > 1 ? "£" : "", ci);
    }
    UtDiagram().AvPrickningsTabell(CInt(BreddIn), 4, QStringLiteral("Betyg "), QStringLiteral("Prickning"),
                                   QStringLiteral("Frekvens"), QStringLiteral("Relativ Frekvens"), QString(),
                                   QStringLiteral("Summa"), QString::fromUtf8("  A£  B£  C£  D£  E£  F"), antal, 4, 4,
                                   QString(), Heltalstext(N), QStringLiteral("Avrundat 100 %"), QString(), 0.23, 0.43,
                                   0.63, 0);
}

}  // namespace zok
