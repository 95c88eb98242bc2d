// ZOK: worksheets, answers and worked solutions in mathematics.

#include "app/korning.h"
#include "platform/fonster.h"
#include "start/frmvaljenhet.h"

int main(int argc, char** argv) {
    // Every run begins at the working-drive window.
    return zok::KörProgrammet(argc, argv, [] { zok::Fönster<zok::frmVäljEnhet>().Show(); });
}
