/*
 * Keeps the one shared set of selection callbacks, and clears the chosen exercises or a window's
 * count.
 */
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
    TömValdaPlatser();
    if (Urvalskopplingen().SättKompletterar) Urvalskopplingen().SättKompletterar(false);
}

void NollaAntaletI(const QString& fönsternamn) {
    Formulär* f = FönsterMedNamn(fönsternamn);
    if (!f) return;
    // A missing control gives a null pointer here, as one of another type does, and nothing is
    // written.
    if (auto* t = dynamic_cast<Textruta*>(f->KontrollMedNamn(QStringLiteral("txtTotaltAntal"))))
        t->SetText(QStringLiteral("0"));
}

}  // namespace zok
