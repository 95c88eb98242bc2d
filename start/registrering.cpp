/*
 * Fills a table that maps window names to functions handing out the windows, so that a form can be
 * fetched by string. It then gives the selection coupling a set of callbacks that read or write
 * the shared Urvalet() memory or reach a window through its own class. Last come the source of the
 * working drive and the layout window. The Fönster calls written here sit inside lambda bodies and
 * run only when such a lambda is called, not while the table is being filled.
 */
#include "start/registrering.h"

#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritaratblock.h"
#include "tools/ritverktyg/frmritalinjediagram.h"
#include "tools/ritverktyg/frmritastapeldiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"
#include "tools/ritverktyg/frmenhetscirkeln.h"
#include "tools/ritverktyg/frmritacirkeldiagram.h"
#include "tools/ritverktyg/frmritaladagram.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"
#include "tools/ritverktyg/frmritatriangel.h"

#include "drills/drillblad.h"
#include "output/frmlayout.h"
#include "output/urvalskoppling.h"
#include "output/valfil.h"
#include "platform/fonster.h"
#include "start/arbetsenhet.h"
#include "start/frminnehall.h"
#include "start/frmmoment.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljenhet.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/frmvalkommen.h"
#include "start/urval.h"

namespace zok {

// The keys repeat the class names exactly, capitals and å, ä, ö included. The compiler does not
// tie a key to its class, so when a class is renamed its string has to be changed by hand.
void RegistreraStartfönstren() {
    // The return type must be written out: a lambda without it deduces a plain value type and
    // would try to return a copy of the window instead of a reference to it.
    RegistreraFönster(QStringLiteral("frmVäljEnhet"), []() -> Formulär& { return Fönster<frmVäljEnhet>(); });
    RegistreraFönster(QStringLiteral("frmVälkommen"), []() -> Formulär& { return Fönster<frmVälkommen>(); });
    RegistreraFönster(QStringLiteral("frmSkrivMatematikUttryck"),
                      []() -> Formulär& { return Fönster<frmSkrivMatematikUttryck>(); });
    RegistreraFönster(QStringLiteral("frmVäljKurva"), []() -> Formulär& { return Fönster<frmVäljKurva>(); });
    RegistreraFönster(QStringLiteral("frmKoefficientservice"),
                      []() -> Formulär& { return Fönster<frmKoefficientservice>(); });
    RegistreraFönster(QStringLiteral("frmMoment"), []() -> Formulär& { return Fönster<frmMoment>(); });
    RegistreraFönster(QStringLiteral("frmUppgifter"), []() -> Formulär& { return Fönster<frmUppgifter>(); });
    RegistreraFönster(QStringLiteral("frmInnehåll"), []() -> Formulär& { return Fönster<frmInnehåll>(); });
    RegistreraFönster(QStringLiteral("frmSnabbslumpning"),
                      []() -> Formulär& { return Fönster<frmSnabbslumpning>(); });
    RegistreraFönster(QStringLiteral("frmVäljHuvudräkning"),
                      []() -> Formulär& { return Fönster<frmVäljHuvudräkning>(); });
    RegistreraFönster(QStringLiteral("frmRitaGeometriochDiagram"),
                      []() -> Formulär& { return Fönster<frmRitaGeometriochDiagram>(); });
    RegistreraFönster(QStringLiteral("frmRitaHistogram"), []() -> Formulär& { return Fönster<frmRitaHistogram>(); });
    RegistreraFönster(QStringLiteral("frmRitaStapeldiagram"),
                      []() -> Formulär& { return Fönster<frmRitaStapeldiagram>(); });
    RegistreraFönster(QStringLiteral("frmRitaStolpDiagram"),
                      []() -> Formulär& { return Fönster<frmRitaStolpDiagram>(); });
    RegistreraFönster(QStringLiteral("frmEnhetscirkeln"), []() -> Formulär& { return Fönster<frmEnhetscirkeln>(); });
    RegistreraFönster(QStringLiteral("frmRitaCirkelDiagram"),
                      []() -> Formulär& { return Fönster<frmRitaCirkelDiagram>(); });
    RegistreraFönster(QStringLiteral("frmRitaRätblock"), []() -> Formulär& { return Fönster<frmRitaRätblock>(); });
    RegistreraFönster(QStringLiteral("frmRitaLinjeDiagram"),
                      []() -> Formulär& { return Fönster<frmRitaLinjeDiagram>(); });
    RegistreraFönster(QStringLiteral("frmStambladsdiagram"),
                      []() -> Formulär& { return Fönster<frmStambladsdiagram>(); });
    RegistreraFönster(QStringLiteral("frmRitaLådagram"), []() -> Formulär& { return Fönster<frmRitaLådagram>(); });
    RegistreraFönster(QStringLiteral("frmRitaTriangel"), []() -> Formulär& { return Fönster<frmRitaTriangel>(); });
    // The drill windows are added through a function of their own, so a new one does not belong in
    // the list above.
    RegistreraDrillfönstren();

    // Bound by reference, so the assignments below reach the shared object; set on a copy they
    // would be lost when the function returns.
    Urvalskoppling& k = Urvalskopplingen();
    // The callbacks capture nothing and fetch Urvalet() or the window anew at each call, so they
    // work on the state of that moment, not on that of registration.
    k.SättKompletterar = [](bool på) { Urvalet().Kompletterar = på; };
    k.SättValdaKoder = [](const QString& koder) { Urvalet().ValdaKoder = koder; };
    k.UppgiftslistaTopIndex = [] { return Urvalet().UppgiftslistaTopIndex; };
    // Goes through the concrete class to call VisaMedSparadeVal, whereas the table above hands
    // back only a Formulär&.
    k.VisaSnabbslumpningen = [] { Fönster<frmSnabbslumpning>().VisaMedSparadeVal(); };
    // Inside the lambda the name means the free function, not the member of k being assigned, so
    // this does not call itself.
    k.FyllUppgiftslistan = [](Byte moment) { FyllUppgiftslistan(moment); };
    k.VisaMomentenFörUrvalet = [] { Fönster<frmMoment>().VisaFörUrvalet(); };

    // The saved selections are kept on the working drive the drive window chose.
    SättArbetsenhetskälla([] { return Enhetsval().ValdEnhetFast; });

    InstalleraLayoutfönstret();
}

}  // namespace zok
