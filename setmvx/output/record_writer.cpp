/*
 * Writes record headers and runs of values through the one-line writers of the class, so that
 * every number passes fitting or finite before it reaches the file. Their reports name block_,
 * which begin_entity has to set first.
 */
#include "setmvx/output/record_writer.h"

#include <cmath>

#include "records/numeric/fatal.h"

namespace mvx::setmvx {
namespace {

// Five columns, which leave a blank between the integers of a line.
constexpr int lowest_integer = -9999;
// Both limits fill the five columns, as the minus sign takes one.
constexpr int highest_integer = 99999;

}  // namespace

void RecordWriter::wrtsep(int n1, int n2, RecordKind kind) {
    file_.sdwsep({fitting(n1), fitting(n2), kind});
    ++record_count_;
}

void RecordWriter::write_counted(std::span<const float> values) {
    // The count is checked like any other integer, so more than 99999 values are fatal.
    wrti1(static_cast<int>(values.size()));
    for (const float value : values) {
        wrtr1(value);
    }
}

void RecordWriter::write_coefficients(std::span<const Coefficient> coefficients) {
    for (const auto& [x, y, z, w] : coefficients) {
        wrtr4({x, y, z}, w);
    }
}

int RecordWriter::fitting(int value) const {
    if (value < lowest_integer || value > highest_integer) {
        records::errfat("wrti", "Entier % trop grand dans le bloc %", {value, block_});
    }
    return value;
}

float RecordWriter::finite(float value) const {
    if (!std::isfinite(value)) {
        records::errfat("wrtr", "Valeur non finie dans le bloc %", {block_});
    }
    return value;
}

}  // namespace mvx::setmvx
