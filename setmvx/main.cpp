// setmvx: translates a SET file into a surface file.

#include "platform/program.h"
#include "setmvx/driver.h"

int main() {
    return mvx::platform::run_program([] { return mvx::setmvx::run(); });
}
