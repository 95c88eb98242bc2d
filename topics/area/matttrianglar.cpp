// Triangle areas from one-decimal measures: a measured base and height told
// in a text (60), measured triangles drawn with measures not needed, the
// height inside (61) or outside (62), and a drawn right triangle whose legs
// are base and height (63). Lengths are whole tenths and the area b · h / 2
// whole thousandths, so its roundings are made on the exact value; every
// plain numeral is written from the tenths.

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"
#include "core/geometri.h"

#include <cmath>
#include "topics/area/areamatt.h"

namespace zok {

using area::Tiondel;

namespace {

constexpr const char* kNivåer = "s23ytYST";


// The area b · h / 2 of two lengths in tenths, as a number of thousandths
// read exactly.
double Triangelarea(long long b, long long h) { return static_cast<double>(b * h * 5) / 1000.0; }

// Tenths of a length given in tenths times a factor, a half upwards.
long long Tiondelar(double tiondelar) { return static_cast<long long>(std::floor(tiondelar + 0.5)); }

// The texts of 61 and 62: the question, the solution with base and height
// (in tenths) and the two measures not needed, and the answer.
struct Mätt {
    QString fråga, lösning, svar;
};
Mätt MättTriangel(const area::Mätare& m, const QString& u, long long bas, long long höjd, const QString& onödigt1,
                  const QString& onödigt2) {
    const long long K = bas * höjd * 5;   // thousandths
    const QString svar =
        Txt("ÓSvar:Ò #Arean ÓÃ ", TalTillSträng(static_cast<double>(K) / 1000.0, 0), u, "²Ò# ", NyRad());
    const QString lösning =
        Txt("Formeln # A = ßb · h÷2¶# ger ", NyRad(), "#Area Ã ß", Tiondel(bas, 1, false), " · ",
            Tiondel(höjd, 1, false), "÷2¶ = ", TalTillSträng(static_cast<double>(K) / 1000.0, 3), "#", NyRad(), svar,
            NyRad(), "(Mätvärdena innebär tvåsiffrig noggrannhet. Svaret får ha högst tvåsiffrig noggrannhet. ",
            "Annars är det falsk noggrannhet. ", NyRad(), "Måtten ", onödigt1, u, " och ", onödigt2, u,
            " behövs inte.) ");
    const QString fråga =
        Txt(m.namn, " mätte följande sträckor i en triangel. Hur stor area bör ", m.pronomen, " ange på figuren? ");
    return {fråga, lösning, svar};
}

// A turn of lägst-högst degrees either way, then perhaps half a turn more.
int Vridning(int lägst, int högst) {
    int r = SH(lägst, högst);
    if (SH(1, 2) == 1) r = -r;
    if (SH(1, 2) == 1) r += 180;
    return r;
}

// " 7,0 cm ": a side's label.
QString Mått(double värde, const QString& u) { return Txt(" ", TalTillSträng(värde, 1, true), u, " "); }

}  // namespace

constexpr Uppgiftshuvud kNr60{
    .version = 60,
    .rubrik = "Ber A på triangel, närmev, ingen figur ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en triangel. Texten visar att måtten är närmevärden. Samma enhet på bas och "
                   "höjd. Ingen figur. ",
};

void frmArea::Nr60(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr60)) return;
    const QString u = area::Längdenhet(SH(1, 3), true);
    const int b = area::Tiondelar();
    const int h = area::Tiondelar(b);
    const area::Mätare m = area::SlumpaMätare();
    const double A = Triangelarea(b, h);
    const QString fråga = Txt(m.namn, " mätte basen på en triangel till #", Tiondel(b, 1, true), u, "# och ",
                              "höjden till #", Tiondel(h, 1, true), u, "?# Hur stor area bör ", m.pronomen,
                              " ange på triangeln? ");
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", TalTillSträng(A, 0), u, "²Ò# ", NyRad());
    const QString lösning =
        Txt("Formeln # A = ßb · h÷2¶# ger ", NyRad(), "#A Ã ß", Tiondel(b, 1, false), " · ", Tiondel(h, 1, false),
            "÷2¶ = ", TalTillSträng(A, 3), "#", NyRad(), svar,
            "(Eftersom mätvärdena bara har tvåsiffrig noggrannhet, MÅSTE svaret avrundast till HÖGST tvåsiffrig "
            "noggrannhet. ",
            NyRad(), "Större noggrannhet i svaret blir så kallad ´´FALSK NOGGRANNHET´´.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 17);
}

constexpr Uppgiftshuvud kNr63{
    .version = 60,
    .rubrik = "Beräkna A, rätvinklig triangel",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en ritad rätvinklig triangel.  Alla sidors mått angivna med decimaltal. ",
    .harFigur = true,
};

void frmArea::Nr63(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr63)) return;
    const QString u = area::Längdenhet(SH(1, 3), true);
    // The sides 3k, 4k, 5k in tenths; k = 10 would make them all whole.
    const int k = SH(9, 19, 10);
    const int a = 3 * k, b = 4 * k, c = 5 * k;
    int vrid = SH(5, 175);
    if (SH(1, 2) == 1) vrid = -vrid;
    Plats(Nr).FigurParameter = Txt(a, "£", b, "£", c, "£", vrid, "£", u);
    const double A = Triangelarea(b, a);
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", TillGällande(A, 2), u, "² ##(", TalTillSträng(A, 2), u, "²Ò)# ",
                             NyRad());
    const QString lösning =
        Txt("Formeln # A = ßb · h÷2¶# ger ", NyRad(), "#Area = ß", Tiondel(b, 1, false), " · ", Tiondel(a, 1, false),
            "÷2¶  = ", TalTillSträng(A, 3), "#", NyRad(), svar,
            "[När triangeln är rätvinklig, är ena kateten höjd, och den andra bas eller tvärt om. (De två sidor, som "
            "bildar 90° vinkel kallas kateter.) ",
            NyRad(), "Måttet #", Tiondel(c, 1, true), u, "# behövs inte.] ");
    SkrivUppgift(Nr, QStringLiteral("Beräkna arean på den här triangeln. "), lösning, svar, 0, 18);
}

// Always drawn 3 : 4 : 5, the right angle marked where the legs meet.
void frmArea::Nr63F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const QString u = d.Text(5);
    const auto etikett = [&d, &u](int fält) { return Txt(" ", Tiondel(d.TalSomHeltal(fält), 1, true), u, " "); };
    UTGeometri().Triangel(Bredd, 3, 4, 5, d.TalSomHeltal(4), {}, {}, {}, {}, {}, {}, etikett(1), etikett(2),
                          etikett(3), false, false, false, true);
}

constexpr Uppgiftshuvud kNr61{
    .version = 60,
    .rubrik = "Ber A på triangel, närmev, fig m onöd info ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en triangel. Figur med mätta längder (=närmevärden). Även ointressanta mått "
                   "utöver de nödvändiga. ",
    .harFigur = true,
};

void frmArea::Nr61(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr61)) return;
    const QString u = area::Längdenhet(SH(1, 3), true);
    const area::Mätare m = area::SlumpaMätare();
    const int b = SH(70, 99);
    const int h = SH(CInt(0.6 * b), b - 10);
    // The angle at the left end of the base; the slanted sides unrounded.
    const int v = SH(45, 70);
    const double rad = GraderTillRad(v);
    const float s = static_cast<float>(h / 10.0 / std::sin(rad));
    const float t = static_cast<float>(std::hypot(h / 10.0, b / 10.0 - static_cast<double>(s) * std::cos(rad)));
    const int vrid = Vridning(35, 55);
    Plats(Nr).FigurParameter =
        Txt(Tiondel(b, 1, false), "£", Taltext(s), "£", Taltext(t), "£", Tiondel(h, 1, false), "£", u, "£", vrid);
    const Mätt text = MättTriangel(m, u, b, h, TalTillSträng(s, 1, true), TalTillSträng(t, 1, true));
    SkrivUppgift(Nr, text.fråga, text.lösning, text.svar, 0, 18);
}

void frmArea::Nr61F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double b = d.Tal(1), s = static_cast<float>(d.Tal(2)), t = static_cast<float>(d.Tal(3)), h = d.Tal(4);
    const QString u = d.Text(5);
    UTGeometri().Triangel(Bredd, b, s, t, d.TalSomHeltal(6), {}, {}, {}, {}, {}, {}, Mått(b, u), Mått(s, u),
                          Mått(t, u), false, false, true, false, false, false, {}, {}, {}, {}, {}, Mått(h, u));
}

constexpr Uppgiftshuvud kNr62{
    .version = 60,
    .rubrik = "Ber A på t, närmev,- ´´ - , höjd utanf ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en triangel. Figur med närmevärden. Även ointressanta mått utöver de nödvändiga. "
                   "Höjden utanför triangeln. ",
    .harFigur = true,
};

void frmArea::Nr62(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr62)) return;
    const area::Mätare m = area::SlumpaMätare();
    const QString u = area::Längdenhet(SH(1, 3), true);
    // In tenths: the base x, the side y from its right end, and the longest
    // side z, longer than the hypotenuse over x and y.
    const int x = SH(64, 96);
    const int y = SH(64, 96);
    const int e = SH(12, 16);
    const long long z = Tiondelar(e + std::hypot(x, y));
    // theta at the left end of the base; the heights onto z and onto the base.
    const double cosinus = (static_cast<double>(x) * x + static_cast<double>(z) * z - static_cast<double>(y) * y) /
                           (2.0 * x * static_cast<double>(z));
    const double sinus = std::sqrt(1 - cosinus * cosinus);
    const long long h1 = Tiondelar(x * sinus), h2 = Tiondelar(static_cast<double>(z) * sinus);
    const int vrid = Vridning(45, 55);
    Plats(Nr).FigurParameter = Txt(Tiondel(x, 1, false), "£", Tiondel(z, 1, false), "£", Tiondel(y, 1, false), "£",
                                   Tiondel(h1, 1, false), "£", Tiondel(h2, 1, false), "£", u, "£", vrid);
    const Mätt text = MättTriangel(m, u, x, h2, Tiondel(h1, 1, true), Tiondel(y, 1, true));
    SkrivUppgift(Nr, Txt(text.fråga, NyRad(), NyRad()), text.lösning, text.svar, 0, 18);
}

void frmArea::Nr62F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const auto fält = [&d](int n) { return Avrundat(d.Tal(n), 1); };
    const double x = fält(1), z = fält(2), y = fält(3), h1 = fält(4), h2 = fält(5);
    const QString u = d.Text(6);
    UTGeometri().Triangel(0.9 * Bredd, x, z, y, d.TalSomHeltal(7), {}, {}, {}, {}, {}, {}, Mått(x, u), {}, Mått(y, u),
                          false, true, true, false, false, false, {}, {}, {}, {}, Mått(h1, u), Mått(h2, u));
}

}  // namespace zok
