/*
 * Sets up what the windows rely on, shows the first window through the callback and hands control
 * to the event loop. The result is the loop's own, or 1 if the first window never came up.
 */
#include "app/korning.h"

#include "core/momenttabell.h"
#include "core/slump.h"
#include "platform/dialoger.h"
#include "platform/fonster.h"
#include "platform/qtdialoger.h"
#include "platform/testkrok.h"
#include "platform/zokprogram.h"
#include "start/registrering.h"
#include "topics/moment.h"

namespace zok {

int KörProgrammet(int argc, char** argv, const std::function<void()>& förstaFönstret) {
    ZokProgram app(argc, argv);

    QtDialoger dialoger;
    SättDialoger(&dialoger);

    RegistreraMomentgeneratorer();
    RegistreraStartfönstren();
    FyllMomenttabell();
    Randomize();
    // End-to-end tests read where the windows and controls are.
    StartaTestkrokOmBegärd();

    // Set only after the callback has returned, so a start cut short leaves it false and the event
    // loop is never entered.
    bool startad = false;
    KörSäkert([&] {
        förstaFönstret();
        startad = true;
    });
    if (!startad) {
        SättDialoger(nullptr);
        return 1;
    }
    const int resultat = app.exec();
    // The windows are unloaded while app and dialoger still exist, and the pointer is cleared
    // before dialoger goes out of scope.
    LaddaUrAllaFönster();
    SättDialoger(nullptr);
    return resultat;
}

}  // namespace zok
