// Polygons on a grid (types 9-11): a big square with three corners cut away,
// its area found by counting squares.

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "topics/enheterblandade/rutpolygon.h"

namespace zok {

namespace {
constexpr Långt kRutversion = 160507;
}  // namespace

void frmArea::Nr9(Byte& Nr, bool Kort) { SkrivRutpolygon(Nr, Kort, Rutnivå::Lätt, kRutversion, false); }
void frmArea::Nr10(Byte& Nr, bool Kort) { SkrivRutpolygon(Nr, Kort, Rutnivå::Medel, kRutversion, true); }
void frmArea::Nr11(Byte& Nr, bool Kort) { SkrivRutpolygon(Nr, Kort, Rutnivå::MedelPlus, kRutversion, true); }

void frmArea::Nr9F(Byte, const QString& Parameter, float BreddIn) {
    const int n = Figurdata(Parameter).TalSomByte(1);
    if (n <= 0) return;
    // The turn is drawn at every drawing: the slot holds none.
    const int orientering = SH(1, 4);
    RitaRutpolygon(Rutnivå::Lätt, n, orientering, BreddIn, false);
}

void frmArea::Nr10F(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    RitaRutpolygon(Rutnivå::Medel, d.TalSomByte(1), d.TalSomByte(3), BreddIn, false);
}

void frmArea::Nr10s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    RitaRutpolygon(Rutnivå::Medel, d.TalSomByte(1), d.TalSomByte(3), BreddIn, true);
}

void frmArea::Nr11F(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    RitaRutpolygon(Rutnivå::MedelPlus, d.TalSomByte(1), d.TalSomByte(3), BreddIn, false);
}

void frmArea::Nr11s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    RitaRutpolygon(Rutnivå::MedelPlus, d.TalSomByte(1), d.TalSomByte(3), BreddIn, true);
}

}  // namespace zok
