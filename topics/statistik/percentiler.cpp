// Percentiles: what the p-th percentile of a salary means (26), the size of
// a company from a top salary's percentile (27) and a pupil's age
// percentile among the 800 pupils of a school (28).

#include "topics/statistik/statistik.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using namespace statistik;

namespace {

// Composes three word problems about percentiles: one asks for the meaning, one works back from a
// percentile to a head count, and one ranks a pupil in an age table. Each method lets Huvud decide
// whether to go on, then draws a person and the numbers, builds the texts and hands them to
// SkrivUppgift. The numbers are whole throughout, and the age counts are redrawn until the
// percentile comes out even. The two company questions share this list, and all three methods
// share DraPerson.
constexpr const char* kFöretag[] = {"ett stort elektronikföretag", "ett stort dataföretag",
                                    "ett stort transportföretag",  "ett stort rederiföretag",
                                    "ett stort handelsföretag",    "ett stor affärsföretag",
                                    "ett stort dataföretag",       "ett stort reklamföretag"};

// The name with its matching subject and possessive pronouns, so the sentences can be put together
// without asking for the sex again.
struct Person {
    QString namn, pron, poss;
};

// Name and pronouns come from the same draw of kvinna and therefore agree. undvikHans is just
// passed on to Namn; Nr28, which adds an s directly to the name, sets it.
Person DraPerson(bool undvikHans) {
    const int nummer = SH(1, 21);
    const bool kvinna = SH(0, 1) == 1;
    return {Namn(nummer, kvinna, undvikHans), kvinna ? QStringLiteral("hon") : QStringLiteral("han"),
            kvinna ? QStringLiteral("hennes") : QStringLiteral("hans")};
}

}  // namespace

void frmStatistik::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(26))) return;
    const Person p = DraPerson(false);
    // The bounds 1 to 8 follow the length of kFöretag; a longer or shorter list needs the new
    // length here and in Nr27.
    const QString företag = QString::fromUtf8(kFöretag[SH(1, 8) - 1]);
    int pct = 0;
    // 20 and 30 are drawn again, so the percentile is a number from 19 to 39 that is not a
    // multiple of ten.
    do pct = SH(19, 39);
    while (pct % 10 == 0);
    const QString fråga = Txt(p.namn, " jobbar på ", företag, ". ", "Inför ett lönesamtal tog ", p.pron, " reda på att ",
                              p.poss, " lön inom företaget ligger på ", Ordningstal(pct), " percentilen. ",
                              "Vad innebär det? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Det innebär att det är ", TalTillText(pct, false),
                             " procent av de anställda inom företaget som har ", "lägre lön än ", p.namn,
                             " eller lika stor (liten?). ", NyRad());
    // The explanation is the whole answer here, so the same text serves as solution and as answer.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmStatistik::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(27))) return;
    const Person p = DraPerson(false);
    const QString företag = QString::fromUtf8(kFöretag[SH(1, 8) - 1]);
    const long long pct = SH(91, 96);
    const long long k = SH(13, 23);
    // The share of staff above the person, 4 to 9 percent. The k people with higher pay make up
    // this share, which gives the equation r/100 · x = k.
    const long long r = 100 - pct;
    // x = 100k/r people; the answer to the nearest ten, halves up, from the
    // whole numbers.
    const QString d = Kvottext(r, 100, 2, false);
    // Dividing 10k by r gives x/10, which is rounded and scaled back. With k = 20 and r = 7, x is
    // 285,7 and KvotAvrundad(200, 7) = 29 gives 290.
    const long long n = 10 * KvotAvrundad(10 * k, r);
    const QString fråga = Txt(p.namn, " är en av de högsta cheferna på ", företag, ". ", VersalFörst(p.poss),
                              " lön från företaget ligger på ", Ordningstal(static_cast<double>(pct)),
                              " percentilen jämfört med de övriga på företaget och endast ",
                              TalTillText(static_cast<double>(k)), " personer på företaget har högre lön än ", p.namn,
                              ". ", "Alla andra har lägre. Ungefär hur många personer jobbar på företaget? ");
    // KvotExakt gets the same quotient and number of decimals as the Kvottext after it, so the
    // equals sign appears just when the printed value is exact: 1300/8 is 162,5 exactly, while
    // 2000/7 is shown as 285,7 with the other sign.
    QString lösning = Txt("Antag att x personer jobbar på företaget. ", NyRad(), "De ", k, " med högre lön än ", p.namn,
                          " utgör ", r, " procent av alla på företaget. ", r, " procent av x skall bli ", k,
                          " ger ekvationen ", NyRad(), "#", d, "x = ", k, "# ", NyRad(), "#ß", d, "x÷", d, "¶ = ß", k,
                          "÷", d, "¶#", NyRad(), "#x ", KvotExakt(100 * k, r, 1) ? " = " : " Ã ",
                          Kvottext(100 * k, r, 1, false), "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Det jobbar #Óungefär ", n, "Ò# personer på företaget. ", NyRad());
    lösning += svar;
    // x lies between 1300/9 and 2300/4, thus has three digits before the decimal comma, and the
    // nearest ten means two significant figures. The remark is left out when x is already a
    // multiple of ten, as with 1500/6 = 250.
    if (KvotAvrundad(100 * k, r) % 10 != 0)
        lösning += Txt("(Avrundat till 2-siffrig noggrannhet eftersom percentilen är tvåsiffrig.) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 86);
}

void frmStatistik::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(28))) return;
    const Person p = DraPerson(true);
    constexpr const char* lärare[] = {"Bra", "Klok", "Klyftig", "Smart", "Rask", "Duktig"};
    const QString efternamn = QString::fromUtf8(lärare[SH(1, 6) - 1]);
    // c[ålder - 14]: the place of the youngest of each age 16-20 is a
    // multiple of 8, a whole percentile of 800.
    std::array<int, 9> c{};
    // Fixes the place of the youngest 16-year-old: 4 and 19 younger pupils put that pupil at place
    // 24, the 3rd percentile.
    do {
        c[0] = SH(2, 6);
        c[1] = SH(12, 21);
    } while ((c[0] + c[1] + 1) % 8 != 0);
    int summa = c[0] + c[1];
    const std::array<std::array<int, 2>, 4> gränser{{{170, 190}, {230, 260}, {180, 230}, {55, 89}}};
    // Round i draws the number aged 16 + i and so fixes the place of the youngest one year older.
    // As summa + 1 is already a multiple of 8, the count must be one too; each range holds such a
    // number, so the redrawing can end.
    for (std::size_t i = 0; i < 4; ++i) {
        do c[i + 2] = SH(gränser[i][0], gränser[i][1]);
        while ((summa + c[i + 2] + 1) % 8 != 0);
        summa += c[i + 2];
    }
    c[6] = SH(35, 45);
    c[7] = SH(10, 15);
    c[8] = SH(4, 7);
    int alla = 0;
    for (int x : c) alla += x;
    // The 20-year-olds take up the remainder to 800. With the ranges above at least 3 are left,
    // and no place for ages 16 to 20 moves, since those depend on younger pupils alone. Wider
    // ranges could make this count negative.
    c[6] += 800 - alla;
    constexpr const char* program[] = {"N", "T", "E", "Es", "Fo", "Ha", "IV"};
    const char* prog = program[SH(1, 7) - 1];
    const int a = SH(16, 19);
    const int år = a == 16 ? 1 : a == 17 ? 2 : 3;
    // Starts at 1 for the pupil, who has just had the birthday and is the youngest of that age;
    // the loop adds everyone younger. Counts 4, 19 and 176 with a = 17 give "4 + 19 + 176 + 1 =
    // 200".
    int P = 1;
    QString summarad = QStringLiteral("#");
    const char* plus = a == 19 ? "+" : " + ";
    for (int ålder = 14; ålder < a; ++ålder) {
        P += c[static_cast<std::size_t>(ålder - 14)];
        summarad += Txt(c[static_cast<std::size_t>(ålder - 14)], plus);
    }
    summarad += Txt("1 = ", P, "# ");
    // Divides without remainder because of the redrawing above: place 200 gives 25. The solution
    // can therefore print 8 * q as the place.
    const int q = P / 8;
    QString fråga = Txt("Matteläraren Inge ", efternamn, " är en riktig statistiknörd. ",
                        "Därför kunde han en speciell dag både säga att ", p.namn, " i klass ", prog, år,
                        " var ensam på skolan med att ha fyllt ", a,
                        " år den dagen och även ge alla skolans elevers ålderfördelning just då. ", NyRad());
    for (int ålder = 14; ålder <= 22; ++ålder)
        fråga += Txt(ålder, " år: ", c[static_cast<std::size_t>(ålder - 14)], " elever ", NyRad());
    fråga += Txt("Du skall (klassen skulle också) beräkna ", p.namn, "s ålderspercentil jämfört med alla elever på skolan. ");
    const QString svar = Txt("ÓSvar:Ò ", p.namn, " låg på #Ó", Ordningstal(q), " percentilen.Ò# ", NyRad());
    const QString lösning =
        Txt("Totalt är det 800 elever på skolan. ", p.namn, ", som just fyllt ", a, ", är alltså yngsta ", a,
            "-åringen. ", "Åldersmässigt ligger ", p.pron, " då nerifrån räknat på plats ", NyRad(), summarad, NyRad(),
            NyRad(), 8 * q, " av 800 motsvarar ", q, " av 100. ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 68);
}

}  // namespace zok
