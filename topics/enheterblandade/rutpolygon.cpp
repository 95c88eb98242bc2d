/*
 * Sets and draws an exercise where the area of a polygon is found by subtracting three cut corners
 * from a square of small squares. SkrivRutpolygon takes its texts and limits from the level's row
 * in Nivådata, draws the side, unit and orientation, and stores them in the slot with the figure
 * string. Drawing is a separate step: RitaRutpolygon gets the numbers back as arguments, asks
 * Rutpolygonlinjer for the lines and puts them on the grid. The areas in the table and the corner
 * shapes in the line lists describe the same cuts, so a change to one needs the same change to the
 * other.
 */
#include "topics/enheterblandade/rutpolygon.h"

#include "core/figurskala.h"
#include "core/generator.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"

#include <array>
#include <initializer_list>

namespace zok {

namespace {

struct Rutnivådata {
    Uppgiftshuvud huvud;
    // Limits for n. The smallest must leave something between two cuts on the same side: on the
    // medium level the left side loses 3 + 2 squares, so n starts at 6.
    int minsta, största;
    // Sum of the three cuts in small squares, for example 4.5 + 2 + 0.5 = 7. It must be whole,
    // because SkrivRutpolygon converts it to int.
    double borttaget;
    const char* hörn;      // the sentence on the removed corners ("" on the easy level)
    const char* polygon;   // what follows n² in the polygon row
};

// Rows stand in the order of Rutnivå, whose value is the index. The table is built once and
// shared, and its version 0 is replaced by SkrivRutpolygon in a copy.
const Rutnivådata& Nivådata(Rutnivå nivå) {
    static const std::array<Rutnivådata, 3> kNivåer{{
        {{.version = 0,
          .rubrik = "Ruträkna arean på polygon lätt ",
          .sökmärken = Sök("213sytYST", 4, "C"),
          .beskrivning = "En kvadrat innehåller en polygon där man tagit bort olika många rutor från tre av hörnen. "
                         "Beräkna polygonens area. Kvadratens sidlängd och enhet slumpas. ",
          .harFigur = true},
         5, 8, 10, "", " - 1 - 3 - 6# små kvadrater. "},
        {{.version = 0,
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
        {{.version = 0,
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
    // A value outside the three levels makes at() throw rather than read past the table.
    return kNivåer.at(static_cast<std::size_t>(nivå));
}

}  // namespace

void SkrivRutpolygon(Byte Nr, bool Kort, Rutnivå nivå, Långt version, bool lättMedVändning) {
    static constexpr std::array<const char*, 3> kEnhet{"cm", "dm", "m"};
    const Rutnivådata& r = Nivådata(nivå);
    // A copy, so that the caller's version does not end up in the shared table.
    Uppgiftshuvud huvud = r.huvud;
    huvud.version = version;
    if (!Huvud(Nr, Kort, huvud)) return;
    const int n = SH(r.minsta, r.största);
    // The conversion loses nothing as long as the cuts add up to a whole number: medium level with
    // n = 7 gives 49 - 7 = 42.
    const int area = n * n - static_cast<int>(r.borttaget);
    const char* enhet = kEnhet.at(static_cast<std::size_t>(SH(1, 3) - 1));
    const bool lätt = nivå == Rutnivå::Lätt;
    // Without lättMedVändning the easy level's figure draws its turn itself.
    const bool medVändning = !lätt || lättMedVändning;
    // The 0 is a stand-by value for an exercise without orientation and is not written to the
    // figure data.
    const int spegling = medVändning ? SH(1, 4) : 0;

    QString fråga = Txt("Stora kvadratens sida är #", n, " ", enhet, " lång.#");
    if (nivå != Rutnivå::MedelPlus) fråga += Txt("Varje liten kvadrat har sidan #1 ", enhet, ".# ");
    fråga += lätt ? Txt("Hur stor är arean på polygonen (månghörningen) inuti kvadraten? Svara med rätt enhet. ")
                  : Txt("Hur stor är arean på polygonen inuti kvadraten? Svara med rätt enhet. ");
    const QString svar = Txt("ÓSvar:Ò Polygonens area är #", area, " ", enhet, "².# ", NyRad());
    // The # opened before the last n · n is closed inside r.polygon, so a new row in the table
    // must carry that closing mark.
    QString lösning = Txt("Hela kvadraten har #", n, " · ", n, " = ", n * n, "# små kvadrater. ", r.hörn,
                          "Polygonen består av #", n * n, r.polygon);
    if (!lätt) lösning += Txt("Varje liten kvadrat har #arean 1 ", enhet, "²#. ", NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = fråga;
    p.Lösningstext = lösning + svar;
    p.Svarstext = svar;
    // A reader must know which form it gets: the third field exists just when an orientation was
    // drawn here.
    p.FigurParameter = medVändning ? Txt(n, "£", enhet, "£", spegling) : Txt(n, "£", enhet);
    if (!lätt) p.FigurParameterSvar = p.FigurParameter;
    p.Skrivrader = 0;
    p.SkärmFaktor = 11;
}


Rutlinjer Rutpolygonlinjer(Rutnivå nivå, long X0, long Y0, long S, long c, long Xc, long Yc, int orientering) {
    // Cuts at the right and bottom are measured back from X1 and Y1. They keep their size in small
    // squares even when n * c differs from S through rounding.
    const long X1 = X0 + S, Y1 = Y0 + S;
    Rutlinjer r;
    using L = std::initializer_list<Rutsträcka>;
    switch (nivå) {
        case Rutnivå::Lätt:
            // Two inner lines for each cut come first, then the four shortened sides of the big
            // square. The cuts are 1 x 1 at the top left, 1 x 3 at the top right and 3 x 2 at the
            // bottom left; the bottom right corner stays.
            r.kontur = L{{X0 + c, Y0 + c, X0 + c, Y0},         {X0 + c, Y0 + c, X0, Y0 + c},
                         {X1 - c, Y0 + 3 * c, X1 - c, Y0},     {X1 - c, Y0 + 3 * c, X1, Y0 + 3 * c},
                         {X0 + 3 * c, Y1 - 2 * c, X0, Y1 - 2 * c}, {X0 + 3 * c, Y1 - 2 * c, X0 + 3 * c, Y1},
                         {X0 + c, Y0, X1 - c, Y0},             {X1, Y0 + 3 * c, X1, Y1},
                         {X1, Y1, X0 + 3 * c, Y1},             {X0, Y1 - 2 * c, X0, Y0 + c}};
            break;
        case Rutnivå::Medel:
            // The three diagonals come first and then what is left of the sides. The cuts have
            // legs 3, 1 and 2, at the top left, bottom right and bottom left.
            r.kontur = L{{X0 + 3 * c, Y0, X0, Y0 + 3 * c}, {X1, Y1 - c, X1 - c, Y1},     {X0, Y1 - 2 * c, X0 + 2 * c, Y1},
                         {X0 + 3 * c, Y0, X1, Y0},         {X1, Y0, X1, Y1 - c},         {X1 - c, Y1, X0 + 2 * c, Y1},
                         {X0, Y1 - 2 * c, X0, Y0 + 3 * c}};
            // Complete squares round the 3 x 3 and 2 x 2 cuts, outer sides included. The
            // single-square cut gets no dashed lines.
            r.streck = L{{X0, Y0, X0, Y0 + 3 * c},
                         {X0, Y0, X0 + 3 * c, Y0},
                         {X0, Y0 + 3 * c, X0 + 3 * c, Y0 + 3 * c},
                         {X0 + 3 * c, Y0, X0 + 3 * c, Y0 + 3 * c},
                         {X0, Y1, X0, Y1 - 2 * c},
                         {X0, Y1, X0 + 2 * c, Y1},
                         {X0, Y1 - 2 * c, X0 + 2 * c, Y1 - 2 * c},
                         {X0 + 2 * c, Y1, X0 + 2 * c, Y1 - 2 * c}};
            break;
        case Rutnivå::MedelPlus:
            r.kontur = L{{X0 + 4 * c, Y0, X0, Y0 + 2 * c},     {X1, Y1 - 2 * c, X1 - 2 * c, Y1},
                         {X0, Y1 - 3 * c, X0 + 2 * c, Y1},     {X0 + 4 * c, Y0, X1, Y0},
                         {X1, Y0, X1, Y1 - 2 * c},             {X1 - 2 * c, Y1, X0 + 2 * c, Y1},
                         {X0, Y1 - 3 * c, X0, Y0 + 2 * c}};
            // Here just the two inner sides of the 4 x 2 and 2 x 3 rectangles are listed. The 2 x
            // 2 cut gets none.
            r.streck = L{{X0 + 4 * c, Y0 + 2 * c, X0, Y0 + 2 * c},
                         {X0 + 4 * c, Y0 + 2 * c, X0 + 4 * c, Y0},
                         {X0 + 2 * c, Y1 - 3 * c, X0, Y1 - 3 * c},
                         {X0 + 2 * c, Y1 - 3 * c, X0 + 2 * c, Y1}};
            break;
    }
    const bool vänd = orientering == 2 || orientering == 4;
    const bool stjälp = orientering == 3 || orientering == 4;
    // Outline and dashes go through the same mirroring, otherwise the dashes would complete the
    // wrong corners. With X0 = 50, S = 900 and Xc = 500, x = 50 becomes 950, the opposite side.
    for (auto* lista : {&r.kontur, &r.streck})
        for (Rutsträcka& s : *lista) {
            if (vänd) {
                s.x1 = 2 * Xc - s.x1;
                s.x2 = 2 * Xc - s.x2;
            }
            if (stjälp) {
                s.y1 = 2 * Yc - s.y1;
                s.y2 = 2 * Yc - s.y2;
            }
        }
    return r;
}

void RitaRutpolygon(Rutnivå nivå, int n, int orientering, float BreddIn, bool svar) {
    // Without squares there is no square side: nothing to draw.
    if (n <= 0) return;
    Yta& ut = Ut();
    const long W = CLng(BreddIn);
    const long S = CLng(0.9 * static_cast<double>(W));
    const long X0 = CLng(ut.CurrentX() + 0.05 * static_cast<double>(W));
    const long Y0 = CLng(ut.CurrentY() + 0.05 * static_cast<double>(W));
    const long X1 = X0 + S, Y1 = Y0 + S;
    const long Xc = CLng(static_cast<double>(S) / 2 + static_cast<double>(X0));
    const long Yc = CLng(static_cast<double>(S) / 2 + static_cast<double>(Y0));
    // Rounded to whole units: S = 900 gives 150 for n = 6 but 129 for n = 7, where seven steps
    // make 903.
    const long c = CLng(static_cast<double>(S) / n);

    ut.SetDrawWidth(1);
    // Counting from 0 to n inclusive gives n + 1 lines, so both border lines are drawn.
    for (long j = 0; j <= n; ++j) ut.Line(X0, Y0 + j * c, X1, Y0 + j * c);
    for (long k = 0; k <= n; ++k) ut.Line(X0 + k * c, Y0, X0 + k * c, Y1);

    const Rutlinjer p = Rutpolygonlinjer(nivå, X0, Y0, S, c, Xc, Yc, orientering);
    ut.SetDrawWidth(LinjerPåPapper() ? 10 : 2);
    for (const Rutsträcka& s : p.kontur) ut.Line(s.x1, s.y1, s.x2, s.y2);
    if (svar) {
        // Read after the outline width is set, so the dashes become as thick as the outline.
        const double tjocklek = ut.DrawWidth();
        for (const Rutsträcka& s : p.streck)
            UTGeometri().StreckaLinje(static_cast<double>(s.x1), static_cast<double>(s.y1), static_cast<double>(s.x2),
                                      static_cast<double>(s.y2), tjocklek);
    }
    ut.SetDrawWidth(1);
    // Undoes the top margin and the height: starting at 0 with W = 1000, Y1 is 950 and 950 - 950 =
    // 0. The current x is not restored here.
    ut.SetCurrentY(static_cast<double>(Y1) - 0.95 * static_cast<double>(W));
}

}  // namespace zok
