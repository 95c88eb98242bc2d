// Types 2, 4, 6 (sin, cos or tan of a marked angle from three measured
// sides) and 15, 16, 17 (the angle from two sides) of the trigonometry
// generator, with their figures.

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

// --- 2, 4, 6 -------------------------------------------------------------------

enum class Sida { AB, AC, BC };

// Everything that differs between types 2, 4 and 6, so that SkrivKvot and RitaKvot can serve all
// three. The triangle has its right angle at A, which makes BC the hypotenuse and AB and AC the
// legs. The two-element arrays are read with the same index, val - 1, so an entry in one of them
// has to agree with its neighbours in the others.
struct Kvottyp {
    // Ends where the fraction opens; SkrivKvot appends numerator, ÷, denominator and the closing
    // ¶. The # that begins the text is closed after the rounded ratio.
    const char* bråk;
    // Ends with an open Ó, which SkrivKvot closes with Ò after the number.
    const char* svar;
    Sida täljare[2];    // per choice 1, 2
    Sida nämnare[2];
    // Picks the rounding in Kvottext: three significant digits when true, three decimals when
    // false. The question text in fråga has to promise the same.
    bool tangens;
    int vinkelVid[2];   // corner of "v" per choice: 2 is B, 3 is C
    const char* fråga;
    const char* definition;
    Byte skärmFaktor;
};

// With v at B the opposite leg is AC, with v at C it is AB, and the hypotenuse BC is the
// denominator in both cases.
constexpr Kvottyp kSinus{"#sin v = ß", "ÓSvar:Ò sin v är ungefär Ó", {Sida::AC, Sida::AB}, {Sida::BC, Sida::BC},
                         false, {2, 3},
                         "Beräkna #sin v# för vinkeln v i den här triangeln. Avrunda till tre decimaler. ",
                         "(Med sinus för en spetsig vinkel i en rätvinklig triangel menas kvoten mellan vinkelns "
                         "motstående katet och hypotenusan.) ",
                         19};
// The adjacent leg runs from the marked corner to A: AB for v at B, AC for v at C.
constexpr Kvottyp kCosinus{"#cos v = ß", "ÓSvar:Ò cos v är ungefär Ó", {Sida::AB, Sida::AC}, {Sida::BC, Sida::BC},
                           false, {2, 3},
                           "Beräkna #cos v# för vinkeln v i den här triangeln. Avrunda till tre decimaler. ",
                           "(Med cosinus för en spetsig vinkel i en rätvinklig triangel menas kvoten mellan "
                           "vinkelns närliggande katet och hypotenusan.) ",
                           11};
// The corners come in the opposite order here: choice 1 marks C, where AB is opposite and AC
// adjacent, and choice 2 marks B. Swapping {3, 2} alone would turn each tangent into its
// reciprocal.
constexpr Kvottyp kTangens{"#tan v = ß", "ÓSvar:Ò tan v är ungefär Ó", {Sida::AB, Sida::AC}, {Sida::AC, Sida::AB},
                           true, {3, 2},
                           "Beräkna #tan v# för vinkeln v i den här triangeln. Avrunda till tre gällande siffror. ",
                           "(Med tangens för en spetsig vinkel i en rätvinklig triangel menas kvoten mellan "
                           "motstående katet och närliggande katet.) ",
                           19};

// The headers are constexpr, so the search in kNivåer is done at compile time. Each one is handed
// to Huvud by the method of the same number.
constexpr Uppgiftshuvud kNr2{99, "Beräkna sin för v i en rätv. triangel  ", Sök(kNivåer, 5, "CBT"), true,
                             "En ritad rätvinklig triangel med mått på alla sidor med fyrsiffrig noggrannhet. "
                             "Beräkna #sin v# där v är slumpvis ena eller andra av de icke räta vinlarna. "
                             "Triangeln slumpvis roterad.",
                             true, false};
constexpr Uppgiftshuvud kNr4{99, "Beräkna cos för v i en rätv. triangel  ", Sök(kNivåer, 5, "CBT"), true,
                             "En ritad rätvinklig triangel med mått på alla sidor med fyrsiffrig noggrannhet. "
                             "Beräkna #cos v# där v är slumpvis ena eller andra av de icke räta vinklarna. "
                             "Triangeln slumpvis roterad. ",
                             true, false};
constexpr Uppgiftshuvud kNr6{99, "Beräkna tan för v i en rätv. triangel  ", Sök(kNivåer, 5, "CBT"), true,
                             "En ritad rätvinklig triangel med mått på alla sidor med fyrsiffrig noggrannhet. "
                             "Beräkna #tan v# där v är slumpvis ena eller andra av de icke räta vinklarna. "
                             "Triangeln slumpvis roterad. ",
                             true, false};

// Anything that is neither AB nor AC falls through to BC.
Enkel Välj(Sida s, Enkel AB, Enkel AC, Enkel BC) { return s == Sida::AB ? AB : s == Sida::AC ? AC : BC; }

// A shown length (at most three decimals) in whole thousandths.
long long Tusendelar(const QString& text) { return std::llround(Läs(text) * 1000); }

// The ratio of two shown lengths, rounded half up from the exact quotient of
// their digits: three decimals, or three significant digits for the tangent.
QString Kvottext(const QString& täljare, const QString& nämnare, bool gällande) {
    // Works on whole numbers, because a quotient that ends exactly in a half could land on either
    // side of it in floating point.
    const long long t = Tusendelar(täljare), n = Tusendelar(nämnare);
    // Adding n before dividing by 2n adds one half, and the integer division then cuts off. With
    // lengths 1 and 16, t = 1000 and n = 16000 give 2016000 / 32000 = 63, so 0.0625 becomes 0.063.
    // This needs a positive n and a t that is not negative.
    const long long tusendelar = (2 * t * 1000 + n) / (2 * n);
    // Below 1 the three decimals are also the three significant digits, as long as the ratio is at
    // least 0.1. The triangles drawn in SkrivKvot stay well above that.
    if (!gällande || tusendelar < 1000) return TalTillSträng(static_cast<double>(tusendelar) / 1000.0, 3, true);
    // Rounded anew from t and n and not from the thousandths, which would round twice: 1.0046
    // would first become 1.005 and then 1.01 instead of 1.00. A quotient such as 0.9996 has
    // already become 1000 thousandths and also ends here, as 1.00.
    const long long hundradelar = (2 * t * 100 + n) / (2 * n);
    return TalTillSträng(static_cast<double>(hundradelar) / 100.0, 2, true);
}

// Draws the triangle, picks one of its two acute angles and writes question, solution, short
// answer and figure data for types 2, 4 and 6. The ratio is taken from the lengths as they are
// printed, so a pupil who divides the printed numbers gets the same answer.
void SkrivKvot(Byte Nr, const Kvottyp& m) {
    Enkel BC = 0, AB = 0;
    // Redrawn until the hypotenuse is more than 1 longer than the leg. That keeps the number under
    // the root below positive and the second leg from becoming very short.
    do {
        BC = static_cast<Enkel>(SH(800, 2000) / 100.0);
        AB = static_cast<Enkel>(SH(900, 2400) / 100.0);
    } while (!(static_cast<Enkel>(BC - AB) > 1.0f));
    // Rounded to the four figures shown before it is used, so figure, solution and answer share
    // one value. BC = 15 and AB = 12 give AC = 9; type 2 then asks for 9/15 = 0.6 with v at B, or
    // 12/15 = 0.8 with v at C.
    const Enkel AC = static_cast<Enkel>(Läs(TillGällande(std::sqrt(BC * BC - AB * AB), 4)));
    const int vridning = SH(30, 330);
    const int val = SH(1, 2);
    const QString N = TillGällande(Välj(m.täljare[val - 1], AB, AC, BC), 4);
    const QString D = TillGällande(Välj(m.nämnare[val - 1], AB, AC, BC), 4);
    const QString R = Kvottext(N, D, m.tangens);
    const QString svarsrad = Txt(m.svar, R, "Ò ");
    const QString lösning =
        Txt(m.definition, NyRad(), m.bråk, N, "÷", D, "¶ Ã ", R, "# ", NyRad(), NyRad(), svarsrad, NyRad());
    // Field order is the contract with RitaKvot: BC, AB, AC, choice, rotation. The choice must be
    // stored, since the figure has to mark the same angle that the answer was worked out for.
    Plats(Nr).FigurParameter = Txt(Taltext(BC), "£", Taltext(AB), "£", Taltext(AC), "£", val, "£", vridning);
    SkrivUppgift(Nr, QString::fromUtf8(m.fråga), lösning, Txt(svarsrad, NyRad()), 0, m.skärmFaktor);
}

void RitaKvot(const QString& Parameter, float Bredd, const Kvottyp& m) {
    const SparatLäge läge;   // the figure gives back position, pens and font
    const Figurdata f(Parameter);
    const double BC = f.Tal(1), AB = f.Tal(2), AC = f.Tal(3);
    // Any value other than 2 counts as choice 1, which keeps the index into vinkelVid within its
    // two elements.
    const int val = f.TalSomByte(4) == 2 ? 2 : 1;
    const int hörn = m.vinkelVid[val - 1];
    const QString v = QStringLiteral("v");
    // The letter v goes to one corner only and the other angle texts stay empty. All three sides
    // are labelled, so the pupil has to choose the two that belong to the ratio.
    UTGeometri().Triangel(Bredd, AB, AC, BC, f.TalSomHeltal(5), QStringLiteral("A"), QStringLiteral("B"),
                          QStringLiteral("C"), kIngen, hörn == 2 ? v : kIngen, hörn == 3 ? v : kIngen,
                          TillGällande(AB, 4), TillGällande(AC, 4), TillGällande(BC, 4), false, false, false, true);
}

// --- 15, 16, 17 ------------------------------------------------------------------

enum class Omvänd { Arcsin, Arccos, Arctan };

// What separates types 15, 16 and 17. The marked angle is always at B, so one pair of sides is
// enough here, where Kvottyp needs two.
struct Vinkeltyp {
    const char* inledning;
    const char* bråk;
    // These two sides also decide which labels RitaVinkel prints.
    Sida täljare, nämnare;
    const char* värde;
    // The inverse function that Grader uses; it must belong to the ratio täljare / nämnare.
    Omvänd omvänd;
};

// Seen from B, AC is the opposite leg, AB the adjacent leg and BC the hypotenuse. The three
// constants below and here follow from that.
constexpr Vinkeltyp kMedSinus{"Eftersom det är en rätvinklig triangel kan man här först beräkna sinus för vinkeln "
                              "genom att dividera motstående katetens längd med hypotenusans längd. ",
                              "sin v = ß", Sida::AC, Sida::BC, "sin v Ã ", Omvänd::Arcsin};
constexpr Vinkeltyp kMedCosinus{"Eftersom det är en rätvinklig triangel kan man här först beräkna cosinus för "
                                "vinkeln genom att dividera närliggande katetens längd med hypotenusans längd. ",
                                "cos v = ß", Sida::AB, Sida::BC, "cos v Ã ", Omvänd::Arccos};
constexpr Vinkeltyp kMedTangens{"Eftersom det är en rätvinklig triangel kan man här först beräkna tangens för "
                                "vinkeln genom att dividera motstående katetens längd med närliggande katetens "
                                "längd. ",
                                "tan v = ß", Sida::AC, Sida::AB, "tan v Ã ", Omvänd::Arctan};

constexpr Uppgiftshuvud kNr15{99, "Beräkna triangelvinkel med sinus.  ", Sök(kNivåer, 5, "C"), true,
                              "Ritad rätvinklig triangel. Storleken på  markerad vinkel söks. Hypotenusans och "
                              "motstående katetens längder givna. Triangeln slumpvis roterad.",
                              true, false};
constexpr Uppgiftshuvud kNr16{99, "Beräkna triangelvinkel med cosinus.  ", Sök(kNivåer, 5, "C"), true,
                              "Ritad rätvinklig triangel. Storleken på  markerad vinkel söks. Hypotenusans och "
                              "närliggande katetens längder givna. Triangeln slumpvis roterad.",
                              true, false};
constexpr Uppgiftshuvud kNr17{99, "Beräkna triangelvinkel med tangens.  ", Sök(kNivåer, 5, "C"), true,
                              "Ritad rätvinklig triangel. Storleken på  markerad vinkel söks. Båda kateternas "
                              "längder är givna. Triangeln slumpvis roterad. ",
                              true, false};

// The whole degrees of the angle whose ratio is q.
long Grader(Omvänd o, double q) {
    // Arcsine and arccosine need a q of at most 1. Angles of 25 to 65 degrees keep those ratios
    // near 0.91 or lower, so rounding the lengths to three figures cannot push q past 1.
    const double r = o == Omvänd::Arcsin ? std::asin(q) : o == Omvänd::Arccos ? std::acos(q) : std::atan(q);
    return std::lround(r * 180.0 / std::numbers::pi);
}

// Starts from the answer: the angle is drawn first, the sides are computed from it, and the draw
// is accepted only if the printed lengths lead back to that angle.
void SkrivVinkel(Byte Nr, const Vinkeltyp& m) {
    const int v = SH(25, 65);
    const Enkel vr = GraderTillRad(v);
    Enkel AB = 0, BC = 0, AC = 0;
    QString N, D;
    double q = 0;
    // The rows go through the three-digit lengths shown, so the leg is drawn
    // again until those lengths give the drawn angle in whole degrees.
    do {
        // Only the leg is redrawn, never v, so the loop does not favour angles that survive the
        // rounding more easily.
        AB = static_cast<Enkel>(SH(100, 999) / 100.0);
        BC = AB / std::cos(vr);
        AC = BC * std::sin(vr);
        // For sine with v = 65 and AB = 4.25, BC = 10.056 is shown as 10.1 and AC = 9.114 as 9.11.
        // Then 9.11 / 10.1 = 0.902 gives 64.4 degrees, which rounds to 64, and the leg is drawn
        // again.
        N = TillGällande(Välj(m.täljare, AB, AC, BC), 3);
        D = TillGällande(Välj(m.nämnare, AB, AC, BC), 3);
        q = Läs(N) / Läs(D);
    } while (Grader(m.omvänd, q) != v);
    const QString enhet = pythagoras::DraEnhet();
    const int vridning = SH(25, 335);
    // Fields in the order RitaVinkel reads them: BC, AB, AC, unit, rotation. The unit is text and
    // is read with Text, not Tal.
    Plats(Nr).FigurParameter =
        Txt(Taltext(BC), "£", Taltext(AB), "£", Taltext(AC), "£", enhet, "£", vridning);
    const QString svarsrad = Txt("ÓSvar:Ò Vinkeln v är ungefär Ó", v, "° ", " Ò ");
    const QString lösning = Txt(m.inledning, NyRad(), m.bråk, N, "÷", D, "¶ ", NyRad(), m.värde,
                                TillGällande(q, 3), NyRad(), "som med miniräknare / tabell ger ", NyRad(), "v Ã ",
                                v, "° ", NyRad(), svarsrad, NyRad());
    SkrivUppgift(Nr, QStringLiteral("Beräkna storleken på vinkeln v i den här figuren. Avrunda till hela grader."),
                 lösning, Txt(svarsrad, NyRad()), 0, 18);
}

void RitaVinkel(const QString& Parameter, float Bredd, const Vinkeltyp& m) {
    const SparatLäge läge;   // the figure gives back position, pens and font
    const Figurdata f(Parameter);
    const double BC = f.Tal(1), AB = f.Tal(2), AC = f.Tal(3);
    // Prints a length only on the two sides of the ratio. The third stays blank, since it would
    // otherwise open another way to the angle. Three figures here match the N and D of the
    // solution.
    auto text = [&](Sida s) {
        return s == m.täljare || s == m.nämnare ? TillGällande(s == Sida::AB ? AB : s == Sida::AC ? AC : BC, 3)
                                                : kIngen;
    };
    UTGeometri().Triangel(Bredd, AB, AC, BC, f.TalSomHeltal(5), QStringLiteral("A"), QStringLiteral("B"),
                          QStringLiteral("C"), kIngen, QStringLiteral("v"), kIngen, text(Sida::AB), text(Sida::AC),
                          text(Sida::BC), false, false, false, true, false, false, kIngen, kIngen, kIngen, kIngen,
                          kIngen, kIngen, kIngen, kIngen, Txt("Enhet ", f.Text(4)));
}

}  // namespace

// When Huvud returns false nothing is drawn or written; the other exercise methods keep the same
// rule.
void frmTrigonometri::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    SkrivKvot(Nr, kSinus);
}
void frmTrigonometri::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    SkrivKvot(Nr, kCosinus);
}
void frmTrigonometri::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    SkrivKvot(Nr, kTangens);
}
// Each figure method must pass the same constant as its writing method, because the stored choice
// means different corners for kTangens than for the other two.
void frmTrigonometri::Nr2f(Byte, const QString& Parameter, float Bredd) { RitaKvot(Parameter, Bredd, kSinus); }
void frmTrigonometri::Nr4F(Byte, const QString& Parameter, float Bredd) { RitaKvot(Parameter, Bredd, kCosinus); }
void frmTrigonometri::Nr6F(Byte, const QString& Parameter, float Bredd) { RitaKvot(Parameter, Bredd, kTangens); }

void frmTrigonometri::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    SkrivVinkel(Nr, kMedSinus);
}
void frmTrigonometri::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    SkrivVinkel(Nr, kMedCosinus);
}
void frmTrigonometri::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    SkrivVinkel(Nr, kMedTangens);
}
// The parameter does not say which ratio was asked for, so the constant passed here decides which
// two sides get labels.
void frmTrigonometri::Nr15F(Byte, const QString& Parameter, float Bredd) { RitaVinkel(Parameter, Bredd, kMedSinus); }
void frmTrigonometri::Nr16F(Byte, const QString& Parameter, float Bredd) {
    RitaVinkel(Parameter, Bredd, kMedCosinus);
}
void frmTrigonometri::Nr17F(Byte, const QString& Parameter, float Bredd) {
    RitaVinkel(Parameter, Bredd, kMedTangens);
}

}  // namespace zok
