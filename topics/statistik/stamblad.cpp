// Stem-and-leaf median (15): an unsorted stem-and-leaf diagram in the
// question, the sorted one on the answer sheet; median and quartiles.

#include "topics/statistik/statistik.h"

#include "core/figurdata.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <cmath>

namespace zok {

namespace statistik {

// Lower and upper index of the position x: both x when whole, its two
// neighbours when x ends in .5.
Stamläge Läge(double x) { return {static_cast<int>(std::floor(x)), static_cast<int>(std::lround(x + 0.4))}; }

// Median and quartiles of n sorted values: the median of the list and of
// its two halves, the middle value in neither half when n is odd.
std::array<Stamläge, 3> MedianOchKvartiler(int n) {
    // For n = 11 the position is 6, a single value; for n = 12 it is 6.5, which Läge splits into 6
    // and 7. Positions count from 1.
    const Stamläge m = Läge(n / 2.0 + 0.5);
    // A half holds (n - 1) / 2 values when n is odd and n / 2 when even, and its middle is half of
    // that size plus one. n = 11 gives 3, while n = 12 and n = 13 both give 3.5. The result is
    // whole or ends in .5, as Läge needs.
    const Stamläge q1 = Läge(n % 2 ? n / 4.0 + 0.25 : n / 4.0 + 0.5);
    // The upper quartile mirrors the lower one from the other end, so its bounds change places: 3
    // and 4 of n = 12 become 9 and 10.
    const Stamläge q3{n + 1 - q1.övre, n + 1 - q1.undre};
    return {m, q1, q3};
}

}  // namespace statistik

using namespace statistik;

void frmStatistik::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(15))) return;
    const int n = SH(11, 29);
    std::vector<int> v{5};
    // Each value is 0 to 4 above the one before, so v is sorted from the start, may hold equal
    // values and ends at 117 at most.
    for (int i = 2; i <= n; ++i) v.push_back(SH(v.back(), v.back() + 4));
    std::vector<int> w;
    // The shuffled positions count from 1. w gets the same values as v, so the answer can be
    // worked out from v while the question shows w.
    for (int p : LäsLista(SlumpaOrdning(n))) w.push_back(v.at(static_cast<std::size_t>(p - 1)));
    Uppgiftsplats& plats = Plats(Nr);
    // Both strings begin with the count, followed by the values; RitaStamblad reads them in that
    // order.
    plats.FigurParameter = Txt(n, "£");
    plats.FigurParameterSvar = Txt(n, "£");
    for (int i = 0; i < n; ++i) {
        plats.FigurParameter += Txt(w[static_cast<std::size_t>(i)], "£");
        plats.FigurParameterSvar += Txt(v[static_cast<std::size_t>(i)], "£");
    }
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(SH(1, 21), kvinna);
    const QString pron = kvinna ? QStringLiteral("hon") : QStringLiteral("han");
    const QString fråga = Txt(namn, " skall ta reda på medianen och kvartilerna bland en mängd tal. ", VersalFörst(pron),
                              " har fört in dem i ett stambladsdiagram i den ordning ", pron, " fick dem. ", "Hur kan ",
                              pron, " göra sedan och vad blir rätta svaren? ", NyRad(), NyRad());
    const auto lägen = MedianOchKvartiler(n);
    const char* etiketter[] = {"#Medianen: ", "#Nedre kvartilenen: ", "#Övre kvartilenen: "};
    QString rader;
    for (int k = 0; k < 3; ++k) {
        // The positions count from 1 and refer to the sorted v, hence the - 1. Taking them from w
        // would give wrong medians.
        const int a = v.at(static_cast<std::size_t>(lägen[k].undre - 1));
        const int b = v.at(static_cast<std::size_t>(lägen[k].övre - 1));
        const QString värde = TalTillSträng((a + b) / 2.0, 1, false);
        // Two positions show the mean being worked out, even if the two values are equal. A single
        // position makes a and b the same value, which is printed directly.
        if (lägen[k].undre != lägen[k].övre)
            rader += Txt(etiketter[k], "ß", a, "+", b, "÷2¶ = Ó", värde, "Ò# ", NyRad());
        else
            rader += Txt(etiketter[k], "Ó", k == 0 ? värde : Heltalstext(a), "Ò# ", NyRad());
    }
    const QString svar = Txt("ÓSvar: Ò ", rader);
    SkrivUppgift(Nr, fråga,
                 Txt("Raderna i diagrammet sorteras i storleksordning. ",
                     " Medianen är talet i mitten eller medelvärdet av de två talen i mitten vid jämnt antal tal. ",
                     "Kvartilerna räknas på liknande sätt i varsin halva av talen. ", NyRad(), svar, NyRad()),
                 svar, 0, 97);
}

namespace {

void RitaStamblad(const QString& Parameter, float BreddIn, const char* rubrik) {
    const Figurdata d(Parameter);
    const int n = d.TalSomHeltal(1);
    std::vector<double> T(50, 100000.0);
    // Field 1 is the count, so value i is in field i + 1. At most 50 values fit, and places past n
    // keep 100000, far above what Nr15 draws.
    for (int i = 1; i <= n && i <= 50; ++i) T[static_cast<std::size_t>(i - 1)] = d.Tal(i + 1);
    UtDiagram().Stambladsdiagram(CInt(BreddIn), QString::fromUtf8(rubrik), 0, T, false, false, false);
}

}  // namespace

// Nothing is sorted when drawing: this method and Nr15s differ in the heading alone, and the order
// of the leaves comes from Parameter.
void frmStatistik::Nr15F(Byte, const QString& Parameter, float BreddIn) { RitaStamblad(Parameter, BreddIn, "Osorterade"); }
void frmStatistik::Nr15s(Byte, const QString& Parameter, float BreddIn) { RitaStamblad(Parameter, BreddIn, "Sorterade"); }

}  // namespace zok
