// Compass constructions (types 39, 40): the midpoint of a segment and the
// bisector of an angle. Fixed texts and figures; the figures are placed by
// fractions of the width from the current position.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "core/yta.h"

namespace zok {

namespace {

// A compass arc round the point (xm, ym) through (x, y), both fractions of
// the width w from (x0, y0), GapGrader wide. The arc leaves the position at
// its centre: the caller sets it back.
void Båge(double x0, double y0, double w, double xm, double ym, double x, double y, double GapGrader) {
    // Turns the fractions into coordinates by scaling with w and adding the starting position.
    // Heights are scaled by the width too, so distances are equal in both directions and the
    // radius is the plain distance between the two points.
    UTGeometri().BågBit(w, x0 + xm * w, y0 + ym * w, x0 + x * w, y0 + y * w, GapGrader);
}

void Sträckan(double w) {
    frmUTGeometri& g = UTGeometri();
    // The segment runs from 0.1 to 0.9 at height 0.4, with a short tick at each end. Nr39s uses
    // these ends as arc centres and 0.5 as the midpoint, so the numbers must change together.
    g.Linje(w, 0.1, 0.4, 0.9, 0.4);
    g.Linje(w, 0.1, 0.42, 0.1, 0.38);
    g.Linje(w, 0.9, 0.42, 0.9, 0.38);
}

void Vinkelbenen(double w) {
    // The vertex is at (0.5, 0.9) and the legs mirror each other about x = 0.5, which is why Nr40s
    // can draw the bisector as a vertical line.
    UTGeometri().Linje(w, 0.5, 0.9, 0.1, 0.3);
    UTGeometri().Linje(w, 0.5, 0.9, 0.9, 0.3);
}

}  // namespace

constexpr Uppgiftshuvud kNr39{
    .version = 190110,
    .rubrik = "Finn mittpunkt på sträcka m.h.a. passare  ",
    .sökmärken = Sök("231sytYST", 4, "C"),
    .beskrivning = "Använd passare och ograderad linjal till att finna var mittpunkten på en sträcka finns. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    const QString svar =
        Txt("Ställ passaren så avståndet är större än halva sträckans längd. ",
            "Dra med spetsen på ena ändpunkten en bågbit över sträckan. ",
            "Gör likadant från andra ändpunkten så bågarna träffar varandra på två ställen ",
            "Dra en rak linje mellan bågarnas skärningspunkter ", "så skär den sträckan på mittpunkten. ", NyRad());
    SkrivUppgift(Nr,
                 Txt(" Visa hur man med passare och linjal utan gradering får fram var mittpunkten på den här sträckan "
                     "ligger. ",
                     NyRad()),
                 svar, svar, 0, 11);
}

// The width goes through CInt here as in Nr39s, so the segment has the same size in both figures.
void frmPolygonerVinklar::Nr39F(Byte, const QString&, float BreddIn) { Sträckan(CInt(BreddIn)); }

void frmPolygonerVinklar::Nr39s(Byte, const QString&, float BreddIn) {
    Yta& ut = Ut();
    const double w = CInt(BreddIn);
    // Read before the first arc, because each arc moves the current position.
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    // The radius is 0.43 and half the segment is 0.4, so the two arcs cross at x = 0.5, about 0.16
    // above and below the segment. A radius of 0.4 or less would give no two crossings.
    Båge(x0, y0, w, 0.1, 0.4, 0.53, 0.4, 80);
    Båge(x0, y0, w, 0.9, 0.4, 0.47, 0.4, 80);
    // The lines that follow are measured from the current position, which the arcs have left at
    // the last centre.
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
    Sträckan(w);
    // Goes through both crossings and cuts the segment at its midpoint.
    UTGeometri().Linje(w, 0.5, 0.1, 0.5, 0.9);
}

constexpr Uppgiftshuvud kNr40{
    .version = 190110,
    .rubrik = "Rita vinkels bisektris m.h.a. passare  ",
    .sökmärken = Sök("231sytYST", 4, "C"),
    .beskrivning = "Använd passare och linjal till att rita bisektrisen till en presenterad vinkel. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const QString svar =
        Txt("Gör två märken på vinkelbenen med passaren så att de ligger lika långt från vinkelspetsen. ",
            "Dra från märkena två bågdelar med lika lång radie i vinkelfältet så att de träffar varandra. ",
            "En linje mellan punkten där bågdelarna träffar varandra till vinkelns spets delar vinkeln i två lika "
            "stora vinklar ",
            " d.v.s. är en bisektris. ", NyRad());
    SkrivUppgift(Nr, Txt(" Visa hur man med passare och linjal ritar en bisektris till den här vinkeln. ", NyRad()),
                 svar, svar, 0, 11);
}

void frmPolygonerVinklar::Nr40F(Byte, const QString&, float BreddIn) { Vinkelbenen(CInt(BreddIn)); }

void frmPolygonerVinklar::Nr40s(Byte, const QString&, float BreddIn) {
    Yta& ut = Ut();
    const double w = CInt(BreddIn);
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    // Drawn before the arcs, while the position is still the starting one, so no reset is needed
    // first.
    Vinkelbenen(w);
    // The marks lie three quarters of the way out on each leg: from (0.5, 0.9) towards (0.1, 0.3)
    // that is (0.2, 0.45). Both are equally far from the vertex, as the answer text requires.
    Båge(x0, y0, w, 0.5, 0.9, 0.2, 0.45, 10);
    Båge(x0, y0, w, 0.5, 0.9, 0.8, 0.45, 10);
    // Equal radii from the two marks, each arc passing a point just beyond the middle, so they
    // cross on x = 0.5 at a height of about 0.18.
    Båge(x0, y0, w, 0.2, 0.45, 0.55, 0.25, 40);
    Båge(x0, y0, w, 0.8, 0.45, 0.45, 0.25, 40);
    // Without this reset the bisector would start from the centre of the last arc.
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
    UTGeometri().Linje(w, 0.5, 0.9, 0.5, 0.1);
}

}  // namespace zok
