/*
 * Gathers the program's windows into one list of base-class pointers, so that a test can walk them
 * with a single loop instead of naming each form. The forms' full headers are needed, not forward
 * declarations, since turning a form's address into a Formulär pointer requires the complete type.
 * The naming tests take the list, then show, read and unload one window at a time before going on
 * to the next. They also reach single forms, such as frmSidor, through these same includes.
 */
#pragma once
// Every window of the program, for the accessibility tests.
#include "devtools/bench/frmtestamodule3.h"
#include "devtools/output/frmtestaoutput.h"
#include "drills/diagnosis/frmdiamant.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "help/frmhjalp.h"
#include "help/frmvadarzok.h"
#include "output/frmdiverse.h"
#include "output/frmfacitalternativ.h"
#include "output/frmfarger.h"
#include "output/frmlayout.h"
#include "output/frmredigera.h"
#include "output/frmrubrikforslag.h"
#include "output/frmsidor.h"
#include "output/frmsparahamtatabortval.h"
#include "output/frmvisningpaskarmen.h"
#include "platform/fonster.h"
#include "start/frmformagorna.h"
#include "start/frminnehall.h"
#include "start/frmlararhjalp.h"
#include "start/frmmoment.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmuppgifter.h"
#include "start/frmutdiagrambank.h"
#include "start/frmutgeometri.h"
#include "start/frmutkoordinatsystembank.h"
#include "start/frmutlikformighet.h"
#include "start/frmutvolymkroppar.h"
#include "start/frmvaljenhet.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/frmvalkommen.h"
#include "tools/cheatsheets/frmlathundar.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/ritverktyg/frmenhetscirkeln.h"
#include "tools/ritverktyg/frmritacirkeldiagram.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritaladagram.h"
#include "tools/ritverktyg/frmritalinjediagram.h"
#include "tools/ritverktyg/frmritaratblock.h"
#include "tools/ritverktyg/frmritastapeldiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"
#include "tools/ritverktyg/frmritatriangel.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"

#include <vector>

namespace zok::test {

// The pointers are borrowed: the vector is built anew on each call, but the forms belong to
// Fönster, so a caller unloads them and must not delete them. Being inline, the function can be
// included by several test sources without clashing at link time.
inline std::vector<Formulär*> AllaFönster() {
    // The order here is the order the tests show the windows in. A window with rows in
    // Namntabeller must stand in this list: the naming test counts the tables it met on its way
    // through, so one table whose window is left out makes that count one less than
    // Namntabeller().size() and the test fails. A new form needs both its header above and its
    // entry here.
    return {&Fönster<frmVäljEnhet>(), &Fönster<frmVälkommen>(), &Fönster<frmMoment>(),
            &Fönster<frmUppgifter>(), &Fönster<frmFormagorna>(), &Fönster<frmSnabbslumpning>(),
            &Fönster<frmInnehåll>(), &Fönster<frmLärarhjälp>(), &Fönster<frmVäljHuvudräkning>(),
            &Fönster<frmUtDiagramBänk>(), &Fönster<frmUTGeometriFönster>(), &Fönster<frmUtKoordinatsystemBänk>(),
            &Fönster<frmUTLikformighetBänk>(), &Fönster<frmUTVolymKropparBänk>(), &Fönster<frmHjälp>(),
            &Fönster<frmVadArZOK>(), &Fönster<frmLayout>(), &Fönster<frmSidor>(), &Fönster<frmDiverse>(),
            &Fönster<frmFacitalternativ>(), &Fönster<frmFärger>(), &Fönster<frmRedigeraNummer>(),
            &Fönster<frmRedigera>(), &Fönster<frmRubrikförslag>(), &Fönster<frmSparaHämtaTaBortVal>(),
            &Fönster<frmVisningPåSkärmen>(), &Fönster<frmMultiplikationstabellen>(),
            &Fönster<frmAdditionSubtraktion>(), &Fönster<frmDiamant>(), &Fönster<frmLathundar>(),
            &Fönster<frmKoefficientservice>(), &Fönster<frmSkrivMatematikUttryck>(), &Fönster<frmVäljKurva>(),
            &Fönster<frmRitaGeometriochDiagram>(), &Fönster<frmRitaHistogram>(), &Fönster<frmRitaStapeldiagram>(),
            &Fönster<frmRitaStolpDiagram>(), &Fönster<frmRitaLinjeDiagram>(), &Fönster<frmRitaCirkelDiagram>(),
            &Fönster<frmStambladsdiagram>(), &Fönster<frmRitaLådagram>(), &Fönster<frmRitaTriangel>(),
            &Fönster<frmRitaRätblock>(), &Fönster<frmEnhetscirkeln>(), &Fönster<frmTestaOutPut>(),
            &Fönster<frmTestaModule3>()};
}

}  // namespace zok::test
