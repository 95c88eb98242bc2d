// Multiplication by one digit: a two-, three- or four-digit number set up
// in a grid with the factor under its ones digit (41 to 43), whose answer
// figure works the product out place by place with the carries written
// small to the right and struck through; and the choice of the right
// product among four neighbours (45).
//
// Figure data of 42 and 43: "factor£D1£D2£D3£D4£n£product" (D1 the ones,
// D4 empty for three digits); of 41: "factor£D1£D2£2£product". The figures
// compute the product themselves.

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using naturligatal::kNivåer;
using naturligatal::kSkiljare;
using naturligatal::Rutnät;
using naturligatal::Siffrefält;

namespace {

// Where one type's figures put their parts (x in columns, y in rows).
struct Multiplikationsform {
    int n;                   // digits of the number
    int kolumner, rader;     // the squared paper
    double siffraX, siffraY, siffraSteg;   // the number's leading digit, question figure
    double faktorX, faktorY;
    double linjeX2, linjeY;                // the rule from (2, linjeY)
    double teckenY;                        // the multiplication sign at (2.5, teckenY)
    double slutDy;                         // the question figure ends this many widths lower
    // The answer figure.
    double svarSiffraX, svarSiffraY;
    double svarFaktorX, svarFaktorY;
    double svarLinjeX2;
    int teckentjocklek;
    double produktX, produktY;             // the product's digit P(n)
    double minnesY, minnesX, streckX;      // carry row; k-th carry at minnesX + k, its stroke from streckX + k
};

constexpr Multiplikationsform kForm41{2, 9, 8, 2.9, 2, 1, 4, 3, 6, 4, 3.5, 0.1,
                                    3.1, 2, 4, 3, 5.5, 5, 2.9, 4, 3.2, 5.3, 5.2};
constexpr Multiplikationsform kForm42{3, 13, 10, 3, 3, 1, 4.8, 4, 7.5, 5, 4.5, 0,
                                    3, 3, 4.9, 3.9, 7.5, 4, 2.8, 5, 3.1, 6.2, 6.2};
constexpr Multiplikationsform kForm43{4, 13, 10, 3, 3, 1, 5.8, 4, 7.5, 5, 4.5, 0,
                                    3.15, 3, 6.02, 3.9, 7.5, 4, 2.8, 5, 3.1, 7.2, 7.2};

void Generera(Byte Nr, int n) {
    const int faktor = SH(3, 9);
    std::array<int, 4> D{};
    for (int b = 1; b <= n; ++b) D[static_cast<std::size_t>(b - 1)] = b == 1 || b == n ? SH(1, 9) : SH(0, 9);
    long long tal = 0;
    for (int b = n; b >= 1; --b) tal = 10 * tal + D[static_cast<std::size_t>(b - 1)];
    const long long produkt = faktor * tal;

    QString data;
    if (n == 2)
        data = Txt(faktor, kSkiljare, D[0], kSkiljare, D[1], kSkiljare, 2, kSkiljare, produkt);
    else
        data = Txt(faktor, kSkiljare, D[0], kSkiljare, D[1], kSkiljare, D[2], kSkiljare,
                   n == 4 ? Txt(D[3]) : QString(), kSkiljare, n, kSkiljare, produkt);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = data;
    p.FigurParameterSvar = data;
    // The unit around "blir" and the product is closed before the row break
    // (left open, the row break would fall inside it).
    const QString svar = Txt("ÓSvar:Ò Produkten #blir Ó", produkt, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna denna multiplikation ", NyRad(), NyRad()), svar, svar, 0, 11);
}

void Rita(const QString& Parameter, float BreddIn, const Multiplikationsform& f, bool svar) {
    const Figurdata d(Parameter);
    const int faktor = Siffrefält(d, 1);
    std::array<int, 4> D{};
    for (int b = 1; b <= f.n; ++b) D[static_cast<std::size_t>(b - 1)] = Siffrefält(d, b + 1);
    const Rutnät g(BreddIn, f.kolumner, f.rader, 11);

    // The number, leading digit first: as numbers in the question, as
    // single characters in the answer.
    for (int i = 0; i < f.n; ++i) {
        const int siffra = D[static_cast<std::size_t>(f.n - 1 - i)];
        if (svar)
            g.Text(f.svarSiffraX + i * f.siffraSteg, f.svarSiffraY, QString::number(siffra));
        else
            g.Tal(f.siffraX + i * f.siffraSteg, f.siffraY, siffra);
    }
    g.Tal(svar ? f.svarFaktorX : f.faktorX, svar ? f.svarFaktorY : f.faktorY, faktor);
    g.Tjocklek(3);
    g.Linje(2, f.linjeY, svar ? f.svarLinjeX2 : f.linjeX2, f.linjeY);
    g.Tjocklek(svar ? f.teckentjocklek : 4);
    g.Punkt(2.5, f.teckenY);
    if (!svar) {
        g.Tillbaka(f.slutDy * g.Bredd());
        return;
    }

    // Place by place: the product digit and the carry into the next place.
    std::array<int, 5> c{};   // c[b]: the carry into place b + 1 (c[0] = 0)
    std::array<int, 4> P{};
    for (int b = 0; b < f.n; ++b) {
        const int delprodukt = D[static_cast<std::size_t>(b)] * faktor + c[static_cast<std::size_t>(b)];
        P[static_cast<std::size_t>(b)] = delprodukt % 10;
        c[static_cast<std::size_t>(b + 1)] = delprodukt / 10;
    }
    for (int i = 0; i < f.n; ++i) g.Tal(f.produktX + i, f.produktY, P[static_cast<std::size_t>(f.n - 1 - i)]);
    const int ledande = c[static_cast<std::size_t>(f.n)];
    if (ledande > 0) g.Text(2.1, f.produktY, QString::number(ledande));

    // The carries into the tens and upwards, packed from the left.
    g.Storlek(8);
    int k = 0;
    for (int b = 1; b < f.n; ++b) {
        const int minne = c[static_cast<std::size_t>(b)];
        if (minne == 0) continue;
        ++k;
        g.Text(f.minnesX + k, f.minnesY, QString::number(minne));
    }
    g.Tjocklek(1);
    for (int j = 1; j <= k; ++j) g.Linje(f.streckX + j, 3.2, f.streckX + j + 0.6, 3.8);
    g.Tillbaka();
}

}  // namespace

constexpr Uppgiftshuvud kNr41{
    .version = 130409,
    .rubrik = "Beräkna 3·45 uppställt i ett rutnät ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Multiplicera ett ensiffrigt tal med ett tvåsiffrigt. Redan uppställt i ett rutnät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr42{
    .version = 130409,
    .rubrik = "Beräkna 3·451 uppställt i ett rutnät ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Multiplicera ett ensiffrigt tal med ett tresiffrigt. Redan uppställt i ett rutnät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr43{
    .version = 130409,
    .rubrik = "Beräkna 3·4507 uppställt i ett rutnät ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Multiplicera ett ensiffrigt tal med ett fyrsiffrigt. Redan uppställt i ett rutnät. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmNaturligaTal::Nr41(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr41)) Generera(Nr, 2);
}
void frmNaturligaTal::Nr42(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr42)) Generera(Nr, 3);
}
void frmNaturligaTal::Nr43(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr43)) Generera(Nr, 4);
}
// The question figure of 41 ends a tenth of the width below its top.
void frmNaturligaTal::Nr41F(Byte, const QString& P, float B) { Rita(P, B, kForm41, false); }
void frmNaturligaTal::Nr42F(Byte, const QString& P, float B) { Rita(P, B, kForm42, false); }
void frmNaturligaTal::Nr43F(Byte, const QString& P, float B) { Rita(P, B, kForm43, false); }
void frmNaturligaTal::Nr41s(Byte, const QString& P, float B) { Rita(P, B, kForm41, true); }
void frmNaturligaTal::Nr42s(Byte, const QString& P, float B) { Rita(P, B, kForm42, true); }
void frmNaturligaTal::Nr43s(Byte, const QString& P, float B) { Rita(P, B, kForm43, true); }

constexpr Uppgiftshuvud kNr45{
    .version = 130712,
    .rubrik = "356·77 = ? av fyra alternativ  ",
    .sökmärken = Sök(kNivåer, 7, "CRK"),
    .beskrivning = "Fyra förslag till produkt. Ett är rätt. Vilket? Endast ett slutar på rätt siffra.  ",
    .listform = ListEnkel,
};

void frmNaturligaTal::Nr45(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr45)) return;
    int a = 0, b = 0;
    do a = SH(11, 999);
    while (a % 10 == 0);
    do b = SH(11, 999);
    while (b % 10 == 0);
    const Långt p = a * b;   // up to 998001
    const int s = p % 10, ua = a % 10, ub = b % 10, q = ua * ub;
    const int r = SH(1, 4);
    const QString bokstav = QString(QChar(u'A' + (r - 1)));
    QString fråga = Txt("När talen ", a, " och ", b,
                        " multipliceras, blir produkten ett av följande tal. Vilket av dem är det rätta? ",
                        "Motivera ditt svar. ", NyRad());
    for (int k = 1; k <= 4; ++k) fråga += Txt("Ó", QChar(u'A' + (k - 1)), "/Ò ", p + k - r, " ", NyRad());
    const QString tiotal = q > 9 ? Txt(q / 10) : QString();
    const QString svar = Txt("ÓSvar:Ò ", "Alternativ Ó", bokstav, "Ò är det rätta. ");
    const QString lösning =
        Txt("Ställer man upp talen för multiplikation ´´för hand´´ börjar man med entalen gånger varandra. ",
            "Här alltså #", ua, " · ", ub, " = ", tiotal, "Ó", s, "Ò.# ", "Siffran ", s,
            " blir då också sista siffran i multiplikationen #", a, " · ", b, ".# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 89);
}

}  // namespace zok
