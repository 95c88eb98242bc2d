/*
 * Registers the exercises of the trigonometry generator and carries out some of them itself: the
 * discovery of sine, cosine and tangent in similar triangles, the calculator exercises and two
 * figure tests. The constructor ties each exercise number to a method that writes the exercise
 * and, where there is one, to a method that draws its figure. A writing method first asks Huvud
 * whether to go on, then draws random values and fills the slot Plats(Nr). Its figure method sees
 * only the parameter string, so values pass between them as fields separated by £, in an order
 * both must keep.
 */
#include "topics/trigonometri/trigonometri.h"
#include "topics/trigonometri/trigonometri_intern.h"

#include "core/figurdata.h"
#include "core/geometri.h"
#include "core/markup.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"

#include <cmath>

namespace zok {

namespace {

using namespace trigonometri;

// --- 1, 3, 5: two similar right triangles --------------------------------------

// Which ratio a member of the family discovers.
enum class Kvot { Sinus, Cosinus, Tangens };

// The texts and choices that separate exercises 1, 3 and 5. Question and explanation are cut into
// three parts each, which SkrivUpptäckt joins without adding spaces, so a part must end with its
// own space where one is needed.
struct Upptäckt {
    Kvot kvot;
    const char* fråga1;
    const char* fråga2;
    const char* fråga3;
    // Number of decimals the side lengths are rounded to before they are stored and divided.
    int decimaler;
    const char* förklaring1;
    const char* förklaring2;
    const char* förklaring3;
    // Adds a line break after the last part of the explanation.
    bool radbrytningSist;
};

// Nr1, Nr3 and Nr5 pick their entry by position, so the order sine, cosine, tangent must stay. The
// sides named in each question have to be those that RitaUpptäckt labels for the same Kvot.
constexpr Upptäckt kUpptäckt[3] = {
    {Kvot::Sinus, "Här ser du två likformiga rätvinkliga trianglar. Dividera längden på BC med längden på AC. ",
     "Dividera också längden på DE med längden på AE. (Du dividerar alltså längden på kateten ",
     "som står emot vinkeln v med längden på hypotenusan i respektive triangel.) Jämför dina kvoter.", 4,
     "Kvoten mellan motstående katet och hypotenusan påverkas bara av storleken på vinkeln v. ",
     "Den kallas i matematiken för sinus för vinkel v och skrivs #sin v.#) ", "", false},
    {Kvot::Cosinus, "Här ser du två likformiga rätvinkliga trianglar. Dividera längden på AB med längden på AC. ",
     "Dividera också längden på AD med längden på AE. (Du dividerar alltså längden på närliggande kateten ",
     "till vinkeln v med längden på hypotenusan i respektive triangel.) Jämför dina kvoter.", 5,
     "Kvoten mellan närliggande katet och hypotenusan påverkas bara av storleken på vinkeln v. ",
     "Den kallas i matematiken för cosinus för vinkel v och skrivs #cos v.)# ", "", false},
    {Kvot::Tangens, "Här ser du två likformiga rätvinkliga trianglar. Dividera längden på BC med längden på AB. ",
     "Dividera också längden på DE med längden på AD. (Du dividerar alltså längden på motstående kateten ",
     "med längden på närliggande kateten till vinkeln v i respektive triangel.) Jämför dina kvoter.", 5,
     "Kvoten mellan motstående katet och ", "närliggande katet påverkas bara av storleken på vinkeln v. ",
     "Den kallas i matematiken för tangens för vinkel v och skrivs #tan v.)# ", true},
};

// The header only reaches Huvud; the question that the pupil reads comes from kUpptäckt.
constexpr Uppgiftshuvud kNr1{99, "Upptäck sinus för vinkeln  ", Sök(kNivåer, 5, "C"), true,
                             "Upptäck att kvoten mellan motstående katet och hypotenusan är densamma i likformiga "
                             "rätvinkliga trianglar. I svaret att denna kvot kallas sinus för vinkeln. ",
                             true, false};
constexpr Uppgiftshuvud kNr3{99, "Upptäck cosinus för vinkeln  ", Sök(kNivåer, 5, "C"), true,
                             "Upptäck att kvoten mellan närliggande katet och hypotenusan är densamma i likformiga "
                             "rätvinkliga trianglar. I svaret att denna kvot kallas cosinus för vinkeln. ",
                             true, false};
constexpr Uppgiftshuvud kNr5{99, "Upptäck tangens för vinkeln  ", Sök(kNivåer, 5, "C"), true,
                             "Upptäck att kvoten mellan motstående katet och närliggande katet är densamma i "
                             "likformiga rätvinkliga trianglar. I svaret att denna kvot kallas tangens för vinkeln. ",
                             true, false};

// Makes one right triangle from an angle and a hypotenuse and a smaller copy scaled by k, then
// gives the common ratio as the answer. With v = 30, H = 40 and k = 0.75 the opposite sides are 20
// and 15 and the hypotenuses 40 and 30, so the sine is 0.5 in both.
void SkrivUpptäckt(Byte Nr, const Upptäckt& u) {
    // The range keeps both legs clearly longer than zero, so the division by b for the tangent is
    // always defined.
    const int v = SH(15, 60);
    // A factor of 0.60 to 0.80 makes the second triangle visibly smaller without making it tiny.
    const Enkel k = static_cast<Enkel>(SH(60, 80) / 100.0);
    const int H = SH(19, 60);
    const Enkel vr = GraderTillRad(v);
    const int d = u.decimaler;
    // a is the leg opposite v and b the adjacent one.
    const Enkel a = static_cast<Enkel>(Avrundat(H * std::sin(static_cast<double>(vr)), d));
    const Enkel b = static_cast<Enkel>(Avrundat(H * std::cos(static_cast<double>(vr)), d));
    const Enkel hp = static_cast<Enkel>(Avrundat(static_cast<Enkel>(static_cast<Enkel>(H) * k), d));
    // Scaled from the already rounded a, and then rounded once more. The two ratios can therefore
    // differ slightly, which the solution tells the pupil.
    const Enkel ap = static_cast<Enkel>(Avrundat(static_cast<Enkel>(k * a), d));
    const Enkel bp = static_cast<Enkel>(Avrundat(static_cast<Enkel>(k * b), d));
    Uppgiftsplats& p = Plats(Nr);
    // Seven fields: the smaller triangle as hypotenuse, opposite and adjacent leg, then the larger
    // one in the same order, and last the scale. RitaUpptäckt reads them by these positions.
    p.FigurParameter = Txt(Taltext(hp), "£", Taltext(ap), "£", Taltext(bp), "£", H, "£", Taltext(a), "£",
                           Taltext(b), "£", Taltext(k));
    // Taken from the larger triangle only; the smaller one gives the same value to within the
    // rounding of its sides.
    const Enkel q = u.kvot == Kvot::Sinus     ? a / static_cast<Enkel>(H)
                    : u.kvot == Kvot::Cosinus ? b / static_cast<Enkel>(H)
                                              : a / b;
    const QString Q = TillGällande(q, 3);
    const QString svar = Txt("ÓSvar:Ò ", "Båda kvoterna blir cirka Ó", Q, "Ò ", NyRad());
    // The explanation opens a parenthesis here that is closed inside the texts of kUpptäckt, so
    // those cannot be reworded without keeping the closing one.
    QString lösning = Txt(svar, "(Inte exakt lika här eftersom måtten är något avrundade. ", u.förklaring1,
                          u.förklaring2, u.förklaring3);
    if (u.radbrytningSist) lösning += NyRad();
    SkrivUppgift(Nr, Txt(u.fråga1, u.fråga2, u.fråga3), lösning, svar, 0, 89);
}

// The transversal figure of 1, 3 and 5: the labels that the member's
// question divides, the others empty.
void RitaUpptäckt(const QString& Parameter, float Bredd, Kvot kvot) {
    const SparatLäge läge;   // the figure gives back position, pens and font
    const Figurdata f(Parameter);
    const double hp = f.Tal(1), ap = f.Tal(2), bp = f.Tal(3), H = f.Tal(4), a = f.Tal(5), b = f.Tal(6),
                 k = f.Tal(7);
    // Each flag blanks the two sides that its ratio does not use: the adjacent legs for sine, the
    // opposite legs for cosine and the hypotenuses for tangent. Four lengths are left, two for
    // each quotient.
    const bool sin = kvot == Kvot::Sinus, cos = kvot == Kvot::Cosinus, tan = kvot == Kvot::Tangens;
    // The scale k is given twice, once for each of the two sides that the transversal cuts. Equal
    // values keep it parallel to the third side, which is what makes the triangles similar.
    UTGeometri().TriangelMedTransversal(
        Bredd, ap, bp, hp, 90, QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("A"), k, k,
        QStringLiteral("B"), cos ? kIngen : T2(ap), QStringLiteral("C"), sin ? kIngen : T2(b),
        tan ? kIngen : T2(H), cos ? kIngen : T2(a), kIngen, kIngen, kIngen, sin ? kIngen : T2(bp), kIngen,
        tan ? kIngen : T2(hp), QStringLiteral("Enhet dm"), QStringLiteral("v"), QStringLiteral("R"), kIngen,
        kIngen, kIngen, QStringLiteral("r"), kIngen);
}

// --- 7, 14: values from the calculator ---------------------------------------

constexpr Uppgiftshuvud kNr7{99, "tan, sin, cos ur miniräk. el tabell ", Sök(kNivåer, 4, "C"), true,
                             "Träna på att få fram sin, cos och tan ur miniräknaren eller tabell. "};
// Like kNr7 this leaves out the last two members, which then get their default values; neither
// exercise has a figure.
constexpr Uppgiftshuvud kNr14{99, "Vinkeln från sin,cos o tan (miniräknare)   ", Sök(kNivåer, 3, "C"), true,
                              "Ta fram vinkeln 0 < v < 90 för givna värden på sin, cos och tan. Från miniräknare "
                              "eller tabell.  "};

// These three take whole degrees, as drawn by Nr7 and Nr14, and pass them on to the shared degree
// functions.
double SinG(int v) { return SinGrader(v); }
double CosG(int v) { return CosGrader(v); }
double TanG(int v) { return TanGrader(v); }

// --- 24, 25: figure tests --------------------------------------------------------

constexpr Uppgiftshuvud kNr24{99, "EnhetsCirkel testas  ", SökFast(""), false,
                              "Test av enhetscirkel, som alltid ligger centralt med standardstorlek  ", true, false};
constexpr Uppgiftshuvud kNr25{99, "Transversalfiguren testas  ", SökFast(""), false,
                              "En topptriangel med rät vinkel. Figur som används vid def. av sin, cos och tangens  ",
                              true, false};

}  // namespace

frmTrigonometri::frmTrigonometri() {
    using G = frmTrigonometri;
    // A row holds the exercise number, the writing method, the figure method and, for 18 to 21 and
    // 23, a second figure method. The figure methods end in F or f without any pattern, so a new
    // row must copy the spelling of the declaration.
    m_rutter = Ruttabell({
        {1, Metod(this, &G::Nr1), Figur(this, &G::Nr1F)},
        {2, Metod(this, &G::Nr2), Figur(this, &G::Nr2f)},
        {3, Metod(this, &G::Nr3), Figur(this, &G::Nr3f)},
        {4, Metod(this, &G::Nr4), Figur(this, &G::Nr4F)},
        {5, Metod(this, &G::Nr5), Figur(this, &G::Nr5F)},
        {6, Metod(this, &G::Nr6), Figur(this, &G::Nr6F)},
        // No figure: any figure letter generates the exercise again.
        {7, Metod(this, &G::Nr7)},
        {8, Metod(this, &G::Nr8), Figur(this, &G::Nr8F)},
        {9, Metod(this, &G::Nr9), Figur(this, &G::Nr9F)},
        {10, Metod(this, &G::Nr10), Figur(this, &G::Nr10F)},
        {11, Metod(this, &G::Nr11), Figur(this, &G::Nr11F)},
        {12, Metod(this, &G::Nr12), Figur(this, &G::Nr12F)},
        {13, Metod(this, &G::Nr13), Figur(this, &G::Nr13F)},
        {14, Metod(this, &G::Nr14)},
        {15, Metod(this, &G::Nr15), Figur(this, &G::Nr15F)},
        {16, Metod(this, &G::Nr16), Figur(this, &G::Nr16F)},
        {17, Metod(this, &G::Nr17), Figur(this, &G::Nr17F)},
        {18, Metod(this, &G::Nr18), Figur(this, &G::Nr18F), Figur(this, &G::Nr18s)},
        {19, Metod(this, &G::Nr19), Figur(this, &G::Nr19F), Figur(this, &G::Nr19s)},
        {20, Metod(this, &G::Nr20), Figur(this, &G::Nr20f), Figur(this, &G::Nr20s)},
        {21, Metod(this, &G::Nr21), Figur(this, &G::Nr21F), Figur(this, &G::Nr21s)},
        {22, Metod(this, &G::Nr22), Figur(this, &G::Nr22F)},
        {23, Metod(this, &G::Nr23), Figur(this, &G::Nr23F), Figur(this, &G::Nr23s)},
        {24, Metod(this, &G::Nr24), Figur(this, &G::Nr24F)},
        {25, Metod(this, &G::Nr25), Figur(this, &G::Nr25f)},
    });
}

// Takes the angle in degrees, not radians.
double frmTrigonometri::SinusG(double GraderIn) { return trigonometri::SinGrader(GraderIn); }

// The entry of kUpptäckt chosen here and the Kvot given in Nr1F have to name the same ratio. The
// same goes for Nr3 with Nr3f and Nr5 with Nr5F.
void frmTrigonometri::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    SkrivUpptäckt(Nr, kUpptäckt[0]);
}
void frmTrigonometri::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    SkrivUpptäckt(Nr, kUpptäckt[1]);
}
void frmTrigonometri::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    SkrivUpptäckt(Nr, kUpptäckt[2]);
}
// The ratio is passed as a constant because the stored fields are alike for all three exercises
// and do not tell them apart.
void frmTrigonometri::Nr1F(Byte, const QString& Parameter, float Bredd) {
    RitaUpptäckt(Parameter, Bredd, Kvot::Sinus);
}
void frmTrigonometri::Nr3f(Byte, const QString& Parameter, float Bredd) {
    RitaUpptäckt(Parameter, Bredd, Kvot::Cosinus);
}
void frmTrigonometri::Nr5F(Byte, const QString& Parameter, float Bredd) {
    RitaUpptäckt(Parameter, Bredd, Kvot::Tangens);
}

void frmTrigonometri::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    // Staying between 10 and 80 degrees avoids the steep end of the tangent: tan 80° is about
    // 5.67, while the value grows without bound towards 90.
    const int v = SH(10, 80);
    const double s = SinG(v), c = CosG(v), t = TanG(v);
    const QString fråga =
        Txt("Till varje vinkel i en triangel hör ett motsvarande värde på respektive sinus, cosinus och tangens. ",
            "Dessa går att få ur miniräknare eller tabell. Bestäm på något av sätten med tresiffrig noggrannhet "
            "sinus, cosinus och tangens för vinkeln ",
            v, "° ", NyRad());
    // The text serves as both solution and short answer, since there are no steps to show. For v =
    // 30 the values are 0.5, 0.866 and 0.577 to three figures.
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), "sin ", v, "° är cirka Ó", TillGällande(s, 3), "Ò ", NyRad(),
                             "cos ", v, "° är cirka Ó", TillGällande(c, 3), "Ò ", NyRad(), "tan ", v,
                             "° är cirka Ó", TillGällande(t, 3), "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
}

void frmTrigonometri::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    // The angle is drawn first and is itself the answer; the question shows only its ratio in
    // three figures. The range 5 to 85 lets every angle be found again: sin 85° is shown as 0.996,
    // which gives 84.9 degrees and rounds to 85. At 88 degrees the value 0.999 would give 87.4 and
    // so the wrong whole degree.
    const int vA = SH(5, 85);
    const double s = SinG(vA);
    // A separate draw for each part, so two or all three angles may turn out equal.
    const int vB = SH(5, 85);
    const double c = CosG(vB);
    const int vC = SH(5, 85);
    const double t = TanG(vC);
    const QString fråga =
        Txt("Varje vinkel har ett motsvarande värde för sinus, cosinus och tangens. ",
            "Omvänt kan du ur miniräknare eller tabell också få vilka vinkelvärden mellan noll och nittio grader, ",
            "som motsvarar givna värden på sinus, cosinus och tangens. ", NyRad(),
            "Ange vilka vinkelvärden, som motsvarar att ", NyRad(), "A) sin v1 = ", TillGällande(s, 3), "# ",
            NyRad(), "B) cos v2 = ", TillGällande(c, 3), "# ", NyRad(), "C) tan v3 = ", TillGällande(t, 3), "# ",
            NyRad(), "Avrunda vinkelvärdena till heltal. ");
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), "#ÓA)Ò v1 är ungefär Ó", vA, "°Ò# ", NyRad(),
                             "#ÓB)Ò v2 är ungefär Ó", vB, "°Ò# ", NyRad(), "#ÓC)Ò v3 är ungefär Ó", vC, "°Ò# ",
                             NyRad());
    // Adds the hint about degree mode to the answer; the short answer goes without it.
    const QString lösning = Txt(svar,
                                "(Om du inte fått rätt svar kan det bero på att din räknare inte är inställd på att "
                                "ge svaret i grader.) ",
                                NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 71);
}

// Writes no parameter, as Nr24F draws a fixed figure and ignores the one it is given. Both texts
// are emptied because the figure is all there is to see.
void frmTrigonometri::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext.clear();
    p.Lösningstext.clear();
}

void frmTrigonometri::Nr24F(Byte, const QString&, float Bredd) {
    const SparatLäge läge;   // the figure gives back position, pens and font
    frmUTGeometri& g = UTGeometri();
    g.EnhetsCirkeln(Bredd, QStringLiteral("Enhetscirkeln"), 0, 0, 0);
    // The same 233 goes to the radius and to the two segments after it, so that they belong to one
    // point on the circle. Change it in all three calls or the parts come apart.
    g.RadieIEnhetscirkeln(Bredd, 233, QStringLiteral("r1"), true, 1.1, QStringLiteral("v"), QStringLiteral("4"));
    g.LodSträckaiEnhetscirkeln(Bredd, 233, QStringLiteral("cos v"));
    g.VågSträckaiEnhetscirkeln(Bredd, 233, QStringLiteral("sin v"));
}

void frmTrigonometri::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    // x is a leg of a right triangle with hypotenuse 1, so it must stay below 1 for the root in
    // Nr25f to be real; the range is 0.4 to 0.9. r is the scale of the second triangle, 2.5 to
    // 6.0.
    const Enkel x = static_cast<Enkel>(SH(4, 9) / 10.0);
    const Enkel r = static_cast<Enkel>(SH(25, 60) / 10.0);
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext.clear();
    // Two fields are enough, x and then r; Nr25f works out the remaining lengths from them.
    p.FigurParameter = Txt(Taltext(x), "£", Taltext(r));
    p.Lösningstext.clear();
}

void frmTrigonometri::Nr25f(Byte, const QString& Parameter, float Bredd) {
    const SparatLäge läge;   // the figure gives back position, pens and font
    const Figurdata f(Parameter);
    const Enkel x = CSng(f.Tal(1)), r = CSng(f.Tal(2));
    // The other leg by Pythagoras, with hypotenuse 1. For x = 0.6 it is 0.8, and with r = 2.5 the
    // labels of the larger triangle become 1.5, 2 and 2.5.
    const Enkel s = std::sqrt(1 - x * x);
    // The labels follow r, but the cut at 0.4 is fixed, so the figure keeps the same proportions
    // between its two triangles whatever r is. RitaUpptäckt passes its true scale in that place.
    UTGeometri().TriangelMedTransversal(
        Bredd, x, s, 1, 90, QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A"), 0.4, 0.4,
        QStringLiteral("D"), T2(x), QStringLiteral("E"), T2(static_cast<Enkel>(r * s)), T2(r),
        T2(static_cast<Enkel>(x * r)), kIngen, kIngen, kIngen, T2(s), kIngen, QStringLiteral("1"),
        QStringLiteral("Enhet dm"), QStringLiteral("v"), QStringLiteral("R"), kIngen, kIngen, kIngen,
        QStringLiteral("r"), kIngen);
}

}  // namespace zok
