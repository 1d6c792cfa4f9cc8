/*
 * Starts real processes through the launcher and checks which program ran, with which arguments
 * and with what exit status. The programs are small scripts that print how they were called, so a
 * test can compare the whole command line as text. `exec` runs `MVXexec` in a child and returns
 * its output, while the last two tests call the process functions directly.
 */
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "mvxsetup/services/launcher.h"
#include "platform/environment.h"
#include "tests/support/child.h"

namespace mvx::mvxsetup {
namespace {

class Launcher : public ::testing::Test {
protected:
    /// A program that prints its name and its arguments, each followed by '|', and exits with 7.
    void install(const std::string& name) const {
        home.write(name, "#!/bin/sh\nprintf '%s|' \"${0##*/}\" \"$@\"\nexit 7\n");
        std::filesystem::permissions(home.path(name), std::filesystem::perms::owner_all);
    }

    /// In a child, since the launcher remembers the programs that it has found.
    [[nodiscard]] test::Outcome exec(const std::string& command,
                                     Launch flags = Launch::plain) const {
        return test::run_in_child([&] {
            // Batch files are found through this path, and `/bin` supplies the system's own
            // commands.
            platform::set_environment("PATH", "/bin:" + home.path("batch"));
            Starters starters;
            // Waiting and passing on the exit code are added to each launch, so a status of 7
            // proves that an installed script ran.
            return MVXexec(starters, command, "title", flags | Launch::wait | Launch::exit_code);
        });
    }

    test::Installation home;
};

TEST_F(Launcher, RunsEachKindOfCommandItsOwnWay) {
    for (const char* name : {"bin/mvxmain.exe", "bin/mvdcmd01.exe", "bin/cut.exe", "bin/both.exe",
                             "bin/both.prc", "batch/night.bat", "work/local"}) {
        install(name);
    }
    const std::string interpreter = "mvxmain.exe|exec|-fw|/bin/sh|";
    // In the first case a doubled quote inside quotes gives one quote, and `$HOME;*` arrives
    // unexpanded. `both` exists as .prc and .exe, and the .prc wins. Scripts and the unknown `dir`
    // go to the interpreter after `/C`.
    for (const auto& [command, run] : std::vector<std::pair<std::string, std::string>>{
             {R"(cut $HOME;*  "a ""b" c\d)", R"(cut.exe|$HOME;*|a "b|c\d|)"},
             {"both 1", "mvdcmd01.exe|both|1|"},
             {"night 1", interpreter + "/C|" + home.path("batch/night.bat") + "|1|"},
             {".\\local", interpreter + "/C|./local|"},
             {"?EXE/cut.exe 1", interpreter + "/C|" + home.path("bin/cut.exe") + "|1|"},
             {"c:" + home.path("work/local"), interpreter + "/C|" + home.path("work/local") + '|'},
             {"dir /w", interpreter + "/C|dir|/w|"}}) {
        const test::Outcome outcome = exec(command);
        EXPECT_EQ(outcome.out, run);
        EXPECT_EQ(outcome.err, "") << command;
        EXPECT_EQ(outcome.status, 7) << command;
    }
    // With this flag the interpreter starts alone: neither `/C` nor the command is passed.
    EXPECT_EQ(exec("cut", Launch::interpreter).out, interpreter);
    // The file is started directly here, whereas the same name went through the interpreter above.
    EXPECT_EQ(exec(".\\local 1", Launch::unchanged).out, "local|1|");
    // A detached program's output is not seen unless it also shares the streams.
    EXPECT_EQ(exec("cut", Launch::detached).out, "");
    EXPECT_EQ(exec("cut", Launch::detached | Launch::share_streams).out, "cut.exe|");
}

TEST_F(Launcher, KeepsAResolvedPathWithABlankInOnePiece) {
    // The directory name holds both a blank and a quote, so splitting or unquoting the path after
    // it was resolved would break it.
    for (const char* name : {"bin/mvxmain.exe", "bin/job.prc", "work/my \"tools/run it"}) {
        install(name);
    }
    // The variable names the program that runs `job` in place of mvdcmd01.exe. In the second
    // command it is expanded within the program's path, and the blank that it brings in does not
    // start a new argument.
    platform::set_environment("MVXCMD", "my \"tools/run it");
    EXPECT_EQ(exec("job").out, "run it|job|");
    EXPECT_EQ(exec("./$MVXCMD 1").out, "mvxmain.exe|exec|-fw|/bin/sh|/C|./my \"tools/run it|1|");
}

TEST_F(Launcher, ReportsWhatItCannotStart) {
    // Neither mvxmain.exe nor mvdcmd01.exe is installed, so `dir` and `job` fail for want of their
    // starters.
    install("bin/cut.exe");
    install("bin/job.prc");
    // The limit is 384 characters: "cut " and 380 more still run, and one more is refused.
    const std::string longest = "cut " + std::string(380, 'x');
    EXPECT_EQ(exec(longest).status, 7);
    for (const auto& [command, report] : std::vector<std::pair<std::string, std::string>>{
             {"./missing 1", "MVXexec : could not find './missing'\n"},
             {"dir", "MVXexec : could not locate '?EXE/mvxmain.exe'.\n"},
             {"job", "MVXexec : could not locate '?EXE/mvdcmd01.exe'.\n"},
             {longest + 'x', "MVXexec : command too long"}}) {
        const test::Outcome outcome = exec(command);
        EXPECT_THAT(outcome.err, ::testing::StartsWith(report));
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.status, 255);
    }
    EXPECT_EQ(run_process("./missing", "", Launch::wait), launch_failed);
    EXPECT_EQ(run_process(" ", "", Launch::exit_code), launch_failed);
}

TEST_F(Launcher, WatchesAndEndsAProcess) {
    const int id = spawn_process("sleep 600", "", Launch::new_console);
    ASSERT_GT(id, 0);
    // A process with a new console leads a session of its own.
    EXPECT_EQ(::getsid(id), id);
    EXPECT_EQ(process_status(id), ProcessStatus::running);
    EXPECT_TRUE(kill_process(id));
    EXPECT_EQ(process_status(id), ProcessStatus::finished);
    EXPECT_FALSE(kill_process(id));

    // Without `Launch::exit_code` the result is a positive number, not the exit status 0 of
    // `touch`.
    EXPECT_GT(run_process("touch done", "", Launch::wait), 0);
    EXPECT_TRUE(home.exists("work/done"));
}

TEST_F(Launcher, RefusesTheIdsThatStandForManyProcesses) {
    // In a session of its own, where a signal to the whole group can reach nothing else.
    const test::Outcome outcome = test::run_in_child([] {
        ::setsid();
        // It shares the caller's process group, so a signal sent to the group would end it too.
        const int bystander = spawn_process("sleep 600", "", Launch::plain);
        // In POSIX calls such as `kill`, 0 and negative numbers stand for groups of processes, not
        // for one. A failed launch must not be mistaken for a process either.
        const bool refused = process_status(launch_failed) == ProcessStatus::unknown &&
                             process_status(0) == ProcessStatus::unknown && !kill_process(0) &&
                             !kill_process(-::getpid()) &&
                             run_process("./missing", "", Launch::exit_code) == launch_failed;
        // The kill stands first so that the bystander is ended whatever the checks gave. It
        // succeeds only if the process was still running.
        return kill_process(bystander) && refused ? 0 : 1;
    });
    EXPECT_EQ(outcome.status, 0);
}

}  // namespace
}  // namespace mvx::mvxsetup
