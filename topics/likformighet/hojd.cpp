// A top triangle turned the other way by a transversal that is not
// parallel to the base (type 16), and the altitude to the hypotenuse of a
// right triangle, first Pythagoras and then similarity (type 17).

#include "topics/likformighet/likformighet.h"
#include "topics/likformighet/likformighet_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"
#include "figures/utlikformighet.h"

#include <array>
#include <cmath>

namespace zok {

using likformighet::Längd;

namespace {

constexpr const char* kNivåer = "S3ystYTEN";
// Spaces on both sides let the unit stand directly between a number and the text that follows.
constexpr std::array<const char*, 3> kEnheter{" cm ", " dm ", " m "};

// A length text read back as the number it shows, in double precision: the
// products of shown numbers are rounded to their decimals, and 2,625·7,6 is
// 19,95, which single precision holds as 19,9499998.
double SomTal(const QString& text) { return LäsTal(KommaTillpunkt(text)); }

// Segments: 0 AB, 1 AC, 2 BC, 3 DE, 4 CD, 5 CE, 6 AD, 7 BE.
enum { tAB, tAC, tBC, tDE, tCD, tCE, tAD, tBE };
constexpr std::array<const char*, 8> kNamn{"AB", "AC", "BC", "DE", "CD", "CE", "AD", "BE"};
// Type 16: the two asked segments N1 (x) and N2 (y), the pair P / Q that
// gives the scale, the segment R that x is found from and U that y is.
struct Val16 {
    int n1, n2, p, q, r, u;
};
// The small triangle is turned, so AB answers to DE, AC to CE and BC to CD. Each row takes one
// such pair for the scale, then finds x in the large triangle as scale times R and y in the small
// one as U divided by the scale. Three possible pairs, each with two ways to share out x and y,
// make the six rows.
constexpr std::array<Val16, 6> kVal16{{
    {tBC, tDE, tAC, tCE, tCD, tAB},
    {tAB, tCD, tAC, tCE, tDE, tBC},
    {tBC, tCE, tAB, tDE, tCD, tAC},
    {tAC, tCD, tAB, tDE, tCE, tBC},
    {tAB, tCE, tBC, tCD, tDE, tAC},
    {tAC, tDE, tBC, tCD, tCE, tAB},
}};

QString Namn(int s) { return QString::fromUtf8(kNamn[static_cast<std::size_t>(s)]); }

// A value from lengths already rounded: " = " and the short text when it is
// exact to the decimals, else " Ã " and the decimals with their zeros.
struct Steg {
    QString tecken, text;
    bool ungefär;
};
Steg Värde(double v, int decimaler, bool redanUngefär) {
    // The tolerance absorbs binary error. A value of 2,625 counts as exact to three decimals,
    // while 5 / 3 differs from 1,667 by about 0,0003 and does not.
    const bool exakt = std::fabs(Avrundat(v, decimaler) - static_cast<double>(v)) < 0.00001;
    // Once an earlier step is approximate, so is this one.
    if (exakt && !redanUngefär) return {QStringLiteral(" = "), TalTillSträng(v, decimaler, false), false};
    // Also reached by a value that is exact in itself but built on a rounded one. It then gets the
    // approximate sign but keeps its short text, as the zeros are kept only when this step
    // rounded.
    return {QStringLiteral(" Ã "), TalTillSträng(v, decimaler, !exakt), true};
}

}  // namespace

constexpr Uppgiftshuvud kNr16{
    .version = 72,
    .rubrik = "Likformighet med ej parallell transversal ",
    .sökmärken = Sök(kNivåer, 6, "PR"),
    .miniräknare = true,
    .beskrivning = "En icke parallell transversal är dragen så att topptriangeln är likformig men spegelvänd i "
                   "sidled. En sida i varje triangel söks. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// Builds the figure from true lengths but solves it from the rounded texts the pupil sees. With a
// = 20, b = 25, c = 18 and s = 0,4, r is 0,625, CD 12,5, CE 10 and DE 9, and all three pairs give
// the scale 2.
void frmLikformighet::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const QString enhet = QString::fromUtf8(kEnheter[static_cast<std::size_t>(SH(1, 3) - 1)]);
    float a = 0, b = 0, c = 0, s = 0, r = 0;
    for (;;) {
        // Sides from 15 to 27 always form a triangle, since the two shortest add up to at least
        // 30.
        a = static_cast<float>(SH(15, 27));
        b = static_cast<float>(SH(15, 27));
        c = static_cast<float>(SH(15, 27));
        s = static_cast<float>(SH(3, 7)) / 10.0f;
        // r is the share of AC cut off from C, and s the share of BC. Similarity with the triangle
        // turned needs CD / CE = BC / AC, that is r·a / (s·b) = b / a, which gives this
        // expression.
        r = s * b * b / (a * a);
        // Equal shares would make the transversal parallel to the base, so r and s must lie more
        // than 0,1 apart. The other limits keep D and E well away from the corners and the three
        // sides different, and a rejected draw starts over with new sides and a new s.
        const bool förkastas = r >= 0.8f || s >= 0.8f || r <= 0.2f || s <= 0.2f || a == b || a == c || c == b ||
                               std::fabs(static_cast<double>(r) - static_cast<double>(s)) <= 0.1;
        if (!förkastas) break;
    }
    // The order is that of the enum, AB first and BE last. AD and BE are what remains of each side
    // below the transversal.
    const std::array<float, 8> längd{c, a, b, r * a * c / b, r * a, s * b, a - r * a, b - s * b};
    std::array<QString, 8> t;
    for (std::size_t i = 0; i < 8; ++i) t[i] = Längd(längd[i]);
    const int variant = SH(1, 6);
    const Val16 v = kVal16[static_cast<std::size_t>(variant - 1)];
    const auto T = [&t](int i) { return t[static_cast<std::size_t>(i)]; };
    // The scale and the answers come from the lengths as shown.
    const double k = SomTal(T(v.p)) / SomTal(T(v.q));
    // The shown scale, at most three decimals, is what x and y are then computed from, so that a
    // pupil who follows the rows gets the same result. Its approximate flag is passed on to both.
    const Steg skala = Värde(k, 3, false);
    const Steg x = Värde(SomTal(skala.text) * SomTal(T(v.r)), 1, skala.ungefär);
    const Steg y = Värde(SomTal(T(v.u)) / SomTal(skala.text), 1, skala.ungefär);
    const QString fråga = Txt("I den här figuren är #Â b = Â d.# ", NyRad(), "Beräkna sträckorna ", Namn(v.n1), " och ",
                              Namn(v.n2), ". ", NyRad());
    // The rows for x and y open with the scale's sign, because putting in a rounded scale already
    // makes the expression approximate. The result's own sign comes later in the row.
    const QString lösning =
        Txt("ÐABC¬ÐCDE (Â vid hörnet C finns i båda trianglarna och #Â b = Â d.#) ",
            "Ð CDE vänds ´´åt samma håll´´. Beteckn. enl. fig. ", NyRad(), "#Skaltal: ", Namn(v.p), "/", Namn(v.q),
            " = ", T(v.p), "/", T(v.q), skala.tecken, skala.text, "# ", NyRad(), "#x ", skala.tecken, skala.text, "·",
            Namn(v.r), " = ", skala.text, "·", T(v.r), x.tecken, x.text, "# ", NyRad(), "#y ", skala.tecken,
            Namn(v.u), "/", skala.text, " = ", T(v.u), "/", skala.text, y.tecken, y.text, "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #", Namn(v.n1), x.tecken, "Ó", x.text, enhet, "Ò# #", Namn(v.n2), y.tecken, "Ó",
                             y.text, enhet, "Ò# ", NyRad());
    Uppgiftsplats& p = Plats(Nr);
    // Fields 1 to 3 are the sides, 4 to 11 the texts in enum order, 12 the unit, 13 the variant
    // and 14 and 15 the shares r and s.
    p.FigurParameter = Txt(Taltext(c), "£", Taltext(a), "£", Taltext(b), "£", t[tAB], "£", t[tAC], "£", t[tBC], "£",
                           t[tDE], "£", t[tCD], "£", t[tCE], "£", t[tAD], "£", t[tBE], "£", enhet, "£", variant, "£",
                           Taltext(r), "£", Taltext(s));
    // A different layout from the question's: the unit is field 4, the variant 5, and only six
    // texts follow, in 6 to 11.
    p.FigurParameterSvar = Txt(Taltext(c), "£", Taltext(a), "£", Taltext(b), "£", enhet, "£", variant, "£", t[tAB],
                               "£", t[tAC], "£", t[tBC], "£", t[tDE], "£", t[tCD], "£", t[tCE]);
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 7, 18);
}

void frmLikformighet::Nr16F(Byte, const QString& ParameterIn, float BreddIn) {
    const Figurdata f(ParameterIn);
    std::array<QString, 8> t;
    for (std::size_t i = 0; i < 8; ++i) t[i] = PunktTillKomma(f.Text(static_cast<int>(i) + 4));
    const Byte variant = f.TalSomByte(13);
    // AD and BE are hidden in every variant. Together with CD or CE they would give a whole side
    // by plain addition.
    t[tAD].clear();
    t[tBE].clear();
    // The check keeps a variant outside 1 to 6 from indexing past the table; the figure is then
    // drawn with no asked segment blanked.
    if (variant >= 1 && variant <= 6) {
        const Val16 v = kVal16[variant - 1];
        t[static_cast<std::size_t>(v.n1)].clear();
        t[static_cast<std::size_t>(v.n2)].clear();
    }
    UTGeometri().TriangelMedTransversal(
        CInt(BreddIn), f.TalSomHeltal(1), f.TalSomHeltal(2), f.TalSomHeltal(3), 0, QStringLiteral("A"),
        QStringLiteral("B"), QStringLiteral("C"), static_cast<float>(f.Tal(14)), static_cast<float>(f.Tal(15)),
        QStringLiteral("D"), t[tDE], QStringLiteral("E"), t[tAC], t[tBC], t[tAB], {}, {}, t[tAD], t[tCD], t[tBE],
        t[tCE], Txt("Enhet ", f.Text(12)), {}, QStringLiteral("d"), {}, {}, {}, {}, QStringLiteral("b"));
}

void frmLikformighet::Nr16s(Byte, const QString& ParameterIn, float BreddIn) {
    const Figurdata f(ParameterIn);
    const float AB = static_cast<float>(f.Tal(1)), AC = static_cast<float>(f.Tal(2)),
                BC = static_cast<float>(f.Tal(3));
    const Byte variant = f.TalSomByte(5);
    std::array<QString, 6> t{PunktTillKomma(f.Text(6)), Längd(AC), PunktTillKomma(f.Text(8)),
                             PunktTillKomma(f.Text(9)), PunktTillKomma(f.Text(10)), PunktTillKomma(f.Text(11))};
    // The asked segments get the letters used in the solution's rows. Both lie among the first six
    // of the enum, which is why an array of six is enough.
    if (variant >= 1 && variant <= 6) {
        const Val16 v = kVal16[variant - 1];
        t[static_cast<std::size_t>(v.n1)] = QStringLiteral("x");
        t[static_cast<std::size_t>(v.n2)] = QStringLiteral("y");
    }
    const auto o = [&t](int i) { return Txt(" ", t[static_cast<std::size_t>(i)], " "); };
    // The corners are named C, A, B and then C, E, D, so A faces E and B faces D. This is the
    // small triangle turned the same way as the large one.
    UTLikformighet().LikformigaTrianglar(CInt(BreddIn), AB, BC, AC, 1.5, 0, Txt("Enhet ", f.Text(4)), o(tAB),
                                         o(tBC), o(tAC), o(tDE), o(tCD), o(tCE), {}, {}, QStringLiteral("vb"), {}, {},
                                         QStringLiteral("vd"), {}, {}, 0, false, QStringLiteral("C"),
                                         QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                         QStringLiteral("E"), QStringLiteral("D"));
}

constexpr Uppgiftshuvud kNr17{
    .version = 72,
    .rubrik = "Först Pythagoras sedan likformighet ",
    .sökmärken = Sök(kNivåer, 7, "PR"),
    .miniräknare = true,
    .beskrivning = "En höjd är dragen i en rätvinklig triangel. En sträcka söks så att först Pythagoras sedan "
                   "likformighet utnyttjas. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// The right angle is at A, and the altitude meets BC at D. With 3, 4, 5 and k = 1,5 the sides are
// 4,5, 6 and 7,5, which gives R = 0,64, AD = 3,6, CD = 4,8 and BD = 2,7.
void frmLikformighet::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const QString enhet = QString::fromUtf8(kEnheter[static_cast<std::size_t>(SH(1, 3) - 1)]);
    // k has one decimal and the triples are whole, so the sides have at most one decimal, and
    // Pythagoras gives AB without a rounded root.
    const float k = static_cast<float>(SH(11, 19)) / 10.0f;
    constexpr std::array<std::array<int, 3>, 3> kTripplar{{{3, 4, 5}, {5, 12, 13}, {8, 15, 17}}};
    const auto& tr = kTripplar[static_cast<std::size_t>(SH(1, 3) - 1)];
    const float AB = k * static_cast<float>(tr[0]), AC = k * static_cast<float>(tr[1]),
                BC = k * static_cast<float>(tr[2]);
    // The share of BC that lies between C and D, since CD = AC² / BC. The figure places D by it.
    const float R = AC * AC / (BC * BC);
    const float AD = AC * AB / BC;
    const float CD = R * BC;
    const float BD = BC - CD;
    const QString tAB_ = Längd(AB), tAC_ = Längd(AC), tBC_ = Längd(BC), tAD_ = Längd(AD), tCD_ = Längd(CD),
                  tBD_ = Längd(BD);
    const float s1 = static_cast<float>(Avrundat(BC / AB, 3));
    const QString ts = TalTillSträng(s1, 3, false);
    const double q = LäsTal(KommaTillpunkt(tBC_)) / LäsTal(KommaTillpunkt(tAB_));
    // The scale has three decimals: 13/5 = 2,6 and 17/8 = 2,125 fit, but 5/3 has to be rounded to
    // 1,667.
    const float s2 = static_cast<float>(Avrundat(q, 3));
    const QString E1 = LikaEllerUngefär(q, s2);
    const QString T2 = TalTillSträng(s2, 3, false);
    // The answer comes from the rounded scale, as in the pupil's own working, and not from BD. In
    // the example 4,5 / 1,667 is 2,6995, shown as 2,7.
    const float u = AB / s2;
    const QString E2 = LikaEllerUngefär(Avrundat(u, 1), u);
    const QString U = TalTillSträng(u, 1, true);
    const QString fråga = Txt("Ð ABC och Ð ACD är rätvinliga. ", "Beräkna sträckan BD ", NyRad());
    const QString lösning =
        Txt("AB beräknas med Pythagoras", QChar(96), " sats (Beteckn. se. fig.) ", NyRad(), tBC_, "² = y² + ", tAC_,
            "² ", NyRad(), "#y = ±® ", tBC_, "² - ", tAC_, "²¤# ", NyRad(), "y = +", tAB_, " (sträcka)", NyRad(),
            "#ÐABD¬ÐABC# (En vinkel rät, ÂABD är gemensam)", NyRad(), "Likformigheten ger skaltalet ", NyRad(),
            "#BC/AB = ", tBC_, "/", tAB_, E1, T2, "# ", NyRad(), "#x", E1, "AB /", ts, " = ", tAB_, " / ", ts, E2, U,
            "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #BD", E2, "Ó", U, "Ò ", enhet);
    Uppgiftsplats& p = Plats(Nr);
    // Same field order as in exercise 16 for the sides, unit and shares, but field 13 is a case
    // number. Fields 14 and 15 are the shares along AC and BC: 1 puts one end of the altitude at
    // A, and R puts the other at D.
    p.FigurParameter = Txt(Taltext(AB), "£", Taltext(AC), "£", Taltext(BC), "£", tAB_, "£", tAC_, "£", tBC_, "£", tAD_,
                           "£", tAC_, "£", tCD_, "£0£", tBD_, "£", enhet, "£1£1£", Taltext(R));
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 7, 17);
}

void frmLikformighet::Nr17F(Byte, const QString& ParameterIn, float BreddIn) {
    const Figurdata f(ParameterIn);
    std::array<QString, 12> t;   // fields 4 to 11 at their field numbers
    for (int i = 4; i <= 11; ++i) t[static_cast<std::size_t>(i)] = PunktTillKomma(f.Text(i));
    // In case 1 only AC and BC, fields 5 and 6, keep their labels. AB, the altitude and the parts
    // of BC are hidden, since the pupil has to work from the two given sides.
    if (f.TalSomByte(13) == 1)
        for (int i : {4, 7, 8, 9, 11}) t[static_cast<std::size_t>(i)].clear();
    UTGeometri().TriangelMedTransversal(
        CInt(BreddIn), static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(2)),
        static_cast<float>(f.Tal(3)), 0, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
        static_cast<float>(f.Tal(14)), static_cast<float>(f.Tal(15)), {}, t[7], QStringLiteral("D"), {}, t[6], t[4],
        t[5], {}, {}, t[8], t[11], t[9], Txt("Enhet ", f.Text(12)), {}, {}, QStringLiteral("r"), {}, {},
        QStringLiteral("r"), {});
}

void frmLikformighet::Nr17s(Byte, const QString& ParameterIn, float BreddIn) {
    const Figurdata f(ParameterIn);
    const bool fall1 = f.TalSomByte(13) == 1;
    const QString tAB_ = PunktTillKomma(f.Text(4)), tAC_ = PunktTillKomma(f.Text(5)),
                  tBC_ = PunktTillKomma(f.Text(6));
    const auto om = [fall1](const QString& s) { return fall1 ? s : QString(); };
    // The corners A, D, B face C, A, B, so the right angle at D matches the one at A. AB is
    // labelled y in both triangles: it is the hypotenuse of the small one and a leg of the large
    // one, which is what links the Pythagoras step to the scale.
    UTLikformighet().LikformigaTrianglar(
        CInt(BreddIn), static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(3)),
        static_cast<float>(f.Tal(2)), 0.7, 0, Txt("Enhet ", f.Text(12)), om(QStringLiteral(" x ")),
        om(Txt(" y(", tAB_, ")")), {}, om(QStringLiteral(" y ")), om(Txt(" ", tBC_, " ")), om(Txt(" ", tAC_, " ")), {},
        {}, {}, {}, {}, {}, {}, {}, 0, false, QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("B"),
        QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B"));
}

}  // namespace zok
