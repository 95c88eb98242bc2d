#include "topics/moment.h"

#include "core/dispatcher.h"
#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/avrundning/avrundning.h"
#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/koordinatsystem/koordinatsystem.h"
#include "topics/naturligatal/naturligatal.h"
#include "topics/negativatal/negativatal.h"
#include "topics/overslag/overslag.h"
#include "topics/potenstal/potenstal.h"
#include "topics/procent/procent.h"
#include "topics/talallmant/talallmant.h"

namespace zok {

void RegistreraMomentgeneratorer() {
    // One line per topic generator.
    RegistreraMoment(1, [] { return std::make_unique<frmAlgebraUtanExponenter>(); });
    RegistreraMoment(6, [] { return std::make_unique<frmAvrundning>(); });
    RegistreraMoment(10, [] { return std::make_unique<frmEkvationerAndraGraden>(); });
    RegistreraMoment(40, [] { return std::make_unique<frmKoordinatsystem>(); });
    RegistreraMoment(47, [] { return std::make_unique<frmProcent>(); });
    RegistreraMoment(52, [] { return std::make_unique<frmNaturligaTal>(); });
    RegistreraMoment(53, [] { return std::make_unique<frmNegativaTal>(); });
    RegistreraMoment(56, [] { return std::make_unique<frmPotenstal>(); });
    RegistreraMoment(61, [] { return std::make_unique<frmTalAllmant>(); });
    RegistreraMoment(64, [] { return std::make_unique<frmÖverslag>(); });
}

}  // namespace zok
