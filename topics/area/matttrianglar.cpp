// Triangle areas from one-decimal measures: a measured base and height told
// in a text (60) and a drawn right triangle whose legs are base and height
// (63). Lengths are whole tenths and the area b · h / 2 whole thousandths,
// so its roundings are made on the exact value.

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"
#include "topics/area/areamatt.h"

namespace zok {

using area::Tiondel;

namespace {

constexpr const char* kNivåer = "s23ytYST";


// The area b · h / 2 of two lengths in tenths, as a number of thousandths
// read exactly.
double Triangelarea(long long b, long long h) { return static_cast<double>(b * h * 5) / 1000.0; }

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

}  // namespace zok
