#pragma once
// A run of the program: the application, the dialogs, the topics and the
// windows registered, the test hook when asked for, the first window shown
// by forstaFönstret, and the event loop until the program ends.
#include <functional>

namespace zok {

int KörProgrammet(int argc, char** argv, const std::function<void()>& förstaFönstret);

}  // namespace zok
