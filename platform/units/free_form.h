/// Free-form (list-directed) reading and writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/units/units.h"

namespace mvx::platform {

/// One free-form read. Blanks, commas and line ends separate the values, and `3*0.5` stands for
/// three of them. An empty place between commas leaves its variable as it is, and a '/' all that
/// remain. After a failure nothing more is read.
class FreeFormReader {
public:
    /// Starts at the unit's next line, and takes further lines as it needs them.
    explicit FreeFormReader(Unit unit) : unit_(unit) {}
    explicit FreeFormReader(std::string_view text) : rest_(text) {}

    void read(std::int32_t& value);
    void read(float& value);
    void read(double& value);
    void read(std::span<std::int32_t> values);
    void read(std::span<float> values);

    /// `end_of_file` when the values ran out, `bad_number` when one is not of its variable's type.
    [[nodiscard]] IoStatus status() const { return status_; }

private:
    template <typename Number>
    void store(Number& value, std::optional<Number> (*convert)(std::string_view));
    std::string_view next_value();
    bool find_item();
    std::string_view take_item();

    std::optional<Unit> unit_;
    std::string_view rest_;
    std::string_view repeated_;
    std::int32_t repeats_left_ = 0;
    bool comma_expected_ = false;
    bool stopped_ = false;
    IoStatus status_ = IoStatus::ok;
};

/// Reads `values` from a unit or a text. What is left of the last line is skipped.
template <typename Source, typename... Values>
[[nodiscard]] IoStatus read_free_form(const Source& source, Values&&... values) {
    FreeFormReader reader(source);
    (reader.read(values), ...);
    return reader.status();
}

/// One free-form line in the making. It begins with a blank, and a blank parts each number from
/// its neighbours. An integer takes 11 columns, a real 16, with the 9 digits that give it back.
class FreeFormWriter {
public:
    void write(std::string_view text);
    void write(std::int64_t value);
    void write(std::int32_t value) { write(std::int64_t{value}); }
    void write(std::size_t value) { write(static_cast<std::int64_t>(value)); }
    void write(float value);

    [[nodiscard]] const std::string& line() const { return line_; }

private:
    std::string line_;
    bool after_text_ = false;
};

/// The line that holds `items`: texts, integers and floats.
template <typename... Items>
[[nodiscard]] std::string free_form(const Items&... items) {
    FreeFormWriter writer;
    (writer.write(items), ...);
    return writer.line();
}

}  // namespace mvx::platform
