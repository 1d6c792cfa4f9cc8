/// A job's text file, read in free form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "restscan/job/files.h"

namespace mvx::restscan {

/// Each read starts on a new line and takes as many lines as it needs. A file that cannot be
/// opened, and a value that is missing or is no finite number, end the run with the file's name.
class TextInput {
public:
    explicit TextInput(const files::JobFile& file);
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;
    ~TextInput();

    [[nodiscard]] std::int32_t integer();
    [[nodiscard]] float real() { return reals<1>()[0]; }

    template <std::size_t count>
    [[nodiscard]] std::array<float, count> reals() {
        std::array<float, count> values{};
        read(values);
        return values;
    }

private:
    void read(std::span<float> values);
    void require(platform::IoStatus status) const;

    platform::Unit unit_;
    std::string name_;
};

}  // namespace mvx::restscan
