/*
 * Turns whole-number measures, mostly drawn at random, into a question, a worked solution and an
 * answer about the area of cuboids, cylinders, cones and spheres, and draws the figures that go
 * with them. A generator method stops if Huvud returns false and otherwise ends in SkrivUppgift.
 * Measures reach the drawing methods as text: the generator joins them with £ in FigurParameter or
 * FigurParameterSvar of Plats(Nr), and the figure method reads them back by field number through
 * Figurdata. Writer and reader must therefore change together.
 */
#include "topics/kropparsarea/kropparsarea.h"

#include "core/figurdata.h"
#include "core/namn.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "figures/utvolymkroppar.h"
#include "topics/geometrirymd/exakt.h"

#include <cmath>
#include <numbers>

namespace zok {

namespace {

constexpr const char* kNivå = "s3ytSYTEN";

// The values are positional: version, title, search marks, calculator, description, figure, answer
// figure. The last two have to agree with the table in the constructor: true, false here goes with
// Nr1F and no answer figure, while true, true in kNr2 goes with Nr2f and Nr2s.
constexpr Uppgiftshuvud kNr1{99, "Area på rätblock  ", Sök(kNivå, 5, "RK"), true,
                             "Ett rätblocksformat paket skall beläggas med papper. Hur mycket går minst åt?  ", true,
                             false};
constexpr Uppgiftshuvud kNr2{99, "Area på cylinder  ", Sök(kNivå, 6, "RK"), true,
                             "Beräkna arean på en cylinder. Ritad figur med en rak cylinders radie och höjd givna i "
                             "figuren.  ",
                             true, true};
constexpr Uppgiftshuvud kNr3{99, "Area på kon  ", Sök(kNivå, 7, "RK"), true,
                             "Beräkna arean på en kon. Ritad figur med en rak kon med bottenradie och en generatris "
                             "givna i figuren. Totala arean skall beräknas. ",
                             true, true};
// The calculator flag is false because the question asks for a formula and no number is worked
// out.
constexpr Uppgiftshuvud kNr4{61, "Hur få arean på ett klot? ", Sök(kNivå, 5, "C"), false,
                             "Hur lyder formeln för arean på ett klot? ", true, false};
// The two figure flags are left to their defaults, in step with the table, where exercise 5 has a
// generator but no drawing method.
constexpr Uppgiftshuvud kNr5{61, "Klotets radie = 5 cm. Beräkna arean. ", Sök(kNivå, 5, "C"), true,
                             "Radien är given som ensiffrigt tal mellan 2 och 10. Klotets area skall beräknas. "
                             "Helst enhetsomvandling i svaret. "};
constexpr Uppgiftshuvud kNr6{99, "Area på klot   ", Sök(kNivå, 5, "C"), true,
                             "Ritat klot med radien angiven i figuren. Uppgift att beräkna klotets area.  ", true,
                             false};

// The leading space lets a caller put the unit straight after a number, and "²" straight after the
// unit. Callers pass 1 to 3, so 3 takes the default branch.
QString Enhet(int val) {
    switch (val) {
    case 1: return QStringLiteral(" cm");
    case 2: return QStringLiteral(" dm");
    default: return QStringLiteral(" m");
    }
}

// A value given in hundredths with two decimals, zeros kept.
QString Hundradelar(long long h) { return TalTillSträng(static_cast<double>(h) / 100, 2, true); }

// " = " before a four-digit rounding that is exact, " Ã " before one that is not.
QString LikaMed(long long hundradelar) {
    // For example 31400 (314,00) keeps its value in four figures and gets the equals sign, while
    // 15386 (153,86) becomes 153,9 and gets the other one.
    return kroppar::ExaktMed(hundradelar, 4) ? QStringLiteral(" = ") : QStringLiteral(" Ã ");
}

// A whole number rounded half to even, as the figure strings' angles are.
int HalvTillJämn(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// Ties each exercise number to its generator, then its question figure, then its answer figure. An
// exercise that lacks a figure leaves the place out, so a new drawing method has no effect until
// it is entered here.
frmKroppsArea::frmKroppsArea() {
    using P = frmKroppsArea;
    m_rutter = Ruttabell({
        {1, Metod(this, &P::Nr1), Figur(this, &P::Nr1F)},
        {2, Metod(this, &P::Nr2), Figur(this, &P::Nr2f), Figur(this, &P::Nr2s)},
        {3, Metod(this, &P::Nr3), Figur(this, &P::Nr3f), Figur(this, &P::Nr3s)},
        {4, Metod(this, &P::Nr4), Figur(this, &P::Nr4F)},
        {5, Metod(this, &P::Nr5)},
        {6, Metod(this, &P::Nr6), Figur(this, &P::Nr6F)},
    });
}

// Works out the three different faces once and doubles each. With l = 10, b = 4 and h = 3 the
// faces are 40, 30 and 12, and T = 60 + 80 + 24 = 164. All of it is integer arithmetic, so the
// answer needs no rounding and no approximation sign.
void frmKroppsArea::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const QString N = Namn(SH(1, 21), true);
    const int l = SH(9, 13);
    const int b = SH(3, 5);
    const int h = SH(3, 5, b);
    const int lb = l * b, lh = l * h, bh = b * h;
    const int T = 2 * lh + 2 * lb + 2 * bh;
    const QString fråga = Txt(N, " har gjort en present till sin kamrat. Hennes paket är formad som ett rätblock med "
                                 "ovanstående mått. ",
                              N, " tänker klistra guldpapper på presentens alla sidor. Hur mycket guldpapper behöver "
                                 "hon minst? ",
                              NyRad());
    const QString svar = Txt("ÓSvar:Ò ", N, " behöver #minst Ó", T, " dm²Ò# guldpapper. ", NyRad());
    const QString lösning =
        Txt("Alla sidor är rektanglar. Arean fås med A = l · b ", NyRad(), "Översidan: #A = ", l, " · ", b, " = ", lb,
            "# ", NyRad(), "Undersidan: (lika stor): #A = ", lb, "# ", NyRad(), "Framsidan: #A = ", l, " · ", h, " = ",
            lh, "# ", NyRad(), "Baksidan: (lika stor): #A = ", lh, "# ", NyRad(), "Högra lilla sidan:  #A = ", b,
            " · ", h, " = ", bh, "# ", NyRad(), "Vänstra lilla sidan: (lika stor): #A = ", bh, "# ", NyRad(),
            "Tillsammans: #A = ", T, "# ", NyRad(), svar);
    // The order is l, b, h, as Nr1F reads its fields 1 to 3. The drawing call there takes l, h, b
    // instead, so the two orders must not be mixed up.
    Plats(Nr).FigurParameter = Txt(l, "£", b, "£", h);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

// The cuboid is drawn h high and b deep, as its labels say (the height
// edge carries h, the depth edge b).
void frmKroppsArea::Nr1F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int l = d.TalSomByte(1), b = d.TalSomByte(2), h = d.TalSomByte(3);
    const QString t;
    UTVolymKroppar().Rätblock(CInt(Bredd), l, h, b, 25, 25, 50, true, 0, t, t, t, t, t, t, t, t, Txt(" ", l, " "), t,
                              t, Txt(h), Txt(b), t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t,
                              QStringLiteral("Enhet dm"));
}

// Builds the area from the two circles and the unrolled side. The radius is at most 7 and the
// height at least 15, so the cylinder is always taller than its diameter.
void frmKroppsArea::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const int r = SH(3, 7);
    const int h = SH(15, 30);
    const QString enhet = Enhet(SH(1, 3));
    // In hundredths: O = 6,28 r, Ab = 3,14 r², Am = h O, At = 2 Ab + Am.
    const long long O = 628LL * r, Ab = 314LL * r * r, Am = O * h, At = 2 * Ab + Am;
    Uppgiftsplats& p = Plats(Nr);
    // The question figure gets the radius, the answer figure the circumference, since the unrolled
    // side is a rectangle of circumference by height. Nr2f reads the closing 0 as its field 4.
    p.FigurParameter = Txt(h, "£", r, "£", enhet, "£0");
    p.FigurParameterSvar = Txt(h, "£", TalTillSträng(O / 100.0, 2), "£", enhet);
    // Three figures are taken from the full sum At and not from areas already rounded, so the
    // answer agrees with the row above it in the solution.
    const QString A = kroppar::GällandeExakt(At, 2, 3);
    const QString lösning =
        Txt("Cylinderytan består av två cirkelformade ytor och ett ´´rör´´. ",
            "Röret klipps och planas ut till en rektangel med en sida lika lång som cylinderns omkrets ",
            "och en lika lång som dess höjd. ", NyRad(), "En cirkels area: #A (þr^2») Ã 3,14·", r, "·", r, "=",
            Hundradelar(Ab), "# ", NyRad(), "Cylinderns omkrets: #O (2·þ·r) Ã 2·3,14·", r, "=", Hundradelar(O), "# ",
            NyRad(), "Rektangelns area: #A (b·h) Ã ", Hundradelar(O), "·", h, " = ", Hundradelar(Am), "# ", NyRad(),
            "#Cyl. A Ã 2·", Hundradelar(Ab), " + ", Hundradelar(Am), "# ", NyRad(), "ÓSvar:Ò #Arean är Óungefär ", A,
            enhet, "² Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna totala arean på den här raka cylindern ", NyRad()), lösning,
                 Txt("ÓSvar:Ò #Arean är Óungefär ", A, enhet, "²Ò # ", NyRad()), 0, 11);
}

void frmKroppsArea::Nr2f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int h = d.TalSomByte(1), r = d.TalSomByte(2);
    // The width handed over is the diameter 2 * r, while the label shows r itself, the measure the
    // pupil is to use.
    UTVolymKroppar().Cylinder(CInt(Bredd), 2 * r, h, 0, 20, 50, d.TalSomHeltal(4), Txt(h), {}, false, false, {}, {},
                              false, {}, false, true, {}, TalTillSträng(r, 0), Txt("Enhet ", d.Text(3)), 0);
}

// The circumference is read as written, "31,4" as 31. The rectangle is
// drawn in the middle 0.9 of the square, so that the height's label on its
// right side stays inside the square.
void frmKroppsArea::Nr2s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    Yta& ut = Ut();
    // The start position is read before it is moved, so both shifts count from the same corner.
    // With Bredd = 400 the drawing starts 20 in and is 360 wide, which leaves 20 on the far side
    // as well.
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    ut.SetCurrentX(x0 + 0.05 * Bredd);
    ut.SetCurrentY(y0 + 0.05 * Bredd);
    UTGeometri().Rektangel(CInt(0.9 * Bredd), d.Tal(2), d.Tal(1), 0, {}, {}, {}, {}, QStringLiteral("cyl. höjd"), {},
                           {}, QStringLiteral(" cyl. omkrets "));
}

// Follows the cone's unrolling: the whole circle with the slant height as radius, the arc's share
// of it, the sector, and last the bottom circle. With r = 12 and s = 18 the share is 2/3, the
// sector 678,24, the bottom 452,16 and the total 1130,40.
void frmKroppsArea::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const int r = SH(7, 14);
    // The slant height is at least r + 2, so it is always longer than the radius. That keeps the
    // root for k above zero and the arc shorter than a full circle.
    const int s = SH(r + 2, 20, 2 * r);
    const QString enhet = Enhet(SH(1, 3));
    // The cone's height by Pythagoras. It goes into the figure parameter only; the area needs just
    // r and s.
    const float k = std::sqrt(static_cast<float>(s * s - r * r));
    // The sector's angle from the circumferences as the pupil's calculator has them.
    const float Os1 = static_cast<float>(6.28 * s), Ob1 = static_cast<float>(6.28 * r);
    const float q1 = Ob1 / Os1;
    // The angle runs from 126 degrees (r = 7, s = 20) to 315 degrees (r = 14, s = 16). Some pairs
    // land on a tie, such as 7 / 16 at 157,5, so working from r / s instead of q1 could change the
    // drawn angle by a degree.
    const int v = HalvTillJämn(360.0 * q1);
    // In hundredths: Os, Ob, Ab = 3,14 r², Ac = 3,14 s², Am = q Ac = 3,14 r s.
    const long long Os = 628LL * s, Ob = 628LL * r, Ab = 314LL * r * r, Ac = 314LL * s * s, Am = 314LL * r * s;
    // Serves only the two printed forms of the share, such as 0,6667 and 66,67% for 12 / 18. The
    // sector's area does not pass through it.
    const double q = static_cast<double>(r) / s;
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(TalTillSträng(k, 5), "£", r, "£", enhet, "£", s, "£0");
    // The answer figure needs the sector's angle and radius. The radius is the slant height s, not
    // the radius r of the cone's bottom.
    p.FigurParameterSvar = Txt(v, "£", enhet, "£", s);
    // Shows a value in hundredths with four figures: 101736 becomes 1017 and 67824 becomes 678,2.
    const auto G4 = [](long long hd) { return kroppar::GällandeExakt(hd, 2, 4); };
    const QString fråga =
        Txt("Beräkna totala arean på den här raka konen. ", "Radien i den cirkulära bottenytan är #", r, enhet, ".# ",
            "En sträcka (generatris) rakt ner från toppen till bottenytans kant på krökta ytan (mantelytan) är "
            "överallt #",
            s, enhet, ".# ");
    const QString svar = Txt("ÓSvar:Ò  #Total area Óungefär ", kroppar::GällandeExakt(Am + Ab, 2, 3), enhet, "²Ò # ",
                             NyRad());
    const QString lösning =
        Txt("Mantelytan klipps och planas ut till en sektor. ", "För cirkel (ovan) med #r = ", s, "# gäller: ",
            "#A(þr^2»)Ã3,14·", s, "^2»", LikaMed(Ac), G4(Ac), "# ", NyRad(), "#O(þd)Ã 3,14·2·", s, LikaMed(Os),
            G4(Os), "# ", NyRad(), "Bågen AB är lika lång som bottens omkrets: ", NyRad(), "# 3,14·2·", r,
            LikaMed(Ob), G4(Ob), "# ", NyRad(), "Bågens del av hela O: ", NyRad(), "#ß", Hundradelar(Ob), "÷",
            Hundradelar(Os), "¶ Ã ", TalTillSträng(q, 4, true), " (= ", TalTillSträng(100 * q, 2, true), "%) # ",
            // The sector multiplies the arc's share itself by the circle's
            // whole area, so it gives its four figures (0,6667·1017 would
            // give 678,0 where the sector is 678,24).
            NyRad(), "#Sekt.AÃß", Hundradelar(Ob), "÷", Hundradelar(Os), "¶·", Hundradelar(Ac), "Ã", G4(Am), "# ",
            NyRad(), "#Botten A Ã3,14·", r,
            // The total adds the two areas themselves, not their four-figure
            // roundings (439,6 + 153,9 would give 594 where the cone is 593).
            "^2»", LikaMed(Ab), G4(Ab), "# ", NyRad(), "#Tot A Ã ", Hundradelar(Am), "+", Hundradelar(Ab), " Ã ",
            kroppar::GällandeExakt(Am + Ab, 2, 3), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

// The cone's base is twice its radius wide, so that it keeps the ratio of
// the radius and the slant height its labels give.
void frmKroppsArea::Nr3f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int r = d.TalSomByte(2);
    UTVolymKroppar().Kon(CInt(Bredd), 2 * r, d.Tal(1), 0, 15, 50, 0, false, {}, false, {}, true, Txt(" ", r, " "),
                         Txt("Enhet", d.Text(3)), 1, {}, Txt(d.TalSomHeltal(4)), true);
}

void frmKroppsArea::Nr3s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int v = d.TalSomHeltal(1);
    // An arc of v degrees that begins at 270 - v / 2 has its middle at 270, so the sector stays
    // symmetric whatever its size. Dividing by 2.0 keeps the half degree when v is odd: 157 gives
    // 191,5.
    UTGeometri().CirkelSektor(CInt(Bredd), v, 270 - v / 2.0, false, {}, QStringLiteral("generatris"),
                              Txt("Enhet ", d.Text(2)), QStringLiteral("bottencirkelns omkrets "),
                              QStringLiteral("mantelytans area"), false, QStringLiteral("A"), QStringLiteral("B"),
                              Txt(d.TalSomHeltal(3), d.Text(2)));
}

// Nothing is drawn at random, so the question is the same each time, and the answer text also
// serves as the solution.
void frmKroppsArea::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const QString svar = Txt("ÓSvar:Ò Arean på ett klot fås med formeln #ÓA = 4þr^2»Ò# ",
                             "(´´Arean är lika med fyra gånger pi gånger radien gånger radien.´´)", NyRad());
    SkrivUppgift(Nr, QStringLiteral("Hur får man arean på ett klot med radien r? "), svar, svar, 0, 11);
}

// Ignores the parameter, as Nr4 stores none: the sphere carries the letter r instead of a number.
void frmKroppsArea::Nr4F(Byte, const QString&, float Bredd) {
    SparatLäge läge;
    UTVolymKroppar().Klot(CInt(Bredd), {}, true, true, QStringLiteral("  r  "));
}

void frmKroppsArea::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // Each row pairs a unit with the one ten times as large, so an area in the first is divided by
    // 100 to be given in the second. A new row must keep that ratio.
    static const char* const par[3][2] = {{" mm", " cm"}, {" cm", " dm"}, {" dm", " m"}};
    const auto& u = par[SH(1, 3) - 1];
    const int r = SH(3, 9);
    const int m = 4 * r * r;
    // With r = 5, m is 100 and A is 314,159..., shown as 3,14 in the larger unit and 314 in the
    // smaller. Both are rounded from A itself, not one from the other.
    const double A = m * std::numbers::pi;
    const QString E = Txt("Arean fås med formeln #A = 4þr^2».# ", NyRad(), "#A = 4·þ·", r, "·", r, "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Arean är #Ó", m, "þ", u[0], "^2»# ", "# Ã ", TillGällande(A / 100, 3), u[1],
                             "^2»Ò# ", "#(Ã ", TillGällande(A, 3), u[0], "^2»).# ");
    SkrivUppgift(Nr, Txt("Beräkna arean på ett klot med radien ", r, u[0], ". "), Txt(E, svar), svar, 0, 11);
}

void frmKroppsArea::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const int r = SH(5, 30);
    const QString enhet = Enhet(SH(1, 3));
    // 1256 is 4 times 314, so the value is exact in hundredths. With r = 10 it is 125600: the
    // solution shows 1256,00 and the answer, in three figures, 1260.
    const long long A = 1256LL * r * r;   // hundredths
    Plats(Nr).FigurParameter = Txt(r, "£", enhet);
    const QString svar =
        Txt("ÓSvar:Ò Arean är Óungefär #", kroppar::GällandeExakt(A, 2, 3), enhet, "²Ò # ", NyRad());
    const QString lösning = Txt("För klotets area gäller formeln #A = 4þr^2»# ", NyRad(), "#A Ã 4·3,14·", r, "^2» = ",
                                Hundradelar(A), "# ", NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Beräkna arean på ovanstående klot. Avrunda till tresiffrig noggrannhet. "),
                 lösning, svar, 0, 11);
}

void frmKroppsArea::Nr6F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    // The radius is read back as a number and padded with spaces for its label, while the unit
    // stands apart in its own text.
    UTVolymKroppar().Klot(CInt(Bredd), Txt("Enhet ", d.Text(2)), true, true, Txt(" ", d.TalSomByte(1), " "), false,
                          {}, 1);
}

}  // namespace zok
