/// What every fuzz target needs. A target includes this once and defines `run_one`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/filesystem.h"
#include "platform/program.h"
#include "tests/support/scratch.h"

namespace mvx::fuzz {

/// Feeds `input` to the code under test. It may end with a fatal report, as bad input should.
/// `home` lasts for the whole process; its "work" directory is the current one.
void run_one(const test::Installation& home, std::string_view input);

/// Makes a broken promise a finding.
inline void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace mvx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where the host has a place for that: on a disk, most of the time goes into waiting.
    static const mvx::test::Installation home(mvx::platform::is_directory("/dev/shm") ? "/dev/shm"
                                                                                      : "/tmp");
    // Being noexcept, the body makes a finding of any exception but the end of a program.
    static_cast<void>(mvx::platform::run_program([&]() noexcept {
        try {
            mvx::fuzz::run_one(home, {reinterpret_cast<const char*>(data), size});
        } catch (const mvx::platform::ProgramExit& exit) {
            return exit.status;
        }
        return mvx::platform::exit_success;
    }));
    return 0;
}
