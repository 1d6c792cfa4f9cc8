/// Writes the lines of a surface data file. A failed write is fatal.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/units/units.h"
#include "setmvx/output/record_kind.h"

namespace mvx::setmvx {

class SurfaceWriter {
public:
    /// `unit` holds an open formatted file.
    explicit SurfaceWriter(platform::Unit unit) : unit_(unit) {}

    /// Sets the comment that ends the next line: `text` in parentheses, cut to 30 characters. A
    /// blank text clears it.
    void sdwcom(std::string_view text);

    /// A header line, and its compact form.
    void sdwsep(const RecordHeader& header);
    void sdwsepc(const RecordHeader& header);

    /// A line of integers, of 6 columns each.
    void sdwni(std::span<const int> values);
    void sdwni1(int a) { sdwni(std::array{a}); }
    void sdwni2(int a, int b) { sdwni(std::array{a, b}); }
    void sdwni3(int a, int b, int c) { sdwni(std::array{a, b, c}); }

    /// A line of reals, of 22 columns each.
    void sdwnr(std::span<const float> values);
    void sdwnr1(float a) { sdwnr(std::array{a}); }
    void sdwnr2(float a, float b) { sdwnr(std::array{a, b}); }
    void sdwnr3(float a, float b, float c) { sdwnr(std::array{a, b, c}); }
    void sdwnr4(float a, float b, float c, float d) { sdwnr(std::array{a, b, c, d}); }

    /// A line of double-precision reals, of 26 columns each.
    void sdwnx(std::span<const double> values);
    void sdwnx1(double a) { sdwnx(std::array{a}); }
    void sdwnx2(double a, double b) { sdwnx(std::array{a, b}); }
    void sdwnx3(double a, double b, double c) { sdwnx(std::array{a, b, c}); }
    void sdwnx4(double a, double b, double c, double d) { sdwnx(std::array{a, b, c, d}); }

    /// Keeps the lines that follow from the file, until they are released or discarded.
    void hold() { holding_ = true; }
    void release();
    void discard();

    /// Makes sure that the file has all that was written.
    void flush() const;

private:
    struct HeaderColumns;

    void write_header(const RecordHeader& header, const HeaderColumns& columns);
    void end_line(std::string_view separator);

    platform::Unit unit_;
    std::string lines_;  ///< not yet handed to the unit
    std::string comment_;
    bool holding_ = false;
};

}  // namespace mvx::setmvx
