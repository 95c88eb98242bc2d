// Bar charts (1, 2), line diagrams of temperatures (3, 4) and a bar chart
// redrawn as a pie chart (18).

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/markup.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zok {

using diagram::Diagramhuvud;

namespace {

// ---- 1, 2: bar charts ----------------------------------------------------------

constexpr const char* kGrupper[] = {"kamrater", "pojkar", "flickor"};
// Verb stems that take an ending in the text: "plocka" becomes "plockat" with t and "plockade"
// with de.
constexpr const char* kAktiviteter[] = {"plocka", "rensa"};
// The order carries meaning: numbers 1 to 6 are berries measured in litres, and 7 to 10 are rows.
// A new object must go into the right part, since several places test for objekt <= 6.
constexpr const char* kObjekt[] = {"jordgubbar",      "hallon",       "vinbär",         "krusbär",
                                   "blåbär",          "lingon",       "sockerbetsrader", "potatisrader",
                                   "salladsrader",    "jordgubbsrader"};

// One drawn harvest, shared by the bar charts and the pie chart. namn and värde run in parallel:
// entry i of both belongs to the same person.
struct Skörd {
    int grupp = 1, aktivitet = 1, objekt = 1;
    QString enhet;
    std::vector<QString> namn;
    std::vector<int> värde;

    // Writes the number of people, the unit, all names and then all values. With n people, name i
    // is field i + 2 and value i is field i + n + 2; for n = 3 the names are fields 3 to 5 and the
    // values 6 to 8. Nr1F and Nr18s compute these positions.
    QString Figursträng() const {
        QString s = Txt(static_cast<int>(namn.size()), "£", enhet);
        for (const QString& n : namn) s += Txt("£", n);
        for (int v : värde) s += Txt("£", v);
        return s;
    }
};

// minstAntal must be at least 2, since the first two values are compared, and högstAntal at most
// 21, since each person needs a number of their own from 1 to 21 and the search would otherwise
// not end.
Skörd DraSkörd(int minstAntal, int högstAntal) {
    Skörd d;
    d.grupp = SH(1, 3);
    d.aktivitet = SH(1, 2);
    // Blueberries and lingonberries, 5 and 6, can come up with either activity. The unit is
    // therefore chosen from the object and not from the activity.
    d.objekt = d.aktivitet == 1 ? SH(1, 6) : SH(5, 10);
    d.enhet = d.objekt <= 6 ? QStringLiteral("liter") : QStringLiteral("rader");
    const int n = SH(minstAntal, högstAntal);
    std::vector<int> nummer;
    for (int i = 0; i < n; ++i) {
        // Draws again until the number is unused, so two people do not share a name number.
        int m = 0;
        do m = SH(1, 21);
        while (std::find(nummer.begin(), nummer.end(), m) != nummer.end());
        nummer.push_back(m);
    }
    std::vector<bool> kvinna;
    // Sexes are drawn for everyone first; a group of boys or girls then overwrites them all with
    // one value, and the mixed group keeps the draw.
    for (int i = 0; i < n; ++i) kvinna.push_back(SH(1, 2) == 1);
    if (d.grupp != 1)
        for (int i = 0; i < n; ++i) kvinna[static_cast<std::size_t>(i)] = d.grupp == 3;
    for (int i = 0; i < n; ++i) d.värde.push_back(SH(5, 12));
    // Makes sure the bars are not all equally high: 5 and 5 becomes 3 and 5. The lowest value is
    // thus 3, although the draw starts at 5.
    if (d.värde[0] == d.värde[1]) d.värde[0] -= 2;
    d.namn = diagram::Namnge(nummer, kvinna);
    return d;
}

QString Objektord(int objekt) { return QString::fromUtf8(kObjekt[objekt - 1]); }

// ---- 3, 4: temperature series ------------------------------------------------------

constexpr const char* kPeriodtext[] = {"vid samma tid varje dag under 7 dagar. ", "varje timme under 7 timmar. ",
                                       "samma datum och klockslag under sju månader. "};

// slag is 1 for days, 2 for hours and 3 for months. start is the period just before the first
// reading, so reading i, counted from 1, belongs to period start + i.
struct Temperaturserie {
    int slag = 1, start = 0;
    int mätning[7] = {};

    // start is written before slag, followed by the seven readings in fields 3 to 9. Nr3f reads
    // them in this order.
    QString Figursträng() const {
        QString s = Txt(start, "£", slag);
        for (int v : mätning) s += Txt("£", v);
        return s;
    }
};

// Start and readings of a series of the given kind.
void DraSerie(Temperaturserie& t) {
    // slag must be set before the call. Days vary freely by up to 5 around a common base between 6
    // and 22, so the readings lie between 1 and 27 and differ by at most 10.
    if (t.slag == 1) {
        t.start = SH(1, 7);
        const int b = SH(6, 22);
        for (int& v : t.mätning) v = SH(b - 5, b + 5);
    } else {
        // start + i can pass the end of a day or a year: up to 30 for hours and 18 for months.
        // Timme folds the hours back, while GrundTemp, VeckoDag and Månad are given the unfolded
        // number.
        t.start = t.slag == 2 ? SH(0, 23) : SH(0, 11);
        for (int i = 1; i <= 7; ++i) {
            // Hours and months follow a base curve with at most one degree of deviation, so
            // neighbouring readings keep a natural trend.
            const int g = GrundTemp(t.start + i, t.slag == 3);
            t.mätning[i - 1] = SH(g - 1, g + 1);
        }
    }
}

// The hour of reading i, 1..24.
int Timme(int start, int i) {
    // Midnight is written as 24, not 0, because the loop stops at 24: start 20 and reading 4 give
    // 24, and reading 6 gives 26 - 24 = 2.
    int h = start + i;
    while (h > 24) h -= 24;
    return h;
}

// The period of reading i as the texts write it.
QString Periodtext(int slag, int start, int i) {
    switch (slag) {
    case 1: return VeckoDag(start + i);
    case 2: return Txt(" ", Timme(start, i));
    default: return Månad(start + i);
    }
}

// The period of reading i under the diagram's x axis.
QString Periodetikett(int slag, int start, int i) {
    if (slag == 2) return Txt(" ", Timme(start, i));
    // Day and month names are cut to three letters with a capital first, whereas hours keep the
    // form used in the texts.
    return VersalFörst((slag == 1 ? VeckoDag(start + i) : Månad(start + i)).left(3));
}

}  // namespace

// Shows a ready bar chart and asks for its name and the total. The sum and the printed list come
// from the same values as the figure.
void frmDiagram::Nr1(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 1)) return;
    const Skörd d = DraSkörd(3, 6);
    const QString akt = QString::fromUtf8(kAktiviteter[d.aktivitet - 1]);
    const int summa = std::accumulate(d.värde.begin(), d.värde.end(), 0);
    const QString fråga = Txt("Diagrammet visar hur några ", kGrupper[d.grupp - 1], " har ", akt, "t ",
                              Objektord(d.objekt), ". ", NyRad(), "A/ Vad kallas denna typ av diagram? ", NyRad(),
                              "B/ Hur många ", d.enhet, " ", akt, "de de tillsammans? ", " ", NyRad());
    Plats(Nr).FigurParameter = d.Figursträng();
    QString svar = Txt("ÓSvar:Ò  ", NyRad(), "ÓA/Ò Diagrammet kallas ÓstapeldiagramÒ. ", NyRad(),
                       "ÓB/Ò Tillsammans ", akt, "de dom Ó", summa, " ", d.enhet, "Ò. ", NyRad());
    const std::size_t n = d.namn.size();
    // Lists each value as a check of the sum; the parenthesis opens before the first person and
    // closes after the last.
    for (std::size_t i = 0; i < n; ++i)
        svar += Txt("#", i == 0 ? "(" : "", d.namn[i], " - ", d.värde[i], " ", d.enhet, i + 1 == n ? ")" : "", "#",
                    NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
}

// The reverse of Nr1: the values are given as text and the chart is stored as the answer figure,
// so the question itself has none.
void frmDiagram::Nr2(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 2)) return;
    const Skörd d = DraSkörd(4, 6);
    // The verb follows the object; the group only decides the sexes.
    QString fråga = Txt("Några kamrater ", d.objekt <= 6 ? "plockade" : "rensade", " ", Objektord(d.objekt),
                        " så här: ", NyRad());
    for (std::size_t i = 0; i < d.namn.size(); ++i)
        fråga += Txt(d.namn[i], " ", d.värde[i], " ", d.enhet, NyRad());
    fråga += Txt("Rita ett stapeldiagram, som visar deras olika resultat. ", NyRad());
    Plats(Nr).FigurParameterSvar = d.Figursträng();
    const QString lösning = Txt("Här ser du exempel på hur ditt svar kan se ut. ", NyRad());
    // The answer text consists of 1 to 100 spaces, as the drawing is the real answer.
    const QString svar(SH(1, 100), QLatin1Char(' '));
    SkrivUppgift(Nr, fråga, lösning, svar, 5, 81);
}

// Draws the bar chart from a string made by Figursträng, with at most six people.
void frmDiagram::Nr1F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 16);
    const int n = f.Heltal(1, 0, 6);
    std::vector<Stapeldata> staplar;
    double högsta = 0;
    for (int i = 1; i <= n; ++i) {
        const double v = f.Tal(i + n + 2);
        högsta = std::max(högsta, v);
        staplar.push_back({f.Text(i + 2), v, 1});
    }
    // An empty unit gives an empty axis text without passing through VersalFörst.
    const QString yText = f.Text(2).isEmpty() ? QString() : VersalFörst(f.Text(2));
    const double bredd = std::nearbyint(BreddIn);
    // Must stay a named local created before the drawing call: it then lives until the method
    // ends, and so spans the whole drawing.
    Linjefaktorvakt vakt(bredd);
    // The upper limit is two above the highest bar, so a highest value of 12 gives 14.
    UtDiagram().Stapeldiagram(bredd, {}, {}, yText, false, false, 0, std::nearbyint(högsta) + 2, staplar);
}

// The kind of series is drawn first, since both the question text and DraSerie depend on it.
void frmDiagram::Nr3(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 3)) return;
    Temperaturserie t;
    t.slag = SH(1, 3);
    const QString fråga = Txt("Temperaturen på en ort mättes ", kPeriodtext[t.slag - 1],
                              " Diagrammet visar mätresultaten. ", NyRad(), "A/ Vad kallas denna typ av diagram? ",
                              NyRad(), "B/ Hur stor är differensen mellan högsta och lägsta temperaturerna i "
                                       "diagrammet? ");
    DraSerie(t);
    Plats(Nr).FigurParameter = t.Figursträng();
    // The first reading that holds an extreme is the one named.
    int hög = t.mätning[0], låg = t.mätning[0], iHög = 1, iLåg = 1, nHög = 1, nLåg = 1;
    // Equality is tested before a new extreme, so a new highest reading starts at a count of 1 and
    // is not counted twice. Readings 8, 10, 10, 7 give hög 10 at reading 2 with nHög 2, and låg 7
    // at reading 4 with nLåg 1.
    for (int i = 2; i <= 7; ++i) {
        const int v = t.mätning[i - 1];
        if (v == hög) ++nHög;
        if (v > hög) hög = v, iHög = i, nHög = 1;
        if (v == låg) ++nLåg;
        if (v < låg) låg = v, iLåg = i, nLåg = 1;
    }
    const QString svar = Txt("ÓSvar:Ò  ÓA/Ò  Diagrammet kallas ÓlinjediagramÒ. ", NyRad(),
                             "ÓB/Ò Temperaturdifferensen är Ó", hög - låg, "°CÒ. ", NyRad());
    const char* prefix = t.slag == 1 ? "på " : t.slag == 2 ? "klockan " : "i ";
    // The ending puts the weekday in the definite form, as in "på måndagen"; hours and months take
    // none.
    const char* ändelse = t.slag == 1 ? "en" : "";
    // If an extreme occurs more than once, "tex" marks the period named as just one example.
    const QString lösning =
        Txt(svar, "[Högsta temperaturen ", nHög > 1 ? "tex " : "", prefix, Periodtext(t.slag, t.start, iHög), ändelse,
            " (", hög, "°C). ", NyRad(), "Lägsta temperaturen ", nLåg > 1 ? "tex " : "", prefix,
            Periodtext(t.slag, t.start, iLåg), ändelse, " (", låg, "°C).] ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 91);
}

// Lists a series as text for the pupil to draw, with the same seven readings stored for the answer
// figure.
void frmDiagram::Nr4(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 4)) return;
    const int nummer = SH(1, 21);
    const QString namn = Namn(nummer, SH(0, 1) == 1);
    const QString ort = SlumpaOrtnamn();
    Temperaturserie t;
    t.slag = SH(1, 3);
    QString fråga = Txt(namn, " mätte temperaturen på ett ställe i ", ort, " ", kPeriodtext[t.slag - 1],
                        " Så här blev resultatet: ", NyRad());
    DraSerie(t);
    Plats(Nr).FigurParameterSvar = t.Figursträng();
    for (int i = 1; i <= 7; ++i)
        fråga += Txt(t.slag == 2 ? Txt("kl ", Periodtext(2, t.start, i)) : Periodtext(t.slag, t.start, i), "  ",
                     t.mätning[i - 1], "°C ", NyRad());
    fråga += Txt("Rita ett linjediagram med dessa temperaturer. ", NyRad());
    const QString lösning = Txt("Här ser du exempel på hur ditt svar kan se ut. ", NyRad());
    const QString svar(SH(1, 100), QLatin1Char(' '));
    SkrivUppgift(Nr, fråga, lösning, svar, 5, 79);
}

// Draws a line diagram from the string of a Temperaturserie. The labels are not stored but rebuilt
// from start and slag, so they match the periods in the text.
void frmDiagram::Nr3f(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 10);
    const int start = f.Heltal(1, 0, 255);
    const int slag = f.Heltal(2, 0, 255);
    std::vector<Textvärde> kategorier;
    for (int i = 1; i <= 7; ++i) {
        QString etikett;
        // An unknown kind leaves the labels, and the axis text below, empty, but the readings are
        // still drawn.
        if (slag >= 1 && slag <= 3) etikett = Periodetikett(slag, start, i);
        kategorier.push_back({etikett, static_cast<double>(static_cast<float>(f.Tal(i + 2)))});
    }
    const char* xText = slag == 1 ? "Veckodag" : slag == 2 ? "Klockslag" : slag == 3 ? "Månad" : "";
    const double bredd = std::nearbyint(BreddIn);
    Linjefaktorvakt vakt(bredd);
    UtDiagram().LinjeDiagramText(bredd, {}, QString::fromUtf8(xText), QStringLiteral("Temperatur (°C)"), false, 0,
                                 false, 0, kategorier);
}

}  // namespace zok

namespace zok {

// The pupil turns a bar chart into a pie chart, and the solution works out every share. Four or
// five people are drawn: the text names the second and third of them, and Nr18s has room for five
// sectors.
void frmDiagram::Nr18(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 18)) return;
    const Skörd d = DraSkörd(4, 5);
    const QString fråga = Txt("Några kamrater ", d.objekt <= 6 ? "plockade" : "rensade", " ", Objektord(d.objekt),
                              ". ", NyRad(), d.namn[1], " gjorde detta diagram över hur mycket de plockade. ",
                              d.namn[2], " tyckte det skulle vara bättre med ett cirkeldiagram. ",
                              "Rita hur det i så fall skulle kunna se ut. ", NyRad());
    // Question and answer hold the same string; the difference lies in how it is drawn.
    Plats(Nr).FigurParameter = d.Figursträng();
    Plats(Nr).FigurParameterSvar = d.Figursträng();
    // The total is at least 18, from 3 + 5 + 5 + 5, so the divisions below cannot be by zero.
    const int V = std::accumulate(d.värde.begin(), d.värde.end(), 0);
    QString lösning = Txt(d.namn[2], " måste räkna ut följande: ", NyRad(), "Totalt ", V, " ", d.enhet, NyRad());
    // Each share is shown as its fraction and its one percentage, and each
    // row is true for the numbers it shows: the percentage rounded half up
    // from the share, and the angle taken from the fraction itself, half up
    // (5/39 · 360° ≈ 46°), so no second, finer percentage is needed to
    // reach the angle.
    for (std::size_t i = 0; i < d.namn.size(); ++i) {
        const int a = d.värde[i];
        // Adding V before dividing by 2V rounds half up in whole numbers. For 5 of 39 this is 1039
        // / 78 = 13, where the exact share is about 12.8 percent. The angle uses the same method.
        const int procent = (200 * a + V) / (2 * V);
        // Tells whether the percentage is exact, so that an equals sign is written only when
        // nothing was rounded away; the angle has its own test.
        const bool helProcent = 100 * a % V == 0;
        const int grader = (720 * a + V) / (2 * V);
        const bool helaGrader = 360 * a % V == 0;
        lösning += Txt(d.namn[i], " ", a, " av ", V, helProcent ? " = " : " Ã ", procent, " % ", NyRad(), "#",
                       Bråk(a, V), " · 360°", helaGrader ? " = " : " Ã ", grader, "°# ", NyRad());
    }
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 98);
}

void frmDiagram::Nr18s(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 16);
    const int n = f.Heltal(1, 0, 5);
    // The title follows the unit, as the verb in Nr18 follows the object, so litres are "plockade"
    // even when the activity drawn was "rensa".
    const QString rubrik =
        f.Text(2) == QStringLiteral("liter") ? QStringLiteral("Plockade liter") : QStringLiteral("Rensade rader");
    std::vector<Sektordata> sektorer;
    // Passes on exactly five sectors; with four people the fifth has size zero and no text.
    for (int i = 1; i <= 5; ++i)
        sektorer.push_back(i <= n ? Sektordata{f.Tal(i + n + 2), f.Text(i + 2) + QStringLiteral("££££££1")}
                                  : Sektordata{0, {}});
    const double bredd = std::nearbyint(BreddIn);
    Linjefaktorvakt vakt(bredd);
    UtDiagram().CirkelDiagram(bredd, rubrik, 100, sektorer);
}

}  // namespace zok
