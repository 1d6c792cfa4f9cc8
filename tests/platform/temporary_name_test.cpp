/*
 * Checks, mostly through child processes, which files disappear when a process that holds
 * temporary names ends by a signal. status_of sets the signal's action, moves the child into the
 * scratch directory and runs the work there; the parent then compares the status and lists the
 * files left. Work that gets past its raise ends with exit_success instead of 128 plus the signal
 * number.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "platform/filesystem.h"
#include "platform/program.h"
#include "platform/temporary_name.h"
#include "tests/support/child.h"

namespace mvx::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TemporaryFile : public testing::Test {
protected:
    static TemporaryName created(std::string_view path) {
        File file;
        TemporaryName name;
        // create answers true on failure; leaving here keeps a test from going on with a name that
        // holds no file.
        if (name.create(file, path, OpenMode::create_new)) {
            exit_program(exit_failure);
        }
        return name;
    }

    /// The status of a child that works in the scratch directory, with `action` for `signal`.
    int status_of(int signal, void (*action)(int), const std::function<void()>& work) const {
        const auto body = [&] {
            std::signal(signal, action);
            if (change_directory(scratch_.path())) {
                return exit_failure;
            }
            work();
            return exit_success;
        };
        return test::run_in_child(body).status;
    }

    test::ScratchDirectory scratch_;
};

TEST_F(TemporaryFile, GoesWhenASignalEndsTheProcessAndTakesNoOtherFileWithIt) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        scratch_.write("taken", "somebody's");
        const int status = status_of(signal, SIG_DFL, [&] {
            const TemporaryName first = created("first");
            TemporaryName second = created("second");
            const TemporaryName third = created("third");
            File file;
            // keep_as and change_directory must succeed and create must fail on the existing file,
            // otherwise no signal is raised and the status check fails. From "/" the relative
            // names no longer lead to the files, so the removal cannot depend on the current
            // directory.
            if (!second.keep_as("kept") && second.create(file, "taken", OpenMode::create_new) &&
                !change_directory("/")) {
                scratch_.write("second", "somebody's");
                std::raise(signal);
            }
        });
        EXPECT_EQ(status, 128 + signal);
        EXPECT_THAT(scratch_.list(), ElementsAre("kept", "second", "taken"));
        // The next round creates "second" with create_new, which would fail on a leftover.
        scratch_.remove("second");
    }
}

TEST_F(TemporaryFile, GoesWhenAnotherThreadGetsTheSignal) {
    const int status = status_of(SIGTERM, SIG_DFL, [] {
        const TemporaryName name = created("file");
        // raise signals the calling thread, so the signal arrives in a thread that did not create
        // the name.
        std::thread([] { std::raise(SIGTERM); }).join();
    });
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_THAT(scratch_.list(), IsEmpty());
}

TEST_F(TemporaryFile, OutlivesASignalThatWasIgnored) {
    const int status = status_of(SIGHUP, SIG_IGN, [] {
        TemporaryName name = created("file");
        std::raise(SIGHUP);
        static_cast<void>(name.keep_as("kept"));
    });
    EXPECT_EQ(status, exit_success);
    EXPECT_THAT(scratch_.list(), ElementsAre("kept"));
}

TEST_F(TemporaryFile, IsNotRemovedByAForkedChild) {
    TemporaryName parents = created(scratch_.path("parent"));
    const int status = status_of(SIGTERM, SIG_DFL, [] {
        const TemporaryName own = created("child");
        std::raise(SIGTERM);
    });
    EXPECT_EQ(status, 128 + SIGTERM);
    // The child drops its own copy of the parent's name, which must leave the file for the parent
    // to remove.
    EXPECT_EQ(status_of(SIGTERM, SIG_DFL, [&] { parents = TemporaryName(); }), exit_success);
    EXPECT_THAT(scratch_.list(), ElementsAre("parent"));

    parents = TemporaryName();
    EXPECT_THAT(scratch_.list(), IsEmpty());
}

}  // namespace
}  // namespace mvx::platform
