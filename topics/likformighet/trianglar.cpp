// Pairs of similar triangles: two triangles side by side with a whole-number
// scale (types 12, 13), the top triangle cut off by a parallel transversal
// (14) and the transversal theorem (15).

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
#include <utility>

namespace zok {

using likformighet::Längd;
using likformighet::Omgiven;

namespace {

constexpr const char* kNivåer = "S3ystYTEN";

// Type 12 and 13: which side of the small triangle (Y) and of the large one
// (X) is asked, and which pair of corresponding sides gives the scale; the
// sides are numbered EF/BC 0, DF/AC 1, DE/AB 2.
struct Sidval {
    // The members are indexes into the side arrays of both triangles, so one number picks
    // corresponding sides.
    int y, x, par;
};
// The rows are the six orders of 0, 1 and 2. The three indexes of a row therefore differ, and the
// pair that gives the scale keeps its lengths in the figure when the two asked sides are blanked.
constexpr std::array<Sidval, 6> kSidval{{{1, 2, 0}, {0, 2, 1}, {2, 1, 0}, {0, 1, 2}, {2, 0, 1}, {1, 0, 2}}};
constexpr std::array<const char*, 3> kLiten{"EF", "DF", "DE"};
constexpr std::array<const char*, 3> kStor{"BC", "AC", "AB"};

// Types 12 and 13 share numbers, solution and data string. The flag adds the angle condition to
// the question, a sentence to the solution and a rotation to the string.
void TvåTrianglar(Byte Nr, bool trettonde) {
    // One of q and r is one or two longer than p, the other one or two shorter, so the sides are
    // all different. The lower limit 5 keeps the triangle possible: 3, 5, 7 has 3 + 5 > 7, while p
    // = 4 could give 2, 4, 6, which is a flat line.
    const int p = SH(5, 7);
    int q = 0, r = 0;
    if (SH(1, 2) == 1) {
        q = SH(p + 1, p + 2);
        r = SH(p - 2, p - 1);
    } else {
        r = SH(p + 1, p + 2);
        q = SH(p - 2, p - 1);
    }
    // A whole-number scale makes the large sides whole as well, so both the multiplication and the
    // division in the solution come out even.
    const int k = SH(3, 12);
    const std::array<int, 3> liten{p, q, r};
    const std::array<int, 3> stor{k * p, k * q, k * r};
    constexpr std::array<const char*, 3> kEnheter{" mm", " cm", " dm"};
    const QString enhet = QString::fromUtf8(kEnheter[static_cast<std::size_t>(SH(1, 3) - 1)]);
    const Sidval v = kSidval[static_cast<std::size_t>(SH(1, 6) - 1)];
    std::array<QString, 3> litenText, storText;
    for (std::size_t i = 0; i < 3; ++i) {
        litenText[i] = Txt(liten[i]);
        storText[i] = Txt(stor[i]);
    }
    const auto yi = static_cast<std::size_t>(v.y), xi = static_cast<std::size_t>(v.x),
               pi = static_cast<std::size_t>(v.par);
    // Only the label texts are emptied; the numbers stay in liten and stor for the solution. The
    // empty texts still fill their places in the data string, so the fields after them do not
    // shift.
    litenText[yi].clear();
    storText[xi].clear();
    const QString Y = QString::fromUtf8(kLiten[yi]);
    const QString X = QString::fromUtf8(kStor[xi]);
    QString vridning;
    // The separator is added together with the number. Type 12 thus ends its string with the unit
    // in field 11, and only type 13 has a field 12.
    if (trettonde) {
        int rot = SH(30, 180);
        if (SH(1, 2) == 1) rot = -rot;
        vridning = Txt("£", rot);
    }
    Uppgiftsplats& plats = Plats(Nr);
    // Field order: the small sides in 1 to 3, a fixed number in 4, the small labels in 5 to 7, the
    // large labels in 8 to 10, the unit in 11. RitaTvåTrianglar reads by these positions, so a
    // change here must be made there too. The factor k is not sent; it shows only through the
    // labels.
    plats.FigurParameter = Txt(p, "£", q, "£", r, "£", trettonde ? "1,4" : "1,5", "£", litenText[0], "£",
                               litenText[1], "£", litenText[2], "£", storText[0], "£", storText[1], "£",
                               storText[2], "£", enhet, vridning);
    plats.FigurParameterSvar = plats.FigurParameter;
    const QString fråga =
        trettonde ? Txt("I dessa trianglar (här inte ritade med rätt innebördes storlek) ",
                        "är #Â a = Â d# och #Â b = Â e.# ", "Beräkna sidorna ", Y, " och ", X, ". ")
                  : Txt("Trianglarna är likformiga (här inte ritade med rätt innebördes storlek). ",
                        "Beräkna sidorna ", Y, " och ", X, ". ");
    QString lösning;
    if (trettonde)
        lösning = Txt("Här är trianglarna ritade ´´åt samma håll´´(den högra spegelvänd). ",
                      "Eftersom 2 par vinklar är lika är de likformiga. ");
    // With sides 5, 6, 4, k = 3 and the row {1, 2, 0} the scale is 15 / 5 = 3. The asked large
    // side AB is then 3 · 4 = 12, and the asked small side DF is 18 / 3 = 6.
    lösning += Txt("Sidorna ", kLiten[pi], " och ", kStor[pi], " är motsvarande sidor i trianglarna. ", NyRad(),
                   "#Skaltalet blir ", stor[pi], " / ", liten[pi], " = ", k, "# ", NyRad(), "#Sidan ", X, ": ", k,
                   " · ", liten[xi], " = ", stor[xi], "# ", NyRad(), "#Sidan ", Y, ": ", stor[yi], " / ", k, " = ",
                   liten[yi], "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Sidan #Ó", Y, " är ", liten[yi], enhet, "Ò# och ", "Sidan #Ó", X, " är ",
                             stor[xi], enhet, "Ò.# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 6, trettonde ? 17 : 19);
}

// The figure of types 12 and 13 from its data string.
void RitaTvåTrianglar(const QString& Parameter, float BreddIn, bool vinklar, bool vridOchSpegla) {
    // Question and answer figures of both types come through here. One flag turns the angle labels
    // on, the other the rotation and mirroring.
    const Figurdata f(Parameter);
    std::array<QString, 6> text;
    // The string starts its labels at field 5, small triangle first. A blanked side stays empty
    // here, so an asked side is drawn without a label.
    for (std::size_t i = 0; i < 6; ++i) text[i] = Omgiven(f.Text(static_cast<int>(i) + 5));
    const QString a = vinklar ? QStringLiteral("v a ") : QString();
    const QString b = vinklar ? QStringLiteral("v b ") : QString();
    const QString d = vinklar ? QStringLiteral("v d ") : QString();
    const QString e = vinklar ? QStringLiteral("v e ") : QString();
    // The large triangle's labels go in before the small one's, the reverse of their order in the
    // string. Sides are given opposite the corners in turn, BC, AC, AB for A, B, C. Field 12 is
    // read only when rotation is wanted, since a type 12 string has none.
    UTLikformighet().LikformigaTrianglar(
        CInt(BreddIn), f.TalSomByte(1), f.TalSomByte(2), f.TalSomByte(3), static_cast<float>(f.Tal(4)), 0,
        Txt("Enhet ", f.Text(11)), text[3], text[4], text[5], text[0], text[1], text[2], a, b, {}, d, e, {}, {},
        {}, vridOchSpegla ? f.TalSomHeltal(12) : 0, vridOchSpegla, QStringLiteral("A"), QStringLiteral("B"),
        QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"));
}

}  // namespace

constexpr Uppgiftshuvud kNr12{
    .version = 61,
    .rubrik = "2 likf. triang. Ber sidor. (Vända lika)  ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Två likformiga trianglar visas. Två sidors längder är angivna i båda, så att den tredje i "
                   "resp. triangel kan beräknas. Trianglarna är LIKA orienterade. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmLikformighet::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    TvåTrianglar(Nr, false);
}
void frmLikformighet::Nr12F(Byte, const QString& Parameter, float BreddIn) {
    RitaTvåTrianglar(Parameter, BreddIn, false, false);
}
void frmLikformighet::Nr12S(Byte, const QString& Parameter, float BreddIn) {
    // The string is the same as for the question, so the asked sides stay unlabelled here as well.
    RitaTvåTrianglar(Parameter, BreddIn, false, false);
}

constexpr Uppgiftshuvud kNr13{
    .version = 61,
    .rubrik = "2 likf. triang. Ber sidor. (Speglad+roterad)  ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Två likformiga trianglar visas. Två sidors längder är angivna i båda, så att den tredje i "
                   "resp. triangel kan beräknas.  Trianglarna är OLIKA roterade, en spegelvänd. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmLikformighet::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    TvåTrianglar(Nr, true);
}
void frmLikformighet::Nr13F(Byte, const QString& Parameter, float BreddIn) {
    // The angle labels are needed here, because the question bases the similarity on a = d and b =
    // e instead of stating it.
    RitaTvåTrianglar(Parameter, BreddIn, true, true);
}
// The answer figure shows both triangles turned the same way: the rotation
// of the data string is not read.
void frmLikformighet::Nr13s(Byte, const QString& Parameter, float BreddIn) {
    RitaTvåTrianglar(Parameter, BreddIn, true, false);
}

// ---------------------------------------------------------------------------
// Type 14: the top triangle CDE of ABC with DE parallel to AB.

namespace {

constexpr std::array<const char*, 3> kEnheterMedBlank{" cm ", " dm ", " m "};

// Three different whole numbers: the first 4 to 5, the others 4 to 7.
std::array<int, 3> TreOlika() {
    // Draws again until all three differ. The values lie between 4 and 7, so the two shortest add
    // up to at least 9 and beat the longest: any accepted triple makes a triangle.
    for (;;) {
        const int a = SH(4, 5), b = SH(4, 7), c = SH(4, 7);
        if (a != b && a != c && b != c) return {a, b, c};
    }
}

// A scale with one decimal, never 1.9 to 2.2.
float Skalfaktor(int lägstaTiondelar) {
    // The argument is in tenths and may not exceed 18: 12 gives 1.2 to 1.8 or 2.3 to 3.0. At 2.0
    // the transversal would halve the sides, and in type 15 CD and AD would be equally long.
    return SH(1, 2) == 1 ? static_cast<float>(SH(lägstaTiondelar, 18)) / 10.0f
                         : static_cast<float>(SH(23, 30)) / 10.0f;
}

// Type 14's segments: 0 AB, 1 AC, 2 BC (the large triangle), 3 DE, 4 CD, 5 CE.
enum Sträcka { sAB, sAC, sBC, sDE, sCD, sCE };
// x is the asked side of the large triangle and y that of the top one. p and q are the
// corresponding pair that gives the scale, s is the top side matching x, and u the large side
// matching y. So x = K · s and y = u / K.
struct Sträckval {
    Sträcka x, y, p, q, s, u;
};
// The row is chosen by the variant number that also travels in the data string, so reordering the
// rows would change which segments the figures hide. In each row x, u and p are the three
// different large sides.
constexpr std::array<Sträckval, 6> kSträckval{{
    {sBC, sDE, sAC, sCD, sCE, sAB},
    {sAB, sCE, sAC, sCD, sDE, sBC},
    {sBC, sCD, sAB, sDE, sCE, sAC},
    {sAC, sCE, sAB, sDE, sCD, sBC},
    {sAB, sCD, sBC, sCE, sDE, sAC},
    {sAC, sDE, sBC, sCE, sCD, sAB},
}};
constexpr std::array<const char*, 6> kSträcknamn{"AB", "AC", "BC", "DE", "CD", "CE"};

// The texts of the six segments from the large triangle and i = 1/k; the
// top triangle's sides come back from i times the large ones.
std::array<QString, 6> Sträcktexter(float AB, float AC, float BC, float i) {
    // The order must match the enum Sträcka, which indexes the result. Dividing by k through i
    // gives back the whole number up to single-precision error, and the rounding in Längd removes
    // that: 1.3 · 5 = 6,5 and back to 5.
    return {Längd(AB), Längd(AC), Längd(BC), Längd(i * AB), Längd(i * AC), Längd(i * BC)};
}

}  // namespace

constexpr Uppgiftshuvud kNr14{
    .version = 72,
    .rubrik = "Enkel med topptriangelsatsen ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Direkt tillämpning med topptriangelsatsen. En sträcka i varje triangel skall beräknas. Övriga "
                   "givna i fig. Vågrät parallelltransversal. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmLikformighet::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const QString enhet = QString::fromUtf8(kEnheterMedBlank[static_cast<std::size_t>(SH(1, 3) - 1)]);
    auto [a, b, c] = TreOlika();
    // The first number is only ever 4 or 5. The swap lets that narrower range fall on BC as often
    // as on AC.
    if (SH(1, 2) == 1) std::swap(a, c);
    const float k = Skalfaktor(12);
    const QString K = Längd(k);
    // The drawn whole numbers are the top triangle's sides. Times a scale with one decimal they
    // get one decimal at most, which is what the labels can show.
    const float AC = k * static_cast<float>(a), AB = k * static_cast<float>(b), BC = k * static_cast<float>(c);
    const float i = 1.0f / k;
    const std::array<QString, 6> t = Sträcktexter(AB, AC, BC, i);
    const int variant = SH(1, 6);
    const Sträckval v = kSträckval[static_cast<std::size_t>(variant - 1)];
    const auto namn = [](Sträcka s) { return QString::fromUtf8(kSträcknamn[s]); };
    const auto txt = [&t](Sträcka s) { return t[s]; };
    // Variant 4 names the given segment DC.
    const QString S = variant == 4 ? QStringLiteral("DC") : namn(v.s);
    const QString fråga = Txt("Sträckan DE i den här triangeln är en parallelltransversal. ", NyRad(),
                              "Beräkna sträckorna ", namn(v.x), " och ", namn(v.y), ". ", NyRad());
    // Variant 1 with AC = 7,5, CD = 5, CE = 4 and AB = 10,5: the scale is 7,5 / 5 = 1,5, x = BC =
    // 1,5 · 4 = 6 and y = DE = 10,5 / 1,5 = 7.
    const QString lösning =
        Txt("ÐABC¬ÐCDE (Topptriangels.) ", "Beteckn. enl. fig. ", NyRad(), namn(v.p), " och ", namn(v.q),
            " är motsvarande sträckor i trianglarna. ", NyRad(), "#Skaltalet blir ", txt(v.p), "/", txt(v.q), " = ",
            K, "# ", NyRad(), "Alla sträckor i ÐABC är ", K, " gånger längre än motsv. sträckor i ", " ÐCDE. ",
            NyRad(), "#x = ", K, "·", S, " = ", K, "·", txt(v.s), " = ", txt(v.x), "# ", NyRad(), "#y = ",
            namn(v.u), "/", K, " = ", txt(v.u), "/", K, " = ", txt(v.y), "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #", namn(v.x), " = Ó", txt(v.x), enhet, "Ò# #", namn(v.y), " = Ó", txt(v.y),
                             enhet, "Ò# ", NyRad());
    Uppgiftsplats& p = Plats(Nr);
    // The string carries the three large sides, i, the unit and the variant, but no labels. The
    // figure code rebuilds them with the same Sträcktexter, so figure and solution show the same
    // numbers, and the variant tells which two to hide or name.
    p.FigurParameter = Txt(Taltext(AB), "£", Taltext(AC), "£", Taltext(BC), "£", Taltext(i), "£", enhet, "£", variant);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 6, 17);
}

namespace {

struct Fjortonde {
    float AB, AC, BC, i;
    QString rubrik;
    int x = -1, y = -1;   // the asked segments; none for a string of no known variant
    std::array<QString, 6> text;
};

Fjortonde LäsFjortonde(const QString& ParameterIn) {
    const Figurdata f(ParameterIn);
    // The values follow the order in which the members are declared; a member moved in the struct
    // must be moved here too.
    Fjortonde d{static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(2)), static_cast<float>(f.Tal(3)),
                static_cast<float>(f.Tal(4)), Txt("Enhet ", f.Text(5)), -1, -1, {}};
    const Byte variant = f.TalSomByte(6);
    // The check guards the table lookup. Any other variant leaves x and y at -1, and both figures
    // then show all six lengths.
    if (variant >= 1 && variant <= 6) {
        d.x = kSträckval[static_cast<std::size_t>(variant - 1)].x;
        d.y = kSträckval[static_cast<std::size_t>(variant - 1)].y;
    }
    d.text = Sträcktexter(d.AB, d.AC, d.BC, d.i);
    return d;
}

}  // namespace

void frmLikformighet::Nr14F(Byte, const QString& ParameterIn, float BreddIn) {
    Fjortonde d = LäsFjortonde(ParameterIn);
    // The asked segments lose their labels, so the question figure does not give the answers away.
    // The test for -1 must come before the conversion to an unsigned index.
    if (d.x >= 0) d.text[static_cast<std::size_t>(d.x)].clear();
    if (d.y >= 0) d.text[static_cast<std::size_t>(d.y)].clear();
    // The factor i is passed twice with one value, because a transversal parallel to AB cuts AC
    // and BC in the same proportion.
    UTGeometri().TriangelMedTransversal(CInt(BreddIn), d.AB, d.AC, d.BC, 0, QStringLiteral("A"),
                                        QStringLiteral("B"), QStringLiteral("C"), d.i, d.i, QStringLiteral("D"),
                                        d.text[sDE], QStringLiteral("E"), d.text[sAC], d.text[sBC], d.text[sAB], {},
                                        {}, {}, d.text[sCD], {}, d.text[sCE], d.rubrik, {}, {}, {}, {}, {}, {}, {});
}

void frmLikformighet::Nr14s(Byte, const QString& ParameterIn, float BreddIn) {
    Fjortonde d = LäsFjortonde(ParameterIn);
    // The same two segments that the question leaves blank are named x and y here, matching the
    // equations in the solution.
    if (d.x >= 0) d.text[static_cast<std::size_t>(d.x)] = QStringLiteral("x");
    if (d.y >= 0) d.text[static_cast<std::size_t>(d.y)] = QStringLiteral("y");
    const auto o = [&d](Sträcka s) { return Txt(" ", d.text[s], " "); };
    // The answer draws the two triangles apart, both without rotation. Sides go in opposite the
    // named corners C, A, B, hence AB, BC, AC, and for C, D, E it is DE, CE, CD. This differs from
    // the AB, AC, BC order of the data string, so the arguments cannot simply be lined up with it.
    UTLikformighet().LikformigaTrianglar(CInt(BreddIn), d.i * d.AB, d.i * d.BC, d.i * d.AC, 1.5, 0, d.rubrik,
                                         o(sAB), o(sBC), o(sAC), o(sDE), o(sCE), o(sCD), {}, {}, {}, {}, {}, {}, {},
                                         {}, 0, false, QStringLiteral("C"), QStringLiteral("A"),
                                         QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                         QStringLiteral("E"));
}

// ---------------------------------------------------------------------------
// Type 15: the transversal theorem, one of the four side parts asked.

namespace {

// The side parts 0 CD, 1 CE, 2 AD, 3 BE.
struct Siddelar {
    // The index is the variant minus one, and kDelnamn uses the same order. All three must change
    // together.
    std::array<QString, 4> text;
};

Siddelar Siddelstexter(float AC, float BC, float g) {
    // g is the inverse of the scale, so the upper parts are the drawn whole numbers and the lower
    // parts what remains. AC = 9 and g = 1/1,5 give CD = 6 and AD = 3.
    const float CD = g * AC, CE = g * BC;
    return {{Längd(CD), Längd(CE), Längd(AC - CD), Längd(BC - CE)}};
}

constexpr std::array<const char*, 4> kDelnamn{"CD", "CE", "AD", "BE"};

}  // namespace

constexpr Uppgiftshuvud kNr15{
    .version = 72,
    .rubrik = "Enkel med transversalsatsen ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Direkt tillämpning av transversalsatsen på en triangel. En av de fyra siddelarnas mått "
                   "efterfrågas. Övriga tre givna i fig. Vågrät parallelltransversal. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmLikformighet::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const QString enhet = QString::fromUtf8(kEnheterMedBlank[static_cast<std::size_t>(SH(1, 3) - 1)]);
    auto [p, q, w] = TreOlika();
    if (SH(1, 2) == 1) std::swap(p, w);
    // At least 1.4 here, so the lower parts are never shorter than 0,4 · 4 = 1,6.
    const float f = Skalfaktor(14);
    const float AB = static_cast<float>(q) * f, AC = f * static_cast<float>(p), BC = static_cast<float>(w) * f;
    const float g = 1.0f / f;
    const Siddelar d = Siddelstexter(AC, BC, g);
    const QString &tCD = d.text[0], &tCE = d.text[1], &tAD = d.text[2], &tBE = d.text[3];
    const int variant = SH(1, 4);
    QString R1, R2, R3;
    // Each case puts x in a numerator and multiplies both sides by the denominator under it, so
    // one step solves the equation. With CD = 6, AD = 3, CE = 5 and BE = 2,5, variant 1 reads x/3
    // = 5/2,5 and gives x = 6. The last line follows the side x stood on, so variants 2 and 4 end
    // with the number first.
    switch (variant) {
        case 1:
            R1 = Txt("#ßx÷", tAD, "¶ = ß", tCE, "÷", tBE, "¶# ");
            R2 = Txt("#ß", tAD, " · x÷", tAD, "¶ = ß", tAD, " · ", tCE, "÷", tBE, "¶# ");
            R3 = Txt("x = ", tCD, " ");
            break;
        case 2:
            R1 = Txt("#ß", tCD, "÷", tAD, "¶ = ßx÷", tBE, "¶# ");
            R2 = Txt("#ß", tBE, " · ", tCD, "÷", tAD, "¶ = ß", tBE, " · x÷", tBE, "¶# ");
            R3 = Txt(tCE, " = x ", NyRad());
            break;
        case 3:
            R1 = Txt("#ßx÷", tCD, "¶ = ß", tBE, "÷", tCE, "¶# ");
            R2 = Txt("#ß", tCD, " · x÷", tCD, "¶ = ß", tCD, " · ", tBE, "÷", tCE, "¶# ");
            R3 = Txt("x = ", tAD, " ");
            break;
        default:
            R1 = Txt("#ß", tAD, "÷", tCD, "¶ = ßx÷", tCE, "¶# ");
            R2 = Txt("#ß", tCE, " · ", tAD, "÷", tCD, "¶ = ß", tCE, " · x÷", tCE, "¶# ");
            R3 = Txt(tBE, " = x ", NyRad());
            break;
    }
    const auto vi = static_cast<std::size_t>(variant - 1);
    const QString N = QString::fromUtf8(kDelnamn[vi]);
    const QString A = Txt(N, " är Ó", d.text[vi], enhet, "Ò ");
    const QString fråga = Txt("Sträckan DE i den här triangeln är en parallelltransversal. ", NyRad(),
                              "Beräkna längden på #sträckan ", N, "# ", NyRad());
    QString lösning = Txt("Eftersom DE är parallell med AB gäller transversalsatsen", NyRad());
    // Variants 1 and 2 ask for an upper part, which stands in the numerator of CD/AD = CE/BE. For
    // the lower parts the theorem is written upside down, in the same form as the equations of
    // variants 3 and 4.
    if (variant <= 2)
        lösning += Txt("#ßCD÷AD¶ = ßCE÷BE¶#", " som med figurens beteckningar ger ", NyRad());
    else
        lösning += Txt("Skrivs den ", "#ßAD÷CD¶ = ßBE÷CE¶#", " kommer x med figurens beteckningar i täljaren direkt ",
                       NyRad());
    lösning += Txt(R1, NyRad(), R2, NyRad(), R3, NyRad());
    const QString svar = Txt("ÓSvar:Ò ", A, NyRad());
    Uppgiftsplats& pl = Plats(Nr);
    // AB takes no part in the equations but is needed to draw the triangle. The sought length is
    // not marked in the string except through the variant.
    pl.FigurParameter = Txt(Taltext(AB), "£", Taltext(AC), "£", Taltext(BC), "£", Taltext(g), "£", enhet, "£", variant);
    pl.FigurParameterSvar = pl.FigurParameter;
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 6, 17);
}

namespace {

// The two figures differ only in sökt, the text put in place of the asked length: empty for the
// question, x for the answer.
void RitaFemtonde(const QString& ParameterIn, float BreddIn, const QString& sökt) {
    const Figurdata f(ParameterIn);
    const float AB = static_cast<float>(f.Tal(1)), AC = static_cast<float>(f.Tal(2)),
                BC = static_cast<float>(f.Tal(3)), g = static_cast<float>(f.Tal(4));
    const Byte variant = f.TalSomByte(6);
    Siddelar d = Siddelstexter(AC, BC, g);
    // The range test keeps the index inside the four texts. A string with another variant is drawn
    // with all four lengths visible.
    if (variant >= 1 && variant <= 4) d.text[variant - 1] = sökt;
    // The side parts go in as AD, CD, BE, CE, not in the order of the array. AB and DE get no
    // length label, as the theorem does not use them.
    UTGeometri().TriangelMedTransversal(CInt(BreddIn), AB, AC, BC, 0, QStringLiteral("A"), QStringLiteral("B"),
                                        QStringLiteral("C"), g, g, QStringLiteral("D"), {}, QStringLiteral("E"), {},
                                        {}, {}, {}, {}, d.text[2], d.text[0], d.text[3], d.text[1],
                                        Txt("Enhet ", f.Text(5)), {}, {}, {}, {}, {}, {}, {});
}

}  // namespace

void frmLikformighet::Nr15F(Byte, const QString& ParameterIn, float BreddIn) {
    RitaFemtonde(ParameterIn, BreddIn, {});
}
void frmLikformighet::Nr15s(Byte, const QString& ParameterIn, float BreddIn) {
    RitaFemtonde(ParameterIn, BreddIn, QStringLiteral(" x "));
}

}  // namespace zok
