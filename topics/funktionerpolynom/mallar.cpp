// Methods that no exercise number reaches: the templates 96-99, the test
// exercise 100 with its figure, and a figure of one straight line (102).
// They are public but have no route.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/omvandla.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Holds exercise templates that set a header and leave the texts empty, together with two figure
// methods that draw from a parameter text. The templates 96-99 go through TomMall and Nr100 goes
// through Mallhuvud directly, since it also stores a figure parameter. Nr100f reads that parameter
// back by field number, so the order of its fields is shared between the two.
constexpr const char* kBeskrivning96 =
    "För funktionen  f(x) gäller f'(3)  = 0 och f''(3) = -17. Vad berättar detta om funktionens graf? ";
constexpr const char* kBeskrivning99 =
    "En funktions graf  har två extrempunkter i (2,-4) och  (8,11) f'(x) < 0 för x < 2, f'(x) >0 för 2<x<8 samt "
    "f'(x) < 0 för ...Skissa en graf som  (dvs ett max/min och en terrass)";
constexpr const char* kBeskrivning100 =
    "Detta är en test att rita bara definitionsmängdens del av grafen samt ´´pruttar´´ för om resp ´´ändpunkten´´ "
    "ingår eller ingår inte. ";

// The header of a template: version, title and empty search tags, the
// calculator flag left as the slot holds it.
bool Mallhuvud(Byte Nr, bool Kort, const Uppgiftshuvud& h) {
    // The flag is read before Huvud, which receives a header whose own calculator value is false,
    // and is put back whatever Huvud returns.
    const auto miniräknare = Plats(Nr).MiniräknareTillåten;
    const bool vidare = Huvud(Nr, Kort, h);
    Plats(Nr).MiniräknareTillåten = miniräknare;
    return vidare;
}

// Lets a template name just what varies. The calculator value given here doesn't last, because
// Mallhuvud restores the slot's own.
constexpr Uppgiftshuvud Mall(Långt version, const char* rubrik, const char* beskrivning, bool harFigur = false) {
    return {.version = version, .rubrik = rubrik, .sökmärken = SökFast(""), .miniräknare = false,
            .beskrivning = beskrivning, .harFigur = harFigur, .harSvarsfigur = false};
}

void TomMall(Byte Nr, bool Kort, const Uppgiftshuvud& h) {
    // When the header call returns false, the texts in the slot are left as they were. Otherwise
    // both are emptied, so nothing from an earlier use of the slot stands under the new title.
    if (!Mallhuvud(Nr, Kort, h)) return;
    Plats(Nr).Uppgiftstext.clear();
    Plats(Nr).Lösningstext.clear();
}

}  // namespace

void frmFunktionerPolynom::Nr96(Byte& Nr, bool Kort) { TomMall(Nr, Kort, Mall(80, "", kBeskrivning96)); }
void frmFunktionerPolynom::Nr97(Byte& Nr, bool Kort) { TomMall(Nr, Kort, Mall(80, "", "")); }
void frmFunktionerPolynom::Nr98(Byte& Nr, bool Kort) { TomMall(Nr, Kort, Mall(80, "", "")); }
void frmFunktionerPolynom::Nr99(Byte& Nr, bool Kort) { TomMall(Nr, Kort, Mall(80, "Skall den med?", kBeskrivning99)); }

void frmFunktionerPolynom::Nr100(Byte& Nr, bool Kort) {
    if (!Mallhuvud(Nr, Kort, Mall(70, "Testa kurva med defmängder ", kBeskrivning100, true))) return;
    // Ten fields: the window as x and y limits, the two ends of the domain, and four curve
    // coefficients. They use decimal commas, which is why Nr100f passes the text through
    // KommaTillpunkt before splitting it.
    Plats(Nr).FigurParameter = QStringLiteral("-8£11£-7£5£-6£6£0,015£-0,024£-0,288£0,148");
    Plats(Nr).Uppgiftstext.clear();
    Plats(Nr).Lösningstext.clear();
}

void frmFunktionerPolynom::Nr100f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    // The width is rounded to a whole number once, and the same W goes to each drawing call below.
    const double W = CInt(Bredd);
    const Fältdelning f(KommaTillpunkt(Parameter), 20);
    const double X1 = f.Heltal16(1), X2 = f.Heltal16(2), Y1 = f.Heltal16(3), Y2 = f.Heltal16(4);
    const double D1 = f.Heltal16(5), D2 = f.Heltal16(6);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(W, 20, X1, X2, Y1, Y2);
    // Both curves are given D1 and D2 as their last arguments, while the lines at D1 and D2 leave
    // them out. The window has to be the same in each call, or the parts would not line up in one
    // coordinate system.
    k.FunktionsKurva(QStringLiteral("A"), W, -0.1, 0, 2, 0, 0, 0, 20, X1, X2, Y1, Y2, D1, D2);
    k.FunktionsKurva(QStringLiteral("T"), W, f.Tal(7), f.Tal(8), f.Tal(9), f.Tal(10), 0, 0, 20, X1, X2, Y1, Y2, D1, D2);
    k.FunktionsKurva(QStringLiteral("l"), W, D1, 0, 0, 0, 0, 0, 20, X1, X2, Y1, Y2);
    k.FunktionsKurva(QStringLiteral("l"), W, D2, 0, 0, 0, 0, 0, 20, X1, X2, Y1, Y2);
    // The points have fixed coordinates. A changed parameter moves the second curve and the two
    // lines but not these.
    k.PunktK(W, 0.3, -4, QStringLiteral("Definitionsmängd -4<x<6"), 0, 0, 20, X1, X2, Y1, Y2, true, false);
    k.PunktK(W, -5, 3, QString(), 0, 0, 20, X1, X2, Y1, Y2, true, false);
    k.PunktK(W, 6, -2, QStringLiteral("o"), 0, 0, 20, X1, X2, Y1, Y2, true, false);
    k.PunktK(W, 4, 3, QStringLiteral("O"), 0, 0, 20, X1, X2, Y1, Y2, true, false);
    k.PunktK(W, 3, 2, QStringLiteral("k"), 0, 0, 20, X1, X2, Y1, Y2, false, false);
}

void frmFunktionerPolynom::Nr102f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 3);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    // The first field is read as a decimal number and the second as a whole one. No window is
    // passed here or to Koordinatsystem, so both rely on their default arguments.
    k.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(1), f.Heltal16(2));
}

}  // namespace zok
