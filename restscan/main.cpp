// restscan: finds the material that a tool path leaves behind.

#include "platform/program.h"
#include "restscan/restscan.h"

int main() {
    return mvx::platform::run_program([] { return mvx::restscan::run(); });
}
