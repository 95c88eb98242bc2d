// The program with another first window: the windows no teacher's click
// opens (the figure benches and developer windows behind the start menu's
// hidden buttons, the heading suggestions, the window-size window), opened
// as their openers do, for the screen reader's tests on the X server.
// ZOK_XTEST_FONSTER names the window; ZOK_XTEST_OVERLAPP lays one of the
// window-size window's boxes over another, for the layout check to find.
#include "app/korning.h"
#include "devtools/bench/frmtestamodule3.h"
#include "devtools/output/frmtestaoutput.h"
#include "output/frmrubrikforslag.h"
#include "output/frmvisningpaskarmen.h"
#include "platform/fonster.h"
#include "start/frmutdiagrambank.h"
#include "start/frmutgeometri.h"
#include "start/frmutkoordinatsystembank.h"
#include "start/frmutlikformighet.h"
#include "start/frmutvolymkroppar.h"
#include "start/frmvalkommen.h"

#include <QByteArray>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

int main(int argc, char** argv) {
    using namespace zok;
    const std::map<std::string, std::function<void()>> öppna = {
        {"frmUtDiagram", [] { Fönster<frmUtDiagramBänk>().Show(); }},
        {"frmUTGeometri", [] { Fönster<frmUTGeometriFönster>().Show(); }},
        {"frmUtKoordinatsystem", [] { Fönster<frmUtKoordinatsystemBänk>().Show(); }},
        {"frmUTLikformighet", [] { Fönster<frmUTLikformighetBänk>().Show(); }},
        {"frmUTVolymKroppar", [] { Fönster<frmUTVolymKropparBänk>().Show(); }},
        {"frmTestaOutPut", [] { Fönster<frmTestaOutPut>().Show(); }},
        {"frmTestaModule3", [] { Fönster<frmTestaModule3>().Show(); }},
        {"frmRubrikförslag", [] { Fönster<frmRubrikförslag>().Show(); }},
        {"frmVisningPåSkärmen", [] { ÖppnaVisningPåSkärmen(); }},
    };
    const QByteArray namn = qgetenv("ZOK_XTEST_FONSTER");
    const auto it = öppna.find(namn.toStdString());
    if (it == öppna.end()) {
        std::fprintf(stderr, "ZOK_XTEST_FONSTER: inget fönster \"%s\"\n", namn.constData());
        return 2;
    }
    return KörProgrammet(argc, argv, [&] {
        // As the start menu leaves the program when its button opens the
        // window: the menu loaded, with the window metrics it works out.
        Fönster<frmVälkommen>().Load();
        it->second();
        // ZOK_XTEST_OVERLAPP plants a fault for the layout check to find:
        // the window-size window's box for the move to the right laid half
        // a box below the top of the box of the size, over it.
        if (qEnvironmentVariableIsSet("ZOK_XTEST_OVERLAPP")) {
            frmVisningPåSkärmen& v = Fönster<frmVisningPåSkärmen>();
            v.txtHöger.Move(v.txtProcent.Left(), v.txtProcent.Top() + v.txtProcent.Height() / 2, v.txtProcent.Width(),
                            v.txtProcent.Height());
        }
    });
}
