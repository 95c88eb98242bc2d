// Circuits and forces with figures: the voltage over a resistor in a series
// circuit (one and two steps of Ohm's law, with the circuit diagram), the
// parallel-resistor formula solved for R2, the
// newton as a unit, and the two equal forces on a ball at rest on a table.

#include "topics/fysik/fysik.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"

#include "core/figurdata.h"
#include "core/geometri.h"
#include "core/omvandla.h"
#include "core/namn.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zok {

using namespace fysik;

namespace {

// The number a figure parameter starts with, a point as the decimal
// separator: a comma or anything else ends it ("31,0" gives 31, "x" 0).
double StartTal(const QString& text) {
    const QString s = text.trimmed();
    const bool minus = s.startsWith('-');
    // skala is 0 while whole digits are read and then holds the place value of the latest decimal.
    // For "-6.94" v goes 6, 6.9, 6.94 while skala goes 1, 0.1, 0.01, and the sign is put on at the
    // end.
    double v = 0, skala = 0;
    for (QChar c : minus ? s.mid(1) : s) {
        // A second point fails this test because skala is no longer 0. It is no digit either, so
        // it ends the number: "1.2.3" gives 1.2.
        if (c == '.' && skala == 0) {
            skala = 1;
        } else if (c >= '0' && c <= '9') {
            const int d = c.unicode() - '0';
            if (skala == 0) {
                v = v * 10 + d;
            } else {
                skala /= 10;
                v += d * skala;
            }
            // Reading stops once the value has passed a million, which keeps a long row of digits
            // from growing without bound. The digits read so far are kept, so "12345678" gives
            // 1234567.
            if (v > 1e6) break;
        } else {
            break;
        }
    }
    return minus ? -v : v;
}

// Field n (from 1) of a "£"-separated figure parameter, read as StartTal; a
// missing field is 0.
double Fält(const QString& p, int n) {
    const QStringList f = p.split(QChar(0xA3));
    // The bounds are tested before f.at, which must not be called outside the list. Fields beyond
    // the sixth read as 0 even when they exist, so a longer parameter needs this limit raised.
    return n >= 1 && n <= f.size() && n <= 6 ? StartTal(f.at(n - 1)) : 0;
}

// --- Force arrows from one point ---------------------------------------------------
// Arrows in units of W/20 from the middle of the square, y up, as Vektor
// takes them. The arrows start a fifth of the width below the middle; when
// an arrow or its label would leave the square, all of them shrink by one
// factor and the start moves so that the whole figure, labels included,
// stays inside. The question figure places itself as its answer figure.

struct Pil {
    // The angle is in degrees, counted counter-clockwise from the direction to the right, so 90
    // points up and -90 down.
    double vinkel, längd;
};

// The defaults are full size and a start 4 units below the middle, which is a fifth of the 20
// units that make up the width.
struct Passning {
    double skala = 1, x = 0, y = -4;
};

Passning Passa(const std::vector<Pil>& pilar, double startY) {
    constexpr double kant = 8.6;   // half the square, less room for a label
    // The bounds begin at 0 because the common start point belongs to the figure too. An arrow
    // pointing straight up must still count its own foot as the lowest point.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Pil& p : pilar) {
        const double v = GraderTillRad(p.vinkel);
        const double x = p.längd * std::cos(v), y = p.längd * std::sin(v);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    Passning f;
    f.y = startY;
    // A figure that fits from the wanted start is left at full size there. The arrows are measured
    // from the start point, so startY is added to the heights, while sideways the start is the
    // middle.
    if (minX >= -kant && maxX <= kant && minY + startY >= -kant && maxY + startY <= kant) return f;
    // The factor is the room, 17.2 units, divided by the figure's extent, whichever direction is
    // tighter. The 1.0 keeps small figures from being enlarged, and 1e-9 avoids a division by zero
    // when all arrows lie along one line, up or sideways.
    f.skala = std::min({1.0, 2 * kant / std::max(maxX - minX, 1e-9), 2 * kant / std::max(maxY - minY, 1e-9)});
    // The start is moved so that the middle of the scaled figure lands in the middle of the
    // square. One arrow of 14 units upwards from -4 would reach 10: it keeps factor 1, but its
    // start moves to -7 and its tip to 7.
    f.x = -(minX + maxX) / 2 * f.skala;
    f.y = -(minY + maxY) / 2 * f.skala;
    return f;
}

// The tip of an arrow as Vektor draws it, in twips on the surface.
std::pair<double, double> Spets(double BreddIn, double x0, double y0, double xin, double yIn, double vinkel,
                                double längd) {
    // The dashed sides must meet the arrow tips, so the tip is worked out with whole twips and
    // single precision at the same steps as the arrow itself. Leaving out a CInt or CSng here can
    // move the tip by a twip.
    const Heltal W = CInt(BreddIn);
    const double u = W / 20.0;
    // x0 and y0 are the surface position from before the drawing. With both 0 and W = 2000 a unit
    // is 100 twips and the middle is (1000, 1000). A start at (0, -4) becomes (1000, 1400), and an
    // arrow of 5 units upwards ends at (1000, 900), since y grows downwards on the surface.
    const double cx = CInt(x0 + W / 2.0), cy = CInt(y0 + W / 2.0);
    const double Fx = CInt(cx + u * CSng(xin)), Fy = CInt(cy - u * CSng(yIn));
    const double V = GraderTillRad(CSng(vinkel)), L = u * CSng(längd);
    return {static_cast<double>(CInt(Fx + L * std::cos(V))), static_cast<double>(CInt(Fy - L * std::sin(V)))};
}

// One arrow of a force figure: dashed or solid, its label and start text.
struct Kraftpil {
    Pil pil;
    bool streckad = false;
    QString text, starttext;
};

// The arrows from the fitted start point, fitted over every arrow of `alla`
// (the answer figure's), so the question figure stands where its answer
// does; with `sidor` the two dashed sides from the tip of alla[0] (the
// resultant) to the tips of alla[1] and alla[2].
void RitaKrafter(float BreddIn, const std::vector<Pil>& alla, double startY, const std::vector<Kraftpil>& pilar,
                 bool sidor) {
    const Passning f = Passa(alla, startY);
    frmUTGeometri& g = UTGeometri();
    Yta& ut = Ut();
    // The position is read before the first arrow is drawn. Spets needs this value to find the
    // tips, and it is put back after the dashed sides.
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    // Arrows without a positive length are passed over, so a parameter that gives no force leaves
    // that arrow out.
    for (const Kraftpil& k : pilar)
        if (k.pil.längd > 0)
            g.Vektor(BreddIn, f.x, f.y, k.pil.vinkel, k.pil.längd * f.skala, k.streckad, k.text, k.starttext);
    // The size test also guards the reads of alla[1] and alla[2] below. The list must hold the
    // resultant first and then its two forces.
    if (!sidor || alla.size() < 3 || alla[0].längd <= 0) return;
    const auto R = Spets(BreddIn, x0, y0, f.x, f.y, alla[0].vinkel, alla[0].längd * f.skala);
    // As R = K1 + K2, the line from the tip of R to the tip of K1 is parallel to K2, and the other
    // way round. These two lines complete the parallelogram. A fourth arrow in the list, such as
    // K3, gets no side.
    for (std::size_t i = 1; i <= 2; ++i) {
        if (alla[i].längd <= 0) continue;
        const auto K = Spets(BreddIn, x0, y0, f.x, f.y, alla[i].vinkel, alla[i].längd * f.skala);
        g.StreckaLinje(R.first, R.second, K.first, K.second, 1);
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// Exercises 13 and 14: the question figure shows the two forces, the answer
// figure the resultant dashed with the parallelogram's other sides.
void RitaResultant(float BreddIn, const std::vector<Pil>& p, const QString& punkt, bool svar) {
    // The list has to be resultant, K1, K2 in that order, and a list of another length draws
    // nothing.
    if (p.size() != 3) return;
    std::vector<Kraftpil> pilar;
    // The name of the common point is written once, by whichever arrow is drawn first: R in the
    // answer figure and K1 in the question figure.
    if (svar) pilar.push_back({p[0], true, QStringLiteral("R"), punkt});
    pilar.push_back({p[1], false, QStringLiteral("K1"), svar ? QString() : punkt});
    pilar.push_back({p[2], false, QStringLiteral("K2"), QString()});
    RitaKrafter(BreddIn, p, -4, pilar, svar);
}

// The resultant and the two forces of exercise 13 from f, g, h and l.
std::vector<Pil> Krafter13(const QString& p) {
    // Before the turn l, R points straight up with length f. K1 ends g to the right and h up, and
    // K2 is the rest, g to the left and f - h up, so the two add up to R.
    const double f = Fält(p, 1), g = Fält(p, 2), h = Fält(p, 3), l = Fält(p, 4);
    // With f = 10, g = 4, h = 3 and l = 0, K1 is 5 long at about 36.9 degrees and K2 about 8.1
    // long at about 119.7. Sideways 4 and -4 cancel, and upwards 3 + 7 gives the 10 of R.
    const double L1 = std::sqrt(g * g + h * h), L2 = std::sqrt((f - h) * (f - h) + g * g);
    // The clamp keeps a quotient that rounding has pushed just past 1 inside the range of the
    // arcsine. A force of length 0 has no direction and gets angle 0 instead of a division by
    // zero.
    const double a1 = L1 > 0 ? RadTillGrader(ArcSin(std::clamp(h / L1, -1.0, 1.0))) : 0;
    const double a2 = L2 > 0 ? RadTillGrader(ArcSin(std::clamp((f - h) / L2, -1.0, 1.0))) : 0;
    return {{l + 90, f}, {l + a1, L1}, {l + 180 - a2, L2}};
}

// The resultant (its whole part) and the two perpendicular forces of 14.
std::vector<Pil> Krafter14(const QString& p) {
    // The resultant is written with a decimal comma and StartTal stops there, so 12,5 gives an
    // arrow of 12 units. Both forces are derived from the same whole number, so the angles and
    // proportions of the rectangle still hold.
    const double R = Fält(p, 1), t = Fält(p, 2), l = Fält(p, 3);
    const double v = GraderTillRad(t);
    // K1 and K2 stand 90 degrees apart and have R as diagonal. With R = 10, t = 30 and l = 0, K1
    // is 5 at 30 degrees and K2 about 8.66 at 120: sideways they cancel, and upwards 2.5 + 7.5
    // gives 10.
    return {{l + 90, R}, {t + l, R * std::sin(v)}, {t + 90 + l, R * std::cos(v)}};
}

// Exercises 15 and 16: R, K1, K2 and K3 from R's size a, K1's size b and
// the turn r; K1 lies 53,13 degrees from R, K2 = R - K1, K3 = -R.
std::vector<Pil> Krafter15(const QString& p) {
    const Figurdata d(p);
    // The turn is field 4, so the order in which Kraftdata writes its fields must stay as it is.
    const double a = d.Tal(1), b = d.Tal(2), r = std::round(d.Tal(4));
    // This is the law of cosines for the side opposite the angle between R and K1, which is the
    // length of K2. The max keeps a tiny negative sum from reaching the square root.
    const double c = std::sqrt(std::max(0.0, a * a + b * b - 2 * a * b * std::cos(GraderTillRad(53.13))));
    // q is the cosine of the angle between R and K2, from the same law solved for the angle. When
    // R or K2 has no length q becomes 1, so the angle is 0 and nothing is divided by zero.
    const double q = a > 0 && c > 0 ? (b * b - a * a - c * c) / (-2 * a * c) : 1;
    // The angle is found through its sine, which cannot tell an obtuse angle from an acute one.
    // That is enough here because K1 is drawn as 0.7 to 1.1 times R, which keeps this angle below
    // 90. Widening that range needs a new check of this step.
    const double beta = RadTillGrader(ArcSin(std::sqrt(std::max(0.0, 1 - q * q))));
    // 36.87 is 90 - 53.13. With a = b = 10 and r = 0, K1 is about (8, 6), K2 about 8.94 long at
    // 153.4 degrees, or (-8, 4), and together they give R = (0, 10).
    return {{r + 90, a}, {r + 36.87, b}, {r + 90 + beta, c}, {r - 90, a}};
}

// The series circuit: source, ammeter, R1 and R2, with the wire points x, y, z.
void Krets(float BreddIn) {
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    // Lines are given as fractions of the width, x1, y1, x2, y2, whereas CirkelTom and SkrivText
    // below take hundredths. The wire on the left is open from 0.45 to 0.55 for the ammeter's
    // circle, and the bottom wire from 0.48 to 0.52 for the two plates of the source.
    static constexpr double linjer[][4] = {
        {0.2, 0.3, 0.4, 0.3},    {0.2, 0.4, 0.4, 0.4},    {0.6, 0.3, 0.8, 0.3},    {0.6, 0.4, 0.8, 0.4},
        {0.05, 0.35, 0.2, 0.35}, {0.8, 0.35, 0.95, 0.35}, {0.4, 0.35, 0.6, 0.35},  {0.2, 0.3, 0.2, 0.4},
        {0.4, 0.3, 0.4, 0.4},    {0.6, 0.3, 0.6, 0.4},    {0.8, 0.3, 0.8, 0.4},    {0.05, 0.35, 0.05, 0.45},
        {0.05, 0.55, 0.05, 0.7}, {0.95, 0.35, 0.95, 0.7}, {0.05, 0.7, 0.48, 0.7},  {0.52, 0.7, 0.95, 0.7},
        {0.48, 0.67, 0.48, 0.73}, {0.52, 0.64, 0.52, 0.76},
    };
    for (const auto& l : linjer) g.Linje(b, l[0], l[1], l[2], l[3]);
    g.CirkelTom(b, 5, 50, 5);
    // The text grows with the figure: size 9 at a width of 2700, 18 at twice that.
    const double storlek = 9 * static_cast<double>(CInt(b)) / 2700;
    const QString arial = QStringLiteral("Arial");
    g.SkrivText(b, 3, 46, QStringLiteral("A"), storlek, arial);
    g.SkrivText(b, 25, 30, QStringLiteral("R1"), storlek, arial);
    g.SkrivText(b, 65, 30, QStringLiteral("R2"), storlek, arial);
    g.SkrivText(b, 10, 26, QStringLiteral("x"), storlek, arial);
    g.SkrivText(b, 50, 26, QStringLiteral("y"), storlek, arial);
    g.SkrivText(b, 88, 26, QStringLiteral("z"), storlek, arial);
}

// The force scale from 0 to 50 N over half the width, in a figure drawn
// at `skala` of its width and moved `dx` of the width to the right.
void Kraftskala(float BreddIn, double skala, double dx) {
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    // Both ends are scaled towards the top left corner and then moved sideways. There is no shift
    // downwards, so a shrunken scene keeps its top edge.
    const auto L = [&](double x1, double y1, double x2, double y2) {
        g.Linje(b, dx + skala * x1, skala * y1, dx + skala * x2, skala * y2);
    };
    L(0.4, 0.05, 0.9, 0.05);
    // The eleven short marks stand 5 N apart and the six longer ones below 10 N apart. A mark of 5
    // N is 0.05 of the width, which is one of Vektor's units, so the force arrows divide newtons
    // by 5.
    for (int i = 0; i <= 10; ++i) L(0.4 + i * 0.05, 0.05, 0.4 + i * 0.05, 0.07);
    for (int j = 0; j <= 5; ++j) L(0.4 + j * 0.1, 0.03, 0.4 + j * 0.1, 0.07);
    const double storlek = 6 * static_cast<double>(CInt(b)) * skala / 2200;
    const QString arial = QStringLiteral("Arial");
    // The text positions are in hundredths, so dx, a fraction of the width, is multiplied by 100.
    // The letters shrink by the same factor as the lines.
    g.SkrivText(b, 100 * dx + skala * 28, skala * 7, QStringLiteral("0 N"), storlek, arial);
    g.SkrivText(b, 100 * dx + skala * 88, skala * 7, QStringLiteral("50 N"), storlek, arial);
}

// The ball on the table with the force scale above it.
void KulaPåBord(float BreddIn) {
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    g.Linje(b, 0.3, 0.7, 0.8, 0.7);
    // The centre is at 50 and the radius is 20, so the ball just touches the table line at 0.7.
    // Nr12S starts the table's force at that point of contact, so these numbers must be changed
    // together.
    g.CirkelTom(b, 50, 50, 20);
    g.Linje(b, 0.5, 0.49, 0.5, 0.51);
    g.Linje(b, 0.51, 0.5, 0.49, 0.5);
    Kraftskala(BreddIn, 1, 0);
}

}  // namespace

// --- Ohm's law in a series circuit ------------------------------------------------

constexpr Uppgiftshuvud kNr6{
    .version = 200521,
    .rubrik = "Spänning över resistor i seriekoppling 1",
    .sökmärken = Sök("312styYSE", 3, "C"),
    .miniräknare = true,
    .beskrivning = "Uppgift att beräkna spänningen över en utvald resistor i en seriekoppling när resistans och "
                   "strömstyrka är kända. (Ohms lag direkt) ",
    .harFigur = true,
};

void frmFysik::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const int R = SH(22, 75) * 10;
    // The current is drawn as whole hundredths of an ampere, 0.12 to 0.75 A, and the product with
    // R is formed in integers before the division.
    const int hundradelar = SH(12, 75);
    const double I = hundradelar / 100.0;
    // R·I has at most two decimals: computed from the whole hundredths, so a
    // half such as 450 · 0,13 = 58,5 stays a half and rounds up.
    const double U = static_cast<double>(R * hundradelar) / 100;
    const QString n = NyRad();
    const QString fråga =
        Txt("Schemat visar två resistorer och en amperemeter seriekopplade med koppartråd till polerna på en "
            "strömkälla. ",
            n, "R1 har resistans #", TalTillSträng(R, 0), " Õ# och amperemetern visar #", TalTillSträng(I, 2, true),
            " A.# ", "Beräkna spänningen mellan koppartrådarna vid x och y. ", n, n);
    const QString svar = Txt("ÓSvar:Ò Spänningen är #Ócirka ", TillGällande(U, 2), " V.Ò# ", n);
    // The full solution shows the voltage as computed and ends with the short answer, which rounds
    // it to two significant figures. With 450 ohm and 0.13 A the row x = 58,5 comes before the
    // rounded answer.
    const QString lösning = Txt("(Ohms lag gäller när det går ström genom en resistor.) ", n,
                                "Spänningen sätts till x. ", n, "#U = I · R# ger: ", n, "#x = ",
                                TalTillSträng(I, 2, true), " · ", TalTillSträng(R, 0), "# ", n, "x = ",
                                TalTillSträng(U, 4), " ", n, svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr7{
    .version = 200521,
    .rubrik = "Spänning över resistor i seriekoppling 2",
    .sökmärken = Sök("312styYSE", 6, "RC"),
    .miniräknare = true,
    .beskrivning = "Beräkna spänningen över en av två olika resistor i en seriekoppling. Resistorernas resistanser "
                   "och strömkällans spänning är kända. (Ohms lag två gånger) ",
    .harFigur = true,
};

void frmFysik::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const int R1 = SH(22, 75);
    const int k = SH(4, 11, 10);
    // R2 is a whole multiple of R1, so R1 takes 1/(k + 1) of the source voltage. With R1 = 50, k =
    // 4 and 0.20 A, R2 is 200 ohm, the source gives 50 V and the voltmeter shows 10 V.
    const int R2 = k * R1;
    const int hundradelar = SH(12, 75);
    const double I = hundradelar / 100.0;
    // The source voltage is shown with its decimals (at most two), so the
    // current computed back from it is the ammeter's reading.
    const double U = static_cast<double>((R1 + R2) * hundradelar) / 100;
    // The answer comes from the whole hundredths and not from x below, so the three decimals shown
    // for the current do not affect it.
    const double U1 = static_cast<double>(R1 * hundradelar) / 100;
    const QString Utext = TalTillSträng(U, 2);
    // The solution finds the current from the source voltage, as the pupil would, instead of
    // quoting the ammeter.
    const double x = U / (R1 + R2);
    const QString n = NyRad();
    const QString fråga =
        Txt("Schemat visar två resistorer och en amperemeter seriekopplade med koppartråd till polerna på en "
            "strömkälla. ",
            n, "R1 har resistans #", TalTillSträng(R1, 0), " Õ# och R2 #", TalTillSträng(R2, 0),
            " Õ#. Amperemetern visar #", TalTillSträng(I, 2, true), " A.# ", "Strömkällan ger spånningen #", Utext,
            " V # ", n, "Hur stor spänning visar voltmetern ungefär? ", n, n);
    const QString svar = Txt("ÓSvar:Ò Spänningen är #Ócirka ", TillGällande(U1, 2), " V.Ò# ", n);
    const QString lösning =
        Txt("(Vid seriekoppling av resistorer fungerar de som EN resistor med den sammanlagda resistansen.) ", n,
            "Ohms lag ger strömstyrkan x i kretsen: ", n, "#", Utext, " = x · (", TalTillSträng(R1, 0), "+",
            TalTillSträng(R2, 0), ")# ", n, "#x = ß", Utext, "÷", TalTillSträng(R1 + R2, 0), "¶# ", n, "#x Ã ",
            TalTillSträng(x, 3, true), "# ", n, "Ohms lag över bara R1 ger spänningen y: ", n, "#y = ",
            TalTillSträng(x, 3, true), " · ", TalTillSträng(R1, 2), "# ", n, "y Ã ", TillGällande(U1, 2), " ", n,
            svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

// The diagram carries names but no values, so the parameter is not needed and the figure is the
// same for all draws.
void frmFysik::Nr6F(Byte, const QString&, float BreddIn) { Krets(BreddIn); }

void frmFysik::Nr7F(Byte, const QString&, float BreddIn) {
    Krets(BreddIn);
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    // The voltmeter's circle spans 0.25 to 0.35, exactly the gap between the two horizontal wires
    // below. Its leads go down at 0.15 and 0.45, on either side of R1, so it measures over R1
    // alone.
    g.CirkelTom(b, 30, 20, 5);
    g.Linje(b, 0.15, 0.35, 0.15, 0.2);
    g.Linje(b, 0.45, 0.35, 0.45, 0.2);
    g.Linje(b, 0.15, 0.2, 0.25, 0.2);
    g.Linje(b, 0.35, 0.2, 0.45, 0.2);
    g.SkrivText(b, 28, 16, QStringLiteral("V"), 9 * static_cast<double>(CInt(b)) / 2700, QStringLiteral("Arial"));
}

// --- Solving the parallel-resistor formula for R2 ------------------------------------

constexpr Uppgiftshuvud kNr8{
    .version = 181230,
    .rubrik = "Parallellkopplade resistorer (lös ut) ",
    .sökmärken = Sök("s123yEtSYTN", 7, "RC"),
    .beskrivning = "Övning på användade av formeln för parallellkopplade resistorers gemensamma resistans finns på "
                   "momentet Ekvationer med Nämnare. Här skall formeln skrivas om.  ",
    .harFigur = true,
};

void frmFysik::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const QString n = NyRad();
    // Nothing is drawn at random here: the formula is in symbols, so the exercise reads the same
    // each time.
    const QString formel = QStringLiteral("#ß1÷R1¶ = ß1÷R2¶ + ß1÷R3¶ # ");
    const QString fråga = Txt("Här ser du tre elektriska resistorer (motstånd mot elektrisk ström).",
                              "Hur stor resistans en resistor har mäts i enheten Ohm (Õ).",
                              "I figuren är två resistorer R2 och R3 parallellkopplade. ",
                              "För att dessa tillsammans skall ge lika stort motstånd som R1 ensam gäller ", n, formel,
                              n, "Lös ut R2 ur denna formel. ");
    // The answer switches bold off again, so it never runs into the next slot.
    const QString svar = Txt("ÓSvar: ", "#R2 = ßR1·R3÷R3 - R1¶ # Ò", n);
    // The rows multiply by R1·R2·R3, cancel, gather the terms with R2 and divide by R3 - R1. As a
    // check, R1 = 2 and R3 = 6 give R2 = 12/4 = 3, and 1/3 + 1/6 is 1/2.
    const QString lösning =
        Txt(formel, n, "Ò#MGN = R1·R2·R3# ", n, "#ßR1·R2·R3÷R1¶ = ßR1·R2·R3÷R2¶ + ßR1·R2·R3÷R3¶ # ", n,
            "#R2·R3 = R1·R3 + R1·R2 # ", n, "#R2·R3 - R1·R2 = R1·R3 # ", n, "#R2(R3 - R1) = R1·R3 # ", n,
            "#R2 = ßR1·R3÷R3 - R1¶ # ", n, svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 17);
}

void frmFysik::Nr8F(Byte, const QString&, float BreddIn) {
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    // R1 stands alone at the top, and R2 and R3 are joined below by the vertical wires at 0.3 and
    // 0.7. The last eight lines are pairs that form four arrowheads pointing right, the direction
    // of the current in both circuits.
    static constexpr double linjer[][4] = {
        {0.35, 0.2, 0.65, 0.2},   {0.35, 0.3, 0.65, 0.3},   {0.35, 0.5, 0.65, 0.5},   {0.35, 0.6, 0.65, 0.6},
        {0.35, 0.7, 0.65, 0.7},   {0.35, 0.8, 0.65, 0.8},   {0.1, 0.25, 0.35, 0.25},  {0.1, 0.65, 0.3, 0.65},
        {0.7, 0.65, 0.9, 0.65},   {0.65, 0.25, 0.9, 0.25},  {0.3, 0.55, 0.35, 0.55},  {0.3, 0.75, 0.35, 0.75},
        {0.65, 0.55, 0.7, 0.55},  {0.65, 0.75, 0.7, 0.75},  {0.3, 0.55, 0.3, 0.75},   {0.7, 0.55, 0.7, 0.75},
        {0.35, 0.2, 0.35, 0.3},   {0.35, 0.5, 0.35, 0.6},   {0.35, 0.7, 0.35, 0.8},   {0.65, 0.2, 0.65, 0.3},
        {0.65, 0.5, 0.65, 0.6},   {0.65, 0.7, 0.65, 0.8},   {0.2, 0.25, 0.17, 0.27},  {0.2, 0.25, 0.17, 0.23},
        {0.2, 0.65, 0.17, 0.67},  {0.2, 0.65, 0.17, 0.63},  {0.8, 0.25, 0.77, 0.27},  {0.8, 0.25, 0.77, 0.23},
        {0.8, 0.65, 0.77, 0.67},  {0.8, 0.65, 0.77, 0.63},
    };
    for (const auto& l : linjer) g.Linje(b, l[0], l[1], l[2], l[3]);
    const double storlek = 9 * static_cast<double>(CInt(b)) / 2700;
    const QString arial = QStringLiteral("Arial");
    g.SkrivText(b, 45, 22, QStringLiteral("R1"), storlek, arial);
    g.SkrivText(b, 45, 52, QStringLiteral("R2"), storlek, arial);
    g.SkrivText(b, 45, 72, QStringLiteral("R3"), storlek, arial);
}

// --- The newton and the forces on a ball at rest ------------------------------------

constexpr Uppgiftshuvud kNr11{
    .version = 200305,
    .rubrik = "Kraft - Newton - Enhetsuppgift  ",
    .sökmärken = Sök("312styYSE", 3, "BT"),
    .beskrivning = "Krafter mäts i newton. Definitionen innebär att kraften 1 N äungefär motsvarar tyngden av 100 g. "
                   "Här enkelt räkneexempel omvandling av vikt i g eller kg till motsvarande tyngd i N. ",
};

void frmFysik::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const int n = SH(11, 19);
    const bool kg = SH(0, 1) == 1;
    // The same n serves both units: as tenths of a kilogram it gives n newtons, as grams n/100.
    // With n = 15 the ball weighs 1,5 kg and needs 15 N, or weighs 15 g and needs 0,15 N.
    const QString massa = kg ? Rak(n / 10.0) : TalTillSträng(n, 0);
    const QString kraft = kg ? TalTillSträng(n, 3) : TalTillSträng(n / 100.0, 2);
    const QString r = NyRad();
    const QString fråga =
        Txt("Du stöter på krafter av olika slag otaliga gånger i ditt liv.", r,
            "I naturvetenskapen mäter man krafter i enheten #newton (N).# Fysiken har en exakt definition på hur "
            "mycket #1 N är.# ",
            "Förenklat innebär den att #1 N# ungefär motsvarar tyngden av vikten #100 gram vid havsnivå.# ", r,
            "Hur stor kraft måste du i så fall hålla emot med om du håller en kula som väger #", massa, " ",
            kg ? "kg" : "g", " ?# ", r);
    const QString svar = Txt("ÓSvar:Ò ", "Kraften som krävs är ungefär #", kraft, " N.# ", r);
    SkrivUppgift(Nr, fråga, svar, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr12{
    .version = 200819,
    .rubrik = "Tyngdkraft - Motkraft - Rita Kraftpilar ",
    .sökmärken = Sök("312styYSE", 3, "C"),
    .beskrivning = "Uppgift att utifrån en visad skala visa de två krafter, som verkar på en kula, som ligger på ett "
                   "bord. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmFysik::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // n is the weight in newtons and n/10 the mass in kilograms, by the rule of 100 g to a newton.
    // The range stays under 50, where the drawn scale ends.
    const int n = SH(31, 47);
    const QString r = NyRad();
    const QString fråga = Txt("Här ligger en järnkula stilla på ett bord. Kulan väger ", TalTillSträng(n / 10.0, 1, true),
                              " kg. ", r, "Rita med kraftpilar ut de krafter som påverkar den när den är stilla. ", r,
                              "Uppskatta pillängder med hjälp av skalan på bilden. ", r, r);
    const QString lösning =
        Txt("Tyngdkraften ritas alltid från föremålets tyngdpunkt. ", r,
            "Motkraften från bordet, när det prssats ihop tillräckligt, är alltid lika stor och i motsatt riktning. ",
            r, "(För tydlighetens skull ritas de här felaktigt lite bredvid varandra.) ", r);
    // The question figure has no arrows, so only the answer figure gets a parameter. Decimals
    // after a comma do no harm, since StartTal stops at the comma and n is whole.
    Plats(Nr).FigurParameterSvar = TalTillSträng(n, 1, true);
    // The short answer is left empty because the answer is the drawing.
    SkrivUppgift(Nr, fråga, lösning, QString(), 4, 18);
}

void frmFysik::Nr12F(Byte, const QString&, float BreddIn) { KulaPåBord(BreddIn); }

void frmFysik::Nr12S(Byte, const QString& Parameter, float BreddIn) {
    KulaPåBord(BreddIn);
    // Only weights the exercise can draw become arrows: a parameter that is
    // no positive number (or would reach far outside the square) leaves the
    // scene without them.
    const double n = StartTal(Parameter);
    if (!(n > 0 && n <= 50)) return;
    // 2·g is the arrow's length in units of 5 N. A weight of 40 N gives 8 units, or 0.4 of the
    // width, the same as 40 N on the scale above the ball.
    const double g = n / 10;
    frmUTGeometri& geo = UTGeometri();
    // The weight starts at the ball's centre and the table's force 4 units lower, at 0.7 of the
    // height, where the ball touches the table. The shifts of 0.05 to either side keep the two
    // equal, opposite arrows from covering each other.
    geo.Vektor(BreddIn, 0.05, 0, -90, 2 * g, false, QStringLiteral(" "));
    geo.Vektor(BreddIn, -0.05, -4, 90, 2 * g, false, QStringLiteral(" "));
}

// --- The resultant of two forces --------------------------------------------------

constexpr Uppgiftshuvud kNr13{
    .version = 200822,
    .rubrik = "Resultant - Definition - Hur kontruera? ",
    .sökmärken = Sök("312styYSE", 4, "CT"),
    .beskrivning = " Givet bild över två ritade krafter som drar åt olika håll i samma punkt. Vad menas med deras "
                   "reultant och hur konstruerar man fram den i figuren ? ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmFysik::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const int f = SH(8, 11);
    const int g = SH(3, 8);
    // h stays at least 2 below f, and g is at least 3, so neither force can vanish and they point
    // to different sides of the resultant.
    const int h = SH(0, f - 2);
    const int l = SH(-80, 80);
    // Krafter13 reads these fields by position. The same string goes to both figures, so the
    // answer is drawn over the forces that the question showed.
    const QString data = Txt(f, "£", g, "£", h, "£", l);
    const QString n = NyRad();
    const QString fråga =
        Txt("Bilden visar två krafter som drar i samma punkt på ett föremål (F) men åt två olika håll. Vad menas med "
            "resultanten till krafterna och hur gör man för att rita ut den korrekt? ",
            n, n);
    const QString svar = Txt("Med resultanten menas EN kraft, som kan ersätta de två så att föremålet får lika stor "
                             "kraft på sig av bara den och dras i samma riktning. ",
                             n, "Resultanten (R) blir diagonalen i en parallellogram med K1 och K2 som sidor. ", n);
    const QString lösning =
        Txt(svar, "(Dra t.ex. en vinkelhake  mot en linjal för att få sidorna parallella med K1 och K2.) ", n);
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

void frmFysik::Nr13F(Byte, const QString& Parameter, float BreddIn) {
    RitaResultant(BreddIn, Krafter13(Parameter), QStringLiteral("F"), false);
}

void frmFysik::Nr13s(Byte, const QString& Parameter, float BreddIn) {
    RitaResultant(BreddIn, Krafter13(Parameter), QStringLiteral("F"), true);
}

constexpr Uppgiftshuvud kNr14{
    .version = 200827,
    .rubrik = "Två krafter drar vinkelrätt.Result.kraft?  ",
    .sökmärken = Sök("312styYSE", 5, "CR"),
    .beskrivning = " Givet: Två krafter drar vinkelrätt i samma punkt. Beräkna storleken på resulterande kraften "
                   "(Phytagoras sats i rätvinklig rektangel). ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmFysik::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const QString kvinna = Namn(SH(1, 21), true, true);
    const QString man = Namn(SH(1, 21), false, true);
    const int tiondelar = SH(90, 130);
    const int t = SH(20, 37);
    const int l = SH(-60, 60, 0);
    const double R = tiondelar / 10.0;
    const double v = GraderTillRad(t);
    // The forces shown, and the resultant computed from them.
    const double F1 = G(10 * R * std::sin(v), 2), F2 = G(10 * R * std::cos(v), 2);
    const double FR = std::sqrt(F1 * F1 + F2 * F2);
    const QString n = NyRad();
    const QString fråga = Txt(kvinna, " och ", man, " går på var sin sida om en smal kanal och drar en båt (B)mellan sig. ",
                              "Vid ett tillfälle drar ", kvinna, " med kraften #", Rak(F2), " N# och samtidigt ", man,
                              " med #", Rak(F1), " N# vinkelrätt mot hennes kraft. ", n,
                              "Hur stor var resulterande kraften på båten just då ? ", n, n);
    const QString data = Txt(Rak(R), "£", t, "£", l);
    const QString svar = Txt("ÓSvar:Ò Resulterande kraften var ungefär #", TillGällande(FR, 2), " N# ", n);
    const QString lösning = Txt(svar,
                                "(Kraftparallellogrammen blir här en rektangel. Resultanten är diagonal i den och kan "
                                "t.ex. beräknas med Pythagoras`sats. ",
                                n, "#R = ® K1^2» + K2^2» ¤ )#");
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

void frmFysik::Nr14F(Byte, const QString& Parameter, float BreddIn) {
    RitaResultant(BreddIn, Krafter14(Parameter), QStringLiteral("B"), false);
}

void frmFysik::Nr14s(Byte, const QString& Parameter, float BreddIn) {
    RitaResultant(BreddIn, Krafter14(Parameter), QStringLiteral("B"), true);
}

// --- The missing force and equilibrium --------------------------------------------

constexpr Uppgiftshuvud kNr15{
    .version = 200829,
    .rubrik = "Två krafter. Ena o. result. visas. Rita andra.  ",
    .sökmärken = Sök("312styYSE", 7, "CR"),
    .beskrivning = " Två krafter drar i samma punkt. En av krafterna och deras resultant visas. Rita ut den andra "
                   "kraften.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};

constexpr Uppgiftshuvud kNr16{
    .version = 200830,
    .rubrik = "K1 o K2 visas. Rita K3 så P är i jämvikt  ",
    .sökmärken = Sök("312styYSE", 8, "CR"),
    .beskrivning = " Tre krafter drar i samma punkt. Två av krafterna visas. Uppgift att rita tredje kraften som gör "
                   "att punkten står stilla. (Först resultanten Sedan en i motsatt riktning. )  ",
    .harFigur = true,
    .harSvarsfigur = true,
};

namespace {
// The shared draws of 15 and 16 and their parameter string (15 adds w).
QString Kraftdata(int lägstR, int högstR, bool medW, int& w) {
    // R and r are drawn here, and K is set to 70 to 110 percent of R: R = 10 and k = 80 give K =
    // 8. The turn r is never 0, so the resultant does not point straight up.
    const double R = SH(lägstR, högstR) / 10.0;
    const int A = SH(12, 60);
    const int k = SH(70, 110);
    const double K = k / 100.0 * R;
    const int r = SH(-70, 70, 0);
    // The order is a contract with the figure methods: Krafter15 takes the sizes from fields 1 and
    // 2 and the turn from field 4, and Nr15F looks for w in field 5. A field added or dropped here
    // moves the others.
    QString data = Txt(TalTillSträng(R, 3), "£", TalTillSträng(K, 2), "£", TalTillSträng(A, 2), "£", r);
    // Without medW, w is left as the caller set it and the string ends after the turn.
    if (medW) {
        w = SH(1, 2);
        data += Txt("£", w);
    }
    return data;
}
}  // namespace

void frmFysik::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    int w = 1;
    const QString data = Kraftdata(80, 120, true, w);
    const QString n = NyRad();
    const QString fråga = Txt("Två krafter, K1 och K2, drar åt olika håll i samma punkt på ett föremål (F).  ",
                              "Bilden visar bara ena kraften och båda krafternas resultant. ", n,
                              "Rita den andra kraften på bilden så att resultanten blir den (R), som visas på bilden. ",
                              n, " ", n, n);
    const QString lösning =
        w == 2 ? Txt("K1 skall starta i B och vara parallell med en linje mellan spetsarna på K2 och R. ",
                     "Längden på K1 fås när man drar linjen genom spetsen på R parallell med K2.", n)
               : Txt("K2 skall starta i B och vara parallell med enlinje mellan spetsarna på K1 och R. ",
                     "Längden på K2 fås när man drar linjen genom spetsen på R parallell med K1.", n);
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
    SkrivUppgift(Nr, fråga, lösning, QString(), 4, 18);
}

void frmFysik::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    // Kraftdata needs a variable to refer to, but with medW false it neither reads nor changes it.
    int w = 0;
    const QString data = Kraftdata(70, 90, false, w);
    const QString n = NyRad();
    const QString fråga = Txt("Tre elever drog med dynamometrar (kraftmätare med fjäder) i en knut åt tre olika håll. ",
                              "I ett läge när knuten var helt stilla visade två dynamometrar som i denna figur. ", n,
                              "Rita ut den tredje kraften K3 när knuten som på bilden här är i jämvikt. ", n, " ", n, n);
    const QString lösning = Txt("Konstruera först resultanten till K1 och K2. För jämvikt måste tredje kraften vara "
                                "lika stor som resultanten och riktad åt motsatt håll. ",
                                n);
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
    SkrivUppgift(Nr, fråga, lösning, QString(), 4, 18);
}

void frmFysik::Nr15F(Byte, const QString& Parameter, float BreddIn) {
    const std::vector<Pil> p = Krafter15(Parameter);
    // K3 is left out because this exercise never draws it. Kept in, it would count in the fit and
    // could shrink or move the figure for an arrow that is not there.
    const std::vector<Pil> alla{p[0], p[1], p[2]};
    // The field is compared with 1.5 instead of tested for equality because it is read as a
    // number. Values up to 1.5 show K1.
    const int w = Figurdata(Parameter).Tal(5) > 1.5 ? 2 : 1;
    RitaKrafter(BreddIn, alla, -4,
                {{p[0], true, QStringLiteral("R"), QStringLiteral("F")},
                 w == 1 ? Kraftpil{p[1], false, QStringLiteral("K1"), {}} : Kraftpil{p[2], false, QStringLiteral("K2"), {}}},
                false);
}

void frmFysik::Nr15s(Byte, const QString& Parameter, float BreddIn) {
    const std::vector<Pil> p = Krafter15(Parameter);
    const std::vector<Pil> alla{p[0], p[1], p[2]};
    // All three arrows are drawn, and the two sides from the tip of R show how the asked force was
    // found. The list of arrows to fit is the same as in the question figure, which keeps the
    // given arrows in place.
    RitaKrafter(BreddIn, alla, -4,
                {{p[0], true, QStringLiteral("R"), {}},
                 {p[1], false, QStringLiteral("K1"), {}},
                 {p[2], false, QStringLiteral("K2"), {}}},
                true);
}

void frmFysik::Nr16F(Byte, const QString& Parameter, float BreddIn) {
    const std::vector<Pil> p = Krafter15(Parameter);
    // Only K1 and K2 are drawn, but all four arrows count in the fit, so K3 has room in the
    // answer. The start is the middle, not 4 units below it, since K3 points downwards when R
    // points upwards.
    RitaKrafter(BreddIn, p, 0, {{p[1], false, QStringLiteral("K1"), {}}, {p[2], false, QStringLiteral("K2"), {}}},
                false);
}

void frmFysik::Nr16s(Byte, const QString& Parameter, float BreddIn) {
    const std::vector<Pil> p = Krafter15(Parameter);
    // R is drawn dashed as a help line and K3 is equally long in the opposite direction, so K1, K2
    // and K3 add up to zero. The dashed sides use just the first three arrows of p.
    RitaKrafter(BreddIn, p, 0,
                {{p[0], true, QStringLiteral("R"), {}},
                 {p[1], false, QStringLiteral("K1"), {}},
                 {p[2], false, QStringLiteral("K2"), {}},
                 {p[3], false, QStringLiteral("K3"), {}}},
                true);
}

// --- Light and reflection -----------------------------------------------------------

constexpr Uppgiftshuvud kNr30{
    .version = 200819,
    .rubrik = "Vad är ljus? - Reflexion  ",
    .sökmärken = Sök("312styYSE", 3, "C"),
    .beskrivning = "I fysiken kan ljus beskrivas på olika sätt. Fotoner. Begreppet ljusstråle. Reflexionslagen.  ",
};

void frmFysik::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    Plats(Nr).FigurParameter.clear();
    Plats(Nr).FigurParameterSvar.clear();
    SkrivUppgift(Nr, NyRad(), NyRad(), QString(), 4, 18);
}

void frmFysik::Nr30F(Byte Nr, const QString& Parameter, float BreddIn) { Nr12F(Nr, Parameter, BreddIn); }

void frmFysik::Nr30s(Byte Nr, const QString& Parameter, float BreddIn) { Nr12S(Nr, Parameter, BreddIn); }

// --- Ball on an inclined plane ---------------------------------------------------------

constexpr Uppgiftshuvud kNr31{
    .version = 220907,
    .rubrik = "Lutande plan med kula ",
    .sökmärken = Sök("312styYSE", 3, "C"),
    .beskrivning = "Uppgift att utifrån en visad skala visa de två krafter, som verkar på en kula, som just släppts på "
                   "ett lutande plan. Rita och uppskatta resulterande kraftens storlek på kulan. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmFysik::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const int m = SH(31, 40);
    const int h = SH(30, 70);
    // The plane rises h over a base of 100, so h divided by the root is the sine of its slope, and
    // F is the part of the weight along the plane. A weight of 40 N and height 30 give 1200/104.4,
    // about 11 N in the answer.
    const double F = m * h / std::sqrt(static_cast<double>(h * h + 10000));
    const QString n = NyRad();
    // The last row gives the weight in newtons, with its unit.
    const QString fråga = Txt("Här släpps en järnkula på en lutande plan yta. Kulan väger ", TalTillSträng(m / 10.0, 1, true),
                              " kg. ", "Rita med kraftpilar ut de krafter som påverkar den när den släppts i det ritade läget. ",
                              "Uppskatta storleken på resultanten d.v.s kraften som accelererar kulan. ", n, "Höjd = ", h,
                              n, "Tyngd = ", m, " N", n);
    const QString lösning = Txt("Om kulan är homogen kan krafterna på kulan ritas från mittpunkten. ",
                                "Tyngdkraften är lodrät. Planets motkraft är vinkelrät mot planet. ",
                                "Resultanten har maturligtvis kulans åkriktning. ",
                                "Konstruera kraftparallellogrammen utifrån tyngdkraftpilen. ",
                                "Accelererande kraften uppskattas till #ungefär ", TalTillSträng(std::round(F), 0),
                                " N#. ", n);
    // RitaLutandePlan reads the weight in newtons as field 1 and the height as field 2, for both
    // figures.
    const QString data = Txt(m, "£", h);
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
    SkrivUppgift(Nr, fråga, lösning, QString(), 4, 18);
}

namespace {

// The inclined plane in its box under the force scale, and the ball on it.
// The weight arrow is drawn to the scale (M/5 units, 5 N a unit); when it
// would reach below the box the whole scene shrinks and moves to the
// middle, so question and answer figure stand alike. Gives the ball's
// centre in Vektor's units and the scene's scale.
struct Lutning {
    double M = 0, H = 0, skala = 1, dx = 0, xu = 0, yu = 0;
};

Lutning RitaLutandePlan(float BreddIn, const QString& Parameter, bool kors) {
    const Figurdata d(Parameter);
    Lutning l;
    l.M = d.Tal(1);
    l.H = d.Tal(2);
    const double H = l.H;
    const double dd = 10 * H / std::sqrt(H * H + 100000);
    // The ball's centre depends on H, so it follows the plane when the slope changes. Positions
    // are counted in hundredths and divided into fractions of the width: H = 50 puts the centre at
    // about (0.33, 0.56).
    const double X = (H / 10 + 30 - dd) / 100, Y = (90 - 0.7 * H + H * dd / 100) / 100;
    // This is how far down the weight arrow reaches: M/5 units of a twentieth of the width, plus a
    // small margin. M = 40 and H = 30 give about 0.69 + 0.40 + 0.02 = 1.11, which is below the
    // box, so the scene is drawn at about 0.9 of its size.
    const double nedersta = Y + std::max(0.0, l.M) / 5 / 20 + 0.02;
    l.skala = nedersta > 1 ? 1 / nedersta : 1;
    // Half of the freed width goes on either side. The question figure does this as well although
    // it has no arrows, because it must match the answer.
    l.dx = (1 - l.skala) / 2;
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn, s = l.skala, dx = l.dx;
    const auto L = [&](double x1, double y1, double x2, double y2) {
        g.Linje(b, dx + s * x1, s * y1, dx + s * x2, s * y2);
    };
    Kraftskala(BreddIn, s, dx);
    L(0, 0.15, 1, 0.15);
    L(0, 0.15, 0, 1);
    L(0, 1, 1, 1);
    L(1, 0.15, 1, 1);
    // The plane runs from 1 - H/100 on the left edge down to the lower right corner. Its slope is
    // therefore H/100, which Nr31s turns into the angle alfa.
    L(0, (100 - H) / 100, 1, 1);
    g.CirkelTom(b, 100 * (dx + s * X), 100 * s * Y, 10 * s);
    // The cross marks the ball's centre in the question figure. In the answer figure the three
    // arrows start there instead.
    if (kors) {
        L(X - 0.005, Y + 0.005, X + 0.005, Y - 0.005);
        L(X - 0.005, Y - 0.005, X + 0.005, Y + 0.005);
    }
    // A fraction of the width becomes Vektor's units by counting from the middle and multiplying
    // by 20. The sign of y is turned because Vektor counts upwards.
    l.xu = (dx + s * X - 0.5) * 20;
    l.yu = (0.5 - s * Y) * 20;
    return l;
}

}  // namespace

void frmFysik::Nr31F(Byte, const QString& Parameter, float BreddIn) { RitaLutandePlan(BreddIn, Parameter, true); }

void frmFysik::Nr31s(Byte, const QString& Parameter, float BreddIn) {
    Yta& ut = Ut();
    // The position is saved before the scene is drawn, since Spets must count from the same origin
    // as the arrows did.
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Lutning l = RitaLutandePlan(BreddIn, Parameter, false);
    // The weight arrow's length in units, shrunk with the scene so that it still agrees with the
    // drawn scale. Inside this method the name hides the rounding helper G.
    const double G = l.M / 5 * l.skala;
    // Without a positive weight and height there are no forces to split, and the scene stands
    // without arrows.
    if (!(G > 0) || l.H <= 0) return;
    const double alfa = RadTillGrader(ArcTan(l.H / 100));
    // The weight is split along and across the plane. With G = 8 and H = 50 the slope is about
    // 26.6 degrees, Fa about 3.6 and Fn about 7.2, and the squares of the two add up to 64.
    const double Fa = l.H * G / std::sqrt(l.H * l.H + 10000);
    const double Fn = std::sqrt(std::max(0.0, G * G - Fa * Fa));
    frmUTGeometri& g = UTGeometri();
    const QString blank = QStringLiteral(" ");
    g.Vektor(BreddIn, l.xu, l.yu, -90, G, false, blank);
    // The plane falls to the right, so the resultant points alfa below the horizontal. The normal
    // force stands at right angles to it, at 90 - alfa, and weight plus normal force gives exactly
    // this arrow.
    g.Vektor(BreddIn, l.xu, l.yu, -alfa, Fa, true, blank);
    g.Vektor(BreddIn, l.xu, l.yu, 90 - alfa, Fn, false, blank);
    // The parallelogram's other sides: from the weight's and the normal
    // force's tips to the resultant's.
    const auto R = Spets(BreddIn, x0, y0, l.xu, l.yu, -alfa, Fa);
    for (const auto& [v, längd] : {std::pair{-90.0, G}, std::pair{90 - alfa, Fn}}) {
        const auto K = Spets(BreddIn, x0, y0, l.xu, l.yu, v, längd);
        g.StreckaLinje(K.first, K.second, R.first, R.second, 1);
    }
    // The surface position is put back to where it was before the figure, so what is drawn next
    // does not depend on where the last dashed line ended.
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
