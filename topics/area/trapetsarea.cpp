// The trapezoid's area from one-decimal measures: plain decimals (74), two
// units and three (75), measured values told in a text (76) and shown in a
// figure with the legs as measures not needed (77). Lengths are whole
// tenths, the area (a + b) · h / 2 whole thousandths, so every rounding of
// it (whole units, two figures) is made on its exact value; each leg of 77
// is rounded once, from its exact length, for the solution and the figure.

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
#include <utility>

namespace zok {

using area::Tiondel;

namespace {

// Sets trapezoid area exercises on lengths held as whole tenths and draws the figure for the last
// of them. Each method draws its measures, has Tusendelar compute the area in whole numbers and
// turns it into a double through Värde only when text is made. InsattFormel and Noggrannhet supply
// text pieces that the callers have to finish. Nr77 and Nr77f share no computed legs: both call
// Trapetsben on the same whole numbers, which is what keeps solution and figure equal.
constexpr const char* kNivåer = "s23ytYST";


// The area (a + b) · h / 2 of sides and height in tenths, in thousandths.
long long Tusendelar(long long a, long long b, long long h) { return (a + b) * h * 5; }
// The sum and product are finished in whole numbers before this division: 42, 113 and 85 tenths
// give 155 · 85 · 5 = 65875, and here 65,875.
double Värde(long long tusendelar) { return static_cast<double>(tusendelar) / 1000.0; }

// "#A Ã ß 8,5·(4,2 + 11,3)÷2¶ = 65,875# "
QString InsattFormel(const char* lika, int A1, int B1, int H1) {
    // B1 is written before A1, as in the questions. The returned text stops after the fraction, so
    // the caller adds the result and the closing #. lika is the equals sign for given lengths and
    // the sign for approximate values for measured ones.
    return Txt("#A ", lika, " ß ", Tiondel(H1, 1, true), "·(", Tiondel(B1, 1, true), " + ", Tiondel(A1, 1, true),
               ")÷2¶");
}

// The bracket opened here is closed by the caller, whose own last sentence ends with the
// parenthesis.
QString Noggrannhet() {
    return Txt(NyRad(), "(Eftersom mätvärdena bara har tvåsiffrig noggrannhet, MÅSTE svaret avrundast till HÖGST "
                        "tvåsiffrig noggrannhet. ",
               NyRad());
}

// The legs of 77 in whole tenths, each rounded once from its exact length:
// the left one H1 / sin v, the right one over the reach A1 - B1 - H1 / tan v.
std::pair<long long, long long> Trapetsben(int A1, int B1, int H1, int v) {
    // v is the angle between the long side and the left leg, in degrees. Nr77 keeps it within 65
    // to 80 or 100 to 115, away from 0 and 180, where the divisions by the sine and the tangent
    // break down.
    const double r = v * 3.14159265358979 / 180.0;
    const double vänster = H1 / std::sin(r);
    // The horizontal reach of the right leg. For v above 90 the tangent is negative and the reach
    // grows: A1 = 120, B1 = 40, H1 = 80 gives about 50,9 tenths at 70 degrees but 109,1 at 110.
    const double d = A1 - B1 - H1 / std::tan(r);
    const double höger = std::sqrt(static_cast<double>(H1) * H1 + d * d);
    // Adding 0,5 before floor rounds these positive lengths to the nearest tenth. In the example
    // at 70 degrees the legs 85,1 and 94,8 become 85 and 95, written 8,5 and 9,5.
    return {static_cast<long long>(std::floor(vänster + 0.5)), static_cast<long long>(std::floor(höger + 0.5))};
}

}  // namespace

constexpr Uppgiftshuvud kNr74{
    .version = 60,
    .rubrik = "Ber A prltrpts, dectal, ingen figur ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på ett parallelltrapets. Längder i decimaltal. Samma enhet på höjd och sidorna. "
                   "Ingen figur. ",
};

void frmArea::Nr74(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr74)) return;
    const QString u = area::Längdenhet(SH(1, 3), true);
    // The barred values are the whole tens, so all three measures have a decimal other than 0. The
    // ranges keep B1 below A1, and barring B1 from H1 keeps the height from repeating a side.
    const int A1 = SH(81, 119, 90, 100, 110);
    const int B1 = SH(41, 55, 50);
    const int H1 = SH(41, 69, B1, 50, 60);
    const long long A = Tusendelar(A1, B1, H1);
    const QString fråga = Txt("Hur stor är arean på ett parallelltrapets, där de parallella sidorna är #",
                              Tiondel(B1, 1, true), u, "# och #", Tiondel(A1, 1, true), u, "#", " och höjden är #",
                              Tiondel(H1, 1, true), u, ".#");
    // The area lies between about 25 and 60 here, so rounding to whole units gives two figures.
    // For 4,2, 11,3 and 5,5 the exact value is 42,625 and the answer 43.
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", TalTillSträng(Värde(A), 0), u, "²# #( ", TalTillSträng(Värde(A), 3),
                             " ", u, "²)Ò# ", NyRad());
    const QString lösning =
        Txt("Formeln # A = ßh·(a + b)÷2¶# ger ", NyRad(), InsattFormel("=", A1, B1, H1), " = ## ß ",
            Tiondel(H1, 1, true), "·", Tiondel(A1 + B1, 1, false), "÷2¶ = ", TalTillSträng(Värde(A), 3), "# ", NyRad(),
            svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 3, 11);
}

constexpr Uppgiftshuvud kNr75{
    .version = 60,
    .rubrik = "Ber A prltrpts, dectal ,ej fig, bland enh  ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på ett parallelltrapets. Längder i decimaltal. Olika enheter på måtten. Ingen "
                   "figur. ",
};

void frmArea::Nr75(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr75)) return;
    static const char* const stegar[2][3] = {{" mm", " cm", " dm"}, {" cm", " dm", " m"}};
    // Each row holds three units where the next is ten times the one before; the conversions below
    // depend on that step.
    const auto& stege = stegar[SH(1, 2) - 1];
    const QString u1 = QString::fromUtf8(stege[0]), u2 = QString::fromUtf8(stege[1]), u3 = QString::fromUtf8(stege[2]);
    // X in u1, Y tenths of u2, Z tenths of u3; all three in tenths of u2.
    const int X = SH(61, 99, 70, 80, 90);
    int Y = 0;
    do Y = SH(61, 99);
    while (Y % 10 == 0);
    const int Z = SH(11, 27, 20);
    // One length in three forms: text in its own unit for the question, iMitten as a number in u2
    // for the formula, and tiondelar in tenths of u2 for the calculation.
    struct Mått {
        QString text, iMitten;
        int tiondelar;
    };
    const Mått x{Txt(X, u1, " "), Tiondel(X, 1, false), X};
    const Mått y{Txt(Tiondel(Y, 1, true), u2, " "), Tiondel(Y, 1, false), Y};
    // Z tenths of u3 are Z whole u2, hence 10 * Z tenths: 15 stands for 1,5 dm, 15 cm and 150
    // tenths of a cm.
    const Mått z{Txt(Tiondel(Z, 1, true), u3, " "), Heltalstext(Z), 10 * Z};
    // The six orders of x, y and z. The first two places are the parallel sides and the third is
    // the height, so any of the units can fall on any role.
    static const int roller[6][3] = {{0, 1, 2}, {1, 0, 2}, {0, 2, 1}, {2, 0, 1}, {1, 2, 0}, {2, 1, 0}};
    const Mått* mått[3] = {&x, &y, &z};
    const auto& roll = roller[SH(1, 6) - 1];
    const Mått &första = *mått[roll[0]], &andra = *mått[roll[1]], &höjd = *mått[roll[2]];
    const long long A = Tusendelar(första.tiondelar, andra.tiondelar, höjd.tiondelar);
    const QString fråga = Txt("Hur stor är arean på ett parallelltrapets, där de parallella sidorna är ", "#",
                              första.text, "# och #", andra.text, "#", " och höjden är #", höjd.text, ".# ");
    // The area runs from about 52 to 267, so whole units could give three figures; two significant
    // figures are asked for instead. Sides of 64 mm and 7,3 cm with height 1,5 dm give (64 + 73) ·
    // 150 · 5 = 102750, that is 102,75 cm² before rounding.
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", TillGällande(Värde(A), 2), u2, "²# #( ", TalTillSträng(Värde(A), 3),
                             " ", u2, "²)Ò# ", NyRad());
    // X and Z are converted whatever roles they got, while Y is already in u2 and needs no row.
    const QString lösning =
        Txt("[Först måste alla sträckor få samma enhet (här väljs ", u2, ").] ", NyRad(), "#", X, u1, " = ",
            Tiondel(X, 1, true), u2, "#", NyRad(), "#", Tiondel(Z, 1, false), u3, " = ", Z, u2, "#", NyRad(),
            "Formeln #A = ßh·(a + b)÷2¶# ger ", " #A = ß", höjd.iMitten, "·(", första.iMitten, " + ", andra.iMitten,
            ")÷2¶ ", " = ", TalTillSträng(Värde(A), 3), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 19);
}

constexpr Uppgiftshuvud kNr76{
    .version = 60,
    .rubrik = "Ber A prltrpts, dectal , närmev, ej figur ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en parallelltrapets. Texten visar att måtten är närmevärden. Samma enhet på alla "
                   "mått. Ingen figur. ",
};

void frmArea::Nr76(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr76)) return;
    const QString u = area::Längdenhet(SH(1, 3), true);
    const int A1 = SH(61, 89, 70, 80);
    const int B1 = SH(41, 79, 50, 60, 70);
    const int H1 = SH(35, 65, 40, 50, 60);
    const area::Mätare m = area::SlumpaMätare();
    const long long A = Tusendelar(A1, B1, H1);
    const QString fråga =
        Txt(m.namn, " gjorde mätningar på ett parallelltrapets. ", "De parallella sidorna mätte ", m.pronomen,
            " till #", Tiondel(B1, 1, true), u, "# och #", Tiondel(A1, 1, true), u, ".# Höjden mätte ", m.pronomen,
            " till #", Tiondel(H1, 1, true), u, ".# Hur stor area bör ", m.namn, " ange på parallelltrapetset? ");
    // These ranges keep the area between about 18 and 55, so whole units are two figures, as the
    // remark from Noggrannhet demands. The exact value is left to the solution.
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", TalTillSträng(Värde(A), 0), " ", u, "²Ò# ", NyRad());
    const QString lösning = Txt("Formeln #A = ßh·(a + b)÷2¶# ger ", NyRad(), InsattFormel("Ã", A1, B1, H1), " = ",
                                TalTillSträng(Värde(A), 3), "# ", NyRad(), svar, Noggrannhet(),
                                "Större noggrannhet i svaret blir falsk noggrannhet.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 17);
}

constexpr Uppgiftshuvud kNr77{
    .version = 60,
    .rubrik = "Ber A prltrpts, närmev, fig m onöd info ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på ett parallelltrapets. Måtten är närmevärden i samma enhet. Även ointressanta mått "
                   "i figuren. ",
    .harFigur = true,
};

void frmArea::Nr77(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr77)) return;
    const QString u = area::Längdenhet(SH(1, 3), true);
    const int A1 = SH(100, 130);
    const int B1 = SH(35, 49);
    const int H1 = SH(75, 90);
    // The angle is drawn on the steep side below 90 and mirrored in half of the cases, so it is
    // never a right angle and the left leg never equals the height in exact length.
    int v = SH(65, 80);
    const int l = SH(20, 160);
    const int vrid = SH(1, 2) == 1 ? -l : l;
    if (SH(1, 2) == 1) v = 180 - v;
    // B1 comes before A1, and Nr77f reads the fields in this order. vrid is negative in half of
    // the draws, which is why it is read back as a whole number and not as a byte.
    Plats(Nr).FigurParameter = Txt(B1, "£", A1, "£", H1, "£", v, "£", vrid, "£", u);
    const area::Mätare m = area::SlumpaMätare();
    const auto [L1, R1] = Trapetsben(A1, B1, H1, v);
    const long long A = Tusendelar(A1, B1, H1);
    // The question names no measures; they stand in the figure alone, so it cannot be solved
    // without Nr77f's labels.
    const QString fråga = Txt(m.namn, " gjorde följande mätningar på en parallelltrapets. ", "Hur stor area bör ",
                              m.pronomen, " ange på parallelltrapetset? ");
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", TillGällande(Värde(A), 2), " ", u, "²Ò# ", NyRad());
    // The legs are worked out just to be named here as not needed; they take no part in the area.
    const QString lösning = Txt("Formeln #A = ßh·(a + b)÷2¶# ger ", NyRad(), InsattFormel("Ã", A1, B1, H1), " = ",
                                TalTillSträng(Värde(A), 3), "# ", NyRad(), svar, Noggrannhet(),
                                "Annars är det falsk noggrannhet.) ", NyRad(), "Måtten #", Tiondel(R1, 1, true), u,
                                "# och #", Tiondel(L1, 1, true), u, "# behövs inte. ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 17);
}

void frmArea::Nr77f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const int B1 = d.TalSomHeltal(1), A1 = d.TalSomHeltal(2), H1 = d.TalSomHeltal(3), v = d.TalSomHeltal(4);
    const QString u = d.Text(6);
    const auto [L1, R1] = Trapetsben(A1, B1, H1, v);
    const auto etikett = [&u](long long x) { return Txt(" ", Tiondel(x, 1, true), u, " "); };
    // The side labels go in the order right leg, B1, left leg, A1, and the height's label comes
    // last. The empty arguments hold places, so adding or removing one would shift the labels to
    // other parts of the figure.
    UTGeometri().ParallellTrapets(Bredd, A1, B1, H1, v, d.TalSomHeltal(5), {}, {}, {}, {}, etikett(R1), etikett(B1),
                                  etikett(L1), etikett(A1), true, false, false, false, {}, {}, {}, {}, etikett(H1));
}

}  // namespace zok
