// Integers on number lines: reading off (1, 3) and marking (2, 4) three
// integers on a line from -1 to 30 or from -21 to 11.

#include "topics/koordinatsystem/koordinatsystem.h"
#include "topics/koordinatsystem/koordinatsystem_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <array>

namespace zok {

using koordinatsystem::Blankenhet;
using koordinatsystem::kSkiljare;

namespace {

// Builds four number-line exercises and draws their figures in separate steps that share no member
// data, only a short string. An exercise method passes its head check, draws three integers, packs
// them with Tretal and stores the string in the exercise's slot before writing the question. The
// figure methods receive such a string as Parameter and hand it to RitaHeltalslinje with the ends
// of the line, the way to read the numbers and whether to label them. Those ends and that reading
// must suit the ranges drawn in the matching exercise method.
constexpr const char* kNivåer = "s123tySTYEN";
const char* const kLäsFråga = "Vilka tal på tallinjen har markerats med pilar? ";

// The figure data of the three integers.
QString Tretal(int a, int b, int c) { return Txt(a, kSkiljare, b, kSkiljare, c); }

// "Markera talen a och b och c på tallinjen.  "
QString Markeringsfråga(int a, int b, int c) {
    return Txt("Markera talen ", a, " och ", b, " och ", c, " på tallinjen.  ");
}

// The line from lägsta to högsta with a tick at every integer and scale
// numbers every ten from 0; with arrows at the three integers of the data
// (read as bytes or as 16-bit integers), labelled with their numbers or not.
enum class Läsning { Inga, Byte, Heltal };
void RitaHeltalslinje(const QString& Parameter, float Bredd, int lägsta, int högsta, Läsning läsning,
                      bool märkta) {
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    // Inga leaves before Parameter is parsed, so callers may pass an empty string, and märkta has
    // no effect. Numbering starts at 0 and not at lägsta, since counting tens from -1 would give
    // 9, 19 and 29.
    if (läsning == Läsning::Inga) {
        k.Tallinje(Bredd, lägsta, högsta, 1, 0, 10);
        return;
    }
    const Figurdata d(Parameter);
    std::array<int, 3> tal{};
    // Fields in the data count from 1 and the array from 0, hence i + 1. Data made by Tretal(5,
    // 14, 25) gives tal = {5, 14, 25}.
    for (int i = 0; i < 3; ++i)
        tal[static_cast<std::size_t>(i)] = läsning == Läsning::Byte ? int{d.TalSomByte(i + 1)}
                                                                     : int{d.TalSomHeltal(i + 1)};
    // The arrows are placed by value in both cases; without märkta only their texts become empty,
    // so a question figure does not give away the answer.
    const auto etikett = [&](int v) { return märkta ? Txt(v) : QString(); };
    k.Tallinje(Bredd, lägsta, högsta, 1, 0, 10, tal[0], etikett(tal[0]), tal[1], etikett(tal[1]), tal[2],
               etikett(tal[2]));
}

}  // namespace

constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Läs av tal mellan 1-30 på tallinje ",
    .sökmärken = Sök(kNivåer, 1, "C"),
    .beskrivning = "På en tallinje pekar pilar mot 3 olika lägen, som skall avläsas. Alla är positiva heltal. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmKoordinatsystem::Nr1(Byte& Nr, bool Kort) {
    // A false result ends the exercise before any number is drawn or the slot is changed.
    if (!Huvud(Nr, Kort, kNr1)) return;
    // The three ranges do not overlap, so the arrows never coincide, and they skip 10 and 20,
    // where the scale number would show the answer.
    const Heltal a = SH(2, 8), b = SH(12, 19), c = SH(22, 28);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = p.FigurParameterSvar = Tretal(a, b, c);
    SkrivUppgift(Nr, QString::fromUtf8(kLäsFråga), Blankenhet(), QString(), 0, 11);
}

void frmKoordinatsystem::Nr1F(Byte, const QString& Parameter, float Bredd) {
    RitaHeltalslinje(Parameter, Bredd, -1, 30, Läsning::Byte, false);
}

// Takes the same data as Nr1F and differs only in the labels, so both figures have their arrows in
// the same places.
void frmKoordinatsystem::Nr1s(Byte, const QString& Parameter, float Bredd) {
    RitaHeltalslinje(Parameter, Bredd, -1, 30, Läsning::Byte, true);
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Markera tal mellan 1-30 på tallinje ",
    .sökmärken = Sök(kNivåer, 1, "C"),
    .beskrivning = "Tre positiva heltal ges. Deras lägen på en tallinje skall markeras. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// The question figure needs no data, so the slot's question figure data is
// left as it was.
void frmKoordinatsystem::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const Heltal a = SH(2, 8), b = SH(12, 18), c = SH(22, 28);
    // The answer data and the question text must come from the same a, b and c, or the solution
    // would mark other numbers than those asked for.
    Plats(Nr).FigurParameterSvar = Tretal(a, b, c);
    SkrivUppgift(Nr, Markeringsfråga(a, b, c), Blankenhet(), QString(), 0, 11);
}

// Ignores its data parameter, so whatever the slot holds for the question figure cannot affect the
// empty line.
void frmKoordinatsystem::Nr2f(Byte, const QString&, float Bredd) {
    RitaHeltalslinje(QString(), Bredd, -1, 30, Läsning::Inga, false);
}

void frmKoordinatsystem::Nr2s(Byte, const QString& Parameter, float Bredd) {
    RitaHeltalslinje(Parameter, Bredd, -1, 30, Läsning::Byte, true);
}

constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Läs av tal mellan -21 och 11 på tallinje ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning =
        "På en tallinje pekar pilar mot 3 olika hela tal, som skall avläsas. Två är negativa ett positivt. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// The one type of the topic with a short answer.
void frmKoordinatsystem::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // The ranges rise without overlapping, so a, b, c is also the order from left to right on the
    // line, and the written answer follows the arrows, for example -17, -6, 7.
    const Heltal a = SH(-19, -15), b = SH(-12, -4), c = SH(5, 8);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = p.FigurParameterSvar = Tretal(a, b, c);
    const QString svar = Txt("ÓSvar:Ò De markerade talen är Ó", a, " och ", b, " och ", c, "Ò. ", NyRad());
    SkrivUppgift(Nr, QString::fromUtf8(kLäsFråga), Blankenhet(), svar, 0, 11);
}

// Needs the Heltal reading because two of the numbers are negative; the positive exercises manage
// with bytes.
void frmKoordinatsystem::Nr3f(Byte, const QString& Parameter, float Bredd) {
    RitaHeltalslinje(Parameter, Bredd, -21, 11, Läsning::Heltal, false);
}

void frmKoordinatsystem::Nr3s(Byte, const QString& Parameter, float Bredd) {
    RitaHeltalslinje(Parameter, Bredd, -21, 11, Läsning::Heltal, true);
}

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Markera tal mellan -21 och 11 på tallinje ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Tre heltal ges. Deras lägen på en tallinje skall markeras. Två är negativa och ett positivt. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmKoordinatsystem::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // Here the numbers fall, for example 5, -3, -14. The order matters only for the question text,
    // as each arrow is placed by its own value. The ranges skip 0, -10 and the other scale
    // numbers.
    const Heltal a = SH(2, 8), b = SH(-8, -2), c = SH(-18, -12);
    Plats(Nr).FigurParameterSvar = Tretal(a, b, c);
    SkrivUppgift(Nr, Markeringsfråga(a, b, c), Blankenhet(), QString(), 0, 11);
}

void frmKoordinatsystem::Nr4F(Byte, const QString&, float Bredd) {
    RitaHeltalslinje(QString(), Bredd, -21, 11, Läsning::Inga, false);
}

// Must use the same ends, -21 and 11, as Nr4F, so that the solution matches the line the pupil
// marked.
void frmKoordinatsystem::Nr4s(Byte, const QString& Parameter, float Bredd) {
    RitaHeltalslinje(Parameter, Bredd, -21, 11, Läsning::Heltal, true);
}

}  // namespace zok
