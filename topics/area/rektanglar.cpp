// The area of rectangles and squares: whole measures in a figure or in the
// text (24-26), one-decimal measures (27, 28), two units (29) and measured
// values (30). One-decimal measures are kept as whole tenths and their areas
// as whole hundredths, so every rounding is exact: 7,5 · 8,2 = 61,50 is
// rounded up to 62, never down from a binary 61,4999...

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

namespace zok {

namespace {

constexpr const char* kNivåer = "s23ytYST";

QString Enhet(int k) {
    static const char* const u[] = {"cm", "dm", "m"};
    return QString::fromUtf8(u[k - 1]);
}

// A one-decimal measure 3,2-9,9 in tenths that never ends in ,0.
int Tiondelar(std::optional<int> undvik = std::nullopt) {
    int t = 0;
    do t = undvik ? SH(32, 99, *undvik - 1, *undvik, *undvik + 1) : SH(32, 99);
    while (t % 10 == 0);
    return t;
}

// Whole tenths or hundredths written with their decimals.
QString Tiondel(long long t, int decimaler, bool nollor) {
    return TalTillSträng(static_cast<double>(t) / 10.0, decimaler, nollor);
}
QString Hundradel(long long h, int decimaler, bool nollor) {
    return TalTillSträng(static_cast<double>(h) / 100.0, decimaler, nollor);
}
// Hundredths rounded to a whole number, a half upwards.
long long HeltalAvHundradelar(long long h) { return (h + 50) / 100; }

}  // namespace

constexpr Uppgiftshuvud kNr24{
    .version = 60,
    .rubrik = "Ber A på rektangel, heltal, figur ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Beräkna arean på en rektangel. Figur med längder i heltal. Samma enhet på längd och bredd. ",
    .harFigur = true,
};

void frmArea::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const QString u = Enhet(SH(1, 3));
    const QString fråga = QStringLiteral("Hur stor är arean på den här rektangeln? ");
    const int a = SH(5, 12);
    const int b = SH(5, 12, a - 1, a, a + 1);
    Plats(Nr).FigurParameter = Txt(a, "£", b, "£", u);
    const QString svar = Txt("ÓSvar:Ò #AreanÓ = ", a * b, " ", u, "²Ò# ", NyRad());
    const QString lösning = Txt("Formeln # A = b · h ger# ", NyRad(), "#A = ", a, " · ", b, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmArea::Nr24F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata fält(Parameter);
    const Byte a = fält.TalSomByte(1), b = fält.TalSomByte(2);
    const QString u = fält.Text(3);
    UTGeometri().Rektangel(Bredd, a, b, 0, {}, {}, {}, {}, Txt(b, " ", u), {}, {}, Txt(" ", a, " ", u, " "));
}

constexpr Uppgiftshuvud kNr25{
    .version = 60,
    .rubrik = "Ber A på rekt, heltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Beräkna arean på en rektangel. Måtten i heltal. Samma enhet på längd och bredd. Ingen figur. ",
};

void frmArea::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const QString u = Enhet(SH(1, 3));
    const int a = SH(5, 12);
    const int b = SH(5, 12, a - 1, a, a + 1);
    const QString fråga = Txt("Hur stor är arean på en rektangel med längden #", a, " ", u, "# och ", "bredden #", b,
                              " ", u, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Arean = Ó", a * b, " ", u, "²Ò# ", NyRad());
    const QString lösning = Txt("Formeln # A = b · h ger # ", NyRad(), "#A = ", a, " · ", b, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr26{
    .version = 60,
    .rubrik = "Ber A på kvadrat, heltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Beräkna arean på en kvadrat. Måtten i heltal. Ingen figur. ",
};

void frmArea::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const QString u = Enhet(SH(1, 3));
    const int s = SH(5, 12);
    const QString fråga = Txt("Hur stor är arean på en kvadrat med en sida #", s, " ", u, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Arean Ó= ", TalTillSträng(s * s, 2, false), " ", u, "²Ò# ", NyRad());
    const QString lösning =
        Txt(" #A = ", s, " · ", s, "# ", NyRad(), svar,
            "(Formeln #A = b · h# gäller för en kvadrat, eftersom det är en rektangel med alla sidor lika långa.) ",
            NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr27{
    .version = 60,
    .rubrik = "Ber A på rekt, decimaltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en rektangel. Måtten med decimaler. Samma enhet på längd och bredd. Ingen "
                   "figur. ",
};

void frmArea::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const QString u = Txt(" ", Enhet(SH(1, 3)));
    const int L = Tiondelar();
    const int W = Tiondelar(L);
    const long long A = static_cast<long long>(L) * W;   // hundredths
    const QString fråga = Txt("Hur stor är arean på en rektangel med längden #", Tiondel(L, 1, true), u, "# och ",
                              "bredden #", Tiondel(W, 1, true), u, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", HeltalAvHundradelar(A), u, "²# #(", Hundradel(A, 2, false), u,
                             "²)Ò#", NyRad());
    const QString lösning = Txt("Formeln #A = b · h# ger  ", NyRad(), "#A = ", Tiondel(L, 1, false), " · ",
                                Tiondel(W, 1, false), " = ", Hundradel(A, 2, true), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr28{
    .version = 60,
    .rubrik = "Ber A på kvadrat, dec.tal, ingen figur ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en kvadrat. Mått med decimaler. Samma enhet på längd och bredd. Ingen figur. ",
};

void frmArea::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const QString u = Txt(" ", Enhet(SH(1, 3)));
    const int S = Tiondelar();
    const long long A = static_cast<long long>(S) * S;
    const QString fråga = Txt("Hur stor är arean på en kvadrat med en sida #", Tiondel(S, 1, true), u, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", HeltalAvHundradelar(A), u, "²# #(", Hundradel(A, 2, false), u,
                             "²)Ò#", NyRad());
    const QString lösning = Txt("Formeln #A = b · h# ger ", NyRad(), " #A = ", Tiondel(S, 1, false), " · ",
                                Tiondel(S, 1, false), " = ", Hundradel(A, 2, true), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr29{
    .version = 60,
    .rubrik = "Ber A på rektangel, blandade enheter ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en rektangel. Olika enheter på längd och bredd. Mått med decimaler. Ingen "
                   "figur. ",
};

void frmArea::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    // p = P / 10 in the larger unit U, q in the smaller unit u = U / 10.
    const int P = SH(11, 31, 20, 30);
    const int q = SH(11, 31, 20, 30, P);
    static const char* const stor[] = {" cm", " dm", " m"};
    static const char* const liten[] = {" mm", " cm", " dm"};
    const int k = SH(1, 3) - 1;
    const QString U = QString::fromUtf8(stor[k]), u = QString::fromUtf8(liten[k]);
    const bool längdStor = SH(1, 2) == 1;
    const long long Pq = static_cast<long long>(P) * q;   // the area in hundredths of U², in u²
    const QString p = Tiondel(P, 1, false), qText = Heltalstext(q), qU = Tiondel(q, 1, false);
    const QString längd = längdStor ? Txt(p, U) : Txt(qText, u);
    const QString bredd = längdStor ? Txt(qText, u) : Txt(p, U);
    const QString fråga = Txt("Beräkna arean på en rektangel med längden #", längd, "# och bredden #", bredd, ".# ");
    const QString E =
        Txt("[Först måste längd och bredd ges samma enhet (här har valts ", U, ").] ", NyRad(),
            längdStor ? "#Bredden " : "#Längden ", qText, u, " = ", qU, U, "#", NyRad(), "Formeln #A = b · h# ger  ",
            NyRad(), "#A = ", längdStor ? p : qU, " · ", längdStor ? qU : p, " = ", Hundradel(Pq, 2, true), "# ",
            NyRad());
    QString svar;
    if (Pq % 10 == 0) {
        // At most one decimal: the area is exact.
        svar = Txt("ÓSvar:Ò Arean #Ó", "= ", Hundradel(Pq, 1, true), U, "²Ò# ", NyRad(), "(Eller #", Pq, u, "²)# ");
    } else {
        const long long Ar = (Pq + 5) / 10;   // tenths of U², a half upwards
        svar = Txt("ÓSvar:Ò Arean #Ó", "Ã ", Tiondel(Ar, 1, true), U, "²# #(", Hundradel(Pq, 2, false), U, "²)Ò# ",
                   NyRad(), "[Eller #Ã ", Ar * 10, u, "²# #(", Pq, u, "²)]# ");
    }
    SkrivUppgift(Nr, fråga, Txt(E, svar), svar, 2, 19);
}

constexpr Uppgiftshuvud kNr30{
    .version = 60,
    .rubrik = "Ber A på rekt, närmevärden, ingen fig ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en rektangel. Texten visar att måtten är närmevärden. Samma enhet på längd och "
                   "bredd. Ingen figur. ",
};

void frmArea::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const QString u = Txt(" ", Enhet(SH(1, 3)));
    const int L = Tiondelar();
    const int W = Tiondelar(L);
    const long long A = static_cast<long long>(L) * W;
    const bool kvinna = SH(1, 2) == 1;
    const QString pronomen = kvinna ? QStringLiteral("hon") : QStringLiteral("han");
    const QString namn = Namn(SH(1, 21), kvinna);
    const QString fråga = Txt(namn, " mätte längden på en rektangel till #", Tiondel(L, 1, true), u, "# och ",
                              "bredden till #", Tiondel(W, 1, true), u, "?# Hur stor area bör ", pronomen,
                              " ange på rektangeln? ");
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", HeltalAvHundradelar(A), u, "²Ò# ", NyRad());
    const QString lösning =
        Txt("Formeln #A = b · h# ger ", NyRad(), "#A Ã ", Tiondel(L, 1, false), " · ", Tiondel(W, 1, false), " = ",
            Hundradel(A, 2, true), "# ", NyRad(), svar,
            "(Eftersom mätvärdena bara har tvåsiffrig noggrannhet, ÓMÅSTEÒ svaret avrundast till HÖGST tvåsiffrig "
            "noggrannhet. ",
            NyRad(), "Större noggrannhet i svaret blir så kallad ´´ÓFALSK NOGGRANNHETÒ´´.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 17);
}

}  // namespace zok
