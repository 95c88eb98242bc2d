// Why the parallelogram's area is base times height: a parallelogram on
// squared paper turned into a rectangle of the same base and height (type
// 37, also exercise 37 of the topic on polygons and angles), and the
// cut-and-paste argument with a labelled triangle (38).

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/korvarden.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "figures/utkoordinatsystem.h"
#include "core/yta.h"

#include <initializer_list>
#include <utility>

namespace zok {

namespace {

// A point of type 37's drawing in squares of the 12 x 12 sheet: p squares
// right of and q squares below the figure's corner.
struct Rutpunkt {
    double p, q;
};

// The sheet of type 37's figures: squared paper, the outline (a path of
// points and then single lines), dashed lines and letters at their upper
// left corners. Leaves transparent text off, Times New Roman, line width 1
// and the position where it was.
void RitaRutfigur(float BreddIn, std::initializer_list<Rutpunkt> väg,
                  std::initializer_list<std::pair<Rutpunkt, Rutpunkt>> linjer,
                  std::initializer_list<std::pair<Rutpunkt, Rutpunkt>> streck,
                  std::initializer_list<std::pair<Rutpunkt, const char*>> bokstäver) {
    Yta& ut = Ut();
    const Långt W = CLng(BreddIn);
    const Långt X0 = CLng(ut.CurrentX()), Y0 = CLng(ut.CurrentY());
    UtKoordinatsystem().RutBlad(static_cast<double>(W), 12, 12);
    ut.SetCurrentX(static_cast<double>(X0));
    ut.SetCurrentY(static_cast<double>(Y0));
    const Långt u = CLng(static_cast<double>(W) / 12.0);
    const auto x = [&](const Rutpunkt& r) { return static_cast<double>(X0) + r.p * static_cast<double>(u); };
    const auto y = [&](const Rutpunkt& r) { return static_cast<double>(Y0) + r.q * static_cast<double>(u); };

    ut.SetDrawWidth(2);
    bool först = true;
    for (const Rutpunkt& r : väg) {
        if (först) {
            ut.SetCurrentX(x(r));
            ut.SetCurrentY(y(r));
            först = false;
        } else {
            ut.LineTill(x(r), y(r));
        }
    }
    for (const auto& [a, b] : linjer) ut.Line(x(a), y(a), x(b), y(b));
    for (const auto& [a, b] : streck) UTGeometri().StreckaLinje(x(a), y(a), x(b), y(b), 2);

    ut.SetFontTransparent(false);
    ut.SetFontName(QStringLiteral("Times New Roman"));
    ut.SetFontSize(3.0 * static_cast<double>(W) / 1000.0);
    for (const auto& [r, text] : bokstäver) {
        ut.SetCurrentX(x(r));
        ut.SetCurrentY(y(r));
        ut.Print(QString::fromUtf8(text));
    }
    ut.SetCurrentX(static_cast<double>(X0));
    ut.SetCurrentY(static_cast<double>(Y0));
}

}  // namespace

constexpr Uppgiftshuvud kNr37{
    .version = 130703,
    .rubrik = "Visa att parallellogrammens A = b·h ",
    .sökmärken = Sök("213ystYSTE", 3, "CR"),
    .beskrivning = "En parallellogram är ritad i ett rutnät. Hur kan man inse att A = b · h.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    const QString fråga = Txt("Visa att parallellogrammens area kan fås med formeln #A = b·h#. ", NyRad());
    const QString svar = QStringLiteral(
        "ÓSvar:Ò Klipper man bort den streckade triangeln och placerar den i läget ABC bildas en rektangel som har "
        "lika stor area som parallellogrammen och samma bas och höjd. "
        "Formeln A = b·h gäller alltså även för parallellogrammen");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmArea::Nr37f(Byte, const QString&, float BreddIn) {
    RitaRutfigur(BreddIn, {{5, 3}, {10, 3}, {7, 8}, {2, 8}, {5, 3}}, {}, {{{5.5, 3}, {5.5, 8}}},
                 {{{5.6, 5}, "h"}, {{5, 8.1}, "b"}});
}

void frmArea::Nr37s(Byte, const QString&, float BreddIn) {
    RitaRutfigur(BreddIn, {{2, 3}, {7, 3}, {7, 8}, {2, 8}, {5, 3}}, {{{2, 3}, {2, 8}}},
                 {{{5.5, 3}, {5.5, 8}}, {{10, 3}, {7, 3}}, {{10, 3}, {7, 8}}},
                 {{{5.6, 5}, "h"}, {{5, 8.1}, "b"}, {{1.7, 2}, "A"}, {{5, 2}, "B"}, {{1.7, 8}, "C"}});
}

constexpr Uppgiftshuvud kNr38{
    .version = 60,
    .rubrik = "HUR beräkna arean på en parallellogram? ",
    .sökmärken = Sök("s23ytYST", 3, "BC"),
    .beskrivning = "Frågan är HUR man räknar ut arean på en parallellogram.  ",
    .harSvarsfigur = true,
};

void frmArea::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    const QString fråga = QStringLiteral("Hur räknar man ut arean på en parallellogram? ");
    const QString svar = Txt("ÓSvar:Ò Arean #A = b · h# (Óbasen gånger höjdenÒ). ", NyRad());
    const QString lösning =
        Txt("(Klipper man ut triangeln ABC i denna parallellogram och klistrar dit den ",
            "på motsatta sidan så bildas en rektangel med samma längd på bas och höjd som parallellogrammen. ",
            "Eftersom arean blir samma gäller rektangelns formel också för parallellogrammen.)  ", NyRad(), svar);
    const int b = SH(8, 15);
    const int s = SH(5, 8, b - 1, b, b + 1);
    int v = SH(50, 70);
    if (SH(1, 2) == 1) v = -v;
    Plats(Nr).FigurParameterSvar = Txt(b, "£", s, "£", v);
    SkrivUppgift(Nr, fråga, lösning, svar, 1, 18);
}

void frmArea::Nr38s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Heltal v = d.TalSomHeltal(3);
    // A negative angle mirrors the figure top to bottom: the base is then
    // side 1-2, still at the bottom, and A, B, C stay at the right end.
    const QString bas = QStringLiteral(" bas ");
    UTGeometri().Parallellogram(Bredd, d.TalSomByte(1), d.TalSomByte(2), v, 0, QStringLiteral("A"), {}, {},
                                QStringLiteral("B"), {}, v > 0 ? QString() : bas, {}, v > 0 ? bas : QString(), true,
                                false, false, false, QStringLiteral("C"), {}, {}, {}, QStringLiteral("höjd"));
}

}  // namespace zok
