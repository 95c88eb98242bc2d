// The solids window's developer tests, reached by no exercise number: each
// draws one instance of a solid-figure procedure (cuboid, cylinder, similar
// triangles, cone, block of unit cubes) so that it can be looked at on a
// page. Their slot holds a title, a description and the figure flag; the
// figures draw their measures anew at each drawing (the similar triangles
// are fixed). The figure bodies of the types without a figure are here too.

#include "topics/geometrirymd/geometrirymd.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utlikformighet.h"
#include "figures/utvolymkroppar.h"

namespace zok {

namespace {

// Title and empty tags always; flags, description, question, an empty
// figure string and the solution unless Kort. Nothing else of the slot.
void Provuppgift(Byte Nr, bool Kort, const char* rubrik, const char* beskrivning, const char* fråga = "",
                 const char* lösning = "") {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsrubrik = QString::fromUtf8(rubrik);
    p.Sökmärken.clear();
    if (Kort) return;
    p.HarFigur = true;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning = QString::fromUtf8(beskrivning);
    p.Uppgiftstext = QString::fromUtf8(fråga);
    p.FigurParameter.clear();
    p.Lösningstext = QString::fromUtf8(lösning);
}

}  // namespace

void frmGeometriRymd::TomFigur(Byte, const QString& Parameter, float) { (void)Figurdata(Parameter); }

void frmGeometriRymd::Nr51(Byte& Nr, bool Kort) { Provuppgift(Nr, Kort, "Testa mitt rätblock ", " "); }
void frmGeometriRymd::Nr52(Byte& Nr, bool Kort) {
    Provuppgift(Nr, Kort, "Testa proceduren cylinder ",
                "Streckningen av ellipshalvor måste göras så den alltid funkar. ");
}
void frmGeometriRymd::Nr53(Byte& Nr, bool Kort) {
    Provuppgift(Nr, Kort, "Testa likformiga trianglar ", "Skall till egen form skala-likformighet ");
}
void frmGeometriRymd::Nr54(Byte& Nr, bool Kort) { Provuppgift(Nr, Kort, "Testa konen ", "Koner slumpas "); }
void frmGeometriRymd::Nr55(Byte& Nr, bool Kort) {
    Provuppgift(Nr, Kort, "Testa rutklossen ", "Slumpa en rutkloss ", "Helt mystiskt ", "Borde bi ett svar ");
}

// A cuboid of 3 to 7 in each measure, turned -180 to 180 degrees, with
// every corner, three edges, three diagonals and two angles labelled.
void frmGeometriRymd::Nr51f(Byte, const QString& Parameter, float Bredd) {
    (void)Figurdata(Parameter);
    const int b = SH(3, 7), h = SH(3, 7), d = SH(3, 7);
    const int r = SH(-180, 180);
    auto T = [](const char* s) { return QString::fromUtf8(s); };
    UTVolymKroppar().Rätblock(Bredd, b, h, d, 10, 20, 40, true, r, T("A"), T("B"), T("C"), T("D"), T("E"), T("F"),
                              T("G"), T("H"), Txt(b, " cm "), {}, {}, Txt(h, " cm "), {}, {}, {}, Txt(d, " cm "),
                              {}, {}, {}, {}, {}, {}, {}, T("d47 x "), T("d17 y "), T(" "), {}, {}, {},
                              T("r487 här "), T("r147 90° "), {}, QString());
}

// A cylinder 5 to 15 high and wide, tilted -30 to 30 and turned -90 to 90,
// with its sides, both diagonals and the height labelled.
void frmGeometriRymd::Nr52f(Byte, const QString& Parameter, float Bredd) {
    (void)Figurdata(Parameter);
    const int h = SH(5, 15), d = SH(5, 15);
    const int t = SH(-30, 30), v = SH(-90, 90);
    UTVolymKroppar().Cylinder(Bredd, d, h, t, 20, 80, v, QStringLiteral(" Sida 1 "), QStringLiteral(" Sida 2 "), true,
                              true, QStringLiteral(" Diagonal uppe "), QStringLiteral(" Diagonal nere "), true,
                              QString::fromUtf8(" Höjden "));
}

// One fixed pair of similar triangles with every side, angle and field text.
void frmGeometriRymd::Nr53f(Byte, const QString& Parameter, float Bredd) {
    (void)Figurdata(Parameter);
    auto T = [](const char* s) { return QString::fromUtf8(s); };
    UTLikformighet().LikformigaTrianglar(Bredd, 8, 10, 9, 2.4, 0, QString(), T(" sb "), T(" 1 S "), T(" 2 S "),
                                         T(" lb "), T(" 1 l "), T(" 2 l "), T("v a "), T("v b "), T("v c "),
                                         T("v d "), T("v e "), T("v f "), T("Stora"), T("Lilla"));
}

// A cone 5 to 15 wide and high, slanted -150 to 150 (never 0), seen from
// -40 to 40 degrees above and turned -179 to 179 (never 0).
void frmGeometriRymd::Nr54f(Byte, const QString& Parameter, float Bredd) {
    (void)Figurdata(Parameter);
    const int d = SH(5, 15), h = SH(5, 15);
    const int s = SH(-150, 150, 0);
    const int u = SH(-40, 40);
    const int v = SH(-179, 179, 0);
    UTVolymKroppar().Kon(Bredd, d, h, s, u, 80, v, true, Txt(d, " cm "), true, Txt(h, " cm"));
}

// A block of 3 to 12 unit cubes each way, seen from one of four sides.
void frmGeometriRymd::Nr55f(Byte, const QString&, float Bredd) {
    const int l = SH(3, 12), h = SH(3, 12), d = SH(3, 12);
    const int vy = SH(1, 4);
    UTVolymKroppar().RutKloss(Bredd, l, h, d, vy, Txt(l, " m"), Txt(h, " m"), Txt(d, " m"));
}

}  // namespace zok
