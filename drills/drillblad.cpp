/*
 * Puts finished drill items into the shared exercise slots and handles the windows around a drill:
 * the menu is reopened by its name, and each drill window is registered as a function that yields
 * it on request.
 */
#include "drills/drillblad.h"

#include "core/uppgiftsplatser.h"
#include "drills/diagnosis/frmdiamant.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "output/utram.h"

namespace zok {

void SkrivDrilluppgift(int k, const QString& fråga, const QString& svar) {
    Uppgiftsplats& p = Plats(k);
    // p is a reference, so this empties the slot itself and must come before the three texts are
    // set.
    p = Uppgiftsplats{};
    p.Uppgiftstext = fråga;
    p.Lösningstext = svar;
    p.Svarstext = svar;
    Valda().ValtMoment(k) = 0;
    Valda().ValtNummer(k) = 0;
}

void TillbakaTillHuvudräkningsmenyn(Formulär& drill) {
    Formulär* meny = FönsterEllerMeddelande(QStringLiteral("frmVäljHuvudräkning"));
    // Without a menu to show, the drill stays loaded.
    if (!meny) return;
    meny->Load();
    meny->Show();
    drill.Unload();
}

void RegistreraDrillfönstren() {
    RegistreraFönster(QStringLiteral("frmMultiplikationstabellen"),
                      []() -> Formulär& { return Fönster<frmMultiplikationstabellen>(); });
    RegistreraFönster(QStringLiteral("frmAdditionSubtraktion"),
                      []() -> Formulär& { return Fönster<frmAdditionSubtraktion>(); });
    RegistreraFönster(QStringLiteral("frmDiamant"), []() -> Formulär& { return Fönster<frmDiamant>(); });
}

}  // namespace zok
