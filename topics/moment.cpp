#include "topics/moment.h"

#include "core/dispatcher.h"
#include "topics/naturligatal/naturligatal.h"
#include "topics/negativatal/negativatal.h"
#include "topics/procent/procent.h"

namespace zok {

void RegistreraMomentgeneratorer() {
    // One line per topic generator.
    RegistreraMoment(47, [] { return std::make_unique<frmProcent>(); });
    RegistreraMoment(52, [] { return std::make_unique<frmNaturligaTal>(); });
    RegistreraMoment(53, [] { return std::make_unique<frmNegativaTal>(); });
}

}  // namespace zok
