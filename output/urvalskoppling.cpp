#include "output/urvalskoppling.h"

#include "core/uppgiftsplatser.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

Urvalskoppling& Urvalskopplingen() {
    static Urvalskoppling k;
    return k;
}

void TaBortAllaVal() {
    for (int i = 1; i <= Valda().AntalValda; ++i) {
        Uppgiftsplats& p = Plats(i);
        p.Uppgiftsrubrik.clear();
        p.Uppgiftsbeskrivning.clear();
        p.Uppgiftstext.clear();
        p.Lösningstext.clear();
        p.FigurParameter.clear();
        p.FigurParameterSvar.clear();
        p.HarFigur = false;
        p.HarSvarsfigur = false;
        p.Uppgiftsnummer = 0;
    }
    Valda().AntalValda = 0;
    if (Urvalskopplingen().SättKompletterar) Urvalskopplingen().SättKompletterar(false);
}

void NollaAntaletI(const QString& fönsternamn) {
    Formulär* f = FönsterMedNamn(fönsternamn);
    if (!f) return;
    if (auto* t = dynamic_cast<Textruta*>(f->KontrollMedNamn(QStringLiteral("txtTotaltAntal"))))
        t->SetText(QStringLiteral("0"));
}

}  // namespace zok
