/*
 * Pairs each topic number with the class that generates its exercises. The single function hands
 * RegistreraMoment a number and a small factory lambda for each of 64 topics. A generator is built
 * only when its lambda is called, so listing a class here does not construct it. The topic headers
 * are needed in full because make_unique must see the complete class. The registration has to run
 * before the dispatcher is asked for a topic, since this is where numbers and classes meet.
 */
#include "topics/moment.h"

#include "core/dispatcher.h"
#include "topics/algebramedexponenter/algebramedexponenter.h"
#include "topics/algebranegexp/algebranegexp.h"
#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/andragradskurvan/andragradskurvan.h"
#include "topics/area/area.h"
#include "topics/avrundning/avrundning.h"
#include "topics/brak/brak.h"
#include "topics/cirkeln/cirkeln.h"
#include "topics/decimaltal/decimaltal.h"
#include "topics/derivata/derivata.h"
#include "topics/diagram/diagram.h"
#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerexponential/ekvationerexponential.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"
#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationmedrottecken/ekvationmedrottecken.h"
#include "topics/ekvationssystem/ekvationssystem.h"
#include "topics/enheterblandade/enheterblandade.h"
#include "topics/enheterovriga/enheterovriga.h"
#include "topics/forandringsfaktor/forandringsfaktor.h"
#include "topics/formler/formler.h"
#include "topics/funktionerallmant/funktionerallmant.h"
#include "topics/funktionerexponential/funktionerexponential.h"
#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/geometrirymd/geometrirymd.h"
#include "topics/fysik/fysik.h"
#include "topics/index/index.h"
#include "topics/integraler/integraler.h"
#include "topics/kalkylblad/kalkylblad.h"
#include "topics/klockan/klockan.h"
#include "topics/statistik/statistik.h"
#include "topics/koordinatsystem/koordinatsystem.h"
#include "topics/kropparsarea/kropparsarea.h"
#include "topics/likformighet/likformighet.h"
#include "topics/naturligalogaritmer/naturligalogaritmer.h"
#include "topics/naturligatal/naturligatal.h"
#include "topics/negativatal/negativatal.h"
#include "topics/olikheter/olikheter.h"
#include "topics/overslag/overslag.h"
#include "topics/ovrigaamnen/ovrigaamnen.h"
#include "topics/parenteser/parenteser.h"
#include "topics/pengar/pengar.h"
#include "topics/polygonervinklar/polygonervinklar.h"
#include "topics/potenstal/potenstal.h"
#include "topics/ppm/ppm.h"
#include "topics/prefix/prefix.h"
#include "topics/procent/procent.h"
#include "topics/promille/promille.h"
#include "topics/pythagoras/pythagoras.h"
#include "topics/rationellaexponenter/rationellaexponenter.h"
#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rottecken/rottecken.h"
#include "topics/sannolikhet/sannolikhet.h"
#include "topics/symmetri/symmetri.h"
#include "topics/talallmant/talallmant.h"
#include "topics/talfoljder/talfoljder.h"
#include "topics/talkomplexa/talkomplexa.h"
#include "topics/taltiopotensform/taltiopotensform.h"
#include "topics/tiologaritmer/tiologaritmer.h"
#include "topics/trigonometri/trigonometri.h"
#include "topics/variablerimatematiken/variablerimatematiken.h"
#include "tools/graph/grafbild.h"

namespace zok {

// Runs straight through with no condition, and nothing here records that it has run, so a second
// call passes all the pairs on again. A new topic needs both an include for its class and a line
// with an unused number. The compiler does not notice a number used twice, because it is an
// ordinary function argument.
void RegistreraMomentgeneratorer() {
    // One line per topic generator.
    RegistreraMoment(1, [] { return std::make_unique<frmAlgebraUtanExponenter>(); });
    // The lambdas capture nothing, so they refer to no local variable and stay valid after this
    // function has returned. Each call builds a new object owned by the returned unique_ptr, so
    // two generators of the same topic do not share their ordinary members.
    RegistreraMoment(2, [] { return std::make_unique<frmAlgebraMedExponenter>(); });
    RegistreraMoment(3, [] { return std::make_unique<frmParenteser>(); });
    RegistreraMoment(4, [] { return std::make_unique<frmRationellAlgebra>(); });
    RegistreraMoment(5, [] { return std::make_unique<frmAlgebraNegExp>(); });
    RegistreraMoment(6, [] { return std::make_unique<frmAvrundning>(); });
    RegistreraMoment(7, [] { return std::make_unique<frmDerivata>(); });
    RegistreraMoment(8, [] { return std::make_unique<frmDiagram>(); });
    // The ö is part of the class name while the header path is spelt with a plain o. This file and
    // the header must be saved in encodings the compiler reads alike, otherwise the two spellings
    // become different identifiers. The same holds for the other names with å, ä or ö.
    RegistreraMoment(9, [] { return std::make_unique<frmEkvationerFörstaGraden>(); });
    RegistreraMoment(10, [] { return std::make_unique<frmEkvationerAndraGraden>(); });
    RegistreraMoment(11, [] { return std::make_unique<frmEkvationerHögreGrad>(); });
    RegistreraMoment(12, [] { return std::make_unique<frmEkvationerMedNämnare>(); });
    RegistreraMoment(13, [] { return std::make_unique<frmEkvationerExponential>(); });
    RegistreraMoment(14, [] { return std::make_unique<frmEkvationMedRottecken>(); });
    RegistreraMoment(15, [] { return std::make_unique<frmEkvationssystem>(); });
    RegistreraMoment(16, [] { return std::make_unique<frmPrefix>(); });
    RegistreraMoment(17, [] { return std::make_unique<frmEnheterBlandade>(); });
    RegistreraMoment(18, [] { return std::make_unique<frmEnheterÖvriga>(); });
    RegistreraMoment(19, [] { return std::make_unique<frmFormler>(); });
    RegistreraMoment(20, [] { return std::make_unique<frmFunktionerAllmant>(); });
    RegistreraMoment(21, [] { return std::make_unique<frmFunktionerLinjara>(); });
    RegistreraMoment(22, [] { return std::make_unique<frmAndragradsKurvan>(); });
    RegistreraMoment(23, [] { return std::make_unique<frmFunktionerPolynom>(); });
    RegistreraMoment(24, [] { return std::make_unique<frmFunktionerExponential>(); });
    RegistreraMoment(25, [] { return std::make_unique<frmTalföljder>(); });
    RegistreraMoment(26, [] { return std::make_unique<frmFörändringsfaktor>(); });
    RegistreraMoment(27, [] { return std::make_unique<frmSymmetri>(); });
    RegistreraMoment(28, [] { return std::make_unique<frmArea>(); });
    RegistreraMoment(29, [] { return std::make_unique<frmPolygonerVinklar>(); });
    RegistreraMoment(30, [] { return std::make_unique<frmCirkeln>(); });
    RegistreraMoment(31, [] { return std::make_unique<frmGeometriRymd>(); });
    RegistreraMoment(32, [] { return std::make_unique<frmKroppsArea>(); });
    RegistreraMoment(33, [] { return std::make_unique<frmPythagoras>(); });
    RegistreraMoment(34, [] { return std::make_unique<frmLikformighet>(); });
    // The numbers jump from 34 to 36. Each line carries its own number, so the gap does not shift
    // the topics after it, and closing it by renumbering would change which class a given number
    // leads to.
    RegistreraMoment(36, [] { return std::make_unique<frmIndex>(); });
    RegistreraMoment(37, [] { return std::make_unique<frmIntegraler>(); });
    RegistreraMoment(38, [] { return std::make_unique<frmKalkylblad>(); });
    RegistreraMoment(39, [] { return std::make_unique<frmKlockan>(); });
    // Topics 50 and 51 stand between 39 and 40, so the list is not sorted. Search the whole list
    // before taking a number that seems free.
    RegistreraMoment(50, [] { return std::make_unique<frmSannolikhet>(); });
    RegistreraMoment(51, [] { return std::make_unique<frmStatistik>(); });
    RegistreraMoment(40, [] { return std::make_unique<frmKoordinatsystem>(); });
    RegistreraMoment(41, [] { return std::make_unique<frmTioLogaritmer>(); });
    // This constructor fills its route tables with methods bound to this, so the object must stay
    // at the address where it was built. Creating it on the heap ensures that: moving the
    // unique_ptr moves the pointer, not the generator.
    RegistreraMoment(42, [] { return std::make_unique<frmNaturligaLogaritmer>(); });
    // The numbers 43 and 44 are not registered here; the sequence goes on from 42 to 45.
    RegistreraMoment(45, [] { return std::make_unique<frmOlikheter>(); });
    RegistreraMoment(46, [] { return std::make_unique<frmPengar>(); });
    RegistreraMoment(47, [] { return std::make_unique<frmProcent>(); });
    RegistreraMoment(48, [] { return std::make_unique<frmPromille>(); });
    RegistreraMoment(49, [] { return std::make_unique<frmppm>(); });
    RegistreraMoment(52, [] { return std::make_unique<frmNaturligaTal>(); });
    RegistreraMoment(53, [] { return std::make_unique<frmNegativaTal>(); });
    RegistreraMoment(54, [] { return std::make_unique<frmBråk>(); });
    RegistreraMoment(55, [] { return std::make_unique<frmDecimaltal>(); });
    RegistreraMoment(56, [] { return std::make_unique<frmPotenstal>(); });
    RegistreraMoment(57, [] { return std::make_unique<frmTalTiopotensform>(); });
    RegistreraMoment(58, [] { return std::make_unique<frmRottecken>(); });
    RegistreraMoment(59, [] { return std::make_unique<frmRationellaExponenter>(); });
    RegistreraMoment(60, [] { return std::make_unique<frmTalKomplexa>(); });
    RegistreraMoment(61, [] { return std::make_unique<frmTalAllmant>(); });
    RegistreraMoment(62, [] { return std::make_unique<frmTrigonometri>(); });
    RegistreraMoment(63, [] { return std::make_unique<frmVariablerIMatematiken>(); });
    RegistreraMoment(64, [] { return std::make_unique<frmÖverslag>(); });
    RegistreraMoment(65, [] { return std::make_unique<frmÖvrigaÄmnen>(); });
    RegistreraMoment(66, [] { return std::make_unique<frmFysik>(); });
    // The number 99 stands apart from the run that ends at 66, which leaves 67 to 98 unregistered
    // in this list.
    RegistreraMoment(99, [] { return std::make_unique<frmOHBild>(); });
}

}  // namespace zok
