// Two number-line exercises up to 50 and a blank exercise that the
// dispatcher does not route (numbers 91, 92 and 99): reading three numbers
// marked by arrows (91) and marking three given numbers (92). They keep the
// contracts of the routed types and are reached by calling them directly.

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <optional>

namespace zok {

using naturligatal::kSkiljare;

namespace {

// The number-line types write their tags as they stand, no calculator flag
// and, on the generating path, no short answer, writing rows or display size.
bool TallinjeHuvud(Byte Nr, bool Kort, const Uppgiftshuvud& h) {
    const bool miniräknare = Plats(Nr).MiniräknareTillåten;
    const bool vidare = Huvud(Nr, Kort, h);
    Plats(Nr).MiniräknareTillåten = miniräknare;
    return vidare;
}

// The line from -1 to 50 with a tick at every whole number and the numbers
// 0, 10, ..., 50; arrows at the three numbers of the data, with their
// numbers as labels when märkta.
void RitaTallinje(const QString& Parameter, float Bredd, bool pilar, bool märkta) {
    if (!pilar) {
        UtKoordinatsystem().Tallinje(Bredd, -1, 50, 1, 0, 10);
        return;
    }
    const Figurdata d(Parameter);
    const Byte a = d.TalSomByte(1), b = d.TalSomByte(2), c = d.TalSomByte(3);
    auto etikett = [märkta](Byte v) { return märkta ? Heltalstext(v) : QString(); };
    UtKoordinatsystem().Tallinje(Bredd, -1, 50, 1, 0, 10, a, etikett(a), b, etikett(b), c, etikett(c));
}

}  // namespace

constexpr Uppgiftshuvud kNr91{
    .version = 60,
    .rubrik = "Läs av tal mellan 1-50 på tallinje ",
    .sökmärken = SökFast("AD15D37D1"),
    .beskrivning = "På en tallinje pekar pilar mot 3 olika lägen, som skall avläsas. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr92{
    .version = 60,
    .rubrik = "Markera tal mellan 1-50 på tallinje ",
    .sökmärken = SökFast("AD15D37D1"),
    .beskrivning = "Tre tal ges. Deras lägen på en tallinje skall markeras. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr99{
    .version = 130718,
    .rubrik = " ",
    .sökmärken = Sök2("123yst", "d", 3),
    .beskrivning = " ",
};

void frmNaturligaTal::Nr91(Byte& Nr, bool Kort) {
    if (!TallinjeHuvud(Nr, Kort, kNr91)) return;
    const int a = SH(2, 8);
    const int b = SH(12, 28, 20);
    const int c = SH(32, 48);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(a, kSkiljare, b, kSkiljare, c);
    p.FigurParameterSvar = p.FigurParameter;
    p.Uppgiftstext = QStringLiteral("Vilka tal på tallinjen har markerats med pilar? ");
    p.Lösningstext = Txt("ÓSvar:Ò De markerade talen är Ó", a, " och ", b, " och ", c, "Ò. ");
}

void frmNaturligaTal::Nr92(Byte& Nr, bool Kort) {
    if (!TallinjeHuvud(Nr, Kort, kNr92)) return;
    const int a = SH(1, 8);
    const int b = SH(12, 28, 20);
    const int c = SH(32, 48);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameterSvar = Txt(a, kSkiljare, b, kSkiljare, c);
    p.Uppgiftstext = Txt("Markera talen ", a, " och ", b, " och ", c, " på tallinjen.  ");
    p.Lösningstext.clear();
}

void frmNaturligaTal::Nr99(Byte& Nr, bool Kort) {
    const bool vidare = Huvud(Nr, Kort, kNr99);
    Plats(Nr).Sökmärken += Sök2("YST", "d", 2).Bygg();
    if (!vidare) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext.clear();
    p.Lösningstext = Txt("ÓSvar:Ò  ", NyRad());
}

void frmNaturligaTal::Nr91f(Byte, const QString& P, float B) { RitaTallinje(P, B, true, false); }
void frmNaturligaTal::Nr91s(Byte, const QString& P, float B) { RitaTallinje(P, B, true, true); }
void frmNaturligaTal::Nr92f(Byte, const QString& P, float B) { RitaTallinje(P, B, false, false); }
void frmNaturligaTal::Nr92s(Byte, const QString& P, float B) { RitaTallinje(P, B, true, true); }

}  // namespace zok
