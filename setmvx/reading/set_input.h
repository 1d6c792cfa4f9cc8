/// The characters of a SET file, in which line ends and layout carry no meaning.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/units/units.h"

namespace mvx::setmvx {

inline constexpr platform::Unit set_unit = 13;

/// How the file is read. Both ways give the same characters.
enum class ReadMode { direct, sequential };

/// Opens the SET file on `set_unit`, by a name that is resolved first. A failure is fatal.
void ouvset(std::string_view name, ReadMode mode);

/// Reads the file that `ouvset` opened.
class SetInput {
public:
    static constexpr char end_of_input = '\0';

    explicit SetInput(ReadMode mode) : mode_(mode) {}

    /// The next character that counts, or `end_of_input`. Control characters never count, and a
    /// blank does only in a string.
    [[nodiscard]] char getchr(bool in_string) {
        const unsigned char lowest = in_string ? ' ' : ' ' + 1;
        while (!rest_.empty() || refill()) {
            const char c = rest_.front();
            rest_.remove_prefix(1);
            if (static_cast<unsigned char>(c) >= lowest) {
                return c;
            }
        }
        return end_of_input;
    }

    /// Takes those of the characters at hand that `wanted` accepts, up to the first that it does
    /// not. The view lasts until the next call.
    template <typename Predicate>
    [[nodiscard]] std::string_view take_while(Predicate wanted) {
        std::size_t length = 0;
        while (length < rest_.size() && wanted(rest_[length])) {
            ++length;
        }
        const std::string_view run = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return run;
    }

    /// The next character whatever it is, or `end_of_input`. Every byte of the file comes in the
    /// direct mode, and every character of its lines in the sequential mode.
    [[nodiscard]] char raw_character();

private:
    /// Brings more characters to hand. False at the end of the file; a failed read is fatal.
    bool refill();

    ReadMode mode_;
    std::string_view rest_;
    std::int64_t bytes_read_ = 0;
};

}  // namespace mvx::setmvx
