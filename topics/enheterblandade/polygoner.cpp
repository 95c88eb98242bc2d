// Polygon exercises with figures that only a direct call reaches: counting
// the small squares of a square with three corners removed, and writing a
// formula for the area or perimeter of a rectangle with one corner square
// cut away. The figure data carries every random choice, so the question
// sheet, the answer sheet and every redrawing show the same polygon. A
// figure method gives the surface back as it found it: position, line
// width, colour and font.

#include "topics/enheterblandade/enheterblandade.h"
#include "topics/enheterblandade/formelpolygon.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace zok {

namespace {

struct P {
    long x = 0, y = 0;
};

// Mirroring 2 left-right, 3 top-bottom, 4 both about (xc, yc).
void Spegla(P& p, int spegling, long xc, long yc) {
    if (spegling == 2 || spegling == 4) p.x = 2 * xc - p.x;
    if (spegling == 3 || spegling == 4) p.y = 2 * yc - p.y;
}

void Linje(const P& a, const P& b) { Ut().Line(a.x, a.y, b.x, b.y); }

int Konturbredd() { return Utdata().UtPåSkrivare ? 10 : 2; }

// --- Grid count ---------------------------------------------------------

enum class Nivå { Lätt, Medel, MedelPlus };

void RitaRutpolygon(Nivå nivå, const QString& Parameter, float BreddIn, bool svar) {
    const Figurdata d(Parameter);
    const int n = d.TalSomByte(1);
    const int spegling = d.TalSomByte(3);
    if (n < 1) return;
    SparatLäge sparat;
    Yta& ut = Ut();
    const long w = CLng(BreddIn);
    const long S = CLng(0.9 * static_cast<double>(w));
    const long X0 = CLng(ut.CurrentX() + 0.05 * static_cast<double>(w));
    const long Y0 = CLng(ut.CurrentY() + 0.05 * static_cast<double>(w));
    const long X1 = X0 + S, Y1 = Y0 + S;
    const long Xc = CLng(static_cast<double>(S) / 2 + static_cast<double>(X0));
    const long Yc = CLng(static_cast<double>(S) / 2 + static_cast<double>(Y0));
    const long u = CLng(static_cast<double>(S) / n);

    ut.SetDrawWidth(1);
    for (long i = 0; i <= n; ++i) ut.Line(X0, Y0 + i * u, X1, Y0 + i * u);
    for (long i = 0; i <= n; ++i) ut.Line(X0 + i * u, Y0, X0 + i * u, Y1);

    std::array<P, 11> p{};   // points 1..10
    if (nivå == Nivå::Lätt) {
        p = {P{}, {X0 + u, Y0 + u}, {X0 + u, Y0}, {X0, Y0 + u}, {X1 - u, Y0 + 3 * u}, {X1 - u, Y0},
             {X1, Y0 + 3 * u}, {X0 + 3 * u, Y1 - 2 * u}, {X0, Y1 - 2 * u}, {X0 + 3 * u, Y1}, {X1, Y1}};
    } else if (nivå == Nivå::Medel) {
        p = {P{}, {X0, Y0}, {X0 + 3 * u, Y0}, {X0, Y0 + 3 * u}, {X1, Y0}, {X1, Y1 - u}, {X1 - u, Y1}, {X0, Y1},
             {X0, Y1 - 2 * u}, {X0 + 2 * u, Y1}, {}};
    } else {
        p = {P{}, {X0 + 4 * u, Y0 + 2 * u}, {X0 + 4 * u, Y0}, {X0, Y0 + 2 * u}, {X1, Y0}, {X1, Y1 - 2 * u},
             {X1 - 2 * u, Y1}, {X0 + 2 * u, Y1 - 3 * u}, {X0, Y1 - 3 * u}, {X0 + 2 * u, Y1}, {}};
    }
    for (P& q : p) Spegla(q, spegling, Xc, Yc);

    ut.SetDrawWidth(Konturbredd());
    const auto L = [&](int a, int b) { Linje(p.at(static_cast<std::size_t>(a)), p.at(static_cast<std::size_t>(b))); };
    if (nivå == Nivå::Lätt) {
        for (auto [a, b] : std::initializer_list<std::pair<int, int>>{{1, 2}, {1, 3}, {4, 5}, {4, 6}, {7, 8}, {7, 9}, {2, 5}, {6, 10}, {10, 9}, {8, 3}})
            L(a, b);
    } else {
        for (auto [a, b] : std::initializer_list<std::pair<int, int>>{{2, 3}, {5, 6}, {8, 9}, {2, 4}, {4, 5}, {6, 9}, {8, 3}}) L(a, b);
    }
    if (svar) {
        const P Q{p[2].x, p[3].y}, R{p[9].x, p[8].y};
        const double tjocklek = ut.DrawWidth();
        frmUTGeometri& g = UTGeometri();
        const auto S2 = [&](const P& a, const P& b) {
            g.StreckaLinje(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
                           static_cast<double>(b.y), tjocklek);
        };
        S2(p[1], p[3]);
        S2(p[1], p[2]);
        S2(p[3], Q);
        S2(p[2], Q);
        S2(p[7], p[8]);
        S2(p[7], p[9]);
        S2(p[8], R);
        S2(p[9], R);
    }
}

struct Rutnivå {
    Uppgiftshuvud huvud;
    int minsta, största;
    double borttaget;
    const char* hörn;      // the sentence on the removed corners ("" on the easy level)
    const char* polygon;   // what follows n² in the polygon row
};

const Rutnivå& Nivådata(Nivå nivå) {
    static const std::array<Rutnivå, 3> kNivåer{{
        {{.version = 1600507,
          .rubrik = "Ruträkna arean på polygon lätt ",
          .sökmärken = Sök("213sytYST", 4, "C"),
          .beskrivning = "En kvadrat innehåller en polygon där man tagit bort olika många rutor från tre av hörnen. "
                         "Beräkna polygonens area. Kvadratens sidlängd och enhet slumpas. ",
          .harFigur = true},
         5, 8, 10, "", " - 1 - 3 - 6# små kvadrater. "},
        {{.version = 1600507,
          .rubrik = "Ruträkna arean på polygon medel  ",
          .sökmärken = Sök("213sytYST", 6, "CT"),
          .beskrivning = "Polygon där man tagit bort olika mycket från tre hörn på en kvadrat. Allt borttaget är "
                         "kvadrater som delats diagonalt. Beräkna polygonens area. Stora kvadratens sidlängd och "
                         "enhet slumpas. ",
          .harFigur = true,
          .harSvarsfigur = true},
         6, 9, 7,
         "De tre borttagna hörnen är hälften av en kvadrat med nio rutor, hälften av en kvadrat med fyra rutor och "
         "hälften av en ensam kvadrat. ",
         " - 4,5 - 2 - 0,5# små kvadrater. "},
        {{.version = 1600507,
          .rubrik = "Ruträkna arean på polygon medel +  ",
          .sökmärken = Sök("213sytYST", 7, "CT"),
          .beskrivning = "En kvadrat har kapats vid tre hörn. Borttagna bitarna är två rektanglar och en kvadrat som "
                         "delats diagonalt. Beräkna polygonens area. Stora kvadratens sidlängd och enhet slumpas. ",
          .harFigur = true,
          .harSvarsfigur = true},
         6, 9, 9,
         "De tre borttagna hörnen är hälften av en rektangel med åtta rutor, hälften av en rektangel med sex rutor "
         "och hälften av en kvadrat med fyra rutor. ",
         " - 4 - 3 - 2# små kvadrater. "},
    }};
    return kNivåer.at(static_cast<std::size_t>(nivå));
}

void Rutpolygon(Byte Nr, bool Kort, Nivå nivå) {
    static constexpr std::array<const char*, 3> kEnhet{"cm", "dm", "m"};
    const Rutnivå& r = Nivådata(nivå);
    if (!Huvud(Nr, Kort, r.huvud)) return;
    const int n = SH(r.minsta, r.största);
    const int area = n * n - static_cast<int>(r.borttaget);
    const char* enhet = kEnhet.at(static_cast<std::size_t>(SH(1, 3) - 1));
    // The easy level draws its mirroring here too, so that the figure data
    // holds it and every drawing of the slot shows the same polygon.
    const int spegling = SH(1, 4);
    const bool lätt = nivå == Nivå::Lätt;

    QString fråga = Txt("Stora kvadratens sida är #", n, " ", enhet, " lång.#");
    if (nivå != Nivå::MedelPlus) fråga += Txt("Varje liten kvadrat har sidan #1 ", enhet, ".# ");
    fråga += lätt ? Txt("Hur stor är arean på polygonen (månghörningen) inuti kvadraten? Svara med rätt enhet. ")
                  : Txt("Hur stor är arean på polygonen inuti kvadraten? Svara med rätt enhet. ");
    const QString svar = Txt("ÓSvar:Ò Polygonens area är #", area, " ", enhet, "².# ", NyRad());
    QString lösning = Txt("Hela kvadraten har #", n, " · ", n, " = ", n * n, "# små kvadrater. ", r.hörn,
                          "Polygonen består av #", n * n, r.polygon);
    if (!lätt) lösning += Txt("Varje liten kvadrat har #arean 1 ", enhet, "²#. ", NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = fråga;
    p.Lösningstext = lösning + svar;
    p.Svarstext = svar;
    p.FigurParameter = Txt(n, "£", enhet, "£", spegling);
    if (!lätt) p.FigurParameterSvar = p.FigurParameter;
    p.Skrivrader = 0;
    p.SkärmFaktor = 11;
}

}  // namespace

// --- Formula for a rectangle with a corner cut away -----------------------

void RitaFormelpolygon(const QString& Parameter, float BreddIn, bool svar) {
    const Figurdata d(Parameter);
    const QString A = d.Text(1).left(1).isEmpty() ? QStringLiteral(" ") : d.Text(1).left(1);
    const QString B = d.Text(2).left(1).isEmpty() ? QStringLiteral(" ") : d.Text(2).left(1);
    const int läge = d.TalSomByte(3);
    const int spegling = d.TalSomByte(4);
    // Another orientation has no corners: nothing is drawn.
    if (läge != 1 && läge != 2) return;
    SparatLäge sparat;
    Yta& ut = Ut();
    const long w = CLng(BreddIn);
    const long W = CLng(0.9 * static_cast<double>(w));
    const long X0 = CLng(ut.CurrentX() + 0.05 * static_cast<double>(w));
    const long Y0 = CLng(ut.CurrentY() + 0.05 * static_cast<double>(w));
    const long u = CLng(static_cast<double>(W) / 7);
    const long Xc = CLng(static_cast<double>(X0) + static_cast<double>(W) / 2);
    const long Yc = CLng(static_cast<double>(Y0) + static_cast<double>(W) / 2);
    std::array<P, 7> c{};
    if (läge == 1)
        c = {P{}, {X0 + u, Y0}, {X0 + 3 * u, Y0}, {X0 + 3 * u, Y0 + 2 * u}, {X0 + 5 * u, Y0 + 2 * u},
             {X0 + 5 * u, Y0 + W}, {X0 + u, Y0 + W}};
    else
        c = {P{}, {X0 + W, Y0 + u}, {X0 + W, Y0 + 3 * u}, {X0 + 5 * u, Y0 + 3 * u}, {X0 + 5 * u, Y0 + 5 * u},
             {X0, Y0 + 5 * u}, {X0, Y0 + u}};
    for (P& q : c) Spegla(q, spegling, Xc, Yc);

    ut.SetDrawWidth(Konturbredd());
    for (int i = 1; i <= 6; ++i) Linje(c.at(static_cast<std::size_t>(i)), c.at(static_cast<std::size_t>(i % 6 + 1)));
    ut.SetDrawWidth(1);
    ut.SetFontName(QStringLiteral("Times New Roman"));
    ut.SetFontSize(static_cast<double>(w) / 270);
    ut.SetFontTransparent(false);
    // The answer labels sit a little up and left of the midpoint, by the
    // size of an "a" in the label font.
    const double dx = svar ? 0.4 * ut.TextWidth(QStringLiteral("a")) : 0;
    const double dy = svar ? 0.5 * ut.TextHeight(QStringLiteral("a")) : 0;
    const auto Etikett = [&](int a, int b, const QString& text) {
        const P& p = c.at(static_cast<std::size_t>(a));
        const P& q = c.at(static_cast<std::size_t>(b));
        ut.SetCurrentX(static_cast<double>(p.x + q.x) / 2 - dx);
        ut.SetCurrentY(static_cast<double>(p.y + q.y) / 2 - dy);
        ut.Print(text, true);
    };
    Etikett(4, 5, A);
    Etikett(2, 3, B);
    if (svar) {
        Etikett(3, 4, B);
        Etikett(1, 2, B);
        Etikett(5, 6, Txt("2", B));
        Etikett(6, 1, Txt(A, "+", B));
    }
}

void Formelpolygon(Byte Nr, bool Kort, bool area, const Bokstavspar& kBokstäver) {
    static constexpr std::array<const char*, 3> kEnhet{" cm", " dm", " m"};
    static constexpr Uppgiftshuvud kArea{
        .version = 160704,
        .rubrik = "Ge formel för ritad polygons area  ",
        .sökmärken = Sök("312sytYST", 5, "C"),
        .beskrivning = "En rektangel med ett borttaget hörn visas. Skriv en förenklad formel för polygonens area "
                       "utifrån två givna beteckningar på sidor.",
        .harFigur = true,
        .harSvarsfigur = true};
    static constexpr Uppgiftshuvud kOmkrets{
        .version = 160701,
        .rubrik = "Ge formel för ritad polygons omkrets  ",
        .sökmärken = Sök("312sytYST", 4, "C"),
        .beskrivning = "En rektangel med ett borttaget hörn visas. Skriv en förenklad formel för polygonens "
                       "omkrets utifrån två givna beteckningar på sidor.",
        .harFigur = true,
        .harSvarsfigur = true};
    if (!Huvud(Nr, Kort, area ? kArea : kOmkrets)) return;
    const int b = SH(2, 7);
    const int a = CInt(b * 2.5);
    const char* enhet = kEnhet.at(static_cast<std::size_t>(SH(1, 3) - 1));
    const auto& bokstäver = kBokstäver.at(static_cast<std::size_t>(SH(1, 5) - 1));
    const QString A = QString::fromUtf8(bokstäver[0]), B = QString::fromUtf8(bokstäver[1]);
    const int läge = SH(1, 2);
    const int spegling = SH(1, 4);
    const char* ord = area ? "area" : "omkrets";

    const QString fråga =
        Txt("Polygonen är en rektangel med en bortklippt kvadrat. Alla tre korta sidorna i polygonen har samma "
            "längd. Skriv en formel för polygonens ",
            ord, " med de givna beteckningarna. ", NyRad(), "Óa/Ò Förenkla formeln så långt som möjligt. ", NyRad(),
            "Ób/Ò Beräkna figurens ", ord, " med din formel om #", A, " är ", a, enhet, "# och #", B, " är ", b,
            enhet, ".# ", NyRad());
    QString svarA, svarB, lösning;
    if (area) {
        const int yta = 2 * a * b + b * b;
        svarA = Txt("#ÓSvar a/ A = 2", A, B, " + ", B, "²Ò# ", NyRad());
        svarB = Txt("#ÓSvar b/Ò Arean är Ó", yta, enhet, "²Ò# ", NyRad());
        lösning = Txt("Arean består av en rektangel och en liten kvadrat. ", NyRad(), "2", B, " · ", A, " + ", B,
                      " · ", B, NyRad(), svarA, "#2·", a, "·", b, " + ", b, "² = ", "# ", 2 * a * b, " + ", b * b,
                      " = ", yta, "# ", NyRad(), svarB);
    } else {
        const int omkrets = 2 * a + 6 * b;
        svarA = Txt("#ÓSvar a/ O = 2", A, " + 6", B, "Ò# ", NyRad());
        svarB = Txt("ÓSvar b/Ò #Omkretsen är Ó", omkrets, enhet, "#Ò ", NyRad());
        lösning = Txt("O = #", A, "+", B, " + ", B, " + ", B, " + ", B, " + ", A, " +2", B, "# ", NyRad(), svarA,
                      "#2 · ", a, " +  6 · ", b, " = ##", 2 * a, " + ", 6 * b, " = ", omkrets, "# ", NyRad(), svarB);
    }
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = fråga;
    p.Lösningstext = lösning;
    p.Svarstext = svarA + svarB;
    p.FigurParameter = Txt(A, "£", B, "£", läge, "£", spegling);
    p.FigurParameterSvar = p.FigurParameter;
    p.Skrivrader = 0;
    p.SkärmFaktor = 11;
}

void frmEnheterBlandade::Nr94(Byte& Nr, bool Kort) { Rutpolygon(Nr, Kort, Nivå::Lätt); }
void frmEnheterBlandade::Nr95(Byte& Nr, bool Kort) { Rutpolygon(Nr, Kort, Nivå::Medel); }
void frmEnheterBlandade::Nr96(Byte& Nr, bool Kort) { Rutpolygon(Nr, Kort, Nivå::MedelPlus); }

namespace {
constexpr Bokstavspar kEnheternasBokstäver{{{"a", "b"}, {"b", "c"}, {"e", "f"}, {"m", "n"}, {"r", "s"}}};
}  // namespace

void frmEnheterBlandade::Nr97(Byte& Nr, bool Kort) { Formelpolygon(Nr, Kort, false, kEnheternasBokstäver); }
void frmEnheterBlandade::Nr98(Byte& Nr, bool Kort) { Formelpolygon(Nr, Kort, true, kEnheternasBokstäver); }

void frmEnheterBlandade::Nr94F(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygon(Nivå::Lätt, Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr95F(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygon(Nivå::Medel, Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr95s(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygon(Nivå::Medel, Parameter, BreddIn, true);
}
void frmEnheterBlandade::Nr96F(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygon(Nivå::MedelPlus, Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr96s(Byte, const QString& Parameter, float BreddIn) {
    RitaRutpolygon(Nivå::MedelPlus, Parameter, BreddIn, true);
}
void frmEnheterBlandade::Nr97F(Byte, const QString& Parameter, float BreddIn) {
    RitaFormelpolygon(Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr97s(Byte, const QString& Parameter, float BreddIn) {
    RitaFormelpolygon(Parameter, BreddIn, true);
}
void frmEnheterBlandade::Nr98F(Byte, const QString& Parameter, float BreddIn) {
    RitaFormelpolygon(Parameter, BreddIn, false);
}
void frmEnheterBlandade::Nr98s(Byte, const QString& Parameter, float BreddIn) {
    RitaFormelpolygon(Parameter, BreddIn, true);
}

}  // namespace zok
