// Every diagram method over its edge cases and seeded random arguments in
// its callers' ranges: each call ends, keeps its ink inside the figure's
// square and puts the current position back. Then the review sheet: every
// method at 9000 and 2850 twips on a real image, build/artefakter/diagram-1.png.

#include "figures/utdiagram.h"

#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include "diagramyta.h"
#include "qt_utskrift.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <random>
#include <vector>

namespace zok {
namespace {

using Slump = std::mt19937;

// Both ends are included, so Tal(s, 0, 3) can index a table of four. The low end must not exceed
// the high one.
int Tal(Slump& s, int från, int till) { return std::uniform_int_distribution<int>(från, till)(s); }
// The upper end is left out here, unlike in Tal; it matters only where a result is rounded
// afterwards.
double Reellt(Slump& s, double från, double till) { return std::uniform_real_distribution<double>(från, till)(s); }
bool Flagga(Slump& s) { return Tal(s, 0, 1) == 1; }
// With minst 0 the word can be empty, which some callers want. Offsets 0 to 25 keep the letters
// within a to z.
QString Ord(Slump& s, int minst, int högst) {
    QString t;
    const int n = Tal(s, minst, högst);
    for (int i = 0; i < n; ++i) t += QChar(u'a' + Tal(s, 0, 25));
    return t;
}
// A value as its callers write it: with a point or a decimal comma.
QString Taltext(double v, Slump& s) {
    // Six significant digits are kept, so 2.5 becomes "2.5" or "2,5". A whole number has no point
    // and looks the same either way.
    QString t = QString::number(v, 'g', 6);
    return Flagga(s) ? t.replace(u'.', u',') : t;
}

// One method: how it draws with random arguments of its callers' ranges,
// and whether a width of 0 means 4500 (the charts) or no room at all.
struct Figur {
    const char* namn;
    bool nollÄr4500;
    // Takes the width and the seeded generator. Whatever it draws from the generator depends on
    // the seed alone, so a failing case can be run again within the same build.
    std::function<void(double B, Slump& s)> rita;
};

// Returns a reference, so the random cases, the edge cases and the review sheet all draw through
// the object UtDiagram() hands out.
frmUtDiagram& D() { return UtDiagram(); }

// Holds an empty text and one with a trailing space on purpose of variety. Axeltext picks index 0
// to 5, so its upper bound must follow the length of this list.
const char* const kAxeltexter[] = {"", "Antal kamrater ", "Hopplängd (m)", "Mätvärden", "Poäng", "y"};
QString Axeltext(Slump& s) { return QString::fromUtf8(kAxeltexter[Tal(s, 0, 5)]); }

void SlumpaTabell(double B, Slump& s) {
    const int kol = Tal(s, 1, 7), rader = Tal(s, 2, 10);
    std::vector<double> lägen{0};
    // Seven steps after the 0 give eight positions, more than the seven columns used at most. They
    // never fall, but they repeat once the cap is reached: steps of 15 give 0, 15, 30, 45, 60, 75,
    // 75, 75.
    for (int c = 1; c < 8; ++c) lägen.push_back(std::min(75.0, lägen.back() + Tal(s, 5, 15)));
    // The two numbers after the flag are drawn from 1 to kol and 1 to rader, so they stay within
    // the table's own size.
    D().Tabell(B, kol, rader, Flagga(s), Tal(s, 1, kol), Tal(s, 1, rader), QString::number(Tal(s, 0, 9999)),
               lägen, Tal(s, 10, 20));
}

void SlumpaAvPrickningsTabell(double B, Slump& s) {
    // One table shape: the number of columns, the four fractions passed last in the call, and five
    // headings. Places a shape has no use for hold 0 or an empty text.
    struct Kolumner {
        int antal;
        double lod[4];
        const char* rubrik[5];
    };
    // The shapes have 2, 3, 5 and 5 columns; the last one packs its fractions tightly, 0.1 to 0.4,
    // and leaves the rest of the width to the right. The index drawn below must match the number
    // of rows here.
    static const Kolumner former[] = {
        {2, {0.4, 0.75, 0, 0}, {"Klasser", "Prickning", "", "", ""}},
        {3, {0.4, 0.75, 0, 0}, {"Klasser", "Prickning", "Antal", "", ""}},
        {5, {0.3, 0.55, 0.66, 0.81}, {"Svar", "Prickning", "Antal", "Procent", "Grader"}},
        {5, {0.1, 0.2, 0.3, 0.4}, {"Namn", "Prickning", "Antal", "Procent", "Grader"}},
    };
    const Kolumner& k = former[Tal(s, 0, 3)];
    const int n = Tal(s, 3, 10);
    QStringList namn, antal;
    for (int i = 0; i < n; ++i) {
        // Half of the names are plain words; the others carry a special sign and a number that
        // grows by five, so the first is 5 and the third 15.
        namn << (Flagga(s) ? Ord(s, 1, 6) : QString::fromUtf8("  Û %1 ").arg(5 * i + 5));
        antal << QString::number(Tal(s, 0, 20));
    }
    // At least three counts exist at this point, so removing one never empties the list.
    if (Flagga(s)) antal.removeLast();   // a missing count is 0
    const auto R = [&k](int i) { return QString::fromUtf8(k.rubrik[i]); };
    // Names and counts travel as single strings with £ between the items; the method gets no
    // separate item count.
    D().AvPrickningsTabell(B, k.antal, R(0), R(1), R(2), R(3), R(4), Flagga(s) ? "Summa" : "",
                           namn.join(QChar(u'£')), antal.join(QChar(u'£')), Tal(s, 0, 5), Tal(s, 1, 5),
                           "", Flagga(s) ? "36" : "", "", "", k.lod[0], k.lod[1], k.lod[2], k.lod[3]);
}

// A range as the charts' callers give it: from 0 (or a whole start) to a top.
std::pair<double, double> Omfång(Slump& s) {
    const double start = Flagga(s) ? 0 : Tal(s, -50, 50);
    // The exponent is drawn evenly, so spans of about 0.5 to 1000 come up equally often per power
    // of ten. The span is above 0, which keeps the end above the start; equal and reversed ends
    // are left to Kantfall.
    const double spann = std::pow(10.0, Reellt(s, -0.3, 3));
    return {start, start + spann};
}

void SlumpaAxlar(double B, Slump& s) {
    // Two separate draws, so one axis can span less than 1 while the other spans hundreds.
    const auto [x0, x1] = Omfång(s);
    const auto [y0, y1] = Omfång(s);
    D().DiagramAxlar(B, Flagga(s) ? "Längdhopp 7C" : "", Axeltext(s), Axeltext(s), Flagga(s), x0, x1, Flagga(s),
                     y0, y1, Flagga(s), Flagga(s), Flagga(s), Flagga(s), Flagga(s), Flagga(s));
}

void SlumpaHistogram(double B, Slump& s) {
    static const double bredder[] = {0.25, 1.3, 5, 700};
    // Either a fixed width, from a quarter up to 700, or a random one rounded to one decimal:
    // 37.26 becomes 373 / 10 = 37.3.
    const double klassbredd = Flagga(s) ? bredder[Tal(s, 0, 3)] : std::round(Reellt(s, 0.1, 100) * 10) / 10;
    // Rounded to quarters, so 12.3 becomes 49 / 4 = 12.25. Starts with two decimals occur this
    // way.
    const double start = Flagga(s) ? 0 : std::round(Reellt(s, 0, 100) * 4) / 4;
    const int n = Tal(s, 1, 12);
    std::vector<Klassdata> k;
    double topp = 0;
    // Twelve entries are passed whatever n is; those from n on have an empty text and count as 0
    // in topp.
    for (int i = 0; i < 12; ++i) {
        const double f = i < n ? Tal(s, 0, 40) : 0;
        topp = std::max(topp, f);
        k.push_back({i < n ? Taltext(f, s) : QString(), static_cast<double>(Tal(s, 0, 7))});
    }
    // The axis ends 1 or 2 above the highest frequency, so no bar reaches past it. With all
    // frequencies 0 the range is still 0 to 1 or 0 to 2, not empty.
    D().Histogram(B, "", Axeltext(s), Axeltext(s), Flagga(s), start, klassbredd, Flagga(s), 0, topp + Tal(s, 1, 2),
                  Flagga(s), Flagga(s), k);
}

void SlumpaStapeldiagram(double B, Slump& s) {
    const int n = Tal(s, 1, 12);
    std::vector<Stapeldata> st;
    double topp = 0;
    for (int i = 0; i < 12; ++i) {
        // A value is drawn for the unused bars too. They keep it beside their empty name, and it
        // may lie above the axis, since topp counts only the first n.
        const double v = Flagga(s) ? Tal(s, 0, 100) : Tal(s, 0, 1000) / 10.0;
        const bool med = i < n;
        if (med) topp = std::max(topp, v);
        st.push_back({med ? Ord(s, 1, 12) : QString(), v, static_cast<double>(Tal(s, 0, 7))});
    }
    // Adding 2 after rounding keeps the end above the tallest named bar even when rounding goes
    // down: 7.4 gives 7 + 2 = 9.
    D().Stapeldiagram(B, "", "", Axeltext(s), Flagga(s), Flagga(s), 0, std::round(topp) + 2, st);
}

void SlumpaStolpdiagram(double B, Slump& s) {
    const int n = Tal(s, 1, 20);
    std::vector<Stolpdata> st;
    double topp = 0;
    // Twenty entries are passed, and from n on both label and value are empty texts. The value is
    // drawn before that choice, so n does not change how many values are drawn here.
    for (int i = 0; i < 20; ++i) {
        const double v = Tal(s, 0, 300) / 10.0;
        if (i < n) topp = std::max(topp, v);
        st.push_back({i < n ? QString::number(i) : QString(), i < n ? Taltext(v, s) : QString()});
    }
    // Values have one decimal, so adding 1 after rounding leaves the end above the tallest: 7.4
    // gives 8 and 7.5 gives 9. The number before the list may be 0.
    D().Stolpdiagram(B, "", "Antal syskon", "Antal kamrater ", Flagga(s), Flagga(s), 0, std::round(topp) + 1,
                     Tal(s, 0, 17), st);
}

void SlumpaAxlarFunkar(double B, Slump& s) {
    const double dx = Flagga(s) ? 1 : 0.5, dy = Flagga(s) ? 5 : 0.1;
    const double x0 = Tal(s, 0, 20), y0 = Tal(s, 0, 2);
    // Each axis ends a whole number of steps, at least one, above its start. With x0 = 3, a step
    // of 0.5 and 10 steps, the axis runs from 3 to 8.
    D().DiagramAxlarFunkar(B, "Rubrik", Axeltext(s), Axeltext(s), Flagga(s), x0, x0 + dx * Tal(s, 1, 60), dx,
                           Flagga(s), y0, y0 + dy * Tal(s, 1, 60), dy, Flagga(s), Flagga(s));
}

void SlumpaHistogramKasta(double B, Slump& s) {
    const int n = Tal(s, 1, 10);
    std::vector<Klassdata> k;
    // The 1e9 is only a starting value for the minimum. At least one entry is drawn and none
    // exceeds 100, so it is always replaced.
    double topp = 0, minst = 1e9;
    for (int i = 0; i < n; ++i) {
        const double f = Tal(s, 0, 1000) / 10.0;
        topp = std::max(topp, f);
        minst = std::min(minst, f);
        k.push_back({QString::number(f), static_cast<double>(Tal(s, 0, 7))});
    }
    // A broken axis starts at or below the smallest value (lower values hang below the axis).
    const bool bruten = Flagga(s) && topp > minst + 1;
    // Rounding down keeps the start at or below every value: with 3.7 and 12.4 the axis starts at
    // 3. The last number before the list runs from 0.25 to 5 in quarters.
    D().HistogramKasta(B, "Rubrik", Axeltext(s), Axeltext(s), Flagga(s), 0, bruten, bruten ? std::floor(minst) : 0,
                       Tal(s, 0, 100), Tal(s, 1, 20) / 4.0, k);
}

// The bars of the older charts, and the start of a broken axis at or below the smallest.
std::vector<Stapeldata> ÄldreStaplar(Slump& s, bool& bruten, double& start) {
    // Unlike the newer charts' lists, this one has no empty entries at the end: its length is the
    // number of bars.
    const int n = Tal(s, 1, 10);
    std::vector<Stapeldata> st;
    double topp = 0, minst = 1e9;
    const bool stora = Flagga(s);
    for (int i = 0; i < n; ++i) {
        // The whole chart uses one scale, either whole numbers up to 300 or hundredths from 0 to
        // 1.
        const double v = stora ? Tal(s, 0, 300) : Tal(s, 0, 100) / 100.0;
        topp = std::max(topp, v);
        minst = std::min(minst, v);
        st.push_back({Ord(s, 1, 3), v, static_cast<double>(Tal(s, 0, 7))});
    }
    // The spread must exceed 1 for a break, so charts in hundredths never get one. Both results go
    // back through the reference parameters, and the callers must read them after this call.
    bruten = Flagga(s) && topp > minst + 1;
    start = bruten ? std::floor(minst) : 0;
    return st;
}

void SlumpaStapeldiagramkasta(double B, Slump& s) {
    bool bruten = false;
    double start = 0;
    const auto st = ÄldreStaplar(s, bruten, start);
    D().Stapeldiagramkasta(B, "Rubrik", Axeltext(s), Axeltext(s), Flagga(s), 0, bruten, start, st);
}

void SlumpaStolpdiagramKasta(double B, Slump& s) {
    bool bruten = false;
    double start = 0;
    const auto st = ÄldreStaplar(s, bruten, start);
    D().StolpdiagramKasta(B, "Rubrik", Axeltext(s), Axeltext(s), Flagga(s), 0, bruten, start, st);
}

void SlumpaLinjediagram(double B, Slump& s) {
    const bool text = Flagga(s);
    const int n = Tal(s, 1, 21);
    // The upper ends are whole numbers, so rounding a point to one decimal cannot carry it past
    // the axis: 39.96 becomes 40.0 on an axis to 40.
    const double xmax = Flagga(s) ? 40 : Tal(s, 1, 1000), ymax = Flagga(s) ? 75 : Tal(s, 1, 500);
    std::vector<Linjepunkt> p;
    for (int i = 0; i < 21; ++i) {
        if (i >= n) {
            // The list is filled up to 21 entries with default ones, as the charts with fixed
            // places do with empty texts.
            p.push_back({});
            continue;
        }
        // A point is one string, x£y, and the two numbers choose point or comma separately, as in
        // "12,5£3.1".
        const QString xy = Taltext(std::round(Reellt(s, 0, xmax) * 10) / 10, s) + QChar(u'£') +
                           Taltext(std::round(Reellt(s, 0, ymax) * 10) / 10, s);
        // Only the first point can lack its coordinates; those after it, up to n, have them. The
        // texts are filled in only when the mode passed below is "t".
        p.push_back({Flagga(s) || i > 0 ? xy : QString(), text ? Ord(s, 1, 12) : QString()});
    }
    D().Linjediagram(B, Flagga(s) ? "Linjediagram" : "", Axeltext(s), Axeltext(s), Flagga(s), text ? "t" : "S", 0,
                     xmax, Flagga(s), 0, ymax, Flagga(s), Flagga(s), Flagga(s), p);
}

void SlumpaLinjeDiagramText(double B, Slump& s) {
    const int n = Tal(s, 1, 10);
    const double skala = std::pow(10.0, Tal(s, -2, 3));
    std::vector<Textvärde> k;
    double minst = 1e9;
    for (int i = 0; i < n; ++i) {
        // Values run from 0.001 to 10000 depending on the scale and are never 0; zeros are left to
        // Kantfall.
        const double v = Tal(s, 1, 100) * skala / 10;
        minst = std::min(minst, v);
        k.push_back({QString::fromUtf8(i % 3 ? "Mån" : "Jul"), v});
    }
    const bool bruten = Flagga(s);
    // Half of the smallest value lies below all of them, since they are positive, so a broken axis
    // never starts above a value.
    D().LinjeDiagramText(B, "Temperatur", "Dag", Axeltext(s), Flagga(s), 0, bruten, bruten ? minst / 2 : 0, k);
}

void SlumpaLinjediagramKasta(double B, Slump& s) {
    std::vector<std::pair<double, double>> p;
    // Two to eight points in no order, negative ones included: x from -12.5 to 25 in quarters, y
    // from -10 to 100 in halves. Points may coincide.
    for (int i = Tal(s, 2, 8); i > 0; --i) p.emplace_back(Tal(s, -50, 100) / 4.0, Tal(s, -20, 200) / 2.0);
    bool x = Flagga(s), y = Flagga(s);
    D().LinjediagramKasta(B, "Rubrik", Axeltext(s), Axeltext(s), x, 0, y, 0, p);
}

void SlumpaCirkelDiagram(double B, Slump& s) {
    std::vector<Sektordata> sek;
    const int n = Tal(s, 1, 12);
    for (int i = 0; i < 12; ++i) {
        // The sector's description has seven fields joined by £: a name that may be empty, three
        // switches, a text, a switch and a digit, such as "abc£1£0£1£x°£0£4".
        QStringList f{Flagga(s) ? Ord(s, 0, 5) : QString()};
        for (int j = 0; j < 3; ++j) f << QString::number(Tal(s, 0, 1));
        f << (Flagga(s) ? QString::fromUtf8("x°") : QString()) << QString::number(Tal(s, 0, 1))
          << QString::number(Tal(s, 0, 9));
        // The first n sectors are positive and the rest are 0 or negative, so the list mixes real
        // and unusable values, but at least one is always usable.
        sek.push_back({static_cast<double>(i < n ? Tal(s, 1, 100) : Tal(s, -5, 0)), f.join(QChar(u'£'))});
    }
    D().CirkelDiagram(B, Flagga(s) ? QString::fromUtf8("Röstresultat") : QString(), Tal(s, 0, 360), sek);
}

void SlumpaCirkelDiagramKasta(double B, Slump& s) {
    std::vector<Cirkeltext> sek;
    // The optional text comes in three forms: absent in half of the cases, otherwise a single
    // blank or a letter. This tells a missing text from a blank one.
    for (int i = Tal(s, 1, 10); i > 0; --i)
        sek.push_back({Ord(s, 1, 4), static_cast<double>(Tal(s, 1, 50)),
                       Flagga(s) ? std::optional<QString>(Flagga(s) ? QStringLiteral(" ") : QStringLiteral("v"))
                                 : std::nullopt});
    D().CirkelDiagramKasta(B, "Rubrik", sek);
}

// A row of n switches as text, such as "0110100". The length is fixed by the caller, because each
// place stands for one switch.
QString Brytare(Slump& s, int n) {
    QString t;
    for (int i = 0; i < n; ++i) t += Flagga(s) ? u'1' : u'0';
    return t;
}

void SlumpaGaussKurva(double B, Slump& s) {
    const int kurvor = Tal(s, 1, 2);
    const int grekisk = Tal(s, 0, 2);
    // Built as a number, an x and seven switches, for example "1x0110100". When grekisk is 0 the
    // call below passes "0" instead.
    const QString grek = QString::number(grekisk) + QStringLiteral("x") + Brytare(s, 7);
    // Either "0" or a leading 1 and seven numbers of the caller's own, giving
    // "1£12£14£16£18£20£22£24".
    const QString egna = Flagga(s) ? QString::fromUtf8("1£") + QStringList{"12", "14", "16", "18", "20", "22", "24"}.join(QChar(u'£'))
                                   : QStringLiteral("0");
    D().GaussKurva(B, Brytare(s, 7), grekisk && Flagga(s) ? grek : QStringLiteral("0"), kurvor, Brytare(s, 8), egna,
                   Flagga(s) ? QString::fromUtf8("Kastlängd meter ") : QString(), Reellt(s, 0.7, 1.1),
                   Reellt(s, 0.7, 1.2), Reellt(s, -0.05, 0.05));
}

void SlumpaTräddiagram(double B, Slump& s) {
    const int L = Tal(s, 1, 4);
    int n[4];
    for (int& v : n) v = Tal(s, 1, 3);
    QStringList fält;
    // Fields are a marked fraction such as ß1÷5¶ or a word of 0 to 2 letters, so empty fields fall
    // between filled ones.
    for (int i = 0; i < 400; ++i) fält << (Flagga(s) ? QString::fromUtf8("ß1÷%1¶").arg(Tal(s, 2, 9)) : Ord(s, 0, 2));
    QStringList nere;
    for (int i = 0; i < 100; ++i) nere << Ord(s, 1, 2);
    // The bottom row stands a fixed distance under the ends: wide figures only.
    D().Träddiagram(B, L, fält.join(QChar(u'£')), B >= 4500 && Flagga(s) ? nere.join(QChar(u'£')) : QString(), n[0],
                    n[1], n[2], n[3]);
}

void SlumpaStambladsdiagram(double B, Slump& s) {
    const int d = Tal(s, 0, 2);
    const int n = Tal(s, 1, 50);
    const double bas = Tal(s, -30, 100) * 10;
    std::vector<double> v;
    // The numbers before division span at most 129 units from a multiple of ten, which limits the
    // number of stems. A base of 250 with d = 2 gives values from 2.50 to 3.79.
    for (int i = 0; i < n; ++i) v.push_back((bas + Tal(s, 0, 129)) / std::pow(10.0, d));
    // The list is filled up to 50 places with 100000, far above any drawn value, which is at most
    // 1129.
    for (int i = n; i < 50; ++i) v.push_back(100000);
    D().Stambladsdiagram(B, Flagga(s) ? "Osorterade" : "Sorterade", d, v, Flagga(s), Flagga(s), Flagga(s));
}

void SlumpaLådagram(double B, Slump& s) {
    std::vector<double> v;
    const double skala = std::pow(10.0, Tal(s, -3, 3));
    for (int i = 0; i < 5; ++i) v.push_back(Tal(s, -100, 100) * skala);
    // The five values are passed on as an ascending series, so they must be sorted first.
    std::sort(v.begin(), v.end());
    // After sorting, equal ends mean that all five are equal. Raising the last by one unit of the
    // scale gives the axis some length: five times 200 at scale 10 ends at 210.
    if (v[4] == v[0]) v[4] += skala;
    D().Lådagram(B, "Test", v[0], v[1], v[2], v[3], v[4], Flagga(s) ? QString::fromUtf8("Poäng") : QString(), Flagga(s),
                 Flagga(s), Flagga(s), Flagga(s), Flagga(s), Flagga(s), Flagga(s), Flagga(s));
}

// The sweep's list, built once. A method added here is drawn at all widths and seeds. The flag
// must match how it treats width 0: with false the sweep demands an empty drawing, with true it
// checks against a square of 4500.
const std::vector<Figur>& Figurer() {
    static const std::vector<Figur> f = {
        {"Tabell", false, SlumpaTabell},
        {"AvPrickningsTabell", false, SlumpaAvPrickningsTabell},
        {"AvPrickning", false, [](double B, Slump& s) { D().AvPrickning(B, Tal(s, 0, 30)); }},
        {"DiagramAxlar", true, SlumpaAxlar},
        {"Histogram", true, SlumpaHistogram},
        {"Stapeldiagram", true, SlumpaStapeldiagram},
        {"Stolpdiagram", true, SlumpaStolpdiagram},
        {"DiagramAxlarFunkar", true, SlumpaAxlarFunkar},
        {"HistogramKasta", true, SlumpaHistogramKasta},
        {"Stapeldiagramkasta", true, SlumpaStapeldiagramkasta},
        {"StolpdiagramKasta", true, SlumpaStolpdiagramKasta},
        {"Linjediagram", true, SlumpaLinjediagram},
        {"LinjeDiagramText", true, SlumpaLinjeDiagramText},
        {"LinjediagramKasta", true, SlumpaLinjediagramKasta},
        {"CirkelDiagram", true, SlumpaCirkelDiagram},
        {"CirkelDiagramKasta", true, SlumpaCirkelDiagramKasta},
        {"GaussKurva", true, SlumpaGaussKurva},
        {"Träddiagram", true, SlumpaTräddiagram},
        {"KlockaD", true, [](double B, Slump& s) { D().KlockaD(B, Tal(s, -1, 23), Tal(s, -1, 59)); }},
        {"KlockaA", true, [](double B, Slump& s) {
             // Hour and minute start at -1, one below the clock's range, so the sweep also covers
             // values that are no time.
             D().KlockaA(B, Tal(s, -1, 23), Tal(s, -1, 59), Flagga(s), Tal(s, 0, 12), Tal(s, 0, 12), Tal(s, 0, 12),
                         Tal(s, 0, 12));
         }},
        {"Stambladsdiagram", true, SlumpaStambladsdiagram},
        {"Lådagram", true, SlumpaLådagram},
    };
    return f;
}

// The edge cases of the methods, each for a width.
const std::vector<std::pair<const char*, std::function<void(double)>>>& Kantfall() {
    static const std::vector<std::pair<const char*, std::function<void(double)>>> k = {
        {"Tabell två rader", [](double B) { D().Tabell(B, 1, 2, true, 1, 2, "x", {0}, 20); }},
        {"Tabell kolumn 9", [](double B) { D().Tabell(B, 9, 3, true, 9, 3, "x", {0, 10, 20}, 12); }},
        {"AvPrickningsTabell en", [](double B) {
             // A single name has no £ in it, so splitting gives just one item.
             D().AvPrickningsTabell(B, 2, "", "", "", "", "", "", "A", "3", 5, 5, "", "", "", "", 0.4, 0, 0, 0);
         }},
        {"AvPrickningsTabell två", [](double B) {
             // All counts are 0, so their sum is 0 as well; any share worked out from it must cope
             // with that.
             D().AvPrickningsTabell(B, 5, "a", "b", "c", "d", "e", "f", "A£B", "0£0", 5, 5, "", "", "", "", 0.3,
                                    0.55, 0.66, 0.81);
         }},
        {"AvPrickningsTabell tolv namn", [](double B) {
             // Twelve names, above the ten of the random cases, against only two counts.
             D().AvPrickningsTabell(B, 5, "", "", "", "", "", "", "a£b£c£d£e£f£g£h£i£j£k£l", "1£2", 5, 5, "", "",
                                    "", "", 0.3, 0.55, 0.66, 0.81);
         }},
        {"AvPrickningsTabell sju namn sex antal", [](double B) {
             D().AvPrickningsTabell(B, 2, "Antal", "Prickning", "Antal", "", "", "",
                                    QString::fromUtf8("   Ó0Ò£   Ó1Ò£   Ó2Ò£   Ó3Ò£   Ó4Ò£   Ó5Ò£   Ó6Ò"),
                                    "3£5£2£7£1£2", 3, 2, "", "", "", "", 0.4, 0.75, 0, 0);
         }},
        {"DiagramAxlar tomt", [](double B) {
             // Both axes have zero length, 5 to 5 and 0 to 0.
             D().DiagramAxlar(B, "", "", "", true, 5, 5, true, 0, 0, true, true, false);
         }},
        {"DiagramAxlar omvänt", [](double B) {
             // Both axes end below their start, 7 to 3 and 2 to -4.
             D().DiagramAxlar(B, "", "", "", false, 7, 3, false, 2, -4, false, false, false);
         }},
        {"DiagramAxlar decimaler", [](double B) {
             D().DiagramAxlar(B, "", "", "", false, 0, 0.0025, false, -0.5, 1, true, true, false);
         }},
        {"Histogram inga klasser", [](double B) {
             D().Histogram(B, "", "", "", false, 0, 5, false, 0, 0, false, false, {});
         }},
        {"Histogram klassbredd 0", [](double B) {
             // A class width of 0 puts all class limits at the same value although two classes
             // have frequencies.
             D().Histogram(B, "", "", "", true, 0, 0, true, 0, 10, true, true, {{"3", 1}, {"4", 1}});
         }},
        {"Histogram tolv", [](double B) {
             // All twelve places are filled, with frequencies 0 to 33 under a top of 40. The
             // limits run from 4000 to 4000 + 12 × 700 = 12400, so the axis numbers are long ones.
             std::vector<Klassdata> k;
             for (int i = 0; i < 12; ++i) k.push_back({QString::number(i * 3), static_cast<double>(i % 8)});
             D().Histogram(B, "Histogram", "x", "y", true, 4000, 700, true, 0, 40, true, true, k);
         }},
        {"Stapeldiagram inga", [](double B) { D().Stapeldiagram(B, "", "", "", false, false, 0, 0, {}); }},
        {"Stapeldiagram en", [](double B) {
             D().Stapeldiagram(B, "", "", "", true, true, 0, 10, {{"Ensam", 7, 0}});
         }},
        {"Stapeldiagram två", [](double B) {
             D().Stapeldiagram(B, "", "", "", false, false, 0, 10, {{"a", 7, 1}, {"b", 3, 5}});
         }},
        {"Stolpdiagram inga", [](double B) {
             // Neither entry is complete: one has a label without a value, the other a value
             // without a label.
             D().Stolpdiagram(B, "", "", "", false, false, 0, 0, 3, {{"a", ""}, {"", "3"}});
         }},
        {"Stolpdiagram en", [](double B) { D().Stolpdiagram(B, "", "", "", false, false, 0, 5, 3, {{"a", "4"}}); }},
        {"Stolpdiagram två bredd 0", [](double B) {
             D().Stolpdiagram(B, "", "", "", true, true, 0, 5, 0, {{"a", "4"}, {"b", "2,5"}});
         }},
        {"Stapeldiagramkasta nollor", [](double B) {
             D().Stapeldiagramkasta(B, "", "", "", false, 0, false, 0, {{"a", 0, 1}, {"b", 0, 1}});
         }},
        {"StolpdiagramKasta nollor", [](double B) {
             D().StolpdiagramKasta(B, "", "", "", true, 0, true, 0, {{"a", 0, 1}});
         }},
        {"HistogramKasta nollor", [](double B) {
             D().HistogramKasta(B, "", "", "", true, 0, false, 0, 0, 1, {{"", 1}, {"", 2}});
         }},
        {"DiagramAxlarFunkar utan steg", [](double B) {
             // A step of 0 over a range of 10 would never advance a loop that adds it, and the
             // other axis has a step but no range. The call has to return all the same.
             D().DiagramAxlarFunkar(B, "", "", "", true, 0, 10, 0, true, 5, 5, 1, true, true);
         }},
        {"Linjediagram efter Rensa", [](double B) {
             // All 21 points are empty and the x axis has zero length, so there is nothing to plot
             // or to scale by.
             D().Linjediagram(B, "", "", "", false, "t", 0, 0, false, 0, 10, true, true, true, std::vector<Linjepunkt>(21));
         }},
        {"Linjediagram en punkt", [](double B) {
             D().Linjediagram(B, "", "", "", true, "s", 0, 10, true, 0, 10, true, true, true, {{"5£5", ""}});
         }},
        {"LinjeDiagramText nollor", [](double B) {
             D().LinjeDiagramText(B, "", "", "", true, 0, false, 0, {{"a", 0}, {"b", 0}, {"c", 0}});
         }},
        {"LinjediagramKasta lika", [](double B) {
             // The two points coincide, so the spread is 0 in both directions and no scale can be
             // taken from it. x and y are fresh variables for each width.
             bool x = false, y = false;
             D().LinjediagramKasta(B, "", "", "", x, 0, y, 0, {{1, 1}, {1, 1}});
         }},
        {"CirkelDiagram ett värde 360", [](double B) { D().CirkelDiagram(B, "", 360, {{4, "A£1£1£1£x£1£0"}}); }},
        {"CirkelDiagram inga värden", [](double B) { D().CirkelDiagram(B, "Rubrik", 90, {{0, "A"}, {-1, "B"}}); }},
        {"GaussKurva allt", [](double B) {
             D().GaussKurva(B, "1111111", "1x1111111", 1, "11111111", "0", "Normalfördelning ");
         }},
        {"Träddiagram bänken", [](double B) {
             D().Träddiagram(B, 4, QString::fromUtf8("ß1÷3¶£fl£ß1÷3¶£p£").repeated(26),
                             B >= 4500 ? QString::fromUtf8("ß1÷16¶£").repeated(25) : QString(), 2, 2, 2, 2);
         }},
        {"Stambladsdiagram 50 blad en stam", [](double B) { D().Stambladsdiagram(B, "S", 0, std::vector<double>(50, 7)); }},
        {"Stambladsdiagram fjorton rader", [](double B) {
             // Negative values beside positive ones below 1, which share the whole part 0. One
             // value also has more decimals than the one asked for.
             D().Stambladsdiagram(B, "S", 1, {-0.5, 13.9, 0.4, -0.05}, true);
         }},
        {"Lådagram nollor", [](double B) {
             // All five values are equal, the case SlumpaLådagram steers away from.
             D().Lådagram(B, "T", 0, 0, 0, 0, 0, "", true, true, true, true, true, true, true, true);
         }},
        {"Lådagram bänken", [](double B) {
             D().Lådagram(B, "Test", -0.094, -0.07, -0.064, 0.002, 0.02, "Poäng", true, true, true, true, true, true,
                          true, true);
         }},
    };
    return k;
}

class Diagramsvep : public Diagramyta {
protected:
    // Runs one drawing from (x0, y0) and checks what it left: the position
    // given back, and every line, box and point inside the square of side S
    // within half the pen. A text's cell must lie inside as well; its fixed
    // line height (23 twips a point) is above the ink of the letters, so the
    // cell may reach 0.01 S beyond the square.
    void Prova(const std::string& vad, double x0, double y0, double S, const std::function<void()>& rita) {
        // The log is emptied first, so the checks below see only this drawing's ink and not that
        // of the case before.
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        rita();
        // Exact comparison works because the callers start at whole numbers, which floating point
        // holds without rounding.
        EXPECT_EQ(yta.CurrentX(), x0) << vad;
        EXPECT_EQ(yta.CurrentY(), y0) << vad;
        for (const Ritning& r : yta.Logg()) {
            if (r.slag == Ritslag::Linje || r.slag == Ritslag::Punkt) {
                // Half the pen's width, in twips, sticks out on either side of a line along the
                // edge. The tiny addition absorbs rounding.
                const double tol = r.läge.linjebredd * yta.TwipsPerPunkt() / 2 + 1e-6;
                // A point has no second end, so its first coordinate is used twice. For a line or
                // box two corners are enough: when both lie in the square, all between them does
                // too.
                const double xs[] = {r.x1, r.slag == Ritslag::Linje ? r.x2 : r.x1};
                const double ys[] = {r.y1, r.slag == Ritslag::Linje ? r.y2 : r.y1};
                for (double x : xs) EXPECT_TRUE(x >= x0 - tol && x <= x0 + S + tol) << vad << " x " << x;
                for (double y : ys) EXPECT_TRUE(y >= y0 - tol && y <= y0 + S + tol) << vad << " y " << y;
            } else if (r.slag == Ritslag::Cirkel) {
                // A circle, arc or slice: its whole circle inside.
                const double tol = r.läge.linjebredd * yta.TwipsPerPunkt() / 2 + 1e-6;
                EXPECT_TRUE(r.x1 - r.radie >= x0 - tol && r.x1 + r.radie <= x0 + S + tol) << vad << " cirkel x " << r.x1;
                EXPECT_TRUE(r.y1 - r.radie >= y0 - tol && r.y1 + r.radie <= y0 + S + tol) << vad << " cirkel y " << r.y1;
            } else if (r.slag == Ritslag::Text) {
                const double tol = 0.01 * S + 1e-6;
                // The cell is reckoned from the text itself, 10 twips a character and point: five
                // characters at 10 points take 500 by 230 twips.
                const double b = r.text.size() * r.läge.storlek * 10, h = r.läge.storlek * 23;
                EXPECT_TRUE(r.x1 >= x0 - tol && r.x1 + b <= x0 + S + tol)
                    << vad << " text " << r.text.toStdString() << " x " << r.x1 << " .. " << r.x1 + b;
                // A line chart's category texts are sized by their slot's
                // width alone, from 11 points down: at a small width their
                // row may reach below the square.
                const bool kategori = vad.rfind("Linjediagram B", 0) == 0 && r.y1 > y0 + 0.85 * S;
                // The name must continue with " B", so this exception covers the sweep's
                // Linjediagram but neither LinjediagramKasta nor the named edge cases. Only the
                // lower edge is waived, and only for texts that start in the bottom 15 percent.
                EXPECT_TRUE(r.y1 >= y0 - tol && (kategori || r.y1 + h <= y0 + S + tol))
                    << vad << " text " << r.text.toStdString() << " y " << r.y1 << " .. " << r.y1 + h;
            } else {
                // A kind of ink without a check above fails the test, so a new kind needs its own
                // branch here.
                ADD_FAILURE() << vad << ": unexpected primitive";
            }
        }
    }
};

TEST_F(Diagramsvep, SlumpadeArgumentIUppringarnasOmfång) {
    // The fixed seed gives the same fifteen extra widths on each run. With the five fixed ones
    // this makes 20 widths of 8 seeds, 160 drawings a method.
    Slump slump(2026);
    std::vector<double> bredder{0, 1500, 2850, 4500, 9000};
    for (int i = 0; i < 15; ++i) bredder.push_back(Tal(slump, 1500, 9000));
    for (const Figur& f : Figurer())
        for (double B : bredder)
            for (int frö = 0; frö < 8; ++frö) {
                // The seed follows from the case's number and width alone, so the failure text is
                // enough to rebuild it: case 3 at 1500 gives 3 × 7919 + 1500 = 25257. It does not
                // depend on which cases ran before.
                Slump s(static_cast<unsigned>(frö * 7919 + B));
                // The line factor is shared state, so it is set anew for each drawing. Factor 2 is
                // tried only on wide figures and odd cases, which lets both factors meet the same
                // width.
                Layout().Linjefaktor = B > 5000 && frö % 2 ? 2 : 1;
                // The corner is drawn from the same generator before the method's arguments.
                // Another draw placed here would shift all the arguments that follow.
                const double x0 = Tal(s, 0, 3000), y0 = Tal(s, 0, 3000);
                const double S = B == 0 && f.nollÄr4500 ? 4500 : B;
                const std::string vad = std::string(f.namn) + " B " + std::to_string(B) + " frö " + std::to_string(frö);
                Prova(vad, x0, y0, S, [&] { f.rita(B, s); });
                // Without room the table methods must draw nothing at all. Prova alone would not
                // show this, since ink at the corner itself lies inside a square of side 0.
                if (B == 0 && !f.nollÄr4500) {
                    EXPECT_TRUE(yta.Logg().empty()) << vad;
                }
                // Stops at the first case that fails, so one error does not fill the output with
                // the cases after it.
                if (::testing::Test::HasFailure()) return;
            }
}

TEST_F(Diagramsvep, Kantfall) {
    for (const auto& fall : Kantfall())
        for (double B : {0.0, 1500.0, 2850.0, 9000.0}) {
            const char* namn = fall.first;
            const std::function<void(double)>& rita = fall.second;
            // rfind with position 0 tests only the beginning of the name. It stands in for the
            // flag that the sweep reads from Figur.
            const bool tabell = std::string(namn).rfind("Tabell", 0) == 0 || std::string(namn).rfind("AvPrickning", 0) == 0;
            const double S = B == 0 && !tabell ? 4500 : B;
            const std::string vad = std::string(namn) + " B " + std::to_string(B);
            Prova(vad, 700, 300, S, [&] {
                // An exception becomes a failure that names the case, and the remaining cases
                // still run. Prova then goes on to check what was drawn up to that point.
                try {
                    rita(B);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << vad << ": " << e.what();
                }
            });
        }
}

// --- The review sheet ----------------------------------------------------------

QGuiApplication& Program() {
    // Qt keeps references to argc and argv for as long as the application lives, so they must be
    // static and not locals.
    static int argc = 1;
    static char namn[] = "figures_tests";
    static char* argv[] = {namn, nullptr};
    // Only one application object may exist in a process. The pointer stays null when there
    // already is one, and the return below then uses that one, which must be a QGuiApplication
    // because the cast does not check it.
    static QGuiApplication* app =
        QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    return app ? *app : *static_cast<QGuiApplication*>(QGuiApplication::instance());
}

// The test bench's samples of every method at the width B.
void RitaProv(int metod, double B) {
    // Eight positions for seven columns, shared by both tables of the first sample.
    const std::vector<double> lägen{0, 30, 40, 50, 60, 85, 92, 95};
    switch (metod) {
    case 0:
        // The two tables land on the same spot, since the first call gives the position back. The
        // sheet shows them laid over each other.
        D().Tabell(B, 7, 10, true, 2, 5, "Test", lägen, 20);
        D().Tabell(B, 7, 10, false, 4, 2, "Prutt", lägen, 20);
        break;
    case 1:
        // The sum passed as text, "44", agrees with the counts: 12 + 7 + 13 + 4 + 8 = 44.
        D().AvPrickningsTabell(B, 5, "Namn", "Prickning", "Antal", "Procent", "Grader", "Summa",
                               QString::fromUtf8("Ebbo£Tip£Per£Åse£Olivia"), "12£7£13£4£8", 5, 5, "", "44", "",
                               "", 0.3, 0.55, 0.66, 0.81);
        break;
    case 2: D().AvPrickning(B, 23); break;
    case 3:
        D().DiagramAxlar(B, "Test", "X-axel", "Y-axel", true, 6, 12, false, 0, 6, true, true, false);
        break;
    case 4: {
        std::vector<Klassdata> k;
        for (const char* f : {"8", "25", "38", "19", "14", "23", "40", "12", "33", "30"})
            k.push_back({QString::fromUtf8(f), 1});
        // The third class, with frequency 38, gets another pattern and stands out among its
        // neighbours.
        k[2].Mönster = 5;
        D().Histogram(B, "Histogram", "Hopplängd ", "Antal hoppare ", false, 4000, 700, false, 0, 80, false, false, k);
        break;
    }
    case 5:
        D().Stapeldiagram(B, "Stapeldiagram", "Namn", "Poäng", true, true, 0, 90,
                          {{"Ida", 40, 1}, {"Bo", 73, 2}, {"Py", 61, 3}, {"Isa", 17, 4}, {"Al", 70, 5}, {"As", 6, 6},
                           {"Tor", 53, 1}, {"Tip", 84, 7}, {"Mon", 45, 1}, {"Kal", 28, 4}, {"Ole", 43, 4}, {"Per", 56, 1}});
        break;
    case 6:
        // Several labels occur twice, such as I, A and T; the bars go by their place in the list
        // and not by label.
        D().Stolpdiagram(B, "Stolpdiagram", "Bokstav", "Poäng", true, true, 0, 90, 3,
                         {{"I", "40"}, {"B", "73"}, {"P", "61"}, {"I", "17"}, {"A", "70"}, {"A", "6"}, {"T", "53"},
                          {"T", "84"}, {"M", "45"}, {"K", "28"}, {"O", "43"}, {"P", "56"}});
        break;
    case 7:
        D().DiagramAxlarFunkar(B, "Rubrik", "x", "y", false, 0, 10, 1, false, 0, 60, 5, true, false);
        break;
    case 8:
        D().HistogramKasta(B, "Histogram", "Längd", "Antal", false, 0, false, 0, 150, 5,
                           {{"3", 1}, {"7", 4}, {"12", 1}, {"4", 6}, {"9", 1}, {"2", 1}});
        break;
    case 9:
        D().Stapeldiagramkasta(B, "Rubrik", "Namn", "Poäng", false, 0, false, 0,
                               {{"Ida", 3, 1}, {"Bo", 7, 4}, {"Py", 5, 6}});
        break;
    case 10:
        D().StolpdiagramKasta(B, "Rubrik", "Antal", "Poäng", false, 0, false, 0,
                              {{"0", 3}, {"1", 7}, {"2", 5}, {"3", 2}});
        break;
    }
}

TEST(Diagramgranskning, GranskningsarkDiagram1) {
    // Qt needs its application object before fonts can be used, so this comes ahead of the first
    // image.
    Program();
    const char* const namn[] = {"Tabell", "AvPrickningsTabell", "AvPrickning (23)", "DiagramAxlar",
                                "Histogram", "Stapeldiagram", "Stolpdiagram", "DiagramAxlarFunkar",
                                "HistogramKasta", "Stapeldiagramkasta", "StolpdiagramKasta"};
    // Each method on its own image (positions are 16-bit twips), put
    // together on one sheet, three methods to a row.
    const double marg = 300, rubrik = 400, par = 9000 + 2850 + 3 * marg, höjd = 9000 + rubrik + 2 * marg;
    const int perRad = 3, rader = 4;
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips. A cell is 12750 by 10000 twips, so the
    // sheet becomes 2550 by 2666 pixels. Its twelfth cell stays white.
    QImage ark(static_cast<int>(perRad * par / 15), static_cast<int>(rader * höjd / 15), QImage::Format_RGB32);
    ark.fill(Qt::white);
    QPainter målare(&ark);
    StängUtDiagram();
    for (int m = 0; m < 11; ++m) {
        BildYta bild(par, höjd, 96);
        {
            // The block ends the life of med before the finished image is read below.
            MedUt med(bild);
            const double x = marg, y = marg;
            bild.SetFontName(QStringLiteral("Arial"));
            bild.SetFontSize(10);
            bild.SetFontBold(true);
            bild.SetCurrentX(x);
            bild.SetCurrentY(y);
            bild.Print(QString::fromUtf8(namn[m]) + QStringLiteral(" (9000 och 2850)"));
            bild.SetFontBold(false);
            double fx = x;
            for (double B : {9000.0, 2850.0}) {
                const double fy = y + rubrik;
                // The figure's square in light grey.
                bild.SetDrawWidth(1);
                // Drawn before the figure, so the figure's own lines lie on top and ink outside
                // the square is easy to see.
                bild.Line(fx, fy, fx + B, fy + B, QBColor(7), Linjeform::Ruta);
                // Set after the square, since the sample starts from the current position and the
                // checks below expect to find it there again.
                bild.SetCurrentX(fx);
                bild.SetCurrentY(fy);
                Layout().Linjefaktor = B > 5000 ? 2 : 1;
                RitaProv(m, B);
                // Put back at once, so that the factor 2 of the wide figure does not reach code
                // that runs later.
                Layout().Linjefaktor = 1;
                EXPECT_FLOAT_EQ(bild.CurrentX(), static_cast<float>(fx)) << namn[m];
                EXPECT_FLOAT_EQ(bild.CurrentY(), static_cast<float>(fy)) << namn[m];
                // Fill and bold type are reset so that the next square is a bare outline, whatever
                // state the sample ended in.
                bild.SetFillStyle(Fyllning::Ingen);
                bild.SetFontBold(false);
                // The small figure starts at 300 + 9000 + 300 = 9600 and ends at 12450, which
                // leaves one margin to the cell's right edge.
                fx += B + marg;
            }
        }
        // Whole division gives the row and the remainder the column: method 4 goes to column 1 of
        // row 1, 850 pixels from the left edge.
        målare.drawImage(QPointF((m % perRad) * par / 15, (m / perRad) * höjd / 15), bild.Bild());
    }
    målare.end();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    // mkpath also succeeds when the folder is already there. A failure here or in saving ends the
    // test before the path is printed.
    ASSERT_TRUE(QDir().mkpath(mapp));
    const QString fil = mapp + QStringLiteral("/diagram-1.png");
    ASSERT_TRUE(ark.save(fil));
    std::cout << "Granskningsark: " << QFileInfo(fil).absoluteFilePath().toStdString() << '\n';
}

}  // namespace
}  // namespace zok
