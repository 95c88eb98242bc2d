// Types 8 to 13 of the trigonometry generator: a leg or the hypotenuse of a
// right triangle from one side and the marked angle β, with the figure.

#include "topics/trigonometri/trigonometri.h"
#include "topics/trigonometri/trigonometri_intern.h"

#include "core/figurdata.h"
#include "core/geometri.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "topics/pythagoras/pythagoras.h"

#include <cmath>
#include <numbers>

namespace zok {

using namespace trigonometri;

namespace {

// The rule that opens the solution; SkrivSida picks it by type: sine for 8 and 12, cosine for 9
// and 13, tangent for 10 and 11.
constexpr const char* kSinusSats =
    "Eftersom triangeln är rätvinklig gäller att sin v är lika med motstående katet dividerad med hypotenusan. ";
constexpr const char* kCosinusSats =
    "Eftersom triangeln är rätvinklig gäller att cos v är lika med närliggande katet dividerad med hypotenusan. ";
constexpr const char* kTangensSats = "Eftersom triangeln är rätvinklig gäller att tan v är lika med motstående katet "
                                     "dividerad med närliggande katet. ";

// Indexed by exercise number minus 8, so the order has to stay that of types 8 to 13.
constexpr Uppgiftshuvud kHuvud[6] = {
    {99, "Beräkna motstående katet med sinus ", Sök(kNivåer, 5, "C"), true,
     "En ritad rätvinklig triangel. Hypotenusans längd given. En spetsig vinkel given i hela grader. Beräkna "
     "motstående katetens längd. Triangeln står på närliggande kateten. ",
     true, false},
    {99, "Beräkna närliggande katet med cosinus ", Sök(kNivåer, 5, "C"), true,
     "En ritad rätvinklig triangel. Hypotenusans längd given. En spetsig vinkel given i hela grader. Beräkna "
     "närliggande katetens längd. Triangeln står på närliggande kateten. ",
     true, false},
    {99, "Beräkna motstående katet med tangens ", Sök(kNivåer, 5, "C"), true,
     "En ritad rätvinklig triangel. En spetsig vinkel given i hela grader. Närliggande katetens längd given.  "
     "Beräkna motstående katetens längd. Triangeln står på närliggande kateten. ",
     true, false},
    {99, "Beräkna närliggande katet med tangens ", Sök(kNivåer, 6, "C"), true,
     "En ritad rätvinklig triangel. En spetsig vinkel given i hela grader. Motstående katetens längd given.  "
     "Beräkna närliggande katetens längd. Triangeln slumpvis roterad. ",
     true, false},
    {99, "Beräkna hypotenusan med sinus ", Sök(kNivåer, 6, "C"), true,
     "En ritad rätvinklig triangel. En spetsig vinkel given i hela grader. Motstående katetens längd given. "
     "Beräkna hypotenusans längd. Triangeln slumpvis roterad. ",
     true, false},
    {99, "Beräkna hypotenusan med cosinus ", Sök(kNivåer, 6, "C"), true,
     "En ritad rätvinklig triangel. En spetsig vinkel given i hela grader. Närliggande katetens längd given. "
     "Beräkna hypotenusans längd. Triangeln slumpvis roterad. ",
     true, false},
};

// Types 8 to 13 (typ is the exercise number).
void SkrivSida(Byte Nr, int typ) {
    // The hypotenuse is a whole number and both acute angles lie between 25 and 65 degrees, since
    // β is the complement of α. The marked angle is β, but everything is computed from α: sin β is
    // cosα and cos β is sinα.
    const int h = SH(8, 30);
    const int α = SH(25, 65);
    const int β = 90 - α;
    const double sinα = SinGrader(α), cosα = CosGrader(α);
    // p is the leg next to β, drawn as the base AB, and q is the leg opposite β. With h = 20 and α
    // = 50, β is 40, p is 15.32 and q is 12.86.
    const Enkel p = static_cast<Enkel>(h * sinα);
    const Enkel q = static_cast<Enkel>(h * cosα);
    const QString enhet = pythagoras::DraEnhet();
    const int orientering = SH(1, 2);
    // The letter is drawn even when the setting then replaces it with x, so the calls that follow
    // are the same in both cases.
    QString L = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
    if (Flaggor().VanligaBeteckningar) L = QStringLiteral("x");
    const bool roterad = typ >= 11;
    // Drawn only for the rotated types; the others stand on their base with rotation 0.
    const int vridning = roterad ? SH(30, 330) : 0;

    // Orientation 1 has the right angle at A, so the leg opposite β is AC; orientation 2 has it at
    // B, so that leg is BC. The adjacent leg is AB either way. Types 12 and 13 ask for the
    // hypotenuse and never use the empty text.
    const QString sida = typ == 8 || typ == 10 ? QString(orientering == 1 ? "AC" : "BC")
                         : typ == 9 || typ == 11 ? QStringLiteral("AB")
                                                 : QString();
    const QString fråga = typ <= 11 ? Txt("Beräkna längden på sidan ", sida, " i den här triangeln. ", NyRad())
                                    : Txt("Beräkna längden på hypotenusan i den här triangeln. ", NyRad());
    // Fields: h, p, q, unit, orientation, α. It is α that is stored, and RitaSida turns it back
    // into β.
    QString figur = Txt(h, "£", Taltext(p), "£", Taltext(q), "£", enhet, "£", orientering, "£", α);
    // The seventh field exists only for types 11 to 13, and RitaSida reads it under the same
    // condition. The two limits must be changed together.
    if (roterad) figur += Txt("£", vridning);
    Plats(Nr).FigurParameter = figur;

    const char* sats = typ == 8 || typ == 12 ? kSinusSats : typ == 9 || typ == 13 ? kCosinusSats : kTangensSats;
    const char* namngivning = typ <= 11 ? "Kallar vi sökta sträckans längd " : "Kallar vi hypotenusans längd ";
    QString rader = Txt(sats, namngivning, L, " så ger det här ", NyRad());
    QString A;
    if (typ == 8 || typ == 9) {
        const char* f = typ == 8 ? "sin" : "cos";
        // Computed from the unrounded ratio. With h = 20 and β = 40, 20 · 0.642788 = 12.856 gives
        // 12.9; the row shows 0.6428, whose product 12.856 rounds to the same answer, so four
        // figures are enough.
        A = TillGällande(h * (typ == 8 ? cosα : sinα), 3);
        // The ratio with four figures, or as many more as its product with h
        // needs to round to the answer.
        const QString T = TillGällandeSåAtt(typ == 8 ? cosα : sinα, 4,
                                            [&](const QString& t) { return TillGällande(h * Läs(t), 3) == A; });
        rader += Txt("#", f, " ", β, "° = ß", L, "÷", h, "¶# ", NyRad(), "(Båda leden mult. med ", h, ") ", NyRad(),
                     "#", L, " = ", h, " · ", f, " ", β, "°# ", NyRad(), "#", L, " Ã ", h, " · ", T, "# ", NyRad());
    } else if (typ == 10) {
        // Type 10 multiplies exactly the two numbers in its last row, so the row can be checked by
        // hand: 15.32 · 0.8391 = 12.855, which gives 12.9. Reading G and T back from text is what
        // makes this hold.
        const QString G = TillGällande(p, 4);
        const QString T = TillGällande(TanGrader(β), 4);
        rader += Txt("#tan ", β, "° = ß", L, "÷", G, "¶# ", NyRad(), "(Båda leden mult. med ", G, ") ", NyRad(), "#",
                     L, " = ", G, " · tan ", β, "°# ", NyRad(), "#", L, " Ã ", G, " · ", T, "# ", NyRad());
        A = TillGällande(Läs(G) * Läs(T), 3);
    } else {
        const char* f = typ == 11 ? "tan" : typ == 12 ? "sin" : "cos";
        const QString G = TillGällande(q, 4);
        const double värde = typ == 11 ? TanGrader(β) : typ == 12 ? SinGrader(β) : CosGrader(β);
        // The hypotenuses are the quotient of the last row. The leg of type
        // 11 is the shown side over the tangent of the shown angle itself:
        // over the four-figure tangent, 19,42 / 1,036 = 18,745 would give
        // 18,7 where 19,42 / tan 46° = 18,754 gives 18,8. The tangent is
        // taken of the angle in double, so that tan 45° is 1 to the last
        // figure and 14,85 / tan 45° rounds half up to 14,9; its row shows
        // it with as many figures as the quotient needs to round to that
        // answer.
        const double tanβ = std::tan(β * std::numbers::pi / 180.0);
        // For type 11 T is there to be shown and does not enter the answer; the test compares the
        // quotient of the row with the one A is built on. Types 12 and 13 keep four figures, since
        // they do divide by T.
        const QString T =
            typ == 11 ? TillGällandeSåAtt(värde, 4,
                                          [&](const QString& t) {
                                              return TillGällande(Läs(G) / Läs(t), 3) ==
                                                     TillGällande(Läs(G) / tanβ, 3);
                                          })
                      : TillGällande(värde, 4);
        rader += Txt("#", f, " ", β, "° = ß", G, "÷", L, "¶# ", NyRad(), "(Båda leden mult. med ", L,
                     " som förkortas bort i högra ledet.) ", NyRad(), "#", L, " · ", f, " ", β, "° = ", G, "# ",
                     NyRad(), "#", L, " = ß", G, "÷ ", f, " ", β, "°¶# ", NyRad(), "#", L, " Ã ß", G, "÷", T, "¶# ",
                     NyRad());
        // Must stay the same expression as in the test for T above, or the row of type 11 could
        // show a quotient that rounds to something other than A.
        A = TillGällande(Läs(G) / (typ == 11 ? tanβ : Läs(T)), 3);
    }
    const QString svar = typ <= 10   ? Txt("ÓSvar:Ò ", sida, " är #Óungefär ", A, enhet, " Ò# ")
                         : typ == 11 ? Txt("ÓSvar:Ò ", sida, " är ungefär #Ó", A, enhet, " Ò# ")
                                     : Txt("ÓSvar:Ò Hypotenusan är ungefär Ó", A, enhet, " Ò ");
    // The full solution is the rows followed by the answer line, and the short answer is that line
    // alone.
    SkrivUppgift(Nr, fråga, Txt(rader, NyRad(), svar, NyRad()), Txt(svar, NyRad()), 0, typ <= 10 ? 18 : 17);
}

// Rebuilds the triangle from the fields that SkrivSida stored. The type is not among them, so the
// caller has to give the same one, as it decides both the labels and whether a rotation is read.
void RitaSida(const QString& Parameter, float Bredd, int typ) {
    const SparatLäge läge;   // the figure gives back position, pens and font
    const Figurdata f(Parameter);
    const Enkel h = CSng(f.Tal(1)), p = CSng(f.Tal(2)), q = CSng(f.Tal(3));
    // Orientation 1 puts the right angle at A and β at B. Any other value mirrors the figure, with
    // the right angle at B and β at A.
    const bool o1 = f.Tal(5) == 1;
    const int β = 90 - f.TalSomHeltal(6);
    const int vridning = typ >= 11 ? f.TalSomHeltal(7) : 0;
    // Four figures, as in the solution, so the label on a leg is the same number as G in the rows
    // of SkrivSida. Types 8 and 9 show the hypotenuse.
    const QString etikett = TillGällande(typ <= 9 ? h : typ == 10 ? p : q, 4);
    // The side that carries the label: 1 the base AB, 2 AC, 3 BC.
    const int vid = typ <= 9 ? (o1 ? 3 : 2) : typ == 10 || typ == 13 ? 1 : (o1 ? 2 : 3);
    const QString vinkel = Txt(β, "°");
    // The second and third lengths swap with the orientation, and the angle text and the last two
    // of the four flags move along with them. Changing one of these without the others would put
    // the marks at the wrong corners.
    UTGeometri().Triangel(Bredd, p, o1 ? q : h, o1 ? h : q, vridning, QStringLiteral("A"), QStringLiteral("B"),
                          QStringLiteral("C"), o1 ? kIngen : vinkel, o1 ? vinkel : kIngen, kIngen,
                          vid == 1 ? etikett : kIngen, vid == 2 ? etikett : kIngen, vid == 3 ? etikett : kIngen, false,
                          false, !o1, o1, false, false, kIngen, kIngen, kIngen, kIngen, kIngen, kIngen, kIngen, kIngen,
                          Txt("Enhet ", f.Text(4)));
}

}  // namespace

// The index and the type always differ by 8; a mismatch would give one exercise the heading of
// another.
void frmTrigonometri::Nr8(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud[0])) SkrivSida(Nr, 8);
}
void frmTrigonometri::Nr9(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud[1])) SkrivSida(Nr, 9);
}
void frmTrigonometri::Nr10(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud[2])) SkrivSida(Nr, 10);
}
void frmTrigonometri::Nr11(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud[3])) SkrivSida(Nr, 11);
}
void frmTrigonometri::Nr12(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud[4])) SkrivSida(Nr, 12);
}
void frmTrigonometri::Nr13(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kHuvud[5])) SkrivSida(Nr, 13);
}
// The type must be the one the writing method used, since it decides which side is labelled.
void frmTrigonometri::Nr8F(Byte, const QString& Parameter, float Bredd) { RitaSida(Parameter, Bredd, 8); }
void frmTrigonometri::Nr9F(Byte, const QString& Parameter, float Bredd) { RitaSida(Parameter, Bredd, 9); }
void frmTrigonometri::Nr10F(Byte, const QString& Parameter, float Bredd) { RitaSida(Parameter, Bredd, 10); }
void frmTrigonometri::Nr11F(Byte, const QString& Parameter, float Bredd) { RitaSida(Parameter, Bredd, 11); }
void frmTrigonometri::Nr12F(Byte, const QString& Parameter, float Bredd) { RitaSida(Parameter, Bredd, 12); }
void frmTrigonometri::Nr13F(Byte, const QString& Parameter, float Bredd) { RitaSida(Parameter, Bredd, 13); }

}  // namespace zok
