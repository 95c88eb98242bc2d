// Exterior angles (types 35, 36) through YtterVinkel, and the perimeter
// formula of a drawn L-shaped polygon (38), which its figure methods draw
// themselves.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/figurdata.h"
#include "core/figurskala.h"
#include "core/korvarden.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "core/win1252.h"
#include "figures/utgeometri.h"
#include "core/yta.h"

#include <QPointF>

#include <algorithm>
#include <array>

namespace zok {

constexpr Uppgiftshuvud kNr35{
    .version = 60,
    .rubrik = "Rita triangel med yttervinkel ",
    .sökmärken = Sök("s23ytYST", 3, "BCT"),
    .beskrivning = "Rita en triangel, som har en yttervinkel, som skall markeras. ",
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    const QString L = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("h"), false);
    const QString fråga =
        Txt("Rita en triangel, som har en yttervinkel. Markera och ´´döp´´ yttervinkeln till ", L, ". ");
    const int v = SlumpaHeltal(60, 140, 0);
    const int i = SlumpaHeltal(20, v - 30, 0);
    Plats(Nr).FigurParameterSvar = Txt(v, "£", i, "£", L);
    SkrivUppgift(Nr, fråga, QStringLiteral("(Exempel på svar) "), {}, 6, 11);
}

// The example figure is placed and turned anew at each drawing, from the
// dispatcher's seeded source.
void frmPolygonerVinklar::Nr35s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const QString L = d.Text(3).left(1);
    const int k = SlumpaHeltal(1, 2, 0);
    const int r = SlumpaHeltal(-180, 180, 0);
    UTGeometri().YtterVinkel(Bredd, d.TalSomHeltal(1), CLng(d.Tal(2)), k, r, k == 1, k != 1, false, false, false,
                             false, L, L);
}

constexpr Uppgiftshuvud kNr36{
    .version = 60,
    .rubrik = "Beräkna yttervinkeln ",
    .sökmärken = Sök("s23ytYST", 6, "C"),
    .beskrivning = "De två motstående inre vinklarnas storlek visas i figur. Yttervinkelns storlek söks. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

namespace {

// A triangle's exterior angle v at its vertex and the remote interior
// angles i and j = v - i, the angle m = 180 - v at the vertex, and the
// letters L1, L2 (from the character code c on) the figure marks them with.
struct Yttervinkelval {
    QString L1, L2, fråga;
    int v = 0, i = 0, j = 0, m = 0;
};

// Draws the angles, the figure's turn and corner, and writes them as the
// figure parameters of slot Nr (the answer's figure the same).
Yttervinkelval SlumpaYttervinkel(Byte Nr, int c) {
    Yttervinkelval y;
    y.L1 = ChrS(c);
    y.L2 = ChrS(c + 1);
    y.fråga = Txt("Beräkna storleken på den vinkel, som markerats med ", y.L1, ". ");
    y.v = SlumpaHeltal(60, 140, 0);
    y.i = SlumpaHeltal(20, y.v - 30, 0);
    y.j = y.v - y.i;
    const int r = SlumpaHeltal(-180, 180, 0);
    const int k = SlumpaHeltal(1, 2, 0);
    y.m = 180 - y.i - y.j;
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(y.v, "£", y.i, "£", y.L1, "£", y.L2, "£", r, "£", k);
    p.FigurParameterSvar = p.FigurParameter;
    return y;
}

}  // namespace

void frmPolygonerVinklar::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    const auto [L1, L2, fråga, v, i, j, m] = SlumpaYttervinkel(Nr, SlumpaHeltal(112, 121, 0));
    const QString svar = Txt("ÓSvar:Ò Yttervinkeln #Ó", L1, " = ", v, "°Ò# ", NyRad());
    const QString lösning =
        Txt("(Antingen:) Enligt yttervinkelsatsen är yttervinkeln lika med summan av de två motstående inre "
            "vinklarna. ",
            NyRad(), "(Eller: Vinkelsumman i en triangel ger först #", L2, " = ", m, "°# ",
            "#Yttervinkeln = 180° - ", m, "°)# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

namespace {

struct Ytterdata {
    int v = 0;
    Långt i = 0;
    QString L1, L2;
    double r = 0;
    int k = 0;
};

Ytterdata LäsYtter(const QString& Parameter) {
    const Figurdata d(Parameter);
    return {d.TalSomHeltal(1), CLng(d.Tal(2)), d.Text(3).left(1), d.Text(4).left(1), d.Tal(5), d.TalSomByte(6)};
}

}  // namespace

void frmPolygonerVinklar::Nr36F(Byte, const QString& Parameter, float Bredd) {
    const Ytterdata y = LäsYtter(Parameter);
    const int j = y.v - static_cast<int>(y.i);
    UTGeometri().YtterVinkel(Bredd, y.v, y.i, y.k, y.r, y.k == 1, y.k != 1, false, true, true, false, y.L1, y.L1, {},
                             Txt(j, "°"), Txt(y.i, "°"));
}

void frmPolygonerVinklar::Nr36S(Byte, const QString& Parameter, float Bredd) {
    const Ytterdata y = LäsYtter(Parameter);
    const int j = y.v - static_cast<int>(y.i);
    const QString v = Txt(y.v, "°");
    UTGeometri().YtterVinkel(Bredd, y.v, y.i, y.k, y.r, y.k == 1, y.k != 1, false, true, true, true, v, v, {},
                             Txt(j, "°"), Txt(y.i, "°"), Txt(y.L2, "=", 180 - y.i - j, "°"));
}

// The exterior angle and the known remote angle i with their sizes, the
// sought angle j (at the second corner) marked L1; the answer adds the
// angle at the vertex, L2 and its size.
void frmPolygonerVinklar::Nr37f(Byte, const QString& Parameter, float Bredd) {
    const Ytterdata y = LäsYtter(Parameter);
    const Långt j = y.v - y.i;
    const QString v = Txt(y.v, "°");
    UTGeometri().YtterVinkel(Bredd, y.v, static_cast<double>(j), y.k, y.r, y.k == 1, y.k != 1, false, true, true,
                             false, v, v, {}, Txt(y.i, "°"), y.L1);
}

void frmPolygonerVinklar::Nr37s(Byte, const QString& Parameter, float Bredd) {
    const Ytterdata y = LäsYtter(Parameter);
    const Långt j = y.v - y.i;
    const QString v = Txt(y.v, "°");
    UTGeometri().YtterVinkel(Bredd, y.v, static_cast<double>(j), y.k, y.r, y.k == 1, y.k != 1, false, true, true,
                             true, v, v, {}, Txt(y.i, "°"), y.L1, Txt(y.L2, "=", 180 - y.v, "°"));
}

constexpr Uppgiftshuvud kNr37{
    .version = 60,
    .rubrik = "Ytterv- och en inre känd. Ber andra inre  ",
    .sökmärken = Sök("s23ytYST", 6, "C"),
    .beskrivning = "Yttervinkel och en motstående inre vinkels storlek visas i figuren. Andra inre vinkeln  skall "
                   "beräknas",
    .harFigur = true,
    .harSvarsfigur = true,
};

// L1 names the sought remote interior angle j, L2 the interior angle at
// the vertex of the exterior angle.
void frmPolygonerVinklar::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    const auto [L1, L2, fråga, v, i, j, m] = SlumpaYttervinkel(Nr, SlumpaHeltal(97, 103, 0));
    const QString svar = Txt("ÓSvar:Ò #ÓÂ ", L1, " = ", j, "°Ò# ", NyRad());
    const QString lösning = Txt("(Antingen:) Med yttervinkelsatsen fås vinkeln ", L1, " ur ", NyRad(), "#", L1,
                                " + ", i, "° = ", v, "°# ", NyRad(), "(Eller: Först inses att vinkeln ", NyRad(), "#",
                                L2, " = 180° - ", v, "° = ", m, "°# ", NyRad(),
                                "Vinkelsumman i en triangel ger sedan storleken på vinkeln ", L1, ".) ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

// --- The perimeter formula of an L-shaped polygon -------------------------------

constexpr Uppgiftshuvud kNr38{
    .version = 160701,
    .rubrik = "Ge formel för ritad polygons omkrets  ",
    .sökmärken = Sök("312sytYST", 4, "CR"),
    .beskrivning = "En rektangel med ett borttaget hörn visas. Skriv en förenklad formel för polygonens omkrets "
                   "utifrån två givna beteckningar på sidor.",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    static constexpr std::array<std::array<const char*, 2>, 5> bokstäver{
        {{"a", "b"}, {"b", "c"}, {"e", "f"}, {"m", "n"}, {"r", "s"}}};
    static constexpr std::array<const char*, 3> enheter{" cm", " dm", " m"};
    const int t2 = SH(2, 7);
    const int t1 = CInt(2.5 * t2);
    const QString enhet = QString::fromUtf8(enheter.at(static_cast<std::size_t>(SH(1, 3) - 1)));
    const auto& b = bokstäver.at(static_cast<std::size_t>(SH(1, 5) - 1));
    const QString L1 = QString::fromUtf8(b[0]), L2 = QString::fromUtf8(b[1]);
    const int läge = SH(1, 2);
    const int spegling = SH(1, 4);
    const QString fråga =
        Txt("Polygonen är en rektangel med en bortklippt kvadrat. Alla tre korta sidorna i polygonen har samma längd. "
            "Skriv en formel för polygonens omkrets med de givna beteckningarna. ",
            NyRad(), "Óa/Ò Förenkla formeln så långt som möjligt. ", NyRad(),
            "Ób/Ò Beräkna figurens omkrets med din formel om #", L1, " är ", t1, enhet, "# och #", L2, " är ", t2,
            enhet, ".# ", NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(L1, "£", L2, "£", läge, "£", spegling);
    p.FigurParameterSvar = p.FigurParameter;
    const QString formel = Txt("O = #", L1, "+", L2, " + ", L2, " + ", L2, " + ", L2, " + ", L1, " +2", L2, "# ", NyRad());
    const QString svarA = Txt("#ÓSvar a/ O = 2", L1, " + 6", L2, "Ò# ", NyRad());
    const int P = 6 * t2 + 2 * t1;
    const QString räkning = Txt("#2 · ", t1, " +  6 · ", t2, " = ##", 2 * t1, " + ", 6 * t2, " = ", P, "# ", NyRad());
    const QString svarB = Txt("ÓSvar b/Ò #Omkretsen är Ó", P, enhet, "#Ò ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(formel, svarA, räkning, svarB), Txt(svarA, svarB), 0, 11);
}

namespace {

// The six corners of 38's polygon in the square of width BreddIn at (x, y):
// a rectangle 4u by S (lying: S by 4u) with a 2u square cut from a corner,
// placed by the orientation and the mirroring.
std::array<QPointF, 6> LPolygonensHörn(double x, double y, double BreddIn, int läge, int spegling) {
    const Heltal W = CInt(BreddIn);
    const Heltal S = CInt(0.9 * W);
    const Heltal y0 = CInt(y + 0.05 * W), x0 = CInt(x + 0.05 * W);
    const Heltal xR = x0 + S, yB = y0 + S;
    const Heltal xc = CInt(S / 2.0 + x0), yc = CInt(S / 2.0 + y0);
    const Heltal u = CInt(S / 7.0);
    std::array<QPointF, 6> h;
    if (läge == 2)
        h = {QPointF(xR, y0 + u), QPointF(xR, y0 + 3 * u), QPointF(x0 + 5 * u, y0 + 3 * u),
             QPointF(x0 + 5 * u, y0 + 5 * u), QPointF(x0, y0 + 5 * u), QPointF(x0, y0 + u)};
    else
        h = {QPointF(x0 + u, y0), QPointF(x0 + 3 * u, y0), QPointF(x0 + 3 * u, y0 + 2 * u),
             QPointF(x0 + 5 * u, y0 + 2 * u), QPointF(x0 + 5 * u, yB), QPointF(x0 + u, yB)};
    for (QPointF& p : h) {
        if (spegling == 2 || spegling == 4) p.setX(2 * xc - p.x());
        if (spegling == 3 || spegling == 4) p.setY(2 * yc - p.y());
    }
    return h;
}

// The polygon of 38 from the figure data, with the question's two letters or
// every side's label. Gives the surface state back.
void RitaLPolygon(const QString& Parameter, float BreddIn, bool allaSidor) {
    const Figurdata d(Parameter);
    const QString L1 = d.Text(1).left(1), L2 = d.Text(2).left(1);
    const int läge = d.TalSomByte(3), spegling = d.TalSomByte(4);
    Yta& ut = Ut();
    const SparatLäge sparat;
    const double rutaX = ut.CurrentX(), rutaY = ut.CurrentY(), rutaB = CInt(BreddIn);
    const auto h = LPolygonensHörn(ut.CurrentX(), ut.CurrentY(), BreddIn, läge, spegling);
    ut.SetDrawWidth(LinjerPåPapper() ? 10 : 2);
    for (std::size_t k = 0; k < h.size(); ++k) {
        const QPointF& a = h.at(k);
        const QPointF& b = h.at((k + 1) % h.size());
        ut.Line(a.x(), a.y(), b.x(), b.y());
    }
    ut.SetDrawWidth(1);
    ut.SetFontName(QStringLiteral("Times New Roman"));
    ut.SetFontSize(CInt(BreddIn) / 270.0);
    ut.SetFontTransparent(false);
    // The label of the side from corner a to corner b (numbered from 1); one
    // on the square's edge is moved in just far enough to stay inside it.
    const double dx = allaSidor ? 0.4 * ut.TextWidth(QStringLiteral("a")) : 0;
    const double dy = allaSidor ? 0.5 * ut.TextHeight(QStringLiteral("a")) : 0;
    const auto skriv = [&](int a, int b, const QString& t) {
        const QPointF& p = h.at(static_cast<std::size_t>(a - 1));
        const QPointF& q = h.at(static_cast<std::size_t>(b - 1));
        const double x = CLng(p.x() + q.x()) / 2.0 - dx, y = CLng(p.y() + q.y()) / 2.0 - dy;
        ut.SetCurrentX(std::clamp(x, rutaX, std::max(rutaX, rutaX + rutaB - ut.TextWidth(t))));
        ut.SetCurrentY(std::clamp(y, rutaY, std::max(rutaY, rutaY + rutaB - ut.TextHeight(t))));
        ut.Print(t);
    };
    skriv(4, 5, L1);
    skriv(2, 3, L2);
    if (!allaSidor) return;
    skriv(3, 4, L2);
    skriv(1, 2, L2);
    skriv(5, 6, Txt("2", L2));
    skriv(6, 1, Txt(L1, "+", L2));
}

}  // namespace

void frmPolygonerVinklar::Nr38F(Byte, const QString& Parameter, float BreddIn) {
    RitaLPolygon(Parameter, BreddIn, false);
}
void frmPolygonerVinklar::Nr38s(Byte, const QString& Parameter, float BreddIn) {
    RitaLPolygon(Parameter, BreddIn, true);
}

}  // namespace zok
