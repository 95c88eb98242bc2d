#pragma once
// The checks every exercise type of every topic generator must pass:
// a header-only pass changes only the four header fields; the two
// contents-listing modes write the listing line and draw nothing; a full
// generation throws nothing, fills question, solution and short answer with
// well-formed markup, and every announced figure has its routing; both
// sheets of the exercise, printed by the page writer with their figures,
// draw no markup code as a character, and every figure draws inside its
// square without touching the slot.

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace zok {
struct Ritning;
}

namespace zok::test {

// Forms a generated text must not hold unless its type declares them
// deliberate (the allow-list in konformitet.cpp).
enum Textform : unsigned {
    IckeTal = 1u << 0,             // "nan", "inf"
    Exponentform = 1u << 1,        // "1E-07", "2,5e+20"
    MinusNoll = 1u << 2,           // a lone "-0" or "-0,00"
    PunktMellanSiffror = 1u << 3,  // "8.30": a clock time is the one deliberate use
    DubblaTecken = 1u << 4,        // "+ -", "- -"
    ObalanseradFetstil = 1u << 5,  // a bold switch without its partner
    ObalanseradEnhet = 1u << 6,    // an odd number of "#" unit marks
    // Markup the page writer reads past without harm but the markup check
    // refuses: a unit left open at the end of a text, a row break inside a
    // unit, a fraction split into words by a unit closed before it.
    LösFormelkod = 1u << 7,
    ÖppenEnhet = 1u << 8,          // a "#" unit left open to the end (the line breaking closes it there)
    TomLösning = 1u << 9,          // an empty worked solution: the answer figure is the solution
    // Not a text form: the header-only pass clears both figure flags.
    HuvudRensarFigurflaggor = 1u << 10,
    FigurIListan = 1u << 11,       // the question figure flag kept in the contents listings
    TomText = 1u << 12,            // an empty question or solution (a type that asks nothing of its own)
    UtanListrad = 1u << 13,       // the contents listing writes the type's own texts, not a list line
    // Not a text form: the header-only pass writes the description too.
    HuvudSkriverBeskrivning = 1u << 14,
    // Not a text form: the header-only pass sets the question figure flag
    // and clears the answer figure flag.
    HuvudSätterFigurflaggor = 1u << 15,
    // Not a text form: the short answer is left as the slot holds it (a
    // figure test exercise that writes none).
    SvaretLämnas = 1u << 16,
    // Not a text form: a figure's texts may stand beyond its square (the
    // field text of a figure test bench); its lines and arcs may not.
    FigurtextUtanför = 1u << 17,
    // Not a text form: the header-only pass clears the question figure flag
    // and sets the answer figure flag.
    HuvudSätterSvarsfigurflagga = 1u << 18,
    // Not a text form: the type has no header; every pass writes the same
    // fixed fields (the graph tool's picture, whose figure is the exercise).
    UtanHuvud = 1u << 19,
    // Not a text form: the figure reaches into its column's indent beside
    // its square, as the type places it.
    FigurIKolumnen = 1u << 20,
    // Not a text form: the figure may reach the margin of 15 % around its
    // square (a figure test bench that turns its angle at random).
    FigurMedMarginal = 1u << 21,
};

// The first form of the text that is not in tillåtna, described, or nothing.
std::optional<std::string> TextformFel(const QString& text, unsigned tillåtna = 0);

// The first primitive of a figure drawn from (x0, y0) in a square of the
// given width that has a coordinate that is not finite or ink outside the
// square and its margin (labels may stand a little outside), or nothing.
std::optional<std::string> FigurbläckFel(const std::vector<Ritning>& logg, double x0, double y0, double bredd);

// The same within the given edges, with no margin.
struct Figurgräns {
    double vänster, topp, höger, botten;
};
std::optional<std::string> FigurbläckFel(const std::vector<Ritning>& logg, const Figurgräns& gräns);

// Checks exercise number nr of topic moment over the given number of seeds;
// faults are reported as non-fatal test failures.
void KontrolleraUppgiftstyp(int moment, int nr, int frön);

// All offered numbers of the topic that its generator routes, and the extra
// numbers it declares.
void KontrolleraMoment(int moment, int frön);

}  // namespace zok::test
