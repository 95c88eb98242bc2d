#pragma once
// The solid figures: sphere, cuboid on a square grid with its division
// lines, block of unit cubes, cone, the two prisms of the bench, cuboid and
// cylinder in perspective. One instance, UTVolymKroppar(), no widget; every
// method draws on Ut() in the square of side BreddIn whose top left corner
// is Ut()'s current position, and puts that position back (Linjera and the
// prisms leave it at the end of their last line). Numbers are taken as
// double and converted on entry (whole twips with halves to the even
// neighbour; a value outside its type throws Överflöde).
//
// Arguments outside what a figure can be drawn from never reach the surface
// as NaN: a cuboid whose eye is not beyond its depth, whose extent has no
// span, or whose view is not 1 to 4 draws nothing; a cone, a cylinder, a
// prism or Linjera that would divide by zero throws DivisionMedNoll (or
// OgiltigtArgument when a point is not finite).

#include "core/omvandla.h"

#include <QString>

namespace zok {

class Yta;

class frmUTVolymKroppar {
public:
    // A sphere: outline of radius round(0.87 B / 2) about the square's
    // centre, the equator with its upper half dashed, on request a centre
    // cross, a dashed radius to the left or a dashed diameter with their
    // texts on an opaque background and a caption ending at 0.98 B.
    // LinjeBreddIn has no effect.
    void Klot(double BreddIn, const QString& RubrikIn = {}, bool MedelpunktIn = false,
              bool RitaRadieIn = false, const QString& RadietextIn = {}, bool RitaDiameterIn = false,
              const QString& DiameterTextIn = {}, double LinjeBreddIn = 1);

    // A cuboid of whole squares on a grid filling 0.05 B to 0.95 B: the front
    // face, the depth at 0.3 of its length along the diagonal away from the
    // view (1 upper right, 2 upper left, 3 lower left, 4 lower right), the
    // three hidden edges dashed on request and corner letters beside the
    // corners. The edge labels are accepted and never drawn. A view outside
    // 1 to 4 draws nothing. Leaves line width 1.
    void RitaRätblock(double BreddIn, double LängdIn, double HöjdIn, double DjupIn, bool StreckaOsynligtIn,
                      double SeddFrånIn, const QString& HBet1In = {}, const QString& HBet2In = {},
                      const QString& HBet3In = {}, const QString& HBet4In = {}, const QString& HBet5In = {},
                      const QString& HBet6In = {}, const QString& HBet7In = {}, const QString& HBet8In = {},
                      const QString& SBet1In = {}, const QString& SBet2In = {}, const QString& SBet3In = {},
                      const QString& SBet4In = {}, const QString& SBet5In = {}, const QString& SBet6In = {},
                      const QString& SBet7In = {}, const QString& SBet8In = {}, const QString& SBet9In = {},
                      const QString& SBet10In = {}, const QString& SBet11In = {}, const QString& SBet12In = {});

    // AntalDelar + 1 lines joining the points at i / AntalDelar of the way
    // along the first segment and along the second, in the surface's width
    // and style; the position ends at the end of the last line. 0 parts
    // throws DivisionMedNoll.
    void Linjera(Heltal x1från, Heltal y1från, Heltal x2från, Heltal y2från, Heltal x1till, Heltal y1till,
                 Heltal x2till, Heltal y2till, Byte AntalDelar);

    // A block of L x H x D unit cubes in a simple perspective (the back face
    // 0.6 of the front face), the front and the two faces the view shows
    // ruled into unit squares, and texts on a length, a height and a depth
    // edge. A view outside 1 to 4 draws nothing.
    void RutKloss(double BreddIn, double LängdIn, double HöjdIn, double DjupIn, double SeddFrånIn,
                  const QString& LängdTextIn = {}, const QString& HöjdTextIn = {},
                  const QString& DjuptextIn = {});

    // A cone from SeddUppifrånIn degrees above at distance FrånAvståndIn,
    // slanted SnedIn percent and turned RoteraIn degrees: base ellipse with
    // its far half dashed, the sides as tangents from the apex, and on
    // request radius, diameter, height, centre cross and texts. The radius
    // and diameter texts are printed also without their flags.
    void Kon(double BreddIn, double DiameterIn, double HöjdIn, double SnedIn, double SeddUppifrånIn,
             double FrånAvståndIn, double RoteraIn, bool RitaDiameterIn = false, const QString& DiameterTextIn = {},
             bool RitaHöjdIn = false, const QString& HöjdTextIn = {}, bool RitaRadieIn = false,
             const QString& RadietextIn = {}, const QString& TextIHörnetIn = {}, double LinjeBreddIn = 1,
             const QString& GeneratrisTextVIn = {}, const QString& GeneratrisTextHIn = {},
             bool KryssIMpktenIn = false);

    // The bench's two triangular prisms, fitted into 0.45 B about the centre;
    // hidden edges of the standing one dotted. Both print their working
    // values on Fönsteryta() when one is set. DjupIn, SeddFrånSidanIn and
    // StreckaOsynligaIn of the standing prism have no effect.
    void PrismaStående(double BreddIn, double BasIn, double HöjdIn, double DjupIn, double BasDelIn,
                       double SnedIn, double SeddUppifrånIn, double SeddFrånSidanIn, double FrånAvståndIn,
                       bool StreckaOsynligaIn, double RoteraIn);
    void PrismaLiggande(double BreddIn, double BasIn, double HöjdIn, double DjupIn, double BasDelIn,
                        double SeddUppifrånIn, double SeddFrånSidanIn, double FrånAvståndIn);

    // A cuboid in perspective, its extent's diagonal 0.9 W centred in the
    // square (drawn smaller about the centre, after turning, where a corner's
    // name would otherwise stand past the square's side), seen from above
    // (positive) or below and from the right (positive) or left, turned
    // RoteraIn degrees; hidden edges dashed or left out, labels of corners
    // and edges, up to six dashed diagonals ("d" + two corner digits + text)
    // and angle marks ("R"/"V" + three corner digits + text) and a heading,
    // every text at the free place nearest its own beside what it names.
    // Draws nothing when the eye is not
    // beyond the depth, a span is 0 or a view is not finite; a diagonal or
    // angle mark naming a corner outside 1 to 8 is left out.
    void Rätblock(double BreddIn, double BasIn, double HöjdIn, double DjupIn, double SeddUppifrånIn,
                  double SeddFrånSidanIn, double FrånAvståndIn, bool StreckaOsynligtIn, double RoteraIn = 0,
                  const QString& HörnBet1In = {}, const QString& HörnBet2In = {}, const QString& HörnBet3In = {},
                  const QString& HörnBet4In = {}, const QString& HörnBet5In = {}, const QString& HörnBet6In = {},
                  const QString& HörnBet7In = {}, const QString& HörnBet8In = {}, const QString& SidBet12In = {},
                  const QString& SidBet23In = {}, const QString& SidBet34In = {}, const QString& SidBet14In = {},
                  const QString& SidBet15In = {}, const QString& SidBet26In = {}, const QString& SidBet37In = {},
                  const QString& SidBet48In = {}, const QString& SidBet56In = {}, const QString& SidBet67In = {},
                  const QString& SidBet78In = {}, const QString& SidBet58In = {}, const QString& Diagonal1In = {},
                  const QString& Diagonal2In = {}, const QString& Diagonal3In = {},
                  const QString& Diagonal4In = {}, const QString& Diagonal5In = {},
                  const QString& Diagonal6In = {}, const QString& VinkelBet1In = {},
                  const QString& VinkelBet2In = {}, const QString& VinkelBet3In = {},
                  const QString& VinkelBet4In = {}, const QString& VinkelBet5In = {},
                  const QString& VinkelBet6In = {}, const QString& RubrikIn = {});

    // A cylinder of diameter D and height H, slanted LutningIn degrees,
    // seen from U degrees above at horizontal distance A, turned RoteraIn
    // degrees: the ends as ellipses (the halves nearer the centre dashed
    // where hidden) joined by their common tangents, side texts, diameters,
    // radii with centre crosses, the height and a corner text. Sets the
    // line width to LinjeBreddIn (0 counts as 1) on entry.
    void Cylinder(double BreddIn, double DiameterIn, double HöjdIn, double LutningIn, double SeddUppifrånIn,
                  double AvståndTillBorterstaDelIn, double RoteraIn, const QString& SidText14In = {},
                  const QString& SidText23In = {}, bool DiagonalUppeIn = false, bool DiagonalNereIn = false,
                  const QString& DiagonalTextUppeIn = {}, const QString& DiagonalTextNereIn = {},
                  bool RitaHöjdIn = false, const QString& HöjdTextIn = {}, bool RadieUppeIn = false,
                  bool RadieNereIn = false, const QString& RadieTextUppeIn = {},
                  const QString& RadieTextNereIn = {}, const QString& TextIHörnetIn = {},
                  double LinjeBreddIn = 1);

    // The window's own text surface, where the prisms print their working
    // values; set by the bench while it is open.
    void SättFönsteryta(Yta* yta) { m_fönsteryta = yta; }
    Yta* Fönsteryta() const { return m_fönsteryta; }

private:
    Yta* m_fönsteryta = nullptr;
};

// The one instance, created on first use.
frmUTVolymKroppar& UTVolymKroppar();

}  // namespace zok
