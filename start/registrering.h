#pragma once
// The windows of the start and selection path, made known by name to the
// windows they are built on (the layout and page windows go back to them),
// with the selection memory those windows need, and the layout window made
// the source of the layout options. Called once at start-up.

namespace zok {

void RegistreraStartfönstren();

}  // namespace zok
