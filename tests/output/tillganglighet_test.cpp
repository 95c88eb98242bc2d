// Every window of the program, loaded and shown: each enabled button,
// option button and check box is announced by its caption (its accessible
// name is the caption, not empty and not the caption of the frame around
// it), and two controls of one window share a name only where their
// captions are equal. A text box is announced by the label beside it.
#include "tests/output/utfixtur.h"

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

#include <QAccessible>
#include <QLabel>

#include <map>

namespace zok::test {
namespace {

QString Namn(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The caption of a control with one, or nothing.
std::optional<QString> Rubrik(Kontroll* k) {
    if (auto* b = dynamic_cast<Knapp*>(k)) return b->Caption();
    if (auto* a = dynamic_cast<Alternativ*>(k)) return a->Caption();
    if (auto* c = dynamic_cast<Kryssruta*>(k)) return c->Caption();
    return std::nullopt;
}

std::vector<Formulär*> AllaFönster() {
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

class Tillgänglighet : public Utdatatest {};

TEST_F(Tillgänglighet, VarjeKnappAlternativOchKryssrutaHeterSomSinRubrik) {
    // Windows may ask or tell something as they load.
    dialoger->TillåtMeddelande(QString());
    QStringList fel;
    int prövade = 0;
    for (Formulär* f : AllaFönster()) {
        f->Show();
        QCoreApplication::processEvents();
        std::map<QString, QString> rubrikFörNamn;
        for (Kontroll* k : f->Kontroller()) {
            const std::optional<QString> rubrik = Rubrik(k);
            if (!rubrik || !k->Enabled() || !k->Widget()->isVisibleTo(f->Widget())) continue;
            const QString vem = f->Namn() + QLatin1Char('.') + k->Namn();
            const QString namn = Namn(k->Widget());
            ++prövade;
            if (namn.trimmed().isEmpty() && !rubrik->trimmed().isEmpty())
                fel << vem + QStringLiteral(": inget namn");
            else if (namn != *rubrik)
                fel << vem + QStringLiteral(": heter \"") + namn + QStringLiteral("\", rubriken är \"") + *rubrik +
                           QLatin1Char('"');
            if (namn.isEmpty()) continue;
            auto [it, ny] = rubrikFörNamn.emplace(namn, *rubrik);
            if (!ny && it->second != *rubrik) fel << vem + QStringLiteral(": delar namnet \"") + namn + QLatin1Char('"');
        }
        f->Unload();
        TömBortkastade();
    }
    EXPECT_GE(prövade, 300);
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
}

// The histogram tool's boxes are announced by the labels beside them, above
// them or heading their row (the pattern boxes).
TEST_F(Tillgänglighet, TextrutaHeterSomEtikettenBredvid) {
    frmRitaHistogram& h = Fönster<frmRitaHistogram>();
    h.Show();
    QStringList namn;
    for (Kontroll* k : h.Kontroller())
        if (dynamic_cast<Textruta*>(k) && k->Widget()->isVisibleTo(h.Widget())) namn << Namn(k->Widget());
    ASSERT_FALSE(namn.isEmpty());
    EXPECT_EQ(namn.count(QString()), 0) << namn.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(namn.contains(QStringLiteral("Rubrik på ditt diagram")));
    EXPECT_EQ(namn.count(QStringLiteral("Stapelmönster (0..7)")), 12) << namn.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
}  // namespace zok::test
