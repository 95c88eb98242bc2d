/*
 * Maps a number to a name and to one sample drawing: the name table and the switch in the drawing
 * function share the same numbering, so entry i labels what number i draws. The drawing goes to
 * the surface that Ut() returns, inside a square whose upper left corner is the current position
 * on entry. Figures that take points get them as offsets from that corner, while the others get
 * only the width 9000. The position is put back at the end, so a caller can run the numbers in any
 * order without moving its square.
 */
#pragma once
// The geometry figures that no test button of the geometry window draws,
// each with fixed sample values in the 9000-twip square at the current
// position: shared by the review sheet and the benchmark.

#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "figures/utlikformighet.h"

#include <QString>

namespace zok {

// Covers cases 0 to 11 plus the default branch, which is number 12. A new figure needs this count,
// a name and a case together: too many names do not compile, but too few leave null pointers at
// the end of the table.
inline constexpr int kAntalÖvrigaGeometrifigurer = 13;
inline const char* const kÖvrigaGeometrifigurer[kAntalÖvrigaGeometrifigurer] = {
    "TriangelMedTransversal2",   "RitaVektor3 och RitaVektor2",   "Enhetscirkelns sträckor",
    "Höjd utanför basen",        "Vinkelmarkeringar",             "Rutnät och FyllRuta",
    "Höjd2",                     "Testa Likformiga Trianglar",    "Tangenter från fyra håll",
    "Vinkel 160° och 270°",      "Medelpunktsvinkel 0° och 180°", "Fyrhörning med inåtvänt hörn",
    "Likformiga 3-4-5 vridna"};

// A number outside 0 to 11, negative ones included, draws the last figure instead of failing.
inline void RitaÖvrigGeometrifigur(int nr) {
    frmUTGeometri& g = UTGeometri();
    Yta& ut = Ut();
    // Read before anything is drawn, since the drawing calls may move the position; the
    // coordinates below and the restoring at the end depend on it.
    const double x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const QString e;
    switch (nr) {
    case 0:
        // The measures are passed twice, as numbers and as finished label texts (3.5 and "3,5
        // cm"), so they must be changed together.
        g.TriangelMedTransversal2(9000, 5, 4, 3.5, 180, QStringLiteral("A"), QStringLiteral("B"),
                                  QStringLiteral("C"), 0.4, 0.4, QStringLiteral("D"), QStringLiteral("E"),
                                  QStringLiteral("5 cm"), QStringLiteral("4 cm"), QStringLiteral("3,5 cm"),
                                  QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("a"),
                                  QStringLiteral("b"), QStringLiteral("2 cm"), e);
        break;
    case 1:
        g.RitaVektor3(9000, -7, -6, 60, 6, true, QStringLiteral("F1"));
        g.RitaVektor2(9000, 7, -6, 120, 6, false, QStringLiteral("F2"));
        // After two vectors of 6, the last two pass -5 and 0: a negative and a zero length.
        g.Vektor(9000, 0, 0, 200, -5, false, QStringLiteral("-5"), QStringLiteral("0"));
        g.Vektor(9000, -5, 6, 0, 0, false, QStringLiteral("0"));
        break;
    case 2:
        g.EnhetsCirkeln(9000);
        g.RadieIEnhetscirkeln(9000, 233, QStringLiteral("r1"), true, 0.3, QStringLiteral("v"), QStringLiteral("4"));
        // The same 233 as the radius above. In that quadrant both sine and cosine are negative,
        // about -0.80 and -0.60.
        g.LodSträckaiEnhetscirkeln(9000, 233, QStringLiteral("sin v"));
        g.VågSträckaiEnhetscirkeln(9000, 233, QStringLiteral("cos v"));
        g.RadieIEnhetscirkeln(9000, 60, e, true, 0.5, QStringLiteral("w"), QStringLiteral("3"));
        break;
    case 3:
        // The top is at x 7500 but the base ends at 5500, so the foot of the height falls 2000
        // outside it. The three lines below draw the triangle through the same points.
        g.Höjd(9000, x0 + 7500, y0 + 1500, x0 + 5500, y0 + 7000, x0 + 1000, y0 + 7000, true,
               QStringLiteral("F"), QStringLiteral("h"), 0, 2);
        ut.Line(x0 + 1000, y0 + 7000, x0 + 5500, y0 + 7000);
        ut.Line(x0 + 5500, y0 + 7000, x0 + 7500, y0 + 1500);
        ut.Line(x0 + 1000, y0 + 7000, x0 + 7500, y0 + 1500);
        break;
    case 4:
        ut.Line(x0 + 1000, y0 + 4000, x0 + 4000, y0 + 4000);
        ut.Line(x0 + 1000, y0 + 4000, x0 + 3000, y0 + 1500);
        g.MarkeraVinkel(9000, x0 + 4000, y0 + 4000, x0 + 1000, y0 + 4000, x0 + 3000, y0 + 1500, false,
                        QStringLiteral("a"));
        ut.Line(x0 + 6000, y0 + 4000, x0 + 8500, y0 + 4000);
        ut.Line(x0 + 6000, y0 + 4000, x0 + 6000, y0 + 1500);
        // The corner is the first point here, but the middle one in the MarkeraVinkel calls.
        g.MarkeraRätVinkel(9000, x0 + 6000, y0 + 4000, x0 + 8500, y0 + 4000, x0 + 6000, y0 + 1500, true,
                           QStringLiteral("r"));
        ut.Line(x0 + 4500, y0 + 7000, x0 + 2000, y0 + 6500);
        ut.Line(x0 + 4500, y0 + 7000, x0 + 7000, y0 + 8000);
        g.MarkeraVinkel(9000, x0 + 2000, y0 + 6500, x0 + 4500, y0 + 7000, x0 + 7000, y0 + 8000, true,
                        QStringLiteral("b"));
        g.Punktbeteckning(9000, x0 + 4500, y0 + 7000, 270, QStringLiteral("P"));
        break;
    case 5:
        g.Rutnät(9000, 6, 4, QStringLiteral(" 6 m "), QStringLiteral(" 4 m "));
        g.FyllRutaIRutnät(9000, 6, 4, 2, 3, 7);
        break;
    case 6:
        ut.Line(x0 + 1000, y0 + 6000, x0 + 5000, y0 + 6000);
        g.Höjd2(9000, x0 + 3000, y0 + 2000, x0 + 5000, y0 + 6000, x0 + 1000, y0 + 6000, true, QStringLiteral("H"),
                QStringLiteral("h"));
        ut.Line(x0 + 5000, y0 + 8000, x0 + 8000, y0 + 8000);
        // Unlike the first height, whose foot at 3000 is within 1000 to 5000, this one's foot at
        // 2500 misses the base from 5000 to 8000.
        g.Höjd2(9000, x0 + 2500, y0 + 6500, x0 + 8000, y0 + 8000, x0 + 5000, y0 + 8000, false, QStringLiteral("F"),
                e);
        break;
    case 7:
        LikformighetsProv(ut);
        break;
    // The braces are needed: without them the later labels would jump past the initialised p,
    // which does not compile.
    case 8: {
        // Seen from the left, the right, above and from the side across the
        // 0/360 direction.
        const double p[4][2] = {{500, 2500}, {8500, 2500}, {4500, 500}, {4200, 3900}};
        g.Ellips(9000, x0 + 2500, y0 + 2500, x0 + 6500, y0 + 2500, 0.35);
        for (const auto& f : p) g.Tangent(9000, x0 + f[0], y0 + f[1], x0 + 2500, y0 + 2500, x0 + 6500, y0 + 2500, 0.35, true, true);
        g.Ellips(9000, x0 + 2000, y0 + 5000, x0 + 5000, y0 + 8000, 0.3, QStringLiteral("2"));
        g.Tangent(9000, x0 + 4500, y0 + 5600, x0 + 2000, y0 + 5000, x0 + 5000, y0 + 8000, 0.3, true, true);
        break;
    }
    case 9:
        g.Vinkel(4500, 160, 0, true, QStringLiteral("160°"), QStringLiteral("F"), QStringLiteral("P"),
                 QStringLiteral("Q"), QStringLiteral("R"));
        // Vinkel takes no coordinates, so each 4500 square is placed by moving the position.
        // Counting from x0 and y0 keeps the places independent of where the previous call left it.
        ut.SetCurrentX(x0 + 4500);
        ut.SetCurrentY(y0);
        g.Vinkel(4500, 270, 0, true, QStringLiteral("270°"), QStringLiteral("F"));
        // Centres the third square in the lower half: 2250 + 4500 + 2250 = 9000.
        ut.SetCurrentX(x0 + 2250);
        ut.SetCurrentY(y0 + 4500);
        g.Vinkel(4500, 180, 100, true, QStringLiteral("180°"), QStringLiteral("F"));
        break;
    case 10:
        g.Cirkel(9000);
        g.Medelpunktsvinkel(9000, 0, 180, QStringLiteral("v"), QStringLiteral("Fält"), true, false, QStringLiteral("A"),
                            QStringLiteral("M"), QStringLiteral("B"));
        break;
    case 11:
        // The angles are in radians here, not degrees. Taken as radius and angle pairs, the
        // corners are (1, 0), (0, 1), (-1, 0) and (0, 0.3); the last lies inside the triangle of
        // the others and gives the inward corner.
        g.Fyrhörning(9000, 20, 1, 0, 1, 1.5707963, 1, 3.1415927, 0.3, 1.5707963, 0, 0, 0, 0, true, true, true, true,
                     QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"));
        break;
    default:
        UTLikformighet().LikformigaTrianglar(9000, 3, 5, 4, 1.8, 30, QStringLiteral("Enhet dm"), QStringLiteral("3"),
                            QStringLiteral("5"), QStringLiteral("4"), e, e, e, QStringLiteral("vA"),
                            QStringLiteral("R"), QStringLiteral("vC"), QStringLiteral("va"), QStringLiteral("r"),
                            QStringLiteral("vc"), QStringLiteral("T"), QStringLiteral("t"), 0, false,
                            QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("a"),
                            QStringLiteral("b"), QStringLiteral("c"));
        break;
    }
    // Only the position is restored here; pen, font and fill are left as the figure leaves them.
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
