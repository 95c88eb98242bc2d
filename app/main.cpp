// ZOK: worksheets, answers and worked solutions in mathematics.

#include "core/momenttabell.h"
#include "core/slump.h"
#include "platform/dialoger.h"
#include "platform/qtdialoger.h"
#include "platform/zokprogram.h"
#include "topics/moment.h"

int main(int argc, char** argv) {
    zok::ZokProgram app(argc, argv);

    zok::QtDialoger dialoger;
    zok::SättDialoger(&dialoger);

    zok::RegistreraMomentgeneratorer();
    zok::FyllMomenttabell();
    zok::Randomize();

    // The start windows are not built yet: say so instead of pretending.
    zok::Dialog().Meddelande(
        QStringLiteral("ZOK är under uppbyggnad.\n\n"
                       "Det som finns: uppgiftsplatserna, momenttabellen och uppgiftsfördelaren.\n"
                       "Det som ännu saknas: startfönstret, valfönstren, layout och utskrift."),
        zok::Knappar::OK, QStringLiteral("ZOK"));
    return 0;
}
