/// The setup tool from its start to the end of its event loop.
///
///     mvxsetup [-install] [-z DIRECTORY]
#pragma once

#include <string>
#include <vector>

#include "mvxsetup/kit/application.h"

namespace mvx::mvxsetup {

struct SetupState;

/// Runs `application_main` through the kit's entry point, with a state of its own. Returns the
/// exit status.
int run(std::vector<std::string> command_line);

/// Opens the log, reads the command line and shows the setup window until it is closed.
int application_main(kit::Application& application, SetupState& state);

/// Enters MVXHOME and loads the string file and the kit's data file into `state`. Without either
/// it makes a critical report, which ends the program.
void setup_startup(SetupState& state);

}  // namespace mvx::mvxsetup
