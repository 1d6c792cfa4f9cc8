/*
 * Gives tests a directory of their own that vanishes with the object, and on top of it an
 * installation laid out from the source tree's data. `Installation` also changes the working
 * directory and the environment of the process, and undoes both when it ends. The stores of the
 * core library are dropped at each change, so that values read under one environment do not linger
 * in the other.
 */
#include "tests/support/scratch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/environ.h"

namespace mvx::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> environment_entries() {
    // Copies the strings, since later changes to the environment may invalidate what `environ`
    // points to.
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

std::string name_of(const std::string& entry) { return entry.substr(0, entry.find('=')); }

bool steers_the_suite(const std::string& name) {
    const std::vector<std::string> others = {"ENVPATH", "TXTPATH",      "CFGPATH",    "EXEPATH",
                                             "PPPATH",  "PROCDATAPATH", "ENHANCEDSO", "BLOCKDSO"};
    return name.starts_with("MVX") || std::ranges::find(others, name) != others.end();
}

void forget_stores() {
    core::free_environment_store();
    core::free_parameter_store();
    core::free_text_store();
}

}  // namespace

std::string read_file(const std::string& path) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just as an empty one does.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string source_file(std::string_view name) { return fs::path(MVX_SOURCE_DIRECTORY) / name; }

ScratchDirectory::ScratchDirectory(std::string_view parent)
    : path_(fs::path(parent) / "mvx-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
    if (::mkdtemp(path_.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), path_);
    }
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

std::string ScratchDirectory::path(std::string_view name) const { return fs::path(path_) / name; }

std::string ScratchDirectory::normalised(std::string_view name) const {
    std::string text = path(name);
    std::ranges::replace(text, '/', '\\');
    return text;
}

void ScratchDirectory::write(std::string_view name, std::string_view bytes) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream file;
    // Set before `open`, so that a failure to open throws as well.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path(name), std::ios::binary);
    file << bytes;
    // Closed explicitly because an error in the last flush would go unnoticed in the stream's
    // destructor.
    file.close();
}

bool ScratchDirectory::exists(std::string_view name) const { return fs::exists(path(name)); }

void ScratchDirectory::make_directory(std::string_view name) const {
    fs::create_directories(path(name));
}

void ScratchDirectory::remove(std::string_view name) const { fs::remove_all(path(name)); }

std::vector<std::string> ScratchDirectory::list(std::string_view name) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path(name))) {
        names.push_back(entry.path().filename());
    }
    // The directory is iterated in no particular order; sorting lets tests compare the result.
    std::ranges::sort(names);
    return names;
}

// The directory and environment are recorded before the body changes them, for the destructor to
// restore.
Installation::Installation(std::string_view parent)
    : ScratchDirectory(parent),
      previous_directory_(fs::current_path()),
      previous_environment_(environment_entries()) {
    fs::copy(source_file("data"), path(), fs::copy_options::recursive);
    for (const char* name : {"bin", "work", "job"}) {
        make_directory(name);
    }
    fs::current_path(path("work"));

    // Goes over the saved copy, as `unsetenv` alters the live list. It must come before the two
    // settings below, whose names also start with MVX and would be removed if the host had them.
    for (const std::string& entry : previous_environment_) {
        if (steers_the_suite(name_of(entry))) {
            ::unsetenv(name_of(entry).c_str());
        }
    }
    ::setenv("MVXHOME", path().c_str(), 1);
    ::setenv("MVXTMPDIR", path("job").c_str(), 1);
    forget_stores();
}

// Runs before the base class removes the directory, so the process has left `work` by then.
// Clearing the environment first also drops variables that the test itself added.
Installation::~Installation() {
    forget_stores();
    ::clearenv();
    for (const std::string& entry : previous_environment_) {
        ::setenv(name_of(entry).c_str(), entry.substr(entry.find('=') + 1).c_str(), 1);
    }
    std::error_code ignored;
    fs::current_path(previous_directory_, ignored);
}

}  // namespace mvx::test
