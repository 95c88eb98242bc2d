// Types 1-4: a random parabola through whole-number points and a secant
// through two of them. The figures draw from "A£B£C£k£m" (and the secant's
// points "£xa£ya£xb£yb" on the answer figures of 3 and 4) in the
// coordinate-system window -6..6 and draw no random values of their own.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "core/yta.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using namespace derivata;

namespace {

// A parabola y = A x² + B x + C and the secant y = k x + m through its
// points (xa, ya) and (xb, yb); the points P1-P3 it was built through, in
// the order the texts name the secant's points.
struct Sekantbild {
    Enkel A = 0, B = 0, C = 0, k = 0, m = 0;
    long xa = 0, ya = 0, xb = 0, yb = 0;
    QString först, sedan;   // the two points as the texts name them

    QString Kort() const {
        return Txt(Taltext(A), "£", Taltext(B), "£", Taltext(C), "£", Taltext(k), "£", Taltext(m));
    }
    QString Lång() const { return Txt(Kort(), "£", xa, "£", ya, "£", xb, "£", yb); }
};

// The nearest whole number, a half to the even neighbour.
long Närmast(double v) { return std::lrint(v); }

// Type 1: the parabola through (-6, y1), (0, y0), (6, y2) and the secant
// between x = -5 or -4 and x = 4 or 5.
Sekantbild Parabel1() {
    const long y1 = SH(-4, 4);
    const long y2 = SH(-4, 4, y1);
    const long mid = Närmast((y1 + y2) / 2.0);
    const long y0 = SH(-4, 4, mid, mid + 1, mid - 1);
    Sekantbild s;
    s.A = Enkel(y1 + y2 - 2 * y0) / 72.f;
    s.B = (Enkel(y2 - y0) - 36.f * s.A) / 6.f;
    s.C = Enkel(y1) - 36.f * s.A + 6.f * s.B;
    const long xL = SH(-5, -4), xR = SH(4, 5);
    const Enkel fL = Enkel(xL), fR = Enkel(xR);
    const Enkel yL = s.A * fL * fL + s.B * fL + s.C;
    const Enkel yR = s.A * fR * fR + s.B * fR + s.C;
    s.k = (yR - yL) / (fR - fL);
    s.m = yL - fL * s.k;
    return s;
}

// Types 2-4: the parabola through three whole-number points and the
// secant through P1, P2 or P2, P3.
Sekantbild Parabel234() {
    const bool vänster = SH(1, 2) == 1;
    const long x1 = vänster ? -4 : -5, x2 = vänster ? 1 : -1, x3 = vänster ? 5 : 4;
    const long y1 = SH(-3, 3, 0);
    long y3;
    do y3 = SH(-3, 3);
    while (std::labs(y1 - y3) < 2);
    const long mid = Närmast((y1 + y3) / 2.0);
    long y2;
    do y2 = SH(-4, 4);
    while (!(std::labs(y2 - mid) == 2 || std::labs(y2 - mid) == 3) || y2 == y1 || y2 == y3);
    Sekantbild s;
    const long täljare = y3 * (x1 - x2) + y1 * (x2 - x3) + y2 * (x3 - x1);
    const long nämnare = (x1 - x2) * (x2 - x3) * (x1 - x3);
    s.A = Enkel(täljare) / Enkel(nämnare);
    s.B = (Enkel(y2) - s.A * Enkel(x2 * x2) - Enkel(y3) + s.A * Enkel(x3 * x3)) / Enkel(x2 - x3);
    s.C = Enkel(y1) - s.A * Enkel(x1 * x1) - s.B * Enkel(x1);
    const bool p1p2 = SH(1, 2) == 1;
    if (p1p2) {
        s.xa = x1, s.ya = y1, s.xb = x2, s.yb = y2;
        s.först = Talpar(x1, y1), s.sedan = Talpar(x2, y2);
    } else {
        s.xa = x2, s.ya = y2, s.xb = x3, s.yb = y3;
        s.först = Talpar(x3, y3), s.sedan = Talpar(x2, y2);
    }
    s.k = Enkel(s.yb - s.ya) / Enkel(s.xb - s.xa);
    s.m = Enkel(y2) - Enkel(x2) * s.k;
    return s;
}

// The slope formula with the secant's points, opened by O.
QString KFormel(const Sekantbild& s, const char* O) {
    QString t = Txt("k-formeln  #ßy¿2« - y¿1«÷x¿2« - x¿1«¶# ger ", QChar(10), O, s.yb, " - ", Parentes(s.ya), "÷",
                    s.xb, " - ", Parentes(s.xa), "¶ ");
    if (s.ya < 0 || s.xa < 0)
        t += Txt(" = ß", s.yb, Utan(s.ya), "÷", s.xb, Utan(s.xa), "¶ ");
    t += Txt("## = ß", s.yb - s.ya, "÷", s.xb - s.xa, "¶ ", " = ", Taltext(s.k), "# ", NyRad());
    return t;
}

QString Intervall(const Sekantbild& s) { return Txt(s.xa, " æ x æ  ", s.xb); }

constexpr Långt kVersion = 70;

// The parabola, then the secant, from the corner the position is left at.
void Rita(const QString& Parameter, float Bredd, bool axlar, bool sekant, bool punkter) {
    Yta& ut = Ut();
    const float x = ut.CurrentX(), y = ut.CurrentY();
    const auto hörnet = [&] {
        ut.SetCurrentX(x);
        ut.SetCurrentY(y);
    };
    const Figurdata f(Parameter);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    if (axlar) {
        k.Koordinatsystem(Bredd);
        hörnet();
    }
    k.FunktionsKurva(QStringLiteral("A"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3));
    hörnet();
    if (sekant) {
        k.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(4), f.Tal(5));
        hörnet();
    }
    if (punkter) {
        for (const int i : {6, 8}) {
            k.PunktK(Bredd, f.TalSomHeltal(i), f.TalSomHeltal(i + 1), QString(), 1, 1);
            hörnet();
        }
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr1 = {
    .version = kVersion,
    .rubrik = "Begreppet sekant ",
    .sökmärken = Sök("TEN", 2, "BT"),
    .miniräknare = false,
    .beskrivning = "Slumpvis fråga vad en sekant är eller vad en ritad sekant kallas i matematiken.  ",
};

void frmDerivata::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const bool frågefigur = SH(1, 2) == 1;
    const Sekantbild s = Parabel1();
    Uppgiftsplats& p = Plats(Nr);
    p.HarFigur = frågefigur;
    p.HarSvarsfigur = !frågefigur;
    const QString fråga =
        frågefigur ? Txt("Vad kallas i matematiken en linje, som skär en kurva till exempel som i figuren? ", NyRad())
                   : Txt("Vad menas i matematiken med en ´´sekant´´? ", NyRad());
    const QString mening = frågefigur
                               ? QStringLiteral("Linjen kallas ÓsekantÒ. ")
                               : QStringLiteral("En sekant är en Ólinje som skär en kurvaÒ till exempel som i denna figur. ");
    p.FigurParameter = s.Kort();
    p.FigurParameterSvar = s.Kort();
    const QString svar = Txt("ÓSvar:Ò ", mening, NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr2 = {
    .version = kVersion,
    .rubrik = "Beräkna en sekants lutning ",
    .sökmärken = Sök("TEN", 2, "C"),
    .miniräknare = false,
    .beskrivning = "Sekantens skärningspunkter med kurvan är givna. Sekantens lutning skall beräknas. I facit "
                   "´´Detta kallas kurvans medellutning mellan punkterna.´´ ",
    .harFigur = true,
};

void frmDerivata::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const Sekantbild s = Parabel234();
    Plats(Nr).FigurParameter = s.Kort();
    const QString fråga =
        Txt("Sekanten skär kurvan i punkterna ", s.först, " och ", s.sedan, ". Beräkna sekantens lutning. ");
    const QString svar = Txt("ÓSvar:Ò Sekantens lutning #Ók = ", Taltext(s.k), "Ò# ", NyRad());
    const QString lösning = Txt(KFormel(s, " #k = ß"), svar, "(Sekantens lutning kallas kurvans ´´medellutning´´ i ",
                                "intervallet #", Intervall(s), ".)# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 18);
}

constexpr Uppgiftshuvud kNr3 = {
    .version = kVersion,
    .rubrik = "Vad är medellutning? ",
    .sökmärken = Sök("TEN", 3, "BT"),
    .miniräknare = false,
    .beskrivning =
        "Fråga HUR man beräknar/uppskattar medellutningen på en (här ritad) graf i ett intervall. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmDerivata::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const Sekantbild s = Parabel234();
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = s.Kort();
    p.FigurParameterSvar = s.Lång();
    const QString fråga = Txt("Förklara (gärna med hjälp av figuren) vad som menas med medellutningen på en graf i ",
                              "intervallet #", Intervall(s), "?#");
    const QString S = Txt("Medellutningen är Ólutningen på en linje genom de två punkterna på grafen, som har ",
                          "x-värdena ", s.xa, " och ", s.xb, "Ò. ", NyRad());
    // The answer opens no unbreakable unit: it would hold the whole
    // sentence on one row.
    const QString svar = Txt("ÓSvar:Ò ", S, NyRad());
    const QString lösning = Txt(S, "[Medellutningen kan beräknas med hjälp k-formeln eller uppskattas med ",
                                "trappmetoden (´´ruträkning ßHöjdled÷Sidled¶´´).] ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr4 = {
    .version = kVersion,
    .rubrik = "Uppskatta medellutning ",
    .sökmärken = Sök("TEN", 3, "C"),
    .miniräknare = true,
    .beskrivning = "Givet en ritad parabel. Uppgift att från grafen uppskatta medellutningen i ett givet intervall. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmDerivata::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const Sekantbild s = Parabel234();
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = s.Kort();
    p.FigurParameterSvar = s.Lång();
    const QString fråga = Txt("Uppskatta medellutningen på den här grafen i intervallet #", Intervall(s), ".# ");
    // "Ã k" is one unit, opened before the sign it closes after.
    const QString svar = Txt("ÓSvar: Medellutningen #Ã ", Taltext(s.k), "Ò# ", NyRad());
    const QString lösning =
        Txt("Kurvan ser ut att gå genom punkterna ", s.först, " och ", s.sedan, ". Kurvans medellutning är ",
            "lutningen på en linje genom dessa punkter. ", NyRad(), KFormel(s, " #k Ã ß"), svar,
            "(Lutningen kan också uppskattas med ´´trappmetoden´´ (ruträkning ßhöjdled÷Sidled¶ mellan punkterna.) ",
            NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 16);
}

// Type 1's figure has no coordinate system.
void frmDerivata::Nr1F(Byte, const QString& Parameter, float Bredd) { Rita(Parameter, Bredd, false, true, false); }
void frmDerivata::Nr1s(Byte, const QString& Parameter, float Bredd) { Rita(Parameter, Bredd, false, true, false); }
void frmDerivata::Nr2f(Byte, const QString& Parameter, float Bredd) { Rita(Parameter, Bredd, true, true, false); }
void frmDerivata::Nr3f(Byte, const QString& Parameter, float Bredd) { Rita(Parameter, Bredd, true, false, false); }
void frmDerivata::Nr3s(Byte, const QString& Parameter, float Bredd) { Rita(Parameter, Bredd, true, true, true); }
void frmDerivata::Nr4F(Byte, const QString& Parameter, float Bredd) { Rita(Parameter, Bredd, true, false, false); }
void frmDerivata::Nr4s(Byte, const QString& Parameter, float Bredd) { Rita(Parameter, Bredd, true, true, true); }

}  // namespace zok
