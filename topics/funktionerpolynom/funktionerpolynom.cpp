/*
 * Routes exercise numbers to the methods that write and draw them, and holds helpers shared by the
 * topic. The constructor fills two tables, one for the numbered exercises and one for exercise
 * 100. The helpers choose function letters, format sums of terms, read numbered fields from a
 * stored figure parameter, place labels beside curves and measure text. Of these, Textbredd
 * depends on outside state: it borrows a drawing surface when there is one and puts its font back
 * afterwards.
 */
#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/fel.h"
#include "core/markup.h"
#include "core/layoutinstallningar.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "typeset/skrivord.h"

#include <array>
#include <cmath>
#include <optional>

namespace zok {

frmFunktionerPolynom::frmFunktionerPolynom() {
    // A figure request for a type without figure methods does nothing: it
    // would otherwise generate new numbers into a slot whose question is
    // already on the page. A figure letter without a method of its own does
    // nothing either.
    m_figurBaraMedFigurmetod = true;
    using T = frmFunktionerPolynom;
    // The position in a row decides the role of a figure method, not the suffix of its name: upper
    // and lower case are mixed, as in Nr20f for a question figure and Nr22S for an answer figure.
    // An empty {} holds the place of a missing question or answer figure, and rows with just a
    // number and a method have neither.
    m_rutter = Ruttabell({
        // The function concept, values, f(a) = b
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)},
        {11, Metod(this, &T::Nr11)},
        // Matching formulas with graphs: {nr, exercise, question figure,
        // answer figure}
        {12, Metod(this, &T::Nr12), Figur(this, &T::Nr12F), {}},
        {13, Metod(this, &T::Nr13), {}, Figur(this, &T::Nr13s)},
        {14, Metod(this, &T::Nr14), {}, Figur(this, &T::Nr14s)},
        {15, Metod(this, &T::Nr15), Figur(this, &T::Nr15F), Figur(this, &T::Nr15s)},
        {16, Metod(this, &T::Nr16), Figur(this, &T::Nr16F), {}},
        {17, Metod(this, &T::Nr17), Figur(this, &T::Nr17F), {}},
        {18, Metod(this, &T::Nr18), Figur(this, &T::Nr18F), {}},
        // Reading values off parabolas and cubics
        {19, Metod(this, &T::Nr19), Figur(this, &T::Nr19F), Figur(this, &T::Nr19s)},
        {20, Metod(this, &T::Nr20), Figur(this, &T::Nr20f), Figur(this, &T::Nr20s)},
        {21, Metod(this, &T::Nr21), Figur(this, &T::Nr21F), Figur(this, &T::Nr21s)},
        {22, Metod(this, &T::Nr22), Figur(this, &T::Nr22F), Figur(this, &T::Nr22S)},
        {23, Metod(this, &T::Nr23), Figur(this, &T::Nr23F), Figur(this, &T::Nr23s)},
        {24, Metod(this, &T::Nr24), Figur(this, &T::Nr24F), Figur(this, &T::Nr24s)},
        // Signs of a function
        {25, Metod(this, &T::Nr25), Figur(this, &T::Nr25f), Figur(this, &T::Nr25s)},
        {26, Metod(this, &T::Nr26), Figur(this, &T::Nr26F), Figur(this, &T::Nr26S)},
        {27, Metod(this, &T::Nr27), {}, Figur(this, &T::Nr27s)},
        {28, Metod(this, &T::Nr28), Figur(this, &T::Nr28f), Figur(this, &T::Nr28s)},
        {29, Metod(this, &T::Nr29), {}, Figur(this, &T::Nr29s)},
        // Zeros and extreme points: concepts and read off graphs
        {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31)},
        {32, Metod(this, &T::Nr32), Figur(this, &T::Nr32F), Figur(this, &T::Nr32s)},
        {33, Metod(this, &T::Nr33), Figur(this, &T::Nr33F), Figur(this, &T::Nr33s)},
        // Increasing and decreasing, types of extreme points
        {34, Metod(this, &T::Nr34)},
        {35, Metod(this, &T::Nr35)},
        {36, Metod(this, &T::Nr36)},
        {37, Metod(this, &T::Nr37)},
        {38, Metod(this, &T::Nr38)},
        {39, Metod(this, &T::Nr39)},
        {40, Metod(this, &T::Nr40)},
        {41, Metod(this, &T::Nr41), Figur(this, &T::Nr41F), Figur(this, &T::Nr41s)},
        // Intercepts and zeros
        {42, Metod(this, &T::Nr42)},
        {43, Metod(this, &T::Nr43)},
        {44, Metod(this, &T::Nr44)},
        {45, Metod(this, &T::Nr45)},
        {46, Metod(this, &T::Nr46)},
        {47, Metod(this, &T::Nr47)},
        {48, Metod(this, &T::Nr48)},
        {49, Metod(this, &T::Nr49)},
        // The derivative
        {50, Metod(this, &T::Nr50)},
        {51, Metod(this, &T::Nr51)},
        {52, Metod(this, &T::Nr52)},
        {53, Metod(this, &T::Nr53)},
        {54, Metod(this, &T::Nr54)},
        {55, Metod(this, &T::Nr55)},
        {56, Metod(this, &T::Nr56)},
        {57, Metod(this, &T::Nr57)},
        {58, Metod(this, &T::Nr58)},
        {59, Metod(this, &T::Nr59)},
        {60, Metod(this, &T::Nr60)},
        {61, Metod(this, &T::Nr61)},
        // Stationary points and sign tables
        {62, Metod(this, &T::Nr62)},
        {63, Metod(this, &T::Nr63)},
        {64, Metod(this, &T::Nr64)},
        {65, Metod(this, &T::Nr65)},
        {66, Metod(this, &T::Nr66)},
        {67, Metod(this, &T::Nr67)},
        {68, Metod(this, &T::Nr68)},
        {69, Metod(this, &T::Nr69)},
        {70, Metod(this, &T::Nr70)},
        {71, Metod(this, &T::Nr71), Figur(this, &T::Nr71f), {}},
        // Domain and range (77 has only an answer figure, named Nr77f)
        {72, Metod(this, &T::Nr72), Figur(this, &T::Nr72f), {}},
        {73, Metod(this, &T::Nr73)},
        {74, Metod(this, &T::Nr74), Figur(this, &T::Nr74f), {}},
        {75, Metod(this, &T::Nr75), Figur(this, &T::Nr75f), {}},
        {76, Metod(this, &T::Nr76), Figur(this, &T::Nr76f), {}},
        {77, Metod(this, &T::Nr77), {}, Figur(this, &T::Nr77f)},
        {78, Metod(this, &T::Nr78), {}, Figur(this, &T::Nr78s)},
        {79, Metod(this, &T::Nr79), {}, Figur(this, &T::Nr79s)},
        {80, Metod(this, &T::Nr80), {}, Figur(this, &T::Nr80s)},
        {81, Metod(this, &T::Nr81), {}, Figur(this, &T::Nr81s)},
        // The second derivative
        {82, Metod(this, &T::Nr82)},
        {83, Metod(this, &T::Nr83)},
        {84, Metod(this, &T::Nr84)},
        {85, Metod(this, &T::Nr85)},
        // Concavity
        {86, Metod(this, &T::Nr86), {}, Figur(this, &T::Nr86s)},
        {87, Metod(this, &T::Nr87), Figur(this, &T::Nr87f), {}},
        {88, Metod(this, &T::Nr88), {}, Figur(this, &T::Nr88s)},
        {89, Metod(this, &T::Nr89), Figur(this, &T::Nr89f), Figur(this, &T::Nr89s)},
        // Extreme points read from the graph of f '
        {90, Metod(this, &T::Nr90), Figur(this, &T::Nr90f), Figur(this, &T::Nr90s)},
        {91, Metod(this, &T::Nr91), Figur(this, &T::Nr91f), Figur(this, &T::Nr91s)},
        {92, Metod(this, &T::Nr92), Figur(this, &T::Nr92f), Figur(this, &T::Nr92s)},
        {93, Metod(this, &T::Nr93)},
        // Sketching cubics
        {94, Metod(this, &T::Nr94), {}, Figur(this, &T::Nr94s)},
        {95, Metod(this, &T::Nr95), {}, Figur(this, &T::Nr95s)},
    });
    // Exercise 100 is kept apart from the table of 1-95. Nr96 to Nr99 and Nr102f are in neither
    // table.
    m_utanNummer = Ruttabell({
        {100, Metod(this, &T::Nr100), Figur(this, &T::Nr100f)},
    });
}

namespace funktionerpolynom {

// The flag wins over tillåtF: when it is set the result is f even for a caller that passed false.
// The letter is requested first in both cases.
QString Funktionsbokstav(bool tillåtF) {
    const QString L = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), tillåtF);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("f") : L;
}

QString Ekv(std::initializer_list<Led> led) {
    // No term or more than ten throws IndexFel, since Ekvation is called with exactly ten term
    // positions and the first one must exist.
    if (led.size() == 0 || led.size() > 10) throw IndexFel();
    std::array<Led, 10> t{};
    // The optional coefficients separate a term that is 0 from one that was never given. With 6x²,
    // 0x and -3, k[1] holds 0 while k[3] and onwards are empty. The first coefficient is passed
    // directly from t[0], because that term is required.
    std::array<std::optional<float>, 10> k{};
    std::size_t i = 0;
    for (const Led& l : led) {
        t[i] = l;
        k[i] = l.k;
        ++i;
    }
    return Ekvation(t[0].k, t[0].b, t[0].e, k[1], t[1].b, t[1].e, k[2], t[2].b, t[2].e, k[3], t[3].b, t[3].e, k[4],
                    t[4].b, t[4].e, k[5], t[5].b, t[5].e, k[6], t[6].b, t[6].e, k[7], t[7].b, t[7].e, k[8], t[8].b,
                    t[8].e, k[9], t[9].b, t[9].e);
}

// Only the first 255 characters are kept, so fields beyond that are lost. antal is the number of
// fields the caller expects; it is not checked against the text here.
Fältdelning::Fältdelning(const QString& data, int antal) : m_data(data.left(255)), m_antal(antal) {}

double Fältdelning::Tal(int n) const {
    // Fields count from 1. A number outside 1 to antal throws before the data is read, so a wrong
    // index shows up as an error and not as a stray value.
    if (n < 1 || n > m_antal) throw IndexFel();
    return m_data.Tal(n);
}

QString Fältdelning::Text(int n) const {
    if (n < 1 || n > m_antal) throw IndexFel();
    return m_data.Text(n);
}

namespace {
// A letter's height in units of the default window: Arial at 24 points per
// 9000 twips of width, 750 twips a unit.
constexpr double kBokstavshöjd = 0.7;
}  // namespace

// Finds a point on curve egen for its label, trying xs in order, so the caller lists the preferred
// places first. The first pass wants a place clear of the other labels and curves, the second
// accepts crowding, and the last resort is slutX with no test at all. A point is therefore
// returned even for an empty xs, but egen must be a valid index or at() throws.
Etikettpunkt Etikettplats(const std::vector<Kurvkoeff>& kurvor, std::size_t egen, const std::vector<double>& xs,
                          double slutX, std::optional<double> lodrätX, const std::vector<Etikettpunkt>& placerade) {
    const Kurvkoeff& k = kurvor.at(egen);
    // The conditions both passes share: y within ±5, and at least 0.5 from the vertical line if
    // one is given.
    const auto grund = [&](double x) {
        return std::fabs(k(x)) <= 5 && !(lodrätX && std::fabs(x - *lodrätX) < 0.5);
    };
    for (double x : xs) {
        if (!grund(x)) continue;
        const double y = k(x);
        bool fri = true;
        for (const Etikettpunkt& p : placerade)
            if (std::hypot(p.x - x, p.y - y) < kBokstavshöjd) fri = false;
        // The distance to another curve is the difference in y at the same x. For y = x with y = 0
        // as the other curve and xs 0, 1, the first candidate has difference 0 and is rejected;
        // the second has 1, above 0.7, and gives (1, 1).
        for (std::size_t i = 0; i < kurvor.size(); ++i)
            if (i != egen && std::fabs(kurvor[i](x) - y) < kBokstavshöjd) fri = false;
        if (fri) return {x, y};
    }
    // Reached when each candidate was unsuitable or crowded: overlap is accepted, but not a place
    // outside the y limits or on the vertical line.
    for (double x : xs)
        if (grund(x)) return {x, k(x)};
    return {slutX, k(slutX)};
}

std::vector<double> HelaX(int från, int till) {
    std::vector<double> xs;
    const int steg = till >= från ? 1 : -1;
    // Both ends are included and the direction follows the arguments: 3 to -2 gives 3, 2, 1, 0,
    // -1, -2. Testing after the push makes one loop serve both directions and gives a single value
    // when the ends are equal.
    for (int x = från;; x += steg) {
        xs.push_back(x);
        if (x == till) break;
    }
    return xs;
}

namespace {

// Advance widths of Times New Roman in thousandths of an em.
double TimesBredd(QChar c) {
    if (c.isDigit()) return 500;
    switch (c.unicode()) {
    case u' ': return 250;
    case u'-': return 333;
    case u':': return 278;
    // Characters not listed count as half an em, so widths of other letters are approximate.
    default: return 500;
    }
}

// Advance widths of Arial (MS Sans Serif is drawn as a sans) in thousandths
// of an em.
double ArialBredd(QChar c) {
    if (c.isDigit()) return 556;
    switch (c.unicode()) {
    case u' ': return 278;
    case u'-': return 333;
    case u'\'': return 191;
    case u'f':
    case u't': return 278;
    case u'l': return 222;
    case u'x': return 500;
    case u'\u00D9':
    case u'\u00DA':
    case u'\u00DB': return 722;
    default: return 556;
    }
}

}  // namespace

double Textbredd(const QString& text, const QString& typsnitt, double storlek, bool fet) {
    // The measuring surface comes first, then the output surface, which is fetched only if HarUt
    // says there is one. With neither, the width is estimated from the tables below.
    Yta* yta = Mätyta();
    if (!yta && HarUt()) yta = &Ut();
    if (yta) {
        // The surface may be in use for drawing, so its name, size and weight are saved here and
        // restored after the measurement; otherwise later text would appear in the measured font.
        const QString namn = yta->FontName();
        const float gammalStorlek = yta->FontSize();
        const bool gammalFet = yta->FontBold();
        yta->SetFontName(typsnitt);
        yta->SetFontSize(storlek);
        yta->SetFontBold(fet);
        const double b = yta->TextWidth(text);
        yta->SetFontName(namn);
        yta->SetFontSize(gammalStorlek);
        yta->SetFontBold(gammalFet);
        return b;
    }
    // Fonts other than Times New Roman are estimated with the Arial widths, and fet has no effect
    // on the estimate.
    const bool sans = typsnitt.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) != 0;
    double b = 0;
    for (QChar c : text) b += sans ? ArialBredd(c) : TimesBredd(c);
    // Thousandths of an em times the point size, with 20 twips to a point: "12" in Arial at 10
    // points is 1112 · 10 · 20 / 1000 = 222.4.
    return b * storlek * 20.0 / 1000.0;
}

double Radbredd(const QString& rad) {
    // Font and size are read from the layout at each call, so a width kept from before a layout
    // change no longer holds.
    return Textbredd(rad, Layout().Typsnitt, Layout().TypstorlekFrågor, false);
}

}  // namespace funktionerpolynom

}  // namespace zok
