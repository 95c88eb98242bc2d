/*
 * Builds exercises on the volume of cuboids, cylinders, cones and spheres, with question, worked
 * solution, short answer and figures. The constructor ties an exercise number to a text method
 * and, where there is one, a figure method for the question and one for the answer. A text method
 * draws its random numbers, writes what the drawing needs as a £-separated string into the
 * exercise's place and hands the texts to SkrivUppgift. A figure method later splits that string
 * with Figurdata and draws through UTVolymKroppar. The string carries the drawn numbers from text
 * to picture, so the field order must be the same in the method that writes it and the method that
 * reads it.
 */
#include "topics/geometrirymd/geometrirymd.h"

#include "core/figurdata.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utvolymkroppar.h"
#include "topics/geometrirymd/exakt.h"

#include <cmath>
#include <numbers>

namespace zok {

namespace {

constexpr const char* kNivå = "s23ytSYTEN";

// The two closing flags go with the figures: the first with a figure to the question, the second
// with one to the answer. Exercise 1 sets the first, exercise 2 the second and exercise 5 both, in
// step with the figure methods in the route table and with which of FigurParameter and
// FigurParameterSvar gets filled.
constexpr Uppgiftshuvud kNr1{60, "Begreppen rätblock och volym ", Sök(kNivå, 4, "BT"), false,
                             "Ett rätblock visas. Dels frågas om namnet på kroppen. Dels frågas om vad som menas "
                             "med dess volym. ",
                             true, false};
constexpr Uppgiftshuvud kNr2{60, "Rätblockets hörn, sidoytor och kantlinjer ", Sök(kNivå, 2, "BT"), false,
                             "I slumpad ordning frågas efter antalet hörn, sidoytor och kantlinjer på ett "
                             "rätblock. ",
                             false, true};
constexpr Uppgiftshuvud kNr3{60, "Rita ett rätblock uppifrån", Sök(kNivå, 2, "C"), false,
                             "Visar i facit en enkel metod att skissa ett rätblock utan att strecka osynliga "
                             "kantlinjer. ",
                             false, true};
constexpr Uppgiftshuvud kNr4{60, "Rita ett rätblock underifrån", Sök(kNivå, 2, "C"), false,
                             "I facit  visas rätblocket sett underifrån från ena sidan. Texten talar om hur man "
                             "får det att ses från andra hållet i sidled. ",
                             false, true};
constexpr Uppgiftshuvud kNr5{60, "Strecka osynliga kantlinjer ", Sök(kNivå, 3, "C"), false,
                             "Ett ritat rätblock skall kompletteras med streckning av de ´´osynliga´´ "
                             "kantlinjerna. ",
                             true, true};

// A cuboid of random proportions seen from above or below and from either
// side (exercises 1 and 2): base, height and depth 5 to 8, the base and the
// height at least 2 apart, and the two viewing angles.
QString SlumpatRätblock() {
    const int a = SH(5, 8);
    // The values after the range are left out of the draw. Something remains for any a from 5 to
    // 8: a = 5 leaves 7 and 8, a = 6 leaves just 8, a = 7 leaves just 5 and a = 8 leaves 5 and 6.
    // Widening the forbidden band by one would leave nothing for 6 or 7.
    const int b = SH(5, 8, a - 1, a, a + 1);
    const int c = SH(5, 8);
    // Positive is seen from above and negative from below. The two ranges leave out the angles
    // around zero, where the top or the bottom would be seen edge-on and the body would look like
    // a flat rectangle. The sideways angle below is split for the same reason.
    const int upp = SH(1, 2) == 1 ? SH(10, 30) : SH(-30, -15);
    const int sida = SH(1, 2) == 1 ? SH(10, 25) : SH(-30, -20);
    // The fields are counted from 1 by the reader, so this order is what RitaSlumpatRätblock picks
    // up as Tal(1) to Tal(5): base, height, depth, angle upwards, angle sideways.
    return Txt(a, "£", b, "£", c, "£", upp, "£", sida);
}

// Serves the question figure of exercise 1 and the answer figure of exercise 2, which both store
// the string of SlumpatRätblock.
void RitaSlumpatRätblock(const QString& Parameter, float Bredd) {
    // Must stay a named local: it then lives until the function returns and so spans the whole
    // drawing, while an unnamed temporary would end at the semicolon. The other figure methods
    // begin in the same way.
    SparatLäge läge;
    const Figurdata d(Parameter);
    UTVolymKroppar().Rätblock(Bredd, d.Tal(1), d.Tal(2), d.Tal(3), d.Tal(4), d.Tal(5), 100, false);
}

// Length and height 2 to 5 and a depth 4 to 6, all three different.
struct Mått {
    int L = 0, H = 0, D = 0;
};
// The depth is drawn last because its range is the narrowest. Length and height can take at most
// two of 4, 5 and 6 from it, so one value is left even in the tightest case: L = 4 and H = 5 give
// D = 6.
Mått DraMått() {
    Mått m;
    m.L = SH(2, 5);
    m.H = SH(2, 5, m.L);
    m.D = SH(4, 6, m.L, m.H);
    return m;
}

// The sentence is left open on purpose. It ends after \"sett \" and its fifth # has no partner
// yet; exercises 3 and 4 add \"snett uppifrån.# \" or \"snett underifrån.# \", which finishes the
// sentence and closes the pair. A new caller must do the same.
QString Måtten(const Mått& m) {
    return Txt("Rita ett rätblock med längden #", m.L, " cm,# höjden #", m.H, " cm# och djupet #", m.D, " cm sett ");
}

// The cuboid of a figure string L£H£D£V on squared paper.
struct RutRätblock {
    double L, H, D, V;
    // Reads four fields, but exercise 3 writes just three of them. Its figure method therefore
    // passes view 1 as a constant and must not rely on V.
    explicit RutRätblock(const QString& Parameter) {
        const Figurdata d(Parameter);
        L = d.TalSomByte(1);
        H = d.TalSomByte(2);
        D = d.TalSomByte(3);
        V = d.TalSomByte(4);
    }
};

// The hidden corner of view V and the three edges that meet there.
struct DoldaKanter {
    // P1 and P2 are the corners where the first two dashed lines start, one horizontal and one
    // vertical. They meet in the hidden corner P3, and kant is the third edge, from P3 to the
    // front corner it belongs to.
    const char *P1, *P2, *P3, *kant;
};
// Indexed with the view minus one. View 1 is the first row: horizontally from H and vertically
// from F gives G, and then the edge CG is dashed. The letters follow the labels that Nr5s draws, A
// to D and then E to H, so the two must be changed together.
constexpr DoldaKanter kDolda[4] = {
    {"H", "F", "G", "CG"}, {"G", "E", "H", "DH"}, {"F", "H", "E", "AE"}, {"E", "G", "F", "BF"}};

constexpr Uppgiftshuvud kNr6{60, "Enheten kubik... ", Sök(kNivå, 2, "BTE"), false,
                             "En kub ritas med volymen antingen 1 cm³, 1dm³ eller 1 m³. Frågor på vad den ritade "
                             "figuren heter och dess volym. Övriga enheter nämns i facit. ",
                             true, false};
constexpr Uppgiftshuvud kNr7{60, "Räkna småkuber i ett rätblock ", Sök(kNivå, 2, "CE"), false,
                             "Antalet småkuber fås genom att man först i ett lager räknar antal i en rad och "
                             "multiplicerar med antalet rader. Därefter multiplicerar med antalet lager. ",
                             true, false};
constexpr Uppgiftshuvud kNr8{60, "1 m³ = 1000 dm³.   1 dm³ = 1000 ... ", Sök(kNivå, 2, "CE"), false,
                             "En figur visas, varur man kan inse att 1 m³ eller  1 dm³ eller  1 cm³ = 1000 ...  ",
                             true, false};
constexpr Uppgiftshuvud kNr9{60, "Omvandla mindre enheter till större ", Sök(kNivå, 4, "CE"), false,
                             "Omvandling av enheter för volym från mindre till större. Fem uppgifter med stegrad "
                             "svårighetsgrad. "};
constexpr Uppgiftshuvud kNr10{60, "Omvandla större enheter till mindre ", Sök(kNivå, 4, "CE"), false,
                              "Omvandling av enheter för volym från större till mindre. Fem uppgifter med stegrad "
                              "svårighetsgrad. "};

// The cubic units of conversion type 1 to 3, larger and smaller.
constexpr const char* kStörre[4] = {"", "cm³", "dm³", "m³"};
// Paired by index with the larger units above, one step of 1000 apart: type 2 is dm³ and cm³.
// Index 0 is an empty filler, since the types are drawn from 1 to 3.
constexpr const char* kMindre[4] = {"", "mm³", "cm³", "dm³"};

// A whole number from låg to hög that is no multiple of ten.
int InteTiotal(int låg, int hög) {
    // Redraws until the last digit is not zero, so that a division by 10 or 100 keeps its last
    // decimal: 47 becomes 4,7, whereas 40 would become a plain 4. The range must hold at least one
    // number that is not a multiple of ten, or the loop would not end.
    int v = SH(låg, hög);
    while (v % 10 == 0) v = SH(låg, hög);
    return v;
}

// Types of the items of exercises 9 and 10: the first three use the three
// unit pairs once each.
void TreOlikaTyper(int* typ) {
    // Fills the first three places of the array, which must have room for them, with 1, 2 and 3 in
    // random order. The second draw leaves out the first value and the third leaves out both, so a
    // single value remains for the last place.
    typ[0] = SH(1, 3);
    typ[1] = SH(1, 3, typ[0]);
    typ[2] = SH(1, 3, typ[0], typ[1]);
}

constexpr Uppgiftshuvud kNr11{60, "Hur beräkna volymen på ett rätblock? ", Sök(kNivå, 3, "C"), false,
                              "Frågan är först HUR man räknar ut volymen på ett rätblock. Tillämpning på ett "
                              "´´enkelt´´ rätblock, där facit visar med uppdelning i enhetskuber. ",
                              true, true};
constexpr Uppgiftshuvud kNr12{60, "Beräkna V på rätblock, heltal, figur ", Sök(kNivå, 3, "C"), false,
                              "Beräkna volymen på ett rätblock.  Måtten visas i figuren. Heltal, alla i samma "
                              "enhet. ",
                              true, false};
constexpr Uppgiftshuvud kNr13{60, "Ber V på rätblock, heltal, ej figur ", Sök(kNivå, 3, "C"), false,
                              "Beräkna volymen på ett rätblock.  Måtten i heltal, samma enhet, ingen figur. "};
constexpr Uppgiftshuvud kNr14{61, "Ber V på rätblock, decimaltal, ej figur ", Sök(kNivå, 4, "C"), true,
                              "Beräkna volymen på ett rätblock.  Måtten i decimaltal, samma enhet, ingen figur. "};
constexpr Uppgiftshuvud kNr15{61, "Ber V på rätbl, dectal, ej fig, bland enh ", Sök(kNivå, 5, "C"), true,
                              "Beräkna volymen på ett rätblock. Längder i decimaltal. Olika enheter på måtten. "
                              "Ingen figur. "};

// The unit carries its own leading space, so callers put it straight after the number without
// adding one. Choice 3 falls into the default branch, as would a number outside 1 to 3.
QString Längdenhet(int val) {
    switch (val) {
    case 1: return QStringLiteral(" cm");
    case 2: return QStringLiteral(" dm");
    default: return QStringLiteral(" m");
    }
}

// Length, width and height of exercises 11 to 13: pairwise different, the
// width at most 5.
struct Rätblocksmått {
    // enhet holds the length unit with its leading space; texts that need the cubic unit add ³
    // after it. The largest volume the draw can give is 7 · 5 · 6 = 210.
    int l = 0, b = 0, h = 0;
    QString enhet;
    int V() const { return l * b * h; }
};
// The order matters: the width avoids the length, and the height avoids both. At least two of 3 to
// 5 remain for the width and three of 3 to 7 for the height, so no draw runs out of values.
Rätblocksmått DraRätblocksmått() {
    Rätblocksmått m;
    m.enhet = Längdenhet(SH(1, 3));
    m.l = SH(3, 7);
    m.b = SH(3, 5, m.l);
    m.h = SH(3, 7, m.l, m.b);
    return m;
}

// A cuboid with its length, height and depth on three edges that the view
// shows: 1 from above right, 2 above left, 3 below left, 4 below right.
void RitaMättRätblock(float Bredd, int l, int b, int h, const QString& enhet, int vy) {
    // The width b is drawn as the depth of the body, hence its label is D. The blanks around the
    // texts keep the numbers away from the edge lines.
    const QString L = Txt(" ", l, enhet, " "), H = Txt(" ", h, enhet, " "), D = Txt(" ", b, enhet, " ");
    const QString tom;
    const bool uppe = vy == 1 || vy == 2, höger = vy == 1 || vy == 4;
    // Edges 12 23 34 14 15 26 37 48.
    QString k[8];
    // The three labels land on edges that meet in the corner with the same number as the view.
    // View 1 uses 12, 14 and 15, view 2 uses 12, 23 and 26, view 3 uses 34, 23 and 37, and view 4
    // uses 34, 14 and 48. Other edge texts stay empty.
    k[uppe ? 0 : 2] = L;
    k[höger ? 3 : 1] = H;
    k[vy == 1 ? 4 : vy == 2 ? 5 : vy == 3 ? 6 : 7] = D;
    // The drawing takes length, height and depth, so h comes before b here although the parameters
    // of this function have them the other way round. The signs of the two angles follow the view:
    // positive upwards for 1 and 2, positive sideways for 1 and 4.
    UTVolymKroppar().Rätblock(Bredd, l, h, b, uppe ? 20 : -20, vy == 1 ? 22 : vy == 4 ? 20 : -22, 80, false, 0, tom,
                              tom, tom, tom, tom, tom, tom, tom, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7]);
}

constexpr Uppgiftshuvud kNr16{61, "Cylinderns utseende och namn ", Sök(kNivå, 2, "BT"), false,
                              "En rak cylinder visas i figur. Fråga är vad föremålet kallas och formen på dess "
                              "botten.  ",
                              true, false};
constexpr Uppgiftshuvud kNr17{61, "Formeln för cylinderns volym? ", Sök(kNivå, 4, "CD"), false,
                              "Frågan är, hur formeln för cylinderns volym ser ut. "};
constexpr Uppgiftshuvud kNr18{61, "Vol på rak cyl. BottenA och höjd givna ", Sök(kNivå, 4, "C"), false,
                              "Beräkna volymen på en rak cylinder. Höjd och bottenarea givna i heltal. Ingen figur. "
                              "Inga enhetsomvandlingar.  "};
constexpr Uppgiftshuvud kNr19{61, "Vol på rak cyl. Radie och höjd givna. ", Sök(kNivå, 5, "C"), true,
                              "Figur med en rak cylinder. Höjd och bottenradie angivna i heltal. Inga "
                              "enhetsomvandlingar. ",
                              true, false};
constexpr Uppgiftshuvud kNr20{61, "Konens utseende och namn ", Sök(kNivå, 3, "BT"), false,
                              "En rak kon visas i figur. Frågan är vad föremålet kallas och formen på dess botten.  ",
                              true, true};
constexpr Uppgiftshuvud kNr21{61, "Formeln för konens volym? ", Sök(kNivå, 4, "C"), false,
                              "Frågan är, hur formeln för konens volym ser ut. "};
constexpr Uppgiftshuvud kNr22{61, "Vol. på rak kon. Bottenarea och höjd givna ", Sök(kNivå, 4, "C"), false,
                              "Beräkna volymen på en rak kon. Höjd och bottenarea givna i heltal. Ingen figur. Inga "
                              "enhetsomvandlingar.  "};
constexpr Uppgiftshuvud kNr23{61, "Vol på rak kon. Radie och höjd givna.  ", Sök(kNivå, 5, "C"), true,
                              "Figur med en rak kon. Höjd och bottenradie angivna. Inga enhetsomvandlingar. ", true,
                              false};
constexpr Uppgiftshuvud kNr24{61, "Klotets utseende och namn ", Sök(kNivå, 5, "BT"), false,
                              "Klotet visas och dess namn efterfrågas.  ", true, false};
constexpr Uppgiftshuvud kNr25{61, "Hur få volymen på ett klot? ", Sök(kNivå, 6, "C"), false,
                              "Hur lyder formeln för volymen på ett klot? ", true, false};
constexpr Uppgiftshuvud kNr26{61, "Klotets radie = 3 cm. Beräkna volymen. ", Sök(kNivå, 6, "C"), true,
                              "Radien är delbar med3 (så att bråket går att förkorta med 3). Klotets volym skall "
                              "beräknas. "};

// k pi rounded to a whole number, with the full pi.
long long PiGånger(long long k) { return std::llround(static_cast<double>(k) * std::numbers::pi); }

// " cm" for choice 2 and " dm" for 3 (exercises 19, 23 and 26).
QString CmEllerDm(int val) { return val == 2 ? QStringLiteral(" cm") : QStringLiteral(" dm"); }

}  // namespace

// Fills the two route tables, which bind the methods to this object, so the order of the rows does
// not decide which number a method answers to.
frmGeometriRymd::frmGeometriRymd() {
    using P = frmGeometriRymd;
    // A figure request for a type without figure methods does nothing.
    m_figurBaraMedFigurmetod = true;
    // A row holds the number, the text method, the question figure and the answer figure.
    // Exercises 2 to 4 have an empty third place since their picture belongs to the answer; moving
    // it there would show the solution with the question. Exercises 24 and 25 share one figure
    // method, and 28 to 30 share one text method but have figures of their own.
    m_rutter = Ruttabell({
        {1, Metod(this, &P::Nr1), Figur(this, &P::Nr1F)},
        {2, Metod(this, &P::Nr2), {}, Figur(this, &P::Nr2s)},
        {3, Metod(this, &P::Nr3), {}, Figur(this, &P::Nr3s)},
        {4, Metod(this, &P::Nr4), {}, Figur(this, &P::Nr4s)},
        {5, Metod(this, &P::Nr5), Figur(this, &P::Nr5F), Figur(this, &P::Nr5s)},
        {6, Metod(this, &P::Nr6), Figur(this, &P::Nr6F)},
        {7, Metod(this, &P::Nr7), Figur(this, &P::Nr7F)},
        {8, Metod(this, &P::Nr8), Figur(this, &P::Nr8F)},
        {9, Metod(this, &P::Nr9)},
        {10, Metod(this, &P::Nr10)},
        {11, Metod(this, &P::Nr11), Figur(this, &P::Nr11F), Figur(this, &P::Nr11s)},
        {12, Metod(this, &P::Nr12), Figur(this, &P::Nr12F)},
        {13, Metod(this, &P::Nr13)},
        {14, Metod(this, &P::Nr14)},
        {15, Metod(this, &P::Nr15)},
        {16, Metod(this, &P::Nr16), Figur(this, &P::Nr16F)},
        {17, Metod(this, &P::Nr17), Figur(this, &P::Nr17F)},
        {18, Metod(this, &P::Nr18)},
        {19, Metod(this, &P::Nr19), Figur(this, &P::Nr19F)},
        {20, Metod(this, &P::Nr20), Figur(this, &P::Nr20f), Figur(this, &P::Nr20s)},
        {21, Metod(this, &P::Nr21), Figur(this, &P::Nr21F)},
        {22, Metod(this, &P::Nr22), Figur(this, &P::Nr22F)},
        {23, Metod(this, &P::Nr23), Figur(this, &P::Nr23F)},
        {24, Metod(this, &P::Nr24), Figur(this, &P::Nr24F)},
        {25, Metod(this, &P::Nr25), Figur(this, &P::Nr24F)},
        {26, Metod(this, &P::Nr26)},
        {28, Metod(this, &P::Platshållare), Figur(this, &P::Nr28f)},
        {29, Metod(this, &P::Platshållare), Figur(this, &P::Nr29f)},
        {30, Metod(this, &P::Platshållare), Figur(this, &P::Nr30F)},
    });
    // Numbers 10 and 18 stand in both tables with the same text method, but with a figure method
    // just in this one. A change to either exercise therefore concerns both tables.
    m_utanNummer = Ruttabell({
        {10, Metod(this, &P::Nr10), Figur(this, &P::Nr10F)},
        {18, Metod(this, &P::Nr18), Figur(this, &P::Nr18F)},
        {31, Metod(this, &P::Nr31), Figur(this, &P::Nr31F)},
        {51, Metod(this, &P::Nr51), Figur(this, &P::Nr51f)},
        {52, Metod(this, &P::Nr52), Figur(this, &P::Nr52f)},
        {53, Metod(this, &P::Nr53), Figur(this, &P::Nr53f)},
        {54, Metod(this, &P::Nr54), Figur(this, &P::Nr54f)},
        {55, Metod(this, &P::Nr55), Figur(this, &P::Nr55f)},
    });
}

// --- 1 to 5: the cuboid ----------------------------------------------------------

void frmGeometriRymd::Nr1(Byte& Nr, bool Kort) {
    // The heading comes first, and when Huvud returns false the method leaves before it has drawn
    // a number or touched the texts and the figure string. The numbered exercises below start with
    // the same guard.
    if (!Huvud(Nr, Kort, kNr1)) return;
    Plats(Nr).FigurParameter = SlumpatRätblock();
    const QString fråga = Txt("A/ Vad kallas i matematiken detta föremål (Alla sidor är rektanglar). ", NyRad(),
                              "B/ Vad menas med volymen på föremålet? ");
    const QString svar = Txt("ÓSvar: A/Ò Föremålet kallas ÓrätblockÒ. ", NyRad(),
                             "ÓB/Ò Med volymen menas Óhur mycket det rymmerÒ, om man tex vill hälla något i det. ");
    // The third text is the full solution and the fourth the short answer. Here the answer needs
    // no working, so the same string serves as both.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmGeometriRymd::Nr1F(Byte, const QString& Parameter, float Bredd) { RitaSlumpatRätblock(Parameter, Bredd); }

void frmGeometriRymd::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    static const char* const frågeord[3] = {" hörn ", " kantlinjer ", " sidoytor "};
    static const char* const svarsord[3] = {" 8 hörnÒ. ", " 12 kantlinjerÒ. ", " 6 sidoytorÒ. "};
    // A string of digits that gives the order of the questions. With 312, A asks for the side
    // faces, B for the corners and C for the edges. The digits are used as positions after
    // subtracting one, so they must lie from 1 to 3.
    const QString ordning = SlumpaSiffror(3, false);
    QString fråga = Txt("Hur många ", NyRad());
    QString svar = Txt("ÓSvar:Ò Rätblocket har ", NyRad());
    for (int i = 0; i < 3; ++i) {
        // One index picks both the question word and the answer, which is what keeps letter and
        // answer together. The two word tables must therefore stay in the same order.
        const int k = ordning.at(i).digitValue() - 1;
        const QString bokstav(QChar(u'A' + i));
        fråga += Txt("#", bokstav, "/", frågeord[k], "#", NyRad());
        svar += Txt("#Ó", bokstav, "/", svarsord[k], "#", NyRad());
    }
    // Ends the sentence that began with \"Hur många\" before the loop; the three lettered words
    // stand between the two halves.
    fråga += QStringLiteral("har ett rätblock? ");
    // The cuboid goes with the answer, since a picture beside the question would let the pupil
    // count instead of remember.
    Plats(Nr).FigurParameterSvar = SlumpatRätblock();
    SkrivUppgift(Nr, fråga, svar, svar, 4, 11);
}

void frmGeometriRymd::Nr2s(Byte, const QString& Parameter, float Bredd) { RitaSlumpatRätblock(Parameter, Bredd); }

void frmGeometriRymd::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const Mått m = DraMått();
    Plats(Nr).FigurParameterSvar = Txt(m.L, "£", m.H, "£", m.D);
    const QString lösning = Txt("(Ett enkelt sätt ", NyRad(), "Rita först framsidan med rätt längd och höjd. ",
                                "Dra från hörnen A, B och D diagonalt genom rutorna tre sträckor, som är ungefär "
                                "1/3 av verkliga djupet. ",
                                "Sammanbind hörnen baktill.) ");
    // The text added here closes the # that Måtten left open. The empty fourth argument means that
    // the exercise has no short answer apart from the drawing and its explanation.
    SkrivUppgift(Nr, Txt(Måtten(m), "snett uppifrån.# "), lösning, {}, 9, 19);
}

void frmGeometriRymd::Nr3s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const RutRätblock r(Parameter);
    // The seventh corner gets no label and the eighth gets G. In view 1 the seventh corner is the
    // hidden one, as the first row of kDolda shows, and its edges are not drawn here, so the
    // letters run on over the corners that can be seen.
    UTVolymKroppar().RitaRätblock(Bredd, r.L, r.H, r.D, false, 1, "A", "B", "C", "D", "E", "F", {}, "G");
}

void frmGeometriRymd::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const Mått m = DraMått();
    // Views 3 and 4 are the two from below, which the question asks for.
    const int V = SH(3, 4);
    Plats(Nr).FigurParameterSvar = Txt(m.L, "£", m.H, "£", m.D, "£", V);
    // The text describes the side that is not drawn, so it turns on V: with view 4 the lines go
    // from C, D and B down to the left, with view 3 from C, D and A down to the right. Changing
    // the views drawn above means changing these words too.
    const QString lösning = Txt("(Vill man se rätblocket från andra hållet i sidled, drar man diagonalt från C, D och ",
                                V == 4 ? "B" : "A", " snett ned åt ", V == 4 ? "vänster" : "höger", " i stället.) ");
    SkrivUppgift(Nr, Txt(Måtten(m), "snett underifrån.# "), lösning, {}, 9, 11);
}

void frmGeometriRymd::Nr4s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const RutRätblock r(Parameter);
    // Labels just the four front corners, which are those the solution text refers to.
    UTVolymKroppar().RitaRätblock(Bredd, r.L, r.H, r.D, false, r.V, "A", "B", "C", "D");
}

void frmGeometriRymd::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const Mått m = DraMått();
    const int V = SH(1, 4);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(m.L, "£", m.H, "£", m.D, "£", V);
    // The answer must show the same body from the same view as the question, so the string is
    // copied and not drawn again.
    p.FigurParameterSvar = p.FigurParameter;
    // Safe indexing rests on V being drawn from 1 to 4, one for each row of the table.
    const DoldaKanter& k = kDolda[V - 1];
    const QString lösning = Txt("(Strecka först vågrätt från  ", k.P1, " och lodrätt från ", k.P2,
                                " så hittas läget på ", k.P3, ". Strecka sedan ", k.kant, ".) ");
    SkrivUppgift(Nr, QStringLiteral("Detta rätblock har tre ´´osynliga´´ kantlinjer. Strecka de tre kantlinjerna. "),
                 lösning, {}, 0, 11);
}

void frmGeometriRymd::Nr5F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const RutRätblock r(Parameter);
    // The flag after the depth is false here and true in Nr5s, where the hidden edges are to be
    // seen. The letters are also left to the answer figure, because the question does not mention
    // them.
    UTVolymKroppar().RitaRätblock(Bredd, r.L, r.H, r.D, false, r.V);
}

void frmGeometriRymd::Nr5s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const RutRätblock r(Parameter);
    // All eight corners are labelled in order, as the solution text may name any of them depending
    // on the view.
    UTVolymKroppar().RitaRätblock(Bredd, r.L, r.H, r.D, true, r.V, "A", "B", "C", "D", "E", "F", "G", "H");
}

// --- 6 to 10: units of volume ------------------------------------------------------

void frmGeometriRymd::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    static const char* const enheter[4] = {"m³(kubikmeter), ", "dm³(kubikdecimeter), ", "cm³(kubikcentimeter), ",
                                           "mm³(kubikmillimeter). "};
    static const char* const kub[3] = {"cm", "dm", "m"};
    static const char* const prefix[3] = {"centi", "deci", ""};
    // The position in enheter of the unit that the question already uses. The list runs from the
    // largest unit to the smallest, so cm is at 2, dm at 1 and m at 0, and the loop skips that
    // entry when it gathers the other units.
    static const int tömd[3] = {2, 1, 0};
    const int val = SH(1, 3) - 1;
    const QString enhet = QString::fromUtf8(kub[val]);
    QString lista;
    for (int i = 0; i < 4; ++i)
        if (i != tömd[val]) lista += QString::fromUtf8(enheter[i]);
    const QString fråga = Txt("A/ Vad kallas i matematiken ett rätblock, där alla sidor är lika långa (här #1 ", enhet,
                              ")?# ", NyRad(), "B/ Hur stor är volymen på det? ", NyRad());
    // The unit name is put together from kubik, a prefix and meter. For m the prefix is empty,
    // which gives kubikmeter.
    const QString svar = Txt("ÓSvar: A/Ò Figuren kallas ÓkubÒ. ", NyRad(), "ÓB/Ò Volymen är #Ó1 ", enhet,
                             "³Ò# (kubik", prefix[val], "meter). ", NyRad());
    const QString lösning = Txt(svar, "[", enhet,
                                "³ är en enhet, som kan användas när man mäter volym. Andra enheter, som kan användas "
                                "då, är tex ",
                                lista, "]", NyRad());
    // The side the cube is seen from travels in the figure string.
    Plats(Nr).FigurParameter = Txt(enhet, "£", SH(1, 2));
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

void frmGeometriRymd::Nr6F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const QString sida = Txt(" 1 ", d.Text(1), " ");
    // Field 2 picks the side the cube is seen from. The label stands on edges 12, 23 and 26, one
    // for each of length, height and depth.
    UTVolymKroppar().Rätblock(CInt(Bredd), 5, 5, 5, 20, d.TalSomHeltal(2) == 1 ? 20 : -22, 50, false, 0, {}, {}, {},
                              {}, {}, {}, {}, {}, sida, sida, {}, {}, {}, sida);
}

void frmGeometriRymd::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString fråga = Txt("Hur många småkuber består rätblocket av? ", NyRad());
    const int l = SH(5, 13);
    const int h = SH(5, 13, l);
    // Length and height are at least 5, so 4 is left for the depth whatever they are; 5 drops out
    // when one of them has taken it.
    const int d = SH(4, 5, l, h);
    // f is the bottom layer and g the whole body. With l = 7, h = 9 and d = 4 the bottom layer has
    // 4 · 7 = 28 cubes and the nine layers have 252, the same two steps that the solution shows.
    const int f = l * d;
    const int g = h * f;
    // The view from below, left or right, travels in the figure string.
    Plats(Nr).FigurParameter = Txt(" ", l, "£ ", h, "£ ", d, "£", SH(3, 4));
    const QString svar = Txt("ÓSvar:Ò Det finns Ó", g, " småkuberÒ i rätblocket. ", NyRad());
    const QString lösning = Txt("Bottenlagret innehåller ", d, " rader med ", l, " småkuber i varje. ", NyRad(), "#",
                                d, " · ", l, " = ", f, "#", NyRad(), "Totalt ", h, " lager ger: ", NyRad(),
                                "Totalt antal #", h, " · ", f, "# småkuber. ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmGeometriRymd::Nr7F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    // The fields are read in the order length, height, depth and view, which is the order RutKloss
    // takes them in. Exercise 11 stores its measures in another order and has to swap them.
    UTVolymKroppar().RutKloss(Bredd, d.TalSomByte(1), d.TalSomByte(2), d.TalSomByte(3), d.TalSomByte(4));
}

void frmGeometriRymd::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    static const char* const stor[3] = {"cm", "dm", "m"};
    static const char* const små[3] = {"mm", "cm", "dm"};
    const int val = SH(1, 3) - 1;
    // The same index in both lists gives neighbouring units, so the edge is divided into 10 and
    // the volume into 1000 whichever pair is drawn.
    const QString S = QString::fromUtf8(stor[val]), s = QString::fromUtf8(små[val]);
    const QString fråga = Txt("A/ Hur stor är volymen på hela stora kuben? ", NyRad(),
                              "B/ Hur stor är volymen på var och en av de små kuberna? ", NyRad(), "C/ Hur många ", s,
                              "³ går det på en ", S, "³? ", NyRad());
    Plats(Nr).FigurParameter = Txt(S, "£", SH(3, 4));
    const QString svar = Txt("ÓSvar: A/Ò Hela kubens volym är #Ó1 ", S, "³Ò.# ", NyRad(),
                             "ÓB/Ò De små kubernas volym är #Ó1 ", s, "³Ò.# ", NyRad(), "(Det går 10 ", s, " på #1 ",
                             S, ".)# ", NyRad(), "ÓC/Ò Det går Ó1000 ", s, "³ på #1 ", S, "³Ò.# ", NyRad());
    QString lösning = Txt(svar, "(10 rader med 10 kuber i varje rad i bottenlagret ger #100 ", s,
                          "³# i varje lager. ", NyRad(), "10 lager med 100 kuber i varje lager ger 1000 kuber.) ",
                          NyRad(), "(På samma sätt går det ", NyRad());
    // Lists the relations that the question did not ask about. For S = dm the line with 1 dm³ is
    // skipped, and those for 1 m³ and 1 cm³ remain.
    if (S != QStringLiteral("m")) lösning += QStringLiteral("1000 dm³ på #1 m³#  ");
    if (S != QStringLiteral("dm")) lösning += Txt(NyRad(), "1000 cm³ på #1 dm³#  ");
    if (S != QStringLiteral("cm")) lösning += Txt(NyRad(), "1000 mm³ på #1 cm³#  ");
    lösning += QStringLiteral(")");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 17);
}

void frmGeometriRymd::Nr8F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const QString kant = Txt(" 1 ", d.Text(1), " ");
    // The big cube is 10 by 10 by 10 small ones, matching the 1000 in the answer, and its three
    // measured edges carry the same text.
    UTVolymKroppar().RutKloss(CInt(Bredd), 10, 10, 10, d.TalSomByte(2), kant, kant, kant);
}

void frmGeometriRymd::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    int typ[6];
    TreOlikaTyper(typ);
    typ[3] = SH(1, 3);
    // The fourth and fifth items get different unit pairs, so two items in a row at the end do not
    // repeat the same conversion.
    typ[4] = SH(1, 3, typ[3]);
    // The last item goes two steps at once: type 1 from mm³ to dm³ and type 2 from cm³ to m³. Type
    // 3 is left out because the list has no unit two steps above dm³.
    typ[5] = SH(1, 2);
    float x[6];
    // The numbers set the difficulty through their quotient by 1000. The first gives a whole
    // number from 2 to 9, the second one decimal (3700 gives 3,7), the third 0,001 and the fourth
    // two decimals (470 gives 0,47).
    x[0] = static_cast<float>(SH(2, 9) * 1000);
    x[1] = static_cast<float>(InteTiotal(11, 99) * 100);
    x[2] = 1;
    x[3] = static_cast<float>(SH(11, 99) * 10);
    x[4] = static_cast<float>(SH(21, 99));
    // Half of the time the two-digit number is cut to its first digit, so that 47 becomes 4 and
    // the answer 0,004 has one zero more than 0,047. The lower bound 21 keeps the result at 2 or
    // more.
    if (SH(1, 2) == 1) x[4] = std::floor(x[4] / 10);
    x[5] = static_cast<float>(SH(2, 9) * 100);
    QString fråga = Txt("Hur många ", NyRad());
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    for (int i = 0; i < 6; ++i) {
        const QString bokstav(QChar(u'A' + i));
        const char* större = i == 5 ? (typ[5] == 1 ? "dm³" : "m³") : kStörre[typ[i]];
        const char* mindre = kMindre[typ[i]];
        fråga += Txt("#", bokstav, "/ ", större, " är ", TalTillSträng(x[i], 1), " ", mindre, "#", NyRad());
        // The last item is divided by a million, since it spans two steps; 300 mm³ gives 0,0003
        // dm³. The others are whole numbers divided by 1000 and so fit in three decimals, while
        // six are given for the last.
        const QString kvot = i == 5 ? TalTillSträng(static_cast<double>(x[i]) / 1000000, 6)
                                    : TalTillSträng(x[i] / 1000, 3);
        svar += Txt("#Ó", bokstav, "/Ò ", TalTillSträng(x[i], 1), " ", mindre, " = Ó", kvot, " ", större, "Ò#",
                    NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 4, 11);
}

void frmGeometriRymd::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    int typ[5];
    TreOlikaTyper(typ);
    typ[3] = SH(1, 3);
    // The last item goes two steps down: type 2 from dm³ to mm³ and type 3 from m³ to cm³. Type 1
    // is left out because the list has nothing two steps below cm³. Excluding typ[3] still leaves
    // at least one choice.
    typ[4] = SH(2, 3, typ[3]);
    float x[5];
    x[0] = static_cast<float>(SH(2, 9));
    // The items use more and more decimals: the first is whole, this one has one decimal and the
    // next has three. InteTiotal sees to it that the last decimal is not a zero.
    x[1] = static_cast<float>(InteTiotal(11, 99)) / 10;
    x[2] = static_cast<float>(InteTiotal(101, 999)) / 1000;
    x[3] = static_cast<float>(InteTiotal(21, 99)) / 100;
    // Half of the time the number is rounded to one decimal: 0,47 becomes 0,047, then 0,05 and
    // finally 0,5. The answer is then a whole number of hundreds.
    if (SH(1, 2) == 1) x[3] = static_cast<float>(Avrundat(x[3] / 10, 2) * 10);
    // From 0,0011 to 0,0099, which times a million gives answers from 1100 to 9900.
    x[4] = static_cast<float>(SH(11, 99)) / 10000;
    QString fråga = Txt("Hur många ", NyRad());
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    for (int i = 0; i < 5; ++i) {
        const QString bokstav(QChar(u'A' + i));
        const char* större = kStörre[typ[i]];
        const char* mindre = i == 4 ? (typ[4] == 2 ? "mm³" : "cm³") : kMindre[typ[i]];
        fråga += Txt("#", bokstav, "/ ", mindre, " är ", TalTillSträng(x[i], 4), " ", större, "#", NyRad());
        // The product is a whole number in exact arithmetic, and writing it without decimals
        // rounds away what the binary fraction adds or loses. The last item is multiplied in
        // double precision because its factor is a million.
        const QString gånger = i == 4 ? TalTillSträng(static_cast<double>(x[i]) * 1000000, 0)
                                      : TalTillSträng(x[i] * 1000, 0);
        svar += Txt("#Ó", bokstav, "/Ò ", TalTillSträng(x[i], i == 4 ? 6 : 4), " ", större, " = Ó", gånger, " ",
                    mindre, "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 4, 11);
}

// --- 11 to 15: the cuboid's volume ------------------------------------------------------

void frmGeometriRymd::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const Rätblocksmått m = DraRätblocksmått();
    // The view is from below, so the bottom layer that the solution counts first is in sight.
    const int s = SH(3, 4);
    Uppgiftsplats& p = Plats(Nr);
    // The view is field 4 and the unit field 5. Exercise 12 stores the same data with these two
    // the other way round, so the figure methods of the two exercises cannot read each other's
    // strings.
    p.FigurParameter = Txt(m.l, "£", m.b, "£", m.h, "£", s, "£", m.enhet);
    p.FigurParameterSvar = p.FigurParameter;
    const QString fråga = Txt("A/ Hur beräknar man volymen på ett rätblock? ", NyRad(),
                              "B/ Hur stor blir volymen på det här rätblocket? ");
    // The volume is explained through unit cubes: with 6, 4 and 5 the bottom layer holds 6·4 and
    // the whole body 6·4·5 = 120. No short answer is passed on, because the explanation is the
    // answer to question A.
    const QString lösning =
        Txt("ÓSvar: A/Ò Volymen #ÓV = l · b · hÒ# (längden · bredden · höjden) ",
            " [eller #ÓV = B · hÒ# (bottenarean gånger höjden)]. ", NyRad(), "ÓB/Ò Volymen är #Ó", m.V(), m.enhet,
            "³Ò.# ", NyRad(), "(Volymen är hur många enhetskuber, som ryms i rätblocket. ", NyRad(),
            "Bottenlagret här rymmer #", m.l, "·", m.b, m.enhet, "³.# ", NyRad(), "Hela rätblocket rymmer #", m.l,
            "·", m.b, "·", m.h, m.enhet, "³.)# ");
    SkrivUppgift(Nr, fråga, lösning, {}, 0, 18);
}

// The view of exercise 11's cuboid: 3 from below left, 4 from below right.
void frmGeometriRymd::Nr11F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    // A field 4 other than 3 is taken as view 4, so the drawing gets a view from below in either
    // case.
    RitaMättRätblock(Bredd, d.TalSomByte(1), d.TalSomByte(2), d.TalSomByte(3), d.Text(5),
                     d.TalSomHeltal(4) == 3 ? 3 : 4);
}

void frmGeometriRymd::Nr11s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    // The string holds length, width and height, while RutKloss takes length, height and depth;
    // hence the fields are read in the order 1, 3, 2.
    UTVolymKroppar().RutKloss(Bredd, d.TalSomByte(1), d.TalSomByte(3), d.TalSomByte(2), d.TalSomHeltal(4));
}

namespace {
// Returns the full solution and also sets svar, which is filled first because the solution ends
// with it. X and Y end the two calculation lines, and both must contain the # that closes the one
// opened before V.
QString VolymRätblock(const Rätblocksmått& m, const char* X, const char* Y, QString& svar) {
    svar = Txt("ÓSvar:Ò Volymen är #Ó", m.V(), m.enhet, "³Ò.# ", NyRad());
    return Txt("Formeln #V = l · b · h# ger ", NyRad(), "#V = ", m.l, " · ", m.b, " · ", m.h, X, NyRad(), "#V = ",
               m.V(), Y, NyRad(), svar);
}
}  // namespace

void frmGeometriRymd::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const Rätblocksmått m = DraRätblocksmått();
    // The view travels in the figure string.
    Plats(Nr).FigurParameter = Txt(m.l, "£", m.b, "£", m.h, "£", m.enhet, "£", SH(1, 4));
    QString svar;
    const QString lösning = VolymRätblock(m, "# ", "#", svar);
    SkrivUppgift(Nr, QStringLiteral("Hur stor är volymen på det här rätblocket? "), lösning, svar, 0, 11);
}

void frmGeometriRymd::Nr12F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int vy = d.TalSomHeltal(5);
    // A view outside 1 to 4 is replaced by 1. RitaMättRätblock would otherwise spread the labels
    // over edges that do not meet in a common corner.
    RitaMättRätblock(Bredd, d.TalSomByte(1), d.TalSomByte(2), d.TalSomByte(3), d.Text(4), vy >= 1 && vy <= 4 ? vy : 1);
}

void frmGeometriRymd::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const Rätblocksmått m = DraRätblocksmått();
    QString svar;
    // Shares the calculation with exercise 12. As there is no figure, the question itself has to
    // state the three measures.
    const QString lösning = VolymRätblock(m, "#", "# ", svar);
    SkrivUppgift(Nr,
                 Txt("Hur stor är volymen på ett rätblock med längden #", m.l, m.enhet, ",# bredden #", m.b, m.enhet,
                     "# och höjden #", m.h, m.enhet, "?# "),
                 lösning, svar, 3, 11);
}

void frmGeometriRymd::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const QString enhet = Längdenhet(SH(1, 3));
    // The measures are whole numbers of tenths, from 1,1 to 7,7. Avoiding multiples of ten gives
    // each of them two significant digits that can be seen, which the rounding of the answer
    // relies on.
    const int a = InteTiotal(11, 77), c = InteTiotal(11, 77), e = InteTiotal(11, 77);
    const auto tiondel = [](int v) { return TalTillSträng(v / 10.0, 1); };
    // Multiplying whole numbers keeps the product exact until it is rounded. The measures 2,5, 3,1
    // and 4,2 give 25 · 31 · 42 = 32550, that is 32,55 cubic units.
    const long long produkt = static_cast<long long>(a) * c * e;   // thousandths of the cubic unit
    const QString fråga = Txt("På ett rätblock mätte man längden till #", tiondel(a), enhet, ",# bredden till #",
                              tiondel(c), enhet, "# och höjden till #", tiondel(e), enhet, "? # ",
                              "Beräkna rätblockets volym. ");
    // The exponent 3 stands for the three factors in tenths. For 32550 the step grows to 1000,
    // where 32 is below 100; adding half a step and cutting gives 33000, so the answer is 33.
    const QString svar = Txt("ÓSvar:Ò Volymen Ã #Ó", kroppar::GällandeExakt(produkt, 3, 2), enhet, "³Ò# ", NyRad());
    // Shows the unrounded product with its three decimals before the answer, so the pupil can see
    // what was rounded.
    const QString lösning = Txt("Formeln #V = l · b · h# ger ", NyRad(), "#V Ã ", tiondel(a), " · ", tiondel(c),
                                " · ", tiondel(e), "# ", NyRad(), "#V Ã ", TalTillSträng(produkt / 1000.0, 3), "# ",
                                NyRad(), svar, " (mätvärdena har 2-siffrig noggrannhet). ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 5, 11);
}

void frmGeometriRymd::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    // Three neighbouring units in rising order, each ten times the one before. The middle one is
    // used for the calculation, which makes one length a division by ten and another a
    // multiplication by ten.
    static const char* const stege[2][3] = {{" mm", " cm", " dm"}, {" cm", " dm", " m"}};
    const auto& u = stege[SH(1, 2) - 1];
    const int L = SH(61, 99, 70, 80, 90);   // in the smallest unit
    const int B = InteTiotal(61, 99);       // tenths of the middle unit
    // Tenths of the largest unit are whole middle units, so 17 is written as 1,7 dm in the
    // question and as 17 cm in the calculation. Leaving out 20 keeps a decimal to convert.
    const int Hh = SH(11, 27, 20);          // tenths of the largest unit
    // In the middle unit: L / 10, B / 10 and Hh; the volume in hundredths.
    const long long hundradelar = static_cast<long long>(L) * B * Hh;
    const QString fråga = Txt("Hur stor är volymen på ett rätblock, där längden är ", L, u[0], ", bredden ",
                              TalTillSträng(B / 10.0, 1, true), u[1], " och höjden är ",
                              TalTillSträng(Hh / 10.0, 1, true), u[2], ". ");
    const QString F = Txt("V = ", TalTillSträng(L / 10.0, 1), " · ", TalTillSträng(B / 10.0, 1), " · ", Hh);
    const QString kropp = Txt("Först måste alla sträckor ges samma enhet (här väljs ", u[1], "). ", NyRad(), L, u[0],
                              " = ", TalTillSträng(L / 10.0, 1, true), u[1], NyRad(), TalTillSträng(Hh / 10.0, 1),
                              u[2], " = ", Hh, u[1], NyRad(), "Formeln #V = l · b · h# ger #", F, "#", NyRad(),
                              "#V = ", TalTillSträng(hundradelar / 100.0, 3), "#", NyRad());
    const double V = hundradelar / 100.0;
    const QString svar =
        V >= 1000 ? Txt("ÓSvar:Ò #Volymen Ã Ó", kroppar::GällandeExakt(hundradelar, 5, 2), u[2], "^3»# ", " #(Ã Ó",
                        kroppar::GällandeExakt(hundradelar, 2, 2), " ", u[1], "^3»Ò).#")
                  : Txt("ÓSvar:Ò #Volymen Ã Ó", kroppar::GällandeExakt(hundradelar, 2, 2), " ", u[1], "^3»Ò.# ");
    SkrivUppgift(Nr, fråga, Txt(kropp, svar), svar, 5, 18);
}

// --- 16 to 19: the cylinder -------------------------------------------------------------

void frmGeometriRymd::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const QString fråga =
        Txt("A/ Vad kallas ett sådant här föremål i matematiken? ", NyRad(), "B/ Vilken form har dess botten? ");
    const QString svar = Txt("ÓSvar: A/Ò Föremålet kallas (rak) ÓcylinderÒ. ", NyRad(),
                             "ÓB/Ò Om cylindern är rak, är botten ÓcirkelÒformad. ", NyRad());
    const int d = SH(3, 8);
    const int h = SH(3, 20);
    // Can be negative, which is why the figure method reads this field with TalSomHeltal and the
    // other two with TalSomByte. It goes into the argument where exercise 19 passes 0.
    const int v = SH(-90, 90);
    Plats(Nr).FigurParameter = Txt(d, "£", h, "£", v);
    // The explanation of what makes the cylinder straight is added to the full solution, while the
    // short answer stays without it.
    SkrivUppgift(Nr, fråga,
                 Txt(svar, "(Cylindern kallas rak om dess botten och ´´lock´´ är vinkelräta mot cylinderns "
                           "längdriktning.) "),
                 svar, 0, 11);
}

void frmGeometriRymd::Nr16F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    UTVolymKroppar().Cylinder(Bredd, d.TalSomByte(1), d.TalSomByte(2), 0, 15, 80, d.TalSomHeltal(3));
}

void frmGeometriRymd::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const QString svar = QStringLiteral(
        "ÓSvar:Ò Formeln för cylinderns volym är #ÓV = B · hÒ# (bottenarean gånger höjden). "
        "Eftersom botten är cirkelformad kan formeln skrivas #ÓV = þr^2»hÒ.# ");
    SkrivUppgift(Nr, QStringLiteral("Hur beräknar man volymen på en rak cylinder? "), svar, svar, 2, 11);
}

void frmGeometriRymd::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const int B = SH(9, 70);
    const int h = SH(3, 10);
    // The base area is given ready, so the volume is a whole number without pi, at most 70 · 10 =
    // 700.
    const int V = B * h;
    const QString enhet = SH(1, 2) == 1 ? QStringLiteral(" cm") : QStringLiteral(" dm");
    const QString svar = Txt("ÓSvar:Ò Volymen är #Ó", V, enhet, "^3»Ò.# ");
    SkrivUppgift(Nr,
                 Txt("Beräkna volymen på en rak cylinder med bottenarean #", B, enhet, "^2»# och höjden #", h, enhet,
                     ".# "),
                 Txt("Volymen fås med formeln #V = B·h.# ", NyRad(), "#V = ", B, " · ", h, "# ", NyRad(), "#V = ", V,
                     "# ", NyRad(), svar),
                 svar, 4, 11);
}

void frmGeometriRymd::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const QString enhet = CmEllerDm(SH(2, 3));
    const int r = SH(3, 5);
    const int h = SH(3, 7, r);
    // The factor in front of pi, kept as a whole number so that the answer can give the exact form
    // as well as the rounded one. With r = 4 and h = 5 it is 80, and 80 times pi is rounded to
    // 251.
    const int k = r * r * h;
    Plats(Nr).FigurParameter = Txt(r, "£", h, "£", enhet);
    const QString svar = Txt("ÓSvar:Ò Volymen är #Ó", k, "þ", enhet, "^3»# Ã #", PiGånger(k), enhet, "^3».Ò# ");
    const QString lösning = Txt("Volymen fås med formeln #V = B·h.# ", NyRad(), "Botten är en cirkel. ", NyRad(),
                                "#B = þ·r^2»# ger #B = þ·", r, "^2»# ", NyRad(), "#V = þ·", r, "^2»·", h, "# ",
                                NyRad(), "#V = ", k, "þ# ", NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Beräkna volymen på den här raka cylindern. "), lösning, svar, 0, 18);
}

void frmGeometriRymd::Nr19F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int r = d.TalSomByte(1), h = d.TalSomByte(2);
    // The drawing takes the width of the base, so the radius from the string is doubled, while the
    // label still shows the radius.
    UTVolymKroppar().Cylinder(Bredd, 2 * r, h, 0, 15, 80, 0, Txt(h), {}, false, false, {}, {}, false, {}, false, true,
                              {}, Txt(" ", r, " "), Txt("Enhet ", d.Text(3)));
}

// --- 20 to 23: the cone ------------------------------------------------------------------

void frmGeometriRymd::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const QString fråga =
        Txt("A/ Vad kallas ett sådant här föremål i matematiken? ", NyRad(), "B/ Vilken form har dess botten? ");
    const QString svar = Txt("ÓSvar: A/Ò Föremålet kallas (rak) ÓkonÒ. ", NyRad(),
                             "ÓB/Ò Om konen är rak, är botten ÓcirkelÒformad. ", NyRad());
    const int d = SH(3, 8);
    const int h = SH(3, 12);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(d, "£", h);
    // Both figures show the same cone; the answer figure differs from the question figure through
    // the extra arguments in Nr20s.
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(
        Nr, fråga,
        Txt(svar, "(Konen kallas rak, om dess höjd går rakt ned från toppen till medelpunkten på botten.) "), svar,
        0, 11);
}

void frmGeometriRymd::Nr20f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    UTVolymKroppar().Kon(Bredd, d.TalSomByte(1), d.TalSomByte(2), 0, 15, 80, 0);
}

void frmGeometriRymd::Nr20s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    UTVolymKroppar().Kon(Bredd, d.TalSomByte(1), d.TalSomByte(2), 0, 15, 80, 0, true, {}, true);
}

void frmGeometriRymd::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const QString svar = QStringLiteral(
        "ÓSvar:Ò Formeln för konens volym är #ÓV = ßB · h÷3¶Ò# (bottenarean gånger höjden delat med tre). "
        "Om konen är rak är botten cirkelformad och då kan formeln skrivas #ÓV = ßþr^2»h÷3¶Ò.# ");
    SkrivUppgift(Nr, QStringLiteral("Hur beräknar man volymen på en rak kon? "), svar, svar, 3, 11);
}

void frmGeometriRymd::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    int B = 0, h = 0;
    do {
        B = SH(9, 70);
        h = SH(3, 10);
    } while (B * h % 3 != 0);
    const int V = B * h / 3;
    const QString enhet = SH(1, 2) == 1 ? QStringLiteral(" cm") : QStringLiteral(" dm");
    const QString svar = Txt("ÓSvar:Ò Volymen är #Ó", V, enhet, "^3»Ò.# ");
    SkrivUppgift(Nr,
                 Txt("Beräkna volymen på en rak kon med bottenarean #", B, enhet, "^2»# och höjden #", h, enhet,
                     ".# "),
                 Txt("Volymen fås med formeln #V = ßB·h÷3¶.# ", NyRad(), "#V = ß", B, " · ", h, "÷3¶# ", NyRad(),
                     "#V = ", V, "# ", NyRad(), svar),
                 svar, 4, 11);
}

void frmGeometriRymd::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const QString enhet = CmEllerDm(SH(2, 3));
    int r = 0, h = 0;
    do {
        r = SH(2, 5);
        h = SH(3, 7, r);
    } while (r * h % 3 != 0);
    const int k = r * r * h / 3;
    Plats(Nr).FigurParameter = Txt(r, "£", h, "£", enhet);
    const QString svar = Txt("ÓSvar:Ò Volymen är #Ó", k, "þ", enhet, "^3»# Ã #", PiGånger(k), enhet, "^3».Ò# ");
    const QString lösning = Txt("Volymen fås med formeln #V = ßB·h÷3¶.# ", NyRad(), "Botten är en cirkel. ", NyRad(),
                                "#B = þ·r^2»# ger #B = þ·", r, "^2»# ", NyRad(), "#V = ßþ·", r, "^2»·", h, "÷3¶ = ",
                                k, "þ# ", NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Beräkna volymen på den här raka konen. "), lösning, svar, 0, 18);
}

void frmGeometriRymd::Nr23F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int r = d.TalSomByte(1), h = d.TalSomByte(2);
    // The radius is doubled here too, since Kon takes the width of the base as Cylinder does. The
    // labels show the height and the radius that the calculation uses.
    UTVolymKroppar().Kon(Bredd, 2 * r, h, 0, 11, 80, 0, false, {}, true, Txt(" ", h, " "), true, Txt(" ", r, " "),
                         Txt("Enhet ", d.Text(3)));
}

// --- 24 to 26: the sphere ---------------------------------------------------------------

void frmGeometriRymd::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const QString svar = Txt("ÓSvar:Ò Föremålet kallas ÓklotÒ eller ÓsfärÒ.  ", NyRad());
    SkrivUppgift(Nr, QStringLiteral("Vad kallas ett sådant här föremål i matematiken? "), svar, svar, 0, 11);
}

// Ignores the figure string, as the sphere looks the same each time. That is why exercises 24 and
// 25 can share it and neither fills FigurParameter.
void frmGeometriRymd::Nr24F(Byte, const QString&, float Bredd) {
    SparatLäge läge;
    UTVolymKroppar().Klot(Bredd, {}, true, true, QStringLiteral("  r  "));
}

void frmGeometriRymd::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const QString svar = Txt("ÓSvar:Ò Volymen på ett klot fås med formeln #ÓV = ß4þr^3»÷3¶Ò# ",
                             "(´´Volymen är lika med fyra gånger pi gånger radien gånger radien gånger radien "
                             "dividerat med tre.´´)",
                             NyRad());
    // The r in the question is the radius marked in the figure, so the letter must be the same in
    // both.
    SkrivUppgift(Nr, QStringLiteral("Hur beräknar man volymen på ett klot med radien r? "), svar, svar, 0, 11);
}

void frmGeometriRymd::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const QString enhet = CmEllerDm(SH(2, 3));
    // The radius is 3 or 6, so its cube is divisible by three and the fraction can be shortened.
    // The factor in front of pi becomes 108 / 3 = 36 or 864 / 3 = 288.
    const int r = 3 * SH(1, 2);
    // Kept apart from k because the solution shows the fraction before it is shortened.
    const int q = 4 * r * r * r;
    const int k = q / 3;
    const QString svar = Txt("ÓSvar:Ò Volymen är #Ó", k, "þ", enhet, "^3»#", " Ã #",
                             TillGällande(static_cast<double>(k) * std::numbers::pi, 3), enhet, "^3».Ò# ");
    const QString lösning = Txt("Volymen fås med formeln #V = ß4þr^3»÷3¶.# ", NyRad(), "#V = ß4·þ·", r, "·", r, "·",
                                r, "÷3¶ = ß", q, "þ÷3¶# ", NyRad(), "(Förkorta med 3) ", NyRad(), svar);
    SkrivUppgift(Nr, Txt("Beräkna volymen på ett klot med radien ", r, enhet, ". "), lösning, svar, 5, 19);
}

// --- 28 to 30: placeholders ---------------------------------------------------------

// An empty exercise. The short answer is cleared too, so that no earlier
// exercise's answer stands under the empty question.
void frmGeometriRymd::Platshållare(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsrubrik.clear();
    p.Sökmärken.clear();
    // In the short form just the heading and the search marks are cleared. The texts and the
    // figure flags that were there before are left as they are.
    if (Kort) return;
    // Both flags are set here because no Huvud call does it for an empty exercise; a flag left
    // from an earlier exercise would otherwise still announce a figure.
    p.HarFigur = false;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning.clear();
    p.Uppgiftstext.clear();
    p.Lösningstext.clear();
    p.Svarstext.clear();
}

}  // namespace zok
