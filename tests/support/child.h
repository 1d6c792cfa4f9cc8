/// Running code and programs in a process of their own, with the console captured.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch.h"

namespace mvx::test {

struct Outcome {
    int status = 0;  ///< as a shell shows it: 255 for -1, and 128 plus the number of a signal
    std::string out;
    std::string err;
};

/// A process that runs `body` under `platform::run_program`, with `input` as its standard input.
/// Whatever state the body leaves in the libraries ends with it.
class Child {
public:
    explicit Child(const std::function<int()>& body, std::string_view input = {});
    ~Child();

    void kill() const;
    Outcome wait();

private:
    ScratchDirectory console_;
    int id_ = 0;
};

Outcome run_in_child(const std::function<int()>& body, std::string_view input = {});

/// `run_in_child` for steps that return no status: it is 0 unless they end the program.
Outcome run_steps(const std::function<void()>& steps);

/// Runs a built program of the suite, or a program of the host when `name` is none of them.
Outcome run_program(std::string_view name, const std::vector<std::string>& arguments = {},
                    std::string_view input = {});

/// A job for `fail_each_write`.
struct FailingDiskJob {
    std::function<void()> prepare;  ///< lays out the files afresh before each run
    std::function<int()> body;
    std::string input;
    std::function<void(const Outcome&)> check;  ///< sees each run in which a write failed
};

/// Runs the job in a child again and again, failing its first write or close of a written file,
/// then its second, and so on until a run needs no more. Each is tried as a single failure and as
/// a disk that stays full. Returns how many such operations a sound run makes.
int fail_each_write(const FailingDiskJob& job);

}  // namespace mvx::test
