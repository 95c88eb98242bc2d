// Triangles shown: the name, the properties, base and height (types 47-49),
// and drawing the height onto a marked base (50-53), inside the triangle or
// beyond the end of the base. Figure data "base£left£right[£turn]": whole
// lengths whose ratios shape the triangle, the turn in degrees.

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

#include <cmath>

namespace zok {

// Each entry ties a type number to the method that writes the task, then to the figure for the
// question and the figure for the answer. Types 47 and 56 have no answer figure, and 57-59 have no
// figure at all. The numbers must agree with the methods beside them.
void frmArea::LäggTriangelrutter() {
    using A = frmArea;
    m_rutter.Lägg({47, Metod(this, &A::Nr47), Figur(this, &A::Nr47F)});
    m_rutter.Lägg({48, Metod(this, &A::Nr48), Figur(this, &A::Nr48F), Figur(this, &A::Nr48s)});
    m_rutter.Lägg({49, Metod(this, &A::Nr49), Figur(this, &A::Nr49F), Figur(this, &A::Nr49s)});
    m_rutter.Lägg({50, Metod(this, &A::Nr50), Figur(this, &A::Nr50f), Figur(this, &A::Nr50s)});
    m_rutter.Lägg({51, Metod(this, &A::Nr51), Figur(this, &A::Nr51f), Figur(this, &A::Nr51s)});
    m_rutter.Lägg({52, Metod(this, &A::Nr52), Figur(this, &A::Nr52f), Figur(this, &A::Nr52s)});
    m_rutter.Lägg({53, Metod(this, &A::Nr53), Figur(this, &A::Nr53f), Figur(this, &A::Nr53s)});
    m_rutter.Lägg({54, Metod(this, &A::Nr54), Figur(this, &A::Nr54f), Figur(this, &A::Nr54s)});
    m_rutter.Lägg({55, Metod(this, &A::Nr55), Figur(this, &A::Nr55f), Figur(this, &A::Nr55s)});
    m_rutter.Lägg({56, Metod(this, &A::Nr56), Figur(this, &A::Nr56f)});
    m_rutter.Lägg({57, Metod(this, &A::Nr57)});
    m_rutter.Lägg({58, Metod(this, &A::Nr58)});
    m_rutter.Lägg({59, Metod(this, &A::Nr59)});
}

namespace {

// Base 7-10 and two different sides 6-8: both base angles acute.
QString SpetsigTriangel() {
    const int bas = SH(7, 10);
    // The two sides add up to at least 13 against a base of at most 10, so the lengths always form
    // a triangle. The foot of the height falls inside the base. The apex can still be obtuse, as
    // with 10, 6, 7, where 36 + 49 is less than 100.
    const int vä = SH(6, 8);
    // Excluding the left side keeps the triangle from being isosceles on its base, so the height
    // never lands exactly in the middle.
    const int hö = SH(6, 8, vä);
    return Txt(bas, "£", vä, "£", hö);
}

// The triangle of the figure data with the base on its middle marked " bas "
// (med bas), the height from the apex with " höjd " (med höjd), turned by
// field 4 (vriden).
void RitaTriangel(const QString& Parameter, float Bredd, bool vriden, bool bas, bool höjd) {
    const Figurdata d(Parameter);
    // Field 4 exists only in the strings made for turned triangles, so it is read only when vriden
    // is set. The flag must therefore match the one that was used when the string was made.
    const double vrid = vriden ? d.TalSomHeltal(4) : 0;
    // höjd controls both the line and its label, so one cannot appear without the other. The base
    // label depends on bas alone, which lets a question mark the base while the height is still
    // hidden.
    UTGeometri().Triangel(Bredd, d.TalSomByte(1), d.TalSomByte(2), d.TalSomByte(3), vrid, {}, {}, {}, {}, {}, {},
                          bas ? QStringLiteral(" bas ") : QString(), {}, {}, false, false, höjd, false, false, false,
                          {}, {}, {}, {}, {}, höjd ? QStringLiteral(" höjd ") : QString());
}

// The texts and figure data of 47-49.
void SkrivTriangelbegrepp(Byte Nr, const char* fråga, const QString& svar, bool svarsfigur) {
    // The triangle is drawn at random once and stored as text. The question and the answer figure
    // then read the same lengths, and they differ only in what is marked on them.
    const QString figur = SpetsigTriangel();
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = figur;
    // With svarsfigur false the slot's answer data is left untouched. Type 47 uses this, matching
    // its entry in LäggTriangelrutter, which has only a question figure.
    if (svarsfigur) p.FigurParameterSvar = figur;
    SkrivUppgift(Nr, QString::fromUtf8(fråga), svar, svar, 0, 19);
}

}  // namespace

constexpr Uppgiftshuvud kNr47{
    .version = 60,
    .rubrik = "Triangel visas. Namn ?  ",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "Figur med triangel. Ange figurens namn. ",
    .harFigur = true,
};

void frmArea::Nr47(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr47)) return;
    SkrivTriangelbegrepp(Nr, "Vad kallas en sådan här figur? ", Txt("ÓSvar:Ò Figuren kallas ÓtriangelÒ. ", NyRad()),
                         false);
}

void frmArea::Nr47F(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, false, false); }

constexpr Uppgiftshuvud kNr48{
    .version = 60,
    .rubrik = "Triangel visas. Beskriv egenskaper ",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "Figuren är ett triangel. Beskriv så många egenskaper som möjligt om den. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr48(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr48)) return;
    const QString svar = Txt("(Exempel på) ÓSvar:Ò ", "Trianglar har tre sidor. ", NyRad(), "Trianglar har tre vinklar. ",
                             NyRad(), "Summan av de tre vinklarna är alltid 180°. ", NyRad(),
                             "Trianglar kan ha tre höjder. ", NyRad(), "De tre höjderna har en punkt gemensam. ", NyRad());
    // The final true stores the triangle for the answer too, where Nr48s adds the base and height
    // that the answer text speaks of. Nr49 works in the same way.
    SkrivTriangelbegrepp(Nr, "Figuren är en triangel. Beskriv vad du vet som gäller för alla trianglar.  ", svar, true);
}

void frmArea::Nr48F(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, false, false); }
void frmArea::Nr48s(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, true, true); }

constexpr Uppgiftshuvud kNr49{
    .version = 60,
    .rubrik = "Beskriv bas och höjd i triangel",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "Vad menas menas med bas och höjd i en triangel? ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr49(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr49)) return;
    const QString svar = Txt("ÓSvar:Ò Vilken sida som helst i triangeln kan väljas som bas. ", NyRad(),
                             "När triangeln ´´står´´ på basen, är höjden en sträcka lodrätt ned till basen (eller "
                             "basens förlängning) ",
                             "från triangelns högsta punkt. ");
    SkrivTriangelbegrepp(Nr, "Vad menas med bas och höjd i en triangel? ", svar, true);
}

void frmArea::Nr49F(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, false, false); }
void frmArea::Nr49s(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, true, true); }

// --- Drawing a height --------------------------------------------------------

namespace {

// Inne means that the height meets the base itself, Ute that it meets the extension of the base
// beyond one end.
enum class Höjdläge { Inne, Ute };

// The figure data of 50-53: an acute triangle, or base 5 with a short side
// whose angle at the base is obtuse (the long side 1 + round(√(short² + 25))),
// the short side on the left when the coin c is 1; turned with vriden.
QString Höjdtriangel(Höjdläge läge, bool vriden) {
    if (läge == Höjdläge::Inne) {
        const QString t = SpetsigTriangel();
        if (!vriden) return t;
        const int c = SH(1, 2);
        // The turn goes from 45 to 165 degrees in either direction, so the base is never level.
        // The result is the three lengths plus the turn, for example 9£6£8£-70.
        int vrid = SH(45, 165);
        if (c == 1) vrid = -vrid;
        return Txt(t, "£", vrid);
    }
    const int bas = 5;
    const int c = SH(1, 2);
    const int kort = SH(3, 5);
    // The extra 1 makes the long side longer than a right angle would require, so the angle
    // between base and short side becomes obtuse. Short sides 3, 4, 5 give 7, 7, 8: 49 exceeds 34
    // and 41, and 64 exceeds 50. Each long side is also less than 5 plus the short one, so the
    // triangle closes.
    const int lång = 1 + CInt(std::sqrt(static_cast<double>(kort * kort + 25)));
    // The coin mirrors the triangle. With the short side on the left the height falls beyond the
    // left end of the base, otherwise beyond the right end.
    const QString t = c == 1 ? Txt(bas, "£", kort, "£", lång) : Txt(bas, "£", lång, "£", kort);
    if (!vriden) return t;
    int vrid = SH(15, 165);
    // The coin that placed the short side also sets the direction of the turn, so a short left
    // side always goes with a negative turn, as in 5£3£7£-60. There is no separate draw for the
    // sign.
    if (c == 1) vrid = -vrid;
    return Txt(t, "£", vrid);
}

void SkrivHöjduppgift(Byte Nr, Höjdläge läge, bool vriden, const char* lösning) {
    const QString fråga = QStringLiteral("Rita höjden mot den markerade basen i den här triangeln. ");
    // läge and vriden settle the whole figure, and the result goes unchanged into both slot
    // fields, so that the answer shows the height in the very triangle the pupil was given.
    const QString figur = Höjdtriangel(läge, vriden);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = figur;
    p.FigurParameterSvar = figur;
    // The answer text is empty, since the answer here is a drawing. The s methods supply it, and
    // the solution holds only the remark in brackets.
    SkrivUppgift(Nr, fråga, QString::fromUtf8(lösning), {}, 0, 11);
}

// Shared by types 52 and 53, the two that use Höjdläge::Ute, since the remark applies only when
// the height falls outside the triangle.
constexpr const char* kFörläng = "(Basen måste förlängas, när höjden hamnar utanför triangeln.) ";

}  // namespace

constexpr Uppgiftshuvud kNr50{
    .version = 60,
    .rubrik = "Rita höjd i triangel, vågrät bas ",
    .sökmärken = Sök("s23ytYST", 1, "C"),
    .beskrivning = "Figur med triangel. Rita en höjd mot en utvald vågrät bas. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr50(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr50)) return;
    SkrivHöjduppgift(Nr, Höjdläge::Inne, false,
                     "(Har du inte gradskiva eller vinkelhake, kan du använda hörnet på ett vanligt A4-papper för att "
                     "få vinkeln så nära 90° som möjligt.) ");
}

// The base is marked already in the question, because the task asks for the height towards that
// very side. The s variant differs only in its last flag, which adds the height.
void frmArea::Nr50f(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, true, false); }
void frmArea::Nr50s(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, true, true); }

constexpr Uppgiftshuvud kNr51{
    .version = 60,
    .rubrik = "Rita höjd i triangel, ej vågrät bas ",
    .sökmärken = Sök("s23ytYST", 2, "C"),
    .beskrivning = "Figur med triangel. Rita en höjd mot en utvald bas, som inte är vågrät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr51(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr51)) return;
    // vriden is true here and also in Nr51f and Nr51s. All three must agree: without it in the
    // drawing methods the stored turn would be ignored, and the base would come out level in a
    // task about a base that is not.
    SkrivHöjduppgift(Nr, Höjdläge::Inne, true, "(Triangeln måste inte ritas med basen vågrät nedtill.) ");
}

void frmArea::Nr51f(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, true, true, false); }
void frmArea::Nr51s(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, true, true, true); }

constexpr Uppgiftshuvud kNr52{
    .version = 60,
    .rubrik = "Rita höjd utanför triangel, vågrät bas ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "Figur med triangel. Rita en höjd mot en utvald vågrät bas. Höjden hamnar utanför triangeln. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr52(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr52)) return;
    // With vriden false the string ends after the three lengths, for example 5£7£4, so Nr52f and
    // Nr52s pass false as well and never ask for field 4.
    SkrivHöjduppgift(Nr, Höjdläge::Ute, false, kFörläng);
}

void frmArea::Nr52f(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, true, false); }
void frmArea::Nr52s(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, false, true, true); }

constexpr Uppgiftshuvud kNr53{
    .version = 60,
    .rubrik = "Rita höjd utanför triangel, ej vågrät bas ",
    .sökmärken = Sök("s23ytYST", 4, "C"),
    .beskrivning = "Figur med triangel. Rita en höjd mot en utvald bas, som inte är vågrät. Höjden hamnar utanför "
                   "triangeln. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr53(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr53)) return;
    // This joins both complications: the obtuse triangle from the Ute branch and a turn of 15-165
    // degrees in either direction. The smallest turn is less than the 45 of type 51, but it is
    // never 0, so the base is still not level.
    SkrivHöjduppgift(Nr, Höjdläge::Ute, true, kFörläng);
}

// The third argument must be true so that field 4 is used as the turn. Question and answer are
// turned alike, since both read the same stored string.
void frmArea::Nr53f(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, true, true, false); }
void frmArea::Nr53s(Byte, const QString& Parameter, float Bredd) { RitaTriangel(Parameter, Bredd, true, true, true); }

}  // namespace zok
