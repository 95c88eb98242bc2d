// The figure test exercises 46-54: each draws one plane-geometry figure with
// most of its labels, arcs and marks, for inspecting the drawing on a page.
// No exercise list offers them; they write no version, no short answer and
// no writing rows, and write the same in the contents-listing modes.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

#include <cmath>

namespace zok {

namespace {

// The nine test types differ only in heading and description, so everything else in their headers
// is set here. Being constexpr, it lets the kNr constants be built at compile time. It announces a
// question figure but no answer figure, in step with the rows for 46 to 54.
constexpr Uppgiftshuvud Provhuvud(const char* rubrik, const char* beskrivning) {
    return {.version = kUtanVersion,
            .rubrik = rubrik,
            .sökmärken = SökFast(""),
            .beskrivning = beskrivning,
            .harFigur = true,
            .listform = {Listform::Slag::Genereras}};
}

// Question, figure data and worked solution; the short answer and the writing
// rows are left as the slot holds them.
void SkrivProv(Byte Nr, bool texter, const QString& figur) {
    Uppgiftsplats& p = Plats(Nr);
    // With texter false both texts are set to empty strings, not skipped, so nothing from an
    // earlier exercise in the slot remains in them.
    p.Uppgiftstext = texter ? QStringLiteral("Nu skall det bli intressant att se hur det går. ") : QString();
    p.FigurParameter = figur;
    p.Lösningstext = texter ? QStringLiteral("Ser riktigt bra ut! ") : QString();
}

// Whole numbers joined by "£".
template <class... T>
QString Provfält(T... tal) {
    // The fold runs from left to right, and s is empty only before the first number, so the
    // separator lands between numbers and not in front: 12, 7, -15 becomes "12£7£-15". Figurdata
    // counts these fields from 1.
    QString s;
    ((s += (s.isEmpty() ? QString() : QStringLiteral("£")) + Txt(tal)), ...);
    return s;
}

// Corner names shared by the figure methods below; the unnamed namespace keeps such short names
// from clashing with other source files.
const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C"), D = QStringLiteral("D");

}  // namespace

constexpr Uppgiftshuvud kNr46 =
    Provhuvud("Test av min triangel ", "Testar bara proceduren Triangel med alla dess tillbehör. ");

void frmPolygonerVinklar::Nr46(Byte& Nr, bool Kort) {
    // Huvud comes first in each exercise method, and when it returns false nothing is drawn at
    // random and the slot is left alone here.
    if (!Huvud(Nr, Kort, kNr46)) return;
    int a = 0, b = 0, c = 0;
    // Redraws until each side is at least 3 shorter than the other two together, which rules out
    // impossible and nearly flat triangles. Sides 7, 7, 15 are rejected since 15 + 2 is not below
    // 14, while 7, 8, 12 pass since 12 + 2 = 14 is below 15.
    do {
        a = SlumpaHeltal(7, 15, 0);
        b = SlumpaHeltal(7, 15, 0);
        c = SlumpaHeltal(7, 15, 0);
    } while (a + 2 >= b + c || b + 2 >= a + c || c + 2 >= a + b);
    const int vrid = SlumpaHeltal(-20, 20, 0);
    SkrivProv(Nr, true, Provfält(a, b, c, vrid));
    // Must follow SkrivProv, which fills FigurParameter but leaves the answer figure's data alone.
    Plats(Nr).FigurParameterSvar = Plats(Nr).FigurParameter;
    Plats(Nr).SkärmFaktor = 11;
}

// The fixed measures; the figure data are not read.
void frmPolygonerVinklar::Nr46f(Byte, const QString&, float Bredd) {
    const QString H1 = QStringLiteral("H1"), H2 = QStringLiteral("H2"), H3 = QStringLiteral("H3");
    // The sides 12, 7, 15 would pass the test in Nr46, as 15 + 2 = 17 is below 12 + 7 = 19. Flags
    // and texts are told apart by position alone, so two swapped arguments of the same type still
    // compile.
    UTGeometri().Triangel(Bredd, 12, 7, 15, 10, A, B, C, QStringLiteral("v1"), QStringLiteral("v2"),
                          QStringLiteral("v3 "), QStringLiteral("Sid1"), QStringLiteral("Sid2"), QStringLiteral("Sid3"),
                          true, true, true, true, false, false, H1, H2, H3, H1, H2, H3, QStringLiteral("Triangel"));
}

constexpr Uppgiftshuvud kNr47 =
    Provhuvud("Test av min rektangel ", "Testar bara proceduren Rektangel med alla dess tillbehör. ");

void frmPolygonerVinklar::Nr47(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr47)) return;
    const int bas = SlumpaHeltal(7, 15, 0);
    const int höjd = SlumpaHeltal(7, 15, 0);
    // Field order is base, height, turn, and Nr47F reads them back by these positions. Only one
    // draw stands in the argument list: C++ leaves the order of evaluating arguments open, so
    // several draws there could take the random numbers in a different order.
    SkrivProv(Nr, true, Provfält(bas, höjd, SlumpaHeltal(-30, 30, 0)));
    Plats(Nr).SkärmFaktor = 11;
}

void frmPolygonerVinklar::Nr47F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    UTGeometri().Rektangel(Bredd, d.Tal(1), d.Tal(2), d.Tal(3), A, B, C, D, QStringLiteral("Sida 1"),
                           QStringLiteral("7 cm"), QStringLiteral("23 cm"), QStringLiteral("Häpp"), true, true, true,
                           false, QStringLiteral("Diag. 1"), QStringLiteral("Diag. 2"), QStringLiteral("Rektangel"));
}

constexpr Uppgiftshuvud kNr48 =
    Provhuvud("Test av min parallellogram ", "Testar bara proceduren Parallellogram med alla dess tillbehör. ");

void frmPolygonerVinklar::Nr48(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr48)) return;
    const int bas = SlumpaHeltal(7, 15, 0);
    const int sida = SlumpaHeltal(4, 10, 0);
    const int v = SlumpaHeltal(50, 130, 0);
    SkrivProv(Nr, true, Provfält(bas, sida, v, SlumpaHeltal(-30, 30, 0)));
}

// Draws fixed measures and ignores the random fields Nr48 writes. The caption names the angle 120°
// as plain text, so it has to be changed together with the number in the call.
void frmPolygonerVinklar::Nr48F(Byte, const QString&, float Bredd) {
    // The texts are UTF-8 literals, and fromUtf8 keeps characters such as "°" intact.
    const auto T = [](const char* t) { return QString::fromUtf8(t); };
    UTGeometri().Parallellogram(Bredd, 12, 5, 120, 10, A, B, C, D, T("Sid1"), T("Sid2"), T("Sid3"), T("Sid4"), true,
                                true, true, true, T("H1"), T("H2"), T("H3"), T("H4"), T("H1"), T("H2"), T("H3"),
                                T("H4"), T("V1"), T("V2"), T("V3"), T("V4"), true, true, true, false, T("D1"), T("D2"),
                                T("Para..Vinkel 120°"));
}

constexpr Uppgiftshuvud kNr49 =
    Provhuvud("Test av min Parallelltrapets ", "Testar bara proceduren Parallelltrapets med alla dess tillbehör. ");

void frmPolygonerVinklar::Nr49(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr49)) return;
    const int bas = SlumpaHeltal(7, 15, 0);
    const int motst = SlumpaHeltal(7, 15, 0);
    const int höjd = SlumpaHeltal(5, 9, 0);
    const int v = SlumpaHeltal(60, 120, 0);
    SkrivProv(Nr, true, Provfält(bas, motst, höjd, v, SlumpaHeltal(-30, 30, 0)));
}

void frmPolygonerVinklar::Nr49F(Byte, const QString&, float Bredd) {
    const auto T = [](const char* t) { return QString::fromUtf8(t); };
    // Five fixed numbers stand in for the five fields Nr49 writes, which are not read. The 25 lies
    // beyond the 7 to 15 that Nr49 draws for its parallel sides.
    UTGeometri().ParallellTrapets(Bredd, 13, 25, 7, 120, 10, A, B, C, D, T("Sid1"), T(" Sid2"), T("Sid3"), T("Sid4"),
                                  true, true, true, true, T("H1"), T("H2"), T("H3"), T("H4"), T("H1"), T("H2"),
                                  T("H3"), T("H4"), true, false, true, true, T("D1"), T("D2"));
}

constexpr Uppgiftshuvud kNr50 =
    Provhuvud("Test av min rektangel ", "Testar bara proceduren Rektangel med alla dess tillbehör. ");

void frmPolygonerVinklar::Nr50(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr50)) return;
    const int bas = SlumpaHeltal(7, 15, 0);
    const int höjd = SlumpaHeltal(7, 15, 0);
    // The fields must keep the order of Nr47, because Nr50f hands them on to Nr47F.
    SkrivProv(Nr, true, Provfält(bas, höjd, SlumpaHeltal(-30, 30, 0)));
}

void frmPolygonerVinklar::Nr50f(Byte Nr, const QString& Parameter, float Bredd) { Nr47F(Nr, Parameter, Bredd); }

constexpr Uppgiftshuvud kNr51 =
    Provhuvud("Test av proceduren Vinkel ", "Testar bara proceduren Vinkel med alla dess tillbehör");

void frmPolygonerVinklar::Nr51(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr51)) return;
    // The range goes past 180, so reflex angles are tried as well.
    const int v = SlumpaHeltal(10, 270, 0);
    SkrivProv(Nr, true, Provfält(v, SlumpaHeltal(-100, 100, 0)));
}

void frmPolygonerVinklar::Nr51f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double v = d.Tal(1);
    // The arc's label is made from the same v as the drawing, so the text always agrees with the
    // figure.
    UTGeometri().Vinkel(Bredd, v, d.Tal(2), true, Txt(Taltext(v), "°"), QStringLiteral("Fälttexten"), A, B, C);
}

constexpr Uppgiftshuvud kNr52 =
    Provhuvud("Test av proceduren VertikalVinkel ", "Testar bara proceduren VertikalVinkel med alla dess tillbehör");

void frmPolygonerVinklar::Nr52(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr52)) return;
    // With 10 to 170 both v and its side angle 180 - v are at least 10 degrees.
    const int v = SlumpaHeltal(10, 170, 0);
    SkrivProv(Nr, true, Provfält(v, SlumpaHeltal(-100, 100, 0)));
}

void frmPolygonerVinklar::Nr52f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double v = d.Tal(1);
    // The first angle text is the side angle: v = 50 gives "130°". The other three are fixed texts
    // and do not follow v.
    UTGeometri().VertikalVinkel(Bredd, v, d.Tal(2), true, true, true, true, Txt(Taltext(180 - v), "°"),
                                QStringLiteral("23"), QStringLiteral("34"), QStringLiteral("41"), A, B, C, D,
                                QStringLiteral("M"));
}

constexpr Uppgiftshuvud kNr53 = Provhuvud("Testa yttervinkel ", "Testar proceduren ytterVinkel");

void frmPolygonerVinklar::Nr53(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr53)) return;
    // Neither texts nor figure data: Nr53f draws from constants only.
    SkrivProv(Nr, false, {});
}

void frmPolygonerVinklar::Nr53f(Byte, const QString&, float Bredd) {
    const auto T = [](const char* t) { return QString::fromUtf8(t); };
    UTGeometri().YtterVinkel(Bredd, 120, 60, 1, 0, true, true, true, true, true, true, T("yv1"), T("yv2"), T("yvm"),
                             T("TV1"), T("TV2"), T("TVM"), T("Hörn1"), T("Hörn2"), T("HörnM"), T("Hörn3"), T("Hörn4"),
                             T("sid12"), T("sid1M"), T("sid2m"), T("Fälttext"), T("Triatext"));
}

constexpr Uppgiftshuvud kNr54 = Provhuvud("Testa vinkel ", "Testar proceduren Vinkel, som bara ritar en vinkel ");

void frmPolygonerVinklar::Nr54(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr54)) return;
    SkrivProv(Nr, false, Provfält(SlumpaHeltal(20, 170, 0)));
}

void frmPolygonerVinklar::Nr54f(Byte, const QString& Parameter, float Bredd) {
    // Read as a whole number, so the label is written directly with Txt, without Taltext as in
    // Nr51f. The turn is fixed at 0 and is therefore not among the data.
    const int v = Figurdata(Parameter).TalSomHeltal(1);
    UTGeometri().Vinkel(Bredd, v, 0, true, Txt(v, "°"), QStringLiteral("Fälttext"), QStringLiteral("Övre"),
                        QStringLiteral("Spets"), QStringLiteral("Undre"), true);
}

}  // namespace zok
