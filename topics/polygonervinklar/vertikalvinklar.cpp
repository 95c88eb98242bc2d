// Names of angles by three points (types 7, 8) and vertical and adjacent
// angles (9, 10): two crossing lines with their four angles and points
// labelled, turned anew at each drawing (seeded from the figure data by the
// dispatcher). Figure data: "v£L1£L2£L3£L4".

#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"
#include "figures/utgeometri.h"

#include <algorithm>
#include <array>

namespace zok {

namespace {

using Bokstäver = std::array<QString, 4>;

// Four consecutive letters from the code c on.
Bokstäver Följd(int c) { return {ChrS(c), ChrS(c + 1), ChrS(c + 2), ChrS(c + 3)}; }

// Joins the angle and the four letters into one text, angle first: v = 40 with b, c, d, e gives
// "40£b£c£d£e". LäsKorsning reads the fields back by position, so a new order here must be made
// there too.
QString Figurtext(int v, const Bokstäver& L) { return Txt(v, "£", L[0], "£", L[1], "£", L[2], "£", L[3]); }

// What is needed to draw one exercise: v in degrees and the letters in their order around the
// crossing. In type 8 the letters name points, in 7, 9 and 10 the angles themselves.
struct Korsning {
    int v = 0;
    Bokstäver L;
};

Korsning LäsKorsning(const QString& Parameter) {
    const Figurdata d(Parameter);
    Korsning k;
    k.v = d.TalSomHeltal(1);
    // Fields are counted from 1 and the angle takes the first, so i = 0 to 3 reads fields 2 to 5,
    // keeping one character of each.
    for (int i = 0; i < 4; ++i) k.L.at(static_cast<std::size_t>(i)) = d.Text(i + 2).left(1);
    return k;
}

// Types 7 and 8: the letters, the turn and the angle, in this order.
Korsning DragTrepunkt(bool versaler) {
    // Four letters run on from c, so the upper bounds leave room for them: 87 gives W, X, Y, Z and
    // 119 gives w, x, y, z. Capitals start at 66, B, because Nr8F uses A for the crossing point.
    const int c = versaler ? SlumpaHeltal(66, 87, 0) : SlumpaHeltal(97, 119, 0);
    Korsning k;
    k.L = Följd(c);
    const int varv = SlumpaHeltal(0, 3, 4);
    // An angle of 30 to 80 degrees leaves 100 to 150 for its neighbours, so the two sizes are easy
    // to tell apart in the figure.
    k.v = SlumpaHeltal(30, 80, 0);
    // Shifts the letters cyclically to the left: B, C, D, E with varv = 2 becomes D, E, B, C,
    // while varv = 0 changes nothing. The letter asked for is therefore not tied to the lowest of
    // the four.
    std::rotate(k.L.begin(), k.L.begin() + varv, k.L.end());
    return k;
}

}  // namespace

constexpr Uppgiftshuvud kNr7{
    .version = 60,
    .rubrik = "Skrivsättet ´´vinkeln ABC´´",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "Vinklar kan benämnas tex vinkeln MNO där M, N och O är punkter. Stora bokstäver för punkter "
                   "på benen och spetsen. ",
    .harFigur = true,
    .listform = {.egenText = "Skrivsättet Â v = Â ABC"},
};

void frmPolygonerVinklar::Nr7(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr7)) return;
    const Korsning k = DragTrepunkt(false);
    const QString fråga = QStringLiteral("Vilken vinkel är det i figuren, som också kan kallas vinkeln AMB? ");
    Plats(Nr).FigurParameter = Figurtext(k.v, k.L);
    // L[0] is the answer because Nr7F passes it as the first angle, and A and B as the first two
    // points. The arguments there must keep that order.
    const QString svar = Txt("ÓSvar:Ò Vinkeln ", k.L[0], " kan även kallas Óvinkeln AMBÒ. ", NyRad());
    const QString lösning = Txt(svar, "[A och B är punkter på varsitt vinkelben. M är vinkelns spets (bokstaven "
                                      "i mitten). Punkter döps med stora bokstäver.] ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmPolygonerVinklar::Nr7F(Byte, const QString& Parameter, float Bredd) {
    const Korsning k = LäsKorsning(Parameter);
    const int r = SlumpaHeltal(-180, 180, 0);
    UTGeometri().VertikalVinkel(Bredd, k.v, r, true, true, true, true, k.L[0], k.L[1], k.L[2], k.L[3],
                                QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                QStringLiteral("M"));
}

constexpr Uppgiftshuvud kNr8{
    .version = 60,
    .rubrik = "Träna ´´vinkeln ABC = vinkeln v ´´",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "Träning på att beskriva en vinkel med hjälp av beteckningar på spetsen och punkter på "
                   "vinkelbenen.  ",
    .harFigur = true,
    .listform = {.egenText = "Träna skrivsättet Â ABC = Â v"},
};

void frmPolygonerVinklar::Nr8(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr8)) return;
    const Korsning k = DragTrepunkt(true);
    const QString fråga = QStringLiteral("Hur kan man här på annat sätt benämna vinkeln v? ");
    Plats(Nr).FigurParameter = Figurtext(k.v, k.L);
    // Either order of the two points names the same angle as long as the vertex stands in the
    // middle: C and D give CAD or DAC.
    const QString svar = Txt("ÓSvar:Ò Vinkeln v kan även kallas vinkeln Ó", k.L[0], "A", k.L[1],
                             "Ò eller vinkeln Ó", k.L[1], "A", k.L[0], "Ò. ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmPolygonerVinklar::Nr8F(Byte, const QString& Parameter, float Bredd) {
    const Korsning k = LäsKorsning(Parameter);
    const int r = SlumpaHeltal(-180, 180, 0);
    // The roles are swapped compared with Nr7F: the angles have the fixed names v, x, y, z, while
    // the drawn letters name the points and A the crossing.
    UTGeometri().VertikalVinkel(Bredd, k.v, r, true, true, true, true, QStringLiteral("v"), QStringLiteral("x"),
                                QStringLiteral("y"), QStringLiteral("z"), k.L[0], k.L[1], k.L[2], k.L[3],
                                QStringLiteral("A"));
}

namespace {

// Types 9 and 10: the letters and the angle, written into the slot.
Korsning DragSidovinklar(Byte Nr) {
    Korsning k;
    k.L = Följd(SlumpaHeltal(97, 119, 0));
    k.v = SlumpaHeltal(25, 80, 0);
    // Stored here, so that Nr9 and Nr10 need only the returned letters for their texts.
    Plats(Nr).FigurParameter = Figurtext(k.v, k.L);
    return k;
}

// The four named angles around the crossing in the order of the figure data;
// the second and the fourth span v degrees.
void RitaSidovinklar(const QString& Parameter, float Bredd) {
    const Korsning k = LäsKorsning(Parameter);
    const Byte v = Figurdata(Parameter).TalSomByte(1);
    const int r = SlumpaHeltal(-180, 180, 0);
    UTGeometri().VertikalVinkel(Bredd, v, r, true, true, true, true,
                                k.L[0], k.L[1], k.L[2], k.L[3]);
}

// Gives the pairs in the answers of Nr9 and Nr10 the same marks.
QString Par(const QString& a, const QString& b) { return Txt("#Ó", a, " och ", b, "Ò#"); }

}  // namespace

constexpr Uppgiftshuvud kNr9{
    .version = 60,
    .rubrik = "Vertikalvinklar",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "Hitta två vertikalvinklar i en figur där två linjer skär varandra. I facit upplysning att de "
                   "är lika stora. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const QString fråga = QStringLiteral("Vilka vinklar är vertikalvinklar i denna figur. ");
    const Korsning k = DragSidovinklar(Nr);
    const Bokstäver& L = k.L;
    // Opposite angles lie two places apart in the ring of four, hence the pairs 0-2 and 1-3: with
    // c, d, e, f they are c and e, then d and f.
    const QString svar = Txt("ÓSvar:Ò Vinklarna ", Par(L[0], L[2]),
                             " är vertikalvinklar (står mitt emot varandra när två linjer skär varandra). ", NyRad(),
                             "Vinklarna ", Par(L[1], L[3]), " är också vertikalvinklar. ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(svar, NyRad(), "(VERTIKALVINKLAR ÄR ALLTID LIKA STORA.) "), svar, 0, 19);
}

void frmPolygonerVinklar::Nr9F(Byte, const QString& Parameter, float Bredd) { RitaSidovinklar(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr10{
    .version = 60,
    .rubrik = "Sidovinklar",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "Hitta två sidovinklar i en figur där två linjer skär varandra. I facit upplysning att de är "
                   "180° tillsammans. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString fråga = QStringLiteral("Vilka vinklar är sidovinklar i denna figur. ");
    const Korsning k = DragSidovinklar(Nr);
    const Bokstäver& L = k.L;
    // Adjacent angles are neighbours in the ring: 0-1, 1-2, 2-3 and, closing it, 0-3. With v = 40
    // each pair is 40° + 140° = 180°.
    const QString svar = Txt("ÓSvar:Ò Vinklarna ", Par(L[0], L[1]),
                             " är sidovinklar (står bredvid varandra när två linjer skär varandra). ", NyRad(),
                             "Vinklarna ", Par(L[1], L[2]), " är också sidovinklar liksom vinklarna ",
                             Par(L[2], L[3]), " och vinklarna ", Par(L[0], L[3]), " ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(svar, NyRad(), "(SIDOVINKLAR ÄR ALLTID 180° TILLSAMMANS.) "), svar, 0, 18);
}

void frmPolygonerVinklar::Nr10F(Byte, const QString& Parameter, float Bredd) { RitaSidovinklar(Parameter, Bredd); }

}  // namespace zok
