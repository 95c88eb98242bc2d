// Means estimated from classes: a golfer's tally table (16) and a club's
// histogram of personal bests (18); every result of a class counts as the
// class's middle value.

#include "topics/statistik/statistik.h"

#include "core/figurdata.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <array>

namespace zok {

namespace {

// N results spread over six classes (5, 8, 25, 38, 13 and 11 percent), drawn
// again as a whole until every class holds one.
std::array<int, 6> DraKlasser(int N) {
    // Running totals of the percentages: class i takes the draws r from P[i - 1] up to but not
    // including P[i], so r = 12 counts in the second class and r = 13 in the third. The last limit
    // must stay 100, or some draws would land in no class.
    constexpr int P[7] = {0, 5, 13, 38, 76, 89, 100};
    std::array<int, 6> c{};
    // The loop ends only when all six classes are filled, so N must be at least 6; both callers
    // draw 24 to 36.
    for (;;) {
        // Counts from a rejected attempt have to go, or the sum of c would exceed N.
        c = {};
        for (int k = 0; k < N; ++k) {
            const int r = SH(0, 99);
            for (int i = 1; i <= 6; ++i)
                if (P[i - 1] <= r && r < P[i]) ++c[static_cast<std::size_t>(i - 1)];
        }
        bool alla = true;
        for (int x : c) alla = alla && x > 0;
        if (alla) return c;
    }
}

// Four decimals are enough for the middle values and their sums, which are multiples of a quarter,
// such as 3.75.
QString Talform(double x) { return TalTillSträng(x, 4, false); }

// One athletics event: B is the lower limit of the first class and w the class width, both in
// metres, so class i (from 0) runs from B + i·w to B + (i + 1)·w. The verb fits the worked
// solution's sentence about the members.
struct Gren {
    const char* namn;
    double B, w;
    const char* verb;
};
// Each B and w is a multiple of a half, which makes four times a middle value whole; Nr18 sums in
// quarters and depends on that. A further row also needs a higher upper limit in the draw there.
constexpr Gren kGrenar[] = {{"längdhopp", 3.5, 0.5, "hoppat"},
                            {"spjutkastning", 25, 5, "kastat"},
                            {"diskuskastning", 20, 5, "kastat"},
                            {"tresteg", 9.5, 0.5, "hoppat"},
                            {"kulstötning", 9.5, 0.5, "stött"}};

}  // namespace

void frmStatistik::Nr16(Byte& Nr, bool Kort) {
    // When Huvud says no, nothing is drawn and the task's place is left untouched.
    if (!Huvud(Nr, Kort, StatistikHuvud(16))) return;
    const int g1 = SH(0, 1);
    const QString namn1 = Namn(SH(1, 21), g1 == 1, true);
    const QString p1 = g1 == 1 ? QStringLiteral("hon") : QStringLiteral("han");
    // The first golfer's value is passed as the one to avoid, so that "han" or "hon" in the
    // question can point to the second golfer alone.
    const int g2 = SH(0, 1, g1);
    const QString namn2 = Namn(SH(1, 21), g2 == 1, true);
    const QString p2 = g2 == 1 ? QStringLiteral("hon") : QStringLiteral("han");
    const int B = 80 + 5 * SH(0, 5);
    const int N = SH(24, 36);
    const auto c = DraKlasser(N);
    std::array<int, 6> m{};
    int T = 0;
    // A class holds five whole scores, so its middle is itself a score: with B = 80 the fourth
    // class is 95 to 99 and counts as 97. The assignment inside the sum also fills m for the text
    // below.
    for (std::size_t i = 0; i < 6; ++i) T += c[i] * (m[i] = B + 5 * static_cast<int>(i) + 2);
    const float M = static_cast<float>(T) / static_cast<float>(N);
    const float D = static_cast<float>(SH(10, 15)) / 10.0f;
    const bool bättre = SH(1, 2) == 1;
    // Fewer strokes are better in golf, so a better second golfer gets a mean D (1.0 to 1.5) below
    // the estimate.
    const float D2 = bättre ? M - D : M + D;
    const QString D2text = TalTillSträng(Avrundat(D2, 1), 1, false);
    const QString fråga = Txt(namn1, " spelar golf. ", VersalFörst(p1), " har prickat av årets olika resultat från sina ",
                              " golfrundor i ett avprickningsdiagram. ", NyRad(), namn2, " har haft ungefär ", D2text,
                              " slag som medelresultat på sina rundor under året, ", "Hur kan ", p2, " från ", namn1,
                              "s tabell göra beräkningar så ", p2, " kan se om ", p2, " möjligen har ett ",
                              " bättre (d.v.s. lägre) medelresultat än ", namn1, "? ", NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter.clear();
    // Nr16F reads these fields by position: 1 to 6 are the counts, 7 is B and 8 is N. Change the
    // order in both places.
    for (int x : c) p.FigurParameter += Txt(x, "£");
    p.FigurParameter += Txt(B, "£", N);
    p.FigurParameterSvar = p.FigurParameter;
    QString summa;
    for (std::size_t i = 0; i < 6; ++i) summa += Txt(i ? " +" : "", c[i], "·", m[i]);
    // The fourth class serves as the example. Its upper limit is excluded, hence the listed scores
    // stop at B + 19.
    const QString lösning = Txt("I klassen #", B + 15, " æ  v < ", B + 20, "# ", " finns ", c[3], " resultat, som är ",
                                B + 15, ", ", B + 16, ", ", B + 17, ", ", B + 18, " eller ", B + 19, ". ", NyRad(), c[3],
                                "·", m[3], " bör alltså bli nära rätt antal slag i den klassen.", namn2,
                                " räknade på detta sätt i alla klasserna. ", NyRad(), summa, " = ", T, " ", NyRad());
    const QString svar = Txt("ÓSvar: Ò ", namn1, "s medel är sannolikt ungefär #ß", T, "÷", N, "¶ Ã ",
                             TalTillSträng(M, 0, false), "# d.v.s. ", namn2, " med ", D2text, " har nog lite ",
                             bättre ? "bättre (lägre)" : "sämre (högre)", " medel än ", namn1, ". ");
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 0, 77);
}

void frmStatistik::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(18))) return;
    const int g = SH(0, 1);
    const QString namn = Namn(SH(1, 21), g == 1, true);
    const QString pron = g == 1 ? QStringLiteral("hon") : QStringLiteral("han");
    const Gren& gren = kGrenar[SH(1, 5) - 1];
    const int N = SH(24, 36);
    const auto c = DraKlasser(N);
    std::array<double, 6> m{};
    // Four times the total is whole: the middle values are quarters.
    long T4 = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        m[i] = gren.B + (static_cast<double>(i) + 0.5) * gren.w;
        // In long jump the first class has the middle 3.5 + 0.25 = 3.75, or 15 quarters; 4 results
        // there add 60.
        T4 += c[i] * std::lround(4 * m[i]);
    }
    const double T = T4 / 4.0;
    const float M = static_cast<float>(T) / static_cast<float>(N);
    const float D = static_cast<float>(SH(7, 10)) / 100.0f * M;
    const bool gick = SH(1, 2) == 2;
    // Here higher is better, the reverse of golf: a successful year puts last year's mean 7 to 10
    // percent below the estimate, an unsuccessful one 4.2 to 6 percent above it.
    const float D2 = gick ? M - D : M + 0.6f * D;
    const QString fråga =
        Txt("Tränaren ", namn, " vill undersöka hur årets träning i grenen ", gren.namn, " ",
            " har fungerat. Föregående år hade medlemmarnas personbästa medelresultatet #", TalTillSträng(D2, 2, true),
            " meter.# ", NyRad(), "Histogrammet visar årets personbästa resultat sammanställda klassvis. ", "Hur ska ",
            pron, " räkna för att kunna avgöra om årets träning gett ett ", " bättre resultat än föregående? ", NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter.clear();
    for (int x : c) p.FigurParameter += Txt(x, "£");
    // Nr18F expects the event name as field 7, B as 8 and w as 9, after the six counts.
    p.FigurParameter += Txt(gren.namn, "£", TalTillSträng(gren.B, 2, false), "£", TalTillSträng(gren.w, 2, false));
    // Limits and middle of the fourth class, the worked example; long jump gives 5, 5.5 and 5.25.
    // The upper limit belongs to the next class, so the text names U - 0.01, here 5.49, as the
    // highest result.
    const double L = gren.B + 3 * gren.w, U = gren.B + 4 * gren.w, C = gren.B + 3.5 * gren.w;
    QString summa;
    for (std::size_t i = 0; i < 6; ++i) summa += Txt(i ? " + " : "", c[i], "·", Talform(m[i]));
    const QString lösning =
        Txt("Stapeln i intervallet #", TalTillSträng(L, 2, false), " m# till #", TalTillSträng(U, 2, false),
            " m# innehåller ", c[3], " resultat, som kan vara vilket som helst från #", TalTillSträng(L, 2, false),
            " m# till #", TalTillSträng(U - 0.01, 2, false), " m.# ", NyRad(), c[3], "·", TalTillSträng(C, 2, false),
            " (värdet mitt emellan) bör dock bli ganska nära hur ", " långt dessa medlemmar ", gren.verb,
            " tillsammans.", NyRad(), namn, " räknade på detta sätt i alla klasserna. ", NyRad(), summa, " = ", Talform(T),
            " ", NyRad());
    // Two significant digits from the exact quotient T/N (a single just below
    // a half would round down).
    const int dec = T4 >= 40L * N ? 0 : 1;
    // T4 >= 40·N means a mean of at least 10, where two significant digits leave no decimals.
    // Below that one decimal is kept by scaling with 10 before the rounding.
    const long skala = dec ? 10 : 1;
    // Whole-number form of T4·skala / (4·N) plus a half, rounded down. With T4 = 654 and N = 30
    // the mean is exactly 5.45, and (13080 + 120) / 240 = 55 gives 5.5.
    const long avrundat = (2 * T4 * skala + 4L * N) / (8L * N);
    const QString svar = Txt("ÓSvar: Ò Årets medel är ungefär #ß", Talform(T), "÷", N, "¶ m Ã ",
                             TillGällande(static_cast<double>(avrundat) / skala, 2), " m# d.v.s. ", namn, "s träning ",
                             gick ? "verkar ha gett bra resultat." : "verkar inte ha fungerat så bra.", " ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 0, 76);
}

void frmStatistik::Nr16F(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const int B = CInt(d.Tal(7));
    QString namn, antal;
    for (int i = 1; i <= 6; ++i) {
        // The class limits are rebuilt from B with the same step of 5 as in Nr16. The two lists
        // must keep the same order and length, since row i takes its label from one and its count
        // from the other.
        namn += Txt(i > 1 ? "£" : "", B + 5 * i - 5, " æ  v < ", B + 5 * i);
        antal += Txt(i > 1 ? "£" : "", CInt(d.Tal(i)));
    }
    UtDiagram().AvPrickningsTabell(CInt(BreddIn), 2, QStringLiteral("Klass antal slag v "), QStringLiteral("Prickning"),
                                   QString(), QString(), QString(), QStringLiteral("Totalt antal rundor"), namn, antal, 2,
                                   2, TalTillSträng(d.Tal(8), 0, false), QString(), QString(), QString(), 0.42, 1, 1, 1);
}

// The answer figure of type 16 is never asked for; it draws nothing.
void frmStatistik::Nr16s(Byte, const QString&, float) {}

void frmStatistik::Nr18F(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    // The tallest count sets the axis, which is drawn to H + 1 to leave room above that bar.
    double H = 0;
    std::vector<Klassdata> staplar;
    for (int i = 1; i <= 6; ++i) {
        if (d.Tal(i) > H) H = d.Tal(i);
        staplar.push_back({d.Text(i), 1});
    }
    // The six real classes are followed by six blank entries, so twelve are handed over.
    for (int i = 7; i <= 12; ++i) staplar.push_back({QString(), 0});
    UtDiagram().Histogram(CInt(BreddIn), d.Text(7), QStringLiteral("Resultat (m)"), QStringLiteral("Antal medlemmar"),
                          true, d.Tal(8), d.Tal(9), false, 0, H + 1, false, false, staplar);
}

}  // namespace zok
