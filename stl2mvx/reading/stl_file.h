/// The input file, in either encoding, and the damage that a reader has met in it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/stream.h"
#include "stl2mvx/conversion.h"

namespace mvx::stl2mvx {

enum class Damage { malformed, cut_off, not_finite };

class StlFile {
public:
    /// Ends the run when the file cannot be opened, or is no regular file.
    explicit StlFile(std::string name);
    StlFile(const StlFile&) = delete;
    StlFile& operator=(const StlFile&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::int64_t size() const { return size_; }
    [[nodiscard]] platform::Reader& bytes() { return bytes_; }

    /// Notes why the data ends early, and where: at which "line" or "record", counted from 1.
    void note_damage(Damage damage, std::string_view unit, std::int64_t number);

    /// The verdict on the file, once a reader has delivered `triangles` and then stopped.
    [[nodiscard]] Conversion conclude(std::int64_t triangles) const;

private:
    std::string name_;
    platform::File file_;
    platform::Reader bytes_{file_};
    std::int64_t size_ = 0;
    std::optional<std::string> damage_;
};

}  // namespace mvx::stl2mvx
