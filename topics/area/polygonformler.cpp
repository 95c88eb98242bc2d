// The formula exercises on a rectangle with one corner square cut away
// (178 the area, 179 the perimeter), which no exercise number reaches. The
// exercise and its figure are the ones other topics set, with this
// window's letter pairs and headers.

#include "topics/area/area.h"

#include "topics/enheterblandade/formelpolygon.h"

namespace zok {

namespace {

constexpr Bokstavspar kAreansBokstäver{{{"a", "b"}, {"b", "c"}, {"d", "e"}, {"m", "n"}, {"r", "s"}}};
constexpr Bokstavspar kOmkretsensBokstäver{{{"a", "b"}, {"b", "c"}, {"e", "f"}, {"m", "n"}, {"r", "s"}}};

constexpr Uppgiftshuvud kNr179{
    .version = 160704,
    .rubrik = "Ge formel för ritad polygons omkrets  ",
    .sökmärken = Sök("312sytYST", 5, "C"),
    .beskrivning = "En rektangel med ett borttaget hörn visas. Skriv en förenklad formel för polygonens omkrets "
                   "utifrån två givna beteckningar på sidor.",
    .harFigur = true,
    .harSvarsfigur = true};

}  // namespace

void frmArea::Nr178(Byte& Nr, bool Kort) {
    Formelpolygon(Nr, Kort, true, kAreansBokstäver, kFormelpolygonensArea);
}
void frmArea::Nr179(Byte& Nr, bool Kort) { Formelpolygon(Nr, Kort, false, kOmkretsensBokstäver, kNr179); }

void frmArea::Nr178F(Byte, const QString& Parameter, float BreddIn) { RitaFormelpolygon(Parameter, BreddIn, false); }
void frmArea::Nr178s(Byte, const QString& Parameter, float BreddIn) { RitaFormelpolygon(Parameter, BreddIn, true); }
void frmArea::Nr179F(Byte, const QString& Parameter, float BreddIn) { RitaFormelpolygon(Parameter, BreddIn, false); }
void frmArea::Nr179s(Byte, const QString& Parameter, float BreddIn) { RitaFormelpolygon(Parameter, BreddIn, true); }

}  // namespace zok
