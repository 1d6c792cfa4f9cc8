// restscan with the plain height search, for the benchmark to compare with.

#include "bench/plain_search.h"
#include "platform/program.h"
#include "restscan/restscan.h"

int main() {
    return mvx::platform::run_program(
        [] { return mvx::restscan::run({}, mvx::bench::make_plain_search); });
}
