// Types 18 to 23 of the trigonometry generator: the height of a triangle
// with the sine (18 inside, 19 outside), the area through the height (20),
// the area theorem derived (21) and used (22), and an angle from the area
// (23), with their figures.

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

namespace trigonometri {

// Generates and draws triangle exercises that go from height to area and back to an angle.
// SlumpaTriangelsidor finds two sides to go with a given s1, VinkelVidA gives the angle between s1
// and s2, and the numbered methods turn these into texts. The triangle is also stored, as fields
// parted by £, in the place that Plats(Nr) returns. The methods ending in F, f or s take such a
// string and let RitaAreatriangel read it by position, so writers and drawer must agree on the
// field order.
Triangelsidor SlumpaTriangelsidor(int s1) {
    for (;;) {
        const int s2 = SH(CInt(s1 * 0.5), CInt(s1 * 0.95));
        // With s2 no longer than s1 and s3 at most about 1.3 · s2, the angles at A and B are both
        // acute, so the height from C meets AB between its ends. Type 18, with the height inside,
        // depends on this.
        const int s3 = SH(CInt(s2 * 0.5), CInt(s2 * 1.3));
        const Enkel sum = static_cast<Enkel>(s2 + s3), skillnad = static_cast<Enkel>(std::abs(s2 - s3));
        const Enkel lång = static_cast<Enkel>(s1 * 1.2), kort = static_cast<Enkel>(s1 * 0.15);
        // Rejects flat triangles, where s2 + s3 hardly exceeds s1, and those where s2 and s3 are
        // nearly equal. For s1 = 40 the limits are 48 and 6: the sides 30 and 20 pass with sum 50
        // and difference 10, while 30 and 32 fail on the difference 2.
        if (lång >= sum || kort >= skillnad) continue;
        return {s2, s3};
    }
}

// The angle between s1 and s2, opposite s3, rounded to a whole degree. The solutions calculate
// with this rounded value and leave s3 out, since s3 fits it only roughly.
int VinkelVidA(int s1, int s2, int s3) { return CInt(VinkelFrånSidor(s1, s2, s3, true)); }

}  // namespace trigonometri

namespace {

constexpr Uppgiftshuvud kNr18{99, "Beräkna höjd inne i triangel med sinus  ", Sök(kNivåer, 7, "P"), true,
                              "Ritad triangel med två sidor och mellanliggande vinkel givna. En av de givna sidorna "
                              "horisontell. Uppgift att rita höjden (inne i triangeln) mot denna och beräkna "
                              "höjdens längd. ",
                              true, true};
constexpr Uppgiftshuvud kNr19{99, "Beräkna höjd utanför triangel med sinus ", Sök(kNivåer, 7, "P"), true,
                              "Ritad triangel med två sidor och mellanliggande vinkel givna. En av de givna sidorna "
                              "horisontell. Uppgift att rita höjden (utanför triangeln) mot denna och beräkna "
                              "höjdens längd. ",
                              true, true};
constexpr Uppgiftshuvud kNr20{99, "Beräkna triangelarea utan areasatsen ", Sök(kNivåer, 7, "P"), true,
                              "Ritad triangel med två sidor och mellanliggande vinkel givna. En av de givna sidorna "
                              "horisontell. Uppgift att beräkna triangelns area. I facit först höjden med sinus. ",
                              true, true};
constexpr Uppgiftshuvud kNr21{99, "Härled areasatsen ", Sök(kNivåer, 8, "M"), true,
                              "Ritad triangel där två sidor och mellanliggande vinkel har beteckningar. Eleven skall "
                              "själv komma fram till areasatsen. ",
                              true, true};
// The last flag is false here alone, in step with Nr22, which fills no FigurParameterSvar and has
// no drawing method ending in s.
constexpr Uppgiftshuvud kNr22{99, "Beräkna area med areasatsen  ", Sök(kNivåer, 5, "C"), true,
                              "Ritad triangel där två sidor och mellanliggande vinkel har angivna värden. Triangeln "
                              "slumpvis roterad. Areasatsen i facit. ",
                              true, false};
constexpr Uppgiftshuvud kNr23{99, "Beräkna en vinkel med areasatsen  ", Sök(kNivåer, 7, "C"), true,
                              "Ritad triangel där två sidor och arean är givna. Uppgift att beräkna vinkeln mellan "
                              "de givna sidorna. Triangeln slumpvis roterad. ",
                              true, true};

// The height from C, the side AC times the sine of the angle at A.
Enkel Höjd(int s2, int v) { return static_cast<Enkel>(s2 * std::sin(static_cast<double>(GraderTillRad(v)))); }

// The sine on the row "h ≈ s2 · S": five figures, or as many more as the
// product needs to round to the height H shown after it (42 · sin 25° is
// 17,74997, 17,7, where 42 · 0,42262 would be 17,75004).
QString SinusFörHöjden(int s2, int v, const QString& H) {
    // Counts the decimals of H so that the trial product can be written in the same way: 17,7 has
    // four characters with the comma at index 2, which gives 1. Without a comma the count is 0.
    const int decimaler = H.contains(u',') ? static_cast<int>(H.size() - H.indexOf(u',') - 1) : 0;
    // The test compares texts, so H must come from the same s2 and v and be written by
    // TalTillSträng with trailing zeros, as SkrivHöjd and Nr20 do. With another format no number
    // of figures in the sine would give a match.
    return TillGällandeSåAtt(SinGrader(v), 5, [&](const QString& S) {
        return TalTillSträng(s2 * Läs(S), decimaler, true) == H;
    });
}

// 18 and 19: the height from C against AB.
void SkrivHöjd(Byte Nr, bool utanför) {
    int s1 = 0, s2 = 0, s3 = 0;
    if (!utanför) {
        s1 = SH(10, 40);
        const Triangelsidor s = SlumpaTriangelsidor(s1);
        s2 = s.s2;
        s3 = s.s3;
    } else {
        s1 = SH(30, 70);
        // An angle of 100-130 degrees at B puts the foot of the height beyond B, outside the
        // triangle. As a is at most 40, the angle c at C is at least 180 - 40 - 130 = 10, which
        // keeps the divisor sinc well away from zero.
        const int b = SH(100, 130);
        const int a = SH(25, 40);
        const int c = 180 - a - b;
        const double sinc = std::sin(static_cast<double>(GraderTillRad(c)));
        // The law of sines, where AC lies opposite b and BC opposite a. s1 = 50, a = 30 and b =
        // 110 give c = 40 and the rounded sides 73 and 39.
        s2 = CInt(s1 * std::sin(static_cast<double>(GraderTillRad(b))) / sinc);
        s3 = CInt(s1 * std::sin(static_cast<double>(GraderTillRad(a))) / sinc);
    }
    // Computed from the whole sides in type 19 too, instead of reusing a, because rounding the
    // sides moves the angle a little. The sides 50, 73 and 39 give about 30,2 degrees, stated as
    // 30.
    const int v = VinkelVidA(s1, s2, s3);
    const QString enhet = pythagoras::DraEnhet();
    const QString fråga = Txt("Rita en triangel så att den liknar den här. Rita in höjden mot sidan AB och beräkna "
                              "dess längd. Avrunda till tiondels ",
                              enhet, ". ");
    Uppgiftsplats& p = Plats(Nr);
    // RitaAreatriangel reads these as fields 1 to 5. Question and answer figure get the same
    // triangle; it is the drawing kind that adds the height.
    p.FigurParameter = Txt(s1, "£", s2, "£", s3, "£", v, "£", enhet);
    p.FigurParameterSvar = p.FigurParameter;
    const Enkel h = Höjd(s2, v);
    const QString H = TalTillSträng(h, 1, true);
    // The number of figures in S depends on H, so the height text has to be ready first.
    const QString S = SinusFörHöjden(s2, v, H);
    const QString svar = Txt("ÓSvar:Ò Höjden är ungefär Ó", H, enhet, " Ò ");
    const QString lösning =
        Txt("Eftersom triangeln ACD är rätvinklig, kan man använda sinus för vinkeln vid #hörnet A.# ",
            "Med figurens beteckningar blir det ", NyRad(), "#sin ", v, "° = ßh÷", s2, "¶# ", NyRad(),
            "(Multiplicera båda leden med ", s2, ") ", NyRad(), "#h = ", s2, " · sin ", v, "°# ", NyRad(), "#h Ã ",
            s2, " · ", S, "# ", NyRad(), "#h Ã ", H, "#  ", NyRad(),
            utanför ? svar : Txt("ÓSvar:Ò Höjden är ungefär Ó#", H, enhet, "# Ò "), NyRad());
    SkrivUppgift(Nr, fråga, lösning, utanför ? Txt(svar, NyRad()) : svar, 0, 97);
}

// The triangle of 18 to 23 (the fields s1, s2, s3, v, unit and turn).
enum class Areafigur { Nr20f, Nr20s, Nr21F, Nr21s, Nr22F, Nr23F, Nr23s };

// Draws the triangle for all six types. Its shape comes from the three side lengths alone; the
// angle field is only ever written as a text. The kind a decides which labels are shown and
// whether the height is drawn.
void RitaAreatriangel(const QString& Parameter, float Bredd, Areafigur a) {
    const SparatLäge läge;   // the figure gives back position, pens and font
    const Figurdata f(Parameter);
    const Enkel s1 = CSng(f.Tal(1)), s2 = CSng(f.Tal(2)), s3 = CSng(f.Tal(3));
    const bool med20 = a == Areafigur::Nr20f || a == Areafigur::Nr20s;
    const bool med21 = a == Areafigur::Nr21F || a == Areafigur::Nr21s;
    const bool höjd = a == Areafigur::Nr20s || a == Areafigur::Nr21s;
    // Only DraAreasats writes a sixth field, so it is read for types 22 and 23 alone and the other
    // types stand unturned.
    const int vridning = med20 || med21 ? 0 : f.TalSomHeltal(6);
    QString vinkel, sida1, sida2;
    if (med20) {
        vinkel = Txt(CInt(f.Tal(4)), "°");
        sida1 = Txt(CInt(s1));
        sida2 = Txt(CInt(s2));
    } else if (med21) {
        // b stands on s1 and c on s2. This has to match the derivation in Nr21, where c · sin v is
        // the height and b the base.
        vinkel = QStringLiteral("v");
        sida1 = QStringLiteral("b");
        sida2 = QStringLiteral("c");
    } else {
        // Type 22 states the angle and the answer figure of 23 marks it v. The question figure of
        // 23 leaves it out, since it is what the pupil is to find.
        vinkel = a == Areafigur::Nr22F ? Txt(f.TalSomHeltal(4), "°") : a == Areafigur::Nr23s ? QStringLiteral("v") : kIngen;
        // Three figures, as for B1 and B2 in DraAreasats, so that figure and solution show the
        // same lengths.
        sida1 = TillGällande(s1, 3);
        sida2 = TillGällande(s2, 3);
    }
    const QString hörn1 = med20 ? QStringLiteral("A") : kIngen, hörn2 = med20 ? QStringLiteral("B") : kIngen,
                  hörn3 = med20 ? QStringLiteral("C") : kIngen;
    // The arguments go by position. D and h are named only when höjd is set, no text is passed for
    // the length s3, and type 21 has no unit because its sides are letters.
    UTGeometri().Triangel(Bredd, s1, s2, s3, vridning, hörn1, hörn2, hörn3, vinkel, kIngen, kIngen, sida1, sida2,
                          kIngen, false, false, höjd, false, false, false, kIngen, kIngen,
                          höjd ? QStringLiteral("D") : kIngen, kIngen, kIngen, höjd ? QStringLiteral("h") : kIngen,
                          kIngen, kIngen, med21 ? kIngen : Txt("Enhet ", f.Text(5)));
}

}  // namespace

void frmTrigonometri::Nr18(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr18)) SkrivHöjd(Nr, false);
}
void frmTrigonometri::Nr19(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr19)) SkrivHöjd(Nr, true);
}
// Types 18 and 19 have no drawing kinds of their own. Their parameter has the same five fields as
// that of type 20, so Nr20f serves for the question and Nr20s, with the height, for the solution.
void frmTrigonometri::Nr18F(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr20f);
}
void frmTrigonometri::Nr18s(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr20s);
}
void frmTrigonometri::Nr19F(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr20f);
}
void frmTrigonometri::Nr19s(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr20s);
}

void frmTrigonometri::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const int s1 = SH(30, 80);
    const Triangelsidor s = SlumpaTriangelsidor(s1);
    const int v = VinkelVidA(s1, s.s2, s.s3);
    const QString enhet = pythagoras::DraEnhet();
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(s1, "£", s.s2, "£", s.s3, "£", v, "£", enhet);
    p.FigurParameterSvar = p.FigurParameter;
    const Enkel h = Höjd(s.s2, v);
    // Two decimals, against one in types 18 and 19, because the height is carried on into the
    // area.
    const QString H = TalTillSträng(h, 2, true);
    const QString S = SinusFörHöjden(s.s2, v, H);
    // The area is computed from the height read back at four figures, not from h itself. For
    // heights from 10 up to 100 these are the digits of H: s1 = 60, s2 = 50 and v = 37 give 30,09,
    // and 30,09 · 60 / 2 = 902,7 is answered as 903.
    const Enkel area = static_cast<Enkel>(Läs(TillGällande(h, 4)) * s1 / 2);
    const QString svar = Txt("ÓSvar:Ò Arean är ungefär Ó", TillGällande(area, 3), enhet, "² Ò ");
    const QString lösning =
        Txt("Först räknas längden på höjden ut. ",
            "Eftersom triangeln ACD är rätvinklig, kan man använda sinus för vinkeln vid #hörnet A.# ", "#sin ", v,
            "° = ßh÷", s.s2, "¶# ", NyRad(), "#h = ", s.s2, " · sin ", v, "°# ", NyRad(), "#h Ã ", s.s2, " · ", S,
            "# ", NyRad(), "#h Ã ", H, "#  ", NyRad(), "#A Ã ß", s1, "·", H, "÷2", "¶# ", NyRad(), svar, NyRad());
    SkrivUppgift(Nr,
                 QStringLiteral("Rita en triangel så att den liknar den här. Beräkna triangelns area.  "),
                 lösning, Txt(svar, NyRad()), 0, 17);
}
void frmTrigonometri::Nr20f(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr20f);
}
void frmTrigonometri::Nr20s(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr20s);
}

void frmTrigonometri::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const int s1 = SH(30, 80);
    const Triangelsidor s = SlumpaTriangelsidor(s1);
    const int v = VinkelVidA(s1, s.s2, s.s3);
    Uppgiftsplats& p = Plats(Nr);
    // The drawn numbers only give the triangle its shape. The angle is stored to keep the field
    // order, although the figure writes v, and the unit field is left empty.
    p.FigurParameter = Txt(s1, "£", s.s2, "£", s.s3, "£", v, "£");
    p.FigurParameterSvar = p.FigurParameter;
    const QString svar = QStringLiteral("ÓSvar:Ò Formeln blir #ÓA = ßb·c·sin v÷2¶Ò# ");
    // The steps are h = c · sin v from the right-angled triangle and then A = b · h / 2 with h
    // replaced. The answer figure shows the h they refer to.
    const QString lösning =
        Txt("Höjden h ger en rätvinklig triangel så att ", NyRad(), "#sin v = ßh÷c ¶# ", NyRad(),
            "#h = c · sin v #", NyRad(), "Formeln för triangelns A ger ", NyRad(), "#A = ßb · c·sin v÷2¶# ",
            NyRad(), svar, NyRad(),
            "(Formeln kallas ÓareasatsenÒ och kan användas för beräkning av arean på alla trianglar, där man "
            "känner två sidor och mellanliggande vinkel.) ",
            NyRad());
    SkrivUppgift(Nr,
                 QStringLiteral("Visa hur man kan komma fram till en formel för att beräkna arean på en triangel "
                                "med dessa beteckningar. "),
                 lösning, Txt(svar, NyRad()), 0, 17);
}
void frmTrigonometri::Nr21F(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr21F);
}
void frmTrigonometri::Nr21s(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr21s);
}

namespace {

// 22 and 23: the triangle turned, two sides and the area theorem.
struct Areasats {
    // Whole degrees. The sine in S is taken from this value and not from the exact angle of the
    // sides.
    int v;
    QString enhet;
    // s1, s2 and sin v as the solutions show them, with 3, 3 and 5 figures. Further calculation
    // reads these texts back, so that a pupil using the printed numbers gets the same result.
    QString B1, B2, S;
    // Not rounded to the figures shown; Nr22 and Nr23 do that when they write it.
    Enkel area;
};

// Draws the triangle for 22 and 23 and stores the parameter of the question figure only. A caller
// with an answer figure has to copy it, as Nr23 does.
Areasats DraAreasats(Byte Nr) {
    const int s1 = SH(30, 80);
    const Triangelsidor s = SlumpaTriangelsidor(s1);
    const int v = VinkelVidA(s1, s.s2, s.s3);
    const QString enhet = pythagoras::DraEnhet();
    // Keeps the triangle at least 30 degrees from its unturned position in either direction.
    const int vridning = SH(30, 330);
    Plats(Nr).FigurParameter = Txt(s1, "£", s.s2, "£", s.s3, "£", v, "£", enhet, "£", vridning);
    // The values follow the field order of the struct. The area is 0 until the next statement,
    // which needs B1, B2 and S in place.
    Areasats a{v, enhet, TillGällande(s1, 3), TillGällande(s.s2, 3), TillGällande(frmTrigonometri::SinusG(v), 5), 0};
    // The sides 60 and 50 with the sine 0,60182 for 37 degrees give 902,73.
    a.area = static_cast<Enkel>(Läs(a.B1) * Läs(a.B2) * Läs(a.S) / 2);
    return a;
}

}  // namespace

void frmTrigonometri::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const Areasats a = DraAreasats(Nr);
    // Rounded straight from the area and not from the four-figure row of the solution: 902,73 is
    // shown there as 902,7 and here as 903.
    const QString svar = Txt("ÓSvar:Ò Arean är ungefär #Ó ", TillGällande(a.area, 3), a.enhet, "²Ò# ");
    const QString lösning = Txt("Två sidor och mellanliggande vinkel kända. Areasatsen kan användas direkt. ", NyRad(),
                                "#A = ßb·c·sin v÷2¶# ger ", NyRad(), "#A = ß", a.B1, "·", a.B2, "· sin ", a.v,
                                "°÷2¶# ", NyRad(), "#A Ã ß", a.B1, "·", a.B2, "·", a.S, "÷2¶# ", NyRad(), "#A Ã ",
                                TillGällande(a.area, 4), "# ", NyRad(), svar, NyRad());
    SkrivUppgift(Nr, QStringLiteral("Beräkna arean på den här triangeln. Svara med tresiffrig noggrannhet. "), lösning,
                 Txt(svar, NyRad()), 0, 18);
}
void frmTrigonometri::Nr22F(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr22F);
}

void frmTrigonometri::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const Areasats a = DraAreasats(Nr);
    Uppgiftsplats& p = Plats(Nr);
    // Must come after DraAreasats, which sets the parameter copied here.
    p.FigurParameterSvar = p.FigurParameter;
    // The angle is worked back from this three-figure text, since it is the area the question
    // prints. 903 with the sides 60 and 50 gives 2 · 903 / 3000 = 0,602 and the angle 37,0
    // degrees.
    const QString W = TillGällande(a.area, 3);
    // asin has no value above 1. SlumpaTriangelsidor keeps the angle at A well below 90 degrees,
    // so q stays under 1 even when the area has been rounded up; wider limits there would have to
    // be checked against this.
    const Enkel q = static_cast<Enkel>(2 * Läs(W) / (Läs(a.B1) * Läs(a.B2)));
    // The angle the shown area and sides give, which may lie a tenth or more
    // from the drawn one.
    const QString vinkel = TillGällande(std::asin(static_cast<double>(q)) * 180.0 / std::numbers::pi, 3);
    const QString svar = Txt("ÓSvar:Ò vinkeln är ungefär #Ó ", vinkel, "°Ò# ");
    const QString lösning = Txt("Areasatsen ", NyRad(), "#A = ßb·c·sin v÷2¶# ger ", NyRad(), "#", W, " Ã ß", a.B1,
                                "·", a.B2, "· sin v ÷2¶# ", NyRad(), "#ß2·", W, "÷", a.B1, "·", a.B2,
                                "¶ Ã sin v# ", NyRad(), "sin v Ã ", TillGällande(q, 4), " ", NyRad(), "v Ã ", vinkel,
                                "° ", NyRad(), svar, NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna vinkeln mellan de givna sidorna, så att arean blir ungefär ", W, a.enhet, "² ",
                     NyRad()),
                 lösning, Txt(svar, NyRad()), 0, 18);
}
void frmTrigonometri::Nr23F(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr23F);
}
// The same turned triangle as in the question, now with v at the angle sought and still without a
// height.
void frmTrigonometri::Nr23s(Byte, const QString& Parameter, float Bredd) {
    RitaAreatriangel(Parameter, Bredd, Areafigur::Nr23s);
}

}  // namespace zok
