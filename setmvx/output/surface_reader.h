/// Reads a surface data file, for tools that take the format. Values are in free form, what follows
/// them on their line is ignored, and a line that begins with "#" is skipped. What cannot be read
/// is a fatal report.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/units/units.h"
#include "setmvx/output/record_kind.h"

namespace mvx::setmvx {

class SurfaceReader {
public:
    /// `unit` holds an open formatted file.
    explicit SurfaceReader(platform::Unit unit) : unit_(unit) {}

    /// Skips the lines that begin with "#".
    void sdrcom() const;

    /// The next header; nothing at the end of the file.
    [[nodiscard]] std::optional<RecordHeader> sdrsep() const;

    /// A line of integers.
    void sdrni(std::span<int> values) const;
    [[nodiscard]] int sdrni1() const { return integers<1>()[0]; }
    [[nodiscard]] std::array<int, 2> sdrni2() const { return integers<2>(); }
    [[nodiscard]] std::array<int, 3> sdrni3() const { return integers<3>(); }
    [[nodiscard]] std::array<int, 4> sdrni4() const { return integers<4>(); }

    /// A line of reals.
    void sdrnr(std::span<float> values) const;
    [[nodiscard]] float sdrnr1() const { return reals<1>()[0]; }
    [[nodiscard]] std::array<float, 2> sdrnr2() const { return reals<2>(); }
    [[nodiscard]] std::array<float, 3> sdrnr3() const { return reals<3>(); }
    [[nodiscard]] std::array<float, 4> sdrnr4() const { return reals<4>(); }

    /// Prints the file's name and the line that was read last.
    void sdrdia() const;

private:
    template <std::size_t count>
    [[nodiscard]] std::array<int, count> integers() const {
        std::array<int, count> values{};
        sdrni(values);
        return values;
    }
    template <std::size_t count>
    [[nodiscard]] std::array<float, count> reals() const {
        std::array<float, count> values{};
        sdrnr(values);
        return values;
    }

    platform::Unit unit_;
};

}  // namespace mvx::setmvx
