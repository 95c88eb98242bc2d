#pragma once
// A click on the row of a list that is already selected changes nothing in
// the list, so the list's Click handler does not run. Where a click on the
// same row must act again (a new random exercise, one more pick), the window
// asks for it here once per load, after the list's widget exists.

#include "platform/kontroller.h"

#include <functional>

namespace zok {

// Runs handling (inside KörSäkert) when the teacher presses the mouse on the
// list row that is already selected. A press on another row selects it and
// runs the list's own Click handler as usual.
void VidKlickPåValdRad(Listruta& lista, std::function<void()> handling);

}  // namespace zok
