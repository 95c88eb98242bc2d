// The area of parallelograms: whole measures in a figure or in the text
// (39, 40), one-decimal measures (41), base and height in two units (42),
// measured values told in a text (43) and a figure of measured lengths with
// one measure too many (44). One-decimal measures are whole tenths and
// their areas whole hundredths (areamatt.h), so every rounding is exact.

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/geometri.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"
#include "topics/area/areamatt.h"

#include <cmath>

namespace zok {

using area::Avrundade;
using area::Hundradel;
using area::Tiondel;
using area::Tiondelar;
using area::Längdenhet;
using area::Mätare;
using area::SlumpaMätare;

namespace {

constexpr const char* kNivåer = "s23ytYST";

}  // namespace

constexpr Uppgiftshuvud kNr39{
    .version = 60,
    .rubrik = "Ber A på parallellogram, heltal, figur ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Beräkna arean på en parallellogram. Figur med längder i heltal. Samma enhet på bas och höjd. ",
    .harFigur = true,
};

void frmArea::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    const QString u = Längdenhet(SH(1, 3), true);
    const QString fråga = QStringLiteral("Hur stor är arean på den här parallellogrammen? ");
    const int b = SH(8, 12);
    // These ranges keep the foot of the height on the base: the slant moves it by h / tan v, at
    // most 6 / tan 40° or about 7.2, while the base is at least 8.
    const int h = SH(4, 6);
    int v = SH(40, 70);
    if (SH(1, 2) == 1) v = 180 - v;
    // The slanted side follows from the height, so the drawn figure really has the height on its
    // label: h = 5 and v = 40 give s as about 7.78. The mirroring does not change it, as sin(180°
    // - v) = sin v.
    const float s = static_cast<float>(h / std::sin(static_cast<double>(GraderTillRad(v))));
    const int A = b * h;
    // Nr39F reads these fields by position, so a change of order has to be made in both places.
    Plats(Nr).FigurParameter = Txt(b, "£", h, "£", Taltext(s), "£", v, "£", u);
    const QString svar = Txt("ÓSvar:Ò #Arean Ó= ", A, " ", u, "²Ò# ", NyRad());
    const QString lösning = Txt("#Area = bas · höjd# ger ", NyRad(), "#Area = ", b, " · ", h, " = ",
                                TalTillSträng(A, 2, false), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmArea::Nr39F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte b = d.TalSomByte(1), h = d.TalSomByte(2);
    const double s = static_cast<float>(d.Tal(3));
    const Heltal v = d.TalSomHeltal(4);
    const QString u = d.Text(5);
    const QString höjd = Txt(h, u, " ");
    // Which top corner has its height falling on the base depends on the lean. The same flag picks
    // the dashed height and the place of its label, so exactly one height is shown, with its
    // measure. v is 40-70 or 110-140, so 90 does not occur.
    const bool spetsig = v < 90;
    UTGeometri().Parallellogram(Bredd, b, s, v, 0, {}, {}, {}, {}, {}, {}, {}, Txt(" ", b, u, " "), spetsig, !spetsig,
                                false, false, {}, {}, {}, {}, spetsig ? höjd : QString(), spetsig ? QString() : höjd);
}

constexpr Uppgiftshuvud kNr40{
    .version = 60,
    .rubrik = "Ber A på prlgrm, heltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Beräkna arean på en parallellogram. Måtten i heltal. Samma enhet på bas och höjd. Ingen figur. ",
};

void frmArea::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const QString u = Längdenhet(SH(1, 3), false);
    const int b = SH(5, 12);
    // The height differs from the base by at least 2: b = 7 leaves 5 and 9-12. At the ends of the
    // range an excluded value may lie outside it, such as 4 for b = 5, and then removes nothing.
    const int h = SH(5, 12, b - 1, b, b + 1);
    const int A = b * h;
    const QString fråga = Txt("Hur stor är arean på en parallellogram med basen #", b, " ", u, "# och ", "höjden #",
                              h, " ", u, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Arean Ó= ", A, " ", u, "²Ò# ", NyRad());
    const QString lösning = Txt("Formeln # A = b · h ger#", NyRad(), "#A = ", b, " · ", h, " = ",
                                TalTillSträng(A, 2, false), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 1, 11);
}

constexpr Uppgiftshuvud kNr41{
    .version = 60,
    .rubrik = "Ber A på prlgrm , decimaltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .miniräknare = true,
    .beskrivning =
        "Beräkna arean på en parallellogram. Måtten med decimaler. Samma enhet på bas och höjd. Ingen figur. ",
};

void frmArea::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr41)) return;
    const QString u = Längdenhet(SH(1, 3), true);
    const int B = Tiondelar();
    const int H = Tiondelar(B);
    // Tenths times tenths are hundredths: 74 · 52 = 3848 is 38.48. B is widened first so that the
    // product is computed as long long. Both the rounded and the exact text are made from this
    // whole number.
    const long long A = static_cast<long long>(B) * H;   // hundredths
    const QString fråga = Txt("Hur stor är arean på en parallellogram med basen #", Tiondel(B, 1, true), u, "# och ",
                              "höjden #", Tiondel(H, 1, true), u, "?# ");
    const QString svar = Txt("ÓSvar:Ò Arean #ÓÃ ", Avrundade(A), u, "²# #(", Hundradel(A, 2, false), u, "²Ò)#",
                             NyRad());
    const QString lösning = Txt("Formeln A = b · h ger ", NyRad(), "#A = ", Tiondel(B, 1, false), " · ",
                                Tiondel(H, 1, false), " = ", Hundradel(A, 2, true), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr42{
    .version = 60,
    .rubrik = "Ber A på prlgrm, blandade enheter ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en parallellogram. Olika enheter på bas och höjd. Mått med decimaler. Ingen "
                   "figur. ",
};

void frmArea::Nr42(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr42)) return;
    const area::TvåEnheter m = area::SlumpaTvåEnheter();
    // w is a tenth of U, so 1 U² is 100 w² and one whole number serves both units: P = 1230 is
    // 12.3 U² and also 1230 w².
    const long long P = m.P();   // hundredths of U², that is w²
    const QString fråga =
        Txt("Beräkna arean på en parallellogram med basen #", m.Första(), "# och höjden #", m.Andra(), ".# ");
    QString svar = QStringLiteral("ÓSvar:Ò #Arean ");
    // A last digit of 0 means that one decimal gives the area in U² exactly, so no rounded value
    // is needed. A product such as 1234 takes the other branch, which writes the rounded value and
    // then the exact one.
    if (P % 10 == 0) {
        svar += Txt("Ó= ", Hundradel(P, 1, true), m.U, "²Ò# ", NyRad(), "Eller #", "Ó", P, m.w, "²Ò# ");
    } else {
        // 1234 gives 123 and 1235 gives 124. The rounded value in w² is made from the same A1, 123
        // · 10 = 1230, so the two units always tell the same area.
        const long long A1 = Avrundade(P, 10);   // tenths of U², a half upwards
        svar += Txt("ÓÃ ", Tiondel(A1, 1, true), m.U, "²# #(", Hundradel(P, 2, false), m.U, "²)Ò# ", NyRad(),
                    "Eller #", "ÓÃ ", A1 * 10, m.w, "²# #(", P, m.w, "²)Ò# ");
    }
    // förstaStor means that the base is already in U, so the height is the measure to convert;
    // otherwise it is the base.
    const QString lösning = Txt("[Först måste basen och höjden ges samma enhet (här har valts ", m.U, ").] ", NyRad(),
                                "#", m.förstaStor ? "Höjden " : "Basen ", m.Omvandling(), "# ", NyRad(),
                                "Formeln #A = b · h# ger  ", NyRad(), "#A = ", m.Produkt(), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 3, 19);
}

constexpr Uppgiftshuvud kNr43{
    .version = 60,
    .rubrik = "Ber A på prlgrm , närmev, ingen figur ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en parallellogram. Texten visar att måtten är närmevärden. Samma enhet på bas "
                   "och höjd. Ingen figur. ",
};

void frmArea::Nr43(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr43)) return;
    const QString u = Längdenhet(SH(1, 3), true);
    const int B = Tiondelar();
    const int H = Tiondelar(B);
    const long long A = static_cast<long long>(B) * H;   // hundredths
    const Mätare m = SlumpaMätare();
    const QString fråga = Txt(m.namn, " mätte basen på en parallellogram till #", Tiondel(B, 1, true), u, "# och ",
                              "höjden till #", Tiondel(H, 1, true), u, "?# Hur stor area bör ", m.pronomen,
                              " ange på parallellogrammen? ");
    // Unlike Nr41, no exact value stands beside the rounded one, since the solution text calls
    // further digits false precision.
    const QString svar = Txt("ÓSvar:Ò Arean #ÓÃ ", Avrundade(A), u, "²Ò# ", NyRad());
    const QString lösning =
        Txt("Formeln #A = b · h# ger ", NyRad(), "#A Ã ", Tiondel(B, 1, false), " · ", Tiondel(H, 1, false), " = ",
            Hundradel(A, 2, true), "# ", NyRad(), svar,
            "(Eftersom mätvärdena bara har tvåsiffrig noggrannhet, MÅSTE svaret avrundast till HÖGST tvåsiffrig "
            "noggrannhet. ",
            NyRad(), "Större noggrannhet i svaret blir så kallad ´´FALSK NOGGRANNHET´´.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 3, 18);
}

constexpr Uppgiftshuvud kNr44{
    .version = 60,
    .rubrik = "Ber A på prlgrm , närmev, fig m onöd info ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en parallellogram. Figur med mätta längder (=närmevärden). Ett ointressant mått "
                   "utöver de nödvändiga. ",
    .harFigur = true,
};

void frmArea::Nr44(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr44)) return;
    // Lengths in tenths of the unit.
    const QString u = Längdenhet(SH(1, 3), true);
    // Leaving out 70, 80 and 90 keeps the base from being a whole number of units, such as 7,0.
    const int B = SH(61, 99, 70, 80, 90);
    const int H = SH(15, 33);
    int v = SH(40, 55);
    if (SH(1, 2) == 1) v = 180 - v;
    // The slanted side and the height onto it, T = H · B / S = B · sin v.
    const float sida = static_cast<float>(H / std::sin(static_cast<double>(GraderTillRad(v))));
    // The area is H · B whichever side is the base, so dividing it by the slanted side gives the
    // height onto that side. B = 75, H = 20 and v = 40 give sida as about 31.1 and T as 1500 /
    // 31.1, about 48.2, rounded to 48. Using the unrounded side keeps the rounding of S out of T.
    const long long T = static_cast<long long>(Avrundat(static_cast<float>(static_cast<float>(H * B) / sida), 0));
    // S lands in 18-51 and T in 39-81, so both have the two digits that the solution text speaks
    // of.
    const long long S = static_cast<long long>(Avrundat(sida, 0));
    int r = SH(10, 180);
    if (SH(1, 2) == 1) r = -r;
    Plats(Nr).FigurParameter = Txt(B, "£", H, "£", v, "£", S, "£", T, "£", u, "£", r);
    const Mätare m = SlumpaMätare();
    const QString fråga = Txt(m.namn, " mätte följande sträckor i en parallellogram. Hur stor area bör ", m.pronomen,
                              " ange på figuren? ", NyRad(), "(Det är den streckade sträckan, som är ",
                              Tiondel(T, 1, true), u, ".) ", NyRad());
    // The area is made from the rounded measures that the figure shows, so a pupil gets the same
    // product: 31 · 48 = 1488, that is 14.88, where H · B would be 1500.
    const long long A = S * T;   // hundredths of the unit squared
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", Avrundade(A), u, "²Ò# ", NyRad());
    const QString lösning =
        Txt("Formeln #A = b · h# ger ", NyRad(), "#A Ã ", Tiondel(S, 1, true), " · ", Tiondel(T, 1, true), " = ",
            Hundradel(A, 2, true), "# ", NyRad(), svar,
            "(Mätvärdena har tvåsiffrig noggrannhet. Svaret får ha högst tvåsiffrig noggrannhet. ",
            "Annars är det falsk noggrannhet. ", NyRad(), "Måttet #", Tiondel(B, 1, true), u, "# behövs inte.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmArea::Nr44F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double B = Avrundat(d.Tal(1), 0), S = Avrundat(d.Tal(4), 0), T = Avrundat(d.Tal(5), 0);
    const Heltal v = d.TalSomHeltal(3), r = d.TalSomHeltal(7);
    const QString u = d.Text(6);
    // The lengths stay in tenths for the drawing, which is scaled to the width; only the labels
    // are divided by 10, so 48 is written as 4,8.
    const auto etikett = [&u](double x) { return Txt(" ", TalTillSträng(x / 10, 1, true), u, " "); };
    const QString höjd = etikett(T);
    const bool spetsig = v < 90;
    // The first pair of flags, which Nr39F uses for the height onto the bottom side, is off. The
    // second pair draws the height onto the slanted side instead, the one that T measures, and the
    // lean again decides which of the two is shown and labelled.
    UTGeometri().Parallellogram(Bredd, B, S, v, r, {}, {}, {}, {}, etikett(S), {}, {}, etikett(B), false, false,
                                spetsig, !spetsig, {}, {}, {}, {}, {}, {}, spetsig ? höjd : QString(),
                                spetsig ? QString() : höjd);
}

}  // namespace zok
