// A drawn polygon's perimeter (type 5) and area (6) as a formula in two
// side letters, with the polygon as question and answer figure; the
// exercise and figure are shared with topic 17, the letter pairs are this
// topic's own.

#include "topics/formler/formler.h"

#include "topics/enheterblandade/formelpolygon.h"

namespace zok {

namespace {

constexpr Bokstavspar kOmkretsensBokstäver{{{"a", "b"}, {"b", "c"}, {"e", "f"}, {"m", "n"}, {"r", "s"}}};
constexpr Bokstavspar kAreansBokstäver{{{"a", "b"}, {"b", "c"}, {"d", "e"}, {"m", "n"}, {"r", "s"}}};

}  // namespace

void frmFormler::Nr5(Byte& Nr, bool Kort) { Formelpolygon(Nr, Kort, false, kOmkretsensBokstäver); }
void frmFormler::Nr6(Byte& Nr, bool Kort) { Formelpolygon(Nr, Kort, true, kAreansBokstäver); }
void frmFormler::Nr5F(Byte, const QString& Parameter, float Bredd) { RitaFormelpolygon(Parameter, Bredd, false); }
void frmFormler::Nr6F(Byte, const QString& Parameter, float Bredd) { RitaFormelpolygon(Parameter, Bredd, false); }
void frmFormler::Nr5s(Byte, const QString& Parameter, float Bredd) { RitaFormelpolygon(Parameter, Bredd, true); }
void frmFormler::Nr6s(Byte, const QString& Parameter, float Bredd) { RitaFormelpolygon(Parameter, Bredd, true); }

}  // namespace zok
