// The round and branching figures of the diagram window: pie charts, the
// normal curve, the probability tree and the two clocks.

#include "figures/utdiagram.h"
#include "core/etikettplats.h"

#include "core/falt.h"
#include "core/fel.h"
#include "core/figurskala.h"
#include "core/korvarden.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utdiagram_intern.h"
#include "core/yta.h"
#include "typeset/ordlangd.h"
#include "typeset/radbrytning.h"

#include <algorithm>
#include <cmath>

namespace zok {

using namespace diagramdetalj;

namespace {

constexpr double kVarv = 6.28318530717958;
constexpr double kPi = 3.14159265358979;

// An angle in radians brought within one turn, (0, 2 pi]: the surface takes
// angles of one turn, and a pie slice's radius is drawn for a negative
// angle, which 0 cannot be.
double InomVarv(double v) {
    if (!std::isfinite(v)) throw Överflöde();
    v = std::fmod(v, kVarv);
    if (v <= 0) v += kVarv;
    return v;
}

// Prints a text centred on (x, y), moved down by förskjutning of its own
// heights (whole twips).
void SkrivCentrerad(Yta& ut, double x, double y, const QString& text, double förskjutning = 0) {
    const double h = ut.TextHeight(text);
    SkrivVid(ut, x - ut.TextWidth(text) / 2, y + CInt(förskjutning * h) - h / 2, text);
}

// The fields of a "£"-separated text, from 1; a field beyond the last is empty.
class Fältlista {
public:
    explicit Fältlista(const QString& text) {
        if (!text.isEmpty()) m_fält = text.split(kSkiljetecken);
    }
    QString operator[](long nr) const { return nr >= 1 && nr <= m_fält.size() ? m_fält[nr - 1] : QString(); }
    long Antal() const { return static_cast<long>(m_fält.size()); }

private:
    QStringList m_fält;
};

// A switch field of a pie sector: on when it starts with a number other than 0.
bool Påslagen(const QString& fält) { return LäsTal(fält) != 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Pie charts
// ---------------------------------------------------------------------------

void frmUtDiagram::CirkelDiagram(double BreddIn, const QString& RubrikIn, double StartVinkelIn,
                                 const std::vector<Sektordata>& SektorerIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);
    const double s = B / 9000.0;
    const float b0 = static_cast<float>(CInt(StartVinkelIn) + 1);

    struct Sektor {
        float värde = 0;
        QString namn, vinkeltext;
        bool visaVärde = false, visaProcent = false, båge = false, visaGrader = false;
        Byte mönster = 0;
    };
    std::vector<Sektor> sektorer;
    for (std::size_t i = 0; i < std::min<std::size_t>(SektorerIn.size(), 12); ++i) {
        const float v = CSng(SektorerIn[i].Värde);
        if (!(v > 0)) continue;
        const Fältlista f(SektorerIn[i].Resten);
        Sektor sek;
        sek.värde = v;
        sek.namn = f[1];
        sek.visaVärde = Påslagen(f[2]);
        sek.visaProcent = Påslagen(f[3]);
        sek.båge = Påslagen(f[4]);
        sek.vinkeltext = f[5];
        sek.visaGrader = Påslagen(f[6]);
        // A pattern the surface does not have (a tool passes any text) fills nothing.
        const double m = LäsTal(f[7]);
        sek.mönster = m >= -0.5 && m < 7.5 ? CByte(m) : Byte{1};
        sektorer.push_back(sek);
    }
    const int n = static_cast<int>(sektorer.size());

    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    float summa = 0;
    for (const Sektor& sek : sektorer) summa += sek.värde;
    std::vector<float> gräns{b0};   // boundaries in degrees
    for (const Sektor& sek : sektorer) gräns.push_back(gräns.back() + sek.värde / summa * 360.0f);
    const auto rad = [&gräns](int i) { return static_cast<double>(gräns[static_cast<std::size_t>(i)]) * kVarv / 360; };

    const Heltal cx = CInt(B / 2.0 + x0);
    const Heltal cy = CInt(B / 2.0 + y0);
    const Heltal R = CInt(0.45 * B);
    ut.SetFontSize(Kvot(B, Kör().FigurTextDelare));
    ut.SetDrawWidth(Linjebredd(B, 2));

    for (int i = 1; i <= n; ++i) {
        ut.SetFillStyle(sektorer[static_cast<std::size_t>(i - 1)].mönster);
        ut.Circle(cx, cy, R, std::nullopt, -InomVarv(rad(i - 1)), -InomVarv(rad(i)));
    }
    const auto punkt = [&](int i, double andel) {
        const double m = (rad(i - 1) + rad(i)) / 2;
        return std::pair<double, double>(CInt(cx + andel * R * std::cos(m)), CInt(cy - andel * R * std::sin(m)));
    };

    ut.SetFontName(QStringLiteral("Times new Roman"));
    for (int i = 1; i <= n; ++i) {
        const Sektor& sek = sektorer[static_cast<std::size_t>(i - 1)];
        const std::pair<double, double> p = punkt(i, 0.7);
        const double px = p.first, py = p.second;
        const bool namn = !sek.namn.isEmpty();
        const auto skriv = [&](const QString& text, double förskjutning) {
            ut.SetFontTransparent(false);
            SkrivCentrerad(ut, px, py, text, förskjutning);
        };
        if (namn) skriv(sek.namn, sek.visaVärde && sek.visaProcent ? -0.8 : sek.visaVärde || sek.visaProcent ? -0.4 : 0);
        if (sek.visaVärde)
            skriv(Taltext(sek.värde), namn ? (sek.visaProcent ? 0 : 0.4) : (sek.visaProcent ? -0.4 : 0));
        if (sek.visaProcent)
            skriv(TalTillSträng(static_cast<double>(sek.värde / summa * 100.0f), 1, true) + QStringLiteral("%"),
                  namn ? (sek.visaVärde ? 0.8 : 0.4) : (sek.visaVärde ? 0.4 : 0));
    }
    for (int i = 1; i <= n; ++i)
        if (sektorer[static_cast<std::size_t>(i - 1)].båge)
            ut.Circle(cx, cy, 0.12 * R, std::nullopt, InomVarv(rad(i - 1)), InomVarv(rad(i)));
    for (int i = 1; i <= n; ++i) {
        const Sektor& sek = sektorer[static_cast<std::size_t>(i - 1)];
        if (!sek.visaGrader && sek.vinkeltext.isEmpty()) continue;
        const auto [px, py] = punkt(i, 0.2);
        if (sek.visaGrader) {
            const float grader = gräns[static_cast<std::size_t>(i)] - gräns[static_cast<std::size_t>(i - 1)];
            SkrivCentrerad(ut, px, py, TalTillSträng(static_cast<double>(grader), 1, false) + QStringLiteral("°"));
        }
        if (!sek.vinkeltext.isEmpty()) SkrivCentrerad(ut, px, py, sek.vinkeltext);
    }

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(std::max(20 * s, 6.0));
    ut.SetFontBold(false);
    SkrivVid(ut, x0 + B - 1.1 * ut.TextWidth(RubrikIn), y0, RubrikIn);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUtDiagram::CirkelDiagramKasta(double BreddIn, const QString& RubrikIn,
                                      const std::vector<Cirkeltext>& SektorerIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);
    const double s = B / 9000.0;
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());

    // Sector 1 always counts, the others while their text is not empty.
    std::vector<Cirkeltext> sektorer;
    for (std::size_t i = 0; i < std::min<std::size_t>(SektorerIn.size(), 10); ++i)
        if (i == 0 || !SektorerIn[i].Text.isEmpty()) sektorer.push_back(SektorerIn[i]);
    if (sektorer.empty()) sektorer.push_back({});
    const int n = static_cast<int>(sektorer.size());

    double summa = 0;
    for (const Cirkeltext& c : sektorer) summa += CSng(c.Värde);
    std::vector<double> gräns{SlumpaHeltal(0, 360, 361) * 2 * kPi / 360};
    for (const Cirkeltext& c : sektorer) gräns.push_back(gräns.back() + Kvot(CSng(c.Värde), summa) * kVarv);

    const Heltal cx = CInt(B / 2.0 + x0);
    const Heltal cy = CInt(B / 2.0 + y0 + 0.05 * B);
    const Heltal R = CInt(0.45 * B);
    ut.SetDrawWidth(2 * s >= 1 ? 2 * s : 1);
    ut.Circle(cx, cy, R);
    ut.SetFontName(QStringLiteral("Times new Roman"));
    ut.SetFontSize(std::max(30 * s, 6.0));
    const auto mitt = [&gräns](int k) { return (gräns[static_cast<std::size_t>(k - 1)] + gräns[static_cast<std::size_t>(k)]) / 2; };
    for (int k = 1; k <= n; ++k) {
        const double b = gräns[static_cast<std::size_t>(k)];
        ut.Line(cx, cy, cx + R * std::cos(b), cy - R * std::sin(b));
        const double m = mitt(k);
        SkrivCentrerad(ut, cx + 0.6 * R * std::cos(m), cy - 0.6 * R * std::sin(m), sektorer[static_cast<std::size_t>(k - 1)].Text);
    }
    ut.SetFontName(QStringLiteral("times new roman"));
    // Every mark's arc within one turn (the surface sweeps through 0 itself).
    for (int k = 1; k <= n; ++k)
        if (!sektorer[static_cast<std::size_t>(k - 1)].Märke.value_or(QString()).isEmpty())
            ut.Circle(cx, cy, 0.15 * R, std::nullopt, InomVarv(gräns[static_cast<std::size_t>(k - 1)]),
                      InomVarv(gräns[static_cast<std::size_t>(k)]));
    ut.SetFontSize(std::max(20 * s, 6.0));
    for (int k = 1; k <= n; ++k) {
        const QString märke = sektorer[static_cast<std::size_t>(k - 1)].Märke.value_or(QString());
        if (märke.isEmpty() || märke == QStringLiteral(" ")) continue;
        const double m = mitt(k);
        SkrivCentrerad(ut, cx + 0.25 * R * std::cos(m), cy - 0.25 * R * std::sin(m), märke);
    }
    ut.SetFontBold(true);
    ut.SetFontSize(std::max(25 * s, 6.0));
    SkrivVid(ut, x0 + B - ut.TextWidth(RubrikIn), y0, RubrikIn);
    ut.SetFontBold(false);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// ---------------------------------------------------------------------------
// Normal curve
// ---------------------------------------------------------------------------

Enkel frmUtDiagram::GaussV(double xin) const {
    static const Heltal tabell[33] = {398, 394, 387, 375, 360, 343, 323, 301, 278, 254, 230,
                                      206, 183, 160, 140, 120, 102, 86,  72,  60,  49,  40,
                                      32,  25,  20,  16,  12,  9,   7,   5,   4,   3,   2};
    const Heltal k = CInt(xin);
    return k >= 0 && k <= 32 ? static_cast<Enkel>(tabell[k]) : 0.0f;
}

void frmUtDiagram::GaussKurva(double BreddIn, const QString& LodLinjerIn, const QString& GrekiskIn,
                              double AntalKurvorIn, const QString& ProcentIn, const QString& EgnaAxelVardenIn,
                              const QString& RubrikIn, double XkorrIn, double YkorrIn, double SidKorrIn) {
    Yta& ut = Ut();
    m_läge.Rubrik = RubrikIn;
    const Heltal B = Diagrambredd(BreddIn);
    const double s = B / 9000.0;
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Byte kurvor = CByte(AntalKurvorIn);
    const double ya = y0 + B / 2.0, xm = x0 + B / 2.0;
    // A tenth of a standard deviation; with no curve every place is the mean.
    const Heltal d = kurvor == 0 ? Heltal{0} : CInt(kurvor == 1 ? B / 75.0 : B / 90.0);
    const auto på = [](const QString& brytare, int k) { return TeckenPå(brytare, k) == QStringLiteral("1"); };

    ut.SetDrawWidth(1);
    for (int c = 1; c <= kurvor; ++c) {
        const bool andra = c == 2;
        const double kx = andra ? XkorrIn : 1, ky = andra ? YkorrIn : 1;
        const double h = andra ? CInt(SidKorrIn * B) : 0;
        if (c > 2) continue;
        for (int sida : {1, -1}) {
            const auto p = [&](int k) {
                return std::pair<double, double>(CInt(xm + sida * d * k * kx + h),
                                                 CInt(ya - GaussV(k) * s * 6 * ky));
            };
            for (int k = 0; k <= 31; ++k) {
                if (andra && k % 2 != 0) continue;
                const auto [xa, ya1] = p(k);
                const auto [xb, yb] = p(k + 1);
                ut.Line(xa, ya1, xb, yb);
            }
        }
    }
    ut.Line(x0, CInt(ya), x0 + B, CInt(ya));

    // Vertical lines: switch k at kσ (mean, -σ, +σ, ...) in that order.
    struct Lod {
        int brytare, sigma;
    };
    static const Lod lodräta[] = {{4, 0}, {5, -1}, {3, 1}, {6, -2}, {2, 2}, {7, -3}, {1, 3}};
    for (const Lod& l : lodräta)
        if (på(LodLinjerIn, l.brytare)) {
            const double x = CInt(xm + 10.0 * l.sigma * d);
            ut.Line(x, ya - GaussV(10 * std::abs(l.sigma)) * 6 * s, x, y0 + 0.51 * B);
        }

    // Texts under the axis, held inside the square.
    const auto iRutan = [&](double x, double bredd) {
        return std::clamp(x, static_cast<double>(x0), std::max(static_cast<double>(x0), x0 + B - bredd));
    };
    const QString val = TeckenPå(GrekiskIn, 1);
    if (!val.isEmpty() && val != QStringLiteral("0")) {
        QString medel;
        if (val == QStringLiteral("1")) medel = QString::fromUtf8("µ ");
        // The letter with a bar over it (the combining macron): v̄.
        else if (val == QStringLiteral("2")) medel = TeckenPå(GrekiskIn, 2) + QChar(0x0304);
        ut.SetFontSize(22 * s);
        struct Etikett {
            int sigma;
            const char* mitt;
            const char* referens;
        };
        static const Etikett etiketter[] = {{3, " + 3", "x-2o"}, {2, " + 2", "x-2o"}, {1, " + ", "x-o"},
                                            {0, "", "x"},        {-1, " - ", "x+o"},  {-2, " - 2", "x+2o"},
                                            {-3, " - 3", "x+3o"}};
        for (int i = 0; i < 7; ++i) {
            if (!på(GrekiskIn, i + 3)) continue;
            const Etikett& e = etiketter[i];
            const QString text = i == 3 ? medel : medel + QString::fromUtf8(e.mitt) + QString::fromUtf8("á");
            const double bredd = ut.TextWidth(QString::fromUtf8(e.referens));
            // Held in by the wider of the set word and its characters, with room
            // for the large bar parenthesis and the Greek letters' own widths.
            const double ord = 1.2 * std::max<double>(Ordlängd(text), ut.TextWidth(text));
            SkrivMärktOrd(ut, CInt(iRutan(xm + 10.0 * e.sigma * d - bredd / 2, ord)), CInt(y0 + 0.51 * B), text);
        }
    }

    // Area percentages between the first curve's lines: each one's ink (the
    // text without its blanks) centred in its lane, in a smaller type when
    // it would not leave a tenth of the lane free, and then kept clear of
    // the lines and the axis by the placer.
    Etikettplatser platser(x0, y0, B);
    platser.SättLuft(0.5 * ut.DrawWidth() * ut.TwipsPerPunkt() + 2);
    platser.Linje(x0, CInt(ya), x0 + B, CInt(ya));
    for (const Lod& l : lodräta)
        if (på(LodLinjerIn, l.brytare)) {
            const double x = CInt(xm + 10.0 * l.sigma * d);
            platser.Linje(x, ya - GaussV(10 * std::abs(l.sigma)) * 6 * s, x, y0 + 0.51 * B);
        }
    ut.SetFontSize(19 * s);
    struct Procent {
        int brytare;
        double sigma;
        const char* text;
        const char* referens;
    };
    static const Procent procent[] = {{1, 3.5, "0,1 %", "0,1 %"},      {2, 2.5, "2,1 %", "2,1 %"},
                                      {3, 1.5, " 13,6 %", "13,6 %"},  {4, 0.5, " 34,1 %", "34,1 %"},
                                      {5, -0.5, " 34,1 %", "34,1 %"}, {6, -1.5, " 13,6 %", "13,6 %"},
                                      {7, -2.5, "2,1 %", "2,1 %"},    {8, -3.5, "0,1 %", "0,1 %"}};
    for (const Procent& p : procent) {
        if (!på(ProcentIn, p.brytare)) continue;
        const QString text = QString::fromUtf8(p.text);
        const QString bläck = text.trimmed();
        const double storlek = 19 * s;
        const double fil = 10.0 * d;
        const double full = ut.TextWidth(bläck);
        if (full > 0.9 * fil && fil > 0) ut.SetFontSize(std::max(storlek * 0.9 * fil / full, 0.5 * storlek));
        const double bredd = ut.TextWidth(bläck);
        const double före = ut.TextWidth(text.left(text.indexOf(bläck)));
        const double y = std::abs(p.sigma) == 2.5 ? 0.428 : 0.45;
        const double x = iRutan(xm + 10 * p.sigma * d - bredd / 2, bredd);
        const Etikettruta e = platser.PlaceraOchTa({x, y0 + y * B, bredd, ut.TextHeight(bläck)});
        SkrivMärktOrd(ut, CInt(e.x - före), CInt(e.y), text);
        ut.SetFontSize(storlek);
    }

    if (TeckenPå(EgnaAxelVardenIn, 1) == QStringLiteral("1")) {
        ut.SetFontSize(20 * s);
        const QStringList fält = EgnaAxelVardenIn.split(kSkiljetecken).mid(0, 10);
        for (int f = 2; f <= 8; ++f) {
            const QString text = fält.value(f - 1);
            if (text.isEmpty()) continue;
            const double bredd = ut.TextWidth(text);
            SkrivMärktOrd(ut, CInt(iRutan(xm + 10.0 * (f - 5) * d - bredd / 2, bredd)), CInt(y0 + 0.51 * B), text);
        }
    }

    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(std::max(20 * s, 6.0));
    ut.SetFontBold(false);
    SkrivVid(ut, x0 + B - 1.1 * ut.TextWidth(m_läge.Rubrik), y0, m_läge.Rubrik);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// ---------------------------------------------------------------------------
// Probability tree
// ---------------------------------------------------------------------------

void frmUtDiagram::Träddiagram(double BreddIn, double AntalNivåerIn, const QString& SträngenIn,
                               const QString& NertillIn, double AntalTillNivå1In, double AntalTillNivå2In,
                               double AntalTillNivå3In, double AntalTillNivå4In) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    const double S = B / 9000.0;
    const Byte L = CByte(AntalNivåerIn);
    Fält<Byte, 1, 4> N;
    N[1] = CByte(AntalTillNivå1In);
    N[2] = CByte(AntalTillNivå2In);
    N[3] = CByte(AntalTillNivå3In);
    N[4] = CByte(AntalTillNivå4In);
    // Branches per level as the counts give them; a drawn level holds at
    // most 200, and a level with children below it at most 64 nodes.
    Fält<long, 0, 4> grenar;
    grenar[0] = 1;
    for (int l = 1; l <= 4; ++l) {
        grenar[l] = grenar[l - 1] * N[l];
        if (l <= L && (grenar[l] > 200 || (l < L && grenar[l] > 64))) throw IndexFel();
    }
    const Fältlista fält(SträngenIn);
    const Fältlista nertill(NertillIn);
    Fält<long, 1, 4> bas;
    bas[1] = 0;
    for (int l = 2; l <= 4; ++l) bas[l] = bas[l - 1] + 2 * grenar[l - 1];

    ut.SetFontName(QStringLiteral("Arial"));
    const double F0 = std::max<double>(CInt(30 * S), 4);
    ut.SetFontSize(F0);
    ut.SetDrawWidth(std::max<double>(CInt(S), 1));

    const double steg = L == 2 ? CInt(0.72 * B / 2) : L == 3 ? CInt(0.74 * B / 3) : L == 4 ? CInt(0.76 * B / 4) : 0;
    const Heltal y1 = CInt(y0 + 0.05 * B);
    Fält<Heltal, 0, 4> Y;
    for (int u = 0; u <= 4; ++u) Y[u] = CInt(0.03 * B + y1 + u * steg);
    const Heltal xr = CInt(0.45 * B + CInt(x0 + 0.05 * B));

    // The x of every node, level by level (level 0 the root).
    std::vector<std::vector<Heltal>> x(5);
    x[0] = {xr};
    double produkt = 1;
    for (int l = 1; l <= 4; ++l) {
        const Heltal c = CInt(0.9 * B / produkt);
        const Heltal h = CInt(Kvot(c / 2.0, N[l]));
        for (Heltal förälder : x[static_cast<std::size_t>(l - 1)])
            for (int j = 1; j <= N[l]; ++j)
                x[static_cast<std::size_t>(l)].push_back(CInt(förälder - c / 2.0 + h + (2.0 * j - 2) * h));
        produkt *= N[l];
        if (l >= L) break;
    }
    // The parent's x of branch k (1-based) of level l.
    const auto förälder = [&](int l, std::size_t k) { return x[static_cast<std::size_t>(l - 1)][(k - 1) / N[l]]; };
    const auto minska = [&ut] { ut.SetDrawWidth(std::max(1.0, 0.8 * ut.DrawWidth())); };
    for (int l = 1; l <= 4; ++l) {
        if (l <= L)
            for (std::size_t k = 1; k <= x[static_cast<std::size_t>(l)].size(); ++k)
                ut.Line(förälder(l, k), Y[l - 1], x[static_cast<std::size_t>(l)][k - 1], Y[l]);
        if (l < 4) minska();
    }

    // A text centred on (px, py): its first word on an opaque background.
    const auto centrerat = [&ut](double px, double py, const QString& text) {
        if (text.isEmpty()) return;
        DelaText(text, 9000);
        const QString ord = Radbrytning().Rader(1, 1);
        if (ord.isEmpty()) return;
        const double bredd = Ordlängd(ord);
        ut.SetFontTransparent(false);
        SkrivMärktOrd(ut, px - bredd / 2, py - ut.TextHeight(ord) / 2, ord);
    };
    // The window's own "H" (8-point MS Sans Serif) sets the bottom row's distance.
    constexpr double kFönstretsH = 195;
    for (int l = 1; l <= 4; ++l) {
        if (l == 2 ? L >= 2 : l >= 3) ut.SetFontSize(0.8 * ut.FontSize());
        if (l > L) continue;
        const auto& nivå = x[static_cast<std::size_t>(l)];
        for (std::size_t k = 1; k <= nivå.size(); ++k) {
            const double xp = förälder(l, k), xe = nivå[k - 1];
            const double lx = l == 4 ? CInt(0.75 * xe + xp / 4) : CInt(0.6 * xe + 0.4 * xp);
            centrerat(lx, CInt(0.6 * Y[l] + 0.4 * Y[l - 1]), fält[bas[l] + 2 * static_cast<long>(k) - 1]);
            centrerat(xe, Y[l], fält[bas[l] + 2 * static_cast<long>(k)]);
            if (l == L && L >= 2 && !NertillIn.isEmpty())
                centrerat(xe, CInt(Y[L] + (L == 2 ? 3 : 2) * kFönstretsH), nertill[static_cast<long>(k)]);
        }
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// ---------------------------------------------------------------------------
// Clocks
// ---------------------------------------------------------------------------

void frmUtDiagram::KlockaD(double BreddIn, double TimIn, double MinIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    const double S = B / 9000.0;
    const float tim = CSng(TimIn);
    const Heltal min = CInt(MinIn);
    const auto X = [&](double a) { return static_cast<double>(CInt(x0 + a * B)); };
    const auto Yp = [&](double b) { return static_cast<double>(CInt(y0 + b * B)); };
    const Heltal r = CInt(0.1 * B);

    ut.SetDrawWidth(8 * S >= 4 ? 8 * S : 4);
    ut.Line(X(0.2), Yp(0.4) - 0.1 * B, X(0.8), Yp(0.4) - 0.1 * B);
    ut.Line(X(0.2), Yp(0.6) + 0.1 * B, X(0.8), Yp(0.6) + 0.1 * B);
    ut.Line(X(0.2) - 0.1 * B, Yp(0.4), X(0.2) - 0.1 * B, Yp(0.6));
    ut.Line(X(0.8) + 0.1 * B, Yp(0.4), X(0.8) + 0.1 * B, Yp(0.6));
    ut.Circle(X(0.2), Yp(0.4), r, std::nullopt, kPi / 2, kPi);
    ut.Circle(X(0.2), Yp(0.6), r, std::nullopt, kPi, 4.712388980384685);
    ut.Circle(X(0.8), Yp(0.6), r, std::nullopt, 4.712388980384685, 6.28004371452599);
    ut.Circle(X(0.8), Yp(0.4), r, std::nullopt, 0.0, 1.570796326794895);

    if (tim >= 0 && min >= 0) {
        ut.SetFontName(QStringLiteral("Arial"));
        ut.SetFontSize(100 * S);
        const QString text = (tim < 10 ? QStringLiteral("0") : QString()) + Taltext(tim) + QStringLiteral(":") +
                             (min < 10 ? QStringLiteral("0") : QString()) + Taltext(min);
        SkrivVid(ut, x0 + 0.5 * B - ut.TextWidth(text) / 2, y0 + 0.37 * B, text);
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUtDiagram::KlockaA(double BreddIn, double TimIn, double MinIn, bool TomTavlaIn, double LinjeFrån,
                           double LinjeTill, double LinjeFrån2, double LinjeTill2) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    const double S = B / 9000.0;
    const Heltal tim = CInt(TimIn);
    const Heltal min = CInt(MinIn);
    const Heltal cx = CInt(B / 2.0 + x0);
    const Heltal cy = CInt(B / 2.0 + y0 + 0.05 * B);
    const Heltal R = CInt(0.45 * B);
    const Byte ändar[4] = {CByte(LinjeFrån), CByte(LinjeTill), CByte(LinjeFrån2), CByte(LinjeTill2)};

    // Angles in degrees clockwise from 3 o'clock on the surface.
    const auto riktning = [](double grader) { return static_cast<double>(static_cast<float>(grader * kVarv / 360)); };
    const auto punkt = [&](double grader, double avstånd) {
        const double v = riktning(grader);
        return std::pair<double, double>(cx + avstånd * std::cos(v), cy + avstånd * std::sin(v));
    };
    const auto streck = [&](double grader, double från, double till) {
        const auto [xa, ya] = punkt(grader, från);
        const auto [xb, yb] = punkt(grader, till);
        ut.Line(xa, ya, xb, yb);
    };

    const double bredd = 2 * S >= 2 ? 4 * S : 2;
    ut.SetDrawWidth(bredd);
    ut.Circle(cx, cy, R);
    ut.PSet(cx, cy);
    for (int i = 0; i <= 11; ++i) streck(30.0 * i - 90, 0.92 * R, R);
    for (int j = 1; j <= 60; ++j) {
        ut.SetDrawWidth(1);
        streck(6.0 * j - 90, 0.92 * R, R);
    }
    for (int k = 1; k <= 12; ++k) {
        ut.SetFontSize(25 * S >= 4 ? 25 * S : 4);
        const double wo = CInt((k <= 9 ? 0.7 : 1.0) * ut.TextWidth(QStringLiteral("H")));
        const double ho = CInt(0.5 * ut.TextHeight(QStringLiteral("H")));
        const auto [px, py] = punkt(30.0 * k - 90, 0.8 * R);
        ut.SetCurrentX(px - wo);
        ut.SetCurrentY(py - ho);
        PrintTal(ut, k, false);
    }
    if (!TomTavlaIn) {
        if (min >= 0) {
            ut.SetDrawWidth(10 * S >= 2 ? 10 * S : 2);
            const auto [px, py] = punkt(6.0 * min - 90, 0.93 * R);
            ut.Line(cx, cy, px, py);
        }
        if (tim >= 0) {
            ut.SetDrawWidth(10 * S >= 4 ? 15 * S : 4);
            const auto [px, py] = punkt((tim - 3) * 30.0 + min * 30.0 / 60, 0.6 * R);
            ut.Line(cx, cy, px, py);
        }
    }
    const auto ände = [&](Byte timme) {
        if (timme == 0) return std::pair<double, double>(cx, cy);
        const auto [px, py] = punkt(30.0 * timme - 90, R);
        return std::pair<double, double>(CInt(px), CInt(py));
    };
    for (int l = 0; l < 2; ++l) {
        const auto [xa, ya] = ände(ändar[2 * l]);
        const auto [xb, yb] = ände(ändar[2 * l + 1]);
        ut.Line(xa, ya, xb, yb);
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
