// stl2mvx: converts an STL file into a surface file.

#include "platform/program.h"
#include "stl2mvx/driver.h"

int main(int argc, char** /*argv*/) {
    return mvx::platform::run_program([argc] { return mvx::stl2mvx::run(argc); });
}
