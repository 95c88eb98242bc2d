// Concepts of area: what area and a diagonal are (types 1, 2), the rectangle
// and the square with their properties and unit squares (3-8), base and
// height, counting squares and the formula (12-14).

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/geometri.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

namespace zok {

namespace {

// Builds the text of an exercise and draws its figure in two separate steps. An exercise method
// first calls Huvud and returns at once when that gives false; otherwise it picks any random
// values, puts what the drawing needs into the slot's parameter string and hands question,
// solution and answer to SkrivUppgift. The drawing method later gets that string and reads its
// £-separated fields by position, counted from 1, so writing and reading must keep the same order.
// Exercises 3 to 6 store nothing, as their text holds for whatever figure is drawn.
constexpr const char* kNivåer = "s23ytYST";
constexpr double kPi = 3.14159265358979;

// Base and height 5-12 that differ by at least 2 (types 12 and 14).
QString BasOchHöjd() {
    // The three excluded values keep h at least 2 away from b: with b = 8, h can be 5, 6, 10, 11
    // or 12. At the ends of the range an excluded value may lie outside it, as 4 does for b = 5,
    // and then rules nothing out.
    const int b = SH(5, 12);
    const int h = SH(5, 12, b - 1, b, b + 1);
    // Base first, then height: Nr12S and Nr14s read them as fields 1 and 2.
    return Txt(b, "£", h);
}

}  // namespace

// The header is a constant expression, so Sök has to stay usable at compile time.
constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Vad menas med area? ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "En oregelbunden fyrhörning visas. Begreppet polygon introduceras och frågan är vad som menas "
                   "med polygonens area. ",
    .harFigur = true,
};

void frmArea::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // The fourth corner's distance from the centre, 0.75 to 1.00 in steps of 0.01, against 1 for
    // the other three.
    const float r = static_cast<float>(SlumpaHeltal(75, 100, 0)) / 100.0f;
    // The other corners lie at 0, 90 and 180 degrees. An angle from 235 to 305 keeps the fourth
    // corner after them in the turn round the centre, so the outline does not cross itself.
    const float v = GraderTillRad(SlumpaHeltal(235, 305, 0));
    const QString fråga = QStringLiteral(
        "Här ser du en månghörning (polygon). I detta fall är det en fyrhörning. Vad menas med polygonens area? ");
    Plats(Nr).FigurParameter = Txt(Punkttext(r), "£", Punkttext(v));
    const QString svar = Txt("ÓSvar:Ò ", "Med arean menas Óstorleken på området inuti polygonen.Ò ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmArea::Nr1F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata fält(Parameter);
    const double r = fält.Tal(1), v = fält.Tal(2);
    // The turn is the figure's own: the slot holds only the fourth corner.
    const int vrid = SlumpaHeltal(-180, 180, 0);
    // Four pairs of distance and angle in radians, one pair for each corner in order round the
    // centre. Only the last pair comes from the parameter.
    UTGeometri().Fyrhörning(Bredd, vrid, 1, 0, 1, kPi / 2, 1, kPi, r, v);
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Vad är en diagonal? ",
    .sökmärken = Sök(kNivåer, 3, "BT"),
    .beskrivning = "I en fyrhörning visas en diagonal. Frågan gäller vad en sådan sträcka kallas. ",
    .harFigur = true,
};

void frmArea::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    Uppgiftsplats& p = Plats(Nr);
    const int vrid = SlumpaHeltal(-60, 60, 0);
    int a = 0, c = 0;
    // Picks both lengths again until they differ by at least 4: 8 and 11 are thrown away, 8 and 12
    // are kept. Equal parallel sides would turn the trapezium into a parallelogram.
    do {
        a = SlumpaHeltal(8, 15, 0);
        c = SlumpaHeltal(8, 15, 0);
    } while (std::abs(a - c) <= 3);
    const int h = SlumpaHeltal(6, 12, 0);
    int w = SlumpaHeltal(45, 75, 0);
    // Half of the exercises get a negative value, so the fourth field runs from 45 to 75 with
    // either sign.
    if (SlumpaHeltal(1, 2, 0) == 1) w = -w;
    const QString fråga =
        QStringLiteral("Vad kallas en sträcka (här AB), som går mellan två hörn i en polygon (månghörning)? ");
    const QString svar = QStringLiteral("ÓSvar: Ò En sträcka mellan två hörn genom en polygon kallas ÓdiagonalÒ. ");
    // Nr2f passes the five fields on in this order. The turn is stored here, unlike in exercise 1,
    // so it stays the same each time the figure is drawn.
    p.FigurParameter = Txt(a, "£", c, "£", h, "£", w, "£", vrid);
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmArea::Nr2f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata fält(Parameter);
    // The labels A and B belong to the question, which speaks of the line AB; changing one means
    // changing the other.
    UTGeometri().ParallellTrapets(Bredd, fält.Tal(1), fält.Tal(2), fält.Tal(3), fält.Tal(4), fält.TalSomHeltal(5),
                                  QStringLiteral("A"), {}, QStringLiteral("B"), {}, {}, {}, {}, {}, false, false,
                                  false, false, {}, {}, {}, {}, {}, {}, {}, {}, true);
}

// --- Rectangles and squares --------------------------------------------------

constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Rektangel visas. Namn? ",
    .sökmärken = Sök(kNivåer, 1, "BT"),
    .beskrivning = "En rektangel visas och beskrivs. Vad heter figuren? ",
    .harFigur = true,
};

// The question states both opposite sides equal and right angles, which fits any proportions Nr3f
// may choose. The same text serves as solution and answer.
void frmArea::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const QString fråga = Txt("I den här fyrhörningen är motstående sidor lika långa och alla vinklar räta. Vad "
                              "kallas en sådan figur? ",
                              NyRad());
    const QString svar = Txt("ÓSvar:Ò Figuren kallas ÓrektangelÒ. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// A rectangle that is never a square, its proportions drawn at each drawing.
static void SlumpadRektangel(float Bredd) {
    const int h = SH(3, 8);
    int b = 0;
    // Each height from 3 to 8 has some width in the same range at least 2 away, so the loop can
    // end: for h = 5 the choices are 3, 7 and 8.
    do b = SH(3, 8);
    while (std::abs(b - h) < 2);
    UTGeometri().Rektangel(Bredd, b, h, 0);
}

// The parameter is ignored, so two drawings of the same exercise can show different rectangles.
void frmArea::Nr3f(Byte, const QString&, float Bredd) { SlumpadRektangel(Bredd); }

constexpr Uppgiftshuvud kNr4{
    .version = 160709,
    .rubrik = "Rektangel visas. Beskriv egenskaper ",
    .sökmärken = Sök(kNivåer, 2, "BT"),
    .beskrivning = "Figuren är en rektangel. Beskriv så många egenskaper som möjligt om den. ",
    .harFigur = true,
};

// Fixed text without random values: the answer lists what holds for all rectangles and must not
// mention anything that depends on the proportions drawn.
void frmArea::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const QString fråga =
        Txt("Polygonen här är en rektangel. Beskriv vad du vet som gäller för alla rektanglar. ", NyRad());
    const QString svar = Txt("(Exempel på) ÓSvar:Ò ", " Rektanglar har fyra räta vinklar. ", NyRad(),
                             " Rektanglar har fyra sidor. ", NyRad(), "Motstående sidor är lika långa. ", NyRad(),
                             "Rektanglar kan ha två diagonaler, som då är lika långa och skär varandra på mitten. ",
                             NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// Uses the same helper as exercise 3. Keeping squares out matters here too, since a square has
// properties that the answer does not list, such as four equal sides.
void frmArea::Nr4F(Byte, const QString&, float Bredd) { SlumpadRektangel(Bredd); }

constexpr Uppgiftshuvud kNr5{
    .version = 60,
    .rubrik = "Kvadrat visas. Namn?",
    .sökmärken = Sök(kNivåer, 1, "BCT"),
    .beskrivning = "En kvadrat visas och beskrivs. Vad heter figuren? ",
    .harFigur = true,
};

// Both conditions in the question are needed: four equal sides alone would also fit a rhombus, and
// right angles alone any rectangle.
void frmArea::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString fråga = Txt(
        "I den här fyrhörningen är alla sidor lika långa och alla vinklar räta. Vad kallas en sådan figur? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Figuren kallas ÓkvadratÒ. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
}

// A square, without labels or with "1 unit" on each side.
static void Kvadrat(float Bredd, const QString& sidtext) {
    // The 5s only make the sides equal and are no measure shown to the reader: exercises 7 and 8
    // label this same square with 1 and a unit. One text goes to all four sides, so the labels
    // cannot disagree.
    UTGeometri().Rektangel(Bredd, 5, 5, 0, {}, {}, {}, {}, sidtext, sidtext, sidtext, sidtext);
}

void frmArea::Nr5F(Byte, const QString&, float BreddIn) { Kvadrat(BreddIn, {}); }

constexpr Uppgiftshuvud kNr6{
    .version = 60,
    .rubrik = "Kvadrat visas. Beskriv egenskaper ",
    .sökmärken = Sök(kNivåer, 2, "BCT"),
    .beskrivning = "Figuren är en kvadrat. Beskriva så många egenskaper som möjligt om den. ",
    .harFigur = true,
};

void frmArea::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString fråga =
        Txt("Polygonen här är en kvadrat. Beskriv vad du vet som gäller för alla kvadrater.", NyRad());
    const QString svar = Txt("ÓSvar:Ò", " Alla vinklar i kvadrater är räta. ", NyRad(), "Alla sidor är lika långa. ",
                             NyRad(), "En kvadrat kan ha två diagonaler. ", NyRad(),
                             "Diagonalerna är i så fall lika långa. ", NyRad(), "Diagonalerna skär varandra på mitten. ",
                             NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
}

// Same unlabelled square as in exercise 5; only the question differs.
void frmArea::Nr6F(Byte, const QString&, float BreddIn) { Kvadrat(BreddIn, {}); }

constexpr Uppgiftshuvud kNr7{
    .version = 60,
    .rubrik = "Kvadrat med sidlängd 1 m.  Area?  ",
    .sökmärken = Sök(kNivåer, 2, "BCTE"),
    .beskrivning = "Figuren visar en kvadrat med sidlängden 1 m. Förstå begreppet kvdratmeter och skrivsättet m² "
                   "för area. ",
    .harFigur = true,
};

void frmArea::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString fråga =
        Txt("I den här kvadraten är alla sidorna 1 m. Hur stor är kvadratens area? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #Arean ärÓ 1 kvadratmeterÒ#  ", NyRad());
    // The solution repeats the answer and then adds the short way of writing the unit, so a change
    // to svar shows up in both texts.
    const QString lösning =
        Txt(svar, "(1 kvadratmeter kan kortare skrivas 1 m². Hade alla sidorna varit t.ex. 1 dm skulle arean varit "
                  "en kvadratdecimeter som kan skrivas #1 dm².)# ");
    // Only the unit is stored. Nr7F sets the 1 in front, which gives " 1 m " on each side.
    Plats(Nr).FigurParameter = QStringLiteral("m");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

void frmArea::Nr7F(Byte, const QString& Parameter, float BreddIn) {
    Kvadrat(BreddIn, Txt(" 1 ", Parameter, " "));
}

constexpr Uppgiftshuvud kNr8{
    .version = 60,
    .rubrik = "Kvadrat med sidan 1 km/dm/cm/mm.  Area?  ",
    .sökmärken = Sök(kNivåer, 2, "BCTE"),
    .beskrivning = "Figuren visar en kvadrat med sidlängden 1 km / dm / cm / mm. Förstå begreppet kvadrat...  och "
                   "skrivsättet ² för area. ",
    .harFigur = true,
};

void frmArea::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // Both arrays are read with the same index k, so their order must match: k = 2 gives cm in the
    // question and cm² (kvadratcentimeter) in the answer. The metre is the unit of exercise 7.
    static const char* const enhet[] = {"km", "dm", "cm", "mm"};
    // The millimetre entry has no blank at its end.
    static const char* const kvadrat[] = {"km² (kvadratkilometer) ", "dm² (kvadratdecimeter) ",
                                          "cm² (kvadratcentimeter) ", "mm² (kvadratmillimeter)"};
    // SH counts from 1 to 4 and the arrays from 0, hence the subtraction.
    const int k = SH(1, 4) - 1;
    const QString fråga =
        Txt("I den här kvadraten är alla sidorna 1 ", enhet[k], ". Hur stor är kvadratens area? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Arean är #Ó1 ", kvadrat[k], "Ò# ", NyRad());
    // The drawn labels must show the unit named in the question, so the chosen one is handed on
    // instead of being picked again in Nr8F.
    Plats(Nr).FigurParameter = QString::fromUtf8(enhet[k]);
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
}

void frmArea::Nr8F(Byte, const QString& Parameter, float BreddIn) {
    Kvadrat(BreddIn, Txt(" 1 ", Parameter, " "));
}

// --- Base and height, counting squares, the formula -----------------------------

constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Bas och höjd i en rektangel? ",
    .sökmärken = Sök(kNivåer, 1, "BDT"),
    .beskrivning = "Vad menas med bas och höjd i en rektangel?  ",
    .harSvarsfigur = true,
};

void frmArea::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const QString fråga = QStringLiteral("Vad menas med bas och höjd i en rektangel? ");
    // Passed both as solution and as answer, since there is no shorter answer to give.
    const QString lösning =
        Txt("ÓSvar: Vilken sida som helstÒ i rektangeln kan väljas som bas. ", NyRad(),
            "Rektangeln ´´ställs´´ på basen. ", NyRad(),
            "Eftersom höjden är en sträcka från högsta punkten vinkelrätt ned till basen, ",
            " är sedan tex båda lodräta sidorna höjder. ");
    // Stored for the answer's figure, not the question's: a rectangle already marked with base and
    // height would give the answer away.
    Plats(Nr).FigurParameterSvar = BasOchHöjd();
    SkrivUppgift(Nr, fråga, lösning, lösning, 1, 18);
}

void frmArea::Nr12S(Byte, const QString& Parameter, float Bredd) {
    const Figurdata fält(Parameter);
    const QString höjd = QStringLiteral("höjd");
    // "höjd" stands on two sides and "bas" on one, to agree with the solution's words that both
    // vertical sides are heights.
    UTGeometri().Rektangel(Bredd, fält.TalSomByte(1), fält.TalSomByte(2), 0, {}, {}, {}, {}, höjd, {}, höjd,
                           QStringLiteral(" bas "));
}

constexpr Uppgiftshuvud kNr13{
    .version = 60,
    .rubrik = "Ber. A på rektangel delad i kvadrater ",
    .sökmärken = Sök(kNivåer, 1, "C"),
    .beskrivning = "En rektangel är indelad i hela kvadrater med känd sidlängd.  Beräkna rektangelns area. ",
    .harFigur = true,
};

void frmArea::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    // The lengths carry a blank in front and the areas do not, so the question joins "1" directly
    // to the unit while the answer adds its own blank.
    static const char* const längd[] = {" m", " dm", " cm", " mm"};
    static const char* const yta[] = {"m²", "dm²", "cm²", "mm²"};
    const int k = SH(1, 4) - 1;
    const QString fråga = Txt("Varje liten ruta är en kvadrat med sidlängden #1", längd[k],
                              ".#  Hur stor är arean på hela rektangeln?  ", NyRad());
    const int r = SH(5, 13);
    // Leaving out r means that the rectangle is never a square, and that m and M below always
    // differ.
    const int c = SH(5, 13, r);
    Plats(Nr).FigurParameter = Txt(Punkttext(r), "£", Punkttext(c));
    // The solution names the smaller number as the rows, whichever was picked first. With r = 9
    // and c = 6 it reads 6 rows of 9 squares, 6 · 9 = 54; the area is the same in either order.
    const int m = std::min(r, c), M = std::max(r, c), p = r * c;
    const QString svar = Txt("ÓSvar:Ò Rektangelns area är #Ó", p, " ", yta[k], "Ò.# ", NyRad());
    const QString lösning =
        Txt("(", m, " rader med ", M, " kvadrater i varje) ", NyRad(), "#", m, " · ", M, " = ", p, "#", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmArea::Nr13F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata fält(Parameter);
    // Fields 1 and 2 are the two counts used in the solution, so the squares in the figure add up
    // to the stated area. Both are at most 13 and fit a byte.
    UTGeometri().Rutnät(Bredd, fält.TalSomByte(1), fält.TalSomByte(2));
}

constexpr Uppgiftshuvud kNr14{
    .version = 60,
    .rubrik = "HUR beräkna arean på en rektangel? ",
    .sökmärken = Sök(kNivåer, 2, "BC"),
    .beskrivning = "Frågan är HUR man räknar ut arean på en rektangel d.v.s.formeln?  ",
    .harSvarsfigur = true,
};

void frmArea::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const QString fråga = QStringLiteral("Hur räknar man ut arean på en rektangel? ");
    const QString svar =
        Txt("ÓSvar: Ò Arean A = b · h (´´Óbasen gånger höjdenÒ´´ dvs längden gånger bredden). ", NyRad());
    // Here the answer comes first and the explanation after it, in contrast to exercise 13, where
    // the calculation leads up to the answer.
    const QString lösning = Txt(svar, "(Area är hur många ´´enhetskvadrater´´, som ryms i figuren.  ",
                                "För rektangeln antal rader gånger antal enhetskvadrater per rad) ");
    // The figure goes with the answer, as in exercise 12, because its labels show what the formula
    // multiplies.
    Plats(Nr).FigurParameterSvar = BasOchHöjd();
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmArea::Nr14s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata fält(Parameter);
    // Drawn as a grid and not as a plain rectangle, so that the unit squares the solution speaks
    // of can be counted.
    UTGeometri().Rutnät(Bredd, fält.TalSomByte(1), fält.TalSomByte(2), {}, QStringLiteral("höjd"),
                        QStringLiteral(" bas "));
}

}  // namespace zok
