// Two shares of a whole compared in percentage points: bowling series,
// weekly stakes, rent out of a salary, stages of a cycle race and a week's
// sleep.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

using procent::AvrundadKvot;
using procent::kNivåer;
using procent::LikaTecken;
using procent::Rad;

namespace {

// The texts of a scenario: the comparison words of the question and of the
// answer (larger, smaller), the headings of the two solution blocks, the
// opening and the close of the answer, and the unit.
struct Scenario {
    // Bare words, since the question sets its own marks around them.
    const char* frågaStörre;
    const char* frågaMindre;
    // The leading "#" closes the one that the answer opens before the number, so both answer words
    // need it.
    const char* svarStörre;
    const char* svarMindre;
    const char* rubrik1;
    const char* rubrik2;
    // Used in the alternative solution, for the value of one percentage point and for the
    // difference.
    const char* enhet;
};
// The order is the contract with Nr75: row s belongs to case s in each of its three switches, and
// the default branch is row 5. A row moved alone would give a scenario the words of another.
constexpr std::array<Scenario, 5> kScenarier{{
    {"bättre ", "sämre ", "# bättre ", "# sämre ", "Första serien: ", "Andra serien: ", "poäng"},
    {"mer ", "mindre ", "# mer ", "# mindre ", "Normala veckor: ", "Speciella veckan: ", "kr"},
    {"mer ", "mindre ", "# mer ", "# mindre ", "Före bytet: ", "Efter bytet: ", "kr"},
    {"längre ", "kortare ", "# längre ", "# kortare ", "Första sträckan: ", "Andra sträckan: ", "mil"},
    {"mer ", "mindre ", "# längre ", "# kortare ", "Första veckan: ", "Andra veckan: ", "timmar"},
}};

// Whole-number powers keep the rounding and the remainder tests exact. k = 0 gives 1; the largest
// exponent asked for is 6.
long long TioPotens(int k) {
    long long p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

}  // namespace

constexpr Uppgiftshuvud kNr75{
    .version = 72,
    .rubrik = "Från 23 av 40 till 27 av 40.  pe-ökning? ",
    .sökmärken = Sök(kNivåer, 7, "PRK"),
    .miniräknare = true,
    .beskrivning = "En förändring från en viss del av hela till en större eller mindre del av samma hela. Hur "
                   "många procentenheter förändring? ",
    .listform = ListEnkel,
};

// The first switch draws a whole T and two parts x and y. The rounding then works on these alone,
// the same for all scenarios, and the two later switches only choose words. The comparison always
// goes from x to y.
void frmProcent::Nr75(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr75)) return;
    const Byte g = TillByte(SH(0, 1));
    const Byte n = TillByte(SH(1, 21));
    const QString N = Namn(n, g == 1);
    const QString P = g == 1 ? QStringLiteral("hon ") : QStringLiteral("han ");
    const QString Q = g == 1 ? QStringLiteral("hennes ") : QStringLiteral("hans ");

    const Byte s = TillByte(SH(1, 5));
    long long T = 0, x = 0, y = 0;
    switch (s) {
    case 1: {
        // Full score in a series. The series lie between 100 and 229 points; with b at least 2
        // from a they differ by 11 points or more, over 3 percentage points, even with unlucky
        // last digits.
        T = 300;
        const Heltal a = SH(10, 22);
        const Heltal b = SH(10, 22, a, a + 1, a - 1);
        x = 10L * a + SH(0, 9);
        y = 10L * b + SH(0, 9);
        break;
    }
    case 2: {
        T = 100L * SH(4, 7);
        const Heltal a = SH(6, 12);
        const Heltal b = SH(6, 12, a, a + 1, a - 1);
        x = 10L * a;
        y = 10L * b;
        break;
    }
    case 3: {
        // A salary in whole hundreds, so T / 100 below is exact and is one percent of it.
        T = 100L * SH(170, 270);
        const Heltal a = SH(5, 9);
        const Heltal b = SH(5, 9, a);
        // The rent is 5a percent of the salary plus at most 30 kr: 5 · 6 · 200 = 6000 kr of 20000.
        // The extra is under 0,2 % of the lowest salary, so the change still rounds to 5(b - a)
        // percentage points.
        x = 5L * a * (T / 100) + 10L * SH(0, 3);
        y = 5L * b * (T / 100) + 10L * SH(0, 3);
        break;
    }
    case 4: {
        T = SH(60, 85);
        const Heltal a = SH(6, 11);
        const Heltal b = SH(6, 11, a, a + 1, a - 1);
        x = 2L * a;
        y = 2L * b;
        break;
    }
    default: {
        // The hours of a week, 24 · 7. The sleep is a multiple of 3 from 39 to 57 hours.
        T = 168;
        const Heltal a = SH(13, 19);
        const Heltal b = SH(13, 19, a, a + 1, a - 1);
        x = 3L * a;
        y = 3L * b;
        break;
    }
    }
    const Scenario& sc = Rad(kScenarier, s);

    // The change in percentage points is the exact difference of the shares
    // rounded (a half away from zero), not the difference of two rounded
    // percentages. The percentages are written whole when their difference
    // gives that change, otherwise with the decimals it takes (50,7 - 33,3).
    const long long m = y - x;
    // Carries the sign of the change. With 100 and then 152 of 300 it is 5200 / 300 = 17,3, so 17.
    const long long j = AvrundadKvot(100 * m, T);
    int k = 0;
    long long p1 = AvrundadKvot(100 * x, T), p2 = AvrundadKvot(100 * y, T);
    // Adds decimals until the written percentages give j. In the example 51 - 33 = 18 fails at k =
    // 0, while 50,7 - 33,3 = 17,4 rounds to 17 at k = 1. Four decimals is the limit.
    while (k < 4 && AvrundadKvot(p2 - p1, TioPotens(k)) != j) {
        ++k;
        // Both shares are recalculated from x and y with the new k. Rounding the earlier p again
        // would round twice, and different scales could not be subtracted.
        p1 = AvrundadKvot(100 * TioPotens(k) * x, T);
        p2 = AvrundadKvot(100 * TioPotens(k) * y, T);
    }
    const bool hel1 = (100 * x) % T == 0, hel2 = (100 * y) % T == 0;
    // Copies k, so it must stand after the loop has settled it. Zeros are filled in when there are
    // decimals, so both percentages show equally many.
    const auto procenttal = [k](long long p) { return TalTillSträng(static_cast<double>(p) / TioPotens(k), k, k > 0); };
    // A percentage with k decimals is a fraction with k + 2, and both are written from the same p:
    // 507 gives 0,507 = 50,7 %. The sign is "=" only when p needed no rounding.
    const auto andelsrad = [&](long long del, long long p) {
        return Txt("#ß", del, "÷", T, "¶", LikaTecken((100 * TioPotens(k) * del) % T == 0),
                   TalTillSträng(static_cast<double>(p) / TioPotens(k + 2), k + 2, true), " = ", procenttal(p),
                   " %# ", NyRad());
    };
    // At k = 0 the percentages already differ by exactly j. Otherwise the last rounding is shown:
    // 17,4 Ã 17.
    const QString differens =
        k == 0 ? Txt(j) : Txt(procenttal(p2 - p1), " ", fk::UngefärLika, " ", j);
    // Two whole percentages have a whole difference, so "cirka" is dropped: 150 and 180 of 300 are
    // 50 % and 60 %, exactly 10 apart.
    const bool e3 = hel1 && hel2;
    // What one percentage point is worth in the unit of the scenario: 3 poäng of 300, 1,68 timmar
    // of 168. Two decimals always suffice because T is whole.
    const QString K = TalTillSträng(T / 100.0, 2, false);
    const QString U = QString::fromUtf8(sc.enhet);

    // Chooses the words for question and answer alike, so the question already tells the direction
    // and the answer can give j without sign.
    const bool större = j > 0;
    const QString W = QString::fromUtf8(större ? sc.frågaStörre : sc.frågaMindre);
    const QString Wsvar = QString::fromUtf8(större ? sc.svarStörre : sc.svarMindre);
    QString öppning, slut;
    switch (s) {
    case 1: öppning = QStringLiteral("Andra serien var "); slut = Txt("Òän den första. "); break;
    case 2: öppning = Txt("Speciella veckan satsade ", P); slut = Txt("Òän normala veckor. "); break;
    case 3: öppning = Txt("Det går åt "); slut = Txt("Òav ", Q, " lön efter lägenhetsbytet. "); break;
    case 4: öppning = Txt("Andra sträckan är "); slut = Txt("Ò än den första. "); break;
    default: öppning = Txt("Andra veckan är sovtiden "); slut = Txt("Ò än den första. "); break;
    }
    // Joins the parts in an order the marks depend on: "#Ó" opens here, Wsvar closes the "#" and
    // slut closes the "Ó".
    const QString A = Txt(öppning, e3 ? "" : "cirka ", "#Ó", std::abs(j), " procentenheter ", Wsvar, slut);

    QString fråga;
    switch (s) {
    case 1:
        fråga = Txt("I bowling kan man få högst 300 poäng. ", N, " hade en dag först #", x,
                    " poäng# av 300 på sin första serie. ", "På nästa serie hade ", P, " #", y,
                    " poäng av 300.#  Hur många procentenheter ", W,
                    "var den andra serien (båda jämförda med full poäng)? ", NyRad());
        break;
    case 2:
        fråga = Txt(N, " är med i ett gäng, som spelar på hästar. Varje vecka satsar gänget tillsammans #", T,
                    " kr.# ", N, " brukar normalt satsa #", x, " kr# varje vecka. En vecka satsade ", P,
                    " i stället #", y, " kr# av de #", T, " kronorna.# ", "Hur många procentenheter ", W,
                    " satsade ", N, " denna vecka jämfört med ", Q, " vanliga belopp? ", NyRad());
        break;
    case 3:
        fråga = Txt(N, " tjänar  #", T, " kr/månad.# ", "När ", P, " bytte lägenhet, ändrades ", Q, " hyra från #", x,
                    " kr/mån# till #", y, " kr/mån.# ", "Hur många procentenheter ", W, " av ", Q,
                    " lön går åt till hyran efter lägenhetsbytet? ", NyRad());
        break;
    case 4: {
        // The number of days is only scenery; no calculation uses it.
        const Byte D = TillByte(SH(4, 6));
        fråga = Txt("Ett cykellopp skall köras under ", D, " dagar. Totalt skall det cyklas #", T, " mil.# ",
                    "Första etappen första dagen är #", x, " mil.# Etappen andra dagen är #", y, " mil.# ",
                    "Hur många procentenheter ", W,
                    " av den totala sträckan för loppet är den andra etappen jämförd med den första? ", NyRad());
        break;
    }
    default:
        fråga = Txt(N, " har väldigt oregelbundna arbetstider och därmed olika möjligheter att sova. ",
                    "En vecka beräknade ", P, " att ", P, " sovit ", x, " timmar. Veckan därpå uppskattade ", P,
                    " sovtiden till ", y, " timmar. ", "Hur många procentenheter ", W,
                    " av veckans totala tid är sovtiden andra veckan jämförd med den första? ", NyRad());
        break;
    }

    QString lösning;
    // The question about sleep never states the 168 hours, so the solution has to show where the
    // denominator comes from.
    if (s == 5) lösning += Txt("En vecka är #24·7 h = 168 h# ", NyRad());
    // After the answer comes a second way, dividing the raw difference by the value of one
    // percentage point: 52 / 3 Ã 17. It equals 100m / T, the quotient that j was rounded from, so
    // both ways end in the same number.
    lösning += Txt(QString::fromUtf8(sc.rubrik1), NyRad(), andelsrad(x, p1), QString::fromUtf8(sc.rubrik2), NyRad(),
                   andelsrad(y, p2), "#Differens: ", procenttal(p2), " - ", procenttal(p1), " = ", differens, "# ",
                   NyRad(), "ÓSvar:Ò ", A, NyRad(), "[Annat sätt:  #", T, "/100  = ##", K, " (", U,
                   " per proc.enh.)# ", NyRad(), "Differens #", y, " - ", x, " = ", m, " (", U, ")# ", "#", m, "/", K,
                   LikaTecken(e3), j, " (proc.enh.)]# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò ", A, NyRad(), NyRad()), 1, 96);
}

}  // namespace zok
