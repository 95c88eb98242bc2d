#include "topics/cirkeln/cirkeln.h"

#include "core/etikettplats.h"
#include "core/figurdata.h"
#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/korvarden.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utdiagram.h"
#include "figures/utgeometri.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

namespace zok {

namespace {

constexpr const char* kNivå1 = "s23ytYST";
constexpr const char* kNivå2 = "S23ystYTEN";
constexpr const char* kNivåKlocka = "3S2ystYTEN";
constexpr double kPi = std::numbers::pi;

constexpr Uppgiftshuvud kNr1{60, "Medelpunkt och rand ", Sök(kNivå1, 1, "BT"), false,
                             "Fråga på vad cirkelns delar heter utifrån en bild som visar medelpunkten och randen. ",
                             true, true};
constexpr Uppgiftshuvud kNr2{60, "Diameter, Radie, Korda ", Sök(kNivå1, 1, "C"), false,
                             "Uppgiften är att rita en diameter, en radie och en korda i en ritad cirkel. ", true,
                             true};
constexpr Uppgiftshuvud kNr3{60, "Diametern = 2 · radien", Sök(kNivå1, 1, "C"), false,
                             "Slumpvis fråga om längden på diametern eller radien om man känner längden på "
                             "radien/diametern. "};
constexpr Uppgiftshuvud kNr4{60, "Alla radier är lika långa ", Sök(kNivå1, 2, "B"), false,
                             "En triangel består av två radier och en korda i en cirkel. Frågan är, hur man kan "
                             "veta, att triangeln är likbent. ",
                             true, true};
constexpr Uppgiftshuvud kNr5{60, "Omkrets/diameter ger alltid samma svar ", Sök(kNivå1, 2, "C"), true,
                             "Ungefärliga mått på en cirkels omkrets och diameter är givna. Kvoten skall beräknas. "
                             "I facit introduceras talet þ. "};
constexpr Uppgiftshuvud kNr6{60, "Pi på miniräknaren ", Sök(kNivå1, 1, "C"), true,
                             "Uppgiften är att undersöka om värdet av þ kan fås med en knapp på miniräknaren. Om så "
                             "är fallet, skall värdet anges med fem decimalers noggrannhet. "};
constexpr Uppgiftshuvud kNr7{60, "Hur beräknas cirkelns omkrets? ", Sök(kNivå1, 3, "CD"), false,
                             "Frågan är hur man beräknar omkretsen på en cirkel. "};
constexpr Uppgiftshuvud kNr8{60, "Diametern = 3,5 cm. Omkretsen?", Sök(kNivå1, 2, "C"), true,
                             "Beräkna omkretsen på en cirkel, där man känner diametern. Ingen figur. Tvåsiffriga "
                             "startvärden. Ofta önskvärt med enhetsomvandlingar i svaret. "};
constexpr Uppgiftshuvud kNr9{61, "Hur beräknas cirkelns area? ", Sök(kNivå1, 4, "CD"), false,
                             "Frågan är HUR man beräknar arean på en cirkel. "};
constexpr Uppgiftshuvud kNr10{61, "Radien = 3 cm. Arean?", Sök(kNivå1, 3, "C"), true,
                              "Beräkna arean på en cirkel, där man känner radien. Ingen figur. Ensiffrigt "
                              "startvärde. "};
constexpr Uppgiftshuvud kNr11{60, "Radien/Diam = 3,7 cm. Area3n?", Sök(kNivå1, 4, "C"), true,
                              "Beräkna arean på en cirkel, där man känner radien/diametern. Ingen figur. "
                              "Tvåsiffriga startvärden. Ofta önskvärt med enhetsomvandlingar i svaret. "};
constexpr Uppgiftshuvud kNr12{61, "Radie/Diam = 4 dm. Area?  Omkrets? ", Sök(kNivå1, 3, "C"), true,
                              "Ritad cirkel där antingen radien eller diametern ritats och dess längd angetts "
                              "(ensiffrigt). Area och omkrets skall beräknas. ",
                              true, false};
constexpr Uppgiftshuvud kNr13{61, "Sektorns namn och utseende ", Sök(kNivå1, 3, "BT"), false,
                              "Bild av en cirkelsektor. Frågan är vad figuren kallas. ", true, false};
constexpr Uppgiftshuvud kNr14{61, "Sektorns andel av en cirkel ", Sök(kNivå1, 4, "C"), false,
                              "Sektor med medelpunktsvinkeln given. Fråga hur stor del sektorn är av hela "
                              "cirkeln. Bråket går att förkorta. ",
                              true, false};
constexpr Uppgiftshuvud kNr15{61, "Beräkna sektorns area ", Sök(kNivå1, 4, "C"), true,
                              "En cirkel visas med en sektor. Radie och medelpunktsvinkel är givna. Beräkna "
                              "sektorns area genom att först räkna ut cirkelns area. ",
                              true, false};
constexpr Uppgiftshuvud kNr16{60, "Bevisa sambandet rand- o medelpunktsv. ", Sök(kNivå2, 3, "C"), false,
                              "Givet figur där en triangel bildar en medelpunktsvinkel. En sida är del av en "
                              "diameter. Bevisa sambandet mellan medelpunkts- och randvinkeln i denna figur. ",
                              true, true};
constexpr Uppgiftshuvud kNr17{60, "Randvinkel inne i. Ber mpktvinkeln ", Sök(kNivå2, 3, "C"), false,
                              "Ritad figur med randvinkel och medelpunktsvinkel på samma båge. Randvinkeln anges . "
                              "Mpktsvinkeln skall beräknas. Medelpunkten INNE i randvinkelfältet. ",
                              true, true};
constexpr Uppgiftshuvud kNr18{60, "Randvinkel utanför. Ber mpktvinkeln ", Sök(kNivå2, 4, "C"), false,
                              "Ritad figur med randvinkel och en medelpunktsvinkel på samma båge. Randvinkeln "
                              "anges . Mpktsvinkeln skall beräknas. Medelpunkten UTANFÖR randvinkelfältet. ",
                              true, true};
constexpr Uppgiftshuvud kNr19{60, "Mpktvinkel känd. Ber randvinkel inne i ", Sök(kNivå2, 4, "C"), false,
                              "Ritad figur med randvinkel och en medelpunktsvinkel på samma båge. "
                              "Medelpunktsvinkeln anges . Randvinkeln skall beräknas. Medelpunkten INNE I "
                              "randvinkelfältet. ",
                              true, true};
constexpr Uppgiftshuvud kNr20{60, "Mpktvinkel känd. Ber randvinkel utanf ", Sök(kNivå2, 4, "C"), false,
                              "Ritad figur med randvinkel och en medelpunktsvinkel på samma båge. "
                              "Medelpunktsvinkeln anges . Randvinkeln skall beräknas. Medelpunkten UTANFÖR "
                              "randvinkelfältet. ",
                              true, true};
constexpr Uppgiftshuvud kNr21{60, "Randvinkel på diameter = 90°", Sök(kNivå2, 5, "C"), false,
                              "Ritad figur med randvinkel på en diameter. Randvinkelns storlek efterfrågas. ", true,
                              true};
constexpr Uppgiftshuvud kNr22{61, "Två randvinklar på samma båge. Vad gäller? ", Sök(kNivå2, 4, "C"), false,
                              "Ritad figur med två randvinklar på samma båge. Frågan är vad man kan säga om deras "
                              "storlek. ",
                              true, true};
constexpr Uppgiftshuvud kNr23{61, "Hitta två lika stora randv i fig  ", Sök(kNivå2, 5, "C"), false,
                              "Cirkel med en inskriven fyrhörning. Diagonalerna är dragna i fyrhörningen. Uppgiften "
                              "är att hitta randvinkeln, som är lika stor som den, som markerats. ",
                              true, true};
constexpr Uppgiftshuvud kNr24{181226, "Vinklar på en analog klockas urtavla (A)", Sök(kNivåKlocka, 5, "RK"), false,
                              "Beräkna en slumpad randvinkels storlek. ´´Fötterna ´´ och spetsen ligger vid tre "
                              "olika tal på urtavlan. Motsvarande medelpunktsvinkel från ´´fötterna´´ kommer att "
                              "ligga inuti randvinkeln. ",
                              true, true};
constexpr Uppgiftshuvud kNr25{181226, "Vinklar på en analog klockas urtavla (B)", Sök(kNivåKlocka, 7, "RK"), false,
                              "Beräkna en slumpad randvinkels storlek. ´´Fötterna ´´ och spetsen ligger vid tre "
                              "olika tal på urtavlan. Motsvarande medelpunktsvinkel från ´´fötterna´´ kommer inte "
                              "att ligga inuti randvinkeln. ",
                              true, true};
constexpr Uppgiftshuvud kNr26{61, "Vad gäller för vinklar i fyrhörning i en cirkel? ", Sök(kNivå2, 4, "C"), false,
                              "Cirkel ritad med inskriven fyrhörning. Fråga vad som gäller för vinklarna i "
                              "fyrhörningen. ",
                              true, true};
constexpr Uppgiftshuvud kNr27{61, "Beräkna vinklar i fyrhörning i cirkel? ", Sök(kNivå2, 4, "C"), false,
                              "Cirkel ritad med inskriven fyrhörning. En vinkel markerad rät och en "
                              "bredvidliggande vinkel känd. Beräkna övriga två vinklar.  ",
                              true, false};

const QString kPiNot = QStringLiteral(
    "[Om þ Ã 3,14 (tresiffrig noggrannhet) användes, får man inte ha mer än tresiffrig noggrannhet i svaret.] ");

// The length unit of choice 1 to 3, with its leading blank.
QString Enhet(int val) {
    switch (val) {
    case 1: return QStringLiteral(" m");
    case 2: return QStringLiteral(" dm");
    default: return QStringLiteral(" cm");
    }
}

// The approximate value of a length (yta false) or an area in the unit of
// choice 1 to 3, moved to the larger unit with the given value in
// parentheses when the number grows big enough.
QString Närmevärde(float v, int enhet, bool yta) {
    const float k = yta ? 100.0f : 10.0f;
    const QString e2 = yta ? QStringLiteral("^2»") : QString();
    const auto tg = [](float x) { return TillGällande(x, 3); };
    if (enhet == 1) return Txt(" #ÃÓ ", tg(v), " m", e2, "Ò#");
    if (enhet == 2) {
        const float iM = v / k;
        if (iM >= 1) return Txt("#Ã Ó ", tg(iM), " m", e2, "Ò # #(Ã Ó", tg(v), " dm", e2, "Ò)#");
        return Txt("#Ã Ó ", tg(v), " dm", e2, "Ò#");
    }
    if (v < k) return Txt("#Ã Ó ", tg(v), " cm", e2, "Ò#");
    const float iM = v / (k * k);
    if (iM >= 1) return Txt("#Ã Ó ", tg(iM), " m", e2, "Ò # #(Ã Ó", tg(v), " cm", e2, "Ò)#");
    return Txt("#Ã Ó ", tg(v / k), " dm", e2, "Ò # #(Ã Ó", tg(v), " cm", e2, "Ò)#");
}

// A whole number from 11 to 99 that is no multiple of ten, and in half of
// the cases a tenth of it.
float TvåsiffrigtTal() {
    int d = SlumpaHeltal(11, 99, 0);
    while (d % 10 == 0) d = SlumpaHeltal(11, 99, 0);
    return static_cast<float>(d);
}

// An angle from 30 to 179 that divides 360, and how many such sectors fill
// the circle.
struct Delningsvinkel {
    int v = 0, n = 0;
};
Delningsvinkel DraDelningsvinkel() {
    int v = SH(30, 179);
    for (int i = 1; i < 1001 && 360 % v != 0; ++i) v = SH(30, 179);
    return {v, static_cast<int>(std::lround(360.0 / v))};
}

QString Bokstav(int kod) { return QString(QChar(kod)); }

// The letter of an angle: p to z without f, u and v; v with the usual letters.
QString Vinkelbokstav() {
    const QString V = SlumpaBokstav(QStringLiteral("p"), QStringLiteral("z"), false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("v") : V;
}

// Half of a whole number of degrees in its shortest form: 35 or 27,5.
QString Halva(int m) { return TalTillSträng(m / 2.0, 1); }

// The figure's width as the drawing services take it.
int Bredden(float Bredd) { return CInt(Bredd); }

const std::optional<QString> kUtan{};
const QString kTom{};

// A name written on a line of the standard circle: opaque, its middle at
// del of the way from (x1, y1) to (x2, y2).
struct Linjenamn {
    QString text;
    double x1, y1, x2, y2;
    double del;
};

// Writes the names of the lines of a figure on the standard circle (all of
// them drawn, with the centre's cross) in the current type: each at its
// usual place unless that crosses another line or the rim or comes within a
// blank of a name already written; then it slides along its own line to the
// nearest place that is clear (its middle within a fifth of a row of the
// line), so that no two names read as one.
void SkrivNamnPåLinjer(int w, double x0, double y0, const std::vector<Linjenamn>& namn) {
    Yta& ut = Ut();
    const Standardcirkelmått c = Standardcirkeln(w);
    // A little more room than the label rule keeps, so that it leaves the
    // names where they are written.
    const double luft = 0.5 * ut.DrawWidth() * ut.TwipsPerPunkt() + 4;
    Etikettplatser platser(x0, y0, w);
    platser.SättLuft(luft);
    platser.SättMellanrum(ut.TextWidth(QStringLiteral(" ")));
    std::vector<int> nummer;
    for (const Linjenamn& n : namn) nummer.push_back(platser.Linje(n.x1, n.y1, n.x2, n.y2));
    const double kors = CInt(0.015 * w);
    platser.Linje(c.Zx - kors, c.Zy - kors, c.Zx + kors, c.Zy + kors);
    platser.Linje(c.Zx + kors, c.Zy - kors, c.Zx - kors, c.Zy + kors);
    platser.Båge(c.Zx, c.Zy, c.R, 0, 2 * kPi);
    for (std::size_t i = 0; i < namn.size(); ++i) {
        const Linjenamn& n = namn[i];
        if (n.text.isEmpty()) continue;
        const double bredd = ut.TextWidth(n.text), höjd = ut.TextHeight(n.text);
        const auto påLinjen = [&](const Etikettruta& e) {
            const double lx = n.x2 - n.x1, ly = n.y2 - n.y1, l2 = lx * lx + ly * ly;
            const double t = l2 == 0 ? 0 : std::clamp(((e.MittX() - n.x1) * lx + (e.MittY() - n.y1) * ly) / l2, 0.0, 1.0);
            if (std::hypot(e.MittX() - n.x1 - t * lx, e.MittY() - n.y1 - t * ly) > 0.2 * höjd) return false;
            const double hörn[4][2] = {{e.x, e.y}, {e.Höger(), e.y}, {e.Höger(), e.Nere()}, {e.x, e.Nere()}};
            return std::all_of(std::begin(hörn), std::end(hörn),
                               [&](const double* p) { return std::hypot(p[0] - c.Zx, p[1] - c.Zy) < c.R - luft; });
        };
        const double mx = n.x1 + n.del * (n.x2 - n.x1), my = n.y1 + n.del * (n.y2 - n.y1);
        const Etikettruta önskad{mx - bredd / 2, my - höjd / 2, bredd, höjd};
        const Etikettruta plats = platser.Sök(önskad, c.R, {nummer[i]}, påLinjen).value_or(önskad);
        platser.Ta(plats);
        ut.SetCurrentX(plats.x);
        ut.SetCurrentY(plats.y);
        ut.SetFontTransparent(false);
        ut.Print(n.text);
        ut.SetFontTransparent(true);
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// --- Inscribed and central angles on one arc (16 to 20) ---------------------

struct Bågvinklar {
    int a = 0, m = 0, b = 0, c = 0;
    QString V, L1, L2, L3;
};

void DraBokstäver(Bågvinklar& g) {
    g.V = Vinkelbokstav();
    const int k = SlumpaHeltal(65, 70, 0);
    g.L1 = Bokstav(k);
    g.L2 = Bokstav(k + 1);
    g.L3 = Bokstav(k + 2);
}

// Exercises 17 to 20: the centre inside (innanför) or outside the inscribed angle.
Bågvinklar DraBågvinklar(bool innanför) {
    Bågvinklar g;
    g.a = SlumpaHeltal(0, 359, 360);
    g.m = innanför ? SlumpaHeltal(50, 165, 0) : SlumpaHeltal(30, 80, 0);
    g.b = g.a + g.m;
    if (innanför) {
        g.c = SlumpaHeltal(g.a + 190, g.b + 170, 0);
    } else {
        const int h = SlumpaHeltal(1, 2, 0);
        g.c = h == 1 ? SlumpaHeltal(g.b + 30, g.a + 150, 0) : SlumpaHeltal(g.b + 210, g.a + 330, 0);
    }
    DraBokstäver(g);
    return g;
}

void SkrivBågvinklar(Byte Nr, const Bågvinklar& g, bool randvinkelSöks, Byte skärmFaktor) {
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(g.a, "£", g.b, "£", g.c, "£", g.V);
    p.FigurParameterSvar = Txt(p.FigurParameter, "£", g.L1, "£", g.L2, "£", g.L3);
    const QString värde = randvinkelSöks ? Halva(g.m) : Txt(g.m);
    const QString svar = Txt("ÓSvar:Ò Vinkeln #Ó", g.V, " = ", värde, "°Ò.# ", NyRad());
    const QString lösning =
        randvinkelSöks
            ? Txt("Vinkeln ", g.V, " och vinkeln ", g.L1, "M", g.L2, " står båda på samma båge (bågen ", g.L1, g.L2,
                  "). ", "Då är randvinkeln ", g.V, " hälften så stor som medelpunktsvinkeln ", g.L1, "M", g.L2,
                  ". ", NyRad(), svar)
            : Txt("Vinkeln ", g.V, " och vinkeln ", g.L1, g.L3, g.L2, " står båda på samma båge (bågen ", g.L1,
                  g.L2, "). ", "Då är medelpunktsvinkeln ", g.V, " dubbelt så stor som randvinkeln ", g.L1, g.L3,
                  g.L2, ". ", NyRad(), svar);
    SkrivUppgift(Nr, Txt("Hur stor är vinkeln ", g.V, " i den här figuren? "), lösning, svar, 0, skärmFaktor);
}

// The figure of exercises 17 to 20 from its string: randvinkelVärde shows the
// inscribed angle's value (17, 18) instead of the central angle's (19, 20);
// medFörst draws the central angle before the inscribed one; svar labels it.
// A placer for the texts and names of an inscribed angle at rim direction c
// on the arc from a to b and the central angle on the same arc (degrees),
// drawn on the standard circle of width w at the current position (in the
// current type): it holds the rim, the centre's cross, the four legs and
// both angles' arcs, each with a little more room than the label rule
// keeps, so that the rule leaves the places it gives.
Etikettplatser Vinkelplatser(int w, double a, double b, double c) {
    Yta& ut = Ut();
    const Standardcirkelmått k = Standardcirkeln(w);
    Etikettplatser platser(ut.CurrentX(), ut.CurrentY(), w);
    platser.SättLuft(0.5 * Linjebredd(w, 2) * ut.TwipsPerPunkt() + 4);
    platser.SättMellanrum(ut.TextWidth(QStringLiteral(" ")));
    const auto A = k.Rand(a), B = k.Rand(b), C = k.Rand(c);
    for (const auto& p : {A, B}) {
        platser.Linje(k.Zx, k.Zy, p[0], p[1]);
        platser.Linje(C[0], C[1], p[0], p[1]);
    }
    const double kors = CInt(0.015 * w);
    platser.Linje(k.Zx - kors, k.Zy - kors, k.Zx + kors, k.Zy + kors);
    platser.Linje(k.Zx + kors, k.Zy - kors, k.Zx - kors, k.Zy + kors);
    platser.Båge(k.Zx, k.Zy, k.R, 0, 2 * kPi);
    // Each angle's arc: between the directions to A and B from its vertex,
    // on the side of the smaller angle.
    const double r = CInt(w / 9000.0 * 500);
    const auto båge = [&](double vx, double vy) {
        double v1 = std::atan2(vy - A[1], A[0] - vx), v2 = std::atan2(vy - B[1], B[0] - vx);
        if (v2 < v1) std::swap(v1, v2);
        if (v2 - v1 <= kPi) platser.Båge(vx, vy, r, v1, v2);
        else platser.Båge(vx, vy, r, v2, v1 + 2 * kPi);
    };
    båge(k.Zx, k.Zy);
    båge(C[0], C[1]);
    return platser;
}

// The inscribed angle's arc at rim direction c on the arc from a to b, with
// its text on the bisector: at the marker's usual distance from the vertex
// when that is free in platser, else at the nearest distance farther in
// where the text stands clear of every line and arc platser holds and
// inside the rim, in smaller type down to seven tenths where it must. In a narrow angle a degree text does not fit near the
// vertex; moved to the nearest free place it would leave the circle past
// the rim. Where the bisector has no such place, the nearest free place in
// the angle and the circle; where there is none, the usual place. The box
// is taken, so the labels placed later keep off it.
void RandvinkelMedText(Etikettplatser& platser, int w, double a, double b, double c, const QString& text,
                       std::optional<QString> namnA, std::optional<QString> namnC, std::optional<QString> namnB) {
    frmUTGeometri& g = UTGeometri();
    Yta& ut = Ut();
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    g.Randvinkel(w, a, c, b, QString(), kUtan, true, namnA, namnC, namnB);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(static_cast<float>(static_cast<double>(w) / Kör().FigurTextDelare));
    ut.SetFontBold(false);
    const Standardcirkelmått k = Standardcirkeln(w);
    const auto A = k.Rand(a), B = k.Rand(b), C = k.Rand(c);
    const double ax = A[0] - C[0], ay = A[1] - C[1], bx = B[0] - C[0], by = B[1] - C[1];
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    const float storlek = ut.FontSize();
    double tw = ut.TextWidth(text), th = ut.TextHeight(text);
    const double s = w / 9000.0;
    double ux = ax / la + bx / lb, uy = ay / la + by / lb;
    const double lu = std::hypot(ux, uy);
    ux /= lu;
    uy /= lu;
    const double kant = Linjebredd(w, 2) * ut.TwipsPerPunkt() + 4;
    const auto iCirkeln = [&](const Etikettruta& e) {
        for (const double x : {e.x, e.Höger()})
            for (const double y : {e.y, e.Nere()})
                if (std::hypot(x - k.Zx, y - k.Zy) > k.R - kant) return false;
        return true;
    };
    const auto iVinkeln = [&](const Etikettruta& e) {
        const double px = e.MittX() - C[0], py = e.MittY() - C[1];
        const double v = ax * by - ay * bx;
        return iCirkeln(e) && (ax * py - ay * px) * v > 0 && (px * by - py * bx) * v > 0;
    };
    const auto ruta = [&](double d) { return Etikettruta{C[0] + d * ux - tw / 2, C[1] + d * uy - th / 2, tw, th}; };
    const Etikettruta vanlig = ruta(850 * s);
    // Wherever it goes, the text stays nearer its vertex than any other
    // corner of the figure (the centre, the legs' ends on the rim): farther
    // in along a narrow angle it would read as the angle at the far end.
    const std::vector<Hörnpunkt> hörn = platser.Hörn();
    const Hörnpunkt spets{static_cast<double>(C[0]), static_cast<double>(C[1])};
    const auto vidHörnet = [&](const Etikettruta& e) { return NärmastHörnet(e, spets, hörn, 3); };
    std::optional<Etikettruta> plats;
    for (const float andel : {1.0f, 0.9f, 0.8f, 0.7f}) {
        ut.SetFontSize(storlek);
        ut.SättMindreTyp(storlek * andel);
        tw = ut.TextWidth(text);
        th = ut.TextHeight(text);
        for (double d = 850 * s; d < std::min(la, lb) && !plats; d += 0.005 * w)
            if (const Etikettruta e = ruta(d); platser.Fri(e) && iCirkeln(e) && vidHörnet(e)) plats = e;
        if (plats) break;
    }
    if (!plats) {
        ut.SetFontSize(storlek);
        tw = ut.TextWidth(text);
        th = ut.TextHeight(text);
        plats = platser.SökVidHörnet(ruta(850 * s), C[0], C[1], 3 * th, {}, iVinkeln);
    }
    // A narrow angle whose legs run close along the rim holds no place for
    // the text at all: it goes to the nearest free place in the circle
    // beside the angle, with a leader from the middle of the angle's arc
    // across one leg to it.
    std::optional<std::array<double, 4>> ledare;
    if (!plats) {
        const double r = CInt(w / 9000.0 * 500);
        const double px = C[0] + r * ux, py = C[1] + r * uy;
        const double luft = 0.5 * Linjebredd(w, 2) * ut.TwipsPerPunkt() + 4;
        // Whether the segments p-q and u-v cross, and where along p-q.
        const auto skär = [](double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4) -> std::optional<double> {
            const double dx = x2 - x1, dy = y2 - y1, ex = x4 - x3, ey = y4 - y3;
            const double n = dx * ey - dy * ex;
            if (n == 0) return std::nullopt;
            const double t = ((x3 - x1) * ey - (y3 - y1) * ex) / n, u = ((x3 - x1) * dy - (y3 - y1) * dx) / n;
            if (t <= 0 || t >= 1 || u <= 0 || u >= 1) return std::nullopt;
            return t;
        };
        // The leader to a box: from the arc's middle towards the box's
        // middle, ending at the box's edge (the box's room above and below
        // the ink keeps it off the digits).
        const auto linje = [&](const Etikettruta& e) -> std::array<double, 4> {
            const double dx = e.MittX() - px, dy = e.MittY() - py;
            double t = 0;
            if (dx != 0) t = std::max(t, std::min((e.x - px) / dx, (e.Höger() - px) / dx));
            if (dy != 0) t = std::max(t, std::min((e.y - py) / dy, (e.Nere() - py) / dy));
            return {px, py, px + t * dx, py + t * dy};
        };
        const auto godtas = [&](const Etikettruta& e) {
            if (!iCirkeln(e)) return false;
            const auto [x1, y1, x2, y2] = linje(e);
            const double lx = x2 - x1, ly = y2 - y1, l = std::hypot(lx, ly);
            // Out from the arc, long enough to read as a leader and not as
            // a tick on the leg, and ending by the text, so that it names it.
            if (l < std::max(2 * luft, 0.8 * th) || (lx * ux + ly * uy) < 0.25 * l) return false;
            if (std::hypot(x2 - e.MittX(), y2 - e.MittY()) > 1.2 * th) return false;
            // Across one leg of the angle, and clear of every other line
            // and text.
            const auto ta = skär(x1, y1, x2, y2, C[0], C[1], A[0], A[1]);
            const auto tb = skär(x1, y1, x2, y2, C[0], C[1], B[0], B[1]);
            if (ta.has_value() == tb.has_value()) return false;
            const double tk = ta ? *ta : *tb;
            const double steg = std::max(1.0, 0.8 * luft);
            for (double d = 3 * luft; d < l; d += steg) {
                if (std::abs(d - tk * l) < 3 * luft) continue;
                const double qx = x1 + d / l * lx, qy = y1 + d / l * ly;
                if (!platser.Fri({qx - 0.5, qy - 0.5, 1, 1})) return false;
            }
            return true;
        };
        plats = platser.SökVidHörnet(ruta(850 * s), C[0], C[1], 3 * th, {}, godtas);
        if (plats) ledare = linje(*plats);
    }
    const Etikettruta e = plats.value_or(vanlig);
    if (ledare) {
        const int bredd = ut.DrawWidth();
        ut.SetDrawWidth(Linjebredd(w, 1));
        const auto [x1, y1, x2, y2] = *ledare;
        ut.Line(x1, y1, x2, y2);
        ut.SetDrawWidth(bredd);
        platser.Linje(x1, y1, x2, y2);
    }
    ut.SetCurrentX(e.x);
    ut.SetCurrentY(e.y);
    ut.SetFontTransparent(false);
    ut.Print(text);
    ut.SetFontTransparent(true);
    ut.SetFontSize(storlek);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
    platser.Ta(e);
}

void RitaBågvinklar(const QString& Parameter, float Bredd, bool randvinkelVärde, bool medFörst, bool svar) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int w = Bredden(Bredd);
    const int a = d.TalSomHeltal(1), b = d.TalSomHeltal(2), c = d.TalSomHeltal(3);
    const int m = b - a;
    const QString V = d.Text(4).left(1);
    const QString L1 = d.Text(5).left(1), L2 = d.Text(6).left(1), L3 = d.Text(7).left(1);
    frmUTGeometri& g = UTGeometri();
    g.Cirkel(w, kUtan, kTom);
    // The central angle's text, the centre's name and an inscribed angle's
    // degrees are placed knowing both angles' legs and arcs, the rim and the
    // centre's cross, a blank apart from each other. An inscribed angle's
    // letter is left to the label rule: it fits by its vertex.
    Etikettplatser platser = Vinkelplatser(w, a, b, c);
    const auto medelpunktsvinkel = [&](const QString& text, std::optional<QString> centrum) {
        const MedEtikettplatser lånade(g, platser);
        g.Medelpunktsvinkel(w, a, b, text, kUtan, true, false, kUtan, centrum);
    };
    if (!randvinkelVärde) {
        // The inscribed angle's letter, in a narrow angle, takes the
        // placer's places by its vertex too (smaller, or with a leader).
        {
            const MedEtikettplatser lånade(g, platser);
            if (svar)
                g.Randvinkel(w, a, c, b, V, kUtan, true, L1, kUtan, L2);
            else
                g.Randvinkel(w, a, c, b, V);
        }
        medelpunktsvinkel(Txt(m, "°"), svar ? std::optional<QString>(QStringLiteral("M")) : kUtan);
        return;
    }
    const QString rv = Txt(Halva(m), "°");
    const auto randvinkel = [&] {
        if (svar) RandvinkelMedText(platser, w, a, b, c, rv, L1, L3, L2);
        else RandvinkelMedText(platser, w, a, b, c, rv, kUtan, kUtan, kUtan);
    };
    if (medFörst) {
        medelpunktsvinkel(V, kUtan);
        randvinkel();
    } else {
        randvinkel();
        medelpunktsvinkel(V, kUtan);
    }
}

// --- Quadrilaterals on the circle (23, 26, 27) -------------------------------

struct Fyrhörning {
    double x[4]{}, y[4]{}, v[4]{};
};

// The circle without its centre mark and the corners at the angles c1 to c4
// turned by r; the sides are drawn, with the diagonal K1K3 when diagonaler.
Fyrhörning RitaFyrhörning(int d, const double c[4], int r, bool diagonaler) {
    Yta& ut = Ut();
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    UTGeometri().Cirkel(d, kUtan, kUtan, false);
    Fyrhörning f;
    for (int i = 0; i < 4; ++i) {
        f.v[i] = c[i] + r;
        f.x[i] = CirkelX(d, f.v[i]);
        f.y[i] = CirkelY(d, f.v[i]);
    }
    ut.SetDrawWidth(Linjebredd(d, 2));
    ut.Line(f.x[0], f.y[0], f.x[1], f.y[1]);
    ut.LineTill(f.x[2], f.y[2]);
    ut.LineTill(f.x[3], f.y[3]);
    ut.LineTill(f.x[0], f.y[0]);
    if (diagonaler) {
        ut.LineTill(f.x[2], f.y[2]);
        ut.Line(f.x[3], f.y[3], f.x[1], f.y[1]);
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
    return f;
}

// The mark of the angle at corner spets between the rays to corners från and till.
void MarkeraHörn(int d, const Fyrhörning& f, int från, int spets, int till, const QString& text) {
    UTGeometri().MarkeraVinkel(d, f.x[från], f.y[från], f.x[spets], f.y[spets], f.x[till], f.y[till], false, text, 0);
}

// Exercise 23: the marked angle, the equal one and their arc as corner
// indices (0 to 3 for K1 to K4) in the rows k = 1 to 8.
struct Vinkelpar {
    int M[3], E[3], båge[2];
};
constexpr Vinkelpar kVinkelpar[8] = {
    {{0, 1, 3}, {0, 2, 3}, {0, 3}}, {{0, 2, 3}, {0, 1, 3}, {0, 3}}, {{1, 0, 2}, {1, 3, 2}, {1, 2}},
    {{1, 3, 2}, {1, 0, 2}, {1, 2}}, {{2, 0, 3}, {2, 1, 3}, {2, 3}}, {{2, 1, 3}, {2, 0, 3}, {2, 3}},
    {{0, 2, 1}, {0, 3, 1}, {0, 1}}, {{0, 3, 1}, {0, 2, 1}, {0, 1}},
};

void RitaLikaRandvinklar(const QString& Parameter, float Bredd, bool svar) {
    SparatLäge läge;
    const Figurdata p(Parameter);
    const int d = Bredden(Bredd);
    const double c[4] = {p.Tal(1), p.Tal(2), p.Tal(3), p.Tal(4)};
    const int k = p.TalSomByte(5);
    const int r = p.TalSomHeltal(6);
    const int L = p.TalSomByte(7);
    const Fyrhörning f = RitaFyrhörning(d, c, r, true);
    for (int i = 0; i < 4; ++i) UTGeometri().Punktbeteckning(d, f.x[i], f.y[i], f.v[i], Bokstav(L + i));
    if (k >= 1 && k <= 8) {
        const Vinkelpar& vp = kVinkelpar[k - 1];
        MarkeraHörn(d, f, vp.M[0], vp.M[1], vp.M[2], kTom);
        if (svar) MarkeraHörn(d, f, vp.E[0], vp.E[1], vp.E[2], kTom);
    }
}

// --- Clock faces (24, 25) -----------------------------------------------------

void SkrivKlocka(Byte Nr, int f1, int s, int f2) {
    QString fråga = Txt("Här ser du två sträckor på en gammal klockas urtavla. Beräkna storleken på vinkeln med "
                        "spetsen vid klockslaget ",
                        TalTillText(s), ". ", NyRad());
    int c = std::abs(f1 - f2);
    if (c > 5) c = 12 - c;
    const int D = 30 * c;
    const int V = D / 2;
    const QString förklaring = Txt("En medelpunktsvinkel ritas från klockslagen ", TalTillText(f1), " och ",
                                   TalTillText(f2), ".  ", "Medelpunktsvinkelns storlek är ß", c,
                                   "÷12¶ av 360 grader d.v.s. ", D, "°. ",
                                   "Randvinkeln som står på samma båge är hälften så stor.  ");
    const QString svar = Txt("ÓSvar:Ò Sökta vinkeln #är Ó", V, "°Ò.# ");
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(f1, "£", s, "£", f2);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, fråga, Txt(förklaring, svar), svar, 0, 11);
}

}  // namespace

frmCirkeln::frmCirkeln() {
    using P = frmCirkeln;
    // A figure request for a type without figure methods does nothing.
    m_figurBaraMedFigurmetod = true;
    m_rutter = Ruttabell({
        {1, Metod(this, &P::Nr1), Figur(this, &P::Nr1F), Figur(this, &P::Nr1s)},
        {2, Metod(this, &P::Nr2), Figur(this, &P::Nr1F), Figur(this, &P::Nr2s)},
        {3, Metod(this, &P::Nr3)},
        {4, Metod(this, &P::Nr4), Figur(this, &P::Nr4F), Figur(this, &P::Nr4s)},
        {5, Metod(this, &P::Nr5), Figur(this, &P::Nr5F), Figur(this, &P::Nr5s)},
        {6, Metod(this, &P::Nr6), Figur(this, &P::Nr6F), Figur(this, &P::Nr6s)},
        {7, Metod(this, &P::Nr7), Figur(this, &P::Nr7F)},
        {8, Metod(this, &P::Nr8), Figur(this, &P::Nr8F), Figur(this, &P::Nr8s)},
        {9, Metod(this, &P::Nr9), Figur(this, &P::Nr9F)},
        {10, Metod(this, &P::Nr10)},
        {11, Metod(this, &P::Nr11), Figur(this, &P::Nr11F), Figur(this, &P::Nr11s)},
        {12, Metod(this, &P::Nr12), Figur(this, &P::Nr12F)},
        {13, Metod(this, &P::Nr13), Figur(this, &P::Nr13F)},
        {14, Metod(this, &P::Nr14), Figur(this, &P::Nr14F)},
        {15, Metod(this, &P::Nr15), Figur(this, &P::Nr15F)},
        {16, Metod(this, &P::Nr16), Figur(this, &P::Nr16F), Figur(this, &P::Nr16s)},
        {17, Metod(this, &P::Nr17), Figur(this, &P::Nr17F), Figur(this, &P::Nr17s)},
        {18, Metod(this, &P::Nr18), Figur(this, &P::Nr18F), Figur(this, &P::Nr18s)},
        {19, Metod(this, &P::Nr19), Figur(this, &P::Nr19F), Figur(this, &P::Nr19s)},
        {20, Metod(this, &P::Nr20), Figur(this, &P::Nr20f), Figur(this, &P::Nr20s)},
        {21, Metod(this, &P::Nr21), Figur(this, &P::Nr21F), Figur(this, &P::Nr21s)},
        {22, Metod(this, &P::Nr22), Figur(this, &P::Nr22F), Figur(this, &P::Nr22S)},
        {23, Metod(this, &P::Nr23), Figur(this, &P::Nr23F), Figur(this, &P::Nr23s)},
        {24, Metod(this, &P::Nr24), Figur(this, &P::Nr24F), Figur(this, &P::Nr24s)},
        {25, Metod(this, &P::Nr25), Figur(this, &P::Nr24F), Figur(this, &P::Nr24s)},
        {26, Metod(this, &P::Nr26), Figur(this, &P::Nr26F), Figur(this, &P::Nr26F)},
        {27, Metod(this, &P::Nr27), Figur(this, &P::Nr27f)},
    });
    m_utanNummer = Ruttabell({
        {10, Metod(this, &P::Nr10), Figur(this, &P::Nr10F), Figur(this, &P::Nr10s)},
        {41, Metod(this, &P::Nr41), Figur(this, &P::Nr41F)},
    });
}

// --- 1 to 4: the parts of a circle ---------------------------------------------

void frmCirkeln::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    SkrivUppgift(Nr, Txt("Vad heter dessa delar av en cirkel?", NyRad()), {}, {}, 0, 11);
}

void frmCirkeln::Nr1F(Byte, const QString&, float Bredd) {
    SparatLäge läge;
    UTGeometri().Cirkel(Bredden(Bredd), kUtan, kUtan, true, kUtan);
}

void frmCirkeln::Nr1s(Byte, const QString&, float Bredd) {
    SparatLäge läge;
    UTGeometri().Cirkel(Bredden(Bredd), kUtan, QStringLiteral(" cirkelns rand "), true, QStringLiteral(" medelpunkt "));
}

void frmCirkeln::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    // The example answer's directions: the radius, the diameter 45 to 135
    // degrees past it and the chord's ends.
    const int a = SlumpaHeltal(0, 360, 361);
    const int b = SlumpaHeltal(a + 45, a + 135, 0);
    const int c = SlumpaHeltal(b + 10, b + 50, 0);
    const int d = SlumpaHeltal(b + 120, b + 170, 0);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(a, "£", b, "£", c, "£", d);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, Txt("Rita en diameter, en radie och en korda i den här cirkeln. ", NyRad()),
                 QStringLiteral("Exempel på hur ditt svar kan se ut "), {}, 0, 11);
}

// The example answer: a radius, a diameter and a chord, each named on its
// line after all three are drawn (the radius's middle, a quarter of the way
// out on the diameter's half turned away from the radius, the chord's
// middle, or slid along the line to the nearest clear place).
void frmCirkeln::Nr2s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int w = Bredden(Bredd);
    frmUTGeometri& g = UTGeometri();
    Yta& ut = Ut();
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const int a = d.TalSomHeltal(1), b = d.TalSomHeltal(2) + 180, k1 = d.TalSomHeltal(3), k2 = d.TalSomHeltal(4);
    g.Cirkel(w, kUtan, kUtan, true, kUtan);
    g.Radie(w, a, kTom);
    // The diameter is drawn from its far end (45 to 135 degrees from the
    // radius's end, so 135 to 225 from the other).
    g.Diameter(w, b, kTom);
    g.Korda(w, k1, k2, kUtan);   // leaves the type the names are written in

    const Standardcirkelmått c = Standardcirkeln(w);
    const auto r = c.Rand(a), k = c.Rand(k1), l = c.Rand(k2);
    const double v = CSng(b) * kTvåPi15 / 360;
    const double dx = c.R * std::cos(v), dy = c.R * std::sin(v);
    const double d1x = CInt(c.Zx + dx), d1y = CInt(c.Zy - dy), d2x = CInt(c.Zx - dx), d2y = CInt(c.Zy + dy);
    SkrivNamnPåLinjer(w, x0, y0,
                      {{QStringLiteral(" radie "), double(c.Zx), double(c.Zy), double(r[0]), double(r[1]), 0.5},
                       {QStringLiteral(" diameter "), d1x, d1y, d2x, d2y, 0.25},
                       {QStringLiteral(" korda "), double(k[0]), double(k[1]), double(l[0]), double(l[1]), 0.5}});
}

void frmCirkeln::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const int fråga = SlumpaHeltal(1, 2, 0);
    const int r = SlumpaHeltal(4, 25, 0);
    const int D = 2 * r;
    const QString enhet = QString(Enhet(SlumpaHeltal(1, 3, 0))).mid(1);
    QString svar, lösning, text;
    if (fråga == 1) {
        svar = Txt("ÓSvar:Ò Diametern är #Ó", D, " ", enhet, "Ò.# ", NyRad());
        lösning = Txt(svar, "(Dubbelt så lång som radien.) ");
        text = Txt("Hur lång är diametern i en cirkel, om dess radie är #", r, " ", enhet, "?# ");
    } else {
        svar = Txt("ÓSvar:Ò Radien är #Ó", r, " ", enhet, "Ò.# ", NyRad());
        lösning = Txt(svar, "(Hälften så lång som diametern.) ");
        text = Txt("Hur lång är radien i en cirkel, om dess diameter är #", D, " ", enhet, "?# ");
    }
    SkrivUppgift(Nr, text, lösning, svar, 0, 19);
}

void frmCirkeln::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    int a = 0, b = 0;
    do {
        a = SlumpaHeltal(0, 360, 361);
        b = SlumpaHeltal(0, 360, 361);
    } while (std::abs(a - b) >= 140 || std::abs(a - b) <= 40);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(a, "£", b);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, QStringLiteral("Varför kan man säkert veta att den här triangeln i cirkeln är likbent? "),
                 QStringLiteral("Två av sidorna är radier i cirkeln. ÓAlla radier är lika långaÒ. (´´Alla ekrar i "
                                "ett cykelhjul är lika långa.´´) "),
                 Txt("Två av sidorna är radier i cirkeln. ÓAlla radier är lika långa.Ò ", NyRad()), 0, 11);
}

namespace {
void RitaLikbent(const QString& Parameter, float Bredd, const QString& text) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int w = Bredden(Bredd);
    const int a = d.TalSomHeltal(1), b = d.TalSomHeltal(2);
    frmUTGeometri& g = UTGeometri();
    const double x0 = Ut().CurrentX(), y0 = Ut().CurrentY();
    g.Cirkel(w, kUtan, kUtan, true, kUtan);
    g.Radie(w, a, kTom);
    g.Radie(w, b, kTom);
    g.Korda(w, a, b, kUtan);   // leaves the type the names are written in
    // The two radii's names, each on its radius and off the other.
    const Standardcirkelmått c = Standardcirkeln(w);
    const auto p = c.Rand(a), q = c.Rand(b);
    SkrivNamnPåLinjer(w, x0, y0,
                      {{text, double(c.Zx), double(c.Zy), double(p[0]), double(p[1]), 0.5},
                       {text, double(c.Zx), double(c.Zy), double(q[0]), double(q[1]), 0.5},
                       {kTom, double(p[0]), double(p[1]), double(q[0]), double(q[1]), 0.5}});
}
}  // namespace

void frmCirkeln::Nr4F(Byte, const QString& Parameter, float Bredd) { RitaLikbent(Parameter, Bredd, kTom); }
void frmCirkeln::Nr4s(Byte, const QString& Parameter, float Bredd) {
    RitaLikbent(Parameter, Bredd, QStringLiteral(" radie "));
}

// --- 5 to 8: pi and the circumference -------------------------------------------

void frmCirkeln::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    float d = TvåsiffrigtTal();
    const int t = SlumpaHeltal(0, 1, 2);
    if (t == 1) d = d / 10;
    const float O = static_cast<float>(Avrundat(d * kPi, t));
    const QString enhet = Enhet(SlumpaHeltal(1, 3, 0));
    const float kvot = static_cast<float>(Avrundat(static_cast<float>(O / d), 1));
    const QString fråga = Txt("På ett cirkelrunt föremål uppmättes diametern till #", Taltext(d), enhet,
                              "# och omkretsen till #", Taltext(O), enhet, ".# ",
                              "Beräkna kvoten (svaret) då man dividerar omkretsen med diametern. ",
                              "Avrunda till tvåsiffrig noggrannhet. ");
    const QString svar = Txt("ÓSvar:Ò Kvoten blir Óungefär ", TalTillSträng(kvot, 1, true), "Ò. ", NyRad());
    const QString lösning =
        Txt(svar, "[Divideras omkretsen och diametern på en cirkel får man ÓalltidÒ samma svar (Ã3,14). Exakta "
                  "svaret kan inte skrivas med siffror. ",
            "Menar man det exakta talet skriver man den grekiska bokstaven þ.] ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmCirkeln::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString svar = Txt("ÓSvar:Ò Óþ Ã ", TalTillSträng(3.14159265358979, 5, true), "Ò ", NyRad());
    SkrivUppgift(Nr,
                 QStringLiteral("Undersök om din miniräknare kan ge värdet på talet þ. Ange i så fall värdet av þ "
                                "med 5 decimalers noggrannhet. "),
                 Txt(svar, "(När inget speciellt anges i en uppgift, räknar man med #þ Ã 3,14# eller använder "
                           "´´þ-knappen´´, om man har en.) "),
                 svar, 0, 18);
}

void frmCirkeln::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString svar = Txt("ÓSvar:Ò Omkretsen beräknas med formeln #ÓO = þdÒ.# (´´Omkretsen är lika med pi gånger "
                             "diametern.´´) ",
                             NyRad());
    SkrivUppgift(Nr, QStringLiteral("Hur beräknar man omkretsen på en cirkel? "),
                 Txt(svar, "[Eftersom omkretsen/diametern alltid ger svaret þ, ", NyRad(),
                     "får man omkretsen genom att multiplicera þ med diametern (O = þ·d).] "),
                 svar, 1, 18);
}

void frmCirkeln::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    float d = TvåsiffrigtTal();
    const int val = SlumpaHeltal(1, 3, 0);
    const QString enhet = Enhet(val);
    if (SlumpaHeltal(0, 1, 2) == 1) d = d / 10;
    const float O = static_cast<float>(d * kPi);
    const QString fråga = Txt("Beräkna omkretsen på en cirkel där diametern är #", Taltext(d), enhet, ".# ");
    const QString kropp =
        Txt("Formeln #O = þd# ger ", NyRad(), "#O = þ·", TalTillSträng(d, 1, false), "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Omkretsen är #Ó", Taltext(d), "þ", enhet, "Ò# ", Närmevärde(O, val, false), ". ",
                             NyRad());
    SkrivUppgift(Nr, fråga, Txt(kropp, svar, kPiNot), svar, 2, 16);
}

// --- 9 to 12: the area ----------------------------------------------------------

void frmCirkeln::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const QString svar = Txt("ÓSvar:Ò Arean beräknas med formeln #ÓA = þr^2»Ò.# (´´Arean är lika med pi gånger "
                             "radien gånger radien.´´) ",
                             NyRad());
    SkrivUppgift(Nr, QStringLiteral("Hur beräknar man arean på en cirkel? "), svar, svar, 1, 11);
}

namespace {
QString ExaktArea(float r, int decimaler, const QString& enhet) {
    return Txt("ÓSvar:Ò Arean är #Ó", TalTillSträng(static_cast<float>(r * r), decimaler, false), "þ", enhet,
               "^2»Ò# ");
}
}  // namespace

void frmCirkeln::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const float r = static_cast<float>(SlumpaHeltal(2, 7, 0));
    const int val = SlumpaHeltal(1, 3, 0);
    const QString enhet = Enhet(val);
    const float A = static_cast<float>(r * r * kPi);
    const QString r0 = TalTillSträng(r, 0, false);
    const QString fråga = Txt("Beräkna arean på en cirkel där radien är #", Taltext(r), enhet, ".# ");
    const QString kropp = Txt("Formeln #A = þr^2»# ger ", NyRad(), "#A = þ·", r0, "·", r0, "# ", NyRad());
    const QString exakt = ExaktArea(r, 0, enhet);
    SkrivUppgift(Nr, fråga, Txt(kropp, exakt, Närmevärde(A, val, true), ". ", NyRad(), kPiNot), Txt(exakt, NyRad()), 1,
                 19);
}

void frmCirkeln::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    float r = TvåsiffrigtTal();
    const int val = SlumpaHeltal(1, 3, 0);
    const QString enhet = Enhet(val);
    if (SlumpaHeltal(0, 1, 2) == 1) r = r / 10;
    const float d = r + r;
    const int vald = SH(1, 2);
    const QString fråga = vald == 1 ? Txt("Beräkna arean på en cirkel där radien är #", Taltext(r), enhet, ".# ")
                                    : Txt("Beräkna arean på en cirkel där diametern är #", Taltext(d), enhet, ".# ");
    const float A = static_cast<float>(r * r * kPi);
    const QString r1 = TalTillSträng(r, 1, false);
    QString kropp = vald == 2 ? Txt("Radien = ", r1, " (halva diametern) ", NyRad()) : QString();
    kropp += Txt("Formeln #A = þr^2»# ger ", NyRad(), "#A = þ·", r1, "·", r1, "# ", NyRad());
    const QString svar = Txt(ExaktArea(r, 2, enhet), Närmevärde(A, val, true), ". ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(kropp, svar, kPiNot), svar, 2, 19);
}

void frmCirkeln::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const int r = SH(2, 4);
    const int d = 2 * r;
    const int q = r * r;
    const float A = static_cast<float>(q * kPi);
    const float O = static_cast<float>(d * kPi);
    const int vald = SH(1, 2);
    const int val = SH(1, 3);
    const QString enhet = Enhet(val);
    const QString enhet2 = val == 3 ? QStringLiteral(" dm") : QStringLiteral(" m");
    // The direction of the drawn radius or diameter.
    const int vinkel = SH(1, 359);
    const QString fråga = vald == 1 ? Txt("Radien i cirkeln är ", r, enhet, ". ", "Beräkna cirkelns omkrets och area. ")
                                    : Txt("Diametern i cirkeln är ", d, enhet, ". ",
                                          "Beräkna cirkelns omkrets och area. ");
    QString kropp = vald == 1 ? Txt("Diametern (= dubbla radien) = ", d, enhet, NyRad())
                              : Txt("Radien (= halva diametern) = ", r, enhet, NyRad());
    kropp += Txt("Formeln O = þd ger omkretsen. ", NyRad(), "Omkretsen = þ · ", d, " = ", d, "þ ", NyRad(),
                 "Formeln A = þr^2» ger arean. ", NyRad(), "Arean = þ · ", r, " · ", r, " = ", q, "þ ", NyRad());
    const QString omkrets =
        val == 1 ? Txt("ÓSvar:Ò Omkretsen är #Ó", d, "þ", enhet, " Ã ", TalTillSträng(O, 1, true), enhet, "Ò.# ",
                       NyRad())
                 : Txt("ÓSvar:Ò Omkretsen är #Ó", d, "þ", enhet, " Ã ",
                       TalTillSträng(static_cast<float>(O / 10), 2, true), enhet2, "Ò# ", "# (Ã ",
                       TalTillSträng(O, 1, true), enhet, ") ", ".# ", NyRad());
    const QString area =
        Txt("Arean är #Ó", q, "þ", enhet, "^2» Ã ", TalTillSträng(A, 1, true), enhet, "^2»Ò.# ", NyRad());
    const QString svar = Txt(omkrets, area);
    Plats(Nr).FigurParameter = Txt(r, "£", vald, "£", enhet, "£", vinkel);
    SkrivUppgift(Nr, fråga, Txt(kropp, svar, kPiNot), svar, 0, 17);
}

void frmCirkeln::Nr12F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata f(Parameter);
    const int b = Bredden(Bredd);
    const int r = f.TalSomByte(1);
    const int vald = f.TalSomByte(2);
    const QString enhet = f.Text(3);
    const int vinkel = f.TalSomHeltal(4);
    frmUTGeometri& g = UTGeometri();
    if (vald == 1) {
        g.Cirkel(b, kUtan, kUtan, true, kUtan);
        g.Radie(b, vinkel, Txt(" ", r, enhet, " "));
    } else {
        g.Cirkel(b, kUtan, kUtan, false, kUtan);
        g.Diameter(b, vinkel, Txt(" ", 2 * r, enhet, " "));
    }
}

// --- 13 to 15: sectors ------------------------------------------------------------

void frmCirkeln::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const int v = SH(30, 85);
    const int s = SH(10, 350);
    Plats(Nr).FigurParameter = Txt(v, "£", s);
    const QString svar = Txt("ÓSvar:Ò Delen kallas (cirkel)ÓsektorÒ. ", NyRad());
    SkrivUppgift(Nr, QStringLiteral("Vad kallas i matematiken en sådan här del av en cirkel? "),
                 Txt(svar, "(Sektorn består av två radier och en ÓbågeÒ, som är en del av cirkelns rand.) "), svar, 0,
                 18);
}

void frmCirkeln::Nr13F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata f(Parameter);
    UTGeometri().CirkelSektor(Bredden(Bredd), f.TalSomHeltal(1), f.TalSomHeltal(2));
}

void frmCirkeln::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const Delningsvinkel dv = DraDelningsvinkel();
    const int s = SH(10, 350);
    Plats(Nr).FigurParameter = Txt(dv.v, "£", s);
    const QString svar = Txt("ÓSvar:Ò Sektorn är #Óß1÷ ", dv.n, "¶Ò# av hela cirkeln. ", NyRad());
    const QString lösning = Txt("Hela varvet är 360°. ", NyRad(), "Sektorn är #ß", dv.v, "÷360¶# av hela varvet. ",
                                NyRad(), "#ß", dv.v, "÷360¶ = ß1÷ ", dv.n, "¶# ", NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Hur stor del är den här sektorn av en hel cirkel? "), lösning, svar, 0, 11);
}

void frmCirkeln::Nr14F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata f(Parameter);
    const int b = Bredden(Bredd);
    const int v = f.TalSomHeltal(1), s = f.TalSomHeltal(2);
    if (v == 90) UTGeometri().CirkelSektor(b, v, s, false, {}, {}, kUtan, {}, {}, true);
    else UTGeometri().CirkelSektor(b, v, s, true, Txt(" ", v, "° "));
}

void frmCirkeln::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const QString enhet = SH(1, 2) == 1 ? QStringLiteral(" cm") : QStringLiteral(" dm");
    const Delningsvinkel dv = DraDelningsvinkel();
    const int v = dv.v, n = dv.n;
    int r = SH(4, 12);
    for (int i = 1; i < 1001 && (r * r) % n != 0; ++i) r = SH(4, 12);
    const int s = SH(1, 300);
    Plats(Nr).FigurParameter = Txt(r, "£", v, "£", s, "£", enhet);
    const int rr = r * r;
    const int a = static_cast<int>(std::lround(static_cast<double>(rr) / n));
    const QString fråga = Txt("A/ Hur stor är arean på den här cirkeln? ", NyRad(),
                              "B/ Hur stor del är sektorn av hela cirkeln? ", NyRad(), "C/ Hur stor är sektorns area? ");
    const QString kropp = Txt("Sektorn är #ß", v, "÷360¶# av hela varvet. ", NyRad(), "#ß", v, "÷360¶ = ß1÷ ", n,
                              "¶# ", NyRad(), "#A = þ·r^2»# ger cirkelns area #A = þ·", r, "^2» = ", rr, "þ#", NyRad(),
                              "Sektorns #A = ß", rr, "þ ÷", n, "¶ = ", a, "þ#", NyRad());
    const QString svar = Txt("ÓSvar: A/Ò Cirkeln area är #Ó", rr, "þ", enhet, "^2» Ã ", TillGällande(rr * kPi, 3), enhet,
                             "^2»Ò.# ", NyRad(), "ÓB/Ò Sektorn är #Óß1÷ ", n, "¶Ò# av hela cirkeln. ", NyRad(),
                             "ÓC/Ò Sektorns area är #Ó", a, "þ", enhet, "^2» Ã ", TillGällande(a * kPi, 3), enhet,
                             "^2»Ò.# ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(kropp, svar), svar, 0, 16);
}

void frmCirkeln::Nr15F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata f(Parameter);
    const int b = Bredden(Bredd);
    const int r = f.TalSomByte(1);
    const int v = f.TalSomHeltal(2), s = f.TalSomHeltal(3);
    const QString radietext = Txt(" ", r, f.Text(4), " ");
    frmUTGeometri& g = UTGeometri();
    g.Cirkel(b);
    if (v == 90)
        g.Medelpunktsvinkel(b, s, s + 90, {}, kUtan, false, false, kUtan, kUtan, kUtan, radietext, true);
    else
        g.Medelpunktsvinkel(b, s, s + v, Txt(" ", v, "° "), kUtan, true, false, kUtan, kUtan, kUtan, radietext, false);
}

// --- 16 to 22: inscribed and central angles ------------------------------------------

void frmCirkeln::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    Bågvinklar g;
    g.a = SlumpaHeltal(0, 359, 360);
    g.m = SlumpaHeltal(50, 165, 0);
    g.b = g.a + g.m;
    g.c = g.a + 180;
    DraBokstäver(g);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(g.a, "£", g.b, "£", g.c, "£", g.V);
    p.FigurParameterSvar = Txt(p.FigurParameter, "£", g.L1, "£", g.L2, "£", g.L3);
    const QString lösning =
        Txt("Påstående 2y = x (variablerna är vinkelstorlekar i grader.)", NyRad(),
            "Triangeln BCM är likbent (har två radier).  ", NyRad(), "Vinklarna vid hörnen B och C är alltså lika stora. ",
            NyRad(), "y+y+z = 180 (triangelns vinkelsumma) ", NyRad(), "x+z = 180 (Sidovinklar) ", NyRad(),
            "y+y+z = x+z ", NyRad(), "2y = x V.S.B. (vilket skulle bevisas) ", NyRad());
    SkrivUppgift(Nr, Txt("Bevisa att vinkeln x i den här figuren är dubbelt så stor som vinkeln y. ", NyRad()), lösning,
                 Txt(lösning, " ", NyRad()), 0, 11);
}

namespace {
void RitaBevis(const QString& Parameter, float Bredd, bool svar) {
    SparatLäge läge;
    const Figurdata d(Parameter);
    const int w = Bredden(Bredd);
    const int a = d.TalSomHeltal(1), b = d.TalSomHeltal(2), c = d.TalSomHeltal(3);
    frmUTGeometri& g = UTGeometri();
    g.Medelpunktsvinkel(w, a, b, QStringLiteral("x"), kUtan, true, false, kTom, kTom);
    {
        // The inscribed angle's text by its vertex, also where its foot C
        // lies close by on the rim: the placer holds both angles' legs and
        // arcs and the rim.
        Etikettplatser platser = Vinkelplatser(w, a, b, c);
        const MedEtikettplatser lånade(g, platser);
        g.Randvinkel(w, a, c, b, QStringLiteral("y"), kTom, true, QStringLiteral("A"), QStringLiteral("B"),
                     QStringLiteral("C"));
    }
    // The centre's name stands on the side of the diameter AB that holds
    // neither x nor z (b lies 50 to 165 degrees past a), square to the
    // diameter, so it keeps off both angles' texts and every line.
    g.Cirkel(w, kUtan, kUtan, true, kUtan);
    const Standardcirkelmått m = Standardcirkeln(w);
    g.Punktbeteckning(w, m.Zx, m.Zy, a + 270, QStringLiteral("M"));
    if (svar) g.Medelpunktsvinkel(w, c, b, QStringLiteral("z"), kUtan, true, false, kTom, kTom);
}
}  // namespace

void frmCirkeln::Nr16F(Byte, const QString& Parameter, float Bredd) { RitaBevis(Parameter, Bredd, false); }
void frmCirkeln::Nr16s(Byte, const QString& Parameter, float Bredd) { RitaBevis(Parameter, Bredd, true); }

void frmCirkeln::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    SkrivBågvinklar(Nr, DraBågvinklar(true), false, 11);
}
void frmCirkeln::Nr17F(Byte, const QString& Parameter, float Bredd) {
    RitaBågvinklar(Parameter, Bredd, true, true, false);
}
void frmCirkeln::Nr17s(Byte, const QString& Parameter, float Bredd) {
    RitaBågvinklar(Parameter, Bredd, true, true, true);
}

void frmCirkeln::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    SkrivBågvinklar(Nr, DraBågvinklar(false), false, 11);
}
void frmCirkeln::Nr18F(Byte, const QString& Parameter, float Bredd) {
    RitaBågvinklar(Parameter, Bredd, true, false, false);
}
void frmCirkeln::Nr18s(Byte, const QString& Parameter, float Bredd) {
    RitaBågvinklar(Parameter, Bredd, true, false, true);
}

void frmCirkeln::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    SkrivBågvinklar(Nr, DraBågvinklar(true), true, 11);
}
void frmCirkeln::Nr19F(Byte, const QString& Parameter, float Bredd) {
    RitaBågvinklar(Parameter, Bredd, false, false, false);
}
void frmCirkeln::Nr19s(Byte, const QString& Parameter, float Bredd) {
    RitaBågvinklar(Parameter, Bredd, false, false, true);
}

void frmCirkeln::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    SkrivBågvinklar(Nr, DraBågvinklar(false), true, 19);
}
void frmCirkeln::Nr20f(Byte Nr, const QString& Parameter, float Bredd) { Nr19F(Nr, Parameter, Bredd); }
void frmCirkeln::Nr20s(Byte Nr, const QString& Parameter, float Bredd) { Nr19s(Nr, Parameter, Bredd); }

void frmCirkeln::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const int u = SlumpaHeltal(112, 120, 0);
    const QString V = Flaggor().VanligaBeteckningar ? QStringLiteral("v") : Bokstav(u);
    const QString W = Bokstav(u + 1);
    const int k = SlumpaHeltal(65, 70, 0);
    const QString L1 = Bokstav(k), L2 = Bokstav(k + 1), L3 = Bokstav(k + 2);
    const int a = SlumpaHeltal(0, 360, 361);
    const int c = SlumpaHeltal(a + 20, a + 160, 0);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(V, "£", W, "£", L1, "£", L2, "£", c, "£", a);
    p.FigurParameterSvar = Txt(p.FigurParameter, "£", L3);
    const QString svar = Txt("ÓSvar:Ò Vinkeln #Ó", V, " = 90°Ò# ", NyRad());
    const QString lösning = Txt("Diametern är en medelpunktsvinkel ", L1, "M", L2,
                                " med storleken 180°, som står på halvcirkelbågen ", L1, L2, ". ",
                                "Det gör randvinkeln ", L1, L3, L2, " också. Den är alltså hälften så stor. ", NyRad(),
                                svar);
    SkrivUppgift(Nr, Txt(L1, L2, " är en diameter. Hur stor är vinkeln ", V, "? "), lösning, svar, 0, 11);
}

namespace {
void RitaPåDiameter(const QString& Parameter, float Bredd, bool svar) {
    SparatLäge läge;
    const Figurdata f(Parameter);
    const int w = Bredden(Bredd);
    const QString V = f.Text(1).left(1), L1 = f.Text(3).left(1), L2 = f.Text(4).left(1), L3 = f.Text(7).left(1);
    const float c = CSng(f.Tal(5)), a = CSng(f.Tal(6));
    // Just short of the opposite point, so that the reflex side of the
    // central angle is the half circle without the vertex.
    const float d = a + 179.9f;
    frmUTGeometri& g = UTGeometri();
    if (!svar) {
        g.Cirkel(w, kUtan, kTom);
        g.Randvinkel(w, a, c, d, V, kUtan, true, L1, kUtan, L2);
        g.Medelpunktsvinkel(w, a, d, {}, kUtan, false, true);
    } else {
        g.Cirkel(w, kUtan, kUtan, true);
        g.Randvinkel(w, a, c, d, V, kUtan, false, L1, L3, L2, true);
        g.Medelpunktsvinkel(w, a, d, QStringLiteral("180°"), kUtan, true, true, kUtan, QStringLiteral("M"));
    }
}
}  // namespace

void frmCirkeln::Nr21F(Byte, const QString& Parameter, float Bredd) { RitaPåDiameter(Parameter, Bredd, false); }
void frmCirkeln::Nr21s(Byte, const QString& Parameter, float Bredd) { RitaPåDiameter(Parameter, Bredd, true); }

void frmCirkeln::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const int a = SlumpaHeltal(0, 359, 360);
    const int m = SlumpaHeltal(50, 130, 0);
    const int b = a + m;
    const int c1 = SlumpaHeltal(a + 190, b + 170, 0);
    int c2 = SlumpaHeltal(c1 - 90, c1 + 90, 0);
    while (std::abs(c1 - c2) >= 50 || std::abs(c1 - c2) <= 20) c2 = SlumpaHeltal(c1 - 90, c1 + 90, 0);
    const QString V = Vinkelbokstav();
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(a, "£", b, "£", c1, "£", c2, "£", V);
    p.FigurParameterSvar = p.FigurParameter;
    const QString svar = Txt("ÓSvar:Ò Vinklarna är Ólika storaÒ. ", NyRad());
    SkrivUppgift(Nr, QStringLiteral("Vad kan man säga om de markerade vinklarna i figuren? "),
                 Txt("Båda vinklarna är randvinklar, som står på samma båge (bågen AB).  ", NyRad(), svar), svar, 0, 11);
}

namespace {
// A placer for the feet's names of two inscribed angles at the rim
// directions c1 and c2 on the arc from a to b (degrees), drawn on the
// standard circle of width w at the current position: it holds the rim and
// both angles' legs and arcs, with a little more room than the label rule
// keeps, so that the rule leaves the places it gives.
Etikettplatser TvåRandvinklarsPlatser(int w, double a, double b, double c1, double c2) {
    Yta& ut = Ut();
    const Standardcirkelmått k = Standardcirkeln(w);
    Etikettplatser platser(ut.CurrentX(), ut.CurrentY(), w);
    platser.SättLuft(0.5 * Linjebredd(w, 2) * ut.TwipsPerPunkt() + 4);
    platser.SättMellanrum(ut.TextWidth(QStringLiteral(" ")));
    platser.Båge(k.Zx, k.Zy, k.R, 0, 2 * kPi);
    const auto A = k.Rand(a), B = k.Rand(b);
    const double r = CInt(w / 9000.0 * 500);
    for (const double c : {c1, c2}) {
        const auto C = k.Rand(c);
        platser.Linje(C[0], C[1], A[0], A[1]);
        platser.Linje(C[0], C[1], B[0], B[1]);
        double v1 = std::atan2(C[1] - A[1], A[0] - C[0]), v2 = std::atan2(C[1] - B[1], B[0] - C[0]);
        if (v2 < v1) std::swap(v1, v2);
        if (v2 - v1 <= kPi) platser.Båge(C[0], C[1], r, v1, v2);
        else platser.Båge(C[0], C[1], r, v2, v1 + 2 * kPi);
    }
    return platser;
}

void RitaTvåRandvinklar(const QString& Parameter, float Bredd, bool svar) {
    SparatLäge läge;
    const Figurdata f(Parameter);
    const int w = Bredden(Bredd);
    const int a = f.TalSomHeltal(1), b = f.TalSomHeltal(2), c1 = f.TalSomHeltal(3), c2 = f.TalSomHeltal(4);
    frmUTGeometri& g = UTGeometri();
    g.Cirkel(w, kUtan, kUtan, false);
    if (svar) {
        // Both vertices lie on the far arc, so a foot's two legs leave it
        // 10 to 25 degrees apart, nearly along the line through the centre,
        // and a name wished straight out from the centre covers the rim a
        // little: the label rule, which keeps a moved name on its side of
        // the legs' lines, finds room for it only deep in the narrow angle
        // between them past the foot, off the square. The names are placed
        // knowing the rim and both angles' legs, at the nearest free place
        // out from their feet.
        Etikettplatser platser = TvåRandvinklarsPlatser(w, a, b, c1, c2);
        const MedEtikettplatser lånade(g, platser);
        g.Randvinkel(w, a, c1, b, {}, kUtan, true, QStringLiteral("A"), kUtan, QStringLiteral("B"));
    } else {
        g.Randvinkel(w, a, c1, b);
    }
    g.Randvinkel(w, a, c2, b);
}
}  // namespace

void frmCirkeln::Nr22F(Byte, const QString& Parameter, float Bredd) { RitaTvåRandvinklar(Parameter, Bredd, false); }
void frmCirkeln::Nr22S(Byte, const QString& Parameter, float Bredd) { RitaTvåRandvinklar(Parameter, Bredd, true); }

// --- 23: equal inscribed angles ------------------------------------------------------

void frmCirkeln::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const int k = SH(1, 8);
    const int c1 = SH(15, 75), c2 = SH(105, 165), c3 = SH(195, 255), c4 = SH(285, 345);
    const int r = SH(1, 359);
    int L = SH(65, 87);
    if (Flaggor().VanligaBeteckningar) L = 65;
    const Vinkelpar& vp = kVinkelpar[k - 1];
    const auto namn = [L](const int* hörn, int antal) {
        QString s;
        for (int i = 0; i < antal; ++i) s += Bokstav(L + hörn[i]);
        return s;
    };
    const QString M = namn(vp.M, 3), E = namn(vp.E, 3), båge = namn(vp.båge, 2);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(c1, "£", c2, "£", c3, "£", c4, "£", k, "£", r, "£", L);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, Txt("Vilken vinkel i den här figuren är lika stor som den markerade vinkeln ", M, "? "),
                 Txt("ÓSvar:Ò Vinkeln Ó", E, "Ò är lika stor som vinkeln ", M, ". ",
                     "Båda är randvinklar på samma båge (bågen ", båge, "). ", NyRad()),
                 Txt("ÓSvar:Ò Vinkeln Ó", E, "Ò är lika stor som vinkeln ", M, ". ", NyRad()), 0, 11);
}

void frmCirkeln::Nr23F(Byte, const QString& Parameter, float Bredd) { RitaLikaRandvinklar(Parameter, Bredd, false); }
void frmCirkeln::Nr23s(Byte, const QString& Parameter, float Bredd) { RitaLikaRandvinklar(Parameter, Bredd, true); }

// --- 24, 25: clock faces ---------------------------------------------------------------

void frmCirkeln::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const int s = SH(1, 12);
    int f1 = SH(s - 5, s - 2, 0);
    int f2 = s + 5;
    if (f1 < 0) f1 += 12;
    if (f2 > 12) f2 -= 12;
    SkrivKlocka(Nr, f1, s, f2);
}

void frmCirkeln::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    int s = 0, f1 = 0, f2 = 0;
    do {
        s = SH(1, 12);
        f1 = SH(s + 2, s + 3);
        f2 = SH(f1 + 1, f1 + 3);
    } while (f2 - s == 6);
    if (f1 > 12) f1 -= 12;
    if (f2 > 12) f2 -= 12;
    SkrivKlocka(Nr, f1, s, f2);
}

void frmCirkeln::Nr24F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata f(Parameter);
    const int w = Bredden(Bredd);
    UtDiagram().KlockaA(w, 0, 0, true, f.TalSomByte(1), f.TalSomByte(2), f.TalSomByte(3), f.TalSomByte(2));
}

void frmCirkeln::Nr24s(Byte Nr, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    Nr24F(Nr, Parameter, Bredd);
    const Figurdata f(Parameter);
    UtDiagram().KlockaA(Bredden(Bredd), 0, 0, true, f.TalSomByte(1), 0, f.TalSomByte(3), 0);
}

// --- 26, 27: inscribed quadrilaterals --------------------------------------------------

void frmCirkeln::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const int c1 = SH(15, 75), c2 = SH(105, 165), c3 = SH(195, 255), c4 = SH(285, 345);
    const int r = SH(1, 359);
    int m = SH(97, 119);
    if (Flaggor().VanligaBeteckningar) m = 97;
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(c1, "£", c2, "£", c3, "£", c4, "£", r, "£", m);
    p.FigurParameterSvar = p.FigurParameter;
    const QString svar = Txt("ÓSvar:Ò Motstående vinklar är tillsammans 180°. I den här figuren gäller alltså att ",
                             "#", Bokstav(m), " + ", Bokstav(m + 2), " = 180# och att ", "#", Bokstav(m + 1), " + ",
                             Bokstav(m + 3), " = 180.# ", NyRad(), "(Alla är naturligtvis 360° tillsammans.) ");
    SkrivUppgift(Nr,
                 QStringLiteral("Fyrhörningen ligger med alla fyra hörnen på en cirkels rand. Vad gäller för "
                                "vinklarna i fyrhörningen? "),
                 svar, svar, 0, 18);
}

void frmCirkeln::Nr26F(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata p(Parameter);
    const int d = Bredden(Bredd);
    const double c[4] = {p.Tal(1), p.Tal(2), p.Tal(3), p.Tal(4)};
    const int m = p.TalSomByte(6);
    const Fyrhörning f = RitaFyrhörning(d, c, p.TalSomHeltal(5), false);
    MarkeraHörn(d, f, 0, 1, 2, Txt(Bokstav(m), "°"));
    MarkeraHörn(d, f, 1, 2, 3, Txt(Bokstav(m + 1), "°"));
    MarkeraHörn(d, f, 2, 3, 0, Txt(Bokstav(m + 2), "°"));
    MarkeraHörn(d, f, 3, 0, 1, Txt(Bokstav(m + 3), "°"));
}

void frmCirkeln::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const int a = SH(30, 65);
    const int e = SH(285, 330);
    const int w = CInt((e - a) / 2.0);
    const int r = SH(1, 359);
    int L = SH(97, 119);
    while (L >= 104 && L <= 108) L = SH(97, 119);
    if (Flaggor().VanligaBeteckningar) L = 120;
    const int pv = SH(1, 2);
    const QString S = Bokstav(pv == 1 ? L : L + 1);
    const QString T = Bokstav(pv == 1 ? L + 1 : L);
    const int k = SH(1, 2);
    const int g = k == 1 ? w : 180 - w;
    Plats(Nr).FigurParameter = Txt(0, "£", a, "£", 180, "£", e, "£", r, "£", k, "£", S, "£", T);
    const QString svar = Txt("ÓSvar:Ò #Vinkeln Ó", S, " = ", 180 - g, "°Ò# ", NyRad(), "#Vinkeln Ó", T, " = ",
                             "90°Ò# ", NyRad());
    const QString lösning = Txt("Fyrhörningen har alla hörn på en cirkels rand. Då är motstående vinklar tillsammans "
                                "180°. Här gäller alltså att ",
                                NyRad(), "#", T, " + 90° = 180° och att #", "#", g, "° + ", S, " = 180°# ", NyRad(),
                                svar);
    SkrivUppgift(Nr, Txt("Hur stora är vinklarna ", Bokstav(L), " och ", Bokstav(L + 1), " i fyrhörningen? "), lösning,
                 svar, 0, 19);
}

void frmCirkeln::Nr27f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge läge;
    const Figurdata p(Parameter);
    const int d = Bredden(Bredd);
    const double c[4] = {p.Tal(1), p.Tal(2), p.Tal(3), p.Tal(4)};
    const int k = p.TalSomByte(6);
    const QString S = p.Text(7).left(1), T = p.Text(8).left(1);
    const Fyrhörning f = RitaFyrhörning(d, c, p.TalSomHeltal(5), false);
    const int h = CInt((c[3] - c[1]) / 2.0);
    MarkeraHörn(d, f, 3, 0, 1, k == 1 ? Txt(h, "°") : S);
    UTGeometri().MarkeraRätVinkel(d, f.x[1], f.y[1], f.x[2], f.y[2], f.x[0], f.y[0], true);
    MarkeraHörn(d, f, 1, 2, 3, k == 1 ? S : Txt(180 - h, "°"));
    MarkeraHörn(d, f, 2, 3, 0, T);
}

// --- Figure bodies without a figure, and the developer test -------------------

void frmCirkeln::TomFigur(Byte, const QString& Parameter, float) { (void)Figurdata(Parameter); }

// The test writes its title only, then (not for a header) its figure flags,
// description, question and a figure string of six empty-but-one fields; the
// version, tags, calculator flag and every other text keep what the slot held.
void frmCirkeln::Nr41(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsrubrik = QStringLiteral("Test cirkeln");
    if (Kort) return;
    p.HarFigur = true;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning = QStringLiteral("Testar min cirkel");
    p.Uppgiftstext = Txt("Nu skall vi se hur det går. ", NyRad());
    p.FigurParameter = QString::fromUtf8("Cirkeleländet£££££");
}

namespace {

// Writes the field text of the central angle of the standard circle marked
// from rim direction v1 counter-clockwise to v2 (degrees) where the field
// is free: its usual place, 0.45 of the radius out along the bisector, when
// that lies inside the angle and the circle and clear of the lines, else
// the nearest such place, in type down to seven tenths where the field is
// narrower than the text. Lines crossing the field (another figure's legs)
// are given as {x1, y1, x2, y2}. A text that finds no room stays at its
// usual place in full type.
void Fälttext(int w, double v1, double v2, const std::vector<std::array<double, 4>>& linjer, const QString& text,
              float storlek) {
    Yta& ut = Ut();
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Standardcirkelmått c = Standardcirkeln(w);
    const double a1 = v1 * kPi / 180, a2 = (v2 < v1 ? v2 + 360 : v2) * kPi / 180, mitt = (a1 + a2) / 2;
    const double bågradie = CInt(w / 9000.0 * 500);
    const QString inne = text.trimmed();
    const auto iFältet = [&](const Etikettruta& r, double luft) {
        const double hörn[4][2] = {{r.x, r.y}, {r.Höger(), r.y}, {r.Höger(), r.Nere()}, {r.x, r.Nere()}};
        for (const auto& h : hörn) {
            const double dx = h[0] - c.Zx, dy = c.Zy - h[1], d = std::hypot(dx, dy);
            if (d > c.R - luft || d < bågradie + luft) return false;
            double v = std::atan2(dy, dx);
            while (v < a1) v += 2 * kPi;
            if (v > a2) return false;
        }
        return true;
    };
    ut.SetFontTransparent(true);
    for (const double del : {1.0, 0.9, 0.8, 0.7}) {
        ut.SetFontSize(storlek);
        ut.SättMindreTyp(storlek * del);
        const double b = ut.TextWidth(inne), h = ut.TextHeight(inne);
        // A blank's room from the lines about it, at least the stroke's half.
        const double luft = std::max(ut.TextWidth(QStringLiteral(" ")), 0.5 * ut.DrawWidth() * ut.TwipsPerPunkt() + 2);
        Etikettplatser platser(x0, y0, w);
        platser.SättLuft(luft);
        for (const auto& l : linjer) platser.Linje(l[0], l[1], l[2], l[3]);
        const double mx = c.Zx + 0.45 * c.R * std::cos(mitt), my = c.Zy - 0.45 * c.R * std::sin(mitt);
        const Etikettruta önskad{mx - b / 2, my - h / 2, b, h};
        const auto plats =
            platser.Sök(önskad, c.R, {}, [&](const Etikettruta& r) { return iFältet(r, luft); });
        if (!plats) continue;
        ut.SetCurrentX(plats->x);
        ut.SetCurrentY(plats->y);
        ut.Print(text);
        ut.SetFontSize(storlek);
        ut.SetCurrentX(x0);
        ut.SetCurrentY(y0);
        return;
    }
    ut.SetFontSize(storlek);
    ut.SetCurrentX(c.Zx + 0.45 * c.R * std::cos(mitt) - ut.TextWidth(text) / 2);
    ut.SetCurrentY(c.Zy - 0.45 * c.R * std::sin(mitt) - ut.TextHeight(text) / 2);
    ut.Print(text);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace

// Three circle figures over one another: the captioned circle, a central
// angle and an inscribed angle on the same arc AB. The inscribed angle's
// leg from C to A crosses the central angle's field near the centre, so the
// central angle's field text is written last, where the field is free of
// both angles' legs.
void frmCirkeln::Nr41F(Byte, const QString& Parameter, float Bredd) {
    (void)Figurdata(Parameter);
    SparatLäge läge;
    const int w = Bredden(Bredd);
    frmUTGeometri& g = UTGeometri();
    g.Cirkel(w, QStringLiteral("Cirkel"), QString());
    g.Medelpunktsvinkel(w, 45, 345, {}, kUtan, true, false, QStringLiteral("A"), QStringLiteral("M"),
                        QStringLiteral("B"));
    // The type the central angle leaves for its field text.
    const float storlek = Ut().FontSize();
    g.Randvinkel(w, 45, 250, 345, {}, QStringLiteral("Randvinkel"), true, QStringLiteral("A"), QStringLiteral("C"),
                 QStringLiteral("B"));
    const Standardcirkelmått c = Standardcirkeln(w);
    const auto a = c.Rand(45), b = c.Rand(345), v = c.Rand(250);
    const auto linje = [](const std::array<Heltal, 2>& p, const std::array<Heltal, 2>& q) {
        return std::array<double, 4>{double(p[0]), double(p[1]), double(q[0]), double(q[1])};
    };
    const std::array<Heltal, 2> m{c.Zx, c.Zy};
    Fälttext(w, 345, 45, {linje(m, a), linje(m, b), linje(v, a), linje(v, b)}, QStringLiteral("Medelpunktsv. "),
             storlek);
}

}  // namespace zok
