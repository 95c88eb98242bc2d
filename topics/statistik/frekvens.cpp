// Frequency and relative frequency: a class's girls or boys (22) and a
// pupils' council vote over four classes with its answer table (21).

#include "topics/statistik/statistik.h"

#include "core/figurdata.h"
#include "core/namn.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zok {

using namespace statistik;

namespace {

// kod is printed in front of the year to name the class, and lägst and högst bound the percentage
// of girls that may be drawn.
struct Program {
    const char* kod;
    int lägst, högst, årskurser;
};
// The order carries meaning in Nr22: rows five to seven are limited to years 1 and 2, and the
// seventh also gets a smaller class. A new row has to be placed with those tests in mind.
constexpr Program kProgram[] = {{"N", 40, 70, 3},  {"T", 20, 40, 3},  {"E", 50, 80, 3}, {"Es", 70, 90, 3},
                                {"Fo", 11, 22, 2}, {"Ha", 55, 70, 2}, {"IV", 35, 65, 2}};

}  // namespace

void frmStatistik::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(22))) return;
    long long n = SH(26, 33);
    const int k = SH(1, 7);
    const Program& prog = kProgram[k - 1];
    const int g = SH(prog.lägst, prog.högst);
    // Year and class size are drawn for the general case first and then drawn anew for the rows
    // that need narrower limits.
    int år = SH(1, 3);
    if (k > 4) år = SH(1, 2);
    if (k == 7) n = SH(8, 14);
    // g percent of n, halves to the even count, from the whole product.
    const long long gn = g * n;
    // Works in whole numbers with the remainder in hundredths. 45 percent of 30 is 1350, so 13
    // with 50 left over, and the odd 13 goes up to 14. 55 percent gives 1650, and the even 16
    // stays.
    long long flickor = gn / 100;
    const long long rest = gn % 100;
    if (rest > 50 || (rest == 50 && flickor % 2 == 1)) ++flickor;
    const bool frågaFlickor = SH(1, 2) == 1;
    const QString grupp = frågaFlickor ? QStringLiteral("flickor") : QStringLiteral("pojkar");
    // The boys are what remains of the class, so the two groups always add up to n.
    const long long c = frågaFlickor ? flickor : n - flickor;
    // The share in tenths of a percent, rounded once; exact when it has no
    // more than one decimal as a percentage.
    const bool exakt = KvotExakt(100 * c, n, 1);
    const QString fråga = Txt("I skolans klass ", prog.kod, år, " går det ", n, " elever.", c, " av dem är ", grupp,
                              ". ", NyRad(), "ÓA/Ò Vad menas med frekvensen ", grupp, " i klassen? ", NyRad(),
                              "ÓB/Ò Vad menas med relativa frekvensen ", grupp, " i klassen? ", NyRad(),
                              "ÓC/Ò Hur stor är relativa frekvensen ", grupp, "? ", NyRad());
    const QString A = Txt("ÓA/Ò Med frekvensen ", grupp, " menas ÓantaletÒ ", grupp, ". ", NyRad());
    const QString B = Txt("ÓB/Ò Med relativa frekvensen ", grupp, " menas hur många ÓprocentÒ ", grupp,
                          "na är Óav samtliga elever.Ò ", NyRad());
    // The sign here and the word in part C follow the same flag. 12 of 30 is 40 percent exactly,
    // while 13 of 30 is 43.3 percent and is called approximate. This line goes only into the full
    // solution.
    const QString bråk = Txt("#ß", c, "÷", n, "¶", exakt ? " = " : " Ã ", Kvottext(c, n, 3, false), " = ",
                             Kvottext(100 * c, n, 1, false), " %#", NyRad());
    const QString C = Txt("ÓC/Ò Relativa frekvensen ", grupp, " är ", exakt ? "Óexakt " : "Óungefär ", "#",
                          Kvottext(100 * c, n, 1, true), " %.#Ò ", NyRad());
    SkrivUppgift(Nr, fråga, A + B + bråk + C, A + B + C, 2, 98);
}

void frmStatistik::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(21))) return;
    // Two of the candidates are women and one is a man, whose place in the list is drawn.
    std::array<bool, 3> kvinna{true, true, true};
    kvinna[static_cast<std::size_t>(SH(1, 3) - 1)] = false;
    const int m1 = SH(1, 21);
    // The later arguments are numbers to avoid, so the three name numbers differ and the two women
    // cannot get the same one.
    const int m2 = SH(1, 21, m1);
    const int m3 = SH(1, 21, m1, m2);
    const std::array<QString, 3> namn{Namn(m1, kvinna[0]), Namn(m2, kvinna[1]), Namn(m3, kvinna[2])};
    // röster[klass][kandidat]
    std::array<std::array<long long, 3>, 4> röster{};
    std::array<long long, 3> F{};
    // The whole vote is drawn again until the three totals differ, which gives one clear winner
    // and one clear last place. The totals are set to zero on each try because they are summed up
    // class by class.
    for (;;) {
        F = {};
        for (auto& klass : röster) {
            // A class is drawn again until the third candidate has a vote of
            // its own: the class size less the other two could be 0 or less,
            // and a last total of 0 would leave the ratio undefined.
            do {
                // The class has 27 to 32 voters while the first two candidates can take up to 30.
                // With 27 voters, 13 and 14 votes leave 0 for the third, and the class is drawn
                // again.
                const long long s = 27 + SH(0, 5);
                klass[0] = SH(3, 15);
                klass[1] = SH(3, 15);
                klass[2] = s - klass[0] - klass[1];
            } while (klass[2] < 1);
            for (std::size_t i = 0; i < 3; ++i) F[i] += klass[i];
        }
        if (F[0] != F[1] && F[0] != F[2] && F[1] != F[2]) break;
    }
    const long long T = F[0] + F[1] + F[2];
    const auto vi = static_cast<std::size_t>(std::max_element(F.begin(), F.end()) - F.begin());
    const auto si = static_cast<std::size_t>(std::min_element(F.begin(), F.end()) - F.begin());
    const long long Fw = F[vi], Fl = F[si];
    // Relative frequencies in tenths of a percent, rounded once from the counts.
    std::array<long long, 3> P10{};
    // 40 votes of 120 become 40000 / 120, rounded to 333, which is shown as 33.3 percent. The text
    // and the table both start from these tenths.
    for (std::size_t i = 0; i < 3; ++i) P10[i] = KvotAvrundad(1000 * F[i], T);
    const auto Procent = [](long long tiondelar, bool nollor) { return Kvottext(tiondelar, 10, 1, nollor); };
    QString fråga = Txt("Eleverna i klasserna 9A, B, C och D röstade på vem som skall bli elevrådsordförande. ",
                        "De som nominerats (som man kunde rösta på) var ", namn[0], ", ", namn[1], " och ", namn[2],
                        ". ", NyRad());
    for (std::size_t i = 0; i < 3; ++i)
        fråga += Txt(namn[i], i ? " fick " : " fick från de fyra klasserna följande röstantal ", röster[0][i], ", ",
                     röster[1][i], ", ", röster[2][i], " och ", röster[3][i], ". ", NyRad());
    fråga += Txt("ÓA/Ò Redovisa tydligt i en tabell hur klasserna röstat samt visa frekvens och relativ frekvens "
                 "för sammanlagda röstresultatet. ",
                 NyRad(), "ÓB/Ò Beräkna hur många procent mer röster vinnaren fick jämfört med den som kom sist. ",
                 NyRad());
    Uppgiftsplats& p = Plats(Nr);
    // The fields are counted from 1: names 1 to 3, votes 4 to 15 class by class, candidate totals
    // 16 to 18, class totals 19 to 22, percentages 23 to 25, then the winner and the last. Nr21s
    // finds its cells by these numbers, so anything inserted moves the table's contents.
    QString f = Txt(namn[0], "£", namn[1], "£", namn[2]);
    for (const auto& klass : röster)
        for (long long v : klass) f += Txt("£", v);
    for (long long x : F) f += Txt("£", x);
    for (const auto& klass : röster) f += Txt("£", klass[0] + klass[1] + klass[2]);
    for (long long x : P10) f += Txt("£", Procent(x, false));
    f += Txt("£", namn[vi], "£", namn[si]);
    p.FigurParameterSvar = f;
    // The increase in whole percent, rounded once from the totals.
    const long long u = KvotAvrundad(100 * Fw, Fl) - 100;
    const QString svar =
        Txt("ÓSvar: B/Ò Vinnaren fick #Ócirka ", u, " %Ò# fler röster jämfört med trean. ", NyRad());
    // The closing remark subtracts the rounded shares, so the difference in percentage points
    // agrees with the two figures printed beside it.
    const QString lösning =
        Txt("Vinnaren blev ", namn[vi], " med #", Procent(P10[vi], false), " %# av rösterna. ", NyRad(), "Trea blev ",
            namn[si], " med #", Procent(P10[si], false), " %.# ", NyRad(), "# ß", Fw, "÷", Fl, "¶",
            KvotExakt(Fw, Fl, 1) ? " =" : " Ã", "#", Kvottext(Fw, Fl, 3, true), " = ", Kvottext(100 * Fw, Fl, 1, true),
            " %# ", NyRad(), svar, "(Differensen #", Procent(P10[vi], true), " - ", Procent(P10[si], true), " = ",
            Procent(P10[vi] - P10[si], false), "# anger hur många procentÓenheterÒ fler vinnaren har jämfört med ",
            "trean.) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 3, 67);
}

void frmStatistik::Nr21s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const double w = CInt(BreddIn);
    // The eight column borders in percent of the table's width, one more than the seven columns.
    const std::vector<double> läge{0, 19, 29, 39, 49, 59, 75, 100};
    frmUtDiagram& dia = UtDiagram();
    // Fixes the table's size and borders in one place, so the calls differ only in cell, text and
    // size. Only the first call passes true for rita.
    const auto cell = [&](int kol, int rad, const QString& text, double storlek, bool rita = false) {
        dia.Tabell(w, 7, 5, rita, kol, rad, text, läge, storlek);
    };
    const auto fält = [&](int i) { return d.Text(i); };
    cell(1, 1, QStringLiteral("Namn"), 32, true);
    const char* klasser[] = {"9A", "9B", "9C", "9D"};
    for (int k = 0; k < 4; ++k) cell(2 + k, 1, QString::fromUtf8(klasser[k]), 30);
    cell(6, 1, QStringLiteral("Frek."), 28);
    // The last column is a quarter of the table wide: its heading at the
    // other headings' size would run past the table and the figure's square.
    cell(7, 1, QStringLiteral("Rel. frek."), 22);
    cell(1, 5, QStringLiteral("Summa"), 26);
    for (int kol = 1; kol <= 6; ++kol)
        for (int rad = 2; rad <= 4; ++rad) {
            // Finds the field for a cell in rows 2 to 4. Column 1 takes the names 1 to 3 and
            // column 6 the totals 16 to 18. The class columns step three fields at a time: column
            // 2, row 2 gives 6 - 4 + 2 = 4, and column 5, row 4 gives 15.
            const int i = kol == 1 ? rad - 1 : kol == 6 ? 14 + rad : 3 * kol - 4 + rad;
            cell(kol, rad, fält(i), 32);
        }
    // The class totals for columns 2 to 5 are fields 19 to 22.
    for (int kol = 2; kol <= 5; ++kol) cell(kol, 5, fält(17 + kol), 32);
    // The grand total has no field of its own and is added up from the three candidates' totals.
    const double totalt = d.Tal(16) + d.Tal(17) + d.Tal(18);
    cell(6, 5, TalTillSträng(std::round(totalt), 0, false), 32);
    for (int rad = 2; rad <= 4; ++rad) cell(7, rad, TalTillSträng(d.Tal(21 + rad), 1, true) + QStringLiteral(" %"), 32);
}

}  // namespace zok
