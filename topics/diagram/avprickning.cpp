// A tally table of measured car speeds in classes of 5 km/h with the
// percentage of each class (17).

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <cmath>

namespace zok {

using diagram::Diagramhuvud;

namespace {

// Sets an exercise where measured car speeds are to be tallied into eight classes, and draws the
// finished table. Nr17 draws a count for each class and then the speeds, writes them out in
// shuffled order and works out the first class's percentage as an example. It leaves the eight
// counts, joined by kPund, in the slot's answer figure string. Nr17s rebuilds labels and total
// from that string alone, so both methods must keep the same class order.
const QChar kPund(0xA3);

// How many speeds each class of 5 km/h gets, from 20-24 up to 55-59.
const int kHastighetsantal[8][2] = {{2, 4}, {4, 7}, {5, 11}, {4, 6}, {3, 5}, {2, 4}, {1, 3}, {1, 2}};

// Thousandths with their decimals: as a share "0,136" and as per cent "13,6".
QString TusendelSomAndel(int t) { return Txt(t / 1000, ",", QString::number(t % 1000).rightJustified(3, u'0')); }
QString TusendelSomProcent(int t) { return Txt(t / 10, ",", t % 10); }

}  // namespace

void frmDiagram::Nr17(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 17)) return;
    const bool man = SH(1, 2) == 1;
    const QString namn = Namn(SH(1, 21), !man);
    std::vector<int> hastigheter;
    int antal[8];
    for (int k = 0; k < 8; ++k) {
        antal[k] = SH(kHastighetsantal[k][0], kHastighetsantal[k][1]);
        // Both ends are included, so k = 0 draws 20 to 24 and k = 7 draws 55 to 59. A speed
        // therefore cannot fall outside the class whose count it was drawn for.
        for (int i = 0; i < antal[k]; ++i) hastigheter.push_back(SH(20 + 5 * k, 24 + 5 * k));
    }
    const int N = static_cast<int>(hastigheter.size());
    // The speeds lie class by class in the vector, which would give the tally away. The shuffled
    // positions count from 1, hence the subtraction before the lookup below.
    const QStringList ordning = SlumpaOrdning(N).split(kPund);
    QString fråga = Txt("Polisen gjorde kontroller utanför en skola med hastighetsgränsen 30 km/h. ",
                        "Polisaspiranten ", namn, " fick uppgiften att redovisa resultatet i procent ",
                        "uppdelat i klasser med bredden 5 km/h och av typen #a æ mätvärdet < b.# ", NyRad(), namn,
                        " valde avprickningstabell. ", "Visa hur ", man ? "hans" : "hennes", " tabell kan se ut med ",
                        "dessa uppmätta hastigheter: ", NyRad());
    for (const QString& plats : ordning)
        fråga += Txt(hastigheter.at(static_cast<std::size_t>(plats.toInt() - 1)), ", ");
    QStringList fält;
    for (int a : antal) fält << Txt(a);
    Plats(Nr).FigurParameterSvar = fält.join(kPund);
    // Class 1's share in thousandths, rounded half up; exact when it has at
    // most three decimals. Share and percentage are written from it alike.
    const int c = antal[0];
    const int tusendelar = (2000 * c + N) / (2 * N);
    // With c = 3 and N = 23 the line above gives 6023 / 46 = 130, written "0,130" and "13,0". Here
    // 3000 % 23 is 10, so the text gets the sign for an approximate value instead of an equals
    // sign.
    const bool exakt = 1000 * c % N == 0;
    const QString lösning =
        Txt("Här ser du ett exempel på hur svaret kan se ut. ", NyRad(),
            "(I stället för ordet Antal säger man i statistiken ofta ordet ÓFrekvensÒ, ",
            "i stället för procent ÓRelativ frekvensÒ. ", NyRad(), "Procenttalen beräknas så här: ", NyRad(), c,
            " av ", N, " = ß", c, "÷", N, "¶ ", exakt ? " = " : " Ã ", TusendelSomAndel(tusendelar), "# = ",
            TusendelSomProcent(tusendelar), "  %)# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, QString(SH(1, 100), QLatin1Char(' ')), 0, 79);
}

void frmDiagram::Nr17s(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 20);
    QStringList klasser, antal;
    int N = 0;
    for (int k = 1; k <= 8; ++k) {
        // k counts from 1 here and from 0 in Nr17: k = 1 gives 20 and 25, where 25 itself belongs
        // to the next class.
        klasser << Txt(5 * (k + 3), " æ  v < ", 5 * (k + 3) + 5);
        const int a = f.Heltal(k, 0, 255);
        antal << Txt(a);
        // Summed from the limited counts, so the total agrees with the column shown.
        N += a;
    }
    UtDiagram().AvPrickningsTabell(std::nearbyint(BreddIn), 4, QStringLiteral("Hastighet v"),
                                   QStringLiteral("Prickning"), QStringLiteral("Antal"), QStringLiteral("Procent"), {},
                                   QStringLiteral("Summa"), klasser.join(kPund), antal.join(kPund), 4, 4, {},
                                   TalTillSträng(N, 0, false), {}, {}, 0.4, 0.6, 0.75, 0);
}

}  // namespace zok
