// Matching formulas with drawn graphs: five lines (12, 13), two parabolas
// compared (14), three parabolas paired with their functions (15), the sign
// of the x³ term (16), the cubic with a negative x³ term among three (17)
// and a cubic, two parabolas and a line paired with their functions (18).
//
// The five-line figure data is "c£d£k£m£k£m'£L1£L2£L3£L4£L5": the
// horizontal line y = c, the vertical line x = d, y = kx + m, y = kx + m'
// and y = -kx + m, each with its letter.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/layoutinstallningar.h"
#include "core/markup.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <array>
#include <cmath>

namespace zok {

using namespace funktionerpolynom;

namespace {

constexpr Uppgiftshuvud kNr12 = Huvudet(
    60, "Kombinera funktioner med linjer ", 3, "R", false,
    "Träning på att se samband mellan k och m i funktionen och hur motsvarande linje går i koordinatsystemet. Även "
    "lodrät och vågrät linje. ",
    true, false);
constexpr Uppgiftshuvud kNr13 = Huvudet(
    70, "Rita fem linjer i koord.syst.  ", 3, "C", true,
    "Rita i samma koordinatsystem fem linjer med givna ekvationer. En vågrät en lodrät. Två med samma m men "
    "motsatta tal som k. En med samma k men annat m.   ",
    false, true);
constexpr Uppgiftshuvud kNr14 = Huvudet(
    70, "Jämför två parabler (max/min) ", 3, "C", true,
    "Skissa två parabler i miniräknaren, en med positiv, en med negativ x²-koefficient. Hur påverkar koefficienten "
    "på x²-termen utseendet? Hur påverkar talet utan variabel? ",
    false, true);
constexpr Uppgiftshuvud kNr15 = Huvudet(
    70, "Koppla 3 parabler med funktion ", 5, "C", false,
    "Tre parabler i ett koordinatsystem. Två (båda med max eller båda med min) skär y-axeln i samma punkt. En med "
    "motsatt max/min. Koppla resp. graf till rätt funktion.  \n",
    true, true);
constexpr Uppgiftshuvud kNr16 = Huvudet(
    70, "Tecknet på x³-termen på tredjegradare ", 2, "C", false,
    "Två ritade tredjegradskurvor. En med positiv och en med negativ koefficient framför x³. Hur påverkar tecknet? ",
    true, false);
constexpr Uppgiftshuvud kNr17 = Huvudet(
    70, "Tre 3:egradare. Vilken är -Ax³...  ", 4, "C", false,
    "Tre tredjegradsgrafer visas. En med max o min, en med terrass. En utan vertex. Vilken graf motsvarar "
    "funktionen med negativ x³-term? I facit begreppen ´´max, min och terrass´´. ",
    true, false);
constexpr Uppgiftshuvud kNr18 = Huvudet(
    60, "Kombinera funktioner med grafer ", 4, "C", false,
    "Funktioner av 1:a, 2:a (2 st) och 3:e graden. Funktioner och grafer visas. Uppgiften är att kombinera dem "
    "parvis rätt. ",
    true, false);

const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kLika = QStringLiteral("=");

QString Bokstav(const QString& siffror, int i) { return QString(QChar(64 + TeckenNummer(i, siffror).toInt())); }

// --- The five lines ----------------------------------------------------------

struct FemLinjer {
    Heltal c = 0, d = 0, m = 0, m2 = 0;
    float k = 0;
    std::array<QString, 5> L;
    QString data;
};

FemLinjer DraFemLinjer() {
    FemLinjer f;
    f.c = SlumpaHeltal(-5, 5, 0, 1, -1);
    f.d = SlumpaHeltal(-5, 5, 0, 1, -1);
    f.m = SlumpaHeltal(-3, 3, 0);
    do f.m2 = SlumpaHeltal(-3, 3, f.m, 0);
    while (std::abs(f.m - f.m2) <= 1);
    Heltal t;
    do t = SlumpaHeltal(2, 19, -32766);
    while (t % 5 == 0);
    f.k = static_cast<float>(t) / 10.f;
    if (SlumpaHeltal(1, 2, -32766) == 1) f.k = -f.k;
    f.data = Txt(f.c, "£", f.d, "£", Taltext(f.k), "£", f.m, "£", Taltext(f.k), "£", f.m2);
    const QString q = SlumpaSiffror(5);
    for (int i = 1; i <= 5; ++i) {
        f.L[i - 1] = Bokstav(q, i);
        f.data += Txt("£", f.L[i - 1]);
    }
    return f;
}

// E(a, b): "ax + b" as the equation writer gives it.
QString E(float a, float b) { return Ekvation(a, kX, kTomt, b, kTomt, kTomt); }

// Doubles the layout's line factor while it lives: the figures' lines drawn
// meanwhile come out twice as heavy.
class Tjockarelinjer {
public:
    Tjockarelinjer() : m_faktor(Layout().Linjefaktor) { Layout().Linjefaktor = TillByte(2 * m_faktor); }
    ~Tjockarelinjer() { Layout().Linjefaktor = m_faktor; }
    Tjockarelinjer(const Tjockarelinjer&) = delete;
    Tjockarelinjer& operator=(const Tjockarelinjer&) = delete;

private:
    Byte m_faktor;
};

// The five-line figure: the lines, the letters of the horizontal and the
// vertical line at their first free place, and the letters of the sloped
// lines where Etikettplats puts them.
void RitaFemLinjer(const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 11);
    const double c = f.Tal(1), d = f.Tal(2), k = f.Tal(3), m = f.Tal(4), k2 = f.Tal(5), m2 = f.Tal(6);
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.Koordinatsystem(Bredd);
    {
        // The five lines with twice the pen of a curve: the horizontal and
        // the vertical one lie on grid lines and must stand out from them.
        Tjockarelinjer tjockare;
        ks.FunktionsKurva(QStringLiteral("L"), Bredd, 0, c);
        ks.FunktionsKurva(QStringLiteral("l"), Bredd, d, 0);
        ks.FunktionsKurva(QStringLiteral("L"), Bredd, k, m);
        ks.FunktionsKurva(QStringLiteral("L"), Bredd, k2, m2);
        ks.FunktionsKurva(QStringLiteral("L"), Bredd, -k, m);
    }
    // The first admissible place of each letter, so that every drawing of
    // the slot shows the same figure and no random number is used.
    double xa = 3;
    while (xa == d) ++xa;
    double yb = -3;
    while (yb == c || yb == 0) ++yb;
    const std::vector<Kurvkoeff> kurvor = {{0, 0, 0, c}, {0, 0, k, m}, {0, 0, k2, m2}, {0, 0, -k, m}};
    std::vector<Etikettpunkt> placerade = {{xa, c}, {d, yb}};
    const std::vector<double> xs = HelaX(-5, 5);
    for (std::size_t i = 1; i <= 3; ++i) placerade.push_back(Etikettplats(kurvor, i, xs, 6, d, placerade));
    for (int i = 0; i < 5; ++i)
        ks.PunktK(Bredd, placerade[i].x, placerade[i].y, f.Text(7 + i), 0, 0, 12, -6, 6, -6, 6, true);
}

// --- Parabolas from a vertex and a point ---------------------------------------

struct Parabel {
    float a = 0, b = 0, c = 0;
    float värde(float x) const { return a * x * x + b * x + c; }
    void Avrunda() {
        a = std::nearbyint(100.f * a) / 100.f;
        b = std::nearbyint(10.f * b) / 10.f;
        c = std::nearbyint(c);
    }
    QString Data() const { return Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c)); }
};

Parabel ParabelTopp(float p, float q, float r, float s) {
    Parabel P;
    P.a = (s - q) / (r * r + p * p - 2.f * p * r);
    P.b = -2.f * p * P.a;
    P.c = q - P.a * p * p - p * P.b;
    return P;
}

// F(a, b, c): "y = ax² + bx + c".
QString F(const Parabel& P) {
    return Ekvation(1, kY, kTomt, 0, kLika, kTomt, P.a, kX, QStringLiteral("²"), P.b, kX, kTomt, P.c, kTomt, kTomt);
}

// G(a, b, c, d): "y = ax³ + bx² + cx + d".
QString G(float a, float b, float c, float d) {
    return Ekvation(1, kY, kTomt, 0, kLika, kTomt, a, kX, QStringLiteral("³"), b, kX, QStringLiteral("²"), c, kX,
                    kTomt, d, kTomt, kTomt);
}

std::array<float, 4> Fyra(const QString& lista) {
    const Fältdelning f(lista, 4);
    return {static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(2)), static_cast<float>(f.Tal(3)),
            static_cast<float>(f.Tal(4))};
}

}  // namespace

// --- 12, 13: five lines ----------------------------------------------------------

void frmFunktionerPolynom::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const FemLinjer f = DraFemLinjer();
    const QString fråga = Txt("Vilken linje är graf till respektive funktion/ekvation? ", NyRad(),
                              "Förklara dina svar ", NyRad(), "#f(x) = ", f.c, "#", NyRad(), "#x = ", f.d, "#",
                              NyRad(), "#g(x) = ", E(f.k, f.m), "#", NyRad(), "#h(x) = ", E(f.k, f.m2), "#", NyRad(),
                              "#p(x) = ", E(-f.k, f.m), "#", NyRad());
    const auto T = [](float v) { return TalTillSträng(v, 1, true); };
    const auto U = [](float v) { return QString(v > 0 ? "(´´uppförsbacke´´)" : "(´´nedförsbacke´´)"); };
    const QString svar = Txt(
        "ÓSvar:Ò ", NyRad(), "#Óf(x)Ò = ", f.c, "# är #linje Ó", f.L[0], "#Ò. ",
        "(Vågrät linje. Alla punkter har y-koordinaten = ", f.c, ") ", NyRad(), "#Óx = ", f.d, "Ò# är #linje Ó", f.L[1],
        "Ò#. ", "[Lodrät linje. Alla punkter har x-koordinaten = ", f.d, " (alltså ingen funktion)] ", NyRad(),
        "#Óg(x)Ò = ", E(f.k, f.m), "# är #linje Ó", f.L[2], "Ò# ", "[Lutning ", T(f.k), " ", U(f.k), " och genom ",
        f.m, " på y-axeln] ", NyRad(), "#Óh(x)Ò = ", E(f.k, f.m2), "# är #linje Ó", f.L[3], "Ò# ", "[Lutning ", T(f.k),
        " ", U(f.k), " och genom ", f.m2, " på y-axeln] ", NyRad(), "#Óp(xÒ) = ", E(-f.k, f.m), "# är #linje Ó",
        f.L[4], "Ò# ", "[Lutning ", T(-f.k), " ", U(-f.k), " och genom ", f.m, " på y-axeln] ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 85);
    Plats(Nr).FigurParameter = f.data;
}

void frmFunktionerPolynom::Nr12F(Byte, const QString& Parameter, float Bredd) { RitaFemLinjer(Parameter, Bredd); }

void frmFunktionerPolynom::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const FemLinjer f = DraFemLinjer();
    const std::array<QString, 5> rader = {
        Txt("/ #f(x) = ", f.c, "#", NyRad()), Txt("/ #x = ", f.d, "#", NyRad()),
        Txt("/ #g(x) = ", E(f.k, f.m), "#", NyRad()), Txt("/ #h(x) = ", E(f.k, f.m2), "#", NyRad()),
        Txt("/ #p(x) = ", E(-f.k, f.m), "#", NyRad())};
    QString fråga = Txt("Rita i ett koordinatsystem graferna till följande funktioner / ekvation. ", NyRad());
    for (const char* bokstav : {"A", "B", "C", "D", "E"})
        for (int i = 0; i < 5; ++i)
            if (f.L[i] == QLatin1String(bokstav)) fråga += Txt(f.L[i], rader[i]);
    const QString svar =
        Txt("ÓSvar:Ò ", NyRad(), "#Óf(x)Ò = ", f.c, "# är #linje Ó", f.L[0], "#Ò. ", NyRad(), "#Óx = ", f.d,
            "Ò# är #linje Ó", f.L[1], "Ò#. ", NyRad(), "#Óg(x)Ò = ", E(f.k, f.m), "# är #linje Ó", f.L[2], "Ò# ", NyRad(),
            "#Óh(x)Ò = ", E(f.k, f.m2), "# är #linje Ó", f.L[3], "Ò# ", NyRad(), "#Óp(xÒ) = ", E(-f.k, f.m),
            "# är #linje Ó", f.L[4], "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 6, 18);
    Plats(Nr).FigurParameterSvar = f.data;
}

void frmFunktionerPolynom::Nr13s(Byte, const QString& Parameter, float Bredd) { RitaFemLinjer(Parameter, Bredd); }

// --- 14, 15: parabolas ---------------------------------------------------------------

void frmFunktionerPolynom::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    Parabel P, Q;
    for (;;) {
        const Heltal p = SH(-4, 4, 0), q = SH(-1, 5, 0);
        Heltal r;
        do r = SH(-6, 6);
        while (std::abs(r - p) <= 1);
        const Heltal s = SH(-8, q - 2);
        P = ParabelTopp(p, q, r, s);
        P.Avrunda();
        if (!(std::fabs(P.a) == 1.f || P.c == 0.f || std::fabs(P.c) >= 7.f)) break;
    }
    for (;;) {
        const Heltal p = SH(-4, 4, 0), q = SH(-5, 1, 0);
        Heltal r;
        do r = SH(-6, 6);
        while (std::abs(r - p) <= 1);
        const Heltal s = SH(q + 2, 8);
        Q = ParabelTopp(p, q, r, s);
        Q.Avrunda();
        if (!(std::fabs(Q.a) == 1.f || Q.c == 0.f || std::fabs(Q.c) >= 7.f || std::fabs(P.a - Q.a) <= 0.4f)) break;
    }
    const QString fråga =
        Txt("Rita i din grafritande miniräknare graferna till dessa två andragradsfunktioner. ", NyRad(), "#", F(P),
            "#", NyRad(), "#", F(Q), "#", NyRad(),
            "A/ Undersök hur talet (koefficienten) framför x² påverkar utseendet på grafen. ", NyRad(),
            "B/ Hur påverkar termen utan variabel grafens läge i koordinatsystemet? ", NyRad());
    const QString svar =
        Txt("A/ Negativ koefficient framför x² ger parabel med maxpunkt, positiv ger minpunkt (´´glad mun´´). Ju "
            "närmare noll koefficienten är, dess ´´trubbigare´´ blir kurvan.",
            NyRad(), "B/ Talet utan variabel, är kurvans skärning med y-axeln. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 81);
    Plats(Nr).FigurParameterSvar = Txt(P.Data(), "£", Q.Data());
}

void frmFunktionerPolynom::Nr14s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 6);
    const Heltal w = CInt(Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(w);
    k.FunktionsKurva(QStringLiteral("a"), w, f.Tal(1), f.Tal(2), f.Tal(3));
    k.FunktionsKurva(QStringLiteral("a"), w, f.Tal(4), f.Tal(5), f.Tal(6));
}

void frmFunktionerPolynom::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const Heltal t = SH(1, 2);
    Heltal X1 = SH(3, 4);
    Heltal u1 = X1 - 1;
    if (SH(1, 2) == 1) {
        X1 = -X1;
        u1 = -u1;
    }
    const Heltal V1 = SH(-1, 5);
    const Heltal Y1 = SH(-5, V1 - 3, 0);
    std::array<Parabel, 3> P;
    std::array<Heltal, 3> u{}, h{};
    P[0] = ParabelTopp(X1, V1, 0, Y1);
    u[0] = u1;
    h[0] = CInt(P[0].värde(u1));
    if (t == 1) {
        do {
            const Heltal V3 = SH(-1, 5, V1, V1 + 1, V1 - 1);
            P[2] = ParabelTopp(X1, V3, 0, Y1);
            u[2] = u1;
            h[2] = CInt(P[2].värde(u1));
        } while (P[2].a >= 0.f);
    }
    Heltal X2 = SH(3, 4);
    if (X2 * X1 > 0) X2 = -X2;
    u[1] = X2;
    const Heltal V2 = SH(-5, 1);
    const Heltal Y2 = SH(V2 + 3, 5, 0);
    P[1] = ParabelTopp(X2, V2, 0, Y2);
    h[1] = CInt(P[1].värde(X2));
    if (t == 2) {
        do {
            const Heltal V3 = SH(-5, 1, V2, V2 + 1, V2 - 1);
            P[2] = ParabelTopp(X2, V3, 0, Y2);
            u[2] = X2;
            h[2] = CInt(P[2].värde(X2));
        } while (P[2].a <= 0.f);
    }
    for (Parabel& p : P) p.Avrunda();
    const QString siffror = SlumpaSiffror(3);
    std::array<QString, 3> L;
    for (int i = 0; i < 3; ++i) L[i] = Bokstav(siffror, i + 1);
    QString fråga = Txt("Här ser du graferna till följande funktioner. ", NyRad());
    for (const char* bokstav : {"A", "B", "C"})
        for (int i = 0; i < 3; ++i)
            if (L[i] == QLatin1String(bokstav)) fråga += Txt("#", L[i], "/ ", F(P[i]), "# ", NyRad());
    fråga += Txt("Para ihop graferna med respektive funktion. Motivera ditt svar. ", NyRad());
    const int M = t == 1 ? 0 : 1, N = 2, udda = t == 1 ? 1 : 0;
    const char* slag = t == 1 ? "). Båda har maxpunkt (negativ x²-koefficient). "
                              : "). Båda har minpunkt (positiv x²-koefficient). ";
    const char* sista = t == 1 ? " är den med minpunkt. (Positiv x²-koefficient). "
                               : " är den med maxpunkt. (Negativ x²-koefficient). ";
    const bool MTrubbig = std::fabs(P[N].a) > std::fabs(P[M].a);
    const int T = MTrubbig ? M : N, O = MTrubbig ? N : M;
    const QString svar = Txt("Graf ", L[M], " och graf ", L[N], " skär y-axeln i samma punkt (", Taltext(P[M].c),
                             slag, "Den ´´trubbigaste´´ av dem är graf ", L[T], " med x²-koefficienten ",
                             Taltext(P[T].a), " . (", Taltext(P[T].a), " ligger närmare noll än ", Taltext(P[O].a),
                             ") ", NyRad(), "Graf ", L[udda], sista, NyRad());
    QString data = Txt(P[0].Data(), "£", P[1].Data(), "£", P[2].Data());
    for (int i = 0; i < 3; ++i) data += Txt("£", L[i], "£", u[i], "£", h[i]);
    SkrivUppgift(Nr, fråga, svar, svar, 7, 99);
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
}

void frmFunktionerPolynom::Nr15F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 18);
    const Heltal w = CInt(Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(w);
    for (int i = 0; i < 3; ++i)
        k.FunktionsKurva(QStringLiteral("a"), w, f.Tal(3 * i + 1), f.Tal(3 * i + 2), f.Tal(3 * i + 3));
}

void frmFunktionerPolynom::Nr15s(Byte Nr, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    Nr15F(Nr, Parameter, Bredd);
    const Fältdelning f(KommaTillpunkt(Parameter), 18);
    const Heltal w = CInt(Bredd);
    for (int i = 0; i < 3; ++i)
        UtKoordinatsystem().PunktK(w, f.Heltal16(11 + 3 * i), f.Tal(12 + 3 * i), f.Text(10 + 3 * i).left(1), 0, 0,
                                   12, -6, 6, -6, 6, true);
}

// --- 16: the sign of the x³ term -----------------------------------------------------

void frmFunktionerPolynom::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    Heltal x1 = SH(-5, -3), y1 = SH(-1, 5);
    Heltal x2 = x1 + SH(1, 2), y2 = y1 - SH(1, 3);
    Heltal x3 = SH(3, 5), y3 = SH(-1, 5);
    Heltal x4 = x3 - SH(1, 2), y4 = y3 - SH(1, 3);
    const Heltal m = SH(1, 2);
    if (m == 2)
        for (Heltal* v : {&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4}) *v = -*v;
    const QString K1 = KoeffTredjeGradExtrem(x1, y1, x2, y2);
    const QString K2 = KoeffTredjeGradExtrem(x3, y3, x4, y4);
    const QString data = Txt(K1, "£", K2);
    const Fältdelning f(data, 8);
    const auto c = [&](int i) { return static_cast<float>(f.Tal(i)); };
    const QString fråga =
        Txt("Här ser du grafer till två tredjegradsfunktioner. Den ", m == 1 ? "vänstra " : "högra ",
            "är funktionen ", NyRad(), "#", G(c(1), c(2), c(3), c(4)), "# ", NyRad(), "Den ",
            m == 2 ? "vänstra " : "högra ", "är funktionen ", NyRad(), "#", G(c(5), c(6), c(7), c(8)), "# ", NyRad(),
            "Hur påverkar tecknet på x³-termen grafens utseende? ", NyRad());
    const QString svar = Txt("ÓSvar: Ò",
                             "Positiv x³-term gör att grafen ´´börjar långt ner till vänster och slutar högt upp till "
                             "höger´´. ",
                             NyRad(), "Tvärt om när x³-termen är negativ. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
    Plats(Nr).FigurParameter = data;
}

void frmFunktionerPolynom::Nr16F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 8);
    const Heltal w = CInt(Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(w);
    k.FunktionsKurva(QStringLiteral("T"), w, f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4));
    k.FunktionsKurva(QStringLiteral("T"), w, f.Tal(5), f.Tal(6), f.Tal(7), f.Tal(8));
}

// --- 17: which cubic has a negative x³ term -----------------------------------------------

void frmFunktionerPolynom::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const Heltal a = SH(-4, -3), b = SH(-2, 2), h = SH(-1, 1), k = SH(-2, 2, b, 0);
    const Heltal e = SH(3, 4), g = SH(-2, 2, b, k), u = SH(1, 2), v = SH(1, 2);
    std::array<QString, 3> grupp = {KommaTillpunkt(KoeffTredjeGradExtrem(a - 1, b + u, a + 1, b - v)),
                                    KommaTillpunkt(TredjegradsHjälp(1, h, k, 1)),
                                    KommaTillpunkt(TredjegradsHjälp(1, e, g, 1.02f))};
    std::array<std::array<float, 4>, 3> K;
    for (int i = 0; i < 3; ++i) K[i] = Fyra(grupp[i]);
    const Heltal n = SH(1, 3);
    for (float& c : K[n - 1]) c = -c;
    grupp[n - 1] = Txt(TaltextMedPunkt(K[n - 1][0]), "£", TaltextMedPunkt(K[n - 1][1]), "£",
                       TaltextMedPunkt(K[n - 1][2]), "£", TaltextMedPunkt(K[n - 1][3]));
    std::array<QString, 3> ekv;
    for (int i = 0; i < 3; ++i) ekv[i] = Txt("#", G(K[i][0], K[i][1], K[i][2], K[i][3]), "# ", NyRad());
    const Heltal r = SH(1, 6);
    static constexpr int kOrdning[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    QString fråga = Txt("Här ser du graferna till tre funktioner av tredje graden. ", NyRad(),
                        "Vilken av graferna motsvarar den funktion, som har  negativ x³-term? ", NyRad());
    for (int i : kOrdning[r - 1]) fråga += ekv[i - 1];
    static constexpr const char* kMening[3] = {
        "Den med en max- och en minpunkt är den, som har negativ x³-term. ",
        "Den med terrasspunkt (en enda punkt där k = 0) är den, som har negativ x³-term. ",
        "Den, som inte har lutningen noll någonstans, är den, som har negativ x³-term. "};
    static constexpr const char* kAnmärkning[3][2] = {
        {"[Av de övriga har den ena en terrasspunkt (en enda punkt där k = 0), ",
         "och den andra saknar max-, min- och terrasspunkter.] "},
        {"[Av de övriga har den ena en max- och en minpunkt, ", "och den andra saknar max-, min- och terrasspunkter.] "},
        {"[Av de övriga har den ena en max- och en minpunkt, ",
         "och den andra terrasspunkten (en enda punkt där k = 0).] "}};
    const QString svar = Txt("ÓSvar: Ò", kMening[n - 1],
                             "Den ´´börjar´´ uppe till vänster och ´´slutar´´ nere till höger. ", NyRad());
    const QString lösning = Txt(svar, kAnmärkning[n - 1][0], kAnmärkning[n - 1][1], NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 98);
    Plats(Nr).FigurParameter = Txt(grupp[0], "£", grupp[1], "£", grupp[2]);
}

void frmFunktionerPolynom::Nr17F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 12);
    const Heltal w = CInt(Bredd);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(w);
    for (int i = 0; i < 3; ++i)
        k.FunktionsKurva(QStringLiteral("T"), w, f.Tal(4 * i + 1), f.Tal(4 * i + 2), f.Tal(4 * i + 3),
                         f.Tal(4 * i + 4));
}

// --- 18: a cubic, two parabolas and a line ----------------------------------------------

void frmFunktionerPolynom::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const auto S = [](double lo, double hi) { return SlumpaHeltal(lo, hi, 0); };
    const Heltal s = S(1, 2);
    const Heltal x1 = S(-4, -2);
    Heltal y1 = S(-5, -1);
    const Heltal x2 = S(2, 4);
    Heltal y2 = S(1, 5);
    const Heltal pg = S(-4, -2);
    Heltal qg = S(-5, -1), tg = S(1, 5);
    const Heltal ph = S(2, 4);
    Heltal qh = S(1, 5), th = S(-5, -1);
    const Heltal V = S(-3, 3), W = S(-3, 3);
    const QString etiketter = SlumpaSiffror(4);
    if (s == 1) {
        y1 = -y1;
        y2 = -y2;
    } else {
        qg = -qg;
        tg = -tg;
        qh = -qh;
        th = -th;
    }
    QString data = Txt(KoeffTredjeGradExtrem(x1, y1, x2, y2), "£", KoeffAndraGradTopp(pg, qg, 0, tg), "£",
                       KoeffAndraGradTopp(ph, qh, 0, th), "£",
                       KommaTillpunkt(Txt(Punkttext(static_cast<float>(V) / static_cast<float>(W)), "£",
                                          Punkttext(static_cast<float>(W)))));
    std::array<QString, 4> L;
    for (int i = 0; i < 4; ++i) {
        L[i] = Bokstav(etiketter, i + 1);
        data += Txt("£", L[i]);
    }
    const Fältdelning f(data, 16);
    const auto c = [&](int i) { return static_cast<float>(Avrundat(f.Tal(i), 2)); };
    const QString x3 = QStringLiteral("^3»"), x2e = QStringLiteral("^2»");
    const QString fråga =
        Txt("Vilken av graferna hör ihop med respektive funktion? ", NyRad(), NyRad(), "f(x) = ",
            Ekvation(c(1), kX, x3, c(2), kX, x2e, c(3), kX, kTomt, c(4), kTomt, kTomt), NyRad(), "# # ", NyRad(),
            "#g(x) = ", Ekvation(c(5), kX, x2e, c(6), kX, kTomt, c(7), kTomt, kTomt), "#", NyRad(), "#h(x) = ",
            Ekvation(c(8), kX, x2e, c(9), kX, kTomt, c(10), kTomt, kTomt), "#", NyRad(), "#p(x) = ",
            Ekvation(c(11), kX, kTomt, c(12), kTomt, kTomt), "#", NyRad());
    const QString lösning = Txt(
        "ÓSvar:Ò ", NyRad(), "FUNKTIONEN #Óf(x) är ", L[0], "Ò#", NyRad(),
        "(Tredjegradsfunktion med en max- och en minpunkt) ", NyRad(), "FUNKTIONEN #Óg(x) är ", L[1], "Ò#", NyRad(),
        "[Andragradsfunktion med ",
        s == 1 ? " minpunkt, (positiv x^2»-term, ´´glad mun´´)] " : " maxpunkt (negativ x^2»-term ´´ledsen mun´´)] ",
        NyRad(), "FUNKTIONEN #Óh(x) är ", L[2], "Ò#", NyRad(), "(Andragradsfunktion med ",
        s == 2 ? " minpunkt, (positiv x^2»-term, ´´glad mun´´)] " : " maxpunkt, (negativ x^2»-term, ´´ledsen mun´´)] ",
        NyRad(), "FUNKTIONEN #Óp(x) är ", L[3], "Ò#", NyRad(), " (Rät linje. Bara x-term och ett tal) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 86);
    Plats(Nr).FigurParameter = data;
}

void frmFunktionerPolynom::Nr18F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 16);
    const std::vector<Kurvkoeff> kurvor = {{f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4)},
                                           {0, f.Tal(5), f.Tal(6), f.Tal(7)},
                                           {0, f.Tal(8), f.Tal(9), f.Tal(10)},
                                           {0, 0, f.Tal(11), f.Tal(12)}};
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    k.FunktionsKurva(QStringLiteral("T"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4));
    k.FunktionsKurva(QStringLiteral("a"), Bredd, f.Tal(5), f.Tal(6), f.Tal(7));
    k.FunktionsKurva(QStringLiteral("a"), Bredd, f.Tal(8), f.Tal(9), f.Tal(10));
    k.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(11), f.Tal(12));
    // The letters keep apart from each other and from the other graphs, so
    // that each letter names one graph.
    std::vector<Etikettpunkt> placerade;
    const std::vector<double> framåt = HelaX(-5, 5), bakåt = HelaX(5, -5);
    for (std::size_t i = 0; i < 4; ++i)
        placerade.push_back(Etikettplats(kurvor, i, i == 3 ? bakåt : framåt, i == 3 ? -6 : 6, std::nullopt,
                                         placerade));
    for (int i = 0; i < 4; ++i)
        k.PunktK(Bredd, placerade[i].x, placerade[i].y, f.Text(13 + i), 0, 0, 12, -6, 6, -6, 6, true);
}

}  // namespace zok
