// The triangle's area: half the rectangle on a grid (type 54), why
// A = b·h/2 by a parallelogram of two copies (55), and the area from base
// and height: whole numbers with a figure (56) and without (57), tenths in
// one unit (58) and in two neighbouring units (59). Measures with decimals
// are held as whole tenths and areas as whole thousandths, so every rounding
// is exact.

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/geometri.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

#include <array>
#include <cmath>

namespace zok {

namespace {

// A whole number of tenths, thousandths, ... written with its decimal comma.
QString Dec(long long delar, int decimaler, bool behållNollor = false) {
    // delar is the value counted in units of its last decimal, so 245 with one decimal stands for
    // 24.5. Because the number stays whole until it is turned into text, no binary rounding can
    // show up in the digits.
    return SättDecimalkomma(Txt(delar), decimaler, behållNollor);
}

// The solution text of Nr54 uses the fields like this: T1 and T2 are the congruent halves of
// rectangle R1, and T3 is half of rectangle R2. T1 and T3 together make up the triangle in the
// figure.
struct Rutvariant {
    const char *T1, *T2, *T3, *R1, *R2;
};
// The row is picked by variant - 1, and the switch in RitaHalvaRektangeln uses the same variant
// number, so rows and cases must keep the same order. In row 1 the diagonal AE halves ABEF and ED
// halves CDFE, and the triangle is AED.
constexpr std::array<Rutvariant, 3> kRutvarianter{{
    {"AEF", "ABE", "EDF", "ABEF", "CDFE"},
    {"BFE", "ABE", "EFC", "ABFE", "CDEF"},
    {"BEF", "BCE", "AFE", "FBCE", "AFED"},
}};

// The grid of 54 with its triangle; with namn the corner letters, E at the
// apex, F on the base side and the dashed EF.
void RitaHalvaRektangeln(frmArea& a, const QString& Parameter, float BreddIn, bool namn) {
    const Figurdata d(Parameter);
    const Byte kolumner = d.TalSomByte(1), rader = d.TalSomByte(2);
    const double f3 = d.Tal(3), f4 = d.Tal(4), f5 = d.Tal(5), f6 = d.Tal(6);
    const int variant = d.TalSomHeltal(7);
    // A variant outside 1-3 draws nothing. After this check the default branch of the switch can
    // only mean variant 3.
    if (variant < 1 || variant > 3) return;
    // Without namn all the letters are empty, and so is the string that adds EF. The question
    // therefore gives nothing away about the line that the proof depends on.
    const QString A = namn ? QStringLiteral("A") : QString(), B = namn ? QStringLiteral("B") : QString(),
                  C = namn ? QStringLiteral("C") : QString(), D = namn ? QStringLiteral("D") : QString(),
                  E = namn ? QStringLiteral("E") : QString(), F = namn ? QStringLiteral("F") : QString();
    const double W = CInt(BreddIn);
    switch (variant) {
        case 1:
            // f5 is passed twice so that E and F end up at the same level. That makes EF parallel
            // to a side, and the two parts are true rectangles. Variant 2 does the same with f4,
            // and variant 3 uses f3 for both ends of an upright EF.
            a.Rutnät(W, kolumner, rader, A, B, D, C, {}, E, F, {}, f3, f5, f5, f6, QStringLiteral("14N"),
                     QStringLiteral("1HN"), QStringLiteral("4HN"), namn ? QStringLiteral("VHJ") : QString(), {});
            break;
        case 2:
            a.Rutnät(W, kolumner, rader, A, B, D, C, {}, F, E, {}, f3, f4, f4, f6, QStringLiteral("2VN"),
                     QStringLiteral("3VN"), QStringLiteral("23N"), namn ? QStringLiteral("VHJ") : QString(), {});
            break;
        default:
            a.Rutnät(W, kolumner, rader, A, B, D, C, F, {}, {}, E, f3, f4, f5, f3, QStringLiteral("1NN"),
                     QStringLiteral("2NN"), QStringLiteral("12N"), namn ? QStringLiteral("UNJ") : QString(), {});
            break;
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr54{
    .version = 130221,
    .rubrik = "Visa i fig. att TriangelA är halva RektA",
    .sökmärken = Sök("s23ytYST", 4, "R"),
    .beskrivning = "En ritad rektangel med rutnät. Uppgift att visa att triangeln upptar halva rektangelns area. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr54(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr54)) return;
    // Only the odd values 7 and 9 survive the redraws, and the columns must differ from the rows.
    // The grid is thus always 7 by 9 or 9 by 7, never a square.
    int rader = SH(6, 9);
    while (rader % 2 == 0) rader = SH(6, 9);
    int kolumner = SH(6, 9);
    while (kolumner % 2 == 0 || kolumner == rader) kolumner = SH(6, 9);
    // The positions keep at least two squares from the corners; with 7 rows they lie in 2-5. p1
    // and p2 count along the rows, p3 and p4 along the columns, so each pair needs its own upper
    // limit.
    const int p1 = SH(2, rader - 2);
    const int p2 = SH(2, rader - 2);
    const int p3 = SH(2, kolumner - 2);
    const int p4 = SH(2, kolumner - 2);
    const int variant = SH(1, 3);
    // The positions are stored in the order p3, p2, p1, p4. An example is 9£7£4£5£2£6£1, where
    // variant 1 hands 4, 2, 2, 6 to the grid. Each variant leaves one position unused, but all are
    // stored so that the variant stays in field 7.
    const QString figur = Txt(kolumner, "£", rader, "£", p3, "£", p2, "£", p1, "£", p4, "£", variant);
    const Rutvariant& v = kRutvarianter.at(static_cast<std::size_t>(variant - 1));
    const QString lösning =
        Txt("Sträckan EF dras. Trianglarna ", v.T1, " och ", v.T2, " är kongruenta (likadana). ", "#Ð ", v.T1,
            "# är alltså hälften av rektangeln ", v.R1, " . På motsvarande sätt är #Ð ", v.T3,
            "# hälften av rektangeln ", v.R2, ". ", "Deltrianglarna är alltså tillsammans hälften av hela rektangeln "
            "ABCD V.S.B. ", "#(ÓVÒilket ÓSÒkulle ÓBÒevisas)# ", NyRad(), NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = figur;
    p.FigurParameterSvar = figur;
    SkrivUppgift(Nr,
                 QStringLiteral("Hur kan du med hjälp av figuren visa att triangelns area är hälften så stor som "
                                "rektangelns?  "),
                 lösning, lösning, 0, 18);
}

void frmArea::Nr54f(Byte, const QString& Parameter, float BreddIn) { RitaHalvaRektangeln(*this, Parameter, BreddIn, false); }
void frmArea::Nr54s(Byte, const QString& Parameter, float BreddIn) { RitaHalvaRektangeln(*this, Parameter, BreddIn, true); }

constexpr Uppgiftshuvud kNr55{
    .version = 60,
    .rubrik = "HUR få arean på en triangel? ",
    .sökmärken = Sök("s23ytYST", 2, "BC"),
    .beskrivning = "Frågan är HUR man räknar ut arean på en triangel.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmArea::Nr55(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr55)) return;
    const int b = SH(8, 10);
    const int L = SH(4, 6);
    // R is at least b - 3 and L at least 4, so L + R exceeds b and the three lengths always form a
    // triangle. Excluding L makes the two sides above the base unequal.
    const int R = SH(b - 3, b, L);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(b, "£", L, "£", R);
    // Both figures use the same three lengths, but Nr55f draws the triangle alone while Nr55s
    // turns them into the parallelogram that the solution describes.
    p.FigurParameterSvar = p.FigurParameter;
    const QString svar = Txt("ÓSvar:Ò #Arean ÓA = ßb · h÷2¶Ò# ", NyRad());
    const QString lösning =
        Txt("[Om en likadan triangel (ABD) omvänd läggs mot sidan AB, ",
            "bildas en parallellogram med samma bas och höjd som triangeln. ",
            "Triangelns area är alltså halva parallellogrammens.] ", NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Hur räknar man ut arean på en triangel? "), lösning, svar, 0, 19);
}

void frmArea::Nr55f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    UTGeometri().Triangel(Bredd, d.TalSomHeltal(1), d.TalSomHeltal(2), d.TalSomHeltal(3), 0, QStringLiteral("C"),
                          QStringLiteral("A"), QStringLiteral("B"));
}

void frmArea::Nr55s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double b = d.TalSomHeltal(1), L = d.TalSomHeltal(2), R = d.TalSomHeltal(3);
    // The cosine rule below divides by 2·b·L, so a zero base or left side has to be stopped here.
    // The figure is then left undrawn.
    if (b == 0 || L == 0) return;
    // The triangle's angle at C; the parallelogram's other angle is V.
    const double cosC = (b * b + L * L - R * R) / (2 * b * L);
    // A cosine of 1 or more in size means that the lengths form no real triangle, and a cosine of
    // 0 would make the division in atan fail. In data from Nr55 R is at most b, so cosC is
    // positive and atan returns the acute angle at C.
    if (cosC == 0 || std::fabs(cosC) >= 1) return;
    const double sinC = std::sqrt(1 - cosC * cosC);
    const double vinkelC = RadTillGrader(std::atan(sinC / cosC));
    // Neighbouring angles in a parallelogram add up to 180 degrees. For the lengths 8, 4, 5 cosC
    // is 55/64, the angle at C about 30.75 degrees and V becomes 149.
    const int V = CInt(180 - vinkelC);
    UTGeometri().Parallellogram(Bredd, b, L, V, 0, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("A"), {}, {}, {}, QStringLiteral(" bas"), false, true, false, false, {},
                                {}, {}, {}, {}, QStringLiteral(" höjd "), {}, {}, {}, {}, {}, {}, false, false, true,
                                false);
}

// --- Area from base and height ---------------------------------------------------

namespace {

// The unit tokens of 56 and 58 (with their leading blank) and the bare unit
// words of 57.
constexpr std::array<const char*, 3> kEnhet{" cm", " dm", " m"};
// These lack the leading blank of kEnhet, because the texts of Nr57 put in the blank themselves.
// Swapping one array for the other would double the blank or lose it.
constexpr std::array<const char*, 3> kEnhetsord{"cm", "dm", "m"};

// nr counts from 1. The lookup uses at, so 0 or 4 throws an exception and does not read outside
// the array.
QString Enhet(int nr) { return QString::fromUtf8(kEnhet.at(static_cast<std::size_t>(nr - 1))); }

}  // namespace

constexpr Uppgiftshuvud kNr56{
    .version = 60,
    .rubrik = "Ber A på triangel, heltal, figur ",
    .sökmärken = Sök("s23ytYST", 2, "C"),
    .beskrivning = "Beräkna arean på en triangel. Figur med längder i heltal. Samma enhet på bas och höjd. ",
    .harFigur = true,
};

void frmArea::Nr56(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr56)) return;
    const QString enhet = Enhet(SH(1, 3));
    const int b = SH(7, 10);
    // The height stays below the base. Since the left angle is at least 45 degrees, the foot of
    // the height is at most h from the left corner, so it falls inside the base with at least 1
    // left over.
    const int h = SH(0.6 * b, b - 1);
    const int v = SH(45, 80);
    const Enkel rad = GraderTillRad(v);
    // The side lengths are worked backwards from the height: s is the left side, dd the part of
    // the base to the right of the foot, and c the right side by Pythagoras. With b = 8, h = 6 and
    // v = 60 they become about 6.93, 4.54 and 7.52.
    const Enkel s = CSng(h / std::sin(rad));
    const Enkel dd = CSng(b - s * std::cos(rad));
    const Enkel c = CSng(std::sqrt(static_cast<double>(h) * h + static_cast<double>(dd) * dd));
    // Field 4 is the height here, not a turn as in the records of types 51 and 53. Nr56f needs it
    // only for the label, since the three sides already settle the shape.
    Plats(Nr).FigurParameter = Txt(b, "£", Taltext(s), "£", Taltext(c), "£", h, "£", enhet);
    // Five times b·h is the area in tenths. Base 7 and height 5 give 175, that is 17.5, with no
    // division that could drop the half.
    const QString area = Dec(5LL * b * h, 1);   // b·h/2 in full
    const QString svar = Txt("ÓSvar:Ò #Arean Ó= ", area, " ", enhet, "²Ò# ", NyRad());
    const QString lösning = Txt("Formeln #A = ßb · h÷2¶# ger ", NyRad(), "#Area = ß", b, " · ", h, "÷2¶ = ", area,
                                "# ", NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Hur stor är arean på den här triangeln? "), lösning, svar, 0, 11);
}

void frmArea::Nr56f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const int b = d.TalSomHeltal(1), h = d.TalSomHeltal(4);
    const QString enhet = d.Text(5);
    UTGeometri().Triangel(Bredd, b, d.Tal(2), d.Tal(3), 0, {}, {}, {}, {}, {}, {}, Txt(" ", b, enhet, " "), {}, {},
                          false, false, true, false, false, false, {}, {}, {}, {}, {}, Txt(h, enhet));
}

constexpr Uppgiftshuvud kNr57{
    .version = 60,
    .rubrik = "Ber A på triangel, heltal, ej figur ",
    .sökmärken = Sök("s23ytYST", 2, "C"),
    .beskrivning =
        "Beräkna arean på en triangel. Måtten på bas och höjd i heltal. Samma enhet på bas och höjd. Ingen figur. ",
};

void frmArea::Nr57(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr57)) return;
    const QString enhet = QString::fromUtf8(kEnhetsord.at(static_cast<std::size_t>(SH(1, 3) - 1)));
    const int b = SH(5, 12);
    // Excluding b and its two neighbours keeps the height at least 2 away from the base, so the
    // two measures are easy to tell apart.
    const int h = SH(5, 12, b - 1, b, b + 1);
    const QString area = Dec(5LL * b * h, 1);
    const QString fråga = Txt("Hur stor är arean på en triangel med basen #", b, " ", enhet, "# och höjden #", h, " ",
                              enhet, "?# ");
    const QString svar = Txt("ÓSvar:Ò #AreanÓ = ", area, " ", enhet, "²Ò# ", NyRad());
    const QString lösning = Txt("Formeln # A = ßb · h÷2¶# ger ", NyRad(), "#Area = ß", b, " · ", h, "÷2¶ = ", area,
                                "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 1, 11);
}

constexpr Uppgiftshuvud kNr58{
    .version = 60,
    .rubrik = "Ber A på triangel, decimaltal, ej figur ",
    .sökmärken = Sök("s23ytYST", 2, "C"),
    .miniräknare = true,
    .beskrivning =
        "Beräkna arean på en triangel. Måtten med decimaler. Samma enhet på bas och höjd. Ingen figur. ",
};

void frmArea::Nr58(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr58)) return;
    const QString enhet = Enhet(SH(1, 3));
    // The measures are whole tenths, 3.2 to 9.9. Multiples of ten are redrawn so that each measure
    // has a decimal other than zero. The loop for H repeats the exclusions around B, or a redraw
    // could land next to it.
    int B = SH(32, 99);
    while (B % 10 == 0) B = SH(32, 99);
    int H = SH(32, 99, B - 1, B, B + 1);
    while (H % 10 == 0) H = SH(32, 99, B - 1, B, B + 1);
    // Base and height in tenths, the area B·H/200 in thousandths, rounded
    // to a whole number half up.
    const long long tusendelar = 5LL * B * H;
    // Adding 100 before the whole-number division by 200 rounds halves upwards. For 7.5 and 6.8
    // the product is 5100, the area 25.5 and hel becomes 26; for 4.5 and 6.7 the product is 3015,
    // the area 15.075 and hel 15.
    const long long hel = (static_cast<long long>(B) * H + 100) / 200;
    const QString area = Dec(tusendelar, 3);
    const QString fråga = Txt("Hur stor är arean på en triangel med basen #", Dec(B, 1, true), enhet,
                              "# och höjden #", Dec(H, 1, true), enhet, "?# ");
    const QString svar =
        Txt("ÓSvar:Ò #Arean ÓÃ ", hel, enhet, "²# #(", area, enhet, "²)Ò#", NyRad());
    const QString lösning = Txt("Formeln # A = ßb · h÷2¶#  ger ", NyRad(), "#A = ß", Dec(B, 1), " · ", Dec(H, 1),
                                "÷2¶ = ", area, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr59{
    .version = 60,
    .rubrik = "Ber A på triangel, blandade enheter ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .miniräknare = true,
    .beskrivning =
        "Beräkna arean på en triangel. Olika enheter på bas och höjd. Mått med decimaler. Ingen figur. ",
};

void frmArea::Nr59(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr59)) return;
    // Leaving out 20 and 30 removes every multiple of ten in the range, so both measures have a
    // real decimal when written in the larger unit. B also excludes A, so base and height are
    // never equal.
    const int A = SH(11, 31, 20, 30);
    const int B = SH(11, 31, 20, 30, A);
    // In each pair the first unit is ten times the second. The rest of the method relies on that
    // factor: B in the small unit is B/10 in the large one, and the areas differ by a factor of
    // 100.
    static constexpr std::array<std::array<const char*, 2>, 3> par{{{" cm", " mm"}, {" dm", " cm"}, {" m", " dm"}}};
    const auto& enheter = par.at(static_cast<std::size_t>(SH(1, 3) - 1));
    const QString U = QString::fromUtf8(enheter[0]), u = QString::fromUtf8(enheter[1]);
    const int k = SH(1, 2);
    // a = A/10 in U, B in u = B/10 in U; the area A·B/200 U² = A·B/2 u².
    const long long AB = static_cast<long long>(A) * B;
    const QString a = Dec(A, 1), BiU = Dec(B, 1), Btext = Txt(B);
    // k decides only which measure is called the base: with 1 it is the one in the larger unit,
    // with 2 the one in the smaller. The solution converts B in both cases, and its formula still
    // puts the base first.
    const QString bas = k == 1 ? Txt(a, U) : Txt(Btext, u);
    const QString höjd = k == 1 ? Txt(Btext, u) : Txt(a, U);
    const QString fråga = Txt("Beräkna arean på en triangel med basen #", bas, "# och höjden #", höjd, ".# ");
    const QString area = Dec(5 * AB, 3);
    const QString arbete =
        Txt("[Först måste basen och höjden få samma enhet (här har valts ", U, ").] ", NyRad(), "#",
            k == 1 ? "Höjden " : "Basen ", Btext, u, " = ", BiU, U, "# ", NyRad(), "Formeln #  A = ßb · h÷2¶# ger  ",
            NyRad(), "#A = ß", k == 1 ? a : BiU, " · ", k == 1 ? BiU : a, "÷2¶ = ", area, "# ", NyRad(), NyRad());
    QString första, andra;
    // When A·B is divisible by 20 the area has at most one decimal in U² and is stated as exact.
    // For 24 and 15 the product is 360, which gives 1.8 in the larger unit and 180 in the smaller.
    if (AB % 20 == 0) {
        första = Txt("Ó= ", Dec(AB / 20, 1, true), U, "²Ò# ");
        andra = Txt("Ó", AB / 2, u, "²Ò# ");
    } else {
        const long long tiondelar = (AB + 10) / 20;   // the area to one decimal, half up
        första = Txt("ÓÃ ", Dec(tiondelar, 1, true), U, "²# #(", area, U, "²)Ò# ");
        // The rounded value in the smaller unit is the rounded tenths times 10, so both answers
        // state the same area. For 13 and 17 the product is 221: 1.1 with 1.105 in brackets, and
        // 110 with 110.5 in brackets.
        andra = Txt("ÓÃ ", tiondelar * 10, u, "²# #(", Dec(5 * AB, 1), u, "²)Ò# ");
    }
    const QString svar = Txt("ÓSvar:Ò #Arean ", första, NyRad(), "Eller #", andra);
    SkrivUppgift(Nr, fråga, Txt(arbete, svar), svar, 3, 18);
}

}  // namespace zok
