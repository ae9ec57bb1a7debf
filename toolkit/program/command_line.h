// The command line, read in two steps. --help and --version answer and end
// the program before any window system is reached, so they work with or
// without a display. Everything else waits until Qt's application has taken
// out the options it and its platform plugin know (-platform, -style,
// -title, -display, ...): whatever is left then is refused with the usage.
#pragma once

#include "program.h"

#include <optional>

namespace toolkit {

// Before the application exists: the exit code when --help or --version has
// been answered; nothing when the program should go on.
std::optional<int> answerCommandLine(int argc, char** argv, const Project& project);

// After the application has taken its own options out of the command line: the
// exit code when something is left that nobody knows; nothing when the
// program should start. --help-all, which lists Qt's options as well, is
// answered here, since only the application knows them.
std::optional<int> refuseLeftOptions(const Project& project);

} // namespace toolkit
