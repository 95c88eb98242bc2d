// The window's exercise methods that no exercise number reaches, called
// directly: four empty templates (Nr180-Nr183), three fixed test texts
// (Nr186-Nr188), the slope of a·x² at a point by the definition of the
// derivative (Nr184), the derivative of x^n (Nr185), the average slope of a
// parabola through fixed points with its answer figure (Nr189, Nr189s) and
// a variant of type 14 that may come out of second degree (Nr190). The
// texts of 189 and 190 still hold question marks where their words are to
// come.
//
// They write the header as it stands (tags written out, no calculator
// flag) and, past it, the figure flags, the description, the question and
// the worked solution; 189 also its answer figure's data. The calculator
// flag, the short answer, the writing rows and the display size keep what
// the slot held, and the contents-listing modes generate them as usual.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/figurdata.h"
#include "core/markup.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "core/win1252.h"
#include "core/yta.h"
#include "figures/utkoordinatsystem.h"

#include <cstdlib>
#include <utility>

namespace zok {

using namespace derivata;

namespace {

struct Huvudet {
    Långt version;
    const char* rubrik;
    const char* sökmärken;
    const char* beskrivning;
};

constexpr Huvudet kMall{70, "", "", " "};

// The header; false with Kort (header only).
bool EgetHuvud(Byte Nr, bool Kort, const Huvudet& h) {
    Uppgiftsplats& p = Plats(Nr);
    p.UppgiftVersion = h.version;
    p.Uppgiftsrubrik = QString::fromUtf8(h.rubrik);
    p.Sökmärken = QString::fromUtf8(h.sökmärken);
    return !Kort;
}

// The fields past the header, the description the header's unless given.
void Skriv(Byte Nr, const Huvudet& h, const QString& fråga, const QString& lösning, bool svarsfigur = false,
           const QString* beskrivning = nullptr) {
    Uppgiftsplats& p = Plats(Nr);
    p.Summor = {};
    p.HarFigur = false;
    p.HarSvarsfigur = svarsfigur;
    p.Uppgiftsbeskrivning = beskrivning ? *beskrivning : QString::fromUtf8(h.beskrivning);
    p.Uppgiftstext = fråga;
    p.Lösningstext = lösning;
}

void Mall(Byte Nr, bool Kort) {
    if (EgetHuvud(Nr, Kort, kMall)) Skriv(Nr, kMall, QString(), QString());
}

// The sign of p and its size: " + "/" - " (or "+"/"-" without the blanks)
// and |p|.
QString MedTecken(long p, bool blanka = true) {
    return Txt(p > 0 ? (blanka ? " + " : "+") : (blanka ? " - " : "-"), std::labs(p));
}

// The head of a row of a function value: "f(" v ") = ".
QString Radhuvud(const QString& L, long v) { return Txt(L, "(", v, ") = "); }

}  // namespace

void frmDerivata::Nr180(Byte& Nr, bool Kort) { Mall(Nr, Kort); }
void frmDerivata::Nr181(Byte& Nr, bool Kort) { Mall(Nr, Kort); }
void frmDerivata::Nr182(Byte& Nr, bool Kort) { Mall(Nr, Kort); }
void frmDerivata::Nr183(Byte& Nr, bool Kort) { Mall(Nr, Kort); }

// ---------------------------------------------------------------------------
// Fixed test texts: a number in its general form and rounded to two
// figures, two character codes, a limit sign before a fraction.

constexpr Huvudet kNr188{70, "Testa TillGällandeTal", "", " "};

void frmDerivata::Nr188(Byte& Nr, bool Kort) {
    if (!EgetHuvud(Nr, Kort, kNr188)) return;
    Skriv(Nr, kNr188, Taltext(1.2345), Taltext(AvrundaGällande(1.2345, 2)));
}

constexpr Huvudet kNr187{70, "Test asc-tecken o Exaktlika", "", " "};

void frmDerivata::Nr187(Byte& Nr, bool Kort) {
    if (!EgetHuvud(Nr, Kort, kNr187)) return;
    Skriv(Nr, kNr187,
          Txt("asc(Ã) = ", Asc(QChar(u'Ã')), "  ", NyRad(), "asc(·) = ", Asc(QChar(u'·'))),
          QStringLiteral("Ð"));
}

constexpr Huvudet kNr186{70, "Testar lim ", "", " "};

void frmDerivata::Nr186(Byte& Nr, bool Kort) {
    if (!EgetHuvud(Nr, Kort, kNr186)) return;
    const QString t = QStringLiteral("#Í ß3x-4÷h¶# ");
    Skriv(Nr, kNr186, t, t);
}

// ---------------------------------------------------------------------------
// The average slope of a parabola through (1, y1), (x2, y2) and (-4, y3),
// the three points one of ten fixed rows; the slope is y2 - y1 over x2 - 1,
// one of ±1/4, ±1/2, ±1, ±2, ±4, exact in single precision. The answer
// figure shows the parabola, the secant and its two points.

constexpr Huvudet kNr189{70, "Dubbelarbetat in som 13 B ??? ", "CR4",
                         "Andragradsfunktion. Beräkna funktionens förändringshastighet. Intervall med negativa "
                         "x-värden.  "};

void frmDerivata::Nr189(Byte& Nr, bool Kort) {
    if (!EgetHuvud(Nr, Kort, kNr189)) return;
    // y1, x2, y2, y3 of each row.
    static constexpr long kRader[10][4] = {{1, 5, 2, 2},  {1, 3, 3, 3},  {1, 3, 2, 2},  {1, 3, 5, 5},  {1, 2, 5, 2},
                                           {5, 5, 4, -5}, {5, 3, 3, -4}, {5, 3, 4, -3}, {5, 2, 1, -2}, {5, 2, 3, -3}};
    constexpr long x1 = 1, x3 = -4;
    const long* rad = kRader[static_cast<std::size_t>(SH(1, 10) - 1)];
    const long y1 = rad[0], x2 = rad[1], y2 = rad[2], y3 = rad[3];
    // The coefficients are tenths and hundredths; read to the six figures
    // the function text shows them with, so the substituted rows and the
    // figure data write them as the function does (0,7, not the 0,6999999
    // that single precision leaves of it).
    const Figurdata kf(KoeffAndraGradTrePunkter(float(x1), float(y1), float(x2), float(y2), float(x3), float(y3)));
    const auto koefficient = [&kf](int i) { return float(AvrundaGällande(kf.Tal(i), 6)); };
    const float a = koefficient(1), b = koefficient(2), c = koefficient(3);
    const QString L = Funktionsbokstav();
    const QString F = Txt(L, "(x) = ",
                          Ekvation(a, QStringLiteral("x"), QStringLiteral("²"), b, QStringLiteral("x"), QString(), c,
                                   QString(), QString()));
    const float k = float(y2 - y1) / float(x2 - x1);
    const QString K = TalTillSträng(double(k), 2, false);
    const QString fråga = Txt("Beräkna medellutningen på grafen till funktionen ", NyRad(), "#", F, "# ", NyRad(),
                              "mellan en punkt på grafen, som har x-värdet ", x1, " och en med x-värdet ", x2, ". ",
                              "Grafen behöver inte ritas. ", NyRad());
    QString lösning = Txt("Punkternas y-värden ", NyRad());
    for (const auto& [v, y] : {std::pair{x1, y1}, std::pair{x2, y2}})
        lösning += Txt("#", Radhuvud(L, v), PolynomErsatt(false, float(v), c, b, a), "# ", NyRad(), "#", Radhuvud(L, v), y, "# ",
                       NyRad());
    lösning += Txt("Värdetabell  ", NyRad(), "#    x:        ", x1, "     ", x2, "# ", NyRad(), "#    f(x):    ", y1,
                   "     ", y2, "# ", NyRad(), "#k = (", y2, "-", y1, ")/(", x2, "-", x1, ") = ", K, "# ", NyRad(),
                   "ÓSvar: #Medellutningen är ", K, "#Ò ", "i intervallet #", x1, " æ x æ ", x2, "# ", NyRad(),
                   "(Grafens medellutning kallas funktionens ???????.) ", NyRad());
    Skriv(Nr, kNr189, fråga, lösning, true);
    Plats(Nr).FigurParameterSvar =
        Txt(x1, "£", y1, "£", x2, "£", y2, "£", x3, "£", y3, "£", Taltext(a), "£", Taltext(b), "£", Taltext(c));
}

// The coordinate system -6..6, the parabola, the secant through the two
// points and their crosses, each from the square's top left corner, where
// the position is left. Data whose two points share their x (none that
// Nr189 writes) have no secant: that line is left out.
void frmDerivata::Nr189s(Byte, const QString& Parameter, float Bredd) {
    Yta& ut = Ut();
    const float X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    const auto hörnet = [&] {
        ut.SetCurrentX(X0);
        ut.SetCurrentY(Y0);
    };
    const Figurdata f(Parameter);
    const Heltal x1 = f.TalSomHeltal(1), y1 = f.TalSomHeltal(2), x2 = f.TalSomHeltal(3), y2 = f.TalSomHeltal(4);
    const double a = f.Tal(7), b = f.Tal(8), c = f.Tal(9);
    frmUtKoordinatsystem& u = UtKoordinatsystem();
    u.Koordinatsystem(Bredd);
    hörnet();
    u.FunktionsKurva(QStringLiteral("A"), Bredd, a, b, c);
    hörnet();
    if (x2 != x1) {
        const float k = float(y2 - y1) / float(x2 - x1);
        const float m = float(y1) - k * float(x1);
        u.FunktionsKurva(QStringLiteral("L"), Bredd, k, m);
        hörnet();
    }
    u.PunktK(Bredd, x1, y1, QString(), 1, 1);
    hörnet();
    u.PunktK(Bredd, x2, y2, QString(), 1, 1);
    hörnet();
}

// ---------------------------------------------------------------------------
// The derivative of x^n, n from 3 to 9, by the power rule.

constexpr Huvudet kNr185{60, "Derivera x³ ", "CD2CF2", "Derivering av x upphöjt i ett heltal större än ett. "};

void frmDerivata::Nr185(Byte& Nr, bool Kort) {
    if (!EgetHuvud(Nr, Kort, kNr185)) return;
    const long n = SlumpaHeltal(3, 9, 0);
    const QString L = Funktionsbokstav();
    Skriv(Nr, kNr185, Txt("Bestäm ", MedPrim(L), "'(x) när ", NyRad(), "#", L, "(x) = x^", n, "»# "),
          Txt("[Exponenten gånger talet framför x (här en etta) gånger x ", "upphöjt i exponenten minus ett.] ",
              NyRad(), "ÓSvar:Ò #Ó", MedPrim(L), "'(x) = ", n, "x^", n - 1, "»Ò# ", NyRad()));
}

// ---------------------------------------------------------------------------
// The slope of a·x² at x0 by the definition: a is ±2, ±3 or ±4 and x0 is
// -4..4 without 0, so the slope 2·a·x0 is never 0. a·(x0 + h)² is
// written out as y0 + s·h + a·h².

constexpr Huvudet kNr184{60, "k i en punkt med deriv. def. ", "CR7", ""};

void frmDerivata::Nr184(Byte& Nr, bool Kort) {
    if (!EgetHuvud(Nr, Kort, kNr184)) return;
    const long a = SlumpaHeltal(-4, 4, -1, 0, 1);
    const long x0 = SlumpaHeltal(-4, 4, 0);
    const long y0 = a * x0 * x0, s = 2 * a * x0;
    const QString L = Funktionsbokstav();
    const QString fråga = Txt("Bestäm, med hjälp av derivatans definition, lutningen på kurvan ", NyRad(), "#", L,
                              "(x) = ", a, "x^2»", "#", NyRad(), " i den punkt på kurvan där x-koordinaten #x = ", x0,
                              ".# ", NyRad());
    const QString lösning = Txt(
        "Punktens y-koordinat blir #", a, "·", Parentes(x0), "^2» = ", y0, ". #", NyRad(),
        "Punkten är alltså (", x0, ",", y0, "). ", NyRad(),
        "En punkt nära den första med x-koordinaten #x = ", x0, " + h# har y-koordinaten ", NyRad(),
        "#", a, "·(", x0, " + h)^2» =# # ", y0, MedTecken(s), "h", MedTecken(a), "h^2»# ", NyRad(),
        "Andra punkten är alltså ", NyRad(), "#(", x0, " + h , ", y0, MedTecken(s), "h", MedTecken(a), "h^2» ", ")# ",
        NyRad(),
        "Medellutningen mellan dem ", NyRad(),
        Txt("#k = ß", y0, MedTecken(s, false), "h", MedTecken(a, false), "h^2»-", Parentes(y0), "÷", x0, " + h -",
            Parentes(x0), "¶ ", " =# ", "#ß", s, "h", MedTecken(a, false), "h^2»", "÷", "h", "¶ ", " =# ", "#ß",
            "h·(", s, MedTecken(a, false), "h)", "÷", "h", "¶#", "=# ", s, MedTecken(a, false), "h.# ", NyRad()),
        "När punkterna kommer ´´oändligt nära´´ varandra (h går mot noll) blir lutningen ", s, ". ", NyRad(),
        "ÓSvar:Ò #ÓLutningen (k) = ", s, "Ò# ", NyRad());
    const QString beskrivning = Txt("Beräkning av lutningen i en bestämd punkt på en andragradskurva genom ",
                                    "användande av derivatans definition. ", NyRad(),
                                    "Enbart x²-term med ibland negativ koefficient.  ");
    Skriv(Nr, kNr184, fråga, lösning, false, &beskrivning);
}

// ---------------------------------------------------------------------------
// Type 14's rate of change in a first form: the four terms are drawn once,
// so the x³ coefficient may be 0 and the function of second degree; the
// interval lies in -4..6. Every value is whole: y2 - y1 is a multiple of
// x2 - x1 for whole coefficients.

constexpr Huvudet kNr190{60, "3:e grad. ????? i intervall? ", "CR7",
                         "Bestäm ??? i ett intervall på en tredjegradsfunktion (enstaka gånger andragradare).  "};

void frmDerivata::Nr190(Byte& Nr, bool Kort) {
    if (!EgetHuvud(Nr, Kort, kNr190)) return;
    Kubik p;
    const QString ordning = SlumpaSiffror(4, false);
    for (std::size_t i = 0; i < 4; ++i) p.e[i] = ordning.at(static_cast<qsizetype>(i)).digitValue() - 1;
    p.c[0] = SlumpaHeltal(-3, 3, 4);
    p.c[1] = SlumpaHeltal(-3, 3, double(p.c[0]));
    p.c[2] = SlumpaHeltal(-3, 3, double(p.c[0]), double(p.c[1]));
    p.c[3] = SlumpaHeltal(-3, 3, double(p.c[0]), double(p.c[1]), double(p.c[2]));
    const long x1 = SlumpaHeltal(-4, 2, 3);
    const long x2 = x1 + SlumpaHeltal(1, 4, 5);
    const QString L = Funktionsbokstav();
    const long y1 = p.Värde(x1), y2 = p.Värde(x2), dx = x2 - x1, dy = y2 - y1, k = dy / dx;
    const QString fråga = Txt("Bestäm ????? på funktionen ", NyRad(), "#", L, "(x) =", p.Text(), "#", NyRad(),
                              "i intervallet #", x1, " æ x æ ", x2, "# ", NyRad());
    // The term values as a sum, when more than one of them is not 0.
    const auto värderad = [&](long x) {
        int ickeNoll = 0;
        for (const long t : p.Termer(x)) ickeNoll += t != 0;
        return ickeNoll > 1 ? Txt("#", Radhuvud(L, x), Summa(p.Termer(x)), "#", NyRad()) : NyRad();
    };
    QString lösning = Txt("Funktionsvärde för x = ", x1, " ", NyRad(), "#", Radhuvud(L, x1), p.Insatt(x1), "#", NyRad(),
                          värderad(x1), Radhuvud(L, x1), y1, NyRad(), "Funktionsvärde för x = ", x2, " ", NyRad(), NyRad(),
                          "#", Radhuvud(L, x2), p.Insatt(x2), "#", NyRad(), värderad(x2), "#", Radhuvud(L, x2), y2, "# ", NyRad(),
                          "(???????  är k för talparen med ....) ", NyRad(), "k-formeln ger ", NyRad(), " #k = ß", y2,
                          " - ", Parentes(y1), "÷", x2, " - ", Parentes(x1), "¶# ");
    if (y1 < 0 || x1 < 0) lösning += Txt(" = #ß", y2, Utan(y1), "÷", x2, Utan(x1), "¶# ");
    lösning += Txt("= #ß", dy, "÷", dx, "¶# ", NyRad(), NyRad(), "ÓSvar:Ò #Ó???? = ", k, "Ò#", NyRad());
    Skriv(Nr, kNr190, fråga, lösning);
}

}  // namespace zok
