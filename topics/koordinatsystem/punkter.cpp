// Points in a coordinate system: the name of the origin (25), reading off
// the coordinates of four named points (26) and plotting four points (27).

#include "topics/koordinatsystem/koordinatsystem.h"
#include "topics/koordinatsystem/koordinatsystem_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <array>

namespace zok {

using koordinatsystem::Blankenhet;
using koordinatsystem::kSkiljare;

namespace {

constexpr const char* kNivåer = "s23tySTYEN";

struct Punkt {
    Heltal x = 0, y = 0;
};

// A in the first quadrant, B in the second, C in the third (x and y apart
// where the rules say so), D on an axis: on the y axis with a y of its own,
// or on the x axis. No point is the origin, none lies in the fourth quadrant.
std::array<Punkt, 4> DraPunkter() {
    Punkt A, B, C, D;
    A.x = SlumpaHeltal(2, 5, 0);
    A.y = SlumpaHeltal(2, 5, A.x);
    do {
        B.x = SlumpaHeltal(2, 5, 0);
        if (SH(1, 2) == 1) B.x = static_cast<Heltal>(-B.x);
        B.y = SlumpaHeltal(-5, 5, B.x, A.y, 0);
    } while (!(B.y > 1 && B.x * B.y < 0));
    C.x = SlumpaHeltal(-5, -2, 0);
    C.y = SlumpaHeltal(-5, -2, C.x, A.y, B.y);
    if (SlumpaHeltal(0, 1, 2) == 0) {
        D.x = 0;
        do D.y = SlumpaHeltal(-4, 4, 0, A.y, B.y);
        while (D.y == C.y);
    } else {
        D.y = 0;
        D.x = SlumpaHeltal(-4, 4, 0);
    }
    return {A, B, C, D};
}

// xA£yA£xB£yB£xC£yC£xD£yD, a blank before each coordinate that is not negative.
QString Punktdata(const std::array<Punkt, 4>& p) {
    QString s;
    for (const Punkt& q : p) {
        if (!s.isEmpty()) s += kSkiljare;
        s += Txt(Punkttext(q.x), kSkiljare, Punkttext(q.y));
    }
    return s;
}

// The empty coordinate system -6..6 and, with data, its four points, each
// as a cross with its label: the letters A to D, or its coordinates (k).
void RitaPunkter(const QString* Parameter, float Bredd, bool koordinater) {
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    if (!Parameter) return;
    const Figurdata d(*Parameter);
    static constexpr const char* kNamn[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const double x = CSng(d.Tal(2 * i + 1)), y = CSng(d.Tal(2 * i + 2));
        k.PunktK(Bredd, x, y, koordinater ? QStringLiteral("k") : QString::fromLatin1(kNamn[i]), 0, 0);
        k.PunktK(Bredd, x, y, QString(), 0, 0);
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr25{
    .version = 60,
    .rubrik = "(0,0) kallas origo. ",
    .sökmärken = Sök(kNivåer, 2, "BDT"),
    .beskrivning = "Vad menas med origo?",
};

// The type writes the usual display size 11 (so the slot does not keep the
// size of whatever it held before).
void frmKoordinatsystem::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    Hjälp().Hjälptal1 = SlumpaHeltal(0, 1, 2);
    if (Hjälp().Hjälptal1 != 0)
        SkrivUppgift(Nr, QStringLiteral("Vad menas med ORIGO? "),
                     QStringLiteral("ÓSvar:Ò Origo är Ópunkten (0,0)Ò i ett koordinatsystem. "), QString(), 1, 11);
    else
        SkrivUppgift(Nr, QStringLiteral("Vilket namn har punkten #(0,0)# i ett koordinatsystem? "),
                     QStringLiteral("ÓSvar:Ò Punkten #(0,0)# kallas ÓORIGOÒ. "), QString(), 1, 11);
}

constexpr Uppgiftshuvud kNr26{
    .version = 60,
    .rubrik = "Avläs koordinater",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Träning på att läsa av punkters koordinater. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmKoordinatsystem::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const auto p = DraPunkter();
    Uppgiftsplats& pl = Plats(Nr);
    pl.FigurParameter = pl.FigurParameterSvar = Punktdata(p);
    SkrivUppgift(Nr, QStringLiteral("Ange koordinaterna för punkterna A, B, C och D. "), Blankenhet(), QString(),
                 0, 11);
}

void frmKoordinatsystem::Nr26F(Byte, const QString& Parameter, float Bredd) { RitaPunkter(&Parameter, Bredd, false); }

void frmKoordinatsystem::Nr26S(Byte, const QString& Parameter, float Bredd) { RitaPunkter(&Parameter, Bredd, true); }

constexpr Uppgiftshuvud kNr27{
    .version = 60,
    .rubrik = "Pricka in punkter",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Träning på att pricka in punkter i koordinatsystemet. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// The question figure is the empty coordinate system: the slot's question
// figure data is left as it was.
void frmKoordinatsystem::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const auto p = DraPunkter();
    Plats(Nr).FigurParameterSvar = Punktdata(p) + QLatin1Char(' ');
    const auto par = [](const Punkt& q) { return Txt("(", q.x, ",", q.y, ")"); };
    const QString fråga = Txt("Pricka in följande punkter i koordinatsystemet ", NyRad(), "#", par(p[0]), ",# #",
                              par(p[1]), ",# #", par(p[2]), "# och #", par(p[3]), "# ");
    SkrivUppgift(Nr, fråga, Blankenhet(), QString(), 10, 11);
}

void frmKoordinatsystem::Nr27f(Byte, const QString&, float Bredd) { RitaPunkter(nullptr, Bredd, false); }

void frmKoordinatsystem::Nr27s(Byte, const QString& Parameter, float Bredd) { RitaPunkter(&Parameter, Bredd, true); }

}  // namespace zok
