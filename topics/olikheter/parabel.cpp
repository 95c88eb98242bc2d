// A line against a parabola: the band between the graphs over the interval
// between their intersections (28, 30) and one of three regions bounded by
// both graphs (29). All coefficients are whole tenths held in singles.

#include "topics/olikheter/olikheter.h"
#include "topics/olikheter/olikheter_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "core/yta.h"

#include <algorithm>
#include <cmath>

namespace zok {

using olikheter::kNivåer;

namespace {

// The line y = k·x + m and the parabola y = A·x² + B·x + C with their
// intersections xL < xR (when they cut each other).
struct LinjeParabel {
    Enkel k = 0, m = 0, A = 0, B = 0, C = 0;
    Enkel xL = 0, xR = 0, yL = 0, yR = 0;
    bool skär = false;

    void Skärningar() {
        const Enkel u = (k - B) / (2.f * A), q = (C - m) / A;
        const Enkel u2 = u * u;
        skär = u2 > q;
        if (u2 - q >= 0) {
            const Enkel s = std::sqrt(u2 - q);
            xR = u + s;
            yR = xR * k + m;
            xL = u - s;
            yL = xL * k + m;
        }
    }
    Enkel Linje(Enkel x) const { return k * x + m; }
    Enkel Parabel(Enkel x) const { return A * x * x + B * x + C; }

    static LinjeParabel FrånData(const QString& Parameter) {
        const Figurdata d(Parameter);
        LinjeParabel p;
        p.k = static_cast<Enkel>(d.Tal(1)) / 10.f;
        p.m = static_cast<Enkel>(d.Tal(2)) / 10.f;
        p.A = static_cast<Enkel>(d.Tal(4)) / 10.f;
        p.B = static_cast<Enkel>(d.Tal(5)) / 10.f;
        p.C = static_cast<Enkel>(d.Tal(6)) / 10.f;
        p.Skärningar();
        return p;
    }
};

// The draw of 28-30 in tenths, repeated as a whole until both intersections
// lie inside the window more than 2 apart and the graphs lie more than 3
// apart at x = 0.
struct Parabeldrag {
    long k10, m10, A10, B10, C10;
    LinjeParabel p;
};

Parabeldrag DraParabel() {
    Parabeldrag d;
    for (;;) {
        d.k10 = SH(6, 11, 0, 10);
        if (SH(1, 2) == 1) d.k10 = -d.k10;
        d.m10 = SH(11, 33, d.k10, -d.k10);
        if (SH(1, 2) == 1) d.m10 = -d.m10;
        d.A10 = SH(3, 12, 10);
        if (SH(1, 2) == 1) d.A10 = -d.A10;
        d.B10 = SH(2, 19, 10);
        if (SH(1, 2) == 1) d.B10 = -d.B10;
        d.C10 = SH(15, 40, 10, 20, 30);
        if (SH(1, 2) == 1) d.C10 = -d.C10;
        LinjeParabel& p = d.p;
        p = {};
        p.k = static_cast<Enkel>(d.k10) / 10.f;
        p.m = static_cast<Enkel>(d.m10) / 10.f;
        p.A = static_cast<Enkel>(d.A10) / 10.f;
        p.B = static_cast<Enkel>(d.B10) / 10.f;
        p.C = static_cast<Enkel>(d.C10) / 10.f;
        p.Skärningar();
        if (p.skär && std::fabs(p.xL) < 5 && std::fabs(p.xR) < 5 && std::fabs(p.yL) < 5 && std::fabs(p.yR) < 5 &&
            p.xR - p.xL > 2 && std::fabs(p.m - p.C) > 3)
            return d;
    }
}

// " - 1,5" or " + 1,5": the sign of a term and its size as a single's text.
QString Term(Enkel v) { return Txt(v < 0 ? " - " : " + ", Taltext(std::fabs(v))); }

QString EL(const LinjeParabel& p) { return Txt(Taltext(p.k), "x", Term(p.m)); }
QString EP(const LinjeParabel& p) { return Txt(Taltext(p.A), "x²", Term(p.B), "x", Term(p.C)); }

QString Data(const Parabeldrag& d, const QString& tredje) {
    return Txt(d.k10, "£", d.m10, "£", tredje, "£", d.A10, "£", d.B10, "£", d.C10);
}

QString Intervall(const LinjeParabel& p) {
    return Txt("#Ó", TalTillSträng(p.xL, 1, true), " < x < ", TalTillSträng(p.xR, 1, true), "Ò# ");
}

// The band between the graphs over the interval between the intersections:
// the line lies above the parabola there exactly when A > 0.
QString Band(const LinjeParabel& p) {
    return p.A > 0 ? Txt("#Ó", EP(p), " < y < ", EL(p), "Ò# ") : Txt("#Ó", EL(p), " < y < ", EP(p), "Ò# ");
}

void SkrivParabel(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, const QString& data) {
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
    Uppgiftsplats& u = Plats(Nr);
    u.FigurParameter = data;
    u.FigurParameterSvar = data;
}

}  // namespace

constexpr const char* kParabelbeskrivning =
    "Lös grafiskt olikhet av typen #kx + m < Ax² + Bx + C# eller #kx + m > Ax² + Bx + C#. Alla konstanter är "
    "positiva eller negativa decimalkommatal. ";

constexpr Uppgiftshuvud kNr28{
    .version = 171210,
    .rubrik = "Markera i figur kx+m < y < Ax²+Bx+C ",
    .sökmärken = Sök(kNivåer, 7, "c"),
    .beskrivning = kParabelbeskrivning,
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const Parabeldrag d = DraParabel();
    const LinjeParabel& p = d.p;
    const bool över = p.A > 0;
    const QString S = över ? QStringLiteral(" > ") : QStringLiteral(" < ");
    const QString fråga = Txt("Graferna till #y = ", EL(p), "# och #y = ", EP(p), "# är ritade.", NyRad(),
                              "ÓA/Ò Skriv en olikhet som anger vilket området som markerats ", NyRad(),
                              "ÓB/Ò Uppskatta ur figuren lösningen till din olikhet. ", NyRad());
    const QString A = Txt("#ÓA/ ", EL(p), S, EP(p), "Ò# ", NyRad());
    const QString lösning =
        Txt(A, "ÓB/Ò Olikheten gäller för x-värden mellan skärningspunkterna d.v.s. avläst svar: ", NyRad(),
            Intervall(p), NyRad());
    // The short answer: the A/ and B/ rows of the worked solution.
    const QString svar = Txt(A, "ÓB/Ò ", Intervall(p), NyRad());
    SkrivParabel(Nr, fråga, lösning, svar, Data(d, över ? QStringLiteral("False") : QStringLiteral("True")));
}

constexpr Uppgiftshuvud kNr29{
    .version = 171210,
    .rubrik = "Lös grafiskt kx + m < Ax² + Bx + C ",
    .sökmärken = Sök(kNivåer, 7, "c"),
    .beskrivning = kParabelbeskrivning,
    .harFigur = true,
    .harSvarsfigur = true,
};

namespace {

QString G(const LinjeParabel& p) { return p.m <= p.C ? QStringLiteral("255") : QStringLiteral("0"); }
QString YL(const LinjeParabel& p) { return Txt("#y = ", EL(p), "# "); }
QString YP(const LinjeParabel& p) { return Txt("#y = ", EP(p), "# "); }

// The region of kind V as inequalities: above both graphs (1, 4), above at
// least one of them (2), between them (3).
QString Region(const LinjeParabel& p, int V) {
    const QString l = EL(p), q = EP(p);
    switch (V) {
    case 2: return Txt("#Óy > ", l, "Ò# eller #Óy > ", q, "Ò# ");
    case 3: return Txt("#Ó", l, " < y < ", q, "Ò# eller #Ó", q, " < y < ", l, "Ò# ");
    default: return Txt("#Óy > ", l, "Ò# och #Óy > ", q, "Ò# ");
    }
}

}  // namespace

void frmOlikheter::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const Parabeldrag d = DraParabel();
    const LinjeParabel& p = d.p;
    const int V = SH(1, 4);
    const QString fråga =
        Txt("Graferna till", YL(p), " och ", YP(p), " är ritade.",
            "Skriv en eller flera olikheter så att den eller de tillsammans anger vilket eller vilka område som "
            "markerats. ",
            NyRad(), "Skärningspunkternas x-koordinater är ", TalTillSträng(p.xL, 1, true), " och ",
            TalTillSträng(p.xR, 1, true), ". ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", Region(p, V), NyRad());
    SkrivParabel(Nr, fråga, svar, svar, Txt(Data(d, G(p)), "£", V));
}

constexpr Uppgiftshuvud kNr30{
    .version = 171210,
    .rubrik = "Lös grafiskt kx + m < Ax² + Bx + C ",
    .sökmärken = Sök(kNivåer, 7, "c"),
    .beskrivning = kParabelbeskrivning,
    // The question speaks of a marked region: the band is drawn in the
    // question figure and again on the answer sheet.
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const Parabeldrag d = DraParabel();
    const LinjeParabel& p = d.p;
    // A coordinate in (-0,05; 0) is written 0,0 (the text procedure drops
    // the sign of a number that rounds to zero).
    const QString fråga = Txt("Graferna till", YL(p), " och ", YP(p), " är ritade.",
                              "Skriv en olikhet som beskriver vilket området som markerats ", NyRad(),
                              "X1 = ", TalTillSträng(p.xR, 1, true), NyRad(), "y1 = ", TalTillSträng(p.yR, 1, true),
                              NyRad(), "X2 = ", TalTillSträng(p.xL, 1, true), NyRad(),
                              "y2 = ", TalTillSträng(p.yL, 1, true), NyRad());
    const QString svar = Txt("ÓSvar:Ò ", Band(p), "där ", Intervall(p), NyRad());
    SkrivParabel(Nr, fråga, svar, svar, Data(d, G(p)));
}

// --- Figures -------------------------------------------------------------------

namespace {

// The coordinate system, the line and the parabola; the corner and
// DrawWidth 1 given back when it goes.
struct Parabelfigur {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const float Bredd;
    LinjeParabel p;
    Parabelfigur(const QString& Parameter, float b) : Bredd(b), p(LinjeParabel::FrånData(Parameter)) {
        olikheter::Koordinatsystemet(Bredd);
        olikheter::Linjen(Bredd, p.k, p.m);
        UtKoordinatsystem().FunktionsKurva(QStringLiteral("A"), Bredd, p.A, p.B, p.C);
        ut.SetCurrentX(x0);
        ut.SetCurrentY(y0);
    }
    ~Parabelfigur() {
        ut.SetDrawWidth(1);
        ut.SetCurrentX(x0);
        ut.SetCurrentY(y0);
    }
    // The band between the graphs strictly between the intersections.
    int Band() const {
        return olikheter::Skraffera(Bredd, [this](Enkel x) -> std::optional<std::pair<Enkel, Enkel>> {
            if (!(p.xL < x && x < p.xR)) return std::nullopt;
            return std::pair(p.Linje(x), p.Parabel(x));
        });
    }
    // The region of kind V across the whole window.
    void Region(int V) const {
        if (V < 1 || V > 4) return;
        olikheter::Skraffera(Bredd, [this, V](Enkel x) -> std::optional<std::pair<Enkel, Enkel>> {
            const Enkel yl = p.Linje(x), yp = p.Parabel(x);
            switch (V) {
            case 2: return std::pair(std::min(yl, yp), 6.f);
            case 3: return std::pair(yl, yp);
            default: return std::pair(std::max(yl, yp), 6.f);
            }
        });
    }
};

}  // namespace

void frmOlikheter::Nr28f(Byte, const QString& Parameter, float Bredd) { Parabelfigur(Parameter, Bredd).Band(); }
void frmOlikheter::Nr28s(Byte, const QString& Parameter, float Bredd) { Parabelfigur(Parameter, Bredd).Band(); }

void frmOlikheter::Nr29f(Byte, const QString& Parameter, float Bredd) {
    Parabelfigur(Parameter, Bredd).Region(Figurdata(Parameter).TalSomByte(7));
}
// The answer shows the region that the question marked, with its inequalities.
void frmOlikheter::Nr29s(Byte, const QString& Parameter, float Bredd) {
    Parabelfigur(Parameter, Bredd).Region(Figurdata(Parameter).TalSomByte(7));
}

void frmOlikheter::Nr30F(Byte, const QString& Parameter, float Bredd) { Parabelfigur(Parameter, Bredd).Band(); }
void frmOlikheter::Nr30s(Byte, const QString& Parameter, float Bredd) { Parabelfigur(Parameter, Bredd).Band(); }

}  // namespace zok
