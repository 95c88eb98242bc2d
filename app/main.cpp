// ZOK: worksheets, answers and worked solutions in mathematics.

#include "core/momenttabell.h"
#include "core/slump.h"
#include "platform/dialoger.h"
#include "platform/fonster.h"
#include "platform/qtdialoger.h"
#include "platform/testkrok.h"
#include "platform/zokprogram.h"
#include "start/frmvaljenhet.h"
#include "start/registrering.h"
#include "topics/moment.h"

int main(int argc, char** argv) {
    zok::ZokProgram app(argc, argv);

    zok::QtDialoger dialoger;
    zok::SättDialoger(&dialoger);

    zok::RegistreraMomentgeneratorer();
    zok::RegistreraStartfönstren();
    zok::FyllMomenttabell();
    zok::Randomize();
    // End-to-end tests read where the windows and controls are.
    zok::StartaTestkrokOmBegärd();

    // Every run begins at the working-drive window.
    bool startad = false;
    zok::KörSäkert([&] {
        zok::Fönster<zok::frmVäljEnhet>().Show();
        startad = true;
    });
    if (!startad) return 1;
    const int resultat = app.exec();
    zok::LaddaUrAllaFönster();
    zok::SättDialoger(nullptr);
    return resultat;
}
