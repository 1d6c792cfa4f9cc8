/// The output file as the converters write it. A value that the file cannot hold is a fatal report
/// that names the block: a real that is not finite, an integer too wide for its columns.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "setmvx/dialogue/options.h"
#include "setmvx/entities/entity.h"
#include "setmvx/output/surface_writer.h"

namespace mvx::setmvx {

class RecordWriter {
public:
    /// Begins the records of a block. The first line ends with `tag`, unless a label replaces it.
    void begin_entity(int block, std::string_view tag) {
        block_ = block;
        wrtcom(tag);
    }

    /// Labels the next line: `wrtcom("centre").wrtr3(centre)`.
    RecordWriter& wrtcom(std::string_view label) {
        file_.sdwcom(label);
        return *this;
    }

    void wrtsep(int n1, int n2, RecordKind kind);
    void wrti1(int a) { file_.sdwni1(fitting(a)); }
    void wrti2(int a, int b) { file_.sdwni2(fitting(a), fitting(b)); }
    void wrtr1(float a) { file_.sdwnr1(finite(a)); }
    void wrtr2(float a, float b) { file_.sdwnr2(finite(a), finite(b)); }
    void wrtr2(const Range& range) { wrtr2(range.start, range.end); }
    void wrtr3(const Vector& v) { file_.sdwnr3(finite(v.x), finite(v.y), finite(v.z)); }
    void wrtr4(const Vector& v, float w) {
        file_.sdwnr4(finite(v.x), finite(v.y), finite(v.z), finite(w));
    }

    /// The number of `values`, then a line for each.
    void write_counted(std::span<const float> values);
    /// A line for each of a polynomial's coefficients.
    void write_coefficients(std::span<const Coefficient> coefficients);

    /// Runs `write`, which returns whether what it wrote is whole. If not, the file gets none of
    /// it.
    template <typename Write>
    bool write_whole(const Write& write) {
        file_.hold();
        const bool whole = write();
        whole ? file_.release() : file_.discard();
        return whole;
    }

    /// How many records were begun so far.
    [[nodiscard]] std::int64_t record_count() const { return record_count_; }

    void flush() const { file_.flush(); }

private:
    [[nodiscard]] int fitting(int value) const;
    [[nodiscard]] float finite(float value) const;

    SurfaceWriter file_{output_unit};
    int block_ = 0;
    std::int64_t record_count_ = 0;
};

}  // namespace mvx::setmvx
