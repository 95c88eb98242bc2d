#include "topics/moment.h"

#include "core/dispatcher.h"
#include "topics/negativatal/negativatal.h"
#include "topics/procent/procent.h"

namespace zok {

void RegistreraMomentgeneratorer() {
    // One line per topic generator.
    RegistreraMoment(47, [] { return std::make_unique<frmProcent>(); });
    RegistreraMoment(53, [] { return std::make_unique<frmNegativaTal>(); });
}

}  // namespace zok
