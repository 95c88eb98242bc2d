// The trapezoid: its name and properties (66, 67), its height (68), drawing
// heights with the parallel sides level or turned (69, 70), how its area is
// found (71) and its area from whole measures (72, 73).

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/geometri.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

#include <cmath>

namespace zok {

namespace {

// The eight headers for types 66-73 take this string as the first argument of Sök, so a change
// here reaches all of them at once. The headers are constexpr, which means the string and Sök
// itself must stay usable in constant expressions.
constexpr const char* kNivåer = "s23ytYST";

// Base 12-20, a leg of a third to two thirds of it, a top 4-7 shorter and
// the angle at the left end of the base: "base£leg£top£angle".
QString SlumpatTrapets() {
    // The leg and the top are drawn within limits taken from the base, so the base has to come
    // first. With base 15 the leg lies in 5-10 and the top in 8-11. Even base 12 leaves a top of
    // at least 5, so the top side cannot vanish.
    const int bas = SH(12, 20);
    const int ben = SH(CInt(bas / 3.0), CInt(bas / 1.5));
    const int topp = SH(bas - 7, bas - 4);
    // The angle starts at 60-80 and the coin may replace it by its supplement, for example 70 by
    // 110, so that the left leg leans outwards instead of inwards. Since sin(180 - v) = sin v, the
    // swap leaves the height unchanged.
    int v = SH(60, 80);
    if (SH(1, 2) == 1) v = 180 - v;
    // RitaTrapets reads these fields by position, counted from 1, so their order is fixed. A
    // finished string may read 15£7£10£110: base 15, leg 7, top 10 and 110 degrees at the left end
    // of the base.
    return Txt(bas, "£", ben, "£", topp, "£", v);
}

// The trapezoid of "base£leg£top£angle[£turn]" (the turn only with vriden),
// with höjder also the heights from the two top corners, each " höjd ".
void RitaTrapets(const QString& Parameter, float Bredd, bool vriden, bool höjder) {
    const Figurdata d(Parameter);
    // Fields are read by position: 1 base, 2 leg, 3 top, 4 angle. The drawing call wants a height
    // and not a leg, so the height is worked out as leg·sin(angle); a leg of 8 at 60 degrees gives
    // about 6.93.
    const double v = d.TalSomHeltal(4);
    const double höjd = d.TalSomByte(2) * std::sin(static_cast<double>(GraderTillRad(v)));
    const QString text = höjder ? QStringLiteral(" höjd ") : QString();
    // Field 5 is read only when vriden is set, because the records of types 66-69 end after the
    // angle. höjder goes in twice, once for each height, and the label text is empty without it,
    // so lines and labels appear or disappear together.
    UTGeometri().ParallellTrapets(Bredd, d.TalSomByte(1), d.TalSomByte(3), höjd, v, vriden ? d.TalSomHeltal(5) : 0,
                                  {}, {}, {}, {}, {}, {}, {}, {}, höjder, höjder, false, false, {}, {}, {}, {}, text,
                                  text);
}

// The slot of types 66-70: texts, the trapezoid in both figure strings.
void SkrivTrapetsuppgift(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar,
                         const QString& figur, Byte skärm) {
    // The same string goes into both figure fields, so the question and the answer show the same
    // trapezoid although two different methods draw them. Drawing new random numbers for the
    // answer would give a figure that no longer matches the question.
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = figur;
    p.FigurParameterSvar = figur;
    SkrivUppgift(Nr, fråga, lösning, svar, 0, skärm);
}

}  // namespace

// Designated initializers must follow the order in which the members are declared, and members
// left out get their default value. A new entry therefore has to be put in its proper place and
// not simply added at the end.
constexpr Uppgiftshuvud kNr66{
    .version = 60,
    .rubrik = "Ett parallelltrapets visas. Namn ? ",
    .sökmärken = Sök(kNivåer, 3, "BT"),
    .beskrivning = "Bild med parallelltrapets. Upplysning att (bara) två motstående sidor är parallella. Ange "
                   "figurens namn.  ",
    .harFigur = true,
};

void frmArea::Nr66(Byte& Nr, bool Kort) {
    // Huvud decides whether a full task is to be made. When it returns false the method ends
    // before anything random is drawn here and before the slot's figure data or texts are written.
    // The other task methods open in the same way.
    if (!Huvud(Nr, Kort, kNr66)) return;
    const QString fråga = Txt(
        "Om denna fyrhörning vet man bara att två motstående sidor är parallella. Vad kallas en sådan figur? ",
        NyRad());
    const QString figur = SlumpatTrapets();
    // The text is passed both as solution and as answer, since there is no calculation to show
    // between question and answer.
    const QString svar = QStringLiteral("ÓSvar:Ò Figuren kallas ÓparallelltrapetsÒ.    ");
    SkrivTrapetsuppgift(Nr, fråga, svar, svar, figur, 19);
}

// The question figure must not show the heights, so the last flag is false; the s variant below
// draws the same data with both heights. The third argument stays false because the record has no
// turn field.
void frmArea::Nr66F(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, false, false); }
void frmArea::Nr66s(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, false, true); }

constexpr Uppgiftshuvud kNr67{
    .version = 60,
    .rubrik = "Parallelltrapets visas. Egenskaper? ",
    .sökmärken = Sök(kNivåer, 3, "BT"),
    .beskrivning = "Figuren är en parallelltrapets. Beskriv så många egenskaper som möjligt om den. ",
    .harFigur = true,
};

void frmArea::Nr67(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr67)) return;
    const QString fråga = QStringLiteral(
        "Fyrhörningen här är en parallelltrapets. Beskriv vad du vet som gäller för alla parallelltrapetser. ");
    const QString figur = SlumpatTrapets();
    const QString svar = Txt("(Exempel på) ÓSvar:Ò ", NyRad(), "En parallelltrapets har fyra sidor. ", NyRad(),
                             "Två av de motstående sidorna är parallella. ", NyRad(),
                             "En parallelltrapets har fyra vinklar. ", NyRad(),
                             "Summan av de fyra vinklarna är alltid 360°. ", NyRad());
    SkrivTrapetsuppgift(Nr, fråga, svar, svar, figur, 19);
}

void frmArea::Nr67F(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, false, false); }
void frmArea::Nr67s(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, false, true); }

constexpr Uppgiftshuvud kNr68{
    .version = 60,
    .rubrik = "Parallelltrapetsets höjd ? ",
    .sökmärken = Sök(kNivåer, 3, "BT"),
    .beskrivning = "Vad menas med höjden i en parallelltrapets?  ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr68(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr68)) return;
    const QString fråga = QStringLiteral("Vad menas med höjden i en parallelltrapets?   ");
    const QString figur = SlumpatTrapets();
    const QString svar = QStringLiteral("ÓSvar:Ò Höjden är en sträcka Óvar som helst vinkelrätt mellan de parallella "
                                        "sidornaÒ (eller deras förlängning). ");
    // The question asks what the height means, so the heights are held back until Nr68s draws
    // them. Both figures come from the one string drawn above.
    SkrivTrapetsuppgift(Nr, fråga, svar, svar, figur, 19);
}

void frmArea::Nr68f(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, false, false); }
void frmArea::Nr68s(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, false, true); }

constexpr Uppgiftshuvud kNr69{
    .version = 60,
    .rubrik = "Rita höjd i vågrät parallelltrapets ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Figur med parallelltrapets. Uppgift att rita en höjd i trapetset. Parallella sidorna är "
                   "vågräta. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr69(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr69)) return;
    const QString fråga = QStringLiteral("Rita en höjd i detta parallelltrapets. ");
    const QString figur = SlumpatTrapets();
    // Here solution and answer differ: the solution adds the hint about finding a right angle with
    // the corner of a sheet of paper, while the answer has only the short caption for the figure.
    const QString lösning =
        Txt("ÒExempel på höjder ", NyRad(),
            "(Har du inte gradskiva eller vinkelhake, kan du använda hörnet på ett vanligt A4-papper för att få "
            "vinkeln så nära 90° som möjligt.) ");
    SkrivTrapetsuppgift(Nr, fråga, lösning, QStringLiteral("Exempel på höjder "), figur, 11);
}

void frmArea::Nr69F(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, false, false); }
void frmArea::Nr69s(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, false, true); }

constexpr Uppgiftshuvud kNr70{
    .version = 60,
    .rubrik = "Rita höjd i ej vågrätt parallelltrapets ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Figur med parallelltrapets. Uppgift att rita en höjd i trapetset. Parallella sidorna är inte "
                   "vågräta. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr70(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr70)) return;
    const QString fråga = QStringLiteral("Rita en höjd i detta parallelltrapets. ");
    const QString form = SlumpatTrapets();
    // The turn is 30-170 degrees in either direction. It can thus be neither 0 nor 180, and the
    // parallel sides never come out level, which is what sets this task apart from type 69.
    int r = SH(30, 170);
    if (SH(1, 2) == 1) r = -r;
    // The turn is appended as field 5, so 15£7£10£110 with a turn of -45 becomes 15£7£10£110£-45.
    // Nr70f and Nr70s must pass vriden as true, or the field is ignored and the trapezoid is drawn
    // level.
    SkrivTrapetsuppgift(Nr, fråga, Txt("Exempel på höjder ", NyRad()), QStringLiteral("Exempel på höjder "),
                        Txt(form, "£", r), 11);
}

void frmArea::Nr70f(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, true, false); }
void frmArea::Nr70s(Byte, const QString& Parameter, float Bredd) { RitaTrapets(Parameter, Bredd, true, true); }

constexpr Uppgiftshuvud kNr71{
    .version = 60,
    .rubrik = "HUR få arean på ett parallelltrapets?  ",
    .sökmärken = Sök(kNivåer, 4, "BC"),
    .beskrivning = "Frågan är HUR man får arean på ett parallelltrapets?  ",
    .harSvarsfigur = true,
};

void frmArea::Nr71(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr71)) return;
    const QString svar = Txt("ÓSvar:Ò Arean  #ÓA = ßh·(a + b)÷2¶Ò# där a och b är de parallella sidorna och h är "
                             "höjden. ",
                             NyRad());
    // The diagonal gives two triangles with the same height h and the bases a and b. With a = 10,
    // b = 6 and h = 4 they are 20 and 12, together 32, which equals 4·(10 + 6)÷2. No figure data
    // is stored, as Nr71s makes its own.
    const QString lösning = Txt("(En diagonal delar trapetset i två trianglar med arean #A = ßa · h÷2¶# och "
                                "#A = ßb · h÷2¶#, som kan adderas till följande formel.) ",
                                NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Hur beräknar man arean på ett parallelltrapets? "), lösning, svar, 1, 18);
}

// A new trapezoid at every drawing, from the figure's own seeded source:
// the diagonal from the top-left corner and the two heights it explains.
void frmArea::Nr71s(Byte, const QString&, float Bredd) {
    const int bas = SH(12, 20);
    const int ben = SH(CInt(bas / 3.0), CInt(bas / 1.5));
    // The top is 5-8 shorter than the base, so with the smallest base of 12 it is still at least
    // 4. The angle below is only drawn acute, 70-80 degrees, which keeps the height at 94 to 98
    // percent of the leg.
    const int topp = SH(bas - 8, bas - 5);
    const int v = SH(70, 80);
    const double höjd = ben * std::sin(static_cast<double>(GraderTillRad(v)));
    const QString h = QStringLiteral(" h ");
    // Here the label a sits in the argument where Nr72f puts the shorter side, and b where it puts
    // the longer one. The formula is symmetric in a and b, so the text of Nr71 holds either way.
    UTGeometri().ParallellTrapets(Bredd, bas, topp, höjd, v, 0, {}, {}, {}, {}, {}, QStringLiteral(" a "), {},
                                  QStringLiteral(" b "), false, true, false, true, {}, {}, {}, {}, {}, h, {}, h,
                                  false, false, true, false);
}

// --- The area from whole measures ---------------------------------------------

namespace {

// A trapezoid of whole measures in one unit: the longer parallel side a
// 8-12, the shorter b 4-5, the height h 4-7 but not b. Drawn in this order:
// the unit, a, b, h.
struct HeltalsTrapets {
    // The unit keeps its leading blank, so callers can set it directly after a number and get 9
    // cm.
    QString enhet;
    int a = 0, b = 0, h = 0;

    // Twice the area, so that a half stays exact.
    int DubbelArea() const { return (a + b) * h; }
    // Dividing by 2.0 and not by 2 keeps the half. With a = 9, b = 4 and h = 5 the double area is
    // 65 and the area 32.5. One decimal is enough for every outcome, and halves are exact in a
    // double.
    QString Area(int decimaler) const { return TalTillSträng(DubbelArea() / 2.0, decimaler); }
    QString Svar() const { return Txt("ÓSvar:Ò #Arean Ó= ", Area(1), " ", enhet, "²Ò# ", NyRad()); }
};

HeltalsTrapets SlumpaHeltalsTrapets() {
    static const char* const enheter[] = {" cm", " dm", " m"};
    HeltalsTrapets t;
    t.enhet = QString::fromUtf8(enheter[SH(1, 3) - 1]);
    t.a = SH(8, 12);
    t.b = SH(4, 5);
    // h excludes b, so b must be drawn first. As a is at least 8 and h at most 7, the three
    // measures always differ from one another, and no two labels in the figure show the same
    // number.
    t.h = SH(4, 7, t.b);
    return t;
}

}  // namespace

constexpr Uppgiftshuvud kNr72{
    .version = 60,
    .rubrik = "Ber A på parallelltrapets, heltal, figur ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Beräkna arean på ett parallelltrapets. Figur med längder i heltal. Samma enhet på höjd och "
                   "sidorna. ",
    .harFigur = true,
};

void frmArea::Nr72(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr72)) return;
    const HeltalsTrapets t = SlumpaHeltalsTrapets();
    int v = SH(65, 80);
    if (SH(1, 2) == 1) v = 180 - v;
    // The record is a£b£h£angle£unit, for example 9£4£5£110£ cm. Unlike the strings of
    // SlumpatTrapets, it has the top in field 2 and the height itself in field 3, so it fits Nr72f
    // and not RitaTrapets.
    Plats(Nr).FigurParameter = Txt(t.a, "£", t.b, "£", t.h, "£", v, "£", t.enhet);
    const QString svar = t.Svar();
    const QString lösning = Txt("Formeln # A = ßh·(a + b)÷2¶# ger ", NyRad(), "#A = ß ", t.h, "·(", t.b, " + ", t.a,
                                ")÷2¶ # # = ß ", t.h, "·", t.a + t.b, "÷2¶ # = ", t.Area(3), NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Hur stor är arean på det här parallelltrapetset? "), lösning, svar, 0, 11);
}

void frmArea::Nr72f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double a = d.Tal(1), b = d.Tal(2), h = d.Tal(3);
    const QString u = d.Text(5);
    // The lambda holds the unit by reference, which works because it is used only while u is still
    // in scope. Each label is the measure, the unit and a blank on either side.
    const auto etikett = [&u](double x) { return Txt(" ", Taltext(x), u, " "); };
    // The height is passed on as stored, with no sine, because the task gives h and not a leg. The
    // angle affects only the slant and has no part in the area.
    UTGeometri().ParallellTrapets(Bredd, a, b, h, d.Tal(4), 0, {}, {}, {}, {}, {}, etikett(b), {}, etikett(a), true,
                                  false, false, false, {}, {}, {}, {}, etikett(h));
}

constexpr Uppgiftshuvud kNr73{
    .version = 60,
    .rubrik = "Ber A prltrpts, heltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Beräkna arean på ett parallelltrapets. Längder i heltal. Samma enhet på höjd och sidorna. Ingen "
                   "figur. ",
};

void frmArea::Nr73(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr73)) return;
    const HeltalsTrapets t = SlumpaHeltalsTrapets();
    const QString fråga = Txt("Hur stor är arean på ett parallelltrapets, där de parallella sidorna är #", t.b,
                              t.enhet, "# och #", t.a, t.enhet, "?# ", "Höjden är #", t.h, t.enhet, ".# ");
    // Svar is built from the same t as the question and the worked formula, so all three agree.
    // With sides 4 and 9 and height 5 the working shows 5·13÷2, which is 32.5.
    const QString svar = t.Svar();
    const QString lösning = Txt("Formeln # A = ßh·(a + b)÷2¶# ger ", "#A = ß ", t.h, "·(", t.b, " + ", t.a,
                                ")÷2¶ = # #ß ", t.h, "·", t.a + t.b, "÷2¶# = ", t.Area(1), NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 3, 11);
}

}  // namespace zok
