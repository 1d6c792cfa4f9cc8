// mvxsetup: the window in which a site's settings are edited.

#include "mvxsetup/startup.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return mvx::platform::run_program([&] { return mvx::mvxsetup::run({argv, argv + argc}); });
}
