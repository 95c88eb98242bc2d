// Angle sums in triangles and quadrilaterals (types 29-34): the third angle
// of a triangle, of a drawn right triangle, the fourth of a quadrilateral,
// the angles of drawn equilateral and isosceles triangles and of a drawn
// quadrilateral with one right angle. The figures turn anew at each drawing
// (seeded from the figure data by the dispatcher). Figure data write numbers
// with decimals with a decimal point.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/figurdata.h"
#include "core/geometri.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"
#include "figures/utgeometri.h"

#include <array>
#include <cmath>

namespace zok {

namespace {
constexpr double kPi = 3.14159265358979;
constexpr std::array<const char*, 3> kEnhet{" cm", " dm", " m"};
// val counts from 1 to 3. Any other value makes at() throw, since even 0 turns into a huge index
// after the subtraction and the cast.
QString Enhet(int val) { return QString::fromUtf8(kEnhet.at(static_cast<std::size_t>(val - 1))); }
}  // namespace

constexpr Uppgiftshuvud kNr29{
    .version = 60,
    .rubrik = "Beräkna tredje vinkeln i en triangel. ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "Två vinklars storlek i en triangel är givna. Den tredje skall beräknas. ",
};

void frmPolygonerVinklar::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const int a = SlumpaHeltal(20, 100, 0);
    // The upper bound depends on a, so that at least 20° remains for the third angle: a = 100
    // allows b up to 60, and c is then 180 - 100 - 60 = 20.
    const int b = SlumpaHeltal(20, 160 - a, 0);
    const int c = 180 - a - b;
    const QString svar = Txt("ÓSvar:Ò Tredje vinkeln är Ó", c, "°Ò. ", NyRad());
    SkrivUppgift(Nr, Txt("Två vinklar i en triangel är ", a, "° och ", b, "°. Beräkna triangelns tredje vinkel. "),
                 Txt("De givna vinklarna är ", a + b, "° tillsammans. Tredje vinkeln är 180° - ", a + b, "°. ", NyRad(),
                     svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr30{
    .version = 60,
    .rubrik = "Tredje vinkeln i en ritad rätv. triangel? ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "En ritad triangel har en vinkel markerad rät. En vinkels storlek är angiven i grader. Tredje "
                   "vinkeln skall beräknas. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const int grader = SlumpaHeltal(25, 65, 0);
    const Enkel αr = GraderTillRad(grader);
    const Enkel a = 1;
    // With the leg a fixed at 1, the other leg is tan(90° - α), which makes α the angle opposite
    // a. For α = 30° this gives b ≈ 1.732 and, by Pythagoras below, c ≈ 2. Only the proportions
    // matter, as the exercise mentions no lengths.
    const Enkel b = CSng(std::tan(kPi / 2 - αr));
    // The angle comes back from radians with a small floating-point error; rounding restores the
    // whole number of degrees, so the texts and β are exact integers.
    const int α = CInt(RadTillGrader(αr));
    const int β = 90 - α;
    const Enkel c = CSng(std::sqrt(static_cast<double>(b) * b + a * a));
    const QString L = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), true);
    // Nr30F picks these fields by position: the three sides first, α as the fourth and the letter
    // as the sixth.
    Plats(Nr).FigurParameter = Txt(Punkttext(a), "£", Punkttext(b), "£", Punkttext(c), "£", α, "£", β, "£", L);
    const QString svar = Txt("ÓSvar: #Â ", L, " = ", β, "°Ò# ", NyRad());
    // The solution goes by way of the sum of the known angles: α = 35 gives 90° + 35° = 125°, then
    // 180° - 125° = 55°, which is the β stated in the answer.
    SkrivUppgift(Nr, Txt("Beräkna storleken på vinkeln ", L, " i denna triangel. "),
                 Txt("De kända vinklarna är #90° + ", α, "° = ", α + 90, "°# ", NyRad(), "Återstår ", NyRad(),
                     "# 180° - ", α + 90, "°#", NyRad(), " till den sökta vinkeln. ", NyRad(), svar),
                 svar, 0, 11);
}

void frmPolygonerVinklar::Nr30F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const int vrid = SlumpaHeltal(-150, 150, 0);
    // The sought angle gets its letter and the known one its size in degrees. The label for the
    // right angle stays empty.
    UTGeometri().Triangel(Bredd, d.Tal(1), d.Tal(2), d.Tal(3), vrid, {}, {}, {}, {}, d.Text(6),
                          Txt(Taltext(d.Tal(4)), "°"), {}, {}, {}, false, false, false, true);
}

constexpr Uppgiftshuvud kNr31{
    .version = 60,
    .rubrik = "Ber. vinkel i en fyrhörning ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "Storleken på tre av vinklarna i fyrhörningen ges. Den fjärde vinkeln skall beräknas. ",
};

void frmPolygonerVinklar::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const int a1 = SlumpaHeltal(65, 110, 0);
    // Earlier angles are passed on as further arguments, so a1 has to be drawn before a2, and both
    // before a3.
    const int a2 = SlumpaHeltal(65, 110, a1);
    const int a3 = SlumpaHeltal(65, 110, a1, a2);
    // Three angles of 65° to 110° keep the fourth between 30° and 165°, so it is below 180° and
    // the quadrilateral can be convex. For example 70, 85 and 100 add up to 255 and leave 105.
    const int a4 = 360 - a1 - a2 - a3;
    const QString svar = Txt("ÓSvar:Ò Fjärde vinkeln är Ó", a4, "°Ò. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("I en fyrhörning är tre vinklar ", a1, "°, ", a2, "° och ", a3,
                     "°.  Beräkna fyrhörningens fjärde vinkel. "),
                 Txt("De kända vinklarna är tillsammans ", a1 + a2 + a3, "°. Sista vinkeln är 360° - ", a1 + a2 + a3,
                     "°. ", NyRad(), svar),
                 svar, 2, 11);
}

// 31 has no figure data: its figure method draws nothing.
void frmPolygonerVinklar::Nr31F(Byte, const QString&, float) {}

constexpr Uppgiftshuvud kNr32{
    .version = 60,
    .rubrik = "Vinklarna i en liksidig triangel? ",
    .sökmärken = Sök("s23ytYST", 4, "C"),
    .beskrivning = "I en figur visas med mått att en triangel är liksidig. Frågan gäller storleken på vinklarna. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const QString enhet = Enhet(SlumpaHeltal(1, 3, 0));
    const int s = SlumpaHeltal(5, 25, 0);
    // Length and unit go to the figure only; the answer is 60° whatever they are.
    Plats(Nr).FigurParameter = Txt(s, "£", enhet);
    const QString svar = Txt("ÓSvar: AllaÒ vinklar är Ó60°Ò. ", NyRad());
    SkrivUppgift(Nr, QStringLiteral("Hur stora är vinklarna i den här triangeln? "),
                 Txt("I en liksidig trangel är alla vinklar lika stora. ", NyRad(), svar), svar, 0, 11);
}

void frmPolygonerVinklar::Nr32F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const QString text = Txt(" ", Taltext(d.Tal(1)), " ", d.Text(2), " ");
    const int vrid = SlumpaHeltal(-180, 180, 0);
    // The sides are 10 for every exercise, since all equilateral triangles have the same shape.
    // The length from the figure data appears only in the three side labels.
    UTGeometri().Triangel(Bredd, 10, 10, 10, vrid, {}, {}, {}, {}, {}, {}, text, text, text);
}

constexpr Uppgiftshuvud kNr33{
    .version = 60,
    .rubrik = "Ritad likbent triangel. Tredje vinkeln?",
    .sökmärken = Sök("s23ytYST", 4, "C"),
    .beskrivning = "Mått angivna på två sidor visar att en triangel är likbent. Storlek på en vinkel är angiven. "
                   "Övriga två vinklars storlekar söks. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    // Three consecutive letters are used, so the last start, 102, gives f, g, h. L1 and L2 stand
    // for the base angles and L3 for the angle between the equal sides.
    const int k = SlumpaHeltal(97, 102, 0);
    const QString L1 = ChrS(k), L2 = ChrS(k + 1), L3 = ChrS(k + 2);
    const int s = SlumpaHeltal(5, 15, 0);
    int v = 0;
    Enkel b = 0;
    // The law of cosines gives the base b from the equal sides s and the angle v between them. The
    // draw is repeated until b differs from s by more than 1, which keeps the triangle from
    // looking equilateral: s = 10 and v = 60 give b = 10 and are rejected, v = 50 gives about 8.45
    // and is kept. Only v is redrawn; s stays.
    do {
        v = SlumpaHeltal(25, 130, 0);
        b = CSng(std::sqrt(2.0 * s * s - 2.0 * s * s * std::cos(GraderTillRad(v))));
    } while (std::fabs(static_cast<Enkel>(s) - b) <= 1);
    // The base angle (180 - v) / 2 in halves of a degree.
    const QString w = SättDecimalkomma(Txt(5 * (180 - v)), 1);
    // The texts use w with a decimal comma, while the figure data needs a point. With v = 47, 5 *
    // 133 = 665 becomes "66,5" and here "66.5".
    const QString wPunkt = KommaTillpunkt(w);
    const QString enhet = Enhet(SlumpaHeltal(1, 3, 0));
    // Case 1 gives v and asks for the two base angles; case 2 gives one base angle and asks for
    // the other one and v.
    const int fall = SlumpaHeltal(1, 2, 0);
    // Nine fields read by position in Nr33F. The case comes first because it decides there which
    // angles show a size and which a letter.
    Plats(Nr).FigurParameter = Txt(fall, "£ ", wPunkt, "£ ", v, "£", TaltextMedPunkt(b), "£", s, "£", enhet, "£", L1,
                                   "£", L2, "£", L3);
    QString svar, lösning;
    if (fall == 1) {
        svar = Txt("ÓSvar:Ò Både vinkeln Ó", L1, " ochÒ vinkeln Ó", L2, "Ò är Ó", w, "°Ò. ", NyRad());
        lösning = Txt("Triangeln är likbent. Alltså är vinklarna mitt emot de lika sidorna lika stora. ", "Vinklarna ",
                      L1, " och ", L2, " är båda hälften av #180° - ", v, "°.# ", NyRad(), svar);
    } else {
        // In this case the apex angle is worked out backwards: w = 66,5 gives 180° - 66,5° - 66,5°
        // = 47°, the v that was drawn.
        svar = Txt("ÓSvar:Ò #ÓÂ ", L2, " = ", w, "°Ò# och #ÓÂ ", L3, " är ", v, "°Ò.# ", NyRad());
        lösning = Txt("Triangeln är likbent. Alltså är vinklarna mitt emot de lika sidorna lika stora, ",
                      "dvs  vinkeln ", L2, " är också ", w, "°. ", NyRad(), "Vinkeln ", L3, " är #180° - ", w, "° - ",
                      w, "°# ", NyRad(), svar);
    }
    // The letters asked for must follow the same case as the answer above and the labels in Nr33F.
    SkrivUppgift(Nr, Txt("Beräkna storleken på vinklarna ", fall == 1 ? Txt(L1, " och ", L2) : Txt(L2, " och ", L3),
                         ". "),
                 lösning, svar, 0, 11);
}

void frmPolygonerVinklar::Nr33F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte fall = d.TalSomByte(1);
    const QString w = Txt(Taltext(d.Tal(2)), "°"), v = Txt(Taltext(d.Tal(3)), "°");
    const double b = d.Tal(4), s = d.Tal(5);
    const QString sida = Txt(" ", Taltext(s), " ", d.Text(6), " ");
    const int vrid = SlumpaHeltal(-180, 180, 0);
    // Both cases draw the same triangle from its computed lengths, so its shape agrees with v. The
    // equal sides carry the length, and the base is left without a label, as its length would be
    // an extra clue.
    if (fall == 1)
        UTGeometri().Triangel(Bredd, b, s, s, vrid, {}, {}, {}, d.Text(7), d.Text(8), v, {}, sida, sida);
    else
        UTGeometri().Triangel(Bredd, b, s, s, vrid, {}, {}, {}, w, d.Text(8), d.Text(9), {}, sida, sida);
}

constexpr Uppgiftshuvud kNr34{
    .version = 60,
    .rubrik = "Fjärde vinkeln i en ritad fyrhörning? ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "En oregelbunden fyrhörning visas. Två vinklars storlek är angivna med text. En markerad rät. "
                   "Fjärde vinkelns storlek efterfrågas. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    // Corners 1 to 3 lie on the unit circle at 0°, 90° and 180°. Corners 1 and 3 are then the ends
    // of a diameter, which makes the angle at corner 2 right (Thales' theorem).
    const Enkel h = CSng(kPi / 2), p = CSng(kPi);
    const Enkel x1 = CSng(std::cos(0.0)), y1 = CSng(std::sin(0.0));
    const Enkel x2 = CSng(std::cos(h)), y2 = CSng(std::sin(h));
    const Enkel x3 = CSng(std::cos(p)), y3 = CSng(std::sin(p));
    const Enkel r = CSng(SlumpaHeltal(75, 100, 0) / 100.0);
    // The fourth corner lies below that diameter, at most 35° to either side of straight down
    // (270°) and at 0.75 to 1 from the centre, so the shape varies while the right angle stays.
    const Enkel ar = GraderTillRad(SlumpaHeltal(235, 305, 41));
    const Enkel x4 = CSng(r * std::cos(ar)), y4 = CSng(r * std::sin(ar));
    const int A1 = CInt(VinkelMellanTrePunkter(x4, y4, x1, y1, x2, y2, false));
    const int A2 = CInt(VinkelMellanTrePunkter(x1, y1, x2, y2, x3, y3, false));
    const int A3 = CInt(VinkelMellanTrePunkter(x2, y2, x3, y3, x4, y4, false));
    // Taken as the remainder rather than measured, so that the rounded angles add up to exactly
    // 360. With r = 0.8 at 270° the others are 84, 90 and 84, leaving 102.
    const int A4 = 360 - A1 - A2 - A3;
    const QString L = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
    Plats(Nr).FigurParameter = Txt(Punkttext(r), "£", Punkttext(ar), "£", A1, "£", A3, "£", A4, "£", L);
    // As A2 is 90, 270 - A4 - A1 equals A3, the angle marked with the letter: 270 - 102 - 84 = 84.
    const QString svar = Txt("ÓSvar: Â ", L, " = ", 270 - A4 - A1, "°Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna i fyrhörningen den vinkel, som markerats med ", L, ". "),
                 Txt("De kända vinklarna är tillsammans ", NyRad(), "# 90° + ", A1, "° + ", A4, "° = ##", A1 + 90 + A4,
                     "°# ", NyRad(), "Vinkeln ", L, " är #360° - ", A4 + 90 + A1, "°# ", NyRad(), svar),
                 svar, 0, 11);
}

void frmPolygonerVinklar::Nr34F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double r = d.Tal(1), ar = d.Tal(2), A1 = d.Tal(3), A3 = d.Tal(4), A4 = d.Tal(5);
    const int vrid = SlumpaHeltal(-180, 180, 0);
    // The corners are given as pairs of radius and angle and must match those in Nr34, or the
    // printed sizes would not fit the drawing. The right angle's size and label are passed as 0,
    // and the letter takes the third corner's label.
    UTGeometri().Fyrhörning(Bredd, vrid, 1, 0, 1, kPi / 2, 1, kPi, r, ar, A1, 0, A3, A4, true, false, true, true,
                            Txt(Taltext(A1), "°"), QStringLiteral("0"), d.Text(6), Txt(Taltext(A4), "°"), false, true);
}

}  // namespace zok
