// Parallelograms: the name and the properties (types 31, 32) of a random
// parallelogram shown without measures, what base and height mean and
// drawing heights onto a marked base (33-36); the rhombus's name and
// properties (45, 46), its base and height (80).

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

namespace zok {

namespace {

// Base and side 5-9, never equal, and an angle 60-80 or 100-120 degrees:
// "base£side£angle".
QString SlumpatParallellogram() {
    const int b = SH(5, 9);
    // The third argument of SH is a value to leave out, so b = 7 gives s as 5, 6, 8 or 9. Equal
    // sides would make the figure a rhombus, and the name asked for in Nr31 would no longer be the
    // most exact one.
    const int s = SH(5, 9, b);
    int v = SH(60, 80);
    // Mirroring makes the figure lean the other way: v = 72 becomes 108. Angles from 81 to 99
    // cannot arise, so the figure is never a rectangle or close to one.
    if (SH(1, 2) == 1) v = 180 - v;
    return Txt(b, "£", s, "£", v);
}

// A rhombus of side 5-9 and an angle 60-80 or 100-120 degrees, never near
// a square: "side£side£angle".
QString SlumpadRomb() {
    const int a = SH(5, 9);
    int v = SH(60, 80);
    if (SH(1, 2) == 1) v = 180 - v;
    // The side is written twice so that the string has the same three fields as one from
    // SlumpatParallellogram, and RitaParallellogram can draw both alike.
    return Txt(a, "£", a, "£", v);
}

// The parallelogram of "base£side£angle[£turn]" (the turn only with
// vriden), the shape alone, scaled to the width; with bas the bottom side
// marked " bas ", with höjder also the dashed heights from the two top
// corners, each marked "höjd".
void RitaParallellogram(const QString& Parameter, float Bredd, bool vriden = false, bool bas = false,
                        bool höjder = false) {
    const Figurdata d(Parameter);
    // Field 4 is read only when vriden is set, so three fields are enough for the figures that are
    // not turned. A caller that sets vriden must have put a turn in the string; Nr35 stores turns
    // from -160 to 160.
    const double vrid = vriden ? d.TalSomHeltal(4) : 0;
    const QString basText = bas ? QStringLiteral(" bas ") : QString();
    const QString höjd = höjder ? QStringLiteral("höjd") : QString();
    // höjder is passed twice, once for each top corner, and so is its label, so the two heights
    // are shown or left out together. The measures get no labels; they set only the proportions.
    UTGeometri().Parallellogram(Bredd, d.TalSomByte(1), d.TalSomByte(2), d.TalSomByte(3), vrid, {}, {}, {}, {}, {},
                                {}, {}, basText, höjder, höjder, false, false, {}, {}, {}, {}, höjd, höjd);
}

// The question and answer texts of types 34-36 and both figure strings.
void SkrivHöjduppgift(Byte Nr, const QString& lösning, const QString& svar, const QString& figur, Byte skärm) {
    const QString fråga = QStringLiteral("Rita en höjd mot den markerade basen i parallellogrammen. ");
    Uppgiftsplats& p = Plats(Nr);
    // The question and the answer share one string and so show the same parallelogram. The heights
    // in the answer come from the flags passed by the answer's drawing function, not from the
    // string.
    p.FigurParameter = figur;
    p.FigurParameterSvar = figur;
    SkrivUppgift(Nr, fråga, lösning, svar, 0, skärm);
}

}  // namespace

constexpr Uppgiftshuvud kNr31{
    .version = 160721,
    .rubrik = "Parallellogram visas. Namn? ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning =
        "Figur med parallellogram. Upplysning att motstående sidor parvis är lika långa. Ange figurens namn. ",
    .harFigur = true,
};

void frmArea::Nr31(Byte& Nr, bool Kort) {
    // When Huvud returns false the function ends before a random figure is drawn and before the
    // slot is written. The other types below start in the same way.
    if (!Huvud(Nr, Kort, kNr31)) return;
    const QString figur = SlumpatParallellogram();
    const QString fråga =
        Txt("I den här fyrhörningen är motstående sidor lika långa. Vad kallas en sådan figur? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Figuren kallas ÓparallellogramÒ. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
    Plats(Nr).FigurParameter = figur;
}

void frmArea::Nr31F(Byte, const QString& Parameter, float Bredd) { RitaParallellogram(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr32{
    .version = 60,
    .rubrik = "Parallellogram visas. Egenskaper?  ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning = "Figuren är ett parallellogram. Beskriv så många egenskaper som möjligt om den. ",
    .harFigur = true,
};

void frmArea::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const QString figur = SlumpatParallellogram();
    const QString fråga = Txt(
        "Fyrhörningen här är en parallellogram. Beskriv vad du vet som gäller för alla parallellogrammer. ", NyRad());
    // The text holds for every parallelogram and takes nothing from the random figure, so the
    // ranges of the measures can change without touching it.
    const QString svar =
        Txt("(Exempel på) ÓSvar:Ò ", "Parallellogrammer har fyra sidor. ", NyRad(), "Motstående sidor är lika långa. ",
            NyRad(), "Parallellogrammer har fyra vinklar. ", NyRad(), "Motstående vinklar är lika stora. ", NyRad(),
            "Summan av de fyra vinklarna är alltid 360°. ", NyRad(),
            "Parallellogrammer kan ha två diagonaler, som då skär varandra på mitten. ", NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
    Plats(Nr).FigurParameter = figur;
}

void frmArea::Nr32F(Byte, const QString& Parameter, float Bredd) { RitaParallellogram(Parameter, Bredd); }

// --- Base and height ----------------------------------------------------------

constexpr Uppgiftshuvud kNr33{
    .version = 60,
    .rubrik = "Parallellogrammens bas o höjd ? ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning = "Figur med parallellogram. Frågan gällar vad som är dess bas och höjd. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    const QString figur = SlumpatParallellogram();
    const QString svar = Txt("ÓSvar:Ò Vilken sida som helstÒ i parallellogrammen kan väljas som bas. ", NyRad(),
                             "Höjden är sedan en sträcka var som helst vinkelrätt mellan basen (eller basens "
                             "förlängning) och motstående sida. ");
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = figur;
    p.FigurParameterSvar = figur;
    SkrivUppgift(Nr, QStringLiteral("Vad menas med bas och höjd i en parallellogram? "), svar, svar, 0, 18);
}

void frmArea::Nr33F(Byte, const QString& Parameter, float Bredd) { RitaParallellogram(Parameter, Bredd); }
// Only the answer figure marks the base and the heights. Nr33F leaves them out, since they are
// what the question asks about.
void frmArea::Nr33s(Byte, const QString& Parameter, float Bredd) {
    RitaParallellogram(Parameter, Bredd, false, true, true);
}

constexpr Uppgiftshuvud kNr34{
    .version = 60,
    .rubrik = "Rita höjd i prlgrm, vågrät bas ",
    .sökmärken = Sök("s23ytYST", 2, "C"),
    .beskrivning = "Rita en höjd i en parallellogram, där basen är vågrät nedtill. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    const QString figur = SlumpatParallellogram();
    // "Två" agrees with the two heights that RitaParallellogram draws when höjder is set, so text
    // and figure have to change together.
    const QString svar = Txt("Två exempel på höjder här ovan", NyRad());
    const QString lösning = Txt(svar, "(Har du inte gradskiva eller vinkelhake, kan du använda hörnet på ett vanligt "
                                      "A4-papper för att få vinkeln så nära 90° som möjligt.) ");
    SkrivHöjduppgift(Nr, lösning, svar, figur, 11);
}

// The base is marked already in the question, since the text from SkrivHöjduppgift speaks of the
// marked base. With vriden false the turn is 0, which keeps that base level at the bottom.
void frmArea::Nr34F(Byte, const QString& Parameter, float Bredd) { RitaParallellogram(Parameter, Bredd, false, true); }
void frmArea::Nr34s(Byte, const QString& Parameter, float Bredd) {
    RitaParallellogram(Parameter, Bredd, false, true, true);
}

constexpr Uppgiftshuvud kNr35{
    .version = 60,
    .rubrik = "Rita höjd i prlgrm, ej vågrät bas ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "Rita en höjd i en parallellogram, där basen inte är nedtill och inte vågrät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    const QString form = SlumpatParallellogram();
    const QString svar = Txt("Exempel på höjder ", NyRad());
    // With 20-160 degrees either way the marked base is always at least 20 degrees from level. A
    // turn near 0 or 180 would give a level base and almost the same task as Nr34.
    int r = SH(20, 160);
    if (SH(1, 2) == 1) r = -r;
    // The turn becomes the fourth field, as in "7£5£72£-40". It is stored for both figures, so
    // question and answer are turned alike.
    SkrivHöjduppgift(Nr, svar, svar, Txt(form, "£", r), 11);
}

// vriden has to be true both here and in Nr35s; without it the fourth field would be ignored and
// the base drawn level.
void frmArea::Nr35F(Byte, const QString& Parameter, float Bredd) { RitaParallellogram(Parameter, Bredd, true, true); }
void frmArea::Nr35s(Byte, const QString& Parameter, float Bredd) {
    RitaParallellogram(Parameter, Bredd, true, true, true);
}

constexpr Uppgiftshuvud kNr36{
    .version = 60,
    .rubrik = "Rita höjd ´´utanför prlgrmen´´ ",
    .sökmärken = Sök("s23ytYST", 4, "C"),
    .beskrivning = "Rita en höjd i en så sned parallellogram, att alla höjder kräver förlängning av basen. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    const int b = SH(3, 4);
    // The top side is shifted sideways by s · cos v, which is at least 8 · cos 60° = 4, while the
    // base is at most 4. So no part of the top side stands above the inside of the base. With b =
    // 3, s = 10 and v = 50 the shift is about 6.4. A longer base, a shorter side or a steeper
    // angle could put a height inside the figure.
    const int s = SH(8, 12);
    int v = SH(45, 60);
    // The mirrored angles are 120-135. Their cosine has the same size and the opposite sign, so
    // the shift is as long, but to the other side.
    if (SH(1, 2) == 1) v = 180 - v;
    const QString svar = Txt("Exempel på höjder ", NyRad());
    SkrivHöjduppgift(Nr, Txt(svar, "(Här måste basen först förlängas.) ", NyRad()), svar, Txt(b, "£", s, "£", v), 11);
}

void frmArea::Nr36F(Byte, const QString& Parameter, float Bredd) { RitaParallellogram(Parameter, Bredd, false, true); }
void frmArea::Nr36S(Byte, const QString& Parameter, float Bredd) {
    RitaParallellogram(Parameter, Bredd, false, true, true);
}

// --- The rhombus ------------------------------------------------------------

constexpr Uppgiftshuvud kNr45{
    .version = 160721,
    .rubrik = "Romb visas. Namn? ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning = "Figur med romb. Upplysning att alla sidor är lika långa. Ange figurens namn. ",
    .harFigur = true,
};

void frmArea::Nr45(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr45)) return;
    // The question mentions only the equal sides, which a square has too. The angle range in
    // SlumpadRomb keeps the figure from looking like one.
    const QString figur = SlumpadRomb();
    const QString fråga =
        Txt("I den här fyrhörningen är alla sidor lika långa. Vad kallas en sådan figur? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Figuren kallas ÓrombÒ. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
    Plats(Nr).FigurParameter = figur;
}

void frmArea::Nr45F(Byte, const QString& Parameter, float Bredd) { RitaParallellogram(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr46{
    .version = 60,
    .rubrik = "Figuren är en romb. Egenskaper?  ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning = "Figuren är en romb. Beskriv så många egenskaper som möjligt om den. ",
    .harFigur = true,
};

void frmArea::Nr46(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr46)) return;
    const QString figur = SlumpadRomb();
    const QString fråga =
        Txt("Fyrhörningen här är en romb. Beskriv vad du vet som gäller för alla romber. ", NyRad());
    const QString svar = Txt("(Exempel på) ÓSvar:Ò ", "Romben har fyra sidor. ", NyRad(), "Alla sidor är lika långa. ",
                             NyRad(), "Romben har fyra vinklar. ", NyRad(), "Motstående vinklar är lika stora. ",
                             NyRad(), "Summan av de fyra vinklarna är alltid 360°. ", NyRad(),
                             "Romben kan ha två diagonaler, som då skär varandra på mitten. ", NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
    Plats(Nr).FigurParameter = figur;
}

void frmArea::Nr46f(Byte, const QString& Parameter, float Bredd) { RitaParallellogram(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr80{
    .version = 60,
    .rubrik = "Rombens bas o höjd ? ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning = "Figur med romb. Frågan gällar vad som är dess bas och höjd. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr80(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr80)) return;
    const int s = SH(5, 9);
    int v = SH(60, 80);
    if (SH(1, 2) == 1) v = 180 - v;
    const QString svar = Txt("ÓSvar:Ò Vilken sida som helstÒ i romben1 kan väljas som bas. ", NyRad(),
                             "Höjden är sedan en sträcka var som helst vinkelrätt mellan basen (eller basens "
                             "förlängning) och motstående sida. ");
    Uppgiftsplats& p = Plats(Nr);
    // The string has two fields, such as "7£108", not the three that RitaParallellogram reads.
    // Passed on as it is, the angle would be taken for the second side, so Nr80f and Nr80s rebuild
    // it first.
    p.FigurParameter = Txt(s, "£", v);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, QStringLiteral("Vad menas med bas och höjd i en romb? "), svar, svar, 0, 18);
}

// The rhombus of "side£angle" as a parallelogram of two equal sides.
void frmArea::Nr80f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // "7£108" becomes "7£7£108": field 1 serves as both sides and field 2 moves to the place of
    // the angle.
    RitaParallellogram(Txt(d.TalSomByte(1), "£", d.TalSomByte(1), "£", d.TalSomByte(2)), Bredd);
}
void frmArea::Nr80s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // The string is rebuilt just as in Nr80f, so the answer shows the same rhombus; the last two
    // flags add the marked base and the heights.
    RitaParallellogram(Txt(d.TalSomByte(1), "£", d.TalSomByte(1), "£", d.TalSomByte(2)), Bredd, false, true, true);
}

}  // namespace zok
