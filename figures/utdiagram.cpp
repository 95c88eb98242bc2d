#include "figures/utdiagram.h"

#include "figures/utdiagram_intern.h"

#include "core/falt.h"
#include "core/fel.h"
#include "core/figurskala.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "core/win1252.h"
#include "core/yta.h"
#include "typeset/skrivord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace zok {

namespace diagramdetalj {

double Kvot(double täljare, double nämnare) {
    if (nämnare == 0) throw DivisionMedNoll();
    return täljare / nämnare;
}

// The width of a chart: 0 means 4500.
Heltal Diagrambredd(double BreddIn) {
    const Heltal B = CInt(BreddIn);
    return B == 0 ? Heltal{4500} : B;
}

// Whether the scale line for the value v is one of the bold, numbered ones:
// the whole number nearest to v / steg is a multiple of the steps per bold
// step, counted from the value 0.
bool ÄrFetLinje(float v, float steg, float bold) {
    const double k = std::fabs(static_cast<double>(CInt(static_cast<double>(bold / steg))));
    if (k == 0) return false;
    const double q = std::nearbyint(static_cast<double>(v / steg));
    return std::fmod(q, k) == 0;
}

// The decimals a scale step needs (0.5 -> 1, 0.02 -> 2, 200 -> 0).
int StegDecimaler(double steg) {
    double t = std::fabs(steg);
    int d = 0;
    while (d < 20 && std::fabs(t - std::nearbyint(t)) > 1e-4 * t) {
        t *= 10;
        ++d;
    }
    return d;
}

// The number of a y scale line: the value snapped to the decimals of the
// step (a sum of singles such as -0.5 + 5 * 0.1 is not quite 0), written
// with at most seven significant digits.
QString YSkaltal(double v, double steg) { return Taltext(CSng(Avrundat(v, StegDecimaler(steg)))); }

// The number of an x scale line: three decimals, more when the step needs them.
QString XSkaltal(double v, double steg) {
    return TalTillSträng(v, std::max(3, StegDecimaler(steg)), false);
}

// The longest beginning of a text that is at most w wide (the whole text
// when it fits; empty when not even its first character does).
QString Beskuren(const Yta& ut, const QString& text, double w) {
    if (ut.TextWidth(text) <= w) return text;
    QString del;
    for (int i = 1; i <= text.size(); ++i) {
        const QString längre = del + TeckenNummer(i, text);
        if (ut.TextWidth(längre) > w) break;
        del = längre;
    }
    return del;
}

Heltal Kategoribredd(const Yta& ut, Heltal B, bool SkrynklaX, int n) {
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal start = CInt(x0 + (SkrynklaX ? 0.2 : 0.15) * B), slut = CInt(x0 + 0.90 * B);
    return CInt(static_cast<double>(Minus16(slut, start)) / n);
}

double Linjetextstorlek(Yta& ut, const QString& text, double w, Heltal B, double höjd) {
    Byte minst = CByte(15.0 * B / 9000);
    if (minst < 7) minst = 5;
    int storlek = 12;
    do {
        --storlek;
        ut.SetFontSize(storlek);
    } while (!((ut.TextWidth(text) < w && ut.TextHeight(text) <= höjd) || storlek < minst));
    return storlek;
}

ArialMått::ArialMått(Yta& ut) : m_ut(ut), m_typsnitt(ut.FontName()), m_storlek(ut.FontSize()), m_fet(ut.FontBold()) {
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
}

ArialMått::~ArialMått() {
    m_ut.SetFontName(m_typsnitt);
    m_ut.SetFontSize(m_storlek);
    m_ut.SetFontBold(m_fet);
}

void SkrivVid(Yta& ut, double x, double y, const QString& text) {
    ut.SetCurrentX(x);
    ut.SetCurrentY(y);
    ut.Print(text);
}

// A marked-up word whose type face and size are given back afterwards (a
// bold state switched on in the word stays on).
void SkrivMärktOrd(Yta& ut, double x, double y, const QString& ord) {
    const QString typsnitt = ut.FontName();
    const float storlek = ut.FontSize();
    SkrivOrd(CInt(x), CInt(y), ord);
    ut.SetFontName(typsnitt);
    ut.SetFontSize(storlek);
}


// The axes of the chart frame with their arrowheads and the zigzags of
// broken axes, at the current line width; the y axis's tip `ned` lower than
// 0.03 B from the top.
void RitaAxlar(Yta& ut, const Ram& r, bool SkrynklaX, bool SkrynklaY, Byte axelbredd, double ned) {
    ut.SetDrawWidth(axelbredd);
    ut.Line(CInt(r.X(0.15)), CInt(r.Y(SkrynklaY ? 0.80 : 0.85)), r.X(0.15), r.Y(0.03) + ned);
    ut.LineTill(r.X(0.13), r.Y(0.09) + ned);
    ut.Line(r.X(0.17), r.Y(0.08) + ned, r.X(0.15), r.Y(0.03) + ned);
    ut.SetDrawWidth(axelbredd);
    ut.Line(CInt(r.X(SkrynklaX ? 0.20 : 0.15)), CInt(r.Y(0.85)), r.X(0.97), r.Y(0.85));
    ut.LineTill(r.X(0.91), r.Y(0.83));
    ut.Line(r.X(0.91), r.Y(0.87), r.X(0.97), r.Y(0.85));
    if (SkrynklaY) {
        ut.Line(r.X(0.15), r.Y(0.85), r.X(0.12), r.Y(0.84));
        ut.LineTill(r.X(0.18), r.Y(0.82));
        ut.LineTill(r.X(0.15), r.Y(0.80));
    }
    if (SkrynklaX) {
        ut.Line(r.X(0.15), r.Y(0.85), r.X(0.1673), r.Y(0.90));
        ut.LineTill(r.X(0.1777), r.Y(0.80));
        ut.LineTill(r.X(0.20), r.Y(0.85));
    }
}

// The axes of the older charts, which reach the edges of the figure square.
void RitaÄldreAxlar(Yta& ut, const Ram& r, bool SkrynklaX, bool SkrynklaY) {
    ut.Line(r.X(0.15), r.Y(SkrynklaY ? 0.75 : 0.85), r.X(0.15), r.Y(0));
    ut.Line(r.X(0.15), r.Y(0), r.X(0.13), r.Y(0.06));
    ut.Line(r.X(0.17), r.Y(0.06), r.X(0.15), r.Y(0));
    ut.Line(r.X(SkrynklaX ? 0.20 : 0.15), r.Y(0.85), r.X(1), r.Y(0.85));
    ut.Line(r.X(1), r.Y(0.85), r.X(0.94), r.Y(0.83));
    ut.Line(r.X(0.94), r.Y(0.87), r.X(1), r.Y(0.85));
    if (SkrynklaY) {
        ut.Line(r.X(0.15), r.Y(0.85), r.X(0.15), r.Y(0.80));
        ut.LineTill(r.X(0.10), r.Y(0.7833));
        ut.LineTill(r.X(0.20), r.Y(0.7666));
        ut.LineTill(r.X(0.15), r.Y(0.75));
    }
    if (SkrynklaX) {
        ut.Line(r.X(0.15), r.Y(0.85), r.X(0.1673), r.Y(0.80));
        ut.LineTill(r.X(0.1777), r.Y(0.90));
        ut.LineTill(r.X(0.20), r.Y(0.85));
    }
}


ÄldreSkala VäljÄldreSkala(float lo, float hi, bool uppåtTillHeltal) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) throw Överflöde();
    if (!(hi > lo)) hi = lo + 1;
    if (!(hi > lo)) hi = std::nextafter(lo, std::numeric_limits<float>::infinity());
    ÄldreSkala s;
    float r = hi - lo;
    if (!std::isfinite(r)) throw Överflöde();
    while (r < 10) {
        r *= 10;
        --s.e;
    }
    while (r >= 100) {
        r /= 10;
        ++s.e;
    }
    s.lo = s.Enheter(lo);
    s.hi = s.Enheter(hi);
    const float c = r / 18;
    if (c <= 1.5f) {
        s.d = 1, s.g = 5;
    } else if (c <= 2.5f) {
        s.d = 2, s.g = 4;
    } else if (c <= 7.5f) {
        s.d = 5, s.g = 4;
    } else {
        s.d = 10, s.g = 5;
    }
    const auto helaSteg = [&s](double v) { return std::fmod(std::fabs(v), static_cast<double>(s.d)) == 0; };
    double a = CLng(std::floor(static_cast<double>(s.lo)));
    while (!helaSteg(a)) a -= 1;
    double z = uppåtTillHeltal ? CLng(std::ceil(static_cast<double>(s.hi))) : CLng(static_cast<double>(s.hi));
    while (!helaSteg(z)) z += 1;
    s.a = CSng(a);
    s.z = CSng(z);
    s.N = CInt(static_cast<double>((s.z - s.a) / s.d));
    return s;
}

// The scale number of the older charts: a + i d units, back in the given
// values' size, with the decimals the power of ten needs.
QString ÄldreSkaltal(const ÄldreSkala& s, int i) {
    const double tio = std::pow(10.0, s.e);
    const double v = static_cast<double>(s.a) * tio + i * static_cast<double>(s.d) * tio;
    return TalTillSträng(v, s.e < 0 ? -s.e : 0, false);
}


ÄldreRam RitaÄldreStapelram(Yta& ut, double BreddIn, bool SkrynklaX, bool SkrynklaY, double MinY,
                            const std::vector<float>& värden) {
    ÄldreRam ram;
    const Heltal B = Diagrambredd(BreddIn);
    ram.r = {static_cast<double>(CInt(ut.CurrentX())), static_cast<double>(CInt(ut.CurrentY())),
             static_cast<double>(B)};
    ram.k = B / 9000.0;
    const Ram& r = ram.r;
    const double wa = B >= 4500 ? 5 * ram.k : 2;
    ut.SetDrawWidth(wa);
    ut.SetFontName(QStringLiteral("Times New Roman"));
    RitaÄldreAxlar(ut, r, SkrynklaX, SkrynklaY);

    const float s0 = SkrynklaY ? CSng(MinY) : 0.0f;
    float m = 0;
    for (float v : värden) m = std::max(m, v);
    ram.skala = VäljÄldreSkala(s0, m);
    const ÄldreSkala& s = ram.skala;
    for (float v : värden) ram.värden.push_back(s.Enheter(v));

    ram.Ys = CInt(r.Y(SkrynklaY ? 0.73 : 0.85));
    ram.Ye = CInt(r.Y(0.1));
    ram.t = CInt(Kvot(Minus16(ram.Ys, ram.Ye), s.N));
    ram.f = CInt(Kvot(Minus16(ram.Ys, ram.Ye), static_cast<double>(s.z - s.a)));

    const double tunn = B >= 4500 ? 2 * ram.k : 1;
    const double förskjutning = CInt(static_cast<double>(s.a / s.d));
    ut.SetFontSize(ram.k * 20);
    for (int i = 0; i <= s.N; ++i) {
        const double y = ram.Ys - static_cast<double>(i) * ram.t;
        const bool fet = std::fmod(std::fabs(i + förskjutning), static_cast<double>(s.g)) == 0;
        ut.SetDrawWidth(fet ? 2 * tunn : tunn);
        ut.Line(r.X(0.16), y, r.X(0.14), y);
        if (fet) {
            const QString tal = ÄldreSkaltal(s, i);
            SkrivVid(ut, r.X(0.13) - ut.TextWidth(tal), y - ut.TextHeight(tal) / 2, tal);
        }
    }
    return ram;
}

// The axis texts and the heading of the older bar and stick charts.
void ÄldreTexter(Yta& ut, const Ram& r, const QString& Rubrik, const QString& XText,
                 const QString& YText) {
    ut.SetFontSize(r.B / 9000 * 25);
    SkrivVid(ut, r.X(1) - ut.TextWidth(XText), r.Y(0.91), XText);
    SkrivVid(ut, r.X(0.19), r.y0, YText);
    ut.SetFontBold(true);
    SkrivVid(ut, r.X(1) - ut.TextWidth(Rubrik), r.y0, Rubrik);
    ut.SetFontBold(false);
    ut.SetCurrentX(r.x0);
    ut.SetCurrentY(r.y0);
}

QString SomText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

std::unique_ptr<frmUtDiagram>& Fönstret() {
    static std::unique_ptr<frmUtDiagram> f;
    return f;
}

}  // namespace diagramdetalj

using namespace diagramdetalj;

frmUtDiagram& UtDiagram() {
    auto& f = Fönstret();
    if (!f) f = std::make_unique<frmUtDiagram>();
    return *f;
}

void StängUtDiagram() { Fönstret().reset(); }

// ---------------------------------------------------------------------------
// Values without drawing
// ---------------------------------------------------------------------------

Byte frmUtDiagram::MedianKvartiler(double AntalIn, const QString& ÖnskatIn) const {
    const int N = CByte(AntalIn);
    const int k = N / 4;
    int p[6];   // M1, M2, KN1, KN2, KÖ1, KÖ2
    switch (N % 4) {
    case 1: p[0] = p[1] = 2 * k + 1, p[2] = p[3] = k + 1, p[4] = p[5] = 3 * k + 1; break;
    case 2: p[0] = 2 * k + 1, p[1] = 2 * k + 2, p[2] = p[3] = k + 1, p[4] = p[5] = 3 * k + 2; break;
    case 3: p[0] = p[1] = 2 * k + 2, p[2] = k + 1, p[3] = k + 2, p[4] = 3 * k + 2, p[5] = 3 * k + 3; break;
    default: p[0] = 2 * k, p[1] = 2 * k + 1, p[2] = k, p[3] = k + 1, p[4] = 3 * k, p[5] = 3 * k + 1; break;
    }
    static const char16_t* const nycklar[6] = {u"M1", u"M2", u"KN1", u"KN2", u"KÖ1", u"KÖ2"};
    for (int i = 0; i < 6; ++i)
        if (ÖnskatIn == QStringView(nycklar[i])) return TillByte(p[i]);
    return 0;
}

QString frmUtDiagram::SorteraTalRadda(const QString& StrIn, bool StörstSistIn) const {
    Fält<QString, 1, 30> celler;
    const int n = static_cast<int>(StrIn.size());
    for (int i = 1; i <= n; ++i) celler[i] = TeckenPå(StrIn, i);
    const auto kod = [](const QString& c) { return c.isEmpty() ? -1 : Asc(c.front()); };
    for (int pass = 1; pass <= n; ++pass)
        for (int i = 1; i <= n - 1; ++i) {
            const int a = kod(celler[i]), b = kod(celler[i + 1]);
            if (StörstSistIn ? a > b : a < b) std::swap(celler[i], celler[i + 1]);
        }
    QString ut;
    for (int i = 1; i <= n; ++i) ut += celler[i];
    return ut;
}

QString frmUtDiagram::GeSkalochMod(double MinIn, double MaxIn) {
    m_spår.Rader.clear();
    m_spår.CurrentY = 2000;
    m_spår.FontName = QStringLiteral("arial");
    m_spår.FontSize = 8;
    ++m_spår.Rensningar;

    float Min = CSng(MinIn), Max = CSng(MaxIn);
    if (!std::isfinite(Min) || !std::isfinite(Max)) throw Överflöde();
    // An empty or reversed range would never reach 15 below: one unit up.
    if (!(Max > Min)) Max = Min + 1;
    if (!(Max > Min)) Max = std::nextafter(Min, std::numeric_limits<float>::infinity());
    float D = Max - Min;
    if (!std::isfinite(D)) throw Överflöde();
    int n = 0;
    while (D < 15) {
        D *= 10;
        ++n;
    }
    while (D >= 150) {
        D /= 10;
        --n;
    }
    const float p = static_cast<float>(std::pow(10.0, -n));
    float steg, bold;
    if (D < 30) {
        steg = p, bold = 5 * p;
    } else if (D < 60) {
        steg = 2 * p, bold = 10 * p;
    } else {
        steg = 5 * p, bold = 20 * p;
    }
    float q = Min / steg;
    if (q - std::floor(q) > 0.0001f) Min = std::floor(q) * steg;
    q = Max / steg;
    if (q - std::floor(q) > 0.0001f) Max = std::floor(q) * steg + steg;
    return Taltext(Min) + kSkiljetecken + Taltext(Max) + kSkiljetecken + Taltext(steg) +
           kSkiljetecken + Taltext(bold);
}

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

void frmUtDiagram::Tabell(double BreddIn, double AntalKolumnerIn, double AntalRaderIn,
                          bool RitaTabellIn, double ÖnskKolIn, double ÖnskRadIn,
                          const QString& TextIn, const std::vector<double>& LägeIn,
                          double ValdFontsizeIn) {
    Yta& ut = Ut();
    const Heltal B = CInt(BreddIn);
    if (B <= 0) return;   // no room for a table
    const double s = B / 9000.0;
    const Byte kolumner = CByte(AntalKolumnerIn);
    const Byte R = CByte(AntalRaderIn);
    const Heltal X0 = CInt(ut.CurrentX());
    const Heltal Y0 = CInt(ut.CurrentY());
    // Columns 0, 9 and 10 start at the left edge.
    Fält<Byte, 0, 10> läge;
    for (std::size_t c = 0; c < std::min<std::size_t>(LägeIn.size(), 8); ++c)
        läge[static_cast<long>(c) + 1] = CByte(LägeIn[c]);

    const Heltal förraStorlek = CInt(ut.FontSize());
    ut.SetFontSize(CByte(ValdFontsizeIn) * s);
    ut.SetFontName(QStringLiteral("Times new roman"));

    const Heltal T = CInt(Y0 + 0.02 * B + Kvot(0.6 * B, R));
    const Heltal U = CInt(T + 0.98 * B - 1.6 * B / R);
    const Heltal V = CInt(X0 + 0.98 * B);
    const Heltal W = Minus16(V, X0);
    const Heltal h = CInt(static_cast<double>(Minus16(U, T)) / R);

    if (RitaTabellIn) {
        ut.SetDrawWidth(2);
        ut.Line(X0, T, X0, U);
        ut.LineTill(V, U);
        ut.LineTill(V, T);
        ut.LineTill(X0, T);
        ut.SetDrawWidth(1);
        for (int c = 1; c <= kolumner; ++c) {
            const double x = X0 + W * static_cast<double>(läge[c]) / 100;
            ut.Line(x, T, x, U);
        }
        for (int r = 1; r <= R; ++r) {
            const double y = T + static_cast<double>(r) * h;
            ut.Line(X0, y, V, y);
        }
    }

    SkrivVid(ut, X0 + W * static_cast<double>(läge[CByte(ÖnskKolIn)]) / 100 + 0.008 * B,
             T + CByte(ÖnskRadIn) * static_cast<double>(h) - ut.TextHeight(QStringLiteral("H")), TextIn);
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
    ut.SetFontSize(förraStorlek);
}

void frmUtDiagram::AvPrickningsTabell(double BreddIn, double AntalKolIn, const QString& Rub1In,
                                      const QString& Rub2In, const QString& Rub3In,
                                      const QString& Rub4In, const QString& Rub5In,
                                      const QString& RubNereIn, const QString& NamnDataIn,
                                      const QString& AntDataIn, double VisaRubrikIn,
                                      double VisaDataIn, const QString& Under2In,
                                      const QString& Under3In, const QString& Under4In,
                                      const QString& Under5In, double Lod2In, double Lod3In,
                                      double Lod4In, double Lod5In) {
    Yta& ut = Ut();
    m_läge.Bredd = CInt(BreddIn);
    const Heltal B = m_läge.Bredd;
    if (B <= 0) return;   // no room for a table
    const double s = B / 9000.0;
    const Byte kol = CByte(AntalKolIn);
    const Byte visaRubrik = CByte(VisaRubrikIn);
    const Byte visaData = CByte(VisaDataIn);
    const Heltal X0 = CInt(ut.CurrentX());
    const Heltal Y0 = CInt(ut.CurrentY());

    // Names and counts; names beyond the tenth are not read, a missing count is 0.
    QStringList namn = NamnDataIn.split(kSkiljetecken);
    if (namn.size() > 10) namn.resize(10);
    const QStringList antalText = AntDataIn.split(kSkiljetecken);
    const int n = static_cast<int>(namn.size());
    std::vector<double> antal(static_cast<std::size_t>(n), 0.0);
    for (int k = 0; k < n && k < antalText.size(); ++k)
        antal[static_cast<std::size_t>(k)] = LäsTal(antalText[k]);

    const Heltal xL = CInt(X0 + 0.05 * B);
    const Heltal xR = CInt(X0 + 0.95 * B);
    const Heltal x2 = CInt(X0 + B * Lod2In);
    const Heltal x3 = CInt(X0 + B * Lod3In);
    const Heltal x4 = CInt(X0 + B * Lod4In);
    const Heltal x5 = CInt(X0 + B * Lod5In);

    // One or two rows would put the bottom above the top: lay such a grid
    // out in the height of three.
    const int nHöjd = std::max(n, 3);
    const Heltal yÖverst = CInt(Y0 + 0.05 * B + static_cast<double>(B) / nHöjd);
    const Heltal yNederst = CInt(Y0 + 0.95 * B - static_cast<double>(B) / nHöjd);
    const Heltal h = CInt(static_cast<double>(Minus16(yNederst, yÖverst)) / (n + 2));
    const auto y = [&](int k) { return Plus16(yÖverst, Gånger16(k, h)); };

    ut.SetDrawWidth(2);
    ut.Line(xL, y(0), xL, y(n + 2));
    ut.LineTill(xR, y(n + 2));
    ut.LineTill(xR, y(0));
    ut.LineTill(xL, y(0));
    ut.Line(xL, y(1), xR, y(1));
    ut.Line(xL, y(n + 1), xR, y(n + 1));
    ut.SetDrawWidth(1);
    for (int k = 2; k <= n; ++k) ut.Line(xL, y(k), xR, y(k));
    ut.Line(x2, y(0), x2, y(n + 2));
    if (kol > 2) ut.Line(x3, y(0), x3, y(n + 2));
    if (kol > 3) ut.Line(x4, y(0), x4, y(n + 2));
    if (kol > 4) ut.Line(x5, y(0), x5, y(n + 2));

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(18 * s);
    const double rubrikY = y(0) + 0.1 * h;
    if (visaRubrik > 0) SkrivVid(ut, xL + 0.2 * h, rubrikY, Rub1In);
    if (visaRubrik > 1) SkrivVid(ut, x2 + 0.2 * h, rubrikY, Rub2In);
    if (visaRubrik > 2 && kol > 2) SkrivVid(ut, x3 + 0.2 * h, rubrikY, Rub3In);
    if (visaRubrik > 3 && kol > 3) SkrivVid(ut, x4 + 0.2 * h, rubrikY, Rub4In);
    if (visaRubrik > 4 && kol > 4) SkrivVid(ut, x5 + 0.2 * h, rubrikY, Rub5In);

    const double nereY = y(n + 1) + 0.1 * h;
    SkrivVid(ut, xL + 0.2 * h, nereY, RubNereIn);
    if (!Under2In.isEmpty()) SkrivVid(ut, x2 + 0.2 * h, nereY, Under2In);
    if (!Under3In.isEmpty()) SkrivVid(ut, x3 + 0.2 * h, nereY, Under3In);
    if (!Under4In.isEmpty()) SkrivVid(ut, x4 + 0.2 * h, nereY, Under4In);
    if (!Under5In.isEmpty()) SkrivVid(ut, x5 + 0.2 * h, nereY, Under5In);

    // Shares of the total; a total of 0 leaves every share 0.
    std::vector<double> procent(antal.size(), 0.0), grader(antal.size(), 0.0);
    if (kol > 3) {
        Långt summa = 0;
        for (double a : antal) summa = CLng(summa + a);
        if (summa != 0)
            for (std::size_t k = 0; k < antal.size(); ++k) {
                const double andel = antal[k] / summa;
                procent[k] = andel * 100;
                grader[k] = andel * 360;
            }
    }

    for (int k = 1; k <= n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const double radY = y(k) + 0.1 * h;
        SkrivMärktOrd(ut, xL + 0.2 * h, radY, namn[k - 1]);
        if (visaData > 1) {
            ut.SetCurrentX(x2);
            ut.SetCurrentY(radY);
            AvPrickning(B, CByte(antal[i]));
        }
        const auto tal = [&](Heltal x, double v) {
            ut.SetCurrentX(x + 0.1 * h);
            ut.SetCurrentY(radY);
            PrintTal(ut, v, false);
        };
        if (visaData > 2) tal(x3, antal[i]);
        if (visaData > 3) tal(x4, Avrundat(procent[i], 1));
        if (visaData > 4) tal(x5, Avrundat(grader[i], 0));
    }
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

void frmUtDiagram::AvPrickning(double BreddIn, double AntalIn) {
    Yta& ut = Ut();
    m_läge.Bredd = CInt(BreddIn);
    const Heltal B = m_läge.Bredd;
    const Byte antal = CByte(AntalIn);
    if (B <= 0) return;   // no room for marks
    const Heltal X0 = CInt(ut.CurrentX());
    const Heltal Y0 = CInt(ut.CurrentY());
    ut.SetFontSize(18.0 * B / 9000);
    ut.SetDrawWidth(B > 4000 ? 2 : 1);
    const double TH = ut.TextHeight(QStringLiteral("H"));
    const double TW = ut.TextWidth(QStringLiteral("H"));
    const Heltal yT = CInt(Y0 + 0.1 * TH);
    const Heltal yF = CInt(Y0 + 0.8 * TH);
    const Heltal d = CInt(0.55 * TW);
    for (int i = 1; i <= antal; ++i) {
        const double x = X0 + static_cast<double>(i) * d;
        if (i % 5 != 0)
            ut.Line(x, yT, x, yF);
        else
            ut.Line(X0 + (i - 4.5) * d, yT, x, yF);
    }
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
}

// ---------------------------------------------------------------------------
// Axes
// ---------------------------------------------------------------------------

namespace {

// A text set in rows within a width: the rows, their type size, the widest
// row's width and the height of one row.
struct Textblock {
    QStringList rader;
    double storlek = 0, bredd = 0, radhöjd = 0;
    double Höjd() const { return static_cast<double>(rader.size()) * radhöjd; }
    bool Tom() const { return rader.isEmpty(); }
};

// The words of a text in rows at most rum wide in the current type, each row
// as full as it takes; nothing when one word alone is wider.
std::optional<QStringList> Ordrader(const Yta& ut, const QString& text, double rum) {
    QStringList rader;
    QString rad;
    for (const QString& ord : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (ut.TextWidth(ord) > rum) return std::nullopt;
        const QString längre = rad.isEmpty() ? ord : rad + u' ' + ord;
        if (rad.isEmpty() || ut.TextWidth(längre) <= rum) {
            rad = längre;
        } else {
            rader << rad;
            rad = ord;
        }
    }
    if (!rad.isEmpty()) rader << rad;
    return rader;
}

// The same rows' count with the rows as even as they go: the narrowest width
// that still breaks the words into no more rows.
QStringList JämnaRader(const Yta& ut, const QString& text, double rum, qsizetype antal) {
    double lägst = 0, högst = rum;
    for (int i = 0; i < 24; ++i) {
        const double mitt = (lägst + högst) / 2;
        const std::optional<QStringList> r = Ordrader(ut, text, mitt);
        (r && r->size() <= antal ? högst : lägst) = mitt;
    }
    return Ordrader(ut, text, högst).value_or(QStringList{});
}

// A text set in Arial (the current face) at the largest size from störst
// down to minst that takes it on one row at most rum wide, else on two
// rows, and so on up to högst rows: a teacher writes an axis's text smaller
// before breaking it. A text that no size and no rows take is set at minst,
// its words broken where they fit and each row cut to the width. A text of
// blanks only stands as given, at störst.
Textblock SättText(Yta& ut, const QString& text, double störst, double minst, double rum, int högst) {
    Textblock b;
    if (text.isEmpty()) return b;
    const auto block = [&](double s, QStringList rader) {
        ut.SetFontSize(s);
        b.rader = std::move(rader);
        b.storlek = s;
        b.radhöjd = ut.TextHeight(b.rader.value(0));
        for (const QString& rad : b.rader) b.bredd = std::max(b.bredd, ut.TextWidth(rad));
        return b;
    };
    if (text.trimmed().isEmpty()) return block(störst, {text});
    for (int antal = 1; antal <= högst; ++antal)
        for (double s = störst;; s = std::max(minst, s - störst / 20)) {
            ut.SetFontSize(s);
            if (antal == 1) {
                if (ut.TextWidth(text) <= rum) return block(s, {text});
            } else if (const std::optional<QStringList> r = Ordrader(ut, text, rum); r && r->size() <= antal) {
                return block(s, JämnaRader(ut, text, rum, r->size()));
            }
            if (s <= minst) break;
        }
    ut.SetFontSize(minst);
    QStringList rader;
    for (const QString& ord : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        const QString längre = rader.isEmpty() ? ord : rader.back() + u' ' + ord;
        if (!rader.isEmpty() && (ut.TextWidth(längre) <= rum || rader.size() >= högst)) rader.back() = längre;
        else rader << ord;
    }
    for (QString& rad : rader) rad = Beskuren(ut, rad, rum);
    return block(minst, rader);
}

}  // namespace


struct frmUtDiagram::Skalval {
    float start, slut, steg, bold;
};

frmUtDiagram::Skalval frmUtDiagram::LäsSkala(double Min, double Max) {
    const QStringList delar = KommaTillpunkt(GeSkalochMod(Min, Max)).split(kSkiljetecken);
    const auto tal = [&delar](int i) { return CSng(LäsTal(delar.value(i))); };
    return {tal(0), tal(1), tal(2), tal(3)};
}

void frmUtDiagram::DiagramAxlar(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                                const QString& YTextIn, bool SkrynklaXIn, double SkalStartXIn,
                                double SkalSlutXIn, bool SkrynklaYIn, double SkalStartYIn,
                                double SkalSlutYIn, bool HorisontellaLinjerIn,
                                bool VertikalaLinjerIn, bool IngenXAxelskalaIn, bool IngenXTextIn,
                                bool IngenYTextIn, bool IngaFetaIn) {
    Axelram(BreddIn, RubrikIn, XTextIn, YTextIn, SkrynklaXIn, SkalStartXIn, SkalSlutXIn, SkrynklaYIn, SkalStartYIn,
            SkalSlutYIn, HorisontellaLinjerIn, VertikalaLinjerIn, IngenXAxelskalaIn, IngenXTextIn, IngenYTextIn,
            IngaFetaIn, -1);
}

// Where a chart writes its row of texts under the x axis (the category
// texts): 0.01 B under the start of the y scale, 0.06 B with a broken y axis
// (both 0.86 B from the top).
double frmUtDiagram::Kategoriradstopp() const {
    return m_läge.yStartPix + (m_läge.Skrynklay ? 0.06 : 0.01) * m_läge.Bredd;
}

void frmUtDiagram::Axelram(double BreddIn, const QString& RubrikIn, const QString& XTextIn, const QString& YTextIn,
                           bool SkrynklaXIn, double SkalStartXIn, double SkalSlutXIn, bool SkrynklaYIn,
                           double SkalStartYIn, double SkalSlutYIn, bool HorisontellaLinjerIn,
                           bool VertikalaLinjerIn, bool IngenXAxelskalaIn, bool IngenXTextIn, bool IngenYTextIn,
                           bool IngaFetaIn, double Kategorirad) {
    Yta& ut = Ut();
    Diagramläge& L = m_läge;
    L.X0 = CInt(ut.CurrentX());
    L.Y0 = CInt(ut.CurrentY());
    L.Bredd = Diagrambredd(BreddIn);
    L.Skala = CSng(L.Bredd / 9000.0);
    L.Rubrik = RubrikIn;
    L.XText = XTextIn;
    L.YText = YTextIn;
    L.Skrynklax = SkrynklaXIn;
    L.Skrynklay = SkrynklaYIn;
    L.Skalstartx = CSng(SkalStartXIn);
    L.Skalslutx = CSng(SkalSlutXIn);
    L.Skalstarty = CSng(SkalStartYIn);
    L.Skalsluty = CSng(SkalSlutYIn);
    L.HorisontellaLinjer = HorisontellaLinjerIn;
    L.VertikalaLinjer = VertikalaLinjerIn;
    L.IngenXAxelskala = IngenXAxelskalaIn;
    const Heltal B = L.Bredd;
    const Ram r{static_cast<double>(L.X0), static_cast<double>(L.Y0), static_cast<double>(B)};
    L.yStartPix = CInt(r.Y(L.Skrynklay ? 0.80 : 0.85));

    // The texts are set first, as they claim their rows: the axis texts in
    // Arial at 25 * B / 9000 points (at least 6), the heading at 25 * B /
    // 9000, the x scale's numbers at 20 * B / 9000 in the scale's face.
    // Each axis text stands at its own axis: the x text right-aligned under
    // the end of the x axis, under the row of numbers or category texts;
    // the y text beside the y axis's arrowhead, on its own row(s), the
    // heading's row only where the two stand at least two rows apart, so
    // that it never reads as one with the heading. A text too wide for its
    // row is set smaller, down to seven tenths (not below 6 points), then
    // the y text is broken onto two rows; the two axis texts keep one size.
    // The heading takes the top row; a y text that does not share it, or a
    // heading that reaches over the arrowhead, moves the y axis's tip down
    // under it, and the top of the y scale comes down with the y text's
    // rows: the chart is drawn that much lower, its x axis where it was.
    const bool fet = ut.FontBold();
    ut.SetFontName(QStringLiteral("times new roman"));
    ut.SetFontSize(20.0 * B / 9000);
    const double sifferrad = ut.TextHeight(QStringLiteral("0"));
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
    const double axelStorlek = std::max(25.0 * B / 9000, 6.0), rubrikStorlek = 25.0 * B / 9000;
    const double axelMinst = std::max(6.0, 0.7 * axelStorlek);
    const double rubrikMinst = std::min(rubrikStorlek, std::max(6.0, 0.7 * rubrikStorlek));
    const double vänsterkant = r.X(0.19), axelrum = r.X(0.98) - vänsterkant;
    const bool harY = !L.YText.trimmed().isEmpty();
    Textblock xText = SättText(ut, L.XText, axelStorlek, axelMinst, axelrum, 1);
    Textblock yText = SättText(ut, L.YText, axelStorlek, axelMinst, axelrum, 2);
    // The row over the x text: the chart's category texts, or the x scale's numbers.
    double ovanX = r.Y(0.85);
    if (Kategorirad >= 0) ovanX = Kategoriradstopp() + Kategorirad;
    else if (!IngenXAxelskalaIn && !IngenXTextIn) ovanX = r.Y(0.87) + sifferrad;
    const double xTopp = std::max(r.Y(0.91), ovanX);
    double axelstorlek = axelStorlek;
    for (const Textblock* t : {&xText, &yText})
        if (!t->Tom()) axelstorlek = std::min(axelstorlek, t->storlek);
    const auto radhöjd = [&ut](double storlek) {
        ut.SetFontSize(storlek);
        return ut.TextHeight(QStringLiteral("X"));
    };
    if (!xText.Tom())
        while (axelstorlek > axelMinst && xTopp + radhöjd(axelstorlek) > r.Y(1))
            axelstorlek = std::max(axelMinst, axelstorlek - axelStorlek / 20);
    if (!xText.Tom() && xText.storlek != axelstorlek) xText = SättText(ut, L.XText, axelstorlek, axelstorlek, axelrum, 1);
    // The x text a quarter row under the row over it where the square's
    // foot leaves room, so that it reads apart from a category text above
    // it; raised where the foot leaves it no room at all.
    const double xTextTopp = std::min(std::max(xTopp, ovanX + 0.25 * xText.radhöjd), r.Y(1) - xText.radhöjd);
    if (!yText.Tom() && yText.storlek != axelstorlek) yText = SättText(ut, L.YText, axelstorlek, axelstorlek, axelrum, 2);
    const Textblock rubrik = SättText(ut, L.Rubrik, rubrikStorlek, rubrikMinst, r.X(0.95) - r.x0, 2);
    const double rubrikV = r.X(0.95) - rubrik.bredd;
    const bool rubrikFinns = !L.Rubrik.trimmed().isEmpty();
    const bool sammaRad = harY && rubrikFinns && yText.rader.size() == 1 && rubrik.rader.size() == 1 &&
                          vänsterkant + yText.bredd + 2 * std::max(yText.radhöjd, rubrik.radhöjd) <= rubrikV;
    const double spets = rubrikFinns && !sammaRad && (harY || rubrik.rader.size() > 1 || rubrikV < vänsterkant)
                             ? rubrik.Höjd() + 0.4 * rubrik.radhöjd
                             : 0.0;
    const double ned = spets + (harY ? std::max(0.0, yText.Höjd() + 0.5 * yText.radhöjd - 0.10 * B) : 0.0);

    ut.SetFontBold(fet);
    ut.SetFontName(QStringLiteral("times new roman"));
    RitaAxlar(ut, r, L.Skrynklax, L.Skrynklay, Linjebredd(B, 3), spets);

    // The y scale.
    const Skalval sy = LäsSkala(L.Skalstarty, L.Skalsluty);
    L.Nyskalstarty = sy.start;
    L.NySkalsluty = sy.slut;
    L.Skalsteglängdy = sy.steg;
    L.Boldy = sy.bold;
    L.AntalSkalStegy = CInt(static_cast<double>((L.NySkalsluty - L.Nyskalstarty) / L.Skalsteglängdy));
    L.yslutpix = CInt(r.Y(0.10) + ned);
    L.ydiffpix = Minus16(L.yStartPix, L.yslutpix);
    L.ySkalsteglängdpix = CInt(Kvot(L.ydiffpix, L.AntalSkalStegy));
    for (int i = 0; i <= L.AntalSkalStegy; ++i) {
        const float v = static_cast<float>(i) * L.Skalsteglängdy + L.Nyskalstarty;
        const double y = L.yStartPix - static_cast<double>(i) * L.ySkalsteglängdpix;
        const bool fetLinje = ÄrFetLinje(v, L.Skalsteglängdy, L.Boldy);
        ut.SetDrawWidth(Linjebredd(B, fetLinje && !IngaFetaIn ? 2 : 1));
        ut.Line(r.X(0.13), y, r.X(HorisontellaLinjerIn ? 0.95 : 0.15), y);
        ut.SetFontSize(20.0 * B / 9000);
        if (fetLinje && !IngenYTextIn) {
            const QString tal = YSkaltal(v, L.Skalsteglängdy);
            SkrivVid(ut, r.X(0.12) - ut.TextWidth(tal), y - ut.TextHeight(tal) / 2, tal);
        }
    }

    // The x scale, chosen and placed also when it is not drawn.
    const Skalval sx = LäsSkala(L.Skalstartx, L.Skalslutx);
    L.Nyskalstartx = sx.start;
    L.NySkalslutx = sx.slut;
    L.Skalsteglängdx = sx.steg;
    L.Boldx = sx.bold;
    L.AntalSkalStegx = CInt(static_cast<double>((L.NySkalslutx - L.Nyskalstartx) / L.Skalsteglängdx));
    L.XStartPix = CInt(r.X(L.Skrynklax ? 0.22 : 0.15));
    L.xslutpix = CInt(r.X(0.90));
    L.xdiffpix = Minus16(L.xslutpix, L.XStartPix);
    L.xskalsteglängdpix = CInt(Kvot(L.xdiffpix, L.AntalSkalStegx));
    if (!IngenXAxelskalaIn)
        for (int i = 0; i <= L.AntalSkalStegx; ++i) {
            const float v = static_cast<float>(i) * L.Skalsteglängdx + L.Nyskalstartx;
            const double x = L.XStartPix + static_cast<double>(i) * L.xskalsteglängdpix;
            const bool fetLinje = ÄrFetLinje(v, L.Skalsteglängdx, L.Boldx);
            ut.SetDrawWidth(Linjebredd(B, fetLinje && !IngaFetaIn ? 2 : 1));
            ut.Line(x, VertikalaLinjerIn ? r.Y(0.07) + ned : r.Y(0.85), x, r.Y(0.87));
            ut.SetFontSize(20.0 * B / 9000);
            if (fetLinje && !IngenXTextIn) {
                const QString tal = XSkaltal(v, L.Skalsteglängdx);
                SkrivVid(ut, x - ut.TextWidth(tal) / 2, r.Y(0.87), tal);
            }
        }

    // Axis texts and heading, in the rows set above.
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontBold(false);
    ut.SetFontSize(axelStorlek);
    ut.SättMindreTyp(axelstorlek);
    if (xText.Tom()) SkrivVid(ut, r.X(0.98), r.Y(0.91), L.XText);
    else SkrivVid(ut, r.X(0.98) - xText.bredd, xTextTopp, xText.rader.front());
    if (yText.Tom()) SkrivVid(ut, vänsterkant, r.y0, L.YText);
    for (qsizetype i = 0; i < yText.rader.size(); ++i)
        SkrivVid(ut, vänsterkant, r.y0 + spets + static_cast<double>(i) * yText.radhöjd, yText.rader[i]);
    ut.SetFontSize(rubrik.Tom() ? rubrikStorlek : rubrik.storlek);
    if (rubrik.Tom()) SkrivVid(ut, r.X(0.95), r.y0, L.Rubrik);
    for (qsizetype i = 0; i < rubrik.rader.size(); ++i) {
        ut.SetFontSize(rubrikStorlek);
        ut.SättMindreTyp(rubrik.storlek);
        SkrivVid(ut, r.X(0.95) - ut.TextWidth(rubrik.rader[i]), r.y0 + static_cast<double>(i) * rubrik.radhöjd,
                 rubrik.rader[i]);
    }

    ut.SetFontSize(rubrikStorlek);
    ut.SetFontBold(false);
    ut.SetCurrentX(r.x0);
    ut.SetCurrentY(r.y0);
}

void frmUtDiagram::SpårRad(const QString& rad) { m_spår.Rader.push_back(rad); }

void frmUtDiagram::SkrivSpår() {
    const Diagramläge& L = m_läge;
    const auto tal = [this](const char* etikett, auto v) { SpårRad(QString::fromUtf8(etikett) + Taltext(v)); };
    const auto flagga = [this](const char* etikett, bool v) { SpårRad(QString::fromUtf8(etikett) + SomText(v)); };
    tal("Skalstartx = ", L.Skalstartx);
    tal("Skalslutx   = ", L.Skalslutx);
    tal("Nyskalstartx  = ", L.Nyskalstartx);
    tal("NySkalslutx =   = ", L.NySkalslutx);
    tal("Skalsteglängdx =   = ", L.Skalsteglängdx);
    tal("AntalSkalStegx  = ", L.AntalSkalStegx);
    SpårRad(QString());
    tal("Skalstarty = ", L.Skalstarty);
    tal("Skalsluty   = ", L.Skalsluty);
    tal("Nyskalstarty  = ", L.Nyskalstarty);
    tal("NySkalsluty =   = ", L.NySkalsluty);
    tal("Skalsteglängdy =   = ", L.Skalsteglängdy);
    tal("AntalSkalStegy  = ", L.AntalSkalStegy);
    SpårRad(QString());
    flagga("Skrynklax = ", L.Skrynklax);
    tal("XStartPix  = ", L.XStartPix);
    tal("xslutpix = ", L.xslutpix);
    tal("xdiffpix  = ", L.xdiffpix);
    tal("xskalsteglängdpix  = ", L.xskalsteglängdpix);
    SpårRad(QString());
    flagga("Skrynklay = ", L.Skrynklay);
    tal("yStartPix  = ", L.yStartPix);
    tal("yslutpix = ", L.yslutpix);
    tal("ydiffpix = ", L.ydiffpix);
    tal("ySkalsteglängdpix = ", L.ySkalsteglängdpix);
}

namespace {
// Height on the drawn y scale of a value, rounded to whole twips.
Heltal YFörVärde(const Diagramläge& L, float v) {
    return CInt(static_cast<double>(static_cast<float>(L.yStartPix) -
                                    (v - L.Nyskalstarty) / (L.NySkalsluty - L.Nyskalstarty) *
                                        static_cast<float>(L.ydiffpix)));
}

// The line width of y scale line h that a chart draws again: bold where
// the axes drew a bold line.
void SkallinjensBredd(Yta& ut, const Diagramläge& L, int h) {
    const float v = L.Nyskalstarty + static_cast<float>(h) * L.Skalsteglängdy;
    ut.SetDrawWidth(Linjebredd(L.Bredd, ÄrFetLinje(v, L.Skalsteglängdy, L.Boldy) ? 2 : 1));
}
}  // namespace

// The frame of the bar and stick charts (axes without an x scale, then the
// trace) and their n slots along the x axis.
struct frmUtDiagram::Kategoriram {
    double x0, y0, B;
    double X;     // left end of the slots
    double w;     // width of a slot, whole twips
    double fot;   // the foot of the bars: the x axis
    double texttopp;   // the top of the texts under the axis
    double Slut(double platser) const { return std::min(X + platser * w, x0 + 0.97 * B); }
};

std::optional<frmUtDiagram::Kategoriram> frmUtDiagram::Kategoriaxlar(
    Heltal B, const QString& RubrikIn, const QString& AxelTextXIn, const QString& AxelTextYIn,
    bool SkrynklaXIn, bool SkrynklaYIn, double SkalMinYIn, double SkalMaxYIn, int n, double Kategorirad) {
    Axelram(B, RubrikIn, AxelTextXIn, AxelTextYIn, SkrynklaXIn, 0, 1, SkrynklaYIn, SkalMinYIn, SkalMaxYIn, false,
            false, true, false, false, false, n == 0 ? -1 : Kategorirad);
    SkrivSpår();
    if (n == 0) return std::nullopt;   // nothing to divide the axis among: the frame only
    Diagramläge& L = m_läge;
    L.XStartPix = CInt(L.X0 + (SkrynklaXIn ? 0.2 : 0.15) * B);
    L.xdiffpix = Minus16(L.xslutpix, L.XStartPix);
    Kategoriram k;
    k.x0 = L.X0;
    k.y0 = L.Y0;
    k.B = B;
    k.X = L.XStartPix;
    k.w = CInt(static_cast<double>(L.xdiffpix) / n);
    k.texttopp = Kategoriradstopp();
    k.fot = SkrynklaYIn ? L.yStartPix + 0.05 * B : L.yStartPix;
    return k;
}

// ---------------------------------------------------------------------------
// Charts
// ---------------------------------------------------------------------------

void frmUtDiagram::Histogram(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                             const QString& YTextIn, bool SkrynklaXIn, double SkalMinXIn,
                             double KlassBreddIn, bool SkrynklaYIn, double SkalMinYIn,
                             double SkalMaxYIn, bool HorisontellaLinjerIn, bool VertikalaLinjerIn,
                             const std::vector<Klassdata>& StaplarIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);

    struct Klass {
        float frekvens;
        Byte mönster;
    };
    std::vector<Klass> klasser;
    for (std::size_t i = 0; i < std::min<std::size_t>(StaplarIn.size(), 12); ++i)
        if (!StaplarIn[i].Stapel.isEmpty())
            klasser.push_back({CSng(LäsTal(KommaTillpunkt(StaplarIn[i].Stapel))), CByte(StaplarIn[i].Mönster)});
    const int n = static_cast<int>(klasser.size());
    const float start = CSng(SkalMinXIn);
    const float klassbredd = CSng(KlassBreddIn);
    const float slut = start + static_cast<float>(n) * klassbredd;

    DiagramAxlar(B, RubrikIn, XTextIn, YTextIn, SkrynklaXIn, start, slut, SkrynklaYIn, SkalMinYIn,
                 SkalMaxYIn, HorisontellaLinjerIn, VertikalaLinjerIn, false, false, false, false);
    const Diagramläge& L = m_läge;
    const Ram ram{static_cast<double>(L.X0), static_cast<double>(L.Y0), static_cast<double>(B)};
    if (n == 0 || !(klassbredd > 0)) return;   // no classes to place: the frame only

    const float xskala = L.NySkalslutx - L.Nyskalstartx;
    const float r = (L.Skalslutx - L.Skalstartx) / xskala;
    const float xdiff = static_cast<float>(L.xslutpix - L.XStartPix);
    const float w = xdiff / static_cast<float>(n) * r;
    const float a = static_cast<float>(L.XStartPix) + (L.Skalstartx - L.Nyskalstartx) / xskala * xdiff;
    const auto vänster = [&](int i) { return static_cast<double>(a + static_cast<float>(i - 1) * w); };

    std::vector<float> topp;
    ut.SetDrawWidth(Linjebredd(B, 2));
    for (int i = 1; i <= n; ++i) {
        const Klass& k = klasser[static_cast<std::size_t>(i - 1)];
        topp.push_back(static_cast<float>(L.yStartPix) -
                       (k.frekvens - L.Nyskalstarty) / (L.NySkalsluty - L.Nyskalstarty) *
                           static_cast<float>(L.ydiffpix));
        ut.SetFillStyle(k.mönster);
        ut.Line(vänster(i), ram.Y(0.85), vänster(i + 1), topp.back(), std::nullopt, Linjeform::Ruta);
    }
    ut.SetFillStyle(Fyllning::Ingen);

    const Heltal d = SkrynklaYIn ? CInt(0.05 * B) : Heltal{0};
    for (int h = 0; h <= L.AntalSkalStegy; ++h) {
        SkallinjensBredd(ut, L, h);
        const Heltal y = CInt(ram.Y(0.85) - d - static_cast<double>(h) * L.ySkalsteglängdpix);
        ut.Line(CInt(ram.X(0.15)), y, a, y);
        for (int j = 1; j <= n; ++j)
            if (topp[static_cast<std::size_t>(j - 1)] > y) ut.Line(vänster(j), y, vänster(j + 1), y);
        ut.Line(vänster(n + 1), y, vänster(n + 1) + 0.03 * B, y);
    }
    ut.SetCurrentX(L.X0);
    ut.SetCurrentY(L.Y0);
}

void frmUtDiagram::Stapeldiagram(double BreddIn, const QString& RubrikIn, const QString& AxelTextXIn,
                                 const QString& AxelTextYIn, bool SkrynklaXIn, bool SkrynklaYIn,
                                 double SkalMinYIn, double SkalMaxYIn,
                                 const std::vector<Stapeldata>& StaplarIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);

    struct Stapel {
        QString text;
        float värde;
        Byte mönster;
    };
    std::vector<Stapel> staplar;
    for (std::size_t i = 0; i < std::min<std::size_t>(StaplarIn.size(), 12); ++i)
        if (!StaplarIn[i].Text.isEmpty())
            staplar.push_back({StaplarIn[i].Text, CSng(StaplarIn[i].Värde), CByte(StaplarIn[i].Mönster)});
    const int n = static_cast<int>(staplar.size());

    // The bars' texts at their design size, Textstorlek(B, 5); the axes
    // set the x text under their row.
    const double textstorlek = Textstorlek(B, 5);
    double textrad = 0;
    if (n > 0) {
        const ArialMått mått(ut);
        ut.SetFontSize(textstorlek);
        textrad = ut.TextHeight(QStringLiteral("X"));
    }
    const auto ram = Kategoriaxlar(B, RubrikIn, AxelTextXIn, AxelTextYIn, SkrynklaXIn, SkrynklaYIn, SkalMinYIn,
                                   SkalMaxYIn, n, textrad);
    if (!ram) return;
    const Diagramläge& L = m_läge;
    const double w = ram->w, X = ram->X, fot = ram->fot;

    // A bar whose value is a scale line's stands level with that line, as
    // the reader lays a ruler from the number across: the whole-twip
    // spacing of the lines would leave its top a few twips off, and the
    // line drawn up to the bar's side would stop a hair beside its corner
    // as a short dash after the scale number.
    const auto Topp = [&](float v) -> Heltal {
        const double k = L.Skalsteglängdy > 0 ? (v - L.Nyskalstarty) / L.Skalsteglängdy : -1;
        const double h = std::nearbyint(k);
        if (std::abs(k - h) > 1e-4 || h < 0 || h > L.AntalSkalStegy) return YFörVärde(L, v);
        return CInt(L.yStartPix - h * static_cast<double>(L.ySkalsteglängdpix));
    };
    std::vector<Heltal> topp;
    ut.SetDrawWidth(Linjebredd(B, 2));
    for (int i = 1; i <= n; ++i) {
        const Stapel& s = staplar[static_cast<std::size_t>(i - 1)];
        topp.push_back(Topp(s.värde));
        ut.SetFillStyle(s.mönster);
        ut.Line(X + (i - 1) * w + 0.36 * w, fot, X + i * w, topp.back(), std::nullopt, Linjeform::Ruta);
    }
    ut.SetFillStyle(Fyllning::Ingen);

    // Each text cut to the spacing where it is wider, centred 0.64 of the
    // way into its slot: one to a slot, so neighbours may meet.
    ut.SättKolumner(true);
    for (int i = 1; i <= n; ++i) {
        ut.SetFontSize(textstorlek);
        const QString text = Beskuren(ut, staplar[static_cast<std::size_t>(i - 1)].text, w);
        SkrivVid(ut, X + (i - 1) * w + 0.64 * w - ut.TextWidth(text) / 2, ram->texttopp, text);
    }
    ut.SättKolumner(false);

    // Scale lines beside and above the bars, never across one; none beyond
    // the x axis's arrowhead.
    ut.SetDrawWidth(Linjebredd(B, 1));
    for (int h = 0; h <= L.AntalSkalStegy; ++h) {
        SkallinjensBredd(ut, L, h);
        const double y = L.yStartPix - static_cast<double>(h) * L.ySkalsteglängdpix;
        ut.Line(ram->x0 + 0.15 * B, y, X + 0.36 * w, y);
        for (int i = 1; i <= n; ++i)
            if (topp[static_cast<std::size_t>(i - 1)] > y) ut.Line(X + (i - 0.64) * w, y, X + i * w, y);
        for (int i = 1; i <= n; ++i) ut.Line(X + i * w, y, ram->Slut(i + 0.36), y);
    }
    ut.SetCurrentX(L.X0);
    ut.SetCurrentY(L.Y0);
}

void frmUtDiagram::Stolpdiagram(double BreddIn, const QString& RubrikIn, const QString& AxelTextXIn,
                                const QString& AxelTextYIn, bool SkrynklaXIn, bool SkrynklaYIn,
                                double SkalMinYIn, double SkalMaxYIn, double StolpBreddIn,
                                const std::vector<Stolpdata>& StolparIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);
    const float s = 3.0f * static_cast<float>(CByte(StolpBreddIn) - 1) / 100;

    struct Stolpe {
        QString text;
        float värde;
    };
    std::vector<Stolpe> stolpar;
    for (std::size_t i = 0; i < std::min<std::size_t>(StolparIn.size(), 20); ++i)
        if (!StolparIn[i].Text.isEmpty() && !StolparIn[i].Värde.isEmpty())
            stolpar.push_back({StolparIn[i].Text, CSng(LäsTal(KommaTillpunkt(StolparIn[i].Värde)))});
    const int n = static_cast<int>(stolpar.size());

    // The sticks' texts in one size, B * 20 / 9000 points; the axes set the
    // x text under their row.
    const double storlek = B * 20.0 / 9000;
    double textrad = 0;
    if (n > 0) {
        const ArialMått mått(ut);
        ut.SetFontSize(storlek);
        textrad = ut.TextHeight(QStringLiteral("X"));
    }

    const auto ram = Kategoriaxlar(B, RubrikIn, AxelTextXIn, AxelTextYIn, SkrynklaXIn, SkrynklaYIn, SkalMinYIn,
                                   SkalMaxYIn, n, textrad);
    if (!ram) return;
    const Diagramläge& L = m_läge;
    const double w = ram->w, X = ram->X, fot = ram->fot;
    const auto mitt = [&](int i) { return X + (i - 0.5) * w; };

    ut.SetDrawWidth(Linjebredd(B, 2));
    ut.SetFillStyle(Fyllning::Hel);
    for (int i = 1; i <= n; ++i)
        ut.Line(mitt(i) - s * w, fot, mitt(i) + s * w, YFörVärde(L, stolpar[static_cast<std::size_t>(i - 1)].värde),
                std::nullopt, Linjeform::Ruta);
    ut.SetFillStyle(Fyllning::Ingen);
    // Each text cut to the spacing where it is wider, centred on its stick:
    // one to a slot, so neighbours may meet.
    ut.SetFontSize(storlek);
    ut.SättKolumner(true);
    for (int i = 1; i <= n; ++i) {
        const QString text = Beskuren(ut, stolpar[static_cast<std::size_t>(i - 1)].text, w);
        SkrivVid(ut, mitt(i) - ut.TextWidth(text) / 2, ram->texttopp, text);
    }
    ut.SättKolumner(false);

    ut.SetDrawWidth(Linjebredd(B, 1));
    for (int h = 0; h <= L.AntalSkalStegy; ++h) {
        SkallinjensBredd(ut, L, h);
        const double y = L.yStartPix - static_cast<double>(h) * L.ySkalsteglängdpix;
        ut.Line(ram->x0 + 0.15 * B, y, ram->Slut(n + 0.25), y);
    }
    ut.SetCurrentX(L.X0);
    ut.SetCurrentY(L.Y0);
}

// ---------------------------------------------------------------------------
// Older variants
// ---------------------------------------------------------------------------

void frmUtDiagram::DiagramAxlarFunkar(double BreddIn, const QString& RubrikIn,
                                      const QString& XTextIn, const QString& YTextIn,
                                      bool SkrynklaXIn, double SkalStartXIn, double SkalSlutXIn,
                                      double SkalSteglängdXIn, bool SkrynklaYIn,
                                      double SkalStartYIn, double SkalSlutYIn,
                                      double SkalSteglängdYIn, bool HorisontellaLinjerIn,
                                      bool VertikalaLinjerIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);
    const Ram r{static_cast<double>(CInt(ut.CurrentX())), static_cast<double>(CInt(ut.CurrentY())),
                static_cast<double>(B)};
    ut.SetFontName(QStringLiteral("times new roman"));
    RitaAxlar(ut, r, SkrynklaXIn, SkrynklaYIn, Linjebredd(B, 3), 0);

    // Steps of a given scale; none without a positive step and an end beyond the start.
    const auto antalSteg = [](float start, float slut, float steg) -> Heltal {
        if (!(steg > 0) || !(slut > start)) return -1;
        return CInt(static_cast<double>((slut - start) / steg));
    };
    // Every m-th line is bold and numbered.
    const auto numrering = [](int steg) {
        if (steg <= 9) return 1;
        if (steg <= 19) return 2;
        if (steg <= 40) return 4;
        if (steg <= 49) return 5;
        if (steg <= 99) return 10;
        return 20;
    };

    const float y0v = CSng(SkalStartYIn), y1v = CSng(SkalSlutYIn), dy = CSng(SkalSteglängdYIn);
    const Heltal Ny = antalSteg(y0v, y1v, dy);
    if (Ny > 0) {
        const Heltal start = CInt(r.Y(SkrynklaYIn ? 0.80 : 0.85));
        const Heltal avstånd = CInt(static_cast<double>(Minus16(start, CInt(r.Y(0.10)))) / Ny);
        const int m = numrering(Ny);
        for (int i = 0; i <= Ny; ++i) {
            const double y = start - static_cast<double>(i) * avstånd;
            const bool fet = i % m == 0;
            ut.SetDrawWidth(Linjebredd(B, fet ? 2 : 1));
            ut.Line(r.X(0.13), y, r.X(HorisontellaLinjerIn ? 0.95 : 0.15), y);
            if (fet && !(SkrynklaYIn && i == 0)) {
                ut.SetFontSize(20.0 * B / 9000);
                const QString tal = YSkaltal(y0v + static_cast<float>(i) * dy, dy);
                SkrivVid(ut, r.X(0.12) - ut.TextWidth(tal), y - ut.TextHeight(tal) / 2, tal);
            }
        }
    }

    const float x0v = CSng(SkalStartXIn), x1v = CSng(SkalSlutXIn), dx = CSng(SkalSteglängdXIn);
    const bool ingenXSkala = x0v == 0 && x1v == 1 && dx == 1;
    const Heltal Nx = ingenXSkala ? Heltal{-1} : antalSteg(x0v, x1v, dx);
    if (Nx > 0) {
        const Heltal start = CInt(r.X(SkrynklaXIn ? 0.20 : 0.15));
        const Heltal avstånd = CInt(static_cast<double>(Minus16(CInt(r.X(0.90)), start)) / Nx);
        const int m = numrering(Nx);
        for (int i = 0; i <= Nx; ++i) {
            const double x = start + static_cast<double>(i) * avstånd;
            const bool fet = i % m == 0;
            ut.SetDrawWidth(Linjebredd(B, fet ? 2 : 1));
            ut.Line(x, r.Y(VertikalaLinjerIn ? 0.07 : 0.85), x, r.Y(0.87));
            if (fet && !(SkrynklaXIn && i == 0)) {
                ut.SetFontSize(20.0 * B / 9000);
                const QString tal = XSkaltal(x0v + static_cast<float>(i) * dx, dx);
                SkrivVid(ut, x - ut.TextWidth(tal) / 2, r.Y(0.87), tal);
            }
        }
    }

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(std::max(20.0 * B / 9000, 6.0));
    ut.SetFontBold(true);
    SkrivVid(ut, r.X(1) - 1.2 * ut.TextWidth(RubrikIn), r.Y(0.02), RubrikIn);
    ut.SetFontBold(false);
    SkrivVid(ut, r.X(1) - 1.2 * ut.TextWidth(XTextIn), r.Y(0.91), XTextIn);
    SkrivVid(ut, r.X(0.19), r.Y(0.02), YTextIn);
    ut.SetFontBold(false);
    ut.SetCurrentX(r.x0);
    ut.SetCurrentY(r.y0);
}

void frmUtDiagram::HistogramKasta(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                                  const QString& YTextIn, bool SkrynklaX, double /*MinX*/,
                                  bool SkrynklaY, double MinY, double StartVärdeXIn,
                                  double KlassBreddIn, const std::vector<Klassdata>& KlasserIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);
    const Ram r{static_cast<double>(CInt(ut.CurrentX())), static_cast<double>(CInt(ut.CurrentY())),
                static_cast<double>(B)};
    const double k = B / 9000.0;
    const double w = B < 4500 ? 2 : 5 * k;
    const double tunn = B < 4500 ? 1 : 2 * k;

    const std::size_t antalGivna = std::min<std::size_t>(KlasserIn.size(), 10);
    const int n = ÄldreAntal(KlasserIn, [](const Klassdata& k) { return k.Stapel; });
    std::vector<float> frekvens;
    std::vector<Byte> mönster;
    for (int i = 0; i < n; ++i) {
        const bool given = static_cast<std::size_t>(i) < antalGivna;
        frekvens.push_back(given ? CSng(LäsTal(KlasserIn[static_cast<std::size_t>(i)].Stapel)) : 0.0f);
        mönster.push_back(given ? CByte(KlasserIn[static_cast<std::size_t>(i)].Mönster) : Byte{0});
    }

    ut.SetFontName(QStringLiteral("times new roman"));
    ut.SetDrawWidth(w);
    RitaÄldreAxlar(ut, r, SkrynklaX, SkrynklaY);

    const float lo = SkrynklaY ? CSng(MinY) : 0.0f;
    float hi = 0;
    for (float f : frekvens) hi = std::max(hi, f);
    const ÄldreSkala s = VäljÄldreSkala(lo, hi);

    const Heltal start = CInt(r.Y(SkrynklaY ? 0.73 : 0.85));
    const Heltal slut = CInt(r.Y(0.10));
    const Heltal d = CInt(Kvot(Minus16(start, slut), s.N));
    const double förskjutning = CInt(static_cast<double>(s.a / s.d));
    const double storlek = std::max(20 * k, 6.0);
    for (int i = 0; i <= s.N; ++i) {
        const double y = start - static_cast<double>(i) * d;
        const bool fet = std::fmod(std::fabs(i + förskjutning), static_cast<double>(s.g)) == 0;
        ut.SetDrawWidth(fet ? 2 * tunn : tunn);
        ut.Line(r.X(0.16), y, r.X(0.14), y);
        if (fet) {
            ut.SetFontName(QStringLiteral("Times new roman"));
            ut.SetFontSize(storlek);
            const QString tal = ÄldreSkaltal(s, i);
            SkrivVid(ut, r.X(0.13) - ut.TextWidth(tal), y - ut.TextHeight(tal) / 2, tal);
        }
    }

    // Bars measured from the scale's start, so that they agree with its numbers
    // also when the y axis is broken.
    const Heltal X1 = CInt(r.X(SkrynklaX ? 0.25 : 0.20));
    const Heltal X2 = CInt(r.X(0.90));
    const Heltal c = CInt(static_cast<double>(Minus16(X2, X1)) / n);
    const Heltal u = CInt(Kvot(Minus16(start, slut), static_cast<double>(s.z - s.a)));
    std::vector<double> topp;
    for (int i = 1; i <= n; ++i) {
        const double v = s.Enheter(frekvens[static_cast<std::size_t>(i - 1)]);
        topp.push_back(start - (v - static_cast<double>(s.a)) * u);
        ut.SetDrawWidth(w);
        ut.SetFillStyle(mönster[static_cast<std::size_t>(i - 1)]);
        ut.Line(X1 + (i - 1) * c, r.Y(0.85), X1 + i * c, topp.back(), std::nullopt, Linjeform::Ruta);
        ut.SetFillStyle(Fyllning::Ingen);
    }

    ut.SetFontSize(storlek);
    for (int g = 0; g <= n; ++g) {
        if (n >= 6 && g % 2 != 0) continue;
        const QString tal = TalTillSträng(StartVärdeXIn + g * KlassBreddIn, 5, false);
        SkrivVid(ut, X1 + g * c - ut.TextWidth(tal) / 2, r.Y(0.85), tal);
    }

    ut.SetDrawWidth(1);
    for (int i = 0; i <= s.N; ++i) {
        const double y = start - static_cast<double>(i) * d;
        ut.Line(r.X(0.15), y, X1, y);
        for (int j = 1; j <= n; ++j)
            if (topp[static_cast<std::size_t>(j - 1)] > y) ut.Line(X1 + (j - 1) * c, y, X1 + j * c, y);
        ut.Line(X1 + n * c, y, r.X(0.99), y);
    }

    ut.SetFontSize(std::max(25 * k, 6.0));
    ut.SetFontBold(true);
    SkrivVid(ut, r.X(1) - ut.TextWidth(RubrikIn), r.y0, RubrikIn);
    ut.SetFontBold(false);
    SkrivVid(ut, r.X(1) - ut.TextWidth(XTextIn), r.Y(0.91), XTextIn);
    SkrivVid(ut, r.X(0.19), r.y0, YTextIn);
    ut.SetFontSize(25 * k);
    ut.SetFontBold(true);
    SkrivVid(ut, r.X(1) - ut.TextWidth(RubrikIn), r.y0, RubrikIn);
    ut.SetFontBold(false);
    ut.SetCurrentX(r.x0);
    ut.SetCurrentY(r.y0);
}

namespace {
// The first entry always counts, the others when their text is not empty.
std::vector<Stapeldata> ÄldreLista(const std::vector<Stapeldata>& in) {
    std::vector<Stapeldata> lista;
    for (std::size_t i = 0; i < std::min<std::size_t>(in.size(), 10); ++i)
        if (i == 0 || !in[i].Text.isEmpty()) lista.push_back(in[i]);
    if (lista.empty()) lista.push_back({});
    return lista;
}
std::vector<float> Värden(const std::vector<Stapeldata>& lista) {
    std::vector<float> v;
    for (const Stapeldata& s : lista) v.push_back(CSng(s.Värde));
    return v;
}
}  // namespace

void frmUtDiagram::Stapeldiagramkasta(double BreddIn, const QString& RubrikIn,
                                      const QString& XTextIn, const QString& YTextIn,
                                      bool SkrynklaX, double /*MinX*/, bool SkrynklaY, double MinY,
                                      const std::vector<Stapeldata>& StaplarIn) {
    Yta& ut = Ut();
    const std::vector<Stapeldata> lista = ÄldreLista(StaplarIn);
    const int n = static_cast<int>(lista.size());
    const ÄldreRam ram = RitaÄldreStapelram(ut, BreddIn, SkrynklaX, SkrynklaY, MinY, Värden(lista));
    const Ram& r = ram.r;
    const double wa = r.B >= 4500 ? 5 * ram.k : 2;

    const Heltal Xs = CInt(r.X(SkrynklaX ? 0.2 : 0.15));
    const Heltal w = CInt(static_cast<double>(Minus16(CInt(r.X(0.9)), Xs)) / n);
    std::vector<Heltal> topp;
    for (int i = 1; i <= n; ++i) {
        const double v = ram.värden[static_cast<std::size_t>(i - 1)];
        topp.push_back(CInt(r.Y(0.85) - (v - static_cast<double>(ram.skala.a)) * ram.f -
                            (SkrynklaY ? 0.12 * r.B : 0.0)));
        ut.SetFillStyle(CByte(lista[static_cast<std::size_t>(i - 1)].Mönster));
        ut.SetDrawWidth(wa);
        ut.Line(Xs + (i - 1 + 0.33) * w, r.Y(0.85), Xs + i * w, topp.back(), std::nullopt, Linjeform::Ruta);
        ut.PSet(Xs + i * w, r.Y(0.85));
        ut.SetFillStyle(Fyllning::Ingen);
        const QString& text = lista[static_cast<std::size_t>(i - 1)].Text;
        SkrivVid(ut, Xs + i * w - 0.33 * w - ut.TextWidth(text) / 2, r.Y(0.86), text);
    }

    ut.SetDrawWidth(1);
    for (int j = 0; j <= ram.skala.N; ++j) {
        const double y = ram.Ys - static_cast<double>(j) * ram.t;
        ut.Line(r.X(0.15), y, Xs + 0.33 * w, y);
        for (int i = 1; i <= n; ++i) {
            if (topp[static_cast<std::size_t>(i - 1)] > y) ut.Line(Xs + (i - 1 + 0.33) * w, y, Xs + i * w, y);
            ut.Line(Xs + i * w, y, i < n ? Xs + (i + 0.33) * w : r.X(0.99), y);
        }
    }
    ÄldreTexter(ut, r, RubrikIn, XTextIn, YTextIn);
}

void frmUtDiagram::StolpdiagramKasta(double BreddIn, const QString& RubrikIn,
                                     const QString& XTextIn, const QString& YTextIn,
                                     bool SkrynklaX, double /*MinX*/, bool SkrynklaY, double MinY,
                                     const std::vector<Stapeldata>& StolparIn) {
    Yta& ut = Ut();
    const std::vector<Stapeldata> lista = ÄldreLista(StolparIn);
    const int n = static_cast<int>(lista.size());
    const ÄldreRam ram = RitaÄldreStapelram(ut, BreddIn, SkrynklaX, SkrynklaY, MinY, Värden(lista));
    const Ram& r = ram.r;

    const Heltal Xs = CInt(r.X(SkrynklaX ? 0.1 : 0.05));
    const Heltal w = CInt(static_cast<double>(Minus16(CInt(r.X(0.9)), Xs)) / n);
    const double textstorlek = std::max(ram.k * 30, 6.0);
    for (int i = 1; i <= n; ++i) {
        const double v = ram.värden[static_cast<std::size_t>(i - 1)];
        const double topp = CInt(r.Y(0.85) - (v - static_cast<double>(ram.skala.a)) * ram.f -
                                 (SkrynklaY ? 0.12 * r.B : 0.0));
        ut.Line(Xs + (i - 1 + 0.8) * w, r.Y(0.85), Xs + i * w, topp, RGB(4, 0, 0), Linjeform::FylldRuta);
        const QString& text = lista[static_cast<std::size_t>(i - 1)].Text;
        ut.SetFontBold(true);
        ut.SetFontSize(textstorlek);
        SkrivVid(ut, Xs + i * w - 0.1 * w - ut.TextWidth(text) / 2, r.Y(0.85), text);
        ut.SetFontBold(false);
    }

    ut.SetDrawWidth(1);
    for (int j = 0; j <= ram.skala.N; ++j) {
        const double y = ram.Ys - static_cast<double>(j) * ram.t;
        ut.Line(r.X(0.15), y, r.X(0.95), y);
    }
    ÄldreTexter(ut, r, RubrikIn, XTextIn, YTextIn);
}

// ---------------------------------------------------------------------------
// Methods that do nothing, and the test bench's table
// ---------------------------------------------------------------------------

void frmUtDiagram::BMI(double, double, double, double, double, const std::vector<double>&,
                       const std::vector<double>&) {}

void frmUtDiagram::GraderaAxlar(double, double, double, bool) {}

void frmUtDiagram::cmdTabell_Click() {
    const std::vector<double> lägen{0, 30, 40, 50, 60, 85, 92, 95};
    Tabell(6000, 7, 10, true, 2, 5, QStringLiteral("Test"), lägen, 20);
    Tabell(6000, 7, 10, false, 4, 2, QStringLiteral("Prutt"), lägen, 20);
}

}  // namespace zok
