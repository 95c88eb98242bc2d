// Regions in a coordinate system: x > a by analogy with the line x = a (20),
// marking y > a or y < a (21) and the region above or below a line with a
// gentle (22) or steep (23) slope. The answer figures shade the region with
// vertical strokes 0.2 units apart and name it in a label inside the square.

#include "topics/olikheter/olikheter.h"
#include "topics/olikheter/olikheter_intern.h"

#include "core/figurdata.h"
#include "core/figurskala.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "core/yta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace zok {

using olikheter::kNivåer;

namespace olikheter {

void Koordinatsystemet(float Bredd) {
    Yta& ut = Ut();
    const float x = ut.CurrentX(), y = ut.CurrentY();
    UtKoordinatsystem().Koordinatsystem(std::nearbyint(Bredd));
    ut.SetCurrentX(x);
    ut.SetCurrentY(y);
}

void Linjen(float Bredd, Enkel k, Enkel m) {
    Yta& ut = Ut();
    const float x = ut.CurrentX(), y = ut.CurrentY();
    UtKoordinatsystem().FunktionsKurva(QStringLiteral("L"), Bredd, k, m);
    ut.SetCurrentX(x);
    ut.SetCurrentY(y);
}

int Skraffera(float Bredd, const Streckändar& ändar) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const auto håll = [](Enkel y) { return std::clamp(y, -6.f, 6.f); };
    Hjälpvärden& h = Hjälp();
    int antal = 0;
    for (int i = 1; i <= 60; ++i) {
        const Enkel x = 0.2f * static_cast<Enkel>(i) - 6.f;
        const auto e = ändar(x);
        if (!e) continue;
        h.Hjälptal1 = x;
        h.Hjälptal2 = håll(e->first);
        h.Hjälptal3 = x;
        h.Hjälptal4 = håll(e->second);
        // Ends held at the same edge, or at an intersection closer than a
        // twip, would leave a dot: nothing to draw.
        if (std::fabs(h.Hjälptal2 - h.Hjälptal4) * Bredd / 12.f < 1.f) continue;
        UtKoordinatsystem().LinjeP1P2(Bredd, 12, -6, 6, -6, 6, h.Hjälptal1, h.Hjälptal2, h.Hjälptal3, h.Hjälptal4);
        ut.SetCurrentX(x0);
        ut.SetCurrentY(y0);
        ++antal;
    }
    return antal;
}

}  // namespace olikheter

namespace {

// The bound of 20 and 21: 2 to 5, negated on a second draw of 2.
int Gräns() {
    int a = SH(2, 5);
    if (SH(1, 2) == 2) a = -a;
    return a;
}

// The line text of 22 and 23: "0,5x - 2", "-4x + 3".
QString Linjetext(int t, int m) {
    return Txt(TalTillSträng(static_cast<Enkel>(t) / 10.f, 1, false), "x", m < 0 ? " - " : " + ", std::abs(m));
}

// A label printed opaque at (x, y) of the square, moved left as far as it
// must to end inside the square and never left of its left edge.
void Etikett(const QString& text, double x, double y, double x0, double Bredd) {
    Yta& ut = Ut();
    const double w = ut.TextWidth(text);
    ut.SetCurrentX(std::max(x0, std::min(x, x0 + Bredd - w)));
    ut.SetCurrentY(y);
    ut.Print(text, true);
}

// A caption over the y axis's end or its scale numbers: it stands left of
// the axis (the axis letter and the scale numbers are on its right), in
// smaller type down to seven tenths where it is too wide for that, and where
// even that is too wide, where Etikett puts it.
void EtikettVidYaxeln(const QString& text, double x, double y, double x0, double Bredd) {
    Yta& ut = Ut();
    const float storlek = ut.FontSize();
    double w = ut.TextWidth(text);
    for (const float s : {0.9f, 0.8f, 0.7f}) {
        if (x0 + 0.48 * Bredd - w >= x0 + 0.01 * Bredd) break;
        ut.SetFontSize(storlek * s);
        w = ut.TextWidth(text);
    }
    const double vänster = x0 + 0.48 * Bredd - w;
    if (vänster < x0 + 0.01 * Bredd) {
        ut.SetFontSize(storlek);
        Etikett(text, x, y, x0, Bredd);
        return;
    }
    ut.SetCurrentX(std::min(x, vänster));
    ut.SetCurrentY(y);
    ut.Print(text, true);
    ut.SetFontSize(storlek);
}

// Where the caption of the hatched strip between the rows topp and botten
// that the region y > a or y < a fills in the square of side Bredd at
// (x0, y0) goes: left of the y axis as EtikettVidYaxeln sets it, on the row
// at y when its opaque cell keeps a tenth of its height off the strip's
// line and edge there, else on the nearest row of the strip that does. A
// strip too low or too narrow for that takes the caption in smaller type,
// down to seven tenths but never below 6 points (nor below the size it
// has); where even that is too tall it stands in the strip's middle, and
// where it is too wide it drops the blanks that pad its box, the one before
// it first. So the caption stays in the region it names and its box off
// the line that bounds it. In the top twentieth of the square, where the
// y axis's arrow widens, it ends a hundredth of the width farther from the
// axis. The font size is left as it was.
struct Remsrubrik {
    QString text;
    float storlek;
    double x, y, bredd;
    bool trång;   // the strip too low for the caption at its size
};
Remsrubrik RubrikIRemsan(QString text, double x, double y, double topp, double botten, double x0, double y0,
                         double Bredd) {
    Yta& ut = Ut();
    const float storlek = ut.FontSize();
    const float golv = std::min(storlek, 6.f);
    const double vänster = x0 + 0.01 * Bredd;
    const auto höger = [&](double rad) { return x0 + (rad < y0 + 0.05 * Bredd ? 0.47 : 0.48) * Bredd; };
    double rad = y, w = 0;
    float s = storlek;
    bool trång = false;
    for (const float andel : {1.0f, 0.9f, 0.8f, 0.7f}) {
        s = std::max(golv, storlek * andel);
        ut.SetFontSize(s);
        const double h = ut.TextHeight(text), luft = 0.1 * h;
        w = ut.TextWidth(text);
        const bool påHöjden = h + 2 * luft <= botten - topp;
        if (andel == 1.0f) trång = !påHöjden;
        rad = påHöjden ? std::clamp(y, topp + luft, botten - luft - h) : (topp + botten - h) / 2;
        if ((påHöjden && w <= höger(rad) - vänster) || s <= golv) break;
    }
    // Too wide at the floor: first the blank before it goes, so that the
    // blank after it still keeps its letters off the axis, then that one.
    for (int i = 0; i < 2 && w > höger(rad) - vänster; ++i) {
        text = i == 0 ? text.mid(text.startsWith(u' ') ? 1 : 0) : text.trimmed();
        w = ut.TextWidth(text);
    }
    ut.SetFontSize(storlek);
    return {text, s, std::max(vänster, std::min(x, höger(rad) - w)), rad, w, trång};
}

// Where the caption of the upright hatched strip between the line x = a at
// linje and the square's edge at kant goes, in the square of side Bredd at
// (x0, y0) whose y axis runs down its middle: villkor names the region
// ("x > 5"). It goes inside the strip when it fits there with a tenth of
// its height to spare on either side, on one row or on two ("Området"
// over villkor), centred on the strip, in smaller type down to seven tenths
// but never below 6 points (nor below the size it has). Its rows stand on
// the row at y, or higher, so that they end that tenth above the bottom
// edge. A strip too narrow for that takes the caption beside it, in the
// same forms and sizes, in the half of the square the strip lies in (right
// of the y axis clear of its scale numbers, or left of it), its rows flush
// a quarter of a step off the line x = a on the side towards the strip;
// then a short level leader runs from a tenth of a row off its rows into
// the strip, half a step past the line, on a height of the rows that keeps
// it off the grid's level lines. So the leader crosses only the line x = a
// and the hatching, and ends between two strokes of it. Where neither
// fits, the word is broken over two rows ("Om-" over "rådet") and the same
// two places are tried again. The font size is left as it was.
struct Lodrubrik {
    struct Rad {
        QString text;
        double x, y;
    };
    std::vector<Rad> rader;
    float storlek;
    std::optional<std::array<double, 4>> ledare;
};
Lodrubrik RubrikVidLodremsan(const QString& villkor, double linje, double kant, double y, double x0, double y0,
                             double Bredd) {
    Yta& ut = Ut();
    const float storlek = ut.FontSize();
    const float golv = std::min(storlek, 6.f);
    const double steg = Bredd / 12, vänster = std::min(linje, kant), höger = std::max(linje, kant);
    const double inåt = kant > linje ? 1 : -1;   // from the line into the strip
    const double axel = x0 + 0.5 * Bredd;
    const bool remsanHöger = linje > axel;
    using Form = std::vector<QString>;
    const std::vector<Form> hela{{Txt(" Området ", villkor)}, {QStringLiteral(" Området "), Txt(" ", villkor, " ")}};
    const std::vector<Form> brutna{
        {QStringLiteral(" Om- "), QStringLiteral(" rådet "), Txt(" ", villkor, " ")}};
    // The caption's rows in type of size s as a block: its width, its row
    // height and its top.
    struct Block {
        const Form* rader;
        float s;
        double w, h, topp;
    };
    const auto block = [&](const Form& rader, float s) {
        ut.SetFontSize(s);
        double w = 0;
        for (const QString& r : rader) w = std::max(w, ut.TextWidth(r));
        const double h = ut.TextHeight(rader.front());
        const double topp = std::min(y, y0 + Bredd - 0.1 * h - static_cast<double>(rader.size()) * h);
        return Block{&rader, s, w, h, topp};
    };
    // The rows of a block whose side towards the strip (or, inside it,
    // whose middle) stands at x.
    const auto rubrik = [&](const Block& b, double x, int sida) {
        Lodrubrik r{{}, b.s, std::nullopt};
        ut.SetFontSize(b.s);
        for (std::size_t i = 0; i < b.rader->size(); ++i) {
            const QString& t = (*b.rader)[i];
            const double w = ut.TextWidth(t);
            r.rader.push_back({t, sida == 0 ? x - w / 2 : sida > 0 ? x - w : x, b.topp + static_cast<double>(i) * b.h});
        }
        return r;
    };
    const auto storlekar = [&](const std::vector<Form>& former, auto&& prova) -> std::optional<Lodrubrik> {
        for (const float andel : {1.0f, 0.9f, 0.8f, 0.7f}) {
            const float s = std::max(golv, storlek * andel);
            for (const Form& f : former)
                if (auto r = prova(block(f, s))) return r;
            if (s <= golv) break;
        }
        return std::nullopt;
    };
    const auto inuti = [&](const Block& b) -> std::optional<Lodrubrik> {
        if (b.w + 0.2 * b.h > höger - vänster) return std::nullopt;
        return rubrik(b, (vänster + höger) / 2, 0);
    };
    // The height of the leader: the one in the block's rows, a fifth of a
    // row inside them, nearest the middle of the last row (the one naming
    // the region) among those farthest, up to a quarter of a step, from
    // the grid's level lines.
    const auto ledarhöjd = [&](const Block& b) {
        const double n = static_cast<double>(b.rader->size());
        const double från = b.topp + 0.2 * b.h, till = b.topp + n * b.h - 0.2 * b.h;
        const double önskad = b.topp + (n - 0.5) * b.h;
        const auto fri = [&](double v) {
            const double k = (v - y0) / steg;
            return std::min(0.25, std::abs(k - std::round(k))) * steg;
        };
        constexpr int kSteg = 64;
        const auto prov = [&](int i) { return från + (till - från) * i / kSteg; };
        double friast = 0;
        for (int i = 0; i <= kSteg; ++i) friast = std::max(friast, fri(prov(i)));
        std::optional<double> bäst;
        for (int i = 0; i <= kSteg; ++i)
            if (const double v = prov(i); fri(v) >= friast - 0.5 && (!bäst || std::abs(v - önskad) < std::abs(*bäst - önskad)))
                bäst = v;
        return bäst.value_or(önskad);
    };
    // Beside the strip: the room of the strip's half of the square, right
    // of the y axis a blank off the column of its scale numbers (within
    // 0.05 of the width), left of it as far as a fiftieth of the width off.
    const auto bredvid = [&](const Block& b, bool ändå) -> std::optional<Lodrubrik> {
        ut.SetFontSize(b.s);
        const double blank = ut.TextWidth(QStringLiteral(" "));
        const double från = remsanHöger ? axel + 0.05 * Bredd + blank : x0 + 0.01 * Bredd;
        const double till = remsanHöger ? x0 + 0.99 * Bredd : axel - 0.02 * Bredd;
        const double sidan = linje - inåt * 0.25 * steg;
        if (!ändå && (std::min(sidan, sidan - inåt * b.w) < från || std::max(sidan, sidan - inåt * b.w) > till))
            return std::nullopt;
        Lodrubrik r = rubrik(b, sidan, inåt > 0 ? 1 : -1);
        const double höjd = ledarhöjd(b);
        r.ledare = std::array{sidan + inåt * 0.1 * b.h, höjd, linje + inåt * 0.5 * steg, höjd};
        return r;
    };
    const auto härBredvid = [&](const Block& b) { return bredvid(b, false); };
    std::optional<Lodrubrik> r = storlekar(hela, inuti);
    if (!r) r = storlekar(hela, härBredvid);
    if (!r) r = storlekar(brutna, inuti);
    if (!r) r = storlekar(brutna, härBredvid);
    if (!r) r = bredvid(block(brutna.front(), golv), true);
    ut.SetFontSize(storlek);
    return *r;
}

// The caption of the region above (över) or below the line y = kx + m of
// the coordinate system from -6 to 6 in the square of side Bredd at
// (x0, y0), on the row at y: where EtikettVidYaxeln puts it when the line
// leaves that place free, and otherwise at the nearest place of its row,
// on either side of the y axis, that the line leaves free and that lies in
// the region, in smaller type down to seven tenths where none is free.
// False, with nothing printed, when no such place is found.
bool EtikettIOmrådet(const QString& text, double x, double y, double x0, double y0, double Bredd, double k,
                     double m, bool över) {
    Yta& ut = Ut();
    const float storlek = ut.FontSize();
    const double enhet = Bredd / 12;
    const auto X = [&](double kx) { return x0 + (kx + 6) * enhet; };
    const auto kx = [&](double X) { return (X - x0) / enhet - 6; };
    const auto ky = [&](double Y) { return 6 - (Y - y0) / enhet; };
    for (const float andel : {1.0f, 0.9f, 0.8f, 0.7f}) {
        ut.SetFontSize(storlek);
        ut.SättMindreTyp(storlek * andel);
        const double w = ut.TextWidth(text), h = ut.TextHeight(text);
        const double luft = 0.3 * h;
        // Where the line runs through the caption's row, and the room it keeps.
        double la = -1e300, lb = -1e300;
        if (k != 0) {
            const double xa = (ky(y + h) - m) / k, xb = (ky(y) - m) / k;
            la = X(std::min(xa, xb)) - luft;
            lb = X(std::max(xa, xb)) + luft;
        } else if (ky(y + h) - luft / enhet <= m && m <= ky(y) + luft / enhet) {
            lb = 1e300;   // a level line along the whole row
        }
        const auto duger = [&](double v) {
            if (v + w > la && v < lb) return false;
            const double mx = kx(v + w / 2), my = ky(y + h / 2);
            return över ? my > k * mx + m : my < k * mx + m;
        };
        // Left of the y axis as far as the axis, or right of it, clear of
        // the axis and its numbers' column.
        const double vänster = std::min(x, x0 + 0.48 * Bredd - w);
        std::vector<std::pair<double, double>> spann{{x0 + 0.01 * Bredd, x0 + 0.48 * Bredd - w},
                                                     {x0 + 0.52 * Bredd, x0 + 0.99 * Bredd - w}};
        double bäst = 0, kostnad = 1e300;
        const double steg = 0.005 * Bredd;
        for (const auto& [från, till] : spann)
            for (double v = från; v <= till; v += steg)
                if (duger(v) && std::abs(v - vänster) < kostnad) {
                    bäst = v;
                    kostnad = std::abs(v - vänster);
                }
        if (kostnad < 1e300) {
            ut.SetCurrentX(bäst);
            ut.SetCurrentY(y);
            ut.Print(text, true);
            ut.SetFontSize(storlek);
            return true;
        }
    }
    ut.SetFontSize(storlek);
    return false;
}

void SkrivRegion(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar,
                 const QString& frågedata, const QString& svarsdata) {
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
    Uppgiftsplats& p = Plats(Nr);
    if (!frågedata.isEmpty()) p.FigurParameter = frågedata;
    p.FigurParameterSvar = svarsdata;
}

}  // namespace

constexpr Uppgiftshuvud kNr20{
    .version = 171204,
    .rubrik = "Vad är området x > 3 i  ett k-system? ",
    .sökmärken = Sök(kNivåer, 5, "BT"),
    .beskrivning = "Liknelse med t.ex. uttrycket #ÓLinjen y = 3Ò# när begreppet #ÓOmrådet y > 3Ò# eller ÓOmrådet y "
                   "< 3Ò introduceras. ",
    .harFigur = false,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const int a = Gräns();
    const bool höger = a > 0;
    const QString fråga =
        Txt("Alla linjer utom lodräta kan beskrivas med sambandet #y = kx + m.# ",
            "Säger eller skriver man #ÓLinjen x = ", a, "Ò# menar man en lodrät linje genom ", a, " på x-axeln. ",
            "Alla punkter på den har x-koordinaten ", a, ". ", NyRad(),
            "Vad menar man på liknande sätt med #ÓOmrådet x ", höger ? ">" : "<", " ", a, "Ò# ?", NyRad());
    const QString lösning =
        höger ? Txt("Man menar hela området till höger om linjen #x = ", a,
                    "# eftersom alla punkter till höger har x-koordinater större än ", a, ". ")
              : Txt("Man menar hela området till vänster om linjen #x = ", a,
                    "# eftersom alla punkter till vänster har x-koordinater mindre än ", a, ". ");
    const QString svar = Txt("Man menar hela området till ", höger ? "höger" : "vänster", " om linjen #x = ", a, ".# ");
    SkrivRegion(Nr, fråga, lösning, svar, {}, Txt(a));
}

constexpr Uppgiftshuvud kNr21{
    .version = 171204,
    .rubrik = "Markera området y > 3 i ett k-system ",
    .sökmärken = Sök(kNivåer, 5, "c"),
    .beskrivning = "Uppgift att skugga området antingen y < neg tal eller y > pos tal.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const int a = Gräns();
    const bool över = a >= 0;
    // The question's closing "Ò#" has no opening mark; the line breaker ends it.
    const QString fråga = Txt("Markera området y ", över ? ">" : "<", " ", a, "Ò# ", NyRad());
    const QString lösning =
        över ? Txt("ÓSvar:Ò Man skuggar hela området ovanför linjen #y = ", a,
                   "# eftersom alla punkter ovanför har y-koordinater större än ", a, ". ")
             : Txt("ÓSvar:Ò Man skuggar hela området under linjen #y = ", a,
                   "# eftersom alla punkter under har y-koordinater mindre än ", a, ". ");
    const QString svar = Txt("ÓSvar:Ò Man skuggar hela området ", över ? "ovanför" : "under", " linjen #y = ", a, ".# ");
    SkrivRegion(Nr, fråga, lösning, svar, {}, Txt(a));
}

namespace {

// Types 22 and 23 after their slope: intercept, side, texts and figure data.
void Linjeregion(Byte Nr, int t, bool medLinjerad) {
    const int m = SH(-3, 3, 0);
    int s = 1;
    if (SH(1, 2) == 2) s = 0;
    const QString L = Linjetext(t, m);
    const QString markera = Txt("Markera området #y ", s == 1 ? ">" : "<", " ", L, "# ", NyRad());
    const QString fråga = medLinjerad ? Txt("Här ser du linjen #y = ", L, "# ", NyRad(), markera) : markera;
    const QString svar =
        Txt("ÓSvar:Ò Man skuggar hela området ", s == 1 ? "över" : "under", " linjen #y = ", L, "# ");
    const QString data = Txt(t, "£", m, "£", s);
    SkrivRegion(Nr, fråga, QString(), svar, data, data);
}

}  // namespace

constexpr Uppgiftshuvud kNr22{
    .version = 171205,
    .rubrik = "Markera område över/under y = kx+m ",
    .sökmärken = Sök(kNivåer, 5, "c"),
    .beskrivning = "Ritad linje y = kx + m. Uppgift att markera området #y < kx + m# eller #y > kx + m#  ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    Linjeregion(Nr, SH(-7, 7, -1, 0, 1), true);
}

constexpr Uppgiftshuvud kNr23{
    .version = 171207,
    .rubrik = "Mark. område öv./und. y = kx+m (brant k) ",
    .sökmärken = Sök(kNivåer, 5, "c"),
    .beskrivning = "Uppgift att markera området #y < kx + m# eller #y > kx + m#. Linjen ej ritad. Brantare lutningar "
                   "än i föregående uppgift.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmOlikheter::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    int t = SH(25, 40);
    if (SH(1, 2) == 1) t = -t;
    Linjeregion(Nr, t, false);
}

// --- Figures -----------------------------------------------------------------

namespace {

// The strokes of 20 and 21 in surface coordinates, the label, the corner
// given back. FontTransparent is given back as it was, so that the opaque
// label does not paint boxes behind later text.
struct Regionsfigur {
    Yta& ut = Ut();
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const bool genomskinlig = ut.FontTransparent();
    explicit Regionsfigur(float Bredd) {
        olikheter::Koordinatsystemet(Bredd);
        ut.SetDrawWidth(1);
    }
    ~Regionsfigur() {
        ut.SetFontTransparent(genomskinlig);
        ut.SetDrawWidth(1);
        ut.SetCurrentX(x0);
        ut.SetCurrentY(y0);
    }
};

void LinjeregionsSvar(const QString& Parameter, float Bredd) {
    Regionsfigur f(Bredd);
    const Figurdata d(Parameter);
    const Enkel t = static_cast<Enkel>(d.Tal(1));
    const Heltal m = d.TalSomHeltal(2);
    const Byte s = d.TalSomByte(3);
    olikheter::Linjen(Bredd, t / 10.f, static_cast<Enkel>(m));
    const Enkel kant = s == 1 ? 6.f : -6.f;
    olikheter::Skraffera(Bredd, [&](Enkel x) {
        return std::optional(std::pair(x * t / 10.f + static_cast<Enkel>(m), kant));
    });
    f.ut.SetFontTransparent(false);
    const QString text = Txt("Området ", s == 1 ? "y > " : "y < ", TalTillSträng(t / 10.f, 1, false), "x ",
                             m < 0 ? " - " : " + ", std::abs(m), " ");
    const double x = f.x0 + 0.2 * Bredd, y = f.y0 + (s == 1 ? 0.08 : 0.87) * Bredd;
    if (!EtikettIOmrådet(text, x, y, f.x0, f.y0, Bredd, t / 10.0, m, s == 1))
        EtikettVidYaxeln(text, x, y, f.x0, Bredd);
}

}  // namespace

void frmOlikheter::Nr20s(Byte Nr, const QString&, float Bredd) {
    // The bound is read from the slot itself, the text the dispatcher hands on.
    const Heltal a = Figurdata(Plats(Nr).FigurParameterSvar).TalSomHeltal(1);
    Regionsfigur f(Bredd);
    const double u = Bredd / 12.0;
    const int från = a < 0 ? 0 : 5 * (a + 6), till = a < 0 ? 5 * (a + 6) : 60;
    for (int i = från; i <= till; ++i) {
        const double x = f.x0 + 0.2 * i * u;
        f.ut.Line(x, f.y0, x, f.y0 + 12 * u);
    }
    f.ut.SetFontTransparent(false);
    f.ut.SetFontSize(Bredd / 300.0);
    const Lodrubrik r = RubrikVidLodremsan(Txt("x ", a < 0 ? "< " : "> ", TalTillSträng(a, 2, false)),
                                           f.x0 + (a + 6) * u, a < 0 ? f.x0 : f.x0 + Bredd, f.y0 + 0.85 * Bredd,
                                           f.x0, f.y0, Bredd);
    if (r.ledare) {
        // As thin as the grid's lines and short, level within a row of the
        // grid, ending in a gap of the hatching: nothing a pupil takes for
        // a graph or a point.
        const std::array<double, 4>& l = *r.ledare;
        f.ut.SetDrawWidth(Linjebredd(Bredd, 1));
        f.ut.Line(l[0], l[1], l[2], l[3]);
        f.ut.SetDrawWidth(1);
    }
    f.ut.SetFontSize(r.storlek);
    for (const Lodrubrik::Rad& rad : r.rader) {
        f.ut.SetCurrentX(rad.x);
        f.ut.SetCurrentY(rad.y);
        f.ut.Print(rad.text, true);
    }
    f.ut.SetFontSize(Bredd / 300.0);
}

void frmOlikheter::Nr21F(Byte, const QString&, float Bredd) { olikheter::Koordinatsystemet(Bredd); }

void frmOlikheter::Nr21s(Byte, const QString& Parameter, float Bredd) {
    const Heltal a = Figurdata(Parameter).TalSomHeltal(1);
    Regionsfigur f(Bredd);
    const double u = Bredd / 12.0;
    const double kant = a >= 0 ? 6 : -6;
    const double linje = f.y0 + (6 - a) * u, kanten = f.y0 + (6 - kant) * u;
    f.ut.SetFontSize(Bredd / 300.0);
    const Remsrubrik r = RubrikIRemsan(Txt(" Området y ", a < 0 ? "< " : "> ", a, " "), f.x0 + 0.3 * Bredd,
                                       f.y0 + (a < 0 ? 0.85 : 0.05) * Bredd, std::min(linje, kanten),
                                       std::max(linje, kanten), f.x0, f.y0, Bredd);
    // A strip too low for its caption leaves out the strokes under the
    // caption's box, so that the caption stands in a gap of the hatching
    // from the line to the edge rather than over short strokes.
    const double halv = 0.5 * f.ut.DrawWidth() * f.ut.TwipsPerPunkt();
    for (int i = 1; i <= 60; ++i) {
        const double x = f.x0 + 0.2 * i * u;
        if (r.trång && x > r.x - halv && x < r.x + r.bredd + halv) continue;
        f.ut.Line(x, kanten, x, linje);
    }
    f.ut.SetFontTransparent(false);
    f.ut.SetFontSize(r.storlek);
    f.ut.SetCurrentX(r.x);
    f.ut.SetCurrentY(r.y);
    f.ut.Print(r.text, true);
    f.ut.SetFontSize(Bredd / 300.0);
}

void frmOlikheter::Nr22F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    olikheter::Koordinatsystemet(Bredd);
    olikheter::Linjen(Bredd, static_cast<Enkel>(d.Tal(1)) / 10.f, static_cast<Enkel>(d.TalSomHeltal(2)));
}

void frmOlikheter::Nr23F(Byte, const QString&, float Bredd) { olikheter::Koordinatsystemet(Bredd); }

void frmOlikheter::Nr22S(Byte, const QString& Parameter, float Bredd) { LinjeregionsSvar(Parameter, Bredd); }
void frmOlikheter::Nr23s(Byte, const QString& Parameter, float Bredd) { LinjeregionsSvar(Parameter, Bredd); }

void frmOlikheter::Nr99F(Byte, const QString&, float Bredd) { olikheter::Koordinatsystemet(Bredd); }

}  // namespace zok
