/// Throw-away directories and installations, for tests and fuzz targets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mvx::test {

/// The bytes of a file, by its host path; "" when it is missing.
[[nodiscard]] std::string read_file(const std::string& path);

/// The host path of a file of the source tree, such as "samples/bracket.stl".
[[nodiscard]] std::string source_file(std::string_view name);

/// A fresh directory, removed with all that it holds. Names are relative to it and use '/'.
class ScratchDirectory {
public:
    /// The parent is not $TMPDIR, because several routines of the suite take only short paths.
    explicit ScratchDirectory(std::string_view parent = "/tmp");
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    /// The host path of the directory, or of a name in it.
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string path(std::string_view name) const;
    /// The same as expansion gives it, with '\'.
    [[nodiscard]] std::string normalised(std::string_view name) const;

    /// Writes a file, and the directories that lead to it.
    void write(std::string_view name, std::string_view bytes) const;
    [[nodiscard]] std::string read(std::string_view name) const { return read_file(path(name)); }
    [[nodiscard]] bool exists(std::string_view name) const;
    void make_directory(std::string_view name) const;
    void remove(std::string_view name) const;
    /// The sorted names in a directory, without "." and "..".
    [[nodiscard]] std::vector<std::string> list(std::string_view name = ".") const;

private:
    std::string path_;
};

/// A fresh installation, with two more directories: "work", which is made the current directory,
/// and "job", which MVXTMPDIR names. MVXHOME is its root, and no other variable of the suite is
/// set. The environment and the current directory are restored at the end, and the stores of the
/// core library are forgotten at both ends.
class Installation : public ScratchDirectory {
public:
    explicit Installation(std::string_view parent = "/tmp");
    ~Installation();

private:
    std::string previous_directory_;
    std::vector<std::string> previous_environment_;
};

}  // namespace mvx::test
