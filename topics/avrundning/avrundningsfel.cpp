// False precision and the rounding error: a pupil's area calculation with
// more figures than the measurements carry; the exact and the relative error
// when a fraction is rounded to two decimals; and three empty templates.
// Measurements, fractions and errors are held in single precision; every
// value reaches the texts through the number-text procedures.

#include "topics/avrundning/avrundning.h"
#include "topics/avrundning/avrundning_intern.h"

#include "core/delbarhet.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"

#include <cstdlib>

namespace zok {

using namespace avrundning;

namespace {

// A value held in single precision.
float Sng(double v) { return CSng(v); }
double D(float v) { return static_cast<double>(v); }

// The value rounded to the decimals, written plainly.
QString Rundat(float v, int decimaler) { return Taltext(Avrundat(D(v), decimaler)); }

}  // namespace

constexpr Uppgiftshuvud kNr26{
    .version = 140105,
    .rubrik = "Upptäck falsk noggrannhet  ",
    .sökmärken = Sök2("123yst", "R", 8),
    .beskrivning = "Inse att svaret i en visad redovisning, anges med för många icke gällande siffror. ",
};

void frmAvrundning::Nr26(Byte& Nr, bool Kort) {
    if (!HuvudMedTvåMärken(Nr, Kort, kNr26, Sök2("YST", "R", 4))) return;
    const int i = SH(1, 21);
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(i, kvinna);
    const QString hon = QString::fromUtf8(kvinna ? "hon" : "han");
    int L10, B10;
    do {
        L10 = SH(41, 59);
        B10 = SH(32, 47);
    } while ((B10 * L10) % 10 == 0 || B10 >= L10);
    const float L = Sng(L10 / 10.0);
    const float B = Sng(B10 / 10.0);
    const float A = B * L;
    const float Bl = Sng(D(B) - 0.05);
    const float Ll = Sng(D(L) - 0.05);
    const float Al = Bl * Ll;
    const float Bh = Sng(D(B) + 0.049);
    const float Lh = Sng(D(L) + 0.049);
    const float Ah = Bh * Lh;
    const QChar CR(13);

    const QString fråga =
        Txt(namn,
            " fick i uppgift att mäta ett rektangelformat rum på skolan och att redovisa en beräkning av rummets "
            "area. ",
            VersalFörst(hon), " visste att man beräknar arean genom att multiplicera bredden med längden. ", CR,
            NyRad(), namn, "s redovisning: ", NyRad(), "Rummets bredd Ã ", Rundat(B, 1), " m ", NyRad(),
            "Rummets längd Ã ", Rundat(L, 1), " m ", NyRad(), "Area ", Rundat(B, 1), " · ", Rundat(L, 1), " = ",
            Rundat(A, 2), NyRad(), "Svar: Arean är ", Rundat(A, 2), " m² ", CR, NyRad(), "Visa varför ", namn,
            "s svar är missvisande. Hur borde ", hon, " ha svarat?", NyRad());
    const QString R =
        Txt("Arean beräknas efter mätningar. Måtten kunde ha varit ", Rundat(Bl, 2), " · ", Rundat(Ll, 2),
            " som avrundade ger samma värden som ", namn, "s ", "men ger arean endast ", Rundat(Al, 4), " m². ",
            NyRad(), "Om måtten i stället varit ", Rundat(Bh, 3), " · ", Rundat(Lh, 3),
            " som också avrundade ger samma värden som ", namn, "s ", " blir arean i stället ungefär ",
            Rundat(Ah, 4), " m². ", NyRad(), namn, " borde svarat: Arean är ungefär ", Rundat(A, 0), " m². ",
            NyRad());
    const QString notis = Txt("(", namn, "s svar ger så kallad \"falsk noggrannhet.\" ",
                              "Enkel regel är att man aldrig får ha fler gällande siffror i sitt svar än antalet i "
                              "något av de avrundade tal man räknar med.) ",
                              NyRad());
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò ", R, notis, NyRad()), Txt("ÓSvar:Ò ", R, NyRad()), 4, 66);
}

constexpr Uppgiftshuvud kNr27{
    .version = 80,
    .rubrik = "Beräkna avrundningsfelet KNEPIG",
    .sökmärken = Sök("s3ytESYTN", 9, "RP"),
    .miniräknare = true,
    .beskrivning = "Ett bråk blir i decimalform ett tal mellan 0,11 och 0,99 och har fler än två decimaler. Felet "
                   "vid avrundning till två decimaler skall beräknas i procent. ",
};

void frmAvrundning::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    int n;
    do n = SH(11, 97);
    while (!Primtal(n));
    int t;
    do t = SH(1, n - 1);
    while (!(static_cast<float>(t) / static_cast<float>(n) > Sng(0.1)));
    const double kvot = D(static_cast<float>(t) / static_cast<float>(n));
    const float r = Sng(Avrundat(kvot, 2));
    const Långt H = CLng(D(r) * 100);   // rounded: 0,29 in single times 100 lies just below 29
    const Långt T = 100 * t;
    const Långt K = H * n;
    const Långt Dn = 100 * n;
    const Långt delta = T - K;   // never 0: n is a prime above 5 and t < n
    const Långt g = SGF(delta, Dn);
    const Långt e = CLng(std::abs(static_cast<double>(delta) / g));
    const Långt d = CLng(static_cast<double>(Dn) / g);
    // The relative error and the percentage are quotients of whole numbers
    // that often end exactly in a 5 (41 / 65600 = 0,000625, 1,05 %). Held in
    // double, their decimal text is exact and the half rounds up; a single
    // stores several of them just below the half and would round them down.
    const double x = static_cast<double>(n * e) / static_cast<double>(t * d);
    const double P = 100 * x;
    const bool exakt = AvrundaGällande(P, 5) == AvrundaGällande(P, 2);
    const QString s = QString::fromUtf8(exakt ? "= " : "Ã ");
    const char* minus = T < K ? "- " : "";

    const QString W = Txt(
        "I decimalform blir bråket med de fem första decimalerna ", TalTillSträng(kvot, 5, true), " och ",
        "avrundat till två decimaler ", TalTillSträng(kvot, 2, true), ". ", NyRad(),
        "Felets exakta storlek är differensen mellan #bråken ß", t, "÷", n, "¶ och ß", H, "÷100¶# ", NyRad(),
        "Förlängning till lika nämnare ", NyRad(), "#ß", T, "÷", Dn, "¶ - ß", K, "÷", Dn, "¶ = ", minus, "ß",
        std::abs(delta), "÷", Dn, "¶", g > 1 ? Txt(" = ", minus, "ß", e, "÷", d, "¶") : QString(), "# ", NyRad(),
        "Felet som del av rätta värdet ", NyRad(), "#ß", e, "÷", d, "¶ / ß", t, "÷", n, "¶  = ß", e, "·", n, "÷", d,
        "·", t, "¶ = ##ß", n * e, "÷", t * d, "¶ ", s, TalTillSträng(x, 5), " # ", NyRad());
    const QString radA = Txt("ÓA/Ò Felets storlek är #Óß", e, "÷", d, "¶Ò# ", NyRad());
    auto radB = [&](const char* ungefär) {
        return Txt("ÓB/Ò Felet är Ó", exakt ? "#" : ungefär, TillGällande(P, 2), " %Ò# av rätta värdet. ",
                   NyRad());
    };
    SkrivUppgift(Nr,
                 Txt("Omvandla bråket ß", t, "÷", n, "¶ till decimalform avrundat till två decimaler. ", NyRad(),
                     "ÓA/Ò Hur stort är avrundningsfelet EXAKT? ", NyRad(),
                     "ÓB/Ò Hur stort är ungefär avrundningsfelet i procent (Svara med tvåsiffrig noggrannhet)? ",
                     NyRad()),
                 Txt(W, "ÓSvar:Ò ", NyRad(), radA, radB("ÒungefärÓ #")),
                 Txt("ÓSvar:Ò ", NyRad(), radA, radB("Òungefär #")), 4, 85);
}

// The templates write an empty exercise.
constexpr Uppgiftshuvud kMall{
    .version = 140105,
    .rubrik = "  ",
    .sökmärken = Sök2("123yst", "BD", 4),
    .beskrivning = " ",
};

namespace {
void SkrivMall(Byte& Nr, bool Kort) {
    if (!HuvudMedTvåMärken(Nr, Kort, kMall, Sök2("YST", "td", 0))) return;
    SkrivUppgift(Nr, QString(), Txt("ÓSvar:Ò ", NyRad()), QString(), 0, 11);
}
}  // namespace

void frmAvrundning::Nr28(Byte& Nr, bool Kort) { SkrivMall(Nr, Kort); }
void frmAvrundning::Nr29(Byte& Nr, bool Kort) { SkrivMall(Nr, Kort); }
void frmAvrundning::Nr30(Byte& Nr, bool Kort) { SkrivMall(Nr, Kort); }

}  // namespace zok
