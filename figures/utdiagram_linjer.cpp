// The line charts of the diagram window: the line and plot chart on the
// frame of DiagramAxlar, the line chart over text categories and the older
// line chart with axes of their own.

#include "figures/utdiagram.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utdiagram_intern.h"
#include "core/yta.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zok {

using namespace diagramdetalj;

namespace {

// The x and y texts of an entry: the fields before and after the first "£".
struct Fält2 {
    QString x, y;
};
// A missing part comes back as an empty text, never as an error: "7" gives x "7" and y "". Parts
// after the second are dropped. The callers use the emptiness to skip incomplete entries.
Fält2 Dela(const QString& xy) {
    const QStringList delar = xy.split(kSkiljetecken);
    return {delar.value(0), delar.value(1)};
}

float LäsVärde(const QString& text) { return CSng(LäsTal(KommaTillpunkt(text))); }

// A small diagonal cross of half size d.
void Kryss(Yta& ut, double x, double y, double d) {
    ut.Line(x - d, y - d, x + d, y + d);
    ut.Line(x - d, y + d, x + d, y - d);
}

}  // namespace

void frmUtDiagram::Linjediagram(double BreddIn, const QString& RubrikIn, const QString& AxelTextXIn,
                                const QString& AxelTextYIn, bool SkrynklaXIn,
                                const QString& TextEllerSkalaIn, double SkalMinXIn, double SkalMaxXIn,
                                bool SkrynklaYIn, double SkalMinYIn, double SkalMaxYIn,
                                bool VågrätaLinjerIn, bool LodrätaLinjerIn, bool LinjeMellanKryssenIn,
                                const std::vector<Linjepunkt>& PunkterIn) {
    // The drawing position on entry is the square's upper left corner. It is read before anything
    // is drawn, because drawing moves it, and both ways out of the method put it back.
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    // With any other letter neither flag is set, so no entry is kept and the chart ends up as the
    // bare frame.
    const bool textläge = TextEllerSkalaIn == QStringLiteral("t") || TextEllerSkalaIn == QStringLiteral("T");
    const bool skalläge = TextEllerSkalaIn == QStringLiteral("s") || TextEllerSkalaIn == QStringLiteral("S");

    struct Post {
        float x = 0, y = 0;
        QString text;
    };
    std::vector<Post> poster;
    // Only the first 21 entries are looked at. Scale mode needs both x and y, text mode needs the
    // category text and y; an entry lacking either is left out and takes no slot, since n counts
    // the kept ones.
    for (std::size_t k = 0; k < std::min<std::size_t>(PunkterIn.size(), 21); ++k) {
        const Fält2 f = Dela(PunkterIn[k].xy);
        if (skalläge && !f.x.isEmpty() && !f.y.isEmpty())
            poster.push_back({LäsVärde(f.x), LäsVärde(f.y), {}});
        else if (textläge && !PunkterIn[k].Text.isEmpty() && !f.y.isEmpty())
            poster.push_back({0, LäsVärde(f.y), PunkterIn[k].Text});
    }
    const int n = static_cast<int>(poster.size());

    // Each category text in its own size, then cut to the slot where it is
    // still wider; the axes set the x text under the row of the tallest,
    // which leaves it room in the square.
    std::vector<double> textstorlek;
    // Stays -1 in scale mode and when nothing was kept, which is how Axelram gets to know that no
    // category row has been measured.
    double textrad = -1;
    if (textläge && n > 0) {
        const ArialMått mått(ut);
        const double w = Kategoribredd(ut, B, SkrynklaXIn, n);
        ut.SetFontSize(std::max(25.0 * B / 9000, 6.0));
        const double xrad = AxelTextXIn.trimmed().isEmpty() ? 0.0 : ut.TextHeight(AxelTextXIn);
        // Top of the category row. Both cases come to about 0.86 of the width below y0 (0.80 +
        // 0.06 or 0.85 + 0.01). What is left from there to the square's foot, less the row of the
        // x text, is the height a category text may use.
        const double textY = CInt(y0 + (SkrynklaYIn ? 0.80 : 0.85) * B) + (SkrynklaYIn ? 0.06 : 0.01) * B;
        textrad = 0;
        for (const Post& p : poster) {
            textstorlek.push_back(Linjetextstorlek(ut, p.text, w, B, y0 + B - xrad - textY));
            textrad = std::max(textrad, ut.TextHeight(QStringLiteral("X")));
        }
    }

    Axelram(B, RubrikIn, AxelTextXIn, AxelTextYIn, SkrynklaXIn, SkalMinXIn, SkalMaxXIn, SkrynklaYIn, SkalMinYIn,
            SkalMaxYIn, VågrätaLinjerIn, LodrätaLinjerIn, textläge, false, false, false, textrad);
    SkrivSpår();
    // A reference to the member, not a copy: moving XStartPix below changes m_läge itself, and the
    // two functions that follow read it at the time they are called.
    Diagramläge& L = m_läge;
    // Where the axes show a value (before the category width moves XStartPix).
    const Heltal xStartAxlar = L.XStartPix;
    // Counts scale steps from the start value and subtracts, since y grows downwards. With
    // yStartPix 5000, start value 0, step 2 and 300 pixels to a step, the value 5 is 2.5 steps or
    // 750 pixels up, at 4250.
    const auto yFör = [&L](float v) {
        return static_cast<double>(
            L.yStartPix - CInt(static_cast<double>((v - L.Nyskalstarty) / L.Skalsteglängdy) * L.ySkalsteglängdpix));
    };
    const auto xFör = [&L, xStartAxlar](float u) {
        return static_cast<double>(
            xStartAxlar + CInt(static_cast<double>((u - L.Nyskalstartx) / L.Skalsteglängdx) * L.xskalsteglängdpix));
    };
    // From here XStartPix is the left edge of the first category slot, 0.2 or 0.15 of the width
    // in, and xdiffpix is the room that the slots share.
    L.XStartPix = CInt(x0 + (SkrynklaXIn ? 0.2 : 0.15) * B);
    L.xdiffpix = Minus16(L.xslutpix, L.XStartPix);
    SpårRad(QString());
    if (n == 0) {   // nothing to place (and no category width): the frame only
        ut.SetCurrentX(x0);
        ut.SetCurrentY(y0);
        return;
    }
    // The slot width is a division by n, so the return above for n == 0 has to stay ahead of it.
    const Heltal w = CInt(static_cast<double>(L.xdiffpix) / n);
    const Heltal d = CInt(0.008 * B);
    const Byte tjock = Linjebredd(B, 2);
    const Byte tunn = Linjebredd(B, 1);

    // The crosses' centres, in drawing order.
    std::vector<std::pair<double, double>> mitt;
    if (textläge) {
        // Matches the 0.05 by which the first slot moves when the x axis is crinkled, so that
        // crosses and category texts keep the same centres. With x0 = 0, B = 9000, w = 1350 and no
        // crinkle the first cross is at 1350 + 675 = 2025.
        const double e = SkrynklaXIn ? 0.05 * B : 0.0;
        for (int l = 1; l <= n; ++l)
            mitt.emplace_back(CInt(x0 + 0.15 * B + w * (l - 0.5) + e), yFör(poster[static_cast<std::size_t>(l - 1)].y));
    } else {
        // Ascending x; equal x keep their order (any x, however large).
        std::stable_sort(poster.begin(), poster.end(), [](const Post& a, const Post& b) { return a.x < b.x; });
        // The connecting line joins neighbours in mitt, so the sort decides its path. Text mode is
        // never sorted: there textstorlek and poster must keep the same index.
        for (const Post& p : poster) mitt.emplace_back(xFör(p.x), yFör(p.y));
    }

    ut.SetDrawWidth(tjock);
    for (const auto& [x, y] : mitt) Kryss(ut, x, y, d);
    ut.SetDrawWidth(tunn);
    if (textläge) {
        // The dotted lines drop from the foot of each cross to the axis. The style remains set on
        // the surface, so it has to go back to solid before the crosses are joined.
        ut.SetDrawStyle(Linjestil::Prickad);
        if (LodrätaLinjerIn)
            for (const auto& [x, y] : mitt) ut.Line(x, y + d, x, y0 + 0.85 * B);
    }
    ut.SetDrawStyle(Linjestil::Heldragen);
    if (LinjeMellanKryssenIn) {
        ut.SetDrawWidth(tjock);
        for (std::size_t l = 1; l < mitt.size(); ++l)
            ut.Line(mitt[l - 1].first, mitt[l - 1].second, mitt[l].first, mitt[l].second);
    }

    if (textläge) {
        // One to a slot, so neighbours may meet.
        ut.SättKolumner(true);
        for (int l = 1; l <= n; ++l) {
            // The size goes first, because Beskuren and TextWidth measure with the font set on the
            // surface. Centring on slot + 0.5 * w puts the text under its cross.
            ut.SetFontSize(textstorlek[static_cast<std::size_t>(l - 1)]);
            const QString text = Beskuren(ut, poster[static_cast<std::size_t>(l - 1)].text, w);
            const double slot = L.XStartPix + (l - 1) * static_cast<double>(w);
            SkrivVid(ut, slot + 0.5 * w - 0.5 * ut.TextWidth(text), Kategoriradstopp(), text);
        }
        ut.SättKolumner(false);
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// The minimum for x is accepted but not used; the categories are spread evenly whatever it says.
void frmUtDiagram::LinjeDiagramText(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                                    const QString& YTextIn, bool SkrynklaX, double /*MinX*/, bool SkrynklaY,
                                    double MinY, const std::vector<Textvärde>& KategorierIn) {
    Yta& ut = Ut();
    const std::size_t givna = std::min<std::size_t>(KategorierIn.size(), 10);
    // n may differ from the number given. Places beyond the given ones, or beyond the tenth, get
    // an empty text and the value 0. The division by n and the reading of Y[0] further down need n
    // to be at least 1.
    const int n = ÄldreAntal(KategorierIn, [](const Textvärde& k) { return k.Text; });
    std::vector<QString> texter;
    std::vector<float> värden;
    for (int i = 0; i < n; ++i) {
        const bool given = static_cast<std::size_t>(i) < givna;
        texter.push_back(given ? KategorierIn[static_cast<std::size_t>(i)].Text : QString());
        värden.push_back(given ? CSng(KategorierIn[static_cast<std::size_t>(i)].Värde) : 0.0f);
    }

    const ÄldreRam ram = RitaÄldreStapelram(ut, BreddIn, SkrynklaX, SkrynklaY, MinY, värden);
    const Ram& r = ram.r;
    const double B = r.B;
    const Heltal XStart = CInt(r.X(SkrynklaX ? 0.2 : 0.15));
    const Heltal w = CInt(static_cast<double>(Minus16(CInt(r.X(0.9)), XStart)) / n);
    const Heltal k = SkrynklaY ? CInt(0.12 * B) : Heltal{0};
    std::vector<double> Y;
    for (int i = 1; i <= n; ++i) {
        const double v = ram.värden[static_cast<std::size_t>(i - 1)];
        // The height is taken from ram.värden, the values that belong to the frame's scale, and
        // not from the list sent in. With the foot at 7650, v = 6, scale start 2 and f = 500 the
        // point is at 7650 - 2000 = 5650; a crinkled y axis lifts it by a further 0.12 of the
        // width.
        Y.push_back(CInt(r.Y(0.85) - (v - static_cast<double>(ram.skala.a)) * ram.f - k));
        const QString& text = texter[static_cast<std::size_t>(i - 1)];
        SkrivVid(ut, XStart + (i - 0.33) * w - ut.TextWidth(text) / 2, r.Y(0.86), text);
    }

    ut.SetDrawWidth(B >= 4500 ? 5 * ram.k : 2);
    // LineTill goes on from the current position, so the first point is set here, after the texts
    // are written. The 0.67 is the same place in the slot as i - 0.33 for i = 1.
    ut.SetCurrentX(XStart + 0.67 * w);
    ut.SetCurrentY(Y[0]);
    for (int i = 2; i <= n; ++i) ut.LineTill(XStart + (i - 0.33) * w, Y[static_cast<std::size_t>(i - 1)]);

    ut.SetDrawWidth(1);
    // One more line than there are steps, as both ends of the scale get theirs. They are drawn
    // after the curve and so lie on top of it.
    for (int i = 0; i <= ram.skala.N; ++i) {
        const double y = ram.Ys - static_cast<double>(i) * ram.t;
        ut.Line(r.X(0.15), y, r.X(0.99), y);
    }
    ÄldreTexter(ut, r, RubrikIn, XTextIn, YTextIn);
}

void frmUtDiagram::LinjediagramKasta(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                                     const QString& YTextIn, bool& SkrynklaX, double /*MinX*/,
                                     bool& SkrynklaY, double /*MinY*/,
                                     const std::vector<std::pair<double, double>>& PunkterIn) {
    Yta& ut = Ut();
    const Heltal B = Diagrambredd(BreddIn);
    const Ram r{static_cast<double>(CInt(ut.CurrentX())), static_cast<double>(CInt(ut.CurrentY())),
                static_cast<double>(B)};
    const double k = B / 9000.0;

    // Points 1 and 2 always (0 when not given), at most 8.
    std::vector<std::pair<float, float>> punkter;
    // An empty list gives two points at (0, 0), a single point is followed by (0, 0), and twelve
    // are cut to eight. The points are joined in the order given, without sorting.
    for (std::size_t i = 0; i < std::max<std::size_t>(2, std::min<std::size_t>(PunkterIn.size(), 8)); ++i) {
        const bool given = i < PunkterIn.size();
        punkter.emplace_back(given ? CSng(PunkterIn[i].first) : 0.0f, given ? CSng(PunkterIn[i].second) : 0.0f);
    }
    // The start values give way to real ones as long as the coordinates lie within -99999 to
    // 99999.
    float xmin = 99999, xmax = -99999, ymin = 99999, ymax = -99999;
    for (const auto& [x, y] : punkter) {
        xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    // Both flags are references, so the caller sees the change. A negative y takes the crinkle off
    // the y axis, a negative x puts one on the x axis. This must come before the axes are drawn,
    // since the flags also decide yBotten and XStart.
    if (ymin < 0) SkrynklaY = false;
    if (xmin < 0) SkrynklaX = true;

    const double axel = B >= 4500 ? 5 * k : 2;
    ut.SetDrawWidth(axel);
    ut.SetFontName(QStringLiteral("Times new roman"));
    RitaÄldreAxlar(ut, r, SkrynklaX, SkrynklaY);

    // Ticks numbered where the scaled value is a multiple of four units.
    const auto numrerad = [](const ÄldreSkala& s, int i) {
        // Adding the scale's start in steps ties the numbers to the values and not to the first
        // tick. With a = 30 and d = 5 the start is step 6, so ticks 2, 6 and 10 are numbered.
        return std::fmod(std::fabs(i + static_cast<double>(CInt(static_cast<double>(s.a / s.d)))), 4.0) == 0;
    };
    const ÄldreSkala sy = VäljÄldreSkala(ymin, ymax, true);
    const Heltal yBotten = CInt(r.Y(SkrynklaY ? 0.73 : 0.85));
    const Heltal yTopp = CInt(r.Y(0.1));
    const Heltal ty = CInt(Kvot(Minus16(yBotten, yTopp), sy.N));
    ut.SetFontSize(20 * k);
    for (int i = 0; i <= sy.N; ++i) {
        const double y = yBotten - static_cast<double>(i) * ty;
        ut.SetDrawWidth(1);
        ut.Line(r.X(0.16), y, r.X(0.95), y);
        const bool num = numrerad(sy, i);
        ut.SetDrawWidth(num ? 2 : 1);
        ut.Line(r.X(0.16), y, r.X(0.14), y);
        if (num) {
            const QString tal = ÄldreSkaltal(sy, i);
            SkrivVid(ut, r.X(0.13) - ut.TextWidth(tal), y - ut.TextHeight(tal) / 2, tal);
        }
    }

    const ÄldreSkala sx = VäljÄldreSkala(xmin, xmax, true);
    const Heltal XStart = CInt(r.X(SkrynklaX ? 0.22 : 0.15));
    const Heltal XSlut = CInt(r.X(0.92));
    const Heltal tx = CInt(Kvot(Minus16(XSlut, XStart), sx.N));
    for (int i = 0; i <= sx.N; ++i) {
        const double x = XStart + static_cast<double>(i) * tx;
        ut.SetDrawWidth(1);
        ut.Line(x, r.Y(0.06), x, r.Y(0.85));
        const bool num = numrerad(sx, i);
        ut.SetDrawWidth(num ? 2 : 1);
        ut.Line(x, r.Y(0.84), x, r.Y(0.86));
        if (num) {
            const QString tal = ÄldreSkaltal(sx, i);
            SkrivVid(ut, x - ut.TextWidth(tal) / 2, r.Y(0.86) + 0.1 * ut.TextHeight(tal), tal);
        }
    }

    // Straight interpolation between the ends of the axis, which also works when till is less than
    // från, as for y. With a = 0, z = 10, från 7650 and till 900, four units land at 7650 - 0.4 *
    // 6750 = 4950.
    const auto läge = [](const ÄldreSkala& s, float v, double från, double till) {
        const double a = s.a, z = s.z;
        return static_cast<double>(CInt(från + (s.Enheter(v) - a) / (z - a) * (till - från)));
    };
    for (std::size_t i = 0; i < punkter.size(); ++i) {
        const double x = läge(sx, punkter[i].first, XStart, XSlut);
        const double y = läge(sy, punkter[i].second, yBotten, yTopp);
        // The first point gets only its dot; the line to each later point starts at the dot before
        // it. The width changes twice a turn, since a dot is twice as thick as the line.
        if (i > 0) {
            ut.SetDrawWidth(axel);
            ut.LineTill(x, y);
        }
        ut.SetDrawWidth(2 * axel);
        ut.PSet(x, y);
    }

    ut.SetFontSize(std::max(25 * k, 6.0));
    SkrivVid(ut, r.X(1) - ut.TextWidth(XTextIn), r.Y(0.91), XTextIn);
    SkrivVid(ut, r.X(0.19), r.y0, YTextIn);
    // Bold is set before TextWidth is called, so that the right edge is worked out from the width
    // really printed, and is taken off again because it would stay on the surface.
    ut.SetFontBold(true);
    SkrivVid(ut, r.X(1) - ut.TextWidth(RubrikIn), r.y0, RubrikIn);
    ut.SetFontBold(false);
    ut.SetCurrentX(r.x0);
    ut.SetCurrentY(r.y0);
}

}  // namespace zok
