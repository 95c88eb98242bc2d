// Histograms of classes that hold their lower end and not their upper one:
// long-jump lengths tallied in quarter-metre classes (9) and twenty measured
// values to be sorted into six classes (10). The lengths and values are kept
// as whole centimetres and thousandths, so every decimal is written exactly.

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <algorithm>
#include <cmath>

namespace zok {

using diagram::Diagramhuvud;

namespace {

// Sets two exercises on histograms and draws their figures. Nr9 stores the tally twice, without
// the three late jumps for the table in Nr9F and with them for the histogram in Nr9s. Nr10 repeats
// its draws until the class counts suit the diagram, and only then places them on a randomly
// chosen scale. The figure methods know nothing but the string they are given and read it by
// position, so its field order binds setter and drawer.
const QChar kPund(0xA3);

// Whole centimetres as metres with two decimals: 275 -> "2,75".
QString Meter(long cm) {
    // The sign is set aside first because division and remainder work towards zero: -25 would
    // otherwise give 0 and -25, and the minus would end up after the comma. Now it becomes
    // "-0,25".
    const QString tecken = cm < 0 ? QStringLiteral("-") : QString();
    cm = std::labs(cm);
    return Txt(tecken, cm / 100, ",", QString::number(cm % 100).rightJustified(2, QLatin1Char('0')));
}

// Thousandths with up to three decimals and no trailing zeros: 635 -> "0,635",
// 1500000 -> "1500", 10500 -> "10,5".
QString Tusendelar(long t) {
    QString s = Txt(t / 1000);
    long rest = t % 1000;
    // Whole numbers leave here, so the trimming below always meets a digit other than zero and
    // cannot strip the decimals down to a bare comma. The value must not be negative, or the
    // remainder would carry its own sign.
    if (rest == 0) return s;
    QString dec = QString::number(rest).rightJustified(3, QLatin1Char('0'));
    while (dec.endsWith(QLatin1Char('0'))) dec.chop(1);
    return Txt(s, ",", dec);
}

// The cumulative per-cent bounds of the eight long-jump classes.
const int kGränser[9] = {0, 7, 18, 33, 55, 75, 88, 96, 100};

// Turns a draw from 0 to 99 into a class from 1 to 8. The gaps between the bounds are the chances
// in per cent: 7, 11, 15, 22, 20, 13, 8 and 4. A draw of 40 passes 7, 18 and 33 but not 55, which
// gives class 4.
int Hoppklass(int r) {
    int i = 1;
    while (i < 8 && r >= kGränser[i]) ++i;
    return i;
}

// The class (1..8) of a length in whole centimetres, from the base.
int KlassAv(int cm, int bas) { return (cm - bas) / 25 + 1; }

// A length on a bound belongs to the class that begins there: with base 200, 225 gives class 2 and
// the row "2,25 æ v < 2,50".
QString Klassrad(int cm, int bas) {
    const int k = KlassAv(cm, bas);
    return Txt(Meter(cm), " tillhör klass #", Meter(bas + 25 * (k - 1)), " æ v < ", Meter(bas + 25 * k), "# ");
}

// Type 10's scales: the start of class 1 and one draw's step, in thousandths.
long Startvärde(int skala, int m) {
    switch (skala) {
    case 1: return 100000L * m;
    case 2: return 10000L * m;
    case 3: return 1000L * m;
    default: return 100L * m;
    }
}
// A class is 20 steps, and on each scale that equals the start value for m = 1. The bounds are
// thus whole multiples of the class width: scale 4 with m = 3 starts at 0,3 and has classes 0,1
// wide.
long Steg(int skala) {
    switch (skala) {
    case 1: return 5000;
    case 2: return 500;
    case 3: return 50;
    default: return 5;
    }
}

}  // namespace

void frmDiagram::Nr9(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 9)) return;
    const bool kvinna = SH(1, 2) == 2;
    const QString namn = Namn(SH(1, 21), kvinna);
    const char* pronomen = kvinna ? "hon" : "han";
    const int år = SH(4, 9);
    const QChar bokstav(static_cast<char16_t>(SH(65, 71)));
    // Year 4 gives 2.5, which default rounding takes to the even 2, so the base is 150 cm. Year 9
    // gives 5.6, then 6, and a base of 250 cm.
    const int bas = 100 + 25 * static_cast<int>(std::nearbyint(år / 1.6));
    int antal[8] = {};
    int D = 0;   // the second late length, in cm
    // The first 22 draws are tallied at once. The last only settles the class of D, which is
    // counted further down together with A and B, making 25 jumps in all.
    for (int p = 1; p <= 23; ++p) {
        const int i = Hoppklass(SH(0, 99));
        if (p < 23) {
            ++antal[i - 1];
            continue;
        }
        // Multiples of 5 are drawn again. Every class bound is such a multiple, so D lies inside
        // its class and cannot equal A or B.
        do D = SH(bas + 25 * (i - 1), bas + 25 * i - 1);
        while (D % 5 == 0);
    }
    const int a = SH(1, 7);
    // A and B lie exactly on a bound between two classes, so the pupil must decide which side it
    // belongs to; a = 1 falls in class 2.
    const int A = bas + 25 * a;
    const int b = SH(1, 7, a);
    const int B = bas + 25 * b;
    const QString fråga =
        Txt(namn, " i klass ", år, bokstav, " var funktionär vid klassens längdhoppstävling. ", "Tabellen visar hur ",
            pronomen, " prickat av kamraternas resultat.", "Tre elever kom senare och hoppade då#", Meter(A), " m,# #",
            Meter(D), " m# och #", Meter(B), " m.# ",
            "För in dessa tre värden också i tabellen och rita ett histogram över klassens hoppresultat. ");
    QStringList frågefält;
    for (int n : antal) frågefält << Txt(n);
    frågefält << Txt(bas) << Txt(år) << QString(bokstav);
    Plats(Nr).FigurParameter = frågefält.join(kPund);
    // Must come after the question string is stored, or the table would already hold the late
    // jumps, and before the highest count is taken for the answer.
    for (int cm : {A, D, B}) ++antal[KlassAv(cm, bas) - 1];
    const int störst = *std::max_element(std::begin(antal), std::end(antal));
    QStringList svarsfält{Txt(störst)};
    for (int n : antal) svarsfält << Txt(n);
    // The answer fields are the highest count, the eight counts, year, letter and the upper bound
    // of class 1. They sit one step later than in the question string, which begins with the
    // counts.
    svarsfält << Txt(år) << QString(bokstav) << Txt(bas + 25);
    Plats(Nr).FigurParameterSvar = svarsfält.join(kPund);
    const QString svar = Txt(Klassrad(A, bas), NyRad(), "# # ", NyRad(), Klassrad(D, bas), NyRad(), NyRad(), "# # ",
                             NyRad(), Klassrad(B, bas), NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 19);
}

void frmDiagram::Nr10(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 10)) return;
    int drag[20] = {};
    int antal[6] = {};
    for (;;) {
        std::fill(std::begin(antal), std::end(antal), 0);
        int topp = 0;
        for (int& d : drag) {
            d = SH(1, 120);
            // Draws 1 to 19 fall in class 1, 20 to 39 in class 2 and so on. A draw of 120 would
            // give class 7 and is put in class 6.
            const int k = d == 120 ? 6 : d / 20 + 1;
            topp = std::max(topp, ++antal[k - 1]);
        }
        // Accepts only a set where the fullest class holds exactly 6 values and no class is empty.
        // The fixed axis height "6,5" stored below relies on this.
        if (topp == 6 && *std::min_element(std::begin(antal), std::end(antal)) >= 1) break;
    }
    const int m = SH(1, 9);
    const int skala = SH(1, 4);
    const long start = Startvärde(skala, m), steg = Steg(skala);
    const long övre = start + 120 * steg;
    const long bredd = 20 * steg;
    long värden[20];
    for (int i = 0; i < 20; ++i) {
        värden[i] = start + drag[i] * steg;
        // With scale 4 and m = 9 the top 1,5 becomes 1,485, still above 1,4 where class 6 begins.
        // The top is at most 15 class widths, so one per cent of it never reaches out of the
        // class. The product stays under 150 million and fits a 32-bit long.
        if (värden[i] == övre) värden[i] = övre * 99 / 100;   // the top value is moved into class 6
    }
    const long minst = *std::min_element(std::begin(värden), std::end(värden));
    const long störst = *std::max_element(std::begin(värden), std::end(värden));
    QString fråga = Txt("Din uppgift är att göra ett histogram över följande mätvärden ", "Sortera dem i sex  klasser. ",
                        "Gradera axlarna på lämpligt sätt och rita diagrammet. ", NyRad());
    for (int r = 0; r < 5; ++r)
        fråga += Txt("#", Tusendelar(värden[4 * r]), "  ", Tusendelar(värden[4 * r + 1]), "  ",
                     Tusendelar(värden[4 * r + 2]), "  ", Tusendelar(värden[4 * r + 3]), "# ", NyRad());
    Plats(Nr).FigurParameter = QStringLiteral("6,5");
    QString svar = Txt("Största tal: ", Tusendelar(störst), " ", NyRad(), "Minsta tal: ", Tusendelar(minst), " ",
                       NyRad(), "Lämplig klassindelning blir: ", NyRad());
    for (int i = 1; i <= 6; ++i)
        svar += Txt("#", Tusendelar(start + (i - 1) * bredd), " æ v < ", Tusendelar(start + i * bredd), "   ",
                    antal[i - 1], antal[i - 1] == 1 ? " värde # " : " värden # ", NyRad());
    // Field 1 is the axis height, 2 and 3 the outer bounds and 4 to 9 the counts. The bounds carry
    // a decimal comma, so Nr10s reads them with Kommatal.
    QStringList svarsfält{QStringLiteral("6,5"), Tusendelar(start), Tusendelar(övre)};
    for (int n : antal) svarsfält << Txt(n);
    Plats(Nr).FigurParameterSvar = svarsfält.join(kPund);
    SkrivUppgift(Nr, fråga, Txt("(Leta upp största och minsta tal.)", NyRad(), svar), svar, 0, 87);
}

void frmDiagram::Nr9F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 12);
    const int bas = f.Heltal(9, -100000, 100000);
    QStringList namn, antal;
    for (int i = 1; i <= 8; ++i) {
        antal << Txt(f.Heltal(i, 0, 255));
        namn << Txt(Meter(bas + 25 * (i - 1)), " æ v < ", Meter(bas + 25 * i));
    }
    UtDiagram().AvPrickningsTabell(std::nearbyint(BreddIn), 3, QStringLiteral("Klasser"),
                                   QStringLiteral("Prickning"), QStringLiteral("Antal"), {}, {}, {},
                                   namn.join(kPund), antal.join(kPund), 5, 2, {}, {}, {}, {}, 0.4, 0.75, 0, 0);
}

void frmDiagram::Nr9s(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 13);
    const double topp = f.Tal(1) + 1;
    std::vector<Klassdata> staplar;
    for (int i = 1; i <= 8; ++i) staplar.push_back({f.Taltext(i + 1), 1});
    const QString rubrik = Txt("Längdhopp ", f.Heltal(10, 0, 255), f.Text(11).left(1));
    // The field holds the upper bound of class 1 in centimetres. 175 becomes 1.75 m, and the axis
    // then starts one class width lower, at 1.50.
    const double x = f.Tal(12) / 100;
    UtDiagram().Histogram(std::nearbyint(BreddIn), rubrik, QStringLiteral("Hopplängd (m)"),
                          QStringLiteral("Antal elever"), true, x - 0.25, 0.25, false, 0, topp, false, false, staplar);
}

void frmDiagram::Nr10F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 10);
    const double topp = f.Tal(1) * 1.03;   // "6,5" reads as 6
    UtDiagram().DiagramAxlar(std::nearbyint(BreddIn), {}, QString::fromUtf8("Mätvärden"),
                             QStringLiteral("Antal per klass"), true, 0, 7, false, 0, topp, true, true, false, true,
                             true, true);
}

void frmDiagram::Nr10s(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 10);
    const double topp = f.Tal(1) * 1.03;
    const double lägst = f.Kommatal(2), högst = f.Kommatal(3);
    std::vector<Klassdata> staplar;
    for (int i = 1; i <= 6; ++i) staplar.push_back({f.Taltext(i + 3), 1});
    // The class width is recovered from the outer bounds: 0,3 and 0,9 give 0.1.
    UtDiagram().Histogram(std::nearbyint(BreddIn), {}, QString::fromUtf8("Mätvärden"),
                          QStringLiteral("Antal per klass "), true, lägst, (högst - lägst) / 6, false, 0, topp, false,
                          false, staplar);
}

}  // namespace zok
