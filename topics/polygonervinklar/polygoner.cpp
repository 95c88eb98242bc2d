// Polygon names and properties (types 11-16) and diagonals (17-19): one drawn
// polygon in a random shape and turn. The figure data hold whole numbers;
// 18's proportions, angle and turn and 19's rhombus angle are drawn by the
// figure method from the dispatcher's seeded source.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

#include <cmath>
#include <utility>

namespace zok {

namespace {

// Two sides 8-15 that differ by more than minst.
std::pair<int, int> TvåSidor(int minst) {
    // Declared outside the loop because its condition reads them.
    int a = 0, b = 0;
    do {
        a = SlumpaHeltal(8, 15, 0);
        // Either side may be the longer. The greatest possible difference is 7, so minst must stay
        // below 7 or the loop would never end. With minst 3 the pair 9 and 12 is drawn again,
        // while 9 and 13 is kept.
        b = SlumpaHeltal(8, 15, 0);
    } while (std::abs(a - b) <= minst);
    return {a, b};
}

// Writes the question "A/ ... B/ ...", the answer as both solution and short
// answer, and the same figure data for both figures.
void SkrivPolygon(Byte Nr, const char* radA, const char* radB, const QString& svar, const QString& figur) {
    // The caller must have passed Huvud before this, since the slot of exercise Nr is written at
    // once. The figure text is opaque here: only the drawing method of the same number knows the
    // order of its fields.
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = figur;
    p.FigurParameterSvar = figur;
    SkrivUppgift(Nr, Txt(radA, NyRad(), radB), svar, svar, 0, 11);
}

// This and kVadKallas2 differ only in a trailing space. Nr11 and Nr15 use the second one.
constexpr const char* kVadKallas = "A/ Vad kallas denna figur i matematiken? ";
constexpr const char* kVadKallas2 = "A/ Vad kallas denna figur i matematiken?  ";

}  // namespace

// A constexpr at namespace scope has internal linkage, so another source file in zok can have its
// own kNr11.
constexpr Uppgiftshuvud kNr11{
    .version = 60,
    .rubrik = "Kvadratens namn och egenskaper ",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "En kvadrat visas. Frågan gäller dess namn och vad, som kan sägas om dess vinklar och sidor. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    // The turn is the only thing drawn, and it is the whole figure text; the sides are fixed in
    // Nr11F.
    const int vrid = SlumpaHeltal(-60, 60, 0);
    SkrivPolygon(Nr, kVadKallas2, "B/ Vad gäller för sidorna och vinklarna i den? ",
                 Txt("ÓSvar: A/Ò Figuren kallas ÓkvadratÒ. ", NyRad(),
                     "ÓB/Ò Alla sidor är lika långa och alla vinklar är 90°. "),
                 Txt(vrid));
}

void frmPolygonerVinklar::Nr11F(Byte, const QString& Parameter, float Bredd) {
    // Equal sides make the rectangle a square. Fields are counted from 1.
    UTGeometri().Rektangel(Bredd, 6, 6, Figurdata(Parameter).TalSomHeltal(1));
}
// The answer figure is the question figure drawn again from the same data.
void frmPolygonerVinklar::Nr11s(Byte Nr, const QString& Parameter, float Bredd) { Nr11F(Nr, Parameter, Bredd); }

constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Triangelns namn och...  ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning = "En triangel visas. Frågan gäller dess namn och vad, som kan sägas om dess vinklar. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // The turn is drawn first but stored last, so the order of the draws and that of the fields
    // are not the same.
    const int vrid = SlumpaHeltal(-60, 60, 0);
    const auto [a, b] = TvåSidor(1);
    // Any c from 8 to 15 closes the triangle: a and b differ by at least 2, so their sum is at
    // least 18, and their difference is at most 7. No check is therefore needed, but wider ranges
    // would call for one.
    const int c = SlumpaHeltal(8, 15, 0);
    SkrivPolygon(Nr, kVadKallas, "B/ Vad gäller för vinklarna i den? ",
                 Txt("ÓSvar: A/Ò Figuren kallas ÓtriangelÒ. ", NyRad(), "ÓB/Ò Alla vinklar är tillsammans 180°. "),
                 Txt(a, "£", b, "£", c, "£", vrid));
}

void frmPolygonerVinklar::Nr12F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // Fields 1 to 3 are the sides and field 4 the turn, in the order Nr12 wrote them.
    UTGeometri().Triangel(Bredd, d.Tal(1), d.Tal(2), d.Tal(3), d.TalSomHeltal(4));
}
void frmPolygonerVinklar::Nr12S(Byte Nr, const QString& Parameter, float Bredd) { Nr12F(Nr, Parameter, Bredd); }

constexpr Uppgiftshuvud kNr13{
    .version = 60,
    .rubrik = "Rektangelns...  ",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "En rektangel visas. Frågan gäller dess namn och vad, som kan sägas om dess vinklar och sidor. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    // The sides differ by at least 3, so the figure can't be a square, which would make the
    // expected name doubtful.
    const auto [a, b] = TvåSidor(2);
    const int vrid = SlumpaHeltal(-45, 45, 90);
    SkrivPolygon(Nr, kVadKallas, "B/ Vad gäller för sidorna och vinklarna i den? ",
                 Txt("ÓSvar: A/Ò Figuren kallas ÓrektangelÒ. ", NyRad(), "ÓB/Ò Alla vinklar är 90°. ", NyRad(),
                     "Motstående sidor är lika långa och parallella. "),
                 Txt(a, "£", b, "£", vrid));
}

void frmPolygonerVinklar::Nr13F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // Reads a, b and the turn as Nr13 joined them.
    UTGeometri().Rektangel(Bredd, d.Tal(1), d.Tal(2), d.TalSomHeltal(3));
}
void frmPolygonerVinklar::Nr13s(Byte Nr, const QString& Parameter, float Bredd) { Nr13F(Nr, Parameter, Bredd); }

constexpr Uppgiftshuvud kNr14{
    .version = 60,
    .rubrik = "Parallellogrammens ...  ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning =
        "En parallellogram visas. Frågan gäller dess namn och vad, som kan sägas om dess vinklar och sidor. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const int vrid = SlumpaHeltal(-60, 60, 0);
    // At least 4 between the sides keeps the figure clearly apart from the rhombus of Nr15.
    const auto [a, b] = TvåSidor(3);
    int v = SlumpaHeltal(45, 75, 0);
    // Half of the figures get the supplementary angle, for example 120 instead of 60. The angle is
    // then 45 to 75 or 105 to 135, never 90, so the figure is not a rectangle.
    if (SlumpaHeltal(1, 2, 0) == 1) v = 180 - v;
    SkrivPolygon(Nr, kVadKallas, "B/ Vad gäller för vinklarna och sidorna i den? ",
                 Txt("ÓSvar: A/Ò Figuren kallas ÓparallellogramÒ. ", NyRad(), "ÓB/Ò Motstående vinklar är lika stora. ",
                     NyRad(), "Motstående sidor är lika långa och parallella. "),
                 Txt(a, "£", b, "£", v, "£", vrid));
}

void frmPolygonerVinklar::Nr14F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // The angle is field 3 and the turn field 4; swapping them would still draw a parallelogram,
    // but the wrong one.
    UTGeometri().Parallellogram(Bredd, d.Tal(1), d.Tal(2), d.Tal(3), d.TalSomHeltal(4));
}
void frmPolygonerVinklar::Nr14s(Byte Nr, const QString& Parameter, float Bredd) { Nr14F(Nr, Parameter, Bredd); }

constexpr Uppgiftshuvud kNr15{
    .version = 60,
    .rubrik = "Rombens... ",
    .sökmärken = Sök("s23ytYST", 4, "BT"),
    .beskrivning = "En romb visas. Frågan gäller dess namn och vad, som kan sägas om dess vinklar och sidor. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const int vrid = SlumpaHeltal(-60, 60, 0);
    int v = SlumpaHeltal(45, 75, 0);
    // Here the other half is made by a change of sign, not by 180 - v as in Nr14. The size stays
    // between 45 and 75, so the rhombus never becomes a square.
    if (SlumpaHeltal(1, 2, 0) == 1) v = -v;
    SkrivPolygon(Nr, kVadKallas2, "B/ Vad gäller för sidorna och vinklarna i den? ",
                 Txt("ÓSvar: A/Ò Figuren kallas ÓrombÒ. ", NyRad(), "ÓB/Ò Alla sidor är lika långa. ",
                     "Motstående sidor är parallella. ", NyRad(), "Motstående vinklar är lika stora. "),
                 Txt(v, "£", vrid));
}

void frmPolygonerVinklar::Nr15F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // Both sides are fixed at 6, so the data hold only the angle and the turn: an angle of 50 with
    // its sign changed and a turn of 20 are stored as "-50£20".
    UTGeometri().Parallellogram(Bredd, 6, 6, d.TalSomHeltal(1), d.TalSomHeltal(2));
}
void frmPolygonerVinklar::Nr15s(Byte Nr, const QString& Parameter, float Bredd) { Nr15F(Nr, Parameter, Bredd); }

constexpr Uppgiftshuvud kNr16{
    .version = 60,
    .rubrik = "Parallelltrapetsets...  ",
    .sökmärken = Sök("s23ytYST", 5, "BT"),
    .beskrivning = "En parallelltrapets visas. Frågan gäller dess namn och vad, som kan sägas om dess sidor. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

namespace {

// A trapezoid whose parallel sides differ by more than 3: "a£b£h£v£turn".
QString SlumpadTrapets(int vrid) {
    // The turn comes in as an argument, so the caller has drawn it before the sides. Parallel
    // sides of equal length would make a parallelogram, which the answer in Nr16 rules out by
    // calling them different.
    const auto [a, b] = TvåSidor(3);
    const int h = SlumpaHeltal(6, 12, 0);
    int v = SlumpaHeltal(45, 75, 0);
    if (SlumpaHeltal(1, 2, 0) == 1) v = -v;
    // Five fields, for example "9£14£7£-60£25". Nr16F and Nr17F both read them by number, so a new
    // field belongs at the end.
    return Txt(a, "£", b, "£", h, "£", v, "£", vrid);
}

}  // namespace

void frmPolygonerVinklar::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    // Only the turn is drawn here; the shape comes from the helper that Nr17 uses too.
    const QString figur = SlumpadTrapets(SlumpaHeltal(-60, 60, 0));
    SkrivPolygon(Nr, kVadKallas, "B/ Vad gäller för vinklarna och sidorna i den? ",
                 Txt("ÓSvar: A/Ò Figuren kallas ÓparallelltrapetsÒ. ", NyRad(),
                     "ÓB/Ò Två motstående sidor är parallella (men olika långa). Alla vinklar är tillsammans 360° "
                     "(som i alla fyrhörningar).  "),
                 figur);
}

void frmPolygonerVinklar::Nr16F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // Fields 1 to 4 are the two parallel sides, the height and the angle, and field 5 is the turn.
    UTGeometri().ParallellTrapets(Bredd, d.Tal(1), d.Tal(2), d.Tal(3), d.Tal(4), d.TalSomHeltal(5));
}
void frmPolygonerVinklar::Nr16s(Byte Nr, const QString& Parameter, float Bredd) { Nr16F(Nr, Parameter, Bredd); }

// --- Diagonals -------------------------------------------------------------------

constexpr Uppgiftshuvud kNr17{
    .version = 60,
    .rubrik = "Vad är en diagonal? ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning = "I en fyrhörning visas en diagonal. Frågan gäller vad en sådan sträcka kallas. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const QString figur = SlumpadTrapets(SlumpaHeltal(-60, 60, 0));
    const QString svar = QStringLiteral(
        "ÓSvar: Ò En sträcka, som går mellan två hörn genom en månghörning (polygon) kallas ÓdiagonalÒ. ");
    // Only the question figure gets data: kNr17 declares no answer figure, and there is no method
    // to draw one. That is also why SkrivPolygon is not used.
    Plats(Nr).FigurParameter = figur;
    SkrivUppgift(Nr, QStringLiteral("Vad kallas en sträcka (här AB), som går mellan två hörn i en månghörning? "),
                 svar, svar, 0, 11);
}

void frmPolygonerVinklar::Nr17F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // The same trapezoid as in Nr16F, but with labels. The arguments are positional and the empty
    // ones hold places, so none can be dropped. The question names the line AB, so the letters A
    // and B must stay as they are.
    UTGeometri().ParallellTrapets(Bredd, d.Tal(1), d.Tal(2), d.Tal(3), d.Tal(4), d.TalSomHeltal(5),
                                  QStringLiteral("A"), {}, QStringLiteral("B"), {}, {}, {}, {}, {}, false, false,
                                  false, false, {}, {}, {}, {}, {}, {}, {}, {}, true);
}

constexpr Uppgiftshuvud kNr18{
    .version = 60,
    .rubrik = "Rektangelns/Parallellog. diagonaler ",
    .sökmärken = Sök("s23ytYST", 3, "B"),
    .beskrivning =
        "Frågan gäller antingen vad man kan säga om rektangelns eller om prallellogrammens diagonaler.  ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    // 1 stands for the rectangle and 2 for the parallelogram. The same k picks the words in the
    // question and the answer and is stored for Nr18F, which keeps text and figure together.
    const int k = SlumpaHeltal(1, 2, 0);
    const QString fråga =
        Txt("Vad kan man säga om ", k == 1 ? "rektangelns" : "parallellogrammens", " diagonaler? ");
    Plats(Nr).FigurParameter = Txt(k);
    // The property holds for both shapes, so the answer names the one shown and adds the other in
    // brackets.
    const QString svar =
        Txt("ÓSvar: Ò Diagonalerna i en ",
            k == 1 ? " rektangel (även i en parallellogram)" : " parallellogram (även i en rektangel)",
            " Ódelar varandra på mittenÒ. ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

namespace {

// Labels shared by the two helpers below: four for the corners, and M, which goes in the last
// argument of both calls.
const QString kA = QStringLiteral("A"), kB = QStringLiteral("B"), kC = QStringLiteral("C"), kD = QStringLiteral("D"),
              kM = QStringLiteral("M");

void RektangelMedDiagonaler(float Bredd, double bas, double höjd, double vrid) {
    // The empty arguments only keep the later ones in position. Nr18F and Nr19F both draw through
    // this helper, so a change here shows in both exercises.
    UTGeometri().Rektangel(Bredd, bas, höjd, vrid, kA, kB, kC, kD, {}, {}, {}, {}, true, false, true, false, {}, {},
                           kM);
}

void ParallellogramMedDiagonaler(float Bredd, double bas, double sida, double v, double vrid) {
    // Ends with the same flags and label as the rectangle call, but this method has more places in
    // between, so the two lists can't be copied into each other.
    UTGeometri().Parallellogram(Bredd, bas, sida, v, vrid, kA, kB, kC, kD, {}, {}, {}, {}, false, false, false, false,
                                {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, true, false, true, false, {}, {}, kM);
}

}  // namespace

void frmPolygonerVinklar::Nr18F(Byte, const QString& Parameter, float Bredd) {
    const Byte k = Figurdata(Parameter).TalSomByte(1);
    // The data hold only k; turn, sides and angle are drawn here, at drawing time. The same
    // picture comes back only if the random source starts from the same state.
    const int vrid = SlumpaHeltal(-45, 45, 0);
    int s1 = 0, s2 = 0;
    // Sides from 5 to 12 are drawn again until they differ by at least 3: 7 and 9 are rejected, 7
    // and 10 kept. TvåSidor has another range. Equal sides would give a square or a rhombus, whose
    // diagonals also meet at right angles, which this answer does not mention.
    do {
        s1 = SlumpaHeltal(5, 12, 0);
        s2 = SlumpaHeltal(5, 12, 0);
    } while (std::abs(s1 - s2) <= 2);
    // Drawn for the rectangle too, which does not use it, so both shapes take the same draws.
    const int v = SlumpaHeltal(45, 75, 0);
    if (k == 2)
        ParallellogramMedDiagonaler(Bredd, s1, s2, v, vrid);
    else
        RektangelMedDiagonaler(Bredd, s1, s2, vrid);
}

constexpr Uppgiftshuvud kNr19{
    .version = 60,
    .rubrik = "Kvadratens/Rombens diagonaler ",
    .sökmärken = Sök("s23ytYST", 3, "B"),
    .beskrivning = "Frågan gäller antingen vad man kan säga om rombens eller om kvadratens diagonaler.  ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    // Here 1 is the rhombus and 2 the square. The slanted shape thus has number 1, while in Nr18
    // it has number 2, so the tests in the two figure methods can't be swapped.
    const int k = SlumpaHeltal(1, 2, 0);
    const QString fråga = Txt("Vad kan man säga om ", k == 1 ? "rombens" : "kvadratens", " diagonaler? ");
    const int vrid = SlumpaHeltal(-90, 90, 0);
    // Unlike Nr18, the turn is stored along with the shape, for example "1£30", and stays the same
    // however often the figure is drawn.
    Plats(Nr).FigurParameter = Txt(k, "£", vrid);
    const QString svar = Txt("ÓSvar: Ò Diagonalerna i en ",
                             k == 1 ? " romb (även i en kvadrat)" : " kvadrat (även i en romb)",
                             " Ódelar varandra på mitten och i rät vinkelÒ. ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmPolygonerVinklar::Nr19F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte k = d.TalSomByte(1);
    const double vrid = d.Tal(2);
    // Only the rhombus uses the angle, but it is drawn for both shapes. It stays at or below 75,
    // so the rhombus can't be taken for the square.
    const int v = SlumpaHeltal(45, 75, 0);
    // Both branches use side 6, so the equal sides are what turn the general helpers into a
    // rhombus and a square.
    if (k == 1)
        ParallellogramMedDiagonaler(Bredd, 6, 6, v, vrid);
    else
        RektangelMedDiagonaler(Bredd, 6, 6, vrid);
}

}  // namespace zok
